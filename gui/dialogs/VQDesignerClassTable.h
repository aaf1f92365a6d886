// The control classes the dialog designer makes by name: how each is allocated, recognised and created
// from a copy of its template's option record.
#pragma once

#include "platform/mfc/Mfc.h"

class CVQ_BeautyDialogDesigner;

// What a class's creation step needs.
struct DesignerCreateRequest {
    CVQ_BeautyDialogDesigner* designer = nullptr;
    CWnd* object = nullptr;
    CWnd* parent = nullptr;
    const void* templateRecord = nullptr; // the section's option record, copied before use
    int id = 0;                           // may be changed by the before-create listeners
    bool create = false;
    UINT style = 0;
    RECT position = {0, 0, 0, 0};
    const char* text = "";
    const char* name = "";
    bool destroyed = false; // a listener destroyed the designer
};

struct DesignerClassRow {
    const char* name;
    // A new object with the class's default constructor; null while the family is not built.
    CWnd* (*allocate)();
    bool (*isOfClass)(CWnd* object);
    // The class's creation from a template; null for a class without creation step.
    bool (*create)(DesignerCreateRequest& request);
    // Show or hide after a subclass took the record's style (null: no show step).
    void (*show)(CWnd* object, int command);
    bool setsText;      // the record's text becomes the window text
    bool setsExStyle;   // the record's extended style replaces the window's
    // The rectangle written back, in the dialog's client coordinates (null: the record position).
    bool (*writtenPosition)(CWnd* object, HWND dialog, RECT* rect);
};

// The row of a class name compared without case; null for any other name.
const DesignerClassRow* FindDesignerClass(const char* type);
int GetDesignerClassCount();
const DesignerClassRow& GetDesignerClass(int index);
// Deletes an object the row allocated.
void DeleteDesignerObject(CWnd* object);
