// Fixtures of the combo box tests: a host window that logs what it hears, a listener log, skins, and a
// timer that answers the tracked drop-down menu.
#pragma once

#include "gui/controls/combo/VQ_ComboBox.h"
#include "tests/support/DrawingTestSupport.h"
#include "tests/support/MessagePump.h"

#include <functional>
#include <string>
#include <vector>

namespace combotest {

const UINT kComboID = 1001;
const UINT kButtonID = 1002;

// A visible top-level window that logs the combo notifications it receives.
class CHost : public CWnd {
public:
    CHost(int width = 320, int height = 220);
    ~CHost() override;
    // WM_COMMAND codes from the combo box, in order, and the 0x55E messages.
    std::vector<WORD> codes;
    int selChangeMessages = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class CListenerLog : public CVQ_ComboBoxListener {
public:
    void OnComboBoxSelChange(CVQ_Sender*) override { ++selChanges; }
    void OnComboBoxDropDown(CVQ_Sender*) override { ++dropDowns; }
    bool OnComboBoxCreateDropButton(CVQ_Sender*, CVQ_UniButton*, const UniButtonOptions*) override {
        ++dropButtons;
        return handleDropButton;
    }
    bool OnComboBoxQueryItemText(CVQ_Sender*, int index, CString& text) override {
        if (index == replaceIndex) {
            text = replacement;
            return true;
        }
        return false;
    }
    int selChanges = 0;
    int dropDowns = 0;
    int dropButtons = 0;
    bool handleDropButton = false;
    int replaceIndex = -100;
    CString replacement;
};

// The combo box with the menu filling open to the tests.
class CTestCombo : public CVQ_ComboBox {
public:
    using CVQ_ComboBox::FillDropMenu;
    // Selects as the native list does, past the combo box's own handling.
    void NativeSelect(int index) { DefWindowProc(CB_SETCURSEL, static_cast<WPARAM>(index), 0); }
};

// A drop-down list combo box in the host.
bool MakeCombo(CVQ_ComboBox& combo, CHost& host, DWORD extraStyle = 0, int width = 120);
// A 24-bit skin: left part red, middle green, arrow part (the last arrowWidth columns) blue.
void MakeComboSkin(CVQ_DIB& skin, int width, int height, int arrowWidth, COLORREF left, COLORREF middle,
                   COLORREF arrow);
// The normal and pressed skins of 60 x 20 (arrow 16): red, green and blue of 200, the pressed ones of 100.
void MakeComboSkins(CVQ_DIB& normal, CVQ_DIB& pressed);
// Puts the combo box into menu mode with those skins.
void EnterMenuMode(CVQ_ComboBox& combo, CHost& host, UINT comboFlags);

// What the answering timer saw of the tracked menu.
struct TrackedMenu {
    int count = -1;
    std::vector<UINT> states;
};

// Arms a timer that, once the menu is tracked, records it and sends the keys (virtual-key codes;
// VK_RETURN chooses, VK_ESCAPE closes).
void AnswerMenu(const std::vector<WORD>& keys, TrackedMenu* seen);

} // namespace combotest
