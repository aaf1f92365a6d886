/*
 * Offers JPEG reading through three calls on one shared property record: ijlInit attaches a
 * session, ijlRead works on the file named in the record, ijlFree ends the session. The size-only
 * mode walks the file's markers itself without GDI+. The whole-image mode does the same walk,
 * checks the caller's buffer description against the result, then lets GDI+ decode and copies the
 * rows across. IjlGetProcByOrdinal hands out the three entry points by number.
 */
#include "platform/ijl/Ijl.h"

#include "platform/WinGdiPlus.h"

#include <cstring>
#include <memory>
#include <vector>

using namespace Gdiplus;

struct IjlSession {
    platform_gdiplus::SessionToken gdiplus;
};

namespace {

const GUID kJpegFormat = {0xb96b3cae, 0x0728, 0x11d3, {0x9d, 0x7b, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};

struct ImageCloser {
    void operator()(GpImage* image) const { DllExports::GdipDisposeImage(image); }
};
typedef std::unique_ptr<GpImage, ImageCloser> ImageHolder;

int OpenJpeg(const char* path, ImageHolder& image) {
    if (!path || !*path) return IJL_BAD_ARGUMENT;
    int length = MultiByteToWideChar(CP_ACP, 0, path, -1, nullptr, 0);
    if (length <= 0) return IJL_CANNOT_OPEN;
    std::vector<wchar_t> wide(static_cast<size_t>(length) + 1, 0);
    MultiByteToWideChar(CP_ACP, 0, path, -1, wide.data(), length);
    GpBitmap* bitmap = nullptr;
    if (DllExports::GdipCreateBitmapFromFile(wide.data(), &bitmap) != Ok || !bitmap) return IJL_CANNOT_OPEN;
    image.reset(bitmap);
    // GDI+ also opens BMP, PNG and other formats, so a successful open does not prove that the
    // file is a JPEG.
    GUID format = {};
    if (DllExports::GdipGetImageRawFormat(image.get(), &format) != Ok ||
        std::memcmp(&format, &kJpegFormat, sizeof(GUID)) != 0)
        return IJL_NOT_JPEG;
    return IJL_OK;
}

// Reads a file front to back in small pieces.
class CFileBytes {
public:
    explicit CFileBytes(const char* path)
        : m_file(::CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~CFileBytes() {
        if (m_file != INVALID_HANDLE_VALUE) ::CloseHandle(m_file);
    }
    CFileBytes(const CFileBytes&) = delete;
    CFileBytes& operator=(const CFileBytes&) = delete;

    bool IsOpen() const { return m_file != INVALID_HANDLE_VALUE; }
    // False at the end of the file.
    bool Byte(unsigned& value) {
        if (m_next == m_end) {
            DWORD got = 0;
            if (!::ReadFile(m_file, m_buffer, sizeof m_buffer, &got, nullptr) || got == 0) return false;
            m_next = 0;
            m_end = got;
        }
        value = m_buffer[m_next++];
        return true;
    }
    bool Word(unsigned& value) {
        unsigned high = 0, low = 0;
        if (!Byte(high) || !Byte(low)) return false;
        // JPEG stores 16-bit values high byte first: 0x01 then 0x40 gives 0x0140, which is 320.
        value = high << 8 | low;
        return true;
    }
    bool Skip(unsigned count) {
        const DWORD buffered = m_end - m_next;
        if (count <= buffered) {
            m_next += count;
            return true;
        }
        // The file pointer already stands behind the buffered bytes, so just the rest is left to
        // move: with 300 bytes buffered and a count of 1000 it advances 700. A move past the end
        // still succeeds; the next Byte call then fails.
        m_next = m_end = 0;
        LARGE_INTEGER distance = {};
        distance.QuadPart = count - buffered;
        return ::SetFilePointerEx(m_file, distance, nullptr, FILE_CURRENT) != FALSE;
    }

private:
    HANDLE m_file;
    unsigned char m_buffer[512];
    DWORD m_next = 0;
    DWORD m_end = 0;
};

// Markers that stand alone, without a length: TEM, RST0-7 and a repeated SOI.
bool IsStandaloneMarker(unsigned marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);
}

// Start-of-frame markers (SOF0-15 without DHT, JPG and DAC): they carry the picture's size.
bool IsFrameMarker(unsigned marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Width and height from the file's frame header, read without decoding anything.
int ReadFrameSize(const char* path, unsigned& width, unsigned& height) {
    if (!path || !*path) return IJL_BAD_ARGUMENT;
    CFileBytes file(path);
    if (!file.IsOpen()) return IJL_CANNOT_OPEN;
    unsigned first = 0, second = 0;
    if (!file.Byte(first) || !file.Byte(second) || first != 0xFF || second != 0xD8) return IJL_NOT_JPEG;
    for (;;) {
        unsigned marker = 0;
        if (!file.Byte(marker) || marker != 0xFF) return IJL_DECODE_ERROR;
        // Extra 0xFF fill bytes may precede a marker; the loop ends on the first other byte, the
        // marker code.
        while (marker == 0xFF)
            if (!file.Byte(marker)) return IJL_DECODE_ERROR;
        if (IsStandaloneMarker(marker)) continue;
        // The scan or the end before any frame header: no size to read.
        if (marker == 0xDA || marker == 0xD9) return IJL_DECODE_ERROR;
        unsigned length = 0;
        // The length counts its own two bytes, so 2 is the smallest legal value; a smaller one
        // would make length - 2 below wrap round.
        if (!file.Word(length) || length < 2) return IJL_DECODE_ERROR;
        if (IsFrameMarker(marker)) {
            unsigned precision = 0;
            // Eight is 2 length bytes, 1 precision, 2 height, 2 width and 1 component count. The
            // height comes before the width in the file.
            if (length < 8 || !file.Byte(precision) || !file.Word(height) || !file.Word(width))
                return IJL_DECODE_ERROR;
            return IJL_OK;
        }
        if (!file.Skip(length - 2)) return IJL_DECODE_ERROR;
    }
}

// The size the file's header claims, before any decoding; a height left to a later marker is refused.
int ReadParams(JPEG_CORE_PROPERTIES* p) {
    unsigned width = 0;
    unsigned height = 0;
    const int status = ReadFrameSize(p->JPGFile, width, height);
    if (status != IJL_OK) return status;
    if (width == 0 || height == 0) return IJL_DECODE_ERROR;
    p->JPGWidth = static_cast<int>(width);
    p->JPGHeight = static_cast<int>(height);
    // Fixed at 3, grey files included, because ReadWhole has GDI+ deliver 24-bit pixels.
    p->JPGChannels = 3;
    return IJL_OK;
}

// The caller's picture is checked against the header before the decoder sees the file, so that
// the decoder never makes a picture larger than the one the caller made room for.
int ReadWhole(JPEG_CORE_PROPERTIES* p) {
    int status = ReadParams(p);
    if (status != IJL_OK) return status;
    const int width = p->JPGWidth;
    const int height = p->JPGHeight;
    const int rowBytes = width * 3;
    // Rows are padded to a multiple of 4: width 5 gives 15 bytes and 1 pad byte, width 4 gives 12
    // and, through the outer % 4, none. The buffer's real size cannot be checked here, so the
    // caller must provide (rowBytes + DIBPadBytes) x height bytes.
    if (!p->DIBBytes || p->DIBWidth != width || (p->DIBHeight != height && p->DIBHeight != -height) ||
        p->DIBChannels != 3 || p->DIBColor != IJL_BGR || p->DIBPadBytes != (4 - rowBytes % 4) % 4)
        return IJL_BAD_DIB_LAYOUT;
    ImageHolder image;
    status = OpenJpeg(p->JPGFile, image);
    if (status != IJL_OK) return status;
    UINT decodedWidth = 0;
    UINT decodedHeight = 0;
    if (DllExports::GdipGetImageWidth(image.get(), &decodedWidth) != Ok ||
        DllExports::GdipGetImageHeight(image.get(), &decodedHeight) != Ok ||
        decodedWidth != static_cast<UINT>(width) || decodedHeight != static_cast<UINT>(height))
        return IJL_DECODE_ERROR;
    GpRect rect(0, 0, width, height);
    BitmapData locked = {};
    // This format lies in memory as blue, green, red, the IJL_BGR order, so rows are copied
    // without swapping.
    if (DllExports::GdipBitmapLockBits(static_cast<GpBitmap*>(image.get()), &rect, ImageLockModeRead,
                                       PixelFormat24bppRGB, &locked) != Ok)
        return IJL_DECODE_ERROR;
    const bool bottomUp = p->DIBHeight < 0;
    const int outStride = rowBytes + p->DIBPadBytes;
    const long long stride = locked.Stride;
    // The stride is negative when the rows are stored bottom-up, hence the comparison by
    // magnitude. A misfit is kept in a flag rather than returned at once, so that the bits are
    // still unlocked.
    const bool rowsFit = (stride < 0 ? -stride : stride) >= rowBytes;
    for (int y = 0; rowsFit && y < height; ++y) {
        const unsigned char* in = static_cast<const unsigned char*>(locked.Scan0) + y * stride;
        // With height 3 and bottom-up order, input row 0 goes to output row 2.
        unsigned char* out = p->DIBBytes + static_cast<long long>(bottomUp ? height - 1 - y : y) * outStride;
        std::memcpy(out, in, static_cast<size_t>(rowBytes));
        std::memset(out + rowBytes, 0, static_cast<size_t>(p->DIBPadBytes));
    }
    DllExports::GdipBitmapUnlockBits(static_cast<GpBitmap*>(image.get()), &locked);
    return rowsFit ? IJL_OK : IJL_DECODE_ERROR;
}

} // namespace

int ijlInit(JPEG_CORE_PROPERTIES* properties) {
    // A session already attached is refused, since overwriting the pointer would lose it.
    if (!properties || properties->session) return IJL_BAD_ARGUMENT;
    std::unique_ptr<IjlSession> session(new (std::nothrow) IjlSession);
    if (!session || !session->gdiplus.Start()) return IJL_NOT_INITIALISED;
    properties->session = session.release();
    return IJL_OK;
}

int ijlFree(JPEG_CORE_PROPERTIES* properties) {
    if (!properties || !properties->session) return IJL_BAD_ARGUMENT;
    // SessionToken has no destructor that stops GDI+, so Stop has to come before the delete.
    // ReadWhole has disposed of its image by then.
    properties->session->gdiplus.Stop();
    delete properties->session;
    properties->session = nullptr;
    return IJL_OK;
}

int ijlRead(JPEG_CORE_PROPERTIES* properties, int mode) {
    if (!properties) return IJL_BAD_ARGUMENT;
    if (!properties->session) return IJL_NOT_INITIALISED;
    if (mode != IJL_JFILE_READPARAMS && mode != IJL_JFILE_READWHOLEIMAGE) return IJL_BAD_ARGUMENT;
    return mode == IJL_JFILE_READPARAMS ? ReadParams(properties) : ReadWhole(properties);
}

// The caller must cast the result back to the function type that belongs to the ordinal.
void* IjlGetProcByOrdinal(unsigned int ordinal) {
    switch (ordinal) {
    case 2:
        return reinterpret_cast<void*>(&ijlInit);
    case 3:
        return reinterpret_cast<void*>(&ijlFree);
    case 4:
        return reinterpret_cast<void*>(&ijlRead);
    default:
        return nullptr;
    }
}
