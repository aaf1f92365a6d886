// Parameter buffers: named, variable-size data blocks an effect owns besides its scalar parameters.
#pragma once

#include "source/audioeffects/parameters/AudioParameter.h"

// Element types of parameter buffers.
constexpr int AE_BUFFER_TYPE_FLOAT = 2;
constexpr int AE_BUFFER_TYPE_5 = 5;
constexpr int AE_BUFFER_TYPE_TEXT = 8;

// Buffer flags (the parameter flags word).
constexpr int AE_BUFFER_NOT_STORED = 0x01; // RIFF and INI writers and readers skip it
constexpr int AE_BUFFER_INI_TEXT = 0x08;   // stored as one text line in INI setups

class CAudioParameterBuffer : public CAudioParameter {
public:
    CAudioParameterBuffer(int effectId, int id, const char* name, int count, int elementSize,
                          const void* defaultData, int defaultCount, int flags);
    virtual ~CAudioParameterBuffer();
    CAudioParameterBuffer(const CAudioParameterBuffer&) = delete;
    CAudioParameterBuffer& operator=(const CAudioParameterBuffer&) = delete;

    virtual int GetElementType() = 0;

    // Default content into the data block, the rest zeroed.
    void ResetToDefault();
    // Grows or shrinks the data block by deltaBytes; answers the resulting size.
    int Resize(int deltaBytes);
    // The data block, first grown to count elements when smaller; null when that fails.
    void* GetData(int count);
    int GetByteSize() const { return m_nDataSize; }
    int GetElementCount() const;
    int GetElementSize() const { return m_nElementSize; }
    // Writes len bytes at byte offset pos x stride; answers the bytes copied.
    int SetData(const void* src, int len, int pos, int stride, bool resize, bool alternate);
    // Replaces the default content; answers the bytes copied.
    int SetDefaultData(const void* src, int len);
    // Copies from byte offset pos x stride; answers the bytes copied.
    int CopyOut(void* dst, int dstLen, int pos, int stride) const;
    void FreeAlternate();

    unsigned char* GetDataBlock() const { return m_pData; }
    unsigned char* GetAlternateData() const { return m_pAlternate; }
    int GetAlternateSize() const { return m_nAlternateSize; }
    const unsigned char* GetDefaultData() const { return m_pDefault; }
    int GetDefaultSize() const { return m_nDefaultSize; }

    int GetBufferID() const;
    int GetBufferFlags() const;
    const char* GetBufferName() const;
    // Outstanding lookups.
    void AddUse();
    void DropUse();
    int GetUses() const;

private:
    unsigned char* m_pData = nullptr;
    int m_nDataSize = 0;
    int m_nElementSize = 0;
    unsigned char* m_pDefault = nullptr;
    int m_nDefaultSize = 0;
    unsigned char* m_pAlternate = nullptr;
    int m_nAlternateSize = 0;
};

// The float buffer, the only buffer class of this library.
class CAudioParameterFloatBuffer : public CAudioParameterBuffer {
public:
    CAudioParameterFloatBuffer(int effectId, int id, const char* name, int count, const float* defaultData,
                               int defaultCount, int flags);
    int GetElementType() override { return AE_BUFFER_TYPE_FLOAT; }
};
