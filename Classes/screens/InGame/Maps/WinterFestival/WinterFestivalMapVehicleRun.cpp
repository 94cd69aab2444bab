// The bobsleigh's run: the run layer from the start square to the end square, the riders picked
// up on the way (slow motion while they get in), the ice broken behind the sled, the structures
// faded while it passes, and the end of the run.
#include <cstdio>
#include <string>
#include <vector>

#include "screens/InGame/Board/CObjectBoard.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "VehicleAnimationLayer.h"
#include "WinterFestivalMap.h"
#include "WinterFestivalMapBlock.h"
#include "WinterFestivalMapBoard.h"
#include "WinterFestivalMapPlayer.h"
#include "WinterFestivalMapVehicleObject.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Data/RgnRecords.h"

namespace {

constexpr int kPickupZ = 2055;
constexpr int kRunFrontZ = 2052;
constexpr int kSquareMarkTagBase = 5483;

int value(WINTER_FESTIVAL_MAP_VALUE key) { return WinterFestivalMap::getMapValue(key); }

// Answers 0 without map data, and callers test for that before they use the count as a modulus.
int squareCount() {
    const stMapRgnInfo* map = CInGameData::getMapData();
    return map ? static_cast<int>(map->i64BlockCount) : 0;
}

// Null when the player has no piece or the piece is of another class, so callers test the result.
WinterFestivalMapPlayer* pieceOf(int player) {
    return dynamic_cast<WinterFestivalMapPlayer*>(CInGameData::sharedClass()->getObjectPlayer(player));
}

}  // namespace

// The start square is left out and the end square is included, wrapping at the last square. With
// 32 squares, a start of 30 and 4 steps the route is 31, 0, 1, 2. It is empty while no start
// square is set.
std::vector<int> WinterFestivalMapVehicleObject::routeSquares() const {
    std::vector<int> route;
    const int count = squareCount();
    if (count <= 0 || m_startBlock < 0) return route;
    const int steps = getMoveStep(m_startBlock, m_endBlock);
    for (int i = 1; i <= steps; ++i) route.push_back((m_startBlock + i) % count);
    return route;
}

// A positive delay posts the call as a telegram that comes back here with delay 0. The whole run
// is then planned in one pass: pick-ups, ice, fading and the end are handed out with their own
// delays, counted in ms from now.
void WinterFestivalMapVehicleObject::VEHICLE_MOVE(int delayMs, CStateMachine* sender, int player, int start, int end) {
    if (delayMs > 0) return postArgs(delayMs, sender, TEL_VEHICLE_MOVE, player, start, end);
    const int count = squareCount();
    WinterFestivalMapBlock* startSquare = WinterFestivalMap::getMapBlock(start);
    if (count <= 0 || !g_pObjBoard || !startSquare) return;
    setVehicleLayer(nullptr);
    // The front track hangs on the board, not on the bobsleigh, so the one of an earlier run has
    // to be taken off separately.
    g_pObjBoard->removeChildByTag(kBoardRunFrontTag, true);
    // Both squares must be stored before routeSquares is called below and again in
    // VEHICLE_END_MOVE, which read them from here.
    m_startBlock = start;
    m_endBlock = end;
    const int steps = getMoveStep(start, end);
    // VEHICLE_READY moved the bobsleigh to its start square. The run layer is a child of the
    // bobsleigh, so that offset has to go or the whole track would be shifted.
    setPosition(engine::Vec2(0, 0));
    char scene[48];
    // Side 0 with 5 steps gives bobsleigh_run1_05.
    std::snprintf(scene, sizeof scene, "bobsleigh_run%d_%02d", startSquare->getSide() + 1, steps);
    VehicleAnimationLayer* run = VehicleAnimationLayer::createGameUI(WinterFestivalMap::kBobsleighFile, scene);
    if (run) setVehicleLayer(run);
    VEHICLE_UPDATE_HELMET(0, this, -1);

    // The script marks are in seconds and the telegrams in ms. Without a run layer the marks count
    // as 0, and the pick-ups and the end of the run still happen.
    auto delayOf = [run](const char* name) { return run ? static_cast<int>(run->getScriptDelay(name) * 1000.0f) : 0; };
    const int runLength = run ? static_cast<int>(run->aniGetLength() * 1000.0f) : 0;
    const int salaryTime = delayOf("salary");
    int iceTime = delayOf("broken");
    int opacityEnd = delayOf("opacity_end");
    // The setting is in thousandths: 300 means 0.3 of normal speed.
    const float slow = value(WFMV_SLOWMOTION_SPEED) * 0.001f;
    const bool zoom = value(WFMV_USE_SLOW_ZOOM) > 0;
    // Time added by the pick-ups so far. The script marks describe a run without stops, so what
    // comes later on the route is shifted by this sum.
    int pause = 0;
    int opacityDelay = 0;
    char block[16];
    // Counts from 0, unlike routeSquares, so riders waiting on the start square are picked up too.
    // The script marks count from 1: the start square is block01.
    for (int i = 0; i <= steps; ++i) {
        const int q = (start + i) % count;
        WinterFestivalMapBlock* square = WinterFestivalMap::getMapBlock(q);
        if (!square) continue;
        std::snprintf(block, sizeof block, "block%02d", i + 1);
        // Taken before this square's own pick-ups lengthen the pause. Say its mark is at 1000, the
        // first delay is 800, a further one 500, and two riders wait here. They get in at 1000 and
        // 1500, normal speed returns at 2300, and a next square marked 1400 is passed at 2700.
        const int passing = pause + delayOf(block);
        int pickups = 0;
        int extra = 0;
        // The map is unordered, so the order in which several riders on one square get in is not
        // fixed. With a delay of 0 VEHICLE_GET_IN_PASSENGER runs inside this loop; it changes the
        // record but adds or erases none, which the iteration relies on.
        for (auto& entry : m_passengers) {
            const WinterFestivalPassengerInfo& rider = entry.second;
            // The driver was added with square -1, so it matches no square of the route.
            if (rider.boarded || rider.square != q) continue;
            if (pickups == 0) {
                const int first = value(WFMV_FIRST_GET_IN_DELAY);
                pause += first;
                iceTime += first;
                pickups += first;
                // The focus time shrinks with the slow motion factor: 1000 ms at 0.3 becomes 300.
                if (zoom)
                    g_pObjBoard->BOARD_BLOCK_FOCUS(passing, this, q, static_cast<int>(value(WFMV_PICKUP_FOCUS_TIME) * slow),
                                                   value(WFMV_PICKUP_FOCUS_SCALE));
                VEHICLE_SET_MOVE_SPEED(passing, this, slow);
                VEHICLE_GET_IN_PASSENGER(passing, this, rider.player);
                VEHICLE_UPDATE_HELMET(passing + value(WFMV_HELMET_UPDATE_TIME), this, rider.player);
            } else {
                const int further = value(WFMV_SUCCESSIVE_GET_IN_DELAY);
                pause += further;
                iceTime += further;
                pickups += further;
                // Unlike pickups, extra leaves out the first rider's delay, because it is the
                // offset from the moment the sled reaches the square.
                extra += further;
                VEHICLE_GET_IN_PASSENGER(passing + extra, this, rider.player);
                VEHICLE_UPDATE_HELMET(passing + value(WFMV_HELMET_UPDATE_TIME) + extra, this, rider.player);
            }
        }
        // Runs once per square, after its last rider, so slow motion lasts across all its
        // pick-ups. The focus is released 100 ms before the speed returns.
        if (pickups > 0) {
            if (zoom) g_pObjBoard->BOARD_DEFAULT_FOCUS(passing + pickups - 100, this);
            VEHICLE_SET_MOVE_SPEED(passing + pickups, this, 1.0f);
        }
        // The start square keeps its ice. The delay already holds the pauses up to this square, so
        // ice behind a pick-up waits for the riders, and each further square breaks one step
        // later.
        if (q != start) {
            square->BLOCK_REMOVE_ICE(iceTime, this, false);
            iceTime += value(WFMV_SUCCESSIVE_BLOCK_JOB_DELAY);
        }
        // Without an opacity_end mark nothing would bring the structures back, so they are not
        // faded at all. The delays start at 0 and ignore the pauses.
        if (i > 0 && opacityEnd > 0) {
            square->BLOCK_SET_OPACITY_STRUCTURE(opacityDelay, this, static_cast<uint8_t>(value(WFMV_STRUCTURE_OPACITY)));
            opacityDelay += value(WFMV_ICE_NEXT_TIME);
        }
    }
    const stMapRgnInfo* map = CInGameData::getMapData();
    WinterFestivalMapBlock* startLine = map ? WinterFestivalMap::getMapBlock(map->iStartPos) : nullptr;
    if (salaryTime > 0 && startLine) {
        bool first = true;
        for (auto& entry : m_passengers) {
            WinterFestivalMapPlayer* piece = pieceOf(entry.second.player);
            // takeSalary is called for each rider that has a piece, even after the effect has been
            // given out; the first one to answer true supplies the amount and player for it.
            if (!piece || !piece->takeSalary()) continue;
            if (first)
                startLine->BLOCK_EFFECT_SALARY(salaryTime + value(WFMV_FIRST_GET_IN_DELAY), this,
                                               piece->getSalaryState().tChangedPlayMoney, entry.second.player);
            first = false;
        }
    }
    // Stays 0 without a run layer, so the end of the run follows at once. A layer of 4000 ms with
    // 1300 ms of pauses ends at 5300.
    int runEnd = 0;
    if (run) {
        runEnd = runLength + pause;
        if (opacityEnd > 0) opacityEnd += pause;
        std::snprintf(scene, sizeof scene, "bobsleigh_run%d_%02d_b", startSquare->getSide() + 1, steps);
        if (VehicleAnimationLayer* front = VehicleAnimationLayer::createGameUI(WinterFestivalMap::kBobsleighFile, scene)) {
            front->setVolatilize(true);
            g_pObjBoard->addChild(front, kRunFrontZ, kBoardRunFrontTag);
        }
    }
    const int driver = getDriverPnum();
    const std::vector<int> route = routeSquares();
    // The other pieces standing on the route get a z-order for the passing sled; VEHICLE_END_MOVE
    // sets the usual one again.
    for (int other = 0; other < kSeats; ++other) {
        WinterFestivalMapPlayer* piece = pieceOf(other);
        if (!piece || other == driver) continue;
        for (int q : route)
            if (piece->getCurBlockNum() == q) piece->calcVehicleMoveLineZorder();
    }
    // Restores full opacity on the same squares that were faded above, the start square excluded.
    if (run && opacityEnd > 0)
        for (int q : route)
            if (WinterFestivalMapBlock* square = WinterFestivalMap::getMapBlock(q))
                square->BLOCK_SET_OPACITY_STRUCTURE(opacityEnd, this, 255);
    VEHICLE_END_MOVE(runEnd, this, driver);
}

// The route is worked out again from the stored start and end squares, so they must not change
// between VEHICLE_MOVE and this telegram.
void WinterFestivalMapVehicleObject::VEHICLE_END_MOVE(int delayMs, CStateMachine* sender, int driver) {
    if (delayMs > 0) return postArgs(delayMs, sender, TEL_VEHICLE_END_MOVE, driver);
    WinterFestivalMap* process = WinterFestivalMap::getMapProcess();
    if (!CInGameData::sharedClass()->getSceneGame() || !CInGameData::getMapData() || !process || !g_pObjBoard) return;
    for (int other = 0; other < kSeats; ++other) {
        WinterFestivalMapPlayer* piece = pieceOf(other);
        if (!piece || other == driver || !piece->isVisible()) continue;
        for (int q : routeSquares())
            if (piece->getCurBlockNum() == q) piece->calZorder(nullptr);
    }
    // Just the client that controls the driver reports the run as shown; the others send nothing.
    if (cInGameHelper::sharedClass()->IsEnableControlByClientPnum(driver)) process->SEND_NET_BOBSLEIGH_MOVE_EFFECT_DONE(0, this, driver);
    if (WinterFestivalMapBoard* board = WinterFestivalMap::getMapBoard()) board->BOARD_ARRIVAL_MARK(0, this, -1, 0, 0);
    else g_pObjBoard->BOARD_ARRIVAL_MARK(0, this, -1, 0, 0, nullptr);
}

void WinterFestivalMapVehicleObject::VEHICLE_GET_IN_PASSENGER(int delayMs, CStateMachine* sender, int player) {
    if (delayMs > 0) return postArgs(delayMs, sender, TEL_VEHICLE_GET_IN_PASSENGER, player);
    auto found = m_passengers.find(player);
    // The boarded test makes a repeated telegram for the same rider do nothing.
    if (!g_pObjBoard || found == m_passengers.end() || found->second.boarded) return;
    WinterFestivalPassengerInfo& rider = found->second;
    WinterFestivalMapBlock* square = WinterFestivalMap::getMapBlock(rider.square);
    WinterFestivalMapPlayer* piece = pieceOf(player);
    // Nothing has been changed up to here, so a rider without square or piece stays recorded as
    // waiting.
    if (!CInGameData::sharedClass()->getSceneGame() || !square || !piece) return;
    // The mark's tag is the base plus the square: square 7 has tag 5490.
    g_pObjBoard->removeChildByTag(kSquareMarkTagBase + rider.square, true);
    piece->removeDebuffEffect();
    rider.boarded = 1;
    const std::string scene = "charecter_pickup_" + square->getBlockIceStringIdx(false);
    VehicleAnimationLayer* layer = VehicleAnimationLayer::createGameUI(WinterFestivalMap::kBobsleighFile, scene.c_str());
    if (layer) {
        layer->setVolatilize(true);
        layer->setPosition(piece->getPosition());
        const int slow = value(WFMV_SLOWMOTION_SPEED);
        // The scheduler slows this layer as well, so it is sped up by the inverse: a setting of
        // 300 gives a speed of about 3.33, which cancels out. The test for a positive value
        // prevents a division by zero.
        if (value(WFMV_USE_SCHEDULER_SLOW) > 0 && slow > 0) layer->aniSetSpeed(1.0f / (slow * 0.001f));
        if (engine::Node* holder = layer->getControl("<_layer>character")) {
            if (CCZqSpriteACT* fall = piece->getVehicleActivitySprite("activity_Fai")) {
                // Negating the scale mirrors the figure on top squares and keeps its size.
                if (square->isTopBlock()) fall->setScaleX(-fall->getScaleX());
                fall->playAnimation();
                holder->addChild(fall);
            }
        }
        g_pObjBoard->addChild(layer, kPickupZ);
    }
    // Outside the layer test: the rider is aboard now, so its piece disappears from the board even
    // when no animation could be made.
    piece->setHiddenPlayer(true);
    showGetInNotice(player, false);
}
