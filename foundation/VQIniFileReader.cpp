#include "foundation/VQIniFileReader.h"

#include "foundation/IniFileTextCache.h"
#include "foundation/VQIniFileReaderData.h"
#include "foundation/VqPath.h"

#include <cstdlib>
#include <cstring>
#include <io.h>
#include <new>
#include <string>
#include <vector>

// ---- record ----

CVQIniFileReaderData::CVQIniFileReaderData()
    : encoding(0), loaded(false), dirty(false), hasSecurity(false), security(), wideSource(false),
      sourceEncoding(0), sourceLossless(true), preSection(true), sections(true, true), origins(true),
      cursorSection(nullptr), cursorPosition(-1), scratch() {
    preSection.SetHashOnly(true);
    sections.SetHashOnly(true);
    origins.SetHashOnly(true);
}

void CVQIniFileReaderData::ResetModel() {
    preSection.Clear();
    sections.Clear();
    origins.Clear();
    path.Empty();
    baseFolder.Empty();
    encoding = 0;
    loaded = dirty = wideSource = false;
    sourceEncoding = 0;
    sourceLossless = true;
    EndWalk();
}

CVqStringMap* CVQIniFileReaderData::FindSection(const char* name) const {
    return sections.Lookup(name);
}

CVqStringMap* CVQIniFileReaderData::AddSection(const char* name) {
    std::unique_ptr<CVqStringMap> map(new CVqStringMap(true));
    map->SetHashOnly(true);
    if (!sections.Add(name, map.get())) return nullptr;
    return map.release();
}

namespace IniOrigin {

CVqString EntryKey(const char* section, const char* key) {
    return CVqString(section) + "[]" + key;
}

CVqString Value(int depth, const char* label) {
    CVqString value;
    value.Format("#%d#%s", depth, label ? label : "");
    return value;
}

bool Parse(const char* value, int& depth, CVqString& label) {
    if (!value || value[0] != '#') return false;
    char* end = nullptr;
    long d = strtol(value + 1, &end, 10);
    if (end == value + 1 || *end != '#') return false;
    depth = static_cast<int>(d);
    label = end + 1;
    return true;
}

} // namespace IniOrigin

// ---- text buffer ----

void CVQIniFileReader::CBuffer::Assign(const char* text, size_t length) {
    m_length = 0;
    Append(text, length);
}

void CVQIniFileReader::CBuffer::Append(const char* text, size_t length) {
    size_t needed = m_length + length + 1;
    if (!m_text || m_capacity < needed || m_text.use_count() > 1) {
        // Readers of the old characters keep them; this buffer moves to new ones.
        size_t capacity = needed < 64 ? 64 : needed + needed / 2;
        std::shared_ptr<char[]> grown(new char[capacity]);
        if (m_length) memcpy(grown.get(), m_text.get(), m_length);
        m_text = grown;
        m_capacity = capacity;
    }
    if (length) memcpy(m_text.get() + m_length, text, length);
    m_length += length;
    m_text[m_length] = '\0';
}

// ---- construction and loading ----

CVQIniFileReader::CVQIniFileReader(const SECURITY_ATTRIBUTES* security) : m_data(new CVQIniFileReaderData) {
    if (security) {
        m_data->hasSecurity = true;
        m_data->security = *security;
    }
}

CVQIniFileReader::~CVQIniFileReader() {
    Save(m_data->hasSecurity ? &m_data->security : nullptr, 0, nullptr, false);
}

bool CVQIniFileReader::IsLoaded() const {
    return m_data->loaded;
}
bool CVQIniFileReader::IsOpen() const {
    return m_data->loaded;
}
bool CVQIniFileReader::IsDirty() const {
    return m_data->dirty;
}
bool CVQIniFileReader::IsSourceLossless() const {
    return m_data->sourceLossless;
}

const char* CVQIniFileReader::GetPath() const {
    return m_data->loaded ? static_cast<const char*>(m_data->path) : nullptr;
}

const char* CVQIniFileReader::GetBaseFolder() const {
    return m_data->loaded ? static_cast<const char*>(m_data->baseFolder) : nullptr;
}

int CVQIniFileReader::GetEncoding() const {
    return m_data->encoding;
}

void CVQIniFileReader::Reset() {
    m_data->ResetModel();
}

bool CVQIniFileReader::LoadText(const char* text, size_t length, int encoding) {
    m_data->encoding = encoding;
    m_data->sourceEncoding = encoding;
    m_data->loaded = ParseIniText(*m_data, text, length, nullptr);
    return m_data->loaded;
}

bool CVQIniFileReader::LoadFromAnsi(const char* text, int count) {
    if (m_data->loaded) return true;
    if (!text) return false;
    size_t length = count < 0 ? strlen(text) : strnlen(text, static_cast<size_t>(count));
    std::string copy(text, length);
    return LoadText(copy.c_str(), copy.size(), eEncodingAnsi);
}

bool CVQIniFileReader::LoadFromWide(const wchar_t* text, int count) {
    if (m_data->loaded) return true;
    if (!text) return false;
    int units = count < 0 ? static_cast<int>(wcslen(text)) : static_cast<int>(wcsnlen(text, count));
    std::string narrow;
    if (units > 0) {
        int length = WideCharToMultiByte(CP_ACP, 0, text, units, nullptr, 0, nullptr, nullptr);
        if (length <= 0) return false;
        narrow.resize(static_cast<size_t>(length));
        WideCharToMultiByte(CP_ACP, 0, text, units, &narrow[0], length, nullptr, nullptr);
    }
    return LoadText(narrow.c_str(), narrow.size(), eEncodingUtf16LE);
}

bool CVQIniFileReader::Open(const char* path) {
    // Also clears what a failed earlier Open left behind.
    m_data->ResetModel();
    if (!path) {
        m_data->loaded = true;
        return true;
    }
    m_data->path = path;
    VqOSAL::VqPath vqPath(m_data->path);
    if (vqPath.HasDirectory()) m_data->baseFolder = vqPath.GetFolder();
    if (_access(path, 0) != 0) {
        m_data->loaded = true;
        return true;
    }
    IniFileTextCacheUse use;
    IniFileTextCache* cache = IniFileTextCache::Get();
    IniFileTextCache::CText text;
    int readEncoding = 0;
    if (!cache || !cache->Fetch(path, text, readEncoding)) return false;
    if (text.length > 0 && !ParseIniText(*m_data, text.GetText(), text.length, path)) return false;
    if (readEncoding != eEncodingAnsi) m_data->wideSource = true;
    if (m_data->encoding == 0) m_data->encoding = readEncoding;
    m_data->sourceEncoding = text.fileEncoding;
    m_data->sourceLossless = text.lossless;
    m_data->loaded = true;
    return true;
}

// ---- list answers ----

namespace {

// Copies a double-NUL list by the private-profile rules: whole length with its final NUL when it fits,
// else cut to size bytes ending in two NULs and size - 2.
unsigned CopyList(const std::string& list, char* buffer, unsigned size) {
    if (!buffer || size == 0) return 0;
    if (list.size() <= size) {
        memcpy(buffer, list.data(), list.size());
        return static_cast<unsigned>(list.size());
    }
    if (size == 1) {
        buffer[0] = '\0';
        return 0;
    }
    memcpy(buffer, list.data(), size - 2);
    buffer[size - 2] = '\0';
    buffer[size - 1] = '\0';
    return size - 2;
}

// Copies a text whole when it fits, else size - 1 characters and a NUL.
unsigned CopyText(const char* text, char* buffer, unsigned size) {
    if (!buffer || size == 0) return 0;
    size_t length = text ? strlen(text) : 0;
    if (length >= size) length = size - 1;
    if (length) memcpy(buffer, text, length);
    buffer[length] = '\0';
    return static_cast<unsigned>(length);
}

CVqString WithoutQuotes(const char* value) {
    size_t length = strlen(value);
    if (length >= 2 && value[0] == '"' && value[length - 1] == '"') {
        CVqString s;
        int n = static_cast<int>(length - 2);
        if (n > 0) {
            memcpy(s.GetBuffer(n), value + 1, n);
            s.ReleaseBuffer(n);
        }
        return s;
    }
    return CVqString(value);
}

void AppendListItem(std::string& list, const char* text) {
    list.append(text);
    list.push_back('\0');
}

std::string SectionNameList(const CVQIniFileReaderData& data) {
    std::string list;
    for (int64_t p = data.sections.GetFirstPosition(); p >= 0; p = data.sections.GetNextPosition(p))
        AppendListItem(list, data.sections.GetKeyAtPosition(p));
    list.push_back('\0');
    return list;
}

std::string KeyList(const CVqStringMap& section) {
    std::string list;
    for (int64_t p = section.GetFirstPosition(); p >= 0; p = section.GetNextPosition(p))
        AppendListItem(list, section.GetKeyAtPosition(p));
    list.push_back('\0');
    return list;
}

std::string EntryList(const CVqStringMap& section) {
    std::string list;
    for (int64_t p = section.GetFirstPosition(); p >= 0; p = section.GetNextPosition(p)) {
        list.append(section.GetKeyAtPosition(p));
        list.push_back('=');
        AppendListItem(list, section.GetValueAtPosition(p));
    }
    list.push_back('\0');
    return list;
}

} // namespace

// ---- queries ----

unsigned CVQIniFileReader::GetString(const char* section, const char* key, const char* defaultText,
                                     char* buffer, unsigned size) {
    CVQIniFileReaderData& d = *m_data;
    if (d.loaded && buffer && size > 0 && d.sections.GetCount() > 0) {
        if (!section) return CopyList(SectionNameList(d), buffer, size);
        const CVqStringMap* map = d.FindSection(section);
        if (map && map->GetCount() > 0) {
            if (!key) return CopyList(KeyList(*map), buffer, size);
            if (const char* value = map->Lookup(key)) return CopyText(WithoutQuotes(value), buffer, size);
        }
    }
    return CopyText(defaultText, buffer, size);
}

unsigned CVQIniFileReader::GetString(const char* section, const char* key, const char* defaultText,
                                     CVqString& result, unsigned, unsigned) {
    char* scratch = m_data->scratch;
    unsigned count = GetString(section, key, defaultText, scratch, sizeof m_data->scratch);
    result = scratch;
    return count;
}

bool CVQIniFileReader::GetString(const char* section, const char* key, const char* defaultText,
                                 CVqString& result) {
    CVQIniFileReaderData& d = *m_data;
    if (!d.loaded || d.sections.GetCount() == 0) {
        result = defaultText;
        return true;
    }
    if (!section || !key) {
        // The first item of the list the buffer form gives.
        std::vector<char> buffer(GetModelSize() + 2, '\0');
        GetString(section, key, defaultText, buffer.data(), static_cast<unsigned>(buffer.size()));
        result = buffer.data();
        return true;
    }
    const CVqStringMap* map = d.FindSection(section);
    const char* value = map ? map->Lookup(key) : nullptr;
    if (value)
        result = WithoutQuotes(value);
    else
        result = defaultText;
    return true;
}

int CVQIniFileReader::GetInt(const char* section, const char* key, int defaultValue) {
    CVQIniFileReaderData& d = *m_data;
    if (!d.loaded || !section || !key) return defaultValue;
    const CVqStringMap* map = d.FindSection(section);
    const char* value = map ? map->Lookup(key) : nullptr;
    return value ? atoi(value) : defaultValue;
}

unsigned CVQIniFileReader::GetSectionNames(char* buffer, unsigned size) {
    CVQIniFileReaderData& d = *m_data;
    if (!d.loaded || d.sections.GetCount() == 0) return 0;
    std::string list = SectionNameList(d);
    if (!buffer || size == 0) return static_cast<unsigned>(list.size());
    return CopyList(list, buffer, size);
}

unsigned CVQIniFileReader::GetSection(const char* section, char* buffer, unsigned size) {
    CVQIniFileReaderData& d = *m_data;
    if (!d.loaded || !section) return 0;
    const CVqStringMap* map = d.FindSection(section);
    if (!map || map->GetCount() == 0) return 0;
    if (!buffer || size == 0) return static_cast<unsigned>(map->GetStoredLength());
    return CopyList(EntryList(*map), buffer, size);
}

namespace {

int64_t NextKeyEntry(const CVqStringMap& map, int64_t position) {
    while (position >= 0 && IsRawKey(map.GetKeyAtPosition(position)))
        position = map.GetNextPosition(position);
    return position;
}

} // namespace

bool CVQIniFileReader::GetFirstEntry(const char* section, char* key, char* value, unsigned size) {
    CVQIniFileReaderData& d = *m_data;
    d.EndWalk();
    if (!d.loaded || d.sections.GetCount() == 0 || !section || !key || !value) return false;
    CVqStringMap* map = d.FindSection(section);
    if (!map) return false;
    int64_t position = NextKeyEntry(*map, map->GetFirstPosition());
    if (position < 0) return false;
    CopyText(map->GetKeyAtPosition(position), key, size);
    CopyText(map->GetValueAtPosition(position), value, size);
    d.cursorSection = map;
    d.cursorPosition = NextKeyEntry(*map, map->GetNextPosition(position));
    if (d.cursorPosition < 0) d.EndWalk();
    return true;
}

bool CVQIniFileReader::GetNextEntry(const char* section, char* key, char* value, unsigned size) {
    CVQIniFileReaderData& d = *m_data;
    if (!d.cursorSection || d.cursorPosition < 0 || !section || !key || !value) return false;
    CVqStringMap* map = d.FindSection(section);
    if (!map || map != d.cursorSection || map->GetCount() == 0) return false;
    int64_t position = d.cursorPosition;
    CopyText(map->GetKeyAtPosition(position), key, size);
    CopyText(map->GetValueAtPosition(position), value, size);
    d.cursorPosition = NextKeyEntry(*map, map->GetNextPosition(position));
    if (d.cursorPosition < 0) d.EndWalk();
    return true;
}

bool CVQIniFileReader::HasSection(const char* name) const {
    return m_data->loaded && name && m_data->FindSection(name) != nullptr;
}

size_t CVQIniFileReader::GetModelSize() const {
    const CVQIniFileReaderData& d = *m_data;
    size_t total = static_cast<size_t>(d.preSection.GetStoredLength()) + 2 * d.preSection.GetCount();
    if (d.preSection.GetCount() > 0) total += 2;
    if (d.sections.GetCount() > 0) {
        total += static_cast<size_t>(d.sections.GetStoredLength()) + 6 * d.sections.GetCount();
        for (int64_t p = d.sections.GetFirstPosition(); p >= 0; p = d.sections.GetNextPosition(p))
            if (const CVqStringMap* map = d.sections.GetObjectAtPosition(p))
                total += static_cast<size_t>(map->GetStoredLength()) + 3 * map->GetCount();
    }
    if (total != 0) total += 4;
    return total;
}

size_t CVQIniFileReader::GetMemorySize(bool withTextCache) const {
    size_t total = 0;
    if (withTextCache)
        if (IniFileTextCache* cache = IniFileTextCache::Get()) total += cache->GetByteTotal();
    if (m_data->loaded) total += GetModelSize();
    return total;
}
