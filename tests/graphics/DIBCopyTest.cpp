// Exact, scaled and nine-cell copies, pasting, and the one-pixel stretch.
#include "GraphicsTestSupport.h"

#include "gui/graphics/VQ_DIBLoaderFromDIB.h"

#include <cstring>

namespace {

// Gives an opaque pixel with red x * 10 and green y * 10, so a wrong position shows as a wrong
// colour, and the constant blue keeps painted pixels apart from zeroed ones. Coordinates must stay
// at 25 or below: 26 * 10 no longer fits in a byte and would spill into the next channel.
uint32_t Gradient(int x, int y) {
    return 0xFF000000u | static_cast<uint32_t>(x * 10) << 16 | static_cast<uint32_t>(y * 10) << 8 | 0x55;
}

// Pixels read back as B, G, R only.
uint32_t Rgb(const CVQ_DIBBase& image, int x, int y) {
    // Masks off the top byte, which 24-bit images do not store, so both depths can be compared
    // with Gradient under the same mask.
    return RawPixel(image, x, y) & 0xFFFFFF;
}

// Bits that end exactly at a page that cannot be read, so that any read past the image faults.
class GuardedBits {
public:
    explicit GuardedBits(size_t bytes) {
        const size_t page = 4096;
        // Rounds up to whole pages and adds one for the guard: 47 bytes take 2 pages.
        const size_t pages = (bytes + page - 1) / page + 1;
        m_base =
            static_cast<BYTE*>(VirtualAlloc(nullptr, pages * page, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
        DWORD old = 0;
        VirtualProtect(m_base + (pages - 1) * page, page, PAGE_NOACCESS, &old);
        // Aligned at the end, not the start: 47 bytes begin at offset 4049 of the page before the
        // guard, so reading the 48th byte faults.
        m_bits = m_base + (pages - 1) * page - bytes;
    }
    // MEM_RELEASE requires a size of 0 and the address VirtualAlloc returned, which is why m_base
    // is kept beside m_bits.
    ~GuardedBits() { VirtualFree(m_base, 0, MEM_RELEASE); }
    BYTE* Get() const { return m_bits; }

private:
    BYTE* m_base;
    BYTE* m_bits;
};

TEST(DIBCopyTest, ExactCopyTakesTheRectAndThePath) {
    CVQ_DIB source;
    ASSERT_TRUE(source.Create(8, 6, 32, 0));
    PaintImage(source, &Gradient);
    source.m_strPath = "skin.png";
    source.m_dwFlags |= CVQ_DIBBase::ePremultiplied;
    CVQ_DIB copy;
    const RECT part = {2, 1, 5, 4};
    ASSERT_TRUE(copy.CopyFrom(&source, &part));
    EXPECT_EQ(3, copy.GetWidth());
    EXPECT_EQ(3, copy.GetHeight());
    EXPECT_TRUE(copy.IsPremultiplied());
    EXPECT_STREQ("skin.png", copy.m_strPath);
    // The copy's m_rect remembers where it was cut from, in source coordinates, so left is 2 and
    // not 0.
    EXPECT_EQ(2, copy.m_rect.left);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(Gradient(x + 2, y + 1), RawPixel(copy, x, y));
    CVQ_DIB whole(&source);
    EXPECT_EQ(8, whole.GetWidth());
    EXPECT_EQ(Gradient(7, 5), RawPixel(whole, 7, 5));
    // The source is 8 x 6. In turn these pass its left, right and bottom edges, have no width, and
    // have the bottom above the top.
    const RECT outside[] = {{-1, 0, 2, 2}, {0, 0, 9, 2}, {0, 0, 2, 7}, {3, 0, 3, 2}, {0, 4, 2, 3}};
    for (const RECT& r : outside)
        EXPECT_FALSE(copy.CopyFrom(&source, &r))
            << r.left << "," << r.top << "," << r.right << "," << r.bottom;
    EXPECT_EQ(3, copy.GetWidth()) << "a failed copy keeps the image";
    EXPECT_FALSE(copy.CopyFrom(nullptr, nullptr));
}

TEST(DIBCopyTest, ExactCopyOfTheLastRowReadsOnlyThePixels) {
    // A 24-bit image 5 pixels wide (15 bytes of 16 per row) whose last stored row ends the buffer
    // without its pad: a copy of one full stride from it would read past the end.
    const int width = 5, height = 3;
    const size_t stride = static_cast<size_t>(GetDIBStride(width, 24));
    // Two full rows of 16 bytes plus the 15 pixel bytes of the last one: 47.
    GuardedBits bits(stride * (height - 1) + width * 3);
    std::memset(bits.Get(), 0x5A, stride * (height - 1) + width * 3);
    BITMAPINFO header = {};
    header.bmiHeader.biSize = 40;
    header.bmiHeader.biWidth = width;
    header.bmiHeader.biHeight = -height; // the last row in memory is the bottom row
    header.bmiHeader.biBitCount = 24;
    CVQ_DIB source;
    // The image works directly on the guarded memory, which GuardedBits frees. Because bits is
    // declared first, it is destroyed after source.
    ASSERT_TRUE(source.AttachUnowned(&header, bits.Get()));
    // Starts 6 bytes into the last row and takes 9, ending exactly at the guard page. Copying 12
    // bytes, the padded row size of the target, would already fault.
    const RECT bottomRight = {2, 2, 5, 3};
    CVQ_DIB copy;
    ASSERT_TRUE(copy.CopyFrom(&source, &bottomRight));
    EXPECT_EQ(0x5A5A5Au, Rgb(copy, 2, 0));
}

// The mode argument is a set of bits: 0 places the part unscaled, 1 stretches it, 2 repeats it
// across and 4 repeats it down. The expected colours come from mapping each target position back
// to its source pixel.
TEST(DIBCopyTest, ScaledCopyModes) {
    CVQ_DIB source;
    ASSERT_TRUE(source.Create(4, 2, 24, 0));
    PaintImage(source, &Gradient);
    const RECT part = {0, 0, 4, 2};
    // Mode 0 to a larger size: the cut-out at the top-left, zeros elsewhere.
    CVQ_DIB plain;
    ASSERT_TRUE(plain.CopyRectFrom(&source, &part, 7, 5, 0, 1));
    EXPECT_EQ(7, plain.GetWidth());
    EXPECT_EQ(Gradient(3, 1) & 0xFFFFFF, Rgb(plain, 3, 1));
    // Column 4 and row 2 are the first ones beyond the 4 x 2 part, so these checks sit right on
    // its border.
    EXPECT_EQ(0u, Rgb(plain, 4, 0));
    EXPECT_EQ(0u, Rgb(plain, 0, 2));
    EXPECT_EQ(0u, Rgb(plain, 6, 4));
    // Repeat across to 2.5 part widths: three copies, the last cut off.
    CVQ_DIB across;
    ASSERT_TRUE(across.CopyRectFrom(&source, &part, 10, 2, vqlibs::graphics::eDIBCopyRepeatAcross, 1));
    for (int x = 0; x < 10; ++x)
        EXPECT_EQ(Gradient(x % 4, 1) & 0xFFFFFF, Rgb(across, x, 1)) << x;
    // Repeat across and down.
    CVQ_DIB tiled;
    // Neither 6 nor 5 is a multiple of the part's 4 x 2, so the last tile is cut off in both
    // directions.
    ASSERT_TRUE(tiled.CopyRectFrom(&source, &part, 6, 5, 2 | 4, 1));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(Gradient(x % 4, y % 2) & 0xFFFFFF, Rgb(tiled, x, y)) << x << "," << y;
    // Stretch by nearest neighbour doubles each pixel.
    CVQ_DIB stretched;
    ASSERT_TRUE(stretched.CopyRectFrom(&source, &part, 8, 4, 1, 0));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(Gradient(x / 2, y / 2) & 0xFFFFFF, Rgb(stretched, x, y)) << x << "," << y;
    // The same size is an exact copy whatever the mode.
    CVQ_DIB same;
    ASSERT_TRUE(same.CopyRectFrom(&source, &part, 4, 2, 1, 1));
    EXPECT_EQ(Gradient(1, 1) & 0xFFFFFF, Rgb(same, 1, 1));
}

// Along the stretched axis there is only one source pixel and so no neighbour to interpolate with.
// The result must repeat that pixel unchanged, at the ends as well as in the middle.
TEST(DIBCopyTest, OnePixelRowsAndColumnsStretch) {
    // A fader track made of a one-pixel column stretched to a length, and a one-pixel row.
    CVQ_DIB column;
    ASSERT_TRUE(column.Create(1, 3, 24, 0));
    PaintImage(column, &Gradient);
    const RECT all = {0, 0, 1, 3};
    CVQ_DIB wide;
    ASSERT_TRUE(wide.CopyRectFrom(&column, &all, 20, 3, 1, 1));
    for (int x : {0, 9, 19})
        EXPECT_EQ(Gradient(0, 2) & 0xFFFFFF, Rgb(wide, x, 2)) << x;
    CVQ_DIB row;
    ASSERT_TRUE(row.Create(3, 1, 32, 0));
    PaintImage(row, &Gradient);
    // Cuts out the middle pixel, red 10. Its neighbours have red 0 and 20, so any that leaked into
    // the stretch would change the colour.
    const RECT rowRect = {1, 0, 2, 1};
    CVQ_DIB tall;
    ASSERT_TRUE(tall.CopyRectFrom(&row, &rowRect, 1, 12, 1, 1));
    for (int y : {0, 11})
        EXPECT_EQ(Gradient(1, 0), RawPixel(tall, 0, y)) << y;
}

// Margins are 4 left, 3 top, 2 right and 5 bottom, all different, so a mixed-up side shows. The
// centre grows from 6 x 4 to 34 x 22. On the left edge only red and blue are compared, because
// green depends on y and changes under the vertical stretch.
TEST(DIBCopyTest, NineCellCopyKeepsCornersAndStretchesTheMiddle) {
    CVQ_DIB source;
    ASSERT_TRUE(source.Create(12, 12, 32, 0));
    PaintImage(source, &Gradient);
    const RECT part = {0, 0, 12, 12};
    const RECT margins = {4, 3, 2, 5};
    CVQ_DIB target;
    ASSERT_TRUE(target.CopyFromEx(&source, &part, &margins, 40, 30, 1, nullptr, 0));
    EXPECT_EQ(40, target.GetWidth());
    EXPECT_EQ(30, target.GetHeight());
    // Corners pixel-exact.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(Gradient(x, y), RawPixel(target, x, y));
    // The bottom right corner starts at 12 - 2 = 10 and 12 - 5 = 7 in the source, and at 40 - 2 =
    // 38 and 30 - 5 = 25 in the target.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 2; ++x)
            EXPECT_EQ(Gradient(10 + x, 7 + y), RawPixel(target, 38 + x, 25 + y));
    EXPECT_EQ(Gradient(11, 0), RawPixel(target, 39, 0));
    EXPECT_EQ(Gradient(0, 11), RawPixel(target, 0, 29));
    // Edges keep their thickness: the left edge column 0 runs down the source's column 0.
    EXPECT_EQ(Gradient(0, 3) & 0xFF00FFu, RawPixel(target, 0, 3) & 0xFF00FFu);
    // Centre is filled (nothing left at zero).
    for (int y = 3; y < 25; y += 7)
        for (int x = 4; x < 38; x += 9)
            EXPECT_NE(0u, RawPixel(target, x, y)) << x << "," << y;
}

TEST(DIBCopyTest, NineCellEdgeModesAndTheNoMarginCase) {
    CVQ_DIB source;
    ASSERT_TRUE(source.Create(6, 6, 24, 0));
    PaintImage(source, &Gradient);
    const RECT margins = {2, 2, 2, 2};
    // Centre 1:1 (mode 0), edges repeated across / down.
    const DWORD edges[4] = {4, 2, 4, 2};
    CVQ_DIB target;
    // With no source rect the whole 6 x 6 image is used, leaving a 2 x 2 centre for a 6 x 6 cell.
    // The edge modes are ordered left, top, right, bottom, so 4, 2, 4, 2 repeats the sides down
    // and the top and bottom across.
    ASSERT_TRUE(target.CopyFromEx(&source, nullptr, &margins, 10, 10, 0, edges, 0));
    for (int x = 2; x < 8; ++x)
        EXPECT_EQ(Gradient(2 + (x - 2) % 2, 0) & 0xFFFFFF, Rgb(target, x, 0)) << x;
    for (int y = 2; y < 8; ++y)
        EXPECT_EQ(Gradient(0, 2 + (y - 2) % 2) & 0xFFFFFF, Rgb(target, 0, y)) << y;
    // The centre lands on columns and rows 2 and 3 in source and target alike, so (3, 3) is its
    // last pixel and (5, 5) lies beyond it.
    EXPECT_EQ(Gradient(3, 3) & 0xFFFFFF, Rgb(target, 3, 3)) << "centre 1:1 at its top-left";
    EXPECT_EQ(0u, Rgb(target, 5, 5)) << "rest of the centre cell stays zero";
    // No margins: a plain scaled copy by the centre mode.
    const RECT none = {0, 0, 0, 0};
    CVQ_DIB plain;
    // Mode 2 repeats the 6-pixel width, so target column 7 shows source column 7 - 6 = 1.
    ASSERT_TRUE(plain.CopyFromEx(&source, nullptr, &none, 12, 6, 2, nullptr, 1));
    EXPECT_EQ(Gradient(1, 4) & 0xFFFFFF, Rgb(plain, 7, 4));
    EXPECT_FALSE(plain.CopyFromEx(nullptr, nullptr, &margins, 10, 10, 1, nullptr, 1));
}

TEST(DIBCopyTest, NineCellGeometryTable) {
    // The rect does not start at the origin, so its offset must appear in the source cells and not
    // in the target cells. The centre spans 10 + 3 = 13 to 30 - 5 = 25 in the source and 3 to 100
    // - 5 = 95 in the target.
    const RECT source = {10, 20, 30, 50};
    const RECT margins = {3, 0, 5, 7};
    // Distinct values show which entry reaches which edge: 11 left, 13 right, 14 bottom. The top
    // entry, 12, is unused because the top margin is 0.
    const DWORD edges[4] = {11, 12, 13, 14};
    vqlibs::graphics::NineCell cells[9];
    const int count = vqlibs::graphics::GetNineCells(source, margins, 100, 60, 9, edges, cells);
    // No top margin: no top edge, no top corners.
    ASSERT_EQ(6, count);
    struct Expected {
        RECT source;
        RECT target;
        DWORD mode;
    };
    // Cells come as centre, then edges, then corners. Corners carry mode 0 since their size does
    // not change, whatever the centre and edges use.
    const Expected expected[6] = {
        {{13, 20, 25, 43}, {3, 0, 95, 53}, 9},    {{10, 20, 13, 43}, {0, 0, 3, 53}, 11},
        {{25, 20, 30, 43}, {95, 0, 100, 53}, 13}, {{13, 43, 25, 50}, {3, 53, 95, 60}, 14},
        {{25, 43, 30, 50}, {95, 53, 100, 60}, 0}, {{10, 43, 13, 50}, {0, 53, 3, 60}, 0},
    };
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(EqualRect(&expected[i].source, &cells[i].source)) << i;
        EXPECT_TRUE(EqualRect(&expected[i].target, &cells[i].target)) << i;
        EXPECT_EQ(expected[i].mode, cells[i].mode) << i;
    }
}

TEST(DIBCopyTest, PasteConvertsWrapsAndFlagsOnlyThirtyTwoBitTargets) {
    CVQ_DIB rgb;
    ASSERT_TRUE(rgb.Create(2, 2, 24, 0));
    PaintImage(rgb, &Gradient);
    CVQ_DIB argb;
    ASSERT_TRUE(argb.Create(5, 3, 32, 0));
    rgb.PasteInto(&argb, 1, 1);
    EXPECT_EQ(Gradient(0, 0) & 0xFFFFFF, Rgb(argb, 1, 1)) << "24-bit pixels converted";
    EXPECT_EQ(Gradient(1, 1) & 0xFFFFFF, Rgb(argb, 2, 2));
    EXPECT_EQ(0u, Rgb(argb, 0, 0));
    struct Case {
        int x;
        int y;
        int atX;
        int atY;
    };
    // Positions outside the 5 x 3 target wrap around: 7 becomes 2 and -6 becomes 4. The % operator
    // keeps the sign, so -6 % 5 is -1 and needs the width added once more.
    const Case wraps[] = {{7, 0, 2, 0}, {-1, 0, 4, 0}, {-6, -1, 4, 2}, {5, 3, 0, 0}};
    for (const Case& c : wraps) {
        // A new target for each case, so a pixel left by an earlier paste cannot satisfy the
        // check.
        CVQ_DIB target;
        ASSERT_TRUE(target.Create(5, 3, 24, 0));
        rgb.PasteInto(&target, c.x, c.y);
        EXPECT_EQ(Gradient(0, 0) & 0xFFFFFF, Rgb(target, c.atX, c.atY)) << c.x << "," << c.y;
    }
    CVQ_DIB premultiplied;
    ASSERT_TRUE(premultiplied.Create(2, 2, 32, 0));
    // Set by hand with no pixels painted, since only the passing on of the flag is tested. A
    // 24-bit target has no alpha channel for it to describe.
    premultiplied.m_dwFlags |= CVQ_DIBBase::ePremultiplied;
    CVQ_DIB plainTarget;
    ASSERT_TRUE(plainTarget.Create(4, 4, 24, 0));
    premultiplied.PasteInto(&plainTarget, 0, 0);
    EXPECT_FALSE(plainTarget.IsPremultiplied());
    premultiplied.PasteInto(&argb, 0, 0);
    EXPECT_TRUE(argb.IsPremultiplied());
}

TEST(DIBCopyTest, PasteScaledPartFillsTheDestinationRect) {
    CVQ_DIB source;
    ASSERT_TRUE(source.Create(2, 2, 24, 0));
    PaintImage(source, &Gradient);
    CVQ_DIB target;
    ASSERT_TRUE(target.Create(10, 10, 24, 0));
    // A strip 1 wide and 2 high fills a 4 x 4 area, so target rows 4 and 5 come from source row 0,
    // and rows 6 and 7 from row 1.
    const RECT from = {1, 0, 2, 2};
    const RECT to = {3, 4, 7, 8};
    CVQ_DIBBase::PasteScaledPart(&target, &source, &from, &to, 1, 0);
    EXPECT_EQ(Gradient(1, 0) & 0xFFFFFF, Rgb(target, 3, 4));
    EXPECT_EQ(Gradient(1, 1) & 0xFFFFFF, Rgb(target, 6, 7));
    // Right and bottom are exclusive, so column 7 is already outside, just as column 2 is on the
    // left.
    EXPECT_EQ(0u, Rgb(target, 7, 7));
    EXPECT_EQ(0u, Rgb(target, 2, 4));
}

} // namespace
