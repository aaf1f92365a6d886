/*
 * Builds test pictures, drives the animation clock, owns a temporary folder and writes pixels to
 * image files with GDI+. The clock is one static counter: a DrivenClock hands CGUIAnimation a
 * function that reads it, so a test moves time by writing to the counter. AppendFrame turns
 * bottom-up BGR pictures into the top-down ARGB layout that SaveArgb takes, so frames can be
 * gathered in a strip and then saved.
 */
#include "ImageTestSupport.h"

#include "gui/animation/GUIAnimation.h"
#include "platform/WinCommon.h"
#include "platform/WinGdiPlus.h"

#include <algorithm>
#include <cwchar>

using namespace Gdiplus;

// Blue rises with x from 40 to 220 and green with y from 30 to 230, while red drops by 11 for each
// diagonal and starts over after 20. At width 5, x = 2 gives blue 40 + 360 / 4 = 130. The max
// keeps the divisor at 1 for a picture one pixel wide or high.
Picture Gradient(int width, int height) {
    Picture p(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            p.Set(x, y, static_cast<unsigned char>(40 + 180 * x / std::max(1, width - 1)),
                  static_cast<unsigned char>(30 + 200 * y / std::max(1, height - 1)),
                  static_cast<unsigned char>(255 - 11 * ((x + y) % 20)));
    return p;
}

uint32_t DrivenClock::now = 0;

namespace {

uint32_t ReadDrivenClock() {
    return DrivenClock::now;
}

// Empties the folder depth first, because RemoveDirectoryA only removes an empty directory.
void RemoveTree(const std::string& folder) {
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA((folder + "\\*").c_str(), &data);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = data.cFileName;
            // Following these two entries would recurse into the folder itself and its parent.
            if (name == "." || name == "..") continue;
            const std::string path = folder + "\\" + name;
            if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(path);
            else
                DeleteFileA(path.c_str());
        } while (FindNextFileA(find, &data));
        // The search handle must be closed before the removal below, as it keeps the directory in
        // use.
        FindClose(find);
    }
    RemoveDirectoryA(folder.c_str());
}

// The static session is shared by all saves; callers check IsStarted to learn whether GDI+ is
// available.
platform_gdiplus::SessionToken& EncoderSession() {
    static platform_gdiplus::SessionToken session;
    session.Start();
    return session;
}

bool FindEncoder(const wchar_t* mimeType, CLSID* clsid) {
    UINT count = 0;
    UINT size = 0;
    if (DllExports::GdipGetImageEncodersSize(&count, &size) != Ok || size == 0) return false;
    // The size is in bytes and exceeds count structures, because the strings they point to lie in
    // the same buffer. The names must be compared while it lives; the CLSID is copied out.
    std::vector<BYTE> buffer(size);
    ImageCodecInfo* codecs = reinterpret_cast<ImageCodecInfo*>(buffer.data());
    if (DllExports::GdipGetImageEncoders(count, size, codecs) != Ok) return false;
    for (UINT i = 0; i < count; ++i)
        if (std::wcscmp(codecs[i].MimeType, mimeType) == 0) {
            *clsid = codecs[i].Clsid;
            return true;
        }
    return false;
}

} // namespace

DrivenClock::DrivenClock() {
    now = 1000;
    CGUIAnimation::SetClock(&ReadDrivenClock);
}

DrivenClock::~DrivenClock() {
    CGUIAnimation::SetClock(nullptr);
}

TempFolder::TempFolder() {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    char folder[MAX_PATH];
    GetTempFileNameA(temp, "fx", 0, folder);
    // Passing 0 above makes the system create an empty file to reserve the name, and a directory
    // cannot take that name until the file is gone.
    DeleteFileA(folder);
    CreateDirectoryA(folder, nullptr);
    m_path = folder;
}

TempFolder::~TempFolder() {
    RemoveTree(m_path);
}

bool SaveArgb(const std::vector<uint32_t>& argb, int width, int height, const std::string& path,
              const wchar_t* mimeType) {
    if (!EncoderSession().IsStarted()) return false;
    CLSID encoder;
    if (!FindEncoder(mimeType, &encoder)) return false;
    // GDI+ takes a writable pointer and does not copy the pixels, so this copy has to outlive the
    // bitmap.
    std::vector<uint32_t> pixels = argb;
    GpBitmap* bitmap = nullptr;
    if (DllExports::GdipCreateBitmapFromScan0(width, height, width * 4, PixelFormat32bppARGB,
                                              reinterpret_cast<BYTE*>(pixels.data()), &bitmap) != Ok)
        return false;
    std::wstring wide(path.begin(), path.end());
    const bool saved = DllExports::GdipSaveImageToFile(bitmap, wide.c_str(), &encoder, nullptr) == Ok;
    DllExports::GdipDisposeImage(bitmap);
    return saved;
}

void AppendFrame(std::vector<uint32_t>& strip, int stripWidth, int x0, int y0, const Picture& frame,
                 int scale) {
    for (int y = 0; y < frame.height * scale; ++y)
        for (int x = 0; x < frame.width * scale; ++x) {
            // Integer division repeats each source pixel: at scale 3, columns 3 to 5 read frame
            // column 1. Nothing is clipped, so the strip must already have room for the scaled
            // frame.
            const unsigned char* p = frame.At(x / scale, y / scale);
            strip[static_cast<size_t>(y0 + y) * stripWidth + x0 + x] =
                0xFF000000u | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
        }
}
