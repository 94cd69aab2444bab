// The bobsleigh's riders and looks: seats (driver first, then fewer steps ahead, ties by server
// number), the three ways of adding a rider, forward steps on a 32-square board, the helmets and
// colours of the riders aboard, and slow motion through the layer or the global time scale,
// which goes back to 1 when the bobsleigh is taken away.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ClientRoad.h"
#include "DebuffClear.h"
#include "Classes/InGame/Board/BoardRegionFixture.h"
#include "Classes/Net/Client/RequestFixture.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/Maps/WinterFestival/VehicleAnimationLayer.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMap.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMapPlayer.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMapVehicleObject.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "zqrender/ZqFileUtils.h"

namespace {

// The same number goes to the region fixture and into the room info, so the squares installed and
// the map kind the room reports agree.
constexpr int kWinterMap = 16;

// Answers for the match scene. Its map process stays null until useMap() sets it, so tests that
// skip useMap() run the bobsleigh with no map process at all.
class WinterLink : public CInGameSceneLink {
public:
    bool getInVisibleProcess() const override { return false; }
    cMapBase* getMapProcess() const override { return process; }
    cMapBase* process = nullptr;
};

// Four pieces whose client number, server number and colour all differ, so a test fails if the
// code mixes them up. Most of the set-up lands in singletons, which is why TearDown undoes it
// piece by piece.
class VehicleTest : public ::testing::Test {
protected:
    void SetUp() override {
        regions.kinds = {kWinterMap};
        // A fatal failure in SetUp skips the test body but still runs TearDown, so TearDown may
        // meet null pieces, a null vehicle and a null process.
        ASSERT_TRUE(regions.install(cGlobal::sharedClass()));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/board"));
        // Starting from a new director gives each test an empty scene and a scheduler at time
        // scale 1, which the slow-motion tests compare against.
        engine::Director::destroyInstance();
        stage = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(stage);
        gGlobal = cGlobal::sharedClass();
        gGlobal->getRoomInfo()->mapKind = kWinterMap;
        // Delays are measured against now, which at() moves, and not against real time. The lambda
        // captures this fixture, so TearDown has to take it out again.
        CMessenger::setTimeSource([this] { return now; });
        CInGameData::sharedClass()->setSceneGame(&link);
        helper = cInGameHelper::sharedClass();
        std::memset(&item, 0, sizeof(item));
        std::strcpy(item.lobbySpr, "piece.zqspr");
        // Server numbers 2, 3, 0, 1 for client players 0..3; colours 4, 1, 5, 2.
        const int servers[4] = {2, 3, 0, 1};
        // Slot 2 has colour 5, so a sled driven by player 2 is checked against kFigureTint[5];
        // slots 0 and 1 give the pink and blue of the helmet test.
        const int colours[4] = {4, 1, 5, 2};
        for (int slot = 0; slot < 4; ++slot) {
            helper->GetPlayerInfo(slot)->GetUserInfo()->userUID = 100 + slot;
            helper->GetPlayerInfo(slot)->SetPlayerNum(servers[slot]);
            pieces[slot] = WinterFestivalMapPlayer::createPlayer(&item, colours[slot], slot);
            ASSERT_NE(pieces[slot], nullptr);
            // The stage owns the piece. The array and CInGameData are handed plain pointers, so
            // both stop being usable once the director is destroyed.
            stage->addChild(pieces[slot]);
            CInGameData::sharedClass()->setObjectPlayer(slot, pieces[slot]);
        }
        vehicle = WinterFestivalMapVehicleObject::createVehicle();
        ASSERT_NE(vehicle, nullptr);
        stage->addChild(vehicle);
    }
    // The pieces are taken out of CInGameData before the director destroys the scene that owns
    // them. gGlobal is cleared after the two lines that still write through it.
    void TearDown() override {
        for (int slot = 0; slot < 4; ++slot) CInGameData::sharedClass()->setObjectPlayer(slot, nullptr);
        // Balances the retain in useMap(); the pointer is null in tests that never called it.
        if (process) process->release();
        link.process = nullptr;
        engine::Director::destroyInstance();
        CInGameData::sharedClass()->setSceneGame(nullptr);
        CMessenger::setTimeSource(nullptr);
        gGlobal->setRgnInfo(nullptr);
        gGlobal->getRoomInfo()->mapKind = -1;
        gGlobal = nullptr;
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
    }
    // The map process whose tuning values the bobsleigh reads; with the files, slow motion goes
    // through the scheduler and each seat has 2 helmets, without them through the layer and 4.
    void useMap(bool withFiles) {
        // The order decides the case. With the path added before node(), the process can read its
        // values while it is created; line-up for the other case adds it afterwards, so the
        // process goes without them but the sled's art can still be loaded.
        if (withFiles) ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/winter"));
        process = WinterFestivalMap::node();
        ASSERT_NE(process, nullptr);
        process->retain();
        link.process = process;
        if (!withFiles) ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/winter"));
    }
    // Needs the winter path, from useMap() or added by the test. The EXPECT does not stop a test,
    // so callers assert on the returned pointer before using it.
    VehicleAnimationLayer* putLayer() {
        VehicleAnimationLayer* layer = VehicleAnimationLayer::createGameUI("spr/bobsleigh.zqspr", "probe");
        EXPECT_NE(layer, nullptr);
        vehicle->setVehicleLayer(layer);
        return layer;
    }
    // Sets the clock to an absolute time and runs what is due. A message posted at 1000 with a
    // delay of 500 is still waiting at 1500 and runs at 1501, so tests step one past the delay.
    void at(int64_t ms) {
        now = ms;
        CMessenger::sharedClass()->dispatchDelayedMessage(0);
    }
    // A null node gives an empty vector, so a comparison fails with a message where a dereference
    // would crash. Ints also print as numbers, which bytes would not.
    static std::vector<int> rgbOf(engine::Node* node) {
        if (!node) return {};
        const engine::Color3B c = node->getColor();
        return {c.r, c.g, c.b};
    }
    // -1 means the player has no record; it differs from 127, the seat of a record that has not
    // been sorted yet.
    int seat(int player) const {
        const WinterFestivalPassengerInfo* record = vehicle->getPassenger(player);
        return record ? record->seat : -1;
    }

    boardtest::RegionTable regions;
    engine::Scene* stage = nullptr;
    WinterLink link;
    cInGameHelper* helper = nullptr;
    _ITEM_INFO item;
    WinterFestivalMapPlayer* pieces[4] = {};
    WinterFestivalMapVehicleObject* vehicle = nullptr;
    WinterFestivalMap* process = nullptr;
    int64_t now = 1000;
};

struct StepCase {
    int from, to, steps;
};

// The plain case is 2 - 30 + 32 = 4. A start past the board wraps: 40 counts as 8, and from 8 to 1
// is 25 steps. A negative start does not wrap but counts as square 0, so -5 to 3 gives 3 and not
// 8.
TEST_F(VehicleTest, ForwardStepsWrapRoundTheBoard) {
    for (const StepCase& c : {StepCase{30, 2, 4}, StepCase{2, 2, 0}, StepCase{0, 31, 31}, StepCase{31, 0, 1},
                              StepCase{-5, 3, 3}, StepCase{40, 1, 25}})
        EXPECT_EQ(WinterFestivalMapVehicleObject::getMoveStep(c.from, c.to), c.steps) << c.from << " -> " << c.to;
}

TEST_F(VehicleTest, SeatsGoToTheDriverThenTheNearestAheadThenTheLowerServerNumber) {
    pieces[0]->updateForcePosition(30);  // the driver
    pieces[1]->updateForcePosition(1);   // 3 steps ahead, server 3
    pieces[2]->updateForcePosition(31);  // 1 step ahead, server 0
    pieces[3]->updateForcePosition(1);   // 3 steps ahead, server 1
    // Added in the order 3, 1, 2 with the driver last, so the expected seats cannot come from the
    // order of adding.
    for (int player : {3, 1, 2}) vehicle->addPassenger(player, -1, false, WFVAP_NEW_WAITING);
    vehicle->addPassenger(0, -1, true, WFVAP_NEW_WAITING);
    for (int player = 0; player < 4; ++player) EXPECT_EQ(seat(player), 127) << "unsorted after adding";
    vehicle->updatePassengerSortInfo();
    EXPECT_EQ(seat(0), 0);
    EXPECT_EQ(seat(2), 1);
    // Players 3 and 1 both stand 1 - 30 + 32 = 3 steps ahead; server number 1 sits before server
    // number 3.
    EXPECT_EQ(seat(3), 2);
    EXPECT_EQ(seat(1), 3);
    EXPECT_EQ(vehicle->getDriverPnum(), 0);
    // Four records exist, but the count leaves the driver out.
    EXPECT_EQ(vehicle->getPassengerCount(), 3);
}

// Going by squares 3, 1 and 9 would seat the players as 1, 0, 2. With no driver there is no square
// to measure from, so the server numbers decide alone and give 2, 0, 1.
TEST_F(VehicleTest, WithoutADriverRidersSitByServerNumber) {
    pieces[0]->updateForcePosition(3);
    pieces[1]->updateForcePosition(1);
    pieces[2]->updateForcePosition(9);
    for (int player : {0, 1, 2}) vehicle->addPassenger(player, -1, false, WFVAP_NEW_WAITING);
    vehicle->updatePassengerSortInfo();
    // Server numbers 2, 3, 0.
    EXPECT_EQ(seat(2), 0);
    EXPECT_EQ(seat(0), 1);
    EXPECT_EQ(seat(1), 2);
    EXPECT_EQ(vehicle->getDriverPnum(), -1);
}

TEST_F(VehicleTest, TheThreeWaysOfAddingARider) {
    pieces[1]->updateForcePosition(5);
    // The destination 12 is applied inside the call, but the record takes the square before that
    // move. That is why record->square is 5 while the piece already reports 12.
    vehicle->addPassenger(1, 12, false, WFVAP_ABOARD);
    const WinterFestivalPassengerInfo* record = vehicle->getPassenger(1);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->boarded);
    EXPECT_EQ(record->helmet, 2);
    EXPECT_EQ(record->square, 5) << "the rider waits where its piece stood";
    EXPECT_EQ(record->colour, 1);
    EXPECT_FALSE(pieces[1]->isVisible());
    EXPECT_EQ(pieces[1]->getCurBlockNum(), 12) << "the piece is moved to its destination at once";

    // Adding the same player again renews the record's square from the piece, now 12, while the
    // boarded flag and the helmet survive. The -1 gives no destination, so the piece stays put.
    vehicle->addPassenger(1, -1, false, WFVAP_KEEP_STATE);
    EXPECT_TRUE(vehicle->isGetInUser(1)) << "type 1 keeps the boarded flag";
    EXPECT_EQ(vehicle->getPassenger(1)->helmet, 2);
    EXPECT_EQ(vehicle->getPassenger(1)->square, 12);

    vehicle->addPassenger(1, -1, false, WFVAP_NEW_WAITING);
    EXPECT_FALSE(vehicle->isGetInUser(1)) << "type 0 starts a waiting rider";
    EXPECT_EQ(vehicle->getPassenger(1)->helmet, 0);

    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/winter"));  // the sled's art
    VehicleAnimationLayer* layer = putLayer();
    ASSERT_NE(layer, nullptr);
    // A delay of 0 runs within the call, so the result can be checked without moving the clock.
    vehicle->VEHICLE_UPDATE_HELMET(0, nullptr, -1);
    EXPECT_EQ(rgbOf(layer->getControl("<scene>bob_tcv1")), (std::vector<int>{255, 255, 255}))
        << "no driver yet: the sled keeps its own colour";
    vehicle->addPassenger(2, -1, true, WFVAP_NEW_WAITING);
    EXPECT_TRUE(vehicle->isGetInUser(2)) << "the driver is aboard from the start";
    EXPECT_EQ(vehicle->getPassenger(2)->helmet, 2);
    vehicle->VEHICLE_UPDATE_HELMET(0, nullptr, -1);
    const uint8_t* driver = CObjectPlayer::kFigureTint[5];
    EXPECT_EQ(rgbOf(layer->getControl("<scene>bob_tcv1")), (std::vector<int>{driver[0], driver[1], driver[2]}))
        << "the sled takes the driver's colour";

    // The piece is still on the stage; what counts for addPassenger() is that CInGameData has none
    // for this player.
    CInGameData::sharedClass()->setObjectPlayer(3, nullptr);
    vehicle->addPassenger(3, -1, false, WFVAP_NEW_WAITING);
    EXPECT_EQ(vehicle->getPassenger(3), nullptr) << "no piece, no rider";
    EXPECT_FALSE(vehicle->isGetInUser(3));
}

TEST_F(VehicleTest, RidersAboardShowTheirHelmetsAndColoursInSeatOrder) {
    useMap(true);  // 2 helmet controls per seat
    VehicleAnimationLayer* layer = putLayer();
    ASSERT_NE(layer, nullptr);
    pieces[0]->updateForcePosition(4);
    pieces[1]->updateForcePosition(6);
    vehicle->addPassenger(0, -1, true, WFVAP_NEW_WAITING);
    vehicle->addPassenger(1, -1, false, WFVAP_NEW_WAITING);
    // Sorting has to come before the helmet update, because the last number in a control's name is
    // the seat plus one: seat 0 shows on helmet1_1 and tcv1_1.
    vehicle->updatePassengerSortInfo();
    vehicle->VEHICLE_UPDATE_HELMET(0, nullptr, -1);
    // The driver on seat 1 wears the helmet; the waiting rider is not aboard, so seat 2 is empty.
    EXPECT_NE(layer->getControl("<scene>helmet1_1"), nullptr);
    EXPECT_EQ(layer->getControl("<scene>helmet1_1")->getUserData(), nullptr);
    ASSERT_NE(layer->getControl("<scene>tcv1_1"), nullptr);
    const engine::Color3B pink = layer->getControl("<scene>tcv1_1")->getColor();
    EXPECT_EQ(pink.r, 255);
    EXPECT_EQ(pink.g, 99);
    EXPECT_EQ(pink.b, 209);
    EXPECT_EQ(layer->getControl("<scene>helmet1_2"), nullptr);
    EXPECT_EQ(layer->getControl("<scene>tcv1_2"), nullptr);
    const engine::Color3B sled = layer->getControl("<scene>bob_tcv1")->getColor();
    EXPECT_EQ(sled.r, 255) << "the sled takes the driver's colour";
    EXPECT_EQ(sled.b, 209);

    // Adding the rider again as aboard is what lets seat 2 be drawn. Seats are dealt out by the
    // sort, so it runs once more before the update.
    vehicle->addPassenger(1, 9, false, WFVAP_ABOARD);
    vehicle->updatePassengerSortInfo();
    vehicle->VEHICLE_UPDATE_HELMET(300, nullptr, -1);
    EXPECT_EQ(layer->getControl("<scene>tcv1_2"), nullptr) << "posted, not yet shown";
    at(now + 301);
    ASSERT_NE(layer->getControl("<scene>tcv1_2"), nullptr);
    const engine::Color3B blue = layer->getControl("<scene>tcv1_2")->getColor();
    EXPECT_EQ(blue.r, 50);
    EXPECT_EQ(blue.g, 122);
    EXPECT_EQ(blue.b, 255);
}

TEST_F(VehicleTest, SlowMotionThroughTheLayerSpeed) {
    useMap(false);
    VehicleAnimationLayer* layer = putLayer();
    ASSERT_NE(layer, nullptr);
    vehicle->VEHICLE_SET_MOVE_SPEED(500, nullptr, 0.05f);
    at(now + 500);
    EXPECT_FLOAT_EQ(layer->aniGetSpeed(), 1.0f) << "due only after its delay";
    // now was moved to 1500 by the call above, so this is 1501, one past the due time.
    at(now + 1);
    EXPECT_FLOAT_EQ(layer->aniGetSpeed(), 0.05f);
    EXPECT_FLOAT_EQ(engine::Director::getInstance()->getScheduler()->getTimeScale(), 1.0f);
    vehicle->VEHICLE_SET_MOVE_SPEED(0, nullptr, 1.0f);
    EXPECT_FLOAT_EQ(layer->aniGetSpeed(), 1.0f);
}

TEST_F(VehicleTest, SlowMotionThroughTheSchedulerEndsWhenTheBobsleighGoes) {
    useMap(true);
    VehicleAnimationLayer* layer = putLayer();
    ASSERT_NE(layer, nullptr);
    // The time scale belongs to the whole director, so slow motion left behind by a removed
    // bobsleigh would slow everything that runs on it.
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    vehicle->VEHICLE_SET_MOVE_SPEED(0, nullptr, 0.05f);
    EXPECT_FLOAT_EQ(scheduler->getTimeScale(), 0.05f);
    EXPECT_FLOAT_EQ(layer->aniGetSpeed(), 1.0f) << "the layer keeps its own speed";
    vehicle->removeFromParentAndCleanup(true);
    // The stage held the sled, so the pointer is dropped along with it.
    vehicle = nullptr;
    EXPECT_FLOAT_EQ(scheduler->getTimeScale(), 1.0f);
}

TEST_F(VehicleTest, PushBuffStateMarksThePiecesDebuff) {
    useMap(false);
    struct Case {
        int server;
        int state;   // the push-buff state, the body's last byte
        int length;  // 46 in full
        bool marks;
    };
    // Server 3 is client player 1 and server 0 is client player 2. Player 2 is first refused for
    // state 1, then for a body one byte short, and is marked in the last case alone, so an earlier
    // wrong mark would show.
    for (const Case& c : {Case{3, 2, 46, true}, Case{0, 1, 46, false}, Case{0, 2, 45, false}, Case{0, 2, 46, true}}) {
        netclient::Bytes body;
        // 4 + 41 + 1 = 46 bytes. Cutting the body to 45 below removes exactly the state byte.
        body.i32(c.server).zeros(41).u8(static_cast<uint8_t>(c.state));
        std::vector<char> bytes = body;
        bytes.resize(c.length);
        gamepeer::WireOptions options;
        options.compress = false;
        ASSERT_TRUE(gamepeer::DeliverTo(*process, 4708, bytes, options));
        const int player = helper->GetPNum_ByServPN(c.server);
        ASSERT_GE(player, 0);
        // Checking each piece catches a mark put on the wrong player. The check also has to use
        // the mark up: piece 1 is marked in the first case and expected clear in the later ones.
        for (int p = 0; p < 4; ++p)
            EXPECT_EQ(winterdebuff::clearTakesOff(pieces[p], 1007), c.marks && p == player)
                << "server " << c.server << " state " << c.state << " length " << c.length << " player " << p;
    }
}

TEST_F(VehicleTest, DebuffEffectsGoOnlyForTheFlagsThatAreSet) {
    WinterFestivalMapPlayer* piece = pieces[1];
    // Bare nodes carry the effects' tags: 1007 and 1008 go with the push, 1003 and 1012 with the
    // stun.
    for (int tag : {1003, 1007, 1008, 1012}) piece->addChild(engine::Node::create(), 5, tag);
    piece->removeDebuffEffect();
    for (int tag : {1003, 1007, 1008, 1012}) EXPECT_NE(piece->getChildByTag(tag), nullptr) << "no flag, no change";

    piece->addDebuffFlag(WinterFestivalMapPlayer::kDebuffPush);
    piece->removeDebuffEffect();
    EXPECT_EQ(piece->getChildByTag(1007), nullptr);
    EXPECT_EQ(piece->getChildByTag(1008), nullptr);
    EXPECT_NE(piece->getChildByTag(1012), nullptr) << "the stun's ice stays";
    EXPECT_FALSE(winterdebuff::clearTakesOff(piece, 1007)) << "the push is cleared";

    piece->setStunTrap(7);
    piece->addDebuffFlag(WinterFestivalMapPlayer::kDebuffStun);
    piece->removeDebuffEffect();
    EXPECT_EQ(piece->getChildByTag(1012), nullptr);
    EXPECT_EQ(piece->getChildByTag(1003), nullptr);
    EXPECT_FALSE(winterdebuff::clearTakesOff(piece, 1003)) << "the stun is cleared";
    // The trap went with the debuffs: reaching its square shows no bubble.
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/figureeffects"));
    ZqFileUtils::ClearSearchPath();
    // One update on the trap's square would bring the bubble back under tag 1003 if the trap were
    // still remembered.
    piece->setCurBlockNum(7);
    piece->update(1.0f / 60);
    EXPECT_EQ(piece->getChildByTag(1003), nullptr);
}

// 2053 is the z-order of a piece on the run's line, also checked for pieces on a route in the ride
// tests. Getting off has to undo both the hiding and that z-order.
TEST_F(VehicleTest, APieceRidesInFrontOfTheTrackAndIsPutDownShown) {
    WinterFestivalMapPlayer* piece = pieces[2];
    piece->calcVehicleMoveLineZorder();
    EXPECT_EQ(piece->getLocalZOrder(), 2053);
    piece->setHiddenPlayer(true);
    EXPECT_FALSE(piece->isVisible());
    piece->getOffVehicle();
    EXPECT_TRUE(piece->isVisible());
    EXPECT_TRUE(piece->isVisible());
    EXPECT_NE(piece->getLocalZOrder(), 2053) << "back on its square's z-order";
}

}  // namespace
