// A layered window with one opacity and one colour key for the whole window.
#pragma once

#include "gui/graphics/VQ_LayeredWindow.h"

class CVQ_ConstantAlphaWindow : public CVQ_LayeredWindow {
public:
    explicit CVQ_ConstantAlphaWindow(CWnd* owner);

    // Applies the low byte as the window's alpha, with the colour key once one was set; false (nothing
    // stored) without the layered calls or when the system refuses.
    bool SetOpacity(short opacity) override;
    short GetOpacity() override;
    // Only stores the key: it takes effect, and keys from then on, at the next SetOpacity.
    bool SetColorKey(COLORREF key) override;
    COLORREF GetColorKey() override;

private:
    BYTE m_opacity;
    COLORREF m_colorKey;
    bool m_colorKeySet;
};
