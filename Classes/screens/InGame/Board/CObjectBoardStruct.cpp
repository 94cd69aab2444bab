// The board's side of structures: a square's new record turned into timed builds and removals,
// the squares a player may build on, whose structure is whose, and a player's abilities.
#include "CObjectBoard.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Mission/cBuffSystemManager.h"
#include "model/cUtil.h"
#include "engine/Log.h"

namespace {

// Turns changes in a square's structure record into timed build and removal calls on its block,
// and answers who may build where and whose structure is whose. changeStructMsg compares the old
// record with the new one kind by kind, queues the animations and then stores the new record.
// BuildUp walks the squares around the current player's piece and lets BuildUpBlockStateChange
// judge and mark each one. Ownership is kept in server player numbers, which are converted to
// slots or compared through cInGameHelper. The ability lookup stands apart from the squares.
bool onlyLand(const stSTRUCT_INFO& s) {
    return CObjectBlock::IsStructBuild(s, PROPERTY_LAND) && !CObjectBlock::IsStructBuild(s, PROPERTY_VILLA) &&
           !CObjectBlock::IsStructBuild(s, PROPERTY_BUILDING) && !CObjectBlock::IsStructBuild(s, PROPERTY_HOTEL) &&
           !CObjectBlock::IsStructBuild(s, PROPERTY_LANDMARK);
}

// True when the kind appears or disappears; a kind present in both records, or in neither, needs
// no animation.
bool changed(const stSTRUCT_INFO& a, const stSTRUCT_INFO& b, int kind) {
    return CObjectBlock::IsStructBuild(a, kind) != CObjectBlock::IsStructBuild(b, kind);
}

}  // namespace

void CObjectBoard::changeStructMsg(int square, int unused, stSTRUCT_INFO next, int delayMs, int cause) {
    (void)unused;
    CObjectBlock* block = CInGameData::sharedClass()->getObjectBlock(square);
    if (!block) {
        engine::logError("CObjectBoard: structure change for square %d, which is not on the board", square);
        return;
    }
    // Kept as a copy, because setOwnerStructInfo below replaces the block's record while the
    // comparisons need the former one.
    const stSTRUCT_INFO old = block->getStructInfo();
    cInGameHelper* helper = cInGameHelper::sharedClass();
    const int oldColour = helper->GetColorBySvrPNum(old.OwnerServPNum);
    const int newColour = helper->GetColorBySvrPNum(next.OwnerServPNum);
    const int landDelay = cause == 2 || cause == 3 ? kLandDelayLongMs : kLandDelayMs;
    // Cause 8 drops both steps, so removals and builds are not spaced out. Cause 7 drops the build
    // step only: its new structures start together while removals stay staggered.
    const int destroyStep = cause == 8 ? 0 : kStructStepMs;
    const int buildStep = cause == 7 || cause == 8 ? 0 : kStructStepMs;
    // Two clocks: d is when the next removal starts and b when the next build starts. With delay
    // 0, going from bare land to villa plus building removes the land and raises the villa at 0,
    // then raises the building one build step later.
    int d = delayMs, b = delayMs;
    bool nothingBuilt = true, landMayGo = true;
    // True whenever the new record has a landmark, even one that already stood. It turns changes
    // of the smaller kinds into removals, since they are not built beside a landmark.
    const bool landmarkComes = CObjectBlock::IsStructBuild(next, PROPERTY_LANDMARK);

    if (changed(old, next, PROPERTY_VILLA)) {
        if (!CObjectBlock::IsStructBuild(next, PROPERTY_VILLA) || landmarkComes) {
            block->BLOCK_DESTROY_VILLA(d, this, oldColour, cause);
            if (onlyLand(next)) block->BLOCK_BUILD_LAND(landDelay, this, newColour, cause);
            d += destroyStep;
        } else {
            // Taken before d moves on, so the land goes and the villa rises at the same moment.
            const int at = d;
            if (onlyLand(old)) {
                block->BLOCK_DESTROY_LAND(d, this, oldColour, cause);
                d += destroyStep;
                // The land is gone now; a building or hotel coming in the same change must not
                // remove it again.
                landMayGo = false;
            }
            block->BLOCK_BUILD_VILLA(at, this, newColour, cause);
            b = at + buildStep;
            nothingBuilt = false;
        }
    }
    // Building and hotel share their rule; only the building moves the build delay on.
    for (int kind : {PROPERTY_BUILDING, PROPERTY_HOTEL}) {
        if (!changed(old, next, kind)) continue;
        const bool hotel = kind == PROPERTY_HOTEL;
        if (CObjectBlock::IsStructBuild(next, kind) && !landmarkComes) {
            // Bare land makes way for the first structure only. The hotel leaves landMayGo alone
            // because it is last in this loop and nothing reads the flag afterwards.
            if (onlyLand(old) && landMayGo) {
                block->BLOCK_DESTROY_LAND(d, this, oldColour, cause);
                d += destroyStep;
                if (!hotel) landMayGo = false;
            }
            if (hotel) block->BLOCK_BUILD_HOTEL(b, this, newColour, cause);
            else block->BLOCK_BUILD_BUILDING(b, this, newColour, cause);
            nothingBuilt = false;
            if (!hotel) b += buildStep;
        } else {
            if (hotel) block->BLOCK_DESTROY_HOTEL(d, this, oldColour, cause);
            else block->BLOCK_DESTROY_BUILDING(d, this, oldColour, cause);
            if (onlyLand(next)) block->BLOCK_BUILD_LAND(landDelay, this, newColour, cause);
            d += destroyStep;
        }
    }
    if (changed(old, next, PROPERTY_LANDMARK)) {
        if (landmarkComes) {
            // The four smaller kinds are cleared together, whichever of them stood, and the
            // landmark follows kLandmarkAfterMs later. d already includes the steps added by
            // removals above.
            block->BLOCK_DESTROY_LAND(d, this, oldColour, cause);
            block->BLOCK_DESTROY_VILLA(d, this, oldColour, cause);
            block->BLOCK_DESTROY_BUILDING(d, this, oldColour, cause);
            block->BLOCK_DESTROY_HOTEL(d, this, oldColour, cause);
            block->BLOCK_BUILD_LANDMARK(d + kLandmarkAfterMs, this, newColour, cause);
            nothingBuilt = false;
        } else {
            block->BLOCK_DESTROY_LANDMARK(d, this, oldColour, cause);
            d += destroyStep;
        }
    }
    if (changed(old, next, PROPERTY_LAND)) {
        // Land is drawn only when this change built nothing on it: buying an empty square shows
        // the land, while buying it together with a villa shows the villa alone.
        if (!CObjectBlock::IsStructBuild(next, PROPERTY_LAND)) block->BLOCK_DESTROY_LAND(d, this, oldColour, cause);
        else if (nothingBuilt) block->BLOCK_BUILD_LAND(0, this, newColour, cause);
    }

    // Stored at once, although the animations queued above may still be waiting. The toll and
    // multiple texts come last so that they are refreshed after the record and the multiplier have
    // changed.
    block->setOwnerStructInfo(next);
    if (next.bOwnerFlag == 0) {
        block->BLOCK_DELETE_FESTIVAL_OLYMPIC(0, this);
        if (cause == 1) block->setTollMultiple(0.0f);
    }
    block->updateBlockTollsText();
    block->updateBlockMultiplesText();
}

// Marks the squares up to forward and backward steps from the piece whose turn it is, and tells
// whether any can be built on. With checkOnly it changes no state and stops at the first such
// square.
bool CObjectBoard::BuildUp(int forward, int backward, bool checkOnly) {
    const int from = getMyControlPlayerPositionByNowTurn();
    const int count = static_cast<int>(CInGameData::sharedClass()->getObjectBlocks().size());
    if (from < 0 || count <= 0) return false;
    // Resets the board first, so squares marked by an earlier selection do not stay buildable.
    if (!checkOnly) SetAllBlockState(kStateNotBuildable);
    bool any = false;
    for (int i = 1; i <= forward; ++i) {
        if (!BuildUpBlockStateChange((from + i) % count, checkOnly)) continue;
        if (checkOnly) return true;
        any = true;
    }
    for (int i = 1; i <= backward; ++i) {
        // In C++ the remainder of a negative number is negative, hence the second wrap: from
        // square 2, 5 steps back on a board of 32 gives -3, then 29.
        if (!BuildUpBlockStateChange(((from - i) % count + count) % count, checkOnly)) continue;
        if (checkOnly) return true;
        any = true;
    }
    return any;
}

bool CObjectBoard::BuildUpBlockStateChange(int square, bool checkOnly) {
    CObjectBlock* block = CInGameData::sharedClass()->getObjectBlock(square);
    if (!block) return false;
    if (block->getRgnType() != PosType_State) {
        if (!checkOnly) block->BLOCK_DONT_TOUCH_ME(0, this);
        return false;
    }
    const stSTRUCT_INFO& info = block->getStructInfo();
    cInGameHelper* helper = cInGameHelper::sharedClass();
    const int me = helper->GetMyControlPlayerServerPnumByNowTurn();
    // An unowned square, or one whose owner is not an enemy, qualifies unless a landmark stands
    // there. The flag comes first, so an unowned square's owner number is not compared.
    const bool mayBuild = (info.bOwnerFlag == 0 || !helper->checkEnemyBySvrPnum(info.OwnerServPNum, me)) &&
                          !CObjectBlock::IsStructBuild(info, PROPERTY_LANDMARK);
    if (mayBuild && !checkOnly) block->changeState(kStateBuildable);
    return mayBuild;
}

// Leaves the squares untouched when there is no region table for the board's map kind.
void CObjectBoard::SetAllBlockState(int state) {
    const CRgnInfo* rgn = gGlobal ? gGlobal->getRgnInfo() : nullptr;
    if (!rgn || !rgn->GetMapRgnInfo(m_mapKind)) return;
    for (CObjectBlock* block : CInGameData::sharedClass()->getObjectBlocks())
        if (block) block->changeState(state);
}

// True for the slot's own structures and, in a room with cTeamFlag 1, for those of a player with
// the same team number. An owner that maps to no slot from 0 to 3 gives false.
bool CObjectBoard::IsMyAndTeamStruct(const stSTRUCT_INFO& info, int slot) const {
    if (slot < 0 || slot > 3) return false;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    const int owner = helper->GetPNum_ByServPN(info.OwnerServPNum);
    if (owner < 0 || owner > 3) return false;
    if (owner == slot) return true;
    const ROOMINFO* room = gGlobal ? gGlobal->getRoomInfo() : nullptr;
    cPlayer* mine = helper->GetPlayerInfo(slot);
    cPlayer* theirs = helper->GetPlayerInfo(owner);
    return room && room->cTeamFlag == 1 && mine && theirs && mine->GetTeamNum() == theirs->GetTeamNum();
}

// Returns the corrected equipment ability of a player plus any buff bonus. Bad indexes, an absent
// player or missing item data give 0, which callers cannot tell from a real 0.
int CObjectBoard::GetApplyAbility(int index, int slot) {
    if (index < 0 || index >= kAbilityCount || slot < 0 || slot > 3) return 0;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    if (!helper->CheckPlayer(slot, false)) return 0;
    RondelItemManager* items = gGlobal ? gGlobal->getRondelItemManager() : nullptr;
    int totals[kAbilityCount] = {};
    if (!items || !cUtil::getEquipTotalAbility(helper->GetPlayerInfo(slot), totals)) return 0;
    int value = items->GetCorrectAbility(index, totals[index]);
    // Only abilities 6 and 11 have a matching buff effect; 0 means there is none to look for.
    const int effect = index == 6 ? 24 : index == 11 ? 23 : 0;
    cBuffSystemManager* buffs = effect ? cBuffSystemManager::sharedClass() : nullptr;
    if (buffs && buffs->isBuffActiveByEffect(effect))
        if (const _BUFF_SYSTEM_DATA_INFO* row = buffs->GetBuffDataOwnedInfoByEffectType(effect))
            value += 10 * row->BuffValue;
    return value;
}
