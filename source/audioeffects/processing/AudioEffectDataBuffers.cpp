// The effect's input data-buffer lists.
#include "source/audioeffects/effect/AudioEffect.h"

#include "source/audioeffects/processing/AEDataBuffer.h"
#include "source/audioeffects/processing/AELayoutConvert.h"

#include <climits>
#include <new>

namespace {

constexpr int kOutputLayoutProperty = 5;
constexpr int kBlockBytesProperty = 17;
constexpr int kSwitchMonoRule = 0x2000;

} // namespace

// PrepareBlock's general path (kept out of line: the usual case stays a short call).
int CAudioEffect::SizeDataBuffersForBlock(int channels, int length, int layout, bool keep) {
    // A layout reported by the effect itself takes precedence over the caller's; 0 means it
    // reported none.
    if (int output = ReadLayout(kOutputLayoutProperty)) layout = output;
    if ((m_nSwitches & kSwitchMonoRule) && (m_Format.mode == 3 || m_Format.monoSource)) {
        layout &= ~AE_LAYOUT_STEREO;
        // One channel is spread over three buffers of half the length: 8192 bytes become 3 buffers
        // sized for 4096.
        if (keep && channels == 1) {
            channels = 3;
            length /= 2;
        }
    }
    long long extra = 0;
    if (m_nLastRunDelay > 0 && layout)
        extra = static_cast<long long>(m_nLastRunDelay) * LayoutFrameBytes(layout);
    int formatBlock = m_Format.blockBytes;
    if (m_nSwitches & kSwitchMonoRule) GetProperty(kBlockBytesProperty, &formatBlock);
    if (formatBlock > length)
        length = formatBlock;
    else if (length > m_Format.blockBytes)
        m_Format.blockBytes = length;
    // The reserve must also cover the larger of the current delay and the second delay with its
    // extra part. Negative second and extra values mean unknown and count as 0.
    if (m_Format.prepareOnPlay) {
        long long second =
            (m_nSecondDelayBytes > 0 ? m_nSecondDelayBytes : 0) + (m_nExtraDelay > 0 ? m_nExtraDelay : 0);
        long long delay = GetDelay(true, false);
        long long least = delay > second ? delay : second;
        if (extra < least) extra = least;
    }
    if (channels < 1) channels = 1;
    if (channels > AE_MAX_CHANNELS) channels = AE_MAX_CHANNELS;
    long long capacity = length + extra;
    // SetupDataBuffers may double the capacity, so the limit stays far enough below INT_MAX for
    // that to fit an int.
    if (capacity > INT_MAX / 4) return 0;
    // Buffers of that count and size already: nothing to set up.
    if (m_pDataBuffers && m_pDataBuffers->GetCount() == channels && m_nDataBufferCapacity >= capacity)
        return channels;
    return SetupDataBuffers(channels, static_cast<int>(capacity), false, length);
}

// Brings the list to count buffers and answers the number it really holds, which is lower than
// count when memory runs out. A capacity larger than requested is kept.
int CAudioEffect::SetupDataBuffers(int count, int capacity, bool keep, int /*blockLength*/) {
    if (count < 0) count = 0;
    if (count > AE_MAX_CHANNELS) count = AE_MAX_CHANNELS;
    if (capacity < 0) capacity = 0;
    if (!m_pDataBuffers) {
        m_pDataBuffers = new (std::nothrow) CMRList<CAEDataBuffer>(true, false, false);
        if (!m_pDataBuffers) return 0;
        m_pDataBuffers->SetHost(m_pHost);
        m_nDataBufferCapacity = 0;
    }
    CMRList<CAEDataBuffer>* list = m_pDataBuffers;
    if (list->GetCount() == count && m_nDataBufferCapacity >= capacity) return count;
    CAEDataBufferListLock lock(list);
    while (list->GetCount() > count) {
        // Surplus buffers leave from the tail, so the remaining ones keep their channel index.
        list->GetLast(0);
        delete list->RemoveCurrent(false);
    }
    while (list->GetCount() < count) {
        auto* buffer = new (std::nothrow) CAEDataBuffer(capacity);
        if (!buffer) break;
        if (!list->AddTail(buffer)) {
            // A buffer the list did not accept still belongs to this method and has to be deleted
            // here.
            delete buffer;
            break;
        }
    }
    CAEDataBuffer* first = list->GetFirst(0);
    if (first && first->GetCapacity() < capacity) {
        for (CAEDataBuffer* b = first; b; b = list->GetNext(0)) {
            // A buffer that already had a capacity gets twice the new one. Going from 4096 to 6000
            // sets 12000, so later small increases end at the early return above.
            int target = b->GetCapacity() > 0 ? 2 * capacity : capacity;
            b->SetCapacity(target);
            if (keep) b->Grow(0, m_pHost);
        }
    }
    first = list->GetFirst(0);
    m_nDataBufferCapacity = first ? first->GetCapacity() : 0;
    return list->GetCount();
}

void CAudioEffect::ResetDataBuffers() {
    // The buffers stay in the list, so their count and the recorded capacity remain valid for the
    // next setup.
    ForEachDataBuffer(m_pDataBuffers, [](CAEDataBuffer* b, int) { b->Attach(nullptr, 0); });
}

void CAudioEffect::EmptyDataBufferList(CMRList<CAEDataBuffer>* list) {
    if (!list) return;
    {
        CAEDataBufferListLock lock(list);
        list->RemoveAll(true);
    }
    // The recorded capacity describes m_pDataBuffers only; emptying the second list must not touch
    // it.
    if (list == m_pDataBuffers) m_nDataBufferCapacity = 0;
}

void CAudioEffect::FreeDataBuffers() {
    // Each list is emptied and its lock given up before the list object is deleted. A null list
    // passes through both steps.
    EmptyDataBufferList(m_pDataBuffers);
    EmptyDataBufferList(m_pDataBuffers2);
    delete m_pDataBuffers;
    delete m_pDataBuffers2;
    m_pDataBuffers = nullptr;
    m_pDataBuffers2 = nullptr;
}

int CAudioEffect::CheckDataBuffers() { // 192
    bool first = true;
    bool differ = false;
    int amount = 0;
    // Compares each buffer with the first: 512, 512 and 256 buffered bytes answer 1. A missing,
    // empty or single-buffer list answers 0.
    ForEachDataBuffer(m_pDataBuffers, [&](CAEDataBuffer* b, int) {
        if (first)
            amount = b->BufferedBytes();
        else if (b->BufferedBytes() != amount)
            differ = true;
        first = false;
    });
    return differ ? 1 : 0;
}

int CAudioEffect::ApplyDataBuffers(int index) { // 201
    if (!m_pDataBuffers) return 0;
    // When the list is not thread-aware, the effect's own lock protects the walk. It is taken
    // before the list lock and released after it.
    const bool lockEffect = !m_pDataBuffers->IsThreadAware();
    if (lockEffect) Lock(AE_LOCK_PARTNER, true);
    int answer = 0;
    // An index outside the list matches no buffer and leaves the answer at 0.
    ForEachDataBuffer(m_pDataBuffers, [&](CAEDataBuffer* b, int i) {
        if (i == index) answer = b->BufferedBytes();
    });
    if (lockEffect) Unlock(AE_LOCK_PARTNER);
    return answer;
}
