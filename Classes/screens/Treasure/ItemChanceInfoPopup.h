#pragma once
// The item that attacking one of the searched opponent's cards may win ("Eft_chance"), shown
// inside the card's slot (tag 1007); closing it shows the slot's event mark (1008) again.
#include "ui/CCZqPopupEx.h"

struct TREASURE_DEFENCE_CARD_CHANCE;

class ItemChanceInfoPopup : public CCZqPopupEx {
public:
    static constexpr int kTag = 1007;
    static constexpr int kEventMarkTag = 1008;

    static ItemChanceInfoPopup* node();
    // False without a row or a layout.
    bool InitPopup(int index, const TREASURE_DEFENCE_CARD_CHANCE* row);
    int getIndex() const { return m_index; }
    void onClosePopup() override;

protected:
    ItemChanceInfoPopup() = default;

private:
    int m_index = 0;
};
