#pragma once
// The card pack opening (instant popup 520): the closed pack, its opening animation with teaser
// effects for good cards, the cards revealed page by page (1, 3, 5 or 10 a page) with a
// staggered animation that a touch skips, and the result bar: flip all cards, a card's detail,
// the card inventory, buying the same pack again, sharing, or closing.
//
// Files: set-up, teasers, opening, commands, rebuy and keys in cCardBuyScene.cpp; the pages, the
// reveal, the buttons and the card turn in cCardBuyScenePages.cpp.
#include <cstdint>
#include <random>
#include <vector>

#include "ui/CCZqPopupEx.h"
#include "model/Account/AccountRecords.h"
#include "model/Account/OwnedItems.h"

class CardBuyResultUI;
class CCZqUILayerEx;
class CCZqSprite;
class cCardInfoScene;

enum enCardBuySkipType {
    CARDBUY_SKIP_NONE = 0,       // before the page reveal
    CARDBUY_SKIP_ALL = 1,        // everything revealed at once
    CARDBUY_SKIP_STAGGERED = 2,  // the staggered reveal
};

enum {
    CARDBUY_TYPE_NORMAL = 1,
    CARDBUY_TYPE_RARE = 2,
    CARDBUY_TYPE_LUCKY = 3,
    CARDBUY_TYPE_ADMIN = 4,
    CARDBUY_TYPE_SPECIAL = 5,
    CARDBUY_TYPE_CONFIRM = 6,
    CARDBUY_TYPE_VIP = 7,
    CARDBUY_TYPE_APPLY_EFFECTS = 8,
};

class cCardBuyScene : public CCZqPopupEx {
public:
    static constexpr const char* kFile = "spr/lobby_cardbuy.zqspr";
    // Children of the popup.
    static constexpr int kPageTag = 0, kDetailTag = 4, kDetailZ = 10;
    static constexpr int kFirstTeaserBackTag = 5, kFirstTeaserFrontTag = 6;
    static constexpr int kSecondTeaserBackTag = 7, kSecondTeaserFrontTag = 8, kBannerTag = 9;
    // Children of a card slot.
    static constexpr int kSlotLoopTag = 1, kSlotFaceTag = 2, kSlotBurstTag = 3;
    // The client options of the teaser chances (percent).
    static constexpr int kFirstTeaserOption = 26, kSecondTeaserOption = 27, kSecondAfterFirstOption = 28;
    static constexpr float kTeaserFadeSeconds = 0.5f;
    static constexpr float kButtonsAfterLastSeconds = 0.7f;
    static constexpr float kBlinkSeconds = 0.15f;
    static constexpr int kPageSize = 10;

    static cCardBuyScene* node();
    bool init() override;

    // The received cards (count records of 184 bytes), the pack kind and the bought item: builds
    // the frame, the result bar, the closed pack and the opening animation, and rolls the first
    // teaser. False when the frame cannot be built.
    bool InitCardBuy(int count, const stRONDEL_ITEM* records, int packKind, int itemId, bool rebuyAllowed);

    // ---- members with accessors ----
    virtual CardBuyResultUI* getResultLayer() const { return m_resultLayer; }
    virtual void setResultLayer(CardBuyResultUI* v) { m_resultLayer = v; }
    virtual CCZqUILayerEx* getBtnCardPack() const { return m_btnCardPack; }
    virtual void setBtnCardPack(CCZqUILayerEx* v) { m_btnCardPack = v; }
    virtual CCZqSprite* getOpenCardPack() const { return m_openCardPack; }
    virtual void setOpenCardPack(CCZqSprite* v) { m_openCardPack = v; }
    virtual int getBuyType() const { return m_buyType; }
    virtual void setBuyType(int v) { m_buyType = v; }
    virtual int getBuyCount() const { return m_buyCount; }
    virtual void setBuyCount(int v) { m_buyCount = v; }
    virtual int getCurCount() const { return m_curCount; }
    virtual void setCurCount(int v) { m_curCount = v; }
    virtual int getCardPackType() const { return m_cardPackType; }
    virtual void setCardPackType(int v) { m_cardPackType = v; }
    virtual const std::vector<stRONDEL_ITEM>& getBuyItemList() const { return m_buyItems; }
    virtual void setBuyItemList(const std::vector<stRONDEL_ITEM>& v) { m_buyItems = v; }
    virtual bool getIsTurn() const { return m_isTurn; }
    virtual void setIsTurn(bool v) { m_isTurn = v; }
    virtual int getCardBuyEffectState() const { return m_effectState; }
    virtual void setCardBuyEffectState(int v) { m_effectState = v; }
    virtual enCardBuySkipType getCardBuySkipType() const { return m_skipType; }
    virtual void setCardBuySkipType(enCardBuySkipType v) { m_skipType = v; }

    int getRepurchaseItemId() const { return m_repurchaseItemId; }

    // ---- layouts ----
    static int cardsOnPage(int buyType);
    static float cardScale(int buyType);
    static engine::Vec2 cardPosition(int buyType, int slot);
    static float staggerStep(int buyType);

    // -1 no teaser possible (pack kind or no card above A), else 1 when the roll is below the
    // chance (percent), 0 otherwise.
    int GetProbabilityCardBuyEffectState(int packKind, const std::vector<stRONDEL_ITEM>& cards, int64_t chance);
    // The teaser rolls' generator (seeded once).
    static std::mt19937& teaserRolls();

    // ---- the opening ----
    void StartCardBuy();
    void EndCardPackOpen(engine::Node* sender = nullptr);
    void StartCardOpen();
    void StartCardPackOpenEffect(engine::Node* slot);
    void EndCardPackOpenEffect(engine::Node* burst);
    void ShowButton();
    void HideButton();
    void SetCardTurn(bool turn);
    void Rebuy();
    // The page layer and its card slots (null / empty before the first page).
    engine::Node* getPage() const { return getChildByTag(kPageTag); }
    std::vector<engine::Node*> getSlots() const;

    void OnCommand(engine::Node* node, void* name);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;
    // Refreshes the paid-currency marks of the shown page's cards.
    void updatePaidCurrency();

protected:
    cCardBuyScene() = default;

private:
    void CardBuyPrevEffect();
    void CardOpenResultEffect();
    void addTeaser(const char* scene, int z, int tag);
    void choosePackScenes();
    void setupResultBar();
    void onResultCommand(engine::Node* node, void* name);
    void onSlotDelay(engine::Node* slot);
    void onLastSlotDone(engine::Node* slot);
    void closeWithReceive();
    void goToCardInventory();
    void openCardDetail(engine::Node* node);
    bool HaveCurrencyForItem(const _ITEM_INFO& item) const;
    bool pageHasSOrBetter() const;

    CardBuyResultUI* m_resultLayer = nullptr;
    CCZqUILayerEx* m_btnCardPack = nullptr;
    CCZqSprite* m_openCardPack = nullptr;
    int m_buyType = 0;
    int m_buyCount = 0;
    int m_curCount = 0;
    int m_cardPackType = 0;
    std::vector<stRONDEL_ITEM> m_buyItems;
    bool m_isTurn = false;
    int m_effectState = -1;
    enCardBuySkipType m_skipType = CARDBUY_SKIP_NONE;
    int m_packItemId = 0;
    int m_repurchaseItemId = 0;
    bool m_rebuyAllowed = false;
    // The cards the page faces draw (one per received record, kept for the popup's life).
    std::vector<cRondelItem> m_faceCards;
    cRondelItem m_blankCard;
    // The scenes chosen for the closed pack, the opening and the rare loop ("" none).
    std::string m_closedScene, m_openScene, m_rareScene;
};
