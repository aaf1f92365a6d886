// Group presets of the channel grouper: the INI file of a whole grouper, speaker matching between the
// stored and the host's channel layout, and the group-preset menu of the grouping dialog.
#include "source/audioeffects/chain/AEGroupPresets.h"

#include "source/audioeffects/chain/AEChannelGrouperChain.h"
#include "dspdll/services/DspMessageBox.h"
#include "source/audioeffects/effect/AskPresetFile.h"
#include "gui/dialogs/QuestionRequests.h"
#include "gui/dialogs/RunFileDialog.h"
#include "source/audioeffects/effect/EffectIds.h"
#include "dspdll/services/ResString.h"
#include "platform/mfc/MfcApp.h"
#include "platform/mfc/MfcWnd.h"
#include "resources/resource.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int kMaxChannels = AE_MAX_CHANNELS;
// Starting bound of the search: a candidate has to be nearer than this to count as nearest. One
// that is not can still win as the first class match.
constexpr float kSearchDistance = 10000.0f;
// Working numbers used while groups are renumbered. They start far above the final numbers, which
// are channel indices below kMaxChannels, so one look at a value tells whether it is still to be
// replaced.
constexpr int kFileGroupBase = 1000;
constexpr int kOwnGroupBase = 2000;   // above every file group: a channel's own group
constexpr int kLargestFileGroup = 99; // "GroupInfo" holds two digits
constexpr unsigned int kFirstMasks[] = {240, 255, 15};
constexpr unsigned int kSecondMasks[] = {3840, 65280, 61440};
constexpr int kSectionLength = 256;
constexpr int kValueLength = 64;
constexpr int kOldVersion = 9;
constexpr int kFileVersion = 9900;
constexpr int kHiddenMembers = 8;
constexpr int kQuestionFlags = 32;
constexpr LPARAM kPresetSaved = 3;
const char kSection[] = "Grouper";

// The masks are tried in array order and the first one the service accepts is returned. 0 means
// none fits, which MatchOne takes as a speaker it cannot place.
unsigned int FirstClass(IAudioHostSpeakerService* service, unsigned int speaker,
                        const unsigned int (&masks)[3]) {
    for (unsigned int mask : masks)
        if (service->TestSpeakerClass(speaker, mask)) return mask;
    return 0;
}

// A file channel qualifies when its speaker passes both classes found for the host speaker. Among
// those that qualify, the one at the smallest distance in the x/y plane wins. Speakers of class
// AE_SPEAKER_CLASS_OTHER skip the two tables and match their own class alone.
int MatchOne(IAudioHostSpeakerService* service, unsigned int speaker, const unsigned int* fileSpeakers,
             int fileChannels) {
    unsigned int u = AE_SPEAKER_CLASS_OTHER, t = AE_SPEAKER_CLASS_OTHER;
    if (!service->TestSpeakerClass(speaker, AE_SPEAKER_CLASS_OTHER)) {
        u = FirstClass(service, speaker, kFirstMasks);
        t = FirstClass(service, speaker, kSecondMasks);
        if (!u || !t) return -1;
    }
    const float x = service->GetSpeakerCoordinate(speaker, AE_SPEAKER_COORD_X);
    const float y = service->GetSpeakerCoordinate(speaker, AE_SPEAKER_COORD_Y);
    int found = -1;
    float nearest = kSearchDistance;
    for (int j = 0; j < fileChannels; ++j) {
        const unsigned int s = fileSpeakers[j];
        // A speaker word of 0 marks a file channel without stored speaker information, since
        // LoadINI leaves the entry at 0 when the key is missing.
        if (!s || !service->TestSpeakerClass(s, u) || !service->TestSpeakerClass(s, t)) continue;
        // The first class match is kept before any distance is looked at, so a speaker of the
        // right class is found even if its distance reaches kSearchDistance.
        if (found < 0) found = j;
        const float dx = x - service->GetSpeakerCoordinate(s, AE_SPEAKER_COORD_X);
        const float dy = y - service->GetSpeakerCoordinate(s, AE_SPEAKER_COORD_Y);
        const float distance = std::sqrt(dx * dx + dy * dy);
        // The strict comparison leaves a tie with the lower file channel.
        if (distance < nearest) {
            nearest = distance;
            found = j;
        }
    }
    return found;
}

bool FileExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// printf of a user text with one "%s" argument.
std::string FormatText(const char* format, const std::string& argument) {
    // The argument replaces the two characters of "%s", so format length plus argument length plus
    // the terminator is enough room.
    std::vector<char> text(std::strlen(format) + argument.size() + 1);
    std::snprintf(text.data(), text.size(), format, argument.c_str());
    return text.data();
}

// The menu's fields are fixed arrays that may be filled to the last byte, so their length is
// bounded by the array and not by a terminator.
std::string Bounded(const char* field, size_t size) {
    return std::string(field, strnlen(field, size));
}

std::string PresetFolder(const AudioEffectGroupPresetMenu* menu) {
    return Bounded(menu->drive, sizeof menu->drive) + Bounded(menu->directory, sizeof menu->directory);
}

std::string DefaultExtension(const AudioEffectGroupPresetMenu* menu) {
    return Bounded(menu->extension, sizeof menu->extension);
}

// The separator stays on the folder, so that folder plus NameOf(path) gives the path again.
// "D:\sets\kit.gp08" yields "D:\sets\", and a bare name yields an empty folder.
std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path) {
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool WriteKey(const char* file, const char* section, const char* key, const char* value) {
    return WritePrivateProfileStringA(section, key, value, file) != 0;
}

bool WriteNumber(const char* file, const char* section, const char* key, const char* format, long value) {
    char text[kValueLength];
    std::snprintf(text, sizeof text, format, value);
    return WriteKey(file, section, key, text);
}

// A missing key and an empty value both come back as an empty string. Values are cut at
// kValueLength - 1 characters.
std::string ReadKey(const char* file, const char* section, const char* key) {
    char text[kValueLength] = {};
    GetPrivateProfileStringA(section, key, "", text, sizeof text, file);
    return text;
}

} // namespace

// Host channels are matched independently and no file channel is marked as taken, so two host
// channels may both receive the same one. This lets a small preset fill a wider layout.
void MatchGroupPresetSpeakers(IAudioHostSpeakerService* service, INT_PTR layout, int hostChannels,
                              const unsigned int* fileSpeakers, int fileChannels, int* match) {
    // The whole array is set before the checks below return, so callers may read entries beyond
    // hostChannels or after a null service and find -1.
    for (int f = 0; f < kMaxChannels; ++f)
        match[f] = -1;
    if (!service || !fileSpeakers) return;
    if (hostChannels > kMaxChannels) hostChannels = kMaxChannels;
    if (fileChannels > kMaxChannels) fileChannels = kMaxChannels;
    for (int f = 0; f < hostChannels; ++f) {
        const unsigned int speaker = service->GetSpeakerWord(layout, f);
        if (speaker) match[f] = MatchOne(service, speaker, fileSpeakers, fileChannels);
    }
}

// Works in two passes. With fileGroups {5, 5, 7} and match {2, 0, 1, -1} the first pass gives
// 1007, 1005, 1005, 2003. The second replaces each value by the first channel that carries it,
// which gives 0, 1, 1, 3, and selects channel 0 alone.
void RenumberGroupPresetGroups(const int* fileGroups, int fileChannels, const int* match, int count,
                               int* groups, int* flags) {
    if (count > kMaxChannels) count = kMaxChannels;
    for (int i = 0; i < count; ++i) {
        const int j = match[i];
        const int g = j >= 0 && j < fileChannels ? fileGroups[j] : -1;
        // A stored group outside 0 to 99 is treated like a channel without match. Adding i keeps
        // such channels apart from one another.
        groups[i] = g >= 0 && g <= kLargestFileGroup ? kFileGroupBase + g : kOwnGroupBase + i;
    }
    for (int i = 0; i < count; ++i) {
        const int value = groups[i];
        // A value below the base was already replaced when an earlier channel of the same group
        // was handled.
        if (value < kFileGroupBase) continue;
        for (int k = i; k < count; ++k) {
            if (groups[k] != value) continue;
            groups[k] = i;
            // Selection follows the group of channel 0, so the flag is cleared for every other
            // group and a selection from before the load does not survive.
            flags[k] = i == 0 ? flags[k] | AE_CHANNEL_SELECTED : flags[k] & ~AE_CHANNEL_SELECTED;
        }
    }
}

std::string CutAtPlaceholder(const char* text) {
    if (!text) return std::string();
    const char* mark = std::strstr(text, "??");
    return mark ? std::string(text, static_cast<size_t>(mark - text)) : std::string(text);
}

std::string MakeGroupPresetFileName(const std::string& path, const char* defaultExtension, int memberCount) {
    const size_t slash = path.find_last_of("\\/");
    const size_t dot = path.find_last_of('.');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    char count[16];
    std::snprintf(count, sizeof count, "%02d", memberCount);
    return (hasExtension ? path.substr(0, dot) : path) + "." + CutAtPlaceholder(defaultExtension) + count;
}

// --- the grouper's INI file ---

int CAEChannelGrouperChain::SaveINI(const char* file, int group, INT_PTR layoutHandle) { // 115
    // A negative group writes the grouper's own section and leaves the members out. The answer is
    // 1 on success and 0 otherwise.
    if (!file || !*file) return 0;
    const int id = GetEffectID(false);
    IAudioHostSpeakerService* service = SpeakerService();
    int channels = service ? service->GetLayoutChannels(layoutHandle) : 0;
    if (channels > kMaxChannels) channels = kMaxChannels;
    // The speaker keys below are taken from the layout by member index, so layout and chain must
    // have the same number of channels.
    if (channels <= 0 || channels != GetEffectCountEx()) {
        ShowMessageBox("inconsistent channel numbers", MB_OK);
        return 0;
    }

    // The chain of && stops at the first write that fails, and the members are then not written at
    // all.
    int result = WriteNumber(file, kSection, "channels", "%d", GetEffectCountEx()) &&
                         WriteNumber(file, kSection, "eid", "%d", id) &&
                         WriteKey(file, kSection, "name", GetEffectName(id, false)) &&
                         WriteNumber(file, kSection, "version", "%d", kFileVersion) &&
                         SaveINISection(file, kSection) == 1
                     ? 1
                     : 0;
    if (!result || group < 0) return result;

    IAudioEffect* members[AE_MAX_CHANNELS];
    LockEffects();
    const int n = CollectMembers(members);
    for (int i = 0; i < n && result == 1; ++i) {
        IAudioEffect* member = members[i];
        if (member->GetEffectKind() == AE_KIND_SUBCHAIN) {
            if (member->SaveINI(file, i, 0) != 1) {
                result = 0;
                break;
            }
            // A sub-chain has saved itself above. From here on its first effect stands for it and
            // supplies the section name.
            member = member->FindFirstEffect(0, kHiddenMembers);
            if (!member) continue; // an empty sub-chain has no effect section of its own
        }
        // The channel index goes into the name, and LoadINI asks with the same index to find the
        // section again. A member that gives no name is passed over without failing the save.
        char section[kSectionLength] = {};
        if (!member->GetNameEx(section, kSectionLength, i) || !section[0]) continue;
        // The speaker and group keys go into the section whatever the member answered.
        const bool saved = member->SaveINI(file, i, 0) == 1;
        // service is not null here: without it channels would be 0 and the method would have
        // returned.
        const bool speaker = WriteNumber(file, section, "SpeakerInfo", "0x%08lx",
                                         static_cast<long>(service->GetSpeakerWord(layoutHandle, i)));
        const bool grouped = WriteNumber(file, section, "GroupInfo", "%02ld", m_ChannelMap.channels[i].group);
        result = saved && speaker && grouped ? 1 : 0;
    }
    UnlockEffects();
    return result;
}

// Answers AE_ERR_NAME for an empty name or a file that does not exist, 0 when the preset does not
// fit or a member fails to load, and 1 on success. LoadGroupPreset relies on this split to choose
// its message.
int CAEChannelGrouperChain::LoadINI(const char* file, int group, INT_PTR layoutHandle) { // 114
    if (!file || !*file) return AE_ERR_NAME;
    const std::string resolved = CutAtPlaceholder(file);
    const char* path = resolved.c_str();
    if (!FileExists(resolved)) {
        ShowHostMessageBox(
            FormatText(LoadResString(IDS_FILE_NOT_EXIST, "The file:\n%s\ndoes not exist."), resolved).c_str(),
            MB_ICONWARNING);
        return AE_ERR_NAME;
    }

    // Locals are destroyed in reverse order, so on each return below the effects are unlocked
    // first and the guard ends after that.
    CGrouperReconfigure guard(this);
    if (guard.Failed()) return 0;
    LockEffects();
    struct Unlocker {
        IAudioEffect* chain;
        ~Unlocker() { chain->UnlockEffects(); }
    } unlocker{this};
    IAudioEffect* members[AE_MAX_CHANNELS];
    const int m = CollectMembers(members);

    // Version 9 is rewritten as 9000 in the file itself before the members read from it.
    if (GetPrivateProfileIntA(kSection, "version", 0, path) == kOldVersion)
        WriteKey(path, kSection, "version", "9000");
    const std::string channelsText = ReadKey(path, kSection, "channels");
    int n = channelsText.empty() ? 0 : std::atoi(channelsText.c_str());
    n = n < 0 ? 0 : (n > kMaxChannels ? kMaxChannels : n);
    const std::string eidText = ReadKey(path, kSection, "eid");
    const int fileId = std::atoi(eidText.c_str());
    const int ownId = GetEffectID(false);
    // The preset is accepted when its id equals the grouper's and a channel count is present, or
    // when both ids are wrapper ids. In the second case the ids may differ.
    if (eidText.empty() ||
        !((!channelsText.empty() && fileId == ownId) || (IsWrapperID(fileId) && IsWrapperID(ownId))))
        return 0;

    IAudioHostSpeakerService* service = SpeakerService();
    int hostChannels = service ? service->GetLayoutChannels(layoutHandle) : 0;
    if (hostChannels < 1) return 0;
    if (hostChannels > kMaxChannels) hostChannels = kMaxChannels;
    // A negative group ends here, after the file has been checked and before any member is
    // changed.
    if (group < 0 || m == 0) return 1;
    // One member names the sections of all file channels, because GetNameEx takes the channel as
    // an argument. A preset with more channels than the grouper has members can thus still be
    // read.
    IAudioEffect* namer = members[0];
    if (namer->GetEffectKind() == AE_KIND_SUBCHAIN && !(namer = namer->FindFirstEffect(0, kHiddenMembers)))
        return 1;

    unsigned int speakers[kMaxChannels] = {};
    // A file channel without a "GroupInfo" key stays in group 0, together with the others that
    // lack one.
    int fileGroups[kMaxChannels] = {};
    for (int j = 0; j < n; ++j) {
        char section[kSectionLength] = {};
        if (!namer->GetNameEx(section, kSectionLength, j)) continue;
        unsigned int speaker = 0;
        if (std::sscanf(ReadKey(path, section, "SpeakerInfo").c_str(), "0x%08x", &speaker) == 1)
            speakers[j] = speaker;
        int fileGroup = 0;
        if (std::sscanf(ReadKey(path, section, "GroupInfo").c_str(), "%02d", &fileGroup) == 1)
            fileGroups[j] = fileGroup;
    }
    int match[kMaxChannels];
    MatchGroupPresetSpeakers(service, layoutHandle, hostChannels, speakers, n, match);

    for (int i = 0; i < m; ++i) {
        // A member without a matching file channel keeps its present settings.
        if (match[i] < 0) continue;
        IAudioEffect* member = members[i];
        if (member->GetEffectKind() == AE_KIND_SUBCHAIN && IsWrapperID(member->GetEffectID(false))) {
            // The sub-chain starts from reset parameters, then loads its own part, and its first
            // effect loads after it if that effect can name a section for the file channel.
            member->ResetParameters();
            member->ResetParameterBuffers();
            if (member->LoadINI(path, match[i], 0) != 1) return 0;
            char section[kSectionLength] = {};
            IAudioEffect* inner = member->FindFirstEffect(0, kHiddenMembers);
            if (inner && inner->GetNameEx(section, kSectionLength, match[i]) && section[0] &&
                inner->LoadINI(path, match[i], 0) != 1)
                return 0;
        } else if (member->LoadINI(path, match[i], 0) != 1) {
            return 0;
        }
    }

    int groups[kMaxChannels], flags[kMaxChannels];
    // The renumbering works on plain arrays, so the map's groups and flags are copied out and
    // written back for the m members.
    for (int i = 0; i < kMaxChannels; ++i) {
        groups[i] = m_ChannelMap.channels[i].group;
        flags[i] = m_ChannelMap.channels[i].flags;
    }
    RenumberGroupPresetGroups(fileGroups, n, match, m, groups, flags);
    for (int i = 0; i < m; ++i) {
        m_ChannelMap.channels[i].group = groups[i];
        m_ChannelMap.channels[i].flags = flags[i];
    }
    // Comes after the copy back, because the map must hold the new groups by then.
    MarkGroupLeaders();
    return 1;
}

// --- the group-preset menu ---

void CAEChannelGrouperChain::ShowGrouperMessage(unsigned int stringId, UINT type) {
    HWND dialog = AfxGetOwnWindowHandle(m_pDialogWindow);
    if (!m_pDialogWindow) return;
    // The focus moves to the grouping dialog while the box is open and returns to its former
    // window afterwards.
    HWND previous = GetFocus();
    if (dialog) SetFocus(dialog);
    ShowErrorBox(stringId, type);
    if (previous && previous != dialog) SetFocus(previous);
}

void CAEChannelGrouperChain::LoadGroupPreset(const char* path, const AudioEffectGroupPresetMenu* menu) {
    if (!menu || !path || !*path) {
        ShowGrouperMessage(IDS_READ_ERROR, MB_OK);
        return;
    }
    // Held across both LoadINI and ApplyGrouping, so loading the preset and applying its groups
    // count as one change.
    CGrouperReconfigure guard(this);
    if (guard.Failed()) {
        ShowGrouperMessage(IDS_READ_ERROR, MB_OK);
        return;
    }
    const std::string chosen = path;
    CWaitCursor wait;
    const int result = LoadINI(chosen.c_str(), 0, menu->layoutHandle);
    // The last path changes only after a successful load. A result of 0 gets the read error below,
    // while a missing file was already reported by LoadINI.
    if (result > 0) {
        m_strLastPresetPath = chosen;
        ApplyGrouping(8);
        m_bSelectionChanged = true;
    } else if (result == 0) {
        ShowGrouperMessage(IDS_READ_ERROR, MB_OK);
    }
}

bool CAEChannelGrouperChain::ChooseGroupPresetFile(const AudioEffectGroupPresetMenu* menu, bool open,
                                                   std::string& path, const std::string& previous) {
    char folder[EFFECT_DIALOG_PATH_LENGTH] = {};
    char name[EFFECT_DIALOG_PATH_LENGTH] = {};
    // The dialog starts from previous if given, else from the last preset used, else from the
    // menu's folder with no name filled in.
    const std::string from = previous.empty() ? m_strLastPresetPath : previous;
    const std::string start = from.empty() ? PresetFolder(menu) : FolderOf(from);
    const std::string startName = from.empty() ? std::string() : NameOf(from);
    std::snprintf(folder, sizeof folder, "%s", start.c_str());
    std::snprintf(name, sizeof name, "%s", startName.c_str());
    const std::string description = LoadResString(IDS_GROUPER_TEMPLATE, "Grouped effects presets");
    const std::string extension = DefaultExtension(menu);
    // The fixed text of the format and its terminator take 11 characters, so 16 more than the
    // description and two extensions is enough.
    std::vector<char> filter(description.size() + 2 * extension.size() + 16);
    std::snprintf(filter.data(), filter.size(), "%s (*.%s)|*.%s||", description.c_str(), extension.c_str(),
                  extension.c_str());
    const AudioEffectPresetFileRequest request = {m_pHost, open ? 1 : 0, nullptr, true};
    if (!AskPresetFile(IDS_SETUP_NAME, folder, name, filter.data(), 0, nullptr, nullptr, &request))
        return false;
    path = GetFileDialogResultPath();
    return true;
}

// Writes the preset into a new file in the same folder and puts it in the old one's place only when
// the whole save succeeded.
int CAEChannelGrouperChain::SaveGroupPresetReplacing(const std::string& path, INT_PTR layoutHandle) {
    std::string folder = FolderOf(path);
    char temporary[MAX_PATH] = {};
    // The temporary file must share the target's folder, since the move below is not allowed to
    // copy between volumes. GetTempFileNameA creates the file, so each failure after this has to
    // delete it.
    if (!GetTempFileNameA(folder.empty() ? "." : folder.c_str(), "grp", 0, temporary)) return 0;
    int result = SaveINI(temporary, 0, layoutHandle);
    // A call with all three strings null makes Windows flush its cached copy of the INI file, so
    // the move takes the complete text.
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, temporary);
    if (result && !MoveFileExA(temporary, path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        result = 0;
    if (!result) DeleteFileA(temporary);
    return result;
}

void CAEChannelGrouperChain::SaveGroupPresetAs(CWnd* owner, const AudioEffectGroupPresetMenu* menu,
                                               std::string path) {
    const std::string extension = DefaultExtension(menu);
    std::string chosen = path; // the dialog's answer, before its extension is fixed
    bool replace = false;
    for (;;) {
        // The name is built again from the dialog's own answer on each round, and the existence
        // test then runs on the final name, with its member count, and not on what was typed.
        path = MakeGroupPresetFileName(chosen, extension.c_str(), GetEffectCountEx());
        if (!FileExists(path)) break;
        const std::string text = FormatText(
            LoadResString(IDS_OVERWRITE_MULTIRECORD, "File does exist already:\n%sDo you want to overwrite?"),
            FormatText("\n%s\n\n", NameOf(path)));
        const int answer = ShowThreeReq(text.c_str(), IDS_NEW_NAME, IDS_CANCEL, IDS_OVERWRITE, 0);
        if (answer == IDOK) {
            // The dialog opens again on the folder and name just chosen.
            const std::string previous = chosen;
            if (!ChooseGroupPresetFile(menu, false, chosen, previous)) return;
            continue;
        }
        // Only the third button overwrites; a cancel, a closed box or an error writes nothing.
        if (answer != EFFECT_DIALOG_THIRD_BUTTON) return;
        replace = true;
        break;
    }
    CWaitCursor wait;
    const int result = replace ? SaveGroupPresetReplacing(path, menu->layoutHandle)
                               : SaveINI(path.c_str(), 0, menu->layoutHandle);
    // After a failed save neither the last path nor the owner's menu is touched.
    if (!result) return;
    m_strLastPresetPath = path;
    if (FolderOf(path) == PresetFolder(menu))
        if (HWND window = AfxGetOwnWindowHandle(owner)) {
            const std::string name = NameOf(path);
            // SendMessageA returns after the message has been handled, so the local name outlives
            // its use. The message goes out for files in the menu's own folder, the ones its list
            // can show.
            SendMessageA(window, AE_GROUPER_MESSAGE, reinterpret_cast<WPARAM>(name.c_str()), kPresetSaved);
        }
}

void CAEChannelGrouperChain::GroupPresetMenu(CWnd* owner, AudioEffectGroupPresetMenu* menu) {
    if (!menu || !menu->menuText[0]) return;
    // The entry is recognised by its text: the two localised command texts are compared first, and
    // anything else is taken as the name of a preset in the menu's folder.
    const std::string text = menu->menuText;
    const std::string save = LoadResString(IDS_SAVE_PRESET_ENTRY, "Save...");
    const std::string load = LoadResString(IDS_LOAD_PRESET_ENTRY, "Load...");
    std::string path;
    if (text == load) {
        if (ChooseGroupPresetFile(menu, true, path)) LoadGroupPreset(path.c_str(), menu);
    } else if (text == save) {
        if (ChooseGroupPresetFile(menu, false, path)) SaveGroupPresetAs(owner, menu, path);
    } else {
        std::string name = NameOf(text);
        const size_t dot = name.find_last_of('.');
        // A name without extension, or one that ends in a dot, gets the default extension: "kit"
        // and "kit." lead to the same file, while "kit.gp08" is left as it is.
        if (dot == std::string::npos || dot + 1 == name.size())
            name = (dot == std::string::npos ? name : name.substr(0, dot)) + "." + DefaultExtension(menu);
        path = PresetFolder(menu) + name;
        LoadGroupPreset(path.c_str(), menu);
    }
}
