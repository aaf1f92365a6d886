// The editor dialog add-on: list, select and press the dialog's controls for the host.
#include "source/audioeffects/effect/AFXGUIAddon.h"

#include "source/audioeffects/effect/IAudioEffect.h"
#include "dspdll/services/ResString.h"
#include "platform/mfc/Mfc.h"
#include "platform/mfc/Mfc.h"

#include <cstring>
#include <string>

namespace {

// Resource ids of the list entries that act as commands. ListItems loads their texts, with English
// fallbacks, to tell them from real presets.
constexpr unsigned int kSaveTextId = 50019;
constexpr unsigned int kLoadTextId = 50018;
constexpr unsigned int kDeleteTextId = 50020;

// A control of the dialog seen through a wrapper class, for the length of one call.
template <class T> class CBorrowed : public T {
public:
    // The handle is stored directly instead of through Attach, so MFC's handle map learns nothing
    // of this short-lived wrapper.
    explicit CBorrowed(HWND handle) { this->m_hWnd = handle; }
    // This runs before the base destructor, which would destroy the real window if it still found
    // a handle here.
    ~CBorrowed() override { this->m_hWnd = NULL; }
    CBorrowed(const CBorrowed&) = delete;
    CBorrowed& operator=(const CBorrowed&) = delete;
};

// The dialog is reached by its window handle: a command handler may close or delete the dialog object,
// and a handle that is no longer a window is simply not used again.
HWND ControlOf(HWND dialog, int id) {
    // An id of 0 stands for a control the dialog does not have, so it gives NULL without a lookup.
    return dialog && id && ::IsWindow(dialog) ? ::GetDlgItem(dialog, id) : NULL;
}

// Sends the dialog the command of a control, as a click does.
LRESULT Press(HWND dialog, int id) {
    // The high word of wParam is 0, which is BN_CLICKED. The call returns after the handler has
    // run, so the dialog may be gone by then; a 0 can mean either a handler's answer or a vanished
    // window.
    return ::IsWindow(dialog) ? ::SendMessageA(dialog, WM_COMMAND, static_cast<WPARAM>(id), 0) : 0;
}

// The combo box's text into the caller's buffer, cut to length - 1 characters.
void ReadBack(HWND dialog, int id, char* buffer, int length) {
    // Without a usable buffer or a combo box nothing is written, so the caller's buffer keeps its
    // old content.
    if (!buffer || length <= 0) return;
    HWND combo = ControlOf(dialog, id);
    if (!combo) return;
    CBorrowed<CComboBox> box(combo);
    CString text;
    box.GetWindowText(text);
    // Room is kept for the terminating zero: with length 5 the text "Reverb" gives n = 4 and the
    // buffer holds "Reve"; with length 1 it holds just the zero.
    const int n = text.GetLength() < length - 1 ? text.GetLength() : length - 1;
    std::memcpy(buffer, static_cast<LPCSTR>(text), static_cast<size_t>(n));
    buffer[n] = '\0';
}

// Selects text in the combo box and tells the dialog as a user's choice would; the index or -1.
int SelectByText(HWND dialog, int id, const char* text) {
    HWND combo = ControlOf(dialog, id);
    if (!combo) return -1;
    CBorrowed<CComboBox> box(combo);
    // Starting at -1 searches the whole list. The match covers the full text but ignores case.
    const int index = box.FindStringExact(-1, text);
    if (index < 0) return -1;
    // SetCurSel sends no notification to the parent, so CBN_SELCHANGE is sent by hand below;
    // without it the dialog would show the choice but not act on it.
    box.SetCurSel(index);
    ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(combo));
    return index;
}

} // namespace

// Zeroed control ids mean "no such control", so a fresh add-on presses and lists nothing until its
// ids are filled in.
CAFXGUIAddon::CAFXGUIAddon() : effect(nullptr), settings(), controlIds() {}

bool CAFXGUIAddon::OnAddonSwitch(bool /*on*/) {
    return false;
}

std::uint32_t CAFXGUIAddon::GetOptions() const {
    std::uint32_t options;
    // The four bytes are copied out because the record is a plain byte array; reading them through
    // a cast pointer would break the aliasing rules.
    std::memcpy(&options, settings + AFX_ADDON_OPTIONS_OFFSET, sizeof options);
    return options;
}

int CAFXGUIAddon::ControlCommand(CWnd* window, long long subCommand, const char* text, char* buffer,
                                 int length) {
    // Makes this library's module state current for MFC until the method returns; the host calls
    // in with its own state active.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    HWND dialog = window ? window->GetSafeHwnd() : NULL;
    if (!dialog) return -1;
    int answer = -1;
    int readBack = controlIds[AFX_CONTROL_PRESET_LIST];
    switch (subCommand) {
    case 21:
        if (text) {
            // Only the path with a text can change the answer; pressing the control leaves it at
            // -1.
            answer = SelectByText(dialog, controlIds[AFX_CONTROL_PRESET_LIST], text);
        } else if (controlIds[AFX_CONTROL_COMMAND_21]) {
            Press(dialog, controlIds[AFX_CONTROL_COMMAND_21]);
        }
        break;
    case 22:
    case 23:
    case 30:
    case 31: {
        const int control = subCommand == 22   ? AFX_CONTROL_COMMAND_22
                            : subCommand == 23 ? AFX_CONTROL_COMMAND_23
                            : subCommand == 30 ? AFX_CONTROL_COMMAND_30
                                               : AFX_CONTROL_COMMAND_31;
        if (controlIds[control]) Press(dialog, controlIds[control]);
        // The answer is 1 whether or not the dialog has the control.
        answer = 1;
        break;
    }
    case 24:
    case 42:
        if (subCommand == 42) readBack = controlIds[AFX_CONTROL_SECOND_LIST];
        if (!buffer) return -1;
        answer = length > 0 ? 1 : -1;
        break;
    case 35:
    case 36:
        // 36 switches on and 35 switches off; the answer is 1 only if the override reports that it
        // did.
        answer = OnAddonSwitch(subCommand == 36) ? 1 : -1;
        break;
    case 41:
        readBack = controlIds[AFX_CONTROL_SECOND_LIST];
        if (text) answer = SelectByText(dialog, readBack, text);
        break;
    default:
        return -1;
    }
    // Read after the command has run, so the buffer shows the text the dialog's handler left
    // behind. If the handler closed the dialog, the buffer stays as it was.
    ReadBack(dialog, readBack, buffer, length);
    return answer;
}

INT_PTR CAFXGUIAddon::ButtonCommand(CWnd* window, long long subCommand) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    HWND dialog = window ? window->GetSafeHwnd() : NULL;
    if (!dialog) return -1;
    if (subCommand == 4) {
        const int id = controlIds[AFX_CONTROL_COMMAND_4];
        return id ? static_cast<INT_PTR>(Press(dialog, id)) : -1;
    }
    if (subCommand != 3) return -1;
    const int id = controlIds[AFX_CONTROL_SWITCH];
    if (!id) return -1;
    if (!effect) return 1;
    // The effect is held in a local because the command sent below may change or delete the
    // objects behind the dialog; no member is read after it.
    IAudioEffect* target = effect;
    const bool on = target->IsSwitch1Set(true);
    if (HWND button = ControlOf(dialog, id)) {
        CBorrowed<CButton> box(button);
        // The button is put into its new state before the command goes out, as a real click on a
        // check box would. With the switch on, it becomes unchecked.
        box.SetCheck(on ? BST_UNCHECKED : BST_CHECKED);
    }
    // A nonzero answer means the dialog handled the switch itself. Press also gives 0 for a window
    // that is gone, hence the second test before the effect is switched directly.
    if (Press(dialog, id) == 0 && ::IsWindow(dialog)) target->SetSwitch1(!on, false, false);
    return 1;
}

int CAFXGUIAddon::ListItems(CWnd* window, int control, IAFXTextList* list, char* buffer, int length,
                            bool skipCommands) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    const int id = controlIds[control];
    HWND dialog = window ? window->GetSafeHwnd() : NULL;
    if (!id || !dialog || !list) return -1;
    std::string commands[3];
    if (skipCommands) {
        commands[0] = LoadResString(kSaveTextId, "Save...");
        commands[1] = LoadResString(kLoadTextId, "Load...");
        commands[2] = LoadResString(kDeleteTextId, "Delete...");
    }
    int appended = 0;
    if (HWND combo = ControlOf(dialog, id)) {
        CBorrowed<CComboBox> box(combo);
        bool separator = false;
        const int count = box.GetCount();
        for (int i = 0; i < count; ++i) {
            CString entry;
            box.GetLBText(i, entry);
            if (entry.IsEmpty()) {
                // An empty entry is a separator, held back until a kept entry follows. "A", "",
                // "Save..." gives just "A", while "A", "", "Save...", "B" gives "A", "", "B";
                // several in a row become one.
                separator = true;
                continue;
            }
            if (skipCommands &&
                (commands[0] == static_cast<LPCSTR>(entry) || commands[1] == static_cast<LPCSTR>(entry) ||
                 commands[2] == static_cast<LPCSTR>(entry)))
                continue;
            // Separators are passed on but not counted in the answer.
            if (separator) list->Append("", 1);
            list->Append(entry, entry.GetLength() + 1);
            separator = false;
            ++appended;
        }
    }
    // The current text is read back even when no entry was appended.
    ReadBack(dialog, id, buffer, length);
    return appended;
}

int CAFXGUIAddon::ListPresetItems(CWnd* window, IAFXTextList* list, char* buffer, int length) {
    return ListItems(window, AFX_CONTROL_PRESET_LIST, list, buffer, length, true);
}

int CAFXGUIAddon::ListSecondItems(CWnd* window, IAFXTextList* list, char* buffer, int length) {
    return ListItems(window, AFX_CONTROL_SECOND_LIST, list, buffer, length, false);
}
