// The popup menu of preset names and the store of its item texts.
#include "source/audioeffects/parameters/PresetMenu.h"

#include "source/audioeffects/effect/IAudioEffect.h"
#include "platform/mfc/Mfc.h"

#include <cstring>
#include <new>
#include <string>

namespace {

constexpr size_t kNameChars = 62;  // the current name compared with the entries
constexpr size_t kEntryChars = 63; // the text of an entry

// Null until the first menu is built and again after FreeMenuStringArray; a later build then makes
// a new store.
CPtrArray* g_pMenuStrings = nullptr;

// RemoveAll drops only the pointers, so each text is deleted first, with the array form that
// matches StoreText.
void FreeTexts(CPtrArray& store) {
    for (INT_PTR i = 0; i < store.GetSize(); ++i)
        delete[] static_cast<char*>(store.GetAt(i));
    store.RemoveAll();
}

std::string Prefix(const char* text, size_t chars) {
    if (!text) return std::string();
    return std::string(text, strnlen(text, chars));
}

// The search restarts at the beginning after each replacement, so four spaces shrink to three,
// two, then one. The replacement must not contain the searched text, or the loop would not end.
void ReplaceAll(std::string& text, const char* from, const char* to) {
    for (size_t at; (at = text.find(from)) != std::string::npos;) {
        text.replace(at, std::strlen(from), to);
        // Doubling ampersands lengthens the text; this cut keeps it within the fixed block
        // StoreText allocates.
        if (text.size() > kEntryChars) text.resize(kEntryChars);
    }
}

// The entry text of a display name: two spaces become one, " & " shows its ampersand.
std::string EntryText(const char* name) {
    std::string text = Prefix(name, kEntryChars);
    // Spaces are collapsed first so that "A  &  B" becomes "A & B" and the ampersand step can then
    // match it.
    ReplaceAll(text, "  ", " ");
    ReplaceAll(text, " & ", " && ");
    return text;
}

// A text block owned by the store, or null when it cannot be allocated or stored.
char* StoreText(CPtrArray& store, const std::string& text) {
    char* block = new (std::nothrow) char[PRESET_MENU_TEXT_BYTES];
    if (!block) return nullptr;
    // CPtrArray reports a failed growth by throwing; the block is not in the store at that point
    // and must be freed here.
    try {
        store.Add(block);
    } catch (CException* e) {
        e->Delete();
        delete[] block;
        return nullptr;
    }
    // At most 63 characters plus the zero are copied, which fits the 65-byte block.
    std::memcpy(block, text.c_str(), text.size() + 1);
    return block;
}

} // namespace

CPtrArray* ResetMenuStringArray() {
    if (g_pMenuStrings) {
        FreeTexts(*g_pMenuStrings);
        return g_pMenuStrings;
    }
    g_pMenuStrings = new (std::nothrow) CPtrArray();
    return g_pMenuStrings;
}

void FreeMenuStringArray() {
    if (!g_pMenuStrings) return;
    FreeTexts(*g_pMenuStrings);
    delete g_pMenuStrings;
    g_pMenuStrings = nullptr;
}

bool BuildPresetMenu(IAudioEffect* effect, IAudioEffect* other, HMENU menu, int firstId, int lastId,
                     int listIndex, int otherListIndex, unsigned int options) {
    if (!effect || !menu || !::IsMenu(menu)) return false;
    const UINT entryFlags = (options & PRESET_MENU_OWNERDRAW) ? MF_OWNERDRAW : 0;
    int number = -1;
    std::string current = Prefix(effect->GetMatchingPresetDisplayName(&number, listIndex), kNameChars);
    char disabled = 0;
    const char* p = effect->GetFirstPresetDisplayName(&disabled, listIndex);
    // Emptying the store frees the texts of the previous menu, even when the list then turns out
    // to be empty.
    CPtrArray* store = ResetMenuStringArray();
    if (!store) return false;
    if (!p || !*p) return true;

    IAudioEffect* list = effect;
    int index = listIndex;
    int id = firstId;
    int entries = 0;
    char separator = 0;
    bool checked = false;
    for (;;) {
        if (!disabled) {
            const std::string text = EntryText(p);
            if (char* block = StoreText(*store, text)) {
                // The separator is added only ahead of an entry that was stored, and not at the
                // top of the menu.
                if (separator && entries > 0) ::AppendMenuA(menu, MF_SEPARATOR | entryFlags, 0, nullptr);
                UINT flags = MF_STRING | entryFlags;
                // Only the first entry with the current name gets the check mark, even if the name
                // occurs again.
                if (!checked && Prefix(p, kEntryChars) == current) {
                    flags |= MF_CHECKED;
                    checked = true;
                }
                ::AppendMenuA(menu, flags, static_cast<UINT_PTR>(id), block);
                ++entries;
            }
        }
        // A disabled or unstored name still uses up its id, so ids follow list positions: with
        // firstId 100 and the second name disabled, the entries get 100 and 102.
        if (++id > lastId) return true;
        separator = 0;
        disabled = 0;
        p = list->GetNextPresetDisplayName(&separator, &disabled, index);
        // When the first list runs out, the walk moves on to the second effect. Clearing other
        // below makes this happen once, and an other equal to effect is not listed twice.
        if ((!p || !*p) && other && other != list) {
            // The name to be checked changes to the second effect's only under this condition;
            // otherwise the first effect's name is compared with the second list too.
            if (number == 0 && !other->IsSwitch1Set(true))
                current = Prefix(other->GetMatchingPresetDisplayName(nullptr, otherListIndex), kNameChars);
            disabled = 0;
            p = other->GetFirstPresetDisplayName(&disabled, otherListIndex);
            separator = 1;
            list = other;
            index = otherListIndex;
            other = nullptr;
        }
        if (!p || !*p) return true;
    }
}
