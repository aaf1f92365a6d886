// What every export and effect-interface entry holds while it runs, and its one catch-all guard.
#pragma once

#include "platform/mfc/MfcApp.h"

// The library's module state and the temporary maps for the length of an entry: temporaries made in
// it stay valid whatever loop runs nested inside (a host's loop feeding its messages back to us), and
// go when the outermost entry returns.
class AFX_ENTRY_SCOPE {
public:
    AFX_ENTRY_SCOPE();
    ~AFX_ENTRY_SCOPE();
    AFX_ENTRY_SCOPE(const AFX_ENTRY_SCOPE&) = delete;
    AFX_ENTRY_SCOPE& operator=(const AFX_ENTRY_SCOPE&) = delete;

private:
    AFX_MAINTAIN_STATE2 m_state;
};
#define AFX_MANAGE_ENTRY() AFX_ENTRY_SCOPE _afxEntryScope

// Called in an entry's catch (...): frees the layer's CException* in flight; any other exception
// ends there too. Nothing crosses into the host.
void AfxDeleteCurrentException() noexcept;

// Runs fn under an entry scope; an exception answers fallback.
template <class R, class Fn> R AfxGuardedEntry(R fallback, Fn fn) noexcept {
    try {
        AFX_MANAGE_ENTRY();
        return fn();
    } catch (...) {
        AfxDeleteCurrentException();
        return fallback;
    }
}
