// An invisible message-only window, for objects that need a window handle to receive messages on.
#pragma once

#include "platform/mfc/Mfc.h"

namespace vqlibs {

class MessageWindow : public CWnd {
public:
    // The window exists when the constructor returns, unless creation failed (then m_hWnd is NULL).
    MessageWindow();
    MessageWindow(const MessageWindow&) = delete;
    MessageWindow& operator=(const MessageWindow&) = delete;
};

} // namespace vqlibs
