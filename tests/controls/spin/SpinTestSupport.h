// Fixtures of the spin button and date/time tests: a visible host window, pictures of solid colours and
// pixels read back from the screen.
#pragma once

#include "tests/support/DrawingTestSupport.h"
#include "tests/support/MessagePump.h"

#include "gui/graphics/VQ_DIB.h"
#include "platform/mfc/Mfc.h"

#include <gtest/gtest.h>

#include <memory>

namespace spintest {

// Where the host window goes on the display.
const int kHostX = 820;
const int kHostY = 80;

// A visible top-level window for child controls.
class CHost : public CWnd {
public:
    CHost(int width = 300, int height = 200);
    ~CHost() override;
};

// A 24-bit picture of w x h filled with colour.
void MakeSolid(CVQ_DIB& picture, int w, int h, COLORREF colour);
// Paints a rectangle of a 24-bit picture (row 0 at the top).
void PaintRect(CVQ_DIB& picture, const RECT& rect, COLORREF colour);

// The window's pixels as they are on the screen after a full repaint (frame included when whole).
std::unique_ptr<Canvas> Capture(HWND window, bool whole);

} // namespace spintest
