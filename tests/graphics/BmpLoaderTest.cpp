// The BMP parser: header kinds, colour tables, row sizes and the layouts it refuses.
#include "GraphicsTestSupport.h"

#include "gui/graphics/VQ_DIBLoaderFromBMP.h"

using namespace vqlibs::graphics;

namespace {

class BmpLoaderTest : public GraphicsTest {};

// A 12-byte header comes with three-byte colour entries. The loaded image must present them as
// four-byte RGBQUADs behind a 40-byte header, so the table is rebuilt entry by entry.
TEST_F(BmpLoaderTest, CoreHeaderWithTriplesGivesEightBitImageWithQuads) {
    BmpLayout layout;
    layout.headerSize = 12;
    layout.width = 4;
    layout.height = 2;
    layout.bitCount = 8;
    layout.tableEntries = 256;
    Bytes table;
    // Each channel follows its own formula, so swapped channels show up: entry 200 is blue 200,
    // green 55, red 100.
    for (int i = 0; i < 256; ++i) {
        table.push_back(static_cast<uint8_t>(i));       // blue
        table.push_back(static_cast<uint8_t>(255 - i)); // green
        table.push_back(static_cast<uint8_t>(i / 2));   // red
    }
    // Four one-byte pixels fill a 4-byte row exactly, so there is no padding.
    const Bytes pixels = {1, 2, 3, 4, 10, 20, 30, 40}; // bottom row first
    CVQ_DIB image;
    ASSERT_TRUE(image.LoadBMP(Write("core.bmp", MakeBmp(layout, table, pixels)).c_str()));
    EXPECT_EQ(8, image.GetBitCount());
    EXPECT_EQ(4, image.GetWidth());
    EXPECT_EQ(2, image.GetHeight());
    EXPECT_EQ(40u, image.m_pHeader->bmiHeader.biSize);
    EXPECT_EQ(256u, image.m_pHeader->bmiHeader.biClrUsed);
    for (int i : {0, 7, 200, 255}) {
        const RGBQUAD q = image.m_pHeader->bmiColors[i];
        EXPECT_EQ(i, q.rgbBlue);
        EXPECT_EQ(255 - i, q.rgbGreen);
        EXPECT_EQ(i / 2, q.rgbRed);
        EXPECT_EQ(0, q.rgbReserved);
    }
    // Top row is the second stored row; GetPixel looks the index up in the table.
    EXPECT_EQ(RGB(10 / 2, 255 - 10, 10), image.GetPixel(POINT{0, 0}));
    // The bottom right pixel is the last index of the first stored row, 4, whose entry is red 2,
    // green 251, blue 4.
    EXPECT_EQ(RGB(4 / 2, 255 - 4, 4), image.GetPixel(POINT{3, 1}));
}

// A reader that insists on 14 + 40 = 54 bytes before looking at the header size would turn this
// file away.
TEST_F(BmpLoaderTest, CoreFileShorterThanAnInfoHeaderLoads) {
    // 14 + 12 + 2 triples + one 4-byte row: 36 bytes in all.
    BmpLayout layout;
    layout.headerSize = 12;
    layout.width = 3;
    layout.height = 1;
    layout.bitCount = 1;
    layout.tableEntries = 2;
    // 0x40 is binary 01000000. Pixels are stored from the high bit down, so of the three only the
    // middle one uses entry 1, white.
    const Bytes file = MakeBmp(layout, Bytes{0, 0, 0, 255, 255, 255}, Bytes{0x40, 0, 0, 0});
    ASSERT_EQ(36u, file.size());
    CVQ_DIB image;
    ASSERT_TRUE(image.LoadBMP(Write("tiny.bmp", file).c_str()));
    EXPECT_EQ(1, image.GetBitCount());
    EXPECT_EQ(2u, image.m_pHeader->bmiHeader.biClrUsed);
    EXPECT_EQ(255, image.m_pHeader->bmiColors[1].rgbRed);
    EXPECT_EQ(0x40, image.m_pBits[0]);
}

// Three pixels take 9 bytes and rows are padded to a multiple of 4, giving 12. Stepping by 9 would
// pull the 0xEE pad bytes into the second row's colours.
TEST_F(BmpLoaderTest, TwentyFourBitRowsOfWidthThreeAreTwelveBytes) {
    BmpLayout layout;
    layout.width = 3;
    layout.height = 2;
    // Bottom row: red, green, blue; top row: white, black, grey; 3 pad bytes each.
    const Bytes pixels = {0,   0,   255, 0, 255, 0, 255, 0,   0,   0xEE, 0xEE, 0xEE,
                          255, 255, 255, 0, 0,   0, 128, 128, 128, 0xEE, 0xEE, 0xEE};
    CVQ_DIB image;
    ASSERT_TRUE(image.LoadBMP(Write("w3.bmp", MakeBmp(layout, Bytes(), pixels)).c_str()));
    EXPECT_EQ(12, image.GetStride());
    EXPECT_EQ(24, image.GetImageSize());
    EXPECT_EQ(24u, image.m_pHeader->bmiHeader.biSizeImage);
    EXPECT_EQ(RGB(255, 255, 255), image.GetPixel(POINT{0, 0}));
    EXPECT_EQ(RGB(128, 128, 128), image.GetPixel(POINT{2, 0}));
    EXPECT_EQ(RGB(255, 0, 0), image.GetPixel(POINT{0, 1}));
    EXPECT_EQ(RGB(0, 0, 255), image.GetPixel(POINT{2, 1}));
}

TEST_F(BmpLoaderTest, RefusedLayoutsFailAndLeaveTheImageEmpty) {
    struct Case {
        const char* what;
        int headerSize;
        int width;
        int height;
        int bitCount;
        uint32_t coloursUsed;
        // Bytes really written after the headers, whatever size the header claims.
        int pixelBytes;
    };
    // A 2 x 2 image at 24 bits needs two 8-byte rows, so 16 bytes are enough and 15 are one short.
    // At 4 bits an index reaches 16 colours, so 17 is too many. 0x10000 x 0x10001 is 0x100010000,
    // which wraps to 0x10000 in 32 bits and would look small; 40000 x 40000 at 4 bytes is
    // 6,400,000,000 bytes.
    const Case cases[] = {
        {"108-byte header", 108, 2, 2, 24, 0, 16},
        {"124-byte header", 124, 2, 2, 24, 0, 16},
        {"top-down rows", 40, 2, -2, 24, 0, 16},
        {"zero height", 40, 2, 0, 24, 0, 16},
        {"zero width", 40, 0, 2, 24, 0, 16},
        {"negative width", 40, -5, 2, 24, 0, 16},
        {"colours used 1000", 40, 2, 2, 8, 1000, 8},
        {"colours used above the bit count", 40, 2, 2, 4, 17, 8},
        {"width x height overflows 32 bits", 40, 0x10000, 0x10001, 32, 0, 16},
        {"size above the limit", 40, 40000, 40000, 32, 0, 16},
        {"bit count 7", 40, 2, 2, 7, 0, 16},
        {"pixels cut short", 40, 2, 2, 24, 0, 15},
    };
    for (const Case& c : cases) {
        BmpLayout layout;
        layout.headerSize = c.headerSize;
        layout.width = c.width;
        layout.height = c.height;
        layout.bitCount = c.bitCount;
        layout.coloursUsed = c.coloursUsed;
        // Passes 17 on as the table size but turns 1000 into 0, so that case exists only as a
        // number in the header.
        layout.tableEntries = c.coloursUsed > 0 && c.coloursUsed <= 256 ? static_cast<int>(c.coloursUsed) : 0;
        CVQ_DIB image;
        EXPECT_FALSE(image.LoadBMP(
            Write("bad.bmp", MakeBmp(layout, Bytes(), Bytes(static_cast<size_t>(c.pixelBytes), 7))).c_str()))
            << c.what;
        // A refusal must not leave a half-built image behind.
        EXPECT_TRUE(image.IsEmpty()) << c.what;
    }
}

TEST_F(BmpLoaderTest, LoadPicksTheLoaderByExtensionInAnyCase) {
    BmpLayout layout;
    const Bytes bmp = MakeBmp(layout, Bytes(), Bytes(16, 0x40));
    // Five pixels wide against two for the BMP, so the width tells which file was loaded.
    TestPicture picture(5, 3, 0xFF336699);
    ASSERT_TRUE(SavePicture(picture, Path("pic.Jpeg"), L"image/jpeg"));
    ASSERT_TRUE(SavePicture(picture, Path("pic.PNG"), L"image/png"));
    // PNG data under a .gif name. The extension decides, not the content, so this fails; noext
    // fails too, though its bytes are the same as those of upper.BMP.
    ASSERT_TRUE(SavePicture(picture, Path("pic.gif"), L"image/png"));
    Write("upper.BMP", bmp);
    Write("noext", bmp);
    struct Case {
        const char* name;
        bool loads;
        int width;
    };
    const Case cases[] = {{"upper.BMP", true, 2},
                          {"pic.Jpeg", true, 5},
                          {"pic.PNG", true, 5},
                          {"pic.gif", false, 0},
                          {"noext", false, 0}};
    for (const Case& c : cases) {
        CVQ_DIB image;
        EXPECT_EQ(c.loads, image.Load(Path(c.name).c_str(), 6)) << c.name;
        if (c.loads) {
            EXPECT_EQ(c.width, image.GetWidth()) << c.name;
        }
    }
    CVQ_DIB image;
    EXPECT_FALSE(image.Load(nullptr, 6));
}

TEST_F(BmpLoaderTest, FailedLoadKeepsOldPixelsButTakesTheNewPath) {
    BmpLayout layout;
    CVQ_DIB image;
    const std::string good = Write("good.bmp", MakeBmp(layout, Bytes(), Bytes(16, 0x40)));
    ASSERT_TRUE(image.Load(good.c_str(), 6));
    // Comparing this address afterwards shows that the failed load did not replace the pixel
    // buffer.
    const BYTE* bits = image.m_pBits;
    const std::string missing = Path("missing.bmp");
    EXPECT_FALSE(image.Load(missing.c_str(), 6));
    EXPECT_EQ(bits, image.m_pBits);
    // From here the path and the pixels disagree: m_strPath names the file that failed, while
    // m_pBits and m_rect still belong to good.bmp. A caller that takes the path as the image's
    // identity has to look at Load's result first.
    EXPECT_STREQ(missing.c_str(), image.m_strPath);
    EXPECT_EQ(2, image.m_rect.right);
    EXPECT_EQ(2, image.m_rect.bottom);
}

} // namespace
