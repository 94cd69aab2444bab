/*
 * Plays the conquest map's moves for the script system: telegrams come in through OnMessage and
 * taps on squares through ClickBlock, and both change the squares' records and start the matching
 * effects, popups and sends. The three kinds of attack telegram meet in attackRun, which lays out
 * a whole attack on one time line in milliseconds. A square's stSTRUCT_INFO is copied, edited and
 * written back before the square is redrawn. The bomb and repair popups are kept in members from
 * the telegram that opens them until the tap that answers them.
 */
#include "cScriptDominianMap.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/defaulTel.h"
#include "screens/InGame/Maps/Conquest/CDominianBaseAttackORUpgradeChoosePopUp.h"
#include "screens/InGame/Board/BlockTelegrams.h"
#include "screens/InGame/Maps/Conquest/CDominianBaseBOMBChoosePopUp.h"
#include "screens/InGame/Maps/Conquest/CDominianBombInfoPopUp.h"
#include "screens/InGame/Maps/Conquest/CDominianStartBuildOrRepairChoosePopUp.h"
#include "screens/InGame/Maps/Conquest/DominianRecords.h"
#include "screens/InGame/Maps/Conquest/cDominianMap.h"
#include "screens/InGame/cInGameHelper.h"
#include "wire/NetProtocol.h"
#include "screens/Script/ScriptMatchAccess.h"
#include "screens/Script/ScriptMatchRecords.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/PosType.h"
#include "model/cSoundManager.h"
#include "model/Data/RgnRecords.h"

namespace {

constexpr const char* kConquerNumFile = "spr/GameConquerNum.zqspr";
constexpr const char* kWarningFile = "spr/GameEffectFinishWarning.zqspr";
constexpr const char* kDiceNumFile = "spr/GameEffectDiceNum.zqspr";
constexpr const char* kSinglePlayFile = "spr/SinglePlay.zqspr";
constexpr const char* kBuffFile = "spr/GameEffectBuff.zqspr";
constexpr int kPopupZ = 0x4000;
constexpr int kPopupFrontBit = 0x80000;
constexpr int kPointerZ = 0x200000;
constexpr int kTagUpgradeNotice = 16;
constexpr int kTagBombNotice = 19;
constexpr int kTagRepairPopup = 18;
// How long attackRun holds back its closing steps after a camp has fallen.
constexpr int kDestroyedMs = 2000;
// The bomb and repair states have the same numbers as the tap kinds 16 and 18, under which
// ClickBlock places a bomb and repairs the camp.
constexpr int kStateBombTarget = 16;
constexpr int kStateRepair = 18;
constexpr int kStateNotSelectable = 20;
constexpr int kSoundChoice = 41;
// Telegram 1001: the dice button was pressed.
constexpr int kTelDiceButton = 1001;
// Telegram 267: a square's camp HP change.
constexpr int kTelCampHpChange = 267;
// Button ids handed to setButtonClick with false once their step is done: bomb placed, camp
// repaired, camp destroyed.
constexpr int kButtonBomb = 103;
constexpr int kButtonRepair = 104;
constexpr int kButtonDestroyed = 106;
// The four fortress marks: (square, mark).
constexpr int kFortressMarks[4][2] = {{4, 0}, {20, 1}, {12, 2}, {28, 3}};

template <typename T>
T arg(const defaulTel* tel, size_t offset) {
    // The value starts at zero, so a read that writes nothing yields 0. T has to match the width
    // stored at that byte offset: the HP telegram, for one, holds an int32 at 0 and single bytes
    // at 4 and 5.
    T value{};
    tel->get(offset, &value);
    return value;
}

CSceneGame* matchScene() {
    return scriptmatch::scene();
}

cDominianMap* conquestMap() {
    return scriptmatch::conquestMap();
}

int squareCount() {
    return scriptmatch::squareCount();
}

int squaresPerSide() {
    const stMapRgnInfo* map = CInGameData::getMapData();
    // The fallback of 10 also covers a count of zero or less, so attackRun can divide by the
    // result. A square's side is its index divided by this number: with 8 squares per side, square
    // 20 lies on side 2, counted from 0.
    return map && map->iLineBlockCount > 0 ? map->iLineBlockCount : 10;
}

CObjectBlock* squareOf(int index) {
    return scriptmatch::square(index);
}

int ownServer() {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    // Without a helper the answer is -1, which the sending code tests for so that nothing is sent
    // in the name of a player who is not there.
    return helper ? helper->GetMyPlayerInfoServerPnum() : -1;
}

int colourOf(int serverPnum) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    return helper ? helper->GetColorBySvrPNum(serverPnum) : 0;
}

bool isCamp(const CObjectBlock* block) {
    // Null counts as no camp, so callers can pass squareOf's result straight in and use the block
    // once this has answered true.
    return block && block->getRgnType() == PosType_BaseCamp;
}

CUIHud* hudOf(int slot) {
    return g_pObjBoard ? g_pObjBoard->getUIHud(slot) : nullptr;
}

void removeGuide(CObjectBlock* block) {
    // The guide hangs on the square's parent, not on the square itself, and its tag is built from
    // the side number, so squares on one side share a tag.
    if (engine::Node* parent = block ? block->getParent() : nullptr)
        parent->removeChildByTag(CObjectBlock::kDestroyGuideZ + block->getSide(), true);
}

// A warning scene on the match scene at 0x4000, tag 0; its length in ms (0 without it).
int warning(CSceneGame* scene, const char* name) {
    CCZqSpriteACT* sprite = CCZqSpriteACT::spriteMultiSceneWithFile(kWarningFile, name);
    if (!sprite) return 0;
    // The animation length is in seconds, while the returned lead time is in milliseconds: 1.5
    // gives 1500. The sprite plays once and leaves after that same length.
    const float length = sprite->aniGetLength();
    sprite->aniSetPlayLoop(false);
    sprite->playAnimation();
    sprite->timeToSayGoodbye(length);
    scene->addChildWithZorderTag(sprite, kPopupZ, 0);
    return static_cast<int>(length * 1000.0f);
}

void weakPointSprite(CSceneGame* scene, const char* name, int track) {
    CCZqSpriteACT* sprite = CCZqSpriteACT::spriteMultiSceneWithFile(kConquerNumFile, name);
    // Leaving here keeps the weak point already on screen, because the old sprite is removed by
    // its tag only after the new one has been made.
    if (!sprite) return;
    sprite->aniSetPlayLoop(false);
    sprite->playAnimation();
    // The number's track is found by name: for "WeakPoint_small" it is "WeakPoint_smallweak_num".
    // When the track is missing the sprite still plays, with its number unchanged.
    const int no = sprite->aniGetTrackNo((std::string(name) + "weak_num").c_str());
    if (no >= 0) sprite->SetTrackSceneChangeScene(no, track);
    scene->removeChildByTag(cScriptDominianMap::kTagWeakPoint, true);
    scene->addChild(sprite, cScriptDominianMap::kWeakPointZ, cScriptDominianMap::kTagWeakPoint);
}

}  // namespace

// ---- telegrams ----

void cScriptDominianMap::OnMessage(const defaulTel* tel) {
    // The handlers below use matchScene() without a null test of their own and rely on this check,
    // so a new caller of them needs the same one.
    if (!tel || !matchScene()) return;
    cDominianMap* map = conquestMap();
    if (!map) return;
    switch (tel->msgId) {
    case kTelCampHpChange:
        // The telegram carries no square: the change goes to kAttackedCamp, with the new HP at
        // offset 0 and the two flags behind it.
        if (CObjectBlock* camp = squareOf(kAttackedCamp))
            camp->BLOCK_BASECAMP_HP_CHANGE(0, nullptr, arg<int32_t>(tel, 0), arg<uint8_t>(tel, 4) != 0,
                                           arg<uint8_t>(tel, 5) != 0);
        return;
    case cDominianMap::TEL_MAP_ATTACT_BASECAMP: return fakedAttack(map);
    // The delayed shots of an attack run fire at once; their dice factor is not read.
    case cDominianMap::TEL_BOARD_BASECAMP_ATTACK:
        // The offsets follow the arguments attackRun gives the same call: colour, firing square
        // and target at 0, 4 and 8, the camp kind at 24 and the attack kind at 28. The null
        // pointer means no end time is asked for.
        map->BOARD_BASECAMP_ATTACK(0, map, arg<int32_t>(tel, 0), arg<int32_t>(tel, 4), arg<int32_t>(tel, 8),
                                   arg<int32_t>(tel, 24), arg<int32_t>(tel, 28), nullptr, 1.0);
        return;
    case cDominianMap::TEL_BOARD_LANDMARK_ATTACK:
        map->BOARD_LANDMARK_ATTACK(0, map, arg<int32_t>(tel, 0), arg<int32_t>(tel, 4), arg<int32_t>(tel, 8),
                                   arg<int32_t>(tel, 28), nullptr, 1.0);
        return;
    case cDominianMap::TEL_BOARD_NORMAL_ATTACK:
        map->BOARD_NORMAL_ATTACK(0, nullptr, arg<int32_t>(tel, 0), arg<int32_t>(tel, 4), arg<int32_t>(tel, 8),
                                 arg<int32_t>(tel, 28), nullptr, 0.0);
        return;
    case cDominianMap::TEL_SEND_LINE_ATTACT_BASECAMP_EFFECT:
        if (CObjectBlock* block = squareOf(arg<int32_t>(tel, 4))) {
            // Closes the gauge that attackRun opened on the target; offset 4 holds the target
            // square, behind the player's server number.
            block->closeHpGauge();
            block->setCampBuff(false);
        }
        return;
    case cDominianMap::TEL_RECV_NET_BASE_ATTACK_ASK_UPDATE: return criticalAttack(map, tel);
    case cDominianMap::TEL_RECV_NET_SET_BOMBER_CHOOSE: return bombSelect(map, tel);
    case cDominianMap::TEL_RECV_NET_SET_BOMBER_UPDATE: return bombArrange(map, tel);
    case cDominianMap::TEL_RECV_NET_START_POS_CHOOSE: return baseCampRepairPopup(map, tel);
    case cDominianMap::TEL_RECV_NET_SET_RECOVERY_ENERGY: return energyRecovery(tel);
    case cDominianMap::TEL_RECV_NET_TEMP_BASECAMP_OWNER_CHANGE: return tempCampOwnerChange(tel);
    case cDominianMap::TEL_RECV_NET_TEMP_BASECAMP_UPDATE: return tempCampUpdate(tel);
    case cDominianMap::TEL_BOARD_POP_SELECT_BASE_ATTACK_OR_UPGRADE_NOTICE: return attackOrUpgradeNotice(map);
    case cDominianMap::TEL_BOARD_POP_SELECT_BASE_UPGRADE_CHOOSE: return upgradeBaseCamp(map);
    case cDominianMap::TEL_BOARD_BUILD_BASECAMP: return buildBaseCamps();
    case cDominianMap::TEL_BOARD_POP_SELECT_BOMB_CHOOSE: return bombPopup();
    case cDominianMap::TEL_BOARD_BASECAMP_DISTORY:
        // The button is released even when destroy finds no map or square and returns early.
        destroy(tel);
        if (g_pScriptSystem) g_pScriptSystem->setButtonClick(kButtonDestroyed, false);
        return;
    case cDominianMap::TEL_BOARD_MYBASECAMP_ARRIVAL_MARK:
        map->BOARD_MYBASECAMP_ARRIVAL_MARK(0, map, arg<int32_t>(tel, 0), true, arg<int32_t>(tel, 8));
        return;
    case cDominianMap::TEL_RECV_NET_BASE_ATTACK_UPDATE: {
        SScAttackBaseCampUpdate record;
        std::memset(static_cast<void*>(&record), 0, sizeof record);
        if (!tel->get(0, &record)) return;
        // The -1 stands for no attacking square; attackRun reads that argument for a temporary
        // camp's attack alone, where the side of the attacking camp picks the squares that fire.
        return attackRun(map, kAllAttack, record.iSvrPNum, -1, record.iTargetRgnNum, record.iNewHp,
                         record.iAllAttack == 1);
    }
    case cDominianMap::TEL_RECV_NET_LINEATTACK_BASECAMP_UPDATE: {
        SScLineAttackBaseCamp record;
        std::memset(static_cast<void*>(&record), 0, sizeof record);
        if (!tel->get(0, &record)) return;
        return attackRun(map, kLineAttack, record.iSvrPNum, -1, record.iTargetRgnNum, record.iNewHp, false);
    }
    case cDominianMap::TEL_RECV_NET_TEMP_BASECAMP_ATTACK_UPDATE: {
        SScTempAttackBaseCamp record;
        std::memset(static_cast<void*>(&record), 0, sizeof record);
        if (!tel->get(0, &record)) return;
        return attackRun(map, kTempAttack, record.iSvrPNum, record.iTempRgnNum, record.iTargetRgnNum, record.iNewHp,
                         false);
    }
    case kTelDiceButton:
        // The four fortress squares get the call with false, where the arrival telegram above
        // passes true for one square.
        for (const auto& mark : kFortressMarks) map->BOARD_MYBASECAMP_ARRIVAL_MARK(0, map, mark[0], false, mark[1]);
        return;
    default: return;
    }
}

void cScriptDominianMap::fakedAttack(cDominianMap* map) {
    // Plays a complete attack on kAttackedCamp from records filled in here: an all attack by
    // server number 0 with dice 2 and 4 that leaves the camp at 0 HP, followed by the matching
    // dice result.
    CSceneGame* scene = matchScene();
    scene->removeChildByTag(kTagWeakPoint, true);
    if (CUIHud* hud = hudOf(0)) hud->energyRecovery(0, 0, 0, 0);
    auto record = SScAttackBaseCampUpdate{};
    std::memset(static_cast<void*>(&record), 0, sizeof record);
    record.iSvrPNum = 0;
    record.iDice1 = 2;
    record.iDice2 = 4;
    record.iDiceBonus = 0;
    record.iAllAttack = 1;
    record.iReserved = 4000;
    record.iNewHp = 0;
    record.iTargetRgnNum = kAttackedCamp;
    record.bCardFlag = 0;
    // The skill records are cleared after the memset; the other way round, the memset would
    // overwrite whatever Clear had set.
    record.stSkill.Clear();
    record.stSkill2.Clear();
    map->RECV_NET_BASE_ATTACK_UPDATE(3000, map, record);
    weakPointSprite(scene, "WeakPoint_small", 5);
    if (CUIHud* hud = hudOf(0)) hud->energyRecovery(0, 0, 0, 0);
    CUIHud::showAttackInfo(0);
    SScDoneThrowDice done;
    std::memset(static_cast<void*>(&done), 0, sizeof done);
    done.iSvrPNum = 0;
    done.iDiceCount = 2;
    done.iDice1 = 2;
    done.iDice2 = 4;
    done.iThrowCount = 4;
    for (ACTIVE_SKILL_INFO* skill : {&done.stSkillDiceFirstDouble, &done.stSkillDiceGage, &done.stSkillDiceValueBooster,
                                     &done.stSkillDiceRondelMoney, &done.stSkillDiceAbility,
                                     &done.stSkillDiceReverseMove})
        skill->Clear();
    // The record goes through the map's receive path as raw bytes with its size, so it has to be
    // filled completely first. The bytes are a local of this function and last only until it
    // returns.
    map->OnReceive(netid::SC_DONE_THROW_DICE, reinterpret_cast<char*>(&done), static_cast<int>(sizeof done));
}

void cScriptDominianMap::criticalAttack(cDominianMap* map, const defaulTel* tel) {
    const int server = arg<int32_t>(tel, 0);
    const int weak = arg<int32_t>(tel, 4);
    const int guide = arg<int32_t>(tel, 8);
    CSceneGame* scene = matchScene();
    // The telegram counts weak points from 1 and the number track's scenes count from 0, so a weak
    // point of 3 shows scene 2.
    weakPointSprite(scene, "conquer_WeakPoint2", weak - 1);
    cInGameHelper* helper = cInGameHelper::sharedClass();
    if (CInGameData::getMapData()) {
        for (int i = 0; i < squareCount(); ++i) {
            CObjectBlock* block = squareOf(i);
            // Of the other camps, those that are owned and not temporary lose their guide. The
            // attacked camp is passed over, as its guide is set right after the loop.
            if (i == kAttackedCamp || !isCamp(block)) continue;
            const stSTRUCT_INFO& info = block->getStructInfo();
            if (info.bOwnerFlag != 0 && info.bTempBaseCamp == 0) removeGuide(block);
        }
    }
    const int slot = helper ? helper->GetPNum_ByServPN(server) : -1;
    if (CObjectBlock* target = squareOf(kAttackedCamp))
        target->BLOCK_BASECAMP_DESTROY_GUIDE(0, map, slot, guide, true);
    // The attacker's own screen gets its dice button and loses the energy effect; on the other
    // screens the alarm over the attacker's piece is taken away instead.
    if (server == ownServer()) {
        map->BOARD_ATTACK_VISIBLE_DICE_BTN(0, map, 0);
        if (CUIHud* hud = hudOf(0)) hud->energyEffectEnable(false, 0);
    } else if (helper && helper->CheckPlayer(slot, false)) {
        if (CObjectPlayer* piece = helper->GetPlayer(slot, false)) piece->PLAYER_DELETE_ALARM(0, map, false);
    }
}

// An attack run of the three kinds: its opening, the target's mark and gauge, the counted square
// shots, the camp shots from a second before the squares' last end, the target's new HP and fall,
// the normal damage and the closing sends at the camps' end.
void cScriptDominianMap::attackRun(cDominianMap* map, AttackKind kind, int attacker, int attacking, int target,
                                   int newHp, bool allAttackFlag) {
    CSceneGame* scene = matchScene();
    const int perSide = squaresPerSide();
    const int colour = colourOf(attacker);
    int lead = 0;
    double factor = 1.0;
    if (kind == kLineAttack) {
        lead = warning(scene, "Attack_walkieTalkie1");
    } else if (kind == kTempAttack) {
        lead = warning(scene, "Attack_Lineattack");
    } else {
        scene->removeChildByTag(kTagWeakPoint, true);
        // The factor is read for an all attack alone: 2.0 with the flag, 0.0 without it. Without
        // the flag there is also no opening, so the lead stays 0 until the fixed pause is added
        // below.
        factor = allAttackFlag ? 2.0 : 0.0;
        if (allAttackFlag) lead = allAttackOpening(scene);
    }
    // A temporary camp's attack takes its side from the attacking square, the other kinds from the
    // target. Sides count from 0 here and from 1 in the line and target effects, which is why 1 is
    // added in those calls.
    const int side = (kind == kTempAttack ? attacking : target) / perSide;
    map->attackTargetEffect(target / perSide + 1, colour);
    CObjectBlock* targetBlock = squareOf(target);
    if (targetBlock) targetBlock->openHpGauge();
    // The first shot waits for the opening and a further 400 ms: a warning of 2000 ms gives a lead
    // of 2400, and a missing warning sprite gives 400.
    lead += 400;
    if (kind == kAllAttack && g_pObjBoard)
        for (int s = 1; s <= 4; ++s) g_pObjBoard->ReadyAttackLineEffect(s, 1);
    // The square shots, 300 ms apart; a line attack's landmark squares keep their turn silently.
    int squareEnd = 0;
    int n = 0;
    int normals = 0;
    int landmarks = 0;
    for (int i = 0; i < squareCount(); ++i) {
        CObjectBlock* block = squareOf(i);
        if (!block || !block->isSrvPNumProperty(attacker)) continue;
        // In a temporary camp's attack only the squares on the attacking camp's side take part, so
        // the others must not use up a turn.
        if (kind == kTempAttack && i / perSide != side) continue;
        const bool landmark = block->getStructInfo().stStruct[4] != 0;
        // The turn is counted before a line attack skips its landmarks. With a lead of 400 and the
        // squares normal, landmark, normal, the shots start at 400 and 1000, and 700 stays empty.
        const int at = lead + 300 * n++;
        const int attackKind = kind == kAllAttack ? 3 : 1;
        const double shotFactor = kind == kAllAttack ? factor : (kind == kTempAttack ? 1.0 : 0.0);
        if (landmark && kind == kLineAttack) continue;
        if (kind != kLineAttack) block->AttackReadyEffectVisible(true);
        int shotEnd = 0;
        if (landmark) {
            ++landmarks;
            map->BOARD_LANDMARK_ATTACK(at, map, colour, i, target, attackKind, &shotEnd, shotFactor);
        } else {
            ++normals;
            map->BOARD_NORMAL_ATTACK(at, map, colour, i, target, attackKind, &shotEnd, shotFactor);
        }
        // Each shot reports its own end time, and the latest one is kept, since it decides when
        // the camps begin.
        squareEnd = std::max(squareEnd, shotEnd);
    }
    // An all attack has already lit all four sides before the loop; the other kinds light just the
    // side they work from.
    if (g_pObjBoard && kind != kAllAttack) g_pObjBoard->ReadyAttackLineEffect(side + 1, kind == kLineAttack ? 2 : 1);
    // The camp shots.
    const int campStart = squareEnd > 0 ? squareEnd - 1000 : lead;
    int end = 0;
    int camps = 0;
    for (int i = 0; i < squareCount(); ++i) {
        const CObjectBlock* block = squareOf(i);
        if (!block) continue;
        bool active = false;
        // Each kind has its own test for which camps fire. A temporary camp's attack also demands
        // the attacking side, in step with the square loop above.
        if (kind == kLineAttack) active = cDominianMap::checkBasecampActiveBySvrPnum(i, attacker);
        else if (kind == kTempAttack) active = i / perSide == side && cDominianMap::checkTempBasecampActiveBySvrPnum(i, attacker);
        else active = cDominianMap::checkAllBasecampActiveBySvrPnum(i, attacker);
        if (!active) continue;
        ++camps;
        int campKind = 5;
        // In an all attack, camps that do not pass the temporary camp test fire as kind 4 and the
        // rest as 5. The other two kinds of attack send 5 for each camp.
        if (kind == kAllAttack && !cDominianMap::checkTempBasecampActiveBySvrPnum(i, attacker)) campKind = 4;
        const int attackKind = kind == kAllAttack ? 3 : 1;
        const double campFactor = kind == kAllAttack ? factor : 1.0;
        map->BOARD_BASECAMP_ATTACK_READY(0, map, colour, i, target, nullptr);
        int campEnd = 0;
        map->BOARD_BASECAMP_ATTACK(campStart, map, colour, i, target, campKind, attackKind, &campEnd, campFactor);
        // The end of the last camp shot is the moment from which the fall, the HP change and the
        // closing sends below are timed.
        end = std::max(end, campEnd);
        if (kind == kLineAttack && g_pObjBoard) g_pObjBoard->ReadyAttackLineEffect(i / perSide + 1, 3);
    }
    int oldHp = 0;
    if (targetBlock) {
        stSTRUCT_INFO info = targetBlock->getStructInfo();
        oldHp = info.iBaseCampCurHp;
        // The record takes the new HP now, while the shots are still to come, so the old value is
        // set as the shown one. The change on screen follows with BLOCK_BASECAMP_HP_CHANGE at the
        // end of the run.
        targetBlock->setShownBaseCampHp(oldHp);
        info.iBaseCampCurHp = newHp;
        targetBlock->setStructInfo(info);
        map->deffenceBuffEffect(target / perSide, target);
        if (newHp <= 0) {
            map->BOARD_BASECAMP_DISTORY(end, map, target, info.cBaseCampLevel);
            // Moving the end on lets the fall play out first: with the last camp shot ending at
            // 5000, the fall starts at 5000 and the HP change and closing sends come at 7000.
            end += kDestroyedMs;
        }
    }
    // The normal damage; a run without attacks did none.
    int damage = kAllAttackDamage;
    if (kind != kAllAttack) {
        // The lost HP is shared out by weight: a normal square counts 1, a landmark 2 and a camp
        // 5; a line attack leaves out its silent landmarks. From 1000 to 400 HP with 3 normal
        // squares, 1 landmark and 1 camp in a temporary camp's attack, the divisor is 10 and the
        // normal damage 60. The division drops any remainder, and a divisor of 0 gives 0.
        const int divisor = kind == kLineAttack ? normals + 5 * camps : normals + 2 * landmarks + 5 * camps;
        damage = divisor > 0 ? (oldHp - newHp) / divisor : 0;
    }
    map->setNormalDamage(damage);
    const int own = ownServer();
    if (kind != kAllAttack) {
        if (targetBlock) targetBlock->BLOCK_BASECAMP_HP_CHANGE(end, map, newHp, false, true);
        if (own == -1) return;
        // A temporary camp's attack sends its own closing effect and then the line attack's as
        // well.
        if (kind == kTempAttack) map->SEND_TEMP_BACECAMP_EFFECT(end, map, own, target);
        map->SEND_LINE_ATTACT_BASECAMP_EFFECT(end, map, own, target);
        return;
    }
    map->BOARD_ATTACK_INVISIBLE_DICE_BTN(0, map);
    for (int i = 0; i < squareCount(); ++i) {
        CObjectBlock* camp = squareOf(i);
        // Here the guides of all owned camps go, the temporary ones and the target's included,
        // since the choice they belonged to is over.
        if (isCamp(camp) && camp->getStructInfo().bOwnerFlag != 0) removeGuide(camp);
    }
    if (own != -1) map->SEND_ATTACT_BASECAMP_EFFECT(end, map, own, target, attacker);
    if (g_pObjBoard) g_pObjBoard->BOARD_STOP_TIMER(0, nullptr);
    if (targetBlock) targetBlock->BLOCK_BASECAMP_HP_CHANGE(end, map, newHp, false, true);
}

// The all attack's success popup and its warning, played after the popup; their length in ms.
int cScriptDominianMap::allAttackOpening(CSceneGame* scene) {
    CCZqPopupX* popup = CCZqPopupX::simplePopup(kDiceNumFile, "conquer_attack_success", false);
    // Without the popup the warning is not made either, and the attack starts without an opening.
    if (!popup) return 0;
    const float popupLength = popup->aniGetMainSprLength();
    int lead = static_cast<int>(popupLength * 1000.0f);
    if (CCZqSpriteACT* sprite = CCZqSpriteACT::spriteMultiSceneWithFile(kWarningFile, "Attack_Allattack")) {
        const float length = sprite->aniGetLength();
        // The warning joins the scene at once but stays hidden until the popup has finished. Its
        // lifetime therefore covers both: a popup of 2.0 s and a warning of 1.5 s make it leave
        // after 3.5 s, and the returned lead is 3500.
        sprite->setVisible(false);
        sprite->runAction(engine::Sequence::create(
            {engine::DelayTime::create(popupLength), engine::CallFuncN::create([](engine::Node* n) {
                 // The action runs on the sprite itself, so the node passed in is that sprite and
                 // the cast holds.
                 static_cast<CCZqSpriteACT*>(n)->playAnimationVisible();
             })}));
        sprite->timeToSayGoodbye(popupLength + length);
        scene->addChildWithZorderTag(sprite, kPopupZ, 0);
        lead += static_cast<int>(length * 1000.0f);
    }
    popup->timeToSayGoodbye(popupLength, nullptr);
    scene->addChildWithZorderTag(popup, kPopupZ, 0);
    return lead;
}

void cScriptDominianMap::bombSelect(cDominianMap* map, const defaulTel* tel) {
    if (!CInGameData::getMapData()) return;
    const int server = arg<int32_t>(tel, 0);
    cInGameHelper* helper = cInGameHelper::sharedClass();
    if (!helper) return;
    // Another player's choice shows here only as an alarm over that player's piece; the squares
    // and the popup are for the player who has to choose.
    if (server != ownServer()) {
        const int slot = helper->GetPNum_ByServPN(server);
        if (helper->CheckPlayer(slot, false))
            if (CObjectPlayer* piece = helper->GetPlayer(slot, false)) piece->PLAYER_ALARM(0, map, 50, 0);
        return;
    }
    const CRgnInfo* rgn = cGlobal::sharedClass()->getRgnInfo();
    // Without region data the top level is 0, and no camp whose bomb level is 0 or more can then
    // be a target.
    const int topLevel = rgn ? rgn->GetTopBomberLevel() : 0;
    const bool room = cGlobal::sharedClass()->getRoomInfo() != nullptr;
    for (int i = 0; i < squareCount(); ++i) {
        CObjectBlock* block = squareOf(i);
        if (!block) continue;
        const stSTRUCT_INFO& info = block->getStructInfo();
        const int owner = info.OwnerServPNum;
        const int ownerSlot = helper->GetPNum_ByServPN(owner);
        // A target is a permanent camp of an opponent who is in the game, with a bomb level still
        // below the top. All other squares are made not selectable, so each square gets a new
        // state on every call.
        const bool target = isCamp(block) && info.bOwnerFlag != 0 && owner != server && info.bTempBaseCamp == 0 &&
                            info.cBomb < topLevel && ownerSlot >= 0 && helper->GetPlayerInfo(ownerSlot) && room &&
                            cDominianMap::isOpponent(server, owner);
        block->changeState(target ? kStateBombTarget : kStateNotSelectable);
    }
    map->BOARD_POP_SELECT_BOMB_CHOOSE(0, map, server);
}

void cScriptDominianMap::bombArrange(cDominianMap* map, const defaulTel* tel) {
    const int server = arg<int32_t>(tel, 0);
    const int square = arg<int32_t>(tel, 4);
    CObjectBlock* block = squareOf(square);
    if (!block) return;
    CDominianBombInfoPopUp* popup = CDominianBombInfoPopUp::node();
    const bool made = popup && popup->initDominianBombInfoPopUp();
    if (made) {
        // The popup runs this action itself, so the captured pointer is still valid when the
        // callback closes it after 2.5 seconds.
        popup->runAction(engine::Sequence::create(
            {engine::DelayTime::create(2.5f), engine::CallFuncN::create([popup](engine::Node* n) { popup->autoClose(n); })}));
        matchScene()->addChild(popup, kPopupZ);
        SScSetBomberUpdate record;
        std::memset(static_cast<void*>(&record), 0, sizeof record);
        record.iSvrPNum = server;
        record.iRgnNum = square;
        record.iBombCnt = 1;
        record.bClear = arg<uint8_t>(tel, 20);
        block->BLOCK_EFFECT_BOMB(0, block, record);
    }
    map->setBombAnchor(square, block->getBlockCenterByBoard());
    // The choice is closed and the bomb's anchor set even if the info popup could not be made; the
    // bomb effect on the square depends on the popup.
    map->BOARD_POP_SELECT_BOMB_CHOOSE_DELETE(0, map);
}

void cScriptDominianMap::baseCampRepairPopup(cDominianMap* map, const defaulTel* tel) {
    if (!CInGameData::getMapData()) return;
    const int server = arg<int32_t>(tel, 0);
    // The two flags choose what is offered: build alone marks the free squares and shows the build
    // notice, repair alone marks the camp and opens the popup, and both together mark squares and
    // camp without popup or notice.
    const int build = arg<int32_t>(tel, 4);
    const int repair = arg<int32_t>(tel, 8);
    cInGameHelper* helper = cInGameHelper::sharedClass();
    if (!helper) return;
    if (server != ownServer()) {
        cSoundManager::sharedClass()->PlaySE(kSoundChoice, false);
        const int slot = helper->GetPNum_ByServPN(server);
        if (helper->CheckPlayer(slot, false))
            if (CObjectPlayer* piece = helper->GetPlayer(slot, false)) piece->PLAYER_ALARM(0, map, 51, 0);
        return;
    }
    CSceneGame* scene = matchScene();
    // Popups left from an earlier step go first, so a repeated telegram does not stack a second
    // one on top.
    scene->removeChildByFrontBitTag(kPopupFrontBit);
    if (g_pObjBoard) g_pObjBoard->removeChildWithZorderTag(kPopupZ, kTagRepairPopup);
    if (build == 1) {
        for (int i = 0; i < squareCount(); ++i) {
            CObjectBlock* block = squareOf(i);
            // When repair is offered too, the camps are left to the second loop, which decides on
            // them alone.
            if (!block || (repair == 1 && isCamp(block))) continue;
            const stSTRUCT_INFO& info = block->getStructInfo();
            if (info.bOwnerFlag == 0 || helper->checkEnemyBySvrPnum(server, info.OwnerServPNum)) {
                block->BLOCK_DONT_TOUCH_ME(0, map);
                continue;
            }
            const int type = block->getRgnType();
            // The condition covers both type tests, because || binds tighter than the conditional
            // operator. Types 1 and 2 are free when structure slot 0 is empty, the others when
            // slot 4 is.
            const bool free = type == 1 || type == 2 ? info.stStruct[0] == 0 : info.stStruct[4] == 0;
            if (free) block->BLOCK_SELECT_FREE_BUILD(0, map);
            else block->BLOCK_DONT_TOUCH_ME(0, map);
        }
    }
    if (repair == 1) {
        for (int i = 0; i < squareCount(); ++i) {
            CObjectBlock* block = squareOf(i);
            if (!block) continue;
            if (isCamp(block)) {
                // Camps other than kOwnCamp are blocked, which agrees with ClickBlock: it ignores
                // a repair tap on any other square.
                if (i != kOwnCamp) {
                    block->BLOCK_DONT_TOUCH_ME(0, map);
                    continue;
                }
                // The effect is kept so that the tap that carries out the repair can remove it
                // along with the popup.
                m_repairing = block->BLOCK_EFFECT_REPAIR_RECOM(0, block);
                block->changeState(kStateRepair);
            } else if (build == 0) {
                block->BLOCK_DONT_TOUCH_ME(0, map);
                block->changeState(kStateRepair);
            }
        }
        if (g_pObjBoard) g_pObjBoard->BOARD_DEFAULT_FOCUS(0, map);
        if (build == 0) {
            if (g_pObjBoard) g_pObjBoard->BOARD_DEFAULT_FOCUS(0, map);
            CDominianStartBuildOrRepairChoosePopUp* popup = CDominianStartBuildOrRepairChoosePopUp::node();
            if (popup && popup->initDominianStartBuildOrRepairChoosePopUp(0)) {
                m_repairPopup = popup;
                if (g_pObjBoard) g_pObjBoard->addChildWithZorderTag(popup, kPopupZ, kTagRepairPopup);
            }
        }
        return;
    }
    if (build == 1 && g_pObjBoard) {
        g_pObjBoard->BOARD_DEFAULT_FOCUS(0, map);
        g_pObjBoard->BOARD_POP_SELECT_FREEBUILD_NOTICE(0, map);
    }
}

void cScriptDominianMap::energyRecovery(const defaulTel* tel) {
    const int server = arg<int32_t>(tel, 0);
    const int square = arg<int32_t>(tel, 4);
    const int energy = arg<int32_t>(tel, 8);
    const int amount = arg<int32_t>(tel, 12);
    cInGameHelper* helper = cInGameHelper::sharedClass();
    const int slot = helper ? helper->GetPNum_ByServPN(server) : -1;
    // A player without a slot changes nothing, neither the square's energy nor the display.
    if (slot < 0) return;
    if (CObjectBlock* block = squareOf(square)) {
        stSTRUCT_INFO info = block->getStructInfo();
        info.iBaseCampEnergy = energy;
        block->setStructInfo(info);
    }
    // The telegram holds the new energy at 8 and the recovered amount at 12, while this call takes
    // the amount first. The square's record gets the new total, not the amount added.
    if (CUIHud* hud = hudOf(slot)) hud->energyRecovery(square, amount, energy, server);
    CUIHud::showAttackInfo(slot);
}

void cScriptDominianMap::tempCampUpdate(const defaulTel* tel) {
    const int server = arg<int32_t>(tel, 0);
    CObjectBlock* block = squareOf(arg<int32_t>(tel, 4));
    if (!block) return;
    stSTRUCT_INFO info = block->getStructInfo();
    info.bOwnerFlag = 1;
    info.OwnerServPNum = server;
    // The level arrives as an int32 and is kept in 8 bits, so it has to lie within -128 to 127.
    info.cBaseCampLevel = static_cast<int8_t>(arg<int32_t>(tel, 8));
    info.bTempBaseCamp = 1;
    info.iBaseCampAttack = arg<int32_t>(tel, 12);
    block->setStructInfo(info);
    block->BaseTempCampStructTCV(colourOf(server), info.cBaseCampLevel, true, 0);
}

void cScriptDominianMap::tempCampOwnerChange(const defaulTel* tel) {
    const int server = arg<int32_t>(tel, 0);
    cInGameHelper* helper = cInGameHelper::sharedClass();
    const int slot = helper ? helper->GetPNum_ByServPN(server) : -1;
    CObjectBlock* block = squareOf(arg<int32_t>(tel, 4));
    // Unlike tempCampUpdate, a change of owner needs a square of the camp type and a player in
    // slots 0 to 3. Level and attack stay as the square already has them.
    if (slot < 0 || slot > 3 || !isCamp(block)) return;
    stSTRUCT_INFO info = block->getStructInfo();
    info.bOwnerFlag = 1;
    info.OwnerServPNum = server;
    info.bTempBaseCamp = 1;
    block->setStructInfo(info);
    block->BaseTempCampStructTCV(colourOf(server), info.cBaseCampLevel, true, 0);
}

void cScriptDominianMap::attackOrUpgradeNotice(cDominianMap* map) {
    if (!CInGameData::getMapData()) return;
    const int own = ownServer();
    int campSquare = 0;
    int level = 0;
    for (int i = 0; i < squareCount(); ++i) {
        const CObjectBlock* block = squareOf(i);
        if (!isCamp(block)) continue;
        const stSTRUCT_INFO& info = block->getStructInfo();
        // Finds the player's own permanent camp; temporary camps are passed over, as the upgrade
        // offer concerns the permanent one.
        if (info.bOwnerFlag != 0 && info.bTempBaseCamp == 0 && info.OwnerServPNum == own) {
            campSquare = i;
            level = info.cBaseCampLevel;
            break;
        }
    }
    CSceneGame* scene = matchScene();
    scene->removeChildByFrontBitTag(kPopupFrontBit);
    scene->removeChildWithZorderTag(kPopupZ, kTagUpgradeNotice);
    cInGameHelper* helper = cInGameHelper::sharedClass();
    if (helper && helper->GetMyPlayerInfoInGame()) {
        // The offer hangs on the camp's level and the m_upgrade flag; no money is read here. The
        // price is looked up for levels below 2.
        const bool affordable = level <= 2 && m_upgrade;
        const CObjectBlock* camp = squareOf(campSquare);
        const long long cost = affordable && level < 2 && camp ? camp->UpgradeMoney(level) : 0;
        CDominianBaseAttackORUpgradeChoosePopUp* popup = CDominianBaseAttackORUpgradeChoosePopUp::node();
        if (popup && popup->initDominianBaseAttackORUpgradeChoosePopUp(0, affordable, cost, 0))
            scene->addChildWithZorderTag(popup, kPopupZ, kTagUpgradeNotice);
    }
    if (g_pObjBoard) g_pObjBoard->BOARD_DEFAULT_FOCUS(0, map);
    CCZqSpriteACT* effect =
        CCZqSpriteACT::spriteMultiSceneWithFile(kSinglePlayFile, m_upgrade ? "ingameselect12" : "ingameselect11");
    // Stored before the null test, so the member never keeps a pointer from an earlier notice. The
    // effect loops and is given no end time here.
    m_upgradeEffect = effect;
    if (!effect) return;
    effect->aniSetPlayLoop(true);
    effect->playAnimation();
    scene->addChild(effect, kPointerZ);
}

void cScriptDominianMap::upgradeBaseCamp(cDominianMap* map) {
    CObjectBlock* block = squareOf(kOwnCamp);
    if (!isCamp(block)) return;
    stSTRUCT_INFO info = block->getStructInfo();
    // The camp goes to server number 0 whoever held it, and the redraw takes its colour from that
    // number.
    info.OwnerServPNum = 0;
    info.cBaseCampLevel = static_cast<int8_t>(info.cBaseCampLevel + 1);
    // Maximum and current HP rise together, so the damage already taken stays the same: 1000 of
    // 1200 becomes 1400 of 1600.
    info.iBaseCampMaxHp += 400;
    info.iBaseCampCurHp += 400;
    info.iBaseCampAttack += 150;
    block->setStructInfo(info);
    block->BaseCampStruct(colourOf(info.OwnerServPNum), info.cBaseCampLevel, true, 0);
    repairEffect(kOwnCamp);
    block->BLOCK_BASECAMP_HP_CHANGE(1000, map, info.iBaseCampMaxHp, true, false);
}

void cScriptDominianMap::buildBaseCamps() {
    if (!CInGameData::getMapData()) return;
    for (int i = 0; i < squareCount(); ++i) {
        CObjectBlock* block = squareOf(i);
        if (!isCamp(block)) continue;
        const stSTRUCT_INFO& info = block->getStructInfo();
        // Redraws the owned camps from their records. Permanent camps also get their HP gauge set
        // up from the current and maximum HP; temporary ones are drawn without that step.
        if (info.bOwnerFlag == 0) continue;
        const int colour = colourOf(info.OwnerServPNum);
        if (info.bTempBaseCamp != 0) {
            block->BaseTempCampStruct(colour, info.cBaseCampLevel, true, 0);
        } else {
            block->BaseCampStruct(colour, info.cBaseCampLevel, true, 0);
            block->InitBaseCampHpGauge(info.iBaseCampCurHp, info.iBaseCampMaxHp);
        }
    }
}

void cScriptDominianMap::bombPopup() {
    CSceneGame* scene = matchScene();
    scene->removeChildByFrontBitTag(kPopupFrontBit);
    scene->removeChildWithZorderTag(kPopupZ, kTagUpgradeNotice);
    CDominianBaseBOMBChoosePopUp* popup = CDominianBaseBOMBChoosePopUp::node();
    if (!popup || !popup->initDominianBaseBOMBChoosePopUp()) return;
    // Kept only once the popup has been set up; the bomb tap in ClickBlock removes it and resets
    // the member to null.
    m_bombPopup = popup;
    if (g_pObjBoard) g_pObjBoard->addChildWithZorderTag(popup, kPopupZ, kTagBombNotice);
}

void cScriptDominianMap::destroy(const defaulTel* tel) {
    if (!CInGameData::getMapData()) return;
    CObjectBlock* block = squareOf(arg<int32_t>(tel, 0));
    if (!block) return;
    // The level comes from the telegram, while owner and temporary flag are read from the square.
    // The false below stands where buildBaseCamps passes true.
    const int level = arg<int32_t>(tel, 4);
    const stSTRUCT_INFO& info = block->getStructInfo();
    const int colour = colourOf(info.OwnerServPNum);
    if (info.bTempBaseCamp != 0)
        block->BaseTempCampStruct(colour, level, false, 0);
    else
        block->BaseCampStruct(colour, level, false, 0);
}

// ---- taps ----

void cScriptDominianMap::ClickBlock(CStateMachine*, int tapKind, int square) {
    if (!matchScene() || !CInGameData::getMapData()) return;
    cDominianMap* map = conquestMap();
    cScriptSystem* script = g_pScriptSystem;
    const int own = ownServer();
    switch (tapKind) {
    case 15:
        if (!map) return;
        // Without an own player nothing is sent, yet the choice is still closed and the squares
        // return to normal.
        if (own != -1) map->SEND_ATTACK_BASECAMP_CHOOSE(0, map, own, square);
        map->BOARD_POP_SELECT_BASE_ATTACK_CHOOSE_DELETE(0, map);
        cScriptSystem::AllSquaresNormal();
        return;
    case 16: {
        if (!map) return;
        SScSetBomberUpdateMessage record;
        std::memset(static_cast<void*>(&record), 0, sizeof record);
        record.iSvrPNum = own;
        record.iRgnNum = square;
        record.iBombCnt = 1;
        // The tap is answered on the spot: the record goes to the map's receiving side, as an
        // update from the server would, and no request is sent.
        map->RECV_NET_SET_BOMBER_UPDATE(0, map, record);
        cScriptSystem::AllSquaresNormal();
        if (m_bombPopup) m_bombPopup->removeFromParentAndCleanup(true);
        // Reset after the removal, so that a second bomb tap does not touch a popup that is
        // already gone.
        m_bombPopup = nullptr;
        if (script) script->setButtonClick(kButtonBomb, false);
        return;
    }
    case 17:
        if (!map) return;
        if (own != -1) map->SEND_TEMP_BACECAMP_CHOOSE(0, map, own, square);
        cScriptSystem::AllSquaresNormal();
        return;
    case 18:
        // This test comes before anything is reset, so a tap on a wrong square leaves the repair
        // choice open with its popup and effect.
        if (square != kOwnCamp) return;
        cScriptSystem::AllSquaresNormal();
        baseCampRepair(kOwnCamp, kRepairHp);
        if (m_repairPopup) m_repairPopup->removeFromParentAndCleanup(true);
        if (m_repairing) m_repairing->removeFromParentAndCleanup(true);
        m_repairPopup = nullptr;
        m_repairing = nullptr;
        if (script) script->setButtonClick(kButtonRepair, false);
        return;
    default: return;
    }
}

void cScriptDominianMap::baseCampRepair(int square, int hp) {
    cDominianMap* map = conquestMap();
    CObjectBlock* block = squareOf(square);
    if (!map || !isCamp(block)) return;
    stSTRUCT_INFO info = block->getStructInfo();
    // The camp's HP is set to the given value, not raised by it. A temporary camp is repaired in
    // the same way but shows no effect.
    info.iBaseCampCurHp = hp;
    block->setStructInfo(info);
    if (info.bTempBaseCamp == 0) repairEffect(square);
    block->BLOCK_BASECAMP_HP_CHANGE(0, map, hp, true, false);
}

void cScriptDominianMap::repairEffect(int square) {
    CObjectBlock* block = squareOf(square);
    if (!block || !g_pObjBoard) return;
    CCZqSpriteACT* effect = CCZqSpriteACT::spriteMultiSceneWithFile(kBuffFile, "repair_ing");
    if (!effect) return;
    effect->aniSetPlayLoop(true);
    effect->setVisible(true);
    effect->playAnimation();
    // The animation is set to loop, but the sprite is removed after one length, so it is seen
    // once.
    effect->timeToSayGoodbye(effect->aniGetLength());
    // The position is the square's centre in board coordinates, moved up by 60, so the effect has
    // to be a child of the board.
    effect->setPosition(block->getBlockCenterByBoard() + engine::Vec2(0, 60));
    g_pObjBoard->addChild(effect, CObjectBoard::m_blockEffectTopZorder);
}
