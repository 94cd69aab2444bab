// The client host's slot and the neutral host that answers until the app's start-up sets the
// screens' one.
#include "cClientHost.h"

namespace {
class NoScreensClientHost final : public cClientHost {
public:
    void RecvPacketProcess(int, char*, int, const char*) override {}
    void setPieceZzimNoticeShow(bool) override {}
    void ShowMessageBoxNotEnoughSkillInventory() override {}
    void setGotchaButtonState(bool) override {}
    void ShowMessageBoxErrorDisconnect(const char*) override {}
    std::string makeCommonLogElement() override { return std::string(); }
    void resetSession() override {}
    void SendDisconnectLog(const std::string&) override {}
};

NoScreensClientHost g_noScreens;
cClientHost* g_host = nullptr;
}  // namespace

cClientHost& cClientHost::get() { return g_host ? *g_host : g_noScreens; }
void cClientHost::set(cClientHost* host) { g_host = host; }
