/*
 * Parses a BMP from a byte source into a header block and a pixel block. ReadBMP takes the file
 * header, the info or core header, the channel masks and the colour table in file order, then
 * seeks to the pixels. Sizes are checked before anything is allocated, and a local owner frees the
 * blocks on each early return. The caller's pointers are written only on success.
 */
#include "gui/graphics/VQ_DIBLoaderBMPReader.h"

#include "gui/graphics/VQ_DIB.h"
#include "gui/graphics/VQ_DIBLoader.h"

#include <cstring>

namespace vqlibs {
namespace graphics {

namespace {

// Frees what it holds unless released.
struct Blocks {
    // Held by reference, so the allocator pair must outlive this object.
    const BMPMemory& memory;
    BITMAPINFO* header = nullptr;
    BYTE* bits = nullptr;
    explicit Blocks(const BMPMemory& m) : memory(m) {}
    // Also runs with null pointers, on success and on early failure, so the release function given
    // in BMPMemory must accept null.
    ~Blocks() {
        memory.release(header);
        memory.release(bits);
    }
};

// The header's size field first, so that a small file with a 12-byte core header is read whole.
EBMPReadResult ReadInfoHeader(IDIBByteSource& source, BITMAPINFOHEADER& info, bool& core) {
    // The zeroes matter for a core header, which has no compression or colour count: they then
    // read as BI_RGB and "not stated".
    std::memset(&info, 0, sizeof(info));
    core = false;
    if (!source.ReadAll(&info.biSize, sizeof(info.biSize))) return eBMPShortInfoHeader;
    if (info.biSize == sizeof(BITMAPCOREHEADER)) {
        BITMAPCOREHEADER coreHeader;
        // The size field is already consumed, so the remaining 8 bytes are read behind it.
        if (!source.ReadAll(reinterpret_cast<BYTE*>(&coreHeader) + sizeof(DWORD),
                            sizeof(coreHeader) - sizeof(DWORD)))
            return eBMPShortCoreHeader;
        // From here on a core header looks like an info header; only the core flag remembers that
        // its colour entries are 3 bytes long.
        info.biSize = sizeof(BITMAPINFOHEADER);
        info.biWidth = coreHeader.bcWidth;
        info.biHeight = coreHeader.bcHeight;
        info.biPlanes = coreHeader.bcPlanes;
        info.biBitCount = coreHeader.bcBitCount;
        core = true;
        return eBMPOk;
    }
    if (!source.ReadAll(reinterpret_cast<BYTE*>(&info) + sizeof(DWORD), sizeof(info) - sizeof(DWORD)))
        return eBMPShortInfoHeader;
    return info.biSize == sizeof(BITMAPINFOHEADER) ? eBMPOk : eBMPUnknownHeader;
}

EBMPReadResult ReadColourTable(IDIBByteSource& source, bool core, int count, RGBQUAD* table) {
    // Info-header tables have the 4-byte layout of RGBQUAD and are read in one go. Core tables
    // hold 3-byte entries, which are widened one at a time with a zero reserved byte.
    if (!core)
        return source.ReadAll(table, static_cast<size_t>(count) * sizeof(RGBQUAD)) ? eBMPOk
                                                                                   : eBMPShortColourTable;
    for (int i = 0; i < count; ++i) {
        RGBTRIPLE triple;
        if (!source.ReadAll(&triple, sizeof(triple))) return eBMPShortTriples;
        table[i] = RGBQUAD{triple.rgbtBlue, triple.rgbtGreen, triple.rgbtRed, 0};
    }
    return eBMPOk;
}

} // namespace

EBMPReadResult ReadBMP(IDIBByteSource& source, const BMPMemory& memory, BITMAPINFO** header, BYTE** bits) {
    BITMAPFILEHEADER file;
    if (!source.ReadAll(&file, sizeof(file))) return eBMPShortFileHeader;
    // The letters "BM" read as a little-endian word.
    if (file.bfType != 0x4D42) return eBMPNotBitmap;
    BITMAPINFOHEADER info;
    bool core = false;
    EBMPReadResult result = ReadInfoHeader(source, info, core);
    if (result != eBMPOk) return result;

    // Bottom-up images of a size that fits; a colour count the 256-entry block can hold.
    const int colours = GetDIBColorTableSize(reinterpret_cast<const BITMAPINFO*>(&info));
    size_t imageBytes = 0;
    // Uncompressed pixels only; 16- and 32-bit images may name their channel masks, which come first.
    const bool masks =
        !core && info.biCompression == BI_BITFIELDS && (info.biBitCount == 16 || info.biBitCount == 32);
    if (info.biCompression != BI_RGB && !masks) return eBMPBadLayout;
    // Each mask is a DWORD and takes the room of one colour entry, so masks and table share the
    // 256 entries: 254 colours plus 3 masks make 257 and are refused.
    const int maskEntries = masks ? 3 : 0;
    if (info.biHeight <= 0 || colours < 0 || colours + maskEntries > 256 ||
        !GetDIBImageBytes(info.biWidth, info.biHeight, info.biBitCount, &imageBytes))
        return eBMPBadLayout;
    // The computed size replaces the one stated in the file, and the same number governs the
    // allocation and the read.
    info.biSizeImage = static_cast<DWORD>(imageBytes);

    Blocks blocks(memory);
    blocks.header = static_cast<BITMAPINFO*>(memory.allocate(kDIBHeaderBlockBytes));
    if (!blocks.header) return eBMPNoHeaderMemory;
    std::memset(blocks.header, 0, kDIBHeaderBlockBytes);
    blocks.header->bmiHeader = info;
    if (masks && !source.ReadAll(blocks.header->bmiColors, maskEntries * sizeof(RGBQUAD)))
        return eBMPShortColourTable;
    // The table goes behind the masks, at entry 3 when there are masks and at entry 0 otherwise.
    result = ReadColourTable(source, core, colours, blocks.header->bmiColors + maskEntries);
    if (result != eBMPOk) return result;
    blocks.header->bmiHeader.biClrUsed = static_cast<DWORD>(colours);

    blocks.bits = static_cast<BYTE*>(memory.allocate(imageBytes));
    if (!blocks.bits) return eBMPNoPixelMemory;
    // Seeks instead of reading on, because a file may leave a gap between the colour table and the
    // pixels.
    if (!source.SeekTo(file.bfOffBits) || !source.ReadAll(blocks.bits, imageBytes)) return eBMPShortPixels;
    *header = blocks.header;
    *bits = blocks.bits;
    // Ownership has passed to the caller; without clearing these the destructor would free the
    // blocks just returned.
    blocks.header = nullptr;
    blocks.bits = nullptr;
    return eBMPOk;
}

} // namespace graphics
} // namespace vqlibs
