// Fixed-block pools for the character blocks of CVqString.
#pragma once

#include "platform/WinCommon.h"

// One pool of equal-sized nodes, grown by chunks and never shrunk before unload.
class CVqStringPool {
public:
    static constexpr UINT kNodesPerChunk = 64;
    static constexpr int kClassCount = 4;

    CVqStringPool(UINT nodeSize, UINT nodesPerChunk);
    ~CVqStringPool();
    CVqStringPool(const CVqStringPool&) = delete;
    CVqStringPool& operator=(const CVqStringPool&) = delete;

    // Takes one node; throws std::bad_alloc when a new chunk cannot be obtained.
    void* Alloc();
    // Returns a node obtained from Alloc of this pool.
    void Free(void* node);

    UINT GetNodeSize() const { return m_nodeSize; }

    // Capacity of the smallest class holding n characters (64, 128, 256, 512), 0 above 512.
    static int ClassCapacity(int n);
    // The pool of a class capacity (64, 128, 256 or 512), null for any other value.
    static CVqStringPool* ForCapacity(int capacity);

private:
    struct Chunk {
        Chunk* next;
    };
    struct Node {
        Node* next;
    };

    void AddChunk();

    UINT m_nodeSize;
    UINT m_nodesPerChunk;
    Chunk* m_chunks;
    Node* m_freeList;
    CRITICAL_SECTION* m_lock;
};
