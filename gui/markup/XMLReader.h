// One XML DOM document of the system's parser, reached through COM.
#pragma once

#include "gui/markup/ComApartment.h"
#include "gui/markup/XMLNode.h"

#include <string>

struct IXMLDOMDocument;

namespace common {
namespace general {
namespace io {

class XMLReader {
public:
    // The parsers tried, newest first.
    static const char* const kParserProgIDs;

    // Enters COM and creates the document from the first ProgID of the list that works; every
    // parser is set to parse synchronously, without validation, without fetching external
    // definitions and keeping white space. Throws DefaultException (COM left balanced) when COM
    // cannot be used or no parser can be made.
    explicit XMLReader(const char* progIDs = kParserProgIDs);
    ~XMLReader();
    XMLReader(const XMLReader&) = delete;
    XMLReader& operator=(const XMLReader&) = delete;

    // Parses the text; throws DefaultException with the parse-error detail when it is not well-formed.
    void loadXML(const std::string& text);
    // The last parse error: reason, code, line, position and the failing line's source.
    std::string GetParseErrorText() const;

    // The parent's first child, or the document's when the parent is empty.
    bool getFirstChild(const XMLNode& parent, XMLNode& out) const;
    // The node's next sibling; node and out may be the same object.
    bool getNextSibling(const XMLNode& node, XMLNode& out) const;

    // The document, owned by the reader.
    IXMLDOMDocument* GetDocument() const { return m_document; }

    // Releases *document, then tries each ";"-separated ProgID in order; the last attempt's result,
    // E_FAIL for a list without any ProgID.
    static HRESULT CreateDOMDocument(IXMLDOMDocument** document, const char* progIDs);

private:
    void ApplyParserSettings();

    // First member: constructed before and destroyed after the document.
    ComApartment m_com;
    IXMLDOMDocument* m_document;
};

} // namespace io
} // namespace general
} // namespace common
