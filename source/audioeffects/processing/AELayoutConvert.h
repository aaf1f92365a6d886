// Layout arithmetic and the in-place layout conversion of sample blocks.
#pragma once

class IAudioEffect;

// An effect's layout property (property number given); 0 when the effect does not answer it.
int LayoutOf(IAudioEffect* effect, int property);

// Bytes per sample frame of a layout code (4 to 7); 0 for anything else.
inline int LayoutFrameBytes(int layout) {
    switch (layout) {
    case 4: // 16-bit mono
        return 2;
    case 5: // float mono
    case 6: // 16-bit stereo
        return 4;
    case 7: // float stereo
        return 8;
    default:
        return 0;
    }
}
// A byte length converted between layouts by the ratio of their frame sizes; 0 for an invalid layout.
int ConvertLayoutLength(int bytes, int from, int to);
// True when ConvertLayoutInPlace converts from one layout to the other (equal layouts included).
bool CanConvertLayout(int from, int to);
// Converts frames sample frames from one layout to the other in the same buffer (sized for the wider one).
// Answers 0, -1 for a conversion to 16-bit or to mono, -8 for a layout outside 4 to 7.
int ConvertLayoutInPlace(void* data, int frames, int from, int to);
