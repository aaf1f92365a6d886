// Scalar parameter descriptors: the common part (also the base of parameter buffers) and the float one.
#pragma once

// Registration flags of a parameter.
constexpr int AE_PARAM_NOT_STORED = 0x01; // skipped by the RIFF and INI writers; no host notice
constexpr int AE_PARAM_HOOKS_WHILE_BYPASSED = 0x04;
constexpr int AE_PARAM_NO_HOST_NOTICE = 0x10;
constexpr int AE_PARAM_REMOVABLE = 0x20;
constexpr int AE_PARAM_NOT_IN_INI = 0x80;

// Ids kept for the framework; they never enter the parameter array.
constexpr int AE_PARAM_RESERVED_FIRST = 16385;
constexpr int AE_PARAM_RESERVED_LAST = 16651;
constexpr int AE_PARAM_ID_16389 = 16389; // answered by GetParameterValueByID, kept by ResetParameters

inline bool IsReservedParameterID(int id) {
    return id >= AE_PARAM_RESERVED_FIRST && id <= AE_PARAM_RESERVED_LAST;
}

// Common descriptor part; owns its three texts.
class CAudioParameter {
public:
    CAudioParameter();
    ~CAudioParameter();
    CAudioParameter(const CAudioParameter&) = delete;
    CAudioParameter& operator=(const CAudioParameter&) = delete;

    // Stores copies of the texts (a null name becomes the empty string); false when memory runs out.
    bool SetTexts(const char* nameText, const char* displayText, const char* extra);

    char* name;        // never null once SetTexts succeeded
    char* displayName; // may be null
    char* extraText;   // may be null
    int id;
    int effectId; // GetEffectID of the registering effect
    int useCount; // outstanding lookups (parameter buffers)
    int flags;    // AE_PARAM_* registration flags
    int marks;
    int tag;
};

// Scalar float parameter.
class CAudioFloatParameter : public CAudioParameter {
public:
    CAudioFloatParameter();

    // Accepts only finite values with min < max and min <= default <= max; 1 when stored, else 0.
    int SetRange(float minValue, float maxValue, float defaultVal);
    // Stores a finite value, clamped to the range when asked; 1 when it clamped, else 0.
    // A non-finite value is refused and the old one stays.
    int SetValue(float newValue, bool clamp);
    void ResetToDefault() { value = defaultValue; }
    // Fills the non-null outputs; 0 when all three are null.
    int GetRange(float* minOut, float* maxOut, float* defaultOut) const;

    float max;
    float min;
    float defaultValue;
    float value;
};
