/*
 * Runs the wait for a champion league match: the popup shows the league's title, emblem and lose
 * marks, then counts ticks until it closes and asks the server to let the player out of the room.
 * InitPop has to succeed first, because it adds the layout in which most controls are looked up.
 * onEnter starts two timers, one for the countdown and one watching the season. Both of them and
 * the Exit button end in CloseMatchingPopup, which stops the timers.
 */
#include "Scene/League/cChampionLeagueMatchingPopup.h"

#include <cstring>
#include <string>

#include "Net/Client/cNet.h"
#include "RenderBridge/CCZqFont.h"
#include "RenderBridge/CCZqNode.h"
#include "RenderBridge/CCZqUILayer.h"
#include "Scene/League/LeagueUi.h"
#include "Scene/League/cLeagueManager.h"
#include "Util/Account/GlobalRecords.h"
#include "Util/Account/PlayerRecords.h"
#include "Util/Account/cGlobal.h"
#include "Util/Account/cPlayer.h"
#include "Util/cSoundManager.h"
#include "Util/cStringTable.h"
#include "Util/cUtil.h"
#include "engine/ActionInterval.h"

namespace {
constexpr const char* kLoadingFile = "spr/champion_Loading.zqspr";
constexpr int kChampion = LEAGUE_SEASON_CHAMPION;
constexpr float kTick = 1.0f;
// Checked ten times a second, so the end of the season closes the popup without waiting for the
// next one-second tick.
constexpr float kSeasonCheck = 0.1f;
constexpr float kGuideFade = 0.4f;
constexpr float kExitFade = 1.0f;
}  // namespace

cChampionLeagueMatchingPopup* cChampionLeagueMatchingPopup::node() {
    auto* popup = new cChampionLeagueMatchingPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

cChampionLeagueMatchingPopup::~cChampionLeagueMatchingPopup() = default;

bool cChampionLeagueMatchingPopup::InitPop(int) {
    if (!initWithMultiSceneOfFile(kLoadingFile, "bg", true, kPopupOpenActionType_Default)) return false;
    m_ticks = 0;
    CCZqUILayer* layout = CCZqUILayer::simpleUI(kLoadingFile, "easy_matching");
    if (!layout) return false;
    layout->setCommandTarget(this, &cChampionLeagueMatchingPopup::OnCommand);
    // matchingLayout() finds the layout by this tag, so it must be added before UpdateChampionInfo
    // looks for controls.
    addChild(layout, 0, kLayoutTag);
    // Exit stays hidden until scheduleTimeUpdate reaches kExitTick.
    leagueui::setShown(layout, "<btn>Exit", false);
    UpdateChampionInfo();
    UpdateUserSlot();
    // The popup's own controls and those of the added layout report to the same OnCommand.
    setCommandTarget(this, &cChampionLeagueMatchingPopup::OnCommand);
    setPosition(engine::Vec2(0, 0));
    return true;
}

// Null until InitPop has added the layout, or when the tagged child is of another type.
CCZqUILayer* cChampionLeagueMatchingPopup::matchingLayout() const {
    return dynamic_cast<CCZqUILayer*>(getChildByTag(kLayoutTag));
}

// The popup's own controls win over those of the same name in the matching layout; null when
// neither has it.
engine::Node* cChampionLeagueMatchingPopup::control(const char* name) const {
    if (engine::Node* own = getControl(name)) return own;
    CCZqUILayer* layout = matchingLayout();
    return layout ? layout->getControl(name) : nullptr;
}

void cChampionLeagueMatchingPopup::UpdateChampionInfo() {
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    const int leagueID = leagues->getLeagueID(kChampion);
    const auto& table = leagues->getLeagueTableList(kChampion);
    auto row = table.find(leagueID);
    const CHAMPION_SETTING* setting = leagues->getSeasonSettingInfo(kChampion);
    // Without the league's row or the season's setting nothing is drawn, the first countdown text
    // included.
    if (row == table.end() || !row->second || !setting) return;
    const CHAMPION_INFO info = *row->second;
    const int gameMode = setting->gameMode;

    int wins = 0;
    int losses = 0;
    const ChampionLeagueInfoWrapper* complete = leagues->getChallengeCompleteInfo(kChampion);
    const ChampionSeasonInfoWrapper* season = leagues->getCurrentSeasonInfo(kChampion);
    const ChampionLeagueInfoWrapper* run =
        season ? leagues->getLeagueInfo(kChampion, season->getSeasonInfo()._curSeasonId, leagueID) : nullptr;
    // The season's run supplies the counts only while it is active and a completed-challenge
    // record exists. Otherwise that record supplies them, and without it both stay 0.
    if (run && complete && run->getLeagueInfo()._bActive != 0) {
        wins = run->getLeagueInfo()._winCount;
        losses = run->getLeagueInfo()._loseCount;
    } else if (complete) {
        wins = complete->getLeagueInfo()._winCount;
        losses = complete->getLeagueInfo()._loseCount;
    }

    auto* title = dynamic_cast<CCZqFont*>(control("<text>title"));
    // The title array may be filled to its last byte without a terminator, so the length is
    // bounded by the array's size.
    const std::string titleKey(info.challengeTitle, strnlen(info.challengeTitle, sizeof info.challengeTitle));
    if (title) title->setText(cStringTable::sharedClass()->getText(titleKey.c_str()).c_str());

    if (auto* holder = dynamic_cast<CCZqLayer*>(control("<layer>win_emblem"))) {
        holder->removeAllChildren();
        if (CCZqUILayer* emblemLayout = CCZqUILayer::simpleUI(leagueui::kChampionFile, "info_win_emblem")) {
            holder->addChild(emblemLayout);
            // Modes 4 and 5 show the team caption, every other mode the single one.
            const bool team = gameMode == 4 || gameMode == 5;
            leagueui::setShown(emblemLayout, "<scene>font_single", !team);
            leagueui::setShown(emblemLayout, "<scene>font_team", team);
            leagueui::playControl(emblemLayout, "<scene>effect_emblem", true);
            CCZqLayer* emblem = emblemLayout->getControlAsCCZqLayer("<layer>champ_emblem");
            // A false result hides the whole emblem layout, with its caption and effect, not just
            // the emblem layer.
            if (emblem && !cUtil::LeagueEmblem(kChampion, emblem, leagueID, wins, false)) emblemLayout->setVisible(false);
        }
    }
    // The lose marks go into whichever layout holds "<layer>lose_count".
    CCZqUILayer* marksOwner = getControl("<layer>lose_count") ? static_cast<CCZqUILayer*>(this) : matchingLayout();
    leagueui::fillLoseMarks(marksOwner, "lose2_", info.loseCondition, losses);
    updateTime();
    if (CCZqFont* guide = dynamic_cast<CCZqFont*>(control("<text>guide"))) {
        if (auto* effect = dynamic_cast<CCZqLayer*>(control("<layer>effect"))) {
            effect->removeAllChildren();
            if (CCZqSprite* sprite = leagueui::addScene(effect, kLoadingFile, "effect", true)) {
                // Moves the effect right by half the width the text leaves free: a layout width of
                // 300 and a text width of 200 give a shift of 50.
                const float shift = (guide->getLayoutWidth() - guide->getContentSize().width) / 2;
                sprite->setPositionX(sprite->getPositionX() + shift);
            }
        }
    }
}

// Called once while the popup is filled, with m_ticks at 0, and then on every tick, so the full
// time shows before the first second has passed.
void cChampionLeagueMatchingPopup::updateTime() {
    if (auto* time = dynamic_cast<CCZqFont*>(control("<text>time"))) time->setText(std::to_string(kMaxTicks - m_ticks).c_str());
    // The guide blinks by fading in again at ticks 0, 3, 6 and so on; the 0.4 s fade is over well
    // before the next one.
    if (m_ticks % 3 == 0)
        if (engine::Node* guide = control("<text>guide")) {
            // A fade still running would keep changing the opacity, so it is dropped before the
            // guide goes back to 0.
            guide->stopAllActions();
            guide->setOpacity(0);
            guide->runAction(engine::FadeIn::create(kGuideFade));
        }
}

void cChampionLeagueMatchingPopup::UpdateUserSlot() {
    cGlobal* g = cGlobal::sharedClass();
    (void)g->getRoomInfo();
    for (int i = 1; i <= 4; ++i) {
        std::string name = "<layer>slot_" + std::to_string(i);
        (void)control(name.c_str());
    }
}

void cChampionLeagueMatchingPopup::onEnter() {
    CCZqPopupEx::onEnter();
    // The timers belong to the time on screen: onExit takes both off again.
    schedule(&cChampionLeagueMatchingPopup::scheduleTimeUpdate, kTick);
    schedule(&cChampionLeagueMatchingPopup::scheduleSeasonEndCheck, kSeasonCheck);
    setLocalZOrder(kZOrder);
}

void cChampionLeagueMatchingPopup::onExit() {
    // Needed here as well, because the popup can leave the scene without passing through
    // CloseMatchingPopup.
    unschedule(&cChampionLeagueMatchingPopup::scheduleTimeUpdate);
    unschedule(&cChampionLeagueMatchingPopup::scheduleSeasonEndCheck);
    CCZqPopupEx::onExit();
}

void cChampionLeagueMatchingPopup::scheduleTimeUpdate(float) {
    ++m_ticks;
    // The test is for equality, so the button fades in once and is not reset on later ticks.
    if (m_ticks == kExitTick)
        if (CCZqUILayer* layout = matchingLayout())
            if (engine::Node* exit = layout->getControl("<btn>Exit")) {
                exit->setVisible(true);
                exit->setOpacity(0);
                exit->runAction(engine::FadeIn::create(kExitFade));
            }
    updateTime();
    // The countdown shows 0 at tick kMaxTicks and the popup closes one tick later, so the 0 stays
    // readable for a second.
    if (m_ticks > kMaxTicks) CloseMatchingPopup();
}

void cChampionLeagueMatchingPopup::scheduleSeasonEndCheck(float) {
    if (cLeagueManager::sharedClass()->isEnableSeason(kChampion)) return;
    // CloseMatchingPopup returns early when a close is already under way, so the check takes
    // itself off first and cannot fire again.
    unschedule(&cChampionLeagueMatchingPopup::scheduleSeasonEndCheck);
    CloseMatchingPopup();
}

void cChampionLeagueMatchingPopup::CloseMatchingPopup() {
    // The countdown, the season check and the Exit button can all arrive here; only the first gets
    // through, so the leave request is not sent again while the popup closes.
    if (getIsClosingPopup()) return;
    unschedule(&cChampionLeagueMatchingPopup::scheduleTimeUpdate);
    unschedule(&cChampionLeagueMatchingPopup::scheduleSeasonEndCheck);
    closePopup(nullptr);
    cGlobal* g = cGlobal::sharedClass();
    cPlayer* me = g->GetMyPlayerInfoInLobby();
    // Without the player's record the popup still closes, but no leave request can be sent.
    if (!me || !me->GetUserInfo()) return;
    const ROOMINFO* room = g->getRoomInfo();
    // Room number 0 is sent when there is no room record.
    const int roomNum = room ? room->RoomNum : 0;
    cNet::sharedClass()->SendCS_ASK_OUTROOM(roomNum, me->GetUserInfo()->UNum, me->GetUserInfo()->userUID);
}

void cChampionLeagueMatchingPopup::OnCommand(engine::Node*, void* name) {
    // The sound plays for any command, also for one that does nothing else.
    cSoundManager::sharedClass()->PlaySE(7, false);
    if (name && std::strcmp(static_cast<const char*>(name), "<btn>Exit") == 0) CloseMatchingPopup();
}
