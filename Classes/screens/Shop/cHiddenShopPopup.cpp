/*
 * Shows the store offers that belong to the currently active hidden shop, along with the time it
 * has left. node() loads the layout, places the offers and writes the time; one or two offers go
 * to fixed places, three or more into a scroll row. Closing starts from the button, the back key
 * or an expired time, and m_closing keeps the button and key from starting it twice. destroyUI
 * then clears related popups, updates the lobby and asks the server for fresh hidden shop
 * information.
 */
#include "cHiddenShopPopup.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "screens/Lobby/cLobbyScene.h"
#include "cShopItemScene.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/GlobalTags.h"
#include "ui/Text/StringUtil.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "engine/Layer.h"

namespace {
constexpr int kButtonSound = 7;
constexpr int kBackKey = 6;

// Gives the lobby only while it is the current scene, so the close effect is not added to a lobby
// that is not showing.
cLobbyScene* lobbyShown() {
    cSceneManager* scenes = cSceneManager::sharedClass();
    return scenes->getCurSceneID() == SCENE_LOBBY ? dynamic_cast<cLobbyScene*>(scenes->getCurScene()) : nullptr;
}
}  // namespace

cHiddenShopPopup* cHiddenShopPopup::node() {
    auto* popup = new cHiddenShopPopup();
    if (!popup->CCZqPopupEx::init() ||
        !popup->initWithMultiSceneOfFile(kFile, "hiddenshop_bg_scroll", true, kPopupOpenActionType_Default)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    popup->setCommandTarget(popup, &cHiddenShopPopup::OnCommand);
    popup->placeOffers();
    popup->UpdateRemainTime();
    return popup;
}

// Collects the offers whose HiddenIDX equals the active hidden shop number. The count is kept in
// m_offerCount because updatePackageItem must later search the same places this method filled.
void cHiddenShopPopup::placeOffers() {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    if (!inventory) return;
    const int active = cGlobal::sharedClass()->getHiddenShopCount();
    std::vector<_EVENT_STORE_INFO> offers;
    for (auto& [id, info] : inventory->getStoreEventInfo()) {
        const _EVENT_STORE_INFO& entry = *info.GetStoreInfoRef();
        const int32_t hidden = entry.HiddenIDX;
        if (hidden == active) offers.push_back(entry);
    }
    m_offerCount = static_cast<int>(offers.size());
    if (m_offerCount < 3) {
        for (int i = 0; i < m_offerCount; ++i) {
            char name[48];
            // A single offer has its own place, while two offers use
            // "<layer>Packagecenterlayer_2_1" and "<layer>Packagecenterlayer_2_2". With no offers
            // the loop does not run.
            if (m_offerCount == 1)
                std::snprintf(name, sizeof name, "%s", "<layer>Packagecenterlayer_1");
            else
                std::snprintf(name, sizeof name, "<layer>Packagecenterlayer_2_%d", i + 1);
            engine::Node* place = getControl(name);
            cShopItemScene* slot = CreatePackageItemScene(i, offers[i]);
            if (place && slot) place->addChild(slot, 0, slot->getTag());
        }
        return;
    }
    CCZqScrollLayer* row = getControlAsCCZqScrollLayer("<scroll>scroll_layer");
    if (m_offerCount > 3) {
        // The step is the part of the scroll range over which the fade disappears, one share per
        // offer beyond the third: 5 offers give 1 / 2 = 0.5. Exactly three offers would divide by
        // zero, so they take the other branch, which hides the fade.
        m_fadeStep = 1.0f / static_cast<float>(m_offerCount - 3);
        schedule(&cHiddenShopPopup::UpdateScroll, kScrollInterval);
    } else if (engine::Node* fade = getControl("<scene>fade_out")) {
        fade->setVisible(false);
    }
    if (!row) return;
    for (int i = 0; i < m_offerCount; ++i) {
        cShopItemScene* slot = CreatePackageItemScene(i, offers[i]);
        // Each slot is wrapped in a layer that carries the size of the slot's layout, falling back
        // to the slot's own size. The slot stays a tagged child of the holder, just as it is in
        // the fixed places, so one lookup serves both arrangements.
        engine::Layer* holder = slot ? engine::Layer::create() : nullptr;
        if (!holder) continue;
        CCZqUILayerEx* layout = slot->getUILayer();
        holder->setContentSize(layout ? layout->getContentSize() : slot->getContentSize());
        holder->addChild(slot, 0, slot->getTag());
        row->addItem(holder);
    }
}

cShopItemScene* cHiddenShopPopup::CreatePackageItemScene(int position, const _EVENT_STORE_INFO& entry) {
    const _ITEM_INFO* item = cGlobal::sharedClass()->GetItemInfo(entry.iteminfoUID);
    cShopItemScene* slot = item ? cShopItemScene::node() : nullptr;
    if (!slot) return nullptr;
    slot->InitItemShop(position, item, this, false, false);
    // The item id is the tag by which updatePackageItem finds the slot again, so it must be set
    // before the caller passes getTag() to addChild.
    slot->setTag(item->itemInfoUID);
    return slot;
}

// Works out the time afresh from the server clock on each call, so no countdown is kept. A time
// already past closes the popup, and exactly 0 leaves the text empty.
void cHiddenShopPopup::UpdateRemainTime() {
    cGlobal* g = cGlobal::sharedClass();
    const int64_t remaining = g->getHiddenShopEndTime() - g->getServerTime();
    if (remaining < 0) {
        CloseHiddenShopPopup();
        return;
    }
    CCZqFont* text = getControlAsCCZqFont("<_text>time");
    if (!text) return;
    if (remaining == 0) {
        text->setText("");
        return;
    }
    // Only the minutes and seconds within the current hour are shown: 3725 seconds leave 125,
    // written as "02" and "05".
    const int64_t inHour = remaining % 86400 % 3600;
    char minutes[24];
    char seconds[24];
    std::snprintf(minutes, sizeof minutes, "%02d", static_cast<int>(inHour / 60));
    std::snprintf(seconds, sizeof seconds, "%02d", static_cast<int>(inHour % 60));
    std::string line = cStringTable::sharedClass()->getText("v68_1250").c_str();
    STRINGUTIL::replace(line, "##Min##", minutes);
    STRINGUTIL::replace(line, "##Sec##", seconds);
    text->setText(line.c_str());
}

// Fades the edge mark out as the row nears its end. The mark stays at 255 until the position
// reaches 1 - m_fadeStep, then falls in a straight line to 0 at position 1. With a step of 0.5,
// position 0.5 gives 255, 0.75 gives 127 and 1 gives 0. Positions below 0 or above 1 are held to
// the end values.
void cHiddenShopPopup::UpdateScroll(float) {
    CCZqScrollLayer* row = getControlAsCCZqScrollLayer("<scroll>scroll_layer");
    engine::Node* fade = getControl("<scene>fade_out");
    if (!row || !fade || m_fadeStep <= 0) return;
    const float p = std::max(row->getScrollPos(), 0.0f);
    float opacity = 255.0f;
    if (p > 1.0f)
        opacity = 0.0f;
    else if (p >= 1.0f - m_fadeStep)
        opacity = (1.0f - p) / m_fadeStep * 255.0f;
    const auto value = static_cast<uint8_t>(std::clamp(opacity, 0.0f, 255.0f));
    fade->setOpacity(value);
    // The mark's direct children get the same value, so they fade together with it.
    for (engine::Node* child : fade->getChildren()) child->setOpacity(value);
}

// Refreshes the slot tagged with the item id, wherever placeOffers put it. The helper accepts a
// null holder, so all fixed places can be tried without knowing which were used. In the scroll row
// the search ends at the first slot found.
void cHiddenShopPopup::updatePackageItem(int itemId) {
    if (itemId <= 0) return;
    auto refresh = [itemId](engine::Node* holder) {
        auto* slot = holder ? dynamic_cast<cShopItemScene*>(holder->getChildByTag(itemId)) : nullptr;
        if (!slot) return false;
        slot->updatePackageShopItemUI(itemId);
        slot->UpdateItemEventInfo();
        return true;
    };
    if (m_offerCount < 3) {
        refresh(getControl("<layer>Packagecenterlayer_1"));
        refresh(getControl("<layer>Packagecenterlayer_2_1"));
        refresh(getControl("<layer>Packagecenterlayer_2_2"));
        return;
    }
    if (CCZqScrollLayer* row = getControlAsCCZqScrollLayer("<scroll>scroll_layer"))
        for (int i = 0; i < row->getItemCount(); ++i)
            if (refresh(row->getItemByIndex(i))) return;
}

// Chooses between the closing effect and a plain close. With the mission or item shop popup open
// the effect is not even tried, and if it cannot start the plain close takes over. Setting
// m_closing here matters most for the effect, since the popup stays up during its delay and could
// otherwise receive a second close.
void cHiddenShopPopup::CloseHiddenShopPopupReady() {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    const bool above = popups->getInstantPopupByTag(tagPOPMGR_instant_cMissionPopup) ||
                       popups->getInstantPopupByTag(tagItemShopPopup);
    if (above || !CloseHiddenShopPopupWithEffect()) CloseHiddenShopPopup();
    m_closing = true;
}

// Returns false before changing anything when the lobby is not current or the sprite cannot be
// made, so the caller can still close plainly.
bool cHiddenShopPopup::CloseHiddenShopPopupWithEffect() {
    cLobbyScene* lobby = lobbyShown();
    if (!lobby) return false;
    CCZqSprite* effect = CCZqSprite::spriteMultiSceneWithFile(kFile, "hiddenshop_fx");
    if (!effect) return false;
    lobby->removeChildByTag(kCloseEffectTag);
    // The effect is a child of the lobby, not of this popup, so it can play on after the popup has
    // gone. An earlier effect under the same tag is removed first.
    lobby->addChild(effect, getLocalZOrder(), kCloseEffectTag);
    effect->playEndTarget(lobby, &cLobbyScene::EndHiddenShopCloseUI);
    effect->aniSetPlayLoop(false);
    effect->playAnimation();
    // The wait before the popup closes is read from the effect's own layout, so changing that
    // timing needs no code change.
    const float delay = effect->getScriptDelay("hiddenshop_fx", "<layer>delay");
    scheduleOnce(&cHiddenShopPopup::closeFromEffect, delay);
    return true;
}

void cHiddenShopPopup::closeFromEffect(float) { CloseHiddenShopPopup(); }

void cHiddenShopPopup::CloseHiddenShopPopup() {
    // The flag is set here too, because an expired time reaches this method without passing
    // through CloseHiddenShopPopupReady.
    m_closing = true;
    closePopup(nullptr);
}

void cHiddenShopPopup::OnCommand(engine::Node* node, void* name) {
    const char* command = static_cast<const char*>(name);
    if (!command) return;
    // While the script system runs its out-game layer, the command goes to the script manager
    // alone: no sound plays and the close button does not close the popup.
    if (g_pScriptSystem && g_pScriptSystem->getIsOutGameLayer()) {
        CScriptMgr::sharedClass()->OnCommand(node, command, "");
        return;
    }
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (std::strcmp(command, "<btn>close") == 0 && !m_closing) CloseHiddenShopPopupReady();
}

void cHiddenShopPopup::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    if (static_cast<int>(key) != kBackKey || !cSceneManager::sharedClass()->GetKeyBackEnable()) return;
    // The key is used up even while the popup is closing, so a second press during the effect does
    // not reach listeners behind it.
    if (event) event->stopPropagation();
    if (!m_closing) CloseHiddenShopPopupReady();
}

void cHiddenShopPopup::destroyUI() {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    popups->removeInstantPopupByTag(tagSHOP_CCZqPopupEx_PackagePopup);
    popups->removeInstantPopupByTag(tagPOPMGR_instant_cShopPopUp);
    // The lobby is fetched by its scene id and not as the current scene, so its hidden shop
    // display is updated even when another scene is showing.
    if (cLobbyScene* lobby = dynamic_cast<cLobbyScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_LOBBY)))
        lobby->UpdateHiddenShopUI(false);
    cNet::sharedClass()->SendCS_COMMON_HIDDENSHOP_INFO_REQUEST();
    cGlobal* g = cGlobal::sharedClass();
    // The server time of the request is recorded right after it is sent. The base teardown comes
    // last, once the work tied to the close is done.
    g->setHiddenShopRequestTime(g->getServerTime());
    CCZqPopupEx::destroyUI();
}
