// The login scene's receiver for what follows an accepted login: the account set-up of 4004,
// the no-character notice, the server time, the common attendance progress and the league
// records, then the step to the first scene. Every built scene sees every message, so these
// handlers run in whatever scene is current.
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "client/cNet.h"
#include "screens/Platform/AchievementManager.h"
#include "screens/Platform/KaroQuillstarSManager.h"
#include "model/Readers/LoginAnswerReaders.h"
#include "wire/NetProtocol.h"
#include "screens/League/cChampionLeagueScene.h"
#include "screens/League/cJackpotLeagueScene.h"
#include "model/League/cLeagueManager.h"
#include "screens/Lobby/cClassSelectScene.h"
#include "screens/LuckyItem/cLuckyMileageSystem.h"
#include "screens/Family/cFamilyManager.h"
#include "cCharCreateScene.h"
#include "cLoginScene.h"
#include "model/Social/cSNSManager.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/cDataFileManager.h"
#include "screens/Common/cMessageBox.h"
#include "model/cOption.h"
#include "model/cPopUpManager.h"
#include "screens/Common/cStaticScheduler.h"
#include "model/cTutorialManager.h"
#include "model/cUtil.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"

namespace {
// The id joins the cancel and the schedule in onSeasonInfo: both must use the same value, or an
// outdated opening notice stays planned beside the new one.
constexpr int kSeasonOpenNotification = 200;
constexpr int kFamilyWarningNotification = 110;
constexpr int64_t kSeasonNoticeLead = 300;

cGlobal* global() { return cGlobal::sharedClass(); }

SCENE currentScene() { return cSceneManager::sharedClass()->getCurSceneID(); }

// Null when no scene is registered under that id or the scene is of another class, so callers test
// the result before touching the newbie flag.
cCharCreateScene* charCreateScene() {
    return dynamic_cast<cCharCreateScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_CHARCREATE));
}

}  // namespace

// PreLoad passes these entries by index. A change in their number has to reach the declaration in
// the class, the assert and the argument list together.
const char* const cLoginScene::kPreLoadFiles[9] = {
    "spr/LuckyItem.zqspr",       "spr/Store_Goods.zqspr", "spr/largeCardBg.zqspr",
    "spr/lobby_main.zqspr",      "spr/Family_emblem.zqspr", "spr/lobby_bg.zqspr",
    "spr/lobby_shop.zqspr",      "spr/character_matching.zqspr", "spr/lobby_notice.zqspr",
};

// The steps keep their order: later services read what the earlier ones stored.
void cLoginScene::onAcceptLogin(char* data, int length) {
    // The length check comes before the first stored value, so a short message leaves the login
    // flag, the player data and the master connection as they were.
    CSC_ACCEPT_LOGIN msg;
    if (!msg.GetBody(data, length)) {
        engine::logError("cLoginScene: login acceptance too short (%d bytes), ignored", length);
        return;
    }
    cGlobal* g = global();
    g->setIsLogin(true);
    const USERINFO user = msg.loginInfo.UI;  // a copy: never a reference into the packed answer
    // The name field is bounded by its size because a name that fills it completely has no
    // terminating zero.
    const std::string nickName(user.NickName, strnlen(user.NickName, sizeof user.NickName));
    cSNSManager* sns = cSNSManager::getInstance();
    if (sns) sns->setMyName(nickName);
    g->setNowGroupNo(msg.loginInfo.GroupNo);
    g->setNowChannelNo(msg.loginInfo.ChanNo);
    g->setWeekData(&msg.week);
    g->SetMyPlayerInfo(&user);
    // The whole 64-bit time: its low 32 bits alone would wrap in 2038.
    g->setServerTimeDiff(msg.serverTime - g->getDeviceTime());
    g->setServerTimeZone(msg.timeZone);
    g->calcTimeZoneDeviation();
    g->setLimitAddSPointTime(msg.limitAddSPointTime);
    g->setLimitAddSPointIncTime(0);
    // ChangeLobbyScene takes no step while getRgnInfo returns null, so whenever this load is
    // skipped the region data must already be present.
    if (!cSceneManager::sharedClass()->IsStayReconnected()) g->LoadRgnInfo();
    if (cOption* option = g->getOption()) {
        option->LoadPesterFriend();
        option->AddAppRunCount();
    }
    // Seeded after the server time difference is stored above, so the seed follows the server's
    // clock. The cut to 32 bits loses nothing, since srand48 uses only that many bits of its
    // argument.
    srand48(static_cast<long>(static_cast<uint32_t>(g->getServerTime())));
    cNet* net = cNet::sharedClass();
    net->closeMasterServerSocket();
    if (g->getWithDrawlRollback()) {
        // Cleared before the notice is built, so a later login in the same run does not show it
        // again.
        g->setWithDrawlRollback(false);
        if (cMessageBox* box = cMessageBox::ShowMessageBoxForPopupManager(0, "s1887", "s1829"))
            box->SetBtnText("s1619", nullptr);
    }
    cSceneManager::sharedClass()->GetFriendList();
    cStaticScheduler::sharedClass()->Play();
    cDataFileManager::sharedClass()->LoadAiRewardInfo("Data/RewardValue.dat");
    // --- SDK bridge: the linked channels go to the game server, the inviters are asked for ---
    if (sns) sns->sendChannelIDToServer();
    AchievementManager::sharedClass()->Initialize();
    // This runs once per accepted login, ahead of the season messages that follow it, so an
    // opening notice planned later by onSeasonInfo is not removed here.
    cUtil::CancelNotifications();
    cUtil::GpgTrackEventInit();
    // The stored invite data is emptied before the list is requested, so the answer does not land
    // among entries of an earlier login. Without a Facebook login the nickname is handed to the
    // SNS manager instead.
    if (getLoginToFacebook()) {
        cUtil::faceBookReauthorizeDataAcess();
        KaroQuillstarSManager::sharedClass()->getFacebookInviters();
        if (sns) sns->clearInviteInfo();
        net->SendCS_ASK_FACEBOOK_INVITE_LIST(0);
    } else if (sns) {
        sns->setMyNickName(nickName);
    }
    net->SendCS_TREASURE_LOGIN_INFO();
    cLuckyMileageSystem::sharedClass()->UpdateLuckyMileage();
    cFamilyManager::sharedClass()->updateFamilyChatViewTime();
    cUtil::CancelNotification(kFamilyWarningNotification);
    cTutorialManager::sharedClass()->initCurrentTutorialGroup();
}

// The newbie flag has to be set before ChangeLobbyScene, which reads it to choose character
// creation over the tutorial and the lobby. This road goes straight there, without the preload and
// without the block test of StartGame. If the creation scene does not exist, no scene change
// happens.
void cLoginScene::onNoGameChar() {
    if (cOption* option = global()->getOption()) option->setVideoGuide(true);
    if (cCharCreateScene* create = charCreateScene()) {
        create->setNewbie(true);
        ChangeLobbyScene();
    }
}

void cLoginScene::onServerTime(char* data, int length) {
    CSC_SERVER_TIME msg;
    if (!msg.GetBody(data, length)) {
        engine::logError("cLoginScene: server time message too short, ignored");
        return;
    }
    cGlobal* g = global();
    // Kept as an offset, not as a time: server 5000 and device 4700 give 300, and a device clock
    // that runs ahead gives a negative value. It replaces the offset taken at login.
    g->setServerTimeDiff(msg.serverTime - g->getDeviceTime());
}

void cLoginScene::onCommonAttendList(char* data, int length) {
    CSC_COMMON_ATTEND_LIST msg;
    if (!msg.GetBody(data, length)) {
        engine::logError("cLoginScene: common attendance list unreadable, ignored");
        return;
    }
    cGlobal* g = global();
    // The message replaces the whole list. Clearing waits until the body has been read, so an
    // unreadable message keeps the old progress, while a readable one with no entries leaves the
    // list empty.
    if (auto* progress = g->getCommonAttendProgressList()) progress->clear();
    for (int i = 0; i < msg.GetCount(); ++i) {
        COMMON_ATTEND_MYINFO info;
        if (msg.GetAt(i, &info)) g->addCommonAttendProgress(info);
    }
}

// With now at 1000, an opening at 1300 gives 0, one at 1301 gives 1 and one at 1600 gives 300. An
// opening below 1 counts as no opening, and one already past also gives 0.
int64_t cLoginScene::SeasonNoticeDelay(int64_t open, int64_t now) {
    if (open < 1 || open - now <= kSeasonNoticeLead) return 0;
    return open - now - kSeasonNoticeLead;
}

void cLoginScene::onSeasonInfo(int type, char* data, int length) {
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    if (type == LEAGUE_SEASON_CHAMPION) {
        ChampionSeason record{};
        CSC_FIXED_BODY msg;
        // The record starts after 8 leading bytes, which are skipped here; onLeagueInfo reads the
        // same kind of head because it needs the second value.
        if (!msg.GetFixed(data, length, 8, &record, sizeof record)) {
            engine::logError("cLoginScene: champion season message too short, ignored");
            return;
        }
        auto* season = new ChampionSeasonInfoWrapper;
        season->setSeasonInfo(&record);
        // A zero result passes ownership to the manager; with any other result the object is still
        // ours and is freed. Either way, season must not be used after this line.
        if (leagues->setSeasonInfo(type, season) != 0) delete season;
        // The cancel is unconditional, so a season whose opening moved or is now too near does not
        // leave the earlier notice behind. The new delay is computed only after the manager has
        // been offered the new season.
        cUtil::CancelNotification(kSeasonOpenNotification);
        const int64_t delay = SeasonNoticeDelay(leagues->getNextSeasonOpenTime(type), global()->getServerTime());
        if (delay > 0) cUtil::SendClientPush(kSeasonOpenNotification, delay, nullptr, nullptr, false);
        return;
    }
    Jackpot_ChampionSeason record{};
    CSC_FIXED_BODY msg;
    if (!msg.GetFixed(data, length, 8, &record, sizeof record)) {
        engine::logError("cLoginScene: jackpot season message too short, ignored");
        return;
    }
    ChampionSeasonInfoWrapper* season = leagues->createSeasonInfo(type);
    // The manager decides which types have a wrapper; for a type without one the user gets a
    // message box and nothing is stored.
    if (!season) {
        cMessageBox::ShowMessageBoxForPopupManager(6, "is jackpot league info error", nullptr);
        return;
    }
    season->setSeasonInfo(&record);
    if (leagues->setSeasonInfo(type, season) != 0) delete season;
}

// Stores one league record, then reacts by update kind: 1 enters the league from class selection,
// 2 refreshes an open league scene, 3 reports a finished challenge. Other kinds only store.
void cLoginScene::onLeagueInfo(int type, char* data, int length) {
    const bool champion = type == LEAGUE_SEASON_CHAMPION;
    // Both record kinds travel through this larger, zeroed record. For the champion type only the
    // first sizeof(ChampionLeague) bytes are filled and the rest stay zero. ChampionLeague must
    // therefore never outgrow Jackpot_ChampionLeague, which also sizes the body buffer below.
    Jackpot_ChampionLeague record{};
    int32_t head[2] = {};
    CSC_FIXED_BODY msg;
    const int recordSize = champion ? static_cast<int>(sizeof(ChampionLeague)) : static_cast<int>(sizeof record);
    char body[8 + sizeof(Jackpot_ChampionLeague)];
    if (!msg.GetFixed(data, length, 0, body, 8 + recordSize)) {
        engine::logError("cLoginScene: league message %d too short, ignored", champion ? 8280 : 8286);
        return;
    }
    std::memcpy(head, body, sizeof head);
    std::memcpy(&record, body + 8, static_cast<size_t>(recordSize));
    const int updateKind = head[1];
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    ChampionLeagueInfoWrapper* league = champion ? new ChampionLeagueInfoWrapper : leagues->createLeagueInfo(type);
    if (!league) return;
    league->setLeagueInfo(&record);
    leagues->setChallengeCompleteInfo(type, league);
    // Read now because the next line may delete the object; case 1 still needs the value.
    const int seedType = league->getSeedType();
    if (leagues->setLeagueInfo(type, league) != 0) delete league;

    const SCENE leagueScene = champion ? SCENE_CHAMPION_LEAGUE : SCENE_JACKPOT_LEAGUE;
    const SCENE cur = currentScene();
    cSceneManager* scenes = cSceneManager::sharedClass();
    auto updateLeagueScene = [&]() {
        // The scene id was compared already, but the cast still guards against a scene object of
        // another class or none, in which case nothing is refreshed.
        cSceneBase* base = scenes->getCurScene();
        if (champion) {
            if (auto* s = dynamic_cast<cChampionLeagueScene*>(base)) s->UpdateUI(false);
        } else if (auto* s = dynamic_cast<cJackpotLeagueScene*>(base)) {
            s->UpdateUI(false);
        }
    };
    switch (updateKind) {
        case 2:
            if (cur == leagueScene) updateLeagueScene();
            break;
        case 3: {
            const ChampionLeagueInfoWrapper* done = leagues->getChallengeCompleteInfo(type);
            // The result is shown only for a league id that the table of this type knows; a
            // missing run or an unknown id ends the case without a refresh or popup.
            if (!done || !leagues->getLeagueTableList(type).count(done->getLeagueInfo()._leagueId)) break;
            // An open league scene is refreshed in place, and during a game nothing is shown.
            // Elsewhere the popup opens, with 6 as its first argument over class selection and 4
            // over other scenes.
            if (cur == leagueScene)
                updateLeagueScene();
            else if (cur != SCENE_INGAME)
                leagues->showResultPopup(cur == SCENE_CLASS_SELECT ? 6 : 4, type, 1);
            break;
        }
        case 1:
            if (cur == SCENE_CLASS_SELECT)
                if (auto* select = dynamic_cast<cClassSelectScene*>(scenes->getCurScene()))
                    select->EnterClassLogic(champion ? 6 : seedType, false);
            break;
        default:
            break;
    }
}

namespace {
// Each record of a league list gets its own wrapper of the type, handed to the manager.
template <class List>
bool storeLeagueList(List& msg, int type, char* data, int length) {
    // False means only that the body could not be read. Single records that are refused or get no
    // wrapper are skipped, and the result is still true.
    if (!msg.GetBody(data, length)) {
        engine::logError("cLoginScene: league list of type %d unreadable, ignored", type);
        return false;
    }
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    for (int i = 0; i < msg.GetCount(); ++i) {
        Jackpot_ChampionLeague record{};
        // The choice must be made at compile time: the two list classes fill different record
        // types, so a plain if would have to compile both GetAt calls for each list.
        if constexpr (std::is_same<List, CSC_CHAMPION_LEAGUE_INFO_LIST>::value) {
            ChampionLeague row;
            if (!msg.GetAt(i, &row)) continue;
            std::memcpy(static_cast<void*>(&record), &row, sizeof row);
        } else {
            if (!msg.GetAt(i, &record)) continue;
        }
        ChampionLeagueInfoWrapper* league =
            type == LEAGUE_SEASON_CHAMPION ? new ChampionLeagueInfoWrapper : leagues->createLeagueInfo(type);
        if (!league) continue;
        league->setLeagueInfo(&record);
        // Same ownership rule as for a single league: the manager keeps the wrapper on zero,
        // otherwise it is freed here.
        if (leagues->setLeagueInfo(type, league) != 0) delete league;
    }
    return true;
}
}  // namespace

void cLoginScene::onLeagueInfoList(int type, char* data, int length) {
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    const bool champion = type == LEAGUE_SEASON_CHAMPION;
    if (champion) {
        CSC_CHAMPION_LEAGUE_INFO_LIST msg;
        if (!storeLeagueList(msg, type, data, length)) return;
    } else {
        CSC_JACKPOT_CHAMPION_LEAGUE_INFO_LIST msg;
        if (!storeLeagueList(msg, type, data, length)) return;
    }
    ChampionSeasonInfoWrapper* season = leagues->getCurrentSeasonInfo(type);
    const auto* list = leagues->getLeagueInfoList(type);
    if (!season || !list) return;
    const ChampionSeason& s = season->getSeasonInfo();
    // The condition groups as (champion and season enabled). With current season 12 and previous
    // 11, an enabled champion season looks for 12; a champion season not enabled, and every other
    // type, looks for 11.
    const int wanted = champion && leagues->isEnableSeason(1) ? s._curSeasonId : s._prevSeasonId;
    for (const auto& e : *list) {
        const ChampionLeague& run = e.second->getLeagueInfo();
        // Only runs with at least one participation in the wanted season count. If several match,
        // they are handed over in list order, so the last match is set last.
        if (run._participateCount > 0 && run._seasonId == wanted) leagues->setChallengeCompleteInfo(type, e.second);
    }
}

void cLoginScene::onSeasonReward(int type, char* data, int length) {
    int32_t values[6] = {};
    CSC_FIXED_BODY msg;
    if (!msg.GetFixed(data, length, 0, values, sizeof values)) {
        engine::logError("cLoginScene: season reward message too short, ignored");
        return;
    }
    // The second value selects which reward record is filled. A type or kind that yields no
    // SeasonRewardInfo drops the message without a log line.
    auto* reward = dynamic_cast<SeasonRewardInfo*>(cLeagueManager::sharedClass()->getRewardInfo(type, values[1]));
    if (!reward) return;
    for (int i = 0; i < 3; ++i) reward->rewardItemIds[i] = values[2 + i];
    reward->skillStoreListId = values[5];
    // Set after the items and the store id, so the record is complete once it is marked as
    // pending. No popup is opened from here.
    reward->resultPending = 1;
}

void cLoginScene::onJackpotRankReward(char* data, int length) {
    int32_t values[12] = {};
    CSC_FIXED_BODY msg;
    if (!msg.GetFixed(data, length, 0, values, sizeof values)) {
        engine::logError("cLoginScene: jackpot rank reward message too short, ignored");
        return;
    }
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    if (auto* reward = dynamic_cast<RankingRewardInfo*>(leagues->getRewardInfo(LEAGUE_SEASON_JACKPOT, 3))) {
        // rank, score (64-bit), ranked players, emblem win count, currency, value, items, store id
        reward->rank = values[1];
        int64_t score = 0;
        // The score spans values[2] and values[3], which is why the next field is read from index
        // 4. It is copied by bytes because the int array need not be aligned for a 64-bit read.
        std::memcpy(&score, values + 2, sizeof score);
        reward->score = score;
        reward->rankTotalCount = values[4];
        reward->emblemWinCount = values[5];
        reward->rewardCurrencyType = values[6];
        reward->rewardValue = values[7];
        for (int i = 0; i < 3; ++i) reward->rewardItemIds[i] = values[8 + i];
        reward->skillStoreListId = values[11];
        reward->resultPending = 1;
    }
    // Called after the record has been filled, so the popup can already find the new result.
    leagues->showResultPopup(4, LEAGUE_SEASON_JACKPOT, 3);
}

// ---- the step to the first scene ----

void cLoginScene::StartGame() {
    if (getBlockContinueGame()) {
        // The duplicate-login notice is up; this one start is dropped.
        setBlockContinueGame(false);
        return;
    }
    PreLoad();
}

void cLoginScene::PreLoad() {
    static_assert(std::extent<decltype(kPreLoadFiles)>::value == 9, "the call below names every file");
    ThreadPreLoad(false, kPreLoadFiles[0], kPreLoadFiles[1], kPreLoadFiles[2], kPreLoadFiles[3], kPreLoadFiles[4],
                  kPreLoadFiles[5], kPreLoadFiles[6], kPreLoadFiles[7], kPreLoadFiles[8], "");
    // The base starts no worker, and so calls no completion, when every file is loaded or loading
    // already or preloading is switched off (client option 70): the step goes on at once then, or
    // a second login would never leave this scene.
    if (m_bIsThreadLoadingComplete) OnCallBackPreLoadComplete();
}

// Both ways out of the preload meet here: the base's completion call and the direct call in
// PreLoad when no worker was started.
void cLoginScene::OnCallBackPreLoadComplete() { ChangeLobbyScene(); }

void cLoginScene::ChangeLobbyScene() {
    cGlobal* g = global();
    cSceneManager* scenes = cSceneManager::sharedClass();
    cCharCreateScene* create = charCreateScene();
    // Each of these must hold before a step is taken; otherwise the call returns silently and the
    // current scene stays. The lobby test makes a repeated call harmless once the lobby is
    // current.
    if (!g->getRgnInfo() || scenes->getCurSceneID() == SCENE_LOBBY || !g->GetMyPlayerInfoInLobby() ||
        !engine::UserDefault::getInstance() || !create)
        return;
    if (create->getNewbie()) {
        scenes->ChangeScene(SCENE_CHARCREATE);
        return;
    }
    cTutorialManager* tutorials = cTutorialManager::sharedClass();
    // Reached only with an existing character. The first-play tutorial starts unless all groups
    // are cleared or this one is in the clear list, and then no scene change is requested here.
    if (!tutorials->isAllClearMytutorialGroup() && !tutorials->isInClearList(TUTORIAL_MAP_FIRST_PLAY)) {
        tutorials->playTutorial(TUTORIAL_MAP_FIRST_PLAY, false, false);
        return;
    }
    // --- SDK bridge: the publisher's promotion view over the lobby ---
    if (cPlayer* me = g->GetMyPlayerInfoInLobby()) {
        const USERINFO* info = me->GetUserInfo();
        KaroQuillstarSManager::sharedClass()->displayPromotionView(
            1, true, std::string(info->NickName, strnlen(info->NickName, sizeof info->NickName)));
    }
    scenes->ChangeScene(SCENE_LOBBY);
}

void cLoginScene::OnRghLoadFailed(engine::Node*, void*) { cSceneManager::sharedClass()->ChangeScene(SCENE_INTRO); }
