/*
 * Builds a real dialog from an INI file, lets the designer fill it, puts its controls into fixed
 * states, reads the result back from the screen and saves it as a PNG. RunGallery drives all of
 * it: it creates the bare dialog, adds the windows of OwnWindows under their names, and only then
 * has the INI loaded. Messages are pumped before SetStates and again before the screen is read, so
 * that the controls get time to paint. The records are counted last, so a control that should have
 * a window but has none fails the run even when the picture was saved.
 */
#include "tools/skinviewer/Gallery.h"

#include "gui/controls/button/VQ_UniButton.h"
#include "gui/controls/button/VQ_UniButtonFlags.h"
#include "gui/controls/combo/VQ_ComboBox.h"
#include "gui/controls/fader/VQ_Fader.h"
#include "gui/controls/listbox/VQ_ListBox.h"
#include "gui/controls/listview/VQ_ListCtrl.h"
#include "gui/controls/pointfield/VQ_PointField.h"
#include "gui/controls/statusbar/VQ_StatusBarCtrl.h"
#include "gui/controls/tab/VQ_TabCtrl.h"
#include "gui/core/VQIniReaderCache.h"
#include "gui/dialogs/VQDesignerClassTable.h"
#include "gui/dialogs/VQDesignerIniText.h"
#include "gui/dialogs/VQ_BeautyDialog.h"
#include "gui/graphics/VQGDIPlusToken.h"
#include "platform/WinGdiPlus.h"
#include "tools/skinviewer/LiveSheet.h"
#include "tools/skinviewer/SamplePointField.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace gp = Gdiplus::DllExports;

// A framed popup without controls (the skin removes the frame); the designer sizes it.
std::vector<WORD> DialogTemplate() {
    // The header takes 18 bytes, so nine words, all zero at first. The item count therefore stays
    // 0 and no control entries have to follow.
    std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD), 0);
    DLGTEMPLATE* head = reinterpret_cast<DLGTEMPLATE*>(words.data());
    // Without DS_SETFONT in the style, no font size or font name may follow the title word.
    head->style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    head->cx = 100;
    head->cy = 60;
    words.insert(words.end(), {0, 0, 0}); // no menu, the dialog class, no title
    return words;
}

// The base class gets no resource, because the template comes from memory. The words have to stay
// alive until CreateIndirect returns.
class CGalleryDialog : public CVQ_BeautyDialog {
public:
    CGalleryDialog() : CVQ_BeautyDialog(0, nullptr, 0) {}
    bool Make() {
        const std::vector<WORD> words = DialogTemplate();
        return CreateIndirect(reinterpret_cast<LPCDLGTEMPLATEA>(words.data()), nullptr) != FALSE;
    }
};

// Messages for about milliseconds (timers of the controls included).
void Pump(DWORD milliseconds) {
    // The body runs at least once, so even a time of 0 empties the queue. The wait ends after 10
    // ms or on new input, which keeps the loop from spinning. The unsigned difference survives a
    // wrap of the tick count: start 0xFFFFFFF0 and now 0x10 give 32 ms.
    const DWORD start = ::GetTickCount();
    do {
        MSG msg;
        while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    } while (::GetTickCount() - start < milliseconds);
}

// A null reader gives the all-zero rectangle, and a window made from it has no size.
RECT PositionOf(CVQIniFileReader* reader, const char* name) {
    CVqString text;
    RECT rect = {0, 0, 0, 0};
    if (reader) reader->GetString(name, "position", "", text);
    designerini::ParseRect(text, &rect);
    return rect;
}

// The controls without creation step come with their windows, made here and registered by name.
struct OwnWindows {
    // The dialog is handed plain pointers to these members, so the struct has to outlive the
    // dialog's window. The field is held by pointer because its constructor needs the dialog,
    // which is known only in Make.
    CVQ_TabCtrl tabs;
    CVQ_StatusBarCtrl bar;
    CVQ_ListCtrl list;
    std::unique_ptr<CSamplePointField> field;

    void Make(CGalleryDialog& dialog, CVQIniFileReader* reader) {
        // Each of the four blocks registers its control only if the window was created; a failure
        // is not reported here and the other blocks still run. The id given to Create and to
        // RegisterName has to be the same.
        const RECT tabRect = PositionOf(reader, "Tab");
        if (tabs.Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, CRect(tabRect), &dialog, 3001)) {
            const char* const names[] = {"Volume", "Balance", "Presets"};
            for (int i = 0; i < 3; ++i) tabs.InsertItem(i, names[i]);
            tabs.SetCurSel(1);
            dialog.RegisterName("Tab", 3001, &tabs, &dialog);
        }
        const RECT barRect = PositionOf(reader, "StatusBar");
        // The two CCS styles stop the status bar from moving itself to the bottom of its parent,
        // so it stays in the rectangle read from the INI.
        if (bar.Create(WS_CHILD | WS_VISIBLE | CCS_NOPARENTALIGN | CCS_NORESIZE, CRect(barRect), &dialog, 3002)) {
            // These are right edges, not widths: the parts span 0 to 200, 200 to 420, and 420 to
            // the end of the bar, which -1 stands for.
            int edges[3] = {200, 420, -1};
            bar.SetParts(3, edges);
            bar.m_nStatusFlags = VQSBC_FLAG_SKINNED;
            const COLORREF colors[VQSBC_COLOR_COUNT] = {RGB(30, 30, 40),    RGB(230, 230, 230), RGB(50, 55, 70),
                                                        RGB(120, 130, 160), RGB(15, 15, 20),    RGB(0, 0, 0)};
            for (int i = 0; i < VQSBC_COLOR_COUNT; ++i) bar.m_colors[i] = colors[i];
            bar.m_texts = {CString("Gallery"), CString("every family"), CString("sample skin")};
            // An owner-drawn part carries a plain value in place of a string pointer; here it is
            // the part's index, in the same order as m_texts. The qualified call goes straight to
            // the MFC class.
            for (int part = 0; part < 3; ++part)
                bar.CStatusBarCtrl::SetText(reinterpret_cast<LPCSTR>(static_cast<INT_PTR>(part)), part,
                                            SBT_OWNERDRAW);
            dialog.RegisterName("StatusBar", 3002, &bar, &dialog);
        }
        const RECT listRect = PositionOf(reader, "ListView");
        if (list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS, CRect(listRect), &dialog, 3004)) {
            list.InsertColumn(0, "Preset", LVCFMT_LEFT, 90);
            list.InsertColumn(1, "Mix", LVCFMT_LEFT, 60);
            const char* const rows[] = {"Room", "Hall", "Plate", "Spring"};
            // A row has to be inserted before its second column can be set. The mix grows with the
            // index: Room gets 20 %, Spring at index 3 gets 50 %.
            for (int i = 0; i < 4; ++i) {
                list.InsertItem(i, rows[i]);
                list.SetItemText(i, 1, (std::to_string(20 + 10 * i) + " %").c_str());
            }
            dialog.RegisterName("ListView", 3004, &list, &dialog);
        }
        const RECT fieldRect = PositionOf(reader, "PointField");
        field.reset(new CSamplePointField(&dialog));
        if (field->Create(NULL, WS_CHILD | WS_VISIBLE, CRect(fieldRect), &dialog, 3003)) {
            field->Fill(fieldRect.right - fieldRect.left, fieldRect.bottom - fieldRect.top);
            dialog.RegisterName("PointField", 3003, field.get(), &dialog);
        }
    }
};

// Null covers three cases: the name is unknown, its record is missing, or the object is absent or
// not a T. Callers skip the control then, so an INI that leaves some of them out still works.
template <class T> T* Control(CGalleryDialog& dialog, const char* name) {
    const int index = dialog.FindRecordByName(name);
    DesignerControlRecord* record = index < 0 ? nullptr : dialog.GetRecord(index);
    return record ? dynamic_cast<T*>(record->object) : nullptr;
}

void SetStates(CGalleryDialog& dialog) {
    struct ButtonState {
        const char* name;
        UINT set;
        UINT clear;
    } const buttons[] = {{"ButtonPressed", VQB_STATE_DOWN, 0},
                         {"ButtonChecked", VQB_STATE_CHECKED, 0},
                         {"ButtonDisabled", 0, VQB_STATE_ENABLED},
                         {"ButtonHovered", VQB_STATE_HOVER, 0}};
    for (const ButtonState& b : buttons)
        if (auto* button = Control<CVQ_UniButton>(dialog, b.name)) {
            // The window itself is disabled as well as the state bit being cleared, so that both
            // agree.
            if (b.clear & VQB_STATE_ENABLED) button->EnableWindow(FALSE);
            // Only the listed bits change: ButtonDisabled loses its enabled bit and keeps
            // everything else, ButtonPressed gains the down bit and stays enabled.
            button->SetState((button->GetState() | b.set) & ~b.clear);
            button->Invalidate();
        }
    const struct {
        const char* name;
        int pos;
    } faders[] = {{"FaderMinimum", 0}, {"FaderMiddle", 50}, {"FaderMaximum", 100}, {"FaderVertical", 70}};
    for (const auto& f : faders)
        if (auto* fader = Control<CVQ_Fader>(dialog, f.name)) {
            // The range comes first, since the positions below are meant on a scale of 0 to 100
            // and include both ends.
            fader->SetRange(0, 100, 50);
            fader->SetPos(f.pos, false, true);
            fader->Invalidate();
        }
    // The lists and combos are fed by their owner.
    const char* const items[] = {"Volume", "Balance", "Presets", "Gain", "Mix"};
    for (const char* name : {"ComboList", "ComboCustom", "ComboMenu"})
        if (auto* combo = Control<CVQ_ComboBox>(dialog, name)) {
            for (const char* item : items) combo->AddString(item);
            // Index 1 is Balance as long as the box keeps the order of insertion.
            combo->SetCurSel(1);
        }
    if (auto* box = Control<CVQ_ListBox>(dialog, "ListBox")) {
        for (const char* item : items) box->AddString(item);
        box->SetCurSel(2);
    }
    // Edits show their texts once fed (the designer sets no edit text).
    const struct {
        const char* name;
        const char* text;
    } edits[] = {{"EditPlain", "Plain edit"}, {"EditNumeric", "-6.0"}, {"EditLikeStatic", "Like a static"},
                 {"RichEdit", "Rich edit text, fed by its owner."}};
    // CWnd is enough of a type here, because only the window text is set; plain and rich edits are
    // handled alike.
    for (const auto& e : edits)
        if (auto* edit = Control<CWnd>(dialog, e.name)) edit->SetWindowText(e.text);
}

bool WritePng(const SmartPointer<CVQ_DIB>& picture, const char* path) {
    if (!picture.Get()) return false;
    const int w = picture->GetWidth();
    const int h = picture->GetHeight();
    // Through a 32-bit DIB section: GDI+ takes its rows as they are.
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = w;
    // The negative height makes the rows run from top to bottom, so the scan below can start at
    // bits with a positive stride of w * 4.
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC dc = ::CreateCompatibleDC(NULL);
    HBITMAP section = ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!dc || !section) {
        if (dc) ::DeleteDC(dc);
        return false;
    }
    HGDIOBJ old = ::SelectObject(dc, section);
    CDC* into = CDC::FromHandle(dc);
    // GDI may still hold the drawing in its batch when Draw returns; the flush has to come before
    // GDI+ reads the memory directly.
    picture->Draw(into, 0, 0, SRCCOPY, 255);
    ::GdiFlush();
    vqlibs::graphics::EnsureGdiplusStarted();
    CLSID png;
    bool ok = FindPngEncoder(&png);
    Gdiplus::GpBitmap* bitmap = nullptr;
    // The bitmap uses the section's memory without copying it, so the section may be deleted only
    // after the image is disposed of. The RGB format ignores the fourth byte, so whatever GDI left
    // there cannot make the picture transparent.
    if (ok)
        ok = gp::GdipCreateBitmapFromScan0(w, h, w * 4, PixelFormat32bppRGB, static_cast<BYTE*>(bits), &bitmap) ==
             Gdiplus::Ok;
    if (ok) {
        std::wstring wide(path, path + std::strlen(path));
        ok = gp::GdipSaveImageToFile(bitmap, reinterpret_cast<const WCHAR*>(wide.c_str()), &png, nullptr) ==
             Gdiplus::Ok;
        gp::GdipDisposeImage(bitmap);
    }
    ::SelectObject(dc, old);
    ::DeleteObject(section);
    ::DeleteDC(dc);
    return ok;
}

} // namespace

int RunGallery(const char* iniPath, const char* pngPath) {
    // The reader and the dialog both get this one spelling of the path, with backslashes:
    // skins/a.ini becomes skins\a.ini.
    std::string path = iniPath;
    for (char& c : path)
        if (c == '/') c = '\\';
    CVQIniFileReader* reader = GetIniFileReader(path.c_str(), true);
    CGalleryDialog dialog;
    if (!reader || !dialog.Make()) {
        std::fprintf(stderr, "skinviewer: cannot open the gallery %s\n", iniPath);
        return 1;
    }
    dialog.SetDesignerWindow(&dialog);
    dialog.SetDialogIniPath(path.c_str());
    // Declared after the dialog and so destructed before it; the exits below therefore destroy the
    // dialog's window first, while these objects still exist.
    OwnWindows own;
    own.Make(dialog, reader);
    // The pin spans both reads of the INI and is taken off before the result is tested, so the
    // failure exit does not leave it behind.
    PinIniFileReader(reader, true);
    const bool loaded = dialog.LoadDialogIni(reader);
    if (loaded) dialog.LoadAlignment(reader);
    PinIniFileReader(reader, false);
    if (!loaded) {
        std::fprintf(stderr, "skinviewer: the designer cannot load %s\n", iniPath);
        dialog.DestroyWindow();
        return 1;
    }
    // On screen at the top-left: native parts paint only there.
    dialog.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // The layout is run by hand with the client size the dialog has now that it is shown.
    RECT client = {};
    dialog.GetClientRect(&client);
    dialog.ApplyLayout(SIZE_RESTORED, client.right, client.bottom);
    Pump(100);
    SetStates(dialog);
    Pump(200);
    const SmartPointer<CVQ_DIB> picture = ScreenPicture(dialog.GetSafeHwnd());

    int made = 0, missing = 0;
    std::string notBuilt;
    for (int i = 0; i < dialog.GetRecordCount(); ++i) {
        // A record without a window is accepted only when its class is in the table and has no
        // allocate entry; it is then listed by name. An unknown class, or one that could have been
        // built, counts as missing.
        const DesignerControlRecord* record = dialog.GetRecord(i);
        const DesignerClassRow* row = FindDesignerClass(record->type);
        if (record->window) {
            ++made;
        } else if (row && !row->allocate) {
            notBuilt += std::string(notBuilt.empty() ? "" : ", ") + static_cast<const char*>(record->name);
        } else {
            ++missing;
            std::fprintf(stderr, "skinviewer: gallery record %s (%s) got no window\n",
                         static_cast<const char*>(record->name), static_cast<const char*>(record->type));
        }
    }
    const bool written = WritePng(picture, pngPath);
    const int width = picture.Get() ? picture->GetWidth() : 0;
    const int height = picture.Get() ? picture->GetHeight() : 0;
    // The controls go before the dialog's window. The counts, names and picture size needed for
    // the messages below have been taken by now.
    dialog.DestroyAllControls(true);
    dialog.DestroyWindow();
    if (!written) {
        std::fprintf(stderr, "skinviewer: cannot write %s\n", pngPath);
        return 1;
    }
    std::printf("gallery %s: %d records with windows, %d without; families not built: %s; picture %s (%d x %d)\n",
                iniPath, made, missing, notBuilt.empty() ? "none" : notBuilt.c_str(), pngPath, width, height);
    return missing == 0 ? 0 : 1;
}
