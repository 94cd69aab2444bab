#pragma once
// The item shop popup (the popup manager's instant popup 156 of the current scene): its main and
// sub tab and their switching, the slot lists, the family ring counter and sort menu, the tab
// marks and buttons, the buy popups it opens, whether a package may be listed, and the receiver
// of the shop's answers.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "ui/CCZqPopupEx.h"

struct _ITEM_INFO;
class cShopPuzzleLayer;
class CCZqUILayerEx;
struct ShopPackageRow;

class cItemShopTabPopup : public CCZqPopupEx {
public:
    // Opening the piece tab: the first-visit guide and the piece-count notice, each when due.
    void checkPieceTabEntry();
    // After the click (and to the script manager while its out-game layer runs):
    // "<btn>lobbyBack" (the lobby's back, or a script going to the lobby) goes back (goBack),
    // "<btn>lobbyExit" leaves for the lobby, "<btn>books" opens the encyclopedia, "<btn>coupon"
    // the SDK's coupon view, "<btn>hiddenShop" the lobby's hidden shop, and
    // "<btn>hiddenShop_dim" tells the player it is not open.
    void onCommand(engine::Ref* sender, const char* name) override;
    // The popup on the current scene, or null.
    static cItemShopTabPopup* getCurrentScenePopup();

    // Stores both without redrawing.
    void setTabInfo(int mainTab, int subTab);
    std::pair<int, int> getTabInfo() const { return {m_mainTab, m_subTab}; }
    // The buy popup of an item (instant popup 265) in a kind (1 buy, 7 success, 9 failure, ...);
    // an open buy popup of kind 1 stays when kind 1 is asked again. The item becomes the
    // selected one.
    static void showPopUp(int kind, const _ITEM_INFO* item, bool freeBuy);
    // The same for a hidden-shop product (nothing for null); the popup's parent scene is the
    // current scene.
    static void showPopUpForHiddenShop(int kind, const _ITEM_INFO* item);
    // False for the shop's own tag 156, else whether an instant popup 156 is registered.
    static bool isShowShopPopup(int tag);
    // A character card deck or card row with a count above 0.
    static bool checkIsCardItem(const ShopPackageRow& row);
    // Switches tabs (sub 0 picks the main tab's first: 4 on main 0, 6 on main 1, 1 on main 3);
    // a change of main tab asks for the limited sale list again. The piece page takes every tab
    // change and, as the piece tab opens, checks the first visit and the pieces' maximum; the
    // family tab's sort menu is reset, and the sale countdown runs on the limited tab.
    void UpdateTab(int mainTab, int subTab);
    static int defaultSubTab(int mainTab, int subTab);

    // On the package tab (2): the tab is shown again, the player is told the packages changed
    // (not while a reconnect holds the scene) and the package and buy popups close.
    void refreshPackageList();
    // On the dia tab (1, 6): every listed slot reads its event info again.
    void refreshDiaShopItems();
    // The piece tab's (3) purchase ended: with the new buy counts (true) or with the purchase
    // answer (false). The piece page ends its buy popup.
    void PieceItemBuyEnd(bool withCounts);
    // The piece shop's success notice of a product (instant popup 265); the product becomes the
    // selected item.
    static void showPopupPieceItemBuyResult(int kind, int pieceId);

    // The hidden-shop button of the button layer (174), by whether the lobby's hidden shop is
    // ready; animate plays its opening when it is.
    void UpdateHiddenShopButton(bool animate);

    // The package shop's row of the item selling now; without one, the piece shop's entry
    // decides by its on/off state.
    static bool isListablePackage(int itemId);

    // The package ticket popup opened by itself once from this shop.
    bool getPackageTicketShown() const { return m_packageTicketShown; }
    void setPackageTicketShown(bool shown) { m_packageTicketShown = shown; }

    // The slots of the shown tab by item id.
    const std::map<int, engine::Node*>& getSlotMap() const { return m_slotMap; }
    void setSlot(int itemId, engine::Node* holder) { m_slotMap[itemId] = holder; }
    void clearSlots() { m_slotMap.clear(); }

    // The shop can be open above any scene, so it receives every message itself: the purchase
    // answer 4102 (the bought records, the card pack opening, the skin notice, the success
    // notice in the shop or over the match, channel or dice scene that asked), the result 4100,
    // the furniture update 8242 and the piece wish answer 8275.
    static void OnReceive(int id, char* body, int length);

protected:
    cItemShopTabPopup() = default;
    // The back of "<btn>lobbyBack": nothing while the wait indicator is up; over a room or a
    // league scene the shop closes when the room move asked for it, else the lobby opens; over
    // other scenes the lobby's period reward, the card scene and the mission popup refresh and
    // the shop closes.
    void goBack();

private:
    // No tab before the first UpdateTab, so opening on any tab asks for the limited sale list.
    int m_mainTab = -1;
    int m_subTab = 0;
    bool m_packageTicketShown = false;
    // The piece shop page, child 158 of the frame's "<layer>piecelayer" (once).
    void addShopPuzzleLayer();
    std::map<int, engine::Node*> m_slotMap;

    // ---- the slot lists (cItemShopTabPopupList.cpp) ----
public:
    // Adds the list layers (161, 162 and 165 of "spr/lobby_bg.zqspr"), the six tab layers
    // (166-171), the sub-tab buttons (172, 173) and the hidden empty package notice (154);
    // missing ones are left out.
    void createListLayers();

    // ---- the shop's frame, marks and buttons (cItemShopTabPopupScreens.cpp) ----
public:
    static cItemShopTabPopup* node();
    // The shop's frame "shop_bg1" (its web view and the deck's recommendation closed first),
    // every layer of createUI, the new marks and the tabs; the sale countdown layer and the
    // family chat button. False without the frame's layout.
    bool initItemShopTabPopup(int mainTab, int subTab);
    // The list, tab and sub-tab layers, the family ring counter (163, hidden), the family sort
    // menu (164), the piece shop page and the button layer (174: books, coupon, hidden shop).
    void createUI();
    // The family ring counter and the sort menu show on the family tab only.
    void updateFamilyPoint(int mainTab);
    // "<btn>family" and its mark in every tab layer show for a family member only.
    void UpdateFamilyTab();
    // Hides the tab marks whose new-mark query is false.
    void UpdateShopTab();
    // UpdateShopTab and the sub-tab marks.
    void InitNewSign();
    void SetShopTabVisible(const char* controlName, bool visible);
    void updateTrophy(int mainTab);
    // The event banner of the tabs that have one (card packs, dia, clover, gold).
    bool checkShowTimeOutBox(int mainTab, int subTab);
    // The collection scene on the banner's tab.
    void ShowBanner();
    void OnCommandBannerItem(engine::Node* sender, void* command);
    void OnCommandWebview(engine::Node* sender, void* command);
    void OnSortMenuOpen(const engine::Rect& rect);
    void OnSortMenuClose(const engine::Rect& rect);
    // The family furniture in display order, kept by kind (all; stand, sofa, tea table, drawer by
    // furniture id / 1000 of 4, 5, 6, 8) and sorted by display order (0) or price (1).
    void OnSortMenuSortList(int order, int kind, int click);
    void onEnter() override;
    void onExit() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;
    // The frame's and the button layer's commands go to onCommand.
    void OnCommand(engine::Node* sender, void* command);

protected:
    // Everything but the tabs: the web view and the deck's recommendation closed, the frame,
    // createUI, the new marks, the sale countdown layer and the family chat button. False
    // without the frame's layout.
    bool build();
    // "<btn>lobbyExit": back to the lobby, or closing the shop and what it opened.
    void exitToLobby();
    // "<btn>books": the card and lucky-item encyclopedia (instant popup 92).
    void openBooks();
    // "<btn>probability": the probability page (instant popup 157).
    void openProbability();

public:
    // The list layer of the shown tab: 162 on tabs 2 and 4, 165 on tab 5, else 161.
    CCZqUILayerEx* getScrollUILayer() const;
    // Rebuilds the shown list from items (the inventory's list of the shop kind when null):
    // columns of one row (tabs 2, 4, 5) or two, the first row holding the first items. False
    // without the list layer.
    bool makeShopItems(int kind, const std::vector<const _ITEM_INFO*>* items = nullptr);
    void removeScrollItem();
    // Presses the buy button ("<btn>slotShop") of the shown row of an item, as a link into the
    // shop does: the row's buy popup opens and buying still takes the player's confirmation.
    // False, with a log line, when no shown row has the item or the row has no layout.
    bool pressItemRow(int itemId);
    // The sub tab of tabs 0 and 1: its buttons in layers 172 and 173 and its list (4 card packs,
    // 5 lucky items, 6 dia, 7 gold, 8 clover); 0-3 hide both button layers.
    void UpdateSubTab(int subTab);
    // The six tab buttons of every tab layer (166-171): "<btn>pack", "<btn>goods",
    // "<btn>Compose", "<btn>piece", "<btn>LimitedSale" (while the limited sale takes it) and
    // "<btn>family".
    void OnCommandMainTab(engine::Node* sender, void* command);
    // "<btn>charactercard", "<btn>luckyitem", "<btn>dia", "<btn>gold", "<btn>clover".
    void OnCommandSubTab(engine::Node* sender, void* command);
    // Shows the package tab again once the earliest listed package has ended.
    void endPackageSellTime(float dt);

    // ---- the piece tab's page ----
public:
    // The piece shop page (child 158 of the frame's "<layer>piecelayer"), or null.
    cShopPuzzleLayer* getShopPuzzleLayer() const;
};
