// Names of the string ids; the translation INI files use them as section names.
#pragma once

// The name of a string id into name; false (name untouched) for an id without a name.
bool GetIdsName(unsigned int id, const char** name);
