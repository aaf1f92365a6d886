// What a static reports: drawing, its text, and left-button and mouse-move input.
#pragma once

#include "gui/controls/static/VQ_StaticGUIBaseListener.h"

class CVQ_StaticListener : public CVQ_Listener {
public:
    virtual void OnStaticDrawn(CVQ_Sender* /*sender*/, CDC* /*dc*/) {}
    // True: the listener drew the text; the look draws none.
    virtual bool OnStaticDrawText(CVQ_Sender* /*sender*/, StaticTextDrawInfo* /*info*/) { return false; }
    virtual void OnStaticLButtonDown(CVQ_Sender* /*sender*/, UINT /*keyFlags*/, CPoint /*point*/) {}
    virtual void OnStaticLButtonUp(CVQ_Sender* /*sender*/, UINT /*keyFlags*/, CPoint /*point*/) {}
    virtual void OnStaticLButtonDblClk(CVQ_Sender* /*sender*/, UINT /*keyFlags*/, CPoint /*point*/) {}
    virtual void OnStaticMouseMove(CVQ_Sender* /*sender*/, CPoint /*point*/) {}
};

// Each event has its own busy bit; the mouse move is dropped while any event is delivered and, while it
// runs, the drawn event is dropped.
class CVQ_StaticListenerAccu : public CVQ_ListenerAccu {
public:
    static const UINT kDrawnBit = 0x1;
    static const UINT kDrawTextBit = 0x2;
    static const UINT kLButtonDownBit = 0x4;
    static const UINT kLButtonUpBit = 0x8;
    static const UINT kMouseMoveBit = 0x10;
    static const UINT kLButtonDblClkBit = 0x20;

    virtual CStillAlive FireDrawn(CVQ_Sender* sender, CDC* dc);
    virtual bool FireDrawText(CVQ_Sender* sender, StaticTextDrawInfo* info);
    virtual CStillAlive FireLButtonDown(CVQ_Sender* sender, UINT keyFlags, CPoint point);
    virtual CStillAlive FireLButtonUp(CVQ_Sender* sender, UINT keyFlags, CPoint point);
    virtual CStillAlive FireLButtonDblClk(CVQ_Sender* sender, UINT keyFlags, CPoint point);
    virtual CStillAlive FireMouseMove(CVQ_Sender* sender, CPoint point);

private:
    UINT m_reentrancy = 0;
};
