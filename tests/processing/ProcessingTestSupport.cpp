#include "ProcessingTestSupport.h"

float CountingFill::nextFloat = 1.0f;
int CountingFill::nextShort = 100;
int CountingFill::calls = 0;
