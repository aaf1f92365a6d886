// The skinned static: text, background picture or colour, Windows icon and animated icon, drawn by its
// look; a child window that a memory-rendering host can also draw windowless, and that can scroll a
// text wider than itself.
#pragma once

#include "gui/controls/VQ_BeautyDialogDesignerListener.h"
#include "gui/controls/icon/VQAnimatedIconControl.h"
#include "gui/controls/static/VQStaticFlags.h"
#include "gui/controls/static/VQ_StaticGUIBase.h"
#include "gui/controls/static/VQ_StaticListener.h"
#include "gui/core/VQMemoryRCDrawer.h"
#include "gui/core/VQ_SimpleControl.h"
#include "gui/skins/VQControlTemplateCacheEntry.h"
#include "gui/skins/VQGUIUtils.h"

#include <memory>

struct StaticOptions;

class CVQ_Static : public CVQMemoryRCDrawer<CVQ_SimpleControl>,
                   public CVQ_StaticListenerAccu,
                   public CVQ_BeautyDialogDesignerListener,
                   public CVQAnimatedIconControl,
                   public CVQ_StaticGUIBaseListener {
    DECLARE_DYNAMIC(CVQ_Static)
public:
    // The scrolling text's window timer; an id of its own, apart from the control id and the base's
    // hover timers.
    static const UINT_PTR kScrollTimer = 0x53C7;
    static const UINT kScrollPeriod = 30;
    static const int kScrollPause = 2000;

    CVQ_Static();
    ~CVQ_Static() override;

    template <class T, int Access = 3> using StaticProp = conceptual::Property<CVQ_Static, T, Access>;
    StaticProp<RGBAColor<short>> disabledColor;
    StaticProp<RGBAColor<short>> activeColor;
    StaticProp<SmartPointer<LOGFONTA>> normalFont;
    StaticProp<SmartPointer<LOGFONTA>> disabledFont;
    StaticProp<SmartPointer<LOGFONTA>> activeFont;
    StaticProp<SmartPointer<tagsVQGUIGenericOptions>, 1> genericOptions;

    // The static's listener list (not the property or drawer lists of its bases).
    void AddListener(CVQ_Listener* listener, UINT mask) {
        CVQ_StaticListenerAccu::AddListener(listener, mask);
    }
    void RemoveListener(CVQ_Listener* listener) { CVQ_StaticListenerAccu::RemoveListener(listener); }

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The look draws the normal state when enabled, the disabled state otherwise, through dc.
    virtual void DrawControl(CDC* dc);

    virtual SmartPointer<tagsVQGUIGenericOptions> GetGenericOptions() const;
    virtual RGBAColor<short> GetDisabledColor() const;
    virtual void SetDisabledColor(RGBAColor<short> color);
    virtual RGBAColor<short> GetActiveColor() const;
    virtual void SetActiveColor(RGBAColor<short> color);
    virtual SmartPointer<LOGFONTA> GetActiveFont() const;
    virtual void SetActiveFont(SmartPointer<LOGFONTA> font);
    virtual SmartPointer<LOGFONTA> GetNormalFont() const;
    virtual void SetNormalFont(SmartPointer<LOGFONTA> font);
    virtual SmartPointer<LOGFONTA> GetDisabledFont() const;
    virtual void SetDisabledFont(SmartPointer<LOGFONTA> font);

    // Control base.
    CStillAlive FirePropertyChanged(CVQ_Sender* sender, UINT propertyId) override;
    void OnCreated() override;
    UINT GetControlStyle() const override;
    // Adds the bits to the window style; removes none.
    void SetControlStyle(UINT style) override;
    BYTE GetAlpha() const override;
    void SetAlpha(BYTE alpha) override;
    RGBAColor<short> GetBackgroundColor() const override;
    void SetBackgroundColor(RGBAColor<short> color) override;
    RGBAColor<short> GetTextColor() const override;
    void SetTextColor(RGBAColor<short> color) override;
    CVQRect<int> GetTextMargins() const override;
    void SetTextMargins(CVQRect<int> margins) override;
    UINT GetTextFormat() const override;
    void SetTextFormat(UINT format) override;
    int GetAdvancedTextMode() const override;
    void SetAdvancedTextMode(int mode) override;

    // Windowless drawing.
    void Render() override;
    void OnMemoryRCMouseEvent(tagsVQMemoryRCMouseEvent* event, bool routed) override;

    // Animated icon: the client rectangle inset by the icon offset.
    bool GetIconRect(RECT* out, const SIZE* imageSize) override;
    bool InvalidateIcon() override;

    // A caption static follows its dialog.
    void OnDesignerDialogTextChanged(CVQ_Sender* sender, CWnd* dialog) override;
    void OnDesignerActivate(CVQ_Sender* sender, CWnd* dialog, UINT state, CWnd* other,
                            BOOL minimised) override;

    // Its own look.
    void OnStaticGUIBaseDrawn(CVQ_Sender* sender, IVQMemoryRC* rc) override;
    bool OnStaticGUIBaseDrawIcon(CVQ_Sender* sender, IVQMemoryRC* rc, HICON icon, RECT* iconRect) override;
    bool OnStaticGUIBaseDrawText(CVQ_Sender* sender, StaticTextDrawInfo* info) override;

    void Redraw(bool erase);
    // Arms or disarms the scrolling of a text wider than the control.
    void UpdateTextScrolling();
    // One step of the scrolling text (the scroll timer's work).
    void ScrollStep();
    bool IsScrollTimerRunning() const { return m_nScrollTimer != 0; }
    int GetScrollWidth() const { return m_nScrollWidth; }

    // Creation and settings (see the template record).
    bool CreateFromTemplate(CWnd* parent, int id, StaticOptions* options);
    void Init(UINT id, const char* text, int textHeight, COLORREF textColor, UINT flags, CVQ_DIBBase* dib,
              const RECT* placement, bool callOnCreated);
    void SetActive(bool active);
    void SetDisabledState(bool disabled);
    void SetBkColor(COLORREF color);
    // which: VQS_COLOR_ bits, handled active, text, disabled; answers the old value of the last one.
    COLORREF SetColor(COLORREF color, UINT which);
    // which: VQS_FONT_NORMAL, _ACTIVE, _DISABLED or _ALL.
    void SetStateFont(const LOGFONTA* font, short which);
    RECT SetTextOffset(RECT offset);
    CVQSize<int> SetMinTextExtent(CVQSize<int> extent);
    CVQSize<int> SetMaxTextExtent(CVQSize<int> extent);
    // The look's text extent measured on the window's DC; the client size without look.
    CVQSize<int> GetMinExtent();
    // Sizes the window to its text extent; centre first centres that box on the current rectangle.
    void FitToMinExtent(bool centre);
    UINT SetDrawTextFlags(UINT flags, bool redraw);
    void SetText(const char* text, bool restart);
    void SetGenericOptions(const tagsVQGUIGenericOptions* options);
    void SetGenericDrawing(RECT offset, UINT type);
    // False when the placement does not lie in the source or the picture cannot be made.
    bool SetBackgroundDIB(CVQ_DIBBase* source, RECT placement);

    CVQ_StaticGUIBase* GetLook() const { return m_look.get(); }
    int GetTextHeight() const { return m_nTextHeight; }

protected:
    // The scrolling text's clock in milliseconds (timeGetTime).
    virtual DWORD GetScrollClock() const;
    bool IsManaged();

    void OnPaint();
    void OnTimer(UINT_PTR nIDEvent);
    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnWindowPosChanging(WINDOWPOS* position);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnEnable(BOOL bEnable);
    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetIcon(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    typedef CVQ_ListenerAccu::CLifeGuard CLife;
    // The list whose end tells that the whole static is gone.
    const CVQ_ListenerAccu& LifeList() const {
        return static_cast<const CVQPropertyChangedListenerAccu&>(*this);
    }
    void RouteOrFire(int kind, UINT nFlags, CPoint point);
    void FireButton(int kind, UINT nFlags, CPoint point);
    void MouseMoveBranch(CPoint point);
    void KillScrollTimer();
    void AttachCaption();
    void DetachCaption();
    // False when a listener of the change destroyed the static.
    [[nodiscard]] bool SetStateBit(UINT bit, bool on);

    UINT_PTR m_nScrollTimer = 0;
    int m_nScrollClock = 0;
    int m_nScrollWidth = 0;
    DWORD m_nScrollTick = 0;
    int m_nTextHeight = 0;
    // The template file of the record the static was made from: its pictures live as long as the static.
    ControlTemplatePointer m_template;
    std::unique_ptr<CVQ_StaticGUIBase> m_look;
    CVQ_Static* m_self;
    // The dialog whose designer list a caption static is subscribed to.
    CVQ_BeautyDialogDesignerListenerAccu* m_pCaptionList = nullptr;
    HWND m_hCaptionDialog = NULL;
};
