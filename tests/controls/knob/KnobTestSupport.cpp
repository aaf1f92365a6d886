#include "KnobTestSupport.h"

namespace knobtest {

CKnobParent::CKnobParent() {
    LPCSTR cls = AfxRegisterWndClass(0, ::LoadCursorA(NULL, reinterpret_cast<LPCSTR>(IDC_ARROW)),
                                     reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    CreateEx(0, cls, "knob test", WS_POPUP | WS_CLIPCHILDREN, 900, 40, 300, 200, NULL, NULL);
    CWnd::ShowWindow(SW_SHOWNA);
}

CKnobParent::~CKnobParent() {
    DestroyWindow();
}

LRESULT CKnobParent::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == VQK_MSG_VALUE) {
        values.push_back(static_cast<long>(lParam));
        ids.push_back(wParam);
        if (onValue) onValue();
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

std::vector<long> CKnobParent::TakeValues() {
    PumpFor(20);
    std::vector<long> taken;
    taken.swap(values);
    ids.clear();
    return taken;
}

void CKnobLog::OnKnobValueChanged(CVQ_Sender*, UINT, double value) {
    changed.push_back(value);
    Log("ValueChanged");
}

void CKnobLog::Log(const char* name) {
    events.push_back(name);
    if (hook) hook(name);
}

void MakeKnob(CTestKnob& knob, CKnobParent& parent, UINT id, int maximum, int defaultValue, int value,
              UINT flags, int w, int h) {
    ASSERT_TRUE(knob.Create(NULL, WS_CHILD | WS_VISIBLE, CRect(10, 10, 10 + w, 10 + h), &parent, id));
    knob.Init(id, maximum, defaultValue, value, flags, &parent);
    knob.OnCreated();
}

} // namespace knobtest
