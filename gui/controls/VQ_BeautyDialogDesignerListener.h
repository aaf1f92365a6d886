// What the dialog designer and the skinned dialog report to their listeners, and the list that raises
// it. Controls (the caption static) listen too, so the interface lives beside the control families.
#pragma once

#include "foundation/SmartPointer.h"
#include "gui/core/VQ_Listener.h"
#include "platform/mfc/Mfc.h"

class CVQIniFileReader;
class CVQControlTemplateCacheEntry;
struct DesignerDialogInfo;
struct DesignerControlRecord;
struct UniButtonOptions;
struct StaticOptions;
struct EditOptions;
struct FaderOptions;

typedef SmartPointer<CVQControlTemplateCacheEntry> CVQControlTemplatePtr;

// Strings and shared pointers come by value: each listener gets its own copy.
class CVQ_BeautyDialogDesignerListener : public CVQ_Listener {
public:
    ~CVQ_BeautyDialogDesignerListener() override;
    virtual void OnDesignerReservedA(CVQ_Sender* sender, INT_PTR value);
    virtual void OnDesignerReservedB(CVQ_Sender* sender);
    virtual void OnDesignerDialogInfoRead(CVQ_Sender* sender, DesignerDialogInfo* info,
                                          CVQIniFileReader* reader);
    virtual void OnDesignerTemplateFilesLoaded(CVQ_Sender* sender, CVQIniFileReader* reader,
                                               CVQControlTemplatePtr controlTemplates,
                                               CVQControlTemplatePtr dialogControlTemplates);
    virtual void OnDesignerDialogTemplateApplied(CVQ_Sender* sender, DesignerDialogInfo* info);
    virtual void OnDesignerCreateUnknownControl(CVQ_Sender* sender, CString name, RECT position, bool create,
                                                CWnd** control);
    virtual void OnDesignerCreateUnknownControlWindow(CVQ_Sender* sender, CString name, CString templateName,
                                                      RECT position, bool create, HWND* window, int* id,
                                                      CVQControlTemplatePtr templates);
    virtual void OnDesignerDestroyUnknownControl(CVQ_Sender* sender, CString name, RECT position,
                                                 bool create);
    // False vetoes reading the section.
    virtual bool OnDesignerQueryReadControl(CVQ_Sender* sender, CString typeName);
    virtual void OnDesignerControlRead(CVQ_Sender* sender, DesignerControlRecord* record,
                                       CVQIniFileReader* reader);
    virtual void OnDesignerBeforeCreateButton(CVQ_Sender* sender, UniButtonOptions* options, int* id,
                                              CString name);
    virtual void OnDesignerBeforeCreateStatic(CVQ_Sender* sender, StaticOptions* options, int* id,
                                              CString name);
    virtual void OnDesignerBeforeCreateEdit(CVQ_Sender* sender, EditOptions* options, int* id, CString name);
    virtual void OnDesignerBeforeCreateFader(CVQ_Sender* sender, FaderOptions* options, int* id,
                                             CString name);
    virtual void OnDesignerReservedC(CVQ_Sender* sender, INT_PTR value);
    virtual void OnDesignerDialogTextChanged(CVQ_Sender* sender, CWnd* dialog);
    virtual void OnDesignerActivate(CVQ_Sender* sender, CWnd* dialog, UINT state, CWnd* other,
                                    BOOL minimised);
    // True: handled, *result is the answer.
    virtual bool OnDesignerWindowProc(CVQ_Sender* sender, LRESULT* result, UINT message, WPARAM wParam,
                                      LPARAM lParam);
    virtual CString QueryDesignerReservedText(CVQ_Sender* sender, INT_PTR first, INT_PTR second, int number,
                                              void* pointer);
    virtual bool OnDesignerToolTipNeedText(CVQ_Sender* sender, UINT id, NMHDR* header, LRESULT* result);
    virtual void OnDesignerWindowPosChanging(CVQ_Sender* sender, WINDOWPOS* position);
    virtual void OnDesignerMouseWheel(CVQ_Sender* sender, short delta, POINT* cursor);
};

class CVQ_BeautyDialogDesignerListenerAccu : public CVQ_ListenerAccu {
public:
    // Mask bits of the events.
    static const UINT kReservedABit = 0x2;
    static const UINT kReservedBBit = 0x1;
    static const UINT kDialogInfoReadBit = 0x4000;
    static const UINT kTemplateFilesLoadedBit = 0x80;
    static const UINT kDialogTemplateAppliedBit = 0x100000;
    static const UINT kCreateUnknownControlBit = 0x4;
    static const UINT kCreateUnknownControlWindowBit = 0x8;
    static const UINT kDestroyUnknownControlBit = 0x10;
    static const UINT kQueryReadControlBit = 0x20;
    static const UINT kControlReadBit = 0x8000;
    static const UINT kBeforeCreateButtonBit = 0x40;
    static const UINT kBeforeCreateStaticBit = 0x400;
    static const UINT kBeforeCreateEditBit = 0x1000;
    static const UINT kBeforeCreateFaderBit = 0x2000;
    static const UINT kReservedCBit = 0x800;
    static const UINT kDialogTextChangedBit = 0x100;
    static const UINT kActivateBit = 0x200;
    static const UINT kWindowProcBit = 0x10000;
    static const UINT kReservedTextBit = 0x20000;
    static const UINT kToolTipNeedTextBit = 0x40000;
    static const UINT kWindowPosChangingBit = 0x80000;
    static const UINT kMouseWheelBit = 0x200000;

    virtual CStillAlive FireReservedA(CVQ_Sender* sender, INT_PTR value);
    virtual CStillAlive FireReservedB(CVQ_Sender* sender);
    virtual CStillAlive FireDialogInfoRead(CVQ_Sender* sender, DesignerDialogInfo* info,
                                           CVQIniFileReader* reader);
    virtual CStillAlive FireTemplateFilesLoaded(CVQ_Sender* sender, CVQIniFileReader* reader,
                                                CVQControlTemplatePtr controlTemplates,
                                                CVQControlTemplatePtr dialogControlTemplates);
    virtual CStillAlive FireDialogTemplateApplied(CVQ_Sender* sender, DesignerDialogInfo* info);
    virtual CStillAlive FireCreateUnknownControl(CVQ_Sender* sender, CString name, RECT position, bool create,
                                                 CWnd** control);
    virtual CStillAlive FireCreateUnknownControlWindow(CVQ_Sender* sender, CString name, CString templateName,
                                                       RECT position, bool create, HWND* window, int* id,
                                                       CVQControlTemplatePtr templates);
    virtual CStillAlive FireDestroyUnknownControl(CVQ_Sender* sender, CString name, RECT position,
                                                  bool create);
    // True only when every listener answered true (true without listeners); asks no further after a false.
    virtual bool FireQueryReadControl(CVQ_Sender* sender, CString typeName);
    virtual CStillAlive FireControlRead(CVQ_Sender* sender, DesignerControlRecord* record,
                                        CVQIniFileReader* reader);
    virtual CStillAlive FireBeforeCreateButton(CVQ_Sender* sender, UniButtonOptions* options, int* id,
                                               CString name);
    virtual CStillAlive FireBeforeCreateStatic(CVQ_Sender* sender, StaticOptions* options, int* id,
                                               CString name);
    virtual CStillAlive FireBeforeCreateEdit(CVQ_Sender* sender, EditOptions* options, int* id, CString name);
    virtual CStillAlive FireBeforeCreateFader(CVQ_Sender* sender, FaderOptions* options, int* id,
                                              CString name);
    virtual CStillAlive FireReservedC(CVQ_Sender* sender, INT_PTR value);
    virtual CStillAlive FireDialogTextChanged(CVQ_Sender* sender, CWnd* dialog);
    virtual CStillAlive FireActivate(CVQ_Sender* sender, CWnd* dialog, UINT state, CWnd* other,
                                     BOOL minimised);
    // The first true ends the raise.
    virtual bool FireWindowProc(CVQ_Sender* sender, LRESULT* result, UINT message, WPARAM wParam,
                                LPARAM lParam);
    // The first non-empty answer ends the raise.
    virtual CString FireQueryReservedText(CVQ_Sender* sender, INT_PTR first, INT_PTR second, int number,
                                          void* pointer);
    // Every listener is asked; true when any answered true.
    virtual bool FireToolTipNeedText(CVQ_Sender* sender, UINT id, NMHDR* header, LRESULT* result);
    virtual CStillAlive FireWindowPosChanging(CVQ_Sender* sender, WINDOWPOS* position);
    virtual CStillAlive FireMouseWheel(CVQ_Sender* sender, short delta, POINT* cursor);

private:
    UINT m_reentrancy = 0;
};
