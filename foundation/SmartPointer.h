// Object pointer with a separately allocated reference count, for shared GUI records.
#pragma once

#include <utility>

// Destroys a shared object with delete (virtual destructors run, plain records are freed).
template <class T> struct Deleter {
    void operator()(T* object) const { delete object; }
};

// Counts are plain integers: shared pointers live on one thread (the GUI thread).
template <class T, class D = Deleter<T>> class SmartPointer {
public:
    SmartPointer() : m_object(nullptr), m_count(nullptr) {}

    // Takes ownership: a non-null object gets a new count of 1.
    explicit SmartPointer(T* object) : m_object(object), m_count(nullptr) {
        if (m_object) {
            try {
                m_count = new int(1);
            } catch (...) {
                D()(m_object);
                throw;
            }
        }
    }

    SmartPointer(const SmartPointer& other) : m_object(other.m_object), m_count(other.m_count) { AddRef(); }

    SmartPointer(SmartPointer&& other) noexcept : m_object(other.m_object), m_count(other.m_count) {
        other.m_object = nullptr;
        other.m_count = nullptr;
    }

    // Converting copy between related types; an unrelated object gives a null pointer without a count.
    template <class U, class DU>
    SmartPointer(const SmartPointer<U, DU>& other)
        : m_object(dynamic_cast<T*>(other.m_object)), m_count(m_object ? other.m_count : nullptr) {
        AddRef();
    }

    ~SmartPointer() { Release(); }

    // Copy and swap: the new object is held before the old one is released, so self-assignment and a
    // source owned by the released object stay valid.
    SmartPointer& operator=(const SmartPointer& other) {
        SmartPointer held(other);
        Swap(held);
        return *this;
    }

    SmartPointer& operator=(SmartPointer&& other) noexcept {
        SmartPointer held(std::move(other));
        Swap(held);
        return *this;
    }

    template <class U, class DU> SmartPointer& operator=(const SmartPointer<U, DU>& other) {
        SmartPointer held(other);
        Swap(held);
        return *this;
    }

    // Drops this holder's reference; the last one destroys the object and frees the count.
    void Release() {
        T* object = m_object;
        int* count = m_count;
        m_object = nullptr;
        m_count = nullptr;
        if (!count) return;
        if (*count > 1) {
            --*count;
            return;
        }
        FreeCount(count);
        if (object) D()(object);
    }

    void Swap(SmartPointer& other) noexcept {
        std::swap(m_object, other.m_object);
        std::swap(m_count, other.m_count);
    }

    T* Get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    bool IsNull() const { return m_object == nullptr; }
    explicit operator bool() const { return m_object != nullptr; }

    // Number of holders sharing the object; 0 without a count.
    int GetRefCount() const { return m_count ? *m_count : 0; }

    bool operator==(const SmartPointer& other) const { return m_object == other.m_object; }
    bool operator!=(const SmartPointer& other) const { return m_object != other.m_object; }

private:
    template <class U, class DU> friend class SmartPointer;

    // Out of line: inlined, the compiler takes every later read of a shared count for a use after free.
    [[gnu::noinline]] static void FreeCount(int* count) { delete count; }

    void AddRef() {
        if (m_count) ++*m_count;
    }

    T* m_object;
    int* m_count;
};
