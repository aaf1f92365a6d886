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
    GUID format = {};
    if (DllExports::GdipGetImageRawFormat(image.get(), &format) != Ok ||
        std::memcmp(&format, &kJpegFormat, sizeof(GUID)) != 0)
        return IJL_NOT_JPEG;
    return IJL_OK;
}

int ReadParams(JPEG_CORE_PROPERTIES* p, GpImage* image) {
    UINT width = 0;
    UINT height = 0;
    if (DllExports::GdipGetImageWidth(image, &width) != Ok ||
        DllExports::GdipGetImageHeight(image, &height) != Ok || width == 0 || height == 0 || width > 0xFFFF ||
        height > 0xFFFF)
        return IJL_DECODE_ERROR;
    p->JPGWidth = static_cast<int>(width);
    p->JPGHeight = static_cast<int>(height);
    p->JPGChannels = 3;
    return IJL_OK;
}

int ReadWhole(JPEG_CORE_PROPERTIES* p, GpImage* image) {
    int status = ReadParams(p, image);
    if (status != IJL_OK) return status;
    const int width = p->JPGWidth;
    const int height = p->JPGHeight;
    const int rowBytes = width * 3;
    if (!p->DIBBytes || p->DIBWidth != width || (p->DIBHeight != height && p->DIBHeight != -height) ||
        p->DIBChannels != 3 || p->DIBColor != IJL_BGR || p->DIBPadBytes != (4 - rowBytes % 4) % 4)
        return IJL_BAD_DIB_LAYOUT;
    GpRect rect(0, 0, width, height);
    BitmapData locked = {};
    if (DllExports::GdipBitmapLockBits(static_cast<GpBitmap*>(image), &rect, ImageLockModeRead,
                                       PixelFormat24bppRGB, &locked) != Ok)
        return IJL_DECODE_ERROR;
    const bool bottomUp = p->DIBHeight < 0;
    const int outStride = rowBytes + p->DIBPadBytes;
    const long long stride = locked.Stride;
    const bool rowsFit = (stride < 0 ? -stride : stride) >= rowBytes;
    for (int y = 0; rowsFit && y < height; ++y) {
        const unsigned char* in = static_cast<const unsigned char*>(locked.Scan0) + y * stride;
        unsigned char* out = p->DIBBytes + static_cast<long long>(bottomUp ? height - 1 - y : y) * outStride;
        std::memcpy(out, in, static_cast<size_t>(rowBytes));
        std::memset(out + rowBytes, 0, static_cast<size_t>(p->DIBPadBytes));
    }
    DllExports::GdipBitmapUnlockBits(static_cast<GpBitmap*>(image), &locked);
    return rowsFit ? IJL_OK : IJL_DECODE_ERROR;
}

} // namespace

int ijlInit(JPEG_CORE_PROPERTIES* properties) {
    if (!properties || properties->session) return IJL_BAD_ARGUMENT;
    std::unique_ptr<IjlSession> session(new (std::nothrow) IjlSession);
    if (!session || !session->gdiplus.Start()) return IJL_NOT_INITIALISED;
    properties->session = session.release();
    return IJL_OK;
}

int ijlFree(JPEG_CORE_PROPERTIES* properties) {
    if (!properties || !properties->session) return IJL_BAD_ARGUMENT;
    properties->session->gdiplus.Stop();
    delete properties->session;
    properties->session = nullptr;
    return IJL_OK;
}

int ijlRead(JPEG_CORE_PROPERTIES* properties, int mode) {
    if (!properties) return IJL_BAD_ARGUMENT;
    if (!properties->session) return IJL_NOT_INITIALISED;
    if (mode != IJL_JFILE_READPARAMS && mode != IJL_JFILE_READWHOLEIMAGE) return IJL_BAD_ARGUMENT;
    ImageHolder image;
    int status = OpenJpeg(properties->JPGFile, image);
    if (status != IJL_OK) return status;
    return mode == IJL_JFILE_READPARAMS ? ReadParams(properties, image.get())
                                        : ReadWhole(properties, image.get());
}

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
