/*
 * Scales float samples in place by one factor per channel and keeps the six parameters in step.
 * The dB values at ids 0 and 1 lead: the factors for Process come from them alone, and a change to
 * another id is first turned into dB. Setters clamp and store, then OnParameterChanged recomputes
 * the dependent ids through SetDerived, which writes without notification so that the updates
 * don't trigger each other. After a bulk change, DerivedFromDB rebuilds ids 2 to 5.
 */
#include "source/audioeffects/effects/Volume.h"

#include "source/audioeffects/effect/EffectIds.h"

#include <cmath>
#include <limits>

namespace {

constexpr float kMinDB = -50.0f;
constexpr float kMaxDB = 12.0f;
constexpr double kUnityVolume = 65535.0;

struct DerivedRange {
    float min, max, defaultValue;
};
// Ranges of ids 2 to 5.
constexpr DerivedRange kDerivedRanges[] = {
    {0.0f, 4.0f, 1.0f}, {0.0f, 4.0f, 1.0f}, {-1.0f, 1.0f, 0.0f}, {0.0f, 262140.0f, 65535.0f}};

// The id must be 2 to 5, as the index isn't checked here; id 4 reads entry 2, the range from -1 to
// 1. GetParameterRangeByID tests IsDerivedID first.
const DerivedRange& RangeOf(int id) {
    return kDerivedRanges[id - VOLUME_ID_LEFT_GAIN];
}

// Infinities land on a bound, but NaN fails both comparisons and passes through, which is why
// SetDerived drops it beforehand.
double Clamp(double value, double min, double max) {
    return value < min ? min : (value > max ? max : value);
}

double GainOfDB(float dB) {
    return std::pow(10.0, dB / 20.0);
}

// The single-precision factor Process applies.
float ProcessGainOfDB(float dB) {
    return std::pow(10.0f, dB / 20.0f);
}

} // namespace

CVolume::CVolume(float leftGain, float rightGain, const AudioEffectFormat* record)
    : CAudioEffect(0, 3, record) {
    // The dB parameters must exist before OnParameterChanged below writes the converted gains into
    // them. A leftGain of 0.5 becomes about -6.02 dB; a gain that isn't finite is refused, so the
    // default of 1.0 stays and gives 0 dB.
    AddParameter(VOLUME_ID_LEFT_DB, "vol left dB", kMinDB, kMaxDB, 0.0f, 0, nullptr, nullptr);
    AddParameter(VOLUME_ID_RIGHT_DB, "vol right dB", kMinDB, kMaxDB, 0.0f, 0, nullptr, nullptr);
    SetParameterValueByID(VOLUME_ID_LEFT_GAIN, leftGain, false, true, 0, 0);
    OnParameterChanged(VOLUME_ID_LEFT_GAIN);
    SetParameterValueByID(VOLUME_ID_RIGHT_GAIN, rightGain, false, true, 0, 0);
    OnParameterChanged(VOLUME_ID_RIGHT_GAIN);
    UpdateProcessGains();
}

CVolume::~CVolume() = default;

void CVolume::ResetParameters() { // 9
    CAudioEffect::ResetParameters();
    // DerivedFromDB writes only ids 2 to 5, so the factors for Process need their own refresh
    // here.
    UpdateProcessGains();
    DerivedFromDB();
}

int CVolume::GetEffectID(bool /*deep*/) { // 23
    return AE_ID_VOLUME;
}

int CVolume::GetObjectSize() { // 251
    return static_cast<int>(sizeof(CVolume));
}

int CVolume::GetParameterRangeByID(int id, float* min, float* max, float* defaultValue, int kind,
                                   int member) { // 38
    if (!IsDerivedID(id))
        return CAudioEffect::GetParameterRangeByID(id, min, max, defaultValue, kind, member);
    const DerivedRange& range = RangeOf(id);
    // Each non-null pointer is filled, but the result is 1 only when all three were given.
    if (min) *min = range.min;
    if (max) *max = range.max;
    if (defaultValue) *defaultValue = range.defaultValue;
    return (min && max && defaultValue) ? 1 : 0;
}

float CVolume::GetParameterValueByID(int id, void* context, int kind, int member) { // 40
    switch (id) {
    case VOLUME_ID_LEFT_GAIN:
        return m_fLeftGain;
    case VOLUME_ID_RIGHT_GAIN:
        return m_fRightGain;
    case VOLUME_ID_BALANCE:
        return m_fBalance;
    case VOLUME_ID_VOLUME:
        return static_cast<float>(m_nVolume);
    default:
        return CAudioEffect::GetParameterValueByID(id, context, kind, member);
    }
}

int CVolume::SetParameterValueByID(int id, float value, bool notify, bool /*clamp*/, int kind,
                                   int flags) { // 46
    // NaN and infinities are refused before anything is stored. The clamp argument is ignored: a
    // value outside the known range moves to the nearest bound whatever the caller passes.
    if (!std::isfinite(value)) return AE_ERR_VALUE;
    float min = 0.0f, max = 0.0f, defaultValue = 0.0f;
    if (GetParameterRangeByID(id, &min, &max, &defaultValue, 0, 0)) {
        if (value < min) value = min;
        if (value > max) value = max;
    }
    int result = AE_OK;
    switch (id) {
    case VOLUME_ID_LEFT_GAIN:
        m_fLeftGain = value;
        break;
    case VOLUME_ID_RIGHT_GAIN:
        m_fRightGain = value;
        break;
    case VOLUME_ID_BALANCE:
        m_fBalance = value;
        break;
    case VOLUME_ID_VOLUME:
        m_nVolume = static_cast<int>(value);
        break;
    default:
        result = CAudioEffect::SetParameterValueByID(id, value, false, false, kind, flags);
        // The factors are refreshed even with notify false, because SetDerived writes the dB ids
        // that way.
        UpdateProcessGains();
        break;
    }
    if (notify) OnParameterChanged(id);
    return result;
}

int CVolume::SetParameterValue(int index, float value, bool notify, bool clamp, int kind, int flags) { // 47
    // Ids 2 to 5 have no slot in the parameter array, so an index in that range is taken as an id.
    if (IsDerivedID(index)) return SetParameterValueByID(index, value, notify, false, kind, flags);
    // The dB values are clamped to their range whatever the caller asks.
    (void)clamp;
    const int result = CAudioEffect::SetParameterValue(index, value, false, true, kind, flags);
    UpdateProcessGains();
    if (result < 0) return result;
    const int id = GetParameterID(index);
    if (notify && id >= 0) OnParameterChanged(id);
    return result;
}

int CVolume::OnParameterChanged(int code) { // 49
    switch (code) {
    case VOLUME_ID_LEFT_DB:
        SetDerived(VOLUME_ID_LEFT_GAIN, GainOfDB(DB(VOLUME_ID_LEFT_DB)));
        VolumeFromGains();
        return 1;
    case VOLUME_ID_RIGHT_DB:
        SetDerived(VOLUME_ID_RIGHT_GAIN, GainOfDB(DB(VOLUME_ID_RIGHT_DB)));
        VolumeFromGains();
        return 1;
    case VOLUME_ID_LEFT_GAIN:
        // A gain of 0 gives minus infinity, which SetDerived turns into -50 dB. The gain itself
        // isn't rewritten: 4.0 stays stored while its dB value stops at 12, a factor of about
        // 3.98.
        SetDerived(VOLUME_ID_LEFT_DB, 20.0 * std::log10(m_fLeftGain));
        VolumeFromGains();
        return 1;
    case VOLUME_ID_RIGHT_GAIN:
        SetDerived(VOLUME_ID_RIGHT_DB, 20.0 * std::log10(m_fRightGain));
        VolumeFromGains();
        return 1;
    case VOLUME_ID_BALANCE:
    case VOLUME_ID_VOLUME:
        // Balance and volume stay as set; VolumeFromGains would recompute them from dB values
        // already cut at the range limits. A volume of 0 thus stays 0 while both channels sit at
        // -50 dB.
        GainsFromVolume();
        SetDerived(VOLUME_ID_LEFT_GAIN, GainOfDB(DB(VOLUME_ID_LEFT_DB)));
        SetDerived(VOLUME_ID_RIGHT_GAIN, GainOfDB(DB(VOLUME_ID_RIGHT_DB)));
        return 1;
    case -1:
        // Everything changed (reset, preset, settings copy): follow the dB values.
        DerivedFromDB();
        return 1;
    default:
        return 0;
    }
}

int CVolume::CopySettings(IAudioEffect* source, int flags) { // 181
    const int result = CAudioEffect::CopySettings(source, flags);
    // The dB values may have come without notification.
    if (result == AE_OK && source != this) DerivedFromDB();
    return result;
}

IAudioEffect* CVolume::Clone(int flags) { // 182
    IAudioEffect* copy = CAudioEffect::Clone(flags);
    // A real copy takes the dB values without notification: its derived values follow them.
    if (copy && copy != this) copy->OnParameterChanged(-1);
    return copy;
}

int CVolume::OnSettingsCopied(int arg) { // 253
    DerivedFromDB();
    return CAudioEffect::OnSettingsCopied(arg);
}

void CVolume::OnReset() { // 268
    DerivedFromDB();
}

void CVolume::SetDerived(int id, double value) {
    float min = 0.0f, max = 0.0f, defaultValue = 0.0f;
    if (std::isnan(value)) return;
    // Clamping has to happen here, because SetParameterValueByID refuses infinite values and would
    // leave the old one in place.
    if (GetParameterRangeByID(id, &min, &max, &defaultValue, 0, 0)) value = Clamp(value, min, max);
    SetParameterValueByID(id, static_cast<float>(value), false, true, 0, 0);
}

void CVolume::VolumeFromGains() {
    const double a = GainOfDB(DB(VOLUME_ID_LEFT_DB));
    const double b = GainOfDB(DB(VOLUME_ID_RIGHT_DB));
    // The louder channel gives the volume, the difference the balance. Left at 0 dB and right at
    // about -6.02 dB give a = 1, b = 0.5 and m = 1, so the balance is -0.5 and the volume 65535.
    // At -50 dB the factor is still about 0.00316, so m doesn't reach 0.
    const double m = a > b ? a : b;
    SetDerived(VOLUME_ID_BALANCE, (b - a) / m);
    SetDerived(VOLUME_ID_VOLUME, m * kUnityVolume);
}

void CVolume::GainsFromVolume() {
    const double v = m_nVolume / kUnityVolume;
    const double c = m_fBalance;
    // The inverse of VolumeFromGains: the balance weakens only the side it points away from.
    // Volume 65535 with balance 0.5 gives left 0.5 and right 1, or about -6.02 dB and 0 dB.
    double left = v, right = v;
    if (c > 0.0)
        left = (1.0 - c) * v;
    else if (c < 0.0)
        right = (c + 1.0) * v;
    // A factor of 0 gives minus infinity, which the range turns into its minimum.
    SetDerived(VOLUME_ID_LEFT_DB, 20.0 * std::log10(left));
    SetDerived(VOLUME_ID_RIGHT_DB, 20.0 * std::log10(right));
}

void CVolume::UpdateProcessGains() {
    m_fProcessGainLeft = ProcessGainOfDB(DB(VOLUME_ID_LEFT_DB));
    m_fProcessGainRight = ProcessGainOfDB(DB(VOLUME_ID_RIGHT_DB));
}

void CVolume::DerivedFromDB() {
    SetDerived(VOLUME_ID_LEFT_GAIN, GainOfDB(DB(VOLUME_ID_LEFT_DB)));
    SetDerived(VOLUME_ID_RIGHT_GAIN, GainOfDB(DB(VOLUME_ID_RIGHT_DB)));
    VolumeFromGains();
}

// Aligned so the inner loops sit the same way in the code whatever is linked before them.
__attribute__((aligned(64))) int CVolume::Process(float* data, int length,
                                                  CAEChannelBuffer* channels) { // 277
    const int check = ProcessPrologue(data, length, channels);
    if (check < 0) return check;
    if (!IsReady()) return AE_OK;
    const int layout = ProcessingLayoutValue();
    if (layout == 0) return AE_ERR_ARGUMENT;
    const float gainLeft = m_fProcessGainLeft;
    const float gainRight = m_fProcessGainRight;
    const bool stereo = (layout & AE_LAYOUT_STEREO) != 0;
    // length counts bytes. 48 bytes of stereo float are 12 samples or 6 frames: one group of four,
    // then two frames in the tail loop.
    const unsigned frames = static_cast<unsigned>(length) / sizeof(float) / (stereo ? 2u : 1u);
    // 16-bit samples are left alone; so is a call that brings only a channel record (no data block).
    if (!(layout & AE_LAYOUT_FLOAT) || !data) return AE_OK;

    const unsigned groups = frames / 4;
    float* p = data;
    if (stereo) {
        for (unsigned g = 0; g < groups; ++g, p += 8) {
            p[0] *= gainLeft;
            p[1] *= gainRight;
            p[2] *= gainLeft;
            p[3] *= gainRight;
            p[4] *= gainLeft;
            p[5] *= gainRight;
            p[6] *= gainLeft;
            p[7] *= gainRight;
        }
        for (unsigned f = groups * 4; f < frames; ++f, p += 2) {
            p[0] *= gainLeft;
            p[1] *= gainRight;
        }
    } else {
        for (unsigned g = 0; g < groups; ++g, p += 4) {
            p[0] *= gainLeft;
            p[1] *= gainLeft;
            p[2] *= gainLeft;
            p[3] *= gainLeft;
        }
        for (unsigned f = groups * 4; f < frames; ++f, ++p)
            p[0] *= gainLeft;
    }
    return AE_OK;
}
