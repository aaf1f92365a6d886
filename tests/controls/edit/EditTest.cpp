/*
 * Drives the edit control on a real host window and checks what shows from outside: notifications
 * at the parent, listener events, flags, window rectangles and pixels. The fixture's Make turns a
 * record into a live edit and then attaches the log, so the log holds nothing from the creation.
 * Tests that count the parent's notifications clear the host's list after Make, since the host
 * already records while the edit is being made. The edits are locals of the test bodies or deleted
 * there, ahead of the fixture's host and log.
 */
#include "EditTestSupport.h"

#include "gui/controls/scrollbar/VQ_ScrollBar.h"
#include "gui/core/VQGUILibraryStartup.h"

using namespace edittest;

namespace {

const UINT kEditID = 3101;

class CEditTest : public ::testing::Test {
protected:
    // An edit of 120 x 24 at (20, 20) in the host made from a record with the flags.
    void Make(CVQ_Edit& edit, UINT flags, UINT xflags = 0, UINT options = 0, EditOptions* base = nullptr) {
        EditOptions record;
        // Works on a copy, so one base can serve several edits. Flags, extended flags, step and
        // limits are overwritten below whatever the base holds; only the options are merged.
        if (base != nullptr) record = *base;
        record.options |= VQE_OPT_CREATE | VQE_OPT_INIT | options;
        // A style of zero counts as "not given". A base with its own style gets nothing added, so
        // it must name WS_BORDER itself if it wants one.
        if (record.creation.style == 0) record.creation.style = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL;
        if (::IsRectEmpty(&record.creation.rect)) record.creation.rect = RECT{20, 20, 140, 44};
        record.flags = flags;
        record.extendedFlags = xflags;
        record.step = 1.0f;
        record.maximum = 10.0f;
        record.minimum = 0.0f;
        // A failed ASSERT leaves only this helper, not the calling test; the log is then not
        // attached.
        ASSERT_EQ(1, edit.CreateFromTemplate(&host, kEditID, &record));
        edit.CVQ_EditListenerAccu::AddListener(&log, 0);
    }
    void TearDown() override {
        // The hover test makes the edit take the mouse capture. A capture still held must not
        // reach the next test.
        if (::GetCapture() != NULL) ::ReleaseCapture();
    }
    CHost host;
    CEditLog log;
};

TEST_F(CEditTest, CreationFailsWithoutParentRecordOrItem) {
    CVQ_Edit edit;
    EditOptions record;
    record.options = VQE_OPT_CREATE;
    EXPECT_EQ(0, edit.CreateFromTemplate(nullptr, kEditID, &record));
    EXPECT_EQ(0, edit.CreateFromTemplate(&host, kEditID, nullptr));
    // Both ways of getting a window are asked for, but the host has no item 4321. The expected 0
    // shows that a missing item is not replaced by a newly created one.
    record.options = VQE_OPT_SUBCLASS | VQE_OPT_CREATE;
    EXPECT_EQ(0, edit.CreateFromTemplate(&host, 4321, &record));
    EXPECT_EQ(NULL, edit.GetSafeHwnd());
}

TEST_F(CEditTest, TimerGivesOneChangeFiftyMillisecondsAfterTheLast) {
    CVQ_Edit edit;
    Make(edit, VQE_USE_TIMER_FOR_UPDATES);
    host.commands.clear();
    log.events.clear();
    // Nothing is dispatched between the requests, however slowly they come.
    edit.RequestNotify();
    ::Sleep(20);
    edit.RequestNotify();
    ::Sleep(20);
    // Read before the last request, so the measured gap can only come out longer than the real
    // delay, not shorter.
    const DWORD last = ::GetTickCount();
    edit.RequestNotify();
    EXPECT_TRUE(edit.IsNotifyPending());
    // The limit is generous because it only has to end a hanging test; the wait is over as soon as
    // the first change arrives.
    ASSERT_TRUE(PumpUntil([&] { return host.Count(EN_CHANGE) > 0; }, 60000));
    // Pumping on gives a wrong second change the time to arrive. Without it the count of 1 would
    // hold merely because the wait stopped at the first.
    PumpFor(150);
    // Has to be an ASSERT: the next lines read commands[0], which an empty list does not have.
    ASSERT_EQ(1, host.Count(EN_CHANGE));
    // The bound is 40 and not 50 because GetTickCount advances in steps of roughly 10 to 16 ms, so
    // a full delay can measure shorter.
    EXPECT_GE(host.commands[0].time - last, 40u);
    EXPECT_EQ(kEditID, host.commands[0].id);
    EXPECT_EQ(reinterpret_cast<LPARAM>(edit.m_hWnd), host.commands[0].window);
    EXPECT_FALSE(edit.IsNotifyPending());
    // The listeners hear the change once: the notification that comes back reflected is not heard again.
    EXPECT_EQ(1, log.Count(CVQ_EditListener::kChanged));
}

TEST_F(CEditTest, DisabledMessagesKeepBothChangesFromTheParent) {
    struct Case {
        UINT flags;
        int parentChanges;
        int killFocus;
    };
    // Two changes are made per case. With no flags the parent gets both; with the kill-focus flag
    // one EN_KILLFOCUS comes on top, not two; with messages disabled the parent gets nothing.
    const Case cases[] = {{0, 2, 0}, {VQE_SEND_KILLFOCUS_ON_CHANGE, 2, 1}, {VQE_DISABLE_MESSAGES, 0, 0}};
    for (const Case& c : cases) {
        // A new edit for each case: it is destroyed at the end of the pass, so neither flags nor
        // window carry over to the next.
        CVQ_Edit edit;
        Make(edit, c.flags);
        host.commands.clear();
        log.events.clear();
        // The native change (reflected) and the edit's own notification.
        edit.SetWindowText("abc");
        edit.NotifyChange();
        EXPECT_EQ(c.parentChanges, host.Count(EN_CHANGE)) << c.flags;
        EXPECT_EQ(c.killFocus, host.Count(EN_KILLFOCUS)) << c.flags;
        // Expected in each case, also with messages disabled: the flag silences the parent, not
        // the listeners.
        EXPECT_EQ(2, log.Count(CVQ_EditListener::kChanged)) << c.flags;
    }
}

TEST_F(CEditTest, LikeStaticFrameComesWithHoverOrFocusAndGoesWithBoth) {
    EditOptions base;
    base.creation.style = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL;
    // The edge of 3 gives the frame its place outside the client area; the pixel (1, 1) read at
    // the end lies in it.
    base.nonClientEdge = RECT{3, 3, 3, 3};
    CVQ_Edit edit;
    Make(edit, VQE_LIKE_STATIC, 0, VQE_OPT_NONCLIENTEDGE, &base);
    EXPECT_TRUE(edit.IsLikeStatic());
    EXPECT_EQ(0u, edit.GetRuntimeBits() & VQE_RUNTIME_HAS_EDITFRAME);
    // The message is sent directly, so the result does not depend on where the real cursor is. The
    // point (10, 10) lies inside the 120 x 24 edit, while x = 500 further down lies outside.
    edit.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
    EXPECT_NE(0u, edit.GetRuntimeBits() & VQE_RUNTIME_HAS_EDITFRAME);
    // With the capture the edit goes on getting mouse moves outside its window, which is how it
    // can notice that the mouse has left.
    EXPECT_EQ(edit.m_hWnd, ::GetCapture());
    // The focus must come before the mouse leaves; otherwise nothing would hold the frame in the
    // next step.
    edit.SetFocus();
    // Leaving takes the hover away; the focus keeps the frame.
    edit.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(500, 10));
    EXPECT_EQ(0u, edit.GetRuntimeBits() & VQE_RUNTIME_MOUSE_ON_EDIT);
    EXPECT_NE(0u, edit.GetRuntimeBits() & VQE_RUNTIME_HAS_EDITFRAME);
    host.SetFocus();
    EXPECT_FALSE(edit.IsFocused());
    EXPECT_EQ(0u, edit.GetRuntimeBits() & VQE_RUNTIME_HAS_EDITFRAME);
    // The frame's place takes the static background: nothing of the hover's frame stays on the screen.
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), Capture(edit.m_hWnd, true)->Pixel(1, 1));
    EXPECT_EQ(1, log.Count(CVQ_EditListener::kSetFocus));
    EXPECT_EQ(1, log.Count(CVQ_EditListener::kKillFocus));
}

// A multiline edit's record with an own vertical bar made from barTemplate (filled here).
EditOptions WithOwnVerticalBar(ScrollBarOptions* barTemplate) {
    barTemplate->options = VQSB_OPT_INIT;
    barTemplate->flags = VQSB_FLAG_VERTICAL;
    EditOptions base;
    base.creation.style = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE | WS_VSCROLL;
    base.creation.rect = RECT{20, 20, 160, 100};
    // The record stores the pointer, not a copy, so the caller's template must live at least until
    // the edit has been created from the record.
    base.scrollBarV.templateOptions = barTemplate;
    base.scrollBarV.style = WS_CHILD | WS_VISIBLE | SBS_VERT;
    return base;
}

TEST_F(CEditTest, SetEditFlagsCombinesOrReplacesAndDropsTheOwnBars) {
    ScrollBarOptions barTemplate;
    EditOptions base = WithOwnVerticalBar(&barTemplate);
    struct Case {
        UINT xflags;
        UINT expected;
    };
    // The edit starts with VQE_LIKE_STATIC and is given VQE_FLOAT_EDIT. Combining keeps both,
    // replacing leaves only the new one. The bars go in both cases, although the call passes the
    // scroll bar flag again.
    const Case cases[] = {{VQE_XFLG_COMBINEFLAGS, VQE_LIKE_STATIC | VQE_FLOAT_EDIT}, {0, VQE_FLOAT_EDIT}};
    for (const Case& c : cases) {
        // On the heap because the deletion is itself a step of the test: it has to run after the
        // bars are gone.
        auto* edit = new CVQ_Edit;
        Make(*edit, VQE_LIKE_STATIC, VQE_XFLG_USEVQSCROLLBARV,
             VQE_OPT_VQSCROLLBARV | VQE_OPT_CREATEVQSCROLLBARS, &base);
        ASSERT_NE(nullptr, edit->GetOwnScrollBar(1));
        EXPECT_TRUE(edit->GetOwnScrollBar(1)->GetSafeHwnd() != NULL);
        EXPECT_EQ(edit, edit->GetOwnScrollBar(1)->GetOwner());
        edit->SetEditFlags(VQE_FLOAT_EDIT, c.xflags | VQE_XFLG_USEVQSCROLLBARV);
        EXPECT_EQ(c.expected, edit->GetEditFlags());
        EXPECT_EQ(nullptr, edit->GetOwnScrollBar(0));
        EXPECT_EQ(nullptr, edit->GetOwnScrollBar(1));
        // Frame and scroll-bar updates and the end find no freed bar.
        edit->SetWindowPos(NULL, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
        edit->UpdateScrollBars(3);
        delete edit;
    }
}

TEST_F(CEditTest, ThinSetFlagsCombinesWithModeBitZero) {
    CVQ_Edit edit;
    Make(edit, VQE_LIKE_STATIC);
    // The second argument decides: 1 adds to the present flags, 0 replaces them.
    edit.SetFlags(VQE_FLOAT_EDIT, 1);
    EXPECT_EQ(VQE_LIKE_STATIC | VQE_FLOAT_EDIT, edit.GetEditFlags());
    edit.SetFlags(VQE_STANDARD_EDIT, 0);
    EXPECT_EQ(VQE_STANDARD_EDIT, edit.GetEditFlags());
    // The library flag adds the Enter notification to both forms.
    const unsigned flags = GetLibraryFlags();
    const unsigned char charset = GetLibraryCharset();
    InitGUILibrary("", "", flags | kLibraryFlagEditNotifyEnter, charset);
    edit.SetFlags(VQE_STANDARD_EDIT, 0);
    EXPECT_EQ(VQE_STANDARD_EDIT | VQE_NOTIFY_ENTER, edit.GetEditFlags());
    // Even an empty set of flags comes out with the Enter notification while the library flag is
    // on.
    edit.SetEditFlags(0, 0);
    EXPECT_EQ(VQE_NOTIFY_ENTER, edit.GetEditFlags());
    InitGUILibrary("", "", flags, charset);
}

// The thin form changes the flags only: the own bars stay, the window grows by the border once.
TEST_F(CEditTest, ThinSetFlagsKeepsTheOwnBarsAndGrowsTheBorderOnce) {
    ScrollBarOptions barTemplate;
    EditOptions base = WithOwnVerticalBar(&barTemplate);
    CVQ_Edit edit;
    Make(edit, VQE_BORDER_OWNERDRAWN, VQE_XFLG_USEVQSCROLLBARV, VQE_OPT_VQSCROLLBARV | VQE_OPT_CREATEVQSCROLLBARS,
         &base);
    CVQ_ScrollBar* bar = edit.GetOwnScrollBar(1);
    ASSERT_NE(nullptr, bar);
    const HWND barWindow = bar->GetSafeHwnd();
    ASSERT_TRUE(barWindow != NULL);
    auto windowRect = [&]() {
        RECT r = {0, 0, 0, 0};
        edit.GetWindowRect(&r);
        host.ScreenToClient(&r);
        return r;
    };
    // Init grew the window by the border of 3 once.
    const RECT grown = windowRect();
    // The record's rectangle runs from 20 to 160, so one growth gives 20 - 3 = 17 and 160 + 3 =
    // 163. Growing twice would give 14 and 166.
    EXPECT_EQ(17, grown.left);
    EXPECT_EQ(163, grown.right);
    struct Step {
        UINT flags;
        UINT mode;
        UINT expected;
    };
    // VQE_BORDER_OWNERDRAWN stays set through all three steps, once by replacing it with itself,
    // so the window must not grow in any of them. The second step also drops the VQE_FLOAT_EDIT
    // that the first one added.
    const Step steps[] = {{VQE_FLOAT_EDIT, 1, VQE_BORDER_OWNERDRAWN | VQE_FLOAT_EDIT},
                          {VQE_BORDER_OWNERDRAWN, 0, VQE_BORDER_OWNERDRAWN},
                          {VQE_LIKE_STATIC, 1, VQE_BORDER_OWNERDRAWN | VQE_LIKE_STATIC}};
    for (const Step& step : steps) {
        edit.SetFlags(step.flags, step.mode);
        EXPECT_EQ(step.expected, edit.GetEditFlags()) << step.flags;
        EXPECT_EQ(UINT(VQE_XFLG_USEVQSCROLLBARV), edit.GetEditExtendedFlags()) << step.flags;
        EXPECT_EQ(bar, edit.GetOwnScrollBar(1)) << step.flags;
        // The equal pointer alone would not show that the bar's window survived, so the handle
        // taken before the steps is tested too.
        EXPECT_TRUE(::IsWindow(barWindow)) << step.flags;
        const RECT now = windowRect();
        EXPECT_TRUE(::EqualRect(&grown, &now)) << step.flags << ": " << now.left << "," << now.top;
    }
    EXPECT_TRUE(edit.IsLikeStatic());
    // The border that goes and comes again grows the window again, once.
    edit.SetFlags(VQE_FLOAT_EDIT, 0);
    edit.SetFlags(VQE_BORDER_OWNERDRAWN, 1);
    edit.SetFlags(VQE_BORDER_OWNERDRAWN, 1);
    EXPECT_EQ(grown.left - 3, windowRect().left);
    EXPECT_EQ(grown.bottom + 3, windowRect().bottom);
}

TEST_F(CEditTest, OwnBarFollowsTheEditTextAndScrollsIt) {
    ScrollBarOptions barTemplate;
    barTemplate.options = VQSB_OPT_INIT | VQSB_OPT_CREATEVQCONTROLS | VQSB_OPT_BUTTONLESS | VQSB_OPT_BUTTONMORE |
                          VQSB_OPT_FADERSCROLL;
    barTemplate.flags = VQSB_FLAG_USEVQCONTROLS | VQSB_FLAG_VERTICAL | VQSB_FLAG_NO_VQCONTROL_MESSAGES;
    for (auto* block : {&barTemplate.buttonLess, &barTemplate.buttonMore}) {
        block->area = RECT{0, 0, 16, 16};
        block->style = WS_CHILD | WS_VISIBLE;
    }
    barTemplate.faderScroll.style = WS_CHILD | WS_VISIBLE;
    EditOptions base;
    base.creation.style = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE | WS_VSCROLL | ES_AUTOVSCROLL;
    base.creation.rect = RECT{20, 20, 160, 80};
    base.scrollBarV.templateOptions = &barTemplate;
    base.scrollBarV.style = WS_CHILD | WS_VISIBLE | SBS_VERT;
    CVQ_Edit edit;
    Make(edit, 0, VQE_XFLG_USEVQSCROLLBARV, VQE_OPT_VQSCROLLBARV | VQE_OPT_CREATEVQSCROLLBARS, &base);
    CVQ_ScrollBar* bar = edit.GetOwnScrollBar(1);
    ASSERT_NE(nullptr, bar);
    // The template does not set this flag, so it comes from the edit, which moves the bar itself
    // after scrolling.
    EXPECT_NE(0u, bar->GetScrollBarFlags() & VQSB_FLAG_NOINTERNALUPDATE);
    std::string lines;
    // Forty lines are far more than the 60 pixel high edit can show, so there is a range to
    // scroll.
    for (int i = 0; i < 40; ++i)
        lines += "line\r\n";
    edit.SetWindowText(lines.c_str());
    SCROLLINFO own = {}, mirror = {};
    // GetScrollInfo fails unless cbSize holds the size of the structure.
    own.cbSize = mirror.cbSize = sizeof(SCROLLINFO);
    own.fMask = SIF_ALL;
    ASSERT_TRUE(::GetScrollInfo(edit.m_hWnd, SB_VERT, &own));
    ASSERT_TRUE(bar->GetBarScrollInfo(&mirror, SIF_RANGE | SIF_PAGE));
    EXPECT_EQ(own.nMax, mirror.nMax);
    EXPECT_EQ(own.nPage, mirror.nPage);
    // The bar lies beside the client area, in the parent.
    RECT client = {0, 0, 0, 0}, barRect = {0, 0, 0, 0}, window = {0, 0, 0, 0};
    edit.GetClientRect(&client);
    edit.ClientToScreen(&client);
    edit.GetWindowRect(&window);
    bar->GetBarRect(&barRect);
    EXPECT_GE(barRect.left, client.right);
    EXPECT_EQ(window.right, barRect.right);
    // The more arrow sends a line down to the edit, which scrolls; the bar hears of it.
    edit.LineScroll(-100);
    const int before = edit.GetFirstVisibleLine();
    // The arrow's press is imitated by calling the bar's handler with the button as sender, so no
    // mouse input is needed.
    CVQ_Sender sender(bar->GetMoreButton(), bar->GetMoreButton()->GetDlgCtrlID());
    bar->OnUniButtonPressed(&sender, 0, nullptr);
    EXPECT_EQ(before + 1, edit.GetFirstVisibleLine());
    SCROLLINFO after = {};
    after.cbSize = sizeof(after);
    ASSERT_TRUE(bar->GetBarScrollInfo(&after, SIF_POS));
    EXPECT_EQ(before + 1, after.nPos);
}

TEST_F(CEditTest, TemporaryEditGoesOnEnterAndFocusLossWithoutTouchingItself) {
    // A listener deletes the edit in its destroy event; the handlers that destroyed it touch nothing.
    for (int way = 0; way < 2; ++way) {
        auto* edit = new CVQ_Edit;
        Make(*edit, VQE_FLG_TEMPEDIT);
        // The edit must own the focus first, or moving it to the host would bring no focus loss in
        // the second pass.
        edit->SetFocus();
        bool deleted = false;
        log.hook = [&](UINT event) {
            if (event == CVQ_EditListener::kDestroy && !deleted) {
                deleted = true;
                log.hook = nullptr;
                delete edit;
            }
        };
        if (way == 0)
            edit->SendMessage(WM_CHAR, VK_RETURN, 0);
        else
            host.SetFocus();
        EXPECT_TRUE(deleted) << way;
        // The window is looked up by its id because the edit object no longer exists and must not
        // be asked.
        EXPECT_EQ(NULL, ::GetDlgItem(host.m_hWnd, kEditID)) << way;
        // The hook refers to locals of this pass. If the destroy event did not come, it would
        // otherwise outlive them.
        log.hook = nullptr;
    }
}

TEST_F(CEditTest, ListenerDeletingTheEditOnFocusLossIsSafe) {
    auto* edit = new CVQ_Edit;
    // Without VQE_FLG_TEMPEDIT, so here it is the listener that ends the edit, while its focus
    // loss is still being handled.
    Make(*edit, VQE_FLOAT_EDIT);
    edit->SetFocus();
    log.hook = [&](UINT event) {
        if (event == CVQ_EditListener::kKillFocus) {
            log.hook = nullptr;
            delete edit;
        }
    };
    host.SetFocus();
    EXPECT_EQ(NULL, ::GetDlgItem(host.m_hWnd, kEditID));
}

TEST_F(CEditTest, FrameAndLevelStripPixels) {
    CVQ_DIB frame;
    frame.Create(24, 24, 24, 0);
    // One colour all over, so the expected pixel is the same whichever part of the picture is
    // drawn and however it is placed.
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            SetImagePixel(frame, x, y, RGB(200, 0, 0));
    EditOptions base;
    base.creation.style = WS_CHILD | WS_VISIBLE;
    base.creation.rect = RECT{20, 20, 140, 50};
    base.backgroundDib = &frame;
    base.nonClientEdge = RECT{4, 4, 4, 12};
    base.levelDisplayColor = RGB(0, 0, 255);
    base.levelBkgndColor = RGB(0, 255, 0);
    base.levelOffset = 2;
    base.levelBarHeight = 3;
    base.backgroundColor = RGB(255, 255, 255);
    struct Case {
        float maximum;
        float minimum;
        const char* text;
        int filledToX; // the level colour reaches x < filledToX on the strip's bar row
    };
    // Strip: x 4..116 (112 wide) from y 30 - 12 = 18, bar rows 20..22.
    // Values far beyond the maximum, or infinite, fill the whole strip.
    const Case cases[] = {{10.0f, 0.0f, "5", 4 + 56}, {3.0f, 3.0f, "5", 4},   {10.0f, 0.0f, "x", 4},
                          {10.0f, 0.0f, "1e300", 116}, {10.0f, 0.0f, "inf", 116}, {1e9f, 0.0f, "5e8", 4 + 56}};
    for (const Case& c : cases) {
        CVQ_Edit edit;
        base.options = VQE_OPT_BACKGROUND | VQE_OPT_NONCLIENTEDGE | VQE_OPT_LEVELDISPLAY | VQE_OPT_CUSTOMCOLORS;
        Make(edit, VQE_LEVELDISPLAY, 0, 0, &base);
        // Make writes its own limits of 0 and 10 into the record, so the case's limits arrive only
        // through this call.
        edit.Init(1.0f, c.maximum, c.minimum, VQE_LEVELDISPLAY, nullptr, 0);
        edit.SetWindowText(c.text);
        RECT insets = edit.GetNonClientInsets();
        EXPECT_EQ(4, insets.left);
        EXPECT_EQ(12, insets.bottom);
        std::unique_ptr<Canvas> picture = Capture(edit.m_hWnd, true);
        EXPECT_EQ(RGB(200, 0, 0), picture->Pixel(1, 1)) << c.text;
        // Row 18 is the strip's first row. The bar starts two rows lower, so the background colour
        // shows here even when the level is full.
        EXPECT_EQ(RGB(0, 255, 0), picture->Pixel(10, 18)) << c.text;
        // Column 100 is background only if the fill ends before it; a full strip reaches 116.
        if (c.filledToX <= 100) {
            EXPECT_EQ(RGB(0, 255, 0), picture->Pixel(100, 21)) << c.text;
        }
        if (c.filledToX > 4) {
            EXPECT_EQ(RGB(0, 0, 255), picture->Pixel(5, 21)) << c.text;
            // For an end at 60, column 59 must be filled and column 61 must not. Column 60 itself
            // is not checked.
            EXPECT_EQ(RGB(0, 0, 255), picture->Pixel(c.filledToX - 1, 21)) << c.text;
            if (c.filledToX < 116) {
                EXPECT_EQ(RGB(0, 255, 0), picture->Pixel(c.filledToX + 1, 21)) << c.text;
            }
        } else {
            EXPECT_EQ(RGB(0, 255, 0), picture->Pixel(5, 21)) << c.text;
        }
        // The client area shows the frame picture through the picture brush.
        std::unique_ptr<Canvas> client = Capture(edit.m_hWnd, false);
        EXPECT_EQ(RGB(200, 0, 0), client->Pixel(client->Width() - 2, 2)) << c.text;
    }
}

TEST_F(CEditTest, ColoursAndPositionThroughTheControlBase) {
    CVQ_Edit edit;
    Make(edit, 0);
    edit.SetColors(RGB(10, 20, 30), RGB(40, 50, 60), static_cast<COLORREF>(-1), static_cast<COLORREF>(-1));
    const RGBAColor<short> bg = edit.GetBackgroundColor();
    EXPECT_EQ(10, bg.r);
    EXPECT_EQ(30, bg.b);
    EXPECT_EQ(255, bg.a);
    edit.SetPosition(CVQPoint<int>(30, 40));
    edit.SetSize(CVQSize<int>(100, 30));
    EXPECT_EQ(30, edit.GetPosition().x);
    EXPECT_EQ(40, edit.GetPosition().y);
    EXPECT_EQ(100, edit.GetSize().cx);
    // The client area shows the background colour.
    std::unique_ptr<Canvas> client = Capture(edit.m_hWnd, false);
    // Read near the right edge, at half the height, clear of the borders; the edit has no text.
    EXPECT_EQ(RGB(10, 20, 30), client->Pixel(client->Width() - 3, client->Height() / 2));
}

TEST_F(CEditTest, OwnerDrawnBorderGrowsTheWindowAndKeepsTheClientPlace) {
    CVQ_Edit edit;
    Make(edit, 0);
    RECT before = {0, 0, 0, 0};
    edit.GetClientRect(&before);
    edit.SetEditFlags(VQE_BORDER_OWNERDRAWN, 0);
    RECT after = {0, 0, 0, 0};
    edit.GetClientRect(&after);
    EXPECT_EQ(before.right, after.right);
    EXPECT_EQ(before.bottom, after.bottom);
    // The border goes from 3 to 5. The window has to take up the difference, since the client
    // width must stay as it was before there was a border.
    edit.SetBorderIndent(RECT{5, 5, 5, 5});
    edit.GetClientRect(&after);
    EXPECT_EQ(before.right, after.right);
    RECT position = {0, 0, 0, 0}, window = {0, 0, 0, 0};
    edit.GetPositionRect(&position);
    edit.GetWindowRect(&window);
    host.ScreenToClient(&window);
    // The position rectangle leaves the border out: it lies 5 inside the window on each side
    // checked.
    EXPECT_EQ(window.left + 5, position.left);
    EXPECT_EQ(window.bottom - 5, position.bottom);
}

} // namespace

namespace {

TEST_F(CEditTest, PictureSizeClientEdgeAndErasing) {
    CVQ_DIB picture;
    picture.Create(40, 30, 24, 0);
    // The picture's size with VQE_BITMAPSIZE; a placement outside the picture is refused.
    CVQ_Edit sized;
    Make(sized, VQE_BITMAPSIZE);
    // The picture is 40 x 30: a part 30 wide fits, one 50 wide does not. The refused calls come
    // first, so the size read below belongs to the accepted one.
    const RECT part = {0, 0, 30, 20}, outside = {0, 0, 50, 20};
    tagsVQGUIGenericOptions options;
    EXPECT_FALSE(sized.SetFrameDib(1, &picture, &outside, &options));
    EXPECT_FALSE(sized.SetFrameDib(1, nullptr, &part, &options));
    EXPECT_TRUE(sized.SetFrameDib(1, &picture, &part, &options));
    RECT window = {0, 0, 0, 0};
    sized.GetWindowRect(&window);
    // The window takes the size of the placed part, 30 x 20, not that of the whole picture.
    EXPECT_EQ(30, window.right - window.left);
    EXPECT_EQ(20, window.bottom - window.top);
    EXPECT_EQ(30, sized.GetFramePicture().GetWidth());
    // A non-client edge takes the client edge away.
    EditOptions base;
    base.creation.style = WS_CHILD | WS_VISIBLE;
    base.creation.rect = RECT{20, 60, 140, 84};
    CVQ_Edit edged;
    Make(edged, VQE_ERASE_BKGND, 0, 0, &base);
    // The client edge is set on purpose first, so that the next call has something to take away.
    edged.ModifyStyleEx(0, WS_EX_CLIENTEDGE, SWP_FRAMECHANGED);
    edged.SetNonClientEdge(RECT{2, 2, 2, 2});
    EXPECT_EQ(0u, edged.GetExStyle() & WS_EX_CLIENTEDGE);
    EXPECT_EQ(2, edged.GetNonClientInsets().left);
    // Erasing fills the client area with the background colour.
    edged.SetColors(RGB(0, 128, 255), RGB(0, 0, 0), static_cast<COLORREF>(-1), static_cast<COLORREF>(-1));
    // Filled with a colour that is used nowhere else, so finding the background colour afterwards
    // proves that the erasing painted it.
    Canvas canvas(200, 40, RGB(1, 2, 3));
    edged.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas.Dc()));
    EXPECT_EQ(RGB(0, 128, 255), canvas.Pixel(50, 10));
}

} // namespace
