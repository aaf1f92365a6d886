// The effect object: construction, reference counting and release, states and flags, the effect lock.
#include "source/audioeffects/effect/AudioEffect.h"

#include <cstdio>
#include <cstring>
#include <new>

namespace {

constexpr int kDefaultSampleRate = 44100;
constexpr int kConstructorCapabilities = 0x1800; // SetSwitch1 and SetActive may save and restore
constexpr int kEditorVisibleCapability = 0x8000;
constexpr int kStateReportSize = 100;

void SetDefaultFormat(AudioEffectFormat& format) {
    // Clearing first leaves every field not set below at zero, the host pointer included.
    std::memset(&format, 0, sizeof format);
    format.flags = AE_TRANSPORT_FLOAT;
    format.blockBytes = -1;
    format.maxBlockBytes = -1;
    format.sampleRate = kDefaultSampleRate;
    format.mode = -1;
    format.ownerWord = 1;
}

// State reports are diagnostics; nothing in the library stores or shows them.
void TraceStateReport(const char* /*report*/, const char* /*context*/) {}

} // namespace

const char* GetEffectStateName(int value) {
    // The whole value is compared, so pass one state or one flag; a combination is not split into
    // its parts.
    switch (value) {
    case EFFECT_STATE_UNKNOWN:
        return "EFFECT_STATE_UNKNOWN";
    case EFFECT_CLOSED:
        return "EFFECT_CLOSED";
    case EFFECT_OPENED:
        return "EFFECT_OPENED";
    case EFFECT_CALC:
        return "EFFECT_CALC";
    case EFFECT_CALC_ASYNCH:
        return "EFFECT_CALC_ASYNCH";
    case EFFECT_GLOBAL_PLAYING:
        return "EFFECT_GLOBAL_PLAYING";
    case EFFECT_LOCAL_PLAYING:
        return "EFFECT_LOCAL_PLAYING";
    case EFFECT_WAS_RESETED:
        return "EFFECT_WAS_RESETED";
    case EFFECT_DEFAULT:
        return "EFFECT_DEFAULT";
    case EFFECT_HAS_ASYNCH_FILL_FUNC:
        return "EFFECT_HAS_ASYNCH_FILL_FUNC";
    default:
        return "??? (this is not a known state)";
    }
}

// --- construction and destruction ---

CAudioEffect::CAudioEffect(int switches, int capabilities, const AudioEffectFormat* record)
    : m_nRefCount(1), m_nState(EFFECT_OPENED), m_dwStateFlags(EFFECT_DEFAULT), m_nSwitches(switches),
      m_nCapabilities(capabilities | kConstructorCapabilities), m_nEffectID(3),
      m_nSampleRate(kDefaultSampleRate), m_nStoredVersion(0), m_nChainChannels(0), m_nInputLayout(0),
      m_nProcessLayout(0), m_nOutputLayout(0), m_pHost(nullptr), m_nPendingA(0), m_nPendingB(0),
      m_nTotalBytes(0), m_nProcessedBytes(0), m_nStartPosition(-1), m_nLastBlockBytes(-1), m_nBlockBytes(0),
      m_nBlockSizeHint(0), m_nEntryCount(0), m_nAcquireCount(0), m_pfnFill(nullptr), m_nFillStart(-1),
      m_pFillSource(nullptr), m_pFillState(nullptr), m_nDelay(AE_DELAY_UNKNOWN),
      m_nDelayBytes(AE_DELAY_UNKNOWN), m_nExtraDelay(AE_DELAY_UNKNOWN), m_nReservedDelay(AE_DELAY_UNKNOWN),
      m_nLastRunDelay(AE_DELAY_UNKNOWN), m_nSecondDelay(AE_DELAY_UNKNOWN),
      m_nSecondDelayBytes(AE_DELAY_UNKNOWN), m_nLayoutValue(AE_DELAY_UNKNOWN),
      m_nQueryResult(AE_DELAY_UNKNOWN), m_nDelayStatus(0), m_nParameterCount(0), m_ppParameters(nullptr),
      m_fControlValues(), m_bModified(false), m_pIDArray(nullptr), m_pIDList(nullptr),
      m_pDataBuffers(nullptr), m_pDataBuffers2(nullptr), m_pParameterBuffers(nullptr), m_nBuffer48Count(0),
      m_pPresetLists(), m_nPresetEnumCount(), m_szPresetDisplayName(), m_nPresetSelection(0),
      m_fPresetTolerance(1e-6f), m_pPartner(nullptr), m_pGUIWindow(nullptr), m_ppGUISlot(nullptr),
      m_nGUIX(AE_POSITION_UNSET), m_nGUIY(AE_POSITION_UNSET), m_nGUIAttachValue(-1), m_hHostWindow(nullptr) {
    if (record) {
        m_Format = *record;
        // A missing or negative rate is replaced in the format first, so the format and
        // m_nSampleRate start out equal.
        if (m_Format.sampleRate <= 0) m_Format.sampleRate = kDefaultSampleRate;
        m_nSampleRate = m_Format.sampleRate;
        m_pHost = record->host;
    } else {
        SetDefaultFormat(m_Format);
    }
    // Lock and the pending-change steps rely on these two sections, so they must exist before the
    // constructor ends.
    InitializeCriticalSection(&m_csEffect);
    InitializeCriticalSection(&m_csPending);
}

CAudioEffect::~CAudioEffect() {
    // The derived part is already destroyed here, so virtual calls made from these steps reach
    // CAudioEffect's own versions. A derived class has to free what it owns in its own destructor
    // or earlier.
    FreeFillResources();
    FreeProcessingResources();
    FreeDataBuffers();
    FreeIDArrays();
    FreeParameters();
    FreePresets();
    FreeParameterBuffers();
    FreePartner();
    // The locks go last so that they stay usable through the steps above.
    DeleteCriticalSection(&m_csPending);
    DeleteCriticalSection(&m_csEffect);
}

IAudioEffect* CAudioEffect::DeleteThis(unsigned int flags) { // 0
    // With bit 0 clear only the destructor runs and the memory stays with the caller.
    if (flags & 1)
        delete this;
    else
        this->~CAudioEffect();
    // Just the address is handed back; the object is gone, so it must not be used.
    return this;
}

// --- reference count and release ---

int CAudioEffect::GetRefCount() { // 213
    return static_cast<int>(m_nRefCount);
}

// Drops one reference above the last one; answers the new count, or 0 when this is the last one.
static LONG DropSharedReference(volatile LONG* count) {
    // Retries when another thread changed the count between the read and the exchange. A count of
    // 3 becomes 2 and answers 2; a count of 1 stays 1 and answers 0, which leaves the last
    // reference to Release.
    for (;;) {
        LONG current = *count;
        if (current <= 1) return 0;
        if (InterlockedCompareExchange(count, current - 1, current) == current) return current - 1;
    }
}

// Answers the references left, 0 once the effect is closed, or AE_ERR_FAILED when it cannot be
// closed yet. In that last case the effect lives on and the caller still holds its reference.
int CAudioEffect::Release(bool force) { // 7
    if (LONG remaining = DropSharedReference(&m_nRefCount)) return static_cast<int>(remaining);

    const bool deferred = (m_dwStateFlags & EFFECT_RELEASE_DEFERRED) != 0;
    // A deferred effect that was already closed has a count of 0; further calls do nothing until
    // one comes with force.
    if (deferred && !force && m_nRefCount == 0) return 0;

    Lock(AE_LOCK_RELEASE, true);
    // A Clone on another thread may have taken a reference meanwhile.
    if (LONG remaining = DropSharedReference(&m_nRefCount)) {
        Unlock(AE_LOCK_RELEASE);
        return static_cast<int>(remaining);
    }
    SetStateFlags(EFFECT_RELEASING);
    if (!deferred || force) {
        // Playing is stopped first because a stop may bring the state back to EFFECT_OPENED, which
        // the test below requires unless the release is deferred.
        if (m_dwStateFlags & EFFECT_LOCAL_PLAYING) LocalPlayStop();
        if (m_dwStateFlags & EFFECT_GLOBAL_PLAYING) GlobalPlayStop();
        if (!deferred && m_nState != EFFECT_OPENED) {
            ClearStateFlags(EFFECT_RELEASING);
            Unlock(AE_LOCK_RELEASE);
            return AE_ERR_FAILED;
        }
    }
    // The lock must be left before the delete below, since the destructor deletes the critical
    // section.
    Unlock(AE_LOCK_RELEASE);
    // Tested again because another thread may have changed the state once the lock was free.
    if (m_nState != EFFECT_OPENED && !deferred) {
        ClearStateFlags(EFFECT_RELEASING);
        return AE_ERR_FAILED;
    }

    UpdateGUI(nullptr);
    if (m_nCapabilities & kEditorVisibleCapability) ClearCapabilities(kEditorVisibleCapability);
    CloseAttachedGUIWindow();
    SetState(EFFECT_CLOSED);

    if (!deferred || force) {
        delete this;
    } else {
        // A deferred effect is parked: closed, with a count of 0, but still in memory. A later
        // Release(true) passes the early return above and deletes it.
        InterlockedExchange(&m_nRefCount, 0);
    }
    return 0;
}

// --- reset ---

int CAudioEffect::Reset() { // 8
    // Values and buffers are restored before the hook, so an OnReset override already sees the
    // defaults.
    ResetParameters();
    ResetParameterBuffers();
    OnReset();
    // Dependent values are recomputed only for an active effect.
    if (IsActive(false)) OnParameterChanged(-1);
    SetStateFlags(EFFECT_WAS_RESETED);
    // Cleared last, so changes marked by the steps above do not make a fresh reset look like an
    // edit. The answer is the state and flags word, not an error code.
    return ClearStateFlags(EFFECT_CHANGED);
}

int* CAudioEffect::ResetIDArray() { // 65
    // The new array is made before the old one is freed, so a failed allocation keeps the old one.
    // The effect owns the result, and the next call frees it.
    int* array = new (std::nothrow) int[1];
    if (!array) return nullptr;
    array[0] = -1;
    delete[] m_pIDArray;
    m_pIDArray = array;
    return array;
}

// --- state and flags ---

int CAudioEffect::SetState(int state) { // 88
    // Only the low byte counts as a state: 0x105 is taken as 5, and 0x0B, being above 10, becomes
    // EFFECT_STATE_UNKNOWN. The flags are not touched.
    int value = state & 0xFF;
    m_nState = value > 10 ? EFFECT_STATE_UNKNOWN : value;
    return m_nState;
}

int CAudioEffect::GetState() { // 89
    return m_nState;
}

int CAudioEffect::GetStateFlags() { // 90
    return static_cast<int>(m_dwStateFlags);
}

int CAudioEffect::SetStateFlags(int bits) { // 92
    // The low byte is masked out because it belongs to the state: 0x1203 sets just 0x1200.
    // InterlockedOr answers the old word, so the bits are added again to get the new one without a
    // second read.
    LONG flags = InterlockedOr(&m_dwStateFlags, static_cast<LONG>(bits & ~0xFF)) | (bits & ~0xFF);
    return m_nState | static_cast<int>(flags);
}

int CAudioEffect::ClearStateFlags(int bits) { // 93
    // The low byte of bits is dropped here too: 0x0305 clears 0x0300 and leaves the rest.
    LONG mask = ~static_cast<LONG>(bits & ~0xFF);
    LONG flags = InterlockedAnd(&m_dwStateFlags, mask) & mask;
    return m_nState | static_cast<int>(flags);
}

bool CAudioEffect::CheckState(int state, int reportLevel, bool invert, const char* context) { // 91
    // Only the low byte of the wanted state is compared. With invert the answer is true in every
    // other state.
    bool answer = (m_nState == (state & 0xFF));
    if (invert) answer = !answer;
    if (answer || reportLevel < 1) return answer;
    // A deferred effect is expected to be closed after its release, so this case is not reported.
    if (m_nState == EFFECT_CLOSED && (m_dwStateFlags & EFFECT_RELEASE_DEFERRED)) return answer;
    char report[kStateReportSize];
    if (invert)
        std::snprintf(report, sizeof report, "wrong state (%s) ",
                      GetEffectStateName(m_nState | static_cast<int>(m_dwStateFlags)));
    else
        std::snprintf(report, sizeof report, "actual state=%s -- required state=%s ",
                      GetEffectStateName(m_nState), GetEffectStateName(state));
    TraceStateReport(report, context);
    return answer;
}

bool CAudioEffect::TestStateFlags(int bits, int reportLevel, bool invert, const char* context) { // 94
    int flagBits = bits & ~0xFF;
    // One set bit out of several is enough; with invert the answer is true only when none of them
    // is set.
    bool answer = (m_dwStateFlags & flagBits) != 0;
    if (invert) answer = !answer;
    // Level 4 is silent here, while CheckState reports at that level. The level never changes the
    // answer.
    if (answer || reportLevel <= 0 || reportLevel == 4) return answer;
    if (m_nState == EFFECT_CLOSED && (m_dwStateFlags & EFFECT_RELEASE_DEFERRED)) return answer;
    char report[kStateReportSize];
    std::snprintf(report, sizeof report, invert ? "state flag %s set " : "state flag %s not set ",
                  GetEffectStateName(flagBits));
    TraceStateReport(report, context);
    return answer;
}

bool CAudioEffect::TestChangedFlag(bool clear, bool /*deep*/) { // 100
    bool set = (m_dwStateFlags & EFFECT_CHANGED) != 0;
    // The answer is the flag as it was before clearing, so a caller that clears sees each change
    // once.
    if (set && clear) ClearStateFlags(EFFECT_CHANGED);
    return set;
}

bool CAudioEffect::TestWasReseted(bool clear) { // 101
    bool set = (m_dwStateFlags & EFFECT_WAS_RESETED) != 0;
    if (set && clear) ClearStateFlags(EFFECT_WAS_RESETED);
    return set;
}

bool CAudioEffect::IsReady() { // 102
    return !(m_nSwitches & AE_SWITCH_BYPASS) && !(m_dwStateFlags & EFFECT_BUSY);
}

bool CAudioEffect::IsIdle(bool /*deep*/) { // 103
    return true;
}

// --- the effect lock ---

bool CAudioEffect::Lock(int /*operationCode*/, bool /*wait*/) { // 211
    // The section is recursive, so a thread may lock again while it holds the lock, but each Lock
    // needs its own Unlock on the same thread. The wait argument has no effect: the call blocks
    // until the lock is free.
    EnterCriticalSection(&m_csEffect);
    return true;
}

bool CAudioEffect::Unlock(int /*operationCode*/) { // 212
    LeaveCriticalSection(&m_csEffect);
    // This is the fixed answer, not a sign of failure.
    return false;
}

// --- forwarders to protected hooks ---

int CAudioEffect::CallOnCheckReady(int code, INT_PTR a, INT_PTR b) { // 147
    // The hook is protected; this public entry lets callers outside the class reach it, overrides
    // included.
    return OnCheckReady(code, a, b);
}

int CAudioEffect::CallOnFillSourceSet() { // 197
    return OnFillSourceSet();
}

void CAudioEffect::FreeIDArrays() {
    delete[] m_pIDArray;
    m_pIDArray = nullptr;
    // A settings snapshot the host did not give back belongs to the effect too.
    CAudioEffect::FreeIDList();
}

// --- reserved entries and hooks without a caller ---

bool CAudioEffect::SetSubEffectID(int /*id*/) {
    return false;
} // 131
int CAudioEffect::Reserved133() {
    // The reserved entries hold their positions in the interface table. Removing or reordering one
    // would shift the entries behind it, and a caller that goes by position would reach the wrong
    // method.
    return 0;
} // 133
int CAudioEffect::Reserved134() {
    return 0;
} // 134
int CAudioEffect::Reserved159() {
    return -1;
} // 159
int CAudioEffect::Reserved161() {
    return 0;
} // 161
void CAudioEffect::Reserved162() {} // 162
void CAudioEffect::Reserved163() {} // 163
double CAudioEffect::Reserved164() {
    return 0.0;
} // 164
int CAudioEffect::Reserved165() {
    return 0;
} // 165
void CAudioEffect::Reserved166() {} // 166
int CAudioEffect::Reserved167() {
    return -1;
} // 167
bool CAudioEffect::Reserved168() {
    return false;
} // 168
int CAudioEffect::Reserved177() {
    return 0;
} // 177
int CAudioEffect::Reserved215() {
    return 0;
} // 215
int CAudioEffect::Reserved217() {
    return -1;
} // 217
int CAudioEffect::Reserved218() {
    return -1;
} // 218
bool CAudioEffect::Reserved240() {
    return false;
} // 240
int CAudioEffect::Reserved241() {
    return 0;
} // 241
int CAudioEffect::Reserved242() {
    // Entries 242 to 245 report that the operation is not available, unlike the neighbours that
    // answer a plain 0.
    return AE_ERR_NOTAVAILABLE;
} // 242
int CAudioEffect::Reserved243() {
    return AE_ERR_NOTAVAILABLE;
} // 243
int CAudioEffect::Reserved244() {
    return AE_ERR_NOTAVAILABLE;
} // 244
int CAudioEffect::Reserved245() {
    return AE_ERR_NOTAVAILABLE;
} // 245
int CAudioEffect::Reserved246() {
    return 0;
} // 246
int CAudioEffect::OnHook254() {
    return 0;
} // 254
int CAudioEffect::OnHook265(int, INT_PTR, INT_PTR) {
    return AE_OK_HOOK;
} // 265
int CAudioEffect::OnHook267() {
    return AE_OK_HOOK;
} // 267
// Empty by default; an override runs in Reset after the parameters and buffers are restored and
// before OnParameterChanged.
void CAudioEffect::OnReset() {} // 268
int CAudioEffect::OnHook296() {
    return AE_OK_HOOK;
} // 296
