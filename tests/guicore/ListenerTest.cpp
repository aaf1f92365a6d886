#include "GuiCoreTestSupport.h"
#include "gui/core/VQ_Listener.h"

#include <memory>
#include <string>

namespace {

class ITestListener : public CVQ_Listener {
public:
    virtual void OnNote(CVQ_Sender*, UINT) {}
    virtual bool OnQuery(CVQ_Sender*, UINT) { return false; }
    virtual CString OnText(CVQ_Sender*) { return CString(); }
};

// A list with one fire per rule; a re-entrancy word or, with listWide, the list-wide flag.
class CTestAccu : public CVQ_ListenerAccu {
public:
    explicit CTestAccu(bool listWide = false) : m_listWide(listWide) {}

    void FireNote(UINT bit) {
        CVQ_Sender sender(this, 0);
        Fire<ITestListener>(Guard(), bit, [&](ITestListener* l) { l->OnNote(&sender, bit); });
    }
    template <class Rule> bool FireQuery(UINT bit, bool noAnswer) {
        CVQ_Sender sender(this, 0);
        return Fire<ITestListener, Rule>(Guard(), bit, noAnswer,
                                         [&](ITestListener* l) { return l->OnQuery(&sender, bit); });
    }
    CString FireText(UINT bit) {
        CVQ_Sender sender(this, 0);
        return Fire<ITestListener, CVQ_FirstTextRule>(Guard(), bit, CString(),
                                                      [&](ITestListener* l) { return l->OnText(&sender); });
    }
    UINT word = 0;

private:
    UINT* Guard() { return m_listWide ? nullptr : &word; }
    bool m_listWide;
};

// Logs each call as "<name>:<bit>" and answers as told; action runs inside the call.
class CLogListener : public ITestListener {
public:
    CLogListener(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log) {}
    void OnNote(CVQ_Sender*, UINT bit) override { Called(bit); }
    bool OnQuery(CVQ_Sender*, UINT bit) override {
        Called(bit);
        return answer;
    }
    CString OnText(CVQ_Sender*) override {
        Called(0);
        return text;
    }
    bool answer = false;
    CString text;
    std::function<void()> action;

private:
    void Called(UINT bit) {
        m_log.push_back(m_name + ":" + std::to_string(bit));
        if (action) action();
    }
    std::string m_name;
    std::vector<std::string>& m_log;
};

// Subscribed but without the event interface.
class CForeignListener : public CVQ_Listener {};

typedef std::vector<std::string> Log;

TEST(ListenerAccu, MasksSelectTheEventsEachListenerHears) {
    Log log;
    CTestAccu list;
    CLogListener all("all", log), pair("pair", log), first("first", log);
    list.AddListener(&all, 0);
    list.AddListener(&pair, 0x300);
    list.AddListener(&first, 0x1);
    struct Case {
        UINT bit;
        Log heard;
    };
    const Case cases[] = {
        {0x1, {"all:1", "first:1"}},
        {0x100, {"all:256", "pair:256"}},
        {0x200, {"all:512", "pair:512"}},
        {0x400, {"all:1024"}},
    };
    for (const Case& c : cases) {
        log.clear();
        list.FireNote(c.bit);
        EXPECT_EQ(c.heard, log) << "bit " << c.bit;
    }
}

TEST(ListenerAccu, SubscriptionKeepsOneEntryAndRemembersMasks) {
    Log log;
    CTestAccu list;
    CLogListener a("a", log), b("b", log);
    list.AddListener(&a, 0x1);
    list.AddListener(&a, 0x2);
    EXPECT_EQ(0x2u, list.GetListenerMask(&a));
    list.FireNote(0x2);
    EXPECT_EQ(Log({"a:2"}), log);

    // A zero mask for a listener without a pair stores nothing: it hears every event.
    list.SetListenerMask(&b, 0);
    list.Add(&b);
    EXPECT_EQ(0u, list.GetListenerMask(&b));
    EXPECT_EQ(0u, list.GetListenerMask(nullptr));

    // Removed and added again without a mask: the old mask holds.
    list.RemoveListener(&a);
    list.Add(&a);
    log.clear();
    list.FireNote(0x1);
    list.FireNote(0x2);
    EXPECT_EQ(Log({"b:1", "b:2", "a:2"}), log);

    list.AddListener(nullptr, 0x1);
    list.RemoveListener(nullptr);
    EXPECT_FALSE(list.IsEmpty());
}

TEST(ListenerAccu, ListenersWithoutTheInterfaceAreSkipped) {
    Log log;
    CTestAccu list;
    CForeignListener foreign;
    CLogListener a("a", log);
    list.AddListener(&foreign, 0);
    list.AddListener(&a, 0);
    a.answer = true;
    EXPECT_TRUE(list.FireQuery<CVQ_FirstTrueRule>(0x1, false));
    EXPECT_EQ(Log({"a:1"}), log);
}

TEST(ListenerAccu, ResultRulesAndNoAnswerValues) {
    enum RuleKind { FirstTrue, FirstFalse, AnyTrue, AllTrue };
    struct Case {
        RuleKind rule;
        bool noAnswer;
        std::vector<bool> answers;
        bool result;
        size_t calls;
    };
    const Case cases[] = {
        {FirstTrue, false, {false, true, true}, true, 2},
        {FirstTrue, false, {false, false}, false, 2},
        {FirstTrue, false, {}, false, 0},
        {FirstFalse, true, {true, false, true}, false, 2},
        {FirstFalse, true, {true, true}, true, 2},
        {FirstFalse, true, {}, true, 0},
        {AnyTrue, false, {false, true, false}, true, 3},
        {AnyTrue, false, {false, false}, false, 2},
        {AllTrue, false, {true, false, true}, false, 3},
        {AllTrue, false, {true, true}, true, 2},
        {AllTrue, true, {}, true, 0},
        {AllTrue, false, {}, false, 0},
    };
    for (const Case& c : cases) {
        Log log;
        CTestAccu list;
        std::vector<std::unique_ptr<CLogListener>> listeners;
        for (bool answer : c.answers) {
            listeners.emplace_back(new CLogListener("l", log));
            listeners.back()->answer = answer;
            list.AddListener(listeners.back().get(), 0);
        }
        bool result = false;
        switch (c.rule) {
        case FirstTrue:
            result = list.FireQuery<CVQ_FirstTrueRule>(0x1, c.noAnswer);
            break;
        case FirstFalse:
            result = list.FireQuery<CVQ_FirstFalseRule>(0x1, c.noAnswer);
            break;
        case AnyTrue:
            result = list.FireQuery<CVQ_AnyTrueRule>(0x1, c.noAnswer);
            break;
        case AllTrue:
            result = list.FireQuery<CVQ_AllTrueRule>(0x1, c.noAnswer);
            break;
        }
        EXPECT_EQ(c.result, result) << "rule " << c.rule << ", " << c.answers.size() << " listeners";
        EXPECT_EQ(c.calls, log.size()) << "rule " << c.rule << ", " << c.answers.size() << " listeners";
        EXPECT_EQ(0u, list.word);
    }
}

TEST(ListenerAccu, TextQueryStopsAtTheFirstText) {
    Log log;
    CTestAccu list;
    EXPECT_EQ(CString(), list.FireText(0x1));
    CLogListener a("a", log), b("b", log), c("c", log);
    b.text = "from b";
    c.text = "from c";
    for (CLogListener* l : {&a, &b, &c})
        list.AddListener(l, 0);
    EXPECT_EQ(CString("from b"), list.FireText(0x1));
    EXPECT_EQ(2u, log.size());
}

TEST(ListenerAccu, ReenteredFiresAreDroppedPerEventOrPerList) {
    for (bool listWide : {false, true}) {
        Log log;
        CTestAccu list(listWide);
        CLogListener outer("outer", log);
        outer.answer = true;
        list.AddListener(&outer, 0);
        bool nestedSame = true, nestedOther = false;
        outer.action = [&] {
            if (log.size() != 1) return;
            nestedSame = list.FireQuery<CVQ_FirstTrueRule>(0x1, false);
            nestedOther = list.FireQuery<CVQ_FirstTrueRule>(0x2, false);
        };
        EXPECT_TRUE(list.FireQuery<CVQ_FirstTrueRule>(0x1, false));
        EXPECT_FALSE(nestedSame) << "list-wide " << listWide;
        // Another event of the same list gets through only with a re-entrancy word.
        EXPECT_EQ(!listWide, nestedOther) << "list-wide " << listWide;
        EXPECT_EQ(listWide ? Log({"outer:1"}) : Log({"outer:1", "outer:2"}), log);
        // Guards are clear afterwards: the next fire is heard.
        outer.action = nullptr;
        log.clear();
        list.FireNote(0x1);
        EXPECT_EQ(1u, log.size());
    }
}

TEST(ListenerAccu, MembershipChangesDuringAFireAreSafe) {
    Log log;
    CTestAccu list;
    CLogListener a("a", log), b("b", log), c("c", log), d("d", log);
    for (CLogListener* l : {&a, &b, &c})
        list.AddListener(l, 0);
    // a removes itself and c, and appends d: b and d are still called, in list order.
    a.action = [&] {
        list.RemoveListener(&a);
        list.RemoveListener(&c);
        list.AddListener(&d, 0);
    };
    list.FireNote(0x1);
    EXPECT_EQ(Log({"a:1", "b:1", "d:1"}), log);
    log.clear();
    a.action = nullptr;
    list.FireNote(0x1);
    EXPECT_EQ(Log({"b:1", "d:1"}), log);
}

TEST(ListenerAccu, AListenerDeletingTheListEndsTheFireWithoutTouchingIt) {
    Log log;
    CTestAccu* list = new Parked<CTestAccu>();
    CLogListener a("a", log), b("b", log);
    a.answer = false;
    b.answer = true;
    list->AddListener(&a, 0);
    list->AddListener(&b, 0);
    a.action = [&] { delete list; };
    EXPECT_FALSE(list->FireQuery<CVQ_FirstTrueRule>(0x1, false));
    EXPECT_EQ(Log({"a:1"}), log);
    EXPECT_TRUE(CParkedMemory::UntouchedSinceFreed());
}

TEST(ListenerAccu, AssignmentCopiesEntriesButNotMasks) {
    Log log;
    CTestAccu from, to;
    CLogListener a("a", log);
    from.AddListener(&a, 0x2);
    to = from;
    EXPECT_FALSE(to.IsEmpty());
    EXPECT_EQ(0u, to.GetListenerMask(&a));
    to.FireNote(0x1);
    EXPECT_EQ(Log({"a:1"}), log);
}

} // namespace
