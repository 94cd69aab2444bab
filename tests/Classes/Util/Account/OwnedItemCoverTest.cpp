// The face markers of owned cards and lucky items.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Classes/Util/UtilRulesFixture.h"
#include "model/Card/cAlbumManager.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/RewardTableRecords.h"

namespace {

// The item and character ids tie the item row, the card row and the owned cards of these tests
// together.
constexpr int kCardItem = 20001;
constexpr int kCharacter = 7;

// Builds the tables that the markers depend on. Each test fills a map from position to marker,
// where the marker has a kind and a value.
class Covers : public rulestest::RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        // The album manager is shared, so it is dropped here to keep one test's albums from
        // marking cards in the next.
        cAlbumManager::purgeSharedClass();
    }
    void TearDown() override {
        RulesTest::TearDown();
    }
    // Links the card item to its character's card row. The last list holds the experience steps:
    // 120 lies between 100 and 250 and so means level 2. Property 0 is a card without one.
    void cardTables(int property) {
        putItems({rulestest::item(kCardItem, 2, kCharacter)});
        CARD_ABILITY_INFO row = rulestest::cardRow(kCharacter, 3);
        row.cardProperty = property;
        putCards({row}, {0, 100, 250});
    }
    // Loads a single event row. The three numbers are copied to the start of the raw record as
    // kind, id and second id.
    void eventOn(int kind, int id, int second = 0) {
        std::vector<stNoneTableEventItemInfo> list(1);
        const int32_t entry[3] = {kind, id, second};
        std::memcpy(list[0].raw, entry, sizeof(entry));
        root.putRecords("Data/OnEventItemStock.dat", list);
        ASSERT_TRUE(gDataFileMan->LoadEventOnStockUIDList("Data/OnEventItemStock.dat"));
    }
    // Turns the map into a list in iteration order, so that same() can go through positions and
    // markers side by side.
    static std::vector<std::pair<int, stCoverOptionInfo>> list(const CoverOptionMap& map) {
        return {map.begin(), map.end()};
    }
};

// Compares position, kind and value of each entry; the sizes are checked first so that the index
// stays within both lists.
bool same(const std::vector<std::pair<int, stCoverOptionInfo>>& got,
          const std::vector<std::pair<int, stCoverOptionInfo>>& want) {
    if (got.size() != want.size()) return false;
    for (size_t i = 0; i < got.size(); ++i)
        if (got[i].first != want[i].first || got[i].second.kind != want[i].second.kind ||
            got[i].second.value != want[i].second.value)
            return false;
    return true;
}

TEST_F(Covers, AFreshPlainCardShowsNoMarker) {
    cardTables(0);
    CoverOptionMap map;
    addCard(1, kCardItem, 2, 0)->addOptionCoverInfo(map);
    EXPECT_TRUE(map.empty());
}

TEST_F(Covers, EveryCardMarkerTakesItsPosition) {
    cardTables(1);  // any property but none
    eventOn(4, kCardItem);
    cRondelItem* card = addCard(9, kCardItem, 4, 120);  // S class, level 2
    stRONDEL_ITEM_SOCKET binding{};
    // The binding names the card's own id 9; that is how the jewel in the first socket is counted
    // for this card.
    binding.OwnedItemUID = 9;
    binding.Socket[0] = stSOCKET_INFO{1, 0};
    cJewelManager::sharedClass()->AddJewelBindItem(&binding);
    CoverOptionMap map;
    card->addOptionCoverInfo(map);
    // Position 0 marks the top grade, 1 the event with value 1, and 2 the raised level. The
    // property and the jewel take the last two positions.
    EXPECT_TRUE(same(list(map), {{0, {3, 0}}, {1, {4, 1}}, {2, {5, 0}}, {3, {7, 0}}, {4, {6, 0}}}));
}

TEST_F(Covers, ACollectionCardIsMarkedWithoutAnEventAndTakenPositionsStay) {
    cardTables(0);
    cRondelItem* card = addCard(3, kCardItem, 1, 0);
    // An album not finished holds the card's item at its grade.
    ALBUM_REWARD_INFO album = datatest::zeroed<ALBUM_REWARD_INFO>();
    album.albumNum = 1;
    // The first album slot names the card's item and card[4] its grade, 1, which equals the grade
    // of the owned card.
    album.card[0] = kCardItem;
    album.card[4] = 1;
    album.onoffFlag = 1;
    root.putRecords("Data/AlbumReward.dat", std::vector<ALBUM_REWARD_INFO>{album});
    ASSERT_TRUE(items.LoadAlbumRewardInfo("Data/AlbumReward.dat"));
    // Init comes after the load, since the albums it works with come from the loaded table.
    cAlbumManager::sharedClass()->Init();
    CoverOptionMap map;
    // Position 1 is filled beforehand with a foreign marker. The card's collection marker belongs
    // there too but must not replace it.
    cRondelItem::addOptionCoverInfo(map, 9, 42, 1);
    card->addOptionCoverInfo(map);
    EXPECT_TRUE(same(list(map), {{1, {9, 42}}}));
    map.clear();
    card->addOptionCoverInfo(map);
    EXPECT_TRUE(same(list(map), {{1, {4, 0}}}));  // event value 0: a collection card only
}

TEST_F(Covers, ACardWithoutItsItemRowShowsNothing) {
    cardTables(1);
    CoverOptionMap map;
    // Grade 5 and 500 experience would earn markers, but nothing is shown without the item row.
    addCard(4, 55555, 5, 500)->addOptionCoverInfo(map);
    EXPECT_TRUE(map.empty());
}

TEST_F(Covers, LuckyItemMarkersFollowGradeEventAndEnchant) {
    _SKILL_UID_INFO top = rulestest::skill(103, 5, 10, 30, 5);
    top.itemGrade = 4;
    _SKILL_UID_INFO plain = rulestest::skill(104, 5, 10, 30, 5);
    plain.itemGrade = 3;
    putSkills({top, plain});
    eventOn(9, 0, 104);  // the second id matches any kind
    CoverOptionMap map;
    // Skill 103 has grade 4 and enchant 2, so it gets the grade and enchant markers. Skill 104, at
    // grade 3 and not enchanted, gets the event marker alone.
    addLucky(1, 103, 2)->addOptionCoverInfo(map);
    EXPECT_TRUE(same(list(map), {{0, {3, 0}}, {2, {5, 0}}}));
    map.clear();
    addLucky(2, 104, 0)->addOptionCoverInfo(map);
    EXPECT_TRUE(same(list(map), {{1, {4, 1}}}));
    map.clear();
    addLucky(3, 999, 3)->addOptionCoverInfo(map);  // no skill row
    EXPECT_TRUE(map.empty());
}

}  // namespace
