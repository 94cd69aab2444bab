/*
 * Builds and runs one slot of the shop's item list. InitItemShop copies the item it is given,
 * _UpdateItemInfo finds the sale entry that applies to it, picks a layout and rebuilds it, and
 * UpdateItemEventInfo then rewrites the texts, marks and price on that layout. Two records are
 * kept side by side: m_givenItem is the key for lookups, while m_shownItem may be the event's
 * replacement and supplies price, currency and category. Timers for the start and end of a sale
 * and for the free-buy wait lead back into the same refresh methods. A press arrives in OnCommand
 * and ends in CheckBuyConfirmPopup, which chooses between a notice, the currency shop and a buy
 * popup.
 */
#include "cShopItemScene.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "screens/Card/cCardBuyScene.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Family/cFamilyMessageBox.h"
#include "cItemShopTabPopup.h"
#include "model/Shop/cPackageShop.h"
#include "PieceShopUi.h"
#include "ShopPackageRows.h"
#include "cShopPackageProductPopup.h"
#include "screens/Family/Furniture/cBuyFurniturePopup.h"
#include "screens/Family/Furniture/cFamilyFurnitureInfoPopup.h"
#include "model/Data/cDataFileManager.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Shop/cShopLimitedSell.h"
#include "cShopPopUp.h"
#include "cVipManager.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/LuckyItem/cLuckyMileageSystem.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/CLocalizeManager.h"
#include "model/Data/EventTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/GlobalTags.h"
#include "ui/Text/SafeFormat.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "engine/ActionInterval.h"
#include "engine/MenuItem.h"
#include "ui/Text/UiText.h"
#include "ui/LayoutControls.h"

namespace {
constexpr const char* kShopFile = "spr/lobby_shop.zqspr";
constexpr const char* kHiddenShopFile = "spr/hidden_shop.zqspr";
// Tag 1 is the slot's own layout, found again through getUILayer. Tags 3, 5 and 6 are children of
// the slot button, so they must differ from one another for one to be removed without taking
// another.
constexpr int kLayoutTag = 1;
constexpr int kEventLineTag = 3;
constexpr int kFreeWaitTag = 6;
constexpr int kPriceMarkTag = 5;
constexpr int kButtonSound = 7;
constexpr int kSubscriptionItemType = 35;
// The free-buy wait is read again 20 times a second while it runs, so whatever UpdateItemEventInfo
// does is repeated at that rate.
constexpr float kFreeBuyStep = 0.05f;
constexpr float kEndAfterStart = 5.0f;

using uitext::text;

using uilayout::setLabel;

using uilayout::show;

// Type 35 counts as a subscription only while the localized function is on. With it off, the item
// takes the ordinary layout, icon and buy popup, so test through this function and not by the item
// type alone.
bool isSubscription(const _ITEM_INFO& item) {
    return item.itemType == kSubscriptionItemType &&
           CLocalizeManager::sharedClass()->IsEnableFuncID(LOCALIZE_WEND_FUNC_NONVIP_SUBSCRIPTION);
}

// Currencies 3 and 5 share one picture. A currency outside the list gives null, which setScene
// takes as "leave the picture alone".
const char* currencyScene(int currency) {
    switch (currency) {
    case 2: return "COIN_SMALL";
    case 3:
    case 5: return "MONEY";
    case 4: return "HEART";
    case 10: return "DUST";
    case 15: return "ring";
    case 16: return "star";
    default: return nullptr;
    }
}

// A null scene or a control the layout lacks is skipped, so callers can pass the result of
// currencyScene straight on for layouts with different controls.
void setScene(CCZqUILayerEx* layout, const char* control, const char* scene) {
    if (!scene) return;
    if (CCZqSprite* sprite = layout->getControlAsCCZqSprite(control)) sprite->setMultiSceneWithName(scene, true);
}
}  // namespace

// The slot is returned autoreleased: the caller has to add it to a parent or retain it, or it is
// freed when the pool is drained. A failed init deletes it here and gives null.
cShopItemScene* cShopItemScene::node() {
    auto* slot = new cShopItemScene();
    if (!slot->init()) {
        delete slot;
        return nullptr;
    }
    slot->autorelease();
    return slot;
}

// Both item records are zeroed, so before InitItemShop the slot holds item id 0 and no sale entry.
bool cShopItemScene::init() {
    if (!CCZqLayer::init()) return false;
    m_shopScene = nullptr;
    m_eventStoreInfo = nullptr;
    m_columnIdx = 0;
    m_isNew = m_isHot = m_friendGiftMode = m_mode = false;
    m_bonusDuration = 0;
    m_freeBuy.clear();
    std::memset(&m_givenItem, 0, sizeof m_givenItem);
    std::memset(&m_shownItem, 0, sizeof m_shownItem);
    return true;
}

// Null until _UpdateItemInfo has added a layout, and null again if a rebuild could not load one;
// callers test for it before touching controls.
CCZqUILayerEx* cShopItemScene::getUILayer() const { return dynamic_cast<CCZqUILayerEx*>(getChildByTag(kLayoutTag)); }

void cShopItemScene::InitItemShop(int column, const _ITEM_INFO* item, engine::Node* parent, bool mode, bool many) {
    if (!item) return;
    // The timers of the item shown before are stopped first; otherwise an old end time could fire
    // and delete the sale entry of the new item.
    unschedule(&cShopItemScene::StartEventTime);
    unschedule(&cShopItemScene::EndEventTime);
    m_shopScene = parent;
    m_mode = mode;
    m_columnIdx = column;
    // The record is copied, so the caller's item need not outlive this call. A null item was
    // turned away above and leaves the slot as it was.
    std::memcpy(&m_givenItem, item, sizeof m_givenItem);
    _UpdateItemInfo(many);
    // Comes after _UpdateItemInfo because it reads m_shownItem and hangs its mark on the layout
    // built there.
    CheckLuckyMileageBonus();
}

void cShopItemScene::CheckLuckyMileageBonus() {
    constexpr int kMileageTag = 4;
    constexpr int kCoins = 2;
    constexpr int kFiveItems = 5;
    CCZqUILayerEx* layout = getUILayer();
    // The mark is for skill store items priced in coins; anything else leaves before the holder is
    // touched.
    if (!layout || m_shownItem.skillStoreIndex == 0 || m_shownItem.currencyType != kCoins) return;
    engine::Node* holder = layout->getControl("<_layer>mileage");
    SkillManager* skills = cGlobal::sharedClass()->getSkillManager();
    if (!holder || !skills) return;
    // The old mark goes before a new one is chosen, so a repeated call does not stack two, and an
    // item whose store record is missing ends with none.
    holder->removeChildByTag(kMileageTag, true);
    const _SKILL_STORE_INFO* store = skills->GetSkillStoreInfo(m_shownItem.skillStoreIndex);
    if (!store) return;
    // A store entry of any count but five gets the plain alert, which is handed to the mileage
    // system to set up. Five items take the second alert, which is animated here.
    if (store->itemCount != kFiveItems) {
        if (CCZqUILayerEx* alert = CCZqUILayerEx::simpleUI(kShopFile, "mileage_alert")) {
            holder->addChild(alert, 0, kMileageTag);
            cLuckyMileageSystem::sharedClass()->CheckBonus(alert, 1, "s5138", false);
        }
        return;
    }
    CCZqUILayerEx* alert = CCZqUILayerEx::simpleUI(kShopFile, "mileage_alert2");
    if (!alert) return;
    holder->addChild(alert, 0, kMileageTag);
    // One round of the blink lasts 2.3 s: 0.5 fading in, 1.0 held, 0.5 fading out and 0.3 hidden.
    // It repeats for as long as the node lives and is running.
    if (engine::Node* mark = alert->getControl("<_scene>mileage"))
        mark->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::FadeIn::create(0.5f), engine::DelayTime::create(1.0f), engine::FadeOut::create(0.5f),
             engine::DelayTime::create(0.3f)})));
}

// Settles the data first and the picture second: shown item, sale entry, timers and free-buy
// state, then the layout, then its contents. Without an inventory it returns with the old layout
// still in place.
void cShopItemScene::_UpdateItemInfo(bool many) {
    cGlobal* g = cGlobal::sharedClass();
    cInventory* inventory = g->getInventory();
    if (!inventory) return;
    // An event may put another item record in place of the given one. Lookups by id go on using
    // m_givenItem, because the shown record can differ from it.
    const _ITEM_INFO* shown = inventory->GetEventStoreInfo(&m_givenItem);
    std::memcpy(&m_shownItem, shown ? shown : &m_givenItem, sizeof m_shownItem);
    m_eventStoreInfo = inventory->GetEventStoreInfo(m_givenItem.itemInfoUID);
    // The inventory's lookup answers only entries selling now; one that starts later or has
    // ended is taken from the stored list so its start can be timed or the entry dropped.
    if (!m_eventStoreInfo) {
        auto found = inventory->getStoreEventInfo().find(m_givenItem.itemInfoUID);
        // This points at the element inside the inventory's own container and is not a copy, so
        // the pointer must be dropped whenever that entry is deleted.
        if (found != inventory->getStoreEventInfo().end()) m_eventStoreInfo = &found->second;
    }

    const char* file = kShopFile;
    const int64_t now = g->getServerTime();
    if (m_eventStoreInfo) {
        const _EVENT_STORE_INFO* entry = m_eventStoreInfo->GetStoreInfoRef();
        // A hidden product whose index is the current one takes its layout from the hidden shop's
        // file. Its period is not looked at in this branch, so neither the start nor the end timer
        // is set for it here.
        if (entry->ProductType == 3 && entry->HiddenIDX != -1 && entry->HiddenIDX == g->getHiddenProductIndex()) {
            file = kHiddenShopFile;
        } else {
            const int64_t start = entry->start_DateTime;
            const int64_t end = entry->end_DateTime;
            // The end second itself still counts as selling: with an end of 5000 the entry is
            // dropped at 5001, and at 5000 the end timer is set with no delay.
            if (end < now) {
                inventory->DelEventStoreInfo(m_givenItem.itemInfoUID);
                // Cleared together with the deletion, since the pointer would otherwise refer to
                // an erased entry; the test below then skips the free-buy lookup.
                m_eventStoreInfo = nullptr;
            } else if (now < start) {
                // The difference of the two times is used as seconds: a start of 1000 at time 940
                // waits 60. Until then the slot is built without the event's marks.
                scheduleOnce(&cShopItemScene::StartEventTime, static_cast<float>(start - now));
            } else {
                m_isHot = entry->flag_HOT > 0;
                m_isNew = entry->flag_NEW > 0;
                // The event's duration less the shown item's: 40 against 30 leaves a bonus of 10.
                // At zero or below, UpdateItemEventInfo hides the badge.
                m_bonusDuration = static_cast<int>(entry->durationValue - m_shownItem.duration);
                scheduleOnce(&cShopItemScene::EndEventTime, static_cast<float>(end - now));
            }
        }
        // Tested again because the branch above may just have dropped an ended entry.
        if (m_eventStoreInfo) {
            m_freeBuy = cFreeBuy::getFreeBuy(m_eventStoreInfo->GetStoreInfoRef()->eventStoreSeq, false, m_givenItem.itemInfoUID);
            // The timer is set only if it is not already running, and it stops itself once the
            // state is no longer waiting.
            if (m_freeBuy.state == cFreeBuy::kWaiting && !isScheduled(&cShopItemScene::updateNextFreeBuyTime))
                schedule(&cShopItemScene::updateNextFreeBuyTime, kFreeBuyStep);
        }
    }

    std::string scene;
    switch (m_shownItem.category) {
    case 0:
    case 1:
    case 2:
        // A lone item gets layout 3 even when it is a subscription; with many, a subscription gets
        // layout 2 and the others layout 1.
        scene = !many ? "slotShopG_3" : isSubscription(m_shownItem) ? "slotShopG_2" : "slotShopG_1";
        break;
    case 14: scene = "slotShop_Skillitem"; break;
    case cPackageShop::kCategoryPackage:
        // The two ticket types have fixed banners. Other packages use the slot scene of their
        // first row, and a package with no record, no rows or an empty scene name falls through to
        // "Package_no".
        if (const _EVENT_STORE_INFO* package = cPackageShop::sharedClass()->getEventStoreInfo(m_givenItem.itemInfoUID)) {
            if (package->ProductType == cPackageShop::kTicketNotHeld) scene = "package_ticket_banner";
            else if (package->ProductType == cPackageShop::kTicketHeld) scene = "package_ticket_banner2";
            else if (const auto rows = shoppackage::rowsOf(package->EventStoreDataUID); !rows.empty())
                scene = rows.front().slotScene;
        }
        if (scene.empty()) scene = "Package_no";
        break;
    case 16: scene = "slotShop_limit"; break;
    case 17: scene = "slotShop_family"; break;
    default:
        scene = "slotShop_cardpack";
        if (getUILayer() && gDataFileMan)
            if (const _CardPackSpr* record = gDataFileMan->GetCardPackSpr(m_shownItem.itemInfoUID)) {
                // The pack's picture record names its slot scene first.
                const char* name = reinterpret_cast<const char*>(record->raw) + 4;
                // The length is capped at 64 because the field may fill its space without a
                // terminating zero.
                const std::string named(name, strnlen(name, 64));
                // A name of three characters or fewer, such as "-1", keeps the default card pack
                // scene.
                if (named != "-1" && named.size() > 3) scene = named;
            }
        break;
    }
    // A rebuilt slot replaces its layout rather than stacking a second tag-1 layer.
    removeChildByTag(kLayoutTag, true);
    // The old layout is already gone at this point, so a scene that fails to load leaves the slot
    // empty, and later refreshes return early on the null from getUILayer.
    CCZqUILayerEx* layout = CCZqUILayerEx::simpleUI(file, scene.c_str());
    if (!layout) return;
    layout->setCommandTarget(this, &cShopItemScene::OnCommand);
    layout->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The shop's list stacks its slots by their size: a slot is as large as its layout.
    layout->setContentSize(layout->getUIRect().size);
    // The layout must be added under its tag before the calls below: updatePackageShopItemUI and
    // UpdateItemEventInfo fetch it through getUILayer rather than receive it.
    addChild(layout, 0, kLayoutTag);
    if (auto* button = dynamic_cast<engine::MenuItemSprite*>(layout->getControl("<btn>slotShop")))
        if (auto* face = dynamic_cast<CCZqSprite*>(button->getNormalImage())) {
            face->aniSetPlayLoop(true);
            face->playAnimation();
        }
    if (m_shownItem.category == 16)
        if (cShopLimitedSell* limited = cShopLimitedSell::sharedClass()) limited->setRestCount(layout, m_givenItem.itemInfoUID);
    if (m_shownItem.category == cPackageShop::kCategoryPackage) {
        updatePackageTicket(layout);
        // "Package_no" stands for a package without a usable scene, so its price, limits and
        // sold-out cover are not filled in.
        if (scene != "Package_no") updatePackageShopItemUI(m_givenItem.itemInfoUID);
    }
    UpdateItemEventInfo();
}

// Refreshes the existing layout without rebuilding it. It runs after a rebuild, on each step of
// the free-buy wait and when a sale starts or ends, so it must stand being called many times on
// one layout.
void cShopItemScene::UpdateItemEventInfo() {
    CCZqUILayerEx* layout = getUILayer();
    if (!layout) return;
    engine::Node* button = layout->getControl("<btn>slotShop");
    if (button) {
        // The button outlives a refresh, so the lines added last time are removed by tag before
        // new ones are drawn. The free-wait layer keeps its own tag and stays, to be reused by
        // UpdateNextFreeBuyTime.
        button->removeChildByTag(kPriceMarkTag, true);
        button->removeChildByTag(kEventLineTag, true);
    }
    cGlobal* g = cGlobal::sharedClass();
    if (!g->GetItemInfo(m_shownItem.itemInfoUID)) return;
    const _ITEM_INFO& item = m_shownItem;

    if (CCZqLayer* icon = dynamic_cast<CCZqLayer*>(layout->getControl("<_layer>ItemIcon"))) {
        // Emptied first, because every branch below adds a fresh picture and the step timer would
        // pile them up.
        icon->removeAllChildrenWithCleanup(true);
        if (item.category == 17) {
            CCZqSprite* sprite = CCZqSprite::spriteMultiSceneWithFile(("spr/" + std::string(item.lobbySpr)).c_str(), item.lobbySprMName);
            if (!sprite) return;
            icon->addChild(sprite);
            sprite->aniSetPlayLoop(true);
            sprite->playAnimation();
        } else if (item.category > 2 || isSubscription(item)) {
            cUtil::AddItemIcon(icon, &item, 0, false);
        } else if (CCZqSprite* goods = cUtil::getStoreGoodsSprite(item.lobbySprMName, ("spr/" + std::string(item.lobbySpr)).c_str())) {
            icon->addChild(goods);
            goods->aniSetPlayLoop(true);
            goods->playAnimation();
        }
    }

    setLabel(layout, "<_text>itemName", text(item.itemNameIndex));
    const bool withDesc = item.category == 3 || item.category == 14 || item.category == 16 || item.category == 17 ||
                          (item.category == 0 && isSubscription(item));
    if (withDesc) {
        // The description is settled in steps: the item's text, replaced by the buff text for
        // furniture, replaced again if a growth ticket record exists, and last given the remaining
        // days in front if subscription data is found. The order matters because a replacement
        // after the last step would lose the days.
        std::string desc = text(item.itemDescIndex);
        if (item.category == 17) desc = cFamilyManager::sharedClass()->getFurnitureBuffDesc(item.iFurnitureID, false);
        RondelItemManager* tables = g->getRondelItemManager();
        if (const TICKET_GROW* grow = tables ? tables->get_ticket_grow(item.itemInfoUID, 0) : nullptr)
            desc = pieceui::replaced(pieceui::replaced(text("id1348"), "##DIADAY##", std::to_string(grow->nsubscriptionDay)), "##DAILYDIA##",
                            std::to_string(grow->ndailyGiveCoin));
        stSubscriptionData subscription{};
        if (cVipManager::sharedClass()->GetSubScriptionItemData(item.itemInfoUID, subscription))
            desc = pieceui::replaced(text("id1268"), "##TICKETDAY##", std::to_string(subscription.remainDays)) + desc;
        setLabel(layout, "<_text>itemDesc", desc);
    }

    // The event reward line on the slot button.
    const _EVENT_STORE_INFO* entry = cEventStoreInfo::getEventStoreInfo(item.itemInfoUID, -1);
    const int64_t now = g->getServerTime();
    cInventory* inventory = g->getInventory();
    // Both ends of the period are inclusive. The reward line also needs a slot button to hang on,
    // an active reward and a buy count that is not yet used up.
    if (entry && button && entry->start_DateTime <= now && now <= entry->end_DateTime &&
        cEventStoreInfo::isActiveRewardItem(entry) && inventory && !inventory->CheckEventStoreBuyCount(entry)) {
        // Reward ids fill the array from the front and a zero ends them, with ten as the bound.
        // Ids 501, 502, 0 count as 2, which for a limited reward gives the scene
        // "event_info_2_one".
        int rewards = 0;
        while (rewards < 10 && entry->rewardItemInfoUID[rewards] != 0) ++rewards;
        std::string scene = "event_info";
        int remaining = 0;
        bool draw = true;
        // A value above zero limits how often the reward is given. With 3 allowed and 1 taken the
        // line says 2 remain; with 3 taken no line is drawn. No counter for this entry means none
        // taken yet.
        if (entry->onetime > 0) {
            int taken = 0;
            bool counted = false;
            for (const EVENT_STORE_BUY_COUNT& c : inventory->getEventStoreBuyCount())
                if (c.eventStoreSeq == entry->eventStoreSeq) {
                    taken = c.RewardCount;
                    counted = true;
                    break;
                }
            if (counted && taken >= entry->onetime) draw = false;
            scene += "_" + std::to_string(rewards) + "_one";
            remaining = entry->onetime - taken;
        }
        if (draw)
            if (CCZqUILayerEx* line = CCZqUILayerEx::simpleUI(kShopFile, scene.c_str())) {
                setLabel(line, "<text>event", cEventStoreInfo::getRewardItemText(entry));
                std::string info;
                SafeFormat::format(info, text("v61_1004").c_str(), "i", remaining);
                setLabel(line, "<text>info", info);
                button->addChild(line, 1, kEventLineTag);
            }
    }

    UpdateNextFreeBuyTime(button);

    // Both price labels are hidden before one is chosen, so a change from waiting to available
    // does not leave two prices visible. Waiting uses the second label, and an available free buy
    // shows its text in place of the number.
    show(layout, "<_text>itemPrice", false);
    show(layout, "<_text>itemPrice2", false);
    const char* priceName = m_freeBuy.state == cFreeBuy::kWaiting ? "<_text>itemPrice2" : "<_text>itemPrice";
    show(layout, priceName, true);
    setLabel(layout, priceName,
             m_freeBuy.state == cFreeBuy::kAvailable
                 ? text("v61_gs0002")
                 : std::string(cUtil::NumToMoney(static_cast<int64_t>(item.sellPrice), -1, "_").c_str()));

    setLabel(layout, "<_text>badgeInfor", pieceui::replaced(text("gs1128"), "##BONUS##", std::to_string(m_bonusDuration)));
    show(layout, "<_text>badgeInfor", m_bonusDuration > 0);
    show(layout, "<_scene>badge", m_bonusDuration > 0);
    // Hidden as well as shown on each pass, so a mark left from a running sale disappears once
    // EndEventTime has cleared its flag.
    for (auto [name, on] : {std::pair<const char*, bool>{"<_scene>badge_hot", m_isHot}, {"<_scene>_new", m_isNew}})
        if (CCZqSprite* mark = layout->getControlAsCCZqSprite(name)) {
            mark->setVisible(on);
            if (on) {
                mark->aniSetPlayLoop(true);
                mark->playAnimation();
            }
        }
    setScene(layout, "<_scene>icon", currencyScene(item.currencyType));

    if (item.category == 17) updateFurnitureLines(layout, item);
}

// Fills what only furniture slots have. An item without a furniture record leaves these controls
// as the layout set them.
void cShopItemScene::updateFurnitureLines(CCZqUILayerEx* layout, const _ITEM_INFO& item) {
    RondelItemManager* tables = cGlobal::sharedClass()->getRondelItemManager();
    const FAMILY_FURNITURE_INFO* row = tables ? tables->GetFamilyFurnitureInfo(item.iFurnitureID) : nullptr;
    if (!row) return;
    const int32_t buffId = row->iBuffID;
    if (buffId > 0)
        if (const _BUFF_SYSTEM_DATA_INFO* buff = tables->GetBuffSystemData(buffId))
            if (engine::Node* holder = layout->getControl("<_layer>buff")) {
                // The icon name is read up to the size of its array, since a name that fills the
                // array has no terminating zero.
                const std::string scene(buff->BuffIcon, strnlen(buff->BuffIcon, sizeof buff->BuffIcon));
                if (CCZqSprite* picture = CCZqSprite::spriteMultiSceneWithFile("spr/buff_item_UI.zqspr", scene.c_str())) {
                    pieceui::addFitted(holder, picture);
                    picture->playAnimation();
                }
            }
    // The size mark: 1 the first, 2 the third, 3 the second; other sizes leave all three.
    const int size = row->iBuffActiveType;
    const char* marks[] = {"<_scene>icon1", "<_scene>icon3", "<_scene>icon2"};
    if (size >= 1 && size <= 3)
        for (int i = 0; i < 3; ++i) show(layout, marks[i], i == size - 1);
    // Furniture already held is covered as sold out, in step with CheckBuyConfirmPopup, which
    // answers a press on it with a notice.
    show(layout, "<scene>sold_out", cFamilyManager::sharedClass()->getInventoryFurniture(item.iFurnitureID) != nullptr);
    setLabel(layout, "<_imgNum>price", cUtil::NumToMoney(static_cast<int64_t>(item.sellPrice), -1, "_").c_str());
    const int label = row->cFurnitureBand;
    const char* labels[] = {"<_scene>new", "<_scene>hot", "<_scene>event"};
    // Band 1 shows new, 2 hot and 3 event; any other value hides all three.
    for (int i = 0; i < 3; ++i) show(layout, labels[i], label == i + 1);
}

// Fills a package slot: price, limit texts and the cover for packages that can no longer be
// bought. Price and currency come from the shown item, the limits from the package record of the
// id passed in.
void cShopItemScene::updatePackageShopItemUI(int itemId) {
    CCZqUILayerEx* layout = getUILayer();
    if (!layout || !cGlobal::sharedClass()->GetItemInfo(itemId)) return;
    // The switch is made only where the layout has both pictures, so hiding the second cannot
    // leave a slot with neither.
    if (layout->getControl("<scene>Package_1") && layout->getControl("<scene>Package_2")) {
        show(layout, "<scene>Package_1", true);
        show(layout, "<scene>Package_2", false);
    }
    const int currency = m_shownItem.currencyType;
    // Dust has another scene name here than in currencyScene, and currencies 15 and 16 keep the
    // picture the layout came with.
    setScene(layout, "<_scene>icon", currency == 10 ? "icon_Dust" : currency == 15 || currency == 16 ? nullptr : currencyScene(currency));
    const std::string price = cUtil::NumToMoney(static_cast<int64_t>(m_shownItem.sellPrice), -1, "_").c_str();
    setLabel(layout, "<_imgNum>num", price);
    cPackageShop* packages = cPackageShop::sharedClass();
    const _EVENT_STORE_INFO* package = packages->getEventStoreInfo(itemId);
    if (!package) return;
    const int count = packages->GetPackageItemBuyCount(itemId);
    const int limit = package->buyLimit;
    // A limit of 0 means no limit. With a limit of 3, two purchases leave the package on sale and
    // the third sells it out.
    const bool soldOut = limit != 0 && count >= limit;
    const bool hiddenRow = package->ProductType == 3;
    const int64_t now = cGlobal::sharedClass()->getServerTime();
    // Here the end second already counts as over. Hidden rows do not end by time in this check;
    // for them only the buy limit closes the package.
    const bool ended = !hiddenRow && now >= package->end_DateTime;
    const std::vector<ShopPackageRow> rows = shoppackage::rowsOf(package->EventStoreDataUID);
    if (!rows.empty()) {
        const ShopPackageRow& first = rows.front();
        std::string remaining;
        cInventory::PackageItemRemainTimeToString(package->end_DateTime - now, remaining);
        // Large enough for two ints of 11 characters each, the three signs around them and the
        // terminating zero, 26 in all.
        char counts[32];
        std::snprintf(counts, sizeof counts, "(%d/%d)", count, limit);
        const std::string info = text(first.titleKey.c_str());
        // The first row decides which limits are written: kind 1 the count, kind 2 the time left,
        // kind 3 both. One purchase of three adds "(1/3)" to the title; kind 3 without a limit
        // shows the title alone.
        if (first.limitKind == 1) {
            setLabel(layout, "<text>info1", info + counts);
        } else if (first.limitKind == 2) {
            setLabel(layout, "<text>info2", remaining);
        } else if (first.limitKind == 3) {
            setLabel(layout, "<text>info1", limit != 0 ? info + counts : info);
            setLabel(layout, "<text>info2", remaining);
        }
    }
    const char* cover = hiddenRow ? "<scene>dim" : "<scene>soldout";
    show(layout, cover, soldOut || ended);
    // The button is switched along with the cover, and set both ways, so a package that can be
    // bought again becomes pressable on the next refresh.
    if (auto* buy = dynamic_cast<engine::MenuItem*>(layout->getControl("<btn>buy"))) buy->setEnabled(!(soldOut || ended));
}

// True means the player can NOT pay, the reverse of what the name suggests. Currencies outside the
// list, and a missing player, give false, so the caller goes on to the buy popup instead of
// sending the player to a currency shop.
bool cShopItemScene::CheckMoney() const {
    const int currency = m_shownItem.currencyType;
    if (currency != 2 && currency != 3 && currency != 4 && currency != 5 && currency != 10) return false;
    const cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    if (!me) return false;
    return !me->IsEnoughCurrency(static_cast<CURRENCY_TYPE>(currency), static_cast<int64_t>(m_shownItem.sellPrice));
}

// The common end of a slot press, a package's buy button and a ticket that is bought directly. The
// checks run from refusal to purchase, and the first that applies ends the call.
void cShopItemScene::CheckBuyConfirmPopup() {
    cGlobal* g = cGlobal::sharedClass();
    cPlayer* me = g->GetMyPlayerInfoInLobby();
    if (!me || me->GetUserInfo()->UNum <= 0) return;
    const _ITEM_INFO& item = m_shownItem;
    if (item.iFurnitureID != 0 && cFamilyManager::sharedClass()->getInventoryFurniture(item.iFurnitureID)) {
        cFamilyMessageBox::showNotice("v64_1113");
        return;
    }
    if (cShopLimitedSell* limited = cShopLimitedSell::sharedClass())
        if (limited->btnClickBuy(item)) return;
    // Selection and scrolling come before the money check, so they also happen when the player is
    // sent to a currency shop.
    g->setSelectItemInfoUID(item.itemInfoUID);
    autoScrollShopSlot();
    // The free-buy state is read anew instead of taken from m_freeBuy, which may date from the
    // last refresh.
    const int free = m_eventStoreInfo
                         ? cFreeBuy::getFreeBuy(m_eventStoreInfo->GetStoreInfoRef()->eventStoreSeq, false, item.itemInfoUID).state
                         : cFreeBuy::kNone;
    // An available free buy goes through without the money, so the price is no reason to leave for
    // the currency shop.
    if (CheckMoney() && free != cFreeBuy::kAvailable) {
        cSceneManager::sharedClass()->BuildGotoShop(item.currencyType, false);
        return;
    }
    const int kind = item.buyCardType == CARDBUY_TYPE_SPECIAL ? 4 : 1;
    // Category 3 opens its popup even with no item shop open; the last branch needs one to be the
    // current scene's popup.
    if (item.category == 3) {
        cItemShopTabPopup::showPopUp(kind, &item, free == cFreeBuy::kAvailable);
    } else if (item.category == 17) {
        cBuyFurniturePopup::show(item.iFurnitureID, cBuyFurniturePopup::BUY_SHOP);
    } else if (cItemShopTabPopup::getCurrentScenePopup() && !isSubscription(item)) {
        // A subscription opens no buy popup from its slot while the subscriptions are on.
        cItemShopTabPopup::showPopUp(kind, &item, free == cFreeBuy::kAvailable);
    }
}

// The command is the name of the pressed control. The sound plays before any test, so a press that
// leads nowhere is still heard.
void cShopItemScene::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    const char* name = static_cast<const char*>(command);
    if (!name || !cGlobal::sharedClass()->GetMyPlayerInfoInLobby()) return;
    if (std::strcmp(name, "<btn>slotShop") == 0) {
        CheckBuyConfirmPopup();
    } else if (std::strcmp(name, "<btn>buy") == 0) {
        cShopPackageProductPopup* popup = cShopPackageProductPopup::node();
        // createPopup decides what follows: buying directly joins the path of a slot press,
        // showing hands the popup to the manager, and any other result does nothing. A popup that
        // could not be made counts as nothing.
        const int result = popup ? popup->createPopup(m_givenItem.itemInfoUID, false) : cShopPackageProductPopup::kNothing;
        if (result == cShopPackageProductPopup::kBuyDirectly) CheckBuyConfirmPopup();
        else if (result == cShopPackageProductPopup::kShow)
            cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tagSHOP_CCZqPopupEx_PackagePopup, true);
    } else if (std::strcmp(name, "<btn>help") == 0) {
        cFamilyFurnitureInfoPopup::show(m_givenItem.itemInfoUID);
    }
}

// Handles the ticket parts of a package slot, though it runs for every package; the free-draw mark
// at the end applies to ordinary packages too. False means there was no current scene or no
// package record, and nothing was changed.
bool cShopItemScene::updatePackageTicket(CCZqUILayerEx* layout) {
    constexpr int kOptionTicketPopup = 99;
    cGlobal* g = cGlobal::sharedClass();
    const _EVENT_STORE_INFO* package = cPackageShop::sharedClass()->getEventStoreInfo(m_givenItem.itemInfoUID);
    if (!cSceneManager::sharedClass()->getCurScene() || !package) return false;
    const int type = package->ProductType;
    const bool ticket = shoppackage::isTicketRow(*package);
    cItemShopTabPopup* shop = cItemShopTabPopup::getCurrentScenePopup();
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // The ticket popup opens by itself once per shop and not over another package popup.
    if (ticket && gDataFileMan && gDataFileMan->getClientOption_int(kOptionTicketPopup) == 1 &&
        !(shop && shop->getPackageTicketShown()) && !popups->getInstantPopupByTag(tagSHOP_CCZqPopupEx_PackagePopup)) {
        cShopPackageProductPopup* popup = cShopPackageProductPopup::node();
        const int result = popup ? popup->createPopup(m_givenItem.itemInfoUID, true) : cShopPackageProductPopup::kNothing;
        if (result == cShopPackageProductPopup::kBuyDirectly) {
            CheckBuyConfirmPopup();
        } else if (result == cShopPackageProductPopup::kShow) {
            // Noted only when the popup is really shown, so a ticket that opened none does not use
            // up the one automatic opening of this shop.
            if (shop) shop->setPackageTicketShown(true);
            popups->instantPopupCurSceneAddChild(popup, tagSHOP_CCZqPopupEx_PackagePopup, true);
        }
    }
    if (type == cPackageShop::kTicketHeld)
        if (const stPackageInfo* held = cPackageShop::sharedClass()->getPackageTicketInfo(m_givenItem.itemInfoUID)) {
            const int term = held->LastRewardTerm;
            // Days left are the ticket's full length less the last rewarded term: after term 3 the
            // text shows kTicketDays minus 3.
            setLabel(layout, "<text>day", pieceui::replaced(text("v66_gsp0003"), "##packticketday2##", std::to_string(cPackageShop::kTicketDays - term)));
            RondelItemManager* tables = g->getRondelItemManager();
            if (const PackageTicketReward* reward =
                    tables ? tables->GetPackageTicketRewardInfo(package->rewardItemInfoUID[0], term) : nullptr) {
                const std::string icon(reward->iconScene, strnlen(reward->iconScene, sizeof reward->iconScene));
                CCZqFont* label = layout->getControlAsCCZqFont("<text>item");
                if (auto* holder = dynamic_cast<CCZqLayer*>(layout->getControl("<layer>item"))) {
                    // An icon name of "-1" means the reward has no picture of its own. The first
                    // item's icon is then used, and the text below names that item alone.
                    CCZqSprite* picture = icon != "-1" ? cUtil::getStoreGoodsSprite(icon.c_str()) : nullptr;
                    if (picture) holder->addChild(picture);
                    else cUtil::AddIconImage(holder, -1, reward->firstItemID, -1, -1, 0, false, false);
                }
                if (icon != "-1") {
                    int32_t ids[3];
                    // Copies three ids lying one after another from firstItemID on. This relies on
                    // the record's layout: a field inserted among them would be read as an item
                    // id.
                    std::memcpy(ids, reinterpret_cast<const char*>(reward) + offsetof(PackageTicketReward, firstItemID), sizeof ids);
                    // Stops at the first id that is not positive, so 12, 40, 0 names two items,
                    // joined by a comma.
                    int n = 0;
                    while (n < 3 && ids[n] > 0) ++n;
                    if (n > 0) setLabel(layout, "<text>item", cUtil::SetIconNames(label, ids, n, 0, 0, ", "));
                } else {
                    setLabel(layout, "<text>item", cUtil::SetIconName(label, reward->firstItemID, -1, 0, 0));
                }
            }
        }
    // Reads m_freeBuy as set earlier in _UpdateItemInfo, so the free-buy lookup has to stay ahead
    // of the layout work.
    if (m_freeBuy.state == cFreeBuy::kAvailable)
        if (engine::Node* holder = layout->getControl("<_layer>freedraw"))
            if (CCZqSprite* draw = CCZqSprite::spriteMultiSceneWithFile(kShopFile, "freedraw")) {
                holder->addChild(draw);
                draw->aniSetPlayLoop(true);
                draw->playAnimation();
            }
    return true;
}

// Draws the waiting layer from m_freeBuy. The method whose name starts with a small letter is the
// timer step that renews m_freeBuy first, so the two are easily confused.
void cShopItemScene::UpdateNextFreeBuyTime(engine::Node* button) {
    if (!button)
        if (CCZqUILayerEx* layout = getUILayer()) button = layout->getControl("<btn>slotShop");
    if (!button) return;
    // Any state but waiting takes the layer away, which is how it disappears once the free buy
    // becomes available or the sale ends.
    if (m_freeBuy.state != cFreeBuy::kWaiting) {
        button->removeChildByTag(kFreeWaitTag, true);
        return;
    }
    // An existing layer is reused, so a step every 0.05 s updates its time and does not load the
    // layout again.
    auto* wait = dynamic_cast<CCZqUILayerEx*>(button->getChildByTag(kFreeWaitTag));
    if (!wait) {
        wait = CCZqUILayerEx::simpleUI(kShopFile, "event_info_free");
        if (!wait) return;
        button->addChild(wait, 1, kFreeWaitTag);
    }
    m_freeBuy.updateNextTimeLayer(wait);
}

// Timer step: renews the state, refreshes the slot, and only then stops the timer, so the step
// that ends the wait still draws the new state.
void cShopItemScene::updateNextFreeBuyTime(float) {
    if (m_eventStoreInfo)
        m_freeBuy = cFreeBuy::getFreeBuy(m_eventStoreInfo->GetStoreInfoRef()->eventStoreSeq, false, m_givenItem.itemInfoUID);
    else
        m_freeBuy.clear();
    UpdateItemEventInfo();
    if (m_freeBuy.state != cFreeBuy::kWaiting) unschedule(&cShopItemScene::updateNextFreeBuyTime);
}

namespace {
// Touches the open buy popup only if it is for this very item; one opened from another slot is
// left alone.
void refreshOpenBuyPopup(int itemId) {
    auto* popup = dynamic_cast<cShopPopUp*>(cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cShopPopUp));
    if (popup && popup->getItemId() == itemId) popup->UpdatePopUpInfo();
}
}  // namespace

// Fires when a waiting sale begins. The layout is kept and only its contents are refreshed, with
// the new mark switched on.
void cShopItemScene::StartEventTime(float) {
    unschedule(&cShopItemScene::StartEventTime);
    if (!m_eventStoreInfo) return;
    m_isNew = true;
    UpdateItemEventInfo();
    refreshOpenBuyPopup(m_shownItem.itemInfoUID);
    scheduleOnce(&cShopItemScene::EndEventTime, kEndAfterStart);
}

// Ends the sale for this slot and brings it back to the plain item. Both timers are stopped first,
// so no free-buy step runs on an entry that is gone.
void cShopItemScene::EndEventTime(float) {
    unschedule(&cShopItemScene::EndEventTime);
    unschedule(&cShopItemScene::updateNextFreeBuyTime);
    if (!m_eventStoreInfo) return;
    if (cInventory* inventory = cGlobal::sharedClass()->getInventory()) inventory->DelEventStoreInfo(m_givenItem.itemInfoUID);
    // Must follow the deletion before any refresh, because the pointer may refer to the element
    // just erased from the inventory.
    m_eventStoreInfo = nullptr;
    m_isHot = m_isNew = false;
    m_bonusDuration = 0;
    m_freeBuy.clear();
    UpdateItemEventInfo();
    // The rebuild looks the item up again without the event entry, so m_shownItem may change here;
    // the popup refresh comes after it because it compares against that record's id.
    _UpdateItemInfo(false);
    refreshOpenBuyPopup(m_shownItem.itemInfoUID);
}

// Brings the pressed slot into view. Column 0 scrolls to the start, columns 1 and 2 stay where
// they are, and from 3 on the list scrolls to the column itself. A list of fewer than three
// entries, or no open shop, is left alone.
void cShopItemScene::autoScrollShopSlot() {
    constexpr float kScrollSeconds = 0.075f;
    auto* shop = dynamic_cast<CCZqUILayer*>(cItemShopTabPopup::getCurrentScenePopup());
    CCZqScrollLayer* scroll = shop ? shop->getControlAsCCZqScrollLayer("<scroll>shopItems") : nullptr;
    if (!scroll || scroll->getItemCount() < 3) return;
    if (m_columnIdx == 0) scroll->scrollToItemByIndex(0, 0, kScrollSeconds);
    else if (m_columnIdx > 2) scroll->scrollToItemByIndex(m_columnIdx, 1, kScrollSeconds);
}

// A null entry gives -1, so callers can pass a slot's entry without testing whether a sale is on.
int cShopItemScene::getFirstRewardItem(const cEventStoreInfo* entry) {
    return entry ? cEventStoreInfo::getFirstRewardItem(entry->GetStoreInfoRef()) : -1;
}

// A null entry gives an empty text; otherwise the wording comes from the same function as the
// reward line on the slot button.
std::string cShopItemScene::getRewardItemText(const cEventStoreInfo* entry) {
    return entry ? cEventStoreInfo::getRewardItemText(entry->GetStoreInfoRef()) : std::string();
}
