/*
 * Checks where SimpleFormatter puts entities, using sizes from FakeRenderTarget so that the
 * expected positions are whole numbers independent of fonts. The table cases turn items into a
 * flat source, format it into a FormattingEntity, and compare line count, membership and position.
 * The separate tests cover sources without leaves and repeated layout. Leaves belong to the source
 * and are linked into lines as well, so the checks compare entities by pointer, not by text.
 */
#include "MarkupTestSupport.h"

#include "gui/markup/FormattingEntity.h"
#include "gui/markup/SimpleFormatter.h"
#include "gui/markup/SpecialCharacter.h"

#include <gtest/gtest.h>

namespace {

typedef SmartPointer<IGraphicalEntity> Entity;

// One source item: its text is its key in the fake target's size table.
struct Item {
    // Items with the same text share one table entry and the last one set wins, so within a case
    // they need equal sizes.
    const char* text;
    int width;
    int height;
    int descent;
    // Expected position (x, y) or, with placed false, that it is in no line.
    int x;
    // Expected values follow from line top + tallest height - largest descent so far - the item's
    // own ascent. For "small" that is 0 + 20 - 4 - 11 = 5. In the case where a descent of 5
    // carries over, "w2" gets 20 + 14 - 5 - 11 = 18.
    int y;
    bool placed;
};

struct LayoutCase {
    const char* name;
    // The cases use 0 for left, 1 for centre and 2 for right. Centring 85 in 100 leaves 15 and
    // starts at 7; right-aligning 120 in 100 starts at -20.
    int alignment;
    // An item that would cross this width opens a new line, blanks included: 60 + 45 exceeds 100,
    // so that blank starts line two.
    int boundsWidth;
    std::vector<Item> items;
    // Empty lines count: a word, two breaks and a word make 3. Two breaks before the first word
    // make 2, and that word stays at y = 0.
    int lines;
};

Entity MakeItem(const Item& item) {
    if (std::string(item.text) == "\n") return Entity(new SpecialCharacter(SpecialCharacter::kLineBreak));
    SmartPointer<SimpleString> s(new SimpleString(item.text));
    // An item of size 0 x 0 gets no format; this is how a case obtains an entity that ends up in
    // no line.
    if (item.width || item.height) s->setFormat(EntityFormat());
    return Entity(s);
}

// Lines of the laid-out target: its block's children.
unsigned LineCount(FormattingEntity& target) {
    return target.getChildCount() ? target.getChild(0)->getChildCount() : 0;
}

// Searches by address, because several blanks in a case have the same text.
bool InSomeLine(FormattingEntity& target, IGraphicalEntity* entity) {
    if (!target.getChildCount()) return false;
    Entity block = target.getChild(0);
    for (unsigned l = 0; l < block->getChildCount(); ++l)
        for (unsigned i = 0; i < block->getChild(l)->getChildCount(); ++i)
            if (block->getChild(l)->getChild(i).Get() == entity) return true;
    return false;
}

class LayoutTest : public ::testing::TestWithParam<LayoutCase> {};

} // namespace

TEST_P(LayoutTest, PlacesEveryEntity) {
    const LayoutCase& c = GetParam();
    FakeRenderTarget* fake = new FakeRenderTarget();
    SmartPointer<IRenderTarget> target(fake);
    SmartPointer<IGraphicalEntity> source(new FormattingEntity());
    std::vector<Entity> entities;
    for (const Item& item : c.items) {
        // The table has to be filled before format runs, since an unknown text would measure 0 x
        // 0.
        fake->Set(item.text, item.width, item.height, item.descent);
        entities.push_back(MakeItem(item));
        source->addChild(entities.back());
    }
    FormattingEntity laidOut(SmartPointer<IFormatter>(new SimpleFormatter(c.alignment, 0)));
    // The bounds start at (10, 20) while expected positions start at (0, 0), so positions are
    // relative to the bounds.
    laidOut.format(target, source, RECT{10, 20, 10 + c.boundsWidth, 60});

    EXPECT_EQ(static_cast<unsigned>(c.lines), LineCount(laidOut));
    for (size_t i = 0; i < c.items.size(); ++i) {
        const Item& item = c.items[i];
        EXPECT_EQ(item.placed, InSomeLine(laidOut, entities[i].Get())) << "item " << i;
        // For an item in no line, x and y in the table carry no meaning.
        if (!item.placed) continue;
        POINT p = entities[i]->getPosition();
        EXPECT_EQ(item.x, p.x) << "item " << i;
        EXPECT_EQ(item.y, p.y) << "item " << i;
    }
}

// Words 40 wide and blanks 5 wide, 16 high with descent 4, unless a case says otherwise.
INSTANTIATE_TEST_SUITE_P(
    SimpleFormatter, LayoutTest,
    ::testing::Values(
        LayoutCase{"ThirdWordOpensLineTwo",
                   0,
                   100,
                   {{"w1", 40, 16, 4, 0, 0, true},
                    {" ", 5, 16, 4, 40, 0, true},
                    {"w2", 40, 16, 4, 45, 0, true},
                    {" ", 5, 16, 4, 85, 0, true},
                    {"w3", 40, 16, 4, 0, 16, true}},
                   2},
        LayoutCase{
            "CentreTruncatesHalfTheRest",
            1,
            100,
            {{"w1", 40, 16, 4, 7, 0, true}, {" ", 5, 16, 4, 47, 0, true}, {"w2", 40, 16, 4, 52, 0, true}},
            1},
        LayoutCase{
            "RightAlignedWideWordStartsLeftOfTheBounds", 2, 100, {{"long", 120, 16, 4, -20, 0, true}}, 1},
        LayoutCase{
            "BlankThatDoesNotFitStartsTheNextLine",
            2,
            100,
            {{"w1", 60, 16, 4, 40, 0, true}, {" ", 45, 16, 4, 45, 16, true}, {"w2", 10, 16, 4, 90, 16, true}},
            2},
        LayoutCase{"OneBaselinePerLine",
                   0,
                   100,
                   {{"big", 20, 20, 4, 0, 0, true}, {"small", 14, 14, 3, 20, 5, true}},
                   1},
        LayoutCase{
            "DescentRunsOnIntoLaterLines",
            0,
            100,
            {{"w1", 40, 20, 5, 0, 0, true}, {"\n", 0, 20, 5, 0, 0, false}, {"w2", 40, 14, 3, 0, 18, true}},
            2},
        LayoutCase{"TwoLineBreaksAfterA16HighLine",
                   0,
                   100,
                   {{"w1", 40, 16, 4, 0, 0, true},
                    {"\n", 0, 16, 4, 0, 0, false},
                    {"\n", 0, 16, 4, 0, 0, false},
                    {"w2", 40, 16, 4, 0, 32, true}},
                   3},
        LayoutCase{
            "LeadingLineBreaksAdvanceNothing",
            0,
            100,
            {{"\n", 0, 16, 4, 0, 0, false}, {"\n", 0, 16, 4, 0, 0, false}, {"w1", 40, 16, 4, 0, 0, true}},
            2},
        LayoutCase{"UnmeasuredEntityTakesNoPlace",
                   0,
                   100,
                   {{"", 0, 0, 0, 0, 0, false}, {"w1", 40, 16, 4, 0, 0, true}},
                   1}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST(SimpleFormatter, EmptySourceAndContainers) {
    SmartPointer<IRenderTarget> target(new FakeRenderTarget());
    FormattingEntity laidOut;
    laidOut.format(target, SmartPointer<IGraphicalEntity>(new FormattingEntity()), RECT{0, 0, 100, 100});
    EXPECT_EQ(0u, laidOut.getChildCount());
    // A null source is accepted and leaves the target as empty as a source without children does.
    laidOut.format(target, SmartPointer<IGraphicalEntity>(), RECT{0, 0, 100, 100});
    EXPECT_EQ(0u, laidOut.getChildCount());

    // A container in the source goes to the target as it is, before the block.
    SmartPointer<IGraphicalEntity> source(new FormattingEntity());
    SmartPointer<IGraphicalEntity> nested(new FormattingEntity());
    source->addChild(nested);
    laidOut.format(target, source, RECT{0, 0, 100, 100});
    // No leaf was left to place, so no block follows the container. Code that takes child 0 for
    // the block must not expect one here.
    ASSERT_EQ(1u, laidOut.getChildCount());
    EXPECT_EQ(nested.Get(), laidOut.getChild(0).Get());
}

TEST(SimpleFormatter, RepeatedLayoutMeasuresOnceAndRelinksLeaves) {
    FakeRenderTarget* fake = new FakeRenderTarget();
    SmartPointer<IRenderTarget> target(fake);
    fake->Set("w", 40, 16, 4);
    SmartPointer<IGraphicalEntity> source(new FormattingEntity());
    SmartPointer<SimpleString> word(new SimpleString("w"));
    word->setFormat(EntityFormat());
    source->addChild(SmartPointer<IGraphicalEntity>(word));
    {
        FormattingEntity first;
        first.format(target, source, RECT{0, 0, 100, 100});
        // The word's parent is now a line inside "first", which ends with this scope.
        EXPECT_NE(nullptr, word->getParent());
    }
    // Destroying the laid-out tree resets the parent, while the source keeps the word alive for
    // the next layout.
    EXPECT_EQ(nullptr, word->getParent());
    FormattingEntity second;
    second.format(target, source, RECT{0, 0, 100, 100});
    // Formatting again replaces the earlier block instead of adding a second one, as the child
    // count below shows.
    second.format(target, source, RECT{0, 0, 100, 100});
    // Three layouts cost one measurement, because the word keeps its size after the first.
    EXPECT_EQ(1, fake->measureCalls);
    ASSERT_EQ(1u, second.getChildCount());
    EXPECT_EQ(second.getChild(0)->getChild(0).Get(), word->getParent());
}
