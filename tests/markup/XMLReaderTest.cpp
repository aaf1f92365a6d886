#include "MarkupTestSupport.h"

#include "gui/markup/DefaultException.h"
#include "gui/markup/EntityBuilder.h"
#include "gui/markup/VQMarkupTextDocument.h"
#include "gui/markup/XMLReader.h"
#include "gui/markup/XMLReaderLease.h"

#include <msxml2.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using common::general::io::XMLNode;
using common::general::io::XMLReader;
using common::general::io::XMLReaderLease;

namespace {

const char* const kLoadFailure = "XMLReader::XMLReader () failed to load the given document.\n"
                                 "Please, verify that the document is well-formed!\n";

std::string MessageOf(const std::function<void()>& body) {
    try {
        body();
    } catch (const DefaultException& e) {
        return e.GetMessageText();
    }
    return "(no exception)";
}

// True when the calling thread holds no COM initialisation: a new one is the first (S_OK).
bool ComIsBalanced() {
    HRESULT hr = ::CoInitialize(NULL);
    if (SUCCEEDED(hr)) ::CoUninitialize();
    return hr == S_OK;
}

std::vector<std::string> ChildNames(XMLReader& reader, const XMLNode& parent) {
    std::vector<std::string> names;
    XMLNode node;
    for (bool more = reader.getFirstChild(parent, node); more; more = reader.getNextSibling(node, node))
        names.push_back(node.getName());
    return names;
}

} // namespace

TEST(XMLReader, ParserComesFromTheFirstProgIDThatWorks) {
    ::CoInitialize(NULL);
    IXMLDOMDocument* document = nullptr;
    EXPECT_EQ(E_FAIL, XMLReader::CreateDOMDocument(&document, ""));
    EXPECT_EQ(E_FAIL, XMLReader::CreateDOMDocument(&document, ";;"));
    EXPECT_TRUE(FAILED(XMLReader::CreateDOMDocument(&document, "No.Such.Parser;Nor.This.One")));
    EXPECT_EQ(nullptr, document);
    EXPECT_EQ(S_OK, XMLReader::CreateDOMDocument(&document, "No.Such.Parser;;Nor.This.One;Microsoft.XMLDOM"));
    ASSERT_NE(nullptr, document);
    // A document already held is released before the search.
    EXPECT_EQ(S_OK, XMLReader::CreateDOMDocument(&document, XMLReader::kParserProgIDs));
    ASSERT_NE(nullptr, document);
    document->Release();
    ::CoUninitialize();

    XMLReader reader("No.Such.Parser;Nor.This.One;MSXML2.DOMDocument.3.0");
    reader.loadXML("<textblock/>");
    EXPECT_EQ((std::vector<std::string>{"textblock"}), ChildNames(reader, XMLNode()));
}

TEST(XMLReader, NoParserThrowsAndLeavesComBalanced) {
    RunOnFreshThread([] {
        for (const char* list : {"", "No.Such.Parser;Nor.This.One"})
            EXPECT_EQ("XMLReader::XMLReader () Could not instantiate the XML-Parser.\n",
                      MessageOf([list] { XMLReader reader(list); }))
                << list;
        EXPECT_TRUE(ComIsBalanced());
    });
}

TEST(XMLReader, FailedParsesLeaveComBalanced) {
    RunOnFreshThread([] {
        {
            EntityBuilder builder(CreateLanguageMapper(0), 1);
            EXPECT_THROW(builder.generateEntities("<textblock>a < b</textblock>", true), DefaultException);
            EXPECT_THROW(builder.generateEntities("<textblock>", true), DefaultException);
        }
        EXPECT_TRUE(ComIsBalanced());
        {
            CVQMarkupTextDocument document;
            EXPECT_EQ(1u, document.SetText("a < b", 0, SmartPointer<LOGFONTA>()));
            EXPECT_EQ(0u, document.SetText("a b", 0, SmartPointer<LOGFONTA>()));
            EXPECT_EQ(1u, document.SetText("<", 0, SmartPointer<LOGFONTA>()));
        }
        EXPECT_TRUE(ComIsBalanced());
    });
}

TEST(XMLReader, MultithreadedApartmentIsUsedAndKept) {
    RunOnFreshThread([] {
        ASSERT_EQ(S_OK, ::CoInitializeEx(NULL, COINIT_MULTITHREADED));
        {
            XMLReader reader;
            reader.loadXML("<textblock>x</textblock>");
            EXPECT_EQ((std::vector<std::string>{"textblock"}), ChildNames(reader, XMLNode()));
        }
        // Still in the multithreaded apartment: the reader did not leave it.
        HRESULT hr = ::CoInitialize(NULL);
        EXPECT_EQ(RPC_E_CHANGED_MODE, hr);
        if (SUCCEEDED(hr)) ::CoUninitialize();
        ::CoUninitialize();
        EXPECT_TRUE(ComIsBalanced());
    });
}

TEST(XMLReader, EveryParserIsSetNotToFetchExternals) {
    std::string list = XMLReader::kParserProgIDs;
    int checked = 0;
    for (size_t start = 0; start < list.size();) {
        size_t end = list.find(';', start);
        if (end == std::string::npos) end = list.size();
        const std::string id = list.substr(start, end - start);
        start = end + 1;
        std::unique_ptr<XMLReader> reader;
        try {
            reader.reset(new XMLReader(id.c_str()));
        } catch (const DefaultException&) {
            continue;
        }
        IXMLDOMDocument* document = reader->GetDocument();
        VARIANT_BOOL resolve = VARIANT_TRUE, validate = VARIANT_TRUE, async = VARIANT_TRUE,
                     whiteSpace = VARIANT_FALSE;
        document->get_resolveExternals(&resolve);
        document->get_validateOnParse(&validate);
        document->get_async(&async);
        document->get_preserveWhiteSpace(&whiteSpace);
        EXPECT_EQ(VARIANT_FALSE, resolve) << id;
        EXPECT_EQ(VARIANT_FALSE, validate) << id;
        EXPECT_EQ(VARIANT_FALSE, async) << id;
        EXPECT_EQ(VARIANT_TRUE, whiteSpace) << id;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST(XMLReader, WalksNodesTextAndAttributes) {
    XMLReader reader;
    reader.loadXML("<textblock foreground=\"red\" fontsize=\"12\"><bold>x</bold> \t<italic/></textblock>");
    XMLNode root;
    ASSERT_TRUE(reader.getFirstChild(XMLNode(), root));
    EXPECT_EQ("textblock", root.getName());
    EXPECT_TRUE(root.hasChildNodes());
    EXPECT_EQ("red", root.getAttribute("foreground"));
    EXPECT_EQ("12", root.getAttribute("fontsize"));
    // Names are case-sensitive; absent attributes read as "".
    EXPECT_EQ("", root.getAttribute("Foreground"));
    EXPECT_EQ("", root.getAttribute("content"));
    // White space between elements is its own text node.
    EXPECT_EQ((std::vector<std::string>{"bold", "#text", "italic"}), ChildNames(reader, root));

    XMLNode child;
    ASSERT_TRUE(reader.getFirstChild(root, child));
    XMLNode text;
    ASSERT_TRUE(reader.getFirstChild(child, text));
    EXPECT_EQ("x", text.getText());
    ASSERT_TRUE(reader.getNextSibling(child, child));
    EXPECT_EQ(" \t", child.getText());
    ASSERT_TRUE(reader.getNextSibling(child, child));
    EXPECT_FALSE(child.hasChildNodes());
    EXPECT_FALSE(reader.getNextSibling(child, child));
    EXPECT_EQ("italic", child.getName());

    XMLNode empty;
    EXPECT_EQ("", empty.getName());
    EXPECT_EQ("", empty.getText());
    EXPECT_EQ("", empty.getAttribute("x"));
    EXPECT_FALSE(empty.hasChildNodes());
    EXPECT_FALSE(reader.getNextSibling(empty, child));
}

TEST(XMLReader, MalformedTextThrowsTheLoadFailureWithTheParseError) {
    XMLReader reader;
    for (const char* text : {"<textblock>a < b</textblock>", "<textblock>", "", "<a></b>"}) {
        const std::string message = MessageOf([&] { reader.loadXML(text); });
        EXPECT_EQ(0u, message.find(kLoadFailure)) << text;
        const std::string detail = message.substr(std::string(kLoadFailure).size());
        EXPECT_EQ(reader.GetParseErrorText(), detail) << text;
        EXPECT_NE(std::string::npos, detail.find("\n\tCode = 0x")) << text;
        EXPECT_NE(std::string::npos, detail.find("\n\tSource = Line : ")) << text;
        EXPECT_NE(std::string::npos, detail.find("\nText: \n")) << text;
    }
    // A later good text loads again.
    reader.loadXML("<textblock/>");
    EXPECT_EQ((std::vector<std::string>{"textblock"}), ChildNames(reader, XMLNode()));
}

TEST(XMLReader, OneParserPerThreadWhileLeasesLive) {
    RunOnFreshThread([] {
        {
            XMLReaderLease first;
            XMLReader* reader = &first.Reader();
            {
                XMLReaderLease second;
                EXPECT_EQ(reader, &second.Reader());
            }
            CVQMarkupTextDocument document;
            EXPECT_EQ(0u, document.SetText("one", 0, SmartPointer<LOGFONTA>()));
            EXPECT_EQ(0u, document.SetText("two", 0, SmartPointer<LOGFONTA>()));
            EXPECT_EQ(reader, &first.Reader());
            EXPECT_EQ(2, XMLReaderLease::CountOnThisThread());
            // Another thread has its own.
            XMLReader* other = nullptr;
            RunOnFreshThread([&other] {
                XMLReaderLease lease;
                other = &lease.Reader();
            });
            EXPECT_NE(reader, other);
        }
        EXPECT_EQ(0, XMLReaderLease::CountOnThisThread());
        EXPECT_TRUE(ComIsBalanced());
    });
}

TEST(XMLReader, ALeaseUsedOnAThreadWithoutLeasesGivesNoParser) {
    RunOnFreshThread([] {
        XMLReaderLease lease;
        XMLReader* own = &lease.Reader();
        RunOnFreshThread([&] {
            EXPECT_THROW(lease.Reader(), DefaultException);
            EXPECT_EQ(0, XMLReaderLease::CountOnThisThread());
            EXPECT_TRUE(ComIsBalanced());
            // With a lease of its own the thread gets that lease's parser.
            XMLReaderLease local;
            EXPECT_EQ(&local.Reader(), &lease.Reader());
            EXPECT_NE(own, &local.Reader());
        });
        EXPECT_EQ(own, &lease.Reader());
    });
}
