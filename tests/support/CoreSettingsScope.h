// The library-wide settings as a test found them, put back when the test's scope ends however it ends.
#pragma once

#include "gui/core/VQCoreSettings.h"

class CCoreSettingsScope {
public:
    CCoreSettingsScope() : m_saved(VQCoreSettings()) {}
    ~CCoreSettingsScope() { VQCoreSettings() = m_saved; }
    CCoreSettingsScope(const CCoreSettingsScope&) = delete;
    CCoreSettingsScope& operator=(const CCoreSettingsScope&) = delete;

private:
    CVQCoreSettings m_saved;
};
