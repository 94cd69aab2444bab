#pragma once
// One buff line of the buy popup and of the mailbox's buff popup ("item_list" with its price,
// "item_list_no_currency" without): icon, level, name, price mark, expired mark, the selection
// frame and the tick.
#include "ui/CCZqUILayerEx.h"
#include "model/Mission/BuffRecords.h"

class cBuffBuyItemSlot : public CCZqUILayerEx {
public:
    static cBuffBuyItemSlot* node();
    // False without a record, the item tables or the buff's table row.
    bool InitBuffBuyItemInfo(const BUFF_SYSTEM_INFO* record, int index, bool withCurrency);
    void updateSelectBox(bool selected);
    // From select-all the tick follows the popup's select-all mark; from a tap it toggles.
    void updateCheckBox(bool fromSelectAll);
    bool isCheck() const;
    bool isSelect() const;
    void OnCommand(engine::Node* node, void* command);
    int getIndex() const { return m_index; }
    const BUFF_SYSTEM_INFO& getInfo() const { return m_info; }

protected:
    cBuffBuyItemSlot() = default;

private:
    int m_index = 0;
    BUFF_SYSTEM_INFO m_info;
};
