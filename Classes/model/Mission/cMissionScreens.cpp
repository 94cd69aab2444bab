// The mission screens' slot and the neutral answers until the app's start-up sets the real ones.
#include "cMissionScreens.h"

namespace {
class NoMissionScreens final : public cMissionScreens {
public:
    engine::Node* MissionPopup() override { return nullptr; }
    void MissionPopupUpdateTab(engine::Node*, int, int64_t) override {}
    void MissionPopupRewardCompleted(engine::Node*, int) override {}
    bool IsSceneTransition() const override { return false; }
    void CheckClosePopup() override {}
};

NoMissionScreens g_noScreens;
cMissionScreens* g_screens = nullptr;
}  // namespace

cMissionScreens& cMissionScreens::get() { return g_screens ? *g_screens : g_noScreens; }
void cMissionScreens::set(cMissionScreens* screens) { g_screens = screens; }
