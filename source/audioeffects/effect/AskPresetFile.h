// The file-dialog loop of preset files: asks again while an opened file does not exist.
#pragma once

class IAudioEffectHost;

struct AudioEffectPresetFileRequest {
    IAudioEffectHost* host; // may be null
    int mode;               // 0 save, 1 or 2 open
    const char* extension;  // given to the chosen path when not empty
    bool checkExists;       // open mode: a missing file asks for another name
};

// Runs the file dialog (RunFileDialog's arguments; request may be null: open mode, no checks). 0 when
// nothing was chosen, else the dialog's result with the path in the destination, or in the shared
// result path when destination is null.
int AskPresetFile(int titleId, char* folder, char* fileName, const char* filter, int flags, int* optionWord,
                  char* destination, const AudioEffectPresetFileRequest* request);
