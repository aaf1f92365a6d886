// Fixtures of the edit box tests: a visible host that logs the notifications it gets, an edit whose
// modifier keys are set by the test, and pixels read back from the screen.
#pragma once

#include "tests/controls/spin/SpinTestSupport.h"
#include "tests/support/DrawingTestSupport.h"
#include "tests/support/MessagePump.h"

#include "gui/controls/edit/VQ_Edit.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace edittest {

// A visible top-level window; it records the notification codes that reach it (not those the edit
// keeps through reflection) with the time they came.
class CHost : public CWnd {
public:
    CHost(int width = 320, int height = 200);
    ~CHost() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    int Count(UINT code) const;

    struct Entry {
        UINT code;
        UINT id;
        LPARAM window;
        DWORD time;
    };
    std::vector<Entry> commands;
};

// Ctrl and Shift as the test holds them.
class CTestEdit : public CVQ_Edit {
public:
    using CVQ_Edit::CVQ_Edit;
    bool ctrl = false;
    bool shift = false;

protected:
    bool IsKeyHeld(int key) const override {
        if (key == VK_CONTROL) return ctrl;
        if (key == VK_SHIFT) return shift;
        return false;
    }
};

// Records every event with the edit's text at that moment; hook runs after recording.
class CEditLog : public CVQ_EditListener {
public:
    void OnEditChanged(CVQ_Sender* s) override { Add(CVQ_EditListener::kChanged, s); }
    void OnEditTextUpdated(CVQ_Sender* s) override { Add(CVQ_EditListener::kTextUpdated, s); }
    void OnEditSetFocus(CVQ_Sender* s) override { Add(CVQ_EditListener::kSetFocus, s); }
    void OnEditEnable(CVQ_Sender* s, BOOL) override { Add(CVQ_EditListener::kEnable, s); }
    void OnEditDestroy(CVQ_Sender* s) override { Add(CVQ_EditListener::kDestroy, s); }
    void OnEditKillFocus(CVQ_Sender* s) override { Add(CVQ_EditListener::kKillFocus, s); }
    int Count(UINT event) const;
    std::vector<UINT> events;
    std::function<void(UINT)> hook;

private:
    void Add(UINT event, CVQ_Sender*) {
        events.push_back(event);
        if (hook) hook(event);
    }
};

// The window's pixels as they are on the screen after a full repaint (frame included when whole).
using spintest::Capture;
std::string Text(CWnd& window);

} // namespace edittest
