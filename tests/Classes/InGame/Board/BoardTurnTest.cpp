// The turn on the board: the match clock and its text, the play-order reveal, the reachable
// dice totals, the chance-notice queue, HUD taps in transfer mode, the camera's resting focus,
// the tour choice and the square markings of the move choices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardRegionFixture.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/Board/cDiceObject.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/Maps/Slime/CSlimeAttackChoicePopup.h"
#include "screens/InGame/Maps/Slime/CSlimeBlock.h"
#include "screens/InGame/Maps/Slime/CSlimeBoard.h"
#include "screens/InGame/Maps/Taxi/TaxiMapTaxiTransferPopup.h"
#include "screens/InGame/Popup/CChanceCardPopUp.h"
#include "screens/InGame/Popup/CChanceNoticePopUp.h"
#include "screens/InGame/Popup/CDecisionTurnPopUp.h"
#include "ui/CCZqMenuItemSprite.h"
#include "screens/InGame/Popup/CDiceRangeWantMovePopup.h"
#include "screens/InGame/Popup/CSpaceTravePopUp.h"
#include "screens/InGame/Popup/CStrategicWithdrawalPopup.h"
#include "screens/InGame/Popup/CTransferPopUp.h"
#include "screens/InGame/Popup/CTravelMyLandMoveChoicePopup.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "zqrender/ZqFileUtils.h"
#include "support/SeatPiece.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/cImgNumber.h"

namespace {

// A HUD whose place in the play order a test sets.
class PlacedHud : public CUIHud {
public:
    // The place is stored before init(), so anything that asks for the turn order during
    // initialisation already gets the test's value.
    static PlacedHud* make(int place) {
        auto* hud = new PlacedHud;
        hud->m_place = place;
        hud->init();
        hud->autorelease();
        return hud;
    }
    // Replaces the HUD's own place, so a test can try any number, including ones no real order
    // would give, such as 0 or 5.
    int getTurnOrderNum() override { return m_place; }

private:
    int m_place = 1;
};

// A board whose HUDs take the places a test gives them.
class PlacedBoard : public CObjectBoard {
public:
    // The places must be set before initBoard() and before a match start, because the HUDs are
    // handed out from this list as they are created.
    static PlacedBoard* make(std::vector<int> places) {
        auto* board = new PlacedBoard;
        board->m_places = std::move(places);
        board->initBoard(0);
        board->autorelease();
        return board;
    }
    // Places go out in the order the HUDs are created, not by slot number. When the list is used
    // up a HUD gets place 1. The position is never reset, so a second start on the same board
    // would continue behind the list's first entries.
    CUIHud* createUIHudByMap() override {
        const int place = m_next < m_places.size() ? m_places[m_next] : 1;
        ++m_next;
        return PlacedHud::make(place);
    }

private:
    std::vector<int> m_places;
    size_t m_next = 0;
};

// The slime map's board as the slime map makes it: map kind 13.
class SlimeTestBoard : public CSlimeBoard {
public:
    // Sets the map kind after init(), so nothing done in init() can overwrite the 13.
    static SlimeTestBoard* make() {
        auto* board = new SlimeTestBoard();
        board->init();
        board->m_mapKind = 13;
        board->autorelease();
        return board;
    }
};

// Two clocks run side by side here: now, moved by at(), decides when telegrams fall due, while
// step() runs frames for actions and schedules. A test of a delay has to move the right one.
class BoardTurnTest : public ::testing::Test {
protected:
    // Makes the stage at once, so popups have a parent even before a board exists. The layout
    // paths are added before any popup is opened, since popups load their layouts on creation.
    void SetUp() override {
        engine::Director::getInstance()->setLogicalWorldSize(engine::Size(1280, 720));
        root = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(root);
        engine::Director::getInstance()->mainLoop(0);
        gGlobal = cGlobal::sharedClass();
        CMessenger::setTimeSource([this] { return now; });
        CInGameData::sharedClass()->setSceneGame(&link);
        helper = cInGameHelper::sharedClass();
        // The board's notice file holds the decision popups' notices as well as its own.
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/boardturn"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/turnpopups"));  // the turn-order pick's layouts
        ZqFileUtils::ClearSearchPath();
        stage = new CStateMachine();
        stage->init();
        stage->autorelease();
        root->addChild(stage);
    }
    // The region table is a member and still alive here; the global drops its region info now,
    // before the table is destroyed with the fixture.
    void TearDown() override {
        CMessenger::setTimeSource(nullptr);
        gGlobal->setRgnInfo(nullptr);
        gGlobal->getRoomInfo()->mapKind = -1;
        gGlobal = nullptr;
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
    }
    // Sets an absolute time and delivers what has fallen due. A telegram due at 1800 is held at
    // 1800 and goes out at 1801.
    void at(int64_t ms) {
        now = ms;
        CMessenger::sharedClass()->dispatchDelayedMessage(0);
    }
    // Leaves now unchanged, so a queued telegram does not fall due however many frames are run.
    void step(float seconds) {
        for (float t = 0; t < seconds - 1e-6f; t += 0.01f) engine::Director::getInstance()->mainLoop(0.01f);
    }
    // Seats players with ids 100, 101 and so on, and gives seat i to server slot i, so seat,
    // server slot and client slot can be read as the same number. At most four slots make sense,
    // as the seat list has four entries.
    void seatPlayers(int count) {
        for (int slot = 0; slot < count; ++slot)
            helper->GetPlayerInfo(slot)->GetUserInfo()->userUID = 100 + slot;
        stETC_ROOM_INFO* etc = gGlobal->getEtcRoomInfo();
        for (int i = 0; i < 4; ++i) etc->values[3 + i] = i;
    }
    // Passes null through untouched, so a failed creation reaches the assertion in the test.
    CObjectBoard* addBoard(CObjectBoard* board) {
        if (board) stage->addChild(board);
        return board;
    }
    // A plain piece for a slot (the board builds none without a character item).
    CObjectPlayer* placePiece(CObjectBoard* board, int slot) {
        // The piece is made a child of the board and also registered for its slot, because board
        // code looks pieces up through CInGameData. It returns null when no piece could be made.
        CObjectPlayer* piece = testsupport::seatPiece(slot);
        if (!piece) return nullptr;
        board->addChild(piece);
        CInGameData::sharedClass()->setObjectPlayer(slot, piece);
        return piece;
    }
    // A 32-square board of map kind 0 with its region table.
    CObjectBoard* squareBoard() {
        // Table, map kind and stake are all set before createBoard(), which reads them while it
        // builds the squares and the background. A table that cannot be installed gives null.
        if (!regions.install(gGlobal)) return nullptr;
        gGlobal->getRoomInfo()->mapKind = 0;
        gGlobal->getRoomInfo()->seedType = 0;
        return addBoard(CObjectBoard::createBoard(0));
    }
    // Looks on the decision layer of the node given. Some popups are put on the stage and others
    // on the board, so the parent has to be the right one or the answer is null.
    engine::Node* decision(engine::Node* parent, int tag) {
        auto* machine = dynamic_cast<CStateMachine*>(parent);
        return machine ? machine->getChildWithZorderTag(CObjectBoard::LAYER_DECISION, tag) : nullptr;
    }

    engine::Scene* root = nullptr;
    CStateMachine* stage = nullptr;
    struct Link : CInGameSceneLink {
        bool getInVisibleProcess() const override { return false; }
    } link;
    cInGameHelper* helper = nullptr;
    // A member and not a local, so that the table lives until TearDown has taken the region info
    // out of the global.
    boardtest::RegionTable regions;
    int64_t now = 1000;
};

// One callback takes one second off. The minute is borrowed only when the seconds are at 0, so
// 1:00 becomes 0:59, while 0:00 has nothing to borrow and stays.
TEST_F(BoardTurnTest, TheClockCountsDownOncePerTickAndShowsTwoDigitSeconds) {
    struct Case {
        long long minutes, seconds;
        bool running;
        long long afterMinutes, afterSeconds;
        const char* text;
    };
    // The last case does not run. Its text is what a redraw must show after the callback, with the
    // time unchanged.
    const Case cases[] = {
        {0, 0, true, 0, 0, "0:00"},                                    // stays at zero
        {1, 0, true, 0, 59, "0:59"},                                   // a minute rolls over
        {2, 6, true, 2, 5, "2:05"},                                    // one digit of seconds gets its zero
        {10, 30, true, 10, 29, "10:29"}, {3, 0, false, 3, 0, "3:00"},  // held: no count
    };
    // The game-information panel, whose time the clock draws.
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/money"));
    ZqFileUtils::ClearSearchPath();
    // Made after the money path is added, because the information panel with its time control is
    // loaded while the board is built.
    CObjectBoard* board = addBoard(CObjectBoard::createBoard(0));
    ASSERT_NE(board, nullptr);
    ASSERT_NE(board->getGameInfoPanel(), nullptr);
    auto* time = dynamic_cast<cImgNumber*>(board->getGameInfoPanel()->getControl("<_imgNum>time"));
    ASSERT_NE(time, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        board->setRemainTime(c.minutes, c.seconds);
        // Passing true lets the clock count and false holds it, as the cases show: only the one
        // with false keeps its time.
        board->setClockHold(c.running);
        // A marker text: if it is still there after the callback, the panel was not drawn.
        time->SetText("9:99", false);  // a time none of the ticks shows
        board->limitTimeCallbak(1.0f);
        // A running clock draws the time its tick left; a held one leaves the panel alone.
        EXPECT_STREQ(time->getText().c_str(), c.running ? c.text : "9:99");
        // Drawn again, the panel shows the time the tick left (a held clock did not move it).
        board->BOARD_CHANGE_PANNEL_TIME(0, nullptr);
        EXPECT_STREQ(time->getText().c_str(), c.text);
    }
    // The zero is put in front of anything below 10 without looking at the sign, which gives 0 and
    // then -1.
    EXPECT_EQ(CObjectBoard::panelTimeText(0, -1), "0:0-1");  // a negative second keeps the zero
}

// The reveal is driven by turn orders, not by slots, and an order nobody holds must not cost half
// a second.
TEST_F(BoardTurnTest, PlayOrderRevealsThreePlayersHalfASecondApartWithoutAGapForTheEmptySeat) {
    seatPlayers(3);
    CObjectBoard* board = addBoard(CObjectBoard::createBoard(0));
    ASSERT_NE(board, nullptr);
    board->BOARD_SET_STARTINFO(0, nullptr, false);
    // Turn orders: slot 1 first, nobody second, slot 0 third, slot 2 last.
    const int orders[3] = {2, 0, 3};
    // Gives turn order 2 to slot 0, 0 to slot 1 and 3 to slot 2, which leaves order 1 empty. The
    // reveal reads the orders from the registered pieces, so these must exist before it starts.
    for (int slot = 0; slot < 3; ++slot) {
        CObjectPlayer* piece = placePiece(board, slot);
        ASSERT_NE(piece, nullptr);
        piece->setTurnOrder(orders[slot]);
        ASSERT_NE(board->getUIHud(slot), nullptr);
    }
    // The first number is the count of players and selects the layout with three cards.
    board->BOARD_POP_DECISION_PLAY_TURN(0, nullptr, 3, 1);
    auto* draw = dynamic_cast<CDecisionTurnPopUp*>(
        stage->getChildWithZorderTag(CObjectBoard::LAYER_PLAY_ORDER, CDecisionTurnPopUp::kKind));
    ASSERT_NE(draw, nullptr);
    EXPECT_STREQ(draw->getMultiSceneName().c_str(), "chooseCard3");
    // Server player 1 takes card 2. The card is disabled so that no one else can pick it.
    board->BOARD_DECIDED_PLAY_TURN(0, nullptr, 1, 2);
    ASSERT_NE(draw->getCard(2), nullptr);
    EXPECT_FALSE(draw->getCard(2)->isEnabled());  // taken by server player 1
    board->BOARD_DECIDED_PLAY_TURN(0, nullptr, 1, 7);  // no such card: ignored
    ASSERT_NE(draw->getCard(1), nullptr);
    EXPECT_TRUE(draw->getCard(1)->isEnabled());
    // The position in the list is the turn order and the entry is the slot: slot 1 first, -1 for
    // the order nobody has, then slot 0 and slot 2.
    EXPECT_EQ(board->playOrderReveal(1), (std::vector<int>{1, -1, 0, 2}));
    ASSERT_NE(draw->getCard(2), nullptr);
    // Counted before the animation is started, so the comparison measures what that call adds and
    // does not depend on actions the card already had.
    const std::size_t before = draw->getCard(0)->getNumberOfRunningActions();
    board->BOARD_DECIDED_PLAY_TURN_ANI(0, nullptr);
    EXPECT_GT(draw->getCard(0)->getNumberOfRunningActions(), before);  // the other cards fade
    EXPECT_FALSE(draw->getCard(2)->isEnabled());                       // the first card is marked
    struct Step {
        int64_t at;
        bool shown[3];
    };
    // A telegram falls due once the clock has passed its time.
    const Step steps[] = {{1000 + 1800, {false, false, false}},
                          {1000 + 1801, {false, true, false}},
                          {1000 + 2301, {true, true, false}},
                          {1000 + 2801, {true, true, true}}};
    // Checks the three HUDs at each time, so one that shows too early is caught as well as one
    // that is late.
    for (const Step& s : steps) {
        at(s.at);
        for (int slot = 0; slot < 3; ++slot)
            EXPECT_EQ(board->getUIHud(slot)->getRankingOn(), s.shown[slot]) << s.at;
    }
    // The popup stays through the reveal and is removed only by this closing call.
    board->BOARD_DECIDED_PLAY_TURN_ANI_END(0, nullptr);
    EXPECT_EQ(stage->getChildWithZorderTag(CObjectBoard::LAYER_PLAY_ORDER, CDecisionTurnPopUp::kKind),
              nullptr);
}

TEST_F(BoardTurnTest, TheDiceLeaveFromTheThrowersHud) {
    seatPlayers(2);
    CObjectBoard* board = addBoard(CObjectBoard::createBoard(0));
    ASSERT_NE(board, nullptr);
    // Added after the board is made but before the start information, because that call creates
    // the HUDs whose faces the start point is measured from.
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/dice"));  // the default dice model
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/hud"));   // a HUD with its face
    ZqFileUtils::ClearSearchPath();
    board->BOARD_SET_STARTINFO(0, nullptr, false);
    for (int slot = 0; slot < 2; ++slot) {
        CUIHud* hud = board->getUIHud(slot);
        ASSERT_NE(hud, nullptr);
        // The getter hands out a const record; the cast lets the test set which dice the player
        // has equipped before throwing them.
        auto* card = const_cast<stCHARINFO*>(cInGameHelper::sharedClass()->GetPlayerInfo(slot)->getCardOwnedItemInfo());
        card->EquipDiceItemInfoUID = -1;
        card->EquipDiceMaxEnchantNum = 9;
        board->BOARD_DICE_THROW(0, nullptr, 2, 5, slot, false);
        // A HUD without a face could report its origin, so the point must lie clearly away from
        // (0, 0) before the dice are compared with it.
        const engine::Vec2 start = hud->getThrowDiceStartPosition();
        EXPECT_GT(start.distance(engine::Vec2(0, 0)), 1.0f) << "the centre of the HUD's face, not the corner";
        // Both throws use the same two tags. On the second round the lookup therefore has to find
        // dice at slot 1's HUD and not ones left over from slot 0.
        for (int tag : {CObjectBoard::tagDICE_FIRST, CObjectBoard::tagDICE_SECOND}) {
            auto* die = dynamic_cast<cDiceObject*>(board->getChildByTag(tag));
            ASSERT_NE(die, nullptr) << slot;
            // No frame has run since the throw, so the dice must still be at the point they leave
            // from.
            EXPECT_NEAR(die->getPosition().distance(start), 0.0f, 0.5f) << slot << " " << tag;
        }
    }
}

// Places 2, 3 and 4 give 47, 48 and 49, that is 45 plus the place. 1, 0 and 5 all give 46, so a
// place out of range falls back to the voice of the first.
TEST_F(BoardTurnTest, TheVoiceOfThisDevicesPlaceIsFortySixOutsideTwoToFour) {
    seatPlayers(2);
    const std::pair<int, int> cases[] = {{1, 46}, {2, 47}, {3, 48}, {4, 49}, {0, 46}, {5, 46}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        // The own HUD is the first one created and takes the first place in the list; the opponent
        // gets 1.
        CObjectBoard* board = addBoard(PlacedBoard::make({c.first, 1}));
        ASSERT_NE(board, nullptr);
        board->BOARD_SET_STARTINFO(0, nullptr, false);
        ASSERT_NE(board->getUIHud(0), nullptr);
        EXPECT_EQ(board->playOrderVoice(), c.second);
        // Takes the board off the stage so that the next place is tried on a new one.
        board->removeFromParent();
    }
}

// Lists the targets of totals 1 to 12 on squares numbered from 1 to the count. From 30 on 32
// squares, total 2 is 32 and total 3 wraps to 1, never to 0. Doubled, total 12 moves 24: 54 - 32 =
// 22.
TEST_F(BoardTurnTest, ReachableTotalsWrapByTheMapsOwnSquareCount) {
    struct Case {
        int start;
        bool backwards, doubled;
        int count;
        std::vector<int> targets;
    };
    const Case cases[] = {
        {30, false, false, 32, {31, 32, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {30, false, true, 32, {32, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22}},
        {38, false, false, 40, {39, 40, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {34, false, false, 36, {35, 36, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {2, true, false, 32, {1, 32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        EXPECT_EQ(CObjectBoard::reachableTargets(c.start, c.backwards, c.doubled, c.count), c.targets);
    }
    // A board without squares gives an empty list, which also keeps the wrap from dividing by
    // zero.
    EXPECT_TRUE(CObjectBoard::reachableTargets(3, false, false, 0).empty());
}

// The targets run from square 31 to square 10 but the layout has controls for only three of them.
// The totals without a control are passed over and must not stop the others from being shown.
TEST_F(BoardTurnTest, ReachableTotalsSkipASquareWithoutItsControlAndReplaceTheOldOverlay) {
    CObjectBoard* board = squareBoard();
    ASSERT_NE(board, nullptr);
    board->BOARD_ARRIVAL_POSISTION(0, nullptr, true, 30, false, false, static_cast<SKILL_TYPE>(0));
    auto* overlay = dynamic_cast<CCZqUILayer*>(board->getChildByTag(CObjectBoard::tagDICE_INFO));
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getLocalZOrder(), CObjectBoard::ZORDER_DICE_INFO);
    // The layout holds the controls of squares 31, 32 and 1 only: totals 1, 2 and 3 show there.
    for (const char* name : {"<layer>num_31", "<layer>num_32", "<layer>num_1"}) {
        engine::Node* holder = overlay->getControl(name);
        ASSERT_NE(holder, nullptr) << name;
        // Exactly one number per control; a second child would mean that a total had been drawn
        // twice.
        EXPECT_EQ(holder->getChildrenCount(), 1u) << name;
    }
    // The same call with false takes the overlay down, and the remaining arguments do not matter
    // for the result here.
    board->BOARD_ARRIVAL_POSISTION(0, nullptr, false, 30, false, false, static_cast<SKILL_TYPE>(0));
    EXPECT_EQ(board->getChildByTag(CObjectBoard::tagDICE_INFO), nullptr);
}

// Uses levels 1, 2 and 3 side by side, so the large number is shown to depend on level 2 exactly
// and not on level 2 or higher.
TEST_F(BoardTurnTest, OnTheSlimeMapATotalOnALevelTwoSlimeSquareShowsTheLargeNumber) {
    SlimeTestBoard* board = SlimeTestBoard::make();
    stage->addChild(board);
    for (int i = 0; i < 32; ++i) {
        // There is no region table here, so the squares are made by hand. They are added in index
        // order, because getObjectBlock(i) is used with that index afterwards.
        CObjectBlock* square = board->createObjectBlock(13, i);
        ASSERT_NE(dynamic_cast<CSlimeBlock*>(square), nullptr);
        CInGameData::sharedClass()->addObjectBlock(square);
    }
    // The static cast relies on the check in the loop above that the squares made are CSlimeBlock
    // objects.
    auto slime = [](int i) { return static_cast<CSlimeBlock*>(CInGameData::sharedClass()->getObjectBlock(i)); };
    // Totals 1, 2, 3 from square 30 land on 31, 32 (square 0) and 1.
    slime(0)->setSlimeLevel(2);
    slime(31)->setSlimeLevel(1);
    slime(1)->setSlimeLevel(3);
    board->BOARD_ARRIVAL_POSISTION(0, nullptr, true, 30, false, false, static_cast<SKILL_TYPE>(0));
    auto* overlay = dynamic_cast<CCZqUILayer*>(board->getChildByTag(CObjectBoard::tagDICE_INFO));
    ASSERT_NE(overlay, nullptr);
    struct Case {
        const char* control;
        const char* number;
    } cases[] = {{"<layer>num_31", "dice_num"}, {"<layer>num_32", "dice_num_big"}, {"<layer>num_1", "dice_num"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        engine::Node* holder = overlay->getControl(c.control);
        ASSERT_NE(holder, nullptr);
        ASSERT_EQ(holder->getChildrenCount(), 1u);
        // The number is the only child of its control, as just asserted, so taking the first one
        // is enough.
        auto* number = dynamic_cast<CCZqSpriteACT*>(holder->getChildren().front());
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->getMultiSceneNameSlot(), c.number);
    }
}

// One notice shows and one slot waits behind it. A further notice overwrites the waiting one, so
// of three quick calls the second is never seen.
TEST_F(BoardTurnTest, ChanceNoticesQueueOneDeepAndTheNewestWaitingOneShows) {
    CObjectBoard* board = addBoard(CObjectBoard::createBoard(0));
    ASSERT_NE(board, nullptr);
    // Looks the notice up anew on each call, because the popup is replaced during the test and a
    // stored pointer would go stale.
    auto shown = [&]() {
        return dynamic_cast<CChanceNoticePopUp*>(decision(stage, CChanceNoticePopUp::kKind));
    };
    board->BOARD_POP_CHANCECARD_NOTICE(0, nullptr, "first");
    ASSERT_NE(shown(), nullptr);
    EXPECT_STREQ(shown()->getMultiSceneName().c_str(), "first");
    board->BOARD_POP_CHANCECARD_NOTICE(0, nullptr, "second");
    board->BOARD_POP_CHANCECARD_NOTICE(0, nullptr, "third");  // replaces the waiting one
    EXPECT_STREQ(shown()->getMultiSceneName().c_str(), "first");
    // The poll for the next notice runs only while one is waiting; it is checked again further
    // down, after the queue has emptied.
    EXPECT_TRUE(board->isScheduled(&CObjectBoard::scheduleNextNotice));
    // The notice's own life is counted in frames, so step() and not at() has to carry it towards
    // its 3 s.
    step(2.9f);
    EXPECT_STREQ(shown()->getMultiSceneName().c_str(), "first");  // still shown: the queue waits
    // The first closes itself at 3 s (its close plays 0.15 s); the newest waiting one follows
    // at the next poll.
    step(0.1f + 0.15f + 0.1f + 0.05f);
    // 3.3 s have been run by now: the 3 s of the first notice, 0.15 s for closing, and enough
    // after that for the poll to come round.
    ASSERT_NE(shown(), nullptr);
    EXPECT_STREQ(shown()->getMultiSceneName().c_str(), "third");
    EXPECT_FALSE(board->isScheduled(&CObjectBoard::scheduleNextNotice));
    // Nothing waits behind it: once it closes, no notice follows.
    step(3.0f + 0.15f + 0.1f);
    // Extra time in which a wrongly kept notice would have been picked up by the poll.
    step(0.5f);
    EXPECT_EQ(shown(), nullptr);
}

TEST_F(BoardTurnTest, TheRuleChangeNoticeWaitsForNoSpecialSquareChoice) {
    CObjectBoard* board = addBoard(CObjectBoard::createBoard(0));
    ASSERT_NE(board, nullptr);
    // The special-square choice (tag 64) is up: no notice.
    engine::Node* choice = engine::Node::create();
    stage->addChildWithZorderTag(choice, CObjectBoard::LAYER_DECISION, 64);
    // While the choice is up the call opens nothing; the test has to make it again once the choice
    // is gone.
    board->BOARD_POP_CHANGE_RULE_NOTICE(0, nullptr, "rule_change");
    EXPECT_EQ(decision(stage, 34), nullptr);
    choice->removeFromParent();
    board->BOARD_POP_CHANGE_RULE_NOTICE(0, nullptr, "rule_change");
    auto* notice = dynamic_cast<CUIPopUp*>(decision(stage, 34));
    ASSERT_NE(notice, nullptr);
    // The notice is stored under tag 34 but reports kind 30. A lookup has to use the tag, since
    // the two numbers differ.
    EXPECT_EQ(notice->getPopupKind(), 30);
    EXPECT_STREQ(notice->getMultiSceneName().c_str(), "rule_change");
}

TEST_F(BoardTurnTest, AChanceCardWithItsEffectShowsItsCardAfterTheEffectPlayed) {
    CObjectBoard* board = addBoard(CObjectBoard::createBoard(0));
    ASSERT_NE(board, nullptr);
    // The card looks up its type record in the region info, so the table must be installed before
    // a card is opened.
    ASSERT_TRUE(regions.install(gGlobal));  // the card's type record
    for (bool effect : {false, true}) {
        SCOPED_TRACE(effect);
        board->BOARD_POP_CHANCECARD_OPEN(0, nullptr, 3, 1, effect);
        auto* card = dynamic_cast<CChanceCardPopUp*>(decision(stage, CChanceCardPopUp::kKind));
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->getCard(), 3);
        engine::Node* picture = card->getCardNode();
        // The picture node must exist in both cases; with the effect it is only hidden, not
        // created later.
        ASSERT_NE(picture, nullptr);
        // With the effect the card waits hidden under the launcher's one fade-in sequence.
        EXPECT_EQ(picture->isVisible(), !effect);
        if (!effect) continue;
        EXPECT_EQ(picture->getNumberOfRunningActions(), 1u);
        // After 0.05 s the launcher's effect is still playing and the card is fully transparent.
        // After 1.45 s in all it must be fully opaque.
        step(0.05f);
        EXPECT_EQ(picture->getOpacity(), 0);  // hidden while the effect plays
        step(1.4f);
        EXPECT_EQ(picture->getOpacity(), 255);
    }
}

TEST_F(BoardTurnTest, AHudTapInTransferModeIgnoresTheAttackerAndPicksAnyOtherPlayer) {
    seatPlayers(2);
    CObjectBoard* board = addBoard(CObjectBoard::createBoard(0));
    ASSERT_NE(board, nullptr);
    board->BOARD_SET_STARTINFO(0, nullptr, false);
    // Attacker and target are statics of CObjectBlock and keep their values between tests, so both
    // are set here. -1 stands for no target chosen.
    CObjectBlock::m_AttackerSvrPNum = 0;
    CObjectBlock::m_targetServerPNum = -1;
    // Turns transfer mode on; only in this mode does a tap on a HUD choose a player.
    board->BOARD_READY_TRANSFERCITY(0, nullptr);
    // Slot 0 is server player 0, the attacker, so the tap leaves the target at -1 and opens no
    // popup.
    board->BOARD_HUD_CLICK(0, nullptr, 0, 0);
    EXPECT_EQ(CObjectBlock::m_targetServerPNum, -1);
    EXPECT_EQ(decision(board, CTransferPopUp::kKind), nullptr);
    // The mode holds past the ignored tap: the next one picks.
    board->BOARD_HUD_CLICK(0, nullptr, 1, 0);
    EXPECT_EQ(CObjectBlock::m_targetServerPNum, 1);
    // This popup sits on the board's own decision layer, unlike the chance notices, which are
    // found on the stage.
    auto* notice = dynamic_cast<CTransferPopUp*>(decision(board, CTransferPopUp::kKind));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getStage(), 2);
    EXPECT_EQ(CMessenger::sharedClass()->GetMessageDelay(BOARD_TEL_POP_CHANCECARD_DOUBLE_SELECT_DEL_NOTICE),
              800);
    // The telegram was posted at 1000 with 800 ms, so it is due at 1800 and delivered at 1801; it
    // takes the notice away.
    at(1801);
    EXPECT_EQ(decision(board, CTransferPopUp::kKind), nullptr);
    EXPECT_NE(board->getChildByTag(CObjectBoard::tagCENTER_BACKDROP),
              nullptr);  // the selection tail's backdrop
    // The pick ended the mode: a later tap picks no one.
    CObjectBlock::m_targetServerPNum = -1;
    board->BOARD_HUD_CLICK(0, nullptr, 1, 0);
    EXPECT_EQ(CObjectBlock::m_targetServerPNum, -1);
}

TEST_F(BoardTurnTest, TheDefaultFocusReplacesItsOwnActionAndRestsAfterSevenTenths) {
    CObjectBoard* board = addBoard(CObjectBoard::createBoard(0));
    ASSERT_NE(board, nullptr);
    // Moves the board away from its rest first, otherwise a focus that did nothing would pass as
    // well.
    board->setScale(1.0f);
    board->setPosition(engine::Vec2(0, 0));
    board->BOARD_DEFAULT_FOCUS(0, nullptr);
    // The second call must stop the action of the first, found by its tag. Two at once would both
    // be moving the same board.
    board->BOARD_DEFAULT_FOCUS(0, nullptr);
    EXPECT_EQ(board->getNumberOfRunningActions(), 1u);
    EXPECT_NE(board->getActionByTag(CObjectBoard::tagDEFAULT_FOCUS_ACTION), nullptr);
    // Just past the 0.7 s the movement takes. The end must match the rest values, so no remainder
    // of the movement may be left.
    step(0.75f);
    EXPECT_FLOAT_EQ(board->getScale(), board->getRestZoom());
    EXPECT_EQ(board->getPosition(), board->getRestPosition());
}

// Kind 4 opens the slime attack, 6 and 7 share the taxi transfer, and 2 opens the space travel.
// The kinds run on one board, so each choice also has to clear away the one before it.
TEST_F(BoardTurnTest, TheTourChoiceOpensThePopupOfItsKindAndDropsAQueuedArrivalNotice) {
    CObjectBoard* board = addBoard(CObjectBoard::createBoard(0));
    ASSERT_NE(board, nullptr);
    struct Case {
        int kind;
        int tag;
    };
    for (const Case& c : {Case{4, CSlimeAttackChoicePopup::kKind}, Case{6, TaxiMapTaxiTransferPopup::kKind},
                          Case{7, TaxiMapTaxiTransferPopup::kKind}, Case{2, CSpaceTravePopUp::kKind}}) {
        SCOPED_TRACE(c.kind);
        // Queued for 500 ms later. The message clock is not moved in this test, so the telegram
        // can disappear only because the tour choice drops it.
        board->BOARD_POP_ARRIVE_TOUR_BLOCK(500, nullptr);
        board->BOARD_SELECT_TOUR_NOTICE(0, nullptr, c.kind);
        EXPECT_NE(decision(board, c.tag), nullptr);
        EXPECT_FALSE(CMessenger::sharedClass()->isExistMessage(BOARD_TEL_POP_ARRIVE_TOUR_BLOCK));
        EXPECT_NE(board->getChildByTag(CObjectBoard::tagCENTER_BACKDROP), nullptr);
        // The previous choice of another kind is gone.
        int open = 0;
        // Adds up the popups of all three kinds, so one left open from the previous case would
        // make the sum 2.
        for (int tag :
             {CSlimeAttackChoicePopup::kKind, TaxiMapTaxiTransferPopup::kKind, CSpaceTravePopUp::kKind})
            open += decision(board, tag) ? 1 : 0;
        EXPECT_EQ(open, 1);
    }
    auto* slime = dynamic_cast<CSlimeAttackChoicePopup*>(decision(board, CSlimeAttackChoicePopup::kKind));
    EXPECT_EQ(slime, nullptr);
    // The loop ended on kind 2, so this goes back from space travel to the slime choice and must
    // remove the travel popup again.
    board->BOARD_SELECT_TOUR_NOTICE(0, nullptr, 4);
    slime = dynamic_cast<CSlimeAttackChoicePopup*>(decision(board, CSlimeAttackChoicePopup::kKind));
    ASSERT_NE(slime, nullptr);
    EXPECT_EQ(slime->getItemType(), 6) << "the travel launcher's free flight";
    auto* travel = dynamic_cast<CSpaceTravePopUp*>(decision(board, CSpaceTravePopUp::kKind));
    EXPECT_EQ(travel, nullptr);
    // While the tour choice is queued, the arrival notice waits its turn.
    board->BOARD_SELECT_TOUR_NOTICE(300, nullptr, 2);
    // Asked for without delay, yet nothing opens, because the queued tour choice is still waiting
    // in the messenger.
    board->BOARD_POP_ARRIVE_TOUR_BLOCK(0, nullptr);
    EXPECT_EQ(decision(stage, 33), nullptr);
}

// Three choices follow one another on the same squares, so each has to clear the marks of the
// last. 20 is the dimmed state; the offered squares get 26, 28 or 27 depending on the choice.
TEST_F(BoardTurnTest, MoveChoicesMarkTheSquaresTheyOfferAndDimTheRest) {
    seatPlayers(2);
    CObjectBoard* board = squareBoard();
    ASSERT_NE(board, nullptr);
    CInGameData* data = CInGameData::sharedClass();
    ASSERT_EQ(data->getObjectBlocks().size(), 32u);
    // Player 0 owns 3, 5 and 7 (7 disabled), player 1 owns 9 and 11; player 0's piece stands on 5.
    auto own = [&](int square, int owner, bool disabled) {
        // The record is edited as a local and then handed back with setStructInfo(), so the square
        // takes over the owner and the disabled flag in one go.
        stSTRUCT_INFO info = data->getObjectBlock(square)->getStructInfo();
        info.bOwnerFlag = 1;
        info.OwnerServPNum = owner;
        info.bDisable = disabled ? 1 : 0;
        data->getObjectBlock(square)->setStructInfo(info);
    };
    // The squares store server numbers, so the client slots are translated before they are used as
    // owners.
    const int me = helper->GetServPNum_ByPN(0), other = helper->GetServPNum_ByPN(1);
    own(3, me, false);
    own(5, me, false);
    own(7, me, true);
    own(9, other, false);
    own(11, other, false);
    CObjectPlayer* piece = placePiece(board, 0);
    ASSERT_NE(piece, nullptr);
    // Putting the piece on one of its own squares tests that the square it already stands on is
    // not offered as a destination.
    piece->setCurBlockNum(5);
    // Reads the states in the order asked for, so the expected lists can be compared square by
    // square.
    auto states = [&](const std::vector<int>& squares) {
        std::vector<int> out;
        out.reserve(squares.size());
        for (int s : squares) out.push_back(data->getObjectBlock(s)->getState());
        return out;
    };
    // Offers the player's own squares: 3 gets 26. 5 is left out because the piece stands there, 7
    // because it is disabled, 9 because it belongs to the opponent, and 0 because no one owns it.
    board->BOARD_TRAVEL_MYLAND_MOVE_CHOICE(0, nullptr, me);
    EXPECT_EQ(states({3, 5, 7, 9, 0}), (std::vector<int>{26, 20, 20, 20, 20}));
    EXPECT_NE(stage->getChildWithZorderTag(CObjectBoard::LAYER_DECISION, CTravelMyLandMoveChoicePopup::kKind),
              nullptr);
    // The reverse choice: the opponent's squares 9 and 11 get 28, and square 3 falls back from 26
    // to 20.
    board->BOARD_STRATEGIC_WITHDRAWAL(0, nullptr, me);
    EXPECT_EQ(states({3, 9, 11, 0}), (std::vector<int>{20, 28, 28, 20}));
    EXPECT_NE(stage->getChildWithZorderTag(CObjectBoard::LAYER_DECISION, CStrategicWithdrawalPopup::kKind),
              nullptr);
    // A new choice clears the decision layer before it opens its own.
    EXPECT_EQ(stage->getChildWithZorderTag(CObjectBoard::LAYER_DECISION, CTravelMyLandMoveChoicePopup::kKind),
              nullptr);
    // Here distance decides and not ownership: 6 and 8 belong to no one and are still offered. A
    // disabled square does not use up a step, which is how the range of 3 from square 4 reaches 8.
    board->BOARD_DICE_RANGE_WANT_MOVE(0, nullptr, 4, 3, false, me);
    // Three steps from 4 pass 5 (the piece's own square), 6 and, over the disabled 7, 8.
    EXPECT_EQ(states({4, 5, 6, 7, 8}), (std::vector<int>{20, 20, 27, 20, 27}));
    EXPECT_NE(stage->getChildWithZorderTag(CObjectBoard::LAYER_DECISION, CDiceRangeWantMovePopup::kKind),
              nullptr);
}

}  // namespace
