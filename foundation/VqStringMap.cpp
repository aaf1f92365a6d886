#include "foundation/VqStringMap.h"

#include <cstring>

CVqStringMap::CVqStringMap(bool caseInsensitive) : CVqStringList(caseInsensitive), m_addValueLength(0) {}

int64_t CVqStringMap::EntrySize(int64_t keyLength, int64_t valueLength) const {
    return keyLength + valueLength + 2;
}

int64_t CVqStringMap::ValueLengthAt(const char* value) const {
    return static_cast<int64_t>(strlen(value));
}

const char* CVqStringMap::GetEntryValue(int index) const {
    int item = ItemOfIndex(index);
    return item < 0 ? nullptr : ValueOfItem(item);
}

bool CVqStringMap::AddKey(const char* key) {
    return Add(key, "");
}

bool CVqStringMap::InsertKeyBefore(const char* key, const char* beforeKey) {
    int before = (beforeKey && *beforeKey) ? FindItem(beforeKey) : -1;
    if (!PrepareKey(key, -1)) return false;
    m_addValueLength = 0;
    return AddEntry("", 0, before);
}

bool CVqStringMap::Import() {
    return ImportEntries(true);
}

bool CVqStringMap::Add(const char* key, const char* value) {
    if (!PrepareKey(key, -1)) return false;
    if (!value) value = "";
    m_addValueLength = static_cast<int64_t>(strlen(value));
    return AddEntry(value, m_addValueLength, -1);
}

const char* CVqStringMap::Lookup(const char* key) const {
    int item = FindItem(key);
    return item < 0 ? nullptr : ValueOfItem(item);
}

int64_t CVqStringMap::GetValueLength(const char* key) const {
    if (!PrepareKey(key, -1)) return 0;
    int item = LookupItem();
    return item < 0 ? -1 : GetItemAt(IndexOfItem(item))->valueLength;
}

bool CVqStringMap::SetValueAt(int index, const char* value) {
    if (!value) value = "";
    return ReplaceValue(ItemOfIndex(index), value, static_cast<int64_t>(strlen(value)));
}

bool CVqStringMap::SetValue(const char* key, const char* value) {
    if (!value) value = "";
    return ReplaceValue(FindItem(key), value, static_cast<int64_t>(strlen(value)));
}

bool CVqStringMap::GetAt(int index, const char*& key, const char*& value) const {
    int item = ItemOfIndex(index);
    if (item < 0) return false;
    key = EntryOfItem(item);
    value = ValueOfItem(item);
    return true;
}
