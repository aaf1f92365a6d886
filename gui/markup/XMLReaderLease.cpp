#include "gui/markup/XMLReaderLease.h"

#include "gui/markup/DefaultException.h"

#include "platform/mfc/MfcSync.h"

#include <map>
#include <memory>

namespace common {
namespace general {
namespace io {

namespace {

struct ThreadReader {
    int leases = 0;
    std::unique_ptr<XMLReader> reader;
};

// Keyed by thread id, so that a lease let go on another thread still finds its own entry.
std::map<unsigned long, ThreadReader>& Readers() {
    static std::map<unsigned long, ThreadReader> readers;
    return readers;
}

CCriticalSection& ReadersLock() {
    static CCriticalSection lock;
    return lock;
}

} // namespace

XMLReaderLease::XMLReaderLease() : m_threadId(::GetCurrentThreadId()) {
    CSingleLock lock(&ReadersLock(), TRUE);
    ++Readers()[m_threadId].leases;
}

XMLReaderLease::~XMLReaderLease() {
    std::unique_ptr<XMLReader> released;
    {
        CSingleLock lock(&ReadersLock(), TRUE);
        auto it = Readers().find(m_threadId);
        if (it == Readers().end() || --it->second.leases > 0) return;
        // The parser and its COM start belong to their thread: another thread leaves them for it.
        if (::GetCurrentThreadId() != m_threadId) return;
        released = std::move(it->second.reader);
        Readers().erase(it);
    }
    // The parser and COM go outside the lock.
}

XMLReader& XMLReaderLease::Reader() {
    XMLReader* reader = nullptr;
    {
        CSingleLock lock(&ReadersLock(), TRUE);
        reader = Readers()[m_threadId].reader.get();
    }
    if (reader && ::GetCurrentThreadId() == m_threadId) return *reader;
    // Another thread uses its own parser (COM objects belong to their apartment's thread), and only
    // while it holds a lease of its own: that lease releases the parser, nothing else would.
    const DWORD thread = ::GetCurrentThreadId();
    if (thread != m_threadId) {
        CSingleLock lock(&ReadersLock(), TRUE);
        auto own = Readers().find(thread);
        if (own == Readers().end() || own->second.leases == 0)
            throw DefaultException("XMLReaderLease::Reader(): no lease on this thread.\n");
        if (XMLReader* reader = own->second.reader.get()) return *reader;
    }
    // Made outside the lock: COM start-up may pump messages.
    std::unique_ptr<XMLReader> made(new XMLReader());
    CSingleLock lock(&ReadersLock(), TRUE);
    ThreadReader& entry = Readers()[thread];
    if (!entry.reader) entry.reader = std::move(made);
    return *entry.reader;
}

int XMLReaderLease::CountOnThisThread() {
    CSingleLock lock(&ReadersLock(), TRUE);
    auto it = Readers().find(::GetCurrentThreadId());
    return it == Readers().end() ? 0 : it->second.leases;
}

} // namespace io
} // namespace general
} // namespace common
