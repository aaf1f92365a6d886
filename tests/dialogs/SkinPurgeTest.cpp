// The sample skin purged under the gallery's live controls: every family that copies what it takes from
// its template paints, moves, resizes and opens its menus with the skin's memory freed and scribbled.
#include "DesignerTestSupport.h"

#include "gui/controls/combo/VQ_ComboBox.h"
#include "gui/controls/listbox/VQ_ListBox.h"
#include "gui/skins/VQGUIUtils.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <set>
#include <string>
#include <vector>

using namespace dialogtest;
using namespace designertest;

namespace {

// While set, freed memory is overwritten before it goes back to the heap (and counted).
std::atomic<bool> g_scribbleFreed{false};
std::atomic<int> g_scribbled{0};

} // namespace

void operator delete(void* block) noexcept {
    if (block != nullptr && g_scribbleFreed) {
        std::memset(block, 0xDB, _msize(block));
        ++g_scribbled;
    }
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    ::operator delete(block);
}
void operator delete[](void* block) noexcept {
    ::operator delete(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    ::operator delete(block);
}

namespace {

bool SkinListed() {
    ControlTemplatePointer found;
    return GetControlTemplate(&found, SkinFolder().c_str(), "sample.skin", false);
}

// Ends the next tracked menu of this thread as soon as it is open.
void CALLBACK EndTrackedMenu(HWND, UINT, UINT_PTR id, DWORD) {
    if (AfxGetTrackingMenu() == NULL) return;
    ::KillTimer(NULL, id);
    ::EndMenu();
}

// Paints the window and its children now, and into a memory picture through its own paint.
void PaintNow(HWND window) {
    ::RedrawWindow(window, NULL, NULL,
                   RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RECT rect = {};
    ::GetWindowRect(window, &rect);
    HDC screen = ::GetDC(NULL);
    HDC memory = ::CreateCompatibleDC(screen);
    HBITMAP picture =
        ::CreateCompatibleBitmap(screen, rect.right - rect.left + 1, rect.bottom - rect.top + 1);
    HGDIOBJ old = ::SelectObject(memory, picture);
    ::PrintWindow(window, memory, 0);
    ::SelectObject(memory, old);
    ::DeleteObject(picture);
    ::DeleteDC(memory);
    ::ReleaseDC(NULL, screen);
}

class SkinPurge : public ShownDesigner {
protected:
    void TearDown() override {
        g_scribbleFreed = false;
        ShownDesigner::TearDown();
        PurgeUnusedControlTemplates();
    }
};

} // namespace

TEST_F(SkinPurge, EveryFamilyThatCopiesItsTemplateOutlivesAPurgeOfTheSkin) {
    const std::string path = SkinFolder() + "gallery.ini";
    dialog.SetDialogIniPath(path.c_str());
    ASSERT_TRUE(dialog.LoadDialogIni(FreshReader(path)));
    // The families that keep their template alive go; every other control made from the skin stays.
    std::vector<std::string> kept;
    std::set<std::string> keptTypes;
    for (int i = 0; i < dialog.GetRecordCount(); ++i) {
        DesignerControlRecord* record = dialog.GetRecord(i);
        if (record->type.CompareNoCase("CVQ_UniButton") == 0 ||
            record->type.CompareNoCase("CVQ_Static") == 0) {
            EXPECT_TRUE(dialog.DestroyControl(i, true)) << record->name.GetString();
        } else if (record->window != NULL) {
            kept.push_back(record->name.GetString());
            keptTypes.insert(record->type.GetString());
        }
    }
    // Every family made from a template of the skin lives on (the list view, tab, status bar and point
    // field take none).
    for (const char* family :
         {"CVQ_Fader", "CVQ_Knob", "CVQ_PeakMeterCtrl", "CVQ_ColorFrame", "CVQ_ColorWheel",
          "CVQ_FarbTafelCtrl", "CVQ_ScrollBar", "CVQ_ComboBox", "CVQ_Edit", "CVQ_ListBox",
          "CVQ_RichEditCtrlEx", "CVQ_SpinButtonCtrl", "CVQ_DateTimeCtrl"})
        EXPECT_EQ(1u, keptTypes.count(family)) << family;
    const char* const items[] = {"Volume", "Balance", "Presets", "Gain", "Mix"};
    for (int i = 0; i < dialog.GetRecordCount(); ++i) {
        CWnd* object = dialog.GetRecord(i)->object;
        if (auto* combo = dynamic_cast<CVQ_ComboBox*>(object)) {
            for (const char* item : items)
                combo->AddString(item);
            combo->SetCurSel(1);
        } else if (auto* list = dynamic_cast<CVQ_ListBox*>(object)) {
            for (const char* item : items)
                list->AddString(item);
            list->SetCurSel(2);
        }
    }
    ASSERT_TRUE(SkinListed());

    g_scribbleFreed = true;
    dialog.DropLayout();
    PurgeUnusedControlTemplates();
    ASSERT_FALSE(SkinListed()) << "nothing alive holds the skin";
    EXPECT_GT(g_scribbled, 100) << "the skin's records went through the scribbling";

    PaintNow(dialog.GetSafeHwnd());
    for (int i = 0; i < dialog.GetRecordCount(); ++i) {
        DesignerControlRecord* record = dialog.GetRecord(i);
        if (record->window == NULL) continue;
        SCOPED_TRACE(record->name.GetString());
        ASSERT_TRUE(::IsWindow(record->window));
        RECT rect = {};
        ::GetWindowRect(record->window, &rect);
        dialog.ScreenToClient(&rect);
        // Moved, then grown.
        ::SetWindowPos(record->window, NULL, rect.left + 3, rect.top + 2, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        PaintNow(record->window);
        ::SetWindowPos(record->window, NULL, 0, 0, rect.right - rect.left + 10, rect.bottom - rect.top + 6,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        PaintNow(record->window);
        if (auto* combo = dynamic_cast<CVQ_ComboBox*>(record->object)) {
            if (combo->GetDropMenu() != nullptr) {
                ::SetTimer(NULL, 0, 30, EndTrackedMenu);
                combo->ShowDropMenu();
            } else {
                combo->ShowDropDown(TRUE);
                PumpFor(50);
                combo->ShowDropDown(FALSE);
            }
            PaintNow(record->window);
        }
    }
    PumpFor(100);
    g_scribbleFreed = false;
    for (const std::string& name : kept) {
        DesignerControlRecord* record = dialog.GetRecord(dialog.FindRecordByName(name.c_str()));
        EXPECT_TRUE(::IsWindow(record->window)) << name;
    }
}
