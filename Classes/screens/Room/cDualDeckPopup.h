#pragma once
// The two main dual decks side by side: each deck's card, its two character skills, the four
// lucky-item bars (each cycling its ability views) and the dice, with a way into the deck
// editor. It slides up from below when it opens and down when it closes.
#include <cstdint>

#include "ui/CCZqPopupEx.h"

class cDeckInfo;
class CCZqLayer;

class cDualDeckPopup : public CCZqPopupEx {
public:
    static constexpr int kSlideTag = 10;
    static constexpr int kDeckPanelTag = 181;
    static constexpr float kSlideSeconds = 0.15f;
    static constexpr float kSlideRate = 5.0f;

    static cDualDeckPopup* node();

    // The value every ability button carries: deck number, slot index and next view.
    static int64_t makeSkillSlotInfoBit(int deckNum, int slotIndex, int nextBtnType);
    static int getDeckNumBySkillSlotBit(int64_t value);
    static int getSlotIndexBySkillSlotBit(int64_t value);
    static int getNextBtnTypeBySkillSlotBit(int64_t value);
    // The value set on a button (0 for a node without one).
    static int64_t getUserDataEX(const engine::Node* button);

    void UpdateDualDeck();
    void UpdateSkillItemInfo(CCZqLayer* frame, cDeckInfo* deck);
    void OnCommandSkillAbility(int deckNum, int slotIndex, int nextBtnType);
    void OnCommand(engine::Node* sender, void* name);
    void closePopup(engine::Action* action) override;


private:
    cDualDeckPopup() = default;
    bool build();
    void editDeck(int which);
    static void setUserDataEX(engine::Node* button, int64_t value);

    engine::Vec2 m_openPosition{0.0f, 0.0f};
};
