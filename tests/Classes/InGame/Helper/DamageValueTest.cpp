// The adventure map's damage components: the adventure level of the piece, and the boss towers a
// player holds multiplying every component.
#include <gtest/gtest.h>

#include "DamageTables.h"

namespace damagetables {
namespace {

TEST_F(DamageTables, TheAdventureComponentReadsThePiecesLevel) {
    load({{3, 1, 7}, {3, 4, 40}}, 0, 0);
    cInGameHelper* helper = cInGameHelper::sharedClass();
    EXPECT_EQ(helper->GetDemageValue(3, 1), 7);  // a new piece is at level 1
    pieces[1]->PLAYER_ADVENTURE_LEVELUP_ALARM(0, nullptr, 4, 3);
    EXPECT_EQ(helper->GetDemageValue(3, 1), 40);
    // The level's skill bonus is level x value.
    helper->setApplySkillValue(40, 1, 5);
    EXPECT_EQ(helper->GetDemageValue(3, 1), 60);
}

TEST_F(DamageTables, HeldTowersMultiplyEveryComponentByTheirOption) {
    const int level = cardLevel();
    load({{1, 2, 30}, {2, level, 50}, {3, 1, 20}, {4, 0, 10}}, 150, 200);
    cInGameHelper* helper = cInGameHelper::sharedClass();
    struct Case {
        const char* what;
        std::vector<int> towersOf1;  // towers held by server number 1
        int other;                   // towers held by server number 2
        int factorPercent;
    } cases[] = {{"no tower", {}, 0, 100},
                 {"one tower", {3}, 0, 150},
                 {"two towers", {3, 11}, 0, 200},
                 {"another player's tower", {}, 1, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int tower : kTowers) squares[tower]->setStructInfo(stSTRUCT_INFO{});
        for (int tower : c.towersOf1) own(tower, 1);
        if (c.other) own(kTowers[1], 2);
        EXPECT_EQ(helper->GetDemageValue(1, 1), 30 * c.factorPercent / 100);
        EXPECT_EQ(helper->GetDemageValue(2, 1), 50 * c.factorPercent / 100);
        EXPECT_EQ(helper->GetDemageValue(3, 1), 20 * c.factorPercent / 100);
        EXPECT_EQ(helper->GetDemageValue(4, 1), 10 * c.factorPercent / 100);
        EXPECT_EQ(helper->GetTotalDemageValue(1), 110 * c.factorPercent / 100);
    }
    // A square outside the tower type counts for nothing.
    for (int tower : kTowers) squares[tower]->setStructInfo(stSTRUCT_INFO{});
    own(4, 1);
    EXPECT_EQ(helper->GetDemageValue(1, 1), 30);
}

TEST_F(DamageTables, ATeamMatesTowerCountsInATeamRoom) {
    load({{1, 2, 30}}, 150, 200);
    cInGameHelper* helper = cInGameHelper::sharedClass();
    for (int slot = 0; slot < 4; ++slot) helper->GetPlayerInfo(slot)->GetMatchState()[cPlayer::kMatchTeam] = static_cast<uint8_t>(slot % 2 + 1);
    own(kTowers[0], 3);  // slot 3, the team of slot 1
    EXPECT_EQ(helper->GetDemageValue(1, 1), 30);
    gGlobal->getRoomInfo()->cTeamFlag = 1;
    EXPECT_EQ(helper->GetDemageValue(1, 1), 45);
    EXPECT_EQ(helper->GetDemageValue(1, 2), 30);  // the other team
}

}  // namespace
}  // namespace damagetables
