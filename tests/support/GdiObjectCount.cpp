/*
 * Counts GDI objects by reading the handle table that the process environment block points to. If
 * the block or the table cannot be reached, it asks GetObjectType about each index instead. Both
 * ways start at kFirstHandle and flush batched GDI calls first.
 */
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
// The table is indexed as an array of this struct, so a different size would misread every entry
// after the first.
static_assert(sizeof(GdiHandleEntry) == 24, "GDI handle entry size");

const size_t kHandleCount = 0x10000;
const size_t kFirstHandle = 32; // indexes below hold no objects
const size_t kPebGdiTableOffset = 0xF8;

// The process environment block's address, from the process's basic information.
const char* ProcessBlock() {
    struct BasicInformation {
        LONG_PTR exitStatus;
        void* pebBaseAddress;
        ULONG_PTR affinityMask;
        LONG_PTR basePriority;
        ULONG_PTR uniqueProcessId;
        ULONG_PTR inheritedFromUniqueProcessId;
    };
    typedef LONG(WINAPI * QueryProc)(HANDLE, int, void*, ULONG, ULONG*);
    // ntdll is loaded in every Windows process, so its handle is only looked up and needs no
    // release.
    const HMODULE ntdll = ::GetModuleHandleA("ntdll.dll");
    const auto query = ntdll ? reinterpret_cast<QueryProc>(reinterpret_cast<void*>(
                                   ::GetProcAddress(ntdll, "NtQueryInformationProcess")))
                             : nullptr;
    BasicInformation info = {};
    // Information class 0 asks for the basic information, and a status of 0 means success.
    if (query == nullptr || query(::GetCurrentProcess(), 0, &info, sizeof info, nullptr) != 0) return nullptr;
    return static_cast<const char*>(info.pebBaseAddress);
}

const GdiHandleEntry* HandleTable() {
    const char* peb = ProcessBlock();
    return peb != nullptr ? *reinterpret_cast<const GdiHandleEntry* const*>(peb + kPebGdiTableOffset)
                          : nullptr;
}

} // namespace

int CountGdiObjects() {
    ::GdiFlush();
    int count = 0;
    if (const GdiHandleEntry* table = HandleTable()) {
        // The table keeps 16-bit process ids, so the own id is cut to match: 70000 is compared as
        // 4464.
        const unsigned short self = static_cast<unsigned short>(::GetCurrentProcessId());
        for (size_t i = kFirstHandle; i < kHandleCount; ++i) {
            const GdiHandleEntry& entry = table[i];
            if (entry.type != 0 && (entry.processId == 0 || entry.processId == self)) ++count;
        }
        return count;
    }
    // A GDI handle carries its table index in the low 16 bits; here the bare index stands in for
    // the handle.
    for (size_t i = kFirstHandle; i < kHandleCount; ++i)
        if (::GetObjectType(reinterpret_cast<HGDIOBJ>(i)) != 0) ++count;
    return count;
}
