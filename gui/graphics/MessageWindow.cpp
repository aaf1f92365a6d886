#include "gui/graphics/MessageWindow.h"

namespace vqlibs {

MessageWindow::MessageWindow() {
    try {
        LPCSTR windowClass = AfxRegisterWndClass(0);
        CreateEx(0, windowClass, "CVQ_MessageWindow", 0, 0, 0, 0, 0, HWND_MESSAGE, NULL, NULL);
    } catch (CException* e) {
        // Without a class there is no window; the object stays usable and gets no messages.
        e->Delete();
    }
}

} // namespace vqlibs
