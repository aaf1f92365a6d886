#include "gui/dialogs/QuestionKeyState.h"

namespace {

QuestionKeyStateHook g_hook = nullptr;

} // namespace

bool IsQuestionKeyDown(int key) {
    const SHORT state = g_hook != nullptr ? g_hook(key) : ::GetAsyncKeyState(key);
    return (state & 0x8000) != 0;
}

QuestionKeyStateHook SetQuestionKeyStateHook(QuestionKeyStateHook hook) {
    const QuestionKeyStateHook previous = g_hook;
    g_hook = hook;
    return previous;
}
