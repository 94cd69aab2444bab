/*
 * Compares the pooled zlib compressor with plain zlib and checks the pool that hands it out.
 * Inputs are packed both ways, compared byte for byte and unpacked again. The other tests cut a
 * stream short, ask for kinds that have no compressor, and follow units as they leave and re-enter
 * the pool.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include <zlib.h>

#include "wire/Compress.h"
#include "NetTestUtil.h"

using nettest::RandomBytes;
using nettest::TextBytes;

namespace {

TEST(Compressor, PooledZipGivesWhatCompressGivesByteForByte) {
    std::vector<std::vector<char>> inputs = {TextBytes(5000), RandomBytes(3000), TextBytes(100), {}};
    CZIP zip;
    // One object handles all eight runs, so state left by an earlier input would show up as
    // different bytes.
    for (int round = 0; round < 2; ++round) {
        for (std::vector<char>& in : inputs) {
            unsigned char* src = reinterpret_cast<unsigned char*>(in.data());
            std::vector<unsigned char> expected(compressBound(in.size()));
            uLongf expectedLen = expected.size();
            ASSERT_EQ(compress(expected.data(), &expectedLen, src, in.size()), Z_OK);
            std::vector<unsigned char> got(expected.size());
            unsigned char* dst = got.data();
            // An empty vector may have a null data pointer, so any valid pointer stands in for it
            // with length 0.
            long n = zip.Compress(in.empty() ? got.data() : src, in.size(), dst, got.size());
            ASSERT_EQ(n, static_cast<long>(expectedLen));
            EXPECT_EQ(std::memcmp(got.data(), expected.data(), expectedLen), 0);
            std::vector<unsigned char> back(in.size() + 1);
            unsigned char* out = back.data();
            EXPECT_EQ(zip.Decompress(got.data(), n, out, back.size()), static_cast<long>(in.size()));
        }
    }
}
TEST(Compressor, TruncatedStreamFailsEvenWithAFullOutput) {
    std::vector<char> in = TextBytes(4000);
    std::vector<unsigned char> z(compressBound(in.size()));
    uLongf zLen = z.size();
    ASSERT_EQ(compress(z.data(), &zLen, reinterpret_cast<unsigned char*>(in.data()), in.size()), Z_OK);
    std::vector<unsigned char> out(in.size());
    unsigned long outLen = out.size();
    // A zlib stream ends with a four-byte checksum. Without its last byte all 4000 bytes can still
    // come out, yet the call must fail.
    EXPECT_EQ(UtilDecompress(4, out.data(), outLen, z.data(), zLen - 1), 0);
    // The length is capacity going in and result coming out, so it is set anew before another
    // call.
    outLen = out.size();
    EXPECT_EQ(CUtilZip::Decompress(out.data(), outLen, z.data(), zLen - 1), 0);
    outLen = out.size();
    EXPECT_EQ(UtilDecompress(4, out.data(), outLen, z.data(), zLen), 1);
    EXPECT_EQ(outLen, in.size());
}
TEST(Compressor, OnlyZlibHasACompressorAndThePoolDoubles) {
    EXPECT_EQ(GetCompress(5), nullptr);
    EXPECT_EQ(GetCompress(0), nullptr);
    CComPressPool<CZIP> pool;
    EXPECT_EQ(pool.GetCapacity(), 2u);
    CZIP* a = pool.Get();
    CZIP* b = pool.Get();
    CZIP* c = pool.Get();
    // The third Get exceeds the two units and doubles the pool.
    EXPECT_EQ(pool.GetCapacity(), 4u);
    EXPECT_TRUE(a && b && c && a != b && b != c);
    pool.Free(b);
    // The unit freed last is handed out first, ahead of the unused fourth.
    EXPECT_EQ(pool.Get(), b);
    CCompress* zip = GetCompress(40);
    EXPECT_NE(zip, nullptr) << "40 is ten times kind 4";
    FreeCompress(40, zip);
    unsigned char out[8];
    unsigned long outLen = sizeof(out);
    unsigned char in[4] = {1, 2, 3, 4};
    EXPECT_EQ(UtilCompress(5, out, outLen, in, 4), 0);
}

}  // namespace
