// Drawing of the skinned menu's entries.
#include "gui/controls/menu/VQ_Menu.h"

#include <algorithm>
#include <cstdlib>

namespace {

void FillRect(CDC* dc, const RECT& rect, COLORREF color) {
    HBRUSH brush = ::CreateSolidBrush(color);
    ::FillRect(dc->GetSafeHdc(), &rect, brush);
    ::DeleteObject(brush);
}

void Line(CDC* dc, int x1, int y1, int x2, int y2, COLORREF color) {
    HPEN pen = ::CreatePen(PS_SOLID, 1, color);
    HGDIOBJ old = ::SelectObject(dc->GetSafeHdc(), pen);
    ::MoveToEx(dc->GetSafeHdc(), x1, y1, NULL);
    ::LineTo(dc->GetSafeHdc(), x2, y2);
    ::SelectObject(dc->GetSafeHdc(), old);
    ::DeleteObject(pen);
}

// "&&" stays, every single "&" goes.
CString WithoutMnemonics(const CString& text) {
    std::string out;
    const char* p = text;
    for (; *p != '\0'; ++p) {
        if (*p != '&') {
            out += *p;
        } else if (p[1] == '&') {
            out += "&&";
            ++p;
        }
    }
    return CString(out.c_str());
}

} // namespace

CVQ_MenuItem* CVQ_Menu::ItemOf(const DRAWITEMSTRUCT* info) const {
    return info != nullptr ? reinterpret_cast<CVQ_MenuItem*>(info->itemData) : nullptr;
}

void CVQ_Menu::DrawItem(LPDRAWITEMSTRUCT info) {
    if (info == nullptr) return;
    CDC* dc = CDC::FromHandle(info->hDC);
    CVQ_MenuItem* item = ItemOf(info);
    if (dc == nullptr || item == nullptr) return;
    if (IsHeadlineItem(item))
        DrawHeadlineItem(dc, info, item);
    else if (info->itemID == 0)
        DrawSeparator(dc, info, item);
    else
        DrawNormalItem(dc, info, item);
    CVQ_Sender sender(this, reinterpret_cast<INT_PTR>(GetSafeHmenu()));
    static_cast<void>(FireMenuItemDrawn(&sender, dc, info, item));
}

void CVQ_Menu::DrawHeadlineItem(CDC* dc, DRAWITEMSTRUCT* info, CVQ_MenuItem* item) {
    dc->SetBkMode(TRANSPARENT);
    FillRect(dc, info->rcItem, m_style.headColor);
    dc->SetTextColor(m_style.headTextColor);
    DrawItemText(dc, info, 0);
    if (item->m_nMenuFlags & MF_BITMAP)
        Line(dc, 5, info->rcItem.bottom - 2, info->rcItem.right - 5, info->rcItem.bottom - 2, m_style.headULColor);
}

void CVQ_Menu::DrawSeparator(CDC* dc, DRAWITEMSTRUCT* info, CVQ_MenuItem* /*item*/) {
    const RECT& r = info->rcItem;
    FillRect(dc, r, m_style.bkgColor);
    const int y = r.top + (r.bottom - r.top) / 2;
    if (m_nFlags & VQM_FLG_WINDOWSSTYLE) {
        Line(dc, 4, y, r.right - 4, y, 0x808080);
        Line(dc, 4, y + 1, r.right - 4, y + 1, 0xFFFFFF);
    } else if (m_nFlags & VQM_FLG_TWO_COLOUR_SEPARATORS) {
        Line(dc, r.left + 5, y, r.right - 5, y, m_style.furtherColors[0]);
        Line(dc, r.left + 5, y + 1, r.right - 5, y + 1, m_style.furtherColors[1]);
    } else {
        Line(dc, r.left + 5, y, r.right - 5, y, m_style.textColor);
    }
}

void CVQ_Menu::DrawNormalItem(CDC* dc, DRAWITEMSTRUCT* info, CVQ_MenuItem* item) {
    dc->SetBkMode(TRANSPARENT);
    const bool isDefault = IsDefaultItem(item);
    auto drawPlain = [&]() {
        FillRect(dc, info->rcItem, m_style.bkgColor);
        dc->SetTextColor(isDefault ? m_style.defaultItemColor : m_style.textColor);
        DrawItemText(dc, info, 0);
    };
    if (info->itemAction & ODA_DRAWENTIRE) drawPlain();
    if (info->itemState & ODS_SELECTED) {
        if (info->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
            dc->SetBkColor(m_style.selBkgColor);
            FillRect(dc, info->rcItem, m_style.selBkgColor);
            dc->SetTextColor(isDefault ? m_style.selDefaultItemColor : m_style.selTextColor);
            DrawItemText(dc, info, 1);
        }
        return;
    }
    if (info->itemAction & ODA_SELECT) drawPlain();
}

COLORREF CVQ_Menu::TickColor(const CVQ_MenuItem* item, UINT state, int selected) const {
    if (IsHeadlineItem(item)) return m_style.headTextColor;
    if (state & ODS_DISABLED) return m_style.textColorDisabled;
    return selected ? m_style.selTextColor : m_style.textColor;
}

void CVQ_Menu::DrawPictureIn(CDC* dc, CVQ_MenuItem* item, RECT* r, UINT state, bool selected) {
    const CVQ_DIB* picture = item->GetPicture();
    if (picture == nullptr) return;
    const int w = picture->GetWidth(), h = std::abs(picture->GetHeight());
    const RECT& m = m_style.itemMargins;
    const UINT align = m_style.pictureAlignment;
    POINT at = {r->left, r->top};
    if (align & VQM_CUSTOM_PICTURE_ALIGN_HLEFT) {
        at.x = r->left + m.left;
    } else if (align & VQM_CUSTOM_PICTURE_ALIGN_HRIGHT) {
        at.x = r->right - m.right - w;
    } else if (align & VQM_CUSTOM_PICTURE_ALIGN_HCENTER) {
        at.x = r->left + (r->right - r->left - w) / 2;
    }
    if (align & VQM_CUSTOM_PICTURE_ALIGN_VTOP) {
        at.y = r->top;
    } else if (align & VQM_CUSTOM_PICTURE_ALIGN_VBOTTOM) {
        at.y = r->bottom - m.bottom - h;
    } else if (align & VQM_CUSTOM_PICTURE_ALIGN_VCENTER) {
        at.y = r->top + (r->bottom - r->top - h) / 2;
    }
    if (selected && (m_nFlags & VQM_FLG_INVERT_PICTURE_ON_SELECTION)) {
        if (r->right - r->left >= w) {
            // Drawn off screen, then inverted onto the item.
            CDC layer;
            CBitmap bitmap;
            if (layer.CreateCompatibleDC(dc) && bitmap.CreateCompatibleBitmap(dc, w, h)) {
                CBitmap* old = layer.SelectObject(&bitmap);
                item->DrawPicture(POINT{0, 0}, &layer, state);
                dc->BitBlt(at.x, at.y, w, h, &layer, 0, 0, SRCINVERT);
                layer.SelectObject(old);
            }
        }
    } else {
        item->DrawPicture(at, dc, state);
    }
    if (align & VQM_CUSTOM_PICTURE_ALIGN_HLEFT) r->left += m.left + w;
}

void CVQ_Menu::DrawItemText(CDC* dc, DRAWITEMSTRUCT* info, int selected) {
    CVQ_MenuItem* item = ItemOf(info);
    if (dc == nullptr || item == nullptr) return;
    const RECT& m = m_style.itemMargins;
    RECT r = {info->rcItem.left + m.left, info->rcItem.top + m.top, info->rcItem.right - m.right,
              info->rcItem.bottom - m.bottom};
    UINT format = DT_SINGLELINE | DT_VCENTER;
    if (m_nFlags & VQM_FLG_NOPREFIX) format |= DT_NOPREFIX;

    FontSlot slot = FontSlotOf(item);
    if (slot == kNormalFont && selected != 0 && !(info->itemState & ODS_DISABLED)) slot = kSelectedFont;
    CFont* font = GetFont(slot);
    CFont* oldFont = font != nullptr ? dc->SelectObject(font) : nullptr;

    const bool pictures = (m_nFlags & VQM_FLG_CUSTOM_PICTURES) != 0;
    CString text = (pictures && !(m_nFlags & VQM_FLG_PICTURE_KEEPS_INDENT)) ? " " : "     ";
    text += item->m_strText;
    if (info->itemState & 0x10) text += "\t>>";
    if (m_nFlags & VQM_FLG_NOMNEMONICS) text = WithoutMnemonics(text);

    const bool headline = IsHeadlineItem(item);
    if (info->itemState & ODS_CHECKED) {
        const int mid = info->rcItem.top + (info->rcItem.bottom - info->rcItem.top) / 2;
        const int tops[7] = {mid - 1, mid, mid + 1, mid, mid - 1, mid - 2, mid - 3};
        const COLORREF color = TickColor(item, info->itemState, selected);
        for (int i = 0; i < 7; ++i)
            FillRect(dc, RECT{info->rcItem.left + 4 + i, tops[i], info->rcItem.left + 5 + i, tops[i] + 3}, color);
    }
    if (!headline && (info->itemState & ODS_DISABLED)) dc->SetTextColor(m_style.textColorDisabled);

    CString before = text;
    const int tab = text.Find('\t');
    if (tab >= 0) {
        before = text.Left(tab);
        const CString after = text.Mid(tab + 1) + "  ";
        dc->DrawText(after, &r, format | DT_RIGHT);
    }
    if (item->m_hIcon != NULL) {
        const int size = item->m_nIconSize;
        if (::DrawIconEx(dc->GetSafeHdc(), r.left + 5, (r.top + r.bottom - size) / 2, item->m_hIcon, size, size, 0,
                         NULL, DI_NORMAL))
            r.left += size + 5;
    }
    if (pictures && (selected != 0 || !(m_nFlags & VQM_FLG_PICTURE_ONLY_SELECTED)))
        DrawPictureIn(dc, item, &r, info->itemState, selected != 0);
    dc->DrawText(before, &r, format);
    if (oldFont != nullptr) dc->SelectObject(oldFont);
}

void CVQ_Menu::DrawSubmenuArrow(DRAWITEMSTRUCT* /*info*/) {}
