// What a fader tells the code that owns or embeds it, and the list that tells them (one re-entry flag
// for all of its events).
#pragma once

#include "gui/core/VQ_Listener.h"
#include "platform/mfc/Mfc.h"

class CVQ_FaderListener : public CVQ_Listener {
public:
    // Mask bits under which a listener subscribes to each event.
    static const UINT kValueBit = 0x1; // changed and committed
    static const UINT kRButtonUpBit = 0x2;
    static const UINT kKeyDownBit = 0x4;
    static const UINT kKeyUpBit = 0x8;
    static const UINT kDragStateBit = 0x10;
    static const UINT kDrawOverlayBit = 0x20;
    static const UINT kQueryPageStepBit = 0x40;
    static const UINT kPageStepBit = 0x80;
    static const UINT kWheelStepBit = 0x100;
    static const UINT kRButtonDownBit = 0x200;

    virtual void OnFaderValueChanged(CVQ_Sender* /*sender*/, int /*pos*/, bool /*horizontal*/) {}
    virtual void OnFaderValueCommitted(CVQ_Sender* /*sender*/, int /*pos*/, bool /*flag*/) {}
    virtual void OnFaderRButtonUp(CVQ_Sender* /*sender*/, UINT /*controlId*/, int /*pos*/) {}
    virtual void OnFaderRButtonDown(CVQ_Sender* /*sender*/, UINT /*controlId*/, int /*pos*/) {}
    virtual void OnFaderKeyDown(CVQ_Sender* /*sender*/, UINT /*key*/, UINT /*repeat*/, UINT /*flags*/) {}
    virtual void OnFaderKeyUp(CVQ_Sender* /*sender*/, UINT /*key*/, UINT /*repeat*/, UINT /*flags*/) {}
    // state 1: left press, 3: left release.
    virtual void OnFaderDragState(CVQ_Sender* /*sender*/, int /*state*/, UINT /*controlId*/) {}
    // True: the listener drew the overlay's band.
    virtual bool OnFaderDrawOverlay(CVQ_Sender* /*sender*/, CDC* /*dc*/, RECT* /*rect*/) { return false; }
    // False vetoes the page step.
    virtual bool OnFaderQueryPageStep(CVQ_Sender* /*sender*/, int /*step*/) { return true; }
    virtual void OnFaderPageStep(CVQ_Sender* /*sender*/, int /*step*/) {}
    // False: the listeners after this one are not asked.
    virtual bool OnFaderWheelStep(CVQ_Sender* /*sender*/, UINT /*w*/, POINT* /*cursor*/) { return false; }
};

class CVQ_FaderListenerAccu : public CVQ_ListenerAccu {
public:
    CStillAlive FireValueChanged(CVQ_Sender* sender, int pos, bool horizontal);
    CStillAlive FireValueCommitted(CVQ_Sender* sender, int pos, bool flag);
    CStillAlive FireRButtonUp(CVQ_Sender* sender, UINT controlId, int pos);
    CStillAlive FireRButtonDown(CVQ_Sender* sender, UINT controlId, int pos);
    CStillAlive FireKeyDown(CVQ_Sender* sender, UINT key, UINT repeat, UINT flags);
    CStillAlive FireKeyUp(CVQ_Sender* sender, UINT key, UINT repeat, UINT flags);
    CStillAlive FireDragState(CVQ_Sender* sender, int state, UINT controlId);
    // Stops at the first listener that drew.
    bool FireDrawOverlay(CVQ_Sender* sender, CDC* dc, RECT* rect);
    // Stops at the first veto; true when re-entered or empty.
    bool FireQueryPageStep(CVQ_Sender* sender, int step);
    CStillAlive FirePageStep(CVQ_Sender* sender, int step);
    // Stops at the first listener that answers false.
    CStillAlive FireWheelStep(CVQ_Sender* sender, UINT w, POINT* cursor);

    bool IsDelivering() const { return m_bReentry != 0; }

private:
    template <class Call> CStillAlive Notify(UINT bit, Call call);
    template <class Rule, class Call> bool Ask(UINT bit, bool noAnswer, Call call);

    BYTE m_bReentry = 0;
};
