// Effect ids: the ids of this library, id families, wrapper variants and display names.
#pragma once

constexpr int AE_ID_BASE = 0;
constexpr int AE_ID_CHAIN = 1;
constexpr int AE_ID_NULL = 3;
constexpr int AE_ID_SHORT_FLOAT_CONVERTER = 15;
constexpr int AE_ID_MONO_STEREO_CONVERTER = 17;
constexpr int AE_ID_VOLUME = 192;

bool IsEffectInFamily(int id, int family);

int GetWrapperIDOfVariant(int id);
int GetWrapperGroupID(int id);
int GetFirstVariantID(int id);
int GetSecondVariantID(int id);
int GetThirdVariantID(int id);
bool IsWrapperID(int id);
bool IsVariantID(int id);
bool IsFirstVariantID(int id);
bool IsSecondVariantID(int id);
bool IsThirdVariantID(int id);
bool IsEffectID150(int id);
bool IsEffectID148Or149(int id);

// Ids the factory knows but builds nothing for, with or without telling the host.
bool IsKnownUnbuiltEffectID(int id);
bool IsAnnouncedEffectID(int id, bool recordApplies);

bool IsSilentEffectID(int id);
const char* GetEffectName(int id, bool numbered);
