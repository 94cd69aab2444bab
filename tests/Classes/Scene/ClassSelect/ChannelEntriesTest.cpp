// The channel screen's other entries and its automatic-match panel: the treasure-hunt button's
// looks and command, the collection-event button, the treasure tutorial's answer, the map of
// the day that the league items read from the rotation, and what the screen's end clears.
#include "ClassSelectFixture.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqSprite.h"
#include "screens/Card/cCollectionScene.h"
#include "screens/ClassSelect/SeedLayerItem.h"
#include "screens/League/cTreasureSelectScene.h"
#include "model/Account/CEnableMapInfo.h"
#include "model/Account/cTreasureExternInfo.h"
#include "model/Data/GlobalDataManager.h"
#include "model/Data/GlobalDataRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/OptionGroupCodes.h"
#include "model/cUtil.h"

namespace classselect {
namespace {

// Enters the channel screen under prepared option tables, treasure records and map rotations,
// sends it button commands, and checks the scene, boxes and controls that result. Most of the
// state sits in shared objects such as cGlobal, the treasure info and the league manager, so the
// fixture resets or refills what a test depends on. Tests that care about options call loadOptions
// before entering the screen. Where a button's looks are compared under two states, the screen is
// entered again and its controls are looked up anew.
constexpr int kMaxTodayPvp = 166;

// Adds an option table and treasure helpers to the class select fixture. The table belongs to the
// fixture object, so each test gets its own, and a test that skips loadOptions runs with it
// unfilled.
class ChannelEntries : public ClassSelectTest {
protected:
    void SetUp() override {
        ClassSelectTest::SetUp();
        // Drops the shared treasure info so that a defence or attack count from an earlier test
        // cannot carry over. The base set-up runs first.
        cTreasureExternInfo::purgeSharedClass();
        cGlobal::sharedClass()->getInventory()->setGlobalDataManager(&options);
    }
    void TearDown() override {
        ClassSelectTest::TearDown();
    }
    // The option tables with automatic matching on or off and three PvP attacks a day.
    void loadOptions(bool autoMatch) {
        {
            // The data files belong to this temporary root, so loading has to happen inside the
            // block, while root still exists.
            datatest::ContentRoot root;
            root.putRecords("Data/Option.dat", std::vector<int64_t>(GlobalDataManager::kOptionCount, 0));
            std::vector<stOption_Group> groups;
            groups.push_back({static_cast<int16_t>(OG_RP_MATCHING), static_cast<int16_t>(OPT_AutoMatchingTicket_OnOff),
                              autoMatch ? 1 : 0});
            // Fills the table up to OptionGroupDefineCount records. The ids 1001, 1002 and so on
            // keep the filler apart from the one real group above.
            for (int i = 1; i < OptionGroupDefineCount; ++i)
                groups.push_back({static_cast<int16_t>(1000 + i), 0, 0});
            root.putRecords("Data/Option_Group.dat", groups);
            // A null result means the load succeeded. A failed ASSERT here leaves only this
            // helper, not the test that called it, which then carries on with unfilled options.
            ASSERT_EQ(options.LoadDataFile("Data/Option.dat", "Data/SeedCfg.dat", "Data/ConWin.dat",
                                           "Data/Option_Group.dat"),
                      nullptr);
        }
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/classselect"));
        ZqFileUtils::ClearSearchPath();
        // The option file above holds nothing but zeros, so the daily attack limit is forced in
        // afterwards: option 166 becomes 3.
        options.SetForceOptionData({_OPTION_DATA{kMaxTodayPvp, 3}});
    }
    static CCZqSprite* treasureFace(cClassSelectScene* scene) {
        auto* button = dynamic_cast<CCZqMenuItemSprite*>(scene->getChannelLayer()->getControl("<btn>treasurehunt"));
        return button ? button->getNormalSprite() : nullptr;
    }
    static std::string sceneOf(CCZqSprite* sprite) {
        const char* name = sprite ? sprite->getSceneName(sprite->aniGetDrawingNo()) : nullptr;
        return name ? name : "<none>";
    }
    // A running defence of three cards and a dice that the inventory holds, ending at end.
    static void defend(int64_t end, bool sellOne) {
        TREASURE_LOGIN_INFO info{};
        info.treasureDefUser.defRewardFlag = 1;
        info.treasureDefUser.defRewardTime = end;
        cInventory* inventory = cGlobal::sharedClass()->getInventory();
        for (int i = 0; i < 4; ++i) {
            const int64_t uid = 500 + i;
            // Each registered entry takes 16 bytes and holds its item uid in the last 8. Uids 500
            // to 503 therefore land at offsets 8, 24, 40 and 56. memcpy writes into the raw bytes
            // without relying on their alignment.
            std::memcpy(info.treasureDefUser.pvpSelectTreasureDefInfo.bytes + 16 * i + 8, &uid, sizeof uid);
            if (sellOne && i == 2) continue;
            stRONDEL_ITEM item{};
            item.OwnedItemUID = uid;
            inventory->AddItem(&item, false);
        }
        // The record goes in as a whole. Everything not set above is zero, including the attack
        // user's pvpDayCount.
        cTreasureExternInfo::sharedClass()->setTreasureLoginInfo(info);
    }

    GlobalDataManager options;
};

TEST_F(ChannelEntries, TheTreasureButtonShowsAnOpenAttackAndAWaitingDefenceReward) {
    loadOptions(false);
    cTreasureExternInfo* treasure = cTreasureExternInfo::sharedClass();
    // Reaches the limit of 3 from loadOptions, so no attack is open, and no defence is registered
    // either. The button has no reason to stand out.
    treasure->getTreasureLoginInfo()->treasureAttUser.pvpDayCount = 3;  // all of today's attacks used
    cClassSelectScene* scene = enterChannels();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(sceneOf(treasureFace(scene)), "button");
    CCZqLayer* mark = scene->getChannelLayer()->getControlAsCCZqLayer("<layer>event_treasure_1");
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->getChildren().empty());
    // The first entry's transition has to end before the screen is entered a second time.
    testsupport::finishSceneTransition();

    treasure->getTreasureLoginInfo()->treasureAttUser.pvpDayCount = 2;
    defend(now - 1, false);
    // Enters again instead of looking at the old screen, so the button and its mark are built from
    // the changed treasure info.
    scene = enterChannels();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(sceneOf(treasureFace(scene)), "btn_treasurehunt2");
    EXPECT_TRUE(treasureFace(scene)->aniGetPlayLoop());
    mark = scene->getChannelLayer()->getControlAsCCZqLayer("<layer>event_treasure_1");
    ASSERT_EQ(mark->getChildren().size(), 1u);
    EXPECT_TRUE(dynamic_cast<CCZqSprite*>(mark->getChildren().front())->aniGetPlayLoop());
}

TEST_F(ChannelEntries, ADefenceRewardNeedsTheEndPassedAndEveryRegisteredItemStillOwned) {
    cTreasureExternInfo* treasure = cTreasureExternInfo::sharedClass();
    EXPECT_FALSE(treasure->IsDefending());  // nothing registered
    defend(now + 60, false);
    EXPECT_TRUE(treasure->IsDefending());
    EXPECT_FALSE(treasure->IsDefendRewardAvailable());  // still running
    defend(now, false);
    EXPECT_FALSE(treasure->IsDefendRewardAvailable());  // ends at this second: not before it
    defend(now - 1, false);
    EXPECT_TRUE(treasure->IsDefendRewardAvailable());
    // 502 is the third of the four registered uids. Losing a single item ends the defence, and the
    // reward goes with it although the end time has already passed.
    cGlobal::sharedClass()->getInventory()->DelItem(502);
    EXPECT_FALSE(treasure->IsDefending());
    EXPECT_FALSE(treasure->IsDefendRewardAvailable());
    treasure->ClearTreasureDefUser();
    const int32_t flag = treasure->getTreasureLoginInfo()->treasureDefUser.defRewardFlag;
    EXPECT_EQ(flag, 0);
}

TEST_F(ChannelEntries, TheTreasureCommandWaitsForTheModesLoginData) {
    cClassSelectScene* scene = enterChannels();
    ASSERT_NE(scene, nullptr);
    cStringTable::sharedClass()->setEntries({{"s7921", "Treasure data not ready"}});
    scene->OnCommand(nullptr, const_cast<char*>("<btn>treasurehunt"));
    // Without the login data the command only raises the box and the screen stays where it is.
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_CLASS_SELECT);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Treasure data not ready"});

    // Only the received flag is set and no treasure data is supplied, so the flag alone decides
    // whether the command goes through.
    cTreasureExternInfo::sharedClass()->setReceiveTreasureLoginInfo(true);
    scene->OnCommand(nullptr, const_cast<char*>("<btn>treasurehunt"));
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_TREASURE_SELECT);
}

TEST_F(ChannelEntries, TheEventButtonOpensTheCollectionAndComesBackHere) {
    cClassSelectScene* scene = enterChannels();
    ASSERT_NE(scene, nullptr);
    scene->OnCommand(nullptr, const_cast<char*>("<btn>event"));
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_COLLECTION);
    // The collection scene takes the trip's flag on its start and opens on the notice tab; the
    // channel screen waits on the back-navigation list.
    EXPECT_FALSE(cGlobal::sharedClass()->getIsCollectionSceneMove());
    auto* collection = dynamic_cast<cCollectionScene*>(scenes->GetSceneBase(SCENE_COLLECTION));
    ASSERT_NE(collection, nullptr);
    EXPECT_EQ(collection->getCurrentTab(), 1);
    ASSERT_FALSE(cGlobal::sharedClass()->getPrevSceneList()->empty());
}

TEST_F(ChannelEntries, TheTreasureTutorialsYesOpensTheStageTab) {
    auto* treasure = dynamic_cast<cTreasureSelectScene*>(scenes->GetSceneBase(SCENE_TREASURE_SELECT));
    ASSERT_NE(treasure, nullptr);
    treasure->setTab(cTreasureSelectScene::TAB_PVP);
    {
        // The treasure tutorial's row, with no clear check: it counts as cleared.
        datatest::ContentRoot root;
        // Everything but the index stays zero.
        TUTORIAL_REWARD_INFO row{};
        row.tutorialIndex = TUTORIAL_TREASURE;
        root.putRecords("Data/tutorial.dat", std::vector<TUTORIAL_REWARD_INFO>{row});
        ASSERT_TRUE(tables.LoadTutorialReward("Data/tutorial.dat"));
    }
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/classselect"));
    ZqFileUtils::ClearSearchPath();
    cClassSelectScene* scene = enterChannels();
    ASSERT_NE(scene, nullptr);
    // Checked before the command so that a missing box below points to the screen and not to the
    // tutorial table.
    ASSERT_TRUE(cUtil::NeedToShowTreasureTutorialPopup());
    // A press on the background is enough to raise the tutorial question while it is due.
    scene->OnCommand(nullptr, const_cast<char*>("<btn>bg"));
    auto* box = dynamic_cast<cMessageBox*>(
        cPopUpManager::sharedClass()->getInstantPopupByTag(cClassSelectScene::tagTreasureTutorial));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->sendCommand("<btn>yesBtn"));
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_TREASURE_SELECT);
    EXPECT_TRUE(cGlobal::sharedClass()->getTreasureTutorial());
}

TEST_F(ChannelEntries, LeavingTheScreenClearsTheCardComparison) {
    cClassSelectScene* scene = enterChannels();
    ASSERT_NE(scene, nullptr);
    // Set after the screen has been entered, so only leaving it can account for the cleared values
    // below.
    cGlobal::sharedClass()->setCCMInfo({true, 3});
    scenes->ChangeScene(SCENE_LOBBY);
    // The clearing is checked once the transition has ended, not right after the scene change is
    // requested.
    testsupport::finishSceneTransition();
    EXPECT_FALSE(cGlobal::sharedClass()->getCCMInfo().bUse);
    EXPECT_EQ(cGlobal::sharedClass()->getCCMInfo().CCMtype, 0);
    EXPECT_TRUE(seedItems(scene).empty());
}

TEST_F(ChannelEntries, TheLeagueMapComesFromTodaysRotationForTheLeaguesSeed) {
    startSeasons();
    cLeagueManager* leagues = cLeagueManager::sharedClass();
    std::multimap<int, MAP_ROTATION_IN_DAY>* rotation = cGlobal::sharedClass()->getMapRotationInDay();
    // Builds one day's rotation for a seed with a single map kind switched on. A negative onKind
    // leaves every flag at zero.
    auto entry = [](int seed, int onKind) {
        MAP_ROTATION_IN_DAY r{};
        r.seedType = seed;
        if (onKind >= 0) r.mapKind[onKind] = 1;
        return r;
    };
    // The rotation has not been filled yet, so this is the fallback value. The later comparisons
    // with it mean that no entry applied.
    const int selected = leagues->getCurrentLeagueMapKind(LEAGUE_SEASON_CHAMPION, kChampionLeague);
    // The key is the day counted from today: 0 is today and 1 is tomorrow.
    rotation->emplace(1, entry(6, 9));  // tomorrow's does not count
    // Today's entry is for seed 4, while the champion league looks for seed 6, so the champion
    // keeps its fallback and only the jackpot league picks up 11.
    rotation->emplace(0, entry(4, 11));
    EXPECT_EQ(leagues->getCurrentLeagueMapKind(LEAGUE_SEASON_CHAMPION, kChampionLeague), selected);
    EXPECT_EQ(leagues->getCurrentLeagueMapKind(LEAGUE_SEASON_JACKPOT, kJackpotLeague), 11);  // no run: seed 4
    rotation->emplace(0, entry(6, -1));
    EXPECT_EQ(leagues->getCurrentLeagueMapKind(LEAGUE_SEASON_CHAMPION, kChampionLeague), selected);  // no flag set
    // Removes the flagless seed 6 entry, which shares key 0 and could otherwise be found ahead of
    // the new one.
    rotation->clear();
    MAP_ROTATION_IN_DAY two = entry(6, 14);
    // Kinds 3 and 14 are both on, and the lower one is expected. Kind 0 is lower still but holds
    // 2, so it is passed over and the answer is 3.
    two.mapKind[3] = 1;
    two.mapKind[0] = 2;  // only 1 counts
    rotation->emplace(0, two);
    EXPECT_EQ(leagues->getCurrentLeagueMapKind(LEAGUE_SEASON_CHAMPION, kChampionLeague), 3);

    // A jackpot run of seed 5 reads seed 5's rotation.
    rotation->emplace(0, entry(5, 16));
    // The run's seed of 5 replaces the seed 4 that the jackpot league used without a run, so the
    // same call now answers 16.
    run(LEAGUE_SEASON_JACKPOT, kJackpotLeague, 1, true, 5);
    EXPECT_EQ(leagues->getCurrentLeagueMapKind(LEAGUE_SEASON_JACKPOT, kJackpotLeague), 16);
}

TEST_F(ChannelEntries, WithAutomaticMatchingTheItemsSitInThePanelAndAreFoundThere) {
    loadOptions(true);
    ASSERT_TRUE(cGlobal::sharedClass()->CheckAutoMatchOn());
    cClassSelectScene* scene = enterChannels();
    ASSERT_NE(scene, nullptr);
    auto* scroll = scene->getChannelLayer()->getControlAsCCZqScrollLayer("<scroll>channel");
    ASSERT_NE(scroll, nullptr);
    // With matching on, the scroll list holds one panel, and the seed items hang in the panel's
    // named holders instead of in the list.
    auto* panel = dynamic_cast<CCZqUILayer*>(scroll->getItemByTag(cClassSelectScene::tagSeedPanel));
    ASSERT_NE(panel, nullptr);
    const auto items = seedItems(scene);
    ASSERT_EQ(items.count(0), 1u);
    // The panel is shut: the normal items' enter buttons take no touch.
    auto* enter = dynamic_cast<engine::MenuItem*>(items.at(0)->getEnterButton());
    ASSERT_NE(enter, nullptr);
    EXPECT_FALSE(enter->isEnabled());
    EXPECT_EQ(items.at(0)->getParent(), panel->getControl("<_layer>econo"));
    EXPECT_EQ(items.at(6)->getParent(), panel->getControl("<_layer>champion"));
    EXPECT_EQ(scroll->getItemByTag(0), nullptr);  // not in the list itself
    // The button number is not the key in the item map: 5 leads to the item under 6, while 0 leads
    // to 0. Do not use one in place of the other.
    EXPECT_EQ(scene->GetSeedButton(5), items.at(6));
    EXPECT_EQ(scene->GetSeedButton(0), items.at(0));
    // The shut panel's end sizes the list to its widest holder, the champion's.
    for (int i = 0; i < 40; ++i) engine::Director::getInstance()->mainLoop(0.05f);
    engine::Node* champion = panel->getControl("<_layer>champion");
    ASSERT_NE(champion, nullptr);
    // The content ends at the champion holder's right edge. A holder at x 900 that is 300 wide
    // would give a width of 1200.
    EXPECT_FLOAT_EQ(scroll->getContainer()->getContentSize().width,
                    champion->getPositionX() + champion->getContentSize().width);
}

}  // namespace
}  // namespace classselect
