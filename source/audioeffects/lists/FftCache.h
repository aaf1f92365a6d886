// Module-wide cache of real-FFT specifications (two banks, orders 0 to 15), built on first use.
#pragma once

void AcquireFftCache();
void ReleaseFftCache(bool force);

// For tests: the use count and whether the banks are built.
int GetFftCacheUseCount();
bool IsFftCacheBuilt();
