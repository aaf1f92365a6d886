#include "GuiCoreTestSupport.h"
#include "gui/core/VQ_ControlBase.h"
#include "gui/core/VQ_ControlGUIBase.h"

#include <cstring>
#include <string>

namespace {

// A look that keeps its values.
class CTestLook : public CVQ_ControlGUIBase {
public:
    void SetDirty(CVQ_ControlBase*) override { dirty = true; }
    bool IsUpToDate() const override { return !dirty; }
    void DrawNormal(IVQMemoryRC*, CVQ_ControlBase*) override {}
    void DrawDisabled(IVQMemoryRC*, CVQ_ControlBase*) override {}
    void DrawHighlighted(IVQMemoryRC*, CVQ_ControlBase*) override {}
    void DrawPressed(IVQMemoryRC*, CVQ_ControlBase*) override {}
    BYTE GetAlpha() const override { return alpha; }
    void SetAlpha(BYTE value) override {
        alpha = value;
        dirty = true;
    }
    RGBAColor<short> GetTextColor() const override { return RGBAColor<short>(); }
    void SetTextColor(RGBAColor<short>) override {}
    CVQRect<int> GetTextMargins() const override { return CVQRect<int>(); }
    void SetTextMargins(CVQRect<int>) override {}
    UINT GetTextFormat() const override { return 0xFFFFFFFF; }
    void SetTextFormat(UINT) override {}

    BYTE alpha = 255;
    bool dirty = true;
};

TEST(ControlGUIBase, PropertiesReachTheLook) {
    CTestLook look;
    look.dirty = false;
    look.Alpha = 40;
    EXPECT_EQ(40, look.alpha);
    EXPECT_FALSE(look.IsUpToDate());
    EXPECT_EQ(0xFFFFFFFFu, look.TextFormat.Get());
    look.AdvancedTextMode = 1;
    EXPECT_EQ(0, look.AdvancedTextMode.Get());
}

// A memory rendering context as the fitter sees it: something that gives its DC.
struct CFakeRC {
    CDC* dc;
    CDC* GetDC() { return dc; }
};

class CTruncateTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dc.CreateCompatibleDC(NULL));
        dc.SelectStockObject(DEFAULT_GUI_FONT);
    }
    int Width(const std::string& text) {
        SIZE extent = {0, 0};
        ::GetTextExtentPoint32A(dc.GetSafeHdc(), text.c_str(), static_cast<int>(text.size()), &extent);
        return extent.cx;
    }
    std::string Fit(const std::string& text, int controlWidth, bool ellipsis) {
        CVQ_ControlBase control;
        control.Size = CVQSize<int>(controlWidth, 10);
        std::string buffer = text;
        CFakeRC rc = {&dc};
        TruncateTextToFit(&look, &rc, &control, &buffer[0], ellipsis);
        return buffer.c_str();
    }

    CDC dc;
    CTestLook look;
};

TEST_F(CTruncateTest, ShortensUntilNarrowerThanTheControl) {
    const std::string text = "ABCDEFGHIJK";
    struct Case {
        int width;
        bool ellipsis;
        std::string result;
    };
    const Case cases[] = {
        {Width(text), true, text},
        {Width(text) + 5, false, text},
        // The first step replaces the last three characters (same length).
        {Width("ABCDEFGH...") + 1, true, "ABCDEFGH..."},
        // Exactly as wide once shortening began: one more step.
        {Width("ABCDE..."), true, "ABCD..."},
        {Width("ABCDEF") + 1, false, "ABCDEF"},
        {Width("ABCDEF"), false, "ABCDE"},
        {0, true, "A..."},
        {0, false, "ABCD"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result, Fit(text, c.width, c.ellipsis)) << "width " << c.width << ", dots " << c.ellipsis;
    EXPECT_EQ("abc", Fit("abc", 0, true));
}

TEST_F(CTruncateTest, MissingPartsLeaveTheTextAlone) {
    CVQ_ControlBase control;
    char text[] = "ABCDEFGHIJK";
    CFakeRC noDC = {nullptr};
    TruncateTextToFit(&look, &noDC, &control, text, true);
    TruncateTextToFit<CFakeRC>(&look, nullptr, &control, text, true);
    CFakeRC rc = {&dc};
    TruncateTextToFit(&look, &rc, nullptr, text, true);
    TruncateTextToFit(&look, &rc, &control, nullptr, true);
    EXPECT_STREQ("ABCDEFGHIJK", text);
}

} // namespace
