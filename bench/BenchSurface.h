// The drawing surface of the benchmarks: a memory DC holding a 32-bit top-down DIB section.
#pragma once

#include "platform/mfc/Mfc.h"

// Owns a DIB section, the DC it is selected into and a CDC attached to that DC, so drawing can go
// through GDI or MFC.
struct Surface {
    Surface(int w, int h) : width(w), height(h) {
        HDC screen = ::GetDC(NULL);
        BITMAPINFO info = {};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* p = nullptr;
        section = ::CreateDIBSection(screen, &info, DIB_RGB_COLORS, &p, NULL, 0);
        bits = static_cast<DWORD*>(p);
        dc = ::CreateCompatibleDC(screen);
        previous = ::SelectObject(dc, section);
        ::ReleaseDC(NULL, screen);
        cdc.Attach(dc);
    }
    ~Surface() {
        // Detaching first keeps the CDC's destructor from deleting the DC as well; the old bitmap
        // is selected back because one still held by a DC cannot be deleted.
        cdc.Detach();
        ::SelectObject(dc, previous);
        ::DeleteDC(dc);
        ::DeleteObject(section);
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    int width, height;
    HBITMAP section;
    HDC dc;
    HGDIOBJ previous;
    DWORD* bits;
    CDC cdc;
};
