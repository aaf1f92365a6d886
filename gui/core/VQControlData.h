// The record behind a control's properties.
#pragma once

#include "foundation/VqGeometry.h"
#include "platform/mfc/MfcString.h"

enum EVisibility { VQ_VISIBLE = 0, VQ_HIDDEN = 1 };

class CVQControlData {
public:
    int m_nCreated = 0;
    int m_nEnabled = 1;
    int m_nControlID = -1;
    // The id the control reports in its own notifications; takes the control id while it is -1.
    int m_nNotifyID = -1;
    CString m_strText;
    UINT m_nOptions = 0;
    UINT m_nExtendedFlags = 0;
    UINT m_nStyle = 0;
    // Bit 0x1: enabled.
    UINT m_nState = 1;
    CVQPoint<int> m_position;
    CVQSize<int> m_size;
    CVQRect<int> m_rect;
    EVisibility m_visibility = VQ_VISIBLE;
    int m_nScaleWithDpi = 0;
};
