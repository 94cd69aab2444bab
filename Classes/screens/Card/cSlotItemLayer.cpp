/*
 * Creates list cells from a layout scene and turns the ids stored in m_data back into records on
 * demand, so a cell holds no record pointers that could outlive their tables.
 */
#include "cSlotItemLayer.h"

#include <vector>

#include "cCharacterCardLuckyItemPopup.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/ItemRecords.h"

cSlotItemLayer* cSlotItemLayer::simpleUI(const char* file, const char* scene) {
    auto* cell = new cSlotItemLayer();
    // The cell is still owned here until autorelease, so a null argument or a failed load must
    // release it before returning null.
    if (!file || !scene || !cell->initWithMultiSceneOfFile(file, scene)) {
        cell->release();
        return nullptr;
    }
    // A cell measures as its layout's own rectangle, not the screen a UI layer spans.
    const engine::Size size = cell->getUIRect().size;
    if (size.width > 0.0f && size.height > 0.0f) cell->setContentSize(size);
    cell->autorelease();
    return cell;
}

// Null stores -1, which getItemInfo treats as no item; 0 is a usable id.
void cSlotItemLayer::setItemInfo(const _ITEM_INFO* item) { m_data.itemInfoUID = item ? item->itemInfoUID : -1; }

const _ITEM_INFO* cSlotItemLayer::getItemInfo() const {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    return inventory && m_data.itemInfoUID >= 0 ? inventory->GetItemInfo(m_data.itemInfoUID) : nullptr;
}

const _CardDictionary* cSlotItemLayer::getCardDictionary(engine::Node* popup) const {
    auto* book = dynamic_cast<cCharacterCardLuckyItemPopup*>(popup);
    if (!book || m_data.cardDictionaryIndex < 0) return nullptr;
    std::vector<const _CardDictionary*> list;
    book->getCardList(list, 1);
    return m_data.cardDictionaryIndex < static_cast<int>(list.size()) ? list[m_data.cardDictionaryIndex] : nullptr;
}
