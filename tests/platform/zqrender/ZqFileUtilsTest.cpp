/*
 * Checks how ZqFileUtils finds and reads content, using one temporary folder as the package and
 * another as the downloaded content. Memory files answer first, then the downloaded folder, then
 * the package. Disk lookups are cached, so a file patched after it was read shows only after
 * ClearSearchPath. This state is static and shared, which is why the fixture resets it around each
 * test. Further tests cover the writable roots, the locale folder and the splitting of names.
 */
#include "support/ScopedRestore.h"
#include "zqrender/ZqFileUtils.h"
#include "zqrender/ZqMemoryFiles.h"

#include "engine/Log.h"
#include "support/TempDir.h"
#include "support/TestRoot.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <string>

namespace {

std::string readAll(const char* path) {
    unsigned long size = 0;
    unsigned char* data = ZqFileUtils::GetFileData(path, "rb", &size);
    if (!data) return "<null>";
    // Built from the size and not up to the first NUL, so bytes after a NUL inside the file are
    // kept.
    std::string s(reinterpret_cast<char*>(data), size);
    delete[] data;
    return s;
}

class ZqFileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset also forgets memory files, so none from an earlier test can hide the files written
        // here.
        ZqFileUtils::Reset();
        package.write("Data/a.dat", "pkg-a");
        package.write("Data/only_pkg.dat", "pkg-only");
        // The same name with other bytes than the package's copy, so the text that is read tells
        // which folder answered.
        downloaded.write("Data/a.dat", "dl-a");
        ZqFileUtils::SetResourcePath(package.path().c_str());
        ZqFileUtils::SetDownloadedCachePath(downloaded.path().c_str());
    }
    void TearDown() override { testsupport::resetFileUtils(); }
    testsupport::TempDir package, downloaded;
};

TEST_F(ZqFileUtilsTest, DownloadedContentWinsOverThePackageUnlessPackageOnly) {
    EXPECT_EQ(readAll("Data/a.dat"), "dl-a");
    EXPECT_EQ(readAll("Data/only_pkg.dat"), "pkg-only");
    {
        const bool before = ZqFileUtils::sm_findOnlyPackage;
        // Armed before the switch changes, so the old value is back when the block ends; the last
        // read depends on that.
        testsupport::AtScopeEnd packageOnly([before] { ZqFileUtils::sm_findOnlyPackage = before; });
        ZqFileUtils::sm_findOnlyPackage = true;
        // The path was looked up just above and the cache is not cleared, so the switch must win
        // over a cached downloaded hit.
        EXPECT_EQ(readAll("Data/a.dat"), "pkg-a");
    }
    EXPECT_EQ(readAll("Data/a.dat"), "dl-a");
}

TEST_F(ZqFileUtilsTest, GetFileDataReportsSizeAndNullForMissingFiles) {
    engine::ScopedLogCapture quiet;
    unsigned long size = 99;
    unsigned char* data = ZqFileUtils::GetFileData("Data/a.dat", "rb", &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(size, 4u);
    // The buffer is at least one byte longer than size reports, so index 4 of a 4-byte file may be
    // read.
    EXPECT_EQ(data[4], 0);  // a NUL follows the bytes
    delete[] data;
    // Set to a wrong value again, so the check below proves that a failed read writes 0.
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

// Memory files are served before every folder, byte for byte (NUL bytes inside, the NUL after,
// an empty file), only to the readers; bad paths and byte counts are refused with a log line.
TEST_F(ZqFileUtilsTest, MemoryFilesServeTheirBytesBeforeEveryFolder) {
    // No terminator is added to this array, so sizeof is 3, and the NUL in the middle shows that
    // the count sets the length.
    const char bytes[] = {'m', '\0', 'x'};
    ASSERT_TRUE(ZqMemoryFiles::Set("Data/a.dat", bytes, sizeof bytes));
    EXPECT_EQ(readAll("Data/a.dat"), std::string(bytes, sizeof bytes));
    unsigned long size = 0;
    unsigned char* data = ZqFileUtils::GetFileDataQuiet("Data/a.dat", "rb", &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(size, 3u);
    EXPECT_EQ(data[3], 0);
    delete[] data;
    ZqFileUtils::sm_findOnlyPackage = true;
    EXPECT_EQ(readAll("Data/a.dat"), std::string(bytes, sizeof bytes)) << "before the package too";
    ZqFileUtils::sm_findOnlyPackage = false;
    EXPECT_NE(ZqFileUtils::FindFileBySearchPath("Data/a.dat", false), "") << "the disk's copy is still named";

    // A null pointer with a count of 0 makes an empty file; with a count of 4, further down, it is
    // refused.
    ASSERT_TRUE(ZqMemoryFiles::Set("Data/mem_only.dat", nullptr, 0));
    EXPECT_TRUE(ZqFileUtils::IsFileExist("Data/mem_only.dat"));
    EXPECT_EQ(readAll("Data/mem_only.dat"), "");
    // The file exists only in memory and has no path to give, though IsFileExist is true. Code
    // that opens files by path does not see memory files.
    EXPECT_EQ(ZqFileUtils::FindFileBySearchPath("Data/mem_only.dat", false), "");
    ASSERT_TRUE(ZqMemoryFiles::Set("Data/mem_only.dat", "new", 3));
    EXPECT_EQ(readAll("Data/mem_only.dat"), "new") << "a later call replaces the bytes";

    {
        engine::ScopedLogCapture capture;
        EXPECT_FALSE(ZqMemoryFiles::Set("../x.dat", "a", 1));
        EXPECT_FALSE(ZqMemoryFiles::Set("/abs.dat", "a", 1));
        EXPECT_FALSE(ZqMemoryFiles::Set("", "a", 1));
        EXPECT_FALSE(ZqMemoryFiles::Set(nullptr, "a", 1));
        EXPECT_FALSE(ZqMemoryFiles::Set("Data/b.dat", nullptr, 4));
        // The count, 2 to the power 40, must be refused before any copy, as the pointer has only
        // two bytes behind it.
        EXPECT_FALSE(ZqMemoryFiles::Set("Data/b.dat", "a", size_t(1) << 40));
        // Six refused calls, one line each.
        EXPECT_EQ(capture.lines(), 6) << capture.text();
    }
    EXPECT_FALSE(ZqFileUtils::IsFileExist("Data/b.dat"));

    EXPECT_TRUE(ZqMemoryFiles::Remove("Data/a.dat"));
    // The first call removed the entry, so a second finds nothing and returns false.
    EXPECT_FALSE(ZqMemoryFiles::Remove("Data/a.dat"));
    EXPECT_EQ(readAll("Data/a.dat"), "dl-a") << "the folders again once removed";
    ZqMemoryFiles::Clear();
    EXPECT_FALSE(ZqFileUtils::IsFileExist("Data/mem_only.dat"));
    ASSERT_TRUE(ZqMemoryFiles::Set("Data/c.dat", "c", 1));
    ZqFileUtils::Reset();
    EXPECT_FALSE(ZqFileUtils::IsFileExist("Data/c.dat")) << "a reset forgets them";
}

TEST_F(ZqFileUtilsTest, PathsThatClimbOutOfTheContentFoldersAreRefused) {
    engine::ScopedLogCapture log;
    package.write("secret.txt", "x");
    // This leads to a file that does exist in the package, so false comes from the refusal and not
    // from a missing file. The plain name at the end of the test finds it.
    EXPECT_FALSE(ZqFileUtils::IsFileExist("Data/../secret.txt"));
    // Backslashes count as separators, so this form cannot slip past the check.
    EXPECT_FALSE(ZqFileUtils::IsFileExist("..\\secret.txt"));
    EXPECT_TRUE(log.contains("refused"));
    EXPECT_TRUE(ZqFileUtils::IsFileExist("secret.txt"));
}

TEST_F(ZqFileUtilsTest, LookupsAreCachedUntilClearSearchPath) {
    EXPECT_EQ(readAll("Data/only_pkg.dat"), "pkg-only");
    downloaded.write("Data/only_pkg.dat", "patched");
    // The downloaded copy would win a new lookup, but the cached one still leads to the package.
    EXPECT_EQ(readAll("Data/only_pkg.dat"), "pkg-only");
    ZqFileUtils::ClearSearchPath();
    EXPECT_EQ(readAll("Data/only_pkg.dat"), "patched");
}

TEST_F(ZqFileUtilsTest, FindFileBySearchPathGivesTheFullPathOrTheNameBack) {
    EXPECT_EQ(ZqFileUtils::FindFileBySearchPath("Data/a.dat", true), downloaded.path() + "Data/a.dat");
    // The flag decides what a miss returns: true gives the name back unchanged, false gives an
    // empty string.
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
    // Without a locale file the update returns false and the data path is the root itself.
    EXPECT_FALSE(ZqFileUtils::UpdateCDNDataPath());
    EXPECT_EQ(ZqFileUtils::GetCDNDataPath(), root.path());
    root.write("LastLocaleIDInfo.ini", "tr");
    EXPECT_TRUE(ZqFileUtils::UpdateCDNDataPath());
    EXPECT_EQ(ZqFileUtils::GetCDNDataPath(), root.path() + "_LanguagePack/tr/");
    engine::ScopedLogCapture quiet;
    root.write("LastLocaleIDInfo.ini", "../../etc");  // never a path
    // The file's text becomes a folder name, so text that would climb out is refused. The path
    // falls back to the root and does not stay on the earlier tr folder.
    EXPECT_FALSE(ZqFileUtils::UpdateCDNDataPath());
    EXPECT_EQ(ZqFileUtils::GetCDNDataPath(), root.path());
}

// A writable root the host never set is an error, not the working folder: the getters give a
// folder under which nothing can be written, and say so once.
TEST_F(ZqFileUtilsTest, UnsetWritableRootsFailClosedWithOneLogLine) {
    engine::ScopedLogCapture log;
    EXPECT_EQ(ZqFileUtils::GetAppSupportPath(), "/dev/null/");
    EXPECT_EQ(ZqFileUtils::GetCDNDataPath(), "/dev/null/");
    // Both getters depend on the same unset root, which is reported once.
    EXPECT_EQ(log.lines(), 1);
    EXPECT_TRUE(log.contains("app support path is not set"));
    // /dev/null is a device and not a folder, so nothing can be opened under it. An empty root
    // would have put the file in the working folder.
    std::ofstream out(ZqFileUtils::GetCDNDataPath() + "karoxqg.dat");
    EXPECT_FALSE(out.is_open());
    EXPECT_EQ(ZqFileUtils::GetTmpPath(), "/dev/null/");
    EXPECT_EQ(ZqFileUtils::GetWritablePath(), "/dev/null/");
    // The temporary and writable getters bring the count from 1 to 3; the failed update after them
    // adds nothing.
    EXPECT_EQ(log.lines(), 3);
    EXPECT_FALSE(ZqFileUtils::UpdateCDNDataPath());
    EXPECT_EQ(log.lines(), 3);

    testsupport::TempDir root;
    ZqFileUtils::SetAppSupportPath(root.path().c_str());
    // No UpdateCDNDataPath call is needed: the earlier /dev/null/ answer was not kept.
    EXPECT_EQ(ZqFileUtils::GetCDNDataPath(), root.path());  // the CDN data path follows the root once set
    EXPECT_EQ(ZqFileUtils::GetWritablePath(), root.path());
    EXPECT_EQ(log.lines(), 3);
}

TEST(ZqFileUtilsNames, ExtractFileNameAndFolder) {
    EXPECT_EQ(ZqFileUtils::ExtractFileName("Data/Option.dat"), "Option.dat");
    EXPECT_EQ(ZqFileUtils::ExtractFileName("a\\b\\c.txt"), "c.txt");
    EXPECT_EQ(ZqFileUtils::ExtractFileName("plain"), "plain");
    // The last slash stays, so folder plus file name gives the path back; a bare name has an empty
    // folder.
    EXPECT_EQ(ZqFileUtils::ExtractFolder("spr/m3/x.zqspr"), "spr/m3/");
    EXPECT_EQ(ZqFileUtils::ExtractFolder("x"), "");
}

}  // namespace
