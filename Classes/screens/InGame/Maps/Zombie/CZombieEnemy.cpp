/*
 * Runs the zombie king's piece on the board: its art, shadow, moves, attacks, grade changes and
 * death. A command with a positive delay is packed into a telegram addressed to the king itself;
 * OnMessage later unpacks it and calls the same method with delay 0, which acts at once. Changes
 * of pose go through changeActivitySprite, which keeps m_activity pointing at the sprite on show,
 * while m_state records the pose for the step code. A move is planned as one sequence of jumps
 * whose callbacks advance m_curBlock, and moveEnd closes it by reporting to the map and clearing
 * the move flags.
 */
#include "CZombieEnemy.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/MapProcess/SkillMessageSupport.h"
#include "CZombiePlayer.h"
#include "cZombieBlock.h"
#include "cZombieBoard.h"
#include "cZombieMap.h"
#include "ui/Text/StringUtil.h"
#include "model/cSoundManager.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/RgnRecords.h"

using namespace skillmsg;

namespace {

constexpr int kDashAckDelayMs = 1000, kRunAckDelayMs = 500, kDashFocusDelayMs = 1000, kAttackDelayMs = 500;

// Argument bytes of both move telegrams. The senders and OnMessage share this struct, so a change
// of layout reaches both ends together.
struct MoveArgs {
    int32_t start, end;
    uint8_t reverse;
};
constexpr float kAreaWidth = 1280.0f, kAreaHeight = 825.0f;
constexpr int kNameOffset = 12;  // the sprite file name inside a zombie record
// The name may run to the very end of the record without a terminator, so this is the upper bound
// for the scan in spriteFileOfGrade.
constexpr size_t kNameBytes = sizeof(stZombiKingInfo) - kNameOffset;

}  // namespace

CZombieEnemy::~CZombieEnemy() {
    // Balances the retain in initZombie. The shadow is a child of the board, not of the king, so
    // it is not dropped along with the king's own children.
    if (m_shadow) m_shadow->release();
}

// Looks up the art of a grade in the region rules. Missing rules, a missing row or a name that is
// not a bare file name all lead to kDefaultFile, so callers get a file name in every case. The
// name check comes before the "spr/" folder is put in front.
ZqString CZombieEnemy::spriteFileOfGrade(int grade) {
    const CRgnInfo* rules = cGlobal::sharedClass()->getRgnInfo();
    const stZombiKingInfo* row = rules ? rules->GetZombiInfo(grade) : nullptr;
    if (!row) return kDefaultFile;
    const char* bytes = reinterpret_cast<const char*>(row) + kNameOffset;
    const std::string name(bytes, strnlen(bytes, kNameBytes));
    if (!STRINGUTIL::isBareFileName(name)) {
        engine::logError("CZombieEnemy: zombie record %d names no plain sprite file; the default art is used", grade);
        return kDefaultFile;
    }
    return ZqString(("spr/" + name).c_str());
}

CZombieEnemy* CZombieEnemy::createZombieEnemy(const zombie::stZombiKingInfo* record) {
    auto* king = new (std::nothrow) CZombieEnemy();
    if (!king) return nullptr;
    // The king joins the autorelease pool only after both set-up steps succeed. Until then this
    // method is the owner and can delete it directly; a delete after autorelease would leave the
    // pool holding a dead pointer.
    if (!king->init() || !king->initZombie(record)) {
        delete king;
        return nullptr;
    }
    king->autorelease();
    return king;
}

// Checks the record, the map process, the rules and the map data before it changes anything. Later
// failures, such as art without king activities or a square off the board, return false on a
// half-built king, which createZombieEnemy then deletes.
bool CZombieEnemy::initZombie(const zombie::stZombiKingInfo* record) {
    if (!record || !cZombieMap::getMapProcess()) return false;
    if (!cGlobal::sharedClass()->getRgnInfo() || !CInGameData::getMapData()) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    setContentSize(engine::Size(kAreaWidth, kAreaHeight));
    m_record = *record;
    m_grade = record->iGrade;
    m_hp = record->iZombiCurHP;
    m_maxHp = record->iZombiMaxHP;
    m_spriteFile = spriteFileOfGrade(m_grade);
    if (!activityFromMultiScene(m_spriteFile.c_str(), "playerObj")) {
        engine::logError("CZombieEnemy: %s has no king activities", m_spriteFile.c_str());
        return false;
    }
    m_activity = getActivitySpr("activity_Idle");
    // A missing idle activity does not fail the set-up. m_activity is then null, which is why
    // later methods test it before use.
    if (m_activity) {
        m_activity->playAnimationVisible(false, true);
        addChild(m_activity, kActivityZ);
        m_curActivitySpr = m_activity;
    }
    if (!onMap(record->iZombiPos)) {
        engine::logError("CZombieEnemy: the king's square %d is off the board", record->iZombiPos);
        return false;
    }
    // This is the centre of the 1280 by 825 area, only a starting value. The king stays hidden
    // until refresh() or the transform activity shows it, and refresh() also puts it on its
    // square.
    setPosition(engine::Vec2(640.0f, 412.5f));
    setVisible(false);
    m_curBlock = record->iZombiPos;
    m_refreshBlock = record->iZombiPos;
    m_state = kIdle;
    cZombieBoard* board = cZombieMap::getMapBoard();
    m_shadow = CCZqSpriteACT::spriteSceneWithFile(kShadowFile, "shadow_char");
    if (m_shadow) {
        // The king keeps its own reference because the shadow hangs under the board, or under
        // nothing at all when there is no board yet.
        m_shadow->retain();
        if (board) {
            m_shadow->setPosition(getPosition());
            CObjectBlock* block = squareOf(m_curBlock);
            // The shadow sits two below the square's player order and the king one below. With a
            // player order of 50 the shadow gets 48 and the king 49, so the king covers its shadow
            // and players cover both.
            board->addChild(m_shadow, block ? block->getPlayerZorder() - 2 : 0);
        }
    }
    return true;
}

// Copies the king's present position, so the king must be placed first. The square only supplies
// the drawing order.
void CZombieEnemy::placeShadow(int square) {
    if (!m_shadow) return;
    m_shadow->setPosition(getPosition());
    CObjectBlock* block = squareOf(square);
    if (engine::Node* parent = m_shadow->getParent())
        if (block) parent->reorderChild(m_shadow, block->getPlayerZorder() - 2);
}

void CZombieEnemy::placeOn(int square) {
    CObjectBlock* block = squareOf(square);
    if (!block) return;
    setPosition(block->getBlockPositionByPlayer());
    if (engine::Node* parent = getParent()) parent->reorderChild(this, block->getPlayerZorder() - 1);
}

// Snaps the king to m_refreshBlock and drops any move in progress. The actions are stopped first,
// since a jump still running would pull the king or its shadow away from the new place.
void CZombieEnemy::refresh() {
    if (!onMap(m_refreshBlock)) return;
    stopAllActions();
    if (m_shadow) m_shadow->stopAllActions();
    m_curBlock = m_refreshBlock;
    placeOn(m_curBlock);
    placeShadow(m_curBlock);
    updateHpGauge(m_hp, m_maxHp != 0, false);
    if (!isVisible()) setVisible(true);
}

// Copies the argument bytes into the telegram, so callers may pass the address of a local that is
// gone before delivery. When no telegram can be allocated the command is dropped silently.
// Commands without arguments pass null and 0, and the copy is skipped.
void CZombieEnemy::post(int delayMs, CStateMachine* sender, int id, const void* args, size_t bytes) {
    defaulTel* tel = defaulTel::alloc(bytes);
    if (!tel) return;
    CMessenger::setCommTel(tel, delayMs, sender, this, id);
    if (bytes) std::memcpy(tel->args(), args, bytes);
    CMessenger::sharedClass()->sendMessage1(tel);
}

void CZombieEnemy::ZOMBIE_ENEMY_REFRESH(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_REFRESH, nullptr, 0);
    refresh();
}

// Moves only the drawn king and shadow. m_curBlock is left alone and still decides the drawing
// order, so a later move counts its steps from m_curBlock and not from this square.
void CZombieEnemy::ZOMBIE_ENEMY_SET_POSITION(int delayMs, CStateMachine* sender, int square) {
    if (delayMs > 0) {
        const int32_t arg = square;
        return post(delayMs, sender, TEL_SET_POSITION, &arg, sizeof arg);
    }
    if (!onMap(square)) return;
    CObjectBlock* block = squareOf(square);
    if (!block) return;
    setPosition(block->getBlockPositionByPlayer());
    if (engine::Node* parent = getParent())
        if (CObjectBlock* current = squareOf(m_curBlock)) parent->reorderChild(this, current->getPlayerZorder() - 1);
    placeShadow(m_curBlock);
}

void CZombieEnemy::ZOMBIE_ENEMY_TURN_DISPLAY_UI(int delayMs, CStateMachine* sender, int* lengthMs) {
    // This sprite is created only to measure the animation. The caller gets the time from now to
    // the end: a delay of 500 ms and an animation of 1.5 s give 2000.
    CCZqSpriteACT* probe = CCZqSpriteACT::spriteMultiSceneWithFile(kTurnFile, "ChrTurn_Red");
    const int length = probe ? static_cast<int>(probe->aniGetLength() * 1000.0f) : 0;
    if (delayMs > 0) {
        if (lengthMs) *lengthMs = delayMs + length;
        return post(delayMs, sender, TEL_TURN_DISPLAY, nullptr, 0);
    }
    if (lengthMs) *lengthMs = length;
    const struct {
        const char* scene;
        int z, tag;
        bool fadeIn;
    } marks[] = {{"ChrTurn_Red_Down", 1, kTagTurnBelow, false}, {"ChrTurn_Red", 6, kTagTurnAbove, true}};
    for (const auto& m : marks) {
        // Clears a mark left from an earlier turn under the same tag, so repeated calls do not
        // stack marks.
        removeChildByTag(m.tag);
        CCZqSpriteACT* mark = CCZqSpriteACT::spriteMultiSceneWithFile(kTurnFile, m.scene);
        if (!mark) continue;
        mark->playAnimationVisible(false, false);
        if (m.fadeIn) {
            mark->setOpacity(0);
            mark->runAction(engine::FadeTo::create(0.2f, 255));
        }
        mark->timeToSayGoodbye(mark->aniGetLength());
        addChild(mark, m.z, m.tag);
    }
}

// Swaps the sprite on show for the named activity. The new one takes over opacity and scale, so a
// faded king stays faded, and then eases back to scale 1. If the activity does not exist, the old
// one keeps playing and lengthMs is not written, which is why callers start their length at 0.
void CZombieEnemy::changeActivitySprite(const ZqString& name, bool loop, int* lengthMs) {
    CCZqSpriteACT* next = getActivitySpr(name);
    if (!next) return;
    if (m_activity) {
        next->setOpacity(m_activity->getOpacity());
        next->setScaleX(m_activity->getScaleX());
        next->setScaleY(m_activity->getScaleY());
        next->runAction(engine::ScaleTo::create(0.02f, 1.0f, 1.0f));
        m_activity->removeFromParent();
    }
    next->playAnimationVisible(false, loop);
    m_activity = next;
    m_curActivitySpr = next;
    addChild(next, kActivityZ);
    if (lengthMs) *lengthMs = static_cast<int>(next->aniGetLength() * 1000.0f);
}

// Turns the transform script's marks into times on the caller's clock. With t at 200 and a
// jumpStart of 0.5 s, the jump starts at 700 ms. The voice delay stays in seconds and is not
// offset by t. Without the activity both jump times equal t, the voice delay is 0 and the result
// is false.
bool CZombieEnemy::transformTimes(int t, int* jumpStartMs, int* jumpEndMs, float* voiceSeconds) {
    *jumpStartMs = *jumpEndMs = t;
    *voiceSeconds = 0;
    CCZqSpriteACT* transform = getActivitySpr("activity_Transform");
    if (!transform) return false;
    *jumpStartMs = t + static_cast<int>(transform->getScriptDelay("Transform", "jumpStart") * 1000.0f);
    *jumpEndMs = t + static_cast<int>(transform->getScriptDelay("Transform", "jumpend") * 1000.0f);
    *voiceSeconds = transform->getScriptDelay("Transform", "voiceDelay");
    return true;
}

// Measures an activity without switching to it, so a delayed command can report its length while
// the present pose goes on. An unknown name gives 0.
int CZombieEnemy::activityLengthMs(const char* name) {
    CCZqSpriteACT* probe = getActivity(name) ? getActivitySpr(name) : nullptr;
    return probe ? static_cast<int>(probe->aniGetLength() * 1000.0f) : 0;
}

void CZombieEnemy::ZOMBIE_ENEMY_ACTIVITY_IDLE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_IDLE, nullptr, 0);
    changeActivitySprite("activity_Idle", true, nullptr);
    m_state = kIdle;
}

void CZombieEnemy::ZOMBIE_ENEMY_ACTIVITY_TRANSFORM(int delayMs, CStateMachine* sender, int* lengthMs) {
    if (delayMs > 0) {
        if (lengthMs) *lengthMs = delayMs + activityLengthMs("activity_Transform");
        return post(delayMs, sender, TEL_TRANSFORM, nullptr, 0);
    }
    // The king may still be hidden from initZombie, and the transform is its entrance.
    if (!isVisible()) setVisible(true);
    int length = 0;
    changeActivitySprite("activity_Transform", false, &length);
    m_state = kTransform;
    if (lengthMs) *lengthMs = length;
    // The king jumps in: its shadow goes when the jump ends.
    if (m_shadow && m_shadow->isVisible() && m_activity) {
        CCZqSpriteACT* shadow = m_shadow;
        // The swap has already been made, so m_activity is normally the transform sprite and its
        // own script tells when the jump ends.
        shadow->runAction(engine::Sequence::create({engine::DelayTime::create(m_activity->getScriptDelay("Transform", "jumpend")),
                                                    engine::Hide::create()}));
    }
    // At least 1 ms, because a delay of 0 would run the follow-up inside this call and replace the
    // transform pose at once. The same floor is used after the other one-shot poses.
    const int after = length > 0 ? length : 1;
    if (m_dashReady) ZOMBIE_ENEMY_ACTIVITY_DASH_READY(after, this, true);
    else ZOMBIE_ENEMY_ACTIVITY_IDLE(after, this);
    // Must follow the swap: it fades in whatever m_activity points to, and the new sprite has just
    // inherited the old opacity, which may be the dimmed one set by ZOMBIE_ENEMY_DEACTIVE.
    ZOMBIE_ENEMY_ACTIVE(0, this);
}

void CZombieEnemy::ZOMBIE_ENEMY_ACTIVE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_ACTIVE, nullptr, 0);
    m_active = true;
    if (m_activity) m_activity->runAction(engine::FadeTo::create(0.05f, 255));
}

// Changes only the pose and m_state. m_dashReady is a separate flag, which the transform and shot
// activities read to decide whether to come back to this pose.
void CZombieEnemy::ZOMBIE_ENEMY_ACTIVITY_DASH_READY(int delayMs, CStateMachine* sender, bool loop, int* lengthMs) {
    if (delayMs > 0) {
        if (lengthMs) *lengthMs = delayMs + activityLengthMs("activity_DASH_ready");
        const uint8_t arg = loop ? 1 : 0;
        return post(delayMs, sender, TEL_DASH_READY, &arg, sizeof arg);
    }
    changeActivitySprite("activity_DASH_ready", loop, lengthMs);
    m_state = kDashReady;
}

void CZombieEnemy::ZOMBIE_ENEMY_GRADE_UP(int delayMs, CStateMachine* sender, int grade, bool transform,
                                        int* lengthMs) {
    if (delayMs > 0) {
        if (lengthMs && transform) {
            // The king still wears the old grade's art here, so the length is measured from the
            // file of the coming grade. Without a transform lengthMs is left untouched.
            CCZqSpriteACT* probe =
                CCZqSpriteACT::spriteMultiSceneWithFile(spriteFileOfGrade(grade).c_str(), "Transform");
            *lengthMs = delayMs + (probe ? static_cast<int>(probe->aniGetLength() * 1000.0f) : 0);
        }
        // Packed to 5 bytes, a 4-byte grade and a 1-byte flag. OnMessage reads it into a struct of
        // the same layout, so both must change together.
        const struct {
            int32_t grade;
            uint8_t transform;
        } __attribute__((packed)) args{grade, uint8_t(transform ? 1 : 0)};
        return post(delayMs, sender, TEL_GRADE_UP, &args, sizeof args);
    }
    // A repeat of the present grade does nothing: no reload, no transform, and lengthMs is not
    // written.
    if (grade == m_grade) return;
    m_grade = grade;
    if (!cZombieMap::getMapProcess()) return;
    m_spriteFile = spriteFileOfGrade(grade);
    // The old grade's activities go before the new file is loaded, so the lookups that follow find
    // the new art. The old sprite stays on show until changeActivitySprite swaps it.
    m_activities.clear();
    if (activityFromMultiScene(m_spriteFile.c_str(), "playerObj")) {
        if (transform) ZOMBIE_ENEMY_ACTIVITY_TRANSFORM(0, this, lengthMs);
        else ZOMBIE_ENEMY_ACTIVITY_IDLE(0, this);
    }
    // The board's health background follows the grade even when the new art could not be loaded.
    if (cZombieBoard* board = cZombieMap::getMapBoard()) board->changeHpGradeBg(grade);
}

// Keeps at most one effect per tag by removing the previous holder first, so the old effect is
// gone even when the new one fails to load and null is returned. Ending the effect is left to the
// caller.
CCZqSpriteACT* CZombieEnemy::addTaggedEffect(const char* file, const char* scene, int z, int tag, bool fadeIn) {
    removeChildByTag(tag);
    CCZqSpriteACT* effect = CCZqSpriteACT::spriteMultiSceneWithFile(file, scene);
    if (!effect) return nullptr;
    effect->playAnimationVisible(false, false);
    if (fadeIn) {
        effect->setOpacity(0);
        effect->runAction(engine::FadeTo::create(0.2f, 255));
    }
    addChild(effect, z, tag);
    return effect;
}

void CZombieEnemy::ZOMBIE_ENEMY_ACTIVITY_WIN(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_WIN, nullptr, 0);
    changeActivitySprite("activity_Win", false, nullptr);
    // The next changeActivitySprite takes over this larger scale and eases it back to 1.
    if (m_activity) m_activity->runAction(engine::ScaleTo::create(0.02f, 1.2f));
}

// If the scene cannot be loaded, a delayed call reports just the delay, while an immediate call
// leaves lengthMs as it was.
void CZombieEnemy::ZOMBIE_ENEMY_DASH_WARNING_EFFECT(int delayMs, CStateMachine* sender, int* lengthMs) {
    if (delayMs > 0) {
        CCZqSpriteACT* probe = CCZqSpriteACT::spriteMultiSceneWithFile(kEffectFile, "Zombie_!");
        if (lengthMs) *lengthMs = delayMs + (probe ? static_cast<int>(probe->aniGetLength() * 1000.0f) : 0);
        return post(delayMs, sender, TEL_DASH_WARNING, nullptr, 0);
    }
    CCZqSpriteACT* warning = addTaggedEffect(kEffectFile, "Zombie_!", 5, kTagDashWarning, false);
    if (!warning) return;
    warning->setVolatilize(true);
    if (lengthMs) *lengthMs = static_cast<int>(warning->aniGetLength() * 1000.0f);
}

void CZombieEnemy::ZOMBIE_ENEMY_DASH_READY_EFFECT(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_DASH_READY_EFFECT, nullptr, 0);
    // Each glow has its own tag; with a shared one, adding the second would remove the first.
    const struct {
        const char* scene;
        int z, tag;
    } glows[] = {{"Zombie_dash_ready_b", 2, kTagDashReadyBack}, {"Zombie_dash_ready_f", 5, kTagDashReadyFront}};
    for (const auto& g : glows)
        if (CCZqSpriteACT* glow = addTaggedEffect(kEffectFile, g.scene, g.z, g.tag, false))
            glow->timeToSayGoodbye(glow->aniGetLength());
}

void CZombieEnemy::ZOMBIE_ENEMY_ATTACK_TARGET_EFFECT(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_TARGET, nullptr, 0);
    CCZqSpriteACT* start = addTaggedEffect(kBuffFile, "target_start", 6, kTagTargetMark, true);
    if (!start) return;
    start->setVolatilize(true);
    if (CCZqSpriteACT* looping = CCZqSpriteACT::spriteMultiSceneWithFile(kBuffFile, "target_ing")) {
        looping->aniSetPlayLoop(true);
        start->addNextSpr(looping, nullptr, 0);
    }
}

// The closing animation reuses kTagTargetMark, so addTaggedEffect takes the standing mark away
// before adding it. The mark goes even if "target_end" cannot be loaded.
void CZombieEnemy::ZOMBIE_ENEMY_ATTACK_TARGET_EFFECT_DELETE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_TARGET_DELETE, nullptr, 0);
    if (CCZqSpriteACT* end = addTaggedEffect(kBuffFile, "target_end", 6, kTagTargetMark, false)) end->setVolatilize(true);
}

// A one-shot activity that returns to idle after its length.
#define ZOMBIE_ONE_SHOT(NAME, TEL, STATE, SCENE)                                                     \
    void CZombieEnemy::NAME(int delayMs, CStateMachine* sender, bool reverse) {                      \
        if (delayMs > 0) {                                                                           \
            const uint8_t arg = reverse ? 1 : 0;                                                     \
            return post(delayMs, sender, TEL, &arg, sizeof arg);                                     \
        }                                                                                            \
        int length = 0;                                                                              \
        ZqString scene;                                                                              \
        scene.Format(SCENE, getDirectionLineNum(m_curBlock, reverse));                               \
        changeActivitySprite(scene, false, &length);                                                 \
        m_state = STATE;                                                                             \
        ZOMBIE_ENEMY_ACTIVITY_IDLE_AFTER(length, STATE);                                             \
    }
// A dash pose shown during a dash move schedules no return to idle: it has to hold across several
// squares, and moveEnd sets idle itself. Any other use returns to idle when the animation is over.
// Defining this after the macro that names it works because expansion happens only at the uses
// below.
#define ZOMBIE_ENEMY_ACTIVITY_IDLE_AFTER(length, STATE) \
    if ((STATE) != kDash || !m_dashing) ZOMBIE_ENEMY_ACTIVITY_IDLE(length > 0 ? length : 1, this)
ZOMBIE_ONE_SHOT(ZOMBIE_ENEMY_ACTIVITY_RUN, TEL_RUN, kRun, "activity_Run_%02d")
ZOMBIE_ONE_SHOT(ZOMBIE_ENEMY_ACTIVITY_DASH, TEL_DASH, kDash, "activity_DASH_%02d")
#undef ZOMBIE_ONE_SHOT
#undef ZOMBIE_ENEMY_ACTIVITY_IDLE_AFTER

void CZombieEnemy::ZOMBIE_ENEMY_ACTIVITY_SHOT(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_SHOT, nullptr, 0);
    int length = 0;
    changeActivitySprite("activity_Shot", false, &length);
    m_state = kShot;
    const int after = length > 0 ? length : 1;
    // A king that was waiting to dash goes back to the looping ready pose after the shot, so the
    // pending dash stays visible.
    if (m_dashReady) ZOMBIE_ENEMY_ACTIVITY_DASH_READY(after, this, true);
    else ZOMBIE_ENEMY_ACTIVITY_IDLE(after, this);
}

void CZombieEnemy::ZOMBIE_ENEMY_ACTIVITY_CRITICAL_SHOT(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_CRITICAL_SHOT, nullptr, 0);
    // This pose loops and schedules no follow-up, so it lasts until another command changes it.
    changeActivitySprite("activity_Critical_shot", true, nullptr);
    m_state = kCriticalShot;
}

// Plays the death animation once, hides the health gauge straight away, and leaves the fading to
// ZOMBIE_ENEMY_DEACTIVE when the animation has ended.
void CZombieEnemy::ZOMBIE_ENEMY_ACTIVITY_DIE(int delayMs, CStateMachine* sender, int* lengthMs) {
    if (delayMs > 0) {
        if (lengthMs) *lengthMs = delayMs + activityLengthMs("activity_DIE");
        return post(delayMs, sender, TEL_DIE, nullptr, 0);
    }
    int length = 0;
    changeActivitySprite("activity_DIE", false, &length);
    m_state = kDie;
    if (lengthMs) *lengthMs = length;
    if (m_hpGauge) m_hpGauge->setVisible(false);
    ZOMBIE_ENEMY_DEACTIVE(length > 0 ? length : 1, this);
}

void CZombieEnemy::ZOMBIE_ENEMY_DEACTIVE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_DEACTIVE, nullptr, 0);
    m_active = false;
    // The body is dimmed to kDeadOpacity and stays on the board, while the shadow fades out
    // completely.
    if (m_activity) m_activity->runAction(engine::FadeTo::create(0.4f, kDeadOpacity));
    if (m_shadow) m_shadow->runAction(engine::FadeTo::create(0.2f, 0));
}

// Additive and default blending in turn; the art stays additive until the next activity replaces it.
void CZombieEnemy::ZOMBIE_ENEMY_ATTACK_BRIGHTEN_EFFECT(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return post(delayMs, sender, TEL_BRIGHTEN, nullptr, 0);
    CCZqSpriteACT* art = m_activity;
    if (!art) return;
    // The callbacks keep the sprite that was on show at the start. If m_activity changes
    // meanwhile, the new sprite's blending is not touched.
    const auto blend = [art](bool additive) {
        return engine::CallFunc::create([art, additive] {
            if (additive) art->setBlendOption(kBlendSrcAlpha, kBlendOne);
            else art->setBlendOption(0, 0);
        });
    };
    // Additive at once, default at 0.05 s, additive at 0.10 s, default at 0.20 s and additive
    // again at 0.30 s.
    art->setBlendOption(kBlendSrcAlpha, kBlendOne);
    art->runAction(engine::Sequence::create({engine::DelayTime::create(0.05f), blend(false), engine::DelayTime::create(0.05f),
                                             blend(true), engine::DelayTime::create(0.1f), blend(false),
                                             engine::DelayTime::create(0.1f), blend(true)}));
}

void CZombieEnemy::ZOMBIE_ENEMY_ACTIVITY_ATTACK(int delayMs, CStateMachine* sender, bool reverse) {
    if (delayMs > 0) {
        const uint8_t arg = reverse ? 1 : 0;
        return post(delayMs, sender, TEL_ATTACK, &arg, sizeof arg);
    }
    int length = 0;
    changeActivitySprite("activity_Attack", false, &length);
    m_state = kAttack;
    ZOMBIE_ENEMY_ACTIVITY_IDLE(length > 0 ? length : 1, this);
}

int CZombieEnemy::getDirectionLineNum(int square, bool reverse) {
    const int line = CRgnInfo::GetLineNum(square);
    if (!reverse) return line;
    return line > 2 ? line - 2 : line + 2;
}

// Returns 1 when a player who is not a zombie stands on the square, otherwise 0. On a laboratory
// or a deserted island the answer is 0 whoever stands there.
int CZombieEnemy::checkAttackHumanAtMoveCity(int square) const {
    CObjectBlock* block = squareOf(square);
    for (int slot = 0; slot < 4; ++slot) {
        if (!helper()->CheckPlayer(slot, false)) continue;
        const int type = block ? block->getRgnType() : -1;
        if (type == PosType_Laboratory || type == PosType_DesertedIsland) return 0;
        cZombieMap* map = cZombieMap::getMapProcess();
        CZombiePlayer* piece = map ? map->GetZombiePlayer(slot) : nullptr;
        if (piece && piece->getCurBlockNum() == square && !piece->isZombie()) return 1;
    }
    return 0;
}

// Here left is the number of squares still to go after this step. A dash takes 0.1 s per square
// above 4, 0.075 s at 4 and 3, 0.033 s at 2 and 1, and 0.2 s for the landing, so it speeds up
// towards the target. An ordinary walk takes 0.26 s per square, except for a last jump onto a
// victim, which is slower and 55 high.
void CZombieEnemy::stepTiming(bool dashing, int left, bool attacking, float* seconds, float* height) {
    *height = 1.0f;
    if (dashing) {
        *seconds = left > 4 ? 0.1f : left >= 3 ? 0.075f : left >= 1 ? 0.033f : 0.2f;
    } else if (left == 0 && attacking) {
        *seconds = 0.33f;
        *height = 55.0f;
    } else {
        *seconds = 0.26f;
    }
}

void CZombieEnemy::ZOMBIE_ENEMY_MOVE(int delayMs, CStateMachine* sender, int start, int end, bool reverse) {
    if (delayMs > 0) {
        const MoveArgs args{start, end, uint8_t(reverse ? 1 : 0)};
        return post(delayMs, sender, TEL_MOVE, &args, sizeof args);
    }
    moveZombie(end, reverse);
}

void CZombieEnemy::ZOMBIE_ENEMY_DASH_MOVE(int delayMs, CStateMachine* sender, int start, int end, bool reverse) {
    if (delayMs > 0) {
        const MoveArgs args{start, end, uint8_t(reverse ? 1 : 0)};
        return post(delayMs, sender, TEL_DASH_MOVE, &args, sizeof args);
    }
    // Set before moveZombie, which reads it while choosing the step times, and only when the move
    // really starts, so a delayed dash does not alter a walk still in progress.
    m_dashing = true;
    moveZombie(end, reverse);
}

// The board is a ring. With 32 squares, going forward from 31 leads to 0 and in reverse from 0 to
// 31. The direction comes from m_reverse, which must be set before a path is worked out.
int CZombieEnemy::nextSquare(int square) const {
    const int n = squareCount();
    if (n <= 0) return 0;
    if (m_reverse) return square - 1 < 0 ? n - 1 : square - 1;
    return square + 1 >= n ? 0 : square + 1;
}

// Runs just before each jump, so m_curBlock already names the square being jumped to and the king
// takes that square's drawing order in the air. The count advances even if the square has no
// block.
void CZombieEnemy::stepZorder() {
    m_curBlock = nextSquare(m_curBlock);
    CObjectBlock* block = squareOf(m_curBlock);
    if (!block) return;
    if (engine::Node* parent = getParent()) parent->reorderChild(this, block->getPlayerZorder() - 1);
    if (m_shadow)
        if (engine::Node* parent = m_shadow->getParent()) parent->reorderChild(m_shadow, block->getPlayerZorder() - 2);
    block->blockBounce();
}

// Restarts the run when the king turns a corner onto another line, or when the one-shot run has
// already fallen back to idle. Otherwise the animation goes on undisturbed across squares.
void CZombieEnemy::runStep() {
    const int line = CRgnInfo::GetLineNum(m_curBlock);
    if (!(m_state == kRun && line == m_lastLine)) ZOMBIE_ENEMY_ACTIVITY_RUN(0, this, m_reverse);
    m_lastLine = line;
}

void CZombieEnemy::dashStep() {
    if (cZombieBoard* board = cZombieMap::getMapBoard()) board->BOARD_ZOMBIEKING_FOCUS(0, this, 200, 100);
    const int line = CRgnInfo::GetLineNum(m_curBlock);
    // Nothing returns the dash pose to idle during the move, so along one side it starts once and
    // starts again only when the line changes.
    if (m_state != kDash || line != m_lastLine) ZOMBIE_ENEMY_ACTIVITY_DASH(0, this, m_reverse);
    m_lastLine = line;
}

// Plans the whole path in advance from m_curBlock to the target, as one action sequence for the
// king and a matching one for the shadow. A target equal to the present square gives no jumps, and
// only moveEnd runs.
void CZombieEnemy::moveZombie(int end, bool reverse) {
    m_reverse = reverse;
    const int n = squareCount();
    // A target outside the board is replaced by square 0.
    m_destBlock = (end >= 0 && end < n) ? end : 0;
    const bool attacking = checkAttackHumanAtMoveCity(m_destBlock) != 0;
    stopAllActions();
    if (m_shadow) m_shadow->stopAllActions();
    std::vector<engine::FiniteTimeAction*> steps;
    std::vector<engine::FiniteTimeAction*> shadowSteps;
    int square = m_curBlock;
    int guard = 0;
    // The guard caps the path at one full lap, so the loop ends even if the target were never met.
    while (square != m_destBlock && n > 0 && guard++ < n) {
        square = nextSquare(square);
        int left = 0;
        // Counts the squares after this one. From 30 to 1 on a ring of 32 the steps are 31, 0 and
        // 1, with left at 2, 1 and 0.
        for (int s = square; s != m_destBlock && left < n; s = nextSquare(s)) ++left;
        float seconds = 0, height = 0;
        stepTiming(m_dashing, left, attacking, &seconds, &height);
        CObjectBlock* block = squareOf(square);
        const engine::Vec2 to = block ? block->getBlockPositionByPlayer() : getPosition();
        const bool last = left == 0;
        // Runs later, at the start of its jump, so the loop's values are captured by copy.
        // stepZorder must come before the pose steps, because they choose the facing from the
        // advanced m_curBlock.
        steps.push_back(engine::CallFunc::create([this, last, attacking] {
            cSoundManager::sharedClass()->PlaySE(static_cast<SE>(3), false);
            if (cZombieBoard* board = cZombieMap::getMapBoard()) board->BOARD_ATTACK_SHAKE(0, this, 1);
            stepZorder();
            if (m_dashing) {
                dashStep();
            } else {
                runStep();
                if (last && attacking) {
                    m_attackOnArrival = true;
                    // Counted from the start of the last jump, which takes 330 ms. The attack is
                    // thus due about 170 ms after landing, once moveEnd has set idle.
                    if (m_state != kAttack) ZOMBIE_ENEMY_ACTIVITY_ATTACK(kAttackDelayMs, this, m_reverse);
                }
            }
        }));
        steps.push_back(engine::JumpTo::create(seconds, to, height, 1));
        // The shadow slides straight along the ground in the same time as the jump, shrinking to
        // 0.6 by 0.3 halfway and growing back on landing.
        shadowSteps.push_back(engine::Spawn::createWithTwoActions(
            engine::MoveTo::create(seconds, to),
            engine::Sequence::create({engine::ScaleTo::create(seconds / 2, 0.6f, 0.3f), engine::ScaleTo::create(seconds / 2, 1.0f, 1.0f)})));
    }
    // Being the last item of the same sequence, moveEnd follows the final landing. Stopping the
    // king's actions midway drops it too.
    steps.push_back(engine::CallFunc::create([this] { moveEnd(); }));
    runAction(engine::Sequence::create(steps));
    if (m_shadow && !shadowSteps.empty()) m_shadow->runAction(engine::Sequence::create(shadowSteps));
}

// Closes a move. The map is told which kind of move ended, with a longer delay for a dash, and
// this must be settled before the flags are cleared, because m_dashing picks the branch and
// m_reverse is needed to delete the dash paths.
void CZombieEnemy::moveEnd() {
    cZombieMap* map = cZombieMap::getMapProcess();
    cZombieBoard* board = cZombieMap::getMapBoard();
    if (m_dashing) {
        if (map) map->SEND_NET_ZOMBIKING_DASH_EFFECT(kDashAckDelayMs, this);
        if (board) board->BOARD_DEFAULT_FOCUS(kDashFocusDelayMs, this);
        cZombieBlock::deleteEveryDashPath(0, this, m_dashKind, m_reverse);
    } else if (map) {
        map->SEND_NET_ZOMBIKING_MOVE_EFFECT(kRunAckDelayMs, this);
    }
    m_dashReady = false;
    m_dashing = false;
    m_reverse = false;
    ZOMBIE_ENEMY_ACTIVITY_IDLE(0, this);
    // By now m_curBlock is the target square, so its block plays the defence. Only the walking
    // branch sets this flag, so a dash alone does not trigger it.
    if (m_attackOnArrival)
        if (cZombieBlock* square = cZombieBlock::at(m_curBlock)) square->BLOCK_ZOMBIE_BLOCK_DEFENCE(0, this);
    if (board) board->setAllPlayerVisible(true);
    m_attackOnArrival = false;
}

// Delivers delayed commands by calling them again with delay 0, which keeps them from being posted
// a second time. Length pointers are null because the caller already got its length when the
// command was posted. Health messages go to onHpMessage, and unknown ids are ignored.
void CZombieEnemy::OnMessage(defaulTel* tel) {
    if (!tel) return;
    CStateMachine* from = tel->sender;
    switch (tel->msgId) {
    case TEL_CREATE_HP:
    case TEL_UPDATE_HP:
    case TEL_HP_EFFECT_HEAL:
    case TEL_GRADEUP_ALARM: return onHpMessage(tel);
    case TEL_ACTIVE: return ZOMBIE_ENEMY_ACTIVE(0, from);
    case TEL_IDLE: return ZOMBIE_ENEMY_ACTIVITY_IDLE(0, from);
    case TEL_TRANSFORM: return ZOMBIE_ENEMY_ACTIVITY_TRANSFORM(0, from, nullptr);
    case TEL_WIN: return ZOMBIE_ENEMY_ACTIVITY_WIN(0, from);
    case TEL_SHOT: return ZOMBIE_ENEMY_ACTIVITY_SHOT(0, from);
    case TEL_CRITICAL_SHOT: return ZOMBIE_ENEMY_ACTIVITY_CRITICAL_SHOT(0, from);
    case TEL_BRIGHTEN: return ZOMBIE_ENEMY_ATTACK_BRIGHTEN_EFFECT(0, from);
    case TEL_DIE: return ZOMBIE_ENEMY_ACTIVITY_DIE(0, from, nullptr);
    case TEL_DEACTIVE: return ZOMBIE_ENEMY_DEACTIVE(0, from);
    case TEL_DASH_WARNING: return ZOMBIE_ENEMY_DASH_WARNING_EFFECT(0, from, nullptr);
    case TEL_DASH_READY_EFFECT: return ZOMBIE_ENEMY_DASH_READY_EFFECT(0, from);
    case TEL_TARGET: return ZOMBIE_ENEMY_ATTACK_TARGET_EFFECT(0, from);
    case TEL_TARGET_DELETE: return ZOMBIE_ENEMY_ATTACK_TARGET_EFFECT_DELETE(0, from);
    case TEL_DASH_READY: {
        uint8_t loop = 0;
        // If the argument cannot be read, the flag keeps its 0 and the pose plays once. The run,
        // dash and attack messages likewise fall back to forward.
        tel->get(0, &loop);
        return ZOMBIE_ENEMY_ACTIVITY_DASH_READY(0, from, loop != 0);
    }
    case TEL_REFRESH: return ZOMBIE_ENEMY_REFRESH(0, from);
    case TEL_TURN_DISPLAY: return ZOMBIE_ENEMY_TURN_DISPLAY_UI(0, from, nullptr);
    case TEL_SET_POSITION: {
        int32_t square = 0;
        if (tel->get(0, &square)) ZOMBIE_ENEMY_SET_POSITION(0, from, square);
        return;
    }
    case TEL_GRADE_UP: {
        struct {
            int32_t grade;
            uint8_t transform;
        } __attribute__((packed)) args{};
        if (tel->get(0, &args)) ZOMBIE_ENEMY_GRADE_UP(0, from, args.grade, args.transform != 0, nullptr);
        return;
    }
    case TEL_RUN:
    case TEL_DASH:
    case TEL_ATTACK: {
        uint8_t reverse = 0;
        tel->get(0, &reverse);
        if (tel->msgId == TEL_RUN) return ZOMBIE_ENEMY_ACTIVITY_RUN(0, from, reverse != 0);
        if (tel->msgId == TEL_DASH) return ZOMBIE_ENEMY_ACTIVITY_DASH(0, from, reverse != 0);
        return ZOMBIE_ENEMY_ACTIVITY_ATTACK(0, from, reverse != 0);
    }
    case TEL_MOVE:
    case TEL_DASH_MOVE: {
        MoveArgs args{};
        // Unlike the flag messages, a move without readable arguments is dropped, since zeros
        // would send the king to square 0.
        if (!tel->get(0, &args)) return;
        if (tel->msgId == TEL_MOVE) return ZOMBIE_ENEMY_MOVE(0, from, args.start, args.end, args.reverse != 0);
        return ZOMBIE_ENEMY_DASH_MOVE(0, from, args.start, args.end, args.reverse != 0);
    }
    default: return;
    }
}
