// A live list box with its own bar and a selected row, a rich edit with its own bar, and a list view
// whose rows and header are drawn into its layer over the skin's pictures dib90 and dib91.
#include "tools/skinviewer/LiveSheet.h"

#include "gui/controls/listbox/VQ_ListBox.h"
#include "gui/controls/listview/VQ_ListCtrl.h"
#include "gui/controls/richedit/VQ_RichEditCtrlEx.h"
#include "gui/controls/scrollbar/VQ_ScrollBar.h"
#include "gui/skins/VQControlTemplateCacheEntry.h"

#include <string>

namespace {

// Pictures three list controls by two routes. The list box and the rich edit are made from their
// templates on a shown host, repainted at once, and read back from the screen after the waiting
// messages have run. The list view is created directly, gets its layer, backgrounds and colours by
// hand, and is copied from that layer instead of the screen. The names below fill both the list
// box and the list view; the latter reads twelve by index, so the array must not become shorter.
const char* const kPresets[] = {"Init",       "Warm hall",  "Small room", "Plate",     "Long tail", "Vocal air",
                                "Drum space", "Dark cave",  "Bright",     "Ambience",  "Church",    "Spring"};

// Handles what is waiting for any window of this thread and returns as soon as the queue is empty,
// so it never blocks. Keys are not translated, as no picture here needs typed characters.
void Pump() {
    MSG msg;
    while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE))
        ::DispatchMessageA(&msg);
}

bool PictureListBox(const ControlTemplateEntry& section, LivePictures* pictures) {
    if (pictures == nullptr || section.className != "CVQ_ListBox" || section.options == nullptr) return false;
    // A copy, so the forced options, style and position do not reach the template's own record.
    ListBoxOptions record(*static_cast<const ListBoxOptions*>(section.options));
    record.options = (record.options & ~VQL_OPT_SUBCLASS) | VQL_OPT_CREATE | VQL_OPT_MOVEWINDOW;
    // LBS_NOINTEGRALHEIGHT keeps the box at the full 120 pixels; without it Windows would shrink
    // it to a whole number of rows. LBS_SORT is absent, so the strings keep the order of the
    // array.
    record.creation.style = WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
    record.creation.rect = RECT{0, 0, 180, 120};
    CShownHost host(200, 120);
    CVQ_ListBox list;
    if (host.GetSafeHwnd() == NULL || !list.CreateFromTemplate(&host, 1300, &record)) return false;
    for (const char* preset : kPresets)
        list.AddString(preset);
    // The index counts from zero, so 2 selects "Small room", the third row.
    list.SetCurSel(2);
    // RDW_UPDATENOW paints before the call returns; a plain invalidation would leave the painting
    // to a later message.
    list.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    Pump();
    // Taken while the list still exists, and tested only after DestroyWindow, so the window is
    // taken down on failure too.
    const SmartPointer<CVQ_DIB> picture = ScreenPicture(host.GetSafeHwnd());
    list.DestroyWindow();
    if (picture.Get() == nullptr) return false;
    pictures->label = section.section + " (live list box, own bar, third row selected)";
    pictures->pictures = {picture};
    return true;
}

bool PictureRichEdit(const ControlTemplateEntry& section, LivePictures* pictures) {
    if (pictures == nullptr || section.className != "CVQ_RichEditCtrlEx" || section.options == nullptr)
        return false;
    RichEditCtrlExOptions record(*static_cast<const RichEditCtrlExOptions*>(section.options));
    record.options = (record.options & ~VQRE_OPT_SUBCLASS) | VQRE_OPT_CREATE;
    record.creation.style = WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL;
    record.creation.rect = RECT{0, 0, 200, 100};
    CShownHost host(200, 100);
    CVQ_RichEditCtrlEx edit;
    if (host.GetSafeHwnd() == NULL || !edit.CreateFromTemplate(&host, 1400, &record)) return false;
    std::string text;
    for (int i = 0; i < 12; ++i)
        text += std::string("Line ") + std::to_string(i + 1) + " of the notes\r\n";
    edit.SetWindowText(text.c_str());
    // Sent by hand in the form of an edit's own notification: control id in the low word, code in
    // the high word, window in lParam. The id must equal the one given to CreateFromTemplate.
    // MFC's host can then reflect the message to the edit.
    host.SendMessage(WM_COMMAND, MAKEWPARAM(1400, EN_UPDATE), reinterpret_cast<LPARAM>(edit.GetSafeHwnd()));
    // RDW_FRAME adds the non-client area to the repaint, which the list box above does not ask
    // for.
    edit.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
    Pump();
    const SmartPointer<CVQ_DIB> picture = ScreenPicture(host.GetSafeHwnd());
    edit.DestroyWindow();
    if (picture.Get() == nullptr) return false;
    pictures->label = section.section + " (live rich edit, own vertical bar)";
    pictures->pictures = {picture};
    return true;
}

// The section is ignored, since this picture depends on the skin file as a whole. With no file, or
// with either background picture absent, it returns false before any window is made.
bool PictureListView(const CVQControlTemplateCacheEntry&, LivePictures* pictures) {
    CVQControlTemplateCacheEntry* skin = LiveTemplateFile();
    CVQ_DIBBase* back = skin != nullptr ? skin->GetDIB("dib90") : nullptr;
    CVQ_DIBBase* headerBack = skin != nullptr ? skin->GetDIB("dib91") : nullptr;
    if (pictures == nullptr || back == nullptr || headerBack == nullptr) return false;
    // The header paints only while it is on the screen.
    CShownHost host(300, 160);
    CVQ_ListCtrl list;
    if (host.GetSafeHwnd() == NULL ||
        !list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_SHOWSELALWAYS,
                     CRect(0, 0, 300, 160), &host, 1500))
        return false;
    // Rows as high as the skin's list box rows: the row height follows the small image list.
    HIMAGELIST rows = ImageList_Create(1, 18, ILC_COLOR24, 1, 1);
    list.SendMessage(LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(rows));
    list.SetFont(CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT))));
    // The stock font's description is read so that m_font becomes a font object of its own with
    // the same face and size as the one set on the window.
    LOGFONTA rowFont = {};
    ::GetObjectA(::GetStockObject(DEFAULT_GUI_FONT), sizeof(rowFont), &rowFont);
    list.m_font.CreateFontIndirect(&rowFont);
    // The columns add up to 280 pixels, less than the list's 300.
    list.InsertColumn(0, "Preset", LVCFMT_LEFT, 120);
    list.InsertColumn(1, "Decay", LVCFMT_LEFT, 80);
    list.InsertColumn(2, "Mix", LVCFMT_LEFT, 80);
    // InsertItem has to come first, because SetItemText fills columns of a row that exists. Row i
    // = 7 reads "3.7 s" (1 + 7 % 5, then 7 % 10) and "55 %" (20 + 35).
    for (int i = 0; i < 12; ++i) {
        list.InsertItem(i, kPresets[i]);
        list.SetItemText(i, 1, (std::to_string(1 + i % 5) + "." + std::to_string(i % 10) + " s").c_str());
        list.SetItemText(i, 2, (std::to_string(20 + 5 * i) + " %").c_str());
    }
    // From here the list's native header sends its messages through m_header, whose fields are
    // filled in below.
    list.m_header.SubclassWindow(ListView_GetHeader(list.GetSafeHwnd()));
    RECT client;
    list.GetClientRect(&client);
    HDC screen = ::GetDC(NULL);
    // The layer takes the size of the client area, the same size the final picture is copied with.
    list.m_layer.Recreate(screen, &client, 255, false);
    ::ReleaseDC(NULL, screen);
    list.m_background.CopyFrom(back, nullptr);
    list.m_header.m_background.CopyFrom(headerBack, nullptr);
    list.m_header.m_bSkinned = true;
    // Header and rows share one layer, so a single copy at the end holds both. The pointer stays
    // valid because the header is itself a member of the list.
    list.m_header.m_pLayer = &list.m_layer;
    list.m_header.m_nTextOffsetX = 6;
    list.m_header.m_crColor = RGB(230, 230, 235);
    list.m_nTextOffsetX = 6;
    list.m_nTextOffsetY = 2;
    list.m_crSelectionFill = RGB(70, 110, 180);
    list.m_crSelectionText = RGB(255, 255, 255);
    // Switched on only after the layer, backgrounds and colours are in place.
    list.SetLayerReady(true);
    list.SetHeaderInUse(true);
    list.SetOptionBits(VQLC_OPT_SKINNED);
    list.SetItemSelected(2, true);
    // The background goes first and the rows after it, so that the rows end up on top. No device
    // context is passed in wParam.
    list.SendMessage(WM_ERASEBKGND, 0, 0);
    list.RedrawVisibleItems();
    // The copy reads the layer's own device context, so it must happen before the list is
    // destroyed.
    const SmartPointer<CVQ_DIB> picture =
        SnapshotPicture(client.right, client.bottom, RGB(0, 0, 0), [&](CDC* dc, const RECT& all) {
            ::BitBlt(dc->GetSafeHdc(), 0, 0, all.right, all.bottom, list.m_layer.GetHDC(), 0, 0, SRCCOPY);
        });
    list.DestroyWindow();
    ImageList_Destroy(rows);
    if (picture.Get() == nullptr) return false;
    pictures->label = "list view (rows and header drawn into its layer, third row selected)";
    pictures->pictures = {picture};
    return true;
}

// The first two are registered as picturers of template sections, the list view as an extra.
const LivePicturerRegistration listBoxRegistration(PictureListBox);
const LivePicturerRegistration richEditRegistration(PictureRichEdit);
const LiveExtraRegistration listViewRegistration(PictureListView);

} // namespace
