/*
 * Runs PatchUtil against real temporary folders and archives: URL and text helpers, folder
 * creation and removal, the UTC stamp, and above all extractFile. The extraction tests write an
 * archive with contentpeer::writeZip, unpack it and then look at both the return code and what is
 * left on disk. The codes they expect are 0 for success, 1 for a null argument, 2 for an archive
 * that cannot be opened, 3 for full storage and 4 for a refused or damaged entry.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <fstream>

#include "screens/Patch/PatchUtil.h"
#include "model/Account/cGlobal.h"
#include "contentpeer/ContentArchive.h"
#include "support/ScopedRestore.h"
#include "support/TempDir.h"

using contentpeer::ZipEntry;

namespace {

// stat follows links, so a link to a folder counts as a folder here. A missing path gives false.
bool isDir(const std::string& p) {
    struct stat st;
    return stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
// lstat looks at the path itself, so a link to a file does not count as a file.
bool isFile(const std::string& p) {
    struct stat st;
    return lstat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

// The last slash of the first URL lies inside its query. Searching before cutting would keep
// "patch.json?x=" in the folder.
TEST(PatchUtil, UrlFolderCutsTheQueryBeforeLookingForTheLastSlash) {
    EXPECT_EQ(PatchUtil::getURLPath("https://h/a/b/patch.json?x=/y"), "https://h/a/b");
    EXPECT_EQ(PatchUtil::getURLPath("https://h/a/b/"), "https://h/a/b");
    EXPECT_EQ(PatchUtil::getURLPath(nullptr), "");
}

// In "a///b" the first pair becomes one slash and the scan goes on behind it, where a single slash
// is left, so the result is "a//b" and not "a/b". The second case inserts text that contains the
// pattern itself; scanning the inserted text again would never end.
TEST(PatchUtil, ReplaceScansOnAfterEachInsertion) {
    std::string s = "a///b";
    PatchUtil::replace(s, "//", "/");
    EXPECT_EQ(s, "a//b");
    std::string t = "x##A##y##A##";
    PatchUtil::replace(t, "##A##", "##A####A##");
    EXPECT_EQ(t, "x##A####A##y##A####A##");
    std::string u = "keep";
    PatchUtil::replace(u, "", "x");
    PatchUtil::replace(u, nullptr, "x");
    PatchUtil::replace(u, "e", nullptr);
    EXPECT_EQ(u, "keep");
}

// Whatever follows the last separator is taken as a file name and not created. Backslashes
// separate folders too.
TEST(PatchUtil, MakeDirectoryCreatesTheFoldersOfAFilePathOnly) {
    testsupport::TempDir dir;
    ASSERT_TRUE(PatchUtil::makeDirectory((dir.path() + "data/spr/m3/file.png").c_str()));
    EXPECT_TRUE(isDir(dir.path() + "data/spr/m3"));
    EXPECT_FALSE(isDir(dir.path() + "data/spr/m3/file.png"));
    EXPECT_TRUE(PatchUtil::makeDirectory((dir.path() + "data\\spr\\m4\\x").c_str()));
    EXPECT_TRUE(isDir(dir.path() + "data/spr/m4"));
    EXPECT_TRUE(PatchUtil::isExistDirectory(dir.path().c_str()));
    EXPECT_FALSE(PatchUtil::isDirectory((dir.path() + "nothing").c_str()));
}

// Years since 1900, months from 0, then day, hour and minute, from the device clock in UTC.
TEST(PatchUtil, StampIsTheUtcTimeInItsOwnLayout) {
    // The clock belongs to the shared cGlobal object, so it has to be put back however the test
    // ends, or later tests would read a fixed time.
    testsupport::AtScopeEnd restore([] { cGlobal::sharedClass()->setDeviceClock(nullptr); });
    cGlobal::sharedClass()->setDeviceClock([] { return int64_t{1770939000}; });  // 2026-02-12 23:30:00 UTC
    // Year 126, month 01, day 12, hour 23 and minute 30 are run together into 12601122330. The
    // value does not fit in 32 bits.
    EXPECT_EQ(PatchUtil::getNowInt6UTC(), 12601122330LL);
    cGlobal::sharedClass()->setDeviceClock([] { return int64_t{946684799}; });  // 1999-12-31 23:59:59 UTC
    // The year 99 has no leading zero, so this stamp is one digit shorter. The 59 seconds are
    // dropped, not rounded up.
    EXPECT_EQ(PatchUtil::getNowInt6UTC(), 9911312359LL);
}

TEST(PatchUtil, RemoveDirectoryRemovesLinksWithoutFollowingThem) {
    testsupport::TempDir dir, outside;
    ASSERT_TRUE(outside.write("keep/precious.txt", "x"));
    ASSERT_TRUE(dir.write("tree/a/b.txt", "y"));
    ASSERT_EQ(symlink((outside.path() + "keep").c_str(), (dir.path() + "tree/a/link").c_str()), 0);
    EXPECT_TRUE(PatchUtil::removeDirectory((dir.path() + "tree").c_str()));
    EXPECT_FALSE(isDir(dir.path() + "tree"));
    EXPECT_TRUE(isFile(outside.path() + "keep/precious.txt"));
    // The tree is already gone, and removing a missing folder reports false.
    EXPECT_FALSE(PatchUtil::removeDirectory((dir.path() + "tree").c_str()));
}

TEST(PatchUtil, ExtractsFilesAndCreatesFoldersOnTheWay) {
    testsupport::TempDir dir;
    const std::string zip = dir.path() + "p.zip";
    ASSERT_TRUE(contentpeer::writeZip(zip, {{"img/", "", ZipEntry::Directory},
                                            {"img/a.png", "png bytes"},
                                            {"Data\\b.dat", std::string(10000, 'b')}}));
    // The second list starts with an entry to show that extraction empties it rather than adding
    // to it.
    std::vector<std::string> files, extra = {"stale"};
    ASSERT_EQ(PatchUtil::extractFile(zip.c_str(), (dir.path() + "out/").c_str(), true, &files, &extra), 0);
    // Only files are listed, in archive order: the "img/" folder entry is left out, and the
    // backslash in "Data\b.dat" has become a slash.
    EXPECT_EQ(files, (std::vector<std::string>{"img/a.png", "Data/b.dat"}));
    EXPECT_TRUE(extra.empty());
    std::ifstream in(dir.path() + "out/Data/b.dat", std::ios::binary);
    std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(b, std::string(10000, 'b'));
    EXPECT_FALSE(isFile(zip));
}

TEST(PatchUtil, HostileEntriesAreRefusedBeforeAnythingIsWritten) {
    struct Case {
        const char* what;
        std::vector<ZipEntry> entries;
    };
    const std::string longName(260, 'n');
    // Each archive puts a harmless ok.txt before the refused entry. If entries were checked one at
    // a time while unpacking, ok.txt would already be on disk, so its absence shows that the whole
    // list is checked first.
    const std::vector<Case> cases = {
        {"backslash climb", {{"ok.txt", "1"}, {"..\\evil", "x"}}},
        {"slash climb", {{"ok.txt", "1"}, {"a/../../evil", "x"}}},
        {"absolute", {{"ok.txt", "1"}, {"/tmp/abs-evil", "x"}}},
        {"drive letter", {{"ok.txt", "1"}, {"C:\\evil", "x"}}},
        {"name of 260 bytes", {{"ok.txt", "1"}, {longName, "x"}}},
        {"link", {{"ok.txt", "1"}, {"link", "/etc", ZipEntry::Symlink}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir root;
        const std::string zip = root.path() + "h.zip";
        ASSERT_TRUE(contentpeer::writeZip(zip, c.entries));
        // The target lies two folders down, so a climb that did get through would land at a/evil,
        // still inside the temporary root where the checks below can see it.
        const std::string dest = root.path() + "a/b/";
        EXPECT_EQ(PatchUtil::extractFile(zip.c_str(), dest.c_str(), false, nullptr, nullptr), 4);
        EXPECT_FALSE(isFile(dest + "ok.txt"));
        EXPECT_FALSE(isFile(root.path() + "a/evil"));
        EXPECT_FALSE(isFile(root.path() + "evil"));
        EXPECT_FALSE(isFile(root.path() + "a/b/link"));
        EXPECT_TRUE(isFile(zip));
    }
    EXPECT_FALSE(isFile("/tmp/abs-evil"));
}

// The entry name is harmless by itself; it is the existing link at dest/sub that would carry the
// write into the other folder.
TEST(PatchUtil, ALinkAlreadyInTheFolderIsNotWrittenThrough) {
    testsupport::TempDir root, outside;
    const std::string zip = root.path() + "l.zip";
    ASSERT_TRUE(contentpeer::writeZip(zip, {{"sub/file.txt", "x"}}));
    ASSERT_TRUE(PatchUtil::makeDirectory((root.path() + "dest/").c_str()));
    ASSERT_EQ(symlink(outside.path().c_str(), (root.path() + "dest/sub").c_str()), 0);
    EXPECT_EQ(PatchUtil::extractFile(zip.c_str(), (root.path() + "dest/").c_str(), false, nullptr, nullptr), 4);
    EXPECT_FALSE(isFile(outside.path() + "file.txt"));
}

TEST(PatchUtil, BadArgumentsAndDamagedArchives) {
    testsupport::TempDir dir;
    EXPECT_EQ(PatchUtil::extractFile(nullptr, dir.path().c_str(), false, nullptr, nullptr), 1);
    EXPECT_EQ(PatchUtil::extractFile("x", nullptr, false, nullptr, nullptr), 1);
    EXPECT_EQ(PatchUtil::extractFile((dir.path() + "missing.zip").c_str(), dir.path().c_str(), false, nullptr, nullptr), 2);
    ASSERT_TRUE(dir.write("garbage.zip", "PK\x03\x04 this is not an archive"));
    EXPECT_EQ(PatchUtil::extractFile((dir.path() + "garbage.zip").c_str(), dir.path().c_str(), true, nullptr, nullptr), 2);
    EXPECT_FALSE(isFile(dir.path() + "garbage.zip")) << "an archive that cannot be opened is deleted too";

    // A real archive whose data is cut short: the entry cannot be read back.
    const std::string zip = dir.path() + "cut.zip";
    std::string payload;
    // A fixed seed gives the same noise on each run. Noise hardly compresses, so the entry stays
    // long enough to cover the bytes damaged below.
    uint32_t seed = 12345;
    for (int i = 0; i < 20000; ++i) {
        seed = seed * 1103515245u + 12345u;
        payload += static_cast<char>(seed >> 24);
    }
    ASSERT_TRUE(contentpeer::writeZip(zip, {{"a.bin", payload}}));
    std::ifstream in(zip, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string damaged = bytes;
    // Inverts bytes 100 to 1999 and keeps the length. The directory at the end of the zip stays
    // readable, so the archive opens and fails on its data, with 4 instead of 2.
    for (size_t i = 100; i < 2000 && i < damaged.size(); ++i) damaged[i] = static_cast<char>(damaged[i] ^ 0xFF);
    ASSERT_TRUE(dir.write("damaged.zip", damaged));
    int rc = PatchUtil::extractFile((dir.path() + "damaged.zip").c_str(), (dir.path() + "d/").c_str(), true, nullptr,
                                    nullptr);
    EXPECT_EQ(rc, 4);
    EXPECT_FALSE(isFile(dir.path() + "damaged.zip"));
}

TEST(PatchUtil, AFullStorageGivesThreeAndTheArchiveIsGone) {
    testsupport::TempDir dir;
    const std::string zip = dir.path() + "big.zip";
    ASSERT_TRUE(contentpeer::writeZip(zip, {{"big.bin", std::string(256 * 1024, 'z')}}));
    // A file-size limit stands in for a full device: writes past it fail like ENOSPC.
    struct rlimit old;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    struct sigaction ignore = {}, previous = {};
    ignore.sa_handler = SIG_IGN;
    // By default SIGXFSZ ends the process. Ignored, it lets the write return an error that
    // extractFile can report.
    sigaction(SIGXFSZ, &ignore, &previous);
    struct rlimit small = old;
    // Only the soft limit is lowered, so the process may raise it again. The archive was written
    // before this, and its 256 KiB entry cannot fit in 64 KiB.
    small.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    int rc = PatchUtil::extractFile(zip.c_str(), (dir.path() + "out/").c_str(), true, nullptr, nullptr);
    // The limit covers the whole process, so it is lifted before the checks, and before the signal
    // gets its old handling back.
    setrlimit(RLIMIT_FSIZE, &old);
    sigaction(SIGXFSZ, &previous, nullptr);
    EXPECT_EQ(rc, 3);
    EXPECT_FALSE(isFile(zip));
}
