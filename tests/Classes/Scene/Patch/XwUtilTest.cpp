// File fingerprints: wildcard names, MD5 as base64, the checksum list, its total and the
// comparison of a stored list with the files on disk.
#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "screens/Patch/XwUtil.h"
#include "engine/Log.h"
#include "support/TempDir.h"

using namespace XwUtil;

// A pattern must cover the whole name, so "*.png" refuses "a.pngx" although it starts with a
// match. A star may stand for no characters at all, as "a*" with "a" shows, while a question mark
// needs exactly one, so "a?c" takes "abc" but not "ac". The row with seven stars against a long
// run of a's guards the running time: a matcher that retries every split for every star would take
// practically forever before it answered false.
TEST(XwUtil, WildcardMatch) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        {"*.png", "a.png", true},   {"*.png", ".png", true},  {"*.png", "a.pngx", false},
        {"a*", "a", true},          {"a*", "ab", true},       {"?", "", false},
        {"?", "x", true},           {"a?c", "abc", true},     {"a?c", "ac", false},
        {"*a*b*", "xxaxxbxx", true}, {"*a*b", "ab_a", false}, {"", "", true},
        {"**.dat", "x.dat", true},  {"a*a*a*a*a*a*a*b", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", false},
    };
    // The pattern is the first argument and the name the second; swapped, the name would be read
    // as the pattern and its stars would go missing.
    for (const Case& c : cases) EXPECT_EQ(_wildcard_match(c.pattern, c.name), c.match) << c.pattern << " / " << c.name;
}

// Both kinds of slash separate folders, and the last one of either kind decides the split:
// "a/b\c.txt" gives "a/b" and "c.txt". Without a separator both functions return the whole text,
// so a caller cannot recognise a bare name by an empty folder part.
TEST(XwUtil, PathsAndDigests) {
    EXPECT_EQ(_getFilePath("a/b\\c.txt"), "a/b");
    EXPECT_EQ(_getFileName("a/b\\c.txt"), "c.txt");
    EXPECT_EQ(_getFilePath("plain"), "plain");
    EXPECT_EQ(_getFileName("plain"), "plain");

    stMD5CheckSum sum;
    // A zero length and a null pointer are each refused, the second even with a length of 3.
    EXPECT_FALSE(makeMD5CheckSum("", 0, sum));
    EXPECT_FALSE(makeMD5CheckSum(nullptr, 3, sum));
    std::string b64;
    // MD5("abc") = 900150983cd24fb0d6963f7d28e17f72
    ASSERT_TRUE(makeBase64CheckSum("abc", b64));
    // The base64 text covers the 16 raw digest bytes, not their 32 hex digits, which is why it has
    // 24 characters. The first three bytes, 90 01 50, make the groups 36, 0, 5 and 16, that is
    // "kAFQ"; the one byte left over after five full triples causes the "==".
    EXPECT_EQ(b64, "kAFQmDzST7DWlj99KOF/cg==");
    ASSERT_TRUE(convertBase64("hi", 2, b64));
    EXPECT_EQ(b64, "aGk=");
}

// gtest builds a new fixture for each test, so files that one test adds to the folder are not
// there for the next. The four files have different contents and therefore different checksums.
class CheckSums : public ::testing::Test {
protected:
    // The checksum list the creator writes (its JSON object of name to checksum), read back;
    // a list it cannot write reads as no entry at all.
    static std::map<std::string, std::string> listed(const CCheckSumCreator& c) {
        std::map<std::string, std::string> out;
        std::string text;
        if (!c.getJSONData(text)) return out;
        // The pointer owns the whole parsed tree and frees it on each return below. The names and
        // values are copied into the map before that happens.
        std::unique_ptr<cJSON, decltype(&cJSON_Delete)> root(cJSON_Parse(text.c_str()), cJSON_Delete);
        if (!root) return out;
        // cJSON links the members of an object as a list that starts at child. Entries that are
        // not text are left out, and a repeated name would fold into one map entry, so the map's
        // size counts distinct names with a text checksum.
        for (const cJSON* item = root->child; item; item = item->next)
            if (cJSON_IsString(item) && item->string) out[item->string] = item->valuestring;
        return out;
    }
    void SetUp() override {
        ASSERT_TRUE(dir.write("a.png", "alpha"));
        ASSERT_TRUE(dir.write("b.png", "beta"));
        ASSERT_TRUE(dir.write("c.txt", "gamma"));
        // The folder serves two checks: its file must stay out of pattern results, and "sub"
        // itself is a name that exists but cannot be hashed as a file.
        ASSERT_TRUE(dir.write("sub/d.png", "delta"));
    }
    testsupport::TempDir dir;
    engine::ScopedLogCapture capture;
};

TEST_F(CheckSums, SpecWithPatternsAndFileNames) {
    CCheckSumCreator c;
    ASSERT_TRUE(c.load(R"({"patterns":["*.png"],"filenames":["c.txt"]})", dir.path().c_str()));
    // Patterns do not descend into folders.
    const std::map<std::string, std::string> sums = listed(c);
    // The pattern brings a.png and b.png, the file names bring c.txt; sub/d.png would make it
    // four.
    ASSERT_EQ(sums.size(), 3u);
    std::string expected;
    ASSERT_TRUE(makeBase64CheckSum("alpha", expected));
    EXPECT_EQ(sums.at("a.png"), expected);

    CCheckSumCreator two;
    // A file name given outright may lead into a folder, unlike a pattern, and the relative path
    // becomes the key in the list.
    ASSERT_TRUE(two.load(R"({"patterns":[],"filenames":["a.png","sub/d.png"]})", dir.path().c_str()));
    std::string list;
    ASSERT_TRUE(two.getJSONData(list));
    // The list has to be a single line, and the slash in a key must stay a plain slash: a writer
    // that escaped it would fail the next check.
    EXPECT_EQ(list.find('\n'), std::string::npos);
    EXPECT_NE(list.find("\"sub/d.png\""), std::string::npos);
    EXPECT_EQ(listed(two).size(), 2u);
}

// Each way a spec can fail has its own code. The rows with only "filenames" get as far as hashing,
// so a spec without "patterns" is not an error in itself.
TEST_F(CheckSums, ErrorsOfTheSpec) {
    struct Case {
        const char* list;
        int error;
    } cases[] = {
        {"", CCheckSumCreator::ERR_NO_SPEC},
        {"{not json", CCheckSumCreator::ERR_SPEC_NOT_JSON},
        {R"({"patterns":["*.png", 3]})", CCheckSumCreator::ERR_PATTERN_NOT_STRING},
        {R"({"filenames":["nothere.bin"]})", CCheckSumCreator::ERR_HASH},
        {R"({"filenames":["sub"]})", CCheckSumCreator::ERR_HASH},
    };
    // A new creator for each row keeps the code of one failure from being taken for that of the
    // next.
    for (const Case& k : cases) {
        CCheckSumCreator c;
        EXPECT_FALSE(c.load(k.list, dir.path().c_str())) << k.list;
        EXPECT_EQ(c.getLastError(), k.error) << k.list;
    }
    CCheckSumCreator c;
    EXPECT_FALSE(c.addCheckSum(""));
    EXPECT_EQ(c.getLastError(), CCheckSumCreator::ERR_NO_PATH);
    // The path is present here, but nothing follows the last slash, which counts as a missing name
    // and not as a missing path.
    EXPECT_FALSE(c.addCheckSum("folder/"));
    EXPECT_EQ(c.getLastError(), CCheckSumCreator::ERR_NO_NAME);
    EXPECT_FALSE(c.addCheckSumDir("", {"*"}));
    EXPECT_EQ(c.getLastError(), CCheckSumCreator::ERR_NO_FOLDER);
    c.clear();
    EXPECT_EQ(c.getLastError(), 0);
    // A listed name that climbs out of the checksum list's folder is refused.
    EXPECT_FALSE(c.load(R"({"filenames":["../outside.txt"]})", dir.path().c_str()));
    // The refused load leaves no entry behind that a later total or comparison could pick up.
    EXPECT_TRUE(listed(c).empty());
}

TEST_F(CheckSums, ComparingAListWithItselfLeavesNoDifference) {
    CCheckSumCreator c;
    // The star also fits the name of the folder "sub", yet the load succeeds: a pattern passes
    // over folders, while listing "sub" by name fails with ERR_HASH.
    ASSERT_TRUE(c.load(R"({"patterns":["*"]})", dir.path().c_str()));
    std::string list;
    ASSERT_TRUE(c.getJSONData(list));
    CCheckSumDiff diff;
    ASSERT_TRUE(c.compareCheckSumJSONData(list.c_str(), diff));
    EXPECT_TRUE(diff.empty());
    std::string out;
    ASSERT_TRUE(diff.getJSONData(out));
    // The three keys are written even when their lists are empty, and in this order, since the
    // text is compared exactly.
    EXPECT_EQ(out, R"({"ModFiles":[],"NewFiles":[],"Missing":[]})");
}

TEST_F(CheckSums, DifferenceTellsModifiedNewAndMissingApart) {
    CCheckSumCreator c;
    ASSERT_TRUE(c.load(R"({"patterns":["*.png","*.txt"]})", dir.path().c_str()));
    std::string same;
    ASSERT_TRUE(makeBase64CheckSum("alpha", same));
    // Each stored entry takes another way through the comparison: a.png agrees with the disk,
    // b.png has a wrong checksum, gone.dat has no file, and c.txt holds a number where text
    // belongs.
    const std::string stored = "{\"a.png\":\"" + same + "\",\"b.png\":\"stale\",\"gone.dat\":\"x\",\"c.txt\":7}";
    CCheckSumDiff diff;
    ASSERT_TRUE(c.compareCheckSumJSONData(stored.c_str(), diff));
    EXPECT_EQ(diff.getCount(CCheckSumDiff::STATUS_MODIFIED), 2);  // b.png, and c.txt's non-text value
    EXPECT_EQ(diff.getCount(CCheckSumDiff::STATUS_MISSING), 1);
    EXPECT_EQ(diff.getCount(CCheckSumDiff::STATUS_NEW), 0);
    // The total of changes adds all three kinds: 2 modified, 1 missing and 0 new make 3.
    EXPECT_EQ(diff.getCountChanged(), 3);
    std::string out;
    ASSERT_TRUE(diff.getJSONData(out));
    EXPECT_EQ(out, R"({"ModFiles":["b.png","c.txt"],"NewFiles":[],"Missing":["gone.dat"]})");

    // The same difference object is used again. With nothing stored, the three loaded files a.png,
    // b.png and c.txt all count as new.
    ASSERT_TRUE(c.compareCheckSumJSONData("{}", diff));
    EXPECT_EQ(diff.getCount(CCheckSumDiff::STATUS_NEW), 3);  // only on disk
    EXPECT_FALSE(c.compareCheckSumJSONData("[1,2", diff));
    // A status outside the known kinds is refused by the return value.
    EXPECT_FALSE(diff.update("x", 9));
}

TEST_F(CheckSums, TotalOfASpecFile) {
    ASSERT_TRUE(dir.write("list.json", R"({"filenames":["a.png","b.png"]})"));
    std::string total;
    // Success is 0 here, not true, because the function returns an error code. The names inside
    // the list are looked up in the folder of the list file itself.
    EXPECT_EQ(makeFileCheckSumTotalMD5Str(dir.file("list.json").c_str(), total), 0);
    CCheckSumCreator c;
    ASSERT_TRUE(c.load(R"({"filenames":["b.png","a.png"]})", dir.path().c_str()));
    std::string again;
    ASSERT_TRUE(c.getTotalMD5Str(again));
    EXPECT_EQ(total, again);  // ordered by name, whatever the list's order
    EXPECT_TRUE(getFileCheckSumTotalMD5Str(dir.file("list.json").c_str(), again));

    EXPECT_EQ(makeFileCheckSumTotalMD5Str(dir.file("none.json").c_str(), total), CCheckSumCreator::ERR_SPEC_READ);
    ASSERT_TRUE(dir.write("empty.json", R"({"patterns":["*.none"]})"));
    EXPECT_EQ(makeFileCheckSumTotalMD5Str(dir.file("empty.json").c_str(), total), 0);  // "{}" still has a total
    ASSERT_TRUE(dir.write("bad.json", R"({"filenames":[1]})"));
    EXPECT_EQ(makeFileCheckSumTotalMD5Str(dir.file("bad.json").c_str(), total), 1);
    // The call on empty.json left a total in this string, so finding it empty shows that a failure
    // clears the output.
    EXPECT_TRUE(total.empty());
}
