// The XAML-like caption language: textblock, linebreak, hyperlink, bold and italic.
#pragma once

#include "gui/markup/ILanguageMapper.h"

class XAMLLanguageMapper : public ILanguageMapper {
public:
    SmartPointer<IGraphicalEntity> createEntity(const std::string& name) override;
    SmartPointer<IGraphicalEntity> createEntity(const common::general::io::XMLNode& node) override;
    void applyAttributes(SmartPointer<IGraphicalEntity> entity, const common::general::io::XMLNode& node,
                         EntityFormat& format) override;
    void applyFormatAttributes(const common::general::io::XMLNode& node, EntityFormat& format) override;
    void getTextAlignment(const common::general::io::XMLNode& node, int& horizontal, int& vertical) override;

    // "#rrggbb" (seven characters holding a "#"), or the names blue, red and green in any case; else black.
    static EntityColor parseColor(const std::string& value);

private:
    static void ApplyFontAttributes(const common::general::io::XMLNode& node, bool hyperlink,
                                    EntityFormat& format);
};
