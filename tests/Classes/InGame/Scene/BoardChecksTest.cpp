// The board of a running match: the telegram each board operation posts when it is given a
// delay, and the leave command.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "RegionSceneGame.h"
#include "screens/InGame/Framework/CMessenger.h"

namespace ingamescene {
namespace {

using BoardChecks = RegionSceneGame;

// Every delayed board operation comes back as a telegram of its own id.
TEST_F(BoardChecks, DelayedOperationsPostTheirOwnTelegram) {
    // The match has to be running before the board is touched: startMatch() is what leaves
    // g_pObjBoard set, and the assertion below stops the test before a lambda could use a null
    // board.
    startMatch();
    CObjectBoard* b = g_pObjBoard;
    ASSERT_NE(nullptr, b);
    CMessenger* messenger = CMessenger::sharedClass();
    // The lambdas capture this by reference, so it has to stay in scope until the loop has run.
    // Value-initialised, it hands the lucky-effect case a record with nothing set.
    ACTIVE_SKILL_INFO skill{};
    // Each case ties a telegram id to a lambda that takes nothing but the delay. That lets
    // operations with very different argument lists share one loop; the remaining arguments are
    // small fixed values, because the check reads the delay and not what the telegram carries. A
    // new delayed operation needs one more row here with its id.
    struct Case {
        int id;
        std::function<void(int)> call;
    } cases[] = {
        {58, [&](int d) { b->BOARD_SET_STARTINFO(d, b, false); }},
        {59, [&](int d) { b->BOARD_DEFAULT_FOCUS(d, b); }},
        {60, [&](int d) { b->BOARD_BLOCK_FOCUS(d, b, 3, 100, 100); }},
        {63, [&](int d) { b->BOARD_FLY_MONEY_END(d, b); }},
        {68, [&](int d) { b->BOARD_PLAYER_FLOOR_MONEY_UPDATE(d, b, 1); }},
        {71, [&](int d) { b->BOARD_INIT_POSITION_DICE(d, b, 1); }},
        {72, [&](int d) { b->BOARD_INVISIBLE_DICE_BTN(d, b); }},
        {73, [&](int d) { b->BOARD_VISIBLE_DICE_BTN(d, b, 2); }},
        {74, [&](int d) { b->BOARD_DICE_THROW(d, b, 2, 3, 0, false); }},
        {78, [&](int d) { b->BOARD_DECIDED_PLAY_TURN(d, b, 1, 4); }},
        {79, [&](int d) { b->BOARD_DECIDED_PLAY_TURN_ANI(d, b); }},
        {80, [&](int d) { b->BOARD_DECIDED_PLAY_TURN_ANI_END(d, b); }},
        {84, [&](int d) { b->BOARD_ARRIVAL_MARK(d, b, 5, 1, 0, nullptr); }},
        {85, [&](int d) { b->BOARD_CHANGE_TURN(d, b, 1, 20); }},
        {86, [&](int d) { b->BOARD_STOP_TIMER(d, b); }},
        {87, [&](int d) { b->BOARD_USE_HUD_RANKING(d, b, 1, true); }},
        {88, [&](int d) { b->BOARD_CHANGE_HUD_MONEY(d, b, 1); }},
        {91, [&](int d) { b->BOARD_HUD_LUCKY_EFFECT(d, b, 1, skill, 1); }},
        {93, [&](int d) { b->BOARD_HUD_DUAL_CONTROL_NEXT_TURN(d, b, 1); }},
        {99, [&](int d) { b->BOARD_CITY_DEED_PAPER_EFFECT(d, b, 0, 1, 2, 3); }},
        {100, [&](int d) { b->BOARD_USE_DICE_FUNC(d, b, 1, 2); }},
        {125, [&](int d) { b->BOARD_POP_STRUCT_ASK(d, b, 3, 2, 1, 0); }},
        {127, [&](int d) { b->BOARD_POP_CHATTING_WARNING_MYTURN(d, b); }},
        {130, [&](int d) { b->BOARD_POP_TAX(d, b, 100, 50, 10); }},
        {138, [&](int d) { b->BOARD_POP_ISLAND_CHARGE_CHOOSE(d, b); }},
        {139, [&](int d) { b->BOARD_POP_NOTICE(d, b, "popNoMoney"); }},
        {142, [&](int d) { b->BOARD_POP_CHANCECARD_NOTICE(d, b, "popNoMoney"); }},
        {147, [&](int d) { b->BOARD_POP_SELECT_OLYMPIC_NOTICE(d, b, 2); }},
        {150, [&](int d) { b->BOARD_POP_CHANCECARD_OPEN(d, b, 3, 0, false); }},
        {151, [&](int d) { b->BOARD_POP_CITY_INFO(d, b, 3); }},
        {154, [&](int d) { b->BOARD_SELECT_TOUR_NOTICE(d, b, 0); }},
        {161, [&](int d) { b->BOARD_GATE_LINE(d, b, 1, 2, false); }},
        {166, [&](int d) { b->BOARD_OPENNIGHT(d, b, false, true); }},
        {167, [&](int d) { b->BOARD_POP_LINE_WANT_MOVE(d, b, true); }},
        {171, [&](int d) { b->BOARD_PRIVATE_AIRPLANE_MARK(d, b, 4, 1, 0); }},
        {173, [&](int d) { b->BOARD_TRAVEL_MYLAND_MOVE_CHOICE(d, b, 2); }},
        {174, [&](int d) { b->BOARD_START_BLACKHOLE_EFFECT(d, b, 4); }},
        {175, [&](int d) { b->BOARD_START_WHITEHOLE_EFFECT(d, b, 5); }},
        {247, [&](int d) { b->BOARD_POP_AUTOPLAY(d, b); }},
        {248, [&](int d) { b->BOARD_POP_DEL_AUTOPLAY(d, b); }},
        {249, [&](int d) { b->BOARD_CHANGE_PANNEL_GAINMONEY(d, b); }},
        {250, [&](int d) { b->BOARD_CHANGE_PANNEL_TURN(d, b); }},
        {251, [&](int d) { b->BOARD_CHANGE_PANNEL_TIME(d, b); }},
        {299, [&](int d) { b->BOARD_DICE_RANGE_WANT_MOVE(d, b, 1, 2, true, 2); }},
        {300, [&](int d) { b->BOARD_STRATEGIC_WITHDRAWAL(d, b, 2); }},
        {313, [&](int d) { b->BOARD_POP_FREE_MOVE_POPUP(d, b); }},
        {347, [&](int d) { b->BOARD_ACTIVE_RGN_PROTECTION_PLAYER(d, b, 1, 2); }},
    };
    for (const Case& c : cases) {
        // A telegram of this id may still be waiting from the start of the match. It is taken out
        // first, so that the delay read below can come from this case alone.
        messenger->removeMessage(c.id, nullptr);
        // 777 is an arbitrary delay that is easy to recognise. With a delay of 0 the same kind of
        // call acts at once, as the popup checks rely on.
        c.call(777);
        // No frame runs between the call and this reading, so the virtual clock has not moved and
        // the full 777 is still left. An operation that posted under another id would fail here,
        // and the id in the message tells which row it was.
        EXPECT_EQ(777, messenger->GetMessageDelay(c.id)) << c.id;
        // The telegram is withdrawn before a frame can deliver it, so none of the operations is
        // carried out and the next case starts without it.
        messenger->removeMessage(c.id, nullptr);
    }
}

TEST_F(BoardChecks, TheLeaveCommandAsksTheServerToLeaveTheRoom) {
    startMatch();
    // Player number 0 is the local player, so the command is given during my own turn.
    cInGameHelper::sharedClass()->setNowTurnPNum(0);
    // The handler is called directly, with the board as its sender, instead of through a tap on a
    // button.
    g_pObjBoard->OnCommandRoomOut(g_pObjBoard);
    // The step names the message number and no body fields, so a change in the body would go
    // unnoticed here.
    steps("expect 2807 *\n");
}

}  // namespace
}  // namespace ingamescene
