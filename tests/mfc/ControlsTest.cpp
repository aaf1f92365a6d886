/*
 * Creates system controls through their wrapper classes on a visible parent window and checks that
 * wrapper and control agree. One test runs the same creation checks over a table of wrappers; the
 * others go into combo box and list view behaviour such as searching, item data, measurements and
 * long texts. The fixture makes the parent before each test, then destroys it and lets the thread
 * idle afterwards.
 */
#include "MfcTestSupport.h"

#include <functional>
#include <memory>

namespace {

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(nullptr, CreateTopLevel(parent, WS_OVERLAPPEDWINDOW | WS_VISIBLE)); }
    void TearDown() override {
        parent.DestroyWindow();
        DrainQuit();
        // Idle processing deletes the temporary window objects, so the next test does not inherit
        // them.
        AfxGetThread()->OnIdle(0);
    }
    CWnd parent;
    CHangGuard guard;
};

std::string ClassOf(HWND hWnd) {
    char name[64] = {};
    ::GetClassNameA(hWnd, name, sizeof name);
    return name;
}

} // namespace

TEST_F(ControlsTest, EachWrapperMakesItsSystemControlAndKnowsItsClass) {
    struct Case {
        const char* runtimeName;
        const char* windowClass;
        std::function<CWnd*(CWnd& parent, const CRect& rect)> make;
    };
    // Each makes its object and window; the object is owned by the test's list below.
    auto make = [](auto* control, DWORD style) {
        // The outer lambda is generic because Create is called on the control's own type, while
        // the function it returns fits the one type used in the table. It keeps just a pointer, so
        // the controls are declared before the table and outlive it. They can share the id 9400,
        // as each window is destroyed before the next is made.
        return [control, style](CWnd& parent, const CRect& rect) -> CWnd* {
            return control->Create(WS_VISIBLE | style, rect, &parent, 9400) ? control : nullptr;
        };
    };
    CScrollBar scrollBar;
    CEdit edit;
    CListBox listBox;
    CComboBox comboBox;
    CListCtrl listCtrl;
    CHeaderCtrl header;
    CSpinButtonCtrl spin;
    CDateTimeCtrl dateTime;
    CStatusBarCtrl statusBar;
    CTabCtrl tab;
    CRichEditCtrl richEdit;
    const Case cases[] = {
        {"CScrollBar", "ScrollBar", make(&scrollBar, SBS_HORZ)},
        {"CEdit", "Edit", make(&edit, 0)},
        {"CListBox", "ListBox", make(&listBox, 0)},
        {"CComboBox", "ComboBox", make(&comboBox, CBS_DROPDOWNLIST)},
        {"CListCtrl", "SysListView32", make(&listCtrl, LVS_REPORT)},
        {"CHeaderCtrl", "SysHeader32", make(&header, 0)},
        {"CSpinButtonCtrl", "msctls_updown32", make(&spin, 0)},
        {"CDateTimeCtrl", "SysDateTimePick32", make(&dateTime, 0)},
        {"CStatusBarCtrl", "msctls_statusbar32", make(&statusBar, 0)},
        {"CTabCtrl", "SysTabControl32", make(&tab, 0)},
        {"CRichEditCtrl", "RichEdit20A", make(&richEdit, ES_MULTILINE)},
    };
    for (const Case& c : cases) {
        CWnd* control = c.make(parent, CRect(10, 10, 200, 100));
        ASSERT_NE(nullptr, control) << c.runtimeName;
        EXPECT_STREQ(c.runtimeName, control->GetRuntimeClass()->m_lpszClassName);
        // The recorded base class must be CWnd itself, not a class in between.
        EXPECT_EQ(RUNTIME_CLASS(CWnd), control->GetRuntimeClass()->m_pBaseClass) << c.runtimeName;
        EXPECT_EQ(control, CWnd::FromHandlePermanent(control->m_hWnd)) << c.runtimeName;
        // Window class names ignore case, so the comparison does too.
        EXPECT_EQ(0, lstrcmpiA(c.windowClass, ClassOf(control->m_hWnd).c_str()))
            << c.runtimeName << " made " << ClassOf(control->m_hWnd);
        control->DestroyWindow();
    }
    EXPECT_TRUE(AfxInitRichEdit()) << "the 1.0 library as well";
}

TEST_F(ControlsTest, ComboBoxItemsFindExactTextsAndMeasureTheirList) {
    CComboBox combo;
    // For a drop-down style the height of 200 covers the field and its opened list together, which
    // the last check of this test relies on.
    ASSERT_TRUE(
        combo.Create(WS_VISIBLE | CBS_DROPDOWNLIST | WS_VSCROLL, CRect(10, 10, 150, 200), &parent, 9401));
    // Without CBS_SORT the items keep the order in which they are added, 0 to 2. The item data is
    // the address of the literal, which lives for the whole run.
    for (const char* text : {"Alpha", "Alphabet", "beta"})
        combo.SetItemData(combo.AddString(text), reinterpret_cast<DWORD_PTR>(text));
    struct Find {
        const char* text;
        int exact;
        int prefix;
    };
    // Both searches ignore case, and -1 starts them at the first item. "alp" equals no item but is
    // the beginning of item 0, while "ALPHABET" passes over item 0, which is shorter than the text
    // sought.
    for (const Find& f : {Find{"alpha", 0, 0}, Find{"ALPHABET", 1, 1}, Find{"alp", CB_ERR, 0},
                          Find{"gamma", CB_ERR, CB_ERR}}) {
        EXPECT_EQ(f.exact, combo.FindStringExact(-1, f.text)) << f.text;
        EXPECT_EQ(f.prefix, combo.FindString(-1, f.text)) << f.text;
    }
    CString text;
    combo.GetLBText(2, text);
    EXPECT_STREQ("beta", text);
    EXPECT_STREQ("beta", static_cast<const char*>(combo.GetItemDataPtr(2)));
    // The string still holds beta from above, so an empty result shows that a bad index clears it.
    combo.GetLBText(7, text);
    EXPECT_TRUE(text.IsEmpty()) << "no such item";

    ASSERT_NE(CB_ERR, combo.SetItemHeight(-1, 23)) << "the selection field";
    const int field = combo.GetItemHeight(-1);
    ASSERT_NE(CB_ERR, combo.SetItemHeight(-1, 30));
    // Just the difference is checked, 30 - 23 = 7, since the height reported need not equal the
    // height set.
    EXPECT_EQ(field + 7, combo.GetItemHeight(-1));
    CRect dropped, window;
    combo.GetDroppedControlRect(&dropped);
    combo.GetWindowRect(&window);
    EXPECT_EQ(window.left, dropped.left) << "screen coordinates";
    EXPECT_EQ(window.top, dropped.top);
    EXPECT_GT(dropped.Height(), window.Height()) << "the list below the field";
}

TEST_F(ControlsTest, ListViewTextsOfAnyLengthAndItsHeader) {
    CListCtrl list;
    ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 200), &parent, 9402));
    ASSERT_EQ(0, list.InsertColumn(0, "Name", LVCFMT_LEFT, 120));
    ASSERT_EQ(1, list.InsertColumn(1, "Value", LVCFMT_LEFT, 120));
    ASSERT_EQ(0, list.InsertItem(0, "first"));
    // With 700 characters a fixed small buffer would cut the text, so reading it back whole shows
    // that GetItemText copes with a text longer than its first try.
    const std::string longText(700, 'x');
    EXPECT_TRUE(list.SetItemText(0, 1, longText.c_str()));
    EXPECT_EQ(longText, std::string(list.GetItemText(0, 1))) << "longer than the first buffer";
    EXPECT_STREQ("first", list.GetItemText(0, 0));
    EXPECT_TRUE(list.SetItemData(0, 77));
    EXPECT_EQ(77u, list.GetItemData(0));
    // The list view creates this header itself because of LVS_REPORT, with one item per column,
    // hence 2. The object returned must be a CHeaderCtrl and not a plain CWnd.
    CHeaderCtrl* header = list.GetHeaderCtrl();
    ASSERT_NE(nullptr, header);
    EXPECT_TRUE(header->IsKindOf(RUNTIME_CLASS(CHeaderCtrl)));
    EXPECT_EQ(2, header->GetItemCount());
}
