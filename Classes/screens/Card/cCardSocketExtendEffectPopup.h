#pragma once
// The socket extension animation (instant popup 527): the materials' cards and the last card
// play, each newly opened socket lights up in turn and its mark reappears on the enchant tab's
// target face; the end (once, from the last card's end, a touch or a reconnect) refreshes the
// enchant tab and closes the popup.
#include <cstdint>

#include "ui/CCZqPopupEx.h"
#include "model/Account/PlayerRecords.h"

class cCardSocketExtendEffectPopup : public CCZqPopupEx {
public:
    static constexpr int kInstantTag = 527;
    static constexpr const char* kFile = "spr/lobby_card_enchant_effect.zqspr";

    // Autoreleased; null on failure.
    static cCardSocketExtendEffectPopup* node();
    // oldSockets: the card's three sockets before the answer (may be null: all closed).
    bool InitCardSocketExtend(int64_t cardUid, const stSOCKET_INFO* oldSockets);
    void EndLastEffect(engine::Node* node);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

protected:
    cCardSocketExtendEffectPopup() = default;

private:
    void playSocket(engine::Node* node);
    bool m_ended = false;
};
