#pragma once
// What the popup manager and the model's checks ask of the screens' popups and scenes. The
// screens implement it; the app's start-up sets the implementation once (set). Until then get()
// answers with screens that show nothing: no popup is made and nothing is run.
namespace engine {
class Node;
}

class cPopupScreens {
public:
    virtual ~cPopupScreens() = default;

    // --- popups the model opens ---
    // cLimitSeedPopup::node() set up by initPop(seed, deckType, dual); null when either fails.
    virtual engine::Node* LimitSeedPopup(int seed, int deckType, bool dual) = 0;
    // The package ticket's reward-day message box (type 9), built and not shown; null when it
    // cannot be made.
    virtual engine::Node* PackageRewardDayBox(int day) = 0;
    // The league result popup of a league kind and reward kind for a scene (queued as an order
    // popup); returns the reward's new pending flag: 0 when queued or nothing to show.
    virtual int ShowLeagueResultPopup(int seasonType, int rewardType, int sceneId, int pending) = 0;

    // --- popups the manager closes ---
    // cMessageBox::runOnDestroy when the node is a message box.
    virtual void runOnDestroy(engine::Node* popup) = 0;
    // cMailBoxPopup::RemoveAllGiftInfoScene when the node is the mailbox popup; false otherwise.
    virtual bool RemoveAllGiftInfoScene(engine::Node* popup) = 0;

    // --- the scene under the popups ---
    // cSceneBase::getSceneID of a scene; 0 (SCENE_NONE) for another node or null.
    virtual int getSceneID(engine::Node* scene) const = 0;
    // cSceneBase::endOrderPopup of a scene.
    virtual void endOrderPopup(engine::Node* scene) = 0;
    // cSceneBase::SetAllChildPlayEffect over a scene's children.
    virtual void SetAllChildPlayEffect(engine::Node* scene, bool play) = 0;
    // The lobby scene shows its own lobby layer (cSceneBase::getCurLobbyLayer is a cLobbyScene).
    virtual bool IsLobbyLayerShown(engine::Node* scene) const = 0;

    static cPopupScreens& get();
    // The implementation lives as long as the program (or until set again, or set(nullptr)).
    static void set(cPopupScreens* screens);
};
