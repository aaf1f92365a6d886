/*
 * Moves settings between an effect and a file through the Windows multimedia RIFF calls, and raw
 * bytes between a file and a vector. LoadRecordFile opens a stream and leaves the walk to
 * LoadRecordStream, which reads the header and passes the stream on to the effect. SaveRecordFile
 * gives the effect a new stream to write. A function that opens a handle also closes it.
 */
#include "tests/support/RecordFiles.h"

std::vector<unsigned char> ReadFileBytes(const std::string& path) {
    std::vector<unsigned char> bytes;
    HANDLE file =
        CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return bytes;
    bytes.resize(GetFileSize(file, nullptr));
    DWORD read = 0;
    if (!bytes.empty()) ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    // Cuts the vector to what was really read, so a failed read gives an empty one.
    bytes.resize(read);
    CloseHandle(file);
    return bytes;
}

bool WriteFileBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    // An empty vector counts as success and leaves a file of length zero.
    const bool ok = bytes.empty() ||
                    (WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                     written == bytes.size());
    CloseHandle(file);
    return ok;
}

int LoadRecordStream(IAudioEffect* effect, HMMIO h) {
    if (!h) return -100;
    // Plain descents only: no size field of a damaged file can make the walk go round.
    MMCKINFO record = {};
    if (mmioDescend(h, &record, nullptr, 0) != MMSYSERR_NOERROR || record.ckid != FOURCC_LIST ||
        record.fccType != mmioFOURCC('A', 'F', 'X', 'E'))
        return -101;
    MMCKINFO head = {};
    if (mmioDescend(h, &head, &record, 0) != MMSYSERR_NOERROR || head.ckid != mmioFOURCC('F', 'X', 'H', 'D'))
        return -101;
    AudioEffectRIFFHeader header = {};
    // Set before the read, so that a header chunk too short to reach these fields leaves them
    // unset instead of 0.
    header.guiX = header.guiY = AE_POSITION_UNSET;
    // A chunk of 20 bytes gives 20 bytes and the other fields keep their defaults; of a chunk
    // longer than the struct, the surplus is skipped by the ascend.
    const LONG n =
        head.cksize < sizeof header ? static_cast<LONG>(head.cksize) : static_cast<LONG>(sizeof header);
    if (mmioRead(h, reinterpret_cast<HPSTR>(&header), n) != n || mmioAscend(h, &head, 0) != MMSYSERR_NOERROR)
        return -101;
    return effect->LoadRIFF(h, &record, &header);
}

int LoadRecordFile(IAudioEffect* effect, const std::string& path) {
    HMMIO h = mmioOpenA(const_cast<char*>(path.c_str()), nullptr, MMIO_READ);
    // A null handle is passed on too: LoadRecordStream turns it into -100.
    const int result = LoadRecordStream(effect, h);
    if (h) mmioClose(h, 0);
    return result;
}

int SaveRecordFile(IAudioEffect* effect, const std::string& path, int version, bool alternate) {
    HMMIO h = mmioOpenA(const_cast<char*>(path.c_str()), nullptr, MMIO_CREATE | MMIO_READWRITE);
    if (!h) return -100;
    const int result = effect->SaveRIFF(h, alternate, version);
    mmioClose(h, 0);
    return result;
}
