/*
 * Checks the number and text helpers of cUtil: padded and grouped numbers, shortened money, digit
 * splitting, result-code keys, placeholder texts, strict parsing, tokens, JSON and fixed names.
 * Many cases are tables of input and expected output. Where a helper looks up a text, a
 * utiltest::Texts object supplies it for the length of the test. The money form with named units
 * also reads the partition from gGlobal, so the KorMoney fixture sets that pointer and puts it
 * back to null afterwards.
 */
#include <gtest/gtest.h>

#include <cjson/cJSON.h>

#include <climits>

#include "UtilTestSupport.h"
#include "model/Account/cGlobal.h"
#include "model/cUtil.h"

namespace {

std::string s(const ZqString& z) { return z.str(); }

// The width counts digits without the sign, so -5 at width 3 becomes -005. The fill is repeated
// once per missing digit, whatever its length: two digits are missing for 7, which makes abab7.
TEST(UtilNumbers, PlainAndPaddedNumbers) {
    EXPECT_EQ(s(cUtil::NumToString(-5, 3, "0")), "-005");
    EXPECT_EQ(s(cUtil::NumToString(7, 3, "0")), "007");
    EXPECT_EQ(s(cUtil::NumToString(1234, 2, "0")), "1234");
    EXPECT_EQ(s(cUtil::NumToString(7, 3, "ab")), "abab7");
    EXPECT_EQ(s(cUtil::NumToString(0, 0, "0")), "0");
    EXPECT_EQ(s(cUtil::NumToString(INT64_MIN, 0, "0")), "-9223372036854775808") << "the magnitude is unsigned";
}

TEST(UtilNumbers, MoneyGroupsOfThree) {
    struct Case {
        int64_t v;
        const char* text;
    } cases[] = {{1234567, "1,234,567"}, {-1000, "-1,000"}, {999, "999"},       {100, "100"},
                 {100000, "100,000"},    {0, "0"},          {-12, "-12"},       {1000000, "1,000,000"},
                 {INT64_MIN, "-9,223,372,036,854,775,808"}};
    for (const Case& c : cases) EXPECT_EQ(s(cUtil::NumToMoney(c.v, -1, "0")), c.text) << c.v;
    EXPECT_EQ(s(cUtil::NumToMoney(5, 4, "0")), "0,005") << "the fill is grouped too";

    utiltest::Texts texts({{"v69_1020", "FREE"}});
    EXPECT_EQ(s(cUtil::NumToMoneyFreeStr(0)), "FREE");
    EXPECT_EQ(s(cUtil::NumToMoneyFreeStr(2000)), "2,000");
}

// The number is cut into groups of g digits and keeps one truncated decimal, which is dropped when
// it is 0: 1034 gives 1K, and 1999999999 gives 1.9B rather than 2B. With g = 4, 123456 splits into
// 12 and 3456, so 12.3K.
TEST(UtilNumbers, AccountMoneyWithOneDecimal) {
    struct Case {
        int64_t v;
        int g;
        const char* text;
    } cases[] = {{1234, 3, "1.2K"},  {1034, 3, "1K"},          {12345, 3, "12.3K"}, {2500000, 3, "2.5M"},
                 {999, 3, "999"},    {1000, 3, "1K"},          {-1200, 3, "-1.2K"}, {-999, 3, "-999"},
                 {1999999999, 3, "1.9B"}, {1000000000000LL, 3, "1T"}, {1500000000000000LL, 3, "1.5Q"},
                 {123456, 4, "12.3K"}};
    for (const Case& c : cases) EXPECT_EQ(s(cUtil::NumToAccountMoney(c.v, c.g)), c.text) << c.v;
    // Past five unit groups the unit is left out; the most negative value still has digits.
    EXPECT_EQ(s(cUtil::NumToAccountMoney(1500000000000000000LL, 3)), "1.5");
    EXPECT_EQ(s(cUtil::NumToAccountMoney(INT64_MIN, 3)), "-9.2");
    EXPECT_EQ(s(cUtil::NumToAccountMoney(5000, 0)), "5000");
}

class KorMoney : public ::testing::Test {
protected:
    void SetUp() override {
        gGlobal = cGlobal::sharedClass();
    }
    // A later test asserts that gGlobal is null, so the pointer must not outlive this fixture's
    // tests.
    void TearDown() override {
        gGlobal = nullptr;
    }
    utiltest::Texts texts{{"s1761", "man"}, {"s1762", "eok"}};
};

// Digits after the unit come from the next group, with its leading zeros, and only up to the
// power: 10023 at power 4 gives 1man0023, but at power 2 the part is 00 and is left out. Lower
// groups are dropped, so 123456789 shows 2345 and not 6789.
TEST_F(KorMoney, UnitGroupsOfThePartition) {
    gGlobal->setMoneyPartition(4);
    EXPECT_EQ(s(cUtil::NumToKorAccountMoney(12345, 4, false)), "1man2345");
    EXPECT_EQ(s(cUtil::NumToKorAccountMoney(10023, 4, false)), "1man0023");
    EXPECT_EQ(s(cUtil::NumToKorAccountMoney(10023, 2, false)), "1man");
    EXPECT_EQ(s(cUtil::NumToKorAccountMoney(123456789, 4, false)), "1eok2345");
    EXPECT_EQ(s(cUtil::NumToKorAccountMoney(-12345, 4, false)), "-1man2345");
    EXPECT_EQ(s(cUtil::NumToKorAccountMoney(9999, 4, false)), "9999");
    gGlobal->setMoneyPartition(3);
    EXPECT_EQ(s(cUtil::NumToKorAccountMoney(1000, 1, true)), "1K");
    EXPECT_EQ(s(cUtil::NumToKorAccountMoney(12345, 1, true)), "12K3");
    EXPECT_EQ(s(cUtil::NumToKorAccountMoney(12345, 9, true)), "12K345") << "power is capped at the partition";
    EXPECT_EQ(s(cUtil::NumToKorAccountMoney(12045, 2, true)), "12K04");
    EXPECT_EQ(s(cUtil::NumToKorAccountMoney(INT64_MIN, 0, true)), "-9") << "no unit past Q and no digits of the rest at power 0";
}

TEST(UtilNumbers, KorMoneyNeedsTheClientState) {
    ASSERT_EQ(gGlobal, nullptr);
    EXPECT_EQ(s(cUtil::NumToKorAccountMoney(12345, 1, true)), "");
}

// With true the digits go in from index 0, lowest first, so 305 fills 5, 0, 3 and leaves the next
// entry alone. The result is the number of digits written, limited by the count passed in.
TEST(UtilNumbers, DigitSplitting) {
    int32_t d[5] = {-1, -1, -1, -1, -1};
    EXPECT_EQ(cUtil::divideDigitNumber(305, d, 5, true), 3);
    EXPECT_EQ(d[0], 5);
    EXPECT_EQ(d[1], 0);
    EXPECT_EQ(d[2], 3);
    EXPECT_EQ(d[3], -1);
    EXPECT_EQ(cUtil::divideDigitNumber(0, d, 5, true), 1);
    EXPECT_EQ(d[0], 0);
    EXPECT_EQ(cUtil::divideDigitNumber(123456, d, 3, true), 3) << "stops after count digits";
    EXPECT_EQ(cUtil::divideDigitNumber(-4, d, 5, true), 0);

    // With false the digits are aligned to the end of the array: 42 puts 2 into b[3] and 4 into
    // b[2]. Zero counts as no digit here, though it counts as one in the other order.
    int32_t b[4] = {-1, -1, -1, -1};
    EXPECT_EQ(cUtil::divideDigitNumber(42, b, 4, false), 2);
    EXPECT_EQ(b[3], 2);
    EXPECT_EQ(b[2], 4);
    EXPECT_EQ(b[1], -1);
    EXPECT_EQ(cUtil::divideDigitNumber(-42, b, 4, false), 1);
    EXPECT_EQ(cUtil::divideDigitNumber(0, b, 4, false), 0);
    EXPECT_EQ(cUtil::divideDigitNumber(99999, b, 4, false), 4);
}

TEST(UtilTexts, ResultCodeKeys) {
    struct Case {
        int code;
        const char* key;
    } cases[] = {{0, "s1770"},      {4, "s1774"},      {5, "rc5"},         {9, "s1778"},    {30, "s1792"},
                 {98, "s1828"},     {1000, "gs1023"},  {1020, "s5677"},    {1021, "s5677"}, {1032, "s7581"},
                 {1047, "s7596"},   {1083, "gs3024"},  {1095, "s10561"},   {1098, "s10564"}, {1099, "s10564"},
                 {1102, "tr2667"},  {1142, "gs3235"},  {-3, "rc-3"},       {1143, "rc1143"}, {31, "rc31"}};
    for (const Case& c : cases) EXPECT_EQ(cUtil::GetResultCodeKey(c.code), c.key) << c.code;
    // Counts the codes whose key does not begin with rc, over a span wider than the table, so a
    // key added or lost by accident changes the total.
    int own = 0;
    for (int code = -100; code < 5000; ++code)
        if (cUtil::GetResultCodeKey(code).rfind("rc", 0) != 0) ++own;
    EXPECT_EQ(own, 168) << "codes with a key of their own";

    utiltest::Texts texts({{"s10564", "busy"}, {"rc5", "five"}});
    EXPECT_EQ(s(cUtil::GetStringForResultCode(1099)), "busy");
    EXPECT_EQ(s(cUtil::GetStringForResultCode(5)), "five");
    // Code 77 has the key s1813, but no text is set for it, so the key itself is shown.
    EXPECT_EQ(s(cUtil::GetStringForResultCode(77)), "s1813");
}

TEST(UtilTexts, PlaceholderTexts) {
    utiltest::Texts texts({{"cm", "##CUR##/##MAX## (##CUR##)"}, {"h", "##WIN##W ##LOSE##L ##TOTAL##"}});
    EXPECT_EQ(cUtil::ReplaceCurMaxString("cm", 3, 10), "3/10 (3)");
    EXPECT_EQ(cUtil::ReplaceHistoryString("h", 5, -1, 6), "5W -1L 6");
}

TEST(UtilTexts, StrictNumberParsing) {
    struct Case {
        const char* text;
        bool ok;
        int32_t v;
    } cases[] = {{"-12", true, -12},          {"0", true, 0},       {"2147483647", true, INT32_MAX},
                 {"-2147483648", true, INT32_MIN}, {"2147483648", false, 0}, {"-2147483649", false, 0},
                 {"99999999999", false, 0},   {"", false, 0},       {"-", false, 0},
                 {"12a", false, 0},           {"+1", false, 0},     {" 1", false, 0}};
    for (const Case& c : cases) {
        // The start value 77 shows that a refused text leaves the output untouched.
        int32_t out = 77;
        EXPECT_EQ(cUtil::StringToInt(c.text, out), c.ok) << c.text;
        EXPECT_EQ(out, c.ok ? c.v : 77) << c.text;
    }
    int64_t big = 0;
    EXPECT_TRUE(cUtil::StringToInt64("9223372036854775807", big));
    EXPECT_EQ(big, INT64_MAX);
    EXPECT_TRUE(cUtil::StringToInt64("-9223372036854775808", big));
    EXPECT_EQ(big, INT64_MIN);
    EXPECT_FALSE(cUtil::StringToInt64("9223372036854775808", big));
    // This is 2^64 + 1, which would wrap round to 1 in 64 bits if the overflow went unnoticed
    // while the digits are added up.
    EXPECT_FALSE(cUtil::StringToInt64("18446744073709551617", big));
    EXPECT_TRUE(cUtil::StringToInt64("2147483648", big));
    EXPECT_EQ(big, 2147483648LL);
}

TEST(UtilTexts, TokenizeAppendsNonEmptyTokens) {
    std::vector<std::string> out{"x"};
    cUtil::tokenize("a,,b", out, ",");
    EXPECT_EQ(out, (std::vector<std::string>{"x", "a", "b"}));
    // Tokens are appended to what the vector already holds, and a text of separators alone adds
    // none.
    cUtil::tokenize(",,", out, ",");
    EXPECT_EQ(out.size(), 3u);
}

TEST(UtilTexts, JsonPrinting) {
    cJSON* json = cJSON_CreateObject();
    cJSON_AddNumberToObject(json, "a", 1);
    std::string out = "old";
    EXPECT_TRUE(cUtil::convertJSONtoString(&out, json, false));
    EXPECT_EQ(out, "{\"a\":1}");
    EXPECT_TRUE(cUtil::convertJSONtoString(&out, json, true));
    EXPECT_NE(out.find('\n'), std::string::npos);
    EXPECT_FALSE(cUtil::convertJSONtoString(&out, nullptr, false));
    // Null JSON empties the output instead of leaving the previous text in it.
    EXPECT_EQ(out, "");
    EXPECT_FALSE(cUtil::convertJSONtoString(nullptr, json, false));
    cJSON_Delete(json);
}

TEST(UtilTexts, SceneAndColourNames) {
    EXPECT_STREQ(cUtil::getSceneStringName(0), "SCENE_NONE");
    EXPECT_STREQ(cUtil::getSceneStringName(11), "SCENE_INGAME");
    EXPECT_STREQ(cUtil::getSceneStringName(32), "SCENE_DECK");
    EXPECT_STREQ(cUtil::getSceneStringName(34), "RESTORE_TAG_END");
    EXPECT_STREQ(cUtil::getSceneStringName(35), "SCENE_RECONNECT");
    for (int unknown : {18, 19, 23, 33, 36, -1, 9999}) EXPECT_STREQ(cUtil::getSceneStringName(unknown), "[[UNKNOWN_SCENE]]");
    const char* colours[] = {"Red", "Blue", "Yellow", "Green", "Pink", "Skyblue", "Red"};
    for (int c = 0; c <= 6; ++c) EXPECT_EQ(s(cUtil::getPlayerColorStr(c)), colours[c]);
    EXPECT_EQ(cUtil::getPlayerColorTrack(nullptr, "t", 0), nullptr);
}

}  // namespace
