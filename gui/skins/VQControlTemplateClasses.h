// The control classes of skin templates: canonical names, and how each class's option record is made,
// read and destroyed.
#pragma once

#include "foundation/VQIniFileReader.h"

class CVQControlTemplateCacheEntry;

// The index of a class name (compared without case, or exactly), -1 when it is none of the classes.
int FindTemplateClass(const char* className, bool exact = false);
int GetTemplateClassCount();
const char* TemplateClassName(int classIndex);
// A record with the class's defaults; null for an index out of range.
void* CreateTemplateRecord(int classIndex);
bool ReadTemplateRecord(int classIndex, CVQIniFileReader* reader, const char* section, void* record,
                        CVQControlTemplateCacheEntry* entry);
void DestroyTemplateRecord(int classIndex, void* record);
