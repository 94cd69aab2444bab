/*
 * Tells the player which currency is short and leads on to the place that sells it. A caller makes
 * the popup with node() and then passes the currency kind to InitGotoShopPopUp, which stores it
 * and sets icon and text. On OK, OnCommand reads the kind back, takes the popup down and hands the
 * kind to the static onOK, which picks between opening the shop and withdrawing the ready state.
 */
#include "cGotoShopPopUp.h"

#include <cstddef>
#include <cstring>

#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "model/InGame/GameOverRecords.h"
#include "client/cNet.h"
#include "screens/Room/cRoomScene.h"  // READY_STATE
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/GlobalTags.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"

namespace {
constexpr const char* kLayoutFile = "spr/lobby_pop.zqspr";
constexpr int kButtonSound = 7;
}

cGotoShopPopUp* cGotoShopPopUp::node() {
    auto* popup = new cGotoShopPopUp();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cGotoShopPopUp::init() {
    // While the layout is loading, a nested init() call goes to the base class only. Without the
    // flag, a load that calls the virtual init() would start another load from here.
    if (m_building) return CCZqPopupEx::init();
    if (!CCZqPopupEx::init()) return false;
    m_building = true;
    initWithMultiSceneOfFile(kLayoutFile, "shopGoStore", true, kPopupOpenActionType_Default);
    m_building = false;
    setCommandTarget(this, &cGotoShopPopUp::OnCommand);
    return true;
}

// The kind is stored even when the switch does not know it; the layout then keeps its own icon and
// text, and OK still works with that kind. Kind 10 has an icon but an empty text, so the string
// table is not asked.
void cGotoShopPopUp::InitGotoShopPopUp(int kind) {
    setCurrencyType(kind);
    const char* icon = nullptr;
    const char* text = nullptr;
    switch (kind) {
        case 1:
        case 2: icon = "itemicon_coin"; text = "s2026"; break;
        case 3:
        case 5: icon = "itemicon_money"; text = "s2028"; break;
        case 4: icon = "itemicon_social"; text = "s2027"; break;
        case 10: icon = "icon_Dust"; text = ""; break;
        default: return;
    }
    if (CCZqSprite* sprite = getControlAsCCZqSprite("<scene>icon")) sprite->setSceneWithName(icon, false);
    if (CCZqFont* label = getControlAsCCZqFont("<text>popInfor"))
        label->setText(*text ? cStringTable::sharedClass()->getText(text).c_str() : "");
}

void cGotoShopPopUp::OnCommand(engine::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (std::strcmp(name, "<btn>closeBtn") == 0) {
        destroyUI();
    } else if (std::strcmp(name, "<btn>okBtn") == 0) {
        // The kind is copied out before destroyUI(), so nothing needs to be read from the popup
        // after it is torn down. onOK is static for the same reason.
        const int kind = getCurrencyType();
        cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cCardBuyScene_CARDBUY);
        destroyUI();
        onOK(kind);
    }
}

// The first number is the main tab and the second the sub tab: kind 3 gives 1 and 7, while kind 10
// falls to the default 0 and 4.
std::pair<int, int> cGotoShopPopUp::shopTabsOf(int kind) {
    constexpr int kGoodsTab = 1;
    switch (kind) {
        case 1:
        case 2: return {kGoodsTab, 6};
        case 3:
        case 5: return {kGoodsTab, 7};
        case 4: return {kGoodsTab, 8};
        default: return {0, 4};
    }
}

void cGotoShopPopUp::onOK(int kind) {
    cGlobal* g = cGlobal::sharedClass();
    cPlayer* me = g->GetMyPlayerInfoInLobby();
    if (!me) return;
    cSceneManager* scenes = cSceneManager::sharedClass();
    const SCENE current = scenes->getCurSceneID();
    cSceneBase* scene = scenes->getCurScene();
    uint8_t* state = me->GetMatchState();
    // The match state is a plain byte array, so the ready flag is reached by its offset in
    // PLAYSTATE.
    const size_t ready = offsetof(PLAYSTATE, cReadyState);
    // A ready player in a room does not get the shop: the local flag is cleared, the server is
    // told, and the method returns. Pressing OK in a later popup, with the flag cleared, goes on
    // to the shop.
    if (current == SCENE_ROOM && state[ready] == READY_STATE_READY) {
        static const int kInfoButtonStates[] = {0, 3, 3, 2, 1, 2};
        // The table is indexed by kind, so kind 3 gives state 2 and kind 4 gives state 1. The
        // range test sends other kinds, such as 10, to state 0 before they can index past the end.
        if (scene) scene->setInforButtonState(kind >= 1 && kind <= 5 ? kInfoButtonStates[kind] : 0);
        state[ready] = READY_STATE_NONE;
        cNet::sharedClass()->SendCS_READY(me->GetUserInfo()->UNum, me->GetPlayerNum(), READY_STATE_NONE);
        return;
    }
    // The shop marks the room-move itself when opened over a room or league screen.
    const std::pair<int, int> tabs = shopTabsOf(kind);
    if (scene) scene->showItemShopPopup(tabs.first, tabs.second);
}
