// The platform bridge's slot and the neutral answers until the app's start-up sets the real one.
#include "cPlatformBridge.h"

namespace {
class NoPlatformBridge final : public cPlatformBridge {
public:
    void setLanguage(const char*) override {}
    std::string getDeviceKey() const override { return std::string(); }
    std::string JGetSystemLocale() const override { return std::string(); }
};

NoPlatformBridge g_noBridge;
cPlatformBridge* g_bridge = nullptr;
}  // namespace

cPlatformBridge& cPlatformBridge::get() { return g_bridge ? *g_bridge : g_noBridge; }
void cPlatformBridge::set(cPlatformBridge* bridge) { g_bridge = bridge; }
