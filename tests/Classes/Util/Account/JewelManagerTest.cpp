// Jewel quantities as deltas, socket bindings and the tutorial's dummies.
#include <gtest/gtest.h>

#include <climits>

#include "screens/Card/cCharacterCardJewelLayer.h"
#include "screens/Card/cCharacterCardScene.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cJewelManager.h"
#include "model/CNewSignManager.h"
#include "model/cPopUpManager.h"
#include "ui/CCZqPopup.h"
#include "support/LayerLinks.h"
#include "support/SceneBodies.h"
#include "support/SceneTransition.h"
#include "support/StandInPopup.h"

namespace {

using testsupport::StandInPopup;

class Jewels : public ::testing::Test {
protected:
    void SetUp() override {
        cGlobal::sharedClass();
        cJewelManager::purgeSharedClass();
        CNewSignManager::purgeSharedClass();
        jm = cJewelManager::sharedClass();
    }
    void TearDown() override {
        // The tutorial test points this global at a script system on its own stack, so it must not
        // outlive that test.
        g_pScriptSystem = nullptr;
    }
    // AddJewelItem writes the resulting quantity back into the record it is given. The copy in
    // last lets a test check that result after the local record is gone.
    void add(int id, int quantity, bool isNew = false) {
        stRONDEL_JEWEL r{id, quantity};
        jm->AddJewelItem(&r, isNew);
        last = r;
    }
    // Sets the first socket alone; the other two stay zeroed, which means closed.
    static stRONDEL_ITEM_SOCKET binding(int64_t card, int group1, int jewel1 = 0) {
        stRONDEL_ITEM_SOCKET s{};
        s.OwnedItemUID = card;
        s.Socket[0] = stSOCKET_INFO{group1, jewel1};
        return s;
    }
    cJewelManager* jm = nullptr;
    stRONDEL_JEWEL last{};
    // The lower layers reach the screens as in the app.
    testsupport::LayerLinks m_links;
};

// Each record carries a change, not a total: 3 and then 4 make 7, and -7 brings the sum to 0,
// which removes the entry instead of keeping it with quantity 0.
TEST_F(Jewels, QuantitiesArriveAsChanges) {
    add(5, 0);
    EXPECT_EQ(jm->GetJewelItem(5), nullptr);  // nothing owned, nothing gained
    add(5, 3);
    ASSERT_NE(jm->GetJewelItem(5), nullptr);
    add(5, 4);
    EXPECT_EQ(jm->GetJewelItem(5)->GetHaveItem()->Quantity, 7);
    EXPECT_EQ(last.Quantity, 7);  // the sum goes back into the caller's record
    add(5, -7);
    EXPECT_EQ(jm->GetJewelItem(5), nullptr);
    EXPECT_EQ(last.Quantity, 0);
}

TEST_F(Jewels, AQuantitySumSaturatesInsteadOfWrapping) {
    // The first add stores INT_MAX as the starting amount, so the next one would overflow a plain
    // int sum. It has to stay at the limit, as a wrapped negative sum would look like a jewel that
    // was used up.
    add(9, INT_MAX);
    add(9, 10);
    EXPECT_EQ(jm->GetJewelItem(9)->GetHaveItem()->Quantity, INT_MAX);
}

TEST_F(Jewels, GainingANewJewelSetsTheBadge) {
    add(2, 1, false);
    EXPECT_FALSE(CNewSignManager::sharedClass()->getNewJewel());
    // The badge depends on the isNew argument and not on whether the jewel was already owned:
    // jewel 2 is in the list by now and still gets marked.
    add(2, 1, true);
    EXPECT_TRUE(CNewSignManager::sharedClass()->getNewJewel());
    EXPECT_TRUE(jm->GetJewelItem(2)->getIsNew());
}

TEST_F(Jewels, ANewJewelMarksTheCurrentCardSceneAndLeavesItsJewelTabsPopupsOpen) {
    cSceneManager* scenes = cSceneManager::sharedClass();
    // Scene changes are made without the delay, and finishSceneTransition then completes each one,
    // so the checks below run against a settled current scene.
    scenes->setUseDelayChangeScene(false);
    scenes->AddScene(testsupport::PlainScene::make(SCENE_LOBBY));
    cCharacterCardScene* cards = cCharacterCardScene::create();
    scenes->AddScene(cards);
    scenes->ChangeScene(SCENE_LOBBY);
    testsupport::finishSceneTransition();
    // A new jewel only marks the card scene's jewel menus: the jewel tab keeps its open popups.
    cPopUpManager* popups = cPopUpManager::sharedClass();
    auto openTradeBox = [popups] {
        popups->instantPopupCurSceneAddChild(StandInPopup::make(), cCharacterCardJewelLayer::kTradeBoxPopupTag, false);
        return popups->getIsInstantPopupByTag(cCharacterCardJewelLayer::kTradeBoxPopupTag);
    };
    cards->UpdateState(cCharacterCardScene::kTabJewel, false);
    ASSERT_TRUE(openTradeBox());
    add(3, 1, true);  // the card scene is not current
    EXPECT_TRUE(popups->getIsInstantPopupByTag(cCharacterCardJewelLayer::kTradeBoxPopupTag));
    // The popup from the first half is removed here, so the second half proves its own opening
    // once the card scene is current.
    popups->removeAllInstantPopup();
    scenes->ChangeScene(SCENE_INVENTORY);
    testsupport::finishSceneTransition();
    ASSERT_EQ(cCharacterCardScene::getCurrent(), cards);
    cards->UpdateState(cCharacterCardScene::kTabJewel, false);
    ASSERT_TRUE(openTradeBox());
    // First a gain that is not new, then one that is: neither may close the popup, and the second
    // must still set the badge.
    add(3, 1, false);
    EXPECT_TRUE(popups->getIsInstantPopupByTag(cCharacterCardJewelLayer::kTradeBoxPopupTag));
    add(3, 1, true);
    EXPECT_TRUE(popups->getIsInstantPopupByTag(cCharacterCardJewelLayer::kTradeBoxPopupTag));
    EXPECT_TRUE(CNewSignManager::sharedClass()->getNewJewel());
}

TEST_F(Jewels, ABindingWithAClosedFirstSocketIsNotStored) {
    stRONDEL_ITEM_SOCKET open = binding(77, 2);
    jm->AddJewelBindItem(&open);
    ASSERT_NE(jm->GetJewelBindItem(77), nullptr);
    // Group 0 in the first socket makes the whole record unusable, even with jewel 4 named in it.
    // The binding stored earlier for card 77 is kept, so its group is still 2.
    stRONDEL_ITEM_SOCKET closed = binding(77, 0, 4);
    jm->AddJewelBindItem(&closed);
    EXPECT_EQ(jm->GetJewelBindItem(77)->GetHaveItem()->Socket[0].GroupID, 2);
    // Card id 0 stands for no card, so a record with an open socket is refused as well.
    stRONDEL_ITEM_SOCKET noCard = binding(0, 3);
    jm->AddJewelBindItem(&noCard);
    EXPECT_EQ(jm->GetJewelBindItem(0), nullptr);
    EXPECT_EQ(jm->GetActiveSocketCount(77), 1);
    EXPECT_TRUE(jm->CheckSocketActive(77));
    EXPECT_FALSE(jm->CheckSocketActive(78));
    jm->DelJewelBindItem(77);
    EXPECT_EQ(jm->GetJewelBindItem(77), nullptr);
}

TEST_F(Jewels, TheJewelTutorialSeesItsDummies) {
    add(5, 4);
    cScriptSystem script;
    g_pScriptSystem = &script;
    // Tutorial kind 1 leaves the real jewel visible; kind 3 makes GetJewelItem answer with the
    // dummy instead.
    script.setOutGameLayer(true, 1);
    EXPECT_NE(jm->GetJewelItem(5), jm->getScriptDummyJewel());
    script.setOutGameLayer(true, 3);
    EXPECT_EQ(jm->GetJewelItem(5), jm->getScriptDummyJewel());
    // The dummy binding answers for the card id written into it and for no other: 31 finds it, 32
    // finds nothing.
    jm->getScriptDummySocketCard()->GetHaveItem()->OwnedItemUID = 31;
    EXPECT_EQ(jm->GetJewelBindItem(31), jm->getScriptDummySocketCard());
    EXPECT_EQ(jm->GetJewelBindItem(32), nullptr);
    script.setOutGameLayer(false);
    // Ending the tutorial gives back what the dummy jewel lent.
    *jm->getScriptDummyJewel()->GetHaveItem() = stRONDEL_JEWEL{5, 1};
    // The dummy holds one piece of jewel 5, and clearing takes that one off the owned 4, leaving
    // 3. The dummy's own record is zeroed afterwards.
    jm->ClearJewelDummyList();
    // The unary plus turns the field into a temporary value, so the macro does not bind a
    // reference to the record's member.
    EXPECT_EQ(+jm->GetJewelItem(5)->GetHaveItem()->Quantity, 3);
    EXPECT_EQ(+jm->getScriptDummyJewel()->GetHaveItem()->JewelID, 0);
    jm->Init();
    EXPECT_EQ(jm->GetJewelItem(5), nullptr);
    EXPECT_EQ(+jm->getScriptDummySocketCard()->GetHaveItem()->OwnedItemUID, 0);
}

TEST_F(Jewels, OpenSocketsCountOnTheGivenThree) {
    // A socket counts as open by its group, whatever jewel it names: {2, 0} counts, {0, 5} does
    // not.
    stSOCKET_INFO three[3] = {{2, 0}, {0, 5}, {0, 0}};
    EXPECT_EQ(cJewelManager::GetActiveSocketCount(three), 1);
    EXPECT_EQ(cJewelManager::GetActiveSocketCount(nullptr), 0);
    EXPECT_EQ(jm->getJewelType(12), -1);  // no jewel table
    int out[3][13] = {};
    // With neither a record nor a socket array there is nothing to read, and the call reports
    // failure.
    EXPECT_FALSE(jm->GetJewelAbilityInfo(nullptr, out, nullptr));
    // Given sockets are all read: the jewel in the closed second socket has no item row.
    EXPECT_FALSE(jm->GetJewelAbilityInfo(nullptr, out, three));
    // Open sockets without a jewel are no error, so the call succeeds although no ability is
    // found.
    stSOCKET_INFO empty[3] = {{2, 0}, {1, 0}, {0, 0}};
    EXPECT_TRUE(jm->GetJewelAbilityInfo(nullptr, out, empty));
}

}  // namespace
