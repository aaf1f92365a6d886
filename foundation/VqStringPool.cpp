#include "foundation/VqStringPool.h"

#include "foundation/VqString.h"

#include <new>

namespace {

class CPoolLock {
public:
    explicit CPoolLock(CRITICAL_SECTION* cs) : m_cs(cs) { EnterCriticalSection(m_cs); }
    ~CPoolLock() { LeaveCriticalSection(m_cs); }
    CPoolLock(const CPoolLock&) = delete;
    CPoolLock& operator=(const CPoolLock&) = delete;

private:
    CRITICAL_SECTION* m_cs;
};

constexpr UINT NodeSizeFor(UINT capacity) {
    return (static_cast<UINT>(sizeof(CVqStringHeader)) + capacity + 1 + 7) & ~7u;
}

struct CStringPools {
    CVqStringPool pool64{NodeSizeFor(64), CVqStringPool::kNodesPerChunk};
    CVqStringPool pool128{NodeSizeFor(128), CVqStringPool::kNodesPerChunk};
    CVqStringPool pool256{NodeSizeFor(256), CVqStringPool::kNodesPerChunk};
    CVqStringPool pool512{NodeSizeFor(512), CVqStringPool::kNodesPerChunk};
};

// Built on first use, so no static object can reach the pools before they exist.
CStringPools& Pools() {
    static CStringPools pools;
    return pools;
}

// Forces the pools up before every ordinary static object, so they are destroyed after them.
struct CPoolsEarlyStart {
    CPoolsEarlyStart() { Pools(); }
};
CPoolsEarlyStart g_poolsEarlyStart __attribute__((init_priority(101)));

} // namespace

static_assert(NodeSizeFor(64) == 80 && NodeSizeFor(128) == 144 && NodeSizeFor(256) == 272 &&
                  NodeSizeFor(512) == 528,
              "pool node sizes");

CVqStringPool::CVqStringPool(UINT nodeSize, UINT nodesPerChunk)
    : m_nodeSize(nodeSize), m_nodesPerChunk(nodesPerChunk), m_chunks(nullptr), m_freeList(nullptr),
      m_lock(new CRITICAL_SECTION) {
    InitializeCriticalSection(m_lock);
}

CVqStringPool::~CVqStringPool() {
    {
        CPoolLock lock(m_lock);
        while (m_chunks) {
            Chunk* next = m_chunks->next;
            ::operator delete(m_chunks);
            m_chunks = next;
        }
        m_freeList = nullptr;
    }
    DeleteCriticalSection(m_lock);
    delete m_lock;
    m_lock = nullptr;
}

void CVqStringPool::AddChunk() {
    // The chunk header is 8 bytes and node sizes are multiples of 8, so nodes stay 8-aligned.
    void* mem = ::operator new(sizeof(Chunk) + static_cast<size_t>(m_nodeSize) * m_nodesPerChunk);
    Chunk* chunk = static_cast<Chunk*>(mem);
    chunk->next = m_chunks;
    m_chunks = chunk;
    char* first = reinterpret_cast<char*>(chunk + 1);
    // Push from the last node down, so the lowest address is handed out first.
    for (UINT i = m_nodesPerChunk; i-- > 0;) {
        Node* node = reinterpret_cast<Node*>(first + static_cast<size_t>(i) * m_nodeSize);
        node->next = m_freeList;
        m_freeList = node;
    }
}

void* CVqStringPool::Alloc() {
    CPoolLock lock(m_lock);
    if (!m_freeList) AddChunk();
    Node* node = m_freeList;
    m_freeList = node->next;
    return node;
}

void CVqStringPool::Free(void* node) {
    if (!node) return;
    CPoolLock lock(m_lock);
    Node* n = static_cast<Node*>(node);
    n->next = m_freeList;
    m_freeList = n;
}

int CVqStringPool::ClassCapacity(int n) {
    if (n <= 64) return 64;
    if (n <= 128) return 128;
    if (n <= 256) return 256;
    if (n <= 512) return 512;
    return 0;
}

CVqStringPool* CVqStringPool::ForCapacity(int capacity) {
    switch (capacity) {
    case 64:
        return &Pools().pool64;
    case 128:
        return &Pools().pool128;
    case 256:
        return &Pools().pool256;
    case 512:
        return &Pools().pool512;
    default:
        return nullptr;
    }
}
