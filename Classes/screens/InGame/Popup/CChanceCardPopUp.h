#pragma once
// The chance card just drawn. The player whom this client controls sees the open face and uses,
// passes, confirms or keeps the card; everyone else sees the closed face, which goes away by
// itself after 3 s (unless the in-game script is in use). With the effect flag the face stays
// hidden: the launcher plays the "Chance" effect and fades the body in after 1.15 s.
#include "CUIPopUp.h"

class CChanceCardPopUp : public CUIPopUp {
public:
    static constexpr int kKind = 5;
    static constexpr float kClosedFaceSeconds = 3.0f;
    static constexpr float kEffectDelay = 1.15f;
    static constexpr float kEffectFadeIn = 0.2f;
    static constexpr float kNameScale = 0.8f;

    static CChanceCardPopUp* node();
    bool initChanceCardPopUp(int card, int clientSlot, bool effect);
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);

    // The node the open and close actions move; the launcher fades it in with the effect.
    engine::Node* getCardNode() const { return getUINode(); }
    int getCard() const { return m_card; }

protected:
    CChanceCardPopUp() = default;
    int m_card = 0;
    bool m_openFace = false;
};
