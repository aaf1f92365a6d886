// Interchangeable blit methods (plain, colour key, per-pixel alpha), their shared instances and the
// keyed and blended blits built on them.
#pragma once

#include "foundation/SmartPointer.h"
#include "gui/graphics/VQGenericOptions.h"

class IVQGenericBltOperation {
public:
    virtual ~IVQGenericBltOperation() = default;
    virtual bool Blt(HDC dst, int x, int y, int w, int h, HDC src, int srcX, int srcY,
                     const tagsVQGUIGenericOptions* options) = 0;
    virtual bool StretchBlt(HDC dst, int x, int y, int w, int h, HDC src, int srcX, int srcY, int srcW,
                            int srcH, const tagsVQGUIGenericOptions* options) = 0;
};

// BitBlt/StretchBlt (HALFTONE) with the options' raster op; false without options.
class CVQGenericBltOperationBitBlt : public IVQGenericBltOperation {
public:
    bool Blt(HDC dst, int x, int y, int w, int h, HDC src, int srcX, int srcY,
             const tagsVQGUIGenericOptions* options) override;
    bool StretchBlt(HDC dst, int x, int y, int w, int h, HDC src, int srcX, int srcY, int srcW, int srcH,
                    const tagsVQGUIGenericOptions* options) override;
};

// TransparentBlt with the options' key (0xFF00FF without options).
class CVQGenericBltOperationTransparentBlt : public IVQGenericBltOperation {
public:
    bool Blt(HDC dst, int x, int y, int w, int h, HDC src, int srcX, int srcY,
             const tagsVQGUIGenericOptions* options) override;
    bool StretchBlt(HDC dst, int x, int y, int w, int h, HDC src, int srcX, int srcY, int srcW, int srcH,
                    const tagsVQGUIGenericOptions* options) override;
};

// AlphaBlend with per-pixel alpha and the options' constant alpha (255 without options).
class CVQGenericBltOperationAlphaBlend : public IVQGenericBltOperation {
public:
    bool Blt(HDC dst, int x, int y, int w, int h, HDC src, int srcX, int srcY,
             const tagsVQGUIGenericOptions* options) override;
    bool StretchBlt(HDC dst, int x, int y, int w, int h, HDC src, int srcX, int srcY, int srcW, int srcH,
                    const tagsVQGUIGenericOptions* options) override;
};

typedef SmartPointer<IVQGenericBltOperation> VQBltOperationPtr;

// The shared instances, made on first use.
const VQBltOperationPtr& GetAlphaBlendOperation();
const VQBltOperationPtr& GetBitBltOperation();
const VQBltOperationPtr& GetTransparentBltOperation();

// The operation the cell blits use; DrawSkinBitmap sets it. Empty until then.
const VQBltOperationPtr& GetCurrentBltOperation();
void SetCurrentBltOperation(const VQBltOperationPtr& operation);

// The current operation, and the BitBlt operation when that fails; false without a current operation.
bool BltWithFallback(HDC dst, int x, int y, int w, int h, HDC src, int srcX, int srcY,
                     const tagsVQGUIGenericOptions* options);
bool StretchBltWithFallback(HDC dst, int x, int y, int w, int h, HDC src, int srcX, int srcY, int srcW,
                            int srcH, const tagsVQGUIGenericOptions* options);

// Copies the source rectangle onto the destination rectangle leaving out the key colour; without
// TransparentBlt (or when it fails) the picture is stretched plainly.
bool TransparentDraw(HDC dst, const RECT* dstRect, HDC src, const RECT* srcRect, COLORREF key);

// The mask method of a colour-key copy: w x h from (srcX, srcY) to (x, y), unstretched. The source is
// changed while it works and restored. False when a work DC or bitmap cannot be made.
bool MaskTransparentBlt(HDC dst, int x, int y, int dstW, int dstH, HDC src, int srcX, int srcY, int w, int h,
                        COLORREF key);

// Blends the source rectangle (per-pixel alpha and the constant alpha) into the destination rectangle,
// stretched when the sizes differ. A null or empty source rectangle is read 1:1 from its top-left corner.
bool AlphaBlendBlt(HDC dst, const RECT* dstRect, HDC src, const RECT* srcRect, BYTE alpha);
