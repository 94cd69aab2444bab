// Checks of the match requests: every argument lands in its own field, in the order and width of
// the request's fields, with distinct values so that two swapped fields show (a power of 73 goes
// out as 0.73), and no request of a match puts up a wait indicator over the board.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "RequestFixture.h"
#include "client/cNet.h"
#include "wire/StructInfo.h"

namespace netclient {
namespace {

using MatchRequestChecks = Requests;

// Too large for one byte (1001 is 0x3E9), so a field sent too narrow shows as well as a misplaced
// one.
constexpr int U = 1001;  // UNum
// Differs from U and from most of the other arguments, so the colour can be told apart in the
// body.
constexpr int C = 3;     // colour

// Sends each row's request and compares the peer's copy with a body written out by hand. The calls
// take the colour second, but bodies that start with the player number mostly end with it: play
// turn called with (1001, 3, 2) arrives as 1001, 2, 3. Rows without a player number mostly start
// with the colour instead.
TEST_F(MatchRequestChecks, EveryRequestPutsEachArgumentInItsField) {
    // Five different values, so that two swapped cells show; they travel as five single bytes in
    // the order of the struct.
    stSTRUCT_CELL cell{{1, 2, 3, 4, 5}};
    // Field widths differ between rows and are part of what is checked: a bool is one byte in rows
    // such as take over and bankruptcy, but four in cost choice, special region and the 19000 to
    // 19002 rows. Two values come from no argument: the 1 in the loan body and the 0 that ends
    // shadow move. Instant item is the exception to the usual order, with the colour in the
    // middle. No id occurs twice, so a body cannot be mistaken for that of another row. A new
    // request needs its own row, with arguments that differ from each other.
    const RequestCase cases[] = {
        {"play turn", 3109, [](cNet* n) { n->SendCS_DECIDED_PLAY_TURN(U, C, 2); }, Bytes().i32(U).i32(2).i32(C)},
        {"dice", 3110, [](cNet* n) { n->SendCS_DONE_THROW_DICE(U, C, 73.0f, 11); },
         Bytes().i32(U).f32(0.73f).i32(11).i32(C)},
        {"dice effect", 3111, [](cNet* n) { n->SendCS_DONE_THROW_DICE_EFFECT(U, C); }, Bytes().i32(U).i32(C)},
        {"moved", 3112, [](cNet* n) { n->SendCS_DONE_MOVE_PLAYER(U, C); }, Bytes().i32(U).i32(C)},
        {"lucky dice", 6104, [](cNet* n) { n->SendCS_DONE_THROW_LUCKY_ITEM_DICE(C, 50.0f, 9); },
         Bytes().i32(C).f32(0.5f).i32(9)},
        {"lucky dice effect", 6105, [](cNet* n) { n->SendCS_DONE_THROW_LUCKY_ITEM_DICE_EFFECT(C); }, Bytes().i32(C)},
        {"marionette dice", 6089, [](cNet* n) { n->SendCS_DONE_THROW_MARIONETTE_DICE(C, 25.0f, 7); },
         Bytes().i32(C).f32(0.25f).i32(7)},
        {"marionette effect", 6090, [](cNet* n) { n->SendCS_DONE_THROW_MARIONETTE_DICE_EFFECT(C); }, Bytes().i32(C)},
        {"autoplay", 3211, [](cNet* n) { n->SendCS_AUTOPLAY(U, C, 2); }, Bytes().i32(U).u8(2).i32(C)},
        {"dice func", 3214, [](cNet* n) { n->SendCS_USE_DICE_FUNC(U, C, 6); }, Bytes().i32(U).i32(6).i32(C)},
        {"struct show", 3113, [](cNet* n) { n->SendCS_CHANGE_STRUCT_SHOW(U, C, 17, true); },
         Bytes().i32(U).i32(17).u8(1).i32(C)},
        {"struct", 3114, [&](cNet* n) { n->SendCS_CHANGE_STRUCT(U, C, 18, true, cell); },
         Bytes().i32(U).i32(18).u8(1).raw(&cell, 5).i32(C)},
        {"island", 3201, [](cNet* n) { n->SendCS_ISLAND_CHARGE_PAY(U, C, 2); }, Bytes().i32(U).i32(2).i32(C)},
        {"space travel", 3202, [](cNet* n) { n->SendCS_SPACE_TRAVEL(U, C, 21, true); },
         Bytes().i32(U).i32(21).u8(1).i32(C)},
        {"black hole", 3219, [](cNet* n) { n->SendCS_BLACKHOLE_CHOOSE(U, C, 22, false); },
         Bytes().i32(U).i32(22).u8(0).i32(C)},
        {"loan", 3204, [](cNet* n) { n->SendCS_ADD_LOAN(U, C); }, Bytes().i32(U).u8(1).i32(C)},
        {"take over", 3205, [](cNet* n) { n->SendCS_TAKE_OVER(U, C, 23, true); }, Bytes().i32(U).i32(23).u8(1).i32(C)},
        {"tax", 3207, [](cNet* n) { n->SendCS_TAX_CHECKED(U, C); }, Bytes().i32(U).i32(C)},
        {"bankruptcy", 3208, [](cNet* n) { n->SendCS_BANKRUPTCY(U, C, true); }, Bytes().i32(U).u8(1).i32(C)},
        {"olympic", 3209, [](cNet* n) { n->SendCS_CREATE_OLYMPIC(U, C, 24, true); },
         Bytes().i32(U).i32(24).u8(1).i32(C)},
        {"cost choice", 21022, [](cNet* n) { n->SendCS_COST_YES_OR_NO_CHOICE_DONE(C, true, 500); },
         Bytes().i32(C).i32(1).i32(500)},
        {"instant item", 6046, [](cNet* n) { n->SendCS_BUY_INSTANCE_ITEM_IN_GAME(U, C, 77); },
         Bytes().i32(U).i32(C).i32(77)},
        {"chance check", 3206, [](cNet* n) { n->SendCS_CHANCE_CARD_CHECK(U, C, true, false); },
         Bytes().i32(U).u8(1).u8(0).i32(C)},
        {"keep chance", 3212, [](cNet* n) { n->SendCS_KEEP_CHANCE_CARD_USE(U, C, 14, true); },
         Bytes().i32(U).i32(14).u8(1).i32(C)},
        {"chance choice", 6103, [](cNet* n) { n->SendCS_NET_CHANCE_CARD_CHOICE_DONE(C, 4, false, true); },
         Bytes().i32(C).i32(4).u8(0).u8(1)},
        {"attack", 3213, [](cNet* n) { n->SendCS_ATTACK(U, 2, true, 31, 25, 1, 600); },
         Bytes().i32(U).u8(1).i32(31).i32(25).i32(1).i32(600).i32(2)},
        {"target player", 21023, [](cNet* n) { n->SendCS_TARGET_PLAYER_CHOICE(2, 1); }, Bytes().i32(2).i32(1)},
        {"bokbulbok card", 3217, [](cNet* n) { n->SendCS_BOKBULBOK_CARD_OK(U, C); }, Bytes().i32(U).i32(C)},
        {"bokbulbok target", 3218, [](cNet* n) { n->SendCS_BOKBULBOK_TARGET_MAKE_OK(U, C); }, Bytes().i32(U).i32(C)},
        {"macau", 3215, [](cNet* n) { n->SendCS_BETTING_MACAU(U, C, 40, 41, true, false); },
         Bytes().i32(U).i32(40).i32(41).u8(1).u8(0).i32(C)},
        {"theme park gate", 5000, [](cNet* n) { n->SendCS_THEMEPARK_GATE_SELECT(U, C, 2); },
         Bytes().i32(U).i32(2).i32(C)},
        {"boss attack", 6037, [](cNet* n) { n->SendCS_ATTACK_BOSS(C, 73.0f, 8); }, Bytes().i32(C).f32(0.73f).i32(8)},
        {"boss effect", 6038, [](cNet* n) { n->SendCS_ATTACK_BOSS_EFFECT(C); }, Bytes().i32(C)},
        {"pinball", 6040, [](cNet* n) { n->SendCS_BETTING_PINBALL_EFFECT(12); }, Bytes().i32(12)},
        {"boss regen", 6041, [](cNet* n) { n->SendCS_NET_BOSS_REGEN_EFFECT(C); }, Bytes().i32(C)},
        {"special region", 6112, [](cNet* n) { n->SendCS_MOVE_SPACIAL_RGN_CHOICE_DONE(C, 26, true); },
         Bytes().i32(C).i32(26).i32(1)},
        {"shadow move", 6114, [](cNet* n) { n->SendCS_Shadow_Want_Forcemove(C, 27, true); },
         Bytes().i32(C).i32(27).i32(1).i32(0)},
        {"remote take over", 6120, [](cNet* n) { n->SendCS_Remote_Take_Over(C, 28, true); },
         Bytes().i32(C).i32(28).i32(1)},
        {"my land move", 19000, [](cNet* n) { n->SendCS_TRAVEL_MYLAND_MOVE_CHOICE(5, 29, true); },
         Bytes().i32(5).i32(29).i32(1)},
        {"dice range move", 19001, [](cNet* n) { n->SendCS_DICE_RANGE_WNAT_MOVE(6, 30, false); },
         Bytes().i32(6).i32(30).i32(0)},
        {"withdrawal", 19002, [](cNet* n) { n->SendCS_STRATEGIC_WITHDRAWAL(7, 31, true); },
         Bytes().i32(7).i32(31).i32(1)},
        {"special move", 19003, [](cNet* n) { n->SendCS_SPECIAL_RGN_MOVE_CHOICE(2, 32, 33); },
         Bytes().i32(2).i32(32).i32(33)},
        {"special choice", 21017, [](cNet* n) { n->SendCS_SPECIAL_CHOICE_DONE(2, 4, 900); },
         Bytes().i32(2).i32(4).i32(900)},
        {"skill answer", 21026, [](cNet* n) { n->SendCS_SKILL_ANSWER_CHOICE_DONE(2, 34, 55); },
         Bytes().i32(2).i32(34).i32(55)},
        {"target region", 21027, [](cNet* n) { n->SendCS_TARGET_RGN_CHOICE_DONE(2, 35, 36, 37); },
         Bytes().i32(2).i32(35).i32(36).i32(37)},
    };
    // Fetched once, as the same manager is asked after every send.
    cPopUpManager* popups = cPopUpManager::sharedClass();
    for (const RequestCase& c : cases) {
        // The order in the loop matters: send, look at the screen, then fetch the body. The two
        // screen checks thus see what the send itself left, before the wait for the peer.
        c.send(net);
        // These are non-fatal checks that name their row, so one wrong request does not hide the
        // results of the rows after it.
        EXPECT_FALSE(fullScreenIndicator()) << c.what;
        // A second kind of overlay, separate from the full-screen indicator: a request could leave
        // that one down and still put up the instant popup with tag 219.
        EXPECT_FALSE(popups->getIsInstantPopupByTag(219)) << c.what;
        // Compares the whole body, so a missing, extra or wrongly sized field fails even where the
        // values before it are right.
        EXPECT_EQ(sent(c.id), c.body) << c.what;
    }
    // a lobby request of the 2800s does put the full-screen indicator up
    net->SendCS_ASK_MAPKIND(1, "me");
    // Proves that the check can see an indicator at all; without it, the EXPECT_FALSE in the loop
    // would also pass if none were ever reported. It has to come after the loop, since an
    // indicator left up would fail the rows.
    EXPECT_TRUE(fullScreenIndicator());
}

}  // namespace
}  // namespace netclient
