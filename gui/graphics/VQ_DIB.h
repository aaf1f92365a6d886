// The toolkit's image: a packed device-independent bitmap (header with colour table, pixel rows).
#pragma once

#include "platform/mfc/Mfc.h"
#include "foundation/VqGeometry.h"

#include <cstddef>

struct IplImage;
class IVQ_DIBLoader;
class IVQMemoryRC;
struct tagsVQGUIGenericOptions;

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
        eCachedBitmapStale = 0x4, // pixels changed: the cached DIB section and kept copies are made anew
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

    // Drawing (each does nothing without pixels or DC). Source positions count from the image's top.
    // The whole image 1:1 at (x, y).
    void Draw(CDC* dc, int x, int y, DWORD rop, BYTE alpha);
    // A w x h part 1:1 with SRCCOPY; only a premultiplied image blends (per-pixel and constant alpha).
    void DrawPart(CDC* dc, int x, int y, int w, int h, int srcX, int srcY, BYTE alpha);
    // StretchDIBits in HALFTONE mode; a premultiplied image goes through DrawAlpha instead.
    void DrawStretched(CDC* dc, int x, int y, int w, int h, int srcX, int srcY, int srcW, int srcH, DWORD rop,
                       BYTE alpha);
    // AlphaBlend of a premultiplied 32-bit image through the cached DIB section.
    void DrawAlpha(CDC* dc, int x, int y, int w, int h, int srcX, int srcY, int srcW, int srcH, BYTE alpha);
    // The whole image leaving out 24-bit pixels of exactly 0xFF00FF; other bit counts are drawn whole.
    void DrawKeyed(CDC* dc, int x, int y);
    // A w x h part (-1: the image's width or height) leaving out 24-bit pixels equal to the key. Nothing
    // for a negative source position or size or a part beyond the image.
    void DrawTransparent(CDC* dc, int x, int y, int srcX, int srcY, int w, int h, COLORREF key);
    // The whole 24-bit image leaving out pixels near the key (squared distance). Through TransparentBlt
    // (when there and not perPixel) pixels nearer than the tolerance are first set to the key in the image
    // itself; per pixel, only pixels farther than the tolerance are drawn. A negative tolerance counts as 0.
    void DrawKeyedTolerance(CDC* dc, int x, int y, COLORREF key, int tolerance, bool perPixel);
    // The whole 24-bit image one row below y, the key left out, the rest blended with the constant alpha.
    void DrawToHDC(HDC dc, int x, int y, COLORREF key, BYTE alpha);
    // The whole 24-bit image greyed (factor -1 or less) or tinted: (c + mean x factor) / (factor + 1),
    // clamped to 0..255.
    void DrawGrey(CDC* dc, int x, int y, float factor);
    // Nine-cell skin drawing into the rectangle by the options.
    void DrawSkin(CDC* dc, const RECT* dstRect, const tagsVQGUIGenericOptions* options);
    // The options built from the arguments (null borders, inner piece: none; null edge modes: all take
    // mode; fill -1: none), then DrawSkin.
    void DrawSkinEx(CDC* dc, const RECT* dstRect, const RECT* srcRect, const RECT* borders, WORD mode,
                    const DWORD* edgeModes, const RECT* inner, COLORREF fill);
    // DrawSkin with the colour-key flag set.
    void DrawSkinKeyed(CDC* dc, const RECT* dstRect, const tagsVQGUIGenericOptions* options);

    // The same into a memory rendering context: it is first marked transparent exactly when the image
    // is premultiplied, then drawn into through its DC. Nothing for a null context.
    void DrawToMemoryRC(IVQMemoryRC* rc, int x, int y, DWORD rop);
    void DrawPartToMemoryRC(IVQMemoryRC* rc, int x, int y, int w, int h, int srcX, int srcY, BYTE alpha);
    void DrawStretchedToMemoryRC(IVQMemoryRC* rc, int x, int y, int w, int h, int srcX, int srcY, int srcW,
                                 int srcH, DWORD rop, BYTE alpha);
    void DrawSkinToMemoryRC(IVQMemoryRC* rc, const RECT* dstRect, const tagsVQGUIGenericOptions* options);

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
    // StretchDIBits (HALFTONE, brush origin 0, 0) of a part whose source y counts from the top.
    void StretchBits(HDC dc, int x, int y, int w, int h, int srcX, int srcY, int srcW, int srcH,
                     DWORD rop) const;
    void DrawWholePlain(HDC dc, int x, int y) const {
        StretchBits(dc, x, y, GetWidth(), abs(GetHeight()), 0, 0, GetWidth(), abs(GetHeight()), SRCCOPY);
    }
    bool CopyWithLoader(IVQ_DIBLoader& loader, const CVQ_DIBBase* source, const RECT* rect);
    int BytesPerPixel() const;
};

class CVQ_DIB : public CVQ_DIBBase {
public:
    CVQ_DIB() = default;
    explicit CVQ_DIB(const CVQ_DIBBase* source) : CVQ_DIBBase(source) {}
    ~CVQ_DIB() override;
};
