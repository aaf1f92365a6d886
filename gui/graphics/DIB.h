// The older self-contained bitmap class: BMP streams, bitmap resources and JPEG files into C-heap
// blocks, vertical joining, plain, greyed and keyed drawing. Failures are reported in message boxes.
#pragma once

#include "platform/mfc/Mfc.h"

class CDIB : public CObject {
    DECLARE_DYNCREATE(CDIB)
public:
    // A 16 x 16 grey image of one byte per pixel, as made by class name.
    CDIB();
    ~CDIB() override;

    virtual BOOL Create(int width, int height, int bytesPerPixel);
    virtual BOOL CreateFromPacked(const BITMAPINFO* header, const BYTE* bits);
    // A BMP file from the file's current position.
    virtual BOOL Read(HANDLE file);
    virtual BOOL LoadFromResource(UINT id);
    virtual BOOL LoadJPEG(const char* fileName);
    // Joins an image of the same width and bit count: its rows first in memory, then this image's.
    virtual BOOL AppendRows(const BITMAPINFO* header, const BYTE* bits);
    virtual BOOL AppendDIB(const CDIB* other);
    // Source positions count from the top-left corner of the image.
    virtual void StretchDraw(CDC* pDC, int x, int y, int w, int h, int sourceX, int sourceY, int sourceW,
                             int sourceH);
    // The source part is w x h, or the whole image size when whole is set.
    virtual void DrawPart(CDC* pDC, int x, int y, int w, int h, int sourceX, int sourceY, BOOL whole);
    virtual void Draw(CDC* pDC, int x, int y);
    virtual void DrawToScreen(int x, int y);
    virtual void DrawKeyed(CDC* pDC, int x, int y, int alpha);
    virtual void DrawGrey(CDC* pDC, int x, int y);
    virtual void DrawPartErase(CDC* pDC, int x, int y, int w, int h, int sourceX, int sourceY, BOOL whole);
    // Header width and height; -1 without image.
    virtual int GetWidth() const;
    virtual int GetHeight() const;

    const BITMAPINFO* GetHeader() const { return m_pHeader; }
    const BYTE* GetBits() const { return m_pBits; }

private:
    void Adopt(BITMAPINFO* header, BYTE* bits);
    void FreeImage();
    int GetStride() const;
    void Blit(CDC* pDC, int x, int y, int w, int h, int sourceX, int sourceY, int sourceW, int sourceH,
              DWORD rop);

    BITMAPINFO* m_pHeader;
    BYTE* m_pBits;
};
