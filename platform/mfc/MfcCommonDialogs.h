// The system's common dialogs as CDialog objects: CFileDialog (the hook-based Explorer style with an
// optional child template) and CColorDialog. Each runs owned as CDialog::DoModal is (its owner's top
// window disabled too) and attaches the object to the dialog its hook procedure receives.
#pragma once

#include "platform/mfc/MfcDialog.h"

#include <commdlg.h>

#include <vector>

// The dialogs' OK and Cancel belong to the system's dialog procedure.
class CCommonDialog : public CDialog {
    DECLARE_DYNAMIC(CCommonDialog)
public:
    explicit CCommonDialog(CWnd* pParentWnd);
    void OnOK() override;
    void OnCancel() override;

protected:
    // The owner of the run (NULL when none) and the top window disabled for it, for EndRun.
    HWND BeginRun(HWND* phWndTop);
    void EndRun(HWND hWndTop);
};

class CFileDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CFileDialog)
public:
    // lpszFilter in the framework's form ("Text (*.txt)|*.txt|All|*.*||"); dwSize 0 takes the whole
    // OPENFILENAME. bVistaStyle is accepted and ignored: the dialog is always the hook-based one.
    explicit CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt = NULL, LPCSTR lpszFileName = NULL,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR lpszFilter = NULL,
                         CWnd* pParentWnd = NULL, DWORD dwSize = 0, BOOL bVistaStyle = FALSE);

    // IDOK when a file was chosen, IDCANCEL when cancelled or the dialog failed.
    INT_PTR DoModal() override;

    // While the dialog runs, from the system dialog; afterwards, from the choice.
    CString GetPathName() const;
    CString GetFolderPath() const;
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;

    // For the system dialog's controls while it runs.
    void SetControlText(int nID, LPCSTR lpsz);
    void HideControl(int nID);
    void SetDefExt(LPCSTR lpsz);

    // The notifications of the system dialog (CDN_ codes). OnFileNameOK answers TRUE to refuse the
    // name and keep the dialog open.
    virtual BOOL OnFileNameOK();
    virtual void OnFolderChange();
    virtual void OnFileNameChange();
    virtual void OnTypeChange();
    virtual void OnInitDone();

    OPENFILENAMEA m_ofn;
    BOOL m_bOpenFileDialog;

protected:
    char m_szFileName[MAX_PATH];
    char m_szFileTitle[64];
    std::vector<char> m_filter; // the filter with its separators made NULs

private:
    CString QueryParent(UINT message) const;
    friend UINT_PTR CALLBACK AfxFileDialogHookProc(HWND, UINT, WPARAM, LPARAM);
};

class CColorDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CColorDialog)
public:
    explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = NULL);

    INT_PTR DoModal() override;
    // The chosen colour (after IDOK), the initial one before.
    COLORREF GetColor() const { return m_cc.rgbResult; }
    // Selects the colour in the running dialog.
    void SetCurrentColor(COLORREF clr);
    // Answers TRUE to refuse the colour and keep the dialog open.
    virtual BOOL OnColorOK();

    // The custom colours of every colour dialog of the process.
    static COLORREF* GetSavedCustomColors();

    CHOOSECOLORA m_cc;

private:
    friend UINT_PTR CALLBACK AfxColorDialogHookProc(HWND, UINT, WPARAM, LPARAM);
};

// The hook procedures the dialogs install.
UINT_PTR CALLBACK AfxFileDialogHookProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
UINT_PTR CALLBACK AfxColorDialogHookProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
