// The render library's content lookup as its callers meet it (the package-only switch, the
// lookup cache after a patch writes or removes a file) and its UTF-8 character count.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "support/TempDir.h"
#include "support/TestRoot.h"
#include "zqrender/ZqFileUtils.h"
#include "zqrender/ZqStringUtil.h"

namespace {

std::string readWhole(const char* path, unsigned long* sizeOut = nullptr) {
    unsigned long size = 0;
    unsigned char* data = ZqFileUtils::GetFileData(path, "rb", &size);
    if (sizeOut) *sizeOut = size;
    if (!data) return "<null>";
    std::string out(reinterpret_cast<const char*>(data), size);
    delete[] data;
    return out;
}

class RenderServicesChecks : public ::testing::Test {
protected:
    void SetUp() override {
        ZqFileUtils::SetResourcePath(package.path().c_str());
        ZqFileUtils::SetDownloadedCachePath(downloaded.path().c_str());
        ZqFileUtils::ClearSearchPath();
    }
    void TearDown() override {
        ZqFileUtils::sm_findOnlyPackage = false;
        testsupport::resetFileUtils();
    }
    testsupport::TempDir package;
    testsupport::TempDir downloaded;
};

TEST_F(RenderServicesChecks, DownloadedFolderWinsOverThePackageUnlessOnlyThePackageIsAsked) {
    ASSERT_TRUE(package.write("Data/Both.dat", "package"));
    ASSERT_TRUE(downloaded.write("Data/Both.dat", "downloaded!"));
    ASSERT_TRUE(package.write("Data/PackageOnly.dat", "pk"));
    ASSERT_TRUE(downloaded.write("Data/DownloadOnly.dat", "dl"));

    unsigned long size = 0;
    EXPECT_EQ("downloaded!", readWhole("Data/Both.dat", &size));
    EXPECT_EQ(11u, size);
    EXPECT_EQ("pk", readWhole("Data/PackageOnly.dat"));
    EXPECT_EQ("dl", readWhole("Data/DownloadOnly.dat"));
    EXPECT_TRUE(ZqFileUtils::IsFileExist("Data/DownloadOnly.dat"));

    ZqFileUtils::sm_findOnlyPackage = true;
    ZqFileUtils::ClearSearchPath();
    EXPECT_EQ("package", readWhole("Data/Both.dat"));
    EXPECT_EQ("<null>", readWhole("Data/DownloadOnly.dat"));
    EXPECT_FALSE(ZqFileUtils::IsFileExist("Data/DownloadOnly.dat"));

    ZqFileUtils::sm_findOnlyPackage = false;
    ZqFileUtils::ClearSearchPath();
    EXPECT_EQ("downloaded!", readWhole("Data/Both.dat"));
}

TEST_F(RenderServicesChecks, MissingFileIsNullAndClearSearchPathForgetsTheCachedLookups) {
    unsigned long size = 77;
    unsigned char* none = ZqFileUtils::GetFileData("Data/Later.dat", "rb", &size);
    EXPECT_EQ(nullptr, none);
    EXPECT_FALSE(ZqFileUtils::IsFileExist("Data/Later.dat"));

    // A file the patch writes after a failed lookup is found once the cache is cleared.
    ASSERT_TRUE(downloaded.write("Data/Later.dat", "new"));
    ZqFileUtils::ClearSearchPath();
    EXPECT_EQ("new", readWhole("Data/Later.dat"));

    // A cached hit in the downloaded folder falls back to the package once the download is
    // removed and the cache cleared.
    ASSERT_TRUE(package.write("Data/Later.dat", "old"));
    ASSERT_EQ(0, std::remove(downloaded.file("Data/Later.dat").c_str()));
    ZqFileUtils::ClearSearchPath();
    EXPECT_EQ("old", readWhole("Data/Later.dat"));
}

// The storage mover: records what the library reports while it moves on the calling thread.
struct MoveRecorder : ZqFileUtils::OptimizeDataStorageThread {
    uint64_t total = 0, done = 0;
    int completed = 0, errors = 0;
    void onInit(uint64_t t) override { total = t; }
    void onProgress(uint64_t d) override { done = d; }
    void onComplete() override { ++completed; }
    void onError() override { ++errors; }
};

// A move that fails part-way keeps the content where it was and on the current root, and the
// same move succeeds once the target can be written.
TEST(RenderServicesStorageChecks, AFailedMoveLeavesTheContentInPlaceAndCanBeRunAgain) {
    testsupport::TempDir internal, external;
    testsupport::resetFileUtils();
    ZqFileUtils::SetDataStorageRoots(internal.path().c_str(), external.path().c_str());
    ASSERT_TRUE(internal.write("_LanguagePack/en/Data/a.dat", "aaaa"));
    ASSERT_TRUE(internal.write("_LanguagePack/en/Data/b.dat", "bb"));
    ASSERT_TRUE(internal.write("_LanguagePack/en/spr/c.zqspr", "ccc"));
    ZqFileUtils::SetPreferredDataStorage(1);
    ASSERT_EQ(ZqFileUtils::initOptimize(nullptr, nullptr), 2);
    // A plain file where the target needs a folder: the move cannot write there.
    ASSERT_TRUE(external.write("_LanguagePack/en/spr", "blocker"));

    MoveRecorder failed;
    ZqFileUtils::optimizeDataStorageInfo(&failed);
    EXPECT_EQ(failed.errors, 1);
    EXPECT_EQ(failed.completed, 0);
    EXPECT_EQ(ZqFileUtils::GetCurrentDataStorage(), 0);
    EXPECT_EQ(ZqFileUtils::GetAppSupportPath(), internal.path());
    for (const char* f : {"_LanguagePack/en/Data/a.dat", "_LanguagePack/en/Data/b.dat", "_LanguagePack/en/spr/c.zqspr"})
        EXPECT_GE(ZqFileUtils::GetFileSize(internal.file(f).c_str()), 1) << f;

    // Next run: the question comes again, and with the blocker gone the move completes.
    ASSERT_EQ(0, std::remove(external.file("_LanguagePack/en/spr").c_str()));
    ASSERT_EQ(ZqFileUtils::initOptimize(nullptr, nullptr), 2);
    MoveRecorder again;
    ZqFileUtils::optimizeDataStorageInfo(&again);
    EXPECT_EQ(again.errors, 0);
    EXPECT_EQ(again.completed, 1);
    EXPECT_EQ(again.total, 3u);
    EXPECT_EQ(again.done, 3u);
    EXPECT_EQ(ZqFileUtils::GetAppSupportPath(), external.path());
    EXPECT_EQ(ZqFileUtils::GetFileSize(external.file("_LanguagePack/en/spr/c.zqspr").c_str()), 3);
    testsupport::resetFileUtils();
}

TEST(RenderServicesTextChecks, Utf8CharacterCountCountsSequencesNotBytes) {
    struct Count { const char* text; int chars; } counts[] = {
        {"", 0},
        {"Abc", 3},
        {"\xED\x95\x9C\xEA\xB8\x80", 2},          // two Hangul syllables
        {"a\xC3\xA9z", 3},                        // two-byte letter between ASCII
        {"\xF0\x9F\x8E\xB2!", 2},                 // a four-byte symbol and a mark
    };
    for (const Count& c : counts) EXPECT_EQ(c.chars, zqUTF8CharNum(c.text)) << c.text;
}

}  // namespace
