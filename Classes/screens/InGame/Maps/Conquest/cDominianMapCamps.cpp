// The life of the conquest map's camps: the camps at match start and their fortress marks, the
// start-square choice, the attack-or-upgrade turn, upgrades, repairs, energy, landmark levels,
// temporary camps, bombs, and the camps lost to a square change, a bankruptcy or an attack.
#include <cstdio>
#include <cstring>
#include <vector>

#include "screens/InGame/Board/CObjectBoard.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/MapProcess/SkillMessageSupport.h"
#include "CDominianBaseAttackORUpgradeChoosePopUp.h"
#include "CDominianBaseBOMBChoosePopUp.h"
#include "CDominianBombInfoPopUp.h"
#include "CDominianDeffenceInfoPopUp.h"
#include "CDominianStartBuildOrRepairChoosePopUp.h"
#include "cDominianMap.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cPlayer.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/PosType.h"
#include "model/cSoundManager.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

using namespace skillmsg;

namespace {

// The camp steps share these z-orders, tags, alarms and states. A message first writes the camp's
// data through edit and then draws from it, so most drawing helpers take owner, level and kind
// from the square and not from the message. Choices open a popup on the client that controls the
// player, while other clients get an alarm over that player's piece.
constexpr int kFrontEmoticon = 0x80000;
constexpr int kPopupZ = 0x4000;
constexpr int kTagCampPopup = 16;
constexpr int kTagStartPopup = 18;
constexpr int kTagBombPopup = 19;
constexpr int kTagDefencePopup = 23;
constexpr int kAlarmAttackOrUpgrade = 49;
constexpr int kAlarmBombChoice = 50;
constexpr int kAlarmStartChoice = 51;
constexpr int kSoundOtherChoice = 41;
constexpr int kStateBombTarget = 16;
constexpr int kStateRepair = 18;
constexpr int kStateNotSelectable = 20;
// Indexes of building kinds for IsStructBuild in the start-square choice: a tour or beach square
// is judged by its land, another square by its landmark.
constexpr int kKindLand = 0, kKindLandmark = 4;
constexpr float kInfoSeconds = 2.5f;
constexpr float kMarkFadeSeconds = 0.5f;
constexpr float kRepairRise = 10.0f + 50.0f;
constexpr const char* kBuffFile = "spr/GameEffectBuff.zqspr";

// Tests the kind of square, not whether a camp stands there; ownership is the separate bOwnerFlag.
// Null counts as no camp square.
bool isCampSquare(const CObjectBlock* block) { return block && block->getRgnType() == PosType_BaseCamp; }
bool isTourOrBeach(int type) { return type == PosType_Tour || type == PosType_Beach; }
int colourOf(int serverPnum) { return helper()->GetColorBySvrPNum(serverPnum); }
bool inSlots(int slot) { return slot >= 0 && slot < cInGameHelper::kSlots; }

// Lets the handlers drop a message with one null test, whether the square does not exist or is of
// another kind.
CObjectBlock* campSquare(int square) {
    CObjectBlock* block = squareOf(square);
    return isCampSquare(block) ? block : nullptr;
}

template <class F>
void edit(CObjectBlock* block, F change) {
    // The square's data is changed on a copy and handed back whole, so fields that the change does
    // not touch keep their values and setStructInfo sees one complete update.
    stSTRUCT_INFO info = block->getStructInfo();
    change(info);
    block->setStructInfo(info);
}

// Owner, level and the temporary flag are read from the square, so they must be written before
// this is called.
void drawCamp(CObjectBlock* block, bool add) {
    const stSTRUCT_INFO& info = block->getStructInfo();
    const int colour = colourOf(info.OwnerServPNum);
    if (info.bTempBaseCamp != 0) block->BaseTempCampStruct(colour, info.cBaseCampLevel, add, 0);
    else block->BaseCampStruct(colour, info.cBaseCampLevel, add, 0);
}

// Removes the destruction guide of every permanent camp (a child of the square's parent).
void removeDestroyGuides() {
    // The tag is per side, as the guides are made. Squares without an owner and temporary camps
    // are passed over.
    for (int i = 0; i < squareCount(); ++i) {
        CObjectBlock* block = campSquare(i);
        if (!block || block->getStructInfo().bOwnerFlag == 0 || block->getStructInfo().bTempBaseCamp != 0) continue;
        if (engine::Node* parent = block->getParent())
            parent->removeChildByTag(CObjectBlock::kDestroyGuideZ + block->getSide(), true);
    }
}

// A sprite on the board at the effect z-order that removes itself after its length.
void boardOneShot(const char* file, const char* scene, const engine::Vec2& at, bool volatileFlag) {
    if (!g_pObjBoard) return;
    CCZqSpriteACT* sprite = CCZqSpriteACT::spriteMultiSceneWithFile(file, scene);
    if (!sprite) return;
    sprite->setVolatilize(volatileFlag);
    sprite->setVisible(true);
    sprite->playAnimation();
    sprite->timeToSayGoodbye(sprite->aniGetLength());
    // Board coordinates, because the sprite becomes a child of the board and not of the square.
    sprite->setPosition(at);
    g_pObjBoard->addChild(sprite, CObjectBoard::m_blockEffectTopZorder);
}

void repairEffect(CObjectBlock* block) {
    // The effect sits 60 units above the centre of the square.
    boardOneShot(kBuffFile, "repair_ing", block->getBlockCenterByBoard() + engine::Vec2(0, kRepairRise), true);
}

// A popup that closes itself after 2.5 s.
void closeLater(CUIPopUp* popup) {
    // The timer is an action of the popup itself, so the caller keeps no handle and has nothing to
    // cancel.
    popup->runAction(engine::Sequence::create(engine::DelayTime::create(kInfoSeconds),
                                              engine::CallFuncN::create(popup, &CUIPopUp::autoClose), nullptr));
}

// Does nothing for a slot that fails CheckPlayer or has no piece. Callers that get their slot from
// a server number check its range first.
void alarm(int slot, int kind) {
    if (!helper()->CheckPlayer(slot, false)) return;
    if (CObjectPlayer* piece = pieceOf(slot)) piece->PLAYER_ALARM(0, nullptr, kind, 0);
}

}  // namespace

// ---- camps at match start and the fortress marks ----

void cDominianMap::BOARD_BUILD_BASECAMP(int delayMs, CStateMachine* sender) {
    // Draws what the squares already hold and changes no ownership, so the camps' data must have
    // arrived before this runs.
    if (deferred(delayMs, sender, TEL_BOARD_BUILD_BASECAMP)) return;
    for (int i = 0; i < squareCount(); ++i) {
        CObjectBlock* block = campSquare(i);
        if (!block || block->getStructInfo().bOwnerFlag == 0) continue;
        drawCamp(block, true);
        const stSTRUCT_INFO& info = block->getStructInfo();
        // Only a permanent camp gets an HP gauge here; temporary camps are drawn without one.
        if (info.bTempBaseCamp == 0) block->InitBaseCampHpGauge(info.iBaseCampCurHp, info.iBaseCampMaxHp);
    }
}

void cDominianMap::RECV_NET_INIT_BASECAMP(int delayMs, CStateMachine* sender, const SScDecidedBaseCamp& record) {
    if (deferred(delayMs, sender, TEL_RECV_NET_INIT_BASECAMP, record)) return;
    CObjectBlock* block = campSquare(record.iRgnNum);
    if (!cGlobal::sharedClass()->getRgnInfo() || !block) return;
    // Writes data without drawing: BOARD_BUILD_BASECAMP later reads the owner flag, level and HP
    // set here. A new camp starts at level 1 with no weak point.
    edit(block, [&](stSTRUCT_INFO& info) {
        info.OwnerServPNum = record.iSvrPNum;
        info.bOwnerFlag = 1;
        info.iBaseCampMaxHp = record.iMaxHp;
        info.cBaseCampLevel = 1;
        info.iWeakPoint = 0;
        info.iBaseCampCurHp = record.iCurHp;
        info.iBaseCampEnergy = record.iEnergy;
        info.iBaseCampAttack = record.iAttack;
    });
    constexpr int kMarkDelay = 5000;
    const int camp = record.iRgnNum;
    // In a script layer the player's own camp gets mark 0. A camp of someone else gets mark 1 and
    // also brings marks 2 and 3 on the fixed squares 12 and 28.
    if (g_pScriptSystem && g_pScriptSystem->IsScriptLayer()) {
        if (record.iSvrPNum == helper()->GetMyPlayerInfoServerPnum()) {
            BOARD_MYBASECAMP_ARRIVAL_MARK(kMarkDelay, this, camp, true, 0);
        } else {
            BOARD_MYBASECAMP_ARRIVAL_MARK(kMarkDelay, this, camp, true, 1);
            BOARD_MYBASECAMP_ARRIVAL_MARK(kMarkDelay, this, 12, true, 2);
            BOARD_MYBASECAMP_ARRIVAL_MARK(kMarkDelay, this, 28, true, 3);
        }
        return;
    }
    // Outside a script a client marks only camps of players it controls, so other players' camps
    // get no mark here.
    if (!helper()->IsEnableControlByServerPnum(record.iSvrPNum)) return;
    if (!helper()->IsDualControlMode()) return BOARD_MYBASECAMP_ARRIVAL_MARK(kMarkDelay, this, camp, true, 0);
    // The owner's dual-control side byte (1 or 2) names which of the two controlled players he is.
    const cPlayer* owner = helper()->GetPlayerInfo(helper()->GetPNum_ByServPN(record.iSvrPNum));
    const int which = owner ? owner->GetUserInfo()->m_bActiveDualControl : 0;
    // Side 1 gives mark 4 and side 2 gives mark 5, so the two controlled players' marks have
    // different tags and can stand together. An unknown owner gives 0 and no mark.
    if (which == 1 || which == 2) BOARD_MYBASECAMP_ARRIVAL_MARK(kMarkDelay, this, camp, true, 3 + which);
}

void cDominianMap::BOARD_MYBASECAMP_ARRIVAL_MARK(int delayMs, CStateMachine* sender, int square, bool show, int mark) {
    if (deferred(delayMs, sender, TEL_BOARD_MYBASECAMP_ARRIVAL_MARK, int32_t{square}, uint8_t{show ? uint8_t{1} : uint8_t{0}},
                 int32_t{mark}))
        return;
    // The mark is an offset into a range of tags, so a value outside it could hit the tag of some
    // other child of the board.
    if (!g_pObjBoard || mark < 0 || mark >= kFortressMarks) return;
    const int tag = kTagFortressMark + mark;
    if (!show) {
        if (engine::Node* shown = g_pObjBoard->getChildByTag(tag)) {
            // The fading mark gives up its tag at once. A new mark can then be shown during the
            // 0.5 s fade without the old one being found in its place, and a second hide does not
            // start the fade again.
            shown->setTag(-1);
            shown->runAction(engine::Sequence::create(engine::FadeTo::create(kMarkFadeSeconds, 0),
                                                      engine::RemoveSelf::create(true), nullptr));
        }
        return;
    }
    CObjectBlock* block = squareOf(square);
    if (!block) return;
    char scene[24];
    // Marks 2 and 3 share the scene FortressMark2 but keep their own tags, so both can be on the
    // board at once.
    std::snprintf(scene, sizeof scene, "FortressMark%d", mark == 3 ? 2 : mark);
    CCZqSpriteACT* sprite = CCZqSpriteACT::spriteMultiSceneWithFile("spr/GameEffectFortressMark.zqspr", scene);
    if (!sprite) return;
    sprite->setVolatilize(true);
    sprite->playAnimation();
    // Starts invisible, and the action at the end fades it in over 0.5 s.
    sprite->setOpacity(0);
    sprite->setPosition(block->getBlockCenterByBoard());
    // A mark with the same tag is replaced without a fade. This comes after the sprite was made,
    // so a failed load leaves the old mark standing.
    g_pObjBoard->removeChildByTag(tag, true);
    g_pObjBoard->addChild(sprite, CObjectBoard::m_blockEffectTopZorder, tag);
    sprite->runAction(engine::FadeTo::create(kMarkFadeSeconds, 255));
}

// ---- the start-square choice ----

void cDominianMap::RECV_NET_START_POS_CHOOSE(int delayMs, CStateMachine* sender, int serverPnum, int build,
                                             int repair) {
    if (deferred(delayMs, sender, TEL_RECV_NET_START_POS_CHOOSE, int32_t{serverPnum}, int32_t{build},
                 int32_t{repair}))
        return;
    // The wait is already over at this point, so the choice runs with no delay of its own.
    BOARD_POP_SELECT_START_BUILD_OR_REPAIR(0, this, serverPnum, build, repair);
}

// build and repair are 0 or 1 and may both be set. Build alone marks the free squares and shows
// the free-build notice; repair, with or without build, marks damaged camps and opens the popup.
void cDominianMap::BOARD_POP_SELECT_START_BUILD_OR_REPAIR(int delayMs, CStateMachine* sender, int serverPnum,
                                                          int build, int repair) {
    if (deferred(delayMs, sender, TEL_BOARD_POP_SELECT_START_BUILD_OR_REPAIR, int32_t{serverPnum}, int32_t{build},
                 int32_t{repair}))
        return;
    const int slot = helper()->GetPNum_ByServPN(serverPnum);
    // A client that does not control the player gets a sound and an alarm, and its squares stay as
    // they are.
    if (!helper()->IsEnableControlByServerPnum(serverPnum)) {
        if (cSoundManager* sound = cSoundManager::sharedClass()) sound->PlaySE(static_cast<SE>(kSoundOtherChoice), false);
        if (inSlots(slot)) alarm(slot, kAlarmStartChoice);
        return;
    }
    if (CStateMachine* scene = sceneNode()) scene->removeChildByFrontBitTag(kFrontEmoticon);
    if (g_pObjBoard) g_pObjBoard->removeChildWithZorderTag(kPopupZ, kTagStartPopup);
    // Anything owned that is not an enemy's passes, so the player's own squares and those of his
    // team both count.
    auto mineOrTeam = [serverPnum](const stSTRUCT_INFO& info) {
        return info.bOwnerFlag != 0 && !helper()->checkEnemyBySvrPnum(info.OwnerServPNum, serverPnum);
    };
    if (build == 1)
        for (int i = 0; i < squareCount(); ++i) {
            CObjectBlock* block = squareOf(i);
            if (!block) continue;
            const int type = block->getRgnType();
            // With repair on, the second loop decides about camp squares; marking them here as
            // well would give them two answers.
            if (type == PosType_BaseCamp && repair == 1) continue;
            const stSTRUCT_INFO& info = block->getStructInfo();
            bool selectable = mineOrTeam(info);
            // A tour or beach square drops out once its land is built. Another square stays open
            // until it has its landmark, so one with smaller buildings can still be chosen.
            if (selectable && isTourOrBeach(type)) selectable = !CObjectBlock::IsStructBuild(info, kKindLand);
            else if (selectable) selectable = !CObjectBlock::IsStructBuild(info, kKindLandmark);
            if (selectable) block->BLOCK_SELECT_FREE_BUILD(0, this);
            else block->BLOCK_DONT_TOUCH_ME(0, this);
        }
    if (repair == 1) {
        for (int i = 0; i < squareCount(); ++i) {
            CObjectBlock* block = squareOf(i);
            if (!block) continue;
            if (block->getRgnType() != PosType_BaseCamp) {
                // With build on, the first loop has already decided about this square, and
                // blocking it here would undo a selectable one.
                if (build == 0) block->BLOCK_DONT_TOUCH_ME(0, this);
                continue;
            }
            const stSTRUCT_INFO& info = block->getStructInfo();
            // Left for repair are permanent camps of the player or his team below full HP: 800 of
            // 1000 qualifies, 1000 of 1000 does not.
            if (!mineOrTeam(info) || info.bTempBaseCamp != 0 || info.iBaseCampCurHp >= info.iBaseCampMaxHp) {
                block->BLOCK_DONT_TOUCH_ME(0, this);
                continue;
            }
            block->BLOCK_EFFECT_REPAIR_RECOM(0, this);
            block->changeState(kStateRepair);
        }
        if (g_pObjBoard) g_pObjBoard->BOARD_DEFAULT_FOCUS(0, this);
        if ((build == 0 || build == 1) && g_pObjBoard)
            if (auto* popup = CDominianStartBuildOrRepairChoosePopUp::node())
                if (popup->initDominianStartBuildOrRepairChoosePopUp(serverPnum))
                    g_pObjBoard->addChildWithZorderTag(popup, kPopupZ, kTagStartPopup);
        // Keeps the free-build notice from appearing on top of the popup when both choices are
        // offered.
        return;
    }
    if (build == 1 && g_pObjBoard) {
        g_pObjBoard->BOARD_DEFAULT_FOCUS(0, this);
        g_pObjBoard->BOARD_POP_SELECT_FREEBUILD_NOTICE(0, this);
    }
}

// ---- the attack-or-upgrade turn ----

void cDominianMap::RECV_NET_BASE_ATTACK_OR_UPGRADE_CHOOSE(int delayMs, CStateMachine* sender, int serverPnum) {
    if (deferred(delayMs, sender, TEL_RECV_NET_BASE_ATTACK_OR_UPGRADE_CHOOSE, int32_t{serverPnum})) return;
    baseAttackOrUpgradeChoose(serverPnum);
}

// Splits by control for the choice, but puts guides on the opponents' permanent camps on every
// client that runs it. RECV_NET_UPGRADE_BASECAMP takes these guides down; an attack question
// removes those of the camps that were not picked.
void cDominianMap::baseAttackOrUpgradeChoose(int serverPnum) {
    const int slot = helper()->GetPNum_ByServPN(serverPnum);
    if (helper()->IsEnableControlByServerPnum(serverPnum))
        BOARD_POP_SELECT_BASE_ATTACK_OR_UPGRADE_NOTICE(0, this, serverPnum);
    else if (inSlots(slot))
        alarm(slot, kAlarmAttackOrUpgrade);
    CObjectPlayer* piece = pieceOf(slot);
    // The square under the player's piece goes to each guide; -1 stands for a player without a
    // piece.
    const int standing = piece ? piece->getCurBlockNum() : -1;
    for (int i = 0; i < squareCount(); ++i) {
        CObjectBlock* block = squareOf(i);
        if (!block) continue;
        const int owner = block->getStructInfo().OwnerServPNum;
        if (checkBasecampActiveBySvrPnum(i, owner) && isOpponent(serverPnum, owner))
            block->BLOCK_BASECAMP_DESTROY_GUIDE(0, this, slot, standing, false);
    }
}

void cDominianMap::BOARD_POP_SELECT_BASE_ATTACK_OR_UPGRADE_NOTICE(int delayMs, CStateMachine* sender,
                                                                  int serverPnum) {
    if (deferred(delayMs, sender, TEL_BOARD_POP_SELECT_BASE_ATTACK_OR_UPGRADE_NOTICE, int32_t{serverPnum})) return;
    int level = 0;
    bool damaged = false;
    const CObjectBlock* camp = nullptr;
    // Stops at the player's first active permanent camp in square order. Finding none leaves level
    // 0 and damaged false, which leads to the upgrade popup with a cost of 0.
    for (int i = 0; i < squareCount() && !camp; ++i)
        if (checkBasecampActiveBySvrPnum(i, serverPnum)) camp = squareOf(i);
    if (camp) {
        level = camp->getStructInfo().cBaseCampLevel;
        damaged = camp->getStructInfo().iBaseCampCurHp < camp->getStructInfo().iBaseCampMaxHp;
    }
    if (!cGlobal::sharedClass()->getRgnInfo()) return;
    CStateMachine* scene = sceneNode();
    if (scene) {
        scene->removeChildByFrontBitTag(kFrontEmoticon);
        // Removes an earlier copy of this popup, so a repeated message does not stack two of them.
        scene->removeChildWithZorderTag(kPopupZ, kTagCampPopup);
    }
    if (cPlayer* player = helper()->GetControlledPlayerInfoByServerPnum(serverPnum)) {
        const int64_t money = player->GetPlayMoney();
        // Up to level 2 the popup offers an upgrade even if the camp is damaged. From level 3 it
        // offers a repair when HP is missing, and an undamaged camp goes straight to the attack
        // targets. So level 2 at 500 of 1000 gives an upgrade, and level 3 at 500 of 1000 a
        // repair.
        if (level <= 2 || damaged) {
            const int kind = level <= 2 ? 0 : 1;
            // The null test comes first because both prices are asked from the camp's square. Too
            // little money does not stop the popup; it is told through the money >= cost argument.
            const int64_t cost = !camp ? 0 : kind == 0 ? camp->UpgradeMoney(level) : camp->RepairMoney(1);
            auto* popup = CDominianBaseAttackORUpgradeChoosePopUp::node();
            if (popup && scene &&
                popup->initDominianBaseAttackORUpgradeChoosePopUp(kind, money >= cost, cost, serverPnum))
                scene->addChildWithZorderTag(popup, kPopupZ, kTagCampPopup);
        } else {
            // This may open no popup either: with a single target that step sends the choice at
            // once.
            BOARD_POP_SELECT_BASE_ATTACK_CHOOSE(0, this, serverPnum);
        }
    }
    if (g_pObjBoard) g_pObjBoard->BOARD_DEFAULT_FOCUS(0, this);
}

void cDominianMap::BOARD_POP_SELECT_BASE_UPGRADE_CHOOSE(int delayMs, CStateMachine* sender, int serverPnum) {
    if (deferred(delayMs, sender, TEL_BOARD_POP_SELECT_BASE_UPGRADE_CHOOSE, int32_t{serverPnum})) return;
    // Only the controlling client sends the request, but the scene is cleaned up on the others
    // too.
    if (helper()->IsEnableControlByServerPnum(serverPnum)) {
        SEND_UPGRADE_BASECAMP_CHOOSE(0, this, serverPnum);
        if (g_pObjBoard) g_pObjBoard->BOARD_DEFAULT_FOCUS(0, this);
    }
    if (CStateMachine* scene = sceneNode()) scene->removeChildByFrontBitTag(kFrontEmoticon);
}

// ---- upgrades, repairs, energy and landmarks ----

void cDominianMap::RECV_NET_UPGRADE_BASECAMP(int delayMs, CStateMachine* sender, const SScUpgradeBaseCamp& record) {
    if (deferred(delayMs, sender, TEL_RECV_NET_UPGRADE_BASECAMP, record)) return;
    CObjectBlock* block = campSquare(record.iRgnNum);
    if (!block) return;
    // The values before the message are needed to tell an upgrade from a repair, so both
    // comparisons below are made before edit overwrites level and HP.
    const stSTRUCT_INFO before = block->getStructInfo();
    const bool levelUnchanged = record.iLevel == before.cBaseCampLevel;
    // An upgrade that also changes HP without filling it counts as a repair too. Going from level
    // 1 at 500 to level 2 at 800 of 1500 shows the effect; arriving at 1500 of 1500 does not.
    const bool showRepair =
        !levelUnchanged && record.iCurHp != before.iBaseCampCurHp && record.iMaxHp != record.iCurHp;
    edit(block, [&](stSTRUCT_INFO& info) {
        info.OwnerServPNum = record.iSvrPNum;
        info.cBaseCampLevel = static_cast<int8_t>(record.iLevel);
        info.iBaseCampMaxHp = record.iMaxHp;
        info.iBaseCampCurHp = record.iCurHp;
        info.iBaseCampAttack = record.iAttack;
    });
    // An unchanged level needs no new art. When it did change, the data is already written, so
    // drawCamp picks up the new owner and level.
    if (!levelUnchanged) drawCamp(block, true);
    if (block->getStructInfo().bTempBaseCamp == 0 && (levelUnchanged || showRepair)) repairEffect(block);
    // The data holds the new HP now; its change on screen follows after 1000 ms, leaving time for
    // the repair effect.
    block->BLOCK_BASECAMP_HP_CHANGE(1000, this, record.iCurHp, true, false);
    // The attack-or-upgrade turn had put guides on the opponents' camps, and with the upgrade made
    // there is no attack for them to point at.
    removeDestroyGuides();
}

void cDominianMap::RECV_NET_REPAIR_BASECAMP(int delayMs, CStateMachine* sender, const SScRepairBaseCamp& record) {
    if (deferred(delayMs, sender, TEL_RECV_NET_REPAIR_BASECAMP, record)) return;
    CObjectBlock* block = campSquare(record.iRgnNum);
    if (!block) return;
    // A repair changes current HP alone; maximum, level and owner stay, so the camp is not
    // redrawn.
    edit(block, [&](stSTRUCT_INFO& info) { info.iBaseCampCurHp = record.iCurHp; });
    if (block->getStructInfo().bTempBaseCamp == 0) repairEffect(block);
    block->BLOCK_BASECAMP_HP_CHANGE(1000, this, record.iCurHp, true, false);
}

void cDominianMap::RECV_NET_SET_RECOVERY_ENERGY(int delayMs, CStateMachine* sender, int serverPnum, int square,
                                                int energy, int gained) {
    if (deferred(delayMs, sender, TEL_RECV_NET_SET_RECOVERY_ENERGY, int32_t{serverPnum}, int32_t{square},
                 int32_t{energy}, int32_t{gained}))
        return;
    const int slot = helper()->GetPNum_ByServPN(serverPnum);
    // A player outside the slots ends the whole step, so not even the square's energy is stored.
    if (!inSlots(slot)) return;
    // A missing square skips just the stored energy; the HUD is still told about the gain and the
    // new total.
    if (CObjectBlock* block = squareOf(square))
        edit(block, [&](stSTRUCT_INFO& info) { info.iBaseCampEnergy = energy; });
    if (CUIHud* hud = g_pObjBoard ? g_pObjBoard->getUIHud(slot) : nullptr)
        hud->energyRecovery(square, gained, energy, serverPnum);
    refresh(slot);
}

void cDominianMap::RECV_NET_UPGRADE_LANDMARK(int delayMs, CStateMachine* sender, int serverPnum, int square,
                                             int level) {
    if (deferred(delayMs, sender, TEL_RECV_NET_UPGRADE_LANDMARK, int32_t{serverPnum}, int32_t{square},
                 int32_t{level}))
        return;
    CObjectBlock* block = squareOf(square);
    if (!inSlots(helper()->GetPNum_ByServPN(serverPnum)) || !block) return;
    // The level is stored before the effects are started, though they also get it as an argument.
    // The field holds 8 bits, hence the cast.
    edit(block, [&](stSTRUCT_INFO& info) { info.cLandMarkLevel = static_cast<int8_t>(level); });
    // A festival square uses its own step to open the new attack value. Either one comes 400 ms
    // after the increase effect that starts at once below.
    if (block->getStructInfo().bFestivalFlag != 0) block->BLOCK_OPEN_ATTACK_AND_FESTIVAL(400, this, level);
    else block->BLOCK_OPEN_ATTACK_INCREASE(400, this, level);
    block->BLOCK_EFFECT_ATTACK_INCREASE(0, this, level);
}

// ---- temporary camps ----

void cDominianMap::RECV_NET_TEMP_BASECAMP_UPDATE(int delayMs, CStateMachine* sender, int serverPnum, int square,
                                                 int level, int attack) {
    if (deferred(delayMs, sender, TEL_RECV_NET_TEMP_BASECAMP_UPDATE, int32_t{serverPnum}, int32_t{square},
                 int32_t{level}, int32_t{attack}))
        return;
    CObjectBlock* block = campSquare(square);
    if (!inSlots(helper()->GetPNum_ByServPN(serverPnum)) || !block) return;
    // Marks the camp as temporary, which from now on steers the drawing to its own art and keeps
    // it out of repairs. HP is not set here.
    edit(block, [&](stSTRUCT_INFO& info) {
        info.bOwnerFlag = 1;
        info.OwnerServPNum = serverPnum;
        info.cBaseCampLevel = static_cast<int8_t>(level);
        info.bTempBaseCamp = 1;
        info.iBaseCampAttack = attack;
    });
    block->BaseTempCampStruct(colourOf(serverPnum), level, true, 0);
}

// The camp is redrawn in the new owner's colour at every level: an owner change that kept the
// old owner's colour would show the camp on the wrong side.
void cDominianMap::RECV_NET_TEMP_BASECAMP_OWNER_CHANGE(int delayMs, CStateMachine* sender, int serverPnum,
                                                       int square) {
    if (deferred(delayMs, sender, TEL_RECV_NET_TEMP_BASECAMP_OWNER_CHANGE, int32_t{serverPnum}, int32_t{square}))
        return;
    CObjectBlock* block = campSquare(square);
    if (!inSlots(helper()->GetPNum_ByServPN(serverPnum)) || !block) return;
    // The level is not part of this message, so the one the square already holds stays and is used
    // for the redraw below.
    edit(block, [&](stSTRUCT_INFO& info) {
        info.OwnerServPNum = serverPnum;
        info.bOwnerFlag = 1;
        info.bTempBaseCamp = 1;
    });
    block->BaseTempCampStruct(colourOf(serverPnum), block->getStructInfo().cBaseCampLevel, true, 0);
}

// ---- bombs ----

void cDominianMap::RECV_NET_SET_BOMBER_CHOOSE(int delayMs, CStateMachine* sender, int serverPnum, bool flag) {
    if (deferred(delayMs, sender, TEL_RECV_NET_SET_BOMBER_CHOOSE, int32_t{serverPnum},
                 uint8_t{flag ? uint8_t{1} : uint8_t{0}}))
        return;
    const CRgnInfo* tables = cGlobal::sharedClass()->getRgnInfo();
    // The bomb limit comes from the tables, so without them no square could be judged and the
    // whole choice is dropped.
    if (!tables || !CInGameData::getMapData()) return;
    const int slot = helper()->GetPNum_ByServPN(serverPnum);
    if (!helper()->IsEnableControlByServerPnum(serverPnum)) {
        if (inSlots(slot)) alarm(slot, kAlarmBombChoice);
        return;
    }
    const int now = helper()->GetMyControlPlayerServerPnumByNowTurn();
    for (int i = 0; i < squareCount(); ++i) {
        CObjectBlock* block = squareOf(i);
        if (!block) continue;
        const stSTRUCT_INFO& info = block->getStructInfo();
        // A target is an active permanent camp of an opponent whose bomb level is still below the
        // top. With a top level of 3, a camp at 2 can be chosen and one at 3 cannot.
        const bool target = checkBasecampActiveBySvrPnum(i, info.OwnerServPNum) && info.OwnerServPNum != now &&
                            isOpponent(now, info.OwnerServPNum) && info.cBomb < tables->GetTopBomberLevel();
        block->changeState(target ? kStateBombTarget : kStateNotSelectable);
    }
    // The squares get their states first, so they are ready to be picked when the popup appears.
    BOARD_POP_SELECT_BOMB_CHOOSE(0, this, serverPnum);
}

void cDominianMap::BOARD_POP_SELECT_BOMB_CHOOSE(int delayMs, CStateMachine* sender, int serverPnum) {
    if (deferred(delayMs, sender, TEL_BOARD_POP_SELECT_BOMB_CHOOSE, int32_t{serverPnum})) return;
    if (CStateMachine* scene = sceneNode()) {
        scene->removeChildByFrontBitTag(kFrontEmoticon);
        // The attack-or-upgrade popup hangs on the scene and is removed there, while the bomb
        // popup is added to the board.
        scene->removeChildWithZorderTag(kPopupZ, kTagCampPopup);
    }
    if (!g_pObjBoard) return;
    if (auto* popup = CDominianBaseBOMBChoosePopUp::node())
        if (popup->initDominianBaseBOMBChoosePopUp()) g_pObjBoard->addChildWithZorderTag(popup, kPopupZ, kTagBombPopup);
}

void cDominianMap::BOARD_POP_SELECT_BOMB_CHOOSE_DELETE(int delayMs, CStateMachine* sender) {
    if (deferred(delayMs, sender, TEL_BOARD_POP_SELECT_BOMB_CHOOSE_DELETE)) return;
    if (CStateMachine* scene = sceneNode()) scene->removeChildByFrontBitTag(kPopupZ);
}

void cDominianMap::RECV_NET_SET_BOMBER_UPDATE(int delayMs, CStateMachine* sender,
                                              const SScSetBomberUpdateMessage& record) {
    if (deferred(delayMs, sender, TEL_RECV_NET_SET_BOMBER_UPDATE, record)) return;
    CObjectBlock* block = squareOf(record.iRgnNum);
    if (!block) return;
    const SScSetBomberUpdate effect{record.iSvrPNum, record.iRgnNum, record.iBombCnt, record.bFlag};
    int effectDelay = 0;
    // A count of 1 shows the info popup and starts the effect at once. A higher count waits for
    // the length kept from the previous update plus 100 ms: after 1500 the next effect starts at
    // 1600.
    if (record.iBombCnt == 1) {
        CStateMachine* scene = sceneNode();
        auto* popup = CDominianBombInfoPopUp::node();
        if (popup && scene && popup->initDominianBombInfoPopUp()) {
            closeLater(popup);
            scene->addChild(popup, kPopupZ);
        }
    } else {
        effectDelay = m_bombEffectDelay + 100;
    }
    // What the square returns is kept for the next update (a delayed effect tells no length).
    m_bombEffectDelay = block->BLOCK_EFFECT_BOMB(effectDelay, this, effect);
    setBombAnchor(record.iRgnNum, block->getBlockCenterByBoard());
    BOARD_POP_SELECT_BOMB_CHOOSE_DELETE(0, this);
}

void cDominianMap::BOARD_POP_SELECT_BUILD_CHOOSE(int delayMs, CStateMachine* sender, int value) {
    // Always posts a message, even for a delay of 0, and does no work of its own.
    postArgs(delayMs, sender, TEL_BOARD_POP_SELECT_BUILD_CHOOSE, int32_t{value});
}

void cDominianMap::BOARD_POP_SELECT_BUILD_CHOOSE_DELETE(int delayMs, CStateMachine* sender) {
    if (deferred(delayMs, sender, TEL_BOARD_POP_SELECT_BUILD_CHOOSE_DELETE)) return;
    if (CStateMachine* scene = sceneNode()) scene->removeChildByFrontBitTag(kPopupZ);
}

// ---- camps lost ----

// A destroyed camp shows the destroyed art of its own kind, on its own square only.
void cDominianMap::BOARD_BASECAMP_DISTORY(int delayMs, CStateMachine* sender, int square, int level) {
    // The level travels with the call, while colour and kind are read from the square when this
    // runs. Callers that pass a delay thus get the owner as it is at that later time.
    if (deferred(delayMs, sender, TEL_BOARD_BASECAMP_DISTORY, int32_t{square}, int32_t{level})) return;
    CObjectBlock* block = campSquare(square);
    if (!block) return;
    const stSTRUCT_INFO& info = block->getStructInfo();
    const int colour = colourOf(info.OwnerServPNum);
    // The false argument asks for the destroyed art; the steps that build or redraw a camp pass
    // true.
    if (info.bTempBaseCamp != 0) block->BaseTempCampStruct(colour, level, false, 0);
    else block->BaseCampStruct(colour, level, false, 0);
}

// First half of losing camps in a square change: notes which of the player's camps are affected
// and takes over the new ownership. lostCamps then shows the losses, and needs these notes to know
// which empty camp squares have just fallen.
void cDominianMap::markLostCamps(const char* body, int length) {
    constexpr int kRecordBytes = static_cast<int>(sizeof(stSTRUCT_INFO));
    // The body is a 4-byte player number followed by one record for each of kMaxSquares squares. A
    // shorter one is refused whole, so no record is read past its end.
    if (!body || length < 4 + kMaxSquares * kRecordBytes) return;
    const int player = at<int32_t>(body, 0);
    const int count = squareCount() < kMaxSquares ? squareCount() : kMaxSquares;
    // Three limits meet here: the squares on the map, the records in the body and the size of the
    // arrays that hold the notes.
    for (int i = 0; i < count && i < kSquares; ++i) {
        CObjectBlock* block = campSquare(i);
        if (!block) continue;
        const stSTRUCT_INFO& held = block->getStructInfo();
        // Just camps that this player holds before the change are noted; squares of others keep
        // their data even if the body has records for them.
        if (held.bOwnerFlag == 0 || held.OwnerServPNum != player) continue;
        m_lostCamp[i] = 1;
        // The level is saved because the destroyed art needs it later, when lostCamps runs.
        m_lostCampLevel[i] = static_cast<uint8_t>(held.cBaseCampLevel);
        // Records follow the player number in square order: with a record size of R, square 3
        // starts at byte 4 + 3 * R.
        const auto incoming = at<stSTRUCT_INFO>(body, 4 + i * kRecordBytes);
        // Two fields are taken from the record. Level, HP and the rest keep the values the client
        // already has.
        edit(block, [&](stSTRUCT_INFO& info) {
            info.bOwnerFlag = incoming.bOwnerFlag;
            info.OwnerServPNum = incoming.OwnerServPNum;
        });
    }
}

// Second half of the square change: shows the fall of the camps that markLostCamps noted and that
// now have no owner.
void cDominianMap::lostCamps(int serverPnum) {
    const int slot = helper()->GetPNum_ByServPN(serverPnum);
    if (!inSlots(slot)) return;
    for (int i = 0; i < squareCount() && i < kSquares; ++i) {
        CObjectBlock* block = campSquare(i);
        if (!block) continue;
        // A camp that has an owner was not destroyed but kept or handed over, so its note is
        // dropped without an effect.
        if (block->getStructInfo().bOwnerFlag != 0) {
            m_lostCamp[i] = 0;
            continue;
        }
        // An empty camp square without a note was empty before, and must not burn now.
        if (m_lostCamp[i] == 0) continue;
        block->BLOCK_EFFECT_BOMB_FIRE_EFFECT(0, nullptr, i, 0, 1.0, 0);
        BOARD_BASECAMP_DISTORY(0, this, i, m_lostCampLevel[i]);
        edit(block, [](stSTRUCT_INFO& info) { info.bOwnerFlag = 0; });
        // Clearing the note makes a second call harmless: the same camp does not fall twice.
        m_lostCamp[i] = 0;
        m_lostCampLevel[i] = 0;
    }
    refresh(slot);
}

// Takes down the player's camps, permanent and temporary alike, in one step. It judges by the
// current owner and needs no notes from markLostCamps.
void cDominianMap::bankruptcy(int serverPnum) {
    const int slot = helper()->GetPNum_ByServPN(serverPnum);
    if (!inSlots(slot)) return;
    for (int i = 0; i < squareCount(); ++i) {
        CObjectBlock* block = campSquare(i);
        if (!block || !checkAllBasecampActiveBySvrPnum(i, serverPnum)) continue;
        block->BLOCK_EFFECT_BOMB_FIRE_EFFECT(0, nullptr, i, 0, 1.0, 0);
        // Runs before the owner flag is cleared, while the square still describes the camp that
        // falls.
        BOARD_BASECAMP_DISTORY(0, this, i, block->getStructInfo().cBaseCampLevel);
        edit(block, [](stSTRUCT_INFO& info) { info.bOwnerFlag = 0; });
    }
    refresh(slot);
    // Zeros for square, gain and energy go to the HUD, since the player has no camp left to hold
    // energy.
    if (CUIHud* hud = g_pObjBoard ? g_pObjBoard->getUIHud(slot) : nullptr) hud->energyRecovery(0, 0, 0, serverPnum);
}

// ---- the defence bonus of tour and beach squares ----

void cDominianMap::tourDefence(const char* body) {
    // Reads fixed positions without being given a length, so the caller must pass at least 26
    // bytes. A value other than 0 in bytes 23 to 25 means no defence bonus is shown.
    if (body[23] != 0 || body[24] != 0 || body[25] != 0) return;
    const int paid = at<int32_t>(body, 4);
    CObjectBlock* square = squareOf(paid);
    if (!square || !isTourOrBeach(square->getRgnType()) || !g_pObjBoard) return;
    const stSTRUCT_INFO& info = square->getStructInfo();
    const int tolls = info.iPayTollCnt;
    // A square where no toll has been paid yet gives no bonus.
    if (tolls < 1) return;
    const engine::Vec2 at = square->getBlockOriginByBoard() + engine::Vec2(0, 10);
    for (int i = 0; i < squareCount(); ++i) {
        // The bonus goes to the permanent camps of the toll square's owner, with one effect for
        // each of them.
        if (!checkBasecampActiveBySvrPnum(i, info.OwnerServPNum)) continue;
        char scene[32];
        // The scene name joins the toll square's side, counted from 1, with the camp's square. The
        // first toll on side index 1 with a camp on square 16 gives buff1_2_16; from the second
        // toll on it is buff2_2_16.
        std::snprintf(scene, sizeof scene, tolls == 1 ? "buff1_%d_%d" : "buff2_%d_%d", square->getSide() + 1, i);
        boardOneShot(kBuffFile, scene, at, false);
        // The info popup belongs to the first toll alone; later ones show just the effect.
        if (tolls != 1) continue;
        CStateMachine* stage = sceneNode();
        auto* popup = CDominianDeffenceInfoPopUp::node();
        if (!stage || !popup || !popup->initDominianDeffenceInfoPopUp()) continue;
        closeLater(popup);
        // An owner with several camps passes here once for each, so the earlier popup is replaced
        // and one remains.
        stage->removeChildWithZorderTag(kPopupZ, kTagDefencePopup);
        stage->addChildWithZorderTag(popup, kPopupZ, kTagDefencePopup);
    }
}
