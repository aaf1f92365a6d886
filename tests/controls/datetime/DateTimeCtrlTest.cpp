#include "tests/controls/spin/SpinTestSupport.h"

#include "gui/controls/datetime/VQ_DateTimeCtrl.h"
#include "gui/skins/VQStandardControlTemplates.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace spintest;

namespace {

const UINT kPickerID = 2401;

// Records the mouse messages the picker receives.
class CRecordingPicker : public CVQ_DateTimeCtrl {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP) mouse.push_back(std::make_pair(message, lParam));
        return CVQ_DateTimeCtrl::WindowProc(message, wParam, lParam);
    }
    std::vector<std::pair<UINT, LPARAM>> mouse;
};

class CCreateLog : public CVQ_DateTimeCtrlListener {
public:
    bool OnDateTimeCtrlCreateDropButton(CVQ_Sender* sender, CVQ_UniButton* button,
                                        const UniButtonOptions*) override {
        events.push_back("drop");
        if (button == nullptr || button->GetSafeHwnd() == NULL) events.push_back("no button window");
        if (hook) hook(sender, "drop");
        return answer;
    }
    bool OnDateTimeCtrlCreateSpinButton(CVQ_Sender* sender, CVQ_SpinButtonCtrl* spin,
                                        const SpinButtonCtrlOptions*) override {
        events.push_back("spin");
        if (spin == nullptr || spin->GetSafeHwnd() == NULL) events.push_back("no spin window");
        if (hook) hook(sender, "spin");
        return answer;
    }
    std::vector<std::string> events;
    bool answer = false;
    std::function<void(CVQ_Sender*, const char*)> hook;
};

bool IsClass(HWND window, const char* name) {
    char cls[64] = {};
    ::GetClassNameA(window, cls, sizeof(cls));
    return lstrcmpiA(cls, name) == 0;
}

void CloseCalendar(CDateTimeCtrl& picker) {
    picker.SendMessage(DTM_CLOSEMONTHCAL);
    if (HWND calendar = reinterpret_cast<HWND>(picker.SendMessage(DTM_GETMONTHCAL)))
        if (::IsWindowVisible(calendar)) ::ShowWindow(calendar, SW_HIDE);
}

class CDateTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        AfxInitCommonControl(ICC_DATE_CLASSES);
        MakeSolid(skin, 16, 16, RGB(40, 90, 160));
        drop.options = VQB_OPT_INIT;
        drop.standardDib = &skin;
        drop.pressedDib = &skin;
        drop.placement = RECT{0, 0, 16, 16};
        spin.options = VQSP_OPT_INIT | VQSP_OPT_SETDIBS;
        spin.flags = VQSP_FLAG_OWNERDRAWN;
        for (int i = 0; i < VQSP_DIB_COUNT; ++i) {
            spin.dibs[i / 2][i % 2] = &skin;
            spin.placements[i / 2][i % 2] = RECT{0, 0, 16, 8};
        }
    }
    // Makes the picker from a copy of the record.
    static bool Make(CVQ_DateTimeCtrl& picker, DateTimeCtrlOptions record) {
        return picker.CreateFromTemplate(&record);
    }
    DateTimeCtrlOptions Record(UINT options, UINT flags, DWORD style = WS_CHILD | WS_VISIBLE) {
        DateTimeCtrlOptions record;
        record.options = options;
        record.parent = &host;
        record.id = kPickerID;
        record.rect = RECT{10, 10, 170, 34};
        record.style = style;
        record.flags = flags;
        record.dropdownTemplate = &drop;
        record.spinTemplate = &spin;
        return record;
    }
    CHost host;
    CVQ_DIB skin;
    UniButtonOptions drop;
    SpinButtonCtrlOptions spin;
    CCreateLog log;
};

TEST_F(CDateTimeTest, ExistingWindowIsNeitherCreatedNorSubclassed) {
    CVQ_DateTimeCtrl picker;
    ASSERT_TRUE(picker.Create(WS_CHILD | WS_VISIBLE, RECT{0, 0, 100, 24}, &host, kPickerID));
    const HWND window = picker.m_hWnd;
    DateTimeCtrlOptions record = Record(VQDTC_OPTION_CREATE | VQDTC_OPTION_SUBCLASS | VQDTC_OPTION_MOVEWINDOW |
                                            VQDTC_OPTION_SETFONT,
                                        0);
    record.id = 4711;
    std::strcpy(record.font.lfFaceName, "Arial");
    record.font.lfHeight = -13;
    ASSERT_TRUE(picker.CreateFromTemplate(&record));
    EXPECT_EQ(window, picker.m_hWnd);
    EXPECT_EQ(NULL, ::GetDlgItem(host.m_hWnd, 4711));
    RECT rect = {};
    picker.GetWindowRect(&rect);
    ::MapWindowPoints(HWND_DESKTOP, host.m_hWnd, reinterpret_cast<POINT*>(&rect), 2);
    EXPECT_TRUE(::EqualRect(&record.rect, &rect));
    ASSERT_NE(static_cast<HFONT>(NULL), picker.GetDateTimeFont());
    EXPECT_EQ(reinterpret_cast<LRESULT>(picker.GetDateTimeFont()), picker.SendMessage(WM_GETFONT));
}

TEST_F(CDateTimeTest, BothCreationBitsSubclassTheItem) {
    CDateTimeCtrl item;
    ASSERT_TRUE(item.Create(WS_CHILD | WS_VISIBLE, RECT{0, 0, 100, 24}, &host, kPickerID));
    const HWND window = item.Detach();
    CVQ_DateTimeCtrl picker;
    DateTimeCtrlOptions record = Record(VQDTC_OPTION_CREATE | VQDTC_OPTION_SUBCLASS, 0);
    ASSERT_TRUE(picker.CreateFromTemplate(&record));
    EXPECT_EQ(window, picker.m_hWnd);
    EXPECT_EQ(NULL, ::GetWindow(window, GW_HWNDNEXT));
    CVQ_DateTimeCtrl missing;
    DateTimeCtrlOptions other = Record(VQDTC_OPTION_SUBCLASS, 0);
    other.id = 999;
    EXPECT_FALSE(missing.CreateFromTemplate(&other));
    EXPECT_FALSE(missing.CreateFromTemplate(nullptr));
}

TEST_F(CDateTimeTest, DropButtonFollowsThePickersEnableOnlyWithItsFlag) {
    {
        CVQ_DateTimeCtrl picker;
        DateTimeCtrlOptions record =
            Record(VQDTC_OPTION_CREATE | VQDTC_OPTION_INIT, VQDTC_FLAG_CUSTOMDROPDOWN, WS_CHILD | WS_VISIBLE | WS_DISABLED);
        ASSERT_TRUE(picker.CreateFromTemplate(&record));
        CVQ_UniButton& button = picker.GetDropButton();
        ASSERT_NE(static_cast<HWND>(NULL), button.GetSafeHwnd());
        EXPECT_EQ(picker.m_hWnd, ::GetParent(button.m_hWnd));
        EXPECT_EQ(static_cast<int>(CVQ_DateTimeCtrl::kDropButtonID), button.GetDlgCtrlID());
        EXPECT_FALSE(button.IsWindowEnabled());
        EXPECT_NE(0u, picker.GetStyle() & WS_CLIPCHILDREN);
        RECT expected = {}, actual = {};
        picker.GetDropButtonRect(&expected);
        button.GetWindowRect(&actual);
        ::MapWindowPoints(HWND_DESKTOP, picker.m_hWnd, reinterpret_cast<POINT*>(&actual), 2);
        EXPECT_TRUE(::EqualRect(&expected, &actual));
        picker.EnableWindow(TRUE);
        EXPECT_TRUE(button.IsWindowEnabled());
        picker.EnableWindow(FALSE);
        EXPECT_FALSE(button.IsWindowEnabled());
    }
    CVQ_DateTimeCtrl picker;
    ASSERT_TRUE(Make(picker, Record(VQDTC_OPTION_CREATE, 0)));
    ASSERT_TRUE(picker.CreateDropButton(&drop));
    CVQ_UniButton& button = picker.GetDropButton();
    EXPECT_TRUE(button.IsWindowEnabled());
    picker.EnableWindow(FALSE);
    EXPECT_TRUE(button.IsWindowEnabled());
}

// The first listener answering true styles the part; the template is then left alone.
TEST_F(CDateTimeTest, ListenerAnsweringTrueKeepsTheTemplate) {
    struct Case {
        bool answer;
        int created;
        std::vector<std::string> asked;
    } cases[] = {{false, 1, {"drop", "drop"}}, {true, 0, {"drop"}}};
    for (const Case& c : cases) {
        CCreateLog second;
        log.events.clear();
        log.answer = c.answer;
        CVQ_DateTimeCtrl picker;
        picker.AddListener(&log, 0);
        picker.AddListener(&second, CVQ_DateTimeCtrlListener::kCreateDropButton);
        // A fire from inside a fire is dropped.
        log.hook = [&picker](CVQ_Sender* sender, const char*) {
            EXPECT_FALSE(picker.FireCreateDropButton(sender, &picker.GetDropButton(), nullptr));
        };
        ASSERT_TRUE(Make(picker, Record(VQDTC_OPTION_CREATE | VQDTC_OPTION_INIT, VQDTC_FLAG_CUSTOMDROPDOWN)));
        std::vector<std::string> asked = log.events;
        asked.insert(asked.end(), second.events.begin(), second.events.end());
        EXPECT_EQ(c.asked, asked);
        EXPECT_NE(static_cast<HWND>(NULL), picker.GetDropButton().GetSafeHwnd());
        EXPECT_EQ(c.created, picker.GetDropButton().IsCreated());
        log.hook = nullptr;
    }
}

// A listener that deletes the picker in a creation event: nothing further is asked or touched.
TEST_F(CDateTimeTest, ListenerDeletingThePickerEndsTheCreation) {
    for (const char* killer : {"drop", "spin"}) {
        SCOPED_TRACE(killer);
        log.events.clear();
        CVQ_DateTimeCtrl* picker = new CVQ_DateTimeCtrl;
        picker->AddListener(&log, 0);
        log.hook = [&picker, killer](CVQ_Sender*, const char* event) {
            if (std::string(event) != killer) return;
            delete picker;
            picker = nullptr;
        };
        DateTimeCtrlOptions record = Record(VQDTC_OPTION_CREATE | VQDTC_OPTION_INIT | VQDTC_OPTION_SETFONT,
                                            VQDTC_FLAG_CUSTOMDROPDOWN | VQDTC_FLAG_CUSTOMSPIN,
                                            WS_CHILD | WS_VISIBLE | DTS_UPDOWN);
        CVQ_DateTimeCtrl* const object = picker;
        EXPECT_FALSE(object->CreateFromTemplate(&record));
        EXPECT_EQ(nullptr, picker);
        EXPECT_EQ(killer, log.events.back());
        EXPECT_EQ(NULL, ::GetWindow(host.m_hWnd, GW_CHILD));
        log.hook = nullptr;
    }
}

TEST_F(CDateTimeTest, SpinIsTheUpDownChildNotTheDropButton) {
    CVQ_DateTimeCtrl picker;
    picker.AddListener(&log, 0);
    ASSERT_TRUE(Make(picker, Record(VQDTC_OPTION_CREATE | VQDTC_OPTION_INIT,
                                                  VQDTC_FLAG_CUSTOMDROPDOWN | VQDTC_FLAG_CUSTOMSPIN,
                                                  WS_CHILD | WS_VISIBLE | DTS_UPDOWN | DTS_SHOWNONE)));
    EXPECT_EQ((std::vector<std::string>{"drop", "spin"}), log.events);
    CVQ_SpinButtonCtrl& spinButton = picker.GetSpinButton();
    ASSERT_NE(static_cast<HWND>(NULL), spinButton.GetSafeHwnd());
    EXPECT_TRUE(IsClass(spinButton.m_hWnd, UPDOWN_CLASSA));
    EXPECT_EQ(picker.m_hWnd, ::GetParent(spinButton.m_hWnd));
    EXPECT_EQ(VQSP_FLAG_OWNERDRAWN, spinButton.GetSpinFlags());
    ASSERT_NE(nullptr, spinButton.GetStateDib(VQSP_DIB_NORMAL_UP));
    CVQ_UniButton& button = picker.GetDropButton();
    ASSERT_NE(static_cast<HWND>(NULL), button.GetSafeHwnd());
    EXPECT_EQ(&button, CWnd::FromHandlePermanent(button.m_hWnd));
    EXPECT_NE(button.m_hWnd, spinButton.m_hWnd);
    // Without an up-down child nothing is subclassed.
    CVQ_DateTimeCtrl plain;
    ASSERT_TRUE(Make(plain, Record(VQDTC_OPTION_CREATE, 0, WS_CHILD | WS_VISIBLE | DTS_SHOWNONE)));
    EXPECT_FALSE(plain.SubclassSpinButton(&spin));
    EXPECT_EQ(NULL, plain.GetSpinButton().GetSafeHwnd());
}

// A press on the drop button reaches the picker at the same spot, and the native calendar drops.
TEST_F(CDateTimeTest, DropButtonPressOpensTheNativeCalendar) {
    CRecordingPicker picker;
    ASSERT_TRUE(Make(picker, Record(VQDTC_OPTION_CREATE | VQDTC_OPTION_INIT, VQDTC_FLAG_CUSTOMDROPDOWN)));
    CVQ_UniButton& button = picker.GetDropButton();
    // Closes the calendar should the drop run a loop of its own.
    const UINT_PTR closer = ::SetTimer(NULL, 0, 1000, [](HWND, UINT, UINT_PTR, DWORD) {
        for (HWND w = ::GetTopWindow(NULL); w != NULL; w = ::GetWindow(w, GW_HWNDNEXT))
            if (IsClass(w, MONTHCAL_CLASSA) && ::IsWindowVisible(w)) ::ShowWindow(w, SW_HIDE);
    });
    button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 4));
    RECT client = {};
    picker.GetClientRect(&client);
    ASSERT_FALSE(picker.mouse.empty());
    EXPECT_EQ(static_cast<UINT>(WM_LBUTTONDOWN), picker.mouse[0].first);
    EXPECT_EQ(client.right - ::GetSystemMetrics(SM_CXVSCROLL) + 3, static_cast<short>(LOWORD(picker.mouse[0].second)));
    EXPECT_EQ(4, static_cast<short>(HIWORD(picker.mouse[0].second)));
    const HWND calendar = reinterpret_cast<HWND>(picker.SendMessage(DTM_GETMONTHCAL));
    EXPECT_TRUE(calendar != NULL && ::IsWindowVisible(calendar));
    button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(3, 4));
    ASSERT_EQ(2u, picker.mouse.size());
    EXPECT_EQ(static_cast<UINT>(WM_LBUTTONUP), picker.mouse[1].first);
    CloseCalendar(picker);
    ::KillTimer(NULL, closer);
}

// An edge on a window with a client edge replaces it by a frame painted from the bitmap's outer strips.
TEST_F(CDateTimeTest, NonClientEdgeReplacesTheClientEdgeAndPaintsTheRing) {
    CVQ_DIB background;
    MakeSolid(background, 24, 24, RGB(30, 60, 200));
    for (const RECT& strip : {RECT{0, 0, 24, 2}, RECT{0, 22, 24, 24}, RECT{0, 0, 2, 24}, RECT{22, 0, 24, 24}})
        PaintRect(background, strip, RGB(220, 30, 30));
    DateTimeCtrlOptions record = Record(VQDTC_OPTION_CREATE | VQDTC_OPTION_NONCLIENTEDGE | VQDTC_OPTION_BACKGROUND, 0);
    record.styleEx = WS_EX_CLIENTEDGE;
    record.nonClientEdge = RECT{2, 2, 2, 2};
    record.backgroundDib = &background;
    record.background.borders = RECT{2, 2, 2, 2};
    record.background.center = VQDIB_IMG_STRETCH;
    CVQ_DateTimeCtrl picker;
    ASSERT_TRUE(picker.CreateFromTemplate(&record));
    EXPECT_EQ(0u, picker.GetExStyle() & WS_EX_CLIENTEDGE);
    RECT client = {};
    picker.GetClientRect(&client);
    EXPECT_EQ(160 - 4, client.right);
    EXPECT_EQ(24 - 4, client.bottom);
    std::unique_ptr<Canvas> picture = Capture(picker.m_hWnd, true);
    picture->SavePng("datetime-ring.png");
    for (const POINT& p : {POINT{0, 0}, POINT{1, 12}, POINT{80, 0}, POINT{80, 23}, POINT{159, 12}, POINT{158, 22}})
        EXPECT_EQ(RGB(220, 30, 30), picture->Pixel(p.x, p.y)) << p.x << "," << p.y;
    // The client area shows the bitmap's inner part.
    EXPECT_EQ(RGB(30, 60, 200), picture->Pixel(3, 3));
}

} // namespace
