// Requests that answer the server's prompts during a match. Most name the acting player twice:
// UNum first, the colour index last.
#include "cNet.h"
#include "cNetRequest.h"
#include "wire/NetProtocol.h"
#include "model/Account/cMatchState.h"

namespace {
// One flag byte goes out for each square, so this sets both the width of the array in
// CS_SELL_FOR_TOLL and how many bools are read from the caller.
constexpr int kBoardSquares = 40;
constexpr float kBuyItemWindow = 1.0f;

// The dice gauge runs 0..100; the server takes a fraction of 1.
float gaugeFraction(float power) {
    // Float division keeps the fraction: a gauge of 75 goes out as 0.75. Nothing is clamped here,
    // so callers keep the value within the gauge's range.
    return power / 100.0f;
}
}  // namespace

// --- turn, dice and movement ---

void cNet::SendCS_DECIDED_PLAY_TURN(int UNum, int colour, int order) {
    // The order of the chained calls is the byte order on the wire, whatever the parameter order:
    // UNum at body offset 0, order at 4, colour at 8. The temporary lives to the end of the
    // statement, so the header, the fields and the send all belong in this one expression.
    cNetRequest(netid::CS_DECIDED_PLAY_TURN).i32(UNum).i32(order).i32(colour).toGame(this);
}

// The body is 16 bytes: UNum, the gauge as a float between 0 and 1, the dice value, then colour.
void cNet::SendCS_DONE_THROW_DICE(int UNum, int colour, float power, int value) {
    cNetRequest(netid::CS_DONE_THROW_DICE)
        .i32(UNum)
        .f32(gaugeFraction(power))
        .i32(value)
        .i32(colour)
        .toGame(this);
}

void cNet::SendCS_DONE_THROW_DICE_EFFECT(int UNum, int colour) {
    cNetRequest(netid::CS_DONE_THROW_DICE_EFFECT).i32(UNum).i32(colour).toGame(this);
}

void cNet::SendCS_DONE_MOVE_PLAYER(int UNum, int colour) {
    cNetRequest(netid::CS_DONE_MOVE_PLAYER).i32(UNum).i32(colour).toGame(this);
}

// There is no UNum here. Colour leads and is the only player field, which gives 12 bytes; adding
// UNum to match CS_DONE_THROW_DICE would shift the fields behind it.
void cNet::SendCS_DONE_THROW_LUCKY_ITEM_DICE(int colour, float power, int value) {
    cNetRequest(netid::CS_DONE_THROW_LUCKY_ITEM_DICE)
        .i32(colour)
        .f32(gaugeFraction(power))
        .i32(value)
        .toGame(this);
}

void cNet::SendCS_DONE_THROW_LUCKY_ITEM_DICE_EFFECT(int colour) {
    cNetRequest(netid::CS_DONE_THROW_LUCKY_ITEM_DICE_EFFECT).i32(colour).toGame(this);
}

// Same field layout as CS_DONE_THROW_LUCKY_ITEM_DICE; only the message id tells the two apart.
void cNet::SendCS_DONE_THROW_MARIONETTE_DICE(int colour, float power, int value) {
    cNetRequest(netid::CS_DONE_THROW_MARIONETTE_DICE)
        .i32(colour)
        .f32(gaugeFraction(power))
        .i32(value)
        .toGame(this);
}

void cNet::SendCS_DONE_THROW_MARIONETTE_DICE_EFFECT(int colour) {
    cNetRequest(netid::CS_DONE_THROW_MARIONETTE_DICE_EFFECT).i32(colour).toGame(this);
}

void cNet::SendCS_AUTOPLAY(int UNum, int colour, char mode) {
    // The cast keeps the bit pattern whether or not char is signed, so a mode of -1 goes out as
    // 0xFF. It fills a single unpadded byte, and colour therefore starts at offset 5.
    cNetRequest(netid::CS_AUTOPLAY).i32(UNum).u8(static_cast<uint8_t>(mode)).i32(colour).toGame(this);
}

void cNet::SendCS_USE_DICE_FUNC(int UNum, int colour, int func) {
    cNetRequest(netid::CS_USE_DICE_FUNC).i32(UNum).i32(func).i32(colour).toGame(this);
}

// --- squares, property and money ---

void cNet::SendCS_CHANGE_STRUCT_SHOW(int UNum, int colour, int square, bool flag) {
    cNetRequest(netid::CS_CHANGE_STRUCT_SHOW).i32(UNum).i32(square).boolean(flag).i32(colour).toGame(this);
}

// The cell is copied byte for byte, so its layout in memory is its layout on the wire. Adding,
// resizing or reordering a member of stSTRUCT_CELL changes this request and can move the colour
// behind it.
void cNet::SendCS_CHANGE_STRUCT(int UNum, int colour, int square, bool flag, stSTRUCT_CELL cell) {
    cNetRequest(netid::CS_CHANGE_STRUCT)
        .i32(UNum)
        .i32(square)
        .boolean(flag)
        .raw(&cell, sizeof cell)
        .i32(colour)
        .toGame(this);
}

void cNet::SendCS_ISLAND_CHARGE_PAY(int UNum, int colour, int choice) {
    cNetRequest(netid::CS_ISLAND_CHARGE_PAY).i32(UNum).i32(choice).i32(colour).toGame(this);
}

// This layout of UNum, square, a one-byte flag and colour makes 13 bytes. The black hole,
// take-over, olympic and struct-show requests use it too.
void cNet::SendCS_SPACE_TRAVEL(int UNum, int colour, int square, bool flag) {
    cNetRequest(netid::CS_SPACE_TRAVEL).i32(UNum).i32(square).boolean(flag).i32(colour).toGame(this);
}

void cNet::SendCS_BLACKHOLE_CHOOSE(int UNum, int colour, int square, bool flag) {
    cNetRequest(netid::CS_BLACKHOLE_CHOOSE).i32(UNum).i32(square).boolean(flag).i32(colour).toGame(this);
}

void cNet::SendCS_SELL_FOR_TOLL(int UNum, int colour, bool flag, const bool* squares) {
    // Starting from zeros means that a null array still sends 40 flag bytes, all clear. The body
    // never gets shorter, and colour stays at offset 45 (4 + 1 + 40).
    uint8_t flags[kBoardSquares] = {};
    // A non-null array must hold at least kBoardSquares entries, since the loop reads them all.
    // Each bool is rewritten as 0 or 1, so the wire does not depend on how the compiler stores
    // bool.
    if (squares)
        for (int i = 0; i < kBoardSquares; ++i) flags[i] = squares[i] ? 1 : 0;
    cNetRequest(netid::CS_SELL_FOR_TOLL)
        .i32(UNum)
        .boolean(flag)
        .raw(flags, kBoardSquares)
        .i32(colour)
        .toGame(this);
}

void cNet::SendCS_ADD_LOAN(int UNum, int colour) {
    // The byte between UNum and colour is fixed at 1; callers cannot choose it, but it must stay
    // for colour to sit at offset 5.
    cNetRequest(netid::CS_ADD_LOAN).i32(UNum).u8(1).i32(colour).toGame(this);
}

void cNet::SendCS_TAKE_OVER(int UNum, int colour, int square, bool flag) {
    cNetRequest(netid::CS_TAKE_OVER).i32(UNum).i32(square).boolean(flag).i32(colour).toGame(this);
}

void cNet::SendCS_TAX_CHECKED(int UNum, int colour) {
    cNetRequest(netid::CS_TAX_CHECKED).i32(UNum).i32(colour).toGame(this);
}

void cNet::SendCS_BANKRUPTCY(int UNum, int colour, bool flag) {
    cNetRequest(netid::CS_BANKRUPTCY).i32(UNum).boolean(flag).i32(colour).toGame(this);
}

void cNet::SendCS_CREATE_OLYMPIC(int UNum, int colour, int square, bool flag) {
    cNetRequest(netid::CS_CREATE_OLYMPIC).i32(UNum).i32(square).boolean(flag).i32(colour).toGame(this);
}

void cNet::SendCS_COST_YES_OR_NO_CHOICE_DONE(int colour, bool yes, int value) {
    // The answer takes four bytes here, not one. With boolean() the body would shrink from 12 to 9
    // bytes and value would start at offset 5 instead of 8.
    cNetRequest(netid::CS_COST_YES_OR_NO_CHOICE_DONE).i32(colour).wideBool(yes).i32(value).toGame(this);
}

void cNet::SendCS_BUY_INSTANCE_ITEM_IN_GAME(int UNum, int colour, int item) {
    // The check runs before anything is built and looks only at the message id, so a purchase of a
    // different item within the window is dropped as well. The caller gets no sign of it.
    if (isPacket_SentInSec(netid::CS_BUY_INSTANCE_ITEM_IN_GAME, kBuyItemWindow)) return;
    // Colour comes before item here, so the usual rule of colour last does not hold.
    cNetRequest(netid::CS_BUY_INSTANCE_ITEM_IN_GAME).i32(UNum).i32(colour).i32(item).toGame(this);
}

// --- chance cards and attacks ---

void cNet::SendCS_CHANCE_CARD_CHECK(int UNum, int colour, bool a, bool b) {
    cNetRequest(netid::CS_CHANCE_CARD_CHECK).i32(UNum).boolean(a).boolean(b).i32(colour).toGame(this);
}

void cNet::SendCS_KEEP_CHANCE_CARD_USE(int UNum, int colour, int card, bool flag) {
    cNetRequest(netid::CS_KEEP_CHANCE_CARD_USE).i32(UNum).i32(card).boolean(flag).i32(colour).toGame(this);
}

// Colour leads and UNum is absent, yet both flags are single bytes, unlike the four-byte flags of
// several other requests that start with colour. The body is 10 bytes.
void cNet::SendCS_NET_CHANCE_CARD_CHOICE_DONE(int colour, int choice, bool a, bool b) {
    cNetRequest(netid::CS_NET_CHANCE_CARD_CHOICE_DONE)
        .i32(colour)
        .i32(choice)
        .boolean(a)
        .boolean(b)
        .toGame(this);
}

// The attacker fills the closing place that colour has elsewhere, although it is the second
// parameter. The one-byte flag at offset 4 pushes card to offset 5, and the whole body is 25
// bytes.
void cNet::SendCS_ATTACK(int UNum, int attacker, bool flag, int card, int square, int target, int value) {
    cNetRequest(netid::CS_ATTACK)
        .i32(UNum)
        .boolean(flag)
        .i32(card)
        .i32(square)
        .i32(target)
        .i32(value)
        .i32(attacker)
        .toGame(this);
}

void cNet::SendCS_TARGET_PLAYER_CHOICE(int player, int target) {
    cNetRequest(netid::CS_TARGET_PLAYER_CHOICE).i32(player).i32(target).toGame(this);
}

void cNet::SendCS_BOKBULBOK_CARD_OK(int UNum, int colour) {
    cNetRequest(netid::CS_BOKBULBOK_CARD_OK).i32(UNum).i32(colour).toGame(this);
}

void cNet::SendCS_BOKBULBOK_TARGET_MAKE_OK(int UNum, int colour) {
    cNetRequest(netid::CS_BOKBULBOK_TARGET_MAKE_OK).i32(UNum).i32(colour).toGame(this);
}

// --- map variants, mini-games and bosses ---

void cNet::SendCS_BETTING_MACAU(int UNum, int colour, int a, int b, bool c, bool d) {
    // The two flags take one byte each at offsets 12 and 13, which puts colour at offset 14.
    cNetRequest(netid::CS_BETTING_MACAU)
        .i32(UNum)
        .i32(a)
        .i32(b)
        .boolean(c)
        .boolean(d)
        .i32(colour)
        .toGame(this);
}

void cNet::SendCS_THEMEPARK_GATE_SELECT(int UNum, int colour, int gate) {
    cNetRequest(netid::CS_THEMEPARK_GATE_SELECT).i32(UNum).i32(gate).i32(colour).toGame(this);
}

void cNet::SendCS_ATTACK_BOSS(int colour, float power, int value) {
    cNetRequest(netid::CS_ATTACK_BOSS).i32(colour).f32(gaugeFraction(power)).i32(value).toGame(this);
}

void cNet::SendCS_ATTACK_BOSS_EFFECT(int colour) {
    cNetRequest(netid::CS_ATTACK_BOSS_EFFECT).i32(colour).toGame(this);
}

void cNet::SendCS_BETTING_PINBALL_EFFECT(int value) {
    cNetRequest(netid::CS_BETTING_PINBALL_EFFECT).i32(value).toGame(this);
}

void cNet::SendCS_NET_BOSS_REGEN_EFFECT(int colour) {
    cNetRequest(netid::CS_NET_BOSS_REGEN_EFFECT).i32(colour).toGame(this);
}

void cNet::SendCS_LINE_WANT_MOVE(int a, int b) {
    const cMatchState& match = cMatchState::get();
    // Without an own player record in the match there is nobody to move, and the call ends with
    // nothing sent.
    if (!match.GetMyPlayerInfoInGame()) return;
    // The player number is read from the match state at the time of the call instead of being
    // passed in, so call this while that state still describes the move being answered.
    cNetRequest(netid::CS_LINE_WANT_MOVE)
        .i32(match.GetMyControlPlayerServerPnumByNowTurn())
        .i32(a)
        .i32(b)
        .toGame(this);
}

void cNet::SendCS_MOVE_SPACIAL_RGN_CHOICE_DONE(int colour, int square, bool flag) {
    cNetRequest(netid::CS_MOVE_SPACIAL_RGN_CHOICE_DONE).i32(colour).i32(square).wideBool(flag).toGame(this);
}

void cNet::SendCS_Shadow_Want_Forcemove(int colour, int square, bool flag) {
    // The closing zero is a field of its own. It makes this body 16 bytes, where
    // CS_Remote_Take_Over, with the same three leading fields, has 12.
    cNetRequest(netid::CS_Shadow_Want_Forcemove).i32(colour).i32(square).wideBool(flag).i32(0).toGame(this);
}

// Not interchangeable with CS_TAKE_OVER: this one leaves out UNum, puts colour first and widens
// the flag to four bytes.
void cNet::SendCS_Remote_Take_Over(int colour, int square, bool flag) {
    cNetRequest(netid::CS_Remote_Take_Over).i32(colour).i32(square).wideBool(flag).toGame(this);
}

void cNet::SendCS_TRAVEL_MYLAND_MOVE_CHOICE(int a, int b, bool flag) {
    cNetRequest(netid::CS_TRAVEL_MYLAND_MOVE_CHOICE).i32(a).i32(b).wideBool(flag).toGame(this);
}

void cNet::SendCS_DICE_RANGE_WNAT_MOVE(int a, int b, bool flag) {
    cNetRequest(netid::CS_DICE_RANGE_WNAT_MOVE).i32(a).i32(b).wideBool(flag).toGame(this);
}

void cNet::SendCS_STRATEGIC_WITHDRAWAL(int a, int b, bool flag) {
    cNetRequest(netid::CS_STRATEGIC_WITHDRAWAL).i32(a).i32(b).wideBool(flag).toGame(this);
}

void cNet::SendCS_SPECIAL_RGN_MOVE_CHOICE(int player, int a, int b) {
    cNetRequest(netid::CS_SPECIAL_RGN_MOVE_CHOICE).i32(player).i32(a).i32(b).toGame(this);
}

void cNet::SendCS_SPECIAL_CHOICE_DONE(int player, int choice, int value) {
    cNetRequest(netid::CS_SPECIAL_CHOICE_DONE).i32(player).i32(choice).i32(value).toGame(this);
}

void cNet::SendCS_SKILL_ANSWER_CHOICE_DONE(int player, int square, int skill) {
    cNetRequest(netid::CS_SKILL_ANSWER_CHOICE_DONE).i32(player).i32(square).i32(skill).toGame(this);
}

// Four ints, 16 bytes in all; the neighbouring choice requests that start with a player carry
// three.
void cNet::SendCS_TARGET_RGN_CHOICE_DONE(int player, int square, int a, int b) {
    cNetRequest(netid::CS_TARGET_RGN_CHOICE_DONE).i32(player).i32(square).i32(a).i32(b).toGame(this);
}
