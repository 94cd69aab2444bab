/*
 * Checks ZqBase64 against a known encoding, decodes it back, and tries a malformed text and an
 * empty one.
 */
#include "zqrender/ZqBase64.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ZqBase64, RoundTripsAndRejectsBadText) {
    std::string enc;
    ASSERT_TRUE(ZqBase64::Encode("hello!?", 7, enc));
    EXPECT_EQ(enc, "aGVsbG8hPw==");
    std::vector<unsigned char> dec;
    ASSERT_TRUE(ZqBase64::Decode(enc.data(), enc.size(), dec));
    EXPECT_EQ(std::string(dec.begin(), dec.end()), "hello!?");
    EXPECT_FALSE(ZqBase64::Decode("ab$=", 4, dec));
    // dec held seven bytes from the decode above, so a refused text must also empty the output.
    EXPECT_TRUE(dec.empty());
    EXPECT_EQ(ZqBase64::Encode(std::string()), "");
}

}  // namespace
