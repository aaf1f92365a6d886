// The library's application object: starts and ends the module.
#pragma once

#include "platform/mfc/MfcApp.h"

class CDllWinMain : public CWinApp {
public:
    CDllWinMain();

    // Records the module's instance handle; nothing else starts at load.
    BOOL InitInstance() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Frees the shared FFT cache and the language DLL and clears the instance handle.
    int ExitInstance() override;
};
