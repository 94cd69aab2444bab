/*
 * Shows the owner's current selection as a list and keeps no copy of it: counts and price are
 * asked for afresh each time from the sell popup or enchant layer that the kind points to.
 * initPopup stores the kind and adds the first rows, and a press on a row is passed on to the
 * command given there. The press itself refreshes nothing, so updateListInfo has to be called once
 * the selection has changed. It brings rows, totals and the confirm button into line and may close
 * the popup.
 */
#include "cAutoSelectResultPopup.h"

#include <string>

#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLayerEx.h"
#include "AutoSelectTargets.h"
#include "screens/Card/cCharacterCardScene.h"
#include "screens/Card/cCharacterCardSellPopup.h"
#include "screens/LuckyItem/cLuckyItemEnchantLayer.h"
#include "screens/LuckyItem/cLuckyItemInvenScene.h"
#include "screens/LuckyItem/cLuckyItemSellPopup.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/GlobalTags.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/Log.h"
#include "ui/Text/UiText.h"
#include "ui/LayoutControls.h"

namespace {

using autoselect::cardEnchantLayer;
using autoselect::instant;
using autoselect::luckyItemEnchantLayer;

using uitext::text;

using uilayout::setLabel;

std::string number(int n) { return std::to_string(n); }

}  // namespace

cAutoSelectResultPopup* cAutoSelectResultPopup::node() {
    auto* popup = new cAutoSelectResultPopup();
    popup->autorelease();
    return popup;
}

// Type 0 has no case of its own and takes the default text, as does any value out of range.
const char* cAutoSelectResultPopup::RowTextKey(int type) {
    switch (type) {
        case 1: return "v61_1096";
        case 2: return "v61_1093";
        case 3: return "v61_1095";
        case 4: return "v61_1094";
        case 5: return "v61_1099";
        default: return "v67_1165";
    }
}

// The totals leave out the same types as the rows, so the number shown equals the sum of the rows.
bool cAutoSelectResultPopup::isListed(int type) const {
    const bool luckyItem = m_popupType == PopupType_Luckyitem_Enchant || m_popupType == PopupType_Luckyitem_Sell;
    return !(luckyItem && (type == 1 || type == 3));
}

void cAutoSelectResultPopup::initPopup(enPopupType kind, const CommandCallback& command) {
    if (!initWithMultiSceneOfFile(kFile, "card_auto_pop_list", false, kPopupOpenActionType_Default))
        engine::log("cAutoSelectResultPopup: no <card_auto_pop_list> in %s", kFile);
    setKeepOpen(true);
    adjustUINodeToCenter();
    // Must be set before the rows are added: with PopupType_None every count is 0 and the list
    // would stay empty.
    m_popupType = kind;
    // Row presses reach this popup first, and onRowCommand forwards them to this copy.
    m_rowCommand = command;
    m_commandTarget = command;
    const bool sell = kind == PopupType_Charactercard_Sell || kind == PopupType_Luckyitem_Sell;
    setLabel(this, "<text>popTitle", text(sell ? "v61_1115" : "v61_1090"));
    setLabel(this, "<text>info", text(sell ? "v61_1116" : "v61_1091"));
    setLabel(this, "<text>list_info", text(sell ? "v61_1117" : "v61_1092"));
    setLabel(this, "<_text>cancleBtn", text("v61_1120"));
    setLabel(this, "<_text>yesBtn", text(sell ? "v61_1134" : "v61_1133"));
    // ResultType_Max is exclusive, so the types run from 0 to 5.
    for (int type = ResultType_Min; type < ResultType_Max; ++type) {
        const int count = getResultCountByType(type);
        if (count > 0 && isListed(type)) addRow(type, count);
    }
    updateSummary();
}

// If the list control or the row layout is missing, the row is left out silently; the total still
// counts its type.
void cAutoSelectResultPopup::addRow(int type, int count) {
    CCZqScrollLayerEx* list = getControlAsCCZqScrollLayerEx("<scroll>pop");
    if (!list) return;
    CCZqUILayer* row = CCZqUILayer::simpleUI(kFile, "card_auto_pop_list_info");
    if (!row) return;
    // The pointer carries the type number and no address, so a reader must cast it back through
    // intptr_t and never dereference or free it.
    row->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(type)));
    row->setCommandTarget(this, &cAutoSelectResultPopup::onRowCommand);
    setListInfo(row, type, count);
    // Rows keep the order of their types.
    int at = 0;
    while (at < list->getItemCount() && list->getItemByIndex(at)->getTag() < type) ++at;
    // With rows 0, 2 and 5 present, type 4 stops at index 2 and lands between 2 and 5. The tag is
    // the type, which is how updateListInfo finds the row again.
    list->insertItemWithTag(at, row, type);
}

// With no command set, as when initPopup got a null target, the press is dropped.
void cAutoSelectResultPopup::onRowCommand(engine::Node* node, void* command) {
    if (m_rowCommand) m_rowCommand(node, command);
}

// Fills new rows and refreshes existing ones, so it has to set everything that depends on the
// count.
void cAutoSelectResultPopup::setListInfo(CCZqUILayer* row, int type, int count) {
    if (!row) return;
    setLabel(row, "<text>list_info", text(RowTextKey(type)));
    setLabel(row, "<text>list_info2", number(count));
    if (CCZqMenuItemSprite* release = row->getControlAsCCZqMenuItemSprite("<btn>release")) {
        // The button carries the type too, so a handler given the button can tell which row was
        // pressed.
        release->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(type)));
        release->setEnabled(count > 0);
    }
}

// An absent owner gives 0, the same as an empty selection, so a refresh then treats each type as
// having nothing left.
int cAutoSelectResultPopup::getResultCountByType(int type) const {
    switch (m_popupType) {
        case PopupType_Charactercard_Enchant:
            if (cCharacterCardEnchantLayer* layer = cardEnchantLayer()) return layer->getSelectTypeCardCount(type);
            return 0;
        case PopupType_Luckyitem_Enchant:
            if (cLuckyItemEnchantLayer* layer = luckyItemEnchantLayer()) return layer->GetSelectItemCount(type);
            return 0;
        case PopupType_Charactercard_Sell:
            if (auto* sell = instant<cCharacterCardSellPopup>(tagPOPMGR_instant_cResellCardPopup))
                return sell->getSelectTypeCardCount(type);
            return 0;
        case PopupType_Luckyitem_Sell:
            if (auto* sell = instant<cLuckyItemSellPopup>(tagPOPMGR_instant_cLuckyItemSellPopup))
                return sell->GetSelectItemCount(type);
            return 0;
        default: return 0;
    }
}

int64_t cAutoSelectResultPopup::getPrice() const {
    switch (m_popupType) {
        case PopupType_Charactercard_Enchant: {
            cCharacterCardEnchantLayer* layer = cardEnchantLayer();
            cInventory* inv = cGlobal::sharedClass()->getInventory();
            // The chain makes card null if the layer, the inventory or the item is absent, so the
            // one test below also covers the use of layer after it.
            cRondelItem* card = layer && inv ? inv->GetItem(layer->getTargetCardUID()) : nullptr;
            if (!card) return 0;
            return cUtil::CalcCardEnchantCost(card, layer->getCharacterType(), layer->getSelectedMaterials());
        }
        case PopupType_Luckyitem_Enchant:
            if (cLuckyItemEnchantLayer* layer = luckyItemEnchantLayer()) return layer->GetEnhancePrice();
            return 0;
        case PopupType_Charactercard_Sell:
            if (auto* sell = instant<cCharacterCardSellPopup>(tagPOPMGR_instant_cResellCardPopup))
                return sell->GetReSellingMoney();
            return 0;
        case PopupType_Luckyitem_Sell:
            if (auto* sell = instant<cLuckyItemSellPopup>(tagPOPMGR_instant_cLuckyItemSellPopup))
                return sell->GetReSellingMoney();
            return 0;
        default: return 0;
    }
}

// Reads price and counts again on each call, so it must run after the owner has changed its
// selection.
void cAutoSelectResultPopup::updateSummary() {
    setLabel(this, "<text>gold_info", cUtil::NumToMoney(getPrice(), -1, "_").c_str());
    int total = 0;
    for (int type = ResultType_Min; type < ResultType_Max; ++type)
        if (isListed(type)) total += getResultCountByType(type);
    setLabel(this, "<text>total_count", number(total));
}

// Compares each type's row with its count: a row with a positive count is rewritten, a row at zero
// is removed, and a count without a row gets one. If type 2 falls from 3 to 0, its row goes and
// the others stay in place.
void cAutoSelectResultPopup::updateListInfo() {
    CCZqScrollLayerEx* list = getControlAsCCZqScrollLayerEx("<scroll>pop");
    if (list) {
        for (int type = ResultType_Min; type < ResultType_Max; ++type) {
            // A type not listed for this kind counts as zero, so it gains no row and would lose
            // one it had.
            const int count = isListed(type) ? getResultCountByType(type) : 0;
            auto* row = dynamic_cast<CCZqUILayer*>(list->getItemByTag(type));
            if (row && count > 0) {
                setListInfo(row, type, count);
            } else if (row) {
                list->removeItemByTag(type);
            } else if (count > 0) {
                addRow(type, count);
            }
        }
        // Done once after the loop, when the set of rows is final.
        list->updateItemPosition();
        list->playScrolling(0, kScrollTime);
    }
    updateSummary();
    // Only listed types count here, so confirming is not offered for a selection that has no
    // visible row.
    int left = 0;
    for (int type = ResultType_Min; type < ResultType_Max; ++type)
        if (isListed(type)) left += getResultCountByType(type);
    if (CCZqMenuItemSprite* yes = getControlAsCCZqMenuItemSprite("<btn>yesBtn")) yes->setEnabled(left > 0);
    // Closing comes last, after all controls have been used. A missing list control closes the
    // popup as well.
    if (!list || list->getItemCount() == 0) closePopup(nullptr);
}
