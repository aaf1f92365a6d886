// Settings records in files, as a host saves and loads them.
#pragma once

#include "IAudioEffect.h"

#include <string>
#include <vector>

std::vector<unsigned char> ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::vector<unsigned char>& bytes);

// Descends into the record, reads its header and hands the rest to LoadRIFF; -100 when the file does
// not open, -101 when it holds no record with a header.
int LoadRecordFile(IAudioEffect* effect, const std::string& path);
// SaveRIFF into a new file; -100 when it cannot be created.
int SaveRecordFile(IAudioEffect* effect, const std::string& path, int version, bool alternate = false);
