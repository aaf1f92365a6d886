// Creation of a colour frame from its skin template record.
#include "gui/controls/colorframe/VQ_ColorFrame.h"

#include "gui/controls/VQDpiAdaptingDialog.h"
#include "gui/core/VQCoreSettings.h"

#include <cstring>

bool CVQ_ColorFrame::CreateFromTemplate(CWnd* parent, UINT id, ColorFrameOptions* o) {
    if (parent == nullptr || o == nullptr || parent->GetSafeHwnd() == NULL) return false;
    const UINT bits = o->options;
    // A record that asks for both takes the dialog's own item: a second window with the same id over it
    // would leave this object owning two windows.
    if (bits & VQCOLF_OPT_SUBCLASS) {
        if (parent->GetDlgItem(static_cast<int>(id)) == nullptr || !SubclassDlgItem(id, parent)) return false;
    } else if (bits & VQCOLF_OPT_CREATE) {
        if (!Create(NULL, o->creation.style, o->creation.rect, parent, id)) return false;
    }
    // DPI adaption: the library switch and a skinned dialog that allows it, unless the record opts out.
    const bool optedOut = (o->flags & VQCOLF_FLG_NO_DPI_ADAPTION) != 0;
    if (VQCoreSettings().dpiAdaption && IsDpiAdaptingDialog(parent) && !optedOut) SetScaleWithDpi(1);
    // The steps below report to listeners, which may end the frame.
    CLife life(LifeList());
    if (bits & VQCOLF_OPT_MOVEWINDOW) {
        const RECT& r = o->creation.rect;
        SetWindowPos(NULL, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOACTIVATE | SWP_NOZORDER);
        if (life.Destroyed()) return false;
    }
    ScaleForDpi(0);
    if (bits & VQCOLF_OPT_INIT) Init(id, o->flags, o->graphicDib, &o->placement);
    if (life.Destroyed()) return false;
    if (bits & VQCOLF_OPT_FRAMECOLOR) SetColor(VQCOLF_SLOT_FRAME, o->frameColor, false);
    if (bits & VQCOLF_OPT_BKGCOLOR) SetColor(VQCOLF_SLOT_FILL, o->backgroundColor, false);
    if (bits & VQCOLF_OPT_PREGENERIC) SetGenericDrawing(o->genericOffset, o->placement);
    if (bits & VQCOLF_OPT_PREGENERICSTRUCT) SetGenericOptions(&o->generic);
    if (bits & VQCOLF_OPT_TEXTOFFSET) SetTextOffset(o->textOffset);
    if (bits & VQCOLF_OPT_SETFONT) SetCaptionFont(&o->font, o->captionColor);
    if (bits & VQCOLF_OPT_CAPTIONHEIGHT) SetCaptionHeight(o->captionHeight);
    if (bits & VQCOLF_OPT_DRAWTEXTFORMAT) SetDrawTextFormat(o->textFormat);
    if (bits & VQCOLF_OPT_FRAMEMARGINS) SetFrameMargins(o->frameMargins);
    if (bits & VQCOLF_OPT_SETTEXT) {
        // The record's text may fill all of its characters: at most 255 are taken.
        char text[256];
        std::strncpy(text, o->text, sizeof text - 1);
        text[sizeof text - 1] = '\0';
        SetCaption(CString(text));
        if (life.Destroyed()) return false;
        SetWindowText(text);
        if (life.Destroyed()) return false;
    }
    if (bits & VQCOLF_OPT_TRANSPARENCY) SetTransparencyColor(o->transparencyColor);
    OnCreated();
    return true;
}
