// The limited sale's purchase messages, slot decorations and countdown on the shop popup.
#include <cstdio>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "ui/cImgNumber.h"
#include "cItemShopTabPopup.h"
#include "model/Shop/cShopLimitedSell.h"
#include "model/Account/cGlobal.h"
#include "model/GlobalTags.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "engine/Director.h"
#include "engine/MenuItem.h"
#include "engine/Scheduler.h"
#include "ui/LayoutControls.h"

namespace {
constexpr const char* kShopFile = "spr/lobby_shop.zqspr";
constexpr int kEffectTag = 159;
constexpr int kTimeLayerTag = 264;
constexpr int kLimitedTab = 4;
constexpr float kTimerInterval = 0.25f;
// Option 195 of set 0: seconds between limited-list requests while the limited tab is open.
constexpr int kRefreshOptionSet = 0;
constexpr int kRefreshOption = 195;

// Sale times are compared with the server's clock, so a wrong clock on the device doesn't shift
// the countdown.
int64_t now() { return cGlobal::sharedClass()->getServerTime(); }

using uilayout::show;

// The looping effect (tag 159) of a slot's effect layer: on while the item may be bought.
void setEffect(CCZqUILayerEx* slot, const char* layerName, const char* scene, bool on) {
    // A slot layout without this layer gets no effect. Turning the effect off removes the sprite
    // by its tag, so a later "on" builds a new one.
    engine::Node* layer = slot->getControl(layerName);
    if (!layer) return;
    if (!on) {
        layer->removeChildByTag(kEffectTag, true);
        return;
    }
    // updateTime() reaches this on each tick through setRestCount(), so an effect already in place
    // is kept. Without this check the sprites would pile up under the same tag, and the animation
    // would restart every quarter second.
    if (dynamic_cast<CCZqSprite*>(layer->getChildByTag(kEffectTag))) return;
    if (CCZqSprite* effect = CCZqSprite::spriteMultiSceneWithFile(kShopFile, scene)) {
        layer->addChild(effect, 0, kEffectTag);
        effect->aniSetPlayLoop(true);
        effect->playAnimation();
    }
}
}  // namespace

// Returns true when the purchase is blocked, after showing the reason, so callers stop on true.
// False means either that the item may be bought or that it isn't a limited sale item at all.
bool cShopLimitedSell::btnClickBuy(const _ITEM_INFO& item) const {
    if (item.category != kCategoryLimitedSale) return false;
    const char* text = nullptr;
    switch (isSoldOut(item.itemInfoUID, true)) {
    case kPersonalLimit: text = "gs3235"; break;
    case kSaleOver: text = "gs3193"; break;
    case kSoldOut: text = "gs3192"; break;
    default: return false;
    }
    cMessageBox::ShowMessageBox(6, text, "");
    return true;
}

// The result has the opposite sense to btnClickBuy(): true lets the tab open, while false means
// the sale is off and the message has been shown.
bool cShopLimitedSell::btnClickCategory() const {
    if (isOn()) return true;
    cMessageBox::ShowMessageBox(6, "gs3193", "");
    return false;
}

void cShopLimitedSell::setSlodOutCheck(CCZqUILayerEx* slot, int itemId) const {
    if (!slot) return;
    const int state = isSoldOut(itemId, false);
    if (auto* button = dynamic_cast<engine::MenuItemSprite*>(slot->getControl("<btn>slotShop")))
        if (state != kMayBuy) {
            button->setDisabledImage(nullptr);
            button->setEnabled(false);
        }
    // The two marks exclude each other because both depend on the one state: sold out for
    // everyone, or the player's own limit reached. Any other state shows neither, and the effects
    // below run just for kMayBuy.
    show(slot, "<_scene>off", state == kSoldOut);
    show(slot, "<_scene>off2", state == kPersonalLimit);
    setEffect(slot, "<_layer>slotshop_eft", "slotShop_limit_eft", state == kMayBuy);
    setEffect(slot, "<_layer>goods_eft", "slotShop_goods_eft", state == kMayBuy);
}

void cShopLimitedSell::setRestCount(CCZqUILayerEx* slot, int itemId) const {
    if (!slot) return;
    setSlodOutCheck(slot, itemId);
    cImgNumber* number = slot->getControlAsImgNumber("<_imgNum>num");
    engine::Node* available = slot->getControl("<_scene>Available");
    if (!number || !available) return;
    // A rest count of -1 means there is no number to show, so the "Available" mark takes its
    // place. A count of 7 shows "7" and hides the mark, and 0 is still shown as a number.
    const int rest = getRestCount(itemId);
    number->setVisible(rest != -1);
    available->setVisible(rest == -1);
    if (rest != -1) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", rest);
        number->SetNumber(text, number->getGap(), false, nullptr, false);
    }
}

void cShopLimitedSell::setTimer(engine::Node* timerLayer, bool on) {
    // Any earlier schedule is stopped first, so calling this again can't leave two timers running.
    stopTimer();
    if (!timerLayer) return;
    timerLayer->setVisible(on);
    if (!on) return;
    m_timerRunning = true;
    // The first update runs at once, so the label is filled before the first interval passes. It
    // can itself stop the timer, when the popup or connection is gone or the sale has ended, and
    // the flag check below then prevents scheduling a finished timer.
    updateTime(0);
    if (!m_timerRunning) return;
    engine::Director::getInstance()->getScheduler()->schedule([this](float dt) { updateTime(dt); }, this,
                                                              kTimerInterval, false, kTimerKey);
}

void cShopLimitedSell::updateTime(float dt) {
    auto* shop = dynamic_cast<cItemShopTabPopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(tagItemShopPopup));
    cNet* net = cNet::sharedClass();
    // The timer outlives neither the shop popup nor the server connection: the first tick that
    // misses one of them ends it.
    if (!shop || !net || !net->checkServerScoket()) {
        stopTimer();
        return;
    }
    // The end moment itself counts as over. The rows are dropped before the slots are refreshed,
    // so this last pass works from the emptied list, and the timer is stopped at the very end.
    const int64_t left = m_endDateTime - now();
    const bool over = left <= 0;
    if (over) m_rows.clear();
    const std::string text = countdownText(left);
    if (engine::Node* holder = shop->getControl("<layer>Limited_time"))
        if (auto* layer = dynamic_cast<CCZqUILayer*>(holder->getChildByTag(kTimeLayerTag)))
            if (CCZqFont* label = layer->getControlAsCCZqFont("<_text>time")) label->setText(text.c_str());
    if (shop->getTabInfo().first == kLimitedTab) {
        const int64_t interval = cGlobal::sharedClass()->GetOptionData(kRefreshOptionSet, kRefreshOption);
        // The waiting time grows by dt per tick while the limited tab is open. With an option of
        // 10 and 9.75 collected, a tick of 0.25 reaches 10, so the list is requested and the count
        // restarts from 0.
        if (static_cast<double>(interval) <= static_cast<double>(LIMITEDSALE_UPDATETIME) + dt) {
            LIMITEDSALE_UPDATETIME = 0;
            net->SendCS_LIMITED_SHOP_ITEM_LIST();
        } else {
            LIMITEDSALE_UPDATETIME += dt;
        }
        // The map's key is the item id and its value the slot, whose child with tag 1 is the
        // layout. A failed cast passes null, which setRestCount() ignores.
        for (const auto& entry : shop->getSlotMap())
            if (entry.second)
                setRestCount(dynamic_cast<CCZqUILayerEx*>(entry.second->getChildByTag(1)), entry.first);
    }
    if (over) stopTimer();
}
