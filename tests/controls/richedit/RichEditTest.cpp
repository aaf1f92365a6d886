/*
 * Creates rich edit controls, most of them from an options record, and checks library loading,
 * failing creations and the scroll bars that can replace the native ones. Such bars need
 * VQRE_FLAG_USEVQSCROLLBARS as well as their option bits. Notifications reach the edit by way of
 * its parent, so some tests send them to the host, from where MFC reflects them to the control.
 */
#include "gui/controls/richedit/VQ_RichEditCtrlEx.h"

#include "gui/controls/scrollbar/VQ_ScrollBar.h"
#include "tests/support/MessagePump.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const UINT kEditID = 4500;

class CEditHost : public CWnd {
public:
    CEditHost() {
        CreateEx(0, AfxRegisterWndClass(0), "rich edit host", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, NULL, NULL);
    }
    ~CEditHost() override { DestroyWindow(); }
};

RichEditCtrlExOptions Record(UINT flags, UINT options) {
    RichEditCtrlExOptions o;
    o.options = VQRE_OPT_CREATE | VQRE_OPT_INIT | options;
    o.creation.style = WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOHSCROLL | WS_HSCROLL | WS_VSCROLL;
    o.creation.rect = RECT{10, 10, 210, 110};
    o.flags = flags;
    return o;
}

bool Visible(CVQ_ScrollBar* bar) {
    // Tests the bar's own style bit, so the visibility of its parents plays no part. A missing bar
    // or one without a window counts as hidden.
    return bar != nullptr && bar->GetSafeHwnd() != NULL && (bar->GetStyle() & WS_VISIBLE) != 0;
}

TEST(RichEdit, TwoCreationsLoadTheLibraryOnce) {
    CEditHost host;
    CRichEditCtrlEx first, second;
    ASSERT_TRUE(first.Create(WS_CHILD, CRect(0, 0, 100, 50), &host, kEditID));
    const int loads = AfxGetRichEditExState()->m_nLoads;
    EXPECT_EQ(1, loads);
    ASSERT_TRUE(second.Create(WS_CHILD, CRect(0, 50, 100, 100), &host, kEditID + 1));
    EXPECT_EQ(loads, AfxGetRichEditExState()->m_nLoads);
    EXPECT_NE(nullptr, AfxGetRichEditExState()->m_hInstRichEdit20);
    char name[64] = {};
    ::GetClassNameA(first.GetSafeHwnd(), name, sizeof(name));
    EXPECT_STREQ("RichEdit20A", name);
    first.EnableAutoUrlDetection(TRUE);
    EXPECT_EQ(TRUE, first.SendMessage(EM_GETAUTOURLDETECT));
}

TEST(RichEdit, CreationWithoutParentOrRecordFails) {
    CEditHost host;
    RichEditCtrlExOptions o = Record(0, 0);
    CVQ_RichEditCtrlEx a, b;
    EXPECT_EQ(0, a.CreateFromTemplate(nullptr, kEditID, &o));
    EXPECT_EQ(0, b.CreateFromTemplate(&host, kEditID, nullptr));
    RichEditCtrlExOptions missing = Record(0, 0);
    // With the create bit gone only subclassing is left, and the host has no child with this id.
    missing.options = VQRE_OPT_SUBCLASS;
    CVQ_RichEditCtrlEx c;
    EXPECT_EQ(0, c.CreateFromTemplate(&host, kEditID + 7, &missing));
}

TEST(RichEdit, WithoutOwnBarsNothingChanges) {
    CEditHost host;
    // The options ask for both bars, but the flags are 0, and the flags decide.
    RichEditCtrlExOptions o = Record(0, VQRE_OPT_VQSCROLLBARH | VQRE_OPT_VQSCROLLBARV | VQRE_OPT_CREATEVQSCROLLBARS);
    CVQ_RichEditCtrlEx edit;
    ASSERT_EQ(1, edit.CreateFromTemplate(&host, kEditID, &o));
    EXPECT_EQ(nullptr, edit.GetOwnBar(0, false));
    EXPECT_EQ(nullptr, edit.GetOwnBar(1, false));
    edit.BuildOwnBar(1, 4600, 0, 0, nullptr);
    EXPECT_EQ(nullptr, edit.GetOwnBar(1, false));
    REQRESIZE resize = {};
    resize.nmhdr.hwndFrom = edit.GetSafeHwnd();
    resize.nmhdr.idFrom = kEditID;
    resize.nmhdr.code = EN_REQUESTRESIZE;
    resize.rc = RECT{0, 0, 500, 500};
    // A content size of 500 x 500 is reported by hand. Without own bars the edit must not store
    // it, so the content rectangle stays at 0.
    host.SendMessage(WM_NOTIFY, kEditID, reinterpret_cast<LPARAM>(&resize));
    EXPECT_EQ(0, edit.GetContentRect().right);
    EXPECT_EQ(0u, edit.GetEventMask() & ENM_REQUESTRESIZE);
}

TEST(RichEdit, PlainOwnBarsWithoutTemplatesStandInTheFrame) {
    CEditHost host;
    RichEditCtrlExOptions o = Record(VQRE_FLAG_USEVQSCROLLBARS,
                                     VQRE_OPT_VQSCROLLBARH | VQRE_OPT_VQSCROLLBARV | VQRE_OPT_CREATEVQSCROLLBARS);
    CVQ_RichEditCtrlEx edit;
    ASSERT_EQ(1, edit.CreateFromTemplate(&host, kEditID, &o));
    EXPECT_EQ(static_cast<DWORD>(ENM_REQUESTRESIZE | ENM_UPDATE),
              edit.GetEventMask() & (ENM_REQUESTRESIZE | ENM_UPDATE));
    CVQ_ScrollBar* vertical = edit.GetOwnBar(1, false);
    ASSERT_NE(nullptr, vertical);
    ASSERT_NE(nullptr, edit.GetOwnBar(0, false));
    // Index 0 is the horizontal bar and 1 the vertical one; there is no third.
    EXPECT_EQ(nullptr, edit.GetOwnBar(2, true));
    EXPECT_EQ(&edit, vertical->GetOwner());
    RECT w, bar;
    edit.GetWindowRect(&w);
    vertical->GetWindowRect(&bar);
    EXPECT_EQ(w.right, bar.right);
    EXPECT_EQ(w.top, bar.top);
    // The frame holds the own bar only, not the native one beside it.
    edit.SetWindowText(std::string(40, '\n').c_str());
    RECT client;
    edit.GetClientRect(&client);
    // Client area and own bar together fill the whole width, which leaves no room for a native
    // bar.
    EXPECT_EQ(w.right - w.left, client.right + (bar.right - bar.left));
    EXPECT_EQ(static_cast<LONG>(edit.GetFrameInsets().right), bar.right - bar.left);
}

TEST(RichEdit, NeededBarsShowAtTheNextUpdate) {
    CEditHost host;
    RichEditCtrlExOptions o = Record(VQRE_FLAG_USEVQSCROLLBARS | VQRE_FLAG_DYNAMICBARS,
                                     VQRE_OPT_VQSCROLLBARH | VQRE_OPT_VQSCROLLBARV | VQRE_OPT_CREATEVQSCROLLBARS);
    CVQ_RichEditCtrlEx edit;
    ASSERT_EQ(1, edit.CreateFromTemplate(&host, kEditID, &o));
    edit.SetWindowText("short");
    PumpFor(50);
    host.SendMessage(WM_COMMAND, MAKEWPARAM(kEditID, EN_UPDATE), reinterpret_cast<LPARAM>(edit.GetSafeHwnd()));
    EXPECT_FALSE(Visible(edit.GetOwnBar(0, false)));
    EXPECT_FALSE(Visible(edit.GetOwnBar(1, false)));
    // One unbroken line of 300 characters is far wider than the 200 pixels of the edit but only
    // one line high, so just the horizontal bar is needed.
    edit.SetWindowText(std::string(300, 'w').c_str());
    PumpFor(50);
    // The bars follow the content at the update notice, so it is sent once the new text has been
    // processed.
    host.SendMessage(WM_COMMAND, MAKEWPARAM(kEditID, EN_UPDATE), reinterpret_cast<LPARAM>(edit.GetSafeHwnd()));
    EXPECT_TRUE(Visible(edit.GetOwnBar(0, false))) << edit.GetContentRect().right;
    EXPECT_FALSE(Visible(edit.GetOwnBar(1, false)));
}

} // namespace
