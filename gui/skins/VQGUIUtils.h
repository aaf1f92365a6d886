// Process-wide state of the GUI toolkit, built at load and freed at unload, and small shared helpers.
#pragma once

#include "foundation/SmartPointer.h"
#include "foundation/VqPath.h"
#include "platform/mfc/Mfc.h"

#include <vector>

class CVQStringAndIntTable;
class CVQTimerObject;
class CVQ_ControlBase;
class CVQ_DIBList;
class CVQControlTemplateCacheEntry;

// The one static instance builds the shared singletons at load (the INI reader cache with its budget,
// the name-to-value table, the image list, the template list, the timer object) and frees them at
// unload: the templates first, then the images they hold, the vocabulary, the INI reader cache and the
// timer object.
class CVQGUIUtils {
public:
    CVQGUIUtils();
    virtual ~CVQGUIUtils();
    CVQGUIUtils(const CVQGUIUtils&) = delete;
    CVQGUIUtils& operator=(const CVQGUIUtils&) = delete;
};

// The name-to-value table of skin files; null outside the library's lifetime.
const CVQStringAndIntTable* GetStringAndIntTable();
// The shared image list of skin files and the library's timer object; null outside the lifetime.
CVQ_DIBList* GetDIBList();
CVQTimerObject* GetTimerObject();

using ControlTemplatePointer = SmartPointer<CVQControlTemplateCacheEntry>;
// The shared template file of folder + file (folder ends with a backslash), loaded when create is set
// and it is not listed yet; false (out empty) when it is neither listed nor loaded.
bool GetControlTemplate(ControlTemplatePointer* out, const char* folder, const char* file, bool create,
                        const std::vector<VqOSAL::VqPath>* searchFolders = nullptr);
// The listed template file that holds the section record; empty when none does. A control made from a
// record keeps it, so that the record's pictures and records live as long as the control.
ControlTemplatePointer FindControlTemplateOfRecord(const void* record);
// Destroys the listed templates that nobody else refers to.
void PurgeUnusedControlTemplates();
// Drops the list's references to every template (each is destroyed with its last reference).
void FreeControlTemplateList();

// The path of a skin file: fileName in baseFolder when it exists there, else in the first search folder
// that holds it (each search folder path ends with a backslash), else the last candidate tried.
void FindFileInFolders(VqOSAL::VqPath& path, const char* baseFolder, const char* fileName,
                       const std::vector<VqOSAL::VqPath>* searchFolders);

// Whether a non-empty rectangle lies within a bitmap of this header (a bottom-up bitmap has a negative
// height); false without header.
bool IsRectInsideDIBHeader(const BITMAPINFOHEADER* header, const RECT* rect);
// Copies source (rect itself when null), with reversed edges swapped, to rect when it lies within the
// bitmap; false and rect unchanged otherwise.
bool ClipRectToDIBHeader(RECT* rect, const BITMAPINFOHEADER* header, const RECT* source);

// The placement helpers under the names the controls and dialogs call.
void AttachWindowEdges(CWnd* window, CWnd* reference, int referenceEdges, int ownEdges, bool resize,
                       const POINT* offset);
bool RescaleDialogFromDialogUnits(CWnd* window);
UINT GetFreeControlId(HWND window);
bool ApplyDialogFont(LPCSTR* templateName, HGLOBAL* templateHandle, const DLGTEMPLATE* templatePointer,
                     void** initData, HGLOBAL* initHandle);

// Measures the text as DrawText would lay it out in rect, and draws nothing: the designer's overflow
// marker is switched off in this library.
void DrawTextMarkOverflow(CDC* dc, const RECT* rect, const char* text, UINT format, CVQ_ControlBase* control);
