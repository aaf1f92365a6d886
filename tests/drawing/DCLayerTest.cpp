/*
 * Checks CVQDCLayer by reading pixels back from the bitmap selected in its DC. Layers are built
 * from a DC area, a bitmap header or an image, then copied, rebuilt, merged and exported, and the
 * expected colours are worked out by hand from the same source. Merging and image loading run both
 * with msimg32 and with it counted as missing, because the two paths give different results. That
 * switch is process-wide state, so a scope guard holds it and must be gone before a check that
 * expects msimg32 again.
 */
#include "tests/support/DrawingTestSupport.h"

#include "gui/graphics/VQDCLayer.h"
#include "platform/WinMsimg32.h"
#include "gui/graphics/VQ_DIB.h"

#include <cmath>
#include <vector>

namespace {

using vqlibs::graphics::testing::SimulateMissingMsimg32;

// msimg32 counts as missing while one of these lives.
struct WithoutMsimg32 {
    // A failing ASSERT returns from the test early, and the destructor still turns the switch
    // back. It sets false and not the former value, so two guards must not be nested.
    WithoutMsimg32() { SimulateMissingMsimg32(true); }
    ~WithoutMsimg32() { SimulateMissingMsimg32(false); }
};

// The handle is borrowed: it stays selected in the layer's DC and must not be deleted by the
// caller.
HBITMAP BitmapOf(const CVQDCLayer& layer) {
    return static_cast<HBITMAP>(::GetCurrentObject(layer.GetHDC(), OBJ_BITMAP));
}

// Reads the raw bits, including the fourth byte of each pixel, which GetPixel cannot show. GDI may
// still hold batched drawing, so the flush has to come before the read.
std::vector<BYTE> Bytes(const CVQDCLayer& layer, int count) {
    std::vector<BYTE> bytes(count);
    ::GdiFlush();
    EXPECT_EQ(count, ::GetBitmapBits(BitmapOf(layer), count, bytes.data()));
    return bytes;
}

void SetBytes(const CVQDCLayer& layer, const std::vector<BYTE>& bytes) {
    ::SetBitmapBits(BitmapOf(layer), static_cast<DWORD>(bytes.size()), bytes.data());
}

// GetPixel gives CLR_INVALID outside the bitmap, which lets a test prove a layer's size.
COLORREF LayerPixel(const CVQDCLayer& layer, int x, int y) {
    return ::GetPixel(layer.GetHDC(), x, y);
}

} // namespace

TEST(DCLayer, ConstructionsCopyTheDCAreaAndKeepTheRectangle) {
    Canvas source(30, 20);
    PaintUniqueSkin(source, 7);
    // Right and bottom are exclusive, so this is 10 x 10: layer pixel (9, 9) is source pixel (13,
    // 11).
    const RECT area = {4, 2, 14, 12};
    CVQDCLayer copied(source.Dc(), &area, static_cast<BYTE>(90));
    ASSERT_TRUE(copied.IsValid());
    ASSERT_NE(nullptr, copied.GetHDC());
    EXPECT_EQ(90, copied.GetAlpha());
    EXPECT_EQ(UniqueSkinPixel(4, 2, 7), LayerPixel(copied, 0, 0));
    EXPECT_EQ(UniqueSkinPixel(13, 11, 7), LayerPixel(copied, 9, 9));

    const CVQDCLayer twin(copied);
    EXPECT_EQ(90, twin.GetAlpha());
    EXPECT_EQ(UniqueSkinPixel(13, 11, 7), LayerPixel(twin, 9, 9)) << "copies hold their own pixels";
    EXPECT_NE(copied.GetHDC(), twin.GetHDC());

    CVQDCLayer empty;
    EXPECT_FALSE(empty.IsValid());
    EXPECT_FALSE(CVQDCLayer(empty).IsValid());
    EXPECT_EQ(nullptr, CVQDCLayer(NULL, &area, true).GetHDC()) << "valid, but without a DC";

    // BltTo copies the rectangle's size from the given place of the layer.
    Canvas target(10, 10, RGB(1, 2, 3));
    const RECT into = {2, 2, 5, 5};
    twin.BltTo(target.Dc(), &into, 1, 1);
    // The 3 x 3 rectangle starts reading at layer (1, 1), which is source (4 + 1, 2 + 1) = (5, 3).
    // Target (5, 5) is already outside it.
    EXPECT_EQ(UniqueSkinPixel(5, 3, 7), target.Pixel(2, 2));
    EXPECT_EQ(RGB(1, 2, 3), target.Pixel(5, 5));

    // Rebuilding releases first and copies only when asked.
    copied.Recreate(source.Dc(), &area, 40, false);
    EXPECT_EQ(40, copied.GetAlpha());
    EXPECT_NE(UniqueSkinPixel(4, 2, 7), LayerPixel(copied, 0, 0));
    const RECT corner = {0, 0, 3, 3};
    copied.RecreateFromDC(source.Dc(), &corner);
    EXPECT_EQ(255, copied.GetAlpha());
    EXPECT_EQ(UniqueSkinPixel(2, 2, 7), LayerPixel(copied, 2, 2));
    EXPECT_EQ(CLR_INVALID, LayerPixel(copied, 3, 3)) << "the new size";

    // A top-down header gives a rectangle of the absolute height.
    BITMAPINFOHEADER header = {sizeof(BITMAPINFOHEADER), 8, -6, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    CVQDCLayer section(source.Dc(), &header);
    ASSERT_NE(nullptr, section.GetHDC());
    // Width 8 and height 6 make (7, 5) the last pixel; outside the bitmap the read would give
    // CLR_INVALID instead of black.
    EXPECT_EQ(RGB(0, 0, 0), LayerPixel(section, 7, 5)) << "zero-filled";
}

// The fallback treats the fourth byte like a colour, so the whole buffer is compared and not only
// what GetPixel returns.
TEST(DCLayer, MergeWithoutMsimg32BlendsEveryByteWithTheConstantAlpha) {
    WithoutMsimg32 missing;
    Canvas canvas(8, 4);
    const RECT area = {0, 0, 8, 4};
    CVQDCLayer base(canvas.Dc(), &area, static_cast<BYTE>(255));
    CVQDCLayer over(canvas.Dc(), &area, static_cast<BYTE>(128));
    const int n = 8 * 4 * 4;
    ASSERT_EQ(n, static_cast<int>(Bytes(base, n).size()));
    std::vector<BYTE> dst(n), src(n);
    for (int i = 0; i < n; ++i) {
        // Both steps are odd, so no value repeats within the 128 bytes of either buffer and a
        // swapped or shifted byte shows up.
        dst[i] = static_cast<BYTE>(i * 37 + 11);
        src[i] = static_cast<BYTE>(255 - i * 53);
    }
    SetBytes(base, dst);
    SetBytes(over, src);
    base.Merge(over);
    const std::vector<BYTE> merged = Bytes(base, n);
    // Byte 0 has 11 below and 255 above: 11 x 0.498 + 255 x 0.502 = 133.48, and floor makes it
    // 133.
    const double a = 128 / 255.0f;
    for (int i = 0; i < n; ++i)
        ASSERT_EQ(static_cast<int>(std::floor(dst[i] * (1 - a) + src[i] * a)), merged[i]) << "byte " << i;

    // A layer whose own alpha is 0 takes nothing.
    base.SetAlpha(0);
    // The first merge changed these bytes, so they are put back before the comparison with dst.
    SetBytes(base, dst);
    base.Merge(over);
    EXPECT_EQ(dst, Bytes(base, n));
}

// Green gives 100 x 127/255 + 200 x 128/255 = 150.2 and blue 250 x 128/255 = 125.5, so the check
// allows one step of rounding.
TEST(DCLayer, MergeWithAlphaBlendMixesInsteadOfAdding) {
    Canvas canvas(6, 6);
    const RECT area = {0, 0, 6, 6};
    CVQDCLayer base(canvas.Dc(), &area, static_cast<BYTE>(255));
    CVQDCLayer over(canvas.Dc(), &area, static_cast<BYTE>(128));
    ::SetPixel(base.GetHDC(), 2, 2, RGB(200, 100, 0));
    ::SetPixel(over.GetHDC(), 2, 2, RGB(100, 200, 250));
    base.Merge(over);
    // A mix: 200 x 127/255 + 100 x 128/255 and so on (dst + src x a would pass 255).
    EXPECT_TRUE(ColoursNear(RGB(150, 150, 125), LayerPixel(base, 2, 2), 1));
}

TEST(DCLayer, MergeAtAnOffsetCopiesOrBlendsLeavingTheKeyOut) {
    Canvas canvas(20, 10);
    const RECT whole = {0, 0, 20, 10};
    const RECT small = {0, 0, 4, 4};
    // An opaque text output without text fills its rectangle with the background colour, so no
    // brush has to be made and deleted.
    CVQDCLayer base(canvas.Dc(), &whole, static_cast<BYTE>(255));
    ::SetBkColor(base.GetHDC(), RGB(0, 0, 100));
    ::ExtTextOutA(base.GetHDC(), 0, 0, ETO_OPAQUE, &whole, NULL, 0, NULL);
    CVQDCLayer over(canvas.Dc(), &small, static_cast<BYTE>(255));
    ::SetBkColor(over.GetHDC(), RGB(200, 0, 0));
    ::ExtTextOutA(over.GetHDC(), 0, 0, ETO_OPAQUE, &small, NULL, 0, NULL);
    ::SetPixel(over.GetHDC(), 0, 0, RGB(255, 0, 255));

    // An offset at the right edge does nothing.
    over.SetOffset(20, 0);
    base.Merge(over);
    EXPECT_EQ(RGB(0, 0, 100), LayerPixel(base, 19, 0));

    // The 4 x 4 layer now covers x 10 to 13 and y 3 to 6, so (14, 4) is the first column to its
    // right.
    over.SetOffset(10, 3);
    base.Merge(over);
    EXPECT_EQ(RGB(200, 0, 0), LayerPixel(base, 11, 4)) << "opaque: a plain copy";
    EXPECT_EQ(RGB(0, 0, 100), LayerPixel(base, 14, 4));

    over.SetAlpha(128);
    // This place does not overlap the earlier copy, so the blend starts from plain blue. Pixel (3,
    // 3) is layer pixel (1, 1): red 200 x 128/255 = 100, blue 100 x 127/255 = 50.
    over.SetOffset(2, 2);
    base.Merge(over);
    EXPECT_EQ(RGB(0, 0, 100), LayerPixel(base, 2, 2)) << "the key is left out";
    EXPECT_TRUE(ColoursNear(RGB(100, 0, 50), LayerPixel(base, 3, 3), 1));
    EXPECT_EQ(RGB(0, 0, 100), LayerPixel(base, 6, 6)) << "outside the other layer";

    // TransparentCopy copies all but the key.
    CVQDCLayer plain(canvas.Dc(), &small, static_cast<BYTE>(255));
    ::SetBkColor(plain.GetHDC(), RGB(9, 9, 9));
    ::ExtTextOutA(plain.GetHDC(), 0, 0, ETO_OPAQUE, &small, NULL, 0, NULL);
    // The other layer still has offset (2, 2) and alpha 128, yet its pixel (1, 1) arrives at (1,
    // 1) in full strength: TransparentCopy applies neither.
    plain.TransparentCopy(over);
    EXPECT_EQ(RGB(9, 9, 9), LayerPixel(plain, 0, 0));
    EXPECT_EQ(RGB(200, 0, 0), LayerPixel(plain, 1, 1));
}

TEST(DCLayer, ImagesGoIntoLayersAndBackOut) {
    Canvas canvas(4, 4);
    CVQ_DIB image;
    MakeImage(image, 10, 5, 24, false, [](int x, int y) { return RGB(20 * x, 40 * y, 7); });
    SetImagePixel(image, 3, 2, RGB(255, 0, 255));
    CVQDCLayer layer(canvas.Dc(), &image);
    ASSERT_TRUE(layer.IsValid());
    ASSERT_NE(nullptr, layer.GetHDC());
    EXPECT_EQ(RGB(180, 160, 7), LayerPixel(layer, 9, 4));
    EXPECT_EQ(RGB(0, 0, 0), LayerPixel(layer, 3, 2)) << "the key keeps the bitmap's first content";

    CVQ_DIB out;
    ASSERT_TRUE(layer.ToDIB(&out, 32));
    EXPECT_EQ(10, out.GetWidth());
    EXPECT_EQ(5, out.GetHeight()) << "bottom-up";
    EXPECT_EQ(32, out.GetBitCount());
    EXPECT_EQ(RGB(20, 160, 7), out.GetPixel({1, 4}));
    EXPECT_EQ(RGB(0, 0, 0), out.GetPixel({3, 2}));
    // If the export left the bitmap out of the layer's DC, this read would not give the image's
    // colour.
    EXPECT_EQ(RGB(20 * 4, 40 * 2, 7), ::GetPixel(layer.GetHDC(), 4, 2)) << "the layer still draws";

    {
        // The inner block ends the simulation right after the rebuild. TransparentBlt is then
        // unavailable only while the image is copied.
        WithoutMsimg32 missing;
        layer.RecreateFromDIB(canvas.Dc(), &image);
    }
    EXPECT_EQ(RGB(255, 0, 255), LayerPixel(layer, 3, 2)) << "without TransparentBlt: a plain copy";
    EXPECT_EQ(255, layer.GetAlpha());

    // A bare nullptr would also fit the constructor that takes a bitmap header; the cast picks the
    // one for images.
    CVQDCLayer none(canvas.Dc(), static_cast<CVQ_DIBBase*>(nullptr));
    EXPECT_EQ(nullptr, none.GetHDC());
    EXPECT_FALSE(none.ToDIB(&out, 32));
    EXPECT_FALSE(layer.ToDIB(nullptr, 32));
}
