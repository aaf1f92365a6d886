// A constant-alpha window filled with one colour that lets mouse input pass to the windows below.
#pragma once

#include "gui/graphics/VQ_ConstantAlphaWindow.h"

class CVQ_DecorationWindow : public CVQ_ConstantAlphaWindow {
public:
    explicit CVQ_DecorationWindow(CWnd* owner);

    // Stores the colour and repaints the whole window.
    virtual BOOL SetColor(RGBAColor<short> color);
    virtual RGBAColor<short> GetColor();

    // Fills the client area with the colour's red, green and blue.
    BOOL OnEraseBkgnd(CDC* pDC);

protected:
    DECLARE_MESSAGE_MAP()

private:
    CVQ_DecorationWindow* m_selfDecoration;
    RGBAColor<short> m_color;

public:
    conceptual::Property<CVQ_DecorationWindow, RGBAColor<short>, 3> Color;
};
