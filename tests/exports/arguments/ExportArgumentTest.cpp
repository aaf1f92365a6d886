// The exports and the factory with null and odd records, hostile ids, flags and version pointers; the
// play start with odd format records.
#include "ArgumentTestSupport.h"

#include "dspdll/DspDllError.h"
#include "dspdll/DspDllMain.h"
#include "dspdll/services/DspMessageBox.h"

#include <cstring>

namespace {

const int kBuiltIDs[] = {AE_ID_CHAIN, AE_ID_NULL, AE_ID_SHORT_FLOAT_CONVERTER, AE_ID_MONO_STEREO_CONVERTER,
                         AE_ID_VOLUME};
// Ids the factory does not build: outside every range, known but not built, announced, variants, wrappers.
const int kUnbuiltIDs[] = {INT_MIN, -1000000, -1,  0,   2,   4,    5,      16,     101,
                           191,     193,      200, 203, 240, 1023, 100000, INT_MAX};
const int kHostileFlags[] = {INT_MIN, -1, 0x7, 0x30, INT_MAX};

int g_boxes = 0;
int WINAPI CountBox(HWND, LPCSTR, LPCSTR, UINT) {
    ++g_boxes;
    return IDOK;
}

AudioEffectFormat GoodRecord(IAudioEffectHost* host) {
    AudioEffectFormat f;
    std::memset(&f, 0, sizeof f);
    f.flags = AE_TRANSPORT_FLOAT;
    f.blockBytes = 256;
    f.maxBlockBytes = -1;
    f.sampleRate = 48000;
    f.channels = 1;
    f.mode = 0;
    f.ownerWord = 1;
    f.host = host;
    return f;
}

// Records whose fields lie outside what any host sends; every one keeps its host.
std::vector<AudioEffectFormat> OddRecords(IAudioEffectHost* host) {
    std::vector<AudioEffectFormat> records;
    auto add = [&](auto change) {
        AudioEffectFormat f = GoodRecord(host);
        change(f);
        records.push_back(f);
    };
    add([](AudioEffectFormat& f) {
        IAudioEffectHost* h = f.host;
        std::memset(&f, 0xFF, sizeof f);
        f.host = h;
    });
    add([](AudioEffectFormat& f) {
        IAudioEffectHost* h = f.host;
        std::memset(&f, 0, sizeof f);
        f.host = h;
    });
    for (int v : kHostileInts) {
        add([v](AudioEffectFormat& f) { f.channels = v; });
        add([v](AudioEffectFormat& f) { f.sampleRate = v; });
        add([v](AudioEffectFormat& f) { f.mode = v; });
        add([v](AudioEffectFormat& f) { f.threadIndex = v; });
        if (v < 0) {
            add([v](AudioEffectFormat& f) { f.blockBytes = v; });
            add([v](AudioEffectFormat& f) { f.maxBlockBytes = v; });
        }
        add([v](AudioEffectFormat& f) {
            f.flags = static_cast<std::uint32_t>(v);
            f.channels = v;
        });
    }
    for (std::uint32_t flags :
         {0u, 0x30u, 0xF0u, 0x400u | 0x800u, 0x800u | AE_TRANSPORT_BUFFERED_DELAY, 0xFFFFFFFFu})
        add([flags](AudioEffectFormat& f) { f.flags = flags; });
    for (int layout : {0, 1, 3, 8, 0xFF})
        add([layout](AudioEffectFormat& f) {
            f.layout = static_cast<std::uint8_t>(layout);
            f.prepareOnPlay = 0xFF;
            f.monoSource = 0xFF;
            f.blockKind = 0xFF;
        });
    add([](AudioEffectFormat& f) {
        f.flags = AE_FORMAT_MULTICHANNEL | AE_FORMAT_APPLY | AE_TRANSPORT_FLOAT;
        f.channels = INT_MAX;
        f.mode = 3;
        f.prepareOnPlay = 1;
    });
    return records;
}

class ExportArguments : public ::testing::Test {
protected:
    void SetUp() override {
        CSubstituteHost::SetCurrentThreadIndex(0);
        m_previous = SetDspMessageBoxHook(&CountBox);
        g_boxes = 0;
    }
    void TearDown() override { SetDspMessageBoxHook(m_previous); }

    // An effect made from an odd record plays a guarded block with it and is released.
    void PlayAndRelease(IAudioEffect* effect, const AudioEffectFormat& record) {
        AudioEffectFormat play = record;
        effect->SetProperty(4, AE_LAYOUT_FLOAT_MONO);
        effect->SetProperty(5, AE_LAYOUT_FLOAT_MONO);
        if (effect->GlobalPlayStart(&play) >= 0) {
            AudioEffectFillSource source = {0, nullptr, 0, nullptr};
            effect->SetAsynchFillFunc(&source, 0, &CArgumentCase::Fill);
            effect->LocalPlayStart(0);
            CGuardedBuffer block(256, 0);
            effect->CalcFloat(block.Floats(), 256, nullptr, nullptr);
            effect->Calc(block.Bytes(), 256, 256, nullptr, nullptr, nullptr);
            EXPECT_TRUE(block.Intact());
            CGuardedBuffer first(256, 0), second(256, 0);
            CAEChannelBuffer channels;
            channels.SetChannel(0, first.Data(), 256);
            channels.SetChannel(1, second.Data(), 256);
            effect->Calc(block.Bytes(), 256, 256, nullptr, &channels, nullptr);
            EXPECT_TRUE(block.Intact() && first.Intact() && second.Intact());
            effect->LocalPlayStop();
            effect->GlobalPlayStop();
        }
        EXPECT_EQ(0, effect->Release(true));
    }

    // DspDllMain registers the first host for the whole process: one that lives as long.
    static CSubstituteHost& DllHost() {
        static CSubstituteHost* dllHost = new CSubstituteHost();
        return *dllHost;
    }
    CSubstituteHost& host = DllHost();

private:
    DspMessageBoxHook m_previous = nullptr;
};

} // namespace

TEST_F(ExportArguments, DspDllMainWithNullPointers) {
    EXPECT_EQ(nullptr, DspDllMain(AE_ID_VOLUME, nullptr, nullptr, nullptr, 0, nullptr));
    int major = DSPDLL_INTERFACE_MAJOR, minor = -1, error = -1;
    EXPECT_EQ(nullptr, DspDllMain(AE_ID_VOLUME, nullptr, &major, &minor, 0, &error));
    EXPECT_EQ(DspDll_ErrorCode_NoHost, error);
    EXPECT_EQ(DSPDLL_INTERFACE_MAJOR, major);
    EXPECT_EQ(DSPDLL_INTERFACE_MINOR, minor);

    AudioEffectFormat record = GoodRecord(&host);
    error = -1;
    EXPECT_EQ(nullptr, DspDllMain(AE_ID_VOLUME, &record, nullptr, nullptr, 0, &error));
    EXPECT_EQ(DspDll_ErrorCode_WrongVersion, error);

    // The version and error outputs are optional.
    major = DSPDLL_INTERFACE_MAJOR;
    IAudioEffect* effect = DspDllMain(AE_ID_VOLUME, &record, &major, nullptr, 0, nullptr);
    ASSERT_NE(nullptr, effect);
    EXPECT_EQ(0, effect->Release(true));
}

TEST_F(ExportArguments, DspDllMainWithHostileVersions) {
    AudioEffectFormat record = GoodRecord(&host);
    for (int v : kHostileInts) {
        int major = v, error = -1;
        EXPECT_EQ(nullptr, DspDllMain(AE_ID_VOLUME, &record, &major, nullptr, 0, &error)) << v;
        EXPECT_EQ(DspDll_ErrorCode_WrongVersion, error) << v;
        EXPECT_EQ(DSPDLL_INTERFACE_MAJOR, major);
    }
}

TEST_F(ExportArguments, DspDllMainWithIdsThatAreNotBuilt) {
    for (int id : kUnbuiltIDs) {
        for (int flags : kHostileFlags) {
            AudioEffectFormat record = GoodRecord(&host);
            int major = DSPDLL_INTERFACE_MAJOR, error = -1;
            EXPECT_EQ(nullptr, DspDllMain(id, &record, &major, nullptr, flags, &error)) << id;
            EXPECT_EQ(DspDll_ErrorCode_EffectCouldNotCreated, error) << id;
            EXPECT_EQ(1u, record.ownerWord) << id;
        }
    }
}

TEST_F(ExportArguments, DspDllMainWithOddRecords) {
    for (int id : kBuiltIDs) {
        for (const AudioEffectFormat& odd : OddRecords(&host)) {
            for (int flags : kHostileFlags) {
                SCOPED_TRACE(testing::Message() << "id " << id << " flags " << flags << " channels "
                                                << odd.channels << " record flags " << odd.flags);
                AudioEffectFormat record = odd;
                int major = DSPDLL_INTERFACE_MAJOR, minor = 0, error = -1;
                IAudioEffect* effect = DspDllMain(id, &record, &major, &minor, flags, &error);
                EXPECT_EQ(odd.ownerWord, record.ownerWord);
                if (!effect) {
                    EXPECT_NE(DspDll_ErrorCode_None, error);
                    continue;
                }
                EXPECT_EQ(DspDll_ErrorCode_None, error);
                PlayAndRelease(effect, odd);
            }
        }
    }
}

TEST_F(ExportArguments, FactoryWithoutRecordOrHost) {
    for (int id : kBuiltIDs)
        for (int flags : kHostileFlags) {
            IAudioEffect* effect = CreateAudioEffect(id, nullptr, flags, nullptr);
            ASSERT_NE(nullptr, effect) << id;
            PlayAndRelease(effect, GoodRecord(nullptr));
        }
    for (int id : kUnbuiltIDs)
        EXPECT_EQ(nullptr, CreateAudioEffect(id, nullptr, -1, nullptr)) << id;
    AudioEffectFormat hostless = GoodRecord(nullptr);
    hostless.flags = 0xFFFFFFFFu;
    for (int id : kUnbuiltIDs)
        EXPECT_EQ(nullptr, CreateAudioEffect(id, &hostless, INT_MIN, nullptr)) << id;
}

TEST_F(ExportArguments, GrouperWithOddRecords) {
    for (const AudioEffectFormat& odd : OddRecords(&host)) {
        SCOPED_TRACE(testing::Message() << "channels " << odd.channels << " flags " << odd.flags);
        AudioEffectFormat record = odd;
        auto* grouper = new CAEChannelGrouperChain(AE_ID_VOLUME, &record);
        grouper->SetHost(&host);
        grouper->SetGroupChannels(record.channels, -1);
        PlayAndRelease(grouper, odd);
        AudioEffectFormat none = odd;
        IAudioEffect* made = CreateChannelGrouperChain(INT_MIN, &none);
        ASSERT_NE(nullptr, made);
        made->SetGroupChannels(2, INT_MAX);
        PlayAndRelease(made, odd);
    }
}

TEST_F(ExportArguments, GlobalPlayStartWithOddRecords) {
    for (Subject subject : AllSubjects()) {
        for (const AudioEffectFormat& odd : OddRecords(&host)) {
            SCOPED_TRACE(testing::Message() << SubjectName(subject) << " channels " << odd.channels
                                            << " flags " << odd.flags << " mode " << odd.mode);
            CArgumentCase c(subject, false);
            ASSERT_TRUE(c.Ready());
            AudioEffectFormat record = odd;
            record.host = &c.host;
            if (c.effect->GlobalPlayStart(&record) >= 0) {
                c.effect->SetAsynchFillFunc(&c.source, 0, &CArgumentCase::Fill);
                c.effect->LocalPlayStart(0);
            }
            c.playing = true;
            c.CheckStillWorks();
            AudioEffectFormat info = odd;
            c.effect->ApplyBlockInfo(&info, true, 0);
            c.effect->SetFormat(&info);
            c.CheckStillWorks();
            EXPECT_TRUE(c.Finish());
        }
    }
}

TEST_F(ExportArguments, FilterDspDllMsgWithNullAndOddMessages) {
    EXPECT_EQ(0, FilterDspDllMsg(nullptr));
    const HWND windows[] = {nullptr, reinterpret_cast<HWND>(static_cast<INT_PTR>(-1)),
                            reinterpret_cast<HWND>(static_cast<INT_PTR>(0x12345678))};
    const UINT messages[] = {0, WM_KEYDOWN, WM_CHAR, WM_SYSKEYDOWN, WM_MOUSEMOVE, 0xFFFFFFFFu};
    for (HWND window : windows)
        for (UINT message : messages) {
            MSG msg = {};
            msg.hwnd = window;
            msg.message = message;
            msg.wParam = static_cast<WPARAM>(-1);
            msg.lParam = static_cast<LPARAM>(-1);
            const int answer = FilterDspDllMsg(&msg);
            EXPECT_TRUE(answer == 0 || answer == 1);
        }
}
