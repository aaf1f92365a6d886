// A live status bar in its skinned mode and a tab control in button mode, whose tab buttons come from
// the skin's "Button" template; neither has a template class of its own.
#include "tools/skinviewer/LiveSheet.h"

#include "gui/controls/statusbar/VQ_StatusBarCtrl.h"
#include "gui/controls/tab/VQ_TabCtrl.h"
#include "gui/skins/VQButtonTemplates.h"
#include "gui/skins/VQControlTemplateCacheEntry.h"

#include <cstring>

namespace {

const char* const kTabs[] = {"Volume", "Balance", "Presets"};

bool PictureStatusBar(CShownHost& host, LivePictures* pictures) {
    CVQ_StatusBarCtrl bar;
    if (!bar.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 22), &host, 1100)) return false;
    // Right edges of the parts: 0 to 90, 90 to 200, and -1 for a last part that runs to the bar's
    // end.
    int edges[3] = {90, 200, -1};
    bar.SetParts(3, edges);
    bar.m_nStatusFlags = VQSBC_FLAG_SKINNED;
    const COLORREF colors[VQSBC_COLOR_COUNT] = {RGB(30, 30, 40),   RGB(230, 230, 230), RGB(50, 55, 70),
                                                RGB(120, 130, 160), RGB(15, 15, 20),   RGB(0, 0, 0)};
    for (int i = 0; i < VQSBC_COLOR_COUNT; ++i)
        bar.m_colors[i] = colors[i];
    bar.m_texts = {CString("Ready"), CString("-6.0 dB"), CString("44100 Hz stereo")};
    // With SBT_OWNERDRAW the text argument is a plain value kept for the drawing code, not a
    // string. Here it is the part's index, while the texts themselves are in m_texts. The
    // qualified call goes straight to the MFC class.
    for (int part = 0; part < 3; ++part)
        bar.CStatusBarCtrl::SetText(reinterpret_cast<LPCSTR>(static_cast<INT_PTR>(part)), part, SBT_OWNERDRAW);
    const SmartPointer<CVQ_DIB> picture = ScreenPicture(bar.GetSafeHwnd());
    bar.DestroyWindow();
    if (picture.Get() == nullptr) return false;
    pictures->pictures.push_back(picture);
    return true;
}

bool PictureTabs(CShownHost& host, const UniButtonOptions& button, LivePictures* pictures) {
    CVQ_TabCtrl tabs;
    // The tab buttons become children of host, not of this control, so WS_CLIPSIBLINGS is needed
    // to keep its painting off the buttons that lie above it.
    if (!tabs.Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, CRect(0, 0, 300, 64), &host, 1200)) return false;
    tabs.m_nTabFlags = VQTC_FLAG_BUTTONMODE | VQTC_FLAG_ARRANGE;
    for (int i = 0; i < 3; ++i) {
        tabs.InsertItem(i, kTabs[i]);
        UniButtonOptions record(button);
        record.options = (record.options & ~VQB_OPT_SUBCLASS) | VQB_OPT_CREATE | VQB_OPT_MOVEWINDOW | VQB_OPT_INIT;
        record.creationValue = WS_CHILD | WS_VISIBLE;
        record.rect = RECT{0, 0, 80, 24};
        // strncpy writes no terminator when the caption fills the space, hence the zero put into
        // the last byte.
        std::strncpy(record.text, kTabs[i], sizeof(record.text) - 1);
        record.text[sizeof(record.text) - 1] = '\0';
        tagSVQTCButton* tab = new tagSVQTCButton;
        tab->text = kTabs[i];
        tab->button = new CVQ_UniButton;
        tabs.m_tabs.Add(tab);
        if (!tab->button->CreateFromTemplate(&host, 1201 + i, &record)) return false;
        // Clipping works only against siblings higher in the z-order, so each button is raised
        // above the tab control, without being moved, resized or activated.
        tab->button->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        static_cast<CVQ_UniButtonListenerAccu&>(*tab->button).AddListener(&tabs, 0);
    }
    tabs.SetCurSel(1);
    // The first paint lines the buttons up; the picture is taken after they have drawn themselves there.
    tabs.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    for (INT_PTR i = 0; i < tabs.m_tabs.GetSize(); ++i)
        tabs.m_tabs[i]->button->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    MSG msg;
    // Handles the messages still waiting in this thread's queue before the picture is taken; the
    // loop ends as soon as the queue is empty.
    while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE))
        ::DispatchMessageA(&msg);
    // The host is pictured, not the tab control, because the buttons are the host's children.
    const SmartPointer<CVQ_DIB> picture = ScreenPicture(host.GetSafeHwnd());
    tabs.DeleteAllTabs();
    tabs.DestroyWindow();
    if (picture.Get() == nullptr) return false;
    pictures->pictures.push_back(picture);
    return true;
}

bool PictureStatusAndTabs(const CVQControlTemplateCacheEntry& skin, LivePictures* pictures) {
    const int button = skin.FindSection("Button");
    if (pictures == nullptr || button < 0) return false;
    const ControlTemplateEntry section = skin.GetSection(button);
    // The options are cast to UniButtonOptions below, which holds only for this class; the
    // section's name alone does not prove it.
    if (section.className != "CVQ_UniButton" || section.options == nullptr) return false;
    pictures->label = "status bar (skinned parts) and tab control (button mode, \"Button\" tabs, second selected)";
    pictures->pictures.clear();
    CShownHost barHost(300, 22);
    if (barHost.GetSafeHwnd() == NULL || !PictureStatusBar(barHost, pictures)) return false;
    CShownHost tabHost(300, 64);
    // Both pictures are needed: when the tabs fail the answer is false, although the bar's picture
    // is already in the list.
    return tabHost.GetSafeHwnd() != NULL &&
           PictureTabs(tabHost, *static_cast<const UniButtonOptions*>(section.options), pictures);
}

const LiveExtraRegistration registration(PictureStatusAndTabs);

} // namespace
