// The point field: mapping, weighted picking, vetoed and locked moves, the messages, bad owner data and
// the paint stages read back from pixels.
#include "gui/controls/pointfield/VQ_PointField.h"
#include "tests/controls/colorframe/ColourTestSupport.h"
#include "tests/support/DrawingTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

using colour_tests::CColourHost;
using colour_tests::CountPosted;

namespace {

// A 200 x 200 field over the values 0..100 in grab mode (the tests never move the shared cursor).
std::unique_ptr<CVQ_PointField> MakeField(CWnd* host, IVQPointFieldClient* client = nullptr) {
    std::unique_ptr<CVQ_PointField> field(new CVQ_PointField(host, nullptr, client));
    if (!field->Create(NULL, WS_CHILD | WS_VISIBLE, RECT{0, 0, 200, 200}, host, 950)) return nullptr;
    field->SetPlotRect(RECT{0, 0, 200, 200});
    field->SetControlRect(RECT{0, 0, 200, 200});
    field->SetStyleFlags(VQPF_GRAB_MODE);
    CountPosted(host->GetSafeHwnd(), VQ_WM_POINTFIELD_CHANGED);
    return field;
}

// The defaults equal the position, so restoring them changes nothing unless a test sets them
// apart, as DoubleClickRestoresTheDefaults does.
PointFieldPoint Point(double x, double y, unsigned weight = 1, BYTE flags = VQPF_POINT_DRAGGABLE) {
    PointFieldPoint p;
    p.x = p.defaultX = x;
    p.y = p.defaultY = y;
    p.weight = weight;
    p.flags = flags;
    return p;
}

// SendMessage returns only after the field has handled the message, so a test can read the result
// on its next line. The coordinates are client pixels. In the field of MakeField two pixels make
// one value unit and y grows upwards, so pixel (150, 60) is value (75, 70).
void Send(CVQ_PointField& field, UINT message, WPARAM keys, int x, int y) {
    ::SendMessageA(field.GetSafeHwnd(), message, keys, MAKELPARAM(x, y));
}

// The wParam of the last change message posted to the host; 0x12345 when none.
WPARAM LastPosted(HWND host) {
    WPARAM last = 0x12345;
    MSG msg;
    // The loop removes each change message it reads, so the queue is empty afterwards and a second
    // call reports only what was posted since. Some tests call it just to empty the queue.
    while (::PeekMessageA(&msg, host, VQ_WM_POINTFIELD_CHANGED, VQ_WM_POINTFIELD_CHANGED, PM_REMOVE))
        last = msg.wParam;
    return last;
}

// Counts and records the field's events, and can act on the field from inside them. The recorded
// indexes start at -5, which is neither a point nor the -1 that means no point, so an event that
// never came can't pass for one that did.
class CRecorder : public CVQ_PointFieldListener {
public:
    // The answer is allow, which a test clears to forbid the move.
    bool OnPointFieldQueryMovePoint(CVQ_Sender*, int, PointValue*) override {
        ++queries;
        return allow;
    }
    void OnPointFieldPointChanged(CVQ_Sender*, POINT, int index) override {
        ++changes;
        lastIndex = index;
        // Asks the field a question while it is still delivering this event. Because reentered
        // starts as true, a false afterwards can only come from this nested call.
        if (field != nullptr) reentered = field->FireQueryMovePoint(nullptr, 0, nullptr);
    }
    void OnPointFieldLButtonDown(CVQ_Sender*, UINT, POINT, int index) override {
        pressed = index;
        // Deletes the field while its own button handler is still on the stack. The reset goes
        // through the test's unique_ptr, so the test sees a null pointer afterwards and nothing is
        // deleted twice.
        if (destroy != nullptr) destroy->reset();
    }
    // Summing the user values shows how often a point was drawn as well as which: a point of value
    // 7 drawn twice gives 14.
    void OnPointFieldDrawPoint(CVQ_Sender*, int userValue, POINT, CDC*) override { drawn += userValue; }
    bool allow = true;
    int queries = 0, changes = 0, lastIndex = -5, pressed = -5, drawn = 0;
    CVQ_PointField* field = nullptr;
    bool reentered = true;
    std::unique_ptr<CVQ_PointField>* destroy = nullptr;
};

} // namespace

TEST(PointField, ValuesMapOntoThePlotRectangle) {
    CColourHost host;
    auto field = MakeField(&host);
    ASSERT_TRUE(field);
    field->SetPlotRect(RECT{10, 20, 110, 220});
    struct Case {
        double x, y;
        LONG px, py;
    };
    // The plot is 100 pixels wide and 200 high, so x advances one pixel per unit and y two,
    // counted down from the top. The value (-20, 130) is limited to (0, 100) and lands on the
    // corner (10, 20). The last case shows the rounding: x is 10 + 0.5 = 10.5 and becomes 11, y is
    // 20 + 0.25 * 2 = 20.5 and becomes 21.
    const Case cases[] = {
        {0, 100, 10, 20}, {100, 0, 110, 220}, {50, 50, 60, 120}, {-20, 130, 10, 20}, {0.5, 99.75, 11, 21}};
    for (const Case& c : cases) {
        const POINT p = field->ValueToPixel(PointValue{c.x, c.y});
        EXPECT_EQ(c.px, p.x) << c.x;
        EXPECT_EQ(c.py, p.y) << c.y;
    }
    // The way back: 50 of 100 pixels across and 100 of 200 down are both the middle of the range.
    const PointValue v = field->PixelToValue(POINT{60, 120});
    EXPECT_DOUBLE_EQ(50, v.x);
    EXPECT_DOUBLE_EQ(50, v.y);
    // An equal range maps to the plot edge, an empty plot to the minimum.
    ASSERT_TRUE(field->SetRanges(5, 5, 0, 100));
    EXPECT_EQ(10, field->ValueToPixel(PointValue{5, 50}).x);
    field->SetPlotRect(RECT{30, 30, 30, 30});
    // The x range was 5..5 until here; it is put back so that the minimum expected below is 0 on
    // both axes.
    ASSERT_TRUE(field->SetRanges(0, 100, 0, 100));
    const PointValue empty = field->PixelToValue(POINT{40, 40});
    EXPECT_DOUBLE_EQ(0, empty.x);
    EXPECT_DOUBLE_EQ(0, empty.y);
    // A y axis mode other than linear puts every value at (0, 0).
    field->SetAxisModes(1, 2);
    // The plot is still the empty one at (30, 30), so this 0 can't be mistaken for a value mapped
    // to the plot edge.
    EXPECT_EQ(0, field->ValueToPixel(PointValue{50, 50}).x);
    // A range with a NaN end is refused as a whole.
    EXPECT_FALSE(field->SetRanges(0, std::numeric_limits<double>::quiet_NaN(), 0, 1));
}

TEST(PointField, PickingIsWeightedAndLimitedToTheRadius) {
    struct Case {
        const char* what;
        PointFieldPoint a, b;
        int radius;
        POINT press;
        int expected;
    };
    // In pixels, the tie has both points 20 from the press. In the second case they are 10 and 20
    // away, and the farther one wins by its weight. A radius of 10 reaches 14.14 pixels, so a
    // press 14 away hits and one 15 away misses. In the last case the pickable second point lies
    // at pixel (0, 200), 141.42 away and just beyond the 141.4 that a radius of 100 reaches, hence
    // -1 and not 1.
    const Case cases[] = {
        {"a tie keeps the earlier point", Point(40, 50), Point(60, 50), 100, {100, 100}, 0},
        {"weight 2 beats a nearer weight 1", Point(45, 50), Point(60, 50, 2), 100, {100, 100}, 1},
        {"weight 0 counts as 1", Point(45, 50, 0), Point(60, 50), 100, {100, 100}, 0},
        {"just inside radius x 1.414", Point(50, 50), Point(0, 0), 10, {114, 100}, 0},
        {"beyond radius x 1.414", Point(50, 50), Point(0, 0), 10, {115, 100}, -1},
        {"not pickable", Point(50, 50, 1, VQPF_POINT_NOT_PICKABLE), Point(0, 0), 100, {100, 100}, -1},
    };
    CColourHost host;
    for (const Case& c : cases) {
        // Each case gets a new field, since the expected index counts from the first point added.
        auto field = MakeField(&host);
        ASSERT_TRUE(field);
        field->AddPoint(c.a);
        field->AddPoint(c.b);
        field->SetPickRadius(c.radius);
        // FindPoint takes a pointer to the position, so it gets a copy. In grab mode the position
        // must come back as it went in.
        POINT press = c.press;
        EXPECT_EQ(c.expected, field->FindPoint(&press)) << c.what;
        EXPECT_EQ(c.press.x, press.x) << c.what;
    }
}

TEST(PointField, PressBeyondReachPostsMinusOne) {
    CColourHost host;
    auto field = MakeField(&host);
    ASSERT_TRUE(field);
    field->AddPoint(Point(50, 50));
    field->SetPickRadius(10);
    // The point is at pixel (100, 100), 30 away from the press, and the radius of 10 reaches only
    // about 14.
    Send(*field, WM_LBUTTONDOWN, MK_LBUTTON, 130, 100);
    // The -1 travels as an unsigned 32-bit value. Where WPARAM has 64 bits its upper half is
    // therefore zero, and a comparison with static_cast<WPARAM>(-1) would fail.
    EXPECT_EQ(static_cast<WPARAM>(0xFFFFFFFFu), LastPosted(host.GetSafeHwnd()));
    EXPECT_EQ(-1, field->GetCurrentPoint());
    Send(*field, WM_LBUTTONUP, 0, 130, 100);
    Send(*field, WM_LBUTTONDOWN, MK_LBUTTON, 104, 100);
    EXPECT_EQ(0u, LastPosted(host.GetSafeHwnd()));
    EXPECT_EQ(0, field->GetHotPoint());
    // The grab offset is the press minus the point, 104 - 100.
    EXPECT_EQ(4, field->GetGrabOffset().x);
    Send(*field, WM_LBUTTONUP, 0, 104, 100);
    EXPECT_EQ(-1, field->GetCurrentPoint());
    // No messages with VQPF_DISABLE_MESSAGES.
    LastPosted(host.GetSafeHwnd());
    field->SetStyleFlags(VQPF_GRAB_MODE | VQPF_DISABLE_MESSAGES);
    Send(*field, WM_LBUTTONDOWN, MK_LBUTTON, 104, 100);
    Send(*field, WM_LBUTTONUP, 0, 104, 100);
    EXPECT_EQ(0, CountPosted(host.GetSafeHwnd(), VQ_WM_POINTFIELD_CHANGED));
}

TEST(PointField, VetoedMoveKeepsThePointButStillReportsTheAttempt) {
    CColourHost host;
    auto field = MakeField(&host);
    ASSERT_TRUE(field);
    field->AddPoint(Point(50, 50));
    CRecorder veto;
    veto.allow = false;
    CRecorder other;
    // The two masks differ in effect: the listener added with 0 gets the query and the change, the
    // one added with kQueryMovePoint gets the query alone. That is why other counts no changes
    // below.
    field->AddListener(&veto, 0);
    field->AddListener(&other, CVQ_PointFieldListener::kQueryMovePoint);
    // A press exactly on the point leaves no grab offset, so the following move aims at its own
    // pixel.
    Send(*field, WM_LBUTTONDOWN, MK_LBUTTON, 100, 100);
    Send(*field, WM_MOUSEMOVE, MK_LBUTTON, 150, 60);
    EXPECT_DOUBLE_EQ(50, field->GetPoint(0)->x);
    EXPECT_DOUBLE_EQ(50, field->GetPoint(0)->y);
    // Every listener is asked, the answers are ANDed.
    EXPECT_EQ(1, veto.queries);
    EXPECT_EQ(1, other.queries);
    // The veto holds back the new value but not the notice, so a listener can't take a change
    // event as proof that the point moved.
    EXPECT_EQ(1, veto.changes);
    EXPECT_EQ(0, veto.lastIndex);
    EXPECT_EQ(0, other.changes);
    Send(*field, WM_LBUTTONUP, 0, 150, 60);
}

TEST(PointField, LockedAxisAndClampedMoves) {
    struct Case {
        UINT lock;
        POINT to;
        double x, y;
    };
    // Pixel (150, 60) is value (75, 70), of which the locked axis keeps its old 50. Pixel (500,
    // -40) is first limited to the corner (200, 0), which is value (100, 100).
    const Case cases[] = {
        {VQPF_ENABLE_LOCK_MOVE_X, {150, 60}, 50, 70},
        {VQPF_ENABLE_LOCK_MOVE_Y, {150, 60}, 75, 50},
        {0, {500, -40}, 100, 100}, // limited to the plot rectangle
    };
    CColourHost host;
    for (const Case& c : cases) {
        auto field = MakeField(&host);
        ASSERT_TRUE(field);
        field->SetStyleFlags(VQPF_GRAB_MODE | c.lock);
        field->AddPoint(Point(50, 50));
        Send(*field, WM_LBUTTONDOWN, MK_LBUTTON, 100, 100);
        Send(*field, WM_MOUSEMOVE, MK_LBUTTON, c.to.x, c.to.y);
        EXPECT_DOUBLE_EQ(c.x, field->GetPoint(0)->x) << c.lock;
        EXPECT_DOUBLE_EQ(c.y, field->GetPoint(0)->y) << c.lock;
        // A point is active from the press until the release, even when one of its axes is locked.
        EXPECT_TRUE(field->GetPoint(0)->active);
        Send(*field, WM_LBUTTONUP, 0, c.to.x, c.to.y);
        EXPECT_FALSE(field->GetPoint(0)->active);
    }
}

TEST(PointField, DoubleClickRestoresTheDefaults) {
    CColourHost host;
    auto field = MakeField(&host);
    ASSERT_TRUE(field);
    PointFieldPoint p = Point(30, 30);
    p.defaultX = 50;
    p.defaultY = 60;
    field->AddPoint(p);
    // Pixel (60, 140) is the point itself: 30 * 2 = 60 across and 200 - 30 * 2 = 140 down.
    Send(*field, WM_LBUTTONDBLCLK, MK_LBUTTON, 60, 140);
    EXPECT_DOUBLE_EQ(30, field->GetPoint(0)->x); // not enabled
    // With the reset of x prevented, only y goes to its default, so the point ends at (30, 60) and
    // not at (50, 60).
    field->SetStyleFlags(VQPF_GRAB_MODE | VQPF_ENABLE_LEFTDBCLICK | VQPF_PREVENT_RESET_TO_DEF_X);
    Send(*field, WM_LBUTTONDBLCLK, MK_LBUTTON, 60, 140);
    EXPECT_DOUBLE_EQ(30, field->GetPoint(0)->x);
    EXPECT_DOUBLE_EQ(60, field->GetPoint(0)->y);
}

TEST(PointField, RightPressOnAPointTellsTheNotifyWindow) {
    CColourHost host;
    auto field = MakeField(&host);
    ASSERT_TRUE(field);
    field->AddPoint(Point(50, 50));
    Send(*field, WM_RBUTTONDOWN, MK_RBUTTON, 100, 100);
    // Right presses are not reported until SetRightClick switches them on.
    EXPECT_EQ(0, CountPosted(host.GetSafeHwnd(), VQ_WM_POINTFIELD_RBUTTON));
    field->SetRightClick(true);
    // One pixel below the point, to tell the two positions apart: wParam carries the press at y
    // 101 and not the point at y 100.
    Send(*field, WM_RBUTTONDOWN, MK_RBUTTON, 100, 101);
    MSG msg;
    ASSERT_TRUE(::PeekMessageA(&msg, host.GetSafeHwnd(), VQ_WM_POINTFIELD_RBUTTON, VQ_WM_POINTFIELD_RBUTTON,
                               PM_REMOVE));
    EXPECT_EQ(static_cast<WPARAM>(MAKELONG(100, 101)), msg.wParam);
    EXPECT_EQ(0, msg.lParam);
}

TEST(PointField, BadOwnerDataIsHarmless) {
    CColourHost host;
    auto field = MakeField(&host);
    ASSERT_TRUE(field);
    // No picture is added in this test, so neither index 0 here nor 99 below has one behind it.
    // Both points must still be accepted and survive the painting at the end.
    PointFieldPoint p = Point(50, 50, 0, VQPF_POINT_DRAGGABLE | VQPF_POINT_JOYSTICK);
    p.pictureIndex = 0;
    field->AddPoint(p);
    p.pictureIndex = 99;
    field->AddPoint(p);
    p.x = std::numeric_limits<double>::infinity();
    // A point with an infinite coordinate is refused with -1 and the count stays at 2.
    EXPECT_EQ(-1, field->AddPoint(p));
    EXPECT_EQ(2, field->GetPointCount());
    // The joystick's ranges are 0 until set: the move is ignored.
    EXPECT_EQ(1, ::SendMessageA(field->GetSafeHwnd(), MM_JOY1MOVE, 1, MAKELPARAM(500, 500)));
    EXPECT_DOUBLE_EQ(50, field->GetPoint(0)->x);
    // Neither -1 nor 7 is an index of the two points; the answer is then a zero value instead of a
    // read outside the list.
    EXPECT_EQ(0.0, field->ClampPointValue(-1).x);
    EXPECT_EQ(0.0, field->ClampPointValue(7).y);
    // Index 5 doesn't exist either, and the call has no result to check: the test only needs it to
    // return.
    field->SetPointValue(5, PointValue{1, 1});
    const std::string longText(100, 't');
    EXPECT_TRUE(field->SetPointTexts(0, longText.c_str(), "a", "b", "c", "d"));
    // The 100 characters are cut to 63 and the text stays terminated.
    EXPECT_EQ(63u, std::strlen(field->GetPoint(0)->title));
    EXPECT_FALSE(field->SetPointTexts(9, "x", nullptr, nullptr, nullptr, nullptr));
    EXPECT_FALSE(field->SetPictureAlpha(300));
    // Stage 2 appears twice and stage 4 not at all; an order must name each of 2, 4, 8 and 16
    // once.
    const int badOrder[4] = {2, 2, 8, 16};
    EXPECT_FALSE(field->SetStageOrder(badOrder));
    Canvas canvas(200, 200, RGB(9, 9, 9));
    field->SetBackgroundColor(RGB(20, 30, 40));
    field->SetShowInfo(true);
    field->PaintField(canvas.Cdc());
    // Both points stand at this very pixel, yet without a picture they leave the background colour
    // there.
    EXPECT_EQ(RGB(20, 30, 40), canvas.Pixel(100, 100));
}

TEST(PointField, JoystickMovesPointsWithinItsRanges) {
    CColourHost host;
    auto field = MakeField(&host);
    ASSERT_TRUE(field);
    field->AddPoint(Point(50, 50, 1, VQPF_POINT_JOYSTICK));
    // The ranges give the raw positions a scale: 520 of 0..1000 is 52 of the field's 0..100. The y
    // position of 500 is the middle, so the result is 50 whichever way the axis runs.
    field->SetJoystickRanges(0, 1000, 0, 1000);
    ::SendMessageA(field->GetSafeHwnd(), MM_JOY1BUTTONDOWN, 1, 0);
    EXPECT_TRUE(field->IsJoystickMode());
    ::SendMessageA(field->GetSafeHwnd(), MM_JOY1MOVE, 1, MAKELPARAM(520, 500));
    EXPECT_EQ(0, field->GetCurrentPoint());
    // The scaling need not hit 52 exactly, so a small tolerance is allowed.
    EXPECT_NEAR(52, field->GetPoint(0)->x, 1e-3);
    EXPECT_NEAR(50, field->GetPoint(0)->y, 1e-3);
    ::SendMessageA(field->GetSafeHwnd(), MM_JOY1BUTTONUP, 0, 0);
    EXPECT_FALSE(field->IsJoystickMode());
    // Releasing the joystick button ends the mode and also lets go of the point.
    EXPECT_EQ(-1, field->GetCurrentPoint());
}

TEST(PointField, ListenerThatDestroysTheField) {
    CColourHost host;
    auto field = MakeField(&host);
    ASSERT_TRUE(field);
    field->AddPoint(Point(50, 50));
    CRecorder recorder;
    recorder.destroy = &field;
    field->AddListener(&recorder, CVQ_PointFieldListener::kLButtonDown);
    // Taken before the press, because afterwards there is no field left to ask for its window.
    const HWND hwnd = field->GetSafeHwnd();
    ::SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 100));
    EXPECT_EQ(0, recorder.pressed);
    EXPECT_EQ(nullptr, field.get());
    EXPECT_FALSE(::IsWindow(hwnd));
}

TEST(PointField, QueryFromInsideAnEventIsVetoed) {
    CColourHost host;
    auto field = MakeField(&host);
    ASSERT_TRUE(field);
    field->AddPoint(Point(50, 50));
    CRecorder recorder;
    // Setting the field is what makes the recorder ask its nested question.
    recorder.field = field.get();
    field->AddListener(&recorder, CVQ_PointFieldListener::kPointChanged);
    // An empty answer set is true; re-entered it is false.
    EXPECT_TRUE(field->FireQueryMovePoint(nullptr, 0, nullptr));
    Send(*field, WM_LBUTTONDOWN, MK_LBUTTON, 100, 100);
    Send(*field, WM_LBUTTONUP, 0, 100, 100);
    // Without at least one change event the nested query would never have run.
    EXPECT_GE(recorder.changes, 1);
    EXPECT_FALSE(recorder.reentered);
}

namespace {

// The top left pixel alone has another colour; the test expects the background to show through
// there.
COLORREF PicturePixel(int x, int y) {
    return (x == 0 && y == 0) ? RGB(255, 0, 255) : RGB(250, 20, 10);
}

} // namespace

TEST(PointField, PicturesSitWithTheirHotSpotOnThePoint) {
    CColourHost host;
    auto field = MakeField(&host);
    ASSERT_TRUE(field);
    CVQ_DIB picture;
    MakeImage(picture, 5, 5, 24, false, &PicturePixel);
    // With the hot spot at (2, 2) on pixel (100, 100), the five pixels reach from 98 to 102 on
    // both axes. The keyed corner thus falls on (98, 98), and (103, 100) is the first pixel
    // outside. The returned 1 is the index the point uses below.
    ASSERT_EQ(1, field->AddPicture(&picture, nullptr, POINT{2, 2}));
    PointFieldPoint p = Point(50, 50);
    p.pictureIndex = 1;
    p.userValue = 7;
    field->AddPoint(p);
    CRecorder recorder;
    field->AddListener(&recorder, CVQ_PointFieldListener::kDrawPoint);
    field->SetBackgroundColor(RGB(0, 0, 0));
    struct Case {
        int alpha;
        COLORREF centre;
    };
    // An alpha of -1 shows the picture unblended. With 128 about half of it is laid over black:
    // 250 * 128 / 255 is roughly 126, and 20 and 10 become 10 and 5.
    const Case cases[] = {{-1, RGB(250, 20, 10)}, {128, RGB(126, 10, 5)}};
    for (const Case& c : cases) {
        ASSERT_TRUE(field->SetPictureAlpha(c.alpha));
        Canvas canvas(200, 200);
        field->PaintField(canvas.Cdc());
        EXPECT_TRUE(ColoursNear(c.centre, canvas.Pixel(100, 100), 2)) << c.alpha;
        EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(98, 98)) << c.alpha; // the keyed corner
        EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(103, 100)) << c.alpha;
    }
    // One draw event of value 7 for each of the two paintings.
    EXPECT_EQ(14, recorder.drawn);
}

TEST(PointField, InfoBoxShowsInBothModels) {
    CColourHost host;
    for (UINT model : {0u, static_cast<UINT>(VQPF_USE_MULTI_LAYER_MODEL)}) {
        auto field = MakeField(&host);
        ASSERT_TRUE(field);
        field->SetStyleFlags(VQPF_GRAB_MODE | model);
        field->AddPoint(Point(50, 50));
        field->SetPointTexts(0, "Point", "x:", "50", "y:", "50");
        field->SetShowInfo(true);
        field->SetInfoColors(RGB(0, 0, 200), RGB(255, 255, 255));
        field->SetBackgroundColor(RGB(30, 30, 30));
        // The press makes the point active, the state that the painting uses up again.
        Send(*field, WM_LBUTTONDOWN, MK_LBUTTON, 100, 100);
        Canvas canvas(200, 200);
        field->PaintField(canvas.Cdc());
        canvas.SavePng(model ? "pointfield_info_layers.png" : "pointfield_info.png");
        // This pixel lies in the box, above the point; the one checked next is well away from it
        // and must keep the background.
        EXPECT_EQ(RGB(0, 0, 200), canvas.Pixel(95, 72)) << model;
        EXPECT_EQ(RGB(30, 30, 30), canvas.Pixel(150, 150)) << model;
        // The box shows once: the points are inactive after it.
        EXPECT_FALSE(field->GetPoint(0)->active);
        Send(*field, WM_LBUTTONUP, 0, 100, 100);
    }
}

namespace {

// Paints a red square in the first paint stage and a green one in the second.
class CStagePainter : public CVQ_PointFieldListener {
public:
    void OnPointFieldPrePaint(CVQ_Sender*, CDC* dc) override {
        // The red square covers pixels 20 to 59 and the green one 40 to 79. Pixel (50, 50) is
        // therefore in both and shows which is on top, while (25, 25) is in the red one alone.
        dc->FillSolidRect(20, 20, 40, 40, RGB(255, 0, 0));
    }
    void OnPointFieldPaintBackground(CVQ_Sender*, CDC* dc) override {
        dc->FillSolidRect(40, 40, 40, 40, RGB(0, 255, 0));
    }
};

} // namespace

TEST(PointField, LayersAreComposedInStageOrderWithTheirAlphas) {
    struct Case {
        int order[4];
        BYTE prePaintAlpha;
        COLORREF overlap, red;
    };
    const Case cases[] = {
        {{2, 4, 8, 16}, 255, RGB(0, 255, 0), RGB(255, 0, 0)}, // the second stage on top
        {{4, 2, 8, 16}, 255, RGB(255, 0, 0), RGB(255, 0, 0)}, // the first stage on top
        {{2, 4, 8, 16}, 128, RGB(0, 255, 0), RGB(128, 0, 0)}, // half of the first over black
    };
    CColourHost host;
    for (const Case& c : cases) {
        auto field = MakeField(&host);
        ASSERT_TRUE(field);
        field->SetStyleFlags(VQPF_GRAB_MODE | VQPF_USE_MULTI_LAYER_MODEL);
        ASSERT_TRUE(field->SetStageOrder(c.order));
        // The 1 here and the 2 in the order both name the red stage. Only its alpha varies, so in
        // the third case the green overlap keeps its full colour while plain red drops to 128.
        ASSERT_TRUE(field->SetStageAlpha(1, c.prePaintAlpha));
        CStagePainter painter;
        field->AddListener(&painter, 0);
        Canvas canvas(200, 200);
        field->PaintField(canvas.Cdc());
        EXPECT_TRUE(ColoursNear(c.overlap, canvas.Pixel(50, 50), 2))
            << c.order[0] << " " << int(c.prePaintAlpha);
        EXPECT_TRUE(ColoursNear(c.red, canvas.Pixel(25, 25), 2)) << c.order[0] << " " << int(c.prePaintAlpha);
        EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(150, 150));
    }
}

TEST(PointField, StepMessageTurnsTheWheelValueOfThePointUnderTheCursor) {
    CColourHost host;
    auto field = MakeField(&host);
    ASSERT_TRUE(field);
    field->AddPoint(Point(50, 50));
    // A radius that reaches the point from wherever the shared cursor is.
    field->SetPickRadius(100000);
    CRecorder recorder;
    field->AddListener(&recorder, CVQ_PointFieldListener::kPointChanged);
    EXPECT_EQ(1,
              ::SendMessageA(field->GetSafeHwnd(), 0x4E0, static_cast<WPARAM>(static_cast<WORD>(-120)), 0));
    EXPECT_EQ(1, ::SendMessageA(field->GetSafeHwnd(), 0x4E0, 40, 0));
    // The steps add up, -120 + 40 = -80. The first one arrives as the unsigned word 65416 and must
    // be read as signed for this sum to come out.
    EXPECT_EQ(-80, field->GetPoint(0)->wheelValue);
    EXPECT_EQ(0, field->GetHotPoint());
    EXPECT_EQ(2, recorder.changes);
    EXPECT_EQ(0, recorder.lastIndex);
    EXPECT_EQ(0u, LastPosted(host.GetSafeHwnd()));
}
