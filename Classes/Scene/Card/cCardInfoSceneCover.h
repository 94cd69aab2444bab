#pragma once
// The layer laid over a card face (child 10, z 23) that shows the card's situation: the
// highlight of the current selection. It draws no deck, lock, material or option covers.
//
#include "RenderBridge/CCZqNode.h"

// 0 none; 1 swap selection, 2 enchant target, 3 enchant material (each a layer and the blue
// effect); 4 the lobby's card (the effect alone).
enum enCardCoverHighLightState {
    CARD_COVER_HIGHLIGHT_NONE = 0,
    CARD_COVER_HIGHLIGHT_SWAP_SELECT = 1,
    CARD_COVER_HIGHLIGHT_ENCHANT_TARGET = 2,
    CARD_COVER_HIGHLIGHT_ENCHANT_MATERIAL = 3,
    CARD_COVER_HIGHLIGHT_LOBBY = 4,
};

class cCardInfoSceneCover : public CCZqLayer {
public:
    static constexpr const char* kFile = "spr/cover.zqspr";
    static constexpr int kHighlightLayerTag = 4;
    static constexpr int kHighlightEffectTag = 5;

    static cCardInfoSceneCover* node();
    bool init() override;

    // A new state replaces the highlight layer and restarts its effect (looping when asked);
    // the state already shown changes nothing.
    void setCardCoverHighLight(int state, bool loop);
    int getCardCoverHighLight() const { return m_highlight; }

protected:
    cCardInfoSceneCover() = default;

private:
    int m_highlight = CARD_COVER_HIGHLIGHT_NONE;
};
