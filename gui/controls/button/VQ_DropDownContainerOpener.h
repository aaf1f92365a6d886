// The event source through which a drop-down opener (a button) tells an open container about presses
// and mouse moves.
#pragma once

#include "gui/core/VQ_Listener.h"
#include "platform/mfc/Mfc.h"

class IVQ_DropDownContainerOpenerListener : public CVQ_Listener {
public:
    static const UINT kOpenerPressed = 0x1;
    static const UINT kOpenerMouseMove = 0x2;

    virtual void OnOpenerPressed(CVQ_Sender* /*sender*/, UINT /*reserved*/) {}
    virtual void OnOpenerMouseMove(CVQ_Sender* /*sender*/, UINT /*reserved*/) {}
};

// Each event has its own re-entry bit, so one may fire while the other is being delivered.
class CVQ_DropDownContainerOpenerListenerAccu : public CVQ_ListenerAccu {
public:
    virtual CStillAlive FireOpenerPressed(CVQ_Sender* sender, UINT reserved);
    virtual CStillAlive FireOpenerMouseMove(CVQ_Sender* sender, UINT reserved);

private:
    UINT m_nReentry = 0;
};

class CVQ_DropDownContainerOpener : public CVQ_DropDownContainerOpenerListenerAccu {
public:
    explicit CVQ_DropDownContainerOpener(CWnd* window = nullptr) : m_pOpenerWindow(window) {}

    // The screen rectangle of the opener's window; nothing for a null rect or without a window.
    virtual void GetOpenerWindowRect(RECT* rect);
    // Sends message (lParam 0) to the opener's window.
    virtual LRESULT SendOpenerMessage(UINT message, WPARAM wParam);

    CStillAlive NotifyOpenerPressed(UINT id);
    CStillAlive NotifyOpenerMouseMove(UINT id);

protected:
    void SetOpenerWindow(CWnd* window) { m_pOpenerWindow = window; }

private:
    CWnd* m_pOpenerWindow;
};
