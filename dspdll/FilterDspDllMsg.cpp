#include "DspDllMain.h"

extern "C" int FilterDspDllMsg(MSG* message) {
    if (!message)
        return 0;
    return 0;
}
