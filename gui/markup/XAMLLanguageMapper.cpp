/*
 * Maps nodes of the caption markup to graphical entities and to changes in an EntityFormat.
 * createEntity chooses the object from the tag name, and applyAttributes then updates the caller's
 * format and, for a hyperlink, fills the entity with its target, text and colours. The format is
 * changed in place and attributes that are absent leave it alone, so values set by the caller
 * carry through. Bold and italic tags produce no entity; they act through the format alone.
 */
#include "gui/markup/XAMLLanguageMapper.h"

#include "gui/markup/HyperLink.h"
#include "gui/markup/MarkupStrings.h"
#include "gui/markup/SpecialCharacter.h"

#include <climits>
#include <cstdlib>

using common::general::io::XMLNode;

namespace {

const char* const kTextBlock = "textblock";
const char* const kLineBreak = "linebreak";
const char* const kHyperLink = "hyperlink";
const char* const kBold = "bold";
const char* const kItalic = "italic";
const char* const kFontWeight = "fontweight";
const char* const kFontFamily = "fontfamily";
const char* const kFontSize = "fontsize";
const char* const kForeground = "foreground";
const char* const kTextAlignment = "textalignment";
const char* const kNavigateURL = "NavigateURL";
const char* const kContent = "Content";
const char* const kMouseOver = "mouseover";
const char* const kMouseDown = "mousedown";

const int kBoldWeight = 700;
// Font heights beyond this many pixels (either sign) are taken as this many.
const int kMaxFontHeight = 1024;

// Leading hexadecimal digits of the piece; 0 when there are none.
unsigned char HexByte(const std::string& piece) {
    // "1f" gives 1, then 1 * 16 + 15 = 31; "1g" stops at 1. The callers pass two characters, so
    // the value stays within 255 and the cast loses nothing.
    unsigned value = 0;
    for (char c : piece) {
        int digit = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
        if (digit < 0) break;
        value = value * 16 + static_cast<unsigned>(digit);
    }
    return static_cast<unsigned char>(value);
}

// Leading decimal number (with its sign), clamped to int; 0 when there is none.
int DecimalValue(const std::string& text) {
    // strtoll itself stops at the limits of long long, so the clamps below also hold for longer
    // numbers: "3000000000" becomes INT_MAX, and "12px" reads as 12.
    long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// A font size as read, its magnitude clamped to what a caption can show.
int FontHeightValue(const std::string& text) {
    const int value = DecimalValue(text);
    // The sign survives the clamp: "5000" gives 1024, "-2000" gives -1024 and "-12" stays -12.
    if (value > kMaxFontHeight) return kMaxFontHeight;
    if (value < -kMaxFontHeight) return -kMaxFontHeight;
    return value;
}

// The fallback covers an empty value only; a colour that is present but not recognised becomes
// parseColor's black.
EntityColor ColorOr(const std::string& value, EntityColor fallback) {
    return value.empty() ? fallback : XAMLLanguageMapper::parseColor(value);
}

} // namespace

// The language number is ignored: each call makes a new XAML mapper.
SmartPointer<ILanguageMapper> CreateLanguageMapper(int /*language*/) {
    return SmartPointer<ILanguageMapper>(new XAMLLanguageMapper());
}

SmartPointer<IGraphicalEntity> XAMLLanguageMapper::createEntity(const std::string& name) {
    const std::string lower = markup::LowerCased(name);
    if (lower == kTextBlock) return SmartPointer<IGraphicalEntity>(new SimpleString());
    if (lower == kLineBreak)
        return SmartPointer<IGraphicalEntity>(new SpecialCharacter(SpecialCharacter::kLineBreak));
    if (lower == kHyperLink) return SmartPointer<IGraphicalEntity>(new HyperLink());
    // Text nodes, bold, italic and unknown tags end here, so callers must expect an empty pointer.
    return SmartPointer<IGraphicalEntity>();
}

SmartPointer<IGraphicalEntity> XAMLLanguageMapper::createEntity(const XMLNode& node) {
    return createEntity(node.getName());
}

void XAMLLanguageMapper::ApplyFontAttributes(const XMLNode& node, bool hyperlink, EntityFormat& format) {
    // Any other value keeps the weight that came in; there is no way back to normal weight through
    // this attribute.
    if (node.getAttribute(kFontWeight) == kBold) format.weight = kBoldWeight;
    const std::string family = node.getAttribute(kFontFamily);
    if (!family.empty()) format.face = family;
    const std::string size = node.getAttribute(kFontSize);
    // A size without leading digits, such as "large", sets the height to 0 rather than keeping the
    // old one.
    if (!size.empty()) format.height = FontHeightValue(size);
    // These link defaults must come before the foreground attribute: a hyperlink with foreground
    // "red" ends up red but still underlined.
    if (hyperlink) {
        format.underline = 1;
        format.color = EntityColor(0, 0, 255);
    }
    const std::string foreground = node.getAttribute(kForeground);
    if (!foreground.empty()) format.color = parseColor(foreground);
}

void XAMLLanguageMapper::applyFormatAttributes(const XMLNode& node, EntityFormat& format) {
    // Compared as written, without the lower-casing that createEntity does.
    const std::string name = node.getName();
    if (name == kTextBlock || name == kHyperLink)
        ApplyFontAttributes(node, name == kHyperLink, format);
    else if (name == kItalic)
        format.italic = 1;
    else if (name == kBold)
        format.weight = kBoldWeight;
}

void XAMLLanguageMapper::applyAttributes(SmartPointer<IGraphicalEntity> entity, const XMLNode& node,
                                         EntityFormat& format) {
    // Runs before the entity checks, so the format changes even when there is no entity, and the
    // link below receives the finished format.
    applyFormatAttributes(node, format);
    if (!entity || node.getName() != kHyperLink) return;
    SmartPointer<HyperLink> link(entity);
    if (!link) return;
    link->setNavigateURL(node.getAttribute(kNavigateURL));
    link->setText(node.getAttribute(kContent));
    link->setFormat(format);
    link->setHoverColors(ColorOr(node.getAttribute(kMouseOver), EntityColor(80, 120, 255)),
                         ColorOr(node.getAttribute(kMouseDown), EntityColor(10, 0, 130)));
}

// Horizontal is 0 for left, 1 for center and 2 for right. Other values and other tags leave it as
// the caller set it, and vertical is not touched.
void XAMLLanguageMapper::getTextAlignment(const XMLNode& node, int& horizontal, int& /*vertical*/) {
    if (node.getName() != kTextBlock) return;
    const std::string alignment = node.getAttribute(kTextAlignment);
    if (alignment == "center")
        horizontal = 1;
    else if (alignment == "right")
        horizontal = 2;
    else if (alignment == "left")
        horizontal = 0;
}

EntityColor XAMLLanguageMapper::parseColor(const std::string& value) {
    // "#ff8000" splits into "ff", "80" and "00", giving 255, 128 and 0. The short form "#fff" has
    // four characters, so it falls through to the names and ends as black.
    if (value.find('#') != std::string::npos && value.size() == 7)
        return EntityColor(HexByte(value.substr(1, 2)), HexByte(value.substr(3, 2)),
                           HexByte(value.substr(5, 2)));
    const std::string name = markup::LowerCased(value);
    if (name == "blue") return EntityColor(0, 0, 255);
    if (name == "red") return EntityColor(255, 0, 0);
    // Full green, brighter than the CSS colour of that name, which is (0, 128, 0).
    if (name == "green") return EntityColor(0, 255, 0);
    return EntityColor();
}
