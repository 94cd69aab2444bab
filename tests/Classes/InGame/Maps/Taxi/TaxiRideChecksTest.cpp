// The taxi as other players' choices meet it: a space travel by taxi shows the taxi's own alarm
// over it for four seconds instead of the piece's.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Classes/InGame/MapStageFixture.h"
#include "Classes/Util/Data/DataTestSupport.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/cDataFileManager.h"
#include "screens/InGame/Board/CAlarmBoard.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Maps/Taxi/TaxiMap.h"
#include "screens/InGame/Maps/Taxi/TaxiMapBlock.h"
#include "screens/InGame/Maps/Taxi/TaxiMapBoard.h"
#include "screens/InGame/Maps/Taxi/TaxiMapObjectTaxi.h"
#include "screens/InGame/Maps/Taxi/TaxiMapPlayer.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "wire/NetProtocol.h"
#include "support/SourcePaths.h"
#include "zqrender/ZqFileUtils.h"

namespace {

// Notes the numbers of the alarms a piece is asked for and still lets the piece handle them.
class AlarmedPiece : public TaxiMapPlayer {
public:
    void PLAYER_ALARM(int delayMs, CStateMachine* sender, int alarm, int durationMs) override {
        // Requests that are still delayed are not noted, which keeps one that returns when due
        // from counting twice.
        if (delayMs <= 0) alarms.push_back(alarm);
        TaxiMapPlayer::PLAYER_ALARM(delayMs, sender, alarm, durationMs);
    }
    std::vector<int> alarms;
};

class StageTaxiBoard : public TaxiMapBoard {};

// Has the alarm table, the alarm board and a taxi on square 5 ready before the test body, which
// then sends travel choices and compares the taxi's alarms with the piece's.
class TaxiRideChecks : public maptest::MapStage {
protected:
    void SetUp() override {
        regions.kinds = {0, MapKind_TaxiMap};
        openStage(MapKind_TaxiMap, &TaxiMap::createMapProcess);
        if (HasFatalFailure()) return;
        cInGameHelper* helper = cInGameHelper::sharedClass();
        // Slot 0 gets this same user id below and so is this device's player.
        gGlobal->GetMyPlayerInfoInLobby()->GetUserInfo()->userUID = 100;
        for (int slot = 0; slot < 3; ++slot) {
            helper->GetPlayerInfo(slot)->GetUserInfo()->userUID = 100 + slot;
            helper->GetPlayerInfo(slot)->SetPlayerNum(slot);
        }
        // The alarm table with the taxi travel's alarm 62 and the piece's alarm 6.
        gDataFileMan = cDataFileManager::sharedClass();
        // Fills a raw record by byte offset, with the id at 4 and texts at 8, 72, 136 and 152. The
        // record starts zeroed, so the texts end in a zero although only their letters are copied,
        // such as the 11 of the file name.
        auto alarm = [](int32_t id) {
            stAlarmInfo a{};
            std::memcpy(a.raw + 4, &id, 4);
            std::memcpy(a.raw + 8, "alarm.zqspr", 11);
            std::memcpy(a.raw + 72, "bubble", 6);
            std::memcpy(a.raw + 136, "-1", 2);
            std::memcpy(a.raw + 152, "-1", 2);
            return a;
        };
        {
            // The content root lasts for this block alone, so the table has to be read here,
            // before the fixtures' search paths are added.
            datatest::ContentRoot root;
            root.putRecords("Data/AlarmInfo.dat", std::vector<stAlarmInfo>{alarm(1), alarm(6), alarm(62)});
            ASSERT_TRUE(gDataFileMan->LoadAlarmInfo("Data/AlarmInfo.dat"));
        }
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/taxi"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/figureeffects"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups"));
        ZqFileUtils::ClearSearchPath();
        // The turn belongs to player 0, while the travel choices below come from player 1, so they
        // are another player's.
        helper->setNowTurnPNum(0);
        board = new StageTaxiBoard();
        board->init();
        board->autorelease();
        scene->addChild(board);
        g_pObjBoard = board;
        alarms = CAlarmBoard::createAlarmBoard();
        ASSERT_NE(alarms, nullptr);
        scene->addChild(alarms);
        for (int i = 0; i < 32; ++i) {
            CObjectBlock* block = TaxiMapBlock::createBlock(0, i);
            ASSERT_NE(block, nullptr);
            board->addChild(block);
            CInGameData::sharedClass()->addObjectBlock(block);
        }
        for (int slot = 0; slot < 4; ++slot) {
            auto* piece = new AlarmedPiece();
            piece->init();
            piece->autorelease();
            piece->setPnum(slot);
            board->addChild(piece);
            CInGameData::sharedClass()->setObjectPlayer(slot, piece);
            pieces[slot] = piece;
        }
        // Sent last, because the taxi is placed on the board and on square 5, which must exist by
        // then. The two -1 leave it without passengers.
        stSC_TAXI_INFO create{0, 5, -1, -1};
        receive(20044, &create, sizeof create);
        ASSERT_NE(TaxiMap::getTaxi(), nullptr);
    }
    // These globals point at nodes and tables that they don't own here, so they are cleared before
    // the stage's teardown and don't reach the next test.
    void TearDown() override {
        g_pObjBoard = nullptr;
        g_pAlarmBoard = nullptr;
        gDataFileMan = nullptr;
        CInGameData::sharedClass()->setSceneGame(nullptr);
        maptest::MapStage::TearDown();
    }
    // Copies the body first, because OnReceive takes a writable buffer.
    void receive(int id, const void* body, size_t length) {
        std::vector<char> bytes(static_cast<const char*>(body), static_cast<const char*>(body) + length);
        map->OnReceive(id, bytes.data(), static_cast<int>(bytes.size()));
    }
    // Message 4608 of a server player with its listed travel types.
    void travelChoice(int32_t server, const std::vector<int32_t>& kinds) {
        // Appended field by field, because a struct would pad between the 2-byte count and the
        // 4-byte types. One type gives 4 + 32 + 4 + 2 + 4 = 46 bytes.
        std::string b;
        auto i32 = [&b](int32_t v) { b.append(reinterpret_cast<const char*>(&v), 4); };
        i32(server);
        b.append(32, '\0');  // the skill record
        i32(0);
        const uint16_t n = static_cast<uint16_t>(kinds.size());
        b.append(reinterpret_cast<const char*>(&n), 2);
        for (int32_t k : kinds) i32(k);
        receive(netid::SC_SPACE_TRAVEL_CHOOSE, b.data(), b.size());
    }
    // The alarm bubbles on the alarm board at the taxi's z-order.
    int taxiAlarms() const {
        // The z-order is the one mark that separates these from other children of the alarm board.
        int n = 0;
        for (engine::Node* child : alarms->getChildren())
            if (child->getLocalZOrder() == 1024) ++n;
        return n;
    }

    TaxiMapBoard* board = nullptr;
    CAlarmBoard* alarms = nullptr;
    AlarmedPiece* pieces[4] = {};
};

// Another player's travel by taxi (type 6) shows alarm 62 over the taxi for 4 s; another travel
// shows the piece's alarm 6.
TEST_F(TaxiRideChecks, AnotherPlayersTaxiTravelShowsTheTaxisAlarmForFourSeconds) {
    travelChoice(1, {6});
    // The taxi's alarm replaces the piece's, so the piece is not asked at all.
    EXPECT_TRUE(pieces[1]->alarms.empty());
    EXPECT_EQ(taxiAlarms(), 1);
    // Checks on both sides of the four seconds: still shown at 3.9 s, gone at 4.2 s.
    run(3.9f);
    EXPECT_EQ(taxiAlarms(), 1);
    run(0.3f);
    EXPECT_EQ(taxiAlarms(), 0);
    travelChoice(1, {1});
    // The list has the second travel's alarm alone. Had the taxi travel also reached the piece,
    // there would be two entries.
    EXPECT_EQ(pieces[1]->alarms, std::vector<int>{6});
    EXPECT_EQ(taxiAlarms(), 0);
}

}  // namespace
