// The collection progress the server sends and whether a collection can be claimed now.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ClientRoad.h"
#include "Classes/Util/Data/DataTestSupport.h"
#include "wire/NetProtocol.h"
#include "screens/Card/cCollectionScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/CNewSignManager.h"
#include "model/Data/RondelItemManager.h"
#include "engine/Director.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "engine/Log.h"

namespace {

// The fixture keeps its own reference to a fresh scene, while the inventory is the one reached
// through the global account object. Tests feed the two sources a collection's state is worked out
// from: owned cards and skills through the inventory, and server progress through receive.
class CollectionState : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance();
        inv = cGlobal::sharedClass()->getInventory();
        scene = cCollectionScene::create();
        ASSERT_NE(scene, nullptr);
        scene->retain();
    }
    void TearDown() override {
        scene->release();
    }
    // Lays the body out as a two-byte count followed by the raw entries, so two entries take 2 + 2
    // * sizeof(stNewCollection) bytes.
    static std::vector<char> list(const std::vector<stNewCollection>& entries) {
        std::vector<char> body(2 + entries.size() * sizeof(stNewCollection));
        const auto count = static_cast<uint16_t>(entries.size());
        std::memcpy(body.data(), &count, sizeof count);
        // An empty vector may give a null data pointer, which memcpy must not be given even for
        // zero bytes.
        if (!entries.empty()) std::memcpy(body.data() + 2, entries.data(), entries.size() * sizeof(stNewCollection));
        return body;
    }
    // The list as the server sends it, through the client's receive road to every built scene.
    void receive(const std::vector<char>& body, int id = netid::CSC_NEW_COLLECTION_LIST) {
        cSceneManager* scenes = cSceneManager::sharedClass();
        // A test may receive several times, so the scene is added only when the manager does not
        // hold one yet.
        if (!scenes->GetSceneBase(SCENE_COLLECTION)) scenes->AddScene(scene);
        EXPECT_TRUE(gamepeer::DeliverToScenes(id, body));
    }
    // Zeroed first, so the slots a test leaves alone ask for nothing; onoff 1 switches the
    // collection on.
    static NEW_COLLECTION_INFO row(int id, int type, int achieve) {
        NEW_COLLECTION_INFO r = datatest::zeroed<NEW_COLLECTION_INFO>();
        r.collectID = id;
        r.collectType = type;
        r.achieveType = achieve;
        r.onoff = 1;
        return r;
    }
    void addCard(int64_t uid, int itemId, int grade) {
        stRONDEL_ITEM r = datatest::zeroed<stRONDEL_ITEM>();
        r.OwnedItemUID = uid;
        r.ItemInfoUID = itemId;
        r.gradeType = grade;
        r.shUseDay = -1;
        r.shUseNum = -1;
        inv->AddItem(&r, false);
    }
    cInventory* inv = nullptr;
    cCollectionScene* scene = nullptr;
    engine::ScopedLogCapture quiet;
};

TEST_F(CollectionState, TheListReplacesTheProgressAndAShortOneChangesNothing) {
    // Each entry reads as collection id, accomplish, complete.
    receive(list({{7, 3, 0}, {8, 0, 1}}));
    ASSERT_NE(scene->GetCollection(7), nullptr);
    EXPECT_EQ(int{scene->GetCollection(7)->accomplish}, 3);
    receive(list({{8, 5, 2}}));
    // Collection 7 is not in the second list, so its progress is dropped and not merged with the
    // new one.
    EXPECT_EQ(scene->GetCollection(7), nullptr);
    EXPECT_EQ(int{scene->GetCollection(8)->complete}, 2);

    std::vector<char> cut = list({{9, 1, 1}, {10, 1, 1}});
    cut.resize(cut.size() - 1);  // the count promises more than the body holds
    receive(cut);
    // Entry 9 lies whole in the cut body and is still refused: a list is taken entirely or not at
    // all, and the old progress stays.
    EXPECT_EQ(scene->GetCollection(9), nullptr);
    EXPECT_NE(scene->GetCollection(8), nullptr);
    receive(std::vector<char>(1, 0), netid::CSC_NEW_COLLECTION_RESULT);  // another message: not read here
    EXPECT_NE(scene->GetCollection(8), nullptr);
}

TEST_F(CollectionState, OwnedMaterialsDecideUnlessTheCollectionIsDoneOrCounted) {
    NEW_COLLECTION_INFO cards = row(1, 1, 1);
    // The slot asks for item 500 at grade 4, two pieces.
    cards.collectItem[0] = {500, 4, 2, 0};
    cards.collectItem[1] = {0, 0, 9, 0};  // an empty slot asks for nothing
    EXPECT_EQ(scene->GetCollectState(nullptr), -1);
    addCard(1, 500, 4);
    addCard(2, 500, 3);  // another grade does not count
    EXPECT_EQ(scene->GetCollectState(&cards), 0);
    addCard(3, 500, 4);
    EXPECT_EQ(scene->GetCollectState(&cards), 1);

    NEW_COLLECTION_INFO once = cards;
    once.achieveType = 3;
    receive(list({{1, 0, 1}}));
    // The list reports collection 1 as completed once, and with achieveType 3 that outranks the
    // materials in hand.
    EXPECT_EQ(scene->GetCollectState(&once), 2);
    EXPECT_EQ(scene->GetCollectState(&cards), 1);  // a repeatable exchange is never done

    NEW_COLLECTION_INFO lucky = row(2, 2, 1);
    // Type 2 is matched against owned skills instead of cards, and grade 0 in the slot accepts the
    // enchantNum 3 given below.
    lucky.collectItem[0] = {31, 0, 1, 0};
    EXPECT_EQ(scene->GetCollectState(&lucky), 0);
    OWNED_SKILL_INFO skill{};
    skill.ownedSkillUID = 40;
    skill.SkillUID = 31;
    skill.enchantNum = 3;  // any grade counts
    inv->AddSkillItem(&skill);
    EXPECT_EQ(scene->GetCollectState(&lucky), 1);

    // A get-count collection: the counter left after the claims made against the first count.
    NEW_COLLECTION_INFO counted = row(3, 1, 4);
    counted.collectItem[0] = {500, 4, 5, 0};
    EXPECT_EQ(scene->GetCollectState(&counted), 0);  // no progress yet
    // Each claim uses up the slot's count of 5: 9 counted with 1 claim leaves 9 - 5 = 4, too few,
    // while 10 leaves 5 and can be claimed again.
    struct Case {
        int accomplish, complete, state;
    } cases[] = {{5, 0, 1}, {9, 1, 0}, {10, 1, 1}, {4, 0, 0}};
    for (const Case& c : cases) {
        // Every list replaces the one before, so no case inherits progress from another.
        receive(list({{3, c.accomplish, c.complete}}));
        EXPECT_EQ(scene->GetCollectState(&counted), c.state) << c.accomplish << "/" << c.complete;
    }
}

TEST_F(CollectionState, TheEventBadgesAskTheBuiltSceneForAClaimableCollection) {
    datatest::ContentRoot root;
    NEW_COLLECTION_INFO cards = row(1, 1, 1);
    cards.collectItem[0] = {500, 4, 1, 0};
    NEW_COLLECTION_INFO off = row(2, 2, 1);  // switched off: never counts
    off.onoff = 0;
    root.putRecords("Data/NewCollection.dat", std::vector<NEW_COLLECTION_INFO>{cards, off});
    RondelItemManager items;
    ASSERT_TRUE(items.LoadNewCollection("Data/NewCollection.dat"));
    inv->setRondelItemManager(&items);
    addCard(1, 500, 4);
    CNewSignManager* signs = CNewSignManager::sharedClass();
    EXPECT_FALSE(signs->getisNewEventCharacter());  // the scene is not built yet

    cSceneManager::sharedClass()->AddScene(scene);
    // The card was owned before the scene was added, so it is the built scene that turns the
    // answer from false to true.
    EXPECT_TRUE(signs->getisNewEventCharacter());
    EXPECT_TRUE(signs->isNewEvent());
    EXPECT_FALSE(signs->getisNewEventLuckyitem());

    // The manager is a local of this test, so the inventory must let go of it before it is
    // destroyed. The checks made since it was set are EXPECTs, which do not return early and so
    // cannot skip this line.
    inv->setRondelItemManager(nullptr);
}

}  // namespace
