// Numbers, money, result-code texts and the small text operations, as a screen reads them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "UtilTestSupport.h"
#include "support/ScopedRestore.h"
#include "model/Account/cGlobal.h"
#include "model/cUtil.h"

namespace {

// The groups follow the partition of 4 digits: 123456789 splits into 1, 2345 and 6789. The top
// group gets its unit, and the next one is cut to as many digits as the second argument says, here
// 2, which gives 1eok23. The true flag takes letters such as K and M in place of the unit texts.
TEST(UtilFormatChecks, UnitGroupAmountsFollowTheMoneyPartition) {
    utiltest::Texts texts({{"s1761", "man"}, {"s1762", "eok"}});
    // NumToKorAccountMoney reads the partition from gGlobal and gives an empty text without it.
    // The old pointer comes back at the end of the test, since other tests count on a null
    // gGlobal.
    testsupport::ScopedRestore<cGlobal*> global(gGlobal, cGlobal::sharedClass());
    gGlobal->setMoneyPartition(4);
    EXPECT_STREQ(cUtil::NumToKorAccountMoney(123456789, 2, false).c_str(), "1eok23");
    EXPECT_STREQ(cUtil::NumToKorAccountMoney(12345, -3, false).c_str(), "1man") << "a negative power counts as 0";
    EXPECT_STREQ(cUtil::NumToKorAccountMoney(123450000, 4, true).c_str(), "1M2345");
}

// Every code of the table, range by range, as the message box reads it; the codes around
// each range fall back to "rc<code>".
TEST(UtilFormatChecks, EveryResultCodeShowsTheTextOfItsKey) {
    const struct {
        int first, last;
        const char* prefix;
        int key;  // the key number of first; -1 for a range whose codes share one key
        int shared;
    } ranges[] = {
        {0, 4, "s", 1770, 0},      {6, 9, "s", 1775, 0},      {13, 13, "s", 1779, 0},    {15, 15, "s", 2147, 0},
        {16, 16, "s", 2146, 0},    {17, 18, "s", 1780, 0},    {20, 30, "s", 1782, 0},    {32, 34, "s", 1793, 0},
        {36, 36, "s", 1796, 0},    {39, 40, "s", 1797, 0},    {41, 41, "s", 1980, 0},    {42, 42, "s", 2014, 0},
        {43, 43, "s", 2161, 0},    {45, 50, "s", 1799, 0},    {54, 58, "s", 1805, 0},    {69, 70, "s", 1810, 0},
        {71, 73, "s", 1924, 0},    {74, 74, "s", 1812, 0},    {75, 76, "s", 4624, 0},    {77, 83, "s", 1813, 0},
        {84, 86, "s", 1921, 0},    {89, 89, "s", 1820, 0},    {90, 90, "s", 3321, 0},    {91, 98, "s", 1821, 0},
        {99, 99, "s", 1920, 0},    {102, 103, "s", 2682, 0},  {110, 110, "s", 3351, 0},  {1000, 1000, "gs", 1023, 0},
        {1001, 1001, "gs", 1026, 0}, {1010, 1014, "s", 3691, 0}, {1017, 1017, "s", 4216, 0}, {1018, 1018, "s", 5107, 0},
        {1019, 1019, "s", 5106, 0}, {1020, 1021, "s", -1, 5677}, {1023, 1023, "s", 4751, 0}, {1029, 1029, "s", 4201, 0},
        {1031, 1032, "s", -1, 7581}, {1033, 1033, "s", 7582, 0}, {1034, 1034, "s", 7981, 0}, {1035, 1047, "s", 7584, 0},
        {1048, 1054, "s", 7956, 0}, {1055, 1055, "s", 7922, 0}, {1056, 1065, "s", 7971, 0}, {1066, 1073, "s", 7329, 0},
        {1074, 1075, "s", 7350, 0}, {1076, 1077, "s", 7579, 0}, {1079, 1083, "gs", 3020, 0}, {1087, 1090, "s", 9753, 0},
        {1091, 1093, "s", 5419, 0}, {1094, 1095, "s", -1, 10561}, {1096, 1098, "s", 10562, 0}, {1099, 1099, "s", 10564, 0},
        {1100, 1100, "s", 10565, 0}, {1101, 1101, "s", 10566, 0}, {1102, 1102, "tr", 2667, 0}, {1103, 1103, "s", 11489, 0},
        {1109, 1109, "s", 11745, 0}, {1110, 1110, "s", 11746, 0}, {1111, 1111, "s", 11744, 0}, {1112, 1112, "s", 11747, 0},
        {1113, 1113, "s", 11748, 0}, {1116, 1116, "s", 10472, 0}, {1119, 1119, "s", 11443, 0}, {1142, 1142, "gs", 3235, 0},
    };
    std::map<int, std::string> keys;
    int count = 0;
    for (const auto& r : ranges) {
        for (int code = r.first; code <= r.last; ++code, ++count) {
            // Keys run on with the codes inside a range: code 9 is the fourth of 6 to 9, so its
            // key is 1775 + 3 = s1778.
            const int number = r.key < 0 ? r.shared : r.key + (code - r.first);
            keys[code] = r.prefix + std::to_string(number);
        }
    }
    // The count guards the table of this test: a row lost or entered twice would move it away from
    // 168.
    EXPECT_EQ(168, count);
    for (int code = -2; code <= 1145; ++code) {
        const auto it = keys.find(code);
        const std::string key = it != keys.end() ? it->second : "rc" + std::to_string(code);
        // Only the expected key has a text in this round. A code that looked up another key would
        // not show the expected text, so both a wrong key and a missing one are caught.
        utiltest::Texts texts({{key, "text of " + key}});
        EXPECT_EQ("text of " + key, cUtil::GetStringForResultCode(code).c_str()) << code;
    }
}

}  // namespace
