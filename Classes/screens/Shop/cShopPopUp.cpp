/*
 * Drives the shop's confirm, success, error and gift popups from one class, where the popup kind
 * selects the layout, the texts and what OK does. InitShopPopUp stores the kind, the flags and the
 * item id and then UpdatePopUpInfo fills the controls from the item tables, the running sale entry
 * or the selected mail. OnCommand turns button names into actions, and purchases go through
 * sendPurchase, which holds the buy buttons. Waiting popups are listed in a shared set so that
 * PurchaseAnswered can release them, and the destructor removes a popup from it.
 */
#include "cShopPopUp.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "ui/cImgNumber.h"
#include "screens/Mail/cGiftInfoScene.h"
#include "PopupItemList.h"
#include "model/Shop/cNewPieceEventStoreInfo.h"
#include "model/Shop/cNewPieceShop.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cMailBoxInfo.h"
#include "model/Account/cPlayer.h"
#include "model/Data/CardTableRecords.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "ui/Text/SafeFormat.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cUtil.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"
#include "ui/Text/UiText.h"

namespace {
constexpr const char* kLayoutFile = "spr/lobby_pop.zqspr";
constexpr int kButtonSound = 7;
constexpr int kItemTypeDice = 3;
constexpr int kItemTypeBundle = 35;
constexpr int kStoreNormal = 0;
constexpr int kStoreHiddenShop = 3;
constexpr int kCurrencyFree = 1;
constexpr int kCurrencyDia = 2;

bool is(const char* name, const char* want) { return name && std::strcmp(name, want) == 0; }

using uitext::text;

std::string money(int64_t amount) { return cUtil::NumToMoney(amount, -1, "_").c_str(); }

// The search resumes behind the inserted text, so a replacement that contains the marker does not
// loop: "a" to "aa" in "aba" gives "aabaa". The marker must not be empty, since an empty string is
// found at every position.
std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
    return s;
}

// The inventory's sale entry of an item while it is on sale, copied out of the packed record.
bool saleEntry(int itemId, _EVENT_STORE_INFO& out) {
    cGlobal* g = cGlobal::sharedClass();
    cInventory* inv = g->getInventory();
    cEventStoreInfo* entry = inv ? inv->GetEventStoreInfo(itemId) : nullptr;
    if (!entry) return false;
    // Filled before the time test, so the record is already overwritten when the result is false.
    // Callers may use it only after true.
    out = entry->GetStoreInfo();
    const int64_t now = g->getServerTime();
    // Both ends of the sale window count as on sale.
    return out.start_DateTime <= now && now <= out.end_DateTime;
}

// A fixed-size text field of a table row, cut at its first NUL.
std::string fieldText(const char* field, size_t size) {
    size_t n = 0;
    while (n < size && field[n]) ++n;
    return std::string(field, n);
}

// A reward may open its item list only when its block key is "0".
bool blockKeyIsOpen(const char* field, size_t size) { return fieldText(field, size) == "0"; }

// Null means there is no icon for the type, and the caller then keeps the one the layout came
// with.
const char* currencyIcon(int currencyType) {
    switch (currencyType) {
        case 2: return "icon_zam";
        case 3:
        case 5: return "icon_Money";
        case 4: return "icon_social";
        case 10: return "icon_Dust";
        case 15: return "icon_ring";
        case 16: return "icon_star";
        default: return nullptr;
    }
}
}  // namespace

cShopPopUp* cShopPopUp::node() {
    auto* popup = new cShopPopUp();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cShopPopUp::init() { return CCZqPopupEx::init(); }

const char* cShopPopUp::layoutOfKind(int kind) {
    switch (kind) {
        case kKindBuy: return "shopBuy";
        case kKindBuyTwoPrices: return "shopBuy2";
        case kKindBuyDice: return "shopBuy3";
        case kKindSpecialPack: return "shopBuy_SPECIAL";
        case kKindSuccess: return "shopSuccess";
        case kKindError: return "shopErorr";
        case kKindGiftAccept: return "shopGiftAccept";
        default: return nullptr;
    }
}

// The kind, the sale flag and the item id must be set before UpdatePopUpInfo() at the end, which
// reads them. Kind 0 fails silently, while another kind without a layout is also logged.
bool cShopPopUp::InitShopPopUp(bool hiddenShop, engine::Node* parent, int kind, const _ITEM_INFO* item, bool sale,
                               bool freeBuy) {
    m_hiddenShop = hiddenShop;
    m_freeBuy = freeBuy;
    const char* scene = layoutOfKind(kind);
    if (!scene) {
        if (kind != 0) engine::log("cShopPopUp: no layout for kind %d", kind);
        return false;
    }
    setPopupType(kind);
    setParentScene(parent);
    setSale(sale);
    // The id is kept rather than the pointer, and item() looks the row up again on each use. A
    // null item leaves the stored id unchanged.
    if (item) m_itemId = item->itemInfoUID;
    if (!initWithMultiSceneOfFile(kLayoutFile, scene, true, kPopupOpenActionType_Default)) {
        engine::log("cShopPopUp: layout %s missing", scene);
        return false;
    }
    setCommandTarget(this, &cShopPopUp::OnCommand);
    UpdatePopUpInfo();
    return true;
}

const _ITEM_INFO* cShopPopUp::item() const { return cGlobal::sharedClass()->GetItemInfo(m_itemId); }

void cShopPopUp::setText(const char* control, const std::string& value) {
    if (CCZqFont* label = getControlAsCCZqFont(control)) label->setText(value.c_str());
}

// With a direct price of 100 and a running sale entry priced at 80, the result is 80. If the popup
// was opened with the sale flag it is 100, because the entry is then not consulted.
int64_t cShopPopUp::diaPrice(const _ITEM_INFO& row) const {
    _EVENT_STORE_INFO entry{};
    if (!getSale() && saleEntry(row.itemInfoUID, entry)) return entry.sellPriceValue;
    return row.directBuyPrice;
}

// Returns the plain item name, or the name with its bonus while a sale entry runs. An unknown item
// gives an empty string.
std::string cShopPopUp::GetPurchaseName() const {
    const _ITEM_INFO* row = item();
    if (!row) return "";
    std::string name = text(fieldText(row->itemNameIndex, sizeof row->itemNameIndex).c_str());
    _EVENT_STORE_INFO entry{};
    if (!saleEntry(row->itemInfoUID, entry)) return name;
    const int64_t duration = row->duration;
    // The bonus is what the entry grants beyond the item's own duration value: 40 against 30 gives
    // 10. For a bundle the whole 40 counts as bonus. A result below 1 falls back to the plain
    // name.
    const int64_t bonus = row->itemType == kItemTypeBundle ? entry.durationValue : entry.durationValue - duration;
    if (bonus < 1) return name;
    const char* templateKey = "gs1181";
    switch (row->itemType) {
        case 6:
        case 21: templateKey = "gs1201"; break;
        case 7:
        case 20: templateKey = "gs1200"; break;
        case 27: templateKey = "gs1202"; break;
        default: break;
    }
    // The name goes in first and the bonus second, so a bonus marker inside the name would be
    // filled as well.
    return replaceAll(replaceAll(text(templateKey), "##PURCHASE_NAME##", name), "##BONUS##", money(bonus));
}

// Can be run again to refresh an open popup. The gift kind is handled first because it is filled
// from the mail and must not be stopped by a missing item row.
void cShopPopUp::UpdatePopUpInfo() {
    cGlobal* g = cGlobal::sharedClass();
    const int kind = getPopupType();
    const _ITEM_INFO* row = item();
    if (kind == kKindGiftAccept) {
        if (g->GetMyPlayerInfoInLobby()) fillMail();
        return;
    }
    if (!row || !g->GetMyPlayerInfoInLobby()) return;
    const int level = g->GetMyLevel();
    UpdateRewardInfo();
    // The range test relies on the buying kinds lying together between kKindBuy and
    // kKindSpecialPack. A new kind placed between them would be filled as a buying popup too.
    if (kind >= kKindBuy && kind <= kKindSpecialPack) fillBuyKinds(*row, level);
    else if (kind == kKindSuccess) setText("<text>popInfor_1", GetPurchaseName());
}

void cShopPopUp::fillBuyKinds(const _ITEM_INFO& row, int level) {
    const int kind = getPopupType();
    const std::string name = GetPurchaseName();
    std::string out;
    if (CCZqFont* title = getControlAsCCZqFont("<text>popTitle")) {
        // The layout's own title is a format for the name; a refresh formats it again, not the
        // title it already wrote.
        if (!m_titleFormatKept) {
            m_titleFormat = title->getText().c_str();
            m_titleFormatKept = true;
        }
        // If the kept title is not a format for one string, the plain name is shown.
        title->setText(SafeFormat::format(out, m_titleFormat.c_str(), "s", name.c_str()) ? out.c_str() : name.c_str());
    }
    const int64_t exp = row.rewardSPointEXP;
    // Without points to mention, or on a deliberation server, the text takes the name alone
    // instead of the name and points.
    const bool plain = cGlobal::sharedClass()->isDeliberationServer() || exp == 0;
    // A text that is not a format for its values shows the plain name (the check logs it).
    if (kind == kKindSpecialPack) setText("<text>popInfor", text("s3540"));
    else if (plain) setText("<text>popInfor", SafeFormat::format(out, text("s3251").c_str(), "s", name.c_str()) ? out : name);
    else
        setText("<text>popInfor",
                SafeFormat::format(out, text("s3358").c_str(), "si", name.c_str(), static_cast<int>(exp)) ? out : name);
    if (kind == kKindSpecialPack) fillSpecialPack(row);

    // Dice have two prices and a level limit. The branches below show both prices with a lock in
    // the dice popup, one dia price for a locked level elsewhere, and both prices otherwise. Other
    // items get a single sell price.
    const bool dice = row.itemType == kItemTypeDice;
    const bool locked = level < row.limitLevel;
    const int64_t sellPrice = static_cast<int64_t>(row.sellPrice);
    if (dice && kind == kKindBuyDice) {
        setText("<text>popBtnText", money(sellPrice));
        setText("<text>popBtnText2", money(diaPrice(row)));
        engine::Node* lock = getControl("<scene>level_lock");
        CCZqFont* levelText = getControlAsCCZqFont("<text>level");
        CCZqMenuItemSprite* ok = getControlAsCCZqMenuItemSprite("<btn>okBtn");
        if (lock && levelText && ok) {
            // A locked level disables the first buy button and leaves the second one alone, so the
            // item can still be bought at the dia price.
            ok->setEnabled(!locked);
            lock->setVisible(locked);
            levelText->setVisible(locked);
            if (locked)
                levelText->setText(replaceAll(text("v58_1206"), "##level##", cUtil::NumToString(row.limitLevel).c_str()).c_str());
        }
    } else if (dice && locked) {
        // The sale column is read directly here, because diaPrice() returns the ordinary direct
        // price when the sale flag is set.
        const int64_t dia = getSale() ? row.directBuyPrice_Sale : diaPrice(row);
        setText("<text>popBtnText", money(dia));
    } else if (dice) {
        setText("<text>popBtnText", money(sellPrice));
        setText("<text>popBtnText2", money(diaPrice(row)));
    } else {
        setText("<text>popBtnText", money(sellPrice));
    }
    // Must come after the price branches, since it replaces the first price they wrote. The second
    // price stays.
    if (m_freeBuy) setText("<text>popBtnText", text("v61_gs0002"));

    // The icon has to match the price chosen above: a locked dice outside the dice popup shows a
    // dia price and so gets "icon_zam", the other dice cases get "icon_Money". Other items follow
    // their currency type.
    const char* icon = dice ? ((kind != kKindBuyDice && locked) ? "icon_zam" : "icon_Money") : currencyIcon(row.currencyType);
    if (CCZqSprite* sprite = getControlAsCCZqSprite("<_scene>icon_"); sprite && icon) sprite->setSceneWithName(icon, false);
}

// Fills the ten reward places from the item's event entry, then the item's own picture, name and
// bonus badge. Those last parts are also filled when no event is listed.
void cShopPopUp::UpdateRewardInfo() {
    cGlobal* g = cGlobal::sharedClass();
    cInventory* inv = g->getInventory();
    SkillManager* skills = g->getSkillManager();
    if (!inv || !skills) return;
    // Hidden up front and shown again below when there is a bonus, so a refresh after the event
    // does not leave an old badge standing.
    showControl("<scene>badge", false);
    _EVENT_STORE_INFO entry{};
    const _EVENT_STORE_INFO* found = cEventStoreInfo::getEventStoreInfo(m_itemId, -2);
    if (found) entry = *found;
    const int64_t now = g->getServerTime();
    // The order matters: the entry is still zeroed when nothing was found, and the time window and
    // reward check are skipped then.
    const bool listed =
        found && entry.start_DateTime <= now && now <= entry.end_DateTime && cEventStoreInfo::isActiveRewardItem(&entry);
    char name[40];
    if (listed) {
        for (int i = 1; i <= 10; ++i) {
            // The layout counts its places from 1 and the record from 0. A place with no reward id
            // or no count is passed over, and its controls are not touched.
            const int reward = entry.rewardItemInfoUID[i - 1];
            const int count = entry.rewardItemCount[i - 1];
            if (reward <= 0 || count <= 0) continue;
            const _ITEM_INFO* itemRow = inv->GetItemInfo(reward);
            // A reward id is tried as an item first and as a skill-store row second. One that
            // matches neither is skipped.
            const _SKILL_STORE_INFO* storeRow = itemRow ? nullptr : skills->GetSkillStoreInfo(reward);
            if (!itemRow && !storeRow) continue;
            bool info = false;
            if (storeRow) {
                const int32_t probability = storeRow->probabilityIndex;
                // A store reward gets its info button in two ways: it has a probability index and
                // an open block key, or it is not a default store row. Item rewards depend on the
                // default test alone.
                info = (probability != -1 && blockKeyIsOpen(storeRow->szBlockMsg, sizeof storeRow->szBlockMsg)) ||
                       !cUtil::isDefaultSkillStoreInfo(storeRow);
            } else {
                info = !cUtil::isDefaultItemInfo(itemRow);
            }
            std::snprintf(name, sizeof name, "<btn>info_%d", i);
            showControl(name, info);
            std::snprintf(name, sizeof name, "<layer>item_%d", i);
            // Exactly one of the two ids is nonzero, and that tells the icon and name helpers
            // which kind of reward it is.
            const int itemId = itemRow ? reward : 0;
            const int storeId = storeRow ? reward : 0;
            if (CCZqLayer* icon = getControlAsCCZqLayer(name)) {
                icon->removeAllChildren();
                cUtil::AddIconImage(icon, -1, itemId, storeId, 0, count, false, false);
            }
            std::snprintf(name, sizeof name, "<text>list_info_%d", i);
            if (CCZqFont* label = getControlAsCCZqFont(name)) cUtil::SetIconName(label, itemId, storeId, 0, count);
            std::snprintf(name, sizeof name, "<_imgNum>event_num_%d", i);
            cImgNumber* number = getControlAsImgNumber(name);
            if (number) {
                // A single piece shows no number. The count scene below follows the number's
                // visibility, so it is hidden for a count of 1 and also when the number control is
                // missing.
                number->setVisible(count > 1);
                if (count > 1) number->SetText(cUtil::NumToString(count), false);
            }
            std::snprintf(name, sizeof name, "<scene>count_%d", i);
            showControl(name, number && number->isVisible());
        }
    }
    showControl("<scene>closeevent", !listed);
    // Without a running event the info buttons and numbers are hidden, so that no place offers a
    // list for a reward that is not on sale.
    if (!listed) {
        for (int i = 1; i <= 10; ++i) {
            std::snprintf(name, sizeof name, "<btn>info_%d", i);
            showControl(name, false);
            std::snprintf(name, sizeof name, "<_imgNum>event_num_%d", i);
            showControl(name, false);
        }
    }
    const _ITEM_INFO* row = item();
    if (CCZqLayer* picture = getControlAsCCZqLayer("<layer>dia")) {
        picture->removeAllChildren();
        // Above category 2 the picture comes from the item id. Lower categories name their sprite
        // file and scene in the row, and the scene gets the suffix "_RewardPop".
        if (row && row->category > 2) {
            cUtil::AddIconImage(picture, -1, row->itemInfoUID, 0, 0, 0, false, false);
        } else if (row) {
            const std::string file = fieldText(row->lobbySpr, sizeof row->lobbySpr);
            const std::string scene = fieldText(row->lobbySprMName, sizeof row->lobbySprMName) + "_RewardPop";
            cUtil::AddIconImage(picture, engine::Size(), file.c_str(), scene.c_str(), 0);
        }
    }
    if (row) setText("<text>dia", text(fieldText(row->itemNameIndex, sizeof row->itemNameIndex).c_str()));
    if (listed && row) {
        const int64_t duration = row->duration;
        // The badge shows what the event adds to the item's own value: 120 against 100 gives
        // "+20". Bundles are not treated apart here, unlike in GetPurchaseName().
        const int64_t extra = entry.durationValue - duration;
        if (extra > 0) {
            showControl("<scene>badge", true);
            char badge[32];
            std::snprintf(badge, sizeof badge, "+%lld", static_cast<long long>(extra));
            setText("<_text>badgeInfor", badge);
        }
    }
}

void cShopPopUp::showControl(const char* control, bool shown) {
    if (engine::Node* node = getControl(control)) node->setVisible(shown);
}

// directDia selects the dia price, and useStoreKind lets the hidden shop's store kind through.
// Without it the purchase is sent as a normal one even from a hidden-shop popup.
void cShopPopUp::sendPurchase(const _ITEM_INFO& row, bool directDia, bool useStoreKind) {
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    // A press during the wait is dropped here, even if it reached this method by another button.
    if (!me || m_awaitingPurchase) return;
    const int store = useStoreKind && m_hiddenShop ? kStoreHiddenShop : kStoreNormal;
    cNet::sharedClass()->SendCS_BUY_RONDEL_ITEM(row.itemInfoUID, me->GetUserInfo()->UNum, row.itemInfoUID, 1, getSale(),
                                               directDia, store, !directDia && m_freeBuy);
    holdPurchaseButtons();
}

namespace {
// The popups whose purchase waits for its answer.
std::set<cShopPopUp*>& awaiting() {
    // Created on first use and shared by the popups of this class. It holds plain pointers and
    // keeps no popup alive, which is why the destructor has to erase its own entry.
    static std::set<cShopPopUp*> popups;
    return popups;
}
constexpr const char* kPurchaseButtons[] = {"<btn>okBtn", "<btn>okBtn2"};
}  // namespace

cShopPopUp::~cShopPopUp() { awaiting().erase(this); }

// Remembers the buttons it disabled itself. A button that was already disabled by the level lock
// is not recorded, so the release does not unlock it by mistake.
void cShopPopUp::holdPurchaseButtons() {
    m_awaitingPurchase = true;
    awaiting().insert(this);
    for (const char* name : kPurchaseButtons)
        if (auto* button = dynamic_cast<engine::MenuItem*>(getControl(name)))
            if (button->isEnabled()) {
                button->setEnabled(false);
                m_heldButtons.push_back(button);
            }
    // The fallback when no answer comes. An earlier answer cancels it in releasePurchaseButtons().
    scheduleOnce(&cShopPopUp::releasePurchaseButtons, cNet::kReplyTimeout);
}

void cShopPopUp::releasePurchaseButtons(float) {
    // Runs both as the timer's callback and directly after an answer. Cancelling the timer keeps
    // it from cutting the next wait short.
    unschedule(&cShopPopUp::releasePurchaseButtons);
    m_awaitingPurchase = false;
    awaiting().erase(this);
    for (engine::Node* node : m_heldButtons)
        if (auto* button = dynamic_cast<engine::MenuItem*>(node)) button->setEnabled(true);
    m_heldButtons.clear();
}

void cShopPopUp::PurchaseAnswered() {
    // Works on a copy because releasePurchaseButtons() erases the popup from the shared set, which
    // would invalidate the iterator of a loop over the set itself.
    const std::set<cShopPopUp*> popups = awaiting();
    for (cShopPopUp* popup : popups) popup->releasePurchaseButtons();
}

void CubeLimitMailHandler::OnCommand(engine::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (name && std::strcmp(name, "<btn>yesBtn") == 0) {
        // The uid is read at the moment of the press, so the mail claimed is the one selected
        // then. A negative uid means no selection and sends nothing.
        const int64_t uid = cGlobal::sharedClass()->getSelectGiftOwnedMailUid();
        if (uid >= 0) cNet::sharedClass()->SendCS_RECEIVED_MAILBOX(uid);
    }
    // Other commands than yes also end here, so refusing just removes the box.
    cPopUpManager::sharedClass()->removeInstantPopupByTag(cGiftInfoScene::kCubeLimitBoxTag);
}

// Carries out OK for the popup's kind and then closes the popup in every case. Kinds without a
// branch, such as the success notice, simply close.
void cShopPopUp::getGift() {
    const int kind = getPopupType();
    const _ITEM_INFO* row = item();
    // An item of the free currency type fails this test, so OK sends no purchase for it and the
    // popup closes.
    if ((kind == kKindBuy || kind == kKindSpecialPack) && row && row->currencyType != kCurrencyFree) {
        sendPurchase(*row, false, true);
    } else if ((kind == kKindBuyTwoPrices || kind == kKindBuyDice) && row && row->itemType != 0) {
        // A true result from checkMoney leads to the shop of the item's currency instead of a
        // purchase.
        if (cUtil::checkMoney(row, false)) cSceneManager::sharedClass()->BuildGotoShop(row->currencyType, false);
        else sendPurchase(*row, false, false);
    } else if (kind == kKindGiftAccept) {
        acceptMail();
    }
    CloseShopPopUp();
}

void cShopPopUp::OnCommand(engine::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (is(name, "<btn>closeBtn")) {
        CloseShopPopUp();
    } else if (is(name, "<btn>okBtn")) {
        getGift();
    } else if (std::strncmp(name, "<btn>info_", 10) == 0) {
        char* end = nullptr;
        // The whole suffix must be a number from 1 to 10: "<btn>info_3" opens reward 3, while
        // "<btn>info_3x" and "<btn>info_0" do nothing. A missing number parses as 0 and is
        // rejected by the same range.
        const long i = std::strtol(name + 10, &end, 10);
        if (end && *end == '\0' && i >= 1 && i <= 10) showRewardList(static_cast<int>(i));
    } else if (is(name, "<btn>okBtn2")) {
        const int kind = getPopupType();
        const _ITEM_INFO* row = item();
        if ((kind != kKindBuyTwoPrices && kind != kKindBuyDice) || !row || row->itemType == 0) return;
        // Here true means the purchase may go on, the reverse of checkMoney in getGift(). After
        // sending, the popup stays open with its buttons held; it closes when the player is sent
        // to the dia shop.
        if (cUtil::checkDiaBalaceForBuyItem(row)) {
            sendPurchase(*row, true, false);
        } else {
            cSceneManager::sharedClass()->BuildGotoShop(kCurrencyDia, false);
            CloseShopPopUp();
        }
    }
}

void cShopPopUp::CloseShopPopUp() { closePopup(nullptr); }

// The index counts from 1 and must be between 1 and 10. OnCommand checks that before calling.
void cShopPopUp::showRewardList(int index) {
    cGlobal* g = cGlobal::sharedClass();
    cInventory* inventory = g->getInventory();
    cEventStoreInfo* entry = inventory ? inventory->GetEventStoreInfo(m_itemId) : nullptr;
    if (!entry) return;
    const int reward = entry->GetStoreInfo().rewardItemInfoUID[index - 1];
    _ITEM_LIST_REWARD pair;
    if (const _ITEM_INFO* item = g->GetItemInfo(reward)) {
        // The block key is tested again here because an info button can be visible for a reward
        // whose key is not open. A press then has no effect.
        if (!blockKeyIsOpen(item->szBlockMsg, sizeof item->szBlockMsg)) return;
        pair.itemInfoUID = reward;
    } else if (const _SKILL_STORE_INFO* store = g->getSkillManager() ? g->getSkillManager()->GetSkillStoreInfo(reward) : nullptr) {
        if (!blockKeyIsOpen(store->szBlockMsg, sizeof store->szBlockMsg)) return;
        pair.skillStoreIndex = reward;
    } else {
        return;
    }
    // One of the pair's two ids has been set by now, depending on which table knew the reward.
    if (PopupItemList* list = PopupItemList::create(pair))
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(list, PopupItemList::kTag, true);
}

// ---- the piece shop's notice, the special pack's card names, the mailed item ----

bool cShopPopUp::InitShopPopUp(int pieceId) {
    // Shows the success layout for a piece-shop offer. The name is written directly, because
    // UpdatePopUpInfo() would want an item row and this popup has an offer instead.
    cGlobal* g = cGlobal::sharedClass();
    const cNewPieceEventStoreInfo* offer = cNewPieceShop::sharedClass()->getNewPieceEventStoreInfo(pieceId);
    if (!g->getRondelItemManager() || !offer) return false;
    setPopupType(kKindSuccess);
    if (!initWithMultiSceneOfFile(kLayoutFile, layoutOfKind(kKindSuccess), true, kPopupOpenActionType_Default)) {
        engine::log("cShopPopUp: layout %s missing", layoutOfKind(kKindSuccess));
        return false;
    }
    setCommandTarget(this, &cShopPopUp::OnCommand);
    setText("<text>popInfor_1", offer->getName());
    return true;
}

// The pack's probability row names its skin group; each skin row's character card gives a name.
std::vector<std::string> cShopPopUp::GetIndexCardProbability(int probabilityType) const {
    std::vector<std::string> keys;
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    const CREATE_CARD_PROBABILITY* rates = items ? items->GetCreateCardProbability(probabilityType) : nullptr;
    // A missing table, probability row or skin group gives an empty list, and the special pack
    // then shows no names.
    if (!rates) return keys;
    const auto& groups = items->GetCharacterSkinMapRandom();
    auto skins = groups.find(rates->value);
    if (skins == groups.end()) return keys;
    const auto& cards = items->GetCharacterTypeToItemInfoMap();
    for (const CHARACTER_SKIN_RATE& skin : skins->second) {
        auto card = cards.find(skin.characterType);
        // Skins whose character has no card are left out, so the list can be shorter than the
        // group.
        if (card != cards.end()) keys.push_back(fieldText(card->second.itemNameIndex, sizeof card->second.itemNameIndex));
    }
    return keys;
}

std::string cShopPopUp::GetNamesSpecialCardPack(const _ITEM_INFO* item) const {
    if (!item) return "";
    const std::vector<std::string> keys = GetIndexCardProbability(item->ProbabilityType);
    const size_t n = keys.size();
    // Spreads the names over about six lines. Twelve names give two per line and six lines, while
    // thirteen still give two per line and need a seventh. With fewer than six the quotient is 0
    // and each name gets its own line.
    const size_t perRow = n / 6;
    std::string names;
    for (size_t i = 0; i < n; ++i) {
        names += text(keys[i].c_str());
        // The test for perRow above 0 must come first: it guards the modulo against zero and keeps
        // the unsigned perRow - 1 from wrapping. The last name gets no separator.
        if (perRow > 0 && i % perRow < perRow - 1 && i + 1 < n) names += ", ";
        else if (i + 1 < n) names += "\n";
    }
    return names;
}

// Writes the pack's card names, with the points when there are some, and then sets a background
// picture. A missing background layer ends the method after the text.
void cShopPopUp::fillSpecialPack(const _ITEM_INFO& row) {
    const std::string names = GetNamesSpecialCardPack(&row);
    const int64_t exp = row.rewardSPointEXP;
    std::string out;
    // A text that is not a format for the names (and points) shows the plain names.
    if (cGlobal::sharedClass()->isDeliberationServer() || exp == 0)
        setText("<text>cardInfo", SafeFormat::format(out, text("s3542").c_str(), "s", names.c_str()) ? out : names);
    else
        setText("<text>cardInfo", SafeFormat::format(out, text("s3541").c_str(), "si", names.c_str(),
                                                     static_cast<int>(exp)) ? out : names);
    engine::Node* background = getControl("<layer>specialCardPopupBG");
    if (!background) return;
    // The pack's picture record names its closed pack first.
    constexpr size_t kPackSceneOffset = 4;
    constexpr size_t kPackSceneWidth = 64;
    std::string scene;
    if (const _CardPackSpr* record = gDataFileMan ? gDataFileMan->GetCardPackSpr(row.itemInfoUID) : nullptr)
        scene = fieldText(reinterpret_cast<const char*>(record->raw) + kPackSceneOffset, kPackSceneWidth);
    // An empty scene name or "-1" counts as no picture of its own.
    CCZqSprite* picture = scene.empty() || scene == "-1"
                              ? nullptr
                              : CCZqSprite::spriteMultiSceneWithFile("spr/lobby_cardbuy.zqspr", scene.c_str());
    // Used both for packs without a scene name and for a named scene that fails to load.
    if (!picture) picture = CCZqSprite::spriteMultiSceneWithFile("spr/lobby_cardbuy.zqspr", "SpecialCardPopupBG_0");
    if (!picture) return;
    const engine::Size size = background->getContentSize();
    picture->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    background->addChild(picture);
}

namespace {
// Null without a mail list or when the selected uid is not in it. Both callers then return without
// doing anything.
cMailBoxInfo* selectedMail() {
    cGlobal* g = cGlobal::sharedClass();
    auto* mails = g->getMailBoxList();
    if (!mails) return nullptr;
    auto found = mails->find(g->getSelectGiftOwnedMailUid());
    return found != mails->end() ? found->second : nullptr;
}
}  // namespace

void cShopPopUp::fillMail() {
    cMailBoxInfo* mail = selectedMail();
    if (!mail) return;
    const _MailBoxInfo* info = mail->GetInfo();
    if (engine::Node* photo = getControl("<layer>userPhoto")) {
        const std::string sender = fieldText(info->snsUID, sizeof info->snsUID);
        cUtil::AddMailUserPhotoWithString(photo, sender.c_str());
    }
    const std::string senderKey = fieldText(info->nickName, sizeof info->nickName);
    // The nickname is looked up as a text key, and an empty one is replaced by the key "s1987".
    setText("<text>popInfor_2", text(senderKey.empty() ? "s1987" : senderKey.c_str()));
    const int32_t item = info->itemInfoUID;
    const int32_t store = info->skillStoreIndex;
    const int32_t currency = info->currencyType;
    const int64_t amount = info->currencyValue;
    // Called without a label, for the returned text alone. When that is empty, the mail's own
    // message is shown in its place.
    const std::string reward = cUtil::SetIconName(nullptr, item, store, currency, amount);
    setText("<text>popInfor_3", reward.empty() ? fieldText(info->message, sizeof info->message) : reward);
}

// Claims the selected mail after two checks that can stop it: the currency maximum, then the cube
// limit. In both cases no request goes out. getGift() closes this popup afterwards whatever the
// outcome.
void cShopPopUp::acceptMail() {
    constexpr int kItemTypeCube = 26;
    constexpr size_t kCubeLimit = 7;
    cMailBoxInfo* mail = selectedMail();
    if (!mail) return;
    const _MailBoxInfo* info = mail->GetInfo();
    const int64_t uid = info->uID;
    const int32_t currency = info->currencyType;
    const int64_t amount = info->currencyValue;
    cGlobal* g = cGlobal::sharedClass();
    const _ITEM_INFO* row = g->GetItemInfo(info->itemInfoUID);
    // True means the amount does not fit under the currency's maximum, so a message is shown
    // instead of the claim.
    if (cPlayer::checkMyCurrencyTypeMaxCount(static_cast<CURRENCY_TYPE>(currency), amount)) {
        cMessageBox::ShowMessageBox(6, "s7920", "");
        return;
    }
    std::vector<cCubeItem*> cubes;
    if (cInventory* inventory = g->getInventory()) inventory->GetCubeItemListInInven(cubes);
    // The limit applies to mails that carry a cube. With six cubes held the claim goes straight
    // on, with seven the player is asked first.
    if (row && row->itemType == kItemTypeCube && cubes.size() >= kCubeLimit) {
        // Its buttons answer to the mail row that opened this popup, else to this popup.
        auto* giftRow = dynamic_cast<cGiftInfoScene*>(getParentScene());
        cMessageBox* box = cMessageBox::ShowMessageBoxNotAddChild(5, "s11431", "", giftRow,
                                                                  &cGiftInfoScene::OnCommandCubeLimitPopup);
        if (!box) return;
        if (!giftRow) {
            // This popup closes at once: the box keeps its own handler of the selected mail.
            auto* handler = new CubeLimitMailHandler();
            box->SetCallBackObject(handler);
            // Gives up the reference that came from new, so from here on the handler lives through
            // the box.
            handler->release();
        }
        box->SetBtnText("s5571", "s5572");
        // Added under the tag that CubeLimitMailHandler removes, which is how the box disappears
        // after an answer.
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(box, cGiftInfoScene::kCubeLimitBoxTag, true);
        return;
    }
    cNet::sharedClass()->SendCS_RECEIVED_MAILBOX(uid);
}
