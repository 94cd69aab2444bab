// Equipment accessors and the lucky-item skill values and description texts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/InGame/GameOverRecords.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Friend/FriendDetailRecords.h"
#include "UtilRulesFixture.h"
#include "model/Data/ClientTableRecords.h"
#include "model/cUtil.h"

namespace {

using rulestest::RulesTest;

class UtilEquip : public RulesTest {
protected:
    cPlayer* me() { return gGlobal->GetMyPlayerInfoInLobby(); }
};

// Fills the player's own USERINFO in place and reads it back through cUtil. A missing player or an
// unusable slot gives -1, nullptr or an empty list, so callers must check for these before using a
// result as a UID.
TEST_F(UtilEquip, OwnPlayerAccessorsAndMissingRecords) {
    USERINFO* u = me()->GetUserInfo();
    u->stCharInfo.ownedItemUID = 77;
    u->stCharInfo.itemInfoUID = 20001;
    u->stCharInfo.gradeType = 3;
    u->stCharInfo.EquipDiceOwnedItemUID = 88;
    // The four slots hold a positive, a zero, a negative and another positive owned UID; the list
    // further down keeps only the positive ones, in slot order, which gives 5 and 9.
    u->skillSlotinfo[0].ownedSkillUID = 5;
    u->skillSlotinfo[1].ownedSkillUID = 0;
    u->skillSlotinfo[2].ownedSkillUID = -4;
    u->skillSlotinfo[3].ownedSkillUID = 9;
    u->skillSlotinfo[3].SkillUID = 301;
    EXPECT_EQ(cUtil::IsEquipCard(me(), 77), 0);
    EXPECT_EQ(cUtil::IsEquipCard(me(), 78), -1);
    EXPECT_EQ(cUtil::IsEquipCard(nullptr, 77), -1);
    EXPECT_EQ(cUtil::getEquipCardItemGradeType(me()), 3);
    EXPECT_EQ(cUtil::getEquipDiceOwnedUID(me()), 88);
    // The cast picks the cPlayer overload, since a bare nullptr would fit the GAMEOVERUSERINFO one
    // as well.
    EXPECT_EQ(cUtil::getEquipCardItemInfoUID(static_cast<cPlayer*>(nullptr)), -1);
    // Slots outside 0..3 are never read.
    EXPECT_EQ(cUtil::getEquipSkillItemInfo(me(), 4), nullptr);
    EXPECT_EQ(cUtil::getEquipSkillItemInfo(me(), -1), nullptr);
    EXPECT_EQ(cUtil::getEquipSkillItemUID(me(), 4), -1);
    // Slot 4 reads as -1, so asking whether it holds -1 is answered with true; a caller has to
    // rule out -1 beforehand.
    EXPECT_TRUE(cUtil::IsEquipSkillItem(me(), -1, 4));
    EXPECT_EQ(cUtil::getEquipSkillItemUID(me(), 3), 301);
    EXPECT_EQ(cUtil::getEquipSkillItemOwnedItemUIDList(me()), (std::vector<int64_t>{5, 9}));
    EXPECT_TRUE(cUtil::getEquipSkillItemOwnedItemUIDList(nullptr).empty());
}

TEST_F(UtilEquip, FriendDetailAndResultLineReadTheirOwnRecords) {
    _FRIEND_DETAIL_INFO detail = datatest::zeroed<_FRIEND_DETAIL_INFO>();
    detail.charInfo.gradeType = 4;
    detail.skillSlotinfo[2].SkillUID = 44;
    detail.CardSocketInfo[1].JewelID = 3;
    EXPECT_EQ(cUtil::getEquipCardItemGradeType(&detail), 4);
    EXPECT_EQ(cUtil::getEquipSkillItemUID(&detail, 2), 44);
    const int jewel = cUtil::getEquipCardSocketInfo(&detail)[1].JewelID;
    EXPECT_EQ(jewel, 3);
    EXPECT_EQ(cUtil::getEquipSkillItemInfo(&detail, 4), nullptr);
    GAMEOVERUSERINFO line = datatest::zeroed<GAMEOVERUSERINFO>();
    line.stCharInfo.itemInfoUID = 20005;
    EXPECT_EQ(cUtil::getEquipCardItemInfoUID(&line), 20005);
    EXPECT_EQ(cUtil::getEquipCardItemInfoUID(static_cast<const GAMEOVERUSERINFO*>(nullptr)), -1);
}

// addDeck takes the deck type, the deck number, the main flag and the card. Card 500 is in decks
// 3, 5 and 7, and the main deck 5 wins over the lower number 3.
TEST_F(UtilEquip, ACardInTwoDecksReportsTheMainOneElseTheLowerKey) {
    addDeck(0, 3, false, 500);
    addDeck(0, 5, true, 500);
    addDeck(0, 7, false, 500);
    cDeckInfo* found = cUtil::getEquipRondelItemInDeckList(0, 500);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetDeckInfo()->DeckNum, 5);
    // Adding number 5 again takes its main flag away. None of the three is main then, and the
    // lowest number is reported.
    addDeck(0, 5, false, 500);
    found = cUtil::getEquipRondelItemInDeckList(0, 500);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetDeckInfo()->DeckNum, 3);
    // Dual decks are searched after the single ones.
    addDeck(1, 11, false, 600);
    found = cUtil::getEquipRondelItemInDeckListCheckAll(600);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetDeckInfo()->DeckNum, 11);
}

// The character card and the dice are both equipped, but only the card has an ability row.
// getEquipTotalAbility then returns false instead of handing back the card's share alone.
TEST_F(UtilEquip, TotalAbilityFailsWholeWithoutTheDiceRow) {
    putItems({rulestest::item(20001, 2, 7), rulestest::item(30001, 3, 0)});
    CARD_ABILITY_INFO row = rulestest::cardRow(7, 3);
    row.baseAbility[0] = 10;
    row.topAbility[0] = 30;
    putCards({row}, {0, 100, 250});
    addCard(77, 20001, 2, 0);
    addCard(88, 30001, 0, 0);
    USERINFO* u = me()->GetUserInfo();
    u->stCharInfo.ownedItemUID = 77;
    u->stCharInfo.EquipDiceOwnedItemUID = 88;
    u->stCharInfo.EquipDiceItemInfoUID = 30001;
    int card[13] = {};
    ASSERT_TRUE(cUtil::getEquipCardAbility(me(), card));
    EXPECT_EQ(card[0], 10);
    int total[13];
    // The array is prefilled with -7, so a write to its first entry before the failure would be
    // noticed.
    std::fill(std::begin(total), std::end(total), -7);
    EXPECT_FALSE(cUtil::getEquipTotalAbility(me(), total));
    EXPECT_EQ(total[0], -7);                  // untouched
    EXPECT_EQ(cUtil::GetCharType(me()), -1);  // the equipped record names no item yet
    u->stCharInfo.itemInfoUID = 20001;
    EXPECT_EQ(cUtil::GetCharType(me()), 7);
    EXPECT_EQ(cUtil::getCharacterTypeToItemInfoUID(7), 20001);
    EXPECT_EQ(cUtil::GetCardItemInfoByCharacterType(7)->itemInfoUID, 20001);
    EXPECT_EQ(cUtil::GetCardItemInfoByCharacterType(8), nullptr);
}

// The setter takes the skill type before the player, the getter the player before the skill type:
// setApplySkillValue(12, 1, 3) is found with (1, 12). Another type or another player finds
// nothing.
TEST_F(UtilEquip, AppliedSkillOfAMatchPlayer) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    helper->Init();
    helper->setApplySkillValue(12, 1, 3);
    EXPECT_TRUE(cUtil::getEquipSkillItemSkillType(1, 12));
    EXPECT_FALSE(cUtil::getEquipSkillItemSkillType(1, 13));
    EXPECT_FALSE(cUtil::getEquipSkillItemSkillType(5, 12));
    helper->Init();
    EXPECT_FALSE(cUtil::getEquipSkillItemSkillType(1, 12));
}

class UtilSkill : public RulesTest {
protected:
    // A dictionary row whose template keys are "t<uid>_<mode>".
    void putDictionary(const std::vector<int>& uids) {
        // One row per UID goes into a data file and is read back by the loader. A description is
        // then found in two steps: UID and mode give a key, and the key gives the text.
        std::vector<_LuckyItemDictionary> rows;
        for (int uid : uids) {
            _LuckyItemDictionary d = datatest::zeroed<_LuckyItemDictionary>();
            d.id = uid;
            for (int mode = 0; mode < 9; ++mode)
                std::snprintf(d.descriptionKeys[mode], sizeof d.descriptionKeys[mode], "t%d_%d", uid, mode);
            rows.push_back(d);
        }
        root.putRecords("Data/LuckyItemDictionary.dat", rows);
        ASSERT_TRUE(gDataFileMan->LoadLuckyItemDictionary("Data/LuckyItemDictionary.dat"));
    }
};

// Seven levels divide the span by 7 and count from level 0: (24 - 10) / 7 = 2, so level 3 gives 10
// + 3 * 2 = 16. Other counts divide by one less and start at level 1: (30 - 10) / 4 = 5, so level
// 3 gives 20, and level 0 stays at 10. With one level that divisor would be 0, and the low value
// is what comes back.
TEST_F(UtilSkill, ValueByLevelCountsFromZeroOnlyForSevenLevels) {
    const struct {
        int maxEnchant, low, high, level, value;
    } cases[] = {
        {7, 10, 24, 0, 10}, {7, 10, 24, 3, 16}, {7, 10, 24, 7, 24},                      // 2 per level
        {5, 10, 30, 0, 10}, {5, 10, 30, 1, 10}, {5, 10, 30, 3, 20}, {5, 10, 30, 5, 30},  // 5 per level
        {1, 10, 30, 1, 10}, {1, 10, 30, 4, 10},                                          // one level
        {3, 10, 11, 2, 10},                                                              // 0.5 truncates
    };
    for (const auto& c : cases)
        EXPECT_EQ(cUtil::calcSkillLevelValue(c.low, c.high, c.maxEnchant, c.level), c.value)
            << c.maxEnchant << " " << c.level;
}

TEST_F(UtilSkill, TableReadsAndSecondDetailOfSingleTypeSkills) {
    _SKILL_UID_INFO single = rulestest::skill(101, 5, 10, 24, 7);
    single.effect[1] = {6, 3, 9};
    single.SkillLink_Type = 1;  // both types set, but linked: dual type 1
    _SKILL_UID_INFO dual = rulestest::skill(102, 5, 10, 30, 5);
    dual.effect[1] = {5, 20, 40};
    dual.SkillLink_Type = 2;
    dual.skillactivecount_Min = 1;
    dual.skillactivecount_Max = 3;
    dual.shareType = 1;
    putSkills({single, dual});
    EXPECT_EQ(cUtil::getSkillDualType(101), 1);
    EXPECT_EQ(cUtil::getSkillDualType(102), 2);
    EXPECT_EQ(cUtil::getSkillValueWithDetailIndex(101, 1, 7), 0);
    EXPECT_EQ(cUtil::getSkillValueWithDetailIndex(102, 1, 5), 40);
    // At level 3 of 5 the first detail gives 10 + 2 * 5 = 20 and the second 20 + 2 * 5 = 30.
    EXPECT_EQ(cUtil::getSkillValueWithSkillType(102, 5, 3), 30);  // the larger of the two details
    EXPECT_EQ(cUtil::getSkillValueWithSkillType(102, 2001, 3), 0);
    // The use count grows by the same rule as the values: 1 + 2 * (3 - 1) / 4 = 2.
    EXPECT_EQ(cUtil::getApplyLimitSkillCount(102, 3), 2);
    EXPECT_EQ(cUtil::getApplyLimitSkillCount(999, 3), -1);
    EXPECT_TRUE(cUtil::IsTeamShareSkill(102));
    EXPECT_FALSE(cUtil::IsTeamShareSkill(101));

    gStrTable->setEntries({{"t101_0", "a ##skillvalue## b ##skillvalue2##"},
                           {"t101_1", "max ##skillvalue## / ##skillvalue2##"},
                           {"t102_0", "x ##skillvalue## y ##skillvalue2## n ##SkillActiveNum##"},
                           {"t102_1", "x ##skillvalue## y ##skillvalue2## n ##SkillActiveNum##"}});
    putDictionary({101, 102});
    EXPECT_EQ(cUtil::getSkillMainDescriptionByUID(101, 3, 0, false, nullptr), "a 16 b 0");
    // The maximum level takes the second detail's highest value, even of a single-type skill.
    EXPECT_EQ(cUtil::getSkillMainDescriptionByUID(101, 3, 1, false, nullptr), "max 24 / 9");
    EXPECT_EQ(cUtil::getSkillMainDescriptionByUID(102, 3, 0, false, nullptr), "x 20 y 30 n 2");
    // Mode 1 ignores the given level 0 and shows the values of the highest level: 30, 40 and 3
    // uses.
    EXPECT_EQ(cUtil::getSkillMainDescriptionByUID(102, 0, 1, false, nullptr), "x 30 y 40 n 3");
    EXPECT_EQ(cUtil::getSkillMainDescriptionByUID(102, 0, 12, false, nullptr), "");  // unknown mode
    EXPECT_EQ(cUtil::getSkillMainDescriptionByUID(555, 0, 0, false, nullptr), "");   // no dictionary row
}

// The placeholder is replaced as text, where a lone percent sign stays. Formatting is used only if
// the text has a single %d and no other conversion; %s or a second %d would read arguments that
// were not passed, so such texts come back unchanged.
TEST_F(UtilSkill, SetSkillValueStringFormatsOnlyAOneIntegerText) {
    const struct {
        const char* text;
        const char* out;
    } cases[] = {
        {"up ##skillvalue##%", "up 7%"}, {"%d%% more", "7% more"},   {"plain", "plain"},
        {"%s here", "%s here"},          {"%d and %d", "%d and %d"},
    };
    for (const auto& c : cases) {
        ZqString s = c.text;
        cUtil::setSkillValueString(s, 7);
        EXPECT_STREQ(s.c_str(), c.out) << c.text;
    }
}

// A jewel matches by its SkillType only when IsAlphaSkill is set. The alpha jewel 901 sits in the
// second socket, so the search has to go past 902 to reach it.
TEST_F(UtilSkill, OnlyAlphaJewelsOfTheTypeCountOverGivenSockets) {
    putItems({rulestest::item(901, 39), rulestest::item(902, 39)});
    std::vector<JEWEL_INFO> jewels(2, datatest::zeroed<JEWEL_INFO>());
    jewels[0].JewelID = 901;
    jewels[0].IsAlphaSkill = 1;
    jewels[0].SkillType = 5;
    jewels[0].SkillValue = 4;
    jewels[1].JewelID = 902;
    jewels[1].IsAlphaSkill = 0;
    jewels[1].SkillType = 6;
    jewels[1].SkillValue = 9;
    for (auto& j : jewels) datatest::setAt<int32_t>(j, 0, 1);  // group
    root.putRecords("Data/JewelInfo.dat", jewels);
    ASSERT_TRUE(items.LoadJewelInfo("Data/JewelInfo.dat"));
    stSOCKET_INFO sockets[3] = {{1, 902}, {1, 901}, {0, 0}};
    EXPECT_TRUE(cUtil::haveJewelWithSkillType(5, sockets));
    EXPECT_FALSE(cUtil::haveJewelWithSkillType(6, sockets));  // not an alpha jewel
    EXPECT_EQ(cUtil::getJewelInfoWithSkillType(5, sockets)->SkillValue, 4);
    EXPECT_EQ(cUtil::getJewelInfoWithSkillType(6, sockets), nullptr);

    _SKILL_UID_INFO s = rulestest::skill(103, 5, 10, 30, 5);
    putSkills({s});
    gStrTable->setEntries({{"t103_0", "v ##skillvalue##"}});
    putDictionary({103});
    // The skill itself gives 30 at level 5; the jewel's 4 is appended as text and not added to it.
    // With the flag false the sockets make no difference.
    EXPECT_EQ(cUtil::getSkillMainDescriptionByUID(103, 5, 0, true, sockets), "v 30(+4)");
    EXPECT_EQ(cUtil::getSkillMainDescriptionByUID(103, 5, 0, false, sockets), "v 30");
}

}  // namespace
