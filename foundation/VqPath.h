// File-system path value, split lazily into drive, directory, file title and extension.
#pragma once

#include "platform/WinCommon.h"
#include "foundation/VqString.h"

namespace VqOSAL {

class VqPath {
public:
    // Kinds of the special-folder constructor.
    enum ESpecialFolder {
        eAppData = 0,
        eCommonAppData,
        eCommonDocuments,
        eCommonPrograms,
        eCommonStartMenu,
        eCommonStartup,
        eCommonTemplates,
        eTemporary,
        eCookies,
        eDesktop,
        eDesktopDirectory,
        eDrives,
        eFavorites,
        eFonts,
        eInternetCache,
        eLocalAppData,
        eMyMusic,
        eMyPictures,
        ePersonal,
        eProfile,
        eTemplates,
        eProgramFiles,
        eProgramFilesCommon,
        eSystem,
        eWindows,
        eNetwork,
        eNetHood,
        eCommonAdminTools,
        eCommonMusic,
        eCommonOemLinks,
        eCommonPictures,
        eCommonVideo,
        eComputersNearMe,
        eConnections,
        eMyDocuments,
        eMyVideo,
        ePlugInFolder,
        eProgramFilesX86,
        eProgramFilesCommonX86,
        eResources,
        eResourcesLocalized,
        eSystemX86,
        eHostFolder,
        eHostFilePath,
        eHistory,
        eAdminTools,
        eCDBurnArea,
        eSpecialFolderCount
    };

    VqPath();
    // Text, or a string-resource id when the pointer value has no bits above the low 16.
    VqPath(const char* textOrId);
    VqPath(const VqPath& other);
    VqPath(const CVqString& text);
    // A special folder, with an optional sub-path appended; empty when the folder cannot be found.
    explicit VqPath(ESpecialFolder kind, const char* subPath = nullptr);
    virtual ~VqPath();

    virtual VqPath& operator=(const VqPath& other);
    // A bare drive such as C: becomes C:\ .
    virtual VqPath& operator=(const CVqString& text);
    virtual VqPath& operator=(const char* textOrId);

    const CVqString& GetPath() const { return m_path; }
    const CVqString& GetDrive() const;
    const CVqString& GetDirectory() const;
    const CVqString& GetFileTitle() const;
    const CVqString& GetExtension() const;
    // Drive + directory; a drive without directory gets "\".
    CVqString GetFolder() const;
    CVqString GetFileName() const;
    bool HasDirectory() const { return !GetDirectory().IsEmpty(); }
    bool IsFullFilePath() const;

    bool SetExtension(const char* extension);
    bool SetFileTitle(const char* title);
    bool SetFileName(const char* fileName);
    bool SetDirectory(const char* directory);
    bool SetFolder(const char* folder);

    // Normalises the four parts and takes drive + directory + title + extension as the value.
    bool Compose(const CVqString& drive, const CVqString& directory, const CVqString& title,
                 const CVqString& extension);
    // Resolves this path and the other one against each other into result; false when both have a drive.
    bool Combine(const VqPath& relative, VqPath& result) const;
    // Appends a relative directory given as text or string-resource id.
    bool Append(const char* textOrId);
    bool AppendDirectory(const VqPath& other);
    // Resolves dot and double-dot segments of the directory.
    bool Canonicalize();
    bool HasNoDotSegments() const;
    // Takes drive + directory + title + extension as they stand as the value.
    void Rebuild();

private:
    enum EPart { eDrivePart, eDirectoryPart, eTitlePart };

    void ResetParts();
    void Parse(EPart part) const;
    void SplitUNC() const;
    void SplitURL() const;
    void SplitLocal(EPart part) const;
    void ClearPartsAsParsed() const;
    void LoadSpecialFolder(int kind, const char* subPath);

    mutable bool m_directoryParsed;
    mutable bool m_titleParsed;
    mutable bool m_extensionParsed;
    mutable bool m_driveParsed;
    mutable CVqString m_drive;
    mutable CVqString m_directory;
    mutable CVqString m_title;
    mutable CVqString m_extension;
    CVqString m_path;
};

bool IsRelativePath(const char* text);
bool IsBareDrive(const char* text);
// 0 for A up to 25 for Z (either case) for a text of one or two characters; -1 otherwise.
int DriveLetterIndex(const char* text);
void AddTrailingBackslash(CVqString& text);
// The KNOWNFOLDERID documented for a CSIDL value, or null.
const GUID* GetKnownFolderId(int csidl);

} // namespace VqOSAL
