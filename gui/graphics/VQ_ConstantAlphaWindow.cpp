/*
 * Keeps one opacity and one colour key for a layered window and passes both to the system together
 * whenever the opacity is set.
 */
#include "gui/graphics/VQ_ConstantAlphaWindow.h"

CVQ_ConstantAlphaWindow::CVQ_ConstantAlphaWindow(CWnd* owner)
    : CVQ_LayeredWindow(owner), m_opacity(255), m_colorKey(0), m_colorKeySet(false) {}

bool CVQ_ConstantAlphaWindow::SetOpacity(short opacity) {
    if (!CanSetAttributes()) return false;
    // Only the low byte counts: 256 becomes 0, fully transparent, and -1 becomes 255, fully
    // opaque.
    const BYTE alpha = static_cast<BYTE>(opacity & 0xFF);
    // Without a key of its own the window keys nothing (key 0 would make black transparent).
    const DWORD flags = LWA_ALPHA | (m_colorKeySet ? LWA_COLORKEY : 0);
    if (!m_setLayeredWindowAttributes(m_hWnd, m_colorKey, alpha, flags)) return false;
    m_opacity = alpha;
    return true;
}

short CVQ_ConstantAlphaWindow::GetOpacity() {
    return m_opacity;
}

bool CVQ_ConstantAlphaWindow::SetColorKey(COLORREF key) {
    m_colorKey = key;
    m_colorKeySet = true;
    return true;
}

COLORREF CVQ_ConstantAlphaWindow::GetColorKey() {
    return m_colorKey;
}
