#include "gui/controls/tab/VQ_TabCtrl.h"

#include "tests/controls/button/ButtonTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace buttontest;

namespace {

const UINT kTabID = 4100;

class CTabParent : public CWnd {
public:
    CTabParent() {
        CreateEx(0, AfxRegisterWndClass(0), "tab host", WS_POPUP | WS_VISIBLE, kParentX, kParentY, 400, 200,
                 NULL, NULL);
    }
    ~CTabParent() override { DestroyWindow(); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_NOTIFY) {
            const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
            if (header->idFrom == kTabID) codes.push_back(static_cast<int>(header->code));
            if (onNotify) onNotify();
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<int> codes;
    std::function<void()> onNotify;
};

class CPaintLog : public CVQ_TabCtrlListener {
public:
    bool OnTabCtrlPaint(CVQ_Sender*, CPaintDC*, RECT* page) override {
        pages.push_back(*page);
        return true;
    }
    std::vector<RECT> pages;
};

// A tab control in button mode with a button per tab (siblings in the parent), each heard by the control.
struct TabFixture {
    explicit TabFixture(int count, UINT flags = VQTC_FLAG_BUTTONMODE) {
        tabs.reset(new CVQ_TabCtrl);
        EXPECT_TRUE(tabs->Create(WS_CHILD | WS_VISIBLE, CRect(20, 20, 320, 180), &parent, kTabID));
        tabs->m_nTabFlags = flags;
        for (int i = 0; i < count; ++i) {
            tabs->InsertItem(i, "tab");
            tagSVQTCButton* tab = new tagSVQTCButton;
            tab->button = new CVQ_UniButton;
            MakeButton(*tab->button, parent, 0, 0, "tab", 50, 20, 4200 + i);
            tab->button->MoveWindow(200, 100 + 0 * i, 50, 20);
            Listeners(*tab->button).AddListener(tabs.get(), 0);
            tabs->m_tabs.Add(tab);
        }
    }
    CVQ_UniButton& Button(int i) { return *tabs->m_tabs[i]->button; }
    bool Checked(int i) { return (Button(i).GetState() & VQB_STATE_CHECKED) != 0; }
    void Press(int i) {
        CVQ_Sender sender(&Button(i), 4200 + i);
        tabs->OnUniButtonPressed(&sender, 0, nullptr);
    }
    void Release(int i) {
        CVQ_Sender sender(&Button(i), 4200 + i);
        tabs->OnUniButtonReleased(&sender, 0, nullptr);
    }
    CTabParent parent;
    std::unique_ptr<CVQ_TabCtrl> tabs;
};

} // namespace

TEST(TabCtrlTest, APressSelectsItsTabLikeARadioButton) {
    TabFixture f(3);
    f.Button(0).SetCheck(TRUE, false);
    EXPECT_EQ(1, f.tabs->FindTabOfButton(&f.Button(1)));
    f.Press(2);
    EXPECT_EQ(2, f.tabs->GetCurSel());
    EXPECT_EQ(std::vector<int>{static_cast<int>(TCN_SELCHANGE)}, f.parent.codes);
    EXPECT_FALSE(f.Checked(0));
    EXPECT_FALSE(f.Checked(2));
    f.Release(2);
    EXPECT_TRUE(f.Checked(2));
    // An index at or beyond the tab count changes nothing.
    f.tabs->SetButtonStates(3, true);
    EXPECT_TRUE(f.Checked(2));
    // Outside button mode the buttons belong to no tab.
    f.tabs->m_nTabFlags = 0;
    EXPECT_EQ(-1, f.tabs->FindTabOfButton(&f.Button(1)));
}

TEST(TabCtrlTest, AClickOnTheStripDoesNothingInButtonMode) {
    TabFixture f(2);
    f.tabs->SetCurSel(0);
    RECT item;
    ASSERT_TRUE(f.tabs->GetItemRect(1, &item));
    f.tabs->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(item.left + 3, item.top + 3));
    f.tabs->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(item.left + 3, item.top + 3));
    EXPECT_EQ(0, f.tabs->GetCurSel());
    for (int code : f.parent.codes) {
        EXPECT_NE(static_cast<int>(TCN_SELCHANGE), code);
        EXPECT_NE(static_cast<int>(TCN_SELCHANGING), code);
    }
}

TEST(TabCtrlTest, ArrangeLinesUpTheVisibleButtonsAndPaintsThePage) {
    TabFixture f(3, VQTC_FLAG_BUTTONMODE | VQTC_FLAG_ARRANGE);
    f.Button(1).ShowWindow(SW_HIDE);
    CPaintLog log;
    f.tabs->CVQ_TabCtrlListenerAccu::AddListener(&log, 0);
    f.tabs->SetCurSel(2);
    f.tabs->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    CRect control, first, hidden, third;
    f.tabs->GetWindowRect(&control);
    f.Button(0).GetWindowRect(&first);
    f.Button(1).GetWindowRect(&hidden);
    f.Button(2).GetWindowRect(&third);
    EXPECT_EQ(control.left, first.left);
    EXPECT_EQ(first.right, third.left);
    EXPECT_EQ(first.top, third.top);
    EXPECT_EQ(200 + kParentX, hidden.left); // after the anchor: skipped
    EXPECT_TRUE(f.Checked(2));
    EXPECT_FALSE(f.Checked(0));
    ASSERT_FALSE(log.pages.empty());
    CRect client;
    f.tabs->GetClientRect(&client);
    EXPECT_EQ(first.Height(), log.pages.back().top);
    EXPECT_EQ(client.bottom, log.pages.back().bottom);
    f.tabs->CVQ_TabCtrlListenerAccu::RemoveListener(&log);
}

TEST(TabCtrlTest, ArrangePaintWithoutTabsGivesTheWholeClientArea) {
    TabFixture f(0, VQTC_FLAG_BUTTONMODE | VQTC_FLAG_ARRANGE);
    CPaintLog log;
    f.tabs->CVQ_TabCtrlListenerAccu::AddListener(&log, 0);
    RECT none = {1, 2, 3, 4};
    EXPECT_FALSE(f.tabs->GetTabRect(0, &none));
    EXPECT_TRUE(::IsRectEmpty(&none) && none.left == 0 && none.top == 0);
    f.tabs->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    ASSERT_FALSE(log.pages.empty());
    EXPECT_EQ(0, log.pages.back().top);
    f.tabs->CVQ_TabCtrlListenerAccu::RemoveListener(&log);
}

TEST(TabCtrlTest, AParentDeletingTheTabsOrTheControlInItsNotificationIsSafe) {
    {
        // A real press: the parent deletes every tab, the pressed button with them, while it fires.
        TabFixture f(2);
        f.parent.onNotify = [&] { f.tabs->DeleteAllTabs(); };
        Send(f.Button(1), WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
        EXPECT_EQ(0, f.tabs->m_tabs.GetSize());
        EXPECT_EQ(std::vector<int>{static_cast<int>(TCN_SELCHANGE)}, f.parent.codes);
    }
    {
        TabFixture f(2);
        f.parent.onNotify = [&] { f.tabs.reset(); };
        CVQ_TabCtrl* raw = f.tabs.get();
        CVQ_Sender sender(&f.Button(1), 4201);
        raw->OnUniButtonPressed(&sender, 0, nullptr);
        EXPECT_EQ(nullptr, f.tabs.get());
    }
}
