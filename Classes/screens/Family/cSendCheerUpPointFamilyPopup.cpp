/*
 * Asks whether to send a cheer-up to one family member and sends the request. initPopup chooses
 * the free or the bought button and the texts from the player's free points and the member's
 * waiting time, then keeps only the member's uid. onCommand and send look the member up again by
 * that uid, so a member who has gone from the manager's data by then leads to no request. Price,
 * bonus and daily number are read from one option group of cGlobal.
 */
#include "cSendCheerUpPointFamilyPopup.h"

#include <cinttypes>
#include <cstdio>
#include <strings.h>
#include <string>

#include "model/Family/cFamilyMemberInfo.h"
#include "client/cNet.h"
#include "FamilyUi.h"
#include "cFamilyManager.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "ui/Text/StringUtil.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "engine/Log.h"
#include "ui/Text/UiText.h"

namespace {
using familyui::field;
using familyui::named;
using familyui::setLabel;
using familyui::show;
constexpr int kObserverGroup = 2;
constexpr int kPriceIndex = 5;
constexpr int kBonusIndex = 6;
constexpr int kDailyIndex = 8;
constexpr int kFamilyCheerKind = 12;

using uitext::text;
}  // namespace

cSendCheerUpPointFamilyPopup* cSendCheerUpPointFamilyPopup::node() {
    auto* popup = new cSendCheerUpPointFamilyPopup();
    if (!popup->init()) {
        // The popup is not yet in the autorelease pool here, so a failed init has to delete it
        // directly.
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cSendCheerUpPointFamilyPopup::initPopup(long long uid) {
    cGlobal* g = cGlobal::sharedClass();
    cPlayer* me = g->GetMyPlayerInfoInLobby();
    cFamilyMemberInfo* member = cFamilyManager::sharedClass()->getMemberData(uid);
    // Both records are dereferenced below, so they are checked before any layout is loaded.
    if (!me || !member) return false;
    if (!initWithMultiSceneOfFile("spr/watch_result_ui.zqspr", "pop_like", true, kPopupOpenActionType_Default)) {
        engine::logError("cheer-up popup: no scene pop_like in spr/watch_result_ui.zqspr");
        return false;
    }
    setCommandTarget(this, &cSendCheerUpPointFamilyPopup::onCommand);
    m_uid = uid;
    const int32_t freePoints = me->GetUserInfo()->GiftCheerUpPoint;
    // The stored time is compared with the server's clock, not the device's; a time equal to now
    // no longer counts as waiting.
    const bool waiting = member->getCheerupPointSendTime() > g->getServerTime();
    const bool free = !waiting && freePoints >= 1;
    // Hides the button that does not apply, so one of the two stays. With 3 free points and no
    // wait the bought button goes; with 0 points, or during a wait, the free one goes and the
    // price is filled in.
    show(this, free ? "<btn>likeBtn_buy" : "<btn>likeBtn", false);
    if (!free) setLabel(this, "<_text>likeBtnText_buy", std::to_string(g->GetOptionGroupValue(kObserverGroup, kPriceIndex)));
    const stFAMILY_MEMBER_INFO& info = member->getFamilyMemberInfo();
    const std::string nick = field(info.szNickName, sizeof info.szNickName);
    std::string first;
    std::string second;
    // Having no free points takes precedence over the wait: with 0 points during a wait the text
    // names the daily number and not the member.
    if (freePoints < 1) {
        first = text("v64_1077");
        STRINGUTIL::replace(first, "##number##", static_cast<long long>(g->GetOptionGroupValue(kObserverGroup, kDailyIndex)));
        second = text("v64_1078");
    } else if (!waiting) {
        first = text("v62_1034");
        STRINGUTIL::replace(first, "##NickName##", nick.c_str());
        second = text("v64_1081");
    } else {
        first = text("v64_1076");
        STRINGUTIL::replace(first, "##NickName##", nick.c_str());
        second = text("v64_1078");
    }
    setLabel(this, "<text>Q_like_01", first);
    setLabel(this, "<text>Q_like_02", second);
    std::string point = text("v62_1059");
    STRINGUTIL::replace(point, "##SPPOINT##", static_cast<long long>(g->GetOptionGroupValue(kObserverGroup, kBonusIndex)));
    setLabel(this, "<text>point", point);
    // The loaded scene has more controls than this question fills, so the rest are hidden.
    for (const char* other : {"<scene>bg", "<_text>like_num", "<layer>gauge", "<layer>gauge_eft", "<text>giftpoint",
                              "<scene>key", "<text>gift", "<layer>key_eft_num"})
        show(this, other, false);
    return true;
}

void cSendCheerUpPointFamilyPopup::send(bool bought) {
    const cFamilyMemberInfo* member = cFamilyManager::sharedClass()->getMemberData(m_uid);
    if (!member) return;
    const stFAMILY_MEMBER_INFO& info = member->getFamilyMemberInfo();
    // The longest 64-bit number takes 20 characters with its sign, 21 with the terminator, so it
    // fits.
    char key[24];
    std::snprintf(key, sizeof key, "%" PRId64, static_cast<int64_t>(info.userUID));
    cNet::sharedClass()->SendCS_SEND_CHEERUP_POINT(kFamilyCheerKind, info.DBConnectID, info.userUID, key, bought);
}

void cSendCheerUpPointFamilyPopup::onCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    if (!command) return;
    cGlobal* g = cGlobal::sharedClass();
    cPlayer* me = g->GetMyPlayerInfoInLobby();
    // Covers both sending buttons, and the own record is dereferenced for the coins. If either
    // record is missing those buttons leave the popup open, while "<btn>noBtn" still closes it.
    const bool ready = me && cFamilyManager::sharedClass()->getMemberData(m_uid);
    if (named(command, "<btn>likeBtn")) {
        if (!ready) return;
        send(false);
        closePopup(nullptr);
    } else if (strcasecmp(static_cast<const char*>(command), "<btn>likeBtn_buy") == 0) {
        if (!ready) return;
        const int64_t coin = me->GetUserInfo()->Coin;
        // Coins equal to the price are enough. With fewer the shop opens and no request is sent;
        // the popup closes either way.
        if (coin < g->GetOptionGroupValue(kObserverGroup, kPriceIndex)) cSceneManager::sharedClass()->BuildGotoShop(2, false);
        else send(true);
        closePopup(nullptr);
    } else if (named(command, "<btn>noBtn")) {
        closePopup(nullptr);
    }
}
