// The single owner of the library's thread timers.
#pragma once

#include "platform/WinCommon.h"

#include <map>

class CVQTimerObject {
public:
    // Throws CVQTextException when an instance exists already.
    CVQTimerObject();
    virtual ~CVQTimerObject();
    CVQTimerObject(const CVQTimerObject&) = delete;
    CVQTimerObject& operator=(const CVQTimerObject&) = delete;

    static UINT GetInstanceCount();
    static bool HasTimerMap();

private:
    static UINT s_nInstances;
    // Thread timers by id, killed when the last instance goes.
    static std::map<UINT_PTR, UINT_PTR>* s_pTimers;
};
