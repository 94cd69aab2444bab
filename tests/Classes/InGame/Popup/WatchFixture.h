#pragma once
// The emoticon, cheer-up and watching popups on the decision fixture: a board whose first HUD
// exists (the emoticon option's button), the match's CSceneGame as the scene that sends chat
// lines, option tables for prices and gauges, and the clock stepped in 0.1 s frames.
#include <cstring>
#include <string>
#include <vector>

#include "DecisionFixture.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/CUIHud.h"
#include "model/Account/cInventory.h"
#include "model/Data/GlobalDataManager.h"
#include "model/Data/GlobalDataRecords.h"
#include "engine/Director.h"

namespace ingamepopup {

// A board with a bare first HUD.
class HudBoard : public CObjectBoard {
public:
    static HudBoard* make() {
        auto* board = new HudBoard;
        board->init();
        CUIHud* hud = CUIHud::node();
        if (hud) hud->retain();  // held here, not on a stage
        board->m_huds[0] = hud;
        return board;
    }
    ~HudBoard() override {
        if (m_huds[0]) m_huds[0]->release();
        m_huds[0] = nullptr;
    }
};

class Watch : public Decision {
protected:
    void SetUp() override {
        Decision::SetUp();
        if (HasFatalFailure()) return;
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups/watch"));
        ZqFileUtils::ClearSearchPath();
        hudBoard = HudBoard::make();
        g_pObjBoard = hudBoard;
        game = CSceneGame::node();
        ASSERT_NE(game, nullptr);
        game->retain();
        engine::Director::getInstance()->getRunningScene()->addChild(game);
        CInGameData::sharedClass()->setSceneGame(game);
        game->addChild(hudBoard);  // the launchers hang the popups on the board's parent
        // The popups find the map process on the match scene.
        map->removeFromParent();
        game->addChildWithZorderTag(map, CSceneGame::ZORDER_BOARD, CSceneGame::tagSCENE_MAP_PROCESS);
        cGlobal::sharedClass()->setDeviceClock([this] { return clockSeconds; });
    }
    void TearDown() override {
        CInGameData::sharedClass()->setSceneGame(match);
        if (map) map->removeFromParent();
        if (game) {
            game->removeFromParent();
            game->release();
        }
        game = nullptr;
        g_pObjBoard = board;
        if (hudBoard) {
            hudBoard->removeFromParent();
            hudBoard->release();
        }
        hudBoard = nullptr;
        cGlobal::sharedClass()->setDeviceClock(nullptr);
        cGlobal::sharedClass()->getInventory()->setGlobalDataManager(nullptr);
        cGlobal::sharedClass()->setWatchingObserveGame(false);
        Decision::TearDown();
    }
    // Option tables: group values {group, code, value} and option 49 of table 0.
    void options(std::vector<stOption_Group> groups, int64_t option49) {
        std::vector<int64_t> values(GlobalDataManager::kOptionCount, 0);
        values[49] = option49;
        data.write("Data/Option.dat", bytesOf(values));
        // The table holds exactly 142 rows: the given ones, then neutral fillers.
        for (int16_t code = 0; groups.size() < 142; ++code) groups.push_back({1, code, 0});
        data.write("Data/Option_Group.dat", bytesOf(groups));
        ZqFileUtils::ClearSearchPath();
        const char* failed =
            optionTables.LoadDataFile("Data/Option.dat", "Data/SeedCfg.dat", "Data/none.dat", "Data/Option_Group.dat");
        ASSERT_EQ(failed, nullptr) << failed;
        cGlobal::sharedClass()->getInventory()->setGlobalDataManager(&optionTables);
    }
    static void step(float seconds) {
        for (int i = static_cast<int>(seconds * 10 + 0.5f); i > 0; --i) engine::Director::getInstance()->mainLoop(0.1f);
    }
    static void texts(const std::map<std::string, std::string>& entries) { cStringTable::sharedClass()->setEntries(entries); }

    HudBoard* hudBoard = nullptr;
    CSceneGame* game = nullptr;
    GlobalDataManager optionTables;
    int64_t clockSeconds = 1700000000;
};

}  // namespace ingamepopup
