/*
 * Checks the control base class without a window: default values, property events, scaling for the
 * screen resolution and behaviour during destruction. Most tests set a property, either by
 * assignment or through its setter, and then compare the stored value with the events a
 * CPropertyLog listener collected. The two can differ, because some changes are stored without
 * being reported. Two tests reach into the middle of a call: a listener deletes the control inside
 * a setter, and another uses the control while its properties are being destroyed. The resolution
 * is global state, so CDpiScope restores it after use.
 */
#include "GuiCoreTestSupport.h"
#include "gui/core/VQCoreSettings.h"
#include "gui/core/VQ_ControlBase.h"

#include <memory>

namespace {

// The library's screen resolution for one test.
class CDpiScope {
public:
    // Copies the whole settings object, not just the two values, and the destructor writes it back
    // even if the test returns early.
    CDpiScope(int x, int y) : m_saved(VQCoreSettings()) {
        VQCoreSettings().dpiX = x;
        VQCoreSettings().dpiY = y;
    }
    ~CDpiScope() { VQCoreSettings() = m_saved; }

private:
    CVQCoreSettings m_saved;
};

TEST(ControlBase, NewControlDefaults) {
    CVQ_ControlBase control;
    // An unset ID is -1, which reads as the largest value through the unsigned accessor.
    EXPECT_EQ(static_cast<UINT>(-1), control.GetControlID());
    EXPECT_EQ(-1, control.GetNotifyID());
    EXPECT_EQ(1, control.GetEnabled());
    EXPECT_EQ(1u, control.GetState());
    EXPECT_EQ(VQ_VISIBLE, control.GetVisibility());
    EXPECT_EQ(0, control.IsCreated());
    EXPECT_EQ(255, control.Alpha.Get());
    EXPECT_EQ(RGBAColor<short>(255, 0, 0, 255), control.BackgroundColor.Get());
    EXPECT_EQ(RGBAColor<short>(0, 0, 0, 255), control.TextColor.Get());
    EXPECT_TRUE(control.DrawingValid.Get());
    // The look defaults ignore their setters.
    control.Alpha = 7;
    control.Caption = CString("x");
    EXPECT_EQ(255, control.Alpha.Get());
    EXPECT_TRUE(control.Caption.Get().IsEmpty());
    // There is no window yet, so this must simply return.
    control.RedrawNow();
}

TEST(ControlBase, TheNotifyIdTakesTheFirstControlId) {
    CVQ_ControlBase control;
    control.ControlID = 7;
    // Changes the control ID alone: the notify ID was already taken from 7 and stays.
    control.SetControlID(8);
    EXPECT_EQ(8u, control.ControlID.Get());
    EXPECT_EQ(7, control.GetNotifyID());

    CVQ_ControlBase created;
    created.OnCreated();
    EXPECT_EQ(1, created.Created.Get());
    // Being created without a control ID gives nothing to take over, so the notify ID stays unset.
    EXPECT_EQ(-1, created.GetNotifyID());
    // Setting -1 explicitly still counts as unset, so the 12 is adopted afterwards.
    created.SetNotifyID(-1);
    created.SetControlID(12);
    created.OnCreated();
    EXPECT_EQ(12, created.GetNotifyID());
}

TEST(ControlBase, SettersReportTheirPropertyWithTheControlBaseSender) {
    CVQ_ControlBase control;
    CPropertyLog log;
    control.AddListener(&log, 0);
    struct Case {
        std::function<void()> set;
        std::vector<UINT> ids;
    };
    // The cases share one control and depend on their order. A new control already has state 1, so
    // setting 1 reports nothing; 3 is a change and is reported, and a second 3 is not. Enabled,
    // ScaleWithDpi and ControlID change without an event.
    const Case cases[] = {
        {[&] { control.Text = CString("t"); }, {VQPROP_TEXT}},
        {[&] { control.Options = 3u; }, {VQPROP_OPTIONS}},
        {[&] { control.ExtendedFlags = 4u; }, {VQPROP_EXTENDED_FLAGS}},
        {[&] { control.ControlStyle = 5u; }, {VQPROP_STYLE}},
        {[&] { control.Position = CVQPoint<int>(1, 2); }, {VQPROP_POSITION}},
        {[&] { control.Size = CVQSize<int>(3, 4); }, {VQPROP_SIZE}},
        {[&] { control.Rect = CVQRect<int>(1, 2, 3, 4); }, {VQPROP_RECT}},
        {[&] { control.Visibility = VQ_HIDDEN; }, {VQPROP_VISIBILITY}},
        {[&] { control.State = 1u; }, {}},
        {[&] { control.State = 3u; }, {VQPROP_STATE}},
        {[&] { control.State = 3u; }, {}},
        {[&] { control.Enabled = 0; }, {}},
        {[&] { control.ScaleWithDpi = 1; }, {}},
        {[&] { control.ControlID = 9u; }, {}},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        log.events.clear();
        cases[i].set();
        EXPECT_EQ(cases[i].ids, log.Ids()) << "case " << i;
        for (const PropertyEvent& e : log.events) {
            EXPECT_EQ(static_cast<CVQ_ControlBase*>(&control), e.object);
            EXPECT_EQ(0, e.controlID);
        }
    }
    EXPECT_EQ(CString("t"), control.Text.Get());
    EXPECT_EQ(CVQRect<int>(1, 2, 3, 4), control.Rect.Get());
    // The value was stored although no event was sent.
    EXPECT_EQ(0, control.Enabled.Get());
}

TEST(ControlBase, APropertyChangeInsideItsOwnEventIsDropped) {
    CVQ_ControlBase control;
    CPropertyLog first, second;
    control.AddListener(&first, 0);
    control.AddListener(&second, 0);
    // The first listener changes Options while the Text event is still being delivered. Neither
    // listener may see an Options event, and the second must still get the Text event.
    first.action = [&](UINT id) {
        if (id == VQPROP_TEXT) control.Options = 0x40u;
    };
    control.Text = CString("a");
    EXPECT_EQ(std::vector<UINT>({VQPROP_TEXT}), first.Ids());
    EXPECT_EQ(std::vector<UINT>({VQPROP_TEXT}), second.Ids());
    // The change itself was made; only its report was dropped.
    EXPECT_EQ(0x40u, control.Options.Get());
}

TEST(ControlBase, AListenerDeletingTheControlDuringASetterIsSafe) {
    // The killer deletes the control, so the test must not. Parked memory allows the check at the
    // end that nothing wrote to the object after it was freed.
    CVQ_ControlBase* control = new Parked<CVQ_ControlBase>();
    CPropertyLog killer, later;
    control->AddListener(&killer, 0);
    control->AddListener(&later, 0);
    killer.action = [&](UINT) { delete control; };
    // When the first listener returns, the control is gone. The setter must neither call the
    // second listener nor touch a member again.
    control->SetOptions(5);
    EXPECT_EQ(1u, killer.events.size());
    EXPECT_TRUE(later.events.empty());
    EXPECT_TRUE(CParkedMemory::UntouchedSinceFreed());
}

// Reads and writes the control while one of its properties is destroyed (its data is gone by then).
class CLateReader : public IPropertyListener {
public:
    explicit CLateReader(CVQ_ControlBase& control) : m_control(control) {}
    void OnPropertyDestroyed() override {
        enabled = m_control.GetEnabled();
        created = m_control.IsCreated();
        id = m_control.GetControlID();
        // The data is already gone, so both writes must be ignored: the text reads back as empty
        // and the state as 0, not 7.
        m_control.SetText(CString("late"));
        m_control.SetState(7);
        text = m_control.GetText();
        state = m_control.GetState();
    }
    // The starting values differ from the ones expected later, so a callback that never ran would
    // fail the test.
    int enabled = 0, created = 0;
    UINT id = 0, state = 1;
    CString text = "unset";

private:
    CVQ_ControlBase& m_control;
};

TEST(ControlBase, AccessorsWorkWhileTheControlIsDestroyed) {
    CPropertyLog log;
    CLateReader* reader;
    {
        CVQ_ControlBase control;
        control.SetControlID(5);
        control.AddListener(&log, 0);
        reader = new CLateReader(control);
        // Attached to the Text property itself, so it is called when that property is destroyed
        // with the control.
        control.Text.Add(reader);
    }
    // The reader has to outlive the control that calls it, so it is taken into ownership only
    // after the block.
    std::unique_ptr<CLateReader> owned(reader);
    EXPECT_EQ(1, reader->enabled);
    EXPECT_EQ(1, reader->created);
    // The ID was set to 5, but during destruction the accessor falls back to the unset value.
    EXPECT_EQ(static_cast<UINT>(-1), reader->id);
    EXPECT_TRUE(reader->text.IsEmpty());
    EXPECT_EQ(0u, reader->state);
    EXPECT_TRUE(log.events.empty());
}

TEST(ControlBase, ScaleForDpiScalesPositionAndSize) {
    struct Case {
        int dpi;
        int scale;
        UINT flags;
        CVQSize<int> size;
        CVQPoint<int> position;
        CVQSize<int> scaledSize;
    };
    // 120 dpi is 1.25 times 96: position (8, 16) becomes (10, 20) and size (100, 40) becomes (125,
    // 50). Flag 1 leaves the height at 40. With a height of 0 the size is not scaled at all, while
    // the position still is. With scaling off, or at 96 dpi, nothing changes.
    const Case cases[] = {
        {120, 1, 0, {100, 40}, {10, 20}, {125, 50}}, {120, 1, 1, {100, 40}, {10, 20}, {125, 40}},
        {120, 1, 0, {100, 0}, {10, 20}, {100, 0}},   {120, 0, 0, {100, 40}, {8, 16}, {100, 40}},
        {96, 1, 0, {100, 40}, {8, 16}, {100, 40}},
    };
    for (const Case& c : cases) {
        CDpiScope dpi(c.dpi, c.dpi);
        CVQ_ControlBase control;
        control.ScaleWithDpi = c.scale;
        control.Position = CVQPoint<int>(8, 16);
        control.Size = c.size;
        control.ScaleForDpi(c.flags);
        EXPECT_EQ(c.position, control.Position.Get()) << c.dpi << " dpi, scale " << c.scale;
        EXPECT_EQ(c.scaledSize, control.Size.Get()) << c.dpi << " dpi, flags " << c.flags;
    }
}

} // namespace
