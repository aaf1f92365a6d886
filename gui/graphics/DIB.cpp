/*
 * Builds, loads, copies and joins bitmaps held as two C-heap blocks: a header with its colour
 * table, and the pixel rows. The creating and loading methods share one pattern: check the sizes,
 * fill new blocks, and only then pass them to Adopt, which frees the old pair. A failure on the
 * way therefore returns FALSE and leaves the previous image in place. Running out of memory and
 * BMP read errors also go through Report, which shows the German message.
 */
#include "gui/graphics/DIB.h"

#include "gui/graphics/VQ_DIB.h"
#include "gui/graphics/VQ_DIBLoader.h"
#include "gui/graphics/VQ_DIBLoaderBMPReader.h"
#include "gui/graphics/VQ_DIBLoaderFromJPG.h"

#include <cstdlib>
#include <cstring>

using namespace vqlibs::graphics;

IMPLEMENT_DYNCREATE(CDIB, CObject)

namespace {

const char* const kNoHeaderMemory = "Kein Speicher f\xFCr DIB-Header!";
const char* const kNoBitsMemory = "Kein Speicher f\xFCr DIB-Bits!";

// The message of each BMP read failure; null for a silent one.
const char* ReadFailureText(EBMPReadResult result) {
    switch (result) {
    case eBMPNotBitmap:
        return "Keine Bitmap-Datei";
    case eBMPShortInfoHeader:
        return "Fehler beim Lesen des BITMAPINFOHEADER";
    case eBMPUnknownHeader:
    case eBMPBadLayout:
        return "Datei hat kein Windows oder PM DIB-Format";
    case eBMPShortCoreHeader:
        return "Fehler beim Lesen des BITMAPCOREHEADER";
    case eBMPNoHeaderMemory:
        return "Nicht gen\xFCgend Speicher f\xFCr den Bitmap-Vorspann!";
    case eBMPShortColourTable:
        return "Fehler beim Lesen der Farbtabelle!";
    case eBMPShortTriples:
        return "Fehler beim Lesen der RGBTRIPLE!";
    case eBMPNoPixelMemory:
        return "Nicht gen\xFCgend Speicher f\xFCr die DIB-Bits";
    case eBMPShortPixels:
        return "Fehler beim Lesen der Bildbit's";
    default:
        return nullptr;
    }
}

// Returns FALSE whether or not a box was shown, so a failing method can end with return
// Report(...). A null text keeps the failure silent.
BOOL Report(const char* text) {
    if (text) AfxShowMessageBox(nullptr, text, "", MB_OK);
    return FALSE;
}

void* HeapAllocate(size_t bytes) {
    return std::malloc(bytes);
}
void HeapRelease(void* block) {
    std::free(block);
}
// Passed to ReadBMP and ReadJPEGFile so that the blocks they hand back come from malloc and match
// the std::free in FreeImage.
const BMPMemory kHeap = {&HeapAllocate, &HeapRelease};

// Lets the BMP reader work on a Win32 file handle. Offsets count from where the file stood at
// construction: with a bitmap starting at byte 1000 of a larger file, SeekTo(54) goes to byte
// 1054. The handle is borrowed and stays open.
class HandleSource : public IDIBByteSource {
public:
    explicit HandleSource(HANDLE file) : m_file(file) {
        LARGE_INTEGER zero = {};
        LARGE_INTEGER position = {};
        // Moving by zero from the current position leaves the file where it is and yields that
        // position as the base; a handle that cannot do this is not valid here.
        m_valid =
            file && file != INVALID_HANDLE_VALUE && SetFilePointerEx(file, zero, &position, FILE_CURRENT);
        m_base = position.QuadPart;
    }
    bool IsValid() const { return m_valid; }
    bool ReadAll(void* buffer, size_t bytes) override {
        DWORD done = 0;
        // ReadFile takes a 32-bit count, so a larger request is refused before the cast could
        // shorten it. At the end of a file ReadFile succeeds with fewer bytes, which the
        // comparison with done turns into a failure.
        return bytes <= 0xFFFFFFFFu && ReadFile(m_file, buffer, static_cast<DWORD>(bytes), &done, nullptr) &&
               done == bytes;
    }
    bool SeekTo(long long offset) override {
        LARGE_INTEGER target;
        target.QuadPart = m_base + offset;
        return SetFilePointerEx(m_file, target, nullptr, FILE_BEGIN) != 0;
    }

private:
    HANDLE m_file;
    long long m_base = 0;
    bool m_valid = false;
};

// A 1064-byte C-heap header block for the size with the grey ramp; the caller frees it.
BITMAPINFO* NewHeaderBlock() {
    BITMAPINFO* header = static_cast<BITMAPINFO*>(std::calloc(1, kDIBHeaderBlockBytes));
    if (!header) return nullptr;
    for (int i = 0; i < 256; ++i)
        header->bmiColors[i] = RGBQUAD{static_cast<BYTE>(i), static_cast<BYTE>(i), static_cast<BYTE>(i), 0};
    return header;
}

} // namespace

// The pointers must be null before Create runs, because Adopt frees whatever they hold. The
// virtual call reaches CDIB::Create even while a derived object is being built. If memory runs
// out, the object simply has no image.
CDIB::CDIB() : m_pHeader(nullptr), m_pBits(nullptr) {
    Create(16, 16, 1);
}

CDIB::~CDIB() {
    FreeImage();
}

void CDIB::FreeImage() {
    std::free(m_pHeader);
    std::free(m_pBits);
    m_pHeader = nullptr;
    m_pBits = nullptr;
}

// Takes ownership of both blocks, which must come from malloc or calloc. They must not be the
// blocks already held, since those are freed first.
void CDIB::Adopt(BITMAPINFO* header, BYTE* bits) {
    FreeImage();
    m_pHeader = header;
    m_pBits = bits;
}

int CDIB::GetWidth() const {
    return m_pHeader ? m_pHeader->bmiHeader.biWidth : -1;
}

// Hands out biHeight with its sign, which is why the drawing code takes abs() where it needs a
// number of rows.
int CDIB::GetHeight() const {
    return m_pHeader ? m_pHeader->bmiHeader.biHeight : -1;
}

int CDIB::GetStride() const {
    return m_pHeader ? GetDIBStride(GetWidth(), m_pHeader->bmiHeader.biBitCount) : 0;
}

// One to four bytes per pixel become 8, 16, 24 or 32 bits; the rows start zeroed. The
// constructor's 16, 16, 1 gives 16 rows of 16 bytes, 256 bytes in all. Zero or negative heights
// are refused, so a created image is bottom-up.
BOOL CDIB::Create(int width, int height, int bytesPerPixel) {
    size_t bytes = 0;
    if (height <= 0 || bytesPerPixel < 1 || bytesPerPixel > 4 ||
        !GetDIBImageBytes(width, height, bytesPerPixel * 8, &bytes))
        return FALSE;
    BITMAPINFO* header = NewHeaderBlock();
    if (!header) return Report(kNoHeaderMemory);
    BYTE* bits = static_cast<BYTE*>(std::calloc(1, bytes));
    if (!bits) {
        std::free(header);
        return Report(kNoBitsMemory);
    }
    // Fields not set here stay 0 from calloc: biCompression 0 is BI_RGB, and biClrUsed 0 stands
    // for the full table of 256 entries at 8 bits.
    BITMAPINFOHEADER& info = header->bmiHeader;
    info.biSize = sizeof(BITMAPINFOHEADER);
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = static_cast<WORD>(bytesPerPixel * 8);
    Adopt(header, bits);
    return TRUE;
}

// Copies header, colour table and pixels, so the caller keeps its own blocks. There is no length
// parameter: bits must hold as many bytes as the header describes.
BOOL CDIB::CreateFromPacked(const BITMAPINFO* header, const BYTE* bits) {
    // Only the 40-byte header is accepted, because the copy below expects the colour table
    // directly behind it.
    if (!header || !bits || header->bmiHeader.biSize != sizeof(BITMAPINFOHEADER)) return FALSE;
    const int colours = GetDIBColorTableSize(header);
    size_t bytes = 0;
    const BITMAPINFOHEADER& info = header->bmiHeader;
    if (colours < 0 || !GetDIBImageBytes(info.biWidth, info.biHeight, info.biBitCount, &bytes)) return FALSE;
    BITMAPINFO* copy = static_cast<BITMAPINFO*>(std::calloc(1, kDIBHeaderBlockBytes));
    if (!copy) return Report(kNoHeaderMemory);
    BYTE* pixels = static_cast<BYTE*>(std::malloc(bytes));
    if (!pixels) {
        std::free(copy);
        return Report(kNoBitsMemory);
    }
    // The header block has room for 256 colours: 40 + 256 * 4 = 1064 bytes.
    std::memcpy(copy, header, sizeof(BITMAPINFOHEADER) + static_cast<size_t>(colours) * sizeof(RGBQUAD));
    // The source may carry 0 here, which is allowed for uncompressed images; the copy holds the
    // computed byte count.
    copy->bmiHeader.biSizeImage = static_cast<DWORD>(bytes);
    std::memcpy(pixels, bits, bytes);
    Adopt(copy, pixels);
    return TRUE;
}

// An unusable handle fails without a message, while a failed read shows the text for its result,
// if it has one. The image is replaced only after eBMPOk.
BOOL CDIB::Read(HANDLE file) {
    HandleSource source(file);
    if (!source.IsValid()) return FALSE;
    BITMAPINFO* header = nullptr;
    BYTE* bits = nullptr;
    const EBMPReadResult result = ReadBMP(source, kHeap, &header, &bits);
    if (result != eBMPOk) return Report(ReadFailureText(result));
    Adopt(header, bits);
    return TRUE;
}

// A bitmap resource has no BITMAPFILEHEADER, so its data starts with the info header, followed by
// the colour table and the rows. The resource memory is only read; the image gets its own copy.
BOOL CDIB::LoadFromResource(UINT id) {
    HMODULE module = AfxGetResourceHandle();
    HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(2) /* RT_BITMAP */);
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const BYTE* data = loaded ? static_cast<const BYTE*>(LockResource(loaded)) : nullptr;
    const DWORD size = found ? SizeofResource(module, found) : 0;
    if (!data || size < sizeof(BITMAPINFOHEADER)) return FALSE;
    BITMAPINFOHEADER info;
    std::memcpy(&info, data, sizeof(info));
    // Only header fields can be read through this cast, as no colour table follows the local copy.
    const int colours = GetDIBColorTableSize(reinterpret_cast<const BITMAPINFO*>(&info));
    size_t bytes = 0;
    // Info headers of 8 or 24 bits, bottom-up, and a resource that holds what the header describes.
    if (info.biSize != sizeof(BITMAPINFOHEADER) || (info.biBitCount != 8 && info.biBitCount != 24) ||
        colours < 0 || info.biHeight <= 0 ||
        !GetDIBImageBytes(info.biWidth, info.biHeight, info.biBitCount, &bytes))
        return FALSE;
    const size_t tableBytes = static_cast<size_t>(colours) * sizeof(RGBQUAD);
    // A 16 x 16 image of 8 bits with 256 colours needs 40 + 1024 + 256 = 1320 bytes; a shorter
    // resource is refused before anything is copied from beyond its end.
    if (size < sizeof(info) + tableBytes + bytes) return FALSE;
    BITMAPINFO* header = static_cast<BITMAPINFO*>(std::calloc(1, kDIBHeaderBlockBytes));
    if (!header) return Report(ReadFailureText(eBMPNoHeaderMemory));
    BYTE* bits = static_cast<BYTE*>(std::malloc(bytes));
    if (!bits) {
        std::free(header);
        return Report(ReadFailureText(eBMPNoPixelMemory));
    }
    std::memcpy(header, data, sizeof(info) + tableBytes);
    // A stored 0 means a full table, so the header gets the actual number of entries instead.
    header->bmiHeader.biClrUsed = static_cast<DWORD>(colours);
    header->bmiHeader.biSizeImage = static_cast<DWORD>(bytes);
    std::memcpy(bits, data + sizeof(info) + tableBytes, bytes);
    Adopt(header, bits);
    return TRUE;
}

// Fails without a message box of its own, unlike Read, and keeps the old image then.
BOOL CDIB::LoadJPEG(const char* fileName) {
    BITMAPINFO* header = nullptr;
    BYTE* bits = nullptr;
    if (!ReadJPEGFile(fileName, kHeap, &header, &bits)) return FALSE;
    Adopt(header, bits);
    return TRUE;
}

// Both images must be bottom-up, so the rows placed first in memory appear at the bottom: 20 rows
// appended to an image of 100 give 120 rows, with the new 20 shown below. Pixels are copied
// untranslated under this image's colour table, so 8-bit images need matching tables. Passing this
// image's own blocks works and doubles it, because they are freed only at the end.
BOOL CDIB::AppendRows(const BITMAPINFO* header, const BYTE* bits) {
    if (!header || !bits || !m_pHeader || !m_pBits) return FALSE;
    const BITMAPINFOHEADER& other = header->bmiHeader;
    const BITMAPINFOHEADER& mine = m_pHeader->bmiHeader;
    // The last test compares against the room left below the largest int, so the sum of the
    // heights cannot overflow.
    if (other.biWidth != mine.biWidth || other.biBitCount != mine.biBitCount || other.biHeight <= 0 ||
        mine.biHeight <= 0 || other.biHeight > 0x7FFFFFFF - mine.biHeight)
        return FALSE;
    const int height = other.biHeight + mine.biHeight;
    size_t bytes = 0;
    if (!GetDIBImageBytes(mine.biWidth, height, mine.biBitCount, &bytes)) return FALSE;
    const int colours = GetDIBColorTableSize(m_pHeader);
    if (colours < 0) return FALSE;
    BITMAPINFO* joinedHeader = static_cast<BITMAPINFO*>(std::calloc(1, kDIBHeaderBlockBytes));
    if (!joinedHeader) return Report(kNoHeaderMemory);
    BYTE* joined = static_cast<BYTE*>(std::malloc(bytes));
    if (!joined) {
        std::free(joinedHeader);
        return Report(kNoBitsMemory);
    }
    // Equal width and bit count mean that one stride serves both images.
    const size_t stride = static_cast<size_t>(GetStride());
    const size_t otherBytes = stride * static_cast<size_t>(other.biHeight);
    std::memcpy(joined, bits, otherBytes);
    std::memcpy(joined + otherBytes, m_pBits, stride * static_cast<size_t>(mine.biHeight));
    // This header may be a short one (a JPEG's): copy what it holds.
    std::memcpy(joinedHeader, m_pHeader,
                sizeof(BITMAPINFOHEADER) + static_cast<size_t>(colours) * sizeof(RGBQUAD));
    joinedHeader->bmiHeader.biHeight = height;
    joinedHeader->bmiHeader.biSizeImage = static_cast<DWORD>(bytes);
    Adopt(joinedHeader, joined);
    return TRUE;
}

// An other without image passes null pointers, which AppendRows refuses.
BOOL CDIB::AppendDIB(const CDIB* other) {
    return other ? AppendRows(other->m_pHeader, other->m_pBits) : FALSE;
}
