#pragma once
// The treasure defend lobby (id 26): the dice and lucky item chosen for the defence, shown in its
// layout ("main_defend", child 0 of the background's "<layer>defend") when that is built.
#include "Net/PacketRecords.h"
#include "Scene/cSceneBase.h"

namespace engine {
class Scene;
}
class cRondelItem;
class cSkillItem;
class CCZqUILayerEx;

class cTreasurePvpDefendLobby : public cSceneBase {
public:
    static engine::Scene* scene();
    static cTreasurePvpDefendLobby* node();

    cRondelItem* getSelectDiceItem() const { return m_dice; }
    void setSelectDiceItem(cRondelItem* dice) { m_dice = dice; }
    cSkillItem* getSelectLuckyItem() const { return m_lucky; }
    void setSelectLuckyItem(cSkillItem* item) { m_lucky = item; }
    const TreasureDefInfo& getDefendInfo() const { return m_defendInfo; }

    CCZqUILayerEx* getBgLayer() const;
    // The dice (null: none) into the defence set and "<_layer>dice".
    void SetDefendDice(cRondelItem* dice);
    // The lucky item (null: none) into the defence set and "<_layer>luckyitem".
    void SetDefendLuckyItem(cSkillItem* item);

protected:
    cTreasurePvpDefendLobby() : cSceneBase(SCENE_TREASUREPVPDEFEND) {}

private:
    cRondelItem* m_dice = nullptr;  // owned by the inventory
    cSkillItem* m_lucky = nullptr;  // owned by the inventory
    TreasureDefInfo m_defendInfo{};
};
