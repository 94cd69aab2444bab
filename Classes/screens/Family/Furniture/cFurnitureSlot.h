#pragma once
// A row of the furniture popup's catalogue ("furniture_down_list" of "spr/Family_main.zqspr"):
// the selling item's name and picture, the buff icon and kind, whether the family owns or has
// installed the piece, its new/hot/event tag; choosing the row makes it the selected furniture.
#include "ui/CCZqUILayerEx.h"

class cFurnitureSlot : public CCZqUILayerEx {
public:
    static constexpr int kTagUI = 1;

    static cFurnitureSlot* node();
    // False without the row's scene.
    bool InitSlot(int furnitureId);
    void UpdateUI(CCZqUILayerEx* layer);
    // The catalogue row of the previously selected furniture, or null.
    cFurnitureSlot* getFurnitureSlot() const;
    CCZqUILayerEx* getSlotUI() const;
    engine::Size getSlotSize() const;
    int getFurnitureId() const { return m_furnitureId; }

    using CCZqUILayerEx::OnCommand;
    void OnCommand(engine::Node* node, void* command);

protected:
    cFurnitureSlot() = default;

private:
    int m_furnitureId = 0;
};
