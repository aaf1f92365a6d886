// CStatic of the MFC stand-in: the system's static control, with the owner-draw model.
#pragma once

#include "platform/mfc/MfcWnd.h"

class CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)
public:
    CStatic() = default;
    // Destroys the window the object still has.
    ~CStatic() override;

    // A child of the system's "STATIC" class.
    virtual BOOL Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                        UINT nID = 0xffff);

    // The image of an SS_ICON or SS_BITMAP static; each Set answers the previous image.
    HICON SetIcon(HICON hIcon);
    HICON GetIcon() const;
    HBITMAP SetBitmap(HBITMAP hBitmap);
    HBITMAP GetBitmap() const;
    HCURSOR SetCursor(HCURSOR hCursor);
    HCURSOR GetCursor();

    // An SS_OWNERDRAW static draws itself here (its parent's WM_DRAWITEM reaches the derived object).
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
