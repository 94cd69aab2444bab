#pragma once
// One slot of a shop list: the item's picture, name, description, price, event marks, the
// free-buy state with its countdown and the event timers; a press starts the purchase.
#include <cstdint>

#include "ui/CCZqNode.h"
#include "model/Shop/cFreeBuy.h"
#include "model/Data/ItemRecords.h"

class CCZqUILayerEx;
class cEventStoreInfo;
namespace engine {
class Node;
}

class cShopItemScene : public CCZqLayer {
public:
    static cShopItemScene* node();
    bool init() override;

    virtual engine::Node* getShopScene() const { return m_shopScene; }
    virtual void setShopScene(engine::Node* scene) { m_shopScene = scene; }
    virtual cEventStoreInfo* getEventStoreInfo() const { return m_eventStoreInfo; }
    virtual void setEventStoreInfo(cEventStoreInfo* info) { m_eventStoreInfo = info; }
    virtual int getColumnIdx() const { return m_columnIdx; }
    virtual void setColumnIdx(int column) { m_columnIdx = column; }
    virtual bool getIsNew() const { return m_isNew; }
    virtual void setIsNew(bool on) { m_isNew = on; }
    virtual bool getIsHot() const { return m_isHot; }
    virtual void setIsHot(bool on) { m_isHot = on; }
    virtual int getBonusDuration() const { return m_bonusDuration; }
    virtual void setBonusDuration(int days) { m_bonusDuration = days; }
    virtual bool getIsFriendGiftMode() const { return m_friendGiftMode; }
    virtual void setIsFriendGiftMode(bool on) { m_friendGiftMode = on; }

    // Builds the slot for an item (nothing for null); earlier event timers stop.
    void InitItemShop(int column, const _ITEM_INFO* item, engine::Node* parent, bool mode, bool many);
    void _UpdateItemInfo(bool many);
    void UpdateItemEventInfo();
    void updatePackageShopItemUI(int itemId);
    void CheckBuyConfirmPopup();
    // True when the player lacks the price in coins, money, hearts or dust; false otherwise.
    bool CheckMoney() const;
    void OnCommand(engine::Node* sender, void* command);
    // The lucky mileage mark of a coin-priced lucky item: the bonus notice, or a blinking mark
    // when the store row sells five.
    void CheckLuckyMileageBonus();

    void UpdateNextFreeBuyTime(engine::Node* button = nullptr);
    void updateNextFreeBuyTime(float dt);
    void StartEventTime(float dt);
    void EndEventTime(float dt);
    void autoScrollShopSlot();

    static int getFirstRewardItem(const cEventStoreInfo* entry);
    static std::string getRewardItemText(const cEventStoreInfo* entry);

    // The row shown (the event's replacement row when there is one, else the given row).
    const _ITEM_INFO* GetItemInfo() const { return &m_shownItem; }
    // The layout layer (child tag 1), or null.
    CCZqUILayerEx* getUILayer() const;

protected:
    cShopItemScene() = default;
    // A package slot's ticket lines: the automatic ticket popup, the held ticket's days left and
    // today's reward, the free-draw mark. False without a current scene or a package row.
    bool updatePackageTicket(CCZqUILayerEx* layout);
    // A family furniture slot: the buff's picture, the size mark, owned furniture sold out, the
    // price and the furniture's label (new, hot or event).
    void updateFurnitureLines(CCZqUILayerEx* layout, const _ITEM_INFO& item);

private:
    engine::Node* m_shopScene = nullptr;
    cEventStoreInfo* m_eventStoreInfo = nullptr;
    int m_columnIdx = 0;
    bool m_isNew = false;
    bool m_isHot = false;
    int m_bonusDuration = 0;
    bool m_friendGiftMode = false;
    bool m_mode = false;
    cFreeBuy m_freeBuy;
    _ITEM_INFO m_givenItem{};
    _ITEM_INFO m_shownItem{};
};
