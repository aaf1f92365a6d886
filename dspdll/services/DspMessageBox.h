// The library's message boxes, plain and through the host. Every box goes through the one replaceable
// seam of the MFC layer (AfxShowMessageBox) so that nothing can block a test.
#pragma once

#include "platform/mfc/MfcApp.h"

typedef AFX_MESSAGEBOX_HOOK DspMessageBoxHook;

// Installs a hook in place of MessageBoxA (the MFC layer's hook); answers the previous one (null: the
// system box).
DspMessageBoxHook SetDspMessageBoxHook(DspMessageBoxHook hook);

// Host flag group 5: set by the host to suppress the library's boxes, raised while one is open.
constexpr int DSP_HOST_FLAG_GROUP_MESSAGES = 5;
constexpr int DSP_HOST_FLAG_NO_MESSAGEBOX = 0x8000000;
constexpr int DSP_HOST_FLAG_MESSAGEBOX_OPEN = 0x1000000;

// Tells the host a modal box or dialog is about to open (Request 7).
void TellHostBoxOpens();
// MessageBoxA without owner and with an empty caption; returns the button.
int ShowMessageBox(const char* text, UINT type);
// Tells the host a modal box is about to open (Request 7), then as ShowMessageBox.
int ShowHostMessageBox(const char* text, UINT type);
// The same as ShowHostMessageBox.
int ShowDspMessageBox(const char* text, UINT type);
// The text of a string id: nothing while the host suppresses boxes, else offered to the host
// (Request 8), else shown here with the open flag raised. Returns the button, 0 when none was shown.
int ShowErrorBox(unsigned int id, UINT type);
// Request 9 with the text.
void PassTextToHost(const char* text);
