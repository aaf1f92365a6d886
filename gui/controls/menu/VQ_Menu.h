// The skinned popup menu: an owner-drawn CMenu whose entries carry CVQ_MenuItem records and follow a
// style record (colours, fonts, separators, headline and default items, ticks, pictures).
#pragma once

#include "gui/controls/menu/VQ_MenuListener.h"
#include "gui/skins/VQMenuTemplates.h"

#include <vector>

class CVQDLL;

// Menu flags (the template's "flags").
#define VQM_FLG_NONE 0x0u
#define VQM_FLG_OWNERDRAW 0x1u
#define VQM_FLG_WINDOWSSTYLE 0x8u
#define VQM_FLG_CUSTOMBKGND 0x10u
#define VQM_FLG_CUSTOM_PICTURES 0x20u
#define VQM_FLG_NOPREFIX 0x40u
#define VQM_FLG_NOMNEMONICS 0x80u
#define VQM_FLG_INVERT_PICTURE_ON_SELECTION 0x100u
// Flags without a template name: two-colour separators, the long text indent kept with pictures, and
// pictures shown on the selected item only.
#define VQM_FLG_TWO_COLOUR_SEPARATORS 0x200u
#define VQM_FLG_PICTURE_KEEPS_INDENT 0x400u
#define VQM_FLG_PICTURE_ONLY_SELECTED 0x800u

// Template options, applied by ApplyMenuOptions.
#define VQM_OPT_NONE 0x0u
#define VQM_OPT_TEXTCOLOR 0x1u
#define VQM_OPT_TEXTFONT 0x4u
#define VQM_OPT_TEXTHEIGHT 0x8u
#define VQM_OPT_HEADLINEITEM 0x10u
#define VQM_OPT_DEFAULTITEM 0x20u
#define VQM_OPT_ITEMMARGINS 0x40u
#define VQM_OPT_MENUFLAGS 0x80u

#define VQM_CUSTOM_PICTURE_ALIGN_VCENTER 0x1u
#define VQM_CUSTOM_PICTURE_ALIGN_VTOP 0x2u
#define VQM_CUSTOM_PICTURE_ALIGN_VBOTTOM 0x4u
#define VQM_CUSTOM_PICTURE_ALIGN_HCENTER 0x8u
#define VQM_CUSTOM_PICTURE_ALIGN_HLEFT 0x10u
#define VQM_CUSTOM_PICTURE_ALIGN_HRIGHT 0x20u

class CVQ_Menu : public CMenu, public CVQ_MenuListenerAccu {
    DECLARE_DYNCREATE(CVQ_Menu)
public:
    // No menu to copy, owner draw.
    CVQ_Menu();
    // Makes its own popup menu and copies the entries of source (none for NULL).
    CVQ_Menu(HMENU source, UINT flags);
    ~CVQ_Menu() override;
    CVQ_Menu(const CVQ_Menu&) = delete;
    CVQ_Menu& operator=(const CVQ_Menu&) = delete;

    void DrawItem(LPDRAWITEMSTRUCT info) override;
    void MeasureItem(LPMEASUREITEMSTRUCT info) override;
    virtual void LoadFromMenu(CMenu* source, UINT flags);
    // The entry's text: its record's text, else the standard menu string; the length, 0 on failure.
    virtual int GetMenuString(UINT item, CString& text, UINT flags);
    // Only entries with a record: at most size - 1 characters, terminated; the text's length, else 0.
    virtual int GetMenuString(UINT item, char* buffer, int size, UINT flags);
    virtual void DrawHeadlineItem(CDC* dc, DRAWITEMSTRUCT* info, CVQ_MenuItem* item);
    virtual void DrawSeparator(CDC* dc, DRAWITEMSTRUCT* info, CVQ_MenuItem* item);
    virtual void DrawNormalItem(CDC* dc, DRAWITEMSTRUCT* info, CVQ_MenuItem* item);
    virtual void DrawItemText(CDC* dc, DRAWITEMSTRUCT* info, int selected);
    // The system draws the arrow of a submenu entry; derived menus may draw their own.
    virtual void DrawSubmenuArrow(DRAWITEMSTRUCT* info);

    // Flags, copies of the pictures (null: none), and with a resource id that menu's first submenu.
    bool Init(UINT menuResourceId, UINT flags, const std::vector<CVQ_DIBBase*>* pictures);
    bool AppendItem(UINT flags, UINT_PTR id, LPCSTR text);
    bool AppendPopup(CMenu* source, LPCSTR text, UINT flags);
    // Removes every entry and submenu with their records; the measured size starts again.
    void Clear();
    bool ApplyMenuOptions(const MenuOptions* options);

    // These apply to every submenu too.
    void SetFonts(const LOGFONTA* font);
    void SetTextHeights(int textHeight, int selectedTextHeight);
    void SetTextColors(COLORREF text, COLORREF selected);
    void SetBackgroundColors(COLORREF background, COLORREF selected);
    void SetDisabledTextColor(COLORREF color);
    void SetHeadlineColors(COLORREF background, COLORREF text, COLORREF underline);
    void SetDefaultItemLook(const LOGFONTA* font, COLORREF color, COLORREF selectedColor);
    // These apply to this menu only.
    void SetItemMargins(const RECT& margins);
    void SetPictureAlignment(UINT alignment);

    UINT GetMenuFlags() const { return m_nFlags; }
    void SetMenuFlags(UINT flags) { m_nFlags = flags; }
    // The classes that make submenus and item records (CVQ_Menu and CVQ_MenuItem by default).
    void SetMenuClasses(CRuntimeClass* menuClass, CRuntimeClass* itemClass);
    const MenuOptions& GetStyle() const { return m_style; }
    int GetItemWidth() const { return m_style.firstValue; }
    int GetItemHeight() const { return m_style.secondValue; }
    CVQ_MenuItem* GetWidestItem() const { return m_pWidestItem; }
    // The records of this menu's entries other than its submenus, in the order they were added.
    const std::vector<CVQ_MenuItem*>& GetItems() const { return m_items; }
    const std::vector<CVQ_Menu*>& GetSubmenus() const { return m_submenus; }
    // The record of the entry that opens this menu in its parent (null for a top menu).
    CVQ_MenuItem* GetPopupItem() const { return m_pPopupItem; }
    const std::vector<CVQ_DIB*>& GetPictures() const { return m_pictures; }

protected:
    // Widens the menu for item when its text needs more room; mayBeDefault false skips the look-up of
    // the default entry (for entries not yet in the menu).
    void MeasureText(CVQ_MenuItem* item, bool mayBeDefault = true);
    bool IsHeadlineItem(const CVQ_MenuItem* item) const;
    // The entry that GetMenuDefaultItem names, when its record is item.
    bool IsDefaultItem(const CVQ_MenuItem* item) const;

private:
    enum FontSlot { kNormalFont, kSelectedFont, kHeadlineFont, kDefaultFont, kFontSlots };

    void CopyMenuHandle(HMENU source);
    CVQ_MenuItem* MakeItem(LPCSTR text, UINT flags, UINT_PTR id);
    CVQ_Menu* MakeSubmenu();
    void SetMenuBackground(COLORREF color);
    // The font of a slot, made once per change of its description.
    CFont* GetFont(FontSlot slot);
    void DropFonts();
    FontSlot FontSlotOf(const CVQ_MenuItem* item) const;
    // The information DC that measuring uses, made on first use.
    CDC* GetMeasureDC();
    CVQ_MenuItem* ItemOf(const DRAWITEMSTRUCT* info) const;
    COLORREF TickColor(const CVQ_MenuItem* item, UINT state, int selected) const;
    void DrawPictureIn(CDC* dc, CVQ_MenuItem* item, RECT* r, UINT state, bool selected);
    void ResetSize();

    std::vector<CVQ_MenuItem*> m_items;
    std::vector<CVQ_Menu*> m_submenus;
    CVQ_MenuItem* m_pPopupItem = nullptr;
    CRuntimeClass* m_pMenuClass;
    CRuntimeClass* m_pItemClass;
    UINT m_nFlags;
    CVQ_MenuItem* m_pWidestItem = nullptr;
    MenuOptions m_style;
    CVQDLL* m_pUser32 = nullptr;
    HBRUSH m_hBackgroundBrush = NULL;
    std::vector<CVQ_DIB*> m_pictures;
    CFont* m_fonts[kFontSlots] = {};
    CDC* m_pMeasureDC = nullptr;
    // The slot whose font is selected into the measuring DC (-1: none), and the DC's own font.
    int m_nMeasureSlot = -1;
    HGDIOBJ m_hMeasureOriginalFont = NULL;
};

// The menu under root (root included) that holds the entry with the id, or the submenu with the handle;
// its permanent CMenu, else null.
CMenu* FindPopupMenuFromID(CMenu* root, UINT_PTR idOrHandle);
// For a window receiving WM_MEASUREITEM: a menu entry is measured by the menu that holds it (the tracked
// menu when the window is the one it reports to, else the window's menu); a control's record goes back
// to the descendant with its id as a child notification.
void DispatchMeasureItem(CWnd* window, MEASUREITEMSTRUCT* info);
