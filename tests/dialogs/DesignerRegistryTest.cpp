// The designer's name table: unique names, ids, windows and parents, and the dialog-item fallback.
#include "DesignerTestSupport.h"

#include "gui/dialogs/VQ_BeautyDialogDesigner.h"

#include <cstring>

using namespace dialogtest;

// Names are unique but ids are not: "first" and "second" share id 10. The refused cases are a
// taken name with another id, id -1, and an exact repeat.
TEST(DesignerRegistry, ATakenNameOrIdMinusOneIsRefusedAndTheTableStaysAsItWas) {
    CVQ_BeautyDialogDesigner designer;
    CWnd parent;
    ASSERT_TRUE(designer.RegisterName("first", 10, nullptr, &parent));
    ASSERT_TRUE(designer.RegisterName("second", 10, nullptr, nullptr));
    struct Case {
        const char* name;
        int id;
    } refused[] = {{"first", 11}, {"third", -1}, {"second", 10}};
    for (const Case& c : refused) {
        EXPECT_FALSE(designer.RegisterName(c.name, c.id, nullptr, nullptr)) << c.name;
        EXPECT_EQ(2u, designer.GetNameCount()) << c.name;
    }
    EXPECT_EQ(10, designer.GetIdOfName("first"));
    EXPECT_EQ(&parent, designer.GetParentOfName("first"));
    // Names are exact: another case is another name.
    EXPECT_EQ(-1, designer.GetIdOfName("FIRST"));
    EXPECT_TRUE(designer.RegisterName("FIRST", 12, nullptr, nullptr));
    // The first name registered with an id answers for it, also after a later one.
    EXPECT_STREQ("first", designer.GetNameOfId(10));
    EXPECT_EQ(nullptr, designer.GetNameOfId(99));
    // Name and id must both match; a wrong id removes nothing, as the next call succeeding shows.
    EXPECT_FALSE(designer.UnregisterName("first", 11));
    EXPECT_TRUE(designer.UnregisterName("first", 10));
    // With "first" gone, the next name registered with id 10 answers for it.
    EXPECT_STREQ("second", designer.GetNameOfId(10));
    EXPECT_EQ(nullptr, designer.GetParentOfName("first"));
    EXPECT_EQ(nullptr, designer.GetWindowOfName("nobody"));
}

TEST(DesignerRegistry, AWindowlessNameFallsBackToTheDialogItemOfItsId) {
    CTestDialog dialog;
    ASSERT_TRUE(dialog.CreateShown());
    // Gives the designer the window whose items the fallback searches.
    dialog.SetDesignerWindow(&dialog);
    CWnd own;
    ASSERT_TRUE(dialog.RegisterName("edit", IDC_DLG_EDIT, nullptr, nullptr));
    // This CWnd has no window handle, yet the registered object is returned and not the edit field
    // with the same id.
    ASSERT_TRUE(dialog.RegisterName("own", IDC_DLG_EDIT, &own, nullptr));
    // Id 0 and an id without a dialog item both end in null.
    ASSERT_TRUE(dialog.RegisterName("zero", 0, nullptr, nullptr));
    ASSERT_TRUE(dialog.RegisterName("missing", 4711, nullptr, nullptr));
    CWnd* item = dialog.GetWindowOfName("edit");
    ASSERT_NE(nullptr, item);
    EXPECT_EQ(::GetDlgItem(dialog.GetSafeHwnd(), IDC_DLG_EDIT), item->GetSafeHwnd());
    EXPECT_EQ(&own, dialog.GetWindowOfName("own"));
    EXPECT_EQ(nullptr, dialog.GetWindowOfName("zero"));
    EXPECT_EQ(nullptr, dialog.GetWindowOfName("missing"));
    dialog.DestroyWindow();
}

TEST(DesignerRegistry, RecordsAreFoundByTheirFirstNameAndTemplatesInTheControlFileFirst) {
    CVQ_BeautyDialogDesigner designer;
    DesignerControlRecord record;
    record.name = "twice";
    record.type = "CVQ_Static";
    // AddRecord answers the new index and accepts a repeated name. Changing the type between the
    // calls shows which of the two the lookup finds, and that the first record kept its own
    // values.
    EXPECT_EQ(0, designer.AddRecord(record));
    record.type = "CVQ_Fader";
    EXPECT_EQ(1, designer.AddRecord(record));
    DesignerControlRecord found;
    EXPECT_EQ(0, designer.FindRecordByName("twice", &found));
    EXPECT_STREQ("CVQ_Static", found.type);
    EXPECT_EQ(-1, designer.FindRecordByName("none"));
    // No template file has been loaded, so there is no entry to find.
    EXPECT_FALSE(designer.FindTemplateEntryFor("Static"));
    designer.DestroyAllControls(false);
    EXPECT_EQ(0, designer.GetRecordCount());
    // Succeeds although no layout was ever loaded.
    EXPECT_TRUE(designer.DropLayout());
    EXPECT_EQ(nullptr, designer.GetLayoutManager());
}
