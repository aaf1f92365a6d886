// Stand-in for the JPEG library the image loaders bind by ordinal: 2 initialise, 3 free, 4 read.
// The size is read from the file's frame header; decoding is done by GDI+, and only into a picture of
// that size that the caller made.
#pragma once

// Status of every call; 0 is success.
enum IJLERR {
    IJL_OK = 0,
    IJL_BAD_ARGUMENT = -1,
    IJL_CANNOT_OPEN = -2,
    IJL_NOT_JPEG = -3,
    IJL_DECODE_ERROR = -4,
    IJL_BAD_DIB_LAYOUT = -5,
    IJL_NOT_INITIALISED = -6,
};

// Read modes.
enum IJLIOTYPE {
    IJL_JFILE_READPARAMS = 0,     // the file's width, height and channels, from its header alone
    IJL_JFILE_READWHOLEIMAGE = 2, // decode into the DIB fields
};

enum IJL_COLOR { IJL_RGB = 1, IJL_BGR = 2 };

struct IjlSession;

// What the caller and the library exchange; zero it, then initialise.
struct JPEG_CORE_PROPERTIES {
    // Output picture: rows of DIBWidth x DIBChannels bytes each followed by DIBPadBytes; a negative
    // DIBHeight asks for bottom-up rows (the first row in the buffer is the bottom of the picture).
    unsigned char* DIBBytes;
    int DIBWidth;
    int DIBHeight;
    int DIBPadBytes;
    int DIBChannels;
    int DIBColor; // IJL_BGR is the one supported order
    // Input file.
    const char* JPGFile;
    int JPGWidth;
    int JPGHeight;
    int JPGChannels;
    IjlSession* session; // the library's own
};

typedef int (*IjlInitProc)(JPEG_CORE_PROPERTIES* properties);
typedef int (*IjlFreeProc)(JPEG_CORE_PROPERTIES* properties);
typedef int (*IjlReadProc)(JPEG_CORE_PROPERTIES* properties, int mode);

// The library's entry of an ordinal, as the loader binds it; null for an unknown ordinal.
void* IjlGetProcByOrdinal(unsigned int ordinal);

int ijlInit(JPEG_CORE_PROPERTIES* properties);
int ijlFree(JPEG_CORE_PROPERTIES* properties);
int ijlRead(JPEG_CORE_PROPERTIES* properties, int mode);
