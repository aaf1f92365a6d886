// A host for the tests: every position up to 40 and the services the library calls,
// recording what it was asked, with configurable answers.
#pragma once

#include "dspdll/services/IAudioEffectHost.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

class CSubstituteHost;

// Flag words that a test fills in through groups and the library changes through SetFlag. Both use
// the same map, so the next TestFlag sees either change; setCalls holds only what came through
// SetFlag.
class CSubstituteFlagService : public IAudioHostFlagService {
public:
    bool TestFlag(int group, int flag) override;
    // The numbered slots do nothing and leave no trace here. Their place in the call table comes
    // from the interface, not from the order in this class.
    void Slot01() override {}
    void Slot02() override {}
    void Slot03() override {}
    void Slot04() override {}
    void Slot05() override {}
    void Slot06() override {}
    void SetFlag(int group, int flag, bool on) override;

    std::map<int, int> groups;                  // group -> flag word
    std::vector<std::pair<int, bool>> setCalls; // (flag, on) in call order, any group
};

// Answers two queries that judge a project differently. With sampleRate 48000 and hasProject
// false, QueryProject gives a null project while GetProjectState gives one; set both fields when
// the two should agree.
class CSubstituteProjectService : public IAudioHostProjectService {
public:
    void Slot00() override {}
    void Slot01() override {}
    void Slot02() override {}
    void Slot03() override {}
    void Slot04() override {}
    void Slot05() override {}
    void Slot06() override {}
    void Slot07() override {}
    void Slot08() override {}
    void Slot09() override {}
    AudioHostProjectRecord* QueryProject(AudioHostProjectRecord* record) override;
    void Slot11() override {}
    int GetProjectState(AudioHostProjectRecord* record) override;

    int sampleRate = 0;      // 0: no valid rate
    bool hasProject = false; // a current project exists
    // Counts both queries together, those with a null record included.
    int queryCount = 0;
};

// Owns the records it hands out: each one is deleted by FreeFillState or, at the latest, by the
// destructor.
class CSubstituteFillStateService : public IAudioHostFillStateService {
public:
    ~CSubstituteFillStateService();
    void Slot00() override {}
    void Slot01() override {}
    void Slot02() override {}
    AudioEffectFillState* AllocFillState(int reserved) override;
    int DetachFillState(AudioEffectFillState* state) override;
    int FreeFillState(AudioEffectFillState** state) override;

    // As long as the test leaves these alone, allocated equals freed plus the length of live:
    // after three allocations and one free they are 3 and 1, with 2 records live. Detaching
    // changes neither side.
    int allocated = 0, detached = 0, freed = 0;
    std::vector<AudioEffectFillState*> live; // records handed out and not yet freed
};

class CSubstituteFillService : public IAudioHostFillService {
public:
    int Fill(AudioEffectFillState* state, AudioEffectFillState* request) override;
    int calls = 0;
    // Returned from each Fill call; set it before the code under test runs.
    int answer = 0;
};

// Keeps each notice, repeats included, and answers 0. The three kinds go into separate lists, so
// the order within a kind is known but not the order between kinds.
class CSubstituteChangeService : public IAudioHostChangeService {
public:
    int CapabilitiesChanged(IAudioEffect* effect, int bits, bool set) override;
    int ParameterChanged(IAudioEffect* effect, int id, float oldValue, float newValue, int code) override;
    int SwitchesChanged(IAudioEffect* effect, int requested, int changedMask) override;

    struct ParameterNotice {
        // Kept for comparison only; the notice does not own the effect and may outlive it.
        IAudioEffect* effect;
        int id;
        float oldValue, newValue;
        int code;
    };
    // Pairs of (bits, set).
    std::vector<std::pair<int, bool>> capabilityNotices;
    std::vector<ParameterNotice> parameterNotices;
    // Pairs of (requested, changedMask).
    std::vector<std::pair<int, int>> switchNotices;
};

// A test sets the answer fields, lets the code under test call the host, and then reads the counts
// and logs. The override for each position from 0 to 40 starts with Record, so Calls works for the
// plain slots as well as for the answered ones.
class CSubstituteHost : public IAudioEffectHost {
public:
    CSubstituteHost();
    virtual ~CSubstituteHost();

    // GetService hands out the addresses of members, which a copy would not share. The host must
    // therefore also outlive whatever still holds a service.
    CSubstituteHost(const CSubstituteHost&) = delete;
    CSubstituteHost& operator=(const CSubstituteHost&) = delete;

    // The host thread index of the calling thread (default 0, the main thread).
    static void SetCurrentThreadIndex(int index);
    // Reads the index without counting a call, unlike GetThreadIndex.
    static int CurrentThreadIndex();

    void HostSlot00() override { Record(0); }
    void HostSlot01() override { Record(1); }
    int GetDefaultBlockLength(IAudioEffect* effect) override;
    void HostSlot03() override { Record(3); }
    void HostSlot04() override { Record(4); }
    void HostSlot05() override { Record(5); }
    void HostSlot06() override { Record(6); }
    void HostSlot07() override { Record(7); }
    void HostSlot08() override { Record(8); }
    void HostSlot09() override { Record(9); }
    bool TestOption(int option) override;
    void HostSlot11() override { Record(11); }
    void HostSlot12() override { Record(12); }
    void HostSlot13() override { Record(13); }
    int NotifyEvent(int code, void* data, void* value, const char* text, int n) override;
    int Query(int code, void* index, void* result, char* buffer, int size) override;
    void HostSlot16() override { Record(16); }
    void HostSlot17() override { Record(17); }
    void HostSlot18() override { Record(18); }
    int GetThreadIndex() override;
    bool IsMainThread(int threadIndex) override;
    void HostSlot21() override { Record(21); }
    bool TestThreadIndex(int threadIndex) override;
    bool TestFlag23(int value) override;
    int GetFolder(char* buffer, int kind, int reserved) override;
    void HostSlot25() override { Record(25); }
    int GetString(char* buffer, int size, int selector) override;
    int GetLanguageIndex() override;
    void HostSlot28() override { Record(28); }
    void HostSlot29() override { Record(29); }
    bool TestGUIOption() override;
    bool TestFormatOption(int option) override;
    bool GetGUIRect(RECT* rect) override;
    void HostSlot33() override { Record(33); }
    INT_PTR WindowRequest(int code, HWND hostWindow, RECT* rect, int n, bool flag) override;
    void* GetService(int number) override;
    void HostSlot36() override { Record(36); }
    void HostSlot37() override { Record(37); }
    void HostSlot38() override { Record(38); }
    bool AcceptEffect(IAudioEffect* effect) override;
    INT_PTR Request(int code, void* data, INT_PTR reserved, int n, bool flag) override;

    // How often each position was called.
    int Calls(int position) const;
    // Clears the position counts only; the logs, serviceQueries and the counters inside the
    // services keep their contents.
    void ResetCalls();

    // Answers.
    bool acceptLoad = true;            // AcceptEffect(null)
    bool acceptEffect = true;          // AcceptEffect(effect)
    std::map<int, bool> options;       // TestOption answers (default false)
    std::map<int, bool> formatOptions; // TestFormatOption answers (default false)
    // Compared with the index of the calling thread when IsMainThread gets a negative number. Both
    // start at 0, so by default each thread passes for the main one.
    int mainThreadIndex = 0;
    int defaultBlockLength = 0;
    int languageIndex = 40;
    std::string languageCode;     // Request 2: empty leaves the record alone (not handled)
    bool languageNumbers = false; // Request 2 also writes the three numbers below
    int languageCharset = 1, languageFlags = 0, languageLcid = 0;
    std::map<int, std::string> strings; // GetString selector -> text
    std::map<int, std::string> folders; // GetFolder kind -> path
    // The place in this list is the index that Query code 11 takes, and the length is the answer
    // to code 10.
    std::vector<std::string> recentFolders;
    bool guiOption = false;
    RECT guiRect = {0, 0, 1024, 768};
    // Given for whatever index is asked about, as is the next field for its value.
    bool testThreadIndexAnswer = true;
    bool testFlag23Answer = false;
    bool showMessages = false;   // Request 8 answer: the host showed the text
    bool provideServices = true; // GetService answers null when false
    HWND hostWindow = nullptr;   // WindowRequest code 0 answer

    // What it was asked.
    std::vector<int> optionQueries;
    // Effects in the order offered, refused ones included; null is not entered and the effects are
    // not owned.
    std::vector<IAudioEffect*> acceptedEffects;
    // The codes of all requests in call order, also those answered with 0.
    std::vector<int> requestCodes;
    std::vector<std::string> shownMessages;                  // Request 8 texts
    std::vector<std::string> passedTexts;                    // Request 9 texts
    std::vector<std::pair<std::string, std::string>> events; // NotifyEvent texts and paths
    struct WindowCall {
        int code;
        HWND window;
        // Tells a null rectangle from one that is all zeros, since rect is zero in both cases.
        bool hasRect;
        RECT rect;
        int n;
        bool flag;
    };
    std::vector<WindowCall> windowCalls;

    // The services live in the host, so a test can set and read them directly even while
    // provideServices is false.
    CSubstituteFlagService flagService;
    CSubstituteProjectService projectService;
    CSubstituteFillStateService fillStateService;
    CSubstituteFillService fillService;
    CSubstituteChangeService changeService;
    void* speakerService = nullptr; // service 6, set by grouper tests
    // Queries by service number, counting unknown numbers and those answered with null.
    std::map<int, int> serviceQueries;

private:
    void Record(int position);

    // Mutable because Calls is const and still has to lock.
    mutable std::mutex m_mutex;
    // One counter for each position from 0 to 40; the limit of 40 in Record and Calls has to
    // change along with this size.
    int m_calls[41] = {};
};
