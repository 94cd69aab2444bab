// The structure, take-over, olympic, festival and travel messages on a match with a board:
// their timing, the records they store and the bodies they refuse.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ClientRoad.h"
#include "wire/NetProtocol.h"
#include "../Popup/DecisionFixture.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/Popup/CCOlympicPopUp.h"
#include "screens/InGame/Popup/CPurchasePopUp.h"
#include "screens/InGame/Popup/CTakeoverPopUp.h"
#include "wire/MsgHeader.h"

namespace ingamepopup {
namespace {

// A board that writes down the structure changes it was asked to animate.
class RecordingBoard : public CObjectBoard {
public:
    struct Change {
        int square, delayMs, cause;
        stSTRUCT_INFO info;
    };
    // The board is handed to the autorelease pool, so the caller must give it to a parent at once,
    // as SetUp does by adding it to the match.
    static RecordingBoard* make() {
        auto* board = new RecordingBoard;
        board->init();
        board->autorelease();
        return board;
    }
    // Doesn't call the base method, so nothing is animated and a test sees just the arguments the
    // map passed.
    void changeStructMsg(int square, int unused, stSTRUCT_INFO info, int delayMs, int cause) override {
        (void)unused;
        // The braces fill Change in its member order, which differs from the parameter order: the
        // record comes last. Reordering the members without this line would silently swap the
        // integers.
        changes.push_back({square, delayMs, cause, info});
    }
    std::vector<Change> changes;
};

// Builds a message body by appending raw bytes with no padding between fields, so the order of the
// chained calls is the wire layout. Values go in with the machine's own byte order.
class Body {
public:
    Body& i32(int32_t v) { return put(&v, 4); }
    Body& i64(int64_t v) { return put(&v, 8); }
    Body& u8(uint8_t v) { return put(&v, 1); }
    Body& record(const stSTRUCT_INFO& info) { return put(&info, sizeof(info)); }
    // Clear runs first, so a test's skill record differs from a cleared one only in the uid and
    // the type.
    Body& skill(int uid, int type) {
        ACTIVE_SKILL_INFO s;
        s.Clear();
        s.iSkillUID = uid;
        s.iSkillType = type;
        return put(&s, sizeof(s));
    }
    Body& zeros(size_t n) {
        bytes.resize(bytes.size() + n, 0);
        return *this;
    }
    const char* data() const { return bytes.data(); }
    int size() const { return static_cast<int>(bytes.size()); }
    std::vector<char> bytes;

private:
    // Copies the object's memory as it is, padding included, so it suits only plain data without
    // pointers or owned storage.
    Body& put(const void* p, size_t n) {
        const char* c = static_cast<const char*>(p);
        bytes.insert(bytes.end(), c, c + n);
        return *this;
    }
};

// Zeroes the whole record, padding too, so no owner, structure or flag is set until a test sets
// it, and bodies built from it are the same on each run.
stSTRUCT_INFO emptyRecord() {
    stSTRUCT_INFO info;
    std::memset(static_cast<void*>(&info), 0, sizeof(info));
    return info;
}

// Puts a recording board into a running match, so a test can send a message to the map and then
// read the pending telegrams, the stored square records and the board's list of changes.
class StructMessages : public Decision {
protected:
    void SetUp() override {
        Decision::SetUp();
        if (HasFatalFailure()) return;
        // The take-over test reads back which of these sounds were played, so each id needs both a
        // file on disk and an entry in the sound table.
        for (int id : {6, 35, 36, 37}) {
            sounds[id] = "Sound/se" + std::to_string(id) + ".wav";
            data.write(sounds[id], "audio");
            (*cSoundManager::sharedClass()->getSETable())[id] = sounds[id];
        }
        ZqFileUtils::ClearSearchPath();
        board = RecordingBoard::make();
        match->addChild(board);
        // The map's handlers reach the board through this global. The match owns the board, so the
        // global only borrows it.
        g_pObjBoard = board;
    }
    void TearDown() override {
        // Cleared before the base tear-down, so the global never points at a board that goes away
        // with the match.
        g_pObjBoard = nullptr;
        Decision::TearDown();
    }
    // Unlike a plain existence check this gives the time left. The tests read -1 as "nothing
    // waiting", which covers a telegram that has already run and an effect that was played at
    // once.
    int delayOf(int id) { return CMessenger::sharedClass()->GetMessageDelay(id); }
    CObjectBlock* square(int i) { return CInGameData::sharedClass()->getObjectBlock(i); }

    RecordingBoard* board = nullptr;
};

TEST_F(StructMessages, TollRaisesOfOneTurnStartSeventyFiveMillisecondsApart) {
    auto raise = [this](int square) {
        stSTRUCT_INFO raised = emptyRecord();
        raised.cBeDrowned = 1;  // a doubled toll
        Body body;
        body.i32(0).i32(square).record(raised).i32(0);
        map->RECV_SC_UPDATE_STRUCT_INFO(body.data(), body.size());
    };
    raise(10);
    EXPECT_EQ(delayOf(BLOCK_TEL_EFFECT_TOLLS_UP), -1);  // the first plays at once
    // Each raise takes the next step: 0, 75, 150, then 225 ms. After the third raise two telegrams
    // wait, and the delay read is that of the nearer one, still 75.
    raise(11);
    EXPECT_EQ(delayOf(BLOCK_TEL_EFFECT_TOLLS_UP), 75);
    raise(12);
    EXPECT_EQ(delayOf(BLOCK_TEL_EFFECT_TOLLS_UP), 75);
    at(nowMs + 76);  // the second has run; the third is due 150 ms after the first
    EXPECT_EQ(delayOf(BLOCK_TEL_EFFECT_TOLLS_UP), 150 - 76);
    at(nowMs + 151);
    EXPECT_EQ(delayOf(BLOCK_TEL_EFFECT_TOLLS_UP), -1);
    // The next turn state starts the steps afresh: its first raise plays at once, its second 75 ms later.
    raise(13);
    // The fourth raise waits 3 × 75 = 225 ms from now, although the earlier ones have already
    // played. The delay comes from the count of raises in the turn, not from the time since the
    // first.
    EXPECT_EQ(delayOf(BLOCK_TEL_EFFECT_TOLLS_UP), 225);
    // Lets the fourth raise run out, so the -1 after the turn message can only mean that the next
    // raise played at once.
    at(nowMs + 226);
    Body turn;
    turn.i32(0).i32(10).i32(20).u8(1).zeros(4);
    map->RECV_SC_TURN_STATE(turn.data(), turn.size());
    raise(20);
    EXPECT_EQ(delayOf(BLOCK_TEL_EFFECT_TOLLS_UP), -1);
    raise(21);
    EXPECT_EQ(delayOf(BLOCK_TEL_EFFECT_TOLLS_UP), 75);
}

TEST_F(StructMessages, AnUpdatedRecordKeepsTheSquaresOwnStructureCells) {
    build(4, {PROPERTY_LAND});
    stSTRUCT_INFO next = square(4)->getStructInfo();
    // The message claims a villa that square 4 doesn't have. The monopoly flag in the same record
    // must be stored while the villa is ignored, so structure cells can't be changed by this
    // message.
    next.stStruct[PROPERTY_VILLA] = 1;
    next.bMonopolyFlag = 1;
    Body body;
    body.i32(0).i32(4).record(next).i32(0);
    map->RECV_SC_UPDATE_STRUCT_INFO(body.data(), body.size());
    // The unary plus turns a byte-sized field into an int, so a failure prints a number instead of
    // a character.
    EXPECT_EQ(+square(4)->getStructInfo().bMonopolyFlag, 1);
    EXPECT_EQ(+square(4)->getStructInfo().stStruct[PROPERTY_VILLA], 0);
    // No toll rose, so a raise after it still plays at once.
    stSTRUCT_INFO raised = emptyRecord();
    raised.cBeDrowned = 1;
    Body next2;
    next2.i32(0).i32(10).record(raised).i32(0);
    map->RECV_SC_UPDATE_STRUCT_INFO(next2.data(), next2.size());
    // If the first update had used up a step, this raise would be waiting at 75 ms instead.
    EXPECT_EQ(delayOf(BLOCK_TEL_EFFECT_TOLLS_UP), -1);
}

TEST_F(StructMessages, ABuildResultOnThePullOutSquarePlaysModeSevenAndClearsIt) {
    stSTRUCT_INFO built = emptyRecord();
    built.bOwnerFlag = 1;
    built.OwnerServPNum = kServer;
    built.stStruct[PROPERTY_LAND] = 1;
    map->setPullOutBlock(6);
    map->setAnimationMode(true);
    // Square 6 is sent twice on purpose: the first result uses up the pull-out mark, and the
    // second shows that the same square then falls back to the cause given by the animation mode.
    for (int index : {6, 6, 7}) {
        Body body;
        body.i32(kServer).i32(index).record(built).skill(0, 0).zeros(4);
        // Pins the wire size: 4 + 4 for player and square, 108 for the record, 32 for the skill
        // and 4 trailing bytes make 152. A field added to either struct fails here first.
        ASSERT_EQ(body.size(), 152);
        map->RECV_SC_CHANGE_STRUCT(body.data(), body.size());
    }
    ASSERT_EQ(board->changes.size(), 3u);
    EXPECT_EQ(board->changes[0].square, 6);
    EXPECT_EQ(board->changes[0].cause, 7);
    EXPECT_EQ(board->changes[1].cause, 8);  // the pull-out square was cleared; the mode byte is set
    EXPECT_EQ(board->changes[2].cause, 8);
    EXPECT_EQ(map->getPullOutBlock(), -1);
    // A tour square takes only its owner from the body.
    Body tour;
    tour.i32(kServer).i32(tourSquare).record(built).skill(0, 0).zeros(4);
    map->RECV_SC_CHANGE_STRUCT(tour.data(), tour.size());
    // The board still holds the three earlier changes, so the tour square's result was stored
    // without being animated, and its land cell was left out.
    EXPECT_EQ(board->changes.size(), 3u);
    EXPECT_EQ(+square(tourSquare)->getStructInfo().bOwnerFlag, 1);
    EXPECT_EQ(+square(tourSquare)->getStructInfo().stStruct[PROPERTY_LAND], 0);
}

TEST_F(StructMessages, ABuildOfferOpensThePurchaseOrRecordsTheRemoteSquareAndDropsOffMapSquares) {
    Body remote;
    // The last integer picks the path: 16 stores the square as the remote build square, while 0
    // opens the purchase popup on the match.
    remote.i32(kServer).i32(9).i32(16);
    map->RECV_SC_CHANGE_STRUCT_ASK(remote.data(), remote.size());
    EXPECT_EQ(map->getRemoteBuildBlock(), 9);
    Body offer;
    offer.i32(kServer).i32(3).i32(0);
    map->RECV_SC_CHANGE_STRUCT_ASK(offer.data(), offer.size());
    EXPECT_NE(dynamic_cast<CPurchasePopUp*>(match->getChildWithZorderTag(CObjectBoard::LAYER_DECISION, 0)),
              nullptr);
    Body off;
    // Squares run from 0 to 31, so 32 is the first one off the map. The remote square stays at 9,
    // which shows that the offer was dropped before anything was stored.
    off.i32(kServer).i32(32).i32(16);
    map->RECV_SC_CHANGE_STRUCT_ASK(off.data(), off.size());
    EXPECT_EQ(map->getRemoteBuildBlock(), 9);
}

TEST_F(StructMessages, TakeOverDelaysFollowTheirKindAndTheSoundNamesTheLoser) {
    struct Case {
        int kind;
        int colourAt, deedAt;  // -1: at once
        int newOwner, oldOwner;
        // The sound that follows sound 6. It is 35 when this device is the new owner, 37 when it
        // is the old one and 36 when it is neither.
        int lastSound;
    };
    const Case cases[] = {
        {175, 1400, 1600, kServer, 1, 35},  // this device takes the city over
        {184, 400, -1, 1, kServer, 37},     // this device loses it; the deed shows at once
        {7, 400, 600, 1, 3, 36},            // two other players
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CMessenger::sharedClass()->clear();
        // Played sounds pile up across rows, and the check below wants exactly two, so the record
        // is emptied along with the telegrams.
        audio->clear();
        Body body;
        body.i32(c.newOwner).i32(c.oldOwner).i32(12).i32(c.kind);
        EXPECT_TRUE(gamepeer::DeliverTo(*map, netid::SC_TAKE_OVER, body.bytes));
        EXPECT_EQ(delayOf(BLOCK_TEL_UPDATE_STRUCT_COLOR), c.colourAt);
        if (c.deedAt < 0) {
            EXPECT_FALSE(CMessenger::sharedClass()->isExistMessage(BOARD_TEL_CITY_DEED_PAPER_EFFECT));
        } else {
            EXPECT_EQ(delayOf(BOARD_TEL_CITY_DEED_PAPER_EFFECT), c.deedAt);
        }
        // The new owner is stored as soon as the message arrives; only the colour change waits for
        // its telegram.
        EXPECT_EQ(+square(12)->getStructInfo().OwnerServPNum, c.newOwner);
        const std::vector<int> played = soundsPlayed();
        ASSERT_EQ(played.size(), 2u);
        EXPECT_EQ(played[0], 6);
        EXPECT_EQ(played[1], c.lastSound);
    }
}

TEST_F(StructMessages, TheTakeOverOfferShowsTheCashLeftAfterPaying) {
    // A land and a villa on square 7, taken over for 1,500 and 2,500.
    const stMapRgnInfo* regions = CInGameData::getMapData();
    ASSERT_NE(regions, nullptr);
    // The map data is handed out read-only, so the cast is needed to plant known prices. Kind 0
    // costs 1,500 and kind 1 costs 2,500, which gives 4,000 for the land and villa built on square
    // 7.
    for (int k = 0; k < RGN_PROPERTY_KINDS; ++k)
        const_cast<stMapRgnInfo*>(regions)->stBlock[0][7].i64Price[k][RGN_PRICE_TAKE] = 1000 * k + 1500;
    setCash(9000);
    struct Case {
        int offerType;
        int64_t fixedCost;
        int64_t left, okCost;
    } cases[] = {{0, 700, 9000 - 4000, 4000}, {2, 700, 9000 - 700, 700}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offerType);
        build(7, {PROPERTY_LAND, PROPERTY_VILLA});
        // The popup of the previous row sits under the same layer and tag, so it has to go or the
        // lookup below could find the old one.
        match->removeChildWithZorderTag(CObjectBoard::LAYER_DECISION, 0);
        Body body;
        body.i32(kServer).i32(7).i32(c.offerType).i64(c.fixedCost);
        ASSERT_TRUE(gamepeer::DeliverTo(*map, netid::SC_TAKE_OVER_DECIDE, body.bytes));
        EXPECT_EQ(delayOf(BOARD_TEL_POP_TAKE_OVER), 1200);
        // The popup is opened by the telegram, not by the message itself, so the clock must pass
        // 1,200 ms before it can be found.
        at(nowMs + 1201);
        auto* popup = dynamic_cast<CTakeoverPopUp*>(match->getChildWithZorderTag(CObjectBoard::LAYER_DECISION, 0));
        ASSERT_NE(popup, nullptr);
        // The price shown is 4,000 for both offer types; only the cash left and the cost on the
        // button follow the type.
        EXPECT_EQ(textOf(popup, "<text>takeovercostValue"), money(4000));
        EXPECT_EQ(textOf(popup, "<text>taxdiscountValue"), money(0));  // this player has no ability 6
        EXPECT_EQ(textOf(popup, "<text>subNum_1"), money(c.left));
        EXPECT_EQ(textOf(popup, "<_text>okCost"), money(c.okCost));
    }
}

TEST_F(StructMessages, AnOlympicLevelAboveThreeIsShownAsThree) {
    build(2, {PROPERTY_LAND});
    for (const std::pair<int, int>& c : {std::pair<int, int>{5, 3}, {2, 2}}) {
        Body body;
        body.i32(kServer).i32(c.first).skill(0, 0);
        map->RECV_SC_CREATE_OLYMPIC_CHOOSE(body.data(), body.size());
        // This notice hangs on the board under tag 8, not on the match as the purchase and
        // take-over popups do.
        auto* notice =
            dynamic_cast<CCOlympicPopUp*>(board->getChildWithZorderTag(CObjectBoard::LAYER_DECISION, 8));
        ASSERT_NE(notice, nullptr);
        // Level 5 is cut to 3 and level 2 passes unchanged. The second pass reads 2 under the same
        // tag, so the first notice doesn't stay in the way of the next.
        EXPECT_EQ(notice->getLevel(), c.second);
    }
}

TEST_F(StructMessages, TheFestivalAtSeedZeroFocusesEachSquareASecondApart) {
    struct Case {
        int seed;
        int step, restAt;
    };
    // The board returns to its default focus after three steps, one per square: 3 × 1000 = 3000 ms
    // at seed 0 and 3 × 500 = 1500 ms at seed 1.
    for (const Case& c : {Case{0, 1000, 3000}, Case{1, 500, 1500}}) {
        SCOPED_TRACE(c.seed);
        CMessenger::sharedClass()->clear();
        cGlobal::sharedClass()->getRoomInfo()->seedType = c.seed;
        Body body;
        // The three square numbers come first and their three records follow.
        body.i32(3).i32(4).i32(6);
        for (int i = 0; i < 3; ++i) body.record(emptyRecord());
        map->RECV_SC_FESTIVAL_START(body.data(), body.size());
        // The records sent have the festival flag at zero, so the 1 found here is set by the
        // handler and not copied from the body.
        for (int s : {3, 4, 6}) EXPECT_EQ(+square(s)->getStructInfo().bFestivalFlag, 1) << s;
        EXPECT_EQ(delayOf(BOARD_TEL_DEFAULT_FOCUS), c.restAt);
        // Seed 0 alone moves the focus from square to square; at seed 1 the effects run without
        // any focus telegram.
        EXPECT_EQ(CMessenger::sharedClass()->isExistMessage(BOARD_TEL_BLOCK_FOCUS), c.seed == 0);
        // The first effect runs at once, the next one step later.
        EXPECT_EQ(delayOf(219), c.step);
        if (c.seed == 0) {
            EXPECT_EQ(delayOf(BOARD_TEL_BLOCK_FOCUS), 1000);
        }
    }
}

TEST_F(StructMessages, AStructureListIsReadOnlyWhenItsCountFitsTheBody) {
    auto list = [](uint32_t count, int items) {
        Body body;
        body.i32(kServer).skill(0, 0).i32(static_cast<int32_t>(count));
        // One item takes 4 × 4 + 1 = 17 bytes. In 0x00010101 the three low bytes are 1 and the top
        // byte is 0, one byte per structure cell, which the checks below read as land present and
        // hotel absent.
        for (int i = 0; i < items; ++i) body.i32(20 + i).i32(1).i32(kServer).i32(0x00010101).u8(0);
        return body.bytes;
    };
    // Claims three items, 51 bytes, but carries two, 34 bytes. The whole list must be refused,
    // including the two items that are complete. Delivery still returns true, so the refusal shows
    // only in the empty list of changes.
    std::vector<char> lying = list(3, 2);
    EXPECT_TRUE(gamepeer::DeliverTo(*map, netid::SC_CHANGE_STRUCT_INFO_LIST, lying));
    EXPECT_TRUE(board->changes.empty());
    std::vector<char> honest = list(2, 2);
    EXPECT_TRUE(gamepeer::DeliverTo(*map, netid::SC_CHANGE_STRUCT_INFO_LIST, honest));
    ASSERT_EQ(board->changes.size(), 2u);
    EXPECT_EQ(board->changes[1].square, 21);
    EXPECT_EQ(+board->changes[1].info.bOwnerFlag, 1);
    EXPECT_EQ(+board->changes[1].info.OwnerServPNum, kServer);
    EXPECT_EQ(+board->changes[1].info.stStruct[PROPERTY_LAND], 1);
    EXPECT_EQ(+board->changes[1].info.stStruct[PROPERTY_HOTEL], 0);
    EXPECT_EQ(board->changes[1].cause, 0);
}

TEST_F(StructMessages, TheWholeBoardsRecordsAnimateThePlayersSquaresAHundredMillisecondsApart) {
    Body body;
    body.i32(kServer);
    // The body has 40 records whatever the size of the map, so the handler has to skip those past
    // the last square.
    for (int i = 0; i < 40; ++i) {
        stSTRUCT_INFO info = emptyRecord();
        if (i == 2 || i == 9 || i == 35) {  // 35 lies beyond this 32-square map
            info.bOwnerFlag = 1;
            info.OwnerServPNum = kServer;
        }
        body.record(info);
    }
    // The player number and 40 records of 108 bytes: 4 + 40 × 108 = 4324.
    ASSERT_EQ(body.size(), 4324);
    map->RECV_SC_PLAYER_STRUCT_INFO_ALL(body.data(), body.size());
    ASSERT_EQ(board->changes.size(), 2u);
    EXPECT_EQ(board->changes[0].square, 2);
    EXPECT_EQ(board->changes[0].delayMs, 0);
    EXPECT_EQ(board->changes[1].square, 9);
    // The delay counts the squares animated so far, not the square number: square 9 is the second
    // one owned, so it waits 1 × 100 ms.
    EXPECT_EQ(board->changes[1].delayMs, 100);
    EXPECT_EQ(board->changes[1].cause, 1);
}

TEST_F(StructMessages, ARecordUpdatePlaysTheStealLockOnlyWhenTheLockChanges) {
    auto update = [this](uint8_t lock) {
        stSTRUCT_INFO info = emptyRecord();
        info.bMultiStealLock = lock;
        Body body;
        body.i32(0).i32(10).record(info).i32(0);
        EXPECT_TRUE(gamepeer::DeliverTo(*map, netid::SC_UPDATE_STRUCT_INFO, body.bytes));
        at(nowMs + 1);  // the square takes its telegram on the next step
    };
    // The effect's tag is the square number plus a fixed offset, so effects of different squares
    // can share one parent and still be told apart.
    constexpr int tag = 10 + CObjectBlock::kTagStealLock;
    engine::Node* squares = square(10)->getParent();  // the effects go beside the squares
    ASSERT_NE(squares, nullptr);
    auto lockShown = [squares] { return squares->getChildByTag(tag) != nullptr; };
    update(1);  // turns on: the start and idle loop
    EXPECT_TRUE(lockShown());
    // Removes the running effect by hand, so that if the next update played it again, a new node
    // would show up under the tag.
    squares->removeChildByTag(tag, true);
    update(1);  // stays on: nothing plays
    EXPECT_FALSE(lockShown());
    // No lock effect is on show at this point, so the node found afterwards must be the one
    // started by the change from 1 to 0.
    update(0);  // turns off: the end animation
    EXPECT_TRUE(lockShown());
}

}  // namespace
}  // namespace ingamepopup
