// Control values read from INI files through the private-profile functions, and a control's key prefix.
#pragma once

#include "platform/WinCommon.h"

#include <cstddef>

class CVQLegacyIniFileSupport {
public:
    // Size of the path, section and prefix fields and of a value read, with the terminating zero.
    static const size_t kFieldSize = MAX_PATH;

    CVQLegacyIniFileSupport();
    virtual ~CVQLegacyIniFileSupport() = default;

    // Texts longer than a field are cut to kFieldSize - 1 characters.
    virtual void SetKeyPrefix(const char* prefix);
    // Copies the prefix into dest (size characters with the zero), cut to fit.
    virtual void GetKeyPrefix(char* dest, size_t size) const;
    virtual void SetIniFile(const char* file, const char* section);

    // Each read takes the key from section (the stored default section when empty), else from fallback,
    // in file (the stored file when empty); the default stands when neither has a non-empty value.
    // TRUE when a value was read (and, for rectangles and colours, all its numbers parsed).

    // dest (destSize characters with the zero) becomes leading text and value, cut to fit.
    virtual BOOL ReadString(char* dest, size_t destSize, const char* leading, const char* defaultText,
                            const char* key, const char* file, const char* section, const char* fallback);
    // "left, top, right, bottom"; missing numbers are 0.
    virtual BOOL ReadRect(RECT* rect, const char* defaultText, const char* key, const char* file,
                          const char* section, const char* fallback);
    // Face from faceKey, "height, weight, italic, underline, no antialiasing, charset, quality" from
    // paramsKey; a face that cannot be used is read again from the keys with ".alternative".
    virtual BOOL ReadFont(LOGFONTA* font, const char* faceDefault, const char* paramsDefault,
                          const char* faceKey, const char* paramsKey, const char* file, const char* section,
                          const char* fallback);
    // "red, green, blue" as 0x00BBGGRR; missing numbers are 0.
    virtual BOOL ReadColor(COLORREF* color, const char* defaultText, const char* key, const char* file,
                           const char* section, const char* fallback);
    virtual BOOL ReadInt(int* value, int defaultValue, const char* key, const char* file, const char* section,
                         const char* fallback);

protected:
    // The value (or the default) into value[kFieldSize]; TRUE when a non-empty value was found.
    BOOL ReadValue(char* value, const char* defaultText, const char* key, const char* file,
                   const char* section, const char* fallback) const;

private:
    BOOL ReadFontOnce(LOGFONTA* font, const char* faceDefault, const char* paramsDefault, const char* faceKey,
                      const char* paramsKey, const char* file, const char* section, const char* fallback);

    char m_szIniFile[kFieldSize];
    char m_szSection[kFieldSize];
    char m_szKeyPrefix[kFieldSize];
};
