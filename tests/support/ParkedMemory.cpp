/*
 * Catches use of freed objects by giving each one its own pages: Allocate commits them, Park takes
 * access away instead of releasing them, and the exception handler turns a touch into a flag.
 * UntouchedSinceFreed reads the flag, releases the parked blocks and resets both, so that each
 * check starts afresh.
 */
#include "tests/support/ParkedMemory.h"

#include <new>

std::vector<CParkedMemory::Block> CParkedMemory::s_blocks;
bool CParkedMemory::s_touched = false;

void* CParkedMemory::Allocate(size_t size) {
    // A local static, so the handler is registered once, on the first allocation, and ahead of
    // those already there.
    static PVOID handler = ::AddVectoredExceptionHandler(1, &CParkedMemory::OnException);
    (void)handler;
    void* block = ::VirtualAlloc(NULL, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (block == NULL) throw std::bad_alloc();
    return block;
}

void CParkedMemory::Park(void* block, size_t size) {
    DWORD old = 0;
    ::VirtualProtect(block, size, PAGE_NOACCESS, &old);
    s_blocks.push_back(Block{block, size});
}

LONG CALLBACK CParkedMemory::OnException(EXCEPTION_POINTERS* info) {
    const EXCEPTION_RECORD* record = info->ExceptionRecord;
    if (record->ExceptionCode != EXCEPTION_ACCESS_VIOLATION || record->NumberParameters < 2)
        return EXCEPTION_CONTINUE_SEARCH;
    const char* address = reinterpret_cast<const char*>(record->ExceptionInformation[1]);
    for (const Block& block : s_blocks) {
        const char* start = static_cast<const char*>(block.bytes);
        if (address < start || address >= start + block.size) continue;
        s_touched = true;
        DWORD old = 0;
        ::VirtualProtect(block.bytes, block.size, PAGE_READWRITE, &old);
        // Access is back, so the faulting instruction runs again and succeeds; later touches of
        // this block raise nothing.
        return EXCEPTION_CONTINUE_EXECUTION;
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

bool CParkedMemory::UntouchedSinceFreed() {
    const bool untouched = !s_touched;
    for (const Block& block : s_blocks)
        ::VirtualFree(block.bytes, 0, MEM_RELEASE);
    s_blocks.clear();
    s_touched = false;
    return untouched;
}
