// The key every derived-key table forms from its record: the integers and bytes named by the
// table's rule, at their offsets, combined as the rule says.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/DataFileLoader.h"
#include "model/Data/DiceJewelRecords.h"
#include "model/Data/EventTableRecords.h"
#include "model/Data/GlobalDataRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/ItemTableRecords.h"
#include "model/Data/LeagueTableRecords.h"
#include "model/Data/MissionTableRecords.h"
#include "model/Data/RewardTableRecords.h"
#include "model/Data/RgnRecords.h"
#include "model/Data/ShopTableRecords.h"

namespace {

using datatest::ContentRoot;

// A record whose integers at offsets 0, 4, 8, 12 and 16 are 1 to 5 (as far as it reaches).
template <class T>
T numbered() {
    // Bytes past the numbered integers stay 0, so a rule that read further than offset 16 would
    // change the expected key.
    auto rec = datatest::zeroed<T>();
    // The size check comes before the write and keeps setAt inside short records: a 12-byte record
    // gets 1, 2 and 3 and nothing more.
    for (size_t offset = 0; offset + 4 <= sizeof(T) && offset <= 16; offset += 4)
        datatest::setAt<int32_t>(rec, offset, static_cast<int32_t>(offset / 4 + 1));
    return rec;
}

// The keys under which the map (or multimap) loader files the record.
template <class T, class Table>
std::vector<int> keysOf(const ContentRoot& root, const T& rec, bool (*load)(Table*, const char*)) {
    // Each call overwrites the same file with a single record, so a successful load yields one
    // key.
    root.putRecords("Data/Keyed.dat", std::vector<T>{rec});
    Table table;
    std::vector<int> keys;
    // A refused load returns no keys, so the comparison with a one-element vector fails and the
    // test can go on to the next table.
    if (!load(&table, "Data/Keyed.dat")) return keys;
    for (const auto& entry : table) keys.push_back(entry.first);
    return keys;
}

// The record type alone picks the table type and the loader instantiation whose address is passed,
// so a key rule specific to T is the one exercised.
template <class T>
std::vector<int> mapKeys(const ContentRoot& root, const T& rec) {
    return keysOf<T, std::map<int, T>>(root, rec, &LoadExcelDataToMap<int, T>);
}
// The multimap loader is a separate template, so tables loaded through it are checked through it
// too.
template <class T>
std::vector<int> multiKeys(const ContentRoot& root, const T& rec) {
    return keysOf<T, std::multimap<int, T>>(root, rec, &LoadExcelDataToMultiMap<int, T>);
}

// Expected keys are written as formulas over the numbered integers, so each digit shows the offset
// it came from. For 2 * 10000 + 1 the integer at offset 4 is scaled and the one at offset 0 is
// added, giving 20001.
TEST(DataFileKeysChecks, DerivedKeysFollowTheirRules) {
    ContentRoot root;
    using V = std::vector<int>;
    // i32:n = n / 4 + 1
    EXPECT_EQ(mapKeys(root, numbered<L45_MULTI_ATTEND_REWARD_INFO>()), V{2 * 10000 + 1});
    // The factor 3 stands at offset 8: the integer at offset 4 is skipped, and the key is 13.
    EXPECT_EQ(mapKeys(root, numbered<TICKET_GROW>()), V{1 * 10 + 3});
    EXPECT_EQ(mapKeys(root, numbered<JEWEL_INFO>()), V{2});
    EXPECT_EQ(mapKeys(root, numbered<TREASURE_PVE_STAGE>()), V{1 * 1000000 + 2 * 1000 + 3});
    EXPECT_EQ(mapKeys(root, numbered<TREASURE_DICE_PROBARBILITY>()), V{1 * 1000 + 2});
    EXPECT_EQ(mapKeys(root, numbered<TREASURE_RETRY_PRICE>()), V{1 * 1000 + 2});
    EXPECT_EQ(mapKeys(root, numbered<TREASURE_ATTACK_REWARD>()), V{1 * 100 + 2});
    EXPECT_EQ(mapKeys(root, numbered<_WORLD_TOUR_REGION>()), V{1 * 100 + 2});
    // Four integers from offsets 4 to 16 are packed into 2030405; the one at offset 0 takes no
    // part.
    EXPECT_EQ(multiKeys(root, numbered<MAP_EVENT_INFO>()), V{2 * 1000000 + 3 * 10000 + 4 * 100 + 5});
    EXPECT_EQ(mapKeys(root, numbered<INSTANT_PRICE_INFO>()), V{1 * 100 + 2});
    EXPECT_EQ(mapKeys(root, numbered<EVENT_MACOU_REWARD>()), V{1 * 1000 + 2});
    EXPECT_EQ(mapKeys(root, numbered<PackageTicketReward>()), V{1 * 100 + 2});
    EXPECT_EQ(mapKeys(root, numbered<CHAMPION_MATCH_SCORE_MODIFIER>()), V{2});
    EXPECT_EQ(mapKeys(root, numbered<RPS_REWARD>()), V{2});
    EXPECT_EQ(mapKeys(root, numbered<_SHOP_PACKAGE>()), V{1 + 200000000});
    EXPECT_EQ(mapKeys(root, numbered<DICE_ABILITY_ALL>()), V{1 * 100 + 2});
    EXPECT_EQ(mapKeys(root, numbered<_ITEM_INFO>()), V{2});
    EXPECT_EQ(mapKeys(root, numbered<_NEW_PIECE_STORE>()), V{2});
    EXPECT_EQ(multiKeys(root, numbered<MAP_ROTATION_SEED_OPEN_TIME>()), V{1 * 10 + 2});
    // The later integer, at offset 8, is the scaled one: 3002, not 2003.
    EXPECT_EQ(mapKeys(root, numbered<USER_ATT_DOMI>()), V{3 * 1000 + 2});
    EXPECT_EQ(mapKeys(root, numbered<stFlyingItemInfo>()), V{3 * 1000 + 4});

    // Keys with bytes: byte:4 and byte:5 set on their own.
    auto period = numbered<stPERIOD_ITEM>();
    // Offset 4 already holds the low byte of the integer 2. Writing 6 over it makes the key 16.
    datatest::setAt<uint8_t>(period, 4, 6);
    EXPECT_EQ(mapKeys(root, period), V{1 * 10 + 6});
    auto missionItem = numbered<_MISSION_ITEM>();
    // Different values in the two neighbouring bytes show their order: 10607, where swapped bytes
    // would give 10706.
    datatest::setAt<uint8_t>(missionItem, 4, 6);
    datatest::setAt<uint8_t>(missionItem, 5, 7);
    EXPECT_EQ(mapKeys(root, missionItem), V{1 * 10000 + 6 * 100 + 7});
    auto familyReward = numbered<stFAMILY_MISSION_REWARD>();
    datatest::setAt<uint8_t>(familyReward, 4, 6);
    datatest::setAt<uint8_t>(familyReward, 5, 7);
    EXPECT_EQ(mapKeys(root, familyReward), V{1 * 10000 + 6 * 100 + 7});
    // This rule reads two 16-bit values, so the record starts from zero instead of from 32-bit
    // numbers that would cover both. The key is 300009.
    auto group = datatest::zeroed<stOption_Group>();
    datatest::setAt<int16_t>(group, 0, 3);
    datatest::setAt<int16_t>(group, 2, 9);
    EXPECT_EQ(mapKeys(root, group), V{3 * 100000 + 9});
}

}  // namespace
