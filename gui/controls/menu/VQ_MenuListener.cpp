/*
 * Sends an item-drawn report to the menu's listeners and hands back whether the sender survived
 * their callbacks.
 */
#include "gui/controls/menu/VQ_MenuListener.h"

CStillAlive CVQ_MenuListenerAccu::FireMenuItemDrawn(CVQ_Sender* sender, CDC* dc, DRAWITEMSTRUCT* info,
                                                    CVQ_MenuItem* item) {
    return Fire<CVQ_MenuListener>(nullptr, kItemDrawnBit,
                                  [&](CVQ_MenuListener* l) { l->OnMenuItemDrawn(sender, dc, info, item); });
}
