#include "DspDllError.h"

#include "DspMessageBox.h"
#include "EffectIds.h"
#include "platform/WinCommon.h"

#include <cstdio>

void ReportDspDllError(int code, const char* moduleName, int effectId, DspDllLoadInfo* /*info*/, int /*n*/,
                       const char* /*missingFile*/) {
    if (code != DspDll_ErrorCode_EffectNotHandled) return; // no text for other codes
    const char* effectName = GetEffectName(effectId, false);
    char name[512];
    if (moduleName)
        std::snprintf(name, sizeof name, "%s (%s)", moduleName, effectName);
    else
        std::snprintf(name, sizeof name, "%s", effectName);
    char text[640];
    std::snprintf(text, sizeof text, "Internal DSP error: Effect \"%s\" will be ignored.", name);
    if (!IsSilentEffectID(effectId)) ShowDspMessageBox(text, MB_OK);
}
