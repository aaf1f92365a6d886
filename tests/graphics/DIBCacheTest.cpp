// The shared file cache and the rectangle cache.
#include "GraphicsTestSupport.h"

#include "gui/graphics/VQ_DIBCache.h"
#include "gui/graphics/VQ_DIBList.h"

#include <utility>

namespace {

class DIBListTest : public GraphicsTest {
protected:
    std::string WriteBmp(const std::string& name) {
        BmpLayout layout;
        layout.width = 3;
        layout.height = 2;
        // Three 24-bit pixels take 9 bytes, padded to 12, so two rows make 24.
        return Write(name, MakeBmp(layout, Bytes(), Bytes(24, 0x33)));
    }
};

// Five images at the 512 MiB cap already pass 2^31 bytes.
static_assert(sizeof(std::declval<CVQ_DIBList>().GetTotal()) == 8, "the running total is 64-bit");

TEST_F(DIBListTest, SamePathSharesOneImageUntilTheLastRelease) {
    CVQ_DIBList list;
    const std::string path = WriteBmp("a.bmp");
    CVQ_DIBBase* first = list.GetDIB(path.c_str(), false);
    ASSERT_NE(nullptr, first);
    // Comes to 18 + 40 = 58. The total counts bare pixel bits plus a 40-byte header, not the 24
    // bytes that the padded rows occupy.
    EXPECT_EQ(3 * 24 * 2 / 8 + 40, list.GetTotal());
    CVQ_DIBBase* second = list.GetDIB(path.c_str(), false);
    EXPECT_EQ(first, second);
    EXPECT_EQ(1, list.GetCount());
    // Takes the address of the caller's pointer and nulls it on success, so releasing the same
    // slot twice cannot lower the count twice.
    EXPECT_TRUE(list.ReleaseDIB(&first));
    EXPECT_EQ(nullptr, first);
    EXPECT_EQ(1, list.GetCount()) << "one holder left";
    EXPECT_FALSE(list.ReleaseDIB(&first)) << "the slot was nulled";
    EXPECT_TRUE(list.ReleaseDIB(&second));
    EXPECT_EQ(0, list.GetCount());
    EXPECT_EQ(0, list.GetTotal());
    CVQ_DIB stranger;
    // An image the list did not hand out is refused, and the caller's pointer stays as it was.
    CVQ_DIBBase* slot = &stranger;
    EXPECT_FALSE(list.ReleaseDIB(&slot));
    EXPECT_EQ(&stranger, slot);
    EXPECT_FALSE(list.ReleaseDIB(nullptr));
}

TEST_F(DIBListTest, KeptEntriesStayAtCountZeroAndCaseMatters) {
    CVQ_DIBList list;
    const std::string path = WriteBmp("Kept.bmp");
    CVQ_DIBBase* image = list.GetDIB(path.c_str(), true);
    ASSERT_NE(nullptr, image);
    // The release nulls the pointer it is given, so a second one is used up and image stays
    // available for comparison.
    CVQ_DIBBase* held = image;
    EXPECT_TRUE(list.ReleaseDIB(&held));
    EXPECT_EQ(1, list.GetCount());
    EXPECT_EQ(image, list.GetDIB(path.c_str(), false)) << "counts up again from 0";
    std::string other = path;
    // Position size - 8 is where "Kept.bmp" starts, so only the letter case of the file name
    // changes. The list compares paths exactly and therefore loads a second image.
    other.replace(other.size() - 8, 4, "KEPT");
    CVQ_DIBBase* again = list.GetDIB(other.c_str(), false);
    ASSERT_NE(nullptr, again) << "the file system finds the same file";
    EXPECT_NE(image, again);
    EXPECT_EQ(2, list.GetCount());
    EXPECT_EQ(nullptr, list.GetDIB(Path("missing.bmp").c_str(), false));
    EXPECT_EQ(2, list.GetCount()) << "a failed load leaves no entry";
}

TEST(DIBCacheTest, CutOutsAreFreshCopiesWhileCachingIsOff) {
    CVQ_DIB source;
    ASSERT_TRUE(source.Create(6, 4, 24, 0));
    source.m_strPath = "strip.bmp";
    CVQ_DIBCache& cache = CVQ_DIBCache::GetInstance();
    const RECT part = {2, 0, 4, 4};
    SmartPointer<CVQ_DIB> a = cache.GetDIB(&source, &part);
    SmartPointer<CVQ_DIB> b = cache.GetDIB(&source, &part);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.Get(), b.Get());
    EXPECT_EQ(2, a->GetWidth());
    EXPECT_STREQ("strip.bmp", a->m_strPath);
    const RECT empty = {2, 2, 2, 4};
    EXPECT_TRUE(cache.GetDIB(&source, &empty).IsNull());
    EXPECT_TRUE(cache.GetDIB(nullptr, &part).IsNull());
    // The source is 6 wide, so a right edge of 8 is refused rather than clipped.
    const RECT outside = {4, 0, 8, 4};
    EXPECT_TRUE(cache.GetDIB(&source, &outside).IsNull());
    EXPECT_TRUE(cache.ReleaseDIB(a).IsNull());
    EXPECT_FALSE(cache.DropReference(a));
    // A count of 1 also shows that the cache kept no reference of its own.
    EXPECT_EQ(1, a.GetRefCount());
}

TEST(DIBCacheTest, WithCachingOnTheSameKeySharesAndKeysOrderByPathThenRect) {
    // A cache of its own, so the byte counter is not affected by other tests.
    CVQ_DIBCache cache;
    CVQ_DIB source;
    ASSERT_TRUE(source.Create(6, 4, 24, 0));
    source.m_strPath = "strip.bmp";
    const RECT part = {0, 0, 2, 2};
    // The flag is static and so also governs the shared instance. It is on just for these two
    // requests, because the test above relies on it being off.
    CVQ_DIBCache::s_bCachingEnabled = true;
    SmartPointer<CVQ_DIB> a = cache.GetDIB(&source, &part);
    SmartPointer<CVQ_DIB> b = cache.GetDIB(&source, &part);
    CVQ_DIBCache::s_bCachingEnabled = false;
    EXPECT_EQ(a.Get(), b.Get());
    // Two 24-bit pixels are 6 bytes, padded to 8, times two rows. The second request adds nothing;
    // unlike the list's total, this one counts padding and no header.
    EXPECT_EQ(8 * 2, cache.GetByteCounter());
    // Has the larger left edge but the smaller path, so k1 < k2 holds only if the path is compared
    // first.
    const DIBCacheKey k1 = {VqOSAL::VqPath("a.bmp"), {5, 0, 0, 0}};
    const DIBCacheKey k2 = {VqOSAL::VqPath("b.bmp"), {0, 0, 0, 0}};
    const DIBCacheKey k3 = {VqOSAL::VqPath("b.bmp"), {0, -1, 0, 0}};
    EXPECT_TRUE(k1 < k2);
    EXPECT_TRUE(k3 < k2);
    // A key must not sort before itself, or an ordered container could not recognise equal keys.
    EXPECT_FALSE(k2 < k2);
}

} // namespace
