// Library-wide font settings: the dialog font override, the default font of the controls, and which
// font faces may be used.
#pragma once

#include "platform/WinCommon.h"

// Dialog font modes: never override, override on systems of a language class in the mask, always.
constexpr int VQ_DIALOGFONT_NEVER = -1;
constexpr int VQ_DIALOGFONT_BY_LANGUAGE = 0;
// Language classes: 2 for Chinese, Japanese and Korean systems, 1 for every other.
constexpr int VQ_LANGUAGE_CLASS_OTHER = 1;
constexpr int VQ_LANGUAGE_CLASS_CJK = 2;

int GetSystemLanguageClass();
// The class of a language id (the primary language of its low 10 bits).
int LanguageClassOf(LANGID language);

int SetDialogFontMode(int mode);
int GetDialogFontMode();
void SetDialogFont(const char* face, unsigned short points);
const char* GetDialogFontFace();
unsigned short GetDialogFontSize();
void SetDialogFontLanguageMask(int mask);
int GetDialogFontLanguageMask();
// Whether a dialog template is to get the dialog font on this system.
bool ShouldOverrideDialogFont();

bool SetVistaDialogMode(bool on);
bool GetVistaDialogMode();

void GetDefaultFont(LOGFONTA* font);
void SetDefaultFont(const LOGFONTA* font);

// False only for a face of the maker's font library while that library reports its faces missing.
bool IsFontFaceUsable(const char* face);
