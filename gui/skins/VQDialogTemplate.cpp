/*
 * Fills the option record of a skinned dialog from one section of a skin file.
 * ReadBeautyDialogTemplate first reads the images and the options mask, then lets the bits of that
 * mask decide which further keys are looked up. It hands the caption keys to ReadCaptionBarItem,
 * and uses ParseRegionPoints when the region outline sits in a separate file. The images have to
 * be read before the caption, which borrows the background image.
 */
#include "gui/skins/VQDialogTemplate.h"

#include "gui/core/VQIniReaderCache.h"
#include "gui/skins/VQSkinKeyReaders.h"

#include <cstring>

namespace {

const size_t kPointTextChars = 10239;

} // namespace

// Misses are counted in total, not in a row. With regionPoint0, 1 and 3 present, the misses are 2
// and 4 to 12, so the loop ends after regionPoint12. Values are appended to the text without a
// separator, so each one must bring its own.
void ParseRegionPoints(CVQIniFileReader* reader, std::string* text) {
    if (!reader || !text) return;
    const CVQTemplateKeyReader keys(reader, "REGION1", nullptr);
    int misses = 0;
    for (int j = 0; misses < 10; ++j) {
        std::string value;
        if (keys.Text("regionPoint" + std::to_string(j), &value, kPointTextChars))
            *text += value;
        else
            ++misses;
    }
}

// The keys are the prefix, a dot and the name, such as "caption.flags". ID and height are read
// too, but do not count towards the result.
bool ReadCaptionBarItem(VQCaptionBarItem* item, const char* folder, CVQIniFileReader* reader,
                        const char* section, const char* prefix) {
    if (!item || !reader || !section || !prefix) return false;
    const CVQTemplateKeyReader keys(reader, section, nullptr);
    const std::string p = std::string(prefix) + ".";
    bool any = false;
    unsigned flags = 0;
    if (keys.Names(p + "flags", &flags)) {
        item->flags = flags;
        any = true;
    }
    std::string value;
    if (keys.Text(p + "path", &value)) {
        any = true;
        // The two parts are joined as they are, so folder must already end with its backslash.
        const std::string path = std::string(folder ? folder : "") + value;
        std::memset(item->path, 0, sizeof(item->path));
        // The strict comparison keeps one byte for the terminator: with MAX_PATH at 260, a path of
        // 259 characters fits and one of 260 leaves the field empty.
        if (path.size() < sizeof(item->path)) std::memcpy(item->path, path.c_str(), path.size());
    }
    const std::pair<const char*, COLORREF*> colors[] = {{"fontcolor", &item->fontColor},
                                                        {"inactivecolor", &item->inactiveColor},
                                                        {"background", &item->background}};
    for (const auto& color : colors) {
        // Presence is asked for separately, so a colour key counts as found whatever its value is.
        any |= keys.Has(p + color.first);
        keys.PlainColor(p + color.first, color.second);
    }
    keys.Int(p + "ID", &item->id);
    keys.Int(p + "height", &item->height);
    any |= keys.Point(p + "position", &item->position);
    any |= keys.Rect(p + "area", &item->area);
    any |= ReadGenericOptions(&item->generic, reader, section, (p + "generic").c_str());
    return any;
}

bool ReadBeautyDialogTemplate(CVQIniFileReader* reader, const char* section, BeautyDialogOptions* o,
                              CVQControlTemplateCacheEntry* entry) {
    const CVQTemplateKeyReader keys(reader, section, entry);
    if (!o || !keys.IsValid()) return false;
    const bool ok = keys.Base(o, "CVQ_BeautyDialog");
    keys.DIB("backgroundDialogDib", "dibStandard", &o->backgroundImage.dib);
    keys.DIB("regionDialogDib", "dibStandard", &o->regionDib);
    keys.DIB("secondBackgroundDialogDib", "dibStandard", &o->secondBackground.dib);
    keys.DIB("thirdBackgroundDialogDib", "dibStandard", &o->thirdBackground.dib);
    keys.Options(&o->options);
    // Fields whose bit is clear keep the value they already have. A mask of 0xC, for example, has
    // the INIT and BACKGROUNDDIB bits, so flags, backgroundColor and backgroundplacement are read
    // and the other gated keys are skipped.
    const unsigned opt = o->options;
    if (opt & VQBDLG_OPT_INIT) {
        keys.Names("flags", &o->flags);
        keys.Color("backgroundColor", &o->backgroundColor);
    }
    if ((opt & VQBDLG_OPT_PREINITGENERIC) && !keys.Generic("background", &o->background)) {
        // The older key set.
        tagsVQGUIGenericOptions& g = o->background;
        keys.Names16("generic.Type", &g.type);
        keys.Rect("generic.Borders", &g.borders);
        keys.Names16("generic.Tile", &g.center);
        keys.Names("generic.TileLeft", &g.left);
        keys.Names("generic.TileTop", &g.top);
        keys.Names("generic.TileRight", &g.right);
        keys.Names("generic.TileBottom", &g.bottom);
        g.quality = 1;
    }
    if (opt & VQBDLG_OPT_BACKGROUNDDIB) keys.Rect("backgroundplacement", &o->backgroundImage.placement);
    if (opt & VQBDLG_OPT_SECONDBACKGROUNDDIB)
        keys.Rect("secondbackgroundplacement", &o->secondBackground.placement);
    if (opt & VQBDLG_OPT_THIRDBACKGROUNDDIB)
        keys.Rect("thirdbackgroundplacement", &o->thirdBackground.placement);
    if (opt & VQBDLG_OPT_REGIONDIB) keys.Generic("regionDIB", &o->regionGeneric);
    if (opt & VQBDLG_OPT_REGIONCORNERS) {
        o->regionCorners = {0, 0};
        keys.Point("regionCorners", &o->regionCorners);
    }
    if (opt & VQBDLG_OPT_REGIONPOINTS) {
        std::string value;
        keys.Text("regionPoints", &value, kPointTextChars);
        // The value of regionPoints is either the name of an INI file in the template folder or
        // the point list itself. It is tried as a file first, and when no reader is obtained the
        // text is parsed directly.
        std::string folder = entry->GetFolder();
        if (!folder.empty() && folder.back() != '\\') folder += '\\';
        std::string points;
        CVQIniFileReader* regionFile =
            value.empty() ? nullptr : GetIniFileReader((folder + value).c_str(), false);
        if (regionFile)
            ParseRegionPoints(regionFile, &points);
        else
            points = value;
        std::vector<RECT> records;
        ParsePointList(points.c_str(), &records);
        // The swap replaces the former points as a whole, so an empty list clears them.
        o->regionPoints.swap(records);
    }
    if (opt & VQBDLG_OPT_DIALOGBORDER) keys.Rect("dialogBorders", &o->dialogBorders);
    if (opt & VQBDLG_OPT_CAPTIONFONT) {
        // Only the pointer is copied, so the caption and the background share one image.
        o->caption.dib = o->backgroundImage.dib;
        ReadCaptionBarItem(&o->caption, entry->GetFolder(), reader, section, "caption");
    }
    if (opt & VQBDLG_OPT_CAPTIONBARHEIGHT) keys.Atol("captionbar", &o->captionBarHeight);
    if (opt & VQBDLG_OPT_DARKEN_SURFACE) {
        keys.Atol("darkensurface.targetAlpha", &o->targetAlpha);
        keys.Atol("darkensurface.blendInDuration", &o->blendInDuration);
        keys.Atol("darkensurface.blendInDelay", &o->blendInDelay);
        keys.Atol("darkensurface.blendOutDuration", &o->blendOutDuration);
        keys.Atol("darkensurface.blendOutDelay", &o->blendOutDelay);
        keys.Color("darkensurface.blendColor", &o->blendColor);
    }
    // The result reflects Base alone; optional keys that are absent do not make the read fail.
    return ok;
}
