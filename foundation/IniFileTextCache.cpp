/*
 * Keeps decoded INI texts in memory by path, so that later readers skip the disk. One lock guards
 * both the map and the use counter, and Fetch gives it up while it reads a file. Callers receive
 * shared ownership of a text, so replacing or removing an entry leaves theirs intact.
 */
#include "foundation/IniFileTextCache.h"

#include "foundation/IniTextCodec.h"

#include <cstring>

namespace {

// Trivially destructible, so it is valid during every static destructor.
bool g_cacheDestroyed = false;

} // namespace

IniFileTextCache* IniFileTextCache::Get() {
    if (g_cacheDestroyed) return nullptr;
    static IniFileTextCache cache;
    return g_cacheDestroyed ? nullptr : &cache;
}

IniFileTextCache::IniFileTextCache() : m_texts(true, true), m_uses(0) {
    m_texts.SetHashOnly(true);
}

IniFileTextCache::~IniFileTextCache() {
    // Set before the texts are cleared, so that Get answers null from here on instead of a dying
    // object.
    g_cacheDestroyed = true;
    CSingleLock lock(&m_lock, TRUE);
    m_texts.Clear();
}

// Call with the lock held when the buffer is in the map: another thread could otherwise delete it
// during the copy.
void IniFileTextCache::Share(const CVQIniFileReader::CBuffer& buffer, CText& text) {
    text.text = buffer.Share();
    text.length = buffer.GetLength();
    text.fileEncoding = buffer.fileEncoding;
    text.lossless = buffer.lossless;
}

bool IniFileTextCache::Fetch(const char* path, CText& text, int& readEncoding) {
    readEncoding = CVQIniFileReader::eEncodingNone;
    if (!path || !*path) return false;
    {
        CSingleLock lock(&m_lock, TRUE);
        if (const CVQIniFileReader::CBuffer* cached = m_texts.Lookup(path)) {
            Share(*cached, text);
            return true;
        }
    }
    // Read without the lock, because a file held open elsewhere can take two seconds of retries
    // and would block readers of other paths.
    std::unique_ptr<CVQIniFileReader::CBuffer> read(new CVQIniFileReader::CBuffer);
    if (!IniTextCodec::ReadFile(path, *read)) return false;
    if (read->GetLength() == 0) read->Assign("", 0);
    // Set before the second lookup, so a thread that loses the race still reports the encoding it
    // read itself.
    readEncoding = read->fileEncoding;
    CSingleLock lock(&m_lock, TRUE);
    if (const CVQIniFileReader::CBuffer* cached = m_texts.Lookup(path)) {
        Share(*cached, text); // another thread was faster
        return true;
    }
    // Shared before Add: if Add fails, the buffer is deleted here but the caller's text remains.
    // The map owns the buffer only after a successful Add.
    Share(*read, text);
    if (m_texts.Add(path, read.get())) read.release();
    return true;
}

bool IniFileTextCache::Contains(const char* path) {
    CSingleLock lock(&m_lock, TRUE);
    return m_texts.Lookup(path) != nullptr;
}

void IniFileTextCache::Store(const char* path, const char* text, size_t length, int fileEncoding,
                             bool lossless) {
    if (!path || !*path) return;
    // Built before the lock is taken, so other threads wait only for the map change.
    std::unique_ptr<CVQIniFileReader::CBuffer> buffer(new CVQIniFileReader::CBuffer(text, length));
    buffer->fileEncoding = fileEncoding;
    buffer->lossless = lossless;
    CSingleLock lock(&m_lock, TRUE);
    int index = m_texts.Find(path);
    if (index >= 0) {
        m_texts.SetObjectAt(index, buffer.release());
        return;
    }
    if (m_texts.Add(path, buffer.get())) buffer.release();
}

bool IniFileTextCache::Remove(const char* path) {
    CSingleLock lock(&m_lock, TRUE);
    return m_texts.RemoveKey(path);
}

void IniFileTextCache::RemoveAll() {
    CSingleLock lock(&m_lock, TRUE);
    m_texts.Clear();
}

size_t IniFileTextCache::GetByteTotal() {
    CSingleLock lock(&m_lock, TRUE);
    size_t total = 0;
    // Sums capacities, not text lengths. Dropped texts that a reader still holds are not counted.
    for (int64_t p = m_texts.GetFirstPosition(); p >= 0; p = m_texts.GetNextPosition(p))
        if (const CVQIniFileReader::CBuffer* buffer = m_texts.GetObjectAtPosition(p))
            total += buffer->GetCapacity();
    return total;
}

void IniFileTextCache::AddUse() {
    CSingleLock lock(&m_lock, TRUE);
    ++m_uses;
}

void IniFileTextCache::ReleaseUse() {
    CSingleLock lock(&m_lock, TRUE);
    --m_uses;
}

long IniFileTextCache::GetUseCount() {
    CSingleLock lock(&m_lock, TRUE);
    return m_uses;
}

IniFileTextCacheUse::IniFileTextCacheUse() {
    if (IniFileTextCache* cache = IniFileTextCache::Get()) cache->AddUse();
}

IniFileTextCacheUse::~IniFileTextCacheUse() {
    // During exit Get may already answer null; the counter is then gone with the cache.
    if (IniFileTextCache* cache = IniFileTextCache::Get()) cache->ReleaseUse();
}
