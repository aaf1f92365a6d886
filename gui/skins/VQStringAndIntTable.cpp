#include "gui/skins/VQStringAndIntTable.h"

#include <algorithm>
#include <cstring>

namespace {
const size_t kReservedRows = 800;
const char kJoin[] = " | ";
const int kJoinLength = 3;
const int kClassNameSize = 512;

bool NameLess(const VQNameValueRow& a, const VQNameValueRow& b) {
    return std::strcmp(a.name, b.name) < 0;
}

bool AllBitsSet(unsigned style, int value) {
    return (style & static_cast<unsigned>(value)) == static_cast<unsigned>(value);
}

void AppendName(CString& text, const char* name) {
    text += name;
    text += kJoin;
}

void RemoveLastJoin(CString& text) {
    int length = text.GetLength();
    if (length >= kJoinLength && std::strcmp(text.GetString() + length - kJoinLength, kJoin) == 0)
        text = text.Left(length - kJoinLength);
}

// Every row from first on whose bits are all set in style.
void AppendSetRows(const std::vector<VQNameValueRow>& rows, size_t first, unsigned style, CString& text) {
    for (size_t i = first; i < rows.size(); ++i)
        if (AllBitsSet(style, rows[i].value)) AppendName(text, rows[i].name);
}
} // namespace

namespace {
// A window class whose first typeRows rows are types compared with style & typeMask (first match
// only); every later row is written when its bits are all set.
struct ClassWriter {
    const char* className;
    EVQStyleTable table;
    size_t typeRows;
    unsigned typeMask;
};

const ClassWriter kClassWriters[] = {
    {"Button", eVQStyleBS, 10, 0xF}, {"Static", eVQStyleSS, 19, 0x1F}, {"Edit", eVQStyleES, 0, 0},
    {"ComboBox", eVQStyleCBS, 3, 3}, {"ListBox", eVQStyleLBS, 0, 0},   {"ScrollBar", eVQStyleSBS, 0, 0},
};

void WriteClassStyle(const ClassWriter& writer, const std::vector<VQNameValueRow>& rows, unsigned style,
                     CString& text) {
    size_t typeRows = std::min(writer.typeRows, rows.size());
    for (size_t i = 0; i < typeRows; ++i) {
        if (static_cast<unsigned>(rows[i].value) == (style & writer.typeMask)) {
            AppendName(text, rows[i].name);
            break;
        }
    }
    AppendSetRows(rows, typeRows, style, text);
    RemoveLastJoin(text);
}
} // namespace

CVQStringAndIntTable::CVQStringAndIntTable() {
    Build();
}

CVQStringAndIntTable::~CVQStringAndIntTable() = default;

void CVQStringAndIntTable::Build() {
    m_master.reserve(kReservedRows);
    m_master.assign(kVQFamilyRows, kVQFamilyRows + kVQFamilyRowCount);
    for (int t = 0; t < eVQStyleTableCount; ++t)
        m_styleTables[t].assign(kVQStyleTables[t].rows, kVQStyleTables[t].rows + kVQStyleTables[t].count);
    for (int t = 0; t < eVQStyleTableCount; ++t)
        m_master.insert(m_master.end(), m_styleTables[t].begin(), m_styleTables[t].end());
    std::stable_sort(m_master.begin(), m_master.end(), NameLess);
}

int CVQStringAndIntTable::Lookup(const char* name) const {
    if (!name) return -1;
    VQNameValueRow key = {name, 0};
    auto found = std::lower_bound(m_master.begin(), m_master.end(), key, NameLess);
    if (found == m_master.end() || std::strcmp(found->name, name) != 0) return -1;
    return found->value;
}

bool CVQStringAndIntTable::ParseFlags(const char* text, unsigned* result) const {
    if (!text || !*text || !result) return false;
    // Blanks are dropped, so a name never holds more characters than were scanned.
    char name[kMaxScannedChars + 1];
    int length = 0;
    for (int i = 0;; ++i) {
        char c = i < kMaxScannedChars ? text[i] : 0;
        if (c == '|' || c == 0) {
            name[length] = 0;
            if (length > 0) {
                int value = Lookup(name);
                if (value != -1) *result |= static_cast<unsigned>(value);
            }
            length = 0;
            if (c == 0) break;
        } else if (c != ' ') {
            name[length++] = c;
        }
    }
    return true;
}

bool CVQStringAndIntTable::ParseFlags16(const char* text, unsigned short* field) const {
    if (!field) return false;
    unsigned wide = *field;
    bool parsed = ParseFlags(text, &wide);
    *field = static_cast<unsigned short>(wide & 0xFFFF);
    return parsed;
}

bool CVQStringAndIntTable::FormatExStyle(unsigned exStyle, CString* text) const {
    if (!text) return false;
    CString names;
    for (size_t i = 0; i < kVQExStyleFormatRowCount; ++i)
        if (AllBitsSet(exStyle, kVQExStyleFormatRows[i].value))
            AppendName(names, kVQExStyleFormatRows[i].name);
    RemoveLastJoin(names);
    *text += names;
    return true;
}

bool CVQStringAndIntTable::FormatStyle(unsigned style, CString* text, HWND window) const {
    if (!text) return false;
    CString names;
    AppendSetRows(m_styleTables[eVQStyleWS], 0, style, names);
    RemoveLastJoin(names);
    if (window) {
        char className[kClassNameSize] = {};
        GetClassNameA(window, className, kClassNameSize);
        for (const auto& w : kClassWriters) {
            if (std::strcmp(className, w.className) != 0) continue;
            CString classText;
            WriteClassStyle(w, m_styleTables[w.table], style, classText);
            if (!names.IsEmpty() && !classText.IsEmpty()) names += kJoin;
            names += classText;
            break;
        }
    }
    *text = names;
    return true;
}
