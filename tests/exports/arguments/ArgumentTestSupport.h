// Hostile-argument tests: guarded buffers, the effects under test (idle or playing) and the checks
// every case ends with.
#pragma once

#include "source/audioeffects/chain/AEChannelGrouperChain.h"
#include "source/audioeffects/processing/AEDataBuffer.h"
#include "source/audioeffects/effect/EffectFactory.h"
#include "source/audioeffects/effect/EffectIds.h"
#include "dspdll/services/IAudioEffectHost.h"
#include "tests/support/SubstituteHost.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A block with guard bytes on both sides; Data() of a block of size 0 points at the trailing guard.
class CGuardedBuffer {
public:
    explicit CGuardedBuffer(size_t size, unsigned char fill = 0xCD);
    void* Data() { return m_bytes.data() + kGuard; }
    char* Text() { return static_cast<char*>(Data()); }
    int* Ints() { return static_cast<int*>(Data()); }
    float* Floats() { return static_cast<float*>(Data()); }
    unsigned char* Bytes() { return static_cast<unsigned char*>(Data()); }
    size_t Size() const { return m_size; }
    bool Intact() const;
    // A zero byte within the block (always true for a block of size 0).
    bool Terminated() const;

private:
    static constexpr size_t kGuard = 64;
    static constexpr unsigned char kGuardByte = 0xA5;
    std::vector<unsigned char> m_bytes;
    size_t m_size;
};

// Speaker words for the grouper: every channel its own speaker.
class CArgumentSpeakerService : public IAudioHostSpeakerService {
public:
    void Slot00() override {}
    int GetLayoutChannels(INT_PTR layout) override;
    unsigned int GetSpeakerWord(INT_PTR layout, int channel) override;
    float GetSpeakerCoordinate(unsigned int speaker, unsigned int mask) override;
    bool TestSpeakerClass(unsigned int speaker, unsigned int mask) override;
    void Slot05() override {}
    void Slot06() override {}
    void Slot07() override {}
    void Slot08() override {}
    int NotifyChannelMap(int code, IAudioEffect* effect, AudioEffectChannelMap* map, int n) override;
    bool ApplySpeakerLayout(int layout, AudioEffectChannelMap* map) override;
    int layoutCalls = 0;
};

// The effects the factory builds, two chains and a grouper of Volume effects; all but the grouper pull their
// input through a fill function. Volume and a chain also with the transports where the host pushes the
// input, and a grouper of members that take multichannel blocks.
enum class Subject {
    Volume,
    PassThrough,
    ShortToFloat,
    MonoToStereo,
    EmptyChain,
    Chain,
    Grouper,
    VolumeInPlace,
    VolumeBuffered,
    VolumeDelay,
    ChainInPlace,
    GrouperMultichannel
};
const char* SubjectName(Subject subject);
std::vector<Subject> AllSubjects();

// A member for the grouper that takes multichannel blocks (capability 0x10000), as the grouper's members
// need to process; the factory builds none.
class CMultichannelMember : public CAudioEffect {
public:
    explicit CMultichannelMember(const AudioEffectFormat* record);
};

// One effect under test with its host, record and fill source.
class CArgumentCase {
public:
    CArgumentCase(Subject subject, bool playing);
    ~CArgumentCase();
    CArgumentCase(const CArgumentCase&) = delete;
    CArgumentCase& operator=(const CArgumentCase&) = delete;

    // Ready: the effect exists and, when asked, plays (global and local play started).
    bool Ready() const { return m_bReady; }
    // After a hostile call: the effect still answers and, while playing, processes a guarded block.
    void CheckStillWorks();
    // Processes one block in guarded buffers; answers the processing call's answer.
    int ProcessGuardedBlock();
    // Stops play and releases the effect (the last reference); false when the effect refused.
    bool Finish();

    IAudioEffect* effect = nullptr;
    IAudioEffect* member = nullptr;   // the first member of a chain or grouper, or null
    IAudioEffect* stranger = nullptr; // a Volume effect that is no member of anything
    Subject subject;
    bool playing;
    CSubstituteHost host;
    CArgumentSpeakerService speakers;
    AudioEffectFormat record;
    AudioEffectFillSource source = {0, nullptr, 0, nullptr};

    static int Fill(AudioEffectFillState* state);

private:
    IAudioEffect* Make();
    bool Start();
    bool Pulls() const { return record.flags & AE_TRANSPORT_FLOAT; }
    bool IsGrouper() const { return subject == Subject::Grouper || subject == Subject::GrouperMultichannel; }
    bool m_bReady = false;
    int m_nInputLayout = AE_LAYOUT_FLOAT_MONO;
    int m_nOutputLayout = AE_LAYOUT_FLOAT_MONO;
};

// A row of a table of hostile calls.
struct ArgumentCall {
    const char* name;
    std::function<void(CArgumentCase&)> run;
};

// Runs every row on a fresh effect of the subject, idle or playing.
void RunArgumentTable(Subject subject, bool playing, const std::vector<ArgumentCall>& table);

// True for null or a readable zero-terminated text.
bool IsSaneText(const char* text);

// Values that no id, index, count, size or selector of these effects reaches.
inline constexpr int kHostileInts[] = {INT_MIN, INT_MIN + 1, -1000000, -2, -1, 1000000, INT_MAX - 1, INT_MAX};
