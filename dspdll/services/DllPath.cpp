#include "dspdll/services/DllPath.h"

#include "dspdll/services/DllInstance.h"

#include <cstring>

namespace {

bool IsSlash(char c) {
    return c == '\\' || c == '/';
}

bool EndsWithBackslash(const char* text) {
    size_t n = text ? std::strlen(text) : 0;
    return n > 0 && text[n - 1] == '\\';
}

const char* SkipLeadingBackslash(const char* name) {
    if (!name) return "";
    return *name == '\\' ? name + 1 : name;
}

bool EndsWithNoCase(const CVqString& text, const char* tail) {
    int n = text.GetLength(), m = static_cast<int>(std::strlen(tail));
    return n >= m && _stricmp(static_cast<const char*>(text) + n - m, tail) == 0;
}

// Creates one folder; an existing folder is success.
bool CreateOneFolder(const char* path) {
    if (CreateDirectoryA(path, nullptr)) return true;
    DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

} // namespace

void SplitPathParts(const char* path, DllPathParts& parts) {
    parts = DllPathParts();
    if (!path || !*path) return;
    const char* rest = path;
    if (rest[0] && rest[1] == ':') {
        parts.drive = CVqString(path).Left(2);
        rest += 2;
    }
    const char* lastSlash = nullptr;
    for (const char* p = rest; *p; ++p)
        if (IsSlash(*p)) lastSlash = p;
    const char* file = rest;
    if (lastSlash) {
        parts.directory = CVqString(rest).Left(static_cast<int>(lastSlash - rest) + 1);
        file = lastSlash + 1;
    }
    const char* dot = std::strrchr(file, '.');
    if (dot) {
        parts.title = CVqString(file).Left(static_cast<int>(dot - file));
        parts.extension = dot;
    } else {
        parts.title = file;
    }
}

CVqString AdjustModuleFolder(const char* path) {
    DllPathParts parts;
    SplitPathParts(path, parts);
    CVqString folder = parts.drive + parts.directory;
    RemoveBackslash(folder);
    int cut = 0;
    if (EndsWithNoCase(folder, "x64"))
        cut = 3;
    else if (EndsWithNoCase(folder, "Win64"))
        cut = 5;
    if (cut == 0) return CVqString(path);
    folder = folder.Left(folder.GetLength() - cut);
    AddBackslash(folder);
    return folder + parts.title + parts.extension;
}

bool GetModulePath(char* buffer, int size, bool adjust) {
    if (!buffer || size <= 0) return false;
    buffer[0] = 0;
    HINSTANCE instance = GetDllInstanceHandle();
    if (!instance) return false;
    DWORD n = GetModuleFileNameA(instance, buffer, static_cast<DWORD>(size));
    if (n == 0 || n >= static_cast<DWORD>(size)) {
        buffer[0] = 0;
        return false;
    }
    if (adjust) {
        CVqString adjusted = AdjustModuleFolder(buffer);
        CopyTextLimited(buffer, adjusted, static_cast<size_t>(size));
    }
    return true;
}

void AddBackslash(CVqString& text) {
    if (!text.IsEmpty() && !EndsWithBackslash(text)) text += "\\";
}

void AddBackslash(char* buffer, size_t size) {
    if (!buffer || !*buffer || EndsWithBackslash(buffer)) return;
    size_t n = std::strlen(buffer);
    if (n + 2 > size) return;
    buffer[n] = '\\';
    buffer[n + 1] = 0;
}

void RemoveBackslash(char* text) {
    size_t n = text ? std::strlen(text) : 0;
    if (n >= 2 && text[n - 1] == '\\') text[n - 1] = 0;
}

void RemoveBackslash(CVqString& text) {
    if (text.GetLength() >= 2 && EndsWithBackslash(text)) text = text.Left(text.GetLength() - 1);
}

void JoinPath(const char* folder, const char* name, CVqString& out) {
    CVqString result(folder ? folder : "");
    if (!EndsWithBackslash(result)) result += "\\";
    result += SkipLeadingBackslash(name);
    out = result;
}

const char* JoinPathGlobal(const char* folder, const char* name) {
    static CVqString path;
    JoinPath(folder, name, path);
    return path;
}

void AppendFileName(CVqString& path, const char* name, const char* ext) {
    if (!EndsWithBackslash(path)) path += "\\";
    path += SkipLeadingBackslash(name);
    if (ext && *ext) {
        if (*ext != '.') path += ".";
        path += ext;
    }
}

void SplitFolderAndFile(const char* path, CVqString& folder, CVqString& file) {
    DllPathParts parts;
    SplitPathParts(path, parts);
    folder = parts.drive + parts.directory;
    file = parts.title + parts.extension;
}

void ChangeExtension(CVqString& path, const char* ext, bool replace, bool appendDifferent) {
    if (!ext) ext = "";
    DllPathParts parts;
    SplitPathParts(path, parts);
    CVqString dotted = *ext == '.' || !*ext ? CVqString(ext) : CVqString(".") + ext;
    if (appendDifferent && !parts.extension.IsEmpty() && _stricmp(parts.extension, dotted) != 0) {
        parts.title += parts.extension;
        parts.extension.Empty();
    }
    if (replace || parts.extension.IsEmpty()) parts.extension = dotted;
    path = parts.drive + parts.directory + parts.title + parts.extension;
}

bool CreateDirectoryPath(const char* path) {
    if (!path || !*path) return false;
    CVqString folder(path);
    RemoveBackslash(folder);
    if (CreateOneFolder(folder)) return true;
    int slash = folder.ReverseFindOneOf("\\/");
    if (slash <= 0) return false;
    CVqString parent = folder.Left(slash);
    if (parent.GetLength() == 2 && static_cast<const char*>(parent)[1] == ':')
        return false; // the drive itself is missing
    return CreateDirectoryPath(parent) && CreateOneFolder(folder);
}

char* CopyTextLimited(char* dst, const char* src, size_t size) {
    if (!dst || size == 0) return dst;
    if (!src) src = "";
    size_t n = std::strlen(src);
    if (n > size - 1) n = size - 1;
    std::memcpy(dst, src, n);
    dst[n] = 0;
    return dst;
}
