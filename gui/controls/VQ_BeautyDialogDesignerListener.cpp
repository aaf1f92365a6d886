#include "gui/controls/VQ_BeautyDialogDesignerListener.h"

#include "gui/skins/VQControlTemplateCacheEntry.h"

typedef CVQ_BeautyDialogDesignerListener Listener;

CVQ_BeautyDialogDesignerListener::~CVQ_BeautyDialogDesignerListener() = default;
void Listener::OnDesignerReservedA(CVQ_Sender*, INT_PTR) {}
void Listener::OnDesignerReservedB(CVQ_Sender*) {}
void Listener::OnDesignerDialogInfoRead(CVQ_Sender*, DesignerDialogInfo*, CVQIniFileReader*) {}
void Listener::OnDesignerTemplateFilesLoaded(CVQ_Sender*, CVQIniFileReader*, CVQControlTemplatePtr,
                                             CVQControlTemplatePtr) {}
void Listener::OnDesignerDialogTemplateApplied(CVQ_Sender*, DesignerDialogInfo*) {}
void Listener::OnDesignerCreateUnknownControl(CVQ_Sender*, CString, RECT, bool, CWnd**) {}
void Listener::OnDesignerCreateUnknownControlWindow(CVQ_Sender*, CString, CString, RECT, bool, HWND*, int*,
                                                    CVQControlTemplatePtr) {}
void Listener::OnDesignerDestroyUnknownControl(CVQ_Sender*, CString, RECT, bool) {}
bool Listener::OnDesignerQueryReadControl(CVQ_Sender*, CString) {
    return true;
}
void Listener::OnDesignerControlRead(CVQ_Sender*, DesignerControlRecord*, CVQIniFileReader*) {}
void Listener::OnDesignerBeforeCreateButton(CVQ_Sender*, UniButtonOptions*, int*, CString) {}
void Listener::OnDesignerBeforeCreateStatic(CVQ_Sender*, StaticOptions*, int*, CString) {}
void Listener::OnDesignerBeforeCreateEdit(CVQ_Sender*, EditOptions*, int*, CString) {}
void Listener::OnDesignerBeforeCreateFader(CVQ_Sender*, FaderOptions*, int*, CString) {}
void Listener::OnDesignerReservedC(CVQ_Sender*, INT_PTR) {}
void Listener::OnDesignerDialogTextChanged(CVQ_Sender*, CWnd*) {}
void Listener::OnDesignerActivate(CVQ_Sender*, CWnd*, UINT, CWnd*, BOOL) {}
bool Listener::OnDesignerWindowProc(CVQ_Sender*, LRESULT*, UINT, WPARAM, LPARAM) {
    return false;
}
CString Listener::QueryDesignerReservedText(CVQ_Sender*, INT_PTR, INT_PTR, int, void*) {
    return CString();
}
bool Listener::OnDesignerToolTipNeedText(CVQ_Sender*, UINT, NMHDR*, LRESULT*) {
    return false;
}
void Listener::OnDesignerWindowPosChanging(CVQ_Sender*, WINDOWPOS*) {}
void Listener::OnDesignerMouseWheel(CVQ_Sender*, short, POINT*) {}

// The by-value arguments are the raise's own: every listener receives a copy of them, and the raise's
// parameters go when it returns, whatever the listeners kept or dropped.
typedef CVQ_BeautyDialogDesignerListenerAccu Accu;

CStillAlive Accu::FireReservedA(CVQ_Sender* sender, INT_PTR value) {
    return Fire<Listener>(&m_reentrancy, kReservedABit,
                          [&](Listener* l) { l->OnDesignerReservedA(sender, value); });
}

CStillAlive Accu::FireReservedB(CVQ_Sender* sender) {
    return Fire<Listener>(&m_reentrancy, kReservedBBit, [&](Listener* l) { l->OnDesignerReservedB(sender); });
}

CStillAlive Accu::FireDialogInfoRead(CVQ_Sender* sender, DesignerDialogInfo* info, CVQIniFileReader* reader) {
    return Fire<Listener>(&m_reentrancy, kDialogInfoReadBit,
                          [&](Listener* l) { l->OnDesignerDialogInfoRead(sender, info, reader); });
}

CStillAlive Accu::FireTemplateFilesLoaded(CVQ_Sender* sender, CVQIniFileReader* reader,
                                          CVQControlTemplatePtr controlTemplates,
                                          CVQControlTemplatePtr dialogControlTemplates) {
    return Fire<Listener>(&m_reentrancy, kTemplateFilesLoadedBit, [&](Listener* l) {
        l->OnDesignerTemplateFilesLoaded(sender, reader, controlTemplates, dialogControlTemplates);
    });
}

CStillAlive Accu::FireDialogTemplateApplied(CVQ_Sender* sender, DesignerDialogInfo* info) {
    return Fire<Listener>(&m_reentrancy, kDialogTemplateAppliedBit,
                          [&](Listener* l) { l->OnDesignerDialogTemplateApplied(sender, info); });
}

CStillAlive Accu::FireCreateUnknownControl(CVQ_Sender* sender, CString name, RECT position, bool create,
                                           CWnd** control) {
    return Fire<Listener>(&m_reentrancy, kCreateUnknownControlBit, [&](Listener* l) {
        l->OnDesignerCreateUnknownControl(sender, name, position, create, control);
    });
}

CStillAlive Accu::FireCreateUnknownControlWindow(CVQ_Sender* sender, CString name, CString templateName,
                                                 RECT position, bool create, HWND* window, int* id,
                                                 CVQControlTemplatePtr templates) {
    return Fire<Listener>(&m_reentrancy, kCreateUnknownControlWindowBit, [&](Listener* l) {
        l->OnDesignerCreateUnknownControlWindow(sender, name, templateName, position, create, window, id,
                                                templates);
    });
}

CStillAlive Accu::FireDestroyUnknownControl(CVQ_Sender* sender, CString name, RECT position, bool create) {
    return Fire<Listener>(&m_reentrancy, kDestroyUnknownControlBit, [&](Listener* l) {
        l->OnDesignerDestroyUnknownControl(sender, name, position, create);
    });
}

bool Accu::FireQueryReadControl(CVQ_Sender* sender, CString typeName) {
    return Fire<Listener, CVQ_FirstFalseRule>(&m_reentrancy, kQueryReadControlBit, true, [&](Listener* l) {
        return l->OnDesignerQueryReadControl(sender, typeName);
    });
}

CStillAlive Accu::FireControlRead(CVQ_Sender* sender, DesignerControlRecord* record,
                                  CVQIniFileReader* reader) {
    return Fire<Listener>(&m_reentrancy, kControlReadBit,
                          [&](Listener* l) { l->OnDesignerControlRead(sender, record, reader); });
}

CStillAlive Accu::FireBeforeCreateButton(CVQ_Sender* sender, UniButtonOptions* options, int* id,
                                         CString name) {
    return Fire<Listener>(&m_reentrancy, kBeforeCreateButtonBit,
                          [&](Listener* l) { l->OnDesignerBeforeCreateButton(sender, options, id, name); });
}

CStillAlive Accu::FireBeforeCreateStatic(CVQ_Sender* sender, StaticOptions* options, int* id, CString name) {
    return Fire<Listener>(&m_reentrancy, kBeforeCreateStaticBit,
                          [&](Listener* l) { l->OnDesignerBeforeCreateStatic(sender, options, id, name); });
}

CStillAlive Accu::FireBeforeCreateEdit(CVQ_Sender* sender, EditOptions* options, int* id, CString name) {
    return Fire<Listener>(&m_reentrancy, kBeforeCreateEditBit,
                          [&](Listener* l) { l->OnDesignerBeforeCreateEdit(sender, options, id, name); });
}

CStillAlive Accu::FireBeforeCreateFader(CVQ_Sender* sender, FaderOptions* options, int* id, CString name) {
    return Fire<Listener>(&m_reentrancy, kBeforeCreateFaderBit,
                          [&](Listener* l) { l->OnDesignerBeforeCreateFader(sender, options, id, name); });
}

CStillAlive Accu::FireReservedC(CVQ_Sender* sender, INT_PTR value) {
    return Fire<Listener>(&m_reentrancy, kReservedCBit,
                          [&](Listener* l) { l->OnDesignerReservedC(sender, value); });
}

CStillAlive Accu::FireDialogTextChanged(CVQ_Sender* sender, CWnd* dialog) {
    return Fire<Listener>(&m_reentrancy, kDialogTextChangedBit,
                          [&](Listener* l) { l->OnDesignerDialogTextChanged(sender, dialog); });
}

CStillAlive Accu::FireActivate(CVQ_Sender* sender, CWnd* dialog, UINT state, CWnd* other, BOOL minimised) {
    return Fire<Listener>(&m_reentrancy, kActivateBit, [&](Listener* l) {
        l->OnDesignerActivate(sender, dialog, state, other, minimised);
    });
}

bool Accu::FireWindowProc(CVQ_Sender* sender, LRESULT* result, UINT message, WPARAM wParam, LPARAM lParam) {
    return Fire<Listener, CVQ_FirstTrueRule>(&m_reentrancy, kWindowProcBit, false, [&](Listener* l) {
        return l->OnDesignerWindowProc(sender, result, message, wParam, lParam);
    });
}

CString Accu::FireQueryReservedText(CVQ_Sender* sender, INT_PTR first, INT_PTR second, int number,
                                    void* pointer) {
    return Fire<Listener, CVQ_FirstTextRule>(&m_reentrancy, kReservedTextBit, CString(), [&](Listener* l) {
        return l->QueryDesignerReservedText(sender, first, second, number, pointer);
    });
}

bool Accu::FireToolTipNeedText(CVQ_Sender* sender, UINT id, NMHDR* header, LRESULT* result) {
    return Fire<Listener, CVQ_AnyTrueRule>(&m_reentrancy, kToolTipNeedTextBit, false, [&](Listener* l) {
        return l->OnDesignerToolTipNeedText(sender, id, header, result);
    });
}

CStillAlive Accu::FireWindowPosChanging(CVQ_Sender* sender, WINDOWPOS* position) {
    return Fire<Listener>(&m_reentrancy, kWindowPosChangingBit,
                          [&](Listener* l) { l->OnDesignerWindowPosChanging(sender, position); });
}

CStillAlive Accu::FireMouseWheel(CVQ_Sender* sender, short delta, POINT* cursor) {
    return Fire<Listener>(&m_reentrancy, kMouseWheelBit,
                          [&](Listener* l) { l->OnDesignerMouseWheel(sender, delta, cursor); });
}
