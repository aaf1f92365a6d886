/*
 * Supplies a picture the tests can draw into and read back, and a render target that measures from
 * a table instead of a font. MemoryPicture shares one block of pixels between GDI and its own
 * direct access, so GdiFlush must come before the memory is touched. FakeRenderTarget serves sizes
 * registered beforehand, and counts measurements apart from recorded draws.
 */
#include "MarkupTestSupport.h"

#include "tools/skin/FontGenerator.h"

#include <algorithm>
#include <cstdlib>
#include <thread>

MemoryPicture::MemoryPicture(int width, int height)
    : m_width(width), m_height(height), m_dc(::CreateCompatibleDC(nullptr)), m_bitmap(nullptr),
      m_previous(nullptr), m_bits(nullptr) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // A negative height puts the top row first, so pixel (x, y) is at y * m_width + x; 32-bit rows
    // need no padding.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    m_bitmap = ::CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    m_bits = static_cast<unsigned*>(bits);
    m_previous = ::SelectObject(m_dc, m_bitmap);
    Fill(RGB(255, 255, 255));
}

MemoryPicture::~MemoryPicture() {
    ::SelectObject(m_dc, m_previous);
    ::DeleteObject(m_bitmap);
    ::DeleteDC(m_dc);
}

void MemoryPicture::Fill(COLORREF color) {
    ::GdiFlush();
    // COLORREF keeps red in the low byte, the bitmap in the third: RGB(255, 0, 0) is 0x0000FF and
    // is stored as 0xFF0000.
    const unsigned value = (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
    for (int i = 0; i < m_width * m_height; ++i)
        m_bits[i] = value;
}

COLORREF MemoryPicture::Pixel(int x, int y) const {
    ::GdiFlush();
    const unsigned v = m_bits[y * m_width + x];
    return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

RECT MemoryPicture::InkBounds(COLORREF background) const {
    // Starts inside out, so the first differing pixel sets all four edges. Right and bottom are
    // exclusive: one pixel at (3, 4) gives {3, 4, 4, 5}.
    RECT ink = {m_width, m_height, 0, 0};
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            if (Pixel(x, y) != background) {
                ink.left = std::min<LONG>(ink.left, x);
                ink.top = std::min<LONG>(ink.top, y);
                ink.right = std::max<LONG>(ink.right, x + 1);
                ink.bottom = std::max<LONG>(ink.bottom, y + 1);
            }
    if (ink.right <= ink.left) ink = RECT{0, 0, 0, 0};
    return ink;
}

int MemoryPicture::CountPixels(const std::function<bool(int, int, int)>& match) const {
    int count = 0;
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            COLORREF c = Pixel(x, y);
            if (match(GetRValue(c), GetGValue(c), GetBValue(c))) ++count;
        }
    return count;
}

bool MemoryPicture::SavePng(const std::string& path) const {
    ::GdiFlush();
    return skingen::WritePicture32(path, reinterpret_cast<const BYTE*>(m_bits), m_width, m_height,
                                   m_width * 4, skingen::eFontPng);
}

SIZE FakeRenderTarget::drawText(const std::string& text, const EntityFormat&, RECT& rect, int& descent,
                                UINT flags) {
    auto found = m_metrics.find(text);
    const Metrics m = found == m_metrics.end() ? Metrics{0, 0, 0} : found->second;
    descent = m.descent;
    // Measuring resizes the rectangle from its top left corner; drawing leaves it alone, so the
    // size returned then is the caller's own.
    if (flags & DT_CALCRECT) {
        ++measureCalls;
        rect.right = rect.left + m.width;
        rect.bottom = rect.top + m.height;
    } else {
        drawn.push_back(text);
    }
    return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

void RunOnFreshThread(const std::function<void()>& body) {
    // An exception that leaves the body ends the process, because std::thread does not pass it to
    // join.
    std::thread(body).join();
}

std::string TestOutputFolder() {
    // Wine reaches the host's folders through drive Z:.
    if (const char* bin = std::getenv("BUILD_BIN_DIR")) return bin[0] == '/' ? std::string("Z:") + bin : bin;
    char temp[MAX_PATH] = "";
    ::GetTempPathA(MAX_PATH, temp);
    return temp;
}
