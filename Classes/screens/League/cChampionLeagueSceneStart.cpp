// The champion league scene's start: the checks before a match, the league room and its
// automatic match, the ready and start requests, the opening list and the closed-league balloon.
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <ctime>
#include <string>

#include "model/InGame/GameOverRecords.h"
#include "screens/InGame/cInGameHelper.h"
#include "client/cNet.h"
#include "wire/MessageRoutes.h"
#include "wire/NetProtocol.h"
#include "wire/RoomMessages.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqScrollLock.h"
#include "ui/CCZqUILayer.h"
#include "LeagueOpenTimes.h"
#include "LeagueRoomMessages.h"
#include "LeagueUi.h"
#include "cChampionLeagueScene.h"
#include "model/League/cLeagueManager.h"
#include "screens/MapRes/MapResDownloadUI.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/Log.h"

using leagueui::kChampionFile;

namespace {
constexpr int kChampion = LEAGUE_SEASON_CHAMPION;
// One value serves the equipment and account limit checks, the room request's seed type and the
// filter at the top of OnReceive. They must agree, or replies to the scene's own room would be
// dropped.
constexpr int kSeed = 6;
constexpr int kTimeoutCode = 1146;
constexpr int kExpiredCode = 1165;
constexpr int kLuckySlots = 4;
constexpr float kPatchRetry = 0.1f;
constexpr float kRecheck = 5.0f;
constexpr int kStartSound = 62;

// Can be null, so callers test the result before they use it.
cPlayer* me() { return cGlobal::sharedClass()->GetMyPlayerInfoInLobby(); }

// The box is built without a parent and then handed to the popup manager for the current scene, so
// nothing is shown when its creation returns null.
void expiredBox() {
    cMessageBox* box = cMessageBox::ShowZqStringMessageBoxNotAddChild(6, cUtil::GetStringForResultCode(kExpiredCode), ZqString(""));
    if (box) cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(box, -1, true);
}

// The card or an enabled lucky-item slot of the card's grade holds an expired item.
bool expiredEquipment(int64_t card, const int64_t* skills, int grade) {
    cInventory* inv = cGlobal::sharedClass()->getInventory();
    if (cUtil::checkExpiredCard(card, false)) return true;
    // A slot that is not enabled for this grade is skipped, so an expired item left in it does not
    // block the match.
    for (int slot = 0; slot < kLuckySlots; ++slot)
        if (inv->CheckSkillSlotEnable(slot, grade) && cUtil::checkExpiredLuckyItem(skills[slot], false)) return true;
    return false;
}

}  // namespace

// Runs the checks in order and stops at the first that fails, so at most one message appears. With
// silent set the result is the same but no box opens. StartChampionLeague calls it with messages
// on, checkEnablePlayGame calls it silently to choose which button to show.
bool cChampionLeagueScene::CheckStartChampinLeague(bool ignoreQueuedPopups, bool silent) {
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (scenes->CheckCirculationPatch(scenes->getCurSceneID())) {
        // The running timer is removed before the new one is scheduled, so repeated calls do not
        // stack timers. This branch also runs for a silent check, and the start stays refused
        // while the patch check reports true.
        scenes->UnscheduleCirculationPatchTimer();
        engine::Director::getInstance()->getScheduler()->schedule(
            engine::Callback<float>(scenes, &cSceneManager::CirculationPatchTimer), kPatchRetry, false);
        return false;
    }
    cGlobal* g = cGlobal::sharedClass();
    cPlayer* player = me();
    cInventory* inv = g->getInventory();
    if (!player || !inv) return false;
    // True as soon as one of the three limits refuses the card. Both the dual and the single
    // branch use it, so they apply the same rules.
    auto limitsFail = [&](int64_t card) {
        return !cUtil::checkLimitEquipSkill(kSeed) || !cUtil::checkEnterRoomAccount(kSeed, g->GetMyLevel()) ||
               !cUtil::checkLimitEquipCard(kSeed, card);
    };
    if (g->getDualMode()) {
        cDeckInfo* first = nullptr;
        cDeckInfo* second = nullptr;
        // The order of the tests matters: the deck pointers are tested before their card ids are
        // read. Both cards must also still be found in the inventory, not merely be named by the
        // deck.
        const bool decks = inv->getMainDualDeckInfo(&first, &second) && first && second &&
                           inv->GetItem(first->GetDeckInfo()->OwnedCardUID) && inv->GetItem(second->GetDeckInfo()->OwnedCardUID);
        if (!decks) {
            if (!silent) cUtil::showNotSettingDualDeckMessage();
            return false;
        }
        // Either deck can refuse the start, and the first one that fails ends the check.
        for (cDeckInfo* deck : {first, second}) {
            const stDECK_INFO* d = deck->GetDeckInfo();
            const int64_t card = d->OwnedCardUID;
            if (limitsFail(card)) {
                if (!silent) cUtil::showDisableEnterRoomPopup(kSeed, 0, false);
                return false;
            }
            int64_t skills[kLuckySlots];
            for (int i = 0; i < kLuckySlots; ++i) skills[i] = d->OwnedSkillUID[i];
            cRondelItem* item = inv->GetItem(card);
            // The grade decides which slots expiredEquipment looks at; 0 is used when the item is
            // not found.
            const int grade = item ? item->GetHaveItem()->gradeType : 0;
            if (expiredEquipment(card, skills, grade)) {
                if (!silent) expiredBox();
                return false;
            }
        }
        if (!cUtil::isPossiblePlayMainDualDeck()) {
            if (!silent) cUtil::showNotSettingDualDeckMessage();
            return false;
        }
    } else {
        // In single mode the card and slots come from the player's current equipment, not from a
        // deck record.
        const int64_t card = player->getCardOwnedItemUID();
        if (limitsFail(card)) {
            if (!silent) cUtil::showDisableEnterRoomPopup(kSeed, 0, false);
            return false;
        }
        int64_t skills[kLuckySlots];
        for (int i = 0; i < kLuckySlots; ++i) skills[i] = player->getSkillItemOwnedItemUID(i);
        if (expiredEquipment(card, skills, player->getCardGradeType())) {
            if (!silent) expiredBox();
            return false;
        }
    }
    // Popups still queued for this scene hold back a real start without any message. The button
    // refresh passes true here, so a waiting popup does not turn the start button off.
    if (!ignoreQueuedPopups && cPopUpManager::sharedClass()->getSceneOrderPopupCount(SCENE_CHAMPION_LEAGUE) > 0) return false;
    // Reached in both modes, so in dual mode the player's own card and slots are examined too,
    // after the two decks have passed.
    int64_t skills[kLuckySlots];
    for (int i = 0; i < kLuckySlots; ++i) skills[i] = player->getSkillItemOwnedItemUID(i);
    if (expiredEquipment(player->getCardOwnedItemUID(), skills, kLuckySlots)) {
        if (!silent) expiredBox();
        return false;
    }
    return true;
}

// The order is equipment, league setting, map pack, game mode, opening time, deck limits, and last
// the sound and the room. The first check runs under the mode the player came with; the deck
// limits are checked again below once the league's mode is set.
void cChampionLeagueScene::StartChampionLeague() {
    if (!CheckStartChampinLeague(false, false)) return;
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    const CHAMPION_SETTING* setting = leagues->getSeasonSettingInfo(kChampion);
    if (!setting) return;
    const int mode = setting->gameMode;
    const int mapKind = leagues->getCurrentLeagueMapKind(kChampion, m_leagueID);
    // Tested before the dual flag is written, so a missing map pack leaves the player's mode as it
    // was.
    if (mapres::packs()->isNeedMapDownload(mapKind)) {
        MapResDownloadUI::showMapResDownloadErrorPopup(mapKind);
        return;
    }
    cGlobal* g = cGlobal::sharedClass();
    // The league's own mode decides, whatever mode the player came with.
    const bool dual = mode == 5;
    // Must precede the room request, because CreateChampionLeagueRoom sends the global flag. It
    // stays set even when a later check stops the start.
    g->setDualMode(dual);
    // The lock-free flag skips both tests. Otherwise the player must take part in this league and
    // the league must be enabled now.
    if (!g->getChampLeagueTimeLockFree() &&
        (!leagues->isParticipatingLeague(kChampion, m_leagueID) || !leagues->isEnableLeague(kChampion))) {
        cMessageBox* box = cMessageBox::ShowZqStringMessageBoxNotAddChild(
            6, cUtil::GetStringForResultCode(kTimeoutCode), ZqString(""),
            CCZqUILayer::CommandCallback(this, &cChampionLeagueScene::callbackBackScene));
        if (box) cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(box, -1, true);
        return;
    }
    const bool limits = dual ? cUtil::checkLimitEquipItemMainDualDeck(kSeed) : cUtil::checkLimitEquipItemMainSingleDeck(kSeed);
    if (!limits) {
        cUtil::showDisableEnterRoomPopup(kSeed, dual ? 1 : 0, false);
        return;
    }
    cSoundManager::sharedClass()->PlaySE(kStartSound, false);
    // Modes 4 and 5 are team games. Mode 5 gives dual on, flag 1 and four users; mode 4 gives dual
    // off, flag 1 and four users; another mode gives flag 0 and two users.
    CreateChampionLeagueRoom(mode == 4 || mode == 5 ? 1 : 0);
}

// The choices are written to the global state first, and part of the request is then read back
// from there, so the setters must stay above the ROOMINFO block.
void cChampionLeagueScene::CreateChampionLeagueRoom(int teamFlag) {
    cGlobal* g = cGlobal::sharedClass();
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    cPlayer* player = me();
    if (!player) return;
    const int mapKind = leagues->getCurrentLeagueMapKind(kChampion, m_leagueID);
    g->setSelectGameType(static_cast<char>(teamFlag));
    g->setMatchModeMulti(false);
    g->setSelectMapKind(mapKind);
    g->setSelectSeedType(kSeed);
    g->setIsAutoMatching(false);
    // A league match is no losing-streak match: the offer's hint and its flag start again.
    g->clearCCMInfo();

    // Zeroed at the start, so fields not assigned below go out as 0.
    ROOMINFO room{};
    const int maxUsers = teamFlag != 0 ? 4 : 2;
    room.MaxUserNum = static_cast<uint8_t>(maxUsers);
    // A two-user room is not played with dual decks. Coming from StartChampionLeague the flag is
    // already false in this case.
    if (teamFlag == 0) g->setDualMode(false);
    room.UNum = player->GetUserInfo()->UNum;
    room.Secret = g->getMatchModeMulti() ? 0 : 1;
    room.championLeagueId = m_leagueID;
    room.mapKind = mapKind;
    room.cTeamFlag = static_cast<uint8_t>(g->getSelectGameType());
    room.seedType = kSeed;
    room.userUID = player->GetUserInfo()->userUID;
    room.PNum = player->GetPlayerNum();
    g->setSelectMaxUser(maxUsers);
    // A map kind of -1 ends the call without a request; the global choices made above remain.
    if (g->getSelectMapKind(true) == -1) return;
    cNet::sharedClass()->SendCS_ASK_CREATEROOM(g->getMatchModeMulti(), &room, 0, g->getDualMode());
}

// ---- messages ----

void cChampionLeagueScene::OnReceive(int id, char* body, int length) {
    using Handler = void (*)(cChampionLeagueScene& scene, const char* data, int length);
    // The handlers capture nothing, which lets them convert to plain function pointers in a
    // constexpr table; the scene is therefore passed as an argument. In sequence, the created room
    // joins the automatic match, the accepted entry makes the player ready, and the ready message
    // is applied.
    static constexpr netroute::Route<Handler> kRoutes[] = {
        {netid::SC_CREATEROOM, 0,
         [](cChampionLeagueScene&, const char*, int) {
             // A reply that arrives after the player has moved to another scene must not start a
             // match.
             if (cSceneManager::sharedClass()->getCurSceneID() != SCENE_CHAMPION_LEAGUE) return;
             leagueroom::joinAutoMatch(kChampion);
         }},
        {netid::SC_ACCEPT_ENTERROOM, 0, [](cChampionLeagueScene&, const char*, int) { leagueroom::becomeReady(); }},
        {netid::SC_READY, static_cast<int>(roommsg::kReadyHead),
         [](cChampionLeagueScene&, const char* data, int length) { leagueroom::applyReady(data, length, "cChampionLeagueScene"); }},
    };
    // A new route has to go at its place by id, otherwise the build stops here.
    static_assert(netroute::Sorted(kRoutes), "routes sorted by id");
    // CreateChampionLeagueRoom sets the seed type before it sends, so replies to its own request
    // pass; while another seed type is selected, messages are ignored.
    if (cGlobal::sharedClass()->getSelectSeedType() != kSeed || !me()) return;
    if (const auto* route = netroute::Admit(kRoutes, "cChampionLeagueScene", id, body, length))
        route->handler(*this, body, length);
}

// ---- the start button, the balloon and the opening list ----

void cChampionLeagueScene::checkEnablePlayGame(bool force) {
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    // Silent and blind to queued popups, because this is a refresh and not a press of the button.
    const bool canPlay = CheckStartChampinLeague(true, true) && leagues->isEnableLeague(kChampion);
    CCZqUILayer* bg = getBG();
    if (bg) {
        const char* shownName = canPlay ? "<btn>start" : "<btn>game_play_off";
        // When the button that should be visible is hidden, the state has changed, so the balloon
        // and the timer are renewed even if the caller did not force it.
        if (!leagueui::isShown(bg, shownName)) force = true;
        leagueui::show(bg, "<btn>start", canPlay);
        leagueui::show(bg, "<btn>game_play_off", !canPlay);
    }
    if (!force) return;
    displayNextPlayTimeBalloon(!canPlay);
    if (!canPlay) return;
    const CHAMPION_MAP_OPEN_TIME window = leagues->getLeagueOpenTime(kChampion, m_leagueID, true);
    // Drops a recheck that is still pending, so only the one scheduled below remains.
    unschedule(&cChampionLeagueScene::recheckPlay);
    // All four values at zero are taken as no known window, and the check repeats after five
    // seconds.
    if (window.openHour == 0 && window.openMinute == 0 && window.closeHour == 0 && window.closeMinute == 0) {
        scheduleOnce(&cChampionLeagueScene::recheckPlay, kRecheck);
        return;
    }
    // Aims one minute past the closing time, so that the league has closed when the check runs: a
    // close at 21:30 gives the seconds until 21:31.
    scheduleOnce(&cChampionLeagueScene::recheckPlay, static_cast<float>(leagueui::secondsUntil(window.closeHour, window.closeMinute + 1)));
}

// Fires around the closing time as well. The forced check then finds the league shut and shows the
// balloon, whose countdown calls onLeagueOpened again at the next opening.
void cChampionLeagueScene::recheckPlay(float) { onLeagueOpened(); }

void cChampionLeagueScene::onLeagueOpened() {
    checkEnablePlayGame(true);
    callbackRewardChange(nullptr);
    updateGameTimeList();
}

void cChampionLeagueScene::displayNextPlayTimeBalloon(bool show) {
    CCZqUILayer* bg = getBG();
    leagueui::showBalloon(bg ? bg->getControlAsCCZqLayer("<_layer>time") : nullptr, kChampionFile, tagBalloon, show,
                          [this](CCZqAnimationUILayerEx* balloon) { updateBalloonLeftTime(balloon); });
}

void cChampionLeagueScene::updateBalloonLeftTime(CCZqAnimationUILayerEx* balloon) {
    if (!balloon) return;
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    if (leagues->isEnableLeague(kChampion)) {
        leagueui::setLabel(balloon, "<_text>time1", "00:00:00");
        // Old actions are stopped before onLeagueOpened, because that starts a new delayed action
        // on this scene through updateGameTimeList. In the reverse order the list refresh would be
        // cancelled.
        stopAllActions();
        if (balloon) balloon->stopAllActions();
        onLeagueOpened();
        return;
    }
    // The last argument false asks for the next opening; checkEnablePlayGame passes true to get
    // the window it reads the closing time from.
    const CHAMPION_MAP_OPEN_TIME next = leagues->getLeagueOpenTime(kChampion, m_leagueID, false);
    leagueui::setLabel(balloon, "<_text>time1", leagueui::clockText(leagueui::secondsUntil(next.openHour, next.openMinute)));
}

void cChampionLeagueScene::addLeagueTime(CCZqScrollLayer* list) {
    leagueui::fillOpenTimes(list, kChampion, m_leagueID, kChampionFile, "cp_ing", false);
}

void cChampionLeagueScene::updateGameTimeList() {
    // The list is filled a tenth of a second later, and the controls are looked up only then, so a
    // layout replaced or removed in between is handled by the null tests.
    runAction(engine::Sequence::create(engine::DelayTime::create(0.1f), engine::CallFunc::create([this] {
                                           CCZqUILayer* bg = getBG();
                                           CCZqLayer* holder = bg ? bg->getControlAsCCZqLayer("<layer>prize_info") : nullptr;
                                           auto* prize = holder ? dynamic_cast<CCZqUILayer*>(holder->getChildByTag(tagPrize)) : nullptr;
                                           if (prize) addLeagueTime(prize->getControlAsCCZqScrollLayer("<scroll>ing"));
                                       }),
                                       nullptr));
}
