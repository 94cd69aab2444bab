#pragma once
// The room's item and deck panel: the main deck (single, or the two decks of dual control), the
// three instant items ticked for the match, the gold card and the angel card. The ticks live in
// cGlobal (item id or -1) so a rebuilt panel restores them; the panel only shows and checks.
#include <cstdint>

#include "ui/CCZqUILayerEx.h"
#include "screens/LuckyItem/cDeckScene.h"

struct INSTANT_PRICE_INFO;
struct _ITEM_INFO;
class cDeckInfo;
class CCZqLayer;
class cCardInfoScene;

class cRoomItemScene : public CCZqUILayerEx {
public:
    static constexpr const char* kFile = "spr/room.zqspr";
    static constexpr int kInstantItems = 3;
    static constexpr int kGoldCardIndex = 4;
    static constexpr int kDeckViewTag = 0;
    static constexpr int kToolTipTag = 1;
    static constexpr int kDualPopupZ = 2;
    // Buff effects: the angel card free, a number of free angel cards.
    static constexpr int kBuffFreeAngel = 5;
    static constexpr int kBuffFreeAngelCount = 12;
    static constexpr int kGoldCardAngel = 17;

    // Null when the layout cannot be built.
    static cRoomItemScene* node();
    ~cRoomItemScene() override;

    virtual CCZqUILayerEx* getAlert() const { return m_alert; }
    virtual void setAlert(CCZqUILayerEx* alert) { m_alert = alert; }
    virtual bool getDualControl() const { return m_dualControl; }
    virtual void setDualControl(bool dual) { m_dualControl = dual; }

    void UpdateBuyItem();
    void UpdateGoldCard();
    void updateMagicItemButton();
    void InitItemCheck();
    void SetCheck(int index, bool on);
    // True when the player lacks the money for instant item 0 to 2 or for the gold card (4).
    bool CheckMoney(int index);
    // The discounted prices of the ticked items, free or not.
    int64_t GetCheckCost();
    // Minus the discounted prices of the ticked items no buff makes free (the gold reserved).
    int64_t getReservedCoinCost();
    static int64_t getInstantItemDiscountMoney(int index, double price);
    void SetReady(bool ready);
    void SetUnCheckMessage(bool show);
    void UpdateEquip();
    void VisibleDualConvert(bool dual);
    void changeDualDeckMainSlot();
    void callbackChangeDualDeckMainSlot(engine::Node* node);
    int getDualMainSlot() const { return m_mainSlot; }
    // The dual deck popup over the current scene (room, champion or jackpot league).
    static void DualControlViewPopup();
    void ShowToolTip(int index, bool show);
    void EndToolTip();
    bool moveDeckScene(EDECK_TYPE deckType, DECK_INVEN_KIND kind);
    void OnCommandConvertWait(engine::Node* node, void* name);
    void closeMessageBox(engine::Node* node, void* name);
    void OnCommand(engine::Node* node, void* name);

    // ---- lookups shared with the gold and angel card popups ----
    // The selected seed when it is the champion channel (6), else the room's.
    static int lookupSeedType();
    // The channel's instant price row for the current control mode; null when none.
    static const INSTANT_PRICE_INFO* currentPriceRow();
    // An item record whose price is usable; a price that is not finite or does not fit 64 bits
    // counts as no record.
    static const _ITEM_INFO* pricedItem(int itemId);
    static int64_t wholePrice(const _ITEM_INFO* item);
    // The icon scene of a currency type, null for a type without one.
    static const char* currencyIconScene(int currencyType);
    static void setCurrencyIcon(CCZqUILayer* layer, const char* control, int currencyType);
    // The free angel card state after a fresh buff check: true when free. Runs `refresh` when
    // the free buffs have just run out.
    static bool angelCardIsFree(bool& refreshed);
    // A deck's card face sized to a box, as the deck views show it; null without the card. The
    // link lock is on for a private-group card whose deck does not apply its private skill.
    static cCardInfoScene* makeDeckCardView(cDeckInfo* deck, const engine::Size& size, bool* linkLock);
    // The room's panel, null elsewhere or without one.
    static cRoomItemScene* currentPanel();

protected:
    cRoomItemScene() = default;
    bool build();

private:
    static int freeBuffOf(int index);
    bool freeByBuff(int index) const;
    int64_t discountedPrice(int index) const;
    const _ITEM_INFO* instantItem(int index) const;
    void setChoice(int index, int value);
    int choice(int index) const;
    void buyAngelCard();
    void openGoldCardPopup();
    void showGoldCard(int kind, int mapKind);
    void reopenDualPopup(engine::Node* node);
    CCZqUILayerEx* buildSingleDeckView();
    CCZqUILayerEx* buildDualDeckView();
    void fillDeckItems(CCZqUILayer* view, cDeckInfo* deck);
    CCZqUILayer* currentDeckView() const;
    // The dual deck in front (the main slot's) and the other; false without both.
    bool mainDualDecks(cDeckInfo** main, cDeckInfo** other) const;

    CCZqUILayerEx* m_alert = nullptr;  // a child of the content
    bool m_dualControl = false;
    bool m_checks[kInstantItems] = {false, false, false};
    // [0] odd-even item, [1] withdraw booster, [2] double-dice booster, [3] the gold card's item.
    int m_itemIds[4] = {0, 0, 0, 0};
    int m_mainSlot = 0;
};
