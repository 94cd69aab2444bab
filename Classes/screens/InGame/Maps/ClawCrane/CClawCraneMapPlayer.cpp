/*
 * Walks a piece square by square around the map and shows its reactions to crane events. A walk is
 * built up front as separate action sequences for the piece, its shadow and the board's camera,
 * which share the same step times; a bomb on the way adds a callback and a pause. Crane events
 * arrive through OnMessage, which calls the matching PLAYER_ method with no delay. Called with a
 * delay, such a method posts itself a message instead and so comes back through OnMessage. Each
 * shows a bubble on the board, placed from the piece's alarm effect.
 */
#include "CClawCraneMapPlayer.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "screens/InGame/Board/CObjectBoard.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/MapProcess/SkillMessageSupport.h"
#include "CClawCraneMap.h"
#include "CClawCraneMapBlock.h"
#include "ClawCraneTel.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqUILayerEx.h"
#include "model/Account/cPlayer.h"
#include "ui/Text/StringUtil.h"
#include "ui/Text/cStringTable.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/RgnRecords.h"
#include "engine/ActionInstant.h"
#include "zqrender/XSprAniData.h"
#include "ui/Text/UiText.h"

using namespace skillmsg;

namespace {
using uitext::text;
// One integer serves the three messages: the disturber's slot for a control failure, the key for
// event goods, and an unused 0 for a blocking success.
struct PieceArgs {
    int32_t value = 0;
};
}  // namespace

CClawCraneMapPlayer* CClawCraneMapPlayer::node() { return mapfactory::initialised(new (std::nothrow) CClawCraneMapPlayer()); }

CObjectPlayer* CClawCraneMapPlayer::createPlayer(const _ITEM_INFO* item, int colour, int slot) {
    CClawCraneMapPlayer* piece = node();
    if (!piece) return nullptr;
    // Autoreleased: the pool frees a piece that is not kept.
    return piece->initPlayer(item, colour, slot);
}

CClawCraneMapPlayer::~CClawCraneMapPlayer() = default;

void CClawCraneMapPlayer::OnMessage(defaulTel* tel) {
    CObjectPlayer::OnMessage(tel);
    if (!tel) return;
    const PieceArgs args = clawcrane::telArgs<PieceArgs>(tel);
    switch (tel->msgId) {
    // The delay passed on is 0, so the handler acts now. Passing a delay of 1 or more would post
    // the message again without end.
    case TEL_CRANE_BLOCKING_SUCCESS: return PLAYER_CRANE_BLOCKING_SUCCESS(0, tel->sender);
    case TEL_CRANE_CONTROL_FAIL: return PLAYER_CRANE_CONTROL_FAIL(0, tel->sender, args.value);
    case TEL_GET_EVENT_GOODS: return PLAYER_GET_EVENT_GOODS(0, tel->sender, args.value);
    default: return;
    }
}

int CClawCraneMapPlayer::getAlarmRevisionYPosValue(const char* file, const char* multiScene) {
    CCZqSpriteACT* sprite = file && multiScene ? CCZqSpriteACT::spriteMultiSceneWithFile(file, multiScene) : nullptr;
    if (!sprite) return 0;
    const XSCRIPTINFO* entry = sprite->getScriptInfo(multiScene, "revision_y_pos");
    if (!entry) return 0;
    // The buffer is one byte longer than the field and zeroed, so atoi finds a terminator even
    // when the text fills szText completely.
    char text[sizeof entry->szText + 1] = {};
    std::memcpy(text, entry->szText, sizeof entry->szText);
    return std::atoi(text);
}

// Converts the alarm effect's origin from the piece's space to the board's, going through world
// space, because the bubble becomes a child of the board. The output is written only when the
// result is true.
bool CClawCraneMapPlayer::bubblePoint(engine::Vec2* out) {
    if (!g_pObjBoard || !currentBlock()) return false;
    const _stateSprite* alarm = getEffect(ZqString("alarm"), ZqString("effectStart"));
    if (!alarm) return false;
    *out = g_pObjBoard->convertToNodeSpace(convertToWorldSpace(alarm->linkBound.origin));
    return true;
}

void CClawCraneMapPlayer::showBubble(const char* name, std::initializer_list<std::pair<const char*, std::string>> texts) {
    engine::Vec2 at;
    if (!bubblePoint(&at)) return;
    std::string scene = name;
    // On a top square a second layout is used, such as "crane_blocking_success2". The height
    // correction below is read with the same suffixed name, so each layout can carry its own.
    if (currentBlock()->isTopBlock()) scene += "2";
    CCZqUILayerEx* bubble = CCZqUILayerEx::simpleUI(kTextFile, scene.c_str());
    if (!bubble) return;
    for (const auto& t : texts)
        if (CCZqFont* label = bubble->getControlAsCCZqFont(t.first)) label->setText(t.second.c_str());
    at.y += static_cast<float>(getAlarmRevisionYPosValue(kTextFile, scene.c_str()));
    bubble->setPosition(at);
    bubble->runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(3.0f), engine::RemoveSelf::create()));
    g_pObjBoard->addChild(bubble, kBubbleZ);
}

void CClawCraneMapPlayer::PLAYER_CRANE_BLOCKING_SUCCESS(int delayMs, CStateMachine* sender) {
    if (delayMs >= 1) return clawcrane::postTel(this, delayMs, sender, TEL_CRANE_BLOCKING_SUCCESS, PieceArgs{});
    showBubble("crane_blocking_success");
    // The z order stays the same; reordering only moves the piece in front of siblings with an
    // equal z order.
    if (getParent()) getParent()->reorderChild(this, getLocalZOrder());
    PLAYER_ACTIVITY_WIN(0, sender);
    // The idle look is due after 3000 ms, when the 3 s bubble goes too.
    PLAYER_ACTIVITY_IDLE(3000, sender);
}

void CClawCraneMapPlayer::PLAYER_CRANE_CONTROL_FAIL(int delayMs, CStateMachine* sender, int disturberSlot) {
    if (delayMs >= 1) return clawcrane::postTel(this, delayMs, sender, TEL_CRANE_CONTROL_FAIL, PieceArgs{disturberSlot});
    std::string info = text("cr_s1340");
    if (const cPlayer* disturber = helper()->GetPlayerInfo(disturberSlot))
        STRINGUTIL::replace(info, "##user##", disturber->GetUserInfo()->NickName);
    showBubble("crane_control_fail", {{"<text>info", info}});
    if (getParent()) getParent()->reorderChild(this, getLocalZOrder());
    PLAYER_ACTIVITY_LOSE(0, sender);
    PLAYER_ACTIVITY_IDLE(3000, sender);
}

void CClawCraneMapPlayer::PLAYER_GET_EVENT_GOODS(int delayMs, CStateMachine* sender, int key) {
    if (delayMs >= 1) return clawcrane::postTel(this, delayMs, sender, TEL_GET_EVENT_GOODS, PieceArgs{key});
    const cPlayer* player = helper()->GetPlayerInfo(getPnum());
    if (!player) return;
    (void)key;  // the event row's reward fields have no known place in the landed record: no name
    std::string winner = text("cr_s1379");
    STRINGUTIL::replace(winner, "##giftuser##", player->GetUserInfo()->NickName);
    std::string gift = text("cr_s1380");
    STRINGUTIL::replace(gift, "##giftname##", "");
    // Unlike the two disturbance messages, this one shows only the bubble and leaves the piece's
    // activity alone.
    showBubble("crane_event_item_success", {{"<text>info1", winner}, {"<text>info2", gift}});
}

void CClawCraneMapPlayer::bombExplosionEffect(engine::Node* sender) {
    (void)sender;
    CClawCraneMap* map = CClawCraneMap::getMapProcess();
    // With no square to play the explosion on, the bomb record is reset here directly.
    if (!map) return;
    // The piece stands on the bomb's square when it goes off (the walk's step there, or 20006).
    if (CClawCraneMapBlock* block = CClawCraneMap::getMapBlock(map->getBomb().info.iRgnNum))
        block->BLOCK_BOME_EXPLOSION(0, this, false);
    else
        map->getBomb().init();
    // The failure look takes over the idle sprite's opacity and scale, in the player's colour.
    showActivity("activity_Fai", true, false);
    // Drops an idle that was queued earlier, which could cut the failure look short. It has to
    // come before the new idle is queued. The 1500 ms match the 1.5 s pause that move() inserts
    // after the explosion.
    removePendingIdle();
    PLAYER_ACTIVITY_IDLE(1500, this);
}

void CClawCraneMapPlayer::move(int destination, bool reverse, int type, int extra) {
    (void)extra;
    const CRgnInfo* tables = cGlobal::sharedClass()->getRgnInfo();
    const stMapRgnInfo* region = tables ? tables->GetMapRgnInfo(mapKind()) : nullptr;
    // The square count is the divisor of the wrap below, so a zero count must not get past this
    // point.
    if (!region || region->i64BlockCount <= 0) return;
    const int count = static_cast<int>(region->i64BlockCount);
    CClawCraneMap* map = CClawCraneMap::getMapProcess();
    m_reverse = reverse;
    m_moveType = type;
    // Steps are counted from the previous walk's destination, so m_walkTarget has to be read
    // before the next line overwrites it.
    const int steps = stepCount(m_walkTarget, destination, reverse, count);
    m_walkTarget = destination;
    const bool controlled = helper()->IsEnableControlByClientPnum(m_Pnum);
    if (steps != 0) faceFirstStep(reverse);
    std::vector<engine::FiniteTimeAction*> piece, shadow, camera;
    int walked = 0;
    for (int at = m_curBlock, n = 0; n < steps; ++n) {
        // Wraps in both directions. With 32 squares, going forward from 31 gives 0; going back
        // from 0 gives -1, whose remainder is still -1 in C++, and adding 32 makes it 31.
        at = ((reverse ? at - 1 : at + 1) % count + count) % count;
        CObjectBlock* block = squareOf(at);
        // A missing square still gets a jump, in place, so the step keeps its time in the
        // sequence.
        const engine::Vec2 target = block ? block->getBlockPositionByPlayer() : getPosition();
        const Jump jump = jumpFor(m_fastMove, at == region->iStartPos, destination, steps);
        pushStepJump(piece, target, jump.seconds, jump.height);
        const bool bomb = map && map->isBombExplosionPos(at);
        if (bomb) {
            // The callback follows the landing on the bomb's square. The same 1.5 s pause goes
            // into the shadow and camera sequences, or they would run ahead of the piece.
            piece.push_back(engine::CallFuncN::create(this, &CClawCraneMapPlayer::bombExplosionEffect));
            piece.push_back(engine::DelayTime::create(1.5f));
        }
        if (block) {
            // Going forward faces right on a top square and left elsewhere; going in reverse swaps
            // the two. m_facing is updated while the walk is being built, so a turn is queued only
            // where the direction changes.
            const bool wantRight = block->isTopBlock() ? !reverse : reverse;
            if (wantRight && m_facing == 0) {
                m_facing = 1;
                piece.push_back(engine::CallFuncN::create(this, &CObjectPlayer::charDirectionRight));
            } else if (!wantRight && m_facing == 1) {
                m_facing = 0;
                piece.push_back(engine::CallFuncN::create(this, &CObjectPlayer::charDirectionLeft));
            }
        }
        // The shadow shrinks to 0.6 by 0.3 during the first half of the jump and is back at full
        // size on landing.
        shadow.push_back(engine::Spawn::createWithTwoActions(
            engine::MoveTo::create(jump.seconds, target),
            engine::Sequence::createWithTwoActions(engine::ScaleTo::create(jump.seconds / 2, 0.6f, 0.3f),
                                                   engine::ScaleTo::create(jump.seconds / 2, 1.0f, 1.0f))));
        if (bomb) shadow.push_back(engine::DelayTime::create(1.5f));
        // The camera follows only a piece that this client controls, and the first step adds no
        // camera move.
        if (controlled && n > 0 && g_pObjBoard && block) {
            const engine::Vec2 view = g_pObjBoard->getDistanceByPoint(1.0f, block->getBlockCenterByBoard());
            camera.push_back(engine::Spawn::createWithTwoActions(engine::ScaleTo::create(jump.seconds, 1.0f),
                                                                 engine::MoveTo::create(jump.seconds, view)));
            if (bomb) camera.push_back(engine::DelayTime::create(1.5f));
        }
        ++walked;
    }
    if (controlled && walked > 1 && !camera.empty() && g_pObjBoard) g_pObjBoard->runAction(engine::Sequence::create(camera));
    // Queued even when there are no steps, so a move to the same square still reaches moveEnd.
    piece.push_back(engine::CallFuncN::create(this, &CObjectPlayer::moveEnd));
    // Must come before runAction, since it would otherwise stop the new walk as well.
    stopAllActions();
    engine::Sequence* walk = engine::Sequence::create(piece);
    runAction(walk);
    m_tailClock = 0;
    tailEffectRefresh();
    m_moving = steps != 0;
    m_afterimageTimer[0] = 0.07f;
    m_afterimageTimer[1] = 0.04f;
    m_afterimageCount[0] = m_afterimageCount[1] = 0;
    // The duration includes the bomb pause: a walk of 2 s with one explosion lasts 3.5 s and gives
    // a span of 4.2 s.
    m_tailSpan = (walk ? walk->getDuration() : 0.0f) + 0.7f;
    if (m_shadow && !shadow.empty()) m_shadow->runAction(engine::Sequence::create(shadow));
}
