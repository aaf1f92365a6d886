// Creation of a static from its skin template record.
#include "gui/controls/static/VQ_Static.h"

#include "gui/controls/icon/VQIconTemplateOptions.h"
#include "gui/skins/VQButtonTemplates.h"

bool CVQ_Static::CreateFromTemplate(CWnd* parent, int id, StaticOptions* options) {
    if (parent == nullptr || options == nullptr || parent->GetSafeHwnd() == NULL) return false;
    m_template = FindControlTemplateOfRecord(options);
    const UINT bits = options->options;
    // A record that asks for both takes the dialog's own item: creating a second window with the same id
    // over the subclassed one would leave this object owning two windows.
    if (bits & VQS_OPT_SUBCLASS) {
        if (parent->GetDlgItem(id) == nullptr || !SubclassDlgItem(id, parent)) return false;
    } else if (bits & VQS_OPT_CREATE) {
        if (!Create(NULL, options->style, options->rect, parent, id)) return false;
    }
    // DPI adaption stays off in this library: its switch is never set.
    if (bits & VQS_OPT_EXSTYLE) ModifyStyleEx(0, options->styleEx, 0);
    if (bits & VQS_OPT_MOVEWINDOW) {
        const RECT& r = options->rect;
        SetPosition(CVQPoint<int>(r.left, r.top));
        SetSize(CVQSize<int>(r.right - r.left, r.bottom - r.top));
    }
    ScaleForDpi(0);
    if (bits & VQS_OPT_PREGENERIC) SetGenericDrawing(options->genericOffset, options->genericType);
    if (bits & VQS_OPT_PREGENERICSTRUCT) SetGenericOptions(&options->genericStruct);
    if (bits & VQS_OPT_INIT)
        Init(static_cast<UINT>(id), options->text, options->textHeight, options->textColor, options->flags,
             options->backgroundDib, &options->placement, false);
    if (bits & VQS_OPT_BKGCOLOR) SetBkColor(options->backgroundColor);
    if (bits & VQS_OPT_SETFONT) SetStateFont(&options->font, VQS_FONT_ALL);
    if (bits & VQS_OPT_SETTEXTOFFSET) SetTextOffset(options->textOffset);
    if (bits & VQS_OPT_DISABLEDCOLOR) SetColor(options->disabledColor, VQS_COLOR_DISABLED);
    if (bits & VQS_OPT_ACTIVECOLOR) SetColor(options->activeColor, VQS_COLOR_ACTIVE);
    if (bits & VQS_OPT_SETACTIVE) SetActive(true);
    if (bits & VQS_OPT_MINTEXTEXT)
        SetMinTextExtent(CVQSize<int>(options->minimumTextExtent.cx, options->minimumTextExtent.cy));
    if (bits & VQS_OPT_MAXTEXTEXT)
        SetMaxTextExtent(CVQSize<int>(options->maximumTextExtent.cx, options->maximumTextExtent.cy));
    if (bits & VQS_OPT_SIZETOMINEXT) FitToMinExtent(true);
    if (bits & VQS_OPT_CENTERTOMINEXT) FitToMinExtent(false);
    ApplyIconOptions(*this, *options,
                     VQIconOptionBits{VQS_OPT_SETICONDIB, VQS_OPT_SETICONINDEX, VQS_OPT_SETICONOFFSET,
                                      VQS_OPT_SETICONANIMATION, VQS_OPT_STARTICONANIMATION});
    if (bits & VQS_OPT_SETDRAWTEXTFLAGS) SetDrawTextFlags(options->textFormat, false);
    SetDisabledState(!IsWindowEnabled());
    OnCreated();
    return true;
}
