// The live skinned dialog for the contact sheet: a real dialog made from each dialog template (with its
// close-button template, as the dialog designer applies it), pictured active, inactive, and darkened
// under a child dialog.
#include "tools/skinviewer/LiveSheet.h"

#include "gui/controls/button/VQ_UniButton.h"
#include "gui/core/VQControlRC.h"
#include "gui/dialogs/VQ_BeautyDialog.h"
#include "gui/graphics/VQPixelCompose.h"
#include "gui/skins/VQButtonTemplates.h"
#include "gui/skins/VQControlTemplateCacheEntry.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Sizes of the whole windows in pixels. The child is centred across and set 10 pixels below the
// middle: it starts at 55, 50 and ends at 185, 120, inside the 240 x 150 dialog.
const int kWidth = 240;
const int kHeight = 150;
const int kChildWidth = 130;
const int kChildHeight = 70;
const COLORREF kGround = RGB(236, 236, 236);
// Pixels of this colour are left out when the child is drawn over the dialog, so it must not occur
// in the child's own look.
const COLORREF kKey = RGB(255, 0, 255);

// A dialog template in memory: a framed popup with a caption and no controls (the skin removes the
// frame); the size is set in pixels once the window exists.
std::vector<WORD> DialogTemplate(const char* title) {
    std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD), 0);
    DLGTEMPLATE* head = reinterpret_cast<DLGTEMPLATE*>(words.data());
    head->style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    head->cx = 100;
    head->cy = 60;
    words.push_back(0); // no menu
    words.push_back(0); // the dialog class
    // Each character takes one word. The step through unsigned char keeps bytes above 127 from
    // being sign-extended: 0xE4 becomes 0x00E4, not 0xFFE4. The closing zero word is required even
    // for an empty title.
    for (const char* c = title; *c != '\0'; ++c)
        words.push_back(static_cast<WORD>(static_cast<unsigned char>(*c)));
    words.push_back(0);
    return words;
}

// Handles one message per pass and asks done before each, so it returns at once when the condition
// already holds. The caller is not told whether the condition or the time limit ended the wait.
void Pump(DWORD milliseconds, const std::function<bool()>& done) {
    const DWORD start = ::GetTickCount();
    while (!done() && ::GetTickCount() - start < milliseconds) {
        MSG msg;
        if (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        } else {
            ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        }
    }
}

// Make replaces the template's dialog units with a size in pixels. A given owner ties the child to
// the dialog beneath it, and false means there is no window to picture.
class CSheetDialog : public CVQ_BeautyDialog {
public:
    CSheetDialog() : CVQ_BeautyDialog(0, nullptr, 0) {}
    bool Make(const char* title, CWnd* owner, int width, int height) {
        const std::vector<WORD> words = DialogTemplate(title);
        if (!CreateIndirect(reinterpret_cast<LPCDLGTEMPLATEA>(words.data()), owner)) return false;
        SetWindowPos(nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
        return true;
    }
};

// The close-button template of the dialog section, applied to the dialog's close button as the
// designer does; nothing without one.
void ApplyCloseButtonTemplate(CSheetDialog& dialog, const ControlTemplateEntry& section) {
    // Without a template file, its reader or a close button, the dialog simply keeps the button it
    // has.
    CVQControlTemplateCacheEntry* file = LiveTemplateFile();
    CWnd* close = nullptr;
    int id = 0;
    if (file == nullptr || file->GetIniReader() == nullptr ||
        !dialog.GetCaptionButton(VQBDLG_CAPTION_CLOSE, &close, &id) || close == nullptr)
        return;
    char name[256] = {};
    file->GetIniReader()->GetString(section.section.c_str(), "closeButtonTemplate", "", name, sizeof name);
    // A missing key gives an empty name; whenever no record comes back, the button stays as it
    // was.
    auto* record = static_cast<UniButtonOptions*>(file->ResolveSection(name, "CVQ_UniButton"));
    if (record == nullptr) return;
    // The record belongs to the template file, so the flags are changed in a copy. The create and
    // subclass bits are cleared because the button already has its window and its object.
    UniButtonOptions copy(*record);
    copy.options &= ~(VQB_OPT_CREATE | VQB_OPT_SUBCLASS);
    auto* button = static_cast<CVQ_UniButton*>(close);
    if (!button->CreateFromTemplate(&dialog, static_cast<UINT>(id), &copy)) return;
    // The button takes the size of its picture and keeps its position; an empty placement leaves
    // the size alone.
    const RECT& placement = copy.placement;
    if (placement.right > placement.left && placement.bottom > placement.top)
        button->SetWindowPos(nullptr, 0, 0, placement.right - placement.left,
                             placement.bottom - placement.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    dialog.SetCaptionButtonOffset(3, 4);
    RECT client = {};
    dialog.GetClientRect(&client);
    // Sent by hand, because a new button size and offset do not change the dialog's own size and
    // Windows would send no such message.
    dialog.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
}

// The dialog as it paints itself (background, caption, caption buttons), with the outside of its
// window region in the ground colour.
SmartPointer<CVQ_DIB> PictureDialog(CSheetDialog& dialog, COLORREF ground) {
    // Everything is drawn into a bitmap of the client area, in steps that build on each other:
    // background, buttons, then the cut along the window region, which has to come last to cover
    // what was painted outside.
    RECT client = {};
    dialog.GetClientRect(&client);
    return SnapshotPicture(client.right, client.bottom, ground, [&](CDC* dc, const RECT& all) {
        dialog.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc->GetSafeHdc()));
        for (CWnd* child = dialog.GetWindow(GW_CHILD); child != nullptr;
             child = child->GetWindow(GW_HWNDNEXT)) {
            // The permanent lookup finds only windows that already have a C++ object and creates
            // no temporary one; other kinds of child windows fail the cast and are skipped.
            auto* button = dynamic_cast<CVQ_UniButton*>(CWnd::FromHandlePermanent(child->GetSafeHwnd()));
            // The dialog itself is never shown: the button's own style says whether it would be.
            if (button == nullptr || (button->GetStyle() & WS_VISIBLE) == 0) continue;
            RECT rect = {};
            button->GetWindowRect(&rect);
            dialog.ScreenToClient(&rect);
            // The button is rendered into a picture of its own, where its corner is at 0, 0, and
            // then placed at its client position.
            SmartPointer<CVQ_DIB> face = SnapshotPicture(rect.right - rect.left, rect.bottom - rect.top,
                                                         ground, [button](CDC* into, const RECT& own) {
                                                             CVQControlRC rc;
                                                             rc.SetFlags(VQCRC_FLG_OUTSIDE_DC);
                                                             button->RenderState(into, &own, &rc);
                                                         });
            if (face.Get()) face->Draw(dc, rect.left, rect.top, SRCCOPY, 255);
        }
        // GetWindowRgn copies into a region that must already exist. ERROR means that the window
        // has no region, and the picture then stays uncut; otherwise the full rectangle minus the
        // region is filled with the ground colour.
        HRGN region = ::CreateRectRgn(0, 0, 0, 0);
        if (::GetWindowRgn(dialog.GetSafeHwnd(), region) != ERROR) {
            HRGN outside = ::CreateRectRgnIndirect(&all);
            ::CombineRgn(outside, outside, region, RGN_DIFF);
            HBRUSH brush = ::CreateSolidBrush(ground);
            ::FillRgn(dc->GetSafeHdc(), outside, brush);
            ::DeleteObject(brush);
            ::DeleteObject(outside);
        }
        ::DeleteObject(region);
    });
}

// The overlay composed over the dialog's region: its colour at its opacity (the test display does not
// compose layered windows itself).
void PaintOverlay(CSheetDialog& dialog, CDC* dc, int x, int y) {
    // No overlay, or a hidden one, leaves the picture as it is.
    SmartPointer<CVQ_DecorationWindow> overlay = dialog.GetDarkenWindow();
    if (!overlay || !overlay->IsWindowVisible()) return;
    const RGBAColor<short> colour = overlay->GetColor();
    const BYTE alpha = static_cast<BYTE>(overlay->GetOpacity() & 0xFF);
    RECT window = {};
    dialog.GetWindowRect(&window);
    const int w = window.right - window.left;
    const int h = window.bottom - window.top;
    HRGN region = ::CreateRectRgn(0, 0, 0, 0);
    const bool shaped = ::GetWindowRgn(overlay->GetSafeHwnd(), region) != ERROR;
    vqlibs::graphics::CVQComposeSurface surface(dc->GetSafeHdc(), x, y, w, h);
    if (surface.IsReady()) {
        const vqlibs::graphics::VQPixels32& pixels = surface.Pixels();
        // Packed as 0x00RRGGBB, which lies in memory as blue, green, red, the byte order of a
        // 32-bit DIB pixel. The colour 10, 20, 30 becomes 0x000A141E. Only three bytes are
        // blended, so the fourth is left alone.
        const DWORD over = (static_cast<DWORD>(colour.r & 0xFF) << 16) |
                           (static_cast<DWORD>(colour.g & 0xFF) << 8) | static_cast<DWORD>(colour.b & 0xFF);
        for (int row = 0; row < pixels.height; ++row) {
            DWORD* line = pixels.Row(row);
            for (int column = 0; column < pixels.width; ++column) {
                // Rows and columns count from the window's corner, as the region's coordinates do,
                // whatever x and y are. An overlay without a region covers the full rectangle.
                if (shaped && !::PtInRegion(region, column, row)) continue;
                vqlibs::graphics::BlendBytesConstantAlpha(reinterpret_cast<BYTE*>(&line[column]),
                                                          reinterpret_cast<const BYTE*>(&over), 3, alpha);
            }
        }
        surface.Commit();
    }
    ::DeleteObject(region);
}

bool PictureLiveDialog(const ControlTemplateEntry& section, LivePictures* pictures) {
    if (pictures == nullptr || section.className != "CVQ_BeautyDialog" || section.options == nullptr)
        return false;
    // One copy of the options serves both the dialog and its child, so the two look the same.
    const BeautyDialogOptions record(*static_cast<const BeautyDialogOptions*>(section.options));
    CSheetDialog dialog;
    if (!dialog.Make("Sample dialog", nullptr, kWidth, kHeight)) return false;
    dialog.ApplyTemplateOptions(&record);
    ApplyCloseButtonTemplate(dialog, section);
    auto add = [pictures](SmartPointer<CVQ_DIB> picture) {
        if (picture.Get()) pictures->pictures.push_back(picture);
    };
    // Measured only after the template has been applied. The rectangle is in screen coordinates
    // and later also serves to place the child and to find its offset.
    RECT window = {};
    dialog.GetWindowRect(&window);
    const int w = window.right - window.left;
    const int h = window.bottom - window.top;
    // The dialog is never shown, so Windows would not activate it; the messages are sent directly
    // to get both looks.
    dialog.SendMessage(WM_ACTIVATE, WA_ACTIVE, 0);
    add(PictureDialog(dialog, kGround));
    dialog.SendMessage(WM_ACTIVATE, WA_INACTIVE, 0);
    add(PictureDialog(dialog, kGround));
    // A child dialog of the same look over it: the dialog is disabled and darkens.
    CSheetDialog child;
    std::string label = section.section + ": active, inactive";
    // If the child cannot be made, the sheet still gets the first two pictures and a label that
    // names just those.
    if (child.Make("Child", &dialog, kChildWidth, kChildHeight)) {
        child.ApplyTemplateOptions(&record);
        ApplyCloseButtonTemplate(child, section);
        child.SetWindowPos(nullptr, window.left + (w - kChildWidth) / 2,
                           window.top + (h - kChildHeight) / 2 + 10, 0, 0,
                           SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        // The dialog was left inactive by the second picture, so it is made active again before it
        // is disabled under the child.
        dialog.SendMessage(WM_ACTIVATE, WA_ACTIVE, 0);
        dialog.EnableWindow(FALSE);
        child.SendMessage(WM_ACTIVATE, WA_ACTIVE, 0);
        SmartPointer<CVQ_DecorationWindow> overlay = dialog.GetDarkenWindow();
        const BYTE target = dialog.GetDarkenTargetAlpha();
        // Waits until the overlay reaches its target opacity, for at most three seconds; after
        // that the picture shows whatever opacity was reached. Without an overlay there is no
        // wait.
        Pump(3000, [&] { return !overlay || (overlay->GetOpacity() & 0xFF) == target; });
        SmartPointer<CVQ_DIB> under = PictureDialog(dialog, kGround);
        // The child's corners are keyed out where it lies over the darkened dialog.
        SmartPointer<CVQ_DIB> over = PictureDialog(child, kKey);
        RECT c = {};
        child.GetWindowRect(&c);
        // The order is the stacking order: dialog, overlay, child. The child is drawn after the
        // overlay and so is not darkened, and its place is the difference of the two window
        // corners.
        add(SnapshotPicture(w, h, kGround, [&](CDC* dc, const RECT&) {
            if (under.Get()) under->Draw(dc, 0, 0, SRCCOPY, 255);
            PaintOverlay(dialog, dc, 0, 0);
            if (over.Get())
                over->DrawTransparent(dc, c.left - window.left, c.top - window.top, 0, 0, over->GetWidth(),
                                      std::abs(over->GetHeight()), kKey);
        }));
        label += overlay ? ", darkened under a child" : ", under a child (no darkening surface)";
        // The dialog is enabled before its child goes, the usual order for an owner that was
        // disabled under a dialog.
        dialog.EnableWindow(TRUE);
        child.DestroyWindow();
    }
    pictures->label = label;
    dialog.DestroyWindow();
    return !pictures->pictures.empty();
}

// Constructing this static object hands the function over at program start; nothing else in the
// file calls it.
const LivePicturerRegistration registration(PictureLiveDialog);

} // namespace
