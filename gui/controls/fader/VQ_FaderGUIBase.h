// The fader's look: skin bitmaps, generic drawing options, colours, thumb size and margins, and the
// geometry of track and thumb (value to pixel and back, hit test, page-step direction).
#pragma once

#include "foundation/SmartPointer.h"
#include "gui/controls/fader/VQ_FaderGUIBaseListener.h"
#include "gui/core/VQPropertyChangedListener.h"
#include "gui/core/VQ_ControlGUIBase.h"
#include "gui/graphics/VQGenericOptions.h"
#include "gui/graphics/VQ_DIB.h"

#include <memory>
#include <vector>

class CVQ_Fader;
struct FaderTrackCache;

// The outline of a proportional thumb (off by default).
struct tagsVQFThumbStyle {
    int outline = 0;
    int penStyle = PS_SOLID;
    int penWidth = 1;
    COLORREF colour = 0;
};

// Bitmap slots.
enum EFaderSlot {
    eFaderBackground = 0,
    eFaderBackgroundDefault = 1,
    eFaderThumb = 2,
    eFaderThumbDefault = 3,
    eFaderThumbBlink = 4,
    eFaderThumbDisabled = 5,
    eFaderIndicator = 6,
    eFaderSpare = 7,
    eFaderSlotCount = 8,
};

// The look's shared state.
struct FaderDrawing {
    FaderDrawing();

    std::vector<RGBAColor<short>> colours;
    CVQRect<int> textMargins;
    int textFormat = 0;
    BYTE alpha = 255;
    int flags = 0; // bit 0: the picture is up to date
    int thumbPos = 0;
    int trackEnd = 0;
    int trackStart = 0;
    int defaultPos = 0;
    RECT thumbRect = {0, 0, 0, 0};
    CVQRect<int> thumbMargins;
    int thumbHeight = 0;
    int thumbWidth = 0;
    int minThumbSize = 10;
    float thumbSizePercent = -1.0f;
    int tickSpacing = 0;
    int tickMode = 0;
    SmartPointer<tagsVQFThumbStyle> thumbStyle;
    RECT placements[eFaderSlotCount] = {};
    SmartPointer<CVQ_DIB> bitmaps[eFaderSlotCount];
    SmartPointer<tagsVQGUIGenericOptions> backgroundGeneric;
    SmartPointer<tagsVQGUIGenericOptions> thumbGeneric;
    SmartPointer<tagsVQGUIGenericOptions> indicatorGeneric;
};

class CVQ_FaderGUIBase : public CVQ_ControlGUIBase,
                         public CVQ_FaderGUIBaseListenerAccu,
                         public CVQPropertyChangedListener {
public:
    template <class T> using LookProp = conceptual::Property<CVQ_FaderGUIBase, T>;

    CVQ_FaderGUIBase();
    ~CVQ_FaderGUIBase() override;

    // The fader whose property events the look hears (set by the fader).
    void SetFader(CVQ_Fader* fader) { m_pFader = fader; }

    void SetDirty(CVQ_ControlBase* control) override;
    // Always false: marks the drawing stale.
    bool IsUpToDate() const override;
    void DrawNormal(IVQMemoryRC* rc, CVQ_ControlBase* control) override;
    void DrawDisabled(IVQMemoryRC* rc, CVQ_ControlBase* control) override;
    void DrawHighlighted(IVQMemoryRC* rc, CVQ_ControlBase* control) override;
    void DrawPressed(IVQMemoryRC* rc, CVQ_ControlBase* control) override;
    BYTE GetAlpha() const override;
    void SetAlpha(BYTE alpha) override;
    RGBAColor<short> GetTextColor() const override;
    // Colour 0, without marking the drawing stale.
    void SetTextColor(RGBAColor<short> color) override;
    CVQRect<int> GetTextMargins() const override;
    void SetTextMargins(CVQRect<int> margins) override;
    UINT GetTextFormat() const override;
    void SetTextFormat(UINT format) override;
    int GetAdvancedTextMode() const override { return 0; }
    void SetAdvancedTextMode(int) override {}

    // Accessors of the Property members.
    long GetThumbPos() const;
    void SetThumbPos(long pos);
    long GetTrackEnd() const;
    void SetTrackEnd(long pos);
    long GetTrackStart() const;
    void SetTrackStart(long pos);
    long GetDefaultPos() const;
    void SetDefaultPos(long pos);
    CVQSize<int> GetThumbSize() const;
    void SetThumbSize(CVQSize<int> size);
    int GetMinThumbSize() const;
    void SetMinThumbSize(int size);
    CVQRect<int> GetThumbRect() const;
    void SetThumbRect(CVQRect<int> rect);
    CVQRect<int> GetThumbMargins() const;
    void SetThumbMargins(CVQRect<int> margins);
    float GetThumbSizePercent() const;
    void SetThumbSizePercent(float percent);
    SmartPointer<tagsVQFThumbStyle> GetThumbStyle() const;
    void SetThumbStyle(SmartPointer<tagsVQFThumbStyle> style);
    RGBAColor<short> GetColour(int index) const;
    void SetColour(int index, RGBAColor<short> colour);
    template <int I> RGBAColor<short> GetColourAt() const { return GetColour(I); }
    template <int I> void SetColourAt(RGBAColor<short> colour) { SetColour(I, colour); }
    SmartPointer<CVQ_DIB> GetBitmap(int slot) const;
    // The replaced bitmap's pixels are freed (when no one else holds it).
    void SetBitmap(int slot, SmartPointer<CVQ_DIB> bitmap);
    template <int I> SmartPointer<CVQ_DIB> GetBitmapAt() const { return GetBitmap(I); }
    template <int I> void SetBitmapAt(SmartPointer<CVQ_DIB> bitmap) { SetBitmap(I, bitmap); }
    SmartPointer<tagsVQGUIGenericOptions> GetBackgroundGeneric() const;
    void SetBackgroundGeneric(SmartPointer<tagsVQGUIGenericOptions> options);
    SmartPointer<tagsVQGUIGenericOptions> GetThumbGeneric() const;
    void SetThumbGeneric(SmartPointer<tagsVQGUIGenericOptions> options);
    SmartPointer<tagsVQGUIGenericOptions> GetIndicatorGeneric() const;
    void SetIndicatorGeneric(SmartPointer<tagsVQGUIGenericOptions> options);

    LookProp<long> thumbPos;
    LookProp<long> trackEnd;
    LookProp<long> trackStart;
    LookProp<long> defaultPos;
    LookProp<CVQSize<int>> thumbSize;
    LookProp<int> minThumbSize;
    LookProp<CVQRect<int>> thumbRect;
    LookProp<CVQRect<int>> thumbMargins;
    LookProp<float> thumbSizePercent;
    LookProp<SmartPointer<tagsVQFThumbStyle>> thumbStyle;
    LookProp<RGBAColor<short>> colour0;
    LookProp<RGBAColor<short>> colour1;
    LookProp<RGBAColor<short>> colour2;
    LookProp<RGBAColor<short>> colour3;
    LookProp<RGBAColor<short>> colour4;
    LookProp<RGBAColor<short>> colour5;
    LookProp<SmartPointer<CVQ_DIB>> bitmap0;
    LookProp<SmartPointer<CVQ_DIB>> bitmap1;
    LookProp<SmartPointer<CVQ_DIB>> bitmap2;
    LookProp<SmartPointer<CVQ_DIB>> bitmap3;
    LookProp<SmartPointer<CVQ_DIB>> bitmap4;
    LookProp<SmartPointer<CVQ_DIB>> bitmap5;
    LookProp<SmartPointer<CVQ_DIB>> bitmap6;
    LookProp<SmartPointer<CVQ_DIB>> bitmap7;
    LookProp<SmartPointer<tagsVQGUIGenericOptions>> backgroundGeneric;
    LookProp<SmartPointer<tagsVQGUIGenericOptions>> thumbGeneric;
    LookProp<SmartPointer<tagsVQGUIGenericOptions>> indicatorGeneric;

    // Geometry.
    void UpdateTrackRange(const CVQ_Fader* fader);
    int ValueToPos(int value, const CVQ_Fader* fader) const;
    // Not clamped; SetPos clamps.
    int PosToValue(POINT point, const CVQ_Fader* fader);
    void PlaceThumb(RECT origin, const CVQ_Fader* fader);
    bool HitThumb(POINT point, const CVQ_Fader* fader) const;
    // Whether a page step is due at point; negates step for the value-decreasing side.
    bool PageStepDirection(POINT point, int& step, const CVQ_Fader* fader) const;
    // Only with VQF_GADGETFADER; a NaN percent is refused.
    void ApplyThumbSizePercent(float percent, const CVQ_Fader* fader);
    void ApplyThumbMargins(RECT margins, const CVQ_Fader* fader);
    // FALSE for a refused placement or a picture that could not be made (the slot keeps its bitmap);
    // TRUE with a null source (nothing changes).
    BOOL LoadSkinBitmap(int slot, CVQ_DIBBase* source, RECT placement, const CVQ_Fader* fader);

    void OnPropertyChanged(CVQ_Sender* sender, UINT propertyId) override;

    // Drawing.
    void Draw(IVQMemoryRC* rc, CVQ_ControlBase* control);
    void DrawTrack(IVQMemoryRC* rc, const RECT& rect, const CVQ_Fader* fader);
    void DrawPositionIndicator(IVQMemoryRC* rc, const RECT& rect, const CVQ_Fader* fader);
    void DrawThumb(IVQMemoryRC* rc, const RECT& rect, const CVQ_Fader* fader);
    bool BuildGenericBitmap(CVQ_DIB* destination, const CVQ_DIBBase* source, const RECT& placement,
                            const CVQ_Fader* fader);

    bool IsStale() const { return (m_drawing->flags & 1) == 0; }
    void MarkDrawn() { m_drawing->flags |= 1; }
    // Counts the bitmaps converted for the track cache (for tests and the benchmark).
    int GetTrackCacheBuilds() const { return m_nTrackCacheBuilds; }
    // Counts the thumb bitmaps set, so that pieces cut from one are known to be current.
    int GetThumbGeneration() const { return m_nThumbGeneration; }

private:
    void Touch() { m_drawing->flags &= ~1; }
    void DropTrackCache();
    // Paints the whole track bitmap over rect from a cache kept at the control's size.
    bool DrawCachedTrack(CDC* dc, const RECT& rect, CVQ_DIB* bitmap, const tagsVQGUIGenericOptions* generic);
    void DrawSmallTrack(CDC* dc, const RECT& rect, const CVQ_Fader* fader);
    void DrawProportionalThumb(IVQMemoryRC* rc, const CVQ_Fader* fader);

    CVQ_FaderGUIBase* m_self;
    CVQ_Fader* m_pFader = nullptr;
    SmartPointer<FaderDrawing> m_drawing;
    std::unique_ptr<FaderTrackCache> m_trackCache;
    int m_nTrackCacheBuilds = 0;
    int m_nThumbGeneration = 0;
};
