// Loads a skin file, reports its templates and writes a contact sheet of their images and of the live
// controls made from the templates of every class that has a picturer (tools/skinviewer/Live*.cpp).
//   skinviewer <skin file> <sheet.png>
//   skinviewer --gallery <dialog INI> <gallery.png>
#include "gui/graphics/VQGDIPlusToken.h"
#include "gui/graphics/VQNineGrid.h"
#include "gui/graphics/VQ_DIB.h"
#include "gui/skins/VQControlTemplateCacheEntry.h"
#include "gui/skins/VQStringAndIntTable.h"
#include "gui/skins/VQGUIUtils.h"
#include "platform/WinGdiPlus.h"
#include "tools/skinviewer/Gallery.h"
#include "tools/skinviewer/LiveSheet.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

namespace gp = Gdiplus::DllExports;

const int kMargin = 8;
const int kLabelHeight = 16;

// One labelled line of the sheet. The image pointers are borrowed, from the template file or from
// the live pictures, so both must outlive the rows.
struct SheetRow {
    std::string label;
    std::vector<CVQ_DIBBase*> images;
    // Each image once at its own size (the live controls' pictures).
    bool ownSize = false;
};

bool EndsWithNoCase(const std::string& text, const char* suffix) {
    const size_t n = std::strlen(suffix);
    // The size test comes first, since a text shorter than the suffix would make the pointer start
    // before the text.
    return text.size() >= n && _stricmp(text.c_str() + text.size() - n, suffix) == 0;
}

bool IsNamesKey(const std::string& key) {
    // The keys whose values are lists of names joined by vertical bars; the match is exact, case
    // included.
    static const char* const kKeys[] = {"options",    "optionsToAdd",  "optionsToRemove", "flags",
                                        "flagsToAdd", "extendedFlags", "styleEx",         "textFormat"};
    for (const char* k : kKeys)
        if (key == k) return true;
    return false;
}

// Names of a vertical-bar list that the vocabulary does not know.
std::string UnknownNames(const std::string& value) {
    std::string unknown;
    const CVQStringAndIntTable* table = GetStringAndIntTable();
    size_t start = 0;
    // With "ab|cd" the first pass takes "ab" and sets start to 3; the second finds no bar, takes
    // "cd" up to the size of 5 and sets start to 6, which ends the loop. Without a table nothing
    // is checked and the answer is empty.
    while (table && start <= value.size()) {
        size_t end = value.find('|', start);
        if (end == std::string::npos) end = value.size();
        std::string name = value.substr(start, end - start);
        // Every space goes, inside a name as well as around it, so "A | B" is looked up as "A" and
        // "B". An empty piece between two bars is passed over.
        name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
        if (!name.empty() && table->Lookup(name.c_str()) == -1)
            unknown += (unknown.empty() ? "" : ", ") + name;
        start = end + 1;
    }
    return unknown;
}

// Reports one template; collects the images its keys name (or the default image when none).
SheetRow Report(CVQControlTemplateCacheEntry& entry, const ControlTemplateEntry& section, int* badKeys) {
    SheetRow row;
    row.label = section.section + " (" + section.className + ")";
    std::printf("[%s] class %s%s\n", section.section.c_str(), section.className.c_str(),
                section.readOk ? "" : ", a base or referenced template is missing");
    CVQIniFileReader* reader = entry.GetIniReader();
    // The section's own keys, then those of its bases (each section once).
    std::vector<std::string> chain = {section.section};
    // The list grows while it is walked, so the loop uses an index: push_back may move the strings
    // and would break an iterator. The search for a name already present stops a circle of bases,
    // such as A on B on A, from running for ever.
    for (size_t i = 0; i < chain.size(); ++i) {
        CVqString base;
        reader->GetString(chain[i].c_str(), "baseTemplate", "", base);
        const std::string name(base);
        if (!name.empty() && entry.FindSection(name.c_str()) >= 0 &&
            std::find(chain.begin(), chain.end(), name) == chain.end())
            chain.push_back(name);
    }
    // The reader is given one size, sizeof(key), for both buffers, so the two must stay equally
    // large.
    char key[512], value[512];
    for (size_t i = 0; i < chain.size(); ++i)
        for (bool more = reader->GetFirstEntry(chain[i].c_str(), key, value, sizeof(key)); more;
             more = reader->GetNextEntry(chain[i].c_str(), key, value, sizeof(key))) {
            const std::string k(key);
            // Keys of a base are reported with the base itself.
            if (i > 0 && !EndsWithNoCase(k, "Dib")) continue;
            if (EndsWithNoCase(k, "Dib") && value[0]) {
                // The pointer is only borrowed from the entry; this tool does not free it.
                CVQ_DIBBase* image = entry.GetDIB(value);
                if (!image) {
                    // A base's missing image is passed over here and counted in the base's own
                    // report, so that one wrong key is not counted again for each template built
                    // on it.
                    if (i > 0) continue;
                    std::printf("  bad key %s=%s: no such image\n", key, value);
                    ++*badKeys;
                } else {
                    std::printf("  image %s=%s (%d x %d)%s%s\n", key, value, image->GetWidth(),
                                std::abs(image->GetHeight()), i > 0 ? " from " : "",
                                i > 0 ? chain[i].c_str() : "");
                    // An image named by several keys, or by a template and its base, is printed
                    // each time but drawn once.
                    if (std::find(row.images.begin(), row.images.end(), image) == row.images.end())
                        row.images.push_back(image);
                }
            } else if (IsNamesKey(k)) {
                const std::string unknown = UnknownNames(value);
                if (!unknown.empty()) {
                    std::printf("  bad key %s: unknown names %s\n", key, unknown.c_str());
                    ++*badKeys;
                }
            }
        }
    // A template without an image of its own still gets something to look at, if the file has the
    // standard image.
    if (row.images.empty())
        if (CVQ_DIBBase* standard = entry.GetDIB("dibStandard")) row.images.push_back(standard);
    return row;
}

// The sizes an image is drawn at: its own and two stretched ones, or only its own; returns the count.
int Sizes(const CVQ_DIBBase* image, bool ownSize, SIZE sizes[3]) {
    // The height of a DIB can be negative to mark its row order, so its absolute value is taken.
    // An image of 40 x 20 gives 40 x 20, 80 x 20 and 60 x 40: as it is, wider only, and larger
    // both ways. The answer tells how many entries of sizes are filled.
    const int w = image->GetWidth(), h = std::abs(image->GetHeight());
    sizes[0] = {w, h};
    if (ownSize) return 1;
    sizes[1] = {w * 2, h};
    sizes[2] = {w + w / 2, h * 2};
    return 3;
}

void DrawImage(HDC dst, const CVQ_DIBBase* image, const RECT& target) {
    // Copies the image pixel by pixel into a 32-bit top-down bitmap, whatever its own depth, and
    // lets DrawSkinBitmap stretch that onto the target with fixed borders.
    const int w = image->GetWidth(), h = std::abs(image->GetHeight());
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC src = CreateCompatibleDC(dst);
    HBITMAP bitmap = CreateDIBSection(dst, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    // Either of the two may have failed, so each is freed by itself; the image's place on the
    // sheet then stays blank.
    if (!src || !bitmap) {
        if (bitmap) DeleteObject(bitmap);
        if (src) DeleteDC(src);
        return;
    }
    auto* pixels = static_cast<DWORD*>(bits);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const COLORREF c = image->GetPixelAt(x, y);
            // A COLORREF has red in its low byte and a 32-bit DIB pixel has blue there, so the
            // channels are swapped: RGB(255, 0, 0) is 0x000000FF and is stored as 0x00FF0000.
            pixels[y * w + x] = GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c);
        }
    HGDIOBJ old = SelectObject(src, bitmap);
    tagsVQGUIGenericOptions options;
    options.source = {0, 0, w, h};
    // A quarter of the shorter side: 40 x 20 gives borders of 5. A side below 4 pixels gives 0, so
    // the whole image is centre and stretches.
    const int border = std::min(w, h) / 4;
    options.borders = {border, border, border, border};
    options.center = VQDIB_IMG_STRETCH;
    options.flags = VQDIB_IMG_FLAG_TRANSPARENT; // the key colour 0xFF00FF of the skin images
    DrawSkinBitmap(dst, &target, src, &options, false);
    // A bitmap cannot be deleted while it is selected into a DC, so the old one is put back first.
    SelectObject(src, old);
    DeleteObject(bitmap);
    DeleteDC(src);
}

} // namespace

bool FindPngEncoder(CLSID* clsid) {
    UINT count = 0, size = 0;
    if (gp::GdipGetImageEncodersSize(&count, &size) != Gdiplus::Ok || size == 0) return false;
    // The size is in bytes and covers more than count structures, because the strings they point
    // to lie in the same buffer. The class id is therefore copied out before the buffer is freed.
    std::vector<BYTE> buffer(size);
    auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    if (gp::GdipGetImageEncoders(count, size, codecs) != Gdiplus::Ok) return false;
    for (UINT i = 0; i < count; ++i)
        if (codecs[i].MimeType &&
            std::wcscmp(reinterpret_cast<const wchar_t*>(codecs[i].MimeType), L"image/png") == 0) {
            *clsid = codecs[i].Clsid;
            return true;
        }
    return false;
}

namespace {

// The width of a label as the sheet's DC draws it.
int LabelWidth(const std::string& label) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    SIZE extent = {0, 0};
    // A new memory DC has the same default font as the one WriteSheet draws with, so the measured
    // width fits. Without a DC the width is 0.
    if (dc) GetTextExtentPoint32A(dc, label.c_str(), static_cast<int>(label.size()), &extent);
    if (dc) DeleteDC(dc);
    return extent.cx;
}

// Runs over the rows twice, first to find the size of the sheet and then to draw on it. Both
// passes must step x and y in the same way, or images would fall outside the bitmap.
bool WriteSheet(const std::vector<SheetRow>& rows, const char* pngPath, int* widthOut, int* heightOut) {
    // One row with a 40 x 20 template image: x goes from 8 to 56, 144 and 212 and the tallest size
    // is 40, so the height becomes 8 + 16 + 40 + 8 = 72 and the width stays at its minimum of 216.
    int width = 2 * kMargin + 200, height = kMargin;
    for (const SheetRow& row : rows) {
        if (row.ownSize) width = std::max(width, 2 * kMargin + LabelWidth(row.label));
        int x = kMargin, tallest = 0;
        for (const CVQ_DIBBase* image : row.images) {
            SIZE sizes[3];
            const int count = Sizes(image, row.ownSize, sizes);
            for (int i = 0; i < count; ++i) {
                const SIZE& s = sizes[i];
                x += s.cx + kMargin;
                tallest = std::max<int>(tallest, s.cy);
            }
        }
        width = std::max(width, x);
        height += kLabelHeight + tallest + kMargin;
    }
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP sheet = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ReleaseDC(nullptr, screen);
    if (!dc || !sheet) return false;
    HGDIOBJ old = SelectObject(dc, sheet);
    RECT all = {0, 0, width, height};
    // The same grey that the live pictures use as their ground, so that they show no visible box
    // on the sheet.
    HBRUSH white = CreateSolidBrush(RGB(236, 236, 236));
    FillRect(dc, &all, white);
    DeleteObject(white);
    SetBkMode(dc, TRANSPARENT);
    int y = kMargin;
    for (const SheetRow& row : rows) {
        TextOutA(dc, kMargin, y, row.label.c_str(), static_cast<int>(row.label.size()));
        y += kLabelHeight;
        int x = kMargin, tallest = 0;
        for (const CVQ_DIBBase* image : row.images) {
            SIZE sizes[3];
            const int count = Sizes(image, row.ownSize, sizes);
            for (int i = 0; i < count; ++i) {
                const SIZE& s = sizes[i];
                DrawImage(dc, image, RECT{x, y, x + s.cx, y + s.cy});
                x += s.cx + kMargin;
                tallest = std::max<int>(tallest, s.cy);
            }
        }
        y += tallest + kMargin;
    }
    // GDI may still hold drawing back, and GDI+ reads the pixels straight from memory, so the
    // flush has to come first.
    GdiFlush();
    vqlibs::graphics::EnsureGdiplusStarted();
    CLSID png;
    bool ok = FindPngEncoder(&png);
    Gdiplus::GpBitmap* bitmap = nullptr;
    if (ok)
        ok = gp::GdipCreateBitmapFromScan0(width, height, width * 4, PixelFormat32bppRGB,
                                           static_cast<BYTE*>(bits), &bitmap) == Gdiplus::Ok;
    if (ok) {
        std::wstring wide(pngPath, pngPath + std::strlen(pngPath));
        ok = gp::GdipSaveImageToFile(bitmap, reinterpret_cast<const WCHAR*>(wide.c_str()), &png, nullptr) ==
             Gdiplus::Ok;
        gp::GdipDisposeImage(bitmap);
    }
    SelectObject(dc, old);
    DeleteObject(sheet);
    DeleteDC(dc);
    *widthOut = width;
    *heightOut = height;
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    // The gallery mode takes over completely, and its result becomes the exit code.
    if (argc == 4 && std::strcmp(argv[1], "--gallery") == 0) return RunGallery(argv[2], argv[3]);
    if (argc != 3) {
        std::fprintf(stderr, "usage: skinviewer <skin file> <sheet.png>\n       skinviewer --make-sample <folder>\n"
                             "       skinviewer --gallery <dialog INI> <gallery.png>\n");
        return 2;
    }
    // Load wants folder and file apart. "skins/a.ini" becomes "skins\a.ini" and splits into
    // "skins\" and "a.ini"; a path without a slash gives an empty folder.
    std::string path = argv[1];
    std::replace(path.begin(), path.end(), '/', '\\');
    const size_t slash = path.find_last_of('\\');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    // Declared before the rows because it provides the images that they point to.
    CVQControlTemplateCacheEntry entry;
    if (!entry.Load(folder.c_str(), file.c_str())) {
        std::fprintf(
            stderr,
            "skinviewer: %s is not a usable skin file (missing, unreadable, or a default image of its "
            "[general] section cannot be read)\n",
            argv[1]);
        return 1;
    }
    if (entry.GetSectionCount() == 0) {
        std::fprintf(stderr, "skinviewer: %s holds no template section\n", argv[1]);
        return 1;
    }
    std::vector<SheetRow> rows;
    int badKeys = 0;
    // The live controls' pictures stay alive until the sheet is written.
    std::vector<LivePictures> live;
    // An upper bound: each section adds at most one set of pictures, and so does each extra
    // picturer.
    live.reserve(entry.GetSectionCount() + LiveExtraPicturers().size());
    auto addLive = [&](const LivePictures& pictures) {
        live.push_back(pictures);
        SheetRow row;
        row.label = pictures.label;
        // The raw pointers are taken from the copy kept in live, since the caller's own object
        // ends with its loop step.
        for (const SmartPointer<CVQ_DIB>& picture : live.back().pictures)
            row.images.push_back(picture.Get());
        row.ownSize = true;
        rows.push_back(row);
    };
    // Set before the first picturer runs, because some follow references to other sections through
    // it, and cleared after the last one, so that no pointer to this local object remains.
    SetLiveTemplateFile(&entry);
    for (int i = 0; i < entry.GetSectionCount(); ++i) {
        const ControlTemplateEntry section = entry.GetSection(i);
        rows.push_back(Report(entry, section, &badKeys));
        for (LivePicturer picturer : LivePicturers()) {
            // Fresh for each picturer, since one that answers false may already have put a label
            // or some pictures in it. The first that answers true ends the search, and its row
            // comes right after the report of the section.
            LivePictures pictures;
            if (picturer(section, &pictures)) {
                addLive(pictures);
                break;
            }
        }
    }
    for (LiveExtraPicturer picturer : LiveExtraPicturers()) {
        LivePictures pictures;
        // No break here: every extra picturer gets its turn and may add a row of its own.
        if (picturer(entry, &pictures)) addLive(pictures);
    }
    SetLiveTemplateFile(nullptr);
    int width = 0, height = 0;
    if (!WriteSheet(rows, argv[2], &width, &height)) {
        std::fprintf(stderr, "skinviewer: cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("%d templates, %d bad keys; contact sheet %s (%d x %d)\n", entry.GetSectionCount(), badKeys,
                argv[2], width, height);
    // Bad keys are only counted and printed; they do not change the exit code, which is 1 for a
    // skin that cannot be used or a sheet that cannot be written, and 2 for wrong arguments.
    return 0;
}
