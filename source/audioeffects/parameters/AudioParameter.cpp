/*
 * Keeps a parameter's texts, range and value, and changes each only after the new data has passed
 * its checks, so a refused call leaves the old state in place. The base class owns the three
 * texts; the float class adds the numbers. SetRange does not touch the value, so a value already
 * stored can lie outside a new range.
 */
#include "source/audioeffects/parameters/AudioParameter.h"

#include "source/audioeffects/lists/CopyString.h"

#include <cmath>
#include <cstring>
#include <new>

CAudioParameter::CAudioParameter()
    : name(nullptr), displayName(nullptr), extraText(nullptr), id(0), effectId(0), useCount(0), flags(0),
      marks(0), tag(-1) {}

CAudioParameter::~CAudioParameter() {
    delete[] name;
    delete[] displayName;
    delete[] extraText;
}

bool CAudioParameter::SetTexts(const char* nameText, const char* displayText, const char* extra) {
    char* newName = DuplicateText(nameText ? nameText : "");
    char* newDisplay = DuplicateText(displayText);
    char* newExtra = DuplicateText(extra);
    // A null copy counts as failure only where a text was passed. The old texts are still
    // untouched here, so the arguments may even point into them.
    if (!newName || (displayText && !newDisplay) || (extra && !newExtra)) {
        delete[] newName;
        delete[] newDisplay;
        delete[] newExtra;
        return false;
    }
    delete[] name;
    delete[] displayName;
    delete[] extraText;
    name = newName;
    displayName = newDisplay;
    extraText = newExtra;
    return true;
}

CAudioFloatParameter::CAudioFloatParameter() : max(0.0f), min(0.0f), defaultValue(0.0f), value(0.0f) {}

int CAudioFloatParameter::SetRange(float minValue, float maxValue, float defaultVal) {
    if (!std::isfinite(minValue) || !std::isfinite(maxValue) || !std::isfinite(defaultVal)) return 0;
    if (!(minValue < maxValue) || defaultVal < minValue || defaultVal > maxValue) return 0;
    min = minValue;
    max = maxValue;
    defaultValue = defaultVal;
    return 1;
}

int CAudioFloatParameter::SetValue(float newValue, bool clamp) {
    if (!std::isfinite(newValue)) return 0; // refused: the value stays
    // With range 0 to 1, storing 1.5 with clamp keeps 1 and answers 1; without clamp it keeps 1.5
    // and answers 0.
    if (clamp && newValue < min) {
        value = min;
        return 1;
    }
    if (clamp && newValue > max) {
        value = max;
        return 1;
    }
    value = newValue;
    return 0;
}

int CAudioFloatParameter::GetRange(float* minOut, float* maxOut, float* defaultOut) const {
    if (!minOut && !maxOut && !defaultOut) return 0;
    if (minOut) *minOut = min;
    if (maxOut) *maxOut = max;
    if (defaultOut) *defaultOut = defaultValue;
    return 1;
}
