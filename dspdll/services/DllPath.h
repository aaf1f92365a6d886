// Small path and text helpers of the module (narrow strings).
#pragma once

#include "foundation/VqString.h"

#include <cstddef>

// The library's own file path. With adjust, a trailing "x64" (else "Win64") is cut from its folder.
// False when the instance handle is not set, the call fails or the buffer is too small.
bool GetModulePath(char* buffer, int size, bool adjust);
// The adjust step alone: cuts a trailing "x64" (else "Win64") from the folder of path.
CVqString AdjustModuleFolder(const char* path);

// Appends a backslash unless text is empty or already ends with one.
void AddBackslash(CVqString& text);
// The same on a buffer of size characters; nothing is appended when it would not fit.
void AddBackslash(char* buffer, size_t size);
// Removes one trailing backslash from a text of two or more characters.
void RemoveBackslash(char* text);
void RemoveBackslash(CVqString& text);

// out = folder, a backslash unless folder ends with one, name without a leading backslash.
void JoinPath(const char* folder, const char* name, CVqString& out);
// The same into a module-global buffer; the answer stays valid until the next call.
const char* JoinPathGlobal(const char* folder, const char* name);
// Appends a backslash when missing, name without a leading backslash and, with ext, a full stop
// (unless ext starts with one) and ext.
void AppendFileName(CVqString& path, const char* name, const char* ext);
// folder = drive and directory, file = name and extension.
void SplitFolderAndFile(const char* path, CVqString& folder, CVqString& file);
// Rebuilds path with a new extension (see the definition for the two switches).
void ChangeExtension(CVqString& path, const char* ext, bool replace, bool appendDifferent);
// Creates the folder and its missing parents; an existing folder counts as success.
bool CreateDirectoryPath(const char* path);
// Copies src truncated to size - 1 characters, always terminated; null src gives "".
char* CopyTextLimited(char* dst, const char* src, size_t size);

// Path parts as _splitpath gives them (directory with its trailing backslash, extension with its dot).
struct DllPathParts {
    CVqString drive, directory, title, extension;
};
void SplitPathParts(const char* path, DllPathParts& parts);
