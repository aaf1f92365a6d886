// Copies at most length characters and always terminates at index length - 1.
#pragma once

char* CopyStringTruncated(char* destination, const char* source, int length);
