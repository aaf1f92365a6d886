/*
 * Cuts rectangles out of images and hands them out as shared images, remembering them by source
 * path and rectangle while the caching switch is on. GetDIB does the work: it checks its input,
 * looks the key up, and otherwise makes a copy through CopyFrom. The release, reserved and drop
 * calls leave the stored images untouched.
 */
#include "gui/graphics/VQ_DIBCache.h"

#include <mbstring.h>

bool CVQ_DIBCache::s_bCachingEnabled = false;

bool DIBCacheKey::operator<(const DIBCacheKey& other) const {
    const int byPath =
        _mbscmp(reinterpret_cast<const unsigned char*>(static_cast<const char*>(path.GetPath())),
                reinterpret_cast<const unsigned char*>(static_cast<const char*>(other.path.GetPath())));
    if (byPath != 0) return byPath < 0;
    const LONG mine[4] = {rect.left, rect.top, rect.right, rect.bottom};
    const LONG theirs[4] = {other.rect.left, other.rect.top, other.rect.right, other.rect.bottom};
    for (int i = 0; i < 4; ++i)
        if (mine[i] != theirs[i]) return mine[i] < theirs[i];
    // Equal keys must compare as not less in both directions, or std::map could not recognise an
    // entry it already holds.
    return false;
}

CVQ_DIBCache::CVQ_DIBCache() : m_state(new State) {}

CVQ_DIBCache::~CVQ_DIBCache() = default;

CVQ_DIBCache& CVQ_DIBCache::GetInstance() {
    // Constructed on the first call and kept until the program ends.
    static CVQ_DIBCache cache;
    return cache;
}

long long CVQ_DIBCache::GetByteCounter() const {
    return m_state->bytes;
}

SmartPointer<CVQ_DIB> CVQ_DIBCache::GetDIB(const CVQ_DIBBase* source, const RECT* rect) {
    if (!source || !rect || IsRectEmpty(rect)) return SmartPointer<CVQ_DIB>();
    const DIBCacheKey key = {VqOSAL::VqPath(source->m_strPath.GetString()), *rect};
    if (s_bCachingEnabled) {
        auto found = m_state->images.find(key);
        if (found != m_state->images.end() && found->second) {
            // The counter grows on hits, not on stores: a 4000-byte image found twice adds 8000.
            m_state->bytes += found->second->GetImageSize();
            return found->second;
        }
    }
    SmartPointer<CVQ_DIB> image(new CVQ_DIB);
    // A failed copy returns before the store below, so it leaves no entry behind.
    if (!image->CopyFrom(source, rect)) return SmartPointer<CVQ_DIB>();
    if (s_bCachingEnabled) m_state->images[key] = image;
    return image;
}

SmartPointer<CVQ_DIB> CVQ_DIBCache::ReleaseDIB(SmartPointer<CVQ_DIB>) {
    return SmartPointer<CVQ_DIB>();
}

SmartPointer<CVQ_DIB> CVQ_DIBCache::Reserved1() {
    return SmartPointer<CVQ_DIB>();
}

SmartPointer<CVQ_DIB> CVQ_DIBCache::Reserved2() {
    return SmartPointer<CVQ_DIB>();
}

SmartPointer<CVQ_DIB> CVQ_DIBCache::Reserved3() {
    return SmartPointer<CVQ_DIB>();
}

bool CVQ_DIBCache::DropReference(SmartPointer<CVQ_DIB>) {
    return false;
}
