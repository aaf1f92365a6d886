// Length and printf helpers shared by the narrow string classes.
#pragma once

#include <cstdarg>

// strlen as an int; 0 for null, -1 when longer than INT_MAX / 2 (too long to grow safely).
int WinTextLength(const char* text);

// The exact length printf output of format has, or -1 for a null or bad format.
int WinFormatLength(const char* format, va_list args);

// Writes the output into buffer, which holds length characters and a NUL; returns the count written.
int WinFormatInto(char* buffer, int length, const char* format, va_list args);
