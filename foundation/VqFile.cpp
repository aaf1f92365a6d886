#include "foundation/VqFile.h"

namespace VqOSAL {

struct VqFile::Record {
    HANDLE handle = INVALID_HANDLE_VALUE;
    bool open = false;
    VqPath path;
};

namespace {

int ErrorCodeFor(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return VqFile::eNotFound;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return VqFile::eAlreadyExists;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return VqFile::eReadOnly;
    default:
        return VqFile::eFailed;
    }
}

} // namespace

VqFile::VqFile(const VqPath& path) : m_record(new Record) {
    m_record->path = path;
}

VqFile::~VqFile() {
    Close();
}

void VqFile::Close() {
    if (m_record->handle != INVALID_HANDLE_VALUE) ::CloseHandle(m_record->handle);
    m_record->handle = INVALID_HANDLE_VALUE;
    m_record->open = false;
}

int VqFile::Open(unsigned int mode, unsigned int /*unused*/) {
    if (!(mode & (eModeRead | eModeWrite | eModeReadWrite))) return eFailed;
    Close();

    DWORD access = GENERIC_READ;
    if (mode & eModeReadWrite) {
        access = GENERIC_READ | GENERIC_WRITE;
    } else if (mode & eModeWrite) {
        access = GENERIC_WRITE;
    }
    DWORD disposition = OPEN_ALWAYS;
    if (!(mode & (eModeWrite | eModeReadWrite)) || (mode & eModeOpenExisting)) {
        disposition = OPEN_EXISTING;
    } else if (mode & eModeCreateAlways) {
        disposition = CREATE_ALWAYS;
    }
    HANDLE handle = ::CreateFileA(m_record->path.GetPath(), access, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return ErrorCodeFor(::GetLastError());
    m_record->handle = handle;
    m_record->open = true;
    return eOk;
}

int VqFile::Seek(long long distance, int origin) {
    if (!m_record->open) return eNotOpen;
    DWORD method = FILE_CURRENT;
    if (origin == eSeekBegin) {
        method = FILE_BEGIN;
    } else if (origin == eSeekEnd) {
        method = FILE_END;
    }
    LARGE_INTEGER move;
    move.QuadPart = distance;
    return ::SetFilePointerEx(m_record->handle, move, nullptr, method) ? eOk : eFailed;
}

int VqFile::Read(void* buffer, unsigned long count, unsigned long* bytesRead) {
    DWORD done = 0;
    BOOL ok = m_record->open && buffer && ::ReadFile(m_record->handle, buffer, count, &done, nullptr);
    if (bytesRead) *bytesRead = ok ? done : 0;
    return ok ? eOk : eFailed;
}

bool VqFile::IsOpen() const {
    return m_record->open;
}

const VqPath& VqFile::GetPath() const {
    return m_record->path;
}

} // namespace VqOSAL
