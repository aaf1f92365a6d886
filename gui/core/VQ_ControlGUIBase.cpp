#include "gui/core/VQ_ControlGUIBase.h"

#include "gui/core/VQ_ControlBase.h"

#include <cstring>

CVQ_ControlGUIBase::CVQ_ControlGUIBase()
    : Alpha(&m_pOwner, &CVQ_ControlGUIBase::SetAlpha, &CVQ_ControlGUIBase::GetAlpha),
      TextColor(&m_pOwner, &CVQ_ControlGUIBase::SetTextColor, &CVQ_ControlGUIBase::GetTextColor),
      TextMargins(&m_pOwner, &CVQ_ControlGUIBase::SetTextMargins, &CVQ_ControlGUIBase::GetTextMargins),
      TextFormat(&m_pOwner, &CVQ_ControlGUIBase::SetTextFormat, &CVQ_ControlGUIBase::GetTextFormat),
      AdvancedTextMode(&m_pOwner, &CVQ_ControlGUIBase::SetAdvancedTextMode,
                       &CVQ_ControlGUIBase::GetAdvancedTextMode) {
    m_pOwner = this;
}

int CVQ_ControlGUIBase::GetAdvancedTextMode() const {
    return 0;
}

void CVQ_ControlGUIBase::SetAdvancedTextMode(int) {}

namespace {

int TextWidth(HDC dc, const char* text) {
    SIZE extent = {0, 0};
    ::GetTextExtentPoint32A(dc, text, static_cast<int>(std::strlen(text)), &extent);
    return extent.cx;
}

} // namespace

void TruncateTextToFitDC(CDC* dc, CVQ_ControlBase* control, char* text, bool ellipsis) {
    if (dc == nullptr || control == nullptr || text == nullptr || dc->GetSafeHdc() == NULL) return;
    const HDC hdc = dc->GetSafeHdc();
    const int width = control->GetSize().cx;
    int measured = TextWidth(hdc, text);
    if (measured <= width) return;
    for (size_t i = std::strlen(text); measured != 0 && i > 3; --i) {
        if (ellipsis) std::memcpy(text + i - 3, "...", 3);
        text[i] = '\0';
        measured = TextWidth(hdc, text);
        if (measured < width) break;
    }
}
