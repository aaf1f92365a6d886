// The effect's parameter-buffer list and every operation on it.
#include "source/audioeffects/effect/AudioEffect.h"

#include "source/audioeffects/parameters/AudioParameterBuffer.h"
#include "source/audioeffects/lists/CopyString.h"
#include "source/audioeffects/lists/MRList.h"

#include <cstring>
#include <new>

namespace {

constexpr int kBuffer48 = 48;
constexpr int kBuffer48PointerOffset = 32;
// The record of buffer 48 carries the buffer pointer at offset 32.
constexpr int kBuffer48MinimumSize = kBuffer48PointerOffset + static_cast<int>(sizeof(void*));

constexpr int kFirstBuffer = -10;
constexpr int kNextBuffer = -9;
constexpr int kCurrentBuffer = -8;

void StoreBufferPointer(CAudioParameterBuffer* buffer) {
    void* self = buffer;
    std::memcpy(buffer->GetDataBlock() + kBuffer48PointerOffset, &self, sizeof self);
}

// Gives back the lookup's use when the scope ends.
class CBufferUse {
public:
    explicit CBufferUse(CAudioParameterBuffer* buffer) : m_pBuffer(buffer) {}
    ~CBufferUse() {
        if (m_pBuffer) m_pBuffer->DropUse();
    }
    CBufferUse(const CBufferUse&) = delete;
    CBufferUse& operator=(const CBufferUse&) = delete;
    CAudioParameterBuffer* operator->() const { return m_pBuffer; }
    explicit operator bool() const { return m_pBuffer != nullptr; }
    CAudioParameterBuffer* Get() const { return m_pBuffer; }
    CAudioParameterBuffer* Keep() {
        CAudioParameterBuffer* b = m_pBuffer;
        m_pBuffer = nullptr;
        return b;
    }

private:
    CAudioParameterBuffer* m_pBuffer;
};

} // namespace

// --- list, registration and lookup ---

void CAudioEffect::FreeParameterBuffers() {
    if (!m_pParameterBuffers) return;
    m_pParameterBuffers->RemoveAll(true);
    delete m_pParameterBuffers;
    m_pParameterBuffers = nullptr;
}

int CAudioEffect::AddFloatParameterBuffer(int id, const char* name, int count, const float* defaultData,
                                          int defaultCount, int flags) {
    CAudioParameterBuffer* buffer = new (std::nothrow)
        CAudioParameterFloatBuffer(GetEffectID(false), id, name, count, defaultData, defaultCount, flags);
    return AddParameterBuffer(id, buffer);
}

int CAudioEffect::AddParameterBuffer(int id, CAudioParameterBuffer* buffer) {
    if (!buffer) return AE_ERR_ARGUMENT;
    if (!m_pParameterBuffers) {
        m_pParameterBuffers = new (std::nothrow) CMRList<CAudioParameterBuffer>(true, false, true);
        if (!m_pParameterBuffers) {
            delete buffer;
            return AE_ERR_ARGUMENT;
        }
        m_pParameterBuffers->SetHost(m_pHost);
    }
    m_pParameterBuffers->Lock();
    CBufferUse existing(FindParameterBuffer(id));
    if (existing) {
        m_pParameterBuffers->Unlock();
        delete buffer;
        return AE_ERR_EXISTS;
    }
    // Out of memory for the list element: the buffer is not registered.
    const bool added = m_pParameterBuffers->AddTailData(buffer);
    m_pParameterBuffers->Unlock();
    if (!added) {
        delete buffer;
        return AE_ERR_ARGUMENT;
    }
    return AE_OK;
}

CAudioParameterBuffer* CAudioEffect::FindParameterBuffer(int id) {
    CMRList<CAudioParameterBuffer>* list = m_pParameterBuffers;
    if (!list) return nullptr;
    CAudioParameterBuffer* found = nullptr;
    if (id == kFirstBuffer) {
        found = list->GetFirst();
    } else if (id == kNextBuffer) {
        found = list->GetNext();
    } else if (id == kCurrentBuffer) {
        found = list->GetCurrent();
    } else {
        list->Lock();
        for (CAudioParameterBuffer* b = list->GetFirst(); b; b = list->GetNext()) {
            if (b->GetBufferID() == id) {
                found = b;
                break;
            }
        }
        if (found) found->AddUse();
        list->Unlock();
        return found;
    }
    if (found) found->AddUse();
    return found;
}

void CAudioEffect::GiveBackParameterBuffer(CAudioParameterBuffer* buffer) {
    if (buffer) buffer->DropUse();
}

bool CAudioEffect::IsOwnParameterBuffer(const CAudioParameterBuffer* buffer) {
    if (!buffer || !m_pParameterBuffers) return false;
    bool own = false;
    m_pParameterBuffers->Lock();
    for (CAudioParameterBuffer* b = m_pParameterBuffers->GetFirst(); b && !own;
         b = m_pParameterBuffers->GetNext())
        own = b == buffer;
    m_pParameterBuffers->Unlock();
    return own;
}

// --- effect interface ---

void CAudioEffect::ResetParameterBuffers() { // 10
    if (!m_pParameterBuffers) return;
    m_pParameterBuffers->Lock();
    for (CAudioParameterBuffer* b = m_pParameterBuffers->GetFirst(); b; b = m_pParameterBuffers->GetNext())
        b->ResetToDefault();
    m_pParameterBuffers->Unlock();
}

int CAudioEffect::GetParameterBufferSize(int id) { // 50
    CBufferUse buffer(FindParameterBuffer(id));
    return buffer ? buffer->GetByteSize() : -1;
}

int CAudioEffect::GetParameterBufferCount(int id) { // 51
    CBufferUse buffer(FindParameterBuffer(id));
    return buffer ? buffer->GetElementCount() : -1;
}

int CAudioEffect::ResizeParameterBuffer(int id, int deltaBytes) { // 52
    CBufferUse buffer(FindParameterBuffer(id));
    return buffer ? buffer->Resize(deltaBytes) : -1;
}

int CAudioEffect::SetParameterBufferText(const char* text, int id, bool alternate) { // 53
    CBufferUse buffer(FindParameterBuffer(id));
    if (!buffer || buffer->GetElementType() != AE_BUFFER_TYPE_TEXT) return 0;
    if (!text) text = "";
    const size_t length = std::strlen(text);
    if (length >= static_cast<size_t>(INT_MAX)) return 0;
    return buffer->SetData(text, static_cast<int>(length) + 1, 0, 1, true, alternate);
}

int CAudioEffect::GetParameterBufferText(char* dst, int id, int dstLen) { // 54
    CBufferUse buffer(FindParameterBuffer(id));
    if (!buffer || buffer->GetElementType() != AE_BUFFER_TYPE_TEXT) return 0;
    return buffer->CopyOut(dst, dstLen, 0, 1);
}

void CAudioEffect::LockParameterBuffers() { // 55
    if (m_pParameterBuffers) m_pParameterBuffers->Lock();
}

void CAudioEffect::UnlockParameterBuffers() { // 56
    if (m_pParameterBuffers) m_pParameterBuffers->Unlock();
}

void* CAudioEffect::GetParameterBufferData(int id, int* size, int minBytes, int* idOut, char* name,
                                           int nameLen) { // 57
    if (size) *size = -1;
    if (idOut) *idOut = -1;
    if (name && nameLen > 0) name[0] = 0;
    CAudioParameterBuffer* buffer = FindParameterBuffer(id);
    if (!buffer) return nullptr;
    // The use stays with the caller until ReleaseParameterBuffer.
    if (size) *size = 0;
    if (idOut) *idOut = buffer->GetBufferID();
    if (name && nameLen > 0) CopyStringTruncated(name, buffer->GetBufferName(), nameLen);
    if (minBytes > 0 && buffer->GetElementSize() > 0) buffer->GetData(minBytes / buffer->GetElementSize());
    void* data = buffer->GetDataBlock();
    if (!data || buffer->GetByteSize() < minBytes) return nullptr;
    if (size) *size = buffer->GetByteSize();
    return data;
}

int CAudioEffect::ReleaseParameterBuffer(int id) { // 58
    CBufferUse buffer(FindParameterBuffer(id));
    if (!buffer) return AE_ERR_ARGUMENT;
    buffer->DropUse();
    return AE_OK;
}

int CAudioEffect::SetParameterBufferData(int id, const void* src, int len, bool resize) { // 59
    return SetParameterBufferDataEx(id, src, len, 0, 1, resize, false);
}

int CAudioEffect::SetParameterBufferDataEx(int id, const void* src, int len, int pos, int stride, bool resize,
                                           bool alternate) { // 60
    CBufferUse buffer(FindParameterBuffer(id));
    if (!buffer) return len != 0 ? AE_ERR_ARGUMENT : AE_OK;
    const int written = buffer->SetData(src, len, pos, stride, resize, alternate);
    return written == len ? AE_OK : AE_ERR_ARGUMENT;
}

bool CAudioEffect::TestParameterBufferFlags(int id, int bits) { // 61
    CBufferUse buffer(FindParameterBuffer(id));
    return buffer && (buffer->GetBufferFlags() & bits) == bits;
}

void* CAudioEffect::AcquireParameterBuffer48(bool exclusive) { // 62
    const LONG count = InterlockedIncrement(&m_nBuffer48Count);
    if (exclusive && count > 1) {
        InterlockedDecrement(&m_nBuffer48Count);
        return nullptr;
    }
    void* data = nullptr;
    LockParameterBuffers();
    CBufferUse buffer(FindParameterBuffer(kBuffer48));
    if (buffer && buffer->GetDataBlock() && buffer->GetByteSize() >= kBuffer48MinimumSize) {
        StoreBufferPointer(buffer.Get());
        data = buffer.Keep()->GetDataBlock();
    }
    UnlockParameterBuffers();
    if (!data) InterlockedDecrement(&m_nBuffer48Count);
    return data;
}

bool CAudioEffect::ResetParameterBuffer48() { // 63
    LockParameterBuffers();
    CBufferUse buffer(FindParameterBuffer(kBuffer48));
    if (buffer) {
        buffer->ResetToDefault();
        if (buffer->GetDataBlock() && buffer->GetByteSize() >= kBuffer48MinimumSize)
            StoreBufferPointer(buffer.Get());
    }
    UnlockParameterBuffers();
    return static_cast<bool>(buffer);
}

void CAudioEffect::ReleaseParameterBuffer48(void* record) { // 64
    if (!record) return;
    void* stored = nullptr;
    std::memcpy(&stored, static_cast<unsigned char*>(record) + kBuffer48PointerOffset, sizeof stored);
    // Only a pointer to one of our own buffers is followed.
    CAudioParameterBuffer* buffer = static_cast<CAudioParameterBuffer*>(stored);
    if (buffer && IsOwnParameterBuffer(buffer)) buffer->DropUse();
    for (;;) {
        LONG current = m_nBuffer48Count;
        if (current <= 0 || InterlockedCompareExchange(&m_nBuffer48Count, current - 1, current) == current)
            break;
    }
}

int CAudioEffect::ImportParameterBuffers(IAudioEffect* source, int which) { // 179
    if (!source) return AE_ERR_ARGUMENT;
    LockParameterBuffers();
    source->LockParameterBuffers();
    int id = which < 0 ? kFirstBuffer : which;
    for (;;) {
        int size = -1;
        int found = -1;
        void* data = source->GetParameterBufferData(id, &size, 0, &found, nullptr, 0);
        if (found == -1) break;
        CBufferUse own(FindParameterBuffer(found));
        if (own && data && size > 0) own->SetData(data, size, 0, 1, size != own->GetByteSize(), false);
        source->ReleaseParameterBuffer(which < 0 ? kCurrentBuffer : which);
        if (which >= 0) break;
        id = kNextBuffer;
    }
    source->UnlockParameterBuffers();
    UnlockParameterBuffers();
    return AE_OK;
}

int CAudioEffect::ExportParameterBuffers(IAudioEffect* target) { // 180
    if (!target) return AE_ERR_ARGUMENT;
    if (!m_pParameterBuffers) return AE_OK;
    m_pParameterBuffers->Lock();
    for (CAudioParameterBuffer* b = m_pParameterBuffers->GetFirst(); b; b = m_pParameterBuffers->GetNext())
        target->SetParameterBufferData(b->GetBufferID(), b->GetDataBlock(), b->GetByteSize(), false);
    m_pParameterBuffers->Unlock();
    return AE_OK;
}
