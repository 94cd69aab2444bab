#pragma once
// The rows of the collection book: one row per collection with its markers, materials and their
// marks, the reward cell and the claim and web buttons; plus the reward cells rows and popups
// share and the texts of the event rows (grades and joined conditions).
#include <string>

#include "ui/CCZqUILayerEx.h"
#include "model/Data/EventTableRecords.h"

struct _EVENT_INFO_CL;
class CCZqUILayer;
class cCardInfoScene;
class cLuckyItemInfoScene;
class CCZqLayer;

class cCollectionInfoList : public CCZqUILayerEx {
public:
    static constexpr const char* kFile = "spr/lobby_collection.zqspr";
    static constexpr const char* kCardBgFile = "spr/largeCardBg.zqspr";
    // Reward kinds.
    enum { kRewardCard = 0, kRewardNoRecord = 1, kRewardItem = 2, kRewardCurrency = 3 };

    static cCollectionInfoList* node();
    // Loads the row's scene and fills it; false (row not to be added) when the scene is missing.
    virtual bool InitEventInfo(const NEW_COLLECTION_INFO* row);

    const NEW_COLLECTION_INFO& getRow() const { return m_row; }

    using CCZqUILayer::onCommand;
    void onCommand(engine::Node* node, void* data);
    // The reward cell's and reward popups' buttons: close, the reward's detail or item list, the
    // card reward's detail.
    void onCommandRewardItem(engine::Node* node, void* data);
    // The row's list address (pop false) or popup address in the web-view popup (237); only
    // http and https addresses open.
    void ShowWebViewPopup(bool pop);
    // The reward detail popup (232) of the row's reward at the grade, in the collection scene only.
    void ShowRewardInfoPopup(int grade);
    // The detail popups of a material: card (235) and lucky item (233), "get" leading to where
    // the material is obtained.
    void ShowMaterialInfoPopup(const cCardInfoScene* face);
    void ShowMaterialItemInfoPopup(int skillId);
    void onCommandMaterialInfoPop(engine::Node* node, void* data);
    void onCommandWebView(engine::Node* node, void* data);

    // 3 without a reward item, 1 when the item has no record, 2 when it is not a card, 0 a card.
    static int GetRewardType(const NEW_COLLECTION_INFO* row);
    // The item reward cell ("gift1"); null unless its picture layer, text and button are there.
    // With a target its button carries the collection id, is enabled and touches the target.
    static CCZqUILayer* GetRewardItem(const NEW_COLLECTION_INFO* row, cCollectionInfoList* target);
    // The card reward cell ("gift2") with the reward card at its grade; the card carries the
    // collection id and touches the target.
    static CCZqUILayer* GetRewardCard(const NEW_COLLECTION_INFO* row, cCollectionInfoList* target);
    // True when the reward is a lucky-item store entry whose lucky item is not the default one;
    // skillId is then its lucky item (0 when the entry names none).
    static bool GetRewardStoreLuckyItem(const NEW_COLLECTION_INFO* row, int& skillId);
    // The reward's name: the currency with its amount, the item, or the lucky-item store entry.
    static std::string GetRewardName(const NEW_COLLECTION_INFO* row);
    // The move kind of the row's material of that item and grade; 0 when none.
    static int GetMoveType(const NEW_COLLECTION_INFO* row, int itemId, int grade);
    // The grade text of an event grade value; empty for unknown values.
    static std::string getEventGradeString(int grade);
    // The conditions of a get event (the slots with an item or a grade, at most 8; the first one
    // when none): each by its kind, several joined by "tr3860" and wrapped by the event's mode.
    static std::string GetEventConditionText(const _EVENT_INFO_CL* event, const std::string& conditionKey);

protected:

    virtual std::string sceneName(const NEW_COLLECTION_INFO* row) const;
    virtual const char* doneOverlay() const { return "end_item"; }
    virtual void onMaterialTouched(engine::Node*, void*, bool /*card*/) {}
    void SetMaterial(const NEW_COLLECTION_INFO* row, bool done);
    void SetMaterialRepeat(const NEW_COLLECTION_INFO* row, bool done);
    // Puts the mark on a card face or lucky-item card; for a slot (0 to 5) of the slot layout
    // also the count layer and, when none is owned, the closed overlay.
    // A lucky-item material's card in the holder; its slot button carries the id.
    cLuckyItemInfoScene* addLuckyMaterial(CCZqLayer* holder, int id);
    void setCommonAddSprite(const NEW_COLLECTION_INFO* row, engine::Node* face, int slot);
    void onMaterialCard(engine::Node* node, void* data) { onMaterialTouched(node, data, true); }
    void onMaterialItem(engine::Node* node, void* data) { onMaterialTouched(node, data, false); }

    int m_collectId = 0;
    int m_moveType = 0;
    NEW_COLLECTION_INFO m_row{};
};

class cCollectCardInfoList : public cCollectionInfoList {
public:
    static cCollectCardInfoList* node();
    virtual void onCommandMaterialCard(engine::Node* node, void* data);

protected:
    std::string sceneName(const NEW_COLLECTION_INFO*) const override { return "collection_card"; }
    const char* doneOverlay() const override { return "end_card"; }
    void onMaterialTouched(engine::Node* node, void* data, bool) override { onCommandMaterialCard(node, data); }
};

class cCollectSkillInfoList : public cCollectionInfoList {
public:
    static cCollectSkillInfoList* node();
    virtual void onCommandMaterialItem(engine::Node* node, void* data);

protected:
    std::string sceneName(const NEW_COLLECTION_INFO*) const override { return "collection_item"; }
    void onMaterialTouched(engine::Node* node, void* data, bool) override { onCommandMaterialItem(node, data); }
};
