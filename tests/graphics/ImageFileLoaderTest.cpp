// PNG through GDI+ in its three pixel formats, JPEG through the JPEG library, GDI bitmaps.
#include "GraphicsTestSupport.h"

#include "gui/graphics/VQGDIPlusToken.h"
#include "platform/ijl/Ijl.h"
#include "tests/support/PeakWorkingSet.h"

#include <cstring>

namespace {

class ImageFileLoaderTest : public GraphicsTest {};

// A 6 x 4 picture: a half-transparent red top row, the rest opaque blue with a green bottom-right pixel.
TestPicture MarkedPicture() {
    TestPicture picture(6, 4, 0xFF0000FF);
    picture.Fill(0, 0, 6, 1, 0x80FF0000);
    picture.At(5, 3) = 0xFF00FF00;
    return picture;
}

// The same file is loaded with four format codes. Code 6 gives 32 bits premultiplied, code 2 gives
// 32 bits with straight alpha, and codes 0 and 4 give 24 bits. The pixels compared for all the
// codes are opaque, so premultiplying does not change them.
TEST_F(ImageFileLoaderTest, PngFormatCodesGiveTheirBitCountsAndAlpha) {
    ASSERT_TRUE(SavePicture(MarkedPicture(), Path("marked.png"), L"image/png"));
    struct Case {
        int code;
        int bitCount;
        bool premultiplied;
    };
    const Case cases[] = {{6, 32, true}, {2, 32, false}, {0, 24, false}, {4, 24, false}};
    for (const Case& c : cases) {
        CVQ_DIB image;
        ASSERT_TRUE(image.Load(Path("marked.png").c_str(), c.code)) << c.code;
        EXPECT_EQ(c.bitCount, image.GetBitCount()) << c.code;
        EXPECT_EQ(c.premultiplied, image.IsPremultiplied()) << c.code;
        EXPECT_EQ(6, image.GetWidth());
        EXPECT_EQ(4, image.GetHeight()) << "bottom-up";
        if (c.premultiplied) {
            // Half-transparent red: red and alpha both near 0x80.
            EXPECT_NEAR(0x80, static_cast<int>(RawPixel(image, 0, 0) >> 24), 1);
            EXPECT_NEAR(0x80, static_cast<int>(GetRValue(image.GetPixelAt(0, 0))), 1);
        }
        // The first row in memory is the bottom row of the picture.
        EXPECT_EQ(RGB(0, 255, 0), image.GetPixelAt(5, 3)) << c.code;
        const BYTE* firstInMemory = image.m_pBits;
        // Pixel 5 starts at byte 20 with 32 bits and at byte 15 with 24. Blue is stored first, so
        // a green pixel has 0 there and 255 in the next byte.
        EXPECT_EQ(0, firstInMemory[5 * (c.bitCount / 8) + 0]) << c.code;
        EXPECT_EQ(255, firstInMemory[5 * (c.bitCount / 8) + 1]) << c.code;
        EXPECT_EQ(RGB(0, 0, 255), image.GetPixelAt(0, 2)) << c.code;
    }
}

TEST_F(ImageFileLoaderTest, JpegDecodesToTheSizeAndColoursItWasWrittenWith) {
    // Flat blocks survive compression within a few steps; width 7 needs row padding.
    TestPicture picture(7, 16, 0xFFC03020);
    picture.Fill(0, 8, 7, 16, 0xFF20A0E0);
    ASSERT_TRUE(SavePicture(picture, Path("blocks.jpg"), L"image/jpeg"));
    CVQ_DIB image;
    // The same code 6 that gives a PNG premultiplied 32-bit pixels gives a JPEG plain 24-bit ones.
    ASSERT_TRUE(image.Load(Path("blocks.jpg").c_str(), 6));
    EXPECT_EQ(24, image.GetBitCount());
    EXPECT_EQ(7, image.GetWidth());
    EXPECT_EQ(16, image.GetHeight());
    EXPECT_FALSE(image.IsPremultiplied());
    // JPEG is lossy, so each channel may differ by up to 12. The sampled rows 2 and 13 lie away
    // from the colour change at row 8, where errors would be largest.
    auto close = [](COLORREF got, COLORREF want) {
        return abs(GetRValue(got) - GetRValue(want)) <= 12 && abs(GetGValue(got) - GetGValue(want)) <= 12 &&
               abs(GetBValue(got) - GetBValue(want)) <= 12;
    };
    EXPECT_TRUE(close(image.GetPixelAt(3, 2), RGB(0xC0, 0x30, 0x20))) << std::hex << image.GetPixelAt(3, 2);
    EXPECT_TRUE(close(image.GetPixelAt(3, 13), RGB(0x20, 0xA0, 0xE0))) << std::hex << image.GetPixelAt(3, 13);
    // Pad bytes of every row are zero.
    for (int row = 0; row < 16; ++row)
        EXPECT_EQ(0, image.GetScanLine(row)[21] | image.GetScanLine(row)[22] | image.GetScanLine(row)[23]);
}

TEST_F(ImageFileLoaderTest, JpegLibraryRefusesOtherFilesAndBadLayouts) {
    ASSERT_TRUE(SavePicture(TestPicture(4, 4), Path("png.jpg"), L"image/png"));
    ASSERT_TRUE(SavePicture(TestPicture(5, 3), Path("real.jpg"), L"image/jpeg"));
    CVQ_DIB image;
    EXPECT_FALSE(image.LoadJPG(Path("png.jpg").c_str())) << "PNG content is not a JPEG";
    EXPECT_FALSE(image.LoadJPG(Path("none.jpg").c_str()));
    EXPECT_TRUE(image.IsEmpty());

    auto init = reinterpret_cast<IjlInitProc>(IjlGetProcByOrdinal(2));
    auto release = reinterpret_cast<IjlFreeProc>(IjlGetProcByOrdinal(3));
    auto read = reinterpret_cast<IjlReadProc>(IjlGetProcByOrdinal(4));
    ASSERT_TRUE(init && release && read);
    EXPECT_EQ(nullptr, IjlGetProcByOrdinal(5));
    JPEG_CORE_PROPERTIES p;
    // Zeroing gives the structure a known state, so that a read before init is reported as not
    // initialised.
    std::memset(&p, 0, sizeof(p));
    EXPECT_EQ(IJL_NOT_INITIALISED, read(&p, IJL_JFILE_READPARAMS));
    ASSERT_EQ(IJL_OK, init(&p));
    // The structure keeps just a pointer to the path, so the string needs a name that outlives the
    // reads below; a temporary would be gone after the assignment.
    const std::string path = Path("real.jpg");
    p.JPGFile = path.c_str();
    ASSERT_EQ(IJL_OK, read(&p, IJL_JFILE_READPARAMS));
    EXPECT_EQ(5, p.JPGWidth);
    EXPECT_EQ(3, p.JPGHeight);
    // Three rows of 5 * 3 = 15 bytes plus 1 pad byte need 48 bytes.
    std::vector<unsigned char> buffer(16 * 3);
    p.DIBBytes = buffer.data();
    p.DIBWidth = 5;
    p.DIBHeight = -3;
    p.DIBChannels = 3;
    p.DIBColor = IJL_BGR;
    p.DIBPadBytes = 0; // 15-byte rows need 1 pad byte
    EXPECT_EQ(IJL_BAD_DIB_LAYOUT, read(&p, IJL_JFILE_READWHOLEIMAGE));
    p.DIBPadBytes = 1;
    // A width of 6 differs from the file's 5, and 18 + 1 bytes is not a multiple of four either.
    // The refusals leave the session usable: with the width restored, the same structure decodes.
    p.DIBWidth = 6;
    EXPECT_EQ(IJL_BAD_DIB_LAYOUT, read(&p, IJL_JFILE_READWHOLEIMAGE));
    p.DIBWidth = 5;
    EXPECT_EQ(IJL_OK, read(&p, IJL_JFILE_READWHOLEIMAGE));
    EXPECT_EQ(IJL_OK, release(&p));
}

TEST_F(ImageFileLoaderTest, AJpegHeaderClaimingAHugePictureIsRefusedBeforeDecoding) {
    // A small JPEG whose frame header claims 4000 x 60000 pixels (686 MiB as 24 bits): the size comes
    // from the header, and the loader refuses it before anything is decoded.
    ASSERT_TRUE(SavePicture(TestPicture(16, 16, 0xFF4060A0), Path("small.jpg"), L"image/jpeg"));
    Bytes bytes = Read("small.jpg");
    // Zero can stand for "not found" because the search starts at 2, after the start-of-image
    // marker. It looks for a baseline (C0) or progressive (C2) frame header, and the i + 9 bound
    // keeps the bytes patched below inside the file.
    size_t frame = 0;
    for (size_t i = 2; i + 9 < bytes.size() && frame == 0; ++i)
        if (bytes[i] == 0xFF && (bytes[i + 1] == 0xC0 || bytes[i + 1] == 0xC2)) frame = i;
    ASSERT_NE(0u, frame);
    const unsigned height = 60000, width = 4000;
    // After the two marker bytes come a 2-byte length and a 1-byte precision, so height is at +5
    // and width at +7, high byte first: 60000 is EA 60 and 4000 is 0F A0.
    bytes[frame + 5] = static_cast<uint8_t>(height >> 8);
    bytes[frame + 6] = static_cast<uint8_t>(height & 0xFF);
    bytes[frame + 7] = static_cast<uint8_t>(width >> 8);
    bytes[frame + 8] = static_cast<uint8_t>(width & 0xFF);
    const std::string path = Write("huge.jpg", bytes);

    // The peak does not fall when memory is freed, so a full decode would still show at the end of
    // the test. Its 720,000,000 bytes are far above the 64 MiB allowed there.
    const size_t before = PeakWorkingSetBytes();
    ASSERT_GT(before, 0u);
    auto init = reinterpret_cast<IjlInitProc>(IjlGetProcByOrdinal(2));
    auto release = reinterpret_cast<IjlFreeProc>(IjlGetProcByOrdinal(3));
    auto read = reinterpret_cast<IjlReadProc>(IjlGetProcByOrdinal(4));
    JPEG_CORE_PROPERTIES p;
    std::memset(&p, 0, sizeof(p));
    ASSERT_EQ(IJL_OK, init(&p));
    p.JPGFile = path.c_str();
    EXPECT_EQ(IJL_OK, read(&p, IJL_JFILE_READPARAMS));
    EXPECT_EQ(4000, p.JPGWidth);
    EXPECT_EQ(60000, p.JPGHeight);
    // A picture the caller has not made room for is never decoded.
    unsigned char pixel[4] = {};
    // The layout is consistent in itself, 3 bytes plus 1 pad byte filling the 4-byte buffer, so
    // what is wrong with it is its 1 x 1 size against 4000 x 60000.
    p.DIBBytes = pixel;
    p.DIBWidth = 1;
    p.DIBHeight = 1;
    p.DIBChannels = 3;
    p.DIBColor = IJL_BGR;
    p.DIBPadBytes = 1;
    EXPECT_EQ(IJL_BAD_DIB_LAYOUT, read(&p, IJL_JFILE_READWHOLEIMAGE));
    EXPECT_EQ(IJL_OK, release(&p));
    CVQ_DIB image;
    EXPECT_FALSE(image.Load(path.c_str(), 6));
    EXPECT_TRUE(image.IsEmpty());
    EXPECT_LT(PeakWorkingSetBytes(), before + (64u << 20));
}

TEST_F(ImageFileLoaderTest, GdiBitmapLoadsWithItsFormat) {
    HDC screen = GetDC(nullptr);
    // The bitmap is made from the screen DC because a new memory DC would give a monochrome one.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 9, 5);
    HDC memory = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(memory, bitmap);
    RECT all = {0, 0, 9, 5};
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    FillRect(memory, &all, blue);
    // One red pixel in the bottom-right corner reveals a flipped or mirrored result.
    SetPixel(memory, 8, 4, RGB(255, 0, 0));
    // GDI requires a bitmap to be out of any DC before its bits are fetched, so the old object is
    // selected back before the load.
    SelectObject(memory, old);
    DeleteObject(blue);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    CVQ_DIB image;
    ASSERT_TRUE(image.LoadFromBitmap(bitmap));
    // Deleting the bitmap here means the checks below read the image's own pixels.
    DeleteObject(bitmap);
    EXPECT_EQ(9, image.GetWidth());
    EXPECT_EQ(5, abs(image.GetHeight()));
    EXPECT_EQ(RGB(0, 0, 255), image.GetPixel(POINT{0, 0}));
    EXPECT_EQ(RGB(255, 0, 0), image.GetPixel(POINT{8, 4}));
    CVQ_DIB none;
    EXPECT_FALSE(none.LoadFromBitmap(nullptr));
    EXPECT_TRUE(none.IsEmpty());
}

TEST_F(ImageFileLoaderTest, GdiplusStartsOnceAndStartsAgainAfterShutdown) {
    using namespace vqlibs::graphics;
    ASSERT_TRUE(EnsureGdiplusStarted());
    ASSERT_TRUE(IsGdiplusRunning());
    EXPECT_TRUE(EnsureGdiplusStarted());
    // One shutdown is enough after two calls to EnsureGdiplusStarted, so starts are not counted,
    // and code that still needs GDI+ has to ensure it again.
    ShutdownGdiplus();
    EXPECT_FALSE(IsGdiplusRunning());
    // A PNG load starts it again.
    ASSERT_TRUE(SavePicture(TestPicture(3, 3), Path("again.png"), L"image/png"));
    CVQ_DIB image;
    EXPECT_TRUE(image.Load(Path("again.png").c_str(), 6));
    EXPECT_TRUE(IsGdiplusRunning());
}

} // namespace
