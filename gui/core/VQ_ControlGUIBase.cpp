#include "gui/core/VQ_ControlGUIBase.h"

#include "gui/core/VQ_ControlBase.h"

#include <cstring>
#include <vector>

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

int TextWidth(HDC dc, const char* text, size_t length) {
    SIZE extent = {0, 0};
    ::GetTextExtentPoint32A(dc, text, static_cast<int>(length), &extent);
    return extent.cx;
}

// The longest cut (4 .. length) whose shortened text is narrower than width, found from the widths of
// every prefix (one measuring call); 4 when none is. A cut of n keeps n characters, the last three of
// them "..." with ellipsis.
size_t FindCut(HDC dc, const char* text, size_t length, int width, bool ellipsis) {
    std::vector<int> prefix(length);
    SIZE whole = {0, 0};
    if (!::GetTextExtentExPointA(dc, text, static_cast<int>(length), 0, NULL, prefix.data(), &whole))
        return 4;
    const int dots = ellipsis ? TextWidth(dc, "...", 3) : 0;
    const size_t kept = ellipsis ? 3 : 0;
    for (size_t cut = length; cut > 4; --cut) {
        const size_t chars = cut - kept;
        const int w = (chars > 0 ? prefix[chars - 1] : 0) + dots;
        if (w < width) return cut;
    }
    return 4;
}

void ApplyCut(char* text, size_t cut, bool ellipsis) {
    if (ellipsis) std::memcpy(text + cut - 3, "...", 3);
    text[cut] = '\0';
}

} // namespace

void TruncateTextToFitDC(CDC* dc, CVQ_ControlBase* control, char* text, bool ellipsis) {
    if (dc == nullptr || control == nullptr || text == nullptr || dc->GetSafeHdc() == NULL) return;
    const HDC hdc = dc->GetSafeHdc();
    const int width = control->GetSize().cx;
    const size_t length = std::strlen(text);
    if (TextWidth(hdc, text, length) <= width || length <= 3) return;
    size_t cut = FindCut(hdc, text, length, width, ellipsis);
    ApplyCut(text, cut, ellipsis);
    // Widths of the parts add up for plain text; should they not, shorten further by measuring.
    while (cut > 4 && TextWidth(hdc, text, cut) >= width)
        ApplyCut(text, --cut, ellipsis);
}
