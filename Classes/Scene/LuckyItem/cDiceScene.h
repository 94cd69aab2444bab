#pragma once
// The dice scene (id 13): the player's dice skins. (Its scene, its layer carrying the id, the
// selection and the equipped dice it shows; the screen itself is not built.)
#include "Scene/cSceneBase.h"

namespace engine {
class Scene;
}

class cDiceScene : public cSceneBase {
public:
    static engine::Scene* scene();
    static cDiceScene* node();
    // A popup of the dice screen about an item (kind 9: the purchase failed); the last one asked
    // for is kept.
    void ShowPopUp(int kind, const void* item) {
        m_lastPopupKind = kind;
        m_lastPopupItem = item;
    }
    int getLastPopupKind() const { return m_lastPopupKind; }

    // --- equipped dice ---
    // After an equip change: drops the selection (-1) and shows the equipped dice again. The two
    // flags would steer a dice list, which the scene does not draw; they are not read.
    void UpdateEquipDice(bool updateList, bool keepSelect);
    // Reads the equipped dice (item id, enchant level) of the own player into the screen.
    void UpdateDiceInfo();
    int getSelectDiceIndex() const { return m_selectDiceIndex; }
    void setSelectDiceIndex(int index) { m_selectDiceIndex = index; }
    int getEquipDiceItemInfoUID() const { return m_equipDiceItemInfoUID; }
    int getEquipDiceEnchantNum() const { return m_equipDiceEnchantNum; }

protected:
    cDiceScene() : cSceneBase(SCENE_INVENTORYDICE) {}

private:
    int m_lastPopupKind = -1;
    const void* m_lastPopupItem = nullptr;
    int m_selectDiceIndex = -1;
    int m_equipDiceItemInfoUID = -1;
    int m_equipDiceEnchantNum = -1;
};
