/*
 * Checks the reference counting of SmartPointer through copies, assignments, conversions and
 * moves, and separately the rounding of CVQRect conversions. Entity's destructor appends its name
 * to the global g_destroyed, so a test can tell which objects died, how often and in what order.
 * The fixture empties that log before each of its tests. Where a release matters, the test ends an
 * inner block or reassigns a pointer and then reads the log.
 */
#include "foundation/SmartPointer.h"
#include "foundation/VqGeometry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_destroyed;

struct Entity {
    explicit Entity(const char* name) : name(name) {}
    // Virtual, so that deleting through an Entity pointer also runs a derived destructor such as
    // ~Watched.
    virtual ~Entity() { g_destroyed.push_back(name); }
    std::string name;
};

struct Formatting : Entity {
    using Entity::Entity;
};

struct Other : Entity {
    using Entity::Entity;
};

// Owns the next node of a chain.
struct Node : Entity {
    using Entity::Entity;
    SmartPointer<Node> next;
};

class SmartPointerTest : public ::testing::Test {
protected:
    // Objects still alive at the end of a test add their names after its last check, so the log
    // has to be emptied before the next one.
    void SetUp() override { g_destroyed.clear(); }
};

TEST_F(SmartPointerTest, NullHasNoCountAndAnObjectStartsWithOne) {
    SmartPointer<Entity> empty;
    SmartPointer<Entity> null(nullptr);
    EXPECT_TRUE(empty.IsNull());
    EXPECT_EQ(0, null.GetRefCount());
    // Copying null must not start a shared count; it stays at 0.
    SmartPointer<Entity> copyOfNull(null);
    EXPECT_EQ(0, copyOfNull.GetRefCount());

    SmartPointer<Entity> one(new Entity("one"));
    EXPECT_EQ(1, one.GetRefCount());
    EXPECT_EQ("one", one->name);
    EXPECT_EQ("one", (*one).name);
}

TEST_F(SmartPointerTest, CopiesShareOneCountAndTheLastReleaseDestroysOnce) {
    {
        SmartPointer<Entity> a(new Entity("shared"));
        {
            SmartPointer<Entity> b(a);
            EXPECT_EQ(2, a.GetRefCount());
            EXPECT_EQ(2, b.GetRefCount());
            EXPECT_EQ(a.Get(), b.Get());
        }
        EXPECT_EQ(1, a.GetRefCount());
        EXPECT_TRUE(g_destroyed.empty());
    }
    EXPECT_EQ((std::vector<std::string>{"shared"}), g_destroyed);
}

TEST_F(SmartPointerTest, SelfAssignmentKeepsTheObject) {
    SmartPointer<Entity> a(new Entity("self"));
    SmartPointer<Entity>& alias = a;
    // Dropping the old reference first would take the count from 1 to 0 and destroy the object
    // about to be assigned.
    a = alias;
    EXPECT_TRUE(g_destroyed.empty());
    EXPECT_EQ(1, a.GetRefCount());
    EXPECT_EQ("self", a->name);
}

TEST_F(SmartPointerTest, AssignmentFromASourceOwnedByTheReleasedObject) {
    SmartPointer<Node> head(new Node("head"));
    head->next = SmartPointer<Node>(new Node("tail"));
    EXPECT_EQ(1, head->next.GetRefCount());
    // The source of this assignment is a member of the object being released. Tail survives
    // because its reference is taken first: its count goes from 1 to 2, then back to 1 when head's
    // node dies together with its next member.
    head = head->next;
    EXPECT_EQ((std::vector<std::string>{"head"}), g_destroyed);
    ASSERT_FALSE(head.IsNull());
    EXPECT_EQ("tail", head->name);
    EXPECT_EQ(1, head.GetRefCount());
}

// Records what the pointer being assigned holds while the old object is destroyed.
SmartPointer<Entity>* g_watched = nullptr;
std::string g_heldDuringRelease;

struct Watched : Entity {
    using Entity::Entity;
    // Runs during the assignment, before ~Entity logs the name, and looks at what the assigned
    // pointer holds at that moment.
    ~Watched() override { g_heldDuringRelease = g_watched && !g_watched->IsNull() ? (*g_watched)->name : ""; }
};

TEST_F(SmartPointerTest, AssignmentTakesTheNewObjectBeforeReleasingTheOld) {
    SmartPointer<Entity> target(new Watched("old"));
    SmartPointer<Entity> source(new Entity("new"));
    g_watched = &target;
    target = source;
    // Cleared so that the global does not point at a local variable after the test returns.
    g_watched = nullptr;
    EXPECT_EQ("new", g_heldDuringRelease);
    EXPECT_EQ((std::vector<std::string>{"old"}), g_destroyed);
    EXPECT_EQ(2, source.GetRefCount());
}

TEST_F(SmartPointerTest, ConvertingCopies) {
    SmartPointer<Entity> entity(new Formatting("text"));
    SmartPointer<Formatting> formatting(entity);
    EXPECT_EQ(2, entity.GetRefCount());
    EXPECT_EQ("text", formatting->name);

    // The object is a Formatting, not an Other, so this conversion yields null and leaves the
    // count at 2.
    SmartPointer<Other> unrelated(entity);
    EXPECT_TRUE(unrelated.IsNull());
    EXPECT_EQ(0, unrelated.GetRefCount());
    EXPECT_EQ(2, entity.GetRefCount());

    SmartPointer<Entity> back(formatting);
    EXPECT_EQ(3, entity.GetRefCount());
    // The pointer that first owned the object goes first; back alone must then keep it alive until
    // it is assigned null.
    entity.Release();
    formatting.Release();
    EXPECT_TRUE(g_destroyed.empty());
    back = SmartPointer<Entity>();
    EXPECT_EQ((std::vector<std::string>{"text"}), g_destroyed);
}

TEST_F(SmartPointerTest, MovesHandOverTheReference) {
    SmartPointer<Entity> a(new Entity("moved"));
    // A move leaves the count at 1, where a copy would raise it to 2.
    SmartPointer<Entity> b(std::move(a));
    EXPECT_TRUE(a.IsNull());
    EXPECT_EQ(1, b.GetRefCount());
    SmartPointer<Entity> c;
    c = std::move(b);
    EXPECT_EQ(1, c.GetRefCount());
    EXPECT_TRUE(g_destroyed.empty());
}

TEST(VqGeometry, RectConversionRoundsHalfAwayFromZero) {
    const struct {
        double in;
        int out;
    } cases[] = {{1.5, 2}, {-1.5, -2}, {1.49, 1}, {-1.49, -1}, {-0.4, 0}, {2.0, 2}, {-2.5, -3}, {0.5, 1}};
    for (const auto& c : cases) {
        // Alternating signs test both directions at once: 1.5 becomes (2, -2, 2, -2).
        CVQRect<int> r(CVQRect<double>(c.in, -c.in, c.in, -c.in));
        EXPECT_EQ(CVQRect<int>(c.out, -c.out, c.out, -c.out), r) << c.in;
    }
    // 2147483647 needs 31 significant bits, more than the 24 of a float, so a conversion by way of
    // float would change it.
    const CVQRect<int> ints(-7, 3, 100, -2147483647);
    EXPECT_EQ(ints, CVQRect<int>(CVQRect<long long>(-7, 3, 100, -2147483647)));
    EXPECT_EQ(ints, CVQRect<int>(ints));
}

} // namespace
