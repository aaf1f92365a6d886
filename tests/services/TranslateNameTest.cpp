/*
 * Spreads names over three INI files and checks which one TranslateName answers from. It looks in
 * the preset's folder, first in the file of the language and then in translation.ini, after that
 * in the module's translation INI, and ends with the plain title. An empty title turns into the
 * word for user or none instead.
 */
#include "dspdll/services/LanguageDll.h"
#include "LanguageTestSupport.h"
#include "dspdll/services/TranslateName.h"
#include "dspdll/services/TranslationIni.h"

#include <string>

namespace {

class TranslateNameTest : public LanguageTest {
protected:
    void SetUp() override {
        LanguageTest::SetUp();
        // Folder and files have to be in place before a test calls LoadLanguageDll, which settles
        // the path of the module's INI.
        host->folders[0] = temp.Path();
        presets = temp.Path() + "presets\\";
        // Warm stands in both files of this folder, so the answer shows which is read first.
        temp.Write("presets\\translation-en.ini", "[Warm]\r\nname=Warm sound\r\n[Warm__x]\r\nname=Odd\r\n");
        temp.Write("presets\\translation.ini", "[Warm]\r\nname=Second\r\n[Cold]\r\nname=Kalt\r\n");
        temp.Write("translation-en.ini", "[Bright]\r\nname=Hell\r\n[Plain]\r\nname=Einfach\r\n"
                                         "[Fallback]\r\nname=By fallback\r\n");
    }
    std::string Name(const std::string& path, bool useNone = false, bool forceFolder = false) {
        return static_cast<const char*>(TranslateName(path.c_str(), 0, useNone, forceFolder));
    }
    std::string presets;
};

} // namespace

TEST_F(TranslateNameTest, LookupOrderAndFallbacks) {
    ASSERT_TRUE(LoadLanguageDll(host.get()));
    // Forcing the host folder skips the presets folder: Plain is found there, while Cold is not
    // and stays as its title.
    struct Case {
        std::string path;
        bool forceFolder;
        const char* name;
    } cases[] = {
        {presets + "Warm__.fxp", false, "Warm sound"}, // trailing "__" dropped; the language file first
        {presets + "Warm.fxp", false, "Warm sound"},
        {presets + "Warm__x.fxp", false, "Odd"},  // "__" not at the end stays
        {presets + "Cold.fxp", false, "Kalt"},    // translation.ini of the folder
        {presets + "Bright.fxp", false, "Hell"},  // the module's translation INI
        {presets + "Dark.fxp", false, "Dark"},    // not found: the title
        {"Plain", false, "Einfach"},              // no folder: the host folder
        {presets + "Plain.fxp", true, "Einfach"}, // forced into the host folder
        {presets + "Cold.fxp", true, "Cold"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.name, Name(c.path, false, c.forceFolder)) << c.path;
    // The path only supplies the folder. The second argument is the name looked up, so Warm's own
    // entry is not used, and a name without an entry, Nothing, comes back as it is.
    EXPECT_STREQ("By fallback", LookupTranslatedName((presets + "Warm").c_str(), "Fallback", false));
    EXPECT_STREQ("Nothing", LookupTranslatedName((presets + "Warm").c_str(), "Nothing", false));
}

TEST_F(TranslateNameTest, EmptyTitleGivesUserOrNone) {
    ASSERT_TRUE(LoadLanguageDll(host.get()));
    EXPECT_EQ("User", Name(""));
    EXPECT_EQ("None", Name("", true));
    // A path of folder and extension alone has an empty title too.
    EXPECT_EQ("User", Name(presets + ".fxp"));
}

TEST_F(TranslateNameTest, EmptyTitleInTheHostsLanguage) {
    host->languageIndex = 25;
    ASSERT_TRUE(LoadLanguageDll(host.get()));
    ASSERT_TRUE(IsLanguageDllInUse());
    EXPECT_EQ("Usuario", Name(""));
    EXPECT_EQ("Ninguno", Name("", true));
}
