#pragma once
// The layer laid over a card face (child 10, z 23 on the face's background node) that shows the
// card's situation: the deck it is equipped in, locked, doubled enchant, no materials, an
// exclusive material's name, the highlight of the current selection and the option covers,
// which play one at a time, each play-end starting the next order, wrapping round.
#include <map>
#include <string>

#include "ui/CCZqNode.h"
#include "ui/CCZqUILayer.h"
#include "model/Account/OwnedItems.h"

class cRondelItem;
class CCZqSprite;

enum enCardCoverState {
    CARD_COVER_NONE = 0,
    CARD_COVER_EQUIP_SINGLE = 1,
    CARD_COVER_EQUIP_MAIN = 2,
    CARD_COVER_EQUIP_DUAL = 3,
    CARD_COVER_EQUIP_DUAL_FIRST = 4,
    CARD_COVER_EQUIP_DUAL_SECOND = 5,
    CARD_COVER_LOCK = 6,
    CARD_COVER_ENCHANT_X2 = 7,
    CARD_COVER_NO_MATERIALS = 8,
    CARD_COVER_OPTION = 9,
};

// 0 none; 1 swap selection, 2 enchant target, 3 enchant material (each a layer and the blue
// effect); 4 the lobby's card (the effect alone).
enum enCardCoverHighLightState {
    CARD_COVER_HIGHLIGHT_NONE = 0,
    CARD_COVER_HIGHLIGHT_SWAP_SELECT = 1,
    CARD_COVER_HIGHLIGHT_ENCHANT_TARGET = 2,
    CARD_COVER_HIGHLIGHT_ENCHANT_MATERIAL = 3,
    CARD_COVER_HIGHLIGHT_LOBBY = 4,
};

// 1 event or collection card, 2 level not 1, 3 sockets or an extra socket on mix, 4 special
// property.
enum enCardOptionCoverOrder {
    CARD_OPTION_ORDER_EVENT = 1,
    CARD_OPTION_ORDER_LEVEL = 2,
    CARD_OPTION_ORDER_SOCKET = 3,
    CARD_OPTION_ORDER_SPECIAL = 4,
};

class cCardInfoSceneCover : public CCZqLayer {
public:
    static constexpr const char* kFile = "spr/cover.zqspr";
    static constexpr int kEquipTag = 2;
    static constexpr int kLockTag = 1;
    static constexpr int kExclusiveTag = 3;
    static constexpr int kHighlightLayerTag = 4;
    static constexpr int kHighlightEffectTag = 5;
    static constexpr int kEnchantX2Tag = 6;
    static constexpr int kNoMaterialsTag = 7;
    static constexpr int kOptionTag = 8;

    using Handler = CCZqUILayer::CommandCallback;

    static cCardInfoSceneCover* node();
    bool init() override;

    // The tag a state's cover uses; 0 for none.
    static int tagOfState(int state);
    // States 1-5: replaces the equip cover, its "<imgNum>num" showing the deck slot number; any
    // other state only removes it.
    void addEquipCardCover(int state, int number, const Handler& handler);
    // States 6-9, each once; 9 only with a non-empty option map.
    void addCardCover(int state, const Handler& handler = Handler());
    void removeCardCover(int state);
    // Removes the doubled enchant, no materials, exclusive material and option covers.
    void removeAllCardCover();
    void setCardLockSprite(bool lock);
    void setCardCoverExclusiveMaterial(const std::string& name);
    // A new state replaces the highlight layer and restarts its effect (looping when asked);
    // the state already shown changes nothing.
    void setCardCoverHighLight(int state, bool loop);
    int getCardCoverHighLight() const { return m_highlight; }

    void addOptionCoverInfo(cRondelItem* card);
    bool isHaveOptionCoverInfo(int order) const { return m_options.count(order) != 0; }
    const CoverOptionMap& getOptionCoverMap() const { return m_options; }
    CoverOptionMap& optionCoverMap() { return m_options; }
    CCZqSprite* addCoverSprite(engine::Node* layer, const char* scene, int order, bool first);
    void nextOptionCoverAction(engine::Node* ended);

protected:
    cCardInfoSceneCover() = default;

private:
    void relayCommand(engine::Node* node, void* name);
    void addOptionCovers();

    CoverOptionMap m_options;
    int m_highlight = CARD_COVER_HIGHLIGHT_NONE;
    Handler m_handler;
};
