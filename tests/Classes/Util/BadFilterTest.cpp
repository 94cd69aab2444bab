/*
 * Writes small word files into a temporary content root, loads them into cBadFilter and checks
 * searching, masking and the reading of the records. One form of CheckBadChat returns a verdict: 0
 * for nothing found, 1 for a refused space, 2 for a listed word. The other writes a masked copy of
 * the text into a buffer of given capacity. load replaces the word list, so a test may call words
 * several times, while init loads only when the list is empty.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "UtilTestSupport.h"
#include "model/Account/cGlobal.h"
#include "model/cBadFilter.h"

namespace {

// Builds one file record: a four-byte length in the machine's byte order, then the word without a
// NUL. "bad" takes 4 + 3 = 7 bytes.
std::string record(const std::string& word) {
    std::string r(4, '\0');
    const int32_t n = static_cast<int32_t>(word.size());
    std::memcpy(&r[0], &n, 4);
    return r + word;
}

// Only the length field, for records whose length does not fit what follows.
std::string rawLength(int32_t n) {
    std::string r(4, '\0');
    std::memcpy(&r[0], &n, 4);
    return r;
}

class BadFilter : public ::testing::Test {
protected:
    void SetUp() override { filter = new cBadFilter(); }
    void TearDown() override { filter->release(); }
    // Returns void because ASSERT_TRUE leaves the function with a plain return. Each call writes
    // the same path again.
    void words(std::initializer_list<std::string> list, cBadFilter::enLetterCase mode = cBadFilter::LETTERCASE_UPPER) {
        std::string bytes;
        for (const auto& w : list) bytes += record(w);
        root.put("Data/Badfilter.dat", bytes);
        ASSERT_TRUE(filter->load("Data/Badfilter.dat", mode));
    }
    std::string mask(const char* text, const char* m = "*", int capacity = 256) {
        // The buffer is prefilled with a non-zero byte, so a missing NUL would show up in the
        // result. The NUL at the front makes an untouched buffer read as an empty string.
        std::string out(static_cast<size_t>(capacity) + 8, '\x7f');
        out[0] = '\0';
        filter->CheckBadChat(ZqString(text), &out[0], capacity, m);
        return std::string(out.c_str());
    }

    utiltest::ContentRoot root;
    cBadFilter* filter = nullptr;
};

const std::string kHangulTwo = "\xEC\x8B\x9C\xEB\xB0\x9C";  // two Hangul syllables, six bytes

TEST_F(BadFilter, ChecksIgnoreLetterCase) {
    words({"bad"});
    // The second argument decides whether a space is refused: false allows it, true returns 1 for
    // it.
    EXPECT_EQ(filter->CheckBadChat(ZqString("This is Bad."), false), 2);
    EXPECT_EQ(filter->CheckBadChat(ZqString("This is fine."), false), 0);
    EXPECT_EQ(filter->CheckBadChat(ZqString("no-bad-here"), true), 2);
    EXPECT_EQ(filter->CheckBadChat(ZqString("a bad name"), true), 1) << "a space is refused first";
    EXPECT_EQ(filter->CheckBadChat(ZqString("a fine name"), true), 1);
    EXPECT_EQ(std::string(filter->getBadstring(ZqString("so BAD")).c_str()), "BAD") << "mode 0 stores upper case";
    EXPECT_EQ(std::string(filter->getBadstring(ZqString("good")).c_str()), "");

    ZqString t("MiXeD");
    filter->replaceLetterCase(t);
    EXPECT_EQ(t, "MIXED");
    // The mode given to load sets the case for both the stored words and the texts, so "BAD" in
    // the file still matches "bAd".
    words({"BAD"}, cBadFilter::LETTERCASE_LOWER);
    t = "MiXeD";
    filter->replaceLetterCase(t);
    EXPECT_EQ(t, "mixed");
    EXPECT_EQ(filter->CheckBadChat(ZqString("bAd"), false), 2);
}

TEST_F(BadFilter, MasksOneMaskPerCharacterKeepingTheTypedCase) {
    words({"bad", "ab", "abc", kHangulTwo});
    EXPECT_EQ(mask("This is Bad."), "This is ***.");
    // Matching "ab" first would give "x**cx" and leave part of the longer word readable.
    EXPECT_EQ(mask("xabcx"), "x***x") << "the longest word first";
    EXPECT_EQ(mask(("<" + kHangulTwo + ">").c_str()), "<**>") << "two characters, two masks";
    EXPECT_EQ(mask("Bad AB bad"), "*** ** ***");
    EXPECT_EQ(mask("nothing here"), "") << "out untouched without a listed word";
    // The mask string is repeated whole for each character, so the output can be longer than the
    // input.
    EXPECT_EQ(mask("Bad", "[x]"), "[x][x][x]");
}

// The checks need only one hit and try short words first, so "zabcz" reports AB. Masking goes the
// other way and takes the longest.
TEST_F(BadFilter, ShortestWordFoundFirstByTheChecks) {
    words({"abc", "ab"});
    EXPECT_EQ(std::string(filter->getBadstring(ZqString("zabcz")).c_str()), "AB");
}

// A mask holding a listed word would have looped forever; inserted masks are never matched.
TEST_F(BadFilter, MaskingEndsWhenTheMaskIsAListedWord) {
    words({"x", "xx"});
    // Each x is replaced by an x, so the text comes out unchanged; what matters is that the call
    // returns.
    EXPECT_EQ(mask("axbxxc", "x"), "axbxxc");
    EXPECT_EQ(mask("xx", "X"), "XX");
    words({"ab"});
    EXPECT_EQ(mask("aab", "a"), "aaa") << "the mask's a does not start a new match";
    EXPECT_EQ(mask("ab", ""), "") << "an empty mask removes the word, out stays empty";
}

TEST_F(BadFilter, KeepsLongTextsWholeUpToTheCapacity) {
    words({"bad"});
    std::string text(400, 'y');
    text += "bad";
    text += std::string(100, 'z');
    const std::string expected = std::string(400, 'y') + "***" + std::string(100, 'z');
    EXPECT_EQ(mask(text.c_str(), "*", 1024), expected) << "no cut at 255 bytes";
    // Capacity counts the NUL, so 11 leaves room for 10 bytes.
    EXPECT_EQ(mask(text.c_str(), "*", 11), std::string(10, 'y')) << "cut to capacity - 1 and a NUL";
    // A 60-character introduction of three-byte letters into the 181-byte field: 180 bytes, no
    // letter split at the cut.
    std::string letters;
    // 59 letters of three bytes make 177, and the three masks bring the text to 180, which with
    // the NUL fills the 181 exactly.
    for (int i = 0; i < 59; ++i) letters += kHangulTwo.substr(0, 3);
    letters += "bad";
    EXPECT_EQ(mask(letters.c_str(), "*", 181), letters.substr(0, 177) + "***");
    // 1 + 3 + 177 = 181 bytes is one more than fits, so the last letter is dropped whole and 178
    // bytes remain.
    EXPECT_EQ(mask(("xbad" + letters.substr(0, 177)).c_str(), "*", 181), "x***" + letters.substr(0, 174));
    EXPECT_EQ(mask(("bad" + kHangulTwo).c_str(), "*", 6), "***") << "the letter that does not fit goes whole";
}

TEST_F(BadFilter, WordFileRecordsAreCheckedAgainstTheBytesLeft) {
    // A zero-length record adds nothing; a negative length ends the list.
    root.put("Data/Badfilter.dat", record("one") + record("") + record("two") + rawLength(-5) + record("three"));
    ASSERT_TRUE(filter->load("Data/Badfilter.dat", cBadFilter::LETTERCASE_UPPER));
    EXPECT_EQ(filter->CheckBadChat(ZqString("ONE"), false), 2);
    EXPECT_EQ(filter->CheckBadChat(ZqString("TWO"), false), 2);
    // The bytes of "three" do follow in the file, but reading stopped at the negative length
    // before them.
    EXPECT_EQ(filter->CheckBadChat(ZqString("THREE"), false), 0);

    // The length says 1000 where 5 bytes are left. The words read before the bad record stay in
    // the list.
    root.put("Data/Badfilter.dat", record("one") + rawLength(1000) + "short");
    ASSERT_TRUE(filter->load("Data/Badfilter.dat", cBadFilter::LETTERCASE_UPPER));
    EXPECT_EQ(filter->CheckBadChat(ZqString("ONE"), false), 2);
    EXPECT_EQ(filter->CheckBadChat(ZqString("TWO"), false), 0) << "the list was replaced";
    EXPECT_EQ(filter->CheckBadChat(ZqString("SHORT"), false), 0) << "a length past the end ends the list";

    // The size is passed explicitly because the literal contains NUL bytes, at which the string
    // would otherwise end.
    root.put("Data/Badfilter.dat", std::string("\x01\0\0\0", 4));
    ASSERT_TRUE(filter->load("Data/Badfilter.dat", cBadFilter::LETTERCASE_UPPER));
    EXPECT_EQ(filter->CheckBadChat(ZqString("ONE"), false), 0) << "shorter than 5 bytes: an empty list";

    EXPECT_FALSE(filter->load("Data/none.dat", cBadFilter::LETTERCASE_UPPER));
    EXPECT_EQ(filter->CheckBadChat(ZqString("anything"), false), 0);
    EXPECT_EQ(mask("anything"), "");
}

TEST_F(BadFilter, InitLoadsOnlyAnEmptyList) {
    root.put("Data/Badfilter.dat", record("first"));
    filter->init();
    EXPECT_EQ(filter->CheckBadChat(ZqString("first"), false), 2);
    // The file changes, but init does not read it again, so the list still holds only "first".
    root.put("Data/Badfilter.dat", record("x") + record("z"));
    filter->init();
    EXPECT_EQ(filter->CheckBadChat(ZqString("x"), false), 0) << "a later init does nothing while words are present";
    EXPECT_EQ(filter->CheckBadChat(ZqString("first"), false), 2);
    ASSERT_TRUE(filter->load("Data/Badfilter.dat", cBadFilter::LETTERCASE_UPPER));
    EXPECT_EQ(filter->CheckBadChat(ZqString("x"), false), 2) << "load replaces the list";
    EXPECT_EQ(filter->CheckBadChat(ZqString("z"), false), 2);
    EXPECT_EQ(filter->CheckBadChat(ZqString("first"), false), 0);
}

TEST(BadFilterOwner, TheClientStateOwnsAnEmptyFilter) {
    cGlobal* g = cGlobal::sharedClass();
    // The filter exists as soon as the client state does, but holds no words until it is loaded;
    // until then the checks find nothing.
    ASSERT_NE(g->getBadFilter(), nullptr);
    EXPECT_EQ(g->getBadFilter()->CheckBadChat(ZqString("anything"), false), 0);
    EXPECT_EQ(std::string(g->getBadFilter()->getBadstring(ZqString("anything")).c_str()), "");
}

}  // namespace
