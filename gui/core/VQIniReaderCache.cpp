/*
 * Looks up parsed INI files by path and loads them on a miss, with a vector of entries that owns
 * the readers. Each request stamps its entry, and eviction frees the oldest stamps first, passing
 * over pinned entries. A returned pointer lives only as long as its entry, so a caller that keeps
 * it across other cache calls has to pin it. CreateIniReaderCache comes first; without it lookups
 * return null.
 */
#include "gui/core/VQIniReaderCache.h"

#include "foundation/IniFileTextCache.h"

#include <io.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

struct IniReaderCacheEntry {
    std::string path;
    std::unique_ptr<CVQIniFileReader> reader;
    long long stamp = 0;
    int pins = 0;
    // Dropped by a reload while pinned: no longer found by path, freed with its last pin.
    bool retired = false;
};

using IniReaderCache = std::vector<IniReaderCacheEntry>;

IniReaderCache* g_cache = nullptr;
unsigned g_budget = 0;
long long g_lastStamp = 0;

// The performance counter, made strictly increasing so that two requests in one tick keep their order.
long long NextStamp() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    // If the last stamp was 500 and the counter still reads 500, the new stamp is 501.
    g_lastStamp = std::max(static_cast<long long>(now.QuadPart), g_lastStamp + 1);
    return g_lastStamp;
}

bool CompareIniReaderAge(const IniReaderCacheEntry& a, const IniReaderCacheEntry& b) {
    return a.stamp < b.stamp;
}

// Needs an existing cache. Retired entries are passed over, so that a path finds at most its
// current reader.
IniReaderCache::iterator FindByPath(const char* path) {
    return std::find_if(g_cache->begin(), g_cache->end(), [path](const IniReaderCacheEntry& e) {
        return !e.retired && _stricmp(e.path.c_str(), path) == 0;
    });
}

// Retired entries are included here, since their users still have to release their pins.
IniReaderCache::iterator FindByReader(const CVQIniFileReader* reader) {
    return std::find_if(g_cache->begin(), g_cache->end(),
                        [reader](const IniReaderCacheEntry& e) { return e.reader.get() == reader; });
}

void ForgetText(const char* path) {
    if (IniFileTextCache* texts = IniFileTextCache::Get()) texts->Remove(path);
}

// Drops the cached reader and text of a path; a pinned reader stays alive for its users.
void DropForReload(const char* path) {
    ForgetText(path);
    auto found = FindByPath(path);
    if (found == g_cache->end()) return;
    // The reader may know its file by a different spelling than the caller used, so the text is
    // forgotten under both. This has to come before the erase, which frees the reader.
    ForgetText(found->reader->GetPath());
    if (found->pins > 0)
        found->retired = true;
    else
        g_cache->erase(found);
}

size_t ReaderSize(const IniReaderCacheEntry& entry) {
    return entry.reader ? entry.reader->GetMemorySize(false) : 0;
}

} // namespace

bool CreateIniReaderCache() {
    if (g_cache) return false;
    g_cache = new IniReaderCache;
    return true;
}

CVQIniFileReader* GetIniFileReader(const char* path, bool reload) {
    if (!g_cache || !path) return nullptr;
    if (reload) {
        DropForReload(path);
    } else {
        auto found = FindByPath(path);
        if (found != g_cache->end()) {
            found->stamp = NextStamp();
            return found->reader.get();
        }
    }
    if (_access(path, 0) != 0) return nullptr;
    std::unique_ptr<CVQIniFileReader> reader(new CVQIniFileReader);
    if (!reader->Open(path)) return nullptr;
    // Eviction runs before the new entry is added, so the new reader cannot be its victim; the
    // cache may then exceed the budget until the next load. The target is 80 percent, for example
    // 419430 of 524288 bytes, so that not every load has to evict.
    if (GetIniReaderCacheSize() > g_budget) EvictIniReaders(static_cast<unsigned>(g_budget * 0.8));
    IniReaderCacheEntry entry;
    entry.path = path;
    entry.reader = std::move(reader);
    entry.stamp = NextStamp();
    g_cache->push_back(std::move(entry));
    // The vector may move its entries as it grows, but the reader is a separate heap object, so
    // this address stays good.
    return g_cache->back().reader.get();
}

bool PinIniFileReader(const CVQIniFileReader* reader, bool pinned) {
    if (!g_cache || !reader) return false;
    auto found = FindByReader(reader);
    if (found == g_cache->end()) return false;
    if (pinned) {
        ++found->pins;
    } else if (found->pins > 0) {
        // A release without a pin is ignored and still returns true; the count never falls below
        // zero.
        --found->pins;
    }
    if (found->retired && found->pins == 0) g_cache->erase(found);
    return true;
}

unsigned GetIniReaderCacheSize() {
    if (!g_cache) return 0xFFFFFFFF;
    // Counts the reserved slots, not just the used ones. Erasing entries does not give this part
    // back.
    size_t total = g_cache->capacity() * sizeof(IniReaderCacheEntry);
    for (const IniReaderCacheEntry& entry : *g_cache)
        total += ReaderSize(entry);
    return static_cast<unsigned>(total);
}

bool EvictIniReaders(unsigned targetBytes) {
    if (!g_cache) return false;
    unsigned size = GetIniReaderCacheSize();
    if (targetBytes >= size || g_cache->size() < 2) return false;
    // Sorting puts the oldest entry first and reorders the vector, so iterators from before this
    // call are useless.
    std::stable_sort(g_cache->begin(), g_cache->end(), CompareIniReaderAge);
    size_t freed = 0;
    size_t position = 0;
    // Each step either skips or erases one entry, so the loop ends even when pins keep the target
    // out of reach.
    for (size_t steps = g_cache->size();
         steps > 0 && position < g_cache->size() && size - freed > targetBytes; --steps) {
        IniReaderCacheEntry& entry = (*g_cache)[position];
        if (entry.pins > 0) {
            ++position;
            continue;
        }
        freed += ReaderSize(entry);
        // The next entry moves into this position, which is why it is not advanced. The reader's
        // size was added before, while the reader still existed.
        g_cache->erase(g_cache->begin() + static_cast<std::ptrdiff_t>(position));
    }
    return true;
}

bool SetIniReaderCacheBudget(unsigned bytes) {
    // A refused budget leaves the previous one in force.
    if (bytes < kIniReaderCacheMinBudget) return false;
    g_budget = bytes;
    return true;
}

unsigned GetIniReaderCacheBudget() {
    return g_budget;
}

void DeleteCachedIniReaders() {
    // Pins are not consulted: all pointers handed out earlier end here.
    if (g_cache) g_cache->clear();
}

void FreeIniReaderCache() {
    delete g_cache;
    g_cache = nullptr;
}
