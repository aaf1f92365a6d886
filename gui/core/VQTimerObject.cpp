#include "gui/core/VQTimerObject.h"

#include "gui/core/VQTextException.h"

UINT CVQTimerObject::s_nInstances = 0;
std::map<UINT_PTR, UINT_PTR>* CVQTimerObject::s_pTimers = nullptr;

CVQTimerObject::CVQTimerObject() {
    if (++s_nInstances > 1) {
        --s_nInstances;
        throw CVQTextException("CVQTimerObject::CVQTimerObject (): More than one instance requested. \n");
    }
    if (s_pTimers == nullptr) s_pTimers = new std::map<UINT_PTR, UINT_PTR>;
}

CVQTimerObject::~CVQTimerObject() {
    if (--s_nInstances != 0 || s_pTimers == nullptr) return;
    for (const auto& entry : *s_pTimers)
        ::KillTimer(NULL, entry.first);
    delete s_pTimers;
    s_pTimers = nullptr;
}

UINT CVQTimerObject::GetInstanceCount() {
    return s_nInstances;
}

bool CVQTimerObject::HasTimerMap() {
    return s_pTimers != nullptr;
}
