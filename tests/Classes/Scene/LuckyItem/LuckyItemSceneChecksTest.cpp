// The lucky-item scene's answers while the lobby is shown: a sale takes the sold items out, items
// gained by another action join the inventory, an empty action list changes nothing, and a reward
// notice of another type than 2 queues nothing.
#include <vector>

#include "Classes/Scene/LuckyItem/LuckyItemSceneFixture.h"

namespace {

using luckyscenetest::Body;
using luckyscenetest::LuckyItemScene;
using luckyscenetest::kPlain;
using luckyscenetest::kOther;
using luckyscenetest::kStore;
using luckyscenetest::val;

class LuckyItemSceneChecksTest : public LuckyItemScene {
protected:
    static OWNED_SKILL_INFO owned(int64_t uid, int skill) {
        OWNED_SKILL_INFO r{};
        r.ownedSkillUID = uid;
        r.SkillUID = skill;
        r.ExpireDate = -1;
        r.RemainCount = -1;
        return r;
    }
};

TEST_F(LuckyItemSceneChecksTest, SaleTakesTheSoldItemsOutWhileTheLobbyIsShown) {
    addLucky(81, kPlain);
    addLucky(82, kPlain);
    addLucky(83, kOther);
    deliver(4224, Body().put(int64_t{120}).put(int32_t{2}).put(int64_t{81}).put(int64_t{83}));
    EXPECT_EQ(inv->GetSkillItem(81), nullptr);
    EXPECT_NE(inv->GetSkillItem(82), nullptr);
    EXPECT_EQ(inv->GetSkillItem(83), nullptr);
}

TEST_F(LuckyItemSceneChecksTest, ActionItemsJoinTheInventoryAndAnEmptyListChangesNothing) {
    deliver(8068, Body().put(int32_t{0}).put(int32_t{kStore}).put(int32_t{0}));
    EXPECT_EQ(inv->GetSkillItem(91), nullptr);
    deliver(8068, Body().put(int32_t{5}).put(int32_t{kStore}).put(int32_t{2}).put(owned(91, kPlain)).put(owned(92, kOther)));
    ASSERT_NE(inv->GetSkillItem(91), nullptr);
    ASSERT_NE(inv->GetSkillItem(92), nullptr);
    EXPECT_EQ(val(inv->GetSkillItem(92)->GetSkillItem()->SkillUID), kOther);
    // A store id without a row takes nothing.
    deliver(8068, Body().put(int32_t{5}).put(int32_t{999}).put(int32_t{1}).put(owned(93, kPlain)));
    EXPECT_EQ(inv->GetSkillItem(93), nullptr);
}

TEST_F(LuckyItemSceneChecksTest, RewardNoticeOfTypeOneIsIgnored) {
    deliver(8208, Body().put(int32_t{1}).put(int32_t{1}).put(int32_t{85}));
    EXPECT_EQ(popups()->getChildByOrder(51), nullptr);
    deliver(8208, Body().put(int32_t{1}).put(int32_t{2}).put(int32_t{85}));
    EXPECT_NE(popups()->getChildByOrder(51), nullptr);
}

}  // namespace
