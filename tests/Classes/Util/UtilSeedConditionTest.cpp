// The texts of the seed refusal boxes and the order of the lucky-item checks.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/Util/Account/AccountTablesFixture.h"
#include "model/Data/MissionTableRecords.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"

namespace {

// A Sunday is weekday 0 in the calendar rows, and the time is midnight, so adding hours times 3600
// gives that hour of the same day.
constexpr int64_t kSunday = 1699747200;  // 2023-11-12 00:00 UTC

// Checks what the refusals say and decide without building scenes; the tests here call the text
// functions and the lucky-item check directly.
class UtilSeedCondition : public accounttest::AccountTables {
protected:
    void SetUp() override {
        AccountTables::SetUp();
        // Each template names a different set of limits, so the resulting text tells which one was
        // chosen: level, cards and lucky items, some of these, or the seed 0 forms without lucky
        // item grades.
        cStringTable::sharedClass()->setEntries({
            {"tr4834", "Open ##StartTime## to ##EndTime##"},
            {"tr4911", "L##PlayerLevel## C##MinorCharGrade##-##MaxCharGrade## P##MinorPendantGrade##-##MaxPendantGrade## x##PendantAmount##"},
            {"tr4912", "C##MinorCharGrade##-##MaxCharGrade## P##MinorPendantGrade##-##MaxPendantGrade## x##PendantAmount##"},
            {"tr4913", "L##PlayerLevel##"},
            {"tr5704", "L##PlayerLevel## C##MinorCharGrade##-##MaxCharGrade## x##PendantAmount##"},
            {"tr5705", "C##MinorCharGrade##-##MaxCharGrade## x##PendantAmount##"},
        });
    }
    void TearDown() override {
        cStringTable::sharedClass()->clear();
        AccountTables::TearDown();
    }
    // Seed stays 0 and AccountMax stays 0 from the empty initialiser; only the limits passed in
    // and Active are set.
    static LimitEquipInfo row(int accountMin, int cardMin, int cardMax, int skillMin, int skillMax, int count) {
        LimitEquipInfo r{};
        r.AccountMin = accountMin;
        r.CharacterMin = cardMin;
        r.CharacterMax = cardMax;
        r.SkillMin = skillMin;
        r.SkillMax = skillMax;
        r.SkillCount = count;
        r.Active = 1;
        return r;
    }
};

TEST_F(UtilSeedCondition, TheLimitTextFollowsTheSeedAndTheLimitsSet) {
    struct Case {
        int seed;
        LimitEquipInfo limits;
        const char* text;
    };
    // Grades 0 to 5 read C, B, A, A+, S and S+. In the second case card grades 1 to 3 give "B-A+"
    // after the template's letter C, and lucky item grades 0 to 4 give "C-S" after its P. For seed
    // 0 the lucky item grades are left out, but their count is still shown.
    const Case cases[] = {
        {3, row(20, 0, 0, 0, 0, 0), "L20"},
        {3, row(20, 1, 3, 0, 4, 2), "L20 CB-A+ PC-S x2"},
        {3, row(0, 1, 3, 2, 5, 1), "CB-A+ PA-S+ x1"},
        {0, row(0, 0, 4, 0, 2, 3), "CC-S x3"},
        {0, row(5, 2, 4, 0, 2, 3), "L5 CA-S x3"},
        {3, row(0, 0, 0, 0, 0, 0), ""},  // nothing limited: no box
        {0, row(5, 0, 0, 0, 0, 0), ""},  // seed 0 names no level alone
    };
    for (const Case& c : cases) EXPECT_EQ(cUtil::GetSeedConditionText(&c.limits, c.seed), c.text) << c.text;
    EXPECT_EQ(cUtil::GetSeedConditionText(nullptr, 3), "");
}

TEST_F(UtilSeedCondition, ClosedHoursTextNamesTodaysHours) {
    std::string bytes;
    // One row of four 32-bit values, 16 bytes: seed 4, weekday 0, open at 22, close at 2. The
    // hours run over midnight, so noon falls outside them.
    for (const std::vector<int32_t>& r : {std::vector<int32_t>{4, 0, 22, 2}}) bytes.append(reinterpret_cast<const char*>(r.data()), 16);
    root.put("Data/MapRotationTime.dat", bytes);
    ASSERT_TRUE(gDataFileMan->LoadMapRotateSeedOpenTime("Data/MapRotationTime.dat"));
    now = kSunday + 12 * 3600;
    EXPECT_FALSE(cUtil::IsOnSeedOpenTime(4));
    EXPECT_EQ(cUtil::GetSeedOpenTimeText(4), "Open 22:00 to 2:00");
    gGlobal = nullptr;  // no server clock: the text keeps its placeholders
    EXPECT_EQ(cUtil::GetSeedOpenTimeText(4), "Open ##StartTime## to ##EndTime##");
    // Put back before TearDown, which needs the global state again.
    gGlobal = g;
}

// The limits accept grades 0 to 5, so the grade 4 item passes until its count is spent. Nothing
// but the expiry can then cause the refusal.
TEST_F(UtilSeedCondition, AnExpiredLuckyItemRefusesBeforeTheGradeRules) {
    putSlots({0, 0, 0, 0});
    putSkills({skillRow(501, 4)});
    LimitEquipInfo limits = row(0, 0, 5, 0, 5, 4);
    root.putRecords("Data/seed.dat", std::vector<LimitEquipInfo>{limits});
    ASSERT_TRUE(items->LoadEquipLimitedInSeedData("Data/seed.dat"));
    cSkillItem* item = addLucky(9000, 501);
    me()->skillSlotinfo[0].ownedSkillUID = 9000;
    EXPECT_TRUE(cUtil::CheckSeedConditionLuckyItem(0));
    item->GetSkillItem()->RemainCount = 0;  // used up
    EXPECT_FALSE(cUtil::CheckSeedConditionLuckyItem(0));
    EXPECT_FALSE(cUtil::CheckSeedConditionLuckyItem(9));  // no seed row
}

}  // namespace
