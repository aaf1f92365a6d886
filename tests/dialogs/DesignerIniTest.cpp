// Dialog INI files: which sections are control sections, the required keys, positions, vetoes, and
// writing back without losing anything (general controls stay out, UTF-16 in gives ANSI out, a failed
// write leaves the old file).
#include "DesignerTestSupport.h"

#include "gui/dialogs/VQ_BeautyDialogDesigner.h"

#include <cstring>

using namespace dialogtest;
using namespace designertest;

namespace {

// Each test gets its own designer and a folder from FreshFolder. Tests go through Load, which
// writes a literal INI text to disk and reads it back, so what they check is the file path from
// bytes to records and, through WriteDialogIni, from records to bytes.
class DesignerIni : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes GoogleTest skip the test body, so no test runs without the
        // skin folder.
        ASSERT_FALSE(SkinFolder().empty());
        folder = FreshFolder("designer-ini");
        // The INI texts name sample.skin without a folder and the tests do not copy it beside
        // dialog.ini, so the designer needs this search folder to find it.
        designer.GetSearchFolders().push_back(VqOSAL::VqPath(SkinFolder().c_str()));
    }
    // Writes the file and loads it into the designer.
    bool Load(const std::string& text, const char* file = "dialog.ini") {
        path = folder + file;
        if (!WriteFileText(path, text)) return false;
        // The reader passed to LoadDialogIni supplies the content; the path set here is the one
        // WriteDialogIni is later expected to write to. The member path is kept as well, so that a
        // test can read the result back.
        designer.SetDialogIniPath(path.c_str());
        return designer.LoadDialogIni(FreshReader(path));
    }
    // Answers null for an unknown name instead of passing -1 on to GetRecord. Tests also use that
    // null to show that a section did not become a record.
    const DesignerControlRecord* Record(const char* name) {
        const int index = designer.FindRecordByName(name);
        return index < 0 ? nullptr : designer.GetRecord(index);
    }

    CVQ_BeautyDialogDesigner designer;
    std::string folder;
    std::string path;
};

// Smallest [dialog] section that loads. It ends with a line break and opens no further section, so
// a test can append more dialog keys directly before its first control section.
const char* const kHead = "[dialog]\r\nname=test\r\ncontrolTemplateFile=sample.skin\r\n";

// Refuses one control type and logs the types it is asked about. The type is logged before the
// answer is given, so a refused control still counts in asked.
class CVeto : public CVQ_BeautyDialogDesignerListener {
public:
    bool OnDesignerQueryReadControl(CVQ_Sender*, CString type) override {
        asked.push_back(static_cast<const char*>(type));
        return type != "CVQ_Fader";
    }
    std::vector<std::string> asked;
};

} // namespace

// A section can become a record and still be invalid. With create=create both style and a position
// of four numbers are needed; with create=subclass both may be absent, but a style key that is
// present and empty makes the record invalid.
TEST_F(DesignerIni, SectionsAndRequiredKeysDecideWhichRecordsAreReadAndWhichAreValid) {
    const std::string text = std::string("[DiAlOg]\r\nname=mixed case\r\ncontrolTemplateFile=sample.skin\r\n") +
                             "[ALIGNMENT0]\r\ncreate=create\r\ntype=CVQ_Static\r\ntemplate=Static\r\n"
                             "style=WS_CHILD\r\nposition=1,2,30,40\r\n"
                             "[Blanks]\r\ncreate=create\r\ntype=CVQ_Static\r\ntemplate=Static\r\n"
                             "style=WS_CHILD\r\nposition=1 2\t30 ,40\r\n"
                             "[NoPosition]\r\ncreate=create\r\ntype=CVQ_Static\r\ntemplate=Static\r\nstyle=WS_CHILD\r\n"
                             "[NoStyle]\r\ncreate=create\r\ntype=CVQ_Static\r\ntemplate=Static\r\nposition=1,2,3,4\r\n"
                             "[ShortPosition]\r\ncreate=create\r\ntype=CVQ_Static\r\ntemplate=Static\r\n"
                             "style=WS_CHILD\r\nposition=1,2,3\r\n"
                             "[Subclass]\r\ncreate=subclass\r\ntype=CVQ_Static\r\ntemplate=Static\r\n"
                             "[SubclassEmptyStyle]\r\ncreate=subclass\r\ntype=CVQ_Static\r\ntemplate=Static\r\nstyle=\r\n"
                             "[OtherCreate]\r\ncreate=maybe\r\ntype=CVQ_Static\r\ntemplate=Static\r\n"
                             "[NoType]\r\ncreate=subclass\r\ntemplate=Static\r\n"
                             "[NoTemplate]\r\ncreate=subclass\r\ntype=CVQ_Static\r\n"
                             "[ALIGNMENT1]\r\nrule=a,b,VQGUI_LEFT,VQGUI_TOP,0,0,0\r\n";
    ASSERT_TRUE(Load(text));
    EXPECT_STREQ("mixed case", designer.GetDialogInfo().name);
    struct Case {
        const char* section;
        bool valid;
    } cases[] = {{"ALIGNMENT0", true},    {"Blanks", true},   {"NoPosition", false},        {"NoStyle", false},
                 {"ShortPosition", false}, {"Subclass", true}, {"SubclassEmptyStyle", false}, {"OtherCreate", false},
                 {"NoType", false},        {"NoTemplate", false}};
    // The text has eleven sections besides the dialog's own and ten of them must become records:
    // ALIGNMENT0, which describes a control, counts, while ALIGNMENT1, which holds only a rule,
    // does not.
    EXPECT_EQ(static_cast<int>(sizeof cases / sizeof cases[0]), designer.GetRecordCount());
    for (const Case& c : cases) {
        const DesignerControlRecord* record = Record(c.section);
        // Must be a fatal check, because the next line dereferences the record.
        ASSERT_NE(nullptr, record) << c.section;
        EXPECT_EQ(c.valid, record->valid) << c.section;
    }
    EXPECT_EQ(nullptr, Record("ALIGNMENT1"));
    EXPECT_EQ(nullptr, Record("DiAlOg"));
    const RECT commas = Record("ALIGNMENT0")->position;
    const RECT blanks = Record("Blanks")->position;
    // RECT is four LONGs without padding, so comparing the bytes compares the values. Commas,
    // blanks and a tab must all separate numbers alike.
    EXPECT_EQ(0, memcmp(&commas, &blanks, sizeof commas));
    // Equality alone would also hold for two empty rectangles; the fourth number, 40, shows that
    // the values were really read.
    EXPECT_EQ(40, blanks.bottom);
    EXPECT_EQ(static_cast<UINT>(WS_CHILD), Record("Blanks")->style);
}

TEST_F(DesignerIni, AVetoedSectionIsNotAppendedAndFlagsAndUnknownTemplateFilesAreHandled) {
    CVeto veto;
    // Registered before the load, because the question is put while the sections are being read.
    designer.CVQ_BeautyDialogDesignerListenerAccu::AddListener(&veto, 0x20);
    const std::string sections = "[One]\r\ncreate=subclass\r\ntype=CVQ_Static\r\ntemplate=Static\r\n"
                                 "[Two]\r\ncreate=subclass\r\ntype=CVQ_Fader\r\ntemplate=Fader\r\n";
    ASSERT_TRUE(Load(std::string(kHead) + "dialogIniFlags=VQBDD_FLAG_USE_INI_Z_ORDER|VQBDD_FLAG_NOSUCH\r\n" +
                     sections));
    EXPECT_EQ(1, designer.GetRecordCount());
    // Both types were asked about, though only one record exists: the count of 1 comes from the
    // veto and not from a section that was passed over.
    EXPECT_EQ(2u, veto.asked.size());
    EXPECT_NE(-1, designer.FindRecordByName("One"));
    // Compared for equality and not as a bit test, so the unknown flag name must add nothing while
    // the known one beside it still counts.
    EXPECT_EQ(VQBDD_FLAG_USE_INI_Z_ORDER, designer.GetDesignerFlags());
    EXPECT_TRUE(designer.GetControlTemplates());
    // The designer belongs to the fixture and outlives this local listener, so the registration
    // has to end before the test body does.
    designer.CVQ_BeautyDialogDesignerListenerAccu::RemoveListener(&veto);
    // A template file that cannot be found ends the load.
    EXPECT_FALSE(Load("[dialog]\r\ncontrolTemplateFile=no-such.skin\r\n" + sections, "missing.ini"));
    EXPECT_FALSE(designer.LoadDialogIni(nullptr));
}

TEST_F(DesignerIni, GeneralControlsAreReadFirstButNotWritten) {
    ASSERT_TRUE(WriteFileText(folder + "general.ini",
                              "[General1]\r\ncreate=subclass\r\ntype=CVQ_Static\r\ntemplate=Static\r\n"));
    ASSERT_TRUE(Load(std::string(kHead) + "generalControlsFile=general.ini\r\n" +
                     "[Own]\r\ncreate=subclass\r\ntype=CVQ_Static\r\ntemplate=Static\r\n"));
    // Fatal, since record 0 is dereferenced next. The general control comes first although its
    // file is named inside the dialog's own INI.
    ASSERT_EQ(2, designer.GetRecordCount());
    EXPECT_STREQ("General1", designer.GetRecord(0)->name);
    EXPECT_TRUE(designer.GetRecord(0)->general);
    ASSERT_TRUE(designer.WriteDialogIni(nullptr, nullptr));
    const std::string written = ReadFileText(path);
    EXPECT_EQ(std::string::npos, written.find("[General1]"));
    EXPECT_NE(std::string::npos, written.find("[Own]"));
    // The reference to the general file has to survive even though its controls are left out;
    // otherwise the next load would no longer bring General1 back.
    EXPECT_NE(std::string::npos, written.find("generalControlsFile\t\t\t= general.ini"));
}

TEST_F(DesignerIni, AHandWrittenFileKeepsAlignmentInvalidRecordsAndUnknownKeysThroughLoadAndWrite) {
    // Broken asks for create=create without style or position, so it is invalid; owner, note and
    // colour are the keys expected back as extras. The alignment numbers jump from 1 to 3, so a
    // writer that stopped at the first gap would lose the last section.
    const std::string text = std::string(kHead) + "template=Dialog\r\nowner=someone\r\n" +
                             "[Good]\r\ncreate=subclass\r\ntype=CVQ_Static\r\ntemplate=Static\r\ncolour=blue\r\n"
                             "[Broken]\r\ncreate=create\r\ntype=CVQ_Static\r\ntemplate=Static\r\nnote=keep me\r\n"
                             "[ALIGNMENT1]\r\nrule=Good,,VQGUI_LEFT,VQGUI_TOP,VQGUI_LEFT,VQGUI_TOP,0,1,2,3,4\r\n"
                             "[ALIGNMENT3]\r\nlater=Good,,VQGUI_RIGHT,0,0,0,VQGUI_SIZEX\r\n";
    ASSERT_TRUE(Load(text));
    char written[MAX_PATH] = {};
    char backup[MAX_PATH] = {};
    ASSERT_TRUE(designer.WriteDialogIni(written, backup));
    EXPECT_EQ(path, written);
    // The backup holds the text exactly as it was typed by hand, before the writer's own spacing
    // replaced it.
    EXPECT_EQ(text, ReadFileText(backup));
    const std::string first = ReadFileText(path);
    for (const char* kept : {"owner\t= someone", "[Broken]", "note            =             keep me",
                             "colour          =             blue", "[ALIGNMENT1]", "[ALIGNMENT3]",
                             "later = Good,,VQGUI_RIGHT,0,0,0,VQGUI_SIZEX", "# generated by CVQ_BeautyDialogDesigner"})
        EXPECT_NE(std::string::npos, first.find(kept)) << kept;
    // Load what was written and write again: the same bytes.
    ASSERT_TRUE(designer.LoadDialogIni(FreshReader(path)));
    ASSERT_TRUE(designer.WriteDialogIni(nullptr, nullptr));
    // The first write may reformat, the second may not: spacing, key order and the generated
    // comment line must all be stable, with nothing added twice.
    EXPECT_EQ(first, ReadFileText(path));
    // The round trip does not make up the missing keys, so the record is still invalid after the
    // reload.
    EXPECT_FALSE(designer.GetRecord(designer.FindRecordByName("Broken"))->valid);
}

TEST_F(DesignerIni, UnicodeInGivesAnsiOutAndALossyUnicodeFileIsNotRewritten) {
    const std::wstring wide = L"\xFEFF[dialog]\r\nname=wide\r\ncontrolTemplateFile=sample.skin\r\n"
                              L"[Own]\r\ncreate=subclass\r\ntype=CVQ_Static\r\ntemplate=Static\r\ntext=W\xE4rme\r\n";
    // wchar_t has two bytes on Windows, low byte first, so these are the bytes of a UTF-16 file
    // and U+FEFF becomes FF FE at the start.
    const std::string bytes(reinterpret_cast<const char*>(wide.data()), wide.size() * sizeof(wchar_t));
    ASSERT_TRUE(Load(bytes, "wide.ini"));
    ASSERT_TRUE(designer.WriteDialogIni(nullptr, nullptr));
    const std::string written = ReadFileText(path);
    ASSERT_GT(written.size(), 2u);
    // A first byte of FF would be the start of the UTF-16 mark; the size check above keeps the
    // index valid.
    EXPECT_NE('\xFF', written[0]);
    EXPECT_NE(std::string::npos, written.find("W\xE4rme"));

    // A character the ANSI code page does not have: the file stays as it is.
    const std::wstring lossy = L"\xFEFF[dialog]\r\nname=\x4E2D\r\ncontrolTemplateFile=sample.skin\r\n";
    const std::string lossyBytes(reinterpret_cast<const char*>(lossy.data()), lossy.size() * sizeof(wchar_t));
    ASSERT_TRUE(Load(lossyBytes, "lossy.ini"));
    // Counted after the load and just before the write. The backup left by the first half of the
    // test is in both counts, so equal counts mean that the refused write added no file.
    const size_t files = FolderFiles(folder).size();
    EXPECT_FALSE(designer.WriteDialogIni(nullptr, nullptr));
    EXPECT_EQ(lossyBytes, ReadFileText(path));
    EXPECT_EQ(files, FolderFiles(folder).size());
}

TEST_F(DesignerIni, AFailedWriteLeavesTheOriginalByteForByteAndNoStrayFile) {
    const std::string text = std::string(kHead) + "[Own]\r\ncreate=subclass\r\ntype=CVQ_Static\r\ntemplate=Static\r\n";
    ASSERT_TRUE(Load(text));
    const size_t files = FolderFiles(folder).size();
    // Held open without sharing: the old file cannot be renamed to its backup.
    HANDLE held = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    // The handle shares reading but not deletion, and Windows needs the latter to rename an open
    // file. The designer can therefore still read the old file, but cannot move it away.
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
    // A marker text: it must still be there afterwards, since a failed write has no backup to
    // report.
    char backup[MAX_PATH] = "untouched";
    EXPECT_FALSE(designer.WriteDialogIni(nullptr, backup));
    ::CloseHandle(held);
    EXPECT_STREQ("untouched", backup);
    EXPECT_EQ(text, ReadFileText(path));
    EXPECT_EQ(files, FolderFiles(folder).size());
    // Without a path there is nothing to write to.
    CVQ_BeautyDialogDesigner empty;
    // This designer was never given a path or a load, unlike the fixture's.
    EXPECT_FALSE(empty.WriteDialogIni(nullptr, nullptr));
}
