// The questions the effect framework asks: two or three choices in a modal question dialog, with the
// host told that a box opens (request 7) and its flag of group 5 raised while it is open.
#pragma once

#include "platform/WinCommon.h"

// Answer of ShowThreeReq for its third button (the first is IDOK, the second IDCANCEL).
constexpr int EFFECT_DIALOG_THIRD_BUTTON = 5;
// Host flag group 5 while a question is open.
constexpr int QUESTION_FLAG_TWO_REQ = 0x2000000;
constexpr int QUESTION_FLAG_THREE_REQ = 0x4000000;

// true exactly when the dialog ended with OK. A state pointing at non-zero shows the check box; state
// then receives 1 when the box was shown and left unchecked, else 0. Flags as CTwoReq's.
bool ShowTwoReq(const char* message, const char* okText, const char* cancelText, int* state, UINT flags);
// The two button texts by string id (0: empty), then ShowTwoReq; a set hook answers instead.
bool ShowTwoReqByIds(const char* text, int firstId, int secondId, int* checkState, int flags);
// Three buttons by string id; answers IDOK, IDCANCEL (also for a cancel) or EFFECT_DIALOG_THIRD_BUTTON.
// A set hook answers instead.
int ShowThreeReq(const char* text, int firstId, int secondId, int thirdId, int flags);
