// Process-wide cache of parsed INI files by path, with a byte budget and least-recently-used eviction.
// GUI thread only; no locks.
#pragma once

#include "foundation/VQIniFileReader.h"

// The smallest budget the cache accepts, and its budget after start-up.
const unsigned kIniReaderCacheMinBudget = 0x80000;

// Creates the empty cache (start-up does it); false when it already exists.
bool CreateIniReaderCache();
// The cached reader of a file (path matched case-insensitively), or a newly parsed one that the cache
// then owns; null without cache or path, or when the file does not exist or cannot be parsed. A reload
// drops the cached reader and parses the file again from disk; a reader that is still pinned is kept
// alive (no longer found by path) until its last pin is released.
CVQIniFileReader* GetIniFileReader(const char* path, bool reload = false);
// Pins are counted: a reader stays cached while any pin is held. False when no entry holds the reader.
bool PinIniFileReader(const CVQIniFileReader* reader, bool pinned);
// Bytes held by the cache; 0xFFFFFFFF without cache.
unsigned GetIniReaderCacheSize();
// Frees unpinned readers, least recently used first, until the cache holds at most targetBytes. False
// (nothing changed) without cache, when already within the target, or with fewer than two entries.
bool EvictIniReaders(unsigned targetBytes);
// Refuses budgets below kIniReaderCacheMinBudget.
bool SetIniReaderCacheBudget(unsigned bytes);
unsigned GetIniReaderCacheBudget();
void DeleteCachedIniReaders();
void FreeIniReaderCache();
