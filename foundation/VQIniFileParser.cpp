#include "foundation/VQIniFileReaderData.h"

#include "foundation/IniFileTextCache.h"
#include "foundation/VqPath.h"

#include <cstring>
#include <new>
#include <vector>

namespace {

const char kBlanks[] = " \t\b\f\v\a";
const char kTrailingBlanks[] = " \t\r\n\b\f\v\a";

// Text frames on the stack, the loaded text included.
constexpr size_t kMaxNesting = 256;
// Included texts read by one load; ends the growth of repeated includes of one file.
constexpr int kMaxIncludedTexts = 1024;
// Bytes of included text one load may read, every repetition counted; beyond them the load fails.
constexpr size_t kMaxIncludedBytes = 4u << 20;

bool IsBlank(char c) {
    return c && strchr(kBlanks, c);
}
bool IsTrailingBlank(char c) {
    return c && strchr(kTrailingBlanks, c);
}

const char* SkipBlanks(const char* p, const char* end) {
    while (p < end && IsBlank(*p))
        ++p;
    return p;
}

const char* TrimTrailing(const char* begin, const char* end) {
    while (end > begin && IsTrailingBlank(end[-1]))
        --end;
    return end;
}

// One CR, one LF, or one pair of both in either order.
const char* SkipLineBreak(const char* p, const char* end) {
    if (p < end && (*p == '\r' || *p == '\n')) {
        char first = *p++;
        if (p < end && (*p == '\r' || *p == '\n') && *p != first) ++p;
    }
    return p;
}

const char* FindLast(const char* begin, const char* end, char c) {
    for (const char* p = end; p > begin; --p)
        if (p[-1] == c) return p - 1;
    return nullptr;
}

CVqString Text(const char* begin, const char* end) {
    CVqString s;
    int n = static_cast<int>(end - begin);
    if (n > 0) {
        memcpy(s.GetBuffer(n), begin, n);
        s.ReleaseBuffer(n);
    }
    return s;
}

CVqString FullPath(const char* path) {
    char full[MAX_PATH * 4];
    DWORD n = GetFullPathNameA(path, sizeof full, full, nullptr);
    return (n > 0 && n < sizeof full) ? CVqString(full) : CVqString(path);
}

struct Frame {
    IniFileTextCache::CText text; // keeps an included text alive
    const char* pos;
    const char* end;
    CVqString label;
    int depth;
    CVqString fullPath;
};

class CParser {
public:
    explicit CParser(CVQIniFileReaderData& data) : m_data(data) {}
    bool Run(const char* text, size_t length, const char* rootPath);

private:
    void Line(const char* begin, const char* end, int depth, const CVqString& label);
    bool Include(const char* begin, const char* end, int depth);
    bool Header(const char* begin, const char* end, int depth, const CVqString& label);
    bool KeyLine(const char* begin, const char* end, int depth, const CVqString& label);
    void Raw(const char* begin, const char* end, int depth, const CVqString& label);
    void RecordOrigin(const CVqString& key, int depth, const char* label);

    CVQIniFileReaderData& m_data;
    std::vector<Frame> m_stack;
    CVqStringMap* m_current = nullptr;
    CVqString m_currentName;
    bool m_currentRepeated = false;
    CVqStringMap* m_raw = nullptr;
    CVqString m_rawName;
    int m_rawCounter = 0;
    int m_includedTexts = 0;
    size_t m_includedBytes = 0;
    bool m_overBudget = false;
};

bool CParser::Run(const char* text, size_t length, const char* rootPath) {
    m_stack.reserve(kMaxNesting);
    Frame root;
    root.pos = text;
    root.end = text + strnlen(text, length);
    root.label = IniOrigin::kSuppressedLabel;
    root.depth = 0;
    if (rootPath && *rootPath) root.fullPath = FullPath(rootPath);
    m_stack.push_back(root);
    while (!m_stack.empty()) {
        if (m_overBudget) {
            ::SetLastError(ERROR_FILE_TOO_LARGE);
            return false;
        }
        Frame& frame = m_stack.back();
        const char* end = frame.end;
        const char* p = SkipBlanks(frame.pos, end);
        if (p >= end) {
            m_stack.pop_back();
            continue;
        }
        if (*p == '\r' || *p == '\n') {
            frame.pos = SkipLineBreak(p, end);
            continue;
        }
        const char* lineEnd = p;
        while (lineEnd < end && *lineEnd != '\r' && *lineEnd != '\n')
            ++lineEnd;
        frame.pos = SkipLineBreak(lineEnd, end);
        int depth = frame.depth;
        CVqString label = frame.label;
        Line(p, lineEnd, depth, label); // may push a frame
    }
    return true;
}

void CParser::Line(const char* begin, const char* end, int depth, const CVqString& label) {
    switch (*begin) {
    case '#':
    case ';':
        break;
    case '$':
        if (Include(begin, end, depth)) return;
        break;
    case '[':
        if (Header(begin, end, depth, label)) return;
        break;
    default:
        if (KeyLine(begin, end, depth, label)) return;
        break;
    }
    Raw(begin, end, depth, label);
}

bool CParser::Include(const char* begin, const char* end, int depth) {
    const char* p = SkipBlanks(begin + 1, end);
    if (end - p < 7 || strncmp(p, "include", 7) != 0) return false;
    p += 7;
    if (p < end && IsBlank(*p))
        p = SkipBlanks(p, end);
    else if (p >= end || *p != '<')
        return false;
    if (p >= end || *p != '<') return false;
    p = SkipBlanks(p + 1, end);
    const char* close = FindLast(p, end, '>');
    if (!close) return false;
    CVqString name = Text(p, TrimTrailing(p, close));
    if (name.IsEmpty()) return false;

    CVqString path = name;
    if (!m_data.baseFolder.IsEmpty() && VqOSAL::IsRelativePath(name)) {
        VqOSAL::VqPath combined;
        if (VqOSAL::VqPath(m_data.baseFolder).Combine(VqOSAL::VqPath(name), combined))
            path = combined.GetPath();
    }
    // Refused includes stay as raw lines, so that saving keeps them.
    if (m_stack.size() >= kMaxNesting || m_includedTexts >= kMaxIncludedTexts) return false;
    CVqString full = FullPath(path);
    for (const Frame& frame : m_stack)
        if (!frame.fullPath.IsEmpty() && _stricmp(frame.fullPath, full) == 0) return false;

    IniFileTextCache* cache = IniFileTextCache::Get();
    Frame frame;
    int readEncoding = 0;
    if (!cache || !cache->Fetch(path, frame.text, readEncoding) || frame.text.length == 0) return false;
    if (frame.text.length > kMaxIncludedBytes - m_includedBytes) {
        m_overBudget = true;
        return true;
    }
    m_includedBytes += frame.text.length;
    ++m_includedTexts;
    frame.pos = frame.text.GetText();
    frame.end = frame.pos + frame.text.length;
    frame.label = name;
    frame.depth = depth + 1;
    frame.fullPath = full;
    m_stack.push_back(frame);
    return true;
}

bool CParser::Header(const char* begin, const char* end, int depth, const CVqString& label) {
    const char* p = SkipBlanks(begin + 1, end);
    const char* close = FindLast(p, end, ']');
    if (!close) return false;
    CVqString name = Text(p, TrimTrailing(p, close));
    if (name.IsEmpty()) return false;
    if (CVqStringMap* known = m_data.FindSection(name)) {
        m_current = known;
        m_currentName = m_data.sections.GetKeyAt(m_data.sections.Find(name));
        m_currentRepeated = true;
        Raw(begin, end, depth, label);
        return true;
    }
    m_current = m_raw = m_data.AddSection(name);
    m_currentName = m_rawName = name;
    m_currentRepeated = false;
    if (depth > 0) RecordOrigin(name, depth, label);
    return true;
}

bool CParser::KeyLine(const char* begin, const char* end, int depth, const CVqString& label) {
    if (!m_current) return false;
    const char* equals = static_cast<const char*>(memchr(begin, '=', end - begin));
    if (!equals || equals == begin) return false;
    CVqString key = Text(begin, TrimTrailing(begin, equals));
    if (key.IsEmpty()) return false;
    const char* v = SkipBlanks(equals + 1, end);
    const char* vEnd = TrimTrailing(v, end);
    if (vEnd - v >= 2 && *v == '"' && vEnd[-1] == '"') {
        ++v;
        --vEnd;
    }
    CVqString value = Text(v, vEnd);
    int index = m_current->Find(key);
    if (index >= 0) {
        m_current->SetValueAt(index, value);
        Raw(begin, end, depth, label);
        return true;
    }
    m_current->Add(key, value);
    CVqString originKey = IniOrigin::EntryKey(m_currentName, key);
    if (depth > 0)
        RecordOrigin(originKey, depth, label);
    else if (m_currentRepeated)
        RecordOrigin(originKey, 2, IniOrigin::kSuppressedLabel);
    if (m_currentRepeated) Raw(begin, end, depth, label);
    return true;
}

void CParser::Raw(const char* begin, const char* end, int depth, const CVqString& label) {
    CVqString key;
    key.Format("#%d", m_rawCounter++);
    CVqStringMap* map = m_raw ? m_raw : &m_data.preSection;
    map->Add(key, Text(begin, end));
    if (depth > 0)
        RecordOrigin(IniOrigin::EntryKey(
                         m_raw ? static_cast<const char*>(m_rawName) : IniOrigin::kPreSectionName, key),
                     depth, label);
}

void CParser::RecordOrigin(const CVqString& key, int depth, const char* label) {
    if (m_data.origins.Find(key) < 0) m_data.origins.Add(key, IniOrigin::Value(depth, label));
}

} // namespace

bool ParseIniText(CVQIniFileReaderData& data, const char* text, size_t length, const char* rootPath) {
    try {
        CParser parser(data);
        return parser.Run(text, length, rootPath);
    } catch (const std::bad_alloc&) {
        return false;
    }
}
