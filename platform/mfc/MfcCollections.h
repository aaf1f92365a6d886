// Collections of the MFC stand-in: arrays, hashed maps and a pointer list.
// Bad indexes and positions throw CInvalidArgException; failed allocations CMemoryException.
#pragma once

#include "platform/mfc/MfcString.h"

#include <cstdlib>
#include <new>
#include <vector>

struct __POSITION {};
typedef __POSITION* POSITION;

// Allocation that fails the MFC way.
template <class T> struct CAfxAllocator {
    typedef T value_type;
    CAfxAllocator() = default;
    template <class U> CAfxAllocator(const CAfxAllocator<U>&) {}
    T* allocate(size_t n) {
        if (n > static_cast<size_t>(-1) / sizeof(T)) AfxThrowMemoryException();
        void* p = malloc(n * sizeof(T));
        if (p == NULL) AfxThrowMemoryException();
        return static_cast<T*>(p);
    }
    void deallocate(T* p, size_t) { free(p); }
    template <class U> bool operator==(const CAfxAllocator<U>&) const { return true; }
    template <class U> bool operator!=(const CAfxAllocator<U>&) const { return false; }
};

// The common array: contiguous elements, grown on demand.
template <class TYPE, class ARG_TYPE> class CAfxArray : public CObject {
public:
    INT_PTR GetSize() const { return static_cast<INT_PTR>(m_data.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    BOOL IsEmpty() const { return m_data.empty(); }
    INT_PTR GetUpperBound() const { return GetSize() - 1; }
    // nGrowBy is accepted for compatibility; growth is geometric.
    void SetSize(INT_PTR nNewSize, INT_PTR nGrowBy = -1) {
        (void)nGrowBy;
        if (nNewSize < 0) AfxThrowInvalidArgException();
        m_data.resize(static_cast<size_t>(nNewSize));
    }
    void FreeExtra() { m_data.shrink_to_fit(); }
    void RemoveAll() { m_data.clear(); }

    const TYPE& GetAt(INT_PTR nIndex) const { return m_data[Checked(nIndex)]; }
    void SetAt(INT_PTR nIndex, ARG_TYPE newElement) { m_data[Checked(nIndex)] = newElement; }
    TYPE& ElementAt(INT_PTR nIndex) { return m_data[Checked(nIndex)]; }
    const TYPE& operator[](INT_PTR nIndex) const { return GetAt(nIndex); }
    TYPE& operator[](INT_PTR nIndex) { return ElementAt(nIndex); }
    const TYPE* GetData() const { return m_data.empty() ? NULL : m_data.data(); }
    TYPE* GetData() { return m_data.empty() ? NULL : m_data.data(); }

    // Grows the array to hold nIndex.
    void SetAtGrow(INT_PTR nIndex, ARG_TYPE newElement) {
        if (nIndex < 0) AfxThrowInvalidArgException();
        if (nIndex >= GetSize()) SetSize(nIndex + 1);
        m_data[static_cast<size_t>(nIndex)] = newElement;
    }
    // Returns the new element's index.
    INT_PTR Add(ARG_TYPE newElement) {
        m_data.push_back(newElement);
        return GetSize() - 1;
    }
    // Returns the index of the first appended element.
    INT_PTR Append(const CAfxArray& src) {
        INT_PTR first = GetSize();
        if (&src == this) {
            std::vector<TYPE, CAfxAllocator<TYPE>> copy(src.m_data);
            m_data.insert(m_data.end(), copy.begin(), copy.end());
        } else {
            m_data.insert(m_data.end(), src.m_data.begin(), src.m_data.end());
        }
        return first;
    }
    void Copy(const CAfxArray& src) {
        if (&src != this) m_data = src.m_data;
    }
    // An index past the end grows the array first.
    void InsertAt(INT_PTR nIndex, ARG_TYPE newElement, INT_PTR nCount = 1) {
        if (nIndex < 0 || nCount < 0) AfxThrowInvalidArgException();
        TYPE value = newElement;
        if (nIndex > GetSize()) SetSize(nIndex);
        m_data.insert(m_data.begin() + nIndex, static_cast<size_t>(nCount), value);
    }
    void InsertAt(INT_PTR nStartIndex, const CAfxArray* pNewArray) {
        if (pNewArray == NULL || nStartIndex < 0) AfxThrowInvalidArgException();
        std::vector<TYPE, CAfxAllocator<TYPE>> copy(pNewArray->m_data);
        if (nStartIndex > GetSize()) SetSize(nStartIndex);
        m_data.insert(m_data.begin() + nStartIndex, copy.begin(), copy.end());
    }
    void RemoveAt(INT_PTR nIndex, INT_PTR nCount = 1) {
        if (nIndex < 0 || nCount < 0 || nIndex + nCount > GetSize()) AfxThrowInvalidArgException();
        m_data.erase(m_data.begin() + nIndex, m_data.begin() + nIndex + nCount);
    }

protected:
    CAfxArray() = default;
    size_t Checked(INT_PTR nIndex) const {
        if (nIndex < 0 || nIndex >= GetSize()) AfxThrowInvalidArgException();
        return static_cast<size_t>(nIndex);
    }
    std::vector<TYPE, CAfxAllocator<TYPE>> m_data;
};

class CStringArray : public CAfxArray<CString, const CString&> {
    DECLARE_DYNAMIC(CStringArray)
public:
    CStringArray() = default;
};

class CPtrArray : public CAfxArray<void*, void*> {
    DECLARE_DYNAMIC(CPtrArray)
public:
    CPtrArray() = default;
};

class CDWordArray : public CAfxArray<DWORD, DWORD> {
    DECLARE_DYNAMIC(CDWordArray)
public:
    CDWordArray() = default;
};

// A pointer array of one element type over CPtrArray (or another pointer array class).
template <class BASE_CLASS, class TYPE> class CTypedPtrArray : public BASE_CLASS {
public:
    TYPE GetAt(INT_PTR nIndex) const { return static_cast<TYPE>(BASE_CLASS::GetAt(nIndex)); }
    TYPE& ElementAt(INT_PTR nIndex) { return reinterpret_cast<TYPE&>(BASE_CLASS::ElementAt(nIndex)); }
    void SetAt(INT_PTR nIndex, TYPE ptr) { BASE_CLASS::SetAt(nIndex, ptr); }
    void SetAtGrow(INT_PTR nIndex, TYPE newElement) { BASE_CLASS::SetAtGrow(nIndex, newElement); }
    INT_PTR Add(TYPE newElement) { return BASE_CLASS::Add(newElement); }
    void InsertAt(INT_PTR nIndex, TYPE newElement, INT_PTR nCount = 1) {
        BASE_CLASS::InsertAt(nIndex, newElement, nCount);
    }
    INT_PTR Append(const CTypedPtrArray& src) { return BASE_CLASS::Append(src); }
    void Copy(const CTypedPtrArray& src) { BASE_CLASS::Copy(src); }
    TYPE operator[](INT_PTR nIndex) const { return GetAt(nIndex); }
    TYPE& operator[](INT_PTR nIndex) { return ElementAt(nIndex); }
    TYPE* GetData() { return reinterpret_cast<TYPE*>(BASE_CLASS::GetData()); }
    const TYPE* GetData() const { return reinterpret_cast<const TYPE*>(BASE_CLASS::GetData()); }
};

// A NULL string key hashes (and compares) as the empty string.
inline UINT AfxHashKey(LPCSTR key) {
    UINT hash = 0;
    while (key != NULL && *key)
        hash = (hash << 5) + hash + static_cast<unsigned char>(*key++);
    return hash;
}
inline UINT AfxHashKey(void* key) {
    return static_cast<UINT>(reinterpret_cast<ULONG_PTR>(key) >> 4);
}

// The common hashed map: chained buckets, a fixed table size (17 unless InitHashTable).
template <class KEY, class ARG_KEY, class VALUE> class CAfxMap : public CObject {
public:
    ~CAfxMap() override { RemoveAll(); }

    INT_PTR GetCount() const { return m_nCount; }
    INT_PTR GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    BOOL Lookup(ARG_KEY key, VALUE& rValue) const {
        const Assoc* assoc = Find(key);
        if (assoc == NULL) return FALSE;
        rValue = assoc->value;
        return TRUE;
    }
    // The value of key, added (zero) when missing.
    VALUE& operator[](ARG_KEY key) {
        UINT hash = AfxHashKey(key);
        if (Assoc* assoc = Find(key, hash)) return assoc->value;
        if (m_buckets.empty()) m_buckets.assign(m_nHashTableSize, NULL);
        Assoc* assoc = new (std::nothrow) Assoc{NULL, hash, KEY(key), VALUE()};
        if (assoc == NULL) AfxThrowMemoryException();
        Assoc*& head = m_buckets[hash % m_nHashTableSize];
        assoc->pNext = head;
        head = assoc;
        ++m_nCount;
        return assoc->value;
    }
    void SetAt(ARG_KEY key, VALUE newValue) { (*this)[key] = newValue; }
    BOOL RemoveKey(ARG_KEY key) {
        if (m_buckets.empty()) return FALSE;
        UINT hash = AfxHashKey(key);
        for (Assoc** link = &m_buckets[hash % m_nHashTableSize]; *link != NULL; link = &(*link)->pNext) {
            if ((*link)->key == key) {
                Assoc* doomed = *link;
                *link = doomed->pNext;
                delete doomed;
                --m_nCount;
                return TRUE;
            }
        }
        return FALSE;
    }
    void RemoveAll() {
        for (Assoc*& head : m_buckets) {
            while (head != NULL) {
                Assoc* next = head->pNext;
                delete head;
                head = next;
            }
        }
        m_buckets.clear();
        m_nCount = 0;
    }

    // Iteration in table order; removing the entry just returned is allowed.
    POSITION GetStartPosition() const { return Position(FirstFrom(0)); }
    void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const {
        const Assoc* assoc = reinterpret_cast<const Assoc*>(rNextPosition);
        if (assoc == NULL) AfxThrowInvalidArgException();
        const Assoc* next =
            assoc->pNext != NULL ? assoc->pNext : FirstFrom(assoc->nHashValue % m_nHashTableSize + 1);
        rKey = assoc->key;
        rValue = assoc->value;
        rNextPosition = Position(next);
    }

    UINT GetHashTableSize() const { return m_nHashTableSize; }
    // Takes effect on an empty map only.
    void InitHashTable(UINT hashSize, BOOL bAllocNow = TRUE) {
        if (m_nCount != 0 || hashSize == 0) return;
        m_nHashTableSize = hashSize;
        m_buckets.clear();
        if (bAllocNow) m_buckets.assign(hashSize, NULL);
    }

protected:
    CAfxMap() = default;

    struct Assoc {
        Assoc* pNext;
        UINT nHashValue;
        KEY key;
        VALUE value;
    };

    Assoc* Find(ARG_KEY key, UINT hash) const {
        if (m_buckets.empty()) return NULL;
        for (Assoc* assoc = m_buckets[hash % m_nHashTableSize]; assoc != NULL; assoc = assoc->pNext)
            if (assoc->key == key) return assoc;
        return NULL;
    }
    Assoc* Find(ARG_KEY key) const { return Find(key, AfxHashKey(key)); }
    const Assoc* FirstFrom(size_t bucket) const {
        for (; bucket < m_buckets.size(); ++bucket)
            if (m_buckets[bucket] != NULL) return m_buckets[bucket];
        return NULL;
    }
    static POSITION Position(const Assoc* assoc) {
        return reinterpret_cast<POSITION>(const_cast<Assoc*>(assoc));
    }

    std::vector<Assoc*, CAfxAllocator<Assoc*>> m_buckets;
    UINT m_nHashTableSize = 17;
    INT_PTR m_nCount = 0;
};

class CMapStringToPtr : public CAfxMap<CString, LPCSTR, void*> {
    DECLARE_DYNAMIC(CMapStringToPtr)
public:
    CMapStringToPtr() = default;
};

class CMapPtrToPtr : public CAfxMap<void*, void*, void*> {
    DECLARE_DYNAMIC(CMapPtrToPtr)
public:
    CMapPtrToPtr() = default;
};

// A doubly linked list of pointers; a POSITION names one node.
class CPtrList : public CObject {
    DECLARE_DYNAMIC(CPtrList)
public:
    CPtrList() = default;
    ~CPtrList() override { RemoveAll(); }

    INT_PTR GetCount() const { return m_nCount; }
    INT_PTR GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    void*& GetHead();
    void* GetHead() const;
    void*& GetTail();
    void* GetTail() const;
    void* RemoveHead();
    void* RemoveTail();
    POSITION AddHead(void* newElement);
    POSITION AddTail(void* newElement);
    void AddHead(CPtrList* pNewList);
    void AddTail(CPtrList* pNewList);
    void RemoveAll();

    POSITION GetHeadPosition() const { return Position(m_pNodeHead); }
    POSITION GetTailPosition() const { return Position(m_pNodeTail); }
    // Returns the element at rPosition and moves rPosition on (NULL after the last).
    void*& GetNext(POSITION& rPosition);
    void* GetNext(POSITION& rPosition) const;
    void*& GetPrev(POSITION& rPosition);
    void* GetPrev(POSITION& rPosition) const;
    void*& GetAt(POSITION position);
    void* GetAt(POSITION position) const;
    void SetAt(POSITION pos, void* newElement);
    void RemoveAt(POSITION position);
    POSITION InsertBefore(POSITION position, void* newElement);
    POSITION InsertAfter(POSITION position, void* newElement);
    // Searches after startAfter (from the head when NULL); NULL when not found.
    POSITION Find(void* searchValue, POSITION startAfter = NULL) const;
    POSITION FindIndex(INT_PTR nIndex) const;

private:
    struct Node {
        Node* pNext;
        Node* pPrev;
        void* data;
    };
    static POSITION Position(const Node* node) { return reinterpret_cast<POSITION>(const_cast<Node*>(node)); }
    static Node* NodeAt(POSITION position);
    Node* NewNode(Node* pPrev, Node* pNext, void* data);
    void FreeNode(Node* node);

    Node* m_pNodeHead = NULL;
    Node* m_pNodeTail = NULL;
    INT_PTR m_nCount = 0;
};
