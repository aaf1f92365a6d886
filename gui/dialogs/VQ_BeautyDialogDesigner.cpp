#include "gui/dialogs/VQ_BeautyDialogDesigner.h"

#include "gui/core/VQGUILibraryStartup.h"
#include "gui/core/VQPlacement.h"
#include "gui/skins/VQControlTemplateCacheEntry.h"

#include <utility>

CVQ_BeautyDialogDesigner::CVQ_BeautyDialogDesigner() : m_pLayout(new CVQLayoutManager) {
    if (GetLibraryFlags() & 0x4) m_nDesignerFlags |= VQBDD_FLAG_USE_DIALOG_CLIENT_POSITION;
}

CVQ_BeautyDialogDesigner::~CVQ_BeautyDialogDesigner() {
    DestroyAllControls(false);
}

// ---- Name table ------------------------------------------------------------------------------------

bool CVQ_BeautyDialogDesigner::RegisterName(const char* name, int id, CWnd* window, CWnd* parent) {
    if (!name || id == -1) return false;
    auto inserted = m_names.emplace(name, NameEntry());
    if (!inserted.second) return false;
    NameEntry& entry = inserted.first->second;
    entry.id = id;
    entry.window = window;
    entry.parent = parent;
    entry.order = m_nNextOrder++;
    m_ids[id][entry.order] = &inserted.first->first;
    return true;
}

bool CVQ_BeautyDialogDesigner::UnregisterName(const char* name, int id) {
    if (!name) return false;
    auto found = m_names.find(name);
    if (found == m_names.end() || found->second.id != id) return false;
    auto ids = m_ids.find(id);
    if (ids != m_ids.end()) {
        ids->second.erase(found->second.order);
        if (ids->second.empty()) m_ids.erase(ids);
    }
    m_names.erase(found);
    return true;
}

int CVQ_BeautyDialogDesigner::GetIdOfName(const char* name) {
    if (!name) return -1;
    auto found = m_names.find(name);
    return found == m_names.end() ? -1 : found->second.id;
}

const char* CVQ_BeautyDialogDesigner::GetNameOfId(int id) {
    auto found = m_ids.find(id);
    if (found == m_ids.end() || found->second.empty()) return nullptr;
    return found->second.begin()->second->c_str();
}

CWnd* CVQ_BeautyDialogDesigner::GetWindowOfName(const char* name) {
    if (!name) return nullptr;
    auto found = m_names.find(name);
    if (found == m_names.end()) return nullptr;
    if (found->second.window) return found->second.window;
    if (found->second.id <= 0 || !m_pDesignerWindow || !m_pDesignerWindow->GetSafeHwnd()) return nullptr;
    HWND item = ::GetDlgItem(m_pDesignerWindow->GetSafeHwnd(), found->second.id);
    if (!item) return nullptr;
    if (CWnd* own = CWnd::FromHandlePermanent(item)) return own;
    return CWnd::FromHandle(item);
}

CString CVQ_BeautyDialogDesigner::GetNameOfWindow(CWnd* window) {
    if (window)
        for (const DesignerControlRecord& record : m_records)
            if (record.object == window) return record.name;
    return CString();
}

CWnd* CVQ_BeautyDialogDesigner::GetParentOfName(const char* name) {
    if (!name) return nullptr;
    auto found = m_names.find(name);
    return found == m_names.end() ? nullptr : found->second.parent;
}

// ---- Records ---------------------------------------------------------------------------------------

int CVQ_BeautyDialogDesigner::AddRecord(const DesignerControlRecord& record) {
    return AddRecord(DesignerControlRecord(record));
}

int CVQ_BeautyDialogDesigner::AddRecord(DesignerControlRecord&& record) {
    m_records.push_back(std::move(record));
    const int index = static_cast<int>(m_records.size()) - 1;
    m_firstRecordOfName.emplace(std::string(static_cast<const char*>(m_records.back().name)), index);
    return index;
}

int CVQ_BeautyDialogDesigner::FindRecordByName(const char* name, DesignerControlRecord* out) const {
    if (!name) return -1;
    auto found = m_firstRecordOfName.find(name);
    if (found == m_firstRecordOfName.end()) return -1;
    if (out) *out = m_records[found->second];
    return found->second;
}

DesignerControlRecord* CVQ_BeautyDialogDesigner::GetRecord(int index) {
    if (index < 0 || index >= GetRecordCount()) return nullptr;
    return &m_records[index];
}

void CVQ_BeautyDialogDesigner::RebuildRecordIndex() {
    m_firstRecordOfName.clear();
    for (size_t i = 0; i < m_records.size(); ++i)
        m_firstRecordOfName.emplace(std::string(static_cast<const char*>(m_records[i].name)), static_cast<int>(i));
}

void CVQ_BeautyDialogDesigner::DestroyAllControls(bool unsubclass) {
    // The rules name the controls about to go: a fresh manager holds none.
    if (m_pLayout && m_pLayout->GetSetCount() > 0) m_pLayout.reset(new CVQLayoutManager);
    CVQ_ListenerAccu::CLifeGuard life(*this);
    for (int i = 0; i < GetRecordCount(); ++i) {
        DestroyControl(i, unsubclass);
        if (life.Destroyed()) return;
    }
    m_records.clear();
    m_firstRecordOfName.clear();
}

ControlTemplatePointer CVQ_BeautyDialogDesigner::FindTemplateEntryFor(const char* templateName) const {
    if (!templateName) return ControlTemplatePointer();
    if (m_controlTemplates && m_controlTemplates->FindSection(templateName) >= 0) return m_controlTemplates;
    if (m_dialogControlTemplates && m_dialogControlTemplates->FindSection(templateName) >= 0)
        return m_dialogControlTemplates;
    return ControlTemplatePointer();
}

bool CVQ_BeautyDialogDesigner::QueryUnknownTypeName(DesignerControlRecord*, const char*, CString) {
    return false;
}

// ---- Layout and templates --------------------------------------------------------------------------

bool CVQ_BeautyDialogDesigner::DropLayout() {
    m_pLayout.reset();
    const bool held = m_controlTemplates || m_dialogControlTemplates;
    m_controlTemplates.Release();
    m_dialogControlTemplates.Release();
    if (held) PurgeUnusedControlTemplates();
    return true;
}

int CVQ_BeautyDialogDesigner::GetFreeId(CWnd* parent) {
    return static_cast<int>(GetFreeControlId(parent ? parent->GetSafeHwnd() : NULL));
}

void CVQ_BeautyDialogDesigner::SetTemplateFiles(ControlTemplatePointer controls,
                                                ControlTemplatePointer dialogControls) {
    m_controlTemplates = controls;
    m_dialogControlTemplates = dialogControls;
}

bool CVQ_BeautyDialogDesigner::ApplyLayout(UINT type, int, int) {
    if (!m_pLayout || m_pLayout->GetSetCount() == 0 || type == SIZE_MINIMIZED) return false;
    return m_pLayout->Apply();
}
