/*
 * Holds child entities in order and passes drawing, measuring and mouse input on to them; null
 * children are kept in the list but skipped. Ownership runs down through smart pointers, while the
 * way up is a plain parent pointer that has to be cut when a container lets go. Positions are not
 * set here but by the formatter, which fills this container when format is called.
 */
#include "gui/markup/FormattingEntity.h"

#include "gui/markup/SimpleFormatter.h"

#include <algorithm>

FormattingEntity::FormattingEntity() : FormattingEntity(SmartPointer<IFormatter>(new SimpleFormatter())) {}

FormattingEntity::FormattingEntity(SmartPointer<IFormatter> formatter) : m_formatter(formatter) {
    // The formatter gets a plain pointer: an owning one would form a cycle, as the container
    // already owns the formatter.
    if (m_formatter) m_formatter->setTarget(this);
}

FormattingEntity::~FormattingEntity() {
    clearChildren();
}

void FormattingEntity::Unlink(IGraphicalEntity* child) {
    // A child can be listed in two containers, since layout adds the source's children to lines as
    // well. Its parent is the container that added it last, and an earlier one must not cut that
    // link.
    if (child && child->getParent() == this) child->setParent(nullptr);
}

void FormattingEntity::draw(SmartPointer<IRenderTarget> target, POINT origin) {
    for (const auto& child : m_children)
        if (child) child->draw(target, origin);
}

RECT FormattingEntity::measure(SmartPointer<IRenderTarget> target) {
    int width = 0;
    int height = 0;
    for (const auto& child : m_children) {
        if (!child) continue;
        RECT r = child->measure(target);
        // Children count as standing side by side: 30 by 16 and 20 by 18 give 50 by 18.
        width += r.right - r.left;
        height = std::max(height, static_cast<int>(r.bottom - r.top));
    }
    m_width = width;
    m_height = height;
    return getSize();
}

RECT FormattingEntity::getSize() const {
    return RECT{0, 0, m_width, m_height};
}

bool FormattingEntity::hitTest(const EntityMouseInput& input) const {
    bool hit = false;
    for (const auto& child : m_children)
        if (child && child->hitTest(input)) hit = true;
    return hit;
}

bool FormattingEntity::handleMouse(const EntityMouseInput& input) {
    bool handled = false;
    for (const auto& child : m_children)
        if (child && child->handleMouse(input)) handled = true;
    return handled;
}

void FormattingEntity::setPosition(POINT position) {
    m_x = position.x;
    m_y = position.y;
}

void FormattingEntity::setPosition(const int* x, const int* y) {
    if (x) m_x = *x;
    if (y) m_y = *y;
}

POINT FormattingEntity::getPosition() const {
    return POINT{m_x, m_y};
}

void FormattingEntity::addChild(SmartPointer<IGraphicalEntity> child) {
    m_children.push_back(child);
    if (child) child->setParent(this);
}

bool FormattingEntity::replaceChild(SmartPointer<IGraphicalEntity> child, unsigned index) {
    if (index >= m_children.size()) return false;
    // Putting the same child back must not cut its parent link.
    if (m_children[index] != child) Unlink(m_children[index].Get());
    m_children[index] = child;
    return true;
}

void FormattingEntity::clearChildren() {
    for (const auto& child : m_children)
        Unlink(child.Get());
    m_children.clear();
}

SmartPointer<IGraphicalEntity> FormattingEntity::getChild(unsigned index) const {
    return index < m_children.size() ? m_children[index] : SmartPointer<IGraphicalEntity>();
}

unsigned FormattingEntity::getChildCount() const {
    return static_cast<unsigned>(m_children.size());
}

void FormattingEntity::format(SmartPointer<IRenderTarget> target, SmartPointer<IGraphicalEntity> source,
                              RECT bounds) {
    if (m_formatter) m_formatter->format(target, bounds, source);
}
