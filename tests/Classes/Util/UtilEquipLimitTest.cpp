// Seed open hours and the equipment limits of a seed over the own player and over decks.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Classes/Util/Account/AccountTablesFixture.h"
#include "model/Account/AccountRecords.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Data/MissionTableRecords.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Account/cPlayer.h"
#include "model/cUtil.h"
#include "support/ScopedRestore.h"

namespace {

// 2023-11-12 00:00 UTC, a Sunday (weekday 0).
constexpr int64_t kSunday = 1699747200;
// Gives a time on that Sunday in seconds, so at(13, 59) is one minute before a closing hour of 14.
constexpr int64_t at(int hour, int minute) { return kSunday + hour * 3600 + minute * 60; }

// Each test writes one limit row for a seed and checks cards, lucky items or whole decks against
// it. Skills 501 to 504 have the grades 3, 4, 1 and 2, which the slot lists in the tests are built
// from.
class UtilEquipLimit : public accounttest::AccountTables {
protected:
    void SetUp() override {
        AccountTables::SetUp();
        // The level cap is a global. savedCap took its earlier value when the fixture was
        // constructed, so it can be changed here without reaching other tests.
        MAX_PLAYER_LEVEL = 100;
        putSlots({0, 0, 0, 0});
        putSkills({skillRow(501, 3), skillRow(502, 4), skillRow(503, 1), skillRow(504, 2)});
    }
    void TearDown() override {
        AccountTables::TearDown();
    }
    void putLimit(const LimitEquipInfo& row) {
        root.putRecords("Data/seed.dat", std::vector<LimitEquipInfo>{row});
        ASSERT_TRUE(items->LoadEquipLimitedInSeedData("Data/seed.dat"));
    }
    // Starts from a row that lets nearly everything through: grades 0 to 5, four lucky items of
    // the highest grade and levels 1 to 100. A test then narrows only the bounds it is about, so a
    // refusal can be traced to them.
    static LimitEquipInfo limit(int seed) {
        LimitEquipInfo r{};
        r.Seed = seed;
        r.CharacterMin = 0;
        r.CharacterMax = 5;
        r.SkillMin = 0;
        r.SkillMax = 5;
        r.SkillCount = 4;
        r.AccountMin = 1;
        r.AccountMax = 100;
        r.Active = 1;
        return r;
    }
    void putOpenHours(const std::vector<std::vector<int32_t>>& rows) {
        std::string bytes;
        // A row is seed, weekday, opening hour and closing hour. Exactly 16 bytes are taken from
        // each, so every row given must hold all four values.
        for (const auto& r : rows) bytes.append(reinterpret_cast<const char*>(r.data()), 16);
        root.put("Data/MapRotationTime.dat", bytes);
        ASSERT_TRUE(gDataFileMan->LoadMapRotateSeedOpenTime("Data/MapRotationTime.dat"));
    }
    // The own player's lucky items by skill id (0: empty slot).
    void equip(const std::vector<int>& skills) {
        // All four slots are written, also when fewer skills are given, so nothing stays from an
        // earlier call. The uid is 9000 plus the slot: {0, 501, 504, 503} leaves slot 0 empty and
        // gives 9001, 9002 and 9003, the numbers the decks below refer to.
        for (int i = 0; i < 4; ++i) {
            const int id = i < static_cast<int>(skills.size()) ? skills[i] : 0;
            const int64_t uid = id ? 9000 + i : 0;
            if (id) addLucky(uid, id);
            me()->skillSlotinfo[i].ownedSkillUID = uid;
            me()->skillSlotinfo[i].SkillUID = id;
        }
    }
    static stDECK_INFO deck(int64_t card, const std::vector<int64_t>& lucky) {
        stDECK_INFO d;
        std::memset(&d, 0, sizeof(d));
        d.OwnedCardUID = card;
        // Lucky items past the fourth are dropped, and slots not given stay 0, which means empty.
        for (size_t i = 0; i < lucky.size() && i < 4; ++i) d.OwnedSkillUID[i] = lucky[i];
        return d;
    }

    testsupport::ScopedRestore<decltype(MAX_PLAYER_LEVEL)> savedCap{MAX_PLAYER_LEVEL};
};

TEST_F(UtilEquipLimit, OpenHoursIncludeTheOpeningHourAndMayCrossMidnight) {
    // Seed 2 opens at 22 and closes at 2, so the hour has to be at least 22 or below 2: 23:30 and
    // 1:00 are open, 2:00 and 21:59 are not. The closing hour itself is already outside.
    putOpenHours({{1, 0, 12, 14}, {2, 0, 22, 2}, {3, 0, -1, 5}});
    struct Case {
        int seed;
        int64_t time;
        bool open;
    };
    const Case cases[] = {
        {1, at(12, 0), true},  {1, at(13, 59), true}, {1, at(14, 0), false}, {1, at(11, 59), false},
        {2, at(23, 30), true}, {2, at(1, 0), true},   {2, at(2, 0), false},  {2, at(21, 59), false},
        {3, at(3, 0), true},  // -1: no limit
        {4, at(3, 0), true},  // no row at all
    };
    for (const Case& c : cases) {
        // The fixture's clock reads this variable, so setting it moves the server time for the
        // call below.
        now = c.time;
        EXPECT_EQ(cUtil::IsOnSeedOpenTime(c.seed), c.open) << "seed " << c.seed << " at " << (c.time - kSunday) / 60;
    }
    now = at(13, 0) + 86400;  // Monday: seed 1 has no row that day
    EXPECT_TRUE(cUtil::IsOnSeedOpenTime(1));
    gGlobal = nullptr;  // no server clock: closed
    // Seed 4 was open above for want of a row. Without a clock it is closed, so the missing clock
    // outweighs the missing row.
    EXPECT_FALSE(cUtil::IsOnSeedOpenTime(4));
    gGlobal = g;
}

TEST_F(UtilEquipLimit, HighestGradeCountAndEmptySlotRuleOfTheOwnPlayer) {
    LimitEquipInfo row = limit(2);
    // The highest grade allowed is 4, the grade of skill 502, and at most two items may have it.
    // Skill 501 with grade 3 does not count towards the two.
    row.SkillMax = 4;
    row.SkillCount = 2;
    putLimit(row);
    equip({502, 502, 502, 501});
    EXPECT_FALSE(cUtil::checkLimitEquipSkill(2));  // three at the highest grade, two allowed
    equip({502, 502, 501, 0});
    EXPECT_TRUE(cUtil::checkLimitEquipSkill(2));

    // The slots stay as they were, with two items at the highest grade and the fourth slot empty.
    // Only the new rule can turn the result.
    row.SkillEmptyCheck = 1;
    putLimit(row);
    EXPECT_FALSE(cUtil::checkLimitEquipSkill(2));  // the empty fourth slot
    // Any item within the grade bounds fills the gap: 503 has only grade 1.
    equip({502, 502, 501, 503});
    EXPECT_TRUE(cUtil::checkLimitEquipSkill(2));

    // A deck's empty slot is skipped whatever the row says.
    cDeckInfo* d = inv->addDeckInfo(deck(0, {9000, 9001, 0, 0}));
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(cUtil::checkDeckLimitEquipSkill(2, 0, d));
    // A missing deck has nothing to refuse and passes.
    EXPECT_TRUE(cUtil::checkDeckLimitEquipSkill(2, 0, nullptr));
}

TEST_F(UtilEquipLimit, TheOwnMinimumStaysZeroWhenSlotZeroIsEmptyButTheDeckRecordsIsNot) {
    LimitEquipInfo row = limit(3);
    row.SkillMin = 1;
    putLimit(row);
    // The grades are 3, 2 and 1 behind an empty slot 0. The lowest is 1 and would meet the
    // minimum, but the own player's check keeps 0 as its lowest and refuses. The deck check finds
    // the 1 and passes the same items.
    equip({0, 501, 504, 503});
    EXPECT_FALSE(cUtil::checkLimitEquipSkill(3));  // kept as the server expects
    EXPECT_TRUE(cUtil::checkLimitEquipItemDeck(3, deck(0, {0, 9001, 9002, 9003})));
    row.SkillMin = 2;
    putLimit(row);
    EXPECT_FALSE(cUtil::checkLimitEquipItemDeck(3, deck(0, {0, 9001, 9002, 9003})));  // grade 1 in slot 3
}

TEST_F(UtilEquipLimit, CardGradeAndEntryLevel) {
    LimitEquipInfo row = limit(1);
    row.CharacterMin = 1;
    row.CharacterMax = 3;
    row.AccountMin = 10;
    row.AccountMax = 20;
    putLimit(row);
    putItems({itemRow(100, 1), itemRow(101, 1)});
    // Card 11 has grade 4, above the maximum of 3, and card 12 has grade 2, inside the bounds of 1
    // to 3.
    addCard(11, 100, 4);
    addCard(12, 101, 2);
    EXPECT_FALSE(cUtil::checkLimitEquipCard(1, 11));
    EXPECT_TRUE(cUtil::checkLimitEquipCard(1, 12));
    EXPECT_TRUE(cUtil::checkLimitEquipCard(1, 77));  // not owned: nothing to refuse
    EXPECT_FALSE(cUtil::checkLimitEquipCard(7, 12));  // no such seed

    // Both ends of the level range belong to it: 9 is below the minimum of 10, while 20 is the
    // maximum and still gets in.
    EXPECT_FALSE(cUtil::checkEnterRoomAccount(1, 9));
    EXPECT_TRUE(cUtil::checkEnterRoomAccount(1, 20));
    EXPECT_FALSE(cUtil::checkEnterRoomAccount(0, 101));  // above the level cap, even without a row
    EXPECT_FALSE(cUtil::checkEnterRoomAccount(-1, 5));
    EXPECT_EQ(cUtil::getEnterRoomAcountMinLevel(1), 10);
    EXPECT_EQ(cUtil::getEnterRoomAcountMinLevel(0), 1);
    // For seed 9, which has no row, the answer is 111. That is above the cap of 100 set for these
    // tests, so no player level reaches it. Seed 0 has no row either but gives 1.
    EXPECT_EQ(cUtil::getEnterRoomAcountMinLevel(9), 111);

    // A deck with a card out of bounds fails before its lucky items are looked at.
    EXPECT_FALSE(cUtil::checkLimitEquipItemDeck(1, deck(11, {})));
    EXPECT_TRUE(cUtil::checkLimitEquipItemDeck(1, deck(12, {})));

    // Without the item manager the checks do not agree. Card 11 and level 9, refused above, now
    // pass and the minimum level is 0, while the deck with card 12, accepted above, is refused.
    inv->setRondelItemManager(nullptr);
    EXPECT_TRUE(cUtil::checkLimitEquipCard(1, 11));
    EXPECT_TRUE(cUtil::checkEnterRoomAccount(1, 9));
    EXPECT_EQ(cUtil::getEnterRoomAcountMinLevel(1), 0);
    EXPECT_FALSE(cUtil::checkLimitEquipItemDeck(1, deck(12, {})));
    inv->setRondelItemManager(items);
}

TEST_F(UtilEquipLimit, MainDualDeckNeedsBothDecksWithTheirMinimum) {
    EXPECT_FALSE(cUtil::isPossiblePlayMainDualDeck());
    putItems({itemRow(100, 1), itemRow(300, 3)});
    addCard(21, 100, 1);
    addCard(22, 300, 1);
    stDECK_INFO a = deck(21, {});
    // The main dual deck is a pair of type 1 decks, here 11 and 12. Each needs a card and a dice;
    // card 22 serves as the dice and may be in both.
    a.DeckType = 1;
    a.DeckNum = 11;
    a.MainDeck = 1;
    a.OwnedDiceUID = 22;
    stDECK_INFO b = a;
    b.DeckNum = 12;
    inv->addDeckInfo(a);
    EXPECT_FALSE(cUtil::isPossiblePlayMainDualDeck());  // the partner deck is missing
    // Deck 12 now exists but is incomplete, so being present is not enough.
    b.OwnedDiceUID = 0;
    inv->addDeckInfo(b);
    EXPECT_FALSE(cUtil::isPossiblePlayMainDualDeck());  // the partner deck has no dice
    b.OwnedDiceUID = 22;
    inv->addDeckInfo(b);
    EXPECT_TRUE(cUtil::isPossiblePlayMainDualDeck());
}

TEST_F(UtilEquipLimit, DualControlNeedsATeamRoomDualDecksAndAnEmptyPartnerSeat) {
    cGlobal::sharedClass()->getRoomInfo()->cTeamFlag = 0;
    // The answers come in a fixed order: 1 outside a team room, then 2 without a playable dual
    // deck, and only after those is the partner's seat looked at.
    EXPECT_EQ(cUtil::isDualControlConvertPossible(), 1);
    cGlobal::sharedClass()->getRoomInfo()->cTeamFlag = 1;
    EXPECT_EQ(cUtil::isDualControlConvertPossible(), 2);
    putItems({itemRow(100, 1), itemRow(300, 3)});
    addCard(21, 100, 1);
    addCard(22, 300, 1);
    stDECK_INFO a = deck(21, {});
    a.DeckType = 1;
    a.DeckNum = 11;
    a.MainDeck = 1;
    a.OwnedDiceUID = 22;
    stDECK_INFO b = a;
    b.DeckNum = 12;
    inv->addDeckInfo(a);
    inv->addDeckInfo(b);
    ASSERT_TRUE(cUtil::isPossiblePlayMainDualDeck());

    // The helper is shared, so it is dropped first to start without players from an earlier test.
    cInGameHelper::purgeSharedClass();
    cInGameHelper* helper = cInGameHelper::sharedClass();
    helper->setMyPosPNum(2);  // the partner is server seat 3, client slot 3
    // The own team is set in the lobby's player record. The last case puts the two players in the
    // helper on this same team.
    cGlobal::sharedClass()->GetMyPlayerInfoInLobby()->GetMatchState()[cPlayer::kMatchTeam] = 1;
    EXPECT_EQ(cUtil::isDualControlConvertPossible(), 0);  // seat 3 holds no user
    // A user uid other than 0 is what makes the seat taken. The seat is given as a server number
    // and has to be turned into the client slot first.
    USERINFO other{};
    other.userUID = 77;
    helper->SetPlayerInfo(helper->GetPNum_ByServPN(3), &other);
    EXPECT_EQ(cUtil::isDualControlConvertPossible(), 3);
    // Two players of the own team: the partner seat is held.
    other.userUID = 0;
    // The uid is back to 0, so the seat alone would give 0 again. The 3 below can only come from
    // the two players sharing team 1.
    helper->SetPlayerInfo(helper->GetPNum_ByServPN(3), &other);
    helper->GetPlayerInfo(0)->GetMatchState()[cPlayer::kMatchTeam] = 1;
    helper->GetPlayerInfo(1)->GetMatchState()[cPlayer::kMatchTeam] = 1;
    EXPECT_EQ(cUtil::isDualControlConvertPossible(), 3);
}

}  // namespace
