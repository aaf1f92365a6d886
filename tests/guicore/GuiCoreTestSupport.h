// Fixtures of the GUI core tests: a parent window that records what reaches it, a property-event log,
// objects whose freed memory stays parked so that a write after their deletion shows.
#pragma once

#include "tests/support/MessagePump.h"

#include "gui/core/VQPropertyChangedListener.h"
#include "platform/mfc/Mfc.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <vector>

// A visible top-level window that records the messages it receives (besides its default processing).
class CRecordingParent : public CWnd {
public:
    CRecordingParent();
    ~CRecordingParent() override;
    std::vector<MSG> Received(UINT message) const;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    std::vector<MSG> messages;
};

// One property event as a listener saw it.
struct PropertyEvent {
    void* object;
    INT_PTR controlID;
    UINT propertyId;
};

class CPropertyLog : public CVQPropertyChangedListener {
public:
    void OnPropertyChanged(CVQ_Sender* sender, UINT propertyId) override;
    std::vector<UINT> Ids() const;

    std::vector<PropertyEvent> events;
    // Runs inside each event after it was logged.
    std::function<void(UINT propertyId)> action;
};

// The memory of a parked object is made inaccessible when it is deleted and kept until the test checks it:
// any later read or write of it is recorded (and then let through, so that the test fails instead of the
// program).
class CParkedMemory {
public:
    static void* Allocate(size_t size);
    static void Park(void* block, size_t size);
    // True when no parked block was touched after its deletion; frees them.
    static bool UntouchedSinceFreed();

private:
    static LONG CALLBACK OnException(EXCEPTION_POINTERS* info);
    struct Block {
        void* bytes;
        size_t size;
    };
    static std::vector<Block> s_blocks;
    static bool s_touched;
};

template <class T> class Parked : public T {
public:
    using T::T;
    static void* operator new(size_t size) { return CParkedMemory::Allocate(size); }
    static void operator delete(void* block, size_t size) { CParkedMemory::Park(block, size); }
};
