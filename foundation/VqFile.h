// A file handle bound to a path, for reading.
#pragma once

#include "foundation/VqPath.h"

#include <memory>

namespace VqOSAL {

class VqFile {
public:
    // Open mode bits.
    enum {
        eModeRead = 0x01,
        eModeWrite = 0x02,
        eModeReadWrite = 0x04,
        eModeOpenExisting = 0x08,
        eModeCreateAlways = 0x10
    };
    // Results.
    enum { eOk = 0, eFailed = 1, eNotFound = 3, eAlreadyExists = 4, eReadOnly = 5, eNotOpen = 8 };
    // Seek origins; any other value counts as current.
    enum { eSeekBegin = 0, eSeekCurrent = 1, eSeekEnd = 2 };

    // Copies the path; nothing is opened.
    explicit VqFile(const VqPath& path);
    virtual ~VqFile();
    VqFile(const VqFile&) = delete;
    VqFile& operator=(const VqFile&) = delete;

    // Returns 0 or an error code; a file that is already open is closed first.
    int Open(unsigned int mode, unsigned int unused = 0);
    int Seek(long long distance, int origin);
    int Read(void* buffer, unsigned long count, unsigned long* bytesRead);

    bool IsOpen() const;
    const VqPath& GetPath() const;

private:
    struct Record;
    void Close();

    std::unique_ptr<Record> m_record;
};

} // namespace VqOSAL
