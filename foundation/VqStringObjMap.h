// Hashed map from key text to an object pointer, entries stored as key, NUL, pointer (8 bytes), NUL.
#pragma once

#include "foundation/VqStringList.h"

#include <cstring>

template <class T> class CVqStringObjMap : public CVqStringList {
public:
    static constexpr int64_t kObjectSize = sizeof(T*);

    explicit CVqStringObjMap(bool caseInsensitive = false, bool ownsObjects = true)
        : CVqStringList(caseInsensitive), m_ownsObjects(ownsObjects), m_objectSize(kObjectSize),
          m_placeholder(reinterpret_cast<T*>(~uintptr_t(0))) {}
    ~CVqStringObjMap() override { DestroyObjects(); }

    // Key, NUL, the pointer bytes and their NUL.
    int64_t EntrySize(int64_t keyLength, int64_t) const override { return keyLength + 1 + m_objectSize + 1; }
    void Clear() override {
        DestroyObjects();
        CVqStringList::Clear();
    }
    // The object slot (unaligned bytes) of an entry.
    const char* GetEntryValue(int index) const override {
        int item = ItemOfIndex(index);
        return item < 0 ? nullptr : ValueOfItem(item);
    }
    bool AddKey(const char*) override { return false; }
    bool InsertKeyBefore(const char*, const char*) override { return false; }
    // An owning map destroys the object of an entry removed by key; RemoveAt leaves it to the caller.
    bool RemoveKey(const char* key) override {
        int item = FindItem(key);
        if (item < 0) return false;
        DestroyObject(ObjectOfItem(item));
        return RemoveItem(item);
    }
    bool Import() override { return false; }
    void RemoveAll() override { Clear(); }

    bool Add(const char* key, T* object) {
        if (!PrepareKey(key, -1)) return false;
        char bytes[sizeof(T*)];
        memcpy(bytes, &object, sizeof bytes);
        return AddEntry(bytes, m_objectSize, -1);
    }
    // Index number of the key's entry; a new key gets the placeholder until SetObjectAt stores its object.
    int GetOrAdd(const char* key, bool* added = nullptr) {
        if (added) *added = false;
        int item = FindItem(key);
        if (item >= 0) return IndexOfItem(item);
        if (!Add(key, m_placeholder)) return -1;
        if (added) *added = true;
        return Find(key);
    }
    // The object of a key; null when absent or not set yet.
    T* Lookup(const char* key) const { return Real(ObjectOfItem(FindItem(key))); }
    T* GetObjectAt(int index) const { return Real(ObjectOfItem(ItemOfIndex(index))); }
    T* GetObjectAtPosition(int64_t position) const {
        const char* bytes = GetValueBytesAtPosition(position);
        if (!bytes) return nullptr;
        T* object;
        memcpy(&object, bytes, sizeof object);
        return Real(object);
    }
    // Stores an object; an owning map destroys the object it replaces.
    bool SetObjectAt(int index, T* object) {
        int item = ItemOfIndex(index);
        if (item < 0) return false;
        T* old = ObjectOfItem(item);
        if (old != object) DestroyObject(old);
        memcpy(ValueOfItem(item), &object, sizeof object);
        return true;
    }
    bool OwnsObjects() const { return m_ownsObjects; }

protected:
    int64_t ValueLengthAt(const char*) const override { return m_objectSize; }

private:
    T* ObjectOfItem(int item) const {
        if (item < 0) return nullptr;
        T* object;
        memcpy(&object, ValueOfItem(item), sizeof object);
        return object;
    }
    T* Real(T* object) const { return object == m_placeholder ? nullptr : object; }
    void DestroyObject(T* object) {
        if (m_ownsObjects && object && object != m_placeholder) delete object;
    }
    void DestroyObjects() {
        if (!m_ownsObjects) return;
        for (int i = 0; i < GetCount(); ++i) {
            T* object = ObjectOfItem(i);
            memcpy(ValueOfItem(i), &m_placeholder, sizeof object);
            DestroyObject(object);
        }
    }

    bool m_ownsObjects;
    int64_t m_objectSize;
    T* m_placeholder;
};
