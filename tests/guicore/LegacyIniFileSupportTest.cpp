#include "GuiCoreTestSupport.h"
#include "gui/core/VQCoreSettings.h"
#include "gui/core/VQLegacyIniFileSupport.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

const char kIniText[] = "[main]\n"
                        "color=255,128,0\n"
                        "short color=255 128\n"
                        "rect=1, 2, 3, 4\n"
                        "short rect=5 6 7\n"
                        "number=42\n"
                        "text=hello\n"
                        "face=  \tArial\n"
                        "params=12.7,700,1\n"
                        "zface=Zevra Sans\n"
                        "zparams=-9.9,400,0,1,0,2,5\n"
                        "zface.alternative=Tahoma\n"
                        "zparams.alternative=8,300\n"
                        "lonely face=Zevra Sans\n"
                        "lonely params=10\n"
                        "huge params=1e30,400\n"
                        "[fallback]\n"
                        "only here=7,8,9\n";

class CLegacyIniTest : public ::testing::Test {
protected:
    void SetUp() override {
        char folder[MAX_PATH];
        ::GetTempPathA(MAX_PATH, folder);
        m_path = std::string(folder) + "guicore_legacy.ini";
        FILE* file = std::fopen(m_path.c_str(), "wb");
        ASSERT_NE(nullptr, file);
        std::fputs(kIniText, file);
        std::fclose(file);
    }
    void TearDown() override {
        ::WritePrivateProfileStringA(NULL, NULL, NULL, m_path.c_str());
        ::DeleteFileA(m_path.c_str());
        VQCoreSettings() = CVQCoreSettings();
    }
    const char* Path() const { return m_path.c_str(); }

    CVQLegacyIniFileSupport ini;
    std::string m_path;
};

TEST_F(CLegacyIniTest, ColoursAndRectanglesNeedAllTheirNumbers) {
    struct Case {
        const char* key;
        const char* section;
        const char* fallback;
        COLORREF color;
        BOOL result;
    };
    const Case cases[] = {
        {"color", "main", "", 0x000080FF, TRUE},    {"short color", "main", "", 0x000080FF, FALSE},
        {"missing", "main", "", 0x00030201, FALSE}, {"only here", "main", "fallback", 0x00090807, TRUE},
        {"", "main", "", 0x00030201, FALSE},
    };
    for (const Case& c : cases) {
        COLORREF color = 0xDEAD;
        EXPECT_EQ(c.result, ini.ReadColor(&color, "1,2,3", c.key, Path(), c.section, c.fallback)) << c.key;
        EXPECT_EQ(c.color, color) << c.key;
    }
    RECT rect;
    EXPECT_TRUE(ini.ReadRect(&rect, "", "rect", Path(), "main", ""));
    EXPECT_EQ(4, rect.bottom);
    EXPECT_FALSE(ini.ReadRect(&rect, "", "short rect", Path(), "main", ""));
    EXPECT_EQ(7, rect.right);
    EXPECT_EQ(0, rect.bottom);
}

TEST_F(CLegacyIniTest, IntegersAndTheStoredFileAndSection) {
    int value = 0;
    EXPECT_FALSE(ini.ReadInt(&value, 5, "number", "", "", ""));
    EXPECT_EQ(5, value);
    ini.SetIniFile(Path(), "main");
    EXPECT_TRUE(ini.ReadInt(&value, 5, "number", "", "", ""));
    EXPECT_EQ(42, value);
    EXPECT_FALSE(ini.ReadInt(&value, -3, "missing", "", "", ""));
    EXPECT_EQ(-3, value);
    EXPECT_FALSE(ini.ReadInt(nullptr, 1, "number", "", "", ""));
}

TEST_F(CLegacyIniTest, StringsAreCutToTheirDestination) {
    char dest[12];
    std::memset(dest, '#', sizeof dest);
    EXPECT_TRUE(ini.ReadString(dest, 8, "pre: ", "default", "text", Path(), "main", ""));
    EXPECT_STREQ("pre: he", dest);
    EXPECT_EQ('#', dest[8]);
    EXPECT_FALSE(ini.ReadString(dest, sizeof dest, "<", "none", "missing", Path(), "main", ""));
    EXPECT_STREQ("<none", dest);
    EXPECT_FALSE(ini.ReadString(nullptr, 8, "", "", "text", Path(), "main", ""));
}

TEST_F(CLegacyIniTest, KeyPrefixAndFileAreCutToTheirFields) {
    const std::string longText(400, 'k');
    ini.SetKeyPrefix(longText.c_str());
    char prefix[CVQLegacyIniFileSupport::kFieldSize + 8];
    ini.GetKeyPrefix(prefix, sizeof prefix);
    EXPECT_EQ(CVQLegacyIniFileSupport::kFieldSize - 1, std::strlen(prefix));
    char small[6];
    std::memset(small, '#', sizeof small);
    ini.GetKeyPrefix(small, 4);
    EXPECT_STREQ("kkk", small);
    EXPECT_EQ('#', small[4]);
    ini.SetIniFile(longText.c_str(), longText.c_str());
}

TEST_F(CLegacyIniTest, FontParametersAndFace) {
    LOGFONTA font;
    std::memset(&font, 0x55, sizeof font);
    ASSERT_TRUE(ini.ReadFont(&font, "", "", "face", "params", Path(), "main", ""));
    EXPECT_STREQ("Arial", font.lfFaceName);
    EXPECT_EQ(12, font.lfHeight);
    EXPECT_EQ(700, font.lfWeight);
    EXPECT_EQ(1, font.lfItalic);
    EXPECT_EQ(0, font.lfUnderline);
    EXPECT_EQ(NONANTIALIASED_QUALITY, font.lfQuality);
    EXPECT_EQ(OUT_TT_ONLY_PRECIS, font.lfOutPrecision);
    EXPECT_EQ(DEFAULT_CHARSET, font.lfCharSet);
    EXPECT_EQ(0, font.lfWidth);

    // Defaults stand for missing keys; the result says the keys were not there.
    EXPECT_FALSE(ini.ReadFont(&font, "Courier", "9", "no face", "no params", Path(), "main", ""));
    EXPECT_STREQ("Courier", font.lfFaceName);
    EXPECT_EQ(9, font.lfHeight);

    // A huge height stays in range; a face longer than the field is cut.
    const std::string longFace(60, 'f');
    EXPECT_FALSE(ini.ReadFont(&font, longFace.c_str(), "", "no face", "huge params", Path(), "main", ""));
    EXPECT_EQ(LF_FACESIZE - 1, static_cast<int>(std::strlen(font.lfFaceName)));
    EXPECT_EQ(LONG(2147483647), font.lfHeight);
}

bool RejectZevra(const char* face) {
    return std::strncmp(face, "Zevra", 5) != 0;
}

TEST_F(CLegacyIniTest, AnUnusableFaceIsReadAgainFromTheAlternativeKeys) {
    VQCoreSettings().isFontFaceUsable = &RejectZevra;
    LOGFONTA font = {};
    ASSERT_TRUE(ini.ReadFont(&font, "", "", "zface", "zparams", Path(), "main", ""));
    EXPECT_STREQ("Tahoma", font.lfFaceName);
    EXPECT_EQ(8, font.lfHeight);
    EXPECT_EQ(300, font.lfWeight);

    // Without alternative keys the first reading stands, reported as a failure.
    EXPECT_FALSE(ini.ReadFont(&font, "", "", "lonely face", "lonely params", Path(), "main", ""));
    EXPECT_STREQ("Zevra Sans", font.lfFaceName);
    EXPECT_EQ(10, font.lfHeight);

    // A usable face takes every parameter of its own keys.
    VQCoreSettings().isFontFaceUsable = [](const char*) { return true; };
    ASSERT_TRUE(ini.ReadFont(&font, "", "", "zface", "zparams", Path(), "main", ""));
    EXPECT_EQ(-9, font.lfHeight);
    EXPECT_EQ(1, font.lfUnderline);
    EXPECT_EQ(2, font.lfCharSet);
    EXPECT_EQ(5, font.lfQuality);
}

} // namespace
