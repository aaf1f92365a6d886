// Pixel access, geometry helpers, alpha helpers and the image-processing header of the image.
#include "GraphicsTestSupport.h"

#include "gui/graphics/CountedMemory.h"
#include "platform/ipl/Ipl.h"

#include <cstring>

namespace {

// A default-constructed image still answers its getters. The sizes are -1, which no real image
// has, and GetPixel falls back to magenta. Copying it gives another empty image.
TEST(DIBPixelTest, EmptyImageReportsMinusOneAndNeutralValues) {
    CVQ_DIB image;
    EXPECT_EQ(-1, image.GetWidth());
    EXPECT_EQ(-1, image.GetHeight());
    EXPECT_EQ(24, image.GetBitCount());
    EXPECT_EQ(0, image.GetImageSize());
    EXPECT_EQ(0xFF00FFu, image.GetPixel(POINT{0, 0}));
    EXPECT_FALSE(image.Premultiply());
    CVQ_DIB copy(&image);
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_TRUE(CVQ_DIBBase::classCVQ_DIBBase.CreateObject() != nullptr);
}

// Each image that GetPixel can read gets a marked pixel at (2, 1), the last column of the bottom
// row, so a wrong stride, row order or pixel size shows up as a wrong colour. A 4-bit image can be
// created, but GetPixel answers magenta even inside it.
TEST(DIBPixelTest, GetPixelReadsEveryFormatAndAnswersMagentaOutside) {
    CVQ_DIB eight, sixteen, twentyFour, thirtyTwo, four;
    ASSERT_TRUE(eight.Create(3, 2, 8, 0));
    ASSERT_TRUE(sixteen.Create(3, 2, 16, 0));
    ASSERT_TRUE(twentyFour.Create(3, 2, 24, 0));
    ASSERT_TRUE(thirtyTwo.Create(3, 2, 32, 0));
    ASSERT_TRUE(four.Create(3, 2, 4, 0));
    // 8 bits: index 200 through an entry that is not grey.
    eight.m_pHeader->bmiColors[200] = RGBQUAD{10, 20, 30, 0};
    // RGBQUAD stores blue first, so entry {10, 20, 30} must come back as RGB(30, 20, 10).
    eight.GetScanLine(1)[2] = 200;
    // 16 bits, 5-5-5: red 31, green 0, blue 16.
    const unsigned value = (31u << 10) | 16u;
    // The value is 0x7C10, stored low byte first at byte 2 * 2 = 4. Blue 16 must widen to 132,
    // close to 16 * 255 / 31; a plain shift by three would give 128.
    sixteen.GetScanLine(1)[4] = static_cast<BYTE>(value);
    sixteen.GetScanLine(1)[5] = static_cast<BYTE>(value >> 8);
    BYTE* p24 = twentyFour.GetScanLine(1) + 6;
    p24[0] = 1, p24[1] = 2, p24[2] = 3;
    BYTE* p32 = thirtyTwo.GetScanLine(1) + 8;
    p32[0] = 4, p32[1] = 5, p32[2] = 6, p32[3] = 7;
    struct Case {
        const CVQ_DIB* image;
        POINT point;
        COLORREF expected;
    };
    // The last four points lie one step beyond each edge: x = 3 and y = 2 are the first values
    // past the size.
    const Case cases[] = {
        {&eight, {2, 1}, RGB(30, 20, 10)},    {&eight, {0, 0}, RGB(0, 0, 0)},
        {&sixteen, {2, 1}, RGB(255, 0, 132)}, {&twentyFour, {2, 1}, RGB(3, 2, 1)},
        {&thirtyTwo, {2, 1}, RGB(6, 5, 4)},   {&four, {0, 0}, 0xFF00FF},
        {&twentyFour, {3, 0}, 0xFF00FF},      {&twentyFour, {0, 2}, 0xFF00FF},
        {&twentyFour, {-1, 0}, 0xFF00FF},     {&twentyFour, {0, -1}, 0xFF00FF},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, c.image->GetPixel(c.point))
            << c.image->GetBitCount() << " bits at " << c.point.x << "," << c.point.y;
}

// A 1-pixel row at 24 bits is 3 bytes padded to 4, so the rows start at 0, 4 and 8. The header's
// biHeight stays zero, so the order must come from the sign of the height argument. Rows outside
// the image give null in either order.
TEST(DIBPixelTest, ScanLinesFollowTheRowOrder) {
    BYTE bits[4 * 3] = {};
    BITMAPINFO header = {};
    header.bmiHeader.biWidth = 1;
    header.bmiHeader.biBitCount = 24;
    EXPECT_EQ(bits + 8, GetDIBScanLine(&header, bits, 0, 3)) << "bottom-up: top row stored last";
    EXPECT_EQ(bits, GetDIBScanLine(&header, bits, 2, 3));
    EXPECT_EQ(bits + 4, GetDIBScanLine(&header, bits, 1, -3));
    EXPECT_EQ(nullptr, GetDIBScanLine(&header, bits, 3, 3));
    EXPECT_EQ(nullptr, GetDIBScanLine(&header, bits, -1, -3));
    EXPECT_EQ(nullptr, GetDIBScanLine(nullptr, bits, 0, 3));
}

// A count of zero means the full table: 2 to the power of the bit count up to 8 bits, none at 24.
// A nonzero count must fit: 17 is accepted at 8 bits but gives -1 at 4 bits, which can index 16
// entries.
TEST(DIBPixelTest, ColourTableSizeRefusesCountsTheBitCountCannotHave) {
    struct Case {
        int bitCount;
        DWORD used;
        int expected;
    };
    const Case cases[] = {{1, 0, 2},    {4, 0, 16},  {8, 0, 256},  {24, 0, 0},     {8, 17, 17},
                          {24, 12, 12}, {4, 17, -1}, {8, 257, -1}, {24, 1000, -1}, {1, 3, -1}};
    for (const Case& c : cases) {
        BITMAPINFO header = {};
        header.bmiHeader.biSize = 40;
        header.bmiHeader.biBitCount = static_cast<WORD>(c.bitCount);
        header.bmiHeader.biClrUsed = c.used;
        EXPECT_EQ(c.expected, GetDIBColorTableSize(&header)) << c.bitCount << " bits, " << c.used << " used";
    }
    // The core header has no biClrUsed field, so its table counts as full.
    BITMAPCOREHEADER core = {12, 2, 2, 1, 8};
    EXPECT_EQ(256, GetDIBColorTableSize(reinterpret_cast<BITMAPINFO*>(&core)));
}

TEST(DIBPixelTest, ImageSizesMustBePositiveAndFitTheLimit) {
    size_t bytes = 0;
    // 3 pixels take 9 bytes, padded to 12, and two rows make 24; a negative height counts by its
    // absolute value.
    EXPECT_TRUE(GetDIBImageBytes(3, -2, 24, &bytes));
    EXPECT_EQ(24u, bytes);
    EXPECT_FALSE(GetDIBImageBytes(0, 2, 24, &bytes));
    EXPECT_FALSE(GetDIBImageBytes(2, 0, 24, &bytes));
    EXPECT_FALSE(GetDIBImageBytes(0x10000, 0x10000, 32, &bytes)) << "16 GB";
    EXPECT_FALSE(GetDIBImageBytes(0x7FFFFFFF, 1, 32, &bytes));
    EXPECT_FALSE(GetDIBImageBytes(2, 2, 12, &bytes));
    CVQ_DIB image;
    // 0x10000 * 0x10001 pixels wrap to 0x10000 in 32 bits, so a size computed that way would look
    // like a modest 256 KiB.
    EXPECT_FALSE(image.Create(0x10000, 0x10001, 32, 0));
    EXPECT_FALSE(image.Create(4, -4, 24, 0)) << "only bottom-up images are made";
    EXPECT_FALSE(image.Create(4, 4, 8, 300));
    EXPECT_TRUE(image.IsEmpty());
}

TEST(DIBPixelTest, CreateMakesZeroedImageWithGreyRampAndCountsItsMemory) {
    // Differences are compared because earlier tests may have raised the counters. The expected
    // 1064 is a 40-byte header plus 256 entries of 4 bytes; 24 is three rows of 5 bytes padded to
    // 8.
    const unsigned long long before = GetCountedMemoryAllocated();
    const unsigned long long freedBefore = GetCountedMemoryFreed();
    {
        CVQ_DIB image;
        ASSERT_TRUE(image.Create(5, 3, 8, 0));
        EXPECT_EQ(8 * 3, image.GetImageSize());
        for (int i = 0; i < image.GetImageSize(); ++i)
            ASSERT_EQ(0, image.m_pBits[i]);
        EXPECT_EQ(77, image.m_pHeader->bmiColors[77].rgbGreen);
        EXPECT_EQ(0, image.m_pHeader->bmiColors[77].rgbReserved);
        EXPECT_TRUE(image.m_dwFlags & CVQ_DIBBase::eOwnsMemory);
        EXPECT_GE(GetCountedMemoryAllocated() - before, 1064u + 24u);
    }
    // This is read after the inner scope because the image's destructor releases the memory.
    EXPECT_GE(GetCountedMemoryFreed() - freedBefore, 1064u + 24u);
    EXPECT_EQ(nullptr, AllocCountedMemory(0));
    FreeCountedMemory(nullptr);
}

TEST(DIBPixelTest, AlphaHelpersWorkOnThirtyTwoBitPixelsOnly) {
    CVQ_DIB image;
    ASSERT_TRUE(image.Create(2, 1, 32, 0));
    BYTE* p = image.m_pBits;
    const BYTE start[8] = {30, 60, 90, 200, 255, 0, 255, 255};
    std::memcpy(p, start, 8);
    // The pixel matching the key gets alpha 0 and the other one 255, which overwrites its 200;
    // that value is put back before Premultiply.
    EXPECT_TRUE(CVQ_DIBBase::KeyToAlpha(image.m_pHeader, image.m_pBits, 0, 0xFF00FF, 255));
    EXPECT_EQ(255, p[3]);
    EXPECT_EQ(0, p[7]) << "magenta pixel";
    p[3] = 200;
    // Products are truncated: 30, 60, 90 at alpha 200 become 23, 47, 70. A second pass would
    // darken 23 to 18, so it must be refused.
    EXPECT_TRUE(image.Premultiply());
    EXPECT_EQ(30 * 200 / 255, p[0]);
    EXPECT_EQ(90 * 200 / 255, p[2]);
    EXPECT_EQ(0, p[4]);
    EXPECT_FALSE(image.Premultiply()) << "already premultiplied";
    EXPECT_EQ(30 * 200 / 255, p[0]);
    // Alpha becomes the mean of the premultiplied channels, 140 / 3 = 46, and the colour is
    // replaced by red 255, green 16, blue 1, stored blue first.
    EXPECT_TRUE(
        CVQ_DIBBase::LuminanceToAlpha(image.m_pHeader, image.m_pBits, RGBAColor<short>(255, 16, 1, 0)));
    EXPECT_EQ((23 + 47 + 70) / 3, p[3]);
    EXPECT_EQ(1, p[0]);
    EXPECT_EQ(16, p[1]);
    EXPECT_EQ(255, p[2]);

    CVQ_DIB rgb;
    ASSERT_TRUE(rgb.Create(2, 1, 24, 0));
    EXPECT_FALSE(CVQ_DIBBase::PremultiplyAlpha(rgb.m_pHeader, rgb.m_pBits));
    EXPECT_FALSE(rgb.Premultiply());
    EXPECT_FALSE(rgb.IsPremultiplied());
    EXPECT_FALSE(CVQ_DIBBase::KeyToAlpha(nullptr, image.m_pBits, 0, 0, 0));
}

TEST(DIBPixelTest, IplHeaderDescribesTheImage) {
    struct Case {
        int width;
        int height;
        int bitCount;
        bool accepted;
        int channels;
    };
    // One-pixel rows and columns are accepted so that they can be stretched.
    const Case cases[] = {{4, 3, 32, true, 4},   {4, 3, 24, true, 3}, {1, 3, 24, true, 3},
                          {4, 1, 32, true, 4},   {1, 1, 8, true, 1},  {4, -3, 32, false, 0},
                          {4, -3, 24, false, 0}, {4, -3, 8, true, 1}, {4, 3, 16, false, 0}};
    for (const Case& c : cases) {
        CVQ_DIB image;
        size_t bytes = 0;
        ASSERT_TRUE(GetDIBImageBytes(c.width, c.height, c.bitCount, &bytes));
        std::vector<BYTE> bits(bytes);
        // There is room for a 40-byte header and a full 256-entry table, zeroed so that biClrUsed
        // is 0.
        std::vector<BYTE> header(1064);
        BITMAPINFO* info = reinterpret_cast<BITMAPINFO*>(header.data());
        info->bmiHeader.biSize = 40;
        info->bmiHeader.biWidth = c.width;
        info->bmiHeader.biHeight = c.height;
        info->bmiHeader.biBitCount = static_cast<WORD>(c.bitCount);
        ASSERT_TRUE(image.AttachUnowned(info, bits.data()));
        IplImage ipl;
        EXPECT_EQ(c.accepted, image.FillIplHeader(&ipl)) << c.width << "x" << c.height << "x" << c.bitCount;
        if (!c.accepted) continue;
        EXPECT_EQ(144, ipl.nSize);
        EXPECT_EQ(c.channels, ipl.nChannels);
        EXPECT_EQ(IPL_DEPTH_8U, ipl.depth);
        // The sequence is compared by length because "GRAY" fills all four characters and leaves
        // no terminator.
        EXPECT_EQ(0, std::memcmp(ipl.channelSeq, c.channels == 1 ? "GRAY" : "BGR", c.channels == 1 ? 4 : 3));
        EXPECT_EQ(c.height > 0 ? IPL_ORIGIN_BL : IPL_ORIGIN_TL, ipl.origin);
        EXPECT_EQ(abs(c.height), ipl.height);
        EXPECT_EQ(image.GetStride(), ipl.widthStep);
        EXPECT_EQ(reinterpret_cast<char*>(bits.data()), ipl.imageData);
        EXPECT_EQ(nullptr, ipl.roi);
    }
    CVQ_DIB empty;
    IplImage ipl;
    EXPECT_FALSE(empty.FillIplHeader(&ipl));
}

TEST(DIBPixelTest, AttachAdoptsAndFreeKeepsPathAndRect) {
    CVQ_DIB image;
    EXPECT_FALSE(image.AttachUnowned(nullptr, nullptr));
    BYTE bits[8] = {};
    BITMAPINFO header = {};
    header.bmiHeader.biWidth = 2;
    header.bmiHeader.biHeight = 1;
    header.bmiHeader.biBitCount = 32;
    // Header and bits live on the stack, so the third argument, ownership, must be false. The
    // fourth marks the pixels as premultiplied.
    image.Attach(&header, bits, false, true);
    EXPECT_TRUE(image.IsPremultiplied());
    EXPECT_FALSE(image.m_dwFlags & CVQ_DIBBase::eOwnsMemory);
    image.m_strPath = "x.png";
    image.m_rect = RECT{1, 2, 3, 4};
    image.Free();
    EXPECT_TRUE(image.IsEmpty());
    EXPECT_EQ(0u, image.m_dwFlags);
    EXPECT_STREQ("x.png", image.m_strPath);
    EXPECT_EQ(3, image.m_rect.right);
}

} // namespace
