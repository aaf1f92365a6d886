// Memory pictures, a fake render target and thread helpers for the markup tests.
#pragma once

#include "gui/markup/IRenderTarget.h"
#include "platform/mfc/Mfc.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

// A 32-bit top-down DIB section selected into its own memory DC, filled white.
class MemoryPicture {
public:
    MemoryPicture(int width, int height);
    ~MemoryPicture();
    MemoryPicture(const MemoryPicture&) = delete;
    MemoryPicture& operator=(const MemoryPicture&) = delete;

    HDC GetHDC() const { return m_dc; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void Fill(COLORREF color);
    COLORREF Pixel(int x, int y) const;
    // Pixels that differ from the colour; empty rectangle when none.
    RECT InkBounds(COLORREF background) const;
    int CountPixels(const std::function<bool(int r, int g, int b)>& match) const;
    // Writes the picture as a PNG (for looking at it).
    bool SavePng(const std::string& path) const;

private:
    int m_width;
    int m_height;
    HDC m_dc;
    HBITMAP m_bitmap;
    HGDIOBJ m_previous;
    unsigned* m_bits;
};

// A rendering context as the controls pass one: a DC to draw into and a transparency switch.
struct FakeMemoryRC {
    CDC* dc = nullptr;
    bool transparent = false;
    CDC* GetDC() const { return dc; }
    bool IsTransparent() const { return transparent; }
};

// Sizes by text; texts not in the table measure 0 x 0.
class FakeRenderTarget : public IRenderTarget {
public:
    struct Metrics {
        int width;
        int height;
        int descent;
    };

    void Set(const std::string& text, int width, int height, int descent) {
        m_metrics[text] = Metrics{width, height, descent};
    }
    void fillRect(int, int, int, int, EntityColor) override {}
    SIZE drawText(const std::string& text, const EntityFormat& format, RECT& rect, int& descent,
                  UINT flags) override;
    void release(SmartPointer<IRenderTarget>) override {}

    int measureCalls = 0;
    std::vector<std::string> drawn;

private:
    std::map<std::string, Metrics> m_metrics;
};

// Runs the function on a new thread (a thread that has never entered COM) and waits for it.
void RunOnFreshThread(const std::function<void()>& body);

// The folder for pictures the tests write.
std::string TestOutputFolder();
