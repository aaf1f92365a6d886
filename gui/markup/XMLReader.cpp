/*
 * Creates a DOM document through COM, parses text into it and hands out its nodes for walking the
 * tree. Construction runs in a fixed order: COM must be usable, then a parser is made, then its
 * settings are applied, so that they already hold when loadXML parses. The reader keeps one
 * reference to the document until it is destroyed, while each XMLNode holds its own. Construction
 * and loading report failure by DefaultException; the walking methods return false.
 */
#include "gui/markup/XMLReader.h"

#include "gui/markup/DefaultException.h"
#include "gui/markup/XMLText.h"
#include "foundation/VqConvertedString.h"

#include "platform/WinXml.h"

#include <cstdio>
#include <vector>

namespace common {
namespace general {
namespace io {

namespace {

// The import libraries lack this interface id: {2933BF95-7B36-11D2-B20E-00C04F983E60}.
const IID kIID_IXMLDOMDocument2 = {
    0x2933bf95, 0x7b36, 0x11d2, {0xb2, 0x0e, 0x00, 0xc0, 0x4f, 0x98, 0x3e, 0x60}};

// Empty pieces are dropped: ";A;;B" gives "A" and "B". A null list counts as an empty one.
std::vector<std::string> SplitProgIDs(const char* list) {
    std::vector<std::string> ids;
    std::string current;
    // No loop condition, because the closing null must still go through the body to store the last
    // piece.
    for (const char* p = list ? list : "";; ++p) {
        if (*p == ';' || *p == '\0') {
            if (!current.empty()) ids.push_back(current);
            current.clear();
            if (*p == '\0') break;
        } else {
            current += *p;
        }
    }
    return ids;
}

} // namespace

const char* const XMLReader::kParserProgIDs =
    "Msxml2.DOMDocument.6.0;Msxml2.DOMDocument.4.0;MSXML2.DOMDocument;"
    "MSXML2.DOMDocument.3.0;MSXML.DOMDocument;Microsoft.XMLDOM";

// The pointer must start as null, since CreateDOMDocument releases whatever it finds there.
XMLReader::XMLReader(const char* progIDs) : m_document(nullptr) {
    if (!m_com.IsUsable()) throw DefaultException("XMLReader::XMLReader () Could not initialize COM.\n");
    // A throwing constructor does not run ~XMLReader, though m_com is still destroyed. The
    // document is null at both throws, so no reference is lost.
    if (FAILED(CreateDOMDocument(&m_document, progIDs)) || !m_document)
        throw DefaultException("XMLReader::XMLReader () Could not instantiate the XML-Parser.\n");
    ApplyParserSettings();
}

XMLReader::~XMLReader() {
    if (m_document) m_document->Release();
}

void XMLReader::ApplyParserSettings() {
    // Safety settings of every parser, old or new: nothing is fetched from outside the text.
    m_document->put_async(VARIANT_FALSE);
    m_document->put_validateOnParse(VARIANT_FALSE);
    m_document->put_resolveExternals(VARIANT_FALSE);
    // Keeps nodes made up of white space alone, such as the blank between two tags, which the
    // parser drops by default.
    m_document->put_preserveWhiteSpace(VARIANT_TRUE);

    IXMLDOMDocument2* document2 = nullptr;
    // A parser without this interface simply keeps its defaults, as does one that refuses the
    // property, since the result of setProperty is not checked.
    if (SUCCEEDED(m_document->QueryInterface(kIID_IXMLDOMDocument2, reinterpret_cast<void**>(&document2))) &&
        document2) {
        XMLBstr name("NewParser");
        VARIANT on;
        ::VariantInit(&on);
        // A boolean variant owns no memory, so it needs no VariantClear.
        V_VT(&on) = VT_BOOL;
        V_BOOL(&on) = VARIANT_TRUE;
        if (name.Get()) document2->setProperty(name.Get(), on);
    }
    if (document2) document2->Release();
}

HRESULT XMLReader::CreateDOMDocument(IXMLDOMDocument** document, const char* progIDs) {
    if (!document) return E_POINTER;
    if (*document) {
        (*document)->Release();
        *document = nullptr;
    }
    HRESULT hr = E_FAIL;
    for (const std::string& id : SplitProgIDs(progIDs)) {
        VqOSAL::VqWString wide(id.c_str(), CP_THREAD_ACP);
        CLSID clsid;
        hr = ::CLSIDFromProgID(wide.GetString(), &clsid);
        // A ProgID that is not registered on this machine only moves the search on to the next
        // one.
        if (FAILED(hr)) continue;
        IXMLDOMDocument* created = nullptr;
        hr = ::CoCreateInstance(clsid, nullptr, CLSCTX_ALL, IID_IXMLDOMDocument,
                                reinterpret_cast<void**>(&created));
        if (SUCCEEDED(hr) && created) {
            *document = created;
            return hr;
        }
        if (created) created->Release();
        // Success without an object becomes an error, so a success code from this method always
        // comes with a document.
        if (SUCCEEDED(hr)) hr = E_NOINTERFACE;
    }
    return hr;
}

void XMLReader::loadXML(const std::string& text) {
    if (!m_document) return;
    XMLBstr markup(text);
    VARIANT_BOOL loaded = VARIANT_FALSE;
    HRESULT hr = markup.Get() ? m_document->loadXML(markup.Get(), &loaded) : E_OUTOFMEMORY;
    // Both checks are needed: ill-formed text can show in the loaded flag alone, with an HRESULT
    // that is not a failure.
    if (SUCCEEDED(hr) && loaded == VARIANT_TRUE) return;
    throw DefaultException() << "XMLReader::XMLReader () failed to load the given document.\n"
                                "Please, verify that the document is well-formed!\n"
                             << GetParseErrorText();
}

std::string XMLReader::GetParseErrorText() const {
    if (!m_document) return std::string();
    IXMLDOMParseError* error = nullptr;
    if (FAILED(m_document->get_parseError(&error)) || !error) return std::string();
    BSTR reason = nullptr;
    BSTR source = nullptr;
    long code = 0;
    long line = 0;
    long position = 0;
    // The results of these getters are not checked; a value that cannot be read keeps its null or
    // 0 from above.
    error->get_reason(&reason);
    error->get_errorCode(&code);
    error->get_line(&line);
    error->get_linepos(&position);
    error->get_srcText(&source);
    // The strings fetched above are the caller's own BSTRs, so they outlive the error object and
    // are freed separately.
    error->Release();
    std::string reasonText = NarrowFromWide(reason);
    std::string sourceText = NarrowFromWide(source);
    if (reason) ::SysFreeString(reason);
    if (source) ::SysFreeString(source);

    const char* format = "%s\n\tCode = 0x%x\n\tSource = Line : %ld; Char : %ld\nText: \n%s";
    // The first call only measures, without the terminator: a length of 40 needs a buffer of 41
    // and yields a string of 40. Both calls must get the same arguments. The cast suits %x, so a
    // code of -1 prints as 0xffffffff.
    int length = std::snprintf(nullptr, 0, format, reasonText.c_str(), static_cast<unsigned>(code), line,
                               position, sourceText.c_str());
    if (length <= 0) return std::string();
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    std::snprintf(buffer.data(), buffer.size(), format, reasonText.c_str(), static_cast<unsigned>(code), line,
                  position, sourceText.c_str());
    return std::string(buffer.data(), static_cast<size_t>(length));
}

bool XMLReader::getFirstChild(const XMLNode& parent, XMLNode& out) const {
    if (!m_document) return false;
    IXMLDOMNode* from = parent.GetDOMNode();
    IXMLDOMNode* child = nullptr;
    // An empty parent means the top of the tree, which is how a walk starts.
    HRESULT hr = from ? from->get_firstChild(&child) : m_document->get_firstChild(&child);
    // S_OK is tested exactly, because the DOM answers S_FALSE when there is no child.
    if (hr != S_OK || !child) {
        if (child) child->Release();
        return false;
    }
    // The new node takes over the reference that get_firstChild added, so there is no Release
    // here.
    out = XMLNode(child);
    return true;
}

bool XMLReader::getNextSibling(const XMLNode& node, XMLNode& out) const {
    if (!m_document) return false;
    IXMLDOMNode* from = node.GetDOMNode();
    // Unlike in getFirstChild, an empty node does not stand for the document here.
    if (!from) return false;
    IXMLDOMNode* sibling = nullptr;
    if (from->get_nextSibling(&sibling) != S_OK || !sibling) {
        if (sibling) sibling->Release();
        return false;
    }
    // Assigned last: from is borrowed from node, and when out is the same object this may release
    // it. On failure out keeps its old value.
    out = XMLNode(sibling);
    return true;
}

} // namespace io
} // namespace general
} // namespace common
