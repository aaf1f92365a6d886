/*
 * Follows the choice of a language from the host's answers to the strings that LoadResString
 * returns. LoadLanguageDll takes the host's own code if it is a plain one, else the table entry of
 * the language index, and settles charset, LCID, translation INI and language DLL once. A text is
 * looked for in the language DLL if one is in use, else in the INI and then in the library. The
 * tests fill in the host's fields before the load, because a loaded language stays until
 * ResetLanguageForTests.
 */
#include "dspdll/services/DllInstance.h"
#include "dspdll/DspDllMain.h"
#include "dspdll/services/HostStartup.h"
#include "dspdll/services/LanguageDll.h"
#include "LanguageTestSupport.h"
#include "dspdll/services/ResString.h"
#include "foundation/VqResourceHandle.h"
#include "foundation/VqString.h"
#include "platform/mfc/MfcApp.h"
#include "resources/resource.h"

#include <string>

namespace {

const char kSpanishIni[] = "[IDS_OK]\r\nname=Okay\r\n";

// The entries meet different rules: a plain text, a format that fits, a format with other
// conversions, an empty value, and a number in place of a name. In the file, \n is a backslash and
// an n, which LoadResString has to answer as a line break.
const char kGermanIni[] = "[IDS_OK]\r\nname=Okay\r\n"
                          "[IDS_FILE_NOT_EXIST]\r\nname=Die Datei:\\n%s\\nfehlt.\r\n"
                          "[IDS_OVERWRITE_MULTIRECORD]\r\nname=%s%s%s%s%n\r\n"
                          "[IDS_YES]\r\nname=\r\n"
                          "[50020]\r\nname=Entfernen...\r\n";

} // namespace

TEST_F(LanguageTest, IndexTwentyFiveLoadsTheSpanishDll) {
    host->languageIndex = 25;
    ASSERT_TRUE(LoadLanguageDll(host.get()));
    EXPECT_STREQ("es", GetLanguageCode());
    // The table names no charset for index 25 (-1), and that ends up as 0.
    EXPECT_EQ(0, GetLanguageCharset());
    EXPECT_EQ(0, GetModuleCharset()) << "the charset reaches the GUI start-up";
    ASSERT_TRUE(IsLanguageDllInUse());
    EXPECT_NE(GetDllInstanceHandle(), AfxGetResourceHandle());
    EXPECT_STREQ("Aceptar", LoadResString(IDS_OK));
    EXPECT_STREQ("&Cancelar", LoadResString(IDS_CANCEL, "Cancel"));
    EXPECT_STREQ("El archivo:\n%s\nno se puede abrir.", LoadResString(IDS_OPEN_ERROR_1P));
    // Strings the language DLL lacks fall back to the caller's text, else to nothing.
    EXPECT_STREQ("Yes!", LoadResString(IDS_YES, "Yes!"));
    EXPECT_STREQ("", LoadResString(IDS_YES));
}

TEST_F(LanguageTest, IndexFortyIsEnglishAndKeepsTheLibrarysResources) {
    ASSERT_TRUE(LoadLanguageDll(host.get()));
    EXPECT_STREQ("en", GetLanguageCode());
    EXPECT_FALSE(IsLanguageDllInUse()) << "there is no English language DLL";
    ASSERT_NE(nullptr, AfxGetResourceHandle()) << "a failed load installs no null handle";
    EXPECT_EQ(GetDllInstanceHandle(), AfxGetResourceHandle());
    EXPECT_STREQ("OK", LoadResString(IDS_OK, "fallback"));
    EXPECT_STREQ("The file:\n%s\ndoes not exist.", LoadResString(IDS_FILE_NOT_EXIST));
    EXPECT_STREQ("Preset from other directory (not from \"FX\" directory)", LoadResString(IDS_NO_PRESET));
    EXPECT_STREQ("Delete...", LoadResString(50020));
    EXPECT_STREQ("3,22", LoadResString(IDS_INTERFACE_VERSION));
    EXPECT_STREQ("missing", LoadResString(49999, "missing"));
}

TEST_F(LanguageTest, HostRecordChoosesGermanAndKeepsTheLcid) {
    host->languageCode = "de";
    host->languageNumbers = true;
    host->languageCharset = 0;
    host->languageFlags = 1;
    host->languageLcid = 0x0407;
    ASSERT_TRUE(LoadLanguageDll(host.get()));
    EXPECT_STREQ("de", GetLanguageCode());
    EXPECT_EQ(0, GetLanguageCharset());
    EXPECT_EQ(0, GetLanguageLcid()) << "flags bit 0 keeps the previous LCID";
    EXPECT_EQ(0, host->Calls(27)) << "the host's code makes the language index unnecessary";
    ASSERT_TRUE(IsLanguageDllInUse());
    EXPECT_STREQ("Anwenden", LoadResString(IDS_OK));
}

TEST_F(LanguageTest, HostRecordNumbers) {
    struct Case {
        // Charsets 3 and -5 are not accepted and end as 1, while 204 and 255 are kept. The LCID is
        // taken unless bit 0 of the flags is set: flags 2 lets 0x0C0A through, flags 1 leaves the
        // 0 from before.
        int charset, flags, lcid;
        int expectCharset, expectLcid;
    } cases[] = {
        {204, 0, 0x0419, 204, 0x0419},
        {3, 0, 0, 1, 0},
        {255, 2, 0x0C0A, 255, 0x0C0A},
        {-5, 1, 0x0C0A, 1, 0},
    };
    for (const Case& c : cases) {
        // The load runs once per state, so without this the second case would still see the first
        // one's numbers.
        ResetLanguageForTests();
        host->languageCode = "es";
        host->languageNumbers = true;
        host->languageCharset = c.charset;
        host->languageFlags = c.flags;
        host->languageLcid = c.lcid;
        LoadLanguageDll(host.get());
        EXPECT_EQ(c.expectCharset, GetLanguageCharset()) << c.charset;
        EXPECT_EQ(c.expectLcid, GetLanguageLcid()) << c.lcid;
        // A specific LCID switches the thread locale for the load only.
        LCID before = GetThreadLocale();
        EXPECT_STREQ("Aceptar", LoadResString(IDS_OK));
        EXPECT_EQ(before, GetThreadLocale());
    }
}

TEST_F(LanguageTest, HostCodesThatAreNoFileNamesFallBackToTheTable) {
    // Codes with path characters, of eleven letters or of a single one must not reach a file path,
    // and the last would also act as a format. Index 26 then gives es, and the checks show that
    // both the INI path and the DLL follow it.
    for (const char* code : {"..\\..\\evil", "abcdefghijk", "e", "es.dll\\x", "%s%s%s"}) {
        ResetLanguageForTests();
        host->languageCode = code;
        host->languageIndex = 26;
        host->folders[0] = temp.Path();
        LoadLanguageDll(host.get());
        EXPECT_STREQ("es", GetLanguageCode()) << code;
        EXPECT_EQ(temp.Path() + "translation-es.ini", std::string(GetTranslationIniPath())) << code;
        EXPECT_TRUE(IsLanguageDllInUse()) << code;
    }
}

TEST_F(LanguageTest, RunsOnceOnly) {
    host->languageIndex = 25;
    LoadLanguageDll(host.get());
    // This host would choose another language, so a repeated load would show in the code as well
    // as in the call counts.
    CSubstituteHost other;
    other.languageIndex = 1;
    other.languageCode = "fr";
    host->ResetCalls();
    EXPECT_TRUE(LoadLanguageDll(&other));
    EXPECT_TRUE(LoadLanguageDll(host.get()));
    EXPECT_EQ(0, other.Calls(40) + other.Calls(27) + host->Calls(40) + host->Calls(27));
    EXPECT_STREQ("es", GetLanguageCode());
}

TEST_F(LanguageTest, WithoutHostEnglishAndNoTranslationFile) {
    // The folder is on offer but must stay unused: with a null host, the registered one is not
    // asked either.
    host->folders[0] = temp.Path();
    ASSERT_TRUE(LoadLanguageDll(nullptr));
    EXPECT_STREQ("en", GetLanguageCode());
    EXPECT_STREQ("", GetTranslationIniPath());
    EXPECT_EQ(0, host->Calls(40) + host->Calls(24) + host->Calls(27));
}

TEST_F(LanguageTest, TranslationIniWithoutLanguageDll) {
    host->languageCode = "de-AT"; // no such language DLL
    // The host may answer with a file in place of a folder: host.exe is cut off and the INI is
    // found beside it.
    host->folders[0] = temp.Path() + "host.exe";
    temp.Write("translation-de-AT.ini", kGermanIni);
    LoadLanguageDll(host.get());
    ASSERT_FALSE(IsLanguageDllInUse());
    EXPECT_EQ(temp.Path() + "translation-de-AT.ini", std::string(GetTranslationIniPath()));
    EXPECT_STREQ("translation-de-AT.ini", GetTranslationFileName());
    EXPECT_STREQ("Okay", LoadResString(IDS_OK));
    EXPECT_STREQ("Die Datei:\n%s\nfehlt.", LoadResString(IDS_FILE_NOT_EXIST));
    // A translation with other conversions than the library's text is not used as a format.
    EXPECT_STREQ("The following files already exist:\n%sWould you like to overwrite these files?",
                 LoadResString(IDS_OVERWRITE_MULTIRECORD));
    EXPECT_STREQ("Yes", LoadResString(IDS_YES)) << "an empty value is no translation";
    EXPECT_STREQ("Delete...", LoadResString(50020)) << "a string without a name is never translated";

    CVqString text;
    // Uses the translation as a real format, which is why its conversions have to match the
    // library's: one %s takes the one argument.
    text.Format(LoadResString(IDS_FILE_NOT_EXIST), "C:\\a.wav");
    EXPECT_STREQ("Die Datei:\nC:\\a.wav\nfehlt.", text);
}

TEST_F(LanguageTest, LanguageDllWinsOverTranslationIni) {
    host->languageIndex = 25;
    host->folders[0] = temp.Path();
    // The INI says Okay for the same string, so the answer tells which source was used.
    temp.Write("translation-es.ini", kSpanishIni);
    LoadLanguageDll(host.get());
    ASSERT_TRUE(IsLanguageDllInUse());
    EXPECT_STREQ("Aceptar", LoadResString(IDS_OK));
}

TEST_F(LanguageTest, LanguageDllTextsAreCheckedAsFormats) {
    host->languageIndex = 25;
    LoadLanguageDll(host.get());
    ASSERT_TRUE(IsLanguageDllInUse());
    // "%d ... %s" in the DLL against "%s" of the library.
    EXPECT_STREQ("The file:\n%s\ndoes not exist.", LoadResString(IDS_FILE_NOT_EXIST));
    // Here the DLL and the library agree on the conversions (%s, %ld, %ld), so the Spanish text is
    // kept.
    EXPECT_STREQ("Error de escritura en\n%s\n(%ld de %ld bytes)", LoadResString(IDS_WRITE_ERROR_3P));
}

TEST_F(LanguageTest, FreeLanguageDllGivesBackTheLibrarysResources) {
    host->languageIndex = 25;
    LoadLanguageDll(host.get());
    ASSERT_TRUE(IsLanguageDllInUse());
    FreeLanguageDll();
    EXPECT_FALSE(IsLanguageDllInUse());
    EXPECT_EQ(GetDllInstanceHandle(), AfxGetResourceHandle());
    EXPECT_STREQ("OK", LoadResString(IDS_OK));
    FreeLanguageDll(); // a second call does nothing
    EXPECT_EQ(GetDllInstanceHandle(), AfxGetResourceHandle());
}

namespace {
// A module mapped as data answers its view as committed memory; a freed one answers nothing.
bool IsMapped(HINSTANCE module) {
    MEMORY_BASIC_INFORMATION info = {};
    void* base = reinterpret_cast<void*>(reinterpret_cast<ULONG_PTR>(module) & ~static_cast<ULONG_PTR>(3));
    return VirtualQuery(base, &info, sizeof info) == sizeof info && info.State == MEM_COMMIT;
}
} // namespace

TEST_F(LanguageTest, FreeLanguageDllFreesTheDllWhoeverResetTheHandles) {
    HINSTANCE library = GetDllInstanceHandle();
    HINSTANCE other = GetModuleHandleA(nullptr);
    // Others may replace the handles between load and free: neither, MFC's by the library or by a
    // foreign module, the Vq one, or both. The DLL must be unmapped in every row, so the free
    // cannot rely on finding its handle still installed.
    struct Case {
        HINSTANCE afxSetTo, vqSetTo; // null: left to the language DLL
    } cases[] = {{nullptr, nullptr}, {library, nullptr}, {other, nullptr}, {nullptr, other}, {other, other}};
    for (const Case& c : cases) {
        ResetLanguageForTests();
        host->languageIndex = 25;
        LoadLanguageDll(host.get());
        ASSERT_TRUE(IsLanguageDllInUse());
        // Kept before the free, since the getters no longer lead to the DLL afterwards.
        HINSTANCE dll = AfxGetResourceHandle();
        ASSERT_TRUE(IsMapped(dll));
        if (c.afxSetTo) AfxSetResourceHandle(c.afxSetTo);
        if (c.vqSetTo) VqSetResourceHandle(c.vqSetTo);
        FreeLanguageDll();
        const int index = static_cast<int>(&c - cases);
        EXPECT_FALSE(IsLanguageDllInUse()) << index;
        EXPECT_FALSE(IsMapped(dll)) << index;
        // Handles that someone else set stay theirs; ours go back to the library.
        EXPECT_EQ(c.afxSetTo ? c.afxSetTo : library, AfxGetResourceHandle()) << index;
        if (c.vqSetTo)
            EXPECT_EQ(c.vqSetTo, VqGetResourceHandle()) << index;
        else
            EXPECT_NE(dll, VqGetResourceHandle()) << index;
        // Undoes the foreign handles, so the next row starts from the library's resources.
        AfxSetResourceHandle(library);
        VqSetResourceHandle(nullptr);
    }
}

TEST_F(LanguageTest, FirstDspDllMainLoadsTheLanguage) {
    host->languageIndex = 4;
    AudioEffectFormat record = {};
    record.host = host.get();
    int major = 3, minor = 0, error = 0;
    // The call returns no effect and error 5, yet the language is loaded on the way. Index 4 leads
    // to es, just as 25 does.
    IAudioEffect* effect = DspDllMain(5, &record, &major, &minor, 0, &error);
    EXPECT_EQ(nullptr, effect);
    EXPECT_EQ(5, error);
    EXPECT_TRUE(IsLanguageLoaded());
    EXPECT_STREQ("es", GetLanguageCode());
    EXPECT_STREQ("Aceptar", LoadResString(IDS_OK));
}
