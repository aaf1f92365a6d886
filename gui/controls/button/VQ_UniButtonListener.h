// What a universal button tells its listeners, and the list that tells them (one re-entry flag for all
// of its events).
#pragma once

#include "gui/core/VQ_Listener.h"
#include "platform/mfc/Mfc.h"

class CVQ_UniButtonListener : public CVQ_Listener {
public:
    // Mask bits under which a listener subscribes to each event.
    static const UINT kPreTranslateMessage = 0x1;
    static const UINT kPressed = 0x2;
    static const UINT kReleased = 0x4;
    static const UINT kDoubleClick = 0x8;
    static const UINT kMove = 0x10;
    static const UINT kRButtonDown = 0x20;
    static const UINT kClicked = 0x40;
    static const UINT kBackgroundDrawn = 0x80;
    static const UINT kMouseMove = 0x100;
    static const UINT kQueryPress = 0x200;
    static const UINT kRButtonUp = 0x400;
    static const UINT kMouseLeave = 0x800;
    static const UINT kSetFocus = 0x1000;
    static const UINT kKillFocus = 0x2000;
    static const UINT kMouseEnter = 0x4000;
    static const UINT kPressAborted = 0x8000;

    // True: the message is handled.
    virtual bool OnUniButtonPreTranslateMessage(CVQ_Sender* /*sender*/, MSG* /*msg*/) { return false; }
    virtual void OnUniButtonMouseMove(CVQ_Sender* /*sender*/, POINT* /*point*/) {}
    virtual void OnUniButtonMouseEnter(CVQ_Sender* /*sender*/, POINT* /*point*/, UINT /*keyFlags*/) {}
    virtual void OnUniButtonMouseLeave(CVQ_Sender* /*sender*/) {}
    virtual void OnUniButtonPressAborted(CVQ_Sender* /*sender*/) {}
    virtual void OnUniButtonPressed(CVQ_Sender* /*sender*/, UINT /*keyFlags*/, POINT* /*point*/) {}
    // False vetoes the press.
    virtual bool OnUniButtonQueryPress(CVQ_Sender* /*sender*/, UINT /*keyFlags*/, POINT* /*point*/) {
        return true;
    }
    virtual void OnUniButtonReleased(CVQ_Sender* /*sender*/, UINT /*keyFlags*/, POINT* /*point*/) {}
    virtual void OnUniButtonClicked(CVQ_Sender* /*sender*/, UINT /*keyFlags*/, POINT* /*point*/) {}
    virtual void OnUniButtonDoubleClick(CVQ_Sender* /*sender*/, UINT /*keyFlags*/, POINT* /*point*/) {}
    virtual void OnUniButtonRButtonDown(CVQ_Sender* /*sender*/, UINT /*keyFlags*/, POINT* /*point*/) {}
    virtual void OnUniButtonRButtonUp(CVQ_Sender* /*sender*/, UINT /*keyFlags*/, POINT* /*point*/) {}
    virtual void OnUniButtonBackgroundDrawn(CVQ_Sender* /*sender*/, CDC* /*dc*/, RECT* /*client*/) {}
    virtual void OnUniButtonSetFocus(CVQ_Sender* /*sender*/, CWnd* /*lost*/) {}
    virtual void OnUniButtonKillFocus(CVQ_Sender* /*sender*/, CWnd* /*gets*/) {}
    // True: handled, the button skips its own move handling.
    virtual bool OnUniButtonMove(CVQ_Sender* /*sender*/, int /*x*/, int /*y*/) { return false; }
};

// While any event is being delivered every other event of the same list is dropped (a query then
// answers its no-answer value).
class CVQ_UniButtonListenerAccu : public CVQ_ListenerAccu {
public:
    virtual bool FirePreTranslateMessage(CVQ_Sender* sender, MSG* msg);
    virtual CStillAlive FirePressed(CVQ_Sender* sender, UINT keyFlags, POINT* point);
    virtual CStillAlive FireReleased(CVQ_Sender* sender, UINT keyFlags, POINT* point);
    virtual CStillAlive FireDoubleClick(CVQ_Sender* sender, UINT keyFlags, POINT* point);
    virtual bool FireMove(CVQ_Sender* sender, int x, int y);
    virtual CStillAlive FireRButtonDown(CVQ_Sender* sender, UINT keyFlags, POINT* point);
    virtual CStillAlive FireRButtonUp(CVQ_Sender* sender, UINT keyFlags, POINT* point);
    virtual CStillAlive FireClicked(CVQ_Sender* sender, UINT keyFlags, POINT* point);
    virtual CStillAlive FireBackgroundDrawn(CVQ_Sender* sender, CDC* dc, RECT* client);
    virtual CStillAlive FireMouseMove(CVQ_Sender* sender, POINT* point);
    virtual CStillAlive FireMouseEnter(CVQ_Sender* sender, POINT* point, UINT keyFlags);
    virtual CStillAlive FireMouseLeave(CVQ_Sender* sender);
    virtual CStillAlive FirePressAborted(CVQ_Sender* sender);
    // Stops asking at the first veto.
    virtual bool FireQueryPress(CVQ_Sender* sender, UINT keyFlags, POINT* point);
    virtual CStillAlive FireSetFocus(CVQ_Sender* sender, CWnd* lost);
    virtual CStillAlive FireKillFocus(CVQ_Sender* sender, CWnd* gets);

private:
    class ReentryScope;
    template <class Call> CStillAlive Notify(UINT bit, Call call);
    template <class Rule, class Call> bool Ask(UINT bit, bool noAnswer, Call call);

    BYTE m_bReentry = 0;
};
