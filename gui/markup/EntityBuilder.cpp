/*
 * Parses markup with the leased XML reader and walks its nodes depth first, adding entities under
 * a root container. generateEntities loads the text, gives the root the first node's alignment and
 * starts buildChildren there; text nodes go through AddText, elements through the mapper. Within
 * the walk formats are passed by value, so an element's attributes reach its descendants but not
 * its siblings. Loading and walking share the one reader, so a walk has to end before another text
 * is loaded.
 */
#include "gui/markup/EntityBuilder.h"

#include "gui/markup/DefaultException.h"
#include "gui/markup/FormattingEntity.h"
#include "gui/markup/MarkupStrings.h"
#include "gui/markup/SimpleFormatter.h"
#include "gui/markup/SpecialCharacter.h"

using common::general::io::XMLNode;
using common::general::io::XMLReader;

EntityBuilder::EntityBuilder(SmartPointer<ILanguageMapper> mapper, unsigned char charset) : m_mapper(mapper) {
    if (!m_mapper)
        throw DefaultException("EntityBuilder::EntityBuilder(): ILanguageMapper not instantiated.\n");
    m_format.charSet = charset;
}

std::string EntityBuilder::ReplaceAll(const std::string& text, const std::string& find,
                                      const std::string& replacement) {
    return markup::ReplaceAll(text, find, replacement);
}

SmartPointer<SimpleString> EntityBuilder::createWord(const std::string& text, size_t start, size_t length,
                                                     const EntityFormat& format) {
    SmartPointer<SimpleString> word(new SimpleString(text.substr(start, length)));
    word->setFormat(format);
    word->removeNewlines();
    word->removeTabs();
    return word;
}

SmartPointer<IGraphicalEntity> EntityBuilder::generateEntities(const std::string& text, bool flatten) {
    XMLReader& reader = m_reader.Reader();
    try {
        // The parser would turn "&lt;" into "<". Escaped to "&amp;lt;" it comes back as the four
        // characters that were written.
        reader.loadXML(ReplaceAll(text, "&", "&amp;"));
    } catch (const DefaultException& e) {
        throw DefaultException("EntityBuilder::generateEntities()\n") << e.GetMessageText();
    }
    SmartPointer<IGraphicalEntity> root(
        new FormattingEntity(SmartPointer<IFormatter>(new SimpleFormatter(0, 0))));
    XMLNode node;
    // Without a first node the caller gets an empty container, not null.
    if (!reader.getFirstChild(XMLNode(), node)) return root;

    m_mapper->applyFormatAttributes(node, m_format);
    int horizontal = 0;
    int vertical = 0;
    m_mapper->getTextAlignment(node, horizontal, vertical);
    SmartPointer<FormattingEntity> container(root);
    container->getFormatter()->setHorizontalAlignment(horizontal);
    container->getFormatter()->setVerticalAlignment(vertical);
    buildChildren(root, node, m_format, flatten);
    return root;
}

void EntityBuilder::AddText(IGraphicalEntity& parent, const std::string& text, const EntityFormat& format) {
    if (text.find(' ') == std::string::npos) {
        SmartPointer<SimpleString> whole(new SimpleString(text));
        whole->setFormat(format);
        whole->replaceText("\n", " ");
        whole->removeTabs();
        whole->removeNewlines();
        parent.addChild(whole);
        return;
    }
    size_t start = 0;
    // Blanks become entities of their own, which lets the formatter wrap between words. "ab  c"
    // gives "ab", a blank, an empty word, a blank and "c": the second blank sits at start itself,
    // so that word has length 0.
    for (size_t blank = text.find(' '); blank != std::string::npos; blank = text.find(' ', start)) {
        parent.addChild(createWord(text, start, blank - start, format));
        SmartPointer<SpecialCharacter> space(new SpecialCharacter(SpecialCharacter::kBlank));
        space->setFormat(format);
        parent.addChild(space);
        start = blank + 1;
    }
    // After a trailing blank start equals the text's size, and no empty last word is added.
    if (start < text.size()) parent.addChild(createWord(text, start, text.size() - start, format));
}

void EntityBuilder::buildChildren(SmartPointer<IGraphicalEntity> parent, const XMLNode& node,
                                  EntityFormat format, bool flatten, int depth) {
    // Stands before the depth check so that a childless node at the limit still passes; only a
    // level with content of its own throws.
    if (!parent || !node.hasChildNodes()) return;
    if (depth >= kMaxDepth)
        throw DefaultException("EntityBuilder::buildChildren(): markup nested too deeply.\n");
    XMLReader& reader = m_reader.Reader();
    XMLNode child;
    for (bool more = reader.getFirstChild(node, child); more; more = reader.getNextSibling(child, child)) {
        EntityFormat f = format;
        const std::string name = child.getName();
        SmartPointer<IGraphicalEntity> entity;
        if (name == "#text") {
            AddText(*parent, child.getText(), f);
        } else {
            entity = m_mapper->createEntity(child);
            if (entity) {
                m_mapper->applyAttributes(entity, child, f);
                parent->addChild(entity);
            } else {
                m_mapper->applyFormatAttributes(child, f);
            }
        }
        // When flattening, every entity lands in the one parent, whatever the nesting. Otherwise
        // the new entity takes the children. It is null for text and for elements the mapper does
        // not know, and the call then returns at once, so the content of an unknown element is
        // left out.
        buildChildren(flatten ? parent : entity, child, f, flatten, depth + 1);
    }
}
