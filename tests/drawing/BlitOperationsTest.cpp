#include "tests/support/DrawingTestSupport.h"

#include "gui/graphics/VQBlitOperations.h"
#include "platform/WinMsimg32.h"

namespace {

const COLORREF kKey = RGB(255, 0, 255);

// A 4 x 4 source: key on the diagonal, a colour per column elsewhere.
void PaintKeyedSource(Canvas& source) {
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            source.SetPixelRaw(x, y, x == y ? kKey : RGB(40 * x, 100, 30), 0);
}

class FailingOperation : public IVQGenericBltOperation {
public:
    bool Blt(HDC, int, int, int, int, HDC, int, int, const tagsVQGUIGenericOptions*) override {
        return false;
    }
    bool StretchBlt(HDC, int, int, int, int, HDC, int, int, int, int,
                    const tagsVQGUIGenericOptions*) override {
        return false;
    }
};

} // namespace

TEST(BlitOperations, KeyedCopiesLeaveTheKeyOutAndRestoreTheSource) {
    const RECT src = {0, 0, 4, 4};
    const RECT dst = {2, 2, 6, 6};
    for (int method = 0; method < 2; ++method) {
        Canvas source(4, 4);
        PaintKeyedSource(source);
        Canvas target(8, 8, RGB(0, 0, 250));
        const bool ok = method == 0
                            ? TransparentDraw(target.Dc(), &dst, source.Dc(), &src, kKey)
                            : MaskTransparentBlt(target.Dc(), 2, 2, 4, 4, source.Dc(), 0, 0, 4, 4, kKey);
        ASSERT_TRUE(ok) << "method " << method;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                const COLORREF expected = x == y ? RGB(0, 0, 250) : RGB(40 * x, 100, 30);
                ASSERT_EQ(expected, target.Pixel(2 + x, 2 + y))
                    << "method " << method << " at " << x << ", " << y;
                ASSERT_EQ(x == y ? kKey : RGB(40 * x, 100, 30), source.Pixel(x, y)) << "source changed";
            }
        EXPECT_EQ(RGB(0, 0, 250), target.Pixel(1, 1));
    }
    EXPECT_FALSE(TransparentDraw(NULL, &dst, NULL, &src, kKey));
}

TEST(BlitOperations, AlphaBlendBltBlendsThePerPixelAlphaAtTheConstantAlpha) {
    Canvas source(4, 4);
    source.Fill(RGB(200, 200, 200), 255);
    source.SetPixelRaw(0, 0, RGB(0, 0, 0), 0); // transparent
    Canvas target(8, 8, RGB(0, 0, 100));
    const RECT dst = {0, 0, 4, 4};
    ASSERT_TRUE(AlphaBlendBlt(target.Dc(), &dst, source.Dc(), &dst, 128));
    EXPECT_TRUE(ColoursNear(RGB(100, 100, 150), target.Pixel(1, 1), 1));
    EXPECT_EQ(RGB(0, 0, 100), target.Pixel(0, 0));

    // A source rectangle of another size is stretched over the destination.
    const RECT wide = {0, 4, 8, 8};
    const RECT part = {2, 2, 4, 4};
    ASSERT_TRUE(AlphaBlendBlt(target.Dc(), &wide, source.Dc(), &part, 255));
    EXPECT_EQ(RGB(200, 200, 200), target.Pixel(0, 4));
    EXPECT_EQ(RGB(200, 200, 200), target.Pixel(7, 7));
}

TEST(BlitOperations, CellBlitsFallBackToBitBltAndNeedACurrentOperation) {
    Canvas source(4, 4);
    PaintUniqueSkin(source, 3);
    Canvas target(4, 4, RGB(0, 0, 0));
    const tagsVQGUIGenericOptions options;
    const VQBltOperationPtr saved = GetCurrentBltOperation();

    SetCurrentBltOperation(VQBltOperationPtr(new FailingOperation));
    EXPECT_TRUE(BltWithFallback(target.Dc(), 0, 0, 4, 4, source.Dc(), 0, 0, &options));
    EXPECT_EQ(UniqueSkinPixel(3, 3, 3), target.Pixel(3, 3));
    EXPECT_TRUE(StretchBltWithFallback(target.Dc(), 0, 0, 2, 2, source.Dc(), 1, 1, 2, 2, &options));
    EXPECT_EQ(UniqueSkinPixel(1, 1, 3), target.Pixel(0, 0));
    EXPECT_FALSE(GetBitBltOperation()->Blt(target.Dc(), 0, 0, 4, 4, source.Dc(), 0, 0, nullptr))
        << "the plain blit needs its parameters";

    SetCurrentBltOperation(VQBltOperationPtr());
    EXPECT_FALSE(BltWithFallback(target.Dc(), 0, 0, 4, 4, source.Dc(), 0, 0, &options));
    SetCurrentBltOperation(saved);
}

TEST(BlitOperations, RunTimeBindingCanBeMadeToLookMissing) {
    EXPECT_NE(nullptr, GetAlphaBlendProc());
    EXPECT_NE(nullptr, GetTransparentBltProc());
    vqlibs::graphics::testing::SimulateMissingMsimg32(true);
    EXPECT_EQ(nullptr, GetAlphaBlendProc());
    EXPECT_EQ(nullptr, GetTransparentBltProc());
    vqlibs::graphics::testing::SimulateMissingMsimg32(false);
    EXPECT_NE(nullptr, GetAlphaBlendProc());
}
