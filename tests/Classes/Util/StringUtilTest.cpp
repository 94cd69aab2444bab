/*
 * Fixes the behaviour of small text helpers by example: replacing, trimming, splitting,
 * formatting, base64, percent-encoding and time spans. Some change a string in place, others fill
 * a buffer or container of the caller, and the cases show what is left there when the input is
 * refused. The file and time-span tests first set up a content folder or a few table texts, which
 * must stay alive while the helpers run.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "UtilTestSupport.h"
#include "ui/Text/SafeFormat.h"
#include "model/PercentEncode.h"
#include "ui/Text/StringUtil.h"

namespace {

TEST(StringUtilReplace, EveryPlaceholderOnceEvenWhenTheTextHoldsIt) {
    std::string s = "##A## and ##A##";
    // The new text contains the placeholder, so the search has to go on behind what was inserted;
    // starting over would never end.
    STRINGUTIL::replace(s, "##A##", "x##A##");
    EXPECT_EQ(s, "x##A## and x##A##");

    s = "t=##T##";
    // The last argument is the number of decimals.
    STRINGUTIL::replace(s, "##T##", 2.5f, 1);
    EXPECT_EQ(s, "t=2.5");
    s = "##N##/##M##";
    STRINGUTIL::replace(s, "##N##", -7);
    // Too large for 32 bits, so it must take the 64-bit path.
    STRINGUTIL::replace(s, "##M##", 9000000000LL);
    EXPECT_EQ(s, "-7/9000000000");
    s = "[##F##]";
    STRINGUTIL::replacef(s, "##F##", "%s-%03d", "id", 5);
    EXPECT_EQ(s, "[id-005]");

    s = "keep";
    // An empty or null placeholder, or a null replacement, leaves the string alone. The cast picks
    // the text version among the overloads.
    STRINGUTIL::replace(s, "", "x");
    STRINGUTIL::replace(s, nullptr, "x");
    STRINGUTIL::replace(s, "keep", static_cast<const char*>(nullptr));
    EXPECT_EQ(s, "keep");
}

TEST(StringUtilFormat, PrintfIntoAStringOfAnyLength) {
    std::string s = "old";
    // Long enough that a result cut to a small fixed buffer would be noticed.
    const std::string big(3000, 'y');
    STRINGUTIL::stringToPrintf(s, "%s!%d", big.c_str(), 12);
    EXPECT_EQ(s, big + "!12");
    STRINGUTIL::stringToPrintf(s, "%s", "");
    EXPECT_EQ(s, "");
}

TEST(StringUtilTrim, TrimsCharactersAndCase) {
    std::string s = "  \tab c\t ";
    STRINGUTIL::trim(s, " \t");
    EXPECT_EQ(s, "ab c");
    s = " \t ";
    STRINGUTIL::rtrim(s, " \t");
    EXPECT_EQ(s, "");
    s = "xxaxx";
    STRINGUTIL::ltrim(s, "x");
    EXPECT_EQ(s, "axx");
    s = "a,b,,c";
    STRINGUTIL::removeAllChar(s, ',');
    EXPECT_EQ(s, "abc");
    EXPECT_TRUE(STRINGUTIL::IsNumber("0123"));
    // An empty string passes, so a caller who needs a digit has to check for emptiness as well. A
    // minus sign is not a digit.
    EXPECT_TRUE(STRINGUTIL::IsNumber(""));
    EXPECT_FALSE(STRINGUTIL::IsNumber("12a"));
    EXPECT_FALSE(STRINGUTIL::IsNumber("-1"));
    s = "aZ\xC3\xA9z";
    STRINGUTIL::make_upper(s);
    EXPECT_EQ(s, "AZ\xC3\xA9Z") << "only ASCII letters change";
    STRINGUTIL::make_lower(s);
    EXPECT_EQ(s, "az\xC3\xA9z");
    EXPECT_EQ(STRINGUTIL::ConvertString(nullptr), "");
    EXPECT_EQ(trim("  a b  "), "a b");
    EXPECT_EQ(trim("   "), "   ") << "spaces only come back unchanged";
    EXPECT_EQ(trim("\ta\t"), "\ta\t") << "only the space character";
    EXPECT_EQ(wtrim(L" w "), L"w");
}

TEST(StringUtilSplit, KeepsEmptyPieces) {
    EXPECT_EQ(STRINGUTIL::Split("a,,b", ","), (std::vector<std::string>{"a", "", "b"}));
    // Splitting an empty string gives one empty piece, not an empty list. The delimiter is matched
    // as a whole, so "::" does not split "b:".
    EXPECT_EQ(STRINGUTIL::Split("", ","), (std::vector<std::string>{""}));
    EXPECT_EQ(STRINGUTIL::Split("a::b:", "::"), (std::vector<std::string>{"a", "b:"}));
    EXPECT_EQ(STRINGUTIL::Split("a,", ","), (std::vector<std::string>{"a", ""}));

    std::vector<std::string> delims{",", ";"};
    EXPECT_EQ(STRINGUTIL::Split("a,b;c", delims, false), (std::vector<std::string>{"a", "b", "c"}));
    // With true, the delimiters come back as pieces between the others.
    EXPECT_EQ(STRINGUTIL::Split("a,b;c", delims, true), (std::vector<std::string>{"a", ",", "b", ";", "c"}));

    std::vector<std::string> out{"kept"};
    // Unlike Split, this one takes each character of ", " as a separator, skips empty pieces and
    // adds to what out already holds.
    StringSplit(",a,,b c,", ", ", out);
    EXPECT_EQ(out, (std::vector<std::string>{"kept", "a", "b", "c"}));

    std::string s = "aaa";
    // Three letters become six: the inserted ones are not replaced again.
    ReplaceAll(s, "a", "aa");
    EXPECT_EQ(s, "aaaaaa");
    ReplaceAll(s, "", "x");
    EXPECT_EQ(s, "aaaaaa");
}

TEST(StringUtilParseTok, SplitsInPlaceWithinTheFieldArray) {
    // A writable array, because the commas are overwritten to end the fields, which then point
    // into it.
    char text[] = "1,2,3,4,5";
    char* fields[3] = {};
    EXPECT_EQ(FILEREADFUNC::ParseTok(fields, text, sizeof text, 3), 3);
    EXPECT_STREQ(fields[0], "1");
    EXPECT_STREQ(fields[1], "2");
    EXPECT_STREQ(fields[2], "3,4,5") << "the last field keeps what does not fit";

    char text2[] = "a,b";
    char* more[10] = {};
    EXPECT_EQ(FILEREADFUNC::ParseTok(more, text2, 1000, 10), 2) << "a length past the string stops at its end";
    EXPECT_EQ(more[2], nullptr);
    char text3[] = "a,b";
    // Length 2 means that only the first byte, 'a', is searched. The comma behind it is not seen,
    // and one field results. With room for no field at all the count is 0.
    EXPECT_EQ(FILEREADFUNC::ParseTok(more, text3, 2, 10), 1) << "only commas among the first len - 1 bytes";
    EXPECT_EQ(FILEREADFUNC::ParseTok(more, text3, 4, 0), 0);
}

TEST(StringUtilSubstr, CopiesWithinBothStringsAndTheCapacity) {
    char out[8];
    EXPECT_EQ(substr("abcdef", 2, 3, out, sizeof out), 3);
    EXPECT_STREQ(out, "cde");
    EXPECT_EQ(substr("abcdef", 4, 99, out, sizeof out), 2);
    EXPECT_STREQ(out, "ef");
    EXPECT_EQ(substr("abcdef", 10, 2, out, sizeof out), 0) << "a start past the end copies nothing";
    EXPECT_STREQ(out, "");
    EXPECT_EQ(substr("abcdef", -3, 2, out, sizeof out), 2) << "a negative start counts from 0";
    EXPECT_STREQ(out, "ab");
    // Eight bytes of room hold seven characters and the terminating NUL.
    EXPECT_EQ(substr("abcdefghijklmnop", 0, 50, out, sizeof out), 7);
    EXPECT_STREQ(out, "abcdefg");
    EXPECT_EQ(substr(nullptr, 0, 2, out, sizeof out), 0);
    EXPECT_EQ(substr("abc", 0, 2, nullptr, 8), 0);
}

TEST(ScriptParser, TokensAndTheTextRule) {
    using Tokens = std::deque<std::string>;
    EXPECT_EQ(SCRIPTPARSINGUTIL::scriptParser("a,,b", false, ",", " "), (Tokens{"a", "b"}));
    // After the name "text" the rest of the line is one token, with its commas and leading space
    // kept.
    EXPECT_EQ(SCRIPTPARSINGUTIL::scriptParser("text= hello, world", false, "=,", " "),
              (Tokens{"text", " hello, world"}));
    // The name counts in any case, and its rule ends at the newline, so "size=( 3 )" is split and
    // trimmed as usual.
    EXPECT_EQ(SCRIPTPARSINGUTIL::scriptParser("TEXT=a (b), c\nsize=( 3 )", false, "()=,\n<>", " \t\n\v"),
              (Tokens{"TEXT", "a (b), c", "size", "3"}));
    EXPECT_EQ(SCRIPTPARSINGUTIL::scriptParser(" x , y ", false, ",", " "), (Tokens{"x", "y"}));
    EXPECT_TRUE(SCRIPTPARSINGUTIL::scriptParser("", false, ",", " ").empty());
    EXPECT_TRUE(SCRIPTPARSINGUTIL::scriptParser("a,b", false, nullptr, " ").empty());
    EXPECT_TRUE(SCRIPTPARSINGUTIL::scriptParser("a,b", false, ",", nullptr).empty());
    EXPECT_TRUE(SCRIPTPARSINGUTIL::scriptParser(",,,", false, ",", " ").empty());
}

TEST(ScriptParser, PaddingFillsToTheNextMultipleOfFour) {
    using Tokens = std::deque<std::string>;
    // A token "0" stands for padding when the flag is set: with one token so far, three empty ones
    // bring the count to 4, and b follows. At the very start it gives four.
    EXPECT_EQ(SCRIPTPARSINGUTIL::scriptParser("a,0,b", true, ",", " "), (Tokens{"a", "", "", "", "b"}));
    EXPECT_EQ(SCRIPTPARSINGUTIL::scriptParser("0", true, ",", " "), (Tokens{"", "", "", ""}));
    EXPECT_EQ(SCRIPTPARSINGUTIL::scriptParser("a,0", false, ",", " "), (Tokens{"a", "0"}));
}

TEST(ScriptParser, KeyValueOptions) {
    std::map<std::string, std::string> out{{"stale", "x"}};
    // Old content of the map is cleared, and the first speed wins, so 3 stays and 9 is ignored.
    // "bad" has no colon and "a:b:c" has two, so both are skipped; ":empty" is stored under an
    // empty key.
    SCRIPTPARSINGUTIL::getTextParsingData(" speed : 3 ,\ndelay:1.5, speed:9, bad, a:b:c, :empty", out);
    EXPECT_EQ(out, (std::map<std::string, std::string>{{"speed", "3"}, {"delay", "1.5"}, {"", "empty"}}));
}

TEST(StringUtilChecks, NicknameAndKoreanDoubleByteCodes) {
    for (const char* bad : {"a,b", "a\\b", "100%", "x~", "a'b", "q\"", "s/t", "o|r", "a&b", "`"})
        EXPECT_FALSE(CheckNickNameFillter(bad)) << bad;
    EXPECT_TRUE(CheckNickNameFillter("Player One"));
    EXPECT_TRUE(CheckNickNameFillter("\xED\x94\x8C\xEB\xA0\x88\xEC\x9D\xB4\xEC\x96\xB4"));
    EXPECT_FALSE(IsHangul(0x3131));

    // The rows sit around the edges of the code ranges: with lead 0x81 the trail 0x41 is accepted
    // and 0x40 is not, and with lead 0xC6 the trail 0x41 is and 0x53 is not.
    struct Case {
        unsigned lead, trail;
        bool uhc;
    } cases[] = {{0x80, 0xA1, false}, {0xA4, 0xA1, true},  {0xA4, 0xFE, true},  {0x81, 'A', true},
                 {0xA0, 0x81, true},  {0x81, 0x40, false}, {0xA1, 'z', true},   {0xC5, 0xA0, true},
                 {0xC6, 0x41, true},  {0xC6, 0x53, false}, {0xB0, 0xA1, true},  {0xC8, 0xFE, true},
                 {0xC9, 0xA1, false}, {0xC7, 0x30, false}, {0x41, 0x41, false}};
    // Where char is signed, these bytes arrive negative, so the check cannot compare them as they
    // are.
    for (const Case& c : cases)
        EXPECT_EQ(IsUHCCode(static_cast<char>(c.lead), static_cast<char>(c.trail)), c.uhc)
            << std::hex << c.lead << " " << c.trail;
}

TEST(StringUtilBase64, LittleEndianDigitsWithoutPadding) {
    std::string out;
    ASSERT_TRUE(base64encoding("\x01", 1, out));
    EXPECT_EQ(out, "BA");
    ASSERT_TRUE(base64encoding(std::string("\x01\x00\x00", 3).data(), 3, out));
    EXPECT_EQ(out, "BAAA");
    // The bytes form one number, low byte first: 0x0201 is 513. Its lowest six bits are 1, B, the
    // next six are 8, I, and the last are 0, A.
    ASSERT_TRUE(base64encoding("\x01\x02", 2, out));
    EXPECT_EQ(out, "BIA");
    EXPECT_FALSE(base64encoding("x", 0, out));
    EXPECT_EQ(out, "BIA") << "unchanged on failure";
    ASSERT_TRUE(base64encoding("dice", 4, out));
    EXPECT_EQ(out, "kl2YlB");
    ASSERT_TRUE(base64encoding("\xff\x10\x80\x7f", 5, out));  // with the terminating NUL
    EXPECT_EQ(out, "/DBg/BA");
    std::vector<char> decoded;
    ASSERT_TRUE(base64decoding("/DBg/BA", 7, decoded));
    EXPECT_EQ(decoded, (std::vector<char>{'\xff', '\x10', '\x80', '\x7f', '\0'}));

    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
    // Lengths 1 to 10 cover each remainder modulo 3, so whole groups and both kinds of short tail
    // are decoded back.
    for (int n = 1; n <= 10; ++n) {
        ASSERT_TRUE(base64encoding(bytes.data() + 100, n, out));
        std::vector<char> back;
        ASSERT_TRUE(base64decoding(out.data(), static_cast<int>(out.size()), back)) << n;
        EXPECT_EQ(std::string(back.begin(), back.end()), bytes.substr(100, n));
    }
    std::vector<char> back{'k'};
    // A single digit left over carries six bits, too few for a byte. The 'k' already in the vector
    // shows that a refused input changes nothing.
    EXPECT_FALSE(base64decoding("BAAAB", 5, back)) << "n mod 4 == 1";
    EXPECT_FALSE(base64decoding("BA=A", 4, back));
    EXPECT_FALSE(base64decoding("", 0, back));
    EXPECT_EQ(back, std::vector<char>{'k'});
}

// A value pasted into an address can neither end its field nor start another.
TEST(PercentEncoding, OnlyUnreservedCharactersStay) {
    EXPECT_EQ(percentEncode("Az09-._~"), "Az09-._~");
    EXPECT_EQ(percentEncode("a b&c=d/?#%+"), "a%20b%26c%3Dd%2F%3F%23%25%2B");
    EXPECT_EQ(percentEncode("\xc3\xa9\n"), "%C3%A9%0A");
    // The length is given so that the NUL becomes part of the string; it is encoded like other
    // bytes.
    EXPECT_EQ(percentEncode(std::string("a\0b", 3)), "a%00b");
    EXPECT_EQ(percentEncode(""), "");
}

TEST(StringUtilFiles, SizeAndOutputFile) {
    utiltest::ContentRoot root;
    root.put("blob", std::string(1234, 'b'));
    EXPECT_EQ(getFileSize((root.path() + "blob").c_str()), 1234);
    EXPECT_EQ(getFileSize((root.path() + "none").c_str()), -1);
    // With a null first argument the text goes to Output.txt, and the second call adds to the file
    // instead of starting it again.
    FilePrintf(nullptr, "one\n");
    FilePrintf(nullptr, "two\n");
    std::ifstream in(root.path() + "Output.txt");
    std::stringstream all;
    all << in.rdbuf();
    EXPECT_EQ(all.str(), "one\ntwo\n") << "appended in the writable data folder";
}

TEST(TimeSpan, UnitsFromTheTextTable) {
    utiltest::Texts texts({{"s1711", "%dd"}, {"s1712", "%dh"}, {"s1713", "%dm"}, {"s1714", "soon"},
                           {"gs1610", "left: ##TIME##"}});
    using S = STRINGUTIL;
    EXPECT_EQ(S::GetTimeSpanStr(59, S::TIMESHOW_DAY), "soon");
    EXPECT_EQ(S::GetTimeSpanStr(3600, S::TIMESHOW_DAY), "1h");
    // 90061 seconds are 86400 + 3600 + 60 + 1: one day, one hour, one minute, and a second that is
    // not shown. Units that come to zero are left out, and below a minute the text of s1714 is
    // used.
    EXPECT_EQ(S::GetTimeSpanStr(90061, S::TIMESHOW_DAY), "1d1h1m");
    EXPECT_EQ(S::GetTimeSpanStr(40LL * 86400, S::TIMESHOW_DAY), "40d") << "no wrap at the top unit";
    // The chosen unit is the largest one used, so the day turns into hours: 24 + 1 = 25. In
    // minutes alone it is 1501.
    EXPECT_EQ(S::GetTimeSpanStr(90061, S::TIMESHOW_HOUR), "25h1m");
    EXPECT_EQ(S::GetTimeSpanStr(90061, S::TIMESHOW_MINUTE), "1501m");
    EXPECT_EQ(S::GetLeftTimeStr(120), "left: 2m");
}

// A unit text that is not a format of one int is never handed to printf.
TEST(TimeSpan, AUnitTextWithOtherConversionsIsLeftOut) {
    utiltest::Texts texts({{"s1711", "%s days %n"}, {"s1712", "%d%d hours"}, {"s1713", "%dm 100%%"}});
    // Day and hour are dropped together with their unit texts; the minute text has one %d and an
    // escaped percent sign, so it passes.
    EXPECT_EQ(STRINGUTIL::GetTimeSpanStr(90061, STRINGUTIL::TIMESHOW_DAY), "1m 100%");
}

TEST(SafeFormatCheck, ConversionsMustMatchTheArguments) {
    struct Case {
        const char* fmt;
        const char* kinds;
        bool ok;
    } cases[] = {
        {"%d days", "i", true},       {"%3d", "i", true},         {"%-05d%%", "i", true},
        {"%s and %d", "si", true},    {"%lld", "I", true},        {"%ld", "I", true},
        {"%.2f", "f", true},          {"plain", "", true},        {"100%%", "", true},
        {"%d", "", false},            {"plain", "i", false},      {"%s", "i", false},
        {"%d %d", "i", false},        {"%n", "", false},          {"%d%n", "i", false},
        {"%*d", "ii", false},         {"%.*f", "if", false},      {"%p", "", false},
        {"%lld", "i", false},         {"%d", "I", false},         {"%Lf", "f", false},
        {"trailing %", "", false},    {"%ls", "s", false},
    };
    for (const Case& c : cases) EXPECT_EQ(SafeFormat::check(c.fmt, c.kinds), c.ok) << c.fmt << " / " << c.kinds;
    EXPECT_FALSE(SafeFormat::check(nullptr, ""));

    std::string out = "x";
    EXPECT_TRUE(SafeFormat::format(out, "%s=%d", "si", "n", 4));
    EXPECT_EQ(out, "n=4");
    EXPECT_FALSE(SafeFormat::format(out, "%s", "i", 4));
    // A refused format empties the output, so the earlier "n=4" cannot be taken for the result.
    EXPECT_EQ(out, "");
}

}  // namespace
