#pragma once
// A chance card taken from another player, with the buttons of a drawn card for the player whom
// this client controls and the closed face (gone after 3 s) for everyone else; a layout without
// a card slot closes after 5 s.
#include "CUIPopUp.h"

class CChanceCardLootingPopUp : public CUIPopUp {
public:
    static constexpr int kKind = 7;
    static constexpr float kClosedFaceSeconds = 3.0f;
    static constexpr float kNoSlotSeconds = 5.0f;

    static CChanceCardLootingPopUp* node();
    bool initChanceCardLootingPopUp(int card, int clientSlot, int unused);
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);

    // The card face, or null when the card has none.
    CCZqPopupEx* getFace() const { return m_face; }

protected:
    CChanceCardLootingPopUp() = default;
    CCZqPopupEx* m_face = nullptr;
};
