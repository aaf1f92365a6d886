#include "gui/controls/menu/VQ_Menu.h"

#include "foundation/VQDLL.h"
#include "gui/core/VQFontSettings.h"
#include "gui/core/VQFontSubstitution.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

IMPLEMENT_DYNCREATE(CVQ_Menu, CMenu)

namespace {

// The entry states that travel with a copied entry: grayed, disabled, checked and the two breaks.
const UINT kCopiedStates = 0x6B;
// Longest entry text read when a menu handle is copied.
const int kCopiedTextLength = 256;

typedef BOOL(WINAPI* SetMenuInfoFn)(HMENU, const MENUINFO*);

CString EntryText(HMENU menu, UINT position, int limit) {
    CString text;
    if (limit <= 0) return text;
    std::vector<char> buffer(static_cast<size_t>(limit) + 1, '\0');
    if (::GetMenuStringA(menu, position, buffer.data(), limit + 1, MF_BYPOSITION) > 0) text = buffer.data();
    return text;
}

// The whole text of an entry, however long.
CString WholeEntryText(HMENU menu, UINT position) {
    const int length = ::GetMenuStringA(menu, position, NULL, 0, MF_BYPOSITION);
    return EntryText(menu, position, length);
}

} // namespace

CVQ_Menu::CVQ_Menu() : CVQ_Menu(NULL, VQM_FLG_OWNERDRAW) {}

CVQ_Menu::CVQ_Menu(HMENU source, UINT flags)
    : m_pMenuClass(RUNTIME_CLASS(CVQ_Menu)), m_pItemClass(RUNTIME_CLASS(CVQ_MenuItem)), m_nFlags(flags) {
    CreatePopupMenu();
    LOGFONTA font;
    GetDefaultFont(&font);
    font.lfHeight = -11;
    SetFonts(&font);
    if (source != NULL) CopyMenuHandle(source);
}

CVQ_Menu::~CVQ_Menu() {
    const HMENU own = Detach();
    // Our entries go first, so that destroying our menu leaves the submenus' menus to their objects.
    if (own != NULL && ::IsMenu(own)) {
        while (::GetMenuItemCount(own) > 0)
            if (!::RemoveMenu(own, 0, MF_BYPOSITION)) break;
        ::DestroyMenu(own);
    }
    for (CVQ_MenuItem* item : m_items)
        delete item;
    for (CVQ_Menu* submenu : m_submenus)
        delete submenu;
    delete m_pPopupItem;
    if (m_hBackgroundBrush != NULL) ::DeleteObject(m_hBackgroundBrush);
    delete m_pUser32;
    for (CVQ_DIB* picture : m_pictures)
        delete picture;
    DropFonts();
    delete m_pMeasureDC;
}

void CVQ_Menu::SetMenuClasses(CRuntimeClass* menuClass, CRuntimeClass* itemClass) {
    if (menuClass != NULL && menuClass->IsDerivedFrom(RUNTIME_CLASS(CVQ_Menu))) m_pMenuClass = menuClass;
    if (itemClass != NULL && itemClass->IsDerivedFrom(RUNTIME_CLASS(CVQ_MenuItem))) m_pItemClass = itemClass;
}

void CVQ_Menu::CopyMenuHandle(HMENU source) {
    const int count = ::GetMenuItemCount(source);
    for (int i = 0; i < count; ++i) {
        const UINT state = ::GetMenuState(source, static_cast<UINT>(i), MF_BYPOSITION);
        const UINT flags = state & kCopiedStates;
        const CString text = EntryText(source, static_cast<UINT>(i), kCopiedTextLength);
        if (state & MF_POPUP) {
            HMENU sub = ::GetSubMenu(source, i);
            if (CMenu* menu = CMenu::FromHandlePermanent(sub))
                AppendPopup(menu, text, flags);
            else
                AppendItem(flags | MF_POPUP, reinterpret_cast<UINT_PTR>(sub), text);
        } else if (state & MF_SEPARATOR) {
            AppendItem(flags | MF_SEPARATOR, 0, "");
        } else {
            AppendItem(flags, ::GetMenuItemID(source, i), text);
        }
    }
}

bool CVQ_Menu::Init(UINT menuResourceId, UINT flags, const std::vector<CVQ_DIBBase*>* pictures) {
    m_nFlags = flags;
    for (CVQ_DIB* picture : m_pictures)
        delete picture;
    m_pictures.clear();
    if (pictures != nullptr) {
        for (CVQ_DIBBase* picture : *pictures) {
            if (picture == nullptr) continue;
            CVQ_DIB* copy = new CVQ_DIB;
            if (copy->CopyFrom(picture, nullptr))
                m_pictures.push_back(copy);
            else
                delete copy;
        }
    }
    if (menuResourceId == 0) return true;
    CMenu resource;
    if (!resource.LoadMenu(menuResourceId)) return false;
    CMenu* first = resource.GetSubMenu(0);
    if (first == NULL) return false;
    LoadFromMenu(first, flags);
    return true;
}

void CVQ_Menu::LoadFromMenu(CMenu* source, UINT flags) {
    m_nFlags = flags;
    if (source == NULL || source->GetSafeHmenu() == NULL) return;
    const HMENU menu = source->GetSafeHmenu();
    const int count = ::GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        const CString text = WholeEntryText(menu, static_cast<UINT>(i));
        if (CMenu* sub = source->GetSubMenu(i))
            AppendPopup(sub, text, 0);
        else
            AppendItem(::GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION), ::GetMenuItemID(menu, i), text);
    }
}

CVQ_MenuItem* CVQ_Menu::MakeItem(LPCSTR text, UINT flags, UINT_PTR id) {
    CObject* made = m_pItemClass->CreateObject();
    CVQ_MenuItem* item = dynamic_cast<CVQ_MenuItem*>(made);
    if (item == nullptr) {
        delete made;
        return nullptr;
    }
    item->Init(text, flags, id);
    // Pictures go by entry position, so a cleared menu starts again from the first one.
    if ((m_nFlags & VQM_FLG_CUSTOM_PICTURES) && !m_pictures.empty()) {
        const int position = std::max(0, GetMenuItemCount());
        item->SetPicture(m_pictures[static_cast<size_t>(position) % m_pictures.size()]);
    }
    // An entry becomes the default only once it is in the menu, so a new one is measured as a plain one.
    MeasureText(item, false);
    return item;
}

bool CVQ_Menu::AppendItem(UINT flags, UINT_PTR id, LPCSTR text) {
    if (GetSafeHmenu() == NULL) return false;
    CVQ_MenuItem* item = MakeItem(text, flags, id);
    if (item == nullptr) return false;
    BOOL added;
    if (m_nFlags & VQM_FLG_OWNERDRAW) {
        // The record stands in for the text (and for a bitmap, which an owner-drawn entry cannot carry).
        added = CMenu::AppendMenu((flags & ~(MF_BITMAP | MF_STRING)) | MF_OWNERDRAW, id,
                                  reinterpret_cast<LPCSTR>(item));
    } else {
        added = CMenu::AppendMenu(flags, id, item->m_strText);
    }
    if (!added) {
        delete item;
        return false;
    }
    m_items.push_back(item);
    return true;
}

CVQ_Menu* CVQ_Menu::MakeSubmenu() {
    CObject* made = m_pMenuClass->CreateObject();
    CVQ_Menu* submenu = dynamic_cast<CVQ_Menu*>(made);
    if (submenu == nullptr) delete made;
    return submenu;
}

bool CVQ_Menu::AppendPopup(CMenu* source, LPCSTR text, UINT flags) {
    if (GetSafeHmenu() == NULL) return false;
    CVQ_MenuItem* item = MakeItem(text, flags, 0);
    if (item == nullptr) return false;
    CVQ_Menu* submenu = MakeSubmenu();
    if (submenu == nullptr) {
        delete item;
        return false;
    }
    submenu->SetMenuClasses(m_pMenuClass, m_pItemClass);
    submenu->Init(0, m_nFlags, nullptr);
    submenu->m_pPopupItem = item;
    MenuOptions style = m_style;
    style.options = 0x7F;
    style.flags = VQM_DEFAULT_FLAGS;
    submenu->ApplyMenuOptions(&style);
    if (source != NULL && source->GetSafeHmenu() != NULL) {
        const HMENU menu = source->GetSafeHmenu();
        const int count = ::GetMenuItemCount(menu);
        for (int i = 0; i < count; ++i) {
            const UINT state = ::GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
            const CString entry = WholeEntryText(menu, static_cast<UINT>(i));
            if (CMenu* sub = source->GetSubMenu(i))
                submenu->AppendPopup(sub, entry, state & kCopiedStates);
            else
                submenu->AppendItem(state, ::GetMenuItemID(menu, i), entry);
        }
    }
    const UINT position = static_cast<UINT>(std::max(0, GetMenuItemCount()));
    const UINT_PTR handle = reinterpret_cast<UINT_PTR>(submenu->GetSafeHmenu());
    BOOL inserted;
    if (m_nFlags & VQM_FLG_OWNERDRAW)
        inserted = CMenu::InsertMenu(position, MF_BYPOSITION | MF_POPUP | MF_OWNERDRAW | (flags & ~(MF_BITMAP | MF_STRING)),
                                     handle, reinterpret_cast<LPCSTR>(item));
    else
        inserted = CMenu::InsertMenu(position, MF_BYPOSITION | MF_POPUP | flags, handle, item->m_strText);
    if (!inserted) {
        delete submenu; // and with it the record it owns
        return false;
    }
    m_submenus.push_back(submenu);
    return true;
}

void CVQ_Menu::Clear() {
    if (GetSafeHmenu() != NULL) {
        // Removing keeps the submenus' own menus for their objects to destroy.
        // From the end: nothing moves up in the menu.
        for (int position = GetMenuItemCount() - 1; position >= 0; --position)
            RemoveMenu(static_cast<UINT>(position), MF_BYPOSITION);
    }
    for (CVQ_Menu* submenu : m_submenus)
        delete submenu;
    m_submenus.clear();
    for (CVQ_MenuItem* item : m_items)
        delete item;
    m_items.clear();
    ResetSize();
}

void CVQ_Menu::ResetSize() {
    const MenuOptions defaults;
    m_style.firstValue = defaults.firstValue;
    m_style.secondValue = defaults.secondValue;
    m_pWidestItem = nullptr;
}

bool CVQ_Menu::IsHeadlineItem(const CVQ_MenuItem* item) const {
    return item != nullptr && (item->m_nMenuFlags & (MF_DISABLED | MF_BITMAP)) != 0;
}

bool CVQ_Menu::IsDefaultItem(const CVQ_MenuItem* item) const {
    if (item == nullptr || GetSafeHmenu() == NULL) return false;
    const UINT id = ::GetMenuDefaultItem(GetSafeHmenu(), FALSE, GMDI_GOINTOPOPUPS | GMDI_USEDISABLED);
    if (id == static_cast<UINT>(-1)) return false;
    MENUITEMINFOA data = {};
    data.cbSize = sizeof(data);
    data.fMask = MIIM_DATA;
    return ::GetMenuItemInfoA(GetSafeHmenu(), id, FALSE, &data) &&
           data.dwItemData == reinterpret_cast<ULONG_PTR>(item);
}

CVQ_Menu::FontSlot CVQ_Menu::FontSlotOf(const CVQ_MenuItem* item) const {
    if (IsHeadlineItem(item)) return kHeadlineFont;
    if (IsDefaultItem(item)) return kDefaultFont;
    return kNormalFont;
}

CFont* CVQ_Menu::GetFont(FontSlot slot) {
    if (m_fonts[slot] == nullptr) {
        const LOGFONTA* descriptions[kFontSlots] = {&m_style.font, &m_style.fontSelected, &m_style.fontHeadline,
                                                    &m_style.fontDefault};
        LOGFONTA copy = *descriptions[slot];
        SubstituteFontFace(NULL, &copy, true, 0, 0);
        CFont* font = new CFont;
        if (!font->CreateFontIndirect(&copy)) {
            delete font;
            return nullptr;
        }
        m_fonts[slot] = font;
    }
    return m_fonts[slot];
}

void CVQ_Menu::DropFonts() {
    if (m_pMeasureDC != nullptr && m_hMeasureOriginalFont != NULL)
        ::SelectObject(m_pMeasureDC->GetSafeHdc(), m_hMeasureOriginalFont);
    m_nMeasureSlot = -1;
    for (CFont*& font : m_fonts) {
        delete font;
        font = nullptr;
    }
}

CDC* CVQ_Menu::GetMeasureDC() {
    if (m_pMeasureDC == nullptr) {
        CDC* dc = new CDC;
        if (!dc->CreateIC("DISPLAY", NULL, NULL, NULL)) {
            delete dc;
            return nullptr;
        }
        m_pMeasureDC = dc;
    }
    return m_pMeasureDC;
}

void CVQ_Menu::MeasureText(CVQ_MenuItem* item, bool mayBeDefault) {
    if (item == nullptr) return;
    CDC* dc = GetMeasureDC();
    if (dc == nullptr) return;
    const FontSlot slot = mayBeDefault ? FontSlotOf(item) : IsHeadlineItem(item) ? kHeadlineFont : kNormalFont;
    // The font stays selected between measurements: selecting costs more than measuring.
    if (m_nMeasureSlot != slot) {
        CFont* font = GetFont(slot);
        if (font == nullptr) return;
        HGDIOBJ previous = ::SelectObject(dc->GetSafeHdc(), font->GetSafeHandle());
        if (m_hMeasureOriginalFont == NULL) m_hMeasureOriginalFont = previous;
        m_nMeasureSlot = slot;
    }
    const CString text = "     " + item->m_strText + "  >";
    const CSize extent = dc->GetTextExtent(text, text.GetLength());
    const RECT& margins = m_style.itemMargins;
    int w = margins.left + margins.right + extent.cx;
    if (item->m_hIcon != NULL) w += item->m_nIconSize + 5;
    w += 3;
    if (w + item->m_nIconSize > m_style.firstValue) {
        m_style.firstValue = w;
        m_style.secondValue = std::max(m_style.secondValue,
                                       std::max<int>(margins.top + margins.bottom + extent.cy + 2, item->m_nIconSize));
        m_pWidestItem = item;
    }
}

void CVQ_Menu::MeasureItem(LPMEASUREITEMSTRUCT info) {
    if (info == nullptr) return;
    if (!(m_nFlags & VQM_FLG_CUSTOM_PICTURES)) {
        info->itemHeight = info->itemID == 0 ? 10 : static_cast<UINT>(m_style.secondValue);
        info->itemWidth = static_cast<UINT>(m_style.firstValue);
        return;
    }
    info->itemWidth = static_cast<UINT>(m_style.firstValue);
    info->itemHeight = static_cast<UINT>(m_style.secondValue);
    const CVQ_MenuItem* item = reinterpret_cast<const CVQ_MenuItem*>(info->itemData);
    if (item == nullptr || item->GetPicture() == nullptr) return;
    const CVQ_DIB* picture = item->GetPicture();
    info->itemWidth = static_cast<UINT>(std::max(m_style.firstValue, picture->GetWidth()));
    info->itemHeight = static_cast<UINT>(std::max(m_style.secondValue, std::abs(picture->GetHeight())));
}

int CVQ_Menu::GetMenuString(UINT item, CString& text, UINT flags) {
    text.Empty();
    if (GetSafeHmenu() == NULL) return 0;
    MENUITEMINFOA data = {};
    data.cbSize = sizeof(data);
    data.fMask = MIIM_DATA;
    const BOOL byPosition = (flags & MF_BYPOSITION) != 0;
    if (::GetMenuItemInfoA(GetSafeHmenu(), item, byPosition, &data) && data.dwItemData != 0) {
        text = reinterpret_cast<const CVQ_MenuItem*>(data.dwItemData)->m_strText;
        return text.GetLength();
    }
    return CMenu::GetMenuString(item, text, flags);
}

int CVQ_Menu::GetMenuString(UINT item, char* buffer, int size, UINT flags) {
    if (buffer == nullptr || size <= 0 || GetSafeHmenu() == NULL) return 0;
    MENUITEMINFOA data = {};
    data.cbSize = sizeof(data);
    data.fMask = MIIM_DATA;
    if (!::GetMenuItemInfoA(GetSafeHmenu(), item, (flags & MF_BYPOSITION) != 0, &data) || data.dwItemData == 0)
        return 0;
    const CString& text = reinterpret_cast<const CVQ_MenuItem*>(data.dwItemData)->m_strText;
    const int length = text.GetLength();
    const int copied = std::min(length, size - 1);
    std::memcpy(buffer, static_cast<LPCSTR>(text), static_cast<size_t>(copied));
    buffer[copied] = '\0';
    return length;
}

bool CVQ_Menu::ApplyMenuOptions(const MenuOptions* options) {
    if (options == nullptr) return false;
    const UINT o = options->options;
    if (o & VQM_OPT_MENUFLAGS) m_nFlags = options->flags;
    if (o & VQM_OPT_ITEMMARGINS) SetItemMargins(options->itemMargins);
    if (o & VQM_OPT_TEXTCOLOR) {
        SetTextColors(options->textColor, options->selTextColor);
        SetBackgroundColors(options->bkgColor, options->selBkgColor);
    }
    if (o & VQM_OPT_TEXTCOLORDISABLED) SetDisabledTextColor(options->textColorDisabled);
    if (o & VQM_OPT_TEXTFONT) SetFonts(&options->font);
    if (o & VQM_OPT_TEXTHEIGHT) SetTextHeights(options->textHeight, options->selTextHeight);
    if (o & VQM_OPT_HEADLINEITEM) SetHeadlineColors(options->headColor, options->headTextColor, options->headULColor);
    if (o & VQM_OPT_DEFAULTITEM)
        SetDefaultItemLook(&options->fontDefault, options->defaultItemColor, options->selDefaultItemColor);
    if (o & VQM_OPT_PICTUREALIGNMENT) SetPictureAlignment(options->pictureAlignment);
    return true;
}

void CVQ_Menu::SetFonts(const LOGFONTA* font) {
    if (font == nullptr) return;
    for (LOGFONTA* slot : {&m_style.font, &m_style.fontSelected, &m_style.fontHeadline, &m_style.fontDefault})
        *slot = *font;
    m_style.font.lfHeight = -m_style.textHeight;
    m_style.fontSelected.lfHeight = -m_style.selTextHeight;
    m_style.fontHeadline.lfWeight = FW_BOLD;
    m_style.fontDefault.lfWeight = FW_BOLD;
    DropFonts();
    MeasureText(m_pWidestItem);
    for (CVQ_Menu* submenu : m_submenus)
        submenu->SetFonts(font);
}

void CVQ_Menu::SetTextHeights(int textHeight, int selectedTextHeight) {
    m_style.textHeight = textHeight;
    m_style.selTextHeight = selectedTextHeight;
    m_style.font.lfHeight = -textHeight;
    m_style.fontSelected.lfHeight = -selectedTextHeight;
    DropFonts();
    MeasureText(m_pWidestItem);
    for (CVQ_Menu* submenu : m_submenus)
        submenu->SetTextHeights(textHeight, selectedTextHeight);
}

void CVQ_Menu::SetTextColors(COLORREF text, COLORREF selected) {
    m_style.textColor = text;
    m_style.selTextColor = selected;
    m_style.defaultItemColor = text;
    m_style.selDefaultItemColor = selected;
    for (CVQ_Menu* submenu : m_submenus)
        submenu->SetTextColors(text, selected);
}

void CVQ_Menu::SetBackgroundColors(COLORREF background, COLORREF selected) {
    m_style.bkgColor = background;
    m_style.selBkgColor = selected;
    if (m_nFlags & VQM_FLG_CUSTOMBKGND) SetMenuBackground(background);
    for (CVQ_Menu* submenu : m_submenus)
        submenu->SetBackgroundColors(background, selected);
}

void CVQ_Menu::SetDisabledTextColor(COLORREF color) {
    m_style.textColorDisabled = color;
    for (CVQ_Menu* submenu : m_submenus)
        submenu->SetDisabledTextColor(color);
}

void CVQ_Menu::SetHeadlineColors(COLORREF background, COLORREF text, COLORREF underline) {
    m_style.headColor = background;
    m_style.headTextColor = text;
    m_style.headULColor = underline;
    for (CVQ_Menu* submenu : m_submenus)
        submenu->SetHeadlineColors(background, text, underline);
}

void CVQ_Menu::SetDefaultItemLook(const LOGFONTA* font, COLORREF color, COLORREF selectedColor) {
    if (font != nullptr) {
        m_style.fontDefault = *font;
        DropFonts();
    }
    m_style.defaultItemColor = color;
    m_style.selDefaultItemColor = selectedColor;
    for (CVQ_Menu* submenu : m_submenus)
        submenu->SetDefaultItemLook(font, color, selectedColor);
}

void CVQ_Menu::SetItemMargins(const RECT& margins) {
    m_style.itemMargins = margins;
}

void CVQ_Menu::SetPictureAlignment(UINT alignment) {
    m_style.pictureAlignment = alignment;
}

void CVQ_Menu::SetMenuBackground(COLORREF color) {
    if (GetSafeHmenu() == NULL) return;
    if (m_pUser32 == nullptr) m_pUser32 = new CVQDLL("USER32.DLL");
    const SetMenuInfoFn setMenuInfo = reinterpret_cast<SetMenuInfoFn>(
        reinterpret_cast<void*>(m_pUser32->GetProcAddress("SetMenuInfo")));
    if (setMenuInfo == nullptr) return;
    HBRUSH brush = ::CreateSolidBrush(color);
    if (brush == NULL) return;
    MENUINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIM_APPLYTOSUBMENUS | MIM_BACKGROUND;
    info.hbrBack = brush;
    setMenuInfo(GetSafeHmenu(), &info);
    if (m_hBackgroundBrush != NULL) ::DeleteObject(m_hBackgroundBrush);
    m_hBackgroundBrush = brush;
}
