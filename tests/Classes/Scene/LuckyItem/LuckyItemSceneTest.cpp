// The lucky-item scene's answers, its sort popup, the equip tab's requests and the empty-slot
// tooltip, driven through the production message road (tests/Classes/Scene/LuckyItem/
// LuckyItemSceneFixture.h).
#include "Classes/Scene/Card/EncyclopediaFrameFixture.h"
#include "Classes/Scene/LuckyItem/LuckyItemSceneFixture.h"

#include "ui/CCZqUILayerEx.h"
#include "screens/LuckyItem/cLuckyItemEnchantLayer.h"
#include "screens/Shop/cItemShopTabPopup.h"
#include "support/ShopFrame.h"

namespace {

using namespace luckyscenetest;

// Message 4225 carries an int32 slot index and then an int64 owned uid, where uid -1 empties the
// slot. The steps build on each other: the answer for slot 2 uses up the last max-enhance alert,
// and only then does the answer for slot 3 get as far as the balloon about the locked slot.
TEST_F(LuckyItemScene, EquipAnswerFillsOrEmptiesTheSlotAndShowsTheBalloonForFiveSeconds) {
    addLucky(501, kPlain, 6);
    addLucky(502, kOther);
    // Slot 1 starts occupied so that the first answer has something to clear. An emptied slot
    // reads -1 as owned uid, while a slot that was never touched reads 0, as slot 0 does at the
    // end of the test.
    me()->skillSlotinfo[1] = record(777, kOther);
    showLucky();
    cOption* option = g->getOption();
    option->setEquipLuckyItemMaxEnhanceAlert(true);
    // At 4, one more alert is allowed: the next equip raises the count to 5, and the equip after
    // that no longer shows this balloon.
    option->setEquipLuckyItemMaxEnhanceAlertCount(4);

    deliver(4225, Body().put<int32_t>(1).put<int64_t>(-1));
    EXPECT_EQ(val(me()->skillSlotinfo[1].ownedSkillUID), -1);
    EXPECT_EQ(val(me()->skillSlotinfo[1].SkillUID), 0);
    EXPECT_EQ(balloonText(), "") << "an emptied slot shows no balloon";

    deliver(4225, Body().put<int32_t>(2).put<int64_t>(501));
    EXPECT_EQ(val(me()->skillSlotinfo[2].ownedSkillUID), 501);
    // The message holds no enchant value, so the 6 has to come from the owned item 501 as it was
    // added above.
    EXPECT_EQ(val(me()->skillSlotinfo[2].enchantNum), 6);
    EXPECT_EQ(balloonText(), "Alert3:max soon");
    EXPECT_EQ(option->getEquipLuckyItemMaxEnhanceAlertCount(), 5);
    // The extra 0.1 s puts the step clearly past the balloon's life, so the check doesn't hang on
    // an exact float comparison.
    engine::Director::getInstance()->mainLoop(cLuckyItemInvenScene::kSlotBalloonLife + 0.1f);
    EXPECT_EQ(balloonText(), "") << "gone after five seconds";

    // The alert count is used up; slot 3 needs a card of grade 4.
    deliver(4225, Body().put<int32_t>(3).put<int64_t>(502));
    // The text counts slots from one: slot index 3 in the message is "slot 4" for the player.
    EXPECT_EQ(balloonText(), "Alert4:slot 4 locked");
    engine::Director::getInstance()->mainLoop(cLuckyItemInvenScene::kSlotBalloonLife + 0.1f);
    EXPECT_EQ(balloonText(), "");

    // A slot outside 0-3 or a short body changes nothing.
    deliver(4225, Body().put<int32_t>(4).put<int64_t>(502));
    // Two int32 values make 8 bytes, four fewer than a slot and a uid take. Slot 0 is a valid
    // index, so only the length can stop this message, and slot 0 must keep its 0.
    deliver(4225, Body().put<int32_t>(0).put<int32_t>(1));
    EXPECT_EQ(val(me()->skillSlotinfo[0].ownedSkillUID), 0);
}

// Message 4223 is the box answer: an int32, the store id, a record count and the records. Message
// 4224 is the sale answer: an int64, a count and that many owned uids. The sale at the end needs
// items 602 and 603 from the earlier box answer, so the order of the steps matters.
TEST_F(LuckyItemScene, BoxAnswerAddsItemsOrCurrencyAndChecksItsCount) {
    // The flag is static and outlives a single test, so it is lowered first. Otherwise a value
    // left by another test could satisfy the check for true below.
    cCurrencyDirectNoticePopup::setIsDirectCurrency(false);
    showLucky();
    // One currency prize from a box without a draw: no item, the added-currency path instead.
    deliver(4223, Body().put<int32_t>(0).put<int32_t>(kCurrencyStore).put<int32_t>(1).put(record(601, kCoinPrize)));
    EXPECT_EQ(inv->GetSkillItem(601), nullptr);
    EXPECT_TRUE(cCurrencyDirectNoticePopup::getIsDirectCurrency());
    ASSERT_EQ(cCurrencyDirectNoticePopup::PendingList().size(), 1u);
    EXPECT_EQ(val(cCurrencyDirectNoticePopup::PendingList()[0].CurrencyType), 2);
    EXPECT_EQ(val(cCurrencyDirectNoticePopup::PendingList()[0].value), 40);
    EXPECT_EQ(lucky->m_nDirectCurrencyPopType, 1) << "the added-currency notice of kind 1 follows";
    // The pending list is static too. An entry left here would be added to the next reader's list
    // and break any check on its size.
    cCurrencyDirectNoticePopup::PendingList().clear();
    EXPECT_EQ(popups()->getInstantPopupByTag(cLuckyItemInvenScene::kMultiGachaResultTag), nullptr);
    EXPECT_EQ(popups()->getInstantPopupByTag(cLuckyItemInvenScene::kSingleGachaResultTag), nullptr);
    cCurrencyDirectNoticePopup::setIsDirectCurrency(false);

    // Two records of a box drawn with the piece shop open on top: both owned and the list result
    // opens.
    testsupport::ShopFrame frame;
    ASSERT_TRUE(frame.install());
    cItemShopTabPopup* shop = cItemShopTabPopup::node();
    // A failed init also ends as a null pointer, so the one assertion below catches both a missing
    // node and a popup that could not be built.
    if (shop && !shop->initItemShopTabPopup(1, 6)) shop = nullptr;
    ASSERT_NE(shop, nullptr);
    shop->setTabInfo(3, 0);
    shop->setTypePopupEx(type_CCZqPopupEx_Scene_Popup);
    popups()->instantPopupCurSceneAddChild(shop, 156, false);
    deliver(4223, Body().put<int32_t>(0).put<int32_t>(kStore).put<int32_t>(2).put(record(602, kPlain)).put(record(603, kOther)));
    EXPECT_NE(inv->GetSkillItem(602), nullptr);
    EXPECT_NE(inv->GetSkillItem(603), nullptr);
    // The cast gives null both when no popup has this tag and when the popup is of another type,
    // so the assertion checks presence and type together.
    auto* result = dynamic_cast<cGachaResult*>(popups()->getInstantPopupByTag(cLuckyItemInvenScene::kMultiGachaResultTag));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getStoreId(), kStore);
    // After its start effect the result's one page holds both drawn items.
    for (int i = 0; i < 120 && result->getPageCount() == 0; ++i) engine::Director::getInstance()->mainLoop(1.0f / 60);
    // The count is of items shown, not of pages: two records give 2. The loop above allows up to
    // 120 frames of 1/60 s, two seconds of engine time, and stops at the first count other than
    // zero.
    EXPECT_EQ(result->getPageCount(), 2);

    // A count beyond the bytes or below zero ignores the whole message.
    const struct {
        int32_t count;
    } bad[] = {{2}, {-1}};
    for (const auto& c : bad) {
        // The body holds one complete, valid record in both cases. Code that stored records while
        // still reading would therefore own item 604 before it noticed the bad count.
        deliver(4223, Body().put<int32_t>(0).put<int32_t>(kStore).put<int32_t>(c.count).put(record(604, kPlain)));
        EXPECT_EQ(inv->GetSkillItem(604), nullptr) << c.count;
    }
    // The count says three but only two uids follow, so the list is one int64 short. Items 602 and
    // 603 must both survive, which shows that the length is checked before the first removal.
    deliver(4224, Body().put<int64_t>(50).put<int32_t>(3).put<int64_t>(602).put<int64_t>(603));
    EXPECT_NE(inv->GetSkillItem(602), nullptr) << "a short sale list sells nothing";
    deliver(4224, Body().put<int64_t>(50).put<int32_t>(2).put<int64_t>(602).put<int64_t>(603));
    EXPECT_EQ(inv->GetSkillItem(602), nullptr);
    EXPECT_EQ(inv->GetSkillItem(603), nullptr);
}

// Message 4319 carries the inventory size as one int32. The second half enters the scene again for
// each goto state and looks at the tab it opens on.
TEST_F(LuckyItemScene, InventorySizeNoticeAndGotoStateClamp) {
    showLucky();
    deliver(4319, Body().put<int32_t>(20));
    EXPECT_EQ(popups()->getInstantPopupByTag(cLuckyItemInvenScene::kMaxInventoryNoticeTag), nullptr);
    deliver(4319, Body().put<int32_t>(0));
    EXPECT_EQ(val(me()->MaxSkillInventory), 20) << "below 1 is ignored";
    deliver(4319, Body().put<int32_t>(25));
    EXPECT_EQ(val(me()->MaxSkillInventory), 25);
    auto* notice =
        dynamic_cast<cMaxSkillInventoryConfirmPopup*>(popups()->getInstantPopupByTag(cLuckyItemInvenScene::kMaxInventoryNoticeTag));
    ASSERT_NE(notice, nullptr);
    // The text names the size before and after the change, so the old value has to be read before
    // the new one overwrites it.
    EXPECT_EQ(notice->getText(), "from 20 to 25");

    // A state beyond the tabs is pulled to the nearest end: 7 opens the last tab, -3 the first,
    // and 1 passes through unchanged as the enchant tab.
    const struct {
        int gotoState, tab;
    } cases[] = {{7, LUCKYITEM_TAB_COMPOSE}, {-3, LUCKYITEM_TAB_EQUIP}, {1, LUCKYITEM_TAB_ENCHANT}};
    for (const auto& c : cases) {
        // The scene has to be left completely before each case, since the goto state takes effect
        // on entry. Without finishing the transition, the old scene could still be the current
        // one.
        scenes->ChangeScene(SCENE_LOBBY);
        testsupport::finishSceneTransition();
        g->setGotoState(c.gotoState);
        showLucky();
        EXPECT_EQ(lucky->getCurrentTab(), c.tab) << c.gotoState;
        // Entering the scene uses the state up, so a later visit doesn't jump to the same tab
        // again.
        EXPECT_EQ(g->getGotoState(), 0);
        EXPECT_EQ(lucky->getGradeFilter(), cLuckyItemInvenScene::kAllGrades);
    }
}

TEST_F(LuckyItemScene, SortPopupCyclesGradesAndSavesTheSortKind) {
    // The saved kind must be in place before the scene opens, because the scene takes its sort
    // kind from this key on entry.
    engine::UserDefault::getInstance()->setIntegerForKey(cLuckyItemInvenScene::kSortKey, 2);
    showLucky();
    EXPECT_EQ(lucky->getSortType(), 2);
    lucky->ShowSortPopup(false);
    auto* popup = dynamic_cast<cLuckyItemSortPopup*>(popups()->getInstantPopupByTag(cLuckyItemInvenScene::kSortPopupTag));
    ASSERT_NE(popup, nullptr);
    std::vector<int> grades;
    // The cycle has seven values, so the eighth press proves that it closes: 5 down to 0, then 6,
    // then 5 again.
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(popup->sendCommand("<btn>grade1"));
        grades.push_back(lucky->getGradeFilter());
    }
    EXPECT_EQ(grades, (std::vector<int>{5, 4, 3, 2, 1, 0, 6, 5}));
    // Each button owns two kinds. The first press picks the even one and a repeated press the odd
    // one below it, for example 4 and then 3 for level.
    const struct {
        const char* button;
        int kind;
    } presses[] = {{"<btn>level", 4}, {"<btn>level", 3}, {"<btn>latest", 6}, {"<btn>latest", 5}, {"<btn>grade2", 2}, {"<btn>grade2", 1}};
    for (const auto& p : presses) {
        ASSERT_TRUE(popup->sendCommand(p.button));
        EXPECT_EQ(lucky->getSortType(), p.kind) << p.button;
        // The default 0 is none of the expected kinds, so a press that failed to save can't pass
        // by accident.
        EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(cLuckyItemInvenScene::kSortKey, 0), p.kind);
    }
}

TEST_F(LuckyItemScene, EquipUnequipsTheSameTypeGroupFirst) {
    addLucky(801, kSameGroup);
    addLucky(802, kPlain);
    me()->skillSlotinfo[0] = record(801, kSameGroup);
    showLucky();
    cLuckyItemEquipLayer* equip = lucky->getLuckyItemEquipLayer();
    ASSERT_NE(equip, nullptr);
    equip->EquipLuckyItem(2, 802);
    // The order of the requests is part of the check: slot 0, which holds an item of the same type
    // group, is emptied with uid -1 before slot 2 asks for item 802.
    EXPECT_EQ(equipRequests(), (std::vector<std::pair<int32_t, int64_t>>{{0, -1}, {2, 802}}));
    EXPECT_EQ(equip->getSelectedUID(), -1);
}

TEST_F(LuckyItemScene, EmptySlotTooltipNamesTheSlotState) {
    const struct {
        int slot;
        const char* stat;
        const char* info;
    } cases[] = {{0, "free", "put one"}, {3, "locked", ""}};
    for (const auto& c : cases) {
        cLuckyItemToolTipPopup* tip = cLuckyItemToolTipPopup::node();
        ASSERT_TRUE(tip->InitLuckyItemToolTipPopup(c.slot));
        EXPECT_STREQ(tip->getControlAsCCZqFont("<text>itemstat")->getText().c_str(), c.stat);
        // Arrow names count from one, so slot 0 lights arrow1 and slot 3 lights arrow4. The other
        // three must stay hidden.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(tip->getControl(("<scene>arrow" + std::to_string(i + 1)).c_str())->isVisible(), i == c.slot);
        EXPECT_FALSE(tip->getControl("<btn>btn_chat_link")->isVisible());
    }
}

TEST_F(LuckyItemScene, TabButtonsSwitchTabsTheMileageButtonOpensTheShopAndTheBackKeyLeaves) {
    // The layout is put together here and stored before the scene opens, since the scene builds
    // its bars from it. Each of the three bars carries all three tab buttons, so any tab can be
    // reached from any other.
    std::vector<std::string> bars;
    for (const char* bar : {"tab_Luckyitem", "tab_Luckyenchant", "tab_Luckycompose"})
        bars.push_back(multi(bar, {sceneTrack("<btn>equip"), sceneTrack("<btn>enchant"), sceneTrack("<btn>compose")}));
    bars.push_back(multi("card_bg2", {sceneTrack("<btn>lobbyBack"), sceneTrack("<btn>luckyitem_guide"), sceneTrack("<_scene>new")}));
    root.put("spr/lobby_bg.zqspr", file(bars));
    // This entry gives the back key its destination, which the last check of the test relies on.
    g->AddPrevScene(SCENE_LOBBY, 0);
    showLucky();
    // The bars are tagged with consecutive numbers from the base tag, in tab order, so a tab value
    // from 0 to 2 is also the offset of its bar.
    auto bar = [&](int tab) { return lucky->getChildByTag(tagLUCKYITEM_EQUIP_MENU_TAB_cLuckyItemInvenScene + tab); };
    const struct {
        const char* button;
        int tab;
    } presses[] = {{"<btn>enchant", LUCKYITEM_TAB_ENCHANT}, {"<btn>compose", LUCKYITEM_TAB_COMPOSE}, {"<btn>equip", LUCKYITEM_TAB_EQUIP}};
    for (const auto& p : presses) {
        // The bar is looked up again for each press, because the press before it has changed the
        // current tab and hidden the old bar.
        auto* shown = dynamic_cast<CCZqUILayer*>(bar(lucky->getCurrentTab()));
        ASSERT_NE(shown, nullptr);
        ASSERT_TRUE(shown->sendCommand(p.button));
        EXPECT_EQ(lucky->getCurrentTab(), p.tab);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(bar(i)->isVisible(), i == p.tab) << p.button << " " << i;
        EXPECT_EQ(lucky->getLuckyItemEquipLayer()->isVisible(), p.tab == LUCKYITEM_TAB_EQUIP);
        EXPECT_EQ(lucky->getLuckyItemEnchantLayer()->isVisible(), p.tab == LUCKYITEM_TAB_ENCHANT);
    }
    // The illustrated guide's mark goes once the guide was opened.
    root.put("spr/dictionary_pop.zqspr", encyclopediatest::frameDoc());
    ASSERT_TRUE(lucky->getBG()->sendCommand("<btn>luckyitem_guide"));
    EXPECT_TRUE(g->getOption()->getViewedLuckyItemIllustrated());
    EXPECT_FALSE(lucky->getBG()->getControl("<_scene>new")->isVisible());
    EXPECT_NE(popups()->getInstantPopupByTag(92), nullptr);
    // Popups are removed between the steps so that each tag lookup can only find what its own
    // button opened.
    popups()->removeAllInstantPopup();
    ASSERT_NE(lucky->getLuckyitemMileageLayer(), nullptr);
    ASSERT_TRUE(lucky->getLuckyitemMileageLayer()->sendCommand("<btn>mileage"));
    EXPECT_NE(popups()->getInstantPopupByTag(459), nullptr);
    popups()->removeAllInstantPopup();

    lucky->OnKeyBack();
    // The scene id is only read after the transition has finished, since the change of scene takes
    // time.
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);
}

}  // namespace
