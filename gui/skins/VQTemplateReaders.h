// What every template reader shares: the key reader of one section with the value kinds of skin files,
// the base-template copy, template references, and the look records several classes embed.
#pragma once

#include "foundation/VQIniFileReader.h"
#include "gui/graphics/VQGenericOptions.h"
#include "gui/skins/VQControlTemplateCacheEntry.h"
#include "platform/mfc/Mfc.h"

#include <string>
#include <vector>

class CVQ_DIBBase;
class CVQTextFormat;
class CVQMultipleTextFormat;

// An image and the rectangle of the skin it shows.
struct VQImageSlot {
    CVQ_DIBBase* dib = nullptr;
    RECT placement = {0, 0, 0, 0};
};

// Frames first to last, with cycles (0: no limit); hold keeps the frame from returning from the last
// frame to the first; interval in milliseconds.
struct VQIconAnimation {
    UINT first = 0;
    UINT last = 0;
    int cycles = 0;
    int hold = 0;
    int interval = 30;
};

// A key name given as text or string; a string made for the call lives until the call returns.
struct VQKeyName {
    VQKeyName(const char* name) : text(name) {}
    VQKeyName(const std::string& name) : text(name.c_str()) {}
    const char* text;
};

// Keys made of a prefix and a suffix, built in place: each key is valid until the next one is made.
class VQPrefixedKey {
public:
    explicit VQPrefixedKey(const char* prefix, const char* separator = ".");
    const char* operator()(const char* suffix);

private:
    char m_text[192];
    size_t m_length;
};

// The keys of one template section. A key counts as present when its value is not empty; an absent
// key leaves its field unchanged unless a reader says otherwise.
class CVQTemplateKeyReader {
public:
    CVQTemplateKeyReader(CVQIniFileReader* reader, const char* section, CVQControlTemplateCacheEntry* entry)
        : m_reader(reader), m_section(section), m_entry(entry) {}

    // Readers, the vocabulary and the section are all there.
    bool IsValid() const;
    bool Has(VQKeyName key) const;
    // At most maxChars characters of the value; false when absent.
    bool Text(VQKeyName key, std::string* value, size_t maxChars = 511) const;
    // Names joined by vertical bars: a present key replaces the field.
    bool Names(VQKeyName key, unsigned* field) const;
    bool Names(VQKeyName key, unsigned long* field) const;
    bool Names16(VQKeyName key, WORD* field) const;
    bool Names16(VQKeyName key, SHORT* field) const;
    // GetInt with the field as default.
    void Int(VQKeyName key, int* field) const;
    void Int16(VQKeyName key, SHORT* field) const;
    // atol of a present value.
    bool Atol(VQKeyName key, int* field) const;
    bool Rect(VQKeyName key, RECT* field) const;
    // The first two numbers of a rectangle text.
    bool Point(VQKeyName key, POINT* field) const;
    bool Size(VQKeyName key, SIZE* field) const;
    // With the [general] named values (needs the template entry), and plain.
    void Color(VQKeyName key, COLORREF* field) const;
    void PlainColor(VQKeyName key, COLORREF* field) const;
    void DIB(VQKeyName key, const char* defaultName, CVQ_DIBBase** field) const;
    void Font(LOGFONTA* field, const char* key = "font",
              const char* alternativeKey = "font.alternative") const;
    void Options(unsigned* field) const;
    bool Generic(const std::string& prefix, tagsVQGUIGenericOptions* field) const;

    // Copies the record of the "baseTemplate" section over record (its class must be className); true
    // without the key, false when the base cannot be had.
    template <class T> bool Base(T* record, const char* className) const {
        std::string name;
        if (!Text("baseTemplate", &name)) return true;
        void* base = m_entry->ResolveSection(name.c_str(), className);
        if (!base) return false;
        if (base != record) *record = *static_cast<const T*>(base);
        return true;
    }
    // A template reference: the record of the named section of className, or null (also when absent).
    // Returns false when the key names no usable section.
    template <class T>
    bool Reference(VQKeyName key, const char* className, const T** field, bool nullWhenMissing = true) const {
        std::string name;
        if (!Text(key, &name)) return true;
        const T* found = static_cast<const T*>(m_entry->ResolveSection(name.c_str(), className));
        if (found || nullWhenMissing) *field = found;
        return found != nullptr;
    }

    CVQIniFileReader* GetReader() const { return m_reader; }
    const char* GetSection() const { return m_section; }
    CVQControlTemplateCacheEntry* GetEntry() const { return m_entry; }

private:
    // The section's key=value list is fetched at the first question and answers every later one, so
    // that the many absent keys of a template cost no look-up in the INI model. The value as written,
    // null when absent; known is false for a name too long for the list (then ask the INI model).
    const char* RawValue(VQKeyName key, bool* known) const;
    // The value as GetString gives it (without enclosing double quotes); its length, 0 when absent.
    size_t Find(VQKeyName key, const char** text) const;
    bool MayHave(VQKeyName key) const;
    // The value of a present key (up to 511 characters).
    bool Value(VQKeyName key, char (&value)[512]) const;

    struct KeyEntry {
        unsigned name;  // offset of the lower-case name in m_names
        unsigned value; // offset of the value as written
    };

    CVQIniFileReader* m_reader;
    const char* m_section;
    CVQControlTemplateCacheEntry* m_entry;
    mutable std::string m_names;          // the section's entries, names in ASCII lower case, NUL-separated
    mutable std::vector<KeyEntry> m_keys; // sorted by name
    mutable std::string m_longValue;
    mutable bool m_scanned = false;
};

// True when any key but prefix.quality was present.
bool ReadGenericOptions(tagsVQGUIGenericOptions* options, CVQIniFileReader* reader, const char* section,
                        const char* prefix);
bool ReadIconAnimation(VQIconAnimation* animation, CVQIniFileReader* reader, const char* section,
                       const char* key);
bool ReadTextStyle(CVQTextFormat* style, CVQIniFileReader* reader, const char* section, const char* prefix);
// Entries prefix01 to prefix07 of one state name, stored under state index state (0 to 3).
bool ReadNumberedList(CVQMultipleTextFormat* formats, CVQIniFileReader* reader, const char* section,
                      const char* prefix, const char* stateName, int state);
// The four state names "default", "highlighted", "pressed", "disabled" as states 0 to 3.
bool GetStateName(CVQMultipleTextFormat* formats, CVQIniFileReader* reader, const char* section,
                  const char* prefix, CVQControlTemplateCacheEntry* entry);
