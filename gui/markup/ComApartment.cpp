/*
 * Balances COM entry and exit on one thread; m_mustLeave is worked out first because m_usable
 * builds on it.
 */
#include "gui/markup/ComApartment.h"

namespace common {
namespace general {
namespace io {

ComApartment::ComApartment() : m_result(::CoInitialize(NULL)), m_usable(false), m_mustLeave(false) {
    m_mustLeave = SUCCEEDED(m_result);
    m_usable = m_mustLeave || m_result == RPC_E_CHANGED_MODE;
}

ComApartment::~ComApartment() {
    if (m_mustLeave) ::CoUninitialize();
}

} // namespace io
} // namespace general
} // namespace common
