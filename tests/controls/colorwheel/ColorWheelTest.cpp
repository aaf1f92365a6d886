// The colour wheel: the disc raster, hue/saturation and percent, picking, dragging, the centre toggle,
// the wheel steps and the events.
#include "gui/controls/colorwheel/VQ_ColorWheel.h"
#include "tests/controls/colorframe/ColourTestSupport.h"
#include "tests/support/DrawingTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using colour_tests::CColourHost;

namespace {

// The control is a square at the host's origin. With side 100 the centre is at client point (50,
// 50) and a pixel is worth about 2 percent, which the mouse positions in the tests rely on.
ColorWheelOptions Record(int side, UINT flags) {
    ColorWheelOptions o;
    o.options = VQCW_OPT_CREATE | VQCW_OPT_INIT;
    o.creation.style = WS_CHILD | WS_VISIBLE;
    o.creation.rect = RECT{0, 0, side, side};
    o.flags = flags;
    return o;
}

// Counts the three events and can interfere from inside the change event: retarget tries to move
// the reticle again, destroy deletes the wheel.
class CEvents : public CVQ_ColorWheelListener {
public:
    void OnColorWheelColorChanged(CVQ_Sender* sender) override {
        ++changed;
        id = sender->m_nControlID;
        // Keeps the answer, since the test can check it only after the event has returned.
        if (retarget != nullptr) retargetAccepted = retarget->SetReticlePercent(10, 10);
        // Comes last because the reset deletes the sender.
        if (destroy != nullptr) destroy->reset();
    }
    void OnColorWheelColorCommitted(CVQ_Sender*) override { ++committed; }
    void OnColorWheelWheelStep(CVQ_Sender*) override { ++steps; }
    int changed = 0, committed = 0, steps = 0;
    INT_PTR id = -1;
    CVQ_ColorWheel* retarget = nullptr;
    // Starts as true, so a false afterwards proves that the call was made and refused.
    bool retargetAccepted = true;
    std::unique_ptr<CVQ_ColorWheel>* destroy = nullptr;
};

// How far the reticle is from the centre in percent, where 100 is the rim. It does not depend on
// the direction.
float Distance(CVQ_ColorWheel& wheel) {
    float x, y;
    wheel.GetReticlePercent(&x, &y);
    return std::sqrt(x * x + y * y);
}

} // namespace

// The raster is made as wide as the next multiple of four, 101 to 104, while the height stays 101.
// The centre column is therefore 52, the one read below.
TEST(ColorWheel, DiscWidthIsRoundedUpToFourAndTheTopIsRed) {
    CColourHost host;
    CVQ_ColorWheel wheel;
    ColorWheelOptions o = Record(101, 0);
    ASSERT_EQ(1, wheel.CreateFromTemplate(&host, 800, &o));
    Canvas canvas(101, 101);
    ASSERT_TRUE(wheel.RenderInto(canvas.Cdc()));
    CVQColorWheelRenderer* r = wheel.GetRenderer();
    EXPECT_EQ(104, r->GetWidth());
    EXPECT_EQ(101, r->GetHeight());
    const CVQ_DIB& disc = r->GetWheelBitmap();
    ASSERT_EQ(104, disc.GetWidth());
    // The rim pixel straight above the centre (hue 360 taken as sector 0).
    EXPECT_TRUE(ColoursNear(RGB(255, 0, 0), disc.GetPixelAt(52, 0), 4));
    // Cyan at the bottom, the background outside.
    EXPECT_TRUE(ColoursNear(RGB(0, 255, 255), disc.GetPixelAt(52, 99), 8));
    // No background colour was set, and the corner outside the disc is black.
    EXPECT_EQ(RGB(0, 0, 0), disc.GetPixelAt(0, 0));
}

// Smoothing may work on a larger raster inside, but the size reported and drawn has to stay 120.
TEST(ColorWheel, SupersampledDiscKeepsItsSizeAndItsMarks) {
    CColourHost host;
    CVQ_ColorWheel wheel;
    ColorWheelOptions o = Record(120, VQCW_FLG_ANTIALIASED_BACKGROUND | VQCW_FLG_MARK_FUNDAMENTAL_COLORS);
    o.options |= VQCW_OPT_LINE_COLOR | VQCW_OPT_BACKGROUND_COLOR;
    // The marks are drawn in this black. The first probe, (60, 4), lies 56 of 60 pixels above the
    // centre, at radius 0.93, and so on the red tick. The second, at the bottom, lies between two
    // ticks.
    o.lineColor = RGB(0, 0, 0);
    o.backgroundColor = RGB(200, 200, 200);
    ASSERT_EQ(1, wheel.CreateFromTemplate(&host, 800, &o));
    Canvas canvas(120, 120, RGB(10, 10, 10));
    ASSERT_TRUE(wheel.RenderInto(canvas.Cdc()));
    const RECT all = {0, 0, 120, 120};
    // Copies the control's finished drawing over the canvas, which the pixel checks then read.
    wheel.GetControlRC().BlitMode(canvas.Cdc(), &all, 0, 255);
    canvas.SavePng("colorwheel_super.png");
    EXPECT_EQ(120, wheel.GetRenderer()->GetWidth());
    // The red tick at the top runs from the rim to radius 0.45.
    EXPECT_TRUE(ColoursNear(RGB(0, 0, 0), canvas.Pixel(60, 4), 30));
    // Between the ticks the rim is coloured.
    EXPECT_FALSE(ColoursNear(RGB(0, 0, 0), canvas.Pixel(60, 115), 30));
}

TEST(ColorWheel, HueAndSaturationMatchPercentCoordinates) {
    struct Case {
        float hue, saturation, x, y;
    };
    // Hue 0 points up and grows anticlockwise, with y counted upwards: x = -saturation * sin(hue),
    // y = saturation * cos(hue). For hue 45 and saturation 40 that is 40 * 0.7071 = 28.28, to the
    // left and up.
    const Case cases[] = {
        {0, 100, 0, 100},   {90, 100, -100, 0},        {180, 50, 0, -50},
        {270, 100, 100, 0}, {45, 40, -28.28f, 28.28f},
    };
    CColourHost host;
    CVQ_ColorWheel wheel;
    ColorWheelOptions o = Record(100, 0);
    ASSERT_EQ(1, wheel.CreateFromTemplate(&host, 800, &o));
    for (const Case& c : cases) {
        EXPECT_TRUE(wheel.SetHueAndSaturation(c.hue, c.saturation));
        float x, y, h, s;
        wheel.GetReticlePercent(&x, &y);
        EXPECT_NEAR(c.x, x, 0.05f) << c.hue;
        EXPECT_NEAR(c.y, y, 0.05f) << c.hue;
        wheel.GetHueAndSaturation(&h, &s);
        // Hue 0 may come back as 360.
        EXPECT_NEAR(0.0f, std::remainder(c.hue - h, 360.0f), 0.05f) << c.hue << " " << h;
        EXPECT_NEAR(c.saturation, s, 0.05f);
    }
    // Saturation 0 reports the hue last set.
    EXPECT_TRUE(wheel.SetHueAndSaturation(123, 0));
    float h, s;
    wheel.GetHueAndSaturation(&h, &s);
    EXPECT_FLOAT_EQ(123, h);
}

// NaN is false in comparisons such as x > 100, so a simple limit check would let it through; it
// needs a test of its own. 100.5 is finite but lies past the rim.
TEST(ColorWheel, ValuesThatAreNotFiniteOrTooLargeAreRefused) {
    CColourHost host;
    CVQ_ColorWheel wheel;
    ColorWheelOptions o = Record(100, 0);
    ASSERT_EQ(1, wheel.CreateFromTemplate(&host, 800, &o));
    // A known position, which each refused call below must leave as it is.
    wheel.SetReticlePercent(20, 30);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(wheel.SetHueAndSaturation(nan, 10));
    EXPECT_FALSE(wheel.SetHueAndSaturation(10, inf));
    EXPECT_FALSE(wheel.SetReticlePercent(nan, 0));
    EXPECT_FALSE(wheel.SetReticlePercent(0, -inf));
    EXPECT_FALSE(wheel.SetReticlePercent(100.5f, 0));
    float x, y;
    wheel.GetReticlePercent(&x, &y);
    EXPECT_FLOAT_EQ(20, x);
    EXPECT_FLOAT_EQ(30, y);
}

TEST(ColorWheel, DragOutsideStaysOnTheRim) {
    CColourHost host;
    CVQ_ColorWheel wheel;
    ColorWheelOptions o = Record(100, 0);
    ASSERT_EQ(1, wheel.CreateFromTemplate(&host, 800, &o));
    CEvents events;
    // A mask of 0 delivers all the kinds of event this test counts, change as well as commit.
    wheel.AddListener(&events, 0);
    const HWND hwnd = wheel.GetSafeHwnd();
    ::SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 50));
    // The press on the centre starts the drag.
    EXPECT_EQ(CVQColorWheelRenderer::kDragging, wheel.GetRenderer()->GetState());
    ::SendMessageA(hwnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(400, 50));
    // The pointer is 350 pixels to the right of the centre. It is pulled back along its direction
    // to the rim, at (100, 0), which is hue 270.
    EXPECT_NEAR(100.0f, Distance(wheel), 0.01f);
    float h, s;
    wheel.GetHueAndSaturation(&h, &s);
    EXPECT_NEAR(270.0f, h, 0.5f);
    ::SendMessageA(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(400, 50));
    EXPECT_EQ(1, events.committed);
    EXPECT_GE(events.changed, 1);
    // The events carry 0 as the control id, although the wheel was created with id 800.
    EXPECT_EQ(0, events.id);
    // The release has to clear the capture bit, or the wheel would go on as if pressed.
    EXPECT_EQ(0u, wheel.GetState() & VQCW_STATE_CAPTURE);
    // A right-button drag never moves the reticle.
    const float before = Distance(wheel);
    ::SendMessageA(hwnd, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(50, 50));
    ::SendMessageA(hwnd, WM_MOUSEMOVE, MK_RBUTTON, MAKELPARAM(60, 60));
    ::SendMessageA(hwnd, WM_RBUTTONUP, 0, MAKELPARAM(60, 60));
    EXPECT_FLOAT_EQ(before, Distance(wheel));
}

TEST(ColorWheel, ScaleTwoLimitsSaturationHundredToTheRim) {
    CColourHost host;
    CVQ_ColorWheel wheel;
    ColorWheelOptions o = Record(100, VQCW_FLG_MOUSE_WHEEL_Y_INCREASE);
    ASSERT_EQ(1, wheel.CreateFromTemplate(&host, 800, &o));
    ::SendMessageA(wheel.GetSafeHwnd(), VQ_WM_STEP, static_cast<WPARAM>(static_cast<short>(-12000)), 0);
    // -12000 is a hundred notches of 120. Each adds 0.01 to the scale, so 1 becomes 2.
    EXPECT_FLOAT_EQ(2.0f, wheel.GetRenderer()->GetScale());
    // At scale 2 a saturation of 100 would lie at 200 percent. The reticle stops at the rim and
    // the call returns false to say that the value was not reached; 50 lands exactly on the rim
    // and is accepted.
    EXPECT_FALSE(wheel.SetHueAndSaturation(0, 100));
    EXPECT_NEAR(100.0f, Distance(wheel), 0.01f);
    EXPECT_TRUE(wheel.SetHueAndSaturation(0, 50));
}

TEST(ColorWheel, WheelZoomsByHundredthsNeverBelowOne) {
    struct Step {
        UINT keys;
        short delta;
        float scale;
    };
    // A negative delta raises the scale. The fifth step would go to 0.99 and stays at 1; the last
    // two hold a button or key and leave the scale alone.
    const Step steps[] = {{0, -120, 1.01f}, {0, -120, 1.02f},         {0, 120, 1.01f},       {0, 120, 1.0f},
                          {0, 120, 1.0f},   {MK_LBUTTON, -120, 1.0f}, {MK_SHIFT, -120, 1.0f}};
    CColourHost host;
    CVQ_ColorWheel wheel;
    ColorWheelOptions o = Record(100, VQCW_FLG_MOUSE_WHEEL_Y_INCREASE);
    ASSERT_EQ(1, wheel.CreateFromTemplate(&host, 800, &o));
    CEvents events;
    wheel.AddListener(&events, CVQ_ColorWheelListener::kWheelStep);
    for (const Step& s : steps) {
        wheel.GetRenderer()->WheelStep(s.keys, s.delta);
        EXPECT_NEAR(s.scale, wheel.GetRenderer()->GetScale(), 1e-5f);
    }
    // Seven steps give five events, which fits the plain ones, the limited fifth step included.
    EXPECT_EQ(5, events.steps);
    // Without the flag the plain wheel changes nothing.
    CVQ_ColorWheel plain;
    ColorWheelOptions p = Record(100, 0);
    ASSERT_EQ(1, plain.CreateFromTemplate(&host, 801, &p));
    plain.GetRenderer()->WheelStep(0, -120);
    EXPECT_FLOAT_EQ(1.0f, plain.GetRenderer()->GetScale());
}

TEST(ColorWheel, CtrlWheelWalksTheReferenceRayOnlyAfterADrag) {
    CColourHost host;
    CVQ_ColorWheel wheel;
    ColorWheelOptions o = Record(100, VQCW_FLG_MOUSE_WHEEL_LINEAR_VALUE_ADAPTION);
    ASSERT_EQ(1, wheel.CreateFromTemplate(&host, 800, &o));
    CEvents events;
    wheel.AddListener(&events, 0);
    wheel.SetReticlePercent(0, 40);
    // A position set by a call leaves no reference to walk along, so this step has no effect and
    // no event.
    wheel.GetRenderer()->WheelStep(MK_CONTROL, 120);
    float x, y;
    wheel.GetReticlePercent(&x, &y);
    EXPECT_FLOAT_EQ(0, x);
    EXPECT_FLOAT_EQ(40, y);
    EXPECT_EQ(0, events.changed);
    // A drag straight up from the centre gives a reference with x 0.
    const HWND hwnd = wheel.GetSafeHwnd();
    ::SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 50));
    ::SendMessageA(hwnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(50, 30));
    ::SendMessageA(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(50, 30));
    // The pointer went 20 of 50 pixels up, so this is about 40 percent.
    const float dragged = Distance(wheel);
    ASSERT_GT(dragged, 10.0f);
    wheel.GetRenderer()->WheelStep(MK_CONTROL, 120);
    wheel.GetReticlePercent(&x, &y);
    // The reference has x = 0, so code that divided by x to get a slope would give an infinite or
    // undefined position here.
    EXPECT_TRUE(std::isfinite(x) && std::isfinite(y));
    // One notch is 1.5 percent of the distance, from about 40 to 40.6, and the notch back returns
    // to the start.
    EXPECT_NEAR(dragged * 1.015f, Distance(wheel), 0.01f);
    wheel.GetRenderer()->WheelStep(MK_CONTROL, -120);
    EXPECT_NEAR(dragged, Distance(wheel), 0.01f);
}

// The first double click stores the place and goes to the centre, the next one returns to it.
// Where the click lands, here (5, 5), makes no difference.
TEST(ColorWheel, DoubleClickTogglesTheCentreUntilADragForgetsIt) {
    CColourHost host;
    CVQ_ColorWheel wheel;
    ColorWheelOptions o = Record(100, 0);
    ASSERT_EQ(1, wheel.CreateFromTemplate(&host, 800, &o));
    CEvents events;
    wheel.AddListener(&events, CVQ_ColorWheelListener::kColorCommitted);
    const HWND hwnd = wheel.GetSafeHwnd();
    wheel.SetReticlePercent(50, 0);
    ::SendMessageA(hwnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_NEAR(0.0f, Distance(wheel), 1e-4f);
    ::SendMessageA(hwnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
    float x, y;
    wheel.GetReticlePercent(&x, &y);
    EXPECT_NEAR(50.0f, x, 1e-4f);
    // Both directions of the toggle count as a committed colour.
    EXPECT_EQ(2, events.committed);
    // To the centre, then a drag, then two toggles: back to the dragged place, not to (50, 0).
    ::SendMessageA(hwnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
    ::SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 50));
    ::SendMessageA(hwnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(50, 70));
    ::SendMessageA(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(50, 70));
    float dx, dy;
    // Where the drag ended. The next double click must store this place; if the drag had not
    // cleared the old one, the toggle would bring back (50, 0).
    wheel.GetReticlePercent(&dx, &dy);
    ::SendMessageA(hwnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_NEAR(0.0f, Distance(wheel), 1e-4f);
    ::SendMessageA(hwnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
    wheel.GetReticlePercent(&x, &y);
    EXPECT_NEAR(dx, x, 1e-4f);
    EXPECT_NEAR(dy, y, 1e-4f);
}

TEST(ColorWheel, ClickOnTheReticleStartsADragWithoutMovingIt) {
    CColourHost host;
    CVQ_DIB reticle;
    // Centred on (50, 50) the image covers about 45 to 55, so the press at (52, 48) hits it. The
    // drag then keeps the offset between pointer and reticle instead of jumping there.
    colour_tests::MakeSolidImage(&reticle, 10, 10, RGB(255, 255, 255));
    CVQ_ColorWheel wheel;
    ColorWheelOptions o = Record(100, 0);
    o.options |= VQCW_OPT_RETICLE_GRAPHICS;
    o.backgroundDib = &reticle;
    ASSERT_EQ(1, wheel.CreateFromTemplate(&host, 800, &o));
    // The image is centred where its corner was: on the disc centre.
    EXPECT_NEAR(0.0f, Distance(wheel), 1e-4f);
    ::SendMessageA(wheel.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(52, 48));
    EXPECT_EQ(CVQColorWheelRenderer::kDragging, wheel.GetRenderer()->GetState());
    EXPECT_NEAR(0.0f, Distance(wheel), 1e-4f);
    ::SendMessageA(wheel.GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(52, 48));
    // A placement outside the image is refused.
    RECT outside = {5, 5, 40, 40};
    // The rectangle reaches to 40 in an image of 10 by 10. Index 2 is refused as well, and the
    // current reticle image stays.
    EXPECT_FALSE(wheel.SetReticleImage(1, &reticle, &outside));
    EXPECT_FALSE(wheel.SetReticleImage(2, &reticle, nullptr));
    EXPECT_EQ(10, wheel.GetRenderer()->GetReticleImage().GetWidth());
}

// A listener that moved the reticle from inside the change event would set off the next change
// event, and so on; the refusal stops that.
TEST(ColorWheel, ProgrammaticMovesAreRefusedWhileAnEventIsFired) {
    CColourHost host;
    CVQ_ColorWheel wheel;
    ColorWheelOptions o = Record(100, 0);
    ASSERT_EQ(1, wheel.CreateFromTemplate(&host, 800, &o));
    CEvents events;
    events.retarget = &wheel;
    wheel.AddListener(&events, CVQ_ColorWheelListener::kColorChanged);
    ::SendMessageA(wheel.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(60, 50));
    EXPECT_EQ(1, events.changed);
    EXPECT_FALSE(events.retargetAccepted);
    ::SendMessageA(wheel.GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(60, 50));
    // The refusal ends with the event: the same call now succeeds.
    EXPECT_TRUE(wheel.SetReticlePercent(10, 10));
}

TEST(ColorWheel, ListenerThatDestroysTheWheelDuringADrag) {
    CColourHost host;
    // On the heap, so that the listener can delete the wheel while the press is being handled.
    std::unique_ptr<CVQ_ColorWheel> wheel(new CVQ_ColorWheel);
    ColorWheelOptions o = Record(100, 0);
    ASSERT_EQ(1, wheel->CreateFromTemplate(&host, 800, &o));
    CEvents events;
    events.destroy = &wheel;
    wheel->AddListener(&events, 0);
    const HWND hwnd = wheel->GetSafeHwnd();
    ::SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(70, 50));
    EXPECT_EQ(nullptr, wheel.get());
    EXPECT_FALSE(::IsWindow(hwnd));
    // No second event may follow, as the object that would send it no longer exists.
    EXPECT_EQ(1, events.changed);
}

TEST(ColorWheel, SubclassAndCreateSubclassesOnly) {
    CColourHost host;
    CVQ_ColorWheel wheel;
    ColorWheelOptions o = Record(100, 0);
    o.options |= VQCW_OPT_SUBCLASS;
    // Both bits are set, so the host's static is taken over and no new window is made.
    ASSERT_EQ(1, wheel.CreateFromTemplate(&host, CColourHost::kItemId, &o));
    EXPECT_EQ(host.Item(), wheel.GetSafeHwnd());
    // Gives the static back before the wheel object ends.
    wheel.UnsubclassWindow();
    CVQ_ColorWheel other;
    EXPECT_EQ(0, other.CreateFromTemplate(nullptr, 800, &o));
    EXPECT_EQ(0, other.CreateFromTemplate(&host, 800, nullptr));
    // With the creation bit gone, a missing item 999 leaves nothing to do but fail.
    o.options = VQCW_OPT_SUBCLASS;
    EXPECT_EQ(0, other.CreateFromTemplate(&host, 999, &o));
}

TEST(ColorWheel, WithoutSizeAPickChangesNothing) {
    CColourHost host;
    CVQ_ColorWheel wheel;
    // Side 0 means radius 0. A position in percent would need a division by it, so the pick has to
    // be dropped before that: the values stay finite and no event is fired.
    ColorWheelOptions o = Record(0, 0);
    ASSERT_EQ(1, wheel.CreateFromTemplate(&host, 800, &o));
    CEvents events;
    wheel.AddListener(&events, 0);
    ::SendMessageA(wheel.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    ::SendMessageA(wheel.GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    float x, y;
    wheel.GetReticlePercent(&x, &y);
    EXPECT_TRUE(std::isfinite(x) && std::isfinite(y));
    EXPECT_EQ(0, events.changed);
}

TEST(ColorWheel, ShiftWheelTurnsTheHueByADegree) {
    CColourHost host;
    CVQ_ColorWheel wheel;
    ColorWheelOptions o = Record(100, VQCW_FLG_MOUSE_WHEEL_HUE_VALUE_ADAPTION);
    ASSERT_EQ(1, wheel.CreateFromTemplate(&host, 800, &o));
    CEvents events;
    wheel.AddListener(&events, CVQ_ColorWheelListener::kColorChanged);
    ASSERT_TRUE(wheel.SetHueAndSaturation(100, 50));
    // Each notch of 120 turns the hue by one degree in the direction of its sign, 100 to 101 to
    // 102 and back to 101, while the saturation stays at 50.
    const short deltas[] = {120, 120, -120};
    const float hues[] = {101, 102, 101};
    for (int i = 0; i < 3; ++i) {
        wheel.GetRenderer()->WheelStep(MK_SHIFT, deltas[i]);
        float h, s;
        wheel.GetHueAndSaturation(&h, &s);
        EXPECT_NEAR(hues[i], h, 0.01f);
        EXPECT_NEAR(50.0f, s, 0.01f);
    }
    // Each step changes the colour once and so fires one event.
    EXPECT_EQ(3, events.changed);
}

namespace {

// Ends the wheel when its state changes (the capture bit of a press).
class CStateKiller : public CVQPropertyChangedListener {
public:
    void OnPropertyChanged(CVQ_Sender*, UINT id) override {
        // Other properties are ignored. The reset runs inside the state change itself, so the
        // wheel is gone when its setter gets control back.
        if (id == VQPROP_STATE && wheel != nullptr) wheel->reset();
    }
    // Points to the test's owner variable; null switches the listener off.
    std::unique_ptr<CVQ_ColorWheel>* wheel = nullptr;
};

} // namespace

// The wheel ends here while the press is still setting its state, not in the colour event as in
// the earlier test, so the press handler has to check for this after the state change too.
TEST(ColorWheel, PropertyListenerThatDestroysTheWheelOnAPress) {
    CColourHost host;
    std::unique_ptr<CVQ_ColorWheel> wheel(new CVQ_ColorWheel);
    ColorWheelOptions o = Record(100, 0);
    ASSERT_EQ(1, wheel->CreateFromTemplate(&host, 800, &o));
    CStateKiller killer;
    killer.wheel = &wheel;
    // The qualified name picks the list of property listeners; the wheel also has an AddListener
    // for its colour events.
    wheel->CVQPropertyChangedListenerAccu::AddListener(&killer, 0);
    const HWND hwnd = wheel->GetSafeHwnd();
    ::SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(70, 50));
    EXPECT_EQ(nullptr, wheel.get());
    EXPECT_FALSE(::IsWindow(hwnd));
}
