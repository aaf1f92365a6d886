/*
 * Breaks a source's children into lines that fit the width of the bounds. The target receives one
 * block, the block receives the lines, and each line receives its children; containers go straight
 * to the target. After each added child alignLine measures the line again and repositions all its
 * children, leaving in lineRect the height by which the next line moves down.
 */
#include "gui/markup/SimpleFormatter.h"

#include "gui/markup/FormattingEntity.h"

SmartPointer<IGraphicalEntity> SimpleFormatter::createLine(POINT position) const {
    SmartPointer<IGraphicalEntity> line(new FormattingEntity());
    line->setPosition(position);
    return line;
}

void SimpleFormatter::format(SmartPointer<IRenderTarget> target, RECT bounds,
                             SmartPointer<IGraphicalEntity> source) {
    if (!m_target) return;
    // Runs before the source check, so a null source leaves the target empty.
    m_target->clearChildren();
    if (!source) return;

    int maxDescent = 0;
    int x = 0;
    bool newLine = true;
    bool newBlock = true;
    POINT linePos{0, 0};
    RECT lineRect{0, 0, 0, 0};
    const int boundsWidth = bounds.right - bounds.left;
    SmartPointer<IGraphicalEntity> block;
    SmartPointer<IGraphicalEntity> line;

    for (unsigned i = 0; i < source->getChildCount(); ++i) {
        SmartPointer<IGraphicalEntity> child = source->getChild(i);
        if (!child) continue;
        if (child->isContainer()) {
            m_target->addChild(child);
            continue;
        }
        RECT r = child->measure(target);
        const int w = r.right - r.left;
        const int h = r.bottom - r.top;
        if (child->getDescent() > maxDescent) maxDescent = child->getDescent();
        // With a width of 100 and x at 80, a child 30 wide would reach 110 and wraps; one of 20
        // ends at 100 and stays.
        if (boundsWidth < x + w || child->isLineBreak()) newLine = true;
        if (newBlock) {
            block = createBlock(POINT{0, 0});
            m_target->addChild(block);
            newBlock = false;
        }
        if (newLine) {
            linePos.x = 0;
            // lineRect still describes the last filled line, so a second break in a row moves down
            // by that height again. It is empty at first, which puts the first line at 0.
            linePos.y += lineRect.bottom - lineRect.top;
            x = 0;
            line = createLine(linePos);
            block->addChild(line);
            newLine = false;
        }
        if (!child->isLineBreak() && (h > 0 || w > 0)) {
            // The source still lists the child, but its parent is now the line, so its events
            // climb through line and block to the target.
            line->addChild(child);
            alignLine(*line, target, lineRect, maxDescent, bounds);
        }
        x += w;
    }
}

void SimpleFormatter::alignLine(IGraphicalEntity& line, SmartPointer<IRenderTarget> target, RECT& lineRect,
                                int maxDescent, const RECT& bounds) const {
    POINT pos{0, 0};
    const POINT lp = line.getPosition();
    lineRect = line.measure(target);
    const int lineWidth = lineRect.right - lineRect.left;
    const int lineHeight = lineRect.bottom - lineRect.top;
    const int boundsWidth = bounds.right - bounds.left;
    const int boundsHeight = bounds.bottom - bounds.top;

    if (m_horizontal == kCenter || m_horizontal == kRight) {
        const int off = m_horizontal == kCenter ? (boundsWidth - lineWidth) / 2 : boundsWidth - lineWidth;
        lineRect.left = off;
        lineRect.right = off + lineWidth;
        pos.x = off;
    }
    if (m_vertical == kMiddle || m_vertical == kBottom) {
        const int down = m_vertical == kMiddle ? (boundsHeight - lineHeight) / 2 : boundsHeight - lineHeight;
        lineRect.top += down;
        lineRect.bottom += down;
    }
    for (unsigned i = 0; i < line.getChildCount(); ++i) {
        SmartPointer<IGraphicalEntity> child = line.getChild(i);
        if (!child) continue;
        const RECT s = child->getSize();
        // Puts all children on one baseline, at lp.y + lineHeight - maxDescent. With lp.y 20,
        // lineHeight 18 and maxDescent 4, a child 18 high with descent 4 gets 20, and one 16 high
        // with descent 3 gets 21; both baselines are at 34.
        const int y = lp.y + (lineHeight - (s.bottom - s.top)) - maxDescent + child->getDescent();
        child->setPosition(POINT{pos.x, y});
        pos.x += s.right - s.left;
    }
}
