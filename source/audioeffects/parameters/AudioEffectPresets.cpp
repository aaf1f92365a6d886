// The effect's two preset lists: names, display names, matching, selection and parameter menus.
#include "source/audioeffects/effect/AudioEffect.h"

#include "source/audioeffects/parameters/AudioEffectPreset.h"
#include "source/audioeffects/lists/MRList.h"
#include "dspdll/services/TranslateName.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <numeric>
#include <vector>

namespace {

constexpr int kPresetListCount = 2;
// Given as a preset number, this means the preset whose current mark is set; GetPreset and
// SelectPreset resolve it before they treat the number as a position.
constexpr int kMarkedPreset = -2;
// A caller that puts this into *number gets an empty name from GetMatchingPresetName without any
// parameter being compared.
constexpr int kNoSearch = -100;
constexpr int kDisplayNameLength = 63;
constexpr int kMenuValueLength = 100; // key values up to 99 characters
constexpr int kSubMenuLength = 64;    // up to 63 characters
constexpr int kSectionNamesLength = 4096;

bool IsInIDs(int id, const int* ids, int idCount) {
    for (int i = 0; ids && i < idCount; ++i) {
        if (ids[i] == id) return true;
    }
    return false;
}

// Walks a list under its lock and gives the element at a position, or null.
AudioEffectPreset* PresetAt(CMRList<AudioEffectPreset>* list, int number) {
    // Positions count from 0. GetNext takes no argument, so the walk uses a place kept by the list
    // itself, the same one that the first/next name enumeration relies on. The list keeps
    // ownership of the element returned.
    if (!list || number < 0) return nullptr;
    AudioEffectPreset* found = nullptr;
    list->Lock();
    int position = 0;
    for (AudioEffectPreset* p = list->GetFirst(); p; p = list->GetNext(), ++position) {
        if (position == number) {
            found = p;
            break;
        }
    }
    list->Unlock();
    return found;
}

void SetByte(char* out, std::uint8_t value) {
    if (out) *out = static_cast<char>(value);
}

// A decimal number from a menu file; a text that is not a finite number gives fallback.
float ParseMenuValue(const char* text, float fallback) {
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    // strtod stops at the first character that does not fit, so "12.5 dB" gives 12.5. When end has
    // not moved nothing was read. The size limit lies just below the largest float, so "1e39"
    // gives fallback instead of an out-of-range conversion.
    if (end == text || !std::isfinite(value) || std::fabs(value) > 3.4e38) return fallback;
    return static_cast<float>(value);
}

// ids 0 .. count-1, for the float presets that give their values in parameter order.
bool SequentialIds(int count, std::vector<int>& ids) {
    try {
        // Callers check that count is at least 1; a count of 3 gives 0, 1, 2. A failed allocation
        // is turned into false here.
        ids.resize(static_cast<size_t>(count));
    } catch (...) {
        return false;
    }
    std::iota(ids.begin(), ids.end(), 0);
    return true;
}

} // namespace

// --- lists ---

CMRList<AudioEffectPreset>* CAudioEffect::PresetList(int listIndex) const {
    if (listIndex < 0 || listIndex >= kPresetListCount) return nullptr;
    return m_pPresetLists[listIndex];
}

CMRList<AudioEffectPreset>* CAudioEffect::MakePresetList(int listIndex) {
    if (listIndex < 0 || listIndex >= kPresetListCount) return nullptr;
    // Lists come into being with the first addition, while PresetList only looks them up and may
    // answer null. If that addition then fails, the empty list stays and HasPresetList answers
    // true.
    if (!m_pPresetLists[listIndex]) {
        m_pPresetLists[listIndex] = new (std::nothrow) CMRList<AudioEffectPreset>(true, false, true);
        if (m_pPresetLists[listIndex]) m_pPresetLists[listIndex]->SetHost(m_pHost);
    }
    return m_pPresetLists[listIndex];
}

void CAudioEffect::FreePresets() {
    ClearPresets(-1);
}

void CAudioEffect::ClearPresets(int listIndex) { // 287
    for (int i = 0; i < kPresetListCount; ++i) {
        // A negative index clears both lists, 0 or 1 clears that one, and a larger index clears
        // nothing.
        if (listIndex >= 0 && i != listIndex) continue;
        if (!m_pPresetLists[i]) continue;
        m_pPresetLists[i]->RemoveAll(true);
        delete m_pPresetLists[i];
        // Null makes PresetList report no list and lets MakePresetList build a new one on the next
        // addition.
        m_pPresetLists[i] = nullptr;
    }
}

// --- matching ---

bool CAudioEffect::PresetMatches(const AudioEffectPreset* preset, const int* ids, int idCount, bool onlyIds) {
    // Without ids every value with a non-null entry is compared, apart from the id that is never
    // compared. With ids {1} and a preset for ids 0, 1 and 2, onlyIds false compares 0 and 2,
    // while onlyIds true compares just 1. A preset left with nothing to compare counts as a match.
    for (int i = 0; i < preset->count; ++i) {
        if (!preset->values[i]) continue;
        const int id = preset->ids[i];
        if (id == AE_PRESET_ID_NOT_COMPARED) continue;
        if (ids && IsInIDs(id, ids, idCount) != onlyIds) continue;
        if (!ids && onlyIds) continue;
        const float currentValue = GetParameterValueByID(id, nullptr, 0, 0);
        if (!PresetValueMatches(*preset->values[i], currentValue, m_fPresetTolerance)) return false;
    }
    return true;
}

int CAudioEffect::FindMatchingPreset(const int* ids, int idCount, bool onlyIds, int listIndex) {
    CMRList<AudioEffectPreset>* list = PresetList(listIndex);
    if (!list) return -1;
    int found = -1;
    // The lock is held while the parameter values are read and compared. The first match ends the
    // walk, so of two presets with equal values the one at the lower position is reported.
    list->Lock();
    int position = 0;
    for (AudioEffectPreset* p = list->GetFirst(); p; p = list->GetNext(), ++position) {
        if (PresetMatches(p, ids, idCount, onlyIds)) {
            found = position;
            break;
        }
    }
    list->Unlock();
    return found;
}

AudioEffectPreset* CAudioEffect::FindPreset(int* number, int listIndex) { // 289
    // The search yields a position, and a second walk turns it into the record. *number becomes -1
    // when nothing matches.
    const int found = FindMatchingPreset(nullptr, 0, false, listIndex);
    if (number) *number = found;
    return found >= 0 ? PresetAt(PresetList(listIndex), found) : nullptr;
}

int CAudioEffect::FindPresetIgnoringIDs(const int* ids, int idCount, int listIndex) { // 81
    return FindMatchingPreset(ids, idCount, false, listIndex);
}

int CAudioEffect::FindPresetForIDs(const int* ids, int idCount, int listIndex) { // 82
    return FindMatchingPreset(ids, idCount, true, listIndex);
}

int CAudioEffect::FindPresetWithValue(int listIndex, int id, int mask, int after, float value) {
    CMRList<AudioEffectPreset>* list = PresetList(listIndex);
    if (!list) return -1;
    int found = -1;
    list->Lock();
    int position = 0;
    for (AudioEffectPreset* p = list->GetFirst(); p && found < 0; p = list->GetNext(), ++position) {
        // The position in after is itself excluded: pass -1 to begin with the first preset, then
        // pass each result back in to find the next one.
        if (position <= after) continue;
        for (int i = 0; i < p->count; ++i) {
            if (!p->values[i] || p->ids[i] != id) continue;
            const float v = *p->values[i];
            // For this id the stored value is a set of bits tested against mask, and value plays
            // no part: a stored 6 matches mask 2 but not mask 8. The bounds keep the rounded
            // number within a 32-bit long. Other ids ignore mask and use a fixed absolute
            // tolerance, not the one set by SetPresetTolerance.
            if (id == AE_PRESET_ID_NOT_COMPARED) {
                if (v > 0.0f && v < 2147483647.0f &&
                    (static_cast<long>(std::lround(v)) & (mask & 0xFFFF)) != 0)
                    found = position;
            } else if (std::fabs(static_cast<double>(v) - value) < AE_PRESET_TOLERANCE) {
                found = position;
            }
            break; // only the first value for id counts
        }
    }
    list->Unlock();
    return found;
}

float CAudioEffect::SetPresetTolerance(float tolerance) { // 70
    // A tolerance outside the open range 0 to 1, or NaN, is ignored, so a call with 0 just reads
    // the present setting.
    if (tolerance > 0.0f && tolerance < 1.0f) m_fPresetTolerance = tolerance;
    return m_fPresetTolerance;
}

// --- queries ---

int CAudioEffect::GetPresetCount(int listIndex) { // 71
    CMRList<AudioEffectPreset>* list = PresetList(listIndex);
    return list ? list->GetCount() : 0;
}

int CAudioEffect::GetPresetNumber(int listIndex) { // 72
    int number = -1;
    FindPreset(&number, listIndex);
    return number;
}

const char* CAudioEffect::GetFirstPresetName(char* disabled, int listIndex) { // 73
    CMRList<AudioEffectPreset>* list = PresetList(listIndex);
    // Restarts the list's own walk, which GetNextPresetName continues, so the two belong together
    // on the same listIndex. An empty name is the answer once no element is left.
    AudioEffectPreset* p = list ? list->GetFirst() : nullptr;
    SetByte(disabled, p ? p->disabled : 0);
    return p ? p->name : "";
}

const char* CAudioEffect::GetNextPresetName(char* separatorBefore, char* disabled, int listIndex) { // 74
    CMRList<AudioEffectPreset>* list = PresetList(listIndex);
    AudioEffectPreset* p = list ? list->GetNext() : nullptr;
    SetByte(separatorBefore, p ? p->separatorBefore : 0);
    SetByte(disabled, p ? p->disabled : 0);
    return p ? p->name : "";
}

const char* CAudioEffect::GetPresetName(int number, int listIndex) { // 75
    AudioEffectPreset* p = GetPreset(number, listIndex);
    return p ? p->name : "";
}

const char* CAudioEffect::GetMatchingPresetName(int* number, int listIndex) { // 76
    if (number && *number == kNoSearch) return "";
    AudioEffectPreset* p = FindPreset(number, listIndex);
    return p ? p->name : "";
}

const char* CAudioEffect::GetFirstPresetDisplayName(char* disabled, int listIndex) { // 77
    // Each list has its own counter, reset here and raised before use by GetNextPresetDisplayName,
    // so the first name is number 0 and the second number 1.
    if (listIndex >= 0 && listIndex < kPresetListCount) m_nPresetEnumCount[listIndex] = 0;
    const char* name = GetFirstPresetName(disabled, listIndex);
    return TranslatePresetName(0, name, nullptr, listIndex);
}

const char* CAudioEffect::GetNextPresetDisplayName(char* separatorBefore, char* disabled,
                                                   int listIndex) { // 78
    int number = 0;
    if (listIndex >= 0 && listIndex < kPresetListCount) number = ++m_nPresetEnumCount[listIndex];
    const char* name = GetNextPresetName(separatorBefore, disabled, listIndex);
    return TranslatePresetName(number, name, nullptr, listIndex);
}

const char* CAudioEffect::GetPresetDisplayName(int number, int listIndex) { // 79
    return TranslatePresetName(number, GetPresetName(number, listIndex), nullptr, listIndex);
}

const char* CAudioEffect::GetMatchingPresetDisplayName(int* number, int listIndex) { // 80
    // The name must be fetched first, because that call writes the position into *number, which
    // the next line reads.
    const char* name = GetMatchingPresetName(number, listIndex);
    return TranslatePresetName(number ? *number : -1, name, nullptr, listIndex);
}

bool CAudioEffect::HasPresetList(int listIndex) { // 83
    return PresetList(listIndex) != nullptr;
}

bool CAudioEffect::HasPreset(int number, int listIndex) { // 84
    return GetPreset(number, listIndex) != nullptr;
}

int CAudioEffect::FindPresetByName(const char* name, int listIndex) { // 280
    CMRList<AudioEffectPreset>* list = PresetList(listIndex);
    if (!list || !name || !*name) return -1;
    int found = -1;
    list->Lock();
    int position = 0;
    for (AudioEffectPreset* p = list->GetFirst(); p; p = list->GetNext(), ++position) {
        // The comparison ignores case and sees the stored name, with its markers removed and
        // possibly shortened: a preset added as "--Hall" is found by "hall", not by "--Hall".
        if (_stricmp(p->name, name) == 0) {
            found = position;
            break;
        }
    }
    list->Unlock();
    return found;
}

const char* CAudioEffect::GetCurrentPresetSubMenu(int listIndex) { // 281
    CMRList<AudioEffectPreset>* list = PresetList(listIndex);
    // This asks the list for the element its walk stands on, not for the preset whose current mark
    // is set.
    AudioEffectPreset* p = list ? list->GetCurrent() : nullptr;
    return p && p->subMenu ? p->subMenu : "";
}

const char* CAudioEffect::TranslatePresetName(int /*number*/, const char* name, char* out,
                                              int listIndex) { // 282
    if (out) out[0] = 0;
    if (listIndex < 0 || listIndex >= kPresetListCount) return "";
    // The result lives in one buffer per list, so it lasts until the next display name is made for
    // the same list; the other list does not disturb it.
    char* buffer = m_szPresetDisplayName[listIndex];
    buffer[0] = 0;
    if (!name || !*name) return buffer; // no preset: no display name, so enumerations still end
    const CVqString text = TranslateName(name, 0, false, false);
    // The translated text is a local object that ends with this call, hence the copy. Anything
    // beyond 63 characters is cut off.
    std::snprintf(buffer, kDisplayNameLength + 1, "%s", static_cast<const char*>(text));
    return buffer;
}

AudioEffectPreset* CAudioEffect::GetMarkedPreset(int listIndex, int* number) { // 283
    // Set before the list is looked up, so a missing list and a list without a mark both report
    // -1.
    if (number) *number = -1;
    CMRList<AudioEffectPreset>* list = PresetList(listIndex);
    if (!list) return nullptr;
    AudioEffectPreset* found = nullptr;
    list->Lock();
    int position = 0;
    for (AudioEffectPreset* p = list->GetFirst(); p; p = list->GetNext(), ++position) {
        if (p->current) {
            found = p;
            if (number) *number = position;
            break;
        }
    }
    list->Unlock();
    return found;
}

bool CAudioEffect::SelectMarkedPreset(int listIndex) { // 284
    int number = -1;
    if (!GetMarkedPreset(listIndex, &number)) return false;
    // The number is a real position of 0 or more here, so SelectPreset does not come back to this
    // method.
    SelectPreset(number, 0, listIndex);
    return true;
}

int CAudioEffect::MarkPresetByMask(int mask, int listIndex) { // 285
    CMRList<AudioEffectPreset>* list = PresetList(listIndex);
    if (!list) return -1;
    int found = -1;
    list->Lock();
    // The old mark goes before the search for a new one, so when no mask fits the result is -1 and
    // this mark stays cleared. Both walks run under one lock.
    for (AudioEffectPreset* p = list->GetFirst(); p; p = list->GetNext())
        if (p->current) {
            p->current = 0; // the current preset's mark only
            break;
        }
    int position = 0;
    for (AudioEffectPreset* p = list->GetFirst(); p; p = list->GetNext(), ++position) {
        // The cast stops sign extension: a stored mask of -1 must act as 0xFFFF, otherwise it
        // would also match bits above the lowest 16, such as 0x10000. A preset without a mask
        // holds 0 and never matches.
        if ((static_cast<std::uint16_t>(p->mask) & mask) != 0) {
            p->current = 1;
            found = position;
            break;
        }
    }
    list->Unlock();
    return found;
}

AudioEffectPreset* CAudioEffect::GetPreset(int number, int listIndex) { // 288
    // Other negative numbers fall through to PresetAt, which answers null.
    if (number == kMarkedPreset) return GetMarkedPreset(listIndex, nullptr);
    return PresetAt(PresetList(listIndex), number);
}

// --- selection ---

int CAudioEffect::SelectPreset(int number, int /*reserved*/, int listIndex) { // 85
    if (number == kMarkedPreset) return SelectMarkedPreset(listIndex) ? AE_OK : AE_ERR_ARGUMENT;
    // The searches answer -1 for no match, so passing that on changes nothing and counts as
    // success.
    if (number == -1) return AE_OK;
    AudioEffectPreset* preset = GetPreset(number, listIndex);
    if (!preset || preset->count <= 0) return AE_ERR_ARGUMENT;
    for (int i = 0; i < preset->count; ++i) {
        // Null entries leave their parameter untouched. The id that matching skips is not skipped
        // here; its value is passed on like the others.
        if (preset->values[i]) SetParameterValueByID(preset->ids[i], *preset->values[i], false, false, 0, 0);
    }
    // Called once after the whole set has been written, not once for each value.
    OnParameterChanged(-1);
    // Positions 0 and 1 of list 0 have special meaning for the effect's state. A marked preset
    // gets the same treatment, because SelectMarkedPreset passes its real position.
    if (listIndex == 0 && number == 1) SetStateFlags(EFFECT_DEFAULT);
    if (listIndex == 0 && number == 0) {
        SetStateFlags(EFFECT_WAS_RESETED);
        ClearStateFlags(EFFECT_CHANGED);
    }
    return AE_OK;
}

// --- additions ---

AudioEffectPreset* CAudioEffect::NewPreset(const char* name, const float* values, const int* ids, int count,
                                           int selector) { // 286
    return AudioEffectPreset::Create(name, values, ids, count, selector);
}

int CAudioEffect::InsertPreset(int position, const char* name, const float* values, const int* ids, int count,
                               int listIndex, int selector, const char* subMenu) {
    // Name and arrays are checked before MakePresetList, so a call refused here does not create a
    // list.
    if (!name || !*name) return AE_ERR_NAME;
    if (!values || !ids || count < 1) return AE_ERR_ARRAY;
    CMRList<AudioEffectPreset>* list = MakePresetList(listIndex);
    if (!list) return AE_ERR_ARGUMENT;
    // The record belongs to this method until the list accepts it, so each failure below has to
    // delete it.
    AudioEffectPreset* preset = NewPreset(name, values, ids, count, selector);
    if (!preset) return AE_ERR_ARGUMENT;
    if (!preset->SetSubMenu(subMenu)) {
        delete preset;
        return AE_ERR_ARGUMENT;
    }
    list->Lock();
    bool added;
    // GetFirst does two jobs: it detects an empty list and puts the walk on the first element for
    // the steps below.
    if (position < 0 || !list->GetFirst()) {
        added = list->AddTailData(preset);
    } else {
        // The new preset goes behind the element at position, not in its place: with A, B, C and
        // position 1 the walk steps once to B and the result is A, B, new, C. Position 0 therefore
        // never puts a preset in front of the first.
        for (int i = 0; i < position && list->GetNext(); ++i) {
        }
        added = list->InsertAfterCurrentData(preset);
    }
    list->Unlock();
    // Out of memory for the list element: nothing is added.
    if (!added) {
        delete preset;
        return AE_ERR_ARGUMENT;
    }
    return AE_OK;
}

int CAudioEffect::AddPreset(const char* name, const float* values, const int* ids, int count, int listIndex,
                            int selector, const char* subMenu) { // 290
    return InsertPreset(-1, name, values, ids, count, listIndex, selector, subMenu);
}

int CAudioEffect::AddPresetFloat(const char* name, const float* values, int count, int listIndex,
                                 int selector,
                                 const char* subMenu) { // 291
    // Passing null ids lets InsertPreset choose the error: AE_ERR_NAME for a missing name,
    // otherwise AE_ERR_ARRAY.
    if (count < 1) return AddPreset(name, values, nullptr, count, listIndex, selector, subMenu);
    std::vector<int> ids;
    if (!SequentialIds(count, ids)) return AE_ERR_ARGUMENT;
    // The id vector may end with this call because the record keeps its own copy.
    return AddPreset(name, values, ids.data(), count, listIndex, selector, subMenu);
}

int CAudioEffect::AddPresetEx(int position, const char* name, const float* values, const int* ids, int count,
                              int listIndex, int selector) { // 292
    // A negative position would mean append in InsertPreset; here it becomes 0, so the preset goes
    // behind the first one.
    return InsertPreset(position < 0 ? 0 : position, name, values, ids, count, listIndex, selector, nullptr);
}

int CAudioEffect::AddPresetFloatEx(int position, const char* name, const float* values, int count,
                                   int listIndex, int selector) { // 293
    // Handled before SequentialIds, which would otherwise be asked for a negative size.
    if (count < 1) return AddPresetEx(position, name, values, nullptr, count, listIndex, selector);
    std::vector<int> ids;
    if (!SequentialIds(count, ids)) return AE_ERR_ARGUMENT;
    return AddPresetEx(position, name, values, ids.data(), count, listIndex, selector);
}

// --- parameter menus ---

bool CAudioEffect::LoadParameterMenu(const char* file, const char* presetName, bool rangeMode, INT_PTR menuId,
                                     AudioEffectMenuTable* menuTable, int listIndex, int /*idValue*/,
                                     int selector) { // 294
    // Reads one value per parameter from an INI file, using the parameter names as keys. Normal
    // mode adds the values as one preset; range mode adds none and changes parameter ranges
    // instead. The result tells whether the preset was added or, in range mode, whether at least
    // one range was accepted.
    if (!file || !*file) return false;
    try {
        std::vector<char> sections(kSectionNamesLength, 0);
        GetPrivateProfileSectionNamesA(sections.data(), kSectionNamesLength, file);
        // The names arrive one after another, each ended by a zero, so the buffer's start is the
        // first section's name. Only that section is read.
        const char* section = sections.data();
        if (!*section) return false;

        std::vector<int> indexes, ids;
        std::vector<float> values;
        const int count = GetParameterCount(0, 0);
        for (int index = 0; index < count; ++index) {
            // These bits are AE_PARAM_NOT_STORED and AE_PARAM_NOT_IN_INI; such parameters are left
            // out of the menu as well.
            if (TestParameterFlags(index, 0x01) || TestParameterFlags(index, 0x80)) continue;
            const char* key = GetParameterName(index, 0, 0);
            if (!key || !*key) continue;
            char text[kMenuValueLength] = {};
            GetPrivateProfileStringA(section, key, "", text, kMenuValueLength, file);
            // A missing or empty key leaves the parameter out, so a preset changes just what its
            // file mentions. A key with unreadable text stays in and takes the parameter's
            // default.
            if (!*text) continue;
            float defaultValue = 0.0f;
            GetParameterRange(index, nullptr, nullptr, &defaultValue, 0, 0);
            // The three vectors grow together; entry i of each belongs to the same parameter,
            // which both modes below rely on.
            indexes.push_back(index);
            ids.push_back(GetParameterID(index));
            values.push_back(ParseMenuValue(text, defaultValue));
        }

        if (rangeMode) {
            bool changed = false;
            for (size_t i = 0; i < indexes.size(); ++i) {
                const int index = indexes[i];
                const char* name = GetParameterName(index, 0, 0);
                float minValue = 0.0f, maxValue = 0.0f;
                // The present range is the starting point, so a file may give one limit alone.
                // With a range of 0 to 1, a "_max" key of 2 and a value of 1.5, SetParameterRange
                // receives 0, 2 and 1.5.
                GetParameterRange(index, &minValue, &maxValue, nullptr, 0, 0);
                char key[kMenuValueLength + 8], text[kMenuValueLength] = {};
                std::snprintf(key, sizeof key, "%s_min", name);
                if (GetPrivateProfileStringA(section, key, "", text, kMenuValueLength, file) > 0)
                    minValue = ParseMenuValue(text, minValue);
                std::snprintf(key, sizeof key, "%s_max", name);
                text[0] = 0;
                if (GetPrivateProfileStringA(section, key, "", text, kMenuValueLength, file) > 0)
                    maxValue = ParseMenuValue(text, maxValue);
                if (SetParameterRange(index, minValue, maxValue, values[i]) == 1) changed = true;
                if (menuTable) {
                    AudioEffectMenuEntry* entry = menuTable->GetEntry(menuId);
                    // The range is recorded whether or not SetParameterRange answered 1.
                    if (entry) entry->ranges.push_back({index, minValue, maxValue, values[i]});
                }
            }
            return changed;
        }

        char subMenu[kSubMenuLength + 1] = {};
        // At most 63 characters are read into a buffer of 65, which leaves room for the added
        // backslash and the closing zero. "Rooms" becomes "Rooms\", while an empty submenu stays
        // empty.
        GetPrivateProfileStringA(section, "SubMenu", "", subMenu, kSubMenuLength, file);
        const size_t length = std::strlen(subMenu);
        if (length > 0 && subMenu[length - 1] != '\\') {
            subMenu[length] = '\\';
            subMenu[length + 1] = 0;
        }
        // If no key was found the count is 0 and AddPreset refuses it, so the method answers
        // false. The values are copied, so the vectors can still be used for the table below.
        const int result = AddPreset(presetName, values.data(), ids.data(), static_cast<int>(values.size()),
                                     listIndex, selector, subMenu);
        if (menuTable) {
            AudioEffectMenuEntry* entry = menuTable->GetEntry(menuId);
            if (entry) {
                // Built completely before it is appended, so running out of memory on the way
                // leaves no half-filled preset in the table.
                AudioEffectMenuPresetEntry preset;
                preset.name = presetName ? presetName : "";
                preset.subMenu = subMenu;
                preset.values = values;
                preset.ids = ids;
                preset.count = static_cast<int>(values.size());
                entry->presets.push_back(std::move(preset));
                entry->rebuild = 0;
            }
        }
        return result == AE_OK;
    } catch (...) {
        // Failed allocations end here. Ranges already set, or a preset already added, are not
        // taken back.
        return false;
    }
}
