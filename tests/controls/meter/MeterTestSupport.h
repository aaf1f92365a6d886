// Fixtures of the peak meter tests: a host window and a meter whose clock and rendering context the
// test controls.
#pragma once

#include "gui/controls/meter/VQ_PeakMeterCtrl.h"
#include "tests/support/DrawingTestSupport.h"
#include "tests/support/MessagePump.h"

#include <gtest/gtest.h>

namespace metertest {

class CMeterHost : public CWnd {
public:
    CMeterHost();
    ~CMeterHost() override;
};

class CTestMeter : public CVQ_PeakMeterCtrl {
public:
    using CVQMemoryRCDrawer<CVQ_SimpleControl>::GetControlRC;
    DWORD GetClock() const override { return now; }
    DWORD now = 1000;
};

// A child meter of w x h at (10, 10) with the flags and range, initialised with one bar and created.
void MakeMeter(CTestMeter& meter, CMeterHost& host, UINT flags, int w, int h, float range = 1.0f);
// The meter's picture as it paints itself.
void Picture(CTestMeter& meter, Canvas& canvas);

} // namespace metertest
