// Fixtures of the GUI core tests: a parent window that records what reaches it, a property-event log,
// and (from the shared support) objects whose freed memory stays parked.
#pragma once

#include "tests/support/MessagePump.h"
#include "tests/support/ParkedMemory.h"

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
