/*
 * Forwards the model's requests to the cNet methods of the same names, with the arguments
 * unchanged and in the same order. It keeps no state, so throttling, null checks and building the
 * message body are left to cNet. The shared object must be available whenever the model calls.
 */
#include "cNetRequestSender.h"

#include "cNet.h"

void cNetRequestSender::SendCS_ASK_ENTERCHAN(int group, int channel, unsigned short flag) {
    cNet::sharedClass()->SendCS_ASK_ENTERCHAN(group, channel, flag);
}

void cNetRequestSender::SendCS_ASK_ENTERROOM(int room, int UNum, long long roomKey, long long userUID) {
    cNet::sharedClass()->SendCS_ASK_ENTERROOM(room, UNum, roomKey, userUID);
}

// Passes one value more than SendCS_ASK_ENTERROOM, at the end; the first four arguments match.
void cNetRequestSender::SendCS_ASK_ENTER_OBSERVE_ROOM(int room, int UNum, long long roomKey, long long userUID,
                                                      long long a) {
    cNet::sharedClass()->SendCS_ASK_ENTER_OBSERVE_ROOM(room, UNum, roomKey, userUID, a);
}

void cNetRequestSender::SendCS_READY(int UNum, int colour, char state) {
    cNet::sharedClass()->SendCS_READY(UNum, colour, state);
}

void cNetRequestSender::SendCS_SWITCH_DUAL_CONTROL_INROOM(bool on) {
    cNet::sharedClass()->SendCS_SWITCH_DUAL_CONTROL_INROOM(on);
}

void cNetRequestSender::SendCS_BUY_INSTANCE_ITEM(int UNum, int itemInfoUID, int count) {
    cNet::sharedClass()->SendCS_BUY_INSTANCE_ITEM(UNum, itemInfoUID, count);
}

void cNetRequestSender::SendCS_EQUIP_RONDEL_ITEM(int UNum, int itemType, long long uid) {
    cNet::sharedClass()->SendCS_EQUIP_RONDEL_ITEM(UNum, itemType, uid);
}

void cNetRequestSender::SendCS_EQUIP_SKILL_SLOT(int slot, long long uid) {
    cNet::sharedClass()->SendCS_EQUIP_SKILL_SLOT(slot, uid);
}

void cNetRequestSender::SendCS_EVENT_REWARD_SELF(long long seq, int value) {
    cNet::sharedClass()->SendCS_EVENT_REWARD_SELF(seq, value);
}

// The list goes on by reference and is not copied at this step.
void cNetRequestSender::SendCS_BUFF_EXPIRED(const std::vector<int>& buffs) {
    cNet::sharedClass()->SendCS_BUFF_EXPIRED(buffs);
}

void cNetRequestSender::SendCS_TREASURE_DEF_CHECK() { cNet::sharedClass()->SendCS_TREASURE_DEF_CHECK(); }

void cNetRequestSender::SendCS_ASK_FRIEND_INFO(int dbConnectId, long long userUID) {
    cNet::sharedClass()->SendCS_ASK_FRIEND_INFO(dbConnectId, userUID);
}

void cNetRequestSender::SendCS_HEARTBEAT() { cNet::sharedClass()->SendCS_HEARTBEAT(); }

// Hands out the pointer cNet has at the time of the call. Ask again instead of keeping it, since
// cNet closes its game socket on the way to a reconnect.
clProxySocket* cNetRequestSender::getGameSocket() const { return cNet::sharedClass()->getGameSocket(); }
