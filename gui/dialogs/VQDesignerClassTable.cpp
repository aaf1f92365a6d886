#include "gui/dialogs/VQDesignerClassTable.h"

#include "gui/controls/button/VQ_UniButton.h"
#include "gui/controls/button/VQ_UniButtonFlags.h"
#include "gui/controls/colorchart/VQ_FarbTafelCtrl.h"
#include "gui/controls/colorframe/VQColorFrameFlags.h"
#include "gui/controls/colorframe/VQ_ColorFrame.h"
#include "gui/controls/colorwheel/VQColorWheelFlags.h"
#include "gui/controls/colorwheel/VQ_ColorWheel.h"
#include "gui/controls/combo/VQ_ComboBox.h"
#include "gui/controls/combo/VQ_ComboBoxFlags.h"
#include "gui/controls/datetime/VQ_DateTimeCtrl.h"
#include "gui/controls/datetime/VQ_DateTimeCtrlFlags.h"
#include "gui/controls/edit/VQ_Edit.h"
#include "gui/controls/edit/VQ_EditFlags.h"
#include "gui/controls/fader/VQFaderFlags.h"
#include "gui/controls/fader/VQ_Fader.h"
#include "gui/controls/knob/VQKnobFlags.h"
#include "gui/controls/knob/VQ_Knob.h"
#include "gui/controls/listbox/VQ_ListBox.h"
#include "gui/controls/listbox/VQ_ListBoxFlags.h"
#include "gui/controls/listview/VQ_ListCtrl.h"
#include "gui/controls/meter/VQPeakMeterFlags.h"
#include "gui/controls/meter/VQ_PeakMeterCtrl.h"
#include "gui/controls/pointfield/VQ_PointField.h"
#include "gui/controls/richedit/VQ_RichEditCtrlEx.h"
#include "gui/controls/richedit/VQ_RichEditFlags.h"
#include "gui/controls/scrollbar/VQ_ScrollBar.h"
#include "gui/controls/scrollbar/VQ_ScrollBarFlags.h"
#include "gui/controls/spin/VQ_SpinButtonCtrl.h"
#include "gui/controls/spin/VQ_SpinButtonFlags.h"
#include "gui/controls/static/VQStaticFlags.h"
#include "gui/controls/static/VQ_Static.h"
#include "gui/controls/statusbar/VQ_StatusBarCtrl.h"
#include "gui/controls/tab/VQ_TabCtrl.h"
#include "gui/dialogs/VQ_BeautyDialogDesigner.h"
#include "gui/skins/VQButtonTemplates.h"
#include "gui/skins/VQMenuTemplates.h"
#include "gui/skins/VQStandardControlTemplates.h"
#include "gui/skins/VQValueControlTemplates.h"

#include <cstring>

namespace {

typedef CVQ_ListenerAccu::CLifeGuard LifeGuard;

bool IsEmptyRect(const RECT& r) {
    return r.left == 0 && r.top == 0 && r.right == 0 && r.bottom == 0;
}

// Copies text cut to the field (the window text set later is the whole text).
template <size_t N> void CopyCut(char (&field)[N], const char* text) {
    strncpy(field, text, N - 1);
    field[N - 1] = '\0';
}

template <class T> CWnd* Allocate() {
    return new T;
}
template <class T> bool IsOf(CWnd* object) {
    return dynamic_cast<T*>(object) != nullptr;
}

// The shared steps of a class's creation: option bits, style, rectangle and text into a copy of the
// record, the before-create listeners, then the class's own creation. Traits name the record's fields.
template <class Traits> bool CreateTyped(DesignerCreateRequest& r) {
    typedef typename Traits::Control Control;
    typedef typename Traits::Options Options;
    Options options(*static_cast<const Options*>(r.templateRecord));
    unsigned& bits = options.options;
    bits |= r.create ? Traits::kCreate : Traits::kSubclass;
    if (r.style != 0)
        Traits::Style(options) = r.style;
    else if (r.create)
        return false;
    if (!IsEmptyRect(r.position)) {
        Traits::Rect(options) = r.position;
        bits |= Traits::kMove;
    } else if (r.create) {
        return false;
    }
    if (r.text && *r.text) Traits::Text(options, r.text);
    Control* control = dynamic_cast<Control*>(r.object);
    if (!control) return false;
    if (control->GetSafeHwnd()) bits &= ~Traits::kSubclass;
    LifeGuard life(*r.designer);
    Traits::BeforeCreate(r, &options);
    if (life.Destroyed()) {
        r.destroyed = true;
        return false;
    }
    return Traits::Create(*control, r, &options);
}

struct NoText {
    template <class O> static void Text(O&, const char*) {}
};
struct NoEvent {
    template <class O> static void BeforeCreate(DesignerCreateRequest&, O*) {}
};

struct ButtonTraits {
    typedef CVQ_UniButton Control;
    typedef UniButtonOptions Options;
    static const unsigned kSubclass = VQB_OPT_SUBCLASS, kCreate = VQB_OPT_CREATE, kMove = VQB_OPT_MOVEWINDOW;
    static unsigned& Style(Options& o) { return o.creationValue; }
    static RECT& Rect(Options& o) { return o.rect; }
    static void Text(Options& o, const char* text) { CopyCut(o.text, text); }
    static void BeforeCreate(DesignerCreateRequest& r, Options* o) {
        CVQ_Sender sender(r.designer, 0);
        static_cast<void>(r.designer->FireBeforeCreateButton(&sender, o, &r.id, r.name));
    }
    static bool Create(Control& c, DesignerCreateRequest& r, Options* o) {
        return c.CreateFromTemplate(r.parent, static_cast<UINT>(r.id), o) != FALSE;
    }
};

struct StaticTraits {
    typedef CVQ_Static Control;
    typedef StaticOptions Options;
    static const unsigned kSubclass = VQS_OPT_SUBCLASS, kCreate = VQS_OPT_CREATE, kMove = VQS_OPT_MOVEWINDOW;
    static unsigned& Style(Options& o) { return o.style; }
    static RECT& Rect(Options& o) { return o.rect; }
    static void Text(Options& o, const char* text) { CopyCut(o.text, text); }
    static void BeforeCreate(DesignerCreateRequest& r, Options* o) {
        CVQ_Sender sender(r.designer, 0);
        static_cast<void>(r.designer->FireBeforeCreateStatic(&sender, o, &r.id, r.name));
    }
    static bool Create(Control& c, DesignerCreateRequest& r, Options* o) {
        return c.CreateFromTemplate(r.parent, r.id, o);
    }
};

struct FaderTraits : NoText {
    typedef CVQ_Fader Control;
    typedef FaderOptions Options;
    static const unsigned kSubclass = VQF_OPT_SUBCLASS, kCreate = VQF_OPT_CREATE, kMove = VQF_OPT_MOVEWINDOW;
    static unsigned& Style(Options& o) { return o.creation.style; }
    static RECT& Rect(Options& o) { return o.creation.rect; }
    static void BeforeCreate(DesignerCreateRequest& r, Options* o) {
        o->maximum = 100;
        o->value = 50;
        CVQ_Sender sender(r.designer, 0);
        static_cast<void>(r.designer->FireBeforeCreateFader(&sender, o, &r.id, r.name));
    }
    static bool Create(Control& c, DesignerCreateRequest& r, Options* o) {
        return c.CreateFromTemplate(r.parent, static_cast<UINT>(r.id), o) != FALSE;
    }
};

struct SpinTraits : NoText, NoEvent {
    typedef CVQ_SpinButtonCtrl Control;
    typedef SpinButtonCtrlOptions Options;
    static const unsigned kSubclass = VQSP_OPT_SUBCLASS, kCreate = VQSP_OPT_CREATE, kMove = VQSP_OPT_MOVEWINDOW;
    static unsigned& Style(Options& o) { return o.creation.style; }
    static RECT& Rect(Options& o) { return o.creation.rect; }
    static bool Create(Control& c, DesignerCreateRequest& r, Options* o) {
        return c.CreateFromTemplate(r.parent, static_cast<UINT>(r.id), o) != 0;
    }
};

struct DateTimeTraits : NoText, NoEvent {
    typedef CVQ_DateTimeCtrl Control;
    typedef DateTimeCtrlOptions Options;
    static const unsigned kSubclass = VQDTC_OPTION_SUBCLASS, kCreate = VQDTC_OPTION_CREATE,
                          kMove = VQDTC_OPTION_MOVEWINDOW;
    static unsigned& Style(Options& o) { return o.style; }
    static RECT& Rect(Options& o) { return o.rect; }
    static bool Create(Control& c, DesignerCreateRequest& r, Options* o) {
        o->parent = r.parent;
        o->id = static_cast<unsigned>(r.id);
        return c.CreateFromTemplate(o);
    }
};

struct ColorFrameTraits : NoEvent {
    typedef CVQ_ColorFrame Control;
    typedef ColorFrameOptions Options;
    static const unsigned kSubclass = VQCOLF_OPT_SUBCLASS, kCreate = VQCOLF_OPT_CREATE,
                          kMove = VQCOLF_OPT_MOVEWINDOW;
    static unsigned& Style(Options& o) { return o.creation.style; }
    static RECT& Rect(Options& o) { return o.creation.rect; }
    static void Text(Options& o, const char* text) { CopyCut(o.text, text); }
    static bool Create(Control& c, DesignerCreateRequest& r, Options* o) {
        return c.CreateFromTemplate(r.parent, static_cast<UINT>(r.id), o);
    }
};

struct EditTraits : NoText {
    typedef CVQ_Edit Control;
    typedef EditOptions Options;
    static const unsigned kSubclass = VQE_OPT_SUBCLASS, kCreate = VQE_OPT_CREATE, kMove = VQE_OPT_MOVEWINDOW;
    static unsigned& Style(Options& o) { return o.creation.style; }
    static RECT& Rect(Options& o) { return o.creation.rect; }
    static void BeforeCreate(DesignerCreateRequest& r, Options* o) {
        CVQ_Sender sender(r.designer, 0);
        static_cast<void>(r.designer->FireBeforeCreateEdit(&sender, o, &r.id, r.name));
    }
    static bool Create(Control& c, DesignerCreateRequest& r, Options* o) {
        return c.CreateFromTemplate(r.parent, static_cast<UINT>(r.id), o) != 0;
    }
};

// The plain families: the record's creation fields and CreateFromTemplate (parent, id, record).
template <class C, class O, unsigned Sub, unsigned Make, unsigned Move> struct CreationTraits : NoText, NoEvent {
    typedef C Control;
    typedef O Options;
    static const unsigned kSubclass = Sub, kCreate = Make, kMove = Move;
    static unsigned& Style(Options& o) { return o.creation.style; }
    static RECT& Rect(Options& o) { return o.creation.rect; }
    static bool Create(Control& c, DesignerCreateRequest& r, Options* o) {
        return c.CreateFromTemplate(r.parent, static_cast<UINT>(r.id), o) != 0;
    }
};
typedef CreationTraits<CVQ_PeakMeterCtrl, PeakMeterCtrlOptions, VQPM_OPT_SUBCLASS, VQPM_OPT_CREATE,
                       VQPM_OPT_MOVEWINDOW>
    PeakMeterTraits;
typedef CreationTraits<CVQ_ScrollBar, ScrollBarOptions, VQSB_OPT_SUBCLASS, VQSB_OPT_CREATE, VQSB_OPT_MOVEWINDOW>
    ScrollBarTraits;
typedef CreationTraits<CVQ_ColorWheel, ColorWheelOptions, VQCW_OPT_SUBCLASS, VQCW_OPT_CREATE, VQCW_OPT_MOVEWINDOW>
    ColorWheelTraits;

typedef CreationTraits<CVQ_ListBox, ListBoxOptions, VQL_OPT_SUBCLASS, VQL_OPT_CREATE, VQL_OPT_MOVEWINDOW>
    ListBoxTraits;
typedef CreationTraits<CVQ_RichEditCtrlEx, RichEditCtrlExOptions, VQRE_OPT_SUBCLASS, VQRE_OPT_CREATE,
                       VQRE_OPT_MOVEWINDOW>
    RichEditTraits;

struct ComboBoxTraits : NoText, NoEvent {
    typedef CVQ_ComboBox Control;
    typedef ComboBoxOptions Options;
    static const unsigned kSubclass = VQCB_OPT_SUBCLASS, kCreate = VQCB_OPT_CREATE, kMove = VQCB_OPT_MOVEWINDOW;
    static unsigned& Style(Options& o) { return o.style; }
    static RECT& Rect(Options& o) { return o.rect; }
    static bool Create(Control& c, DesignerCreateRequest& r, Options* o) {
        return c.CreateFromTemplate(r.parent, static_cast<UINT>(r.id), o) != 0;
    }
};

struct KnobTraits : NoText, NoEvent {
    typedef CVQ_Knob Control;
    typedef KnobOptions Options;
    static const unsigned kSubclass = VQK_OPT_SUBCLASS, kCreate = VQK_OPT_CREATE, kMove = VQK_OPT_MOVEWINDOW;
    static unsigned& Style(Options& o) { return o.creationValue; }
    static RECT& Rect(Options& o) { return o.rect; }
    static bool Create(Control& c, DesignerCreateRequest& r, Options* o) {
        return c.CreateFromTemplate(r.parent, static_cast<UINT>(r.id), o) != FALSE;
    }
};

struct FarbTafelTraits : NoText, NoEvent {
    typedef CVQ_FarbTafelCtrl Control;
    typedef FarbTafelCtrlOptions Options;
    static const unsigned kSubclass = VQFTC_OPTION_SUBCLASS, kCreate = VQFTC_OPTION_CREATE,
                          kMove = VQFTC_OPTION_MOVEWINDOW;
    static unsigned& Style(Options& o) { return o.style; }
    static RECT& Rect(Options& o) { return o.rect; }
    static bool Create(Control& c, DesignerCreateRequest& r, Options* o) {
        o->parent = r.parent;
        o->id = static_cast<unsigned>(r.id);
        return c.CreateFromTemplate(o);
    }
};

// Designer edits are made without the temporary flag: a temporary edit destroys itself at its first
// focus loss.
CWnd* AllocateEdit() {
    return new CVQ_Edit(0, 0);
}

CWnd* AllocatePointField() {
    return new CVQ_PointField(nullptr, nullptr, nullptr);
}

// From the parent's client coordinates to the dialog's.
void ToDialog(HWND window, HWND dialog, RECT* rect) {
    HWND parent = ::GetParent(window);
    if (parent && dialog && parent != dialog) ::MapWindowPoints(parent, dialog, reinterpret_cast<POINT*>(rect), 2);
}

// The control's own position rectangle (an edit without the border it grew by, a spin button without its
// corrections), in the dialog's client coordinates.
template <class T> bool OwnPosition(CWnd* object, HWND dialog, RECT* rect) {
    auto* control = dynamic_cast<T*>(object);
    if (!control || !control->GetSafeHwnd()) return false;
    control->GetPositionRect(rect);
    ToDialog(control->GetSafeHwnd(), dialog, rect);
    return true;
}

// A combo box's window with the whole height it was placed with, its drop-down list included.
bool ComboPosition(CWnd* object, HWND dialog, RECT* rect) {
    auto* combo = dynamic_cast<CVQ_ComboBox*>(object);
    const HWND window = combo ? combo->GetSafeHwnd() : NULL;
    if (!window || !::GetWindowRect(window, rect)) return false;
    ::MapWindowPoints(NULL, dialog ? dialog : ::GetParent(window), reinterpret_cast<POINT*>(rect), 2);
    if (combo->GetPlacedHeight() > rect->bottom - rect->top) rect->bottom = rect->top + combo->GetPlacedHeight();
    return true;
}

void ShowPlain(CWnd* object, int command) {
    object->ShowWindow(command);
}

void ShowSimple(CWnd* object, int command) {
    // The skinned controls' own show operation (virtual in the simple control).
    if (auto* c = dynamic_cast<CVQ_SimpleControl*>(object))
        c->ShowWindow(command);
    else
        object->ShowWindow(command);
}

// The families of the table in the designer's order.
const DesignerClassRow kRows[] = {
    {"CVQ_UniButton", Allocate<CVQ_UniButton>, IsOf<CVQ_UniButton>, CreateTyped<ButtonTraits>, ShowSimple, true,
     true, nullptr},
    {"CVQ_Static", Allocate<CVQ_Static>, IsOf<CVQ_Static>, CreateTyped<StaticTraits>, ShowSimple, true, true,
     nullptr},
    {"CVQ_ColorFrame", Allocate<CVQ_ColorFrame>, IsOf<CVQ_ColorFrame>, CreateTyped<ColorFrameTraits>, ShowSimple,
     true, true, nullptr},
    {"CVQ_Edit", AllocateEdit, IsOf<CVQ_Edit>, CreateTyped<EditTraits>, ShowPlain, false, true,
     OwnPosition<CVQ_Edit>},
    {"CVQ_ComboBox", Allocate<CVQ_ComboBox>, IsOf<CVQ_ComboBox>, CreateTyped<ComboBoxTraits>, nullptr, false, true,
     ComboPosition},
    {"CVQ_Fader", Allocate<CVQ_Fader>, IsOf<CVQ_Fader>, CreateTyped<FaderTraits>, ShowSimple, false, true, nullptr},
    {"CVQ_ListBox", Allocate<CVQ_ListBox>, IsOf<CVQ_ListBox>, CreateTyped<ListBoxTraits>, nullptr, false, false,
     nullptr},
    {"CVQ_FarbTafelCtrl", Allocate<CVQ_FarbTafelCtrl>, IsOf<CVQ_FarbTafelCtrl>, CreateTyped<FarbTafelTraits>,
     nullptr, false, true, nullptr},
    {"CVQ_Knob", Allocate<CVQ_Knob>, IsOf<CVQ_Knob>, CreateTyped<KnobTraits>, nullptr, false, true, nullptr},
    {"CVQ_ListCtrl", Allocate<CVQ_ListCtrl>, IsOf<CVQ_ListCtrl>, nullptr, nullptr, false, true, nullptr},
    {"CVQ_PeakMeterCtrl", Allocate<CVQ_PeakMeterCtrl>, IsOf<CVQ_PeakMeterCtrl>, CreateTyped<PeakMeterTraits>,
     nullptr, false, true, nullptr},
    {"CVQ_PointField", AllocatePointField, IsOf<CVQ_PointField>, nullptr, nullptr, false, true, nullptr},
    {"CVQ_RichEditCtrlEx", Allocate<CVQ_RichEditCtrlEx>, IsOf<CVQ_RichEditCtrlEx>, CreateTyped<RichEditTraits>,
     nullptr, false, true, nullptr},
    {"CVQ_ScrollBar", Allocate<CVQ_ScrollBar>, IsOf<CVQ_ScrollBar>, CreateTyped<ScrollBarTraits>, nullptr, false,
     true, nullptr},
    {"CVQ_SpinButtonCtrl", Allocate<CVQ_SpinButtonCtrl>, IsOf<CVQ_SpinButtonCtrl>, CreateTyped<SpinTraits>,
     nullptr, false, true, OwnPosition<CVQ_SpinButtonCtrl>},
    {"CVQ_StatusBarCtrl", Allocate<CVQ_StatusBarCtrl>, IsOf<CVQ_StatusBarCtrl>, nullptr, nullptr, false, true,
     nullptr},
    {"CVQ_TabCtrl", Allocate<CVQ_TabCtrl>, IsOf<CVQ_TabCtrl>, nullptr, nullptr, false, true, nullptr},
    {"CVQ_DateTimeCtrl", Allocate<CVQ_DateTimeCtrl>, IsOf<CVQ_DateTimeCtrl>, CreateTyped<DateTimeTraits>,
     nullptr, false, true, nullptr},
    {"CVQ_ColorWheel", Allocate<CVQ_ColorWheel>, IsOf<CVQ_ColorWheel>, CreateTyped<ColorWheelTraits>, nullptr,
     false, true, nullptr},
};

const int kRowCount = static_cast<int>(sizeof kRows / sizeof kRows[0]);

} // namespace

const DesignerClassRow* FindDesignerClass(const char* type) {
    if (!type) return nullptr;
    for (const DesignerClassRow& row : kRows)
        if (_stricmp(row.name, type) == 0) return &row;
    return nullptr;
}

int GetDesignerClassCount() {
    return kRowCount;
}

const DesignerClassRow& GetDesignerClass(int index) {
    return kRows[index < 0 || index >= kRowCount ? 0 : index];
}

void DeleteDesignerObject(CWnd* object) {
    if (!object) return;
    if (object->GetSafeHwnd()) object->DestroyWindow();
    delete object;
}
