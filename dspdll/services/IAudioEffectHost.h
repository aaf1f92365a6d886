// The host's callback interface and the host services, fixed by table position.
// Positions the library never calls keep one placeholder entry each.
#pragma once

#include "dspdll/services/AudioEffectTypes.h"

// Service numbers of IAudioEffectHost::GetService.
constexpr int AE_HOST_SERVICE_FLAGS = 0;     // IAudioHostFlagService
constexpr int AE_HOST_SERVICE_PROJECT = 2;   // IAudioHostProjectService
constexpr int AE_HOST_SERVICE_SPEAKERS = 6;  // IAudioHostSpeakerService
constexpr int AE_HOST_SERVICE_FILLSTATE = 7; // IAudioHostFillStateService
constexpr int AE_HOST_SERVICE_FILL = 9;      // IAudioHostFillService
constexpr int AE_HOST_SERVICE_CHANGES = 11;  // IAudioHostChangeService
constexpr int AE_HOST_SERVICE_STARTUP = 13;  // fetched at start-up, never used
constexpr int AE_HOST_SERVICE_RIFF = 27;     // fetched before RIFF steps, never used

// Codes of IAudioEffectHost::Request.
constexpr int AE_HOST_REQUEST_LANGUAGE = 2;    // fill an AudioEffectLanguageRecord
constexpr int AE_HOST_REQUEST_MESSAGEBOX = 7;  // a message box is about to open
constexpr int AE_HOST_REQUEST_SHOWMESSAGE = 8; // show a text with message-box flags
constexpr int AE_HOST_REQUEST_TEXT = 9;        // pass a text to the host

// Language record of Request code 2, filled by the host.
struct AudioEffectLanguageRecord {
    char code[256];       // two-letter language code, zero-terminated
    std::int32_t charset; // preset to 1
    std::int32_t flags;   // bit 0: lcid is valid
    std::int32_t lcid;
};
static_assert(sizeof(AudioEffectLanguageRecord) == 268, "AudioEffectLanguageRecord size");
static_assert(offsetof(AudioEffectLanguageRecord, code) == 0, "code");
static_assert(offsetof(AudioEffectLanguageRecord, charset) == 256, "charset");
static_assert(offsetof(AudioEffectLanguageRecord, flags) == 260, "flags");
static_assert(offsetof(AudioEffectLanguageRecord, lcid) == 264, "lcid");

// Project record of service 2 (four 8-byte words).
struct AudioHostProjectRecord {
    std::int32_t sampleRate; // valid only when project is not null
    std::int32_t reserved4;
    INT_PTR reserved8;
    INT_PTR reserved16;
    void* project;
};
static_assert(sizeof(AudioHostProjectRecord) == 32, "AudioHostProjectRecord size");
static_assert(offsetof(AudioHostProjectRecord, sampleRate) == 0, "sampleRate");
static_assert(offsetof(AudioHostProjectRecord, project) == 24, "project");

// The host application's callback interface (positions 0 to 40).
class IAudioEffectHost {
public:
    virtual void HostSlot00() = 0; // 0
    virtual void HostSlot01() = 0; // 1
    // block length in frames when the effect's format gives none
    virtual int GetDefaultBlockLength(IAudioEffect* effect) = 0; // 2
    virtual void HostSlot03() = 0;                               // 3
    virtual void HostSlot04() = 0;                               // 4
    virtual void HostSlot05() = 0;                               // 5
    virtual void HostSlot06() = 0;                               // 6
    virtual void HostSlot07() = 0;                               // 7
    virtual void HostSlot08() = 0;                               // 8
    virtual void HostSlot09() = 0;                               // 9
    // host option 9, 20, 21 or 32
    virtual bool TestOption(int option) = 0; // 10
    virtual void HostSlot11() = 0;           // 11
    virtual void HostSlot12() = 0;           // 12
    virtual void HostSlot13() = 0;           // 13
    // event notice (12: the file dialog chose a path)
    virtual int NotifyEvent(int code, void* data, void* value, const char* text, int n) = 0; // 14
    // query: 10 recent-folder count, 11 a recent folder's name
    virtual int Query(int code, void* index, void* result, char* buffer, int size) = 0; // 15
    virtual void HostSlot16() = 0;                                                      // 16
    virtual void HostSlot17() = 0;                                                      // 17
    virtual void HostSlot18() = 0;                                                      // 18
    // index 0 to 31 of the calling thread
    virtual int GetThreadIndex() = 0; // 19
    // whether a thread (-1: the calling one) is the host's main thread
    virtual bool IsMainThread(int threadIndex) = 0; // 20
    virtual void HostSlot21() = 0;                  // 21
    // whether the thread of the last processing call is active
    virtual bool TestThreadIndex(int threadIndex) = 0; // 22
    // chain insertion lock decision
    virtual bool TestFlag23(int value) = 0; // 23
    // a folder path into a 260-character buffer
    virtual int GetFolder(char* buffer, int kind, int reserved) = 0; // 24
    virtual void HostSlot25() = 0;                                   // 25
    // host string 0, 2 or 4 into a buffer
    virtual int GetString(char* buffer, int size, int selector) = 0; // 26
    // the host's language number
    virtual int GetLanguageIndex() = 0; // 27
    virtual void HostSlot28() = 0;      // 28
    virtual void HostSlot29() = 0;      // 29
    // true: the host places editor windows itself
    virtual bool TestGUIOption() = 0; // 30
    // format option 5 or 6
    virtual bool TestFormatOption(int option) = 0; // 31
    // the rectangle editor windows are clamped into
    virtual bool GetGUIRect(RECT* rect) = 0; // 32
    virtual void HostSlot33() = 0;           // 33
    // host window request: 0 the effect's host window, 1 and 2 new ones, 1 with a rect places
    virtual INT_PTR WindowRequest(int code, HWND hostWindow, RECT* rect, int n, bool flag) = 0; // 34
    // a service object by number, or null
    virtual void* GetService(int number) = 0; // 35
    virtual void HostSlot36() = 0;            // 36
    virtual void HostSlot37() = 0;            // 37
    virtual void HostSlot38() = 0;            // 38
    // null: may the plug-in load; an effect: does the host take it
    virtual bool AcceptEffect(IAudioEffect* effect) = 0; // 39
    // numbered request; non-zero when handled
    virtual INT_PTR Request(int code, void* data, INT_PTR reserved, int n, bool flag) = 0; // 40

protected:
    ~IAudioEffectHost() = default;
};

// Service 0: host flag words.
class IAudioHostFlagService {
public:
    // tests a flag of a group
    virtual bool TestFlag(int group, int flag) = 0; // 0
    virtual void Slot01() = 0;                      // 1
    virtual void Slot02() = 0;                      // 2
    virtual void Slot03() = 0;                      // 3
    virtual void Slot04() = 0;                      // 4
    virtual void Slot05() = 0;                      // 5
    virtual void Slot06() = 0;                      // 6
    // sets or clears a flag of a group
    virtual void SetFlag(int group, int flag, bool on) = 0; // 7

protected:
    ~IAudioHostFlagService() = default;
};

// Service 2: project information.
class IAudioHostProjectService {
public:
    virtual void Slot00() = 0; // 0
    virtual void Slot01() = 0; // 1
    virtual void Slot02() = 0; // 2
    virtual void Slot03() = 0; // 3
    virtual void Slot04() = 0; // 4
    virtual void Slot05() = 0; // 5
    virtual void Slot06() = 0; // 6
    virtual void Slot07() = 0; // 7
    virtual void Slot08() = 0; // 8
    virtual void Slot09() = 0; // 9
    // the current project record
    virtual AudioHostProjectRecord* QueryProject(AudioHostProjectRecord* record) = 0; // 10
    virtual void Slot11() = 0;                                                        // 11
    // fills a project record (sample rate first)
    virtual int GetProjectState(AudioHostProjectRecord* record) = 0; // 12

protected:
    ~IAudioHostProjectService() = default;
};

// Service 6: speaker layouts for the channel grouper.
class IAudioHostSpeakerService {
public:
    virtual void Slot00() = 0; // 0
    // channels of a layout; negative: no layout
    virtual int GetLayoutChannels(INT_PTR layout) = 0; // 1
    // speaker word of a channel; 0: none
    virtual unsigned int GetSpeakerWord(INT_PTR layout, int channel) = 0; // 2
    // a coordinate of a speaker (mask 255 first, 65280 second)
    virtual float GetSpeakerCoordinate(unsigned int speaker, unsigned int mask) = 0; // 3
    // whether a speaker belongs to the class a mask names
    virtual bool TestSpeakerClass(unsigned int speaker, unsigned int mask) = 0; // 4
    virtual void Slot05() = 0;                                                  // 5
    virtual void Slot06() = 0;                                                  // 6
    virtual void Slot07() = 0;                                                  // 7
    virtual void Slot08() = 0;                                                  // 8
    // notice of a changed channel map
    virtual int NotifyChannelMap(int code, IAudioEffect* grouper, AudioEffectChannelMap* map, int n) = 0; // 9
    // fills a channel map from a speaker layout
    virtual bool ApplySpeakerLayout(int layout, AudioEffectChannelMap* map) = 0; // 10

protected:
    ~IAudioHostSpeakerService() = default;
};

// Service 7: fill-state records of the pull mode.
class IAudioHostFillStateService {
public:
    virtual void Slot00() = 0; // 0
    virtual void Slot01() = 0; // 1
    virtual void Slot02() = 0; // 2
    // a fill-state record
    virtual AudioEffectFillState* AllocFillState(int reserved) = 0; // 3
    // gives a record back, first step
    virtual int DetachFillState(AudioEffectFillState* state) = 0; // 4
    // gives a record back, second step; clears the effect's pointer
    virtual int FreeFillState(AudioEffectFillState** state) = 0; // 5

protected:
    ~IAudioHostFillStateService() = default;
};

// Service 9: the host's fill function.
class IAudioHostFillService {
public:
    // serves a fill request
    virtual int Fill(AudioEffectFillState* state, AudioEffectFillState* request) = 0; // 0

protected:
    ~IAudioHostFillService() = default;
};

// Service 11: change notifications.
class IAudioHostChangeService {
public:
    // capability bits set or cleared
    virtual int CapabilitiesChanged(IAudioEffect* effect, int bits, bool set) = 0; // 0
    // a parameter value set by id
    virtual int ParameterChanged(IAudioEffect* effect, int id, float oldValue, float newValue,
                                 int code) = 0; // 1
    // switch bits changed
    virtual int SwitchesChanged(IAudioEffect* effect, int requested, int changedMask) = 0; // 2

protected:
    ~IAudioHostChangeService() = default;
};
