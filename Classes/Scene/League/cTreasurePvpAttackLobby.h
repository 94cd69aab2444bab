#pragma once
// The treasure attack lobby (id 25): its difficulty, set by the screens that enter it, and the
// dice and lucky item chosen for the attack.
#include "Net/PacketRecords.h"
#include "Scene/cSceneBase.h"

namespace engine {
class Scene;
}

class cTreasurePvpAttackLobby : public cSceneBase {
public:
    static engine::Scene* scene();
    static cTreasurePvpAttackLobby* node();

    TreasureItem getDiceItem() const { return m_dice; }
    void setDiceItem(TreasureItem dice) { m_dice = dice; }
    TreasureDiceLuckyItem getLuckyItem() const { return m_lucky; }
    void setLuckyItem(TreasureDiceLuckyItem lucky) { m_lucky = lucky; }
    // The PvP difficulty 1-3 the attack is searched and played with.
    int getDifficult() const { return m_difficulty; }
    void setDifficult(int difficulty) { m_difficulty = difficulty; }

protected:
    cTreasurePvpAttackLobby() : cSceneBase(SCENE_TREASUREPVPATTACK) {}

private:
    TreasureItem m_dice{};
    TreasureDiceLuckyItem m_lucky{};
    int m_difficulty = 0;
};
