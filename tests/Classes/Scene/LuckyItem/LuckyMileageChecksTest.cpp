// The mileage gauge's points over successive updates: the first update takes the player's points
// as both previous and current, a later one keeps the earlier points as previous, and a gain
// starts from the current points with the grade and kind of the server's record.
#include "Classes/Scene/LuckyItem/LuckyItemSceneFixture.h"
#include "screens/LuckyItem/cLuckyMileageSystem.h"

namespace {

using luckyscenetest::LuckyItemScene;

class LuckyMileageChecksTest : public LuckyItemScene {
protected:
    static LUCKYMILEAGE_INFO gain(int points) {
        LUCKYMILEAGE_INFO info{};
        info.luckyMileageGrade = 2;
        info.luckyMileageKind = 1;
        info.luckyMileage = points;
        info.ownedSkillUID = 5;
        return info;
    }
};

TEST_F(LuckyMileageChecksTest, UpdatesKeepThePreviousPointsAndGainsStartFromTheCurrent) {
    cLuckyMileageSystem* sys = cLuckyMileageSystem::sharedClass();
    sys->Init();
    const int step = sys->getStep();
    const int bonuses = sys->getBonusCount();
    ASSERT_GT(step, 0);
    const int size = step * bonuses;
    me()->tLuckyMileage = size - step - step / 2;  // one and a half steps short of full
    EXPECT_EQ(sys->UpdateLuckyMileage(), bonuses - 2);
    EXPECT_EQ(sys->getPreviousPoints(), sys->getCurrentPoints());
    sys->ClearLuckyMileageInfo();
    sys->AddLuckyMileageInfo(gain(step));
    const std::vector<LuckyMileageGauge>& q = sys->getGaugeQueue();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].fromPoints, size - step - step / 2);
    EXPECT_EQ(q[0].fromBonus, bonuses - 2);
    EXPECT_EQ(q[0].grade, 2);
    EXPECT_EQ(q[0].kind, 1);
    // A second update keeps the earlier points as the previous ones.
    me()->tLuckyMileage = size;
    EXPECT_EQ(sys->UpdateLuckyMileage(), bonuses);
    EXPECT_EQ(sys->getPreviousPoints(), size - step - step / 2);
    EXPECT_EQ(sys->getGaugeQueue().size(), 1u);
}

}  // namespace
