/*
 * Builds entity trees from markup strings and compares them with what the builder should produce.
 * Build runs the markup through a language mapper and an EntityBuilder, Describe turns each child
 * of the root into a short string, and FormatOf and Alignment read the resulting styles. The
 * tables cover how text is split, which elements and attributes change the format, how bad values
 * fall back, and which input raises an exception.
 */
#include "MarkupTestSupport.h"

#include "gui/markup/DefaultException.h"
#include "gui/markup/EntityBuilder.h"
#include "gui/markup/FormattingEntity.h"
#include "gui/markup/HyperLink.h"
#include "gui/markup/SpecialCharacter.h"
#include "gui/markup/XAMLLanguageMapper.h"

#include <gtest/gtest.h>

namespace {

typedef SmartPointer<IGraphicalEntity> Entity;

// One letter per entity: W word, B blank, L line break, H hyperlink, then its text after ":".
std::string Describe(const Entity& e) {
    // HyperLink and SpecialCharacter have to be tried before SimpleString: a hyperlink also
    // converts to SimpleString, as FormatOf relies on, and would otherwise be reported as a word.
    // A SmartPointer made from an entity of another type is empty, which is what makes these tests
    // work.
    if (SmartPointer<HyperLink>(e)) return "H:" + SmartPointer<HyperLink>(e)->getText();
    SmartPointer<SpecialCharacter> special(e);
    if (special) return special->isLineBreak() ? "L" : "B";
    if (SmartPointer<SimpleString>(e)) return "W:" + SmartPointer<SimpleString>(e)->getText();
    return "C";
}

// Lists direct children only; a nested container would show as a single "C".
std::vector<std::string> DescribeChildren(const Entity& root) {
    std::vector<std::string> out;
    for (unsigned i = 0; i < root->getChildCount(); ++i)
        out.push_back(Describe(root->getChild(i)));
    return out;
}

// Uses charset 1 for every entity, and lets the builder's exceptions through to the test.
Entity Build(const std::string& markup) {
    EntityBuilder builder(CreateLanguageMapper(0), 1);
    return builder.generateEntities(markup, true);
}

// The child must be a kind of SimpleString. A container or an index past the end gives an empty
// pointer here, so tests check the child count first or use markup whose result is known.
EntityFormat FormatOf(const Entity& root, unsigned index) {
    return SmartPointer<SimpleString>(root->getChild(index))->getFormat();
}

int Alignment(const Entity& root) {
    return SmartPointer<FormattingEntity>(root)->getFormatter()->getHorizontalAlignment();
}

struct BuildCase {
    const char* markup;
    std::vector<std::string> entities;
};

} // namespace

// Each blank closes the word before it, even an empty one: "a  b " gives a, blank, an empty word,
// blank, b, blank, and nothing after the last blank. Text without a blank turns a newline into a
// space inside its single word, whereas text with a blank drops the newline and joins "b\nc" to
// "bc". Tabs are dropped.
TEST(EntityBuilder, TextBecomesWordsAndBlanks) {
    // Character references stay as written. A nested text block adds an empty word before its
    // content, an unknown element adds only its text, and comments and CDATA add nothing. A
    // comment ahead of the root element leaves the tree empty. Hyperlink text comes from Content,
    // and the inner text follows as a separate word.
    const BuildCase cases[] = {
        {"<textblock>a  b </textblock>", {"W:a", "B", "W:", "B", "W:b", "B"}},
        {"<textblock>a\nb</textblock>", {"W:a b"}},
        {"<textblock>a b\nc</textblock>", {"W:a", "B", "W:bc"}},
        {"<textblock>a\tb</textblock>", {"W:ab"}},
        {"<textblock>&amp;</textblock>", {"W:&amp;"}},
        {"<textblock>&lt;</textblock>", {"W:&lt;"}},
        {"<textblock>a & b</textblock>", {"W:a", "B", "W:&", "B", "W:b"}},
        {"<textblock>x<linebreak/>y</textblock>", {"W:x", "L", "W:y"}},
        {"<textblock><textblock>z</textblock></textblock>", {"W:", "W:z"}},
        {"<textblock><unknown>u</unknown><LineBreak/></textblock>", {"W:u", "L"}},
        {"<textblock><!--c--><![CDATA[d]]>e</textblock>", {"W:e"}},
        {"<!--first--><textblock>a</textblock>", {}},
        {"<textblock/>", {}},
        {"<textblock><hyperlink NavigateURL=\"u\" Content=\"go\">inner</hyperlink></textblock>",
         {"H:go", "W:inner"}},
    };
    for (const BuildCase& c : cases)
        EXPECT_EQ(c.entities, DescribeChildren(Build(c.markup))) << c.markup;
}

TEST(EntityBuilder, ElementsAndAttributesSetTheFormat) {
    Entity root =
        Build("<textblock fontfamily=\"Tahoma\" fontsize=\"-11\" foreground=\"green\">"
              "<bold>x</bold><italic>y</italic><Bold>z</Bold>"
              "<hyperlink NavigateURL=\"u\" Content=\"go\" foreground=\"#102030\" mouseover=\"red\">in"
              "</hyperlink></textblock>");
    // x, y, z, the hyperlink and its inner text "in" are all direct children of the root.
    ASSERT_EQ(5u, root->getChildCount());
    const EntityFormat x = FormatOf(root, 0), y = FormatOf(root, 1), z = FormatOf(root, 2);
    EXPECT_EQ(700, x.weight);
    EXPECT_EQ(0, x.italic);
    EXPECT_EQ(400, y.weight);
    EXPECT_EQ(1, y.italic);
    // "Bold" with a capital is not recognised, so z keeps the normal weight but still inherits the
    // block's font and colour.
    EXPECT_EQ(400, z.weight);
    for (const EntityFormat& f : {x, y, z}) {
        EXPECT_EQ("Tahoma", f.face);
        EXPECT_EQ(-11, f.height);
        EXPECT_EQ(EntityColor(0, 255, 0), f.color);
        EXPECT_EQ(1, f.charSet);
    }
    SmartPointer<HyperLink> link(root->getChild(3));
    ASSERT_TRUE(link);
    EXPECT_EQ("u", link->getNavigateURL());
    EXPECT_EQ(1, link->getFormat().underline);
    EXPECT_EQ(EntityColor(0x10, 0x20, 0x30), link->getFormat().color);
    // The text inside the link shows in the link's format.
    EXPECT_EQ(1, FormatOf(root, 4).underline);
    EXPECT_EQ(EntityColor(0x10, 0x20, 0x30), FormatOf(root, 4).color);
    // Hover: the given mouse-over colour and the default mouse-down colour.
    link->setPosition(POINT{0, 0});
    FakeRenderTarget* fake = new FakeRenderTarget();
    SmartPointer<IRenderTarget> target(fake);
    // The link needs a size before it can be hit: 10 by 10 at the origin puts the mouse position
    // 1,1 inside it.
    fake->Set("go", 10, 10, 0);
    link->measure(target);
    link->handleMouse(EntityMouseInput{1, 1, 1});
    EXPECT_EQ(EntityColor(255, 0, 0), link->getFormat().color);
    // State 0 is the pressed button and state 1 the mere hover, so the colour changes although the
    // mouse has not moved.
    link->handleMouse(EntityMouseInput{1, 1, 0});
    EXPECT_EQ(EntityColor(10, 0, 130), link->getFormat().color);

    // A hyperlink without a foreground is blue and underlined; without Content it has no text.
    Entity plain = Build("<textblock><hyperlink/></textblock>");
    EXPECT_EQ(EntityColor(0, 0, 255), FormatOf(plain, 0).color);
    EXPECT_EQ("", SmartPointer<HyperLink>(plain->getChild(0))->getText());
}

// Values of fontweight are compared exactly, so "Bold" stays at 400. A size is read from its
// leading digits: "12px" gives 12 and "abc" gives 0. An empty attribute counts as absent and keeps
// the defaults, 16 and Arial.
TEST(EntityBuilder, AttributeValues) {
    struct Case {
        const char* attributes;
        int weight;
        int height;
        const char* face;
    } cases[] = {
        {"fontweight=\"bold\"", 700, 16, "Arial"},
        {"fontweight=\"Bold\"", 400, 16, "Arial"},
        {"fontsize=\"12px\"", 400, 12, "Arial"},
        {"fontsize=\"abc\"", 400, 0, "Arial"},
        // Sizes beyond 1024 pixels either way are taken as 1024.
        {"fontsize=\"99999999999\"", 400, 1024, "Arial"},
        {"fontsize=\"-32769\"", 400, -1024, "Arial"},
        {"fontsize=\"-1024\"", 400, -1024, "Arial"},
        {"fontfamily=\"\" fontsize=\"\"", 400, 16, "Arial"},
        {"fontfamily=\"Courier New\"", 400, 16, "Courier New"},
    };
    for (const Case& c : cases) {
        Entity root = Build(std::string("<textblock ") + c.attributes + ">w</textblock>");
        ASSERT_EQ(1u, root->getChildCount()) << c.attributes;
        EXPECT_EQ(c.weight, FormatOf(root, 0).weight) << c.attributes;
        EXPECT_EQ(c.height, FormatOf(root, 0).height) << c.attributes;
        EXPECT_EQ(c.face, FormatOf(root, 0).face) << c.attributes;
    }
    // Element names of the format are compared exactly.
    Entity capital = Build("<TextBlock fontsize=\"30\">w</TextBlock>");
    EXPECT_EQ(16, FormatOf(capital, 0).height);
}

// A hex colour is read by position from a value of seven characters: the first is skipped and
// three pairs follow. "12#4567" gives the pairs "2#", "45" and "67", thus 2, 0x45, 0x67. A pair
// without a leading hex digit gives 0, and "#abc" is too short and gives black. Colour names
// ignore case; unknown names are black.
TEST(EntityBuilder, ColourValues) {
    struct Case {
        const char* value;
        EntityColor color;
    } cases[] = {
        {"#ff8000", EntityColor(255, 128, 0)}, {"#FFfF00", EntityColor(255, 255, 0)},
        {"#abc", EntityColor(0, 0, 0)},        {"12#4567", EntityColor(2, 0x45, 0x67)},
        {"#zz10gg", EntityColor(0, 0x10, 0)},  {"RED", EntityColor(255, 0, 0)},
        {"Green", EntityColor(0, 255, 0)},     {"blue", EntityColor(0, 0, 255)},
        {"purple", EntityColor(0, 0, 0)},      {"", EntityColor(0, 0, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.color, XAMLLanguageMapper::parseColor(c.value)) << c.value;
}

// The value must match exactly and stand on a root text block. Combined values, other capitals, a
// nested block or a hyperlink as root all leave the alignment at 0, which is left.
TEST(EntityBuilder, OnlyTheRootTextBlockAligns) {
    struct Case {
        const char* markup;
        int alignment;
    } cases[] = {
        {"<textblock textalignment=\"center\">a</textblock>", 1},
        {"<textblock textalignment=\"right\">a</textblock>", 2},
        {"<textblock textalignment=\"left\">a</textblock>", 0},
        {"<textblock textalignment=\"center|bottom\">a</textblock>", 0},
        {"<textblock textalignment=\"Center\">a</textblock>", 0},
        {"<textblock><textblock textalignment=\"right\">a</textblock></textblock>", 0},
        {"<hyperlink textalignment=\"right\">a</hyperlink>", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.alignment, Alignment(Build(c.markup))) << c.markup;
}

TEST(EntityBuilder, FailuresAndHelpers) {
    EXPECT_THROW(EntityBuilder(SmartPointer<ILanguageMapper>(), 1), DefaultException);
    try {
        Build("<textblock>a < b</textblock>");
        ADD_FAILURE() << "no exception";
    } catch (const DefaultException& e) {
        // Position 0 means that the message starts with this text; whatever the parser adds after
        // it is not compared.
        EXPECT_EQ(
            0u, e.GetMessageText().find("EntityBuilder::generateEntities()\nXMLReader::XMLReader () failed"));
    }
    // Nesting deeper than the builder walks fails as a parse error.
    std::string deep;
    for (int i = 0; i < EntityBuilder::kMaxDepth + 10; ++i)
        deep += "<bold>";
    deep += "x";
    // Every element is closed, so the markup is well formed and the depth alone causes the
    // failure.
    for (int i = 0; i < EntityBuilder::kMaxDepth + 10; ++i)
        deep += "</bold>";
    EXPECT_THROW(Build("<textblock>" + deep + "</textblock>"), DefaultException);

    // Inserted text is not searched again; otherwise the "&" inside "&amp;" would be replaced
    // without end.
    EXPECT_EQ("x&amp;y&amp;", EntityBuilder::ReplaceAll("x&y&", "&", "&amp;"));
    EXPECT_EQ("abc", EntityBuilder::ReplaceAll("abc", "&", "&amp;"));
    EXPECT_EQ("XX", EntityBuilder::ReplaceAll("aaaa", "aa", "X"));
    // Matches are taken from the left without overlap: the first two letters become "b" and the
    // third has no partner.
    EXPECT_EQ("ba", EntityBuilder::ReplaceAll("aaa", "aa", "b"));
    // The builder's charset goes to every entity.
    EntityBuilder builder(CreateLanguageMapper(0), 238);
    Entity root = builder.generateEntities("<textblock>a</textblock>", true);
    EXPECT_EQ(238, FormatOf(root, 0).charSet);
}
