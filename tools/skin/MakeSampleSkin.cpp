// Writes the sample skin (images, "sample.skin" and the gallery dialog "gallery.ini") into a folder.
//   makesampleskin <folder>
#include "tools/skin/FontGenerator.h"
#include "tools/skin/SampleGallery.h"
#include "tools/skin/SkinGenerator.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: makesampleskin <folder>\n");
        return 2;
    }
    std::string folder = argv[1];
    if (!folder.empty() && folder.back() != '\\' && folder.back() != '/') folder += '\\';
    CreateDirectoryA(folder.c_str(), nullptr);
    if (!WriteSampleSkin(folder)) {
        std::fprintf(stderr, "makesampleskin: cannot write the sample skin into %s\n", folder.c_str());
        return 1;
    }
    if (!WriteSampleGallery(folder)) {
        std::fprintf(stderr, "makesampleskin: cannot write the gallery dialog into %s\n", folder.c_str());
        return 1;
    }
    // The skin's bitmap font: the printable ASCII codes.
    std::string font;
    if (!skingen::GenerateBitmapFont(skingen::FontStyle(), 32, 126, folder.substr(0, folder.size() - 1),
                                     "font", skingen::eFontBmp, &font)) {
        std::fprintf(stderr, "makesampleskin: cannot write the bitmap font into %s\n", folder.c_str());
        return 1;
    }
    std::printf("sample skin written to %ssample.skin, bitmap font %s\n", folder.c_str(), font.c_str());
    return 0;
}
