/*
 * Builds the single-play result popup and reshapes the multiplayer rows, rank numbers and team
 * marks for the two zombie finishes. In a player's row a MyRank of 0 means survivor and any other
 * value means zombie, and the row methods and the team marks all rely on that. setUserResultInfo
 * chooses a rank index and hands it to setResultCharInfo, which lets the base fill the row before
 * changing the number and the icon. For other finishes the team marks and the row contents are
 * left to the base.
 */
#include "CZombieResult.h"

#include <algorithm>
#include <new>
#include <string>

#include "screens/InGame/CCZqPopupX.h"
#include "screens/InGame/MapProcess/MapFactory.h"
#include "screens/InGame/Result/cResultPopups.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "ui/cImgNumber.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"

namespace {

bool zombieFinish(int finish) { return finish == FinishType_ZombiKing_Win || finish == FinishType_Humans_Win; }

}  // namespace

CZombieResult* CZombieResult::node() { return mapfactory::initialised(new (std::nothrow) CZombieResult()); }

CZombieResult::~CZombieResult() = default;

// False while no result is set, so callers need no null check of their own.
bool CZombieResult::isZombieFinish() const { return getResult() && zombieFinish(getResult()->FinishType); }

void CZombieResult::sortFinalUserRank(GAMEOVERRESULT* result) { cResult::sortFinalUserRank(result); }

void CZombieResult::SetResultInfo(GAMEOVERRESULT* result) { cResult::SetResultInfo(result); }

void CZombieResult::SetResultInfo(SINGLEGAMEOVERRESULT* result) {
    // The timers and the board tint start even when result is null; only the popup and the scoring
    // are skipped.
    schedule(&cResult::approachTimer, kApproachInterval);
    scheduleOnce(&cResult::closeTimer, kCloseAfter);
    m_SingleResult = result;
    tintBoard();
    if (!result) return;
    const bool won = result->nClearType != 0;
    const int finish = result->FinishType;
    // A loss has two frames: the zombie one when the king won, the plain one for any other finish.
    const char* scene = won ? "SinglePlay_WIN" : finish == FinishType_ZombiKing_Win ? "zombie_SinglePlay_LOSE" : "SinglePlay_LOSE";
    setCurResult(CCZqPopupX::simplePopup(kFile, scene, false));
    setMyWinFlag(won);
    cGlobal* global = cGlobal::sharedClass();
    const int seed = global->getSelectSeedType();
    // The win flag is written only for seed types 4 to 6, as 1 for a win and 2 for a loss.
    if (seed >= 4 && seed <= 6) global->setInGameWinFlag(won ? 1 : 2);
    if (CCZqPopupX* popup = getCurResult()) {
        for (const std::string& name : global->getResultHideControls()) resultpopups::show(popup, name.c_str(), false);
        popup->preventTouchOutside(true);
        addChild(popup);
        popup->setCommandTarget(this, &cResult::OnCommand);
        popup->adjustUINodeToPivot(true);
    }
    if (won) setSingleWin(result);
    else setSingleLose(result);
    // The survivor picture: the humans won, or the player lost to the king.
    const int survivorFinish = won ? FinishType_Humans_Win : FinishType_ZombiKing_Win;
    resultpopups::show(getCurResult(), "<scene>Single_human", finish == survivorFinish);
}

// Team flag 1 goes to the base and 0 is handled here; any other flag, or a missing layer, draws
// nothing.
void CZombieResult::setUserResultInfo(char teamFlag, bool win, int rank, CCZqUILayerEx* layer, const GAMEOVERUSERINFO& row) {
    if (teamFlag == 1) return cResult::setUserResultInfo(teamFlag, win, rank, layer, row);
    if (teamFlag != 0 || !layer) return;
    const bool survivor = row.MyRank == 0;
    // In a zombie finish the row's place gives way to its group: survivors get index 0 and zombies
    // index 4, so a zombie in row 2 is passed on as 4. Only a survivor in row 0 is highlighted.
    if (isZombieFinish()) setResultCharInfo(layer, row, survivor ? 0 : kZombieRankIndex, survivor && rank == 0);
    else setResultCharInfo(layer, row, rank, survivor && rank == 0);
    layer->adjustUINodeToPivot(true);
}

void CZombieResult::setResultCharInfo(CCZqUILayerEx* layer, const GAMEOVERUSERINFO& row, int rank, bool highlight) {
    cResult::setResultCharInfo(layer, row, rank, highlight);
    if (!layer || !isZombieFinish()) return;
    // The index counts from zero and the text from one, so survivors read 1 and zombies 5.
    if (cImgNumber* number = layer->getControlAsImgNumber("<_imgNum>rank"))
        number->SetText(std::to_string(rank + 1).c_str(), false);
    resultpopups::show(layer, "<_scene>zombie_icon", row.MyRank != 0);
}

std::string CZombieResult::getMonopolyMultiSceneName(EFinishType finish) {
    // Decided by the stored result; the finish argument matters only to the base.
    if (getResult() && getResult()->FinishType == FinishType_Humans_Win) return "bonus_icon5";
    return cResult::getMonopolyMultiSceneName(finish);
}

void CZombieResult::createTeamMark(CCZqUILayer* layer, char team, GAMEOVERRESULT* result, bool win, bool bySlot) {
    if (!result || !zombieFinish(result->FinishType)) return cResult::createTeamMark(layer, team, result, win, bySlot);
    CCZqLayer* first = layer ? layer->getControlAsCCZqLayer("<layer>win_icon2") : nullptr;
    CCZqLayer* others = layer ? layer->getControlAsCCZqLayer("<layer>win_icon3") : nullptr;
    if (!first || !others) return;
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    const int users = room ? std::min<int>(room->NowUserNum, 4) : 0;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    bool placed = false;
    for (int i = 0; i < users; ++i) {
        const GAMEOVERUSERINFO& row = result->Gui[i];
        if (row.cTeamNo != team) continue;
        // The mark follows each player's own rank and not win, so one team can show winning and
        // losing marks side by side.
        const bool zombie = row.MyRank != 0;
        const char* scene = team == 1 ? (zombie ? "team_lose_red2_zombie" : "team_win_red2")
                                      : (zombie ? "team_lose_blue2_zombie" : "team_win_blue2");
        CCZqSprite* mark = CCZqSprite::spriteMultiSceneWithFile(kFile, scene);
        if (!mark) continue;
        // By slot, the mark of client slot 0 goes into the first layer. Otherwise the first mark
        // that loads does: of three teammates one lands in win_icon2 and two in win_icon3. A
        // sprite that fails to load does not use up the first place.
        const bool intoFirst = bySlot ? helper->GetPNum_ByServPN(row.ServPNum) == 0 : !placed;
        (intoFirst ? first : others)->addChild(mark);
        placed = true;
    }
}
