// Hashed map from key text to value text, entries stored as key, NUL, value, NUL.
#pragma once

#include "foundation/VqStringList.h"

class CVqStringMap : public CVqStringList {
public:
    explicit CVqStringMap(bool caseInsensitive = false);

    int64_t EntrySize(int64_t keyLength, int64_t valueLength) const override;
    // The value text of an entry.
    const char* GetEntryValue(int index) const override;
    // Adds the key with an empty value.
    bool AddKey(const char* key) override;
    bool InsertKeyBefore(const char* key, const char* beforeKey) override;
    bool Import() override;

    // Appends without looking for the key first; a null value is empty.
    bool Add(const char* key, const char* value);
    // The value of a key, null when absent.
    const char* Lookup(const char* key) const;
    // -1 when absent, 0 for a refused key.
    int64_t GetValueLength(const char* key) const;
    bool SetValueAt(int index, const char* value);
    bool SetValue(const char* key, const char* value);
    bool GetAt(int index, const char*& key, const char*& value) const;
    const char* GetValueAtPosition(int64_t position) const { return GetValueBytesAtPosition(position); }

protected:
    int64_t ValueLengthAt(const char* value) const override;

private:
    int64_t m_addValueLength;
};
