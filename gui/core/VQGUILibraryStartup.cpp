/*
 * Takes the host's flags and charset into process-wide state, passes font choices on to the font
 * settings, and then lets an optional INI file refine them. InitGUILibrary only packs its
 * arguments into a record; RunGUILibraryInit does the work. Values from the record are applied
 * before the file is touched, so they hold even when the call returns false.
 */
#include "gui/core/VQGUILibraryStartup.h"

#include "foundation/VQIniFileReader.h"
#include "foundation/VqOSVersion.h"
#include "gui/core/VQFontSettings.h"

#include <io.h>

#include <cstdlib>
#include <cstring>

namespace {
constexpr int kInitialFirstFreeControlID = 101;
constexpr int kDefaultDialogFontPoints = 8;
constexpr unsigned kValueSize = 260;
const char kSection[] = "library";

bool g_started = false;
int g_firstFreeControlID = kInitialFirstFreeControlID;
unsigned g_libraryFlags = 0;
unsigned char g_libraryCharset = DEFAULT_CHARSET;

// Vista dialogs are asked for only on Windows 6.0 and older.
bool RunsVistaOrOlder() {
    // The operands are reversed on purpose: 6.0 is asked whether it is at least the running
    // version, so 6.0 gives true and 6.1 gives false.
    return VqOSAL::VqVersion(6, 0).IsAtLeast(VqOSAL::VqOSVersionInfoWindows().GetVersion());
}

void ReadDialogFont(CVQIniFileReader& reader) {
    char value[kValueSize] = {};
    // Without a "forcefont" value the font keys are not read at all, and the dialog font settings
    // stay as they were.
    if (reader.GetString(kSection, "forcefont", "", value, kValueSize) == 0) return;
    SetDialogFontMode(std::atoi(value));
    if (reader.GetString(kSection, "asianfont", "", value, kValueSize) == 0) return;
    // Cuts the name to the 31 characters that a LOGFONT face can hold besides its terminator.
    value[LF_FACESIZE - 1] = 0;
    const int points = reader.GetInt(kSection, "asianfontsize", kDefaultDialogFontPoints);
    SetDialogFont(value, static_cast<unsigned short>(points));
}
} // namespace

bool InitGUILibrary(const char* folder, const char* iniFile, unsigned int libraryFlags,
                    unsigned char charset) {
    GUILibraryInitRecord record;
    record.flags = libraryFlags;
    record.charset = charset;
    record.folder = folder ? folder : "";
    record.fileName = iniFile ? iniFile : "";
    return RunGUILibraryInit(&record);
}

bool RunGUILibraryInit(const GUILibraryInitRecord* record) {
    if (!record) return false;
    g_started = true;
    g_libraryFlags = record->flags;
    g_libraryCharset = record->charset;
    LOGFONTA font;
    // Reads, changes and writes back the default font, so that only its charset changes.
    GetDefaultFont(&font);
    font.lfCharSet = record->charset;
    SetDefaultFont(&font);
    // The mode is only ever switched on here; a start without the flag leaves an earlier setting
    // alone.
    if ((record->flags & kLibraryFlagVistaDialogs) && RunsVistaOrOlder()) SetVistaDialogMode(true);

    CVqString path = record->folder + record->fileName;
    // With no file the joystick bit stays as the host's flags gave it.
    if (path.IsEmpty()) return true;
    // A named file that is missing is an error, not an empty start-up section.
    if (_access(path, 0) != 0) return false;
    CVQIniFileReader reader;
    if (!reader.Open(path)) return false;
    ReadDialogFont(reader);
    // The file has the last word on the joystick: if the key is absent, the default 0 clears the
    // bit even when the record's flags had set it.
    SetJoystickSupport(reader.GetInt(kSection, "useJoystick", 0) == 1);
    return true;
}

bool IsGUILibraryStarted() {
    return g_started;
}

unsigned GetLibraryFlags() {
    return g_libraryFlags;
}

int SetJoystickSupport(bool enabled) {
    int previous = (g_libraryFlags & kLibraryFlagJoystick) ? 1 : 0;
    if (enabled)
        g_libraryFlags |= kLibraryFlagJoystick;
    else
        g_libraryFlags &= ~kLibraryFlagJoystick;
    return previous;
}

unsigned char GetLibraryCharset() {
    return g_libraryCharset;
}

int GetFirstFreeControlID() {
    return g_firstFreeControlID;
}

void SetFirstFreeControlID(int id) {
    g_firstFreeControlID = id;
}
