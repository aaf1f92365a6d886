/* Loads the built plug-in and calls it the way a host does: the export by name and the effect's
 * operations by position in its table, with a host whose table is laid out by hand. */
#include <windows.h>

#include <stdio.h>
#include <string.h>

typedef void* (*DspDllMainFn)(int, void*, int*, int*, int, int*);
typedef int (*FilterFn)(MSG*);

typedef struct {
    void** vtbl;
} HostObject;

typedef struct {
    unsigned int flags;
    int blockBytes, maxBlockBytes, sampleRate, channels;
    unsigned char blockKind, reserved21, prepareOnPlay, layout;
    int threadIndex, mode;
    unsigned char monoSource, reserved33[7];
    void* host;
    unsigned int ownerWord, reserved52;
} Format;

static int passed, failed;

/* Whether the loaded image imports the named DLL at load time (its import directory names it). */
static int ImportsAtLoad(HMODULE module, const char* dllName) {
    const BYTE* base = (const BYTE*)module;
    const IMAGE_DOS_HEADER* dos = (const IMAGE_DOS_HEADER*)base;
    const IMAGE_NT_HEADERS64* nt = (const IMAGE_NT_HEADERS64*)(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY* dir = &nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    const IMAGE_IMPORT_DESCRIPTOR* entry = (const IMAGE_IMPORT_DESCRIPTOR*)(base + dir->VirtualAddress);
    if (dir->VirtualAddress == 0) return 0;
    for (; entry->Name != 0; ++entry)
        if (lstrcmpiA((const char*)(base + entry->Name), dllName) == 0) return 1;
    return 0;
}

static void Check(int ok, const char* what) {
    if (ok) {
        ++passed;
    } else {
        ++failed;
        printf("FAILED: %s\n", what);
    }
}

static INT_PTR HostZero(void) {
    return 0;
}
static INT_PTR HostTrue(void) {
    return 1;
}
static int acceptCalls;
static unsigned char HostAccept(HostObject* self, void* effect) {
    (void)self;
    (void)effect;
    ++acceptCalls;
    return 1;
}

static void** Table(void* object) {
    return *(void***)object;
}

typedef int (*IntOfBool)(void*, unsigned char);
typedef unsigned char (*BoolOf)(void*);
typedef int (*IntOf)(void*);
typedef const char* (*NameOfIndex)(void*, int, int, int);
typedef int (*SetById)(void*, int, float, unsigned char, unsigned char, int, int);
typedef float (*ValueById)(void*, int, void*, int, int);
typedef int (*CountOf)(void*, int, int);

int main(void) {
    void* host_vtbl[41];
    HostObject host = {host_vtbl};
    Format format;
    int major = 3, minor = 0, error = -1, i;
    HMODULE dll;
    DspDllMainFn dspMain;
    FilterFn filter;
    void* effect;

    for (i = 0; i < 41; ++i)
        host_vtbl[i] = (void*)HostZero;
    host_vtbl[20] = (void*)HostTrue;   /* IsMainThread */
    host_vtbl[39] = (void*)HostAccept; /* AcceptEffect */

    dll = LoadLibraryA("volume_x64.dll");
    Check(dll != NULL, "LoadLibrary volume_x64.dll");
    if (!dll) {
        printf("%d passed, %d failed\n", passed, failed);
        return 1;
    }
    dspMain = (DspDllMainFn)(void*)GetProcAddress(dll, "DspDllMain");
    filter = (FilterFn)(void*)GetProcAddress(dll, "FilterDspDllMsg");
    Check(dspMain != NULL && filter != NULL, "both exports by their plain names");
    Check(filter(NULL) == 0, "FilterDspDllMsg(null) answers 0");
    Check(!ImportsAtLoad(dll, "msimg32.dll"), "msimg32 is bound at run time, not imported at load");
    Check(ImportsAtLoad(dll, "user32.dll"), "the import walk finds user32");

    memset(&format, 0, sizeof format);
    format.flags = 0x10;
    format.blockBytes = format.maxBlockBytes = -1;
    format.sampleRate = 48000;
    format.channels = 2;
    format.mode = -1;
    format.host = &host;

    major = 2;
    effect = dspMain(192, &format, &major, &minor, 0, &error);
    Check(effect == NULL && error == 1 && major == 3 && minor == 22,
          "wrong major: error 1, 3.22 written back");

    major = 3;
    effect = dspMain(192, &format, &major, &minor, 0, &error);
    Check(effect != NULL && error == 0, "Volume created");
    Check(acceptCalls == 2, "host asked twice: may the plug-in load, does it take the effect");
    if (effect) {
        void** t = Table(effect);
        Check(((IntOfBool)t[23])(effect, 0) == 192, "slot 23 GetEffectID");
        Check(((BoolOf)t[5])(effect) != 0, "slot 5 IsDspDllEffect");
        Check(((IntOf)t[6])(effect) == 32, "slot 6 GetMaxChannels");
        Check(((CountOf)t[35])(effect, 0, 0) == 2, "slot 35 GetParameterCount");
        {
            const char* name = ((NameOfIndex)t[37])(effect, 0, 0, 0);
            Check(name && strcmp(name, "vol left dB") == 0, "slot 37 GetParameterName of index 0");
        }
        Check(((SetById)t[46])(effect, 0, -6.0f, 1, 1, 0, 0) >= 0, "slot 46 SetParameterValueByID");
        Check(((ValueById)t[40])(effect, 0, NULL, 0, 0) == -6.0f, "slot 40 reads the value back");
        {
            float factor = ((ValueById)t[40])(effect, 2, NULL, 0, 0);
            Check(factor > 0.50f && factor < 0.502f, "slot 40 id 2: the coupled linear gain");
        }
        Check(((IntOfBool)t[7])(effect, 0) == 0, "slot 7 Release frees the last reference");
    }
    FreeLibrary(dll);
    printf("%d passed, %d failed\n", passed, failed);
    return failed ? 1 : 0;
}
