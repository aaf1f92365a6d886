/*
 * Runs ApplyDialogFontImpl on dialog templates from the test's own resources and reads the font
 * out of the template it returns. The outcome depends on the process-wide dialog font mode, which
 * each test sets first and the fixture puts back.
 */
#include "gui/core/VQApplyDialogFont.h"
#include "gui/core/VQFontSettings.h"
#include "platform/mfc/Mfc.h"

#include <gtest/gtest.h>

namespace {

struct Applied {
    bool ok;
    LPCSTR name;
    HGLOBAL handle = nullptr;
    void* init = nullptr;
    HGLOBAL initHandle = nullptr;
    CString face;
    WORD points = 0;
};

Applied Apply(int id) {
    Applied a;
    a.name = MAKEINTRESOURCEA(id);
    a.ok = ApplyDialogFontImpl(&a.name, &a.handle, nullptr, &a.init, &a.initHandle);
    // The returned template is the caller's to free. After this block the handle in the result is
    // good only for a comparison with null.
    if (a.handle) {
        CDialogTemplate copy(a.handle);
        copy.GetFont(a.face, a.points);
        ::GlobalFree(a.handle);
    }
    return a;
}

class DialogFont : public ::testing::Test {
protected:
    void SetUp() override { m_mode = GetDialogFontMode(); }
    void TearDown() override { SetDialogFontMode(m_mode); }
    int m_mode = 0;
};

TEST_F(DialogFont, AlwaysModeGivesTheTemplateTheDialogFont) {
    SetDialogFontMode(1);
    const Applied withInit = Apply(7101);
    ASSERT_TRUE(withInit.ok);
    EXPECT_EQ(nullptr, withInit.name) << "the caller creates the dialog from the handle";
    EXPECT_STREQ("Tahoma", withInit.face);
    EXPECT_EQ(8, withInit.points);
    EXPECT_NE(nullptr, withInit.init);

    const Applied plain = Apply(7102);
    ASSERT_TRUE(plain.ok) << "a template without font or init data";
    EXPECT_STREQ("Tahoma", plain.face);
    EXPECT_EQ(nullptr, plain.init);
    EXPECT_EQ(nullptr, plain.initHandle);

    const Applied missing = Apply(7199);
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(nullptr, missing.name) << "nothing changed";
}

TEST_F(DialogFont, NeverModeAndOtherLanguagesChangeNothing) {
    SetDialogFontMode(VQ_DIALOGFONT_NEVER);
    const Applied never = Apply(7101);
    EXPECT_FALSE(never.ok);
    EXPECT_EQ(nullptr, never.handle);
    SetDialogFontMode(VQ_DIALOGFONT_BY_LANGUAGE);
    // The outcome depends on the machine's language, so it is compared with the system's class
    // instead of a fixed value.
    EXPECT_EQ(GetSystemLanguageClass() == VQ_LANGUAGE_CLASS_CJK, Apply(7101).ok);
    // Without a template name the call refuses, here with null init pointers as well.
    LPCSTR none = nullptr;
    HGLOBAL handle = nullptr;
    EXPECT_FALSE(ApplyDialogFontImpl(&none, &handle, nullptr, nullptr, nullptr));
}

} // namespace
