// A text entity that turns its mouse-over and mouse-down colours and reports activation.
#pragma once

#include "gui/markup/SimpleString.h"

class HyperLink : public SimpleString {
public:
    HyperLink() = default;

    bool handleMouse(const EntityMouseInput& input) override;
    // The format's colour becomes the normal colour.
    void setFormat(const EntityFormat& format) override;

    virtual void setNavigateURL(const std::string& url) { m_navigateURL = url; }
    virtual std::string getNavigateURL() const { return m_navigateURL; }

    void setHoverColors(EntityColor mouseOver, EntityColor mouseDown);
    EntityColor getNormalColor() const { return m_normalColor; }

private:
    std::string m_navigateURL;
    EntityColor m_normalColor{0, 0, 255};
    EntityColor m_mouseOverColor{80, 120, 255};
    EntityColor m_mouseDownColor{10, 0, 130};
};
