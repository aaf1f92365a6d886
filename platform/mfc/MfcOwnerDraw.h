// The owner-draw model of the control classes: the owner-draw messages that a parent reflects to its
// control reach the control's virtual DrawItem, MeasureItem, CompareItem and DeleteItem.
#pragma once

#include "platform/mfc/MfcWnd.h"

// Controls that draw their items (statics, list views, headers, status bars, tabs): WM_DRAWITEM only.
template <class Control>
BOOL AfxReflectDrawItem(Control* pControl, UINT message, LPARAM lParam, LRESULT* pResult) {
    if (message != WM_DRAWITEM) return FALSE;
    pControl->DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    if (pResult != NULL) *pResult = TRUE;
    return TRUE;
}

// Controls with owner-drawn list items (list boxes, combo boxes): all four messages.
template <class Control>
BOOL AfxReflectOwnerDraw(Control* pControl, UINT message, LPARAM lParam, LRESULT* pResult) {
    LRESULT result = TRUE;
    switch (message) {
    case WM_DRAWITEM:
        pControl->DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        break;
    case WM_MEASUREITEM:
        pControl->MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        break;
    case WM_COMPAREITEM:
        result = pControl->CompareItem(reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
        break;
    case WM_DELETEITEM:
        pControl->DeleteItem(reinterpret_cast<LPDELETEITEMSTRUCT>(lParam));
        break;
    default:
        return FALSE;
    }
    if (pResult != NULL) *pResult = result;
    return TRUE;
}
