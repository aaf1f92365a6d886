#include "gui/markup/SimpleString.h"

#include "gui/markup/MarkupStrings.h"

void SimpleString::draw(SmartPointer<IRenderTarget> target, POINT origin) {
    if (!target) return;
    RECT rect{origin.x + m_x, origin.y + m_y, origin.x + m_x + m_width, origin.y + m_y + m_height};
    target->drawText(m_text, m_format, rect, m_descent, 0);
}

RECT SimpleString::measure(SmartPointer<IRenderTarget> target) {
    if (m_needsMeasure && target) {
        RECT rect{0, 0, 0, 0};
        SIZE size = target->drawText(m_text, m_format, rect, m_descent, DT_CALCRECT);
        m_width = size.cx;
        m_height = size.cy;
        m_needsMeasure = false;
    }
    return getSize();
}

RECT SimpleString::getSize() const {
    return RECT{0, 0, m_width, m_height};
}

bool SimpleString::hitTest(const EntityMouseInput& input) const {
    return m_x <= input.x && input.x < m_x + m_width && m_y <= input.y && input.y < m_y + m_height;
}

bool SimpleString::handleMouse(const EntityMouseInput& input) {
    return hitTest(input);
}

void SimpleString::setPosition(POINT position) {
    m_x = position.x;
    m_y = position.y;
}

void SimpleString::setPosition(const int* x, const int* y) {
    if (x) m_x = *x;
    if (y) m_y = *y;
}

POINT SimpleString::getPosition() const {
    return POINT{m_x, m_y};
}

void SimpleString::setFormat(const EntityFormat& format) {
    m_format = format;
    m_needsMeasure = true;
}

void SimpleString::setText(const std::string& text) {
    m_text = text;
    m_needsMeasure = true;
}

void SimpleString::removeNewlines() {
    m_text = markup::Removed(m_text, '\n');
    m_needsMeasure = true;
}

void SimpleString::removeTabs() {
    m_text = markup::Removed(m_text, '\t');
    m_needsMeasure = true;
}

void SimpleString::replaceText(const std::string& find, const std::string& replacement) {
    m_text = markup::ReplaceAll(m_text, find, replacement);
    m_needsMeasure = true;
}
