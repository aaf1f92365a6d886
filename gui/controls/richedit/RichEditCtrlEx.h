// A rich edit of the RichEdit 2.0 generation: its library is loaded once per process and its window
// made with that library's class; automatic URL detection can be switched on.
#pragma once

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcRichEdit.h"

// The process-wide handle of the RichEdit 2.0 library. It stays loaded for the process: freeing it
// would fall in the module's detach, where no library may be freed.
struct _AFX_RICHEDITEX_STATE {
    HINSTANCE m_hInstRichEdit20 = NULL;
    // Successful loads (one per process unless a load failed before).
    int m_nLoads = 0;
};

_AFX_RICHEDITEX_STATE* AfxGetRichEditExState();

class CRichEditCtrlEx : public CRichEditCtrl {
    DECLARE_DYNAMIC(CRichEditCtrlEx)
public:
    CRichEditCtrlEx() = default;
    ~CRichEditCtrlEx() override;

    virtual LRESULT EnableAutoUrlDetection(BOOL on);
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) override;

protected:
    DECLARE_MESSAGE_MAP()
};
