// What the RIFF readers and writers of effects and chains share: the host's service request, the
// record's frame, chunk bounds and the settings put back on failure (which the INI setup reader puts
// back too).
#pragma once

#include "source/audioeffects/effect/AudioEffect.h"

#include <cstdint>
#include <vector>

// Asked before each record, parameter, block and member; the answer is not used.
void AskRIFFService(IAudioEffectHost* host);

// Opens a record: creates LIST "AFXE", writes the header as "FXHD" and creates LIST "AFXD" for the
// contents. False, with nothing left open, when the stream cannot take any of them: the record is
// then not saved.
bool BeginRIFFRecord(HMMIO hmmio, const AudioEffectRIFFHeader& header, MMCKINFO* record, MMCKINFO* data);
// Closes what BeginRIFFRecord opened; false when a size could not be written back.
bool EndRIFFRecord(HMMIO hmmio, MMCKINFO* record, MMCKINFO* data);

// "AFXP" chunks shorter than this lack the value.
constexpr DWORD kShortestRIFFParameter = 40;

// The stream's end, or -1 when the stream cannot tell; the position is kept.
LONG RIFFStreamEnd(HMMIO hmmio);

// True when the chunk's data lies inside its parent's data and, with streamEnd >= 0, inside the stream.
bool RIFFChunkFits(const MMCKINFO& chunk, const MMCKINFO& parent, LONG streamEnd);

// True when every chunk inside the list, at any depth up to maxDepth lists, lies inside its parent and,
// with streamEnd >= 0, inside the stream. The stream is put back at the list's first child.
bool RIFFTreeFits(HMMIO hmmio, const MMCKINFO& list, LONG streamEnd, int maxDepth);

enum RIFFDataList { RIFF_DATA_FOUND, RIFF_DATA_ABSENT, RIFF_DATA_DAMAGED };
// Descends into the record's LIST "AFXD", skipping other chunks before it. Absent when the record has
// none; damaged when the record runs past the stream or a chunk runs past the record or the stream.
RIFFDataList DescendRIFFDataList(HMMIO hmmio, const MMCKINFO& record, LONG streamEnd, MMCKINFO* data);

// Puts the record's stored capability bits in place of the effect's own, keeping those that loading
// keeps; 1 when they took, 1 as well when nothing was stored.
int ApplyLoadedCapabilities(IAudioEffect& effect, std::uint32_t stored);

// Parameter values, tags, marks and buffer contents, put back when a load fails half-way.
class CSettingsSnapshot {
public:
    // False when the copy could not be made.
    bool Take(CAudioEffect& effect);
    void Restore(CAudioEffect& effect);

private:
    struct Parameter {
        int id;
        float value;
        int tag;
        int marks;
    };
    struct Buffer {
        int id;
        std::vector<unsigned char> bytes;
    };
    std::vector<Parameter> m_parameters;
    std::vector<Buffer> m_buffers;
};
