// The legacy bitmap class: creation by name, BMP streams, packed images, joining and drawing.
#include "GraphicsTestSupport.h"

#include "gui/graphics/DIB.h"

#include <string>
#include <vector>

namespace {

// The message box hook is a plain function without a context argument, so the texts have to be
// collected in a global. SetUp empties it, and so does a test that counts messages per case.
std::vector<std::string> g_messages;

// Stands in for the message box, so no dialog waits for a click. It also checks that the caption
// is empty, not null, and that the box has just an OK button; the mask strips icon and other style
// bits from the type.
int WINAPI CollectMessage(HWND, LPCSTR text, LPCSTR caption, UINT type) {
    g_messages.push_back(text ? text : "");
    EXPECT_STREQ("", caption);
    EXPECT_EQ(static_cast<UINT>(MB_OK), type & MB_TYPEMASK);
    return IDOK;
}

class LegacyDIBTest : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        g_messages.clear();
        // The setter returns the hook that was active before, and TearDown puts that one back so
        // that later tests don't write into g_messages.
        m_previous = AfxSetMessageBoxHook(&CollectMessage);
    }
    void TearDown() override {
        AfxSetMessageBoxHook(m_previous);
        GraphicsTest::TearDown();
    }
    // Reads the file through a handle positioned at offset.
    BOOL ReadAt(CDIB& dib, const std::string& path, long offset) {
        HANDLE file =
            CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE) return FALSE;
        // Read gets the bare handle, so its current position is the only hint where the bitmap
        // begins.
        SetFilePointer(file, offset, nullptr, FILE_BEGIN);
        BOOL result = dib.Read(file);
        CloseHandle(file);
        return result;
    }

private:
    AFX_MESSAGEBOX_HOOK m_previous = nullptr;
};

TEST_F(LegacyDIBTest, CreatedByNameAsSixteenBySixteenGrey) {
    // The object is found by its class name and belongs to the caller, who deletes it through the
    // CObject pointer.
    CObject* object = CRuntimeClass::CreateObject("CDIB");
    ASSERT_NE(nullptr, object);
    CDIB* dib = static_cast<CDIB*>(object);
    EXPECT_EQ(16, dib->GetWidth());
    EXPECT_EQ(16, dib->GetHeight());
    EXPECT_EQ(8, dib->GetHeader()->bmiHeader.biBitCount);
    // The default palette is a grey ramp: entry 99 has the level 99.
    EXPECT_EQ(99, dib->GetHeader()->bmiColors[99].rgbRed);
    delete object;
    EXPECT_NE(nullptr, CRuntimeClass::FromName("CVQ_DIBBase"));
}

TEST_F(LegacyDIBTest, ReadsFromTheFilesCurrentPosition) {
    BmpLayout layout;
    layout.width = 3;
    layout.height = 2;
    Bytes file(5, 0xEE); // something before the bitmap
    // Two rows of three 24-bit pixels: 9 colour bytes and 3 padding bytes each. Index 20 is the
    // last colour byte of the second row, 19.
    const Bytes pixels = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 11, 12, 13, 14, 15, 16, 17, 18, 19, 0, 0, 0};
    const Bytes bmp = MakeBmp(layout, Bytes(), pixels);
    file.insert(file.end(), bmp.begin(), bmp.end());
    const std::string path = Write("inner.bin", file);
    CDIB dib;
    // The 5 skips the foreign bytes. A Read that counted the pixel offset from the start of the
    // file would pick up the wrong bytes.
    ASSERT_TRUE(ReadAt(dib, path, 5));
    EXPECT_EQ(3, dib.GetWidth());
    EXPECT_EQ(2, dib.GetHeight());
    EXPECT_EQ(19, dib.GetBits()[20]);
    EXPECT_TRUE(g_messages.empty());
}

TEST_F(LegacyDIBTest, ReadFailuresReportTheirTextAndKeepTheOldImage) {
    struct Case {
        const char* what;
        Bytes file;
        const char* message; // null: no message
    };
    BmpLayout good;
    const Bytes valid = MakeBmp(good, Bytes(), Bytes(16, 1));
    Bytes notBmp = valid;
    notBmp[0] = 'X';
    BmpLayout v5;
    v5.headerSize = 124;
    BmpLayout manyColours;
    manyColours.bitCount = 8;
    // An 8-bit image can have at most 256 colours, so 1000 must be refused before a table is read.
    manyColours.coloursUsed = 1000;
    BmpLayout shortTable;
    shortTable.bitCount = 8;
    // No table is written. Only the 10 pixel bytes follow the header, far short of 256 * 4 = 1024.
    shortTable.tableEntries = 0;
    const Bytes shortTableFile = MakeBmp(shortTable, Bytes(), Bytes(10, 0)); // 256 entries needed
    BmpLayout core;
    core.headerSize = 12;
    core.bitCount = 8;
    Bytes shortTriples = MakeBmp(core, Bytes(), Bytes());
    // 14 bytes of file header, 12 of info header and 10 colours of 3 bytes each, where an 8-bit
    // image needs 256.
    shortTriples.resize(14 + 12 + 3 * 10);
    Bytes shortPixels = valid;
    // A single missing byte must be enough to fail.
    shortPixels.resize(valid.size() - 1);
    const Case cases[] = {
        {"short file header", Bytes(valid.begin(), valid.begin() + 10), nullptr},
        {"no BM", notBmp, "Keine Bitmap-Datei"},
        {"short info header", Bytes(valid.begin(), valid.begin() + 30),
         "Fehler beim Lesen des BITMAPINFOHEADER"},
        {"124-byte header", MakeBmp(v5, Bytes(), Bytes(16, 1)), "Datei hat kein Windows oder PM DIB-Format"},
        {"colours used 1000", MakeBmp(manyColours, Bytes(), Bytes(8, 1)),
         "Datei hat kein Windows oder PM DIB-Format"},
        {"short colour table", shortTableFile, "Fehler beim Lesen der Farbtabelle!"},
        {"short triples", shortTriples, "Fehler beim Lesen der RGBTRIPLE!"},
        {"short pixels", shortPixels, "Fehler beim Lesen der Bildbit's"},
    };
    for (const Case& c : cases) {
        g_messages.clear();
        // A new object for each case, so the width of 16 checked below proves that the failed read
        // left this image alone.
        CDIB dib; // 16 x 16 before
        EXPECT_FALSE(ReadAt(dib, Write("bad.bmp", c.file), 0)) << c.what;
        EXPECT_EQ(16, dib.GetWidth()) << c.what;
        if (c.message) {
            // ASSERT rather than EXPECT, because the next line indexes the first message.
            ASSERT_EQ(1u, g_messages.size()) << c.what;
            EXPECT_EQ(c.message, g_messages[0]) << c.what;
        } else {
            EXPECT_TRUE(g_messages.empty()) << c.what;
        }
    }
}

TEST_F(LegacyDIBTest, PackedImagesAreCheckedAndCopied) {
    CDIB source;
    // The third argument is bytes per pixel: 3 makes a 24-bit image, 1 an 8-bit one.
    ASSERT_TRUE(source.Create(3, 2, 3));
    CDIB copy;
    ASSERT_TRUE(copy.CreateFromPacked(source.GetHeader(), source.GetBits()));
    EXPECT_EQ(3, copy.GetWidth());
    // The copy must have its own pixels, or it would depend on the lifetime of the source.
    EXPECT_NE(source.GetBits(), copy.GetBits());
    // Room for a 40-byte header and 256 colours of 4 bytes.
    std::vector<BYTE> header(1064);
    BITMAPINFO* info = reinterpret_cast<BITMAPINFO*>(header.data());
    info->bmiHeader.biSize = 40;
    info->bmiHeader.biWidth = 2;
    info->bmiHeader.biHeight = 2;
    info->bmiHeader.biBitCount = 8;
    info->bmiHeader.biClrUsed = 1000;
    BYTE bits[8] = {};
    EXPECT_FALSE(copy.CreateFromPacked(info, bits));
    info->bmiHeader.biClrUsed = 0;
    // The size overflows 32 bits: 0x10000 * 0x10001 * 4 is 0x400040000, which would wrap to
    // 0x40000, a small and plausible number. The check has to calculate wider or test for
    // overflow.
    info->bmiHeader.biWidth = 0x10000;
    info->bmiHeader.biHeight = 0x10001;
    info->bmiHeader.biBitCount = 32;
    EXPECT_FALSE(copy.CreateFromPacked(info, bits));
    // The refused calls have not touched the earlier 3 x 2 image.
    EXPECT_EQ(3, copy.GetWidth());
    EXPECT_FALSE(copy.Create(0, 5, 1));
    EXPECT_FALSE(copy.Create(5, 5, 5));
}

TEST_F(LegacyDIBTest, AppendRowsPutsTheOtherImageFirstInMemory) {
    CDIB top;
    ASSERT_TRUE(top.Create(2, 1, 3));
    CDIB bottom;
    ASSERT_TRUE(bottom.Create(2, 2, 3));
    // The first byte in memory of each image is marked to find it again after joining. GetBits
    // returns a const pointer, hence the cast.
    const_cast<BYTE*>(bottom.GetBits())[0] = 77;
    const_cast<BYTE*>(top.GetBits())[0] = 33;
    // Rows are stored bottom first, so the image joined below goes in front. Two 24-bit pixels
    // take 8 bytes a row: the two rows of bottom fill bytes 0 to 15, the old row starts at 16, and
    // the total is 24.
    ASSERT_TRUE(top.AppendDIB(&bottom));
    EXPECT_EQ(3, top.GetHeight());
    EXPECT_EQ(77, top.GetBits()[0]);
    EXPECT_EQ(33, top.GetBits()[16]);
    EXPECT_EQ(24u, top.GetHeader()->bmiHeader.biSizeImage);
    CDIB narrow;
    ASSERT_TRUE(narrow.Create(1, 1, 3));
    EXPECT_FALSE(top.AppendDIB(&narrow));
    EXPECT_FALSE(top.AppendDIB(nullptr));
    CDIB grey;
    // The width matches here, so the bit count alone must cause the refusal.
    ASSERT_TRUE(grey.Create(2, 1, 1));
    EXPECT_FALSE(top.AppendDIB(&grey)) << "bit counts differ";
}

TEST_F(LegacyDIBTest, JpegLoadsAsTwentyFourBitsWithoutMessages) {
    TestPicture picture(6, 5, 0xFF2080C0);
    ASSERT_TRUE(SavePicture(picture, Path("p.jpg"), L"image/jpeg"));
    CDIB dib;
    ASSERT_TRUE(dib.LoadJPEG(Path("p.jpg").c_str()));
    EXPECT_EQ(6, dib.GetWidth());
    EXPECT_EQ(5, dib.GetHeight());
    EXPECT_EQ(24, dib.GetHeader()->bmiHeader.biBitCount);
    CDIB other;
    ASSERT_TRUE(other.Create(6, 2, 3));
    EXPECT_TRUE(dib.AppendDIB(&other)) << "a JPEG's short header joins too";
    EXPECT_FALSE(dib.LoadJPEG(Path("none.jpg").c_str()));
    // The 5 JPEG rows and the 2 joined ones are still there after the failed load.
    EXPECT_EQ(7, dib.GetHeight());
    EXPECT_TRUE(g_messages.empty());
}

// Draws into a 24-bit DIB section filled with a background colour and reads the pixels back.
class Canvas {
public:
    // Each pixel is one 32-bit value, so rows have no padding and y * m_width + x finds a pixel.
    // The negative height stores the top row first, which lets At count y from the top.
    Canvas(int w, int h, COLORREF background) : m_width(w), m_height(h) {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = 40;
        info.bmiHeader.biWidth = w;
        info.bmiHeader.biHeight = -h;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        m_dc.Attach(CreateCompatibleDC(nullptr));
        m_section =
            CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&m_bits), nullptr, 0);
        // The previous bitmap is kept for the destructor: GDI does not delete a bitmap that is
        // still selected into a device context.
        m_old = SelectObject(m_dc, m_section);
        // A COLORREF has red in its lowest byte, a DIB pixel has blue there, so the colour is put
        // together anew.
        for (int i = 0; i < w * h; ++i)
            m_bits[i] = (GetRValue(background) << 16) | (GetGValue(background) << 8) | GetBValue(background);
    }
    ~Canvas() {
        SelectObject(m_dc, m_old);
        DeleteObject(m_section);
    }
    CDC* DC() { return &m_dc; }
    COLORREF At(int x, int y) {
        // GDI may hold drawing calls back in a batch. They must be carried out before the pixels
        // are read straight from memory.
        GdiFlush();
        const uint32_t p = m_bits[y * m_width + x];
        return RGB(p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF);
    }

private:
    int m_width;
    int m_height;
    CDC m_dc;
    HBITMAP m_section = nullptr;
    HGDIOBJ m_old = nullptr;
    uint32_t* m_bits = nullptr;
};

TEST_F(LegacyDIBTest, KeyedAndGreyDrawing) {
    CDIB dib;
    ASSERT_TRUE(dib.Create(2, 2, 3));
    BYTE* bits = const_cast<BYTE*>(dib.GetBits());
    // Stored bottom row first: bottom-left magenta, bottom-right (30, 60, 90); top row red, green.
    const BYTE rows[16] = {255, 0, 255, 90, 60, 30, 0, 0, 0, 0, 255, 0, 255, 0, 0, 0};
    std::copy(rows, rows + 16, bits);
    {
        Canvas canvas(4, 4, RGB(0, 0, 200));
        // Drawn at (1, 1), so the image covers x and y 1 to 2. Magenta is the key colour, and (0,
        // 0) shows that nothing outside is touched.
        dib.DrawKeyed(canvas.DC(), 1, 1, 255);
        EXPECT_EQ(RGB(255, 0, 0), canvas.At(1, 1));
        EXPECT_EQ(RGB(0, 255, 0), canvas.At(2, 1));
        EXPECT_EQ(RGB(0, 0, 200), canvas.At(1, 2)) << "key left out";
        EXPECT_EQ(RGB(30, 60, 90), canvas.At(2, 2));
        EXPECT_EQ(RGB(0, 0, 200), canvas.At(0, 0));
    }
    {
        Canvas canvas(4, 4, RGB(0, 0, 200));
        dib.DrawKeyed(canvas.DC(), 0, 0, 128);
        // At alpha 128 the image has weight 128 and the background 127, both divided by 256: red
        // becomes 127 and blue 99.
        EXPECT_EQ(RGB(255 * 128 >> 8, 0, 200 * 127 >> 8), canvas.At(0, 0));
        EXPECT_EQ(RGB(0, 0, 200), canvas.At(0, 1));
        dib.DrawKeyed(canvas.DC(), 0, 0, 0);
        EXPECT_EQ(RGB(255 * 128 >> 8, 0, 200 * 127 >> 8), canvas.At(0, 0)) << "alpha 0 draws nothing";
    }
    {
        Canvas canvas(2, 2, RGB(0, 0, 0));
        dib.DrawGrey(canvas.DC(), 0, 0);
        // Grey is the plain mean of the three channels: 255 / 3 = 85 and (30 + 60 + 90) / 3 = 60.
        // Magenta gives 510 / 3 = 170, so the key colour is drawn here.
        EXPECT_EQ(RGB(85, 85, 85), canvas.At(0, 0));
        EXPECT_EQ(RGB(60, 60, 60), canvas.At(1, 1));
        EXPECT_EQ(RGB(170, 170, 170), canvas.At(0, 1));
    }
    {
        Canvas canvas(4, 4, RGB(9, 9, 9));
        dib.Draw(canvas.DC(), 2, 2);
        EXPECT_EQ(RGB(255, 0, 0), canvas.At(2, 2));
        EXPECT_EQ(RGB(30, 60, 90), canvas.At(3, 3));
        // Source (1, 1) is the bottom right pixel, although it lies in the first row in memory.
        dib.DrawPart(canvas.DC(), 0, 0, 1, 1, 1, 1, FALSE);
        EXPECT_EQ(RGB(30, 60, 90), canvas.At(0, 0)) << "source position from the top-left";
    }
    {
        Canvas canvas(4, 4, RGB(9, 9, 9));
        // The source is the top row alone, 2 x 1, stretched to 4 x 2, so each of its pixels
        // becomes a 2 x 2 block and canvas row 2 keeps the background.
        dib.StretchDraw(canvas.DC(), 0, 0, 4, 2, 0, 0, 2, 1);
        EXPECT_EQ(RGB(255, 0, 0), canvas.At(1, 1));
        EXPECT_EQ(RGB(0, 255, 0), canvas.At(2, 0));
        EXPECT_EQ(RGB(9, 9, 9), canvas.At(0, 2));
        // With TRUE the whole 2 x 2 image fills the 4 x 2 area: pixels become two wide and one
        // high, and magenta is drawn like any other colour.
        dib.DrawPart(canvas.DC(), 0, 2, 4, 2, 0, 0, TRUE);
        EXPECT_EQ(RGB(255, 0, 0), canvas.At(0, 2)) << "whole: the image stretched to the destination";
        EXPECT_EQ(RGB(0, 255, 0), canvas.At(3, 2));
        EXPECT_EQ(RGB(255, 0, 255), canvas.At(1, 3));
    }
}

} // namespace

namespace {

TEST_F(LegacyDIBTest, BitmapResourcesLoadWhenTheyHoldWhatTheyDescribe) {
    CDIB dib;
    ASSERT_TRUE(dib.LoadFromResource(2001));
    EXPECT_EQ(2, dib.GetWidth());
    EXPECT_EQ(2, dib.GetHeight());
    EXPECT_EQ(12, dib.GetBits()[13]);
    EXPECT_FALSE(dib.LoadFromResource(2002)) << "rows missing";
    EXPECT_FALSE(dib.LoadFromResource(2999)) << "no resource";
    // Both failed loads have kept the image from resource 2001.
    EXPECT_EQ(2, dib.GetWidth());
    EXPECT_TRUE(g_messages.empty());
}

} // namespace
