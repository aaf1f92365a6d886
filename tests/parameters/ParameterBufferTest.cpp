/*
 * Checks parameter buffers on two levels: single buffer objects with their sizes, offsets,
 * defaults and copies, and the effect that keeps such buffers under a number and must also answer
 * for numbers it does not have. Sizes and size changes are in bytes, while float buffers are
 * declared in elements of 4 bytes, so most expected numbers come from that factor. The later tests
 * cover walking through the buffers, the counted acquisition of buffer 48 and the copying between
 * two effects.
 */
#include "tests/support/SettingsTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

namespace {

// Effects are given up through Release and not through a plain delete; with this deleter that also
// happens when an ASSERT leaves the test early.
struct EffectDeleter {
    void operator()(CSettingsEffect* e) const { e->Release(true); }
};
using EffectPtr = std::unique_ptr<CSettingsEffect, EffectDeleter>;

EffectPtr NewEffect() {
    return EffectPtr(new CSettingsEffect());
}

// Copies the content so that it can be compared after the buffer has been released or resized. A
// missing buffer and an empty one both give an empty vector, so two missing buffers would compare
// as equal.
std::vector<unsigned char> Bytes(IAudioEffect* e, int id) {
    int size = -1, found = -1;
    unsigned char* data =
        static_cast<unsigned char*>(e->GetParameterBufferData(id, &size, 0, &found, nullptr, 0));
    std::vector<unsigned char> out;
    if (data && size > 0) out.assign(data, data + size);
    e->ReleaseParameterBuffer(id);
    return out;
}

} // namespace

TEST(ParameterBuffer, ConstructionCopiesDefaultsAndZeroesTheRest) {
    const float defaults[2] = {1.5f, -2.0f};
    // 4 elements of 4 bytes make 16 bytes; the 2 defaults fill the first two and the others stay
    // 0.
    CAudioParameterFloatBuffer b(7, 31, "channel flags", 4, defaults, 2, 0);
    ASSERT_EQ(16, b.GetByteSize());
    EXPECT_EQ(4, b.GetElementCount());
    EXPECT_EQ(2, b.GetElementType());
    const float* data = static_cast<const float*>(b.GetData(0));
    EXPECT_EQ(1.5f, data[0]);
    EXPECT_EQ(-2.0f, data[1]);
    EXPECT_EQ(0.0f, data[2]);
    EXPECT_EQ(0.0f, data[3]);
    EXPECT_STREQ("channel flags", b.GetBufferName());

    // A count whose byte size does not fit 31 bits allocates nothing.
    CAudioParameterFloatBuffer huge(7, 1, "huge", INT_MAX, nullptr, 0, 0);
    EXPECT_EQ(0, huge.GetByteSize());
    EXPECT_EQ(nullptr, huge.GetDataBlock());
}

TEST(ParameterBuffer, ResizeAndGrowKeepContent) {
    CAudioParameterFloatBuffer b(0, 1, "b", 2, nullptr, 0, 0);
    float* data = static_cast<float*>(b.GetData(0));
    data[0] = 3.0f;
    // Resize takes a change in bytes and returns the resulting size: 8 - 8 would be 0 and is
    // refused, 8 + 8 gives 16, and 16 - 12 gives 4.
    EXPECT_EQ(8, b.Resize(0));
    EXPECT_EQ(8, b.Resize(-8)) << "a size that would not be positive changes nothing";
    EXPECT_EQ(16, b.Resize(8));
    EXPECT_EQ(3.0f, static_cast<float*>(b.GetData(0))[0]);
    EXPECT_EQ(4, b.Resize(-12));
    // GetData counts in elements and grows the block if needed, here to 1250 * 4 = 5000 bytes.
    // Growing may move the block, so the content is read through a new pointer each time.
    EXPECT_NE(nullptr, b.GetData(1250));
    EXPECT_EQ(5000, b.GetByteSize());
    EXPECT_EQ(3.0f, static_cast<float*>(b.GetData(0))[0]);
}

TEST(ParameterBuffer, SetDataOffsetsAndLimits) {
    struct Case {
        // The data goes to byte pos * stride. In the first case that is 2 * 4 = 8, and 4 more
        // bytes give the size 12. 0x40000000 * 2 is 2147483648, one more than a 32-bit int can
        // hold.
        int initial, len, pos, stride;
        bool resize;
        int expectedResult, expectedSize;
    };
    const Case cases[] = {
        {4, 4, 2, 4, false, 4, 12},         // grows to the offset plus length
        {16, 4, 0, 1, true, 4, 4},          // resize shrinks to the source
        {16, 4, 0, 1, false, 4, 16},        // no resize keeps the larger block
        {4, 4, -3, 4, false, 4, 4},         // negative position counts as 0
        {4, 4, INT_MAX, 4, false, 0, 4},    // an offset past 31 bits is refused
        {4, 4, 0x40000000, 2, false, 0, 4}, // 32-bit product would wrap negative
        {4, 4, 1, -8, false, 0, 4},         // negative stride
        {4, 0, 0, 1, false, 0, 4},          // nothing to write
    };
    const unsigned char src[4] = {1, 2, 3, 4};
    for (const Case& c : cases) {
        CAudioParameterBuffer* b = new CTestTextBuffer(1, "t", c.initial);
        std::memset(b->GetDataBlock(), 0xEE, static_cast<size_t>(c.initial));
        EXPECT_EQ(c.expectedResult, b->SetData(src, c.len, c.pos, c.stride, c.resize, false))
            << c.len << " at " << c.pos << "x" << c.stride;
        EXPECT_EQ(c.expectedSize, b->GetByteSize());
        delete b;
    }

    CTestTextBuffer b(1, "t", 4);
    // The fill value tells old bytes, which keep 0xEE, from the gap at bytes 4 to 7, which must
    // become 0.
    std::memset(b.GetDataBlock(), 0xEE, 4);
    ASSERT_EQ(4, b.SetData(src, 4, 2, 4, false, false));
    EXPECT_EQ(0xEE, b.GetDataBlock()[3]) << "old content kept";
    EXPECT_EQ(0, b.GetDataBlock()[4]) << "the gap is zeroed";
    EXPECT_EQ(0, std::memcmp(b.GetDataBlock() + 8, src, 4));

    // The alternate block is created on first use and leaves the data alone.
    EXPECT_EQ(4, b.SetData(src, 4, 1, 2, false, true));
    // 1 * 2 + 4 = 6 bytes in the alternate block, while the main block keeps its 12.
    EXPECT_EQ(6, b.GetAlternateSize());
    EXPECT_EQ(12, b.GetByteSize());
    b.FreeAlternate();
    EXPECT_EQ(nullptr, b.GetAlternateData());
}

TEST(ParameterBuffer, DefaultsCopyOutAndReset) {
    CTestTextBuffer b(1, "t", 6);
    const char def[] = "abc";
    // The 4 bytes include the terminator. The block has 6, so the reset must also clear the two
    // bytes that the default does not cover.
    EXPECT_EQ(4, b.SetDefaultData(def, 4));
    b.ResetToDefault();
    EXPECT_STREQ("abc", reinterpret_cast<const char*>(b.GetDataBlock()));
    EXPECT_EQ(0, b.GetDataBlock()[5]);
    char out[8] = {};
    EXPECT_EQ(3, b.CopyOut(out, 8, 3, 1)) << "from offset 3: the remaining 3 bytes";
    // Here the room in the target is the limit, in the call before it was the end of the buffer. A
    // start past the end copies nothing.
    EXPECT_EQ(2, b.CopyOut(out, 2, 0, 1));
    EXPECT_EQ(0, b.CopyOut(out, 8, 100, 1));
    EXPECT_EQ(0, b.CopyOut(nullptr, 8, 0, 1));
}

TEST(ParameterBuffers, RegistrationAndQueries) {
    EffectPtr e = NewEffect();
    EXPECT_EQ(-1, e->GetParameterBufferSize(31)) << "no list yet";
    EXPECT_EQ(0, e->AddFloatParameterBuffer(31, "channel flags", 32, nullptr, 0, 0));
    EXPECT_EQ(AE_ERR_EXISTS, e->AddFloatParameterBuffer(31, "again", 4, nullptr, 0, 0));
    EXPECT_EQ(AE_ERR_ARGUMENT, e->AddParameterBuffer(5, nullptr));
    // The buffer object is handed over to the effect; the test keeps no pointer and does not
    // delete it.
    EXPECT_EQ(0, e->AddParameterBuffer(9, new CTestTextBuffer(9, "text", 4, 0x08)));

    // 32 * 4 bytes: the refused second registration has not replaced the first buffer.
    EXPECT_EQ(128, e->GetParameterBufferSize(31));
    EXPECT_EQ(32, e->GetParameterBufferCount(31));
    EXPECT_EQ(-1, e->GetParameterBufferCount(99));
    EXPECT_EQ(136, e->ResizeParameterBuffer(31, 8));
    EXPECT_EQ(-1, e->ResizeParameterBuffer(99, 8));
    EXPECT_TRUE(e->TestParameterBufferFlags(9, 0x08));
    // All the bits asked for must be set: 0x09 also asks for bit 0x01, which this buffer lacks. A
    // missing buffer gives false even for an empty mask.
    EXPECT_FALSE(e->TestParameterBufferFlags(9, 0x09));
    EXPECT_FALSE(e->TestParameterBufferFlags(99, 0));

    // Text operations need element type 8.
    EXPECT_EQ(0, e->SetParameterBufferText("abc", 31, false));
    EXPECT_EQ(136, e->GetParameterBufferSize(31));
    // 5 characters and the terminator, so the buffer of 4 bytes grows to 6. A null text is stored
    // as an empty one, which leaves just the terminator.
    EXPECT_EQ(6, e->SetParameterBufferText("hello", 9, false));
    EXPECT_EQ(6, e->GetParameterBufferSize(9));
    EXPECT_EQ(1, e->SetParameterBufferText(nullptr, 9, false));
    // Filled with x so that "hi" compares equal only if the call writes the terminator too.
    char text[8] = {'x', 'x', 'x', 'x', 'x', 'x', 'x', 0};
    e->SetParameterBufferText("hi", 9, false);
    EXPECT_EQ(3, e->GetParameterBufferText(text, 9, 8));
    EXPECT_STREQ("hi", text);
    EXPECT_EQ(0, e->GetParameterBufferText(text, 31, 8));

    // Setters: all bytes or -2; absent ids.
    const float values[2] = {1.0f, 2.0f};
    EXPECT_EQ(0, e->SetParameterBufferData(31, values, 8, true));
    EXPECT_EQ(8, e->GetParameterBufferSize(31));
    EXPECT_EQ(AE_ERR_ARGUMENT, e->SetParameterBufferData(99, values, 8, false));
    // With 0 bytes to write, the missing buffer is no error.
    EXPECT_EQ(0, e->SetParameterBufferData(99, values, 0, false));
    EXPECT_EQ(AE_ERR_ARGUMENT, e->SetParameterBufferDataEx(31, values, 8, INT_MAX, 8, false, false));
    // 2 * 4 + 4 = 12, so the buffer grows from the 8 bytes left by the resizing call above.
    EXPECT_EQ(0, e->SetParameterBufferDataEx(31, values, 4, 2, 4, false, false));
    EXPECT_EQ(12, e->GetParameterBufferSize(31));
}

TEST(ParameterBuffers, DataEnumerationAndUses) {
    EffectPtr e = NewEffect();
    e->AddFloatParameterBuffer(33, "matrix in", 1024, nullptr, 0, 0);
    e->AddFloatParameterBuffer(34, "matrix out", 1024, nullptr, 0, 0);
    int size = 0, id = 0;
    char name[6];
    // The name is cut to fit the 6 bytes: 5 characters and the terminator.
    void* data = e->GetParameterBufferData(33, &size, 4096, &id, name, sizeof name);
    EXPECT_NE(nullptr, data);
    EXPECT_EQ(4096, size);
    EXPECT_EQ(33, id);
    EXPECT_STREQ("matri", name);
    EXPECT_NE(nullptr, e->GetParameterBufferData(33, &size, 5000, &id, nullptr, 0));
    EXPECT_EQ(5000, size);
    // The request is turned into whole elements, 5001 / 4 = 1250, and these hold only 5000 bytes.
    // The size 0 marks a buffer that is too small, while -1 marks a missing one.
    EXPECT_EQ(nullptr, e->GetParameterBufferData(33, &size, 5001, &id, nullptr, 0)) << "1250 elements < 5001";
    EXPECT_EQ(0, size);
    EXPECT_EQ(nullptr, e->GetParameterBufferData(35, &size, 0, &id, name, sizeof name));
    EXPECT_EQ(-1, size);
    EXPECT_EQ(-1, id);
    EXPECT_STREQ("", name);

    // -10 first, -9 next, -8 current.
    e->GetParameterBufferData(-10, &size, 0, &id, nullptr, 0);
    EXPECT_EQ(33, id);
    e->GetParameterBufferData(-9, &size, 0, &id, nullptr, 0);
    EXPECT_EQ(34, id);
    e->GetParameterBufferData(-8, &size, 0, &id, nullptr, 0);
    EXPECT_EQ(34, id);
    e->GetParameterBufferData(-9, &size, 0, &id, nullptr, 0);
    EXPECT_EQ(-1, id);

    EXPECT_EQ(0, e->ReleaseParameterBuffer(33));
    EXPECT_EQ(AE_ERR_ARGUMENT, e->ReleaseParameterBuffer(35));
}

TEST(ParameterBuffers, Buffer48AcquireResetRelease) {
    EffectPtr none = NewEffect();
    EXPECT_EQ(nullptr, none->AcquireParameterBuffer48(false));
    EXPECT_EQ(nullptr, none->AcquireParameterBuffer48(true));
    EXPECT_EQ(0, none->m_nBuffer48Count);
    EXPECT_FALSE(none->ResetParameterBuffer48());

    // A block too small for the pointer at offset 32 is not handed out.
    EffectPtr small = NewEffect();
    // 8 elements are just 32 bytes, so nothing is left for a pointer at offset 32. The buffer with
    // 16 elements further down has 64.
    small->AddFloatParameterBuffer(48, "record", 8, nullptr, 0, 0);
    EXPECT_EQ(nullptr, small->AcquireParameterBuffer48(false));
    EXPECT_EQ(0, small->m_nBuffer48Count);
    // The reset needs only the buffer to exist, not that it could be acquired.
    EXPECT_TRUE(small->ResetParameterBuffer48());

    EffectPtr e = NewEffect();
    const float defaults[1] = {9.0f};
    e->AddFloatParameterBuffer(48, "record", 16, defaults, 1, 0);
    void* record = e->AcquireParameterBuffer48(true);
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(nullptr, e->AcquireParameterBuffer48(true)) << "second exclusive acquisition";
    EXPECT_EQ(1, e->m_nBuffer48Count);
    void* stored = nullptr;
    // memcpy reads the pointer out of the float block without depending on its type or alignment.
    std::memcpy(&stored, static_cast<char*>(record) + 32, sizeof stored);
    EXPECT_NE(nullptr, stored);

    static_cast<float*>(record)[0] = 1.0f;
    // Overwrites the pointer, so the comparison after the reset proves that it was written again.
    // The record stays at the same address, which is why it can still be read.
    std::memset(static_cast<char*>(record) + 32, 0, 8);
    EXPECT_TRUE(e->ResetParameterBuffer48());
    EXPECT_EQ(9.0f, static_cast<float*>(record)[0]);
    void* again = nullptr;
    std::memcpy(&again, static_cast<char*>(record) + 32, sizeof again);
    EXPECT_EQ(stored, again) << "reset stores the pointer again";

    e->ReleaseParameterBuffer48(record);
    EXPECT_EQ(0, e->m_nBuffer48Count);
    e->ReleaseParameterBuffer48(nullptr);
    // A record whose pointer is not one of ours is not followed.
    unsigned char foreign[40] = {};
    void* bogus = foreign;
    std::memcpy(foreign + 32, &bogus, sizeof bogus);
    e->ReleaseParameterBuffer48(foreign);
    EXPECT_EQ(0, e->m_nBuffer48Count) << "never below 0";
    // With the count back at 0, an exclusive acquisition succeeds again.
    EXPECT_NE(nullptr, e->AcquireParameterBuffer48(true));
}

TEST(ParameterBuffers, ImportExportAndReset) {
    EffectPtr source = NewEffect();
    EffectPtr target = NewEffect();
    const float a[2] = {1.0f, 2.0f};
    const float b[3] = {5.0f, 6.0f, 7.0f};
    source->AddFloatParameterBuffer(33, "in", 2, a, 2, 0);
    source->AddFloatParameterBuffer(34, "out", 3, b, 3, 0);
    source->AddFloatParameterBuffer(40, "only source", 1, a, 1, 0);
    // Twice as long as the source's buffer 33, so the import has to shrink it from 16 to 8 bytes.
    target->AddFloatParameterBuffer(33, "in", 4, nullptr, 0, 0);
    target->AddFloatParameterBuffer(34, "out", 3, nullptr, 0, 0);

    EXPECT_EQ(AE_ERR_ARGUMENT, target->ImportParameterBuffers(nullptr, -1));
    EXPECT_EQ(0, target->ImportParameterBuffers(source.get(), 33));
    EXPECT_EQ(Bytes(source.get(), 33), Bytes(target.get(), 33)) << "sizes differ: resized to the source";
    EXPECT_EQ(std::vector<unsigned char>(12, 0), Bytes(target.get(), 34)) << "only 33 copied";

    // -1 stands for all buffers. Only those that the target already has are filled, so 40 is not
    // created there.
    EXPECT_EQ(0, target->ImportParameterBuffers(source.get(), -1));
    EXPECT_EQ(Bytes(source.get(), 34), Bytes(target.get(), 34));
    EXPECT_EQ(-1, target->GetParameterBufferSize(40));

    target->ResetParameterBuffers();
    // These buffers were made without defaults, so the reset gives zeros. The size stays at the 8
    // bytes taken over from the source.
    EXPECT_EQ(std::vector<unsigned char>(8, 0), Bytes(target.get(), 33));

    EXPECT_EQ(AE_ERR_ARGUMENT, source->ExportParameterBuffers(nullptr));
    // The same copying seen from the other side: the source pushes its content and fills again
    // what the reset cleared.
    EXPECT_EQ(0, source->ExportParameterBuffers(target.get()));
    EXPECT_EQ(Bytes(source.get(), 33), Bytes(target.get(), 33));
    EXPECT_EQ(Bytes(source.get(), 34), Bytes(target.get(), 34));
}
