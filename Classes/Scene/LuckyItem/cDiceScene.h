#pragma once
// The dice scene (id 13): the player's dice skins. (Its scene, its layer carrying the id, the
// selection and the equipped dice it shows; the screen itself is not built.)
#include "Scene/cSceneBase.h"

struct _ITEM_INFO;
namespace engine {
class Scene;
}

class cDiceScene : public cSceneBase {
public:
    static engine::Scene* scene();
    static cDiceScene* node();
    static constexpr int kShopPopupTag = 265, kShopNoticeTag = 284;
    // The shop popup of a kind about a dice record over the current scene: kinds 7 and 9 close
    // popup 265 and stand under 284, the others under 265. The record becomes the selected item.
    static void ShowPopUp(int kind, const _ITEM_INFO* item);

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
    int m_selectDiceIndex = -1;
    int m_equipDiceItemInfoUID = -1;
    int m_equipDiceEnchantNum = -1;
};
