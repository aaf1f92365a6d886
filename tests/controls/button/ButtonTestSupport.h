// Fixtures of the button tests: a parent window that records what reaches it, an event log listener,
// made skins and a button created on a real window.
#pragma once

#include "gui/controls/button/VQ_UniButton.h"
#include "gui/core/VQControlRC.h"
#include "gui/core/VQMemoryRCDrawingHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace buttontest {

// Dispatches messages until done() or the time is up; returns done().
bool PumpUntil(const std::function<bool()>& done, DWORD milliseconds = 60000);
void PumpFor(DWORD milliseconds);

// Where the test windows go on the display.
const int kParentX = 440;
const int kParentY = 640;

// A visible top-level window that records the messages it receives.
class CParent : public CWnd {
public:
    CParent();
    ~CParent() override;
    std::vector<MSG> Received(UINT message) const;
    // The notification codes of the WM_COMMAND messages received, in order.
    std::vector<UINT> Commands() const;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    std::vector<MSG> messages;
};

// A host that draws its controls windowless when it erases its background (in kHostColour) and
// records the notification codes of its commands.
class CWindowlessParent : public CWnd, public CVQMemoryRCDrawingHandler {
public:
    static constexpr COLORREF kHostColour = RGB(40, 90, 40);
    CWindowlessParent();
    ~CWindowlessParent() override;

    bool QueryMemoryRCDrawing(tagsVQMemoryRCDrawingInfo* info) override;
    void InvalidateHostRect(const RECT* rect) override { InvalidateRect(rect, TRUE); }
    void InvalidateHost() override { Invalidate(TRUE); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    std::vector<UINT> commands;

private:
    CVQControlRC m_rc;
};

// Records the events it hears by name; each hook runs inside its event.
class CEventLog : public CVQ_UniButtonListener {
public:
    bool OnUniButtonPreTranslateMessage(CVQ_Sender*, MSG*) override;
    void OnUniButtonMouseMove(CVQ_Sender*, POINT*) override { Log("MouseMove"); }
    void OnUniButtonMouseEnter(CVQ_Sender*, POINT*, UINT) override { Log("MouseEnter"); }
    void OnUniButtonMouseLeave(CVQ_Sender*) override { Log("MouseLeave"); }
    void OnUniButtonPressAborted(CVQ_Sender*) override { Log("PressAborted"); }
    void OnUniButtonPressed(CVQ_Sender*, UINT, POINT*) override { Log("Pressed"); }
    bool OnUniButtonQueryPress(CVQ_Sender*, UINT, POINT*) override;
    void OnUniButtonReleased(CVQ_Sender*, UINT, POINT*) override { Log("Released"); }
    void OnUniButtonClicked(CVQ_Sender*, UINT, POINT*) override { Log("Clicked"); }
    void OnUniButtonDoubleClick(CVQ_Sender*, UINT, POINT*) override { Log("DoubleClick"); }
    void OnUniButtonRButtonDown(CVQ_Sender*, UINT, POINT*) override { Log("RButtonDown"); }
    void OnUniButtonRButtonUp(CVQ_Sender*, UINT, POINT*) override { Log("RButtonUp"); }
    void OnUniButtonBackgroundDrawn(CVQ_Sender*, CDC*, RECT*) override { Log("BackgroundDrawn"); }
    void OnUniButtonSetFocus(CVQ_Sender*, CWnd*) override { Log("SetFocus"); }
    void OnUniButtonKillFocus(CVQ_Sender*, CWnd*) override { Log("KillFocus"); }
    bool OnUniButtonMove(CVQ_Sender*, int, int) override;

    // Events other than mouse moves, hovering (it follows the real cursor) and drawing, in order.
    std::vector<std::string> Input() const;
    int Count(const std::string& name) const;

    std::vector<std::string> events;
    bool queryAnswer = true;
    bool moveAnswer = false;
    std::function<void(const std::string&)> hook;

private:
    void Log(const char* name);
};

// A 24-bit picture of w x h filled with colour.
SmartPointer<CVQ_DIB> MakePicture(int w, int h, COLORREF colour);
// Paints a rectangle of the picture (row 0 at the top).
void PaintPicture(CVQ_DIB* picture, const RECT& rect, COLORREF colour);
COLORREF PicturePixel(const CVQ_DIB* picture, int x, int y);

// Deletes a heap button from inside one of its events and fills what is most likely the freed block
// again, so that a button touched afterwards reads garbage instead of its old values.
class CButtonKiller {
public:
    void Kill();
    CVQ_UniButton* button = nullptr;

private:
    std::unique_ptr<unsigned char[]> m_scribble;
};

const UINT kButtonID = 1301;

// Creates the button as a child "Button" window of parent at (10, 10), w x h, initialised with the flags
// and marked created.
void MakeButton(CVQ_UniButton& button, CWnd& parent, UINT flags, UINT extendedFlags, const char* text = "",
                int w = 60, int h = 24, UINT id = kButtonID, DWORD style = WS_CHILD | WS_VISIBLE);
CVQ_UniButtonListenerAccu& Listeners(CVQ_UniButton& button);
LRESULT Send(CVQ_UniButton& button, UINT message, int x, int y, WPARAM keys = 0);

} // namespace buttontest
