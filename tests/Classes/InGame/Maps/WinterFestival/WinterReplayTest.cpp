// A replayed bobsleigh turn on the whole road: the loopback peer starts a winter festival match
// and sends the map's messages through the network client to the match scene: the first lever in
// use plays the ice opening, the vehicle dice turn brings the sled and the driver, the gauge
// button's tap throws (6099), the dice roll and are acknowledged (6100), the run picks up the
// passenger waiting ahead and is acknowledged at its end (21024), and the riders get off.
#include <algorithm>
#include <vector>

#include "Classes/InGame/Maps/WinterFestival/WinterMatch.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMap.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMapBlock.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMapBoard.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMapNotices.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMapPlayer.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMapPopups.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMapUIHud.h"
#include "model/Account/GlobalRecords.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMapVehicleObject.h"
#include "ui/CCZqMenuItemSprite.h"
#include "engine/Scheduler.h"

namespace ingamescene {
namespace {

class WinterReplay : public WinterMatch {};

TEST_F(WinterReplay, TheDriverThrowsRunsWithThePassengerAndBothGetOff) {
    ASSERT_TRUE(startWinterMatch()) << logs.text();
    auto* map = dynamic_cast<WinterFestivalMap*>(game()->getMapProcess());
    ASSERT_NE(map, nullptr);
    WinterFestivalMapBoard* board = WinterFestivalMap::getMapBoard();
    ASSERT_NE(board, nullptr);
    WinterFestivalMapVehicleObject* sled = board->getVehicle();
    ASSERT_NE(sled, nullptr);
    // Server 2 (this device) on the lever, server 3 waiting two squares ahead.
    seatPieces(board, {0, 0, kLever, 6});
    if (HasFatalFailure()) return;
    // The board fixture has no square art to lay the squares out from: each gets a place here.
    for (int q = 0; q < 32; ++q)
        if (WinterFestivalMapBlock* square = WinterFestivalMap::getMapBlock(q))
            square->setPosition(engine::Vec2(50.0f * q, 20.0f * (q % 8)));
    cInGameHelper* helper = cInGameHelper::sharedClass();
    const int me = helper->GetPNum_ByServPN(2);
    const int rider = helper->GetPNum_ByServPN(3);

    replayStep("winter.replay");
    play(2000);
    EXPECT_NE(WinterFestivalMap::getVehicleItemInfo(0), nullptr);
    EXPECT_EQ(WinterFestivalMap::getVehicleItemInfo(0)->iBlock, kLever);
    EXPECT_EQ(sled->getDriverPnum(), me);
    EXPECT_EQ(sled->getPosition(), WinterFestivalMap::getMapBlock(kLever)->getBlockPositionByPlayer())
        << "the sled waits at the lever";
    EXPECT_EQ(map->getDiceButtonMode(), WinterFestivalMapBoard::kDiceModeVehicle);
    CCZqMenuItemSprite* roll = board->getDiceButton();
    ASSERT_NE(roll, nullptr);
    EXPECT_TRUE(roll->isEnabled());
    EXPECT_NE(board->getChildByTag(WinterFestivalMapBoard::kTagDiceHint), nullptr);

    roll->activate();
    EXPECT_FALSE(roll->isEnabled());
    replayStep("winter_throw.replay");
    if (HasFatalFailure()) return;
    EXPECT_EQ(board->getFirstDie(), 2);
    EXPECT_EQ(board->getSecondDie(), 3);
    play(1200);
    EXPECT_EQ(board->getChildByTag(CObjectBoard::tagDICE_NUMBER), nullptr) << "the number goes 1 s after it shows";

    replayStep("winter_run.replay");
    replayStep("winter_run_end.replay");
    if (HasFatalFailure()) return;
    EXPECT_TRUE(sled->isGetInUser(rider)) << "the passenger was picked up on the way";
    EXPECT_FLOAT_EQ(engine::Director::getInstance()->getScheduler()->getTimeScale(), 1.0f);

    replayStep("winter_getoff.replay");
    play(1500);
    WinterFestivalMapPlayer* passenger = WinterFestivalMap::getMapPlayer(rider);
    ASSERT_NE(passenger, nullptr);
    EXPECT_EQ(passenger->getCurBlockNum(), 7);
    EXPECT_TRUE(passenger->isVisible());
    EXPECT_EQ(sled->getPassenger(rider), nullptr);
    EXPECT_EQ(sled->getPassenger(me), nullptr);
    EXPECT_EQ(sled->getPosition(), WinterFestivalMap::getMapBlock(7)->getBlockPositionByPlayer())
        << "the last rider off takes the bobsleigh away at the run's end square";
}

}  // namespace
}  // namespace ingamescene

namespace ingamescene {
namespace {

// The notices of the scene by tag.
template <class F>
void forNotices(engine::Node* scene, F&& f) {
    for (engine::Node* child : scene->getChildren())
        if (auto* notice = dynamic_cast<WinterFestivalMapGetInNoticePopup*>(child)) f(notice);
}

TEST_F(WinterReplay, BoardingNoticesTakeTheFreeSlots) {
    ASSERT_TRUE(startWinterMatch()) << logs.text();
    WinterFestivalMapBoard* board = WinterFestivalMap::getMapBoard();
    ASSERT_NE(board, nullptr);
    WinterFestivalMapVehicleObject* sled = board->getVehicle();
    seatPieces(board, {5, 6, kLever, 7});
    if (HasFatalFailure()) return;
    // Every seat in the seat list, so that each player has a HUD.
    stETC_ROOM_INFO* seats = cGlobal::sharedClass()->getEtcRoomInfo();
    ASSERT_NE(seats, nullptr);
    for (int i = 0; i < 4; ++i) seats->values[3 + i] = i;
    board->BOARD_SET_STARTINFO(0, nullptr, false);
    cInGameHelper* helper = cInGameHelper::sharedClass();
    const int driver = helper->GetPNum_ByServPN(2);
    auto* scene = dynamic_cast<CStateMachine*>(game());
    ASSERT_NE(scene, nullptr);

    // A lone passenger takes slot 1.
    const int lone = helper->GetPNum_ByServPN(0);
    sled->addPassenger(driver, -1, true, WFVAP_NEW_WAITING);
    sled->addPassenger(lone, 5, false, WFVAP_NEW_WAITING);
    sled->VEHICLE_GET_IN_PASSENGER(0, nullptr, lone);
    std::vector<int> tags;
    forNotices(scene, [&](WinterFestivalMapGetInNoticePopup* n) { tags.push_back(n->getTag()); });
    EXPECT_EQ(tags, std::vector<int>({77}));
    play(1500);  // the notice flies to the HUD and goes
    tags.clear();
    forNotices(scene, [&](WinterFestivalMapGetInNoticePopup* n) { tags.push_back(n->getTag()); });
    EXPECT_TRUE(tags.empty());

    // Three passengers boarding one after another take slots 0, 1 and 2.
    sled->forceGetOffPlayers();
    sled->addPassenger(driver, -1, true, WFVAP_NEW_WAITING);
    const int riders[3] = {helper->GetPNum_ByServPN(0), helper->GetPNum_ByServPN(1), helper->GetPNum_ByServPN(3)};
    for (int rider : riders) sled->addPassenger(rider, -1, false, WFVAP_NEW_WAITING);
    for (int rider : riders) sled->VEHICLE_GET_IN_PASSENGER(0, nullptr, rider);
    tags.clear();
    forNotices(scene, [&](WinterFestivalMapGetInNoticePopup* n) { tags.push_back(n->getTag()); });
    std::sort(tags.begin(), tags.end());
    EXPECT_EQ(tags, std::vector<int>({76, 77, 78}));
}

}  // namespace
}  // namespace ingamescene
