#include "GuiTestFolder.h"

#include "foundation/VqOSVersion.h"
#include "gui/core/VQFontSettings.h"
#include "gui/core/VQGUILibraryStartup.h"

#include <string>

namespace {

// Restores the library flags and charset that the process started with.
class LibraryStartup : public GuiTestFolder {
protected:
    void SetUp() override {
        GuiTestFolder::SetUp();
        m_flags = GetLibraryFlags();
        m_charset = GetLibraryCharset();
    }
    void TearDown() override {
        InitGUILibrary("", "", m_flags, m_charset);
        GuiTestFolder::TearDown();
    }

private:
    unsigned m_flags = 0;
    unsigned char m_charset = 0;
};

} // namespace

TEST_F(LibraryStartup, EmptyNamesSetOnlyFlagsAndCharset) {
    const int modeBefore = GetDialogFontMode();
    const std::string faceBefore = GetDialogFontFace();
    EXPECT_TRUE(
        InitGUILibrary("", "", kLibraryFlagDesignerClientPosition | kLibraryFlagEditNotifyEnter, 186));
    EXPECT_TRUE(IsGUILibraryStarted());
    EXPECT_EQ(0xCu, GetLibraryFlags());
    EXPECT_EQ(186, GetLibraryCharset());
    LOGFONTA font;
    GetDefaultFont(&font);
    EXPECT_EQ(186, font.lfCharSet);
    EXPECT_EQ(modeBefore, GetDialogFontMode());
    EXPECT_EQ(faceBefore, GetDialogFontFace());
    EXPECT_TRUE(InitGUILibrary(nullptr, nullptr, 0, DEFAULT_CHARSET));
    EXPECT_FALSE(RunGUILibraryInit(nullptr));
}

TEST_F(LibraryStartup, EveryLibraryKeyReachesItsSetting) {
    // Runs in order: keys that are absent leave what an earlier start-up set.
    const struct {
        const char* text;
        int mode;
        const char* face;
        int size;
        unsigned flags;
    } cases[] = {
        {"[library]\r\nforcefont=1\r\nasianfont=Face One\r\nasianfontsize=11\r\nuseJoystick=1\r\n", 1,
         "Face One", 11, kLibraryFlagJoystick},
        {"[library]\r\nforcefont=-1\r\nasianfont=Face Two\r\n", -1, "Face Two", 8, 0},
        {"[library]\r\nasianfont=Ignored\r\nasianfontsize=20\r\nuseJoystick=2\r\n", -1, "Face Two", 8, 0},
        {"[library]\r\nforcefont=0\r\nasianfont=\r\nuseJoystick=1\r\n", 0, "Face Two", 8,
         kLibraryFlagJoystick},
        {"[library]\r\nforcefont=2\r\nasianfont=ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789\r\n", 2,
         "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234", 8, 0}, // a face is cut to LF_FACESIZE - 1 characters
    };
    for (const auto& c : cases) {
        Write("start.ini", c.text);
        EXPECT_TRUE(InitGUILibrary(Folder().c_str(), "start.ini", kLibraryFlagJoystick, 238)) << c.text;
        EXPECT_EQ(c.mode, GetDialogFontMode()) << c.text;
        EXPECT_STREQ(c.face, GetDialogFontFace()) << c.text;
        EXPECT_EQ(c.size, GetDialogFontSize()) << c.text;
        EXPECT_EQ(c.flags, GetLibraryFlags()) << c.text;
        EXPECT_EQ(238, GetLibraryCharset());
    }
}

TEST_F(LibraryStartup, AMissingFileFailsWithFlagsAndCharsetSet) {
    EXPECT_FALSE(InitGUILibrary(Folder().c_str(), "missing.ini", 0x4, 204));
    EXPECT_EQ(0x4u, GetLibraryFlags());
    EXPECT_EQ(204, GetLibraryCharset());
}

TEST_F(LibraryStartup, VistaDialogsOnlyOnWindowsSixOrOlder) {
    bool vistaOrOlder = VqOSAL::VqVersion(6, 0).IsAtLeast(VqOSAL::VqOSVersionInfoWindows().GetVersion());
    EXPECT_TRUE(InitGUILibrary("", "", kLibraryFlagVistaDialogs, DEFAULT_CHARSET));
    EXPECT_EQ(vistaOrOlder, GetVistaDialogMode());
}

TEST_F(LibraryStartup, JoystickSupportAnswersThePreviousBit) {
    InitGUILibrary("", "", 0x8, DEFAULT_CHARSET);
    EXPECT_EQ(0, SetJoystickSupport(true));
    EXPECT_EQ(0x9u, GetLibraryFlags());
    EXPECT_EQ(1, SetJoystickSupport(false));
    EXPECT_EQ(0x8u, GetLibraryFlags());
}
