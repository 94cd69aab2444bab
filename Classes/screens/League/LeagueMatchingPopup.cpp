/*
 * Two timers drive the popup while it is on screen: a one-second tick that advances the countdown
 * and a faster check of the league's season. The timeout, the season's end and the Exit button all
 * meet in CloseMatchingPopup, which stops the timers, closes the popup and asks the server to let
 * the player out of the room. buildMatching has to succeed first, since the tick finds its labels
 * and button in the layout that it adds.
 */
#include "LeagueMatchingPopup.h"

#include <string>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "LeagueUi.h"
#include "model/League/cLeagueManager.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/cSoundManager.h"
#include "engine/ActionInterval.h"

namespace {
// One second, so m_ticks counts seconds; another interval would stretch or shrink the limits
// kMaxTicks and kExitTick.
constexpr float kTick = 1.0f;
constexpr float kSeasonCheck = 0.1f;
constexpr float kGuideFade = 0.4f;
constexpr float kExitFade = 1.0f;
}  // namespace

// Popup and inner layout each get OnCommand as their target, because the layout holds controls of
// its own. Exit starts hidden here and scheduleTimeUpdate reveals it.
bool cLeagueMatchingPopup::buildMatching() {
    if (!initWithMultiSceneOfFile(m_loadingFile, "bg", true, kPopupOpenActionType_Default)) return false;
    m_ticks = 0;
    m_seconds = 0;
    CCZqUILayer* layout = CCZqUILayer::simpleUI(m_loadingFile, "easy_matching");
    if (!layout) return false;
    layout->setCommandTarget(this, &cLeagueMatchingPopup::OnCommand);
    addChild(layout, 0, kLayoutTag);
    leagueui::show(layout, "<btn>Exit", false);
    setCommandTarget(this, &cLeagueMatchingPopup::OnCommand);
    setPosition(engine::Vec2(0, 0));
    return true;
}

CCZqUILayer* cLeagueMatchingPopup::matchingLayout() const { return dynamic_cast<CCZqUILayer*>(getChildByTag(kLayoutTag)); }

// The popup's own control wins when both have the name; null when neither has it or the layout is
// not there yet.
engine::Node* cLeagueMatchingPopup::control(const char* name) const {
    if (engine::Node* own = getControl(name)) return own;
    CCZqUILayer* layout = matchingLayout();
    return layout ? layout->getControl(name) : nullptr;
}

void cLeagueMatchingPopup::updateTime() {
    if (auto* time = dynamic_cast<CCZqFont*>(control("<text>time"))) time->setText(std::to_string(kMaxTicks - m_ticks).c_str());
    // Ticks 0, 3, 6 and so on restart the fade from zero opacity; the running actions are stopped
    // first so that two fades never work on the guide together.
    if (m_ticks % 3 == 0)
        if (engine::Node* guide = control("<text>guide")) {
            guide->stopAllActions();
            guide->setOpacity(0);
            guide->runAction(engine::FadeIn::create(kGuideFade));
        }
}

void cLeagueMatchingPopup::placeGuideEffect() {
    auto* guide = dynamic_cast<CCZqFont*>(control("<text>guide"));
    auto* effect = dynamic_cast<CCZqLayer*>(control("<layer>effect"));
    if (!guide || !effect) return;
    effect->removeAllChildren();
    // A guide 400 wide whose text takes 300 shifts the effect by 50.
    if (CCZqSprite* sprite = leagueui::addScene(effect, m_loadingFile, "effect", true))
        sprite->setPositionX(sprite->getPositionX() + (guide->getLayoutWidth() - guide->getContentSize().width) / 2);
}

void cLeagueMatchingPopup::UpdateUserSlot() {
    (void)cGlobal::sharedClass()->getRoomInfo();
    for (int i = 1; i <= 4; ++i) (void)control(("<layer>slot_" + std::to_string(i)).c_str());
}

// The tick count is not reset here but in buildMatching, so entering again continues the old
// countdown.
void cLeagueMatchingPopup::onEnter() {
    CCZqPopupEx::onEnter();
    schedule(&cLeagueMatchingPopup::scheduleTimeUpdate, kTick);
    schedule(&cLeagueMatchingPopup::scheduleSeasonEndCheck, kSeasonCheck);
    setLocalZOrder(kZOrder);
}

void cLeagueMatchingPopup::onExit() {
    unschedule(&cLeagueMatchingPopup::scheduleTimeUpdate);
    unschedule(&cLeagueMatchingPopup::scheduleSeasonEndCheck);
    CCZqPopupEx::onExit();
}

void cLeagueMatchingPopup::scheduleTimeUpdate(float) {
    ++m_ticks;
    // Equality rather than "at least" makes the fade start once; otherwise it would restart every
    // second.
    if (m_ticks == kExitTick)
        if (CCZqUILayer* layout = matchingLayout())
            if (engine::Node* exit = layout->getControl("<btn>Exit")) {
                exit->setVisible(true);
                exit->setOpacity(0);
                exit->runAction(engine::FadeIn::create(kExitFade));
            }
    updateTime();
    // Tick 60 still shows 0 for a full second; tick 61 closes.
    if (m_ticks > kMaxTicks) CloseMatchingPopup();
}

void cLeagueMatchingPopup::scheduleSeasonEndCheck(float) {
    if (cLeagueManager::sharedClass()->isEnableSeason(m_leagueType)) return;
    // Stopped here as well, because CloseMatchingPopup returns early when the popup is already
    // closing.
    unschedule(&cLeagueMatchingPopup::scheduleSeasonEndCheck);
    CloseMatchingPopup();
}

// The guard keeps a second trigger during closing from sending another leave request. The popup
// closes before the player is looked up, so it goes away even when no lobby record exists and
// nothing can be sent. Without a room record the request carries room number 0.
void cLeagueMatchingPopup::CloseMatchingPopup() {
    if (getIsClosingPopup()) return;
    unschedule(&cLeagueMatchingPopup::scheduleTimeUpdate);
    unschedule(&cLeagueMatchingPopup::scheduleSeasonEndCheck);
    closePopup(nullptr);
    cGlobal* g = cGlobal::sharedClass();
    cPlayer* me = g->GetMyPlayerInfoInLobby();
    if (!me || !me->GetUserInfo()) return;
    const ROOMINFO* room = g->getRoomInfo();
    cNet::sharedClass()->SendCS_ASK_OUTROOM(room ? room->RoomNum : 0, me->GetUserInfo()->UNum, me->GetUserInfo()->userUID);
}

void cLeagueMatchingPopup::OnCommand(engine::Node*, void* name) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    if (leagueui::isCommand(name, "<btn>Exit")) CloseMatchingPopup();
}
