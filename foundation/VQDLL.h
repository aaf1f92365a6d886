// A module loaded by name for late-bound functions.
#pragma once

#include "platform/WinCommon.h"
#include "foundation/VqString.h"

class CVQDLL {
public:
    // Loads the module; one that cannot be loaded (or a null name) leaves the handle null.
    explicit CVQDLL(const char* libraryName);
    virtual ~CVQDLL();
    CVQDLL(const CVQDLL&) = delete;
    CVQDLL& operator=(const CVQDLL&) = delete;

    // The exported function, or null (also when the module did not load).
    FARPROC GetProcAddress(const char* name) const;

    HMODULE GetHandle() const { return m_module; }
    const CVqString& GetName() const { return m_name; }

private:
    CVqString m_name;
    HMODULE m_module;
};
