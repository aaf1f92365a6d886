/*
 * Loads skin files and checks the option records that the template readers build from them. SetUp
 * loads one fixture skin joined from three texts; the rows of the big table pick sections of it by
 * name and turn what they find into one number. Many rows deal with keys that are absent or
 * inherited, or that refer to a section of another class. A second test loads the sample skin and
 * counts its sections per template class.
 */
#include "FixtureSkin.h"
#include "SkinFixture.h"

#include "gui/skins/VQControlTemplateClasses.h"
#include "gui/skins/VQDialogTemplate.h"
#include "gui/skins/VQMenuTemplates.h"
#include "gui/skins/VQStandardControlTemplates.h"
#include "gui/skins/VQValueControlTemplates.h"

#include <cmath>
#include <functional>

namespace {

class ControlTemplates : public SkinFixture {
public:
    // A failed load is fatal here, so googletest skips the test body and the helpers can use entry
    // without a null check.
    void SetUp() override {
        entry = Load("controls.skin", std::string(kFixtureGeneral) + kFixtureButtons + kFixtureControls);
        ASSERT_NE(nullptr, entry);
    }
    // A section or class that is not found gives an empty record in place of a null dereference,
    // so the remaining rows still run. The static, one per record type, lets the returned
    // reference outlive the call.
    template <class T> const T& R(const char* section, const char* className) {
        const T* record = Record<T>(*entry, section, className);
        static const T empty;
        return record ? *record : empty;
    }
    // Answers the reader's own verdict on a section, which is what separates ListNoH (1) from
    // ListNoV (0) in the table.
    bool ReadOk(const char* section) { return entry->GetSection(entry->FindSection(section)).readOk; }
    // The address serves as identity: a field that refers to another section must hold exactly
    // this pointer, not just an equal record.
    const void* Options(const char* section) {
        return entry->GetSection(entry->FindSection(section)).options;
    }

    std::unique_ptr<CVQControlTemplateCacheEntry> entry;
};

// Values of different types are compared as long long, so bools become 0 or 1, and fractions are
// scaled and rounded first: a range of 100.0 is compared as 1000.
struct FieldCase {
    const char* what;
    // The fixture comes in as an argument, so the lambdas need no capture and can stand in a plain
    // table.
    std::function<long long(ControlTemplates&)> actual;
    long long expected;
};

// These shortcuts expect a fixture named t in scope, which the lambdas of the table have as their
// parameter.
#define KNOB(s) t.R<KnobOptions>(s, "CVQ_Knob")
#define METER(s) t.R<PeakMeterCtrlOptions>(s, "CVQ_PeakMeterCtrl")
#define WHEEL(s) t.R<ColorWheelOptions>(s, "CVQ_ColorWheel")
#define COMBO(s) t.R<ComboBoxOptions>(s, "CVQ_ComboBox")
#define DIALOG(s) t.R<BeautyDialogOptions>(s, "CVQ_BeautyDialog")
#define LIST(s) t.R<ListBoxOptions>(s, "CVQ_ListBox")
#define EDIT(s) t.R<EditOptions>(s, "CVQ_Edit")

TEST_F(ControlTemplates, FieldsOfTheFixture) {
    // Some expected values are derived. lValue is kept as a fraction: 128 gives 128 / 255 =
    // 0.50196, times 1000 and rounded 502, while -1 gives 1.0. A levelOffset of 300 would be 44 if
    // cut to a byte. An absent key does not always inherit: reticleOffset falls to 0 over the
    // base's 5, but menuBreakString keeps the base's "--" as long as its option is not set.
    const FieldCase cases[] = {
        {"knob keeps 100", [](ControlTemplates& t) { return KNOB("Knob").maximum; }, 100},
        {"knob keeps 50", [](ControlTemplates& t) { return KNOB("Knob").defaultValue; }, 50},
        {"frame counts: no key gives 0 over the base's",
         [](ControlTemplates& t) { return KNOB("Knob").cinemaCount.x; }, 0},
        {"knob needle reduction", [](ControlTemplates& t) { return KNOB("Knob").needleReduction; }, 7},
        {"range=0 keeps 100.0", [](ControlTemplates& t) { return std::lround(METER("Meter0").range * 10); },
         1000},
        {"range=60", [](ControlTemplates& t) { return std::lround(METER("Meter60").range * 10); }, 600},
        {"graphics.Margins sets the frame margins",
         [](ControlTemplates& t) {
             // Belongs with the next row: the one key has to fill the margins and also switch on
             // the option bit.
             return t.R<ColorFrameOptions>("Frame", "CVQ_ColorFrame").frameMargins.right;
         },
         2},
        {"... and adds the option",
         [](ControlTemplates& t) {
             return t.R<ColorFrameOptions>("Frame", "CVQ_ColorFrame").options & VQCOLF_OPT_FRAMEMARGINS;
         },
         VQCOLF_OPT_FRAMEMARGINS},
        {"lValue=128", [](ControlTemplates& t) { return std::lround(WHEEL("WheelBase").lValue * 1000); },
         502},
        {"lValue=-1", [](ControlTemplates& t) { return std::lround(WHEEL("Wheel").lValue * 1000); }, 1000},
        {"absent reticleOffset gives 0 over the base's 5",
         [](ControlTemplates& t) { return WHEEL("Wheel").reticleOffset; }, 0},
        {"colour chart: a missing base still reads ok", [](ControlTemplates& t) { return t.ReadOk("Chart"); },
         1},
        {"menuAlign 1 over the base's 2", [](ControlTemplates& t) { return COMBO("Combo").menuAlign; }, 1},
        {"menuAlign from the key", [](ControlTemplates& t) { return COMBO("ComboBase").menuAlign; }, 2},
        {"menu template copied", [](ControlTemplates& t) { return COMBO("Combo").menu.textHeight; }, 14},
        {"menu template font", [](ControlTemplates& t) { return COMBO("Combo").menu.font.lfFaceName[0]; },
         'A'},
        {"disabled colour needs its option",
         [](ControlTemplates& t) { return COMBO("Combo").menu.textColorDisabled; }, 0x808080},
        {"menu flags of the defaults", [](ControlTemplates& t) { return COMBO("ComboBase").menu.flags; },
         0x11},
        {"flags replaces comboBoxFlags", [](ControlTemplates& t) { return COMBO("Combo").comboFlags; }, 0x10},
        {"menu break kept from the base without the option",
         [](ControlTemplates& t) { return COMBO("Combo").menuBreakString == "--"; }, 1},
        {"menu break emptied with the option and no key",
         [](ControlTemplates& t) { return COMBO("ComboNoBreak").menuBreakString.empty(); }, 1},
        {"a menu template of another class is not copied",
         [](ControlTemplates& t) { return COMBO("ComboWrongMenu").menu.textHeight; }, 11},
        {"inline region points", [](ControlTemplates& t) { return DIALOG("DialogBase").regionPoints.size(); },
         4},
        {"anchored point", [](ControlTemplates& t) { return DIALOG("DialogBase").regionPoints[1].left; }, -1},
        {"region corners", [](ControlTemplates& t) { return DIALOG("DialogBase").regionCorners.y; }, 6},
        {"inherited points option without key: empty",
         [](ControlTemplates& t) { return DIALOG("Dialog").regionPoints.size(); }, 0},
        {"region points from a file",
         [](ControlTemplates& t) { return DIALOG("DialogFile").regionPoints.size(); }, 4},
        {"no regionPoints key empties the list",
         [](ControlTemplates& t) { return DIALOG("DialogNoPoints").regionPoints.size(); }, 0},
        {"generic.Tile gives the centre mode",
         [](ControlTemplates& t) { return DIALOG("Dialog").background.center; }, 3},
        {"older generic keys set quality 1",
         [](ControlTemplates& t) { return DIALOG("Dialog").background.quality; }, 1},
        {"caption path joins the folder",
         [](ControlTemplates& t) { return t.Folder() + "close.bmp" == DIALOG("Dialog").caption.path; }, 1},
        {"darkening default", [](ControlTemplates& t) { return DIALOG("Dialog").blendInDuration; }, 600},
        {"list box: vertical bar taken",
         [](ControlTemplates& t) { return LIST("ListBoth").vScrollBar != nullptr; }, 1},
        {"list box: horizontal bar needs the horizontal flag",
         [](ControlTemplates& t) { return LIST("ListBoth").hScrollBar != nullptr; }, 0},
        {"list box true without hScrollBar section", [](ControlTemplates& t) { return t.ReadOk("ListNoH"); },
         1},
        {"list box false without vScrollBar section", [](ControlTemplates& t) { return t.ReadOk("ListNoV"); },
         0},
        {"list box: a scroll bar section of another class is no error",
         [](ControlTemplates& t) { return t.ReadOk("ListOtherClass"); }, 1},
        {"list box: ... and leaves both pointers empty",
         [](ControlTemplates& t) {
             // Adds the two checks, so either pointer being set breaks the expected 0.
             return (LIST("ListOtherClass").vScrollBar != nullptr) +
                    (LIST("ListOtherClass").hScrollBar != nullptr);
         },
         0},
        {"list box: ... and the keys after them are read",
         [](ControlTemplates& t) { return LIST("ListOtherClass").itemHeight; }, 17},
        {"staticLess reads staticMore too",
         [](ControlTemplates& t) {
             // Packs two checks into one number, 1 for staticLess and 2 for staticMore. The
             // expected 3 needs both, and a result of 1 or 2 tells which one held.
             const auto& bar = t.R<ScrollBarOptions>("VBar", "CVQ_ScrollBar");
             return (bar.staticLess.templateOptions == t.Options("D0")) +
                    2 * (bar.staticMore.templateOptions == t.Options("Self"));
         },
         3},
        {"edit frame source", [](ControlTemplates& t) { return EDIT("Edit").background.source.right; }, 20},
        {"edit frame borders", [](ControlTemplates& t) { return EDIT("Edit").background.borders.left; }, 4},
        {"edit frame centre mode", [](ControlTemplates& t) { return EDIT("Edit").background.center; }, 1},
        {"levelOffset=300 keeps all 16 bits", [](ControlTemplates& t) { return EDIT("Edit").levelOffset; },
         300},
        {"levelBarHeight=5", [](ControlTemplates& t) { return EDIT("Edit").levelBarHeight; }, 5},
        {"edit scroll bar template",
         [](ControlTemplates& t) { return EDIT("Edit").scrollBarH.templateOptions == t.Options("HBar"); }, 1},
        {"spin: up placement in every state",
         [](ControlTemplates& t) {
             // Sums the bottom edges over the three states; if one state alone stayed at zero, the
             // sum would no longer be 24.
             const auto& spin = t.R<SpinButtonCtrlOptions>("Spin", "CVQ_SpinButtonCtrl");
             return spin.placements[0][0].bottom + spin.placements[1][0].bottom +
                    spin.placements[2][0].bottom;
         },
         24},
        {"rich edit: missing scroll bar", [](ControlTemplates& t) { return t.ReadOk("Rich"); }, 0},
        {"rich edit: scroll bar taken",
         [](ControlTemplates& t) {
             return t.R<RichEditCtrlExOptions>("RichOffset", "CVQ_RichEditCtrlEx")
                        .scrollBarH.templateOptions == t.Options("HBar");
         },
         1},
        {"rich edit: no offset key is read",
         [](ControlTemplates& t) {
             // An offset that the reader leaves alone has four zero edges, hence the sum 0.
             const RECT& r = t.R<RichEditCtrlExOptions>("RichOffset", "CVQ_RichEditCtrlEx").scrollBarH.offset;
             return r.left + r.top + r.right + r.bottom;
         },
         0},
        {"date: spin and drop-down templates",
         [](ControlTemplates& t) {
             // Packed in the same way: 1 for the spin template, 2 for the drop-down, 3 for both.
             const auto& date = t.R<DateTimeCtrlOptions>("Date", "CVQ_DateTimeCtrl");
             return (date.spinTemplate == t.Options("Spin")) +
                    2 * (date.dropdownTemplate == t.Options("Button"));
         },
         3},
    };
    for (const FieldCase& c : cases)
        EXPECT_EQ(c.expected, c.actual(*this)) << c.what;
}

// Looks in two directions: no section of the sample may fail to read, and no template class may be
// left without a section.
TEST_F(SkinFixture, TheSampleSkinHasOneGoodTemplateOfEveryClass) {
    CVQControlTemplateCacheEntry sample;
    ASSERT_TRUE(sample.Load(Folder().c_str(), "sample.skin"));
    std::vector<int> perClass(GetTemplateClassCount(), 0);
    for (int i = 0; i < sample.GetSectionCount(); ++i) {
        const ControlTemplateEntry section = sample.GetSection(i);
        EXPECT_TRUE(section.readOk) << section.section;
        EXPECT_NE(nullptr, section.options) << section.section;
        // The index goes straight into perClass, so a class name that is not found has to stop the
        // test before the increment.
        const int classIndex = FindTemplateClass(section.className.c_str(), true);
        ASSERT_GE(classIndex, 0) << section.className;
        ++perClass[classIndex];
    }
    // Walks the classes and not the sections, because a class without a section would not turn up
    // in the loop before.
    for (int i = 0; i < GetTemplateClassCount(); ++i)
        EXPECT_GE(perClass[i], 1) << TemplateClassName(i);
}

} // namespace
