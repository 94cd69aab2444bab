// Filling the result screen from the game-over record: the sort, my row, the frame, effects,
// guide button and the follow-up popups the result data asks for.
#include <cstring>
#include <string>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/CUIHud.h"
#include "cGameRewardSelect.h"
#include "cResult.h"
#include "ui/CCZqSpriteAction.h"
#include "cResultPopups.h"
#include "screens/InGame/cInGameHelper.h"
#include "client/cNet.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cPlayer.h"
#include "model/Data/cDataFileManager.h"
#include "ui/Text/SafeFormat.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "model/cUtilRank.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"

namespace {
// The match kind whose player data skips the defence popup: SetResultInfo() marks that popup as
// already viewed before the follow-ups are chosen.
constexpr int kSeedChampion = 6;
// Z-orders inside the match scene: the fireworks have the larger value, so they draw over the
// coins.
constexpr int kFrontResult = 0x400000;
constexpr int kFrontFireworks = 0x800000;
constexpr int kRecordOption = 73;

bool jackpotOrChampion(int seed) { return seed >= 4 && seed <= 6; }
}  // namespace

// Bubble sort of the four rows in place, best first: lower MyRank, then the larger gain or the
// smaller loss. An empty row is never moved up, because a pair whose second row has no user is
// skipped. Row indexes taken before this call are stale afterwards.
void cResult::sortFinalUserRank(GAMEOVERRESULT* result) {
    if (!result) return;
    for (int pass = 0; pass < 4; ++pass) {
        for (int i = 0; i < 3; ++i) {
            GAMEOVERUSERINFO& a = result->Gui[i];
            GAMEOVERUSERINFO& b = result->Gui[i + 1];
            if (b.userUID == 0) continue;
            // The loss test applies even when the gains differ: kept as the server's order rule.
            const bool swap = b.MyRank < a.MyRank ||
                              (b.MyRank == a.MyRank &&
                               (b.tGetUserMoney > a.tGetUserMoney || b.tLooseUserMoney < a.tLooseUserMoney));
            if (!swap) continue;
            // The rows are swapped as raw bytes, so GAMEOVERUSERINFO has to stay trivially
            // copyable.
            GAMEOVERUSERINFO kept;
            std::memcpy(&kept, &a, sizeof(kept));
            std::memcpy(&a, &b, sizeof(kept));
            std::memcpy(&b, &kept, sizeof(kept));
        }
    }
}

// The whole board darkens: its squares, pieces and effects draw with colours of their own,
// which a tint of the board node alone leaves as they are. The four HUDs darken with it.
void cResult::tintBoard() {
    if (!g_pObjBoard) return;
    g_pObjBoard->runAction(CCZqRecurseTintTo::create(kTintSeconds, 100, 100, 100, false));
    for (int slot = 0; slot < 4; ++slot)
        if (CUIHud* hud = g_pObjBoard->getUIHud(slot)) hud->runAction(engine::TintTo::create(kTintSeconds, 100, 100, 100));
}

// Builds the whole screen from the record. The pointer is stored, not copied, and later steps such
// as addGuideButton() and SetAnotherResultPop() read it back through getResult(), so it must stay
// valid while they can run. The timers and the darkening start before the null test, so a null
// result still gets them. The rows are changed and reordered in the caller's own record.
void cResult::SetResultInfo(GAMEOVERRESULT* result) {
    setResult(result);
    setMyResult(nullptr);
    schedule(&cResult::approachTimer, kApproachInterval);
    scheduleOnce(&cResult::closeTimer, kCloseAfter);
    tintBoard();
    if (!result) return;
    cGlobal* global = cGlobal::sharedClass();
    const ROOMINFO* room = global->getRoomInfo();
    const int seed = global->getSelectSeedType();
    const bool team = room && room->cTeamFlag == 1;
    // Rank 0 means a winner. Empty rows first become losers with rank 1, whatever the record held,
    // and are left out of the winner count.
    int winners = 0;
    for (GAMEOVERUSERINFO& row : result->Gui) {
        if (row.userUID == 0) row.MyRank = 1;
        else if (row.MyRank == 0) ++winners;
    }
    // In a team match with at most one real winner, the empty rows are moved to the winning side.
    // With ranks 0, 1, 1 and one empty seat, winners is 1, so the empty seat ends with rank 0.
    // This has to precede the sort, which compares these ranks.
    if (team && winners <= 1)
        for (GAMEOVERUSERINFO& row : result->Gui)
            if (row.userUID == 0) row.MyRank = 0;
    sortFinalUserRank(result);

    // Searched only after the sort, since the index is a position in the sorted rows. Client
    // player number 0 is the local player, and -1 stays when no row matches.
    int mine = -1;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    for (int i = 0; i < 4 && mine < 0; ++i)
        if (result->Gui[i].userUID != 0 && helper->GetPNum_ByServPN(result->Gui[i].ServPNum) == 0) mine = i;
    if (mine >= 0) {
        setMyRankIndex(mine);
        setMyWinFlag(result->Gui[mine].MyRank == 0);
    } else {
        // A record without my row still builds the screen, without my summary.
        engine::log("cResult: no row of mine in the game-over record");
        setMyRankIndex(0);
        setMyWinFlag(false);
    }
    // For seeds 4 to 6 the global flag becomes 1 for a win and 2 for a loss. A record without my
    // row also gives 2, because the win flag was just set to false.
    if (jackpotOrChampion(seed)) global->setInGameWinFlag(getMyWinFlag() ? 1 : 2);
    const bool win = getMyWinFlag();

    setCurResult(createResultInfoPopup(win));
    if (getCurResult()) {
        createResultInfoLayer(win);
        // My summary is filled only when my sorted position lies below the room's starting player
        // count. With two starters, positions 0 and 1 qualify; without a room the count is 0 and
        // the summary is left out.
        const int shown = room ? room->startUserNum : 0;
        if (mine >= 0 && mine < shown)
            setUserResultMyInfo(static_cast<char>(team ? 1 : 0), win, result->Gui[mine].MyRank, getResultMyInfoUI(),
                                result->Gui[mine]);
        if (team) createResultTeamRankingLayer(result, win);
        else createResultSingleRankingLayer(result, win);
        ShowVIPInfo();
        getCurResult()->setCommandTarget(this, &cResult::OnCommand);
        addChild(getCurResult());
        getCurResult()->adjustUINodeToPivot(true);
    }
    AddRankBonusInfo(room, win, result);
    updateBonusEmblems();

    if (mine >= 0 && global->CheckSPointEvent(9) && result->Gui[mine].sPointExp != 0 && getCurResult()) {
        if (CCZqLayer* event = getCurResult()->getControlAsCCZqLayer("<layer>event")) {
            if (CCZqUILayer* season = CCZqUILayer::simpleUI(kFile, "season_event")) {
                std::string text;
                const std::string format = cStringTable::sharedClass()->getText("s3355").c_str();
                // When formatting fails the layer is still added, only without its point label
                // being set.
                if (SafeFormat::format(text, format.c_str(), "i", result->Gui[mine].sPointExp))
                    resultpopups::setLabel(season, "<text>point", text.c_str());
                event->addChild(season);
            }
        }
    }

    cPlayer* me = myPlayer();
    const bool rewardGame = me && me->getRewardGameFlag();
    if (getCurResult()) {
        // A reward game hides the exit button. In every match it also starts disabled, and
        // SetAnotherResultPop() enables it once no follow-up branch returns early.
        if (engine::Node* exit = getCurResult()->getControl("<btn>Exit")) exit->setVisible(!rewardGame);
        if (auto* exit = dynamic_cast<CCZqMenuItemSprite*>(getCurResult()->getControl("<btn>Exit")))
            exit->setEnabled(false);
        if (rewardGame) {
            if (CCZqLayer* holder = getCurResult()->getControlAsCCZqLayer("<layer>Add_Compensation")) {
                cGameRewardSelect* select = cGameRewardSelect::node();
                if (select && select->initRewardSelect(this)) holder->addChild(select);
            }
        }
    }
    addEffects(win);
    addGuideButton(win);

    // The follow-ups start here only if the player data is already in. The viewed flags must be
    // set before SetAnotherResultPop(), which tests the defence one to decide whether a loser
    // still gets that popup.
    const cMapBase::ResultPlayerData* data = resultData();
    if (data && data->arrived) {
        setisViewFirstPop(false);
        setisViewLevelUpPop(false);
        setisViewRankingPop(false);
        setisViewScorePop(false);
        setisViewDefenceRp(false);
        setisViewGameReward(false);
        if (seed == kSeedChampion) setisViewDefenceRp(true);
        SetAnotherResultPop();
    }
    // Both one-shot timers are started in this call, so the reward timer at 22 seconds is due 3
    // seconds before the close timer at 25.
    if (me && !getisViewGameReward() && rewardGame) scheduleOnce(&cResult::gameRewardTimer, kRewardAfter);
}

// The win or lose effect belongs to this screen, while the coins and fireworks are added to the
// match scene and are left out when there is none.
void cResult::addEffects(bool win) {
    CSceneGame* scene = matchScene();
    if (win) {
        if (CCZqSpriteACT* effect = CCZqSpriteACT::spriteMultiSceneWithFile(kFile, "Effect_Win")) {
            effect->setVolatilize(true);
            addChild(effect);
        }
        if (scene) {
            if (CCZqSpriteACT* coins = CCZqSpriteACT::spriteMultiSceneWithFile(kFile, "Effect_Win_Coin")) {
                coins->setVolatilize(true);
                scene->addChild(coins, kFrontResult);
            }
            const char* end = "spr/GameEffectEnd.zqspr";
            if (CCZqSpriteACT* fireworks = CCZqSpriteACT::spriteMultiSceneWithFile(end, "Fireworks")) {
                // The fireworks remove themselves after two animation lengths, so a 3 second
                // animation is gone after 6 seconds.
                const float length = CCZqSpriteACT::getAniLengthZqUILayer(end, "Fireworks");
                fireworks->runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(length * 2),
                                                                           engine::RemoveSelf::create()));
                scene->addChild(fireworks, kFrontFireworks);
            }
        }
    } else if (CCZqSpriteACT* effect = CCZqSpriteACT::spriteMultiSceneWithFile(kFile, "Effect_Lose")) {
        addChild(effect);
    }
}

// Picks the button scene from the finish type and the outcome: type 9 after a loss gives
// "btn_Adventure_lose", while type 17 has a button only for a win. Other types, and a null result
// (read as 0), add none. Its clicks go to the same OnCommand() as those of the result popup.
void cResult::addGuideButton(bool win) {
    const int type = getResult() ? getResult()->FinishType : 0;
    const char* scene = nullptr;
    if (type >= 1 && type <= 5) scene = win ? "guidebtn_win" : "guidebtn_lose";
    else if (type >= 8 && type <= 11) scene = win ? "btn_Adventure_win" : "btn_Adventure_lose";
    else if (type == 17 && win) scene = "btn_Taxi_win";
    if (!scene) return;
    CCZqPopupX* button = CCZqPopupX::simplePopup(kFile, scene, false);
    if (!button) return;
    button->setCommandTarget(this, &cResult::OnCommand);
    button->adjustUINodeToPivot(true);
    addChild(button);
    setMonopolyBtn(button);
}

// Chooses the follow-up popups from the win flag, the finish type and the player data, so those
// must be set first. For an account with a non-zero snsType, a win always returns early, and a
// loss does so unless the defence popup counts as viewed; the exit button then stays disabled
// here. Other accounts go straight to enabling it.
void cResult::SetAnotherResultPop() {
    cPlayer* me = myPlayer();
    const cMapBase::ResultPlayerData* data = resultData();
    if (!me || !data) return;
    const int type = getResult() ? getResult()->FinishType : 0;
    int share = 0;
    switch (type) {
    case 1: share = 3; break;
    case 2:
    case 4: share = 2; break;
    case 3:
    case 5: share = 1; break;
    default: break;
    }
    const int64_t score = data->newRankScore;
    // A threshold of -1 switches the extra limit off. Otherwise the score must beat both the old
    // maximum and the threshold: with a threshold of 1000, a score of 1000 is no record and 1001
    // can be one. The test is made before the new score is applied to the match.
    const int64_t threshold = cDataFileManager::sharedClass()->getClientOption(kRecordOption);
    const bool record = score > me->GetUserInfo()->MaxRankScore && (threshold == -1 || threshold < score);
    if (me->GetUserInfo()->snsType != 0) {
        if (getMyWinFlag()) {
            if (data->levelUp) showLevelUpPopupInRoomScene();
            if (record) {
                pushPopupQueue(RESULT_POP_RECORD_BREAKING);
                setisViewFirstPop(true);
            }
            if (share >= 1) {
                // Shares 1, 2 and 3 map to the tags 505, 506 and 507, so finish type 1 (share 3)
                // queues RESULT_POP_ALL_TRIPLE. The three tags must stay consecutive and in this
                // order.
                pushPopupQueue(static_cast<ResultSubPopupTag>(RESULT_POP_ALL_TOUR + share - 1));
                setisViewFirstPop(true);
            }
            // This call applies the new rank score itself, which is why only the losing path below
            // calls applyGameOverResultRankScore() directly.
            updateFriendRank();
            setisViewFirstPop(true);
            return;
        }
        if (CSceneGame* scene = matchScene()) scene->applyGameOverResultRankScore();
        if (data->levelUp) showLevelUpPopupInRoomScene();
        if (!getisViewDefenceRp()) {
            pushPopupQueue(RESULT_POP_DEFENCE_RP);
            setisViewFirstPop(true);
            return;
        }
    }
    if (data->arrived && getCurResult())
        if (auto* exit = dynamic_cast<CCZqMenuItemSprite*>(getCurResult()->getControl("<btn>Exit")))
            exit->setEnabled(true);
}

namespace {
// The friends standing above the key in this week's ranking (entries before its own whose
// friend record is a playing friend); all the counting ones when the key is not ranked.
int friendsAbove(const std::string& key) {
    int above = 0;
    cGlobal* global = cGlobal::sharedClass();
    for (const _RankSortInfo& entry : cUtil::rankingMan.getList()) {
        // Counting stops at the key's own entry, so the result depends on the current list order
        // and changes only once the list is sorted again.
        if (entry.uid == key) break;
        cFriendInfo* f = global->getFriendInfo(entry.uid);
        if (f && f->getIsFriend()) ++above;
    }
    return above;
}
}  // namespace

// Compares my standing before and after the new score, and queues the rank-up popup only for a
// real gain. The order of steps matters: the old rank and the old friend count must be read before
// Sort() reorders the list.
void cResult::updateFriendRank() {
    cPlayer* me = myPlayer();
    const cMapBase::ResultPlayerData* data = resultData();
    if (!me || !data) return;
    const USERINFO* user = me->GetUserInfo();
    // The length is bounded by the field size, so an id that fills the whole array without a
    // terminator is still read correctly.
    const std::string key(user->snsUID, strnlen(user->snsUID, sizeof user->snsUID));
    m_friendRankBefore = cUtil::GetRank(key, false);
    me->GetUserInfo()->weekRankScore = data->newRankScore;
    const int aboveBefore = friendsAbove(key);
    if (CSceneGame* scene = matchScene()) scene->applyGameOverResultRankScore();
    cUtil::rankingMan.Sort();
    const int aboveAfter = friendsAbove(key);
    m_friendRankAfter = cUtil::GetRank(key, false);
    const bool firstRank = m_friendRankBefore == -1 && cGlobal::sharedClass()->GetJuniorFriend();
    // A smaller rank number is better, and a friend must have been passed as well. Going from rank
    // 5 to 3 with friends above falling from 4 to 2 counts; the same move with 4 friends still
    // above does not. An old rank of -1 can never pass this test together with a positive new
    // rank, so firstRank covers that case.
    const bool climbed = m_friendRankAfter < m_friendRankBefore && aboveAfter < aboveBefore;
    if (m_friendRankAfter > 0 && (firstRank || climbed)) pushPopupQueue(RESULT_POP_RANKUP);
}

// The effect is created only after every check has passed, so an empty row, a missing node or
// another finish type leaves the row untouched.
void cResult::playNormalFinishBankruptcy(CCZqUILayerEx* layer, const GAMEOVERUSERINFO& row) {
    const int64_t uid = row.userUID;
    if (uid == 0 || !layer) return;
    engine::Node* monopoly = layer->getControlAsCCNode("<_layer>monopoly");
    const GAMEOVERRESULT* result = getResult();
    if (!monopoly || !result || result->FinishType != FinishType_Normal) return;
    CCZqSpriteACT* effect = CCZqSpriteACT::spriteMultiSceneWithFile(kFile, "Effect_Monopoly_bankruptcy");
    if (!effect) return;
    effect->aniSetPlayLoop(false);
    effect->playAnimation();
    monopoly->addChild(effect);
}
