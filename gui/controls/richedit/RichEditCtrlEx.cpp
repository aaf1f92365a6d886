/*
 * Creates edit windows of the RichEdit20A class, loading RICHED20.DLL first if no earlier creation
 * has done so. The handle sits in one static state object shared by all controls.
 */
#include "gui/controls/richedit/RichEditCtrlEx.h"

IMPLEMENT_DYNAMIC(CRichEditCtrlEx, CRichEditCtrl)

BEGIN_MESSAGE_MAP(CRichEditCtrlEx, CRichEditCtrl)
END_MESSAGE_MAP()

_AFX_RICHEDITEX_STATE* AfxGetRichEditExState() {
    static _AFX_RICHEDITEX_STATE state;
    return &state;
}

CRichEditCtrlEx::~CRichEditCtrlEx() = default;

LRESULT CRichEditCtrlEx::EnableAutoUrlDetection(BOOL on) {
    return GetSafeHwnd() != NULL ? SendMessage(EM_AUTOURLDETECT, on, 0) : 0;
}

BOOL CRichEditCtrlEx::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    if (!AfxInitRichEdit()) return FALSE;
    _AFX_RICHEDITEX_STATE* state = AfxGetRichEditExState();
    if (state->m_hInstRichEdit20 == NULL) {
        // A failed load is tried again at the next creation.
        state->m_hInstRichEdit20 = ::LoadLibraryA("RICHED20.DLL");
        if (state->m_hInstRichEdit20 != NULL) ++state->m_nLoads;
    }
    if (state->m_hInstRichEdit20 == NULL) return FALSE;
    // Calls CWnd::Create directly, because the base class's own Create would use a different
    // window class.
    return CWnd::Create("RichEdit20A", NULL, style, rect, parent, id);
}
