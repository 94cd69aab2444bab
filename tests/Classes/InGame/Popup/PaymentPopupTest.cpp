// The payment offers (take-over, tax, island escape, skill cost) and the defence card offers:
// the amounts they show and what reaches the game peer.
#include <gtest/gtest.h>

#include "DecisionFixture.h"
#include "screens/InGame/Popup/CCostYesOrNoChoicePopUp.h"
#include "screens/InGame/Popup/CDepenceAttackPopUp.h"
#include "screens/InGame/Popup/CDepenceTollPopUp.h"
#include "screens/InGame/Popup/CEscapeIslandPopUp.h"
#include "screens/InGame/Popup/CTakeoverPopUp.h"
#include "screens/InGame/Popup/CTaxPopUp.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/Popup/PopupQueries.h"
#include "ui/CCZqMenuItemSprite.h"

namespace ingamepopup {
namespace {

// Builds each payment or defence offer with fixed amounts, reads the texts its controls show, then
// presses buttons by name and checks the message body that went out. A popup goes through the same
// path each time: node, its init call, show, command, sent. The amounts and enabled buttons are
// already settled by init, so several tests read them without showing the popup. Some state
// outlives a popup, namely the tutorial script layer, the sound list and the board's toll discount
// flag, so the tests clear or reset it between steps.
class Payment : public Decision {
protected:
    void SetUp() override {
        Decision::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so without this
        // check the table would be filled on a half-built fixture.
        if (HasFatalFailure()) return;
        // The keys s1194 and bd_s1194 get different words, so that a text such as "Seoul hit by
        // Flood" proves which of the two was looked up.
        cStringTable::sharedClass()->setEntries({{"s10431", "Free"},   {"city7", "Seoul"},   {"s1194", "Storm"},
                                                 {"bd_s1194", "Flood"}, {"v68_1096", "Guard"}, {"v68_1097", "Guard it?"},
                                                 {"v68_1090", "Cost"},  {"v68_1091", "Left"}});
    }
    // A missing button reads as disabled. Only an expected true therefore proves that the control
    // exists.
    static bool enabled(CUIPopUp* popup, const char* name) {
        CCZqMenuItemSprite* b = popup->getControlAsCCZqMenuItemSprite(name);
        return b && b->isEnabled();
    }
};

TEST_F(Payment, TakeOverAmountsByOfferType) {
    // Type 0 pays the price less the discount, 600 - 60 = 540, and leaves 1000 - 540 = 460. Type 2
    // pays the last init argument, 300, and leaves 700. Type 1 costs nothing, so the whole 1000
    // stays and the title effect is added.
    struct Case {
        int type;
        const char* okCost;
        int64_t left;
        bool titleEffect;
    } cases[] = {{0, "540", 460, false}, {2, "300", 700, false}, {1, "Free", 1000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        CTakeoverPopUp* popup = CTakeoverPopUp::node();
        ASSERT_TRUE(popup->initTakeoverPopUp(1000, 600, 60, c.type, 7, 300));
        EXPECT_EQ(popup->getPopupKind(), 3);
        EXPECT_EQ(textOf(popup, "<text>takeovercostValue"), money(600));
        EXPECT_EQ(textOf(popup, "<text>taxdiscountValue"), money(60));
        // The conditional keeps std::stoll away from "Free", which it could not parse and would
        // answer with an exception.
        EXPECT_EQ(textOf(popup, "<_text>okCost"), c.type == 1 ? std::string("Free") : money(std::stoll(c.okCost)));
        EXPECT_EQ(textOf(popup, "<text>subNum_1"), money(c.left));
        // The square argument 7 selects the table entry city7, which is where "Seoul" comes from.
        EXPECT_EQ(textOf(popup, "<text>popText_1"), "Take over Seoul?");
        EXPECT_EQ(popup->getControl("<layer>titleEff")->getChildrenCount() > 0, c.titleEffect);
    }
}

TEST_F(Payment, TakeOverAnswersAndTheTutorialKeepsItOpenOnNo) {
    CTakeoverPopUp* popup = CTakeoverPopUp::node();
    ASSERT_TRUE(popup->initTakeoverPopUp(1000, 600, 60, 0, 7, 0));
    show(popup, 0);
    // From here the popup behaves as during a tutorial: a no is reported to the script as 124 and
    // the offer stays open, so the player can still confirm it.
    raiseScriptLayer();
    command(popup, "<btn>cancle");
    EXPECT_EQ(script.getButtonClick(false), 124);
    EXPECT_FALSE(popup->getIsClosingPopup());
    EXPECT_EQ(soundsPlayed(), std::vector<int>{7});  // "cancle" is not a closing name
    // With the script layer down again, the same popup takes the yes, sends it and closes.
    script.setIsScriptLayer(false);
    command(popup, "<btn>ok");
    std::vector<char> body = sent(3205);
    ASSERT_FALSE(body.empty());
    ASSERT_EQ(body.size(), 13u);  // UNum, square, yes, server number
    EXPECT_EQ(netclient::readI32(body, 0), kUNum);
    // The yes flag is a single byte at offset 8, behind two 4-byte integers. The size check above
    // has to come first, because it stops the test before a short body is indexed.
    EXPECT_EQ(body[8], 1);
    EXPECT_TRUE(popup->getIsClosingPopup());
}

TEST_F(Payment, TaxShowsTheDiscountNegatedAndAnyButtonPays) {
    CTaxPopUp* popup = CTaxPopUp::node();
    // With 2000 in cash, a tax of 500 and a discount of 50, the player pays 500 - 50 = 450 and
    // keeps 2000 - 450 = 1550. The first line still shows the undiscounted 500.
    ASSERT_TRUE(popup->initTaxPopUp(2000, 500, 50));
    EXPECT_EQ(popup->getPopupKind(), 25);
    EXPECT_EQ(textOf(popup, "<text>subNum_1"), money(500));
    EXPECT_EQ(textOf(popup, "<text>taxdiscountValue"), money(-50));
    EXPECT_EQ(textOf(popup, "<_text>tax"), money(450));
    EXPECT_EQ(textOf(popup, "<text>rondelvalue"), money(1550));
    show(popup, 25);
    // A name that no layout button needs to have is enough to pay, since a tax leaves no choice to
    // refuse.
    command(popup, "<btn>anything");
    EXPECT_EQ(sent(3207).size(), 8u);
    EXPECT_TRUE(popup->getIsClosingPopup());
}

TEST_F(Payment, IslandEscapeChargeLessTheDiscountAbility) {
    // The rate counts in thousandths and the discount is cut to a whole number: 999 * 333 / 1000 =
    // 332.667 becomes 332, so the cost is 999 - 332 = 667. A rate of 1000 takes off the full
    // charge.
    struct Case {
        int64_t charge;
        int rate;
        int64_t cost, discount;
    } cases[] = {{1000, 150, 850, 150}, {1000, 0, 1000, 0}, {999, 333, 667, 332}, {1000, 1000, 0, 1000}};
    for (const Case& c : cases) {
        // Starting from -1 shows that the function writes the discount even when it is 0, as with
        // rate 0.
        int64_t discount = -1;
        EXPECT_EQ(CEscapeIslandPopUp::escapeCost(c.charge, c.rate, &discount), c.cost) << c.charge << " " << c.rate;
        EXPECT_EQ(discount, c.discount);
    }
}

TEST_F(Payment, IslandButtonsFollowCashAndTheKeptCard) {
    escapeCharge = 1000;
    loadTables();
    helper->setNowTurnPNum(0);
    // No equipment: no discount, so the pay button needs the whole charge.
    struct Case {
        // Cash of 999 is one short of the charge and greys the pay button, while exactly 1000 is
        // enough. Of the kept cards tried here only 7 enables the card button; 0 and 3 leave it
        // grey.
        int64_t cash;
        int card;
        bool pay, useCard;
    } cases[] = {{999, 0, false, false}, {1000, 7, true, true}, {5000, 3, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cash);
        // Cash and card must be set before init, because the button states are read straight after
        // it without showing the popup.
        setCash(c.cash);
        setKeptCard(c.card);
        CEscapeIslandPopUp* popup = CEscapeIslandPopUp::node();
        ASSERT_TRUE(popup->initEscapeIslandPopUp());
        EXPECT_EQ(popup->getPopupKind(), 14);
        EXPECT_EQ(textOf(popup, "<_text>escCost"), money(1000));
        EXPECT_EQ(textOf(popup, "<_text>cost"), money(0));
        // The first button stays enabled in all three cases, so it depends on neither the cash nor
        // the card.
        EXPECT_TRUE(enabled(popup, "<btn>btn_1"));
        EXPECT_EQ(enabled(popup, "<btn>btn_2"), c.pay);
        EXPECT_EQ(enabled(popup, "<btn>btn_3"), c.useCard);
    }
}

TEST_F(Payment, IslandAnswersTheChoiceAndClosesOnAnyCommand) {
    helper->setNowTurnPNum(0);
    setKeptCard(7);
    CEscapeIslandPopUp* popup = CEscapeIslandPopUp::node();
    ASSERT_TRUE(popup->initEscapeIslandPopUp());
    show(popup, 14);
    // Drops whatever sounded while the popup opened, so that the list compared below holds only
    // the sounds of the press.
    audio->clear();
    command(popup, "<btn>btn_3");
    std::vector<char> body = sent(3201);
    ASSERT_EQ(body.size(), 12u);
    EXPECT_EQ(netclient::readI32(body, 0), kUNum);
    // The third button answers with choice 2. The body is three 4-byte integers: the player's
    // number, the choice and the server number.
    EXPECT_EQ(netclient::readI32(body, 4), 2);
    EXPECT_EQ(netclient::readI32(body, 8), kServer);
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{7, 22}));
    EXPECT_TRUE(popup->getIsClosingPopup());

    CEscapeIslandPopUp* other = CEscapeIslandPopUp::node();
    ASSERT_TRUE(other->initEscapeIslandPopUp());
    show(other, 14);
    command(other, "<btn>somethingElse");
    EXPECT_TRUE(other->getIsClosingPopup());
    EXPECT_TRUE(flushed());
    // The count is still the one message of the first popup, so an unknown button name closes the
    // offer without answering.
    EXPECT_EQ(count(3201), 1);

    // Without a valid turn player there is nobody whose cash and card could be read, and init
    // refuses.
    helper->setNowTurnPNum(-1);
    EXPECT_FALSE(CEscapeIslandPopUp::node()->initEscapeIslandPopUp());
}

TEST_F(Payment, SkillCostTypesLabelsAndAnswer) {
    // The array is indexed by skill - 176, so skill 178 gives types[2] = 3. The entries for 176,
    // 179 and 182 are 0, the same result as for a number far outside the range.
    const int types[] = {0, 1, 3, 0, 2, 4, 0};
    for (int skill = 176; skill <= 182; ++skill)
        EXPECT_EQ(CCostYesOrNoChoicePopUp::SkillTypeToPopupType(skill), types[skill - 176]) << skill;
    EXPECT_EQ(CCostYesOrNoChoicePopUp::SkillTypeToPopupType(-100000), 0);

    CCostYesOrNoChoicePopUp* popup = CCostYesOrNoChoicePopUp::node();
    // The first argument 3 is the type that skill 178 maps to above, and it selects the defend
    // label. Cash 1000 less the cost 300 leaves 700.
    ASSERT_TRUE(popup->initCCostYesOrNoChoicePopUp(3, 1000, 0, 4, 178, 300));
    EXPECT_EQ(popup->getPopupKind(), 4);
    EXPECT_TRUE(shown(popup, "<scene>btntext_defend"));
    EXPECT_FALSE(shown(popup, "<scene>btntext_contract"));
    EXPECT_EQ(textOf(popup, "<text>popName"), "Guard");
    EXPECT_EQ(textOf(popup, "<text>popText_1"), "Guard it?");
    EXPECT_EQ(textOf(popup, "<text>popText_2"), "Cost");
    EXPECT_EQ(textOf(popup, "<text>subNum_1"), money(700));
    EXPECT_EQ(textOf(popup, "<_text>okCost"), money(300));
    show(popup, 0);
    raiseScriptLayer();
    // The same refusal is sent twice: under the script layer it leaves the offer open, and once
    // the layer is down it closes it.
    command(popup, "<btn>cancle");
    EXPECT_FALSE(popup->getIsClosingPopup());
    script.setIsScriptLayer(false);
    command(popup, "<btn>cancle");
    EXPECT_TRUE(popup->getIsClosingPopup());
}

TEST_F(Payment, TollDefenceTextsAndAnswer) {
    CDepenceTollPopUp* popup = CDepenceTollPopUp::node();
    // Card 20 halves the toll in whole numbers, so 1001 / 2 shows as 500, while the first text
    // keeps the full 1001.
    ASSERT_TRUE(popup->initDepenceTollPopUp(kServer, 20, 7, 1001));
    EXPECT_EQ(popup->getPopupKind(), 39);
    EXPECT_STREQ(popup->getMultiSceneName().c_str(), "popDefense_2");
    EXPECT_EQ(textOf(popup, "<text>defence_text_1"), money(1001));
    EXPECT_EQ(textOf(popup, "<text>defence_text_3"), "half: " + money(500));
    show(popup, 39);
    audio->clear();
    command(popup, "<btn>btnOk");
    std::vector<char> body = sent(3212);
    ASSERT_EQ(body.size(), 13u);
    EXPECT_EQ(netclient::readI32(body, 0), kUNum);
    // The second field of the answer is the card number, not the square.
    EXPECT_EQ(netclient::readI32(body, 4), 20);
    EXPECT_EQ(body[8], 1);
    // The server number starts at offset 9, directly behind the one-byte yes flag, with no padding
    // between them.
    EXPECT_EQ(netclient::readI32(body, 9), kServer);
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{7, 18}));
    EXPECT_TRUE(popup->getIsClosingPopup());
    // The board holds the discount for the square's next toll display.
    ASSERT_NE(g_pObjBoard, nullptr);
    EXPECT_TRUE(g_pObjBoard->getTollDiscountFlag());
    // Resets the flag by hand, because a leftover true would make the check on the next card fail.
    g_pObjBoard->setTollDiscountFlag(false);

    // Card 17 is confirmed with an answer of the same size but leaves the board's flag down, in
    // contrast to the halving card 20.
    CDepenceTollPopUp* plain = CDepenceTollPopUp::node();
    ASSERT_TRUE(plain->initDepenceTollPopUp(kServer, 17, 7, 1001));
    show(plain, 39);
    command(plain, "<btn>btnOk");
    EXPECT_EQ(sent(3212).size(), 13u);
    EXPECT_FALSE(g_pObjBoard->getTollDiscountFlag());

    // A null scene also stands for the expected refusal: card 30 is no toll defence, so init
    // returns false. Cards 26 and 40 share one scene.
    struct Case {
        int card;
        const char* scene;
    } cases[] = {{16, "popDefense_4"}, {17, "popDefense_1"}, {26, "popDefense_5"}, {40, "popDefense_5"}, {30, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        CDepenceTollPopUp* p = CDepenceTollPopUp::node();
        ASSERT_EQ(p->initDepenceTollPopUp(kServer, c.card, 7, 800), c.scene != nullptr);
        if (c.scene) {
            EXPECT_STREQ(p->getMultiSceneName().c_str(), c.scene);
        }
    }
}

TEST_F(Payment, TutorialReportsOfTheDefenceAndTakeOverConfirms) {
    // The layer stays up for the whole test, so both confirms below are made in tutorial state.
    raiseScriptLayer();
    CDepenceTollPopUp* toll = CDepenceTollPopUp::node();
    ASSERT_TRUE(toll->initDepenceTollPopUp(kServer, 17, 7, 500));
    show(toll, 39);
    command(toll, "<btn>cancle");  // stays during the tutorial
    EXPECT_FALSE(toll->getIsClosingPopup());
    // Unlike the refusal, a confirm closes the popup even while the script runs.
    command(toll, "<btn>btnOk");  // kept as the game has it: reported as not pressed
    EXPECT_EQ(script.getButtonClick(false), 100);
    EXPECT_TRUE(toll->getIsClosingPopup());
    CTakeoverPopUp* takeover = CTakeoverPopUp::node();
    ASSERT_TRUE(takeover->initTakeoverPopUp(1000, 600, 60, 0, 7, 0));
    show(takeover, 0);
    command(takeover, "<btn>ok");
    // The take-over's confirm reports the same code 100, but it is read here with true, the
    // pressed side.
    EXPECT_EQ(script.getButtonClick(true), 100);
}

TEST_F(Payment, DefenceTextsUseTheLayoutFormatOnlyWhenItTakesTheirValues) {
    CDepenceTollPopUp* fitting = CDepenceTollPopUp::node();
    ASSERT_TRUE(fitting->initDepenceTollPopUp(kServer, 17, 7, 1001));
    EXPECT_EQ(textOf(fitting, "<text>defence_text_1"), money(1001));
    // The toll reaches the text as an already formatted string, which %d cannot take, so the bare
    // amount is shown without the words "to pay".
    CDepenceTollPopUp* wrong = CDepenceTollPopUp::node();  // "%d to pay"
    ASSERT_TRUE(wrong->initDepenceTollPopUp(kServer, 26, 7, 1001));
    EXPECT_EQ(textOf(wrong, "<text>defence_text_1"), money(1001));
    CDepenceAttackPopUp* attack = CDepenceAttackPopUp::node();  // "%s hit by %s": both names
    // Both placeholders take text, so the format is used: the city of square 7 comes first, then
    // the name of attack 11.
    ASSERT_TRUE(attack->initDepenceAttackPopUp(kServer, 16, 7, 11));
    EXPECT_EQ(textOf(attack, "<text>defence_text_1"), "Seoul hit by Storm");
}

TEST_F(Payment, AttackDefenceNamesTheAttackByMapAndAnswers) {
    // Map kind and attack choose the key together: attack 11 is s1194 on map kind 2 but bd_s1194
    // on kind 9. A pair without a name gives an empty key.
    struct Name {
        int mapKind, attack;
        const char* key;
    } names[] = {{2, 11, "s1194"}, {9, 11, "bd_s1194"}, {1, 19, "sp_s1210"}, {16, 18, "wf_s1208"}, {0, 16, ""}, {5, 17, ""}};
    for (const Name& n : names)
        EXPECT_STREQ(CDepenceAttackPopUp::attackNameKey(n.mapKind, n.attack).c_str(), n.key) << n.mapKind << " " << n.attack;

    // The popup takes the map kind from the room info, so it must be set before init. Kind 9 turns
    // attack 11 into "Flood" instead of "Storm".
    cGlobal::sharedClass()->getRoomInfo()->mapKind = 9;
    CDepenceAttackPopUp* popup = CDepenceAttackPopUp::node();
    ASSERT_TRUE(popup->initDepenceAttackPopUp(kServer, 17, 7, 11));
    EXPECT_EQ(popup->getPopupKind(), 40);
    EXPECT_STREQ(popup->getMultiSceneName().c_str(), "popDefense_3");
    EXPECT_EQ(textOf(popup, "<text>defence_text_1"), "Seoul hit by Flood");
    show(popup, 40);
    command(popup, "<btn>cancle");
    std::vector<char> body = sent(3212);
    ASSERT_EQ(body.size(), 13u);
    // Outside a tutorial a refusal is answered too: the same message as for the toll defence, with
    // the flag byte 0.
    EXPECT_EQ(body[8], 0);
    EXPECT_TRUE(popup->getIsClosingPopup());

    // Card 30 is refused here as it is by the toll defence.
    EXPECT_FALSE(CDepenceAttackPopUp::node()->initDepenceAttackPopUp(kServer, 30, 7, 11));
}

}  // namespace
}  // namespace ingamepopup
