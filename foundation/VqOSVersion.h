// Version, platform kind and edition of the running Windows.
#pragma once

#include "platform/WinCommon.h"

namespace VqOSAL {

class VqVersion {
public:
    VqVersion(unsigned int major = 0, unsigned int minor = 0, unsigned int build = 0,
              unsigned int revision = 0)
        : m_major(major), m_minor(minor), m_build(build), m_revision(revision) {}
    virtual ~VqVersion() = default;

    // Compares major, minor, build and revision in turn.
    bool IsAtLeast(const VqVersion& other) const;

    unsigned int GetMajor() const { return m_major; }
    unsigned int GetMinor() const { return m_minor; }
    unsigned int GetBuild() const { return m_build; }
    unsigned int GetRevision() const { return m_revision; }

private:
    unsigned int m_major;
    unsigned int m_minor;
    unsigned int m_build;
    unsigned int m_revision;
};

class VqOSVersionInfo {
public:
    VqOSVersionInfo() = default;
    VqOSVersionInfo(const VqVersion& version, const VqVersion& servicePack)
        : m_version(version), m_servicePack(servicePack) {}
    virtual ~VqOSVersionInfo() = default;

    const VqVersion& GetVersion() const { return m_version; }
    const VqVersion& GetServicePack() const { return m_servicePack; }

protected:
    VqVersion m_version;
    VqVersion m_servicePack;
};

class VqOSVersionInfoWindows : public VqOSVersionInfo {
public:
    typedef BOOL(WINAPI* GetProductInfoFn)(DWORD major, DWORD minor, DWORD spMajor, DWORD spMinor,
                                           PDWORD productType);

    // The running system.
    VqOSVersionInfoWindows();
    // The reference version of a platform kind; the service pack is the running system's.
    explicit VqOSVersionInfoWindows(int platformKind);

    int GetEdition() const { return m_edition; }
    int GetPlatformKind() const { return m_platformKind; }
    bool IsWin9xFamily() const { return m_platformKind >= 1 && m_platformKind <= 3; }
    bool IsWindows2000() const { return m_platformKind == 6; }

    // The rules behind the constructors, as functions of their inputs.
    static int PlatformKindFor(DWORD major, DWORD minor, BYTE productType);
    static VqVersion ReferenceVersionFor(int platformKind);
    static int EditionForProductType(DWORD productType);
    // getProductInfo may be null (the system does not have it).
    static int EditionFor(DWORD major, DWORD minor, WORD spMajor, WORD spMinor, WORD suiteMask,
                          GetProductInfoFn getProductInfo);

private:
    int m_edition;
    int m_platformKind;
};

} // namespace VqOSAL
