// One XML reader per thread, shared by the leases taken on that thread.
#pragma once

#include "gui/markup/XMLReader.h"

namespace common {
namespace general {
namespace io {

// While any lease of a thread lives, the thread keeps its reader (and with it COM and the parser);
// the last lease of the thread releases both.
class XMLReaderLease {
public:
    XMLReaderLease();
    ~XMLReaderLease();
    XMLReaderLease(const XMLReaderLease&) = delete;
    XMLReaderLease& operator=(const XMLReaderLease&) = delete;

    // The calling thread's reader, made on first use; throws DefaultException when it cannot be made (a
    // later call tries again), or when called on another thread that holds no lease of its own.
    XMLReader& Reader();

    // Leases that live on the calling thread (for tests).
    static int CountOnThisThread();

private:
    unsigned long m_threadId;
};

} // namespace io
} // namespace general
} // namespace common
