// The item shop's slot lists: the list layers, the columns of slots and their centring.
#include <cstring>
#include <limits>

#include "ui/CCZqScrollLayerEx.h"
#include "ui/CCZqUILayerEx.h"
#include "cItemShopTabPopup.h"
#include "model/Shop/cPackageShop.h"
#include "cShopItemScene.h"
#include "model/Shop/cShopLimitedSell.h"
#include "model/Account/OwnedItemRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/CLocalizeManager.h"
#include "model/Data/ItemRecords.h"
#include "model/GlobalTags.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "model/CNewSignManager.h"
#include "model/Mission/cMissionManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"
#include "engine/Node.h"
#include "ui/LayoutControls.h"

namespace {
constexpr const char* kBgFile = "spr/lobby_bg.zqspr";
constexpr const char* kShopFile = "spr/lobby_shop.zqspr";
constexpr int kPackageTab = 2;
constexpr int kLimitedTab = 4;
constexpr int kFamilyTab = 5;
constexpr int kGoodsTab = 1;
constexpr int kPackageKind = 15;
constexpr int kSubscriptionItemType = 35;
// The tag of the layout inside a slot. makeShopItems reads the slot's size from that child and
// pressItemRow sends its command to it, so both depend on cShopItemScene keeping this tag.
constexpr int kSlotLayoutTag = 1;
constexpr int kButtonSound = 7;

// True means that the script has taken the command and the caller must stop; going on would handle
// the press twice.
bool scriptTakesCommand(engine::Node* sender, const char* name) {
    if (!g_pScriptSystem || !g_pScriptSystem->getIsOutGameLayer()) return false;
    CScriptMgr::sharedClass()->OnCommand(sender, name, name);
    return true;
}

// Accepts null, so callers can pass the result of a cast straight in and test only the scroll
// layer.
CCZqScrollLayerEx* scrollOf(CCZqUILayerEx* list) {
    return list ? list->getControlAsCCZqScrollLayerEx("<scroll>scroll_layer") : nullptr;
}
}  // namespace

// Each layer is added only when its tag is still free, so calling this again fills in what is
// missing without making duplicates.
void cItemShopTabPopup::createListLayers() {
    const std::pair<int, const char*> lists[] = {{tagSHOP_CCZqScrollLayer_SCROLL_H_BG, "shop_scroll"},
                                                 {tagSHOP_CCZqScrollLayer_SCROLL_H_BIG_BG, "shop_scroll2"},
                                                 {tagSHOP_CCZqScrollLayer_SCROLL_H_BG_FAMILY, "shop_scroll_family"}};
    for (auto [tag, scene] : lists)
        if (!getChildByTag(tag))
            if (CCZqUILayerEx* layer = CCZqUILayerEx::simpleUI(kBgFile, scene)) addChild(layer, 0, tag);
    // The order is the main tab order: entry i gets the tag tagSHOP_CCZqUILayerEx_TAB_PACK + i,
    // and UpdateTab shows it for main tab i. Moving an entry would show the wrong tab bar.
    const char* const tabs[] = {"tab_shopmain", "tab_shopdia", "tab_shoppackage", "tab_shopstone", "tab_shoplimitedsale",
                                "tab_family"};
    for (int i = 0; i < 6; ++i)
        if (!getChildByTag(tagSHOP_CCZqUILayerEx_TAB_PACK + i))
            if (CCZqUILayerEx* tab = CCZqUILayerEx::simpleUI(kBgFile, tabs[i])) {
                tab->setCommandTarget(this, &cItemShopTabPopup::OnCommandMainTab);
                cUtil::ZqUILayerSetVisiableTrack(tab);
                addChild(tab, 0, tagSHOP_CCZqUILayerEx_TAB_PACK + i);
            }
    for (auto [tag, scene] : {std::pair<int, const char*>{tagSHOP_CCZqUILayerEx_SUB_TAB_PACK, "btn_carditem"},
                              {tagSHOP_CCZqUILayerEx_SUB_TAB_GOODS, "btn_diacoin"}})
        if (!getChildByTag(tag))
            if (CCZqUILayerEx* layer = CCZqUILayerEx::simpleUI(kShopFile, scene)) {
                layer->setCommandTarget(this, &cItemShopTabPopup::OnCommandSubTab);
                addChild(layer, 0, tag);
            }
    if (!getChildByTag(tagSHOP_CCZqUILayerEx_Package_Empty))
        if (CCZqUILayerEx* empty = CCZqUILayerEx::simpleUI(kShopFile, "NoPackage")) {
            empty->setVisible(false);
            addChild(empty, 0, tagSHOP_CCZqUILayerEx_Package_Empty);
        }
}

// Goes by the stored m_mainTab, so the tab must be set before calling. The piece tab has no slot
// list of its own and falls to the default layer, which UpdateTab keeps hidden there.
CCZqUILayerEx* cItemShopTabPopup::getScrollUILayer() const {
    int tag = tagSHOP_CCZqScrollLayer_SCROLL_H_BG;
    if (m_mainTab == kPackageTab || m_mainTab == kLimitedTab) tag = tagSHOP_CCZqScrollLayer_SCROLL_H_BIG_BG;
    else if (m_mainTab == kFamilyTab) tag = tagSHOP_CCZqScrollLayer_SCROLL_H_BG_FAMILY;
    return dynamic_cast<CCZqUILayerEx*>(getChildByTag(tag));
}

void cItemShopTabPopup::removeScrollItem() {
    // The map holds plain pointers to the slots removed below, so it is emptied first and can
    // never lead pressItemRow or refreshDiaShopItems to a removed slot.
    clearSlots();
    if (auto* main = dynamic_cast<CCZqUILayerEx*>(getChildByTag(tagSHOP_CCZqScrollLayer_SCROLL_H_BG)))
        if (engine::Node* centre = main->getControl("<layer>centerlayer")) centre->removeAllChildrenWithCleanup(true);
    // All three lists are emptied, not just the shown one, because the map describes a single list
    // at a time.
    for (int tag : {tagSHOP_CCZqScrollLayer_SCROLL_H_BG, tagSHOP_CCZqScrollLayer_SCROLL_H_BIG_BG,
                    tagSHOP_CCZqScrollLayer_SCROLL_H_BG_FAMILY})
        if (CCZqScrollLayerEx* scroll = scrollOf(dynamic_cast<CCZqUILayerEx*>(getChildByTag(tag)))) scroll->removeAllItems();
}

bool cItemShopTabPopup::pressItemRow(int itemId) {
    const auto found = m_slotMap.find(itemId);
    engine::Node* slot = found == m_slotMap.end() ? nullptr : found->second;
    // An unknown id, a slot without a layout and a command that the layout does not take all end
    // in the same log line and false.
    auto* layout = slot ? dynamic_cast<CCZqUILayer*>(slot->getChildByTag(kSlotLayoutTag)) : nullptr;
    if (!layout || !layout->sendCommand("<btn>slotShop")) {
        engine::log("cItemShopTabPopup: no shown row of item %d to press", itemId);
        return false;
    }
    return true;
}

bool cItemShopTabPopup::makeShopItems(int kind, const std::vector<const _ITEM_INFO*>* items) {
    CCZqUILayerEx* list = getScrollUILayer();
    if (!list) return false;
    // Gold (7) and clover (8) are laid out in the fixed centre layer instead of the scroll layer.
    // From here on exactly one of centre and scroll is set, and the code below branches on scroll.
    const bool centreLayer = m_mainTab == kGoodsTab && (m_subTab == 7 || m_subTab == 8);
    engine::Node* centre = centreLayer ? list->getControl("<layer>centerlayer") : nullptr;
    CCZqScrollLayerEx* scroll = centreLayer ? nullptr : scrollOf(list);
    if (!centre && !scroll) return false;
    if (scroll) {
        // The scroll layer stays locked until unlockUpdateItem near the end. A return added in
        // between would leave it locked.
        scroll->lockUpdateItem();
        // Tabs 0 and 1 share this scroll layer, so a gap left by an earlier centred list would
        // shift the new one.
        scroll->setGapOffSet(0);
    }
    removeScrollItem();
    float contentWidth = 0;
    if (scroll) {
        const char* banner = nullptr;
        if (m_mainTab == 0 && m_subTab == 4) banner = "banner_character";
        else if (m_mainTab == 0 && m_subTab == 5) banner = "banner_luckyitem";
        else if (m_mainTab == kGoodsTab && m_subTab == 6) banner = "banner_dia";
        if (banner)
            if (CCZqUILayerEx* layer = CCZqUILayerEx::simpleUI(kShopFile, banner)) {
                layer->setCommandTarget(this, &cItemShopTabPopup::OnCommandBannerItem);
                // The banner takes the list's room of its own layout, not the window's.
                layer->setContentSize(layer->getUIRect().size);
                scroll->addItem(layer);
                // The banner is the first item of the list, so its width counts in the centring
                // below as well.
                contentWidth += layer->getContentSize().width;
            }
    }

    // Declared outside the block because items may point to it for the rest of the method. An
    // empty list passed by the caller is used as it is; only null loads the inventory's list.
    std::vector<const _ITEM_INFO*> own;
    if (!items) {
        if (cInventory* inventory = cGlobal::sharedClass()->getInventory()) inventory->GetShopItemListForDisplayShop(kind, own);
        items = &own;
    }
    const int n = static_cast<int>(items->size());
    const int rows = (m_mainTab == kPackageTab || m_mainTab == kLimitedTab || m_mainTab == kFamilyTab) ? 1 : 2;
    // This rounds n / rows up, which holds for one or two rows only. With 7 items in two rows it
    // gives 3 + 1 = 4 columns: the top row holds items 0 to 3, the bottom row 4 to 6, and the last
    // column has one slot.
    const int columns = n / rows + n % rows;
    if (kind == kPackageKind)
        if (engine::Node* empty = getChildByTag(tagSHOP_CCZqUILayerEx_Package_Empty)) empty->setVisible(n == 0);
    const bool many = columns > 3;
    const bool subscriptions = CLocalizeManager::sharedClass()->IsEnableFuncID(LOCALIZE_WEND_FUNC_NONVIP_SUBSCRIPTION) &&
                               !cGlobal::sharedClass()->isDeliberationServer();
    const int64_t now = cGlobal::sharedClass()->getServerTime();
    int64_t earliestEnd = std::numeric_limits<int64_t>::max();

    for (int c = 0; c < columns; ++c) {
        engine::Node* column = engine::Node::create();
        engine::Size slotSize;
        bool filled = false;
        for (int r = 0; r < rows; ++r) {
            // Items run along the rows, not down the columns. With 4 columns, column 1 holds item
            // 1 on top and item 5 below it.
            const int index = c + r * columns;
            if (index >= n) break;
            const _ITEM_INFO* item = (*items)[index];
            // A skipped item gets no slot and no entry in the map, so pressItemRow cannot find it.
            // Subscriptions need both the enabled feature and a server that is not the
            // deliberation one.
            if (!item || (item->itemType == kSubscriptionItemType && !subscriptions)) continue;
            cShopItemScene* slot = cShopItemScene::node();
            if (!slot) continue;
            // If an id is listed twice, both slots are shown but the map keeps the later one.
            setSlot(item->itemInfoUID, slot);
            slot->InitItemShop(c, item, this, false, many);
            // Read after InitItemShop, which is expected to have put the layout into the slot.
            if (engine::Node* layout = slot->getChildByTag(kSlotLayoutTag)) slotSize = layout->getContentSize();
            // The y axis points up, so the first row gets the larger offset: with two rows and a
            // height of 200, row 0 sits at 200 and row 1 at 0.
            slot->setPosition(engine::Vec2(0, (rows - 1 - r) * slotSize.height));
            slot->setTag(item->itemInfoUID);
            column->addChild(slot);
            filled = true;
            if (kind == kPackageKind)
                if (const _EVENT_STORE_INFO* package = cPackageShop::sharedClass()->getEventStoreInfo(item->itemInfoUID)) {
                    const int64_t end = package->end_DateTime;
                    // Keeps the nearest end still ahead: at time 100, ends of 500, 300 and 90
                    // leave 300. Ended packages are ignored, since they would otherwise trigger a
                    // refresh at once, again and again.
                    if (now < end && end < earliestEnd) earliestEnd = end;
                }
        }
        // A column whose items were all skipped is dropped and adds no width, so it does not
        // disturb the centring.
        if (!filled) continue;
        // The height covers all rows even if the bottom slot is missing, so columns in the list
        // have equal height and a single slot stays in the top row.
        column->setContentSize(engine::Size(slotSize.width, slotSize.height * rows));
        contentWidth += slotSize.width;
        if (scroll) {
            scroll->addItem(column);
        } else {
            column->setPosition(engine::Vec2(c * slotSize.width, 0));
            centre->addChild(column);
        }
    }

    if (scroll) {
        bool centred = false;
        if (m_mainTab == 0 || (m_mainTab == kGoodsTab && m_subTab == 6)) {
            // A list narrower than its view is centred by a gap of half the spare width: a view of
            // 1000 with 700 of content gives 300 spare and a gap of 150. Wider content gives a
            // negative value, and the list keeps its zero gap and scrolls.
            const float spare = scroll->getContentSize().width - contentWidth;
            if (spare >= 1) {
                scroll->setGapOffSet(static_cast<int>(spare / 2));
                centred = true;
            }
        }
        scroll->unlockUpdateItem();
        if (centred) {
            // A scroll movement still running from the previous list would carry the centred one
            // away, so it is stopped and the position reset.
            scroll->stopActionByTag(CCZqScrollLayer::kScrollActionTag);
            scroll->setScrollPos(0);
        }
    }
    // Done for every kind, so building any other list cancels the package timer. The new timer
    // fires once, after the time left: an end of 1600 at time 1000 waits 600.
    unschedule(&cItemShopTabPopup::endPackageSellTime);
    if (kind == kPackageKind && earliestEnd != std::numeric_limits<int64_t>::max() && earliestEnd > now)
        scheduleOnce(&cItemShopTabPopup::endPackageSellTime, static_cast<float>(earliestEnd - now));
    return true;
}

void cItemShopTabPopup::UpdateSubTab(int subTab) {
    auto* packs = dynamic_cast<CCZqUILayerEx*>(getChildByTag(tagSHOP_CCZqUILayerEx_SUB_TAB_PACK));
    auto* goods = dynamic_cast<CCZqUILayerEx*>(getChildByTag(tagSHOP_CCZqUILayerEx_SUB_TAB_GOODS));
    auto* list = dynamic_cast<CCZqUILayerEx*>(getChildByTag(tagSHOP_CCZqScrollLayer_SCROLL_H_BG));
    CCZqScrollLayerEx* scroll = scrollOf(list);
    engine::Node* centre = list ? list->getControl("<layer>centerlayer") : nullptr;
    // Without any one of these layers nothing changes, not even m_subTab.
    if (!packs || !goods || !scroll || !centre) return;
    // OnCommandSubTab comes here without passing through UpdateTab, so the sub tab is stored here
    // too, before makeShopItems reads it.
    m_subTab = subTab;
    // The chosen sub tab's button is disabled to mark it.
    auto mark = [](CCZqUILayerEx* layer, const char* name, bool chosen) {
        if (auto* button = dynamic_cast<engine::MenuItem*>(layer->getControl(name))) button->setEnabled(!chosen);
    };
    if (subTab >= 6 && subTab <= 8) {
        packs->setVisible(false);
        goods->setVisible(true);
        scroll->setVisible(true);
        mark(goods, "<btn>dia", subTab == 6);
        mark(goods, "<btn>gold", subTab == 7);
        mark(goods, "<btn>clover", subTab == 8);
        // Only gold and clover use the centre layer. The scroll layer stays visible for them but
        // is empty, since makeShopItems clears it.
        centre->setVisible(subTab != 6);
        // Sub tabs 6, 7 and 8 map to the shop kinds 0, 1 and 2.
        makeShopItems(subTab - 6);
        if (subTab == 6) {
            // The diamonds' page shown: its new event rows are seen, their mark goes.
            CNewSignManager* marks = CNewSignManager::sharedClass();
            if (marks->isNewShopMoney()) uilayout::show(goods, "<_scene>dia", false);
            marks->SaveShopEventOption(CNewSignManager::SHOP_PAGE_MONEY);
        }
    } else if (subTab == 4 || subTab == 5) {
        packs->setVisible(true);
        goods->setVisible(false);
        scroll->setVisible(true);
        centre->setVisible(false);
        mark(packs, "<btn>charactercard", subTab == 4);
        mark(packs, "<btn>luckyitem", subTab == 5);
        makeShopItems(subTab == 4 ? 3 : 14);
        CNewSignManager* marks = CNewSignManager::sharedClass();
        if (marks->isNewShopGachaCharacter()) uilayout::show(packs, "<_scene>charactercard", false);
        if (marks->isNewShopGachaLuckyItem()) uilayout::show(packs, "<_scene>luckyitem", false);
        marks->SaveShopEventOption(subTab == 4 ? CNewSignManager::SHOP_PAGE_GACHA_CHARACTER
                                               : CNewSignManager::SHOP_PAGE_GACHA_LUCKYITEM);
    } else {
        // No list is built for these sub tabs; UpdateTab does that afterwards where the main tab
        // has one. The notice is hidden so that it does not linger after leaving the package tab.
        packs->setVisible(false);
        goods->setVisible(false);
        centre->setVisible(true);
        if (engine::Node* empty = getChildByTag(tagSHOP_CCZqUILayerEx_Package_Empty)) empty->setVisible(false);
    }
    cMissionManager::sharedClass()->updateMissionSystem(false);
}

void cItemShopTabPopup::OnCommandMainTab(engine::Node* sender, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    const char* name = static_cast<const char*>(command);
    if (!name || scriptTakesCommand(sender, name)) return;
    auto is = [name](const char* want) { return std::strcmp(name, want) == 0; };
    if (is("<btn>pack")) UpdateTab(0, 4);
    else if (is("<btn>goods")) UpdateTab(kGoodsTab, 6);
    else if (is("<btn>Compose")) UpdateTab(kPackageTab, 0);
    else if (is("<btn>piece")) {
        UpdateTab(3, 1);
        // Runs after the switch, so the guide and the piece-count notice appear over the piece
        // page and not over the previous tab.
        checkPieceTabEntry();
    }
    else if (is("<btn>LimitedSale")) {
        // btnClickCategory can refuse the press, and the current tab then stays.
        if (cShopLimitedSell::sharedClass()->btnClickCategory()) UpdateTab(kLimitedTab, 0);
    } else if (is("<btn>family")) UpdateTab(kFamilyTab, 0);
}

void cItemShopTabPopup::OnCommandSubTab(engine::Node* sender, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    const char* name = static_cast<const char*>(command);
    if (!name || scriptTakesCommand(sender, name)) return;
    // This button shares the sub-tab layers but is no tab, so it returns without changing the
    // list.
    if (std::strcmp(name, "<btn>probability") == 0) {
        openProbability();
        return;
    }
    const std::pair<const char*, int> tabs[] = {
        {"<btn>charactercard", 4}, {"<btn>luckyitem", 5}, {"<btn>dia", 6}, {"<btn>gold", 7}, {"<btn>clover", 8}};
    for (auto [button, sub] : tabs)
        if (std::strcmp(name, button) == 0) UpdateSubTab(sub);
}

// Closes a loop: refreshPackageList rebuilds the package tab, and makeShopItems then sets this
// timer for the next end. UpdateTab builds no slot list for the piece tab, so the timer can still
// fire there; refreshPackageList then returns at once.
void cItemShopTabPopup::endPackageSellTime(float) {
    unschedule(&cItemShopTabPopup::endPackageSellTime);
    refreshPackageList();
}
