/*
 * Owns the singletons that the skin code shares and offers small helpers for files, rectangles and
 * text. The static g_guiUtils creates the singletons in its constructor and frees them in its
 * destructor, while the accessor functions hand out the global pointers. Outside that lifetime the
 * pointers are null, so the template functions test the list before they use it. Window placement
 * and dialog font calls are passed on to their Impl functions.
 */
#include "gui/skins/VQGUIUtils.h"

#include "gui/core/VQApplyDialogFont.h"
#include "gui/core/VQPlacement.h"

#include "gui/core/VQIniReaderCache.h"
#include "gui/core/VQTextException.h"
#include "gui/core/VQTimerObject.h"
#include "gui/graphics/VQ_DIBList.h"
#include "gui/skins/VQControlTemplateCacheEntry.h"
#include "gui/skins/VQControlTemplateList.h"
#include "gui/skins/VQStringAndIntTable.h"

#include <io.h>

#include <algorithm>
#include <cstdlib>

namespace {

CVQStringAndIntTable* g_stringAndIntTable = nullptr;
CVQ_DIBList* g_dibList = nullptr;
CVQTimerObject* g_timerObject = nullptr;
CVQControlTemplateList<CVQControlTemplateCacheEntry>* g_templateList = nullptr;

VqOSAL::VqPath Candidate(const VqOSAL::VqPath& folder, const char* fileName) {
    VqOSAL::VqPath candidate(folder);
    candidate.SetFileName(fileName);
    candidate.Canonicalize();
    return candidate;
}

// Mode 0 of _access asks only for existence, so a file that cannot be read, or a directory, also
// counts.
bool Exists(const VqOSAL::VqPath& path) {
    return _access(path.GetPath(), 0) == 0;
}

} // namespace

// The null tests keep a second construction from replacing live singletons. The destructor has no
// such guard and frees them all, so there may be only one instance.
CVQGUIUtils::CVQGUIUtils() {
    if (CreateIniReaderCache()) SetIniReaderCacheBudget(kIniReaderCacheMinBudget);
    if (!g_stringAndIntTable) g_stringAndIntTable = new CVQStringAndIntTable;
    if (!g_dibList) g_dibList = new CVQ_DIBList;
    if (!g_templateList) g_templateList = new CVQControlTemplateList<CVQControlTemplateCacheEntry>;
    if (!g_timerObject) {
        try {
            g_timerObject = new CVQTimerObject;
        } catch (const CVQTextException&) {
            // Another instance exists: the library runs without its own.
        }
    }
}

// Templates first (they hold images of the bitmap list), then the images, the vocabulary, the INI reader
// cache and the timer object.
CVQGUIUtils::~CVQGUIUtils() {
    // Clearing the list drops only its own references; a template that a control still holds lives
    // on until that reference goes.
    FreeControlTemplateList();
    delete g_templateList;
    g_templateList = nullptr;
    delete g_dibList;
    g_dibList = nullptr;
    delete g_stringAndIntTable;
    g_stringAndIntTable = nullptr;
    FreeIniReaderCache();
    delete g_timerObject;
    g_timerObject = nullptr;
}

// Built by the load-time initialisers, after the string pools; holds no window or GDI object.
CVQGUIUtils g_guiUtils;

const CVQStringAndIntTable* GetStringAndIntTable() {
    return g_stringAndIntTable;
}

CVQ_DIBList* GetDIBList() {
    return g_dibList;
}

// The former content of out is replaced in every case, so a failed call leaves it empty and does
// not keep the earlier template.
bool GetControlTemplate(ControlTemplatePointer* out, const char* folder, const char* file, bool create,
                        const std::vector<VqOSAL::VqPath>* searchFolders) {
    if (!out) return false;
    *out =
        g_templateList ? g_templateList->Get(folder, file, create, searchFolders) : ControlTemplatePointer();
    return !out->IsNull();
}

ControlTemplatePointer FindControlTemplateOfRecord(const void* record) {
    return g_templateList ? g_templateList->FindHolder(record) : ControlTemplatePointer();
}

// A reference count of 1 means that only the list holds the template. One that a control also uses
// has at least 2 and stays.
void PurgeUnusedControlTemplates() {
    if (g_templateList) g_templateList->PurgeUnused();
}

void FreeControlTemplateList() {
    if (g_templateList) g_templateList->Clear();
}

CVQTimerObject* GetTimerObject() {
    return g_timerObject;
}

void FindFileInFolders(VqOSAL::VqPath& path, const char* baseFolder, const char* fileName,
                       const std::vector<VqOSAL::VqPath>* searchFolders) {
    // An empty folder gets no backslash, because a backslash alone would mean the root of the
    // current drive.
    CVqString folder(baseFolder ? baseFolder : "");
    if (!folder.IsEmpty()) VqOSAL::AddTrailingBackslash(folder);
    // path is overwritten here while fileName is still needed for the search folders, so fileName
    // must not point into path.
    path = Candidate(VqOSAL::VqPath(folder), fileName);
    if (Exists(path) || !searchFolders) return;
    for (const VqOSAL::VqPath& searchFolder : *searchFolders) {
        path = Candidate(searchFolder, fileName);
        if (Exists(path)) return;
    }
}

// Right and bottom are exclusive, so {0, 0, 100, 50} fits a bitmap of 100 by 50. The height is
// taken as a magnitude because its sign only tells the row order.
bool IsRectInsideDIBHeader(const BITMAPINFOHEADER* header, const RECT* rect) {
    if (!header || !rect || IsRectEmpty(rect)) return false;
    return rect->left >= 0 && rect->top >= 0 && rect->right <= header->biWidth &&
           rect->bottom <= std::abs(header->biHeight);
}

// Nothing is trimmed: a rectangle that reaches outside the bitmap is refused. Edges are swapped
// first, since IsRectEmpty treats reversed ones as empty. {40, 10, 20, 30} becomes {20, 10, 40,
// 30}, which passes for a width of 40 and fails for 32.
bool ClipRectToDIBHeader(RECT* rect, const BITMAPINFOHEADER* header, const RECT* source) {
    if (!rect) return false;
    RECT checked = source ? *source : *rect;
    if (checked.left > checked.right) std::swap(checked.left, checked.right);
    if (checked.top > checked.bottom) std::swap(checked.top, checked.bottom);
    if (!IsRectInsideDIBHeader(header, &checked)) return false;
    *rect = checked;
    return true;
}

void DrawTextMarkOverflow(CDC* dc, const RECT* rect, const char* text, UINT format,
                          CVQ_ControlBase* /*control*/) {
    if (!dc || !dc->GetSafeHdc() || !rect || !text) return;
    // DT_CALCRECT makes DrawTextA write the computed size into its rectangle, so a copy protects
    // the caller's.
    RECT measured = *rect;
    DrawTextA(dc->GetSafeHdc(), text, -1, &measured, format | DT_CALCRECT);
}

void AttachWindowEdges(CWnd* window, CWnd* reference, int referenceEdges, int ownEdges, bool resize,
                       const POINT* offset) {
    AttachWindowEdgesImpl(window, reference, referenceEdges, ownEdges, resize, offset, 0);
}

bool RescaleDialogFromDialogUnits(CWnd* window) {
    return RescaleDialogFromDialogUnitsImpl(window);
}

UINT GetFreeControlId(HWND window) {
    return GetFreeControlIdImpl(window);
}

bool ApplyDialogFont(LPCSTR* templateName, HGLOBAL* templateHandle, const DLGTEMPLATE* templatePointer,
                     void** initData, HGLOBAL* initHandle) {
    return ApplyDialogFontImpl(templateName, templateHandle, templatePointer, initData, initHandle);
}
