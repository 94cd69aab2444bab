// The device-side list of locked cards: written scrambled, oldest first, read back onto the
// owned cards, one file per player.
#include <gtest/gtest.h>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>
#include <fstream>
#include <sstream>
#include <string>

#include "Classes/Util/Account/AccountTablesFixture.h"
#include "screens/Card/cCharacterCardScene.h"
#include "engine/Director.h"
#include "support/TempDir.h"
#include "support/TestRoot.h"
#include "zqrender/ZqFileUtils.h"

namespace {

// Drives saving and loading of the locked-card list on a real scene object and checks both the
// bytes in the file and the lock flags in the inventory. SetUp gives the player three cards and
// points the data path at a temporary directory, so the files land there. The tests set flags
// through inv, call SaveLockCardList or LoadLockCardList on scene, then look at the result through
// readLockFile or locked. The file is chosen by the player's snsUID, which one test overwrites to
// switch players.
constexpr int kCardItem = 2100;

// The file's line of each card uid used below, scrambled as the device stores it.
std::string line(int64_t uid) {
    switch (uid) {
    case 11: return "1513920234\n";
    case 12: return "1513920237\n";
    case 13: return "1513920236\n";
    case 99: return "1513920130\n";
    }
    ADD_FAILURE() << "no scrambled line for uid " << uid;
    return "";
}

class CardLockFile : public accounttest::AccountTables {
protected:
    void SetUp() override {
        AccountTables::SetUp();
        engine::Director::getInstance();
        ZqFileUtils::SetCDNDataPath(data.path().c_str());
        std::snprintf(me()->snsUID, sizeof me()->snsUID, "%s", "1000");
        putItems({itemRow(kCardItem, 2), itemRow(3100, 5)});
        for (int64_t uid : {11, 12, 13}) addCard(uid, kCardItem, 1);
        scene = cCharacterCardScene::create();
        // If create fails, the assertion leaves SetUp with scene still null; GoogleTest then skips
        // the test body but still runs TearDown, which checks for that.
        ASSERT_NE(scene, nullptr);
        scene->retain();
    }
    void TearDown() override {
        if (scene) scene->release();
        testsupport::restoreFileRoots();
        AccountTables::TearDown();
    }
    // Fixed to the id that SetUp writes to snsUID, so it does not follow a test that switches to
    // another player.
    std::string lockFile() const { return cCharacterCardScene::LockFilePath("1000"); }
    std::string readLockFile() const {
        std::ifstream in(lockFile(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void writeLockFile(const std::string& text) const {
        std::ofstream out(lockFile(), std::ios::binary | std::ios::trunc);
        out << text;
    }
    bool locked(int64_t uid) const { return inv->GetItem(uid)->getIsLock(); }

    testsupport::TempDir data;
    cCharacterCardScene* scene = nullptr;
};

TEST_F(CardLockFile, SavedLocksAreScrambledOldestFirstAndComeBackOnLoad) {
    // 13 is locked before 11, yet 11 is expected first in the file: the order of locking plays no
    // part.
    inv->GetItem(13)->setIsLock(true);
    inv->GetItem(11)->setIsLock(true);
    scene->SaveLockCardList();
    EXPECT_EQ(readLockFile(), line(11) + line(13));
    EXPECT_EQ(readLockFile().find("11\n"), std::string::npos);  // never the plain uid
    // The flags are cleared in memory so that only the file can bring them back.
    for (int64_t uid : {11, 13}) inv->GetItem(uid)->setIsLock(false);
    scene->LoadLockCardList();
    EXPECT_TRUE(locked(11));
    EXPECT_FALSE(locked(12));
    EXPECT_TRUE(locked(13));
}

TEST_F(CardLockFile, LoadingSkipsUnownedAndBrokenLinesAndDropsThemFromTheFile) {
    // 99 is well formed but not owned, and the last newline adds one more empty line after 13.
    writeLockFile(line(12) + line(99) + "not a number\n" + "\n" + line(13) + "\n");
    scene->LoadLockCardList();
    EXPECT_FALSE(locked(11));
    EXPECT_TRUE(locked(12));
    EXPECT_TRUE(locked(13));
    EXPECT_EQ(readLockFile(), line(12) + line(13));
}

TEST_F(CardLockFile, OnlyCharacterCardsAreWritten) {
    // Item 3100 was put in the table with 5 where kCardItem has 2, so the lock on this card is set
    // but its line must not be written.
    addCard(20, 3100, 1)->setIsLock(true);
    inv->GetItem(12)->setIsLock(true);
    scene->SaveLockCardList();
    EXPECT_EQ(readLockFile(), line(12));
}

TEST_F(CardLockFile, WithoutAFileNothingIsLockedAndAnEmptyFileIsWritten) {
    scene->LoadLockCardList();
    for (int64_t uid : {11, 12, 13}) EXPECT_FALSE(locked(uid)) << uid;
    // readLockFile returns an empty string for a missing file too, so opening it here is what
    // proves that it exists.
    std::ifstream in(lockFile(), std::ios::binary);
    EXPECT_TRUE(in.good());
    EXPECT_EQ(readLockFile(), "");
}

TEST_F(CardLockFile, EachPlayerHasHisOwnScrambledFileName) {
    const std::string base = ZqFileUtils::GetCDNDataPath();
    EXPECT_NE(cCharacterCardScene::LockFilePath("1000"), cCharacterCardScene::LockFilePath("1001"));
    EXPECT_EQ(cCharacterCardScene::LockFilePath("1000"), base + "1513919753");
    EXPECT_EQ(cCharacterCardScene::LockFilePath("0"), base + "1513920225");
    // A player id that is not a number is named by the 64-bit digest of its text, scrambled the
    // same way: two such players no longer share one file, and neither shares player 0's.
    EXPECT_EQ(cCharacterCardScene::LockFilePath("abc"), base + "-1792535896810208854");
    EXPECT_EQ(cCharacterCardScene::LockFilePath("12x"), base + "5003493792639071063");
    EXPECT_NE(cCharacterCardScene::LockFilePath(""), cCharacterCardScene::LockFilePath("0"));
}

}  // namespace

namespace {

TEST_F(CardLockFile, ASaveThatCannotBeWrittenWholeKeepsTheOldList) {
    writeLockFile(line(12));
    // The save writes beside the file first; when that cannot be done the old list stays.
    ASSERT_EQ(mkdir((lockFile() + ".tmp").c_str(), 0700), 0);
    inv->GetItem(13)->setIsLock(true);
    // With a directory holding the temporary name, this save cannot open that path for writing.
    scene->SaveLockCardList();
    EXPECT_EQ(readLockFile(), line(12));
    rmdir((lockFile() + ".tmp").c_str());
    scene->SaveLockCardList();
    // Only 13 is locked in memory, since the file with 12 was never loaded; a save replaces the
    // list and does not merge with it.
    EXPECT_EQ(readLockFile(), line(13));
    std::ifstream temp(lockFile() + ".tmp");
    EXPECT_FALSE(temp.good()) << "the temporary file is renamed into place";
}

TEST_F(CardLockFile, TwoPlayersWithNonNumericIdsKeepTwoLists) {
    std::snprintf(me()->snsUID, sizeof me()->snsUID, "%s", "g:alice");
    inv->GetItem(11)->setIsLock(true);
    scene->SaveLockCardList();
    std::snprintf(me()->snsUID, sizeof me()->snsUID, "%s", "g:bob");
    inv->GetItem(11)->setIsLock(false);
    inv->GetItem(12)->setIsLock(true);
    scene->SaveLockCardList();
    // Both flags are now off, so after the load 11 can only come from the first player's file, and
    // 12 only from a mix-up of the two.
    inv->GetItem(12)->setIsLock(false);
    std::snprintf(me()->snsUID, sizeof me()->snsUID, "%s", "g:alice");
    scene->LoadLockCardList();
    EXPECT_TRUE(locked(11));
    EXPECT_FALSE(locked(12)) << "bob's list did not replace alice's";
}

}  // namespace
