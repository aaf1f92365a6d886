// The property and event interface of every skinned control and dialog.
#pragma once

#include "foundation/Property.h"
#include "gui/core/VQControlData.h"
#include "gui/core/VQLegacyIniFileSupport.h"
#include "gui/core/VQPropertyChangedListener.h"

#include <memory>

class CVQ_ControlBase : public CVQPropertyChangedListenerAccu, public CVQLegacyIniFileSupport {
public:
    template <class T, int Access = 3> using Prop = conceptual::Property<CVQ_ControlBase, T, Access>;

    CVQ_ControlBase();
    ~CVQ_ControlBase() override;
    CVQ_ControlBase(const CVQ_ControlBase&) = delete;
    CVQ_ControlBase& operator=(const CVQ_ControlBase&) = delete;

    Prop<UINT> ControlID;
    Prop<int, 1> Created;
    Prop<int> Enabled;
    Prop<CString> Text;
    Prop<UINT> ExtendedFlags;
    Prop<UINT> Options;
    Prop<UINT> ControlStyle;
    Prop<UINT> State;
    Prop<int> ScaleWithDpi;
    Prop<CVQPoint<int>> Position;
    Prop<CVQRect<int>> Rect;
    Prop<CVQSize<int>> Size;
    Prop<bool, 1> DrawingValid;
    Prop<EVisibility> Visibility;
    Prop<BYTE> Alpha;
    Prop<RGBAColor<short>> BackgroundColor;
    Prop<CString> Caption;
    Prop<RGBAColor<short>> TextColor;
    Prop<CVQRect<int>> TextMargins;
    Prop<UINT> TextFormat;
    Prop<int> AdvancedTextMode;

    // Redraws the window now when the object is a window that has one.
    virtual void RedrawNow();
    virtual EVisibility GetVisibility() const;
    virtual void SetVisibility(EVisibility visibility);
    virtual int GetEnabled() const;
    virtual void SetEnabled(int enabled);
    virtual int GetScaleWithDpi() const;
    virtual void SetScaleWithDpi(int scale);
    // Marks the control created; the notify id takes the control id when none was set.
    virtual void OnCreated();
    virtual UINT GetControlID() const;
    virtual void SetControlID(UINT id);
    virtual int IsCreated() const;
    virtual CString GetText() const;
    virtual void SetText(CString text);
    virtual UINT GetOptions() const;
    virtual void SetOptions(UINT options);
    virtual UINT GetExtendedFlags() const;
    virtual void SetExtendedFlags(UINT flags);
    virtual UINT GetControlStyle() const;
    virtual void SetControlStyle(UINT style);
    virtual UINT GetState() const;
    // Reports only a change.
    virtual void SetState(UINT state);
    virtual CVQPoint<int> GetPosition() const;
    virtual void SetPosition(CVQPoint<int> position);
    virtual CVQSize<int> GetSize() const;
    virtual void SetSize(CVQSize<int> size);
    virtual CVQRect<int> GetRect() const;
    virtual void SetRect(CVQRect<int> rect);
    virtual bool IsDrawingValid() const;
    // Look values: defaults here, forwarded to their look by the owner-drawn controls.
    virtual BYTE GetAlpha() const;
    virtual void SetAlpha(BYTE alpha);
    virtual RGBAColor<short> GetBackgroundColor() const;
    virtual void SetBackgroundColor(RGBAColor<short> color);
    virtual CString GetCaption() const;
    virtual void SetCaption(CString caption);
    virtual RGBAColor<short> GetTextColor() const;
    virtual void SetTextColor(RGBAColor<short> color);
    virtual CVQRect<int> GetTextMargins() const;
    virtual void SetTextMargins(CVQRect<int> margins);
    virtual UINT GetTextFormat() const;
    virtual void SetTextFormat(UINT format);
    virtual int GetAdvancedTextMode() const;
    virtual void SetAdvancedTextMode(int mode);

    int GetNotifyID() const;
    void SetNotifyID(int id);
    // Scales position and size by the screen resolution when the control asks for it; flags bit 0
    // keeps the height.
    void ScaleForDpi(UINT flags);

    static const UINT kScaleKeepHeight = 0x1;

protected:
    // Fires id with the control-base sender (this control, id 0).
    [[nodiscard]] bool FireOwnPropertyChanged(UINT propertyId);

private:
    std::unique_ptr<CVQControlData> m_pData;
    CVQ_ControlBase* m_pOwner = nullptr;
};
