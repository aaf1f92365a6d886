// The colour frame: creation steps, the plain and extended looks read back from pixels, the caption
// band click and its listener.
#include "gui/controls/colorframe/VQ_ColorFrame.h"
#include "tests/controls/colorframe/ColourTestSupport.h"
#include "tests/support/DrawingTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using colour_tests::CColourHost;

namespace {

// Pixels the frame leaves alone keep this colour. A test that checks for untouched pixels must not
// give its frame the same one.
const COLORREF kGround = RGB(0, 160, 0);

// Asks for creation and for the look. Tests add an option bit for each further field they fill in,
// or take VQCOLF_OPT_INIT away to get a frame without a look.
ColorFrameOptions Record(UINT flags, int width, int height) {
    ColorFrameOptions o;
    o.options = VQCOLF_OPT_CREATE | VQCOLF_OPT_INIT;
    o.creation.style = WS_CHILD | WS_VISIBLE;
    o.creation.rect = RECT{4, 4, 4 + width, 4 + height};
    o.flags = flags;
    return o;
}

// The frame as it paints, over a canvas filled with the ground colour.
void Paint(CVQ_ColorFrame& frame, Canvas& canvas) {
    canvas.Fill(kGround);
    frame.PaintFrame(canvas.Cdc());
}

// The look's drawing alone, copied unclipped.
void DrawUnclipped(CVQ_ColorFrame& frame, Canvas& canvas) {
    canvas.Fill(kGround);
    frame.DrawControl(canvas.Cdc());
    // Covers the whole canvas, so parts of the drawing that lie inside the border are copied too.
    const RECT all = {0, 0, canvas.Width(), canvas.Height()};
    frame.GetControlRC().BlitMode(canvas.Cdc(), &all, 0, 255);
}

// Counts the clicks and, when destroy is set, deletes the frame from inside its own event. That
// lets a test check that the frame's handler survives the loss of its object.
class CClickCounter : public CVQ_ColorFrameListener {
public:
    void OnColorFrameClicked(CVQ_Sender* sender) override {
        ++clicks;
        // -1 stands for an event without a sender, which no control id in these tests equals.
        lastId = sender != nullptr ? sender->m_nControlID : -1;
        // Has to stay last: the reset deletes the frame that sent the event, so sender must not be
        // read after it.
        if (destroy != nullptr) destroy->reset();
    }
    int clicks = 0;
    INT_PTR lastId = 0;
    // Points to the test's own owner variable, so the test sees it become null. Null means the
    // frame is left alive.
    std::unique_ptr<CVQ_ColorFrame>* destroy = nullptr;
};

} // namespace

// All four edges are read, rows 0 and 11 and columns 0 and 19, and then each of the 18 by 10 inner
// pixels, which must still show the ground colour.
TEST(ColorFrame, PlainFramePaintsOnlyItsOnePixelBorder) {
    CColourHost host;
    CVQ_ColorFrame frame;
    ColorFrameOptions o = Record(VQCOLF_FLG_SIMPLE, 20, 12);
    o.options |= VQCOLF_OPT_FRAMECOLOR;
    o.frameColor = RGB(200, 10, 30);
    ASSERT_TRUE(frame.CreateFromTemplate(&host, 700, &o));
    Canvas canvas(20, 12);
    Paint(frame, canvas);
    canvas.SavePng("colorframe_plain.png");
    for (int x = 0; x < 20; ++x) {
        EXPECT_EQ(RGB(200, 10, 30), canvas.Pixel(x, 0)) << x;
        EXPECT_EQ(RGB(200, 10, 30), canvas.Pixel(x, 11)) << x;
    }
    for (int y = 0; y < 12; ++y) {
        EXPECT_EQ(RGB(200, 10, 30), canvas.Pixel(0, y)) << y;
        EXPECT_EQ(RGB(200, 10, 30), canvas.Pixel(19, y)) << y;
    }
    for (int y = 1; y < 11; ++y)
        for (int x = 1; x < 19; ++x)
            ASSERT_EQ(kGround, canvas.Pixel(x, y)) << x << "," << y;
}

// No frame colour is given, so the border comes out black. The corner shows that the border is
// drawn over the fill; the centre shows the fill itself.
TEST(ColorFrame, SolidPlainFrameFillsThenDrawsTheBands) {
    CColourHost host;
    CVQ_ColorFrame frame;
    ColorFrameOptions o = Record(VQCOLF_FLG_SIMPLE | VQCOLF_FLG_SOLID, 16, 10);
    o.options |= VQCOLF_OPT_BKGCOLOR;
    o.backgroundColor = RGB(10, 20, 250);
    ASSERT_TRUE(frame.CreateFromTemplate(&host, 700, &o));
    Canvas canvas(16, 10);
    Paint(frame, canvas);
    EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(0, 0));
    EXPECT_EQ(RGB(10, 20, 250), canvas.Pixel(8, 5));
}

// Slot 12 is the last valid one. An index beyond it must neither write anywhere nor be cut down to
// 12, which is why slot 12 is compared before and after.
TEST(ColorFrame, SlotsAboveTwelveAreIgnored) {
    CColourHost host;
    CVQ_ColorFrame frame;
    ColorFrameOptions o = Record(VQCOLF_FLG_SIMPLE, 10, 10);
    ASSERT_TRUE(frame.CreateFromTemplate(&host, 700, &o));
    CVQ_ColorFrameGUIBase* look = frame.GetLook();
    ASSERT_NE(nullptr, look);
    const RGBAColor<short> before = look->GetColorSlot(12);
    frame.SetColor(13, RGB(1, 2, 3), true);
    frame.SetColor(100, RGB(1, 2, 3), false);
    EXPECT_TRUE(before == look->GetColorSlot(12));
    // The same call with the highest valid index does take effect, and the colour gets an alpha of
    // 255.
    frame.SetColor(12, RGB(1, 2, 3), false);
    EXPECT_TRUE(RGBAColor<short>(1, 2, 3, 255) == look->GetColorSlot(12));
}

TEST(ColorFrame, EtchedLineRunsAlongTheLongerSide) {
    struct Case {
        int width, height;
        // notDark is a point that would be dark if the line ran the other way. For 10 by 2 a
        // vertical line would darken column 0, so (0, 1) tells the two directions apart.
        POINT dark, light, notDark;
    };
    // The dark line lies on row or column 0 and the light one next to it on 1. A square counts as
    // vertical, since its width is not greater than its height.
    const Case cases[] = {
        {10, 2, {5, 0}, {5, 1}, {0, 1}}, // horizontal
        {2, 10, {0, 5}, {1, 5}, {1, 0}}, // vertical
        {6, 6, {0, 3}, {1, 3}, {3, 0}},  // square: vertical
    };
    CColourHost host;
    for (const Case& c : cases) {
        CVQ_ColorFrame frame;
        ColorFrameOptions o = Record(VQCOLF_FLG_AS_LINE, c.width, c.height);
        ASSERT_TRUE(frame.CreateFromTemplate(&host, 700, &o));
        Canvas canvas(c.width, c.height);
        // Reads the whole drawing of the look, not what PaintFrame lets through, because both
        // lines are checked.
        DrawUnclipped(frame, canvas);
        EXPECT_EQ(RGB(1, 1, 1), canvas.Pixel(c.dark.x, c.dark.y)) << c.width << "x" << c.height;
        EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(c.light.x, c.light.y)) << c.width << "x" << c.height;
        EXPECT_NE(RGB(1, 1, 1), canvas.Pixel(c.notDark.x, c.notDark.y)) << c.width << "x" << c.height;
    }
}

// The window can exist without a look, so the setters and the paint path must cope with a null
// look. The solid flag alone paints nothing.
TEST(ColorFrame, WithoutInitThereIsNoLookAndNothingIsPainted) {
    CColourHost host;
    CVQ_ColorFrame frame;
    ColorFrameOptions o = Record(VQCOLF_FLG_SIMPLE | VQCOLF_FLG_SOLID, 10, 10);
    // Taking the bit away leaves a plain window: creation still succeeds, but no look object is
    // made.
    o.options &= ~VQCOLF_OPT_INIT;
    ASSERT_TRUE(frame.CreateFromTemplate(&host, 700, &o));
    EXPECT_EQ(nullptr, frame.GetLook());
    frame.SetColor(0, RGB(255, 0, 0), true);
    frame.SetCaptionHeight(10);
    // With no look to hold margins or a text format, both setters hand back zeros.
    const RECT margins = frame.SetFrameMargins(RECT{3, 3, 3, 3});
    EXPECT_EQ(0, margins.left);
    EXPECT_EQ(0u, frame.SetDrawTextFormat(DT_LEFT));
    Canvas canvas(10, 10);
    Paint(frame, canvas);
    EXPECT_EQ(kGround, canvas.Pixel(0, 0));
    EXPECT_EQ(kGround, canvas.Pixel(5, 5));
}

TEST(ColorFrame, CaptionBandClickFiresAboveTheCaptionHeightOnly) {
    CColourHost host;
    // Kept on the heap so that the listener can delete the frame while its message is being
    // handled.
    std::unique_ptr<CVQ_ColorFrame> frame(new CVQ_ColorFrame);
    ColorFrameOptions o = Record(VQCOLF_FLG_GRAPHIC | VQCOLF_FLG_NOTIFY_CAPTIONCLICKED, 60, 40);
    o.options |= VQCOLF_OPT_CAPTIONHEIGHT;
    // The band covers rows 0 to 11, so a press at y = 12 is the first one outside and y = 11 the
    // last one inside.
    o.captionHeight = 12;
    ASSERT_TRUE(frame->CreateFromTemplate(&host, 712, &o));
    CClickCounter counter;
    frame->AddListener(&counter, CVQ_ColorFrameListener::kClicked);
    // Saved now because the frame object is gone by the time IsWindow is asked about it.
    const HWND hwnd = frame->GetSafeHwnd();
    ::SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 12));
    EXPECT_EQ(0, counter.clicks);
    ::SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 11));
    EXPECT_EQ(1, counter.clicks);
    EXPECT_EQ(712, counter.lastId);
    // A listener that destroys the frame: the click handler stops at once.
    counter.destroy = &frame;
    ::SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 0));
    EXPECT_EQ(2, counter.clicks);
    // The owner is empty and the window destroyed while SendMessage was still running, so the
    // handler must not touch the frame after firing the event.
    EXPECT_EQ(nullptr, frame.get());
    EXPECT_FALSE(::IsWindow(hwnd));
}

// The caption height and the notify flag are both set, yet a press at y = 1 fires nothing, because
// the simple look has no band.
TEST(ColorFrame, PlainFrameHasNoCaptionBand) {
    CColourHost host;
    CVQ_ColorFrame frame;
    ColorFrameOptions o = Record(VQCOLF_FLG_SIMPLE | VQCOLF_FLG_NOTIFY_CAPTIONCLICKED, 30, 30);
    o.options |= VQCOLF_OPT_CAPTIONHEIGHT;
    o.captionHeight = 12;
    ASSERT_TRUE(frame.CreateFromTemplate(&host, 700, &o));
    CClickCounter counter;
    frame.AddListener(&counter, 0);
    ::SendMessageA(frame.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 1));
    EXPECT_EQ(0, counter.clicks);
}

// A margin that is zero or positive is an inset from its own side. A negative one gives the box's
// width or height instead, measured from the opposite edge of the box.
TEST(ColorFrame, CaptionBoxOfTheMargins) {
    struct Case {
        CVQRect<int> margins;
        RECT box;
    };
    // In the third case the right edge is 200 - 10 = 190, and the left edge lies 50 before it at
    // 140, so the 50 counts from the box and not from the control. In the last one the bottom is 4
    // + 8 = 12.
    const Case cases[] = {
        {{5, 0, -40, 0}, {5, 0, 45, 30}},     // 40 wide from the left margin
        {{4, 3, 6, 2}, {4, 3, 194, 28}},      // plain insets
        {{-50, 0, 10, 0}, {140, 0, 190, 30}}, // left edge counted from the right
        {{0, -10, 0, 0}, {0, 20, 200, 30}},   // top counted from the bottom
        {{0, 4, 0, -8}, {0, 4, 200, 12}},     // 8 high from the top margin
    };
    for (const Case& c : cases) {
        const RECT box = ColorFrameCaptionBox(c.margins, 200, 30);
        EXPECT_EQ(c.box.left, box.left);
        EXPECT_EQ(c.box.top, box.top);
        EXPECT_EQ(c.box.right, box.right);
        EXPECT_EQ(c.box.bottom, box.bottom);
    }
}

TEST(ColorFrame, NegativeRightMarginKeepsTheCaptionInAFortyPixelBox) {
    CColourHost host;
    CVQ_ColorFrame frame;
    ColorFrameOptions o = Record(VQCOLF_FLG_GRAPHIC | VQCOLF_FLG_SOLID, 200, 24);
    o.options |= VQCOLF_OPT_SETFONT | VQCOLF_OPT_TEXTOFFSET | VQCOLF_OPT_DRAWTEXTFORMAT | VQCOLF_OPT_SETTEXT |
                 VQCOLF_OPT_BKGCOLOR;
    // On a white ground each pixel that is not white belongs to the text, smoothed edges included.
    o.backgroundColor = RGB(255, 255, 255);
    o.font.lfHeight = -14;
    o.font.lfWeight = FW_BOLD;
    std::strcpy(o.font.lfFaceName, "Arial");
    o.captionColor = RGB(0, 0, 0);
    // The right margin of -40 makes a box from x = 0 to x = 40.
    o.textOffset = RECT{0, 0, -40, 0};
    o.textFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
    // Far wider than 40 pixels in this font, so it would spill over if the box did not cut it.
    std::strcpy(o.text, "WWWWWWWWWWWWWWWWWWWWWWWWWW");
    ASSERT_TRUE(frame.CreateFromTemplate(&host, 700, &o));
    Canvas canvas(200, 24);
    Paint(frame, canvas);
    canvas.SavePng("colorframe_caption_box.png");
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 200; ++x)
            if (canvas.Pixel(x, y) != RGB(255, 255, 255)) ++(x < 40 ? inside : outside);
    // Proves that text was drawn at all; without this an empty frame would pass the check for
    // nothing outside.
    EXPECT_GT(inside, 20);
    EXPECT_EQ(0, outside);
}

// The GDI font is built from the LOGFONT and then kept. Repeated paints must reuse it, and a new
// caption font must replace it.
TEST(ColorFrame, CaptionFontIsMadeOncePerFontChange) {
    CColourHost host;
    CVQ_ColorFrame frame;
    ColorFrameOptions o = Record(VQCOLF_FLG_GRAPHIC, 80, 20);
    o.options |= VQCOLF_OPT_SETFONT | VQCOLF_OPT_CAPTIONHEIGHT | VQCOLF_OPT_SETTEXT;
    o.font.lfHeight = -12;
    std::strcpy(o.font.lfFaceName, "Arial");
    o.captionColor = static_cast<COLORREF>(-1);
    o.captionHeight = 20;
    std::strcpy(o.text, "Caption");
    ASSERT_TRUE(frame.CreateFromTemplate(&host, 700, &o));
    auto* look = dynamic_cast<CVQ_ColorFrameExtended*>(frame.GetLook());
    ASSERT_NE(nullptr, look);
    // A caption colour of -1 keeps the look's text colour.
    EXPECT_TRUE(RGBAColor<short>() == look->GetTextColor());
    Canvas canvas(80, 20);
    Paint(frame, canvas);
    CFont* first = look->GetCaptionGdiFont();
    ASSERT_NE(nullptr, first);
    // The handle is compared, not the CFont pointer, since one CFont object could be given a new
    // handle between the paints.
    const HGDIOBJ handle = first->GetSafeHandle();
    Paint(frame, canvas);
    EXPECT_EQ(handle, look->GetCaptionGdiFont()->GetSafeHandle());
    // Differs from the first font in its height alone, which is enough to count as a change.
    LOGFONTA other = o.font;
    other.lfHeight = -16;
    frame.SetCaptionFont(&other, RGB(9, 8, 7));
    EXPECT_TRUE(RGBAColor<short>(9, 8, 7, 255) == look->GetTextColor());
    EXPECT_EQ(-16, look->GetCaptionFont()->lfHeight);
    // No paint has run since the change, so the font has to be available on request.
    ASSERT_NE(nullptr, look->GetCaptionGdiFont());
}

TEST(ColorFrame, ExtendedSolidFrameShowsItsPictureOrTheFill) {
    CColourHost host;
    CVQ_DIB skin;
    colour_tests::MakeSolidImage(&skin, 32, 32, RGB(250, 200, 0));
    struct Case {
        RECT placement;
        COLORREF centre;
    };
    // The second record has the same picture but an empty placement. That does not make creation
    // fail here, it means no picture, and the background colour shows in the centre.
    const Case cases[] = {{{0, 0, 16, 16}, RGB(250, 200, 0)}, {{0, 0, 0, 0}, RGB(30, 40, 50)}};
    for (const Case& c : cases) {
        CVQ_ColorFrame frame;
        ColorFrameOptions o = Record(VQCOLF_FLG_GRAPHIC | VQCOLF_FLG_SOLID, 40, 20);
        o.options |= VQCOLF_OPT_BKGCOLOR;
        o.backgroundColor = RGB(30, 40, 50);
        o.graphicDib = &skin;
        o.placement = c.placement;
        ASSERT_TRUE(frame.CreateFromTemplate(&host, 700, &o));
        Canvas canvas(40, 20);
        Paint(frame, canvas);
        EXPECT_EQ(c.centre, canvas.Pixel(20, 10));
    }
}

// Each refused call has one fault: a slot other than 0, a rectangle reaching to 40 in a 32 pixel
// image, an empty rectangle, no image. The look must check all of these before it lets go of the
// old picture.
TEST(ColorFrame, RefusedFramePictureKeepsTheOldOne) {
    CColourHost host;
    CVQ_DIB skin;
    colour_tests::MakeSolidImage(&skin, 32, 32, RGB(250, 200, 0));
    CVQ_ColorFrame frame;
    ColorFrameOptions o = Record(VQCOLF_FLG_GRAPHIC, 40, 20);
    o.graphicDib = &skin;
    o.placement = RECT{0, 0, 8, 8};
    ASSERT_TRUE(frame.CreateFromTemplate(&host, 700, &o));
    auto* look = dynamic_cast<CVQ_ColorFrameExtended*>(frame.GetLook());
    ASSERT_NE(nullptr, look);
    // Kept to compare identity. It is not used after the successful call at the end, which puts
    // another picture in its place.
    const CVQ_DIB* before = look->GetFrameDIB().Get();
    ASSERT_NE(nullptr, before);
    EXPECT_FALSE(look->SetFrameDIB(1, &skin, RECT{0, 0, 4, 4}, &frame));
    EXPECT_FALSE(look->SetFrameDIB(0, &skin, RECT{20, 20, 40, 40}, &frame));
    EXPECT_FALSE(look->SetFrameDIB(0, &skin, RECT{0, 0, 0, 0}, &frame));
    EXPECT_FALSE(look->SetFrameDIB(0, nullptr, RECT{0, 0, 4, 4}, &frame));
    EXPECT_EQ(before, look->GetFrameDIB().Get());
    EXPECT_EQ(8, look->GetFrameDIB()->GetWidth());
    // A valid part of the image does replace the picture, so the width goes from 8 to 4.
    EXPECT_TRUE(look->SetFrameDIB(0, &skin, RECT{0, 0, 4, 6}, &frame));
    EXPECT_EQ(4, look->GetFrameDIB()->GetWidth());
}

TEST(ColorFrame, TemplateTextIsCutAt255Characters) {
    CColourHost host;
    CVQ_ColorFrame frame;
    ColorFrameOptions o = Record(VQCOLF_FLG_GRAPHIC, 40, 20);
    o.options |= VQCOLF_OPT_SETTEXT;
    // The reader has to stop by its own limit here; looking for a terminator would run past the
    // array into the fields behind it.
    std::memset(o.text, 'x', sizeof o.text); // no terminator
    ASSERT_TRUE(frame.CreateFromTemplate(&host, 700, &o));
    EXPECT_EQ(255, frame.GetCaption().GetLength());
    EXPECT_EQ(255, frame.GetWindowTextLength());
}

// When both bits are set, taking over the existing item wins and no second window may appear.
TEST(ColorFrame, SubclassAndCreateSubclassesOnly) {
    CColourHost host;
    CVQ_ColorFrame frame;
    ColorFrameOptions o = Record(VQCOLF_FLG_SIMPLE, 40, 20);
    o.options |= VQCOLF_OPT_SUBCLASS;
    ASSERT_TRUE(frame.CreateFromTemplate(&host, CColourHost::kItemId, &o));
    EXPECT_EQ(host.Item(), frame.GetSafeHwnd());
    // Walks the host's children and counts those with the item's id. A frame created besides the
    // subclassed static would make it 2.
    int items = 0;
    for (HWND child = ::GetWindow(host.GetSafeHwnd(), GW_CHILD); child != NULL;
         child = ::GetWindow(child, GW_HWNDNEXT))
        if (::GetDlgCtrlID(child) == static_cast<int>(CColourHost::kItemId)) ++items;
    EXPECT_EQ(1, items);
    // Lets go of the static before the frame object ends, as the host destroys that window itself.
    frame.UnsubclassWindow();
    // Without a parent, record or dialog item: refused.
    CVQ_ColorFrame other;
    EXPECT_FALSE(other.CreateFromTemplate(nullptr, 700, &o));
    EXPECT_FALSE(other.CreateFromTemplate(&host, 700, nullptr));
    // Now there is no creation to fall back on, and the host has no item 999.
    o.options = VQCOLF_OPT_SUBCLASS;
    EXPECT_FALSE(other.CreateFromTemplate(&host, 999, &o));
}

TEST(ColorFrame, HasNoNonClientAreaAndAnswersUiState) {
    CColourHost host;
    CVQ_ColorFrame frame;
    ColorFrameOptions o = Record(VQCOLF_FLG_SIMPLE, 40, 20);
    // With the usual handling this one pixel border would shrink the client area to 38 by 18. The
    // frame must keep the full 40 by 20.
    o.creation.style |= WS_BORDER;
    ASSERT_TRUE(frame.CreateFromTemplate(&host, 700, &o));
    RECT client;
    frame.GetClientRect(&client);
    EXPECT_EQ(40, client.right);
    EXPECT_EQ(20, client.bottom);
    EXPECT_EQ(1, ::SendMessageA(frame.GetSafeHwnd(), WM_UPDATEUISTATE, 0, 0));
}

TEST(ColorFrame, ClippingFrameLeavesItsSiblingsOut) {
    CColourHost host;
    CVQ_ColorFrame frame;
    ColorFrameOptions o = Record(VQCOLF_FLG_SIMPLE | VQCOLF_FLG_SOLID | VQCOLF_FLG_CLIPPING, 100, 60);
    ASSERT_TRUE(frame.CreateFromTemplate(&host, 700, &o));
    // A sibling inside the frame (the frame sits at 4, 4 in the host).
    const HWND sibling = ::CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 24, 24, 20, 20,
                                           host.GetSafeHwnd(), NULL, NULL, NULL);
    ::SetWindowPos(sibling, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    Canvas canvas(100, 60);
    Paint(frame, canvas);
    // In frame coordinates the sibling starts at 24 - 4 = 20 and ends at 40 both ways. (30, 30)
    // lies under it and must stay unpainted, while (60, 30) lies beside it and gets the white
    // fill.
    EXPECT_EQ(kGround, canvas.Pixel(30, 30));
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(60, 30));
    ::DestroyWindow(sibling);
}

TEST(ColorFrame, CaptionedFrameDrawsItsPictureByTheNineGrid) {
    CColourHost host;
    CVQ_DIB skin;
    colour_tests::MakeSolidImage(&skin, 64, 48, RGB(200, 210, 220));
    // Gives the top 16 rows of the picture their own colour, so that the band can be told from the
    // rest.
    for (int y = 0; y < 16; ++y) {
        BYTE* row = skin.GetScanLine(y);
        // Bytes lie in the order blue, green, red, so 150, 90, 40 is read back as RGB(40, 90,
        // 150).
        for (int x = 0; x < 64; ++x)
            row[3 * x] = 150, row[3 * x + 1] = 90, row[3 * x + 2] = 40;
    }
    CVQ_ColorFrame frame;
    ColorFrameOptions o = Record(VQCOLF_FLG_GRAPHIC | VQCOLF_FLG_GENERICDRAWING, 160, 64);
    o.options |= VQCOLF_OPT_PREGENERIC | VQCOLF_OPT_FRAMEMARGINS;
    o.graphicDib = &skin;
    o.placement = RECT{0, 0, 64, 48};
    // Cuts the picture into nine cells. The top strip of 16 rows is exactly the coloured band; its
    // middle cell, 64 - 8 = 56 wide, is stretched to 160 - 8 = 152.
    o.genericOffset = RECT{4, 16, 4, 4};
    // The margins match the grid, so the part that stays open is just the centre cell, x from 4 to
    // 155 and y from 16 to 59.
    o.frameMargins = o.genericOffset;
    ASSERT_TRUE(frame.CreateFromTemplate(&host, 700, &o));
    Canvas canvas(160, 64);
    Paint(frame, canvas);
    canvas.SavePng("colorframe_generic.png");
    EXPECT_EQ(RGB(40, 90, 150), canvas.Pixel(80, 8));   // the band, stretched across
    EXPECT_EQ(RGB(200, 210, 220), canvas.Pixel(1, 40)); // the left border
    EXPECT_EQ(kGround, canvas.Pixel(80, 40));           // inside the margins: what lies beneath
}
