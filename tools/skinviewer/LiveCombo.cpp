// Live combo boxes for the contact sheet: the owner-drawn list combo box, the custom look with its own
// drop button, and the drop-down menu mode's companion button normal and pressed. Native parts paint
// only on their own windows, so the pictures are read back from a shown host window.
#include "tools/skinviewer/LiveSheet.h"

#include "gui/controls/combo/VQ_ComboBox.h"
#include "gui/skins/VQControlTemplateCacheEntry.h"
#include "gui/skins/VQMenuTemplates.h"

#include <functional>
#include <string>

namespace {

const UINT kComboID = 1000;

void AddItems(CVQ_ComboBox& combo) {
    for (const char* item : {"Linear", "Logarithmic", "$----------$", "Off"})
        combo.AddString(item);
    combo.SetCurSel(1);
}

bool Add(LivePictures* pictures, const char* name, const SmartPointer<CVQ_DIB>& picture) {
    if (picture.Get() == nullptr) return false;
    pictures->label += std::string(pictures->pictures.empty() ? " " : ", ") + name;
    pictures->pictures.push_back(picture);
    return true;
}

// A combo box made from a copy of the record with the creation bits and the options given.
bool MakeCombo(CVQ_ComboBox& combo, CWnd& host, const ComboBoxOptions& base, UINT keep, DWORD style) {
    ComboBoxOptions record(base);
    record.options = (record.options & keep & ~VQCB_OPT_SUBCLASS) | VQCB_OPT_CREATE | VQCB_OPT_MOVEWINDOW;
    record.style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | style;
    record.rect = RECT{4, 4, 4 + 150, 4 + 160};
    if (!combo.CreateFromTemplate(&host, kComboID, &record)) return false;
    AddItems(combo);
    return true;
}

bool PictureLiveCombo(const ControlTemplateEntry& section, LivePictures* pictures) {
    if (pictures == nullptr || section.className != "CVQ_ComboBox" || section.options == nullptr) return false;
    const ComboBoxOptions& base = *static_cast<const ComboBoxOptions*>(section.options);
    pictures->label = section.section + " (live combo):";
    pictures->pictures.clear();
    {
        CShownHost host;
        CVQ_ComboBox list;
        if (!MakeCombo(list, host, base, VQCB_OPT_CHANGEFONT, CBS_DROPDOWNLIST)) return false;
        if (!Add(pictures, "list", ScreenPicture(list.m_hWnd))) return false;
        list.SetItemData(1, 0);
        if (!Add(pictures, "disabled item", ScreenPicture(list.m_hWnd))) return false;
    }
    if (base.options & VQCB_OPT_CUSTOMCOMBO) {
        CShownHost host;
        CVQ_ComboBox custom;
        const DWORD style = (base.style & CBS_DROPDOWNLIST) == CBS_DROPDOWNLIST ? CBS_DROPDOWNLIST : CBS_DROPDOWN;
        if (!MakeCombo(custom, host, base, ~0u, style)) return false;
        if (!Add(pictures, "custom", ScreenPicture(custom.m_hWnd))) return false;
        if (CVQ_UniButton* drop = custom.GetDropButton()) {
            drop->SetState(drop->GetState() | VQB_STATE_DOWN);
            if (!Add(pictures, "custom, drop button pressed", ScreenPicture(custom.m_hWnd))) return false;
        }
    }
    if ((base.options & VQCB_OPT_INIT) && (base.comboFlags & VQCB_STYLE_OTHER)) {
        CShownHost host;
        CVQ_ComboBox menu;
        if (!MakeCombo(menu, host, base, ~0u, CBS_DROPDOWNLIST)) return false;
        CVQ_UniButton* button = menu.GetCompanionButton();
        if (button == nullptr || button->GetSafeHwnd() == NULL) return false;
        if (!Add(pictures, "menu mode", ScreenPicture(button->m_hWnd))) return false;
        // The look of the opened menu's button, without tracking the menu.
        button->SetState(button->GetState() | VQB_STATE_DOWN);
        if (!Add(pictures, "menu mode pressed", ScreenPicture(button->m_hWnd))) return false;
        button->SetState(button->GetState() & ~VQB_STATE_DOWN);
        menu.EnableWindow(FALSE);
        if (!Add(pictures, "menu mode disabled", ScreenPicture(button->m_hWnd))) return false;
    }
    return true;
}

const LivePicturerRegistration registration(PictureLiveCombo);

} // namespace
