// The file choice of the effect framework: the file dialog with its recent-folder box, or the hook set
// in its place.
#pragma once

#include "platform/WinCommon.h"

class IAudioEffectHost;

// Size of the folder, file-name and output buffers of RunFileDialog.
constexpr int EFFECT_DIALOG_PATH_LENGTH = MAX_PATH;

// Shows the file dialog. folder and fileName (EFFECT_DIALOG_PATH_LENGTH characters, in/out, may be null)
// give the start and receive the choice (the folder with its trailing backslash; one trailing backslash
// of the initial folder is removed in place); filter is a string id (at most 0x10000, as
// MAKEINTRESOURCE) or a text, of which 2047 characters are used; flags 4 selects the second template
// and its check box; optionWord (may be null) bit 4 is that check box, in and out; output null: the
// shared result path. 1 when a file was chosen (its full path in the output), 0 when cancelled, failed
// or when the choice does not fit the buffers (output emptied, the other buffers kept).
int RunFileDialog(int titleId, char* folder, char* fileName, const char* filter, int flags, int* optionWord,
                  char* output, IAudioEffectHost* host, bool openMode);
// The module's shared result-path buffer (EFFECT_DIALOG_PATH_LENGTH characters).
char* GetFileDialogResultPath();
