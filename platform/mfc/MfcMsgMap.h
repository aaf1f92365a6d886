// Message maps and command routing of the MFC stand-in (CCmdTarget and the ON_ macros).
#pragma once

#include "platform/mfc/MfcCore.h"

#include <commctrl.h>

class CCmdTarget;
class CWnd;
class CDC;
class CMenu;
class CScrollBar;
class CListBox;
class CPoint;

typedef void (CCmdTarget::*AFX_PMSG)();

#ifndef WM_CTLCOLOR
#define WM_CTLCOLOR 0x0019
#endif

// Reflected messages travel through the child's own message map at this offset.
#define WM_REFLECT_BASE 0xBC00
// Sent to a modal dialog each time its loop becomes idle (wParam MSGF_DIALOGBOX, lParam the idle count).
#define WM_KICKIDLE 0x036A
// Asks a window for help on the command in wParam (the framework's own message).
#define WM_COMMANDHELP 0x0365

// Command codes in OnCmdMsg: LOWORD the notification code, HIWORD the message (0 for WM_COMMAND).
#define CN_COMMAND 0
#define CN_UPDATE_COMMAND_UI ((UINT)(-1))

// How a message is unpacked for its handler.
enum AfxSig : UINT_PTR {
    AfxSig_end = 0,
    // commands and notifications (called on CCmdTarget)
    AfxSigCmd_v,        // void ()
    AfxSigCmd_b,        // BOOL (): FALSE lets the message go on
    AfxSigCmd_RANGE,    // void (UINT id)
    AfxSigCmd_EX,       // BOOL (UINT id)
    AfxSigNotify_v,     // void (NMHDR*, LRESULT*)
    AfxSigNotify_b,     // BOOL (NMHDR*, LRESULT*)
    AfxSigNotify_RANGE, // void (UINT id, NMHDR*, LRESULT*)
    AfxSigNotify_EX,    // BOOL (UINT id, NMHDR*, LRESULT*)
    // window messages (called on CWnd)
    AfxSig_lwl,         // LRESULT (WPARAM, LPARAM)
    AfxSig_vv,          // void ()
    AfxSig_bv,          // BOOL ()
    AfxSig_wv,          // UINT ()
    AfxSig_is,          // int (LPCREATESTRUCT)
    AfxSig_bs,          // BOOL (LPCREATESTRUCT)
    AfxSig_bD,          // BOOL (CDC*)
    AfxSig_vTIMER,      // void (UINT_PTR)
    AfxSig_vwii,        // void (UINT, int cx, int cy)
    AfxSig_vMOVE,       // void (int x, int y)
    AfxSig_vbw,         // void (BOOL, UINT)
    AfxSig_vwp,         // void (UINT flags, CPoint)
    AfxSig_bWHEEL,      // BOOL (UINT flags, short delta, CPoint)
    AfxSig_bWww,        // BOOL (CWnd*, UINT hit, UINT message)
    AfxSig_iWww,        // int (CWnd*, UINT hit, UINT message)
    AfxSig_vwww,        // void (UINT char, UINT repeat, UINT flags)
    AfxSig_vW,          // void (CWnd*)
    AfxSig_vWl,         // void (CWnd*) from lParam
    AfxSig_vb,          // void (BOOL)
    AfxSig_hDWw,        // HBRUSH (CDC*, CWnd*, UINT ctlColor)
    AfxSig_hDw,         // HBRUSH (CDC*, UINT ctlColor), reflected
    AfxSig_vDRAW,       // void (int id, LPDRAWITEMSTRUCT)
    AfxSig_vMEASURE,    // void (int id, LPMEASUREITEMSTRUCT)
    AfxSig_iCOMPARE,    // int (int id, LPCOMPAREITEMSTRUCT)
    AfxSig_vDELETE,     // void (int id, LPDELETEITEMSTRUCT)
    AfxSig_vDRAW_R,     // void (LPDRAWITEMSTRUCT), reflected
    AfxSig_vMEASURE_R,  // void (LPMEASUREITEMSTRUCT), reflected
    AfxSig_iCOMPARE_R,  // int (LPCOMPAREITEMSTRUCT), reflected
    AfxSig_vDELETE_R,   // void (LPDELETEITEMSTRUCT), reflected
    AfxSig_vSCROLL,     // void (UINT code, UINT pos, CScrollBar*)
    AfxSig_vSCROLL_R,   // void (UINT code, UINT pos), reflected
    AfxSig_lHIT,        // LRESULT (CPoint)
    AfxSig_vPOS,        // void (WINDOWPOS*)
    AfxSig_vMINMAX,     // void (MINMAXINFO*)
    AfxSig_vACTIVATE,   // void (UINT state, CWnd* other, BOOL minimized)
    AfxSig_vwl,         // void (UINT, LPARAM)
    AfxSig_vWp,         // void (CWnd*, CPoint)
    AfxSig_vNCCALC,     // void (BOOL, NCCALCSIZE_PARAMS*)
    AfxSig_bHELP,       // BOOL (HELPINFO*)
    AfxSig_vMENUPOPUP,  // void (CMenu*, UINT index, BOOL system)
    AfxSig_vSTYLE,      // void (int type, LPSTYLESTRUCT)
    AfxSig_iCHARTOITEM, // int (UINT char, CListBox*, UINT caret index)
};

// The handler of one entry, stored with its exact type (no casts between handler types).
union AfxMsgFn {
    AFX_PMSG pfnCmd_v;
    BOOL (CCmdTarget::*pfnCmd_b)();
    void (CCmdTarget::*pfnCmd_w)(UINT);
    BOOL (CCmdTarget::*pfnCmd_bw)(UINT);
    void (CCmdTarget::*pfnNotify_v)(NMHDR*, LRESULT*);
    BOOL (CCmdTarget::*pfnNotify_b)(NMHDR*, LRESULT*);
    void (CCmdTarget::*pfnNotify_w)(UINT, NMHDR*, LRESULT*);
    BOOL (CCmdTarget::*pfnNotify_bw)(UINT, NMHDR*, LRESULT*);
    LRESULT (CWnd::*pfn_lwl)(WPARAM, LPARAM);
    void (CWnd::*pfn_vv)();
    BOOL (CWnd::*pfn_bv)();
    UINT (CWnd::*pfn_wv)();
    int (CWnd::*pfn_is)(LPCREATESTRUCT);
    BOOL (CWnd::*pfn_bD)(CDC*);
    void (CWnd::*pfn_vTIMER)(UINT_PTR);
    void (CWnd::*pfn_vwii)(UINT, int, int);
    void (CWnd::*pfn_vii)(int, int);
    void (CWnd::*pfn_vbw)(BOOL, UINT);
    void (CWnd::*pfn_vwp)(UINT, CPoint);
    BOOL (CWnd::*pfn_bWHEEL)(UINT, short, CPoint);
    int (CWnd::*pfn_iWww)(CWnd*, UINT, UINT);
    void (CWnd::*pfn_vwww)(UINT, UINT, UINT);
    void (CWnd::*pfn_vW)(CWnd*);
    void (CWnd::*pfn_vb)(BOOL);
    HBRUSH (CWnd::*pfn_hDWw)(CDC*, CWnd*, UINT);
    HBRUSH (CWnd::*pfn_hDw)(CDC*, UINT);
    void (CWnd::*pfn_vDRAW)(int, LPDRAWITEMSTRUCT);
    void (CWnd::*pfn_vMEASURE)(int, LPMEASUREITEMSTRUCT);
    int (CWnd::*pfn_iCOMPARE)(int, LPCOMPAREITEMSTRUCT);
    void (CWnd::*pfn_vDELETE)(int, LPDELETEITEMSTRUCT);
    void (CWnd::*pfn_vDRAW_R)(LPDRAWITEMSTRUCT);
    void (CWnd::*pfn_vMEASURE_R)(LPMEASUREITEMSTRUCT);
    int (CWnd::*pfn_iCOMPARE_R)(LPCOMPAREITEMSTRUCT);
    void (CWnd::*pfn_vDELETE_R)(LPDELETEITEMSTRUCT);
    void (CWnd::*pfn_vSCROLL)(UINT, UINT, CScrollBar*);
    void (CWnd::*pfn_vww)(UINT, UINT);
    LRESULT (CWnd::*pfn_lHIT)(CPoint);
    void (CWnd::*pfn_vPOS)(WINDOWPOS*);
    void (CWnd::*pfn_vMINMAX)(MINMAXINFO*);
    void (CWnd::*pfn_vACTIVATE)(UINT, CWnd*, BOOL);
    void (CWnd::*pfn_vwl)(UINT, LPARAM);
    void (CWnd::*pfn_vWp)(CWnd*, CPoint);
    void (CWnd::*pfn_vNCCALC)(BOOL, NCCALCSIZE_PARAMS*);
    BOOL (CWnd::*pfn_bHELP)(HELPINFO*);
    void (CWnd::*pfn_vMENUPOPUP)(CMenu*, UINT, BOOL);
    void (CWnd::*pfn_vSTYLE)(int, LPSTYLESTRUCT);
    int (CWnd::*pfn_iCHARTOITEM)(UINT, CListBox*, UINT);

    constexpr AfxMsgFn() : pfnCmd_v(nullptr) {}
    constexpr AfxMsgFn(AFX_PMSG f) : pfnCmd_v(f) {}
    constexpr AfxMsgFn(BOOL (CCmdTarget::*f)()) : pfnCmd_b(f) {}
    constexpr AfxMsgFn(void (CCmdTarget::*f)(UINT)) : pfnCmd_w(f) {}
    constexpr AfxMsgFn(BOOL (CCmdTarget::*f)(UINT)) : pfnCmd_bw(f) {}
    constexpr AfxMsgFn(void (CCmdTarget::*f)(NMHDR*, LRESULT*)) : pfnNotify_v(f) {}
    constexpr AfxMsgFn(BOOL (CCmdTarget::*f)(NMHDR*, LRESULT*)) : pfnNotify_b(f) {}
    constexpr AfxMsgFn(void (CCmdTarget::*f)(UINT, NMHDR*, LRESULT*)) : pfnNotify_w(f) {}
    constexpr AfxMsgFn(BOOL (CCmdTarget::*f)(UINT, NMHDR*, LRESULT*)) : pfnNotify_bw(f) {}
    constexpr AfxMsgFn(LRESULT (CWnd::*f)(WPARAM, LPARAM)) : pfn_lwl(f) {}
    constexpr AfxMsgFn(void (CWnd::*f)()) : pfn_vv(f) {}
    constexpr AfxMsgFn(BOOL (CWnd::*f)()) : pfn_bv(f) {}
    constexpr AfxMsgFn(UINT (CWnd::*f)()) : pfn_wv(f) {}
    constexpr AfxMsgFn(int (CWnd::*f)(LPCREATESTRUCT)) : pfn_is(f) {}
    constexpr AfxMsgFn(BOOL (CWnd::*f)(CDC*)) : pfn_bD(f) {}
    constexpr AfxMsgFn(void (CWnd::*f)(UINT_PTR)) : pfn_vTIMER(f) {}
    constexpr AfxMsgFn(void (CWnd::*f)(UINT, int, int)) : pfn_vwii(f) {}
    constexpr AfxMsgFn(void (CWnd::*f)(int, int)) : pfn_vii(f) {}
    constexpr AfxMsgFn(void (CWnd::*f)(BOOL, UINT)) : pfn_vbw(f) {}
    constexpr AfxMsgFn(void (CWnd::*f)(UINT, CPoint)) : pfn_vwp(f) {}
    constexpr AfxMsgFn(BOOL (CWnd::*f)(UINT, short, CPoint)) : pfn_bWHEEL(f) {}
    constexpr AfxMsgFn(int (CWnd::*f)(CWnd*, UINT, UINT)) : pfn_iWww(f) {}
    constexpr AfxMsgFn(void (CWnd::*f)(UINT, UINT, UINT)) : pfn_vwww(f) {}
    constexpr AfxMsgFn(void (CWnd::*f)(CWnd*)) : pfn_vW(f) {}
    constexpr AfxMsgFn(void (CWnd::*f)(BOOL)) : pfn_vb(f) {}
    constexpr AfxMsgFn(HBRUSH (CWnd::*f)(CDC*, CWnd*, UINT)) : pfn_hDWw(f) {}
    constexpr AfxMsgFn(HBRUSH (CWnd::*f)(CDC*, UINT)) : pfn_hDw(f) {}
    constexpr AfxMsgFn(void (CWnd::*f)(int, LPDRAWITEMSTRUCT)) : pfn_vDRAW(f) {}
    constexpr AfxMsgFn(void (CWnd::*f)(int, LPMEASUREITEMSTRUCT)) : pfn_vMEASURE(f) {}
    constexpr AfxMsgFn(int (CWnd::*f)(int, LPCOMPAREITEMSTRUCT)) : pfn_iCOMPARE(f) {}
    constexpr AfxMsgFn(void (CWnd::*f)(int, LPDELETEITEMSTRUCT)) : pfn_vDELETE(f) {}
    constexpr AfxMsgFn(void (CWnd::*f)(LPDRAWITEMSTRUCT)) : pfn_vDRAW_R(f) {}
    constexpr AfxMsgFn(void (CWnd::*f)(LPMEASUREITEMSTRUCT)) : pfn_vMEASURE_R(f) {}
    constexpr AfxMsgFn(int (CWnd::*f)(LPCOMPAREITEMSTRUCT)) : pfn_iCOMPARE_R(f) {}
    constexpr AfxMsgFn(void (CWnd::*f)(LPDELETEITEMSTRUCT)) : pfn_vDELETE_R(f) {}
    constexpr AfxMsgFn(void (CWnd::*f)(UINT, UINT, CScrollBar*)) : pfn_vSCROLL(f) {}
    constexpr AfxMsgFn(void (CWnd::*f)(UINT, UINT)) : pfn_vww(f) {}
    constexpr AfxMsgFn(LRESULT (CWnd::*f)(CPoint)) : pfn_lHIT(f) {}
    constexpr AfxMsgFn(void (CWnd::*f)(WINDOWPOS*)) : pfn_vPOS(f) {}
    constexpr AfxMsgFn(void (CWnd::*f)(MINMAXINFO*)) : pfn_vMINMAX(f) {}
    constexpr AfxMsgFn(void (CWnd::*f)(UINT, CWnd*, BOOL)) : pfn_vACTIVATE(f) {}
    constexpr AfxMsgFn(void (CWnd::*f)(UINT, LPARAM)) : pfn_vwl(f) {}
    constexpr AfxMsgFn(void (CWnd::*f)(CWnd*, CPoint)) : pfn_vWp(f) {}
    constexpr AfxMsgFn(void (CWnd::*f)(BOOL, NCCALCSIZE_PARAMS*)) : pfn_vNCCALC(f) {}
    constexpr AfxMsgFn(BOOL (CWnd::*f)(HELPINFO*)) : pfn_bHELP(f) {}
    constexpr AfxMsgFn(void (CWnd::*f)(CMenu*, UINT, BOOL)) : pfn_vMENUPOPUP(f) {}
    constexpr AfxMsgFn(void (CWnd::*f)(int, LPSTYLESTRUCT)) : pfn_vSTYLE(f) {}
    constexpr AfxMsgFn(int (CWnd::*f)(UINT, CListBox*, UINT)) : pfn_iCHARTOITEM(f) {}
};

struct AFX_MSGMAP_ENTRY {
    UINT nMessage; // window message; 0xC000 for a registered message (nSig then points at its id)
    UINT nCode;    // notification code of WM_COMMAND / WM_NOTIFY entries
    UINT nID;      // first control id
    UINT nLastID;  // last control id of a range
    UINT_PTR nSig; // AfxSig, or the address of the registered message id
    AfxMsgFn pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// The extra data of a routed WM_NOTIFY.
struct AFX_NOTIFY {
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

// Filled instead of calling the handler when OnCmdMsg is asked only whether one exists.
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget;
    const AFX_MSGMAP_ENTRY* pEntry;
};

#define DECLARE_MESSAGE_MAP()                                                                                \
protected:                                                                                                   \
    static const AFX_MSGMAP* GetThisMessageMap();                                                            \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                               \
    const AFX_MSGMAP* theClass::GetMessageMap() const {                                                      \
        return GetThisMessageMap();                                                                          \
    }                                                                                                        \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                                                        \
        typedef theClass ThisClass __attribute__((unused));                                                  \
        typedef baseClass TheBaseClass;                                                                      \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                                                    \
    { 0, 0, 0, 0, AfxSig_end, AfxMsgFn() }                                                                   \
    }                                                                                                        \
    ;                                                                                                        \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]};            \
    return &messageMap;                                                                                      \
    }

// Every class with a message map derives from this one.
class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() = default;

    // Routes a command or notification through this object's message maps.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
};

// The first entry for (message, code, id) in one map, or NULL.
const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP_ENTRY* lpEntry, UINT nMsg, UINT nCode, UINT nID);

// Handler macros. Each checks the handler's signature at compile time.
#define AFX_WND_ENTRY(msg, sig, type, fn) {msg, 0, 0, 0, sig, AfxMsgFn(static_cast<type>(&ThisClass::fn))},

#define ON_MESSAGE(message, memberFxn)                                                                       \
    AFX_WND_ENTRY(message, AfxSig_lwl, LRESULT (CWnd::*)(WPARAM, LPARAM), memberFxn)
#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn)                                                   \
    {0xC000,                                                                                                 \
     0,                                                                                                      \
     0,                                                                                                      \
     0,                                                                                                      \
     reinterpret_cast<UINT_PTR>(&nMessageVariable),                                                          \
     AfxMsgFn(static_cast<LRESULT (CWnd::*)(WPARAM, LPARAM)>(&ThisClass::memberFxn))},

#define ON_COMMAND(id, memberFxn)                                                                            \
    {WM_COMMAND, CN_COMMAND,  (UINT)(id),                                                                    \
     (UINT)(id), AfxSigCmd_v, AfxMsgFn(static_cast<AFX_PMSG>(&ThisClass::memberFxn))},
#define ON_COMMAND_EX(id, memberFxn)                                                                         \
    {WM_COMMAND, CN_COMMAND,   (UINT)(id),                                                                   \
     (UINT)(id), AfxSigCmd_EX, AfxMsgFn(static_cast<BOOL (CCmdTarget::*)(UINT)>(&ThisClass::memberFxn))},
#define ON_COMMAND_RANGE(id, idLast, memberFxn)                                                              \
    {WM_COMMAND,      CN_COMMAND,                                                                            \
     (UINT)(id),      (UINT)(idLast),                                                                        \
     AfxSigCmd_RANGE, AfxMsgFn(static_cast<void (CCmdTarget::*)(UINT)>(&ThisClass::memberFxn))},
#define ON_CONTROL(wNotifyCode, id, memberFxn)                                                               \
    {WM_COMMAND, (UINT)(wNotifyCode), (UINT)(id),                                                            \
     (UINT)(id), AfxSigCmd_v,         AfxMsgFn(static_cast<AFX_PMSG>(&ThisClass::memberFxn))},
#define ON_CONTROL_RANGE(wNotifyCode, id, idLast, memberFxn)                                                 \
    {WM_COMMAND,      (UINT)(wNotifyCode),                                                                   \
     (UINT)(id),      (UINT)(idLast),                                                                        \
     AfxSigCmd_RANGE, AfxMsgFn(static_cast<void (CCmdTarget::*)(UINT)>(&ThisClass::memberFxn))},
#define ON_CONTROL_REFLECT(wNotifyCode, memberFxn)                                                           \
    {WM_REFLECT_BASE + WM_COMMAND,                                                                           \
     (UINT)(wNotifyCode),                                                                                    \
     0,                                                                                                      \
     0,                                                                                                      \
     AfxSigCmd_v,                                                                                            \
     AfxMsgFn(static_cast<AFX_PMSG>(&ThisClass::memberFxn))},
// The handler answers FALSE to let the parent handle the notification too.
#define ON_CONTROL_REFLECT_EX(wNotifyCode, memberFxn)                                                        \
    {WM_REFLECT_BASE + WM_COMMAND,                                                                           \
     (UINT)(wNotifyCode),                                                                                    \
     0,                                                                                                      \
     0,                                                                                                      \
     AfxSigCmd_b,                                                                                            \
     AfxMsgFn(static_cast<BOOL (CCmdTarget::*)()>(&ThisClass::memberFxn))},

#define ON_NOTIFY(wNotifyCode, id, memberFxn)                                                                \
    {WM_NOTIFY,      (UINT)(wNotifyCode),                                                                    \
     (UINT)(id),     (UINT)(id),                                                                             \
     AfxSigNotify_v, AfxMsgFn(static_cast<void (CCmdTarget::*)(NMHDR*, LRESULT*)>(&ThisClass::memberFxn))},
#define ON_NOTIFY_RANGE(wNotifyCode, id, idLast, memberFxn)                                                  \
    {WM_NOTIFY,                                                                                              \
     (UINT)(wNotifyCode),                                                                                    \
     (UINT)(id),                                                                                             \
     (UINT)(idLast),                                                                                         \
     AfxSigNotify_RANGE,                                                                                     \
     AfxMsgFn(static_cast<void (CCmdTarget::*)(UINT, NMHDR*, LRESULT*)>(&ThisClass::memberFxn))},
#define ON_NOTIFY_EX(wNotifyCode, id, memberFxn)                                                             \
    {WM_NOTIFY,                                                                                              \
     (UINT)(wNotifyCode),                                                                                    \
     (UINT)(id),                                                                                             \
     (UINT)(id),                                                                                             \
     AfxSigNotify_EX,                                                                                        \
     AfxMsgFn(static_cast<BOOL (CCmdTarget::*)(UINT, NMHDR*, LRESULT*)>(&ThisClass::memberFxn))},
#define ON_NOTIFY_EX_RANGE(wNotifyCode, id, idLast, memberFxn)                                               \
    {WM_NOTIFY,                                                                                              \
     (UINT)(wNotifyCode),                                                                                    \
     (UINT)(id),                                                                                             \
     (UINT)(idLast),                                                                                         \
     AfxSigNotify_EX,                                                                                        \
     AfxMsgFn(static_cast<BOOL (CCmdTarget::*)(UINT, NMHDR*, LRESULT*)>(&ThisClass::memberFxn))},
#define ON_NOTIFY_REFLECT(wNotifyCode, memberFxn)                                                            \
    {WM_REFLECT_BASE + WM_NOTIFY,                                                                            \
     (UINT)(wNotifyCode),                                                                                    \
     0,                                                                                                      \
     0,                                                                                                      \
     AfxSigNotify_v,                                                                                         \
     AfxMsgFn(static_cast<void (CCmdTarget::*)(NMHDR*, LRESULT*)>(&ThisClass::memberFxn))},
#define ON_NOTIFY_REFLECT_EX(wNotifyCode, memberFxn)                                                         \
    {WM_REFLECT_BASE + WM_NOTIFY,                                                                            \
     (UINT)(wNotifyCode),                                                                                    \
     0,                                                                                                      \
     0,                                                                                                      \
     AfxSigNotify_b,                                                                                         \
     AfxMsgFn(static_cast<BOOL (CCmdTarget::*)(NMHDR*, LRESULT*)>(&ThisClass::memberFxn))},

#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_BN_SETFOCUS(id, memberFxn) ON_CONTROL(BN_SETFOCUS, id, memberFxn)
#define ON_BN_KILLFOCUS(id, memberFxn) ON_CONTROL(BN_KILLFOCUS, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)

#define ON_WM_CREATE() AFX_WND_ENTRY(WM_CREATE, AfxSig_is, int (CWnd::*)(LPCREATESTRUCT), OnCreate)
#define ON_WM_NCCREATE() AFX_WND_ENTRY(WM_NCCREATE, AfxSig_bs, BOOL (CWnd::*)(LPCREATESTRUCT), OnNcCreate)
#define ON_WM_DESTROY() AFX_WND_ENTRY(WM_DESTROY, AfxSig_vv, void (CWnd::*)(), OnDestroy)
#define ON_WM_NCDESTROY() AFX_WND_ENTRY(WM_NCDESTROY, AfxSig_vv, void (CWnd::*)(), OnNcDestroy)
#define ON_WM_CLOSE() AFX_WND_ENTRY(WM_CLOSE, AfxSig_vv, void (CWnd::*)(), OnClose)
#define ON_WM_PAINT() AFX_WND_ENTRY(WM_PAINT, AfxSig_vv, void (CWnd::*)(), OnPaint)
#define ON_WM_NCPAINT() AFX_WND_ENTRY(WM_NCPAINT, AfxSig_vv, void (CWnd::*)(), OnNcPaint)
#define ON_WM_CANCELMODE() AFX_WND_ENTRY(WM_CANCELMODE, AfxSig_vv, void (CWnd::*)(), OnCancelMode)
#define ON_WM_MOUSELEAVE() AFX_WND_ENTRY(WM_MOUSELEAVE, AfxSig_vv, void (CWnd::*)(), OnMouseLeave)
#define ON_WM_ERASEBKGND() AFX_WND_ENTRY(WM_ERASEBKGND, AfxSig_bD, BOOL (CWnd::*)(CDC*), OnEraseBkgnd)
#define ON_WM_TIMER() AFX_WND_ENTRY(WM_TIMER, AfxSig_vTIMER, void (CWnd::*)(UINT_PTR), OnTimer)
#define ON_WM_SIZE() AFX_WND_ENTRY(WM_SIZE, AfxSig_vwii, void (CWnd::*)(UINT, int, int), OnSize)
#define ON_WM_MOVE() AFX_WND_ENTRY(WM_MOVE, AfxSig_vMOVE, void (CWnd::*)(int, int), OnMove)
#define ON_WM_SHOWWINDOW() AFX_WND_ENTRY(WM_SHOWWINDOW, AfxSig_vbw, void (CWnd::*)(BOOL, UINT), OnShowWindow)
#define AFX_MOUSE_ENTRY(msg, fn) AFX_WND_ENTRY(msg, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), fn)
#define ON_WM_LBUTTONDOWN() AFX_MOUSE_ENTRY(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_MOUSE_ENTRY(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() AFX_MOUSE_ENTRY(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() AFX_MOUSE_ENTRY(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_RBUTTONUP() AFX_MOUSE_ENTRY(WM_RBUTTONUP, OnRButtonUp)
#define ON_WM_RBUTTONDBLCLK() AFX_MOUSE_ENTRY(WM_RBUTTONDBLCLK, OnRButtonDblClk)
#define ON_WM_MBUTTONDOWN() AFX_MOUSE_ENTRY(WM_MBUTTONDOWN, OnMButtonDown)
#define ON_WM_MBUTTONUP() AFX_MOUSE_ENTRY(WM_MBUTTONUP, OnMButtonUp)
#define ON_WM_MBUTTONDBLCLK() AFX_MOUSE_ENTRY(WM_MBUTTONDBLCLK, OnMButtonDblClk)
#define ON_WM_MOUSEMOVE() AFX_MOUSE_ENTRY(WM_MOUSEMOVE, OnMouseMove)
#define ON_WM_MOUSEHOVER() AFX_MOUSE_ENTRY(WM_MOUSEHOVER, OnMouseHover)
#define ON_WM_NCLBUTTONDOWN() AFX_MOUSE_ENTRY(WM_NCLBUTTONDOWN, OnNcLButtonDown)
#define ON_WM_NCLBUTTONUP() AFX_MOUSE_ENTRY(WM_NCLBUTTONUP, OnNcLButtonUp)
#define ON_WM_NCLBUTTONDBLCLK() AFX_MOUSE_ENTRY(WM_NCLBUTTONDBLCLK, OnNcLButtonDblClk)
#define ON_WM_NCMOUSEMOVE() AFX_MOUSE_ENTRY(WM_NCMOUSEMOVE, OnNcMouseMove)
#define ON_WM_MOUSEWHEEL()                                                                                   \
    AFX_WND_ENTRY(WM_MOUSEWHEEL, AfxSig_bWHEEL, BOOL (CWnd::*)(UINT, short, CPoint), OnMouseWheel)
#define ON_WM_SETCURSOR()                                                                                    \
    AFX_WND_ENTRY(WM_SETCURSOR, AfxSig_bWww, BOOL (CWnd::*)(CWnd*, UINT, UINT), OnSetCursor)
#define ON_WM_MOUSEACTIVATE()                                                                                \
    AFX_WND_ENTRY(WM_MOUSEACTIVATE, AfxSig_iWww, int (CWnd::*)(CWnd*, UINT, UINT), OnMouseActivate)
#define AFX_KEY_ENTRY(msg, fn) AFX_WND_ENTRY(msg, AfxSig_vwww, void (CWnd::*)(UINT, UINT, UINT), fn)
#define ON_WM_KEYDOWN() AFX_KEY_ENTRY(WM_KEYDOWN, OnKeyDown)
#define ON_WM_KEYUP() AFX_KEY_ENTRY(WM_KEYUP, OnKeyUp)
#define ON_WM_SYSKEYDOWN() AFX_KEY_ENTRY(WM_SYSKEYDOWN, OnSysKeyDown)
#define ON_WM_SYSKEYUP() AFX_KEY_ENTRY(WM_SYSKEYUP, OnSysKeyUp)
#define ON_WM_CHAR() AFX_KEY_ENTRY(WM_CHAR, OnChar)
#define ON_WM_SYSCHAR() AFX_KEY_ENTRY(WM_SYSCHAR, OnSysChar)
#define ON_WM_SETFOCUS() AFX_WND_ENTRY(WM_SETFOCUS, AfxSig_vW, void (CWnd::*)(CWnd*), OnSetFocus)
#define ON_WM_KILLFOCUS() AFX_WND_ENTRY(WM_KILLFOCUS, AfxSig_vW, void (CWnd::*)(CWnd*), OnKillFocus)
#define ON_WM_CAPTURECHANGED()                                                                               \
    AFX_WND_ENTRY(WM_CAPTURECHANGED, AfxSig_vWl, void (CWnd::*)(CWnd*), OnCaptureChanged)
#define ON_WM_ENABLE() AFX_WND_ENTRY(WM_ENABLE, AfxSig_vb, void (CWnd::*)(BOOL), OnEnable)
// One entry for every WM_CTLCOLORxxx message; nCtlColor is a CTLCOLOR_ value.
#define ON_WM_CTLCOLOR()                                                                                     \
    AFX_WND_ENTRY(WM_CTLCOLOR, AfxSig_hDWw, HBRUSH (CWnd::*)(CDC*, CWnd*, UINT), OnCtlColor)
#define ON_WM_DRAWITEM()                                                                                     \
    AFX_WND_ENTRY(WM_DRAWITEM, AfxSig_vDRAW, void (CWnd::*)(int, LPDRAWITEMSTRUCT), OnDrawItem)
#define ON_WM_MEASUREITEM()                                                                                  \
    AFX_WND_ENTRY(WM_MEASUREITEM, AfxSig_vMEASURE, void (CWnd::*)(int, LPMEASUREITEMSTRUCT), OnMeasureItem)
#define ON_WM_COMPAREITEM()                                                                                  \
    AFX_WND_ENTRY(WM_COMPAREITEM, AfxSig_iCOMPARE, int (CWnd::*)(int, LPCOMPAREITEMSTRUCT), OnCompareItem)
#define ON_WM_DELETEITEM()                                                                                   \
    AFX_WND_ENTRY(WM_DELETEITEM, AfxSig_vDELETE, void (CWnd::*)(int, LPDELETEITEMSTRUCT), OnDeleteItem)
#define ON_WM_HSCROLL()                                                                                      \
    AFX_WND_ENTRY(WM_HSCROLL, AfxSig_vSCROLL, void (CWnd::*)(UINT, UINT, CScrollBar*), OnHScroll)
#define ON_WM_VSCROLL()                                                                                      \
    AFX_WND_ENTRY(WM_VSCROLL, AfxSig_vSCROLL, void (CWnd::*)(UINT, UINT, CScrollBar*), OnVScroll)
#define ON_WM_GETDLGCODE() AFX_WND_ENTRY(WM_GETDLGCODE, AfxSig_wv, UINT (CWnd::*)(), OnGetDlgCode)
#define ON_WM_NCHITTEST() AFX_WND_ENTRY(WM_NCHITTEST, AfxSig_lHIT, LRESULT (CWnd::*)(CPoint), OnNcHitTest)
#define ON_WM_WINDOWPOSCHANGING()                                                                            \
    AFX_WND_ENTRY(WM_WINDOWPOSCHANGING, AfxSig_vPOS, void (CWnd::*)(WINDOWPOS*), OnWindowPosChanging)
#define ON_WM_WINDOWPOSCHANGED()                                                                             \
    AFX_WND_ENTRY(WM_WINDOWPOSCHANGED, AfxSig_vPOS, void (CWnd::*)(WINDOWPOS*), OnWindowPosChanged)
#define ON_WM_GETMINMAXINFO()                                                                                \
    AFX_WND_ENTRY(WM_GETMINMAXINFO, AfxSig_vMINMAX, void (CWnd::*)(MINMAXINFO*), OnGetMinMaxInfo)
#define ON_WM_ACTIVATE()                                                                                     \
    AFX_WND_ENTRY(WM_ACTIVATE, AfxSig_vACTIVATE, void (CWnd::*)(UINT, CWnd*, BOOL), OnActivate)
#define ON_WM_SYSCOMMAND()                                                                                   \
    AFX_WND_ENTRY(WM_SYSCOMMAND, AfxSig_vwl, void (CWnd::*)(UINT, LPARAM), OnSysCommand)
#define ON_WM_CONTEXTMENU()                                                                                  \
    AFX_WND_ENTRY(WM_CONTEXTMENU, AfxSig_vWp, void (CWnd::*)(CWnd*, CPoint), OnContextMenu)
#define ON_WM_NCCALCSIZE()                                                                                   \
    AFX_WND_ENTRY(WM_NCCALCSIZE, AfxSig_vNCCALC, void (CWnd::*)(BOOL, NCCALCSIZE_PARAMS*), OnNcCalcSize)
#define ON_WM_HELPINFO() AFX_WND_ENTRY(WM_HELP, AfxSig_bHELP, BOOL (CWnd::*)(HELPINFO*), OnHelpInfo)
#define ON_WM_INITMENUPOPUP()                                                                                \
    AFX_WND_ENTRY(WM_INITMENUPOPUP, AfxSig_vMENUPOPUP, void (CWnd::*)(CMenu*, UINT, BOOL), OnInitMenuPopup)
#define ON_WM_STYLECHANGING()                                                                                \
    AFX_WND_ENTRY(WM_STYLECHANGING, AfxSig_vSTYLE, void (CWnd::*)(int, LPSTYLESTRUCT), OnStyleChanging)
#define ON_WM_CHARTOITEM()                                                                                   \
    AFX_WND_ENTRY(WM_CHARTOITEM, AfxSig_iCHARTOITEM, int (CWnd::*)(UINT, CListBox*, UINT), OnCharToItem)

// Reflected to the control itself (its parent received the message).
#define ON_WM_CTLCOLOR_REFLECT()                                                                             \
    AFX_WND_ENTRY(WM_REFLECT_BASE + WM_CTLCOLOR, AfxSig_hDw, HBRUSH(CWnd::*)(CDC*, UINT), CtlColor)
#define ON_WM_DRAWITEM_REFLECT()                                                                             \
    AFX_WND_ENTRY(WM_REFLECT_BASE + WM_DRAWITEM, AfxSig_vDRAW_R, void(CWnd::*)(LPDRAWITEMSTRUCT), DrawItem)
#define ON_WM_MEASUREITEM_REFLECT()                                                                          \
    AFX_WND_ENTRY(WM_REFLECT_BASE + WM_MEASUREITEM, AfxSig_vMEASURE_R, void(CWnd::*)(LPMEASUREITEMSTRUCT),   \
                  MeasureItem)
#define ON_WM_COMPAREITEM_REFLECT()                                                                          \
    AFX_WND_ENTRY(WM_REFLECT_BASE + WM_COMPAREITEM, AfxSig_iCOMPARE_R, int(CWnd::*)(LPCOMPAREITEMSTRUCT),    \
                  CompareItem)
#define ON_WM_DELETEITEM_REFLECT()                                                                           \
    AFX_WND_ENTRY(WM_REFLECT_BASE + WM_DELETEITEM, AfxSig_vDELETE_R, void(CWnd::*)(LPDELETEITEMSTRUCT),      \
                  DeleteItem)
#define ON_WM_HSCROLL_REFLECT()                                                                              \
    AFX_WND_ENTRY(WM_REFLECT_BASE + WM_HSCROLL, AfxSig_vSCROLL_R, void(CWnd::*)(UINT, UINT), HScroll)
#define ON_WM_VSCROLL_REFLECT()                                                                              \
    AFX_WND_ENTRY(WM_REFLECT_BASE + WM_VSCROLL, AfxSig_vSCROLL_R, void(CWnd::*)(UINT, UINT), VScroll)
