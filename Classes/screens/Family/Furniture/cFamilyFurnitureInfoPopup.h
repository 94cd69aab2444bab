#pragma once
// The buff information of a furniture sold in the shop ("pop_buffinfo1", or "pop_buffinfo2" for
// a taken buff, of "spr/Family_main.zqspr", instant popup 648): its kind, duration, effect, icon
// and extension price, with a tooltip that explains the buff kind.
#include "ui/CCZqPopupEx.h"
#include "model/Data/ItemRecords.h"

class cFamilyFurnitureInfoPopup : public CCZqPopupEx {
public:
    static constexpr int kTag = 648;
    static constexpr int kTagTooltip = 10;

    // Null when the item or its furniture row is missing.
    static cFamilyFurnitureInfoPopup* show(int itemId);
    static cFamilyFurnitureInfoPopup* node();
    bool Initialize(int itemId);
    void SetBuffType(int kind);
    void SetBuffIcon(int buffId);
    const _ITEM_INFO* getItem() const { return m_item; }

    using CCZqUILayer::onCommand;
    void onCommand(engine::Node* node, void* command);

protected:
    cFamilyFurnitureInfoPopup() = default;

private:
    void toggleTooltip();
    const _ITEM_INFO* m_item = nullptr;  // a table row, not owned
};

// The explanation of a buff kind ("buffinfo_tooltip1"), shown inside the buff information.
class cFamilyFurnitureInfoTooltipPopup : public CCZqPopupEx {
public:
    static cFamilyFurnitureInfoTooltipPopup* node();
    bool init() override;
    void Initialize(int furnitureId);

protected:
    cFamilyFurnitureInfoTooltipPopup() = default;

private:
    bool m_building = false;  // the layout's build calls init again
};
