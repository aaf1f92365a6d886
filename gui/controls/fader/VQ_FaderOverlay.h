// The state of a fader's rubber-band fine adjustment: the band, its speed curve, the overlay window and
// the three pieces cut from the thumb bitmap.
#pragma once

#include "gui/core/VQHighPerformanceTimer.h"
#include "gui/graphics/VQ_DIB.h"
#include "gui/graphics/VQ_PerPixelAlphaWindow.h"

#include <memory>

struct quillFaderState {
    // owner: the window that owns the overlay popup (may be null).
    explicit quillFaderState(CWnd* owner);
    ~quillFaderState();
    quillFaderState(const quillFaderState&) = delete;
    quillFaderState& operator=(const quillFaderState&) = delete;

    // pull and speed from the cursor x (client coordinates). The speed stays 0 while the curve has no
    // usable scale (width of 3 pixels or less, or an empty range).
    void UpdateSpeed(int cursorX);
    // The curve needs more than 3 pixels and a range.
    bool IsCurveUsable() const { return width > 3 && scale > 0.0 && scale * span > 0.0; }
    // Hides the window and takes the listener off it.
    void Detach(IVQ_PerPixelAlphaWindowListener* listener);

    bool active = false;
    POINT thumbPos = {0, 0};
    POINT grab = {0, 0};
    RECT insets = {5, 0, 5, 0};
    int width = 0;
    int pull = 0;
    double value = 0.0;
    double span = 0.0;
    double speed = 0.0;
    double scale = 0.0;
    int minimum = 0;
    int maximum = 0;
    CVQHighPerformanceTimer timer;
    std::unique_ptr<CVQ_PerPixelAlphaWindow> window;
    CVQ_DIB leftCap;
    CVQ_DIB rightCap;
    CVQ_DIB middle;
    bool side = false; // true: the band points to the left
    // The thumb bitmap and inset widths the pieces were cut from: they are cut again only when these change.
    int cutGeneration = -1;
    RECT cutInsets = {-1, -1, -1, -1};
};
