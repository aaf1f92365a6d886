// Creation from a template record.
#include "gui/controls/combo/VQ_ComboBox.h"

#include "gui/skins/VQGUIUtils.h"
#include "gui/skins/VQMenuTemplates.h"

namespace {

typedef CVQ_ListenerAccu::CLifeGuard LifeGuard;

} // namespace

int CVQ_ComboBox::CreateFromTemplate(CWnd* parent, UINT id, ComboBoxOptions* o) {
    if (parent == nullptr || o == nullptr || parent->GetSafeHwnd() == NULL) return 0;
    if (GetSafeHwnd() == NULL) {
        if (o->options & VQCB_OPT_SUBCLASS) {
            if (::GetDlgItem(parent->GetSafeHwnd(), static_cast<int>(id)) == NULL) return 0;
            if (!SubclassDlgItem(id, parent)) return 0;
        } else if (o->options & VQCB_OPT_CREATE) {
            if (!Create(o->style, o->rect, parent, id)) return 0;
            m_nPlacedHeight = o->rect.bottom - o->rect.top;
        }
    }
    if (GetSafeHwnd() == NULL) return 0;
    LifeGuard life(static_cast<CVQ_ComboBoxListenerAccu&>(*this));
    const UINT options = o->options;
    if (options & VQCB_OPT_MOVEWINDOW) {
        const RECT& r = o->rect;
        int height = r.bottom - r.top;
        if (o->comboFlags & VQCB_STYLE_CUSTOMCOMBO) {
            RECT dropped = {0, 0, 0, 0};
            GetDroppedControlRect(&dropped);
            height = dropped.bottom - dropped.top;
        }
        SetWindowPos(NULL, r.left, r.top, r.right - r.left, height, SWP_NOACTIVATE | SWP_NOZORDER);
        if (life.Destroyed()) return 0;
        m_nPlacedHeight = r.bottom - r.top;
    }
    ScaleForDpi(kScaleKeepHeight);
    UINT buttonId = o->buttonId;
    if (buttonId == 0 && (options & VQCB_OPT_CUSTOMCOMBO) == 0) buttonId = GetFreeControlId(parent->GetSafeHwnd());

    if (options & VQCB_OPT_LEFTPIXELS) m_nLeftPixels = o->leftPixels;
    if (options & VQCB_OPT_INIT) {
        SetSkin(parent, o->standardDib, o->pressedDib, o->comboPlacement, o->buttonPlacement, buttonId, o->comboFlags,
                o->buttonFlags, o->buttonXFlags, o->menuFlags);
        if (life.Destroyed()) return 0;
    }
    if (options & VQCB_OPT_MENUCOLOR) SetMenuColors(o->backgroundColor, o->backgroundSelectedColor);
    if (options & VQCB_OPT_TEXTCOLOR) SetTextColors(o->textColor, o->selectedTextColor, 0xFFFFFFFF);
    if (options & VQCB_OPT_DISTEXTCOLOR) SetTextColors(o->textColor, o->selectedTextColor, o->disabledTextColor);
    if (options & VQCB_OPT_CHANGEFONT) SetFont(&o->font);
    if (options & VQCB_OPT_MENUALIGN) m_nMenuAlign = static_cast<int>(o->menuAlign);
    if (options & VQCB_OPT_MENUPOPUPFLAGS)
        m_nPopupFlags = (m_nPopupFlags | o->menuPopupFlagsToAdd) & ~o->menuPopupFlagsToRemove;
    if (m_pButton) {
        if (options & VQCB_OPT_SETDISABLED) m_pButton->SetStateDIB(VQB_DIB_DISABLED, o->disabledDib, &o->disabledPlacement);
        if (options & VQCB_OPT_MOUSEOVERSTATE) m_pButton->SetMouseOverDIB(o->hiliteDib, &o->mouseOverPlacement);
        // VQCB_OPT_BORDERSTYLE: the record carries no border values to apply.
        if (options & VQCB_OPT_BUTTONTEXTCOLOR) {
            m_pButton->SetColors(o->buttonTextColor, o->buttonPressedColor, o->buttonMouseOverColor,
                                 o->buttonHighlightColor, o->buttonDisabledColor);
            m_pButton->SetColor(o->buttonBackgroundColor, VQB_COLOR_BACKGROUND, false);
        }
        if (options & VQCB_OPT_BUTTONTEXTOFFSET)
            m_pButton->SetTextOffsetAndFormat(&o->buttonTextOffset, static_cast<int>(o->buttonTextFormat));
        if (life.Destroyed()) return 0;
    }
    if ((options & VQCB_OPT_MENUPROPS) && m_pMenu) {
        m_pMenu->ApplyMenuOptions(&o->menu);
        m_nMenuState |= kMenuPropsApplied;
    }
    if (options & VQCB_OPT_CUSTOMCOMBO) {
        SetupCustomCombo(o->customTemplate, o->customEdit);
        if (life.Destroyed()) return 0;
        if (o->customBackgroundDib != nullptr) SetCustomBackground(o->customBackgroundDib, &o->customBackground);
    }
    if (options & VQCB_OPT_MENUBREAK) m_strMenuBreak = o->menuBreakString.c_str();
    if (options & VQCB_OPT_CUSTOM_MENU_PICTURES) SetPictureOffset(o->customPictureOffset, o->customPictureSizeMode);
    if ((options & VQCB_OPT_CUSTOMEDIT_MARGIN) && m_pCustomEdit && m_pCustomEdit->GetSafeHwnd() != NULL) {
        RECT client = {0, 0, 0, 0};
        GetClientRect(&client);
        const RECT& m = o->customEditMargin;
        m_pCustomEdit->SetWindowPos(NULL, m.left, m.top, client.right - m.right, client.bottom - m.bottom,
                                    SWP_NOACTIVATE | SWP_NOZORDER);
    }
    return 1;
}
