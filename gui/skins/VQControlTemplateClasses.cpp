/*
 * Maps the class names of skin controls to the functions that make, fill and destroy their option
 * records. A caller looks up a name with FindTemplateClass, keeps the index and passes it to
 * CreateTemplateRecord, ReadTemplateRecord and DestroyTemplateRecord, which dispatch through the
 * constant table kClasses. Records travel as void*, so nothing checks their type: a record must be
 * read and destroyed under the index it was created with.
 */
#include "gui/skins/VQControlTemplateClasses.h"

#include "gui/skins/VQButtonTemplates.h"
#include "gui/skins/VQDialogTemplate.h"
#include "gui/skins/VQMenuTemplates.h"
#include "gui/skins/VQStandardControlTemplates.h"
#include "gui/skins/VQValueControlTemplates.h"

#include <string.h>

namespace {

struct TemplateClass {
    const char* name;
    void* (*create)();
    bool (*read)(CVQIniFileReader*, const char*, void*, CVQControlTemplateCacheEntry*);
    void (*destroy)(void*);
};

template <class T> void* Create() {
    return new T;
}
// The cast back to the real type is needed because deleting through void* is undefined and would
// not run the record's destructor.
template <class T> void Destroy(void* record) {
    delete static_cast<T*>(record);
}
// Adapts a typed reader to the signature stored in the table. Reader is a template argument, so
// each instantiation is a plain function that needs no stored state.
template <class T, bool (*Reader)(CVQIniFileReader*, const char*, T*, CVQControlTemplateCacheEntry*)>
bool Read(CVQIniFileReader* reader, const char* section, void* record, CVQControlTemplateCacheEntry* entry) {
    return Reader(reader, section, static_cast<T*>(record), entry);
}

// The menu reader takes a key prefix instead of the template entry.
bool ReadMenuSectionTemplate(CVQIniFileReader* reader, const char* section, MenuOptions* options,
                             CVQControlTemplateCacheEntry* /*entry*/) {
    return ReadMenuTemplate(reader, section, nullptr, options);
}

// VQ_CLASS(Edit, EditOptions) gives the name "CVQ_Edit", the reader ReadEditTemplate and the
// create and destroy functions of EditOptions, so Name has to match the middle of the reader's
// name.
#define VQ_CLASS(Name, Record)                                                                               \
    { "CVQ_" #Name, Create<Record>, Read<Record, Read##Name##Template>, Destroy<Record> }

// The row position is the class index handed out by FindTemplateClass, so inserting or moving a
// row renumbers the rows after it.
const TemplateClass kClasses[] = {
    VQ_CLASS(UniButton, UniButtonOptions),
    VQ_CLASS(Static, StaticOptions),
    VQ_CLASS(ColorFrame, ColorFrameOptions),
    VQ_CLASS(Edit, EditOptions),
    VQ_CLASS(Fader, FaderOptions),
    VQ_CLASS(ComboBox, ComboBoxOptions),
    VQ_CLASS(ListBox, ListBoxOptions),
    VQ_CLASS(PeakMeterCtrl, PeakMeterCtrlOptions),
    VQ_CLASS(ScrollBar, ScrollBarOptions),
    VQ_CLASS(SpinButtonCtrl, SpinButtonCtrlOptions),
    VQ_CLASS(RichEditCtrlEx, RichEditCtrlExOptions),
    VQ_CLASS(DateTimeCtrl, DateTimeCtrlOptions),
    VQ_CLASS(FarbTafelCtrl, FarbTafelCtrlOptions),
    VQ_CLASS(Knob, KnobOptions),
    {"CVQ_Menu", Create<MenuOptions>, Read<MenuOptions, ReadMenuSectionTemplate>, Destroy<MenuOptions>},
    VQ_CLASS(ColorWheel, ColorWheelOptions),
    VQ_CLASS(BeautyDialog, BeautyDialogOptions),
};

#undef VQ_CLASS

const int kClassCount = static_cast<int>(sizeof(kClasses) / sizeof(kClasses[0]));

} // namespace

int FindTemplateClass(const char* className, bool exact) {
    if (!className) return -1;
    for (int i = 0; i < kClassCount; ++i)
        if ((exact ? strcmp(kClasses[i].name, className) : _stricmp(kClasses[i].name, className)) == 0)
            return i;
    return -1;
}

int GetTemplateClassCount() {
    return kClassCount;
}

const char* TemplateClassName(int classIndex) {
    return classIndex >= 0 && classIndex < kClassCount ? kClasses[classIndex].name : "";
}

void* CreateTemplateRecord(int classIndex) {
    return classIndex >= 0 && classIndex < kClassCount ? kClasses[classIndex].create() : nullptr;
}

bool ReadTemplateRecord(int classIndex, CVQIniFileReader* reader, const char* section, void* record,
                        CVQControlTemplateCacheEntry* entry) {
    if (classIndex < 0 || classIndex >= kClassCount || !record) return false;
    return kClasses[classIndex].read(reader, section, record, entry);
}

// A null record is ignored, so the null that CreateTemplateRecord returns for a bad index can be
// passed on.
void DestroyTemplateRecord(int classIndex, void* record) {
    if (classIndex >= 0 && classIndex < kClassCount && record) kClasses[classIndex].destroy(record);
}
