#pragma once
// The channel select scene (id 6): the list of channels (seeds) in which rooms are matched, the
// league entries, the treasure-hunt, single-play, tutorial and event buttons, the event banner,
// the Bluetooth invitation buttons and the badges of running bonus events.
#include <map>
#include <string>

#include "screens/Platform/BluetoothInterface.h"
#include "screens/Scene/cSceneBase.h"

namespace engine {
class Scene;
}
class CCZqUILayer;
class SeedLayerItemValue;
struct _ITEM_INFO;

class cClassSelectScene : public cSceneBase, public BluetoothRunView {
public:
    static constexpr int tagChannelLayer = 554;
    static constexpr int tagEventBanner = 555;
    static constexpr int tagSeedPanel = 557;
    static constexpr int tagRemovedOnStart = 587;
    static constexpr int tagPieceWarning = 300;
    static constexpr int tagShopPopup = 284;
    static constexpr int tagSeedTicketPopup = 373;
    static constexpr int tagJackpotRankingPopup = 324;
    static constexpr int tagTreasureTutorial = 532;
    static constexpr int tagAutoMatchGuide = 559;
    static constexpr int tagBluetoothStart = 369;
    static constexpr int tagBluetoothStop = 370;

    // One row of the fixed channel table.
    struct SeedRow {
        const char* panelLayer;
        const char* itemScene;
        int enabled;
        int seed;
        int tag;
    };
    static const SeedRow kSeedRows[6];

    static engine::Scene* scene();
    static cClassSelectScene* node();

    bool OnInit() override;
    void OnStartScene() override;
    void OnEndScene() override;
    void OnReceive(int id, char* body, int length) override;
    void OnCommand(engine::Node* node, void* name);
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;

    // ---- entering a channel ----
    void EnterClassLogic(int seed, bool autoMatch);
    void SelectSeed(int seed, bool autoMatch);
    bool CheckSeedCondition(int seed);
    bool CheckTicket(int seed, bool autoMatch);
    void updateLastEnterSeedTAG(int seed);

    // ---- the list ----
    void ShowSeedAnimation(bool open);
    void UpdateScrollState();
    // The tag the list scrolls to and the time it takes (the positioning's first steps).
    int scrollTargetTag(float* time) const;
    // The scroll position of a button (0 without one); see the positioning.
    float scrollPositionOf(engine::Node* button) const;
    engine::Node* GetSeedButton(int tag) const;
    void UpdateTicketCount();
    void updateBySC_SET_MAP_ROTATION();
    void OnShowAutoMatchGuide();
    int checkChampionLeagueMapKind() const;
    void RemoveAllSeedItem();
    void updateScrollEventBanner();
    bool getOpenedByUser() const { return m_openedByUser; }

    // ---- badges ----
    void ShowBonusEvent();
    bool ShowNoviceBonusEvent();
    void ShowPieceBonusEvent();
    void ShowTimeLineBonusBuff();
    // The novice bonus's remaining-time text for a remaining number of seconds and rate x.
    static std::string noviceRemainText(int64_t remaining, float rate);

    // ---- Bluetooth ----
    void initBluetoothButton();
    void onBluetoothStart() override;
    void onBluetoothStop() override;
    void updateBluetoothRemainSec(int seconds) override;

    // ---- tutorial ----
    void ShowTutorialGuideEffect(SeedLayerItemValue* item);
    void SetVisibleTutorialGuideEffect(bool show);
    // Whether its next start shows its tutorial popup (the lobby clears it on each entry).
    bool getShowTutorialPopupOnStart() const { return m_showTutorialPopupOnStart; }
    void setShowTutorialPopupOnStart(bool v) { m_showTutorialPopupOnStart = v; }

    CCZqUILayer* getChannelLayer() const;

protected:
    cClassSelectScene() : cSceneBase(SCENE_CLASS_SELECT) {}

private:
    // Server messages, each a body the road has checked to hold the bytes it reads.
    void onTutorialClear(char* body, int length);
    void onFreeChargedDay(char* body, int length);
    void onJackpotRank(char* body, int length);
    bool playerMayEnter(int seed) const;
    void onOpenSeedEnd(engine::Node* node);
    void onCloseSeedEnd(engine::Node* node);
    void onOpenSeedLater(float dt);
    void onCloseSeedLater(float dt);
    void OnPieceWarningCommand(engine::Node* node, void* name);
    void OnTreasureTutorialCommand(engine::Node* node, void* name);
    void ShowPieceLimitWarning();
    void onBadgeEnd(engine::Node* node);
    void setupTreasureButton(CCZqUILayer* layer);

    int m_lastEnterSeedTag = -1;
    bool m_openState = false;
    bool m_openedByUser = false;
    std::string m_widestPanelLayer = "<_layer>everyone";
    std::map<int, SeedLayerItemValue*> m_seedItems;
    engine::Node* m_bluetoothStart = nullptr;
    engine::Node* m_bluetoothStop = nullptr;
    bool m_showTutorialPopupOnStart = false;

    // ---- the shop's buy popup over this screen ----
public:
    // The item shop's confirmation popup for an item, kind as the shop passes it.
    void ShowPopUp(int kind, const _ITEM_INFO* item, bool sale);
};
