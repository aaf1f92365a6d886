/*
 * Checks a byte queue, a record of channel pointers and an in-place sample converter against
 * results known in advance. In the queue, Write appends at the end, Read hands out the next bytes
 * as one contiguous block and moves a read position, and Consume drops bytes from the front. Bytes
 * already read stay stored until they are consumed, so Reset can make them readable again. The
 * random run compares these steps with a plain deque; the tests after it pin edge cases with small
 * numbers.
 */
#include "source/audioeffects/processing/AEDataBuffer.h"
#include "source/audioeffects/processing/AELayoutConvert.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <deque>
#include <limits>
#include <random>
#include <vector>

TEST(DataBuffer, RandomRunMatchesReferenceQueue) {
    std::mt19937 random(20240601);
    CAEDataBuffer buffer(0);
    std::deque<unsigned char> retained; // written, not yet consumed
    size_t readOffset = 0;
    unsigned char counter = 0;
    for (int step = 0; step < 4000; ++step) {
        const int op = static_cast<int>(random() % 10);
        const int n = 1 + static_cast<int>(random() % 3000);
        if (op < 4) {
            std::vector<unsigned char> bytes(n);
            for (auto& b : bytes)
                b = counter++;
            ASSERT_EQ(0, buffer.Write(bytes.data(), n, 1, nullptr)) << step;
            retained.insert(retained.end(), bytes.begin(), bytes.end());
        } else if (op < 7) {
            // Read gives the full length or nothing: a shortfall of one byte must return null, set
            // the SHORT flag and leave the position where it was.
            const bool enough = retained.size() - readOffset >= static_cast<size_t>(n);
            const unsigned char* block = buffer.Read(n, nullptr);
            ASSERT_EQ(enough, block != nullptr) << step;
            if (block) {
                for (int i = 0; i < n; ++i)
                    ASSERT_EQ(retained[readOffset + i], block[i]) << step << " byte " << i;
                readOffset += n;
            } else {
                EXPECT_TRUE(buffer.GetFlags() & AE_DATABUFFER_SHORT);
            }
        } else if (op < 9) {
            // Consume may pass the read position. With 100 bytes stored, 30 of them read and n =
            // 50, the position falls to 0 and 20 unread bytes are lost.
            const size_t dropped = std::min<size_t>(n, retained.size());
            ASSERT_EQ(static_cast<int>(dropped), buffer.Consume(n, nullptr, 1)) << step;
            retained.erase(retained.begin(), retained.begin() + dropped);
            readOffset = readOffset > dropped ? readOffset - dropped : 0;
        } else {
            buffer.Reset();
            // Reset drops nothing: retained stays as it is, so bytes read but not yet consumed are
            // handed out again.
            readOffset = 0;
        }
        ASSERT_EQ(static_cast<int>(retained.size() - readOffset), buffer.BufferedBytes()) << step;
        // UnreadBytes counts bytes already read but not yet consumed, while BufferedBytes counts
        // those still to be read.
        ASSERT_EQ(static_cast<int>(readOffset), buffer.UnreadBytes()) << step;
    }
}

TEST(DataBuffer, EdgeCases) {
    std::vector<unsigned char> bytes(4096);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<unsigned char>(i * 7);

    CAEDataBuffer fresh(0); // grows on the first write and reads back contiguous
    ASSERT_EQ(0, fresh.Write(bytes.data(), 1024, 1, nullptr));
    EXPECT_GE(fresh.GetStorageSize(), 1024);
    const unsigned char* all = fresh.Read(1024, nullptr);
    ASSERT_NE(nullptr, all);
    EXPECT_EQ(0, std::memcmp(all, bytes.data(), 1024));

    CAEDataBuffer shortOne(64); // a read beyond the content fails and keeps it
    ASSERT_EQ(0, shortOne.Write(bytes.data(), 10, 1, nullptr));
    EXPECT_EQ(nullptr, shortOne.Read(11, nullptr));
    EXPECT_TRUE(shortOne.GetFlags() & AE_DATABUFFER_SHORT);
    EXPECT_EQ(10, shortOne.BufferedBytes());

    CAEDataBuffer wrapping(4096); // 3000 bytes behind 2000 consumed come back in order
    ASSERT_EQ(0, wrapping.Write(bytes.data(), 2500, 1, nullptr));
    ASSERT_NE(nullptr, wrapping.Read(2000, nullptr));
    wrapping.Consume(2000, nullptr, 1);
    // 500 bytes are left, so 3500 in total fit into 4096, but 2500 + 3000 = 5500 do not: the space
    // freed by Consume has to be reused or the storage has to grow.
    ASSERT_EQ(0, wrapping.Write(bytes.data() + 1000, 3000, 1, nullptr));
    ASSERT_NE(nullptr, wrapping.Read(500, nullptr));
    const unsigned char* block = wrapping.Read(3000, nullptr);
    ASSERT_NE(nullptr, block);
    EXPECT_EQ(0, std::memcmp(block, bytes.data() + 1000, 3000));

    EXPECT_EQ(AE_ERR_NULL, wrapping.Write(nullptr, 4, 1, nullptr));
    EXPECT_EQ(AE_ERR_NULL, wrapping.Write(bytes.data(), -4, 1, nullptr));
}

TEST(DataBuffer, RatioConsumptionKeepsTheRemainder) {
    CAEDataBuffer buffer(256);
    std::vector<unsigned char> bytes(256, 1);
    ASSERT_EQ(0, buffer.Write(bytes.data(), 256, 1, nullptr));
    ASSERT_NE(nullptr, buffer.Read(256, nullptr));
    AudioEffectRateRecord half = {0.5f, 0.0f, 0, {0, 0, 0}};
    // 10 x 0.5 = 5 bytes, aligned to 4: 4 dropped, 1 kept for the next call
    EXPECT_EQ(4, buffer.Consume(10, &half, 4));
    // 6 x 0.5 = 3 bytes plus the 1 kept make 4. Without the carry this call would drop 0.
    EXPECT_EQ(4, buffer.Consume(6, &half, 4));
    EXPECT_EQ(248, buffer.UnreadBytes());
}

TEST(DataBuffer, RatioBeyondAnyBufferIsClamped) {
    struct Case {
        const char* name;
        float ratio;
        int length;
        int expect; // what the call drops from 256 buffered bytes, aligned to 4
    } cases[] = {
        {"huge", 3.0e38f, 1 << 30, 256},
        {"infinite", std::numeric_limits<float>::infinity(), 8, 256},
        {"negative huge", -3.0e38f, 1 << 30, 0},
        {"negative infinite", -std::numeric_limits<float>::infinity(), 8, 0},
        {"0 x infinite", std::numeric_limits<float>::infinity(), 0, 0},
    };
    std::vector<unsigned char> bytes(256, 1);
    const AudioEffectRateRecord half = {0.5f, 0.0f, 0, {0, 0, 0}};
    // 3.0e38 x 2^30 is far beyond any int and 0 x infinity is NaN. Converting either to int
    // directly is undefined in C++, so the product has to be limited first: positive excess
    // empties the buffer, negative excess and NaN drop nothing.
    for (const Case& c : cases) {
        CAEDataBuffer buffer(256);
        ASSERT_EQ(0, buffer.Write(bytes.data(), 256, 1, nullptr));
        ASSERT_NE(nullptr, buffer.Read(256, nullptr));
        const AudioEffectRateRecord record = {c.ratio, 0.0f, 0, {0, 0, 0}};
        EXPECT_EQ(c.expect, buffer.Consume(c.length, &record, 4)) << c.name;
        // The remainder stays a fraction: a sane ratio afterwards drops what it always did.
        if (c.expect == 256) {
            ASSERT_EQ(0, buffer.Write(bytes.data(), 256, 1, nullptr)) << c.name;
        }
        // 20 x 0.5 = 10, aligned down to 8. A remainder of 2 bytes left over from the clamped call
        // would make it 12.
        EXPECT_EQ(8, buffer.Consume(20, &half, 4)) << c.name;
    }
}

TEST(ChannelBuffer, ChannelsAdvanceRewindAndCopies) {
    float a[8] = {1, 2, 3, 4, 5, 6, 7, 8}, b[8] = {};
    CAEChannelBuffer record;
    EXPECT_FALSE(record.SetChannel(32, a, 32));
    EXPECT_TRUE(record.SetChannel(0, nullptr, 32));  // owned, zeroed
    EXPECT_FALSE(record.SetChannel(1, nullptr, 16)); // owned of another length
    EXPECT_FALSE(record.SetChannel(1, a, 16));       // caller memory shorter than the valid length
    EXPECT_TRUE(record.SetChannel(1, a, 32));
    EXPECT_EQ(2, record.GetChannelCount());
    EXPECT_EQ(0.0f, static_cast<float*>(record.GetChannel(0))[0]);

    // A refused step must leave the record unmoved: the next Advance of 8 bytes lands on a[2],
    // which is 3.
    EXPECT_FALSE(record.Advance(100));
    EXPECT_TRUE(record.Advance(8));
    EXPECT_EQ(3.0f, static_cast<float*>(record.GetChannel(1))[0]);
    EXPECT_EQ(24, record.GetValidLength());
    EXPECT_TRUE(record.Rewind(8));
    EXPECT_EQ(a, record.GetChannel(1));

    CAEChannelBuffer other;
    ASSERT_TRUE(other.SetChannel(1, b, 32));
    // Lengths are in bytes: 16 cover four floats, so b[1] changes and b[4] does not. The target
    // has no channel 0, yet the copy succeeds.
    EXPECT_EQ(0, other.CopyIn(&record, nullptr, 0, 16));
    EXPECT_EQ(2.0f, b[1]);
    EXPECT_EQ(0.0f, b[4]);
    EXPECT_EQ(AE_ERR_ARGUMENT, other.CopyIn(&record, nullptr, 0, 64));
    EXPECT_EQ(AE_ERR_ARGUMENT, other.CopyOut(nullptr, nullptr, 0, 16));

    record.ZeroAll(8);
    EXPECT_EQ(0.0f, a[1]);
    EXPECT_EQ(3.0f, a[2]);
    EXPECT_EQ(a, record.TakeChannel(1));
    EXPECT_EQ(1, record.GetChannelCount());
}

TEST(LayoutConversion, ShortMonoToFloatStereo) {
    const std::int16_t samples[5] = {0, 16384, -32768, 32767, -1};
    // The block must have room for the result: 5 samples grow from 10 to 40 bytes. The first
    // output frame alone covers the bytes of samples 0 to 3, so these must be read before it is
    // written.
    float block[10];
    std::memcpy(block, samples, sizeof samples);
    ASSERT_EQ(0, ConvertLayoutInPlace(block, 5, AE_LAYOUT_SHORT_MONO, AE_LAYOUT_FLOAT_STEREO));
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(samples[i] / 32768.0f, block[2 * i]) << i;
        EXPECT_FLOAT_EQ(samples[i] / 32768.0f, block[2 * i + 1]) << i;
    }
}

TEST(LayoutConversion, EveryPairOfLayouts) {
    struct Case {
        int from, to, answer;
    } cases[] = {
        {4, 5, 0},  {4, 6, 0},  {4, 7, 0},  {5, 7, 0},  {6, 7, 0},  {7, 7, 0},  {5, 4, -1},
        {7, 5, -1}, {6, 4, -1}, {7, 6, -1}, {5, 6, -1}, {4, 8, -8}, {3, 7, -8},
    };
    // 0 means converted, -1 a refused pair among 4 to 7, and -8 a pair with a number outside that
    // range. Sample values are compared just for 4 to 6 and 6 to 7.
    for (const Case& c : cases) {
        std::int16_t s[8] = {1000, -2000, 3000, -4000};
        float out[8];
        std::memcpy(out, s, sizeof s);
        EXPECT_EQ(c.answer, ConvertLayoutInPlace(out, 2, c.from, c.to)) << c.from << "->" << c.to;
        if (c.answer == 0 && c.from == 4 && c.to == 6) {
            const auto* w = reinterpret_cast<const std::int16_t*>(out);
            EXPECT_EQ(1000, w[0]);
            EXPECT_EQ(1000, w[1]);
            EXPECT_EQ(-2000, w[2]);
            EXPECT_EQ(-2000, w[3]);
        }
        if (c.answer == 0 && c.from == 6 && c.to == 7) {
            EXPECT_FLOAT_EQ(-4000 / 32768.0f, out[3]);
        }
    }
    // 16 bytes of short mono are 8 samples; as float stereo frames of 8 bytes they need 64. An
    // unknown layout gives 0.
    EXPECT_EQ(64, ConvertLayoutLength(16, AE_LAYOUT_SHORT_MONO, AE_LAYOUT_FLOAT_STEREO));
    EXPECT_EQ(0, ConvertLayoutLength(16, 3, AE_LAYOUT_FLOAT_STEREO));
}
