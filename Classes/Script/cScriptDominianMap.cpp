/*
 * Plays the scripted steps of a conquest match on the real board: telegrams and square taps come
 * in, and popups, warnings, camp changes and HP gauges result, some of them from server records
 * made up here. OnMessage() reads arguments by byte offset and hands most telegrams to a method of
 * their own; ClickBlock() acts on a tapped square by tap kind. Camp state lives in the squares, so
 * a handler copies a square's info, changes the copy and stores it back before redrawing. The
 * telegram handlers rely on OnMessage() having found the scene and the map.
 */
#include "Script/cScriptDominianMap.h"

#include <cstring>
#include <string>

#include "InGame/Board/CObjectBoard.h"
#include "InGame/CCZqPopupX.h"
#include "InGame/CCZqSpriteACT.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "InGame/CObjectBlock.h"
#include "InGame/CObjectPlayer.h"
#include "InGame/CSceneGame.h"
#include "InGame/CUIHud.h"
#include "InGame/Framework/CInGameData.h"
#include "InGame/Framework/defaulTel.h"
#include "InGame/Maps/Conquest/CDominianBaseAttackORUpgradeChoosePopUp.h"
#include "InGame/Maps/Conquest/CDominianBaseBOMBChoosePopUp.h"
#include "InGame/Maps/Conquest/CDominianStartBuildOrRepairChoosePopUp.h"
#include "InGame/Maps/Conquest/DominianRecords.h"
#include "InGame/Maps/Conquest/cDominianMap.h"
#include "InGame/cInGameHelper.h"
#include "Net/NetProtocol.h"
#include "Script/ScriptMatchRecords.h"
#include "Script/cScriptSystem.h"
#include "Util/Data/PosType.h"
#include "Util/Data/RgnRecords.h"

namespace {

constexpr const char* kConquerNumFile = "spr/GameConquerNum.zqspr";
constexpr const char* kWarningFile = "spr/GameEffectFinishWarning.zqspr";
constexpr const char* kDiceNumFile = "spr/GameEffectDiceNum.zqspr";
constexpr const char* kSinglePlayFile = "spr/SinglePlay.zqspr";
constexpr const char* kBuffFile = "spr/GameEffectBuff.zqspr";
constexpr int kPopupZ = 0x4000;
constexpr int kPopupFrontBit = 0x80000;
// Far above kPopupZ, so the pointing effect is drawn over popups in the same scene.
constexpr int kPointerZ = 0x200000;
constexpr int kTagUpgradeNotice = 16;
constexpr int kTagBombNotice = 19;
constexpr int kTagRepairPopup = 18;
// The delay a fallen camp adds in allAttack() before the effect-done request and the HP change.
constexpr int kDestroyedMs = 2000;
// Telegram 1001: the dice button was pressed.
constexpr int kTelDiceButton = 1001;
// Telegram 267: a square's camp HP change.
constexpr int kTelCampHpChange = 267;
// Numbers passed to setButtonClick() with false once the bomb, the repair or the destruction has
// been handled.
constexpr int kButtonBomb = 103;
constexpr int kButtonRepair = 104;
constexpr int kButtonDestroyed = 106;
// The four fortress marks: (square, mark).
constexpr int kFortressMarks[4][2] = {{4, 0}, {20, 1}, {12, 2}, {28, 3}};

template <typename T>
T arg(const defaulTel* tel, size_t offset) {
    // Zeroed first, so an argument that get() does not fill reads as 0. Offsets count bytes, so
    // int32 arguments in a row lie at 0, 4, 8 and 12.
    T value{};
    tel->get(offset, &value);
    return value;
}

// Null when there is no match data or its scene is of another class.
CSceneGame* matchScene() {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? dynamic_cast<CSceneGame*>(data->getSceneGame()) : nullptr;
}

cDominianMap* conquestMap() {
    CSceneGame* scene = matchScene();
    return scene ? dynamic_cast<cDominianMap*>(scene->getMapProcess()) : nullptr;
}

// Without map data the count is 0, so loops over the squares do nothing and squareOf() gives null
// for each index.
int squareCount() {
    const stMapRgnInfo* map = CInGameData::getMapData();
    return map ? static_cast<int>(map->i64BlockCount) : 0;
}

int squaresPerSide() {
    const stMapRgnInfo* map = CInGameData::getMapData();
    return map && map->iLineBlockCount > 0 ? map->iLineBlockCount : 10;
}

// The bounds check lets callers pass square numbers straight from a telegram and test only for
// null.
CObjectBlock* squareOf(int index) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    return helper && index >= 0 && index < squareCount() ? helper->GetBlock(index) : nullptr;
}

// Returns -1 when there is no helper; the SEND_ calls below are skipped for that value.
int ownServer() {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    return helper ? helper->GetMyPlayerInfoServerPnum() : -1;
}

int colourOf(int serverPnum) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    return helper ? helper->GetColorBySvrPNum(serverPnum) : 0;
}

// Accepts null, so the result of squareOf() can be passed in unchecked.
bool isCamp(const CObjectBlock* block) {
    return block && block->getRgnType() == PosType_BaseCamp;
}

CUIHud* hudOf(int slot) {
    return g_pObjBoard ? g_pObjBoard->getUIHud(slot) : nullptr;
}

void removeGuide(CObjectBlock* block) {
    // The guide hangs on the square's parent, not on the square, and its tag is built from
    // getSide(): squares with the same parent and side share one tag.
    if (engine::Node* parent = block ? block->getParent() : nullptr)
        parent->removeChildByTag(CObjectBlock::kDestroyGuideZ + block->getSide(), true);
}

// A warning scene on the match scene at 0x4000, tag 0; its length in ms (0 without it).
int warning(CSceneGame* scene, const char* name) {
    CCZqSpriteACT* sprite = CCZqSpriteACT::spriteMultiSceneWithFile(kWarningFile, name);
    if (!sprite) return 0;
    const float length = sprite->aniGetLength();
    sprite->aniSetPlayLoop(false);
    sprite->playAnimation();
    sprite->timeToSayGoodbye(length);
    scene->addChildWithZorderTag(sprite, kPopupZ, 0);
    return static_cast<int>(length * 1000.0f);
}

void weakPointSprite(CSceneGame* scene, const char* name, int track) {
    CCZqSpriteACT* sprite = CCZqSpriteACT::spriteMultiSceneWithFile(kConquerNumFile, name);
    // Returning here leaves an earlier weak point sprite in place, as the old one is removed only
    // once its replacement exists.
    if (!sprite) return;
    sprite->aniSetPlayLoop(false);
    sprite->playAnimation();
    // The number track is named after the scene, as in "WeakPoint_smallweak_num". If the sprite
    // has no such track, it is shown as it is.
    const int no = sprite->aniGetTrackNo((std::string(name) + "weak_num").c_str());
    if (no >= 0) sprite->SetTrackSceneChangeScene(no, track);
    scene->removeChildByTag(cScriptDominianMap::kTagWeakPoint, true);
    scene->addChild(sprite, cScriptDominianMap::kWeakPointZ, cScriptDominianMap::kTagWeakPoint);
}

}  // namespace

// ---- telegrams ----

void cScriptDominianMap::OnMessage(const defaulTel* tel) {
    // Several handlers use the scene and the map without a check of their own, so both must exist
    // before the dispatch.
    if (!tel || !matchScene()) return;
    cDominianMap* map = conquestMap();
    if (!map) return;
    switch (tel->msgId) {
    case kTelCampHpChange:
        // The telegram names no square: the change goes to the attacked camp. The HP is an int32
        // at 0, followed by two one-byte flags at 4 and 5.
        if (CObjectBlock* camp = squareOf(kAttackedCamp))
            camp->BLOCK_BASECAMP_HP_CHANGE(0, nullptr, arg<int32_t>(tel, 0), arg<uint8_t>(tel, 4) != 0,
                                           arg<uint8_t>(tel, 5) != 0);
        return;
    case cDominianMap::TEL_MAP_ATTACT_BASECAMP: return fakedAttack(map);
    case cDominianMap::TEL_SEND_LINE_ATTACT_BASECAMP_EFFECT:
        if (CObjectBlock* block = squareOf(arg<int32_t>(tel, 4))) {
            block->closeHpGauge();
            block->setCampBuff(false);
        }
        return;
    case cDominianMap::TEL_RECV_NET_BASE_ATTACK_ASK_UPDATE: return criticalAttack(map, tel);
    case cDominianMap::TEL_RECV_NET_SET_RECOVERY_ENERGY: return energyRecovery(tel);
    case cDominianMap::TEL_RECV_NET_TEMP_BASECAMP_OWNER_CHANGE: return tempCampOwnerChange(tel);
    case cDominianMap::TEL_RECV_NET_TEMP_BASECAMP_UPDATE: return tempCampUpdate(tel);
    case cDominianMap::TEL_BOARD_POP_SELECT_BASE_ATTACK_OR_UPGRADE_NOTICE: return attackOrUpgradeNotice(map);
    case cDominianMap::TEL_BOARD_POP_SELECT_BASE_UPGRADE_CHOOSE: return upgradeBaseCamp(map);
    case cDominianMap::TEL_BOARD_BUILD_BASECAMP: return buildBaseCamps();
    case cDominianMap::TEL_BOARD_POP_SELECT_BOMB_CHOOSE: return bombPopup();
    case cDominianMap::TEL_BOARD_BASECAMP_DISTORY:
        // destroy() may return early for an unknown square; the button state is reset even then.
        destroy(tel);
        if (g_pScriptSystem) g_pScriptSystem->setButtonClick(kButtonDestroyed, false);
        return;
    case cDominianMap::TEL_BOARD_MYBASECAMP_ARRIVAL_MARK:
        // The square is read at offset 0 and the mark at 8, the same pair that kFortressMarks
        // holds.
        map->BOARD_MYBASECAMP_ARRIVAL_MARK(0, map, arg<int32_t>(tel, 0), true, arg<int32_t>(tel, 8));
        return;
    case cDominianMap::TEL_RECV_NET_BASE_ATTACK_UPDATE: return allAttack(map, tel);
    case kTelDiceButton:
        // The same call with the flag false, for squares 4, 20, 12 and 28 with marks 0 to 3.
        for (const auto& mark : kFortressMarks) map->BOARD_MYBASECAMP_ARRIVAL_MARK(0, map, mark[0], false, mark[1]);
        return;
    default: return;
    }
}

// Plays the server's part: it builds an attack record and a dice result for server player 0, both
// with dice 2 and 4, and passes them to the map's receiving methods. The attack record leaves the
// attacked camp with 0 HP.
void cScriptDominianMap::fakedAttack(cDominianMap* map) {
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
    // Clear() has to follow the memset, which would overwrite whatever it writes.
    record.stSkill.Clear();
    record.stSkill2.Clear();
    // The first argument is a delay in ms, so the weak point sprite and the dice result below are
    // handed over before the attack is due.
    map->RECV_NET_BASE_ATTACK_UPDATE(3000, map, record);
    weakPointSprite(scene, "WeakPoint_small", 5);
    if (CUIHud* hud = hudOf(0)) hud->energyRecovery(0, 0, 0, 0);
    CUIHud::showAttackInfo(0);
    SScDoneThrowDice done;
    // The record is passed on as raw bytes with its size, so the padding and the fields not set
    // below are zeroed too.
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
    map->OnReceive(netid::SC_DONE_THROW_DICE, reinterpret_cast<char*>(&done), static_cast<int>(sizeof done));
}

// Shows the weak point number and leaves the attacked camp as the one with a destroy guide: the
// guides of other owned, permanent camps are removed before its own is set.
void cScriptDominianMap::criticalAttack(cDominianMap* map, const defaulTel* tel) {
    const int server = arg<int32_t>(tel, 0);
    const int weak = arg<int32_t>(tel, 4);
    const int guide = arg<int32_t>(tel, 8);
    CSceneGame* scene = matchScene();
    // The telegram counts from 1 and the number scenes from 0: a value of 6 selects scene 5, the
    // one fakedAttack() passes directly.
    weakPointSprite(scene, "conquer_WeakPoint2", weak - 1);
    cInGameHelper* helper = cInGameHelper::sharedClass();
    if (CInGameData::getMapData()) {
        for (int i = 0; i < squareCount(); ++i) {
            CObjectBlock* block = squareOf(i);
            // The attacked camp is left out because its guide is set after the loop.
            if (i == kAttackedCamp || !isCamp(block)) continue;
            const stSTRUCT_INFO& info = block->getStructInfo();
            if (info.bOwnerFlag != 0 && info.bTempBaseCamp == 0) removeGuide(block);
        }
    }
    const int slot = helper ? helper->GetPNum_ByServPN(server) : -1;
    if (CObjectBlock* target = squareOf(kAttackedCamp))
        target->BLOCK_BASECAMP_DESTROY_GUIDE(0, map, slot, guide, true);
    // The own player gets the dice button and loses the HUD's energy effect; for another player
    // just the alarm on the piece is removed, once CheckPlayer() has accepted the slot.
    if (server == ownServer()) {
        map->BOARD_ATTACK_VISIBLE_DICE_BTN(0, map, 0);
        if (CUIHud* hud = hudOf(0)) hud->energyEffectEnable(false, 0);
    } else if (helper && helper->CheckPlayer(slot, false)) {
        if (CObjectPlayer* piece = helper->GetPlayer(slot, false)) piece->PLAYER_DELETE_ALARM(0, map, false);
    }
}

// The all attack of the record: its popup and warning, the target's new HP, its fall and the
// effect-done request. The board's attack shots are the conquest map's.
void cScriptDominianMap::allAttack(cDominianMap* map, const defaulTel* tel) {
    SScAttackBaseCampUpdate record;
    std::memset(static_cast<void*>(&record), 0, sizeof record);
    // Nothing has been changed yet, so a telegram whose record cannot be read has no effect.
    if (!tel->get(0, &record)) return;
    CSceneGame* scene = matchScene();
    scene->removeChildByTag(kTagWeakPoint, true);
    const int attacker = record.iSvrPNum;
    const int target = record.iTargetRgnNum;
    const int colour = colourOf(attacker);
    int lead = 0;
    if (record.iAllAttack == 1) {
        if (CCZqPopupX* popup = CCZqPopupX::simplePopup(kDiceNumFile, "conquer_attack_success", false)) {
            const float popupLength = popup->aniGetMainSprLength();
            lead = static_cast<int>(popupLength * 1000.0f);
            if (CCZqSpriteACT* sprite = CCZqSpriteACT::spriteMultiSceneWithFile(kWarningFile, "Attack_Allattack")) {
                const float length = sprite->aniGetLength();
                // Hidden until the popup has finished: the sequence waits for the popup's length,
                // then shows and starts the warning.
                sprite->setVisible(false);
                sprite->runAction(engine::Sequence::create(
                    {engine::DelayTime::create(popupLength),
                     engine::CallFuncN::create([](engine::Node* n) {
                         // CallFuncN passes the node that runs the action, which is this sprite,
                         // so the cast holds.
                         static_cast<CCZqSpriteACT*>(n)->playAnimationVisible();
                     })}));
                // The lifetime counts from now, not from the moment the warning appears. With a
                // popup of 1.5 s and a warning of 2 s, the sprite is removed after 3.5 s.
                sprite->timeToSayGoodbye(popupLength + length);
                scene->addChildWithZorderTag(sprite, kPopupZ, 0);
                lead += static_cast<int>(length * 1000.0f);
            }
            popup->timeToSayGoodbye(popupLength, nullptr);
            scene->addChildWithZorderTag(popup, kPopupZ, 0);
        }
    }
    if (g_pObjBoard)
        for (int s = 1; s <= 4; ++s) g_pObjBoard->ReadyAttackLineEffect(s, 1);
    CObjectBlock* targetBlock = squareOf(target);
    if (targetBlock) targetBlock->openHpGauge();
    (void)colour;
    lead += 400;
    // Delay in ms for the steps that follow the fall: 0 while the camp stands, 2000 once it has
    // fallen.
    int end = 0;
    if (targetBlock) {
        stSTRUCT_INFO info = targetBlock->getStructInfo();
        // The old HP is set as the shown value before the new one is stored. With 400 HP before
        // and a new HP of 0, the gauge is still told 400, and the HP change at the end brings it
        // to 0.
        targetBlock->setShownBaseCampHp(info.iBaseCampCurHp);
        info.iBaseCampCurHp = record.iNewHp;
        targetBlock->setStructInfo(info);
        if (record.iNewHp <= 0) {
            // Called while the delay is still 0, so the fall begins at once and only the later
            // steps wait for it.
            map->BOARD_BASECAMP_DISTORY(end, map, target, info.cBaseCampLevel);
            end += kDestroyedMs;
        }
    }
    map->setNormalDamage(kAllAttackDamage);
    map->BOARD_ATTACK_INVISIBLE_DICE_BTN(0, map);
    // Unlike criticalAttack(), this clears the guides of all owned camps, the target and temporary
    // camps included.
    for (int i = 0; i < squareCount(); ++i) {
        CObjectBlock* camp = squareOf(i);
        if (isCamp(camp) && camp->getStructInfo().bOwnerFlag != 0) removeGuide(camp);
    }
    const int own = ownServer();
    if (own != -1) map->SEND_ATTACT_BASECAMP_EFFECT(end, map, own, target, attacker);
    if (g_pObjBoard) g_pObjBoard->BOARD_STOP_TIMER(0, nullptr);
    // The two flags are false and true for damage; the repair and the upgrade pass true and false.
    if (targetBlock) targetBlock->BLOCK_BASECAMP_HP_CHANGE(end, map, record.iNewHp, false, true);
    (void)lead;
}

// Four int32 arguments: server player, square, the camp's new energy and the amount gained. The
// camp stores the energy as given, without adding to it, and the amount goes to the HUD alone.
void cScriptDominianMap::energyRecovery(const defaulTel* tel) {
    const int server = arg<int32_t>(tel, 0);
    const int square = arg<int32_t>(tel, 4);
    const int energy = arg<int32_t>(tel, 8);
    const int amount = arg<int32_t>(tel, 12);
    cInGameHelper* helper = cInGameHelper::sharedClass();
    const int slot = helper ? helper->GetPNum_ByServPN(server) : -1;
    // An unknown player stops everything, the camp's energy included.
    if (slot < 0) return;
    // A missing square skips just the stored value; the HUD is updated all the same.
    if (CObjectBlock* block = squareOf(square)) {
        stSTRUCT_INFO info = block->getStructInfo();
        info.iBaseCampEnergy = energy;
        block->setStructInfo(info);
    }
    if (CUIHud* hud = hudOf(slot)) hud->energyRecovery(square, amount, energy, server);
    CUIHud::showAttackInfo(slot);
}

// Makes the square a temporary camp of the given player, with the level read at offset 8 and the
// attack at 12. HP and energy stay as they were.
void cScriptDominianMap::tempCampUpdate(const defaulTel* tel) {
    const int server = arg<int32_t>(tel, 0);
    CObjectBlock* block = squareOf(arg<int32_t>(tel, 4));
    if (!block) return;
    stSTRUCT_INFO info = block->getStructInfo();
    info.bOwnerFlag = 1;
    info.OwnerServPNum = server;
    // The level arrives as an int32 but is stored in 8 bits.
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
    // Goes on only for a player in slots 0 to 3 and a camp square. Unlike tempCampUpdate(), it
    // changes the owner and keeps the level and attack already stored.
    if (slot < 0 || slot > 3 || !isCamp(block)) return;
    stSTRUCT_INFO info = block->getStructInfo();
    info.bOwnerFlag = 1;
    info.OwnerServPNum = server;
    info.bTempBaseCamp = 1;
    block->setStructInfo(info);
    block->BaseTempCampStructTCV(colourOf(server), info.cBaseCampLevel, true, 0);
}

// Offers attack or upgrade, based on the first permanent camp of the own player in square order.
// If there is none, square 0 and level 0 are used.
void cScriptDominianMap::attackOrUpgradeNotice(cDominianMap* map) {
    if (!CInGameData::getMapData()) return;
    const int own = ownServer();
    int campSquare = 0;
    int level = 0;
    for (int i = 0; i < squareCount(); ++i) {
        const CObjectBlock* block = squareOf(i);
        if (!isCamp(block)) continue;
        const stSTRUCT_INFO& info = block->getStructInfo();
        if (info.bOwnerFlag != 0 && info.bTempBaseCamp == 0 && info.OwnerServPNum == own) {
            campSquare = i;
            level = info.cBaseCampLevel;
            break;
        }
    }
    CSceneGame* scene = matchScene();
    // Popups of an earlier step are removed first, so that they do not pile up under the new one.
    scene->removeChildByFrontBitTag(kPopupFrontBit);
    scene->removeChildWithZorderTag(kPopupZ, kTagUpgradeNotice);
    cInGameHelper* helper = cInGameHelper::sharedClass();
    if (helper && helper->GetMyPlayerInfoInGame()) {
        // No money is compared here: the upgrade is on offer when the level is at most 2 and
        // m_upgrade is set.
        const bool affordable = level <= 2 && m_upgrade;
        const CObjectBlock* camp = squareOf(campSquare);
        // The price is looked up for levels below 2. At level 1 it is UpgradeMoney(1); at level 2
        // the offer stands with a cost of 0.
        const long long cost = affordable && level < 2 && camp ? camp->UpgradeMoney(level) : 0;
        CDominianBaseAttackORUpgradeChoosePopUp* popup = CDominianBaseAttackORUpgradeChoosePopUp::node();
        if (popup && popup->initDominianBaseAttackORUpgradeChoosePopUp(0, affordable, cost, 0))
            scene->addChildWithZorderTag(popup, kPopupZ, kTagUpgradeNotice);
    }
    if (g_pObjBoard) g_pObjBoard->BOARD_DEFAULT_FOCUS(0, map);
    CCZqSpriteACT* effect =
        CCZqSpriteACT::spriteMultiSceneWithFile(kSinglePlayFile, m_upgrade ? "ingameselect12" : "ingameselect11");
    // Stored even when null, so no pointer to an earlier effect stays behind.
    m_upgradeEffect = effect;
    if (!effect) return;
    effect->aniSetPlayLoop(true);
    effect->playAnimation();
    scene->addChild(effect, kPointerZ);
}

// Raises the own camp by one level with fixed gains instead of values from the map data. A camp
// with 600 of 1000 HP and 300 attack is stored with 1000 of 1400 HP and 450 attack.
void cScriptDominianMap::upgradeBaseCamp(cDominianMap* map) {
    CObjectBlock* block = squareOf(kOwnCamp);
    if (!isCamp(block)) return;
    stSTRUCT_INFO info = block->getStructInfo();
    // The camp goes to server player 0, who also decides the colour used below.
    info.OwnerServPNum = 0;
    info.cBaseCampLevel = static_cast<int8_t>(info.cBaseCampLevel + 1);
    info.iBaseCampMaxHp += 400;
    info.iBaseCampCurHp += 400;
    info.iBaseCampAttack += 150;
    block->setStructInfo(info);
    block->BaseCampStruct(colourOf(info.OwnerServPNum), info.cBaseCampLevel, true, 0);
    repairEffect(kOwnCamp);
    // One second later the HP change goes to the new maximum, not to the raised current HP: 1400
    // in the example above.
    block->BLOCK_BASECAMP_HP_CHANGE(1000, map, info.iBaseCampMaxHp, true, false);
}

// Redraws the owned camps from their stored info without changing it. A permanent camp also gets
// its HP gauge set up; a temporary one does not.
void cScriptDominianMap::buildBaseCamps() {
    if (!CInGameData::getMapData()) return;
    for (int i = 0; i < squareCount(); ++i) {
        CObjectBlock* block = squareOf(i);
        if (!isCamp(block)) continue;
        const stSTRUCT_INFO& info = block->getStructInfo();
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
    // A popup that cannot be set up is not shown, and m_bombPopup keeps its value.
    if (!popup || !popup->initDominianBaseBOMBChoosePopUp()) return;
    // Kept so that the bomb tap in ClickBlock() can remove the popup.
    m_bombPopup = popup;
    if (g_pObjBoard) g_pObjBoard->addChildWithZorderTag(popup, kPopupZ, kTagBombNotice);
}

// Makes the same drawing calls as buildBaseCamps() but with the flag false, and with the level
// from the telegram instead of the stored one. The square's info is only read, so the owner and HP
// stay stored.
void cScriptDominianMap::destroy(const defaulTel* tel) {
    if (!CInGameData::getMapData()) return;
    CObjectBlock* block = squareOf(arg<int32_t>(tel, 0));
    if (!block) return;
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
    // The map may still be null after this check, so tap kinds 15 to 17 test it themselves and
    // baseCampRepair() does so for kind 18.
    if (!matchScene() || !CInGameData::getMapData()) return;
    cDominianMap* map = conquestMap();
    cScriptSystem* script = g_pScriptSystem;
    const int own = ownServer();
    switch (tapKind) {
    case 15:
        if (!map) return;
        // Without a known own player no choice is sent, yet the popup is removed and the squares
        // return to normal.
        if (own != -1) map->SEND_ATTACK_BASECAMP_CHOOSE(0, map, own, square);
        map->BOARD_POP_SELECT_BASE_ATTACK_CHOOSE_DELETE(0, map);
        cScriptSystem::AllSquaresNormal();
        return;
    case 16: {
        if (!map) return;
        // No request is sent for the bomb: a record with one bomb for the own player is built here
        // and given to the map as if it had been received.
        SScSetBomberUpdateMessage record;
        std::memset(static_cast<void*>(&record), 0, sizeof record);
        record.iSvrPNum = own;
        record.iRgnNum = square;
        record.iBombCnt = 1;
        map->RECV_NET_SET_BOMBER_UPDATE(0, map, record);
        cScriptSystem::AllSquaresNormal();
        if (m_bombPopup) m_bombPopup->removeFromParentAndCleanup(true);
        // Cleared at once because the removal may free the popup, and a second tap must not reach
        // it.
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
        // Another square is ignored before anything is closed, so the choice stays open until the
        // own camp is tapped.
        if (square != kOwnCamp) return;
        cScriptSystem::AllSquaresNormal();
        baseCampRepair(kOwnCamp, kRepairHp);
        if (m_repairPopup) m_repairPopup->removeFromParentAndCleanup(true);
        if (m_repairing) m_repairing->removeFromParentAndCleanup(true);
        // As with the bomb popup, no pointer to a removed node may stay behind.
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
    // The value replaces the HP, it is not added: a camp at 300 repaired with 1000 stands at 1000.
    // It is not limited to the maximum here.
    info.iBaseCampCurHp = hp;
    block->setStructInfo(info);
    // Temporary camps get the new HP without the effect.
    if (info.bTempBaseCamp == 0) repairEffect(square);
    block->BLOCK_BASECAMP_HP_CHANGE(0, map, hp, true, false);
}

void cScriptDominianMap::repairEffect(int square) {
    CObjectBlock* block = squareOf(square);
    // The effect is a child of the board, so without a board none is made.
    if (!block || !g_pObjBoard) return;
    CCZqSpriteACT* effect = CCZqSpriteACT::spriteMultiSceneWithFile(kBuffFile, "repair_ing");
    if (!effect) return;
    effect->aniSetPlayLoop(true);
    effect->setVisible(true);
    effect->playAnimation();
    // Although set to loop, the effect lives for one animation length, so it plays once and is
    // gone.
    effect->timeToSayGoodbye(effect->aniGetLength());
    // The centre is in board coordinates, which fits a child of the board; the effect sits 60
    // units above it.
    effect->setPosition(block->getBlockCenterByBoard() + engine::Vec2(0, 60));
    g_pObjBoard->addChild(effect, CObjectBoard::m_blockEffectTopZorder);
}
