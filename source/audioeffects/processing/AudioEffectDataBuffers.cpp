// The effect's input data-buffer lists.
#include "source/audioeffects/effect/AudioEffect.h"

#include "source/audioeffects/processing/AEDataBuffer.h"

#include <new>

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
        list->GetLast(0);
        delete list->RemoveCurrent(false);
    }
    while (list->GetCount() < count) {
        auto* buffer = new (std::nothrow) CAEDataBuffer(capacity);
        if (!buffer) break;
        if (!list->AddTail(buffer)) {
            delete buffer;
            break;
        }
    }
    CAEDataBuffer* first = list->GetFirst(0);
    if (first && first->GetCapacity() < capacity) {
        for (CAEDataBuffer* b = first; b; b = list->GetNext(0)) {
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
    ForEachDataBuffer(m_pDataBuffers, [](CAEDataBuffer* b, int) { b->Attach(nullptr, 0); });
}

void CAudioEffect::EmptyDataBufferList(CMRList<CAEDataBuffer>* list) {
    if (!list) return;
    {
        CAEDataBufferListLock lock(list);
        list->RemoveAll(true);
    }
    if (list == m_pDataBuffers) m_nDataBufferCapacity = 0;
}

void CAudioEffect::FreeDataBuffers() {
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
    const bool lockEffect = !m_pDataBuffers->IsThreadAware();
    if (lockEffect) Lock(AE_LOCK_PARTNER, true);
    int answer = 0;
    ForEachDataBuffer(m_pDataBuffers, [&](CAEDataBuffer* b, int i) {
        if (i == index) answer = b->BufferedBytes();
    });
    if (lockEffect) Unlock(AE_LOCK_PARTNER);
    return answer;
}
