// Where downloaded content lives (internal or external storage) and how it moves between them.
#include "zqrender/ZqFileUtils.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include "support/TestRoot.h"

namespace {

// Returns "<null>" when there is no data, so a missing file and an empty one compare differently.
// The caller owns the buffer and frees it with delete[].
std::string readAll(const char* path) {
    unsigned long size = 0;
    unsigned char* data = ZqFileUtils::GetFileData(path, "rb", &size);
    if (!data) return "<null>";
    std::string s(reinterpret_cast<char*>(data), size);
    delete[] data;
    return s;
}

// The storage mover: a listener that records what the library reports.
struct MoveListener : ZqFileUtils::OptimizeDataStorageThread {
    // Starts at a count that no test expects, so a missing onInit call shows.
    uint64_t total = 99, done = 0;
    int completed = 0, errors = 0;
    void onInit(uint64_t t) override { total = t; }
    void onProgress(uint64_t d) override { done = d; }
    void onComplete() override { ++completed; }
    void onError() override { ++errors; }
    // Runs the whole move on the worker, with this object as the listener.
    void ThreadProc(void*) override { ZqFileUtils::optimizeDataStorageInfo(this); }
};

class DataStorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // ZqFileUtils is used through static calls, so state left by an earlier test is cleared
        // before the new roots are set.
        testsupport::resetFileUtils();
        ZqFileUtils::SetDataStorageRoots(internal.path().c_str(), external.path().c_str());
    }
    void TearDown() override { testsupport::resetFileUtils(); }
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
    // Storage 1 is external and 0 internal. The content is on internal while external is
    // preferred, so the answer is 2, and the move waits for optimizeDataStorageInfo.
    ASSERT_EQ(ZqFileUtils::initOptimize(nullptr, nullptr), 2);
    // Bytes: 4 in a.dat plus 2 in b.dat. The mover's total and done count files instead, so they
    // end at 2.
    EXPECT_EQ(ZqFileUtils::getUsedSizeCurrentStorage(), 6);
    MoveListener mover;
    ASSERT_TRUE(mover.CreateThread());
    // The listener's fields are plain integers written by the worker, so they may be read only
    // after Join.
    mover.Join();
    EXPECT_EQ(mover.total, 2u);
    EXPECT_EQ(mover.done, 2u);
    EXPECT_EQ(mover.completed, 1);
    EXPECT_EQ(mover.errors, 0);
    EXPECT_EQ(ZqFileUtils::GetAppSupportPath(), external.path());
    EXPECT_EQ(ZqFileUtils::GetCurrentDataStorage(), 1);
    // Saved while external is current. After the reset the roots are given again, and
    // loadDataStorage then selects external from the stored choice.
    ASSERT_TRUE(ZqFileUtils::saveDataStorageInfo());
    ZqFileUtils::SetDataStorageRoots(internal.path().c_str(), external.path().c_str());
    testsupport::resetFileUtils();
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
    // Captures nothing, so it can convert to a plain function pointer; the static ext lets it
    // still see this test's path.
    auto greater = [](const char* a, const char*) { return ext == a; };
    // Here 1 means the move needs no question, unlike the 2 above. The newer "2" on external then
    // replaces the "1" on internal, which stays the root.
    ASSERT_EQ(ZqFileUtils::initOptimize(nullptr, greater), 1);
    EXPECT_TRUE(ZqFileUtils::optimizeDataStorageInfo(nullptr));
    EXPECT_EQ(ZqFileUtils::GetAppSupportPath(), internal.path());
    EXPECT_EQ(readAll((internal.path() + "v.txt").c_str()), "2");
}

TEST_F(DataStorageTest, DeclinedMoveCleansOnlyTheOtherStorage) {
    internal.write("Data/a.dat", "keep");
    external.write("Data/old.dat", "stale");
    ZqFileUtils::SetPreferredDataStorage(1);
    // External is preferred but the content stays on internal. This call turns the next
    // optimizeDataStorageInfo into a cleanup of external, which still reports onComplete.
    ASSERT_TRUE(ZqFileUtils::checkOptimizeOnlyDataStorageCleanup());
    MoveListener mover;
    EXPECT_TRUE(ZqFileUtils::optimizeDataStorageInfo(&mover));
    EXPECT_EQ(mover.completed, 1);
    // A negative size means the file is gone; 0 would be an empty file.
    EXPECT_FALSE(ZqFileUtils::GetFileSize((external.path() + "Data/old.dat").c_str()) >= 0);
    EXPECT_EQ(readAll((internal.path() + "Data/a.dat").c_str()), "keep");
    EXPECT_EQ(ZqFileUtils::GetCurrentDataStorage(), 0);
}

}  // namespace
