#include "MarkupTestSupport.h"

#include "gui/markup/VQTexFontMapper.h"
#include "tools/skin/FontGenerator.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

using skingen::GlyphStrip;

namespace {

const COLORREF kPaper = RGB(0, 160, 0);

std::string FontPath(const std::string& name) {
    return TestOutputFolder() + "/" + name;
}

void RemoveFont(const std::string& base) {
    for (const char* extension : {".bmp", ".png"}) {
        std::remove((base + extension).c_str());
        std::remove((base + extension + ".description.txt").c_str());
    }
}

// Glyphs of the widths from code first, all white, `height` high.
GlyphStrip WhiteStrip(int first, const std::vector<int>& widths, int height) {
    GlyphStrip strip;
    strip.Reset(first, widths, height);
    return strip;
}

// Writes the strip as a font named name in the test folder; returns the name for Load.
std::string WriteFont(const GlyphStrip& strip, const std::string& name,
                      skingen::FontImageFormat format = skingen::eFontBmp) {
    std::string font;
    EXPECT_TRUE(skingen::WriteGlyphStrip(strip, TestOutputFolder(), name, format, &font)) << name;
    return font;
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The strip as an 8-bit BMP with a grey colour table (the blue channel gives the grey).
void WriteGreyBmp(const GlyphStrip& strip, const std::string& path) {
    const int width = strip.Width();
    const int stride = (width + 3) & ~3;
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof(info);
    info.biWidth = width;
    info.biHeight = strip.height;
    info.biPlanes = 1;
    info.biBitCount = 8;
    info.biClrUsed = 256;
    std::string bytes(sizeof(BITMAPFILEHEADER), '\0');
    bytes.append(reinterpret_cast<const char*>(&info), sizeof(info));
    for (int i = 0; i < 256; ++i)
        bytes.append({static_cast<char>(i), static_cast<char>(i), static_cast<char>(i), 0});
    BITMAPFILEHEADER file = {};
    file.bfType = 0x4D42;
    file.bfOffBits = static_cast<DWORD>(bytes.size());
    for (int y = strip.height - 1; y >= 0; --y) {
        std::string row(static_cast<size_t>(stride), '\0');
        for (int x = 0; x < width; ++x)
            row[static_cast<size_t>(x)] = static_cast<char>(strip.Pixel(x, y)[0]);
        bytes += row;
    }
    file.bfSize = static_cast<DWORD>(bytes.size());
    bytes.replace(0, sizeof(file), reinterpret_cast<const char*>(&file), sizeof(file));
    WriteText(path, bytes);
}

bool Draw(CVQTexFontMapper& font, MemoryPicture& picture, int x, int y, const std::string& text, int height) {
    return font.DrawText(picture.GetHDC(), x, y, reinterpret_cast<const unsigned char*>(text.data()),
                         static_cast<int>(text.size()), height);
}

int Channel(COLORREF c, int i) {
    return i == 0 ? GetRValue(c) : i == 1 ? GetGValue(c) : GetBValue(c);
}

} // namespace

TEST(TexFontMapper, LoadsImageWithItsDescription) {
    // Two glyphs 3 and 4 wide, 10 high; the description's own height (the fourth integer) is replaced.
    const GlyphStrip strip = WhiteStrip('A', {3, 4}, 10);
    const std::string glyphs = "x\n0\n0\n0\n99\nA. 65: 3\nB. 66: 4\n";
    struct Case {
        const char* name;
        bool bmp;
        bool png;
        std::string bmpDescription;
        std::string pngDescription;
        bool loads;
        int glyphHeight;
    } cases[] = {
        {"BmpOnly", true, false, glyphs, "", true, 10},
        {"PngOnly", false, true, "", glyphs, true, 10},
        {"BmpFirst", true, true, glyphs, "broken", true, 10},
        {"DescriptionFollowsTheImageChosen", true, true, "", glyphs, false, 0},
        {"NoImage", false, false, glyphs, glyphs, false, 0},
        {"DescriptionRejected", true, false, glyphs + "\n", "", false, 0},
        {"GlyphWiderThanTheImage", true, false, "x\n0 0 0 10\nA. 65: 8\n", "", false, 0},
        {"GlyphsPastTheImageAreCut", true, false, "x\n0 0 0 10\nA. 65: 5\nB. 66: 5\nC. 67: 5\n", "", true,
         10},
    };
    for (const Case& c : cases) {
        const std::string base = FontPath(std::string("load") + c.name);
        RemoveFont(base);
        if (c.bmp) WriteFont(strip, std::string("load") + c.name, skingen::eFontBmp);
        if (c.png) WriteFont(strip, std::string("load") + c.name, skingen::eFontPng);
        std::remove((base + ".bmp.description.txt").c_str());
        std::remove((base + ".png.description.txt").c_str());
        if (!c.bmpDescription.empty()) WriteText(base + ".bmp.description.txt", c.bmpDescription);
        if (!c.pngDescription.empty()) WriteText(base + ".png.description.txt", c.pngDescription);
        CVQTexFontMapper font;
        EXPECT_EQ(c.loads, font.Load(base.c_str())) << c.name;
        EXPECT_EQ(c.loads, font.IsLoaded()) << c.name;
        EXPECT_EQ(c.glyphHeight, font.GetGlyphHeight()) << c.name;
        MemoryPicture picture(40, 20);
        EXPECT_EQ(c.loads, Draw(font, picture, 0, 0, "ABC", 10)) << c.name;
        RemoveFont(base);
    }
}

TEST(TexFontMapper, RefusesImagesItCannotDecodeAndNamesTooLong) {
    const GlyphStrip strip = WhiteStrip('A', {3}, 6);
    const std::string font = WriteFont(strip, "undecodable");
    CVQTexFontMapper reloaded;
    ASSERT_TRUE(reloaded.Load(font.c_str()));
    WriteText(font + ".bmp", "BM not a picture");
    // A failed load leaves nothing of the font before.
    EXPECT_FALSE(reloaded.Load(font.c_str()));
    EXPECT_FALSE(reloaded.IsLoaded());
    EXPECT_EQ(0, reloaded.GetGlyphWidth('A'));
    MemoryPicture drawn(8, 8);
    EXPECT_FALSE(Draw(reloaded, drawn, 0, 0, "A", 6));
    RemoveFont(font);

    // Image and description names fit in 255 characters: the longest name is 235.
    const std::string folder = TestOutputFolder() + "/";
    for (size_t length : {CVQTexFontMapper::kMaxFontName, CVQTexFontMapper::kMaxFontName + 1}) {
        ASSERT_LT(folder.size(), length);
        const std::string name(length - folder.size(), 'n');
        WriteFont(strip, name);
        CVQTexFontMapper font;
        EXPECT_EQ(length <= CVQTexFontMapper::kMaxFontName, font.Load((folder + name).c_str())) << length;
        RemoveFont(folder + name);
    }
    CVQTexFontMapper none;
    EXPECT_FALSE(none.Load(nullptr));
}

// The drawn block is as wide as the scaled widths (halves away from zero) and as high as asked.
TEST(TexFontMapper, ScalesGlyphWidthsToTheHeight) {
    // Codes 'A' 5, 'B' 3, 'C' unlisted (0), 'D' 2; glyph height 16.
    const GlyphStrip strip = WhiteStrip('A', {5, 3, 0, 2}, 16);
    const std::string name = WriteFont(strip, "widths");
    WriteText(name + ".bmp.description.txt", "x\n0 0 0 16\nA. 65: 5\nB. 66: 3\nD. 68: 2\n");
    CVQTexFontMapper font;
    ASSERT_TRUE(font.Load(name.c_str()));
    EXPECT_EQ(0, font.GetGlyphWidth('C'));
    struct Case {
        const char* text;
        int height;
        int width;
    } cases[] = {
        {"A", 16, 5},   {"A", 24, 8}, {"A", 32, 10},
        {"AB", 24, 13}, {"B", 8, 2},  {"@ACE\xFF", 24, 8}, // outside the codes and unlisted: no space
        {"DDD", 24, 9},
    };
    for (const Case& c : cases) {
        MemoryPicture picture(60, 40);
        picture.Fill(kPaper);
        font.SetBackgroundColor(RGB(255, 0, 0));
        ASSERT_TRUE(Draw(font, picture, 3, 2, c.text, c.height)) << c.text;
        const RECT drawn = picture.InkBounds(kPaper);
        EXPECT_EQ(3, drawn.left) << c.text << " at " << c.height;
        EXPECT_EQ(2, drawn.top) << c.text << " at " << c.height;
        EXPECT_EQ(c.width, drawn.right - drawn.left) << c.text << " at " << c.height;
        EXPECT_EQ(c.height, drawn.bottom - drawn.top) << c.text << " at " << c.height;
        EXPECT_EQ(c.width * c.height,
                  picture.CountPixels([](int r, int g, int b) { return r == 255 && g == 0 && b == 0; }));
    }
    MemoryPicture picture(8, 8);
    picture.Fill(kPaper);
    EXPECT_TRUE(Draw(font, picture, 0, 0, "@", 8));
    EXPECT_EQ(0, picture.InkBounds(kPaper).right);
    EXPECT_FALSE(Draw(font, picture, 0, 0, "A", 0));
    EXPECT_FALSE(font.DrawText(picture.GetHDC(), 0, 0, nullptr, 1, 8));
    EXPECT_FALSE(Draw(font, picture, 0, 0, "A", 1 << 30));
}

// One glyph of three columns: black, white, grey 64.
class TexFontTint : public ::testing::Test {
protected:
    void SetUp() override {
        GlyphStrip strip = WhiteStrip('A', {3}, 4);
        for (int y = 0; y < 4; ++y) {
            BYTE* black = strip.Pixel(0, y);
            black[0] = black[1] = black[2] = 0;
            BYTE* grey = strip.Pixel(2, y);
            grey[0] = grey[1] = grey[2] = 64;
        }
        this->strip = strip;
        name = WriteFont(strip, "tint");
        ASSERT_TRUE(font.Load(name.c_str()));
        font.SetTextColor(kText);
        font.SetBackgroundColor(kBackground);
    }
    void TearDown() override { RemoveFont(name); }

    static constexpr COLORREF kText = RGB(10, 50, 250);
    static constexpr COLORREF kBackground = RGB(200, 100, 0);
    void ExpectTinted(const MemoryPicture& picture) const {
        for (int y = 0; y < 4; ++y) {
            EXPECT_EQ(kText, picture.Pixel(0, y));
            EXPECT_EQ(kBackground, picture.Pixel(1, y));
            // Grey 64 is three quarters ink.
            const COLORREF grey = picture.Pixel(2, y);
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(0.25 * Channel(kBackground, i) + 0.75 * Channel(kText, i), Channel(grey, i), 1.0)
                    << i;
        }
    }

    GlyphStrip strip;
    std::string name;
    CVQTexFontMapper font;
};

TEST_F(TexFontTint, WhiteGivesTheBackgroundAndBlackTheTextColour) {
    MemoryPicture picture(3, 4);
    ASSERT_TRUE(Draw(font, picture, 0, 0, "A", 4));
    ExpectTinted(picture);

    // A glyph strip kept with a colour table tints the same.
    WriteGreyBmp(strip, name + ".bmp");
    CVQTexFontMapper grey;
    ASSERT_TRUE(grey.Load(name.c_str()));
    grey.SetTextColor(kText);
    grey.SetBackgroundColor(kBackground);
    MemoryPicture greyPicture(3, 4);
    ASSERT_TRUE(Draw(grey, greyPicture, 0, 0, "A", 4));
    ExpectTinted(greyPicture);
}

// Over a captured background, white shows the background pixel at its own place and black the text
// colour; outside the capture (and without one) glyphs blend over the background colour.
TEST_F(TexFontTint, BlendsOverTheCapturedBackground) {
    MemoryPicture scene(12, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x)
            ::SetPixel(scene.GetHDC(), x, y, RGB(20 * x, 25 * y, 90));
    MemoryPicture withoutCapture(3, 4);
    font.SetBackgroundMode(CVQTexFontMapper::eBlendOverCapture);
    ASSERT_TRUE(Draw(font, withoutCapture, 0, 0, "A", 4));
    EXPECT_EQ(kBackground, withoutCapture.Pixel(1, 0));

    // Captured 6 x 3 at (2, 1); the text is drawn there, 9 x 4 (three glyphs): reads past the capture.
    EXPECT_TRUE(font.CaptureBackground(scene.GetHDC(), RECT{2, 1, 8, 4}));
    MemoryPicture picture(12, 10);
    picture.Fill(kPaper);
    ASSERT_TRUE(Draw(font, picture, 2, 1, "AAA", 4));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 9; ++x) {
            const COLORREF got = picture.Pixel(2 + x, 1 + y);
            const bool inside = x < 6 && y < 3;
            if (x % 3 == 0) {
                EXPECT_EQ(kText, got) << x << "," << y;
            } else if (x % 3 == 1) {
                EXPECT_EQ(inside ? scene.Pixel(2 + x, 1 + y) : kBackground, got) << x << "," << y;
            }
        }
    EXPECT_TRUE(font.CaptureBackground(scene.GetHDC(), RECT{5, 5, 5, 9}));
    ASSERT_TRUE(Draw(font, picture, 0, 0, "A", 4));
    EXPECT_EQ(kBackground, picture.Pixel(1, 0));
}

// A font made with GDI, drawn plain, scaled and over a picture; written as a PNG to look at.
TEST(TexFontMapper, DrawsTextWithAGeneratedFont) {
    skingen::FontStyle style;
    style.height = 20;
    std::string name;
    ASSERT_TRUE(skingen::GenerateBitmapFont(style, 32, 126, TestOutputFolder(), "generated",
                                            skingen::eFontBmp, &name));
    CVQTexFontMapper font;
    ASSERT_TRUE(font.Load(name.c_str()));
    const int glyphHeight = font.GetGlyphHeight();
    ASSERT_GT(glyphHeight, 0);
    const std::string text = "Bitmap font: 0123 AaBb";
    MemoryPicture picture(400, 3 * glyphHeight + 30);
    for (int y = 2 * glyphHeight + 10; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            ::SetPixel(picture.GetHDC(), x, y, RGB(255 - x / 2, 120 + y, 60 + x / 4));
    font.SetTextColor(RGB(20, 20, 120));
    ASSERT_TRUE(Draw(font, picture, 4, 2, text, glyphHeight));
    font.SetTextColor(RGB(160, 0, 0));
    font.SetBackgroundColor(RGB(255, 240, 200));
    const int scaledHeight = glyphHeight * 3 / 2;
    ASSERT_TRUE(Draw(font, picture, 4, glyphHeight + 4, text, scaledHeight));
    const RECT area = {4, 2 * glyphHeight + 14, 390, picture.Height()};
    font.CaptureBackground(picture.GetHDC(), area);
    font.SetBackgroundMode(CVQTexFontMapper::eBlendOverCapture);
    font.SetTextColor(RGB(255, 255, 255));
    ASSERT_TRUE(Draw(font, picture, area.left, area.top, text, glyphHeight));
    EXPECT_TRUE(picture.SavePng(TestOutputFolder() + "/texfont_text.png"));

    // The first line has ink and is as wide as the font's widths.
    int width = 0;
    for (unsigned char c : text)
        width += font.GetGlyphWidth(c);
    MemoryPicture line(400, glyphHeight);
    font.SetBackgroundMode(0);
    font.SetBackgroundColor(RGB(255, 255, 255));
    font.SetTextColor(RGB(0, 0, 0));
    line.Fill(kPaper);
    ASSERT_TRUE(Draw(font, line, 0, 0, text, glyphHeight));
    EXPECT_EQ(width, line.InkBounds(kPaper).right);
    line.Fill(RGB(255, 255, 255));
    ASSERT_TRUE(Draw(font, line, 0, 0, text, glyphHeight));
    EXPECT_GT(line.CountPixels([](int r, int g, int b) { return r + g + b < 300; }), 50);
    RemoveFont(name);
}

// Damaged image and description pairs load or fail; a font that loads draws without fault.
TEST(TexFontMapper, DamagedFontFilesFailCleanly) {
    skingen::FontStyle style;
    style.height = 12;
    std::string bmpName;
    std::string pngName;
    ASSERT_TRUE(skingen::GenerateBitmapFont(style, 'A', 'H', TestOutputFolder(), "damagedSeedBmp",
                                            skingen::eFontBmp, &bmpName));
    ASSERT_TRUE(skingen::GenerateBitmapFont(style, 'A', 'H', TestOutputFolder(), "damagedSeedPng",
                                            skingen::eFontPng, &pngName));
    const std::string seeds[2][2] = {
        {ReadBytes(bmpName + ".bmp"), ReadBytes(bmpName + ".bmp.description.txt")},
        {ReadBytes(pngName + ".png"), ReadBytes(pngName + ".png.description.txt")},
    };
    const char* const pieces[] = {".", ":", " ", "\n", "-", "9", "999", "0x7fffffff", "300", "A"};
    std::mt19937 random(5107);
    const std::string base = FontPath("damaged");
    int loaded = 0;
    int failed = 0;
    for (int i = 0; i < 300; ++i) {
        RemoveFont(base);
        const int format = static_cast<int>(random() % 2);
        std::string image = seeds[format][0];
        std::string description = seeds[format][1];
        const int kind = static_cast<int>(random() % 3);
        if (kind != 1) // the image: bytes changed, or cut short
            for (int n = 1 + static_cast<int>(random() % 4); n > 0; --n) {
                if (random() % 8 == 0)
                    image.resize(random() % image.size());
                else if (!image.empty())
                    image[random() % (random() % 3 == 0 ? std::min<size_t>(image.size(), 64)
                                                        : image.size())] = static_cast<char>(random());
            }
        if (kind != 0) // the description: pieces put in or taken out
            for (int n = 1 + static_cast<int>(random() % 3); n > 0; --n) {
                const size_t at = random() % (description.size() + 1);
                if (random() % 2)
                    description.insert(at, pieces[random() % (sizeof(pieces) / sizeof(pieces[0]))]);
                else
                    description.erase(at, random() % 4);
            }
        const std::string imagePath = base + (format ? ".png" : ".bmp");
        WriteText(imagePath, image);
        WriteText(imagePath + ".description.txt", description);
        CVQTexFontMapper font;
        const bool ok = font.Load(base.c_str());
        ok ? ++loaded : ++failed;
        MemoryPicture picture(64, 24);
        EXPECT_EQ(ok, Draw(font, picture, 0, 0, "ABCDEFGH", 1 + static_cast<int>(random() % 24))) << i;
    }
    RemoveFont(base);
    RemoveFont(bmpName);
    RemoveFont(pngName);
    EXPECT_GT(loaded, 20);
    EXPECT_GT(failed, 20);
}
