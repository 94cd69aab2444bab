#pragma once
// Up to three chance cards side by side; the player whom this client controls picks one. On the
// other clients the faces are closed, and the server's choice notice (message 8156) shows which
// card was taken: showSelectedCard, then the popup closes 3 s later.
#include "CUIPopUp.h"

class CChanceCardsChoicePopUp : public CUIPopUp {
public:
    static constexpr int kKind = 6;
    static constexpr int kOffered = 3;
    static constexpr float kFadeIn = 0.2f;
    static constexpr float kEffectLead = 0.5f;
    static constexpr float kSelectMove = 0.25f;
    static constexpr float kSelectFadeOut = 0.2f;
    static constexpr float kSelectedSeconds = 3.0f;

    static CChanceCardsChoicePopUp* node();
    // cards: three card numbers (0 or less: an empty slot); clientSlot: the choosing player.
    bool initChanceCardsChoicePopUp(const int* cards, int clientSlot);
    // The choice another player made: the chosen card moves to its last place, the others fade.
    void showSelectedCard(int card);
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);

    // The face of a shown card (the popup's child tagged with the card), or null.
    CCZqPopupEx* getFace(int card) const;

protected:
    CChanceCardsChoicePopUp() = default;
    int m_CardIds[kOffered] = {-1, -1, -1};
};
