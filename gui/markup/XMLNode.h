// One node of a parsed XML document, shared between copies.
#pragma once

#include "foundation/SmartPointer.h"

#include <string>

struct IXMLDOMNode;

namespace common {
namespace general {
namespace io {

class XMLNode {
public:
    XMLNode() = default;
    // Takes over one reference of the node (null makes an empty node).
    explicit XMLNode(IXMLDOMNode* node);

    bool IsEmpty() const { return !m_holder || !m_holder->node; }
    IXMLDOMNode* GetDOMNode() const { return m_holder ? m_holder->node : nullptr; }

    // The DOM node name ("#text" for text nodes); "" for an empty node.
    std::string getName() const;
    // The typed value when it is a string; "" otherwise.
    std::string getText() const;
    // The attribute's string value, the name compared exactly; "" when absent or not a string.
    std::string getAttribute(const std::string& name) const;
    bool hasChildNodes() const;

private:
    // Releases the COM reference when the last node sharing it goes.
    struct Holder {
        explicit Holder(IXMLDOMNode* n) : node(n) {}
        ~Holder();
        Holder(const Holder&) = delete;
        Holder& operator=(const Holder&) = delete;
        IXMLDOMNode* node;
    };

    SmartPointer<Holder> m_holder;
};

} // namespace io
} // namespace general
} // namespace common
