#pragma once
// The popup that buys more card inventory slots with coins: it offers the shop stock of the next
// card-inventory expansion and sends its request when the coins suffice.
#include <cstdint>

#include "ui/CCZqPopupEx.h"

class cCardInvenExtendPopup : public CCZqPopupEx {
public:
    static constexpr const char* kFile = "spr/lobby_Luckyitem_UI.zqspr";
    static constexpr int kExpansionKind = 29;  // the character card inventory
    static constexpr int kTag = 411;

    static cCardInvenExtendPopup* node();
    // The layout, the offered item and its price and text; false without the layout.
    bool InitCardInvenExtendPopup();
    int getItemInfoUID() const { return m_itemInfoUID; }
    void setItemInfoUID(int id) { m_itemInfoUID = id; }
    // "<btn>ok" sends 6034 when the coins suffice, else opens the coin shop; every command closes.
    void OnCommand(engine::Node* node, void* command);

protected:
    cCardInvenExtendPopup() = default;

private:
    int m_itemInfoUID = 0;
};
