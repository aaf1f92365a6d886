/*
 * Raises designer events on a listener list and reads from a shared log who was called and in what
 * order. Two listeners append their letters to the same vector, so {'a', 'b'} means that both were
 * called, a first. Between raises the tests change the answers, the masks and a hook that runs
 * inside an event, to show when the list stops asking, how it combines answers and how it treats
 * reference-counted arguments.
 */
#include "gui/controls/VQ_BeautyDialogDesignerListener.h"
#include "gui/skins/VQControlTemplateCacheEntry.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

typedef CVQ_BeautyDialogDesignerListenerAccu Accu;

class CDesignerLog : public CVQ_BeautyDialogDesignerListener {
public:
    explicit CDesignerLog(char name, std::vector<char>* calls) : m_name(name), m_calls(calls) {}
    bool OnDesignerQueryReadControl(CVQ_Sender*, CString) override {
        m_calls->push_back(m_name);
        if (inside) inside();
        return answer;
    }
    bool OnDesignerWindowProc(CVQ_Sender*, LRESULT*, UINT, WPARAM, LPARAM) override {
        m_calls->push_back(m_name);
        return answer;
    }
    bool OnDesignerToolTipNeedText(CVQ_Sender*, UINT, NMHDR*, LRESULT*) override {
        m_calls->push_back(m_name);
        return answer;
    }
    void OnDesignerDialogTextChanged(CVQ_Sender*, CWnd*) override { m_calls->push_back(m_name); }
    void OnDesignerTemplateFilesLoaded(CVQ_Sender*, CVQIniFileReader*, CVQControlTemplatePtr first,
                                       CVQControlTemplatePtr second) override {
        if (keep) {
            kept.push_back(first);
            kept.push_back(second);
        }
        // The parameter is this listener's own copy. Letting go of it early, by hand, must not
        // lead to a second release when the copy is destroyed.
        first.Release();
        if (inside) inside();
    }

    bool answer = true;
    bool keep = false;
    std::vector<CVQControlTemplatePtr> kept;
    std::function<void()> inside;

private:
    char m_name;
    std::vector<char>* m_calls;
};

class CDesignerListenerTest : public ::testing::Test {
protected:
    CDesignerListenerTest() : a('a', &calls), b('b', &calls), sender(&list, 0) {}
    std::vector<char> calls;
    CDesignerLog a;
    CDesignerLog b;
    Accu list;
    CVQ_Sender sender;
};

TEST_F(CDesignerListenerTest, OneVetoEndsTheQueryAndNoListenerMeansYes) {
    EXPECT_TRUE(list.FireQueryReadControl(&sender, "CVQ_Static"));
    list.AddListener(&a, 0);
    list.AddListener(&b, 0);
    // The first listener's no ends the query, so b is not asked; further down a agrees and b's no
    // decides.
    a.answer = false;
    EXPECT_FALSE(list.FireQueryReadControl(&sender, "CVQ_Static"));
    EXPECT_EQ((std::vector<char>{'a'}), calls);
    calls.clear();
    a.answer = true;
    b.answer = false;
    EXPECT_FALSE(list.FireQueryReadControl(&sender, "CVQ_Static"));
    EXPECT_EQ((std::vector<char>{'a', 'b'}), calls);
}

TEST_F(CDesignerListenerTest, ResultsCombineAsEachEventSays) {
    list.AddListener(&a, 0);
    list.AddListener(&b, 0);
    LRESULT result = 0;
    // For a window message the first yes ends the round, so b is not called.
    EXPECT_TRUE(list.FireWindowProc(&sender, &result, WM_NULL, 0, 0));
    EXPECT_EQ((std::vector<char>{'a'}), calls);
    calls.clear();
    b.answer = false;
    // Here both are called, and a's yes stands although b says no after it.
    EXPECT_TRUE(list.FireToolTipNeedText(&sender, 1, nullptr, &result));
    EXPECT_EQ((std::vector<char>{'a', 'b'}), calls);
}

TEST_F(CDesignerListenerTest, MasksChooseTheEventsAndARaiseInsideItselfIsDropped) {
    // This mask lets only the read-control query through to a, while b's mask of 0 filters out
    // neither event raised here.
    list.AddListener(&a, Accu::kQueryReadControlBit);
    list.AddListener(&b, 0);
    EXPECT_TRUE(list.FireDialogTextChanged(&sender, nullptr));
    EXPECT_EQ((std::vector<char>{'b'}), calls);
    calls.clear();
    bool inner = false;
    // Raises the same event from within itself. The inner call returns at once, so the log gets no
    // extra letters.
    a.inside = [&] { inner = list.FireQueryReadControl(&sender, "x"); };
    a.answer = true;
    b.answer = true;
    inner = false;
    EXPECT_TRUE(list.FireQueryReadControl(&sender, "x"));
    EXPECT_TRUE(inner); // the neutral answer, nobody asked again
    EXPECT_EQ((std::vector<char>{'a', 'b'}), calls);
}

TEST_F(CDesignerListenerTest, SharedArgumentsAreReleasedOnceWhateverTheListenersDo) {
    CVQControlTemplatePtr entry(new CVQControlTemplateCacheEntry);
    a.keep = true;
    // b takes itself off the list while the list is still walking it.
    b.inside = [&] { list.RemoveListener(&b); };
    list.AddListener(&a, 0);
    list.AddListener(&b, 0);
    EXPECT_TRUE(list.FireTemplateFilesLoaded(&sender, nullptr, entry, entry));
    // Three references: entry itself and the two copies a kept, as both arguments are the same
    // object. Dropping the copies leaves one.
    EXPECT_EQ(3, entry.GetRefCount());
    a.kept.clear();
    EXPECT_EQ(1, entry.GetRefCount());
    a.keep = false;
    // An empty pointer as second argument is accepted too; only a is still listening by now.
    EXPECT_TRUE(list.FireTemplateFilesLoaded(&sender, nullptr, entry, CVQControlTemplatePtr()));
    EXPECT_EQ(1, entry.GetRefCount());
}

} // namespace
