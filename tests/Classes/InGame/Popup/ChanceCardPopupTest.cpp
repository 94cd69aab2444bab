// The chance card popups: the face a card shows by its type, its texts, the drawer's name, the
// closed face that leaves by itself, the effect fade-in, the three-card choice and the looted
// card, and what reaches the game peer.
#include <gtest/gtest.h>

#include <cstring>

#include "ChoiceFixture.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/Popup/CChanceCardLootingPopUp.h"
#include "screens/InGame/Popup/CChanceCardPopUp.h"
#include "screens/InGame/Popup/CChanceCardsChoicePopUp.h"
#include "screens/InGame/Popup/ChanceCardFace.h"
#include "ui/CCZqSprite.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"

namespace ingamepopup {
namespace {

// Drives the chance card popups with card types set up per test, and checks the scene they show,
// their timers and the bytes they send. A test that opens a popup first calls setCardType, then
// initialises and shows the popup, and after that either presses a button through a command or
// advances the clock with frames. Timed checks stop one frame short of the limit and then take one
// more step, so both sides of the limit are covered. Answers are read back from the peer as packet
// bodies and decoded by byte offset.
constexpr int kGold = 0, kSilver = 1, kBronze = 2;

class ChanceCards : public Choice {
protected:
    // An ASSERT that fails in the base SetUp returns only from that function, so the explicit
    // check stops this one from working on a half-built fixture. The two entries are the keys that
    // card 3 resolves to for its subject and contents.
    void SetUp() override {
        Choice::SetUp();
        if (HasFatalFailure()) return;
        cStringTable::sharedClass()->setEntries({{"gk_104", "Storm"}, {"gk_105", "Every city loses a villa"}});
    }
    // Returns null when the node or its initialisation fails, and shows nothing in that case, so
    // callers assert on the result before using it. Showing it under kKind is what lets the popup
    // be found by its kind afterwards.
    CChanceCardPopUp* drawn(int card, int slot = 0, bool effect = false) {
        CChanceCardPopUp* popup = CChanceCardPopUp::node();
        if (!popup || !popup->initChanceCardPopUp(card, slot, effect)) return nullptr;
        show(popup, CChanceCardPopUp::kKind);
        return popup;
    }
    // A missing layer or font gives "<missing>" rather than an empty string, so a lost control
    // cannot pass for a blank name.
    static std::string nameText(CCZqUILayer* layer) {
        auto* font = layer ? dynamic_cast<CCZqFont*>(layer->getControl("<_text>UserName")) : nullptr;
        return font ? font->getText().c_str() : "<missing>";
    }
    // Reads the drawing number of the picture, which the tests expect to equal the card number. A
    // missing sprite gives -1, which matches no card used here.
    static int baseScene(CCZqPopup* face) {
        CCZqSprite* base = face ? face->getControlAsCCZqSprite("<scene>base") : nullptr;
        return base ? base->aniGetDrawingNo() : -1;
    }
};

// The table pins the order of the decisions. A closed card ignores usage and keep: bronze with
// usage 5 still gives "bronzeCloseCard". For an open card usage 0 wins over keep, so silver 0 with
// keep set gives "silverUseCard"; after that keep selects the get face, and usage 1 or 2 without
// keep selects the ok face. Bronze usage 3 without keep has no face, nor do grades 3 and -1.
TEST_F(ChanceCards, FaceByGradeUsageKeepAndControl) {
    struct Case {
        int grade, usage;
        bool keep, open;
        const char* scene;
    } cases[] = {
        {kGold, 0, false, true, "goldUseCard"},     {kGold, 1, true, true, "goldGetCard"},
        {kGold, 2, false, true, "goldOkCard"},      {kGold, 0, true, false, "goldCloseCard"},
        {kSilver, 0, true, true, "silverUseCard"},  {kSilver, 2, true, true, "silverGetCard"},
        {kSilver, 1, false, true, "silverOkCard"},  {kSilver, 1, false, false, "silverCloseCard"},
        {kBronze, 0, false, true, "bronzeUsecard"}, {kBronze, 1, true, true, "bronxeGetCard"},
        {kBronze, 1, false, true, "bronzeOkCard"},  {kBronze, 5, false, false, "bronzeCloseCard"},
        {kBronze, 3, false, true, nullptr},         {3, 0, false, true, nullptr},
        {-1, 0, false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.grade << "/" << c.usage << "/" << c.keep << "/" << c.open);
        stGoldenKeyInfo type{};
        type.iGrade = c.grade;
        type.iUseKind = c.usage;
        type.cCollect = c.keep ? 1 : 0;
        const char* scene = chancecard::faceScene(type, c.open);
        // Scene names are compared exactly, letter case included: gold has "goldUseCard" but
        // bronze has "bronzeUsecard". Null becomes the same word on both sides, so an expected
        // null passes when faceScene returns null and a mismatch prints readably.
        EXPECT_STREQ(scene ? scene : "(none)", c.scene ? c.scene : "(none)");
    }
}

TEST_F(ChanceCards, DrawnCardShowsItsTextsPictureAndTheDrawersName) {
    setCardType(3, kGold, 0, false);
    EXPECT_EQ(chancecard::subjectKey(3), ZqString("gk_104"));
    EXPECT_EQ(chancecard::contentsKey(3), ZqString("gk_105"));
    CChanceCardPopUp* popup = drawn(3);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getPopupKind(), 5);
    EXPECT_EQ(sceneOf(popup), "goldUseCard");
    EXPECT_EQ(textOf(popup, "<text>Subject"), "Storm");
    EXPECT_EQ(textOf(popup, "<text>Contents"), "Every city loses a villa");
    EXPECT_EQ(baseScene(popup), 3);
    // The name sits in a nested layer with controls of its own, so it takes two lookups: the layer
    // in the popup, then the font inside that layer.
    auto* name = dynamic_cast<CCZqUILayer*>(popup->getControl("UserName"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(nameText(name), "Kim drew");
    EXPECT_FLOAT_EQ(popup->getScale(), 0.8f);
    // Comparing the whole list also proves that no second sound was played while opening.
    EXPECT_EQ(soundsPlayed(), std::vector<int>{5});
}

TEST_F(ChanceCards, TheDrawersNameIsReadWithinItsField) {
    // A name that fills its whole field without a terminating NUL byte.
    std::memset(me->GetUserInfo()->NickName, 'x', sizeof(me->GetUserInfo()->NickName));
    setCardType(4, kSilver, 0, false);
    CChanceCardPopUp* popup = drawn(4);
    ASSERT_NE(popup, nullptr);
    auto* name = dynamic_cast<CCZqUILayer*>(popup->getControl("UserName"));
    ASSERT_NE(name, nullptr);
    // A read running past the field would put other bytes between the last x and " drew". The fill
    // follows sizeof but 65 is written out, so a resized field needs this number changed too.
    EXPECT_EQ(nameText(name), std::string(65, 'x') + " drew");
}

// The card is drawn for slot 0 and would otherwise show its get face, as bronze with usage 1 and
// keep does when open. The watching flag alone therefore causes the closed face.
TEST_F(ChanceCards, AnObserverSeesTheClosedFaceForThreeSeconds) {
    setCardType(5, kBronze, 1, true);
    cGlobal::sharedClass()->setWatchingObserveGame(true);
    CChanceCardPopUp* popup = drawn(5);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(sceneOf(popup), "bronzeCloseCard");  // the closed face
    // Actions do not count time in the frame that starts them, so this one is spent separately.
    // With 0.1 s frames the next 29 make 2.9 s and the one after reaches 3 s.
    frames(1);  // the frame that starts the popup's actions
    frames(29);
    EXPECT_FALSE(popup->getIsClosingPopup());
    frames(1);
    EXPECT_TRUE(popup->getIsClosingPopup());
}

TEST_F(ChanceCards, TheClosedFaceStaysWhileTheInGameScriptIsInUse) {
    setCardType(5, kBronze, 1, true);
    CScriptMgr::sharedClass()->SetUseInGameScript(true);
    CChanceCardPopUp* popup = drawn(5, 2);  // another player's card
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(sceneOf(popup), "bronzeCloseCard");
    // A closed face left to itself would be closing by frame 31, so still being open after 40
    // frames shows that the script flag holds it back.
    frames(40);
    EXPECT_FALSE(popup->getIsClosingPopup());
}

TEST_F(ChanceCards, WithTheEffectTheCardShowsAfterTheEffectAndFadesIn) {
    setCardType(6, kGold, 0, false);
    match->addChild(board);
    // Goes through the board's own entry point instead of drawn(), so the popup has to be fetched
    // from the match scene by layer and tag. The board is added to the scene first and taken off
    // again at the end.
    board->BOARD_POP_CHANCECARD_OPEN(0, nullptr, 6, 0, true);
    auto* popup = dynamic_cast<CChanceCardPopUp*>(match->getChildWithZorderTag(INGAME_POPUP_LAYER_TURN, 5));
    ASSERT_NE(popup, nullptr);
    engine::Node* body = popup->getCardNode();
    ASSERT_NE(body, nullptr);
    ASSERT_NE(popup->getControl("<layer>cardBuff"), nullptr);
    EXPECT_EQ(popup->getControl("<layer>cardBuff")->getChildrenCount(), 1u);
    // The step is halved to 0.05 s so that the partly faded card can be caught: hidden after 23
    // frames, visible but not opaque after 24, fully opaque after 28.
    frames(23, 0.05f);  // 1.15 s
    EXPECT_FALSE(body->isVisible());
    frames(1, 0.05f);
    EXPECT_TRUE(body->isVisible());
    EXPECT_LT(body->getOpacity(), 255);
    frames(4, 0.05f);  // 1.35 s
    EXPECT_EQ(body->getOpacity(), 255);
    board->removeFromParent();
}

// The answer body is 10 bytes: the user number in bytes 0-3, use in byte 4, keep in byte 5 and the
// server number in bytes 6-9. Both "<btn>get" and "<btn>use" send 1 and 1; the three declining
// buttons send 0 and 0.
TEST_F(ChanceCards, DrawnCardAnswersReachThePeer) {
    struct Case {
        const char* button;
        char use, keep;
    } cases[] = {{"<btn>get", 1, 1}, {"<btn>use", 1, 1}, {"<btn>pass", 0, 0}, {"<btn>ok", 0, 0}, {"<btn>close", 0, 0}};
    setCardType(7, kSilver, 1, true);
    // The packet count runs on through the loop, so each round must raise it by exactly one; a
    // button that sent twice would fail here.
    int sentSoFar = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        CChanceCardPopUp* popup = drawn(7);
        ASSERT_NE(popup, nullptr);
        command(popup, c.button);
        std::vector<char> body = sent(3206);
        ASSERT_EQ(body.size(), 10u);
        EXPECT_EQ(netclient::readI32(body, 0), kUNum);
        EXPECT_EQ(body[4], c.use);
        EXPECT_EQ(body[5], c.keep);
        EXPECT_EQ(netclient::readI32(body, 6), kServer);
        EXPECT_EQ(count(3206), ++sentSoFar);
        EXPECT_TRUE(popup->getIsClosingPopup());
    }
    CChanceCardPopUp* popup = drawn(7);
    command(popup, "<btn>other");
    EXPECT_FALSE(popup->getIsClosingPopup());
    // Flushing before counting matters when nothing is expected: without it a packet still under
    // way would be missed and the check would pass by accident.
    ASSERT_TRUE(flushed());
    EXPECT_EQ(count(3206), sentSoFar) << "a button that is no answer sends nothing";
}

TEST_F(ChanceCards, DuringATutorialPassWaitsAndGetSendsTheKeepAnswerOnce) {
    setCardType(7, kSilver, 1, true);
    CChanceCardPopUp* popup = drawn(7);
    ASSERT_NE(popup, nullptr);
    raiseScriptLayer();
    // While the script layer is up this button has no effect at all: the popup stays open, no hold
    // is set and no card check is queued.
    command(popup, "<btn>pass");
    EXPECT_FALSE(popup->getIsClosingPopup());
    EXPECT_FALSE(script.getPopupHold());
    EXPECT_FALSE(pending(TEL_MAP_CHANCE_CARD_CHECK));
    command(popup, "<btn>get");
    EXPECT_TRUE(script.getPopupHold());
    // The press is reported to the script as button 100 and the popup closes at once, although the
    // request itself has not gone out yet.
    EXPECT_EQ(script.getButtonClick(true), 100);
    EXPECT_TRUE(popup->getIsClosingPopup());
    // The request waits for the tutorial's step; once it ends the map process sends it.
    script.setIsScriptLayer(false);
    // Moving the clock on gives the map process a turn after the script layer has gone, and that
    // turn sends the queued request. The later flush and count show that it went out only once.
    at(nowMs + 10);
    std::vector<char> body = sent(3206);
    ASSERT_EQ(body.size(), 10u);
    EXPECT_EQ(body[4], 1);
    EXPECT_EQ(body[5], 1);
    EXPECT_TRUE(flushed());
    EXPECT_EQ(count(3206), 1);
}

TEST_F(ChanceCards, ChoiceFillsTheSlotsOfItsCardsAndFadesThemIn) {
    setCardType(12, kGold, 1, true);
    setCardType(7, kBronze, 0, false);
    // Zero marks an empty slot. The position in the array decides the slot, so card 7 stays in the
    // third place and does not move up.
    const int cards[3] = {12, 0, 7};
    CChanceCardsChoicePopUp* popup = CChanceCardsChoicePopUp::node();
    ASSERT_TRUE(popup->initChanceCardsChoicePopUp(cards, 0));
    show(popup, CChanceCardsChoicePopUp::kKind);
    EXPECT_EQ(popup->getPopupKind(), 6);
    EXPECT_EQ(sceneOf(popup), "chance_choice_me");
    CCZqPopupEx* kept = popup->getFace(12);
    CCZqPopupEx* used = popup->getFace(7);
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(used, nullptr);
    // Card 12 in the first slot, none in the second, card 7 in the third.
    EXPECT_EQ(popup->getFace(0), nullptr);
    EXPECT_LT(kept->getPositionX(), used->getPositionX());
    EXPECT_EQ(sceneOf(kept), "goldGetCard");
    EXPECT_EQ(sceneOf(used), "bronzeUsecard");
    // Each button carries its card number as its tag, which tells equal buttons on different faces
    // apart when one is pressed.
    EXPECT_EQ(kept->getControl("<btn>get")->getTag(), 12);
    EXPECT_EQ(used->getControl("<btn>use")->getTag(), 7);
    EXPECT_EQ(baseScene(used), 7);
    // 60 x 100 slots over 300 x 200 faces.
    EXPECT_FLOAT_EQ(used->getScaleX(), 0.2f);
    EXPECT_FLOAT_EQ(used->getScaleY(), 0.5f);
    // The slot glow lasts 1.5 s: the faces show 1.0 s in.
    EXPECT_FALSE(used->isVisible());
    // The checks leave a frame of room around the 1.0 s point: hidden at 0.9 s, visible at 1.1 s,
    // fully opaque at 1.4 s.
    frames(9);
    EXPECT_FALSE(used->isVisible());
    frames(2);
    EXPECT_TRUE(used->isVisible());
    frames(3);
    EXPECT_EQ(used->getOpacity(), 255);
}

TEST_F(ChanceCards, ChoiceAnswersCarryThePressedCard) {
    setCardType(12, kGold, 1, true);
    const int cards[3] = {12, 0, 0};
    CChanceCardsChoicePopUp* popup = CChanceCardsChoicePopUp::node();
    ASSERT_TRUE(popup->initChanceCardsChoicePopUp(cards, 0));
    show(popup, CChanceCardsChoicePopUp::kKind);
    // The sender has to be the button of the face itself, since its name alone does not say which
    // card was pressed. Its tag is 12, and 12 is what arrives in bytes 4-7.
    popup->onCommand(popup->getFace(12)->getControl("<btn>get"), static_cast<void*>(const_cast<char*>("<btn>get")));
    std::vector<char> body = sent(6103);
    ASSERT_EQ(body.size(), 10u);
    // This body is ordered differently from the drawn card's answer: server number, card number,
    // then use and keep as the last two bytes.
    EXPECT_EQ(netclient::readI32(body, 0), kServer);
    EXPECT_EQ(netclient::readI32(body, 4), 12);
    EXPECT_EQ(body[8], 1);
    EXPECT_EQ(body[9], 1);
    EXPECT_TRUE(popup->getIsClosingPopup());
}

TEST_F(ChanceCards, AWatchingClientSeesTheChosenCardMoveAndTheOthersFade) {
    setCardType(12, kGold, 1, true);
    setCardType(7, kBronze, 0, false);
    const int cards[3] = {12, 0, 7};
    CChanceCardsChoicePopUp* popup = CChanceCardsChoicePopUp::node();
    ASSERT_TRUE(popup->initChanceCardsChoicePopUp(cards, 2));
    show(popup, CChanceCardsChoicePopUp::kKind);
    EXPECT_EQ(sceneOf(popup), "chance_choice_match");
    CCZqPopupEx* chosen = popup->getFace(7);
    CCZqPopupEx* other = popup->getFace(12);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(sceneOf(chosen), "bronzeCloseCard");
    // A watching client gets closed faces whose close button stays hidden until the choice is
    // known; showSelectedCard then reveals it on the chosen card.
    EXPECT_FALSE(chosen->getControl("<btn>close")->isVisible());
    frames(15);  // both faces shown
    const engine::Vec2 start = chosen->getPosition();
    popup->showSelectedCard(7);
    EXPECT_TRUE(chosen->getControl("<btn>close")->isVisible());
    EXPECT_FALSE(popup->getControl("<scene>title")->isVisible());
    frames(3);
    EXPECT_FALSE(other->isVisible());
    EXPECT_TRUE(chosen->getPosition() == start);  // the mark plays first (0.5 s)
    frames(6);
    CCZqLayer* last = popup->getControlAsCCZqLayer("<_layer>last_postion");
    const engine::Size size = last->getContentSize();
    // The layer's centre is taken through world space into the popup's space, because the face's
    // position can only be compared with a point in the same coordinates.
    const engine::Vec2 target =
        popup->convertToNodeSpace(last->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    EXPECT_NEAR(chosen->getPosition().x, target.x, 0.01);
    EXPECT_NEAR(chosen->getPosition().y, target.y, 0.01);
    // The frames since the message add up: 3 + 6 + 21 = 30 with the popup still open, and the 31st
    // closes it. One of these starts the wait, the other 30 make 3 s.
    frames(21);  // 3 s after the message, counted from the frame that starts the wait
    EXPECT_FALSE(popup->getIsClosingPopup());
    frames(1);
    EXPECT_TRUE(popup->getIsClosingPopup());
}

TEST_F(ChanceCards, LootedCardFacesAndAnswers) {
    setCardType(9, kSilver, 2, true);
    CChanceCardLootingPopUp* popup = CChanceCardLootingPopUp::node();
    ASSERT_TRUE(popup->initChanceCardLootingPopUp(9, 0, 77));
    show(popup, CChanceCardLootingPopUp::kKind);
    EXPECT_EQ(popup->getPopupKind(), 7);
    ASSERT_NE(popup->getFace(), nullptr);
    EXPECT_EQ(sceneOf(popup->getFace()), "silverGetCard");
    // Unlike the faces of the three-card choice, this one is visible as soon as the popup is
    // shown, without frames having to pass.
    EXPECT_TRUE(popup->getFace()->isVisible());
    command(popup, "<btn>get");
    std::vector<char> body = sent(3206);
    ASSERT_EQ(body.size(), 10u);
    EXPECT_EQ(body[4], 1);
    EXPECT_EQ(body[5], 1);
    EXPECT_TRUE(popup->getIsClosingPopup());
}

TEST_F(ChanceCards, ALootingLayoutWithoutASlotClosesAfterFiveSeconds) {
    setCardType(9, kSilver, 2, true);
    CChanceCardLootingPopUp* popup = CChanceCardLootingPopUp::node();
    // A missing slot is no failure: initialisation succeeds and only the face stays null, so code
    // using getFace() must allow for null.
    ASSERT_TRUE(popup->initChanceCardLootingPopUp(9, 2, 0));  // "chance_looting_match" has no slot
    show(popup, CChanceCardLootingPopUp::kKind);
    EXPECT_EQ(popup->getFace(), nullptr);
    frames(1);  // the frame that starts the popup's actions
    // 49 frames of 0.1 s make 4.9 s after the starting frame; the next one reaches 5 s.
    frames(49);
    EXPECT_FALSE(popup->getIsClosingPopup());
    frames(1);
    EXPECT_TRUE(popup->getIsClosingPopup());
}

}  // namespace
}  // namespace ingamepopup
