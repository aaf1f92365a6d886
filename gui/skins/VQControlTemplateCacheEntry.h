// One loaded skin file: its [general] tables of images, named values and fonts, and one option record
// per template section, sorted by section name.
#pragma once

#include "foundation/VQIniFileReader.h"
#include "foundation/VqPath.h"
#include "platform/mfc/Mfc.h"

#include <map>
#include <string>
#include <vector>

class CVQ_DIBBase;

struct ControlTemplateEntry {
    void* options = nullptr; // the class's option record, owned by the cache entry
    std::string section;
    std::string className;
    bool readOk = true;
};

class CVQControlTemplateCacheEntry {
public:
    CVQControlTemplateCacheEntry();
    virtual ~CVQControlTemplateCacheEntry();
    CVQControlTemplateCacheEntry(const CVQControlTemplateCacheEntry&) = delete;
    CVQControlTemplateCacheEntry& operator=(const CVQControlTemplateCacheEntry&) = delete;

    void SetSearchFolders(const std::vector<VqOSAL::VqPath>& folders) { m_searchFolders = folders; }
    // Folder text ends with a backslash; the file is looked for at folder + file. An entry loads once:
    // a second load is refused (false, the first file kept).
    bool Load(const char* folder, const char* file);
    bool LoadSections(const char* path);
    bool LoadDIBTable();
    void LoadNamedValues();

    // Binary search by strcmp; -1 when absent.
    int FindSection(const char* name) const;
    // A copy sharing the option pointer; an empty record for an index out of range.
    ControlTemplateEntry GetSection(int index) const;
    int GetSectionCount() const { return static_cast<int>(m_sections.size()); }
    // True when options is the record of one of this file's sections.
    bool HoldsRecord(const void* options) const;
    CVQIniFileReader* GetIniReader() const { return m_reader; }
    const char* GetFolder() const { return m_folder.c_str(); }
    const char* GetDefaultImagePath(int index) const;
    const std::map<std::string, std::string>& GetNamedValues() const { return m_namedValues; }

    // The option record of the named section once it has been read (with its chain of bases first),
    // when its class is className (any class when null); null when the section is absent, of another
    // class, without record, or still being read (a self-reference or a cycle of bases).
    void* ResolveSection(const char* name, const char* className);

    COLORREF ReadColor(CVQIniFileReader* reader, const char* section, const char* key, COLORREF defaultColor);
    // A colour value as read: the name of a [general] value is replaced by that value (one level).
    COLORREF ParseColorValue(const char* value, COLORREF defaultColor) const;
    CVQ_DIBBase* GetDIB(const char* name);
    CVQ_DIBBase* ReadDIB(const char* section, const char* key, const char* defaultName, CVQ_DIBBase* current);
    bool GetFont(LOGFONTA* font, CVQIniFileReader* reader, const char* name);
    bool ReadFont(LOGFONTA* font, CVQIniFileReader* reader, const char* section, const char* key,
                  const char* alternativeKey);

    bool AddUniButtonSection(CVQIniFileReader* reader, const char* section);
    bool AddStaticSection(CVQIniFileReader* reader, const char* section);
    bool AddColorFrameSection(CVQIniFileReader* reader, const char* section);
    bool AddEditSection(CVQIniFileReader* reader, const char* section);
    bool AddFaderSection(CVQIniFileReader* reader, const char* section);
    bool AddComboBoxSection(CVQIniFileReader* reader, const char* section);
    bool AddListBoxSection(CVQIniFileReader* reader, const char* section);
    bool AddPeakMeterCtrlSection(CVQIniFileReader* reader, const char* section);
    bool AddScrollBarSection(CVQIniFileReader* reader, const char* section);
    bool AddSpinButtonCtrlSection(CVQIniFileReader* reader, const char* section);
    bool AddRichEditCtrlExSection(CVQIniFileReader* reader, const char* section);
    bool AddDateTimeCtrlSection(CVQIniFileReader* reader, const char* section);
    bool AddFarbTafelCtrlSection(CVQIniFileReader* reader, const char* section);
    bool AddKnobSection(CVQIniFileReader* reader, const char* section);
    bool AddMenuSection(CVQIniFileReader* reader, const char* section);
    bool AddColorWheelSection(CVQIniFileReader* reader, const char* section);
    bool AddBeautyDialogSection(CVQIniFileReader* reader, const char* section);
    void AddUnknownSection(const char* section);
    void AddPlainSection(const char* section, const char* className);
    // Destroys a record the way its class needs; false for a class without records.
    static bool FreeSectionOptions(const char* className, void* options);

    // The canonical spelling of a control class (compared without case), or null.
    static const char* CanonicalClassName(const char* className);

private:
    struct ImageEntry {
        std::string text;
        CVQ_DIBBase* image = nullptr;
    };
    enum EReadState { eUnread, eQueued, eReading, eRead };
    struct Record {
        ControlTemplateEntry entry;
        int classIndex = -1;
        size_t filePosition = 0;
        EReadState state = eRead;
    };

    bool AddSection(int classIndex, CVQIniFileReader* reader, const char* section);
    void ReadRecord(Record& record);
    void ReadPendingRecords();
    Record* FindRecord(const char* name);
    void Clear();

    CVQIniFileReader* m_reader = nullptr;
    bool m_pinned = false;
    std::vector<Record> m_sections; // sorted by section name (strcmp), stable for equal names
    std::string m_defaultImagePaths[4];
    std::string m_folder;
    std::string m_file;
    std::map<std::string, std::string> m_namedValues;
    std::map<std::string, ImageEntry> m_images;
    std::map<std::string, LOGFONTA> m_fonts;
    std::vector<VqOSAL::VqPath> m_searchFolders;
    bool m_loading = false; // sections are added unread and read once every section is known
};

// The font description keys of prefix into font; false and nothing changed without prefix.name.
bool ReadLogFont(LOGFONTA* font, CVQIniFileReader* reader, const char* section, const char* prefix);
// The font of key, or that of alternativeKey when the first face is not usable.
bool ReadFontWithAlternative(LOGFONTA* font, CVQIniFileReader* reader, const char* section, const char* key,
                             const char* alternativeKey);
