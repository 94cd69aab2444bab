/*
 * Builds the popup that shows a card's possible item, with node creating it, InitPopup loading the
 * layout and filling name and icon, and onClosePopup giving the slot its mark back.
 */
#include "ItemChanceInfoPopup.h"

#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "model/Data/ItemTableRecords.h"
#include "model/cUtil.h"

namespace {
constexpr const char* kFile = "spr/treasurehunt.zqspr";
}

ItemChanceInfoPopup* ItemChanceInfoPopup::node() {
    auto* popup = new ItemChanceInfoPopup();
    popup->autorelease();
    return popup;
}

// On false m_index is not set, and the popup has no content to show.
bool ItemChanceInfoPopup::InitPopup(int index, const TREASURE_DEFENCE_CARD_CHANCE* row) {
    if (!row || !initWithMultiSceneOfFile(kFile, "Eft_chance", false, kPopupOpenActionType_Default)) return false;
    m_index = index;
    enableAutoCloseByTouch(false, true);
    adjustUINodeToPivot(true);
    const TREASURE_DEFENCE_CARD_CHANCE chance = *row;
    if (CCZqFont* name = getControlAsCCZqFont("<_text>pieceinfo"))
        cUtil::SetIconName(name, chance.stockID, chance.skillID, chance.currencyType, chance.currencyValue);
    if (CCZqLayer* icon = getControlAsCCZqLayer("<_layer>item"))
        cUtil::AddIconImage(icon, -1, chance.stockID, chance.skillID, chance.currencyType, chance.currencyValue, false, false);
    return true;
}

// Works only while the popup is a direct child of the slot layer; under another parent type no
// mark is shown.
void ItemChanceInfoPopup::onClosePopup() {
    if (auto* slot = dynamic_cast<CCZqLayer*>(getParent()))
        if (engine::Node* mark = slot->getChildByTag(kEventMarkTag)) mark->setVisible(true);
}
