// Stand-in for the few signal primitives the effect framework calls: aligned memory and
// real-FFT set-up objects.
#pragma once

#include <cstdint>

typedef unsigned char Ipp8u;
typedef float Ipp32f;

enum IppStatus { ippStsNoErr = 0, ippStsNullPtrErr = -8, ippStsMemAllocErr = -9, ippStsFftOrderErr = -15 };

enum {
    IPP_FFT_DIV_FWD_BY_N = 1,
    IPP_FFT_DIV_INV_BY_N = 2,
    IPP_FFT_DIV_BY_SQRTN = 4,
    IPP_FFT_NODIV_BY_ANY = 8,
};

enum IppHintAlgorithm { ippAlgHintNone = 0, ippAlgHintFast = 1, ippAlgHintAccurate = 2 };

struct IppsFFTSpec_R_32f;

Ipp8u* ippsMalloc_8u(int length);
void ippsFree(void* block);

IppStatus ippsFFTInitAlloc_R_32f(IppsFFTSpec_R_32f** spec, int order, int flag, IppHintAlgorithm hint);
IppStatus ippsFFTFree_R_32f(IppsFFTSpec_R_32f* spec);
IppStatus ippsFFTGetBufSize_R_32f(const IppsFFTSpec_R_32f* spec, int* size);
