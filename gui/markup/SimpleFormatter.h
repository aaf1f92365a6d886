// Breaks a flat list of entities into aligned lines with one baseline each.
#pragma once

#include "gui/markup/IFormatter.h"

class FormattingEntity;
class IGraphicalEntity;

class SimpleFormatter : public IFormatter {
public:
    enum { kLeft = 0, kCenter = 1, kRight = 2 };
    enum { kTop = 0, kMiddle = 1, kBottom = 2 };

    SimpleFormatter() = default;
    SimpleFormatter(int horizontal, int vertical) : m_horizontal(horizontal), m_vertical(vertical) {}

    // The target gets one block at (0, 0) holding one line container per line.
    void format(SmartPointer<IRenderTarget> target, RECT bounds,
                SmartPointer<IGraphicalEntity> source) override;
    void setTarget(FormattingEntity* target) override { m_target = target; }
    void setHorizontalAlignment(int alignment) override { m_horizontal = alignment; }
    void setVerticalAlignment(int alignment) override { m_vertical = alignment; }
    int getHorizontalAlignment() const override { return m_horizontal; }
    int getVerticalAlignment() const override { return m_vertical; }

    // Measures the line into lineRect, aligns it and puts its children on the common baseline.
    void alignLine(IGraphicalEntity& line, SmartPointer<IRenderTarget> target, RECT& lineRect, int maxDescent,
                   const RECT& bounds) const;
    SmartPointer<IGraphicalEntity> createBlock(POINT position) const { return createLine(position); }
    SmartPointer<IGraphicalEntity> createLine(POINT position) const;

private:
    FormattingEntity* m_target = nullptr;
    int m_horizontal = kLeft;
    int m_vertical = kTop;
};
