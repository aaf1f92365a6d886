/*
 * Turns a preset or effect path into a display name: it chooses the folder for the lookup, asks
 * LookupTranslatedName, and falls back to a resource text when the path has no title.
 */
#include "dspdll/services/TranslateName.h"

#include "dspdll/services/DllPath.h"
#include "dspdll/services/HostModule.h"
#include "dspdll/services/ResString.h"
#include "dspdll/services/TranslationIni.h"
#include "resources/resource.h"

namespace {
constexpr int kFolderSize = 260;
} // namespace

CVqString TranslateName(const char* path, int folderSelector, bool useNone, bool forceFolder) {
    CVqString result;
    DllPathParts parts;
    if (path && *path) SplitPathParts(path, parts);
    if (!parts.title.IsEmpty()) {
        CVqString lookup;
        if (forceFolder || parts.drive.IsEmpty() || parts.directory.IsEmpty()) {
            char folder[kFolderSize] = {};
            GetHostFolder(folder, folderSelector, 0);
            // Ends the string within the array even if the host filled all 260 bytes.
            folder[kFolderSize - 1] = 0;
            lookup = folder;
            AddBackslash(lookup);
            lookup += parts.title;
        } else {
            lookup = parts.drive + parts.directory + parts.title;
        }
        // For the title "Name__" the section is "Name", while the fallback keeps the full title.
        result = LookupTranslatedName(lookup, parts.title, true);
        if (result.IsEmpty()) result = parts.title;
    }
    if (result.IsEmpty())
        result = useNone ? LoadResString(IDS_NONE_MALE, "None")
                         : LoadResString(IDS_NO_PRESET_USER_PARAMETER_SETTINGS, "User");
    return result;
}
