// The printf conversions of a text, so that an outside text can be checked before it is used as a format.
#pragma once

#include <string>

// Appends one code per argument the format consumes (a '*' width or precision counts as an int).
// False for a format that is not accepted: %n, positional arguments, unknown or unfinished conversions.
bool GetFormatSignature(const char* format, std::string& signature);

// True when text consumes the same arguments in the same order as reference.
bool HaveSameConversions(const char* text, const char* reference);
