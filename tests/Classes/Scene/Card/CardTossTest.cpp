// The card toss as the player meets it: the list of cards he may stake (owned, not worn, with a
// duel row), the stake shown in its slot, the duel the server's result plays stage by stage
// with the back key held off until the reward shows, and the reward list paged by sign.
#include <gtest/gtest.h>

#include "CardFaceFixture.h"
#include "ui/CCZqDirectionLayer.h"
#include "ui/CCZqMenuItemSpriteEx.h"
#include "ui/CCZqScrollLayer.h"
#include "screens/Card/cCardInfoScene.h"
#include "screens/Lobby/CRPSRewardDirectionPopup.h"
#include "screens/Lobby/CRPSRewardListPopup.h"
#include "screens/Lobby/CRockPaperScissorsPopup.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Data/EventTableRecords.h"
#include "model/cPopUpManager.h"
#include "model/GlobalTags.h"
#include "support/LayerLinks.h"
#include "support/SceneTransition.h"

namespace {

// The stage the duel's direction popup shows now, as its content holds it.
CCZqDirectionLayer* stageOf(CRPSRewardDirectionPopup* duel) {
    // The lookup runs afresh on each call, because the popup goes through several stages and a
    // pointer kept from an earlier one may no longer be current. The result is null when the popup
    // has no content, when nothing carries the stage tag, or when the tagged child is of another
    // type.
    engine::Node* content = duel->getUINode();
    return content ? dynamic_cast<CCZqDirectionLayer*>(content->getChildByTag(CRPSRewardDirectionPopup::kStageTag)) : nullptr;
}

using cardtest::Spr;

// These ids join the two tables written in putDuelTables: the duel row names one of them per
// result, and the reward rows carry the same numbers as their keys.
constexpr int kWinReward = 11, kDrawReward = 12, kLoseReward = 13;

// Builds the JSON of a script element with an empty text and a delay in milliseconds. The duel
// test reads the value back in seconds: delay("playEnd", 300) makes a stage whose direction time
// is 0.3.
std::string delay(const char* name, int ms) {
    return std::string(R"({"name":")") + name + R"(","kind":"script","script":{"text":"","rect":[0,1,1,0],"delay":)" +
           std::to_string(ms) + "}}";
}

// Sets up a running scene, three small layout files and the two duel tables, so that each test
// only deals cards, opens a popup and presses buttons. As a member, m_links exists before SetUp
// runs and lasts until after TearDown, so the wiring covers the whole life of the popups.
class CardToss : public cardtest::CardFace {
    // The screens' wiring of the app's start-up, so that popups reach the current scene.
    testsupport::LayerLinks m_links;

protected:
    // The base SetUp comes first, since the helpers called here write through its root and items.
    // Layouts and tables must be in place before a test opens a popup, which reads both.
    void SetUp() override {
        CardFace::SetUp();
        // The second numbers are the grades in play: 2 and 4 are dealt by the tests, and 3 is the
        // grade at which a won card comes back.
        putKinds({{7, 2, {}}, {7, 3, {}}, {7, 4, {}}});
        writeTossLayouts();
        putDuelTables();
        cSceneManager* scenes = cSceneManager::sharedClass();
        auto* scene = new cSceneBase(SCENE_CUBE);
        scene->init();
        scenes->AddScene(scene);
        // Gives up the reference that came with new. The scene is reached by its id from here on,
        // not through this pointer.
        scene->release();
        scenes->ChangeScene(SCENE_CUBE);
        // Carries the scene change through to its end. open() adds its popup to the current scene,
        // so SCENE_CUBE has to be current by then.
        testsupport::finishSceneTransition();
        // Nothing is worn at the start: 0 matches none of the uids the tests deal. The list test
        // sets a real uid here to keep one card out.
        me()->stCharInfo.ownedItemUID = 0;
    }

    void writeTossLayouts() {
        Spr resell;
        // One drawing for each sign. The reward list's card sprite starts on card1, so finding
        // card2 there later shows that the popup changed it.
        for (const char* n : {"mark", "card1", "card2", "card3"}) resell.scene(n);
        const std::string list = R"({"name":"<scroll>cardlist_toss","kind":"script","script":{"text":"h","rect":[0,300,600,0]},)"
                                 R"("text":"LineItemCount=1"})";
        // This scene holds both the scrolling list and the slot that slotCard() looks into.
        resell.multi("sellcard_toss", {list, Spr::layer("<layer>cardslot_toss1", 120, 200)});
        // The buttons form a scene of their own, which is why playEnabled() first finds a separate
        // layer by its tag. The play button is the one called sellcard.
        resell.multi("listBtn_toss", {Spr::sc("<btn>sellcard"), Spr::sc("<btn>rewardList"), Spr::sc("<btn>shop"),
                                      Spr::sc("<btn>Exit")});
        // item0, item1 and item2 take the parts won by a win, a draw and a loss, in that order.
        resell.multi("rewardPop", {Spr::layer("<layer>item0", 200, 300), Spr::layer("<layer>item1", 200, 300),
                                   Spr::layer("<layer>item2", 200, 300), Spr::sc("<scene>card", "card1"),
                                   Spr::sc("<btn>previous"), Spr::sc("<btn>next"), Spr::sc("<btn>close")});
        // The height of 40 is the step between stacked parts that the reward list test measures.
        resell.multi("rewarditem", {Spr::bound(100, 40), Spr::layer("<layer>icon", 40, 40), Spr::text("<text>name")});
        root.put("spr/lobby_card_resell.zqspr", resell.doc());

        Spr toss;
        toss.scene("mark");
        toss.multi("toss_fight00", {});
        // Both opening fights show one card and end after 300 ms. The second card layer belongs to
        // the three result scenes below.
        for (const char* n : {"toss_fight01", "toss_fight02"})
            toss.multi(n, {Spr::layer("<_layer>card1", 120, 200), delay("playEnd", 300)});
        for (const char* n : {"toss_fight_win", "toss_fight_draw", "toss_fight_lose"})
            toss.multi(n, {Spr::layer("<_layer>card1", 120, 200), Spr::layer("<_layer>card2", 120, 200), delay("playEnd", 300)});
        // Three signs times three results give nine reward scenes, from Pop_sci_win to
        // Pop_par_lose. The rock used in these tests takes the Pop_goo ones.
        for (const char* sign : {"Pop_sci", "Pop_goo", "Pop_par"})
            for (const char* end : {"_win", "_draw", "_lose"})
                toss.multi(std::string(sign) + end, {Spr::layer("<layer>receiveitem", 400, 100), Spr::sc("<btn>reward")});
        // The width of 60 is the step between the received parts, which the win test turns into
        // exact positions.
        toss.multi("receiveitem", {Spr::bound(60, 60), Spr::layer("<layer>icon", 40, 40), Spr::text("<text>name")});
        root.put("spr/toss.zqspr", toss.doc());

        Spr enchant;
        enchant.scene("mark");
        enchant.multi("card_select3", {Spr::sc("<scene>select")});
        root.put("spr/lobby_card_enchant.zqspr", enchant.doc());
    }

    // The grade-2 card is a rock: a win gives it back at grade 3, a draw at grade 2, a loss
    // takes it. Reward 11 has all three parts, 12 only gold, 13 none.
    void putDuelTables() {
        RPS_WIN_LOSE_DATA row{};
        row.groupID = 1;
        // Card and grade together make the key of the row. A card of the same item at grade 4
        // therefore finds no row and cannot be staked.
        row.itemStockID = kCard;
        row.grade = 2;
        row.rpsType = 1;
        row.resWinItemStockID = kCard;
        row.resWinItemGrade = 3;
        row.resWinRewardID = kWinReward;
        row.resDrawItemStockID = kCard;
        row.resDrawItemGrade = 2;
        row.resDrawRewardID = kDrawReward;
        // An item id of -1 stands for no card, so a loss gives nothing back. Its reward id is
        // still a real one, and leads to a row whose parts are all empty.
        row.resLoseItemStockID = -1;
        row.resLoseItemGrade = 0;
        row.resLoseRewardID = kLoseReward;
        // The row is written to a file and read by the real loader, so the tests see the table as
        // the game does.
        root.putRecords("Data/RPSWinLose.dat", std::vector<RPS_WIN_LOSE_DATA>{row});
        ASSERT_TRUE(items->LoadRPSWinLoseData("Data/RPSWinLose.dat"));
        // Makes one reward row, in which -1 leaves a part out. The currency's amount follows its
        // type: type 2 gets 500, while type -1 gets -1 as well.
        auto reward = [](int id, int currency, int shop, int skill) {
            RPS_REWARD r{};
            r.groupID = 1;
            r.rewardID = id;
            r.currencytype = currency;
            r.currencyValue = currency == -1 ? -1 : 500;
            r.shopStockID = shop;
            r.skillID = skill;
            return r;
        };
        // The win row fills currency, store item and skill, which gives three parts; the draw row
        // fills the currency alone, which gives one; the loss row gives none. The tests count
        // exactly 3, 1 and 0.
        root.putRecords("Data/RPSReward.dat", std::vector<RPS_REWARD>{reward(kWinReward, 2, kJewel, 31),
                                                                      reward(kDrawReward, 2, -1, -1),
                                                                      reward(kLoseReward, -1, -1, -1)});
        ASSERT_TRUE(items->LoadRPSReward("Data/RPSReward.dat"));
    }

    // Opens the toss popup on the current scene under its usual tag, by which the win test later
    // finds it again. It returns null when the popup cannot be built, so a caller checks the
    // pointer before using it.
    CRockPaperScissorsPopup* open() {
        CRockPaperScissorsPopup* popup = CRockPaperScissorsPopup::node();
        // An EXPECT is used because the fatal ASSERT macros return without a value and do not
        // compile in a function that returns a pointer. An index below 0 counts as a failed add.
        if (popup) { EXPECT_GE(cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_RPS_Popup, 5, true), 0); }
        return popup;
    }
    // Presses a listed card's own face button.
    static void pressCard(CRockPaperScissorsPopup* popup, int64_t uid) {
        // The card is null once it is not in the list, so a press on an unlisted uid fails here
        // and the message names that uid.
        cCardInfoScene* view = popup->getCardInfoSceneInList(uid);
        ASSERT_NE(view, nullptr) << uid;
        ASSERT_NE(view->getCardBack(), nullptr);
        engine::Node* button = view->getCardBack()->getControl("<btn>bg");
        ASSERT_NE(button, nullptr);
        // Hands over the face's real button as the sender, as a touch would. The cast is there
        // because the command name is taken as char*.
        popup->OnCommand(button, const_cast<char*>("<btn>bg"));
    }
    // Gives false for a missing layer or button as well as for a disabled one. The true reading
    // after a stake shows that the lookup itself finds the button.
    static bool playEnabled(CRockPaperScissorsPopup* popup) {
        auto* buttons = dynamic_cast<CCZqUILayer*>(popup->getChildByTag(CRockPaperScissorsPopup::kButtonLayerTag));
        auto* play = buttons ? dynamic_cast<CCZqMenuItemSpriteEx*>(buttons->getControl("<btn>sellcard")) : nullptr;
        return play && play->isEnabled();
    }
    // Null means either no slot or an empty one.
    static engine::Node* slotCard(CRockPaperScissorsPopup* popup) {
        engine::Node* slot = popup->getControl("<layer>cardslot_toss1");
        return slot ? slot->getChildByTag(CRockPaperScissorsPopup::kSlotCardTag) : nullptr;
    }
    // Sends the key release straight to the given popup without the event dispatcher. The node
    // must be an engine::Layer, since the cast result is used at once.
    static void back(engine::Node* popup) {
        dynamic_cast<engine::Layer*>(popup)->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    }
};

TEST_F(CardToss, TheListHoldsTheStakeableCardsAndAPressStakesOrUnstakes) {
    owned(11, 2);
    owned(12, 2);
    owned(13, 4);  // no duel row
    // The worn card is set before the popup opens, so that the list is built without card 12.
    me()->stCharInfo.ownedItemUID = 12;
    CRockPaperScissorsPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    // Of three owned cards, 12 is worn and 13 has no duel row at grade 4, which leaves card 11.
    EXPECT_EQ(popup->getCardCount(), 1);
    ASSERT_NE(popup->getCardInfoSceneInList(11), nullptr);
    EXPECT_FLOAT_EQ(popup->getCardInfoSceneInList(11)->getScaleX(), CRockPaperScissorsPopup::kCardScale);
    EXPECT_FALSE(playEnabled(popup));

    pressCard(popup, 11);
    EXPECT_TRUE(playEnabled(popup));
    auto* staked = dynamic_cast<cCardInfoScene*>(slotCard(popup));
    ASSERT_NE(staked, nullptr);
    EXPECT_EQ(staked->getOwnItemUID(), 11);
    EXPECT_NE(popup->getUINode()->getChildByTag(CRockPaperScissorsPopup::kSelectAnimationTag), nullptr);

    // The same press again takes the stake back: the slot, the selection animation and the play
    // button all return to where they began.
    pressCard(popup, 11);
    EXPECT_FALSE(playEnabled(popup));
    EXPECT_EQ(slotCard(popup), nullptr);
    EXPECT_EQ(popup->getUINode()->getChildByTag(CRockPaperScissorsPopup::kSelectAnimationTag), nullptr);
}

TEST_F(CardToss, AWinPlaysTheDuelStageByStageAndTheBackKeyWaitsForTheReward) {
    owned(11, 2);
    CRockPaperScissorsPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    pressCard(popup, 11);
    // The result is given directly, in place of a server answer. The popup must drop the stake and
    // its list entry and start the duel within this one call, since the checks follow without a
    // step.
    popup->showResult(RPS_RESULT_TYPE_WIN);
    EXPECT_EQ(popup->getCardInfoSceneInList(11), nullptr) << "the staked card leaves the list";
    EXPECT_EQ(slotCard(popup), nullptr) << "the stake is cleared";
    EXPECT_FALSE(playEnabled(popup));
    auto* duel = dynamic_cast<CRPSRewardDirectionPopup*>(popup->getChildByTag(CRockPaperScissorsPopup::kDirectionTag));
    ASSERT_NE(duel, nullptr);
    EXPECT_EQ(duel->getStage(), CRPSRewardDirectionPopup::kStageFirstFight);
    ASSERT_NE(stageOf(duel), nullptr);
    EXPECT_EQ(stageOf(duel)->getControl("<_layer>card1")->getChildrenCount(), 1u);

    // The key goes to the toss popup, not to the duel. Finding the very same duel pointer
    // afterwards shows that neither of them closed.
    back(popup);
    EXPECT_EQ(popup->getChildByTag(CRockPaperScissorsPopup::kDirectionTag), duel) << "the duel holds the back key";
    EXPECT_FLOAT_EQ(stageOf(duel)->getDirectionTime(), 0.3f);
    // Each step is 0.05 s longer than the 0.3 s stage, so one step ends one stage and cannot reach
    // the end of the next.
    step(0.35f);
    EXPECT_EQ(duel->getStage(), CRPSRewardDirectionPopup::kStageSecondFight);
    step(0.35f);
    EXPECT_EQ(duel->getStage(), CRPSRewardDirectionPopup::kStageResult);
    EXPECT_EQ(stageOf(duel)->getMultiSceneName().str(), "toss_fight_win");
    ASSERT_EQ(stageOf(duel)->getControl("<_layer>card2")->getChildrenCount(), 1u);
    // front() needs a child to be there, which the ASSERT on the count of 1 has just made sure of.
    auto* returned = dynamic_cast<cCardInfoScene*>(stageOf(duel)->getControl("<_layer>card2")->getChildren().front());
    ASSERT_NE(returned, nullptr);
    EXPECT_EQ(returned->getCardItemInfoUID(), kCard) << "the win row's card comes back";
    // The key is tried once more at the result stage, where the winner is already known but the
    // reward has not been shown.
    back(popup);
    EXPECT_TRUE(duel->isDirecting());
    step(0.35f);

    // The rock's win: three reward parts side by side, 60 wide, centred in the 400-wide layer.
    EXPECT_EQ(duel->getStage(), CRPSRewardDirectionPopup::kStageReward);
    EXPECT_EQ(stageOf(duel)->getMultiSceneName().str(), "Pop_goo_win");
    engine::Node* received = stageOf(duel)->getControl("<layer>receiveitem");
    ASSERT_EQ(received->getChildrenCount(), 3u);
    std::vector<float> xs;
    for (engine::Node* slot : received->getChildren()) xs.push_back(slot->getPositionX());
    // Three parts of 60 take 180 of the 400, so the first starts at (400 - 180) / 2 = 110 and the
    // others follow at 170 and 230.
    EXPECT_EQ(xs, (std::vector<float>{110, 170, 230}));
    // With the reward on show the key is accepted. The half second lets the duel finish closing,
    // and the toss popup beneath must still be open.
    back(popup);
    step(0.5f);
    EXPECT_EQ(popup->getChildByTag(CRockPaperScissorsPopup::kDirectionTag), nullptr);
    EXPECT_NE(cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_RPS_Popup), nullptr);
}

TEST_F(CardToss, ALossRewardOfNoPartsShowsAnEmptyRewardAndAnUnknownCardPlaysNoDuel) {
    owned(11, 2);
    // The duel is made without the toss popup around it, from a card uid and a result.
    CRPSRewardDirectionPopup* duel = CRPSRewardDirectionPopup::node(11, RPS_RESULT_TYPE_LOSE);
    ASSERT_NE(duel, nullptr);
    // The duel has no parent here, so the test holds its own reference until the checks are done.
    duel->retain();
    // Goes straight to the reward stage without playing the fights.
    duel->showRewardDirection();
    ASSERT_NE(stageOf(duel), nullptr);
    EXPECT_EQ(stageOf(duel)->getMultiSceneName().str(), "Pop_goo_lose");
    EXPECT_EQ(stageOf(duel)->getControl("<layer>receiveitem")->getChildrenCount(), 0u);
    duel->release();
    // Uid 99 is not owned, so there is no card to fight with. The next line has a valid card but a
    // result past the last real one. Both give null, not a half-built popup.
    EXPECT_EQ(CRPSRewardDirectionPopup::node(99, RPS_RESULT_TYPE_WIN), nullptr);
    EXPECT_EQ(CRPSRewardDirectionPopup::node(11, RPS_RESULT_TYPE_MAX), nullptr);
}

TEST_F(CardToss, TheRewardListOpensOnTheStakesSignAndPagesWithinTheThreeSigns) {
    owned(11, 2);
    CRockPaperScissorsPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    pressCard(popup, 11);
    popup->OnCommand(nullptr, const_cast<char*>("<btn>rewardList"));
    auto* list = dynamic_cast<CRPSRewardListPopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(CRockPaperScissorsPopup::kRewardListTag));
    ASSERT_NE(list, nullptr);
    // The sign comes from the staked card, whose row has type 1. Rock lies between the other two
    // signs, so both page buttons are enabled.
    EXPECT_EQ(list->getType(), RPS_TYPE_ROCK);
    CCZqSprite* card = list->getControlAsCCZqSprite("<scene>card");
    EXPECT_STREQ(card->getSceneName(card->aniGetDrawingNo()), "card2");
    EXPECT_TRUE(list->getControlAsCCZqMenuItemSpriteEx("<btn>previous")->isEnabled());
    EXPECT_TRUE(list->getControlAsCCZqMenuItemSpriteEx("<btn>next")->isEnabled());
    // Win: gold, the store item and the lucky item stacked 40 apart from the top; draw: gold;
    // loss: nothing.
    engine::Node* win = list->getControl("<layer>item0");
    ASSERT_EQ(win->getChildrenCount(), 3u);
    std::vector<float> ys;
    for (engine::Node* slot : win->getChildren()) ys.push_back(slot->getPositionY());
    // The numbers fit a stack centred in the 300-high layer: three parts of 40 take 120, the
    // lowest sits at (300 - 120) / 2 = 90, and the first part is on top at 170.
    EXPECT_EQ(ys, (std::vector<float>{170, 130, 90}));
    EXPECT_EQ(list->getControl("<layer>item1")->getChildrenCount(), 1u);
    EXPECT_EQ(list->getControl("<layer>item2")->getChildrenCount(), 0u);

    list->OnCommand(nullptr, const_cast<char*>("<btn>next"));
    EXPECT_EQ(list->getType(), RPS_TYPE_PAPER);
    EXPECT_FALSE(list->getControlAsCCZqMenuItemSpriteEx("<btn>next")->isEnabled());
    EXPECT_EQ(list->getControl("<layer>item0")->getChildrenCount(), 0u) << "no paper row";
    // Calling OnCommand directly gets past the disabled button, so the popup's own limit is what
    // keeps the list on paper.
    list->OnCommand(nullptr, const_cast<char*>("<btn>next"));
    EXPECT_EQ(list->getType(), RPS_TYPE_PAPER);
    // Two presses go from paper over rock to scissors, the first sign, where previous is disabled
    // in turn.
    list->OnCommand(nullptr, const_cast<char*>("<btn>previous"));
    list->OnCommand(nullptr, const_cast<char*>("<btn>previous"));
    EXPECT_EQ(list->getType(), RPS_TYPE_SCISSORS);
    EXPECT_FALSE(list->getControlAsCCZqMenuItemSpriteEx("<btn>previous")->isEnabled());
}

}  // namespace
