/*
 * Runs statics as real child windows and checks scrolling, creation from a template, colours,
 * fonts, messages, windowless hosting and captions that follow a dialog. Scrolling is mostly
 * stepped by hand against a clock the test sets; one test pumps the real timer. Mouse input is
 * sent as window messages and read back from a listener's log. The host belongs to the fixture, so
 * it outlives the statics, which are locals of the test bodies.
 */
#include "StaticTestStatic.h"
#include "StaticTestSupport.h"
#include "gui/controls/VQAttachToDrawingHandler.h"
#include "gui/core/VQMemoryRCDrawingHandler.h"
#include "gui/skins/VQButtonTemplates.h"

#include <cstring>
#include <vector>

using namespace static_tests;

namespace {

const char kLongText[] = "A caption far too long for a narrow static";

class CStaticWindowTest : public ::testing::Test {
protected:
    // A child static at (10, 20) of the given width, initialised with the flags.
    void Make(CTestStatic& s, UINT id, int width, UINT flags, const char* text = kLongText) {
        ASSERT_TRUE(s.Create(NULL, WS_CHILD | WS_VISIBLE, CRect(10, 20, 10 + width, 44), &host, id));
        s.Init(id, text, 16, RGB(0, 0, 0), flags, nullptr, nullptr, true);
    }
    CHostWindow host;
};

TEST_F(CStaticWindowTest, ScrollingStartsAfterTwoSecondsAndWrapsToMinusTheWidth) {
    CTestStatic s;
    Make(s, 1301, 60, VQS_SCROLL_STRING);
    ASSERT_TRUE(s.IsScrollTimerRunning());
    // The text must be wider than the static's 60 pixels, or there would be nothing to scroll.
    const int textWidth = s.GetScrollWidth();
    EXPECT_GT(textWidth, 60);
    CVQ_StaticGUIBase* look = s.GetLook();

    s.now += 2000; // 2000 ms in all: still the pause
    s.ScrollStep();
    EXPECT_EQ(0, look->GetScrollOffset());
    // The pause ends only when more than 2000 ms have gone by, so this single millisecond brings
    // the first step.
    s.now += 1;
    s.ScrollStep();
    EXPECT_EQ(1, look->GetScrollOffset());
    s.now += 30;
    s.ScrollStep();
    EXPECT_EQ(2, look->GetScrollOffset());

    // Jumps to the last offset before the wrap. The next step reaches the text width and puts the
    // offset at minus the static's width, so the text comes in again from the right edge.
    look->SetScrollOffset(textWidth - 1);
    s.now += 30;
    s.ScrollStep();
    EXPECT_EQ(-60, look->GetScrollOffset());
    s.now += 30; // no new pause after the wrap
    s.ScrollStep();
    EXPECT_EQ(-59, look->GetScrollOffset());

    // A text that fits ends the scrolling and sets the width and the offset back to 0.
    s.SetText("Hi", true);
    EXPECT_FALSE(s.IsScrollTimerRunning());
    EXPECT_EQ(0, s.GetScrollWidth());
    EXPECT_EQ(0, look->GetScrollOffset());
}

TEST_F(CStaticWindowTest, OnlyATooWideTextOfAWideEnoughStaticScrolls) {
    const struct {
        int width;
        const char* text;
        // Only the first case scrolls: "Hi" fits into 60 pixels, a static 2 wide is too narrow to
        // scroll at all, and 400 pixels hold the long text.
        bool scrolls;
    } cases[] = {{60, kLongText, true}, {60, "Hi", false}, {2, kLongText, false}, {400, kLongText, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        CTestStatic s;
        Make(s, 1302, c.width, VQS_SCROLL_STRING, c.text);
        EXPECT_EQ(c.scrolls, s.IsScrollTimerRunning());
    }
    CTestStatic narrow;
    Make(narrow, 1303, 400, VQS_SCROLL_STRING);
    // The text fitted at 400, so it is the new size that has to start the timer; the empty text
    // then stops it.
    narrow.SetSize(CVQSize<int>(50, 24));
    EXPECT_TRUE(narrow.IsScrollTimerRunning());
    narrow.SetText("", true);
    EXPECT_FALSE(narrow.IsScrollTimerRunning());
}

// The scroll timer keeps running whatever the control id: ending the base's hover poll (whose timer id
// is 666) and a control id of 0 leave it alone.
TEST_F(CStaticWindowTest, TheScrollTimerIsApartFromTheControlIdAndTheHoverTimers) {
    for (UINT id : {0u, static_cast<UINT>(CVQ_SimpleControl::kMouseLeaveTimer), 1304u}) {
        SCOPED_TRACE(id);
        CTestStatic s;
        DWORD fake = 0;
        // Each reading moves the clock on by 700, so three more readings add 2100 and pass the
        // pause of 2000 without a real wait.
        s.clock = [&fake] { return fake += 700; };
        Make(s, id, 60, VQS_SCROLL_STRING);
        s.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(1, 1)); // starts the mouse-leave poll
        // Ends the poll that the mouse move began. Were the scroll timer to share its id, it would
        // end as well and the offset would stay at 0.
        s.StopHover();
        EXPECT_TRUE(PumpUntil([&] { return s.GetLook()->GetScrollOffset() > 0; }, 60000));
    }
}

TEST_F(CStaticWindowTest, ATemplateAskingToSubclassAndCreateSubclassesOnly) {
    HWND item = ::CreateWindowExA(0, "STATIC", "item", WS_CHILD | WS_VISIBLE, 5, 5, 80, 20, host.m_hWnd,
                                  reinterpret_cast<HMENU>(77), NULL, NULL);
    ASSERT_NE(static_cast<HWND>(NULL), item);
    StaticOptions options;
    // Both ways of getting a window are asked for. The item with id 77 exists, so it is subclassed
    // and no window is made at the other rectangle.
    options.options = VQS_OPT_SUBCLASS | VQS_OPT_CREATE | VQS_OPT_INIT;
    options.style = WS_CHILD | WS_VISIBLE;
    options.rect = RECT{100, 100, 180, 120};
    // Has the static take its caption from the item, hence "item" below.
    options.flags = VQS_GETTEXT;
    CTestStatic s;
    ASSERT_TRUE(s.CreateFromTemplate(&host, 77, &options));
    EXPECT_EQ(item, s.m_hWnd);
    int withId = 0;
    // Counts the host's children with this id; a second one would mean that a window had been
    // created too.
    for (HWND child = ::GetWindow(host.m_hWnd, GW_CHILD); child != NULL;
         child = ::GetWindow(child, GW_HWNDNEXT))
        if (::GetDlgCtrlID(child) == 77) ++withId;
    EXPECT_EQ(1, withId);
    EXPECT_EQ(CString("item"), s.GetCaption());
    EXPECT_NE(0, s.IsCreated());

    CTestStatic missing;
    // Nothing in the host has id 78 and creating is not asked for, so the call fails and leaves
    // the static without a window.
    options.options = VQS_OPT_SUBCLASS | VQS_OPT_INIT;
    EXPECT_FALSE(missing.CreateFromTemplate(&host, 78, &options));
    EXPECT_EQ(static_cast<HWND>(NULL), missing.GetSafeHwnd());
    EXPECT_EQ(0, missing.IsCreated());
}

TEST_F(CStaticWindowTest, FittingToTheTextExtentKeepsTheCentreOrTheTopLeftCorner) {
    const struct {
        UINT bits;
        // VQS_OPT_SIZETOMINEXT keeps the centre, also when both bits are set;
        // VQS_OPT_CENTERTOMINEXT alone keeps the top left corner.
        bool centred;
    } cases[] = {{VQS_OPT_SIZETOMINEXT, true},
                 {VQS_OPT_CENTERTOMINEXT, false},
                 {VQS_OPT_SIZETOMINEXT | VQS_OPT_CENTERTOMINEXT, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bits);
        StaticOptions options;
        options.options = VQS_OPT_CREATE | VQS_OPT_INIT | c.bits;
        options.style = WS_CHILD | WS_VISIBLE;
        options.rect = RECT{10, 20, 210, 70};
        std::strcpy(options.text, "Fit me");
        options.textHeight = 16;
        CTestStatic s;
        ASSERT_TRUE(s.CreateFromTemplate(&host, 1310, &options));
        const CVQSize<int> extent = s.GetMinExtent();
        ASSERT_GT(extent.cx, 0);
        EXPECT_EQ(extent, s.GetSize());
        // The template's rectangle is 200 x 50 at (10, 20). An extent of 60 x 16, say, would be
        // centred at (10 + 70, 20 + 17) = (80, 37).
        const CVQPoint<int> expected =
            c.centred ? CVQPoint<int>(10 + (200 - extent.cx) / 2, 20 + (50 - extent.cy) / 2)
                      : CVQPoint<int>(10, 20);
        EXPECT_EQ(expected, s.GetPosition());
    }
}

TEST_F(CStaticWindowTest, SetColorOfTextAndActiveAnswersTheOldTextColour) {
    CTestStatic s;
    Make(s, 1320, 60, 0, "x");
    s.SetColor(RGB(200, 0, 0), VQS_COLOR_TEXT);
    s.SetColor(RGB(0, 200, 0), VQS_COLOR_ACTIVE);
    // Both colours are set, but only one can be answered: the old text colour, not the active one.
    EXPECT_EQ(RGB(200, 0, 0), s.SetColor(RGB(0, 0, 200), VQS_COLOR_TEXT | VQS_COLOR_ACTIVE));
    EXPECT_EQ(RGBAColor<short>(0, 0, 200, 255), s.GetTextColor());
    EXPECT_EQ(RGBAColor<short>(0, 0, 200, 255), s.GetActiveColor());
    // No disabled colour was set before, so this is the one the static starts with.
    EXPECT_EQ(RGB(255, 255, 255), s.SetColor(RGB(1, 2, 3), VQS_COLOR_DISABLED));
}

TEST_F(CStaticWindowTest, FontQueriesAnswerOneLiveFontPerLookChange) {
    CTestStatic s;
    Make(s, 1330, 120, 0, "font");
    // The handle to compare with: repaints that change nothing about the look must go on answering
    // it.
    const HFONT first = reinterpret_cast<HFONT>(s.SendMessage(WM_GETFONT));
    ASSERT_NE(static_cast<HFONT>(NULL), first);
    CClientDC dc(&s);
    for (int i = 0; i < 5; ++i) {
        s.Redraw(false);
        s.DrawControl(&dc);
        EXPECT_EQ(first, reinterpret_cast<HFONT>(s.SendMessage(WM_GETFONT)));
    }
    LOGFONTA other = {};
    other.lfHeight = -30;
    std::strcpy(other.lfFaceName, "Arial");
    s.SetStateFont(&other, VQS_FONT_ALL);
    s.Redraw(false);
    s.DrawControl(&dc);
    const HFONT second = reinterpret_cast<HFONT>(s.SendMessage(WM_GETFONT));
    // A different handle, while the old one has to stay alive, as whoever asked for it earlier may
    // still be using it.
    EXPECT_NE(first, second);
    // The handle answered before the change still names a font.
    EXPECT_EQ(static_cast<DWORD>(OBJ_FONT), ::GetObjectType(first));
    LOGFONTA read = {};
    EXPECT_EQ(static_cast<int>(sizeof read), ::GetObjectA(second, sizeof read, &read));
    // Reading the font back shows that the new handle really has the new description.
    EXPECT_EQ(-30, read.lfHeight);
}

TEST_F(CStaticWindowTest, AnIconMessageAnswersItsOwnHandleAndAQuietRedrawOnlyMarksTheLook) {
    CTestStatic s;
    Make(s, 1335, 60, 0, "x");
    const HICON icon = ::LoadIconA(NULL, reinterpret_cast<LPCSTR>(IDI_APPLICATION));
    // No icon was set before this call, so an answer with the previous icon would be null here.
    EXPECT_EQ(reinterpret_cast<LRESULT>(icon), s.SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(icon)));
    EXPECT_EQ(icon, s.GetLook()->GetIcon());
    EXPECT_EQ(reinterpret_cast<LRESULT>(icon), s.SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(icon)));

    // Empties the update region, so that what is found in it later comes from Redraw.
    s.ValidateRect(NULL);
    s.SetState(s.GetState() | VQS_STATE_QUIET);
    s.Redraw(true);
    // In the quiet state the look is marked as out of date but no part of the window is
    // invalidated; once the state is lifted, the same call does invalidate.
    EXPECT_FALSE(s.GetLook()->IsUpToDate());
    EXPECT_FALSE(::GetUpdateRect(s.m_hWnd, NULL, FALSE));
    s.SetState(s.GetState() & ~VQS_STATE_QUIET);
    s.Redraw(true);
    EXPECT_TRUE(::GetUpdateRect(s.m_hWnd, NULL, FALSE));
}

// Notes one letter per event. Id and point are taken from the button press alone, so a later move
// leaves last as it was.
struct InputLog : CVQ_StaticListener {
    void OnStaticLButtonDown(CVQ_Sender* sender, UINT, CPoint point) override {
        events.push_back('d');
        ids.push_back(sender->m_nControlID);
        last = point;
    }
    void OnStaticLButtonUp(CVQ_Sender*, UINT, CPoint) override { events.push_back('u'); }
    void OnStaticLButtonDblClk(CVQ_Sender*, UINT, CPoint) override { events.push_back('c'); }
    void OnStaticMouseMove(CVQ_Sender*, CPoint) override { events.push_back('m'); }
    std::vector<char> events;
    std::vector<INT_PTR> ids;
    CPoint last;
};

TEST_F(CStaticWindowTest, MouseInputOfItsOwnWindowReachesTheListenersUnlessQuiet) {
    CTestStatic s;
    Make(s, 1340, 60, 0, "x");
    InputLog log;
    s.AddListener(&log, 0);
    s.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 5));
    s.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(4, 5));
    s.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(4, 5));
    s.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(6, 7));
    // The second move is sent in the quiet state and must not add another 'm'.
    s.SetState(s.GetState() | VQS_STATE_QUIET);
    s.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(6, 7));
    EXPECT_EQ((std::vector<char>{'d', 'u', 'c', 'm'}), log.events);
    EXPECT_EQ(CPoint(4, 5), log.last);
    EXPECT_EQ((std::vector<INT_PTR>{1340}), log.ids);
    // The log is declared after the static and destroyed before it, so it leaves the list here.
    s.RemoveListener(&log);
}

TEST_F(CStaticWindowTest, AStaticInAWindowlessHostIsRegisteredAndManaged) {
    CWindowlessHost windowless;
    CTestStatic managed;
    // The host answers that its children draw windowless, and that alone makes the static managed;
    // the test does not attach it itself.
    ASSERT_TRUE(managed.Create(NULL, WS_CHILD | WS_VISIBLE, CRect(5, 5, 60, 25), &windowless, 1350));
    managed.Init(1350, "x", 16, 0, 0, nullptr, nullptr, true);
    EXPECT_EQ(CVQ_Static::kModeManaged, managed.GetDrawingMode());
    EXPECT_TRUE(managed.IsManaged());

    // Its own window's mouse messages go through the host's manager, which hands each back once.
    InputLog log;
    managed.AddListener(&log, 0);
    managed.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 5));
    managed.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(4, 5));
    managed.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(4, 5));
    managed.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(6, 7));
    // One letter per message: the way through the manager neither loses an event nor reports it
    // twice.
    EXPECT_EQ((std::vector<char>{'d', 'u', 'c', 'm'}), log.events);
    EXPECT_EQ(CPoint(4, 5), log.last);
    managed.RemoveListener(&log);

    CTestStatic own;
    Make(own, 1351, 60, 0, "x");
    EXPECT_EQ(CVQ_Static::kModeOwnWindow, own.GetDrawingMode());
    // Without a handler the attach is refused and the drawing mode stays as it was.
    EXPECT_FALSE(AttachToDrawingHandler(&own, nullptr));
    EXPECT_EQ(CVQ_Static::kModeOwnWindow, own.GetDrawingMode());
}

// A dialog window with the designer's listener list.
class CDesignerDialog : public CHostWindow, public CVQ_BeautyDialogDesignerListenerAccu {};

TEST_F(CStaticWindowTest, ACaptionStaticFollowsItsDialogsTextAndActivation) {
    CDesignerDialog dialog;
    // Set before the static exists, so the caption it shows after Init with an empty text was read
    // from the dialog.
    dialog.SetWindowText("Title");
    {
        CTestStatic caption;
        ASSERT_TRUE(caption.Create(NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 20), &dialog, 1360));
        caption.Init(1360, "", 16, 0, VQS_CAPTIONSTATIC, nullptr, nullptr, true);
        EXPECT_EQ(CString("Title"), caption.GetCaption());
        EXPECT_NE(0u, caption.GetState() & VQS_STATE_ACTIVE);
        // Init has put the static on the dialog's list by itself, with a mask of two bits.
        EXPECT_EQ(0x300u, dialog.GetListenerMask(static_cast<CVQ_BeautyDialogDesignerListener*>(&caption)));

        CVQ_Sender sender(&dialog, 0);
        // The static starts out active, and the cases alternate, so each one has to change the
        // state.
        const struct {
            UINT state;
            bool active;
        } cases[] = {{WA_INACTIVE, false}, {WA_CLICKACTIVE, true}, {WA_INACTIVE, false}, {WA_ACTIVE, true}};
        for (const auto& c : cases) {
            EXPECT_TRUE(dialog.FireActivate(&sender, &dialog, c.state, nullptr, FALSE));
            EXPECT_EQ(c.active, (caption.GetState() & VQS_STATE_ACTIVE) != 0) << c.state;
        }
        dialog.SetWindowText("Renamed");
        // The dialog does not raise this event when its text is set, so the test does it.
        EXPECT_TRUE(dialog.FireDialogTextChanged(&sender, &dialog));
        EXPECT_EQ(CString("Renamed"), caption.GetCaption());
    }
    // The block above has ended the static's life, and with it its place in the list.
    EXPECT_TRUE(dialog.IsEmpty());
}

} // namespace
