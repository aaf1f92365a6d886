#include "GuiTestFolder.h"

#include "gui/skins/VQGUIUtils.h"
#include "gui/core/VQIniReaderCache.h"
#include "gui/skins/VQStringAndIntTable.h"

#include <cstring>
#include <string>
#include <vector>

class GUIUtils : public GuiTestFolder {};

TEST_F(GUIUtils, TheLibraryStateIsBuiltAtLoad) {
    const CVQStringAndIntTable* table = GetStringAndIntTable();
    ASSERT_NE(nullptr, table);
    EXPECT_EQ(888u, table->GetCount());
    EXPECT_EQ(0x80000u, GetIniReaderCacheBudget());
    EXPECT_NE(0xFFFFFFFFu, GetIniReaderCacheSize());
}

TEST_F(GUIUtils, FindFileInFoldersTriesTheBaseThenEachSearchFolder) {
    CreateDirectoryA(Path("base").c_str(), nullptr);
    CreateDirectoryA(Path("one").c_str(), nullptr);
    CreateDirectoryA(Path("two").c_str(), nullptr);
    Write("base\\inbase.ini", "");
    Write("two\\intwo.ini", "");
    Write("one\\intwo.ini", "");
    std::vector<VqOSAL::VqPath> folders = {VqOSAL::VqPath(Path("none\\").c_str()),
                                           VqOSAL::VqPath(Path("two\\").c_str()),
                                           VqOSAL::VqPath(Path("one\\").c_str())};
    const struct {
        const char* file;
        const std::vector<VqOSAL::VqPath>* folders;
        std::string expected;
    } cases[] = {
        {"inbase.ini", &folders, Path("base\\inbase.ini")},
        {"intwo.ini", &folders, Path("two\\intwo.ini")},
        {"nowhere.ini", &folders, Path("one\\nowhere.ini")}, // the last candidate tried
        {"nowhere.ini", nullptr, Path("base\\nowhere.ini")},
        {"..\\two\\intwo.ini", nullptr, Path("two\\intwo.ini")}, // canonicalised
    };
    std::string base = Path("base"); // without its trailing backslash
    for (const auto& c : cases) {
        VqOSAL::VqPath found;
        FindFileInFolders(found, base.c_str(), c.file, c.folders);
        EXPECT_STRCASEEQ(c.expected.c_str(), found.GetPath()) << c.file;
    }
    // Cleans up the subfolders for the fixture.
    for (const char* f : {"base\\inbase.ini", "two\\intwo.ini", "one\\intwo.ini"})
        DeleteFileA(Path(f).c_str());
    for (const char* d : {"base", "one", "two"})
        RemoveDirectoryA(Path(d).c_str());
}

TEST_F(GUIUtils, RectanglesInsideTheBitmap) {
    BITMAPINFOHEADER bottomUp = {};
    bottomUp.biSize = sizeof(bottomUp);
    bottomUp.biWidth = 100;
    bottomUp.biHeight = -50;
    const struct {
        RECT rect;
        bool inside;
        bool clipped;
    } cases[] = {
        {{0, 0, 100, 50}, true, true},   {{10, 10, 20, 20}, true, true},  {{0, 0, 101, 50}, false, false},
        {{0, 0, 100, 51}, false, false}, {{-1, 0, 10, 10}, false, false}, {{5, 5, 5, 10}, false, false},
        {{20, 20, 10, 10}, false, true}, // reversed edges: empty, but clipped after the swap
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.inside, IsRectInsideDIBHeader(&bottomUp, &c.rect)) << c.rect.left << "," << c.rect.right;
        RECT out = {-7, -7, -7, -7};
        EXPECT_EQ(c.clipped, ClipRectToDIBHeader(&out, &bottomUp, &c.rect))
            << c.rect.left << "," << c.rect.right;
        if (c.clipped) {
            EXPECT_EQ(std::min(c.rect.left, c.rect.right), out.left);
            EXPECT_EQ(std::max(c.rect.bottom, c.rect.top), out.bottom);
        } else {
            EXPECT_EQ(-7, out.left);
        }
    }
    RECT rect = {0, 0, 1, 1};
    EXPECT_FALSE(IsRectInsideDIBHeader(nullptr, &rect));
    EXPECT_FALSE(IsRectInsideDIBHeader(&bottomUp, nullptr));
    EXPECT_FALSE(ClipRectToDIBHeader(&rect, nullptr, nullptr));
    EXPECT_TRUE(ClipRectToDIBHeader(&rect, &bottomUp, nullptr));
    EXPECT_FALSE(ClipRectToDIBHeader(nullptr, &bottomUp, &rect));
}

TEST_F(GUIUtils, DrawTextMarkOverflowDrawsNothing) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = 64;
    info.bmiHeader.biHeight = -16;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(nullptr, bitmap);
    HGDIOBJ old = SelectObject(memory, bitmap);
    std::vector<DWORD> before(64 * 16, 0x00336699);
    std::memcpy(bits, before.data(), before.size() * sizeof(DWORD));

    CDC dc;
    dc.Attach(memory);
    RECT rect = {0, 0, 20, 16};
    DrawTextMarkOverflow(&dc, &rect, "a text far too long for twenty pixels", DT_SINGLELINE, nullptr);
    DrawTextMarkOverflow(&dc, nullptr, "text", 0, nullptr);
    DrawTextMarkOverflow(&dc, &rect, nullptr, 0, nullptr);
    DrawTextMarkOverflow(nullptr, &rect, "text", 0, nullptr);
    GdiFlush();
    EXPECT_EQ(0, std::memcmp(bits, before.data(), before.size() * sizeof(DWORD)));
    EXPECT_EQ(20, rect.right);
    dc.Detach();

    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
}
