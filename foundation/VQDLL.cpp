#include "foundation/VQDLL.h"

CVQDLL::CVQDLL(const char* libraryName) : m_module(nullptr) {
    m_name = libraryName;
    if (!m_name.IsEmpty()) m_module = ::LoadLibraryA(m_name);
}

CVQDLL::~CVQDLL() {
    if (m_module) ::FreeLibrary(m_module);
}

FARPROC CVQDLL::GetProcAddress(const char* name) const {
    if (!m_module || !name) return nullptr;
    return ::GetProcAddress(m_module, name);
}
