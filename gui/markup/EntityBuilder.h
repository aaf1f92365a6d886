// Turns a markup string into a tree of graphical entities through a language mapper.
#pragma once

#include "gui/markup/ILanguageMapper.h"
#include "gui/markup/SimpleString.h"
#include "gui/markup/XMLReaderLease.h"

#include <string>

class EntityBuilder {
public:
    // Deeper element nesting is refused (the walk recurses once per level).
    static const int kMaxDepth = 256;

    // Throws DefaultException without a mapper.
    EntityBuilder(SmartPointer<ILanguageMapper> mapper, unsigned char charset);
    EntityBuilder(const EntityBuilder&) = delete;
    EntityBuilder& operator=(const EntityBuilder&) = delete;

    // A root container holding the entities of the text ("&" stays literal); throws DefaultException
    // when no parser can be made or the text is not well-formed.
    SmartPointer<IGraphicalEntity> generateEntities(const std::string& text, bool flatten);

    void buildChildren(SmartPointer<IGraphicalEntity> parent, const common::general::io::XMLNode& node,
                       EntityFormat format, bool flatten, int depth = 0);
    static SmartPointer<SimpleString> createWord(const std::string& text, size_t start, size_t length,
                                                 const EntityFormat& format);
    static std::string ReplaceAll(const std::string& text, const std::string& find,
                                  const std::string& replacement);

private:
    void AddText(IGraphicalEntity& parent, const std::string& text, const EntityFormat& format);

    EntityFormat m_format;
    common::general::io::XMLReaderLease m_reader;
    SmartPointer<ILanguageMapper> m_mapper;
};
