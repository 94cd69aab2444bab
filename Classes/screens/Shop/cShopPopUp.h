#pragma once
// The shop's confirmation popup for one item (instant popup 265, or 284 above the screens that
// open it themselves): name, bonus, price and currency icon, and the purchase request; kinds 7
// and 9 are the success and failure notices, kind 12 takes a mailed item. The buy kinds 1-4
// carry their prices, the dice level lock, the special pack's card names, an event entry's
// reward list (each row opening its item list) with its bonus badge, and the item picture.
#include "screens/Common/cMessageBox.h"
#include <string>
#include <vector>

#include "ui/CCZqPopupEx.h"
#include "ui/CCZqScrollLayer.h"
#include "shell/SceneID.h"

struct _ITEM_INFO;

class cShopPopUp : public CCZqPopupEx, public CCZqScrollLayerDelegate {
public:
    // Kinds and their layouts in "spr/lobby_pop.zqspr".
    enum {
        kKindBuy = 1,          // "shopBuy"
        kKindBuyTwoPrices = 2, // "shopBuy2"
        kKindBuyDice = 3,      // "shopBuy3"
        kKindSpecialPack = 4,  // "shopBuy_SPECIAL"
        kKindSuccess = 7,      // "shopSuccess"
        kKindError = 9,        // "shopErorr"
        kKindGiftAccept = 12,  // "shopGiftAccept"
    };

    static cShopPopUp* node();
    bool init() override;

    virtual SCENE getParentSceneID() const { return m_parentSceneID; }
    virtual void setParentSceneID(SCENE id) { m_parentSceneID = id; }
    virtual engine::Node* getParentScene() const { return m_parentScene; }
    virtual void setParentScene(engine::Node* scene) { m_parentScene = scene; }
    virtual int getPopupType() const { return m_popupType; }
    virtual void setPopupType(int kind) { m_popupType = kind; }
    virtual bool getSale() const { return m_sale; }
    virtual void setSale(bool sale) { m_sale = sale; }
    virtual int getCategory() const { return m_category; }
    virtual void setCategory(int category) { m_category = category; }
    // No kind of this popup lists friend rows, so the scroll notice has nothing to act on.
    void scrollOnChangeVisible(engine::Node* item, bool visible) override { (void)item, (void)visible; }

    // False for kind 0 or an unknown kind, or when the layout cannot be loaded.
    bool InitShopPopUp(bool hiddenShop, engine::Node* parent, int kind, const _ITEM_INFO* item, bool sale,
                       bool freeBuy);
    void UpdatePopUpInfo();
    void UpdateRewardInfo();
    std::string GetPurchaseName() const;
    // The piece shop's success notice for a piece-store entry; false without it or its layout.
    bool InitShopPopUp(int pieceId);
    // The names of the cards a pack of that probability type can give, as text keys.
    std::vector<std::string> GetIndexCardProbability(int probabilityType) const;
    // The pack's card names, n / 6 per row joined by ", ", rows by new lines.
    std::string GetNamesSpecialCardPack(const _ITEM_INFO* item) const;
    void getGift();
    void OnCommand(engine::Node* node, void* command);
    void CloseShopPopUp();

    int getItemId() const { return m_itemId; }
    bool getHiddenShop() const { return m_hiddenShop; }
    bool getFreeBuy() const { return m_freeBuy; }
    // The layout scene of a kind, or null for kinds without one.
    static const char* layoutOfKind(int kind);

    // A purchase press sends one request: the purchase buttons stay disabled from the send until
    // the purchase answer or a result arrives (PurchaseAnswered) or the reply time-out passes.
    static void PurchaseAnswered();
    ~cShopPopUp() override;

protected:
    cShopPopUp() = default;

private:
    const _ITEM_INFO* item() const;
    void fillBuyKinds(const _ITEM_INFO& row, int level);
    void sendPurchase(const _ITEM_INFO& row, bool directDia, bool useStoreKind);
    int64_t diaPrice(const _ITEM_INFO& row) const;
    void setText(const char* control, const std::string& text);
    void showControl(const char* control, bool shown);

    void fillSpecialPack(const _ITEM_INFO& row);
    void fillMail();
    void acceptMail();
    // The item list of the event entry's reward of that row (1-10), when its block key is "0".
    void showRewardList(int index);
    void holdPurchaseButtons();
    void releasePurchaseButtons(float dt = 0);

    bool m_awaitingPurchase = false;
    // The layout's own title, a format for the purchase name, kept for every refresh.
    std::string m_titleFormat;
    bool m_titleFormatKept = false;
    // The purchase buttons this popup disabled itself (a level lock stays as it was).
    std::vector<engine::Node*> m_heldButtons;
    SCENE m_parentSceneID = SCENE_NONE;
    engine::Node* m_parentScene = nullptr;
    int m_popupType = 0;
    bool m_sale = false;
    int m_category = 0;
    int m_itemId = -1;
    bool m_hiddenShop = false;
    bool m_freeBuy = false;
};

// The cube-limit box's answer when no mail row opened the receive popup: its yes takes the
// selected mail; the box holds it.
class CubeLimitMailHandler : public MessageBoxCallbackObject {
public:
    void OnCommand(engine::Node* sender, void* command) override;
};
