/*
 * Chooses the link's colour from a hit test on each mouse input and fires events that climb to its
 * parents.
 */
#include "gui/markup/HyperLink.h"

bool HyperLink::handleMouse(const EntityMouseInput& input) {
    EntityFormat format = getFormat();
    if (!hitTest(input)) {
        format.color = m_normalColor;
    } else if (input.state == 0) {
        format.color = m_mouseDownColor;
        fireActionEvent(EntityActionEvent{1, m_navigateURL});
    } else {
        format.color = m_mouseOverColor;
        fireMouseEvent(EntityMouseEvent{input.x, input.y, input.state, 1});
    }
    // Calls the base version because the override would store the hover colour as the normal one.
    SimpleString::setFormat(format);
    return true;
}

void HyperLink::setFormat(const EntityFormat& format) {
    SimpleString::setFormat(format);
    m_normalColor = format.color;
}

void HyperLink::setHoverColors(EntityColor mouseOver, EntityColor mouseDown) {
    m_mouseOverColor = mouseOver;
    m_mouseDownColor = mouseDown;
}
