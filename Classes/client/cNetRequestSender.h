#pragma once
// The network client's side of the model's request sender: each request goes to the client's
// shared object at the time of the call (cNet::sharedClass).
#include "model/Account/cRequestSender.h"

class cNetRequestSender : public cRequestSender {
public:
    void SendCS_ASK_ENTERCHAN(int group, int channel, unsigned short flag) override;
    void SendCS_ASK_ENTERROOM(int room, int UNum, long long roomKey, long long userUID) override;
    void SendCS_ASK_ENTER_OBSERVE_ROOM(int room, int UNum, long long roomKey, long long userUID, long long a) override;
    void SendCS_READY(int UNum, int colour, char state) override;
    void SendCS_SWITCH_DUAL_CONTROL_INROOM(bool on) override;
    void SendCS_BUY_INSTANCE_ITEM(int UNum, int itemInfoUID, int count) override;
    void SendCS_EQUIP_RONDEL_ITEM(int UNum, int itemType, long long uid) override;
    void SendCS_EQUIP_SKILL_SLOT(int slot, long long uid) override;
    void SendCS_EVENT_REWARD_SELF(long long seq, int value) override;
    void SendCS_BUFF_EXPIRED(const std::vector<int>& buffs) override;
    void SendCS_TREASURE_DEF_CHECK() override;
    void SendCS_ASK_FRIEND_INFO(int dbConnectId, long long userUID) override;
    void SendCS_HEARTBEAT() override;
    clProxySocket* getGameSocket() const override;
};
