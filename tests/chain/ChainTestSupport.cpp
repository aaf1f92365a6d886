/*
 * Keeps the log that the probe members write to and moves effect records to and from memory
 * through a temporary file. A probe enters itself in the log when it is calculated and when it is
 * destroyed, under one mutex because an audio thread may run beside the test. Save and load share
 * a single file name per process, so they must not run at the same time.
 */
#include "ChainTestSupport.h"

#include "tests/support/RecordFiles.h"

#include <string>

std::mutex ProbeLog::mutex;
std::vector<int> ProbeLog::calcOrder;
std::vector<int> ProbeLog::calcLengths;
std::set<const void*> ProbeLog::destroyed;
std::atomic<int> ProbeLog::destroyedCount{0};
std::atomic<int> ProbeLog::touchedAfterDestruction{0};

void ProbeLog::Restart() {
    std::lock_guard<std::mutex> guard(mutex);
    calcOrder.clear();
    calcLengths.clear();
    destroyed.clear();
    destroyedCount = 0;
    touchedAfterDestruction = 0;
}

float RampFill::next = 1.0f;

// The ramp goes on from one call to the next; only a new fixture or an assignment to next restarts
// it.
int RampFill::Fill(AudioEffectFillState* state) {
    auto* out = static_cast<float*>(state->destination);
    for (int i = 0; i < state->byteCount / 4; ++i)
        out[i] = next++;
    return 1;
}

CProbeMember::CProbeMember(int tag_, float factor_, const AudioEffectFormat* record, int id, int capabilities)
    : CAudioEffect(0, capabilities, record), tag(tag_), factor(factor_), m_nProbeID(id) {
    AddParameter(0, "level", 0.0f, 1.0f, 0.5f);
    std::lock_guard<std::mutex> guard(ProbeLog::mutex);
    // The heap may reuse the address of a destroyed probe, and the new one must not count as
    // destroyed.
    ProbeLog::destroyed.erase(this);
}

CProbeMember::~CProbeMember() {
    std::lock_guard<std::mutex> guard(ProbeLog::mutex);
    ProbeLog::destroyed.insert(this);
    ++ProbeLog::destroyedCount;
}

int CProbeMember::CalcFloat(float* data, int length, AudioEffectFillSource* source,
                            CAEChannelBuffer* channels) {
    {
        // The lock ends before the base call, which can lead into another probe's CalcFloat on
        // this thread; std::mutex cannot be locked twice.
        std::lock_guard<std::mutex> guard(ProbeLog::mutex);
        if (ProbeLog::destroyed.count(this)) ++ProbeLog::touchedAfterDestruction;
        ProbeLog::calcOrder.push_back(tag);
        ProbeLog::calcLengths.push_back(length);
    }
    return CAudioEffect::CalcFloat(data, length, source, channels);
}

int CProbeMember::Process(float* data, int length, CAEChannelBuffer* /*channels*/) {
    if (data)
        for (int i = 0; i < length / 4; ++i)
            data[i] *= factor;
    return 0;
}

namespace {
std::string TempFile() {
    char folder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    std::string path = std::string(folder) + "fxchain_" + std::to_string(GetCurrentProcessId()) + ".fx";
    // Removes a leftover, so a save does not start on old content.
    DeleteFileA(path.c_str());
    return path;
}
} // namespace

std::vector<unsigned char> SaveToBytes(IAudioEffect* effect, int version) {
    const std::string path = TempFile();
    const int result = SaveRecordFile(effect, path, version);
    std::vector<unsigned char> bytes = ReadFileBytes(path);
    DeleteFileA(path.c_str());
    // An empty result stands for a failed save.
    if (result != 1) bytes.clear();
    return bytes;
}

int LoadFromBytes(IAudioEffect* effect, const std::vector<unsigned char>& bytes) {
    const std::string path = TempFile();
    WriteFileBytes(path, bytes);
    const int result = LoadRecordFile(effect, path);
    DeleteFileA(path.c_str());
    return result;
}
