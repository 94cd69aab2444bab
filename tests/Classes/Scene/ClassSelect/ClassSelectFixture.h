#pragma once
// The channel select screen over the suite's layouts: one champion league (7) of season 1 and
// one jackpot league (8) of season 2 in the data tables, a lobby player, the engine's settings
// store in a temporary folder (reopened by the tests), a fixed device clock and the network
// client on a loopback game peer. Time moves only by frames.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Classes/Util/Data/DataTestSupport.h"
#include "Classes/Util/PeerLink.h"
#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqUILayer.h"
#include "model/League/cLeagueManager.h"
#include "screens/Lobby/cClassSelectScene.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CLua.h"
#include "screens/Script/CScriptMgr.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/CLocalizeManager.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/Mission/cBuffSystemManager.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cTutorialManager.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "support/LayerLinks.h"
#include "screens/ClassSelect/SeedLayerItem.h"
#include "support/SceneTransition.h"
#include "support/ScopedRestore.h"
#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"
#include "support/TestRoot.h"

namespace classselect {

// 14 November 2023, 11:00 UTC.
constexpr int64_t kEleven = 1699959600;
constexpr int kChampionLeague = 7;
constexpr int kJackpotLeague = 8;
constexpr int kJackpotFeeGroup = 30;

class ClassSelectTest : public ::testing::Test {
    // The screens' wiring of the app's start-up (cLayerLinks::Connect) for the fixture's life.
    testsupport::LayerLinks m_layerLinks;

protected:
    void SetUp() override {
        engine::Director::getInstance();
        cGlobal* g = cGlobal::sharedClass();
        gGlobal = g;  // as the start-up sets it: the table checks read the tables through it
        g->setDeviceClock([this] { return now; });
        loadLeagueTables();
        testsupport::resetFileUtils();
        // The settings live in the fixture's own folder, from the first read of them on.
        engine::UserDefault::destroyInstance();
        engine::FileUtils::getInstance()->setWritablePath(settingsDir.path() + "data");
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/classselect"));
        ZqFileUtils::ClearSearchPath();
        cStringTable::sharedClass()->setEntries({{"unused", "unused"}});
        CLua::sharedClass();
        scenes = cSceneManager::sharedClass();
        scenes->setUseDelayChangeScene(false);
        scenes->RestoreScene(SCENE_NONE);
        ASSERT_TRUE(link.connect());
        cGlobal::sharedClass()->setRgnInfo(std::make_unique<CRgnInfo>());
        me()->userUID = 77;
        me()->UNum = 5;
        NEWBIE_MAX_LEVEL = 5;
        MAX_PLAYER_LEVEL = 20;  // with no level table every player is of this level
        feature(LOCALIZE_WEND_FUNCID_SOCIAL_POINT_RP_DEFENCE, true);
        feature(LOCALIZE_WEND_FUNCID_CHAMPION_LEAGUE, true);
        feature(LOCALIZE_MORVANE_FUNCID_PK_VIP, true);
        feature(LOCALIZE_MORVANE_FUNCID_PK_VVIP, true);
        // The start-up names its own font; the labels here use a system one.
        CCZqUILayer::s_defaultFontName = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
    }
    void TearDown() override {
        link.stop();
    }

    static void feature(eLOCALIZE_FUNCID id, bool on) { CLocalizeManager::sharedClass()->setServerFuncEnable(id, on); }
    static USERINFO* me() { return cGlobal::sharedClass()->GetMyPlayerInfoInLobby()->GetUserInfo(); }
    static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    // The settings store as the next run finds it.
    static engine::UserDefault* reopened() {
        engine::UserDefault::destroyInstance();
        return engine::UserDefault::getInstance();
    }

    // Champion league 7 in season 1, jackpot league 8 in season 2; both open 10:00 to 10:30.
    void loadLeagueTables() {
        datatest::ContentRoot root;
        cGlobal::sharedClass()->getInventory()->setRondelItemManager(&tables);
        RondelItemManager* items = &tables;
        CHAMPION_INFO champion{};
        champion.leagueId = kChampionLeague;
        champion.loseCondition = 3;
        champion.openTimekey = 9;
        champion.entranceCurrencyType = 5;
        champion.entranceCost = 500;
        champion.freeEntrance = 3;
        std::strcpy(champion.challengeTitle, "title7");
        root.putRecords("Data/ci.dat", std::vector<CHAMPION_INFO>{champion});
        ASSERT_TRUE(items->LoadChampionInfo("Data/ci.dat"));
        CHAMPION_SEASON season{};
        season.seasonId = 1;
        season.leagueGroupId = 70;
        season.startTime = 20231101000000LL;
        season.endTime = 20231201000000LL;
        root.putRecords("Data/cs.dat", std::vector<CHAMPION_SEASON>{season});
        ASSERT_TRUE(items->LoadChampionSeason("Data/cs.dat"));
        root.putRecords("Data/cg.dat", std::vector<CHAMPION_LEAGUE_GROUP>{{70, kChampionLeague}});
        ASSERT_TRUE(items->LoadChampionLeagueGroup("Data/cg.dat"));
        root.putRecords("Data/ct.dat", std::vector<CHAMPION_MAP_OPEN_TIME>{{9, 10, 0, 10, 30}});
        ASSERT_TRUE(items->LoadChampionMapOpenTime("Data/ct.dat"));

        JACKPOT_CHAMPION_INFO jackpot{};
        jackpot.leagueId = kJackpotLeague;
        jackpot.loseCondition = 2;
        jackpot.openTimekey = 9;
        jackpot.entranceCurrencyType = 2;
        jackpot.entranceCost = 40;
        jackpot.freeEntrance = 0;
        jackpot.gameAttendanceFeeKey = kJackpotFeeGroup;  // its rows only where a test loads them
        root.putRecords("Data/ji.dat", std::vector<JACKPOT_CHAMPION_INFO>{jackpot});
        ASSERT_TRUE(items->LoadJackpotChampionInfo("Data/ji.dat"));
        JACKPOT_CHAMPION_SEASON js{};
        js.seasonId = 2;
        js.leagueGroupId = 80;
        js.startTime = 20231101000000LL;
        js.endTime = 20231201000000LL;
        root.putRecords("Data/js.dat", std::vector<JACKPOT_CHAMPION_SEASON>{js});
        ASSERT_TRUE(items->LoadJackpotChampionSeason("Data/js.dat"));
        root.putRecords("Data/jg.dat", std::vector<CHAMPION_LEAGUE_GROUP>{{80, kJackpotLeague}});
        ASSERT_TRUE(items->LoadJackpotChampionLeagueGroup("Data/jg.dat"));
        root.putRecords("Data/jt.dat", std::vector<CHAMPION_MAP_OPEN_TIME>{{9, 10, 0, 10, 30}});
        ASSERT_TRUE(items->LoadJackpotChampionMapOpenTime("Data/jt.dat"));
    }

    // The server's season records: the current seasons 1 and 2.
    static void startSeasons() {
        cLeagueManager* leagues = cLeagueManager::sharedClass();
        ChampionSeason champion{1, 0, 0, 0};
        ChampionSeasonInfoWrapper* c = leagues->createSeasonInfo(LEAGUE_SEASON_CHAMPION);
        c->setSeasonInfo(&champion);
        ASSERT_EQ(leagues->setSeasonInfo(LEAGUE_SEASON_CHAMPION, c), 0);
        Jackpot_ChampionSeason jackpot{};
        jackpot._curSeasonId = 2;
        ChampionSeasonInfoWrapper* j = leagues->createSeasonInfo(LEAGUE_SEASON_JACKPOT);
        j->setSeasonInfo(&jackpot);
        ASSERT_EQ(leagues->setSeasonInfo(LEAGUE_SEASON_JACKPOT, j), 0);
    }
    // The player's run of a league of the current season.
    static void run(int type, int league, int participated, bool active, int seed = 0) {
        Jackpot_ChampionLeague record{};
        record._seasonId = type == LEAGUE_SEASON_CHAMPION ? 1 : 2;
        record._leagueId = league;
        record._participateCount = participated;
        record._bActive = active ? 1 : 0;
        record._winCount = 2;
        record.seedType = seed;
        ChampionLeagueInfoWrapper* w = cLeagueManager::sharedClass()->createLeagueInfo(type);
        w->setLeagueInfo(&record);
        if (cLeagueManager::sharedClass()->setLeagueInfo(type, w) != 0) delete w;
    }

    cClassSelectScene* enterChannels() {
        scenes->ChangeScene(SCENE_CLASS_SELECT);
        testsupport::finishSceneTransition();
        return dynamic_cast<cClassSelectScene*>(scenes->getCurScene());
    }
    // The channel items the scene laid out (in its list or its panel), by seed.
    static std::map<int, SeedLayerItemValue*> seedItems(engine::Node* scene) {
        std::map<int, SeedLayerItemValue*> found;
        std::vector<engine::Node*> open = {scene};
        while (!open.empty()) {
            engine::Node* node = open.back();
            open.pop_back();
            if (auto* item = dynamic_cast<SeedLayerItemValue*>(node)) found[item->getSeedType()] = item;
            for (engine::Node* child : node->getChildren()) open.push_back(child);
        }
        return found;
    }
    static std::string label(CCZqUILayer* layer, const char* name) {
        CCZqFont* font = layer ? layer->getControlAsCCZqFont(name) : nullptr;
        return font ? font->getText().c_str() : std::string("<missing>");
    }
    static bool visible(CCZqUILayer* layer, const char* name) {
        engine::Node* node = layer ? layer->getControl(name) : nullptr;
        return node && node->isVisible();
    }
    // The body texts of the message boxes on the current scene, oldest first.
    std::vector<std::string> boxTexts() const {
        std::vector<std::string> texts;
        if (cSceneBase* scene = scenes->getCurScene())
            for (engine::Node* child : scene->getChildren())
                if (auto* box = dynamic_cast<cMessageBox*>(child)) texts.push_back(box->getBodyText());
        return texts;
    }

    int64_t now = kEleven;
    RondelItemManager tables;
    testsupport::ScopedRestore<std::string> savedFont{CCZqUILayer::s_defaultFontName};
    testsupport::ScopedRestore<decltype(NEWBIE_MAX_LEVEL)> savedNewbieMax{NEWBIE_MAX_LEVEL};
    testsupport::ScopedRestore<decltype(MAX_PLAYER_LEVEL)> savedPlayerMax{MAX_PLAYER_LEVEL};
    testsupport::ScopedRestore<decltype(GAMELOSE_RP_VALUE)> savedLoseRP{GAMELOSE_RP_VALUE};
    testsupport::TempDir settingsDir;
    cSceneManager* scenes = nullptr;
    popuptest::PeerLink link;
};

}  // namespace classselect
