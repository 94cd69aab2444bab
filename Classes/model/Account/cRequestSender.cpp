// The request sender's slot and the neutral sender that answers until the app's start-up sets
// the network client's one.
#include "cRequestSender.h"

namespace {
// Each request has an empty body, so model code may call get() and send at any time without a null
// test. A request made before set is dropped, not queued for later.
class NoRequestSender final : public cRequestSender {
public:
    void SendCS_ASK_ENTERCHAN(int, int, unsigned short) override {}
    void SendCS_ASK_ENTERROOM(int, int, long long, long long) override {}
    void SendCS_ASK_ENTER_OBSERVE_ROOM(int, int, long long, long long, long long) override {}
    void SendCS_READY(int, int, char) override {}
    void SendCS_SWITCH_DUAL_CONTROL_INROOM(bool) override {}
    void SendCS_BUY_INSTANCE_ITEM(int, int, int) override {}
    void SendCS_EQUIP_RONDEL_ITEM(int, int, long long) override {}
    void SendCS_EQUIP_SKILL_SLOT(int, long long) override {}
    void SendCS_EVENT_REWARD_SELF(long long, int) override {}
    void SendCS_BUFF_EXPIRED(const std::vector<int>&) override {}
    void SendCS_TREASURE_DEF_CHECK() override {}
    void SendCS_ASK_FRIEND_INFO(int, long long) override {}
    void SendCS_HEARTBEAT() override {}
    clProxySocket* getGameSocket() const override { return nullptr; }
};

NoRequestSender g_noSender;
// Not owned: set swaps the pointer and never deletes the sender it replaces.
cRequestSender* g_sender = nullptr;
}  // namespace

// The slot is read on each call, so get() falls back to g_noSender again after set(nullptr). A
// reference kept from an earlier call does not follow the change.
cRequestSender& cRequestSender::get() { return g_sender ? *g_sender : g_noSender; }
void cRequestSender::set(cRequestSender* sender) { g_sender = sender; }
