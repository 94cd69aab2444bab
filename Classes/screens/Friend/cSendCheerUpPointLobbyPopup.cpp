/*
 * Asks whether to cheer up a friend and sends the cheer-up, free or bought, to the server.
 * initSendCheerUpPointLobbyPopup has to follow node(): it keeps the friend's id and lets build
 * choose between the free and the buy button from the player's points and the friend's send time.
 * onCommand looks the player and the friend up again by then, as either may be gone since the
 * popup opened. The price is read from the options both when it is shown and when it is checked.
 */
#include "cSendCheerUpPointLobbyPopup.h"

#include <strings.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "ui/Text/UiText.h"

namespace {

constexpr const char* kFile = "spr/watch_result_ui.zqspr";
constexpr int kButtonSound = 7;
constexpr int kObserverGroup = 2;
constexpr int kPriceIndex = 5;
constexpr int kDailyLimitIndex = 8;
constexpr int kBonusEntry = 15;  // where the option loader keeps the cheer-up clover bonus
constexpr int kShopTabCoin = 2;
constexpr int kFriendCheerUp = 1;

int64_t price() { return cGlobal::sharedClass()->GetOptionGroupValue(kObserverGroup, kPriceIndex); }

using uitext::replaced;

// A control the layout lacks is skipped here and in hide, so build needs no checks of its own.
void write(CCZqPopupEx* popup, const char* control, const std::string& value) {
    if (CCZqFont* label = popup->getControlAsCCZqFont(control)) label->setText(value.c_str());
}

void hide(CCZqPopupEx* popup, const char* control) {
    if (engine::Node* node = popup->getControl(control)) node->setVisible(false);
}

// Loads the layout and fills buttons and questions for a receiver's name and send time.
bool build(CCZqPopupEx* popup, const cPlayer* me, const std::string& name, int64_t sendTime) {
    cGlobal* g = cGlobal::sharedClass();
    const int64_t now = g->getServerTime();
    const bool freeLeft = me->GetUserInfo()->GiftCheerUpPoint >= 1;
    const bool waiting = sendTime > now;
    if (waiting || !freeLeft) {
        hide(popup, "<btn>likeBtn");
        write(popup, "<_text>likeBtnText_buy", std::to_string(price()));
    } else {
        hide(popup, "<btn>likeBtn_buy");
    }
    if (!freeLeft) {
        write(popup, "<text>Q_like_01",
              replaced("v64_1077", "##number##", std::to_string(g->GetOptionGroupValue(kObserverGroup, kDailyLimitIndex))));
        write(popup, "<text>Q_like_02", cStringTable::sharedClass()->getText("v64_1078").str());
    } else if (sendTime < now) {
        write(popup, "<text>Q_like_01", replaced("v62_1034", "##NickName##", name));
        write(popup, "<text>Q_like_02", cStringTable::sharedClass()->getText("v64_1081").str());
    } else {
        write(popup, "<text>Q_like_01", replaced("v64_1076", "##NickName##", name));
        write(popup, "<text>Q_like_02", cStringTable::sharedClass()->getText("v64_1078").str());
    }
    write(popup, "<text>point", replaced("v62_1059", "##SPPOINT##", std::to_string(SEND_SPOINT_EXP[kBonusEntry])));
    // These parts are hidden in every case, whichever button and question were chosen above.
    for (const char* part : {"<scene>bg", "<_text>like_num", "<layer>gauge", "<layer>gauge_eft", "<text>giftpoint",
                             "<scene>key", "<text>gift", "<layer>key_eft_num"})
        hide(popup, part);
    return true;
}

// The buy press: false (and the shop opens) when Coin is below the price.
bool canBuy(const cPlayer* me) {
    if (me->GetUserInfo()->Coin < price()) {
        cSceneManager::sharedClass()->BuildGotoShop(kShopTabCoin, false);
        return false;
    }
    return true;
}

// The caller does the new itself, because the constructor is protected and this helper has no
// access to it. A popup that fails init is deleted here, before the autorelease pool knows it.
template <class T>
T* make(T* popup) {
    if (!popup->CCZqPopupEx::init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

}  // namespace

// ---- the friend popup ----

cSendCheerUpPointLobbyPopup* cSendCheerUpPointLobbyPopup::node() { return make(new cSendCheerUpPointLobbyPopup()); }

bool cSendCheerUpPointLobbyPopup::initSendCheerUpPointLobbyPopup(long long userUID) {
    if (!initWithMultiSceneOfFile(kFile, "pop_like", true, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &cSendCheerUpPointLobbyPopup::onCommand);
    m_userUID = userUID;
    cGlobal* g = cGlobal::sharedClass();
    const cPlayer* me = g->GetMyPlayerInfoInLobby();
    cFriendInfo* f = g->getFriendInfo(static_cast<int64_t>(userUID));
    // Both are needed by build: the own record for the free points, the friend for his name and
    // send time.
    if (!me || !f) return false;
    return build(this, me, f->getName(), f->getCheerupPointSendTime());
}

void cSendCheerUpPointLobbyPopup::onCommand(engine::Node*, void* data) {
    const char* name = static_cast<const char*>(data);
    if (!name) return;
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    cGlobal* g = cGlobal::sharedClass();
    const cPlayer* me = g->GetMyPlayerInfoInLobby();
    cFriendInfo* f = g->getFriendInfo(static_cast<int64_t>(m_userUID));
    if (std::strcmp(name, "<btn>likeBtn") == 0) {
        // When the friend or the own record is gone nothing is sent, yet the popup closes. The
        // last argument is false for a free cheer-up and true for a bought one.
        if (me && f)
            cNet::sharedClass()->SendCS_SEND_CHEERUP_POINT(static_cast<cNet::eSELECT_OBSERVER_TYPE>(kFriendCheerUp),
                                                           f->getDBConnectID(), f->getUserUID(), f->getUID().c_str(), false);
        closePopup(nullptr);
    } else if (strcasecmp(name, "<btn>likeBtn_buy") == 0) {
        if (!me) return;
        // Too little Coin sends nothing; the shop has been asked for and the popup closes. With
        // enough Coin but no friend left, the popup stays open.
        if (canBuy(me)) {
            if (!f) return;
            cNet::sharedClass()->SendCS_SEND_CHEERUP_POINT(static_cast<cNet::eSELECT_OBSERVER_TYPE>(kFriendCheerUp),
                                                           f->getDBConnectID(), f->getUserUID(), f->getUID().c_str(), true);
        }
        closePopup(nullptr);
    } else if (std::strcmp(name, "<btn>noBtn") == 0) {
        closePopup(nullptr);
    }
}
