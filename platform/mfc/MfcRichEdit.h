// CRichEditCtrl of the MFC stand-in (the RichEdit 2.0 class) and the rich-edit library start-up.
#pragma once

#include "platform/mfc/MfcWnd.h"

#include <richedit.h>

// Loads the rich-edit libraries once per process: AfxInitRichEdit the 1.0 one ("RICHED32.DLL"),
// AfxInitRichEdit2 the 2.0 one ("RICHED20.DLL"). FALSE when the library cannot be loaded (tried again
// at the next call). The libraries stay loaded for the process: windows of their classes may outlive
// the module's own objects.
BOOL AfxInitRichEdit();
BOOL AfxInitRichEdit2();

class CRichEditCtrl : public CWnd {
    DECLARE_DYNAMIC(CRichEditCtrl)
public:
    CRichEditCtrl() = default;
    ~CRichEditCtrl() override;
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    void GetSel(CHARRANGE& cr) const;
    void SetSel(long nStartChar, long nEndChar);
    void ReplaceSel(LPCSTR lpszNewText, BOOL bCanUndo = FALSE);
    CString GetSelText() const;
    long GetTextLength() const;
    void LimitText(long nChars = 0);
    BOOL SetReadOnly(BOOL bReadOnly = TRUE);
    DWORD GetEventMask() const;
    DWORD SetEventMask(DWORD dwEventMask);
    COLORREF SetBackgroundColor(BOOL bSysColor, COLORREF cr);
    BOOL SetDefaultCharFormat(CHARFORMATA& cf);
    DWORD GetDefaultCharFormat(CHARFORMATA& cf) const;
    BOOL SetSelectionCharFormat(CHARFORMATA& cf);
    DWORD GetSelectionCharFormat(CHARFORMATA& cf) const;
    UINT SetOptions(WORD wOp, DWORD dwFlags);
    int GetLineCount() const;
    BOOL LineScroll(int nLines, int nChars = 0);
    void GetRect(LPRECT lpRect) const;
    void SetRect(LPCRECT lpRect);
    long StreamIn(int nFormat, EDITSTREAM& es);
    long StreamOut(int nFormat, EDITSTREAM& es);
};
