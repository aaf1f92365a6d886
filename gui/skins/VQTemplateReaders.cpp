#include "gui/skins/VQTemplateReaders.h"

#include "gui/core/VQGUILibraryStartup.h"
#include "gui/markup/VQTextFormat.h"
#include "gui/skins/VQGUIUtils.h"
#include "gui/skins/VQSkinKeyReaders.h"
#include "gui/skins/VQStringAndIntTable.h"

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>

namespace {

bool ReadText(CVQIniFileReader* reader, const char* section, VQKeyName key, std::string* value,
              size_t maxChars) {
    if (!reader || !section) return false;
    char buffer[512];
    const unsigned count = reader->GetString(section, key.text, "", buffer, sizeof(buffer));
    if (count == 0) return false;
    if (!value) return true;
    if (count < sizeof(buffer) - 1 || maxChars <= count) {
        value->assign(buffer, std::min<size_t>(count, maxChars));
        return true;
    }
    // Longer than the buffer holds.
    CVqString text;
    reader->GetString(section, key.text, "", text);
    value->assign(static_cast<const char*>(text), std::min<size_t>(text.GetLength(), maxChars));
    return true;
}

// ASCII lower case into buffer; false when the text does not fit.
bool LowerInto(const char* text, char* buffer, size_t size) {
    size_t i = 0;
    for (; text[i]; ++i) {
        if (i + 1 >= size) return false;
        const char c = text[i];
        buffer[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
    }
    buffer[i] = '\0';
    return true;
}

} // namespace

const char* CVQTemplateKeyReader::RawValue(VQKeyName key, bool* known) const {
    *known = true;
    if (!m_reader || !m_section || !key.text) return nullptr;
    if (!m_scanned) {
        // The section's key=value list in one request, kept in one block with the names in lower case.
        m_scanned = true;
        const unsigned size = m_reader->GetSection(m_section, nullptr, 0);
        if (size) {
            m_names.assign(size + 2, '\0');
            m_keys.reserve(16);
            m_reader->GetSection(m_section, &m_names[0], size + 2);
            for (size_t at = 0; at < m_names.size() && m_names[at];) {
                char* item = &m_names[at];
                const size_t length = std::strlen(item);
                char* equals = std::strchr(item, '=');
                if (equals) *equals = '\0';
                for (char* c = item; *c; ++c)
                    if (*c >= 'A' && *c <= 'Z') *c = static_cast<char>(*c + ('a' - 'A'));
                const size_t value = equals ? static_cast<size_t>(equals + 1 - m_names.data()) : at + length;
                m_keys.push_back({static_cast<unsigned>(at), static_cast<unsigned>(value)});
                at += length + 1;
            }
        }
        std::sort(m_keys.begin(), m_keys.end(), [this](const KeyEntry& a, const KeyEntry& b) {
            return std::strcmp(&m_names[a.name], &m_names[b.name]) < 0;
        });
    }
    char lower[128];
    if (!LowerInto(key.text, lower, sizeof(lower))) {
        *known = false;
        return nullptr;
    }
    auto found =
        std::lower_bound(m_keys.begin(), m_keys.end(), lower, [this](const KeyEntry& a, const char* b) {
            return std::strcmp(&m_names[a.name], b) < 0;
        });
    if (found == m_keys.end() || std::strcmp(&m_names[found->name], lower) != 0) return nullptr;
    return &m_names[found->value];
}

size_t CVQTemplateKeyReader::Find(VQKeyName key, const char** text) const {
    bool known = true;
    const char* raw = RawValue(key, &known);
    if (!known) {
        // A name longer than the section's names are kept for: asked of the INI model itself.
        if (!ReadText(m_reader, m_section, key, &m_longValue, static_cast<size_t>(-1))) return 0;
        *text = m_longValue.c_str();
        return m_longValue.size();
    }
    if (!raw) return 0;
    // The INI reader's rule: a value in double quotes is given without them.
    size_t length = std::strlen(raw);
    if (length >= 2 && raw[0] == '"' && raw[length - 1] == '"') {
        ++raw;
        length -= 2;
    }
    *text = raw;
    return length;
}

bool CVQTemplateKeyReader::IsValid() const {
    return m_reader && m_section && m_entry && GetStringAndIntTable();
}

bool CVQTemplateKeyReader::Has(VQKeyName key) const {
    const char* text = nullptr;
    return Find(key, &text) != 0;
}

bool CVQTemplateKeyReader::Text(VQKeyName key, std::string* value, size_t maxChars) const {
    const char* text = nullptr;
    const size_t length = Find(key, &text);
    if (length == 0) return false;
    if (value) value->assign(text, std::min(length, maxChars));
    return true;
}

bool CVQTemplateKeyReader::Value(VQKeyName key, char (&value)[512]) const {
    const char* text = nullptr;
    const size_t length = std::min(Find(key, &text), sizeof(value) - 1);
    if (length) std::memcpy(value, text, length);
    value[length] = '\0';
    return length != 0;
}

bool CVQTemplateKeyReader::Names(VQKeyName key, unsigned* field) const {
    char value[512];
    if (!Value(key, value)) return false;
    *field = ParseFlagNames(value, *field);
    return true;
}

bool CVQTemplateKeyReader::Names(VQKeyName key, unsigned long* field) const {
    unsigned value = 0;
    if (!Names(key, &value)) return false;
    *field = value;
    return true;
}

bool CVQTemplateKeyReader::Names16(VQKeyName key, WORD* field) const {
    unsigned value = 0;
    if (!Names(key, &value)) return false;
    *field = static_cast<WORD>(value & 0xFFFF);
    return true;
}

bool CVQTemplateKeyReader::Names16(VQKeyName key, SHORT* field) const {
    WORD value = 0;
    if (!Names16(key, &value)) return false;
    *field = static_cast<SHORT>(value);
    return true;
}

void CVQTemplateKeyReader::Int(VQKeyName key, int* field) const {
    // The INI reader's rule: a present key, even an empty one, gives atoi of its value as written.
    bool known = true;
    const char* raw = RawValue(key, &known);
    if (!known)
        *field = m_reader->GetInt(m_section, key.text, *field);
    else if (raw)
        *field = std::atoi(raw);
}

void CVQTemplateKeyReader::Int16(VQKeyName key, SHORT* field) const {
    int value = *field;
    Int(key, &value);
    *field = static_cast<SHORT>(value);
}

bool CVQTemplateKeyReader::Atol(VQKeyName key, int* field) const {
    char value[512];
    if (!Value(key, value)) return false;
    *field = static_cast<int>(std::atol(value));
    return true;
}

bool CVQTemplateKeyReader::Rect(VQKeyName key, RECT* field) const {
    char value[512];
    if (!Value(key, value)) return false;
    return ParseRect(value, field);
}

bool CVQTemplateKeyReader::Point(VQKeyName key, POINT* field) const {
    RECT rect = {0, 0, 0, 0};
    if (!Rect(key, &rect)) return false;
    field->x = rect.left;
    field->y = rect.top;
    return true;
}

bool CVQTemplateKeyReader::Size(VQKeyName key, SIZE* field) const {
    POINT point = {0, 0};
    if (!Point(key, &point)) return false;
    field->cx = point.x;
    field->cy = point.y;
    return true;
}

void CVQTemplateKeyReader::Color(VQKeyName key, COLORREF* field) const {
    char value[512];
    if (!Value(key, value)) return;
    if (m_entry)
        *field = m_entry->ParseColorValue(value, *field);
    else
        ParseColor(value, field);
}

void CVQTemplateKeyReader::PlainColor(VQKeyName key, COLORREF* field) const {
    char value[512];
    if (Value(key, value)) ParseColor(value, field);
}

void CVQTemplateKeyReader::DIB(VQKeyName key, const char* defaultName, CVQ_DIBBase** field) const {
    if (!m_entry) return;
    char value[512];
    if (Value(key, value)) {
        value[254] = '\0'; // image names are read up to 254 characters
        *field = m_entry->GetDIB(value);
    } else if (!*field) {
        *field = m_entry->GetDIB(defaultName);
    }
}

bool CVQTemplateKeyReader::MayHave(VQKeyName key) const {
    bool known = true;
    return RawValue(key, &known) != nullptr || !known;
}

void CVQTemplateKeyReader::Font(LOGFONTA* field, const char* key, const char* alternativeKey) const {
    // Without the key and its inline name the font stays as it is.
    if (!MayHave(key) && !MayHave(std::string(key) + ".name")) return;
    if (m_entry)
        m_entry->ReadFont(field, m_reader, m_section, key, alternativeKey);
    else
        ReadFontWithAlternative(field, m_reader, m_section, key, alternativeKey);
}

void CVQTemplateKeyReader::Options(unsigned* field) const {
    if (!MayHave("options") && !MayHave("optionsToAdd") && !MayHave("optionsToRemove")) return;
    *field = ReadOptionKeys(m_reader, m_section, "options", "optionsToAdd", "optionsToRemove", *field);
}

bool ReadGenericOptions(tagsVQGUIGenericOptions* options, CVQIniFileReader* reader, const char* section,
                        const char* prefix) {
    if (!options || !reader || !section || !prefix) return false;
    return CVQTemplateKeyReader(reader, section, nullptr).Generic(prefix, options);
}

bool CVQTemplateKeyReader::Generic(const std::string& prefix, tagsVQGUIGenericOptions* options) const {
    if (!options || !m_reader || !m_section) return false;
    const CVQTemplateKeyReader& keys = *this;
    VQPrefixedKey p(prefix.c_str());
    bool any = false;
    auto names = [&](const char* key, DWORD* field) { any |= keys.Names(p(key), field); };
    any |= keys.Names16(p("type"), &options->type);
    names("flags", &options->flags);
    any |= keys.Rect(p("source"), &options->source);
    any |= keys.Rect(p("inner"), &options->inner);
    any |= keys.Rect(p("borders"), &options->borders);
    names("left", &options->left);
    names("top", &options->top);
    names("right", &options->right);
    names("bottom", &options->bottom);
    any |= keys.Names16(p("center"), &options->center);
    keys.Int16(p("quality"), &options->quality);
    names("ROP", &options->rop);
    if (keys.Has(p("transparency"))) {
        any = true;
        keys.PlainColor(p("transparency"), &options->transparency);
    }
    if (keys.Has(p("centerColor"))) {
        any = true;
        keys.PlainColor(p("centerColor"), &options->centerColor);
    }
    return any;
}

VQPrefixedKey::VQPrefixedKey(const char* prefix, const char* separator) {
    const int written =
        std::snprintf(m_text, sizeof(m_text), "%s%s", prefix ? prefix : "", separator ? separator : "");
    m_length = written < 0 ? 0 : std::min(static_cast<size_t>(written), sizeof(m_text) - 1);
}

const char* VQPrefixedKey::operator()(const char* suffix) {
    std::snprintf(m_text + m_length, sizeof(m_text) - m_length, "%s", suffix ? suffix : "");
    return m_text;
}

bool ReadIconAnimation(VQIconAnimation* animation, CVQIniFileReader* reader, const char* section,
                       const char* key) {
    if (!animation || !reader || !section || !key) return false;
    const CVQTemplateKeyReader keys(reader, section, nullptr);
    std::string value;
    if (keys.Text(key, &value)) {
        long numbers[4] = {0, 0, 0, 0};
        std::string work(value);
        for (char& c : work)
            if (c == ',') c = ' ';
        const char* p = work.c_str();
        for (long& number : numbers) {
            char* end = nullptr;
            number = std::strtol(p, &end, 10);
            p = end;
        }
        animation->first = static_cast<UINT>(numbers[0]);
        animation->last = static_cast<UINT>(numbers[1]);
        animation->hold = static_cast<int>(numbers[2]);
        animation->interval = static_cast<int>(numbers[3]);
    }
    keys.Int(std::string(key) + ".cycles", &animation->cycles);
    return true;
}

bool ReadTextStyle(CVQTextFormat* style, CVQIniFileReader* reader, const char* section, const char* prefix) {
    if (!style || !reader || !section || !prefix) return false;
    const CVQTemplateKeyReader keys(reader, section, nullptr);
    const std::string p(prefix);
    LOGFONTA font;
    std::memset(&font, 0, sizeof(font));
    font.lfCharSet = GetLibraryCharset();
    const std::string fontKey = p + ".font";
    const std::string alternativeKey = p + ".font.alternative";
    if (ReadFontWithAlternative(&font, reader, section, fontKey.c_str(), alternativeKey.c_str()))
        style->SetLogFont(font);
    COLORREF color = style->GetTextColor();
    keys.PlainColor(p + ".color", &color);
    style->SetTextColor(color);
    RECT insets = style->GetInsets();
    if (keys.Rect(p + ".offset", &insets)) style->SetInsets(insets);
    unsigned format = style->GetFormat();
    keys.Names(p + ".format", &format);
    style->SetFormat(format);
    return true;
}

bool ReadNumberedList(CVQMultipleTextFormat* formats, CVQIniFileReader* reader, const char* section,
                      const char* prefix, const char* stateName, int state) {
    if (!formats || !reader || !section || !prefix || !stateName) return false;
    CVQTextFormat working;
    for (int i = 1; i <= 7; ++i) {
        char entry[64];
        std::snprintf(entry, sizeof(entry), "%.40s%02d.%.16s", prefix, i, stateName);
        const std::string indexKey = std::string(entry) + ".index";
        const int textId = reader->GetInt(section, indexKey.c_str(), 0);
        if (textId == 0) continue;
        ReadTextStyle(&working, reader, section, entry);
        formats->SetFormat(static_cast<unsigned>(textId), state, working.Clone());
    }
    return true;
}

bool GetStateName(CVQMultipleTextFormat* formats, CVQIniFileReader* reader, const char* section,
                  const char* prefix, CVQControlTemplateCacheEntry* /*entry*/) {
    static const char* const kStateNames[CVQMultipleTextFormat::kStates] = {"default", "highlighted",
                                                                            "pressed", "disabled"};
    bool ok = true;
    for (int state = 0; state < CVQMultipleTextFormat::kStates; ++state)
        ok &= ReadNumberedList(formats, reader, section, prefix, kStateNames[state], state);
    return ok;
}
