/*
 * Converts between narrow strings and the parser's BSTR and VARIANT values, freeing the BSTRs it
 * allocates.
 */
#include "gui/markup/XMLText.h"

#include "foundation/VqConvertedString.h"

namespace common {
namespace general {
namespace io {

XMLBstr::XMLBstr(const std::string& text) : m_bstr(nullptr) {
    VqOSAL::VqWString wide(text.c_str(), CP_THREAD_ACP);
    // Failed conversion of non-empty text leaves Get() null, which callers test before using it.
    if (!text.empty() && wide.IsNull()) return;
    m_bstr = ::SysAllocString(wide.GetString());
}

XMLBstr::~XMLBstr() {
    if (m_bstr) ::SysFreeString(m_bstr);
}

std::string NarrowFromWide(const wchar_t* text) {
    return VqOSAL::VqAString(text, CP_THREAD_ACP).GetString();
}

std::string TakeVariantText(VARIANT& value) {
    std::string text;
    // Copied out first, because VariantClear frees the BSTR.
    if (V_VT(&value) == VT_BSTR) text = NarrowFromWide(V_BSTR(&value));
    ::VariantClear(&value);
    return text;
}

} // namespace io
} // namespace general
} // namespace common
