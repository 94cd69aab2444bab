// The skill value a match player applies: the best of its card's S+ and special skills, its
// card's buff skill, its equipped lucky items and, in a team room, its team-mate's shared skills.
#include <gtest/gtest.h>

#include "Classes/Util/UtilRulesFixture.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Account/GlobalRecords.h"

namespace {

constexpr int kCard = 20001;
constexpr int kCharacter = 7;
constexpr int kType = 12;

// Skills of type 12 with a constant value, so that each source shows by its own number.
_SKILL_UID_INFO constant(int uid, int value, int grade, int share = 0) {
    _SKILL_UID_INFO row = rulestest::skill(uid, kType, value, value, 10);
    row.itemGrade = grade;
    row.shareType = share;
    return row;
}

class ApplySkillValue : public rulestest::RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        helper = cInGameHelper::sharedClass();
        helper->Init();
        putItems({rulestest::item(kCard, 2, kCharacter)});
        putSkills({constant(901, 30, 2), constant(902, 45, 3), constant(903, 60, 4), constant(904, 25, 1),
                   constant(905, 80, 5, 1)});
        for (int slot = 0; slot < 4; ++slot) {
            USERINFO user{};
            user.userUID = 100 + slot;
            user.stCharInfo.itemInfoUID = kCard;
            user.stCharInfo.gradeType = 2;
            helper->SetPlayerInfo(slot, &user);
        }
    }
    void TearDown() override {
        helper->Init();
        gGlobal->getRoomInfo()->cTeamFlag = 0;
        RulesTest::TearDown();
    }
    void cardSkills(int sPlus, int special) {
        CARD_ABILITY_INFO row = rulestest::cardRow(kCharacter, 3);
        row.abilitySkill = sPlus;
        row.specialSkill = special;
        putCards({row}, {0, 100, 250});
    }
    void buff(int skill, int requiredLevel) {
        BUFF_ABILITY_INFO row = datatest::zeroed<BUFF_ABILITY_INFO>();
        row.index = 5;
        row.ability[13] = {requiredLevel, skill};
        root.putRecords("Data/BuffAbilityIndex.dat", std::vector<BUFF_ABILITY_INFO>{row});
        ASSERT_TRUE(items.LoadBuffAbilityIndexList("Data/BuffAbilityIndex.dat"));
        helper->GetPlayerInfo(1)->GetCardBuffInfo()->BuffUID = 5;
    }
    void equip(int slot, int count, std::vector<OWNED_SKILL_INFO> rows) {
        USERINFO* user = helper->GetPlayerInfo(slot)->GetUserInfo();
        user->activeSlotNum = count;
        for (size_t i = 0; i < rows.size() && i < 4; ++i) user->skillSlotinfo[i] = rows[i];
    }
    static OWNED_SKILL_INFO lucky(int skill, int subType = 0, int subValue = 0) {
        OWNED_SKILL_INFO r{};
        r.ownedSkillUID = skill;
        r.SkillUID = skill;
        r.subType = subType;
        r.subValue = subValue;
        return r;
    }
    cInGameHelper* helper = nullptr;
};

TEST_F(ApplySkillValue, TheLargestSourceWins) {
    cardSkills(901, 902);
    EXPECT_EQ(helper->getApplySkillValue(kType, 1, false), 45);  // special over S+
    int value = 0, grade = 0;
    helper->getApplyCharacterSkill(kType, 1, value, grade);
    EXPECT_EQ(value, 45);
    EXPECT_EQ(grade, 3);
    // A lucky item of 60 beats the card; its sub value counts only for its own sub type.
    equip(1, 2, {lucky(904), lucky(903)});
    EXPECT_EQ(helper->getApplySkillValue(kType, 1, false), 60);
    equip(1, 1, {lucky(904, kType, 70)});
    EXPECT_EQ(helper->getApplySkillValue(kType, 1, false), 70);
    equip(1, 1, {lucky(904, kType + 1, 70)});
    EXPECT_EQ(helper->getApplySkillValue(kType, 1, false), 45);
    // The sub value answers for its own type; other types and other slots see none of it.
    EXPECT_EQ(helper->getApplySkillValue(kType + 1, 1, false), 70);
    EXPECT_EQ(helper->getApplySkillValue(kType + 2, 1, false), 0);
    EXPECT_EQ(helper->getApplySkillValue(kType, 2, false), 45);  // the same card, no lucky item
}

TEST_F(ApplySkillValue, OutOfRangeAsksAndTooManyItemsGiveNothing) {
    cardSkills(901, -1);
    struct Case {
        int type;
        int slot;
    } outside[] = {{0, 1}, {2001, 1}, {kType, -1}, {kType, 4}};
    for (const Case& c : outside) EXPECT_EQ(helper->getApplySkillValue(c.type, c.slot, true), 0);
    equip(1, 5, {lucky(903), lucky(903), lucky(903), lucky(903)});
    EXPECT_EQ(helper->getApplySkillValue(kType, 1, false), 30);  // the card alone
    equip(1, 4, {lucky(904), lucky(904), lucky(904), lucky(903)});
    EXPECT_EQ(helper->getApplySkillValue(kType, 1, false), 60);
}

TEST_F(ApplySkillValue, TheBuffSkillNeedsItsCardLevel) {
    cardSkills(-1, -1);
    buff(903, 2);
    USERINFO* user = helper->GetPlayerInfo(1)->GetUserInfo();
    user->stCharInfo.EnchantExp = 0;  // level 1
    EXPECT_EQ(helper->getApplySkillValue(kType, 1, false), 0);
    user->stCharInfo.EnchantExp = 120;  // level 2
    EXPECT_EQ(helper->getApplySkillValue(kType, 1, false), 60);
    buff(0, 0);  // a buff without a skill
    EXPECT_EQ(helper->getApplySkillValue(kType, 1, false), 0);
}

TEST_F(ApplySkillValue, ATeamMatesSharedSkillCountsOnlyWithTeam) {
    cardSkills(905, 901);  // 905 is shared with the team
    gGlobal->getRoomInfo()->cTeamFlag = 1;
    for (int slot = 0; slot < 4; ++slot)
        helper->GetPlayerInfo(slot)->GetMatchState()[cPlayer::kMatchTeam] = static_cast<uint8_t>(slot % 2 + 1);
    // Slot 1's own card holds 905 too; take it off so the team-mate is the only source of 80.
    helper->GetPlayerInfo(1)->GetUserInfo()->stCharInfo.itemInfoUID = 0;
    EXPECT_EQ(helper->getApplySkillValue(kType, 1, false), 0);
    EXPECT_EQ(helper->getApplySkillValue(kType, 1, true), 80);
    gGlobal->getRoomInfo()->cTeamFlag = 0;
    EXPECT_EQ(helper->getApplySkillValue(kType, 1, true), 0);
}

TEST_F(ApplySkillValue, AValueTheMatchAppliedCountsAsAnotherSource) {
    cardSkills(901, -1);
    helper->setApplySkillValue(kType, 1, 20);
    EXPECT_EQ(helper->getApplySkillValue(kType, 1, false), 30);
    helper->setApplySkillValue(kType, 1, 90);
    EXPECT_EQ(helper->getApplySkillValue(kType, 1, false), 90);
}

TEST_F(ApplySkillValue, SkillEffectSpriteNeedsARecordAndAPlayer) {
    EXPECT_EQ(helper->GetSkillEffectFromChangeInfo(static_cast<SKILL_TYPE>(181), 1, 1, "CenterEffect"), nullptr);
    EXPECT_EQ(helper->GetSkillEffectFromChangeInfo(static_cast<SKILL_TYPE>(181), 1, 7, "CenterEffect"), nullptr);
}

}  // namespace
