/*
 * Checks text styles and sets of styles by drawing into memory and looking at the outcome. Some
 * tests draw on a Canvas and examine the changed rectangle, the returned number or the pixels.
 * Others hand Recorder objects to a CVQMultipleTextFormat, so that a shared log shows which style
 * drew which text in which order, and a shared counter shows when styles are deleted.
 */
#include "gui/markup/VQTextFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A memory DC on a white 24-bit bitmap.
class Canvas {
public:
    Canvas(int w, int h) : m_w(w), m_h(h) {
        HDC screen = ::GetDC(nullptr);
        m_dc.Attach(::CreateCompatibleDC(screen));
        BITMAPINFO bi = {};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = w;
        // A negative height makes the rows run from the top down, and 32 bits per pixel make a
        // pixel exactly one DWORD with no row padding, so pixel (x, y) is m_bits[y * w + x].
        bi.bmiHeader.biHeight = -h;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        m_bitmap =
            ::CreateDIBSection(screen, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&m_bits), nullptr, 0);
        ::ReleaseDC(nullptr, screen);
        m_old = ::SelectObject(m_dc.GetSafeHdc(), m_bitmap);
        RECT all = {0, 0, w, h};
        ::FillRect(m_dc.GetSafeHdc(), &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    }
    // GDI does not delete a bitmap that is still selected, so the old one goes back first. Detach
    // takes the handle away from m_dc, whose own destructor then has nothing left to delete.
    ~Canvas() {
        ::SelectObject(m_dc.GetSafeHdc(), m_old);
        ::DeleteObject(m_bitmap);
        ::DeleteDC(m_dc.Detach());
    }
    CDC* dc() { return &m_dc; }
    // Copies the bitmap's memory, row by row. GDI may batch drawing calls, so they are flushed
    // before the bits are read directly.
    std::vector<DWORD> Pixels() const {
        ::GdiFlush();
        return std::vector<DWORD>(m_bits, m_bits + m_w * m_h);
    }

private:
    int m_w, m_h;
    CDC m_dc;
    HBITMAP m_bitmap;
    HGDIOBJ m_old;
    DWORD* m_bits = nullptr;
};

// Records what it is asked to draw.
struct Recorder : IVQTextFormat {
    std::string name;
    std::vector<std::string>* log;
    int* deleted;
    Recorder(const char* n, std::vector<std::string>* l, int* d) : name(n), log(l), deleted(d) {}
    ~Recorder() override { ++*deleted; }
    int Draw(CDC*, const CString& caption, RECT*) override {
        log->push_back(name + ":" + static_cast<const char*>(caption));
        return 1;
    }
    IVQTextFormat* Clone() const override { return new Recorder(name.c_str(), log, deleted); }
};

TEST(TextFormat, InsetsShrinkTheCallersRectangle) {
    Canvas canvas(100, 20);
    CVQTextFormat format;
    EXPECT_EQ(CVQTextFormat::kDefaultFormat, format.GetFormat());
    format.SetInsets(RECT{5, 2, 5, 2});
    RECT r = {0, 0, 100, 20};
    EXPECT_NE(0, format.Draw(canvas.dc(), "caption", &r));
    // Draw writes the inset rectangle back into r: 100 - 5 - 5 = 90 wide and 20 - 2 - 2 = 16 high.
    EXPECT_EQ(90, r.right - r.left);
    EXPECT_EQ(16, r.bottom - r.top);
    EXPECT_EQ(0, format.Draw(nullptr, "caption", &r));
    EXPECT_EQ(0, format.Draw(canvas.dc(), "caption", nullptr));
}

TEST(TextFormat, FontIsMadeOnceAtTheFirstDraw) {
    Canvas canvas(200, 100);
    LOGFONTA small = {};
    small.lfHeight = -10;
    LOGFONTA large = {};
    large.lfHeight = -40;
    CVQTextFormat format;
    format.SetFormat(DT_LEFT | DT_TOP | DT_SINGLELINE);
    format.SetLogFont(small);
    RECT r = {0, 0, 200, 100};
    const int first = format.Draw(canvas.dc(), "Wg", &r);
    format.SetLogFont(large);
    // Draw can change the rectangle it is given, as the insets test shows, so the draws here start
    // from the full one.
    r = RECT{0, 0, 200, 100};
    EXPECT_EQ(first, format.Draw(canvas.dc(), "Wg", &r)) << "the first font stays";
    CVQTextFormat fresh;
    fresh.SetFormat(DT_LEFT | DT_TOP | DT_SINGLELINE);
    fresh.SetLogFont(large);
    r = RECT{0, 0, 200, 100};
    // Shows that the numbers compared above do depend on the font: a fresh object with height -40
    // returns more than the one that kept -10.
    EXPECT_GT(fresh.Draw(canvas.dc(), "Wg", &r), first);
}

TEST(MultipleTextFormat, StatesFallBackToStateZero) {
    // The log and the counter are declared outside the inner block because Recorders hold pointers
    // to them and count their own deletion when the set goes.
    std::vector<std::string> log;
    int deleted = 0;
    {
        CVQMultipleTextFormat set;
        EXPECT_TRUE(set.SetText(2, "two"));
        EXPECT_TRUE(set.SetFormat(2, 0, new Recorder("zero", &log, &deleted)));
        EXPECT_TRUE(set.SetFormat(2, 2, new Recorder("first", &log, &deleted)));
        EXPECT_TRUE(set.SetFormat(2, 2, new Recorder("pressed", &log, &deleted)));
        EXPECT_EQ(1, deleted) << "a second style for the same state deletes the first";
        EXPECT_TRUE(set.SetText(1, "one"));
        EXPECT_TRUE(set.SetFormat(1, 0, new Recorder("base", &log, &deleted)));
        EXPECT_TRUE(set.SetText(3, "none")) << "an entry without styles is skipped";

        EXPECT_FALSE(set.SetFormat(4, 0, nullptr));
        EXPECT_FALSE(set.SetText(4, nullptr));
        EXPECT_EQ(nullptr, set.GetText(4)) << "refusals create nothing";
        EXPECT_FALSE(set.SetFormat(1, 4, new Recorder("outside", &log, &deleted)));
        EXPECT_EQ(2, deleted) << "a refused style is not leaked";

        Canvas canvas(10, 10);
        RECT r = {0, 0, 10, 10};
        EXPECT_TRUE(set.Draw(canvas.dc(), &r, 2));
        // Entries draw in ascending key order, although 2 was added before 1. For state 2, entry 2
        // has a style of its own, while entry 1 has just state 0 and uses that.
        EXPECT_EQ((std::vector<std::string>{"base:one", "pressed:two"}), log);
        log.clear();
        EXPECT_TRUE(set.Draw(canvas.dc(), &r, 1));
        EXPECT_EQ((std::vector<std::string>{"base:one", "zero:two"}), log);
        EXPECT_FALSE(set.Draw(nullptr, &r, 0));
        EXPECT_FALSE(set.Draw(canvas.dc(), nullptr, 0));
    }
    // One was replaced, one refused, and zero, pressed and base go with the set: 1 + 1 + 3 = 5.
    EXPECT_EQ(5, deleted) << "the set deletes its styles";
}

TEST(MultipleTextFormat, CloneDrawsLikeItsSourceWithItsOwnStyles) {
    CVQMultipleTextFormat set;
    CVQTextFormat* red = new CVQTextFormat;
    red->SetTextColor(RGB(255, 0, 0));
    red->SetFormat(DT_LEFT | DT_TOP | DT_SINGLELINE);
    // The set owns the style from here on, so the test does not delete it.
    set.SetFormat(7, 0, red);
    set.SetText(7, "Clone");
    std::unique_ptr<IVQMultipleTextFormat> copy(set.Clone());
    ASSERT_TRUE(copy);
    auto* typed = static_cast<CVQMultipleTextFormat*>(copy.get());
    EXPECT_NE(set.GetFormat(7, 0), typed->GetFormat(7, 0));
    EXPECT_STREQ("Clone", typed->GetText(7));
    Canvas a(80, 30), b(80, 30);
    RECT r = {0, 0, 80, 30};
    set.Draw(a.dc(), &r, 0);
    copy->Draw(b.dc(), &r, 0);
    const std::vector<DWORD> pa = a.Pixels(), pb = b.Pixels();
    // Two blank canvases would be equal too, so the loop below looks for a pixel that is not
    // white. The mask drops the top byte, which holds no colour.
    EXPECT_EQ(pa, pb);
    bool drew = false;
    for (DWORD p : pa)
        drew |= (p & 0xFFFFFF) != 0xFFFFFF;
    EXPECT_TRUE(drew);
}

} // namespace
