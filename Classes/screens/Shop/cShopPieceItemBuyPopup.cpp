/*
 * Shows one piece-shop offer and sends its purchase. node() builds the frame and
 * initPieceItemBuyPopup hangs the product's content under it as a tagged child, which the other
 * methods find again through getContent(). The offer is looked up anew by m_index on each use, so
 * a vanished offer makes those methods return early. A one-second timer refreshes the time texts
 * of time-limited kinds, and buy() holds the button through m_awaiting until releasePurchaseButton
 * runs.
 */
#include "cShopPieceItemBuyPopup.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "client/cNet.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqUILayerEx.h"
#include "PieceShopUi.h"
#include "ShopPackageRows.h"
#include "cShopPackageTooltipPopup.h"
#include "model/Shop/cNewPieceEventStoreInfo.h"
#include "model/Shop/cNewPieceShop.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/InterfaceTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/GlobalTags.h"
#include "ui/Text/StringUtil.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "engine/MenuItem.h"
#include "ui/Text/UiText.h"

namespace {

// showTooltipPopup tests for more than three entries, which is this same limit. The two must
// change together, or the tooltip looks for its entry in the wrong container.
constexpr int kScrollFrom = 4;  // from this many items the entries scroll

using uitext::text;

std::string counted(const cNewPieceEventStoreInfo& offer) {
    std::string line = text("v66_1175");
    STRINGUTIL::replace(line, "##current##", cUtil::NumToString(offer.getBuyCount()).c_str());
    STRINGUTIL::replace(line, "##max##", cUtil::NumToString(offer.getBuyLimit()).c_str());
    return line;
}

// A negative result means there is no reset to show, and a missing inventory counts as that too.
int64_t resetTime(const cNewPieceEventStoreInfo* offer) {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    return inventory ? inventory->GetPieceItemResetTime(offer) : -1;
}

}  // namespace

// A UID of 1 or more takes precedence over the stock id, the same test that fillEntry uses to
// choose the card picture, so name and picture describe the same thing.
std::string cShopPieceItemBuyPopup::entryName(const STORE_ITEM_INFO& entry) {
    const int32_t uid = entry.iStore_Item_UID;
    return shoppackage::rewardName(uid >= 1 ? uid : entry.iStore_Item_StockID);
}

// Unlike the tooltip's node(), the frame layout is loaded here, so a failed layout also ends in
// null and the half-built popup is deleted before it reaches the autorelease pool.
cShopPieceItemBuyPopup* cShopPieceItemBuyPopup::node() {
    auto* popup = new cShopPieceItemBuyPopup();
    if (!popup->init() ||
        !popup->initWithMultiSceneOfFile(pieceui::kShopFile, "pop_bg", true, kPopupOpenActionType_Default)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    popup->adjustUINodeToPivot(true);
    popup->setCommandTarget(popup, &cShopPieceItemBuyPopup::OnCommand);
    return popup;
}

CCZqUILayerEx* cShopPieceItemBuyPopup::getContent() const {
    return dynamic_cast<CCZqUILayerEx*>(getChildByTag(kContentTag));
}

// Can be called again on an open popup to switch products. The checks and the content layout come
// before m_index and the old content are touched, so a false return leaves the earlier product on
// show, though with its timer stopped.
bool cShopPieceItemBuyPopup::initPieceItemBuyPopup(int index) {
    // Stopped first because the new product may be of a kind without a time limit. It is started
    // again at the end for kinds 2 to 4.
    unschedule(&cShopPieceItemBuyPopup::updatePieceItemRemainTime);
    const cNewPieceEventStoreInfo* offer = cNewPieceShop::sharedClass()->getNewPieceEventStoreInfo(index);
    if (!pieceui::itemManagerReady() || !offer) return false;
    CCZqUILayerEx* content = CCZqUILayerEx::simpleUI(pieceui::kShopFile, "piece_pop");
    if (!content) return false;
    if (offer->getKind() == cNewPieceEventStoreInfo::kKindReset) {
        pieceui::setLabel(content, "<_text>reset_number", text("v67_1149"));
        pieceui::show(content, "<scene>info_pop", resetTime(offer) >= 0);
    } else {
        pieceui::show(content, "<scene>info_pop", false);
    }
    // The index and the tagged child must both be in place before setRemainTimePackage() below,
    // which finds the offer by m_index and the labels through getContent().
    m_index = index;
    content->setCommandTarget(this, &cShopPieceItemBuyPopup::OnCommand);
    // The old content goes before the new one takes its tag, otherwise getContent() could still
    // find the old layer.
    removeChildByTag(kContentTag);
    addChild(content, 1, kContentTag);

    // Every present entry is shown, in row order, wherever it stands among the six.
    const _NEW_PIECE_STORE& row = offer->getPieceStore();
    // The total decides the arrangement: up to three entries use fixed places of the layout, four
    // or more go into the scroll list.
    const int count = pieceui::presentEntries(row);
    CCZqScrollLayer* scroll = count >= kScrollFrom ? content->getControlAsCCZqScrollLayer("<scroll>Item") : nullptr;
    int n = 0;
    for (const STORE_ITEM_INFO& entry : row.items) {
        const int32_t stock = entry.iStore_Item_StockID;
        if (stock <= 0) continue;
        CCZqUILayerEx* item = CCZqUILayerEx::simpleUI(pieceui::kShopFile, "piece_item");
        if (item) {
            fillEntry(item, entry, n);
            if (count >= kScrollFrom) {
                if (scroll) scroll->addItem(item);
            } else {
                char name[40];
                // The place name carries the total and the position. With three present entries
                // the second one goes to "<layer>item_list3_1". Tag 0 marks the entry, so that
                // showTooltipPopup can fetch it from the place later.
                std::snprintf(name, sizeof name, "<layer>item_list%d_%d", count, n);
                if (engine::Node* place = content->getControl(name)) {
                    place->removeChildByTag(0);
                    place->addChild(item, 0, 0);
                }
            }
        }
        // Counted even when the entry's layout failed to load, so in the fixed places the later
        // entries keep their own positions.
        ++n;
    }
    pieceui::setLabel(content, "<_text>piece_num", cUtil::NumToMoney(row.iStore_Price).c_str());
    setRemainTimePackage();
    pieceui::setLabel(content, "<text>title", offer->getName());
    const int kind = offer->getKind();
    // Kinds 2 to 4 have a sale end that needs a running countdown. For other kinds the texts
    // written once above stay as they are.
    if (kind >= 2 && kind <= 4) schedule(&cShopPieceItemBuyPopup::updatePieceItemRemainTime, 1.0f);
    return true;
}

// The position is the count among present entries, not the place in the row. It is stored on the
// guide button and comes back through OnCommand to showTooltipPopup.
void cShopPieceItemBuyPopup::fillEntry(CCZqUILayerEx* item, const STORE_ITEM_INFO& entry, int position) {
    const int32_t uid = entry.iStore_Item_UID;
    if (uid >= 1)
        showCardItem(item, &entry);
    else
        showNormalItem(item, &entry);
    pieceui::setLabel(item, "<text>info_count", entryName(entry));
    // A help index of exactly 1 gives the entry a guide button. Other values hide it and leave the
    // entry without a command target.
    const int32_t help = entry.iStore_Item_HelpIndex;
    if (help == 1) {
        pieceui::showWithIndex(item, "<btn>guid_btn", position);
        item->setCommandTarget(this, &cShopPieceItemBuyPopup::OnCommand);
    } else {
        pieceui::show(item, "<btn>guid_btn", false);
    }
}

void cShopPieceItemBuyPopup::showCardItem(CCZqUILayerEx* layer, const STORE_ITEM_INFO* entry) {
    engine::Node* holder = layer && entry ? layer->getControl("<layer>Item") : nullptr;
    if (!holder) return;
    holder->setVisible(true);
    pieceui::addCardView(holder, entry->iStore_Item_UID, entry->iStore_Item_Grade);
}

void cShopPieceItemBuyPopup::showNormalItem(CCZqUILayerEx* layer, const STORE_ITEM_INFO* entry) {
    CCZqLayer* holder = layer && entry ? layer->getControlAsCCZqLayer("<layer>Item") : nullptr;
    if (!holder) return;
    holder->setVisible(true);
    pieceui::addRewardIcon(holder, entry->iStore_Item_StockID);
}

// The kind decides which limits have a value: kind 1 has a buy count, kind 2 a sale end, and kinds
// 3 and 4 have both. A limit that does not apply shows the "v66_1174" text instead.
void cShopPieceItemBuyPopup::setRemainTimePackage() {
    CCZqUILayerEx* content = getContent();
    const cNewPieceEventStoreInfo* offer = cNewPieceShop::sharedClass()->getNewPieceEventStoreInfo(m_index);
    if (!content || !offer) return;
    const std::string none = text("v66_1174");
    const int kind = offer->getKind();
    const bool countsLimited = kind == 1 || kind == 3 || kind == 4;
    const bool timeLimited = kind >= 2 && kind <= 4;
    pieceui::setLabel(content, "<text>buy_number", countsLimited ? counted(*offer) : none);
    pieceui::setLabel(content, "<text>buy_time",
                      timeLimited ? cInventory::PackageItemRemainTimeToStringNew(offer->getEndTime(), false) : none);
    SetRegenerateTime(content, offer);
}

// Once the reset time is negative the info scene is hidden. A later valid time writes the label
// but does not show the scene again, which happens in initPieceItemBuyPopup.
void cShopPieceItemBuyPopup::SetRegenerateTime(CCZqUILayerEx* layer, const cNewPieceEventStoreInfo* offer) {
    if (!layer || !offer) return;
    const int64_t reset = resetTime(offer);
    if (reset >= 0) {
        pieceui::setLabel(layer, "<_text>reset_time", cInventory::PackageItemRemainTimeToStringNew(reset, false));
        return;
    }
    engine::Node* info = layer->getControl("<scene>info_pop");
    if (info && info->isVisible()) info->setVisible(false);
}

// Refreshes the times alone. The bought count is not rewritten by the tick and changes when
// setRemainTimePackage() runs.
void cShopPieceItemBuyPopup::updatePieceItemRemainTime(float) {
    CCZqUILayerEx* content = getContent();
    const cNewPieceEventStoreInfo* offer = cNewPieceShop::sharedClass()->getNewPieceEventStoreInfo(m_index);
    if (!content || !offer) return;
    const int kind = offer->getKind();
    if (kind >= 2 && kind <= 4)
        pieceui::setLabel(content, "<text>buy_time", cInventory::PackageItemRemainTimeToStringNew(offer->getEndTime(), false));
    SetRegenerateTime(content, offer);
}

void cShopPieceItemBuyPopup::showTooltipPopup(int n) {
    CCZqUILayerEx* content = getContent();
    const cNewPieceEventStoreInfo* offer = cNewPieceShop::sharedClass()->getNewPieceEventStoreInfo(m_index);
    if (!pieceui::itemManagerReady() || !content || !offer) return;
    const int count = pieceui::presentEntries(offer->getPieceStore());
    engine::Node* entry = nullptr;
    // Must look where initPieceItemBuyPopup put the entry: in the scroll list by index, or under
    // the place named by total and position, as its child with tag 0.
    if (count > 3) {
        if (CCZqScrollLayer* scroll = content->getControlAsCCZqScrollLayer("<scroll>Item")) entry = scroll->getItemByIndex(n);
    } else {
        char name[40];
        std::snprintf(name, sizeof name, "<layer>item_list%d_%d", count, n);
        if (engine::Node* place = content->getControl(name)) entry = place->getChildByTag(0);
    }
    auto* item = dynamic_cast<CCZqUILayer*>(entry);
    engine::Node* anchor = item ? item->getControl("<layer>piece_info_pop") : nullptr;
    if (!anchor) return;
    // The n-th shown entry's place among the six.
    int rowEntry = -1;
    // Converts the shown position back to the row's index, since initPieceItemPopup expects the
    // raw one. With stocks 5, 0, 7 and n = 1, the first entry raises shown to 1, the second is
    // skipped without counting, and the third matches, so rowEntry becomes 2.
    for (int i = 0, shown = 0; i < kPieceStoreItemCount && rowEntry < 0; ++i) {
        const int32_t stock = offer->getPieceStore().items[i].iStore_Item_StockID;
        if (stock > 0 && shown++ == n) rowEntry = i;
    }
    cShopPackageTooltipPopup* tip = cShopPackageTooltipPopup::node();
    // A tooltip that fails to build is left to the autorelease pool. The earlier tooltip is
    // removed after this check, so it stays up on failure.
    if (rowEntry < 0 || !tip || !tip->initPieceItemPopup(m_index, rowEntry)) return;
    removeChildByTag(tagSHOP_CCZqPopupEx_Package_Tooltip_Popup);
    // The anchor lies deep inside the content, possibly in a scrolled list, while the tooltip is a
    // child of the popup. Going through world space gives the right spot in both cases.
    tip->setPosition(convertToNodeSpace(anchor->convertToWorldSpace(engine::Vec2::ZERO)));
    addChild(tip, 10, tagSHOP_CCZqPopupEx_Package_Tooltip_Popup);
}

void cShopPieceItemBuyPopup::OnCommand(engine::Node* node, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    cSoundManager::sharedClass()->PlaySE(pieceui::kButtonSound, false);
    if (std::strcmp(name, "<btn>reward2") == 0) {
        closePopup(nullptr);
    } else if (std::strcmp(name, "<btn>piece_buy") == 0) {
        buy();
    } else if (std::strcmp(name, "<btn>guid_btn") == 0) {
        showTooltipPopup(pieceui::indexOf(node));
    }
}

// Checks the limits known locally before sending. Bought-out is tested before expired, so an offer
// that is both shows the bought-out notice.
void cShopPieceItemBuyPopup::buy() {
    if (m_awaiting || !pieceui::itemManagerReady()) return;
    const cNewPieceEventStoreInfo* offer = cNewPieceShop::sharedClass()->getNewPieceEventStoreInfo(m_index);
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    if (!offer) return;
    if (cNewPieceShop::IsBoughtOut(*offer)) {
        cUtil::ShowGuideNotice(text("v66_1152").c_str(), true, true);
        return;
    }
    if (cNewPieceShop::IsExpired(*offer)) {
        cUtil::ShowGuideNotice(text("v66_1151").c_str(), true, true);
        return;
    }
    if (!me) return;
    const _NEW_PIECE_STORE& row = offer->getPieceStore();
    cNet::sharedClass()->SendCS_BUY_RONDEL_ITEM(row.CONSISTENCY_KEY, me->GetUserInfo()->UNum, row.iStore_Index, 1, false,
                                               false, GST_PIECE_STORE, false);
    // The flag itself blocks a second send. Filling the popup with another product replaces the
    // button but does not clear the flag, so the wait still holds.
    m_awaiting = true;
    if (CCZqUILayerEx* content = getContent())
        if (auto* button = dynamic_cast<engine::MenuItem*>(content->getControl("<btn>piece_buy"))) button->setEnabled(false);
    // Frees the button if no answer arrives, so a lost reply does not lock the popup for good.
    scheduleOnce(&cShopPieceItemBuyPopup::releasePurchaseButton, cNet::kReplyTimeout);
}

void cShopPieceItemBuyPopup::releasePurchaseButton(float) {
    // Also reached before the time-out, after a refusal. The pending timer must go then, or it
    // would fire during the next purchase and release that one too early.
    unschedule(&cShopPieceItemBuyPopup::releasePurchaseButton);
    m_awaiting = false;
    if (CCZqUILayerEx* content = getContent())
        if (auto* button = dynamic_cast<engine::MenuItem*>(content->getControl("<btn>piece_buy"))) button->setEnabled(true);
}

void cShopPieceItemBuyPopup::PurchaseRefused() {
    // The cast gives null when no popup is open under the tag or when it is of another class, and
    // nothing happens then.
    if (auto* open = dynamic_cast<cShopPieceItemBuyPopup*>(
            cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cPuzzleItemSelectInfoPopUp)))
        open->releasePurchaseButton();
}
