/*
 * Manages the byte blocks behind an effect's parameter buffers: a live block, an optional default
 * copy and an optional alternate, each a raw pointer paired with its size. Construction allocates
 * the live and default blocks and fills the first from the second; later writes go to the live or
 * the alternate block, and reads copy out of the live one. Changing a size means allocating a new
 * block and freeing the old, so a pointer taken earlier is invalid afterwards. Sizes are worked
 * out in 64 bits before they are narrowed to int. The use count is changed with interlocked
 * operations, but the blocks take no lock here.
 */
#include "source/audioeffects/parameters/AudioParameterBuffer.h"

#include "source/audioeffects/lists/MRList.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

// A byte count that fits a block size, or -1.
int CheckedSize(long long bytes) {
    // Callers must multiply or add in 64 bits first: 600,000,000 elements of 4 bytes make
    // 2,400,000,000, which is above INT_MAX and gives -1.
    return bytes >= 0 && bytes <= INT_MAX ? static_cast<int>(bytes) : -1;
}

// Null stands both for a size of zero or less and for a failed allocation, so callers test only
// the pointer.
unsigned char* NewBlock(int size) {
    return size > 0 ? static_cast<unsigned char*>(AllocBlock(static_cast<size_t>(size), true)) : nullptr;
}

// Both arguments are references, so the pointer and its size are cleared together and the pair
// stays consistent.
void DeleteBlock(unsigned char*& block, int& size) {
    FreeBlock(block, static_cast<size_t>(size > 0 ? size : 1));
    block = nullptr;
    size = 0;
}

} // namespace

CAudioParameterBuffer::CAudioParameterBuffer(int effectId, int id, const char* name, int count,
                                             int elementSize, const void* defaultData, int defaultCount,
                                             int flags) {
    SetTexts(name, nullptr, nullptr);
    this->id = id;
    this->effectId = effectId;
    this->flags = flags;
    m_nElementSize = elementSize > 0 ? elementSize : 0;
    const int bytes = CheckedSize(static_cast<long long>(count) * m_nElementSize);
    if (count > 0 && m_nElementSize > 0 && bytes > 0) {
        m_pData = NewBlock(bytes);
        if (m_pData) {
            m_nDataSize = bytes;
        } else {
            // With an element size of 0, GetElementCount answers 0 and GetData needs no bytes and
            // returns the null block.
            m_nElementSize = 0;
        }
    }
    // The default may be shorter or longer than the live block; ResetToDefault reconciles the two
    // sizes.
    const int defaultBytes = CheckedSize(static_cast<long long>(defaultCount) * elementSize);
    if (defaultData && defaultCount > 0 && elementSize > 0 && defaultBytes > 0) {
        m_pDefault = NewBlock(defaultBytes);
        if (m_pDefault) {
            std::memcpy(m_pDefault, defaultData, static_cast<size_t>(defaultBytes));
            m_nDefaultSize = defaultBytes;
        }
    }
    ResetToDefault();
}

CAudioParameterBuffer::~CAudioParameterBuffer() {
    DeleteBlock(m_pData, m_nDataSize);
    DeleteBlock(m_pDefault, m_nDefaultSize);
    DeleteBlock(m_pAlternate, m_nAlternateSize);
}

// A 12-byte default in a 20-byte block copies 12 bytes and zeroes 8; a 40-byte default copies only
// the first 20. Without a default the whole block is zeroed.
void CAudioParameterBuffer::ResetToDefault() {
    if (!m_pData) return;
    int copied = 0;
    if (m_pDefault) {
        copied = std::min(m_nDefaultSize, m_nDataSize);
        std::memcpy(m_pData, m_pDefault, static_cast<size_t>(copied));
    }
    std::memset(m_pData + copied, 0, static_cast<size_t>(m_nDataSize - copied));
}

// The answer is the current size whether or not it changed, so a caller detects failure by
// comparing. A change that would leave zero bytes or fewer is refused: -100 on a 100-byte block
// keeps all 100.
int CAudioParameterBuffer::Resize(int deltaBytes) {
    if (deltaBytes == 0) return m_nDataSize;
    const int size = CheckedSize(static_cast<long long>(m_nDataSize) + deltaBytes);
    if (size <= 0) return m_nDataSize;
    unsigned char* block = NewBlock(size);
    if (!block) return m_nDataSize;
    if (m_pData) std::memcpy(block, m_pData, static_cast<size_t>(std::min(size, m_nDataSize)));
    // The old block goes only after the new one exists and holds the copy, so a failed allocation
    // loses nothing.
    DeleteBlock(m_pData, m_nDataSize);
    m_pData = block;
    m_nDataSize = size;
    return m_nDataSize;
}

// Ten 4-byte elements need 40 bytes, so a 16-byte block is resized by 24. A count of zero or less
// asks for no growth and gets the block as it is.
void* CAudioParameterBuffer::GetData(int count) {
    const long long needed = static_cast<long long>(count) * m_nElementSize;
    if (needed > m_nDataSize) {
        if (needed > INT_MAX) return nullptr;
        Resize(static_cast<int>(needed - m_nDataSize));
        if (m_nDataSize < needed) return nullptr;
    }
    return m_pData;
}

// An incomplete last element is not counted: 10 bytes of 4-byte elements give 2.
int CAudioParameterBuffer::GetElementCount() const {
    return m_nElementSize > 0 ? m_nDataSize / m_nElementSize : 0;
}

int CAudioParameterBuffer::SetData(const void* src, int len, int pos, int stride, bool resize,
                                   bool alternate) {
    if (!src || len <= 0) return 0;
    // 64-bit offset; an offset outside what a block can hold is refused.
    const long long offset = pos > 0 ? static_cast<long long>(pos) * stride : 0;
    // A negative stride with a positive pos ends here; a pos of zero or less means offset 0
    // whatever the stride.
    if (offset < 0) return 0;
    const int needed = CheckedSize(offset + len);
    if (needed <= 0) return 0;

    unsigned char*& block = alternate ? m_pAlternate : m_pData;
    int& size = alternate ? m_nAlternateSize : m_nDataSize;
    if (alternate && !block) {
        block = NewBlock(needed);
        if (block) size = needed;
    }
    // With resize the block ends exactly at the written range, even if that shrinks it: 4 bytes at
    // offset 8 turn 40 bytes into 12. Without resize it only grows, and here stays at 40.
    if ((resize || needed > size) && needed != size) {
        unsigned char* replacement = NewBlock(needed);
        if (replacement) {
            // Only the live block carries its old content over; an enlarged or shrunk alternate
            // starts afresh.
            if (!alternate && block)
                std::memcpy(replacement, block, static_cast<size_t>(std::min(needed, size)));
            DeleteBlock(block, size);
            block = replacement;
            size = needed;
        }
    }
    if (!block || offset >= size) return 0;
    // If the replacement could not be allocated, the old block is still in place and the write is
    // cut to what fits.
    const int copied = std::min(len, size - static_cast<int>(offset));
    std::memmove(block + offset, src, static_cast<size_t>(copied));
    return copied;
}

// A length of zero or less removes the default, after which a reset zeroes the live block. A null
// src with a positive length leaves a zeroed default and answers 0.
int CAudioParameterBuffer::SetDefaultData(const void* src, int len) {
    if (len <= 0) {
        DeleteBlock(m_pDefault, m_nDefaultSize);
        return 0;
    }
    if (len != m_nDefaultSize) {
        unsigned char* block = NewBlock(len);
        if (block) {
            DeleteBlock(m_pDefault, m_nDefaultSize);
            m_pDefault = block;
            m_nDefaultSize = len;
        }
    }
    if (!m_pDefault) return 0;
    std::memset(m_pDefault, 0, static_cast<size_t>(m_nDefaultSize));
    if (!src) return 0;
    const int copied = std::min(len, m_nDefaultSize);
    std::memmove(m_pDefault, src, static_cast<size_t>(copied));
    return copied;
}

int CAudioParameterBuffer::CopyOut(void* dst, int dstLen, int pos, int stride) const {
    if (!m_pData || !dst || dstLen <= 0) return 0;
    long long offset = pos > 0 ? static_cast<long long>(pos) * stride : 0;
    if (offset < 0) offset = 0;
    // An offset past the end becomes the end, so nothing is copied. With 40 bytes, pos 3 and
    // stride 4, the copy starts at 12 and gives at most 28 bytes.
    if (offset > m_nDataSize) offset = m_nDataSize;
    const int copied = std::min(static_cast<int>(m_nDataSize - offset), dstLen);
    std::memcpy(dst, m_pData + offset, static_cast<size_t>(copied));
    return copied;
}

void CAudioParameterBuffer::FreeAlternate() {
    DeleteBlock(m_pAlternate, m_nAlternateSize);
}

int CAudioParameterBuffer::GetBufferID() const {
    return id;
}

int CAudioParameterBuffer::GetBufferFlags() const {
    return flags;
}

const char* CAudioParameterBuffer::GetBufferName() const {
    return name ? name : "";
}

// Uses may be taken and given back on different host threads.
static_assert(sizeof(LONG) == sizeof(int), "use count as LONG");

void CAudioParameterBuffer::AddUse() {
    InterlockedIncrement(reinterpret_cast<volatile LONG*>(&useCount));
}

void CAudioParameterBuffer::DropUse() {
    volatile LONG* count = reinterpret_cast<volatile LONG*>(&useCount);
    // The exchange succeeds only if the count is still the one just read; otherwise another thread
    // changed it and the loop reads again. A separate test and decrement could let two threads
    // take a count of 1 to -1.
    for (;;) {
        LONG current = *count;
        if (current <= 0 || InterlockedCompareExchange(count, current - 1, current) == current) return;
    }
}

int CAudioParameterBuffer::GetUses() const {
    return useCount;
}

CAudioParameterFloatBuffer::CAudioParameterFloatBuffer(int effectId, int id, const char* name, int count,
                                                       const float* defaultData, int defaultCount, int flags)
    : CAudioParameterBuffer(effectId, id, name, count, static_cast<int>(sizeof(float)), defaultData,
                            defaultCount, flags) {}
