// The conquest map's attack steps: the attack question, the target choices, the attack results
// (the target's new HP, its fall and the effect-done request) and the attack dice's hiding.
#include <cstring>

#include "InGame/Board/CObjectBoard.h"
#include "InGame/CCZqSpriteACT.h"
#include "InGame/CObjectBlock.h"
#include "InGame/CObjectPlayer.h"
#include "InGame/CUIHud.h"
#include "InGame/MapProcess/SkillMessageSupport.h"
#include "InGame/Maps/Conquest/CDominianBaseAttackChoosePopUp.h"
#include "InGame/Maps/Conquest/CDominianTempBaseAttackChoosePopUp.h"
#include "InGame/Maps/Conquest/cDominianMap.h"
#include "Util/Account/cGlobal.h"
#include "Util/Data/PosType.h"

using namespace skillmsg;

namespace {

constexpr int kFrontEmoticon = 0x80000;
constexpr int kPopupZ = 0x4000;
// Equals kPopupZ + kTagWeakPoint: 0x4000 is 16384, plus 21 gives 16405.
constexpr int kWeakPointZ = 16405;
constexpr int kTagWeakPoint = 21;
constexpr int kAlarmAttackOrUpgrade = 49;
constexpr int kStateAttackTarget = 15;
constexpr int kStateTempTarget = 17;
constexpr int kStateNotSelectable = 20;
constexpr int kDiceModeAttack = 5;
// The wait between the dice throw and the outcome of a base attack.
constexpr int kAttackResultMs = 3000;
// Time given to a camp's destruction before the effect-done request and the HP change.
constexpr int kDestroyedMs = 2000;
constexpr const char* kConquerNumFile = "spr/GameConquerNum.zqspr";

// Sends kinds of attackOutcome: the effect-done request of each attack.
enum { kBaseAttack = 0, kLineAttack = 1, kTempAttack = 2 };

// Guards slot numbers converted from server player numbers before they are used as a player's
// slot.
bool inSlots(int slot) { return slot >= 0 && slot < cInGameHelper::kSlots; }

// The weak-point sprite (its number track at weak point - 1) on the scene at 16405, tag 21.
void showWeakPoint(const char* scene, int weakPoint) {
    // The new sprite is loaded before the old one is removed, so a failed load leaves the current
    // weak point on the scene.
    CStateMachine* stage = sceneNode();
    if (!stage) return;
    CCZqSpriteACT* sprite = CCZqSpriteACT::spriteMultiSceneWithFile(kConquerNumFile, scene);
    if (!sprite) return;
    sprite->setVolatilize(false);
    // The number track is named after the scene: "WeakPoint_small" looks up
    // "WeakPoint_smallweak_num". A negative track means there is none, and the sprite is shown
    // without setting a number.
    const int track = sprite->aniGetTrackNo((std::string(scene) + "weak_num").c_str());
    // Number scenes count from 0 and weak points from 1, so weak point 3 selects scene 2.
    if (track >= 0) sprite->SetTrackSceneChangeScene(track, weakPoint - 1);
    sprite->playAnimation();
    // Clearing the old sprite first keeps one weak point under this tag, which receiveAttackResult
    // and RECV_NET_BASE_ATTACK_UPDATE look up by tag alone.
    stage->removeChildWithZorderTag(kWeakPointZ, kTagWeakPoint);
    stage->addChildWithZorderTag(sprite, kWeakPointZ, kTagWeakPoint);
}

// The guide is a sibling of the square, not its child: it hangs on the square's parent under a tag
// made from the square's side. A null block or a block without a parent is ignored.
void removeGuide(CObjectBlock* block) {
    if (engine::Node* parent = block ? block->getParent() : nullptr)
        parent->removeChildByTag(CObjectBlock::kDestroyGuideZ + block->getSide(), true);
}

// The opponents' permanent camps of the player.
std::vector<int> opponentCamps(int serverPnum) {
    // Holds square indices in ascending order, so front() is the lowest-numbered camp.
    std::vector<int> out;
    for (int i = 0; i < squareCount(); ++i) {
        const CObjectBlock* block = squareOf(i);
        if (!block) continue;
        const int owner = block->getStructInfo().OwnerServPNum;
        // A square counts only when its camp is active for its current owner and that owner is an
        // opponent of the given player.
        if (cDominianMap::checkBasecampActiveBySvrPnum(i, owner) && cDominianMap::isOpponent(serverPnum, owner))
            out.push_back(i);
    }
    return out;
}

// Targets to state, every other square state 20.
void offerTargets(const std::vector<int>& targets, int state) {
    // Rewrites the state of every existing square, so choices left from an earlier offer do not
    // stay selectable. An empty target list makes the whole board unselectable.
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
    // The question is shown to everyone, but only the client that controls the attacker gets the
    // dice button. A deferred call returns here before touching the screen.
    if (deferred(delayMs, sender, TEL_RECV_NET_BASE_ATTACK_ASK_UPDATE, int32_t{serverPnum}, int32_t{weakPoint},
                 int32_t{guide}, int32_t{target}))
        return;
    showWeakPoint("conquer_WeakPoint2", weakPoint);
    for (int i = 0; i < squareCount(); ++i) {
        CObjectBlock* block = squareOf(i);
        // The aimed square is skipped because its guide is set just below; guides on the other
        // active camps would point at targets no longer under attack.
        if (i != target && block && checkBasecampActiveBySvrPnum(i, block->getStructInfo().OwnerServPNum))
            removeGuide(block);
    }
    const int slot = helper()->GetPNum_ByServPN(serverPnum);
    if (CObjectBlock* aimed = squareOf(target)) aimed->BLOCK_BASECAMP_DESTROY_GUIDE(0, this, slot, guide, true);
    // The controlling client switches the dice button to attack mode before showing it, then turns
    // off the energy effect on the attacker's HUD.
    if (helper()->IsEnableControlByServerPnum(serverPnum)) {
        setDiceButtonMode(kDiceModeAttack);
        BOARD_ATTACK_VISIBLE_DICE_BTN(0, this, serverPnum);
        if (helper()->CheckPlayer(slot, false))
            if (CUIHud* hud = g_pObjBoard ? g_pObjBoard->getUIHud(slot) : nullptr) hud->energyEffectEnable(false, 0);
    } else if (helper()->CheckPlayer(slot, false)) {
        // On the other clients the attacker's alarm ends, since the choice it announced has been
        // made.
        if (CObjectPlayer* piece = pieceOf(slot)) piece->PLAYER_DELETE_ALARM(0, this, false);
    }
}

// ---- target choices ----

void cDominianMap::BOARD_POP_SELECT_BASE_ATTACK_CHOOSE(int delayMs, CStateMachine* sender, int serverPnum) {
    // Opens the choice of an opponent's camp. With exactly one target there is nothing to choose,
    // so the answer is sent without a pop-up; otherwise the controlling client gets the choice and
    // the others see an alarm on the attacker's piece.
    if (deferred(delayMs, sender, TEL_BOARD_POP_SELECT_BASE_ATTACK_CHOOSE, int32_t{serverPnum})) return;
    CStateMachine* scene = sceneNode();
    int only = -1;
    if (checkAttactTargetCount(serverPnum, &only) == 1) {
        // The answer is sent in the name of the locally controlled player whose turn it is. On a
        // client without one the result is -1 and nothing is sent, so onlookers do not answer too.
        const int now = helper()->GetMyControlPlayerServerPnumByNowTurn();
        if (now != -1) SEND_ATTACK_BASECAMP_CHOOSE(0, this, now, only);
        return;
    }
    const int slot = helper()->GetPNum_ByServPN(serverPnum);
    if (helper()->IsEnableControlByServerPnum(serverPnum)) {
        const std::vector<int> targets = opponentCamps(serverPnum);
        offerTargets(targets, kStateAttackTarget);
        // With no targets the squares have still been made unselectable, but no pop-up opens.
        if (!targets.empty() && g_pObjBoard) {
            if (scene) scene->removeChildByFrontBitTag(kFrontEmoticon);
            if (auto* popup = CDominianBaseAttackChoosePopUp::node())
                if (popup->initDominianBaseAttackChoosePopUp()) g_pObjBoard->addChildWithZorderTag(popup, kPopupZ, 0);
        }
    } else if (helper()->CheckPlayer(slot, false)) {
        if (CObjectPlayer* piece = pieceOf(slot)) piece->PLAYER_ALARM(0, this, kAlarmAttackOrUpgrade, 0);
    }
    if (scene) scene->removeChildByFrontBitTag(kFrontEmoticon);
}

void cDominianMap::BOARD_POP_SELECT_BASE_ATTACK_CHOOSE_DELETE(int delayMs, CStateMachine* sender) {
    if (deferred(delayMs, sender, TEL_BOARD_POP_SELECT_BASE_ATTACK_CHOOSE_DELETE)) return;
    // The layer is cleared on both the scene and the board; the choice pop-ups in this code are
    // added to the board.
    if (CStateMachine* scene = sceneNode()) scene->removeChildByFrontBitTag(kPopupZ);
    if (g_pObjBoard) g_pObjBoard->removeChildByFrontBitTag(kPopupZ);
}

// The temporary attack's choice works on the controlling client alone. It counts the targets from
// the same list it offers: none ends the step, one is answered directly, and two or more open the
// pop-up.
void cDominianMap::RECV_NET_TEMP_ATTACK_CHOOSE(int delayMs, CStateMachine* sender, int serverPnum) {
    if (deferred(delayMs, sender, TEL_RECV_NET_TEMP_ATTACK_CHOOSE, int32_t{serverPnum})) return;
    if (!helper()->IsEnableControlByServerPnum(serverPnum)) return;
    const std::vector<int> targets = opponentCamps(serverPnum);
    if (targets.empty()) return;
    if (targets.size() == 1) {
        const int now = helper()->GetMyControlPlayerServerPnumByNowTurn();
        // Only the client whose player has the turn answers; -1 means it has none.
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
    // Starts the presentation of a base attack: the dice are thrown now, and the outcome is
    // scheduled for 3000 ms later so that the HP does not change before the throw has been shown.
    CStateMachine* scene = sceneNode();
    // A weak point already on the scene is replaced by the small version; if none is shown, none
    // is added.
    if (scene && scene->getChildByTag(kTagWeakPoint)) showWeakPoint("WeakPoint_small", m_weakPoint);
    const int slot = helper()->GetPNum_ByServPN(record.iSvrPNum);
    if (g_pObjBoard)
        g_pObjBoard->BOARD_BASE_DICE_THROW(0, g_pObjBoard, record.iDice1, record.iDice2, slot, record.iAllAttack != 0,
                                           record.bCardFlag != 0);
    // The same record is passed on with a delay. When it is handled, RECV_NET_BASE_ATTACK_UPDATE
    // removes the weak point and applies the new HP.
    RECV_NET_BASE_ATTACK_UPDATE(kAttackResultMs, this, record);
    // The server number may not map to a valid slot, so the HUD is only looked up for a slot in
    // range.
    if (inSlots(slot))
        if (CUIHud* hud = g_pObjBoard ? g_pObjBoard->getUIHud(slot) : nullptr)
            hud->energyRecovery(0, 0, 0, record.iSvrPNum);
    refresh(slot);
    luckyBanner(this, slot, record.stSkill);
    luckyBanner(this, slot, record.stSkill2);
}

// Common end of the three attack kinds: it stores the new HP, plays a fall if there is one,
// reports the effect as done and animates the HP. With newHp 0 the destruction starts at once and
// the request and HP change follow at 2000 ms; with newHp 30 both are issued with delay 0.
void cDominianMap::attackOutcome(int target, int newHp, int sendKind, int value, int attacker) {
    CObjectBlock* block = squareOf(target);
    if (!block) return;
    // The old HP must be read and set as the shown value before the record is overwritten, or the
    // display would have no starting value for the change below.
    const int old = block->getStructInfo().iBaseCampCurHp;
    block->setShownBaseCampHp(old);
    stSTRUCT_INFO info = block->getStructInfo();
    info.iBaseCampCurHp = newHp;
    block->setStructInfo(info);
    int done = 0;
    // Zero and negative HP both count as destroyed.
    if (newHp <= 0) {
        BOARD_BASECAMP_DISTORY(done, this, target, info.cBaseCampLevel);
        done += kDestroyedMs;
    }
    // Only the base attack uses the dice button and the guides, so line and temporary attacks
    // leave them alone.
    if (sendKind == kBaseAttack) {
        setDiceButtonMode(0);
        BOARD_ATTACK_INVISIBLE_DICE_BTN(0, this);
        for (int i = 0; i < squareCount(); ++i) {
            CObjectBlock* camp = squareOf(i);
            // Guides are removed from owned base camp squares, whoever owns them.
            if (camp && camp->getRgnType() == PosType_BaseCamp && camp->getStructInfo().bOwnerFlag != 0)
                removeGuide(camp);
        }
    }
    const bool mine = helper()->IsEnableControlByServerPnum(attacker);
    const bool watching = cGlobal::sharedClass()->getWatchingObserveGame();
    if (mine || watching) {
        // An observing client also reports the effect, but with -1 in place of the player number
        // because it controls no attacker. Clients that neither control the attacker nor observe
        // send nothing.
        const int who = mine ? value : -1;
        if (sendKind == kBaseAttack) SEND_ATTACT_BASECAMP_EFFECT(done, this, who, target, attacker);
        else if (sendKind == kLineAttack) SEND_LINE_ATTACT_BASECAMP_EFFECT(done, this, who, target);
        else SEND_TEMP_BACECAMP_EFFECT(done, this, who, target);
    }
    if (g_pObjBoard) g_pObjBoard->BOARD_STOP_TIMER(0, nullptr);
    // Uses the same delay as the request, so a falling camp finishes its 2000 ms before the HP
    // display changes.
    block->BLOCK_BASECAMP_HP_CHANGE(done, this, newHp, false, true);
}

void cDominianMap::RECV_NET_BASE_ATTACK_UPDATE(int delayMs, CStateMachine* sender,
                                               const SScAttackBaseCampUpdate& record) {
    if (deferred(delayMs, sender, TEL_RECV_NET_BASE_ATTACK_UPDATE, record)) return;
    // The weak point belongs to the attack being resolved and goes before its outcome is shown.
    if (CStateMachine* scene = sceneNode()) scene->removeChildByTag(kTagWeakPoint);
    attackOutcome(record.iTargetRgnNum, record.iNewHp, kBaseAttack, record.iSvrPNum, record.iSvrPNum);
}

// A line attack has no dice step here: its record goes straight to the common outcome, with the
// attacker as both the reported value and the controlling player.
void cDominianMap::RECV_NET_LINEATTACK_BASECAMP_UPDATE(int delayMs, CStateMachine* sender,
                                                       const SScLineAttackBaseCamp& record) {
    if (deferred(delayMs, sender, TEL_RECV_NET_LINEATTACK_BASECAMP_UPDATE, record)) return;
    attackOutcome(record.iTargetRgnNum, record.iNewHp, kLineAttack, record.iSvrPNum, record.iSvrPNum);
}

void cDominianMap::RECV_NET_TEMP_BASECAMP_ATTACK_UPDATE(int delayMs, CStateMachine* sender,
                                                        const SScTempAttackBaseCamp& record) {
    if (deferred(delayMs, sender, TEL_RECV_NET_TEMP_BASECAMP_ATTACK_UPDATE, record)) return;
    // A temporary attack by a player without a valid slot is dropped whole, before any HP is
    // changed.
    if (!inSlots(helper()->GetPNum_ByServPN(record.iSvrPNum))) return;
    attackOutcome(record.iTargetRgnNum, record.iNewHp, kTempAttack, record.iSvrPNum, record.iSvrPNum);
}
