// Observable value of a control or look object, bound to its owner's virtual getter and setter.
#pragma once

#include "foundation/ListenerAccu.h"

#include <cstring>

// Told when a watched property is destroyed.
class IPropertyListener {
public:
    virtual ~IPropertyListener() = default;
    virtual void OnPropertyDestroyed() = 0;
};

namespace conceptual {

// Access 1: getter only (read-only); 2: setter only (write-only); 3: both. The property holds no value:
// reading and writing call the owner's accessors, so overrides in derived owners take effect.
template <class Owner, class T, int Access = 3, class Listeners = CListenerAccu<IPropertyListener>>
class Property : public Listeners {
    static_assert(Access >= 1 && Access <= 3, "access is 1, 2 or 3");

public:
    Property() = default;

    // ownerPlace: the owner's pointer to itself; while it is null, setting does nothing.
    explicit Property(Owner* const* ownerPlace) : m_ownerPlace(ownerPlace) {}

    // The getter of a read-only or the setter of a write-only property.
    template <class M> Property(Owner* const* ownerPlace, M method) : m_ownerPlace(ownerPlace) {
        static_assert(Access != 3, "a read-write property binds a setter and a getter");
        if constexpr (Access == 1) {
            BindGetter(method);
        } else {
            BindSetter(method);
        }
    }

    template <class S, class G>
    Property(Owner* const* ownerPlace, S setter, G getter) : m_ownerPlace(ownerPlace) {
        BindSetter(setter);
        BindGetter(getter);
    }

    Property(const Property&) = delete;

    ~Property() override {
        CSingleLock list(&this->m_listLock, TRUE);
        typename Listeners::ListenerList pending;
        {
            // Waits for a notification in progress on another thread.
            CSingleLock fire(&this->m_fireLock, TRUE);
            pending.swap(this->m_listeners);
        }
        // Listeners may remove themselves or others while they are told (see Remove).
        m_pending = &pending;
        while (!pending.empty()) {
            IPropertyListener* listener = pending.front();
            pending.pop_front();
            listener->OnPropertyDestroyed();
        }
        m_pending = nullptr;
    }

    void BindOwner(Owner* const* ownerPlace) { m_ownerPlace = ownerPlace; }

    template <class C, class R, class A> void BindSetter(R (C::*setter)(A)) {
        static_assert(Access & 2, "a read-only property has no setter");
        R (Owner::*method)(A) = setter;
        m_setter = Store(method);
        m_setThunk = &CallSetter<R, A>;
    }

    template <class C, class R> void BindGetter(R (C::*getter)()) {
        static_assert(Access & 1, "a write-only property has no getter");
        R (Owner::*method)() = getter;
        m_getter = Store(method);
        m_getThunk = &CallGetter<R (Owner::*)()>;
    }

    template <class C, class R> void BindGetter(R (C::*getter)() const) {
        static_assert(Access & 1, "a write-only property has no getter");
        R (Owner::*method)() const = getter;
        m_getter = Store(method);
        m_getThunk = &CallGetter<R (Owner::*)() const>;
    }

    // Calls the setter with a copy of the value; returns the value passed, not read back.
    T Set(const T& value) {
        static_cast<void>(Assign(value));
        return value;
    }

    // Calls the setter with a copy of the value; false when the setter's events destroyed the owner (and
    // with it this property): then nothing of either may be used.
    [[nodiscard]] bool Assign(const T& value) {
        static_assert(Access & 2, "a read-only property cannot be set");
        Owner* owner = m_ownerPlace ? *m_ownerPlace : nullptr;
        if (!owner || !m_setThunk) return true;
        typename Listeners::CLifeGuard life(*this);
        m_setThunk(owner, m_setter, value);
        return !life.Destroyed();
    }

    // The getter's result; an unbound property reads as T().
    T Get() const {
        static_assert(Access & 1, "a write-only property cannot be read");
        Owner* owner = m_ownerPlace ? *m_ownerPlace : nullptr;
        if (!owner || !m_getThunk) return T();
        return m_getThunk(owner, m_getter);
    }

    T operator=(const T& value) { return Set(value); }
    operator T() const { return Get(); }

    // Reads the other property's getter and calls this property's setter.
    Property& operator=(const Property& other) {
        Set(other.Get());
        return *this;
    }
    template <class O2, int A2, class L2> Property& operator=(const Property<O2, T, A2, L2>& other) {
        Set(other.Get());
        return *this;
    }

    void Remove(IPropertyListener* listener) override {
        CSingleLock lock(&this->m_listLock, TRUE);
        Listeners::Remove(listener);
        if (m_pending && listener) m_pending->remove(listener);
    }

private:
    // A bound accessor: the member pointer (with its object adjustment) kept as bytes, and a thunk of the
    // accessor's own signature that reads it back.
    struct Method {
        alignas(alignof(void (Owner::*)())) unsigned char bytes[sizeof(void(Owner::*)())];
    };
    typedef void (*SetThunk)(Owner*, const Method&, const T&);
    typedef T (*GetThunk)(Owner*, const Method&);

    template <class M> static Method Store(M method) {
        static_assert(sizeof(M) == sizeof(Method), "member function pointers share one size");
        Method stored;
        std::memcpy(stored.bytes, &method, sizeof(M));
        return stored;
    }
    template <class M> static M Load(const Method& stored) {
        M method;
        std::memcpy(&method, stored.bytes, sizeof(M));
        return method;
    }
    template <class R, class A> static void CallSetter(Owner* owner, const Method& stored, const T& value) {
        (owner->*Load<R (Owner::*)(A)>(stored))(value);
    }
    template <class M> static T CallGetter(Owner* owner, const Method& stored) {
        return (owner->*Load<M>(stored))();
    }

    Owner* const* m_ownerPlace = nullptr;
    Method m_setter = {};
    SetThunk m_setThunk = nullptr;
    Method m_getter = {};
    GetThunk m_getThunk = nullptr;
    typename Listeners::ListenerList* m_pending = nullptr;
};

} // namespace conceptual
