// GDI wrappers of the MFC stand-in: CGdiObject and its kinds, CDC and the window DCs.
#pragma once

#include "platform/mfc/MfcString.h"
#include "platform/mfc/MfcTypes.h"

// The forward declaration is enough because CWnd appears below only as a pointer; code that calls
// into a window needs the full class.
class CWnd;

// Owns its GDI object (deleted on destruction) unless it was made by FromHandle.
class CGdiObject : public CObject {
    DECLARE_DYNCREATE(CGdiObject)
public:
    // Supports two-step creation: declare the wrapper empty, then call a Create function or Attach
    // and check its BOOL.
    CGdiObject() : m_hObject(NULL) {}
    ~CGdiObject() override;

    // NULL for a NULL object pointer too.
    HGDIOBJ GetSafeHandle() const;
    // Lends the handle to a GDI call. The wrapper keeps holding it, so the caller must not delete
    // it.
    operator HGDIOBJ() const { return GetSafeHandle(); }

    // The attached wrapper of hObject, else a temporary one deleted when the thread is idle.
    static CGdiObject* FromHandle(HGDIOBJ hObject);
    // Pointers that FromHandle returned for unattached handles dangle after this, so never keep
    // one beyond the current message.
    static void DeleteTempMap();

    // From here on the destructor deletes hObject, so nothing else may still count as its owner.
    BOOL Attach(HGDIOBJ hObject);
    HGDIOBJ Detach();
    // Select the object out of every DC first; GDI objects must not be deleted while a DC still
    // uses them.
    BOOL DeleteObject();
    // nCount is the buffer size in bytes, and the structure must suit the kind of object. The
    // typed getters below, such as GetLogPen and GetBitmap, pass matching pairs; a result of 0
    // means nothing was filled in.
    int GetObject(int nCount, LPVOID lpObject) const;
    UINT GetObjectType() const;
    BOOL CreateStockObject(int nIndex);
    BOOL UnrealizeObject();

    // NULL when nothing is held. Assigning it directly bypasses the map of attached objects, so
    // FromHandle would not find this wrapper; use Attach and Detach.
    HGDIOBJ m_hObject;

protected:
    // The wrapper of h as an object of pClass (a temporary of that class when none is attached).
    static CGdiObject* FromHandleOf(HGDIOBJ h, CRuntimeClass* pClass);
    // Gives CDC the protected FromHandleOf, which wraps a raw handle in a stated class such as
    // CPen or CBrush.
    friend class CDC;
};

// The kinds from CPen to CRgn add typed creators and conversions but no data. The handle and its
// ownership stay in the base.
class CPen : public CGdiObject {
    DECLARE_DYNCREATE(CPen)
public:
    CPen() = default;
    // Throws CResourceException when the pen cannot be made.
    CPen(int nPenStyle, int nWidth, COLORREF crColor);

    // Hides the base version so that parameter and result are both of the pen type.
    static CPen* FromHandle(HPEN hPen);
    // HGDIOBJ is an untyped pointer, so the cast checks nothing; the wrapper must really hold a
    // pen.
    operator HPEN() const { return static_cast<HPEN>(GetSafeHandle()); }
    // Width 0 gives a one-pixel line whatever the mapping mode. Dashed and dotted styles work only
    // up to a width of one device unit; wider pens draw solid.
    BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);
    BOOL CreatePenIndirect(LPLOGPEN lpLogPen);
    int GetLogPen(LOGPEN* pLogPen) const { return GetObject(sizeof(LOGPEN), pLogPen); }
};

// Needed because CBrush takes a bitmap by pointer before CBitmap is defined.
class CBitmap;

class CBrush : public CGdiObject {
    DECLARE_DYNCREATE(CBrush)
public:
    CBrush() = default;
    // Each throws CResourceException when the brush cannot be made.
    explicit CBrush(COLORREF crColor);
    // nIndex is an HS_ hatch style and crColor colours its lines. The gaps follow the DC's
    // background mode and colour.
    CBrush(int nIndex, COLORREF crColor);
    // explicit keeps a bitmap pointer from silently turning into a brush in a call that expects a
    // CBrush.
    explicit CBrush(CBitmap* pBitmap);

    static CBrush* FromHandle(HBRUSH hBrush);
    operator HBRUSH() const { return static_cast<HBRUSH>(GetSafeHandle()); }
    BOOL CreateSolidBrush(COLORREF crColor);
    BOOL CreateHatchBrush(int nIndex, COLORREF crColor);
    // Deleting the brush does not delete the bitmap, which still needs its own clean-up.
    BOOL CreatePatternBrush(CBitmap* pBitmap);
    BOOL CreateBrushIndirect(const LOGBRUSH* lpLogBrush);
    BOOL CreateSysColorBrush(int nIndex);
    int GetLogBrush(LOGBRUSH* pLogBrush) const { return GetObject(sizeof(LOGBRUSH), pLogBrush); }
};

class CDC;

class CFont : public CGdiObject {
    DECLARE_DYNCREATE(CFont)
public:
    static CFont* FromHandle(HFONT hFont);
    operator HFONT() const { return static_cast<HFONT>(GetSafeHandle()); }
    // A negative lfHeight asks for character height, a positive one for cell height including
    // internal leading. GDI picks the nearest match when the font is selected, so TRUE does not
    // prove that the named face exists.
    BOOL CreateFontIndirect(const LOGFONTA* lpLogFont);
    // nEscapement and nOrientation are in tenths of a degree: 900 runs the text straight up.
    BOOL CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                    BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                    BYTE nQuality, BYTE nPitchAndFamily, LPCSTR lpszFacename);
    // nPointSize in tenths of a point, converted for pDC (the screen when NULL).
    BOOL CreatePointFont(int nPointSize, LPCSTR lpszFaceName, CDC* pDC = NULL);
    // Here lfHeight holds tenths of a point, not logical units: 120 means 12 points, which is 16
    // pixels at 96 dpi.
    BOOL CreatePointFontIndirect(const LOGFONTA* lpLogFont, CDC* pDC = NULL);
    int GetLogFont(LOGFONTA* pLogFont) const { return GetObject(sizeof(LOGFONTA), pLogFont); }
};

class CBitmap : public CGdiObject {
    DECLARE_DYNCREATE(CBitmap)
public:
    static CBitmap* FromHandle(HBITMAP hBitmap);
    operator HBITMAP() const { return static_cast<HBITMAP>(GetSafeHandle()); }
    // From the resource module holding the bitmap.
    BOOL LoadBitmap(LPCSTR lpszResourceName);
    BOOL LoadBitmap(UINT nIDResource);
    BOOL LoadOEMBitmap(UINT nIDBitmap);
    // Rows in lpBits are padded to 16 bits: at 1 bit per pixel a width of 10 takes 2 bytes a row
    // and a width of 17 takes 4. With NULL the contents start undefined.
    BOOL CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits);
    BOOL CreateBitmapIndirect(LPBITMAP lpBitmap);
    // Pass the window or screen DC, not a new memory DC: that one still holds a monochrome bitmap,
    // so the result would be monochrome too.
    BOOL CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight);
    int GetBitmap(BITMAP* pBitMap) const { return GetObject(sizeof(BITMAP), pBitMap); }
    DWORD SetBitmapBits(DWORD dwCount, const void* lpBits);
    // Size the buffer from GetBitmap as bmWidthBytes times bmHeight: 100 by 50 pixels at 32 bits
    // needs 400 * 50 = 20000 bytes.
    DWORD GetBitmapBits(DWORD dwCount, LPVOID lpBits) const;
};

class CRgn : public CGdiObject {
    DECLARE_DYNCREATE(CRgn)
public:
    static CRgn* FromHandle(HRGN hRgn);
    operator HRGN() const { return static_cast<HRGN>(GetSafeHandle()); }
    // The right and bottom edges are excluded: (0, 0, 10, 10) covers pixels 0 to 9 each way.
    BOOL CreateRectRgn(int x1, int y1, int x2, int y2);
    BOOL CreateRectRgnIndirect(LPCRECT lpRect);
    BOOL CreateEllipticRgn(int x1, int y1, int x2, int y2);
    BOOL CreateEllipticRgnIndirect(LPCRECT lpRect);
    // x3 and y3 are the full width and height of the corner ellipse, not its radii.
    BOOL CreateRoundRectRgn(int x1, int y1, int x2, int y2, int x3, int y3);
    BOOL CreatePolygonRgn(const POINT* lpPoints, int nCount, int nMode);
    // Changes the region already held instead of creating one, so a Create function must have
    // succeeded before.
    void SetRectRgn(int x1, int y1, int x2, int y2);
    void SetRectRgn(LPCRECT lpRect);
    // Into this region, which must exist (CreateRectRgn(0, 0, 0, 0) first).
    int CombineRgn(const CRgn* pRgn1, const CRgn* pRgn2, int nCombineMode);
    // Like the other int results here, this is a region type: ERROR is 0, and NULLREGION is
    // nonzero although the region is empty.
    int CopyRgn(const CRgn* pRgnSrc);
    BOOL EqualRgn(const CRgn* pRgn) const;
    int OffsetRgn(int x, int y);
    int OffsetRgn(POINT point) { return OffsetRgn(point.x, point.y); }
    int GetRgnBox(LPRECT lpRect) const;
    BOOL PtInRegion(int x, int y) const;
    BOOL PtInRegion(POINT point) const { return PtInRegion(point.x, point.y); }
    BOOL RectInRegion(LPCRECT lpRect) const;
};

// A device context; deletes a DC it holds on destruction (the window DCs release theirs instead).
class CDC : public CObject {
    DECLARE_DYNCREATE(CDC)
public:
    CDC() : m_hDC(NULL), m_hAttribDC(NULL) {}
    ~CDC() override;

    HDC GetSafeHdc() const;
    operator HDC() const { return GetSafeHdc(); }

    static CDC* FromHandle(HDC hDC);
    static void DeleteTempMap();
    // A plain CDC deletes what it holds, so a DC obtained from ::GetDC must be detached and
    // released before the destructor runs.
    BOOL Attach(HDC hDC);
    HDC Detach();

    // The new memory DC starts with a 1 by 1 monochrome bitmap. Select a real bitmap before
    // drawing, and put the old one back before the DC or the bitmap is deleted.
    BOOL CreateCompatibleDC(CDC* pDC);
    BOOL CreateDC(LPCSTR lpszDriverName, LPCSTR lpszDeviceName, LPCSTR lpszOutput,
                  const DEVMODEA* lpInitData);
    BOOL DeleteDC();
    int SaveDC();
    // -1 undoes the latest SaveDC. A positive level also drops those saved after it: with levels
    // 1, 2 and 3 saved, RestoreDC(1) discards 2 and 3 as well.
    BOOL RestoreDC(int nSavedDC);
    int GetDeviceCaps(int nIndex) const;
    CWnd* GetWindow() const;

    // Objects: each returns the previously selected one (a temporary when not attached).
    CGdiObject* SelectStockObject(int nIndex);
    // Keep the result and select it back before pPen is destroyed. As it may be a temporary, use
    // it within the same message.
    CPen* SelectObject(CPen* pPen);
    CBrush* SelectObject(CBrush* pBrush);
    CFont* SelectObject(CFont* pFont);
    // GDI accepts a bitmap only in a memory DC, and in just one DC at a time.
    CBitmap* SelectObject(CBitmap* pBitmap);
    CGdiObject* SelectObject(CGdiObject* pObject);
    // Works on raw handles, so the result does not depend on a temporary wrapper and can be kept
    // across idle time.
    HGDIOBJ SelectObject(HGDIOBJ hObject);
    // Returns the region type, as SelectClipRgn.
    int SelectObject(CRgn* pRgn);
    CPen* GetCurrentPen() const;
    CBrush* GetCurrentBrush() const;
    CFont* GetCurrentFont() const;
    CBitmap* GetCurrentBitmap() const;

    // Colours and modes
    COLORREF GetBkColor() const { return ::GetBkColor(m_hAttribDC); }
    // The setters of this group return the previous value, which the caller can pass back to
    // restore the DC.
    COLORREF SetBkColor(COLORREF crColor) { return ::SetBkColor(m_hDC, crColor); }
    int GetBkMode() const { return ::GetBkMode(m_hAttribDC); }
    int SetBkMode(int nBkMode) { return ::SetBkMode(m_hDC, nBkMode); }
    COLORREF GetTextColor() const { return ::GetTextColor(m_hAttribDC); }
    COLORREF SetTextColor(COLORREF crColor) { return ::SetTextColor(m_hDC, crColor); }
    int GetROP2() const { return ::GetROP2(m_hAttribDC); }
    int SetROP2(int nDrawMode) { return ::SetROP2(m_hDC, nDrawMode); }
    int GetStretchBltMode() const { return ::GetStretchBltMode(m_hAttribDC); }
    // After choosing HALFTONE, set the brush origin again, or patterned brushes come out
    // misaligned.
    int SetStretchBltMode(int nStretchMode) { return ::SetStretchBltMode(m_hDC, nStretchMode); }
    UINT GetTextAlign() const { return ::GetTextAlign(m_hAttribDC); }
    UINT SetTextAlign(UINT nFlags) { return ::SetTextAlign(m_hDC, nFlags); }
    int GetMapMode() const { return ::GetMapMode(m_hAttribDC); }
    int SetMapMode(int nMapMode) { return ::SetMapMode(m_hDC, nMapMode); }
    int SetTextCharacterExtra(int nCharExtra) { return ::SetTextCharacterExtra(m_hDC, nCharExtra); }

    // Coordinates
    CPoint GetViewportOrg() const;
    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(POINT point) { return SetViewportOrg(point.x, point.y); }
    CPoint OffsetViewportOrg(int nWidth, int nHeight);
    CPoint GetWindowOrg() const;
    // Names the logical point shown at the viewport origin: in MM_TEXT, SetWindowOrg(0, 50) puts
    // logical y 50 at the top, moving the drawing up by 50.
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(POINT point) { return SetWindowOrg(point.x, point.y); }
    CPoint OffsetWindowOrg(int nWidth, int nHeight);
    // Extents count only in MM_ISOTROPIC and MM_ANISOTROPIC. For MM_ISOTROPIC set the window
    // extent first, since GDI then fits the viewport to it. Window 100 with viewport 200 makes one
    // logical unit 2 pixels.
    CSize SetViewportExt(int cx, int cy);
    CSize SetWindowExt(int cx, int cy);
    void DPtoLP(LPPOINT lpPoints, int nCount = 1) const { ::DPtoLP(m_hAttribDC, lpPoints, nCount); }
    // A RECT is laid out like two POINTs, so the cast converts both corners in one call. If the
    // mapping flips an axis, top can end up greater than bottom.
    void DPtoLP(LPRECT lpRect) const { ::DPtoLP(m_hAttribDC, reinterpret_cast<LPPOINT>(lpRect), 2); }
    void LPtoDP(LPPOINT lpPoints, int nCount = 1) const { ::LPtoDP(m_hAttribDC, lpPoints, nCount); }
    void LPtoDP(LPRECT lpRect) const { ::LPtoDP(m_hAttribDC, reinterpret_cast<LPPOINT>(lpRect), 2); }
    CPoint GetBrushOrg() const;
    // Takes effect for the next brush selected, so call it before SelectObject.
    CPoint SetBrushOrg(int x, int y);
    CPoint SetBrushOrg(POINT point) { return SetBrushOrg(point.x, point.y); }

    // Clipping
    int GetClipBox(LPRECT lpRect) const { return ::GetClipBox(m_hDC, lpRect); }
    // GDI copies the region, so pRgn may be changed or deleted afterwards. Its coordinates are
    // device units, unlike the logical ones of ExcludeClipRect and IntersectClipRect.
    int SelectClipRgn(CRgn* pRgn);
    int SelectClipRgn(CRgn* pRgn, int nMode);
    int ExcludeClipRect(int x1, int y1, int x2, int y2) { return ::ExcludeClipRect(m_hDC, x1, y1, x2, y2); }
    int ExcludeClipRect(LPCRECT lpRect) {
        return ExcludeClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
    }
    int IntersectClipRect(int x1, int y1, int x2, int y2) {
        return ::IntersectClipRect(m_hDC, x1, y1, x2, y2);
    }
    int IntersectClipRect(LPCRECT lpRect) {
        return IntersectClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
    }
    int OffsetClipRgn(int x, int y) { return ::OffsetClipRgn(m_hDC, x, y); }
    BOOL PtVisible(int x, int y) const { return ::PtVisible(m_hDC, x, y); }
    BOOL PtVisible(POINT point) const { return PtVisible(point.x, point.y); }
    BOOL RectVisible(LPCRECT lpRect) const { return ::RectVisible(m_hDC, lpRect); }

    // Lines and shapes
    CPoint GetCurrentPosition() const;
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT point) { return MoveTo(point.x, point.y); }
    // Leaves out the end point but moves the current position there: MoveTo(0, 0) and LineTo(10,
    // 0) paint x 0 to 9.
    BOOL LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
    BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
    BOOL Polyline(const POINT* lpPoints, int nCount) { return ::Polyline(m_hDC, lpPoints, nCount); }
    BOOL Polygon(const POINT* lpPoints, int nCount) { return ::Polygon(m_hDC, lpPoints, nCount); }
    // Outlines with the current pen and fills with the current brush; select a NULL_BRUSH for the
    // outline alone.
    BOOL Rectangle(int x1, int y1, int x2, int y2) { return ::Rectangle(m_hDC, x1, y1, x2, y2); }
    BOOL Rectangle(LPCRECT lpRect) {
        return Rectangle(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
    }
    BOOL Ellipse(int x1, int y1, int x2, int y2) { return ::Ellipse(m_hDC, x1, y1, x2, y2); }
    BOOL Ellipse(LPCRECT lpRect) { return Ellipse(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
    BOOL RoundRect(int x1, int y1, int x2, int y2, int x3, int y3) {
        return ::RoundRect(m_hDC, x1, y1, x2, y2, x3, y3);
    }
    BOOL RoundRect(LPCRECT lpRect, POINT point) {
        return RoundRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, point.x, point.y);
    }
    void FillRect(LPCRECT lpRect, CBrush* pBrush);
    void FrameRect(LPCRECT lpRect, CBrush* pBrush);
    void InvertRect(LPCRECT lpRect) { ::InvertRect(m_hDC, lpRect); }
    // Fills with the colour through the background colour, which it leaves changed.
    void FillSolidRect(LPCRECT lpRect, COLORREF clr);
    // cx and cy are sizes, not a corner: x 10 with cx 5 fills pixels 10 to 14.
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF clr);
    void Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight);
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight);
    // Drawn by XOR, so a second call with the same rectangle removes it.
    void DrawFocusRect(LPCRECT lpRect) { ::DrawFocusRect(m_hDC, lpRect); }
    // lpRect is not const because BF_ADJUST shrinks it to the area inside the edge.
    BOOL DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags) { return ::DrawEdge(m_hDC, lpRect, nEdge, nFlags); }
    BOOL DrawFrameControl(LPRECT lpRect, UINT nType, UINT nState) {
        return ::DrawFrameControl(m_hDC, lpRect, nType, nState);
    }
    BOOL DrawIcon(int x, int y, HICON hIcon) { return ::DrawIcon(m_hDC, x, y, hIcon); }
    BOOL DrawIcon(POINT point, HICON hIcon) { return DrawIcon(point.x, point.y, hIcon); }
    BOOL FillRgn(CRgn* pRgn, CBrush* pBrush);
    BOOL FrameRgn(CRgn* pRgn, CBrush* pBrush, int nWidth, int nHeight);
    BOOL InvertRgn(CRgn* pRgn);
    BOOL PaintRgn(CRgn* pRgn);

    // Bitmaps and pixels
    BOOL PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop) {
        return ::PatBlt(m_hDC, x, y, nWidth, nHeight, dwRop);
    }
    BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop);
    // Source and destination sizes of opposite sign mirror the picture. The stretch mode of this
    // DC, not of pSrcDC, decides how pixels are merged.
    BOOL StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                    int nSrcHeight, DWORD dwRop);
    BOOL TransparentBlt(int xDest, int yDest, int nDestWidth, int nDestHeight, CDC* pSrcDC, int xSrc,
                        int ySrc, int nSrcWidth, int nSrcHeight, UINT clrTransparent);
    // With AC_SRC_ALPHA the source colours must already be multiplied by alpha: red 200 at alpha
    // 128 is stored as 200 * 128 / 255, about 100.
    BOOL AlphaBlend(int xDest, int yDest, int nDestWidth, int nDestHeight, CDC* pSrcDC, int xSrc, int ySrc,
                    int nSrcWidth, int nSrcHeight, BLENDFUNCTION blend);
    // Gives CLR_INVALID for a point outside the clip region.
    COLORREF GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
    COLORREF GetPixel(POINT point) const { return GetPixel(point.x, point.y); }
    COLORREF SetPixel(int x, int y, COLORREF crColor) { return ::SetPixel(m_hDC, x, y, crColor); }
    COLORREF SetPixel(POINT point, COLORREF crColor) { return SetPixel(point.x, point.y, crColor); }
    BOOL SetPixelV(int x, int y, COLORREF crColor) { return ::SetPixelV(m_hDC, x, y, crColor); }

    // Text
    BOOL TextOut(int x, int y, LPCSTR lpszString, int nCount) {
        return ::TextOutA(m_hDC, x, y, lpszString, nCount);
    }
    BOOL TextOut(int x, int y, const CString& str) { return TextOut(x, y, str, str.GetLength()); }
    // ETO_OPAQUE fills lpRect with the background colour even when nCount is 0. lpDxWidths holds
    // one advance per character, or is NULL for the font's own spacing.
    BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCSTR lpszString, UINT nCount,
                    LPINT lpDxWidths) {
        return ::ExtTextOutA(m_hDC, x, y, nOptions, lpRect, lpszString, nCount, lpDxWidths);
    }
    BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, const CString& str, LPINT lpDxWidths) {
        return ExtTextOut(x, y, nOptions, lpRect, str, static_cast<UINT>(str.GetLength()), lpDxWidths);
    }
    // With DT_CALCRECT nothing is drawn and lpRect receives the size needed. nCount may be -1 for
    // a terminated string.
    int DrawText(LPCSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat) {
        return ::DrawTextA(m_hDC, lpszString, nCount, lpRect, nFormat);
    }
    int DrawText(const CString& str, LPRECT lpRect, UINT nFormat) {
        return DrawText(str, str.GetLength(), lpRect, nFormat);
    }
    CSize GetTextExtent(LPCSTR lpszString, int nCount) const;
    CSize GetTextExtent(const CString& str) const { return GetTextExtent(str, str.GetLength()); }
    CSize GetOutputTextExtent(LPCSTR lpszString, int nCount) const;
    CSize GetOutputTextExtent(const CString& str) const { return GetOutputTextExtent(str, str.GetLength()); }
    BOOL GetTextMetrics(LPTEXTMETRICA lpMetrics) const { return ::GetTextMetricsA(m_hAttribDC, lpMetrics); }
    int GetTextFace(int nCount, LPSTR lpszFacename) const {
        return ::GetTextFaceA(m_hAttribDC, nCount, lpszFacename);
    }
    int GetTextFace(CString& rString) const;

    // Information contexts and the graphics mode.
    BOOL CreateIC(LPCSTR lpszDriverName, LPCSTR lpszDeviceName, LPCSTR lpszOutput, const void* lpInitData);
    int GetGraphicsMode() const { return ::GetGraphicsMode(m_hAttribDC); }
    int SetGraphicsMode(int iMode) { return ::SetGraphicsMode(m_hDC, iMode); }

    HDC m_hDC;       // output
    // GetBkColor, GetMapMode and similar getters read this handle while their setters write m_hDC.
    // Code that changes one must change the other, or a value just set would not be read back.
    HDC m_hAttribDC; // queries; the same DC here
};

// BeginPaint/EndPaint for the window's WM_PAINT; throws CResourceException when BeginPaint fails.
class CPaintDC : public CDC {
    // Dynamic but not creatable by class, since construction needs a window.
    DECLARE_DYNAMIC(CPaintDC)
public:
    // Use it only while handling WM_PAINT. BeginPaint validates the update region; without it
    // Windows keeps sending WM_PAINT.
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;

    // EndPaint needs the structure BeginPaint filled, so leave it intact; rcPaint tells which area
    // needs redrawing.
    PAINTSTRUCT m_ps;

protected:
    HWND m_hWnd;
};

// GetDC/ReleaseDC of the client area (the screen for a NULL window).
class CClientDC : public CDC {
    DECLARE_DYNAMIC(CClientDC)
public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;

protected:
    // ReleaseDC must name the window given to GetDC, so the handle is kept until destruction.
    HWND m_hWnd;
};

// GetWindowDC/ReleaseDC of the whole window.
class CWindowDC : public CDC {
    DECLARE_DYNAMIC(CWindowDC)
public:
    // The origin is the corner of the whole window, so (0, 0) lies on the frame, not in the client
    // area.
    explicit CWindowDC(CWnd* pWnd);
    ~CWindowDC() override;

protected:
    HWND m_hWnd;
};

// Frees the process-wide map of attached GDI objects (module detach).
void AfxTermGdiMaps();
