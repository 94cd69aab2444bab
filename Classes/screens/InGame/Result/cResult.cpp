// The result screen's life, its telegrams, the follow-up popup queue, its timers, its buttons
// and the way out of the match.
#include "cResult.h"

#include <cstring>
#include <new>
#include <string>

#include "screens/InGame/CCZqPopupX.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/Framework/defaulTel.h"
#include "CWinTimeLinePopup.h"
#include "cDefenceRP.h"
#include "cGameRewardPopup.h"
#include "cLevelUp.h"
#include "cRankUp.h"
#include "cRecordBreaking.h"
#include "screens/InGame/cInGameHelper.h"
#include "client/cNet.h"
#include "ui/CCZqAnimationUILayer.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "model/League/cLeagueManager.h"
#include "screens/Lobby/cCloverRPDefence.h"
#include "shell/SceneID.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGameResultHistoryInfo.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Data/RondelItemManager.h"
#include "model/Mission/cBuffSystemManager.h"
#include "model/PopupOrders.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cTutorialManager.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "ui/LayoutControls.h"

namespace {
constexpr int kSoundButton = 7;
constexpr int kSoundClose = 9;
constexpr int kSeedChampion = 6;

}  // namespace

cResult* cResult::node() {
    // The object is deleted by hand if init fails, since autorelease takes over its ownership only
    // after success.
    auto* result = new (std::nothrow) cResult();
    if (!result) return nullptr;
    if (!result->init()) {
        delete result;
        return nullptr;
    }
    result->autorelease();
    return result;
}

engine::Scene* cResult::scene() {
    engine::Scene* scene = engine::Scene::create();
    cResult* layer = node();
    if (!scene || !layer) return nullptr;
    scene->addChild(layer, 0, kLayerTag);
    return scene;
}

// Puts the screen into its starting state. The base class goes first, and its failure makes node()
// discard the object.
bool cResult::init() {
    if (!CStateMachine::init()) return false;
    m_CurResult = m_MonopolyBtn = m_ExpPop = nullptr;
    m_MyResult = nullptr;
    m_Result = nullptr;
    m_SingleResult = nullptr;
    m_MyWinFlag = false;
    m_MyRankIndex = 0;
    m_isViewFirstPop = m_isViewLevelUpPop = m_isViewRankingPop = m_isViewScorePop = false;
    m_isViewDefenceRp = m_isViewAllTour = m_isViewAllLine = m_isViewAllTriple = m_isViewGameReward = false;
    m_TimeCounter = 0;
    m_MyRewardRankScore = 0;
    m_GameRewardSelectNum = 0;
    m_ResultInfoType = RESULT_INFO_SHOWN;
    m_singleRemain = m_singleTotal = m_singleShown = m_singleStep = 0;
    // The queue must start empty, because pushPopupQueue ignores a tag that is already in it.
    m_popupQueue.clear();
    m_friendRankAfter = m_friendRankBefore = 0;
    m_pendingRewardId = 0;
    m_activeSkills.clear();
    cBuffSystemManager::sharedClass()->CheckBuffState();
    return true;
}

cResult::~cResult() {
    m_activeSkills.clear();
    m_popupQueue.clear();
}

// Null when no match data exists or when the stored scene is of another type, so callers have to
// check. Asking does not create the match data.
CSceneGame* cResult::matchScene() {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? dynamic_cast<CSceneGame*>(data->getSceneGame()) : nullptr;
}

cPlayer* cResult::myPlayer() {
    return cInGameHelper::sharedClass()->GetMyPlayerInfoInGame();
}

// Points into the map's own data rather than to a copy, so use it at once and don't keep it beyond
// the match scene. Null without a scene or a map.
const cMapBase::ResultPlayerData* cResult::resultData() const {
    CSceneGame* scene = matchScene();
    cMapBase* map = scene ? scene->getMapProcess() : nullptr;
    return map ? &map->getResultPlayerData() : nullptr;
}

// ---- telegrams ----

namespace {
// Packs the values one after another, without padding, into a telegram that comes back to
// OnMessage after the delay. The argument types fix the layout: two ints and a long long take 4 +
// 4 + 8 = 16 bytes, at offsets 0, 4 and 8. Changing a type here means changing the offsets read in
// OnMessage.
template <class... A>
void postToSelf(CStateMachine* self, int delayMs, CStateMachine* sender, int id, const A&... values) {
    // The leading size_t{0} lets the sum work for a telegram without values.
    defaulTel* tel = defaulTel::alloc((size_t{0} + ... + sizeof(A)));
    if (!tel) {
        engine::logError("cResult: no memory for telegram %d", id);
        return;
    }
    CMessenger::setCommTel(tel, delayMs, sender, self, id);
    // The comma fold runs from left to right, and each value is written before the offset moves
    // past it.
    size_t at = 0;
    ((tel->put(at, values), at += sizeof(A)), ...);
    CMessenger::sharedClass()->sendMessage1(tel);
}
}  // namespace

// Like the other RESULT_POP methods, this opens the popup at once for a delay of 0 or less and
// otherwise posts a telegram to itself. Both ways end in the same opener and bypass the popup
// queue.
void cResult::RESULT_POP_GAMEOVER_SCORE_BREAKING(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return postToSelf(this, delayMs, sender, TEL_RESULT_SCORE_BREAKING);
    openRecordBreakingPopup();
}

void cResult::RESULT_POP_GAMEOVER_RANKUP(int delayMs, CStateMachine* sender, int newRank, int oldRank,
                                         long long score) {
    if (delayMs > 0) return postToSelf(this, delayMs, sender, TEL_RESULT_RANKUP, newRank, oldRank, score);
    openRankUpPopup(newRank, oldRank, score);
}

void cResult::RESULT_POP_GAMEOVER_DEFENCE_RP(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return postToSelf(this, delayMs, sender, TEL_RESULT_DEFENCE_RP);
    openDefenceRPPopup();
}

// Types 1 to 3 stand for tour, line and triple. The telegram id is built by adding type - 1, so
// type 2 becomes TEL_RESULT_ALL_LINE; this needs the three ids to be consecutive and in that
// order.
void cResult::ResultPopGameOverAllTour(int type, int delayMs, CStateMachine* sender) {
    if (type < 1 || type > 3) return;
    if (delayMs > 0) return postToSelf(this, delayMs, sender, TEL_RESULT_ALL_TOUR + type - 1);
    openWinTimeLinePopup(type);
}

void cResult::RESULT_POP_GAMEOVER_REWARD(int delayMs, CStateMachine* sender, long long rewardId) {
    if (delayMs > 0) return postToSelf(this, delayMs, sender, TEL_RESULT_REWARD, rewardId);
    openGameRewardPopup(rewardId);
}

void cResult::OnMessage(defaulTel* tel) {
    if (!tel) return;
    switch (tel->msgId) {
    case TEL_RESULT_SCORE_BREAKING: openRecordBreakingPopup(); break;
    case TEL_RESULT_RANKUP: {
        int newRank = 0, oldRank = 0;
        long long score = 0;
        // The offsets mirror the order in which RESULT_POP_GAMEOVER_RANKUP passes its values.
        tel->get(0, &newRank);
        tel->get(4, &oldRank);
        tel->get(8, &score);
        openRankUpPopup(newRank, oldRank, score);
        break;
    }
    case TEL_RESULT_DEFENCE_RP: openDefenceRPPopup(); break;
    case TEL_RESULT_ALL_TOUR:
    case TEL_RESULT_ALL_LINE:
    // Turns the id back into the type, the reverse of ResultPopGameOverAllTour:
    // TEL_RESULT_ALL_TRIPLE gives 3.
    case TEL_RESULT_ALL_TRIPLE: openWinTimeLinePopup(tel->msgId - TEL_RESULT_ALL_TOUR + 1); break;
    case TEL_RESULT_REWARD: {
        long long rewardId = 0;
        tel->get(0, &rewardId);
        openGameRewardPopup(rewardId);
        break;
    }
    default: break;
    }
}

// ---- the queue ----

void cResult::showGameRewardPopup(long long rewardId) {
    // The id is kept here because a queue entry holds only a tag and a flag. A second call before
    // the popup opens replaces the id but adds no second entry.
    m_pendingRewardId = rewardId;
    setisViewGameReward(true);
    pushPopupQueue(RESULT_POP_GAME_REWARD);
}

// Shown entries stay in the map, so pushing the same tag again does nothing, even after its popup
// has closed. A new tag also restarts the timer that procPopupDisplay stops when the queue runs
// dry.
void cResult::pushPopupQueue(ResultSubPopupTag tag) {
    if (m_popupQueue.count(tag)) return;
    m_popupQueue[tag] = PopupQueueEntry{tag, false};
    schedule(&cResult::procPopupDisplay, kQueueInterval);
}

void cResult::setPopupQueueShowState(ResultSubPopupTag tag) {
    auto it = m_popupQueue.find(tag);
    if (it != m_popupQueue.end()) it->second.shown = true;
}

// Runs on the queue timer and opens at most one popup per tick. It first looks for entries still
// to be shown, then waits while a queued popup is on screen, and only then opens the next one.
void cResult::procPopupDisplay(float) {
    bool waiting = false;
    for (const auto& entry : m_popupQueue)
        if (!entry.second.shown) waiting = true;
    // An entry counts as shown from the moment it is opened, so this branch is reached on a tick
    // after the last opening. The exit button is enabled here unless a reward game is pending for
    // the player.
    if (!waiting) {
        unschedule(&cResult::procPopupDisplay);
        cPlayer* me = myPlayer();
        if (me && getCurResult() && !me->getRewardGameFlag())
            if (auto* exit = dynamic_cast<CCZqMenuItemSprite*>(getCurResult()->getControl("<btn>Exit")))
                exit->setEnabled(true);
        return;
    }
    // Popups are added under their queue tag, so a child with such a tag means one is still open
    // and the next has to wait. This is why a popup must remove itself from this layer when it
    // closes.
    for (const auto& entry : m_popupQueue)
        if (getChildByTag(entry.first)) return;
    for (auto& entry : m_popupQueue) {
        if (entry.second.shown) continue;
        const ResultSubPopupTag tag = entry.first;
        // Marked before the opener runs, because an opener may return without adding anything, for
        // example when there is no defence value to show. The next tick then moves on instead of
        // trying the same entry forever.
        setPopupQueueShowState(tag);
        const cMapBase::ResultPlayerData* data = resultData();
        switch (tag) {
        case RESULT_POP_RANKUP:
            // The ranks were stored earlier, while the score is read from the match at this moment
            // and is 0 if the match data is gone.
            openRankUpPopup(m_friendRankAfter, m_friendRankBefore, data ? data->newRankScore : 0);
            break;
        case RESULT_POP_RECORD_BREAKING: openRecordBreakingPopup(); break;
        case RESULT_POP_DEFENCE_RP: openDefenceRPPopup(); break;
        case RESULT_POP_GAME_REWARD: openGameRewardPopup(m_pendingRewardId); break;
        case RESULT_POP_ALL_TOUR: openWinTimeLinePopup(1); break;
        case RESULT_POP_ALL_LINE: openWinTimeLinePopup(2); break;
        case RESULT_POP_ALL_TRIPLE: openWinTimeLinePopup(3); break;
        }
        return;
    }
}

// ---- openers ----

void cResult::openRecordBreakingPopup() {
    cPlayer* me = myPlayer();
    const cMapBase::ResultPlayerData* data = resultData();
    if (!me) return;
    const int64_t score = data ? data->newRankScore : 0;
    if (cRecordBreaking* popup = cRecordBreaking::createRecordBreaking()) {
        popup->SetRecordBreakingInfo(score, me->GetUserInfo()->MaxRankScore);
        addChild(popup, 0, RESULT_POP_RECORD_BREAKING);
    }
    // Must come after SetRecordBreakingInfo, which takes the old best from this field. Written
    // earlier, the popup would show the new score as the old one as well.
    me->GetUserInfo()->MaxRankScore = score;
}

void cResult::openRankUpPopup(int newRank, int oldRank, long long score) {
    cRankUp* popup = cRankUp::createRankUp(score);
    if (!popup) return;
    popup->SetRankUpInfo(newRank, oldRank);
    addChild(popup, 0, RESULT_POP_RANKUP);
}

// Nothing is added when the value is not to be shown, and the queue simply goes on with its next
// entry.
void cResult::openDefenceRPPopup() {
    const _stRPDefenceValue value = cCloverRPDefence::getRPDefenceValue();
    if (!value.isShow()) return;
    cDefenceRP* popup = cDefenceRP::node();
    if (!popup || !popup->InitDefenceRP(value)) return;
    addChild(popup, 0, RESULT_POP_DEFENCE_RP);
}

void cResult::openWinTimeLinePopup(int type) {
    CWinTimeLinePopup* popup = CWinTimeLinePopup::createWinTimeLinePopup();
    if (!popup || !popup->InitWinTimeLinePopup(type)) return;
    // The same arithmetic as for the telegram ids: type 3 gives RESULT_POP_ALL_TRIPLE, provided
    // the three tags are consecutive. The queue finds the popup by this tag.
    addChild(popup, 0, RESULT_POP_ALL_TOUR + type - 1);
}

void cResult::openGameRewardPopup(long long rewardId) {
    // A tutorial reward takes the place of the game reward. The call itself adds the tutorial
    // layer when it returns true.
    if (ShowTutorialRewardUI()) return;
    cGameRewardPopup* popup = cGameRewardPopup::createGameRewardPopup();
    if (!popup) return;
    popup->initGameRewardPopup(getGameRewardSelectNum(), rewardId);
    addChild(popup, 0, RESULT_POP_GAME_REWARD);
}

// Finds the popup by its tag on each call instead of keeping a pointer, so a popup that has
// already been removed gives null and the two methods below do nothing.
cDefenceRP* cResult::getDefenceRpPopup() const {
    return dynamic_cast<cDefenceRP*>(getChildByTag(RESULT_POP_DEFENCE_RP));
}

void cResult::SendFriendRankSheildSNSMsg() {
    if (cDefenceRP* popup = getDefenceRpPopup()) popup->SendFriendRankSheildSNSMsg();
}

void cResult::DisableFriendRankShieldMenu(const std::string& key) {
    if (cDefenceRP* popup = getDefenceRpPopup()) popup->DisableFriendRankShieldMenu(key);
}

// ---- timers ----

void cResult::approachTimer(float dt) {
    // Time is not counted while no result panel is set.
    if (!getCurResult()) return;
    setTimeCounter(getTimeCounter() + dt);
    if (getTimeCounter() < kWarnAfter) return;
    // Stopping the timer here keeps the warning from being added on each later tick.
    unschedule(&cResult::approachTimer);
    if (auto* layer = getCurResult()->getControlAsCCZqLayer("<layer>dTimer"))
        if (auto* warning = CCZqUILayer::simpleUI("spr/Bg_Timer.zqspr", "BgTimer")) layer->addChild(warning);
}

void cResult::closeTimer(float) {
    CSceneGame* scene = matchScene();
    // Without a match scene the timer stays scheduled and nothing is applied.
    if (!scene) return;
    unschedule(&cResult::closeTimer);
    // The results are applied before leaving, in the same order as for the exit button.
    scene->applyResultData();
    willChangeSceneOrOutRoom();
}

void cResult::gameRewardTimer(float) {
    engine::log("gameRewardTimer");
    unschedule(&cResult::gameRewardTimer);
    askRewardResult();
}

// Reached from the timer and open to other callers. The flag lets only the first call send the
// request, and that call also stops the timer so it can't fire later.
void cResult::askRewardResult() {
    if (m_rewardAsked) return;
    m_rewardAsked = true;
    unschedule(&cResult::gameRewardTimer);
    cNet::sharedClass()->SendCS_ASK_JOIN_REWARD_GAME_RESULT();
}

void cResult::unscheduleCloseTimer() {
    unschedule(&cResult::closeTimer);
}

// ---- commands ----

void cResult::OnCommand(engine::Node*, void* name) {
    cPlayer* me = myPlayer();
    if (!matchScene() || !me || !name) return;
    const bool closing = uilayout::isCommand(name, "<btn>closeBtn") || uilayout::isCommand(name, "<btn>cancel") || uilayout::isCommand(name, "<btn>close");
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(closing ? kSoundClose : kSoundButton), false);
    if (uilayout::isCommand(name, "<btn>open")) {
        // The button toggles the panel. It starts as RESULT_INFO_SHOWN, so the first press hides
        // it.
        scrollAction(getResultInfoType() == RESULT_INFO_SHOWN ? RESULT_INFO_HIDDEN : RESULT_INFO_SHOWN);
    } else if (uilayout::isCommand(name, "<btn>Exit")) {
        matchScene()->applyResultData();
        // If a tutorial reward appears, leaving is put off until its ok button is pressed, and the
        // close timer keeps running in the meantime.
        if (!ShowTutorialRewardUI()) {
            unscheduleCloseTimer();  // the player leaves now: the timer must not leave a second time
            willChangeSceneOrOutRoom();
        }
    } else if (uilayout::isCommand(name, "<btn>resultGuide")) {
        // An open guide is removed first, so that m_ExpPop refers to the only guide on screen.
        if (getExpPop()) {
            getExpPop()->removeFromParent();
            setExpPop(nullptr);
        }
        const int type = getResult() ? getResult()->FinishType : 0;
        std::string scene;
        char numbered[40];
        switch (type) {
        case 1: scene = "resultguide_triple"; break;
        case 2:
        case 4: scene = "resultguide_line"; break;
        case 3:
        case 5: scene = "resultguide_tour"; break;
        case 8:
        case 9:
        case 10:
        case 11:
            // Boss types 8 to 11 are numbered from 1: type 8 gives "resultguide_boss_01" and type
            // 11 gives "resultguide_boss_04".
            std::snprintf(numbered, sizeof(numbered), "resultguide_boss_%02d", type - 7);
            scene = numbered;
            break;
        case 17: scene = "resultguide_racing"; break;
        default: break;
        }
        // A lost match uses the variant with the "_L" ending, so a lost type 1 asks for
        // "resultguide_triple_L".
        if (!getMyWinFlag()) scene += "_L";
        if (CCZqPopupX* guide = CCZqPopupX::simplePopup("spr/guide.zqspr", scene.c_str(), false)) {
            guide->setCommandTarget(this, &cResult::OnExpCommand);
            guide->adjustUINodeToPivot(true);
            guide->preventTouchOutside(true);
            addChild(guide, 1);
            setExpPop(guide);
        }
    } else if (uilayout::isCommand(name, "<btn>ok")) {
        // The ok button acts only while the tutorial reward is on screen. A second press finds no
        // layer and sends no second request to leave.
        if (engine::Node* reward = getChildByTag(kTutorialRewardTag)) {
            reward->removeFromParent();
            const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
            cNet::sharedClass()->SendCS_ASK_OUTROOM(room ? room->RoomNum : 0, me->GetUserInfo()->UNum,
                                                    me->GetUserInfo()->userUID);
        }
    }
}

// Whatever button of the guide is pressed, the guide closes; the name is not looked at.
void cResult::OnExpCommand(engine::Node*, void*) {
    if (!getExpPop()) return;
    getExpPop()->removeFromParent();
    setExpPop(nullptr);
}

// ---- leaving ----

void cResult::willChangeSceneOrOutRoom() {
    cPlayer* me = myPlayer();
    cGlobal* global = cGlobal::sharedClass();
    const ROOMINFO* room = global->getRoomInfo();
    if (!me || !room) return;
    const int seed = global->getSelectSeedType();
    const bool noTicket = !global->CheckHaveTicketCurrent() && !global->CheckBuyTicketCurrent();
    const bool moneyChannel = seed >= 0 && seed <= 2;
    const bool socialPoints = global->CheckSPoint(-1, false);
    auto leave = [&] {
        cNet::sharedClass()->SendCS_ASK_OUTROOM(room->RoomNum, me->GetUserInfo()->UNum, me->GetUserInfo()->userUID);
    };
    if (!global->getAiPlayFlag() && moneyChannel && socialPoints && !noTicket) {
        // Only a room with Secret 0 is checked for repeated opponents. A hit leaves the room and
        // returns before a reason is set.
        if (room->Secret == 0 && CheckAbuse()) {
            leave();
            return;
        }
        cSceneManager::sharedClass()->ChangeScene(SCENE_ROOM);
        return;
    }
    leave();
    int reason = 0;
    if (!global->getAiPlayFlag() && moneyChannel) {
        // Missing points go before a missing ticket: with seed type 1 and neither of them the
        // reason is 4, with points but no ticket it is 5. An AI match or another seed type gives
        // 0.
        if (!socialPoints) reason = 4;
        else if (noTicket) reason = 5;
    }
    global->SetSelfkickUserDescription(reason);
}

// True when at least one player of this match turns up in the history more often than
// MAX_ABUSEDEFENCE_PLAYCOUNT; exactly that many times is still accepted.
bool cResult::CheckAbuse() {
    const GAMEOVERRESULT* result = getResult();
    if (!result) return false;
    // Empty rows are skipped: their id 0 would match every empty opponent place of the history.
    for (const GAMEOVERUSERINFO& row : result->Gui)
        if (row.userUID != 0 && FindHistroyUserCount(row.userUID) > MAX_ABUSEDEFENCE_PLAYCOUNT) return true;
    return false;
}

// Counts how often uid was an opponent in recent matches with a high score. Matches without an end
// date are skipped, as are those that ended before now - MAX_ABUSEDEFENCE_TIME; one that ended
// exactly at that moment still counts.
int64_t cResult::FindHistroyUserCount(long long uid) {
    cGlobal* global = cGlobal::sharedClass();
    const int64_t now = global->getServerTime();
    int64_t count = 0;
    for (const cGameResultHistoryInfo* entry : *global->getGameHistory()) {
        if (!entry) continue;
        const GameResultsHistory record = entry->getInfo();
        if (record.gameEndDate == 0 || record.gameEndDate < now - MAX_ABUSEDEFENCE_TIME) continue;
        // Starting from the first score rather than 0 keeps the maximum right even if the scores
        // are negative. The best score of the whole match decides, not that of uid.
        int64_t best = record.score[0];
        for (int64_t score : record.score)
            if (score > best) best = score;
        for (int64_t opponent : record.userUID)
            if (opponent == uid && best > MAX_ABUSEDEFENCE_RANKSCORE) ++count;
    }
    return count;
}

// Adds the reward layer for the tutorial game just played and returns true only if it is now on
// screen. Callers read true as a sign to stop what they were doing, so each failure returns false
// and lets them go on.
bool cResult::ShowTutorialRewardUI() {
    cTutorialManager* tutorials = cTutorialManager::sharedClass();
    if (tutorials->isAllClearMytutorialGroup()) return false;
    const int game = tutorials->getTutorialGamePlay();
    // Only tutorial games 36 to 45, both included, have a reward here.
    if (game < 36 || game > 45) return false;
    cGlobal* global = cGlobal::sharedClass();
    RondelItemManager* items = global->getRondelItemManager();
    cInventory* inventory = global->getInventory();
    if (!items || !inventory || !inventory->getSkillManager()) return false;
    const TUTORIAL_REWARD_INFO* record = items->GetTutorialInfo(game);
    if (!record) return false;
    const std::string scene = tutorialRewardScene(*record);
    CCZqAnimationUILayer* reward = CCZqAnimationUILayer::simpleUI(kFile, scene.c_str(), true);
    if (!reward) {
        engine::log("cResult: no tutorial reward scene <%s> for tutorial %d", scene.c_str(), game);
        return false;
    }
    // The layer's buttons come back to OnCommand, whose ok branch finds the layer by the tag set
    // next. Without the tag that button would do nothing.
    reward->setCommandTarget(this, &cResult::OnCommand);
    reward->setTag(kTutorialRewardTag);
    addChild(reward);
    return true;
}

// Reads the scene name directly from its byte offset in the record. The length is limited to the
// bytes left in the record, so a name without a closing zero doesn't run past its end. A change to
// the record's layout has to be matched in the offset.
std::string cResult::tutorialRewardScene(const TUTORIAL_REWARD_INFO& record) {
    const char* name = reinterpret_cast<const char*>(&record) + kTutorialRewardSceneOffset;
    return std::string(name, strnlen(name, sizeof(record) - kTutorialRewardSceneOffset));
}

// Prepares the level-up popup for the scene that follows the match: it is not added to this layer
// but handed to the popup manager with its target scene. The current level is taken as the old
// one, so at level 7 the popup announces 8.
void cResult::showLevelUpPopupInRoomScene() {
    cGlobal* global = cGlobal::sharedClass();
    const int level = global->GetMyLevel();
    if (cLevelUp* popup = cLevelUp::node()) {
        if (popup->InitLevelUp(level + 1)) {
            popup->SetLevelUpInfo(level + 1, level);
            const int seed = global->getSelectSeedType();
            int scene = SCENE_ROOM;
            int league = 0;
            if (seed == kSeedChampion) {
                scene = SCENE_CHAMPION_LEAGUE;
                league = 1;
            } else if (seed == 4 || seed == 5) {
                scene = SCENE_JACKPOT_LEAGUE;
                league = 2;
            }
            // A league whose season is closed, or a tutorial group not yet finished, moves the
            // popup to the lobby. For the room scene league is 0, and only the tutorial check
            // applies.
            if ((league != 0 && !cLeagueManager::sharedClass()->isEnableSeason(league)) ||
                !cTutorialManager::sharedClass()->isAllClearMytutorialGroup())
                scene = SCENE_LOBBY;
            cPopUpManager::sharedClass()->insertOrderPopup(popup, popup_order_level_up_roomscene, scene, false, true);
        }
    }
    const cMapBase::ResultPlayerData* data = resultData();
    // The new experience is copied even if the popup could not be built, but only while the match
    // data still exists.
    if (cPlayer* me = myPlayer())
        if (data) me->GetUserInfo()->exp = data->newExp;
}

