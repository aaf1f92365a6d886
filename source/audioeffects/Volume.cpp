/*
 * Stores the left and right gains on construction and reports AE_ID_VOLUME as the effect id.
 */
#include "Volume.h"

#include "EffectIds.h"

CVolume::CVolume(float leftGain, float rightGain, const AudioEffectFormat* record)
    : CAudioEffect(0, 3, record), m_fLeftGain(leftGain), m_fRightGain(rightGain) {}

CVolume::~CVolume() = default;

int CVolume::GetEffectID(bool /*deep*/) { return AE_ID_VOLUME; }
