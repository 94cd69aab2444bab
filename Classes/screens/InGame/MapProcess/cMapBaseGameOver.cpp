// The end of a match: the ending effect and popups, then the result screen.
#include <cmath>
#include <cstdio>

#include "screens/InGame/Board/CAlarmBoard.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "cMapBase.h"
#include "screens/InGame/Result/cObserveResultPopup.h"
#include "screens/InGame/Result/cResult.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "ui/cImgNumber.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {
constexpr int kFrontScript = 0x800000;
// Shared by the ending popup, the win effect and the result screens.
constexpr int kFrontResult = 0x400000;
constexpr const char* kMultiplierTextKey = "v62_1024";
constexpr int kSoundLost = 23;
constexpr int kMusicGameOver = 3;
// Number of game-over records read from the scene; the loops use each returned pointer without a
// null check, so the scene must supply all of them.
constexpr int kRecords = 4;

// Null when there is no game data or the current scene is not a CSceneGame; callers have to handle
// both.
CSceneGame* matchScene() {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? dynamic_cast<CSceneGame*>(data->getSceneGame()) : nullptr;
}
}  // namespace

// Map kinds on which a FinishType_Normal ending has its own scene. Kind 14 lies between the two
// ranges and is excluded; a missing room counts as no.
bool cMapBase::IsBankruptcyMapKind() {
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    if (!room) return false;
    int kind = room->mapKind;
    return (kind >= 8 && kind <= 13) || (kind >= 15 && kind <= 17);
}

// Runs the ending in order: decide the win, pick the scene name, show the popup, start the win
// effect, then queue INGAME_GAMEOVER for when the effect time is over.
void cMapBase::INGAME_GAMEOVER_EFFECT(int delayMs, CStateMachine* sender) {
    if (postsRequest(delayMs)) return postArgs(delayMs, sender, TEL_MAP_GAMEOVER_EFFECT);
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    CSceneGame* scene = matchScene();
    if (!room || !scene) return;
    scene->removeChildByFrontBitTag(kFrontScript);
    const bool win = checkWin(scene, room);
    const std::string name = getMultisceneName(room->mapKind, scene, win);
    createGameOverResultPopup(scene, room, name, win);
    const float seconds = createPopupEffect(scene, room, win);
    // The extra 0.2 s puts the result screen just behind the effect: 2.0 s gives 2200 ms, and 0.0
    // s, when there is no ending scene, gives 200 ms.
    INGAME_GAMEOVER(static_cast<int>(std::lround((seconds + 0.2) * 1000.0)), this);
    if (m_nFinishType == FinishType_Normal && !win) cSoundManager::sharedClass()->PlaySE(kSoundLost, false);
    // kFrontResult is not among these bits, so the ending popup and win effect added above survive
    // the clearing.
    for (int bits : {0x4000, 0x40000, 0x80000, 0x100000, 0x1000000, 0x2000000}) scene->removeChildByFrontBitTag(bits);
    cSoundManager::sharedClass()->PlayBGM(kMusicGameOver, true, false);
    if (g_pObjBoard) g_pObjBoard->BOARD_STOP_TIMER(0, this);
}

// Splits into two endings: a watched game gets the observer popup and returns, while a played game
// gets the result screen and perhaps the losing-streak offer.
void cMapBase::INGAME_GAMEOVER(int delayMs, CStateMachine* sender) {
    if (postsRequest(delayMs)) return postArgs(delayMs, sender, TEL_MAP_GAMEOVER);
    CSceneGame* scene = matchScene();
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    if (!scene) return;
    cGlobal* global = cGlobal::sharedClass();
    if (global->getWatchingObserveGame()) {
        auto* popup = dynamic_cast<cObserveResultPopup*>(createObserveResultPopup());
        if (!popup) return;
        popup->SetObserveResultInfo(&m_gameOverResult);
        scene->addChildWithZorderTag(popup, kFrontResult, 0);
        scene->applyGameOverResultRankScore();
        // The match is over, so its players' entries are dropped from the observed games, one per
        // record.
        for (int i = 0; i < kRecords; ++i) global->removeObserveGameInfo(scene->getGameOverRecord(i)->userUID);
        return;
    }
    auto* result = dynamic_cast<cResult*>(createResultPopup());
    if (!result) return;
    // Single games keep their outcome in a separate structure. A missing room is treated as an
    // ordinary match.
    if (room && room->cTeamFlag == 2)
        result->SetResultInfo(&m_singleGameOverResult);
    else
        result->SetResultInfo(&m_gameOverResult);
    scene->addChildWithZorderTag(result, kFrontResult, 0);
    // The hint is made before the offer is built: the offer reads it as its recommendation and
    // clears the flag the hint depends on.
    const bool offer = ownRowOnLosingStreak();
    if (offer) global->setShowLosingStreakPopup(true);
    scene->compareWinnerAndSetCCMInfo();
    if (offer) cUtil::showEventPopup(2);
}

// My row of the game-over record says the server granted the losing-streak reward.
bool cMapBase::ownRowOnLosingStreak() const {
    // The in-game player is preferred, with the lobby player as the fallback; if neither exists
    // there is no offer.
    const cPlayer* me = cInGameHelper::sharedClass()->GetMyPlayerInfoInGame();
    if (!me) me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    if (!me) return false;
    const int64_t uid = me->GetUserInfo()->userUID;
    for (const GAMEOVERUSERINFO& row : m_gameOverResult.Gui) {
        const int64_t rowUid = row.userUID;
        // The uid > 0 test stops an unset id of 0 from matching an unused row. The first matching
        // row decides, whatever follows it.
        if (uid > 0 && rowUid == uid) return row.loseConsecutiveReward != 0;
    }
    return false;
}

// Returned as a plain node; INGAME_GAMEOVER casts it back to cResult and shows nothing if the cast
// fails.
engine::Node* cMapBase::createResultPopup() {
    return cResult::node();
}

engine::Node* cMapBase::createObserveResultPopup() {
    return cObserveResultPopup::node();
}

// A single game uses its stored flag, even without a scene. Otherwise the record of the player
// numbered 0 decides: rank counts from zero, so rank 0 wins and rank 1 does not. No matching
// record means no win.
bool cMapBase::checkWin(CSceneGame* scene, const ROOMINFO* room) {
    if (room && room->cTeamFlag == 2) return m_bSingleGameWin;
    if (!scene) return false;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    for (int i = 0; i < kRecords; ++i) {
        const SceneGameOverRecord* record = scene->getGameOverRecord(i);
        // Records with user id 0 are skipped before the helper is asked for a player number.
        if (record->userUID != 0 && helper->GetPlayerPNum(record->userUID) == 0) return record->rank == 0;
    }
    return false;
}

// Builds the scene name inside the ending sprite file. An empty result means no ending popup, and
// createGameOverResultPopup relies on that.
std::string cMapBase::getMultisceneName(int mapKind, CSceneGame*, bool win) {
    const int type = m_nFinishType;
    // These names are complete and return without suffixes. Other finish types on map kind 7 go on
    // to the general switch.
    if (mapKind == 7) {
        if (type == FinishType_ZombiKing_Win) return "Last_zombie_02";
        if (type == FinishType_Humans_Win) return win ? "Last_zombie_01" : "Last_zombie_03";
        if (type == FinishType_Normal) return {};
    }
    std::string name;
    char numbered[32];
    switch (type) {
    case FinishType_Normal: name = "Temple_bankruptcy"; break;
    case FinishType_3Monopoly: name = "Triple"; break;
    case FinishType_LineMonopoly:
    case FinishType_3MonopolyLine: name = "Line"; break;
    case FinishType_AllTour:
    case FinishType_LineAllTour: name = "Tourism"; break;
    case FinishType_Time: name = "Time_End"; break;
    case FinishType_Turn: name = "Turn_End"; break;
    case FinishType_Boss_Kill_1:
    case FinishType_Boss_Kill_2:
    case FinishType_Boss_Kill_3:
    case FinishType_Boss_Kill_4:
        // Numbered from the first enumerator, so FinishType_Boss_Kill_3 gives Last_Attack_03. This
        // depends on the four values being consecutive; the base camp names below work likewise.
        std::snprintf(numbered, sizeof(numbered), "Last_Attack_%02d", type - FinishType_Boss_Kill_1 + 1);
        name = numbered;
        break;
    case FinishType_BaseCamp_Destroy_1:
    case FinishType_BaseCamp_Destroy_2:
    case FinishType_BaseCamp_Destroy_3:
        std::snprintf(numbered, sizeof(numbered), "Last_conquer_%02d", type - FinishType_BaseCamp_Destroy_1 + 1);
        name = numbered;
        break;
    case FinishType_PassStartCnt: name = win ? "tx_racingwin" : "tx_racinglose"; break;
    default: break;
    }
    if (name.empty()) return name;
    // The suffix order is part of the name: a lost FinishType_3Monopoly with seedType 6 becomes
    // Triple_other_champ.
    if (!win) name += "_other";
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    if (type != FinishType_Time && type != FinishType_Turn && room && room->seedType == 6) name += "_champ";
    // Must agree with the first test in createPopupEffect: where the name is empty for a normal
    // finish, the effect time has to be zero as well.
    if (!IsBankruptcyMapKind() && type == FinishType_Normal) return {};
    return name;
}

void cMapBase::createGameOverResultPopup(CSceneGame* scene, const ROOMINFO* room, const std::string& name, bool win) {
    if (name.empty() || !scene) return;
    const int type = m_nFinishType;
    // The option value is in hundredths and the fraction is cut off: 250 gives 2, while 199 gives
    // 1 and so shows no number.
    const int64_t multiplier = cGlobal::sharedClass()->GetOptionGroupValue(type != 0 ? 9 : 8, type) / 100;
    // A win always gets fireworks. A loss gets them too, except for the finish types listed: type
    // 1 does, type 6 does not.
    const bool fireworks = win || (type != 0 && type != 6 && type != 7 && type != 15 && type != 16);
    const char* file = "spr/GameEffectEnd.zqspr";
    CCZqPopupX* popup = CCZqPopupX::simplePopup(true, file, name.c_str(), false);
    if (!popup) return;
    // A multiplier below 2 shows no number; a single game shows neither reward nor multiplier.
    if (engine::Node* number = popup->getControlX("<_imgNum>multiple")) {
        number->setVisible(multiplier >= 2);
        if (auto* digits = dynamic_cast<cImgNumber*>(number); digits && multiplier >= 2) {
            std::string text = cStringTable::sharedClass()->getText(kMultiplierTextKey).str();
            const std::string token = "##VALUE##";
            // Replaces each token in the text. The search resumes at the inserted digits, which
            // cannot contain the token, so the loop ends.
            for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at))
                text.replace(at, token.size(), std::to_string(multiplier));
            digits->SetText(ZqString(text.c_str()), false);
        }
    }
    if (room && room->cTeamFlag == 2) {
        for (const char* control : {"<scene>reward", "<scene>multiple"})
            if (engine::Node* node = popup->getControlX(control)) node->setVisible(false);
    }
    scene->addChildWithZorderTag(popup, kFrontResult, 0);
    // The popup closes after the length of the very scene it plays.
    popup->timeToSayGoodbye(CCZqSpriteACT::getAniLengthZqUILayer(file, name.c_str()), nullptr);
    if (fireworks) {
        if (CCZqSpriteACT* sparks = CCZqSpriteACT::spriteMultiSceneWithFile(file, "Fireworks")) {
            sparks->setVolatilize(true);
            // Attached to the popup rather than the scene, so the fireworks go away with it.
            popup->addChild(sparks);
        }
    }
}

// Returns how many seconds the result screen must wait. The 2 seconds apply to losers and watchers
// too, although only a winning player gets the effect.
float cMapBase::createPopupEffect(CSceneGame* scene, const ROOMINFO* room, bool win) {
    if (!IsBankruptcyMapKind() && m_nFinishType == FinishType_Normal) return 0.0f;
    const float seconds = 2.0f;
    if (win && scene && !cGlobal::sharedClass()->getWatchingObserveGame()) {
        const char* list = room && room->cTeamFlag == 1 ? "Effect_Win_ListTeam" : "Effect_Win_ListSingle";
        if (CCZqSpriteACT* effect = CCZqSpriteACT::spriteMultiSceneWithFile("spr/pop_result.zqspr", list)) {
            effect->setVolatilize(true);
            // Hidden at first and shown after the full 2 seconds, so the win effect appears about
            // 200 ms before the result screen is due.
            effect->setVisible(false);
            effect->runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(seconds),
                                                                     engine::Show::create()));
            scene->addChildWithZorderTag(effect, kFrontResult, 1);
        }
    }
    return seconds;
}
