/*
 * Builds the ignored-effect notice in two fixed stack buffers, first the name and then the
 * sentence around it.
 */
#include "source/audioeffects/effect/EffectReports.h"

#include "dspdll/services/DspMessageBox.h"
#include "platform/WinCommon.h"
#include "source/audioeffects/effect/EffectIds.h"

#include <cstdio>

void ReportIgnoredEffect(const char* moduleName, int effectId) {
    if (IsSilentEffectID(effectId)) return;
    const char* effectName = GetEffectName(effectId, false);
    char name[512];
    if (moduleName)
        std::snprintf(name, sizeof name, "%s (%s)", moduleName, effectName);
    else
        std::snprintf(name, sizeof name, "%s", effectName);
    // A name cut to 511 characters plus 46 fixed ones makes 557, so the closing words always fit.
    char text[640];
    std::snprintf(text, sizeof text, "Internal DSP error: Effect \"%s\" will be ignored.", name);
    ShowDspMessageBox(text, MB_OK);
}
