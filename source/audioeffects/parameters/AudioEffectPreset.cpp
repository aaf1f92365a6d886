/*
 * Turns a marked-up preset name and two parallel arrays of values and ids into a record that owns
 * its own copies, and judges whether a stored value counts as equal to a current one. Create sends
 * the name through ApplyPresetNameMarkers, which sets the record's flags and mask before storing
 * the remaining text, then copies the arrays. The destructor frees those copies. The menu table at
 * the end works independently, finding or appending an entry by its id.
 */
#include "source/audioeffects/parameters/AudioEffectPreset.h"

#include "source/audioeffects/lists/CopyString.h"

#include <cmath>
#include <cstring>
#include <new>

namespace {

constexpr int kMaskPositions = 4; // a '#' at character position 1 to 4 ends a mask
constexpr int kLongNameKeep = 61; // a name passed longer than 64 keeps 61 characters and "..."

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The "++" marker: text points behind it; answers the text after what the marker removes.
const char* ReadMaskMarker(AudioEffectPreset& preset, const char* text, int selector) {
    int hash = -1;
    for (int i = 0; i <= kMaskPositions && text[i]; ++i) {
        if (text[i] == '#') {
            hash = i;
            break;
        }
    }
    // With no '#' in reach the digits stay part of the name: "++12345#A" has its '#' at position
    // 5, so the preset is marked and its name becomes "12345#A".
    if (hash < 0) {
        preset.current = 1;
        return text;
    }
    if (hash == 0) {
        preset.current = 1;
        return text + 1;
    }
    unsigned int mask = 0;
    bool valid = true;
    for (int i = 0; i < hash; ++i) {
        const int digit = HexDigit(text[i]);
        if (digit < 0) {
            valid = false;
            break;
        }
        mask = (mask << 4) | static_cast<unsigned int>(digit);
    }
    if (valid) {
        // A zero mask means all 16 bits, stored as -1 in the signed field. "++0C#Lead" gives mask
        // 12: selector 4 marks the preset, selector 3 does not, since 3 & 12 is 0.
        if (mask == 0) mask = 0xFFFF;
        preset.mask = static_cast<std::int16_t>(mask & 0xFFFF);
        if (selector == 0 || (selector & static_cast<int>(mask)) != 0) preset.current = 1;
    }
    return text + hash + 1;
}

} // namespace

AudioEffectPreset::~AudioEffectPreset() {
    delete[] subMenu;
    delete[] valueData;
    delete[] values;
    delete[] ids;
}

AudioEffectPreset* AudioEffectPreset::Create(const char* name, const float* values, const int* ids, int count,
                                             int selector) {
    AudioEffectPreset* preset = new (std::nothrow) AudioEffectPreset();
    if (!preset) return nullptr;
    ApplyPresetNameMarkers(*preset, name ? name : "", selector);
    if (count > 0 && values && ids) {
        preset->valueData = new (std::nothrow) float[count];
        preset->values = new (std::nothrow) float*[count];
        preset->ids = new (std::nothrow) int[count];
        // Any of the three may have failed; the destructor copes because the fields start as null.
        if (!preset->valueData || !preset->values || !preset->ids) {
            delete preset;
            return nullptr;
        }
        for (int i = 0; i < count; ++i) {
            preset->valueData[i] = values[i];
            preset->values[i] = &preset->valueData[i];
            preset->ids[i] = ids[i];
        }
        preset->count = count;
    }
    return preset;
}

bool AudioEffectPreset::SetSubMenu(const char* text) {
    // The copy is made before the old text is freed, so a failure leaves the record unchanged.
    // Null or empty text removes the submenu and succeeds.
    char* copy = text && *text ? DuplicateText(text) : nullptr;
    if (text && *text && !copy) return false;
    delete[] subMenu;
    subMenu = copy;
    return true;
}

void ApplyPresetNameMarkers(AudioEffectPreset& preset, const char* name, int selector) {
    const char* text = name;
    // Markers may come in any order and repeat: "__--Hall" sets both flags and leaves "Hall".
    for (;;) {
        if (std::strncmp(text, "__", 2) == 0) {
            preset.separatorBefore = 1;
            text += 2;
        } else if (std::strncmp(text, "--", 2) == 0) {
            preset.disabled = 1;
            text += 2;
        } else if (std::strncmp(text, "++", 2) == 0) {
            text = ReadMaskMarker(preset, text + 2, selector);
        } else {
            break;
        }
    }
    if (std::strlen(name) > static_cast<size_t>(AE_PRESET_NAME_MAX)) {
        std::strncpy(preset.name, text, kLongNameKeep);
        preset.name[kLongNameKeep] = 0;
        std::strcat(preset.name, "...");
    } else {
        std::strncpy(preset.name, text, AE_PRESET_NAME_MAX);
        preset.name[AE_PRESET_NAME_MAX] = 0;
    }
}

bool PresetValueMatches(float v, float c, float t) {
    const double value = v, currentValue = c, tolerance = t;
    const double magnitude = std::fabs(currentValue);
    // Near zero the difference is absolute, which avoids dividing by zero; otherwise it is
    // relative. At tolerance 0.000001, 200.0001 passes for a current 200, but 200.001 does not.
    if (magnitude < tolerance) return std::fabs(value - currentValue) <= tolerance;
    if (magnitude > tolerance) return std::fabs(1.0 - value / currentValue) <= tolerance;
    return magnitude == tolerance; // false for NaN
}

AudioEffectMenuEntry* AudioEffectMenuTable::GetEntry(std::int64_t menuId) {
    for (AudioEffectMenuEntry& entry : entries) {
        if (entry.menuId == menuId) return &entry;
    }
    try {
        // Appending can move the entries, so a pointer from an earlier call must not be used after
        // this.
        entries.emplace_back();
    } catch (...) {
        return nullptr;
    }
    entries.back().menuId = menuId;
    return &entries.back();
}
