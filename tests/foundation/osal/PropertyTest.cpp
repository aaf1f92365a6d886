/*
 * Exercises Property, a class member that is used like a variable but forwards reads and writes to
 * accessors of its owner. Control binds its properties to its own virtual accessors through the
 * address of m_self, so a property looks its owner up at the time of use. The tests assign to or
 * read a property and then compare the plain fields that the accessors touch. Watcher and
 * DetachingWatcher cover a second service: listeners added to a property are told when it is
 * destroyed along with its Control.
 */
#include "foundation/Property.h"
#include "foundation/SmartPointer.h"
#include "foundation/VqGeometry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using conceptual::Property;

namespace {

struct Record {
    int value;
};

class Control {
public:
    Control()
        : Width(&m_self, &Control::SetWidth, &Control::GetWidth),
          Rect(&m_self, &Control::SetRect, &Control::GetRect), Id(&m_self, &Control::GetId),
          Command(&m_self, &Control::SetCommand),
          Options(&m_self, &Control::SetOptions, &Control::GetOptions) {
        // The properties received the address of m_self, not its value, so filling it in after
        // they are built is enough to bind them.
        m_self = this;
    }
    virtual ~Control() = default;

    virtual void SetWidth(int width) {
        ++setCalls;
        m_width = width;
    }
    virtual int GetWidth() { return m_width; }
    virtual int SetRect(const CVQRect<int>& rect) {
        m_rect = rect;
        return 0;
    }
    virtual CVQRect<int> GetRect() const { return m_rect; }
    virtual unsigned GetId() const { return 42; }
    virtual void SetCommand(std::string command) { m_command = command; }
    virtual void SetOptions(SmartPointer<Record> options) {
        m_options = options;
        // Read after the store, so that the count includes m_options as well as the argument.
        seenCount = options.GetRefCount();
    }
    virtual SmartPointer<Record> GetOptions() { return m_options; }

    // Must stay declared above the properties: members are initialised in declaration order, so
    // this is null before they take its address.
    Control* m_self = nullptr;
    int m_width = 0;
    CVQRect<int> m_rect;
    std::string m_command;
    SmartPointer<Record> m_options;
    int setCalls = 0;
    int seenCount = 0;

    Property<Control, int> Width;
    Property<Control, CVQRect<int>> Rect;
    // The third template argument matches the accessors given in the constructor: 1 with a getter
    // only, 2 with a setter only, 3 with both. Width and Rect pass both and leave it at its
    // default.
    Property<Control, unsigned, 1> Id;
    Property<Control, std::string, 2> Command;
    Property<Control, SmartPointer<Record>, 3> Options;
};

class WideControl : public Control {
public:
    // Writing and reading are altered differently, so the result shows which override ran: 5 is
    // stored as 10 and read back as 11.
    void SetWidth(int width) override { Control::SetWidth(width * 2); }
    int GetWidth() override { return m_width + 1; }
};

TEST(Property, ReadsAndWritesThroughTheOwnersAccessors) {
    Control control;
    EXPECT_EQ(7, control.Width = 7);
    EXPECT_EQ(7, control.m_width);
    EXPECT_EQ(7, static_cast<int>(control.Width));
    // Changes the field behind the property's back; Get must ask the getter again instead of
    // returning the 7 assigned earlier.
    control.m_width = 11;
    EXPECT_EQ(11, control.Width.Get());

    control.Rect = CVQRect<int>(1, 2, 3, 4);
    EXPECT_EQ(CVQRect<int>(1, 2, 3, 4), control.m_rect);
    EXPECT_EQ(CVQRect<int>(1, 2, 3, 4), control.Rect.Get());
    EXPECT_EQ(42u, control.Id.Get());
    control.Command = std::string("run");
    EXPECT_EQ("run", control.m_command);
}

// The properties are bound with &Control::SetWidth and &Control::GetWidth, but a call through a
// pointer to a virtual member dispatches on the object's real type.
TEST(Property, OverriddenAccessorsOfDerivedOwnersTakeEffect) {
    WideControl control;
    // Set returns the value passed, not the value read back.
    EXPECT_EQ(5, control.Width = 5);
    EXPECT_EQ(10, control.m_width);
    EXPECT_EQ(11, control.Width.Get());
}

TEST(Property, NothingIsSetWhileTheOwnerPointerIsNull) {
    Control control;
    // Cuts Width off from its accessors. The assignment still yields 9, while Get falls back to 0.
    control.m_self = nullptr;
    EXPECT_EQ(9, control.Width = 9);
    EXPECT_EQ(0, control.setCalls);
    EXPECT_EQ(0, control.Width.Get());

    Property<Control, int> unbound;
    EXPECT_EQ(3, unbound = 3);
    EXPECT_EQ(0, unbound.Get());
}

TEST(Property, AssignmentFromAnotherPropertyReadsItsGetter) {
    Control source, target;
    source.m_width = 21;
    // Must not copy the binding. The value 21 is read from source and goes through target's setter
    // once.
    target.Width = source.Width;
    EXPECT_EQ(21, target.m_width);
    EXPECT_EQ(1, target.setCalls);
    EXPECT_EQ(0, source.setCalls);
}

TEST(Property, SmartPointerValuesAreHandedOverAsCopies) {
    Control control;
    SmartPointer<Record> options(new Record{5});
    control.Options = options;
    // Held by the test, the owner and the setter's argument while the setter ran.
    EXPECT_EQ(3, control.seenCount);
    EXPECT_EQ(2, options.GetRefCount());
    {
        SmartPointer<Record> read = control.Options;
        EXPECT_EQ(5, read->value);
        EXPECT_EQ(3, options.GetRefCount());
    }
    EXPECT_EQ(2, options.GetRefCount());
}

struct Watcher : IPropertyListener {
    Watcher(std::vector<int>& log, int id) : log(log), id(id) {}
    void OnPropertyDestroyed() override { log.push_back(id); }
    std::vector<int>& log;
    int id;
};

TEST(Property, ListenersAreToldOfDestructionInRegistrationOrder) {
    std::vector<int> log;
    // The log and the watchers outlive the Control, because the calls arrive while it is being
    // destroyed at the end of the inner block.
    Watcher first(log, 1), second(log, 2), third(log, 3);
    {
        Control control;
        control.Width.Add(&second);
        control.Width.Add(&first);
        // A repeated Add neither gives second another call nor moves it behind first.
        control.Width.Add(&second);
        control.Width.Add(&third);
        control.Width.Remove(&third);
        control.Width = 4;
        EXPECT_TRUE(log.empty());
    }
    EXPECT_EQ((std::vector<int>{2, 1}), log);

    log.clear();
    { Control quiet; }
    EXPECT_TRUE(log.empty());
}

// Detaches itself, and another watcher, when told.
struct DetachingWatcher : IPropertyListener {
    void OnPropertyDestroyed() override {
        ++calls;
        // Runs while the property is walking its listeners, so both removals change the list in
        // the middle of that walk.
        property->Remove(this);
        if (other) property->Remove(other);
    }
    Property<Control, int>* property = nullptr;
    IPropertyListener* other = nullptr;
    int calls = 0;
};

TEST(Property, ListenersMayRemoveThemselvesAndOthersWhileTold) {
    std::vector<int> log;
    Watcher removed(log, 7), kept(log, 8);
    DetachingWatcher detaching;
    {
        Control control;
        detaching.property = &control.Width;
        detaching.other = &removed;
        // Registered first, so it removes the second listener before that one's turn: 7 stays out
        // of the log, and kept still logs 8.
        control.Width.Add(&detaching);
        control.Width.Add(&removed);
        control.Width.Add(&kept);
    }
    EXPECT_EQ(1, detaching.calls);
    EXPECT_EQ((std::vector<int>{8}), log);
}

} // namespace
