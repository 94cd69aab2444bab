// The conquest map's attack steps: the attack question, the target choices, the attack results
// (the target's new HP, its fall and the effect-done request) and the attack dice's hiding.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/MapProcess/SkillMessageSupport.h"
#include "CAttackObject.h"
#include "CDominianBaseAttackChoosePopUp.h"
#include "CDominianTempBaseAttackChoosePopUp.h"
#include "cDominianMap.h"
#include "ui/cImgNumber.h"
#include "model/Account/cGlobal.h"
#include "model/Data/CRgnInfo.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "model/Data/PosType.h"

using namespace skillmsg;

namespace {

// The steps below share these z-orders, tags, states and times. An attack question puts the weak
// point on the scene, a target choice sets square states and may open a popup, and a result is
// played as a timed chain: popup, warning, target mark, squares, camps, outcome. The chain passes
// its times on in milliseconds, while sprite lengths come in seconds and are multiplied by 1000 on
// the way.
constexpr int kFrontEmoticon = 0x80000;
constexpr int kPopupZ = 0x4000;
constexpr int kWeakPointZ = 16405;
constexpr int kTagWeakPoint = 21;
constexpr int kAlarmAttackOrUpgrade = 49;
constexpr int kStateAttackTarget = 15;
constexpr int kStateTempTarget = 17;
constexpr int kStateNotSelectable = 20;
constexpr int kDiceModeAttack = 5;
constexpr int kAttackResultMs = 3000;
constexpr int kDestroyedMs = 2000;
constexpr const char* kConquerNumFile = "spr/GameConquerNum.zqspr";
constexpr const char* kDiceNumFile = "spr/GameEffectDiceNum.zqspr";
constexpr const char* kWarningFile = "spr/GameEffectFinishWarning.zqspr";
// Gap between the starts of two squares that fire one after the other. With a lead of 1000 ms
// three squares start at 1000, 1300 and 1600.
constexpr int kSquareGapMs = 300;
constexpr int kMarkMs = 400;
// The camps start this long before the latest square shot ends, so the two volleys overlap.
constexpr int kCampLeadMs = 1000;

// Sends kinds of attackOutcome: the effect-done request of each attack.
enum { kBaseAttack = 0, kLineAttack = 1, kTempAttack = 2 };

// Guards the slot that GetPNum_ByServPN returns before it is used to fetch a player's HUD.
bool inSlots(int slot) { return slot >= 0 && slot < cInGameHelper::kSlots; }

// The weak-point sprite (its number track at weak point - 1) on the scene at 16405, tag 21.
void showWeakPoint(const char* scene, int weakPoint) {
    // Shared by the attack question and the small version shown with the result. A missing scene
    // or sprite returns before the removal below, so a weak point already on show stays.
    CStateMachine* stage = sceneNode();
    if (!stage) return;
    CCZqSpriteACT* sprite = CCZqSpriteACT::spriteMultiSceneWithFile(kConquerNumFile, scene);
    if (!sprite) return;
    sprite->setVolatilize(false);
    const int track = sprite->aniGetTrackNo("<scene>weak_num");
    // The track's scenes count from 0 and weak points from 1: weak point 3 selects scene 2.
    // Without the track the sprite is still shown, just with its number unset.
    if (track >= 0) sprite->SetTrackSceneChangeScene(track, weakPoint - 1);
    sprite->playAnimation();
    // The old sprite goes first, so the same z-order and tag never hold two weak points.
    stage->removeChildWithZorderTag(kWeakPointZ, kTagWeakPoint);
    stage->addChildWithZorderTag(sprite, kWeakPointZ, kTagWeakPoint);
}

void removeGuide(CObjectBlock* block) {
    // The guide hangs on the square's parent, not on the square, and its tag holds just the side.
    // Two camps on one side therefore share a tag, and removing the guide of one removes that of
    // the other.
    if (engine::Node* parent = block ? block->getParent() : nullptr)
        parent->removeChildByTag(CObjectBlock::kDestroyGuideZ + block->getSide(), true);
}

// The opponents' permanent camps of the player.
std::vector<int> opponentCamps(int serverPnum) {
    std::vector<int> out;
    for (int i = 0; i < squareCount(); ++i) {
        const CObjectBlock* block = squareOf(i);
        if (!block) continue;
        const int owner = block->getStructInfo().OwnerServPNum;
        // Each square is tested against its own owner, so the first check asks whether a permanent
        // camp is active there at all, and isOpponent then decides whether it can be attacked. The
        // list is in rising square order.
        if (cDominianMap::checkBasecampActiveBySvrPnum(i, owner) && cDominianMap::isOpponent(serverPnum, owner))
            out.push_back(i);
    }
    return out;
}

// Targets to state, every other square state 20.
void offerTargets(const std::vector<int>& targets, int state) {
    // Writes a state to each square that exists, so nothing is left over from an earlier choice.
    // An empty target list makes the whole map not selectable.
    for (int i = 0; i < squareCount(); ++i) {
        CObjectBlock* block = squareOf(i);
        if (!block) continue;
        bool target = false;
        for (int t : targets) target = target || t == i;
        block->changeState(target ? state : kStateNotSelectable);
    }
}

}  // namespace

// ---- the attack question ----

void cDominianMap::RECV_NET_BASE_ATTACK_ASK_UPDATE(int delayMs, CStateMachine* sender, int serverPnum, int weakPoint,
                                                   int guide, int target) {
    // When deferred takes the call, nothing below runs now; the arguments are packed in the order
    // in which they are declared.
    if (deferred(delayMs, sender, TEL_RECV_NET_BASE_ATTACK_ASK_UPDATE, int32_t{serverPnum}, int32_t{weakPoint},
                 int32_t{guide}, int32_t{target}))
        return;
    showWeakPoint("conquer_WeakPoint2", weakPoint);
    // The other camps' guides are removed before the target's guide is requested. In the opposite
    // order, a camp on the target's side would take the new guide away, because guide tags differ
    // only by side.
    for (int i = 0; i < squareCount(); ++i) {
        CObjectBlock* block = squareOf(i);
        if (i != target && block && checkBasecampActiveBySvrPnum(i, block->getStructInfo().OwnerServPNum))
            removeGuide(block);
    }
    const int slot = helper()->GetPNum_ByServPN(serverPnum);
    if (CObjectBlock* aimed = squareOf(target)) aimed->BLOCK_BASECAMP_DESTROY_GUIDE(0, this, slot, guide, true);
    // The client that controls the attacker gets the dice button in attack mode. Another client
    // just clears the alarm over the attacker's piece. attackOutcome sets the mode back to 0 and
    // hides the button.
    if (helper()->IsEnableControlByServerPnum(serverPnum)) {
        setDiceButtonMode(kDiceModeAttack);
        BOARD_ATTACK_VISIBLE_DICE_BTN(0, this, serverPnum);
        if (helper()->CheckPlayer(slot, false))
            if (CUIHud* hud = g_pObjBoard ? g_pObjBoard->getUIHud(slot) : nullptr) hud->energyEffectEnable(false, 0);
    } else if (helper()->CheckPlayer(slot, false)) {
        if (CObjectPlayer* piece = pieceOf(slot)) piece->PLAYER_DELETE_ALARM(0, this, false);
    }
}

// ---- target choices ----

void cDominianMap::BOARD_POP_SELECT_BASE_ATTACK_CHOOSE(int delayMs, CStateMachine* sender, int serverPnum) {
    if (deferred(delayMs, sender, TEL_BOARD_POP_SELECT_BASE_ATTACK_CHOOSE, int32_t{serverPnum})) return;
    CStateMachine* scene = sceneNode();
    int only = -1;
    // With exactly one target there is nothing to choose, so it is sent at once and no popup opens
    // or square state changes. This comes before the control check; the -1 test keeps a client
    // without a controlled player on this turn from sending.
    if (checkAttactTargetCount(serverPnum, &only) == 1) {
        const int now = helper()->GetMyControlPlayerServerPnumByNowTurn();
        if (now != -1) SEND_ATTACK_BASECAMP_CHOOSE(0, this, now, only);
        return;
    }
    const int slot = helper()->GetPNum_ByServPN(serverPnum);
    if (helper()->IsEnableControlByServerPnum(serverPnum)) {
        const std::vector<int> targets = opponentCamps(serverPnum);
        // Done even when the list is empty, so the squares become not selectable although no popup
        // follows.
        offerTargets(targets, kStateAttackTarget);
        if (!targets.empty() && g_pObjBoard) {
            if (scene) scene->removeChildByFrontBitTag(kFrontEmoticon);
            if (auto* popup = CDominianBaseAttackChoosePopUp::node())
                if (popup->initDominianBaseAttackChoosePopUp()) g_pObjBoard->addChildWithZorderTag(popup, kPopupZ, 0);
        }
    } else if (helper()->CheckPlayer(slot, false)) {
        if (CObjectPlayer* piece = pieceOf(slot)) piece->PLAYER_ALARM(0, this, kAlarmAttackOrUpgrade, 0);
    }
    // Reached by the controlling and the watching client alike, so these children are cleared even
    // where no popup was opened.
    if (scene) scene->removeChildByFrontBitTag(kFrontEmoticon);
}

void cDominianMap::BOARD_POP_SELECT_BASE_ATTACK_CHOOSE_DELETE(int delayMs, CStateMachine* sender) {
    if (deferred(delayMs, sender, TEL_BOARD_POP_SELECT_BASE_ATTACK_CHOOSE_DELETE)) return;
    // Both parents are cleared because popups at this z-order are added to either: the target
    // choices go on the board, the dice-factor popup and the warning on the scene.
    if (CStateMachine* scene = sceneNode()) scene->removeChildByFrontBitTag(kPopupZ);
    if (g_pObjBoard) g_pObjBoard->removeChildByFrontBitTag(kPopupZ);
}

void cDominianMap::RECV_NET_TEMP_ATTACK_CHOOSE(int delayMs, CStateMachine* sender, int serverPnum) {
    if (deferred(delayMs, sender, TEL_RECV_NET_TEMP_ATTACK_CHOOSE, int32_t{serverPnum})) return;
    // Unlike the normal attack choice, control is checked first, so other clients get neither an
    // alarm nor a state change.
    if (!helper()->IsEnableControlByServerPnum(serverPnum)) return;
    const std::vector<int> targets = opponentCamps(serverPnum);
    if (targets.empty()) return;
    // A single target is sent without asking, as in the normal attack; an empty list has already
    // returned with the square states untouched.
    if (targets.size() == 1) {
        const int now = helper()->GetMyControlPlayerServerPnumByNowTurn();
        if (now != -1) SEND_TEMP_BACECAMP_CHOOSE(0, this, now, targets.front());
        return;
    }
    offerTargets(targets, kStateTempTarget);
    if (!g_pObjBoard) return;
    if (auto* popup = CDominianTempBaseAttackChoosePopUp::node())
        if (popup->initDominianTempBaseAttackChoosePopUp()) g_pObjBoard->addChildWithZorderTag(popup, kPopupZ, 0);
}

// ---- attack results ----

void cDominianMap::receiveAttackResult(const SScAttackBaseCampUpdate& record) {
    // A weak point still on show is swapped for its small version, which uses the same z-order and
    // tag. If none is there, none is added.
    CStateMachine* scene = sceneNode();
    if (scene && scene->getChildWithZorderTag(kWeakPointZ, kTagWeakPoint))
        showWeakPoint("WeakPoint_small", m_weakPoint);
    const int slot = helper()->GetPNum_ByServPN(record.iSvrPNum);
    if (g_pObjBoard)
        g_pObjBoard->BOARD_BASE_DICE_THROW(0, g_pObjBoard, record.iDice1, record.iDice2, slot, record.iAllAttack != 0,
                                           record.bCardFlag != 0);
    // The same record comes back after 3000 ms, which leaves that time for the dice throw started
    // above. HP and camps are untouched until then.
    RECV_NET_BASE_ATTACK_UPDATE(kAttackResultMs, this, record);
    // Sends zeros for square, gain and energy to the attacker's HUD, the same call that a
    // bankruptcy makes.
    if (inSlots(slot))
        if (CUIHud* hud = g_pObjBoard ? g_pObjBoard->getUIHud(slot) : nullptr)
            hud->energyRecovery(0, 0, 0, record.iSvrPNum);
    refresh(slot);
    luckyBanner(this, slot, record.stSkill);
    luckyBanner(this, slot, record.stSkill2);
}

// The dice-factor popup closes itself after its length; the warning then plays.
int cDominianMap::attackWarning(const char* scene, float after, bool volatileCleared) {
    // Plays a warning and tells the caller how long it lasts. A missing stage or sprite gives 0,
    // so the attack goes on without a gap.
    CStateMachine* stage = sceneNode();
    CCZqSpriteACT* warning = stage ? CCZqSpriteACT::spriteMultiSceneWithFile(kWarningFile, scene) : nullptr;
    if (!warning) return 0;
    const float length = warning->aniGetLength();
    // A positive wait hides and stops the sprite until the first action plays it; with 0 it plays
    // at once.
    if (after > 0) {
        warning->setVisible(false);
        warning->stopAnimation();
        warning->runAction(engine::Sequence::create(
            engine::DelayTime::create(after),
            engine::CallFuncN::create([](engine::Node* node) { static_cast<CCZqSpriteACT*>(node)->playAnimationVisible(); }),
            nullptr));
    } else {
        if (volatileCleared) warning->setVolatilize(false);
        warning->playAnimation();
    }
    // A second action runs beside the first and removes the sprite. With a wait of 1.5 s and a
    // length of 2 s it plays at 1.5 s and is gone at 3.5 s.
    warning->runAction(engine::Sequence::create(engine::DelayTime::create(after + length), engine::RemoveSelf::create(true),
                                                nullptr));
    stage->addChildWithZorderTag(warning, kPopupZ, 0);
    // The length alone, without the wait: the caller has already counted the popup it waits for,
    // and adding it here would count it twice.
    return static_cast<int>(length * 1000);
}

// Fires the attacker's squares one by one and reports how many landmarks and other squares fired
// and when the last shot ends. The counts become weights in the damage division, and the end time
// places the camps' start. A sideOnly of -1 takes the whole map.
cDominianMap::Volley cDominianMap::fireSquares(int attacker, int target, int colour, int lead, int attackKind,
                                               double factor, int sideOnly) {
    Volley volley;
    int n = 0;
    for (int i = 0; i < squareCount(); ++i) {
        CObjectBlock* block = squareOf(i);
        // The camps fire after the squares, on their own start.
        if (!block || !block->isSrvPNumProperty(attacker) || checkAllBasecampActiveBySvrPnum(i, attacker)) continue;
        // Squares are numbered side after side, so the division gives the side: with 8 per side,
        // square 13 is on side 1. The max keeps a map with no side length from dividing by zero.
        if (sideOnly >= 0 && i / std::max(1, blocksPerSide()) != sideOnly) continue;
        block->AttackReadyEffectVisible(true);
        int end = -1;
        // n grows only for squares that do fire, so skipped squares leave no hole in the rhythm.
        const int delay = lead + kSquareGapMs * n++;
        if (block->getStructInfo().stStruct[4] != 0) {
            BOARD_LANDMARK_ATTACK(delay, this, colour, i, target, attackKind, &end, factor);
            ++volley.landmarks;
        } else {
            BOARD_NORMAL_ATTACK(delay, this, colour, i, target, attackKind, &end, factor);
            ++volley.others;
        }
        // end starts at -1, and the callers read a negative latestEnd as a volley in which no
        // square fired.
        volley.latestEnd = std::max(volley.latestEnd, end);
    }
    return volley;
}

// Fires the camps that the predicate picks, together at campStart rather than in turn as the
// squares do. Returns the time at which the last of them ends, or campStart when none fired, and
// writes the number of camps to fired.
int cDominianMap::fireCamps(const std::function<bool(int)>& fires, int target, int colour, int campStart,
                           int attackKind, double factor, int* fired) {
    int T = campStart;
    *fired = 0;
    for (int i = 0; i < squareCount(); ++i) {
        CObjectBlock* camp = squareOf(i);
        if (!camp || !fires(i)) continue;
        if (attackKind == CAttackObject::kBaseCampAttack) BOARD_BASECAMP_ATTACK_READY(0, this, colour, i, target, nullptr);
        else camp->AttackReadyEffectVisible(true);
        // The camp's own kind is passed beside the attack kind, because a normal attack can fire
        // permanent and temporary camps in one volley.
        const int kind = camp->getStructInfo().bTempBaseCamp != 0 ? CAttackObject::kTempBaseCamp : CAttackObject::kBaseCamp;
        int end = campStart;
        BOARD_BASECAMP_ATTACK(campStart, this, colour, i, target, kind, attackKind, &end, factor);
        if (attackKind == CAttackObject::kLineAttack && g_pObjBoard)
            g_pObjBoard->ReadyAttackLineEffect(camp->getSide() + 1, 3);
        // The first camp's end replaces campStart, and later ones can only raise it: ends of 5200
        // and 4800 give 5200.
        T = (*fired)++ == 0 ? end : std::max(T, end);
    }
    return T;
}

// Books the result at once but shows it later. T is the end of the last shot; the HP change is
// shown then, and the effect-done request waits until a possible fall has been shown too.
void cDominianMap::attackOutcome(int target, int newHp, int sendKind, int value, int attacker, int T, int divisor) {
    CObjectBlock* block = squareOf(target);
    if (!block) return;
    // 6.
    const int old = block->getStructInfo().iBaseCampCurHp;
    // The old HP is kept as the shown value before the data takes the new one. Without it the
    // gauge could give away the result before the shots land.
    block->setShownBaseCampHp(old);
    stSTRUCT_INFO info = block->getStructInfo();
    info.iBaseCampCurHp = newHp;
    block->setStructInfo(info);
    deffenceBuffEffect(block->getSide(), target);
    // 7.
    int done = T;
    // A fall puts 2000 ms between the destroyed art and the request: with T at 6000 the camp falls
    // at 6000 and the request goes out at 8000.
    if (newHp <= 0) {
        BOARD_BASECAMP_DISTORY(done, this, target, info.cBaseCampLevel);
        done += kDestroyedMs;
    }
    // 8. A zero divisor gives no normal damage.
    setNormalDamage(divisor > 0 ? (old - newHp) / divisor : 0);
    // The question step set up the dice button and the guides for the normal attack, so only that
    // kind takes them down again.
    if (sendKind == kBaseAttack) {
        // 9., 10.
        setDiceButtonMode(0);
        BOARD_ATTACK_INVISIBLE_DICE_BTN(0, this);
        for (int i = 0; i < squareCount(); ++i) {
            CObjectBlock* camp = squareOf(i);
            if (camp && camp->getRgnType() == PosType_BaseCamp && camp->getStructInfo().bOwnerFlag != 0)
                removeGuide(camp);
        }
    }
    // 11.
    const bool mine = helper()->IsEnableControlByServerPnum(attacker);
    const bool watching = cGlobal::sharedClass()->getWatchingObserveGame();
    // The request comes from the client that controls the attacker, or from one that watches the
    // game, which sends -1 in place of the player. Other clients send nothing.
    if (mine || watching) {
        const int who = mine ? value : -1;
        if (sendKind == kBaseAttack) SEND_ATTACT_BASECAMP_EFFECT(done, this, who, target, attacker);
        else if (sendKind == kLineAttack) SEND_LINE_ATTACT_BASECAMP_EFFECT(done, this, who, target);
        else SEND_TEMP_BACECAMP_EFFECT(done, this, who, target);
    }
    // 12.
    if (sendKind == kBaseAttack && g_pObjBoard) g_pObjBoard->BOARD_STOP_TIMER(0, nullptr);
    // Timed by T and not by done, so the gauge changes when the last shot ends, before the 2000 ms
    // of a fall.
    block->BLOCK_BASECAMP_HP_CHANGE(T, this, newHp, false, true);
}

namespace {

// The target's mark, its HP gauge open; the lead grows by 400 ms.
int markTarget(cDominianMap* map, CObjectBlock* target, int colour, int lead) {
    map->attackTargetEffect(target->getSide() + 1, colour);
    target->openHpGauge();
    return lead + kMarkMs;
}

// The divisor for the normal damage. Three plain squares, one landmark and one camp weigh 3 + 2 +
// 5 = 10, so a loss of 60 HP gives 6 per unit; the integer division drops a remainder.
int weightOf(int others, int landmarks, int camps) { return others + 2 * landmarks + 5 * camps; }

}  // namespace

// Plays a normal attack by adding up times. A popup of 1.5 s, a warning of 2 s and the mark give a
// lead of 1500 + 2000 + 400 = 3900, so the squares start at 3900, 4200 and so on. If the last one
// ends at 5500, the camps start at 4500.
void cDominianMap::RECV_NET_BASE_ATTACK_UPDATE(int delayMs, CStateMachine* sender,
                                               const SScAttackBaseCampUpdate& record) {
    if (deferred(delayMs, sender, TEL_RECV_NET_BASE_ATTACK_UPDATE, record)) return;
    // 1.
    CStateMachine* stage = sceneNode();
    if (stage) stage->removeChildByTag(kTagWeakPoint);
    const int attacker = record.iSvrPNum, targetSquare = record.iTargetRgnNum;
    CObjectBlock* target = squareOf(targetSquare);
    if (!target) return;
    const int colour = helper()->GetColorBySvrPNum(attacker);
    // 2.
    double factor = 0;
    CCZqPopupX* popup = nullptr;
    // An all-attack doubles the damage factor without the dice table. Otherwise the two dice and
    // the bonus are summed for the lookup and the percentage is scaled: 150 becomes 1.5. Without
    // the table the percentage is 0.
    if (record.iAllAttack == 1) {
        popup = CCZqPopupX::simplePopup(kDiceNumFile, "conquer_attack_success", false);
        factor = 2.0;
    } else {
        const CRgnInfo* rgn = cGlobal::sharedClass()->getRgnInfo();
        const int percent = rgn ? rgn->GetBaseCampDiceAddDamagePer(record.iDice1 + record.iDice2 + record.iDiceBonus) : 0;
        factor = percent * 0.01;
        popup = CCZqPopupX::simplePopup(kDiceNumFile, "conquer_attack", false);
        char text[16];
        std::snprintf(text, sizeof text, "%d", percent);
        for (const char* name : {"<_imgNum>num1", "<_imgNum>num2"})
            if (auto* number = popup ? dynamic_cast<cImgNumber*>(popup->getControlX(name)) : nullptr)
                number->SetText(text, false);
    }
    int lead = 0;
    // Without a popup or a stage the lead stays 0 and the warning is left out too, so the shots
    // start right after the target's mark.
    if (popup && stage) {
        const float length = popup->aniGetMainSprLength();
        lead = static_cast<int>(length * 1000);
        stage->addChildWithZorderTag(popup, kPopupZ, 0);
        popup->timeToSayGoodbye(length, nullptr);
        lead += attackWarning("Attack_Allattack", length, false);
    }
    // 3.
    lead = markTarget(this, target, colour, lead);
    // Lines from all four sides, because this attack fires squares anywhere on the map; a side
    // attack shows one side instead.
    if (g_pObjBoard)
        for (int side = 1; side <= 4; ++side) g_pObjBoard->ReadyAttackLineEffect(side, 1);
    // 4.
    const Volley volley = fireSquares(attacker, targetSquare, colour, lead, CAttackObject::kBaseCampAttack, factor, -1);
    // 5.
    const int campStart = volley.latestEnd >= 0 ? volley.latestEnd - kCampLeadMs : lead;
    int camps = 0;
    const int T = fireCamps([attacker](int i) { return checkAllBasecampActiveBySvrPnum(i, attacker); }, targetSquare,
                            colour, campStart, CAttackObject::kBaseCampAttack, factor, &camps);
    // 6.-12.
    attackOutcome(targetSquare, record.iNewHp, kBaseAttack, attacker, attacker, T,
                  weightOf(volley.others, volley.landmarks, camps));
}

// The chain shared by line and temporary-camp attacks. It has no dice popup, so the warning starts
// at once and its length alone is the first lead. What differs between the two comes in through
// the SideAttack.
void cDominianMap::sideAttack(const SideAttack& attack, int attacker, int targetSquare, int newHp) {
    CObjectBlock* target = squareOf(targetSquare);
    if (!target) return;
    const int colour = helper()->GetColorBySvrPNum(attacker);
    int lead = attackWarning(attack.warning, 0, true);
    lead = markTarget(this, target, colour, lead);
    const Volley volley =
        fireSquares(attacker, targetSquare, colour, lead, attack.attackKind, attack.squareFactor, attack.side);
    if (g_pObjBoard) g_pObjBoard->ReadyAttackLineEffect(attack.side + 1, attack.lineType);
    const int campStart = volley.latestEnd >= 0 ? volley.latestEnd - kCampLeadMs : lead;
    int camps = 0;
    // Camps fire at factor 1.0 whatever factor the squares were given.
    const int T = fireCamps(attack.camps, targetSquare, colour, campStart, attack.attackKind, 1.0, &camps);
    attackOutcome(targetSquare, newHp, attack.sendKind, attacker, attacker, T,
                  weightOf(volley.others, volley.landmarks, camps));
}

void cDominianMap::RECV_NET_LINEATTACK_BASECAMP_UPDATE(int delayMs, CStateMachine* sender,
                                                       const SScLineAttackBaseCamp& record) {
    if (deferred(delayMs, sender, TEL_RECV_NET_LINEATTACK_BASECAMP_UPDATE, record)) return;
    const int attacker = record.iSvrPNum;
    // The attacker's squares on the target's side (factor 0 counts as 1) and all his camps.
    const SideAttack line{"Attack_walkieTalkie1", record.iTargetRgnNum / std::max(1, blocksPerSide()),
                          CAttackObject::kLineAttack, 0.0, 2, kLineAttack,
                          [attacker](int i) { return checkBasecampActiveBySvrPnum(i, attacker); }};
    sideAttack(line, attacker, record.iTargetRgnNum, record.iNewHp);
}

void cDominianMap::RECV_NET_TEMP_BASECAMP_ATTACK_UPDATE(int delayMs, CStateMachine* sender,
                                                        const SScTempAttackBaseCamp& record) {
    if (deferred(delayMs, sender, TEL_RECV_NET_TEMP_BASECAMP_ATTACK_UPDATE, record)) return;
    // The temporary camp's square must be on the map before its side is computed, since that side
    // selects both the squares and the camps that fire.
    if (!inSlots(helper()->GetPNum_ByServPN(record.iSvrPNum)) || !onMap(record.iTempRgnNum)) return;
    const int attacker = record.iSvrPNum;
    const int side = record.iTempRgnNum / std::max(1, blocksPerSide());
    // The attacker's squares and temporary camps on the attacking camp's side.
    const SideAttack temporary{"Attack_Lineattack", side, CAttackObject::kTempCampAttack, 1.0, 1, kTempAttack,
                               [attacker, side](int i) {
                                   // Both tests are needed: the first finds the attacker's
                                   // temporary camps anywhere, the second keeps those on the
                                   // attacking camp's side.
                                   return checkTempBasecampActiveBySvrPnum(i, attacker) &&
                                          i / std::max(1, blocksPerSide()) == side;
                               }};
    sideAttack(temporary, attacker, record.iTargetRgnNum, record.iNewHp);
}
