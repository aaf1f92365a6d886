/*
 * Asks Windows which module holds this function's address; the handle carries no reference to
 * free.
 */
#include "platform/WinModule.h"

HINSTANCE WinOwnModule() {
    HMODULE module = nullptr;
    ::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                             GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         reinterpret_cast<LPCSTR>(&WinOwnModule), &module);
    return module;
}
