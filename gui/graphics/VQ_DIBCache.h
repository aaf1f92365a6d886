// The cache of rectangles cut out of images, keyed by the source's path and the rectangle. Caching is
// switched off program-wide, so every request gives a fresh copy.
#pragma once

#include "foundation/SmartPointer.h"
#include "foundation/VqPath.h"
#include "gui/graphics/VQ_DIB.h"

#include <map>
#include <memory>

struct DIBCacheKey {
    VqOSAL::VqPath path;
    RECT rect;

    // Paths by multibyte comparison, then left, top, right, bottom.
    bool operator<(const DIBCacheKey& other) const;
};

class CVQ_DIBCache {
public:
    CVQ_DIBCache();
    virtual ~CVQ_DIBCache();
    CVQ_DIBCache(const CVQ_DIBCache&) = delete;
    CVQ_DIBCache& operator=(const CVQ_DIBCache&) = delete;

    // An image holding the rect of the source; empty for a null source, an empty rect or a failed copy.
    virtual SmartPointer<CVQ_DIB> GetDIB(const CVQ_DIBBase* source, const RECT* rect);
    virtual SmartPointer<CVQ_DIB> ReleaseDIB(SmartPointer<CVQ_DIB> image);
    virtual SmartPointer<CVQ_DIB> Reserved1();
    virtual SmartPointer<CVQ_DIB> Reserved2();
    virtual SmartPointer<CVQ_DIB> Reserved3();
    virtual bool DropReference(SmartPointer<CVQ_DIB> image);

    // The one program-wide cache.
    static CVQ_DIBCache& GetInstance();
    // The caching switch (off; nothing in the system turns it on).
    static bool s_bCachingEnabled;

    long long GetByteCounter() const;

private:
    struct State {
        std::map<DIBCacheKey, SmartPointer<CVQ_DIB>> images;
        long long bytes = 0;
    };
    std::unique_ptr<State> m_state;
};
