#include "foundation/VqOSVersion.h"

#include <cstring>

namespace VqOSAL {

namespace {

static_assert(sizeof(OSVERSIONINFOEXA) == 156, "extended version record");

const BYTE kWorkstation = 1;       // VER_NT_WORKSTATION
const WORD kSuitePersonal = 0x200; // VER_SUITE_PERSONAL

// Fills the record from GetVersionExA; a failed call leaves it zero.
OSVERSIONINFOEXA QueryRunningVersion() {
    OSVERSIONINFOEXA info;
    std::memset(&info, 0, sizeof(info));
    info.dwOSVersionInfoSize = sizeof(info);
    if (!::GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&info))) {
        std::memset(&info, 0, sizeof(info));
    }
    return info;
}

// PRODUCT_ values of the Windows SDK by edition code (0 ends a row).
struct EditionProducts {
    int edition;
    DWORD productTypes[8];
};

const EditionProducts kEditionProducts[] = {
    {3, {6, 16}},                     // business
    {4, {18}},                        // cluster server
    {5, {8}},                         // datacenter server
    {6, {37}},                        // datacenter server without Hyper-V
    {7, {12}},                        // datacenter server core
    {8, {39}},                        // datacenter server core without Hyper-V
    {9, {4, 10, 14, 15, 27, 38, 41}}, // enterprise editions
    {10, {2, 5}},                     // home basic
    {11, {3, 26}},                    // home premium
    {12, {42}},                       // Hyper-V server
    {13, {19}},                       // home server
    {14, {30, 31, 32}},               // medium business server
    {15, {9, 24, 25, 33, 35}},        // small business server and foundation
    {16, {7, 13, 36, 40}},            // standard server
    {17, {11}},                       // starter
    {18, {20, 21, 22, 23}},           // storage server
    {19, {1, 28}},                    // ultimate
    {20, {17, 29}},                   // web server
    {21, {0xABCDABCD}},               // unlicensed
};

} // namespace

bool VqVersion::IsAtLeast(const VqVersion& other) const {
    if (m_major != other.m_major) return m_major > other.m_major;
    if (m_minor != other.m_minor) return m_minor > other.m_minor;
    if (m_build != other.m_build) return m_build > other.m_build;
    return m_revision >= other.m_revision;
}

VqOSVersionInfoWindows::VqOSVersionInfoWindows() : m_edition(0), m_platformKind(0) {
    OSVERSIONINFOEXA info = QueryRunningVersion();
    m_version = VqVersion(info.dwMajorVersion, info.dwMinorVersion);
    m_servicePack = VqVersion(info.wServicePackMajor, info.wServicePackMinor);
    m_platformKind = PlatformKindFor(info.dwMajorVersion, info.dwMinorVersion, info.wProductType);

    GetProductInfoFn getProductInfo = nullptr;
    if (HMODULE kernel = ::GetModuleHandleA("kernel32.dll")) {
        getProductInfo = reinterpret_cast<GetProductInfoFn>(
            reinterpret_cast<void*>(::GetProcAddress(kernel, "GetProductInfo")));
    }
    m_edition = EditionFor(info.dwMajorVersion, info.dwMinorVersion, info.wServicePackMajor,
                           info.wServicePackMinor, info.wSuiteMask, getProductInfo);
}

VqOSVersionInfoWindows::VqOSVersionInfoWindows(int platformKind)
    : m_edition(0), m_platformKind(platformKind) {
    OSVERSIONINFOEXA info = QueryRunningVersion();
    m_version = ReferenceVersionFor(platformKind);
    m_servicePack = VqVersion(info.wServicePackMajor, info.wServicePackMinor);
}

int VqOSVersionInfoWindows::PlatformKindFor(DWORD major, DWORD minor, BYTE productType) {
    const bool workstation = productType == kWorkstation;
    if (major >= 7 || (major == 6 && minor >= 4)) return 999;
    if (major == 3 && minor == 51) return 4;
    if (major == 4) {
        if (minor == 0) return workstation ? 5 : 1;
        if (minor == 10 && !workstation) return 2;
        if (minor == 90 && !workstation) return 3;
        return 0;
    }
    if (major == 5) {
        if (minor == 0) return 6;
        if (minor == 1) return 7;
        if (minor == 2) return 8;
        return 0;
    }
    if (major == 6) {
        if (minor == 0) return workstation ? 9 : 10;
        if (minor == 1) return workstation ? 11 : 12;
        if (minor == 2 && workstation) return 13;
        if (minor == 3 && workstation) return 14;
    }
    return 0;
}

VqVersion VqOSVersionInfoWindows::ReferenceVersionFor(int platformKind) {
    switch (platformKind) {
    case 1:
    case 5:
        return VqVersion(4, 0);
    case 2:
        return VqVersion(4, 10);
    case 3:
        return VqVersion(4, 90);
    case 4:
        return VqVersion(3, 51);
    case 6:
        return VqVersion(5, 0);
    case 7:
        return VqVersion(5, 1);
    case 8:
        return VqVersion(5, 2);
    case 9:
    case 10:
        return VqVersion(6, 0);
    case 11:
    case 12:
        return VqVersion(6, 1);
    case 13:
        return VqVersion(6, 2);
    case 14:
        return VqVersion(6, 3);
    default:
        return VqVersion();
    }
}

int VqOSVersionInfoWindows::EditionForProductType(DWORD productType) {
    if (productType == 0) return 0;
    for (const EditionProducts& row : kEditionProducts) {
        for (DWORD type : row.productTypes) {
            if (type == productType) return row.edition;
        }
    }
    return 0;
}

int VqOSVersionInfoWindows::EditionFor(DWORD major, DWORD minor, WORD spMajor, WORD spMinor, WORD suiteMask,
                                       GetProductInfoFn getProductInfo) {
    if (major == 5 && minor == 1) return (suiteMask & kSuitePersonal) ? 2 : 1;
    if (major != 6 || !getProductInfo) return 0;
    DWORD productType = 0;
    if (!getProductInfo(major, minor, spMajor, spMinor, &productType)) return 0;
    return EditionForProductType(productType);
}

} // namespace VqOSAL
