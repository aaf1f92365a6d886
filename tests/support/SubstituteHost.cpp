/*
 * Plays the host for the effects under test. A call to CSubstituteHost is counted by its position
 * through Record, noted in a log where one exists, and answered from public fields that the test
 * fills in. GetService hands out the member services, which log and answer in the same manner. The
 * thread index belongs to the calling thread and not to a host, so several hosts see the same one.
 */
#include "tests/support/SubstituteHost.h"

#include <algorithm>
#include <cstring>

namespace {
// Each thread has its own value, 0 until SetCurrentThreadIndex runs on that thread; setting it on
// one thread leaves the others alone.
thread_local int t_threadIndex = 0;

// Copies at most size - 1 characters and then ends the text: "folder" in a buffer of 4 becomes
// "fol". A null buffer or a size below 1 is left alone.
void CopyText(char* buffer, int size, const std::string& text) {
    if (!buffer || size <= 0) return;
    size_t n = std::min(text.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = 0;
}
} // namespace

// --- services ---

bool CSubstituteFlagService::TestFlag(int group, int flag) {
    // Looks up without inserting, so asking about an unknown group answers false and adds no
    // entry. When flag has several bits, one that is set is enough.
    auto it = groups.find(group);
    return it != groups.end() && (it->second & flag) != 0;
}

void CSubstituteFlagService::SetFlag(int group, int flag, bool on) {
    // A new group starts at 0, so clearing a flag in it leaves the word 0 but does create the
    // entry.
    if (on)
        groups[group] |= flag;
    else
        groups[group] &= ~flag;
    // Logged even when the flag already had that state.
    setCalls.emplace_back(flag, on);
}

AudioHostProjectRecord* CSubstituteProjectService::QueryProject(AudioHostProjectRecord* record) {
    ++queryCount;
    if (record) {
        std::memset(record, 0, sizeof *record);
        record->sampleRate = sampleRate;
        // Depends on hasProject alone; the rate may be 0 at the same time.
        record->project = hasProject ? this : nullptr;
    }
    return record;
}

int CSubstituteProjectService::GetProjectState(AudioHostProjectRecord* record) {
    ++queryCount;
    if (!record) return 0;
    std::memset(record, 0, sizeof *record);
    record->sampleRate = sampleRate;
    // Here a positive rate stands for an open project and hasProject is not looked at. The answer
    // is 1 even when this pointer is null.
    record->project = sampleRate > 0 ? this : nullptr;
    return 1;
}

CSubstituteFillStateService::~CSubstituteFillStateService() {
    // Deletes the records that were never given back, so a pointer to one must not be used after
    // the service is gone.
    for (AudioEffectFillState* s : live)
        delete s;
}

AudioEffectFillState* CSubstituteFillStateService::AllocFillState(int) {
    auto* s = new AudioEffectFillState();
    // Clears the whole record before version and size are stamped, so the other fields start at
    // zero.
    std::memset(s, 0, sizeof *s);
    s->version = AE_FILLSTATE_VERSION;
    s->size = AE_FILLSTATE_SIZE;
    live.push_back(s);
    ++allocated;
    return s;
}

// Only counts: the record stays in live and can still be given back through FreeFillState.
int CSubstituteFillStateService::DetachFillState(AudioEffectFillState*) {
    ++detached;
    return 1;
}

int CSubstituteFillStateService::FreeFillState(AudioEffectFillState** state) {
    if (!state || !*state) return 0;
    // Compares pointer values only, so the record is not read before it is known to be in the
    // list. After a success the caller's pointer is null, and a second call with the same variable
    // stops at the check above.
    auto it = std::find(live.begin(), live.end(), *state);
    if (it == live.end()) return 0; // not ours, or given back twice
    delete *it;
    live.erase(it);
    *state = nullptr;
    ++freed;
    return 1;
}

// Neither record is read or changed; only the call is counted.
int CSubstituteFillService::Fill(AudioEffectFillState*, AudioEffectFillState*) {
    ++calls;
    return answer;
}

int CSubstituteChangeService::CapabilitiesChanged(IAudioEffect*, int bits, bool set) {
    capabilityNotices.emplace_back(bits, set);
    return 0;
}

int CSubstituteChangeService::ParameterChanged(IAudioEffect* effect, int id, float oldValue, float newValue,
                                               int code) {
    parameterNotices.push_back({effect, id, oldValue, newValue, code});
    return 0;
}

int CSubstituteChangeService::SwitchesChanged(IAudioEffect*, int requested, int changedMask) {
    switchNotices.emplace_back(requested, changedMask);
    return 0;
}

// --- host ---

CSubstituteHost::CSubstituteHost() = default;
CSubstituteHost::~CSubstituteHost() = default;

void CSubstituteHost::SetCurrentThreadIndex(int index) {
    t_threadIndex = index;
}
int CSubstituteHost::CurrentThreadIndex() {
    return t_threadIndex;
}

void CSubstituteHost::Record(int position) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Other positions are dropped, as m_calls has room for 0 to 40 only.
    if (position >= 0 && position <= 40) ++m_calls[position];
}

int CSubstituteHost::Calls(int position) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return position >= 0 && position <= 40 ? m_calls[position] : 0;
}

void CSubstituteHost::ResetCalls() {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::fill(std::begin(m_calls), std::end(m_calls), 0);
}

int CSubstituteHost::GetDefaultBlockLength(IAudioEffect*) {
    Record(2);
    return defaultBlockLength;
}

bool CSubstituteHost::TestOption(int option) {
    Record(10);
    optionQueries.push_back(option);
    auto it = options.find(option);
    return it != options.end() && it->second;
}

int CSubstituteHost::NotifyEvent(int code, void*, void*, const char* text, int) {
    Record(14);
    // The text comes first and the code follows as decimal text: code 5 with "x" is stored as
    // ("x", "5"), and a null text as an empty one.
    events.emplace_back(text ? text : "", std::to_string(code));
    return 0;
}

// Code 10 gives the number of recent folders, as the return value and through result if there is
// one. Code 11 reads an int through index and copies that folder: with two folders, 0 and 1 answer
// 1, while 2 answers 0 and leaves the buffer unwritten. Other codes answer 0.
int CSubstituteHost::Query(int code, void* index, void* result, char* buffer, int size) {
    Record(15);
    if (code == 10) {
        if (result) *static_cast<int*>(result) = static_cast<int>(recentFolders.size());
        return static_cast<int>(recentFolders.size());
    }
    if (code == 11 && index) {
        int i = *static_cast<int*>(index);
        if (i < 0 || i >= static_cast<int>(recentFolders.size())) return 0;
        CopyText(buffer, size, recentFolders[static_cast<size_t>(i)]);
        return 1;
    }
    return 0;
}

int CSubstituteHost::GetThreadIndex() {
    Record(19);
    return t_threadIndex;
}

bool CSubstituteHost::IsMainThread(int threadIndex) {
    Record(20);
    // A negative index means the calling thread: on a thread set to 3, -1 is taken as 3 and is
    // false while mainThreadIndex is 0.
    if (threadIndex < 0) threadIndex = t_threadIndex;
    return threadIndex == mainThreadIndex;
}

bool CSubstituteHost::TestThreadIndex(int) {
    Record(22);
    return testThreadIndexAnswer;
}

bool CSubstituteHost::TestFlag23(int) {
    Record(23);
    return testFlag23Answer;
}

int CSubstituteHost::GetFolder(char* buffer, int kind, int) {
    Record(24);
    auto it = folders.find(kind);
    // No size is passed in, so the caller's buffer must hold 260 bytes. An unknown kind writes an
    // empty text and answers 0.
    CopyText(buffer, 260, it == folders.end() ? std::string() : it->second);
    return it != folders.end();
}

int CSubstituteHost::GetString(char* buffer, int size, int selector) {
    Record(26);
    auto it = strings.find(selector);
    // An unknown selector writes an empty text as well, so the caller does not go on with old
    // contents; the return value tells the two cases apart.
    CopyText(buffer, size, it == strings.end() ? std::string() : it->second);
    return it != strings.end();
}

int CSubstituteHost::GetLanguageIndex() {
    Record(27);
    return languageIndex;
}

bool CSubstituteHost::TestGUIOption() {
    Record(30);
    return guiOption;
}

bool CSubstituteHost::TestFormatOption(int option) {
    Record(31);
    auto it = formatOptions.find(option);
    return it != formatOptions.end() && it->second;
}

bool CSubstituteHost::GetGUIRect(RECT* rect) {
    Record(32);
    if (rect) *rect = guiRect;
    return true;
}

INT_PTR CSubstituteHost::WindowRequest(int code, HWND window, RECT* rect, int n, bool flag) {
    Record(34);
    // The rectangle is copied because the caller's may be gone by the time the test reads the log.
    WindowCall call = {code, window, rect != nullptr, rect ? *rect : RECT{}, n, flag};
    windowCalls.push_back(call);
    if (code == 0) return reinterpret_cast<INT_PTR>(hostWindow);
    return reinterpret_cast<INT_PTR>(window);
}

void* CSubstituteHost::GetService(int number) {
    Record(35);
    // Counted before the check below, so queries that get null are included.
    ++serviceQueries[number];
    if (!provideServices) return nullptr;
    switch (number) {
    case AE_HOST_SERVICE_FLAGS:
        // The cast to the interface must come before the conversion to void*: a caller that casts
        // back to the interface needs that base's address, which can differ from the object's.
        return static_cast<IAudioHostFlagService*>(&flagService);
    case AE_HOST_SERVICE_PROJECT:
        return static_cast<IAudioHostProjectService*>(&projectService);
    case AE_HOST_SERVICE_SPEAKERS:
        // Passed on as stored, so the test must put in a pointer of the type the caller will cast
        // it to.
        return speakerService;
    case AE_HOST_SERVICE_FILLSTATE:
        return static_cast<IAudioHostFillStateService*>(&fillStateService);
    case AE_HOST_SERVICE_FILL:
        return static_cast<IAudioHostFillService*>(&fillService);
    case AE_HOST_SERVICE_CHANGES:
        return static_cast<IAudioHostChangeService*>(&changeService);
    default:
        return nullptr;
    }
}

bool CSubstituteHost::AcceptEffect(IAudioEffect* effect) {
    Record(39);
    // A null effect is answered from its own field and is not logged.
    if (!effect) return acceptLoad;
    acceptedEffects.push_back(effect);
    return acceptEffect;
}

INT_PTR CSubstituteHost::Request(int code, void* data, INT_PTR, int n, bool) {
    Record(40);
    requestCodes.push_back(code);
    switch (code) {
    case AE_HOST_REQUEST_LANGUAGE: {
        // Without a code the record is left untouched and the request counts as not handled.
        if (languageCode.empty() || !data) return 0;
        auto* rec = static_cast<AudioEffectLanguageRecord*>(data);
        CopyText(rec->code, sizeof rec->code, languageCode);
        // Otherwise only the code text is written and the record keeps the numbers it came with.
        if (languageNumbers) {
            rec->charset = languageCharset;
            rec->flags = languageFlags;
            rec->lcid = languageLcid;
        }
        return 1;
    }
    case AE_HOST_REQUEST_SHOWMESSAGE:
        // Logged whether or not the answer says that the host showed it.
        shownMessages.emplace_back(data ? static_cast<const char*>(data) : "");
        (void)n;
        return showMessages ? 1 : 0;
    case AE_HOST_REQUEST_TEXT:
        passedTexts.emplace_back(data ? static_cast<const char*>(data) : "");
        return 1;
    default:
        return 0;
    }
}
