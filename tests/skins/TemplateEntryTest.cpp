#include "FixtureSkin.h"
#include "SkinFixture.h"

#include "gui/core/VQGUILibraryStartup.h"
#include "gui/graphics/VQ_DIB.h"
#include "gui/markup/VQTextFormat.h"
#include "gui/skins/VQButtonTemplates.h"
#include "gui/skins/VQDialogTemplate.h"
#include "gui/skins/VQGUIUtils.h"

#include <functional>

namespace {

class TemplateEntry : public SkinFixture {
public:
    void SetUp() override {
        entry = Load("fixture.skin", std::string(kFixtureGeneral) + kFixtureButtons);
        ASSERT_NE(nullptr, entry);
    }
    const UniButtonOptions* Button(const char* section) {
        return Record<UniButtonOptions>(*entry, section, "CVQ_UniButton");
    }
    const StaticOptions* Static(const char* section) {
        return Record<StaticOptions>(*entry, section, "CVQ_Static");
    }
    bool ReadOk(const char* section) { return entry->GetSection(entry->FindSection(section)).readOk; }

    std::unique_ptr<CVQControlTemplateCacheEntry> entry;
};

struct FieldCase {
    const char* what;
    std::function<long long(TemplateEntry&)> actual;
    long long expected;
};

TEST_F(TemplateEntry, ButtonAndStaticFieldsOfTheFixture) {
    const FieldCase cases[] = {
        {"base later in the file: field of the base",
         [](TemplateEntry& t) { return t.Button("Derived")->textColor; }, 0x030201},
        {"base + options=SETFONT drops the base's bits",
         [](TemplateEntry& t) { return t.Button("Derived")->options; }, VQB_OPT_SETFONT},
        {"[general] font height", [](TemplateEntry& t) { return t.Button("Derived")->font.lfHeight; }, -12},
        {"[general] font gets the library charset",
         [](TemplateEntry& t) { return t.Button("Derived")->font.lfCharSet; }, GetLibraryCharset()},
        {"a base later in the file is read first", [](TemplateEntry& t) { return t.ReadOk("Derived"); }, 1},
        {"ROP=SRCAND gives 0", [](TemplateEntry& t) { return t.Button("LaterBase")->genericDrawing.rop; }, 0},
        {"quality stays 1", [](TemplateEntry& t) { return t.Button("LaterBase")->genericDrawing.quality; },
         1},
        {"untouched generic keeps SRCCOPY",
         [](TemplateEntry& t) { return t.Button("Button")->genericDrawing.rop; }, SRCCOPY},
        {"options, add, remove", [](TemplateEntry& t) { return t.Button("Button")->options; },
         VQB_OPT_TEXTFORMAT | VQB_OPT_SETICONDIB | VQB_OPT_SECONDDIB},
        {"textFormat names", [](TemplateEntry& t) { return t.Button("Button")->textFormat; }, 0x25},
        {"placement copied to the highlight slot",
         [](TemplateEntry& t) { return t.Button("Button")->hilite.placement.right; }, 30},
        {"backgroundColor=frameColor", [](TemplateEntry& t) { return t.Button("Button")->backgroundColor; },
         0x1E140A},
        {"icon image ignored without iconPlacement",
         [](TemplateEntry& t) { return t.Button("Button")->iconDib != nullptr; }, 0},
        {"icon alpha ignored without iconPlacement",
         [](TemplateEntry& t) { return t.Button("Button")->iconAlphaInDisabledState; }, 255},
        {"icon count 1 when absent", [](TemplateEntry& t) { return t.Button("Button")->iconCount; }, 1},
        {"flags", [](TemplateEntry& t) { return t.Button("Button")->flags != 0; }, 1},
        {"baseTemplate=button does not find Button",
         [](TemplateEntry& t) { return t.ReadOk("button lower base"); }, 0},
        {"generic borders",
         [](TemplateEntry& t) { return t.Button("Generic")->genericDrawing.borders.right; }, 4},
        {"icon animation last frame",
         [](TemplateEntry& t) { return t.Button("Generic")->iconAnimation.last; }, 9},
        {"icon animation hold", [](TemplateEntry& t) { return t.Button("Generic")->iconAnimation.hold; }, 1},
        {"icon animation interval",
         [](TemplateEntry& t) { return t.Button("Generic")->iconAnimation.interval; }, 50},
        {"icon animation cycles", [](TemplateEntry& t) { return t.Button("Generic")->iconAnimation.cycles; },
         3},
        {"cvq_static stored canonically",
         [](TemplateEntry& t) { return t.Static("lowercase class") != nullptr; }, 1},
        {"static background colour by name",
         [](TemplateEntry& t) { return t.Static("lowercase class")->backgroundColor; }, 0x1E140A},
        {"inline font", [](TemplateEntry& t) { return t.Static("lowercase class")->font.lfHeight; }, -15},
        {"a base of another class is missing", [](TemplateEntry& t) { return t.ReadOk("Wrong base class"); },
         0},
        {"... and the keys are read all the same",
         [](TemplateEntry& t) { return t.Static("Wrong base class")->textHeight; }, 5},
        {"self-base: not read ok", [](TemplateEntry& t) { return t.ReadOk("Self"); }, 0},
        {"self-base: own keys read", [](TemplateEntry& t) { return t.Static("Self")->textHeight; }, 3},
        {"cycle of three",
         [](TemplateEntry& t) { return t.ReadOk("C1") && t.ReadOk("C2") && t.ReadOk("C3"); }, 0},
        {"four-deep chain: read ok", [](TemplateEntry& t) { return t.ReadOk("D4"); }, 1},
        {"four-deep chain: options", [](TemplateEntry& t) { return t.Static("D4")->options; },
         VQS_OPT_BKGCOLOR | VQS_OPT_DISABLEDCOLOR | VQS_OPT_ACTIVECOLOR},
        {"four-deep chain: D0's colours",
         [](TemplateEntry& t) { return t.Static("D4")->backgroundColor | t.Static("D4")->textColor << 8; },
         0x090909 | 0x080808 << 8},
        {"four-deep chain: D1's placement", [](TemplateEntry& t) { return t.Static("D4")->placement.bottom; },
         1},
        {"four-deep chain: D2 and D3",
         [](TemplateEntry& t) { return t.Static("D4")->disabledColor | t.Static("D4")->activeColor << 8; },
         0x020202 | 0x030303 << 8},
        {"four-deep chain: own key", [](TemplateEntry& t) { return t.Static("D4")->textHeight; }, 44},
    };
    for (const FieldCase& c : cases)
        EXPECT_EQ(c.expected, c.actual(*this)) << c.what;
}

TEST_F(TemplateEntry, SectionsAreSortedAndFoundCaseSensitively) {
    for (int i = 1; i < entry->GetSectionCount(); ++i)
        EXPECT_LT(strcmp(entry->GetSection(i - 1).section.c_str(), entry->GetSection(i).section.c_str()), 0);
    EXPECT_EQ(-1, entry->FindSection("general"));
    EXPECT_EQ(-1, entry->FindSection("NoClass"));
    EXPECT_EQ(-1, entry->FindSection("EmptyClass"));
    EXPECT_EQ(-1, entry->FindSection("button"));
    EXPECT_GE(entry->FindSection("Button"), 0);
    const ControlTemplateEntry other = entry->GetSection(entry->FindSection("Other"));
    EXPECT_EQ("SomethingElse", other.className);
    EXPECT_EQ(nullptr, other.options);
    EXPECT_TRUE(other.readOk);
    EXPECT_EQ("unknown", entry->GetSection(entry->FindSection("Unknown")).className);
    // A section added after loading is read at once and keeps the order.
    ASSERT_TRUE(entry->AddStaticSection(entry->GetIniReader(), "NoClass"));
    const StaticOptions* added = Static("NoClass");
    ASSERT_NE(nullptr, added);
    EXPECT_EQ(0x010101u, added->textColor);
    for (int i = 1; i < entry->GetSectionCount(); ++i)
        EXPECT_LT(strcmp(entry->GetSection(i - 1).section.c_str(), entry->GetSection(i).section.c_str()), 0);
    const ControlTemplateEntry outside = entry->GetSection(entry->GetSectionCount());
    EXPECT_EQ(nullptr, outside.options);
    EXPECT_TRUE(outside.section.empty());
}

TEST_F(TemplateEntry, ImagesComeFromTheTableOnFirstUse) {
    CVQ_DIBBase* standard = entry->GetDIB("dibStandard");
    ASSERT_NE(nullptr, standard);
    EXPECT_EQ(48, standard->GetWidth());
    EXPECT_EQ(standard, Button("Button")->standardDib);
    CVQ_DIBBase* knob = entry->GetDIB("dib0");
    ASSERT_NE(nullptr, knob);
    EXPECT_EQ(knob, Button("LaterBase")->standardDib);
    // A derived section keeps its base's image instead of the default one.
    EXPECT_EQ(knob, Button("Derived")->standardDib);
    EXPECT_EQ(nullptr, entry->GetDIB("dib7"));
    EXPECT_EQ(nullptr, entry->GetDIB("dib8"));
    EXPECT_EQ(entry->GetDIB("dibPressed"), entry->ReadDIB("Button", "absentKey", "dibPressed", nullptr));
}

TEST_F(TemplateEntry, TextStylesAreStoredPerStateAndClonedFromTheBase) {
    const auto* multi = dynamic_cast<const CVQMultipleTextFormat*>(Button("Multi")->multiFormat);
    ASSERT_NE(nullptr, multi);
    EXPECT_EQ(1u, multi->GetCount());
    auto color = [](const CVQMultipleTextFormat* formats, unsigned id, int state) -> long long {
        const auto* style = dynamic_cast<const CVQTextFormat*>(formats->GetFormat(id, state));
        return style ? static_cast<long long>(style->GetTextColor()) : -1;
    };
    EXPECT_EQ(0x0000FF, color(multi, 7, 0));
    EXPECT_EQ(0xFF0000, color(multi, 7, 3));
    EXPECT_EQ(-1, color(multi, 7, 1));
    const auto* derived = dynamic_cast<const CVQMultipleTextFormat*>(Button("MultiDerived")->multiFormat);
    ASSERT_NE(nullptr, derived);
    EXPECT_NE(multi, derived);
    EXPECT_EQ(0x0000FF, color(derived, 7, 0));
    EXPECT_EQ(0x00FF00, color(derived, 9, 0));
    EXPECT_EQ(1u, multi->GetCount());
}

TEST_F(TemplateEntry, ButtonCopiesOwnTheirTextStyles) {
    UniButtonOptions copy;
    copy = *Button("Multi");
    ASSERT_NE(nullptr, copy.multiFormat);
    EXPECT_NE(Button("Multi")->multiFormat, copy.multiFormat);
    copy = copy;
    UniButtonOptions second(copy);
    copy = UniButtonOptions();
    EXPECT_EQ(nullptr, copy.multiFormat);
    EXPECT_NE(nullptr, second.multiFormat);
}

TEST_F(SkinFixture, LongValuesAreBoundedAndDeepChainsLoad) {
    std::string text =
        std::string(kFixtureGeneral) + "longValue=" + std::string(300, ' ') + "10,20,30\r\n\r\n" +
        "[LongFace]\r\ncontrolClass=CVQ_Static\r\noptions=VQS_OPT_SETFONT|VQS_OPT_BKGCOLOR\r\n" +
        "font.name=" + std::string(40, 'A') + "\r\nbackgroundColor=longValue\r\n\r\n" +
        "[LongCaption]\r\ncontrolClass=CVQ_BeautyDialog\r\noptions=VQBDLG_OPT_CAPTIONFONT\r\n" +
        "caption.path=" + std::string(300, 'p') + "\r\n\r\n";
    // Each section based on the next one, defined later in the file.
    const int kChain = 300;
    for (int i = 0; i < kChain; ++i)
        text += "[S" + std::to_string(i) + "]\r\ncontrolClass=CVQ_Static\r\nbaseTemplate=S" +
                std::to_string(i + 1) + "\r\ntextHeight=" + std::to_string(i) + "\r\n\r\n";
    text += "[S" + std::to_string(kChain) + "]\r\ncontrolClass=CVQ_Static\r\ntextColor=7,7,7\r\n\r\n";
    std::unique_ptr<CVQControlTemplateCacheEntry> entry = Load("long.skin", text);
    ASSERT_NE(nullptr, entry);
    const StaticOptions* face = Record<StaticOptions>(*entry, "LongFace", "CVQ_Static");
    ASSERT_NE(nullptr, face);
    EXPECT_EQ(std::string(31, 'A'), face->font.lfFaceName);
    EXPECT_EQ(0x1E140Au, face->backgroundColor) << "a named value longer than 255 characters";
    const auto* dialog = Record<BeautyDialogOptions>(*entry, "LongCaption", "CVQ_BeautyDialog");
    ASSERT_NE(nullptr, dialog);
    EXPECT_STREQ("", dialog->caption.path) << "a path that does not fit is left empty";
    // Each record of the chain gets the far end's field through all its bases, and its own key.
    for (int i : {0, 150, kChain - 1}) {
        const std::string name = "S" + std::to_string(i);
        const StaticOptions* record = Record<StaticOptions>(*entry, name.c_str(), "CVQ_Static");
        ASSERT_NE(nullptr, record);
        EXPECT_EQ(0x070707u, record->textColor) << name;
        EXPECT_EQ(i, record->textHeight) << name;
        EXPECT_TRUE(entry->GetSection(entry->FindSection(name.c_str())).readOk) << name;
    }
    for (int i = 0; i <= kChain; ++i)
        EXPECT_GE(entry->FindSection(("S" + std::to_string(i)).c_str()), 0);
}

TEST_F(SkinFixture, AnUnreadableDefaultImageFailsTheWholeFile) {
    for (const char* key : {"dibStandard", "dibPressed", "dibHilite", "dibDisabled"}) {
        const std::string text = std::string("[general]\r\n") + key + "=missing.bmp\r\n\r\n" +
                                 "[B]\r\ncontrolClass=CVQ_UniButton\r\n";
        EXPECT_EQ(nullptr, Load("missing.skin", text)) << key;
    }
    CVQControlTemplateCacheEntry none;
    EXPECT_FALSE(none.Load(Folder().c_str(), "no such file.skin"));
}

TEST_F(SkinFixture, TemplatesAreSharedThroughTheList) {
    WriteFile("shared.skin", std::string(kFixtureGeneral) + kFixtureButtons);
    ControlTemplatePointer first, second;
    ASSERT_TRUE(GetControlTemplate(&first, Folder().c_str(), "shared.skin", true));
    ASSERT_TRUE(GetControlTemplate(&second, Folder().c_str(), "SHARED.skin", false));
    EXPECT_EQ(first.Get(), second.Get());
    ControlTemplatePointer failed;
    EXPECT_FALSE(GetControlTemplate(&failed, Folder().c_str(), "no such file.skin", true));
    second = ControlTemplatePointer();
    PurgeUnusedControlTemplates();
    EXPECT_TRUE(GetControlTemplate(&second, Folder().c_str(), "shared.skin", false)) << "still referenced";
    first = ControlTemplatePointer();
    second = ControlTemplatePointer();
    PurgeUnusedControlTemplates();
    EXPECT_FALSE(GetControlTemplate(&first, Folder().c_str(), "shared.skin", false));
    ASSERT_TRUE(GetControlTemplate(&first, Folder().c_str(), "shared.skin", true));
    FreeControlTemplateList();
    EXPECT_FALSE(GetControlTemplate(&second, Folder().c_str(), "shared.skin", false));
    EXPECT_GE(first->GetSectionCount(), 1) << "a template outlives the list while referenced";
}

} // namespace
