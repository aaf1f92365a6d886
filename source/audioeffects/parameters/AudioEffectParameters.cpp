// The parameter array of the base effect: registration, queries, the value path and control scales.
#include "source/audioeffects/effect/AudioEffect.h"

#include "source/audioeffects/parameters/AudioParameter.h"
#include "dspdll/services/IAudioEffectHost.h"

#include <climits>
#include <cmath>
#include <new>

namespace {

constexpr int kQueryFlagHidden = 0x08;     // kind -1: the parameters are hidden
constexpr int kQueryFlagDisplay = 0x100;   // kind -1: the display name
constexpr int kQueryFlagExtra = 0x200;     // kind -1: the extra text
constexpr int kSetFlagHostNotice = 0x02;   // kind -1: tell the host's project service
constexpr int kSetFlagGUIMessage = 0x2000; // kind -1: post message 1402 to the editor window
constexpr int kCapNotSaved = 0x2000;
constexpr int kCapEditorVisible = 0x8000;
constexpr int kCapReservedParameter = 0x4000000;
constexpr int kHostNoticeChangeCode = 16;
constexpr UINT kParameterChangedMessage = 1402;
constexpr float kControlScaleMax = 240.0f;
constexpr float kControlScaleMiddle = 120.0f;
constexpr int kUniqueIDs[] = {50, 51};

bool IsUniqueID(int id) {
    for (int unique : kUniqueIDs)
        if (id == unique) return true;
    return false;
}

bool HiddenFor(int kind, int flags) {
    return kind == -1 && (flags & kQueryFlagHidden);
}

} // namespace

// --- array ---

CAudioFloatParameter* CAudioEffect::ParameterAt(int index) const {
    if (!m_ppParameters || index < 0 || index >= m_nParameterCount) return nullptr;
    return m_ppParameters[index];
}

int CAudioEffect::FindParameterIndex(int id) const {
    for (int i = 0; i < m_nParameterCount; ++i)
        if (m_ppParameters[i]->id == id) return i;
    return -1;
}

int CAudioEffect::AddParameter(int id, const char* name, float min, float max, float defaultValue, int flags,
                               const char* displayName, const char* extraText) {
    if (IsReservedParameterID(id)) return AE_ERR_RESERVEDID;
    if (!std::isfinite(min) || !std::isfinite(max) || !std::isfinite(defaultValue)) return AE_ERR_VALUE;
    if (min > max || min > defaultValue || defaultValue > max) return AE_ERR_VALUE;
    if (IsUniqueID(id) && FindParameterIndex(id) >= 0) return AE_ERR_RESERVEDID;
    if (m_nParameterCount >= SHRT_MAX) return AE_ERR_ARGUMENT;

    CAudioFloatParameter* parameter = new (std::nothrow) CAudioFloatParameter();
    if (!parameter) return AE_ERR_ARGUMENT;
    if (!parameter->SetTexts(name, displayName, extraText)) {
        delete parameter;
        return AE_ERR_ARGUMENT;
    }
    parameter->effectId = GetEffectID(false);
    parameter->id = id;
    parameter->flags = flags;
    parameter->min = min;
    parameter->max = max;
    parameter->defaultValue = defaultValue;
    parameter->value = defaultValue;

    CAudioFloatParameter** array = new (std::nothrow) CAudioFloatParameter*[m_nParameterCount + 1];
    if (!array) {
        delete parameter;
        return AE_ERR_ARGUMENT;
    }
    for (int i = 0; i < m_nParameterCount; ++i)
        array[i] = m_ppParameters[i];
    array[m_nParameterCount] = parameter;
    delete[] m_ppParameters;
    m_ppParameters = array;
    ++m_nParameterCount;
    return AE_OK;
}

int CAudioEffect::RemoveParameter(int id) { // 43
    if (IsReservedParameterID(id)) return AE_ERR_RESERVEDID;
    const int index = FindParameterIndex(id);
    if (index < 0 || !(m_ppParameters[index]->flags & AE_PARAM_REMOVABLE)) return AE_ERR_ARGUMENT;
    CAudioFloatParameter** array = nullptr;
    if (m_nParameterCount > 1) {
        array = new (std::nothrow) CAudioFloatParameter*[m_nParameterCount - 1];
        if (!array) return AE_ERR_ARGUMENT;
        for (int i = 0, j = 0; i < m_nParameterCount; ++i)
            if (i != index) array[j++] = m_ppParameters[i];
    }
    delete m_ppParameters[index];
    delete[] m_ppParameters;
    m_ppParameters = array;
    --m_nParameterCount;
    return AE_OK;
}

void CAudioEffect::FreeParameters() {
    for (int i = 0; i < m_nParameterCount; ++i)
        delete m_ppParameters[i];
    delete[] m_ppParameters;
    m_ppParameters = nullptr;
    m_nParameterCount = 0;
}

void CAudioEffect::ResetParameters() { // 9
    for (int i = 0; i < m_nParameterCount; ++i)
        if (m_ppParameters[i]->id != AE_PARAM_ID_16389) m_ppParameters[i]->ResetToDefault();
}

// --- queries ---

int CAudioEffect::GetParameterCount(int kind, int flags) { // 35
    return HiddenFor(kind, flags) ? 0 : m_nParameterCount;
}

const char* CAudioEffect::GetParameterNameByID(int id, int kind, int flags) { // 36
    const int index = FindParameterIndex(id);
    if (index < 0 || HiddenFor(kind, flags)) return "";
    return GetParameterName(index, kind, flags);
}

const char* CAudioEffect::GetParameterName(int index, int kind, int flags) { // 37
    if (m_nParameterCount == 0) return nullptr;
    const CAudioFloatParameter* parameter = ParameterAt(index);
    if (!parameter || HiddenFor(kind, flags)) return "";
    if (kind == -1) {
        if (flags & kQueryFlagExtra) return parameter->extraText ? parameter->extraText : "";
        if ((flags & kQueryFlagDisplay) && parameter->displayName) return parameter->displayName;
    }
    return parameter->name;
}

int CAudioEffect::GetParameterRangeByID(int id, float* min, float* max, float* defaultValue, int kind,
                                        int member) { // 38
    const int index = FindParameterIndex(id);
    if (index < 0) return 0;
    return CAudioEffect::GetParameterRange(index, min, max, defaultValue, kind, member);
}

int CAudioEffect::GetParameterRange(int index, float* min, float* max, float* defaultValue, int /*kind*/,
                                    int /*member*/) { // 39
    const CAudioFloatParameter* parameter = ParameterAt(index);
    if (!parameter) return 0;
    parameter->GetRange(min, max, defaultValue);
    return 1;
}

float CAudioEffect::GetParameterValueByID(int id, void* /*context*/, int /*kind*/, int /*member*/) { // 40
    if (id == AE_PARAM_ID_16389) return (m_nCapabilities & kCapReservedParameter) ? 0.0f : -1.0f;
    const CAudioFloatParameter* parameter = ParameterAt(FindParameterIndex(id));
    return parameter ? parameter->value : 0.0f;
}

float CAudioEffect::GetParameterValue(int index, void* /*context*/, int /*kind*/, int /*member*/) { // 41
    const CAudioFloatParameter* parameter = ParameterAt(index);
    return parameter ? parameter->value : 0.0f;
}

int CAudioEffect::GetParameterID(int index) { // 42
    const CAudioFloatParameter* parameter = ParameterAt(index);
    return parameter ? parameter->id : -1;
}

bool CAudioEffect::TestParameterFlagsByID(int id, int bits) { // 44
    const CAudioFloatParameter* parameter = ParameterAt(FindParameterIndex(id));
    return parameter && (parameter->flags & bits) == bits;
}

bool CAudioEffect::TestParameterFlags(int index, int bits) { // 45
    const CAudioFloatParameter* parameter = ParameterAt(index);
    return parameter && (parameter->flags & bits) == bits;
}

// --- flags, marks and tags ---

int CAudioEffect::GetParameterFlagsByID(int id) const {
    const CAudioFloatParameter* parameter = ParameterAt(FindParameterIndex(id));
    return parameter ? parameter->flags : 0;
}

int CAudioEffect::GetParameterMarksByID(int id) const {
    const CAudioFloatParameter* parameter = ParameterAt(FindParameterIndex(id));
    return parameter ? parameter->marks : 0;
}

int CAudioEffect::GetParameterTagByID(int id) const {
    const CAudioFloatParameter* parameter = ParameterAt(FindParameterIndex(id));
    return parameter ? parameter->tag : 0;
}

void CAudioEffect::SetParameterMarksByID(int id, int marks) {
    if (CAudioFloatParameter* parameter = ParameterAt(FindParameterIndex(id))) parameter->marks = marks;
}

void CAudioEffect::AddParameterMarksByID(int id, int bits) {
    if (CAudioFloatParameter* parameter = ParameterAt(FindParameterIndex(id))) parameter->marks |= bits;
}

void CAudioEffect::ClearParameterMarksByID(int id, int bits) {
    if (CAudioFloatParameter* parameter = ParameterAt(FindParameterIndex(id))) parameter->marks &= ~bits;
}

void CAudioEffect::SetParameterTagByID(int id, int tag) {
    if (CAudioFloatParameter* parameter = ParameterAt(FindParameterIndex(id))) parameter->tag = tag;
}

bool CAudioEffect::TestParameterMarksByID(int id, int bits) const {
    const CAudioFloatParameter* parameter = ParameterAt(FindParameterIndex(id));
    return parameter && (parameter->marks & bits) != 0;
}

bool CAudioEffect::TestParameterMarks(int index, int bits, int kind, int flags) const {
    const CAudioFloatParameter* parameter = ParameterAt(index);
    return parameter && !HiddenFor(kind, flags) && (parameter->marks & bits) != 0;
}

// --- ranges ---

int CAudioEffect::SetParameterRangeByID(int id, float min, float max, float defaultValue) { // 255
    CAudioFloatParameter* parameter = ParameterAt(FindParameterIndex(id));
    if (!parameter) return 0;
    parameter->SetRange(min, max, defaultValue);
    return 1;
}

int CAudioEffect::SetParameterRange(int index, float min, float max, float defaultValue) { // 256
    CAudioFloatParameter* parameter = ParameterAt(index);
    return parameter ? parameter->SetRange(min, max, defaultValue) : 0;
}

// --- the value path ---

int CAudioEffect::SetParameterValue(int index, float value, bool notify, bool clamp, int kind,
                                    int flags) { // 47
    CAudioFloatParameter* parameter = ParameterAt(index);
    if (!parameter) return AE_OK;
    if (!std::isfinite(value)) return AE_ERR_VALUE;
    const float old = parameter->value;
    if (value == old) return AE_OK;
    OnBeforeParameterChange(parameter->id, value);
    parameter->SetValue(value, clamp);
    const bool changed = parameter->value != old;

    if (notify && (IsActive(false) || (parameter->flags & AE_PARAM_HOOKS_WHILE_BYPASSED))) {
        OnParameterChanged(parameter->id);
        if (kind == -1 && (flags & kSetFlagGUIMessage) && (m_nCapabilities & kCapEditorVisible) &&
            m_pGUIWindow)
            PostParameterMessageToGUI(parameter->id);
    }
    if (changed) {
        ClearStateFlags(EFFECT_DEFAULT);
        SetStateFlags(EFFECT_CHANGED);
        NoticeParameterChangeToHost(parameter, kind, flags);
    }
    return AE_OK;
}

int CAudioEffect::SetParameterValueByID(int id, float value, bool notify, bool clamp, int kind,
                                        int flags) { // 46
    const int index = FindParameterIndex(id);
    if (index < 0) return AE_OK;
    if (!std::isfinite(value)) return AE_ERR_VALUE;
    const float old = GetParameterValueByID(id, nullptr, 0, 0);
    const int result = CAudioEffect::SetParameterValue(index, value, notify, clamp, kind, flags);
    if (IAudioHostChangeService* service = GetChangeService())
        service->ParameterChanged(this, id, old, value, kHostNoticeChangeCode);
    return result;
}

void CAudioEffect::NoticeParameterChangeToHost(const CAudioFloatParameter* parameter, int kind, int flags) {
    if (kind != -1 || !(flags & kSetFlagHostNotice) || (m_nCapabilities & kCapNotSaved) || m_bModified)
        return;
    if (parameter->flags & (AE_PARAM_NOT_STORED | AE_PARAM_NO_HOST_NOTICE)) return;
    if (!m_pHost || !m_pHost->IsMainThread(-1)) return;
    if (auto* project =
            static_cast<IAudioHostProjectService*>(m_pHost->GetService(AE_HOST_SERVICE_PROJECT))) {
        AudioHostProjectRecord record = {};
        project->QueryProject(&record);
    }
    m_bModified = true;
}

void CAudioEffect::PostParameterMessageToGUI(int id) {
    // Posted, not sent: the value may change on a thread other than the window's.
    if (HWND window = GetGUIWindowHandle()) ::PostMessage(window, kParameterChangedMessage, 0, id);
}

int CAudioEffect::OnParameterChanged(int /*code*/) { // 49
    return 1;
}

int CAudioEffect::OnBeforeParameterChange(int /*id*/, float /*value*/) { // 295
    return AE_OK_HOOK;
}

int CAudioEffect::ParameterChangedCodeM2() { // 68
    return OnParameterChanged(-2);
}

int CAudioEffect::ParameterChangedCodeM3() { // 69
    return OnParameterChanged(-3);
}

// --- controls ---

float CAudioEffect::GetControlValue(int n) { // 66
    return (n == 0 || n == 1) ? m_fControlValues[n] : -1.0f;
}

int CAudioEffect::GetControlScale(int n, float* min, float* max, float* value) { // 67
    if (n > 1) return 0; // a negative n gets the common scale; GetControlParameterID tells its parameter
    if (min) *min = 0.0f;
    if (max) *max = kControlScaleMax;
    if (!value) return 1;
    *value = kControlScaleMiddle;
    const int id = GetControlParameterID(n);
    if (id < 0) return 1;
    float controlMin = 0.0f, controlMax = 0.0f;
    GetControlScale(n, &controlMin, nullptr, nullptr);
    GetControlScale(n, nullptr, &controlMax, nullptr);
    float parameterMin = 0.0f, parameterMax = 0.0f, parameterDefault = 0.0f;
    if (!GetParameterRangeByID(id, &parameterMin, &parameterMax, &parameterDefault, 0, 0) ||
        !(parameterMax > parameterMin))
        return 0;
    const float steps =
        (parameterDefault - parameterMin) * (controlMax - controlMin) / (parameterMax - parameterMin);
    *value = controlMin + static_cast<float>(static_cast<int>(steps));
    return 1;
}

int CAudioEffect::GetControlParameterID(int /*n*/) { // 257
    return -1;
}
