#pragma once
// The notice that the player owns no lucky item (instant popup 511), with a way to the gacha,
// and the answer to its purchase question (box 271), which buys the box of its item type.
#include "ui/CCZqPopupEx.h"

class cNoneLuckyItemPopup : public CCZqPopupEx {
public:
    static constexpr int kPurchaseBoxTag = 271;

    static cNoneLuckyItemPopup* node();
    // False without its layout.
    bool initNoneLuckyItemPopup();
    int getItemtype() const { return m_itemType; }
    void setItemtype(int type) { m_itemType = type; }
    void OnCommand(engine::Node* sender, void* command);
    void buyMessageBox(engine::Node* sender, void* command);

protected:
    cNoneLuckyItemPopup() = default;

private:
    int m_itemType = 0;
};
