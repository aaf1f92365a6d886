#include "tests/support/DrawingTestSupport.h"

#include "gui/core/VQControlRC.h"
#include "gui/graphics/CountedMemory.h"
#include "gui/graphics/VQ_DIB.h"
#include "tests/support/PeakWorkingSet.h"

namespace {

// Paints the context's picture: opaque grey left of `opaqueWidth`, fully transparent black beyond.
void PaintPicture(CVQControlRC& rc, Canvas& outside, int opaqueWidth) {
    const CVQSize<int> size = rc.GetSize();
    Canvas paint(size.cx, size.cy);
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x)
            paint.SetPixelRaw(x, y, x < opaqueWidth ? RGB(90, 90, 90) : RGB(0, 0, 0),
                              x < opaqueWidth ? 255 : 0);
    rc.AttachDC(outside.Cdc());
    CDC* dc = rc.GetDC();
    ASSERT_NE(nullptr, dc);
    ::BitBlt(dc->GetSafeHdc(), 0, 0, size.cx, size.cy, paint.Dc(), 0, 0, SRCCOPY);
    rc.SetTransparent(true);
    rc.DetachDC();
}

} // namespace

TEST(ControlRC, TransparentPassBuildsTheVisibilityMaskFromAlpha) {
    Canvas outside(40, 40);
    CVQControlRC rc;
    EXPECT_TRUE(rc.IsPointVisible(5, 5)) << "no mask: every point is visible";
    rc.Size = CVQSize<int>(20, 10);
    PaintPicture(rc, outside, 12);
    SmartPointer<CVisibilityMask> mask = rc.GetVisibilityMask();
    ASSERT_TRUE(mask);
    EXPECT_EQ(32, mask->GetRowLength());
    EXPECT_EQ(10, mask->GetRowCount());
    EXPECT_TRUE(mask->IsSet(0, 0));
    EXPECT_TRUE(mask->IsSet(11, 9));
    EXPECT_FALSE(mask->IsSet(12, 0)) << "alpha 0";
    EXPECT_FALSE(mask->IsSet(20, 0)) << "beyond the width";
    EXPECT_FALSE(mask->IsSet(0, 10));
    EXPECT_TRUE(rc.IsPointVisible(3, 3));
    EXPECT_FALSE(rc.IsPointVisible(-1, 3));

    // A new size empties the mask until the next transparent pass rebuilds it.
    rc.SetSize(CVQSize<int>(24, 10));
    EXPECT_FALSE(rc.IsPointVisible(3, 3));
    PaintPicture(rc, outside, 4);
    EXPECT_TRUE(rc.IsPointVisible(3, 3));
    EXPECT_FALSE(rc.IsPointVisible(4, 3));
    EXPECT_EQ(mask.Get(), rc.GetVisibilityMask().Get()) << "the same mask object";
}

TEST(ControlRC, ClearMakesEverythingInvisible) {
    Canvas outside(20, 20);
    CVQControlRC rc;
    rc.SetSize(CVQSize<int>(16, 8));
    rc.Clear(); // no own DC yet: nothing
    EXPECT_FALSE(rc.GetVisibilityMask());
    rc.AttachDC(outside.Cdc());
    ASSERT_NE(nullptr, rc.GetDC());
    rc.GetDC()->FillSolidRect(0, 0, 16, 8, RGB(255, 255, 255));
    rc.Clear();
    EXPECT_TRUE(rc.IsTransparent());
    rc.DetachDC();
    ASSERT_TRUE(rc.GetVisibilityMask());
    for (int x = 0; x < 16; ++x)
        ASSERT_FALSE(rc.IsPointVisible(x, 4)) << x;
}

TEST(ControlRC, BlitModes) {
    Canvas outside(10, 10);
    CVQControlRC rc;
    rc.SetSize(CVQSize<int>(4, 4));
    rc.AttachDC(outside.Cdc());
    rc.GetDC()->FillSolidRect(0, 0, 4, 4, RGB(200, 10, 10));
    rc.DetachDC();
    struct Case {
        int mode;
        bool result;
        COLORREF atOrigin;
        COLORREF atFar; // (7, 7): inside the destination only when stretched
    };
    const COLORREF under = RGB(0, 0, 50);
    const Case cases[] = {
        {0, true, RGB(200, 10, 10), under},
        {2, true, RGB(200, 10, 10), under},
        {1, true, RGB(200, 10, 10), RGB(200, 10, 10)},
        {4, false, under, under},
    };
    const RECT dst = {0, 0, 8, 8};
    for (const Case& c : cases) {
        Canvas target(10, 10, under);
        EXPECT_EQ(c.result, rc.BlitMode(target.Cdc(), &dst, c.mode, 255)) << "mode " << c.mode;
        EXPECT_EQ(c.atOrigin, target.Pixel(0, 0)) << "mode " << c.mode;
        EXPECT_EQ(c.atFar, target.Pixel(7, 7)) << "mode " << c.mode;
    }
    // Mode 3 blends with the picture's alpha (0 here after GDI filling: nothing but the colour added).
    Canvas target(10, 10, under);
    const tagsVQMemoryRCBlitParams blend = {3, 255};
    EXPECT_TRUE(rc.Blit(target.Cdc(), &dst, &blend));
}

TEST(ControlRC, AHugeControlKeepsAPictureNoLargerThanTheScreen) {
    const size_t before = PeakWorkingSetBytes();
    ASSERT_GT(before, 0u);
    Canvas outside(10, 10);
    CVQControlRC rc;
    rc.SetSize(CVQSize<int>(30000, 30000));
    rc.AttachDC(outside.Cdc());
    CDC* dc = rc.GetDC();
    ASSERT_NE(nullptr, dc);
    BITMAP picture = {};
    ASSERT_EQ(static_cast<int>(sizeof picture),
              ::GetObjectA(::GetCurrentObject(dc->GetSafeHdc(), OBJ_BITMAP), sizeof picture, &picture));
    EXPECT_LE(picture.bmWidth, std::max(1024, ::GetSystemMetrics(SM_CXVIRTUALSCREEN)));
    EXPECT_LE(picture.bmHeight, std::max(1024, ::GetSystemMetrics(SM_CYVIRTUALSCREEN)));
    dc->FillSolidRect(0, 0, 30000, 30000, RGB(200, 10, 10));
    rc.DetachDC();
    EXPECT_EQ(CVQSize<int>(30000, 30000), rc.GetSize());
    // What the picture holds still reaches the target.
    Canvas target(10, 10, RGB(0, 0, 50));
    const RECT dst = {0, 0, 30000, 30000};
    EXPECT_TRUE(rc.BlitMode(target.Cdc(), &dst, 0, 255));
    EXPECT_EQ(RGB(200, 10, 10), target.Pixel(9, 9));
    EXPECT_LT(PeakWorkingSetBytes(), before + (64u << 20));
}

TEST(ControlRC, OutsideDCModeHandsOutTheAttachedDCAndRefusesToBlit) {
    Canvas outside(10, 10);
    CVQControlRC rc;
    rc.Flags = VQCRC_FLG_OUTSIDE_DC;
    EXPECT_EQ(VQCRC_FLG_OUTSIDE_DC, rc.GetFlags());
    rc.SetSize(CVQSize<int>(4, 4));
    rc.AttachDC(outside.Cdc());
    EXPECT_EQ(outside.Cdc(), rc.GetDC());
    EXPECT_FALSE(rc.HasOwnDC());
    rc.DetachDC();
    const RECT dst = {0, 0, 4, 4};
    EXPECT_FALSE(rc.BlitMode(outside.Cdc(), &dst, 0, 255));
    EXPECT_EQ(nullptr, rc.GetDC()) << "detached";
    EXPECT_EQ(CVQSize<int>(4, 4), rc.Size.Get());

    CVQControlRC empty;
    EXPECT_EQ(nullptr, empty.GetDC()) << "size 0 makes nothing";
    EXPECT_TRUE(empty.HasOwnDC());
    EXPECT_FALSE(empty.BlitMode(outside.Cdc(), &dst, 0, 255)) << "no picture to copy";
}

TEST(VisibilityMask, ResizeSamplesTheOldBitsNearestBelow) {
    Canvas outside(20, 20);
    CVQControlRC rc;
    rc.SetSize(CVQSize<int>(16, 4));
    PaintPicture(rc, outside, 8);
    SmartPointer<CVisibilityMask> mask = rc.GetVisibilityMask();
    ASSERT_TRUE(mask);
    EXPECT_EQ(16, mask->GetRowLength());
    mask->Resize(20, 8);
    EXPECT_EQ(16, mask->GetRowLength()) << "nothing without the mask bitmap";
    ASSERT_TRUE(mask->CreateMaskBitmap());
    EXPECT_FALSE(mask->CreateMaskBitmap()) << "made once";
    mask->Resize(20, 8);
    EXPECT_EQ(32, mask->GetRowLength());
    EXPECT_EQ(20, mask->GetWidth());
    EXPECT_EQ(8, mask->GetRowCount());
    // Old bit x = j x 16 / 20: set for j up to 9 (j = 10 reads x = 8).
    for (int j = 0; j < 20; ++j)
        EXPECT_EQ(j < 10, mask->IsSet(j, 7)) << j;
    ASSERT_NE(nullptr, mask->GetMaskBitmap());
    BITMAP info = {};
    mask->GetMaskBitmap()->GetBitmap(&info);
    EXPECT_EQ(32, info.bmWidth);
    EXPECT_EQ(1, info.bmBitsPixel);
}

TEST(VisibilityMask, FromAnImageSetsThePixelsNearThePointsColour) {
    CVQ_DIB image;
    MakeImage(image, 20, 3, 24, false, [](int x, int) { return RGB(8 * x, 100, 100); });
    CVisibilityMask mask;
    const unsigned long long allocated = GetCountedMemoryAllocated();
    ASSERT_TRUE(mask.CreateFromDIB(&image, {5, 1}));
    EXPECT_GT(GetCountedMemoryAllocated(), allocated) << "the bits are counted";
    EXPECT_EQ(32, mask.GetRowLength());
    EXPECT_EQ(3, mask.GetRowCount());
    // Red 40 at the point: squared distance below 1024 is red 9 to 71, so x from 2 to 8.
    for (int x = 0; x < 20; ++x)
        EXPECT_EQ(x >= 2 && x <= 8, mask.IsSet(x, 2)) << x;

    const POINT outside[] = {{-1, 0}, {20, 0}, {0, 3}, {0, -1}};
    for (const POINT& p : outside) {
        EXPECT_FALSE(mask.CreateFromDIB(&image, p)) << p.x << ", " << p.y;
        EXPECT_FALSE(mask.HasBits());
    }
    EXPECT_FALSE(mask.CreateFromDIB(nullptr, {0, 0}));
    const unsigned long long freed = GetCountedMemoryFreed();
    ASSERT_TRUE(mask.CreateFromDIB(&image, {0, 0}));
    mask.Free();
    EXPECT_GT(GetCountedMemoryFreed(), freed);
}
