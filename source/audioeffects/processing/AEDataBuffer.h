// Per-channel sample FIFO (CAEDataBuffer) and the multichannel block record (CAEChannelBuffer).
#pragma once

#include "dspdll/services/AudioEffectTypes.h"
#include "source/audioeffects/lists/MRList.h"

// Bits of CAEDataBuffer's flag word.
constexpr int AE_DATABUFFER_STORAGE = 0x1;
constexpr int AE_DATABUFFER_BLOCK_STARTED = 0x4;
constexpr int AE_DATABUFFER_SHORT = 0x8;
// Bit of CAEDataBuffer's mode word.
constexpr int AE_DATABUFFER_COUNT_WRITES = 0x4;

// A byte FIFO. The retained bytes run contiguously from the consume position to the write position;
// Read hands them out behind a read offset, Consume drops them from the front.
class CAEDataBuffer {
public:
    explicit CAEDataBuffer(int capacity = 0);
    ~CAEDataBuffer();
    CAEDataBuffer(const CAEDataBuffer&) = delete;
    CAEDataBuffer& operator=(const CAEDataBuffer&) = delete;

    bool Allocate(int capacity);
    void SetCapacity(int bytes) { m_nCapacity = bytes > 0 ? bytes : 0; }
    int GetCapacity() const { return m_nCapacity; }
    void Attach(unsigned char* memory, int length);
    int Grow(int extra, IAudioEffectHost* host);
    unsigned char* GetWriteBuffer(int length, int minimum, IAudioEffectHost* host);
    int CommitWrite(const unsigned char* pointer, int length);
    int Write(const void* source, int length, int channelFlags, IAudioEffectHost* host);
    unsigned char* Read(int length, IAudioEffectHost* host);
    int Consume(int length, const AudioEffectRateRecord* ratio, int alignment);

    int BufferedBytes() const { return m_nEnd - m_nStart - m_nReadOffset; }
    int UnreadBytes() const { return m_nReadOffset; }  // read, not yet consumed
    int FreeBytes() const { return m_nSize - m_nEnd; } // contiguous behind the write position
    int GetBlockIndex() const { return m_pStorage || m_nCapacity ? m_nBlockIndex : -1; }
    int GetFlags() const { return m_nFlags; }
    int GetChannelFlags() const { return m_nChannelFlags; }
    int GetMode() const { return m_nMode; }
    void SetMode(int mode) { m_nMode = mode; }
    long long GetBytesWritten() const { return m_nBytesWritten; }
    long long GetBytesConsumed() const { return m_nBytesConsumed; }
    int GetStorageSize() const { return m_nSize; }

    void StartBlock();
    // Ends the block; answers the block index it had.
    int EndBlock();
    // Rewinds the read offset to the consume position.
    void Reset();
    void Free();

private:
    bool MakeRoom(int length, IAudioEffectHost* host);
    void Compact();
    void ResetPositions();

    unsigned char* m_pStorage = nullptr;
    int m_nSize = 0;
    bool m_bOwned = true;
    int m_nCapacity = 0;
    int m_nStart = 0; // consume position
    int m_nReadOffset = 0;
    int m_nEnd = 0; // write position
    const unsigned char* m_pLastRead = nullptr;
    int m_nLastReadLength = 0;
    long long m_nBytesWritten = 0;
    long long m_nBytesConsumed = 0;
    double m_dRemainder = 0.0;
    int m_nFlags = AE_DATABUFFER_STORAGE;
    int m_nMode = 0;
    int m_nBlockIndex = -1;
    int m_nChannelFlags = 0;
};

// Holds a data-buffer list locked for one iteration.
class CAEDataBufferListLock {
public:
    explicit CAEDataBufferListLock(CMRList<CAEDataBuffer>* list) : m_pList(list) {
        if (m_pList) m_pList->Lock(true);
    }
    ~CAEDataBufferListLock() {
        if (m_pList) m_pList->Unlock(true);
    }
    CAEDataBufferListLock(const CAEDataBufferListLock&) = delete;
    CAEDataBufferListLock& operator=(const CAEDataBufferListLock&) = delete;

private:
    CMRList<CAEDataBuffer>* m_pList;
};

// Calls f(buffer, index) for every buffer of a list, under its lock.
template <class F> void ForEachDataBuffer(CMRList<CAEDataBuffer>* list, F f) {
    if (!list) return;
    CAEDataBufferListLock lock(list);
    int i = 0;
    for (CAEDataBuffer* b = list->GetFirstHeld(0); b; b = list->GetNextHeld(0))
        f(b, i++);
}

// Multichannel block record: up to 32 channel pointers with a common valid length.
class CAEChannelBuffer {
public:
    CAEChannelBuffer() { Init(); }
    ~CAEChannelBuffer() { FreeOwned(); }
    CAEChannelBuffer(const CAEChannelBuffer&) = delete;
    CAEChannelBuffer& operator=(const CAEChannelBuffer&) = delete;

    void Init();
    void Clear();
    void FreeOwned();
    bool SetChannel(int index, void* pointer, int length);
    void* GetChannel(int index, int minimum = 0) const;
    void* TakeChannel(int index);
    int CountChannels(int mask) const;
    int GetChannelCount() const { return m_nCount; }
    int GetValidLength() const { return m_nValidLength; }
    int GetChannelFlags(int index) const;
    void SetChannelFlags(int index, int value);
    bool Advance(int bytes);
    bool Rewind(int bytes);
    int CopyIn(const CAEChannelBuffer* other, const void* pointer, int available, int length);
    int CopyOut(CAEChannelBuffer* other, void* pointer, int available, int length) const;
    void ZeroAll(int length);
    void ZeroChannel(int index);
    int GetOffset() const { return m_nOffset; }
    int GetError() const { return m_nError; }
    void SetError(int code) { m_nError = code; }
    void* GetExtra() const { return m_pExtra; }
    void SetExtra(void* pointer) { m_pExtra = pointer; }

private:
    int ChannelLength(int index) const;

    unsigned char* m_pChannels[AE_MAX_CHANNELS];
    int m_nCount;
    int m_nValidLength;
    int m_nOffset;
    int m_nFlags[AE_MAX_CHANNELS];
    unsigned char* m_pOwned[AE_MAX_CHANNELS];
    int m_nOwnedSize[AE_MAX_CHANNELS];
    int m_nError;
    void* m_pExtra;
};
