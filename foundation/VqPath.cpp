#include "foundation/VqPath.h"

#include "foundation/VqConvertedString.h"

#include <shlobj.h>
#include <shlwapi.h>

#include <cstring>

namespace VqOSAL {

namespace {

const int kNoCsidl = -1;

// CSIDL of each special-folder kind; kNoCsidl for the kinds resolved otherwise.
const int kKindCsidl[VqPath::eSpecialFolderCount] = {
    26,       // appdata
    35,       // common appdata
    46,       // common documents
    23,       // common programs
    22,       // common start menu
    24,       // common startup
    45,       // common templates
    kNoCsidl, // temporary folder
    33,       // cookies
    0,        // desktop
    16,       // desktop directory
    17,       // drives
    6,        // favorites
    20,       // fonts
    32,       // internet cache
    28,       // local appdata
    13,       // my music
    39,       // my pictures
    5,        // personal
    40,       // profile
    21,       // templates
    38,       // program files
    43,       // program files common
    37,       // system
    36,       // windows
    18,       // network
    19,       // nethood
    47,       // common admin tools
    53,       // common music
    58,       // common OEM links
    54,       // common pictures
    55,       // common video
    61,       // computers near me
    49,       // connections
    5,        // personal
    14,       // my video
    kNoCsidl, // plug-in folder under program files
    42,       // program files x86
    44,       // program files common x86
    56,       // resources
    57,       // localized resources
    41,       // system folder of 32-bit programs
    kNoCsidl, // host program's folder
    kNoCsidl, // host program's file path
    34,       // history
    48,       // admin tools
    59,       // CD burn area
};

struct CsidlFolderId {
    int csidl;
    const GUID* id;
};

// The CSIDL to KNOWNFOLDERID mapping that Windows documents.
const CsidlFolderId kCsidlFolderIds[] = {
    {0x0000, &FOLDERID_Desktop},
    {0x0001, &FOLDERID_InternetFolder},
    {0x0002, &FOLDERID_Programs},
    {0x0003, &FOLDERID_ControlPanelFolder},
    {0x0004, &FOLDERID_PrintersFolder},
    {0x0005, &FOLDERID_Documents},
    {0x0006, &FOLDERID_Favorites},
    {0x0007, &FOLDERID_Startup},
    {0x0008, &FOLDERID_Recent},
    {0x0009, &FOLDERID_SendTo},
    {0x000A, &FOLDERID_RecycleBinFolder},
    {0x000B, &FOLDERID_StartMenu},
    {0x000C, &FOLDERID_Documents},
    {0x000D, &FOLDERID_Music},
    {0x000E, &FOLDERID_Videos},
    {0x0010, &FOLDERID_Desktop},
    {0x0011, &FOLDERID_ComputerFolder},
    {0x0012, &FOLDERID_NetworkFolder},
    {0x0013, &FOLDERID_NetHood},
    {0x0014, &FOLDERID_Fonts},
    {0x0015, &FOLDERID_Templates},
    {0x0016, &FOLDERID_CommonStartMenu},
    {0x0017, &FOLDERID_CommonPrograms},
    {0x0018, &FOLDERID_CommonStartup},
    {0x0019, &FOLDERID_PublicDesktop},
    {0x001A, &FOLDERID_RoamingAppData},
    {0x001B, &FOLDERID_PrintHood},
    {0x001C, &FOLDERID_LocalAppData},
    {0x001D, &FOLDERID_Startup},
    {0x001E, &FOLDERID_CommonStartup},
    {0x001F, &FOLDERID_Favorites},
    {0x0020, &FOLDERID_InternetCache},
    {0x0021, &FOLDERID_Cookies},
    {0x0022, &FOLDERID_History},
    {0x0023, &FOLDERID_ProgramData},
    {0x0024, &FOLDERID_Windows},
    {0x0025, &FOLDERID_System},
    {0x0026, &FOLDERID_ProgramFiles},
    {0x0027, &FOLDERID_Pictures},
    {0x0028, &FOLDERID_Profile},
    {0x0029, &FOLDERID_SystemX86},
    {0x002A, &FOLDERID_ProgramFilesX86},
    {0x002B, &FOLDERID_ProgramFilesCommon},
    {0x002C, &FOLDERID_ProgramFilesCommonX86},
    {0x002D, &FOLDERID_CommonTemplates},
    {0x002E, &FOLDERID_PublicDocuments},
    {0x002F, &FOLDERID_CommonAdminTools},
    {0x0030, &FOLDERID_AdminTools},
    {0x0031, &FOLDERID_ConnectionsFolder},
    {0x0035, &FOLDERID_PublicMusic},
    {0x0036, &FOLDERID_PublicPictures},
    {0x0037, &FOLDERID_PublicVideos},
    {0x0038, &FOLDERID_ResourceDir},
    {0x0039, &FOLDERID_LocalizedResourcesDir},
    {0x003A, &FOLDERID_CommonOEMLinks},
    {0x003B, &FOLDERID_CDBurning},
    {0x003D, &FOLDERID_NetworkFolder},
};

typedef HRESULT(WINAPI* SHGetKnownFolderPathFn)(const GUID& id, DWORD flags, HANDLE token, PWSTR* path);

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

char FirstChar(const CVqString& s) {
    return static_cast<const char*>(s)[0];
}

char LastChar(const CVqString& s) {
    int n = s.GetLength();
    return n > 0 ? static_cast<const char*>(s)[n - 1] : '\0';
}

// Text argument of the setters: null counts as empty, a small value is not a resource id.
CVqString TextOf(const char* text) {
    CVqString s;
    s = text;
    return s;
}

// Separator and dot positions of text[from, length), stepping over double-byte characters.
struct SplitMarks {
    int firstSeparator = -1;
    int lastSeparator = -1;
    int lastDot = -1;
};

SplitMarks ScanMarks(const char* text, int from, int length) {
    SplitMarks marks;
    for (int i = from; i < length; ++i) {
        char c = text[i];
        if (::IsDBCSLeadByte(static_cast<BYTE>(c)) && i + 1 < length) {
            ++i;
        } else if (IsSeparator(c)) {
            if (marks.firstSeparator < 0) marks.firstSeparator = i;
            marks.lastSeparator = i;
        } else if (c == '.') {
            marks.lastDot = i;
        }
    }
    return marks;
}

// Directory end and extension start of text[from, length) split as a local path without drive.
void SplitTail(const char* text, int from, int length, int& directoryEnd, int& extensionStart) {
    SplitMarks marks = ScanMarks(text, from, length);
    directoryEnd = marks.lastSeparator >= 0 ? marks.lastSeparator + 1 : from;
    extensionStart = marks.lastDot >= directoryEnd ? marks.lastDot : length;
}

bool QuerySpecialFolder(int csidl, CVqString& text) {
    char* buffer = text.GetBuffer(MAX_PATH);
    buffer[0] = '\0';
    bool ok = ::SHGetSpecialFolderPathA(nullptr, buffer, csidl, FALSE) != FALSE;
    buffer[MAX_PATH - 1] = '\0';
    text.ReleaseBuffer(-1);
    if (!text.IsEmpty()) return ok;

    HMODULE shell = ::GetModuleHandleA("shell32.dll");
    if (!shell) return ok;
    SHGetKnownFolderPathFn getKnownFolderPath = reinterpret_cast<SHGetKnownFolderPathFn>(
        reinterpret_cast<void*>(::GetProcAddress(shell, "SHGetKnownFolderPath")));
    const GUID* id = GetKnownFolderId(csidl);
    if (!getKnownFolderPath || !id) return ok;
    PWSTR wide = nullptr;
    HRESULT hr = getKnownFolderPath(*id, KF_FLAG_DEFAULT_PATH, nullptr, &wide);
    if (wide) {
        VqAString narrow(wide, CP_ACP);
        text = narrow.GetString();
        ::CoTaskMemFree(wide);
    }
    return hr == S_OK;
}

// A system path written by query(buffer, size), which returns 0 on failure and size or more when the
// buffer was too small; the buffer grows until it fits, up to the longest path Windows has.
template <class Query> bool QueryGrowingPath(CVqString& text, Query query) {
    DWORD size = MAX_PATH;
    while (size <= 32768) {
        char* buffer = text.GetBuffer(static_cast<int>(size));
        DWORD result = query(buffer, size);
        if (result == 0) break;
        if (result < size) {
            text.ReleaseBuffer(static_cast<int>(result));
            return true;
        }
        size = result >= 2 * size ? result + 1 : 2 * size;
    }
    text.ReleaseBuffer(0);
    return false;
}

bool QueryTempPath(CVqString& text) {
    return QueryGrowingPath(text, [](char* buffer, DWORD size) { return ::GetTempPathA(size, buffer); });
}

// The host program's file path, however long.
bool QueryHostFilePath(CVqString& text) {
    return QueryGrowingPath(
        text, [](char* buffer, DWORD size) { return ::GetModuleFileNameA(nullptr, buffer, size); });
}

} // namespace

VqPath::VqPath()
    : m_directoryParsed(false), m_titleParsed(false), m_extensionParsed(false), m_driveParsed(false) {}

VqPath::VqPath(const char* textOrId) : VqPath() {
    *this = CVqString(textOrId);
}

VqPath::VqPath(const VqPath& other) : VqPath() {
    *this = other;
}

VqPath::VqPath(const CVqString& text) : VqPath() {
    *this = text;
}

VqPath::VqPath(ESpecialFolder kind, const char* subPath) : VqPath() {
    LoadSpecialFolder(kind, subPath);
}

VqPath::~VqPath() = default;

VqPath& VqPath::operator=(const VqPath& other) {
    if (this == &other) return *this;
    m_directoryParsed = other.m_directoryParsed;
    m_titleParsed = other.m_titleParsed;
    m_extensionParsed = other.m_extensionParsed;
    m_driveParsed = other.m_driveParsed;
    m_drive = other.m_drive;
    m_directory = other.m_directory;
    m_title = other.m_title;
    m_extension = other.m_extension;
    m_path = other.m_path;
    return *this;
}

VqPath& VqPath::operator=(const CVqString& text) {
    CVqString value(text);
    ResetParts();
    if (IsBareDrive(value)) value += "\\";
    m_path = value;
    return *this;
}

VqPath& VqPath::operator=(const char* textOrId) {
    return *this = CVqString(textOrId);
}

void VqPath::ResetParts() {
    ClearPartsAsParsed();
    m_directoryParsed = m_titleParsed = m_extensionParsed = m_driveParsed = false;
}

// Empties every part and marks them all parsed; a split then fills in what it finds.
void VqPath::ClearPartsAsParsed() const {
    m_drive.Empty();
    m_directory.Empty();
    m_title.Empty();
    m_extension.Empty();
    m_directoryParsed = m_titleParsed = m_extensionParsed = m_driveParsed = true;
}

void VqPath::Parse(EPart part) const {
    bool parsed = part == eDrivePart       ? m_driveParsed
                  : part == eDirectoryPart ? m_directoryParsed
                                           : m_titleParsed;
    if (parsed) return;
    if (::PathIsUNCA(m_path)) {
        SplitUNC();
    } else if (::PathIsURLA(m_path)) {
        SplitURL();
    } else {
        SplitLocal(part);
    }
}

void VqPath::SplitUNC() const {
    const char* text = m_path;
    const int length = m_path.GetLength();
    ClearPartsAsParsed();

    const bool serverShare = ::PathIsUNCServerShareA(text) != FALSE;
    if (serverShare || ::PathIsUNCServerA(text)) {
        m_drive = m_path;
        if (serverShare) m_directory = "\\";
        return;
    }
    const char* root = ::PathSkipRootA(text);
    int rootLength = root ? static_cast<int>(root - text) : 0;
    if (rootLength > length) rootLength = length;
    int cut = rootLength - 1;
    while (cut > 0 && text[cut] != '\\')
        --cut;
    if (cut <= 0) {
        m_drive = m_path;
        return;
    }
    m_drive = m_path.Left(cut);
    int directoryEnd = 0;
    int extensionStart = 0;
    SplitTail(text, cut, length, directoryEnd, extensionStart);
    m_directory = m_path.Mid(cut, directoryEnd - cut);
    m_title = m_path.Mid(directoryEnd, extensionStart - directoryEnd);
    m_extension = m_path.Mid(extensionStart);
}

void VqPath::SplitURL() const {
    const char* text = m_path;
    const int length = m_path.GetLength();
    ClearPartsAsParsed();

    int scheme = m_path.Find("://");
    int hostStart = scheme >= 0 ? scheme + 3 : 2;
    if (hostStart > length) hostStart = length;
    SplitMarks marks = ScanMarks(text, hostStart, length);
    if (marks.firstSeparator < 0) {
        m_drive = m_path;
        return;
    }
    const int c = marks.firstSeparator;
    const int d = marks.lastSeparator;
    const int f = marks.lastDot > d ? marks.lastDot : -1;
    m_drive = m_path.Left(c);
    m_directory = m_path.Mid(c, d - c + 1);
    if (d + 1 < length) m_title = m_path.Mid(d + 1, (f >= 0 ? f : length) - (d + 1));
    // A last segment that starts with its dot keeps it as the extension, so no text is dropped.
    if (f >= 0) m_extension = m_path.Mid(f);
}

void VqPath::SplitLocal(EPart part) const {
    const char* text = m_path;
    const int length = m_path.GetLength();
    const int driveEnd = length >= 2 && text[1] == ':' ? 2 : 0;
    if (part == eDrivePart) {
        m_drive = m_path.Left(driveEnd);
        m_driveParsed = true;
        return;
    }
    int directoryEnd = 0;
    int extensionStart = 0;
    SplitTail(text, driveEnd, length, directoryEnd, extensionStart);
    if (part == eDirectoryPart) {
        m_directory = m_path.Mid(driveEnd, directoryEnd - driveEnd);
        m_directoryParsed = true;
        return;
    }
    m_title = m_path.Mid(directoryEnd, extensionStart - directoryEnd);
    m_extension = m_path.Mid(extensionStart);
    m_titleParsed = m_extensionParsed = true;
}

const CVqString& VqPath::GetDrive() const {
    Parse(eDrivePart);
    return m_drive;
}

const CVqString& VqPath::GetDirectory() const {
    Parse(eDirectoryPart);
    return m_directory;
}

const CVqString& VqPath::GetFileTitle() const {
    Parse(eTitlePart);
    return m_title;
}

const CVqString& VqPath::GetExtension() const {
    Parse(eTitlePart);
    return m_extension;
}

CVqString VqPath::GetFolder() const {
    const CVqString& drive = GetDrive();
    const CVqString& directory = GetDirectory();
    if (!drive.IsEmpty() && directory.IsEmpty()) return drive + "\\";
    return drive + directory;
}

CVqString VqPath::GetFileName() const {
    return GetFileTitle() + GetExtension();
}

bool VqPath::IsFullFilePath() const {
    return !GetDrive().IsEmpty() && !GetDirectory().IsEmpty() && !GetFileTitle().IsEmpty();
}

bool VqPath::SetExtension(const char* extension) {
    return Compose(GetDrive(), GetDirectory(), GetFileTitle(), TextOf(extension));
}

bool VqPath::SetFileTitle(const char* title) {
    CVqString newTitle = TextOf(title);
    CVqString extension = newTitle.IsEmpty() ? CVqString() : GetExtension();
    return Compose(GetDrive(), GetDirectory(), newTitle, extension);
}

bool VqPath::SetFileName(const char* fileName) {
    CVqString name = TextOf(fileName);
    CVqString title = name;
    CVqString extension;
    int dot = name.ReverseFindOneOf(".");
    if (dot >= 0) {
        title = name.Left(dot);
        extension = name.Mid(dot);
    }
    return Compose(GetDrive(), GetDirectory(), title, extension);
}

bool VqPath::SetDirectory(const char* directory) {
    return Compose(GetDrive(), TextOf(directory), GetFileTitle(), GetExtension());
}

bool VqPath::SetFolder(const char* folder) {
    CVqString value = TextOf(folder);
    AddTrailingBackslash(value);
    value += GetFileTitle();
    value += GetExtension();
    *this = value;
    return true;
}

bool VqPath::Compose(const CVqString& driveIn, const CVqString& directoryIn, const CVqString& titleIn,
                     const CVqString& extensionIn) {
    // Copies first: the arguments may be this path's own parts.
    CVqString drive(driveIn);
    CVqString directory(directoryIn);
    CVqString title(titleIn);
    CVqString extension(extensionIn);

    if (!directory.IsEmpty()) {
        const bool rooted = IsSeparator(FirstChar(directory));
        if (LastChar(directory) == '\\') directory.TrimRight("\\");
        directory.TrimRight();
        // A root directory stays a root: "\" must not turn the path into a relative one.
        if (directory.IsEmpty() && rooted) directory = "\\";
        if (!directory.IsEmpty() && !IsSeparator(LastChar(directory))) directory += "\\";
    }
    if (!drive.IsEmpty()) {
        if (directory.IsEmpty()) directory = "\\";
        if (!IsSeparator(FirstChar(directory))) directory.Insert(0, "\\");
        const bool unc = ::PathIsUNCA(drive) != FALSE;
        if (!unc && !::PathIsURLA(drive)) {
            drive.TrimRight("\\/");
            if (drive.Find(":") != drive.GetLength() - 1) drive += ":";
        } else if (unc && LastChar(drive) == '\\') {
            drive.TrimRight("\\");
        }
    }
    if (!extension.IsEmpty() && FirstChar(extension) != '.') extension.Insert(0, ".");
    if (!extension.IsEmpty()) {
        extension.TrimRight();
    } else {
        title.TrimRight();
    }
    *this = drive + directory + title + extension;
    return true;
}

bool VqPath::Combine(const VqPath& relative, VqPath& result) const {
    const bool thisHasDrive = !GetDrive().IsEmpty();
    const bool otherHasDrive = !relative.GetDrive().IsEmpty();
    if (thisHasDrive && otherHasDrive) {
        result = CVqString();
        return false;
    }
    if (!thisHasDrive && !otherHasDrive) {
        return result.Compose(GetDrive(), GetDirectory() + relative.GetDirectory(), relative.GetFileTitle(),
                              relative.GetExtension());
    }
    const VqPath& base = thisHasDrive ? *this : relative;
    const VqPath& part = thisHasDrive ? relative : *this;
    CVqString directory = base.GetDirectory() + part.GetDirectory();
    directory.Replace("\\\\", "\\");
    return result.Compose(base.GetDrive(), directory, part.GetFileTitle(), part.GetExtension());
}

bool VqPath::Append(const char* textOrId) {
    VqPath other;
    other.SetDirectory(CVqString(textOrId));
    return AppendDirectory(other);
}

bool VqPath::AppendDirectory(const VqPath& other) {
    if (!other.GetDrive().IsEmpty() || !other.GetFileTitle().IsEmpty() || !other.GetExtension().IsEmpty())
        return false;
    CVqString otherDirectory = other.GetDirectory();
    if (!otherDirectory.IsEmpty() && !IsSeparator(FirstChar(otherDirectory))) otherDirectory.Insert(0, "\\");
    // The inserted "." is a no-op segment between the two directories; with nothing to append it would be
    // a trailing dot segment, so the own directory is canonicalised alone.
    CVqString joined = otherDirectory.IsEmpty() ? GetDirectory() : GetDirectory() + "." + otherDirectory;
    // The shell's canonicaliser works on MAX_PATH buffers; a longer text is refused, not truncated.
    if (joined.GetLength() >= MAX_PATH) return false;
    char canonical[MAX_PATH] = {};
    if (!::PathCanonicalizeA(canonical, joined)) return false;
    canonical[MAX_PATH - 1] = '\0';
    return Compose(GetDrive(), TextOf(canonical), GetFileTitle(), GetExtension());
}

bool VqPath::Canonicalize() {
    const CVqString directory = GetDirectory();
    if (directory.IsEmpty() || directory == "\\" || HasNoDotSegments()) return false;
    if (directory.GetLength() >= MAX_PATH) return false;
    char canonical[MAX_PATH] = {};
    if (!::PathCanonicalizeA(canonical, directory)) return false;
    canonical[MAX_PATH - 1] = '\0';
    CVqString result = TextOf(canonical);
    AddTrailingBackslash(result);
    GetDrive();
    GetFileTitle();
    m_directory = result;
    m_directoryParsed = true;
    Rebuild();
    return true;
}

bool VqPath::HasNoDotSegments() const {
    return m_path.Find("\\.\\") < 0 && m_path.Find("\\..\\") < 0 && m_path.Find(".\\") < 0;
}

void VqPath::Rebuild() {
    CVqString value = GetDrive() + GetDirectory() + GetFileTitle() + GetExtension();
    ResetParts();
    m_path = value;
}

void VqPath::LoadSpecialFolder(int kind, const char* subPath) {
    CVqString text;
    bool ok = false;
    switch (kind) {
    case eTemporary:
        ok = QueryTempPath(text);
        break;
    case ePlugInFolder:
        text = VqPath(eProgramFiles, "VSTPlugins\\").GetPath();
        ok = true;
        break;
    case eHostFolder:
    case eHostFilePath:
        ok = QueryHostFilePath(text);
        if (ok && kind == eHostFolder) text = text.Left(text.ReverseFindOneOf("\\/") + 1);
        break;
    default:
        ok = QuerySpecialFolder(kind >= 0 && kind < eSpecialFolderCount ? kKindCsidl[kind] : 0, text);
        break;
    }
    if (!ok) text.Empty();
    if (kind != eHostFilePath) AddTrailingBackslash(text);
    *this = text;
    if (ok && subPath) Append(subPath);
}

bool IsRelativePath(const char* text) {
    return VqPath(TextOf(text)).GetDrive().IsEmpty();
}

bool IsBareDrive(const char* text) {
    return text && std::strlen(text) == 2 && text[1] == ':' && DriveLetterIndex(text) >= 0;
}

int DriveLetterIndex(const char* text) {
    if (!text) return -1;
    const size_t length = std::strlen(text);
    if (length < 1 || length > 2 || (text[0] == '\\' && text[1] == '\\')) return -1;
    const char c = text[0];
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a';
    return -1;
}

void AddTrailingBackslash(CVqString& text) {
    if (!text.IsEmpty() && !IsSeparator(LastChar(text))) text += "\\";
}

const GUID* GetKnownFolderId(int csidl) {
    for (const CsidlFolderId& entry : kCsidlFolderIds) {
        if (entry.csidl == csidl) return entry.id;
    }
    return nullptr;
}

} // namespace VqOSAL
