#pragma once
// The jewel tab of the character-card scene (child 400): a card with sockets is chosen, a jewel
// of the owned jewels is bound into a matching socket for gold or coins, and jewels are picked
// for a sale. The tab runs a small state machine (no card, card, socket shown, sale, sale sent,
// trade) that decides which panel a jewel tap reaches.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ui/CCZqNode.h"
#include "model/Account/AccountRecords.h"

class CCZqUILayerEx;
class cCardInfoScene;
class cJewelItem;
class cJewelCardListLayer;
class cJewelItemListLayer;
class cRondelItem;
struct JEWEL_INFO;

class cSlotItemLayer;

class cCharacterCardJewelLayer : public CCZqLayer {
public:
    static constexpr const char* kFile = "spr/lobby_card_jewel.zqspr";
    // States of the tab.
    enum INVENTORY_JEWEL_STATE {
        kStateNoCard = 1,
        kStateCard = 2,
        kStateSocket = 3,  // a socket of the chosen card is shown (take-out view)
        kStateSell = 4,
        kStateSellSent = 5,  // waiting for the sale answer
        kStateTrade = 6,
    };
    // Jewel list kinds.
    static constexpr int kListNormal = 0;
    static constexpr int kListUnique = 1;
    static constexpr int kListUnset = 2;
    static constexpr int kUniqueMinCells = 27;
    // Jewels of this group fit any socket.
    static constexpr int kCommonGroup = 10;
    // Instant popups of the tab.
    static constexpr int kBindPopupTag = 433;
    static constexpr int kReplacePopupTag = 434;
    static constexpr int kUnequipPopupTag = 435;
    static constexpr int kTradeBoxPopupTag = 436;
    static constexpr int kTradeConfirmTag = 437;
    static constexpr int kReceivedPopupTag = 438;
    static constexpr int kSellResultTag = 439;
    static constexpr int kUniqueWarningTag = 393;
    static constexpr int kGuidePopupTag = 442;
    static constexpr int kJewelListTag = 6;
    // The effects on the jewel list's trade and sale buttons.
    static constexpr const char* kButtonEffectScene = "selectCardBtn_eft";
    static constexpr int kTradeEffectTag = 3;
    static constexpr int kSellEffectTag = 4;
    static constexpr int kNewMarkTag = 5;

    // One cell of the jewel list: its jewel (0 for an empty cell) and the count it shows.
    struct JewelCell {
        int32_t jewelID;
        int32_t shown;
    };

    static cCharacterCardJewelLayer* node();
    ~cCharacterCardJewelLayer() override;
    // Builds the panels; the card scene calls it once.
    void InitJewelView();

    // ---- state ----
    int geteJewelState() const { return m_eJewelState; }
    // Stores s, the current state becoming the previous one; 1 and 2 follow the chosen card.
    void changeJewelState(int s);
    int getJewelInvenListType() const { return m_listType; }
    int64_t getSelectCardOwnItemUID() const { return m_cardUID; }
    int getiSelectSocketNum() const { return m_socket; }
    int getiSelectJewelID() const { return m_jewelID; }
    void setiSelectJewelID(int jewelId) { m_jewelID = jewelId; }
    void ClearSelectJewelID() { m_jewelID = 0; }

    // ---- the card scene's calls ----
    void setDefaultJewelUI();
    void UpdateInventoryJewel();
    void UpdateInventoryCardList();
    void UpdateOwnedJewelList(int listType);
    void changeJewelInventoryTab(int listType);
    void UpdateInventoryState();
    void JewelChangeUIUpdate(int state);
    // Jewel id in socket (0-2) of the card's binding; 0 when none.
    int GetBindJewelID(int64_t cardUid, int socket) const;
    void OnKeyBack();

    // ---- cards ----
    const std::vector<int64_t>& getCardList() const { return m_cards; }
    void checkSelectItem(int64_t uid);
    void ShowSelectEquip(int64_t uid);
    void RestoreSelectEquip();
    // True while a chosen card is shown in the target panel.
    bool getIsSelectShow() const { return m_selectShow; }
    // The card list's sort kind (the inventory's sort codes).
    int getSortType() const { return m_sortType; }
    void setSortType(int kind) { m_sortType = kind; }
    // Marks a card cell as the guide's target: the selection mark over its background.
    static constexpr const char* kTargetMarkFile = "spr/lobby_card_enchant.zqspr";
    static constexpr const char* kTargetMarkScene = "card_enchant_selected";
    static constexpr int kTargetMarkTag = 2;
    static constexpr int kTargetMarkZ = 100;
    void AddTargetUI(cCardInfoScene* face);

    // ---- jewels ----
    const std::vector<JewelCell>& getJewelCells() const { return m_cells; }
    // Number of the jewel chosen (0 when not chosen).
    int getSelectCount(int jewelId) const;
    void setEmptySelectJewelList();
    void RefreshJewelList(int jewelId, bool clearAll);
    void setAttachUIJewelInfo(int jewelId);
    void setJewelEquipUI(int jewelId);
    void setJewelSellUI(int jewelId);
    // The sale value of the selection: the sum of count × resell value.
    int64_t getSellValue() const;
    void SelectJewelInfo(int jewelId);
    void SendJewelSell();
    void ShowJewelSellComplitePopup(int currencyKind, int64_t amount);

    // ---- sockets, take-out and the animation ends (cCharacterCardJewelSockets.cpp) ----
    static constexpr int kTargetFaceTag = 1;
    // The chosen card's face in the target panel, or null.
    cCardInfoScene* getTargetCardFace() const;
    // A socket of the chosen card's face was tapped: state 3 and the take-out panel.
    void OnSocketTap(int socket);
    void setJewelUnEquipUI(int socket, int jewelId);
    void ShowUnequipPopup();
    void onCommandUnequipPopup(engine::Node* node, void* command);
    // The take-out animation of the chosen jewel from the chosen socket over the chosen card's face
    // (instant popup 414).
    void showUnequipEffect();
    // The bind animation of jewel into socket of the chosen card (instant popup 413); false when
    // it could not start.
    bool showBindEffect(bool success, int socket, int jewelId);
    // The end of the bind animation: the state cleared, both lists rebuilt, the equip panel empty.
    void EndBindJewel();
    // The end of the take-out animation: the lists rebuilt, state 2, the chosen card shown again.
    void EndUnequipJewel();

    // The received jewel of a trade (instant popup 438): its icon, name and ability text.
    void ShowTradeReceivePopup(int jewelId);

    // ---- the trade (cCharacterCardJewelTrade.cpp) ----
    int getSelectTradeBoxIndex() const { return m_tradeBox; }
    // The number of jewels chosen, over every kind.
    int getSelectTotal() const;
    // The box choice (instant popup 436).
    void ShowJewelChangePopup();
    void onCommandTradeBox(engine::Node* node, void* command);
    // The trade panel of box; jewelId (above 0) is offered to the trade first.
    void setJewelChangeUI(int box, int jewelId);
    // The confirmation of a full trade (instant popup 437); its ok sends the trade.
    void ShowTradeConfirmPopup();
    void onCommandTradeConfirm(engine::Node* node, void* command);
    void SendJewelTrade();
    // The trade answer: the received box opens (instant popup 392) and the box choice is reset.
    void ShowJewelTradeBoxEffect(int jewelId);

    // ---- panels and popups ----
    CCZqUILayerEx* getPanel(const char* scene) const;
    // The jewel list (child 6), its scroll holding one cell per jewel cell.
    cJewelItemListLayer* getJewelListLayer() const;
    // The card list (child 7): one "jewel_cardList_Item" cell per listed card, its face (tag 0 in
    // "<layer>item") with sockets, cover, lock, buff, treasure and equip marks, made as the cell
    // scrolls into view.
    static constexpr int kCardListTag = 7;
    static constexpr const char* kCardCellScene = "jewel_cardList_Item";
    cJewelCardListLayer* getCardListLayer() const;
    // The face of the listed card, or null (also while its cell has not come into view).
    cCardInfoScene* getListedCardFace(int64_t uid) const;
    // Makes the face of a card cell coming into view, marked when its card is the chosen one.
    void fillCardCell(cSlotItemLayer* cell, engine::Node* itemLayer);
    void OnCommand(engine::Node* node, void* command);
    void OnCommandJewelInventory(engine::Node* node, void* command);
    void onCommandSelectPopup(engine::Node* node, void* command);
    void onCommandSellWarning(engine::Node* node, void* command);
    void onCommandClose(engine::Node* node, void* command);
    void onCommandReceived(engine::Node* node, void* command);

protected:
    cCharacterCardJewelLayer() = default;

private:
    // An owned card, or while a guide runs one of its dummy cards.
    static cRondelItem* cardOf(int64_t uid);
    void addSelect(int jewelId);
    void removeSelect(int jewelId);
    void moveShown(int jewelId, int delta);
    void showPanels(bool equip, bool sell, bool unequip, bool trade);
    void ShowInsertPopup();
    void ShowChangePopup();
    const JEWEL_INFO* chosenInfo() const;
    void closeJewelPopups();
    void putTargetFace();
    void drawJewelCells();
    void drawCardCells();
    // The chosen jewels as cells in the panel's "<scroll>cardslot".
    void drawSelectionCells(CCZqUILayerEx* panel);
    void markTradeSlotLine();
    // The selection copied into the request map a sale or trade sends.
    void copySelectionForServer();
    // The target panel's "choose a card" prompt, looping while shown.
    void loopPrompt(bool on);
    // The chosen card's cell highlighted, every cell's sockets drawn again.
    void markChosenCard();

    int m_eJewelState = kStateNoCard;
    int m_JewelPreviousState = kStateNoCard;
    int m_listType = kListUnset;
    int64_t m_cardUID = -1;
    int m_socket = -1;
    int m_jewelID = 0;
    int m_sortType = 0;
    int m_tradeBox = 0;
    bool m_selectShow = false;
    // Jewel id → number chosen, in the order first chosen.
    std::vector<stRONDEL_JEWEL> m_selection;
    // The copy of the selection a sale sends (owned by the layer).
    std::map<int, cJewelItem*> m_sendServerJewel;
    std::vector<int64_t> m_cards;
    std::vector<JewelCell> m_cells;
    std::vector<CCZqUILayerEx*> m_panels;
};
