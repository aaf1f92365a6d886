// A run of text in one format; measured once after each change of text or format.
#pragma once

#include "gui/markup/IGraphicalEntity.h"

#include <string>

class SimpleString : public IGraphicalEntity {
public:
    SimpleString() = default;
    // The text is kept without marking the entity for measuring.
    explicit SimpleString(const std::string& text) : m_text(text) {}
    SimpleString(const SimpleString&) = delete;
    SimpleString& operator=(const SimpleString&) = delete;

    void draw(SmartPointer<IRenderTarget> target, POINT origin) override;
    RECT measure(SmartPointer<IRenderTarget> target) override;
    RECT getSize() const override;
    bool hitTest(const EntityMouseInput& input) const override;
    bool handleMouse(const EntityMouseInput& input) override;
    void setPosition(POINT position) override;
    void setPosition(const int* x, const int* y) override;
    POINT getPosition() const override;
    int getDescent() const override { return m_descent; }
    IGraphicalEntity* getParent() const override { return m_parent; }
    void setParent(IGraphicalEntity* parent) override { m_parent = parent; }

    virtual void setFormat(const EntityFormat& format);
    virtual EntityFormat getFormat() const { return m_format; }
    virtual void setText(const std::string& text);

    const std::string& getText() const { return m_text; }
    void removeNewlines();
    void removeTabs();
    void replaceText(const std::string& find, const std::string& replacement);

private:
    IGraphicalEntity* m_parent = nullptr;
    int m_x = 0;
    int m_y = 0;
    int m_width = 0;
    int m_height = 0;
    int m_descent = 0;
    EntityFormat m_format;
    std::string m_text;
    bool m_needsMeasure = false;
};
