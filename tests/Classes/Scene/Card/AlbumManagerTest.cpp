// The album states built from the album table and the question whether a card belongs to an
// album that is not finished.
#include <gtest/gtest.h>

#include <cstring>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/Util/Data/DataTestSupport.h"
#include "model/Card/cAlbumManager.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RewardTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "ui/Text/cStringTable.h"
#include "engine/Log.h"
#include "zqrender/ZqFileUtils.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cPlayer.h"

namespace {

// The fixture feeds the album manager from two small tables. SetUp writes and loads the item rows
// first, then the album rows, lends the item manager to the shared inventory, and calls Init last,
// because Init builds the states from what is loaded by then. The tests change owned cards through
// the inventory and follow with UpdateAlbumManager, or write a new album table, load it and call
// Init again. Inventory and album manager are shared objects that outlast a test, so SetUp has to
// bring them to a known state.
class AlbumManager : public ::testing::Test {
protected:
    void SetUp() override {
        inv = cGlobal::sharedClass()->getInventory();
        inv->setRondelItemManager(&items);
        std::vector<_ITEM_INFO> rows;
        // These three ids get item rows. Id 999 in album 1 has none, which is why that album
        // counts 2 members and not 3.
        for (int id : {500, 501, 502}) {
            _ITEM_INFO r = datatest::zeroed<_ITEM_INFO>();
            r.itemInfoUID = id;
            r.itemType = 2;
            rows.push_back(r);
        }
        root.putRecords("Data/ItemList.dat", rows);
        ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
        // Album 1: cards 500 (grade 4) and 501 (grade 2), plus an id without an item row.
        // Album 2: card 502 at grade 1. Album 3 is switched off and holds 502 at grade 3.
        root.putRecords("Data/AlbumReward.dat",
                        std::vector<ALBUM_REWARD_INFO>{album(1, {500, 501, 999, 0}, {4, 2, 1, 0}, 1),
                                                       album(2, {502, 0, 0, 0}, {1, 0, 0, 0}, 1),
                                                       album(3, {502, 0, 0, 0}, {3, 0, 0, 0}, 0)});
        ASSERT_TRUE(items.LoadAlbumRewardInfo("Data/AlbumReward.dat"));
        std::remove(cAlbumManager::FilePath().c_str());  // no marks left by another test
        albums = cAlbumManager::sharedClass();
        // The shared manager still holds the states of an earlier test until Init rebuilds them,
        // so this comes after both loads and after the marks file is gone.
        albums->Init();
    }
    void TearDown() override {
        // The item manager is a member of the fixture and dies with it, while the inventory lives
        // on. Without this reset the inventory would keep a pointer to a destroyed object.
        inv->setRondelItemManager(nullptr);
    }
    // Builds one table row. Slots 0 to 3 of the card array take the item ids and slots 4 to 7 the
    // grades, so slot i pairs with slot 4 + i: for album 1, card[0] is 500 and card[4] is its
    // grade 4. Both vectors need four entries, with 0 for an unused slot.
    static ALBUM_REWARD_INFO album(int num, std::vector<int> ids, std::vector<int> grades, int on) {
        ALBUM_REWARD_INFO r = datatest::zeroed<ALBUM_REWARD_INFO>();
        r.albumNum = num;
        for (int i = 0; i < 4; ++i) {
            r.card[i] = ids[i];
            r.card[4 + i] = grades[i];
        }
        r.onoffFlag = on;
        // The name is a string table key: album 1 is "a1", which a later test maps to "First".
        std::snprintf(r.albumName, sizeof r.albumName, "a%d", num);
        return r;
    }
    // The uid is what CheckCollectionCard and DelItem take, while item id and grade together
    // decide which album slot the card fills.
    void addCard(int64_t uid, int itemId, int grade) {
        stRONDEL_ITEM r = datatest::zeroed<stRONDEL_ITEM>();
        r.OwnedItemUID = uid;
        r.ItemInfoUID = itemId;
        r.gradeType = grade;
        r.shUseDay = -1;
        r.shUseNum = -1;
        inv->AddItem(&r, false);
    }

    datatest::ContentRoot root;
    RondelItemManager items;
    cInventory* inv = nullptr;
    cAlbumManager* albums = nullptr;
    engine::ScopedLogCapture quiet;
};

TEST_F(AlbumManager, StatesComeFromTheAlbumsSwitchedOn) {
    ASSERT_NE(albums->GetAlbumInfo(1), nullptr);
    EXPECT_EQ(albums->GetAlbumInfo(1)->memberCount, 2);  // 999 has no item row
    EXPECT_EQ(albums->GetAlbumInfo(1)->state, 0);
    ASSERT_NE(albums->GetAlbumInfo(2), nullptr);
    EXPECT_EQ(albums->GetAlbumInfo(3), nullptr);
    // Album 2 is finished before album 1 so that the finish order, 1 and 2, cannot be mistaken for
    // the album number.
    albums->SetAlbumStateFinish(2);
    albums->SetAlbumStateFinish(1);
    EXPECT_EQ(albums->GetAlbumInfo(2)->state, cAlbumManager::kStateFinished);
    EXPECT_EQ(albums->GetAlbumInfo(2)->finishOrder, 1);
    EXPECT_EQ(albums->GetAlbumInfo(1)->finishOrder, 2);
    // No card is owned here, yet finishing counts the album as fully collected, 2 of 2.
    EXPECT_EQ(albums->GetAlbumInfo(1)->collected, 2);
    albums->Init();  // rebuilt: nothing finished
    EXPECT_EQ(albums->GetAlbumInfo(1)->state, 0);
}

TEST_F(AlbumManager, ACardCountsOnlyAsAMemberOfAnUnfinishedAlbumAtItsGrade) {
    addCard(10, 500, 4);
    addCard(11, 500, 3);  // another grade
    addCard(12, 502, 3);  // only the switched-off album holds it at grade 3
    addCard(13, 502, 1);
    EXPECT_TRUE(albums->CheckCollectionCard(10));
    EXPECT_FALSE(albums->CheckCollectionCard(11));
    EXPECT_FALSE(albums->CheckCollectionCard(12));
    EXPECT_TRUE(albums->CheckCollectionCard(13));
    EXPECT_FALSE(albums->CheckCollectionCard(99));  // not owned
    // Card 502 at grade 1 belongs to no other album that is switched on, so it stops counting,
    // while card 500 still has the open album 1.
    albums->SetAlbumStateFinish(2);
    EXPECT_FALSE(albums->CheckCollectionCard(13));  // its album is finished
    EXPECT_TRUE(albums->CheckCollectionCard(10));
}

// Returns the whole file and not just its first line, so a comparison also catches extra text
// after it. A file that cannot be opened gives an empty string.
std::string fileLine() {
    std::ifstream in(cAlbumManager::FilePath());
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

TEST_F(AlbumManager, ANewlyCompletedAlbumIsAnnouncedOnceAndSellingACardUndoesIt) {
    // The message needs both entries: the format, and the album's name looked up under its key.
    cStringTable::sharedClass()->setEntries({{"s4217", "done: %s"}, {"a1", "First"}});
    albums->UpdateAlbumManager();  // the first update only records
    addCard(10, 500, 4);
    addCard(11, 501, 2);
    albums->UpdateAlbumManager();
    const ALBUM_STATE_INFO* one = albums->GetAlbumInfo(1);
    EXPECT_EQ(one->state, cAlbumManager::kStateComplete);
    EXPECT_EQ(one->collected, 2);  // the member without an item row does not count
    EXPECT_EQ(one->marks[0], 1);
    EXPECT_TRUE(albums->isNewAlbum(1));
    EXPECT_EQ(one->marks[1], 1);
    EXPECT_TRUE(albums->GetNew());
    ASSERT_TRUE(albums->IsAlbumMessage());
    EXPECT_EQ(albums->GetAlbumMessage(), "done: First");
    EXPECT_EQ(albums->GetAlbumMessage(), "") << "once";
    // The fields are the new flag, the signature of the two albums switched on, the new cards as
    // item id followed by grade (500 at 4 gives 5004, 501 at 2 gives 5012), and the new album 1.
    EXPECT_EQ(fileLine(), "1,2.1.2.,5004.5012,1");
    // A card sold: back to incomplete, no longer new.
    inv->DelItem(11);
    albums->UpdateAlbumManager();
    EXPECT_EQ(albums->GetAlbumInfo(1)->state, cAlbumManager::kStateIncomplete);
    EXPECT_FALSE(albums->isNewAlbum(1));
    EXPECT_EQ(albums->GetAlbumInfo(1)->marks[1], 0);
    EXPECT_FALSE(albums->IsAlbumMessage());
    albums->HideNew();
    EXPECT_FALSE(albums->GetNew());
    // HideNew turns a mark of 1, newly collected, into 2, collected and seen. The card and album
    // lists then drop out of the file.
    EXPECT_EQ(albums->GetAlbumInfo(1)->marks[0], 2);
    EXPECT_EQ(fileLine(), "0,2.1.2.");
}

// Calling Init again plays the part of a restart: the marks have to come back from the file.
TEST_F(AlbumManager, TheMarksSurviveARestartAndAChangedTableMarksTheAlbumsNew) {
    albums->UpdateAlbumManager();
    addCard(13, 502, 1);
    albums->UpdateAlbumManager();
    albums->HideNew();
    albums->Init();  // the same table: nothing new
    EXPECT_FALSE(albums->GetNew());
    albums->UpdateAlbumManager();  // the first update after a start only records
    addCard(10, 500, 4);
    albums->UpdateAlbumManager();
    albums->Init();
    albums->UpdateAlbumManager();
    // The update just before this only records, so the 1 must come from the saved file.
    EXPECT_EQ(albums->GetAlbumInfo(1)->marks[0], 1) << "kept across the restart";
    // Clears the flag first, so that the GetNew at the end can be true only through the changed
    // table.
    albums->HideNew();
    // A table that adds an album: its signature differs from the saved one.
    root.putRecords("Data/AlbumReward.dat",
                    std::vector<ALBUM_REWARD_INFO>{album(1, {500, 501, 999, 0}, {4, 2, 1, 0}, 1),
                                                   album(2, {502, 0, 0, 0}, {1, 0, 0, 0}, 1),
                                                   album(4, {501, 0, 0, 0}, {2, 0, 0, 0}, 1)});
    ASSERT_TRUE(items.LoadAlbumRewardInfo("Data/AlbumReward.dat"));
    albums->Init();
    EXPECT_TRUE(albums->GetNew());
}

TEST_F(AlbumManager, TheListPutsUnfinishedEventAlbumsFirstAndFinishedOnesByTheirFinish) {
    std::vector<ALBUM_REWARD_INFO> rows;
    for (int num = 1; num <= 5; ++num) {
        // All five albums hold the same card, so they differ just in event flag, reward type and
        // finish.
        ALBUM_REWARD_INFO r = album(num, {500, 0, 0, 0}, {4, 0, 0, 0}, 1);
        r.eventflag = num % 2;  // 1, 3, 5 are event albums
        r.rewardType = num <= 2 ? 7 : 8;
        rows.push_back(r);
    }
    root.putRecords("Data/AlbumReward.dat", rows);
    ASSERT_TRUE(items.LoadAlbumRewardInfo("Data/AlbumReward.dat"));
    albums->Init();
    albums->SetAlbumStateFinish(1);
    albums->SetAlbumStateFinish(4);
    albums->SetAlbumStateFinish(3);
    std::vector<int> list;
    albums->GetAlbumList(list);
    // The open albums come first, event album 5 before 2. The finished ones follow with the event
    // albums ahead, latest finish first: 3 finished third and 1 first, then 4, although it
    // finished second.
    EXPECT_EQ(list, (std::vector<int>{5, 2, 3, 1, 4}));
    albums->setSortLatestType(1);
    albums->GetAlbumList(list);
    EXPECT_EQ(list, (std::vector<int>{5, 2, 3, 1, 4})) << "one album per group left open";
    albums->setSortEventType(2);
    albums->GetAlbumList(list);
    EXPECT_EQ(list, (std::vector<int>{5, 3, 1}));
    // The event filter has to be lifted, or album 2, which is no event album, would be missing
    // below.
    albums->setSortEventType(0);
    albums->setSortRewardType(7);
    albums->GetAlbumList(list);
    EXPECT_EQ(list, (std::vector<int>{2, 1}));
}

}  // namespace

namespace {

TEST_F(AlbumManager, TheSignatureSeparatesAlbumNumbersAndAnOlderFileMarksTheAlbumsChangedOnce) {
    // The separator keeps the albums {1, 23} and {12, 3} apart.
    std::vector<std::string> signatures;
    // Run together, the count 2 and the numbers give 2123 for both pairs, so a change from one to
    // the other would go unnoticed.
    for (std::vector<int> nums : {std::vector<int>{1, 23}, std::vector<int>{12, 3}}) {
        std::vector<ALBUM_REWARD_INFO> rows;
        for (int num : nums) rows.push_back(album(num, {500, 0, 0, 0}, {4, 0, 0, 0}, 1));
        root.putRecords("Data/AlbumReward.dat", rows);
        ASSERT_TRUE(items.LoadAlbumRewardInfo("Data/AlbumReward.dat"));
        albums->Init();
        signatures.push_back(albums->MakeAlbumString());
    }
    EXPECT_NE(signatures[0], signatures[1]);

    // A file whose signature was written without separators: the changed flag is set once.
    { std::ofstream(cAlbumManager::FilePath(), std::ios::trunc) << "0,2123"; }
    // The loaded table still holds albums 12 and 3, the same ones the old text names. The flag
    // comes from the different spelling alone.
    albums->Init();
    EXPECT_TRUE(albums->GetNew());
    // Saves the signature in its present form, so the next Init finds a match.
    albums->HideNew();
    albums->Init();
    EXPECT_FALSE(albums->GetNew());
    EXPECT_EQ(fileLine(), "0," + signatures[1]);
}

TEST_F(AlbumManager, EachPlayerKeepsHisOwnMarksAndAnOlderSharedFileIsTakenOverOnce) {
    USERINFO* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby()->GetUserInfo();
    // The length is bounded by the array, since the field might be filled without a terminator.
    const std::string before(me->snsUID, strnlen(me->snsUID, sizeof me->snsUID));
    const std::string shared = ZqFileUtils::GetCDNDataPath() + cAlbumManager::kFileName;
    // The uid has to change before Init runs, because the marks file path depends on it.
    auto become = [&](const char* snsUID) {
        std::snprintf(me->snsUID, sizeof me->snsUID, "%s", snsUID);
        albums->Init();
    };
    become("1000");
    const std::string mine = cAlbumManager::FilePath();
    albums->HideNew();
    become("2000");
    const std::string other = cAlbumManager::FilePath();
    EXPECT_NE(mine, other);
    EXPECT_NE(mine, shared);
    EXPECT_TRUE(albums->GetNew()) << "the other player has no marks yet";
    become("1000");
    EXPECT_FALSE(albums->GetNew());

    // An older install's shared file: a player without his own file takes it over.
    const std::string signature = albums->MakeAlbumString();
    { std::ofstream(shared, std::ios::trunc) << "0," << signature; }
    // Player 2000 had no file and saw the flag set. Player 3000 has none either, but the shared
    // file's signature matches the table, so the flag stays off.
    become("3000");
    EXPECT_FALSE(albums->GetNew());
    std::ifstream own(cAlbumManager::FilePath());
    EXPECT_TRUE(own.good());
    // The current path is still that of player 3000, so this must run before the uid is put back.
    for (const std::string& path : {mine, other, cAlbumManager::FilePath(), shared}) std::remove(path.c_str());
    std::snprintf(me->snsUID, sizeof me->snsUID, "%s", before.c_str());
}

}  // namespace
