// Enters COM on the calling thread for the object's lifetime and leaves it again on destruction.
#pragma once

#include "platform/WinCommon.h"

namespace common {
namespace general {
namespace io {

class ComApartment {
public:
    // CoInitialize (NULL). A thread already in another apartment (RPC_E_CHANGED_MODE) can use COM
    // as it is: that counts as entered, but it is not left again.
    ComApartment();
    // CoUninitialize exactly when the constructor's call succeeded (S_OK or S_FALSE).
    ~ComApartment();
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

    bool IsUsable() const { return m_usable; }
    HRESULT GetResult() const { return m_result; }

private:
    HRESULT m_result;
    bool m_usable;
    bool m_mustLeave;
};

} // namespace io
} // namespace general
} // namespace common
