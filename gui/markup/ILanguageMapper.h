// The vocabulary of a markup language: which elements make entities and how attributes format them.
#pragma once

#include "gui/markup/IGraphicalEntity.h"
#include "gui/markup/XMLNode.h"

#include <string>

class ILanguageMapper {
public:
    virtual ~ILanguageMapper() = default;
    // Null when the name makes no entity.
    virtual SmartPointer<IGraphicalEntity> createEntity(const std::string& name) = 0;
    virtual SmartPointer<IGraphicalEntity> createEntity(const common::general::io::XMLNode& node) = 0;
    // The node's format attributes, then the entity's own settings.
    virtual void applyAttributes(SmartPointer<IGraphicalEntity> entity,
                                 const common::general::io::XMLNode& node, EntityFormat& format) = 0;
    virtual void applyFormatAttributes(const common::general::io::XMLNode& node, EntityFormat& format) = 0;
    virtual void getTextAlignment(const common::general::io::XMLNode& node, int& horizontal,
                                  int& vertical) = 0;
};

// The mapper of a language number (every number gives the XAML-like language).
SmartPointer<ILanguageMapper> CreateLanguageMapper(int language);
