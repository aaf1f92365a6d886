#include "platform/mfc/MfcEntry.h"

AFX_ENTRY_SCOPE::AFX_ENTRY_SCOPE() : m_state(AfxGetStaticModuleState()) {
    AfxLockTempMaps();
}

AFX_ENTRY_SCOPE::~AFX_ENTRY_SCOPE() {
    AfxUnlockTempMaps(TRUE);
}

void AfxDeleteCurrentException() noexcept {
    try {
        throw;
    } catch (CException* e) {
        if (e != NULL) e->Delete();
    } catch (...) {
    }
}
