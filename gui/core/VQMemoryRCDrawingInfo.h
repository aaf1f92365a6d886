// The answer record of the question whether a host draws its drawers.
#pragma once

struct tagsVQMemoryRCDrawingInfo {
    // 1: the host draws its drawers itself (they are windowless).
    int windowless;
    int reserved; // set to 0, not read
};
