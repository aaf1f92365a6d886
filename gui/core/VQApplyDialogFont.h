// The dialog font override applied to a dialog template before the dialog is created.
#pragma once

#include "platform/WinCommon.h"

// When the dialog font applies on this system, copies the named dialog template (from the module that
// holds it, else the given template) with the dialog font into new memory for the caller
// (*templateHandle, to be freed with GlobalFree), finds the template's RT_DLGINIT data of the same name
// (null when there is none) and clears *templateName: the caller then creates the dialog from the
// handle. False, and nothing changed, when the override does not apply or the template cannot be had.
bool ApplyDialogFontImpl(LPCSTR* templateName, HGLOBAL* templateHandle, const DLGTEMPLATE* templatePointer,
                         void** initData, HGLOBAL* initHandle);
