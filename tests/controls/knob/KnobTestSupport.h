// Fixtures of the knob tests: a parent window that records the value messages, a knob whose cursor
// placement and rendering context the test reads, and a listener that logs its events.
#pragma once

#include "gui/controls/knob/VQ_Knob.h"
#include "tests/support/MessagePump.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace knobtest {

// A visible top-level window that records the value messages it receives (lParam of each).
class CKnobParent : public CWnd {
public:
    CKnobParent();
    ~CKnobParent() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Pumps the posted messages, then answers the values received so far and forgets them.
    std::vector<long> TakeValues();

    std::vector<long> values;
    std::vector<WPARAM> ids;
    // Runs inside each value message.
    std::function<void()> onValue;
};

class CTestKnob : public CVQ_Knob {
public:
    using CVQ_Knob::ApplyMousePoint;
    using CVQMemoryRCDrawer<CVQ_SimpleControl>::GetControlRC;
    void PlaceCursor(POINT client) override { placed.push_back(client); }

    std::vector<POINT> placed;
};

class CKnobLog : public CVQ_KnobListener {
public:
    void OnKnobValueChanged(CVQ_Sender*, UINT, double value) override;
    void OnKnobRButtonDown(CVQ_Sender*, UINT) override { Log("RButtonDown"); }
    void OnKnobRButtonUp(CVQ_Sender*, UINT) override { Log("RButtonUp"); }
    void OnKnobLButtonDown(CVQ_Sender*, UINT) override { Log("LButtonDown"); }
    void OnKnobLButtonUp(CVQ_Sender*, UINT) override { Log("LButtonUp"); }

    std::vector<std::string> events;
    std::vector<double> changed;
    std::function<void(const std::string&)> hook;

private:
    void Log(const char* name);
};

// A child knob of size w x h at (10, 10), initialised with the values and flags and created.
void MakeKnob(CTestKnob& knob, CKnobParent& parent, UINT id, int maximum, int defaultValue, int value,
              UINT flags, int w = 40, int h = 40);

} // namespace knobtest
