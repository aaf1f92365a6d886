// Preset records, their name markers, the value match and the parameter-menu table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int AE_PRESET_NAME_MAX = 64;
constexpr int AE_PRESET_ID_NOT_COMPARED = 16649; // never compared; the mask selector of FindPresetWithValue
constexpr float AE_PRESET_TOLERANCE = 0.000001f;

// One preset, owned by its list.
struct AudioEffectPreset {
    AudioEffectPreset() = default;
    ~AudioEffectPreset();
    AudioEffectPreset(const AudioEffectPreset&) = delete;
    AudioEffectPreset& operator=(const AudioEffectPreset&) = delete;

    // A record with the markers applied to name; null when memory runs out.
    static AudioEffectPreset* Create(const char* name, const float* values, const int* ids, int count,
                                     int selector);
    bool SetSubMenu(const char* text);

    char name[AE_PRESET_NAME_MAX + 1] = {};
    char* subMenu = nullptr;
    float* valueData = nullptr; // the values
    float** values = nullptr;   // what readers index; a null entry skips the value
    int* ids = nullptr;
    int count = 0;
    std::uint8_t separatorBefore = 0; // marker "__"
    std::uint8_t disabled = 0;        // marker "--"
    std::uint8_t current = 0;
    std::int16_t mask = 0; // marker "++" with "<hex>#"
};

// Reads the markers from the front of name into preset and stores the rest as its name.
void ApplyPresetNameMarkers(AudioEffectPreset& preset, const char* name, int selector);

// Whether preset value v passes for current value c with tolerance t.
bool PresetValueMatches(float v, float c, float t);

// Parameter-menu table filled by LoadParameterMenu; owned by the caller.
struct AudioEffectMenuPresetEntry {
    std::string name;
    std::string subMenu;
    std::vector<float> values;
    std::vector<int> ids;
    int count = 0;
};

struct AudioEffectMenuRangeEntry {
    int index = 0;
    float min = 0.0f;
    float max = 0.0f;
    float value = 0.0f;
};

struct AudioEffectMenuEntry {
    std::int64_t menuId = 0;
    int rebuild = 0;
    std::vector<AudioEffectMenuPresetEntry> presets;
    std::vector<AudioEffectMenuRangeEntry> ranges;
};

struct AudioEffectMenuTable {
    // The entry of menuId, created and appended on first use; null when memory runs out.
    AudioEffectMenuEntry* GetEntry(std::int64_t menuId);
    void Clear() { entries.clear(); }

    std::vector<AudioEffectMenuEntry> entries;
};
