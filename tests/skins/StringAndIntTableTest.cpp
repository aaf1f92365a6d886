#include "gui/skins/VQStringAndIntTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>

namespace {

// Every name of the vocabulary that Windows headers define; the expected values come from the headers.
#define VQ_WINDOWS_NAMES(X)                                                                                                                \
    X(SRCCOPY)                                                                                                                             \
    X(ANTIALIASED_QUALITY)                                                                                                                 \
    X(DEFAULT_QUALITY) X(DRAFT_QUALITY) X(NONANTIALIASED_QUALITY) X(PROOF_QUALITY) X(CLEARTYPE_QUALITY) X(                                 \
        CLEARTYPE_NATURAL_QUALITY) X(DEFAULT_PITCH) X(FIXED_PITCH) X(VARIABLE_PITCH) X(FF_DECORATIVE)                                      \
        X(FF_DONTCARE) X(FF_MODERN) X(FF_ROMAN) X(FF_SCRIPT) X(FF_SWISS) X(DT_BOTTOM) X(DT_CENTER) X(                                      \
            DT_END_ELLIPSIS) X(DT_PATH_ELLIPSIS) X(DT_WORD_ELLIPSIS) X(DT_EXPANDTABS) X(DT_LEFT)                                           \
            X(DT_NOCLIP) X(DT_NOPREFIX) X(DT_RIGHT) X(DT_SINGLELINE) X(DT_TOP) X(DT_VCENTER) X(                                            \
                DT_WORDBREAK) X(TPM_LEFTALIGN) X(TPM_RIGHTALIGN) X(TPM_CENTERALIGN) X(TPM_LEFTBUTTON)                                      \
                X(TPM_NONOTIFY) X(TPM_RETURNCMD) X(WS_EX_ACCEPTFILES) X(WS_EX_APPWINDOW) X(                                                \
                    WS_EX_CLIENTEDGE) X(WS_EX_CONTEXTHELP) X(WS_EX_CONTROLPARENT) X(WS_EX_DLGMODALFRAME)                                   \
                    X(WS_EX_LEFT) X(WS_EX_LEFTSCROLLBAR) X(WS_EX_LTRREADING) X(WS_EX_MDICHILD) X(                                          \
                        WS_EX_OVERLAPPEDWINDOW) X(WS_EX_PALETTEWINDOW) X(WS_EX_RIGHT)                                                      \
                        X(WS_EX_RIGHTSCROLLBAR) X(WS_EX_RTLREADING) X(WS_EX_STATICEDGE) X(                                                 \
                            WS_EX_TOOLWINDOW) X(WS_EX_TOPMOST) X(WS_EX_TRANSPARENT) X(WS_EX_WINDOWEDGE)                                    \
                            X(WS_EX_NOPARENTNOTIFY) X(WS_POPUP) X(WS_CHILD) X(WS_MINIMIZE) X(WS_VISIBLE) X(                                \
                                WS_DISABLED) X(WS_CLIPSIBLINGS) X(WS_CLIPCHILDREN) X(WS_MAXIMIZE) X(WS_BORDER)                             \
                                X(WS_DLGFRAME) X(WS_VSCROLL) X(WS_HSCROLL) X(WS_SYSMENU) X(WS_THICKFRAME) X(WS_GROUP) X(                   \
                                    WS_TABSTOP) X(BS_DEFPUSHBUTTON) X(BS_CHECKBOX) X(BS_AUTOCHECKBOX) X(BS_RADIOBUTTON)                    \
                                    X(BS_3STATE) X(BS_AUTO3STATE) X(BS_GROUPBOX) X(BS_USERBUTTON) X(BS_AUTORADIOBUTTON) X(BS_OWNERDRAW) X( \
                                        BS_LEFTTEXT) X(BS_ICON) X(BS_BITMAP) X(BS_LEFT) X(BS_RIGHT) X(BS_CENTER) X(BS_TOP)                 \
                                        X(BS_BOTTOM) X(BS_VCENTER) X(BS_PUSHLIKE) X(BS_MULTILINE) X(BS_NOTIFY) X(                          \
                                            BS_FLAT) X(SS_CENTER) X(SS_RIGHT)                                                              \
                                            X(SS_ICON) X(SS_BLACKRECT) X(SS_GRAYRECT) X(SS_WHITERECT) X(                                   \
                                                SS_BLACKFRAME) X(SS_GRAYFRAME) X(SS_WHITEFRAME) X(SS_USERITEM)                             \
                                                X(SS_SIMPLE) X(SS_LEFTNOWORDWRAP) X(SS_OWNERDRAW) X(SS_BITMAP) X(                          \
                                                    SS_ENHMETAFILE) X(SS_ETCHEDHORZ) X(SS_ETCHEDVERT) X(SS_ETCHEDFRAME)                    \
                                                    X(SS_TYPEMASK) X(SS_NOPREFIX) X(SS_NOTIFY) X(                                          \
                                                        SS_CENTERIMAGE) X(SS_RIGHTJUST) X(SS_REALSIZEIMAGE) X(SS_SUNKEN) X(SS_ENDELLIPSIS) \
                                                        X(SS_PATHELLIPSIS) X(SS_WORDELLIPSIS) X(SS_ELLIPSISMASK) X(                        \
                                                            ES_CENTER) X(ES_RIGHT) X(ES_MULTILINE) X(ES_UPPERCASE) X(ES_LOWERCASE)         \
                                                            X(ES_PASSWORD) X(ES_AUTOVSCROLL) X(ES_AUTOHSCROLL) X(ES_NOHIDESEL) X(          \
                                                                ES_OEMCONVERT) X(ES_READONLY) X(ES_WANTRETURN)                             \
                                                                X(ES_NUMBER) X(CBS_SIMPLE) X(CBS_DROPDOWN) X(CBS_DROPDOWNLIST) X(          \
                                                                    CBS_OWNERDRAWFIXED) X(CBS_OWNERDRAWVARIABLE)                           \
                                                                    X(CBS_AUTOHSCROLL) X(CBS_OEMCONVERT) X(CBS_SORT) X(                    \
                                                                        CBS_HASSTRINGS) X(CBS_NOINTEGRALHEIGHT) X(CBS_DISABLENOSCROLL)     \
                                                                        X(CBS_UPPERCASE) X(CBS_LOWERCASE) X(                               \
                                                                            LBS_NOTIFY) X(LBS_SORT) X(LBS_NOREDRAW)                        \
                                                                            X(LBS_MULTIPLESEL) X(LBS_OWNERDRAWFIXED) X(                    \
                                                                                LBS_OWNERDRAWVARIABLE) X(LBS_HASSTRINGS)                   \
                                                                                X(LBS_USETABSTOPS) X(                                      \
                                                                                    LBS_NOINTEGRALHEIGHT) X(LBS_MULTICOLUMN)               \
                                                                                    X(LBS_WANTKEYBOARDINPUT) X(                            \
                                                                                        LBS_EXTENDEDSEL) X(LBS_DISABLENOSCROLL)            \
                                                                                        X(LBS_NODATA) X(SBS_HORZ) X(                       \
                                                                                            SBS_VERT) X(SBS_TOPALIGN)                      \
                                                                                            X(SBS_LEFTALIGN) X(                            \
                                                                                                SBS_BOTTOMALIGN)                           \
                                                                                                X(SBS_RIGHTALIGN) X(                       \
                                                                                                    SBS_SIZEBOXTOPLEFTALIGN)               \
                                                                                                    X(SBS_SIZEBOXBOTTOMRIGHTALIGN)         \
                                                                                                        X(SBS_SIZEBOX)

struct WindowsName {
    const char* name;
    int value;
};

#define VQ_WINDOWS_ROW(name) {#name, static_cast<int>(name)},
const WindowsName kWindowsNames[] = {VQ_WINDOWS_NAMES(VQ_WINDOWS_ROW)};
#undef VQ_WINDOWS_ROW

bool IsWindowsName(const char* name) {
    for (const WindowsName& w : kWindowsNames)
        if (std::strcmp(w.name, name) == 0) return true;
    return false;
}

// The families and their row counts; a row belongs to the longest prefix it starts with.
struct Family {
    const char* prefix;
    size_t rows;
};

const Family kFamilies[] = {
    {"VQFTC_", 7},   {"VQDTC_", 11}, {"VQRE_", 11},  {"VQSB_", 20},  {"VQCB_", 43},   {"VQCOLF_", 35},
    {"VQE_", 65},    {"VQF_", 61},   {"VQCF_", 2},   {"VQK_", 21},   {"VQPM_", 14},   {"VQP_", 21},
    {"VQPF_", 26},   {"VQSP_", 10},  {"VQS_", 50},   {"VQICON_", 2}, {"VQB_", 112},   {"VQCW_", 14},
    {"VQBDLG_", 56}, {"VQBDD_", 5},  {"VQL_", 14},   {"VQTV_", 30},  {"VQTVX_", 32},  {"VQM_", 25},
    {"VQGUI_", 12},  {"0", 1},       {"VQDIB_", 7},  {"SRCCOPY", 1}, {"VQTFM_", 1},   {"FF_", 6},
    {"DT_", 14},     {"TPM_", 6},    {"WS_EX_", 23}, {"WS_", 16},    {"BS_", 23},     {"SS_", 29},
    {"ES_", 14},     {"CBS_", 14},   {"LBS_", 15},   {"SBS_", 9},    {"_QUALITY", 7}, {"_PITCH", 3},
};

// Prefix match, or suffix match for the font names that share an ending instead.
bool InFamily(const std::string& name, const std::string& prefix) {
    if (prefix[0] == '_')
        return name.size() > prefix.size() &&
               name.compare(name.size() - prefix.size(), prefix.size(), prefix) == 0;
    return name == prefix || (prefix.back() == '_' && name.compare(0, prefix.size(), prefix) == 0);
}

const Family* FamilyOf(const std::string& name) {
    const Family* best = nullptr;
    for (const Family& f : kFamilies)
        if (InFamily(name, f.prefix) && (!best || std::strlen(f.prefix) > std::strlen(best->prefix)))
            best = &f;
    return best;
}

class StringAndIntTable : public ::testing::Test {
protected:
    CVQStringAndIntTable table;

    unsigned Parse(const char* text, unsigned start = 0) const {
        unsigned result = start;
        EXPECT_TRUE(table.ParseFlags(text, &result)) << text;
        return result;
    }
};

} // namespace

TEST_F(StringAndIntTable, HoldsEveryFamilySortedByName) {
    ASSERT_EQ(888u, table.GetCount());
    std::map<const Family*, size_t> counted;
    std::set<std::string> distinct;
    for (size_t i = 0; i < table.GetCount(); ++i) {
        const VQNameValueRow& row = table.GetRow(i);
        if (i > 0) {
            EXPECT_LE(std::strcmp(table.GetRow(i - 1).name, row.name), 0) << row.name;
        }
        const Family* family = FamilyOf(row.name);
        ASSERT_NE(nullptr, family) << row.name;
        ++counted[family];
        distinct.insert(row.name);
        // Every name outside the library's own families is one the Windows check below covers.
        if (std::strncmp(row.name, "VQ", 2) != 0 && std::strcmp(row.name, "0") != 0) {
            EXPECT_TRUE(IsWindowsName(row.name)) << row.name;
        }
    }
    for (const Family& f : kFamilies)
        EXPECT_EQ(f.rows, counted[&f]) << f.prefix;
    // Eight names are built twice, each time with the same value.
    EXPECT_EQ(880u, distinct.size());
}

TEST_F(StringAndIntTable, WindowsNamesEqualTheHeaderConstants) {
    for (const WindowsName& w : kWindowsNames)
        EXPECT_EQ(w.value, table.Lookup(w.name)) << w.name;
}

TEST_F(StringAndIntTable, LookupOfLibraryNames) {
    const struct {
        const char* name;
        int value;
    } cases[] = {
        {"VQB_OPT_SETFONT", 0x40},
        {"VQB_OPT_TEXTCOLOR", 0x800},
        {"VQCB_DEFAULT_BUTTONFLAGS", static_cast<int>(0xE8100008u)},
        {"VQB_OPT_MOUSEOVERDIBS", static_cast<int>(0x80000000u)},
        {"VQB_HANDLE_KEYS", static_cast<int>(0xC0000000u)},
        {"VQTVX_DISABLE_SINGLE_FINGER_PAN", static_cast<int>(0x80000000u)},
        {"VQSB_OPT_STATICLESS", 0x100},
        {"VQSB_OPT_STATICMORE", 0x100},
        {"VQE_NOTIFY_ENTER", 0x20},
        {"VQBDD_FLAG_USE_DIALOG_CLIENT_POSITION", 2},
        {"VQGUI_CENTER", 0x600},
        {"0", 0},
        {"VQB_DIB_INVALID", -1}, // indistinguishable from a missing name
        {"VQB_NO_SUCH_NAME", -1},
        {"ws_child", -1}, // case-sensitive
        {"", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value, table.Lookup(c.name)) << c.name;
    EXPECT_EQ(-1, table.Lookup(nullptr));
}

TEST_F(StringAndIntTable, ParseFlagsJoinsNamesByBars) {
    const struct {
        const char* text;
        unsigned start;
        unsigned expected;
    } cases[] = {
        {"VQB_OPT_SETFONT|VQB_OPT_TEXTCOLOR", 0, 0x840},
        {"VQB_OPT_SETFONT | VQB_OPT_TEXTCOLOR", 0, 0x840},
        {"  VQB_OPT_SETFONT  |  VQB_OPT_TEXTCOLOR  ", 0, 0x840},
        {"VQB_OPT_SET FONT", 0, 0x40}, // blanks dropped inside a name
        {"\tVQB_OPT_SETFONT", 0, 0},   // a tab belongs to the name
        {"VQB_OPT_SETFONT\t|VQB_OPT_INIT", 0, 0x400},
        {"NO_SUCH_NAME", 5, 5}, // unknown names add nothing, result kept
        {"VQB_OPT_SETFONT|NO_SUCH_NAME", 0, 0x40},
        {"VQB_OPT_SETFONT||", 0, 0x40},
        {"VQB_DIB_INVALID", 0, 0},                // its value is the lookup's miss
        {"WS_CHILD|WS_VISIBLE", 0x3, 0x50000003}, // ORs into what the caller passes
        {"ws_child", 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, Parse(c.text, c.start)) << c.text;
}

TEST_F(StringAndIntTable, ParseFlagsRefusesEmptyInputAndBoundsLongTexts) {
    unsigned result = 7;
    EXPECT_FALSE(table.ParseFlags("", &result));
    EXPECT_FALSE(table.ParseFlags(nullptr, &result));
    EXPECT_EQ(7u, result);
    EXPECT_FALSE(table.ParseFlags("WS_CHILD", nullptr));

    // Only the first 512 characters count: a name cut at the limit is unknown, one before it is read.
    std::string padded = "VQB_OPT_SETFONT|" + std::string(496 - 1, ' ') + "|VQB_OPT_INIT";
    ASSERT_EQ(size_t(512), padded.find("VQB_OPT_INIT"));
    EXPECT_EQ(0x40u, Parse(padded.c_str()));
    std::string longName(600, 'A');
    EXPECT_EQ(0u, Parse(longName.c_str()));
    std::string blanks(2000, ' ');
    EXPECT_EQ(0x800u, Parse(("VQB_OPT_TEXTCOLOR" + blanks).c_str()));
}

TEST_F(StringAndIntTable, ParseFlags16KeepsTheLowBits) {
    unsigned short field = 0x1;
    EXPECT_TRUE(table.ParseFlags16("VQB_OPT_TEXTCOLOR|WS_CHILD", &field));
    EXPECT_EQ(0x801, field);
    EXPECT_FALSE(table.ParseFlags16("VQB_OPT_INIT", nullptr));
    EXPECT_FALSE(table.ParseFlags16("", &field));
    EXPECT_EQ(0x801, field);
}

TEST_F(StringAndIntTable, FormatExStyleWritesCombinedNamesWithTheirParts) {
    const struct {
        unsigned exStyle;
        const char* expected;
    } cases[] = {
        {0x300, "WS_EX_CLIENTEDGE | WS_EX_OVERLAPPEDWINDOW | WS_EX_WINDOWEDGE"},
        {0, ""},
        {WS_EX_TOOLWINDOW | WS_EX_TOPMOST, "WS_EX_TOOLWINDOW | WS_EX_TOPMOST"},
        {WS_EX_NOPARENTNOTIFY, "WS_EX_NOPARENTNOTIFY"},
    };
    for (const auto& c : cases) {
        CString text;
        EXPECT_TRUE(table.FormatExStyle(c.exStyle, &text));
        EXPECT_STREQ(c.expected, text.GetString()) << std::hex << c.exStyle;
    }
    CString appended("before: ");
    table.FormatExStyle(WS_EX_ACCEPTFILES, &appended);
    EXPECT_STREQ("before: WS_EX_ACCEPTFILES", appended.GetString());
    EXPECT_FALSE(table.FormatExStyle(0x300, nullptr));
}

TEST_F(StringAndIntTable, FormatStyleAddsTheNamesOfTheWindowClass) {
    const struct {
        const char* className;
        unsigned style;
        const char* expected;
    } cases[] = {
        {"Button", 0x50000003, "WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX"},
        {"Button", WS_CHILD | BS_PUSHBUTTON | BS_CENTER, "WS_CHILD | BS_LEFT | BS_RIGHT | BS_CENTER"},
        {"Button", BS_OWNERDRAW | BS_LEFTTEXT, "BS_OWNERDRAW | BS_LEFTTEXT"}, // one type, not its bits
        {"Static", WS_CHILD | SS_ETCHEDHORZ | SS_NOTIFY, "WS_CHILD | SS_ETCHEDHORZ | SS_NOTIFY"},
        {"Static", SS_WORDELLIPSIS, "SS_ENDELLIPSIS | SS_PATHELLIPSIS | SS_WORDELLIPSIS | SS_ELLIPSISMASK"},
        {"ComboBox", CBS_DROPDOWNLIST | CBS_SORT, "CBS_DROPDOWNLIST | CBS_SORT"},
        {"Edit", ES_LOWERCASE | ES_NUMBER, "ES_LOWERCASE | ES_LOWERCASE | ES_NUMBER"},
        {"ListBox", WS_VSCROLL | LBS_NOTIFY, "WS_VSCROLL | LBS_NOTIFY"},
        {"ScrollBar", 0, "SBS_HORZ"},
        {"ScrollBar", SBS_VERT, "SBS_HORZ | SBS_VERT"},
        {"VQPlainWindow", WS_CHILD | BS_CHECKBOX, "WS_CHILD"}, // no writer for other classes
    };
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA plain = {};
    plain.lpfnWndProc = DefWindowProcA;
    plain.hInstance = instance;
    plain.lpszClassName = "VQPlainWindow";
    RegisterClassA(&plain);
    for (const auto& c : cases) {
        HWND window =
            CreateWindowExA(0, c.className, "", 0, 0, 0, 10, 10, nullptr, nullptr, instance, nullptr);
        ASSERT_NE(nullptr, window) << c.className;
        CString text("old");
        EXPECT_TRUE(table.FormatStyle(c.style, &text, window));
        EXPECT_STREQ(c.expected, text.GetString()) << c.className << " " << std::hex << c.style;
        DestroyWindow(window);
    }
    UnregisterClassA("VQPlainWindow", instance);

    CString windowless;
    EXPECT_TRUE(table.FormatStyle(WS_POPUP | WS_SYSMENU | BS_AUTOCHECKBOX, &windowless, nullptr));
    EXPECT_STREQ("WS_POPUP | WS_SYSMENU", windowless.GetString());
    EXPECT_FALSE(table.FormatStyle(0, nullptr, nullptr));
}
