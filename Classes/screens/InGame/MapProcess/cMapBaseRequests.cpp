// The requests a match sends back: each for its subject player (the one this device controls
// on the turn, or this device's own), sent now or posted and sent when the telegram falls due.
#include <cstring>

#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "cMapBase.h"
#include "screens/InGame/cInGameHelper.h"
#include "wire/CCommMsg.h"
#include "client/cNet.h"
#include "wire/NetProtocol.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "engine/Log.h"

namespace {
// Needs a non-null player that has user info, since both pointers are followed directly. The
// request methods below return as soon as their subject is null, so they call this with a real
// player.
int uNum(const cPlayer* player) {
    return player->GetUserInfo()->UNum;
}
// This is the number the requests carry for a player. It is not the client slot that clientSlotOf
// reads further down: NET_TAKE_OVER needs both, the slot to find the piece and this number for the
// message.
int serverNum(const cPlayer* player) {
    return player->GetPlayerNum();
}
cNet* net() {
    return cNet::sharedClass();
}

// One message on the game connection with a body the map process lays out itself.
void sendBody(int id, const void* body, int length) {
    CCommMsg msg;
    // The header goes in before the body, and the || stops at the first step that fails. A message
    // that could not be completed is logged and dropped whole, so the connection never gets half a
    // request.
    if (!msg.SetHeader(id) || !msg.PushData(body, length)) {
        engine::logError("cMapBase: request %d could not be built; not sent", id);
        return;
    }
    net()->sendToGamePacket(msg.GetBuffer(), msg.GetTotalSize());
}
void putI32(unsigned char* at, int32_t v) {
    // memcpy lets the four bytes land at any offset of a plain byte buffer without an aligned
    // int32_t write there. The bytes keep the device's own order; nothing is swapped for the wire.
    std::memcpy(at, &v, 4);
}
}  // namespace

// Takes the same steps as sendBody, but as a member that other sources of the class can call; who
// names the caller in the log line. Nothing is returned, so a caller does not learn that a request
// could not be built.
void cMapBase::sendRequestBody(const char* who, int id, const void* body, int bytes) {
    CCommMsg msg;
    if (!msg.SetHeader(id) || !msg.PushData(body, bytes)) {
        engine::logError("%s: request %d could not be built", who, id);
        return;
    }
    net()->sendToGamePacket(msg.GetBuffer(), msg.GetTotalSize());
}

// ---- turn and dice ----

void cMapBase::NET_SELECET_CARD(int delayMs, CStateMachine* sender) {
    // The pattern of the requests with a subject: find the player first, then decide between
    // posting and sending. Without a subject the method ends here, so nothing is posted either.
    // This one uses the device's own player rather than the controlled player on the turn.
    cPlayer* player = myPlayer();
    if (!player) return;
    // postArgs returns nothing, which is why its call may stand in the return statement of a void
    // method. The return matters: without it a delayed request would also be sent at once.
    if (postsRequest(delayMs)) return postArgs(delayMs, sender, TEL_MAP_SELECET_CARD);
    // Shares its message with NET_DECIDED_PLAY_TURN. Here the second value is the player's own
    // server number and the last is fixed at 0.
    net()->SendCS_DECIDED_PLAY_TURN(uNum(player), serverNum(player), 0);
}

void cMapBase::NET_DECIDED_PLAY_TURN(int delayMs, CStateMachine* sender, int a, int b) {
    cPlayer* player = myPlayer();
    if (!player) return;
    if (postsRequest(delayMs)) return postArgs(delayMs, sender, TEL_MAP_DECIDED_PLAY_TURN, a, b);
    // The two values change places on the way out: b goes where NET_SELECET_CARD puts a server
    // number, and a goes last. With a = 1 and b = 2 the call is (user number, 2, 1). The telegram
    // above keeps the order a, b.
    net()->SendCS_DECIDED_PLAY_TURN(uNum(player), b, a);
}

void cMapBase::NET_DONE_THROW(int delayMs, CStateMachine* sender, int power, int value) {
    cPlayer* player = controlledPlayerOnTurn();
    if (!player) return;
    if (postsRequest(delayMs)) return postArgs(delayMs, sender, TEL_MAP_DONE_THROW, power, value);
    // power is an int in the parameters and in the telegram and becomes a float just for the
    // message, so 55 goes out as 55.0f. The two other dice requests below convert it the same way.
    net()->SendCS_DONE_THROW_DICE(uNum(player), serverNum(player), static_cast<float>(power), value);
}

void cMapBase::NET_LUCKY_ITEM_DICE_DONE_THROW(int delayMs, CStateMachine* sender, int power, int value) {
    cPlayer* player = controlledPlayerOnTurn();
    if (!player) return;
    if (postsRequest(delayMs)) return postArgs(delayMs, sender, TEL_MAP_LUCKY_ITEM_DICE_DONE_THROW, power, value);
    // Unlike NET_DONE_THROW, this message carries no user number; the server number alone names
    // the thrower.
    net()->SendCS_DONE_THROW_LUCKY_ITEM_DICE(serverNum(player), static_cast<float>(power), value);
}

// The delayed form only posts; its callers send with delay 0.
void cMapBase::NET_MARIONETTE_DICE_THROW(int delayMs, CStateMachine* sender, int power, int value) {
    cPlayer* player = controlledPlayerOnTurn();
    if (!player) return;
    if (postsRequest(delayMs)) return postArgs(delayMs, sender, TEL_MAP_MARIONETTE_DICE_THROW, power, value);
    net()->SendCS_DONE_THROW_MARIONETTE_DICE(serverNum(player), static_cast<float>(power), value);
}

void cMapBase::NET_ASK_OUTROOM(int delayMs, CStateMachine* sender) {
    cPlayer* player = controlledPlayerOnTurn();
    if (!player) return;
    if (postsRequest(delayMs)) return postArgs(delayMs, sender, TEL_MAP_ASK_OUTROOM);
    // Without room information the request still goes out, with 0 in place of the room number. The
    // player is named by user number and by userUID, not by server number.
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    net()->SendCS_ASK_OUTROOM(room ? room->RoomNum : 0, uNum(player), player->GetUserInfo()->userUID);
}

void cMapBase::NET_DONE_MOVE_PLAYER(int delayMs, CStateMachine* sender) {
    cPlayer* player = controlledPlayerOnTurn();
    if (!player) return;
    if (postsRequest(delayMs)) return postArgs(delayMs, sender, TEL_MAP_DONE_MOVE_PLAYER);
    net()->SendCS_DONE_MOVE_PLAYER(uNum(player), serverNum(player));
}

void cMapBase::NET_DONE_THROW_DICE_EFFECT(int delayMs, CStateMachine* sender) {
    cPlayer* player = controlledPlayerOnTurn();
    if (!player) return;
    if (postsRequest(delayMs)) return postArgs(delayMs, sender, TEL_MAP_DONE_THROW_DICE_EFFECT);
    // Of the three requests that report a finished dice effect, this one carries both the user
    // number and the server number. The lucky item and marionette forms below send the server
    // number alone.
    net()->SendCS_DONE_THROW_DICE_EFFECT(uNum(player), serverNum(player));
}

void cMapBase::NET_DONE_THROW_LUCKY_ITEM_DICE_EFFECT(int delayMs, CStateMachine* sender) {
    cPlayer* player = controlledPlayerOnTurn();
    if (!player) return;
    if (postsRequest(delayMs)) return postArgs(delayMs, sender, TEL_MAP_DONE_THROW_LUCKY_ITEM_DICE_EFFECT);
    net()->SendCS_DONE_THROW_LUCKY_ITEM_DICE_EFFECT(serverNum(player));
}

void cMapBase::NET_DONE_THROW_MARIONETTE_DICE_EFFECT(int delayMs, CStateMachine* sender) {
    cPlayer* player = controlledPlayerOnTurn();
    if (!player) return;
    if (postsRequest(delayMs)) return postArgs(delayMs, sender, TEL_MAP_DONE_THROW_MARIONETTE_DICE_EFFECT);
    net()->SendCS_DONE_THROW_MARIONETTE_DICE_EFFECT(serverNum(player));
}

// ---- squares and structures ----

void cMapBase::NET_CHANGE_STRUCT(int delayMs, CStateMachine* sender, int square, bool flag, stSTRUCT_CELL cell) {
    // The subject test comes before the script is told, so a scripted match hears nothing of a
    // cell chosen while this device controls no player on the turn.
    cPlayer* player = controlledPlayerOnTurn();
    if (!player) return;
    // A scripted match builds what the player chose once the telegram reaches its script.
    if (CScriptMgr::sharedClass()->GetUseInGameScript() && g_pScriptSystem)
        g_pScriptSystem->NotifyChangeStructCell(cell);
    // The script has already been notified when this line is reached, whether the request is
    // delayed or not. The delay holds back the message to the server, not the notice to the
    // script.
    if (postsRequest(delayMs)) return postArgs(delayMs, sender, TEL_MAP_CHANGE_STRUCT, square, flag, cell);
    net()->SendCS_CHANGE_STRUCT(uNum(player), serverNum(player), square, flag, cell);
}

void cMapBase::NET_ISLAND_CHARGE_PAY(int delayMs, CStateMachine* sender, int value) {
    cPlayer* player = controlledPlayerOnTurn();
    if (!player) return;
    if (postsRequest(delayMs)) return postArgs(delayMs, sender, TEL_MAP_ISLAND_CHARGE_PAY, value);
    net()->SendCS_ISLAND_CHARGE_PAY(uNum(player), serverNum(player), value);
}

void cMapBase::NET_CHANCE_CARD_CHECK(int delayMs, CStateMachine* sender, bool a, bool b) {
    cPlayer* player = controlledPlayerOnTurn();
    if (!player) return;
    if (postsRequest(delayMs)) return postArgs(delayMs, sender, TEL_MAP_CHANCE_CARD_CHECK, a, b);
    net()->SendCS_CHANCE_CARD_CHECK(uNum(player), serverNum(player), a, b);
}

void cMapBase::NET_CHANCE_CARD_CHOICE_DONE(int delayMs, CStateMachine* sender, int value, bool a, bool b) {
    cPlayer* player = controlledPlayerOnTurn();
    if (!player) return;
    if (postsRequest(delayMs)) return postArgs(delayMs, sender, TEL_MAP_CHANCE_CARD_CHOICE_DONE, value, a, b);
    // The message has no user number; value and both flags pass through unchanged, in the same
    // order as in the telegram.
    net()->SendCS_NET_CHANCE_CARD_CHOICE_DONE(serverNum(player), value, a, b);
}

void cMapBase::NET_CREATE_OLYMPIC(int delayMs, CStateMachine* sender, int square, bool flag) {
    cPlayer* player = controlledPlayerOnTurn();
    if (!player) return;
    if (postsRequest(delayMs)) return postArgs(delayMs, sender, TEL_MAP_CREATE_OLYMPIC, square, flag);
    // The square is not compared with the map here or in the two requests that follow. It travels
    // as given, by telegram or message, so the caller has to pick one that exists.
    net()->SendCS_CREATE_OLYMPIC(uNum(player), serverNum(player), square, flag);
}

void cMapBase::NET_SPACE_TRAVEL(int delayMs, CStateMachine* sender, int square, bool flag) {
    cPlayer* player = controlledPlayerOnTurn();
    if (!player) return;
    if (postsRequest(delayMs)) return postArgs(delayMs, sender, TEL_MAP_SPACE_TRAVEL, square, flag);
    net()->SendCS_SPACE_TRAVEL(uNum(player), serverNum(player), square, flag);
}

void cMapBase::NET_BLACKHOLE(int delayMs, CStateMachine* sender, int square, bool flag) {
    cPlayer* player = controlledPlayerOnTurn();
    if (!player) return;
    if (postsRequest(delayMs)) return postArgs(delayMs, sender, TEL_MAP_BLACKHOLE, square, flag);
    net()->SendCS_BLACKHOLE_CHOOSE(uNum(player), serverNum(player), square, flag);
}

void cMapBase::NET_CHANGE_STRUCT_SHOW(int delayMs, CStateMachine* sender, int value, bool flag) {
    cPlayer* player = controlledPlayerOnTurn();
    if (!player) return;
    if (postsRequest(delayMs)) return postArgs(delayMs, sender, TEL_MAP_CHANGE_STRUCT_SHOW, value, flag);
    net()->SendCS_CHANGE_STRUCT_SHOW(uNum(player), serverNum(player), value, flag);
}

void cMapBase::NET_CS_ATTACK(int, CStateMachine*) {}

void cMapBase::NET_TAX_CHECK(int delayMs, CStateMachine* sender) {
    cPlayer* player = controlledPlayerOnTurn();
    if (!player) return;
    if (postsRequest(delayMs)) return postArgs(delayMs, sender, TEL_MAP_TAX_CHECK);
    net()->SendCS_TAX_CHECKED(uNum(player), serverNum(player));
}

namespace {
// The subject's client slot when it is 0..3, else -1.
int clientSlotOf(const cPlayer* player) {
    int slot = player->GetClientSlot();
    return slot >= 0 && slot < cMapBase::kSlots ? slot : -1;
}
}  // namespace

void cMapBase::NET_TAKE_OVER(int delayMs, CStateMachine* sender, bool flag) {
    cPlayer* player = controlledPlayerOnTurn();
    if (!player) return;
    // The slot is checked before the choice between posting and sending because the piece lookup
    // below is indexed by it. A subject whose slot is outside the range gets neither a telegram
    // nor a message.
    int slot = clientSlotOf(player);
    if (slot < 0) return;
    if (postsRequest(delayMs)) return postArgs(delayMs, sender, TEL_MAP_TAKE_OVER, flag);
    // The square is not among the posted arguments: it is read here, at the moment of sending, so
    // it tells where the piece stands then. A slot with no piece sends 0 as the square.
    CObjectPlayer* piece = CInGameData::sharedClass()->getObjectPlayer(slot);
    net()->SendCS_TAKE_OVER(uNum(player), serverNum(player), piece ? piece->getCurBlockNum() : 0, flag);
}

// The delayed form only posts; its callers send with delay 0.
void cMapBase::NET_COST_YES_OR_NO_CHOICE_DONE(int delayMs, CStateMachine* sender, bool flag, int value) {
    cPlayer* player = controlledPlayerOnTurn();
    // The slot serves as a gate and nothing more, since the message names the player by server
    // number. The null test has to stay on the left, because clientSlotOf follows the pointer.
    if (!player || clientSlotOf(player) < 0) return;
    if (postsRequest(delayMs)) return postArgs(delayMs, sender, TEL_MAP_COST_YES_OR_NO_CHOICE_DONE, flag, value);
    net()->SendCS_COST_YES_OR_NO_CHOICE_DONE(serverNum(player), flag, value);
}

void cMapBase::NET_ADD_LOAN(int delayMs, CStateMachine* sender) {
    cPlayer* player = controlledPlayerOnTurn();
    if (!player) return;
    if (postsRequest(delayMs)) return postArgs(delayMs, sender, TEL_MAP_ADD_LOAN);
    net()->SendCS_ADD_LOAN(uNum(player), serverNum(player));
}

void cMapBase::NET_BANKRUPTCY(int delayMs, CStateMachine* sender) {
    cPlayer* player = controlledPlayerOnTurn();
    if (!player) return;
    if (postsRequest(delayMs)) return postArgs(delayMs, sender, TEL_MAP_BANKRUPTCY);
    // The last argument is always true, so the telegram has no value to carry.
    net()->SendCS_BANKRUPTCY(uNum(player), serverNum(player), true);
}

void cMapBase::NET_KEEP_CHANCE_CARD_USE(int delayMs, CStateMachine* sender, int a, int b, bool flag) {
    // The subject is the device's own player, so using a kept card does not depend on controlling
    // the player on the turn. The message holds the user number and the caller's three values,
    // with no server number added.
    cPlayer* player = myPlayer();
    if (!player) return;
    if (postsRequest(delayMs)) return postArgs(delayMs, sender, TEL_MAP_KEEP_CHANCE_CARD_USE, a, b, flag);
    net()->SendCS_KEEP_CHANCE_CARD_USE(uNum(player), a, b, flag);
}

void cMapBase::NET_AUTOPLAY(int delayMs, CStateMachine* sender, int serverPnum, char mode) {
    // The user number is that of this device's own player, while serverPnum comes from the caller
    // and need not belong to the same player. Both serverPnum and mode are posted, so a delayed
    // request keeps the pair.
    cPlayer* player = myPlayer();
    if (!player) return;
    if (postsRequest(delayMs)) return postArgs(delayMs, sender, TEL_MAP_AUTOPLAY, serverPnum, mode);
    net()->SendCS_AUTOPLAY(uNum(player), serverPnum, mode);
}

void cMapBase::NET_BOKBULBOK_CARD_OK(int delayMs, CStateMachine* sender) {
    cPlayer* player = controlledPlayerOnTurn();
    if (!player) return;
    if (postsRequest(delayMs)) return postArgs(delayMs, sender, TEL_MAP_BOKBULBOK_CARD_OK);
    net()->SendCS_BOKBULBOK_CARD_OK(uNum(player), serverNum(player));
}

void cMapBase::NET_BOKBULBOK_TARGET_MAKE_OK(int delayMs, CStateMachine* sender) {
    cPlayer* player = controlledPlayerOnTurn();
    if (!player) return;
    if (postsRequest(delayMs)) return postArgs(delayMs, sender, TEL_MAP_BOKBULBOK_TARGET_MAKE_OK);
    net()->SendCS_BOKBULBOK_TARGET_MAKE_OK(uNum(player), serverNum(player));
}

// ---- moves and choices ----

void cMapBase::NET_LINE_WANT_MOVE_SELECT(int delayMs, CStateMachine* sender, int a, int b) {
    // No subject is looked up here: a and b go out as given, even while this device controls no
    // player on the turn. Any such condition is up to the caller.
    if (postsRequest(delayMs)) return postArgs(delayMs, sender, TEL_MAP_LINE_WANT_MOVE_SELECT, a, b);
    net()->SendCS_LINE_WANT_MOVE(a, b);
}

void cMapBase::SEND_NET_MOVE_SPACIAL_RGN_CHOICE_DONE(int delayMs, CStateMachine* sender, int serverPnum, int square,
                                                     bool flag) {
    cPlayer* player = controlledPlayerOnTurn();
    if (!player) return;
    // From here on the SEND_ methods test the delay themselves instead of asking postsRequest. A
    // delay of 1 or more posts a telegram; 0 or a negative delay sends at once.
    if (delayMs > 0)
        return postArgs(delayMs, sender, TEL_MAP_MOVE_SPACIAL_RGN_CHOICE_DONE, serverPnum, square, flag);
    net()->SendCS_MOVE_SPACIAL_RGN_CHOICE_DONE(serverNum(player), square, flag);
}

// The delayed forms below only post; their callers send with delay 0.
void cMapBase::SEND_NET_SHADOW_WANT_FORCE_SELECT(int delayMs, CStateMachine* sender, int a, int b) {
    cPlayer* player = controlledPlayerOnTurn();
    if (!player) return;
    if (delayMs > 0) return postArgs(delayMs, sender, TEL_MAP_SHADOW_WANT_FORCE_SELECT, a, b);
    // b stays an int in the telegram and becomes a flag just for the message: 0 is false, and any
    // other value, such as 2 or -1, is true.
    net()->SendCS_Shadow_Want_Forcemove(serverNum(player), a, b != 0);
}

void cMapBase::SEND_NET_REMOTE_TAKE_OVER(int delayMs, CStateMachine* sender, int square, bool flag) {
    cPlayer* player = controlledPlayerOnTurn();
    if (!player) return;
    if (delayMs > 0) return postArgs(delayMs, sender, TEL_MAP_REMOTE_TAKE_OVER, square, flag);
    net()->SendCS_Remote_Take_Over(serverNum(player), square, flag);
}

void cMapBase::SEND_NET_TRAVEL_MYLAND_MOVE_CHOICE(int delayMs, CStateMachine* sender, int a, int b, bool flag) {
    // This request and the next two have no subject test. All their values come from the caller,
    // so they go out even when this device controls no player on the turn.
    if (delayMs > 0) return postArgs(delayMs, sender, TEL_MAP_TRAVEL_MYLAND_MOVE_CHOICE, a, b, flag);
    net()->SendCS_TRAVEL_MYLAND_MOVE_CHOICE(a, b, flag);
}

void cMapBase::SEND_NET_DICE_RANGE_WNAT_MOVE(int delayMs, CStateMachine* sender, int a, int b, bool flag) {
    if (delayMs > 0) return postArgs(delayMs, sender, TEL_MAP_DICE_RANGE_WNAT_MOVE, a, b, flag);
    net()->SendCS_DICE_RANGE_WNAT_MOVE(a, b, flag);
}

void cMapBase::SEND_NET_STRATEGIC_WITHDRAWAL(int delayMs, CStateMachine* sender, int a, int b, bool flag) {
    if (delayMs > 0) return postArgs(delayMs, sender, TEL_MAP_STRATEGIC_WITHDRAWAL, a, b, flag);
    net()->SendCS_STRATEGIC_WITHDRAWAL(a, b, flag);
}

// ---- requests laid out here ----

void cMapBase::SEND_NET_FORCE_LANDMARK_BUILD_CHOICE_DONE(int delayMs, CStateMachine* sender, int a, int b) {
    cPlayer* player = controlledPlayerOnTurn();
    if (!player) return;
    if (delayMs > 0) return postArgs(delayMs, sender, TEL_MAP_FORCE_LANDMARK_BUILD_CHOICE_DONE, a, b);
    // Three 32-bit words make up the 12 bytes: server number at 0, a at 4, b at 8. The server
    // number is not in the telegram; it is taken from the subject when the body is laid out.
    unsigned char body[12];
    putI32(body, serverNum(player));
    putI32(body + 4, a);
    putI32(body + 8, b);
    sendBody(netid::CS_FORCE_LANDMARK_BUILD_CHOICE_DONE, body, sizeof(body));
}

void cMapBase::SEND_ATTACK_THROW_DICE_DONE(int delayMs, CStateMachine* sender, int a, float power, int b) {
    if (delayMs > 0) return postArgs(delayMs, sender, TEL_MAP_ATTACK_THROW_DICE_DONE, a, power, b);
    unsigned char body[12];
    putI32(body, a);
    // Copies the float's own bit pattern, so 1.5f leaves as 1.5f. Passing power to putI32 would
    // turn it into an int and lose the fraction. The body is a at 0, power at 4 and b at 8.
    std::memcpy(body + 4, &power, 4);
    putI32(body + 8, b);
    sendBody(netid::CS_ATTACK_THROW_DICE_DONE, body, sizeof(body));
}

void cMapBase::SEND_ATTACK_THROW_DICE_DONE_EFFECT(int delayMs, CStateMachine* sender, int a) {
    if (delayMs > 0) return postArgs(delayMs, sender, TEL_MAP_ATTACK_THROW_DICE_DONE_EFFECT, a);
    unsigned char body[4];
    putI32(body, a);
    sendBody(netid::CS_ATTACK_THROW_DICE_DONE_EFFECT, body, sizeof(body));
}

void cMapBase::SEND_SPECIAL_CHOICE_DONE(int delayMs, CStateMachine* sender, int a, int b, int c) {
    if (delayMs > 0) return postArgs(delayMs, sender, TEL_MAP_SPECIAL_CHOICE_DONE, a, b, c);
    // No subject is read: the three words are the caller's values at offsets 0, 4 and 8, the same
    // order in which the telegram holds them.
    unsigned char body[12];
    putI32(body, a);
    putI32(body + 4, b);
    putI32(body + 8, c);
    sendBody(netid::CS_SPECIAL_CHOICE_DONE, body, sizeof(body));
}

void cMapBase::SEND_REMOTE_BUILD_CHOICE(int delayMs, CStateMachine* sender, int a, int b, bool flag) {
    if (delayMs > 0) return postArgs(delayMs, sender, TEL_MAP_REMOTE_BUILD_CHOICE, a, b, flag);
    // The zero fill matters because the flag takes up one byte, at offset 8, of a 12-byte body.
    // Bytes 9 to 11 are not written afterwards and would otherwise send whatever was on the stack.
    unsigned char body[12] = {};
    putI32(body, a);
    putI32(body + 4, b);
    body[8] = flag ? 1 : 0;
    sendBody(netid::CS_REMOTE_BUILD_CHOICE, body, sizeof(body));
}
