#include "dspdll/DspDllError.h"

#include "source/audioeffects/effect/EffectFactory.h"
#include "source/audioeffects/effect/EffectReports.h"

static_assert(DspDll_ErrorCode_EffectNotHandled == AE_FACTORY_UNHANDLED,
              "the factory answers the export's code");

void ReportDspDllError(int code, const char* moduleName, int effectId, DspDllLoadInfo* /*info*/, int /*n*/,
                       const char* /*missingFile*/) {
    if (code != DspDll_ErrorCode_EffectNotHandled) return; // no text for other codes
    ReportIgnoredEffect(moduleName, effectId);
}
