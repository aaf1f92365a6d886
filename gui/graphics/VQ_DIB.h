// The toolkit's image: a packed device-independent bitmap (header with colour table, pixel rows).
#pragma once

#include "platform/mfc/Mfc.h"
#include "foundation/VqGeometry.h"

#include <cstddef>

struct IplImage;
class IVQ_DIBLoader;

// Bytes per row of a DIB: rows are padded to 32 bits. 0 for a width or bit count that is not positive.
int GetDIBStride(int width, int bitCount);
// Bytes of stride x abs(height) when the size is usable: positive width, non-zero height, a bit count
// of 1, 4, 8, 16, 24 or 32, and at most kMaxDIBImageBytes; otherwise false.
const long long kMaxDIBImageBytes = 256LL * 1024 * 1024;
bool GetDIBImageBytes(int width, int height, int bitCount, size_t* bytes);
// Image row (0 = top) of a packed DIB; null when the row is outside or the header is missing.
BYTE* GetDIBScanLine(const BITMAPINFO* header, BYTE* bits, int row, int height);
// Entries of the colour table behind an info or core header; -1 when the header is missing or asks for
// more than its bit count allows (2 at 1 bit, 16 at 4 bits, 256 otherwise).
int GetDIBColorTableSize(const BITMAPINFO* header);
// Colour entries an image of the bit count may have: 2, 16 or 256 up to 8 bits, 256 above.
int GetDIBMaxColours(int bitCount);

class CVQ_DIBBase : public CObject {
    DECLARE_DYNCREATE(CVQ_DIBBase)
public:
    enum {
        eOwnsMemory = 0x1,        // header and bits come from AllocCountedMemory and are freed here
        ePremultiplied = 0x2,     // 32-bit pixels with premultiplied alpha
        eCachedBitmapStale = 0x4, // the cached DIB section is dropped before the next alpha draw
    };

    CVQ_DIBBase();
    // An independent copy of the whole source; a null or empty source gives an empty image.
    explicit CVQ_DIBBase(const CVQ_DIBBase* source);
    ~CVQ_DIBBase() override;

    // Adoption and release.
    void Free();
    void Attach(BITMAPINFO* header, BYTE* bits, bool owns, bool premultiplied);
    bool AttachUnowned(BITMAPINFO* header, BYTE* bits);
    bool LoadFrom(IVQ_DIBLoader& loader);

    // Files: by extension (".bmp", ".jpg"/".jpeg", ".png" through GDI+ with the pixel-format code).
    bool Load(const char* path, int format);
    bool LoadBMP(const char* path);
    bool LoadJPG(const char* path);
    bool LoadGDIPlus(const char* path, int format);
    bool LoadFromBitmap(HBITMAP bitmap);
    // An empty, zero-filled bottom-up image.
    bool Create(int width, int height, int bitCount, int coloursUsed);

    // Copies: rect null means the whole source. Modes: 1 stretch, 2 repeat across, 4 repeat down.
    bool CopyFrom(const CVQ_DIBBase* source, const RECT* rect);
    bool CopyRectFrom(const CVQ_DIBBase* source, const RECT* rect, int width, int height, int mode,
                      int interpolation);
    // Nine-cell copy: margins are the widths of the border cells; edge modes left, top, right, bottom
    // (null: all take the centre mode).
    bool CopyFromEx(const CVQ_DIBBase* source, const RECT* rect, const RECT* margins, int width, int height,
                    WORD centreMode, const DWORD* edgeModes, int interpolation);
    // Copies this image's rows into the target at (x, y), converting to the target's bit count.
    void PasteInto(CVQ_DIBBase* target, int x, int y) const;
    // The source rect scaled to the destination rect's size by the mode, pasted there.
    static void PasteScaledPart(CVQ_DIBBase* target, const CVQ_DIBBase* source, const RECT* sourceRect,
                                const RECT* destinationRect, int mode, int interpolation);

    // Queries.
    bool IsEmpty() const { return !m_pHeader || !m_pBits; }
    // Header width and signed height; -1 without header.
    int GetWidth() const;
    int GetHeight() const;
    int GetBitCount() const;
    int GetStride() const;
    int GetImageSize() const;
    bool IsPremultiplied() const { return (m_dwFlags & ePremultiplied) != 0; }
    bool GetKeepCachedBitmap() const { return m_bKeepCachedBitmap; }
    // Row r from the top; null outside the image.
    BYTE* GetScanLine(int row) const;
    // 0xFF00FF for a point outside, an empty image or a bit count that is not 8, 16, 24 or 32.
    COLORREF GetPixel(POINT point) const;
    // The colour at a point known to lie inside: 8-bit through the colour table, 16-bit as 5-5-5.
    COLORREF GetPixelAt(int x, int y) const;

    // Alpha helpers on 32-bit pixels; false and nothing changed otherwise.
    static bool LuminanceToAlpha(BITMAPINFO* header, BYTE* bits, const RGBAColor<short>& colour);
    static bool KeyToAlpha(BITMAPINFO* header, BYTE* bits, BYTE alphaForKey, COLORREF key, BYTE alphaOther);
    static bool PremultiplyAlpha(BITMAPINFO* header, BYTE* bits);
    bool Premultiply();

    // Image-processing bridge.
    bool FillIplHeader(IplImage* image) const;
    // Rotates the source about the centre into this image, which already has its size and format.
    void RotateFrom(const CVQ_DIBBase* source, float centreX, float centreY, float angle);
    // Interpolation 0 nearest, 2 cubic, 3 area averaging, any other linear.
    void ResizeTo(CVQ_DIBBase* target, int interpolation) const;

    // The program-wide default of the keep-cached-bitmap switch of new images (false).
    static bool s_bDefaultKeepCachedBitmap;

    BITMAPINFO* m_pHeader;
    BYTE* m_pBits;
    HBITMAP m_hCachedBitmap;
    DWORD m_dwFlags;
    bool m_bKeepCachedBitmap;
    CString m_strPath;
    RECT m_rect;

private:
    bool CopyWithLoader(IVQ_DIBLoader& loader, const CVQ_DIBBase* source, const RECT* rect);
    int BytesPerPixel() const;
};

class CVQ_DIB : public CVQ_DIBBase {
public:
    CVQ_DIB() = default;
    explicit CVQ_DIB(const CVQ_DIBBase* source) : CVQ_DIBBase(source) {}
    ~CVQ_DIB() override;
};
