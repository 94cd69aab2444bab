#pragma once
// The requests that the model sends to the game server. The network client implements it; the
// app's start-up sets the implementation once (set). Until then get() answers with a sender
// that sends nothing and has no game socket.
#include <vector>

class clProxySocket;

class cRequestSender {
public:
    virtual ~cRequestSender() = default;

    // --- channels and rooms ---
    virtual void SendCS_ASK_ENTERCHAN(int group, int channel, unsigned short flag) = 0;
    virtual void SendCS_ASK_ENTERROOM(int room, int UNum, long long roomKey, long long userUID) = 0;
    virtual void SendCS_ASK_ENTER_OBSERVE_ROOM(int room, int UNum, long long roomKey, long long userUID,
                                               long long a) = 0;
    virtual void SendCS_READY(int UNum, int colour, char state) = 0;
    virtual void SendCS_SWITCH_DUAL_CONTROL_INROOM(bool on) = 0;

    // --- items ---
    virtual void SendCS_BUY_INSTANCE_ITEM(int UNum, int itemInfoUID, int count) = 0;
    virtual void SendCS_EQUIP_RONDEL_ITEM(int UNum, int itemType, long long uid) = 0;
    virtual void SendCS_EQUIP_SKILL_SLOT(int slot, long long uid) = 0;
    virtual void SendCS_EVENT_REWARD_SELF(long long seq, int value) = 0;
    // The ended buffs, by buff id (request 6124); nothing is sent for an empty list.
    virtual void SendCS_BUFF_EXPIRED(const std::vector<int>& buffs) = 0;

    // --- treasure mode ---
    virtual void SendCS_TREASURE_DEF_CHECK() = 0;

    // --- friends ---
    virtual void SendCS_ASK_FRIEND_INFO(int dbConnectId, long long userUID) = 0;

    // --- the connection ---
    virtual void SendCS_HEARTBEAT() = 0;
    // The game server's socket, or null.
    virtual clProxySocket* getGameSocket() const = 0;

    static cRequestSender& get();
    // The implementation lives as long as the program (or until set again, or set(nullptr)).
    static void set(cRequestSender* sender);
};
