// The add-on of effect editor dialogs: the host drives the dialog's preset lists, command controls and
// switch button through it (command 37) and reads its settings record (command 46).
#pragma once

#include "platform/WinCommon.h"

#include <cstdint>

class CWnd;
class IAudioEffect;

// A text list of the host; the library calls only Append (position 7).
class IAFXTextList {
public:
    virtual void* DeleteThis(unsigned int flags) = 0; // 0
    virtual void Reserved1() = 0;                     // 1
    virtual void Reserved2() = 0;                     // 2
    virtual void Reserved3() = 0;                     // 3
    virtual void Reserved4() = 0;                     // 4
    virtual void Reserved5() = 0;                     // 5
    virtual void Reserved6() = 0;                     // 6
    // appends a text; bytes counts the terminating zero
    virtual void Append(const char* text, int bytes) = 0; // 7
};

// Indexes of CAFXGUIAddon::controlIds.
enum AFXAddonControl {
    AFX_CONTROL_PRESET_LIST = 1,
    AFX_CONTROL_SECOND_LIST = 2,
    AFX_CONTROL_COMMAND_22 = 3,
    AFX_CONTROL_COMMAND_21 = 4,
    AFX_CONTROL_COMMAND_23 = 5,
    AFX_CONTROL_COMMAND_30 = 6,
    AFX_CONTROL_COMMAND_31 = 7,
    AFX_CONTROL_COMMAND_4 = 9,
    AFX_CONTROL_SWITCH = 10,
    AFX_CONTROL_COUNT = 13
};

constexpr int AFX_ADDON_SETTINGS_BYTES = 72;
constexpr int AFX_ADDON_OPTIONS_OFFSET = 32;

class CAFXGUIAddon {
public:
    CAFXGUIAddon();
    CAFXGUIAddon(const CAFXGUIAddon&) = delete;
    CAFXGUIAddon& operator=(const CAFXGUIAddon&) = delete;
    virtual ~CAFXGUIAddon() = default;

    // Switches the dialog's own add-on mode (sub-commands 35 and 36); true when it did.
    virtual bool OnAddonSwitch(bool on);

    // Sub-commands 21 to 24, 30, 31, 35, 36, 41 and 42 of command 37.
    int ControlCommand(CWnd* window, long long subCommand, const char* text, char* buffer, int length);
    // Sub-commands 3 (switch button) and 4 (command control 9).
    INT_PTR ButtonCommand(CWnd* window, long long subCommand);
    // The first list's entries without the three command entries (sub-command 20), the second list's
    // entries (sub-command 40); the number appended, or -1.
    int ListPresetItems(CWnd* window, IAFXTextList* list, char* buffer, int length);
    int ListSecondItems(CWnd* window, IAFXTextList* list, char* buffer, int length);

    // The option bits of the settings record.
    std::uint32_t GetOptions() const;

    IAudioEffect* effect;
    unsigned char settings[AFX_ADDON_SETTINGS_BYTES];
    int controlIds[AFX_CONTROL_COUNT];

private:
    int ListItems(CWnd* window, int control, IAFXTextList* list, char* buffer, int length, bool skipCommands);
};
