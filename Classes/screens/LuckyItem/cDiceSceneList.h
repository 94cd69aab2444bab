#pragma once
// The dice scene's list: one cell ("dice_list_item", "dice_list_item_vip" on the VIP tab) per
// listed dice, tagged with its item id, holding a dice cell whose presses go to the scene.
#include <vector>

#include "screens/Card/cItemListLayer.h"

class cDiceItemLayer;

class cDiceSceneList : public cDiceItemListLayer {
public:
    static constexpr int kCellFaceTag = 0, kDiceCellType = 6;
    static cDiceSceneList* create(const CCZqUILayer::CommandCallback& cellHandler);
    void fill(const std::vector<int>& itemIds, bool vip);
    void addItemInfo(cSlotItemLayer* slot, engine::Node* itemLayer) override;
    // The covers of every filled cell: equip, ownership (not on the VIP tab), selection, treasure.
    void refreshCells(int selected);
    int getCellCount();
    // The dice cell of the index-th cell, or null before it is filled.
    cDiceItemLayer* getCellFace(int index);

private:
    cDiceSceneList() = default;
    CCZqUILayer::CommandCallback m_cellHandler;
    bool m_vip = false;
    int m_selected = -1;
};
