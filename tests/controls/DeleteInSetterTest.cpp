// Setters and window destruction of buttons and statics whose listener deletes the control in the n-th event
// the call raises (property, drawing): nothing of the deleted control is touched afterwards.
#include "button/ButtonTestSupport.h"
#include "fader/FaderTestSupport.h"
#include "static/StaticTestStatic.h"

#include "gui/core/VQPropertyChangedListener.h"
#include "tests/support/ParkedMemory.h"

#include <functional>
#include <string>
#include <utility>

using namespace buttontest;

namespace {

// Deletes the control in the n-th event it hears.
class CNthEventKiller : public CVQPropertyChangedListener,
                        public CVQ_StaticListener,
                        public CVQ_UniButtonListener,
                        public CVQ_FaderListener {
public:
    // Only the handlers overridden here count as events. All of them feed one counter, so n runs
    // across property, drawing and fader events in the order they arrive.
    void OnFaderValueChanged(CVQ_Sender*, int, bool) override { Event(); }
    void OnFaderValueCommitted(CVQ_Sender*, int, bool) override { Event(); }
    void OnPropertyChanged(CVQ_Sender*, UINT) override { Event(); }
    void OnStaticDrawn(CVQ_Sender*, CDC*) override { Event(); }
    void OnUniButtonBackgroundDrawn(CVQ_Sender*, CDC*, RECT*) override { Event(); }
    void Event() {
        // Reaches 0 before kill runs, so events raised by the destructor cannot trigger a second
        // deletion.
        if (left > 0 && --left == 0) {
            killed = true;
            kill();
        }
    }
    // 0 while the control is built and prepared, so the events of that phase pass without being
    // counted.
    int left = 0;
    // Tells the loop whether the step raised enough events to reach n.
    bool killed = false;
    std::function<void()> kill;
};

// One call under test with its name for the trace. A step must not use its pointer after the call
// that raises events, because the control may be gone by then.
struct Step {
    Step(const char* name, std::function<void(CWnd*)> run, std::function<void(CWnd*)> prepare = {})
        : name(name), run(std::move(run)), prepare(std::move(prepare)) {}
    const char* name;
    std::function<void(CWnd*)> run;
    // Runs before the listener counts.
    std::function<void(CWnd*)> prepare;
};

// Runs the step on a fresh control for n = 1, 2, ... until the step raises fewer than n events.
template <class Make> void EveryEventOfTheStepMayDelete(const Step& step, bool windowless, Make make) {
    // For a step that raises two events, n = 1 deletes in the first, n = 2 in the second, and n =
    // 3 finds no third event and ends the loop. The bound of 40 stops a step whose events never
    // run out.
    for (int n = 1; n < 40; ++n) {
        SCOPED_TRACE(testing::Message() << step.name << (windowless ? ", windowless host" : ", window host")
                                        << ", deleted in event " << n);
        CParent plain;
        CWindowlessParent managed;
        CWnd& host = windowless ? static_cast<CWnd&>(managed) : plain;
        CNthEventKiller killer;
        // A new control for each n, since the previous one was deleted and its state had been
        // changed by the step.
        CWnd* control = make(host, killer);
        // A maker reports a failed creation with null; the fatal assertion then leaves this
        // function, not the whole test.
        ASSERT_NE(nullptr, control);
        bool gone = false;
        killer.kill = [&] {
            gone = true;
            delete control;
        };
        // Must come before the count is set: the events of the preparation would otherwise use up
        // n, and the control could be gone before the step starts.
        if (step.prepare) step.prepare(control);
        killer.left = n;
        step.run(control);
        if (!gone) {
            // The control outlived the step. Disarming keeps its destructor's events from deleting
            // it a second time.
            killer.left = 0;
            delete control;
        }
        // Stands before the break so that the last round, in which the control survives the step,
        // is checked as well.
        ASSERT_TRUE(CParkedMemory::UntouchedSinceFreed());
        if (!killer.killed) break;
    }
}

// Creates and initializes the static before the killer is added. The caller owns the result and
// deletes it, unless the killer does so first.
CWnd* MakeStatic(CWnd& host, CNthEventKiller& killer) {
    auto* s = new Parked<static_tests::CTestStatic>();
    if (!s->Create(NULL, WS_CHILD | WS_VISIBLE, CRect(10, 10, 70, 34), &host, 1410)) return nullptr;
    s->Init(1410, "static", 16, RGB(0, 0, 0), VQS_UPDATE_WINDOW | VQS_FLG_MARKUPTEXTFORMAT, nullptr, nullptr,
            true);
    // The killer has several listener bases, and the casts pick the one each list expects. Being
    // in both lists, it counts drawing and property events together.
    static_cast<CVQ_StaticListenerAccu*>(s)->AddListener(static_cast<CVQ_StaticListener*>(&killer), 0);
    static_cast<CVQPropertyChangedListenerAccu*>(s)->AddListener(
        static_cast<CVQPropertyChangedListener*>(&killer), 0);
    return s;
}

CWnd* MakeUniButton(CWnd& host, CNthEventKiller& killer) {
    auto* b = new Parked<CVQ_UniButton>();
    // The caption has to be set here, before the killer joins, so that each step starts from the
    // same "OK" button.
    MakeButton(*b, host, VQB_PRESS_BUTTON,
               VQB_XFLG_UPDATEWINDOW | VQB_XFLG_MARKUPTEXTFORMAT | VQB_XFLG_DYNAMICHRESIZE, "OK");
    Listeners(*b).AddListener(static_cast<CVQ_UniButtonListener*>(&killer), 0);
    static_cast<CVQPropertyChangedListenerAccu*>(b)->AddListener(
        static_cast<CVQPropertyChangedListener*>(&killer), 0);
    return b;
}

CWnd* MakeFader(CWnd& host, CNthEventKiller& killer) {
    auto* f = new Parked<fadertest::CTestFader>();
    // The namespace is needed: it selects the helper of the fader tests and not the function being
    // defined here.
    fadertest::MakeFader(*f, host, RECT{10, 10, 210, 34}, VQF_HORIZONTAL | VQF_SEND_MESSAGES);
    static_cast<CVQ_FaderListenerAccu*>(f)->AddListener(static_cast<CVQ_FaderListener*>(&killer), 0);
    static_cast<CVQPropertyChangedListenerAccu*>(f)->AddListener(
        static_cast<CVQPropertyChangedListener*>(&killer), 0);
    return f;
}

// An unchecked downcast, as are the two below. It is valid only because each test pairs its steps
// with the maker of the matching control.
CVQ_Fader* AsFader(CWnd* w) {
    return static_cast<CVQ_Fader*>(w);
}

CVQ_Static* AsStatic(CWnd* w) {
    return static_cast<CVQ_Static*>(w);
}
CVQ_UniButton* AsButton(CWnd* w) {
    return static_cast<CVQ_UniButton*>(w);
}

TEST(DeleteInSetter, AStaticDeletedByAListenerOfItsSetterIsNotTouchedAgain) {
    // Declared before the steps because one of them captures it by reference; it has to live until
    // the last round is over.
    const SmartPointer<CVQ_DIB> picture = MakePicture(40, 20, RGB(200, 0, 0));
    // A step that takes a state back needs a preparation that sets it. SetDisabledState(false)
    // therefore starts from a disabled static, so that the call has something to change.
    const Step steps[] = {
        {"SetDisabledState(true)", [](CWnd* w) { AsStatic(w)->SetDisabledState(true); }},
        {"SetDisabledState(false)", [](CWnd* w) { AsStatic(w)->SetDisabledState(false); },
         [](CWnd* w) { AsStatic(w)->SetDisabledState(true); }},
        {"SetActive", [](CWnd* w) { AsStatic(w)->SetActive(true); }},
        {"SetText", [](CWnd* w) { AsStatic(w)->SetText("<bold>new</bold> text far wider than it", true); }},
        {"WM_SETTEXT with markup",
         [](CWnd* w) { ::SendMessageA(w->GetSafeHwnd(), WM_SETTEXT, 0, LPARAM("<bold>marked</bold>")); }},
        {"FitToMinExtent", [](CWnd* w) { AsStatic(w)->FitToMinExtent(true); }},
        {"SetBackgroundDIB",
         [&picture](CWnd* w) {
             // The rectangle covers the whole picture of 40 x 20 made above.
             AsStatic(w)->SetBackgroundDIB(picture.Get(), RECT{0, 0, 40, 20});
         },
         [](CWnd* w) {
             // Adds the two bitmap options to those the static already has, before counting
             // begins.
             AsStatic(w)->SetOptions(AsStatic(w)->GetOptions() | VQS_BITMAP_SIZE | VQS_BITMAP_SIZE_CENTERED);
         }},
        {"SetDrawTextFlags", [](CWnd* w) { AsStatic(w)->SetDrawTextFlags(DT_CENTER, true); }},
        {"SetAlpha", [](CWnd* w) { AsStatic(w)->SetAlpha(128); }},
        {"EnableWindow", [](CWnd* w) { ::EnableWindow(w->GetSafeHwnd(), FALSE); }},
        {"ShowWindow", [](CWnd* w) { AsStatic(w)->ShowWindow(SW_HIDE); }},
        {"DestroyWindow", [](CWnd* w) { ::DestroyWindow(w->GetSafeHwnd()); }},
    };
    // Each step runs through all its values of n in a window host first and then in a windowless
    // one.
    for (bool windowless : {false, true})
        for (const Step& step : steps)
            EveryEventOfTheStepMayDelete(step, windowless, MakeStatic);
}

TEST(DeleteInSetter, AButtonDeletedByAListenerOfItsSetterIsNotTouchedAgain) {
    // Two steps check the button first, with false as the second argument, so that SetCheck(0,
    // true) and the destruction start from a checked button.
    const Step steps[] = {
        {"SetCheck(1, true)", [](CWnd* w) { AsButton(w)->SetCheck(1, true); }},
        {"SetCheck(0, true)", [](CWnd* w) { AsButton(w)->SetCheck(0, true); },
         [](CWnd* w) { AsButton(w)->SetCheck(1, false); }},
        {"SetText", [](CWnd* w) { AsButton(w)->SetText("<bold>new</bold> caption"); }},
        {"WM_SETTEXT with markup",
         [](CWnd* w) { ::SendMessageA(w->GetSafeHwnd(), WM_SETTEXT, 0, LPARAM("<bold>marked</bold>")); }},
        {"SetColor", [](CWnd* w) { AsButton(w)->SetColor(RGB(1, 2, 3), 1, true); }},
        {"SetAlpha", [](CWnd* w) { AsButton(w)->SetAlpha(100); }},
        {"SetForcePressed", [](CWnd* w) { AsButton(w)->SetForcePressed(1); }},
        {"EnableWindow", [](CWnd* w) { ::EnableWindow(w->GetSafeHwnd(), FALSE); }},
        {"ShowWindow", [](CWnd* w) { AsButton(w)->ShowWindow(SW_HIDE); }},
        {"DestroyWindow while checked", [](CWnd* w) { ::DestroyWindow(w->GetSafeHwnd()); },
         [](CWnd* w) { AsButton(w)->SetCheck(1, false); }},
    };
    for (bool windowless : {false, true})
        for (const Step& step : steps)
            EveryEventOfTheStepMayDelete(step, windowless, MakeUniButton);
}

TEST(DeleteInSetter, AFaderDeletedByAListenerOfItsSetterIsNotTouchedAgain) {
    // No step needs a preparation, as each changes a newly made fader. The value handlers of the
    // killer matter here: they count along with the property events.
    const Step steps[] = {
        {"SetPos with notification", [](CWnd* w) { AsFader(w)->SetPos(30, true, true); }},
        {"SetPosEx with notification", [](CWnd* w) { AsFader(w)->SetPosEx(70, false, true); }},
        {"SetValue", [](CWnd* w) { AsFader(w)->SetValue(20); }},
        {"SetRange", [](CWnd* w) { AsFader(w)->SetRange(0, 20, 5); }},
        {"SetPageSize", [](CWnd* w) { AsFader(w)->SetPageSize(10); }},
        {"SetAlpha", [](CWnd* w) { AsFader(w)->SetAlpha(90); }},
        {"EnableWindow", [](CWnd* w) { ::EnableWindow(w->GetSafeHwnd(), FALSE); }},
        {"DestroyWindow", [](CWnd* w) { ::DestroyWindow(w->GetSafeHwnd()); }},
    };
    for (bool windowless : {false, true})
        for (const Step& step : steps)
            EveryEventOfTheStepMayDelete(step, windowless, MakeFader);
}

} // namespace
