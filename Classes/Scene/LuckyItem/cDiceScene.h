#pragma once
// The dice scene (id 13): the player's dice skins, the equipped one and a selected one; equip,
// purchase, enchant and resale of a dice, and the answers that refresh or remove one.
#include <cstdint>
#include <string>
#include <vector>

#include "RenderBridge/CCZqPopupEx.h"
#include "Scene/cSceneBase.h"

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
    static constexpr int kShopPopupTag = 265, kShopNoticeTag = 284, kResaleBoxTag = 274, kUpgradePopupTag = 325,
                         kUnequipBoxTag = 789;
    static constexpr int kDefaultDice = 60009;
    // The shop popup of a kind about a dice record over the current scene: kinds 7 and 9 close
    // popup 265 and stand under 284, the others under 265. The record becomes the selected item.
    static void ShowPopUp(int kind, const _ITEM_INFO* item);

    // --- equipped dice ---
    // After an equip change: drops the selection (-1) and the max comparison and shows the
    // equipped dice again, with the slide effect when asked.
    void UpdateEquipDice(bool effect, bool flag);
    // Reads the equipped dice (item id, enchant level) of the own player into the screen. With
    // effect, and on a first selection, the shown panel slides in (flag: the equipped panel
    // stays where it is).
    void UpdateDiceInfo(bool effect = false, bool flag = false);
    int getSelectDiceIndex() const { return m_selectDiceIndex; }
    void setSelectDiceIndex(int index) { m_selectDiceIndex = index; }
    int getEquipDiceItemInfoUID() const { return m_equipDiceItemInfoUID; }
    int getEquipDiceEnchantNum() const { return m_equipDiceEnchantNum; }

    // --- the dice list ---
    static constexpr int kTutorialDice = 65000;
    // Every dice record (item type 3).
    static void GetDiceInfoList(std::vector<const _ITEM_INFO*>& out);
    // Owned; or, with view, on sale and, for an event-sale record, with an enabled event store.
    static bool CheckShowDice(const _ITEM_INFO* row, bool view);
    // Rebuilds the list for a tab: during the guide script dice 65000 first, else new dice first,
    // then by display order; the selection and the max comparison end.
    void UpdateInventoryDice(int tab, bool flag);
    // The list for the current tab; while social-point event 11 runs and the item change is not
    // yet told, tells the server (3227) and clears the lobby's pending social-point notice.
    void UpdateDiceScene(bool flag);
    void OnReconnectBeforeProcess() override;
    void OnReconnectAfterProcess() override;
    // Every listed dice (true) or the owned ones only (false).
    void SelectDiceList(bool view);
    const std::vector<int>& getListedDice() const { return m_listed; }
    // Owned dice among all dice records.
    int getOwnedDiceCount() const;
    int getCurrentTab() const { return m_tab; }

    // --- actions ---
    // The selected dice (-1 none, the panels then show the equipped one). -1 and the equipped
    // dice are ignored; the same id again clears the selection.
    void SelectDiceItem(int itemId);
    int getSelectDiceItem() const { return m_selectItemId; }
    // The equipped dice's item id of the lobby player.
    int GetEquipDiceUID() const;
    // Equips an owned dice, or asks with uid -1 for one not owned.
    void DiceEquipLogic(int itemId);
    // Enchants the equipped dice: refused for the default dice, the gold page when short.
    void EnchantEquipDice();
    // Buys the selected dice: the level price (kind 3), else the dia price, else the dia page.
    void BuySelectDice();
    // The throw preview of the selected dice (the equipped one without a selection).
    void OpenThrowPreview();
    // Sells an owned dice: a deck holding it opens the unequip box; else the resale box.
    void DiceResell(int itemId);
    // The resale box with the price of the owned dice; false (nothing shown) when a level of
    // its enchant-resale table is missing. flags: 2 the treasure mode's dice, 4 event sale.
    bool DiceResellCheckPrice(int64_t uid, int flags);
    // The price: the enchant resale values below its level x the upgrade rate, plus the sell
    // price x the rate; -1 when a level has no resale value.
    static float DiceResellPrice(int itemId, int enchantNum);
    void OnCommandResell(engine::Node* node, void* command);
    // Whether the max comparison is refused (the dice already at their maximum).
    bool CheckDiceMaxCondition() const;
    bool getMaxComparison() const { return m_maxComparison; }
    // Max comparison on and off; refused with "v58_1321".
    void ToggleMaxComparison();
    // The enchant answer: the upgrade popup for levels 1, 4 and 9, else the "s2103" notice.
    static void ShowDiceEnchantNotice(int level, const stRONDEL_ITEM& record);

    // --- the screen: the tab bar (294) and the dice layer (293) with the equipped (0), selected
    // (1) and effect (2) panels ---
    static constexpr int kTabBarTag = 294, kDiceLayerTag = 293, kDictionaryTag = 239;
    enum PanelTag { kEquipPanel = 0, kSelectPanel = 1, kEffectPanel = 2, kListTag = 3 };
    // The slide effects of the dice layer, drawn over the panels.
    enum SlideTag { kEquipSlideTag = 4, kSelectSlideTag = 5, kReclickSlideTag = 6 };
    static constexpr int kSlideZ = 9;
    // Plays a slide effect once and moves the panel from the effect's "<layer>startlayer" to its
    // "<layer>endlayer" over its "MoveTime" (skipMove: the panel stays).
    void SlidePanel(int panelTag, const char* effect, int effectTag, bool skipMove);
    // The tab bar for the current tab; on the normal tab with its VIP new mark.
    void UpdateTabButtons();
    // The tab bar's "<_scene>vipdice" shown and playing exactly while a VIP dice is new.
    void UpdateVipNewMark();
    // While the dice guide runs (scene commands) or the guide script's layer is up (panel
    // commands), the command goes to the script manager instead; true when it went.
    bool GiveToScript(engine::Node* node, const char* name, bool sceneCommand);
    bool OnInit() override;
    void OnStartScene() override;
    // The panel under a tag, or null.
    CCZqUILayer* getPanel(int tag) const;
    // Redraws the three panels for the selection and the equipped dice, and the list's covers,
    // owned count and sell button.
    void UpdatePanels();
    // Two equipped dice thrown in the effect panel's "<layer>diceef".
    void RunThrowDice();
    // The list (tag 3) of the dice layer, or null.
    cDiceSceneList* getDiceListLayer() const;
    void OnCommand(engine::Node* node, void* command);
    void OnCommandPanel(engine::Node* node, void* command);

    void OnReceive(int id, char* body, int length) override;
    void onDiceRefresh(char* body, int length);
    void onDiceSold(char* body, int length);

protected:
    cDiceScene() : cSceneBase(SCENE_INVENTORYDICE) {}

private:
    int m_selectDiceIndex = -1;
    int m_equipDiceItemInfoUID = -1;
    int m_equipDiceEnchantNum = -1;
    int m_selectItemId = -1;
    int m_tab = 0;
    bool m_listView = true;
    std::vector<int> m_listed;
    bool m_built = false;
    int64_t m_resaleUID = 0;
    bool m_maxComparison = false;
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
