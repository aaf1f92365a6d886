// Copies at most length characters and always terminates at index length - 1.
#pragma once

char* CopyStringTruncated(char* destination, const char* source, int length);

// A copy of text on the heap (free it with delete[]); null for null text or when memory runs out.
char* DuplicateText(const char* text);
