/*
 * Tests the entities of the markup tree without a real device: a fake render target supplies a
 * size for each text and records what is measured and drawn. Entities measure themselves through
 * the target, containers combine the sizes of their children, and hit tests use the resulting
 * rectangles. Mouse input on a link changes its colour and sends events from the link through its
 * parents to the root. The last test fixes when a child forgets its parent, on which that path of
 * events depends.
 */
#include "MarkupTestSupport.h"

#include "gui/markup/FormattingEntity.h"
#include "gui/markup/HyperLink.h"
#include "gui/markup/SimpleString.h"
#include "gui/markup/SpecialCharacter.h"

#include <gtest/gtest.h>

namespace {

typedef SmartPointer<IGraphicalEntity> Entity;

// The smart pointer takes the fake over, while the raw pointer stays usable for setting sizes and
// reading counts as long as the smart pointer lives.
SmartPointer<IRenderTarget> Target(FakeRenderTarget* fake) {
    return SmartPointer<IRenderTarget>(fake);
}

// A text entity of the given size, measured through a fake target.
Entity Sized(const std::string& text, int width, int height) {
    FakeRenderTarget* fake = new FakeRenderTarget();
    SmartPointer<IRenderTarget> target = Target(fake);
    fake->Set(text, width, height, 0);
    SmartPointer<SimpleString> s(new SimpleString(text));
    // Without a format, measure would leave the size at zero. The size is then stored in the
    // entity, so it outlasts the target of this function.
    s->setFormat(EntityFormat());
    s->measure(target);
    return Entity(s);
}

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Keeps copies of the events in order of arrival, so tests can check both their number and their
// content.
struct RecordingListener : IGraphicalEntityActionEventListener {
    std::vector<EntityMouseEvent> mouse;
    std::vector<EntityActionEvent> actions;
    void onMouseEvent(const EntityMouseEvent& e) override { mouse.push_back(e); }
    void onActionEvent(const EntityActionEvent& e) override { actions.push_back(e); }
};

} // namespace

TEST(GraphicalEntity, ContainerMeasuresWidthSumAndTallestChild) {
    FakeRenderTarget* fake = new FakeRenderTarget();
    SmartPointer<IRenderTarget> target = Target(fake);
    FormattingEntity empty;
    EXPECT_TRUE(SameRect(RECT{0, 0, 0, 0}, empty.measure(target)));

    // Children stand side by side: the width is 10 + 0 + 5 = 15 and the height is the largest of
    // 12, 20 and 3. A child without width still counts for the height.
    FormattingEntity box;
    box.addChild(Sized("a", 10, 12));
    box.addChild(Sized("b", 0, 20));
    box.addChild(Sized("c", 5, 3));
    EXPECT_TRUE(SameRect(RECT{0, 0, 15, 20}, box.measure(target)));
    EXPECT_TRUE(SameRect(RECT{0, 0, 15, 20}, box.getSize()));

    EXPECT_TRUE(box.getChild(2));
    // An index equal to the child count is out of range: getChild gives an empty pointer and
    // replaceChild refuses, leaving the children as they are.
    EXPECT_FALSE(box.getChild(3));
    EXPECT_FALSE(box.replaceChild(Sized("d", 1, 1), 3));
    EXPECT_TRUE(box.replaceChild(Sized("d", 1, 1), 2));
    EXPECT_FALSE(box.removeChild(box.getChild(0)));
    EXPECT_EQ(3u, box.getChildCount());
}

TEST(GraphicalEntity, TextIsMeasuredOnlyAfterAFormatOrTextAndOnce) {
    FakeRenderTarget* fake = new FakeRenderTarget();
    SmartPointer<IRenderTarget> target = Target(fake);
    fake->Set("word", 30, 14, 3);
    SimpleString word("word");
    // No format has been set, so the target is not even asked and the size stays empty.
    EXPECT_TRUE(SameRect(RECT{0, 0, 0, 0}, word.measure(target)));
    EXPECT_EQ(0, fake->measureCalls);

    word.setFormat(EntityFormat());
    EXPECT_TRUE(SameRect(RECT{0, 0, 30, 14}, word.measure(target)));
    EXPECT_EQ(3, word.getDescent());
    // The size is kept after the first measure, and a new format or text makes it stale. That is
    // why the call count stays at 1 here.
    word.measure(target);
    EXPECT_EQ(1, fake->measureCalls);

    // The fake looks sizes up by text, so the shortened word needs its own entry before it is
    // measured again.
    fake->Set("wo", 12, 14, 3);
    word.replaceText("rd", "");
    EXPECT_TRUE(SameRect(RECT{0, 0, 12, 14}, word.measure(target)));

    // Drawing goes to the entity's rectangle moved by the origin, with flags 0.
    word.setPosition(POINT{4, 5});
    word.draw(target, POINT{100, 200});
    ASSERT_EQ(1u, fake->drawn.size());
    EXPECT_EQ("wo", fake->drawn[0]);
}

// removeTabs and removeNewlines delete the characters and join the text around them, while
// replaceText can leave a space instead: "ab\nc\n" becomes "ab c ", including the newline at the
// end.
TEST(GraphicalEntity, TextCleaning) {
    SimpleString s("a\tb\nc\n");
    s.removeTabs();
    EXPECT_EQ("ab\nc\n", s.getText());
    s.replaceText("\n", " ");
    EXPECT_EQ("ab c ", s.getText());
    s.setText("x\ny");
    s.removeNewlines();
    EXPECT_EQ("xy", s.getText());
}

// The kind alone decides the text, so setText has no effect. An unknown kind such as 7 behaves
// like a blank.
TEST(GraphicalEntity, SpecialCharactersKeepTheirKindsText) {
    struct Case {
        int kind;
        const char* text;
        bool lineBreak;
    } cases[] = {{0, " ", false}, {1, "\t", false}, {2, "\n", true}, {7, " ", false}};
    for (const Case& c : cases) {
        SpecialCharacter special(c.kind);
        special.setText("other");
        EXPECT_EQ(c.text, special.getText()) << c.kind;
        EXPECT_EQ(c.lineBreak, special.isLineBreak()) << c.kind;
    }
    // Made with a kind, it is measured even without a format.
    FakeRenderTarget* fake = new FakeRenderTarget();
    SmartPointer<IRenderTarget> target = Target(fake);
    fake->Set("\n", 0, 16, 4);
    SpecialCharacter lineBreak(SpecialCharacter::kLineBreak);
    EXPECT_EQ(16, lineBreak.measure(target).bottom);
    SpecialCharacter blank;
    EXPECT_EQ(0, blank.measure(target).bottom);
}

// Left and top belong to the entity, right and bottom do not: 10 by 8 at 20,30 covers x from 20 to
// 29 and y from 30 to 37. Neighbours that share an edge therefore never both claim a point.
TEST(GraphicalEntity, HitTestIsHalfOpen) {
    Entity e = Sized("w", 10, 8);
    e->setPosition(POINT{20, 30});
    struct Case {
        int x, y;
        bool hit;
    } cases[] = {{20, 30, true}, {29, 37, true}, {30, 30, false}, {20, 38, false}, {19, 31, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.hit, e->hitTest(EntityMouseInput{c.x, c.y, 0})) << c.x << "," << c.y;
        EXPECT_EQ(c.hit, e->handleMouse(EntityMouseInput{c.x, c.y, 0})) << c.x << "," << c.y;
    }
    FormattingEntity box;
    box.addChild(Sized("a", 10, 10));
    Entity second = Sized("b", 10, 10);
    second->setPosition(POINT{10, 0});
    box.addChild(second);
    // The box itself was never measured, so the hit comes from its children: 15 lies in the second
    // one, which covers 10 to 19, and 25 lies in neither.
    EXPECT_TRUE(box.hitTest(EntityMouseInput{15, 5, 0}));
    EXPECT_FALSE(box.hitTest(EntityMouseInput{25, 5, 0}));
}

TEST(GraphicalEntity, HyperLinkColoursAndEventsBubbleToTheRoot) {
    FakeRenderTarget* fake = new FakeRenderTarget();
    SmartPointer<IRenderTarget> target = Target(fake);
    fake->Set("go", 20, 10, 2);
    SmartPointer<HyperLink> link(new HyperLink());
    EntityFormat format;
    format.color = EntityColor(1, 2, 3);
    link->setText("go");
    link->setFormat(format);
    link->setNavigateURL("u");
    // The first colour is for hovering, the second for the pressed button.
    link->setHoverColors(EntityColor(4, 5, 6), EntityColor(7, 8, 9));
    link->measure(target);

    FormattingEntity root;
    // Two container levels, root and line, show that events travel all the way up and not just one
    // step.
    SmartPointer<IGraphicalEntity> line(new FormattingEntity());
    root.addChild(line);
    line->addChild(Entity(link));
    RecordingListener onLink, onLine, onRoot;
    link->Add(&onLink);
    line->Add(&onLine);
    root.Add(&onRoot);

    // State 0 inside the link is a press: it takes the pressed colour and sends an action event
    // with the URL to the link, its line and the root.
    EXPECT_TRUE(link->handleMouse(EntityMouseInput{5, 5, 0}));
    EXPECT_EQ(EntityColor(7, 8, 9), link->getFormat().color);
    for (RecordingListener* l : {&onLink, &onLine, &onRoot}) {
        ASSERT_EQ(1u, l->actions.size());
        EXPECT_EQ(1, l->actions[0].kind);
        EXPECT_EQ("u", l->actions[0].url);
    }
    // State 1 is a hover: it gives a mouse event carrying the position and the hover colour, but
    // no further action event.
    EXPECT_TRUE(link->handleMouse(EntityMouseInput{6, 7, 1}));
    EXPECT_EQ(EntityColor(4, 5, 6), link->getFormat().color);
    for (RecordingListener* l : {&onLink, &onLine, &onRoot}) {
        ASSERT_EQ(1u, l->mouse.size());
        EXPECT_EQ(6, l->mouse[0].x);
        EXPECT_EQ(7, l->mouse[0].y);
        EXPECT_EQ(1, l->mouse[0].state);
        EXPECT_EQ(1, l->mouse[0].kind);
    }
    // 50 lies outside the width of 20. The link still reports the input as handled, since it has
    // its own colour to restore, but sends no action.
    EXPECT_TRUE(link->handleMouse(EntityMouseInput{50, 5, 0}));
    EXPECT_EQ(EntityColor(1, 2, 3), link->getFormat().color);
    EXPECT_EQ(1u, onRoot.actions.size());

    // A new format also replaces the colour to return to; otherwise leaving the link would bring
    // back 1,2,3.
    format.color = EntityColor(9, 9, 9);
    link->setFormat(format);
    link->handleMouse(EntityMouseInput{6, 7, 1});
    link->handleMouse(EntityMouseInput{50, 5, 1});
    EXPECT_EQ(EntityColor(9, 9, 9), link->getFormat().color);

    // A listener may leave the list while it is told.
    struct Leaving : IGraphicalEntityActionEventListener {
        IGraphicalEntity* from = nullptr;
        int calls = 0;
        void onMouseEvent(const EntityMouseEvent&) override {}
        void onActionEvent(const EntityActionEvent&) override {
            ++calls;
            // Changes the listener list in the middle of a notification, so the code that walks
            // the list must cope with an entry disappearing.
            from->Remove(this);
        }
    } leaving;
    leaving.from = link.Get();
    link->Add(&leaving);
    link->handleMouse(EntityMouseInput{5, 5, 0});
    link->handleMouse(EntityMouseInput{5, 5, 0});
    // The second press no longer reaches the listener that removed itself.
    EXPECT_EQ(1, leaving.calls);
}

// A child holds a plain pointer to its parent, and the most recent addChild sets it, even if an
// earlier container still lists the child. Each container has to clear that pointer when it lets a
// child go or is destroyed.
TEST(GraphicalEntity, LeavesForgetContainersThatLetThemGo) {
    Entity leaf = Sized("a", 5, 5);
    FormattingEntity source;
    source.addChild(leaf);
    EXPECT_EQ(&source, leaf->getParent());
    {
        FormattingEntity line;
        line.addChild(leaf);
        EXPECT_EQ(&line, leaf->getParent());
    }
    // The freed line no longer stands as the parent, so events stop instead of reaching freed memory.
    EXPECT_EQ(nullptr, leaf->getParent());
    // Without a parent the event ends at the leaf itself.
    leaf->fireActionEvent(EntityActionEvent{1, "x"});

    FormattingEntity box;
    box.addChild(leaf);
    box.clearChildren();
    EXPECT_EQ(nullptr, leaf->getParent());
    EXPECT_EQ(0u, box.getChildCount());

    // A container that gives a child up only forgets children it is the parent of.
    box.addChild(leaf);
    source.addChild(leaf);
    // The leaf was added to `source` after `box`, so `source` is its parent, and clearing `box`
    // must not cut that link.
    box.clearChildren();
    EXPECT_EQ(&source, leaf->getParent());
    Entity replaced = Sized("b", 1, 1);
    box.addChild(replaced);
    // The replaced child loses its parent, but the incoming leaf is not adopted by `box`: its
    // events still go to `source`.
    EXPECT_TRUE(box.replaceChild(leaf, 0));
    EXPECT_EQ(nullptr, replaced->getParent());
    EXPECT_EQ(&source, leaf->getParent());
}
