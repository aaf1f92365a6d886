/*
 * Detaches and re-attaches the module by hand and checks what each step leaves behind. A language
 * DLL and an acquired FFT cache are put in place first, so that the detach has something to
 * release.
 */
#include "dspdll/services/DllInstance.h"
#include "dspdll/DllWinMain.h"
#include "source/audioeffects/lists/FftCache.h"
#include "dspdll/services/LanguageDll.h"
#include "LanguageTestSupport.h"
#include "dspdll/services/ResString.h"
#include "resources/resource.h"

TEST_F(LanguageTest, ApplicationObjectStartsAndEndsTheModule) {
    ASSERT_NE(nullptr, dynamic_cast<CDllWinMain*>(AfxGetApp()));
    EXPECT_EQ(GetModuleHandleA(nullptr), GetDllInstanceHandle()) << "InitInstance keeps the instance";

    // Index 40, English, has no language DLL and so could not show the release.
    host->languageIndex = 25;
    LoadLanguageDll(host.get());
    AcquireFftCache();
    ASSERT_TRUE(IsLanguageDllInUse());
    ASSERT_GT(GetFftCacheUseCount(), 0);

    AfxTermModuleForTests(); // the detach runs ExitInstance
    EXPECT_FALSE(IsLanguageDllInUse());
    EXPECT_EQ(0, GetFftCacheUseCount()) << "the cache is released with force";
    EXPECT_FALSE(IsFftCacheBuilt());
    EXPECT_EQ(nullptr, GetDllInstanceHandle());
    EXPECT_EQ(GetModuleHandleA(nullptr), AfxGetResourceHandle());

    // The test environment attaches only once for the whole program, so later tests need the
    // module attached again.
    ASSERT_TRUE(AfxInitModuleForTests(GetModuleHandleA(nullptr)));
    EXPECT_EQ(GetModuleHandleA(nullptr), GetDllInstanceHandle());
    EXPECT_STREQ("OK", LoadResString(IDS_OK));
}
