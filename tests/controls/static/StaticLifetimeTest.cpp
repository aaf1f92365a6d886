/*
 * Covers two matters of lifetime: a static that its own listener deletes in the middle of a paint,
 * and the fonts made when state fonts are set over and over. The first test allocates the static
 * in parked memory, which can tell afterwards whether the freed object was touched. The second
 * compares the number of GDI objects before and after 500 rounds.
 */
#include "StaticTestStatic.h"
#include "StaticTestSupport.h"
#include "tests/support/GdiObjectCount.h"
#include "tests/support/ParkedMemory.h"

#include <cstring>

using namespace static_tests;

namespace {

// Deletes the static the first time it is drawn.
class CDeleteWhenDrawn : public CVQ_StaticListener {
public:
    void OnStaticDrawn(CVQ_Sender*, CDC*) override {
        if (victim == nullptr) return;
        CVQ_Static* gone = victim;
        // Cleared before the delete, so a draw event raised during destruction finds null and
        // returns instead of deleting twice.
        victim = nullptr;
        delete gone;
    }
    CVQ_Static* victim = nullptr;
};

TEST(StaticLifetime, AStaticDeletedInThePaintOfItsNewTextIsNotTouchedAgain) {
    for (bool windowless : {false, true}) {
        SCOPED_TRACE(windowless ? "windowless host" : "window host");
        CHostWindow plain;
        CWindowlessHost managedHost;
        CWnd* host = windowless ? static_cast<CWnd*>(&managedHost) : &plain;
        auto* s = new Parked<CTestStatic>();
        ASSERT_TRUE(s->Create(NULL, WS_CHILD | WS_VISIBLE, CRect(10, 20, 70, 44), host, 1380));
        s->Init(1380, "before", 16, RGB(0, 0, 0), VQS_UPDATE_WINDOW | VQS_SCROLL_STRING, nullptr, nullptr,
                true);
        EXPECT_EQ(windowless, s->IsManaged());
        // Kept apart from the object, which can no longer be asked once SetText has returned.
        const HWND hWnd = s->GetSafeHwnd();
        CDeleteWhenDrawn killer;
        killer.victim = s;
        // Added after Init, so that the delete happens in the paint of the new text and not in an
        // earlier one.
        s->AddListener(&killer, 0);
        s->SetText("a caption much wider than the static", true);
        EXPECT_EQ(nullptr, killer.victim);
        EXPECT_FALSE(::IsWindow(hWnd));
        EXPECT_TRUE(CParkedMemory::UntouchedSinceFreed());
    }
}

TEST(StaticLifetime, StateTogglesWithFontChangesKeepOneFontPerDescription) {
    CHostWindow host;
    CTestStatic s;
    ASSERT_TRUE(s.Create(NULL, WS_CHILD | WS_VISIBLE, CRect(10, 20, 130, 44), &host, 1381));
    s.Init(1381, "fonts", 16, RGB(0, 0, 0), 0, nullptr, nullptr, true);
    LOGFONTA faces[2] = {};
    for (int i = 0; i < 2; ++i) {
        // Heights -12 and -18: two different descriptions, so two fonts are needed.
        faces[i].lfHeight = -12 - 6 * i;
        std::strcpy(faces[i].lfFaceName, "Arial");
    }
    CClientDC dc(&s);
    auto cycle = [&](int i) {
        // The descriptions are set anew each time; the state picks one of the two.
        s.SetStateFont(&faces[0], VQS_FONT_NORMAL);
        s.SetStateFont(&faces[1], VQS_FONT_DISABLED);
        // Even rounds disable the static and odd ones enable it, so the state flips at each call
        // and the other font is picked.
        s.EnableWindow(i % 2 == 0 ? FALSE : TRUE);
        s.DrawControl(&dc);
        return reinterpret_cast<HFONT>(s.SendMessage(WM_GETFONT));
    };
    // Lets both fonts and anything made once come into being before the count is taken.
    for (int i = 0; i < 4; ++i)
        cycle(i);
    const int before = CountGdiObjects();
    HFONT answered = NULL;
    for (int i = 0; i < 500; ++i)
        answered = cycle(i);
    // One font lost per round would add 500 objects; a margin of 2 is enough for chance
    // differences.
    EXPECT_LE(CountGdiObjects(), before + 2);
    // The font answered last still names a font.
    EXPECT_EQ(static_cast<DWORD>(OBJ_FONT), ::GetObjectType(answered));
}

} // namespace
