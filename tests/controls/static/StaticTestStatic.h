// A static whose scroll clock the test sets and whose rendering context the test reads.
#pragma once

#include "gui/controls/static/VQ_Static.h"

#include <functional>

namespace static_tests {

class CTestStatic : public CVQ_Static {
public:
    using CVQMemoryRCDrawer<CVQ_SimpleControl>::GetControlRC;
    using CVQ_Static::IsManaged;
    DWORD GetScrollClock() const override { return clock ? clock() : now; }

    DWORD now = 1000;
    std::function<DWORD()> clock;
};

} // namespace static_tests
