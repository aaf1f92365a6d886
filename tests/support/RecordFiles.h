// Settings records in files, as a host saves and loads them.
#pragma once

#include "source/audioeffects/effect/IAudioEffect.h"

#include <string>
#include <vector>

std::vector<unsigned char> ReadFileBytes(const std::string& path);
bool WriteFileBytes(const std::string& path, const std::vector<unsigned char>& bytes);

// A host's load: the stream's first chunk must be LIST "AFXE" and its first child "FXHD"; the header is
// read and the rest handed to LoadRIFF. -100 when the stream or file did not open, -101 when it holds
// no record with a header.
int LoadRecordStream(IAudioEffect* effect, HMMIO h);
int LoadRecordFile(IAudioEffect* effect, const std::string& path);
// SaveRIFF into a new file; -100 when it cannot be created.
int SaveRecordFile(IAudioEffect* effect, const std::string& path, int version, bool alternate = false);
