// Live scroll bars and edit boxes for the contact sheet. Their parts are sibling windows and the edit is
// a native control, so the pictures are read back from a shown host window.
#include "tools/skinviewer/LiveSheet.h"

#include "gui/controls/edit/VQ_Edit.h"
#include "gui/controls/scrollbar/VQ_ScrollBar.h"
#include "gui/skins/VQControlTemplateCacheEntry.h"
#include "gui/skins/VQStandardControlTemplates.h"

#include <functional>
#include <string>

namespace {

// Shows scroll bars and edit boxes in a topmost host window and copies their pixels back from it.
// Each picture gets a new host and a new control made from a fresh copy of the template's record,
// so no state carries over from one step to the next. A step creates the control, brings it into
// its state, and only then lets AreaPicture repaint the host, run the waiting messages and copy
// the control's rectangle. Both picturers succeed only if every step gave a picture. This colour
// fills the host and is also the ground handed to SnapshotPicture.
const COLORREF kGround = RGB(236, 236, 236);
const UINT kID = 1000;

// A shown window painted in the sheet's ground, as a dialog is under its controls.
class CShownHost : public CWnd {
public:
    // The brush must exist before the class is registered, since the class paints the window's
    // background with it. The window is topmost so that ordinary windows do not cover the pixels
    // to be copied, and it is shown without being activated.
    CShownHost() {
        m_brush = ::CreateSolidBrush(kGround);
        CreateEx(0, AfxRegisterWndClass(0, NULL, m_brush), "live scroll bars and edits", WS_POPUP, 0, 0, 300, 200,
                 NULL, NULL);
        SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    }
    // The window goes before the brush because it paints with it.
    ~CShownHost() override {
        DestroyWindow();
        ::DeleteObject(m_brush);
    }

private:
    HBRUSH m_brush = NULL;
};

// The area of the host (client coordinates) as it is on the screen after a full repaint.
SmartPointer<CVQ_DIB> AreaPicture(CWnd& host, RECT area) {
    ::RedrawWindow(host.m_hWnd, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
    // Painting was already forced above; this loop lets messages posted meanwhile take effect
    // before the pixels are read.
    MSG msg;
    while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    const HWND window = host.m_hWnd;
    return SnapshotPicture(area.right - area.left, area.bottom - area.top, kGround,
                           [window, area](CDC* dc, const RECT& all) {
                               // A window's device context starts at its client corner, so the
                               // area's left and top serve directly as the source offset: {4, 4,
                               // 20, 124} copies 16 by 120 pixels from (4, 4).
                               HDC source = ::GetDC(window);
                               ::BitBlt(dc->GetSafeHdc(), 0, 0, all.right, all.bottom, source, area.left, area.top,
                                        SRCCOPY);
                               ::ReleaseDC(window, source);
                           });
}

// Leaves out a null picture, which makes the caller's final count fall short and its result false.
void Add(LivePictures* pictures, const SmartPointer<CVQ_DIB>& picture) {
    if (picture.Get() != nullptr) pictures->pictures.push_back(picture);
}

void Label(LivePictures* pictures, bool first, const char* name) {
    pictures->label += std::string(first ? " " : ", ") + name;
}

// Bars made from copies of the template's record, range 0..100 with a page of 20: the thumb at the
// minimum, the middle and the maximum, then a page of the whole range with DYNAMICHIDE.
bool PictureLiveScrollBar(const ControlTemplateEntry& section, LivePictures* pictures) {
    if (pictures == nullptr || section.className != "CVQ_ScrollBar" || section.options == nullptr) return false;
    const ScrollBarOptions& base = *static_cast<const ScrollBarOptions*>(section.options);
    // A bar counts as vertical unless the template sets the horizontal flag; style and rectangle
    // both follow from this.
    const bool vertical = (base.flags & VQSB_FLAG_HORIZONTAL) == 0;
    // Position 80 is the range's end less the page, 100 - 20, and 40 is half of that. The last
    // page is 101 because 0..100 holds 101 positions, both ends included.
    struct Step {
        const char* name;
        int pos;
        UINT page;
        UINT flags;
    } steps[] = {{"minimum", 0, 20, 0},
                 {"middle", 40, 20, 0},
                 {"maximum", 80, 20, 0},
                 {"DYNAMICHIDE at 100 %", 0, 101, VQSB_FLAG_DYNAMICHIDE}};
    pictures->label = section.section + " (live scroll bar):";
    pictures->pictures.clear();
    const RECT rect = vertical ? RECT{4, 4, 4 + 16, 4 + 120} : RECT{4, 4, 4 + 120, 4 + 16};
    for (const Step& step : steps) {
        // Comparing the address with the array's start is true for the first step alone, which
        // gets a space in the label where the others get a comma.
        Label(pictures, &step == steps, step.name);
        // Declared before the bar, so the bar is destructed first at the end of each pass.
        CShownHost host;
        ScrollBarOptions record(base);
        record.options = (record.options & ~VQSB_OPT_SUBCLASS) | VQSB_OPT_CREATE | VQSB_OPT_INIT;
        // WS_VISIBLE is left out here, unlike in the edits below; the flags set next ask for the
        // bar's parts as controls of their own.
        record.creation.style = WS_CHILD | (vertical ? SBS_VERT : SBS_HORZ);
        record.creation.rect = rect;
        record.flags |= VQSB_FLAG_USEVQCONTROLS | step.flags;
        CVQ_ScrollBar bar;
        if (host.GetSafeHwnd() == NULL || !bar.CreateFromTemplate(&host, kID, &record)) return false;
        // Zeroed first, so nMin is 0 without being set, and SIF_RANGE passes it on together with
        // nMax.
        SCROLLINFO info = {};
        info.cbSize = sizeof(info);
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMax = 100;
        info.nPage = step.page;
        info.nPos = step.pos;
        bar.SetBarScrollInfo(&info, TRUE);
        Add(pictures, AreaPicture(host, rect));
    }
    return pictures->pictures.size() == sizeof steps / sizeof steps[0];
}

// Edits made from copies of the template's record in their looks; a template with its own bar is
// pictured as a multi-line edit with that bar beside it.
bool PictureLiveEdit(const ControlTemplateEntry& section, LivePictures* pictures) {
    if (pictures == nullptr || section.className != "CVQ_Edit" || section.options == nullptr) return false;
    const EditOptions& base = *static_cast<const EditOptions*>(section.options);
    pictures->label = section.section + " (live edit):";
    pictures->pictures.clear();
    // Builds a fresh record for each edit. The flags replace those of the template and are not
    // added to them, so a look shows just what its step asks for; the other fields stay as the
    // template has them.
    auto record = [&](UINT flags, DWORD style, RECT rect) {
        EditOptions r(base);
        r.options = (r.options & ~VQE_OPT_SUBCLASS) | VQE_OPT_CREATE | VQE_OPT_INITFLAGS;
        r.creation.style = WS_CHILD | WS_VISIBLE | style;
        r.creation.rect = rect;
        r.flags = flags;
        return r;
    };
    // Either bar option leads to this branch, which gives one picture and returns before the table
    // of looks.
    if (base.options & (VQE_OPT_VQSCROLLBARH | VQE_OPT_VQSCROLLBARV)) {
        Label(pictures, true, "own bar");
        CShownHost host;
        CVQ_Edit edit;
        const EditOptions r =
            record(0, ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL, RECT{4, 4, 4 + 150, 4 + 80});
        if (host.GetSafeHwnd() == NULL || !edit.CreateFromTemplate(&host, kID, &r)) return false;
        std::string text;
        for (int i = 1; i <= 12; ++i)
            text += "Line " + std::to_string(i) + " of the text\r\n";
        edit.SetWindowText(text.c_str());
        edit.LineScroll(3);
        edit.UpdateScrollBars(3);
        Add(pictures, AreaPicture(host, RECT{4, 4, 4 + 150, 4 + 80}));
        return pictures->pictures.size() == 1;
    }
    // The action runs once the edit exists and before its picture is taken, so it can send
    // messages and set focus on a real window.
    struct Step {
        const char* name;
        UINT flags;
        std::function<void(CVQ_Edit&)> enter;
    } steps[] = {
        {"plain", 0, [](CVQ_Edit& e) { e.SetWindowText("Plain text"); }},
        {"like-static idle", VQE_LIKE_STATIC, [](CVQ_Edit& e) { e.SetWindowText("Like a static"); }},
        {"like-static hovered", VQE_LIKE_STATIC,
         [](CVQ_Edit& e) {
             e.SetWindowText("Like a static");
             // Sent straight to the edit, so the hover does not depend on where the real pointer
             // is. (10, 8) lies inside the 120 by 26 edit.
             e.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(10, 8));
         }},
        {"focused", 0,
         [](CVQ_Edit& e) {
             e.SetWindowText("Focused");
             // Giving the child the focus also activates its host, which was shown without
             // activation.
             e.SetFocus();
         }},
        {"disabled", 0,
         [](CVQ_Edit& e) {
             e.SetWindowText("Disabled");
             e.EnableWindow(FALSE);
         }},
        {"level strip", VQE_LEVELDISPLAY | VQE_FLOAT_EDIT,
         [](CVQ_Edit& e) {
             // The flags repeat those of the step. Init comes before the text and Commit after it,
             // so the commit works on "6.5".
             e.Init(1.0f, 10.0f, 0.0f, VQE_LEVELDISPLAY | VQE_FLOAT_EDIT, nullptr, 0);
             e.SetWindowText("6.5");
             e.Commit();
         }},
        {"numeric", VQE_FLOAT_EDIT,
         [](CVQ_Edit& e) {
             // Same order as the level strip, without the level flag.
             e.Init(1.0f, 10.0f, 0.0f, VQE_FLOAT_EDIT, nullptr, 0);
             e.SetWindowText("3.14159");
             e.Commit();
         }},
    };
    for (const Step& step : steps) {
        Label(pictures, &step == steps, step.name);
        CShownHost host;
        CVQ_Edit edit;
        const EditOptions r = record(step.flags, ES_AUTOHSCROLL, RECT{4, 4, 4 + 120, 4 + 26});
        if (host.GetSafeHwnd() == NULL || !edit.CreateFromTemplate(&host, kID, &r)) return false;
        step.enter(edit);
        Add(pictures, AreaPicture(host, RECT{4, 4, 4 + 120, 4 + 26}));
        // Lets go of the mouse if the edit captured it, for instance after the sent mouse move.
        // This is done while the edit's window still exists, so that the next step starts without
        // a capture.
        if (::GetCapture() == edit.m_hWnd) ::ReleaseCapture();
    }
    // Seven steps, so seven pictures are needed; one that is missing fails the template.
    return pictures->pictures.size() == sizeof steps / sizeof steps[0];
}

// Constructed with the program's statics, which is how the two functions above, local to this
// namespace, become known outside it.
const LivePicturerRegistration scrollBarRegistration(PictureLiveScrollBar);
const LivePicturerRegistration editRegistration(PictureLiveEdit);

} // namespace
