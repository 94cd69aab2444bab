#pragma once
// The marks laid over a lucky-item face: equip number, TEAM, level, NEW, lock, the option marks
// and the selection highlight. Each mark is a child whose tag (and z-order) names its kind.
#include <map>

#include "ui/CCZqNode.h"
#include "ui/CCZqUILayer.h"

class cSkillItem;
class CCZqSprite;
class CCZqUILayerEx;

enum enLuckyItemCoverState {
    LUCKYITEM_COVER_NONE = 0,
    LUCKYITEM_COVER_EQUIP_SINGLE = 1,
    LUCKYITEM_COVER_EQUIP_MAIN_SINGLE = 2,
    LUCKYITEM_COVER_EQUIP_DUAL = 3,
    LUCKYITEM_COVER_EQUIP_DUAL_FIRST = 4,
    LUCKYITEM_COVER_EQUIP_DUAL_SECOND = 5,
    LUCKYITEM_COVER_TEAM = 6,
    LUCKYITEM_COVER_LEVEL = 7,
    LUCKYITEM_COVER_NEW = 8,
    LUCKYITEM_COVER_LOCK = 9,
    LUCKYITEM_COVER_OPTION = 10,
};

enum enLuckyItemCoverHighLightState {
    LUCKYITEM_HIGHLIGHT_NONE = 0,
    LUCKYITEM_HIGHLIGHT_SELECT = 1,
    LUCKYITEM_HIGHLIGHT_ENHANCE_MAIN = 2,
    LUCKYITEM_HIGHLIGHT_ENHANCE_SUB = 3,
    LUCKYITEM_HIGHLIGHT_COMPOSITE_MAIN = 4,
    LUCKYITEM_HIGHLIGHT_COMPOSITE_SUB = 5,
    LUCKYITEM_HIGHLIGHT_CHECK = 6,
};

enum enLuckyItemOptionCoverOrder {
    LUCKYITEM_OPTION_ORDER_CLASS = 0,
    LUCKYITEM_OPTION_ORDER_EVENT = 1,
    LUCKYITEM_OPTION_ORDER_ENCHANT = 2,
};

struct stLuckyItemOptionCover {
    int kind = 0;   // 3 CLASS, 4 EVENT, 5 ENCHANT
    int flags = 0;  // EVENT: bit 1 event/collection item, bit 2 resell-event item
};

class cLuckyItemInfoSceneCover : public CCZqLayer {
public:
    static constexpr const char* kFile = "spr/LuckyItem.zqspr";
    static constexpr int kTagHighlightLayer = 5;
    static constexpr int kTagHighlightSprite = 6;

    static cLuckyItemInfoSceneCover* node();

    // The tag (and z-order) the cover of a state takes; -1 for states without one.
    static int tagOfState(int state);

    // TEAM (6), NEW (8) or the option marks (10); added only when the tag is free.
    void addLuckyItemCover(int state, const CCZqUILayer::CommandCallback& handler);
    void addLuckyItemEquipCover(int state, int number, const CCZqUILayer::CommandCallback& handler);
    void addLuckyItemLockCover(int state, int lock);
    void addLuckyItemLevelCover(int state, int level);
    void removeLuckyItemCover(int state);
    void setLuckyItemCoverHighLight(int state, bool loop);
    int getHighLightState() const { return m_highLight; }

    // Fills the option map from the item: CLASS above grade 3, EVENT for event flags, ENCHANT.
    void addOptionCoverInfo(cSkillItem* item);
    // Called when an option mark's animation ends: the next mark in order plays.
    void nextOptionCoverAction(engine::Node* ended);

protected:
    cLuckyItemInfoSceneCover() = default;

private:
    void relayCommand(engine::Node* node, void* name);

    CCZqUILayerEx* addLayerAt(const char* scene, int tag, const CCZqUILayer::CommandCallback& handler);
    void addOptionCovers();
    CCZqSprite* addCoverSprite(engine::Node* layer, const char* scene, int order, bool first);

    std::map<int, stLuckyItemOptionCover> m_options;
    int m_highLight = LUCKYITEM_HIGHLIGHT_NONE;
    CCZqUILayer::CommandCallback m_handler;
};
