#include "tests/support/GdiObjectCount.h"

#include "platform/WinCommon.h"

#include <cstddef>

namespace {

// One entry of the GDI handle table (24 bytes on x64); a free entry has type 0.
struct GdiHandleEntry {
    unsigned long long object;
    unsigned short processId;
    unsigned short count;
    unsigned short unique;
    unsigned char type;
    unsigned char extType;
    unsigned long long userPointer;
};
static_assert(sizeof(GdiHandleEntry) == 24, "GDI handle entry size");

const size_t kHandleCount = 0x10000;
const size_t kFirstHandle = 32; // indexes below hold no objects
const size_t kTebPebOffset = 0x60;
const size_t kPebGdiTableOffset = 0xF8;

const GdiHandleEntry* HandleTable() {
    const char* teb = reinterpret_cast<const char*>(NtCurrentTeb());
    const char* peb = *reinterpret_cast<const char* const*>(teb + kTebPebOffset);
    return peb != nullptr ? *reinterpret_cast<const GdiHandleEntry* const*>(peb + kPebGdiTableOffset)
                          : nullptr;
}

} // namespace

int CountGdiObjects() {
    ::GdiFlush();
    int count = 0;
    if (const GdiHandleEntry* table = HandleTable()) {
        const unsigned short self = static_cast<unsigned short>(::GetCurrentProcessId());
        for (size_t i = kFirstHandle; i < kHandleCount; ++i) {
            const GdiHandleEntry& entry = table[i];
            if (entry.type != 0 && (entry.processId == 0 || entry.processId == self)) ++count;
        }
        return count;
    }
    for (size_t i = kFirstHandle; i < kHandleCount; ++i)
        if (::GetObjectType(reinterpret_cast<HGDIOBJ>(i)) != 0) ++count;
    return count;
}
