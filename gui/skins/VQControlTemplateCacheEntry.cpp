#include "gui/skins/VQControlTemplateCacheEntry.h"

#include "foundation/VqOSVersion.h"
#include "gui/core/VQFontSettings.h"
#include "gui/core/VQGUILibraryStartup.h"
#include "gui/core/VQIniReaderCache.h"
#include "gui/graphics/VQ_DIBList.h"
#include "gui/skins/VQControlTemplateClasses.h"
#include "gui/skins/VQGUIUtils.h"
#include "gui/skins/VQSkinKeyReaders.h"

#include <io.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

const char* const kDefaultImageKeys[4] = {"dibStandard", "dibPressed", "dibHilite", "dibDisabled"};

bool ReadGeneral(CVQIniFileReader* reader, const char* key, std::string* value) {
    CVqString text;
    reader->GetString("general", key, "", text);
    if (text.GetLength() == 0) return false;
    value->assign(text);
    return true;
}

bool IsWindows2000() {
    static const bool windows2000 = VqOSAL::VqOSVersionInfoWindows().IsWindows2000();
    return windows2000;
}

} // namespace

CVQControlTemplateCacheEntry::CVQControlTemplateCacheEntry() = default;

CVQControlTemplateCacheEntry::~CVQControlTemplateCacheEntry() {
    Clear();
}

void CVQControlTemplateCacheEntry::Clear() {
    for (Record& record : m_sections)
        if (record.entry.options) FreeSectionOptions(record.entry.className.c_str(), record.entry.options);
    m_sections.clear();
    if (m_reader && m_pinned) PinIniFileReader(m_reader, false);
    m_pinned = false;
    if (CVQ_DIBList* list = GetDIBList())
        for (auto& image : m_images)
            if (image.second.image) list->ReleaseDIB(&image.second.image);
    m_images.clear();
    m_fonts.clear();
    m_namedValues.clear();
}

bool CVQControlTemplateCacheEntry::Load(const char* folder, const char* file) {
    // The reader of a first load stays pinned until the entry goes: a second reader would be unpinned.
    if (!file || m_reader != nullptr) return false;
    m_folder = folder ? folder : "";
    m_file = file;
    const std::string path = m_folder + m_file;
    m_reader = GetIniFileReader(path.c_str(), false);
    if (!m_reader) return false;
    return LoadSections(path.c_str());
}

bool CVQControlTemplateCacheEntry::HoldsRecord(const void* options) const {
    if (options == nullptr) return false;
    for (const Record& record : m_sections)
        if (record.entry.options == options) return true;
    return false;
}

bool CVQControlTemplateCacheEntry::LoadSections(const char* /*path*/) {
    if (!m_reader) return false;
    LoadDIBTable();
    LoadNamedValues();
    if (!m_pinned) m_pinned = PinIniFileReader(m_reader, true);
    for (int i = 0; i < 4; ++i) {
        std::string value;
        if (!ReadGeneral(m_reader, kDefaultImageKeys[i], &value)) continue;
        VqOSAL::VqPath resolved;
        FindFileInFolders(resolved, m_folder.c_str(), value.c_str(), &m_searchFolders);
        m_defaultImagePaths[i] = static_cast<const char*>(resolved.GetPath());
        if (_access(m_defaultImagePaths[i].c_str(), 4) != 0) return false;
    }
    const unsigned size = m_reader->GetSectionNames(nullptr, 0);
    std::vector<char> names(size + 2, '\0');
    if (size) m_reader->GetSectionNames(names.data(), size + 2);
    // Every template is known before any is read, so that bases may come later in the file.
    m_loading = true;
    for (const char* name = names.data(); *name; name += std::strlen(name) + 1) {
        if (_stricmp(name, "general") == 0) continue;
        char className[512];
        if (m_reader->GetString(name, "controlClass", "", className, sizeof(className)) == 0) continue;
        const int classIndex = FindTemplateClass(className);
        if (classIndex >= 0)
            AddSection(classIndex, m_reader, name);
        else if (_stricmp(className, "unknown") == 0)
            AddUnknownSection(name);
        else
            AddPlainSection(name, className);
    }
    m_loading = false;
    ReadPendingRecords();
    return true;
}

bool CVQControlTemplateCacheEntry::LoadDIBTable() {
    if (!m_reader || !GetDIBList()) return false;
    auto add = [this](const char* key) {
        std::string value;
        if (ReadGeneral(m_reader, key, &value)) m_images[key] = ImageEntry{value, nullptr};
    };
    for (const char* key : kDefaultImageKeys)
        add(key);
    for (int i = 0; i < 100; ++i) {
        char key[8];
        std::snprintf(key, sizeof(key), "dib%d", i);
        add(key);
    }
    return true;
}

void CVQControlTemplateCacheEntry::LoadNamedValues() {
    if (!m_reader) return;
    // The whole section, however long; each entry split at its first equals sign.
    const unsigned size = m_reader->GetSection("general", nullptr, 0);
    if (size == 0) return;
    std::vector<char> list(size + 2, '\0');
    m_reader->GetSection("general", list.data(), size + 2);
    for (const char* item = list.data(); *item; item += std::strlen(item) + 1) {
        const char* equals = std::strchr(item, '=');
        if (!equals || !equals[1]) continue;
        m_namedValues[std::string(item, equals)] = equals + 1;
    }
}

int CVQControlTemplateCacheEntry::FindSection(const char* name) const {
    if (!name || m_sections.empty()) return -1;
    auto found =
        std::lower_bound(m_sections.begin(), m_sections.end(), name, [](const Record& r, const char* n) {
            return std::strcmp(r.entry.section.c_str(), n) < 0;
        });
    if (found == m_sections.end() || std::strcmp(found->entry.section.c_str(), name) != 0) return -1;
    return static_cast<int>(found - m_sections.begin());
}

ControlTemplateEntry CVQControlTemplateCacheEntry::GetSection(int index) const {
    if (index < 0 || index >= GetSectionCount()) return ControlTemplateEntry();
    return m_sections[index].entry;
}

const char* CVQControlTemplateCacheEntry::GetDefaultImagePath(int index) const {
    return index >= 0 && index < 4 ? m_defaultImagePaths[index].c_str() : "";
}

CVQControlTemplateCacheEntry::Record* CVQControlTemplateCacheEntry::FindRecord(const char* name) {
    const int index = FindSection(name);
    return index < 0 ? nullptr : &m_sections[index];
}

void* CVQControlTemplateCacheEntry::ResolveSection(const char* name, const char* className) {
    Record* record = FindRecord(name);
    if (!record || !record->entry.options) return nullptr;
    if (className && record->entry.className != className) return nullptr;
    if (record->state == eUnread) ReadRecord(*record);
    return record->state == eRead ? record->entry.options : nullptr;
}

void CVQControlTemplateCacheEntry::ReadRecord(Record& first) {
    // The chain of unread bases of the same class, without recursion: it ends at a base that is read
    // already, missing, of another class, or already in the chain (a cycle or a self-base).
    std::vector<Record*> chain;
    for (Record* record = &first; record && record->state == eUnread;) {
        record->state = eQueued;
        chain.push_back(record);
        char base[512];
        if (!m_reader ||
            m_reader->GetString(record->entry.section.c_str(), "baseTemplate", "", base, sizeof(base)) == 0)
            break;
        Record* next = FindRecord(base);
        if (next && next->entry.className != record->entry.className) break;
        record = next;
    }
    // From the far end, so that every base is complete before a record copies it.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        Record& record = **it;
        record.state = eReading;
        record.entry.readOk = ReadTemplateRecord(record.classIndex, m_reader, record.entry.section.c_str(),
                                                 record.entry.options, this);
        record.state = eRead;
    }
}

void CVQControlTemplateCacheEntry::ReadPendingRecords() {
    // Stable by name, as re-sorting after each addition would leave them; read in file order.
    std::stable_sort(m_sections.begin(), m_sections.end(), [](const Record& a, const Record& b) {
        return std::strcmp(a.entry.section.c_str(), b.entry.section.c_str()) < 0;
    });
    std::vector<std::pair<size_t, size_t>> order; // file position, sorted index
    for (size_t i = 0; i < m_sections.size(); ++i)
        order.emplace_back(m_sections[i].filePosition, i);
    std::sort(order.begin(), order.end());
    for (const auto& item : order)
        if (m_sections[item.second].state == eUnread) ReadRecord(m_sections[item.second]);
}

COLORREF CVQControlTemplateCacheEntry::ReadColor(CVQIniFileReader* reader, const char* section,
                                                 const char* key, COLORREF defaultColor) {
    if (!reader || !section || !key) return defaultColor;
    char text[512];
    if (reader->GetString(section, key, "", text, sizeof(text)) == 0) return defaultColor;
    return ParseColorValue(text, defaultColor);
}

COLORREF CVQControlTemplateCacheEntry::ParseColorValue(const char* value, COLORREF defaultColor) const {
    if (!value || !*value) return defaultColor;
    auto named = m_namedValues.find(value);
    COLORREF color = defaultColor;
    ParseColor(named != m_namedValues.end() ? named->second.c_str() : value, &color);
    return color;
}

CVQ_DIBBase* CVQControlTemplateCacheEntry::GetDIB(const char* name) {
    if (!name) return nullptr;
    auto found = m_images.find(name);
    if (found == m_images.end()) return nullptr;
    ImageEntry& image = found->second;
    CVQ_DIBList* list = GetDIBList();
    if (image.image || !list) return image.image;
    VqOSAL::VqPath path(image.text.c_str());
    if (!path.IsFullFilePath())
        FindFileInFolders(path, m_folder.c_str(), image.text.c_str(), &m_searchFolders);
    image.image = list->GetDIB(path.GetPath(), false);
    return image.image;
}

CVQ_DIBBase* CVQControlTemplateCacheEntry::ReadDIB(const char* section, const char* key,
                                                   const char* defaultName, CVQ_DIBBase* current) {
    if (!m_reader || !section || !key) return current;
    char text[255];
    if (m_reader->GetString(section, key, "", text, sizeof(text)) != 0) return GetDIB(text);
    return current ? current : GetDIB(defaultName);
}

bool CVQControlTemplateCacheEntry::GetFont(LOGFONTA* font, CVQIniFileReader* reader, const char* name) {
    if (!font || !reader || !name) return false;
    auto found = m_fonts.find(name);
    if (found == m_fonts.end()) {
        LOGFONTA read;
        std::memset(&read, 0, sizeof(read));
        ReadLogFont(&read, reader, "general", name);
        found = m_fonts.emplace(name, read).first;
    }
    *font = found->second;
    return true;
}

bool CVQControlTemplateCacheEntry::ReadFont(LOGFONTA* font, CVQIniFileReader* reader, const char* section,
                                            const char* key, const char* alternativeKey) {
    if (!font || !reader || !section || !key) return false;
    CVqString text;
    reader->GetString(section, key, "", text);
    if (text.GetLength() != 0)
        return GetFont(font, reader, std::string(text, std::min(text.GetLength(), 31)).c_str());
    return ReadFontWithAlternative(font, reader, section, key, alternativeKey);
}

bool CVQControlTemplateCacheEntry::AddSection(int classIndex, CVQIniFileReader* reader, const char* section) {
    if (classIndex < 0 || !reader || !section) return false;
    Record record;
    record.entry.section = section;
    record.entry.className = TemplateClassName(classIndex);
    record.entry.options = CreateTemplateRecord(classIndex);
    record.classIndex = classIndex;
    record.filePosition = m_sections.size();
    record.state = eUnread;
    m_sections.push_back(record);
    if (!m_loading) {
        // Added after loading: read now and keep the order.
        Record added = m_sections.back();
        m_sections.pop_back();
        auto at = std::upper_bound(
            m_sections.begin(), m_sections.end(), added, [](const Record& a, const Record& b) {
                return std::strcmp(a.entry.section.c_str(), b.entry.section.c_str()) < 0;
            });
        ReadRecord(*m_sections.insert(at, added));
    }
    return true;
}

#define VQ_ADD_SECTION(Class)                                                                                \
    bool CVQControlTemplateCacheEntry::Add##Class##Section(CVQIniFileReader* reader, const char* section) {  \
        return AddSection(FindTemplateClass("CVQ_" #Class), reader, section);                                \
    }
VQ_ADD_SECTION(UniButton)
VQ_ADD_SECTION(Static)
VQ_ADD_SECTION(ColorFrame)
VQ_ADD_SECTION(Edit)
VQ_ADD_SECTION(Fader)
VQ_ADD_SECTION(ComboBox)
VQ_ADD_SECTION(ListBox)
VQ_ADD_SECTION(PeakMeterCtrl)
VQ_ADD_SECTION(ScrollBar)
VQ_ADD_SECTION(SpinButtonCtrl)
VQ_ADD_SECTION(RichEditCtrlEx)
VQ_ADD_SECTION(DateTimeCtrl)
VQ_ADD_SECTION(FarbTafelCtrl)
VQ_ADD_SECTION(Knob)
VQ_ADD_SECTION(Menu)
VQ_ADD_SECTION(ColorWheel)
VQ_ADD_SECTION(BeautyDialog)
#undef VQ_ADD_SECTION

void CVQControlTemplateCacheEntry::AddUnknownSection(const char* section) {
    AddPlainSection(section, "unknown");
}

void CVQControlTemplateCacheEntry::AddPlainSection(const char* section, const char* className) {
    if (!section) return;
    Record record;
    record.entry.section = section;
    record.entry.className = className ? className : "";
    record.filePosition = m_sections.size();
    auto at = m_loading
                  ? m_sections.end()
                  : std::upper_bound(
                        m_sections.begin(), m_sections.end(), record, [](const Record& a, const Record& b) {
                            return std::strcmp(a.entry.section.c_str(), b.entry.section.c_str()) < 0;
                        });
    m_sections.insert(at, record);
}

bool CVQControlTemplateCacheEntry::FreeSectionOptions(const char* className, void* options) {
    if (!className) return false;
    const int classIndex = FindTemplateClass(className, true);
    if (classIndex < 0) return false;
    DestroyTemplateRecord(classIndex, options);
    return true;
}

const char* CVQControlTemplateCacheEntry::CanonicalClassName(const char* className) {
    const int classIndex = FindTemplateClass(className);
    return classIndex < 0 ? nullptr : TemplateClassName(classIndex);
}

bool ReadLogFont(LOGFONTA* font, CVQIniFileReader* reader, const char* section, const char* prefix) {
    if (!font || !reader || !section || !prefix) return false;
    const std::string p = std::string(prefix) + ".";
    CVqString face;
    reader->GetString(section, (p + "name").c_str(), "", face);
    if (face.GetLength() == 0) return false;
    std::memset(font->lfFaceName, 0, sizeof(font->lfFaceName));
    std::memcpy(font->lfFaceName, static_cast<const char*>(face),
                std::min<size_t>(face.GetLength(), sizeof(font->lfFaceName) - 1));
    auto getInt = [&](const char* key, LONG value) {
        return reader->GetInt(section, (p + key).c_str(), value);
    };
    auto getNames = [&](const char* key, unsigned value) {
        return ReadFlagsKey(reader, section, (p + key).c_str(), value);
    };
    font->lfHeight = getInt("height", font->lfHeight);
    font->lfWeight = getInt("weight", font->lfWeight);
    font->lfWidth = getInt("width", font->lfWidth);
    font->lfEscapement = getInt("escapement", font->lfEscapement);
    font->lfOrientation = getInt("orientation", font->lfOrientation);
    font->lfCharSet = static_cast<BYTE>(getInt("charset", font->lfCharSet));
    if (font->lfCharSet == 0) font->lfCharSet = GetLibraryCharset();
    font->lfOutPrecision = static_cast<BYTE>(getInt("precision", font->lfOutPrecision));
    font->lfClipPrecision = static_cast<BYTE>(getInt("clip", font->lfClipPrecision));
    font->lfQuality = static_cast<BYTE>(getNames("quality", font->lfQuality));
    if (font->lfQuality == CLEARTYPE_QUALITY && IsWindows2000()) font->lfQuality = ANTIALIASED_QUALITY;
    font->lfPitchAndFamily = static_cast<BYTE>(getNames("family", font->lfPitchAndFamily));
    font->lfUnderline = static_cast<BYTE>(getInt("underline", font->lfUnderline));
    font->lfStrikeOut = static_cast<BYTE>(getInt("strikeout", font->lfStrikeOut));
    font->lfItalic = static_cast<BYTE>(getInt("italic", font->lfItalic));
    return true;
}

bool ReadFontWithAlternative(LOGFONTA* font, CVQIniFileReader* reader, const char* section, const char* key,
                             const char* alternativeKey) {
    if (!font || !key) return false;
    LOGFONTA first = *font;
    const bool read = ReadLogFont(&first, reader, section, key);
    if (read && IsFontFaceUsable(first.lfFaceName)) {
        *font = first;
        return true;
    }
    if (read && alternativeKey) {
        LOGFONTA alternative = *font;
        if (ReadLogFont(&alternative, reader, section, alternativeKey)) {
            *font = alternative;
            return true;
        }
    }
    *font = first;
    return false;
}
