// The system's open or save dialog with a "Recent dir.:" box below it: the host's project folder,
// last folder and recent folders; every folder change and the choice are reported to the host.
#pragma once

#include "platform/mfc/Mfc.h"

class IAudioEffectHost;

class CKelFileDialog : public CFileDialog {
    DECLARE_DYNAMIC(CKelFileDialog)
public:
    // Flag bits.
    static const UINT kShowOption1 = 0x1;    // control 10005
    static const UINT kShowOptions23 = 0x2;  // controls 10006 and 10007
    static const UINT kOptionTemplate = 0x4; // template 30004 with check box 10008
    // Option-word bit of check box 10008.
    static const int kOptionChecked = 0x4;
    // Item data of the combo's entries (else a recent folder's number).
    static const LONG_PTR kProjectFolder = -2;
    static const LONG_PTR kLastFolder = -3;

    CKelFileDialog(BOOL openFileDialog, const char* fileName, const char* filter, UINT flags);
    ~CKelFileDialog() override;

    BOOL OnInitDialog() override;
    BOOL OnFileNameOK() override;
    void OnFolderChange() override;

    IAudioEffectHost* m_pHost = nullptr;
    UINT m_nDialogFlags = 0;
    int m_nOptionWord = 0;
    UINT m_nTitleId = 0;

protected:
    void OnRecentFolderChosen();
    void OnSize(UINT type, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    HWND RecentCombo() const;
    void FillRecentFolders();
    bool QueryFolder(LONG_PTR entry, char* folder);
    void EnterFolder(const char* folder);
};
