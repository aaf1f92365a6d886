/*
 * Checks version comparison and the mapping of Windows version data to two numeric codes, a
 * platform kind and an edition. Most tests feed fixed numbers to static functions, so their
 * results do not depend on the machine; the last one compares with the running system.
 * GetProductInfo is replaced by functions passed as an argument, which work through globals: a
 * test sets g_productType before the call and reads g_args after it.
 */
#include "foundation/VqOSVersion.h"

#include <gtest/gtest.h>

using VqOSAL::VqOSVersionInfoWindows;
using VqOSAL::VqVersion;

namespace {

TEST(VqVersion, IsAtLeastComparesPartByPart) {
    struct Case {
        VqVersion self, other;
        bool expected;
    };
    const Case cases[] = {
        {{6, 0}, {6, 0}, true},
        {{6, 0}, {6, 1}, false},
        {{6, 1}, {6, 0}, true},
        {{10, 0}, {6, 3}, true},
        {{5, 2}, {6, 0}, false},
        {{6, 0, 1}, {6, 0, 0}, true},
        {{6, 0, 0, 1}, {6, 0, 0, 2}, false},
        {{6, 1, 0, 0}, {6, 0, 9, 9}, true},
        {{0, 0}, {0, 0}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, c.self.IsAtLeast(c.other))
            << c.self.GetMajor() << "." << c.self.GetMinor() << " vs " << c.other.GetMajor() << "."
            << c.other.GetMinor();
    }
}

TEST(VqOSVersionInfoWindows, PlatformKindOfVersionAndProductType) {
    const BYTE ws = 1, server = 3, none = 0;
    struct Case {
        DWORD major, minor;
        BYTE productType;
        int kind;
    };
    // The product type separates systems with the same version: 6.1 is kind 11 with type 1 and
    // kind 12 with type 3. Combinations without a kind give 0, as 5.3 does, but the versions above
    // 6.3 listed here give 999 whatever their type.
    const Case cases[] = {
        {3, 51, none, 4},     {4, 0, ws, 5},     {4, 0, none, 1},    {4, 0, server, 1}, {4, 10, none, 2},
        {4, 10, ws, 0},       {4, 90, none, 3},  {4, 90, ws, 0},     {5, 0, ws, 6},     {5, 1, ws, 7},
        {5, 2, server, 8},    {6, 0, ws, 9},     {6, 0, server, 10}, {6, 1, ws, 11},    {6, 1, server, 12},
        {6, 2, ws, 13},       {6, 2, server, 0}, {6, 3, ws, 14},     {6, 3, server, 0}, {6, 4, ws, 999},
        {10, 0, server, 999}, {7, 0, none, 999}, {5, 3, ws, 0},      {3, 10, ws, 0},    {0, 0, none, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.kind, VqOSVersionInfoWindows::PlatformKindFor(c.major, c.minor, c.productType))
            << c.major << "." << c.minor << " type " << int(c.productType);
    }
}

TEST(VqOSVersionInfoWindows, ReferenceVersionsOfPlatformKinds) {
    struct Case {
        int kind;
        unsigned major, minor;
    };
    // Several kinds share a version, such as 9 and 10 with 6.0, so the kind cannot be recovered
    // from the version and has to be stored. Kinds without a reference version give 0.0 and are
    // still returned unchanged.
    const Case cases[] = {{1, 4, 0},  {2, 4, 10}, {3, 4, 90}, {4, 3, 51},  {5, 4, 0},  {6, 5, 0},
                          {7, 5, 1},  {8, 5, 2},  {9, 6, 0},  {10, 6, 0},  {11, 6, 1}, {12, 6, 1},
                          {13, 6, 2}, {14, 6, 3}, {0, 0, 0},  {999, 0, 0}, {-1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        VqOSVersionInfoWindows reference(c.kind);
        EXPECT_EQ(c.major, reference.GetVersion().GetMajor());
        EXPECT_EQ(c.minor, reference.GetVersion().GetMinor());
        EXPECT_EQ(0u, reference.GetVersion().GetBuild());
        EXPECT_EQ(c.kind, reference.GetPlatformKind());
        EXPECT_EQ(0, reference.GetEdition());
        EXPECT_EQ(c.kind >= 1 && c.kind <= 3, reference.IsWin9xFamily());
        EXPECT_EQ(c.kind == 6, reference.IsWindows2000());
    }
}

TEST(VqOSVersionInfoWindows, EditionOfEveryProductType) {
    struct Case {
        int edition;
        // Unused places are filled with 0, which ends the list. Type 0 itself can therefore not
        // stand in a row and is checked in the loop after the table.
        DWORD types[8];
    };
    const Case cases[] = {
        {3, {6, 16}},
        {4, {18}},
        {5, {8}},
        {6, {37}},
        {7, {12}},
        {8, {39}},
        {9, {4, 10, 14, 15, 27, 38, 41}},
        {10, {2, 5}},
        {11, {3, 26}},
        {12, {42}},
        {13, {19}},
        {14, {30, 31, 32}},
        {15, {9, 24, 25, 33, 35}},
        {16, {7, 13, 36, 40}},
        {17, {11}},
        {18, {20, 21, 22, 23}},
        {19, {1, 28}},
        {20, {17, 29}},
        {21, {0xABCDABCD}},
    };
    for (const Case& c : cases) {
        for (DWORD type : c.types) {
            if (type == 0) break;
            EXPECT_EQ(c.edition, VqOSVersionInfoWindows::EditionForProductType(type)) << type;
        }
    }
    // Types outside the table give edition 0, including 34, which lies in a gap between the listed
    // 33 and 35.
    for (DWORD other : {0ul, 34ul, 43ul, 0x30ul, 0xFFFFFFFFul}) {
        EXPECT_EQ(0, VqOSVersionInfoWindows::EditionForProductType(other)) << other;
    }
}

// Stand-ins for GetProductInfo: they record their arguments.
DWORD g_args[4];
// The product type that FakeProductInfo hands out; it keeps its value from one call to the next
// until a test sets it again.
DWORD g_productType;

BOOL WINAPI FakeProductInfo(DWORD major, DWORD minor, DWORD spMajor, DWORD spMinor, PDWORD type) {
    g_args[0] = major;
    g_args[1] = minor;
    g_args[2] = spMajor;
    g_args[3] = spMinor;
    *type = g_productType;
    return TRUE;
}

// Delivers a valid type but reports failure. Type 6 maps to edition 3, so code that ignored the
// return value would give 3 instead of 0.
BOOL WINAPI FailingProductInfo(DWORD, DWORD, DWORD, DWORD, PDWORD type) {
    *type = 6;
    return FALSE;
}

TEST(VqOSVersionInfoWindows, EditionOfVersionSuiteAndProductInfo) {
    // For 5.1 the suite mask decides, and no product function is needed. Mask 0x300 still contains
    // 0x200 and gives 2 like 0x200 alone, while 0x100 gives 1.
    EXPECT_EQ(2, VqOSVersionInfoWindows::EditionFor(5, 1, 0, 0, 0x200, nullptr));
    EXPECT_EQ(2, VqOSVersionInfoWindows::EditionFor(5, 1, 3, 0, 0x300, FakeProductInfo));
    EXPECT_EQ(1, VqOSVersionInfoWindows::EditionFor(5, 1, 0, 0, 0x100, nullptr));

    // 0x1A is 26, which the product table maps to edition 11. The recorded arguments show that
    // version 6.1 and service pack 1.2 are passed on in this order.
    g_productType = 0x1A;
    EXPECT_EQ(11, VqOSVersionInfoWindows::EditionFor(6, 1, 1, 2, 0, FakeProductInfo));
    EXPECT_EQ(6u, g_args[0]);
    EXPECT_EQ(1u, g_args[1]);
    EXPECT_EQ(1u, g_args[2]);
    EXPECT_EQ(2u, g_args[3]);
    g_productType = 0x77;
    EXPECT_EQ(0, VqOSVersionInfoWindows::EditionFor(6, 0, 0, 0, 0, FakeProductInfo));

    EXPECT_EQ(0, VqOSVersionInfoWindows::EditionFor(6, 0, 0, 0, 0, FailingProductInfo));
    EXPECT_EQ(0, VqOSVersionInfoWindows::EditionFor(6, 0, 0, 0, 0, nullptr));
    // Type 6 would give edition 3, so the 0 for version 10.0 shows that the product type is not
    // used there. Likewise 5.2 gets 0 from the mask that gives 2 for 5.1.
    g_productType = 6;
    EXPECT_EQ(0, VqOSVersionInfoWindows::EditionFor(10, 0, 0, 0, 0, FakeProductInfo));
    EXPECT_EQ(0, VqOSVersionInfoWindows::EditionFor(5, 2, 0, 0, 0x200, FakeProductInfo));
}

TEST(VqOSVersionInfoWindows, RunningSystemMatchesItsOwnRecord) {
    OSVERSIONINFOEXA info = {};
    info.dwOSVersionInfoSize = sizeof(info);
    // What GetVersionExA reports can depend on the program's manifest, so the expected values are
    // read at run time instead of being fixed. The size must be set first, as it tells the call
    // which structure it gets.
    ASSERT_TRUE(GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&info)));
    VqOSVersionInfoWindows running;
    EXPECT_EQ(info.dwMajorVersion, running.GetVersion().GetMajor());
    EXPECT_EQ(info.dwMinorVersion, running.GetVersion().GetMinor());
    EXPECT_EQ(0u, running.GetVersion().GetBuild());
    EXPECT_EQ(info.wServicePackMajor, running.GetServicePack().GetMajor());
    EXPECT_EQ(
        VqOSVersionInfoWindows::PlatformKindFor(info.dwMajorVersion, info.dwMinorVersion, info.wProductType),
        running.GetPlatformKind());
    EXPECT_FALSE(running.IsWin9xFamily());

    // The start-up check: a fixed 6.0 against the running system.
    VqOSVersionInfoWindows vista(9);
    // True when the running system is no newer than 6.0: 5.1 and 6.0 pass, 6.1 does not. The build
    // is 0 on both sides and cannot tip the result.
    EXPECT_EQ(info.dwMajorVersion < 6 || (info.dwMajorVersion == 6 && info.dwMinorVersion == 0),
              vista.GetVersion().IsAtLeast(running.GetVersion()));
}

} // namespace
