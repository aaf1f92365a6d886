/*
 * Finds a GDI+ encoder by MIME type, starting GDI+ before it asks for the list.
 */
#include "tests/support/ImageEncoders.h"

#include "platform/WinGdiPlus.h"

#include <cwchar>
#include <vector>

void StartTestGdiplus() {
    static platform_gdiplus::SessionToken session;
    session.Start();
}

bool FindImageEncoder(const wchar_t* mimeType, CLSID* clsid) {
    StartTestGdiplus();
    UINT count = 0, size = 0;
    if (Gdiplus::DllExports::GdipGetImageEncodersSize(&count, &size) != Gdiplus::Ok || size == 0)
        return false;
    // The size covers the codec records and the strings they point to, so the buffer must outlive
    // the comparisons; the CLSID is copied out by value.
    std::vector<BYTE> buffer(size);
    auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    if (Gdiplus::DllExports::GdipGetImageEncoders(count, size, codecs) != Gdiplus::Ok) return false;
    for (UINT i = 0; i < count; ++i)
        if (codecs[i].MimeType && std::wcscmp(codecs[i].MimeType, mimeType) == 0) {
            *clsid = codecs[i].Clsid;
            return true;
        }
    return false;
}
