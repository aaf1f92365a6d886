/*
 * Shows when a static with a markup caption parses it again, by comparing the address of the
 * document's root before and after a draw. The same address means the parsed tree was kept,
 * another one that it was rebuilt.
 */
#include "StaticTestStatic.h"
#include "StaticTestSupport.h"
#include "gui/markup/VQMarkupTextDocument.h"

#include <string>

using namespace static_tests;

namespace {

TEST(StaticMarkup, TheCaptionIsParsedOnChangeOnlyAndBounded) {
    CHostWindow host;
    CTestStatic s;
    ASSERT_TRUE(s.Create(NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 36), &host, 1390));
    s.Init(1390, "Mark <bold>up</bold>", 16, RGB(250, 250, 250), VQS_FLG_MARKUPTEXTFORMAT, nullptr, nullptr,
           true);
    CClientDC dc(&s);
    s.DrawControl(&dc);
    SmartPointer<CVQMarkupTextDocument> document = s.GetLook()->GetMarkupDocument();
    ASSERT_TRUE(document.Get() != nullptr);
    IGraphicalEntity* parsed = document->GetRoot().Get();
    ASSERT_NE(nullptr, parsed);
    s.DrawControl(&dc);
    s.DrawControl(&dc);
    EXPECT_EQ(parsed, document->GetRoot().Get()) << "same caption, no new parse";

    s.SetText("Other <bold>text</bold>", false);
    s.DrawControl(&dc);
    EXPECT_NE(parsed, document->GetRoot().Get());
    // The new root becomes the reference for the next step, which changes the size and not the
    // text.
    parsed = document->GetRoot().Get();
    s.SetSize(CVQSize<int>(120, 36));
    s.DrawControl(&dc);
    EXPECT_NE(parsed, document->GetRoot().Get()) << "a new box lays the caption out again";

    // A huge caption is cut as the plain one is: what lies past the bound changes nothing.
    std::string huge;
    while (huge.size() < 69 * 1024)
        huge += "word ";
    s.SetText(huge.c_str(), false);
    s.DrawControl(&dc);
    parsed = document->GetRoot().Get();
    // This caption shares its first 2048 characters with the huge one and differs after them. The
    // root stays the same, so the text was cut at 2048 characters or earlier.
    s.SetText((huge.substr(0, 2048) + "tail").c_str(), false);
    s.DrawControl(&dc);
    EXPECT_EQ(parsed, document->GetRoot().Get());
}

} // namespace
