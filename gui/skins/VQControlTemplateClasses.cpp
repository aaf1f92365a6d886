#include "gui/skins/VQControlTemplateClasses.h"

#include "gui/skins/VQButtonTemplates.h"

#include <string.h>

namespace {

struct TemplateClass {
    const char* name;
    void* (*create)();
    bool (*read)(CVQIniFileReader*, const char*, void*, CVQControlTemplateCacheEntry*);
    void (*destroy)(void*);
};

template <class T> void* Create() {
    return new T;
}
template <class T> void Destroy(void* record) {
    delete static_cast<T*>(record);
}
template <class T, bool (*Reader)(CVQIniFileReader*, const char*, T*, CVQControlTemplateCacheEntry*)>
bool Read(CVQIniFileReader* reader, const char* section, void* record, CVQControlTemplateCacheEntry* entry) {
    return Reader(reader, section, static_cast<T*>(record), entry);
}

#define VQ_CLASS(Name, Record)                                                                               \
    { "CVQ_" #Name, Create<Record>, Read<Record, Read##Name##Template>, Destroy<Record> }

const TemplateClass kClasses[] = {
    VQ_CLASS(UniButton, UniButtonOptions),
    VQ_CLASS(Static, StaticOptions),
};

#undef VQ_CLASS

const int kClassCount = static_cast<int>(sizeof(kClasses) / sizeof(kClasses[0]));

} // namespace

int FindTemplateClass(const char* className, bool exact) {
    if (!className) return -1;
    for (int i = 0; i < kClassCount; ++i)
        if ((exact ? strcmp(kClasses[i].name, className) : _stricmp(kClasses[i].name, className)) == 0)
            return i;
    return -1;
}

int GetTemplateClassCount() {
    return kClassCount;
}

const char* TemplateClassName(int classIndex) {
    return classIndex >= 0 && classIndex < kClassCount ? kClasses[classIndex].name : "";
}

void* CreateTemplateRecord(int classIndex) {
    return classIndex >= 0 && classIndex < kClassCount ? kClasses[classIndex].create() : nullptr;
}

bool ReadTemplateRecord(int classIndex, CVQIniFileReader* reader, const char* section, void* record,
                        CVQControlTemplateCacheEntry* entry) {
    if (classIndex < 0 || classIndex >= kClassCount || !record) return false;
    return kClasses[classIndex].read(reader, section, record, entry);
}

void DestroyTemplateRecord(int classIndex, void* record) {
    if (classIndex >= 0 && classIndex < kClassCount && record) kClasses[classIndex].destroy(record);
}
