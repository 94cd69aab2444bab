#pragma once
// The base layer of every screen: the scene's layer is the child with tag 5000 of its engine
// scene and carries the scene id. It brackets each visit (StartScene, EndScene), receives every
// message, holds the top information bar's counters and currency modes, counts and closes
// scene popups, covers wide-screen margins and preloads sprite files on a worker thread.
#include <cstdint>
#include <list>
#include <set>
#include <string>
#include <vector>
#include <sys/time.h>
#include <utility>

#include "ui/CCZqNode.h"
#include "ui/CCZqUILayer.h"
#include "shell/SceneID.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine
struct stLevelTableInfo;

// Which top-bar counter a value drives.
enum INFO_VALUE_TYPE : int {
    INFO_VALUE_TYPE_RONDEL = 0,  // the gold money
    INFO_VALUE_TYPE_DIA = 1,     // the coin currency
    INFO_VALUE_TYPE_PIECE = 2,   // new-piece points
};

// Which currency changes the top bar shows (shared by all scenes).
enum CURRENCY_UI_MODE : int {
    CURRENCY_UI_MODE_NORMAL = 0,
    CURRENCY_UI_MODE_DOWN = 1,
    CURRENCY_UI_MODE_UP = 2,
    CURRENCY_UI_MODE_FREEZE = 3,
};

class cSceneBase : public CCZqLayer {
public:
    static constexpr int kLayerTag = 5000;
    // Child tags of a scene layer.
    static constexpr int tagSCENE_BASE_BG = 2;
    static constexpr int tagSCENE_BASE_INFO = 3;
    static constexpr int tagSCENE_BASE_get_currency_effect_layer = 4;
    static constexpr int tagSCENE_BASE_INFO_Family_BTN = 5;
    static constexpr int tagSCENE_BASE_INFO_rondel_value = 81;
    static constexpr int tagSCENE_BASE_INFO_dia_value = 82;
    static constexpr int tagSCENE_BASE_INFO_piece_value = 83;
    static constexpr int tagSCENE_gradation_cover = 807;

    explicit cSceneBase(SCENE id = SCENE_NONE) : m_SceneID(id) {}
    ~cSceneBase() override;

    // What every scene's static scene() does: a new engine scene holding the layer under tag
    // 5000, the layer carrying the id. Null (logged) without a layer.
    static engine::Scene* wrapInScene(cSceneBase* layer, SCENE id);
    // Builds a scene whose layer comes from T::node().
    template <class T>
    static engine::Scene* createScene(SCENE id) {
        return wrapInScene(T::node(), id);
    }

    // ---- overridden layer operations ----
    // The layer's initialisation, then the Back key is on.
    bool init() override;
    // Clears the scene manager's scene-transition flag, then the engine's default.
    void onEnterTransitionDidFinish() override;
    // Nothing: scenes override it and ask whether the Back key may act now.
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;

    // ---- the virtual operations scenes override ----
    virtual bool getTouchUse() const { return m_bTouchUse; }
    virtual void setTouchUse(bool v) { m_bTouchUse = v; }
    virtual bool getIsSPTimeOn() const { return m_bIsSPTimeOn; }
    virtual void setIsSPTimeOn(bool v) { m_bIsSPTimeOn = v; }
    virtual int getInforButtonState() const { return m_nInforButtonState; }
    virtual void setInforButtonState(int v) { m_nInforButtonState = v; }
    virtual bool OnInit() { return true; }
    virtual void OnStartScene() {}
    virtual void OnEndScene() {}
    virtual void OnCallBackPreLoadComplete() {}
    virtual void PauseScene() {}
    virtual void ResumeScene() {}
    virtual void StopScene() {}
    virtual void UpdateScene(float) {}
    virtual void menuCallback(engine::Ref*) {}
    virtual void OnDisconnect() {}
    virtual void OnReconnectBeforeProcess() {}
    virtual void OnReconnectAfterProcess() {}
    virtual void LuaOnLobbyFinished() {}
    virtual void updateWebView() {}
    virtual void closeWebView() {}
    // Every built scene is offered every received message: its id and the plain body that the
    // network client opened (one buffer shared by all receivers; no receiver sees the header).
    virtual void OnReceive(int id, char* body, int length) {
        (void)body;
        (void)id;
        (void)length;
    }
    // Refreshes the top bar's level and currencies.
    virtual void UpdateBaseUI(bool effect);
    virtual void endOrderPopup() {}
    // Animates one top-bar counter to a value, as the shared currency mode allows.
    virtual void UpdateInfoBarValue(long long value, INFO_VALUE_TYPE type, bool effect);
    // An amount of a currency a scene shows on top of the player's balance.
    virtual long long getReservedCurrency(int) { return 0; }
    // The lobby's layer now shown (the lobby scene overrides it); null elsewhere.
    virtual engine::Node* getCurLobbyLayer() const { return nullptr; }

    // ---- start and end ----
    void StartScene();
    void EndScene(SCENE next);
    void removeSceneResource(SCENE next);
    void ReconnectBeforeProcess();
    void ReconnectAfterProcess();

    // ---- top bar (cSceneBaseTopBar.cpp) ----
    // Background (tag 2, z -1) and information bar (tag 3, z 1) from their layouts, and the
    // bar's currency-effect layer (tag 4); the background's commands go to the target.
    void BuildBaseUI(const char* bgScene, const char* inforScene);
    template <class T, class U>
    void BuildBaseUI(const char* bgScene, const char* inforScene, T* target, void (U::*fn)(engine::Node*, void*)) {
        BuildBaseUI(bgScene, inforScene);
        if (CCZqUILayer* bg = getBG()) bg->setCommandTarget(target, fn);
    }
    void BuildBaseUI3(const char* inforScene);
    template <class T, class U>
    void BuildBaseUI3(const char* inforScene, T* target, void (U::*fn)(engine::Node*, void*)) {
        BuildBaseUI3(inforScene);
        if (CCZqUILayer* bg = getBG()) bg->setCommandTarget(target, fn);
    }
    void setVisibleBgControl(const char* control, bool visible);
    void UpdateTitle(int title);
    void updateTrophy(int title);
    void SetInforButtonEnable(bool on);
    void SetSocialPointTime();
    void UpdateSocialPointTime(float dt);
    // The bar's button presses (the shop entries are the item shop's, not handled here).
    void OnInforCommnad(engine::Node* node, void* command);
    CCZqUILayer* getBG() const;
    CCZqUILayer* getInfor() const;
    static CCZqUILayer* getCurSceneInfor();
    void updateLevelUI();
    void updateCurrencyUI(int kind, bool effect);
    static void setCurrencyUIMode(CURRENCY_UI_MODE mode, bool effect);
    static CURRENCY_UI_MODE getCurrencyUIMode() { return m_currencyUIMode; }
    void InitChangeValueData();
    void showItemShopPopup(int mainTab, int subTab);
    // The new-piece store mark on the bar: only in the lobby, without the shop or the
    // mission popup shown, and unless forced off.
    void SetNewPieceStoreOpenUI(bool force);
    // The next level's reward (closes itself after 3 s) and the list of every level's rewards.
    void NextLevelInfo();
    void LevelUpReward();
    void OnRewardCommand(engine::Node* node, void* command);
    // The answer of the guest's coin warning (popup 285).
    void OnCommnadGuestDiaWarning(engine::Node* node, void* command);
    // Turns the family invitation mark off after the given seconds.
    void UpdateFamInviteIconDisableSchedule(bool on, long long seconds);
    void setFaminviteIconDisable(float dt);
    // Added currency: the grant joins the pending list (summed per currency); while a grant
    // is to be shown it is acknowledged and its notice follows after the delay.
    void InsertDirectCurrencyData(int kind, int amount);
    void ShowDirectCurrencyPopup(int kind, float delay);
    void showDelayedCurrencyPopup();
    // The bar's gain effects of the pending coins and gold while their notice is open.
    void UpdateCurrencyEffect();
    void gotoItemShopPopup(int mainTab, int subTab, bool reuse);
    // (main tab, sub tab) of the shown item shop, else (-1, 0).
    std::pair<int, int> getItemShopState() const;

    // ---- scene popups ----
    int checkScenePopup(engine::Node* node, int tag);
    int getTopScenePopupTag();
    void checkClosePopup();
    // Switches the display effects of every effect view under root on or off; the card
    // lucky-item popup (tag 92) always keeps playing.
    static void SetAllChildPlayEffect(engine::Node* root, bool play, bool unused);
    void setGradationCover();
    void BackgroundInvisible(engine::Node* keep);
    void BackgroundVisible();

    // ---- sprite preload on a worker thread ----
    // Sprite files up to an empty name (or null) are loaded on a worker; OnCallBackPreLoadComplete
    // follows on the main thread. Files already loading wait with the others, loaded ones stay;
    // idle ones load again only with reload. Nothing runs while client option 70 is 0 or below.
    void ThreadPreLoad(bool reload, const char* first, ...);
    void ThreadPreLoad(bool reload, const std::vector<std::string>& names);
    static void* PreLoadThread(void* layer);
    void callBackPreLoadComplete();

    SCENE getSceneID() const { return m_SceneID; }
    // Script operations.
    void setSceneID(SCENE id) { m_SceneID = id; }
    void TouchEnable();

    // Read and written by scripts.
    int m_nDirectCurrencyPopType = 0;
    bool m_bIsThreadLoadingComplete = true;
    timeval m_ThreadLoadingStartTime{};
    timeval m_ThreadLoadingEndTime{};
    static CURRENCY_UI_MODE m_currencyUIMode;

protected:
    bool m_bTouchUse = false;
    bool m_bIsSPTimeOn = false;
    int m_nInforButtonState = 0;
    SCENE m_SceneID;
    std::set<engine::Node*> m_hiddenNodes;

private:
    static constexpr int kPieceFullTag = 3;
    void delayedCurrencyPopup(float dt);
    // Plays an effect of the bar's file once in holder, its number control showing text.
    static void playGainEffect(engine::Node* holder, const char* scene, const char* numberControl, const std::string& text);
    // The piece-point gauge, its counter and its "full" effect.
    void updatePieceGauge(bool effect);
    // Up to three reward slots of a level's row, in the order store entry, currency, item,
    // second item.
    static void fillRewardSlots(CCZqUILayer* row, const stLevelTableInfo& record);
};
