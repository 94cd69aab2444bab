#pragma once
// The screens' side of the model's own reach-up interfaces: the popups and scenes the popup
// manager asks (cPopupScreens), the out-game script system (cOutGameScript), the platform
// bridges (cPlatformBridge) and the login screen (cLoginScreen). cLayerLinks::Connect sets them with the others.
#include "model/cLoginScreen.h"
#include "model/cOutGameScript.h"
#include "model/cPopupScreens.h"
#include "model/cPlatformBridge.h"

class cScenePopupScreens : public cPopupScreens {
public:
    engine::Node* LimitSeedPopup(int seed, int deckType, bool dual) override;
    engine::Node* PackageRewardDayBox(int day) override;
    int ShowLeagueResultPopup(int seasonType, int rewardType, int sceneId, int pending) override;
    void runOnDestroy(engine::Node* popup) override;
    bool RemoveAllGiftInfoScene(engine::Node* popup) override;
    int getSceneID(engine::Node* scene) const override;
    void endOrderPopup(engine::Node* scene) override;
    void SetAllChildPlayEffect(engine::Node* scene, bool play) override;
    bool IsLobbyLayerShown(engine::Node* scene) const override;
};

class cScriptSystemOutGame : public cOutGameScript {
public:
    bool GetUseOutGameScript() const override;
    bool getIsOutGameLayer() const override;
    bool GetCheckOutGameKind(int kind) const override;
    bool IsScriptLayer() const override;
    void CloseScript() override;
};

class cScenePlatformBridge : public cPlatformBridge {
public:
    void setLanguage(const char* locale) override;
    std::string getDeviceKey() const override;
    std::string JGetSystemLocale() const override;
};

class cSceneLoginScreen : public cLoginScreen {
public:
    void UpdateConnect(int state) override;
};

namespace modellinks {
// Sets the four interfaces to the implementations above, or back to their neutral answers.
void Connect();
void Disconnect();
}  // namespace modellinks
