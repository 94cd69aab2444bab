#pragma once
// The rock-paper-scissors choice: three face-down cards, one pick by each of the two players,
// sent to the game server. Every other device watches with the cards blinded. The map process
// closes it when the result arrives; closing it leaves the board dimmed for the result popup.
#include <cstdint>

#include "CRPSPopUp.h"
#include "CUIPopUp.h"

class CRPSSelectPopUp : public CUIPopUp, public CRPSPopUp {
public:
    static constexpr int kKind = 65;
    static constexpr int kCardsTag = 1;

    static CRPSSelectPopUp* node();
    // userSlot and targetSlot: the client slots of the skill's owner and of its target.
    bool initRPSPopUp(int userSlot, int targetSlot);
    bool ShowCardSelectLayer();
    // Marks the picked card and blinds the other two; 0 blinds all three.
    void ShowCardSelectEffect(eCardSeq card);
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* name);

    void EnableDimmed() { CRPSPopUp::EnableDimmed(); }
    void DisableDimmed() { CRPSPopUp::DisableDimmed(); }

protected:
    CRPSSelectPopUp() = default;
    int32_t m_ChooserSlot = -1;
    eCardSeq m_SelectedCard = RPS_CARD_NONE;
    bool m_IsSpectator = false;
};
