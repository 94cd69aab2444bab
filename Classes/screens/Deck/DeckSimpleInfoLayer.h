#pragma once
// The compact picture of one deck: the card face, the four lucky-item slots and the dice icon.
// Touching the card or a lucky item opens its info popup beside it.
#include <cstdint>

#include "ui/CCZqUILayerEx.h"

struct stDECK_INFO;
class CCZqPopupEx;

class DeckSimpleInfoLayer : public CCZqUILayerEx {
public:
    static constexpr int kInfoPopupTag = 787;
    // A half of a dual row.
    static DeckSimpleInfoLayer* create(const char* file, const char* scene, const CommandCallback& handler);
    // Builds the panel (false for a null file or scene); its commands go to handler.
    bool initInfo(const char* file, const char* scene, const CommandCallback& handler);
    // Draws the deck when it exists.
    void updateDeckInfo(int type, int number);
    void updateEmptyDeckInfo();
    void updateCardInfo(const stDECK_INFO& deck);
    void updateSkillItemInfo(const stDECK_INFO& deck);
    void updateDiceInfo(const stDECK_INFO& deck);
    void OnCommand(engine::Node* node, void* command);
    int getSimpleDeckType() const { return m_deckType; }
    int getSimpleDeckNum() const { return m_deckNum; }
    // Opens the popup as the info popup beside the first anchor, or the second one when the
    // popup would reach the window's right edge; without the first anchor at (0, 0), label 0.
    // Answers the label the popup was given.
    int showInfoPopup(CCZqPopupEx* popup, const char* firstAnchor, int firstLabel, const char* secondAnchor, int secondLabel);

protected:
    DeckSimpleInfoLayer() = default;
    int m_deckType = 2;
    int m_deckNum = -1;
};
