// The toolkit host's slot and the neutral host that answers until the app's start-up sets the
// game's one.
#include "cToolkitHost.h"

#include <string>

namespace {
class NoGameToolkitHost final : public cToolkitHost {
public:
    float GetBGMVolum() const override { return 0.5f; }
    int getRoomMapKind() const override { return -1; }
    int gettcvColor(int, int) const override { return 0; }
    // The width and pad arguments are ignored, so 1234567 comes out as "1234567", with no padding
    // or separators.
    ZqString NumToMoney(int64_t value, int, const ZqString&) const override { return ZqString(std::to_string(value)); }
    ZqString NumToKorAccountMoney(int64_t value, int, bool) const override {
        return ZqString(std::to_string(value));
    }
    int getKeyboardHeight() const override { return 0; }
    void JCalcKeyboardHight(engine::Node*) override {}
    void JRefreshImeFocus(const std::string&) override {}
    // The out parameters stay untouched, so a caller may read them only after a true result.
    bool myDb_SelectDb_Excute(const char*, int&, char*&, int&) override { return false; }
    void myDb_UpdateDb_Excute(const char*, const char*, int64_t, int, int) override {}
    int64_t getDeviceTime() const override { return 0; }
    void executeCommandFunction(const char*, engine::Ref*, engine::Node*, const char*) override {}
    bool handlerTrack(const char*, const char*, bool) override { return false; }
    bool scriptTrack(const char*) override { return false; }
};

NoGameToolkitHost g_noGameHost;
// Not owned: set only stores the pointer, and neither the old nor the new host is deleted here.
cToolkitHost* g_host = nullptr;
}  // namespace

// The choice is made at each call, so a reference kept from before set goes on answering from the
// earlier host.
cToolkitHost& cToolkitHost::get() { return g_host ? *g_host : g_noGameHost; }
void cToolkitHost::set(cToolkitHost* host) { g_host = host; }
