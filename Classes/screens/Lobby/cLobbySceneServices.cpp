// The lobby's services: the hidden shop, the daily bonus game's notices on the HUD, the mail and
// social-point list requests, the mail badge, the social-point gauge and the queue that
// announces received social-point rewards one popup at a time.
#include <cstdio>
#include <string>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "screens/DailyBonus/cDailyBonusGameManager.h"
#include "LobbyInteractionHud.h"
#include "cLobbyScene.h"
#include "screens/Mail/cGiftInfoPopup.h"
#include "screens/Mail/cMailBoxPopup.h"
#include "screens/Shop/cGotchaRandomItemPopup.h"
#include "screens/Shop/cHiddenShopPopup.h"
#include "screens/Shop/cItemShopTabPopup.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/GlobalTags.h"
#include "model/PopupOrders.h"
#include "ui/Text/SafeFormat.h"
#include "ui/Text/StringUtil.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cTutorialManager.h"
#include "model/cUtil.h"
#include "engine/MenuItem.h"
#include "ui/LayoutControls.h"

namespace {

constexpr const char* kMainFile = "spr/lobby_main.zqspr";
// Seconds between requests while the lobby waits for the next hidden shop offer.
constexpr float kHiddenShopPollInterval = 30.0f;
constexpr int kRestingEventKind = 7;

cPopUpManager* popups() { return cPopUpManager::sharedClass(); }
bool inLobby() { return cSceneManager::sharedClass()->getCurSceneID() == SCENE_LOBBY; }

using uilayout::show;

using uilayout::setLabel;

// Pads to at least two digits but never cuts: 5 gives "05" and 100 gives "100". The buffer has
// room for the longest 64-bit value with its sign.
std::string twoDigits(int64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(value));
    return text;
}

// Gives null while the HUD is not there, so callers test it before looking for controls.
CCZqUILayer* rightMenuOf(const cLobbyScene* lobby) {
    LobbyInteractionHud* hud = lobby->getInteractionHud();
    return hud ? hud->GetMenuWithTag(TAG_LOBBY_MENU_RIGHT) : nullptr;
}

// The count badge and the mail button's new mark on a layer holding the mail controls.
void showMailCount(CCZqUILayer* layer, int count, bool newMark, bool replaceMark) {
    // Each part copes with a missing control: without a layer nothing happens, and without a mail
    // button only the count is updated.
    if (!layer) return;
    if (count < 1) {
        show(layer, "<scene>MailCount", false);
        show(layer, "<text>MailCount", false);
    } else {
        show(layer, "<scene>MailCount", true);
        show(layer, "<text>MailCount", true);
        setLabel(layer, "<text>MailCount", std::to_string(count));
    }
    engine::Node* mail = layer->getControl("<btn>Mail");
    if (!mail) return;
    // Removing the old mark first lets it disappear when newMark is false and start its animation
    // anew when it is true. Without replaceMark, a mark already on the button is kept and plays
    // on.
    if (replaceMark) mail->removeChildByTag(tagLOBBY_UI_FRONT_Node_CCZqSprite_MAIL_BOX_BTN_NEW_SPR);
    if (!newMark || mail->getChildByTag(tagLOBBY_UI_FRONT_Node_CCZqSprite_MAIL_BOX_BTN_NEW_SPR)) return;
    if (CCZqSprite* mark = CCZqSprite::spriteMultiSceneWithFile(kMainFile, "new")) {
        mark->aniSetPlayLoop(true);
        mark->playAnimation();
        engine::Rect bound;
        const float height = mark->aniGetBoundingRect(&bound, false) ? bound.size.height : 0;
        const engine::Size size = mail->getContentSize();
        // Centres the mark across the button and sets it half its own height below the top edge.
        // On a button 80 high, a mark 20 high is placed at y 70. If no bounds are found, its
        // height counts as 0.
        mark->setPosition(size.width * 0.5f, size.height - height * 0.5f);
        mail->addChild(mark, 0, tagLOBBY_UI_FRONT_Node_CCZqSprite_MAIL_BOX_BTN_NEW_SPR);
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Hidden shop

bool cLobbyScene::IsHiddenShopServiceReady() {
    // Needs both an offer and time left on it. An offer whose end equals the server's time is
    // already over.
    cGlobal* g = cGlobal::sharedClass();
    return g->getHiddenShopCount() >= 1 && g->getHiddenShopEndTime() > g->getServerTime();
}

// Timer step for a running offer. An open popup only gets its remaining time updated; otherwise a
// new offer may open by itself, and once the time has run out the step removes itself from the
// schedule.
void cLobbyScene::UpdateHiddenShop(float) {
    cGlobal* g = cGlobal::sharedClass();
    if (g->getHiddenShopCount() < 1) return;
    if (auto* open = dynamic_cast<cHiddenShopPopup*>(
            popups()->GetPopupByTagOrOrder(tagPOPMGR_HiddenShop, popup_order_hidden_shop))) {
        open->UpdateRemainTime();
        return;
    }
    // The new-offer mark is cleared only when the popup really opened. If other popups are in the
    // way, or opening fails, the mark stays and a later step tries again.
    if (g->getHiddenShopNewOffer() && IsHiddenShopPopupAutoActiveState() && OpenHiddenShop())
        g->setHiddenShopNewOffer(false);
    if (g->getHiddenShopEndTime() - g->getServerTime() >= 1) return;
    // The whole 64-bit value is the later offer's mark; its low half alone could read as none.
    if (g->getHiddenShopNextValue() > 0) schedule(&cLobbyScene::UpdateRequestHiddenShopInfo, kHiddenShopPollInterval);
    UpdateHiddenShopUI(true);
    // The step ends itself here. If a later offer is marked, the slower request timer has been
    // started just before and takes over.
    unschedule(&cLobbyScene::UpdateHiddenShop);
}

// Asks the server again at each interval until an offer with time left has arrived, then stops
// itself.
void cLobbyScene::UpdateRequestHiddenShopInfo(float) {
    if (IsHiddenShopServiceReady()) {
        unschedule(&cLobbyScene::UpdateRequestHiddenShopInfo);
        return;
    }
    cNet::sharedClass()->SendCS_COMMON_HIDDENSHOP_INFO_REQUEST();
}

// Returns true only if a popup was created and handed to the popup manager. False means that one
// is already there, that no offer is running, or that the popup could not be built.
bool cLobbyScene::OpenHiddenShop() {
    if (popups()->GetPopupByTagOrOrder(tagPOPMGR_HiddenShop, popup_order_hidden_shop)) return false;
    if (!IsHiddenShopServiceReady()) return false;
    cHiddenShopPopup* popup = cHiddenShopPopup::node();
    if (!popup) return false;
    // With no ordered popup waiting in the lobby the shop opens at once; otherwise it joins the
    // ordered queue. When UpdateHiddenShop opens it, the state check has just required an empty
    // queue, so it takes the first way.
    if (popups()->getSceneOrderPopupCount(SCENE_LOBBY) < 1)
        popups()->instantPopupCurSceneAddChild(popup, tagPOPMGR_HiddenShop, true);
    else
        popups()->insertOrderPopup(popup, popup_order_hidden_shop, SCENE_LOBBY, false, true);
    return true;
}

// Decides whether the shop may open unasked: only in the lobby, with the tutorial groups cleared
// and no ordered popup waiting.
bool cLobbyScene::IsHiddenShopPopupAutoActiveState() {
    if (!inLobby() || !cTutorialManager::sharedClass()->isAllClearMytutorialGroup()) return false;
    cPopUpManager* p = popups();
    const int open = p->getInstantPopupCount();
    // Open popups do not block when all of them are counted as exceptions, or when the only one is
    // the item shop. With 3 open and 3 exceptions it is allowed; with 2 open and 1 exception it is
    // not.
    const bool allowed = open == p->getExceptPopupCount() || open == 0 ||
                         (open == 1 && p->getIsInstantPopupByTag(tagItemShopPopup));
    return allowed && p->getSceneOrderPopupCount(SCENE_LOBBY) < 1;
}

void cLobbyScene::UpdateHiddenShopUI(bool offered) {
    UpdateShopButton();
    if (cItemShopTabPopup* shop = cItemShopTabPopup::getCurrentScenePopup()) shop->UpdateHiddenShopButton(offered);
}

void cLobbyScene::EndHiddenShopCloseUI(engine::Node*) { removeChildByTag(tagLOBBY_hidden_shop_close_ui); }

// ---------------------------------------------------------------------------------------------
// Daily bonus game

bool cLobbyScene::IsDailyGameServiceReady() {
    // The game is ready when it is switched on and the manager is not waiting for the next round.
    return DAILY_BONUS_GAME_ON_OFF > 0 && !cDailyBonusGameManager::sharedClass()->getIsWaiting();
}

void cLobbyScene::UpdateDailyBonusGameTime(float) {
    // The manager goes first, so the notice below reads the waiting state and next game time after
    // this step's update.
    cDailyBonusGameManager::sharedClass()->UpdateDailyBonusGameTime();
    UpdateDailyBonusNextGameNotice();
}

namespace {

// Adds a notice at most once per layer, with its tag as the guard. The animation plays a single
// time and then calls the given end method.
void addNotice(cLobbyScene* lobby, const char* layerName, const char* scene, int tag,
               void (cLobbyScene::*end)(engine::Node*)) {
    CCZqUILayer* right = rightMenuOf(lobby);
    engine::Node* layer = right ? right->getControl(layerName) : nullptr;
    if (!layer || layer->getChildByTag(tag)) return;
    CCZqUILayer* notice = CCZqUILayer::simpleUI(kMainFile, scene);
    if (!notice) return;
    if (CCZqSprite* main = notice->GetMainSpr()) {
        main->aniSetPlayLoop(false);
        main->playEndTarget(lobby, end);
        main->playAnimation();
    }
    layer->addChild(notice, 0, tag);
}

// Gives null if the menu, the layer or the notice is missing, so callers need just one test.
engine::Node* noticeOf(CCZqUILayer* right, const char* layerName, int tag) {
    engine::Node* layer = right ? right->getControl(layerName) : nullptr;
    return layer ? layer->getChildByTag(tag) : nullptr;
}

}  // namespace

void cLobbyScene::AddDailyBonusNextGameNotice() {
    addNotice(this, "<layer>notice_dailybonus", "notice_dailybonus", tagLOBBY_UI_DailyBonusNextGameNotice,
              &cLobbyScene::PlayEnd_DailyBonusNextGameNotice);
}

void cLobbyScene::AddDailyBonusNewGameNotice() {
    addNotice(this, "<layer>newgame_dailybonus", "newgame_dailybonus", tagLOBBY_UI_DailyBonusNewGameNotice,
              &cLobbyScene::PlayEnd_DailyBonusNewGameNotice);
}

void cLobbyScene::PlayEnd_DailyBonusNextGameNotice(engine::Node*) {
    // The notice is hidden but stays a child of its layer, so it can be shown again later without
    // being built anew.
    if (engine::Node* notice = noticeOf(rightMenuOf(this), "<layer>notice_dailybonus", tagLOBBY_UI_DailyBonusNextGameNotice))
        notice->setVisible(false);
}

void cLobbyScene::PlayEnd_DailyBonusNewGameNotice(engine::Node*) {
    if (engine::Node* notice = noticeOf(rightMenuOf(this), "<layer>newgame_dailybonus", tagLOBBY_UI_DailyBonusNewGameNotice))
        notice->setVisible(false);
}

// Makes sure both notices exist, then shows exactly one of them: the new-game notice when a game
// is ready, or the countdown while waiting.
void cLobbyScene::UpdateDailyBonusNextGameNotice() {
    CCZqUILayer* right = rightMenuOf(this);
    if (!right || !right->getControl("<layer>newgame_dailybonus") || !right->getControl("<layer>notice_dailybonus")) return;
    if (!noticeOf(right, "<layer>newgame_dailybonus", tagLOBBY_UI_DailyBonusNewGameNotice)) AddDailyBonusNewGameNotice();
    if (!noticeOf(right, "<layer>notice_dailybonus", tagLOBBY_UI_DailyBonusNextGameNotice)) AddDailyBonusNextGameNotice();
    // Looked up again because adding may have failed. Nothing is switched unless both notices are
    // there as UI layers.
    auto* newGame =
        dynamic_cast<CCZqUILayer*>(noticeOf(right, "<layer>newgame_dailybonus", tagLOBBY_UI_DailyBonusNewGameNotice));
    auto* waiting = dynamic_cast<CCZqUILayer*>(noticeOf(right, "<layer>notice_dailybonus", tagLOBBY_UI_DailyBonusNextGameNotice));
    if (!newGame || !waiting) return;
    cDailyBonusGameManager* manager = cDailyBonusGameManager::sharedClass();
    newGame->setVisible(!manager->getIsWaiting());
    waiting->setVisible(manager->getIsWaiting());
    CCZqFont* text = waiting->getControlAsCCZqFont("<_text>notice");
    if (!text) return;
    const int64_t s = manager->getNextGameTime() - cGlobal::sharedClass()->getServerTime();
    std::string line = cStringTable::sharedClass()->getText("v67_1168").c_str();
    // Splits the remaining seconds into hours, minutes and seconds. For 3725 this gives 3725 /
    // 3600 = 1, then 125 / 60 = 2, and a rest of 5, so the text gets 01, 02 and 05.
    STRINGUTIL::replace(line, "##Hour##", twoDigits(s / 3600).c_str());
    STRINGUTIL::replace(line, "##Min##", twoDigits(s % 3600 / 60).c_str());
    STRINGUTIL::replace(line, "##Sec##", twoDigits(s % 60).c_str());
    text->setText(line.c_str());
    // Once the next game time has passed, s is negative and the parts above would carry minus
    // signs, so the line is hidden. At exactly 0 it still shows.
    text->setVisible(s >= 0);
}

// Replays the notice that fits the waiting state. It builds nothing itself, so a notice that has
// not been added yet is simply skipped.
void cLobbyScene::PlayAnimation_DailyBonusNotice() {
    CCZqUILayer* right = rightMenuOf(this);
    if (!right || !right->getControl("<layer>newgame_dailybonus") || !right->getControl("<layer>notice_dailybonus")) return;
    const bool waiting = cDailyBonusGameManager::sharedClass()->getIsWaiting();
    auto* notice = dynamic_cast<CCZqUILayer*>(
        waiting ? noticeOf(right, "<layer>notice_dailybonus", tagLOBBY_UI_DailyBonusNextGameNotice)
                : noticeOf(right, "<layer>newgame_dailybonus", tagLOBBY_UI_DailyBonusNewGameNotice));
    if (!notice) return;
    // The end callback may have hidden the notice after its last run, so it is made visible before
    // the animation restarts from time 0.
    notice->setVisible(true);
    if (CCZqSprite* main = notice->GetMainSpr()) {
        main->stopAnimation();
        main->aniSetCurrentTime(0);
        main->playAnimation();
    }
}

// ---------------------------------------------------------------------------------------------
// Mail and social points

void cLobbyScene::SendMailBoxList() {
    // Without a login no request is sent.
    if (cGlobal::sharedClass()->getIsLogin()) cNet::sharedClass()->SendCS_MAIL_BOX_LIMIT_DATE_LIST(-1);
}

// The mail list is requested again once the coupon page is closed.
void cLobbyScene::OnCouponWebViewClose(engine::Node*) { SendMailBoxList(); }

void cLobbyScene::SendReceiveSPList() {
    cGlobal* g = cGlobal::sharedClass();
    // Passes the UID of the last received entry already held along with the request.
    if (g->getIsLogin()) cNet::sharedClass()->SendCS_SPOINT_RECEIVE_LIST(g->getLastOwnedReceiveSPUid());
}

void cLobbyScene::SendSendSPList() {
    if (cGlobal::sharedClass()->getIsLogin()) cNet::sharedClass()->SendCS_SPOINT_SEND_LIST();
}

void cLobbyScene::ShowMailBoxPopup(int tab) {
    cMailBoxPopup* popup = cMailBoxPopup::node();
    if (!popup) return;
    // The tab's contents are set up before the popup is added to the scene.
    popup->InitGift(tab);
    popups()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_cMailBoxPopup, true);
}

// Finds the mail box whether it was opened at once or through the ordered queue, and gives null if
// what is found is not a mail box.
engine::Node* cLobbyScene::GetMailBoxPopup() const {
    return dynamic_cast<cMailBoxPopup*>(
        popups()->GetPopupByTagOrOrder(tagPOPMGR_instant_cMailBoxPopup, popup_order_lobby_mailbox_popup));
}

void cLobbyScene::UpdateGiftCount() {
    CCZqUILayer* right = rightMenuOf(this);
    if (!right) return;
    cGlobal* g = cGlobal::sharedClass();
    // The badge adds mail and received social points, while the new mark depends on mail alone.
    // With 2 mails and 3 points entries it shows 5 and the mark; with 0 and 3 it shows 3 without a
    // mark.
    const int count = g->getTotalMailBoxCount() + g->getTotalReceiveSPCount();
    showMailCount(right, count, g->getTotalMailBoxCount() > 0, true);
    LobbyInteractionHud* hud = getInteractionHud();
    // Must come after showMailCount, which would otherwise show the badge again on a mail button
    // that is switched off.
    if (hud && !hud->getButtonEnbale(BUTTON_LOBBY_MAIL)) {
        show(right, "<scene>MailCount", false);
        show(right, "<text>MailCount", false);
    }
}

void cLobbyScene::SetFriendListEffectGiftCount(CCZqUILayer* layer) {
    cGlobal* g = cGlobal::sharedClass();
    if (!layer || !g->getGameServerInfo()) return;
    // On the deliberation server the social-point entries are left out, so the badge counts mail
    // only.
    const int points = g->isDeliberationServer() ? 0 : g->getTotalReceiveSPCount();
    showMailCount(layer, g->getTotalMailBoxCount() + points, g->getTotalMailBoxCount() > 0, false);
}

void cLobbyScene::UpdateGiftPoint() {
    CCZqUILayer* panel = getUIFront();
    cGlobal* g = cGlobal::sharedClass();
    if (!panel || !g->GetMyPlayerInfoInLobby()) return;
    const bool review = g->isDeliberationServer();
    FillGiftPointPanel(panel);
    // The old event sprite is removed on every update, so it vanishes when the event ends and
    // never appears twice.
    removeChildByTag(tagLOBBY_ROOT_CCZqUILayerEx_TAKE_SPOINT_EVENT_SPR);
    if (!review) {
        cInventory* inventory = g->getInventory();
        cEventInfo* event = inventory ? inventory->GetEventInfoByKind(kRestingEventKind) : nullptr;
        const int64_t now = g->getServerTime();
        // The event must be in state 1 and the server's time within its period, with the start and
        // end moments both included.
        if (event && event->GetEventInfo()->STATE == 1 && event->GetEventInfo()->START_DATETIME <= now &&
            now <= event->GetEventInfo()->END_DATETIME)
            if (CCZqUILayer* resting = CCZqUILayer::simpleUI(kMainFile, "resting_event"))
                addChild(resting, 2, tagLOBBY_ROOT_CCZqUILayerEx_TAKE_SPOINT_EVENT_SPR);
    }
    // An open random box popup shows the ticket count too, so it is updated together with the
    // panel.
    if (auto* box = dynamic_cast<cGotchaRandomItemPopup*>(
            popups()->getInstantPopupByTag(tagPOPMGR_instant_cGotchaRandomItemPopup)))
        box->setTiketNum(g->GetMyPlayerInfoInLobby()->GetUserInfo()->characterTicketCount);
}

// ---------------------------------------------------------------------------------------------
// Social-point reward queue

void cLobbyScene::PushSpData(int type, int value) { m_spPopupQueue.push_back({type, value}); }

QueSpPopupData cLobbyScene::PopSpData() {
    // An empty queue gives type -1, which showGiftInfoPopup rejects as out of range, so callers
    // need not test the queue first.
    if (m_spPopupQueue.empty()) return {-1, 0};
    QueSpPopupData front = m_spPopupQueue.front();
    m_spPopupQueue.pop_front();
    return front;
}

// Accepts types 1 to 16 with a positive value and drops the rest. Type 13 is queued as type 7, so
// 13 with value 20 is stored as 7 with 20. Outside the lobby the reward just waits in the queue
// until checkGiftInfoPopup is called.
void cLobbyScene::procSPointExpType(int type, int value) {
    if (type < 1 || type > 16 || value <= 0) return;
    PushSpData(type == 13 ? 7 : type, value);
    if (inLobby()) checkGiftInfoPopup();
}

void cLobbyScene::checkGiftInfoPopup() {
    if (cGlobal::sharedClass()->isDeliberationServer() || m_spPopupQueue.empty()) return;
    // Starts a repeating step instead of showing a popup directly, because another popup may be
    // open and the reward has to wait for it.
    schedule(&cLobbyScene::updateGiftInfoPopup, 0.0f);
}

void cLobbyScene::updateGiftInfoPopup(float) {
    showGiftInfoPopup();
    // The step keeps running while rewards are left and ends itself after the last one has been
    // taken.
    if (m_spPopupQueue.empty()) unschedule(&cLobbyScene::updateGiftInfoPopup);
}

// Shows at most one reward. The checks come before PopSpData, so a call blocked by an ordered
// popup, by the previous reward or by another instant popup takes nothing from the queue.
void cLobbyScene::showGiftInfoPopup() {
    cPopUpManager* p = popups();
    if (p->getSceneOrderPopupCount(SCENE_LOBBY) >= 1) return;
    if (p->getIsInstantPopupByTag(tagPOPMGR_instant_cGiftInfoPopup)) return;
    if (p->checkOtherInstantPopup(tagPOPMGR_instant_cGiftInfoPopup)) return;
    const QueSpPopupData entry = PopSpData();
    if (entry.type < 1 || entry.type > 16 || entry.value < 1) return;
    if (cGiftInfoPopup* popup = cGiftInfoPopup::node()) {
        popup->SetMsg(entry.type, entry.value);
        p->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_cGiftInfoPopup, true);
    }
}

void cLobbyScene::ClearSpDataQueue() {
    // Waiting rewards are kept as long as the scene still has popups of the counted type.
    if (popups()->getSceneTypePopupCount() >= 1) return;
    m_spPopupQueue.clear();
}

void cLobbyScene::FillGiftPointPanel(CCZqUILayer* panel) {
    cGlobal* g = cGlobal::sharedClass();
    cPlayer* player = g->GetMyPlayerInfoInLobby();
    if (!panel || !player) return;
    const USERINFO* info = player->GetUserInfo();
    const bool review = g->isDeliberationServer();
    // The number of social points that fills the gauge once; it is also the right-hand number of
    // the text.
    const int64_t perTicket = g->GetOptionData(0, 49);
    if (engine::Node* gauge = panel->getControl("<layer>gauge")) {
        gauge->setVisible(!review);
        engine::Node* held = gauge->getChildByTag(tagLOBBY_UI_FRONT_CCZqSprite_GIFT_POINT_GAUGE_SPR);
        auto* bar = dynamic_cast<CCZqSprite*>(held);
        // Something else under the gauge's tag makes way for the gauge sprite.
        if (held && !bar) gauge->removeChild(held, true);
        if (!bar) {
            bar = CCZqSprite::spriteMultiSceneWithFile("spr/gauge.zqspr", "gauge_5");
            if (bar) gauge->addChild(bar, 0, tagLOBBY_UI_FRONT_CCZqSprite_GIFT_POINT_GAUGE_SPR);
        }
        if (bar)
            cUtil::UpdateGauge(gauge, bar,
                               perTicket == 0 ? 0.0f : static_cast<float>(info->sendSPointExp) / static_cast<float>(perTicket),
                               false);
    }
    // Large enough for the longest int, the slash and the longest 64-bit number. With 30 points of
    // 120 the text reads "30/120".
    char text[64];
    std::snprintf(text, sizeof text, "%d/%lld", info->sendSPointExp, static_cast<long long>(perTicket));
    setLabel(panel, "<text>giftpoint", text);
    setLabel(panel, "<text>freeTicket", std::to_string(info->characterTicketCount));
    std::string line;
    SafeFormat::format(line, cStringTable::sharedClass()->getText("s1682").c_str(), "I",
                       static_cast<long long>(g->GetOptionData(0, 47)));
    setLabel(panel, "<text>giftpointtext", line);
    // The labels are filled in either case, and only their visibility depends on the server. On
    // the deliberation server these controls are hidden, as is the gauge above.
    for (const char* name : {"<text>giftpoint", "<text>freeTicket", "<text>giftpointtext", "<btn>freeTicket",
                             "<scene>giftpoint"})
        show(panel, name, !review);
}
