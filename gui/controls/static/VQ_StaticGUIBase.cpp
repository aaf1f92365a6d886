/*
 * Holds the static's appearance settings and picks the font and colour for the state being drawn,
 * before DrawAll paints. Setters store their value and mark the look dirty; fonts are not made
 * there but at the next draw or font query. SelectFont turns a state's font description into a GDI
 * font, reusing one from m_madeFonts where the finished descriptions match, and then prunes that
 * list. The drawing state carried from one draw to the next is m_font together with
 * m_pCurrentColor.
 */
#include "gui/controls/static/VQ_StaticGUIBase.h"

#include "gui/controls/static/VQStaticFlags.h"
#include "gui/core/VQCoreSettings.h"
#include "gui/core/VQFontSubstitution.h"
#include "gui/core/VQ_ControlBase.h"
#include "gui/markup/VQMarkupTextDocument.h"

#include <algorithm>
#include <cstring>

namespace {

// Makes a new object on each call, so looks do not share their default options and changing one
// leaves the others alone.
SmartPointer<tagsVQGUIGenericOptions> MakeDefaultGenericOptions() {
    SmartPointer<tagsVQGUIGenericOptions> options(new tagsVQGUIGenericOptions);
    options->type = 1;
    options->borders = RECT{10, 0, 10, 0};
    options->left = 4;
    options->top = 2;
    options->right = 4;
    options->bottom = 2;
    options->center = 1;
    options->quality = 1;
    return options;
}

} // namespace

// The properties receive the address of m_self, not its value, so they can be built before m_self
// itself is set. m_pCurrentColor starts at the text colour so that a first draw without any state
// font still has a valid colour.
CVQ_StaticGUIBase::CVQ_StaticGUIBase()
    : minTextExtent(&m_self, &CVQ_StaticGUIBase::SetMinTextExtent, &CVQ_StaticGUIBase::GetMinTextExtent),
      maxTextExtent(&m_self, &CVQ_StaticGUIBase::SetMaxTextExtent, &CVQ_StaticGUIBase::GetMaxTextExtent),
      scrollOffset(&m_self, &CVQ_StaticGUIBase::SetScrollOffset, &CVQ_StaticGUIBase::GetScrollOffset),
      normalFont(&m_self, &CVQ_StaticGUIBase::SetNormalFont, &CVQ_StaticGUIBase::GetNormalFont),
      disabledFont(&m_self, &CVQ_StaticGUIBase::SetDisabledFont, &CVQ_StaticGUIBase::GetDisabledFont),
      activeFont(&m_self, &CVQ_StaticGUIBase::SetActiveFont, &CVQ_StaticGUIBase::GetActiveFont),
      font(&m_self, &CVQ_StaticGUIBase::GetFont),
      disabledColor(&m_self, &CVQ_StaticGUIBase::SetDisabledColor, &CVQ_StaticGUIBase::GetDisabledColor),
      activeColor(&m_self, &CVQ_StaticGUIBase::SetActiveColor, &CVQ_StaticGUIBase::GetActiveColor),
      backgroundColor(&m_self, &CVQ_StaticGUIBase::SetBackgroundColor,
                      &CVQ_StaticGUIBase::GetBackgroundColor),
      icon(&m_self, &CVQ_StaticGUIBase::SetIcon, &CVQ_StaticGUIBase::GetIcon),
      iconRect(&m_self, &CVQ_StaticGUIBase::SetIconRect, &CVQ_StaticGUIBase::GetIconRect),
      backgroundDIB(&m_self, &CVQ_StaticGUIBase::SetBackgroundDIB, &CVQ_StaticGUIBase::GetBackgroundDIB),
      genericOptions(&m_self, &CVQ_StaticGUIBase::SetGenericOptions, &CVQ_StaticGUIBase::GetGenericOptions),
      m_self(this), m_pCurrentColor(&m_textColor), m_genericOptions(MakeDefaultGenericOptions()) {}

// The properties reach the look through m_self, so clearing it leaves them no owner while the
// members are being destroyed.
CVQ_StaticGUIBase::~CVQ_StaticGUIBase() {
    m_self = nullptr;
}

void CVQ_StaticGUIBase::SetDirty(CVQ_ControlBase*) {
    Touch();
}

bool CVQ_StaticGUIBase::IsUpToDate() const {
    return !m_bDirty;
}

// Font and colour change together: a state without a font of its own keeps both from the previous
// draw. With only a normal font set, a disabled draw after a normal one still uses the normal font
// and the text colour. The colour is kept as a pointer to the member, so a later colour change
// needs no new selection.
void CVQ_StaticGUIBase::DrawState(IVQMemoryRC* rc, CVQ_ControlBase* control,
                                  const SmartPointer<LOGFONTA>& stateFont, RGBAColor<short>* stateColor) {
    if (stateFont.Get()) {
        SelectFont(stateFont, control);
        m_pCurrentColor = stateColor;
    }
    DrawAll(rc, control);
}

void CVQ_StaticGUIBase::DrawNormal(IVQMemoryRC* rc, CVQ_ControlBase* control) {
    // A null control counts as inactive and gets the normal font and colour.
    const bool active = control != nullptr && (control->GetState() & VQS_STATE_ACTIVE) != 0;
    if (active)
        DrawState(rc, control, m_activeFont, &m_activeColor);
    else
        DrawState(rc, control, m_normalFont, &m_textColor);
}

void CVQ_StaticGUIBase::DrawDisabled(IVQMemoryRC* rc, CVQ_ControlBase* control) {
    DrawState(rc, control, m_disabledFont, &m_disabledColor);
}

void CVQ_StaticGUIBase::DrawHighlighted(IVQMemoryRC* rc, CVQ_ControlBase* control) {
    DrawNormal(rc, control);
}

void CVQ_StaticGUIBase::DrawPressed(IVQMemoryRC* rc, CVQ_ControlBase* control) {
    DrawNormal(rc, control);
}

// Works on a copy, so the stored description stays unscaled and repeated calls do not scale twice.
// At 144 dpi a height of -12 becomes MulDiv(-12, 144, 96) = -18. The result is the key of the font
// list, so SelectFont and DropUnusedFonts must both obtain it here.
LOGFONTA CVQ_StaticGUIBase::MadeFrom(const LOGFONTA& description, CVQ_ControlBase* control) {
    LOGFONTA made = description;
    if (control != nullptr && control->GetScaleWithDpi() != 0)
        made.lfHeight = ::MulDiv(made.lfHeight, VQCoreSettings().dpiY, 96);
    SubstituteFontFace(NULL, &made, true, 0, 0);
    return made;
}

void CVQ_StaticGUIBase::SelectFont(SmartPointer<LOGFONTA> description, CVQ_ControlBase* control) {
    if (!description.Get()) return;
    if (m_nAdvancedTextMode != 0) {
        // GDI counts these angles in tenths of a degree, so mode 90 gives 900. The pointer shares
        // the description with the state font, so the angle lands there too, and DropUnusedFonts
        // later computes the same key.
        description->lfEscapement = m_nAdvancedTextMode * 10;
        description->lfOrientation = m_nAdvancedTextMode * 10;
    }
    // The comparison covers the whole structure, including bytes behind the face name's
    // terminator. A difference there costs an extra font but never selects a wrong one.
    const LOGFONTA made = MadeFrom(*description, control);
    if (m_font.Get() && m_font->GetSafeHandle() != NULL &&
        std::memcmp(&made, &m_fontMadeFrom, sizeof made) == 0)
        return;
    SmartPointer<CFont> font;
    for (const MadeFont& entry : m_madeFonts)
        if (std::memcmp(&made, &entry.made, sizeof made) == 0) font = entry.font;
    if (!font.Get()) {
        SmartPointer<CFont> created(new CFont);
        // On failure the look keeps its previous font, as m_font has not been touched yet.
        if (!created->CreateFontIndirect(&made)) return;
        m_madeFonts.push_back(MadeFont{made, created});
        font = created;
    }
    // A raw handle given out by GetFontHandleForQuery holds no reference, so the font behind it is
    // kept here. This must happen before m_font is replaced and before pruning, which spares
    // m_answeredFont.
    if (m_bFontHandedOut && m_font.Get()) m_answeredFont = m_font;
    m_font = font;
    m_fontMadeFrom = made;
    m_bFontHandedOut = false;
    DropUnusedFonts(control);
}

// Keys are unique in the list, so at most five fonts remain: three for the states, the current one
// and the last answered one.
void CVQ_StaticGUIBase::DropUnusedFonts(CVQ_ControlBase* control) {
    std::vector<LOGFONTA> used;
    for (const SmartPointer<LOGFONTA>* state : {&m_normalFont, &m_activeFont, &m_disabledFont})
        if (state->Get()) used.push_back(MadeFrom(**state, control));
    auto unused = [&](const MadeFont& entry) {
        if (entry.font.Get() == m_font.Get() || entry.font.Get() == m_answeredFont.Get()) return false;
        for (const LOGFONTA& made : used)
            if (std::memcmp(&made, &entry.made, sizeof made) == 0) return false;
        return true;
    };
    m_madeFonts.erase(std::remove_if(m_madeFonts.begin(), m_madeFonts.end(), unused), m_madeFonts.end());
}

SmartPointer<CVQMarkupTextDocument> CVQ_StaticGUIBase::GetMarkupDocument() const {
    return m_document;
}

// The look keeps owning the font; the flag makes SelectFont hold on to it when another replaces
// it. NULL results when there is no normal font or it cannot be created.
HFONT CVQ_StaticGUIBase::GetFontHandleForQuery(CVQ_ControlBase* control) {
    if (!m_font.Get()) SelectFont(m_normalFont, control);
    if (!m_font.Get()) return NULL;
    m_bFontHandedOut = true;
    return static_cast<HFONT>(m_font->GetSafeHandle());
}

BYTE CVQ_StaticGUIBase::GetAlpha() const {
    return m_alpha;
}

void CVQ_StaticGUIBase::SetAlpha(BYTE alpha) {
    m_alpha = alpha;
    Touch();
}

RGBAColor<short> CVQ_StaticGUIBase::GetTextColor() const {
    return m_textColor;
}

void CVQ_StaticGUIBase::SetTextColor(RGBAColor<short> color) {
    m_textColor = color;
    Touch();
}

CVQRect<int> CVQ_StaticGUIBase::GetTextMargins() const {
    return m_textMargins;
}

void CVQ_StaticGUIBase::SetTextMargins(CVQRect<int> margins) {
    m_textMargins = margins;
    Touch();
}

UINT CVQ_StaticGUIBase::GetTextFormat() const {
    return m_nTextFormat;
}

void CVQ_StaticGUIBase::SetTextFormat(UINT format) {
    m_nTextFormat = format;
    Touch();
}

int CVQ_StaticGUIBase::GetAdvancedTextMode() const {
    return m_nAdvancedTextMode;
}

// The angle reaches the font only when SelectFont next runs.
void CVQ_StaticGUIBase::SetAdvancedTextMode(int mode) {
    m_nAdvancedTextMode = mode;
    Touch();
}

HICON CVQ_StaticGUIBase::GetIcon() const {
    return m_hIcon;
}

// Stores the bare handle; the icon it replaces is not destroyed here.
void CVQ_StaticGUIBase::SetIcon(HICON icon) {
    m_hIcon = icon;
    Touch();
}

CVQRect<int> CVQ_StaticGUIBase::GetIconRect() const {
    return m_iconRect;
}

void CVQ_StaticGUIBase::SetIconRect(CVQRect<int> rect) {
    m_iconRect = rect;
    Touch();
}

RGBAColor<short> CVQ_StaticGUIBase::GetBackgroundColor() const {
    return m_backgroundColor;
}

void CVQ_StaticGUIBase::SetBackgroundColor(RGBAColor<short> color) {
    m_backgroundColor = color;
    Touch();
}

SmartPointer<CVQ_DIB> CVQ_StaticGUIBase::GetBackgroundDIB() const {
    return m_backgroundDIB;
}

void CVQ_StaticGUIBase::SetBackgroundDIB(SmartPointer<CVQ_DIB> dib) {
    // Only a picture this look alone holds gives its pixels up.
    if (m_backgroundDIB.Get() && m_backgroundDIB.Get() != dib.Get() && m_backgroundDIB.GetRefCount() <= 1)
        m_backgroundDIB->Free();
    m_backgroundDIB = dib;
    m_bHasPicture = dib.Get() != nullptr;
    Touch();
}

SmartPointer<tagsVQGUIGenericOptions> CVQ_StaticGUIBase::GetGenericOptions() const {
    return m_genericOptions;
}

// Unlike the font setters, this accepts a null pointer, which removes the defaults made in the
// constructor.
void CVQ_StaticGUIBase::SetGenericOptions(SmartPointer<tagsVQGUIGenericOptions> options) {
    m_genericOptions = options;
    Touch();
}

long CVQ_StaticGUIBase::GetScrollOffset() const {
    return m_nScrollOffset;
}

void CVQ_StaticGUIBase::SetScrollOffset(long offset) {
    m_nScrollOffset = offset;
    Touch();
}

CVQSize<int> CVQ_StaticGUIBase::GetMinTextExtent() const {
    return m_minTextExtent;
}

void CVQ_StaticGUIBase::SetMinTextExtent(CVQSize<int> extent) {
    m_minTextExtent = extent;
    Touch();
}

CVQSize<int> CVQ_StaticGUIBase::GetMaxTextExtent() const {
    return m_maxTextExtent;
}

void CVQ_StaticGUIBase::SetMaxTextExtent(CVQSize<int> extent) {
    m_maxTextExtent = extent;
    Touch();
}

RGBAColor<short> CVQ_StaticGUIBase::GetDisabledColor() const {
    return m_disabledColor;
}

// Shows only with a disabled font set, because DrawState takes the colour along with the font.
void CVQ_StaticGUIBase::SetDisabledColor(RGBAColor<short> color) {
    m_disabledColor = color;
    Touch();
}

RGBAColor<short> CVQ_StaticGUIBase::GetActiveColor() const {
    return m_activeColor;
}

void CVQ_StaticGUIBase::SetActiveColor(RGBAColor<short> color) {
    m_activeColor = color;
    Touch();
}

// Null until a font has first been selected. The returned pointer holds its own reference, so the
// handed-out flag is not needed here.
SmartPointer<CFont> CVQ_StaticGUIBase::GetFont() const {
    return m_font;
}

SmartPointer<LOGFONTA> CVQ_StaticGUIBase::GetNormalFont() const {
    return m_normalFont;
}

// Null is ignored, so a font once set can be replaced but not removed. m_font stays as it is until
// the next draw in this state.
void CVQ_StaticGUIBase::SetNormalFont(SmartPointer<LOGFONTA> font) {
    if (!font.Get()) return;
    m_normalFont = font;
    Touch();
}

SmartPointer<LOGFONTA> CVQ_StaticGUIBase::GetActiveFont() const {
    return m_activeFont;
}

void CVQ_StaticGUIBase::SetActiveFont(SmartPointer<LOGFONTA> font) {
    if (!font.Get()) return;
    m_activeFont = font;
    Touch();
}

SmartPointer<LOGFONTA> CVQ_StaticGUIBase::GetDisabledFont() const {
    return m_disabledFont;
}

// Until this is set, disabled draws keep whichever font was selected last.
void CVQ_StaticGUIBase::SetDisabledFont(SmartPointer<LOGFONTA> font) {
    if (!font.Get()) return;
    m_disabledFont = font;
    Touch();
}
