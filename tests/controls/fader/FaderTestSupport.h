// Fixtures of the fader tests: a notify window that records what reaches it, an event log listener,
// thumb and track pictures drawn in memory and a fader created on a real window.
#pragma once

#include "gui/controls/fader/VQ_Fader.h"
#include "tests/support/MessagePump.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace fadertest {

// A visible top-level window that records the messages it receives.
class CNotifyHost : public CWnd {
public:
    CNotifyHost();
    ~CNotifyHost() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Dispatches what was posted to the host, then answers the recorded messages of that kind.
    std::vector<MSG> Received(UINT message);
    void Clear() { messages.clear(); }

    std::vector<MSG> messages;
};

// Records the events by name with their first argument; hook runs inside each event.
class CFaderLog : public CVQ_FaderListener {
public:
    void OnFaderValueChanged(CVQ_Sender*, int pos, bool horizontal) override;
    void OnFaderValueCommitted(CVQ_Sender*, int pos, bool) override { Log("Committed", pos); }
    void OnFaderRButtonUp(CVQ_Sender*, UINT, int pos) override { Log("RButtonUp", pos); }
    void OnFaderRButtonDown(CVQ_Sender*, UINT, int pos) override { Log("RButtonDown", pos); }
    void OnFaderKeyDown(CVQ_Sender*, UINT key, UINT, UINT) override { Log("KeyDown", static_cast<int>(key)); }
    void OnFaderKeyUp(CVQ_Sender*, UINT key, UINT, UINT) override { Log("KeyUp", static_cast<int>(key)); }
    void OnFaderDragState(CVQ_Sender*, int state, UINT) override { Log("DragState", state); }
    bool OnFaderDrawOverlay(CVQ_Sender*, CDC*, RECT*) override;
    bool OnFaderQueryPageStep(CVQ_Sender*, int step) override;
    void OnFaderPageStep(CVQ_Sender*, int step) override { Log("PageStep", step); }
    bool OnFaderWheelStep(CVQ_Sender*, UINT w, POINT*) override;

    int Count(const std::string& name) const;
    // The arguments of the named events, in order.
    std::vector<int> Values(const std::string& name) const;

    std::vector<std::pair<std::string, int>> events;
    bool pageAnswer = true;
    bool wheelAnswer = false;
    bool overlayAnswer = false;
    std::function<void(const std::string&)> hook;

private:
    void Log(const char* name, int value);
};

// A fader with access to its drawing surface and a Shift key the test holds.
class CTestFader : public CVQ_Fader {
public:
    using CVQMemoryRCDrawer<CVQ_SimpleControl>::GetControlRC;
    bool shift = false;

protected:
    bool IsShiftDown() const override { return shift; }
};

// Creates the fader as a child of host at rect and initialises it (range 0..maximum).
void MakeFader(CTestFader& fader, CWnd& host, const RECT& rect, UINT flags, int maximum = 100, int value = 50,
               int defaultValue = 0, UINT id = 4401);
// A 24-bit picture of w x h filled with colour, its corners keyed (0xFF00FF) when asked.
SmartPointer<CVQ_DIB> MakePicture(int w, int h, COLORREF colour);
void PaintPicture(CVQ_DIB* picture, const RECT& rect, COLORREF colour);
// The fader's own picture after a paint through RenderTo, read back from a 32-bit canvas.
COLORREF FaderPixel(CTestFader& fader, int x, int y);

// Message helpers (client coordinates).
void Press(CVQ_Fader& fader, int x, int y, UINT keys = MK_LBUTTON);
void Move(CVQ_Fader& fader, int x, int y, UINT keys = MK_LBUTTON);
void Release(CVQ_Fader& fader, int x, int y);

} // namespace fadertest
