// Fixtures of the colour control tests (frame, wheel, chart, point field): a host window and messages
// posted to it.
#pragma once

#include "gui/graphics/VQ_DIB.h"
#include "platform/mfc/Mfc.h"

namespace colour_tests {

// A visible top-level window for child controls, with a child static of id kItemId to subclass.
class CColourHost : public CWnd {
public:
    static constexpr UINT kItemId = 501;
    CColourHost();
    ~CColourHost() override;
    HWND Item() const { return m_item; }

private:
    HWND m_item = NULL;
};

// Removes the messages of that number posted to the window and counts them.
int CountPosted(HWND window, UINT message);
// A 24-bit image whose pixel (x, y) from the top is colour.
void MakeSolidImage(CVQ_DIB* dib, int width, int height, COLORREF colour);

} // namespace colour_tests
