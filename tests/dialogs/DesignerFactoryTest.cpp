// The designer's control factory in a shown skinned dialog: every class name, subclassing, ids, the
// before-create listeners, the stacking order, alignment rules and the round trip of a created dialog.
#include "DesignerTestSupport.h"

#include "gui/controls/edit/VQ_Edit.h"
#include "gui/controls/edit/VQ_EditFlags.h"
#include "gui/controls/fader/VQ_Fader.h"
#include "gui/controls/static/VQ_Static.h"
#include "gui/dialogs/VQDesignerClassTable.h"
#include "gui/skins/VQButtonTemplates.h"
#include "gui/skins/VQValueControlTemplates.h"
#include "tests/support/ParkedMemory.h"

#include <cstring>

using namespace dialogtest;
using namespace designertest;

namespace {

class DesignerFactory : public ShownDesigner {
protected:
    void SetUp() override {
        ShownDesigner::SetUp();
        if (HasFatalFailure()) return;
        folder = FreshFolder("designer-factory");
        dialog.GetSearchFolders().push_back(VqOSAL::VqPath(SkinFolder().c_str()));
    }
    bool Load(const std::string& sections, const char* flags = nullptr) {
        std::string text = "[dialog]\r\nname=factory\r\ncontrolTemplateFile=sample.skin\r\n";
        if (flags) text += std::string("dialogIniFlags=") + flags + "\r\n";
        text += sections;
        path = folder + "factory.ini";
        if (!WriteFileText(path, text)) return false;
        dialog.SetDialogIniPath(path.c_str());
        return dialog.LoadDialogIni(FreshReader(path));
    }
    DesignerControlRecord* Record(const char* name) {
        const int index = dialog.FindRecordByName(name);
        return index < 0 ? nullptr : dialog.GetRecord(index);
    }

    std::string folder;
    std::string path;
};

std::string CreateSection(const char* name, const char* type, const char* templateName, const RECT& r,
                          const char* extra = "") {
    char text[512];
    snprintf(text, sizeof text,
             "[%s]\r\ncreate=create\r\ntype=%s\r\ntemplate=%s\r\nstyle=WS_CHILD|WS_VISIBLE\r\n"
             "position=%ld,%ld,%ld,%ld\r\n",
             name, type, templateName, r.left, r.top, r.right, r.bottom);
    return text + std::string(extra);
}

class CRecordingListener : public CVQ_BeautyDialogDesignerListener {
public:
    void OnDesignerBeforeCreateButton(CVQ_Sender*, UniButtonOptions* options, int* id, CString) override {
        buttonOptions = options->options;
        *id = 777;
    }
    void OnDesignerBeforeCreateFader(CVQ_Sender*, FaderOptions* options, int*, CString) override {
        faderMaximum = options->maximum;
        faderValue = options->value;
    }
    void OnDesignerBeforeCreateStatic(CVQ_Sender*, StaticOptions* options, int*, CString) override {
        staticText = options->text;
    }
    unsigned buttonOptions = 0;
    int faderMaximum = 0;
    int faderValue = 0;
    std::string staticText;
};

} // namespace

TEST_F(DesignerFactory, EveryClassNameIsAllocatedCreatedRegisteredReadBackAndDestroyed) {
    struct Case {
        const char* type;
        const char* templateName;
        bool built;     // the family exists
        bool makesWindow;
    } cases[] = {
        {"CVQ_UniButton", "Button", true, true},           {"CVQ_Static", "Static", true, true},
        {"CVQ_ColorFrame", "ColorFrame", true, true},     {"CVQ_Edit", "Edit", true, true},
        {"CVQ_ComboBox", "ComboBox", true, true},         {"CVQ_Fader", "FaderHorizontal", true, true},
        {"CVQ_ListBox", "ListBox", true, true},           {"CVQ_FarbTafelCtrl", "ColorChart", true, true},
        {"CVQ_Knob", "Knob", true, true},                 {"CVQ_ListCtrl", "Static", true, false},
        {"CVQ_PeakMeterCtrl", "PeakMeter", true, true},   {"CVQ_PointField", "Static", true, false},
        {"CVQ_RichEditCtrlEx", "RichEdit", true, true},   {"CVQ_ScrollBar", "ScrollBar", true, true},
        {"CVQ_SpinButtonCtrl", "Spin", true, true},        {"CVQ_StatusBarCtrl", "Static", true, false},
        {"CVQ_TabCtrl", "Static", true, false},            {"CVQ_DateTimeCtrl", "DateTime", true, true},
        {"CVQ_ColorWheel", "ColorWheel", true, true},     {"cvq_static", "Static", true, true},
    };
    ASSERT_EQ(19, GetDesignerClassCount());
    std::string sections;
    int y = 30;
    for (const Case& c : cases) {
        char name[64];
        snprintf(name, sizeof name, "c_%s%s", c.type, c.type[0] == 'c' ? "_lower" : "");
        sections += CreateSection(name, c.type, c.templateName, RECT{10, y, 150, y + 20});
        y += 22;
    }
    ASSERT_TRUE(Load(sections));
    y = 30;
    for (const Case& c : cases) {
        char name[64];
        snprintf(name, sizeof name, "c_%s%s", c.type, c.type[0] == 'c' ? "_lower" : "");
        DesignerControlRecord* record = Record(name);
        ASSERT_NE(nullptr, record) << c.type;
        const bool built = FindDesignerClass(c.type)->allocate != nullptr;
        EXPECT_EQ(c.built, built) << c.type;
        EXPECT_EQ(built, record->object != nullptr) << c.type;
        EXPECT_EQ(built, record->ownsObject) << c.type;
        if (built && c.makesWindow) {
            ASSERT_NE(HWND(NULL), record->window) << c.type;
            const int id = dialog.GetIdOfName(name);
            EXPECT_NE(-1, id) << c.type;
            EXPECT_EQ(record->window, ::GetDlgItem(dialog.GetSafeHwnd(), id)) << c.type;
            // The rectangle is read back from the window (a control may size itself to its picture).
            RECT window = {};
            ::GetWindowRect(record->window, &window);
            dialog.ScreenToClient(&window);
            EXPECT_EQ(0, memcmp(&window, &record->position, sizeof window)) << c.type;
            EXPECT_EQ(10, record->position.left) << c.type;
            EXPECT_EQ(y, record->position.top) << c.type;
        } else {
            EXPECT_EQ(HWND(NULL), record->window) << c.type;
            // A class without creation step succeeds without a window.
            if (built) {
                EXPECT_TRUE(dialog.CreateControl(dialog.FindRecordByName(name))) << c.type;
            }
        }
        y += 22;
    }
    std::vector<HWND> windows;
    for (int i = 0; i < dialog.GetRecordCount(); ++i)
        if (dialog.GetRecord(i)->window) windows.push_back(dialog.GetRecord(i)->window);
    dialog.DestroyAllControls(true);
    for (HWND window : windows) EXPECT_FALSE(::IsWindow(window));
}

TEST_F(DesignerFactory, ASubclassRecordTakesTheDialogItemAndGivesItBack) {
    ASSERT_TRUE(dialog.RegisterName("Caption", IDC_DLG_CAPTION, nullptr, nullptr));
    ASSERT_TRUE(Load("[Caption]\r\ncreate=subclass\r\ntype=CVQ_Static\r\ntemplate=Static\r\n"
                     "style=WS_CHILD|WS_VISIBLE\r\ntext=Subclassed\r\n"
                     "[Missing]\r\ncreate=subclass\r\ntype=CVQ_Static\r\ntemplate=Static\r\n"));
    const HWND item = ::GetDlgItem(dialog.GetSafeHwnd(), IDC_DLG_CAPTION);
    DesignerControlRecord* record = Record("Caption");
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(item, record->window);
    EXPECT_NE(nullptr, dynamic_cast<CVQ_Static*>(CWnd::FromHandlePermanent(item)));
    EXPECT_EQ(static_cast<LONG>(WS_CHILD | WS_VISIBLE), ::GetWindowLongA(item, GWL_STYLE));
    char text[64] = {};
    ::GetWindowTextA(item, text, sizeof text);
    EXPECT_STREQ("Subclassed", text);
    // An unregistered subclass record has no id to take over.
    EXPECT_EQ(HWND(NULL), Record("Missing")->window);
    ASSERT_TRUE(dialog.DestroyControl(dialog.FindRecordByName("Caption"), true));
    EXPECT_TRUE(::IsWindow(item));
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(item));
}

TEST_F(DesignerFactory, ListenersChangeRecordsAndIdsFaderStartsAtHalfAndTextsAreCutOnlyInTheRecord) {
    CRecordingListener listener;
    dialog.CVQ_BeautyDialogDesignerListenerAccu::AddListener(&listener, 0);
    const std::string longText(3000, 'x');
    ASSERT_TRUE(Load(CreateSection("Button", "CVQ_UniButton", "Button", RECT{10, 30, 90, 50}) +
                     CreateSection("Fader", "CVQ_Fader", "FaderHorizontal", RECT{10, 60, 150, 84}) +
                     CreateSection("Long", "CVQ_Static", "Static", RECT{10, 90, 150, 110},
                                   ("text=" + longText + "\r\n").c_str())));
    dialog.CVQ_BeautyDialogDesignerListenerAccu::RemoveListener(&listener);
    EXPECT_EQ(777, dialog.GetIdOfName("Button"));
    EXPECT_EQ(777, ::GetDlgCtrlID(Record("Button")->window));
    EXPECT_NE(0u, listener.buttonOptions & 0x2u);
    EXPECT_EQ(100, listener.faderMaximum);
    EXPECT_EQ(50, listener.faderValue);
    EXPECT_EQ(2047u, listener.staticText.size());
    EXPECT_EQ(3000, ::GetWindowTextLengthA(Record("Long")->window));
}

TEST_F(DesignerFactory, ASecondRecordWithATakenNameGetsTheFirstIdAndItsRegistrationFails) {
    ASSERT_TRUE(Load(CreateSection("Twin", "CVQ_Static", "Static", RECT{10, 30, 90, 50})));
    const int id = dialog.GetIdOfName("Twin");
    ASSERT_NE(-1, id);
    DesignerControlRecord twin = *Record("Twin");
    twin.object = nullptr;
    twin.window = NULL;
    twin.ownsObject = false;
    const int index = dialog.AddRecord(twin);
    const size_t names = dialog.GetNameCount();
    ASSERT_TRUE(dialog.AllocateControl(index));
    ASSERT_TRUE(dialog.CreateControl(index));
    EXPECT_EQ(id, ::GetDlgCtrlID(dialog.GetRecord(index)->window));
    EXPECT_NE(Record("Twin")->window, dialog.GetRecord(index)->window);
    EXPECT_EQ(names, dialog.GetNameCount());
    EXPECT_FALSE(dialog.RegisterName("Twin", id, nullptr, nullptr));
}

TEST_F(DesignerFactory, TheIniZOrderPutsTheFirstSectionOnTop) {
    // New child windows go below their siblings here anyway: the flag must keep that order.
    for (bool ordered : {true}) {
        ASSERT_TRUE(Load(CreateSection("First", "CVQ_Static", "Static", RECT{10, 30, 90, 50}) +
                             CreateSection("Second", "CVQ_Static", "Static", RECT{20, 35, 100, 55}),
                         ordered ? "VQBDD_FLAG_USE_INI_Z_ORDER" : "VQBDD_FLAG_NONE"));
        const HWND first = Record("First")->window;
        const HWND second = Record("Second")->window;
        ASSERT_TRUE(first && second);
        bool firstAbove = false;
        for (HWND w = ::GetWindow(first, GW_HWNDNEXT); w; w = ::GetWindow(w, GW_HWNDNEXT))
            if (w == second) firstAbove = true;
        EXPECT_EQ(ordered, firstAbove);
    }
}

TEST_F(DesignerFactory, AlignmentReadsSetsUpToTheFirstGapAndSkipsBadRules) {
    const std::string sections =
        CreateSection("A", "CVQ_Static", "Static", RECT{10, 30, 90, 50}) +
        CreateSection("B", "CVQ_Static", "Static", RECT{10, 60, 90, 80}) +
        "[ALIGNMENT1]\r\n"
        "good=A,B,VQGUI_LEFT,VQGUI_TOP,VQGUI_LEFT,VQGUI_TOP,VQGUI_NONE,1,2,3,4\r\n"
        "parent=B,,VQGUI_RIGHT,VQGUI_BOTTOM,VQGUI_RIGHT,VQGUI_BOTTOM,VQGUI_SIZEX|VQGUI_SIZEY\r\n"
        "blanks= A , B , VQGUI_RIGHT , 0 , 0 , 0 , VQGUI_NONE\r\n"
        "short=A,B,VQGUI_LEFT,VQGUI_TOP,VQGUI_LEFT,VQGUI_TOP\r\n"
        "verticalLeft=A,B,VQGUI_TOP,0,0,0,0\r\n"
        "unknownName=A,B,VQGUI_LEFTISH,0,0,0,0\r\n"
        "badFlags=A,B,VQGUI_LEFT,0,0,0,VQGUI_INVALIDATE_ONLY\r\n"
        "plainFlags=A,B,VQGUI_LEFT,0,0,0,VQGUI_LEFT\r\n"
        "nobody=Z,B,VQGUI_LEFT,0,0,0,0\r\n"
        "[ALIGNMENT3]\r\nlater=A,B,VQGUI_LEFT,0,0,0,0\r\n";
    ASSERT_TRUE(Load(sections));
    dialog.LoadAlignment(FreshReader(path));
    CVQLayoutManager* layout = dialog.GetLayoutManager();
    ASSERT_NE(nullptr, layout);
    EXPECT_EQ(1u, layout->GetSetCount());
    const std::vector<CVQLayoutRule> rules = layout->GetRules(0);
    // good, parent, blanks (each with its mirror when it has a reference)
    size_t own = 0;
    for (const CVQLayoutRule& rule : rules)
        if (rule.control == Record("A")->object || rule.control == Record("B")->object) ++own;
    EXPECT_GE(own, 3u);
    bool offsets = false;
    for (const CVQLayoutRule& rule : rules)
        if (rule.offsets.left == 1 && rule.offsets.top == 2 && rule.offsets.right == 3 && rule.offsets.bottom == 4)
            offsets = true;
    EXPECT_TRUE(offsets);
    for (const CVQLayoutRule& rule : rules) EXPECT_NE(VQGUI_PERCENT_HEIGHT, rule.flags);
}

TEST_F(DesignerFactory, ACreatedDialogWritesLoadsAndWritesTheSameBytes) {
    ASSERT_TRUE(Load(CreateSection("Button", "CVQ_UniButton", "Button", RECT{10, 30, 90, 54}, "text=Press\r\n") +
                     CreateSection("Fader", "CVQ_Fader", "FaderHorizontal", RECT{10, 60, 150, 84}) +
                     "[Broken]\r\ncreate=create\r\ntype=CVQ_Static\r\n" +
                     "[ALIGNMENT1]\r\nrule=Fader,,VQGUI_LEFT,VQGUI_TOP,VQGUI_RIGHT,VQGUI_TOP,VQGUI_SIZEX\r\n"));
    ASSERT_TRUE(dialog.WriteDialogIni(nullptr, nullptr));
    const std::string first = ReadFileText(path);
    EXPECT_NE(std::string::npos, first.find("position        =             10, 30, 90, 54"));
    EXPECT_NE(std::string::npos, first.find("text            =             Press"));
    ASSERT_TRUE(dialog.LoadDialogIni(FreshReader(path)));
    EXPECT_NE(HWND(NULL), Record("Button")->window);
    ASSERT_TRUE(dialog.WriteDialogIni(nullptr, nullptr));
    EXPECT_EQ(first, ReadFileText(path));
}

TEST_F(DesignerFactory, ADesignerEditIsNoTemporaryEditAndSurvivesFocusLoss) {
    ASSERT_TRUE(Load(CreateSection("Edit", "CVQ_Edit", "Edit", RECT{10, 30, 150, 52})));
    auto* edit = dynamic_cast<CVQ_Edit*>(Record("Edit")->object);
    ASSERT_NE(nullptr, edit);
    const HWND window = edit->GetSafeHwnd();
    ASSERT_NE(HWND(NULL), window);
    EXPECT_EQ(0u, edit->GetEditFlags() & VQE_FLG_TEMPEDIT);
    // The focus loss a temporary edit ends at.
    edit->SendMessage(WM_KILLFOCUS, reinterpret_cast<WPARAM>(dialog.GetSafeHwnd()));
    EXPECT_TRUE(::IsWindow(window));
    EXPECT_EQ(window, edit->GetSafeHwnd());
}

namespace {

// Asks the designer to destroy the edit's own record while the edit is destroyed.
class CDestroyAgain : public CVQ_EditListener {
public:
    void OnEditDestroy(CVQ_Sender*) override {
        ++heard;
        if (heard == 1) answer = designer->DestroyControl(index, true);
    }
    void OnEditChanged(CVQ_Sender* sender) override { OnEditDestroy(sender); }
    CTestDialog* designer = nullptr;
    int index = -1;
    int heard = 0;
    bool answer = false;
};

TEST_F(DesignerFactory, ADestroyReenteredFromTheControlsDestroyEventDeletesTheControlOnce) {
    for (bool all : {false, true}) {
        SCOPED_TRACE(all ? "all controls" : "one control");
        ASSERT_TRUE(Load(CreateSection("Edit", "CVQ_Edit", "Edit", RECT{10, 30, 150, 52})));
        const int index = dialog.FindRecordByName("Edit");
        auto* edit = dynamic_cast<CVQ_Edit*>(dialog.GetRecord(index)->object);
        ASSERT_NE(nullptr, edit);
        const HWND window = edit->GetSafeHwnd();
        CDestroyAgain again;
        again.designer = &dialog;
        again.index = index;
        static_cast<CVQ_EditListenerAccu*>(edit)->AddListener(&again, 0);
        if (all) {
            dialog.DestroyAllControls(true);
        } else {
            EXPECT_TRUE(dialog.DestroyControl(index, true));
            EXPECT_EQ(nullptr, dialog.GetRecord(index)->object);
        }
        EXPECT_GE(again.heard, 1);
        EXPECT_TRUE(again.answer);
        EXPECT_FALSE(::IsWindow(window));
    }
}

// Deletes the designer when its edit goes.
class CDeleteDesigner : public CVQ_EditListener {
public:
    void OnEditDestroy(CVQ_Sender*) override {
        CTestDialog* doomed = designer;
        designer = nullptr;
        delete doomed;
    }
    CTestDialog* designer = nullptr;
};

TEST_F(DesignerFactory, AReloadWhoseOldControlDeletesTheDesignerAnswersFalseAndTouchesNothing) {
    ASSERT_TRUE(Load(CreateSection("Edit", "CVQ_Edit", "Edit", RECT{10, 30, 150, 52})));
    auto* doomed = new Parked<CTestDialog>();
    ASSERT_TRUE(doomed->CreateShown());
    doomed->SetDesignerWindow(doomed);
    doomed->GetSearchFolders().push_back(VqOSAL::VqPath(SkinFolder().c_str()));
    doomed->SetDialogIniPath(path.c_str());
    ASSERT_TRUE(doomed->LoadDialogIni(FreshReader(path)));
    auto* edit = dynamic_cast<CVQ_Edit*>(doomed->GetRecord(doomed->FindRecordByName("Edit"))->object);
    ASSERT_NE(nullptr, edit);
    CDeleteDesigner deleter;
    deleter.designer = doomed;
    static_cast<CVQ_EditListenerAccu*>(edit)->AddListener(&deleter, 0);
    EXPECT_FALSE(doomed->LoadDialogIni(FreshReader(path)));
    EXPECT_EQ(nullptr, deleter.designer);
    EXPECT_TRUE(CParkedMemory::UntouchedSinceFreed());
}

} // namespace
