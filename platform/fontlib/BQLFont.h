// Stand-in for the maker's font library: tells whether the maker's own font family is installed.
#pragma once

class CBQLFont {
public:
    static bool Init();
    static bool IsZevraFontAvailable();
    static bool IsZevraFont(const char* faceName);
};
