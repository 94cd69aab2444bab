#include "zqrender/ZqFileUtils.h"

#include "engine/Log.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

namespace {

std::string readAll(const char* path) {
    unsigned long size = 0;
    unsigned char* data = ZqFileUtils::GetFileData(path, "rb", &size);
    if (!data) return "<null>";
    std::string s(reinterpret_cast<char*>(data), size);
    delete[] data;
    return s;
}

class ZqFileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZqFileUtils::Reset();
        package.write("Data/a.dat", "pkg-a");
        package.write("Data/only_pkg.dat", "pkg-only");
        downloaded.write("Data/a.dat", "dl-a");
        ZqFileUtils::SetResourcePath(package.path().c_str());
        ZqFileUtils::SetDownloadedCachePath(downloaded.path().c_str());
    }
    void TearDown() override { ZqFileUtils::Reset(); }
    testsupport::TempDir package, downloaded;
};

TEST_F(ZqFileUtilsTest, DownloadedContentWinsOverThePackageUnlessPackageOnly) {
    EXPECT_EQ(readAll("Data/a.dat"), "dl-a");
    EXPECT_EQ(readAll("Data/only_pkg.dat"), "pkg-only");
    ZqFileUtils::sm_findOnlyPackage = true;
    EXPECT_EQ(readAll("Data/a.dat"), "pkg-a");
    ZqFileUtils::sm_findOnlyPackage = false;
    EXPECT_EQ(readAll("Data/a.dat"), "dl-a");
}

TEST_F(ZqFileUtilsTest, GetFileDataReportsSizeAndNullForMissingFiles) {
    engine::ScopedLogCapture quiet;
    unsigned long size = 99;
    unsigned char* data = ZqFileUtils::GetFileData("Data/a.dat", "rb", &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(data[4], 0);  // a NUL follows the bytes
    delete[] data;
    size = 99;
    EXPECT_EQ(ZqFileUtils::GetFileData("Data/none.dat", "rb", &size), nullptr);
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(ZqFileUtils::GetFileData(nullptr, "rb", &size), nullptr);
    package.write("Data/empty.dat", "");
    data = ZqFileUtils::GetFileData("Data/empty.dat", "rb", &size);
    ASSERT_NE(data, nullptr);  // an empty file is readable; its size is 0
    EXPECT_EQ(size, 0u);
    delete[] data;
}

TEST_F(ZqFileUtilsTest, PathsThatClimbOutOfTheContentFoldersAreRefused) {
    engine::ScopedLogCapture log;
    package.write("secret.txt", "x");
    EXPECT_FALSE(ZqFileUtils::IsFileExist("Data/../secret.txt"));
    EXPECT_FALSE(ZqFileUtils::IsFileExist("..\\secret.txt"));
    EXPECT_TRUE(log.contains("refused"));
    EXPECT_TRUE(ZqFileUtils::IsFileExist("secret.txt"));
}

TEST_F(ZqFileUtilsTest, LookupsAreCachedUntilClearSearchPath) {
    EXPECT_EQ(readAll("Data/only_pkg.dat"), "pkg-only");
    downloaded.write("Data/only_pkg.dat", "patched");
    EXPECT_EQ(readAll("Data/only_pkg.dat"), "pkg-only");
    ZqFileUtils::ClearSearchPath();
    EXPECT_EQ(readAll("Data/only_pkg.dat"), "patched");
}

TEST_F(ZqFileUtilsTest, FindFileBySearchPathGivesTheFullPathOrTheNameBack) {
    EXPECT_EQ(ZqFileUtils::FindFileBySearchPath("Data/a.dat", true), downloaded.path() + "Data/a.dat");
    EXPECT_EQ(ZqFileUtils::FindFileBySearchPath("font/none.ttf", true), "font/none.ttf");
    EXPECT_EQ(ZqFileUtils::FindFileBySearchPath("font/none.ttf", false), "");
    testsupport::TempDir extra;
    extra.write("font/x.ttf", "f");
    ZqFileUtils::AddSearchPath(extra.path().c_str());
    EXPECT_EQ(ZqFileUtils::FindFileBySearchPath("font/x.ttf", true), extra.path() + "font/x.ttf");
}

TEST_F(ZqFileUtilsTest, CdnDataPathFollowsTheLocaleFile) {
    testsupport::TempDir root;
    ZqFileUtils::SetAppSupportPath(root.path().c_str());
    EXPECT_FALSE(ZqFileUtils::UpdateCDNDataPath());
    EXPECT_EQ(ZqFileUtils::GetCDNDataPath(), root.path());
    root.write("LastLocaleIDInfo.ini", "tr");
    EXPECT_TRUE(ZqFileUtils::UpdateCDNDataPath());
    EXPECT_EQ(ZqFileUtils::GetCDNDataPath(), root.path() + "_LanguagePack/tr/");
    engine::ScopedLogCapture quiet;
    root.write("LastLocaleIDInfo.ini", "../../etc");  // never a path
    EXPECT_FALSE(ZqFileUtils::UpdateCDNDataPath());
    EXPECT_EQ(ZqFileUtils::GetCDNDataPath(), root.path());
}

TEST(ZqFileUtilsNames, ExtractFileNameAndFolder) {
    EXPECT_EQ(ZqFileUtils::ExtractFileName("Data/Option.dat"), "Option.dat");
    EXPECT_EQ(ZqFileUtils::ExtractFileName("a\\b\\c.txt"), "c.txt");
    EXPECT_EQ(ZqFileUtils::ExtractFileName("plain"), "plain");
    EXPECT_EQ(ZqFileUtils::ExtractFolder("spr/m3/x.zqspr"), "spr/m3/");
    EXPECT_EQ(ZqFileUtils::ExtractFolder("x"), "");
}

// The storage mover: a listener that records what the library reports.
struct MoveListener : ZqFileUtils::OptimizeDataStorageThread {
    uint64_t total = 99, done = 0;
    int completed = 0, errors = 0;
    void onInit(uint64_t t) override { total = t; }
    void onProgress(uint64_t d) override { done = d; }
    void onComplete() override { ++completed; }
    void onError() override { ++errors; }
    void ThreadProc(void*) override { ZqFileUtils::optimizeDataStorageInfo(this); }
};

class DataStorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZqFileUtils::Reset();
        ZqFileUtils::SetDataStorageRoots(internal.path().c_str(), external.path().c_str());
    }
    void TearDown() override { ZqFileUtils::Reset(); }
    testsupport::TempDir internal, external;
};

TEST_F(DataStorageTest, ContentOnThePreferredStorageOnlyNeedsNoMove) {
    internal.write("_LanguagePack/en/versioninfo.json", "{}");
    EXPECT_EQ(ZqFileUtils::initOptimize(nullptr, nullptr), 0);
    EXPECT_EQ(ZqFileUtils::GetAppSupportPath(), internal.path());
}

TEST_F(DataStorageTest, AskedMoveToExternalRunsOnAWorkerAndSwitchesTheRoot) {
    internal.write("_LanguagePack/en/Data/a.dat", "aaaa");
    internal.write("_LanguagePack/en/Data/b.dat", "bb");
    ZqFileUtils::SetPreferredDataStorage(1);
    ASSERT_EQ(ZqFileUtils::initOptimize(nullptr, nullptr), 2);
    EXPECT_EQ(ZqFileUtils::getUsedSizeCurrentStorage(), 6);
    MoveListener mover;
    ASSERT_TRUE(mover.CreateThread());
    mover.Join();
    EXPECT_EQ(mover.total, 2u);
    EXPECT_EQ(mover.done, 2u);
    EXPECT_EQ(mover.completed, 1);
    EXPECT_EQ(mover.errors, 0);
    EXPECT_EQ(ZqFileUtils::GetAppSupportPath(), external.path());
    EXPECT_EQ(ZqFileUtils::GetCurrentDataStorage(), 1);
    ASSERT_TRUE(ZqFileUtils::saveDataStorageInfo());
    ZqFileUtils::SetDataStorageRoots(internal.path().c_str(), external.path().c_str());
    ZqFileUtils::Reset();
    ZqFileUtils::SetDataStorageRoots(internal.path().c_str(), external.path().c_str());
    ZqFileUtils::loadDataStorage();  // the stored choice survives a restart
    EXPECT_EQ(ZqFileUtils::GetAppSupportPath(), external.path());
}

TEST_F(DataStorageTest, NewerContentOnTheOtherStorageMovesAtOnce) {
    internal.write("v.txt", "1");
    external.write("v.txt", "2");
    // The version callback says the external root holds the newer content.
    static std::string ext;
    ext = external.path();
    auto greater = [](const char* a, const char*) { return ext == a; };
    ASSERT_EQ(ZqFileUtils::initOptimize(nullptr, greater), 1);
    EXPECT_TRUE(ZqFileUtils::optimizeDataStorageInfo(nullptr));
    EXPECT_EQ(ZqFileUtils::GetAppSupportPath(), internal.path());
    EXPECT_EQ(readAll((internal.path() + "v.txt").c_str()), "2");
}

TEST_F(DataStorageTest, DeclinedMoveCleansOnlyTheOtherStorage) {
    internal.write("Data/a.dat", "keep");
    external.write("Data/old.dat", "stale");
    ZqFileUtils::SetPreferredDataStorage(1);
    ASSERT_TRUE(ZqFileUtils::checkOptimizeOnlyDataStorageCleanup());
    MoveListener mover;
    EXPECT_TRUE(ZqFileUtils::optimizeDataStorageInfo(&mover));
    EXPECT_EQ(mover.completed, 1);
    EXPECT_FALSE(ZqFileUtils::GetFileSize((external.path() + "Data/old.dat").c_str()) >= 0);
    EXPECT_EQ(readAll((internal.path() + "Data/a.dat").c_str()), "keep");
    EXPECT_EQ(ZqFileUtils::GetCurrentDataStorage(), 0);
}

}  // namespace
