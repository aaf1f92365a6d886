// A markup container: holds child entities and lays them out with its formatter.
#pragma once

#include "gui/markup/IFormatter.h"
#include "gui/markup/IGraphicalEntity.h"

#include <vector>

class FormattingEntity : public IGraphicalEntity {
public:
    // With its own left- and top-aligned SimpleFormatter.
    FormattingEntity();
    explicit FormattingEntity(SmartPointer<IFormatter> formatter);
    // Children that still name this container as their parent lose that link.
    ~FormattingEntity() override;
    FormattingEntity(const FormattingEntity&) = delete;
    FormattingEntity& operator=(const FormattingEntity&) = delete;

    void draw(SmartPointer<IRenderTarget> target, POINT origin) override;
    RECT measure(SmartPointer<IRenderTarget> target) override;
    RECT getSize() const override;
    bool hitTest(const EntityMouseInput& input) const override;
    bool handleMouse(const EntityMouseInput& input) override;
    void setPosition(POINT position) override;
    void setPosition(const int* x, const int* y) override;
    POINT getPosition() const override;
    bool isContainer() const override { return true; }
    void addChild(SmartPointer<IGraphicalEntity> child) override;
    bool replaceChild(SmartPointer<IGraphicalEntity> child, unsigned index) override;
    void clearChildren() override;
    SmartPointer<IGraphicalEntity> getChild(unsigned index) const override;
    unsigned getChildCount() const override;
    IGraphicalEntity* getParent() const override { return m_parent; }
    void setParent(IGraphicalEntity* parent) override { m_parent = parent; }

    // Lays the source's children out into this container with the formatter.
    void format(SmartPointer<IRenderTarget> target, SmartPointer<IGraphicalEntity> source, RECT bounds);
    SmartPointer<IFormatter> getFormatter() const { return m_formatter; }

private:
    void Unlink(IGraphicalEntity* child);

    IGraphicalEntity* m_parent = nullptr;
    SmartPointer<IFormatter> m_formatter;
    std::vector<SmartPointer<IGraphicalEntity>> m_children;
    int m_x = 0;
    int m_y = 0;
    int m_width = 0;
    int m_height = 0;
};
