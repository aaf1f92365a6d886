// The editor add-on driven through command 37 and 46, on a real dialog with combo boxes and buttons.
#include "source/audioeffects/effect/AFXGUIAddon.h"
#include "source/audioeffects/effect/AudioEffect.h"
#include "source/audioeffects/effect/AudioEffectGUIRequest.h"
#include "platform/mfc/Mfc.h"
#include "platform/mfc/Mfc.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

enum : int {
    kFirstList = 101,
    kSecondList = 102,
    kCommand22 = 103,
    kCommand21 = 104,
    kCommand23 = 105,
    kCommand30 = 106,
    kCommand31 = 107,
    kCommand4 = 109,
    kSwitchButton = 110
};

// A template without controls; the controls are made in OnInitDialog.
struct alignas(4) EmptyTemplate {
    DLGTEMPLATE header;
    WORD menu;
    WORD windowClass;
    WORD title;
};

// An editor dialog of ours with the add-on: records the commands it receives, answers those listed in
// handled with 1 and the rest with the default 0.
class CAddonDialog : public CDialog, public CAFXGUIAddon {
public:
    CAddonDialog() {
        const int ids[] = {0,          kFirstList, kSecondList, kCommand22, kCommand21,    kCommand23,
                           kCommand30, kCommand31, 0,           kCommand4,  kSwitchButton, 0,
                           0};
        std::memcpy(controlIds, ids, sizeof ids);
    }

    bool Make() {
        EmptyTemplate tmpl = {};
        tmpl.header.style = WS_POPUP;
        tmpl.header.cx = 200;
        tmpl.header.cy = 100;
        return CreateIndirect(&tmpl.header) != FALSE;
    }

    BOOL OnInitDialog() override {
        const RECT combo = {0, 0, 150, 200};
        first.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, combo, this, kFirstList);
        second.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, combo, this, kSecondList);
        const RECT box = {0, 30, 100, 50};
        switchButton.Create("switch", WS_CHILD | WS_VISIBLE | BS_CHECKBOX, box, this, kSwitchButton);
        return TRUE;
    }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (LOWORD(wParam) == IDOK) {
            ShowWindow(SW_HIDE); // as the editor's OK does
            return TRUE;
        }
        // The combo boxes' own focus notices are not what the tests look for.
        if (lParam == 0 || HIWORD(wParam) == CBN_SELCHANGE) commands.emplace_back(wParam, lParam);
        if (closeOnCommand != 0 && LOWORD(wParam) == closeOnCommand) {
            DestroyWindow(); // as an editor that closes on a command
            return TRUE;
        }
        for (int id : handled)
            if (LOWORD(wParam) == id) return TRUE;
        return FALSE;
    }

    bool OnAddonSwitch(bool on) override {
        switches.push_back(on);
        return addonSwitchAnswer;
    }

    CComboBox first;
    CComboBox second;
    CButton switchButton;
    std::vector<std::pair<WPARAM, LPARAM>> commands;
    std::vector<int> handled;
    std::vector<bool> switches;
    bool addonSwitchAnswer = true;
    int closeOnCommand = 0;
};

// The host's text list: keeps what is appended.
class CTextList : public IAFXTextList {
public:
    void* DeleteThis(unsigned int) override { return this; }
    void Reserved1() override {}
    void Reserved2() override {}
    void Reserved3() override {}
    void Reserved4() override {}
    void Reserved5() override {}
    void Reserved6() override {}
    void Append(const char* text, int bytes) override {
        texts.emplace_back(text);
        byteCounts.push_back(bytes);
    }
    std::vector<std::string> texts;
    std::vector<int> byteCounts;
};

class CEditorOwner : public CAudioEffect {
public:
    CEditorOwner() : CAudioEffect(0, 3, nullptr) {}
};

struct GUIAddon : ::testing::Test {
    CEditorOwner* effect = nullptr;
    CAddonDialog dialog;

    void SetUp() override {
        effect = new CEditorOwner();
        ASSERT_TRUE(dialog.Make());
        dialog.effect = effect;
        effect->AttachGUIWindow(&dialog, nullptr, 0, false);
        effect->SetCapabilities(0x8000);
    }
    void TearDown() override {
        effect->DetachGUIWindow();
        EXPECT_EQ(0, effect->Release(false));
        dialog.DestroyWindow();
    }
    INT_PTR Sub(long long subCommand, void* p1 = nullptr, void* p2 = nullptr, double length = 0) {
        return effect->Command(37, p1, p2, subCommand, length);
    }
    void Fill(CComboBox& box, std::initializer_list<const char*> entries) {
        for (const char* e : entries)
            box.AddString(e);
    }
};

} // namespace

TEST_F(GUIAddon, PresetListLeavesOutTheCommandEntriesAndMarksSeparators) {
    Fill(dialog.first, {"X", "", "A", "B", "", "Save...", "Load...", "Delete..."});
    dialog.first.SetCurSel(2);
    CTextList list;
    char current[16] = "?";
    EXPECT_EQ(3, Sub(20, &list, current, sizeof current));
    EXPECT_EQ((std::vector<std::string>{"X", "", "A", "B"}), list.texts);
    EXPECT_EQ((std::vector<int>{2, 1, 2, 2}), list.byteCounts) << "byte counts include the zero";
    EXPECT_STREQ("A", current) << "the current text is read back";

    Fill(dialog.second, {"one", "", "Save..."});
    CTextList second;
    EXPECT_EQ(2, Sub(40, &second, nullptr, 0));
    EXPECT_EQ((std::vector<std::string>{"one", "", "Save..."}), second.texts) << "nothing skipped";

    EXPECT_EQ(-1, Sub(20, nullptr, current, sizeof current)) << "no list object";
    dialog.controlIds[AFX_CONTROL_SECOND_LIST] = 0;
    EXPECT_EQ(-1, Sub(40, &second, nullptr, 0)) << "no second list control";
}

TEST_F(GUIAddon, SelectByTextNotifiesTheDialogAsAUserChoice) {
    Fill(dialog.first, {"Warm", "Abcd", "Cold"});
    char buffer[4] = "";
    EXPECT_EQ(1, Sub(21, const_cast<char*>("Abcd"), buffer, 4));
    EXPECT_EQ(1, dialog.first.GetCurSel());
    ASSERT_EQ(1u, dialog.commands.size());
    EXPECT_EQ(MAKEWPARAM(kFirstList, CBN_SELCHANGE), dialog.commands[0].first);
    EXPECT_EQ(reinterpret_cast<LPARAM>(dialog.first.m_hWnd), dialog.commands[0].second);
    EXPECT_STREQ("Abc", buffer) << "cut to length - 1 and terminated";

    dialog.commands.clear();
    EXPECT_EQ(-1, Sub(21, const_cast<char*>("Hot"), nullptr, 0));
    EXPECT_TRUE(dialog.commands.empty()) << "an unknown text sends nothing";
    EXPECT_EQ(1, dialog.first.GetCurSel()) << "and selects nothing";

    EXPECT_EQ(-1, Sub(21));
    ASSERT_EQ(1u, dialog.commands.size()) << "without a text the command control is pressed";
    EXPECT_EQ(static_cast<WPARAM>(kCommand21), dialog.commands[0].first);
    EXPECT_EQ(0, dialog.commands[0].second);

    Fill(dialog.second, {"left", "right"});
    dialog.commands.clear();
    EXPECT_EQ(1, Sub(41, const_cast<char*>("right")));
    ASSERT_EQ(1u, dialog.commands.size());
    EXPECT_EQ(MAKEWPARAM(kSecondList, CBN_SELCHANGE), dialog.commands[0].first);
    dialog.commands.clear();
    EXPECT_EQ(-1, Sub(41));
    EXPECT_TRUE(dialog.commands.empty()) << "41 without a text presses nothing";
}

TEST_F(GUIAddon, CommandControlsReadBackAndTheAddonSwitch) {
    Fill(dialog.first, {"first"});
    dialog.first.SetCurSel(0);
    Fill(dialog.second, {"second"});
    dialog.second.SetCurSel(0);
    struct Case {
        long long sub;
        int pressed; // 0: none
        bool buffer;
        int length;
        INT_PTR answer;
        const char* readBack; // null: the buffer stays untouched
    };
    const Case cases[] = {
        {22, kCommand22, true, 8, 1, "first"}, {23, kCommand23, false, 0, 1, nullptr},
        {30, kCommand30, true, 8, 1, "first"}, {31, kCommand31, true, 8, 1, "first"},
        {24, 0, true, 8, 1, "first"},          {24, 0, true, 0, -1, nullptr},
        {24, 0, false, 8, -1, nullptr},        {42, 0, true, 8, 1, "second"},
        {42, 0, false, 8, -1, nullptr},        {5, 0, true, 8, 0, nullptr},
    };
    for (const Case& c : cases) {
        dialog.commands.clear();
        char buffer[8] = "unset";
        EXPECT_EQ(c.answer, Sub(c.sub, nullptr, c.buffer ? buffer : nullptr, c.length)) << c.sub;
        if (c.pressed) {
            ASSERT_EQ(1u, dialog.commands.size()) << c.sub;
            EXPECT_EQ(static_cast<WPARAM>(c.pressed), dialog.commands[0].first) << c.sub;
        } else {
            EXPECT_TRUE(dialog.commands.empty()) << c.sub;
        }
        EXPECT_STREQ(c.readBack ? c.readBack : "unset", buffer) << c.sub;
    }

    EXPECT_EQ(1, Sub(36));
    dialog.addonSwitchAnswer = false;
    EXPECT_EQ(-1, Sub(35));
    EXPECT_EQ((std::vector<bool>{true, false}), dialog.switches);
}

TEST_F(GUIAddon, ADialogThatClosesOnTheCommandIsNotTouchedAgain) {
    Fill(dialog.first, {"first"});
    dialog.first.SetCurSel(0);
    dialog.closeOnCommand = kCommand22;
    char buffer[8] = "unset";
    EXPECT_EQ(1, Sub(22, nullptr, buffer, 8));
    EXPECT_STREQ("unset", buffer) << "nothing is read back from a closed dialog";
    EXPECT_EQ(nullptr, dialog.GetSafeHwnd());
    dialog.closeOnCommand = 0;
}

TEST_F(GUIAddon, SwitchButtonTogglesSwitchOneThroughTheDialog) {
    ASSERT_FALSE(effect->IsSwitch1Set(true));
    EXPECT_EQ(1, Sub(3));
    EXPECT_EQ(BST_CHECKED, dialog.switchButton.GetCheck());
    ASSERT_EQ(1u, dialog.commands.size());
    EXPECT_EQ(static_cast<WPARAM>(kSwitchButton), dialog.commands[0].first);
    EXPECT_TRUE(effect->IsSwitch1Set(true)) << "an unhandled press sets the switch directly";

    dialog.handled = {kSwitchButton};
    EXPECT_EQ(1, Sub(3));
    EXPECT_EQ(BST_UNCHECKED, dialog.switchButton.GetCheck());
    EXPECT_TRUE(effect->IsSwitch1Set(true)) << "a handled press leaves the switch to the dialog";

    dialog.handled = {kCommand4};
    EXPECT_EQ(1, Sub(4)) << "the dialog's answer to the press";
    dialog.handled.clear();
    EXPECT_EQ(0, Sub(4));

    dialog.effect = nullptr;
    dialog.commands.clear();
    EXPECT_EQ(1, Sub(3));
    EXPECT_TRUE(dialog.commands.empty()) << "without an effect nothing is pressed";
    dialog.controlIds[AFX_CONTROL_SWITCH] = 0;
    dialog.controlIds[AFX_CONTROL_COMMAND_4] = 0;
    EXPECT_EQ(-1, Sub(3));
    EXPECT_EQ(-1, Sub(4));
}

TEST_F(GUIAddon, SettingsRecordAndMissingAddon) {
    for (int i = 0; i < AFX_ADDON_SETTINGS_BYTES; ++i)
        dialog.settings[i] = static_cast<unsigned char>(i + 1);
    const struct {
        long long n;
        int copied;
    } cases[] = {{5, 5}, {71, 71}, {0, 72}, {72, 72}, {-3, 72}, {500, 72}};
    for (const auto& c : cases) {
        unsigned char out[100];
        std::memset(out, 0xEE, sizeof out);
        EXPECT_EQ(reinterpret_cast<INT_PTR>(effect), effect->Command(46, out, nullptr, c.n, 0)) << c.n;
        EXPECT_EQ(c.copied, c.copied ? out[c.copied - 1] : 0) << c.n;
        EXPECT_EQ(0xEE, out[c.copied]) << c.n;
    }
    EXPECT_EQ(0, effect->Command(46, nullptr, nullptr, 0, 0));

    // A plain window: command 37's add-on sub-commands and command 46 answer 0.
    CWnd plain;
    ASSERT_TRUE(plain.CreateEx(0, AfxRegisterWndClass(0), "plain", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    effect->AttachGUIWindow(&plain, nullptr, 0, false);
    unsigned char out[72];
    EXPECT_EQ(0, effect->Command(46, out, nullptr, 0, 0));
    EXPECT_EQ(0, Sub(22));
    EXPECT_EQ(0, Sub(3));
    effect->AttachGUIWindow(&dialog, nullptr, 0, false);
    plain.DestroyWindow();

    effect->ClearCapabilities(0x8000);
    EXPECT_EQ(0, Sub(22)) << "editor not visible";
}

namespace {

// A chain stand-in that hands UpdateGUI its member, which records the request it is shown with.
class CShownMember : public CAudioEffect {
public:
    CShownMember() : CAudioEffect(0, 3, nullptr) {}
    int ShowGUI(AudioEffectGUIRequest* request) override {
        options.push_back(request ? request->options : 0xFFFFFFFFu);
        return -1;
    }
    std::vector<std::uint32_t> options;
};

class CChainStandIn : public CAudioEffect {
public:
    explicit CChainStandIn(IAudioEffect* member) : CAudioEffect(0, 3, nullptr), m_pMember(member) {}
    int GetEffectID(bool) override { return 1; }
    IAudioEffect* FindFirstEffect(int, int) override { return m_pMember; }

private:
    IAudioEffect* m_pMember;
};

} // namespace

TEST_F(GUIAddon, UpdatePassesTheAddonOptionsToTheMember) {
    const std::uint32_t options = 0x10 | 0x20 | 0x40 | 0x4;
    std::memcpy(dialog.settings + AFX_ADDON_OPTIONS_OFFSET, &options, sizeof options);
    CShownMember* member = new CShownMember();
    CChainStandIn* chain = new CChainStandIn(member);
    for (bool pass : {false, true}) {
        if (pass)
            effect->SetCapabilities(0x1000000);
        else
            effect->ClearCapabilities(0x1000000);
        dialog.ShowWindow(SW_SHOWNA);
        effect->SetCapabilities(0x8000);
        EXPECT_EQ(1, effect->UpdateGUI(chain));
    }
    EXPECT_EQ((std::vector<std::uint32_t>{0x1, 0x31}), member->options);
    EXPECT_EQ(0, chain->Release(false));
    EXPECT_EQ(0, member->Release(false));
}
