// The key state the question dialogs read for the Escape latch and the wait for its release:
// GetAsyncKeyState unless a test replaces it.
#pragma once

#include "platform/WinCommon.h"

typedef SHORT (*QuestionKeyStateHook)(int key);

// True while the key is down.
bool IsQuestionKeyDown(int key);
// Installs a replacement (null: the system's); answers the previous one.
QuestionKeyStateHook SetQuestionKeyStateHook(QuestionKeyStateHook hook);
