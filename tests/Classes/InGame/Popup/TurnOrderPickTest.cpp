// The turn-order card pick: its layouts and timer, the picks sent to the game peer, the server's
// confirmations with the automatic last pick, and the closing flights.
#include <gtest/gtest.h>

#include "screens/InGame/Popup/CDecisionTurnPopUp.h"
#include "TurnPopupFixture.h"
#include "zqrender/XSprAniData.h"

namespace ingamepopup {
namespace {

class TurnOrderPick : public TurnPopups {
protected:
    CDecisionTurnPopUp* open(int cards, int first) {
        CDecisionTurnPopUp* popup = CDecisionTurnPopUp::node();
        if (!popup || !popup->initDecisionTurnPopUp(cards, first)) return nullptr;
        match->addChildWithZorderTag(popup, INGAME_POPUP_LAYER_TURN_ORDER, CDecisionTurnPopUp::kKind);
        return popup;
    }
    // Every picture of a card transparent (a menu's item keeps its own opacity).
    static bool faded(engine::Node* card) {
        if (!card || card->getChildrenCount() == 0) return false;
        for (engine::Node* child : card->getChildren())
            if (child->getOpacity() != 0) return false;
        return true;
    }
    static int opacity(CCZqPopup* popup, const char* control) {
        engine::Node* node = popup->getControl(control);
        return node ? node->getOpacity() : -1;
    }
};

TEST_F(TurnOrderPick, OpensTheLayoutOfItsCardCountWithEveryCardFree) {
    for (int cards = 1; cards <= 4; ++cards) {
        SCOPED_TRACE(cards);
        CDecisionTurnPopUp* popup = open(cards, 0);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getPopupKind(), 38);
        EXPECT_EQ(popup->getMultiSceneName(), ("chooseCard" + std::to_string(cards)).c_str());
        EXPECT_EQ(popup->getCardNum(), cards);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(popup->getCard(i) != nullptr, i < cards);
            if (popup->getCard(i)) { EXPECT_TRUE(popup->getCard(i)->isEnabled()) << i; }  // nobody's yet
        }
        EXPECT_EQ(popup->getCard(4), nullptr);
        EXPECT_EQ(textOf(popup, "<text>title0"), "Pick a card");  // not dual control: the layout's title
        popup->removeFromParent();
    }
    for (int cards : {0, 5}) EXPECT_FALSE(CDecisionTurnPopUp::node()->initDecisionTurnPopUp(cards, 0)) << cards;
}

TEST_F(TurnOrderPick, TheTimerShowsTheLengthOfItsAnimationBeforeTheAllowanceEnds) {
    struct Case {
        float allowance;
        float hiddenUntil;  // seconds; 0: shown with the first frame
    } cases[] = {{10, 6}, {4, 0}, {2.5f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.allowance);
        match->setTurnStateTime(c.allowance);
        CDecisionTurnPopUp* popup = open(2, 0);
        ASSERT_NE(popup, nullptr);
        engine::Director::getInstance()->mainLoop(0);
        engine::Node* timer = popup->getControl("<scene>timer");
        ASSERT_NE(timer, nullptr);
        if (c.hiddenUntil > 0) {
            frames(c.hiddenUntil - 0.2f);
            EXPECT_FALSE(timer->isVisible());
            frames(0.3f);
        } else {
            frames(0.1f);
        }
        EXPECT_TRUE(timer->isVisible());
        popup->removeFromParent();
    }
}

TEST_F(TurnOrderPick, ATapSendsTheCardWithTheOwnServerNumber) {
    CDecisionTurnPopUp* popup = open(4, 0);
    ASSERT_NE(popup, nullptr);
    command(popup, "<BTN>Card2");
    EXPECT_EQ(sent(3109), ints({kUNum, 2, kServer}));
    command(popup, "<btn>ok");
    ASSERT_TRUE(flushed());
    EXPECT_EQ(count(3109), 1);
    // The tap neither closes the popup nor disables the card: the confirmation does.
    EXPECT_TRUE(popup->getCard(2)->isEnabled());
    EXPECT_EQ(popup->getParent(), match);
}

TEST_F(TurnOrderPick, WithoutTheMapProcessATapSendsNothing) {
    map->removeFromParent();
    CDecisionTurnPopUp* popup = open(2, 0);
    ASSERT_NE(popup, nullptr);
    command(popup, "<btn>card0");
    EXPECT_TRUE(nothingSent(3109));
}

TEST_F(TurnOrderPick, TheOthersPickLeavingOneCardSendsItAtOnce) {
    seat(2);
    CDecisionTurnPopUp* popup = open(2, 0);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->setDecidedCard(1, 0));
    EXPECT_EQ(sent(3109), ints({kUNum, 1, kServer}));
    EXPECT_FALSE(popup->getCard(0)->isEnabled());  // taken
    EXPECT_EQ(disabledFace(popup->getCard(0)), "");  // not this device's pick: no back face
    // The own pick confirmed: nothing free, nothing more sent, the titles fade.
    EXPECT_TRUE(popup->setDecidedCard(0, 1));
    EXPECT_EQ(disabledFace(popup->getCard(1)), "card_back_d1");
    ASSERT_TRUE(flushed());
    EXPECT_EQ(count(3109), 1);
    frames(0.5f);
    for (const char* control : {"<scene>bg", "<scene>timer", "<text>title0", "<text>title1"})
        EXPECT_EQ(opacity(popup, control), 0) << control;
}

TEST_F(TurnOrderPick, ConfirmationsOutsideTheCardsOnShowAreIgnored) {
    seat(3);
    CDecisionTurnPopUp* popup = open(3, 0);
    ASSERT_NE(popup, nullptr);
    const std::pair<int, int> ignored[] = {{0, 3}, {0, -1}, {-1, 0}, {3, 0}, {7, 1}, {0, 4}};
    for (const auto& c : ignored) {
        EXPECT_FALSE(popup->setDecidedCard(c.first, c.second)) << c.first << "," << c.second;
        for (int i = 0; i < 4; ++i)
            if (popup->getCard(i)) { EXPECT_TRUE(popup->getCard(i)->isEnabled()) << i; }  // still free
    }
    ASSERT_TRUE(flushed());
    EXPECT_EQ(count(3109), 0);
}

TEST_F(TurnOrderPick, DualControlPicksForThePartnerOnceTheOwnPickIsConfirmed) {
    seat(3);
    dualControl();
    CDecisionTurnPopUp* popup = open(3, 0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(textOf(popup, "<text>title0"), "v66_1072");
    command(popup, "<btn>card1");
    EXPECT_EQ(sent(3109), ints({kUNum, 1, kServer}));
    EXPECT_TRUE(popup->setDecidedCard(0, 1));
    frames(0.5f);
    EXPECT_EQ(opacity(popup, "<scene>bg"), 255);  // the partner has not picked yet
    command(popup, "<btn>card2");
    EXPECT_EQ(sent(3109), ints({kUNum, 2, helper->GetServPNum_ByPN(2)}));
    EXPECT_TRUE(popup->setDecidedCard(2, 2));
    frames(0.5f);
    for (const char* control : {"<scene>bg", "<text>title0", "<text>title1"})
        EXPECT_EQ(opacity(popup, control), 0) << control;
    // One card left, but both of this device's players have picked: nothing automatic.
    ASSERT_TRUE(flushed());
    EXPECT_EQ(count(3109), 2);
}

TEST_F(TurnOrderPick, DualControlSendsThePartnersLastCardAutomatically) {
    seat(3);
    dualControl();
    CDecisionTurnPopUp* popup = open(3, 0);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->setDecidedCard(1, 0));
    ASSERT_TRUE(flushed());
    EXPECT_EQ(count(3109), 0);  // two cards still free
    EXPECT_TRUE(popup->setDecidedCard(0, 2));
    EXPECT_EQ(sent(3109), ints({kUNum, 1, helper->GetServPNum_ByPN(2)}));  // the partner's server number
}

TEST_F(TurnOrderPick, TheTutorialTimeOutPicksCardZero) {
    CDecisionTurnPopUp* popup = open(2, 0);
    ASSERT_NE(popup, nullptr);
    popup->ScriptTimeOverSelect(nullptr);
    EXPECT_EQ(sent(3109), ints({kUNum, 0, 0}));
}

TEST_F(TurnOrderPick, DuringATutorialTheTimersEndPicksCardZero) {
    raiseScriptLayer();
    match->setTurnStateTime(0);
    CDecisionTurnPopUp* popup = open(2, 0);
    ASSERT_NE(popup, nullptr);
    engine::Director::getInstance()->mainLoop(0);
    frames(3.8f);
    EXPECT_FALSE(pending(TEL_MAP_DECIDED_PLAY_TURN));  // the four-second timer still runs
    frames(0.5f);
    // During a script the map process posts the pick instead of sending it.
    EXPECT_TRUE(pending(TEL_MAP_DECIDED_PLAY_TURN));
}

TEST_F(TurnOrderPick, TheFirstCardFliesToTheFirstPlayersCorner) {
    seat(4);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // Seats in server order; this device sits on server number 2: slot 3 (server 3) one place
    // on, slot 1 (server 0) two, slot 2 (server 1) three.
    struct Case {
        int firstSlot;
        engine::Vec2 to;
    } cases[] = {{0, {win.width, -win.height}}, {3, {0, -win.height}}, {1, {0, 0}}, {2, {win.width, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstSlot);
        CDecisionTurnPopUp* popup = open(4, c.firstSlot);
        ASSERT_NE(popup, nullptr);
        const int owners[4] = {1, 0, 3, 2};
        for (int i = 0; i < 4; ++i) ASSERT_TRUE(popup->setDecidedCard(owners[i], i));
        const int firstCard = c.firstSlot == 1 ? 0 : c.firstSlot == 0 ? 1 : c.firstSlot == 3 ? 2 : 3;
        CCZqMenuItemSprite* card = popup->getCard(firstCard);
        const engine::Vec2 start = card->getPosition();
        popup->moveDecidedCard();
        EXPECT_EQ(disabledFace(card), c.firstSlot == 0 ? "card_first_other" : "card_first");
        frames(1.3f);
        EXPECT_EQ(card->getPosition(), start);  // the flight waits 1.4 s
        frames(0.7f);                           // and takes 0.5 s, a frame late
        EXPECT_NEAR(card->getPosition().x, c.to.x, 0.5f);
        EXPECT_NEAR(card->getPosition().y, c.to.y, 0.5f);
        EXPECT_NEAR(card->getScale(), 0.2f, 1e-3f);
        EXPECT_TRUE(faded(card));
        for (int i = 0; i < 4; ++i)
            if (i != firstCard) { EXPECT_TRUE(faded(popup->getCard(i))) << i; }
        popup->removeFromParent();
    }
}

TEST_F(TurnOrderPick, OnTheConquestMapEveryCardFliesToItsBaseCampSide) {
    seat(2);
    cGlobal::sharedClass()->getRoomInfo()->mapKind = CDecisionTurnPopUp::kConquestMapKind;
    CDecisionTurnPopUp* popup = open(2, 0);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->setDecidedCard(1, 0));
    ASSERT_TRUE(popup->setDecidedCard(0, 1));
    popup->moveDecidedCard();
    // Nobody owns a base camp: both fly to side 0; this device's card wears its own face.
    EXPECT_EQ(disabledFace(popup->getCard(1)), "card_first_base1");
    EXPECT_EQ(disabledFace(popup->getCard(0)), "card_first_other_base1");
    frames(2.0f);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(popup->getCard(i)->getPosition().x, 232, 0.5f) << i;
        EXPECT_NEAR(popup->getCard(i)->getPosition().y, -317, 0.5f) << i;
        EXPECT_NEAR(popup->getCard(i)->getScale(), 0.0f, 1e-3f) << i;
    }
    const engine::Vec2 sides[4] = {{232, -317}, {232, -114}, {536, -114}, {536, -317}};
    for (int side = 0; side < 4; ++side) EXPECT_EQ(CDecisionTurnPopUp::baseCampSidePoint(side), sides[side]);
}

TEST_F(TurnOrderPick, AnOwnedBaseCampSendsItsOwnersCardToItsSide) {
    loadSquares();  // base camps on squares 17 (third side) and 25 (fourth side)
    ASSERT_FALSE(HasFatalFailure());
    seat(3);
    cGlobal::sharedClass()->getRoomInfo()->mapKind = CDecisionTurnPopUp::kConquestMapKind;
    stSTRUCT_INFO camp;
    std::memset(static_cast<void*>(&camp), 0, sizeof(camp));
    camp.bOwnerFlag = 1;
    camp.OwnerServPNum = helper->GetServPNum_ByPN(1);
    CInGameData::sharedClass()->getObjectBlock(25)->setStructInfo(camp);
    camp.OwnerServPNum = kServer;
    CInGameData::sharedClass()->getObjectBlock(17)->setStructInfo(camp);
    CDecisionTurnPopUp* popup = open(3, 1);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->setDecidedCard(2, 0));
    ASSERT_TRUE(popup->setDecidedCard(1, 1));
    ASSERT_TRUE(popup->setDecidedCard(0, 2));
    popup->moveDecidedCard();
    EXPECT_EQ(disabledFace(popup->getCard(1)), "card_first_other_base4");  // the first player's card
    EXPECT_EQ(disabledFace(popup->getCard(2)), "card_first_base3");        // this device's card
    EXPECT_EQ(disabledFace(popup->getCard(0)), "card_first_other_base1");  // no camp: side 0
    // Only the first player's card keeps its "first" mark.
    for (int i = 0; i < 3; ++i) {
        XOVERRIDETRACKINFO* mark = popup->getCard(i)->getDisabledSprite()->aniGetOverrideTrackInfo("<scene>first");
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ((mark->byFlags & kOverrideVisible) && mark->bHidden, i != 1) << i;
    }
    frames(2.0f);
    const engine::Vec2 expected[3] = {{232, -317}, {536, -317}, {536, -114}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(popup->getCard(i)->getPosition().x, expected[i].x, 0.5f) << i;
        EXPECT_NEAR(popup->getCard(i)->getPosition().y, expected[i].y, 0.5f) << i;
    }
}

}  // namespace
}  // namespace ingamepopup
