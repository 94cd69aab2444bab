/*
 * Turns touches on the family home's floor into move requests. A touch is handed to the home scene
 * in room coordinates; touchFloor tests a point against the walkable polygon and arms a waiting
 * move, and update sends it once its delay has passed. Sending shuts the gate m_canRequestMove,
 * which revertRequestInterval or the reply time-out opens again. Due times and the time-out are
 * measured on m_clockMs, the sum of update's frame times, so both stand still while no updates
 * arrive.
 */
#include "cFamilyHomeBackground.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "client/cNet.h"
#include "ui/CCZqSprite.h"
#include "screens/Family/FamilyUi.h"
#include "FamilyHomeTables.h"
#include "cFamilyPlayer.h"
#include "screens/Family/cFamilyHomeScene.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Data/cDataFileManager.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Log.h"
#include "zqrender/XSprAniData.h"

cFamilyHomeBackground* cFamilyHomeBackground::node() { return familyui::finish(new cFamilyHomeBackground()); }

cFamilyHomeBackground::~cFamilyHomeBackground() = default;

bool cFamilyHomeBackground::initFamilyHomeBackground() {
    if (!initWithMultiSceneOfFile(kSpriteFile, kRoomScene)) {
        engine::logError("family home: no room %s in %s", kRoomScene, kSpriteFile);
        return false;
    }
    m_canRequestMove = true;
    m_waiting = false;
    setFloor(readFamilyFloor(cDataFileManager::sharedClass()->getFamilyMoveArea()));
    scheduleUpdate();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Without a listener the room still counts as built; it only takes no touches.
    if (!listener) return true;
    // With swallowing on, a touch the home scene accepts goes no further; one it declines passes
    // on to the listeners behind the room.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        auto* home = dynamic_cast<cFamilyHomeScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_FAMILY_HOME));
        return home && home->touchRoom(convertToNodeSpace(touch->getLocation()));
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

int64_t cFamilyHomeBackground::getTouchFamilyPlayerUid(engine::Vec2 point) {
    int64_t uid = 0;
    float lowest = 1000.f;
    for (const auto& kv : cFamilyManager::sharedClass()->getPlayerListInHome()) {
        auto* player = dynamic_cast<cFamilyPlayer*>(getChildByTag(cFamilyPlayer::roomTag(kv.second.slotIndex)));
        if (!player || !player->checkTouchPlayer(point)) continue;
        const float y = player->position().y;
        // The strict comparison settles overlaps: hits at y 300 and 220 give the user at 220, and
        // at equal heights the first one visited stays.
        if (y < lowest) {
            lowest = y;
            uid = player->userUID();
        }
    }
    return uid;
}

float cFamilyHomeBackground::playMoveArrivalEffect(engine::Vec2 point, bool canMove) {
    // Removing the old mark first keeps a single child under this tag when touches follow each
    // other faster than the animation ends.
    removeChildByTag(kTagMoveMark);
    const char* name = canMove ? kMoveMarkScene : kRefusedMarkScene;
    CCZqSprite* mark = CCZqSprite::spriteMultiSceneWithFile(kSpriteFile, name, false);
    if (!mark) return 0;
    mark->setPosition(point);
    mark->aniSetPlayLoop(false);
    mark->playAnimation();
    mark->playEndTarget(this, &cFamilyHomeBackground::callbackEndMoveArrivalEffect);
    addChild(mark, kMoveMarkZOrder, kTagMoveMark);
    const XSCRIPTINFO* script = mark->getScriptInfo(name, "player_move_start");
    return moveStartDelay(script ? script->szText : nullptr, mark->getMultiSceneLength(name));
}

void cFamilyHomeBackground::callbackEndMoveArrivalEffect(engine::Node* mark) {
    if (mark) mark->removeFromParent();
}

// Counts the edges crossed to the right of the point. In the square (0,0), (10,0), (10,10), (0,10)
// the point (5,5) passes only the edge at x 10, one toggle, so it is inside. The y test also skips
// horizontal edges, which keeps the divisor from being 0.
bool cFamilyHomeBackground::isFloorInside(const std::vector<engine::Vec2>& floor, engine::Vec2 p) {
    bool inside = false;
    const size_t n = floor.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const engine::Vec2& a = floor[i];
        const engine::Vec2& b = floor[j];
        if ((p.y < b.y) != (p.y < a.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

float cFamilyHomeBackground::moveStartDelay(const char* scriptMilliseconds, float markLength) {
    float delay = familyScriptSeconds(scriptMilliseconds);
    // Only a delay longer than the mark is cut: 1200 ms on a 1.0 s mark gives 0.95 s, while 980 ms
    // stays 0.98 s. A mark shorter than 0.05 s would go negative, hence the floor of 0 below.
    if (delay > markLength) delay = markLength - 0.05f;
    return std::max(0.f, delay);
}

bool cFamilyHomeBackground::touchFloor(engine::Vec2 point, const FamilyHomeTouchState& state, float markDelay,
                                       eHomeMoveMark* mark) {
    if (mark) *mark = eHomeMoveMark::None;
    if (!touchOpen(state, m_canRequestMove)) return false;
    const bool inside = isFloorInside(m_floor, point);
    if (!inside) {
        m_waiting = false;  // the refusal mark replaces a waiting move mark
        m_markPoint = point;
        if (mark) *mark = eHomeMoveMark::Refused;
        return false;
    }
    if (point.x > 0 && point.y > 0) {
        m_waiting = true;
        m_markPoint = point;
        // At clock 5000 a delay of 0.95 s is due at 5950. A later touch overwrites both point and
        // due time, so just the latest target is sent.
        m_moveDueMs = m_clockMs + static_cast<int64_t>(std::lround(markDelay * 1000.f));
        if (mark) *mark = eHomeMoveMark::Move;
    }
    return true;
}

void cFamilyHomeBackground::update(float dt) {
    if (dt > 0) m_clockMs += std::lround(dt * 1000.f);
    if (m_waiting && m_clockMs >= m_moveDueMs) {
        m_waiting = false;
        // Stamped before the time-out test below, so the gate cannot reopen in the frame that
        // sends. A request at 10000 with no answer reopens it at 35000.
        m_requestMs = m_clockMs;
        requestPlayerMove();
    }
    if (!m_canRequestMove && m_clockMs - m_requestMs >= kMoveReplyTimeoutMs) m_canRequestMove = true;
}

void cFamilyHomeBackground::requestPlayerMove() {
    m_canRequestMove = false;
    sendMove(m_markPoint);
}

void cFamilyHomeBackground::sendMove(engine::Vec2 point) {
    auto whole = [](float v) {
        // Clamped before the cast, as converting a float outside int's range is undefined: 40000
        // becomes 32767, and 812.9 is cut to 812.
        const float kept = std::clamp(v, -32768.f, 32767.f);
        return static_cast<int>(kept);
    };
    cNet::sharedClass()->SendCS_FAM_HOME_MOVE(whole(point.x), whole(point.y));
}
