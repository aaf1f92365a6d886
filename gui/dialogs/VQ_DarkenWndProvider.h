// Darkens a skinned dialog while it is disabled: a one-colour overlay with the dialog's rectangle and
// region that fades in and out.
#pragma once

#include "foundation/Property.h"
#include "foundation/SmartPointer.h"
#include "gui/animation/VQDecorationWindowBlendEffect.h"
#include "gui/graphics/VQ_DecorationWindow.h"

#include <memory>

class CVQ_BeautyDialog;

class CVQ_DarkenWndProvider {
public:
    static const UINT kStateEnabled = 0x1;
    static const UINT kStateDarkened = 0x2;
    static const BYTE kDefaultAlpha = 130;
    static const int kDefaultBlendIn = 600;
    static const int kDefaultBlendOut = 300;

    CVQ_DarkenWndProvider();
    virtual ~CVQ_DarkenWndProvider();
    CVQ_DarkenWndProvider(const CVQ_DarkenWndProvider&) = delete;
    CVQ_DarkenWndProvider& operator=(const CVQ_DarkenWndProvider&) = delete;

    // A new hidden, transparent overlay over the owner's window rectangle with its region.
    virtual void CreateDarkenWindow(CVQ_BeautyDialog* owner);
    // Destroys the overlay's window (its result; FALSE without overlay) and drops the overlay.
    virtual BOOL DestroyDarkenWindow();
    // Stores the numbers; the colour reaches an existing overlay only.
    virtual void SetDarkenParameters(int blendInDuration, int blendInDelay, int blendOutDuration,
                                     int blendOutDelay, BYTE targetAlpha, const COLORREF* color);
    virtual void SetDarkenEnabled(bool enabled);
    virtual bool IsDarkenEnabled();
    virtual bool IsDarkenQuery();
    // Fades in (darken and enabled) or out.
    virtual void ShowDarkenWindow(bool darken);
    virtual void HideDarkenWindow();

    void MoveDarkenWindow(CVQPoint<int> position);
    void ResizeDarkenWindow(CVQSize<int> size);
    void SyncDarkenRegion(CWnd* owner);

    virtual SmartPointer<CVQ_DecorationWindow> GetDarkenWindow() const { return m_overlay; }
    UINT GetDarkenState() const { return m_nDarkenState; }
    int GetDarkenCount() const { return m_nDarkenCount; }
    BYTE GetDarkenTargetAlpha() const { return m_nTargetAlpha; }
    int GetBlendInDuration() const { return m_nBlendInDuration; }
    int GetBlendOutDuration() const { return m_nBlendOutDuration; }
    CVQDecorationWindowBlendEffect* GetDarkenEffect() const { return m_pEffect.get(); }

private:
    CVQ_DarkenWndProvider* m_pSelf;

public:
    conceptual::Property<CVQ_DarkenWndProvider, SmartPointer<CVQ_DecorationWindow>, 1> DarkenWindow;

private:
    SmartPointer<CVQ_DecorationWindow> m_overlay;
    BYTE m_nTargetAlpha = kDefaultAlpha;
    int m_nBlendInDuration = kDefaultBlendIn;
    int m_nBlendInDelay = 0;
    int m_nBlendOutDuration = kDefaultBlendOut;
    int m_nBlendOutDelay = 0;
    std::unique_ptr<CVQDecorationWindowBlendEffect> m_pEffect;
    UINT m_nDarkenState = kStateEnabled;
    int m_nDarkenCount = 0;
};
