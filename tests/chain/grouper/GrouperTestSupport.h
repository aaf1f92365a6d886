// Speaker service, member effect, box and dialog hooks and temporary files for the grouper tests.
#pragma once

#include "source/audioeffects/chain/AEChannelGrouperChain.h"
#include "source/audioeffects/chain/AEGroupPresets.h"
#include "source/audioeffects/effect/AudioEffect.h"
#include "source/audioeffects/effect/AudioEffectGUIRequest.h"
#include "dspdll/services/DspMessageBox.h"
#include "gui/dialogs/EffectDialogHooks.h"
#include "gui/dialogs/QuestionRequests.h"
#include "gui/dialogs/RunFileDialog.h"
#include "tests/support/CancellingDialogs.h"
#include "tests/support/SubstituteHost.h"
#include "tests/support/TestSpeakerService.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

// A member that records its processing calls and reports a fixed delay.
class CTestMember : public CAudioEffect {
public:
    // Hands the record to the base class and keeps the delay for CalcDelay and GetDelay, so each
    // member of a grouper can report a different one.
    explicit CTestMember(const AudioEffectFormat* record, int delay = 0)
        : CAudioEffect(0, 0x3 | 0x10000, record), m_nFixedDelay(delay) {
        m_nEffectID = 192;
    }
    int Calc(unsigned char* /*data*/, int /*length*/, int /*count*/, AudioEffectFillSource*,
             CAEChannelBuffer* channels, CAEChannelBuffer*) override {
        // Counted before anything else, so a Calc that is still waiting on the flag below already
        // shows in calls.
        ++calls;
        // Stays at -1 until the first Calc; 0 then means that Calc got no channel buffer or an
        // empty one.
        lastChannels = channels ? channels->GetChannelCount() : 0;
        // Scales the samples in place, so a sample of 0.25 leaves with the default gain as 0.5.
        // The valid length is in bytes and a float has four, so 400 bytes give 100 samples.
        // Channels without a block are skipped.
        if (channels)
            for (int i = 0; i < channels->GetChannelCount(); ++i)
                if (float* block = static_cast<float*>(channels->GetChannel(i)))
                    for (int k = 0, n = channels->GetValidLength() / 4; k < n; ++k)
                        block[k] *= gain;
        // This is the member flag, as the sample pointer of the same name ended with the loop
        // above. Calc polls it every millisecond and holds its thread until somebody else clears
        // it.
        if (block)
            while (block->load())
                Sleep(1);
        return 7;
    }
    int CalcDelay(bool /*force*/) override { return m_nFixedDelay; }
    // Four times the value CalcDelay gives: a member built with delay 10 answers 10 there and 40
    // here.
    int GetDelay(bool /*withoutExtra*/, bool /*withoutReserved*/) override { return m_nFixedDelay * 4; }
    int ExtraDelay() { return GetExtraDelay(); }

    int calls = 0;
    int lastChannels = -1;
    float gain = 2.0f;
    // Not owned: the flag must outlive any Calc that waits on it. It is atomic because the thread
    // that clears it is not the one that waits.
    std::atomic<bool>* block = nullptr; // Calc waits while it is true
    std::atomic<bool> inside{false};

private:
    int m_nFixedDelay;
};

// The grouper fixture: a host with a speaker service, message boxes and dialogs recorded.
class GrouperTest : public ::testing::Test {
protected:
    // The box list is static and survives from one test to the next, so it is emptied here. Both
    // hooks are global; the previous ones are kept for TearDown to put back.
    void SetUp() override {
        host.speakerService = static_cast<IAudioHostSpeakerService*>(&speakers);
        s_boxes.clear();
        m_previousBox = SetDspMessageBoxHook(&RecordBox);
        m_previousDialogs = SetEffectDialogHooks(CancellingDialogHooks());
        CSubstituteHost::SetCurrentThreadIndex(0);
    }
    void TearDown() override {
        SetEffectDialogHooks(m_previousDialogs);
        SetDspMessageBoxHook(m_previousBox);
        CSubstituteHost::SetCurrentThreadIndex(0);
        // A file that the test never created just makes the deletion fail, and the result is
        // ignored.
        for (const std::string& path : m_files)
            DeleteFileA(path.c_str());
    }

    // Describes a 44100 Hz mono float stream unless told otherwise. The record points at the
    // fixture's host, so it and what is built from it must not be used after the fixture is gone.
    AudioEffectFormat Format(int channels = 1) {
        AudioEffectFormat f = {};
        f.flags = AE_TRANSPORT_FLOAT;
        f.blockBytes = -1;
        f.maxBlockBytes = -1;
        f.sampleRate = 44100;
        f.channels = channels;
        f.layout = AE_LAYOUT_FLOAT_MONO;
        f.mode = 1;
        f.host = &host;
        f.ownerWord = 1;
        return f;
    }

    // A grouper of id 192 whose n channels are built by the grouper itself.
    CAEChannelGrouperChain* NewGrouper(int channels, int effectId = 192) {
        AudioEffectFormat f = Format();
        auto* g = new CAEChannelGrouperChain(effectId, &f);
        g->SetHost(&host);
        g->SetProperty(4, AE_LAYOUT_FLOAT_MONO);
        g->SetProperty(5, AE_LAYOUT_FLOAT_MONO);
        // With 0 the count is left unset, which lets NewGrouperOfTestMembers append its own
        // members first. The caller has to release the returned grouper, for instance through
        // GrouperRelease.
        if (channels > 0) g->SetGroupChannels(channels, -1);
        return g;
    }

    // A grouper over n recording members.
    CAEChannelGrouperChain* NewGrouperOfTestMembers(int channels, std::vector<CTestMember*>& members,
                                                    const std::vector<int>& delays = {}) {
        CAEChannelGrouperChain* g = NewGrouper(0);
        AudioEffectFormat f = Format();
        for (int i = 0; i < channels; ++i) {
            // Members beyond the end of the delay list get 0: three channels with delays {5}
            // report 5, 0 and 0.
            auto* m = new CTestMember(&f, i < static_cast<int>(delays.size()) ? delays[i] : 0);
            m->SetHost(&host);
            members.push_back(m);
            // EXPECT rather than ASSERT, since a fatal assertion needs a function that returns
            // void.
            EXPECT_GE(g->AppendEffect(m), 0);
        }
        // Set once all the members are in, so the count matches what the grouper holds.
        g->SetGroupChannels(channels, -1);
        return g;
    }

    void SetGroups(CAEChannelGrouperChain* g, const std::vector<int>& groups,
                   const std::vector<int>& flags = {}) {
        // Works on a copy of the current map, so channels beyond the given groups keep their
        // settings. Missing flags become 0. The list must not be longer than the map's channel
        // array.
        AudioEffectChannelMap map = *g->GetChannelMap();
        for (size_t i = 0; i < groups.size(); ++i) {
            map.channels[i].group = groups[i];
            map.channels[i].flags = i < flags.size() ? flags[i] : 0;
        }
        ASSERT_TRUE(g->SetChannelFlags(&map, true));
    }

    // Only reserves a name: it removes a leftover file, creates none, and notes the path for
    // TearDown. The process id keeps test processes that run at the same time apart.
    std::string TempFile(const std::string& name) {
        char folder[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, folder);
        std::string path =
            std::string(folder) + "grouper_" + std::to_string(GetCurrentProcessId()) + "_" + name;
        DeleteFileA(path.c_str());
        m_files.push_back(path);
        return path;
    }

    // Answers IDOK at once so that no test waits for a user. It is static because the hook is a
    // plain function without an object, which is why the list it fills is static too.
    static int WINAPI RecordBox(HWND, LPCSTR text, LPCSTR, UINT type) {
        s_boxes.push_back({text ? text : "", type});
        return IDOK;
    }

    CSubstituteHost host;
    CTestSpeakerService speakers;
    struct Box {
        std::string text;
        UINT type;
    };
    static std::vector<Box> s_boxes;

private:
    DspMessageBoxHook m_previousBox = nullptr;
    EffectDialogHooks m_previousDialogs;
    std::vector<std::string> m_files;
};

// Releases a grouper at the end of a test.
struct GrouperRelease {
    // May be null, in which case the destructor does nothing.
    IAudioEffect* effect;
    ~GrouperRelease() {
        if (effect) effect->Release(true);
    }
};
