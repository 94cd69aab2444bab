#pragma once
// The dice scene's working layer (tag 293 of the scene): the equipped-dice panel (0), the
// selected-dice panel (1), the effect panel (2), the dice list (3) and the slide effects (4-6);
// the selection, the list view and the max comparison; equip, purchase, enchant and resale.
#include <cstdint>
#include <vector>

#include "ui/CCZqNode.h"

struct _ITEM_INFO;
class CCZqUILayer;
class cDiceSceneList;

class cDiceLayer : public CCZqLayer {
public:
    static cDiceLayer* create();
    bool init() override;
    static constexpr int kDefaultDice = 60009, kTutorialDice = 65000;
    static constexpr int kResaleBoxTag = 274, kUnequipBoxTag = 789;
    enum PanelTag { kEquipPanel = 0, kSelectPanel = 1, kEffectPanel = 2, kListTag = 3 };
    // The slide effects, drawn over the panels.
    enum SlideTag { kEquipSlideTag = 4, kSelectSlideTag = 5, kReclickSlideTag = 6 };
    static constexpr int kSlideZ = 9;

    // --- the dice list ---
    // Every dice record (item type 3).
    static void GetDiceInfoList(std::vector<const _ITEM_INFO*>& out);
    // Owned; or, with view, on sale and, for an event-sale record, with an enabled event store.
    static bool CheckShowDice(const _ITEM_INFO* row, bool view);
    // Rebuilds the list for a tab (1: VIP): during the guide script dice 65000 first, else new
    // dice first, then by display order; the selection and the max comparison end.
    void UpdateInventoryDice(int tab, bool flag);
    // Every listed dice (true) or the owned ones only (false).
    void SelectDiceList(bool view);
    int getListMode() const { return m_listMode; }
    // Owned dice among all dice records.
    static int getOwnedDiceCount();
    // The list (tag 3), or null.
    cDiceSceneList* getDiceListLayer() const;

    // --- the panels ---
    // The selection -1 and the max comparison off, then the panels (after an equip change).
    void UpdateEquipDice(bool effect, bool flag);
    // Redraws the panels; with effect, and on a first selection, the shown panel slides in
    // (flag: the equipped panel stays where it is).
    void UpdateDiceInfo(bool effect, bool flag);
    // The panel under a tag, or null.
    CCZqUILayer* getPanel(int tag) const;
    // Redraws the three panels for the selection and the equipped dice, and the list's covers,
    // owned count and sell button (keepFill: the equipped dice's gauges keep their fill).
    void UpdatePanels(bool keepFill = false);
    // Plays a slide effect once and moves the panel from the effect's "<layer>startlayer" to its
    // "<layer>endlayer" over its "MoveTime" (skipMove: the panel stays).
    void SlidePanel(int panelTag, const char* effect, int effectTag, bool skipMove);
    // Two equipped dice thrown in the effect panel's "<layer>diceef".
    void RunThrowDice();

    // --- actions ---
    // The selected dice (-1 none, the panels then show the equipped one). -1 and the equipped
    // dice are ignored; the same id again clears the selection.
    void SelectDiceItem(int itemId);
    int getSelectDiceItem() const { return m_selectItemId; }
    // The equipped dice's item id of the lobby player (the guide's dice while its layer is up).
    static int GetEquipDiceUID();
    // Equips an owned dice, or asks with uid -1 for one not owned.
    static void DiceEquipLogic(int itemId);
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
    // Max comparison on and off; refused with "v58_1321".
    void ToggleMaxComparison();
    void OnCommandPanel(engine::Node* node, void* command);

private:
    cDiceLayer() = default;
    int m_selectItemId = -1;
    int m_listMode = 0;
    bool m_maxComparison = false;
    bool m_listView = true;
    std::vector<int> m_listed;
    int64_t m_resaleUID = 0;
};
