/*
 * Checks the process-wide font settings: language classes, the decision to override a dialog's
 * font, the default font and the test for usable faces. Setters change state that later tests see,
 * so the tests put back what they changed.
 */
#include "gui/core/VQFontSettings.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(FontSettings, LanguageClasses) {
    EXPECT_EQ(VQ_LANGUAGE_CLASS_CJK, LanguageClassOf(MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT)));
    EXPECT_EQ(VQ_LANGUAGE_CLASS_CJK, LanguageClassOf(MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_TRADITIONAL)));
    EXPECT_EQ(VQ_LANGUAGE_CLASS_CJK, LanguageClassOf(MAKELANGID(LANG_KOREAN, SUBLANG_DEFAULT)));
    EXPECT_EQ(VQ_LANGUAGE_CLASS_OTHER, LanguageClassOf(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)));
    EXPECT_EQ(VQ_LANGUAGE_CLASS_OTHER, LanguageClassOf(MAKELANGID(LANG_GERMAN, SUBLANG_DEFAULT)));
}

TEST(FontSettings, OverrideFollowsModeAndMask) {
    const int systemClass = GetSystemLanguageClass();
    const int mask = GetDialogFontLanguageMask();
    EXPECT_EQ(2, mask);
    // The mode found here is by language, and the last mode set below is the same, so the test
    // leaves it as it was.
    EXPECT_EQ(VQ_DIALOGFONT_BY_LANGUAGE, SetDialogFontMode(1)) << "answers the mode in force before";
    EXPECT_TRUE(ShouldOverrideDialogFont()) << "mode 1 overrides on every system";
    EXPECT_EQ(1, SetDialogFontMode(VQ_DIALOGFONT_NEVER));
    EXPECT_FALSE(ShouldOverrideDialogFont());
    SetDialogFontMode(VQ_DIALOGFONT_BY_LANGUAGE);
    EXPECT_EQ(systemClass == VQ_LANGUAGE_CLASS_CJK, ShouldOverrideDialogFont());
    // With the machine's own class as the mask, the by-language mode must say yes whatever the
    // system language is.
    SetDialogFontLanguageMask(systemClass);
    EXPECT_TRUE(ShouldOverrideDialogFont()) << "the system's class in the mask";
    SetDialogFontLanguageMask(mask);
    EXPECT_STREQ("Tahoma", GetDialogFontFace());
    EXPECT_EQ(8, GetDialogFontSize());
}

TEST(FontSettings, DefaultFont) {
    LOGFONTA font;
    GetDefaultFont(&font);
    EXPECT_EQ(10, font.lfHeight);
    EXPECT_EQ(FW_NORMAL, font.lfWeight);
    EXPECT_EQ(ANTIALIASED_QUALITY, font.lfQuality);
    EXPECT_STREQ("Arial", font.lfFaceName);
    // Both calls accept null; there is no result to compare.
    GetDefaultFont(nullptr);
    SetDefaultFont(nullptr);
    LOGFONTA changed = font;
    changed.lfHeight = 14;
    // Fills all 32 characters and leaves no terminator; reading back gives 31 of them, the last
    // place going to the null.
    std::memset(changed.lfFaceName, 'x', sizeof changed.lfFaceName);
    SetDefaultFont(&changed);
    LOGFONTA read;
    GetDefaultFont(&read);
    EXPECT_EQ(14, read.lfHeight);
    EXPECT_EQ(LF_FACESIZE - 1, static_cast<int>(std::strlen(read.lfFaceName))) << "the face stays terminated";
    // Puts back the font read at the start.
    SetDefaultFont(&font);
}

TEST(FontSettings, FacesOfOtherMakersAreUsable) {
    EXPECT_TRUE(IsFontFaceUsable("Arial"));
    EXPECT_TRUE(IsFontFaceUsable(nullptr));
}

} // namespace
