#include "foundation/VQIniFileReader.h"

#include "foundation/IniFileTextCache.h"
#include "foundation/IniTextCodec.h"
#include "foundation/VQIniFileReaderData.h"
#include "foundation/VqPath.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char kCrLf[] = "\r\n";

// ---- text of the model ----

class CTextBuilder {
public:
    explicit CTextBuilder(const CVQIniFileReaderData& data) : m_data(data) {}

    std::string WholeModel();
    std::string OpenedFileOnly();

private:
    bool Decide(const char* originKey, bool header);
    void WriteInclude(const CVqString& label) {
        m_out += "$include <";
        m_out += static_cast<const char*>(label);
        m_out += ">\r\n";
    }
    void WriteEntry(const char* key, const char* value) {
        if (!IsRawKey(key)) {
            m_out += key;
            m_out += '=';
        }
        m_out += value;
        m_out += kCrLf;
    }

    const CVQIniFileReaderData& m_data;
    std::string m_out;
    bool m_hasPending = false;
    CVqString m_pending;
};

std::string CTextBuilder::WholeModel() {
    const CVqStringMap& pre = m_data.preSection;
    for (int64_t p = pre.GetFirstPosition(); p >= 0; p = pre.GetNextPosition(p)) {
        m_out += pre.GetValueAtPosition(p);
        m_out += kCrLf;
    }
    if (pre.GetCount() > 0) m_out += kCrLf;
    const auto& sections = m_data.sections;
    for (int64_t s = sections.GetFirstPosition(); s >= 0; s = sections.GetNextPosition(s)) {
        const CVqStringMap* map = sections.GetObjectAtPosition(s);
        if (!map || map->GetCount() == 0) continue;
        m_out += '[';
        m_out += sections.GetKeyAtPosition(s);
        m_out += "]\r\n";
        for (int64_t p = map->GetFirstPosition(); p >= 0; p = map->GetNextPosition(p))
            WriteEntry(map->GetKeyAtPosition(p), map->GetValueAtPosition(p));
        m_out += kCrLf;
    }
    return m_out;
}

// Whether an item of the opened file is written; emits the include line where included content began.
bool CTextBuilder::Decide(const char* originKey, bool header) {
    int depth = 0;
    CVqString label;
    const bool hasOrigin = IniOrigin::Parse(m_data.origins.Lookup(originKey), depth, label);
    if (!m_hasPending) {
        if (!hasOrigin) return true;
        m_pending = label;
        m_hasPending = true;
        return false;
    }
    if (hasOrigin) {
        if (_stricmp(label, m_pending) == 0 || depth != 1) return false;
        WriteInclude(m_pending);
        m_pending = label;
        return false;
    }
    if (strcmp(m_pending, IniOrigin::kSuppressedLabel) != 0) WriteInclude(m_pending);
    if (header) m_out += kCrLf;
    m_hasPending = false;
    m_pending.Empty();
    return true;
}

std::string CTextBuilder::OpenedFileOnly() {
    const CVqStringMap& pre = m_data.preSection;
    bool lastWritten = false;
    for (int64_t p = pre.GetFirstPosition(); p >= 0; p = pre.GetNextPosition(p)) {
        lastWritten = Decide(IniOrigin::EntryKey(IniOrigin::kPreSectionName, pre.GetKeyAtPosition(p)), false);
        if (lastWritten) {
            m_out += pre.GetValueAtPosition(p);
            m_out += kCrLf;
        }
    }
    if (lastWritten) m_out += kCrLf;
    const auto& sections = m_data.sections;
    for (int64_t s = sections.GetFirstPosition(); s >= 0; s = sections.GetNextPosition(s)) {
        const CVqStringMap* map = sections.GetObjectAtPosition(s);
        if (!map || map->GetCount() == 0) continue;
        const char* name = sections.GetKeyAtPosition(s);
        if (Decide(name, true)) {
            m_out += '[';
            m_out += name;
            m_out += "]\r\n";
        }
        lastWritten = false;
        for (int64_t p = map->GetFirstPosition(); p >= 0; p = map->GetNextPosition(p)) {
            lastWritten = Decide(IniOrigin::EntryKey(name, map->GetKeyAtPosition(p)), false);
            if (lastWritten) WriteEntry(map->GetKeyAtPosition(p), map->GetValueAtPosition(p));
        }
        if (lastWritten) m_out += kCrLf;
    }
    if (m_hasPending && strcmp(m_pending, IniOrigin::kSuppressedLabel) != 0) WriteInclude(m_pending);
    return m_out;
}

// ---- what edits may write ----

bool HasLineBreak(const char* text) {
    return strpbrk(text, "\r\n") != nullptr;
}
bool IsEdgeBlank(char c) {
    return c && strchr(" \t\b\f\v\a", c);
}

// Texts that would not read back as themselves, or would break other lines, are refused.
bool IsWritableSection(const char* name) {
    size_t n = strlen(name);
    return n > 0 && !HasLineBreak(name) && !IsEdgeBlank(name[0]) && !IsEdgeBlank(name[n - 1]);
}

bool IsWritableKey(const char* key, size_t n) {
    if (n == 0 || strchr("#;[$", key[0]) || IsEdgeBlank(key[0]) || IsEdgeBlank(key[n - 1])) return false;
    for (size_t i = 0; i < n; ++i)
        if (key[i] == '=' || key[i] == '\r' || key[i] == '\n' || key[i] == '\0') return false;
    return true;
}

bool IsWritableValue(const char* value) {
    return !HasLineBreak(value);
}

// ---- origins on edits ----

CVqString LastEntryKey(const CVqStringMap& map) {
    CVqString last;
    for (int64_t p = map.GetFirstPosition(); p >= 0; p = map.GetNextPosition(p))
        last = map.GetKeyAtPosition(p);
    return last;
}

CVqString NextSectionName(const CVQIniFileReaderData& d, const char* section) {
    const auto& sections = d.sections;
    for (int64_t s = sections.GetFirstPosition(); s >= 0; s = sections.GetNextPosition(s)) {
        if (_stricmp(sections.GetKeyAtPosition(s), section) != 0) continue;
        int64_t next = sections.GetNextPosition(s);
        return next >= 0 ? CVqString(sections.GetKeyAtPosition(next)) : CVqString();
    }
    return CVqString();
}

// Origin key of the item after an entry: the next entry, or the next section's header.
CVqString NextItemAfterEntry(const CVQIniFileReaderData& d, const char* section, const CVqStringMap& map,
                             const char* key) {
    for (int64_t p = map.GetFirstPosition(); p >= 0; p = map.GetNextPosition(p)) {
        if (_stricmp(map.GetKeyAtPosition(p), key) != 0) continue;
        int64_t next = map.GetNextPosition(p);
        if (next >= 0) return IniOrigin::EntryKey(section, map.GetKeyAtPosition(next));
        break;
    }
    return NextSectionName(d, section);
}

// Gives a removed origin of depth 0 or 1 to the next item when that carries an origin of another depth.
void HandOver(CVQIniFileReaderData& d, const CVqString& removed, int removedDepth, const CVqString& nextKey) {
    if (removedDepth > 1 || nextKey.IsEmpty()) return;
    int depth = 0;
    CVqString label;
    if (IniOrigin::Parse(d.origins.Lookup(nextKey), depth, label) && depth != 1)
        d.origins.SetValue(nextKey, removed);
}

// Removes the origin record under originKey and hands its include line on to the item next() names.
template <class Next> void DropOrigin(CVQIniFileReaderData& d, const CVqString& originKey, Next next) {
    const char* value = d.origins.Lookup(originKey);
    if (!value) return;
    CVqString removed = value;
    d.origins.RemoveKey(originKey);
    int depth = 0;
    CVqString label;
    if (IniOrigin::Parse(removed, depth, label)) HandOver(d, removed, depth, next());
}

void DropEntryOrigin(CVQIniFileReaderData& d, const char* section, const CVqStringMap& map, const char* key) {
    DropOrigin(d, IniOrigin::EntryKey(section, key),
               [&] { return NextItemAfterEntry(d, section, map, key); });
}

void DropSectionOrigins(CVQIniFileReaderData& d, const char* section, const CVqStringMap& map) {
    DropOrigin(d, CVqString(section), [&] {
        return map.GetCount() > 0 ? IniOrigin::EntryKey(section, map.GetKeyAtPosition(map.GetFirstPosition()))
                                  : NextSectionName(d, section);
    });
    // Every entry drops its origin as a removed key does, so an include that began inside the section
    // stays named by the item after it; no record of the removed entries stays behind.
    for (int64_t p = map.GetFirstPosition(); p >= 0; p = map.GetNextPosition(p)) {
        DropOrigin(d, IniOrigin::EntryKey(section, map.GetKeyAtPosition(p)), [&] {
            const int64_t next = map.GetNextPosition(p);
            return next >= 0 ? IniOrigin::EntryKey(section, map.GetKeyAtPosition(next))
                             : NextSectionName(d, section);
        });
    }
}

// Writes all bytes to an open file; false on a failed or short write.
bool WriteAll(HANDLE file, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 24));
        DWORD written = 0;
        if (!::WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written != chunk)
            return false;
        done += written;
    }
    return true;
}

CVqString TempPathBeside(const char* target) {
    static volatile LONG counter = 0;
    CVqString temp;
    temp.Format("%s.~%lx-%lx.tmp", target, GetCurrentProcessId(), InterlockedIncrement(&counter));
    return temp;
}

} // namespace

// ---- saving ----

bool CVQIniFileReader::WriteTarget(const char* target, const SECURITY_ATTRIBUTES* security,
                                   const std::string& bytes) {
    DWORD attributes = GetFileAttributesA(target);
    if (attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)))
        return false;

    // The new text goes to a file beside the target first; the target is replaced only when it is complete.
    CVqString temp;
    HANDLE file = INVALID_HANDLE_VALUE;
    DWORD error = ERROR_FILE_EXISTS;
    for (int attempt = 0; attempt < 8 && error == ERROR_FILE_EXISTS; ++attempt) {
        temp = TempPathBeside(target);
        file = CreateFileA(temp, GENERIC_WRITE, 0, const_cast<SECURITY_ATTRIBUTES*>(security), CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        error = file == INVALID_HANDLE_VALUE ? GetLastError() : ERROR_SUCCESS;
    }
    if (file == INVALID_HANDLE_VALUE && error != ERROR_FILE_EXISTS) {
        // No file can be made beside the target (its name is too long, or the folder refuses new files):
        // the target itself is written.
        HANDLE direct =
            CreateFileA(target, GENERIC_WRITE, FILE_SHARE_READ, const_cast<SECURITY_ATTRIBUTES*>(security),
                        attributes == INVALID_FILE_ATTRIBUTES ? CREATE_NEW : TRUNCATE_EXISTING,
                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (direct == INVALID_HANDLE_VALUE) return false;
        bool written = WriteAll(direct, bytes);
        CloseHandle(direct);
        return written;
    }
    if (file == INVALID_HANDLE_VALUE) return false;
    bool ok = WriteAll(file, bytes) && FlushFileBuffers(file);
    CloseHandle(file);
    if (ok) {
        const bool existed = attributes != INVALID_FILE_ATTRIBUTES;
        ok = MoveFileExA(temp, target, MOVEFILE_WRITE_THROUGH | (existed ? MOVEFILE_REPLACE_EXISTING : 0));
        if (ok && existed && attributes != FILE_ATTRIBUTE_NORMAL) SetFileAttributesA(target, attributes);
    }
    if (!ok) DeleteFileA(temp);
    return ok;
}

bool CVQIniFileReader::Save(const SECURITY_ATTRIBUTES* security, int encoding, const char* fileTitleSuffix,
                            bool force) {
    CVQIniFileReaderData& d = *m_data;
    if (!d.loaded) return false;
    if (!d.dirty && !force) return true;
    if (encoding == eEncodingNone) {
        encoding = d.encoding != eEncodingNone ? d.encoding : d.sourceEncoding;
        if (encoding == eEncodingNone) encoding = eEncodingAnsi;
    }
    if (encoding != eEncodingAnsi && encoding != eEncodingUtf16LE && encoding != eEncodingUtf16BE)
        return false;
    // A wide file whose characters did not all survive the narrow model is written back only as ANSI on
    // request.
    if (d.wideSource && encoding != eEncodingAnsi && !d.sourceLossless) return false;
    if (d.path.IsEmpty()) return false;

    VqOSAL::VqPath targetPath(d.path);
    if (fileTitleSuffix && *fileTitleSuffix)
        targetPath.SetFileTitle(targetPath.GetFileTitle() + fileTitleSuffix);
    CVqString target = targetPath.GetPath();
    if (target.IsEmpty()) return false;

    std::string text;
    std::string bytes;
    try {
        CTextBuilder builder(d);
        text = d.origins.GetCount() == 0 ? builder.WholeModel() : builder.OpenedFileOnly();
        if (!IniTextCodec::Encode(text.data(), text.size(), encoding, bytes)) return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (!WriteTarget(target, security, bytes)) return false;
    // An empty model leaves an empty file and is not reported as saved.
    if (text.empty()) return false;
    d.dirty = false;

    if (IniFileTextCache* cache = IniFileTextCache::Get()) {
        if (cache->Contains(target)) {
            cache->Store(target, text.data(), text.size(), encoding, true);
        } else {
            IniFileTextCache::CText reread;
            int readEncoding = 0;
            cache->Fetch(target, reread, readEncoding);
        }
    }
    return true;
}

// ---- edits ----

int CVQIniFileReader::WriteString(const char* section, const char* key, const char* value) {
    CVQIniFileReaderData& d = *m_data;
    if (!d.loaded || !section) return 0;
    d.EndWalk();
    CVqStringMap* map = d.FindSection(section);
    CVqString name = map ? CVqString(d.sections.GetKeyAt(d.sections.Find(section))) : CVqString(section);

    if (key && value) {
        if (!IsWritableSection(section) || !IsWritableKey(key, strlen(key)) || !IsWritableValue(value))
            return 0;
        if (!map && !(map = d.AddSection(section))) return 0;
        int index = map->Find(key);
        if (index >= 0) {
            map->SetValueAt(index, value);
        } else {
            if (d.origins.GetCount() > 0) {
                CVqString before = map->GetCount() > 0 ? IniOrigin::EntryKey(name, LastEntryKey(*map)) : name;
                if (const char* origin = d.origins.Lookup(before)) {
                    CVqString inherited = origin;
                    d.origins.Add(IniOrigin::EntryKey(name, key), inherited);
                }
            }
            if (!map->Add(key, value)) return 0;
        }
        d.dirty = true;
        return 1;
    }
    if (key) {
        if (!map || map->Find(key) < 0) return 1;
        CVqString stored = map->GetKeyAt(map->Find(key));
        DropEntryOrigin(d, name, *map, stored);
        map->RemoveKey(stored);
        d.dirty = true;
        return 1;
    }
    if (!map) return 1;
    DropSectionOrigins(d, name, *map);
    d.sections.RemoveKey(name);
    d.dirty = true;
    return 1;
}

int CVQIniFileReader::WriteSection(const char* section, const char* list) {
    CVQIniFileReaderData& d = *m_data;
    if (!d.loaded || !section || !list || !*list || !IsWritableSection(section)) return 0;
    // Every entry is checked before anything changes.
    CVqStringMap entries(true);
    entries.SetHashOnly(true);
    for (const char* entry = list; *entry; entry += strlen(entry) + 1) {
        const char* equals = strchr(entry, '=');
        if (!equals || !IsWritableKey(entry, static_cast<size_t>(equals - entry)) ||
            !IsWritableValue(equals + 1))
            return 0;
        std::string key(entry, equals);
        if (!entries.Add(key.c_str(), equals + 1)) return 0;
    }
    d.EndWalk();
    CVqStringMap* map = d.FindSection(section);
    if (!map && !(map = d.AddSection(section))) return 0;
    // Applied in the order of the key hashes.
    for (int i = 0; i < entries.GetCount(); ++i) {
        const char* key = nullptr;
        const char* value = nullptr;
        entries.GetAt(i, key, value);
        int index = map->Find(key);
        bool applied = index >= 0 ? map->SetValueAt(index, value) : map->Add(key, value);
        if (!applied) {
            d.dirty = true;
            return 0;
        }
    }
    d.dirty = true;
    return 1;
}

bool CVQIniFileReader::Merge(const CVQIniFileReader& other) {
    CVQIniFileReaderData& d = *m_data;
    const CVQIniFileReaderData& o = *other.m_data;
    if (!d.loaded || !o.loaded) return false;
    if (o.sections.GetCount() == 0 || &other == this) return true;
    d.EndWalk();
    for (int64_t s = o.sections.GetFirstPosition(); s >= 0; s = o.sections.GetNextPosition(s)) {
        const CVqStringMap* from = o.sections.GetObjectAtPosition(s);
        if (!from || from->GetCount() == 0) continue;
        const char* name = o.sections.GetKeyAtPosition(s);
        CVqStringMap* to = d.FindSection(name);
        const bool fresh = to == nullptr;
        if (fresh && !(to = d.AddSection(name))) return false;
        for (int64_t p = from->GetFirstPosition(); p >= 0; p = from->GetNextPosition(p)) {
            const char* key = from->GetKeyAtPosition(p);
            const char* value = from->GetValueAtPosition(p);
            int index = fresh ? -1 : to->Find(key);
            if (index >= 0)
                to->SetValueAt(index, value);
            else
                to->Add(key, value);
        }
    }
    d.dirty = true;
    return true;
}
