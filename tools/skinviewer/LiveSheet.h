// Live controls for the contact sheet. Each control family's Live<Family>.cpp registers a picturer: it
// makes a real control from a copy of a template's record, as the dialog designer does, and pictures it
// in its states.
#pragma once

#include "foundation/SmartPointer.h"
#include "gui/graphics/VQ_DIB.h"
#include "platform/mfc/Mfc.h"

#include <functional>
#include <string>
#include <vector>

struct ControlTemplateEntry;
class CVQControlTemplateCacheEntry;

struct LivePictures {
    // The row's label: the section, the control and its states.
    std::string label;
    std::vector<SmartPointer<CVQ_DIB>> pictures;
};

// False for a section of another class or a control that cannot be made.
using LivePicturer = bool (*)(const ControlTemplateEntry& section, LivePictures* pictures);

// A static object of this type in a family's file adds its picturer to the sheet.
struct LivePicturerRegistration {
    explicit LivePicturerRegistration(LivePicturer picturer);
};

// The registered picturers, in the order of registration.
const std::vector<LivePicturer>& LivePicturers();

// Rows of controls that no template class makes: pictured once per skin, after the template rows.
class CVQControlTemplateCacheEntry;
using LiveExtraPicturer = bool (*)(const CVQControlTemplateCacheEntry& skin, LivePictures* pictures);
struct LiveExtraRegistration {
    explicit LiveExtraRegistration(LiveExtraPicturer picturer);
};
const std::vector<LiveExtraPicturer>& LiveExtraPicturers();

// The template file whose sections are being pictured, for picturers that follow a section's references
// to other sections; null when none is set.
CVQControlTemplateCacheEntry* LiveTemplateFile();
void SetLiveTemplateFile(CVQControlTemplateCacheEntry* entry);

// A hidden popup window for the live controls to live in.
class CLiveHost : public CWnd {
public:
    CLiveHost(int width = 400, int height = 300);
    ~CLiveHost() override;
};

// A live host shown at the screen's top-left corner, for controls whose native parts paint only on
// screen.
class CShownHost : public CLiveHost {
public:
    CShownHost(int width = 300, int height = 100);
};

// The window as it is on the screen after a full repaint, frame included.
SmartPointer<CVQ_DIB> ScreenPicture(HWND window);

// The extent of a one-line caption in the template's font (the default GUI font when the record names
// none), as DrawText measures it on a memory DC.
SIZE CaptionExtent(const LOGFONTA& font, const char* text);

// Paints width x height through paint into a 32-bit memory bitmap filled with ground first, and answers
// the result as a 24-bit picture (none for an empty size or a failed bitmap).
SmartPointer<CVQ_DIB> SnapshotPicture(int width, int height, COLORREF ground,
                                      const std::function<void(CDC* dc, const RECT& all)>& paint);
