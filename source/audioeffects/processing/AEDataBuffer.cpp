/*
 * Moves audio bytes between producers and consumers, through a byte queue in a single memory block
 * and a table of channel pointers. In the queue, a writer gets room from GetWriteBuffer and makes
 * the bytes count with CommitWrite; a reader looks at them with Read and drops them with Consume.
 * Data lies between m_nStart and m_nEnd, and making room may move it, so pointers into the queue
 * are short-lived. The channel table mixes borrowed memory with zeroed blocks it owns, and its
 * channels share one valid length and one offset that Advance and Rewind shift together.
 */
#include "source/audioeffects/processing/AEDataBuffer.h"

#include <cmath>
#include <cstring>

namespace {
constexpr double kRatioTolerance = 1e-6;
constexpr int kMaxBufferBytes = 0x40000000;
// Far beyond any buffer, well inside long long and exact as a double.
constexpr double kMaxScaledBytes = 1e15;

bool RatioApplies(const AudioEffectRateRecord* ratio) {
    // A null record, a ratio within 1e-6 of 1 and a NaN ratio, for which the comparison is false,
    // count as no scaling.
    return ratio && std::fabs(static_cast<double>(ratio->ratio) - 1.0) > kRatioTolerance;
}
} // namespace

// --- CAEDataBuffer ---

CAEDataBuffer::CAEDataBuffer(int capacity) {
    if (capacity > 0) Allocate(capacity);
}

CAEDataBuffer::~CAEDataBuffer() {
    Free();
}

void CAEDataBuffer::ResetPositions() {
    m_nStart = m_nReadOffset = m_nEnd = 0;
    m_pLastRead = nullptr;
    m_nLastReadLength = 0;
    m_dRemainder = 0.0;
    m_nFlags = AE_DATABUFFER_STORAGE;
}

bool CAEDataBuffer::Allocate(int capacity) {
    if (m_pStorage) return false;
    // The capacity rises but is not lowered, and Free keeps it: asking for 4096 after 8192 gives
    // 8192 again.
    if (capacity > m_nCapacity) m_nCapacity = capacity;
    if (m_nCapacity <= 0 || m_nCapacity > kMaxBufferBytes) return false;
    m_pStorage = static_cast<unsigned char*>(AllocBlock(static_cast<size_t>(m_nCapacity), false));
    if (!m_pStorage) return false;
    m_nSize = m_nCapacity;
    m_bOwned = true;
    ResetPositions();
    return true;
}

void CAEDataBuffer::Attach(unsigned char* memory, int length) {
    if (memory && length > 0) {
        Free();
        m_pStorage = memory;
        m_nSize = length;
        // Attached memory starts as empty room for writing, not as data to read. The caller must
        // keep it alive, and Free does not release it.
        m_bOwned = false;
    }
    ResetPositions();
    m_nBytesWritten = 0;
    m_nBytesConsumed = 0;
}

void CAEDataBuffer::Free() {
    if (m_pStorage && m_bOwned) FreeBlock(m_pStorage, static_cast<size_t>(m_nSize));
    m_pStorage = nullptr;
    m_nSize = 0;
    m_bOwned = true;
    ResetPositions();
}

void CAEDataBuffer::Compact() {
    if (m_nStart == 0) return;
    int retained = m_nEnd - m_nStart;
    // The ranges may overlap, hence memmove. The read offset counts from m_nStart and needs no
    // change, but pointers handed out earlier no longer match their data.
    if (retained > 0) std::memmove(m_pStorage, m_pStorage + m_nStart, static_cast<size_t>(retained));
    m_nStart = 0;
    m_nEnd = retained;
    m_pLastRead = nullptr;
}

int CAEDataBuffer::Grow(int extra, IAudioEffectHost* /*host*/) {
    if (extra < 0) extra = 0;
    long long retained = m_nEnd - m_nStart;
    long long needed = retained + extra;
    if (needed < m_nCapacity) needed = m_nCapacity;
    if (needed > kMaxBufferBytes) return AE_ERR_ARGUMENT;
    if (needed <= m_nSize) {
        if (m_nSize - m_nEnd < extra) Compact();
        return 0;
    }
    // With capacity 4096, 3000 bytes retained and 6000 more wanted, 4096 doubles to 16384 to hold
    // 9000. Without a capacity, half the need is doubled once: 1001 gives 1002.
    long long size = m_nCapacity > 0 ? m_nCapacity : (needed + 1) / 2;
    if (size <= 0) size = 1;
    while (size < needed)
        size *= 2;
    if (size > kMaxBufferBytes) size = needed;
    auto* storage = static_cast<unsigned char*>(AllocBlock(static_cast<size_t>(size), false));
    if (!storage) return AE_ERR_ARGUMENT;
    if (retained > 0) std::memcpy(storage, m_pStorage + m_nStart, static_cast<size_t>(retained));
    // Attached memory is left to its owner; from here on the buffer owns its block.
    if (m_pStorage && m_bOwned) FreeBlock(m_pStorage, static_cast<size_t>(m_nSize));
    m_pStorage = storage;
    m_nSize = static_cast<int>(size);
    m_bOwned = true;
    m_nCapacity = m_nSize;
    m_nEnd = static_cast<int>(retained);
    m_nStart = 0;
    m_pLastRead = nullptr;
    m_nFlags |= AE_DATABUFFER_STORAGE;
    return 0;
}

bool CAEDataBuffer::MakeRoom(int length, IAudioEffectHost* host) {
    if (m_nStart == m_nEnd) m_nStart = m_nEnd = m_nReadOffset = 0; // an empty buffer restarts at the front
    if (m_nSize - m_nEnd >= length) return true;
    // With size 1000, start 600 and end 900, a write of 300 finds 100 bytes at the tail but 700 in
    // total, so moving the data to the front is enough and nothing is allocated.
    if (m_nSize - (m_nEnd - m_nStart) >= length) {
        Compact();
        return true;
    }
    return Grow(length, host) == 0 && m_nSize - m_nEnd >= length;
}

unsigned char* CAEDataBuffer::GetWriteBuffer(int length, int minimum, IAudioEffectHost* host) {
    if (length <= 0) return nullptr;
    if (!MakeRoom(length, host)) {
        // Inside a started block the full length is required; otherwise the minimum will do. The
        // pointer does not tell which was met, so a caller with a smaller minimum has to check the
        // free room.
        int least = (m_nFlags & AE_DATABUFFER_BLOCK_STARTED) ? length : minimum;
        if (least <= 0 || !MakeRoom(least, host)) return nullptr;
    }
    return m_pStorage + m_nEnd;
}

int CAEDataBuffer::CommitWrite(const unsigned char* pointer, int length) {
    // The pointer must be the present write position. After a move, a growth or another commit an
    // old one no longer matches, and nothing is counted.
    if (!m_pStorage || pointer != m_pStorage + m_nEnd || length <= 0) return 0;
    int n = length < m_nSize - m_nEnd ? length : m_nSize - m_nEnd;
    m_nEnd += n;
    m_nBytesWritten += n;
    return n;
}

int CAEDataBuffer::Write(const void* source, int length, int channelFlags, IAudioEffectHost* host) {
    if (!source || length <= 0) return AE_ERR_NULL;
    unsigned char* area = GetWriteBuffer(length, length, host);
    if (!area || FreeBytes() < length) return AE_ERR_ARGUMENT;
    std::memcpy(area, source, static_cast<size_t>(length));
    if (CommitWrite(area, length) != length) return AE_ERR_ARGUMENT;
    m_nChannelFlags = channelFlags;
    return 0;
}

unsigned char* CAEDataBuffer::Read(int length, IAudioEffectHost* /*host*/) {
    if (length <= 0 || !m_pStorage || BufferedBytes() < length) {
        m_nFlags |= AE_DATABUFFER_SHORT;
        return nullptr;
    }
    // Reading removes nothing: two reads of 256 give the blocks at 0 and 256 from m_nStart, and
    // both stay until Consume.
    unsigned char* block = m_pStorage + m_nStart + m_nReadOffset;
    m_nReadOffset += length;
    m_pLastRead = block;
    m_nLastReadLength = length;
    if (m_nFlags & AE_DATABUFFER_BLOCK_STARTED) ++m_nBlockIndex;
    return block;
}

int CAEDataBuffer::Consume(int length, const AudioEffectRateRecord* ratio, int alignment) {
    if (alignment < 1) alignment = 1;
    int retained = m_nEnd - m_nStart;
    long long count = length < 0 ? retained : length;
    const bool scaled = RatioApplies(ratio);
    if (scaled && length >= 0) {
        // The part that alignment cuts off is carried over. With length 10, ratio 0.75 and
        // alignment 4, the first call gives 7.5, drops 4 and keeps 3.5; the second gives 11, drops
        // 8 and keeps 3.
        double exact = static_cast<double>(length) * ratio->ratio + m_dRemainder;
        if (std::isnan(exact)) {
            count = 0; // 0 x infinity: nothing sensible to drop, the remainder stays as it was
        } else {
            // Brings an infinite product into range, since casting it to long long would be
            // undefined.
            exact = std::fmax(-kMaxScaledBytes, std::fmin(exact, kMaxScaledBytes));
            long long whole = static_cast<long long>(exact);
            whole -= whole % alignment;
            m_dRemainder = exact - static_cast<double>(whole);
            count = whole;
        }
    }
    if (count > retained) count = retained;
    if (count < 0) count = 0;
    // When the count passes the read position by at most one alignment unit, one unit is held
    // back: with alignment 4, 96 bytes read and a count of 100, 96 are dropped and the 4 unread
    // ones stay.
    if (length >= 0 && ((ratio && ratio->consumeAll) || scaled) && count > m_nReadOffset &&
        count - m_nReadOffset <= alignment && count >= alignment)
        count -= alignment;
    m_nStart += static_cast<int>(count);
    // The offset moves with the start, so the next Read goes on at the same byte.
    m_nReadOffset = m_nReadOffset > count ? m_nReadOffset - static_cast<int>(count) : 0;
    m_nBytesConsumed += count;
    if (m_nStart == m_nEnd) {
        m_nStart = m_nEnd = m_nReadOffset = 0;
        m_nBytesConsumed = 0; // the retained run wrapped back to the front
    }
    m_pLastRead = nullptr;
    m_nLastReadLength = 0;
    return static_cast<int>(count);
}

void CAEDataBuffer::StartBlock() {
    m_nFlags = (m_nFlags & ~AE_DATABUFFER_SHORT) | AE_DATABUFFER_BLOCK_STARTED;
    m_nBlockIndex = 0;
}

int CAEDataBuffer::EndBlock() {
    int index = GetBlockIndex();
    // AE_DATABUFFER_SHORT is left set, so a failed Read can still be seen after the block;
    // StartBlock and Reset clear it.
    m_nFlags &= ~AE_DATABUFFER_BLOCK_STARTED;
    m_nBlockIndex = -1;
    return index;
}

void CAEDataBuffer::Reset() {
    // Goes back to m_nStart, so that bytes read but not consumed can be read again. The data and
    // the rounding remainder stay.
    m_nReadOffset = 0;
    m_nFlags &= ~AE_DATABUFFER_SHORT;
    m_pLastRead = nullptr;
    m_nLastReadLength = 0;
}

// --- CAEChannelBuffer ---

void CAEChannelBuffer::Init() {
    // The owned pointers are overwritten without being freed, so this belongs before the first
    // owned block or after FreeOwned. Clear leaves them in place for SetChannel to reuse.
    std::memset(m_pChannels, 0, sizeof m_pChannels);
    std::memset(m_nFlags, 0, sizeof m_nFlags);
    std::memset(m_pOwned, 0, sizeof m_pOwned);
    std::memset(m_nOwnedSize, 0, sizeof m_nOwnedSize);
    m_nCount = m_nValidLength = m_nOffset = m_nError = 0;
    m_pExtra = nullptr;
}

void CAEChannelBuffer::Clear() {
    std::memset(m_pChannels, 0, sizeof m_pChannels);
    std::memset(m_nFlags, 0, sizeof m_nFlags);
    m_nCount = m_nValidLength = m_nOffset = m_nError = 0;
}

void CAEChannelBuffer::FreeOwned() {
    for (int i = 0; i < AE_MAX_CHANNELS; ++i) {
        if (m_pOwned[i]) {
            if (m_pChannels[i] == m_pOwned[i]) {
                m_pChannels[i] = nullptr;
                --m_nCount;
            }
            FreeBlock(m_pOwned[i], static_cast<size_t>(m_nOwnedSize[i]));
        }
        m_pOwned[i] = nullptr;
        m_nOwnedSize[i] = 0;
    }
    if (m_nCount <= 0) {
        m_nCount = 0;
        m_nValidLength = 0;
    }
}

bool CAEChannelBuffer::SetChannel(int index, void* pointer, int length) {
    if (index < 0 || index >= AE_MAX_CHANNELS || m_pChannels[index] || length < 0) return false;
    if (m_nCount > 0) {
        // With a valid length of 512, borrowed memory of 600 is accepted and 400 refused, while an
        // owned channel must ask for exactly 512. The first channel sets that length.
        if (pointer ? length < m_nValidLength : length != m_nValidLength) return false;
    }
    const bool owned = !pointer;
    if (owned) {
        if (m_nOwnedSize[index] < length || !m_pOwned[index]) {
            if (m_pOwned[index]) FreeBlock(m_pOwned[index], static_cast<size_t>(m_nOwnedSize[index]));
            // A length of 0 still takes 1 byte, so that the slot gets a pointer and counts as in
            // use.
            m_pOwned[index] =
                static_cast<unsigned char*>(AllocBlock(static_cast<size_t>(length ? length : 1), false));
            m_nOwnedSize[index] = m_pOwned[index] ? (length ? length : 1) : 0;
            if (!m_pOwned[index]) return false;
        }
        std::memset(m_pOwned[index], 0, static_cast<size_t>(m_nOwnedSize[index]));
        pointer = m_pOwned[index];
    }
    if (m_nCount == 0 || (owned && index == 0)) m_nValidLength = length;
    m_pChannels[index] = static_cast<unsigned char*>(pointer);
    ++m_nCount;
    return true;
}

int CAEChannelBuffer::ChannelLength(int index) const {
    // An owned block may be larger than the shared length, and its full size counts while the
    // channel points at its start. After Advance the pointers differ and the shared length
    // applies.
    if (m_pOwned[index] && m_pChannels[index] == m_pOwned[index]) return m_nOwnedSize[index];
    return m_nValidLength;
}

void* CAEChannelBuffer::GetChannel(int index, int minimum) const {
    if (index < 0 || index >= AE_MAX_CHANNELS || !m_pChannels[index]) return nullptr;
    if (ChannelLength(index) < minimum) return nullptr;
    return m_pChannels[index];
}

void* CAEChannelBuffer::TakeChannel(int index) {
    if (index < 0 || index >= AE_MAX_CHANNELS || !m_pChannels[index]) return nullptr;
    void* p = m_pChannels[index];
    // This empties the slot but does not hand over ownership: an owned block stays in m_pOwned,
    // where SetChannel can reuse it and FreeOwned frees it.
    m_pChannels[index] = nullptr;
    if (--m_nCount <= 0) {
        m_nCount = 0;
        m_nValidLength = 0;
    }
    return p;
}

int CAEChannelBuffer::CountChannels(int mask) const {
    int n = 0;
    for (int i = 0; i < AE_MAX_CHANNELS; ++i) {
        if (!m_pChannels[i] || (m_nFlags[i] & mask) != mask) continue;
        ++n;
        // A mask with this bit asks whether there is a match, so the result is 0 or 1. A mask of 0
        // counts the channels in use.
        if (mask & 0x2) break;
    }
    return n;
}

int CAEChannelBuffer::GetChannelFlags(int index) const {
    return index >= 0 && index < AE_MAX_CHANNELS ? m_nFlags[index] : 0;
}

void CAEChannelBuffer::SetChannelFlags(int index, int value) {
    if (index >= 0 && index < AE_MAX_CHANNELS) m_nFlags[index] = value;
}

bool CAEChannelBuffer::Advance(int bytes) {
    if (bytes < 0 || m_nValidLength < bytes) return false;
    for (auto& p : m_pChannels)
        if (p) p += bytes;
    m_nOffset += bytes;
    m_nValidLength -= bytes;
    // True when the channels stood at their start before this step. A second Advance of 256 moves
    // them to 512 and returns false, so the result does not tell whether they moved.
    return bytes == m_nOffset;
}

bool CAEChannelBuffer::Rewind(int bytes) {
    if (bytes > 0 && m_nOffset >= bytes) {
        for (auto& p : m_pChannels)
            if (p) p -= bytes;
        m_nOffset -= bytes;
        m_nValidLength += bytes;
    }
    return m_nOffset == 0;
}

int CAEChannelBuffer::CopyIn(const CAEChannelBuffer* other, const void* pointer, int available, int length) {
    if (length <= 0 || m_nValidLength < length) return AE_ERR_ARGUMENT;
    if (other ? other->m_nValidLength < length : (!pointer || available < length)) return AE_ERR_ARGUMENT;
    for (int i = 0; i < AE_MAX_CHANNELS; ++i) {
        // Raw memory serves channel 0 alone. Channels absent or too short on either side are
        // skipped without an error, and memmove allows both sides to share memory.
        const void* src = other ? other->GetChannel(i, length) : (i == 0 ? pointer : nullptr);
        void* dst = GetChannel(i, length);
        if (src && dst) std::memmove(dst, src, static_cast<size_t>(length));
    }
    return 0;
}

int CAEChannelBuffer::CopyOut(CAEChannelBuffer* other, void* pointer, int available, int length) const {
    if (length <= 0 || m_nValidLength < length) return AE_ERR_ARGUMENT;
    if (other ? other->m_nValidLength < length : (!pointer || available < length)) return AE_ERR_ARGUMENT;
    for (int i = 0; i < AE_MAX_CHANNELS; ++i) {
        void* dst = other ? other->GetChannel(i, length) : (i == 0 ? pointer : nullptr);
        const void* src = GetChannel(i, length);
        if (src && dst) std::memmove(dst, src, static_cast<size_t>(length));
    }
    return 0;
}

void CAEChannelBuffer::ZeroAll(int length) {
    int n = length < m_nValidLength ? length : m_nValidLength;
    if (n <= 0) return;
    for (auto* p : m_pChannels)
        if (p) std::memset(p, 0, static_cast<size_t>(n));
}

void CAEChannelBuffer::ZeroChannel(int index) {
    if (index < 0 || index >= AE_MAX_CHANNELS || !m_pChannels[index]) return;
    // An owned channel at its start is cleared over its whole block, whereas ZeroAll stops at the
    // shared valid length.
    std::memset(m_pChannels[index], 0, static_cast<size_t>(ChannelLength(index)));
}
