// The card scene's tabs, menus, tooltip and back key over small layouts, and the equip tab's
// selection and equip request, which goes out to the loopback peer.
#include "CardFaceFixture.h"
#include "CardSceneFixture.h"

#include <functional>

#include "wire/NetProtocol.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "screens/Card/cCharacterCardSellPopup.h"
#include "screens/Card/cItemListLayer.h"
#include "screens/Common/cLowGradeRemovePopup.h"
#include "model/Account/cJewelManager.h"
#include "model/CNewSignManager.h"
#include "model/Data/DiceJewelRecords.h"
#include "ui/CCZqResizablePopupEx.h"
#include "model/GlobalTags.h"
#include "model/PopupOrders.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"
#include "model/Account/cGlobal.h"
#include "screens/Common/cMessageBox.h"
#include "model/cUtil.h"

namespace cardscenetest {
namespace {

using cardtest::Spr;

// Drives the card scene over small layouts through its menus, list touches, pop-ups and back key,
// and checks what it shows, stores and sends. SetUp() puts layouts, texts and three cards in place
// and only then shows the scene, so that the scene's first showing already finds them. Tests act
// either by sending a command to a layer or by delivering a message from the peer. Slides, the
// tooltip and scene changes take time, so those tests run frames or finish the transition before
// they look at the result.
class SceneFlow : public CardSceneTest {
protected:
    // The base SetUp() has to come first: it builds the scene, connects the peer and ends in the
    // lobby, from which showCards() below makes the first real visit.
    void SetUp() override {
        CardSceneTest::SetUp();
        // Each row gives kind, grade and property. Kind 7 is that of the fixture's card item, so
        // its grades 1 and 2 have property 0 and its grade 3 has property 1, which the equip tab
        // refuses.
        putCardKinds({{7, 1, 0}, {7, 2, 0}, {7, 3, 1}});
        Spr bg;
        bg.scene("mark");
        const char* menus[] = {"tab_character", "tab_cardenchant", "tab_compose", "tab_jewel"};
        // The four menus get identical controls, so the tests can ask for the same button or mark
        // on each of them and see only the difference the scene makes.
        for (const char* m : menus)
            bg.multi(m, {Spr::bound(100, 40), Spr::sc("<btn>Character"), Spr::sc("<btn>Cardenchant"), Spr::sc("<btn>Compose"),
                         Spr::sc("<btn>jewel"), Spr::sc("<btn>skin"), Spr::sc("<_scene>jewel"), Spr::sc("<_scene>skin")});
        for (int t = 1; t <= 5; ++t) bg.multi(cardtest::numbered("character_guide_%d", t), {Spr::bound(100, 40), Spr::text("<text>body")});
        bg.multi("guide_1", {Spr::bound(200, 60), Spr::text("<text>body")});
        bg.multi("card_bg2", {Spr::bound(800, 480), Spr::sc("<btn>lobbyBack"), Spr::sc("<btn>lobbyExit"), Spr::sc("<btn>card_guide"),
                              Spr::sc("<btn>guide"), Spr::sc("<btn>luckyitem_guide")});
        root.put("spr/lobby_bg.zqspr", bg.doc(50, 50));
        Spr card;
        card.scene("mark");
        // The card's face goes into "<layer>card", and the lock test looks for the cover among the
        // children of that layer, so the panel cannot do without it.
        card.multi("main_equipCard", {Spr::bound(200, 200), Spr::layer("<layer>card", 50, 50), Spr::layer("<layer>effectnode", 50, 50)});
        // Each slide effect moves from (0, 0) to (100, 0) over its "MoveTime" of 0.3 s.
        for (const char* n : {"equipCard_in", "equipCard_out", "swap_equipCard_in", "swap_equipCard_out", "swap_selectCard_in",
                              "swap_selectCard_out"})
            card.multis.push_back(std::string(R"({"name":")") + n + R"(","playTime":1000,"tracks":[)" +
                                  Spr::sc("<layer>startlayer", "mark", 0, 0) + "," + Spr::sc("<layer>endlayer", "mark", 100, 0) +
                                  R"(],"scripts":[{"time":300,"track":0,"name":"MoveTime"}]})");
        card.multi("swap_equipCard", {Spr::bound(200, 200), Spr::layer("<layer>card", 50, 50)});
        // The tests read the list's "owned/maximum" text from "<text>cardea" and open the sale
        // popup with "<btn>sell".
        card.multi("cardList", {Spr::bound(300, 100), Spr::text("<text>cardea"), Spr::sc("<btn>add"), Spr::sc("<btn>sell"),
                                R"({"name":"<scroll>card","kind":"script","script":{"text":"v","rect":[0,40,300,0]},"text":"LineItemCount=6"})"});
        card.multi("cardList_Item", {Spr::bound(50, 50), Spr::layer("<layer>item", 50, 50)});
        card.multi("swap_selectCard", {Spr::bound(200, 200), Spr::sc("<btn>equipCard"), Spr::sc("<btn>close")});
        root.put("spr/lobby_card_character.zqspr", card.doc(50, 50));
        Spr pop;
        pop.scene("mark");
        pop.multi("system_pop2_ok", {Spr::bound(200, 100), Spr::text("<text>body"), Spr::text("<text>title"),
                                     Spr::sc("<btn>okBtn")});
        pop.multi("system_pop2_yesno", {Spr::bound(200, 100), Spr::text("<text>body"), Spr::text("<text>title"),
                                        Spr::sc("<btn>yesBtn"), Spr::sc("<btn>noBtn")});
        pop.multi("pop_sell_2", {Spr::bound(200, 100), Spr::text("<text>info_1_1"), Spr::text("<text>info_2_1"),
                                 Spr::sc("<btn>sellBtn"), Spr::sc("<btn>noBtn")});
        root.put("spr/lobby_pop.zqspr", pop.doc(50, 50));
        Spr cover;
        cover.scene("mark");
        // The lock button belongs to the cover laid over a card, not to the panel around it, so a
        // test must send the lock command to the cover.
        cover.multi("card_cover_lock", {Spr::bound(50, 50), Spr::sc("<btn>lock")});
        cover.multi("btn_lockoff", {});
        cover.multi("btn_lockon", {});
        root.put("spr/cover.zqspr", cover.doc(50, 50));
        // The placeholders decide the texts compared later: s4752 with 40 and 60 gives "From 40 to
        // 60 cards", and s1983 with three cards gives "3/40". The last entry's key is computed
        // from result code 1109, so it matches whatever key the message box looks up for that
        // code.
        cStringTable::sharedClass()->setEntries({{"s2020", "Equip your best card"},
                                                 {"s3966", "Already equipped"},
                                                 {"s4752", "From %d to %d cards"},
                                                 {"s4754", "Lock this card?"},
                                                 {"s1983", "##CUR##/##MAX##"},
                                                 {"s4755", "Unlock this card?"},
                                                 {cUtil::GetResultCodeKey(1109).c_str(), "Not in this channel"}});
        // Cards 10 and 11 get grade 2 and card 12 grade 3. By the kinds above, 11 can be equipped
        // while 12 can be selected but not equipped.
        for (int64_t uid : {10, 11, 12}) addCard(uid, kCardItem, uid == 12 ? 3 : 2);
        // Card 10 is the equipped one. It is named before showCards(), so the equip tab already
        // knows it when it is first shown.
        me()->stCharInfo.ownedItemUID = 10;
        showCards();
        tab = cards->getCardEquipLayer();
        ASSERT_NE(tab, nullptr);
    }
    // Menus are children of the scene tagged 401 plus the tab number, so tab 1 has tag 402 and tab
    // 4 has 405. The parameter hides the field of the same name, which is the equip tab's layer
    // and not a number.
    CCZqUILayer* menu(int tab) const { return dynamic_cast<CCZqUILayer*>(cards->getChildByTag(401 + tab)); }
    CCZqUILayer* swapSelect() const { return tab->getSwapSelectCardLayer(); }
    // A control that is missing or is not a menu item counts as not enabled, the same as a button
    // that is switched off.
    bool enabled(CCZqUILayer* layer, const char* name) const {
        auto* button = dynamic_cast<CCZqMenuItemSprite*>(layer->getControl(name));
        return button && button->isEnabled();
    }
    // Finds a message box added directly to the card scene, and gives null when there is none.
    // Boxes held by the popup manager are looked up there by tag instead.
    cMessageBox* box() const {
        for (engine::Node* child : cards->getChildren())
            if (auto* b = dynamic_cast<cMessageBox*>(child)) return b;
        return nullptr;
    }

    // Owned by the scene and set at the end of SetUp(), since the tests want the equip layer as it
    // is after the first visit.
    cCharacterCardEquipLayer* tab = nullptr;
};

// Goes through the tabs by UpdateState() and then once by a menu button, so that both ways of
// switching are seen to move the same state.
TEST_F(SceneFlow, OnlyTheTabsMenuShowsWithItsOwnButtonOff) {
    ASSERT_EQ(cards->getCurrentTab(), 1);
    for (int t = 1; t <= 4; ++t) ASSERT_NE(menu(t), nullptr) << t;
    const char* buttons[] = {"<btn>Character", "<btn>Cardenchant", "<btn>Compose", "<btn>jewel", "<btn>skin"};
    for (int shownTab : {1, 2, 4, 5}) {
        cards->UpdateState(shownTab, false);
        // On tab 5 the comparison is false for all four menus, so this also checks that the album
        // hides every one of them.
        for (int t = 1; t <= 4; ++t) EXPECT_EQ(menu(t)->isVisible(), t == shownTab) << shownTab << " menu " << t;
        if (shownTab == 5) continue;  // the album has no menu layer of its own
        // The buttons stand in tab order from index 0, so button b opens tab b + 1. On tab 2 only
        // index 1, "<btn>Cardenchant", is off, and the skin button at index 4 stays on in every
        // menu checked here.
        for (int b = 0; b < 5; ++b) EXPECT_EQ(enabled(menu(shownTab), buttons[b]), b + 1 != shownTab) << shownTab << buttons[b];
    }
    EXPECT_EQ(tab->isVisible(), false) << "the equip tab is hidden on the other tabs";
    // The loop ended on tab 5, where no menu shows, so the test goes to tab 2 first to have a
    // visible menu whose button can lead back.
    cards->UpdateState(2, false);
    ASSERT_TRUE(menu(2)->sendCommand("<btn>Character"));
    EXPECT_EQ(cards->getCurrentTab(), 1);
    EXPECT_TRUE(tab->isVisible());
}

// The state is set in the lobby because the scene takes it up when it is shown. Taking it resets
// it to 0, and so the second visit opens on tab 1 again.
TEST_F(SceneFlow, TheGotoStateOpensItsTabOnceAndTheGuideButtonsFollowTheTab) {
    showLobby();
    g->setGotoState(4);
    showCards();
    EXPECT_EQ(cards->getCurrentTab(), 4);
    EXPECT_EQ(g->getGotoState(), 0);
    // The jewel tab shows the general guide button and the equip tab the card guide button, so
    // exactly one of the two is visible on each of these visits.
    EXPECT_TRUE(cards->getBG()->getControl("<btn>guide")->isVisible());
    EXPECT_FALSE(cards->getBG()->getControl("<btn>card_guide")->isVisible());
    showLobby();
    showCards();
    EXPECT_EQ(cards->getCurrentTab(), 1);
    EXPECT_FALSE(cards->getBG()->getControl("<btn>guide")->isVisible());
    EXPECT_TRUE(cards->getBG()->getControl("<btn>card_guide")->isVisible());
}

TEST_F(SceneFlow, TheTabGuideTooltipGoesAfterOneAndThreeQuarterSeconds) {
    cards->ShowBarToolTip(1);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    ASSERT_NE(popups->getInstantPopupByTag(cCharacterCardScene::kBarToolTipTag), nullptr);
    // 17 frames of 0.1 s make 1.7 s, just short of the 1.75 s limit. The two frames further down
    // bring it to 1.9 s, which is past it.
    for (int i = 0; i < 17; ++i) engine::Director::getInstance()->mainLoop(0.1f);
    EXPECT_NE(popups->getInstantPopupByTag(cCharacterCardScene::kBarToolTipTag), nullptr) << "still up at 1.7 s";
    for (int i = 0; i < 2; ++i) engine::Director::getInstance()->mainLoop(0.1f);
    EXPECT_EQ(popups->getInstantPopupByTag(cCharacterCardScene::kBarToolTipTag), nullptr);
}

// The old count of 40 is the MaxCardInventory given by the fixture, and the new one is the single
// 32-bit number in the message.
TEST_F(SceneFlow, ANewInventoryMaximumAsksForConfirmationWithBothCounts) {
    Body bigger;
    bigger.put<int32_t>(60);
    deliver(8039, bigger);
    auto* confirm = dynamic_cast<CCZqUILayer*>(cPopUpManager::sharedClass()->getInstantPopupByTag(412));
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(cardtest::textOf(confirm, "<text>body"), "From 40 to 60 cards");
    ASSERT_TRUE(confirm->sendCommand("<btn>okBtn"));
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(412), nullptr);
}

// Both lists are open before the message comes and are kept as pointers across it, so the new
// maximum must change their texts in place. The three cards of SetUp() make the count 3, the
// equipped one included.
TEST_F(SceneFlow, ANewInventoryMaximumReachesTheTabsListAndTheOpenSalePopupsList) {
    cCharacterCardListLayer* list = tab->getEquipListLayer();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->sendCommand("<btn>sell"));
    auto* sell = dynamic_cast<cCharacterCardSellPopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(cCharacterCardSellPopup::kTag));
    ASSERT_NE(sell, nullptr);
    cCharacterCardSellListLayer* sellList = sell->getSellListLayer();
    ASSERT_NE(sellList, nullptr);
    EXPECT_EQ(cardtest::textOf(sellList, "<text>cardea"), "3/40");
    Body bigger;
    bigger.put<int32_t>(60);
    deliver(8039, bigger);
    EXPECT_EQ(cardtest::textOf(list, "<text>cardea"), "3/60");
    EXPECT_EQ(cardtest::textOf(sellList, "<text>cardea"), "3/60") << "the open sale popup counts against the new maximum";
}

TEST_F(SceneFlow, ASaleAnswerWhileCurrentRebuildsTheEquipList) {
    tab->TouchListCard(11);
    ASSERT_TRUE(tab->getSelectFlag());
    Body sale;
    // The answer holds a 64-bit amount, the number of cards sold and then their ids. Card 12 is
    // sold while card 11 is selected, so the selection ends even though its own card is still
    // owned.
    sale.put<int64_t>(500).put<int32_t>(1).put<int64_t>(12);
    deliver(7010, sale);
    EXPECT_FALSE(owned(12));
    EXPECT_FALSE(tab->getSelectFlag()) << "the selection is cleared at once";
    // The list is asked for only after the answer, so the test holds no pointer to a layer from
    // before the rebuild.
    cCharacterCardListLayer* list = tab->getEquipListLayer();
    ASSERT_NE(list, nullptr);
    CCZqFont* count = list->getControlAsCCZqFont("<text>cardea");
    ASSERT_NE(count, nullptr);
    EXPECT_STREQ(count->getText().c_str(), "2/40") << "the list counts the cards left";
}

TEST_F(SceneFlow, ASaleAnswerClosesTheLowGradeSaleWithItsEarnings) {
    cStringTable::sharedClass()->setEntries({{"s3914", "Sold for %s"}});
    cLowGradeRemovePopup* sale = cLowGradeRemovePopup::node();
    ASSERT_NE(sale, nullptr);
    sale->InitLowGradeRemove();
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // The popup goes in under the tag by which the sale answer must find it. The same answer both
    // closes it and puts up the notice, which has a tag of its own.
    popups->instantPopupCurSceneAddChild(sale, tagPOPMGR_instant_CCZqPopupEx_C_B_Remove_Pop, true);
    Body answer;
    answer.put<int64_t>(1500).put<int32_t>(1).put<int64_t>(12);
    deliver(7010, answer);
    EXPECT_EQ(popups->getInstantPopupByTag(tagPOPMGR_instant_CCZqPopupEx_C_B_Remove_Pop), nullptr);
    auto* notice = dynamic_cast<CCZqResizablePopupEx*>(popups->getInstantPopupByTag(cUtil::kGuideNoticeTag));
    ASSERT_NE(notice, nullptr);
    // The expected amount is made with the same NumToMoney() call, so the test checks that 1500
    // reaches the notice and does not fix how money is written.
    EXPECT_EQ(cardtest::textOf(notice, "<text>body"), std::string("Sold for ") + cUtil::NumToMoney(1500, -1, "_").c_str());
}

// Two states are kept apart here. The marks and the sign manager's flag go out when the jewel tab
// opens, while the jewel's own new flag lasts until the tab is left, by whichever way.
TEST_F(SceneFlow, AJewelTradedInMarksTheMenusTheJewelTabHidesThemAndLeavingItEndsTheNewJewels) {
    constexpr int kJewel = 3901;
    _ITEM_INFO jewelRow = itemRow(kJewel, 39);
    jewelRow.displayOrder = 1;
    putItems({itemRow(kCardItem, 2, 7), jewelRow});
    JEWEL_INFO info{};
    info.JewelID = kJewel;
    info.GroupID = 2;
    root.putRecords("Data/JewelInfo.dat", std::vector<JEWEL_INFO>{info});
    ASSERT_TRUE(items->LoadJewelInfo("Data/JewelInfo.dat"));
    cJewelManager* jewels = cJewelManager::sharedClass();
    CNewSignManager* signs = CNewSignManager::sharedClass();
    // Reads the mark of all four menus, the hidden ones too, because each menu carries its own
    // copy and must show the right one when its tab comes up.
    auto marks = [&] {
        std::vector<bool> shown;
        for (int t = 1; t <= 4; ++t) shown.push_back(menu(t)->getControl("<_scene>jewel")->isVisible());
        return shown;
    };
    const std::vector<bool> all(4, true), none(4, false);
    // Each way out of the jewel tab, after a jewel came in from a trade answer on the equip tab.
    const struct {
        const char* way;
        // A failed ASSERT in one of these functions returns only from that function. The round
        // then continues to its last check, which names the way that was taken.
        std::function<void()> leave;
    } ways[] = {
        {"another tab", [&] { ASSERT_TRUE(menu(4)->sendCommand("<btn>Character")); }},
        {"the back button", [&] { ASSERT_TRUE(cards->getBG()->sendCommand("<btn>lobbyBack")); }},
        {"another scene", [&] { showLobby(); }},
    };
    for (const auto& w : ways) {
        // Going to another tab stays in the scene, but the back button ends in the lobby, so the
        // round after it has to come back first.
        if (scenes->getCurScene() != cards) showCards();
        cards->UpdateState(cCharacterCardScene::kTabEquip, false);
        Body trade;
        // The same jewel comes in each round. The round before has cleared its new flag, so the
        // check below also shows that a further trade sets it again.
        trade.put<int32_t>(kJewel).put<int32_t>(1).put<uint16_t>(0);
        deliver(netid::CSC_RES_TRADE_JEWEL, trade);
        ASSERT_NE(jewels->GetJewelItem(kJewel), nullptr) << w.way;
        EXPECT_TRUE(jewels->GetJewelItem(kJewel)->getIsNew()) << w.way;
        EXPECT_EQ(marks(), all) << w.way;
        EXPECT_TRUE(signs->getNewJewel()) << w.way;
        ASSERT_TRUE(menu(1)->sendCommand("<btn>jewel"));
        EXPECT_EQ(marks(), none) << w.way;
        EXPECT_FALSE(signs->getNewJewel()) << w.way;
        EXPECT_TRUE(jewels->GetJewelItem(kJewel)->getIsNew()) << "seen, still new while the tab is open: " << w.way;
        w.leave();
        // Two of the ways start a scene change, which must be complete before the flag is read.
        // Switching tabs starts none.
        testsupport::finishSceneTransition();
        EXPECT_FALSE(jewels->GetJewelItem(kJewel)->getIsNew()) << w.way;
    }
}

// The two boxes differ in order and in the scene they wait for. Leaving the card scene may drop
// only the one queued for SCENE_INVENTORY under the card guide's order.
TEST_F(SceneFlow, LeavingTheSceneDropsTheCardGuidesQueuedMessageBox) {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    cMessageBox* guide = cMessageBox::ShowZqStringMessageBoxNotAddChild(6, ZqString("guide"), ZqString(""));
    cMessageBox* other = cMessageBox::ShowZqStringMessageBoxNotAddChild(6, ZqString("other"), ZqString(""));
    ASSERT_NE(guide, nullptr);
    ASSERT_NE(other, nullptr);
    popups->insertOrderPopup(guide, popup_order_charactercard_tutorial_messagebox, SCENE_INVENTORY, false, true);
    popups->insertOrderPopup(other, popup_order_luckyitem_tutorial_messagebox, SCENE_LUCKYITEM, false, true);
    showLobby();
    EXPECT_EQ(popups->getChildByOrder(popup_order_charactercard_tutorial_messagebox), nullptr);
    // Comparing with the pointer shows that the very same box is still queued.
    EXPECT_EQ(popups->getChildByOrder(popup_order_luckyitem_tutorial_messagebox), other) << "another scene's box stays queued";
}

TEST_F(SceneFlow, TheBackKeyOnTheComposeTabNeitherLeavesNorSwitches) {
    cards->UpdateState(3, false);
    cards->OnKeyBack();
    // Without this a scene change wrongly begun by the key would still be pending, and the scene
    // id would not show it.
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_INVENTORY);
    EXPECT_EQ(cards->getCurrentTab(), 3);
    cards->UpdateState(1, false);
    cards->OnKeyBack();
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY) << "on another tab the key leaves for the lobby";
}

TEST_F(SceneFlow, EquippingASelectedCardSendsItsRequest) {
    tab->TouchListCard(11);
    ASSERT_TRUE(tab->getSelectFlag());
    EXPECT_EQ(tab->getSelectedCardUID(), 11);
    EXPECT_TRUE(enabled(swapSelect(), "<btn>equipCard"));
    ASSERT_TRUE(swapSelect()->sendCommand("<btn>equipCard"));
    // Waits for the request to reach the peer, since it crosses a real connection and is not there
    // as soon as the command returns.
    const std::vector<char> sent = link.waitFor(2815);
    Body expected;
    // The body is the fixture's UNum 77, a 2 and the card's id as 64 bits. Packed without padding
    // that is 4 + 4 + 8 = 16 bytes, the size checked below.
    expected.put<int32_t>(77).put<int32_t>(2).put<int64_t>(11);
    EXPECT_EQ(sent, expected.bytes);
    EXPECT_EQ(sent.size(), 16u);
    // No answer has been delivered at this point, so sending the request is enough to end the
    // selection.
    EXPECT_FALSE(tab->getSelectFlag()) << "the selection ends";
}

TEST_F(SceneFlow, ASelectionSlidesTheMainPanelOutAndTheSwapPanelsInAndBack) {
    CCZqUILayer* main = tab->getEquipCardLayer();
    CCZqUILayer* swapEquip = tab->getSwapEquipCardLayer();
    ASSERT_NE(main, nullptr);
    ASSERT_NE(swapEquip, nullptr);
    auto step = [](int frames) {
        for (int i = 0; i < frames; ++i) engine::Director::getInstance()->mainLoop(0.05f);
    };
    step(10);  // the slide-in of the tab's first showing ends
    tab->TouchListCard(11);
    EXPECT_TRUE(main->isVisible());
    // Each slide effect in the layout starts at x 0, so the slide-out begins there, wherever the
    // slide-in left the panel.
    EXPECT_FLOAT_EQ(main->getPosition().x, 0.0f);
    // Of the four frames the first only starts the slide, and the other three move it by 3 x 0.05
    // = 0.15 s. That is half of the 0.3 s MoveTime, so x is 50 of 100.
    step(4);  // the first frame starts the slide
    EXPECT_NEAR(main->getPosition().x, 50.0f, 1.0f) << "halfway at 0.15 s";
    step(3);
    EXPECT_FALSE(main->isVisible()) << "out at 0.3 s and hidden";
    EXPECT_TRUE(swapEquip->isVisible());
    EXPECT_TRUE(swapSelect()->isVisible());
    EXPECT_LT(swapEquip->getOpacity(), 255) << "the swap panels fade in";
    // Again one frame to start and six to move, 0.3 s in all, after which the panels are opaque
    // and at the end position.
    step(7);
    EXPECT_EQ(swapEquip->getOpacity(), 255);
    EXPECT_FLOAT_EQ(swapSelect()->getPosition().x, 100.0f);
    ASSERT_TRUE(swapSelect()->sendCommand("<btn>close"));
    EXPECT_FALSE(tab->getSelectFlag());
    // The way back has two parts in sequence: in these seven frames the swap panels leave, and in
    // the next seven the main panel comes in and stops at its effect's end, x 100.
    step(7);
    EXPECT_FALSE(swapEquip->isVisible()) << "the swap panels slide out";
    EXPECT_FALSE(swapSelect()->isVisible());
    EXPECT_TRUE(main->isVisible()) << "and the main panel slides back in";
    step(7);
    EXPECT_FLOAT_EQ(main->getPosition().x, 100.0f);
}

TEST_F(SceneFlow, TheEquippedCardsLockIsAskedToggledAndStored) {
    tab->UpdateEquipCard();
    auto* cover = dynamic_cast<CCZqUILayer*>(tab->getEquipCardLayer()->getControl("<layer>card")->getChildByTag(8));
    ASSERT_NE(cover, nullptr);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    const struct {
        const char* answer;
        const char* question;
        // The lock state expected after the answer. The rows build on one another: the refusal
        // leaves the card unlocked, so the second question is still about locking, and only the
        // third asks to unlock.
        bool locked;
    } steps[] = {{"<btn>noBtn", "Lock this card?", false},
                 {"<btn>yesBtn", "Lock this card?", true},
                 {"<btn>yesBtn", "Unlock this card?", false}};
    for (const auto& s : steps) {
        ASSERT_TRUE(cover->sendCommand("<btn>lock"));
        auto* question = dynamic_cast<cMessageBox*>(popups->getInstantPopupByTag(415));
        ASSERT_NE(question, nullptr) << s.answer;
        EXPECT_EQ(question->getBodyText(), s.question);
        ASSERT_TRUE(question->sendCommand(s.answer));
        EXPECT_EQ(popups->getInstantPopupByTag(415), nullptr) << "any answer closes the question";
        EXPECT_EQ(inv->GetItem(10)->getIsLock(), s.locked) << s.answer;
        // The stored list follows at once.
        std::ifstream in(cCharacterCardScene::LockFilePath("1000"), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // The file keeps one line per locked card, its id XORed with kLockScramble, so for card 10
        // the line is that result in decimal and a newline. With no locked card the text is empty.
        const std::string line = std::to_string(10 ^ static_cast<int64_t>(cCharacterCardScene::kLockScramble)) + "\n";
        EXPECT_EQ(text.str(), s.locked ? line : std::string()) << s.answer;
    }
}

TEST_F(SceneFlow, TouchesOnTheEquippedOrSelectedCardSelectNothingNew) {
    tab->TouchListCard(10);
    EXPECT_FALSE(tab->getSelectFlag()) << "the equipped card cannot be selected";
    tab->TouchListCard(11);
    tab->TouchListCard(11);
    EXPECT_FALSE(tab->getSelectFlag()) << "touching the selected card again ends the selection";
    tab->TouchListCard(12);
    EXPECT_TRUE(tab->getSelectFlag());
    // Card 12 has grade 3 and so property 1. It can still be selected, and only the button to
    // equip it is off.
    EXPECT_FALSE(enabled(swapSelect(), "<btn>equipCard")) << "a card of property 1 cannot be equipped";
}

// The refusal depends on three things together: an active limit row for seed 2, the room-move
// flag, and seed 2 as the selected one.
TEST_F(SceneFlow, ARoomWhoseSeedRefusesTheCardShowsResult1109AndSendsNothing) {
    LimitEquipInfo limit{};
    limit.Seed = 2;
    limit.CharacterMin = 0;
    limit.CharacterMax = 1;
    limit.SkillMax = 5;
    limit.AccountMax = 100;
    limit.Active = 1;
    root.putRecords("Data/seed.dat", std::vector<LimitEquipInfo>{limit});
    ASSERT_TRUE(items->LoadEquipLimitedInSeedData("Data/seed.dat"));
    g->setIsRoomMove(true);
    g->setSelectSeedType(2);
    tab->TouchListCard(11);
    ASSERT_TRUE(swapSelect()->sendCommand("<btn>equipCard"));
    // The connection is flushed before counting. Otherwise a count of 0 could also mean that a
    // request was still on its way.
    ASSERT_TRUE(link.flushed());
    EXPECT_EQ(link.count(2815), 0);
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->getBodyText(), "Not in this channel");
    // This is the opposite of a request that goes out, which ends the selection, so the player can
    // still close it or choose another card.
    EXPECT_TRUE(tab->getSelectFlag()) << "the selection stays";
    g->setIsRoomMove(false);
}

}  // namespace
}  // namespace cardscenetest
