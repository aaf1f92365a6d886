/*
 * Paints a click-through overlay in one solid colour. SetColor stores the colour and invalidates
 * the window with erasing on, which leads to OnEraseBkgnd, where the fill takes place.
 */
#include "gui/graphics/VQ_DecorationWindow.h"

BEGIN_MESSAGE_MAP(CVQ_DecorationWindow, CVQ_ConstantAlphaWindow)
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CVQ_DecorationWindow::CVQ_DecorationWindow(CWnd* owner)
    : CVQ_ConstantAlphaWindow(owner), m_selfDecoration(NULL), m_color(20, 20, 20, 255),
      Color(&m_selfDecoration, &CVQ_DecorationWindow::SetColor, &CVQ_DecorationWindow::GetColor) {
    // Color was built with the address of this pointer, so it reaches the object only from here
    // on.
    m_selfDecoration = this;
    // Click-through: the overlay never takes the mouse from the windows it darkens.
    if (IsLayeredSupported()) ModifyStyleEx(0, WS_EX_TRANSPARENT);
}

BOOL CVQ_DecorationWindow::SetColor(RGBAColor<short> color) {
    m_color = color;
    return ::InvalidateRect(m_hWnd, NULL, TRUE);
}

RGBAColor<short> CVQ_DecorationWindow::GetColor() {
    return m_color;
}

BOOL CVQ_DecorationWindow::OnEraseBkgnd(CDC* pDC) {
    if (pDC) {
        CRect client;
        GetClientRect(&client);
        pDC->FillSolidRect(&client, RGB(m_color.r, m_color.g, m_color.b));
    }
    // Reports the background as erased, so no default erase follows.
    return TRUE;
}
