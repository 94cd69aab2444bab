// The taxi map as the server and the player meet it: the target choice's HUD marks that the next
// turn change takes back, the alarms other players get, the dice notice the dice result takes
// down and the telegrams the invisible catch-up still delivers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Classes/InGame/AlarmTable.h"
#include "Classes/InGame/MapStageFixture.h"
#include "screens/InGame/Board/CAlarmBoard.h"
#include "screens/InGame/CCZqPopupX.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/Maps/Taxi/TaxiMap.h"
#include "screens/InGame/Maps/Taxi/TaxiMapBoard.h"
#include "screens/InGame/Maps/Taxi/TaxiMapBlock.h"
#include "screens/InGame/Maps/Taxi/TaxiMapPlayer.h"
#include "screens/InGame/Maps/Taxi/TaxiMapUIHud.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalRecords.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "ui/CCZqUILayer.h"
#include "wire/NetProtocol.h"
#include "engine/MenuItem.h"
#include "support/ScopedRestore.h"
#include "support/SourcePaths.h"
#include "zqrender/ZqFileUtils.h"

namespace {

// Both a node and the scene link, so it can hang in the scene and also answer CInGameData. Code
// that asks the match scene for its map process gets the stage's own map, and the visible path is
// taken because getInVisibleProcess is false.
class MatchNode : public CStateMachine, public CInGameSceneLink {
public:
    bool getInVisibleProcess() const override { return false; }
    cMapBase* getMapProcess() const override { return map; }
    // Borrowed from the stage. SetUp fills it before the node is given to CInGameData, so no
    // caller meets it null.
    cMapBase* map = nullptr;
};

// m_huds can be filled from a subclass, so this lets SetUp seat HUDs without going through the
// board's own layout.
class HudTaxiBoard : public TaxiMapBoard {
public:
    void putHud(int slot, CUIHud* hud) { m_huds[slot] = hud; }
};

// Notes an alarm and then hands it to the real piece, so the test reads the requested pair while
// the piece still behaves as usual.
class AlarmedPiece : public TaxiMapPlayer {
public:
    void PLAYER_ALARM(int delayMs, CStateMachine* sender, int alarm, int durationMs) override {
        // A request with a positive delay is passed on without a note, so one that comes back here
        // with its delay used up is counted once, not twice.
        if (delayMs <= 0) alarms.push_back({alarm, durationMs});
        TaxiMapPlayer::PLAYER_ALARM(delayMs, sender, alarm, durationMs);
    }
    std::vector<std::pair<int, int>> alarms;
};

// A match of three players on 32 squares. Messages go in as raw bytes through receive(), and the
// tests read the outcome from the pieces' alarms, the HUDs' back buttons and the board's children.
class TaxiChecks : public maptest::MapStage {
protected:
    void SetUp() override {
        regions.kinds = {0, MapKind_TaxiMap};
        openStage(MapKind_TaxiMap, &TaxiMap::createMapProcess);
        if (HasFatalFailure()) return;
        helper = cInGameHelper::sharedClass();
        // The same user id as slot 0 gets below, which makes slot 0 this device's player. Slots 1
        // and 2 are the others.
        gGlobal->GetMyPlayerInfoInLobby()->GetUserInfo()->userUID = 100;
        for (int slot = 0; slot < 3; ++slot) {
            helper->GetPlayerInfo(slot)->GetUserInfo()->userUID = 100 + slot;
            helper->GetPlayerInfo(slot)->SetPlayerNum(slot);
        }
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/taxi"));
        ZqFileUtils::ClearSearchPath();
        helper->setNowTurnPNum(0);
        match = new MatchNode();
        match->init();
        match->autorelease();
        match->map = map;
        scene->addChild(match);
        CInGameData::sharedClass()->setSceneGame(match);
        board = new HudTaxiBoard();
        board->init();
        // The creation reference goes with the pool, so it is the scene that keeps the board
        // alive. g_pObjBoard merely points at it.
        board->autorelease();
        scene->addChild(board);
        g_pObjBoard = board;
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
        // HUD position, slot and server number are the same here, so huds[1], pieces[1] and server
        // player 1 mean one player.
        for (int slot = 0; slot < 3; ++slot) {
            TaxiMapUIHud* made = TaxiMapUIHud::node();
            ASSERT_NE(made, nullptr);
            made->doHud(nullptr, slot, slot, false);
            scene->addChild(made);
            board->putHud(slot, made);
            huds[slot] = made;
        }
    }
    void TearDown() override {
        // A choice that a test left open is closed while the board and its HUDs still exist. The
        // globals are cleared next, before the stage's own teardown.
        board->setTargetChoice(false);
        g_pObjBoard = nullptr;
        CInGameData::sharedClass()->setSceneGame(nullptr);
        maptest::MapStage::TearDown();
    }
    // Copies the record byte for byte into a writable buffer, as OnReceive takes a non-const body.
    // The record must therefore be plain data laid out as the message is.
    template <class Record>
    void receive(int id, const Record& record) {
        std::vector<char> body(sizeof(Record));
        std::memcpy(body.data(), &record, sizeof(Record));
        map->OnReceive(id, body.data(), static_cast<int>(body.size()));
    }
    void receive(int id, std::vector<char> body) { map->OnReceive(id, body.data(), static_cast<int>(body.size())); }
    // A missing control, or one that is no menu item, gives null from the cast and counts as not
    // touchable.
    bool touchable(int slot) const {
        auto* back = dynamic_cast<engine::MenuItem*>(huds[slot]->getHudPopup()->getControl("<btn>back"));
        return back && back->isEnabled();
    }

    cInGameHelper* helper = nullptr;
    MatchNode* match = nullptr;
    HudTaxiBoard* board = nullptr;
    AlarmedPiece* pieces[4] = {};
    TaxiMapUIHud* huds[3] = {};
    // A choice on this device writes this static number, so it is put back after the test to keep
    // it from reaching the next one.
    testsupport::ScopedRestore<int> attacker{CObjectBlock::m_AttackerSvrPNum};
};

TEST_F(TaxiChecks, TheTurnChangeGivesEveryHudItsTouchBack) {
    // Player 0 sits at this device, so the choice opens here: his own HUD loses its touch while
    // opponent 1 keeps his.
    receive(winterid::SC_TARGET_PLAYER_CHOICE, stSC_TARGET_PLAYER_CHOICE{0, TaxiMap::kChoiceGoBack});
    ASSERT_FALSE(touchable(0));
    ASSERT_TRUE(touchable(1));
    receive(netid::SC_TURN_CHANGED, std::vector<char>(16, 0));
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_TRUE(touchable(slot)) << slot;
    }
}

TEST_F(TaxiChecks, AnotherPlayersTargetChoiceShowsHisAlarmForFourSeconds) {
    // Steal lap gives alarm 103 and go back gives 105. Kind 3 adds nothing, so three messages
    // leave two entries.
    receive(winterid::SC_TARGET_PLAYER_CHOICE, stSC_TARGET_PLAYER_CHOICE{1, TaxiMap::kChoiceStealLap});
    receive(winterid::SC_TARGET_PLAYER_CHOICE, stSC_TARGET_PLAYER_CHOICE{1, TaxiMap::kChoiceGoBack});
    receive(winterid::SC_TARGET_PLAYER_CHOICE, stSC_TARGET_PLAYER_CHOICE{1, 3});
    EXPECT_EQ(pieces[1]->alarms, (std::vector<std::pair<int, int>>{{103, 4000}, {105, 4000}}));
    // The chooser sits at another device, so no choice opens here and his HUD stays touchable.
    EXPECT_TRUE(touchable(1));
}

TEST_F(TaxiChecks, TheDiceResultTakesTheDiceNoticeDown) {
    board->addChild(engine::Node::create(), 1, TaxiMap::kTagDiceNotice);
    board->addChild(engine::Node::create(), 1, TaxiMap::kTagDiceNoticeBack);
    receive(netid::SC_DONE_THROW_DICE, std::vector<char>(220, 0));
    EXPECT_EQ(board->getChildByTag(TaxiMap::kTagDiceNotice), nullptr);
    EXPECT_EQ(board->getChildByTag(TaxiMap::kTagDiceNoticeBack), nullptr);
}

TEST_F(TaxiChecks, TheInvisibleCatchUpDeliversTheTaxiTelegramsBut356) {
    // Registered beforehand to show that initMustVisibleMsg replaces the list: 999 must be gone
    // afterwards.
    CMessenger::sharedClass()->addMustProcessMsg(999);
    map->initMustVisibleMsg();
    for (int id : {350, 351, 352, 353, 354, 355, 357, 358, 359, 360, 361}) {
        EXPECT_TRUE(CMessenger::sharedClass()->isMustProcessMsg(id)) << id;
    }
    EXPECT_FALSE(CMessenger::sharedClass()->isMustProcessMsg(356));
    EXPECT_FALSE(CMessenger::sharedClass()->isMustProcessMsg(999));
}

TEST_F(TaxiChecks, AHudClickOnAPlayerOutOfPlayPicksNobody) {
    testsupport::ScopedRestore<int> target{CObjectBlock::m_targetServerPNum};
    receive(winterid::SC_TARGET_PLAYER_CHOICE, stSC_TARGET_PLAYER_CHOICE{0, TaxiMap::kChoiceGoBack});
    // He goes out of play after the choice has opened, so the click itself has to look at his
    // state.
    helper->GetPlayerInfo(1)->SetBankrupt(true);
    CObjectBlock::m_targetServerPNum = -1;
    board->BOARD_HUD_CLICK(0, nullptr, 1, 0);
    EXPECT_EQ(CObjectBlock::m_targetServerPNum, -1);
    helper->GetPlayerInfo(1)->SetBankrupt(false);
    // The refused click left the choice open, so the same click picks him once he is back in play.
    board->BOARD_HUD_CLICK(0, nullptr, 1, 0);
    EXPECT_EQ(CObjectBlock::m_targetServerPNum, 1);
}

// Another player's travel by taxi (type 6) shows alarm 62 over the taxi for 4 s on the alarm
// board; another travel shows the piece's alarm 6.
TEST_F(TaxiChecks, AnotherPlayersTaxiTravelShowsTheTaxisAlarmForFourSeconds) {
    // Puts the global table pointer back when the test ends, since the next line overwrites it.
    testsupport::ScopedRestore<cDataFileManager*> tables{gDataFileMan};
    gDataFileMan = cDataFileManager::sharedClass();
    ASSERT_TRUE(alarmtest::loadAlarms({1, 6, 62}));
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/taxi"));
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/figureeffects"));
    ZqFileUtils::ClearSearchPath();
    CAlarmBoard* alarms = CAlarmBoard::createAlarmBoard();
    ASSERT_NE(alarms, nullptr);
    scene->addChild(alarms);
    // Puts an empty taxi on square 5. The alarm is shown over the taxi, so the taxi has to exist
    // before the travel message.
    receive(20044, stSC_TAXI_INFO{0, 5, -1, -1});
    ASSERT_NE(TaxiMap::getTaxi(), nullptr);
    // Tells the taxi's alarm from other children by its z-order alone.
    auto taxiAlarms = [alarms] {
        int n = 0;
        for (engine::Node* child : alarms->getChildren())
            if (child->getLocalZOrder() == 1024) ++n;
        return n;
    };
    // Message 4608 of server player 1 with one listed travel type.
    auto travelChoice = [this](int32_t kind) {
        // The body is 46 bytes: the server number in bytes 0 to 3, low byte first, zeros up to 40,
        // the count at 40 and the type at 42.
        std::string b(40, '\0');
        b[0] = 1;
        const uint16_t n = 1;
        b.append(reinterpret_cast<const char*>(&n), 2);
        b.append(reinterpret_cast<const char*>(&kind), 4);
        receive(netid::SC_SPACE_TRAVEL_CHOOSE, std::vector<char>(b.begin(), b.end()));
    };
    travelChoice(6);
    EXPECT_TRUE(pieces[1]->alarms.empty());
    EXPECT_EQ(taxiAlarms(), 1);
    // 3.9 s is just short of the four seconds and 4.2 s just past them, so the two checks bracket
    // the alarm's end.
    run(3.9f);
    EXPECT_EQ(taxiAlarms(), 1);
    run(0.3f);
    EXPECT_EQ(taxiAlarms(), 0);
    travelChoice(1);
    EXPECT_EQ(pieces[1]->alarms, (std::vector<std::pair<int, int>>{{6, 4000}}));
    EXPECT_EQ(taxiAlarms(), 0);
    // The scene holds the alarm board, and this global would otherwise still point at it after the
    // test.
    g_pAlarmBoard = nullptr;
}

}  // namespace
