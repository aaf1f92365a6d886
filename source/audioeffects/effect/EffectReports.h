// The user's notice of an effect that the library cannot build.
#pragma once

// "Internal DSP error: Effect \"<name>\" will be ignored." unless the id is a silent one; the module
// name, when given, is shown beside the effect's name.
void ReportIgnoredEffect(const char* moduleName, int effectId);
