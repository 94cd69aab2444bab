// The popup screens' slot and the neutral answers until the app's start-up sets the real ones.
#include "cPopupScreens.h"

namespace {
class NoPopupScreens final : public cPopupScreens {
public:
    engine::Node* LimitSeedPopup(int, int, bool) override { return nullptr; }
    engine::Node* PackageRewardDayBox(int) override { return nullptr; }
    // Handing pending back unchanged keeps the reward's flag as it was, while 0 would report the
    // popup as queued and the result could be lost.
    int ShowLeagueResultPopup(int, int, int, int pending) override { return pending; }
    void runOnDestroy(engine::Node*) override {}
    bool RemoveAllGiftInfoScene(engine::Node*) override { return false; }
    int getSceneID(engine::Node*) const override { return 0; }
    void endOrderPopup(engine::Node*) override {}
    void SetAllChildPlayEffect(engine::Node*, bool) override {}
    bool IsLobbyLayerShown(engine::Node*) const override { return false; }
};

NoPopupScreens g_noScreens;
cPopupScreens* g_screens = nullptr;
}  // namespace

// The choice is made on each call, so a new set, or set(nullptr), takes effect at once and callers
// need no null check.
cPopupScreens& cPopupScreens::get() { return g_screens ? *g_screens : g_noScreens; }
void cPopupScreens::set(cPopupScreens* screens) { g_screens = screens; }
