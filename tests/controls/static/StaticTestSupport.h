// Fixtures of the static and icon tests: a host window, a message pump and skin strips drawn in memory.
#pragma once

#include "tests/support/MessagePump.h"

#include "gui/core/VQMemoryRCDrawingHandler.h"
#include "gui/graphics/VQ_DIB.h"
#include "platform/mfc/Mfc.h"

#include <gtest/gtest.h>

#include <functional>

namespace static_tests {

// A visible top-level window for child controls.
class CHostWindow : public CWnd {
public:
    CHostWindow();
    ~CHostWindow() override;
};

// A host window whose child controls draw windowless.
class CWindowlessHost : public CHostWindow, public CVQMemoryRCDrawingHandler {
public:
    CWindowlessHost() { CreateDrawingManager(nullptr); }
    bool QueryMemoryRCDrawing(tagsVQMemoryRCDrawingInfo* info) override {
        if (info) info->windowless = 1;
        return true;
    }
};

// A 24-bit strip whose pixel at (x, y) is StripPixel(x, y).
void MakeStrip(CVQ_DIB* dib, int width, int height);
COLORREF StripPixel(int x, int y);

} // namespace static_tests
