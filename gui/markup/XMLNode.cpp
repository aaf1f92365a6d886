/*
 * Reads the name, text and attributes of a COM DOM node as narrow strings. Copies of a node share
 * one Holder, which gives back a single COM reference at the end. An empty node or a failed COM
 * call yields an empty string or false, so callers cannot tell a failure from missing content.
 */
#include "gui/markup/XMLNode.h"

#include "gui/markup/MarkupStrings.h"
#include "gui/markup/XMLText.h"

#include "platform/WinXml.h"

namespace common {
namespace general {
namespace io {

XMLNode::Holder::~Holder() {
    if (node) node->Release();
}

XMLNode::XMLNode(IXMLDOMNode* node) {
    // No AddRef is done here: a caller with a borrowed pointer must add a reference first, or the
    // Holder would release one it does not own.
    if (node) m_holder = SmartPointer<Holder>(new Holder(node));
}

std::string XMLNode::getName() const {
    IXMLDOMNode* node = GetDOMNode();
    if (!node) return std::string();
    BSTR name = nullptr;
    std::string result;
    if (SUCCEEDED(node->get_nodeName(&name)) && name) result = NarrowFromWide(name);
    if (name) ::SysFreeString(name);
    return result;
}

std::string XMLNode::getText() const {
    IXMLDOMNode* node = GetDOMNode();
    if (!node) return std::string();
    VARIANT value;
    ::VariantInit(&value);
    // A text node's typed value is its own text; some parsers answer the parent's text there, so
    // text nodes are read through their node value.
    DOMNodeType type = NODE_INVALID;
    const bool textNode = SUCCEEDED(node->get_nodeType(&type)) && type == NODE_TEXT;
    if (FAILED(textNode ? node->get_nodeValue(&value) : node->get_nodeTypedValue(&value))) {
        ::VariantClear(&value);
        return std::string();
    }
    // TakeVariantText clears the variant, so this path needs no VariantClear of its own.
    return TakeVariantText(value);
}

namespace {

// The item's string value when the map holds it (S_OK); otherwise the lookup's failure.
HRESULT ReadNamedItem(IXMLDOMNamedNodeMap* map, const std::string& name, std::string& text) {
    XMLBstr bstrName(name);
    // Counts as a failed lookup, so getAttribute goes on to its second try.
    if (!bstrName.Get()) return E_OUTOFMEMORY;
    IXMLDOMNode* item = nullptr;
    HRESULT hr = map->getNamedItem(bstrName.Get(), &item);
    // A missing attribute is reported as S_FALSE, which SUCCEEDED would let through.
    if (hr == S_OK && item) {
        VARIANT value;
        ::VariantInit(&value);
        if (SUCCEEDED(item->get_nodeTypedValue(&value))) text = TakeVariantText(value);
        ::VariantClear(&value);
    }
    if (item) item->Release();
    return hr;
}

} // namespace

std::string XMLNode::getAttribute(const std::string& name) const {
    IXMLDOMNode* node = GetDOMNode();
    if (!node) return std::string();
    IXMLDOMNamedNodeMap* map = nullptr;
    std::string text;
    // Nodes that cannot carry attributes, such as text nodes, have no map, hence the null check.
    if (SUCCEEDED(node->get_attributes(&map)) && map) {
        // S_FALSE is not a failure, so a merely absent attribute gives "" at once; the lower-case
        // name is tried only after a lookup that failed outright.
        if (FAILED(ReadNamedItem(map, name, text))) {
            ReadNamedItem(map, markup::LowerCased(name), text);
        }
    }
    if (map) map->Release();
    return text;
}

bool XMLNode::hasChildNodes() const {
    IXMLDOMNode* node = GetDOMNode();
    if (!node) return false;
    VARIANT_BOOL has = VARIANT_FALSE;
    // VARIANT_TRUE is -1, so the flag is compared with it and not with true.
    return SUCCEEDED(node->hasChildNodes(&has)) && has == VARIANT_TRUE;
}

} // namespace io
} // namespace general
} // namespace common
