// Fixtures of the skinned dialog tests: a dialog driven by timer steps (a watchdog ends a run left
// open), a window that records what reaches it, message-box capture and made pictures.
#pragma once

#include "DialogTestIds.h"
#include "gui/dialogs/VQ_BeautyDialog.h"
#include "gui/graphics/VQ_DIB.h"
#include "tests/support/MessagePump.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace dialogtest {

// Each step runs on its own timer tick (20 ms apart) inside the modal loop; the watchdog ends a run
// that is still open after 60 s with -2 (a guard against hangs only).
class CTestDialog : public CVQ_BeautyDialog {
public:
    static const UINT_PTR kStepTimer = 71;
    static const UINT_PTR kWatchdogTimer = 72;
    typedef std::function<void(CTestDialog&)> Step;

    explicit CTestDialog(UINT id = IDD_DLG_FRAMED, CWnd* parent = nullptr, int initMode = 0)
        : CVQ_BeautyDialog(id, parent, initMode) {}

    BOOL OnInitDialog() override;
    void OnTimer(UINT_PTR id);
    void OnSize(UINT type, int cx, int cy);
    // Modeless, shown at (x, y) without activation; false when it cannot be made.
    bool CreateShown(int x = 60, int y = 60);

    std::function<void(CTestDialog&)> onInit;
    std::function<void(CTestDialog&)> onSize;
    std::vector<Step> steps;
    int inits = 0;
    size_t nextStep = 0;
    bool watchdogFired = false;
    DECLARE_MESSAGE_MAP()
};

// A window that records the messages it receives.
class CRecorder : public CWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    int Count(UINT message) const;
    std::vector<MSG> messages;
};

// Captures the boxes shown through the module's seam and answers them.
struct BoxLog {
    static int calls;
    static std::string text;
    static void Install();
    static void Uninstall();
};

// A 24-bit picture of w x h filled with colour, with a rectangle painted in another.
SmartPointer<CVQ_DIB> MakePicture(int w, int h, COLORREF colour);
void PaintPicture(CVQ_DIB* picture, const RECT& rect, COLORREF colour);

// Left-button press and release at the button's centre.
void Click(CWnd* button);

// The folder the tests write their files into (the build's bin folder).
std::string OutputFolder();

} // namespace dialogtest
