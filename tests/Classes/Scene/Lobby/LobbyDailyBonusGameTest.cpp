// The daily bonus card game through the lobby's messages: the game record of an info answer,
// the board turning the two cards of an attempt, turning a mismatch back only after both turns
// ended and showing the remembered faces dimmed, the last pair asking for the result, and the
// extra-chance panel and end popup once the chances are used up.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "LobbyPanelFixture.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqUILayer.h"
#include "screens/DailyBonus/cDailyBonusGameManager.h"
#include "screens/DailyBonus/cDailyBonusGamePopups.h"
#include "model/Account/cInventory.h"
#include "model/PopupOrders.h"
#include "model/cOption.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Data/RondelItemManager.h"
#include "model/GlobalTags.h"
#include "engine/MenuItem.h"
#include "support/ScopedRestore.h"

namespace {

using lobbypanel::LobbyPanelTest;
using lobbypanel::layer;
using lobbypanel::multi;
using lobbypanel::put;
using lobbypanel::scene;
using lobbypanel::text;

// Builds the numbered control names: "<layer>reward0%d" with 8 gives "<layer>reward08". The zero
// is part of the format, so this pattern suits single digits only.
std::string numbered(const char* format, int n) {
    char b[64];
    std::snprintf(b, sizeof b, format, n);
    return b;
}

// Lists each layout that the game's popups ask for by name in these tests. Many need no controls
// and are left empty; the others hold just the controls that the code shows, hides or presses.
std::string gameFile() {
    std::vector<std::string> board = {layer("<layer>remaining_star", 500), scene("<btn>close")};
    for (int i = 1; i <= 8; ++i) board.push_back(layer(numbered("<layer>reward0%d", i), i * 50));
    std::vector<std::string> five;
    // Each of the five stars has an on and an off scene, so a remaining count can be read from
    // which of the two is visible.
    for (int i = 1; i <= 5; ++i) {
        five.push_back(scene(numbered("<scene>star_on_%d", i)));
        five.push_back(scene(numbered("<scene>star_off_%d", i)));
    }
    const std::vector<std::string> extra = {scene("<btn>buy"), scene("<btn>buy_d"), text("<_text>remaining"),
                                            text("<_text>num", 40), scene("<scene>star_on_1"), scene("<scene>star_off_1"),
                                            scene("<scene>phrase_quit"), scene("<scene>phrase_get_reward")};
    std::vector<std::string> all = {multi("bg_bonus_card", board),
                                    multi("card_select", {}),
                                    multi("card_select_fail", {layer("<layer>item")}),
                                    multi("card_normal", {text("<text>item"), layer("<_layer>item", 40)}),
                                    multi("card_special", {text("<text>item"), layer("<_layer>item", 40)}),
                                    multi("remaining_star_bg", {}),
                                    multi("remaining_star_5", five),
                                    multi("remaining_star_0", extra),
                                    multi("remaining_star_0_buy", {}),
                                    multi("card_correct", {})};
    for (const char* turn : {"card_cardturn_normal", "card_cardturn_normal_re", "card_cardturn_special_re"})
        all.push_back(multi(turn, {}));
    // The three end popups share the same buttons, so only the layout's name tells a test which
    // ending was chosen.
    for (const char* end : {"pop_close", "pop_get_reward", "pop_no_reward"})
        all.push_back(multi(end, {scene("<btn>get_reward"), scene("<btn>cuit"), scene("<btn>close")}));
    all.push_back(multi("bonus_clear", {text("<_text>quit")}));
    all.push_back(multi("bonus_quit", {text("<_text>quit")}));
    all.push_back(multi("bg_reward", {layer("<layer>reward"), scene("<btn>ok")}));
    // reward_0ea to reward_4ea hold as many slots as their name says, numbered from 0. Each slot
    // has both tags, so a test can see which one is hidden.
    for (int n = 0; n <= 4; ++n) {
        std::vector<std::string> list;
        for (int i = 0; i < n; ++i) {
            list.push_back(layer(numbered("<layer>item_%d", i), i * 60));
            list.push_back(text(numbered("<text>item_%d", i), i * 60 + 30));
            list.push_back(scene(numbered("<scene>tag_%d", i)));
            list.push_back(scene(numbered("<scene>tag_present_%d", i)));
        }
        all.push_back(multi(numbered("reward_%dea", n), list));
    }
    all.push_back(multi("pop_dailyGuide", {scene("<_scene>nolook_check"), scene("<btn>nolook"), scene("<btn>close")}));
    std::vector<std::string> start;
    for (int i = 1; i <= 4; ++i) start.push_back(layer(numbered("<layer>reward0%d", i), i * 50));
    all.push_back(multi("bg_bonus", start));
    std::vector<std::string> effect;
    for (int i = 1; i <= 4; ++i) effect.push_back(layer(numbered("<_layer>reward0%d", i), i * 50));
    all.push_back(multi("bg_bonus_ef", effect));
    all.push_back(multi("view_reward", {layer("<layer>reward_item"), text("<text>item", 40)}));
    all.push_back(multi("pop_buy", {scene("<btn>buy"), scene("<btn>close"), scene("<btn>close_1"), text("<_text>num")}));
    return lobbypanel::file(all);
}

// Four pairs: cards 2k and 2k + 1 share prize k.
std::vector<BonusGameCard> pairs() {
    std::vector<BonusGameCard> cards(8);
    // The prizes run 0, 0, 1, 1, 2, 2, 3, 3. Cards 0 and 2 therefore make a mismatch, while cards
    // 6 and 7 are a pair.
    for (int i = 0; i < 8; ++i) cards[i].OrderNum = static_cast<uint8_t>(i / 2);
    return cards;
}

// Plays the game by sending server records and then running frames, since cards turn and popups
// follow each other over time. The game manager is a shared object, so it is purged on both sides
// of a test, and the inventory's item manager is replaced by an empty one in between.
class LobbyDailyBonusGameTest : public LobbyPanelTest {
protected:
    void SetUp() override {
        LobbyPanelTest::SetUp();
        dir.write("spr/pop_newdaily_bonus.zqspr", gameFile());
        enterLobby();
        // Purged after entering the lobby, so that a test starts from an empty game whatever came
        // before. The first test relies on a group of 0.
        cDailyBonusGameManager::purgeSharedClass();
        saved = g->getInventory()->getRondelItemManager();
        g->getInventory()->setRondelItemManager(&items);
    }
    void TearDown() override {
        g->getInventory()->setRondelItemManager(saved);
        cDailyBonusGameManager::purgeSharedClass();
        LobbyPanelTest::TearDown();
    }
    // Sends an info answer with group 3 and a reset one hour after the test clock. The list must
    // hold at least eight cards, as all eight are read without a check.
    void info(int32_t result, int remain, const std::vector<BonusGameCard>& cards) {
        stSC_DAILY_BONUS_GAME_INFO record{};
        record.result = result;
        record.info.GroupID = 3;
        record.info.RemainCount = static_cast<uint8_t>(remain);
        record.info.ResetTime = kNow + 3600;
        for (int i = 0; i < 8; ++i) record.info.CardList[i] = cards[i];
        std::vector<char> body;
        put(body, 0, record);
        // The size pins the record's layout on the wire. If a field changes it, the assert leaves
        // this helper before the message is sent, and the game stays as it was.
        ASSERT_EQ(body.size(), 75u);
        receive(8271, body);
    }
    // Sends the answer to one opened card with the whole board's state. The index goes out as
    // given, so a test can also name a card that does not exist.
    void opened(int index, int remain, int openState, const std::vector<BonusGameCard>& cards) {
        stSC_DAILY_BONUS_GAME_CARD_OPEN record{};
        record.CardIndex = static_cast<uint8_t>(index);
        record.RemainCount = static_cast<uint8_t>(remain);
        record.OpenState = static_cast<uint8_t>(openState);
        for (int i = 0; i < 8; ++i) record.CardList[i] = cards[i];
        std::vector<char> body;
        put(body, 0, record);
        ASSERT_EQ(body.size(), 47u);
        receive(8272, body);
    }
    // Adds the board to the current scene and runs two short frames so that it can enter it.
    // Callers must check for null, which is passed on when no board could be made.
    cDailyBonusGamePopup* openBoard() {
        cDailyBonusGamePopup* board = cDailyBonusGamePopup::node();
        if (board) cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(board, tagPOPMGR_DailyBonusGame, true);
        frames(2, 0.01f);
        return board;
    }
    // A card is turning for as long as its layer holds the child with the turn tag; the child is
    // gone once the turn has ended.
    bool turning(cDailyBonusGamePopup* board, int card) {
        return board->getCardLayer(card)->getChildByTag(cDailyBonusGamePopup::kTurnTag) != nullptr;
    }
    RondelItemManager items;
    RondelItemManager* saved = nullptr;
};

TEST_F(LobbyDailyBonusGameTest, ASuccessfulInfoFillsTheGameAndAnotherResultDoesNot) {
    std::vector<BonusGameCard> cards = pairs();
    cards[5].IsBeforeOpen = 1;
    cards[6].IsComplete = cards[7].IsComplete = 1;
    // The same record is sent twice and only the result differs: 30 leaves the game untouched, 31
    // fills it.
    info(30, 4, cards);
    cDailyBonusGameManager* m = cDailyBonusGameManager::sharedClass();
    EXPECT_EQ(m->getGroupID(), 0);
    info(31, 4, cards);
    EXPECT_EQ(m->getGroupID(), 3);
    EXPECT_EQ(m->getRemainCount(), 4);
    // The braces make a plain copy, so EXPECT_EQ binds its reference to that copy and not to a
    // field inside the record.
    EXPECT_EQ(int64_t{m->GetData().ResetTime}, kNow + 3600);
    EXPECT_EQ(m->GetBonusGameCard(7)->OrderNum, 3);
    EXPECT_EQ(m->GetBonusGameCard(5)->IsBeforeOpen, 1);
    // Complete cards are counted in pairs: cards 6 and 7 together make 1.
    EXPECT_EQ(m->GetCardCompleteNumber(), 1);
    EXPECT_FALSE(m->IsAllCardComplete());
    // Valid indices are 0 to 7, so 8 is the first one past the board and gives null.
    EXPECT_EQ(m->GetBonusGameCard(8), nullptr);
    m->SetBonusGameCard(8, &cards[0]);  // ignored
    m->SetBonusGameCard(0, nullptr);    // ignored
    EXPECT_EQ(m->GetBonusGameCard(0)->OrderNum, 0);
}

TEST_F(LobbyDailyBonusGameTest, AMismatchTurnsBackOnlyAfterBothTurnsEndedAndLeavesDimmedFaces) {
    std::vector<BonusGameCard> cards = pairs();
    info(31, 3, cards);
    cDailyBonusGamePopup* board = openBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->getFace(0, cDailyBonusGamePopup::kBackTag)->isVisible());
    EXPECT_FALSE(board->getFace(0, cDailyBonusGamePopup::kFaceTag)->isVisible());

    cards[0].IsOpen = 1;
    opened(0, 3, 0, cards);
    EXPECT_TRUE(turning(board, 0));
    // The turns start 0.2 s apart. After the next four steps card 0 is 0.6 s in and has ended,
    // while card 2 is only 0.4 s in.
    frames(2, 0.1f);
    cards[2].IsOpen = 1;  // card 2 holds another prize
    opened(2, 2, 1, cards);
    EXPECT_TRUE(turning(board, 2));
    frames(4, 0.1f);  // the first turn ended, the second still runs
    EXPECT_FALSE(turning(board, 0));
    EXPECT_TRUE(board->getFace(0, cDailyBonusGamePopup::kFaceTag)->isVisible());
    // Card 0 has to stay face up until card 2 has been seen as well, so its state is still open
    // although its own turn is over.
    EXPECT_TRUE(cDailyBonusGameManager::sharedClass()->GetCardState(0));
    frames(8, 0.1f);  // both ended and the poll turned them back
    EXPECT_FALSE(cDailyBonusGameManager::sharedClass()->GetCardState(0));
    EXPECT_FALSE(cDailyBonusGameManager::sharedClass()->GetCardState(2));
    frames(8, 0.1f);  // turned back once: nothing turns again
    for (int card : {0, 2}) {
        EXPECT_FALSE(turning(board, card)) << card;
        // After the turn back a card shows its remembered face: the prize is still drawn but at a
        // lower opacity, and the full face is hidden.
        CCZqUILayer* remembered = board->getFace(card, cDailyBonusGamePopup::kRememberedTag);
        ASSERT_NE(remembered, nullptr);
        EXPECT_TRUE(remembered->isVisible()) << card;
        EXPECT_EQ(remembered->getControl("<layer>item")->getOpacity(), cDailyBonusGamePopup::kRememberedOpacity);
        EXPECT_FALSE(board->getFace(card, cDailyBonusGamePopup::kFaceTag)->isVisible()) << card;
    }

    // An answer naming no card of the board changes nothing.
    cards[4].IsOpen = 1;
    // Index 9 is outside the board, so the whole answer is dropped. Even the open mark set for
    // card 4 in the same record must not be taken over.
    opened(9, 1, 0, cards);
    EXPECT_FALSE(turning(board, 4));
    EXPECT_FALSE(cDailyBonusGameManager::sharedClass()->GetCardState(4));
}

TEST_F(LobbyDailyBonusGameTest, TheLastPairDisablesCloseAndAsksForTheResultOneAndAHalfSecondsLater) {
    std::vector<BonusGameCard> cards = pairs();
    // Cards 0 to 6 start out complete, so card 7 is the only one missing and its answer finishes
    // the board.
    for (int i = 0; i < 7; ++i) cards[i].IsComplete = 1;
    cards[6].IsOpen = 1;
    info(31, 2, cards);
    cDailyBonusGamePopup* board = openBoard();
    ASSERT_NE(board, nullptr);
    clearSent();
    cards[7].IsOpen = cards[7].IsComplete = 1;
    opened(7, 1, 1, cards);
    auto* close = dynamic_cast<engine::MenuItem*>(board->getControl("<btn>close"));
    ASSERT_NE(close, nullptr);
    frames(6, 0.1f);  // the turn ended
    EXPECT_FALSE(close->isEnabled());
    // Counted from the answer, nothing has been asked at 1.9 s and exactly one request is out at
    // 2.2 s. Close is disabled in between, so the player cannot leave before the result is asked
    // for, and works again afterwards.
    frames(13, 0.1f);
    EXPECT_TRUE(sent(6177).empty());
    frames(3, 0.1f);
    EXPECT_EQ(sent(6177).size(), 1u);
    EXPECT_TRUE(close->isEnabled());
}

TEST_F(LobbyDailyBonusGameTest, NoChanceLeftWithoutAPairShowsTheExtraChancePanelAndTheNoRewardEnd) {
    // Raises the limit on bought chances to 2 for this test and puts the old value back when the
    // scope ends, also after a failed assert.
    testsupport::ScopedRestore<int> maxBuy(DAILY_BONUS_GAME_BUY_ADD_CHANCE_MAX_COUNT, 2);
    std::vector<BonusGameCard> cards = pairs();
    info(31, 1, cards);
    cDailyBonusGamePopup* board = openBoard();
    ASSERT_NE(board, nullptr);
    ASSERT_NE(board->getExtraChancePanel(), nullptr);
    EXPECT_FALSE(board->getExtraChancePanel()->isVisible());
    // One chance left lights the first star only.
    EXPECT_TRUE(board->getFiveStarPanel()->getControl("<scene>star_on_1")->isVisible());
    EXPECT_FALSE(board->getFiveStarPanel()->getControl("<scene>star_on_2")->isVisible());

    cards[1].IsOpen = 1;
    // The last chance is used and no pair is complete. The extra-chance panel appears with the
    // quitting phrase, and its active buy button is shown because the limit of 2 has not been
    // reached.
    opened(1, 0, 0, cards);
    CCZqUILayer* extra = board->getExtraChancePanel();
    EXPECT_TRUE(extra->isVisible());
    EXPECT_TRUE(extra->getControl("<scene>phrase_quit")->isVisible());
    EXPECT_FALSE(extra->getControl("<scene>phrase_get_reward")->isVisible());
    EXPECT_TRUE(extra->getControl("<btn>buy")->isVisible());
    EXPECT_FALSE(extra->getControl("<btn>buy_d")->isVisible());
    EXPECT_TRUE(extra->getControl("<scene>star_off_1")->isVisible());

    // Closing the board in this state does not simply leave: it opens the end popup, here the one
    // for a player without any reward.
    board->OnCommand(nullptr, const_cast<char*>("<btn>close"));
    auto* end = dynamic_cast<CCZqPopupEx*>(cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_DailyBonusGameEnd));
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(std::string(end->getMultiSceneName()), "pop_no_reward");
}

TEST_F(LobbyDailyBonusGameTest, TheResultClearsThenListsTheRewardsWithTheirTags) {
    cStringTable::sharedClass()->setText("v67_1183", "##number## pairs");
    std::vector<BonusGameCard> cards = pairs();
    info(31, 1, cards);
    ASSERT_NE(openBoard(), nullptr);
    // A count of 2 gives the quitting animation and two slots. A count of 6 is cut to 4, the
    // number of pairs on the board, and gives the clearing animation, "4 pairs" and four slots.
    struct Case {
        int count;
        const char* animation;
        const char* list;
    } cases[] = {{2, "bonus_quit", "reward_2ea"}, {6, "bonus_clear", "reward_4ea"}};
    for (const Case& c : cases) {
        stSC_DAILY_BONUS_GAME_RESULT result;
        // The record is declared without an initializer, so Clear must run before any field is
        // set. The reward entries after the first keep what it leaves in them.
        result.Clear();
        result.result = 31;
        result.RewardCount = static_cast<uint8_t>(c.count);
        result.RewardList[0] = BonusGameReward{1, 0, 0};  // straight to the player
        std::vector<char> body;
        put(body, 0, result);
        ASSERT_EQ(body.size(), 37u);
        receive(8274, body);
        cPopUpManager* popups = cPopUpManager::sharedClass();
        auto* clear = dynamic_cast<cDailyBonusGameClearPopup*>(popups->getInstantPopupByTag(tagPOPMGR_DailyBonusGameClear));
        ASSERT_NE(clear, nullptr) << c.count;
        EXPECT_EQ(std::string(clear->getMultiSceneName().c_str()), c.animation);
        EXPECT_EQ(std::string(clear->getControlAsCCZqFont("<_text>quit")->getText().c_str()),
                  std::to_string(std::min(c.count, 4)) + " pairs");
        // After 0.8 s the clear popup has ended and taken the board with it, and the reward popup
        // stands in their place.
        frames(8, 0.1f);
        EXPECT_EQ(popups->getInstantPopupByTag(tagPOPMGR_DailyBonusGameClear), nullptr);
        EXPECT_EQ(popups->getInstantPopupByTag(tagPOPMGR_DailyBonusGame), nullptr);
        auto* reward = dynamic_cast<cDailyBonusGameRewardPopup*>(popups->getInstantPopupByTag(tagPOPMGR_DailyBonusGameReward));
        ASSERT_NE(reward, nullptr) << c.count;
        auto* list = dynamic_cast<CCZqUILayer*>(reward->getControl("<layer>reward")->getChildren().front());
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(std::string(list->getMultiSceneName().c_str()), c.list);
        // The first reward goes straight to the player, so its present tag is hidden. The second
        // slot belongs to an empty entry and keeps both tags as the layout has them.
        EXPECT_FALSE(list->getControl("<scene>tag_present_0")->isVisible());
        EXPECT_TRUE(list->getControl("<scene>tag_0")->isVisible());
        EXPECT_TRUE(list->getControl("<scene>tag_1")->isVisible());  // an empty entry is skipped
        EXPECT_TRUE(list->getControl("<scene>tag_present_1")->isVisible());
        reward->OnCommand(nullptr, const_cast<char*>("<btn>ok"));
        popups->removeInstantPopupByTag(tagPOPMGR_DailyBonusGameReward);
        // The result closed the board, so it is opened again for the next case to start from the
        // same state.
        ASSERT_NE(openBoard(), nullptr);
    }
}

TEST_F(LobbyDailyBonusGameTest, TheGuideRemembersItsMarkAndLeadsThroughTheStartEffectToTheBoard) {
    testsupport::ScopedRestore<int> autoPopup(DAILY_BONUS_GAME_RESET_TIME_AUTO_POPUP, 1);
    cOption* option = g->getOption();
    ASSERT_NE(option, nullptr);
    option->setDailyBonusGameTutorialGuide(false);
    std::vector<BonusGameCard> cards = pairs();
    // The record is built here because info() leaves IsFirst at 0, and this path needs the
    // first-visit flag set.
    stSC_DAILY_BONUS_GAME_INFO record{};
    record.result = 31;
    record.info.IsFirst = 1;
    record.info.RemainCount = 5;
    for (int i = 0; i < 8; ++i) record.info.CardList[i] = cards[i];
    std::vector<char> body;
    put(body, 0, record);
    receive(8271, body);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    auto* guide = dynamic_cast<cDailyBonusGameTutorialGuide*>(popups->getChildByOrderAndScene(popup_order_daily_bonus_tutorial, SCENE_LOBBY));
    ASSERT_NE(guide, nullptr);
    EXPECT_FALSE(guide->getControl("<_scene>nolook_check")->isVisible());
    // The press only shows the mark. The choice is checked in the options after the guide has been
    // closed.
    guide->OnCommand(nullptr, const_cast<char*>("<btn>nolook"));
    EXPECT_TRUE(guide->getControl("<_scene>nolook_check")->isVisible());
    guide->OnCommand(nullptr, const_cast<char*>("<btn>close"));
    EXPECT_TRUE(option->getDailyBonusGameTutorialGuide());
    ASSERT_NE(popups->getChildByOrderAndScene(popup_order_daily_bonus_start_effect, SCENE_LOBBY), nullptr);
    auto* board = dynamic_cast<cDailyBonusGamePopup*>(popups->getInstantPopupByTag(tagPOPMGR_DailyBonusGame));
    ASSERT_NE(board, nullptr);
    // The board is already there beneath the start effect, but it stays hidden until the effect is
    // over.
    EXPECT_FALSE(board->isVisible());
    cDailyBonusGameStartEffectPopup* start = nullptr;
    // Waits up to 100 steps of 0.05 s for the queued popup to run, and stops at once when it does,
    // so the two seconds below are counted from its start.
    for (int i = 0; i < 100 && !start; ++i) {
        auto* s = dynamic_cast<cDailyBonusGameStartEffectPopup*>(
            popups->getChildByOrderAndScene(popup_order_daily_bonus_start_effect, SCENE_LOBBY));
        if (s && s->isRunning()) start = s;
        else frames(1, 0.05f);
    }
    ASSERT_NE(start, nullptr);
    // At 1.9 s the start popup's cards are still shown. At 2.1 s they are hidden for the effect,
    // and 0.7 s later the popup is gone.
    frames(19, 0.1f);
    EXPECT_TRUE(start->getUINode()->isVisible());
    frames(2, 0.1f);  // 2 s: the effect plays
    EXPECT_FALSE(start->getUINode()->isVisible());
    frames(7, 0.1f);  // the effect ended
    EXPECT_EQ(popups->getChildByOrderAndScene(popup_order_daily_bonus_start_effect, SCENE_LOBBY), nullptr);
    // The board that becomes visible must be the same object that was hidden before, not a second
    // one.
    EXPECT_EQ(popups->getInstantPopupByTag(tagPOPMGR_DailyBonusGame), board);
    EXPECT_TRUE(board->isVisible());
}

}  // namespace
