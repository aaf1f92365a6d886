// The designer's load, write and reload as its user repeats them: the written text settles at the first
// write, every control keeps the rectangle of the first load and a combo box keeps its drop-down list.
// A write goes to the file of the dialog loaded last, whichever folder it lies in.
#include "DesignerTestSupport.h"

#include "gui/controls/combo/VQ_ComboBox.h"
#include "tools/skin/SampleGallery.h"

#include <cstring>
#include <map>

using namespace dialogtest;
using namespace designertest;

namespace {

// A control made from a template of its own: the template's class and option lines, and where it stands.
struct TemplateRecord {
    const char* name;
    const char* family;
    const char* templateKeys;
    const char* style;
    RECT position;
};

const TemplateRecord kRecords[] = {
    // An owner-drawn border switched on by Init and again by the flags step.
    {"EditBorder", "CVQ_Edit", "options=VQE_OPT_INIT|VQE_OPT_INITFLAGS\r\nflags=VQE_BORDER_OWNERDRAWN\r\n",
     "WS_CHILD|WS_VISIBLE|ES_AUTOHSCROLL", {20, 20, 140, 44}},
    {"EditBorderWide", "CVQ_Edit",
     "options=VQE_OPT_INIT|VQE_OPT_INITFLAGS|VQE_OPT_BORDERINDENT\r\nflags=VQE_BORDER_OWNERDRAWN\r\n"
     "border=5,4,6,2\r\n",
     "WS_CHILD|WS_VISIBLE|ES_AUTOHSCROLL", {20, 50, 140, 74}},
    {"SpinCorrected", "CVQ_SpinButtonCtrl", "options=VQSP_OPT_INIT\r\ncorrection=1,2,3,4\r\n", "WS_CHILD|WS_VISIBLE",
     {200, 20, 218, 46}},
    {"ComboOwnerDrawn", "CVQ_ComboBox", "options=VQCB_OPT_CREATE\r\n",
     "WS_CHILD|WS_VISIBLE|WS_VSCROLL|CBS_DROPDOWNLIST|CBS_OWNERDRAWFIXED|CBS_HASSTRINGS", {10, 80, 140, 186}},
    {"ComboCustomOwn", "CVQ_ComboBox",
     "options=VQCB_OPT_CREATE|VQCB_OPT_CUSTOMCOMBO\r\ncustom.template=ComboDrop\r\ncustom.edit=ComboEdit\r\n",
     "WS_CHILD|WS_VISIBLE|WS_VSCROLL|CBS_DROPDOWN", {150, 80, 280, 186}},
};

const char* const kRoundTripSkin = "roundtrip.skin";

// The template file of the records: its sections name the controls they make.
std::string RecordTemplates() {
    std::string text = "[general]\r\n";
    for (const TemplateRecord& r : kRecords)
        text += std::string("\r\n[T") + r.name + "]\r\ncontrolClass=" + r.family + "\r\n" + r.templateKeys;
    return text;
}

// The gallery dialog with the records below its own controls; the records' templates come from the
// second template file.
std::string RoundTripDialog() {
    std::string text = SampleGalleryIniText();
    const std::string key = "controlTemplateFile=sample.skin\r\n";
    const size_t at = text.find(key);
    if (at == std::string::npos) return std::string();
    text.insert(at + key.size(), std::string("dialogControlTemplateFile=") + kRoundTripSkin + "\r\n");
    char line[512];
    for (const TemplateRecord& r : kRecords) {
        snprintf(line, sizeof line,
                 "\r\n[%s]\r\ncreate=create\r\ntype=%s\r\ntemplate=T%s\r\nstyle=%s\r\nposition=%ld,%ld,%ld,%ld\r\n",
                 r.name, r.family, r.name, r.style, r.position.left, r.position.top, r.position.right,
                 r.position.bottom);
        text += line;
    }
    return text;
}

// What a user of a loaded dialog sees of one control.
struct Seen {
    RECT window = {0, 0, 0, 0};
    RECT dropped = {0, 0, 0, 0}; // combo boxes: the control with its list
    int shownItems = -1;         // combo boxes: the items the opened list shows
};

RECT InDialog(HWND window, HWND dialog) {
    RECT rect = {0, 0, 0, 0};
    ::GetWindowRect(window, &rect);
    ::MapWindowPoints(NULL, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

std::string Text(const RECT& r) {
    char text[64];
    snprintf(text, sizeof text, "%ld,%ld,%ld,%ld", r.left, r.top, r.right, r.bottom);
    return text;
}

// The drop-down list opened with five items: how many of them it shows whole.
int ShownItems(CVQ_ComboBox* combo) {
    while (combo->GetCount() < 5) combo->AddString("Item");
    COMBOBOXINFO info = {};
    info.cbSize = sizeof info;
    if (!::GetComboBoxInfo(combo->GetSafeHwnd(), &info) || !info.hwndList) return -1;
    combo->ShowDropDown(TRUE);
    RECT list = {0, 0, 0, 0};
    ::GetClientRect(info.hwndList, &list);
    combo->ShowDropDown(FALSE);
    const int item = static_cast<int>(::SendMessageA(info.hwndList, LB_GETITEMHEIGHT, 0, 0));
    return item > 0 ? (list.bottom - list.top) / item : -1;
}

class DesignerRoundTrip : public ShownDesigner {
protected:
    void SetUp() override {
        ShownDesigner::SetUp();
        if (HasFatalFailure()) return;
        folder = FreshFolder("designer-roundtrip");
        dialog.GetSearchFolders().push_back(VqOSAL::VqPath(SkinFolder().c_str()));
    }
    // Every record's window as the loaded dialog shows it.
    std::map<std::string, Seen> Look() {
        std::map<std::string, Seen> seen;
        for (int i = 0; i < dialog.GetRecordCount(); ++i) {
            const DesignerControlRecord* record = dialog.GetRecord(i);
            if (!record->window) continue;
            Seen& s = seen[static_cast<const char*>(record->name)];
            s.window = InDialog(record->window, dialog.GetSafeHwnd());
            if (auto* combo = dynamic_cast<CVQ_ComboBox*>(record->object)) {
                combo->GetDroppedControlRect(&s.dropped);
                ::MapWindowPoints(NULL, dialog.GetSafeHwnd(), reinterpret_cast<POINT*>(&s.dropped), 2);
                s.shownItems = ShownItems(combo);
            }
        }
        return seen;
    }
    // The backups the writes leave are not part of the dialog.
    void DropBackups(const std::string& keep) {
        for (const std::string& file : FolderFiles(folder))
            if (file != keep && file != kRoundTripSkin) ::DeleteFileA((folder + file).c_str());
    }

    std::string folder;
};

} // namespace

TEST_F(DesignerRoundTrip, ThreeCyclesKeepTheTextTheRectanglesAndTheDropDownLists) {
    const std::string path = folder + "roundtrip.ini";
    const std::string dialogText = RoundTripDialog();
    ASSERT_FALSE(dialogText.empty());
    ASSERT_TRUE(WriteFileText(path, dialogText));
    ASSERT_TRUE(WriteFileText(folder + kRoundTripSkin, RecordTemplates()));

    ASSERT_TRUE(dialog.LoadDialogIni(FreshReader(path)));
    const std::map<std::string, Seen> first = Look();
    for (const TemplateRecord& r : kRecords) ASSERT_EQ(1u, first.count(r.name)) << r.name << " got no window";
    // The records' own rectangles at the first load: the edit grows once by its border, the spin once by
    // its correction, a combo box stands with its list.
    EXPECT_EQ("17,17,143,47", Text(first.at("EditBorder").window));
    EXPECT_EQ("15,46,146,76", Text(first.at("EditBorderWide").window));
    EXPECT_EQ("199,18,221,50", Text(first.at("SpinCorrected").window));
    EXPECT_GT(first.at("ComboOwnerDrawn").shownItems, 1);
    EXPECT_GT(first.at("ComboCustomOwn").shownItems, 1);

    std::string written;
    for (int cycle = 1; cycle <= 3; ++cycle) {
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        ASSERT_TRUE(dialog.WriteDialogIni(nullptr, nullptr));
        const std::string text = ReadFileText(path);
        if (cycle == 1) {
            written = text;
            for (const TemplateRecord& r : kRecords) {
                const std::string section = std::string("[") + r.name + "]";
                const size_t at = text.find(section);
                ASSERT_NE(std::string::npos, at) << r.name;
                char position[96];
                snprintf(position, sizeof position, "position        =             %ld, %ld, %ld, %ld",
                         r.position.left, r.position.top, r.position.right, r.position.bottom);
                EXPECT_NE(std::string::npos, text.find(position, at)) << r.name << " is written elsewhere";
                EXPECT_LT(text.find(position, at), text.find("create ", at)) << r.name;
            }
        } else {
            EXPECT_EQ(written, text);
        }
        DropBackups("roundtrip.ini");
        ASSERT_TRUE(dialog.LoadDialogIni(FreshReader(path)));
        const std::map<std::string, Seen> now = Look();
        EXPECT_EQ(first.size(), now.size());
        for (const auto& entry : first) {
            const auto found = now.find(entry.first);
            ASSERT_NE(now.end(), found) << entry.first;
            EXPECT_EQ(Text(entry.second.window), Text(found->second.window)) << entry.first;
            EXPECT_EQ(Text(entry.second.dropped), Text(found->second.dropped)) << entry.first;
            EXPECT_EQ(entry.second.shownItems, found->second.shownItems) << entry.first;
        }
    }
    // An unchanged dialog writes the same text again.
    ASSERT_TRUE(dialog.WriteDialogIni(nullptr, nullptr));
    EXPECT_EQ(written, ReadFileText(path));
}

// Two dialogs, one designer: the second load takes its own file, its templates are looked up beside it,
// and the write goes to it while the first file keeps its bytes.
TEST_F(DesignerRoundTrip, AWriteAfterASecondLoadGoesToTheSecondFileInTheSameOrAnotherFolder) {
    struct Case {
        const char* what;
        const char* secondFolder; // under the test's folder; empty: the same folder
    };
    const Case cases[] = {{"same folder", ""}, {"another folder", "other\\"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string first = folder + "first.ini";
        const std::string firstText = SampleGalleryIniText();
        ASSERT_TRUE(WriteFileText(first, firstText));
        std::string secondFolder = folder;
        if (*c.secondFolder) {
            secondFolder += c.secondFolder;
            ::CreateDirectoryA(secondFolder.c_str(), nullptr);
        }
        // The second dialog's template file lies only beside it.
        const std::string second = secondFolder + "second.ini";
        const std::string secondSkin = std::string("second-") + (*c.secondFolder ? "other" : "same") + ".skin";
        ASSERT_TRUE(WriteFileText(secondFolder + secondSkin, RecordTemplates()));
        std::string secondText = "[dialog]\r\nname=second\r\ncontrolTemplateFile=" + secondSkin + "\r\n";
        secondText += "\r\n[SpinCorrected]\r\ncreate=create\r\ntype=CVQ_SpinButtonCtrl\r\ntemplate=TSpinCorrected\r\n"
                      "style=WS_CHILD|WS_VISIBLE\r\nposition=200,20,218,46\r\n";
        ASSERT_TRUE(WriteFileText(second, secondText));

        dialog.SetDialogIniPath(first.c_str());
        ASSERT_TRUE(dialog.LoadDialogIni(FreshReader(first)));
        ASSERT_TRUE(dialog.LoadDialogIni(FreshReader(second)));
        EXPECT_EQ(0, lstrcmpiA(second.c_str(), dialog.GetDialogIniPath()));
        const int spin = dialog.FindRecordByName("SpinCorrected");
        ASSERT_GE(spin, 0);
        EXPECT_NE(HWND(NULL), dialog.GetRecord(spin)->window);

        char written[MAX_PATH] = {};
        char backup[MAX_PATH] = {};
        ASSERT_TRUE(dialog.WriteDialogIni(written, backup));
        EXPECT_EQ(0, lstrcmpiA(second.c_str(), written));
        EXPECT_EQ(0, strncmp(backup, secondFolder.c_str(), secondFolder.size())) << backup;
        EXPECT_EQ(firstText, ReadFileText(first));
        const std::string text = ReadFileText(second);
        EXPECT_NE(std::string::npos, text.find("name\t\t\t\t\t\t= second"));
        EXPECT_NE(std::string::npos, text.find("[SpinCorrected]"));
        EXPECT_EQ(std::string::npos, text.find("[ButtonNormal]"));
        // Only the written file got a backup.
        for (const std::string& file : FolderFiles(folder))
            EXPECT_NE(0u, file.find("first_")) << file;
        dialog.DestroyAllControls(true);
        ::DeleteFileA(backup);
    }
}
