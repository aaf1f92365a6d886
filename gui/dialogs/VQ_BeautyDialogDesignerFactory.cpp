// The designer's control factory: a record's object by class name, its window from the template's
// option record, and undoing both.
#include "gui/dialogs/VQ_BeautyDialogDesigner.h"

#include "gui/dialogs/VQDesignerClassTable.h"
#include "gui/skins/VQControlTemplateCacheEntry.h"

namespace {

// Turns the designer's parsed records into live controls and back. AllocateControl finds or makes
// a record's object, CreateControl gives that object a window and writes the resulting handle and
// rectangle into the record, and DestroyControl takes both out again. Each of the three hands the
// type "unknown" to listener events and looks other types up in the designer class table. Handlers
// and table functions may change the record list or end the designer, so a record is fetched again
// by its index after the create calls.
typedef CVQ_ListenerAccu::CLifeGuard LifeGuard;

// Only four zeros count as empty; a zero-sized rectangle at 5,5 does not.
bool IsEmptyRect(const RECT& r) {
    return r.left == 0 && r.top == 0 && r.right == 0 && r.bottom == 0;
}

bool IsUnknownType(const CString& type) {
    return type.CompareNoCase("unknown") == 0;
}

// The window's rectangle in its parent's client coordinates.
void ReadBackPosition(HWND window, RECT* position) {
    RECT rect = {};
    // On failure the caller's rectangle keeps its old value.
    if (!window || !::GetWindowRect(window, &rect)) return;
    // GetParent also returns the owner of a popup, which is then measured from that owner; with
    // neither, the rectangle stays in screen coordinates.
    if (HWND parent = ::GetParent(window)) ::MapWindowPoints(NULL, parent, reinterpret_cast<POINT*>(&rect), 2);
    *position = rect;
}

// Each call puts its window below all siblings, so calling it for A, B, C in turn leaves A above B
// above C.
void SendToBottom(HWND window) {
    if (window) ::SetWindowPos(window, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

} // namespace

bool CVQ_BeautyDialogDesigner::AllocateControl(int index) {
    DesignerControlRecord* record = GetRecord(index);
    if (!record) return false;
    // A second call keeps the object the record already has.
    if (record->object) return true;
    // Only a lasting object counts as an existing control: a temporary wrapper of a plain dialog item
    // is no control, the item is subclassed into a new object instead.
    CWnd* existing = GetWindowOfName(record->name);
    if (existing && existing->GetSafeHwnd() && CWnd::FromHandlePermanent(existing->GetSafeHwnd()) != existing)
        existing = nullptr;
    // A create record makes a window of its own: the dialog item of an id an earlier record took is not
    // its object (a window registered under its name is).
    auto entry = m_names.find(static_cast<const char*>(record->name));
    const bool registeredWindow = entry != m_names.end() && entry->second.window == existing;
    if (existing && record->create && existing->GetSafeHwnd() && !registeredWindow) existing = nullptr;
    const bool unknown = IsUnknownType(record->type);
    if (record->valid && !unknown) {
        // An object found by name is only borrowed: with this flag false DestroyControl forgets
        // the pointer and does not delete it.
        record->ownsObject = false;
        const DesignerClassRow* row = FindDesignerClass(record->type);
        if (!row) return false;
        if (existing) {
            record->object = existing;
            return true;
        }
        if (!row->allocate) return false;
        record->object = row->allocate();
        record->ownsObject = record->object != nullptr;
        return record->object != nullptr;
    }
    if (unknown && !existing) {
        CWnd* made = nullptr;
        LifeGuard life(*this);
        CVQ_Sender sender(this, 0);
        // The name is copied because the handler may change the records while the event runs.
        const CString name = record->name;
        if (!FireCreateUnknownControl(&sender, name, record->position, record->create, &made)) return false;
        record = GetRecord(index);
        if (!record) return false;
        record->object = made;
        record->ownsObject = made != nullptr;
        return made != nullptr;
    }
    // Reached by an "unknown" record whose object already exists and by an invalid record. The
    // object found is stored although the result is false, so a false return does not mean that
    // the record has no object.
    record->object = existing;
    record->ownsObject = existing == nullptr;
    return false;
}

bool CVQ_BeautyDialogDesigner::CreateControl(int index) {
    DesignerControlRecord* record = GetRecord(index);
    if (!record) return false;
    const ControlTemplatePointer controls = m_controlTemplates;
    const ControlTemplatePointer dialogControls = m_dialogControlTemplates;
    CWnd* parent = GetParentOfName(record->name);
    if (!parent) parent = m_pDesignerWindow;
    LifeGuard life(*this);

    if (IsUnknownType(record->type)) {
        int id = GetIdOfName(record->name);
        HWND window = NULL;
        HWND parentWindow = parent ? parent->GetSafeHwnd() : NULL;
        // An id of -1 means that the name has none. An existing item is adjusted before the event,
        // and the handler then gets the window and id by address and can replace both.
        if (id != -1 && parentWindow && (window = ::GetDlgItem(parentWindow, id)) != NULL) {
            if (!IsEmptyRect(record->position))
                ::MoveWindow(window, record->position.left, record->position.top,
                             record->position.right - record->position.left,
                             record->position.bottom - record->position.top, TRUE);
            if (!record->text.IsEmpty()) ::SetWindowTextA(window, record->text);
            // The style is replaced as a whole, not merged; zero in the record leaves the item's
            // own style alone.
            if (record->style) ::SetWindowLongA(window, GWL_STYLE, static_cast<LONG>(record->style));
            if (record->exStyle) ::SetWindowLongA(window, GWL_EXSTYLE, static_cast<LONG>(record->exStyle));
            if (m_nDesignerFlags & VQBDD_FLAG_USE_INI_Z_ORDER) SendToBottom(window);
        }
        CVQ_Sender sender(this, 0);
        const CString name = record->name;
        const CString templateName = record->templateName;
        if (!FireCreateUnknownControlWindow(&sender, name, templateName, record->position, record->create,
                                            &window, &id, FindTemplateEntryFor(templateName)))
            return false;
        record = GetRecord(index);
        if (!record) return false;
        record->window = window;
        if (window) ReadBackPosition(window, &record->position);
        if (record->create && window) RegisterName(record->name, id, CWnd::FromHandlePermanent(window), nullptr);
        return true;
    }
    if (!record->valid) return false;

    const DesignerClassRow* row = FindDesignerClass(record->type);
    // A valid record whose type has no row, or a row without a create function, skips this part
    // and still succeeds with the window its object has.
    if (row) {
        const ControlTemplatePointer file = FindTemplateEntryFor(record->templateName);
        if (!file) return false;
        if (row->create) {
            const void* source = file->ResolveSection(record->templateName, row->name);
            if (!source) return false;
            DesignerCreateRequest request;
            request.designer = this;
            request.object = record->object;
            request.parent = parent;
            request.templateRecord = source;
            request.create = record->create;
            request.style = record->style;
            request.position = record->position;
            // Copies, so that what the request is given does not depend on the record staying in
            // place while row->create runs.
            const CString text = record->text;
            const CString name = record->name;
            request.text = text;
            request.name = name;
            request.id = GetIdOfName(name);
            // A new control keeps the id registered for its name or, at -1, takes a free one, and
            // 0 ends the attempt. A subclassed control must already have an id, since that is how
            // its dialog item is found.
            if (record->create) {
                if (request.id == -1) request.id = GetFreeId(parent);
                if (request.id == 0) return false;
            } else if (request.id == -1) {
                return false;
            }
            const bool made = row->create(request);
            // Tested before any member is touched, because the designer itself may be gone after
            // the call.
            if (request.destroyed || life.Destroyed()) return false;
            record = GetRecord(index);
            if (!made || !record) return false;
            HWND window = record->object->GetSafeHwnd();
            ReadBackPosition(window, &record->position);
            if (record->create) {
                RegisterName(record->name, request.id, nullptr, nullptr);
            } else if (record->style && window) {
                ::SetWindowLongA(window, GWL_STYLE, static_cast<LONG>(record->style));
                if (row->show) row->show(record->object, (record->style & WS_VISIBLE) ? SW_SHOW : SW_HIDE);
            }
            if (record->exStyle && row->setsExStyle && window)
                ::SetWindowLongA(window, GWL_EXSTYLE, static_cast<LONG>(record->exStyle));
            if (!record->text.IsEmpty() && row->setsText && window) ::SetWindowTextA(window, record->text);
        }
    }
    // Finish: the object's window, stacked in file order when asked.
    record->window = record->object ? record->object->GetSafeHwnd() : NULL;
    if (m_nDesignerFlags & VQBDD_FLAG_USE_INI_Z_ORDER) SendToBottom(record->window);
    return true;
}

bool CVQ_BeautyDialogDesigner::DestroyControl(int index, bool unsubclass) {
    DesignerControlRecord* record = GetRecord(index);
    if (!record) return false;
    if (IsUnknownType(record->type)) {
        LifeGuard life(*this);
        CVQ_Sender sender(this, 0);
        const CString name = record->name;
        // A handler that returns false leaves the record's object and window as they are.
        if (!FireDestroyUnknownControl(&sender, name, record->position, record->create)) return false;
        record = GetRecord(index);
        if (!record) return false;
    } else {
        if (!record->valid) return true;
        const DesignerClassRow* row = FindDesignerClass(record->type);
        if (!row) return true;
        if (record->ownsObject && record->object) {
            // Out of the record first: the control's destroy events may ask for it again.
            CWnd* object = record->object;
            const bool subclassed = !record->create;
            record->object = nullptr;
            record->window = NULL;
            LifeGuard life(*this);
            // Detached before the delete, so that the dialog item outlives its object; deleting a
            // CWnd that is still attached would destroy the window too.
            if (unsubclass && subclassed && object->GetSafeHwnd()) object->UnsubclassWindow();
            DeleteDesignerObject(object);
            // The record was cleared before the delete, so nothing in the designer is touched
            // here, and false means the designer ended meanwhile.
            return !life.Destroyed();
        }
    }
    record->object = nullptr;
    record->window = NULL;
    return true;
}
