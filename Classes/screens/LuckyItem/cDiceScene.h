#pragma once
// The dice scene (id 13): the player's dice skins, the equipped one and a selected one; equip,
// purchase, enchant and resale of a dice, and the answers that refresh or remove one.
#include <cstdint>
#include <string>

#include "ui/CCZqPopupEx.h"
#include "cDiceLayer.h"
#include "screens/Scene/cSceneBase.h"

struct _ITEM_INFO;
struct stRONDEL_ITEM;
class cDiceSceneList;
namespace engine {
class Scene;
}

class cDiceScene : public cSceneBase {
public:
    static engine::Scene* scene();
    static cDiceScene* node();
    static constexpr int kShopPopupTag = 265, kShopNoticeTag = 284, kUpgradePopupTag = 325;
    static constexpr int kDefaultDice = cDiceLayer::kDefaultDice, kTutorialDice = cDiceLayer::kTutorialDice;
    // The shop popup of a kind about a dice record over the current scene: kinds 7 and 9 close
    // popup 265 and stand under 284, the others under 265. The record becomes the selected item.
    static void ShowPopUp(int kind, const _ITEM_INFO* item);

    // After an equip change: reads the equipped dice (item id, enchant level) of the own player,
    // drops the selection and the max comparison and shows the equipped dice again, with the
    // slide effect when asked.
    void UpdateEquipDice(bool effect, bool flag);
    int getEquipDiceItemInfoUID() const { return m_equipDiceItemInfoUID; }
    int getEquipDiceEnchantNum() const { return m_equipDiceEnchantNum; }

    // The list for the current tab; while social-point event 11 runs and the item change is not
    // yet told, tells the server (3227) and clears the lobby's pending social-point notice.
    void UpdateDiceScene(bool flag);
    void OnReconnectBeforeProcess() override;
    void OnReconnectAfterProcess() override;
    int getCurrentTab() const { return m_tab; }
    // The enchant answer: the upgrade popup for levels 1, 4 and 9, else the "s2103" notice.
    static void ShowDiceEnchantNotice(int level, const stRONDEL_ITEM& record);

    // --- the screen: the tab bar (294) and the dice layer (293) ---
    static constexpr int kTabBarTag = 294, kDiceLayerTag = 293, kDictionaryTag = 239;
    cDiceLayer* getDiceLayer() const;
    // The dice layer's list, or null.
    cDiceSceneList* getDiceListLayer() const;
    // The tab bar for the current tab; on the normal tab with its VIP new mark.
    void UpdateTabButtons();
    // The tab bar's "<_scene>vipdice" shown and playing exactly while a VIP dice is new.
    void UpdateVipNewMark();
    // While the dice guide runs (scene commands) or the guide script's layer is up (layer
    // commands), the command goes to the script manager instead; true when it went.
    static bool GiveToScript(engine::Node* node, const char* name, bool sceneCommand);
    // Plays the dice tutorial while it is not cleared; true when it started.
    bool CheckTutorialPlay();
    // The timed event notice of the dice shop (event banner kind 6) on the scene.
    void ShowTimeOutBox();
    bool OnInit() override;
    void OnStartScene() override;
    // The back key, when the scene manager allows it, acts as "<btn>lobbyBack".
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;
    void OnCommand(engine::Node* node, void* command);

    void OnReceive(int id, char* body, int length) override;
    void onDiceRefresh(char* body, int length);
    void onDiceSold(char* body, int length);

protected:
    cDiceScene() : cSceneBase(SCENE_INVENTORYDICE) {}

private:
    int m_equipDiceItemInfoUID = -1;
    int m_equipDiceEnchantNum = -1;
    int m_tab = 0;
    bool m_built = false;
};

// The message after an enchant to level 1, 4 or 9: one text and an ok button that closes it.
class cDiceUpgradePopup : public CCZqPopupEx {
public:
    static cDiceUpgradePopup* node();
    bool InitDiceUpgradePopup(int level, const stRONDEL_ITEM& record);
    void OnCommand(engine::Node* node, void* command);
    const std::string& getInfoText() const { return m_info; }

private:
    cDiceUpgradePopup() = default;
    std::string m_info;
};
