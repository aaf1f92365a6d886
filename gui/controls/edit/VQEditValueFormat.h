// The numeric edit's text of a value and the value of a text, without fixed buffers.
#pragma once

#include <string>

// True for a format holding exactly one printf conversion of a double (flags, a width and a precision of
// at most two digits, e f g a in either case) besides literal text and "%%".
bool IsValueFormat(const char* format);
// The value printed with format, or with "%.2f" when format is not a value format.
std::string FormatEditValue(const char* format, double value);
// Reads a number from the start of text (leading blanks skipped) as scanf's "%lf" does; false when none
// is there or it is not a number.
bool ReadEditValue(const char* text, double* value);
