// The dialog designer: fills a dialog with skinned controls described by a dialog INI file. It keeps a
// table of control names, ids and windows, one record per control section, the two template files the
// records refer to and a layout manager for the alignment rules; it creates controls by class name and
// writes the file back.
#pragma once

#include "foundation/VqPath.h"
#include "gui/controls/VQ_BeautyDialogDesignerListener.h"
#include "gui/core/VQLayoutManager.h"
#include "gui/dialogs/VQBeautyDialogFlags.h"
#include "gui/dialogs/VQDesignerRecords.h"
#include "gui/skins/VQGUIUtils.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CVQIniFileReader;

class CVQ_BeautyDialogDesigner : public CVQ_BeautyDialogDesignerListenerAccu {
public:
    // Flags start at 0, with USE_DIALOG_CLIENT_POSITION when the library flags hold 0x4.
    CVQ_BeautyDialogDesigner();
    ~CVQ_BeautyDialogDesigner() override;
    CVQ_BeautyDialogDesigner(const CVQ_BeautyDialogDesigner&) = delete;
    CVQ_BeautyDialogDesigner& operator=(const CVQ_BeautyDialogDesigner&) = delete;

    // False for id -1 or a name already in the table (exact comparison); the table is then unchanged.
    virtual bool RegisterName(const char* name, int id, CWnd* window, CWnd* parent);
    virtual bool UnregisterName(const char* name, int id);
    // -1 when the name is not registered.
    virtual int GetIdOfName(const char* name);
    // The name registered first with the id; null when none.
    virtual const char* GetNameOfId(int id);
    // The registered window; else, for an id above 0, the dialog item of that id (its own object when
    // it has one); else null.
    virtual CWnd* GetWindowOfName(const char* name);
    // The name of the record whose object is window; empty when none.
    virtual CString GetNameOfWindow(CWnd* window);
    virtual CWnd* GetParentOfName(const char* name);
    // Deletes the layout manager, releases both template files and purges templates nobody holds.
    virtual bool DropLayout();
    virtual bool AllocateControl(int index);
    virtual bool CreateControl(int index);
    virtual bool DestroyControl(int index, bool unsubclass);
    virtual int GetFreeId(CWnd* parent);
    // Destroys the previous controls, reads "[dialog]", the template files, the dialog template and
    // the control sections (those of the general-controls file first). False without an open reader
    // or when a template file cannot be loaded.
    virtual bool LoadDialogIni(CVQIniFileReader* reader);
    // Writes the file back (the old one becomes a time-stamped backup beside it); the paths go to the
    // buffers (MAX_PATH bytes) when given. A failure leaves the file as it was and answers false.
    virtual bool WriteDialogIni(char* path, char* backupPath);
    // The "ALIGNMENT%i" sections from 1 up to the first gap into the layout manager's sets.
    virtual void LoadAlignment(CVQIniFileReader* reader);
    // A derived designer may rename the type written for an "unknown" record.
    virtual bool QueryUnknownTypeName(DesignerControlRecord* record, const char* unknown, CString type);

    void DestroyAllControls(bool unsubclass);
    int AddRecord(const DesignerControlRecord& record);
    // The first record with that name (copied to out when given), -1 when none.
    int FindRecordByName(const char* name, DesignerControlRecord* out = nullptr) const;
    // The template file holding the section: the control-template file first, then the other.
    ControlTemplatePointer FindTemplateEntryFor(const char* templateName) const;

    int GetRecordCount() const { return static_cast<int>(m_records.size()); }
    DesignerControlRecord* GetRecord(int index);
    const DesignerDialogInfo& GetDialogInfo() const { return m_info; }
    DesignerDialogInfo& GetDialogInfo() { return m_info; }
    size_t GetNameCount() const { return m_names.size(); }

    UINT GetDesignerFlags() const { return m_nDesignerFlags; }
    void SetDesignerFlags(UINT flags) { m_nDesignerFlags = flags; }
    // Null after DropLayout.
    CVQLayoutManager* GetLayoutManager() const { return m_pLayout.get(); }
    void SetDesignerWindow(CWnd* window) { m_pDesignerWindow = window; }
    CWnd* GetDesignerWindow() const { return m_pDesignerWindow; }
    void SetTemplateFiles(ControlTemplatePointer controls, ControlTemplatePointer dialogControls);
    const ControlTemplatePointer& GetControlTemplates() const { return m_controlTemplates; }
    const ControlTemplatePointer& GetDialogControlTemplates() const { return m_dialogControlTemplates; }
    void SetDialogIniPath(const char* path) { m_iniPath = VqOSAL::VqPath(path ? path : ""); }
    const char* GetDialogIniPath() const { return static_cast<const char*>(m_iniPath.GetPath()); }
    std::vector<VqOSAL::VqPath>& GetSearchFolders() { return m_searchFolders; }
    // Each stored alignment section: its header line and its key lines as read.
    const std::vector<std::string>& GetAlignmentLines() const { return m_alignmentLines; }

    // Places the layout rules for a new client size; false without a manager or rules, and while
    // minimised (nothing to place).
    bool ApplyLayout(UINT type, int cx, int cy);

private:
    struct NameEntry {
        int id = -1;
        CWnd* window = nullptr;
        CWnd* parent = nullptr;
        uint64_t order = 0;
    };

    bool ReadControlSections(CVQIniFileReader* reader, const std::vector<std::string>& sections, bool general);
    bool ReadControlSection(CVQIniFileReader* reader, const char* section, bool general);
    int AddRecord(DesignerControlRecord&& record);
    void ReadDialogSection(CVQIniFileReader* reader);
    void ApplyDialogTemplate();
    void StoreAlignmentSections(CVQIniFileReader* reader, const std::vector<std::string>& sections);
    bool VistaFrameCorrection() const;
    int FrameMinusCaption(int captionBar) const;
    std::string ComposeIni(bool* ok);
    void RebuildRecordIndex();

    std::unordered_map<std::string, NameEntry> m_names;
    // id -> (registration order -> name), for the first name of an id.
    std::map<int, std::map<uint64_t, const std::string*>> m_ids;
    uint64_t m_nNextOrder = 0;
    std::vector<DesignerControlRecord> m_records;
    std::unordered_map<std::string, int> m_firstRecordOfName;
    ControlTemplatePointer m_controlTemplates;
    ControlTemplatePointer m_dialogControlTemplates;
    VqOSAL::VqPath m_iniPath;
    std::unique_ptr<CVQLayoutManager> m_pLayout;
    CWnd* m_pDesignerWindow = nullptr;
    UINT m_nDesignerFlags = 0;
    DesignerDialogInfo m_info;
    std::vector<std::string> m_alignmentLines;
    std::vector<VqOSAL::VqPath> m_searchFolders;
};
