// Taps on squares in their selection states: the requests each sends on the loopback game peer,
// the squares it returns to idle, the must-sell sum, the exchange's second step and the
// tutorial's hold; and the paint alarm's show, turn change, warning and fade.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DecisionFixture.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqFont.h"
#include "support/ScopedRestore.h"
#include "support/SourcePaths.h"
#include "model/cUtil.h"
#include "engine/Director.h"
#include "zqrender/ZqFileUtils.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/Maps/ThemePark/cThemeParkMap.h"
#include "screens/InGame/Popup/CSlimeWarningPopup.h"
#include "wire/NetProtocol.h"

namespace ingamepopup {
namespace {

using netclient::Bytes;

// A board that keeps the amounts a must-sell tap reports. The override does not call the base
// method, so a tap leaves nothing behind but its entry in sums, in tap order.
class SaleBoard : public CObjectBoard {
public:
    static SaleBoard* make() {
        auto* board = new SaleBoard;
        board->init();
        // The board is handed out autoreleased: a caller that needs it beyond the pool's next
        // drain must retain it and release it later.
        board->autorelease();
        return board;
    }
    void BOARD_MUST_SELL_FOR_TOLL_CLICK(int delayMs, CStateMachine* sender, long long amount) override {
        (void)delayMs, (void)sender;
        sums.push_back(amount);
    }
    std::vector<long long> sums;
};

// A square that writes down the paint alarm's steps.
class PaintBlock : public CObjectBlock {
public:
    static PaintBlock* make(int index) {
        auto* block = new PaintBlock;
        block->init();
        // The index is set by hand because this block is created outside the board's own set of
        // squares; it then answers for the square with that number.
        block->m_index = index;
        block->autorelease();
        return block;
    }
    // Each override notes its step first and then runs the real one, so steps gives the order of
    // the calls while the alarm still behaves as in the game.
    void showPaintAlarm() override {
        steps.push_back("show");
        CObjectBlock::showPaintAlarm();
    }
    void changePaintAlarmTurn() override {
        steps.push_back("turn");
        CObjectBlock::changePaintAlarmTurn();
    }
    void hidePaintAlarm() override {
        steps.push_back("hide");
        CObjectBlock::hidePaintAlarm();
    }
    void addPaintAlarmWarning() override {
        steps.push_back("warning");
        CObjectBlock::addPaintAlarmWarning();
    }
    std::vector<std::string> steps;
};

class BlockSelect : public Decision {
protected:
    CObjectBlock* square(int i) { return CInGameData::sharedClass()->getObjectBlock(i); }
    // Replaces the square's whole structure record: the kinds not listed are zeroed, and a second
    // call for the same square does not add to the first. The owner is given as a server player
    // number.
    void own(int i, int serverPnum, std::initializer_list<int> kinds) {
        stSTRUCT_INFO info;
        std::memset(static_cast<void*>(&info), 0, sizeof(info));
        info.bOwnerFlag = 1;
        info.OwnerServPNum = serverPnum;
        for (int k : kinds) info.stStruct[k] = 1;
        square(i)->setStructInfo(info);
    }
    // State 1 is the idle state. One square of the 32 in any other state is enough to fail the
    // check.
    bool allIdle() {
        for (int i = 0; i < 32; ++i)
            if (square(i)->getState() != 1) return false;
        return true;
    }
};

// States 34, 35 and 36 share one message and differ in its second number: a tap on square 12 in
// state 34 sends server number, 184, 12, 1. State 29 uses another message with three numbers, the
// square coming second.
TEST_F(BlockSelect, TargetChoicesSendTheirRequestAndReturnEverySquareToIdle) {
    struct Case {
        int state, id;
        std::vector<char> body;
    } cases[] = {
        {34, netid::CS_TARGET_RGN_CHOICE_DONE, Bytes().i32(kServer).i32(184).i32(12).i32(1)},
        {35, netid::CS_TARGET_RGN_CHOICE_DONE, Bytes().i32(kServer).i32(185).i32(12).i32(1)},
        {36, netid::CS_TARGET_RGN_CHOICE_DONE, Bytes().i32(kServer).i32(199).i32(12).i32(1)},
        {29, netid::CS_SPECIAL_RGN_MOVE_CHOICE, Bytes().i32(kServer).i32(12).i32(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // The other squares start in 20, not in the idle state, so the idle check after the tap
        // proves that the tap reset the whole board. Each case sets all 32 again because the one
        // before left them idle.
        for (int i = 0; i < 32; ++i) square(i)->changeState(i == 12 ? c.state : 20);
        square(12)->clickBlock();
        EXPECT_EQ(sent(c.id), c.body);
        EXPECT_TRUE(allIdle());
    }
}

// On the theme park a tap on a gate square (state 11) sends that square as the chosen gate.
TEST_F(BlockSelect, AGateTapOnTheThemeParkSendsTheChosenGate) {
    // The park takes over the z-order and tag of the fixture's map node. The old node goes first,
    // so that a lookup by that pair can find only the park.
    match->removeChildWithZorderTag(CSceneGame::ZORDER_BOARD, CSceneGame::tagSCENE_MAP_PROCESS);
    cThemeParkMap* park = cThemeParkMap::node();
    ASSERT_NE(park, nullptr);
    match->addChildWithZorderTag(park, CSceneGame::ZORDER_BOARD, CSceneGame::tagSCENE_MAP_PROCESS);
    for (int i = 0; i < 32; ++i) square(i)->changeState(i == 12 ? 11 : 20);
    square(12)->clickBlock();
    const std::vector<char> gate = Bytes().i32(kUNum).i32(12).i32(kServer);
    EXPECT_EQ(sent(netid::CS_THEMEPARK_GATE_SELECT), gate);
    EXPECT_TRUE(allIdle());
}

// The record is packed: a four-byte number, one flag byte, then five four-byte numbers, 4 + 1 + 20
// = 25 bytes. That is why the numbers after the flag lie at offsets 5, 9, 13, 17 and 21. The card
// number 13 given to the square comes back at offset 5, the tapped square at 17.
TEST_F(BlockSelect, AnAttackCardTapSendsTheChoiceRecord) {
    own(9, 1, {PROPERTY_LAND});
    square(9)->BLOCK_SELECT_CHANCECARD_ATTACK(0, nullptr, kServer, 13);
    ASSERT_EQ(square(9)->getState(), 5);
    square(9)->clickBlock();
    const std::vector<char> body = sent(netid::CS_ATTACK);
    ASSERT_EQ(body.size(), 25u);
    EXPECT_EQ(netclient::readI32(body, 0), kUNum);
    EXPECT_EQ(body[4], 1);
    EXPECT_EQ(netclient::readI32(body, 5), 13);
    EXPECT_EQ(netclient::readI32(body, 13), 1);
    EXPECT_EQ(netclient::readI32(body, 17), 9);
    EXPECT_EQ(netclient::readI32(body, 21), kServer);
    EXPECT_TRUE(allIdle());
}

// Square 2 is the player's own, 3 an enemy city, 4 an enemy city with a landmark, and 6 has no
// owner set here. After the tap on 2 only square 3 of these becomes a target, in state 8; the
// others, the tapped one included, go to 20.
TEST_F(BlockSelect, TheExchangesFirstTapOffersOnlyEnemyCitiesWithoutLandmark) {
    own(2, kServer, {PROPERTY_LAND});
    own(3, 1, {PROPERTY_LAND, PROPERTY_VILLA});
    own(4, 1, {PROPERTY_LAND, PROPERTY_LANDMARK});
    square(2)->BLOCK_SELECT_CHANCECARD_CHANGECITY(0, nullptr, kServer, 12);
    ASSERT_EQ(square(2)->getState(), 7);
    square(2)->clickBlock();
    EXPECT_EQ(square(3)->getState(), 8);
    for (int i : {2, 4, 6}) EXPECT_EQ(square(i)->getState(), 20) << i;
    // The first pick is kept in a static member between the two taps. The second tap puts it in
    // the request at offset 9, next to the enemy square at offset 17.
    EXPECT_EQ(CObjectBlock::m_MyRgnNum, 2);
    square(3)->clickBlock();
    const std::vector<char> body = sent(netid::CS_ATTACK);
    EXPECT_EQ(netclient::readI32(body, 9), 2);
    EXPECT_EQ(netclient::readI32(body, 17), 3);
    EXPECT_TRUE(allIdle());
}

// A tap on a square in state 19 adds its price to the sum and a second tap takes it out again.
// Tapping 3, 4, 3 therefore reports p3, then p3 + p4, then p4.
TEST_F(BlockSelect, MustSellTapsToggleTheSquareInTheSum) {
    SaleBoard* sale = SaleBoard::make();
    // The test holds its own reference because the global board pointer set next is a plain
    // assignment, and the taps go through it until the end.
    sale->retain();
    g_pObjBoard = sale;
    // The shared tables carry no sale prices: these two squares get some.
    auto* map = const_cast<stMapRgnInfo*>(CInGameData::getMapData());
    ASSERT_NE(map, nullptr);
    for (int k = 0; k < RGN_PROPERTY_KINDS; ++k) {
        // Square 3 gets prices in steps of 700 and square 4 in steps of 50, so the two differ
        // clearly and a wrong sum cannot pass for a right one.
        map->stBlock[0][3].i64Price[k][RGN_PRICE_SELL] = 700 * (k + 1);
        map->stBlock[0][4].i64Price[k][RGN_PRICE_SELL] = 50 * (k + 1);
    }
    own(3, kServer, {PROPERTY_LAND, PROPERTY_VILLA});
    own(4, kServer, {PROPERTY_LAND});
    square(3)->changeState(19);
    square(4)->changeState(19);
    // The expected prices are asked of the squares and not worked out from the table, so the test
    // checks the summing and not how a price is made up.
    const int64_t p3 = square(3)->getBlockRealSellPrice(), p4 = square(4)->getBlockRealSellPrice();
    ASSERT_GT(p3, 0);
    ASSERT_GT(p4, 0);
    square(3)->clickBlock();
    square(4)->clickBlock();
    square(3)->clickBlock();
    EXPECT_EQ(sale->sums, (std::vector<long long>{p3, p3 + p4, p4}));
    EXPECT_EQ(square(4)->getState(), 19);
    // The global goes back to the fixture's board before the release, so that it never points at a
    // freed board.
    g_pObjBoard = board;
    sale->release();
}

// The must-sell bubble is found by its layout's own controls: the price it shows, the fade
// of the price on opening and of the picked mark on a tap, and its close with the state.
TEST_F(BlockSelect, TheMustSellBubbleShowsThePriceAndMarksThePick) {
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/blockselect"));
    ZqFileUtils::ClearSearchPath();
    auto* map = const_cast<stMapRgnInfo*>(CInGameData::getMapData());
    ASSERT_NE(map, nullptr);
    for (int k = 0; k < RGN_PROPERTY_KINDS; ++k) map->stBlock[0][3].i64Price[k][RGN_PRICE_SELL] = 700 * (k + 1);
    own(3, kServer, {PROPERTY_LAND, PROPERTY_VILLA});
    // Finds an open bubble by its layout name among the match's children; null means that no such
    // bubble is open.
    auto bubble = [this](const char* scene) -> CCZqPopupX* {
        for (engine::Node* child : match->getChildren())
            if (auto* popup = dynamic_cast<CCZqPopupX*>(child); popup && popup->getMultiSceneName() == scene) return popup;
        return nullptr;
    };
    // Runs the main loop in frames of 0.05 s, so step(0.8f) gives about sixteen frames, time
    // enough for the fade to reach full opacity.
    auto step = [](float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) engine::Director::getInstance()->mainLoop(0.05f);
    };
    square(3)->changeState(19);
    CCZqPopupX* open = bubble("Select");
    ASSERT_NE(open, nullptr);
    auto* price = dynamic_cast<CCZqFont*>(open->getControlX("<_text>money"));
    ASSERT_NE(price, nullptr);
    ASSERT_GT(square(3)->getBlockRealSellPrice(), 0);
    EXPECT_STREQ(price->getText().c_str(), cUtil::NumToMoney(square(3)->getBlockRealSellPrice(), 4).c_str());
    // No frame has run since the bubble opened, so the fade is still at its start. This must be
    // read before the first step.
    EXPECT_EQ(price->getOpacity(), 0);
    step(0.8f);
    EXPECT_EQ(price->getOpacity(), 255);

    square(3)->clickBlock();
    // The tap swaps one bubble for another: the open one must be gone at once, and the picked one
    // starts its own fade from 0.
    EXPECT_EQ(bubble("Select"), nullptr);
    CCZqPopupX* picked = bubble("SelectComplete");
    ASSERT_NE(picked, nullptr);
    ASSERT_NE(picked->getControlX("<_text>SelectComplete"), nullptr);
    EXPECT_EQ(picked->getControlX("<_text>SelectComplete")->getOpacity(), 0);
    step(0.8f);
    EXPECT_EQ(picked->getControlX("<_text>SelectComplete")->getOpacity(), 255);

    square(3)->changeState(1);
    EXPECT_EQ(bubble("SelectComplete"), nullptr);
    // The search paths are shared by the whole process, so the fixture's folder is taken out again
    // for the tests that follow.
    ZqFileUtils::RemoveAllSearchPaths();
    ZqFileUtils::ClearSearchPath();
}

// The repair bubble's cost is its layout's own "<text>1" (a square that is no base camp costs 0).
TEST_F(BlockSelect, TheRepairBubbleShowsTheCostInItsText) {
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/blockselect"));
    ZqFileUtils::ClearSearchPath();
    square(5)->BLOCK_EFFECT_REPAIR_RECOM(0, nullptr);
    // The popup's tag joins 0x4000 with the board's z-order counter. It is worked out after the
    // call, from the value the counter has then.
    const int key = 0x4000 | CObjectBoard::m_blockEffectTopZorder;
    auto* popup = dynamic_cast<CCZqPopupX*>(match->getChildByTag(key));
    ASSERT_NE(popup, nullptr);
    auto* cost = dynamic_cast<CCZqFont*>(popup->getControlX("<text>1"));
    ASSERT_NE(cost, nullptr);
    EXPECT_STREQ(cost->getText().c_str(), cUtil::NumToMoney(0, 4).c_str());
    ZqFileUtils::RemoveAllSearchPaths();
    ZqFileUtils::ClearSearchPath();
}

TEST_F(BlockSelect, ATapDuringTheTutorialGoesToItsScriptOnly) {
    // With the script layer up, the tap that sends a target choice elsewhere sends nothing, and
    // the square keeps its state 34.
    raiseScriptLayer();
    square(12)->changeState(34);
    square(12)->clickBlock();
    EXPECT_TRUE(nothingSent(netid::CS_TARGET_RGN_CHOICE_DONE));
    EXPECT_EQ(square(12)->getState(), 34);
    // The script hears the tap's state and square: on the position-control map only the tap of
    // kind 38 on square 24 is its button 116, after which every square is normal again.
    ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    const int32_t mapKind = room->mapKind;
    // The room record is shared, so its map kind is put back when the scope ends, also when the
    // test leaves early.
    testsupport::AtScopeEnd restore([room, mapKind] { room->mapKind = mapKind; });
    room->mapKind = 9;
    const struct {
        // The first tap has the right square but the wrong state, the second the right state but
        // the wrong square, and the third has both. A button of -1 means that the script took no
        // click.
        int state, square, button;
    } taps[] = {{34, 24, -1}, {38, 23, -1}, {38, 24, 116}};
    for (const auto& tap : taps) {
        SCOPED_TRACE(testing::Message() << tap.state << " on " << tap.square);
        square(tap.square)->changeState(tap.state);
        square(tap.square)->clickBlock();
        EXPECT_EQ(script.getButtonClick(false), tap.button);
        // A tap the script does not accept leaves the square as it was; the accepted one brings it
        // to the idle state 1.
        EXPECT_EQ(square(tap.square)->getState(), tap.button == -1 ? tap.state : 1);
    }
    EXPECT_TRUE(nothingSent(netid::CS_TARGET_RGN_CHOICE_DONE));
}

// The rollback count drives the alarm: 3 shows it, 2 changes the turn, and 1 changes the turn and
// adds the warning. Each count acts once, when it is first seen.
TEST_F(BlockSelect, ThePaintAlarmFollowsTheTurnsLeftOnce) {
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups"));  // the warning's notice
    ZqFileUtils::ClearSearchPath();
    PaintBlock* painted = PaintBlock::make(3);
    match->addChild(painted);
    // Side 0 is the painter's but for the painted square, whose paint makes the line whole.
    for (int i = 0; i < 8; ++i)
        if (i != 3) own(i, kServer, {PROPERTY_LAND});
    stSTRUCT_INFO info;
    std::memset(static_cast<void*>(&info), 0, sizeof(info));
    info.bOwnerFlag = 1;
    info.OwnerServPNum = 1;
    info.stStruct[PROPERTY_LAND] = 1;
    // Player 1 still owns the square while the back-owner fields name the painter, kServer. The
    // count below is the number of turns left.
    info.bBackOwnerType = 4;
    info.bBackOwnerPNum = kServer;
    info.cOwnerRollbackCnt = 3;
    painted->setStructInfo(info);
    square(3)->setStructInfo(info);  // the board's own square 3 is what the monopoly check reads
    painted->checkPaint();
    painted->checkPaint();  // nothing changed
    EXPECT_EQ(painted->steps, (std::vector<std::string>{"show"}));
    info.cOwnerRollbackCnt = 2;
    painted->setStructInfo(info);
    painted->checkPaint();
    EXPECT_EQ(painted->steps, (std::vector<std::string>{"show", "turn"}));
    EXPECT_EQ(painted->getGameOverWarning(), -1);
    info.cOwnerRollbackCnt = 1;
    painted->setStructInfo(info);
    painted->checkPaint();
    EXPECT_EQ(painted->steps, (std::vector<std::string>{"show", "turn", "turn", "warning"}));
    // The painter owns squares 0 to 7 except 3, so the paint on 3 completes the side. The warning
    // then carries the flag 1 and opens the first of the two notice layouts.
    EXPECT_EQ(painted->getGameOverWarning(), 1);
    auto* popup = dynamic_cast<CSlimeWarningPopup*>(match->getChildWithZorderTag(0x4000, 76));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(std::string(popup->getMultiSceneName().c_str()), "pop_paint_alram_01");

    // The paint goes: the alarm fades over 0.5 s and is then removed.
    engine::Node* alarm = engine::Node::create();
    // A bare node under the alarm's tag, 3 plus the tag base, is enough to watch the removal,
    // which finds its target by that tag.
    match->addChild(alarm, 0, 3 + CObjectBlock::kTagPaintAlarm);
    // A back-owner type of 0 means no paint, and the next check answers the change by hiding the
    // alarm.
    info.bBackOwnerType = 0;
    painted->setStructInfo(info);
    painted->checkPaint();
    EXPECT_EQ(painted->steps.back(), "hide");
    // Thirty frames of 0.02 s make 0.6 s, just past the fade, so the removal that follows it has
    // run too.
    for (int i = 0; i < 30; ++i) engine::Director::getInstance()->mainLoop(0.02f);
    EXPECT_EQ(match->getChildByTag(3 + CObjectBlock::kTagPaintAlarm), nullptr);
}

// Here the painter is given no other square of the side, so the paint completes nothing: the
// notice uses the second layout and the game-over warning stays at -1.
TEST_F(BlockSelect, APaintWarningWithoutMonopolyCarriesFlagZero) {
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups"));  // the warning's notice
    ZqFileUtils::ClearSearchPath();
    stSTRUCT_INFO info;
    std::memset(static_cast<void*>(&info), 0, sizeof(info));
    info.bOwnerFlag = 1;
    info.OwnerServPNum = 1;
    info.bBackOwnerType = 4;
    info.bBackOwnerPNum = kServer;
    // The first check already sees a count of 1, which shows that the warning does not depend on
    // earlier checks at 3 and 2.
    info.cOwnerRollbackCnt = 1;
    square(20)->setStructInfo(info);
    square(20)->checkPaint();
    auto* popup = dynamic_cast<CSlimeWarningPopup*>(match->getChildWithZorderTag(0x4000, 76));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(std::string(popup->getMultiSceneName().c_str()), "pop_paint_alram_02");
    EXPECT_EQ(square(20)->getGameOverWarning(), -1);
}

}  // namespace
}  // namespace ingamepopup
