#include "gui/core/VQGUILibraryStartup.h"

namespace {
constexpr int kInitialFirstFreeControlID = 101;

bool g_started = false;
int g_firstFreeControlID = kInitialFirstFreeControlID;
} // namespace

bool InitGUILibrary(const char* /*folder*/, const char* /*iniFile*/, unsigned int /*libraryFlags*/,
                    unsigned char /*charset*/) {
    g_started = true;
    return true;
}

bool IsGUILibraryStarted() {
    return g_started;
}

int GetFirstFreeControlID() {
    return g_firstFreeControlID;
}

void SetFirstFreeControlID(int id) {
    g_firstFreeControlID = id;
}
