/*
 * Gives the graphics tests their input files and pixel helpers. The fixture makes a new temporary
 * folder before each test and removes it afterwards; Write and Read work on names inside it,
 * through the shared m_folder. Pictures are encoded by GDI+, while BMP files are assembled byte by
 * byte so that a test can choose header fields that contradict each other. PaintImage and RawPixel
 * access image memory directly and agree on the byte order, so what one writes the other reads
 * back.
 */
#include "GraphicsTestSupport.h"

#include "tests/support/ImageEncoders.h"

#include "platform/WinGdiPlus.h"

#include <cstring>
#include <fstream>
#include <iterator>

using namespace Gdiplus;

namespace {

void Put16(Bytes& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(Bytes& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

} // namespace

// GetTempFileNameA reserves a unique name by creating an empty file, which has to go before a
// folder can take that name.
void GraphicsTest::SetUp() {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    char folder[MAX_PATH];
    GetTempFileNameA(temp, "gfx", 0, folder);
    DeleteFileA(folder);
    CreateDirectoryA(folder, nullptr);
    m_folder = std::string(folder) + "\\";
}

void GraphicsTest::TearDown() {
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA((m_folder + "*").c_str(), &data);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            DeleteFileA((m_folder + data.cFileName).c_str());
        } while (FindNextFileA(find, &data));
        // The search handle is closed before the folder is removed because an open one keeps the
        // folder in use.
        FindClose(find);
    }
    RemoveDirectoryA(m_folder.c_str());
}

std::string GraphicsTest::Write(const std::string& name, const Bytes& bytes) const {
    std::ofstream out(Path(name), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return Path(name);
}

Bytes GraphicsTest::Read(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Right and bottom are exclusive, and nothing is clipped, so the rectangle must lie inside the
// picture.
void TestPicture::Fill(int left, int top, int right, int bottom, uint32_t colour) {
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            At(x, y) = colour;
}

bool SavePicture(const TestPicture& picture, const std::string& path, const wchar_t* mimeType) {
    CLSID encoder;
    if (!FindImageEncoder(mimeType, &encoder)) return false;
    GpBitmap* bitmap = nullptr;
    // GDI+ uses this buffer in place rather than copying it, so it must live until the bitmap is
    // disposed.
    std::vector<uint32_t> pixels = picture.argb;
    if (DllExports::GdipCreateBitmapFromScan0(picture.width, picture.height, picture.width * 4,
                                              PixelFormat32bppARGB, reinterpret_cast<BYTE*>(pixels.data()),
                                              &bitmap) != Ok)
        return false;
    std::wstring wide(path.begin(), path.end());
    const bool saved = DllExports::GdipSaveImageToFile(bitmap, wide.c_str(), &encoder, nullptr) == Ok;
    DllExports::GdipDisposeImage(bitmap);
    return saved;
}

Bytes MakeBmp(const BmpLayout& layout, const Bytes& table, const Bytes& pixels) {
    const bool core = layout.headerSize == 12;
    const uint32_t tableBytes = static_cast<uint32_t>(layout.tableEntries * (core ? 3 : 4));
    // Pixels start after the 14-byte file header, the info header and the table: 54 for a 40-byte
    // header without a table.
    const uint32_t offset = 14 + static_cast<uint32_t>(layout.headerSize) + tableBytes;
    Bytes b;
    Put16(b, 0x4D42);
    Put32(b, offset + static_cast<uint32_t>(pixels.size()));
    Put32(b, 0);
    Put32(b, offset);
    Put32(b, static_cast<uint32_t>(layout.headerSize));
    if (core) {
        Put16(b, static_cast<uint32_t>(layout.width));
        Put16(b, static_cast<uint32_t>(layout.height));
        Put16(b, 1);
        Put16(b, static_cast<uint32_t>(layout.bitCount));
    } else {
        Put32(b, static_cast<uint32_t>(layout.width));
        Put32(b, static_cast<uint32_t>(layout.height));
        Put16(b, 1);
        Put16(b, static_cast<uint32_t>(layout.bitCount));
        Put32(b, 0); // BI_RGB
        Put32(b, 0);
        Put32(b, 2835);
        Put32(b, 2835);
        Put32(b, layout.coloursUsed);
        Put32(b, 0);
        while (b.size() < 14 + static_cast<size_t>(layout.headerSize))
            b.push_back(0);
    }
    Bytes t = table;
    // The table is cut or zero-filled to tableEntries, independently of coloursUsed.
    t.resize(tableBytes, 0);
    b.insert(b.end(), t.begin(), t.end());
    b.insert(b.end(), pixels.begin(), pixels.end());
    b.insert(b.end(), static_cast<size_t>(layout.extraPixelBytes), 0);
    return b;
}

void PaintImage(CVQ_DIBBase& image, uint32_t (*colour)(int x, int y)) {
    const int bytes = image.GetBitCount() / 8;
    for (int y = 0; y < abs(image.GetHeight()); ++y) {
        BYTE* row = image.GetScanLine(y);
        for (int x = 0; x < image.GetWidth(); ++x) {
            const uint32_t c = colour(x, y);
            // On little-endian machines the low bytes come first, so 24-bit pixels take blue,
            // green and red and drop the top byte.
            std::memcpy(row + x * bytes, &c, static_cast<size_t>(bytes));
        }
    }
}

uint32_t RawPixel(const CVQ_DIBBase& image, int x, int y) {
    const int bytes = image.GetBitCount() / 8;
    // Starting from zero leaves the top byte 0 for 24-bit pixels.
    uint32_t c = 0;
    std::memcpy(&c, image.GetScanLine(y) + x * bytes, static_cast<size_t>(bytes));
    return c;
}
