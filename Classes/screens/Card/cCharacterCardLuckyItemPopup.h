#pragma once
// The encyclopedia popup: its card tab lists every shown character card of the dictionary at
// its grade, filtered by grade and mark and sorted by the bar's choice, optionally restricted to
// one exclusive set; it keeps a history of views (0 list, 1 card detail, 2 comparison choice,
// 3 comparison detail, 4 illustration) that "<btn>back" walks back. The lucky-item tab lists every
// shown lucky item, filtered by grade and mark and sorted by grade, number order or order number,
// and shows one item's detail.
#include <list>
#include <map>
#include <string>
#include <vector>

#include "cDictionaryListPopup.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/InterfaceTableRecords.h"

class CCZqUILayerEx;

enum eENCYCLOPEDIA_CATEGORY { ENCYCLOPEDIA_NONE = 0, ENCYCLOPEDIA_CHARACTER_CARD = 1, ENCYCLOPEDIA_LUCKY_ITEM = 2 };
enum eENCYCLOPEDIA_CARDLIST_STATE {
    ENCYCLOPEDIA_CARDLIST_LIST = 0,
    ENCYCLOPEDIA_CARDLIST_DETAIL = 1,
    ENCYCLOPEDIA_CARDLIST_COMPARE = 2,
    ENCYCLOPEDIA_CARDLIST_COMPARE_DETAIL = 3,
    ENCYCLOPEDIA_CARDLIST_ILLUST = 4,
};

struct _ENCYCLOPEDIA_CARD_LIST_STATE {
    int state = 0;
    int cardSortType = 9;
    int abilityKind = 13;
    int showGrade = 6;
    int firstCard = -1;
    int secondCard = -1;
    int haveTag = 5;
};

class cCharacterCardLuckyItemPopup : public cDictionaryListPopup {
public:
    static constexpr const char* kFile = "spr/dictionary_pop.zqspr";
    static constexpr const char* kLuckyItemFile = "spr/lobby_Luckyitem_UI.zqspr";
    static constexpr int kStateIllustration = ENCYCLOPEDIA_CARDLIST_ILLUST;
    static constexpr int kCategoryCharacterCard = ENCYCLOPEDIA_CHARACTER_CARD;
    static constexpr int kCategoryLuckyItem = ENCYCLOPEDIA_LUCKY_ITEM;
    static constexpr int kTagTabBar = 197;
    static constexpr int kTagCardSortBar = 198;
    static constexpr int kTagLuckySortBar = 199;
    static constexpr int kTagDetail = 200;
    static constexpr int kTagLuckyDetail = 201;
    static constexpr int kTagToolTip = 210;
    static constexpr int kTagCompareDetail = 202;
    static constexpr int kTagIllust = 203;
    static constexpr int kTagIllustPicture = 209;
    static constexpr int kTagCompareChoice = 204;
    static constexpr int kTagCompareSpecial = 205;
    static constexpr int kTagDetailLuckyItems = 206;
    static constexpr int kTagFirstLuckyItems = 207;
    static constexpr int kTagSecondLuckyItems = 208;
    static constexpr float kLuckyItemSlideTime = 0.25f;
    static constexpr float kLuckyItemSlideDistance = 200.0f;

    // Autoreleased; null when the sprite file, "<layer>tab" or the tab bar is missing.
    static cCharacterCardLuckyItemPopup* node();
    bool initCharacterCardLuckyItemPopup();

    virtual int getTabType() const { return m_tabType; }
    virtual void setTabType(int v) { m_tabType = v; }
    virtual int getCardSortType() const { return m_cardSortType; }
    virtual void setCardSortType(int v) { m_cardSortType = v; }
    virtual int getCardSortAbilityKind() const { return m_cardSortAbilityKind; }
    virtual void setCardSortAbilityKind(int v) { m_cardSortAbilityKind = v; }
    virtual int getCardShowGrade() const { return m_cardShowGrade; }
    virtual void setCardShowGrade(int v) { m_cardShowGrade = v; }
    virtual int getCardShowHaveTag() const { return m_cardShowHaveTag; }
    virtual void setCardShowHaveTag(int v) { m_cardShowHaveTag = v; }
    virtual int getLuckyitemSortType() const { return m_luckySortType; }
    virtual void setLuckyitemSortType(int v) { m_luckySortType = v; }
    virtual int getLuckyitemShowGrade() const { return m_luckyShowGrade; }
    virtual void setLuckyitemShowGrade(int v) { m_luckyShowGrade = v; }
    virtual int getLuckyitemShowHaveTag() const { return m_luckyShowHaveTag; }
    virtual void setLuckyitemShowHaveTag(int v) { m_luckyShowHaveTag = v; }
    virtual bool getShowRecommendLuckyItem() const { return m_showRecommend; }
    virtual void setShowRecommendLuckyItem(bool v) { m_showRecommend = v; }
    virtual int getFirstSelectCard() const { return m_firstSelectCard; }
    virtual void setFirstSelectCard(int v) { m_firstSelectCard = v; }
    virtual int getSecondSelectCard() const { return m_secondSelectCard; }
    virtual void setSecondSelectCard(int v) { m_secondSelectCard = v; }
    virtual const std::list<_ENCYCLOPEDIA_CARD_LIST_STATE>& getCardListStates() const { return m_history; }
    virtual void setCardListStates(const std::list<_ENCYCLOPEDIA_CARD_LIST_STATE>& v) { m_history = v; }
    virtual int getCurCardListState() const { return m_curCardListState; }
    virtual void setCurCardListState(int v) { m_curCardListState = v; }
    virtual int getCardIllustNumber() const { return m_illustNumber; }
    virtual void setCardIllustNumber(int number) { m_illustNumber = number; }
    // The current card-tab view, as the reconnect reads it.
    int getCardListState() const { return m_curCardListState; }

    void setLinkGroupID(int v) { m_linkGroupID = v; }
    int getLinkCharacterType() const { return m_linkCharacterType; }
    int getLinkGrade() const { return m_linkGrade; }
    int getIngameActionIndex() const { return m_ingameActionIndex; }

    // Shows the illustration of the record (its book key becomes the one shown) in
    // "<layer>character" (tag 203) with its in-game character; without the record's
    // illustration page the popup steps back in its history.
    void ShowCharacterCardIllust(const _CardDictionary* card);
    // Draws the shown card's in-game character at the current action (0 "Idle", 1 "Dice").
    void setIngameCharacter(int entryId);
    void OnCommandCardIllust(engine::Node* node, void* name);
    // Removes the downloaded picture and shows the download button again.
    void setRemoveIllustWebView();
    // The picture address: an http or https base followed by the percent-encoded file name;
    // empty for any other base or an empty name.
    static std::string illustAddress(const std::string& base, const std::string& file);

    // Resets both tabs' sorts, filters and history and shows the tab (1 cards, 2 lucky items).
    void ChangeTab(int category);
    int getCategory() const { return m_tabType; }
    // The card cells' records in list order (kind 1: the shown list); other kinds give none.
    void getCardList(std::vector<const _CardDictionary*>& out, int kind) const {
        out.clear();
        if (kind == 1) out = m_cardList;
    }
    // Builds the filtered, sorted card list into out (pointing into this popup's copy of the
    // dictionary); with the link flag a set link restricts it to the set's cards.
    void setCardList(const std::vector<const _CardDictionary*>& list) { m_cardList = list; }
    void buildCardList(std::vector<const _CardDictionary*>& out, bool link);
    void UpdateUICardList();
    void setCardSortUI();

    void OnCommand(engine::Node* node, void* name);
    void OnCommandList(engine::Node* node, void* name) override;
    void OnCommandSortCard(engine::Node* node, void* name);
    // The lucky-item grade guide's buttons: "<btn>close" closes it.
    void OnCommandLuckyItemInfo(engine::Node* node, void* name);

    // History of the card tab's views.
    void ChangeCardDictionaryState(int state);
    bool setPreviousCardDictionaryState();
    void RemoveCardDictionaryState(int state);
    void UpdateCardDictionaryStateForSortUI();

    // ---- lucky-item tab ----
    // The shown lucky-item dictionary records that pass the grade and mark filters, sorted.
    void getLuckyItemList(std::vector<const _LuckyItemDictionary*>& out);
    void UpdateUILuckyItemList();
    void setLuckyItemSortUI();
    void OnCommandSortLuckyItem(engine::Node* node, void* name);
    // The detail of one lucky item in "<layer>character" (tag 201); false when not built.
    bool DetailLuckyItemInfo(int luckyItemId);
    void OnCommandDetailLuckyitemInfo(engine::Node* node, void* name);
    static bool isOwnedLuckyItem(int luckyItemId);
    // The sort key of a lucky-item record under the lucky sort; false when it has none.
    bool luckySortKey(const _LuckyItemDictionary& record, int64_t& key) const;

    // ---- recommended lucky-item tooltips ----
    void OnCommandLuckyItemToolTipDetailCardinfo(engine::Node* node, void* name);
    void OnCommandLuckyItemToolTipCompareLeft(engine::Node* node, void* name);
    void OnCommandLuckyItemToolTipCompareRight(engine::Node* node, void* name);
    // The tooltip of a recommended lucky item of the shown card (the detail's, or in the
    // comparison the first card's); false when the item, its record or its layer is missing.
    bool ShowRecommandLuckyItemToolTip(int luckyItemId);
    // Runs when the recommended items reach their place: with a set link, the tooltip of the
    // card's exclusive lucky item of that set.
    void callBackRecommandLuckyItemUIAction(engine::Node* items);

    // ---- card detail and comparison ----
    // The dictionary record of an entry id, or the first of a character type at a grade.
    const _CardDictionary* findCardEntry(int entryId);
    const _CardDictionary* findCardEntry(int characterType, int grade);
    // The detail of one entry in "<layer>character" (tag 200); false when it cannot be built.
    bool DetailCardInfo(const _CardDictionary* entry);
    // The choice of a second card to compare with the entry (tag 204 in "<layer>list_compare").
    bool CompareCardChoiceList(const _CardDictionary* entry);
    // Fills the choice grid: the listed cards less the first, four a row.
    void UpdateCompareCardList();
    // Both selected cards side by side (tag 202); false unless both entries exist.
    bool DetailCardInfoCompare();
    // Swaps the shown card pictures for their recommended lucky items, or back.
    void setRecommendLuckyItem();
    void ChangeCardLayerToRecommendLuckyItem(engine::Node* layer, int entryId, int tag, float fromX);
    void ChangeCardLayerToCardImage(engine::Node* layer, int entryId);
    void OnCommandDetailCardInfo(engine::Node* node, void* name);
    void OnCommandCompareSecondCard(engine::Node* node, void* name);
    void OnCommandDetailCardInfoCompare(engine::Node* node, void* name);

    // Whether the player holds a card of the character type at the grade.
    static bool isOwnedCard(int characterType, int grade);
    // The sort key of a record under a card sort; false when the record has none.
    bool cardSortKey(const _CardDictionary& record, int64_t& key) const;

protected:
    cCharacterCardLuckyItemPopup() = default;
    void resetSorts();
    void showListFrame();
    void UpdateSelectDetailTopUI();
    void restoreState(const _ENCYCLOPEDIA_CARD_LIST_STATE& s);
    void pushState(int state);
    // Rebuilds the view of a history state from the current selections.
    void showCardState(int state);
    // A card face of the entry fitted to the layer; presses go to the compare-detail handler
    // unless touchless.
    bool addCardFace(engine::Node* layer, const _CardDictionary& entry, bool touchable);
    engine::Node* shownView(int tag) const;
    void setTabPictures(int category);
    // Tooltip of a recommended lucky item of the entry; side 0 detail, 1 left, 2 right.
    bool showLuckyItemToolTip(int luckyItemId, int entryId, int side);
    // Replaces a shown tooltip with the new one at the world point; null only removes it.
    void placeToolTip(CCZqUILayer* tip, const engine::Vec2& world);
    void showSkillToolTip(engine::Node* button, const std::string& text);
    void showCompareSkillToolTip(engine::Node* icon);

    int m_tabType = 0;
    int m_cardSortType = 9;
    int m_cardSortAbilityKind = 13;
    int m_cardShowGrade = 6;
    int m_cardShowHaveTag = 5;
    int m_luckySortType = 8;
    int m_luckyShowGrade = 6;
    int m_luckyShowHaveTag = 5;
    bool m_showRecommend = false;
    int m_firstSelectCard = -1;
    int m_secondSelectCard = -1;
    std::list<_ENCYCLOPEDIA_CARD_LIST_STATE> m_history;  // newest first
    int m_curCardListState = 0;
    int m_illustNumber = -1;
    int m_linkGroupID = -1;
    int m_linkCharacterType = -1;
    int m_linkGrade = -1;
    int m_ingameActionIndex = 0;
    std::multimap<int, _CardDictionary> m_dictionary;  // the records the list points into
    std::vector<const _CardDictionary*> m_cardList;
    std::multimap<int, _LuckyItemDictionary> m_luckyDictionary;  // the records the lucky list points into
    std::vector<const _LuckyItemDictionary*> m_luckyList;
};
