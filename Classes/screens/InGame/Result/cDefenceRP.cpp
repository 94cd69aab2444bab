/*
 * Offers the player a shield for the rank score at the end of a match. InitDefenceRP stores the
 * match's values and then builds one of two layouts: a default one with an optional reason text,
 * or one that names a friend who can be asked. Each layout has its own command handler, and both
 * buy through buyShield. Prices and scores are read from m_value, so it has to be filled before
 * either layout is built. RestoreResultPopRankScore reaches the result screen through getParent,
 * so it works only while the popup is a direct child of a cResult.
 */
#include "cDefenceRP.h"

#include <cstdio>
#include <new>
#include <string>

#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "cResult.h"
#include "cResultPopups.h"
#include "screens/InGame/cInGameHelper.h"
#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "ui/CUrlImageLayer.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Mission/cBuffSystemManager.h"
#include "ui/Text/SafeFormat.h"
#include "screens/Common/cMessageBox.h"
#include "model/cUtil.h"

namespace {
constexpr int kBuffEffectRpDefence = 9;
constexpr int kFriendShieldBox = 10;
constexpr double kFriendShieldWait = 86400.0;

using resultpopups::money;
using resultpopups::setLabel;
using resultpopups::show;

// Null without match data or when the current scene is not a CSceneGame, so callers test the
// result before asking for the map.
CSceneGame* matchScene() {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? dynamic_cast<CSceneGame*>(data->getSceneGame()) : nullptr;
}

// Shows a scene control, switched to the named scene when one is given.
void showScene(CCZqUILayer* layer, const char* control, const char* scene) {
    // A control that the layout lacks is skipped. A null scene name shows the control as it is,
    // and only a sprite can be switched to another scene.
    engine::Node* node = layer->getControl(control);
    if (!node) return;
    node->setVisible(true);
    if (auto* sprite = dynamic_cast<CCZqSprite*>(node))
        if (scene) sprite->setSceneWithName(scene, true);
}
}  // namespace

cDefenceRP* cDefenceRP::node() {
    // A failed allocation gives null instead of an exception. The object has no layout yet:
    // InitDefenceRP must follow and its result be checked.
    auto* popup = new (std::nothrow) cDefenceRP();
    if (!popup) return nullptr;
    popup->autorelease();
    return popup;
}

// Gives back the reference that setFriend took.
cDefenceRP::~cDefenceRP() { setFriend(nullptr); }

void cDefenceRP::setFriend(cFriendInfo* friendInfo) {
    // The new friend is retained before the old one is released. In the other order, setting the
    // same friend again could free it when this popup holds the last reference.
    if (friendInfo) friendInfo->retain();
    if (m_friend) m_friend->release();
    m_friend = friendInfo;
}

bool cDefenceRP::InitDefenceRP(const _stRPDefenceValue& value) {
    m_state = 0;
    // The values are stored ahead of the checks because both layouts read them.
    m_value = value;
    cGlobal* global = cGlobal::sharedClass();
    // The first check that applies decides. A deliberation server gets the default layout without
    // a reason; a level up to and including NEWBIE_MAX_LEVEL, an active buff or no shields left,
    // and the lack of a friend each give their own reason. The friend layout is reached only past
    // all of them.
    if (global->isDeliberationServer()) return InitDefaultPopup(std::string());
    if (global->GetMyLevel() <= NEWBIE_MAX_LEVEL) return InitDefaultPopup("s5335");
    if (cBuffSystemManager::sharedClass()->isBuffActiveByEffect(kBuffEffectRpDefence) ||
        GetRemainFriendRankShieldCount() <= 0)
        return InitDefaultPopup("s5334");
    if (cFriendInfo* chosen = global->GetRandomFriendInfo()) return InitFriendRankShieldPopup(chosen);
    return InitDefaultPopup("s5344");
}

void cDefenceRP::setPriceTexts() {
    cPlayer* lobby = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    // Without a lobby record both balances read 0.
    setLabel(this, "<text>goldvalue", money(lobby ? lobby->GetHaveCurrency(CURRENCY_GOLD) : 0).c_str());
    setLabel(this, "<text>clovervalue", money(lobby ? lobby->GetHaveCurrency(CURRENCY_SOCIAL) : 0).c_str());
}

bool cDefenceRP::InitDefaultPopup(const std::string& reasonKey) {
    // Tested before the layout is loaded, so a missing player record fails without building
    // anything.
    if (!cGlobal::sharedClass()->GetMyPlayerInfoInLobby()) return false;
    const bool on = cCloverRPDefence::isFunctionOn();
    if (!initWithMultiSceneOfFile("spr/pop_notice.zqspr", on ? "popRpDefence4" : "popRpDefence", false,
                                  kPopupOpenActionType_Default))
        return false;
    // Drops a friend kept from an earlier layout, but only after the new one has loaded.
    setFriend(nullptr);
    // All the free-of-charge marks are hidden first, so the switch below needs to show only those
    // of the case that applies.
    for (const char* control : {"<scene>newuserbuf", "<btn>freeBtn", "<scene>bufficon", "<scene>buffcontent"})
        show(this, control, false);
    const int64_t price = m_value.getCurrencyValue();
    // Taken as free until the default case says otherwise, which spares each case from setting it.
    bool free = true;
    switch (cCloverRPDefence::checkFreeRPDefence(cGlobal::sharedClass()->getSelectSeedType())) {
    case cCloverRPDefence::FREE_NEWBIE: showScene(this, "<scene>newuserbuf", nullptr); break;
    case cCloverRPDefence::FREE_CHAMPION_EVENT: showScene(this, "<scene>newuserbuf", "nn2"); break;
    case cCloverRPDefence::FREE_BUFF:
    case cCloverRPDefence::FREE_EVENT:
        showScene(this, "<scene>bufficon", nullptr);
        showScene(this, "<scene>buffcontent", nullptr);
        break;
    default: free = false; break;
    }
    // The free button replaces ok only when there is a free reason and the price is also 0. A free
    // reason with a price above 0 keeps ok.
    if (free && price == 0) {
        show(this, "<btn>freeBtn", true);
        show(this, "<btn>ok", false);
    }
    if (engine::Node* ok = getControl("<btn>ok"))
        if (ok->isVisible()) resultpopups::enable(this, "<btn>ok", !(on && price == 0));
    if (on) {
        setLabel(this, "<text>subNum_1", money(m_value.getRPDefenceScore()).c_str());
        setLabel(this, "<text>subNum_2", money(m_value.getNotRPDefenceScore()).c_str());
    } else {
        // With the function off, the second label carries the score that the first one shows
        // otherwise.
        setLabel(this, "<text>subNum_2", money(m_value.getRPDefenceScore()).c_str());
    }
    if (CCZqFont* coupons = getControlAsCCZqFont("<text>subNum_3")) {
        const std::string count = money(m_value.hundredUnits);
        const std::string own = coupons->getText().c_str();
        const long long need = m_value.hundredUnits;
        std::string shown;
        // The label's own text is content: it is used as a format only when it takes one number.
        if (SafeFormat::check(own.c_str(), "i"))
            SafeFormat::format(shown, own.c_str(), "i", static_cast<int>(need));
        else if (SafeFormat::check(own.c_str(), "I"))
            SafeFormat::format(shown, own.c_str(), "I", need);
        else if (!SafeFormat::format(shown, own.c_str(), ""))
            shown = own;
        const std::string token = "##NEED_RP_COUPON##";
        // Each token is replaced, and the search goes on behind the inserted count, so the new
        // text is not scanned again.
        for (size_t at = shown.find(token); at != std::string::npos; at = shown.find(token, at + count.size()))
            shown.replace(at, token.size(), count);
        coupons->setText(shown.c_str());
    }
    setLabel(this, "<_text>okCost", money(price).c_str());
    setPriceTexts();
    // An empty key both blanks and hides the reason line, so the layout's own text does not show
    // through.
    setLabel(this, "<text>flist_nothing", reasonKey.empty() ? "" : resultpopups::text(reasonKey.c_str()).c_str());
    show(this, "<text>flist_nothing", !reasonKey.empty());
    setCommandTarget(this, &cDefenceRP::OnCommand);
    preventTouchOutside(true);
    setPopupTitleEffect();
    return true;
}

bool cDefenceRP::InitFriendRankShieldPopup(cFriendInfo* friendInfo) {
    // Both the friend and the player's lobby record are needed; without either, no layout is
    // loaded.
    if (!friendInfo || !cGlobal::sharedClass()->GetMyPlayerInfoInLobby()) return false;
    const bool on = cCloverRPDefence::isFunctionOn();
    if (!initWithMultiSceneOfFile("spr/pop_notice.zqspr", on ? "popRpDefence3" : "popRpDefence2", false,
                                  kPopupOpenActionType_Default))
        return false;
    // Retains the friend for as long as the popup needs it, since the victory command and the
    // message bookkeeping use it later. A failed load above leaves the former friend in place.
    setFriend(friendInfo);
    for (const char* control : {"<scene>newuserbuf", "<btn>freeBtn", "<scene>bufficon", "<scene>buffcontent"})
        show(this, control, false);
    const int64_t price = m_value.getCurrencyValue();
    bool free = true;
    switch (cCloverRPDefence::checkFreeRPDefence(cGlobal::sharedClass()->getSelectSeedType())) {
    case cCloverRPDefence::FREE_NEWBIE: showScene(this, "<scene>newuserbuf", "nn1_2"); break;
    case cCloverRPDefence::FREE_BUFF:
        showScene(this, "<scene>bufficon", "nn_3_1");
        showScene(this, "<scene>buffcontent", "nn_3_1");
        break;
    case cCloverRPDefence::FREE_EVENT: showScene(this, "<scene>newuserbuf", "nn3_2"); break;
    case cCloverRPDefence::FREE_CHAMPION_EVENT: showScene(this, "<scene>newuserbuf", "nn2_2"); break;
    default: free = false; break;
    }
    // Unlike the default layout, the free button does not hide the buy button here; the next block
    // disables that one.
    if (free && price == 0) show(this, "<btn>freeBtn", true);
    if (price == 0) {
        // The buy button is named either gold or clover, so the layout is asked which one it has.
        // At price 0 asking the friend is disabled as well.
        resultpopups::enable(this, getControl("<btn>gold") ? "<btn>gold" : "<btn>clover", false);
        resultpopups::enable(this, "<btn>victory", false);
    }
    setLabel(this, "<text>subNum_1", money(m_value.getRPDefenceScore()).c_str());
    setLabel(this, "<text>subNum_2", money(m_value.getNotRPDefenceScore()).c_str());
    setLabel(this, "<text>okCost", money(price).c_str());
    setPriceTexts();
    if (engine::Node* photo = getControl("<_layer>MyPhoto"))
        CUrlImageLayer::urlImageLayerByAdd(photo, friendInfo->getPictureUrl().c_str(), -1);
    // The friend's name is cut to the label's layout width and ends in "..." when shortened.
    if (CCZqFont* name = getControlAsCCZqFont("<_text>MyID"))
        name->setTextCanonical(friendInfo->getName().c_str(), name->getLayoutWidth(), "...");
    char shields[32];
    // Shows the shields left over the maximum; with 2 left the text starts with "2/".
    std::snprintf(shields, sizeof shields, "%d/%d", GetRemainFriendRankShieldCount(), MAX_FRIEND_RANK_SHIELD);
    setLabel(this, "<_text>set", shields);
    setCommandTarget(this, &cDefenceRP::OnCommandFriendRankSheid);
    preventTouchOutside(true);
    setPopupTitleEffect();
    return true;
}

void cDefenceRP::buyShield() {
    // State 0 stands for a purchase, state 1 for a request to the friend. The indicator goes up
    // before the request is sent, and the popup is not closed here.
    m_state = 0;
    cSceneManager::sharedClass()->BuildIndicator(true);
    cNet::sharedClass()->SendCS_BUY_RANK_SCORE_SHIELD("");
}

void cDefenceRP::OnCommand(engine::Node*, void* name) {
    if (resultpopups::isName(name, "<btn>cancle")) {
        closePopup(nullptr);
    } else if (resultpopups::isName(name, "<btn>ok") || resultpopups::isName(name, "<btn>freeBtn")) {
        buyShield();
    }
}

void cDefenceRP::OnCommandFriendRankSheid(engine::Node*, void* name) {
    if (resultpopups::isName(name, "<btn>close")) {
        closePopup(nullptr);
    } else if (resultpopups::isName(name, "<btn>gold") || resultpopups::isName(name, "<btn>clover")) {
        buyShield();
    } else if (resultpopups::isName(name, "<btn>victory") && m_friend) {
        m_state = 1;
        cMessageBox::ShowTolvoSendMessageBox(kFriendShieldBox, m_friend->getUID(), 0, "", 5);
    }
}

int cDefenceRP::GetRemainFriendRankShieldCount() {
    CSceneGame* scene = matchScene();
    cMapBase* map = scene ? scene->getMapProcess() : nullptr;
    // No map counts as no shields, which sends InitDefenceRP to the default layout.
    if (!map) return 0;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    for (const GAMEOVERUSERINFO& row : map->getGameOverResult()->Gui)
        if (helper->GetPNum_ByServPN(row.ServPNum) == 0) return row.iFriendRankShield;
    return 0;
}

void cDefenceRP::SendFriendRankSheildSNSMsg() {
    if (!m_friend) return;
    // The invite count and the friend's waiting time are updated independently: a missing record
    // on one side does not hold back the other.
    if (cPlayer* me = cInGameHelper::sharedClass()->GetMyPlayerInfoInGame()) me->GetUserInfo()->inviteCount += 1;
    if (cFriendInfo* record = cGlobal::sharedClass()->getSnsFriendInfo(m_friend->getUID()))
        record->setUpdateAppInvitingTime(static_cast<float>(kFriendShieldWait));
}

void cDefenceRP::RestoreResultPopRankScore() {
    // The cast gives null for no parent or for one of another type, and then nothing is restored.
    auto* result = dynamic_cast<cResult*>(getParent());
    CSceneGame* scene = matchScene();
    cMapBase* map = scene ? scene->getMapProcess() : nullptr;
    if (!result || !map) return;
    // The stored score is passed with its sign turned: a value of -30 goes in as 30, and 30 as
    // -30.
    result->DefencMyRp(map->getResultPlayerData().newRankScore, -m_value.getNotRPDefenceScore());
}

// Takes away the friend route only: its list is hidden, its button disabled and the text of the
// given key shown. The popup stays open and the buy button is left as it was.
void cDefenceRP::DisableFriendRankShieldMenu(const std::string& key) {
    show(this, "<scene>flist", false);
    resultpopups::enable(this, "<btn>victory", false);
    setLabel(this, "<text>flist_d", resultpopups::text(key.c_str()).c_str());
}
