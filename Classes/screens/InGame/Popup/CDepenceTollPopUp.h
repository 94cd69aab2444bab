#pragma once
// A toll falls due and the player holds a kept card that waives or reduces it: use it or not.
#include <cstdint>

#include "CUIPopUp.h"

class CDepenceTollPopUp : public CUIPopUp {
public:
    static constexpr int kKind = 39;
    static constexpr const char* kFile = "spr/pop_notice.zqspr";
    static constexpr int kCardTollDiscount = 20;

    static CDepenceTollPopUp* node();
    // False when the card type has no scene or its scene cannot be built.
    bool initDepenceTollPopUp(int serverPnum, int cardType, int square, long long amount);
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);

    int getServerPnum() const { return m_ServerPnum; }
    int getCardType() const { return m_CardType; }
    int getBlockIndex() const { return m_BlockIndex; }
    int64_t getTollAmount() const { return m_TollAmount; }

protected:
    CDepenceTollPopUp() = default;
    int m_ServerPnum = 0;
    int m_CardType = 0;
    int m_BlockIndex = 0;
    int64_t m_TollAmount = 0;
};
