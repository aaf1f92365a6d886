// What the static look tells its listeners before it draws the icon and the text and after it drew.
#pragma once

#include "foundation/VqGeometry.h"
#include "gui/core/VQ_Listener.h"
#include "platform/mfc/Mfc.h"

class IVQMemoryRC;

// The text the look is about to write, for a listener that writes it itself.
struct StaticTextDrawInfo {
    IVQMemoryRC* rc;
    const char* text;
    RECT* rect;
    CVQRect<int>* box;
    UINT textFormat;         // the look's text format (-1: chosen by the options)
    RGBAColor<short>* color; // the current text colour; null for none
    CFont* font;
    int useTextOut;
    int alphaText;
    UINT drawTextFormat; // the DrawText format to use
};

class CVQ_StaticGUIBaseListener : public CVQ_Listener {
public:
    virtual void OnStaticGUIBaseDrawn(CVQ_Sender* /*sender*/, IVQMemoryRC* /*rc*/) {}
    // True: the listener drew the icon; the look draws none.
    virtual bool OnStaticGUIBaseDrawIcon(CVQ_Sender* /*sender*/, IVQMemoryRC* /*rc*/, HICON /*icon*/,
                                         RECT* /*iconRect*/) {
        return false;
    }
    // True: the listener drew the text; the look draws none.
    virtual bool OnStaticGUIBaseDrawText(CVQ_Sender* /*sender*/, StaticTextDrawInfo* /*info*/) {
        return false;
    }
};

class CVQ_StaticGUIBaseListenerAccu : public CVQ_ListenerAccu {
public:
    static const UINT kDrawnBit = 0x1;
    static const UINT kDrawTextBit = 0x2;
    static const UINT kDrawIconBit = 0x4;

    virtual CStillAlive FireDrawn(CVQ_Sender* sender, IVQMemoryRC* rc);
    virtual bool FireDrawText(CVQ_Sender* sender, StaticTextDrawInfo* info);
    virtual bool FireDrawIcon(CVQ_Sender* sender, IVQMemoryRC* rc, HICON icon, RECT* iconRect);

private:
    UINT m_reentrancy = 0;
};
