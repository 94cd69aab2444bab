#pragma once
// The offer to buy five more lucky-item inventory places ("skill_invenextend_pop"): its price is
// the expansion row for the current size; "ok" buys with coins or leads to the coin shop.
#include <cstdint>

#include "ui/CCZqPopupEx.h"

class CLuckyItemInvenExtendPopup : public CCZqPopupEx {
public:
    static constexpr int kExpansionType = 18;
    static constexpr int kStep = 5;

    static CLuckyItemInvenExtendPopup* node();
    // Builds the offer; false without its layout.
    bool InitLuckyItemInvenExtendPopup();

    int getStockID() const { return m_stockID; }
    int64_t getPrice() const { return m_price; }
    void OnCommand(engine::Node* sender, void* command);

protected:
    CLuckyItemInvenExtendPopup() = default;

private:
    int m_stockID = 0;
    int64_t m_price = 0;
};
