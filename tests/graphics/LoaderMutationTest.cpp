// Damaged files derived from valid ones: every loader fails cleanly or gives a consistent image.
#include "GraphicsTestSupport.h"

#include "gui/graphics/DIB.h"

#include <functional>
#include <random>

namespace {

// Damaged files can make the legacy reader report errors; answering at once keeps hundreds of
// rounds from stopping at a dialog.
int WINAPI SilentMessage(HWND, LPCSTR, LPCSTR, UINT) {
    return IDOK;
}

// Byte flips, interesting values in header fields, and truncations, from a fixed seed.
class Mutator {
public:
    // The valid bytes are held by reference and must outlive the mutator. Neither they nor the
    // field list may be empty, since Next indexes both.
    Mutator(const Bytes& valid, std::vector<size_t> fields, unsigned seed)
        : m_valid(valid), m_fields(std::move(fields)), m_random(seed) {}

    Bytes Next() {
        // Each call starts from a fresh copy, so damage does not add up from one round to the
        // next.
        Bytes b = m_valid;
        switch (Pick(4)) {
        case 0: // a few random bytes
            for (int n = 1 + Pick(4); n > 0; --n)
                b[Pick(b.size())] = static_cast<uint8_t>(Pick(256));
            break;
        case 1: { // a header field set to an edge value
            static const uint32_t values[] = {0,       1,          2,           0xFF,        0xFFFF,
                                              0x10000, 0x7FFFFFFF, 0x80000000u, 0xFFFFFFFFu, 12,
                                              40,      108,        124,         1000,        0x4000};
            // The value is written low byte first over 2 or 4 bytes, so 0x10000 written over 2
            // bytes becomes 0. The loop stops at the end of the file, so offsets beyond it are
            // harmless.
            const size_t at = m_fields[Pick(m_fields.size())];
            const uint32_t v = values[Pick(sizeof(values) / sizeof(values[0]))];
            const int width = Pick(2) ? 4 : 2;
            for (int i = 0; i < width && at + i < b.size(); ++i)
                b[at + i] = static_cast<uint8_t>(v >> (8 * i));
            break;
        }
        case 2: // cut short
            // The new length is between 0 and one less than the old, so at least one byte is lost
            // and the file may end up empty.
            b.resize(Pick(b.size()));
            break;
        default: // a burst of bytes in the first part of the file
            // Up to 16 bytes in a row, starting within the first 128, where the headers are.
            for (size_t i = Pick(std::min<size_t>(b.size(), 128)), n = 1 + Pick(16); n > 0 && i < b.size();
                 ++i, --n)
                b[i] = static_cast<uint8_t>(Pick(256));
            break;
        }
        return b;
    }

private:
    // The distribution includes both bounds, hence n - 1. For n = 0 that would wrap to the largest
    // size_t, so 0 is returned instead.
    size_t Pick(size_t n) { return n ? std::uniform_int_distribution<size_t>(0, n - 1)(m_random) : 0; }
    int Pick(int n) { return static_cast<int>(Pick(static_cast<size_t>(n))); }

    const Bytes& m_valid;
    std::vector<size_t> m_fields;
    std::mt19937 m_random;
};

class LoaderMutationTest : public GraphicsTest {
protected:
    // Loads count mutations of each valid file with load, which checks what it got; returns how many
    // loaded.
    int Run(const std::vector<Bytes>& valid, const std::vector<size_t>& fields, int count,
            const char* extension, const std::function<bool(const std::string&)>& load) {
        int loaded = 0;
        for (size_t f = 0; f < valid.size(); ++f) {
            // The seed depends on the file's index alone, so a file added at the end of the list
            // leaves the damage to the others unchanged. The distribution's algorithm is up to the
            // standard library, so another library may produce other mutations.
            Mutator mutator(valid[f], fields, 1234u + static_cast<unsigned>(f));
            for (int i = 0; i < count; ++i) {
                // The trace names file and round, which is enough to find a failing mutation
                // again.
                SCOPED_TRACE(::testing::Message() << extension << " file " << f << " mutation " << i);
                if (load(Write(std::string("m") + extension, mutator.Next()))) ++loaded;
            }
        }
        return loaded;
    }

    // A failed load leaves the image empty; a good one has pixels for its whole size.
    static bool LoadImage(const std::string& path) {
        CVQ_DIB image;
        if (!image.Load(path.c_str(), 6)) {
            EXPECT_TRUE(image.IsEmpty());
            return false;
        }
        EXPECT_FALSE(image.IsEmpty());
        EXPECT_GT(image.GetWidth(), 0);
        EXPECT_GT(image.GetHeight(), 0);
        EXPECT_GT(image.GetImageSize(), 0);
        // EXPECT does not stop the function, so this keeps the reads below off an image that has
        // already failed the checks. It still counts as loaded.
        if (image.IsEmpty() || image.GetImageSize() <= 0) return true;
        // Reads the last byte the image claims to have; volatile keeps the compiler from dropping
        // the read. A buffer shorter than the header says can show up here as a crash.
        volatile BYTE last = image.m_pBits[image.GetImageSize() - 1];
        (void)last;
        // A coarse grid is enough to exercise GetPixel across the image and keeps large images
        // quick.
        for (int y = 0; y < image.GetHeight(); y += 7)
            for (int x = 0; x < image.GetWidth(); x += 5)
                image.GetPixel(POINT{x, y});
        return true;
    }

    // The legacy class keeps its 16 x 16 image on failure.
    static bool CheckLegacy(const CDIB& dib, BOOL loaded) {
        if (!loaded) {
            EXPECT_EQ(16, dib.GetWidth());
            return false;
        }
        // Stays 0 when the size can't be calculated, and then no pixel is read.
        size_t bytes = 0;
        EXPECT_TRUE(
            GetDIBImageBytes(dib.GetWidth(), dib.GetHeight(), dib.GetHeader()->bmiHeader.biBitCount, &bytes));
        if (bytes) {
            volatile BYTE last = dib.GetBits()[bytes - 1];
            (void)last;
        }
        return true;
    }

    static Bytes Bmp(int width, int height, int bitCount, int headerSize, int entries) {
        BmpLayout layout;
        layout.headerSize = headerSize;
        layout.width = width;
        layout.height = height;
        layout.bitCount = bitCount;
        layout.tableEntries = entries;
        Bytes table;
        for (int i = 0; i < entries * 4; ++i)
            table.push_back(static_cast<uint8_t>(i * 7));
        // Padding is included: 7 pixels at 8 bits take 8 bytes a row, so 5 rows need 40.
        Bytes pixels(static_cast<size_t>(GetDIBStride(width, bitCount)) * height);
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = static_cast<uint8_t>(i * 13);
        return MakeBmp(layout, table, pixels);
    }

    // Covers 1, 4, 8, 24 and 32 bits, and the 12-byte header beside the 40-byte one.
    static std::vector<Bytes> ValidBmps() {
        return {Bmp(7, 5, 8, 40, 256), Bmp(5, 3, 24, 40, 0), Bmp(6, 4, 4, 12, 16), Bmp(3, 3, 32, 40, 0),
                Bmp(9, 2, 1, 40, 2)};
    }
    // File header, info header and the first colour entries.
    static std::vector<size_t> BmpFields() {
        // Offsets 20 and 24 hit the upper halves of the 32-bit width and height. With a 12-byte
        // header the same offsets fall on other fields: 18 and 20 are then the 16-bit width and
        // height.
        return {0, 2, 6, 10, 14, 18, 20, 22, 24, 26, 28, 30, 34, 38, 46, 50};
    }

    // Returns the encoder's file as bytes. An empty result means that saving failed, and callers
    // must stop then because the mutator needs at least one byte.
    static Bytes Encoded(const std::string& path, const TestPicture& picture, const wchar_t* mime) {
        if (!SavePicture(picture, path, mime)) return Bytes();
        HANDLE h =
            CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        Bytes b(GetFileSize(h, nullptr));
        DWORD done = 0;
        ReadFile(h, b.data(), static_cast<DWORD>(b.size()), &done, nullptr);
        CloseHandle(h);
        return b;
    }

    static TestPicture Picture() {
        TestPicture picture(13, 9, 0xFF4060A0);
        picture.Fill(0, 0, 6, 4, 0x80FF8000);
        picture.Fill(6, 4, 13, 9, 0xFF10E010);
        return picture;
    }
};

TEST_F(LoaderMutationTest, BmpLoader) {
    // Of 5 * 500 files more than 100 must load; otherwise a loader that refused everything would
    // pass.
    EXPECT_GT(Run(ValidBmps(), BmpFields(), 500, ".bmp", &LoadImage), 100)
        << "some mutations only change pixels";
}

TEST_F(LoaderMutationTest, LegacyDIBRead) {
    AFX_MESSAGEBOX_HOOK previous = AfxSetMessageBoxHook(&SilentMessage);
    EXPECT_GT(Run(ValidBmps(), BmpFields(), 300, ".dib",
                  [](const std::string& path) {
                      HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                                OPEN_EXISTING, 0, nullptr);
                      CDIB dib;
                      const BOOL read = dib.Read(file);
                      // Closed before the checks, because the next round writes a file of the same
                      // name.
                      CloseHandle(file);
                      return CheckLegacy(dib, read);
                  }),
              50);
    // Reached even when the count is too low, because EXPECT carries on after a failure.
    AfxSetMessageBoxHook(previous);
}

TEST_F(LoaderMutationTest, PngLoader) {
    const Bytes valid = Encoded(Path("valid.png"), Picture(), L"image/png");
    ASSERT_FALSE(valid.empty());
    // Signature, IHDR length, type, width, height, depth, colour type, and the first data chunk header.
    const std::vector<size_t> fields = {0, 4, 8, 12, 16, 18, 20, 22, 24, 25, 26, 28, 29, 33, 37, 41};
    // The number of loaded files is not checked. PNG chunks carry checksums, so even small damage
    // may make a decoder refuse the file; the test rests on the checks in LoadImage.
    Run({valid}, fields, 700, ".png", &LoadImage);
}

TEST_F(LoaderMutationTest, JpegLoaders) {
    const Bytes valid = Encoded(Path("valid.jpg"), Picture(), L"image/jpeg");
    ASSERT_FALSE(valid.empty());
    std::vector<size_t> fields;
    // A JPEG marker is 0xFF followed by its code, and for most segments the length comes next: a
    // marker at offset 2 adds offset 4. The condition i + 1 < size keeps the look ahead inside the
    // file.
    for (size_t i = 0; i + 1 < valid.size() && i < 400; ++i)
        if (valid[i] == 0xFF && valid[i + 1] >= 0xC0) fields.push_back(i + 2); // segment lengths and fields
    Run({valid}, fields, 500, ".jpg", &LoadImage);
    // Bytes, fields and seed are the same as above, so the legacy class gets the first 150 of the
    // same 500 mutations.
    Run({valid}, fields, 150, ".jpeg", [](const std::string& path) {
        CDIB dib;
        return CheckLegacy(dib, dib.LoadJPEG(path.c_str()));
    });
}

} // namespace
