#include "RecordFiles.h"

std::vector<unsigned char> ReadFileBytes(const std::string& path) {
    std::vector<unsigned char> bytes;
    HANDLE file =
        CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return bytes;
    bytes.resize(GetFileSize(file, nullptr));
    DWORD read = 0;
    if (!bytes.empty()) ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    bytes.resize(read);
    CloseHandle(file);
    return bytes;
}

void WriteFileBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    if (!bytes.empty()) WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

int LoadRecordFile(IAudioEffect* effect, const std::string& path) {
    HMMIO h = mmioOpenA(const_cast<char*>(path.c_str()), nullptr, MMIO_READ);
    if (!h) return -100;
    int result = -101;
    MMCKINFO record = {};
    record.fccType = mmioFOURCC('A', 'F', 'X', 'E');
    if (mmioDescend(h, &record, nullptr, MMIO_FINDLIST) == MMSYSERR_NOERROR) {
        MMCKINFO head = {};
        AudioEffectRIFFHeader header = {};
        head.ckid = mmioFOURCC('F', 'X', 'H', 'D');
        if (mmioDescend(h, &head, &record, MMIO_FINDCHUNK) == MMSYSERR_NOERROR) {
            const LONG n = head.cksize < sizeof header ? static_cast<LONG>(head.cksize)
                                                       : static_cast<LONG>(sizeof header);
            mmioRead(h, reinterpret_cast<HPSTR>(&header), n);
            mmioAscend(h, &head, 0);
            result = effect->LoadRIFF(h, &record, &header);
        }
    }
    mmioClose(h, 0);
    return result;
}

int SaveRecordFile(IAudioEffect* effect, const std::string& path, int version, bool alternate) {
    HMMIO h = mmioOpenA(const_cast<char*>(path.c_str()), nullptr, MMIO_CREATE | MMIO_READWRITE);
    if (!h) return -100;
    const int result = effect->SaveRIFF(h, alternate, version);
    mmioClose(h, 0);
    return result;
}
