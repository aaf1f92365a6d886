// Start-up of the GUI library for a host: library flags, charset and the keys of a "library" section
// (dialog font, vista dialogs and the default font's charset go to the font settings).
#pragma once

#include "foundation/VqString.h"
#include "platform/WinCommon.h"

// Library flag bits.
const unsigned kLibraryFlagJoystick = 0x1;
const unsigned kLibraryFlagVistaDialogs = 0x2;
const unsigned kLibraryFlagDesignerClientPosition = 0x4;
const unsigned kLibraryFlagEditNotifyEnter = 0x8;

struct GUILibraryInitRecord {
    unsigned flags = 0;
    unsigned char charset = DEFAULT_CHARSET;
    CVqString folder;
    CVqString fileName;
};

// The host's start-up passes an empty folder and file name, so that only flags and charset take effect.
bool InitGUILibrary(const char* folder, const char* iniFile, unsigned int libraryFlags,
                    unsigned char charset);
// Sets flags and charset, then reads the "library" section of folder + fileName when that is not empty
// (false when the file cannot be read; flags and charset stay set).
bool RunGUILibraryInit(const GUILibraryInitRecord* record);
bool IsGUILibraryStarted();

unsigned GetLibraryFlags();
// Sets or clears the joystick bit; returns the previous bit (0 or 1).
int SetJoystickSupport(bool enabled);
// The charset of skin fonts that name charset 0, and of the library default font.
unsigned char GetLibraryCharset();

int GetFirstFreeControlID();
void SetFirstFreeControlID(int id);
