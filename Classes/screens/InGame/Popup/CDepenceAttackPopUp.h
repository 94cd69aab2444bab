#pragma once
// A square of the player is attacked and the player holds a kept card that wards it off.
#include <cstdint>

#include "CUIPopUp.h"
#include "ui/ZqString.h"

class CDepenceAttackPopUp : public CUIPopUp {
public:
    static constexpr int kKind = 40;
    static constexpr const char* kFile = "spr/pop_notice.zqspr";

    static CDepenceAttackPopUp* node();
    // False without the own in-game player, or when the card type has no scene or its scene
    // cannot be built.
    bool initDepenceAttackPopUp(int serverPnum, int cardType, int square, int attackType);
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);

    // The text key of an attack's name on a map kind ("" for an attack without a name).
    static ZqString attackNameKey(int mapKind, int attackType);

    int getServerPnum() const { return m_ServerPnum; }
    int getCardType() const { return m_CardType; }
    int getBlockIndex() const { return m_BlockIndex; }
    int64_t getAttackType() const { return m_AttackType; }

protected:
    CDepenceAttackPopUp() = default;
    int m_ServerPnum = -1;
    int m_CardType = -1;
    int m_BlockIndex = -1;
    int64_t m_AttackType = -1;
};
