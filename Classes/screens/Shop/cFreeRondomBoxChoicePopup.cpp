/*
 * Plays one round of a pick-one-of-three box game. node() builds the layout, initPopup() must
 * follow it to set the kind and put the closed pictures in place, and a box press in OnCommand()
 * sends the request. The reply enters through GettedItem(), which fills m_boxes and schedules the
 * three openings that ChoiceEffCommon() later draws from those records. m_chosen, m_answered and
 * m_closable decide which buttons count at each stage. ReOpenPopup() ends the round by putting a
 * fresh popup under the same tag.
 */
#include "cFreeRondomBoxChoicePopup.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#include "ui/CCZqSpriteACT.h"
#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqNodeUtil.h"
#include "ui/CCZqMenuItemSpriteEx.h"
#include "ui/CCZqUILayerEx.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/Data/SkillRecords.h"
#include "model/Data/cDataFileManager.h"
#include "model/GlobalTags.h"
#include "model/MathUtil.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"

namespace {
constexpr int kButtonSound = 7;
constexpr int kIconKindLuckyItem = 1;

// Null while there is no inventory, so callers test the result or run after a caller that did.
RondelItemManager* itemManager() {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    return inventory ? inventory->getRondelItemManager() : nullptr;
}

const char* closedPrefix(int type) {
    if (type == EBoxType_Daebak || type == EBoxType_Daebak_Dia) return "Close_Daebak_";
    if (type == EBoxType_Mega) return "Close_Mega_";
    return "Close_Normal_";
}

const char* openPrefix(int type) {
    if (type == EBoxType_Daebak || type == EBoxType_Daebak_Dia) return "Open_Daebak_";
    if (type == EBoxType_Mega) return "Open_Mega_";
    return "Open_Normal_";
}

std::string numbered(const char* prefix, int n) { return prefix + std::to_string(n); }
}  // namespace

int cFreeRondomBoxChoicePopup::boxItemOf(int kind) {
    if (kind < 0 || kind >= FREE_RANDOMBOX_ITEMINFO_UID_COUNT) return 0;
    return FREE_RANDOMBOX_ITEMINFO_UID[kind];
}

int cFreeRondomBoxChoicePopup::followUpKind(int kind) {
    // Indexed by eFreeRandomBox, so the entries must stay in the enum's order. The kinds 2, 3 and
    // 6 map to themselves, which lets the player re-open again and again: 0 leads to 2, then 2 to
    // 2.
    static constexpr int kFollowUp[] = {eFreeRandomBox_normal_re,       eFreeRandomBox_expensive_re, eFreeRandomBox_normal_re,
                                        eFreeRandomBox_expensive_re,    eFreeRandomBox_expensive_re, eFreeRandombox_mega_jackpot_re,
                                        eFreeRandombox_mega_jackpot_re};
    // The bound follows the table's length: a new kind without an entry here gives -1, and
    // ReOpenPopup() then closes instead of buying.
    if (kind < 0 || kind >= static_cast<int>(sizeof kFollowUp / sizeof kFollowUp[0])) return -1;
    return kFollowUp[kind];
}

int64_t cFreeRondomBoxChoicePopup::coinPriceOf(int kind) {
    RondelItemManager* items = itemManager();
    // A negative kind, such as the -1 from followUpKind(), skips the lookup and ends as -1 too,
    // which keeps "no price" apart from a price of 0.
    const _ITEM_INFO* box = items && kind >= 0 ? items->GetItemInfo(boxItemOf(kind)) : nullptr;
    if (!box) return -1;
    const double price = box->sellPrice;
    return static_cast<int64_t>(price);
}

cFreeRondomBoxChoicePopup* cFreeRondomBoxChoicePopup::node() {
    auto* popup = new cFreeRondomBoxChoicePopup();
    if (!popup->CCZqPopupEx::init() || !popup->initWithMultiSceneOfFile(kFile, "gift_2", true, kPopupOpenActionType_Default)) {
        // Plain delete is right here because the popup has not been handed to the autorelease pool
        // yet; after autorelease() it would be freed twice.
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    popup->adjustUINodeToPivot(true);
    popup->setCommandTarget(popup, &cFreeRondomBoxChoicePopup::OnCommand);
    return popup;
}

void cFreeRondomBoxChoicePopup::initPopup(int kind, int type) {
    m_type = type;
    m_kind = kind;
    m_randomBoxIndex = 0;
    if (RondelItemManager* items = itemManager())
        if (const _ITEM_INFO* box = items->GetItemInfo(boxItemOf(kind))) {
            const int index = box->randomBoxIndex;
            // A negative index in the record is ignored and 0 stays. GettedItem() uses this value
            // as the key into the contents map and closes the popup when the key is absent.
            if (index >= 0) m_randomBoxIndex = index;
        }
    for (int n = 1; n <= 3; ++n) {
        if (CCZqLayer* place = getControlAsCCZqLayer(numbered("<layer>gift_", n).c_str())) {
            // Removing by tag first keeps a second call from stacking two closed pictures in one
            // place.
            place->removeChildByTag(kClosedTag);
            if (CCZqSpriteACT* closed = CCZqSpriteACT::spriteMultiSceneWithFile(kFile, numbered(closedPrefix(type), n).c_str()))
                place->addChild(closed, 1, kClosedTag);
        }
        // The label stays blank until ChoiceEffCommon() writes the name, so nothing is given away
        // before the box opens.
        if (CCZqFont* label = getControlAsCCZqFont(numbered("<text>gift_", n).c_str())) label->setText("");
    }
}

std::array<int, 3> cFreeRondomBoxChoicePopup::getOpeningOrder() const {
    switch (m_chosenBox) {
    case 2: return {2, 1, 3};
    case 3: return {3, 1, 2};
    default: return {1, 2, 3};
    }
}

// Works in three stages. Before a pick, the box buttons and close count; between pick and answer,
// close alone counts, and just after the time-out; once answered, the ok and dia buttons take
// over. Other commands make the click sound and do nothing else.
void cFreeRondomBoxChoicePopup::OnCommand(engine::Node*, void* name) {
    const char* command = static_cast<const char*>(name);
    if (!command) return;
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (!m_chosen) {
        for (int box = 1; box <= 3; ++box) {
            // The left side is a std::string, so this compares text and not pointers. Box 2
            // matches "<btn>?_2".
            if (numbered("<btn>?_", box) != command) continue;
            // Set before the request goes out: from here on, another box press falls through to
            // the stage below and cannot send a second request.
            m_chosen = true;
            m_chosenBox = box;
            if (cNet* net = cNet::sharedClass()) net->SendCS_USE_FREERANDOMBOX(boxItemOf(m_kind));
            // The timer closes nothing by itself; it lets waitTimedOut() unlock the close button
            // and the Back key.
            scheduleOnce(&cFreeRondomBoxChoicePopup::waitTimedOut, cNet::kReplyTimeout);
            return;
        }
        if (std::strcmp(command, "<btn>close") == 0) closePopup(nullptr);
        return;
    }
    if (!m_answered) {
        if (m_closable && std::strcmp(command, "<btn>close") == 0) closePopup(nullptr);
        return;
    }
    if (std::strcmp(command, "<btn>ok") == 0) {
        closePopup(nullptr);
    } else if (std::strcmp(command, "<btn>dia") == 0) {
        engine::Node* buttons = getControl("<layer>btn_layer");
        engine::Node* bottom = buttons ? buttons->getChildByTag(kBottomTag) : nullptr;
        if (!bottom) return;
        // Locks both buttons for the 0.75 s rise, so a second press cannot start another re-open.
        // ReOpenPopup() runs once the move has ended.
        EnableBottomButton(false);
        auto* rise = engine::EaseElasticOut::create(engine::MoveBy::create(kReOpenSeconds, engine::Vec2(0, kReOpenRise)));
        bottom->runAction(engine::Sequence::create(rise, engine::CallFunc::create(this, &cFreeRondomBoxChoicePopup::ReOpenPopup),
                                                   nullptr));
    }
}

void cFreeRondomBoxChoicePopup::waitTimedOut(float) {
    // An answer arriving after the time-out is still accepted while the popup is open, and
    // GettedItem() then takes the permission to close back.
    if (!m_answered) m_closable = true;
}

void cFreeRondomBoxChoicePopup::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    if (key != engine::EventKeyboard::KeyCode::KEY_BACK) return;
    // A hidden popup, or one with popup keys switched off, leaves the event unstopped so other
    // listeners can handle Back.
    if (!cczqGetIsVisibleFromAncestor(this) || !s_bKeypad_allPopupEnabled) return;
    if (event) event->stopPropagation();
    // m_closable is true just between the time-out and the answer. At other times, before the pick
    // included, Back leads to the terminate message box.
    if (m_closable) {
        closePopup(nullptr);
        return;
    }
    cMessageBox::ShowMessageBoxTerminate();
}

// Writes one record for ChoiceEffCommon() to draw. showItem picks which id is used: itemId with
// the item table's name, or luckyIndex with the store list's name. An item without a record leaves
// the box at its default rewardId of -1, which later shows neither name nor picture.
void cFreeRondomBoxChoicePopup::fillBox(BoxRecord& box, int32_t itemId, int32_t luckyIndex, bool showItem) {
    if (showItem) {
        RondelItemManager* items = itemManager();
        const _ITEM_INFO* record = items ? items->GetItemInfo(itemId) : nullptr;
        if (!record) return;
        box.rewardId = itemId;
        box.isItem = true;
        // The extra zero byte ends the string even when the name key fills its whole field.
        char key[sizeof record->itemNameIndex + 1] = {};
        std::memcpy(key, record->itemNameIndex, sizeof record->itemNameIndex);
        box.name = cStringTable::sharedClass()->getText(key).c_str();
        return;
    }
    box.rewardId = luckyIndex;
    box.isItem = false;
    box.name = cGlobal::sharedClass()->GetSkillNameFromSkillStoreList(luckyIndex);
}

// Expects an item manager and a valid m_chosenBox; GettedItem() checks both before it calls this.
void cFreeRondomBoxChoicePopup::drawDecoys(int id, bool isItem) {
    RondelItemManager* items = itemManager();
    const std::map<int, std::vector<RANDOM_BOX_INFO>>& boxes = items->GetRandomBoxProbabilityInfoMap();
    const auto contents = boxes.find(m_randomBoxIndex);
    if (contents == boxes.end()) return;
    // Drawn without replacement from the entries that differ from the reward: a short list gives
    // fewer decoys instead of a draw that never ends.
    std::vector<RANDOM_BOX_INFO> pool;
    for (const RANDOM_BOX_INFO& e : contents->second) {
        // The id is compared with the column of its own type, since an item id and a store index
        // may share the same number without being the same reward.
        const int32_t entry = isItem ? e.itemInfoUID : e.skillStoreIndex;
        if (entry != id) pool.push_back(e);
    }
    for (int n = 1; n <= 3; ++n) {
        if (n == m_chosenBox) continue;
        // Must come before the draw: an empty pool would give an upper bound of -1. The box keeps
        // its default record and opens empty.
        if (pool.empty()) {
            engine::log("random box: index %d has no decoy for box %d", m_randomBoxIndex, n);
            continue;
        }
        const size_t pick = static_cast<size_t>(GetRandomValue(0, static_cast<int>(pool.size()) - 1));
        // A copy, because the erase on the next line would invalidate a reference into the pool.
        const RANDOM_BOX_INFO e = pool[pick];
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
        // Heads shows the entry's item when it has one, tails its lucky item when it has one.
        const bool heads = GetRandomValue(0, 1) == 1;
        const int32_t item = e.itemInfoUID;
        const int32_t lucky = e.skillStoreIndex;
        // With item 500 and lucky 0, heads gives 500 > 0 and tails gives !(0 > 0), so the item
        // shows both ways. With item 0 and lucky 70 both sides give false and the lucky item
        // shows. The coin matters when both are set.
        fillBox(m_boxes[static_cast<size_t>(n - 1)], item, lucky, heads ? item > 0 : !(lucky > 0));
    }
}

void cFreeRondomBoxChoicePopup::GettedItem(int id, bool isItem) {
    // Drops an answer that comes before a pick and any repeat after the first, so the records and
    // timers are set up once per popup.
    if (!cGlobal::sharedClass()->getInventory() || !m_chosen || m_answered) return;
    m_answered = true;
    m_closable = false;
    // Stops a pending time-out now that the answer is here.
    unschedule(&cFreeRondomBoxChoicePopup::waitTimedOut);
    // A scheduled callback receives the elapsed time but no box number, so each box has its own
    // method. The table is indexed by box number minus one, not by opening order.
    static constexpr void (cFreeRondomBoxChoicePopup::*kEffects[])(float) = {
        &cFreeRondomBoxChoicePopup::ChoiceEff1, &cFreeRondomBoxChoicePopup::ChoiceEff2, &cFreeRondomBoxChoicePopup::ChoiceEff3};
    const std::array<int, 3> order = getOpeningOrder();
    for (size_t k = 0; k < order.size(); ++k) {
        const int number = order[k];
        const bool chosen = number == m_chosenBox;
        if (CCZqLayer* place = getControlAsCCZqLayer(numbered("<layer>gift_", number).c_str())) {
            std::string name = numbered(openPrefix(m_type), number);
            if (chosen) name += "_Me";
            place->removeChildByTag(kOpenTag);
            if (CCZqSpriteACT* open = CCZqSpriteACT::spriteMultiSceneWithFile(kFile, name.c_str())) {
                // Hidden until ChoiceEffCommon() shows and plays it at the box's turn.
                open->setVisible(false);
                // The closed picture sits at order 1: the picked box opens behind it at -1, the
                // others in front at 2.
                place->addChild(open, chosen ? -1 : 2, kOpenTag);
            }
        }
        if (CCZqMenuItemSpriteEx* button = getControlAsCCZqMenuItemSpriteEx(numbered("<btn>?_", number).c_str()))
            button->setVisible(false);
        // With box 2 picked the order is 2, 1, 3, giving delays of 0 s, 0.4 s and 0.8 s. The
        // records are filled further down in this same call, before the callbacks get to run.
        scheduleOnce(kEffects[number - 1], kOpenStep * static_cast<float>(k));
    }
    RondelItemManager* items = itemManager();
    if (!items || !items->GetRandomBoxProbabilityInfoMap().count(m_randomBoxIndex)) {
        engine::log("random box: no contents for index %d", m_randomBoxIndex);
        closePopup(nullptr);
        return;
    }
    // The same id goes in for both parameters; isItem decides which of them fillBox() reads.
    fillBox(m_boxes[static_cast<size_t>(m_chosenBox - 1)], id, id, isItem);
    drawDecoys(id, isItem);
    if (engine::Node* background = getControl("<scene>bot_bg")) background->setVisible(false);
    // Without the button layer the answered popup would have no ok button to leave by, so it
    // closes at once.
    if (!addBottomButtons()) {
        closePopup(nullptr);
        return;
    }
    // The buttons are visible but locked until EndAniBottom() runs 0.4 s later.
    EnableBottomButton(false);
    runAction(engine::Sequence::create(engine::DelayTime::create(kBottomDelay),
                                       engine::CallFunc::create(this, &cFreeRondomBoxChoicePopup::EndAniBottom), nullptr));
}

bool cFreeRondomBoxChoicePopup::addBottomButtons() {
    engine::Node* buttons = getControl("<layer>btn_layer");
    if (!buttons) return false;
    buttons->removeChildByTag(kBottomTag);
    CCZqUILayerEx* bottom = CCZqUILayerEx::simpleUI(kFile, "gift_2_btn");
    // Checked before the layer is attached, so a false result leaves no half-built row behind.
    if (!bottom || !bottom->getControlAsCCZqMenuItemSpriteEx("<btn>ok") || !bottom->getControlAsCCZqMenuItemSpriteEx("<btn>dia"))
        return false;
    bottom->setCommandTarget(this, &cFreeRondomBoxChoicePopup::OnCommand);
    buttons->addChild(bottom, 0, kBottomTag);
    if (CCZqFont* price = bottom->getControlAsCCZqFont("<_text>Btn_dia")) {
        char text[32];
        // Uses the same kind and price lookup as ReOpenPopup(), so the amount shown is the amount
        // tested against the player's coins.
        std::snprintf(text, sizeof text, "%lld", static_cast<long long>(coinPriceOf(followUpKind(m_kind))));
        price->setText(text);
        if (engine::Node* parent = price->getParent()) price->setOpacity(parent->getOpacity());
    }
    return true;
}

void cFreeRondomBoxChoicePopup::ChoiceEffCommon(int n) {
    CCZqLayer* place = getControlAsCCZqLayer(numbered("<layer>gift_", n).c_str());
    // n - 1 indexes m_boxes, so the range has to hold before the record is read.
    if (!place || n < 1 || n > 3) return;
    place->removeChildByTag(kClosedTag);
    const BoxRecord& box = m_boxes[static_cast<size_t>(n - 1)];
    if (!box.name.empty())
        if (CCZqFont* label = getControlAsCCZqFont(numbered("<text>gift_", n).c_str())) label->setText(box.name.c_str());
    // A record left at -1 gets no picture, yet its opening animation below still plays.
    if (box.rewardId > 0) {
        if (box.isItem) {
            RondelItemManager* items = itemManager();
            const _ITEM_INFO* record = items ? items->GetItemInfo(box.rewardId) : nullptr;
            if (record && cUtil::IsFixedCardPack(record)) cUtil::AddIconImage(place, -1, box.rewardId, -1, -1, 0, false, true);
            else if (record) cUtil::AddItemIcon(place, record, -1, true);
        } else if (SkillManager* skills = cGlobal::sharedClass()->getSkillManager()) {
            if (const _SKILL_STORE_INFO* store = skills->GetSkillStoreInfo(box.rewardId)) {
                const _IconInfo* icon = gDataFileMan ? gDataFileMan->GetIconInfo(kIconKindLuckyItem, store->probabilityIndex) : nullptr;
                // The icon table's picture wins; without an entry for this probabilityIndex the
                // skill's own icon is drawn instead.
                if (icon) {
                    char scene[sizeof icon->picture + 1] = {};
                    std::memcpy(scene, icon->picture, sizeof icon->picture);
                    cUtil::AddItemIcon(place, scene, -1, true);
                } else {
                    cUtil::AddSkillIcon(place, store->skillUID, -1, engine::Callback<engine::Node*, void*>(), false, nullptr);
                }
            }
        }
    }
    // The cast gives null when GettedItem() could not load the opening picture, and the box then
    // shows its reward without animation.
    if (auto* open = dynamic_cast<CCZqSprite*>(place->getChildByTag(kOpenTag))) {
        open->setVisible(true);
        open->aniSetPlayLoop(n == m_chosenBox);
        open->playAnimation();
    }
}

void cFreeRondomBoxChoicePopup::ChoiceEff1(float) {
    unschedule(&cFreeRondomBoxChoicePopup::ChoiceEff1);
    ChoiceEffCommon(1);
}

void cFreeRondomBoxChoicePopup::ChoiceEff2(float) {
    unschedule(&cFreeRondomBoxChoicePopup::ChoiceEff2);
    ChoiceEffCommon(2);
}

void cFreeRondomBoxChoicePopup::ChoiceEff3(float) {
    unschedule(&cFreeRondomBoxChoicePopup::ChoiceEff3);
    ChoiceEffCommon(3);
}

void cFreeRondomBoxChoicePopup::EnableBottomButton(bool on) {
    engine::Node* buttons = getControl("<layer>btn_layer");
    auto* bottom = dynamic_cast<CCZqUILayerEx*>(buttons ? buttons->getChildByTag(kBottomTag) : nullptr);
    // Does nothing until addBottomButtons() has attached the row.
    if (!bottom) return;
    for (const char* name : {"<btn>ok", "<btn>dia"})
        if (CCZqMenuItemSpriteEx* button = bottom->getControlAsCCZqMenuItemSpriteEx(name)) button->setEnabled(on);
}

void cFreeRondomBoxChoicePopup::EndAniBottom() { EnableBottomButton(true); }

void cFreeRondomBoxChoicePopup::ReOpenPopup() {
    cGlobal* g = cGlobal::sharedClass();
    cPlayer* me = g->GetMyPlayerInfoInLobby();
    if (!me) return;
    if (!g->getInventory()) {
        closePopup(nullptr);
        return;
    }
    const int kind = followUpKind(m_kind);
    const int64_t price = coinPriceOf(kind);
    // Must precede the coin test: a price of -1 would count as affordable for any balance from 0
    // up.
    if (kind < 0 || price < 0) {
        closePopup(nullptr);
        return;
    }
    // Having exactly the price is enough: with a price of 500, 499 coins lead to the shop and 500
    // go on.
    if (me->GetHaveCurrency(CURRENCY_COIN) < price) {
        cSceneManager::sharedClass()->BuildGotoShop(2, false);
        closePopup(nullptr);
        return;
    }
    const int type = m_type;
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // Removing the popup from the manager can drop the last reference while this method is still
    // running; the extra one keeps the object alive until release().
    retain();
    // The old popup goes first because the new one is added under the same tag.
    popups->removeInstantPopupByTag(tagPOPMGR_instant_cFreeRondomBoxChoicePopup);
    if (cFreeRondomBoxChoicePopup* next = node()) {
        // No coins are taken here. The new popup starts unpicked, and its request goes out when
        // the player presses a box.
        next->initPopup(kind, type);
        popups->instantPopupCurSceneAddChild(next, tagPOPMGR_instant_cFreeRondomBoxChoicePopup, true);
    }
    // May destroy this object, so no member may be touched after it.
    release();
}
