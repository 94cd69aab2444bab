// The taxi on a 32-square taxi map: pieces get in and out in order, a waiting pick-up and a
// get-in callback run once, a passenger leaving where the taxi stands skips the square's arrival
// effects, and the camera stays with a taxi that carries passengers to a bonus-game square.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Classes/InGame/MapStageFixture.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/Maps/Taxi/TaxiMapBlock.h"
#include "screens/InGame/Maps/Taxi/TaxiMapMiniGame.h"
#include "screens/InGame/Maps/Taxi/TaxiMapBoard.h"
#include "screens/InGame/Maps/Taxi/TaxiMapPopups.h"
#include "screens/InGame/Maps/Taxi/TaxiMapResult.h"
#include "screens/InGame/Maps/Taxi/TaxiMapTaxiTransferPopup.h"
#include "screens/InGame/Maps/Taxi/TaxiMapUIHud.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqUILayer.h"
#include "ui/CCZqNode.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalRecords.h"
#include "wire/NetProtocol.h"
#include "model/Account/cInventory.h"
#include "model/Data/GlobalDataManager.h"
#include "model/Data/GlobalDataRecords.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "engine/AudioEngine.h"
#include "support/HeldRef.h"
#include "support/SourcePaths.h"
#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "screens/InGame/Maps/Taxi/TaxiMap.h"
#include "screens/InGame/Maps/Taxi/TaxiMapObjectTaxi.h"
#include "screens/InGame/Maps/Taxi/TaxiMapPlayer.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Account/cGlobal.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cPlayer.h"
#include "engine/Director.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"

namespace {

// The slots riding in the taxi, in slot order.
std::vector<int> riders(const TaxiMapObjectTaxi* taxi) {
    // Slot order hides who boarded first: 2 and then 1 aboard still gives {1, 2}. Boarding order
    // therefore shows itself only in who gets out.
    std::vector<int> out;
    for (int slot = 0; slot < 4; ++slot)
        if (taxi->IsPassenger(slot)) out.push_back(slot);
    return out;
}

// A taxi-map square on its board side (8 squares a side) that counts the tour arrival effects
// it is asked for.
class CountingBlock : public TaxiMapBlock {
public:
    // Writes the square's kind, number and side directly. With 8 squares a side, square 8 is on
    // side 1 and square 27 on side 3. The board's addChild keeps the square alive after
    // autorelease.
    static CountingBlock* make(int mapKind, int index) {
        auto* block = new CountingBlock();
        block->init();
        block->m_mapKind = mapKind;
        block->m_index = index;
        block->m_side = index / 8;
        block->autorelease();
        return block;
    }
    // Counts and goes no further, so the real effect never runs in these tests.
    void BLOCK_EFFECT_TOUR(int, CStateMachine*) override { ++tours; }
    // Returns no sprite, so whoever asks for the stop effect has to manage with null. The count
    // tells that it was asked for.
    CCZqSpriteACT* GetOneMomentStopStartSprite() override {
        ++stopStarts;
        return nullptr;
    }
    int tours = 0;
    int stopStarts = 0;
};

// The taxi map's board without its layout, holding the HUDs it is given.
class TestTaxiBoard : public TaxiMapBoard {
public:
    static TestTaxiBoard* make() {
        auto* board = new TestTaxiBoard();
        board->init();
        board->autorelease();
        return board;
    }
    // m_huds is filled from here because this board never builds its own layout.
    void putHud(int slot, CUIHud* hud) { m_huds[slot] = hud; }
    // Notes the banner instead of showing it. The delay is kept too, so a test can tell a banner
    // due at once from a later one.
    void BOARD_HUD_LUCKY_EFFECT(int delayMs, CStateMachine*, int slot, ACTIVE_SKILL_INFO skill, int) override {
        luckyBanners.push_back({slot, skill.iSkillType, delayMs});
    }
    struct Banner {
        int slot, type, delayMs;
        // Lets the tests compare whole banner lists with EXPECT_EQ.
        bool operator==(const Banner& o) const { return slot == o.slot && type == o.type && delayMs == o.delayMs; }
    };
    std::vector<Banner> luckyBanners;
};

// Writes option group 7's winning lap counts (indices 13 to 16) and loads them.
const char* loadWinLaps(GlobalDataManager& options, const testsupport::TempDir& tables, const int64_t (&laps)[4]) {
    std::vector<stOption_Group> groups;
    for (int16_t i = 0; i < 4; ++i) groups.push_back({7, static_cast<int16_t>(13 + i), laps[i]});
    for (int16_t i = 0; i < 138; ++i) groups.push_back({1, i, 0});
    // The resource path is switched for the load alone and put back right after it, so files read
    // later are still found.
    const std::string previous = ZqFileUtils::GetResourcePath();
    ZqFileUtils::SetResourcePath(tables.path().c_str());
    tables.write("Data/Option.dat", std::string(258 * sizeof(int64_t), '\0'));
    tables.write("Data/SeedCfg.dat", std::string(7 * sizeof(stSEED_CFG), '\0'));
    tables.write("Data/Option_Group.dat",
                 std::string(reinterpret_cast<const char*>(groups.data()), groups.size() * sizeof(stOption_Group)));
    // Null means that the load went well, which is what the callers assert. The third file is
    // never written here, and the load is expected to succeed without it.
    const char* failed = options.LoadDataFile("Data/Option.dat", "Data/SeedCfg.dat", "Data/none.dat", "Data/Option_Group.dat");
    ZqFileUtils::SetResourcePath(previous.c_str());
    ZqFileUtils::ClearSearchPath();
    return failed;
}

// The region table's squares (kinds 0 and 17): 16 is the tour square, 5 a bonus-game square,
constexpr int kTour = 16;
// Square 5 gets this type from regions.edit in SetUp.
constexpr int kBonus = 5;
// 27 is a taxi stand (side 3).
constexpr int kStand = 27;

// The base of the taxi tests: 32 counting squares, four pieces and an audio recorder. The taxi
// itself comes from taxiOn or from a message in the test, so each test decides where it starts.
class TaxiTest : public maptest::MapStage {
protected:
    void SetUp() override {
        // Both the kinds and the edit are set before openStage, so the stage opens with the
        // bonus-game square and the taxi stand already in place.
        regions.kinds = {0, MapKind_TaxiMap};
        regions.edit = [](std::vector<stRgnInfo>& squares) {
            squares[kBonus].iPosType = PosType_Macau;
            squares[kStand].iPosType = TaxiMapBlock::kTypeTaxiStand;
        };
        openStage(MapKind_TaxiMap, &TaxiMap::createMapProcess);
        if (HasFatalFailure()) return;
        helper = cInGameHelper::sharedClass();
        // Makes slot 0 this device's player, since it gets the same user id in the loop below.
        gGlobal->GetMyPlayerInfoInLobby()->GetUserInfo()->userUID = 100;
        for (int slot = 0; slot < 3; ++slot) {
            helper->GetPlayerInfo(slot)->GetUserInfo()->userUID = 100 + slot;
            helper->GetPlayerInfo(slot)->SetPlayerNum(slot);
        }
        // The files need only exist to be found by name. Their content is no real sound, as the
        // recorder notes the calls instead of playing them.
        for (const char* sound : {"taxi_honk_1.mp3", "taxi_honk_2.mp3", "taxi_honk_3.mp3", "taxi_honk_4.mp3",
                                  "taxi_honk_5.mp3", "taxi_move.mp3", "taxi_slow_move.wav", "taxi_stop.mp3",
                                  "taxi_slow_stop.mp3"})
            ASSERT_TRUE(sounds.write(std::string("Sound/GameFx/") + sound, "audio"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/taxi"));
        ZqFileUtils::AddSearchPath(sounds.path().c_str());
        ZqFileUtils::ClearSearchPath();
        // With no backend set, the engine's recorder takes the calls, and played() counts from it.
        engine::AudioEngine::getInstance()->setBackend(nullptr);
        audio = engine::AudioEngine::getInstance()->getRecorder();
        cSoundManager::sharedClass()->Init();
        helper->setNowTurnPNum(0);
        board = TestTaxiBoard::make();
        ASSERT_NE(board, nullptr);
        scene->addChild(board);
        g_pObjBoard = board;
        for (int i = 0; i < 32; ++i) {
            CountingBlock* block = CountingBlock::make(0, i);
            // Squares lie 100 apart on one line, so a position belongs to exactly one square.
            // Tests find the square of a light or of the taxi by comparing positions.
            block->setPosition(engine::Vec2(100.0f * static_cast<float>(i), 0));
            board->addChild(block);
            CInGameData::sharedClass()->addObjectBlock(block);
            blocks.push_back(block);
        }
        // Slot 3 gets a piece although only slots 0 to 2 have a player. Tests use it as the seat
        // nobody sits in.
        for (int slot = 0; slot < 4; ++slot) {
            pieces[slot] = TaxiMapPlayer::node();
            pieces[slot]->setPnum(slot);
            board->addChild(pieces[slot]);
            CInGameData::sharedClass()->setObjectPlayer(slot, pieces[slot]);
        }
    }
    // The global board pointer is cleared before the stage's teardown, as it doesn't own the
    // board.
    void TearDown() override {
        g_pObjBoard = nullptr;
        maptest::MapStage::TearDown();
    }
    // The taxi the server creates on a square, without rider or caller.
    TaxiMapObjectTaxi* taxiOn(int square) {
        // Goes through the server's message, so a taxi from an earlier call is replaced. Tests
        // that loop over cases get a fresh taxi without passengers each time.
        receive(netid::SC_TAXI_INFO, stSC_TAXI_INFO{ETICT_CREATE, square, -1, -1});
        TaxiMapObjectTaxi* taxi = TaxiMap::getTaxi();
        // An EXPECT, because the ASSERT macros can't be used in a function that returns a value.
        EXPECT_TRUE(taxi && taxi->getParent() == board) << "the taxi stands on the board";
        return taxi;
    }
    bool riding(int slot) const { return pieces[slot]->isRiding(); }
    // Clears the pieces' own riding mark. The passenger list belongs to the taxi and is renewed by
    // the next taxiOn, so a looping test needs both calls.
    void resetRiders() {
        for (TaxiMapPlayer* piece : pieces) piece->rideTaxi(false);
    }

    // The message as the map process receives it.
    template <class Record>
    void receive(int id, const Record& record) {
        // OnReceive takes a writable body, so the record is copied. It must be plain data in the
        // message's layout.
        std::vector<char> body(sizeof(Record));
        std::memcpy(body.data(), &record, sizeof(Record));
        map->OnReceive(id, body.data(), static_cast<int>(body.size()));
    }
    // Matches part of the recorded call, so a common beginning such as taxi_honk_ counts all five
    // honk files together.
    int played(const std::string& file) const {
        int n = 0;
        for (const std::string& call : audio->calls())
            if (call.rfind("playEffect", 0) == 0 && call.find(file) != std::string::npos) ++n;
        return n;
    }

    testsupport::TempDir sounds;
    engine::RecordingAudioBackend* audio = nullptr;
    cInGameHelper* helper = nullptr;
    TestTaxiBoard* board = nullptr;
    // Borrowed from the board. The index is the square's number.
    std::vector<CountingBlock*> blocks;
    TaxiMapPlayer* pieces[4] = {};
};

TEST_F(TaxiTest, ATaxiStandsHiddenOnItsSquareUntilShown) {
    TaxiMapObjectTaxi* taxi = taxiOn(9);
    ASSERT_NE(taxi, nullptr);
    EXPECT_EQ(TaxiMap::getTaxi(), taxi);
    EXPECT_EQ(taxi->getCurrentSquare(), 9);
    // A taxi that isn't moving has its own square as destination.
    EXPECT_EQ(taxi->getDestination(), 9);
    EXPECT_EQ(taxi->getPosition(), blocks[9]->getBlockPositionByPlayer());
    EXPECT_FALSE(taxi->isVisible());
    // A client that reconnected into the match sees it at once.
    gGlobal->setReconnected(true);
    // Made directly while the reconnected mark is set, because the taxi decides at its creation
    // whether it shows. The mark is taken back at once so that it doesn't reach later tests.
    TaxiMapObjectTaxi* shown = TaxiMapObjectTaxi::createTaxi(3);
    gGlobal->setReconnected(false);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
}

TEST_F(TaxiTest, PiecesGetInAndOutInTheOrderTheyBoarded) {
    TaxiMapObjectTaxi* taxi = taxiOn(9);
    ASSERT_NE(taxi, nullptr);
    // The second argument says whether the rider joins those aboard. With false he rides alone.
    taxi->GetIn(1, false);
    EXPECT_EQ(riders(taxi), std::vector<int>({1}));
    EXPECT_TRUE(riding(1));
    EXPECT_FALSE(pieces[1]->isVisible());
    taxi->GetIn(2, true);  // joins the one riding
    EXPECT_EQ(riders(taxi), std::vector<int>({1, 2}));
    EXPECT_TRUE(taxi->IsPassenger(2));
    taxi->GetOut();  // the last one in leaves first
    EXPECT_EQ(riders(taxi), std::vector<int>({1}));
    EXPECT_FALSE(riding(2));
    // The walk out keeps the turn waiting, then the piece stands on the square again.
    EXPECT_FALSE(pieces[2]->isVisible());
    EXPECT_EQ(pieces[2]->getTaxiMoveDelay(), 400);
    // 0.45 s is just past the 400 ms that the walk out takes, so the piece is back and its delay
    // is 0.
    run(0.45f);
    EXPECT_TRUE(pieces[2]->isVisible());
    EXPECT_EQ(pieces[2]->getTaxiMoveDelay(), 0);
    taxi->GetIn(2, false);  // alone: the one riding gets out first
    EXPECT_EQ(riders(taxi), std::vector<int>({2}));
    EXPECT_FALSE(riding(1));
    // A seat without a player boards nobody.
    taxi->GetIn(3, true);
    EXPECT_EQ(riders(taxi), std::vector<int>({2}));
    taxi->GetOut();
    taxi->GetOut();  // nobody left: nothing happens
    EXPECT_FALSE(taxi->hasPassengers());
}

TEST_F(TaxiTest, AWaitingPickUpAndAGetInCallbackRunOnce) {
    TaxiMapObjectTaxi* taxi = taxiOn(9);
    ASSERT_NE(taxi, nullptr);
    int calls = 0;
    taxi->setGetInCallback([&calls] { ++calls; });
    // The end of a move doesn't use the callback up. It stays until somebody gets in.
    taxi->MoveEnd();  // no pick-up waits
    EXPECT_EQ(calls, 0);
    taxi->setPickUp(1);
    // The end of the move boards the waiting player, and that get-in runs the callback: one call
    // leads to both results.
    taxi->MoveEnd();
    EXPECT_EQ(riders(taxi), std::vector<int>({1}));
    EXPECT_EQ(calls, 1);
    taxi->GetOut();
    taxi->MoveEnd();
    EXPECT_FALSE(taxi->hasPassengers()) << "the pick-up got in once: none waits any more";
    taxi->GetIn(1, false);
    // Two more get-ins leave the count at 1, so the callback was dropped after its first run.
    taxi->GetIn(2, true);
    EXPECT_EQ(calls, 1);
}

TEST_F(TaxiTest, APassengerArrivingWhereTheTaxiStandsSkipsTheSquaresArrivalEffects) {
    // The effect is skipped only if the taxi stands on the tour square and the piece is its
    // passenger. A taxi on 20, or a piece that isn't aboard, gives one effect.
    struct Case {
        int taxiSquare;
        bool passenger;
        int tours;
    } cases[] = {{kTour, true, 0}, {20, true, 1}, {kTour, false, 1}};
    for (const Case& c : cases) {
        // A new taxi starts without passengers, but the pieces would keep the riding mark of the
        // previous case.
        resetRiders();
        TaxiMapObjectTaxi* taxi = taxiOn(c.taxiSquare);
        ASSERT_NE(taxi, nullptr);
        if (c.passenger) taxi->GetIn(1, false);
        // Zeroed after the get-in, so only what the move end asks for is counted.
        blocks[kTour]->tours = 0;
        pieces[1]->setCurBlockNum(kTour);
        pieces[1]->moveEnd(nullptr);
        EXPECT_EQ(blocks[kTour]->tours, c.tours) << c.taxiSquare << " " << c.passenger;
    }
    // Getting out ends the move while the piece is still listed.
    TaxiMapObjectTaxi* taxi = taxiOn(kTour);
    taxi->GetIn(1, false);
    blocks[kTour]->tours = 0;
    // The get-out itself ends piece 1's move on the tour square. If the piece left the passenger
    // list first, the effect would be counted here.
    taxi->GetOut();
    EXPECT_EQ(blocks[kTour]->tours, 0);
    // On another map the same passenger list changes nothing.
    gGlobal->getRoomInfo()->mapKind = 0;
    // Gets in again after the get-out above, so the taxi on the tour square carries player 1 as in
    // the first case and the map kind is the one thing that differs.
    taxi->GetIn(1, false);
    pieces[1]->moveEnd(nullptr);
    EXPECT_EQ(blocks[kTour]->tours, 1);
}

TEST_F(TaxiTest, TheCameraStaysWhenTheTaxiCarriesPassengersToABonusGameSquare) {
    // The camera stays only when both hold: passengers aboard and a bonus-game square ahead. An
    // empty taxi to 5, or a full one to 4, lets it follow.
    struct Case {
        bool carries;
        int destination;
        bool camera;
    } cases[] = {{true, kBonus, false}, {false, kBonus, true}, {true, 4, true}};
    for (const Case& c : cases) {
        resetRiders();
        TaxiMapObjectTaxi* taxi = taxiOn(20);
        ASSERT_NE(taxi, nullptr);
        if (c.carries) taxi->GetIn(2, false);
        // The check below counts the board's running actions, so those left by the previous case
        // have to go first.
        board->stopAllActions();
        // Piece 0 makes the move while the passenger is player 2, so it is the taxi's passengers
        // that count, not whether the mover rides.
        pieces[0]->setCurBlockNum(1);
        pieces[0]->setWalkTarget(1);
        pieces[0]->PLAYER_MOVE(0, nullptr, c.destination, 0, false, 0);
        // The board's running action is the camera's movement. A board at rest means that the
        // camera stayed.
        EXPECT_EQ(board->getNumberOfRunningActions() > 0, c.camera) << c.carries << " " << c.destination;
        // Ends the walk here, so that it doesn't run on into the next case.
        pieces[0]->stopAllActions();
    }
}

// ---- the ride ----

// The states and squares a ride goes through, frame by frame, and the effects left on the board.
struct RideLog {
    // Neighbouring equal states are stored once, so this is the order of changes and not one entry
    // a frame.
    std::vector<int> states;
    std::vector<int> driftSquares;
    // Set once a corner light has been seen on the square and never cleared, so a light that has
    // gone out by the end of the ride still counts.
    bool cornerLit[32] = {};
};

// An unknown scene name gives a negative number. That is tested first, so such a name can't match
// a sprite whose drawing number is negative too. A null node gives false.
bool showsScene(engine::Node* node, const char* scene) {
    auto* sprite = dynamic_cast<CCZqSpriteACT*>(node);
    return sprite && sprite->getMultiSceneNo(scene) >= 0 && sprite->aniGetDrawingNo() == sprite->getMultiSceneNo(scene);
}

// Adds a ride that is watched while it runs. Drifts, corner lights and the start scene are over
// when the taxi arrives, so the end state alone would not show them.
class TaxiRideTest : public TaxiTest {
protected:
    RideLog ride(TaxiMapObjectTaxi* taxi, float seconds) {
        RideLog log;
        // Goes one frame of 1/60 s at a time and looks after each, since a larger step could jump
        // over a short state. Two seconds are about 120 looks.
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            run(1.0f / 60);
            const int state = taxi->getState();
            if (log.states.empty() || log.states.back() != state) log.states.push_back(state);
            // Both the fast and the slow drift count, so an empty list means that the taxi didn't
            // drift at all.
            if (state == TaxiMapObjectTaxi::kStateDrift || state == TaxiMapObjectTaxi::kStateSlowDrift)
                if (log.driftSquares.empty() || log.driftSquares.back() != taxi->getCurrentSquare())
                    log.driftSquares.push_back(taxi->getCurrentSquare());
            // The light's scene name carries a side and not a square, so the square is found by
            // comparing the light's position with those of the 32 squares.
            for (engine::Node* child : board->getChildren())
                for (int side = 0; side < 4; ++side)
                    if (showsScene(child, ("dlight_" + std::to_string(side)).c_str()))
                        for (int i = 0; i < 32; ++i)
                            if (child->getPosition() == blocks[i]->getPosition()) log.cornerLit[i] = true;
        }
        return log;
    }
    static bool has(const std::vector<int>& states, int state) {
        return std::find(states.begin(), states.end(), state) != states.end();
    }
};

TEST_F(TaxiRideTest, AShortEmptyRideGoesQuietlyWithoutStartOrDrift) {
    TaxiMapObjectTaxi* taxi = taxiOn(5);
    ASSERT_NE(taxi, nullptr);
    // 5 squares: below the script's acceleration criterion of 6.
    audio->clear();
    // The second argument means backwards, the third is the mover's slot or -1 for none, and the
    // fourth asks for a get-out at the end.
    taxi->Move(10, false, -1, false, false);  // 5 squares, past the corner 8
    const RideLog log = ride(taxi, 2.0f);
    EXPECT_FALSE(has(log.states, TaxiMapObjectTaxi::kStateStart))
        << "an accelerated ride starts with the start scene";
    EXPECT_TRUE(log.driftSquares.empty());
    EXPECT_EQ(played("taxi_honk_"), 0);
    // Neither of the two move sounds may have been played. Counts can't be negative, so a sum of 0
    // covers both.
    EXPECT_EQ(played("taxi_move.mp3") + played("taxi_slow_move.wav"), 0);
    EXPECT_FALSE(log.cornerLit[8]);
    EXPECT_EQ(taxi->getCurrentSquare(), 10);
    EXPECT_EQ(taxi->getPosition(), blocks[10]->getBlockPositionByPlayer());
    // After the arrival the taxi has to be back in its idle loop, not left in a state of the ride.
    EXPECT_EQ(taxi->getState(), TaxiMapObjectTaxi::kStateIdleLoop);
}

TEST_F(TaxiRideTest, ACalledLongRideHonksDriftsAtTheFirstCornerAndLightsTheNext) {
    TaxiMapObjectTaxi* taxi = taxiOn(5);
    ASSERT_NE(taxi, nullptr);
    audio->clear();
    // Marked before the ride starts. The short ride above was neither called nor long, and it
    // didn't honk.
    taxi->setCalled(true);
    taxi->Move(18, false, -1, false, false);  // 13 squares: corners 8 and 16
    const RideLog log = ride(taxi, 3.0f);
    EXPECT_TRUE(has(log.states, TaxiMapObjectTaxi::kStateStart));
    // The file name ends before the number, so one honk is expected whichever of the five it is.
    EXPECT_EQ(played("taxi_honk_"), 1);
    EXPECT_EQ(played("taxi_move.mp3"), 1);
    // The two corners are treated differently: 8, the first, gets the drift and no light, and 16
    // gets the light and no drift.
    EXPECT_EQ(log.driftSquares, std::vector<int>({8}));
    EXPECT_TRUE(log.cornerLit[16]);
    EXPECT_FALSE(log.cornerLit[8]);
    EXPECT_EQ(played("taxi_stop.mp3"), 1);
    EXPECT_EQ(taxi->getCurrentSquare(), 18);
}

TEST_F(TaxiRideTest, ARideWhoseFirstCornerIsItsDestinationDoesNotDrift) {
    TaxiMapObjectTaxi* taxi = taxiOn(1);
    ASSERT_NE(taxi, nullptr);
    taxi->GetIn(1, false);
    taxi->Move(8, false, -1, false, false);  // 7 squares, accelerated, the corner is the end
    const RideLog log = ride(taxi, 3.0f);
    // 7 squares reach the criterion of 6, so this ride is accelerated and would drift at its first
    // corner. Square 8 is also its end, which rules the drift out.
    EXPECT_TRUE(log.driftSquares.empty());
    EXPECT_EQ(taxi->getCurrentSquare(), 8);
    // The one passenger stays aboard: no get-out was asked for.
    EXPECT_EQ(riders(taxi), std::vector<int>({1}));
}

TEST_F(TaxiRideTest, ARideOfNoStepsOnlyEndsTheMoversMove) {
    TaxiMapObjectTaxi* taxi = taxiOn(5);
    ASSERT_NE(taxi, nullptr);
    // 37 and -27 are square 5 again on a board of 32 squares, so all three destinations are no
    // steps away.
    for (int destination : {5, 5 + 32, 5 - 32}) {
        // Names slot 0 as the mover, whose move has to end even though the taxi doesn't go
        // anywhere.
        taxi->Move(destination, false, 0, false, false);
        EXPECT_EQ(taxi->getNumberOfRunningActions(), 0) << destination;
        EXPECT_EQ(taxi->getCurrentSquare(), 5);
    }
    // Off the numbering the destination is brought onto the board before the ride.
    taxi->Move(12 + 32, false, -1, false, false);
    // 44 becomes square 12, which is 7 squares ahead of 5.
    ride(taxi, 2.0f);
    EXPECT_EQ(taxi->getCurrentSquare(), 12);
}

TEST_F(TaxiRideTest, ARideBackwardsCountsDownAndGetsTheLastPassengerOut) {
    TaxiMapObjectTaxi* taxi = taxiOn(3);
    ASSERT_NE(taxi, nullptr);
    taxi->GetIn(1, false);
    taxi->GetIn(2, true);
    // Counting down passes 0 and goes on at the top: 3, 2, 1, 0, 31, 30. The mover is slot 1, yet
    // the get-out takes slot 2, because he boarded last.
    taxi->Move(30, true, 1, true, false);  // 3 -> 30 backwards: 5 squares
    ride(taxi, 2.0f);
    EXPECT_EQ(taxi->getCurrentSquare(), 30);
    EXPECT_EQ(riders(taxi), std::vector<int>({1}));
    EXPECT_FALSE(pieces[2]->isRiding()) << "the last one in got out";
    EXPECT_TRUE(pieces[1]->isRiding());
}

TEST_F(TaxiRideTest, TheTaxiStandsInFrontOfTheSquaresItsSideFaces) {
    // With 100 times its number as z-order, a square can be read off the result: 2100 can come
    // from square 21 alone.
    for (int i = 0; i < 32; ++i) blocks[i]->setZorders(100 * i, 0, 0);
    struct Case {
        int square;
        int z;
    } cases[] = {{8, 800 + CObjectBlock::kPlayerZ + 2},     // a corner
                 {3, 200 + CObjectBlock::kPlayerZ},         // side 0: the previous square's
                 {20, 2100 + CObjectBlock::kPlayerZ},       // side 2: the next square's
                 {31, 0 + CObjectBlock::kPlayerZ}};         // side 3 wraps to square 0
    for (const Case& c : cases) {
        // Made directly and never added to the board, as the z-order follows from the taxi's
        // square.
        TaxiMapObjectTaxi* taxi = TaxiMapObjectTaxi::createTaxi(c.square);
        ASSERT_NE(taxi, nullptr);
        EXPECT_EQ(taxi->GetTaxiZOrder(false), c.z) << c.square;
    }
}

TEST_F(TaxiRideTest, TheBubbleAndLightsFollowThePassengerCount) {
    TaxiMapObjectTaxi* taxi = taxiOn(9);  // side 1
    ASSERT_NE(taxi, nullptr);
    // The steps build on one another. The shown driver counts in the bubble (1 becomes 2) but not
    // in the lights, which stay yellow until a second passenger boards and turns them red. With
    // the third passenger the lights are plain and the bubble goes.
    struct Step {
        int slot;         // gets in together; -1: the driver shows
        const char* activity;
        const char* bubble;  // null: none
    } steps[] = {{1, "yel_idle_1", "passengerBubble1"},
                 {-1, "yel_idle_1", "passengerBubble2"},
                 {2, "red_idle_1", "passengerBubble2"},
                 {0, "idle_1", nullptr}};
    for (const Step& step : steps) {
        if (step.slot >= 0) {
            taxi->GetIn(step.slot, true);
        } else {
            // The mark alone changes nothing on the screen here. UpdatePassengerIcon draws the
            // bubble again from it.
            taxi->setDriverShown(true);
            taxi->UpdatePassengerIcon();
        }
        // Asked for anew in each step, so the test doesn't depend on the taxi keeping one sprite.
        CCZqSpriteACT* activity = taxi->getActivitySprite();
        ASSERT_NE(activity, nullptr);
        EXPECT_TRUE(showsScene(activity, step.activity)) << step.activity;
        engine::Node* bubble = activity->getChildByTag(TaxiMapObjectTaxi::kTagBubble);
        if (!step.bubble) {
            EXPECT_EQ(bubble, nullptr);
            // The faces are a child of their own beside the bubble, so both have to be removed.
            EXPECT_EQ(activity->getChildByTag(TaxiMapObjectTaxi::kTagBubbleFaces), nullptr);
            continue;
        }
        EXPECT_TRUE(showsScene(bubble, step.bubble)) << step.bubble;
        EXPECT_NE(activity->getChildByTag(TaxiMapObjectTaxi::kTagBubbleFaces), nullptr);
    }
    // The bubble alone fades with the board's zoom.
    taxi->GetOut();  // two passengers again
    CCZqSpriteACT* activity = taxi->getActivitySprite();
    board->setOpacityByZoom(40);
    EXPECT_GT(activity->getChildByTag(TaxiMapObjectTaxi::kTagBubble)->getNumberOfRunningActions(), 0);
    // The bubble hangs on this sprite, so a fade of the sprite would take the whole taxi along.
    EXPECT_EQ(activity->getNumberOfRunningActions(), 0);
    // Getting out hides the driver again.
    taxi->GetOut();
    // One passenger with the driver shown gave the second bubble above. The first one here means
    // that the driver is no longer counted.
    EXPECT_TRUE(showsScene(taxi->getActivitySprite()->getChildByTag(TaxiMapObjectTaxi::kTagBubble), "passengerBubble1"));
}

TEST_F(TaxiRideTest, ABackwardsMoveFromTheStartWearsTheTaxiMarks) {
    CCZqSpriteACT* startFace = CCZqSpriteACT::spriteMultiSceneWithFile("spr/taxi.zqspr", "arrow");
    ASSERT_NE(startFace, nullptr);
    // The warning hangs on the square's face, so the start square needs one before the message
    // comes.
    blocks[0]->setBlockSprite(startFace);
    // The kind byte decides: the same backwards move wears the taxi's marks for kind 1 and not for
    // kind 2.
    struct Case {
        uint8_t kind;
        bool taxiMarks;
    } cases[] = {{2, false}, {1, true}};
    // The kind with the marks comes last, because the check after the loop needs the warning still
    // on the start square.
    for (const Case& c : cases) {
        pieces[1]->removeChildByTag(CObjectPlayer::tagMOVE_REVERSE, true);
        // The server number takes the first 4 bytes and the player's state bytes follow, which is
        // why the state's indices are shifted by 4 below.
        uint8_t body[4 + cPlayer::kGoldenKeyStateBytes] = {};
        body[0] = 1;  // server 1
        // Clears the state that the previous case left, so in both cases the message changes the
        // backwards mark from 0 to 1.
        helper->GetPlayerInfo(1)->GetGoldenKeyState()[cPlayer::kGkMoveReverse] = 0;
        body[4 + cPlayer::kGkMoveReverse] = 1;
        body[4 + cPlayer::kGkMoveReverseKind] = c.kind;
        map->OnReceive(netid::SC_SEND_GK_STATE, reinterpret_cast<char*>(body), sizeof body);
        EXPECT_EQ(startFace->getChildByTag(TaxiMapBlock::kTagStartWarning) != nullptr, c.taxiMarks) << int(c.kind);
        EXPECT_EQ(showsScene(pieces[1]->getChildByTag(CObjectPlayer::tagMOVE_REVERSE), "dropSign"), c.taxiMarks);
        if (!c.taxiMarks) continue;
        // The drop hands over to the looping sign, which stays.
        run(0.6f);
        // Looked up again, because the sign that loops is shown after the drop has ended. Both are
        // found under the same tag.
        engine::Node* sign = pieces[1]->getChildByTag(CObjectPlayer::tagMOVE_REVERSE);
        EXPECT_TRUE(showsScene(sign, "Sign"));
        EXPECT_TRUE(sign && sign->isVisible() && sign->getOpacity() == 255);
    }
    // The piece's move end takes the start square's warning down.
    pieces[1]->moveEnd(nullptr);
    EXPECT_EQ(startFace->getChildByTag(TaxiMapBlock::kTagStartWarning), nullptr);
}

// ---- the bonus game ----

TEST(TaxiBonusScenes, TheResultSceneNamesTheSidesStageAndPositions) {
    // c and d go into the name as three digits. Won stages give 001 from (0, 1) and 002_001 from
    // (2, 1) in stage 2, while stage 3 with the same pair takes c alone: 002_air. A miss writes
    // the stage in two digits after the side, as in left02.
    struct Case {
        int side;
        bool success;
        int stage, c, d;
        const char* name;
    } cases[] = {{1, true, 1, 0, 1, "success_left_001"},       {2, true, 2, 2, 1, "success_right_002_001"},
                 {1, true, 3, 2, 1, "success_left_002_air"},   {1, false, 2, 1, 2, "fail_left02_001_fail"},
                 {2, false, 1, 0, 0, "fail_right01"},          {2, true, 3, 0, 4, "success_right_004"}};
    for (const Case& c : cases)
        EXPECT_EQ(TaxiMapMiniGame::getStrResultMultiScene(c.side, c.success, c.stage, c.c, c.d), c.name);
    // Square types 4, 5, 6 and 9 have a position of their own. Others give 0, among them a
    // negative type.
    const int positions[][2] = {{4, 1}, {5, 2}, {6, 4}, {9, 3}, {0, 0}, {7, 0}, {-1, 0}};
    for (const auto& p : positions) EXPECT_EQ(TaxiMapMiniGame::positionOf(p[0]), p[1]) << p[0];
}

// A match scene that is a node, so the bonus game can be added to it.
class MatchScene : public CStateMachine, public CInGameSceneLink {
public:
    static MatchScene* make(cMapBase* map) {
        auto* scene = new MatchScene();
        scene->init();
        scene->map = map;
        scene->autorelease();
        return scene;
    }
    bool getInVisibleProcess() const override { return false; }
    cMapBase* getMapProcess() const override { return map; }
    // Borrowed, and open to change: the transfer notice's test puts another map process here for a
    // while.
    cMapBase* map = nullptr;
};

// Adds what the bonus game needs to show itself: a match scene to hang on, the texts of its
// balloon and a font. Results go in as messages, and the tests look at the scene on the play layer
// and at the end display.
class TaxiBonusTest : public TaxiRideTest {
protected:
    void SetUp() override {
        TaxiRideTest::SetUp();
        if (HasFatalFailure()) return;
        match = MatchScene::make(map);
        scene->addChild(match);
        // The game is added to the scene that CInGameData names, so this has to be set before a
        // start message arrives.
        CInGameData::sharedClass()->setSceneGame(match);
        // A loaded text table: the layouts' keys show as themselves.
        cStringTable::sharedClass()->setEntries({{"tx_s1373", "To the left"}, {"tx_s1374", "To the right"}});
        // The default font is static and shared by the tests of the program, so the old name is
        // kept for TearDown.
        fontName = CCZqUILayer::s_defaultFontName;
        CCZqUILayer::s_defaultFontName = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
    }
    void TearDown() override {
        CCZqUILayer::s_defaultFontName = fontName;
        TaxiRideTest::TearDown();
    }
    // What a speaker of the dialogue balloon on the game's play layer says.
    std::string said(TaxiMapMiniGame* g, const char* speaker) {
        // The play layer, the balloon or the speaker may be missing. The text "(none)" then makes
        // the comparison fail with a readable message where a null would crash.
        CCZqLayer* play = g->getAniPlayLayer();
        auto* balloon = play ? dynamic_cast<CCZqUILayer*>(play->getChildByTag(TaxiMapMiniGame::kTagDialogue)) : nullptr;
        CCZqFont* text = balloon ? balloon->getControlAsCCZqFont(speaker) : nullptr;
        return text ? text->getText().c_str() : "(none)";
    }
    TaxiMapMiniGame* game() const {
        // The same constant is both z-order and tag. Null means that no game is open, which
        // several tests check for.
        return dynamic_cast<TaxiMapMiniGame*>(match->getChildWithZorderTag(TaxiMap::kFrontMiniGame, TaxiMap::kFrontMiniGame));
    }
    // Builds a result for player 0. The square type travels as the extra info, and the game
    // derives its position from it, so type 4 leads to position 1 and type 5 to position 2.
    static SScBettingMacauResult result(int side, bool success, int stage, int squareType) {
        SScBettingMacauResult r{};
        r.iSvrPNum = 0;
        r.bSucceedFlag = success ? 1 : 0;
        r.cBettingCount = static_cast<uint8_t>(stage);
        r.iBettingMoneyType = 23;
        r.iBettingKind = side;
        r.iMacauExtraInfo = squareType;
        return r;
    }
    // The end display of a result: the stop button enabled again after a won stage before the
    // last (kStopEnabled), else the end effect of the tag on the game's result layer.
    static constexpr int kStopEnabled = -1;
    static bool endShown(TaxiMapMiniGame* g, int tag) {
        if (tag == kStopEnabled) {
            auto* stop = dynamic_cast<CCZqMenuItemSprite*>(g->getControl("<btn>BtnStop"));
            return stop && stop->isEnabled();
        }
        return g->getResultLayer() && g->getResultLayer()->getChildByTag(tag) != nullptr;
    }
    // The end display comes after the delay: not 0.05 s before it, by 0.05 s after it.
    void expectEndAfter(TaxiMapMiniGame* g, float delay, int tag, const char* what) {
        // With a delay of 0.5 s this looks at 0.45 s and again at 0.55 s. A delay of 0 has no
        // earlier moment, so there is a single look after 0.05 s.
        if (delay > 0.05f) {
            run(delay - 0.05f);
            EXPECT_FALSE(endShown(g, tag)) << what;
        }
        run(delay > 0.05f ? 0.1f : 0.05f);
        EXPECT_TRUE(endShown(g, tag)) << what;
    }
    // The result scene shown on the play layer.
    bool playing(TaxiMapMiniGame* g, const char* name) {
        CCZqLayer* play = g->getAniPlayLayer();
        if (!play) return false;
        // Looks at the play layer's direct children for one that is showing the named scene at
        // this moment, so it has to be asked before the next result arrives.
        for (engine::Node* child : play->getChildren())
            if (showsScene(child, name)) return true;
        return false;
    }
    // The game started for slot 0 riding the taxi on square 9.
    TaxiMapMiniGame* startRiding() {
        SScBettingMacau start{};
        start.iSvrPNum = 0;
        start.iMacauRewardKey[0] = 0;
        // A starter who already rides gets the game at once, otherwise the start would wait for a
        // get-in. The mark is set on the piece, and the taxi's own list stays empty.
        pieces[0]->rideTaxi(true);
        receive(netid::SC_TAXI_INFO, stSC_TAXI_INFO{ETICT_CREATE, 9, -1, -1});
        pieces[0]->setCurBlockNum(9);
        receive(netid::SC_BETTING_MACAU, start);
        return game();
    }
    MatchScene* match = nullptr;
    std::string fontName;
};

TEST_F(TaxiBonusTest, StagesNameTheirScenesFromWhereTheTaxiWentAndTimeTheirEnd) {
    TaxiMapMiniGame* g = startRiding();
    ASSERT_NE(g, nullptr);
    struct Step {
        // One game goes through the three stages. The type is 4 each time, so the position never
        // changes, and from stage 2 on the scene names 002 as the place it comes from.
        int side;
        bool success;
        int stage, type;
        const char* scene;
        float endDelay;
        int endTag;
    } steps[] = {{1, true, 1, 4, "success_left_001", 0.5f, kStopEnabled},
                 {2, true, 2, 4, "success_right_002_001", 0.5f, kStopEnabled},
                 // Half a second long: its end display comes at once.
                 {1, true, 3, 4, "success_left_002_air", 0.0f, cMiniGameBase::kTagResultWinYou}};
    for (const Step& step : steps) {
        receive(netid::SC_BETTING_MACAU_RESULT, result(step.side, step.success, step.stage, step.type));
        EXPECT_TRUE(playing(g, step.scene)) << step.scene;
        // Type 4 is the start position, so it has to be the same after each of the three stages.
        EXPECT_EQ(g->getPosition(), TaxiMapMiniGame::TAXI_BONUS_POS_START);
        // The success balloon names the chosen side.
        EXPECT_EQ(said(g, "<_text>denis"), step.side == 1 ? "To the left" : "To the right");
        expectEndAfter(g, step.endDelay, step.endTag, step.scene);
    }
}

TEST_F(TaxiBonusTest, AStageThatStaysOnTheIslandNamesTheSquareBeforeIt) {
    TaxiMapMiniGame* g = startRiding();
    ASSERT_NE(g, nullptr);
    // From no position to the island: (c, d) = (0, 2); staying on the island: (1, 2).
    receive(netid::SC_BETTING_MACAU_RESULT, result(1, true, 1, 5));
    EXPECT_EQ(g->getPosition(), TaxiMapMiniGame::TAXI_BONUS_POS_ISLAND);
    EXPECT_EQ(TaxiMapMiniGame::getStrResultMultiScene(1, true, 1, 0, 2), "success_left_002");
    EXPECT_TRUE(playing(g, "success_left_002"));
    // A second lets the first stage reach its end, which comes after half a second, before the
    // next result.
    run(1.0f);
    receive(netid::SC_BETTING_MACAU_RESULT, result(2, true, 2, 5));
    // The position was the island already, so its own 002 is not named twice: 001 comes first.
    EXPECT_TRUE(playing(g, "success_right_001_002"));
}

TEST_F(TaxiBonusTest, AMissWaitsForItsLoseMomentOrFourSeconds) {
    // The first case wins a stage on type 4 and then misses on type 5. Its scene gives the lose
    // display after the full four seconds, while fail_right01 brings it after 0.7 s.
    struct Case {
        int firstType;  // -1: no first stage
        int side, stage, type;
        const char* scene;
        float endDelay;
    } cases[] = {{4, 1, 2, 5, "fail_left02_001_fail", 4.0f}, {-1, 2, 1, 0, "fail_right01", 0.7f}};
    for (const Case& c : cases) {
        // Built by hand without the map process, so each case has a game without earlier stages.
        TaxiMapMiniGame* g = TaxiMapMiniGame::node();
        ASSERT_NE(g, nullptr);
        ASSERT_TRUE(g->initMiniGame());
        SScBettingMacau start{};
        g->setMiniGameData(&start);
        match->addChild(g);
        // The first stage only gives the game a position to come from. Its end isn't waited for.
        if (c.firstType >= 0) {
            SScBettingMacauResult first = result(1, true, 1, c.firstType);
            g->SetBettingResult(&first);
        }
        SScBettingMacauResult miss = result(c.side, false, c.stage, c.type);
        g->SetBettingResult(&miss);
        EXPECT_TRUE(playing(g, c.scene)) << c.scene;
        expectEndAfter(g, c.endDelay, cMiniGameBase::kTagResultLose, c.scene);
    }
}

TEST_F(TaxiBonusTest, ABonusStartWaitsForTheNextGetInUnlessTheStarterRides) {
    receive(netid::SC_TAXI_INFO, stSC_TAXI_INFO{ETICT_CREATE, 9, -1, -1});
    TaxiMapObjectTaxi* taxi = TaxiMap::getTaxi();
    ASSERT_NE(taxi, nullptr);
    auto* process = dynamic_cast<TaxiMap*>(map);
    ASSERT_NE(process, nullptr);
    // Player 1 starts, and the first reward key names player 2, whose square has to be one of the
    // region's. The open card 3 is what the history icon shows later.
    SScBettingMacau start{};
    start.iSvrPNum = 1;
    start.iMacauRewardKey[0] = 2;
    start.iOpenCard[0] = 3;
    // The second player off the region's squares: no game.
    pieces[2]->setCurBlockNum(32);
    // 32 is one past the last square, so this start is dropped and leaves nothing behind. The
    // get-in after it proves that.
    receive(netid::SC_BETTING_MACAU, start);
    EXPECT_EQ(game(), nullptr);
    taxi->GetIn(1, false);
    EXPECT_EQ(game(), nullptr) << "nothing waits for the get-in";
    // Player 1 has to be out again, because the next start would otherwise open the game at once.
    taxi->GetOut();
    pieces[2]->setCurBlockNum(9);
    receive(netid::SC_BETTING_MACAU, start);
    EXPECT_EQ(game(), nullptr);
    // The start waits for the get-in, which opens the game with the start's record.
    taxi->GetIn(1, false);
    ASSERT_NE(game(), nullptr);
    ASSERT_NE(game()->getHistoryIcon(0), nullptr);  // the record's history: 3 (front) first
    EXPECT_STREQ(game()->getHistoryIcon(0)->getMultiSceneName(game()->getHistoryIcon(0)->aniGetDrawingNo()), "HistoryIcon_front");
    // Once: the next get-in opens no second game.
    game()->removeFromParentAndCleanup(true);
    // Joins player 1 instead of replacing him, so the starter is still aboard for the last start.
    taxi->GetIn(2, true);
    EXPECT_EQ(game(), nullptr);
    // A starter already in the taxi plays at once.
    receive(netid::SC_BETTING_MACAU, start);
    EXPECT_NE(game(), nullptr);
}

// ---- lap counts ----

class TaxiLapTest : public TaxiBonusTest {
protected:
    void SetUp() override {
        TaxiBonusTest::SetUp();
        if (HasFatalFailure()) return;
        // In this order the values belong to two, three and four starters and to a team room.
        const char* failed = loadWinLaps(options, tables, {2, 3, 5, 6});
        ASSERT_EQ(failed, nullptr) << failed;
        // The inventory gets a pointer to this fixture's member, so TearDown has to take it back
        // before the member is destroyed.
        cGlobal::sharedClass()->getInventory()->setGlobalDataManager(&options);
        room = cGlobal::sharedClass()->getRoomInfo();
        room->startUserNum = 4;  // 5 laps win
        for (int slot = 0; slot < 3; ++slot) {
            char* nick = helper->GetPlayerInfo(slot)->GetUserInfo()->NickName;
            // The size is that of the name's own array, so a name that is too long would be cut
            // and still end in a zero.
            std::snprintf(nick, sizeof(helper->GetPlayerInfo(slot)->GetUserInfo()->NickName), "player%d", slot);
            TaxiMapUIHud* made = TaxiMapUIHud::node();
            ASSERT_NE(made, nullptr);
            made->doHud(nullptr, slot, slot, false);
            scene->addChild(made);
            board->putHud(slot, made);
            huds[slot] = made;
        }
    }
    // The room's values and the options pointer are shared by the whole program, so they go back
    // before the base fixture is taken down.
    void TearDown() override {
        cGlobal::sharedClass()->getInventory()->setGlobalDataManager(nullptr);
        room->startUserNum = 0;
        room->cTeamFlag = 0;
        TaxiBonusTest::TearDown();
    }
    // Laps are kept in the player's buff state 0. This changes the record alone, and the HUD
    // follows when updateLapCount is called.
    void setLaps(int slot, int laps) { helper->GetPlayerInfo(slot)->SetBuffState(0, static_cast<int16_t>(laps), 0); }
    engine::Node* flagLayer(int slot) { return huds[slot]->getHudPopup()->getControl("<_layer>flag"); }
    bool hasEffect(int slot, const char* scene) {
        // An effect is a UI layer on the flag layer. The two flags are its children as well, so
        // each child is first tested for its type.
        for (engine::Node* child : flagLayer(slot)->getChildren()) {
            auto* layer = dynamic_cast<CCZqUILayer*>(child);
            if (layer && layer->getMultiSceneName() == scene) return true;
        }
        return false;
    }
    TaxiMapLapWarningPopup* warning(int tag) {
        // Start and end notice share one z-order and differ by tag, so a test can ask for either.
        return dynamic_cast<TaxiMapLapWarningPopup*>(match->getChildWithZorderTag(TaxiMapLapWarningPopup::kZ, tag));
    }

    testsupport::TempDir tables;
    GlobalDataManager options;
    ROOMINFO* room = nullptr;
    TaxiMapUIHud* huds[3] = {};
};

TEST_F(TaxiLapTest, TheFlagCountsLapsAndTurnsFinalOneLapBeforeTheWin) {
    ASSERT_EQ(TaxiMap::getOptWinLapCount(), 5);
    engine::Node* flags = flagLayer(1);
    ASSERT_NE(flags, nullptr);
    engine::Node* normal = flags->getChildByTag(TaxiMapUIHud::kTagFlag);
    engine::Node* final = flags->getChildByTag(TaxiMapUIHud::kTagFinalFlag);
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(final, nullptr);
    setLaps(1, 3);
    huds[1]->updateLapCount(false);
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(final->isVisible());
    // The HUD goes from 0 laps to 3, a gain, so the plus effect appears.
    EXPECT_TRUE(hasEffect(1, "hud_plus2"));
    // 4 is one below the 5 laps that win, so the final flag takes the place of the normal one.
    setLaps(1, 4);
    huds[1]->updateLapCount(false);
    EXPECT_FALSE(normal->isVisible());
    EXPECT_TRUE(final->isVisible());
    setLaps(1, 3);  // a stolen lap
    huds[1]->updateLapCount(false);
    EXPECT_TRUE(hasEffect(1, "hud_minus2"));
    EXPECT_EQ(huds[1]->getShownLapCount(), 3);
    // Passing the start on the final lap without a gain: only on foot.
    setLaps(1, 4);
    huds[1]->updateLapCount(false);
    run(0.5f);
    pieces[1]->rideTaxi(true);
    // True means that the start was passed. The laps stay at 4, so nothing is gained, and the
    // effect is held back because the piece rides.
    huds[1]->updateLapCount(true);
    EXPECT_FALSE(hasEffect(1, "hud_final_fail2"));
    pieces[1]->rideTaxi(false);
    huds[1]->updateLapCount(true);
    EXPECT_TRUE(hasEffect(1, "hud_final_fail2"));
}

TEST_F(TaxiLapTest, OneLapToGoWarnsThenItsEndFliesToTheHud) {
    setLaps(1, 3);
    // The HUD shows 3 first, so the following change is a step from 3 to 4, the last lap before
    // the win.
    huds[1]->updateLapCount(false);
    setLaps(1, 4);
    // Called on the piece and not on the HUD: this is the call that raises the warning.
    pieces[1]->updateLapCount(false, false);
    TaxiMapLapWarningPopup* start = warning(TaxiMapLapWarningPopup::kTagStart);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->getSceneName(), "tx_pop_warning_start");
    CCZqFont* nick = start->getControlAsCCZqFont("<text>nick");
    ASSERT_NE(nick, nullptr);
    EXPECT_STREQ(nick->getText().c_str(), "player1: one lap");
    int delay = 0;
    // The delay is handed back through the reference. It has to cover the warning, so that the
    // move doesn't count as finished while the warning is shown.
    pieces[1]->GetDoneMovePlayerDelay(delay);
    EXPECT_GE(delay, 3000);
    // After 0.6 s the start notice has given way to the end notice, which has a tag of its own.
    run(0.6f);
    TaxiMapLapWarningPopup* end = warning(TaxiMapLapWarningPopup::kTagEnd);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->getSceneName(), "tx_pop_warning_end");
}

TEST_F(TaxiLapTest, TwoLapsToWinWarnBothTimesAndTheHalfOneStays) {
    room->startUserNum = 2;  // 2 laps win
    setLaps(2, 1);
    // Of 2 laps, lap 1 is both half of them and one before the win, so both warnings apply. The
    // half-way one is what is found under the tag afterwards.
    pieces[2]->updateLapCount(false, false);
    TaxiMapLapWarningPopup* shown = warning(TaxiMapLapWarningPopup::kTagStart);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getSceneName(), "tx_pop_warning_half_start");
}

TEST_F(TaxiLapTest, AnOddWinningCountWarnsHalfWayRoundedUp) {
    // 5 laps win: half way is lap 3, not lap 2.
    setLaps(1, 1);
    // The HUD starts from lap 1, so the next two calls are steps to 2 and to 3.
    huds[1]->updateLapCount(false);
    setLaps(1, 2);
    pieces[1]->updateLapCount(false, false);
    // 5 / 2 is 2.5. Rounding down would already warn here.
    EXPECT_EQ(warning(TaxiMapLapWarningPopup::kTagStart), nullptr);
    setLaps(1, 3);
    pieces[1]->updateLapCount(false, false);
    ASSERT_NE(warning(TaxiMapLapWarningPopup::kTagStart), nullptr);
    EXPECT_EQ(warning(TaxiMapLapWarningPopup::kTagStart)->getSceneName(), "tx_pop_warning_half_start");
}

TEST_F(TaxiLapTest, InATeamRoomOnlyThePlayersOwnTurnWarns) {
    room->cTeamFlag = 1;  // 6 laps win: half way at 3
    // Player 0 has the turn, so player 1 reaches the half-way lap in somebody else's turn and gets
    // no warning.
    helper->setNowTurnPNum(0);
    setLaps(1, 3);
    pieces[1]->updateLapCount(false, false);
    EXPECT_EQ(warning(TaxiMapLapWarningPopup::kTagStart), nullptr);
    // The HUD's count is brought up to date even when the warning is held back.
    EXPECT_EQ(huds[1]->getShownLapCount(), 3);
    helper->setNowTurnPNum(2);
    setLaps(2, 3);
    pieces[2]->updateLapCount(false, false);
    ASSERT_NE(warning(TaxiMapLapWarningPopup::kTagStart), nullptr);
    EXPECT_EQ(warning(TaxiMapLapWarningPopup::kTagStart)->getSceneName(), "tx_pop_warning_half_start");
}

TEST_F(TaxiLapTest, ALapFlagMessageUpdatesTheHudAtOnce) {
    setLaps(1, 2);
    // Apart from the server number this body is zero, so the first message arrives without the
    // instant flag.
    uint8_t body[11] = {};
    body[0] = 1;  // server 1
    map->OnReceive(netid::SC_SEND_BUFF_STATE, reinterpret_cast<char*>(body), sizeof body);
    EXPECT_EQ(huds[1]->getShownLapCount(), 0);  // no instant flag: the base keeps the record only
    // These two bytes are all that differs from the first message. With them the HUD shows 2 laps
    // without a call of updateLapCount from the test.
    body[8] = 2;
    body[9] = 1;
    map->OnReceive(netid::SC_SEND_BUFF_STATE, reinterpret_cast<char*>(body), sizeof body);
    EXPECT_EQ(huds[1]->getShownLapCount(), 2);
}

// A map process that notes the travel choices it is asked to send.
class TravelNotingMap : public TaxiMap {
public:
    static TravelNotingMap* make() {
        auto* map = new TravelNotingMap();
        map->init();
        map->autorelease();
        return map;
    }
    // Notes the choice and doesn't call the base, so nothing goes out.
    void NET_SPACE_TRAVEL(int delayMs, CStateMachine*, int square, bool flag) override {
        travels.push_back({delayMs, square, flag});
    }
    struct Travel {
        int delayMs, square;
        bool flag;
    };
    std::vector<Travel> travels;
};

TEST_F(TaxiLapTest, TheTransferNoticesCancelSendsNoTravelSquareAndEveryButtonCloses) {
    TravelNotingMap* noting = TravelNotingMap::make();
    testsupport::HeldRef keep(noting);  // past the frames' autorelease pool
    // Kept so that the stage's own map process can be put back at the end.
    cMapBase* held = match->map;
    match->map = noting;
    // The counts are totals, because both presses go to the same map process. The cancel adds the
    // first entry, and the ok adds none, so the total stays 1.
    struct Case {
        const char* button;
        size_t travels;
    } cases[] = {{"<btn>cancel", 1}, {"<btn>ok", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        TaxiMapTaxiTransferPopup* popup = TaxiMapTaxiTransferPopup::node();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->initPopup());
        // Added under the z-order and tag by which the check below looks for it.
        board->addChildWithZorderTag(popup, 0x4000, TaxiMapTaxiTransferPopup::kKind);
        // Pressed as the player presses it: the button the notice's layout built.
        CCZqMenuItemSprite* button = popup->getControlAsCCZqMenuItemSprite(c.button);
        ASSERT_NE(button, nullptr);
        button->activate();
        ASSERT_EQ(noting->travels.size(), c.travels) << "only the cancel sends";
        // After the ok this is still the entry that the cancel left, so the three checks hold in
        // both cases.
        EXPECT_EQ(noting->travels.back().delayMs, 0);
        EXPECT_EQ(noting->travels.back().square, 0);
        EXPECT_FALSE(noting->travels.back().flag);
        // Gives the notice time to close. The button's press alone isn't checked for that.
        run(0.5f);
        EXPECT_EQ(board->getChildWithZorderTag(0x4000, TaxiMapTaxiTransferPopup::kKind), nullptr);
    }
    // Put back before the held reference ends, or the scene would point at a map process that is
    // gone.
    match->map = held;
}

TEST_F(TaxiLapTest, TheOpeningShowsTheWinningLapsThenBringsTheTaxi) {
    receive(netid::SC_TAXI_INFO, stSC_TAXI_INFO{ETICT_CREATE, 9, -1, -1});
    TaxiMapObjectTaxi* taxi = TaxiMap::getTaxi();
    ASSERT_NE(taxi, nullptr);
    EXPECT_FALSE(taxi->isVisible());
    // showsScene has already found the child to be this sprite type, so the static cast holds.
    auto opening = [this]() -> CCZqSpriteACT* {
        for (engine::Node* child : board->getChildren())
            if (showsScene(child, "taxi_opening")) return static_cast<CCZqSpriteACT*>(child);
        return nullptr;
    };
    // The state stands in byte 4 of the 17-byte body.
    uint8_t state[17] = {};
    state[4] = 3;  // not the end of the turn-order decision
    map->OnReceive(netid::SC_TURN_STATE, reinterpret_cast<char*>(state), sizeof state);
    // 3.2 s is longer than the three seconds that the opening waits, so a wrong state would have
    // shown it by now.
    run(3.2f);
    EXPECT_EQ(opening(), nullptr);
    state[4] = TaxiMap::kTurnStateDecisionDone;
    map->OnReceive(netid::SC_TURN_STATE, reinterpret_cast<char*>(state), sizeof state);
    // Together with the 0.2 s below this brackets the three seconds: nothing at 2.9 s, the opening
    // at 3.1 s.
    run(2.9f);
    EXPECT_EQ(opening(), nullptr);
    run(0.2f);
    CCZqSpriteACT* shown = opening();
    ASSERT_NE(shown, nullptr);
    CCZqSprite* number = shown->getControlAsCCZqSprite("<scene>num");
    ASSERT_NE(number, nullptr);
    // The scene number matches the winning laps: four starters, so 5.
    EXPECT_EQ(number->aniGetDrawingNo(), number->getMultiSceneNo("num5"));
    // At the opening's end the taxi arrives, and shows itself when its arrival ends.
    run(1.0f);
    // 4.1 s after the message the opening's one second is over. The board shows an arriving taxi
    // of its own, and the real one stays hidden until that has gone.
    EXPECT_TRUE(showsScene(board->getChildByTag(TaxiMapBoard::kTagOpeningTaxi), "taxi"));
    EXPECT_FALSE(taxi->isVisible());
    run(0.4f);
    EXPECT_TRUE(taxi->isVisible());
    EXPECT_EQ(board->getChildByTag(TaxiMapBoard::kTagOpeningTaxi), nullptr);
}

TEST_F(TaxiLapTest, AStealLapChoiceOffersOnlyOpponentsWithLapsAndTheClickSendsTheTarget) {
    auto backEnabled = [this](int slot) {
        auto* back = dynamic_cast<engine::MenuItem*>(huds[slot]->getHudPopup()->getControl("<btn>back"));
        return back && back->isEnabled();
    };
    // Both numbers are static and are written by the choice and the click, so they are kept here
    // and put back at the end.
    const int attacker = CObjectBlock::m_AttackerSvrPNum, target = CObjectBlock::m_targetServerPNum;
    setLaps(1, 0);
    setLaps(2, 2);
    // Another device's chooser only gets his alarm.
    receive(winterid::SC_TARGET_PLAYER_CHOICE, stSC_TARGET_PLAYER_CHOICE{1, TaxiMap::kChoiceStealLap});
    CObjectBlock::m_targetServerPNum = -1;
    // No choice is open on this device, so the click on the player with laps has to leave -1
    // standing.
    board->BOARD_HUD_CLICK(0, nullptr, 2, 0);
    EXPECT_EQ(CObjectBlock::m_targetServerPNum, -1) << "no pick on this device";
    // This device's chooser (server 0) picks among the HUDs.
    receive(winterid::SC_TARGET_PLAYER_CHOICE, stSC_TARGET_PLAYER_CHOICE{0, TaxiMap::kChoiceStealLap});
    EXPECT_EQ(CObjectBlock::m_AttackerSvrPNum, 0);
    EXPECT_FALSE(backEnabled(0));  // the chooser himself
    EXPECT_FALSE(backEnabled(1));  // no lap to steal
    EXPECT_TRUE(backEnabled(2));
    // The notice hangs on the match scene, not on the board as the call popup does.
    EXPECT_NE(match->getChildWithZorderTag(0x4000, TaxiMapStealLapCountPopup::kTag), nullptr);
    // A click on the chooser changes nothing; on the opponent it picks him and closes the pick.
    board->BOARD_HUD_CLICK(0, nullptr, 0, 0);
    EXPECT_EQ(CObjectBlock::m_targetServerPNum, -1);
    board->BOARD_HUD_CLICK(0, nullptr, 2, 0);
    EXPECT_EQ(CObjectBlock::m_targetServerPNum, 2);
    // Closing the choice gives the HUDs their touch back, also the one that had no lap to offer.
    EXPECT_TRUE(backEnabled(1));
    board->BOARD_HUD_CLICK(0, nullptr, 1, 0);
    EXPECT_EQ(CObjectBlock::m_targetServerPNum, 2) << "the pick is over";
    EXPECT_EQ(match->getChildWithZorderTag(0x4000, TaxiMapStealLapCountPopup::kTag), nullptr);
    // A go-back choice offers the lapless player too.
    receive(winterid::SC_TARGET_PLAYER_CHOICE, stSC_TARGET_PLAYER_CHOICE{0, TaxiMap::kChoiceGoBack});
    EXPECT_TRUE(backEnabled(1));
    EXPECT_NE(match->getChildWithZorderTag(0x4000, TaxiMapGoBackPopup::kTag), nullptr);
    // Closes the go-back choice that is still open, before the static numbers are put back.
    board->setTargetChoice(false);
    CObjectBlock::m_AttackerSvrPNum = attacker;
    CObjectBlock::m_targetServerPNum = target;
}

// ---- the taxi call ----

TEST_F(TaxiLapTest, TheCallPopupOpensForThisDevicesPlayerWithThePrice) {
    // The taxi is empty, which makes the first popup an ordinary call.
    receive(netid::SC_TAXI_INFO, stSC_TAXI_INFO{ETICT_CREATE, 9, -1, -1});
    stSC_SPECIAL_CHOICE choice{};
    choice.iSvrPNum = 1;  // another player's
    receive(winterid::SC_SPECIAL_CHOICE, choice);
    EXPECT_EQ(board->getChildWithZorderTag(0x4000, TaxiMapFunctionChoicePopup::kTag), nullptr);
    choice.iSvrPNum = 0;
    receive(winterid::SC_SPECIAL_CHOICE, choice);
    auto* popup = dynamic_cast<TaxiMapFunctionChoicePopup*>(board->getChildWithZorderTag(0x4000, TaxiMapFunctionChoicePopup::kTag));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getMultiSceneName(), "tx_pop_line_call");
    CCZqFont* price = popup->getControlAsCCZqFont("<_text>ok");
    ASSERT_NE(price, nullptr);
    // rfind from position 0 compares the beginning of the text alone, so the price after it is
    // left open.
    EXPECT_EQ(std::string(price->getText().c_str()).rfind("Call for ", 0), 0u) << price->getText().c_str();
    // With a passenger aboard it asks about a bad call.
    TaxiMap::getTaxi()->GetIn(1, false);
    receive(winterid::SC_SPECIAL_CHOICE, choice);
    // Looked up again, because the earlier pointer is the first popup's. The second choice puts a
    // new one under the same z-order and tag.
    popup = dynamic_cast<TaxiMapFunctionChoicePopup*>(board->getChildWithZorderTag(0x4000, TaxiMapFunctionChoicePopup::kTag));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getMultiSceneName(), "tx_pop_bad_call");
}

TEST(TaxiCityInfo, TheStartBuildsNothingOfItsOwnAndTheStandNeedsItsLayout) {
    TaxiMapCityInfoPopUp* info = TaxiMapCityInfoPopUp::node();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->OnInitSpecialRegionInfo(PosType_Start));  // nothing of its own to build
    EXPECT_FALSE(info->OnInitSpecialRegionInfo(TaxiMapBlock::kTypeTaxiStand));  // no layout file here
}

TEST_F(TaxiRideTest, AStandShowsItsLooksAndMovesAndTintsWithItsSquare) {
    CountingBlock* stand = blocks[kStand];
    // The type that regions.edit gave square 27 makes it special. Square 4 was left as it is.
    ASSERT_TRUE(stand->IsSpecialRgn());
    EXPECT_FALSE(blocks[4]->IsSpecialRgn());
    CCZqSpriteACT* face = CCZqSpriteACT::spriteMultiSceneWithFile("spr/taxi.zqspr", "arrow");
    ASSERT_NE(face, nullptr);
    stand->setBlockSprite(face);
    stand->AddSpecialBlockStandDecoSprite(nullptr);
    // The parts of a stand have a base tag plus the stand's side, here 27 / 8 = 3, so stands on
    // different sides don't take each other's.
    engine::Node* deco = board->getChildByTag(TaxiMapBlock::kTagStandDeco + 3);
    ASSERT_TRUE(showsScene(deco, "taxi_stand_RB"));
    const engine::Vec2 standAt = stand->getPosition();  // the deco stands where its square rests
    EXPECT_EQ(deco->getPosition(), standAt);
    stand->blockUp(true, false);
    // The decoration is a child of the board and not of the square, so it has to be moved along:
    // 10 up with the raised square and back again.
    run(0.35f);
    EXPECT_FLOAT_EQ(deco->getPosition().y, standAt.y + 10);
    stand->blockPosOrigin();
    run(0.3f);
    EXPECT_EQ(deco->getPosition(), standAt);
    stand->blockTint(0, 100, 110, 120, true);
    run(0.05f);
    EXPECT_EQ(deco->getColor(), engine::Color3B(100, 110, 120));
    // Its selection looks.
    stand->renderBlockSelect(true);
    EXPECT_TRUE(showsScene(board->getChildByTag(CObjectBlock::kTagPointSelect), "_taxi_4"));
    stand->renderBlockSelect(false);
    // This mark adds the square's number, 27, to its tag, whereas the decoration adds the side, 3.
    EXPECT_TRUE(showsScene(board->getChildByTag(kStand + CObjectBlock::kTagSelectMark), "taxi_4"));
    // In use: the start effect, the decoration hidden; left: the leaving effect, then it returns.
    stand->UseSpecialBlockEffectStart();
    EXPECT_NE(board->getChildByTag(TaxiMapBlock::kTagInUseStart + 3), nullptr);
    EXPECT_FALSE(deco->isVisible());
    stand->UseSpecialBlockEffectEnd();
    EXPECT_EQ(board->getChildByTag(TaxiMapBlock::kTagInUseStart + 3), nullptr);
    EXPECT_NE(board->getChildByTag(TaxiMapBlock::kTagLeaving + 3), nullptr);
    // 0.4 s is enough for the leaving effect to end. Only then does the decoration come back.
    run(0.4f);
    EXPECT_EQ(board->getChildByTag(TaxiMapBlock::kTagLeaving + 3), nullptr);
    EXPECT_TRUE(deco->isVisible());
}

TEST(TaxiBounce, TheEightMovesScaleAndSumToNothing) {
    const std::vector<TaxiMapBlock::BounceStep> steps = TaxiMapBlock::bounceTaxiSteps(0.5f);
    // The first move is -10 at scale 0 and -20 at scale 1, so 0.5 gives -15. The running sum is
    // -15, 12, 4.5, -9, 7, -6, 3 and 0.
    const float expected[8] = {-15, 27, -7.5f, -13.5f, 16, -13, 9, -3};
    ASSERT_EQ(steps.size(), 8u);
    float sum = 0, seconds = 0;
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_FLOAT_EQ(steps[i].dy, expected[i]) << i;
        sum += steps[i].dy;
        seconds += steps[i].seconds;
    }
    // The moves must cancel out, or each bounce would leave the square a little off its place.
    EXPECT_FLOAT_EQ(sum, 0);
    EXPECT_FLOAT_EQ(seconds, 0.6f);
    // Scales outside 0..1 are clamped.
    EXPECT_FLOAT_EQ(TaxiMapBlock::bounceTaxiSteps(3.0f)[0].dy, -20);
    EXPECT_FLOAT_EQ(TaxiMapBlock::bounceTaxiSteps(-1.0f)[0].dy, -10);
}

TEST_F(TaxiRideTest, ASquareBouncesOnceAndSettlesWhereItWas) {
    CCZqSpriteACT* face = CCZqSpriteACT::spriteMultiSceneWithFile("spr/taxi.zqspr", "arrow");
    ASSERT_NE(face, nullptr);
    blocks[4]->setBlockSprite(face);
    // The bounce moves the face and not the square, so this is the position to come back to.
    const engine::Vec2 rest = face->getPosition();
    blocks[4]->blockBounceTaxi(0.5f);
    EXPECT_TRUE(blocks[4]->isBouncing());
    run(0.03f);
    EXPECT_LT(face->getPosition().y, rest.y);
    // Remembered to show that the second call adds no action. Two bounces at once would mix their
    // moves.
    const int running = face->getNumberOfRunningActions();
    blocks[4]->blockBounceTaxi(1.0f);  // still bouncing: ignored
    EXPECT_EQ(face->getNumberOfRunningActions(), running);
    // 0.73 s in all is past the bounce's 0.6 s.
    run(0.7f);
    EXPECT_FALSE(blocks[4]->isBouncing());
    EXPECT_EQ(face->getPosition(), rest);
}

// The bounce under an accelerated taxi is one bounce-eased sequence: one frame (1/60 s) in, a
// square of the first side (scale 1) stands 20 x 0.140 = 2.8 lower; the plain moves would have
// taken it 13.3 lower by then.
TEST_F(TaxiRideTest, AnAcceleratedRideBouncesTheSquaresWithTheBounceEasing) {
    CCZqSpriteACT* face = CCZqSpriteACT::spriteMultiSceneWithFile("spr/taxi.zqspr", "arrow");
    ASSERT_NE(face, nullptr);
    // Square 3 alone gets a face. It lies on the way from 1 to 8, so the taxi passes over it.
    blocks[3]->setBlockSprite(face);
    const engine::Vec2 rest = face->getPosition();
    TaxiMapObjectTaxi* taxi = taxiOn(1);
    ASSERT_NE(taxi, nullptr);
    taxi->Move(8, false, -1, false, false);  // 7 squares, accelerated
    float firstDip = 0;
    // Stops at the first frame in which the face has moved, so the value is the dip after one
    // frame. The limit of 180 frames ends the loop if it never moves.
    for (int frame = 0; frame < 180 && firstDip == 0; ++frame) {
        run(1.0f / 60);
        firstDip = face->getPosition().y - rest.y;
    }
    EXPECT_NEAR(firstDip, -2.80f, 0.1f);
    // Lets the ride and the bounce finish before the rest position is compared.
    ride(taxi, 2.0f);
    EXPECT_FALSE(blocks[3]->isBouncing());
    EXPECT_EQ(face->getPosition(), rest);
}

// ---- the map process's taxi messages ----

TEST_F(TaxiRideTest, TheServerCreatesReplacesAndRemovesTheTaxi) {
    receive(netid::SC_TAXI_INFO, stSC_TAXI_INFO{ETICT_CREATE, 9, 1, -1});
    TaxiMapObjectTaxi* first = TaxiMap::getTaxi();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getParent(), board);
    EXPECT_EQ(first->getCurrentSquare(), 9);
    EXPECT_EQ(riders(first), std::vector<int>({1}));
    // Held so that the replaced taxi can still be asked for its parent. The release below ends
    // that.
    first->retain();
    // The old taxi goes even though the new one can't be made, so there is no taxi afterwards.
    receive(netid::SC_TAXI_INFO, stSC_TAXI_INFO{ETICT_CREATE, 40, -1, -1});  // no square 40
    EXPECT_EQ(TaxiMap::getTaxi(), nullptr);
    EXPECT_EQ(first->getParent(), nullptr);
    first->release();
    // An unknown change and a short body change nothing.
    receive(netid::SC_TAXI_INFO, stSC_TAXI_INFO{ETICT_CREATE, 2, 1, 2});
    ASSERT_NE(TaxiMap::getTaxi(), nullptr);
    EXPECT_EQ(riders(TaxiMap::getTaxi()), std::vector<int>({1, 2}));
    // Kind 7 is unknown, and its two -1 must not be taken for an empty taxi.
    receive(netid::SC_TAXI_INFO, stSC_TAXI_INFO{7, 2, -1, -1});
    // The kind is a valid one, but the body has two of the record's four numbers, so it must be
    // refused before the rest is read.
    const int32_t shortBody[2] = {ETICT_GETIN_OF_TAXI, 2};
    map->OnReceive(netid::SC_TAXI_INFO, reinterpret_cast<char*>(const_cast<int32_t*>(shortBody)), 8);
    EXPECT_EQ(riders(TaxiMap::getTaxi()), std::vector<int>({1, 2}));
}

TEST_F(TaxiRideTest, GetInMessagesLetTheRiderInOrTheLastPassengerOut) {
    receive(netid::SC_TAXI_INFO, stSC_TAXI_INFO{ETICT_CREATE, 9, 1, -1});
    TaxiMapObjectTaxi* taxi = TaxiMap::getTaxi();
    ASSERT_NE(taxi, nullptr);
    // A pick-up that waits for the next move end, so that the message below has something to drop.
    taxi->setPickUp(2);
    // With -1 as rider the message lets a passenger out instead of in.
    receive(netid::SC_TAXI_INFO, stSC_TAXI_INFO{ETICT_GETIN_OF_TAXI, 9, -1, -1});
    EXPECT_FALSE(taxi->hasPassengers());
    EXPECT_FALSE(pieces[1]->isRiding());
    // Had the pick-up been kept, this would board player 2.
    taxi->MoveEnd();
    EXPECT_FALSE(taxi->hasPassengers()) << "the waiting pick-up was dropped";
    receive(netid::SC_TAXI_INFO, stSC_TAXI_INFO{ETICT_GETIN_OF_TAXI, 9, 2, -1});
    EXPECT_EQ(riders(taxi), std::vector<int>({2}));
    receive(netid::SC_TAXI_INFO, stSC_TAXI_INFO{ETICT_GETIN_OF_TAXI, 9, 1, -1});  // alone: 2 gets out
    EXPECT_EQ(riders(taxi), std::vector<int>({1}));
}

TEST_F(TaxiRideTest, ACallRidesToTheCallerAndLetsHimIn) {
    receive(netid::SC_TAXI_INFO, stSC_TAXI_INFO{ETICT_CREATE, 9, -1, -1});
    TaxiMapObjectTaxi* taxi = TaxiMap::getTaxi();
    ASSERT_NE(taxi, nullptr);
    // The caller stands on the square that the taxi is sent to, 3 squares ahead of it.
    pieces[2]->setCurBlockNum(12);
    receive(netid::SC_TAXI_INFO, stSC_TAXI_INFO{ETICT_CALL_TAXI_MOVE, 12, 2, 2});
    ride(taxi, 2.0f);
    EXPECT_EQ(taxi->getCurrentSquare(), 12);
    EXPECT_EQ(riders(taxi), std::vector<int>({2}));
    EXPECT_TRUE(pieces[2]->isRiding());
    // A rider's piece is hidden, since he is now shown by the taxi.
    EXPECT_FALSE(pieces[2]->isVisible());
    // A caller who is not in the match calls nothing.
    receive(netid::SC_TAXI_INFO, stSC_TAXI_INFO{ETICT_CALL_TAXI_MOVE, 20, -1, 3});
    // The message names square 20, but without a caller the taxi doesn't set off.
    EXPECT_EQ(taxi->getNumberOfRunningActions(), 0);
}

TEST_F(TaxiRideTest, OnlyTheTaxiKindsOfAForcedMoveRideTheTaxi) {
    receive(netid::SC_TAXI_INFO, stSC_TAXI_INFO{ETICT_CREATE, 9, 1, 2});
    TaxiMapObjectTaxi* taxi = TaxiMap::getTaxi();
    ASSERT_NE(taxi, nullptr);
    // Positions are listed by player, and -1 leaves one out: players 1 and 2 go to 14, and 0 and 3
    // stay.
    SScForceMoveSelectPlayer move{};
    move.iSvrPNum = 1;
    move.iNewPos[0] = -1;
    move.iNewPos[1] = 14;
    move.iNewPos[2] = 14;
    move.iNewPos[3] = -1;
    for (int kind : {NoTurn_ForceMoveType_Normal, NoTurn_ForceMoveType_Push, NoTurn_ForceMoveType_BobsleighMove}) {
        move.iMoveType = kind;
        receive(winterid::SC_FORCE_MOVE_SELECT_PLAYER, move);
        EXPECT_EQ(taxi->getNumberOfRunningActions(), 0) << kind;
        // The pieces stay too, so the taxi map leaves these kinds of move alone at this point.
        EXPECT_NE(pieces[1]->getCurBlockNum(), 14);
    }
    move.iMoveType = NoTurn_ForceMoveType_Taxi_Driver_GetOut;
    receive(winterid::SC_FORCE_MOVE_SELECT_PLAYER, move);
    // The pieces have their new square as soon as the message is in. The taxi gets there after the
    // ride.
    EXPECT_EQ(pieces[1]->getCurBlockNum(), 14);
    EXPECT_EQ(pieces[2]->getCurBlockNum(), 14);
    ride(taxi, 2.0f);
    EXPECT_EQ(taxi->getCurrentSquare(), 14);
    EXPECT_EQ(riders(taxi), std::vector<int>({1}));  // the last one in got out
    EXPECT_FALSE(pieces[2]->isRiding());
}

// ---- the winning lap count ----

class TaxiWinLaps : public ::testing::Test {
protected:
    void SetUp() override {
        const char* failed = loadWinLaps(options, tables, {2, 3, 4, 5});
        ASSERT_EQ(failed, nullptr) << failed;
    }
    void TearDown() override {
        // The options are a member of this fixture, so the shared inventory has to let go of them
        // before they are destroyed.
        cGlobal::sharedClass()->getInventory()->setGlobalDataManager(nullptr);
        cGlobal::sharedClass()->getRoomInfo()->cTeamFlag = 0;
        cGlobal::sharedClass()->getRoomInfo()->startUserNum = 0;
    }
    testsupport::TempDir tables;
    GlobalDataManager options;
};

TEST_F(TaxiWinLaps, TheRoomChoosesTheOptionAndMissingDataGivesNone) {
    ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    EXPECT_EQ(TaxiMap::getOptWinLapCount(), 0);  // no option data
    cGlobal::sharedClass()->getInventory()->setGlobalDataManager(&options);
    // Team flag 1 comes before the starters: 3 of them still need 5 laps. Without it 2, 3 and 4
    // starters need as many laps, and 0 starters fall back to 2. Flag 2 is not a team room, so 4
    // starters need 4.
    struct Case {
        uint8_t team;
        uint8_t starters;
        int laps;
    } cases[] = {{1, 3, 5}, {0, 3, 3}, {0, 4, 4}, {0, 2, 2}, {0, 0, 2}, {2, 4, 4}};
    for (const Case& c : cases) {
        room->cTeamFlag = c.team;
        room->startUserNum = c.starters;
        EXPECT_EQ(TaxiMap::getOptWinLapCount(), c.laps) << int(c.team) << " " << int(c.starters);
    }
}

}  // namespace

TEST_F(TaxiTest, AScriptedTapOnTheAwaitedStandPressesTheScriptsButtonAndClosesTheTransfer) {
    cScriptSystem script;
    script.setIsScriptLayer(true);
    // Points at a local object, so it has to be null again before the test returns.
    g_pScriptSystem = &script;
    CScriptMgr::sharedClass()->SetUseInGameScript(true);
    struct Case {
        int tapped;
        int state;
        bool taken;
    };
    // The tap counts only on the awaited square and in state 3. The first case has the wrong
    // square, the second the wrong state.
    for (const Case& c : {Case{4, 3, false}, Case{kStand, 1, false}, Case{kStand, 3, true}}) {
        script.setOwnSquare(kStand);
        // Puts the whole board in state 3, so that square 9 can show afterwards whether a taken
        // tap has set the squares back to 1.
        for (CountingBlock* block : blocks) block->changeState(3);
        engine::Node* transfer = engine::Node::create();
        engine::Node* guide = engine::Node::create();
        board->addChildWithZorderTag(transfer, TaxiMapBlock::kPopupZ, TaxiMapBlock::kTagTransferPopup);
        board->addChild(guide, 0, TaxiMapBlock::kTagScriptGuide);
        blocks[c.tapped]->changeState(c.state);
        blocks[c.tapped]->clickBlock();
        // -1 means that the script awaits no square any more. A tap that isn't taken leaves the
        // awaited square as it was.
        EXPECT_EQ(script.getOwnSquare(), c.taken ? -1 : kStand) << c.tapped << " in state " << c.state;
        EXPECT_EQ(script.getButtonClick(true), c.taken ? TaxiMapBlock::kScriptButton : -1) << c.tapped;
        EXPECT_EQ(blocks[9]->getState(), c.taken ? 1 : 3) << c.tapped;
        EXPECT_EQ(board->getChildWithZorderTag(TaxiMapBlock::kPopupZ, TaxiMapBlock::kTagTransferPopup) != nullptr,
                  !c.taken);
        EXPECT_EQ(board->getChildByTag(TaxiMapBlock::kTagScriptGuide) != nullptr, !c.taken);
        // A tap that isn't taken leaves both nodes on the board, and the next case adds its own
        // under the same tags.
        board->removeChildWithZorderTag(TaxiMapBlock::kPopupZ, TaxiMapBlock::kTagTransferPopup);
        board->removeChildByTag(TaxiMapBlock::kTagScriptGuide, true);
    }
    CScriptMgr::sharedClass()->SetUseInGameScript(false);
    g_pScriptSystem = nullptr;
}

TEST_F(TaxiTest, RemovingTheAlarmTakesTheFinalMissionNoticeAndRidersAreNoChargeTargets) {
    TaxiMapPlayer* piece = pieces[1];
    // An empty node will do, as the notice is found by its tag.
    piece->addChild(engine::Node::create(), TaxiMapPlayer::kFinalMissionZ, TaxiMapPlayer::kTagFinalMission);
    piece->delAlarmMessage(true);
    EXPECT_EQ(piece->getChildByTag(TaxiMapPlayer::kTagFinalMission), nullptr);
    // Asked before the piece boards, so the change to false below comes from the get-in alone.
    EXPECT_TRUE(piece->GetIsPossibleChargeScrollTargetEffect());
    TaxiMapObjectTaxi* taxi = taxiOn(9);
    ASSERT_NE(taxi, nullptr);
    taxi->GetIn(1, false);
    EXPECT_FALSE(piece->GetIsPossibleChargeScrollTargetEffect());
}

TEST_F(TaxiTest, ARacerFlagWaitsOnItsTargetUntilSomeoneGetsInThenShowsOnceAndIsHeld) {
    // Builds a 52-byte message whose second number is the target, the fourth the count and the
    // fifth the skill's type.
    auto activation = [&](int target, int type, int count) {
        std::vector<char> body(52, 0);
        const int32_t words[] = {0, target, 4, count, type};
        std::memcpy(body.data(), words, sizeof(words));
        map->OnReceive(netid::SC_SKILL_ACTIVE, body.data(), static_cast<int>(body.size()));
    };
    activation(2, 186, 1);  // not the racer flag
    activation(1, 187, 0);  // no count
    activation(2, 187, 1);
    EXPECT_TRUE(board->luckyBanners.empty()) << "the flag shows only at a get-in";
    EXPECT_FALSE(pieces[2]->IsRacerFlagHud());
    TaxiMapObjectTaxi* taxi = taxiOn(9);
    ASSERT_NE(taxi, nullptr);
    taxi->GetIn(0, false);  // anyone's get-in shows it
    // One banner for three messages: type 186 and the count of 0 left nothing. Its delay is 0, so
    // it is shown with the get-in itself.
    EXPECT_EQ(board->luckyBanners, std::vector<TestTaxiBoard::Banner>({{2, 187, 0}}));
    EXPECT_TRUE(pieces[2]->IsRacerFlagHud());
    EXPECT_FALSE(pieces[1]->IsRacerFlagHud());
    taxi->GetIn(1, true);
    EXPECT_EQ(board->luckyBanners.size(), 1u) << "once";
    // A short message is refused whole.
    std::vector<char> shortBody(51, 0);
    // The same numbers as a valid flag for player 3. The body is one byte short, so it is the
    // length that has it refused.
    const int32_t words[] = {0, 3, 4, 1, 187};
    std::memcpy(shortBody.data(), words, sizeof(words));
    map->OnReceive(netid::SC_SKILL_ACTIVE, shortBody.data(), static_cast<int>(shortBody.size()));
    taxi->GetIn(3, true);
    EXPECT_EQ(board->luckyBanners.size(), 1u) << "the short message left no flag to show";
    EXPECT_FALSE(pieces[3]->IsRacerFlagHud());
}

TEST_F(TaxiTest, APoliceCarHolderEndingOnHisOwnLandmarkStartsItsStopEffect) {
    struct Case {
        int mover;
        bool landmark;
        bool skill;
        bool tutorial;
        int starts;
    };
    // The first case meets all the conditions. The others each miss one: another mover, no
    // landmark, no skill and a running tutorial script.
    for (const Case& c : {Case{1, true, true, false, 1}, Case{2, true, true, false, 0}, Case{1, false, true, false, 0},
                          Case{1, true, false, false, 0}, Case{1, true, true, true, 0}}) {
        CountingBlock* square = blocks[12];
        square->stopStarts = 0;
        // Read, changed and written back, so the square's other values stay as they were.
        stSTRUCT_INFO info = square->getStructInfo();
        info.bOwnerFlag = 1;
        info.OwnerServPNum = 1;
        info.stStruct[PROPERTY_LANDMARK] = c.landmark ? 1 : 0;
        square->setStructInfo(info);
        helper->setApplySkillValue(TaxiMapPlayer::kSkillPoliceCar, 1, c.skill ? 1 : 0);
        CScriptMgr::sharedClass()->SetUseInGameScript(c.tutorial);
        pieces[c.mover]->setCurBlockNum(12);
        // The move end reads the piece's square, the owner and the skill, so all of them are set
        // before it. The tutorial script is switched on for this call alone.
        pieces[c.mover]->moveEnd(nullptr);
        CScriptMgr::sharedClass()->SetUseInGameScript(false);
        EXPECT_EQ(square->stopStarts, c.starts) << c.mover << c.landmark << c.skill << c.tutorial;
    }
    // The skill value lives in the shared helper and would still be there for the next test.
    helper->setApplySkillValue(TaxiMapPlayer::kSkillPoliceCar, 1, 0);
}

TEST_F(TaxiTest, AGetOutLetsAKeptPoliceCarGoAndStartsAStandingOwnersStop) {
    std::vector<char> body(52, 0);
    // Player 1 uses the skill on player 2, whose piece keeps it. This is the skill that the
    // get-out has to let go.
    const int32_t words[] = {1, 2, 4, 1, TaxiMapPlayer::kSkillPoliceCar};
    std::memcpy(body.data(), words, sizeof(words));
    map->OnReceive(netid::SC_SKILL_ACTIVE, body.data(), static_cast<int>(body.size()));
    ASSERT_EQ(pieces[2]->getKeptSkill().iSkillType, TaxiMapPlayer::kSkillPoliceCar);
    // Player 1 stands on his own landmark with the police car while player 0 rides.
    CountingBlock* square = blocks[12];
    stSTRUCT_INFO info = square->getStructInfo();
    info.bOwnerFlag = 1;
    info.OwnerServPNum = 1;
    info.stStruct[PROPERTY_LANDMARK] = 1;
    square->setStructInfo(info);
    helper->setApplySkillValue(TaxiMapPlayer::kSkillPoliceCar, 1, 1);
    pieces[1]->setCurBlockNum(12);
    // The taxi is on square 9, away from player 1 on 12, so his stop effect can't come from riding
    // or arriving.
    TaxiMapObjectTaxi* taxi = taxiOn(9);
    ASSERT_NE(taxi, nullptr);
    taxi->GetIn(0, false);
    EXPECT_EQ(square->stopStarts, 0);
    // Player 0 gets out, yet the results are on others: player 1's square starts its stop effect,
    // and player 2 loses the kept skill.
    taxi->GetOut();
    EXPECT_EQ(square->stopStarts, 1);
    EXPECT_EQ(pieces[2]->getKeptSkill().iSkillUID, 0);
    EXPECT_EQ(pieces[2]->getKeptSkill().iSkillType, 0);
    helper->setApplySkillValue(TaxiMapPlayer::kSkillPoliceCar, 1, 0);
}
