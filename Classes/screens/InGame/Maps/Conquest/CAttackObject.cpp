/*
 * Creates attack projectiles and turns the script entries of their animation into hits. An entry
 * passes isHit(), then hitPopup() has CalculateAttack() work out the number, TriggerUI() show it,
 * and the struck square and the board react; a bomb takes a shorter path without square effects or
 * shake. The end callbacks show the attacker's structure again and remove the sprite. Both
 * squares, the dice factor and the kinds must be set before the first hit, since they are read at
 * that moment and not at creation.
 */
#include "CAttackObject.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CCZqPopupX.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/MapProcess/SkillMessageSupport.h"
#include "cDominianMap.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqNodeUtil.h"
#include "ui/cImgNumber.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/PosType.h"
#include "zqrender/XSprAniData.h"

using namespace skillmsg;

namespace {

constexpr const char* kConquerNumFile = "spr/GameConquerNum.zqspr";
// While this option reads non-zero, CalculateAttack() takes the card bonus as 0.
constexpr int kOptionCardLevelAttackOff = 147;
constexpr int kSkillBaseCampAttackIncrease = 50;
constexpr int kShakeBaseCamp = 10;
constexpr int kShakeLandMark = 8;
constexpr int kShakeNormal = 5;
constexpr int kShakeDelayMs = 100;

bool tourOrBeach(int type) { return type == PosType_Tour || type == PosType_Beach; }

// A square without a block yields a default record, so the damage can still be worked out when the
// defence square is missing.
stSTRUCT_INFO recordOf(int square) {
    const CObjectBlock* block = squareOf(square);
    return block ? block->getStructInfo() : stSTRUCT_INFO{};
}

// Only the entry named "bomb" of a projectile's script is a hit; every entry clears the marks.
bool isHit(void* entry) {
    // The marks go before the entry is looked at, so even a null entry clears them.
    if (g_pObjBoard) {
        g_pObjBoard->removeChildByTag(CAttackObject::kTagAttackMark, true);
        g_pObjBoard->removeChildByTag(CAttackObject::kTagTargetMark, true);
    }
    const auto* script = static_cast<const XQUERYMSCENE_SCRIPT*>(entry);
    return script && std::strcmp(script->szName, "bomb") == 0;
}

}  // namespace

// Returns an autoreleased sprite, which the caller must add to a parent or retain. Null arguments
// and a failed load are caught after the allocation, so that branch gives up the reference itself.
CAttackObject* CAttackObject::spriteMultiSceneWithFile(const char* file, const char* multiScene) {
    auto* sprite = new CAttackObject();
    if (!file || !multiScene || !sprite->initWithFileByMap(file)) {
        sprite->release();
        return nullptr;
    }
    sprite->m_loopCount = -1;
    sprite->m_actionEnd = false;
    sprite->playEndTarget(sprite, &CCZqSpriteACT::OnAniEnd);
    sprite->setFrameTarget(sprite, &CCZqSpriteACT::OnAniEnd);
    sprite->autorelease();
    // The sprite is already in the autorelease pool here, so a failure needs no release(); one
    // more would drop a reference the pool still counts on.
    if (!sprite->setMultiSceneWithName(multiScene, false)) return nullptr;
    return sprite;
}

// Collects the attacker's own strength, the share each supporting square adds and the defender's
// reduction, then combines them by kind. Dice damage 0 counts as factor 1, so an attack without
// dice is not wiped out.
int CAttackObject::CalculateAttack(CAttackObject* attack, int kind) {
    if (!attack || kind < 0 || kind > kBomb) return 0;
    CRgnInfo* rgn = cGlobal::sharedClass()->getRgnInfo();
    const stMapRgnInfo* map = CInGameData::getMapData();
    const int from = attack->getAttackRgnNum(), to = attack->getDefenceRgnNum();
    const CObjectBlock* attacker = squareOf(from);
    if (!rgn || !map || !attacker) return 0;
    cInGameHelper* h = helper();
    // 1.
    const stSTRUCT_INFO A = attacker->getStructInfo();
    const stSTRUCT_INFO D = recordOf(to);
    const int slot = h->GetPNum_ByServPN(A.OwnerServPNum);
    // The slot indexes the card and skill queries, while the server number is what the square
    // records hold and the loop compares.
    const int own = h->GetServPNum_ByPN(slot);
    // 2.
    const double f = attack->getDiceDamage() == 0 ? 1.0 : attack->getDiceDamage();
    // 3.
    double c = cGlobal::sharedClass()->GetOptionData(kOptionCardLevelAttackOff) == 0 ? h->GetCardGradeDamageValue(slot) : 0;
    // 4.
    int s = (A.stStruct[1] != 0) + (A.stStruct[2] != 0) + (A.stStruct[3] != 0);
    int L = 0;
    // A landmark replaces the count of the three smaller structures: s falls to 0 and L becomes
    // the level plus one, so the villa, building and hotel kinds yield 0 for such a square.
    if (A.stStruct[4] != 0) {
        s = 0;
        L = A.cLandMarkLevel + 1;
    }
    // 5.
    double base = 0, B = 0;
    if (const _STRUCT_ATTACK* record = rgn->GetStructAttack(CRgnInfo::GetLineNum(from))) {
        base = record->iStructAttack;
        // Landmark levels 0 to 2 map to L 1 to 3 and so to entries 0 to 2; another level leaves B
        // at 0 instead of reading past them.
        if (L >= 1 && L <= 3) B = record->iLandMarkAttack[L - 1];
    }
    // 6.
    const int kindOfAttack = attack->getAttackKindType();
    const CObjectBlock* defender = squareOf(to);
    const int attackSide = attacker->getSide();
    const int defenceSide = defender ? defender->getSide() : -1;
    int n = 0, m = 0, K = 0;
    for (int i = 0; i < squareCount(); ++i) {
        const CObjectBlock* block = squareOf(i);
        if (!block) continue;
        const stSTRUCT_INFO info = block->getStructInfo();
        const bool camp = cDominianMap::checkBasecampActiveBySvrPnum(i, own);
        if (block->getRgnType() == PosType_BaseCamp && camp) K = i;
        // A supporter is an owned square of the attacker's that is neither tour nor beach and has
        // structure 1. The attack kind then narrows this: the temporary camp takes the attacker's
        // side, a line attack the defender's side, a base camp attack the whole board.
        const bool supporting = !tourOrBeach(block->getRgnType()) && info.bOwnerFlag != 0 &&
                                info.OwnerServPNum == own && info.stStruct[1] != 0;
        if (!supporting) continue;
        bool counted = true;
        if (kindOfAttack == kTempCampAttack) {
            counted = block->getSide() == attackSide;
        } else if (kindOfAttack == kLineAttack) {
            if (camp) ++n;
            counted = block->getSide() == defenceSide;
        } else if (kindOfAttack != kBaseCampAttack) {
            counted = false;
        }
        if (!counted) continue;
        ++n;
        // Landmarks are counted apart because the landmark kind divides the camp energy by m, not
        // by s.
        if (info.stStruct[4] != 0) ++m;
    }
    // 7.
    if (n > 0) c /= n;
    // 8.
    const double R = rgn->GetBomberAttack(D);
    // 9.
    stSTRUCT_INFO owners[MAX_BOARD_BLOCK_NUM] = {};
    h->GetOwnerStructInfo(owners);
    double w = 0;
    if (kindOfAttack == kBaseCampAttack) {
        // A bomb with any attack value takes one share of the camp energy like a supporter. With
        // energy 900, n = 2 and R above 0, p is 3 and w is about 300; other attack kinds leave w
        // at 0.
        const int p = n + (R > 0 ? 1 : 0);
        const double share = p > 0 ? (100.0 / p) * 0.01 : 0.0;
        const double E = K >= 0 && K < MAX_BOARD_BLOCK_NUM ? owners[K].iBaseCampEnergy : 0;
        w = E * share;
    }
    // 10.
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    const double r = rgn->GetOwendTourBeachReduce(owners, room ? room->seedType : 0, D.OwnerServPNum);
    // The reduction is a percentage: r = 20 leaves a factor of 0.8 on every kind of damage.
    const double C = (100.0 - r) * 0.01;
    // 11.
    if (s > 0) c /= s;
    const double S = h->getApplySkillValue(kSkillBaseCampAttackIncrease, slot, true);
    // 12.
    double damage = 0;
    switch (kind) {
        case kVilla:
        case kBuilding:
        case kHotel:
            // The test on s also guards the division. With base 100, B 0, c 30, w 300, s 2, C 0.8
            // and f 1.5 the result is (100 + 30 + 150) * 0.8 * 1.5, about 336.
            damage = s == 0 ? 0 : (base + B + c + w / s) * C * f;
            break;
        case kLandMark:
            damage = (B + c + (m == 0 ? 0 : w / m)) * C * f;
            break;
        case kBaseCamp:
            damage = (A.iBaseCampAttack + S + c + w) * C * f;
            break;
        case kTempBaseCamp:
            damage = (A.iBaseCampAttack + c + w) * C * f;
            break;
        // The range check at the top leaves only kBomb for this case; it uses neither the card
        // bonus nor the structure tables.
        default:
            damage = (R + w) * C * f;
            break;
    }
    return static_cast<int>(std::trunc(damage));
}

// ---- hits ----

void CAttackObject::TriggerUI(CCZqPopupX* popup, const XQUERYMSCENE_SCRIPT* entry, int damage) {
    if (!popup || !entry || !g_pObjBoard) return;
    popup->adjustUINodeToPivot(true);
    if (auto* number = dynamic_cast<cImgNumber*>(popup->getControlX("<_imgNum>damage"))) {
        // Sixteen characters hold any 32-bit int with its sign and terminator.
        char text[16];
        std::snprintf(text, sizeof text, "%d", damage);
        number->SetText(text, false);
    }
    const engine::Vec2 at = cczqConvertRECTtoCCRect(entry->rect).origin;
    popup->setPosition(at);
    CCZqSpriteACT* burst = CCZqSpriteACT::spriteMultiSceneWithFile(kConquerNumFile, "bomb");
    // Neither node has been added to the board yet, so without the burst the number is not shown
    // either.
    if (!burst) return;
    burst->setPosition(at);
    burst->setVolatilize(true);
    burst->playAnimation();
    g_pObjBoard->addChildWithZorderTag(popup, kPopupZ, kTagDamage);
    g_pObjBoard->addChildWithZorderTag(burst, kPopupZ, kTagDamage);
}

// Without the popup nothing happens to the square or the board. With it, the damage is computed
// before the square's effects run, so they cannot change the number shown.
CCZqPopupX* CAttackObject::hitPopup(const char* scene, void* entry, int kind, bool hpChange, int shake) {
    CCZqPopupX* popup = CCZqPopupX::simplePopup(kConquerNumFile, scene, false);
    if (!popup) return nullptr;
    const int damage = CalculateAttack(this, kind);
    TriggerUI(popup, static_cast<const XQUERYMSCENE_SCRIPT*>(entry), damage);
    if (CObjectBlock* target = squareOf(m_defenceRgnNum)) {
        target->BLOCK_EFFECT_BASECAMP_DEFENCE_BUFF(0, target);
        target->BLOCK_EFFECT_BOMB_FIRE_EFFECT(0, target, m_defenceRgnNum, m_attackRgnNum, m_diceDamage, m_attackKindType);
        // With hpChange the square is handed its recorded current camp HP; otherwise it is handed
        // the damage just computed.
        if (hpChange) target->BLOCK_BASECAMP_HP_CHANGE(0, target, target->getStructInfo().iBaseCampCurHp, false, true);
        else target->BLOCK_BASECAMP_DAMAGE_HP_CHANGE(0, target, damage, false, true);
    }
    if (g_pObjBoard) g_pObjBoard->BOARD_ATTACK_SHAKE(kShakeDelayMs, g_pObjBoard, shake);
    return popup;
}

void CAttackObject::callBackTriggerBaseCamp(engine::Node*, void* entry) {
    if (isHit(entry)) hitPopup("mon_attack_eft_big", entry, m_structType, true, kShakeBaseCamp);
}

void CAttackObject::callBackTriggerLandMark(engine::Node*, void* entry) {
    if (isHit(entry)) hitPopup("mon_attack_eft_mid", entry, kLandMark, false, kShakeLandMark);
}

void CAttackObject::callBackTriggerNormal(engine::Node*, void* entry) {
    if (isHit(entry)) hitPopup("mon_attack_eft_small", entry, m_structType, false, kShakeNormal);
}

void CAttackObject::callBackTriggerBomb(engine::Node*, void* entry) {
    if (!isHit(entry)) return;
    CCZqPopupX* popup = CCZqPopupX::simplePopup(kConquerNumFile, "mon_attack_eft_big", false);
    if (!popup) return;
    const auto* script = static_cast<const XQUERYMSCENE_SCRIPT*>(entry);
    TriggerUI(popup, script, CalculateAttack(this, kBomb));
    CInGameSceneLink* link = sceneLink();
    // This replaces the position TriggerUI() gave the popup: the entry's origin now counts as an
    // offset from the map's bomb anchor for the target square.
    if (auto* map = link ? dynamic_cast<cDominianMap*>(link->getMapProcess()) : nullptr)
        popup->setPosition(map->getBombAnchor(m_defenceRgnNum) + cczqConvertRECTtoCCRect(script->rect).origin);
}

// ---- ends ----

void CAttackObject::callBackEndTriggerBaseCamp(engine::Node*) {
    if (CObjectBlock* from = squareOf(m_attackRgnNum)) from->Build_Basecamp_Attack_Object_Visible(true);
    // Removal stays last, as it may drop the final reference to this object, after which no member
    // may be read.
    removeFromParentAndCleanup(true);
}

void CAttackObject::callBackEndTriggerLandMark(engine::Node*) {
    if (CObjectBlock* from = squareOf(m_attackRgnNum)) from->Build_LandMark_Visible(true);
    removeFromParentAndCleanup(true);
}

void CAttackObject::callBackEndTriggerNormal(engine::Node*) {
    if (CObjectBlock* from = squareOf(m_attackRgnNum)) {
        // Another structure type shows nothing again, but the sprite is still removed below.
        if (m_structType == kVilla) from->Build_Villa_Visible(true);
        else if (m_structType == kBuilding) from->Build_Building_Visible(true);
        else if (m_structType == kHotel) from->Build_Hotel_Visible(true);
    }
    removeFromParentAndCleanup(true);
}
