// The end of a match: ending names, the win check and when the result screen comes.
#include <string>
#include <vector>

#include "screens/InGame/CCZqPopupX.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/Result/cGameRewardPopup.h"
#include "screens/InGame/Result/cResult.h"
#include "MapFixture.h"
#include "ui/cImgNumber.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "support/SourcePaths.h"
#include "support/TempDir.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/GlobalDataManager.h"
#include "model/Data/GlobalDataRecords.h"
#include "ui/Text/cStringTable.h"
#include "zqrender/ZqFileUtils.h"

namespace maptest {
namespace {

using GameOver = MapRequests;

// The map kind is passed in, while the seed and the finish type reach the lookup through the room
// and the map. Many losing names end in "_other", but map kind 7 has names of its own: type 16
// gives Last_zombie_01 for a win and Last_zombie_03 for a loss. An empty name is a valid answer.
TEST_F(GameOver, EndingNames) {
    ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    struct Case {
        int mapKind;
        int seed;
        int type;
        bool win;
        const char* name;
    };
    const Case cases[] = {
        {8, 0, 9, false, "Last_Attack_02_other"},  {8, 6, 1, true, "Triple_champ"},
        {8, 6, 6, false, "Time_End_other"},        {8, 0, 17, false, "tx_racinglose_other"},
        {17, 0, 17, true, "tx_racingwin"},         {7, 0, 16, true, "Last_zombie_01"},
        {7, 0, 16, false, "Last_zombie_03"},       {7, 0, 15, false, "Last_zombie_02"},
        {7, 0, 0, true, ""},                       {0, 0, 0, false, ""},
        {8, 0, 0, false, "Temple_bankruptcy_other"}, {0, 0, 13, true, "Last_conquer_02"},
        {0, 0, 4, true, "Line"},                   {0, 0, 5, false, "Tourism_other"},
        {0, 6, 7, true, "Turn_End"},               {0, 0, 18, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mapKind << "/" << c.type << "/" << c.win);
        room->mapKind = c.mapKind;
        room->seedType = c.seed;
        map->setFinishType(c.type);
        EXPECT_EQ(map->getMultisceneName(c.mapKind, nullptr, c.win), c.name);
    }
}

// The kinds form two ranges, so 14 between them and 18 above them must answer false. The check
// takes no argument and reads the room, which is why the kind is set there first.
TEST_F(GameOver, BankruptcyMapKinds) {
    ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    for (int kind = 0; kind < 19; ++kind) {
        room->mapKind = kind;
        const bool expected = (kind >= 8 && kind <= 13) || (kind >= 15 && kind <= 17);
        EXPECT_EQ(cMapBase::IsBankruptcyMapKind(), expected) << kind;
    }
}

// With no map data loaded, 30 and 5 give 0 rather than 35, and the monopoly checks report no
// threat. An empty travel list still accepts kind 0.
TEST_F(GameOver, WithoutMapDataAThrowLandsOnZero) {
    EXPECT_EQ(map->CalcThrowDiceDestBlock(30, 5, false), 0);
    EXPECT_TRUE(cMapBase::CheckTravelType({}, 0));
    EXPECT_FALSE(cMapBase::CheckTravelType({}, 3));
    EXPECT_TRUE(cMapBase::CheckTravelType({2, 3}, 3));
    EXPECT_EQ(map->checkMonopolyColor(0, 3), cMapBase::kThreatNone);
    EXPECT_EQ(map->checkMonopoly(0, 3), cMapBase::kThreatNone);
}

// Entries 3 and 9 share currency 5 and entry 7 has currency 2, so the count of distinct types is
// 2. Index 32 lies just past the end; had it been stored, currency 9 would make the count 3.
TEST_F(GameOver, EventMapCurrencies) {
    EXPECT_EQ(map->getEventCurrencyType(), 0);
    map->setEventMapEntry(3, 5, 10);
    map->setEventMapEntry(7, 2, 1);
    map->setEventMapEntry(9, 5, 1);
    map->setEventMapEntry(32, 9, 1);  // outside the 32 entries
    EXPECT_EQ(map->getEventCurrencyType(), 5);
    EXPECT_EQ(map->getEventCurrencyTypeCount(), 2);
    map->ClearEventMapData();
    EXPECT_EQ(map->getEventCurrencyTypeCount(), 0);
}

// An unset toll reads as -1, which keeps it apart from a toll of 0. The loop starts at slot -1 to
// show that a slot nobody can sit in gets the same answer.
TEST_F(GameOver, InitialState) {
    EXPECT_EQ(map->getTravelKinds(), std::vector<int>{0});
    EXPECT_EQ(map->getRemoteBuildBlock(), -1);
    EXPECT_EQ(map->getPullOutBlock(), -1);
    EXPECT_EQ(map->getTurnState(), 0);
    for (int slot = -1; slot < 5; ++slot) EXPECT_EQ(map->GetPlayerOriginalToll(slot), -1);
    map->SetPlayerOriginalToll(2, 900);
    EXPECT_EQ(map->GetPlayerOriginalToll(2), 900);
    map->ClearAllPlayerOriginalToll();
    EXPECT_EQ(map->GetPlayerOriginalToll(2), -1);
}

class GameOverScene : public MapRequests {
protected:
    void SetUp() override {
        MapRequests::SetUp();
        if (HasFatalFailure()) return;
        game = CSceneGame::node();
        ASSERT_NE(game, nullptr);
        game->retain();
        CInGameData::sharedClass()->setSceneGame(game);
    }
    void TearDown() override {
        CInGameData::sharedClass()->setSceneGame(&scene);
        if (game) game->release();
        MapRequests::TearDown();
    }
    cResult* result() { return dynamic_cast<cResult*>(game->getChildByFrontBitTag(cResult::kTag)); }
    CSceneGame* game = nullptr;
};

// A normal finish on a basic map: no ending popup, the result screen after 200 ms.
TEST_F(GameOverScene, ResultScreenAfterTheEndingEffect) {
    ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    room->mapKind = 0;
    map->setFinishType(FinishType_Normal);
    game->getGameOverRecord(0)->userUID = 777;
    game->getGameOverRecord(0)->rank = 1;
    map->getGameOverResult()->Gui[0].userUID = 777;
    // The player's record, found by user id 777, has rank 1 and does not win; the next test gives
    // it rank 0 and does.
    EXPECT_FALSE(map->checkWin(game, room));
    map->INGAME_GAMEOVER_EFFECT(0, nullptr);
    EXPECT_EQ(result(), nullptr);
    // The virtual clock starts at 1000, so 200 ms fall due at 1200. A telegram goes out once the
    // clock is past that time, hence the result at 1201.
    at(1200);
    EXPECT_EQ(result(), nullptr);
    at(1201);
    ASSERT_NE(result(), nullptr);
    // The pointers are compared: the screen works on the map's own record, not on a copy.
    ASSERT_EQ(result()->getResult(), map->getGameOverResult());
    EXPECT_EQ(+result()->getResult()->Gui[0].userUID, 777);

    // The reward popup goes to the result screen, whose queue opens it once the scene runs.
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/result"));
    ZqFileUtils::ClearSearchPath();
    engine::Scene* stage = engine::Scene::create();
    stage->addChild(game);
    stage->onEnter();
    map->NET_GAME_PLAY_REWARD(0, nullptr, 1234);
    // The reward id just waits at first. The popup appears with the scheduler tick below, which
    // needs the scene to have been entered.
    EXPECT_EQ(result()->getPendingRewardId(), 1234);
    engine::Director::getInstance()->getScheduler()->update(0.1f);
    auto* prize = dynamic_cast<cGameRewardPopup*>(result()->getChildByTag(RESULT_POP_GAME_REWARD));
    EXPECT_NE(prize, nullptr);
    // A plain check instead of an assertion that returns, so the stage and search paths below are
    // cleaned up even when the popup is missing.
    if (prize) { EXPECT_EQ(prize->getRewardItemUID(), 1234); }
    stage->onExit();
    // Detaches the game from the stage before the fixture's teardown; it survives this because
    // SetUp retained it.
    stage->removeAllChildren();
    ZqFileUtils::RemoveAllSearchPaths();
    ZqFileUtils::ClearSearchPath();
}

// The result is due at 1000 + 2000 + 200 = 3200: the two seconds come on top of the 200 ms of a
// basic map.
TEST_F(GameOverScene, OnABankruptcyMapTheResultComesAfterTwoSeconds) {
    ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    room->mapKind = 8;
    map->setFinishType(FinishType_Normal);
    game->getGameOverRecord(0)->userUID = 777;
    game->getGameOverRecord(0)->rank = 0;
    EXPECT_TRUE(map->checkWin(game, room));
    map->INGAME_GAMEOVER_EFFECT(0, nullptr);
    at(3200);
    EXPECT_EQ(result(), nullptr);
    at(3201);
    EXPECT_NE(result(), nullptr);
}

// No rank is set here: with team flag 2 the win comes from the flag on the map. INGAME_GAMEOVER
// with no delay opens the result at once, without moving the clock.
TEST_F(GameOverScene, ASingleGameTakesItsOwnWinFlag) {
    ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    room->cTeamFlag = 2;
    map->setSingleGameWin(true);
    map->getSingleGameOverResult()->nClearType = 1;
    EXPECT_TRUE(map->checkWin(game, room));
    map->INGAME_GAMEOVER(0, nullptr);
    ASSERT_NE(result(), nullptr);
    EXPECT_EQ(result()->getResult(), nullptr);  // the single game's own record
    EXPECT_TRUE(result()->getMyWinFlag());
    room->cTeamFlag = 0;
}

// The ending popup's own controls: the multiplier number shows the table's text from a
// multiplier of 2 on, and a single game (team flag 2) hides the reward and multiplier scenes.
class GameOverPopup : public GameOverScene {
protected:
    void SetUp() override {
        GameOverScene::SetUp();
        if (HasFatalFailure()) return;
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/gameover"));
        ZqFileUtils::ClearSearchPath();
        cStringTable::sharedClass()->setText("v62_1024", "x##VALUE##");
        loadMultiplier(300);
        // A failed assertion inside loadMultiplier ends just that function, so SetUp has to look
        // for it before it goes on.
        if (HasFatalFailure()) return;
        cGlobal::sharedClass()->getInventory()->setGlobalDataManager(&options);
    }
    // Option group 9 holds the ending's multiplier in percent by finish type.
    void loadMultiplier(int64_t percent) {
        // The table holds its full count of groups; the others are fillers of group 1.
        std::vector<stOption_Group> groups{{9, static_cast<int16_t>(FinishType_3Monopoly), percent}};
        // One real group and 141 fillers make 142 records.
        for (int16_t i = 0; i < 141; ++i) groups.push_back({1, i, 0});
        const std::string previous = ZqFileUtils::GetResourcePath();
        // The resource path points at the temporary folder just for the load and is put back
        // before the result is asserted, so a failure cannot leave it redirected.
        ZqFileUtils::SetResourcePath(tables.path().c_str());
        tables.write("Data/Option.dat", std::string(258 * sizeof(int64_t), '\0'));
        tables.write("Data/SeedCfg.dat", std::string(7 * sizeof(stSEED_CFG), '\0'));
        tables.write("Data/Option_Group.dat",
                     std::string(reinterpret_cast<const char*>(groups.data()), groups.size() * sizeof(stOption_Group)));
        // The loader returns null on success and otherwise a text, which the assertion prints.
        // Data/none.dat is not written, and the load is still expected to succeed.
        const char* failed =
            options.LoadDataFile("Data/Option.dat", "Data/SeedCfg.dat", "Data/none.dat", "Data/Option_Group.dat");
        ZqFileUtils::SetResourcePath(previous.c_str());
        ZqFileUtils::ClearSearchPath();
        ASSERT_EQ(failed, nullptr) << failed;
    }
    // The inventory holds a pointer to the fixture's own options member, so it is detached before
    // the fixture goes away.
    void TearDown() override {
        cGlobal::sharedClass()->getInventory()->setGlobalDataManager(nullptr);
        cGlobal::sharedClass()->getRoomInfo()->cTeamFlag = 0;
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
        GameOverScene::TearDown();
    }
    // Plays the ending as the winner, with rank 0, and returns the first popup among the game's
    // children, or null. The popup stands as soon as the call returns, so a test must set the
    // multiplier and the team flag beforehand.
    CCZqPopupX* ending() {
        game->getGameOverRecord(0)->userUID = 777;
        game->getGameOverRecord(0)->rank = 0;
        map->setFinishType(FinishType_3Monopoly);
        map->INGAME_GAMEOVER_EFFECT(0, nullptr);
        for (engine::Node* child : game->getChildren())
            if (auto* popup = dynamic_cast<CCZqPopupX*>(child)) return popup;
        return nullptr;
    }
    testsupport::TempDir tables;
    GlobalDataManager options;
};

// The table's 300 percent becomes 3, which replaces ##VALUE## in "x##VALUE##" and gives "x3".
TEST_F(GameOverPopup, TheMultiplierShowsTheTablesTextFromTwoOn) {
    CCZqPopupX* popup = ending();
    ASSERT_NE(popup, nullptr);
    auto* number = dynamic_cast<cImgNumber*>(popup->getControlX("<_imgNum>multiple"));
    ASSERT_NE(number, nullptr);
    EXPECT_TRUE(number->isVisible());
    EXPECT_STREQ(number->getText().c_str(), "x3");
    EXPECT_TRUE(popup->getControlX("<scene>reward")->isVisible());
}

// 199 percent is the last value below the limit of 200. The new load replaces the 300 from SetUp
// in the same manager, which the inventory already points to.
TEST_F(GameOverPopup, AMultiplierBelowTwoHidesTheNumber) {
    loadMultiplier(199);
    CCZqPopupX* popup = ending();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->getControlX("<_imgNum>multiple"), nullptr);
    EXPECT_FALSE(popup->getControlX("<_imgNum>multiple")->isVisible());
}

TEST_F(GameOverPopup, ASingleGameHidesTheRewardAndTheMultiplier) {
    cGlobal::sharedClass()->getRoomInfo()->cTeamFlag = 2;
    CCZqPopupX* popup = ending();
    ASSERT_NE(popup, nullptr);
    for (const char* name : {"<scene>reward", "<scene>multiple"}) {
        // The control must exist and be hidden; a layout without it would otherwise end in a null
        // call on the next line.
        ASSERT_NE(popup->getControlX(name), nullptr) << name;
        EXPECT_FALSE(popup->getControlX(name)->isVisible()) << name;
    }
}

}  // namespace
}  // namespace maptest
