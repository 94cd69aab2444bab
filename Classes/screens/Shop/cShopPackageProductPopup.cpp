/*
 * Shows what a package holds before it is bought, either as a list of rewards or as a ticket's
 * day-by-day board. createPopup() finds the item's sale row, picks the layout and returns a code
 * that tells the caller whether to show the popup, buy directly or do nothing. Both builders store
 * the item id in m_itemId, and the button handlers look up the item and sale row again from it
 * instead of keeping pointers. The reward list sends its presses to OnCommand(), which leads to
 * buy(), a tooltip or an item list, while the ticket board uses OnCommandTicket().
 */
#include "cShopPackageProductPopup.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqScrollLayerEx.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "PieceShopUi.h"
#include "PopupItemList.h"
#include "ShopPackageRows.h"
#include "cItemShopTabPopup.h"
#include "model/Shop/cPackageShop.h"
#include "model/Shop/cShopLimitedSell.h"
#include "cShopPackageTooltipPopup.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/OwnedItemRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/EventTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/GlobalTags.h"
#include "model/ResultCodes.h"
#include "ui/Text/SafeFormat.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/MenuItem.h"
#include "ui/Text/UiText.h"

namespace {
constexpr const char* kShopFile = "spr/lobby_shop.zqspr";
constexpr const char* kHiddenShopFile = "spr/hidden_shop.zqspr";
constexpr int kCategoryPackage = cPackageShop::kCategoryPackage;
constexpr int kCategoryLimited = cShopLimitedSell::kCategoryLimitedSale;
constexpr int kTicketDays = cPackageShop::kTicketDays;
constexpr int kItemListPopupTag = tagPOPMGR_instant_cCubeItemListPopup;  // the item list popup's tag
constexpr const char* kTooltipName = "tooltip";

using uitext::text;

// For example, 2 and 5 give "(2/5)".
std::string pair(int a, int b) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "(%d/%d)", a, b);
    return buf;
}

int64_t now() { return cGlobal::sharedClass()->getServerTime(); }

std::string remainTime(int64_t seconds) {
    std::string out;
    cInventory::PackageItemRemainTimeToString(seconds, out);
    return out;
}

// Checks a popup row against the sale row: the reward must be the package item itself or one of
// the sale row's ten reward ids.
bool listsReward(const _EVENT_STORE_INFO& row, int itemId, int rewardId) {
    if (rewardId == itemId) return true;
    int32_t rewards[10];
    // The ten ids are copied as raw bytes starting at rewardItemInfoUID, so the record must keep
    // them as consecutive 32-bit values. Changing that part of the record means changing this copy
    // too.
    std::memcpy(rewards, reinterpret_cast<const char*>(&row) + offsetof(_EVENT_STORE_INFO, rewardItemInfoUID), sizeof rewards);
    for (int32_t id : rewards) {
        // A zero ends the list, so ids after a gap don't count: with 101, 102, 0, 103, the id 103
        // is not found.
        if (id == 0) break;
        if (id == rewardId) return true;
    }
    return false;
}

// The reward ids of a ticket day: up to three item ids from the record's first.
std::vector<int> dayItems(const PackageTicketReward& reward) {
    int32_t ids[3];
    // Copies three consecutive 32-bit ids from firstItemID on, so this depends on the record's
    // layout. Unlike in listsReward(), an empty entry is skipped and doesn't end the list: 501, 0,
    // 502 gives 501 and 502.
    std::memcpy(ids, reinterpret_cast<const char*>(&reward) + offsetof(PackageTicketReward, firstItemID), sizeof ids);
    std::vector<int> out;
    for (int32_t id : ids)
        if (id > 0) out.push_back(id);
    return out;
}

// Looks the day up under the sale row's first reward id; days count from 1. Null comes back when
// the inventory or its item manager is missing, so callers must check the result.
const PackageTicketReward* dayReward(const _EVENT_STORE_INFO& row, int day) {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    RondelItemManager* items = inventory ? inventory->getRondelItemManager() : nullptr;
    return items ? items->GetPackageTicketRewardInfo(row.rewardItemInfoUID[0], day) : nullptr;
}

void addPicture(engine::Node* layer, const PackageTicketReward& reward) {
    auto* holder = dynamic_cast<CCZqLayer*>(layer);
    if (!holder) return;
    const std::string scene = pieceui::field(reward.iconScene, sizeof reward.iconScene);
    // The text "-1" marks a day without a picture of its own. The icon of the day's first item is
    // used then, even if the day gives several items.
    if (scene != "-1") {
        pieceui::addFitted(holder, cUtil::getStoreGoodsSprite(scene.c_str()));
        return;
    }
    const int32_t first = reward.firstItemID;
    cUtil::AddIconImage(holder, -1, first, -1, -1, 0, false, false);
}
}  // namespace

cShopPackageProductPopup* cShopPackageProductPopup::node() {
    auto* popup = new cShopPackageProductPopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    // The popup is autoreleased, so the caller must add it to a parent or retain it. A failed
    // init() deletes it and returns null.
    popup->autorelease();
    return popup;
}

int cShopPackageProductPopup::createPopup(int itemId, bool automatic) {
    // The package shop is asked first and the limited sale only if it has no row for the item.
    const _EVENT_STORE_INFO* row = cPackageShop::sharedClass()->getEventStoreInfo(itemId);
    cShopLimitedSell* sell = nullptr;
    if (!row) {
        sell = cShopLimitedSell::sharedClass();
        row = sell->getEventStoreInfo(itemId);
        if (!row) return kNothing;
        // A limited sale row with a zero EventStoreDataUID has no content rows to list, so the
        // caller is told to go straight to the purchase. This applies to limited sale rows alone;
        // a package row takes one of the popup paths.
        if (row->EventStoreDataUID == 0) return kBuyDirectly;
    }
    if (shoppackage::isTicketRow(*row)) return initPackageTicket(row, automatic);
    return initPackageProduct(sell, row);
}

int cShopPackageProductPopup::initPackageProduct(cShopLimitedSell*, const _EVENT_STORE_INFO* row) {
    if (!row) return kNothing;
    // Set before the checks below, since it decides whether the end date matters, which layout
    // file is loaded and, later, which purchase popup buy() opens.
    m_hiddenShopMode = shoppackage::isOpenHiddenShopRow(*row);
    const _ITEM_INFO* item = cGlobal::sharedClass()->GetItemInfo(row->iteminfoUID);
    if (!item) return kNothing;
    if (item->category == kCategoryPackage) {
        // A package may still be opened in the very second it ends, because only an earlier end
        // time is refused. Hidden shop packages skip this test.
        if (!m_hiddenShopMode && row->end_DateTime < now()) {
            cMessageBox::ShowMessageBox(6, "v57_1355", "");
            return kNothing;
        }
    } else if (item->category == kCategoryLimited) {
        // btnClickBuy() has already shown its message when it returns true, so nothing more is
        // reported here.
        if (cShopLimitedSell::sharedClass()->btnClickBuy(*item)) return kNothing;
    } else {
        return kNothing;
    }
    // The content rows are checked before the layout is loaded, so a package without any leaves
    // the popup unbuilt.
    const std::vector<ShopPackageRow> all = shoppackage::rowsOf(row->EventStoreDataUID);
    if (all.empty()) return kNothing;
    if (!initWithMultiSceneOfFile(m_hiddenShopMode ? kHiddenShopFile : kShopFile, "Package_pop", true,
                                  kPopupOpenActionType_Default))
        return kNothing;
    m_itemId = item->itemInfoUID;
    setCommandTarget(this, &cShopPackageProductPopup::OnCommand);
    if (m_hiddenShopMode) {
        std::string description;
        SafeFormat::format(description, text("v68_1333").c_str(), "s", pieceui::keyText(item->itemNameIndex).c_str());
        pieceui::setLabel(this, "<text>description", description);
    }

    const std::vector<ShopPackageRow> rows = shoppackage::popupRows(m_itemId, item->category, *row);
    const int count = static_cast<int>(rows.size());
    CCZqScrollLayerEx* scroll = getControlAsCCZqScrollLayerEx("<scroll>Item");
    bool mismatch = false;
    for (int e = 0; e < count; ++e) {
        const ShopPackageRow& r = rows[e];
        // A row that the sale row doesn't list is only noted here. After the loop a single message
        // is shown and the whole popup is given up, however many rows failed.
        if (!listsReward(*row, m_itemId, r.itemId)) mismatch = true;
        CCZqUILayerEx* layer = CCZqUILayerEx::simpleUI(m_hiddenShopMode ? kHiddenShopFile : kShopFile, "Package_btn");
        if (!layer) continue;
        if (shoppackage::isCardRow(r)) showCardPackage(layer, r);
        else showItemPackage(layer, r);
        pieceui::setLabel(layer, "<_text>name1", shoppackage::rewardName(r.itemId));
        if (engine::Node* button = layer->getControl("<btn>item")) {
            if (r.infoButton == 1) {
                // The payload carries the row's index, which ShowTooltipPopup() later uses to find
                // the row in the scroll list and to fill the tooltip.
                setButtonPayload(button, ButtonPayload{ButtonPayload::kRowTooltip, e});
                layer->setCommandTarget(this, &cShopPackageProductPopup::OnCommand);
            } else {
                button->setVisible(false);
            }
            // A description key of "0" means there is no text to explain, so the info button is
            // hidden even when the row asks for one.
            if (r.descKey == "0") button->setVisible(false);
        }
        engine::Node* place = nullptr;
        // One to three hidden shop rows go to fixed places in the layout: a single row to
        // "<layer>Item_1", the second of three to "<layer>Item_3_2". Larger packages, other shops
        // and layouts without the place use the scroll list.
        if (m_hiddenShopMode && count <= 3) {
            char name[32];
            if (count == 1) std::snprintf(name, sizeof name, "<layer>Item_1");
            else std::snprintf(name, sizeof name, "<layer>Item_%d_%d", count, e + 1);
            place = getControl(name);
        }
        if (place) place->addChild(layer, 0, 0);
        else if (scroll) scroll->addItem(layer);
    }
    if (mismatch) {
        cMessageBox::ShowMessageBox(6, "v60_gs1002", "");
        return kNothing;
    }
    setCurrencyIcon(item, "<_scene>icon");
    setCurrencyCost(item, "<_text>num", "<_text>cash", "<_scene>cost_free");
    setRemainTimePackage(m_itemId);
    pieceui::setLabel(this, "<text>title", text(all.front().titleKey));
    // The label's own text serves as the template, so the count is put in place of its ##COUNT##
    // mark and the rest of the wording stays as the layout has it.
    if (CCZqFont* info = getControlAsCCZqFont("<text>info_count"))
        info->setText(pieceui::replaced(info->getText().c_str(), "##COUNT##", std::to_string(count)).c_str());
    return kShow;
}

void cShopPackageProductPopup::showItemPackage(CCZqUILayerEx* layer, const ShopPackageRow& row) {
    // Each row layout holds both an item and a card layer, so one is hidden as the other is shown.
    pieceui::show(layer, "<_layer>card1", false);
    pieceui::show(layer, "<_layer>item1", true);
    pieceui::addRewardIcon(layer->getControlAsCCZqLayer("<_layer>item1"), row.itemId);
}

void cShopPackageProductPopup::showCardPackage(CCZqUILayerEx* layer, const ShopPackageRow& row) {
    pieceui::show(layer, "<_layer>item1", false);
    pieceui::show(layer, "<_layer>card1", true);
    // The card view is built from the row's amount and grade, whereas an item row is drawn from
    // its item id.
    pieceui::addCardView(layer->getControl("<_layer>card1"), row.amount, row.grade);
}

void cShopPackageProductPopup::setCurrencyIcon(const _ITEM_INFO* item, const char* iconName) {
    const char* scene = nullptr;
    // A null item becomes -1 and falls to the default, as does a currency without an icon here;
    // the layout's own picture then stays. Types 3 and 5 share one icon.
    switch (item ? item->currencyType : -1) {
    case 2: scene = "COIN_SMALL"; break;
    case 3:
    case 5: scene = "MONEY"; break;
    case 4: scene = "HEART"; break;
    case 10: scene = "icon_Dust"; break;
    case 16: scene = "star"; break;
    default: return;
    }
    if (CCZqSprite* icon = getControlAsCCZqSprite(iconName)) icon->setMultiSceneWithName(scene, true);
}

void cShopPackageProductPopup::setCurrencyCost(const _ITEM_INFO* item, const char* numberLabel, const char* cashLabel,
                                               const char* freeMark) {
    if (!item) return;
    engine::Node* number = getControl(numberLabel);
    engine::Node* cash = cashLabel ? getControl(cashLabel) : nullptr;
    // The price goes to the number label when the layout has one, and the cash label is hidden.
    // Only without a number label is the cash label shown and filled.
    const char* shown = number ? numberLabel : cashLabel;
    if (number) number->setVisible(true);
    if (cash) cash->setVisible(!number);
    const auto price = static_cast<int64_t>(item->sellPrice);
    if (shown) pieceui::setLabel(this, shown, cUtil::NumToMoneyFreeStr(price).c_str());
    // The free mark is hidden for any price other than 0; for a price of 0 it is left as the
    // layout has it. The ticket board passes null because it uses no such mark.
    if (price != 0 && freeMark)
        if (engine::Node* mark = getControl(freeMark)) mark->setVisible(false);
}

void cShopPackageProductPopup::setRemainTimePackage(int itemId) {
    const _EVENT_STORE_INFO* row = shoppackage::saleRowOf(itemId);
    const _ITEM_INFO* item = cGlobal::sharedClass()->GetItemInfo(itemId);
    if (!row || !item) return;
    const std::vector<ShopPackageRow> rows = shoppackage::rowsOf(row->EventStoreDataUID);
    if (rows.empty()) return;
    // The first content row decides for the whole package which limit lines appear and which text
    // they use.
    const ShopPackageRow& first = rows.front();
    const bool limited = item->category == kCategoryLimited;
    // The two shops count differently: the limited sale gives its rest count, the package shop its
    // buy count. The limit also comes from a different field of the sale row for each.
    const int count = limited ? cShopLimitedSell::sharedClass()->getRestCount(itemId)
                              : cPackageShop::sharedClass()->GetPackageItemBuyCount(itemId);
    const int limit = limited ? row->limitSellMaxCount : row->buyLimit;
    const int64_t remaining = row->end_DateTime - now();
    // Kind 1 shows the count, kind 2 the time left and kind 3 both; other kinds leave the labels
    // alone. For kind 1, a package with count 2 and limit 5 adds "(2/5)", a limited item with 7
    // left adds "(7)", and a negative count adds nothing.
    switch (first.limitKind) {
    case 2: pieceui::setLabel(this, "<text>info2", remainTime(remaining)); break;
    case 3:
        pieceui::setLabel(this, "<text>info1", text(first.infoKey) + (limit != 0 ? pair(count, limit) : std::string()));
        pieceui::setLabel(this, "<text>info2", remainTime(remaining));
        break;
    case 1: {
        std::string line = text(first.infoKey);
        if (count >= 0) line += limited ? "(" + std::to_string(count) + ")" : pair(count, limit);
        pieceui::setLabel(this, "<text>info1", line);
        break;
    }
    default: break;
    }
}

int cShopPackageProductPopup::initPackageTicket(const _EVENT_STORE_INFO* row, bool automatic) {
    if (!row) return kNothing;
    // The checkbox state is a stored date: m_today is true when that date is today. It holds back
    // the automatic popup for the rest of the day, while a popup the player opens still appears,
    // with the box ticked.
    m_today = cUtil::CheckLastDateIsToday(kTicketPopupKey);
    if (automatic && m_today) return kNothing;
    const _ITEM_INFO* item = cGlobal::sharedClass()->GetItemInfo(row->iteminfoUID);
    if (!item || !pieceui::itemManagerReady()) return kNothing;
    // There may be no ticket record. The code below then treats the count and last term as 0, lets
    // the ticket be bought and marks no day as received.
    const stPackageInfo* ticket = cPackageShop::sharedClass()->getPackageTicketInfo(item->itemInfoUID);
    if (!initWithMultiSceneOfFile(kShopFile, "package_ticket", true, kPopupOpenActionType_Default)) return kNothing;
    m_itemId = item->itemInfoUID;
    setCommandTarget(this, &cShopPackageProductPopup::OnCommandTicket);
    setCurrencyCost(item, "<_text>num", "<_text>cash", nullptr);
    if (CCZqMenuItemSprite* box = getControlAsCCZqMenuItemSprite("<btn>checkbox"))
        box->setMultiSceneOfFile(kShopFile, m_today ? "checkbox_btn_s" : "checkbox_btn", nullptr, nullptr);

    const int buyLimit = row->buyLimit;
    const int lastTerm = ticket ? ticket->LastRewardTerm : 0;
    const int bought = ticket ? ticket->BuyCount : 0;
    // Buying is blocked while the last reward term lies between 1 and kTicketLastTerm, and also
    // once the limit is reached. A limit below 1 means no limit. With a limit of 3 and a last term
    // of 0, a player who bought 2 may buy again, but one who bought 3 may not.
    const bool buyable = !ticket || ((lastTerm < 1 || lastTerm > cPackageShop::kTicketLastTerm) &&
                                     (buyLimit < 1 || bought < buyLimit));
    if (auto* buy = dynamic_cast<engine::MenuItem*>(getControl("<btn>buy"))) buy->setEnabled(buyable);
    pieceui::show(this, "<scene>dim", !buyable);
    pieceui::show(this, "<text>count", buyLimit >= 1);
    char counts[32];
    std::snprintf(counts, sizeof counts, "%d/%d", bought, buyLimit);
    pieceui::setLabel(this, "<text>count", pieceui::replaced(text("v66_gsp0002"), "##packticketcount##", counts));

    for (int day = 1; day <= kTicketDays; ++day) {
        const PackageTicketReward* reward = dayReward(*row, day);
        if (!reward) continue;
        const std::string n = std::to_string(day);
        // The day number itself is stored in the user data pointer, not the address of anything,
        // so there is nothing to free. OnCommandTicket() reads the day back from the pressed
        // button.
        if (engine::Node* button = getControl(("<btn>item" + n).c_str()))
            button->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(day)));
        addPicture(getControl(("<layer>item" + n).c_str()), *reward);
        // Days up to the last reward term get the received effect: a last term of 3 marks days 1,
        // 2 and 3, and a last term of 0 marks none.
        if (ticket && lastTerm > 0 && lastTerm >= day)
            if (engine::Node* done = getControl(("<layer>item" + n + "_d").c_str()))
                if (CCZqSprite* effect = CCZqSprite::spriteMultiSceneWithFile(kShopFile, "package_ticket_effect")) {
                    done->addChild(effect);
                    effect->aniSetPlayLoop(false);
                    effect->playAnimation();
                    if (day >= ticket->BeforeRewardTerm) effect->aniSetProgressRatio(1.0f);
                }
        CCZqFont* label = getControlAsCCZqFont(("<text>item" + n).c_str());
        const std::vector<int> ids = dayItems(*reward);
        // The label follows the same choice as addPicture(): a day with its own picture names all
        // its items, separated by commas, while a day shown by its first item's icon names that
        // item alone.
        if (pieceui::field(reward->iconScene, sizeof reward->iconScene) != "-1") {
            if (!ids.empty()) cUtil::SetIconNames(label, ids.data(), static_cast<int>(ids.size()), 0, 0, ", ");
        } else {
            cUtil::SetIconName(label, reward->firstItemID, -1, 0, 0);
        }
    }
    return kShow;
}

void cShopPackageProductPopup::OnCommand(engine::Node* sender, void* command) {
    cSoundManager::sharedClass()->PlaySE(pieceui::kButtonSound, false);
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    if (std::strcmp(name, "<btn>close") == 0) {
        // The command is matched as a substring here, so any control whose name contains
        // "<btn>buy" starts the purchase; the other commands need the exact name.
        closePopup(nullptr);
    } else if (std::strstr(name, "<btn>buy")) {
        buy();
    } else if (std::strcmp(name, "<btn>item") == 0) {
        // Rows share one button name, so the pressed node itself is the key that tells them apart.
        // A button without a payload does nothing.
        const auto found = m_payloads.find(sender);
        if (found == m_payloads.end()) return;
        if (found->second.kind == ButtonPayload::kItemList) openItemList(found->second.value);
        else ShowTooltipPopup(found->second.value);
    }
}

void cShopPackageProductPopup::buy() {
    // The sale may end or sell out while the popup is open, so the row, the content and the sale
    // state are checked again here instead of relying on the checks made when it was built.
    const _EVENT_STORE_INFO* row = shoppackage::saleRowOf(m_itemId);
    const _ITEM_INFO* item = cGlobal::sharedClass()->GetItemInfo(m_itemId);
    if (!row || !item || shoppackage::rowsOf(row->EventStoreDataUID).empty()) return;
    if (item->category == kCategoryLimited) {
        if (cShopLimitedSell::sharedClass()->btnClickBuy(*item)) return;
    } else if (item->category == kCategoryPackage) {
        if (!m_hiddenShopMode && row->end_DateTime < now()) {
            cMessageBox::ShowMessageBox(6, "v57_1355", "");
            return;
        }
    } else {
        return;
    }
    const auto currency = static_cast<CURRENCY_TYPE>(item->currencyType);
    // With enough currency this only opens the purchase popup, in its hidden shop form if needed.
    // The code after this block handles a player who can't pay.
    if (cPlayer::checkMyCurrency(currency, static_cast<int64_t>(item->sellPrice))) {
        if (m_hiddenShopMode) cItemShopTabPopup::showPopUpForHiddenShop(1, item);
        else cItemShopTabPopup::showPopUp(1, item, false);
        return;
    }
    constexpr int kNewPieces = 16;
    // A shortage of this currency is answered with a message, while for the others the player is
    // sent to the shop for the missing currency.
    if (item->currencyType == kNewPieces) {
        const ZqString message = cUtil::GetStringForResultCode(RC_ERROR_NOT_ENOUGH_NEWPIECE);
        // This call leaves the box without a parent, so it is added to the current scene here
        // under its own tag.
        if (cMessageBox* box = cMessageBox::ShowMessageBoxErrorNotAddChild(message.c_str(), "s1829"))
            cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(
                box, tagPOPMGR_instant_LobbyScene_RC_ERROR_Not_AddChild_MSG, false);
        return;
    }
    cSceneManager::sharedClass()->BuildGotoShop(item->currencyType, false);
}

void cShopPackageProductPopup::openItemList(int id) {
    _ITEM_LIST_REWARD reward;
    // The id may name an item or a skill store entry. Items are tried first, so an id known to
    // both opens as an item; an id known to neither opens nothing.
    if (cGlobal::sharedClass()->GetItemInfo(id)) {
        reward.itemInfoUID = id;
    } else {
        SkillManager* skills = cGlobal::sharedClass()->getSkillManager();
        if (!skills || !skills->GetSkillStoreInfo(id)) return;
        reward.skillStoreIndex = id;
    }
    if (PopupItemList* list = PopupItemList::create(reward))
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(list, kItemListPopupTag, true);
}

void cShopPackageProductPopup::ShowTooltipPopup(int index) {
    CCZqScrollLayerEx* scroll = getControlAsCCZqScrollLayerEx("<scroll>Item");
    auto* row = scroll ? dynamic_cast<CCZqUILayer*>(scroll->getItemByIndex(index)) : nullptr;
    engine::Node* info = row ? row->getControl("<layer>info") : nullptr;
    if (!info) return;
    // The previous tooltip is removed first, so pressing another row moves the tooltip rather than
    // adding a second one under the same tag.
    removeChildByTag(tagSHOP_CCZqPopupEx_Package_Tooltip_Popup, true);
    cShopPackageTooltipPopup* tooltip = cShopPackageTooltipPopup::node();
    if (!tooltip || !tooltip->initPopup(m_itemId, index)) return;
    // The info layer sits inside a scrolled row, so its origin is taken through world coordinates
    // into the popup's own space. Its plain position would ignore the scrolling.
    tooltip->setPosition(convertToNodeSpace(info->convertToWorldSpace(engine::Vec2(0, 0))));
    addChild(tooltip, 1, tagSHOP_CCZqPopupEx_Package_Tooltip_Popup);
}

void cShopPackageProductPopup::OnCommandTicket(engine::Node* sender, void* command) {
    cSoundManager::sharedClass()->PlaySE(pieceui::kButtonSound, false);
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    const _ITEM_INFO* item = cGlobal::sharedClass()->GetItemInfo(m_itemId);
    // Compares the first nine characters, the length of "<btn>item", so the buttons of all days
    // arrive here; the day is then read from the sender.
    if (std::strncmp(name, "<btn>item", 9) == 0) {
        const int day = pieceui::indexOf(sender);
        const _EVENT_STORE_INFO* row = cPackageShop::sharedClass()->getEventStoreInfo(m_itemId);
        const PackageTicketReward* reward = row && pieceui::itemManagerReady() ? dayReward(*row, day) : nullptr;
        engine::Node* dayLayer = getControl(("<layer>item" + std::to_string(day)).c_str());
        if (!reward || !dayLayer || !dayLayer->getParent()) return;
        // The tooltip is added to the day layer's own parent, so the position worked out from that
        // layer can be used without conversion. An earlier tooltip there is removed by name first.
        engine::Node* holder = dayLayer->getParent();
        holder->removeChildByName(kTooltipName, true);
        CCZqUILayerEx* tooltip = CCZqUILayerEx::simpleUI(kShopFile, kTooltipName);
        if (!tooltip) return;
        tooltip->setName(kTooltipName);
        tooltip->setCommandTarget(this, &cShopPackageProductPopup::OnCommandCloseToolTip);
        const engine::Vec2 at = dayLayer->getPosition();
        const engine::Size size = dayLayer->getContentSize();
        const char* arrow = "<scene>arrow3";
        // The tooltip starts at the middle of the day's picture. Days 1 and 8 use the right edge
        // and days 7 and 14 the left edge. For a picture at x 100 with width 80, that gives 140,
        // 180 and 100.
        float x = at.x + size.width / 2;
        if (day == 1 || day == 8) {
            arrow = "<scene>arrow1";
            x = at.x + size.width;
        } else if (day == 7 || day == 14) {
            arrow = "<scene>arrow2";
            x = at.x;
        }
        for (const char* a : {"<scene>arrow1", "<scene>arrow2", "<scene>arrow3"}) pieceui::show(tooltip, a, a == arrow);
        tooltip->setPosition(engine::Vec2(x, at.y + size.height / 2));
        const std::string nameKey = pieceui::field(reward->nameKey, sizeof reward->nameKey);
        // A name key of two characters or fewer, such as "-1", counts as no key, and the name of
        // the day's first item is used. The null label means that only the returned text is
        // wanted.
        pieceui::setLabel(tooltip, "<_text>item",
                          nameKey.size() > 2 ? text(nameKey) : cUtil::SetIconName(nullptr, reward->firstItemID, -1, 0, 0));
        pieceui::setLabel(tooltip, "<_text>info", text(pieceui::field(reward->infoKey, sizeof reward->infoKey)));
        holder->addChild(tooltip, 10);
    } else if (std::strcmp(name, "<btn>close") == 0) {
        closePopup(nullptr);
    } else if (std::strcmp(name, "<btn>buy") == 0) {
        if (item) cItemShopTabPopup::showPopUp(1, item, false);
    } else if (std::strcmp(name, "<btn>checkbox") == 0) {
        // The choice is stored at once, as today's date or by clearing it, so it holds even if the
        // popup is closed without buying. The picture is then switched to match, as when the popup
        // was built.
        m_today = !m_today;
        if (m_today) cUtil::SetLastDateAsToday(kTicketPopupKey);
        else cUtil::ClearLastDate(kTicketPopupKey);
        if (CCZqMenuItemSprite* box = getControlAsCCZqMenuItemSprite("<btn>checkbox"))
            box->setMultiSceneOfFile(kShopFile, m_today ? "checkbox_btn_s" : "checkbox_btn", nullptr, nullptr);
    }
}

void cShopPackageProductPopup::OnCommandCloseToolTip(engine::Node* sender, void* command) {
    cSoundManager::sharedClass()->PlaySE(pieceui::kButtonSound, false);
    const char* name = static_cast<const char*>(command);
    if (!name || std::strcmp(name, "<_btn>close") != 0) return;
    // The close button may sit at any depth, so the parents are climbed until the node named as
    // the tooltip is found. The return must follow the removal, because the node may be freed by
    // then and its parent can't be read.
    for (engine::Node* node = sender; node; node = node->getParent())
        if (node->getName() == kTooltipName) {
            node->removeFromParentAndCleanup(true);
            return;
        }
}
