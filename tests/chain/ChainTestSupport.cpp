#include "ChainTestSupport.h"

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
    DeleteFileA(path.c_str());
    return path;
}
} // namespace

std::vector<unsigned char> SaveToBytes(IAudioEffect* effect, int version) {
    const std::string path = TempFile();
    HMMIO h = mmioOpenA(const_cast<char*>(path.c_str()), nullptr, MMIO_CREATE | MMIO_READWRITE);
    std::vector<unsigned char> bytes;
    if (!h) return bytes;
    const int result = effect->SaveRIFF(h, false, version);
    mmioClose(h, 0);
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        DWORD size = GetFileSize(file, nullptr), read = 0;
        bytes.resize(size);
        if (size) ReadFile(file, bytes.data(), size, &read, nullptr);
        CloseHandle(file);
    }
    DeleteFileA(path.c_str());
    if (result != 1) bytes.clear();
    return bytes;
}

int LoadFromBytes(IAudioEffect* effect, const std::vector<unsigned char>& bytes) {
    const std::string path = TempFile();
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return -100;
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
    HMMIO h = mmioOpenA(const_cast<char*>(path.c_str()), nullptr, MMIO_READ);
    int result = -101;
    if (h) {
        MMCKINFO record = {};
        record.fccType = mmioFOURCC('A', 'F', 'X', 'E');
        if (mmioDescend(h, &record, nullptr, MMIO_FINDLIST) == MMSYSERR_NOERROR) {
            MMCKINFO head = {};
            AudioEffectRIFFHeader header = {};
            head.ckid = mmioFOURCC('F', 'X', 'H', 'D');
            if (mmioDescend(h, &head, &record, MMIO_FINDCHUNK) == MMSYSERR_NOERROR) {
                mmioRead(h, reinterpret_cast<HPSTR>(&header), sizeof header);
                mmioAscend(h, &head, 0);
                result = effect->LoadRIFF(h, &record, &header);
            }
        }
        mmioClose(h, 0);
    }
    DeleteFileA(path.c_str());
    return result;
}
