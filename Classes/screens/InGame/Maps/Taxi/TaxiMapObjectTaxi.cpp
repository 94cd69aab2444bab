/*
 * Moves a taxi around the board and keeps its sprite, passengers, z-order and sounds in step with
 * m_curSquare. Move plans a whole ride as one tagged action sequence: each step sets m_curSquare,
 * which RefreshZOrder and ProcessMoveStep then read, and endRide picks the stop look and handles
 * getting in and out. State changes reach ChangeActivity through Enter; it rebuilds the sprite
 * from the state, the square's side and the passenger count, and onActivityEnd leads one-shot
 * states on to looping ones. setCalled has to come before Move, which reads it while planning.
 */
#include "TaxiMapObjectTaxi.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "screens/InGame/Board/CAlarmBoard.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "TaxiMap.h"
#include "TaxiMapBlock.h"
#include "TaxiMapBoard.h"
#include "TaxiMapPlayer.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqResizablePopupEx.h"
#include "ui/CCZqUILayerEx.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Data/RgnRecords.h"
#include "model/MathUtil.h"
#include "model/cSoundManager.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"
#include "zqrender/XSprAniData.h"

namespace {

constexpr int kStartSounds[] = {63, 64, 65, 66, 67};

CObjectBlock* squareAt(int index) {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? data->getObjectBlock(index) : nullptr;
}

// Zero stands for a missing map; Move and ProcessMoveStep test for it before they divide by the
// count.
int squareCount() {
    const stMapRgnInfo* map = CInGameData::getMapData();
    return map ? static_cast<int>(map->i64BlockCount) : 0;
}

bool cornerSquare(const CObjectBlock* block) {
    return block && CObjectBlock::isCorner(block->getBlockIndex(), block->getLineBlockNum());
}

// A script value of the acceleration entry: its text as a number, 0 when absent.
float scriptValue(CCZqSprite* sprite, const char* name) {
    const XSCRIPTINFO* info = sprite ? sprite->getScriptInfo("taxi_accel", name) : nullptr;
    return info ? std::strtof(info->szText, nullptr) : 0.0f;
}

float sceneLength(CCZqSprite* sprite, const char* scene) { return sprite ? sprite->getMultiSceneLength(scene) : 0.0f; }

// The %d in scene takes the board side. An entry either loops or has an end, and hasEnd makes
// ChangeActivity report that end to onActivityEnd, which chooses the following state.
struct StateLook {
    const char* scene;
    bool loops;
    bool hasEnd;
};
// Scenes of the activity states 0..9; any value above 9 looks like state 1.
const StateLook kLooks[10] = {{"idle_%d", false, true},  {"idle_%d", true, false},   {"start_%d", false, true},
                              {"move_%d", true, false},  {"smove_%d", true, false},  {"stop_%d", false, true},
                              {"sstop_%d", false, true}, {"change_%d", false, true}, {"drift_%d", false, true},
                              {"sdrift_%d", false, true}};

// Text beyond 63 characters is cut off, so patterns have to stay short.
std::string format(const char* pattern, int value) {
    char text[64];
    std::snprintf(text, sizeof(text), pattern, value);
    return text;
}

}  // namespace

TaxiMapObjectTaxi* TaxiMapObjectTaxi::node() {
    auto* taxi = new TaxiMapObjectTaxi();
    if (!taxi->init()) {
        taxi->release();
        return nullptr;
    }
    taxi->autorelease();
    return taxi;
}

// The taxi comes back autoreleased, so the caller has to add it to a parent or retain it to keep
// it.
TaxiMapObjectTaxi* TaxiMapObjectTaxi::createTaxi(int square) {
    TaxiMapObjectTaxi* taxi = node();
    return taxi && taxi->initTaxi(square) ? taxi : nullptr;
}

bool TaxiMapObjectTaxi::initTaxi(int square) {
    setContentSize(engine::Size(kWidth, kHeight));
    setPosition(engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (CObjectBlock* block = squareAt(square)) setPosition(block->getBlockPositionByPlayer());
    // The square is set before the state because ChangeActivity picks its scene by the side of
    // m_curSquare.
    m_curSquare = m_destination = square;
    changeState(kStateIdle);
    CCZqSprite* file = m_activity;
    // Without an activity sprite the file is opened once more just to read the timings; this
    // sprite is not added to any parent.
    CCZqSpriteACT* probe = file ? nullptr : CCZqSpriteACT::spriteWithFile(kSprFile);
    if (!file) file = probe;
    // The number of steps from which a ride counts as accelerated. A missing entry reads as 0, a
    // value every ride reaches.
    m_accelCriterion = static_cast<int>(scriptValue(file, "iAccelerationCriterion"));
    for (int side = 0; side < 4; ++side)
        m_moveTimeBySide[side] = scriptValue(file, ("fMoveTimeByLine_" + std::to_string(side)).c_str());
    // The scenes of side 0 give the waits for all sides, so the scenes of the other sides need the
    // same length for ride and animation to stay together.
    m_slowDriftTime = sceneLength(file, "sdrift_0");
    m_driftTime = sceneLength(file, "drift_0");
    m_startTime = sceneLength(file, "start_0");
    m_driverPopTime = sceneLength(file, "driver_midpop");
    if (!file) engine::log("TaxiMapObjectTaxi: %s cannot be opened; the taxi has no timings", kSprFile);
    m_startSounds.assign(std::begin(kStartSounds), std::end(kStartSounds));
    cGlobal* global = cGlobal::sharedClass();
    // A taxi hidden here becomes visible through PlayEndOpeningEffect or, at the latest, with its
    // first Move.
    if (!global->getReconnected() && !global->getWatchingObserveGame()) setVisible(false);
    return true;
}

int TaxiMapObjectTaxi::sideOfCurrentSquare() const {
    const CObjectBlock* block = squareAt(m_curSquare);
    return block ? block->getSide() : 0;
}

// A null parent is allowed, since GetIn passes m_activity, which is null when no scene could be
// loaded.
void TaxiMapObjectTaxi::playOnce(engine::Node* parent, const char* scene, int z) {
    if (!parent) return;
    if (CCZqSpriteACT* effect = TaxiMapBlock::taxiSprite(scene, false, true)) parent->addChild(effect, z);
}

// ---- activities ----

void TaxiMapObjectTaxi::Enter() { ChangeActivity(getState()); }

// An empty taxi that was not called has no driving scene and keeps its idle loop while it moves.
int TaxiMapObjectTaxi::moveState() const {
    if (!m_called && !hasPassengers()) return kStateIdleLoop;
    return m_accelerated ? kStateMove : kStateSlowMove;
}

// Rebuilds the look from scratch, so GetIn and GetOut can call it with the unchanged state just to
// show a new passenger count. When the square or the scene is missing, the old sprite is already
// gone and m_activity stays null.
void TaxiMapObjectTaxi::ChangeActivity(int state) {
    // The old activity, on the taxi or (a drift) on the board.
    if (m_activity && m_activity->getParent()) m_activity->removeFromParentAndCleanup(true);
    removeChildByTag(kTagActivity, true);
    m_activity = nullptr;
    CObjectBlock* square = squareAt(m_curSquare);
    if (!square) return;
    const StateLook& look = kLooks[state >= 0 && state <= 9 ? state : kStateIdleLoop];
    int side = square->getSide();
    // A corner square counts as part of the side it opens, but a stopping taxi still faces along
    // the side it came from: a stop on the corner of side 2 plays the scene of side 1, and side 0
    // wraps to 3.
    if ((state == kStateStop || state == kStateSlowStop) && cornerSquare(square)) side = side == 0 ? 3 : side - 1;
    // The prefix shows the passenger count: one passenger driving fast on side 2 gives yel_move_2,
    // two give red_move_2, and an empty taxi gives move_2.
    std::string name = m_passengers.size() == 1 ? "yel_" : m_passengers.size() == 2 ? "red_" : "";
    name += format(look.scene, side);
    CCZqSpriteACT* sprite = CCZqSpriteACT::spriteMultiSceneWithFile(kSprFile, name.c_str());
    if (!sprite) return;
    m_activity = sprite;
    sprite->setVolatilize(false);
    sprite->aniSetPlayLoop(look.loops);
    if (look.hasEnd) sprite->playEndTarget(this, &TaxiMapObjectTaxi::onActivityEnd);
    sprite->playAnimation();
    // A drift hangs on the board instead of the taxi, because the ride moves the taxi node past
    // the corner and a child sprite would jump along with it.
    if (state != kStateDrift && state != kStateSlowDrift) {
        addChild(sprite, kTagActivity, kTagActivity);
    } else if (g_pObjBoard) {
        sprite->setPosition(getPosition());
        g_pObjBoard->addChild(sprite, square->getPlayerZorder(), kTagDrift);
        const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
        const std::string file = format("spr/m%d/taxi.zqspr", room ? room->mapKind : 0);
        const std::string scene = format(state == kStateDrift ? "drift_bubble_%d" : "Sdrift_bubble_%d", side);
        if (CCZqSpriteACT* bubble = CCZqSpriteACT::spriteMultiSceneWithFile(file.c_str(), scene.c_str())) {
            bubble->setVolatilize(true);
            bubble->aniSetPlayLoop(false);
            bubble->playAnimation();
            bubble->setPosition(getPosition());
            g_pObjBoard->removeChildByTag(kTagDriftBubble, true);
            g_pObjBoard->addChild(bubble, square->getPlayerZorder(), kTagDriftBubble);
            // An end action left from an earlier drift would remove the new bubble too soon.
            stopActionByTag(kTagActivityEnd);
            engine::Action* end = engine::Sequence::create(
                engine::DelayTime::create(bubble->aniGetLength()),
                engine::CallFuncN::create(this, &TaxiMapObjectTaxi::onDriftBubbleEnd), nullptr);
            end->setTag(kTagActivityEnd);
            runAction(end);
        }
    }
    // The face bubble was a child of the sprite just removed, so it has to be built again on the
    // new one.
    UpdatePassengerIcon();
}

void TaxiMapObjectTaxi::onActivityEnd(engine::Node*) {
    const int state = getState();
    switch (state) {
    case kStateIdle:
    case kStateStop:
    case kStateSlowStop: changeState(kStateIdleLoop); break;
    case kStateStart:
    case kStateChange: changeState(moveState()); break;
    case kStateDrift:
    case kStateSlowDrift: {
        // The drift was drawn on the board, so the taxi node first gets its driving sprite back
        // and is then placed behind the corner. The index wraps at the board's end: (31 + 1) % 32
        // gives 0.
        changeState(moveState());
        if (CObjectBlock* next = squareAt((m_curSquare + 1) % kBoardSquares)) setPosition(next->getBlockPositionByPlayer());
        RefreshZOrder();
        break;
    }
    default: break;
    }
}

// Faces attached to the drift bubble disappear with it, so they are rebuilt, this time on the
// activity sprite.
void TaxiMapObjectTaxi::onDriftBubbleEnd(engine::Node*) {
    if (g_pObjBoard) g_pObjBoard->removeChildByTag(kTagDriftBubble, true);
    UpdatePassengerIcon();
}

// Builds two nodes, the animated bubble and the layer with the faces, and hangs both on the same
// host. No passengers, or more than two, leave the taxi without a bubble.
void TaxiMapObjectTaxi::UpdatePassengerIcon() {
    if (!m_activity) return;
    m_activity->removeChildByTag(kTagBubble, true);
    m_activity->removeChildByTag(kTagBubbleFaces, true);
    if (m_passengers.empty() || m_passengers.size() > 2) return;
    // The driver takes a place only beside a single passenger; the pair then uses the two-face
    // scene with the driver on the left and the passenger on the right.
    const bool driver = m_driverShown && m_passengers.size() == 1;
    const char* scene = m_passengers.size() == 1 && !driver ? "passengerBubble1" : "passengerBubble2";
    std::vector<const char*> layers, colours;
    if (driver) layers = {"<layer>pic_L", "<layer>pic_R"}, colours = {"<scene>tcv_L", "<scene>tcv_R"};
    else if (m_passengers.size() == 1) layers = {"<layer>pic"}, colours = {"<scene>tcv"};
    else layers = {"<layer>pic_R", "<layer>pic_L"}, colours = {"<scene>tcv_R", "<scene>tcv_L"};
    CCZqSpriteACT* bubble = CCZqSpriteACT::spriteMultiSceneWithFile(kSprFile, scene);
    CCZqUILayerEx* faces = CCZqUILayerEx::simpleUIForIngame(kSprFile, (std::string(scene) + "Pic").c_str());
    if (!bubble || !faces) return;
    bubble->aniSetPlayLoop(true);
    bubble->playAnimation();
    size_t layerAt = 0, colourAt = 0;
    if (driver) {
        if (engine::Node* slot = faces->getControl(layers[layerAt++])) {
            if (CCZqSpriteACT* face = CCZqSpriteACT::spriteMultiSceneWithFile(kSprFile, "driver")) {
                face->aniSetPlayLoop(false);
                face->playAnimation();
                slot->addChild(face, 1);
            }
        }
        // Skips the driver's colour track, so that the passenger's colour goes to the right-hand
        // one.
        ++colourAt;
    }
    for (int slotNo : m_passengers) {
        CObjectPlayer* piece = cInGameHelper::sharedClass()->GetPlayer(slotNo, false);
        engine::Node* slot = layerAt < layers.size() ? faces->getControl(layers[layerAt]) : nullptr;
        if (!piece || !slot) break;
        ++layerAt;
        piece->getFaceSpr(slot, ZqString("start"));
        const int colour = piece->getColour();
        // A colour outside 0 to 5 is not applied and does not use up a track.
        if (colour >= 0 && colour <= 5 && colourAt < colours.size()) bubble->setTrackColor(colours[colourAt++], colour);
    }
    engine::Node* host = m_activity;
    if (g_pObjBoard) {
        // During a drift the faces go to the drift bubble's anchor, if it has one; otherwise they
        // stay on the activity sprite.
        if (auto* drift = dynamic_cast<CCZqSpriteACT*>(g_pObjBoard->getChildByTag(kTagDriftBubble)))
            if (engine::Node* anchor = drift->getControl("<scene>bubble")) host = anchor;
    }
    host->addChild(bubble, 0, kTagBubble);
    host->addChild(faces, 0, kTagBubbleFaces);
}

// ---- z-order and alarm ----

int TaxiMapObjectTaxi::GetTaxiZOrder(bool) const {
    CObjectBlock* current = squareAt(m_curSquare);
    CObjectBlock* next = squareAt((m_curSquare + 1) % kBoardSquares);
    CObjectBlock* previous = squareAt((m_curSquare + kBoardSquares - 1) % kBoardSquares);
    if (!current || !next || !previous) return -1;
    // A corner square uses its own order plus 2. Elsewhere the order comes from a neighbour: the
    // next square on sides 2 and 3, the previous one on sides 0 and 1.
    if (cornerSquare(current)) return current->getPlayerZorder() + 2;
    const int side = current->getSide();
    if (side == 2 || side == 3) return next->getPlayerZorder();
    return previous->getPlayerZorder();
}

// Passengers are moved to the taxi's position first, since their pieces are separate nodes that do
// not follow it by themselves. An order of -1 leaves the taxi where it is among its siblings.
void TaxiMapObjectTaxi::RefreshZOrder() {
    for (int slot : m_passengers) {
        CObjectPlayer* piece = cInGameHelper::sharedClass()->GetPlayer(slot, false);
        if (!piece) continue;
        piece->setPosition(getPosition());
        piece->calZorder(nullptr);
    }
    const int z = GetTaxiZOrder(false);
    if (z != -1 && getParent()) getParent()->reorderChild(this, z);
}

// One alarm is shown at a time: the taxi's old one and those of its passengers are removed first.
// With a time of 0 or less no timer is set, and the alarm stays until the next ShowAlarm, ride or
// delAlarmMessage; 1500 becomes 1.5 seconds.
void TaxiMapObjectTaxi::ShowAlarm(int alarm, int milliseconds) {
    delAlarmMessage();
    for (int slot : m_passengers)
        if (CObjectPlayer* piece = cInGameHelper::sharedClass()->GetPlayer(slot, false)) piece->PLAYER_DELETE_ALARM(0, this);
    CCZqResizablePopupEx* popup = cInGameHelper::sharedClass()->makeAlarmPopup(alarm, m_curSquare);
    if (!popup || !g_pAlarmBoard) return;
    m_alarm = popup;
    if (milliseconds > 0) popup->timeToSayGoodbye(static_cast<float>(milliseconds) / 1000.0f, reinterpret_cast<engine::Node**>(&m_alarm));
    popup->setPosition(getPosition());
    g_pAlarmBoard->addChild(popup, 1024);
}

void TaxiMapObjectTaxi::delAlarmMessage() {
    if (m_alarm && m_alarm->getParent()) m_alarm->removeFromParentAndCleanup(true);
    m_alarm = nullptr;
}

void TaxiMapObjectTaxi::PlayEndOpeningEffect(engine::Node*) {
    setVisible(true);
    if (g_pObjBoard) g_pObjBoard->removeChildByTag(kTagOpeningEffect, true);
}

// ---- the ride ----

void TaxiMapObjectTaxi::playMoveSound() {
    // The handle of a running sound has to be used before it is overwritten, or that sound could
    // no longer be stopped. The value -1 means that none is playing.
    stopMoveSound();
    m_moveSound = m_accelerated ? cSoundManager::sharedClass()->PlaySE(kSeMove, false)
                                : cSoundManager::sharedClass()->PlaySE(kSeSlowMove, true);
}

void TaxiMapObjectTaxi::stopMoveSound() {
    if (m_moveSound == -1) return;
    cSoundManager::sharedClass()->StopSE(static_cast<unsigned>(m_moveSound));
    m_moveSound = -1;
}

// Only plans the ride and returns; the queued calls run later, so they capture their square
// numbers by value and read members such as m_curSquare at the time they run.
void TaxiMapObjectTaxi::Move(int destination, bool backwards, int mover, bool getOut, bool waitDriver) {
    if (!isVisible()) setVisible(true);
    const int count = squareCount();
    if (count <= 0) return;
    // A destination off the board's numbering is brought onto it first, so that a ride of no
    // steps only ends the mover's move.
    destination = ((destination % count) + count) % count;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    if (destination == m_curSquare) {
        if (mover != -1 && mover == helper->GetMyControlPlayerClientPnumByNowTurn())
            if (CObjectPlayer* piece = helper->GetPlayer(mover, false)) piece->moveEnd(nullptr);
        return;
    }
    delAlarmMessage();
    // Stopping the old sequence also drops its remaining calls, its endRide included.
    stopActionByTag(kTagRide);
    m_backwards = backwards;
    m_sidesPassed = 0;
    const int step = backwards ? -1 : 1;
    // Adding count keeps the difference from going negative. On 32 squares, from 30 to 2 is (2 -
    // 30 + 32) % 32 = 4 steps forwards, or 28 backwards.
    const int steps = backwards ? (m_curSquare - destination + count) % count : (destination - m_curSquare + count) % count;
    m_destination = destination;
    m_mover = mover;
    if (!squareAt(destination)) return;
    // An unaccelerated ride spreads one second over its steps, 0.25 seconds each for four. The
    // early return for an equal square keeps steps above zero.
    const float defaultStep = 1.0f / static_cast<float>(steps);
    m_accelerated = steps >= m_accelCriterion;
    // Fixed when the ride is planned: a taxi that is empty and not called passes its corners
    // without drifting, even if somebody gets in at the end.
    const bool escorting = m_called || hasPassengers();

    std::vector<engine::FiniteTimeAction*> ride;
    auto call = [&ride](std::function<void()> fn) { ride.push_back(engine::CallFunc::create(std::move(fn))); };
    if (waitDriver) ride.push_back(engine::DelayTime::create(m_driverPopTime));
    if (m_accelerated) {
        call([this] { changeState(kStateStart); });
        call([this] {
            const long long pick = RANDOM_VALUE::generate(0, static_cast<long long>(m_startSounds.size()) - 1, -1);
            cSoundManager::sharedClass()->PlaySE(m_startSounds[static_cast<size_t>(pick)], false);
        });
        // Waits for the start scene to play out; onActivityEnd then switches to the state from
        // moveState.
        ride.push_back(engine::DelayTime::create(m_startTime));
        call([this] { playMoveSound(); });
    } else if (escorting) {
        call([this] { changeState(moveState()); });
        call([this] { playMoveSound(); });
    }
    int sides = 0;
    bool cornerSeen = false;
    int at = m_curSquare;
    for (int i = 0; i < steps; ++i) {
        const int a = ((at + step) % count + count) % count;
        const int b = ((a + step) % count + count) % count;
        CObjectBlock* blockA = squareAt(a);
        CObjectBlock* blockB = squareAt(b);
        if (!blockA) break;
        const float stepTime = m_accelerated ? m_moveTimeBySide[std::min(sides, 3)] : defaultStep;
        const bool corner = cornerSquare(blockA);
        const bool firstCorner = corner && !cornerSeen;
        if (corner) cornerSeen = true;
        // Only the first corner gets a drift, and not when the ride ends there, because a drift
        // carries the taxi on to the square behind the corner. Later corners get an effect on the
        // square instead.
        if (firstCorner && a != destination && escorting) {
            const int drift = m_accelerated ? kStateDrift : kStateSlowDrift;
            call([this, drift, a] {
                m_curSquare = a;
                changeState(drift);
            });
            call([this] { RefreshZOrder(); });
            ride.push_back(engine::DelayTime::create(drift == kStateDrift ? m_driftTime : m_slowDriftTime));
            // The jump takes no time because the drift scene has already shown the way. The next
            // step moves to this same position, so the taxi stands there for that step's duration.
            ride.push_back(engine::MoveTo::create(0, blockB ? blockB->getBlockPositionByPlayer() : getPosition()));
            call([this] { ProcessMoveStep(); });
        } else {
            // m_curSquare changes before the movement starts, so the z-order already fits the
            // square being entered.
            call([this, a] { m_curSquare = a; });
            call([this] { RefreshZOrder(); });
            ride.push_back(engine::MoveTo::create(stepTime, blockA->getBlockPositionByPlayer()));
            call([this] { ProcessMoveStep(); });
            if (corner && !firstCorner && escorting) {
                call([a] {
                    if (TaxiMapBlock* block = TaxiMap::getMapBlock(a)) block->showCorneringEffect();
                });
            }
        }
        // Counted after this step's time was chosen, so the new side's time applies from the next
        // step on. The index into m_moveTimeBySide stays at 3 however many sides follow.
        if (blockB && blockA->getSide() != blockB->getSide()) ++sides;
        at = a;
    }
    call([this] { stopMoveSound(); });
    call([this, getOut] { endRide(getOut); });
    engine::Action* sequence = engine::Sequence::create(ride);
    sequence->setTag(kTagRide);
    runAction(sequence);
}

// The look is chosen before MoveEnd, because GetIn resets m_pickUp, which the choice depends on.
// GetIn then redraws the same state with the new passenger count.
void TaxiMapObjectTaxi::endRide(bool getOut) {
    if (m_pickUp != -1 || hasPassengers() || m_accelerated) {
        changeState(stopState());
        cSoundManager::sharedClass()->PlaySE(m_accelerated ? kSeStop : kSeSlowStop, false);
    } else {
        changeState(cornerSquare(squareAt(m_destination)) ? kStateChange : kStateIdleLoop);
    }
    MoveEnd();
    cInGameHelper* helper = cInGameHelper::sharedClass();
    if (getOut) {
        // GetOut ends the move of the passenger who leaves, so the mover's move is ended
        // separately only when nobody gets out.
        GetOut();
    } else if (m_mover != -1 && m_mover == helper->GetMyControlPlayerClientPnumByNowTurn()) {
        if (TaxiMapPlayer* piece = TaxiMap::getMapPlayer(m_mover)) piece->moveEnd(nullptr);
    }
}

void TaxiMapObjectTaxi::ProcessMoveStep() {
    const stMapRgnInfo* map = CInGameData::getMapData();
    const int count = squareCount();
    CObjectBlock* current = squareAt(m_curSquare);
    CObjectBlock* previous = count > 0 ? squareAt((m_curSquare - 1 + count) % count) : nullptr;
    if (!map || !g_pObjBoard || !current || !previous) return;
    // The driving scene's name contains the side, so a new side needs a new sprite. m_sidesPassed
    // also sets the strength of the bounce below.
    if (current->getSide() != previous->getSide()) {
        changeState(moveState());
        ++m_sidesPassed;
    }
    RefreshZOrder();
    if (m_curSquare == map->iStartPos) {
        bool salaryShown = false;
        for (int slot : m_passengers) {
            TaxiMapPlayer* piece = TaxiMap::getMapPlayer(slot);
            // In a called taxi only the mover can collect here; other passengers keep their ready
            // flag.
            if (!piece || (m_called && slot != m_mover)) continue;
            if (piece->isSalaryReady()) {
                piece->clearSalaryReady();
                // Every passenger who collects has the flag cleared, but the effect appears once,
                // with the amount of the first.
                if (!salaryShown) current->BLOCK_EFFECT_SALARY(0, this, piece->getPendingSalary(), slot);
                salaryShown = true;
            }
        }
    }
    if (m_curSquare == m_destination) {
        CCZqSpriteACT* mark = nullptr;
        if (TaxiMapBoard* board = TaxiMap::getMapBoard()) mark = board->GetTaxiArrivalMark();
        g_pObjBoard->BOARD_ARRIVAL_MARK(0, this, m_destination, 0, 0, mark);
    }
    if (m_accelerated) {
        if (TaxiMapBlock* block = TaxiMap::getMapBlock(m_curSquare)) {
            static const float kScales[5] = {1.0f, 0.75f, 0.5f, 0.25f, 0.0f};
            // The bounce weakens with each side: full before the first change, 0.75 after one, 0.5
            // after two and 0 after four. Beyond four it is full again.
            block->blockBounceTaxi(m_sidesPassed >= 1 && m_sidesPassed <= 4 ? kScales[m_sidesPassed] : 1.0f);
            block->effectMoveTaxi();
        }
    }
}

// ---- passengers ----

bool TaxiMapObjectTaxi::IsPassenger(int slot) const {
    return std::find(m_passengers.begin(), m_passengers.end(), slot) != m_passengers.end();
}

// The callback runs and the pick-up is cleared even when the slot has no piece, so a waiting
// pick-up cannot be repeated by a later ride.
void TaxiMapObjectTaxi::GetIn(int slot, bool together) {
    if (!together && hasPassengers()) GetOut();
    if (TaxiMapPlayer* piece = TaxiMap::getMapPlayer(slot)) {
        if (CObjectBlock* standing = squareAt(piece->getCurBlockNum()))
            standing->BLOCK_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_END(0, nullptr, slot);
        piece->setHiddenPlayer(true);
        const std::string side = std::to_string(sideOfCurrentSquare());
        playOnce(m_activity, ("taxi_boarding_" + side).c_str(), kEffectZ);
        piece->showPlayerGetInEffect();
        piece->rideTaxi(true);
        // A passenger already listed is not added twice, which would turn one passenger into the
        // look for two.
        if (!IsPassenger(slot)) {
            m_passengers.push_back(slot);
            if (m_passengers.size() == 1) playOnce(this, ("yel_sign_" + side).c_str(), kEffectZ);
            else if (m_passengers.size() == 2) playOnce(this, ("red_sign_" + side).c_str(), kEffectZ);
        }
        // Redraws the current state, since the scene prefix and the faces depend on the passenger
        // list.
        ChangeActivity(getState());
    }
    if (m_getInCallback) {
        // Cleared before it runs: the callback may set a new one.
        std::function<void()> callback = std::move(m_getInCallback);
        m_getInCallback = nullptr;
        callback();
    }
    for (int other = 0; other < cInGameHelper::kSlots; ++other)
        if (TaxiMapPlayer* piece = TaxiMap::getMapPlayer(other)) piece->LuckyItem_RacerFlag_Effect();
    m_pickUp = -1;
}

// The last one in leaves first: with slots 2 and 5 aboard, 5 gets out and 2 stays. An empty taxi
// skips this but still has its call, mover and driver flags reset.
void TaxiMapObjectTaxi::GetOut() {
    m_driverShown = false;
    if (!m_passengers.empty()) {
        const int slot = m_passengers.back();
        if (TaxiMapPlayer* piece = TaxiMap::getMapPlayer(slot)) {
            piece->rideTaxi(false);
            piece->showPlayerGetOutEffect();
            // Still listed while its move ends, so the square's arrival effects are skipped.
            piece->moveEnd(nullptr);
        }
        m_passengers.erase(std::find(m_passengers.begin(), m_passengers.end(), slot));
    }
    if (m_called) {
        // A called ride may have left an in-use effect on a special square. Its tag is a base plus
        // the square's side, so both the start and the idle effect are looked up that way.
        for (int square = 0; square < kBoardSquares; ++square) {
            TaxiMapBlock* block = TaxiMap::getMapBlock(square);
            engine::Node* parent = block ? block->getParent() : nullptr;
            if (!block || !block->getBlockSprite() || !block->IsSpecialRgn() || !parent) continue;
            const int side = block->getSide();
            if (parent->getChildByTag(TaxiMapBlock::kTagInUseStart + side) ||
                parent->getChildByTag(TaxiMapBlock::kTagInUseIdle + side))
                block->UseSpecialBlockEffectEnd();
        }
    }
    m_mover = -1;
    m_called = false;
    // Comes after the list and the flags have changed, so the sprite and the bubble show who is
    // left.
    ChangeActivity(getState());
    for (int other = 0; other < cInGameHelper::kSlots; ++other)
        if (TaxiMapPlayer* piece = TaxiMap::getMapPlayer(other)) piece->LuckyItem_Question_PoliceCar_Effect();
}

// Passes together as true, so passengers already aboard stay in when the waiting one joins them.
void TaxiMapObjectTaxi::MoveEnd() {
    if (m_pickUp != -1) GetIn(m_pickUp, true);
}
