#include <windows.h>
extern "C" __declspec(dllexport) void* DspDllMain(int, void*, int*, int*, int, int*) { return nullptr; }
