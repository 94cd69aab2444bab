// The script manager's follow-up when an out-game guide ends on the lucky-item scene, and the
// answers that reach other screens: mail and event gains, mileage, multi enchant and reward
// notices (tests/Classes/Scene/LuckyItem/LuckyItemSceneFixture.h).
#include "Classes/Scene/LuckyItem/LuckyItemSceneFixture.h"

#include "ui/CCZqScrollLayerEx.h"
#include "screens/Card/cItemListLayer.h"
#include "screens/LuckyItem/cLuckyItemCompositeRecomposeRewardPop.h"
#include "screens/LuckyItem/cLuckyItemEnchantLayer.h"
#include "screens/LuckyItem/cLuckyMileageSystem.h"
#include "screens/Shop/cLuckyItemPopup.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "support/SceneTransition.h"

namespace {

using namespace luckyscenetest;

// Gives null when the equip layer or its list is missing, so callers must check the result; the
// scene itself must not be null.
CCZqScrollLayerEx* equipScroll(cLuckyItemInvenScene* scene) {
    cLuckyItemEquipLayer* equip = scene->getLuckyItemEquipLayer();
    cLuckyItemListLayer* list = equip ? equip->getLuckyItemEquipListLayer() : nullptr;
    return list ? list->getScrollLayer() : nullptr;
}

TEST_F(LuckyItemScene, AGuideEndingHereGivesTheListItsTouchBackOrSkipsTheReservedScene) {
    // Update returns 1 on its first call, so the guide ends within the single frame that runGuide
    // plays.
    root.put("Script/Guide/lucky.lua", "function Update(ms) return 1 end\n");
    CScriptMgr* mgr = CScriptMgr::sharedClass();
    // Plays one whole guide: load, reserve a scene, run one frame, then finish any scene
    // transition so the current scene id can be read at once. A reserved value of 0 asks for no
    // change.
    auto runGuide = [&](int reserved) {
        mgr->SetUseOutGameScript(true);
        ASSERT_TRUE(mgr->LoadScript("Script/Guide/lucky.lua"));
        mgr->setReserveChangeScene(reserved);
        engine::Director::getInstance()->mainLoop(0.033f);
        testsupport::finishSceneTransition();
        EXPECT_FALSE(mgr->GetUseOutGameScript());
    };
    showLucky();
    CCZqScrollLayerEx* scroll = equipScroll(lucky);
    ASSERT_NE(scroll, nullptr);
    // Touch is switched off by hand, so finding it on afterwards can only come from the follow-up
    // at the guide's end.
    scroll->setTouchEnabled(false);
    runGuide(0);
    EXPECT_TRUE(scroll->isTouchEnabled());
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LUCKYITEM);

    runGuide(SCENE_LOBBY);
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY) << "with the list found the reserved scene follows";

    // Without the equip list the follow-up finds no screen and the reserved change is skipped.
    showLucky();
    // Only the list is removed; the equip layer stays, so the follow-up fails at its last step.
    lucky->getLuckyItemEquipLayer()->removeChildByTag(cLuckyItemEquipLayer::kListTag, true);
    runGuide(SCENE_LOBBY);
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LUCKYITEM);
    EXPECT_EQ(mgr->getReserveChangeScene(), SCENE_LOBBY);
    // The skipped reservation is still held by the shared script manager and would otherwise carry
    // over into a later guide.
    mgr->setReserveChangeScene(0);
}

// The body of message 8068 is the action kind, the store, the count and then that many item
// records. The popup is removed after a single result so that the next check cannot find the old
// one.
TEST_F(LuckyItemScene, GainsFromOtherActionsShowTheirResultByActionKind) {
    showLucky();
    // Action 0 (mail): one item, the single result.
    deliver(8068, Body().put<int32_t>(0).put<int32_t>(kStore).put<int32_t>(1).put(record(610, kPlain)));
    EXPECT_NE(inv->GetSkillItem(610), nullptr);
    auto* single = dynamic_cast<cLuckyItemPopup*>(popups()->getInstantPopupByTag(cLuckyItemInvenScene::kSingleGachaResultTag));
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(static_cast<int64_t>(single->getOwnedSkillInfo().ownedSkillUID), 610);
    EXPECT_EQ(single->getItemtype(), kStore);
    popups()->removeInstantPopupByTag(cLuckyItemInvenScene::kSingleGachaResultTag);
    // The script system may not exist without a guide, so a null one counts as having been told
    // nothing.
    EXPECT_EQ(g_pScriptSystem ? g_pScriptSystem->getOwnedSkillUID() : 0, 0) << "no guide: nothing handed over";

    // While a guide's out-game layer exists, the script system is told the item.
    CScriptMgr::sharedClass()->SetUseOutGameScript(true);
    ASSERT_NE(g_pScriptSystem, nullptr);
    ASSERT_NE(g_pScriptSystem->getOutGameScriptLayer(), nullptr);
    deliver(8068, Body().put<int32_t>(0).put<int32_t>(kStore).put<int32_t>(1).put(record(640, kPlain)));
    EXPECT_EQ(g_pScriptSystem->getOwnedSkillUID(), 640);
    CScriptMgr::sharedClass()->SetUseOutGameScript(false);
    popups()->removeInstantPopupByTag(cLuckyItemInvenScene::kSingleGachaResultTag);

    // A currency prize is only collected: no item and no added currency.
    cCurrencyDirectNoticePopup::setIsDirectCurrency(false);
    // The flag is cleared just before, so it would be true afterwards only if this delivery had
    // set it.
    deliver(8068, Body().put<int32_t>(2).put<int32_t>(kStore).put<int32_t>(1).put(record(611, kCoinPrize)));
    EXPECT_EQ(inv->GetSkillItem(611), nullptr);
    EXPECT_FALSE(cCurrencyDirectNoticePopup::getIsDirectCurrency());
    EXPECT_EQ(popups()->getInstantPopupByTag(cLuckyItemInvenScene::kSingleGachaResultTag), nullptr) << "kind 2 shows nothing";

    // No count, an unknown store or a count past the bytes: nothing.
    const struct {
        // Each row carries one record but breaks one rule: a count of 0, store 99, or a count of
        // 2. In the last case even the one complete record must not be stored, so item 612 is
        // never owned.
        int32_t store, count;
        int records;
    } ignored[] = {{kStore, 0, 1}, {99, 1, 1}, {kStore, 2, 1}};
    for (const auto& c : ignored) {
        Body body;
        body.put<int32_t>(0).put<int32_t>(c.store).put<int32_t>(c.count);
        for (int i = 0; i < c.records; ++i) body.put(record(612, kPlain));
        deliver(8068, body);
        EXPECT_EQ(inv->GetSkillItem(612), nullptr) << c.store << " " << c.count;
    }
}

// Both list answers state their own count, and a count larger than the entries sent rejects the
// whole list instead of taking the part that fits.
TEST_F(LuckyItemScene, MileageAndMultiEnchantAnswersFillTheirStores) {
    showLucky();
    LUCKYMILEAGE_INFO a{1, 2, 300, 9001}, b{3, 4, 500, 9002};
    deliver(8045, Body().put<int32_t>(2).put(a).put(b));
    cLuckyMileageSystem* mileage = cLuckyMileageSystem::sharedClass();
    ASSERT_EQ(mileage->getGaugeQueue().size(), 2u);
    // The second entry's 500 is checked as the distance between the gauge's end points, so the
    // test does not depend on where the gauge started.
    EXPECT_EQ(mileage->getGaugeQueue()[1].toPoints - mileage->getGaugeQueue()[1].fromPoints, 500);
    EXPECT_EQ(mileage->getGaugeQueue()[1].kind, 4);
    deliver(8045, Body().put<int32_t>(3).put(a));
    EXPECT_EQ(mileage->getGaugeQueue().size(), 2u) << "a short list leaves the entries";
    deliver(8044, Body().put<uint8_t>(2));
    EXPECT_EQ(mileage->getCurrentBonus(), 2);

    // The enchant tab is selected before its layer is fetched, and the answer is delivered with
    // that layer in place.
    lucky->SelectTab(LUCKYITEM_TAB_ENCHANT);
    cLuckyItemEnchantLayer* enchant = lucky->getLuckyItemEnchantLayer();
    ASSERT_NE(enchant, nullptr);
    stOwnedSkillUID_Sub one{1, 620}, two{0, 621};
    deliver(8136, Body().put(record(600, kPlain)).put<int32_t>(3).put<int32_t>(70).put<uint16_t>(2).put(one).put(two));
    ASSERT_EQ(enchant->getMultiEnhanceResults().size(), 2u);
    EXPECT_EQ(val(enchant->getMultiEnhanceResults()[1]._ownedSkillUID_Sub), 621);
    // The two 32-bit values 3 and 70 are read as one 64-bit number, the first in the low half: 70
    // * 4294967296 + 3 = 300647710723. The short answer below fills the same eight bytes with one
    // int64_t.
    EXPECT_EQ(enchant->getFailReward(), (int64_t{70} << 32) | 3);
    EXPECT_TRUE(enchant->getEffectRunning());
    deliver(8136, Body().put(record(600, kPlain)).put<int64_t>(0).put<uint16_t>(5).put(one));
    EXPECT_EQ(enchant->getMultiEnhanceResults().size(), 2u) << "a short list adds nothing";
}

// Both values must fit: reward type 2 with event kind 85 or 103 queues a popup, while type 1 with
// kind 85 and type 2 with kind 7 queue nothing. The order number is read only for the queued
// cases.
TEST_F(LuckyItemScene, RewardNoticesQueueTheirPopupsOnlyForEventRewards) {
    const struct {
        int32_t rewardType, eventKind;
        int order;
        bool queued;
    } cases[] = {{1, 85, 51, false}, {2, 85, 51, true}, {2, 103, 49, true}, {2, 7, 51, false}};
    _EVENT_INFO_CL recompose{};
    recompose.EVENT_SEQ = 1;
    recompose.KIND = 103;
    inv->AddEventInfo(&recompose);  // the recompose reward popup is built only for a running event
    for (const auto& c : cases) {
        // The check below counts all queued popups, so those of the previous case have to go
        // first.
        popups()->removeAllOrderPopup();
        deliver(8208, Body().put<int32_t>(1).put<int32_t>(c.rewardType).put<int32_t>(c.eventKind));
        // A popup may be queued under -1 or under the lucky-item scene, so the two counts are
        // added and either one is enough.
        EXPECT_EQ(
            popups()->getSceneOrderPopupCount(-1) + popups()->getSceneOrderPopupCount(SCENE_LUCKYITEM) > 0,
            c.queued)
            << c.rewardType << " " << c.eventKind;
        if (c.queued) {
            // The popup may still be waiting or may already be on screen by now; both count as
            // queued.
            EXPECT_TRUE(popups()->getNotShowPopupCountByOrder(c.order) > 0 || popups()->getChildByOrder(c.order)) << c.eventKind;
        }
    }
    popups()->removeAllOrderPopup();
}

}  // namespace
