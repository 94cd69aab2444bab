// The tutorial manager: the group step and due tutorial, the cleared and flow tests, starting
// in-game and out-game tutorials, the guide scripts, the dummy items and the reward rows.
#include "PopupFixture.h"

#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "screens/InGame/CSceneGame.h"
#include "screens/Script/CLua.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cInventory.h"
#include "model/Account/cJewelManager.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "screens/Common/cMessageBox.h"
#include "model/cTutorialManager.h"
#include "screens/Common/cTutorialRewardPopup.h"
#include "engine/Node.h"
#include "support/HeldRef.h"

using namespace popuptest;

namespace {

// The contents group given to the test player. The group rows carry the same number in their first
// column, which ties them to this player.
constexpr int kGroup = 3;
// A field of a packed record as a plain value (never a reference into the record).
#define value(field) (static_cast<std::remove_cv_t<std::remove_reference_t<decltype(field)>>>(field))

// A tutorial info record with its fields at their offsets.
TUTORIAL_REWARD_INFO tutorial(int id, int mapKind, int rewardKind = -1, int64_t amount = 0, int rewardItem = -1,
                              int clearCheck = 1, const char* title = "tt", const char* body = "tb") {
    // The record is zeroed first, so fields not set below read as 0. The rest is copied to fixed
    // byte offsets, which also avoids unaligned writes such as the 8-byte amount at offset 44.
    // Title and body start 16 bytes apart (4 and 20, with the map kind at 36), so each holds at
    // most 15 characters and its terminator. A change to the record layout must be followed here
    // by hand.
    TUTORIAL_REWARD_INFO r;
    std::memset(&r, 0, sizeof(r));
    r.tutorialIndex = id;
    auto* bytes = reinterpret_cast<uint8_t*>(&r);
    std::memcpy(bytes + 4, title, std::strlen(title) + 1);
    std::memcpy(bytes + 20, body, std::strlen(body) + 1);
    std::memcpy(bytes + 36, &mapKind, 4);
    std::memcpy(bytes + 40, &rewardKind, 4);
    std::memcpy(bytes + 44, &amount, 8);
    std::memcpy(bytes + 52, &rewardItem, 4);
    std::memcpy(bytes + 92, &clearCheck, 4);
    return r;
}

// Gives each test a fresh manager, a player in group 3 and small tutorial tables loaded from files
// in the test directory. The group runs 36, 23, 53 and starts with nothing cleared, so 36 is due
// when a test body begins.
class TutorialManagerTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        // The shared managers outlive a single test; dropping them here keeps a clear list or
        // dummy item from an earlier test out of this one.
        cTutorialManager::purgeSharedClass();
        cJewelManager::purgeSharedClass();
        gGlobal = cGlobal::sharedClass();
        inventory()->setRondelItemManager(&items);
        inventory()->setSkillManager(&skills);
        USERINFO user;
        std::memset(&user, 0, sizeof(user));
        user.GroupContents.Group = kGroup;
        gGlobal->SetMyPlayerInfo(&user);
        // Rows 53, 99 and 5 have clear-check 0, the others 1. Row 5 has map kind 5 and carries
        // both a currency reward (kind 2, amount 300) and item 7001; the other rows give nothing.
        // The group rows hold group, step and tutorial, so {3, 2, 23} makes 23 the second step of
        // group 3.
        putTables({tutorial(23, 30), tutorial(33, 30), tutorial(36, 0), tutorial(53, 30, -1, 0, -1, 0),
                   tutorial(5, 5, 2, 300, 7001, 0), tutorial(54, 30), tutorial(99, 30, -1, 0, -1, 0)},
                  {{kGroup, 1, 36}, {kGroup, 2, 23}, {kGroup, 3, 53}});
        mgr = cTutorialManager::sharedClass();
        // Has to come after the tables are loaded and the player's group is set, since the current
        // step is worked out from both.
        mgr->initCurrentTutorialGroup();
    }
    void TearDown() override {
        if (CLua::hasSharedClass()) CLua::release();
        if (gGlobal) {
            // The inventory was given pointers to members of this fixture, so they are taken out
            // before those members are destroyed.
            inventory()->setRondelItemManager(nullptr);
            inventory()->setSkillManager(nullptr);
        }
        PopupTest::TearDown();
        gGlobal = nullptr;
    }
    static cInventory* inventory() { return gGlobal->getInventory(); }
    void putTables(const std::vector<TUTORIAL_REWARD_INFO>& infos, const std::vector<std::vector<int32_t>>& groups) {
        m_dir.write("Data/tutorial.dat", std::string(reinterpret_cast<const char*>(infos.data()),
                                                     infos.size() * sizeof(TUTORIAL_REWARD_INFO)));
        std::string bytes;
        // Takes 12 bytes, three 32-bit numbers, from each row; a row with fewer than three would
        // be read past its end.
        for (const auto& g : groups) bytes.append(reinterpret_cast<const char*>(g.data()), 12);
        m_dir.write("Data/group.dat", bytes);
        ZqFileUtils::ClearSearchPath();
        ASSERT_TRUE(items.LoadTutorialReward("Data/tutorial.dat"));
        ASSERT_TRUE(items.LoadInteractiveTutorialGroup("Data/group.dat"));
    }
    // Clears the three tutorials of the group, which finishes it. Tutorials outside the group,
    // such as 33 and 99, stay out of the list.
    void clearAll() {
        for (int id : {36, 23, 53}) mgr->insertClearTutorial(id);
    }

    RondelItemManager items;
    SkillManager skills;
    cTutorialManager* mgr = nullptr;
};

// Walks the group from 36 through 23 to 53 and past its end. After each clear the manager must
// name the next tutorial without being initialised again.
TEST_F(TutorialManagerTest, TheStepFollowsTheClearListThroughTheGroup) {
    EXPECT_EQ(mgr->getCurrentTutorialGroup(), 1);
    EXPECT_EQ(mgr->getCurrentGroupTutorialIdx(), 36);
    EXPECT_TRUE(mgr->canTutorialGroupPlayTutorial());  // a practice play
    EXPECT_EQ(mgr->getPlaygameTutorialIdxCurrentSet(), 36);
    EXPECT_FALSE(mgr->isPassCurrentTutorialGroup());

    mgr->insertClearTutorial(36);
    EXPECT_EQ(mgr->getCompleteTutorialIdx(), 36);
    EXPECT_EQ(mgr->getCurrentGroupTutorialIdx(), 23);
    EXPECT_FALSE(mgr->canTutorialGroupPlayTutorial());
    // 23 has map kind 30 where 36 has 0, and it is not a practice play, so there is no in-game
    // tutorial to offer at this step.
    EXPECT_EQ(mgr->getPlaygameTutorialIdxCurrentSet(), -1);

    mgr->insertClearTutorial(23);
    EXPECT_EQ(mgr->getCurrentGroupTutorialIdx(), 53);
    // In the lobby the last after-play guide also stands for the open-all-contents guide.
    EXPECT_TRUE(mgr->isMyTutorialSet(54));
    scenes->ChangeScene(SCENE_ROOM);
    EXPECT_FALSE(mgr->isMyTutorialSet(54));
    EXPECT_TRUE(mgr->isMyTutorialSet(53));

    mgr->insertClearTutorial(53);
    // A finished group reports step 0 and tutorial -1, so callers must not use either as a table
    // key.
    EXPECT_EQ(mgr->getCurrentTutorialGroup(), 0);
    EXPECT_TRUE(mgr->isAllClearMytutorialGroup());
    EXPECT_EQ(mgr->getCurrentGroupTutorialIdx(), -1);

    // Taking 23 out makes it due again although 53, a later step, is still cleared. The step is
    // the first one missing from the clear list and not a counter that moves forward.
    mgr->removeClearTutorial(23);
    EXPECT_EQ(mgr->getCurrentGroupTutorialIdx(), 23);
}

// All steps are cleared before the cheat goes on, so the false result comes from the cheat alone.
// Switching it off gives true again, which shows that the clear list was left as it was.
TEST_F(TutorialManagerTest, PlayCheatPutsEveryTutorialInTheFlowAndNeverFinishesTheGroup) {
    clearAll();
    mgr->SetPlayCheat(true);
    EXPECT_FALSE(mgr->isAllClearMytutorialGroup());
    for (int type : {23, 33, 36, 53, 99}) EXPECT_TRUE(mgr->CheckFlowTutorialIdx(type)) << type;
    mgr->SetPlayCheat(false);
    EXPECT_TRUE(mgr->isAllClearMytutorialGroup());
}

// Compares the same tutorials before and after the group is finished. The flow test asks whether a
// tutorial may run now, the cleared test whether it counts as done.
TEST_F(TutorialManagerTest, FlowAndClearedTestsDependOnTheGroupState) {
    // Group running: only the due tutorial of the group is in the flow; others always are.
    EXPECT_TRUE(mgr->CheckFlowTutorialIdx(36));
    EXPECT_FALSE(mgr->CheckFlowTutorialIdx(23));
    EXPECT_TRUE(mgr->CheckFlowTutorialIdx(33));
    EXPECT_FALSE(mgr->GetTutorialClear(99));  // clear-check 0 counts only once the group is done
    clearAll();
    // 99 was never put in the clear list. Its clear-check of 0 makes it count as done once 36, 23
    // and 53 are cleared.
    EXPECT_TRUE(mgr->GetTutorialClear(99));
    EXPECT_TRUE(mgr->GetTutorialClear(53));
    EXPECT_FALSE(mgr->GetTutorialClear(33));  // clear-check 1: the list decides
    EXPECT_FALSE(mgr->GetTutorialClear(77));  // no record
    mgr->insertClearTutorial(33);
    EXPECT_TRUE(mgr->GetTutorialClear(33));
    // A player whose contents group has no rows: nothing is in the flow.
    cGlobal::purgeSharedClass();
    // The old pointer belongs to the purged object, so it is fetched again. The new player has no
    // group set, while the manager keeps its clear list: 33 is refused for lack of group rows and
    // not for lack of progress.
    gGlobal = cGlobal::sharedClass();
    EXPECT_FALSE(mgr->CheckFlowTutorialIdx(33));
    EXPECT_EQ(mgr->getCurrentGroupTutorialIdx(), -1);
}

// With the match scene built, the in-game start and the first-tutorial offer tell it the kind.
class TutorialWithGameScene : public TutorialManagerTest {
protected:
    void SetUp() override {
        ownScenes = {SCENE_INGAME};
        TutorialManagerTest::SetUp();
        game = CSceneGame::node();
        // Holds a reference of the test's own, so the scene survives the base teardown and is
        // given up by the release after it.
        game->retain();
        scenes->AddScene(game);
    }
    // The base teardown runs first, so the scene is still a live object while the shared scene
    // state is taken down.
    void TearDown() override {
        TutorialManagerTest::TearDown();
        game->release();
    }
    CSceneGame* game = nullptr;
};

// Checks two routes into the match scene: starting tutorial 5 hands over 5, and answering yes to
// the first-tutorial offer hands over 0. The 5 left by the first route is what makes the later 0
// meaningful.
TEST_F(TutorialWithGameScene, TheMatchSceneLearnsTheTutorialKind) {
    clearAll();
    ASSERT_TRUE(mgr->playTutorial(5, false, false));
    EXPECT_EQ(game->getTutorialKind(), 5);
    mgr->endTutorial();
    cMessageBox* box = cMessageBox::ShowMessageBoxTutorialPopup(false);
    ASSERT_NE(box, nullptr);
    // The handler takes a plain char pointer, hence the cast; it must not write through it,
    // because the text is a literal.
    box->OnCommandTutorialPopup(nullptr, const_cast<char*>("<btn>yesBtn"));
    EXPECT_EQ(game->getTutorialKind(), 0);
}

// Follows tutorial 5 from start to end. Its record has a map kind of its own, which sends it to
// the loading scene with in-game scripting on instead of to an out-game guide.
TEST_F(TutorialManagerTest, AnInGameTutorialGoesToTheLoadingSceneOnItsMapAndBlocksASecondStart) {
    clearAll();
    ASSERT_TRUE(mgr->playTutorial(5, false, false));
    EXPECT_EQ(mgr->getCurrentTutorial(), 5);
    EXPECT_EQ(mgr->getTutorialGamePlay(), 5);
    int32_t mapKind = 0;
    // Copies the map kind out by offset rather than binding a reference to a field of the room
    // record.
    std::memcpy(&mapKind, reinterpret_cast<const char*>(gGlobal->getRoomInfo()) + offsetof(ROOMINFO, mapKind), 4);
    EXPECT_EQ(mapKind, 5);
    EXPECT_TRUE(CScriptMgr::sharedClass()->GetUseInGameScript());
    EXPECT_FALSE(CScriptMgr::sharedClass()->GetUseOutGameScript());
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_INGAMELOADING);
    EXPECT_TRUE(mgr->CheckReconnectMoveLobby());
    // Running: refused, nothing changes.
    EXPECT_FALSE(mgr->playTutorial(23, false, false));
    EXPECT_EQ(mgr->getCurrentTutorial(), 5);
    mgr->endTutorial();
    EXPECT_EQ(mgr->getCurrentTutorial(), -1);
    // Ending does two things: it frees the running slot (-1) and records 5 as the tutorial
    // completed last.
    EXPECT_EQ(mgr->getCompleteTutorialIdx(), 5);
    EXPECT_FALSE(mgr->CheckReconnectMoveLobby());
}

// Two reasons for a refusal with the same outcome: 23 has a record but 36 is due before it, and 77
// has no record. Neither may leave a running tutorial behind or change the scene.
TEST_F(TutorialManagerTest, ATutorialOutOfTheFlowOrWithoutARecordIsRefused) {
    EXPECT_FALSE(mgr->playTutorial(23, false, false));  // the group waits for 36
    EXPECT_FALSE(mgr->playTutorial(77, false, false));
    EXPECT_EQ(mgr->getCurrentTutorial(), -1);
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);
}

// Runs guide 33 from start to skip with a small Lua script that remembers the ids it receives, so
// the test can ask the script itself what it was told.
TEST_F(TutorialManagerTest, AnOutGameGuideLoadsItsFixedScriptWithItsKindAndShowsTheLayer) {
    clearAll();
    // Adding 0 makes Lua turn the id into a number, so the getters return a number even if the id
    // arrives as a string. The -1 shows whether Load has run.
    m_dir.write("Script/Guide/SocketJewelGuide.lua", "loaded = -1\nfunction Load(id) loaded = id + 0 end\n"
                                                      "function Skip(id) skipped = id + 0 end\n"
                                                      "function GetLoaded() return loaded end\n"
                                                      "function GetSkipped() return skipped end\n");
    ZqFileUtils::ClearSearchPath();
    cScriptSystem system;
    g_pScriptSystem = &system;
    engine::Node* layer = engine::Node::create();
    testsupport::HeldRef held(layer);  // no replacement can take its address
    system.setOutGameScriptLayer(layer);

    ASSERT_TRUE(mgr->playTutorial(33, false, false));
    EXPECT_EQ(mgr->getCurrentTutorial(), 33);
    // Starting lets go of the old layer; switching out-game scripting on makes the guide's own.
    EXPECT_NE(system.getOutGameScriptLayer(), nullptr);
    EXPECT_NE(system.getOutGameScriptLayer(), layer);
    // Puts the test's own layer back before resuming, so that the checks on tag 587 and draw order
    // 1024 below can look for a layer the test knows.
    system.setOutGameScriptLayer(layer);
    mgr->resumeTutorial();
    // The guide runs as out-of-game kind 3: what the screens ask once its layer shows.
    EXPECT_FALSE(system.GetCheckOutGameKind(3));
    // The kind was set at the start but is reported just while the layer counts as shown: 3 gives
    // false before this line and true after it, and 2 stays false.
    system.setIsOutGameLayer(true);
    EXPECT_TRUE(system.GetCheckOutGameKind(3));
    EXPECT_FALSE(system.GetCheckOutGameKind(2));
    system.setIsOutGameLayer(false);
    EXPECT_TRUE(system.isSkipBtnShown());
    ASSERT_NE(CScriptMgr::sharedClass()->getRunningScript(), nullptr);
    EXPECT_EQ(CScriptMgr::sharedClass()->getRunningScript()->CallFn("GetLoaded", 0), 33);
    EXPECT_STREQ(CScriptMgr::sharedClass()->getLoadScriptName(), "Script/Guide/SocketJewelGuide.lua");
    EXPECT_TRUE(CScriptMgr::sharedClass()->GetUseOutGameScript());
    EXPECT_EQ(current()->getChildByTag(587), layer);
    EXPECT_EQ(layer->getLocalZOrder(), 1024);
    // Skipping hands the id of the running guide to the script's Skip function, so 33 comes back
    // from GetSkipped.
    mgr->skipTutorial();
    EXPECT_EQ(CScriptMgr::sharedClass()->getRunningScript()->CallFn("GetSkipped", 0), 33);

    mgr->SetUseOutGameScriptByManager(false);
    EXPECT_EQ(current()->getChildByTag(587), nullptr);
    // The global points at a local object that ends with this test, so it must not keep that
    // address.
    g_pScriptSystem = nullptr;
}

// The start reports true even though no script could be loaded, so the return value does not tell
// whether a guide is running; the current tutorial does.
TEST_F(TutorialManagerTest, AGuideWhoseScriptIsMissingLeavesNothingRunning) {
    clearAll();
    auto guideLayers = [&] {
        // Counts all children with the guide layer's tag instead of looking up one, so a layer
        // left by the first attempt would show up in the second.
        int n = 0;
        for (engine::Node* child : current()->getChildren()) n += child->getTag() == 587;
        return n;
    };
    // "Script/Guide/CardGuide.lua" is absent: the start fails, and so does a second try.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        // The second attempt also shows that the failed one blocks nothing: a tutorial still
        // marked as running would make this call return false.
        ASSERT_TRUE(mgr->playTutorial(23, false, false)) << attempt;
        EXPECT_EQ(mgr->getCurrentTutorial(), -1) << attempt;
        EXPECT_FALSE(CScriptMgr::sharedClass()->GetUseOutGameScript()) << attempt;
        EXPECT_EQ(guideLayers(), 0) << "no guide layer is left on the scene, attempt " << attempt;
        ASSERT_NE(g_pScriptSystem, nullptr);
        EXPECT_EQ(g_pScriptSystem->getOutGameScriptLayer(), nullptr) << attempt;
    }
    int kind = -1;
    EXPECT_STREQ(cTutorialManager::getOutGameScript(99, kind), "");  // not a guide: no script at all
    EXPECT_EQ(kind, 0);
    EXPECT_STREQ(cTutorialManager::getOutGameScript(56, kind), "Script/Guide/ClassSelectGuide.lua");
    EXPECT_EQ(kind, 16);
}

// Stage 0 fills two cards, stage 1 the socket card and stage 2 the jewel. Each stage is checked
// before the next is set up.
TEST_F(TutorialManagerTest, TheJewelGuideFillsDummyCardsSocketAndJewelFromTheBaseUid) {
    mgr->SetTutorialDummyData(33, 0);
    const int64_t base = mgr->GetDummyBaseUID();
    EXPECT_EQ(base, INT64_MAX - 100);  // nothing owned: the largest owned UID counts as 100
    const stRONDEL_ITEM* first = inventory()->getCardScreenDummy(0)->GetHaveItem();
    const stRONDEL_ITEM* second = inventory()->getCardScreenDummy(1)->GetHaveItem();
    // The comparison macros take their arguments by reference, which a packed field cannot offer;
    // value() passes them a copy.
    EXPECT_EQ(value(first->OwnedItemUID), base);
    // Dummy UIDs count up from the base, so the second card gets base + 1. A base near the top of
    // the 64-bit range keeps them apart from the UIDs of owned items.
    EXPECT_EQ(value(second->OwnedItemUID), base + 1);
    EXPECT_EQ(value(first->ItemInfoUID), 45094);
    EXPECT_EQ(value(second->ItemInfoUID), 45095);
    EXPECT_EQ(value(first->gradeType), 5);
    EXPECT_EQ(value(first->MaxEnchantNum), 30);
    EXPECT_EQ(value(first->shUseDay), -1);
    EXPECT_EQ(value(first->shUseNum), -1);

    mgr->SetTutorialDummyData(33, 1);
    const stRONDEL_ITEM_SOCKET* socket = cJewelManager::sharedClass()->getScriptDummySocketCard()->GetHaveItem();
    // The socket card carries the same UID as the first dummy card, so the guide can treat the two
    // as one item.
    EXPECT_EQ(value(socket->OwnedItemUID), base);
    EXPECT_EQ(value(socket->Socket[0].GroupID), 1);

    mgr->SetTutorialDummyData(33, 2);
    const uint8_t expected[8] = {109, 91, 3, 0, 1, 0, 0, 0};
    // Compares the first 8 bytes of the record; whatever follows them is not covered.
    EXPECT_EQ(std::memcmp(cJewelManager::sharedClass()->getScriptDummyJewel()->GetHaveItem(), expected, 8), 0);

    mgr->ClearAllTutorialDummyItem();
    EXPECT_EQ(value(inventory()->getCardScreenDummy(0)->GetHaveItem()->OwnedItemUID), -1);
    EXPECT_EQ(value(inventory()->getLuckyItemDummy(7)->GetSkillItem()->ownedSkillUID), -1);
    // An emptied socket card has UID 0, while cards and lucky items have -1. A test for an empty
    // slot must use the right one of the two.
    EXPECT_EQ(value(cJewelManager::sharedClass()->getScriptDummySocketCard()->GetHaveItem()->OwnedItemUID), 0);
}

TEST_F(TutorialManagerTest, TheLuckyItemComposeGuideStagesReplaceTheDummyLuckyItems) {
    mgr->SetTutorialDummyData(46, 0);
    const int64_t base = mgr->GetDummyBaseUID();
    // Reads the slot afresh at each call and returns a copy, so every check sees the state after
    // the latest stage.
    auto lucky = [&](int slot) { return *inventory()->getLuckyItemDummy(slot)->GetSkillItem(); };
    EXPECT_EQ(value(lucky(0).SkillUID), 6003);
    EXPECT_EQ(value(lucky(1).enchantNum), 7);
    EXPECT_EQ(value(lucky(1).ownedSkillUID), base + 1);
    mgr->SetTutorialDummyData(46, 1);
    EXPECT_EQ(value(lucky(2).SkillUID), 6001);
    // Stage 2 replaces slot 1 (now 97) and empties slot 2, which stage 1 had filled with 6001. A
    // stage can thus take items away as well as add them.
    mgr->SetTutorialDummyData(46, 2);
    EXPECT_EQ(value(lucky(1).SkillUID), 97);
    EXPECT_EQ(value(lucky(2).ownedSkillUID), -1);  // cleared by stage 2
    // Without the item tables nothing is filled.
    mgr->ClearAllTutorialDummyItem();
    inventory()->setRondelItemManager(nullptr);
    // The slots were cleared just before, so the -1 below means that this call filled nothing, not
    // that an old value survived.
    mgr->SetTutorialDummyData(46, 0);
    EXPECT_EQ(value(inventory()->getLuckyItemDummy(0)->GetSkillItem()->ownedSkillUID), -1);
}

TEST_F(TutorialManagerTest, TheRewardRowsPutTheCurrencyFirstAndTheUnknownItemAsNeither) {
    std::vector<RewardPopupData> rows;
    TutorialRewardPopupCommonLogic::GetPopupRewardDataList(5, rows);
    // Stops the test on a wrong count, because the lines below index rows 0 and 1.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0].currency);
    EXPECT_EQ(rows[0].rewardKind, 2);
    EXPECT_EQ(rows[0].amount, 300);
    EXPECT_FALSE(rows[1].currency);
    EXPECT_EQ(rows[1].itemId, -1);       // 7001 is neither in the item table
    EXPECT_EQ(rows[1].luckyItemId, -1);  // nor in the lucky-item store
    // The vector still holds the two rows of tutorial 5. Tutorial 23 has reward kind -1 and item
    // -1, so an empty result shows that old rows are dropped rather than added to.
    TutorialRewardPopupCommonLogic::GetPopupRewardDataList(23, rows);
    EXPECT_TRUE(rows.empty());
}

TEST_F(TutorialManagerTest, SmallRulesOfTheManager) {
    // The arguments work together: 5 passes with false and fails with true, while 48 passes with
    // true and fails with false and 0.
    EXPECT_TRUE(cTutorialManager::CheckSendTutorialLog(5, false, -1));
    EXPECT_TRUE(cTutorialManager::CheckSendTutorialLog(48, true, -1));
    EXPECT_FALSE(cTutorialManager::CheckSendTutorialLog(5, true, -1));
    EXPECT_FALSE(cTutorialManager::CheckSendTutorialLog(48, false, 0));
    // Changes the forced tutorial, the cheat and the clear list first, so that init has something
    // to reset.
    mgr->setForceTutorialIdx(7);
    mgr->SetPlayCheat(true);
    mgr->insertClearTutorial(3);
    ASSERT_TRUE(mgr->isInClearList(3));
    mgr->init();
    EXPECT_EQ(mgr->getForceTutorialIdx(), -1);
    EXPECT_FALSE(mgr->isInClearList(3));
    EXPECT_EQ(mgr->getCurrentTutorial(), -1);
    EXPECT_EQ(mgr->getTutorialGamePlay(), -1);
    // With the cheat on this would be false. It is true although the clear list is now empty, so
    // init alone does not put the player back at the first step; SetUp calls
    // initCurrentTutorialGroup for that.
    EXPECT_TRUE(mgr->isAllClearMytutorialGroup());  // the cheat is off again
}

// The dice guide's order is strict (never true both ways), so a standard sort may use it.
TEST(TutorialDiceOrder, AMissingRowThenTheTutorialDiceThenDisplayOrderLead) {
    // The tutorial dice gets the highest display order, 9, and must still come before order 1,
    // which proves that its id outranks the order. The other two rows, 1 and 4, are sorted by
    // order alone.
    _ITEM_INFO tutorial{}, early{}, late{};
    tutorial.itemInfoUID = cTutorialManager::kTutorialDiceId;
    tutorial.displayOrder = 9;
    early.itemInfoUID = 3001;
    early.displayOrder = 1;
    late.itemInfoUID = 3002;
    late.displayOrder = 4;
    const struct {
        const _ITEM_INFO *a, *b;
        bool before;
    } cases[] = {{&tutorial, &early, true}, {&early, &tutorial, false}, {&early, &late, true}, {&late, &early, false},
                 {&tutorial, &tutorial, false}, {&early, &early, false}, {nullptr, &early, true},
                 {&early, nullptr, false}, {nullptr, nullptr, false}};
    // Each unequal pair is tried both ways round, and a row against itself must give false, as
    // must two missing rows; std::sort relies on this.
    for (const auto& c : cases)
        EXPECT_EQ(cTutorialManager::SortTutorialDiceList(c.a, c.b), c.before)
            << (c.a ? c.a->itemInfoUID : -1) << " before " << (c.b ? c.b->itemInfoUID : -1);
}

}  // namespace
