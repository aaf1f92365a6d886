/*
 * Builds a universal button from an options record in which a bit switches each group of fields
 * on. The window comes first, by subclassing or creation, then geometry, text settings, Init,
 * colours, pictures, border, animation and icon, and OnCreated closes the sequence. Without a
 * usable window the function stops early; the results of the later setters are not checked.
 */
#include "gui/controls/button/VQ_UniButton.h"

#include "gui/controls/icon/VQIconTemplateOptions.h"
#include "gui/skins/VQButtonTemplates.h"

namespace {

bool Has(const UniButtonOptions* o, UINT bit) {
    // With several bits combined, one of them is enough; the border step relies on this.
    return (o->options & bit) != 0;
}

} // namespace

// A record asking both to subclass and to create subclasses only: one object never gets two windows.
BOOL CVQ_UniButton::CreateFromTemplate(CWnd* parent, UINT id, UniButtonOptions* o) {
    if (parent == nullptr || o == nullptr || parent->GetSafeHwnd() == NULL) return FALSE;
    // Set before the window step, so it is already in place when creation or subclassing sends
    // messages to this object.
    m_template = FindControlTemplateOfRecord(o);
    if (Has(o, VQB_OPT_SUBCLASS)) {
        if (::GetDlgItem(parent->GetSafeHwnd(), static_cast<int>(id)) == NULL) return FALSE;
        if (!SubclassDlgItem(id, parent)) return FALSE;
    } else if (Has(o, VQB_OPT_CREATE)) {
        if (!CWnd::Create("Button", NULL, o->creationValue, o->rect, parent, id)) return FALSE;
    }
    // A record with neither window bit is applied to the object as it stands, possibly without a
    // window, hence the handle test. Extended styles are only added, never removed.
    if (Has(o, VQB_OPT_STYLEEX) && GetSafeHwnd() != NULL) ModifyStyleEx(0, o->styleEx);
    if (Has(o, VQB_OPT_MOVEWINDOW)) {
        Position = CVQPoint<int>(o->rect.left, o->rect.top);
        // The record holds edges, not a size: left 10 and right 110 give a width of 100.
        Size = CVQSize<int>(o->rect.right - o->rect.left, o->rect.bottom - o->rect.top);
    }
    ScaleForDpi(0);
    if (Has(o, VQB_OPT_PREGENERIC)) SetGenericDrawing(&o->genericOffset, o->genericType);
    if (Has(o, VQB_OPT_PREGENERICSTRUCT)) SetGenericOptions(&o->genericDrawing);
    // The record has a single font, which is set for four states one by one.
    if (Has(o, VQB_OPT_SETFONT))
        for (WORD state : {1, 2, 4, 8})
            SetStateFont(&o->font, state, false);
    if (Has(o, VQB_OPT_TEXTOFFSET))
        SetTextOffset(o->textOffset.left, o->textOffset.top, o->textOffset.right, o->textOffset.bottom);
    if (Has(o, VQB_OPT_TEXTFORMAT)) SetButtonTextFormat(o->textFormat);
    if (Has(o, VQB_OPT_MINTEXTEXT)) SetMinTextExtent(o->minimumTextExtent);
    if (Has(o, VQB_OPT_MAXTEXTEXT)) SetMaxTextExtent(o->maximumTextExtent);
    // The background colour depends on this bit too; without it the record's value is ignored. The
    // colour and picture setters below stand after Init, so they have the last word.
    if (Has(o, VQB_OPT_INIT)) {
        Init(id, o->standardDib, o->pressedDib, o->text, o->flags, nullptr, nullptr, o->disabledDib,
             &o->placement, nullptr, nullptr, o->extendedFlags, false);
        SetColor(o->backgroundColor, VQB_COLOR_BACKGROUND, false);
    }
    if (Has(o, VQB_OPT_TEXTCOLOR))
        SetColors(o->textColor, o->pressedColor, o->mouseOverColor, o->hiliteColor, o->disabledColor);
    if (Has(o, VQB_OPT_MOUSEOVERSTATE)) SetMouseOverDIB(o->hilite.dib, &o->hilite.placement);
    // The record's fifth picture is the separate disabled one.
    if (Has(o, VQB_OPT_SETDISABLED)) SetStateDIB(VQB_DIB_DISABLED, o->fifth.dib, &o->fifth.placement);
    if (Has(o, VQB_OPT_SECONDDIB)) SetStateDIB(VQB_DIB_SECOND, o->second.dib, &o->second.placement);
    if (Has(o, VQB_OPT_THIRDDIB)) SetStateDIB(VQB_DIB_THIRD, o->third.dib, &o->third.placement);
    if (Has(o, VQB_OPT_MARKERDIB)) SetStateDIB(VQB_DIB_MARKER, o->marker.dib, &o->marker.placement);
    if (Has(o, VQB_OPT_SETMARKER)) SetMarker(o->markerColor, &o->markerRect, o->markerStyle);
    if (Has(o, VQB_OPT_BORDERSTYLE | VQB_OPT_BORDERSTYLESTRUCT) && m_pLook) {
        // Both forms come from the same keys; segments and pen style stay the look's.
        const tagsVQBBorderStyle current = m_pLook->GetBorderStyle();
        const WORD thickness = static_cast<WORD>(o->borderCount);
        // The current style was copied before either setter runs, so both forms start from the
        // same segments and pen style. When both bits are set, the struct form is applied second.
        if (Has(o, VQB_OPT_BORDERSTYLE))
            SetBorderStyle(o->borderStyle, &o->borderRect, thickness, current.segmentX, current.segmentY,
                           current.penStyle, o->borderColor);
        if (Has(o, VQB_OPT_BORDERSTYLESTRUCT)) {
            tagsVQBBorderStyle border = current;
            border.style = o->borderStyle;
            border.thickness = thickness;
            border.insets = o->borderRect;
            border.color = o->borderColor;
            SetBorderStyleStruct(&border);
        }
    }
    if (Has(o, VQB_OPT_MOUSEOVERDIBS))
        SetHoverDIBIndexes(static_cast<short>(o->hoverDIBIndex), static_cast<short>(o->hoverCheckedDIBIndex));
    if (Has(o, VQB_OPT_DISABLEDDIBS))
        SetDisabledDIBIndexes(static_cast<short>(o->disabledDIBIndex),
                              static_cast<short>(o->disabledCheckedDIBIndex));
    if (Has(o, VQB_OPT_ANIMATIONDIBS))
        SetAnimationDIBIndexes(static_cast<short>(o->animationDIBIndex),
                               static_cast<short>(o->animationHighlightDIBIndex));
    // The animation's picture indexes are set just before, so they are in place when the animation
    // is set.
    if (Has(o, VQB_OPT_SETANIMATION))
        SetAnimation(o->animationType.kind, o->animationType.duration, o->animationType.first,
                     o->animationType.second, true);
    if (Has(o, VQB_OPT_HANDLEKEYS)) SetHandledKeys(o->handledKeys);
    // The icon helper works with bits passed in by the caller; this table tells it which of the
    // button's bits switches which icon step.
    ApplyIconOptions(*this, *o,
                     VQIconOptionBits{VQB_OPT_SETICONDIB, VQB_OPT_SETICONINDEX, VQB_OPT_SETICONOFFSET,
                                      VQB_OPT_SETICONANIMATION, VQB_OPT_STARTICONANIMATION});
    // This value has no bit of its own and goes with the icon picture.
    if (Has(o, VQB_OPT_SETICONDIB)) m_nIconAlphaDisabled = static_cast<short>(o->iconAlphaInDisabledState);
    // Must stay last, so that it runs on a button with the whole record applied.
    OnCreated();
    return TRUE;
}
