// The popup menu of preset names (command 39) and the module-wide store of its item texts, which
// stay valid for owner-drawn entries until the next menu is built or the library unloads.
#pragma once

#include "platform/WinCommon.h"

class CPtrArray;
class IAudioEffect;

// Bytes of one stored item text.
constexpr int PRESET_MENU_TEXT_BYTES = 65;
// Option bit 0: the entries are owner-drawn, their item data the text's address.
constexpr unsigned int PRESET_MENU_OWNERDRAW = 0x1;

// Adds the display names of effect's list listIndex, then those of other's list otherListIndex, with
// command ids from firstId to lastId. False for a missing effect, a handle that is not a menu or a store
// that cannot be made.
bool BuildPresetMenu(IAudioEffect* effect, IAudioEffect* other, HMENU menu, int firstId, int lastId,
                     int listIndex, int otherListIndex, unsigned int options);

// The store, emptied (or newly made); null when it cannot be made.
CPtrArray* ResetMenuStringArray();
// Empties and deletes the store (library unload).
void FreeMenuStringArray();
