// Hashed string list: entries back to back in one double-NUL buffer, found through items sorted by hash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// One record per entry, kept sorted by hash; equal hashes stay adjacent and flagged.
struct CVqStringItem {
    uint32_t hash;
    int64_t keyLength;
    int64_t valueLength;         // 0 for lists, 8 for object maps
    uint32_t sameHashAsNext;     // bit 0
    uint32_t sameHashAsPrevious; // bit 0
    uint32_t offset;             // of the entry in the buffer
};

class CVqStringList {
public:
    static constexpr int kMinArrayCapacity = 10;

    explicit CVqStringList(bool caseInsensitive = false);
    CVqStringList(const CVqStringList&) = delete;
    CVqStringList& operator=(const CVqStringList&) = delete;

    // Bytes one entry takes in the buffer.
    virtual int64_t EntrySize(int64_t keyLength, int64_t valueLength) const;
    // Frees buffer and item array.
    virtual void Clear();
    // The value bytes of an entry (null for a list or a bad index).
    virtual const char* GetEntryValue(int index) const;
    virtual ~CVqStringList();
    virtual bool RemoveAt(int index);
    virtual bool AddKey(const char* key);
    // Appends at the end when beforeKey is empty or not found.
    virtual bool InsertKeyBefore(const char* key, const char* beforeKey);
    virtual bool RemoveKey(const char* key);
    // Takes the buffer filled through PrepareImport as the entries.
    virtual bool Import();
    virtual void RemoveAll();

    // Every container of the system runs hash-only: index numbers are positions in the item array.
    // Without it, index numbers follow the entries' order in the buffer.
    void SetHashOnly(bool hashOnly);
    bool IsHashOnly() const { return m_hashOnly; }
    bool IsCaseInsensitive() const { return m_caseInsensitive; }

    int GetCount() const { return m_count; }
    // Bytes up to and including the final NUL; 0 when empty.
    int64_t GetStoredLength() const { return m_storedLength; }
    // The double-NUL entry list, null when empty.
    const char* GetData() const { return m_count ? m_buffer : nullptr; }

    // Index number of a key, -1 when absent or refused.
    int Find(const char* key) const;
    int Find(const char* key, int64_t length) const;
    const char* GetKeyAt(int index) const;
    const CVqStringItem* GetItemAt(int index) const;

    // Entry order walk by buffer offset; -1 ends it.
    int64_t GetFirstPosition() const { return m_count ? 0 : -1; }
    int64_t GetNextPosition(int64_t position) const;
    const char* GetKeyAtPosition(int64_t position) const;
    const char* GetValueBytesAtPosition(int64_t position) const;

    // A zeroed buffer of length bytes (plus room for two closing NULs) for Import to take over.
    char* PrepareImport(int64_t length);

    static uint32_t Hash(const char* text, size_t length);

protected:
    // Length of the value part that starts at value; -1 when entries have no value part.
    virtual int64_t ValueLengthAt(const char* value) const;

    bool PrepareKey(const char* key, int64_t length) const;
    int LookupItem() const;
    int FindItem(const char* key) const;
    // Appends (beforeItem -1) or inserts before the entry of an item; value null writes no value part.
    bool AddEntry(const char* value, int64_t valueLength, int beforeItem);
    bool RemoveItem(int item);
    bool ReplaceValue(int item, const char* value, int64_t valueLength);
    bool ImportEntries(bool withValues);

    int ItemOfIndex(int index) const;
    int IndexOfItem(int item) const;
    char* EntryOfItem(int item) const { return m_buffer + m_items[item].offset; }
    char* ValueOfItem(int item) const { return EntryOfItem(item) + m_items[item].keyLength + 1; }
    void FreeAll();

private:
    void ReserveBuffer(int64_t needed);
    void ReserveItems();
    void SetFlagsAround(int item);
    void InvalidateOrder() { m_orderValid = false; }

    char* m_buffer;
    int64_t m_bufferCapacity;
    int64_t m_storedLength;
    int m_count;

    CVqStringItem* m_items;
    int m_itemCapacity;

    bool m_caseInsensitive;

    mutable char* m_keyScratch;
    mutable int64_t m_keyScratchCapacity;
    mutable const char* m_key;
    mutable int64_t m_keyLength;
    mutable const char* m_hashText;
    mutable uint32_t m_keyHash;

    char* m_importBuffer;
    int64_t m_importLength;

    bool m_hashOnly;
    mutable std::vector<int> m_order; // item per index number when not hash-only
    mutable bool m_orderValid;
};
