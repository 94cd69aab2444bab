// Requests that move the player between channels, rooms, matches and observed games.
#include "cNet.h"
#include "cNetRequest.h"
#include "wire/NetProtocol.h"
#include "wire/RoomMessages.h"
#include "model/Account/cAccountHost.h"
#include "model/Account/cGlobal.h"

namespace {
// Seconds, measured on the wall clock by isPacket_SentInSec.
constexpr float kCreateRoomWindow = 5.0f;
// The room's map kind as the change-map request reports it.
constexpr int kMapKindForNegative = 19;
// Bounds only the room's current map kind in SendCS_CHANGE_MAP; the map kind being asked for is
// sent as given.
constexpr int kHighestMapKind = 19;
constexpr char kReadyState = 2;

// Read from cGlobal at each send, so the flag must be set there before the request is made.
uint8_t autoMatching() {
    return cGlobal::sharedClass()->getIsAutoMatching() ? 1 : 0;
}
// One byte here, but SendCS_ASK_STARTGAME widens it to 32 bits on the wire.
uint8_t rpDefence() {
    return cAccountHost::get().getIsCloverRPDefenceUse(-1, true) ? 1 : 0;
}
}  // namespace

void cNet::SendCS_ASK_ENTERCHAN(int group, int channel, unsigned short flag) {
    cNetRequest(netid::CS_ASK_ENTERCHAN).i32(group).i32(channel).u16(flag).toGame(this);
}

// The struct's bytes go out as they lie in memory, so its layout is the wire layout. A null info
// sends nothing.
void cNet::SendCS_CONNECT_MOVECHAN(const CONNECT_MOVECHANINFO* info) {
    if (!info) return;
    cNetRequest(netid::CS_CONNECT_MOVECHAN).raw(info, sizeof *info).toGame(this);
}

// The dual mode, the difficulty, the room number and the inviter below are the client state's
// at the time of sending; the callers pass the same values.
void cNet::SendCS_ASK_CREATEROOM(bool flag, const ROOMINFO* room, int value, bool) {
    // This test must stay ahead of the throttle: isPacket_SentInSec stores the time whenever it
    // lets a call through, so a null room would otherwise use up the window.
    if (!room) return;
    // A refused call does not restart the window. With calls at 0 s, 3 s and 6 s, the first goes
    // out, the second is dropped and the third goes out, because 6 s is measured from the first.
    if (isPacket_SentInSec(netid::CS_ASK_CREATEROOM, kCreateRoomWindow)) return;
    bool dualMode = cGlobal::sharedClass()->getDualMode();
    cNetRequest(netid::CS_ASK_CREATEROOM)
        .boolean(flag)
        .raw(room, sizeof *room)
        .i32(value)
        .boolean(dualMode)
        .u8(autoMatching())
        .toGame(this);
}

void cNet::SendCS_ASK_ENTERROOM(int room, int UNum, long long roomKey, long long userUID) {
    cNetRequest(netid::CS_ASK_ENTERROOM)
        .i32(room)
        .i32(UNum)
        .i64(roomKey)
        .i64(userUID)
        .u8(autoMatching())
        .toGame(this);
}

// If this is the last id sent when the reply timer fires, timeoutPacket returns to the lobby and
// closes the game socket, in AI play as well as outside it.
void cNet::SendCS_ASK_OUTROOM(int room, int UNum, long long userUID) {
    cNetRequest(netid::CS_ASK_OUTROOM).i32(room).i32(UNum).i64(userUID).toGame(this);
}

void cNet::SendCS_ASK_AUTO_MATCH(char mode, int a, int b, int c, bool flag) {
    // The braces zero the record before it is filled, so no stray stack bytes can travel with the
    // raw copy.
    stCS_ASK_AUTO_MATCH ask{};
    ask.mode = static_cast<uint8_t>(mode);
    ask.seedType = a;
    ask.mapKind = b;
    ask.maxUser = c;
    ask.dual = flag ? 1 : 0;
    ask.autoMatching = autoMatching();
    cNetRequest(netid::CS_ASK_AUTO_MATCH).raw(&ask, sizeof ask).toGame(this);
}

void cNet::SendCS_FRIEND_MATCH() {
    cNetRequest(netid::CS_FRIEND_MATCH).toGame(this);
}

// The second argument is ignored; the difficulty comes from cGlobal and must be set before this
// call.
void cNet::SendCS_SINGLE_MATCH(int value, int) {
    cNetRequest(netid::CS_SINGLE_MATCH)
        .i32(value)
        .i32(cGlobal::sharedClass()->getAiDifficulty())
        .toGame(this);
}

void cNet::SendCCS_SINGLE_MATCH_GIVEUP() {
    cNetRequest(netid::CCS_SINGLE_MATCH_GIVEUP).toGame(this);
}

void cNet::SendCS_SLOT_CHANGE(int slot, short value) {
    cNetRequest(netid::CS_SLOT_CHANGE).i32(slot).i16(value).toGame(this);
}

// The argument is ignored. The number comes from the room held by cGlobal, or is 0 when there is
// none.
void cNet::SendCS_INSERT_AUTO_MATCH_ROOM(int) {
    ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    int number = room ? room->RoomNum : 0;
    cNetRequest(netid::CS_INSERT_AUTO_MATCH_ROOM).i32(number).u8(autoMatching()).toGame(this);
}

// The first argument is ignored: the inviter sent is the one cGlobal holds, so it must still be
// stored there when the player answers.
void cNet::SendCS_RESPONSE_INVITE(long long, int answer, short a, short b) {
    cNetRequest(netid::CS_RESPONSE_INVITE)
        .i64(cGlobal::sharedClass()->getFriendInviteUID())
        .i32(answer)
        .i16(a)
        .i16(b)
        .toGame(this);
}

// The wire order differs from the parameter order: the team byte goes before the colour.
void cNet::SendCS_SELECT_TEAM(int UNum, int colour, char team) {
    cNetRequest(netid::CS_SELECT_TEAM).i32(UNum).u8(static_cast<uint8_t>(team)).i32(colour).toGame(this);
}

void cNet::SendCS_CHANGE_MAP(int mapKind) {
    ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    int current = room ? room->mapKind : 0;
    // Brings the reported kind into 0-19: -1 is sent as 19, 20 as 0, and 7 stays 7.
    if (current < 0)
        current = kMapKindForNegative;
    else if (current > kHighestMapKind)
        current = 0;
    cNetRequest(netid::CS_CHANGE_MAP).i32(mapKind).i32(current).i32(0).toGame(this);
}

// The player's item choices count only in the ready state; any other state sends -1 for all three,
// whatever cGlobal holds. The defence and auto-matching flags are sent in every state.
void cNet::SendCS_READY(int UNum, int colour, char state) {
    cGlobal* global = cGlobal::sharedClass();
    bool ready = state == kReadyState;
    stCS_READY_INFO record{};
    record.UNum = UNum;
    record.readyState = static_cast<uint8_t>(state);
    record.useODDItem = ready ? global->getUseODDItem() : -1;
    record.useDiceBooster = ready ? global->getUseDiceBooster() : -1;
    record.useWithDrawBooster = ready ? global->getUseWithDrawBooster() : -1;
    record.bRPDefenceUse = rpDefence();
    record.colour = colour;
    record.isAutoMatching = autoMatching();
    cNetRequest(netid::CS_READY).raw(&record, sizeof record).toGame(this);
}

// Unlike SendCS_READY, this reads the three item choices with no condition, so they are the values
// cGlobal holds at the moment of starting.
void cNet::SendCS_ASK_STARTGAME(int room, int colour, long long userUID) {
    cGlobal* global = cGlobal::sharedClass();
    cNetRequest(netid::CS_ASK_STARTGAME)
        .i32(room)
        .i32(colour)
        .i64(userUID)
        .i32(global->getUseODDItem())
        .i32(global->getUseDiceBooster())
        .i32(global->getUseWithDrawBooster())
        .i32(rpDefence())
        .u8(autoMatching())
        .toGame(this);
}

void cNet::SendCS_SWITCH_DUAL_CONTROL_INROOM(bool on) {
    cNetRequest(netid::CS_SWITCH_DUAL_CONTROL_INROOM).boolean(on).toGame(this);
}

void cNet::SendCS_ASK_ENTER_OBSERVE_ROOM(int room, int UNum, long long roomKey, long long userUID,
                                         long long a) {
    cNetRequest(netid::CS_ASK_ENTER_OBSERVE_ROOM)
        .i32(room)
        .i32(UNum)
        .i64(roomKey)
        .i64(userUID)
        .i64(a)
        .toGame(this);
}

void cNet::SendCS_ASK_LEAVE_OBSERVE_ROOM(int room, long long userUID) {
    cNetRequest(netid::CS_ASK_LEAVE_OBSERVE_ROOM).i32(room).i64(userUID).toGame(this);
}

void cNet::SendCS_ASK_DONE_OBSERVE_LOAD() {
    cNetRequest(netid::CS_ASK_DONE_OBSERVE_LOAD).toGame(this);
}
