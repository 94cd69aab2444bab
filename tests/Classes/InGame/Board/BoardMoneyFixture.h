/*
 * Seats four players, puts a recording board on the stage and drives everything from one clock
 * moved by hand. SetUp prepares the region tables, the room, the players and their pieces before
 * it makes the board. A test then sets cash, sends money telegrams and calls run(), which moves
 * the clock, steps the director and dispatches the messenger. The board's overrides note the
 * telegrams and pass them on to CObjectBoard, so both the delays and the results on the board can
 * be checked.
 */
#pragma once
// A board whose starting money is 1,000,000 with four seated pieces (servers 1, 0, 2, 3 by client
// slot) on a stepped clock, its money telegrams noted with their delays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardRegionFixture.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/LayerLinks.h"
#include "zqrender/ZqFileUtils.h"
#include "support/SeatPiece.h"

namespace moneyboard {


// Milliseconds. Being inline it is one variable for all files that include this header, so SetUp
// has to reset it for each test.
inline int64_t g_now = 1000000;

class MoneyScene : public CInGameSceneLink {
public:
    bool getInVisibleProcess() const override { return false; }
};

// Notes the money telegrams with their delays; the work still runs when each falls due.
class MoneyBoard : public CObjectBoard {
public:
    static MoneyBoard* make() {
        auto* board = new MoneyBoard();
        board->init();
        board->m_mapKind = 0;
        board->autorelease();
        return board;
    }
    using CObjectBoard::setNowMoneySpr;
    // Changes the board's own kind only; the room keeps the map kind given in SetUp.
    void useMapKind(int kind) { m_mapKind = kind; }
    void buildPanel() { createGameInfoPanel(); }
    // One noted call. The time at is the clock when the call came in, so its work is due at at +
    // delayMs.
    struct Hud {
        int delayMs;
        int64_t at;
        bool in;
        int corner;
        long long amount, money;
    };
    // Calls without a delay are noted here too, while the two lists below keep only the delays of
    // delayed calls.
    std::vector<Hud> huds;
    std::vector<int> flyEnds;
    std::vector<int> amounts;
    void BOARD_CHANGE_MONEY_HUD_EFFECT(int delayMs, CStateMachine* sender, bool in, int corner, long long amount,
                                       long long money) override {
        huds.push_back({delayMs, g_now, in, corner, amount, money});
        CObjectBoard::BOARD_CHANGE_MONEY_HUD_EFFECT(delayMs, sender, in, corner, amount, money);
    }
    void BOARD_FLY_MONEY_END(int delayMs, CStateMachine* sender) override {
        // A call with delay 0 is work to be done now and not a waiting telegram, so it is passed
        // on without being noted.
        if (delayMs > 0) flyEnds.push_back(delayMs);
        CObjectBoard::BOARD_FLY_MONEY_END(delayMs, sender);
    }
    void BOARD_FLYMONEY_AMOUNT(int delayMs, CStateMachine* sender, long long amount, float lifetime) override {
        if (delayMs > 0) amounts.push_back(delayMs);
        CObjectBoard::BOARD_FLYMONEY_AMOUNT(delayMs, sender, amount, lifetime);
    }
};

class BoardMoney : public ::testing::Test {
protected:
    // Slots 0 and 1 have their server numbers swapped, so code that takes a slot for a server
    // number reaches the wrong player.
    static constexpr int kServers[4] = {1, 0, 2, 3};  // by client slot; seats in this order

    void SetUp() override {
        stage = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(stage);
        gGlobal = cGlobal::sharedClass();
        g_now = 1000000;
        CMessenger::setTimeSource([] { return g_now; });
        // The device clock counts in seconds, so the starting value of 1000000 ms reads as 1000.
        gGlobal->setDeviceClock([] { return g_now / 1000; });
        CInGameData::sharedClass()->setSceneGame(&link);
        // Has to be set before install, which builds the tables with the edited options.
        regions.editOptions = [](std::vector<int64_t>& options) { options[0] = 1000000; };
        ASSERT_TRUE(regions.install(gGlobal));
        // The folder is asked for here and not in a constructor, so that the override of a derived
        // fixture is the one called.
        ZqFileUtils::AddSearchPath(fixtureDir().c_str());
        ROOMINFO* room = gGlobal->getRoomInfo();
        room->mapKind = 0;
        room->seedType = 0;
        room->NowUserNum = 4;
        gGlobal->GetMyPlayerInfoInLobby()->GetUserInfo()->userUID = 777;
        stETC_ROOM_INFO etc{};
        // The seat order lies in the values from index 3 on: 3 to 6 hold 1, 0, 2, 3.
        for (int seat = 0; seat < 4; ++seat) etc.values[3 + seat] = kServers[seat];
        *gGlobal->getEtcRoomInfo() = etc;
        helper = cInGameHelper::sharedClass();
        helper->setMyPosPNum(kServers[0]);
        helper->SetMyPlayerInfoInGame();
        for (int slot = 0; slot < 4; ++slot) {
            cPlayer* player = helper->GetPlayerInfo(slot);
            // Slot 0 keeps the user number 777 given above; the others get 501 to 503.
            if (slot > 0) player->GetUserInfo()->userUID = 500 + slot;
            player->SetPlayerNum(kServers[slot]);
            pieces[slot] = testsupport::seatPiece(slot);
            stage->addChild(pieces[slot]);
            CInGameData::sharedClass()->setObjectPlayer(slot, pieces[slot]);
        }
        // Made last, when the room, the players and the pieces it may ask for are in place.
        board = MoneyBoard::make();
        stage->addChild(board);
    }
    void TearDown() override {
        CMessenger::setTimeSource(nullptr);
        ZqFileUtils::ClearSearchPath();
        gGlobal->setRgnInfo(nullptr);
        gGlobal->getRoomInfo()->mapKind = -1;
        gGlobal = nullptr;
    }
    // Runs the clock, the actions and the messenger in 10 ms steps.
    void run(int ms) {
        for (int t = 0; t < ms; t += 10) {
            // The clock goes first, so a telegram is sent in the very step that reaches its time.
            // A length that is no multiple of 10 is rounded up: 15 ms makes two steps.
            g_now += 10;
            engine::Director::getInstance()->mainLoop(0.01f);
            CMessenger::sharedClass()->dispatchDelayedMessage(0);
        }
    }
    // The folder of the sprite files.
    virtual std::string fixtureDir() const { return ::testsupport::fixturePath("/money"); }
    void setCash(int slot, int64_t cash) { helper->GetPlayerInfo(slot)->SetPlayMoney(cash); }
    // A missing sprite reads as -1, so a test can compare without checking for null.
    static int shown(CCZqSpriteACT* sprite) { return sprite ? sprite->aniGetDrawingNo() : -1; }
    // Payer and receiver are given by server number, not by slot.
    static SScPlayMoneyView view(int payerServer, int receiverServer, int64_t amount, int kind, int64_t payerBefore,
                                 int64_t receiverBefore) {
        SScPlayMoneyView v{};
        v.state.iSrcSvrPNum = payerServer;
        v.state.iDstSvrPNum = receiverServer;
        v.state.tChangedPlayMoney = amount;
        v.state.iMoneyState = kind;
        // Server number 0 is a real player, so the zeroed field would name one; -1 stands for
        // none.
        v.state.iSkillSvrPNum = -1;
        v.tSrcPrevMoney = payerBefore;
        v.tDstPrevMoney = receiverBefore;
        return v;
    }
    // The board's children that play a flight scene, by multi-scene number.
    std::vector<int> flightScenes() const {
        std::vector<int> out;
        // Flights are told from the other children by their z-order. Nodes there that are no
        // sprites are passed over, and the numbers come in the order of the board's children.
        for (engine::Node* child : board->getChildren())
            if (child->getLocalZOrder() == CObjectBoard::ZORDER_FLY_MONEY)
                if (auto* s = dynamic_cast<CCZqSpriteACT*>(child)) out.push_back(s->aniGetDrawingNo());
        return out;
    }

    engine::Scene* stage = nullptr;
    MoneyScene link;
    boardtest::RegionTable regions;
    cInGameHelper* helper = nullptr;
    MoneyBoard* board = nullptr;
    // Indexed by client slot; the stage holds the pieces as its children and these are plain
    // pointers to them.
    CObjectPlayer* pieces[4] = {};
    // The lower layers reach the screens as in the app.
    testsupport::LayerLinks m_links;
};

}  // namespace moneyboard
