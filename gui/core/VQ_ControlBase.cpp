#include "gui/core/VQ_ControlBase.h"

#include "gui/core/VQCoreSettings.h"
#include "platform/mfc/MfcWnd.h"

CVQ_ControlBase::CVQ_ControlBase()
    : ControlID(&m_pOwner, &CVQ_ControlBase::SetControlID, &CVQ_ControlBase::GetControlID),
      Created(&m_pOwner, &CVQ_ControlBase::IsCreated),
      Enabled(&m_pOwner, &CVQ_ControlBase::SetEnabled, &CVQ_ControlBase::GetEnabled),
      Text(&m_pOwner, &CVQ_ControlBase::SetText, &CVQ_ControlBase::GetText),
      ExtendedFlags(&m_pOwner, &CVQ_ControlBase::SetExtendedFlags, &CVQ_ControlBase::GetExtendedFlags),
      Options(&m_pOwner, &CVQ_ControlBase::SetOptions, &CVQ_ControlBase::GetOptions),
      ControlStyle(&m_pOwner, &CVQ_ControlBase::SetControlStyle, &CVQ_ControlBase::GetControlStyle),
      State(&m_pOwner, &CVQ_ControlBase::SetState, &CVQ_ControlBase::GetState),
      ScaleWithDpi(&m_pOwner, &CVQ_ControlBase::SetScaleWithDpi, &CVQ_ControlBase::GetScaleWithDpi),
      Position(&m_pOwner, &CVQ_ControlBase::SetPosition, &CVQ_ControlBase::GetPosition),
      Rect(&m_pOwner, &CVQ_ControlBase::SetRect, &CVQ_ControlBase::GetRect),
      Size(&m_pOwner, &CVQ_ControlBase::SetSize, &CVQ_ControlBase::GetSize),
      DrawingValid(&m_pOwner, &CVQ_ControlBase::IsDrawingValid),
      Visibility(&m_pOwner, &CVQ_ControlBase::SetVisibility, &CVQ_ControlBase::GetVisibility),
      Alpha(&m_pOwner, &CVQ_ControlBase::SetAlpha, &CVQ_ControlBase::GetAlpha),
      BackgroundColor(&m_pOwner, &CVQ_ControlBase::SetBackgroundColor, &CVQ_ControlBase::GetBackgroundColor),
      Caption(&m_pOwner, &CVQ_ControlBase::SetCaption, &CVQ_ControlBase::GetCaption),
      TextColor(&m_pOwner, &CVQ_ControlBase::SetTextColor, &CVQ_ControlBase::GetTextColor),
      TextMargins(&m_pOwner, &CVQ_ControlBase::SetTextMargins, &CVQ_ControlBase::GetTextMargins),
      TextFormat(&m_pOwner, &CVQ_ControlBase::SetTextFormat, &CVQ_ControlBase::GetTextFormat),
      AdvancedTextMode(&m_pOwner, &CVQ_ControlBase::SetAdvancedTextMode,
                       &CVQ_ControlBase::GetAdvancedTextMode),
      m_pData(new CVQControlData) {
    m_pOwner = this;
}

CVQ_ControlBase::~CVQ_ControlBase() {
    m_pData.reset();
}

bool CVQ_ControlBase::FireOwnPropertyChanged(UINT propertyId) {
    CVQ_Sender sender(this, 0);
    return FirePropertyChanged(&sender, propertyId);
}

void CVQ_ControlBase::RedrawNow() {
    CWnd* window = dynamic_cast<CWnd*>(this);
    if (window != nullptr && window->GetSafeHwnd() != NULL)
        window->RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

EVisibility CVQ_ControlBase::GetVisibility() const {
    return m_pData ? m_pData->m_visibility : VQ_VISIBLE;
}

void CVQ_ControlBase::SetVisibility(EVisibility visibility) {
    if (!m_pData) return;
    m_pData->m_visibility = visibility;
    static_cast<void>(FireOwnPropertyChanged(VQPROP_VISIBILITY));
}

int CVQ_ControlBase::GetEnabled() const {
    return m_pData ? m_pData->m_nEnabled : 1;
}

void CVQ_ControlBase::SetEnabled(int enabled) {
    if (m_pData) m_pData->m_nEnabled = enabled;
}

int CVQ_ControlBase::GetScaleWithDpi() const {
    return m_pData ? m_pData->m_nScaleWithDpi : 0;
}

void CVQ_ControlBase::SetScaleWithDpi(int scale) {
    if (m_pData) m_pData->m_nScaleWithDpi = scale;
}

void CVQ_ControlBase::OnCreated() {
    if (!m_pData) return;
    m_pData->m_nCreated = 1;
    if (m_pData->m_nNotifyID == -1) m_pData->m_nNotifyID = m_pData->m_nControlID;
}

UINT CVQ_ControlBase::GetControlID() const {
    return m_pData ? static_cast<UINT>(m_pData->m_nControlID) : static_cast<UINT>(-1);
}

void CVQ_ControlBase::SetControlID(UINT id) {
    if (!m_pData) return;
    m_pData->m_nControlID = static_cast<int>(id);
    if (m_pData->m_nNotifyID == -1) m_pData->m_nNotifyID = m_pData->m_nControlID;
}

int CVQ_ControlBase::IsCreated() const {
    return m_pData ? m_pData->m_nCreated : 1;
}

CString CVQ_ControlBase::GetText() const {
    return m_pData ? m_pData->m_strText : CString();
}

void CVQ_ControlBase::SetText(CString text) {
    if (!m_pData) return;
    m_pData->m_strText = text;
    static_cast<void>(FireOwnPropertyChanged(VQPROP_TEXT));
}

UINT CVQ_ControlBase::GetOptions() const {
    return m_pData ? m_pData->m_nOptions : 0;
}

void CVQ_ControlBase::SetOptions(UINT options) {
    if (!m_pData) return;
    m_pData->m_nOptions = options;
    static_cast<void>(FireOwnPropertyChanged(VQPROP_OPTIONS));
}

UINT CVQ_ControlBase::GetExtendedFlags() const {
    return m_pData ? m_pData->m_nExtendedFlags : 0;
}

void CVQ_ControlBase::SetExtendedFlags(UINT flags) {
    if (!m_pData) return;
    m_pData->m_nExtendedFlags = flags;
    static_cast<void>(FireOwnPropertyChanged(VQPROP_EXTENDED_FLAGS));
}

UINT CVQ_ControlBase::GetControlStyle() const {
    return m_pData ? m_pData->m_nStyle : 0;
}

void CVQ_ControlBase::SetControlStyle(UINT style) {
    if (!m_pData) return;
    m_pData->m_nStyle = style;
    static_cast<void>(FireOwnPropertyChanged(VQPROP_STYLE));
}

UINT CVQ_ControlBase::GetState() const {
    return m_pData ? m_pData->m_nState : 0;
}

void CVQ_ControlBase::SetState(UINT state) {
    if (!m_pData || m_pData->m_nState == state) return;
    m_pData->m_nState = state;
    static_cast<void>(FireOwnPropertyChanged(VQPROP_STATE));
}

CVQPoint<int> CVQ_ControlBase::GetPosition() const {
    return m_pData ? m_pData->m_position : CVQPoint<int>();
}

void CVQ_ControlBase::SetPosition(CVQPoint<int> position) {
    if (!m_pData) return;
    m_pData->m_position = position;
    static_cast<void>(FireOwnPropertyChanged(VQPROP_POSITION));
}

CVQSize<int> CVQ_ControlBase::GetSize() const {
    return m_pData ? m_pData->m_size : CVQSize<int>();
}

void CVQ_ControlBase::SetSize(CVQSize<int> size) {
    if (!m_pData) return;
    m_pData->m_size = size;
    static_cast<void>(FireOwnPropertyChanged(VQPROP_SIZE));
}

CVQRect<int> CVQ_ControlBase::GetRect() const {
    return m_pData ? m_pData->m_rect : CVQRect<int>();
}

void CVQ_ControlBase::SetRect(CVQRect<int> rect) {
    if (!m_pData) return;
    m_pData->m_rect = rect;
    static_cast<void>(FireOwnPropertyChanged(VQPROP_RECT));
}

bool CVQ_ControlBase::IsDrawingValid() const {
    return true;
}

BYTE CVQ_ControlBase::GetAlpha() const {
    return 255;
}

void CVQ_ControlBase::SetAlpha(BYTE) {}

RGBAColor<short> CVQ_ControlBase::GetBackgroundColor() const {
    return RGBAColor<short>(255, 0, 0, 255);
}

void CVQ_ControlBase::SetBackgroundColor(RGBAColor<short>) {}

CString CVQ_ControlBase::GetCaption() const {
    return CString();
}

void CVQ_ControlBase::SetCaption(CString) {}

RGBAColor<short> CVQ_ControlBase::GetTextColor() const {
    return RGBAColor<short>(0, 0, 0, 255);
}

void CVQ_ControlBase::SetTextColor(RGBAColor<short>) {}

CVQRect<int> CVQ_ControlBase::GetTextMargins() const {
    return CVQRect<int>();
}

void CVQ_ControlBase::SetTextMargins(CVQRect<int>) {}

UINT CVQ_ControlBase::GetTextFormat() const {
    return 0;
}

void CVQ_ControlBase::SetTextFormat(UINT) {}

int CVQ_ControlBase::GetAdvancedTextMode() const {
    return 0;
}

void CVQ_ControlBase::SetAdvancedTextMode(int) {}

int CVQ_ControlBase::GetNotifyID() const {
    return m_pData ? m_pData->m_nNotifyID : -1;
}

void CVQ_ControlBase::SetNotifyID(int id) {
    if (m_pData) m_pData->m_nNotifyID = id;
}

void CVQ_ControlBase::ScaleForDpi(UINT flags) {
    if (ScaleWithDpi.Get() == 0) return;
    const int dpiX = VQCoreSettings().dpiX;
    const int dpiY = VQCoreSettings().dpiY;
    if (dpiX == 96 && dpiY == 96) return;
    CVQPoint<int> position = Position.Get();
    Position = CVQPoint<int>(::MulDiv(position.x, dpiX, 96), ::MulDiv(position.y, dpiY, 96));
    CVQSize<int> size = Size.Get();
    if (size.cx < 1 || size.cy < 1) return;
    size.cx = ::MulDiv(size.cx, dpiX, 96);
    if ((flags & kScaleKeepHeight) == 0) size.cy = ::MulDiv(size.cy, dpiY, 96);
    Size = size;
}
