// The command-line host's settings reader on damaged RIFF files it saved itself: an error text or sane
// values, and never a search that goes round for ever.
#include "tools/fxhost/EffectSettings.h"
#include "RobustnessFixtures.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// One load on a thread of its own, so that a search that does not end fails the test instead of hanging
// the program.
struct LoadJob {
    IAudioEffect* effect;
    std::string path;
    std::string answer;
};

DWORD WINAPI RunLoad(void* argument) {
    auto* job = static_cast<LoadJob*>(argument);
    job->answer = LoadSettingsRIFF(job->effect, job->path);
    return 0;
}

// False when the load did not end within the time; the job is then left behind.
bool LoadWithin(IAudioEffect* effect, const std::string& path, std::string& answer) {
    auto* job = new LoadJob{effect, path, std::string()};
    HANDLE thread = CreateThread(nullptr, 0, &RunLoad, job, 0, nullptr);
    if (!thread) {
        delete job;
        return false;
    }
    const bool ended = WaitForSingleObject(thread, 10000) == WAIT_OBJECT_0;
    if (!ended) {
        TerminateThread(thread, 1);
        CloseHandle(thread);
        return false; // job and effect stay allocated: the thread may have held them
    }
    CloseHandle(thread);
    answer = job->answer;
    delete job;
    return true;
}

Bytes Junk(std::uint32_t size) {
    Bytes junk = {'J', 'U', 'N', 'K', 0, 0, 0, 0};
    PutU32(junk, 4, size);
    return junk;
}

} // namespace

class FxHostSettingsMutation : public ::testing::Test {
protected:
    void TearDown() override { DeleteFileA(path.c_str()); }

    // Loads bytes into a Volume at +3 dB: an error leaves it so, a success leaves sane values.
    void Check(const Bytes& bytes, const std::string& what, bool mustFail) {
        // A file of its own: one whose load did not end stays open.
        const std::string file = TempPath("fxhost_" + std::to_string(++m_files) + ".riff");
        ASSERT_TRUE(WriteFileBytes(file, bytes));
        EffectPtr volume = NewVolume(3.0f, 1.0f);
        const EffectState before = CaptureState(volume.get());
        std::string answer;
        const bool ended = LoadWithin(volume.get(), file, answer);
        DeleteFileA(file.c_str());
        if (!ended) {
            volume.release();
            ADD_FAILURE() << what << ": the load did not end";
            return;
        }
        if (answer.empty()) {
            EXPECT_FALSE(mustFail) << what << ": loaded";
            EXPECT_EQ("", CheckParameters(volume.get())) << what;
        } else {
            EXPECT_EQ(before, CaptureState(volume.get())) << what << ": " << answer;
        }
    }

    std::string path = TempPath("fxhost.riff");
    CQuietBoxes boxes;

private:
    int m_files = 0;
};

TEST_F(FxHostSettingsMutation, SizesThatWrapAroundEndTheSearch) {
    ASSERT_EQ("", SaveSettingsRIFF(NewVolume(-6.0f, -3.0f).get(), path));
    const Bytes good = ReadFileBytes(path);
    ASSERT_GT(good.size(), 100u);
    {
        EffectPtr volume = NewVolume(3.0f, 1.0f);
        ASSERT_EQ("", LoadSettingsRIFF(volume.get(), path));
        EXPECT_EQ(-6.0f, volume->GetParameterValueByID(VOLUME_ID_LEFT_DB, nullptr, 0, 0));
    }
    // A chunk before the record whose size brings the search back to where it started, or before it.
    for (std::uint32_t size : {0xFFFFFFF8u, 0xFFFFFFF0u, 0xFFFFFFFEu, 0xFFFFFFFFu, 0u}) {
        Bytes bytes = Junk(size);
        bytes.insert(bytes.end(), good.begin(), good.end());
        Check(bytes, "a chunk of size " + std::to_string(size) + " before the record", size != 0);
    }
    // The same for a chunk where the record's header should be.
    for (std::uint32_t size : {0xFFFFFFF8u, 0xFFFFFFF0u, 0xFFFFFFFEu}) {
        Bytes bytes = good;
        ASSERT_EQ(0, std::memcmp(&bytes[12], "FXHD", 4));
        std::memcpy(&bytes[12], "JUNK", 4);
        PutU32(bytes, 16, size);
        Check(bytes, "a chunk of size " + std::to_string(size) + " in the header's place", true);
    }
    // Behind a well-formed chunk the record is still found.
    Bytes behind = Junk(6);
    behind.insert(behind.end(), 6, 0);
    behind.insert(behind.end(), good.begin(), good.end());
    ASSERT_TRUE(WriteFileBytes(path, behind));
    EffectPtr volume = NewVolume(3.0f, 1.0f);
    EXPECT_EQ("", LoadSettingsRIFF(volume.get(), path));
    EXPECT_EQ(-6.0f, volume->GetParameterValueByID(VOLUME_ID_LEFT_DB, nullptr, 0, 0));
}

TEST_F(FxHostSettingsMutation, DamagedFilesGiveAnErrorOrSaneValues) {
    ASSERT_EQ("", SaveSettingsRIFF(NewVolume(-6.0f, -3.0f).get(), path));
    const Bytes good = ReadFileBytes(path);
    ASSERT_GT(good.size(), 100u);
    for (size_t cut = 0; cut < good.size(); cut += 5)
        Check(Bytes(good.begin(), good.begin() + static_cast<long>(cut)), "cut at " + std::to_string(cut),
              true);
    CMutationRandom random(42);
    for (int n = 0; n < 150; ++n) {
        Bytes bytes = good;
        const size_t count = 1 + random.Below(4);
        for (size_t k = 0; k < count; ++k) {
            const size_t at = random.Below(bytes.size());
            bytes[at] = n % 3 == 0 ? static_cast<unsigned char>(bytes[at] ^ (1u << random.Below(8)))
                                   : static_cast<unsigned char>(random.Next());
        }
        Check(bytes, "damage " + std::to_string(n), false);
    }
    // A chain's file as well; its members are replaced, so only the answer and the values are checked.
    ASSERT_EQ("", SaveSettingsRIFF(NewVolumeChain({-6.0f, -12.0f}).get(), path));
    const Bytes chain = ReadFileBytes(path);
    for (int n = 0; n < 150; ++n) {
        Bytes bytes = chain;
        bytes[random.Below(bytes.size())] ^= static_cast<unsigned char>(1u << random.Below(8));
        if (n % 2) bytes.resize(random.Below(bytes.size()));
        ASSERT_TRUE(WriteFileBytes(path, bytes));
        EffectPtr target = NewVolumeChain({1.0f});
        std::string answer;
        if (!LoadWithin(target.get(), path, answer)) {
            target.release();
            ADD_FAILURE() << "chain damage " << n << ": the load did not end";
            continue;
        }
        EXPECT_EQ("", CheckParameters(target.get())) << n;
        if (answer.empty()) {
            EXPECT_EQ(2, target->GetEffectCountEx()) << n;
        }
    }
}
