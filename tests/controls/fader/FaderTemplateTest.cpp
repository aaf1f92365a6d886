// Creation of faders from template records and from skin sections, damaged ones included.
#include "FaderTestSupport.h"

#include "gui/core/VQIniReaderCache.h"
#include "gui/skins/VQControlTemplateCacheEntry.h"
#include "gui/skins/VQValueControlTemplates.h"

#include <cstdio>
#include <fstream>
#include <string>

using namespace fadertest;

namespace {

// A dialog-like parent with a static item of the given height.
class CFaderTemplateTest : public ::testing::Test {
protected:
    HWND MakeItem(UINT id, int height) {
        return ::CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 10, 10, 150, height, host.GetSafeHwnd(),
                                 reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), NULL, NULL);
    }
    CNotifyHost host;
};

TEST_F(CFaderTemplateTest, SubclassAndInitGiveRangePageSizeAndMinimumThumb) {
    MakeItem(4501, 24);
    FaderOptions record;
    record.options = VQF_OPT_SUBCLASS | VQF_OPT_INIT;
    record.flags = VQF_HORIZONTAL;
    record.maximum = 100;
    record.value = 50;
    record.defaultValue = 30;
    CTestFader fader;
    ASSERT_TRUE(fader.CreateFromTemplate(&host, 4501, &record));
    EXPECT_EQ(::GetDlgItem(host.GetSafeHwnd(), 4501), fader.GetSafeHwnd());
    EXPECT_EQ(0, fader.GetMinimum());
    EXPECT_EQ(100, fader.GetMaximum());
    EXPECT_EQ(50, fader.GetPos());
    EXPECT_EQ(30, fader.GetDefaultValue());
    EXPECT_EQ(10, fader.GetPageSize());
    EXPECT_EQ(25, fader.GetLook()->GetMinThumbSize());
    EXPECT_TRUE(fader.GetState() & VQF_STATE_INITIALISED);
    EXPECT_TRUE(fader.IsCreated());
}

TEST_F(CFaderTemplateTest, FailuresAndTheSubclassThatWinsOverCreate) {
    FaderOptions record;
    record.options = VQF_OPT_SUBCLASS | VQF_OPT_INIT;
    CTestFader missing;
    EXPECT_FALSE(missing.CreateFromTemplate(&host, 4599, &record));
    EXPECT_FALSE(missing.CreateFromTemplate(nullptr, 4599, &record));
    EXPECT_FALSE(missing.CreateFromTemplate(&host, 4599, nullptr));

    HWND item = MakeItem(4502, 24);
    record.options = VQF_OPT_SUBCLASS | VQF_OPT_CREATE | VQF_OPT_INIT;
    record.creation.style = WS_CHILD;
    record.creation.rect = RECT{0, 0, 50, 20};
    CTestFader both;
    ASSERT_TRUE(both.CreateFromTemplate(&host, 4502, &record));
    EXPECT_EQ(item, both.GetSafeHwnd());
    int windows = 0;
    for (HWND child = ::GetWindow(host.GetSafeHwnd(), GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        if (::GetDlgCtrlID(child) == 4502) ++windows;
    EXPECT_EQ(1, windows);
}

TEST_F(CFaderTemplateTest, ASmallControlEndsTenPixelsHigh) {
    MakeItem(4503, 30);
    FaderOptions record;
    record.options = VQF_OPT_SUBCLASS | VQF_OPT_INIT;
    record.flags = VQF_HORIZONTAL | VQF_SMALLCONTROL;
    record.maximum = 10;
    CTestFader fader;
    ASSERT_TRUE(fader.CreateFromTemplate(&host, 4503, &record));
    EXPECT_EQ(10, fader.GetSize().cy);
    EXPECT_EQ(150, fader.GetSize().cx);
}

TEST_F(CFaderTemplateTest, InitThenSetRangeKeepsTheValueAndTakesTheMinimum) {
    const SmartPointer<CVQ_DIB> skin = MakePicture(64, 30, RGB(10, 20, 30));
    FaderOptions record;
    record.options = VQF_OPT_CREATE | VQF_OPT_INIT | VQF_OPT_SETRANGE | VQF_OPT_BKGDIB | VQF_OPT_THUMBDIB |
                     VQF_OPT_THUMBMARGINS | VQF_OPT_THUMBAREAS | VQF_OPT_MINTHUMBSIZE;
    record.creation.style = WS_CHILD | WS_VISIBLE;
    record.creation.rect = RECT{5, 5, 205, 35};
    record.flags = VQF_HORIZONTAL | VQF_BACKBITMAPSIZE;
    record.maximum = 100;
    record.value = 5;
    record.rangeMin = 20;
    record.rangeMax = 80;
    record.defaultValue = 90;
    record.background = VQImageSlot{skin.Get(), RECT{0, 0, 60, 20}};
    record.thumb = VQImageSlot{skin.Get(), RECT{0, 0, 8, 16}};
    record.thumbMargins = RECT{2, 0, 2, 0};
    record.thumbAreas = RECT{1, 2, 3, 4};
    record.minThumbSize = 7;
    CTestFader fader;
    ASSERT_TRUE(fader.CreateFromTemplate(&host, 4504, &record));
    EXPECT_EQ(20, fader.GetMinimum());
    EXPECT_EQ(80, fader.GetMaximum());
    EXPECT_EQ(80, fader.GetDefaultValue());
    EXPECT_EQ(5, fader.GetPos());
    EXPECT_EQ(60, fader.GetSize().cx);
    EXPECT_EQ(20, fader.GetSize().cy);
    EXPECT_EQ(8, fader.GetLook()->GetThumbSize().cx);
    EXPECT_EQ(2, fader.GetThumbMargins().left);
    EXPECT_EQ(3, fader.GetThumbAreas().right);
    EXPECT_EQ(7, fader.GetLook()->GetMinThumbSize());
}

// Sections with damaged keys: each reads, creates and draws without breaking; refused slots stay empty.
TEST_F(CFaderTemplateTest, DamagedFaderSectionsCreateWithoutCrashing) {
    char folder[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, folder);
    const std::string dir = std::string(folder);
    const std::string skinPath = dir + "fader_damaged.skin";
    const std::string image = dir + "fader_damaged.bmp";
    {
        const SmartPointer<CVQ_DIB> picture = MakePicture(16, 16, RGB(90, 90, 90));
        BITMAPFILEHEADER file = {};
        const int stride = GetDIBStride(16, 24);
        file.bfType = 0x4D42;
        file.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
        file.bfSize = file.bfOffBits + stride * 16;
        std::ofstream out(image, std::ios::binary);
        out.write(reinterpret_cast<const char*>(&file), sizeof file);
        out.write(reinterpret_cast<const char*>(&picture->m_pHeader->bmiHeader), sizeof(BITMAPINFOHEADER));
        out.write(reinterpret_cast<const char*>(picture->m_pBits), stride * 16);
    }
    const char* sections[] = {
        "options=VQF_OPT_BKGDIB|VQF_OPT_THUMBDIB\r\nbackgroundFaderDib=dib1\r\nbackgroundDIB.placement=9,9,99,99\r\n",
        "options=VQF_OPT_THUMBDIB|VQF_OPT_THUMBMARGINS\r\nthumbFaderDib=dib1\r\nthumbDIB.placement=a,b\r\n"
        "thumbMargins=-400,x,99999,\r\n",
        "options=NOSUCHNAME|VQF_OPT_PREGENERIC\r\nflags=VQF_GENERIC_GRAPHICS|garbage\r\ngenericType=77\r\n"
        "genericOffset=-5,-5,-5\r\n",
        "options=VQF_OPT_PREGENERICSTRUCT|VQF_OPT_BKGDIB\r\nflags=VQF_GENERIC_GRAPHICS|VQF_GENERIC_DRAWING\r\n"
        "genericBackground.type=VQF_GENERIC_VDEFAULT\r\ngenericBackground.borders=99,-3,400,77\r\n"
        "backgroundFaderDib=dib1\r\nbackgroundDIB.placement=0,0,16,16\r\n",
        "options=VQF_OPT_MINTHUMBSIZE|VQF_OPT_THUMBAREAS|VQF_OPT_POSITIONINDICATORDIB\r\nminThumbSize=-9\r\n"
        "thumbAreas=1\r\npostionIndicatorDib=nothing\r\nflags=VQF_POSITIONINDICATOR|VQF_ZOOMFADER\r\n",
    };
    std::string text = "[general]\r\ndibStandard=fader_damaged.bmp\r\ndib1=fader_damaged.bmp\r\n\r\n";
    int index = 0;
    for (const char* body : sections)
        text += "[F" + std::to_string(index++) + "]\r\ncontrolClass=CVQ_Fader\r\n" + body + "\r\n";
    {
        std::ofstream out(skinPath, std::ios::binary);
        out << text;
    }
    CVQControlTemplateCacheEntry entry;
    ASSERT_TRUE(entry.Load(dir.c_str(), "fader_damaged.skin"));
    for (int i = 0; i < index; ++i) {
        SCOPED_TRACE(i);
        FaderOptions record;
        ReadFaderTemplate(entry.GetIniReader(), ("F" + std::to_string(i)).c_str(), &record, &entry);
        record.options = (record.options & ~VQF_OPT_SUBCLASS) | VQF_OPT_CREATE | VQF_OPT_INIT;
        record.creation.style = WS_CHILD | WS_VISIBLE;
        record.creation.rect = RECT{0, 0, 120, 30};
        record.maximum = 100;
        record.value = 50;
        CTestFader fader;
        ASSERT_TRUE(fader.CreateFromTemplate(&host, 4510 + i, &record));
        FaderPixel(fader, 60, 15);
        Press(fader, 60, 15);
        Move(fader, 90, 15);
        Release(fader, 90, 15);
        fader.SendMessage(VQF_MSG_WHEELSTEP, 120, 0);
    }
    std::remove(skinPath.c_str());
    std::remove(image.c_str());
}

} // namespace
