#include "MfcTestIds.h"
#include "MfcTestSupport.h"

#include <functional>

namespace {

class CreationTest : public ::testing::Test {
protected:
    void TearDown() override { AfxGetThread()->OnIdle(0); }
    CHangGuard guard;
};

// PreSubclassWindow fails the way it is told to; PostNcDestroy counts the object's last news.
template <class Base> class CThrowingSubclass : public Base {
public:
    explicit CThrowingSubclass(int kind) : m_kind(kind) {}
    void PreSubclassWindow() override {
        if (m_kind == 0) AfxThrowResourceException();
        if (m_kind == 1) throw 5;
        Base::PreSubclassWindow();
    }
    void PostNcDestroy() override { ++postNcDestroys; }
    int postNcDestroys = 0;

private:
    int m_kind;
};

// A template without controls: header, then empty menu, class and title.
struct alignas(4) EmptyTemplate {
    DLGTEMPLATE header;
    WORD menu;
    WORD windowClass;
    WORD title;
};

EmptyTemplate PopupTemplate() {
    EmptyTemplate tmpl = {};
    tmpl.header.style = WS_POPUP | WS_CAPTION;
    tmpl.header.cx = 80;
    tmpl.header.cy = 30;
    return tmpl;
}

int ChildCount(HWND parent) {
    int count = 0;
    for (HWND h = ::GetWindow(parent, GW_CHILD); h != NULL; h = ::GetWindow(h, GW_HWNDNEXT))
        ++count;
    return count;
}

} // namespace

TEST_F(CreationTest, AThrowingPreSubclassWindowRefusesTheWindow) {
    CWnd parent;
    ASSERT_NE(nullptr, CreateTopLevel(parent));
    const EmptyTemplate tmpl = PopupTemplate();
    for (int kind : {0, 1}) {
        {
            CThrowingSubclass<CWnd> child(kind);
            EXPECT_FALSE(CreateChild(child, parent, 9400)) << kind;
            EXPECT_EQ(nullptr, child.m_hWnd) << kind;
            EXPECT_EQ(1, child.postNcDestroys) << kind;
            EXPECT_EQ(0, ChildCount(parent.m_hWnd)) << kind << ": no window left";
        }
        {
            CThrowingSubclass<CWnd> popup(kind);
            const LPCSTR windowClass = AfxRegisterWndClass(0);
            EXPECT_FALSE(popup.CreateEx(0, windowClass, "refused popup", WS_POPUP, 0, 0, 10, 10, NULL, NULL))
                << kind;
            EXPECT_EQ(nullptr, popup.m_hWnd) << kind;
            EXPECT_EQ(nullptr, ::FindWindowA(windowClass, "refused popup")) << kind;
        }
        {
            CThrowingSubclass<CDialog> dialog(kind);
            EXPECT_FALSE(dialog.CreateIndirect(&tmpl.header, &parent)) << kind;
            EXPECT_EQ(nullptr, dialog.m_hWnd) << kind;
            EXPECT_EQ(1, dialog.postNcDestroys) << kind;
        }
    }
    // The hook is free again for the next creation.
    CThrowingSubclass<CWnd> fine(2);
    EXPECT_TRUE(CreateChild(fine, parent, 9401));
    EXPECT_EQ(&fine, CWnd::FromHandlePermanent(fine.m_hWnd));
}

// Subclassing an existing window: the exception reaches the caller, and neither the object nor the
// window keeps anything of the attempt.
TEST_F(CreationTest, AThrowingPreSubclassWindowLeavesTheWindowUnsubclassed) {
    CWnd parent;
    ASSERT_NE(nullptr, CreateTopLevel(parent));
    HWND edit = ::CreateWindowExA(0, "EDIT", "plain", WS_CHILD | WS_VISIBLE, 0, 0, 60, 20, parent.m_hWnd,
                                  NULL, NULL, NULL);
    ASSERT_NE(nullptr, edit);
    const LONG_PTR original = ::GetWindowLongPtrA(edit, GWLP_WNDPROC);
    for (int kind : {0, 1}) {
        CThrowingSubclass<CWnd> wrapper(kind);
        bool thrown = false;
        try {
            wrapper.SubclassWindow(edit);
        } catch (CException* e) {
            e->Delete();
            thrown = true;
        } catch (int) {
            thrown = true;
        }
        EXPECT_TRUE(thrown) << kind;
        EXPECT_EQ(nullptr, wrapper.m_hWnd) << kind;
        EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(edit)) << kind;
        EXPECT_EQ(original, ::GetWindowLongPtrA(edit, GWLP_WNDPROC)) << kind;
    }
    // The window can be subclassed again and still works.
    CThrowingSubclass<CWnd> fine(2);
    ASSERT_TRUE(fine.SubclassWindow(edit));
    EXPECT_EQ(&fine, CWnd::FromHandlePermanent(edit));
    ::SetWindowTextA(edit, "changed");
    char text[16] = {};
    ::GetWindowTextA(edit, text, sizeof text);
    EXPECT_STREQ("changed", text);
    EXPECT_EQ(edit, fine.UnsubclassWindow());
    EXPECT_EQ(original, ::GetWindowLongPtrA(edit, GWLP_WNDPROC));
    ::DestroyWindow(edit);
}

TEST_F(CreationTest, AParentObjectOfAnotherModuleIsNeverRead) {
    CWnd host;
    ASSERT_NE(nullptr, CreateTopLevel(host));
    // Another framework's object holding a real window wherever ours keeps the handle.
    alignas(CWnd) HWND foreign[sizeof(CWnd) / sizeof(HWND) + 1];
    for (HWND& slot : foreign)
        slot = host.m_hWnd;
    CWnd* foreignParent = reinterpret_cast<CWnd*>(foreign);
    const EmptyTemplate tmpl = PopupTemplate();

    struct Case {
        const char* name;
        std::function<BOOL(CWnd*& made)> create;
        bool child; // a child needs a parent and is refused without one
    };
    const Case cases[] = {
        {"CWnd::Create",
         [&](CWnd*& made) {
             made = new CWnd;
             return made->Create(AfxRegisterWndClass(0), "child", WS_CHILD, CRect(0, 0, 5, 5), foreignParent,
                                 1);
         },
         true},
        {"CWnd::CreateEx",
         [&](CWnd*& made) {
             made = new CWnd;
             return made->CreateEx(0, AfxRegisterWndClass(0), "popup", WS_POPUP, CRect(0, 0, 5, 5),
                                   foreignParent, 0);
         },
         false},
        {"CDialog::Create",
         [&](CWnd*& made) {
             CDialog* dialog = new CDialog;
             made = dialog;
             return dialog->Create(IDD_MFC_NOFONT, foreignParent);
         },
         false},
        {"CDialog::CreateIndirect",
         [&](CWnd*& made) {
             CDialog* dialog = new CDialog;
             made = dialog;
             return dialog->CreateIndirect(&tmpl.header, foreignParent);
         },
         false},
    };
    for (const Case& c : cases) {
        CWnd* made = nullptr;
        BOOL created = c.create(made);
        EXPECT_EQ(!c.child, created != FALSE) << c.name;
        if (created) {
            EXPECT_NE(host.m_hWnd, ::GetParent(made->m_hWnd)) << c.name;
            EXPECT_NE(host.m_hWnd, ::GetWindow(made->m_hWnd, GW_OWNER)) << c.name;
        }
        EXPECT_EQ(0, ChildCount(host.m_hWnd)) << c.name;
        delete made;
    }
}
