/*
 * Provides aligned memory blocks and creates, measures and releases FFT set-up objects.
 * ippsFFTInitAlloc_R_32f returns an object that owns its twiddle table, and ippsFFTFree_R_32f must
 * be called to release both. Failures are reported as status codes.
 */
#include "platform/ipp/IppSignal.h"

#include <cmath>
#include <cstdlib>
#include <new>

// An FFT set-up object holds the transform length, the normalisation and the twiddle factors.
struct IppsFFTSpec_R_32f {
    int order;
    int length;
    int flag;
    IppHintAlgorithm hint;
    float* twiddles; // cos/sin pairs for length / 2 angles
};

namespace {
constexpr int kAlignment = 64;
constexpr int kMaxOrder = 27;
} // namespace

Ipp8u* ippsMalloc_8u(int length) {
    if (length <= 0) return nullptr;
    // Rounds up to whole blocks of 64 bytes: a length of 65 takes 128.
    size_t size = (static_cast<size_t>(length) + kAlignment - 1) / kAlignment * kAlignment;
    return static_cast<Ipp8u*>(_aligned_malloc(size, kAlignment));
}

// Blocks from _aligned_malloc must go back through _aligned_free, not free.
void ippsFree(void* block) {
    if (block) _aligned_free(block);
}

IppStatus ippsFFTInitAlloc_R_32f(IppsFFTSpec_R_32f** spec, int order, int flag, IppHintAlgorithm hint) {
    if (!spec) return ippStsNullPtrErr;
    *spec = nullptr;
    // The limit keeps the byte sizes computed from the length within an int.
    if (order < 0 || order > kMaxOrder) return ippStsFftOrderErr;
    auto* s = new (std::nothrow) IppsFFTSpec_R_32f{order, 1 << order, flag, hint, nullptr};
    if (!s) return ippStsMemAllocErr;
    // Order 0 has length 1 and needs no table, so twiddles stays null.
    int half = s->length / 2;
    if (half > 0) {
        s->twiddles = reinterpret_cast<float*>(ippsMalloc_8u(half * 2 * static_cast<int>(sizeof(float))));
        if (!s->twiddles) {
            delete s;
            return ippStsMemAllocErr;
        }
        // Order 3 has length 8 and stores the angles 0, -45, -90 and -135 degrees.
        const double step = -2.0 * 3.14159265358979323846 / s->length;
        for (int k = 0; k < half; ++k) {
            s->twiddles[2 * k] = static_cast<float>(std::cos(step * k));
            s->twiddles[2 * k + 1] = static_cast<float>(std::sin(step * k));
        }
    }
    *spec = s;
    return ippStsNoErr;
}

IppStatus ippsFFTFree_R_32f(IppsFFTSpec_R_32f* spec) {
    if (!spec) return ippStsNullPtrErr;
    ippsFree(spec->twiddles);
    delete spec;
    return ippStsNoErr;
}

IppStatus ippsFFTGetBufSize_R_32f(const IppsFFTSpec_R_32f* spec, int* size) {
    if (!spec || !size) return ippStsNullPtrErr;
    // Orders below 2 transform in place without scratch.
    *size = spec->order < 2 ? 0 : spec->length * static_cast<int>(sizeof(float));
    return ippStsNoErr;
}
