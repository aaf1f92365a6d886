// Value readers and parsers of skin files: colours, option names, numbers, rectangles and point lists.
#pragma once

#include "foundation/VQIniFileReader.h"
#include "platform/mfc/Mfc.h"

#include <cstddef>
#include <vector>

// Readers: a key that is absent or empty keeps the default, and so does a null reader. Values are
// read up to 511 characters.
COLORREF ReadColorKey(CVQIniFileReader* reader, const char* section, const char* key, COLORREF defaultColor);
// A present value replaces the default, even when none of its names is known.
unsigned ReadFlagsKey(CVQIniFileReader* reader, const char* section, const char* key, unsigned defaultFlags);
int ReadIntKey(CVQIniFileReader* reader, const char* section, const char* key, int defaultValue);
// Options from optionsKey (replacing the default), then the names of addKey added and those of
// removeKey removed.
unsigned ReadOptionKeys(CVQIniFileReader* reader, const char* section, const char* optionsKey,
                        const char* addKey, const char* removeKey, unsigned defaultOptions);
// False, and the default copied out, when the key is absent.
bool ReadRectKey(CVQIniFileReader* reader, const char* section, const char* key, RECT* rect,
                 const RECT* defaultRect);
bool ReadPointKey(CVQIniFileReader* reader, const char* section, const char* key, POINT* point,
                  const POINT* defaultPoint);

// Red, green and blue separated by commas or blanks; each component keeps its low byte.
bool ParseColor(const char* text, COLORREF* color);
// OR of the values of names joined by vertical bars; the default only without the vocabulary.
unsigned ParseFlagNames(const char* text, unsigned defaultFlags);
// Left, top, right and bottom separated by commas or blanks.
bool ParseRect(const char* text, RECT* rect);
// Groups of four numbers, written for example as (10,10,0,0)(-1,-1,10,10); returns the group count.
// Each group is {x offset, y offset, right distance, bottom distance} in left, top, right, bottom.
int ParsePointList(const char* text, std::vector<RECT>* records);
// Replaces *points with a new array (delete[]) of one point per record: a negative offset anchors the
// point to the right or bottom edge of rect at the group's distance. Returns the count; 0 and nothing
// changed without records or memory.
int ResolveAnchoredPoints(POINT** points, const std::vector<RECT>& records, const RECT* rect);
// The longest token of text between delimiters; the first of equally long ones.
void GetLongestToken(CString* longest, const char* text, const char* delimiters);
// Field n (from 1) of a text split by separator, copied with a terminating zero. False for a null
// argument, a text without separator, a missing field or a field that does not fit the buffer.
bool GetDelimitedField(const char* text, char* buffer, size_t bufferSize, const char* separator, int n);
bool GetDelimitedInt(const char* text, int* value, const char* separator, int n);
