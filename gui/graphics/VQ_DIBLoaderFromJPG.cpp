/*
 * Decodes a JPEG file in two passes through the bound library: the first reads only the
 * dimensions, the second fills a buffer sized from them. ReadJPEGFile takes its memory from the
 * caller's allocator and hands over header and pixels together or not at all. Load supplies the
 * counted allocator and frees the descriptor on failure.
 */
#include "gui/graphics/VQ_DIBLoaderFromJPG.h"

#include "gui/graphics/CountedMemory.h"
#include "gui/graphics/VQ_DIB.h"
#include "platform/ijl/Ijl.h"

#include <cstring>

namespace vqlibs {
namespace graphics {

namespace {

// The library's three entries, bound by ordinal.
struct JpegLibrary {
    IjlInitProc init = reinterpret_cast<IjlInitProc>(IjlGetProcByOrdinal(2));
    IjlFreeProc free = reinterpret_cast<IjlFreeProc>(IjlGetProcByOrdinal(3));
    IjlReadProc read = reinterpret_cast<IjlReadProc>(IjlGetProcByOrdinal(4));
    bool IsBound() const { return init && free && read; }
};

} // namespace

bool ReadJPEGFile(const char* path, const BMPMemory& memory, BITMAPINFO** header, BYTE** bits) {
    const JpegLibrary library;
    if (!path || !library.IsBound()) return false;
    JPEG_CORE_PROPERTIES properties;
    std::memset(&properties, 0, sizeof(properties));
    // From here on each way out has to call free once, after the last read.
    if (library.init(&properties) != IJL_OK) return false;
    properties.JPGFile = path;
    size_t bytes = 0;
    // Height is also required to be positive, because a DIB height can be negative for top-down
    // rows and the sign is flipped on purpose below.
    if (library.read(&properties, IJL_JFILE_READPARAMS) != IJL_OK ||
        !GetDIBImageBytes(properties.JPGWidth, properties.JPGHeight, 24, &bytes) ||
        properties.JPGHeight <= 0) {
        library.free(&properties);
        return false;
    }
    const int width = properties.JPGWidth;
    const int height = properties.JPGHeight;
    BYTE* pixels = static_cast<BYTE*>(memory.allocate(bytes));
    if (!pixels) {
        library.free(&properties);
        return false;
    }
    properties.DIBBytes = pixels;
    properties.DIBWidth = width;
    properties.DIBHeight = -height; // bottom-up rows
    // Bytes that round a row up to a multiple of 4: width 5 gives 15 bytes and 1 of padding. Width
    // 4 gives 12 bytes, where the outer % 4 turns 4 into 0.
    properties.DIBPadBytes = (4 - (width * 3) % 4) % 4;
    properties.DIBChannels = 3;
    properties.DIBColor = IJL_BGR;
    const bool decoded = library.read(&properties, IJL_JFILE_READWHOLEIMAGE) == IJL_OK;
    library.free(&properties);
    // The header is allocated only after a successful decode, so a null info stands for both
    // failures and the pixels are released in one place. The outputs are still untouched then.
    BITMAPINFO* info = decoded ? static_cast<BITMAPINFO*>(memory.allocate(sizeof(BITMAPINFO))) : nullptr;
    if (!info) {
        memory.release(pixels);
        return false;
    }
    std::memset(info, 0, sizeof(BITMAPINFO));
    info->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info->bmiHeader.biWidth = width;
    info->bmiHeader.biHeight = height;
    info->bmiHeader.biPlanes = 1;
    info->bmiHeader.biBitCount = 24;
    info->bmiHeader.biCompression = BI_RGB;
    *header = info;
    *bits = pixels;
    return true;
}

} // namespace graphics
} // namespace vqlibs

bool CVQ_DIBLoaderFromJPG::Load(DIBDescriptor& descriptor) {
    descriptor.flags |= DIBDescriptor::eOwns;
    // The pair must match: pixels from allocate go back through release when a later step fails.
    const vqlibs::graphics::BMPMemory memory = {&AllocCountedMemory, &FreeCountedMemory};
    if (m_path.IsEmpty() ||
        !vqlibs::graphics::ReadJPEGFile(m_path.GetString(), memory, &descriptor.header, &descriptor.bits)) {
        descriptor.Free();
        return false;
    }
    return true;
}
