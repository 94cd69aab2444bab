// The claim answer, the row order and the announced collections kept in the data folder.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "ClientRoad.h"
#include "Classes/Scene/Card/CardFaceFixture.h"
#include "Classes/Util/Data/DataTestSupport.h"
#include "wire/NetProtocol.h"
#include "screens/Card/cCollectionInfoList.h"
#include "screens/Card/cCollectionScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/RondelItemManager.h"
#include "model/GlobalTags.h"
#include "model/PopupOrders.h"
#include "ui/CCZqUILayer.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "support/LayerLinks.h"
#include "support/SceneTransition.h"
#include "support/SourcePaths.h"
#include "support/TempDir.h"
#include "support/TestRoot.h"
#include "zqrender/ZqFileUtils.h"

namespace {

// Runs a real collection scene as the current scene over a temporary data folder. Tests fill the
// inventory and the collection table, deliver server messages as raw bytes, and read the outcome
// from the scene, the popups and the file in that folder.
class CollectionBook : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance();
        // The data path points into the temporary folder, so the files the scene loads and saves
        // belong to this test alone.
        ZqFileUtils::SetCDNDataPath(data.path().c_str());
        ZqFileUtils::AddSearchPath(testsupport::fixturePath("/popups"));  // the message box layout
        ZqFileUtils::ClearSearchPath();
        CCZqUILayer::s_defaultFontName = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
        // The OK button matters most in this layout: takeAnnounced() reads the announced
        // collection from its tag.
        cardtest::Spr book;  // the announcement's layout
        book.scene("mark");
        book.multi("eventpop", {cardtest::Spr::bound(300, 200), cardtest::Spr::text("<text>info2"),
                                cardtest::Spr::layer("<layer>item", 40, 40), cardtest::Spr::sc("<btn>okBtn")});
        root.put(cCollectionInfoList::kFile, book.doc());
        inv = cGlobal::sharedClass()->getInventory();
        scene = cCollectionScene::create();
        ASSERT_NE(scene, nullptr);
        // Holds the scene for the whole test; TearDown gives the reference back.
        scene->retain();
        scene->onEnter();  // running, so popups can be placed on it
        cSceneManager::sharedClass()->setUseDelayChangeScene(false);
        cSceneManager::sharedClass()->AddScene(scene);
        cSceneManager::sharedClass()->ChangeScene(SCENE_COLLECTION);
        testsupport::finishSceneTransition();
    }
    void TearDown() override {
        // The inventory belongs to the shared cGlobal and outlives this fixture, while items is a
        // member that dies with it. Without this line the inventory would keep a pointer to a
        // destroyed manager.
        inv->setRondelItemManager(nullptr);
        // Pairs with the onEnter in SetUp, and comes before the release so that the scene is still
        // alive for it.
        scene->onExit();
        scene->release();
        testsupport::restoreFileRoots();
    }
    // Makes a switched-on row of type 1 that needs one material. The four numbers of a material
    // are item, grade, needed count and move kind, so here one grade-1 card of the item is enough.
    static NEW_COLLECTION_INFO row(int id, int order, int achieve, int item) {
        NEW_COLLECTION_INFO r = datatest::zeroed<NEW_COLLECTION_INFO>();
        r.collectID = id;
        r.collectType = 1;
        r.achieveType = achieve;
        r.collectOrder = order;
        r.onoff = 1;
        r.collectItem[0] = {item, 1, 1, 0};
        return r;
    }
    // Loads the rows through the real table loader, then hands the manager to the inventory. The
    // tests that sort or announce collections call it before adding cards.
    void useRows(const std::vector<NEW_COLLECTION_INFO>& rows) {
        root.putRecords("Data/NewCollection.dat", rows);
        ASSERT_TRUE(items.LoadNewCollection("Data/NewCollection.dat"));
        inv->setRondelItemManager(&items);
    }
    void addCard(int64_t uid, int itemId) {
        stRONDEL_ITEM r = datatest::zeroed<stRONDEL_ITEM>();
        r.OwnedItemUID = uid;
        r.ItemInfoUID = itemId;
        // Grade 1 is the grade that row() asks for, so a card of the right item counts as
        // material.
        r.gradeType = 1;
        r.shUseDay = -1;
        r.shUseNum = -1;
        inv->AddItem(&r, false);
    }
    // result, state, notice, n, uids, m = 0
    static std::vector<char> answer(uint32_t result, stNewCollection state, uint32_t n,
                                    const std::vector<int64_t>& uids) {
        // For one uid the size is 4 + 12 + 1 + 4 + 8 + 2 = 31 bytes. The last two bytes stay zero
        // and are the empty second list.
        std::vector<char> body(4 + sizeof state + 1 + 4 + uids.size() * 8 + 2);
        std::memcpy(body.data(), &result, 4);
        std::memcpy(body.data() + 4, &state, sizeof state);
        // The fixed offsets rest on a 12-byte state: 4 + 12 = 16 is the notice, 17 the count and
        // 21 the first uid. A change to stNewCollection would have to be carried over to them.
        body[16] = 1;
        // The count is a parameter of its own and is not taken from uids, so a test can announce
        // more entries than it sends.
        std::memcpy(body.data() + 17, &n, 4);
        // An empty vector may have a null data pointer, which memcpy must not be given.
        if (!uids.empty()) std::memcpy(body.data() + 21, uids.data(), uids.size() * 8);
        return body;
    }
    // The collection the queued announcement names (its OK button leads there), 0 when none
    // waits; the announcement is closed as its button would.
    static int takeAnnounced() {
        cPopUpManager* popups = cPopUpManager::sharedClass();
        // The announcement waits in the popup manager under its order number, so it is looked up
        // by that and not by a tag.
        auto* popup = dynamic_cast<CCZqUILayer*>(popups->getChildByOrder(popup_order_lobby_new_collection_notice));
        if (!popup) return 0;
        engine::Node* ok = popup->getControl("<btn>okBtn");
        // A popup without its button gives -1, which no test expects, so it is not mistaken for
        // the 0 of no announcement.
        const int id = ok ? ok->getTag() : -1;
        popups->removeByOrder(popup_order_lobby_new_collection_notice);
        return id;
    }
    // Reads the file byte for byte. A file that cannot be opened gives an empty text.
    std::string fileText() const {
        std::ifstream in(cCollectionScene::NotifiedFilePath(), std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
    testsupport::LayerLinks links;  // the popup manager finds the current scene through these
    testsupport::TempDir data;
    datatest::ContentRoot root;
    // The manager of this test's own tables. It is lent to the inventory in useRows() and taken
    // back in TearDown.
    RondelItemManager items;
    cInventory* inv = nullptr;
    cCollectionScene* scene = nullptr;
    engine::ScopedLogCapture quiet;
};

// Sends three answers in turn: a refusal, a body that is too short, and a success. The scene takes
// delivery of all three, so the true result says nothing about whether the claim was applied.
TEST_F(CollectionBook, TheClaimAnswerUpdatesOneCollectionAndTakesTheConsumedItems) {
    addCard(11, 500);
    addCard(12, 500);
    // Result 3 is a refusal: the state and the uid in the body must both be ignored.
    EXPECT_TRUE(gamepeer::DeliverToScenes(netid::CSC_NEW_COLLECTION_RESULT, answer(3, {7, 0, 1}, 1, {11})));
    EXPECT_EQ(scene->GetCollection(7), nullptr);  // a failure changes nothing and says so
    EXPECT_NE(inv->GetItem(11), nullptr);
    auto* box = dynamic_cast<cMessageBox*>(
        cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_Collection_Reward_Error));
    ASSERT_NE(box, nullptr);
    // Closes the box, so that the following answers start without it.
    cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_Collection_Reward_Error);

    // Two uids would need 21 + 16 = 37 bytes. One uid makes 31, and cutting the last two leaves
    // 29, so the body ends right after the first uid. It must be refused as a whole, without
    // taking card 11 first.
    std::vector<char> beyond = answer(2, {7, 0, 1}, 2, {11});  // n promises more than the body holds
    beyond.resize(beyond.size() - 2);
    EXPECT_TRUE(gamepeer::DeliverToScenes(netid::CSC_NEW_COLLECTION_RESULT, beyond));
    EXPECT_EQ(scene->GetCollection(7), nullptr);
    EXPECT_NE(inv->GetItem(11), nullptr);

    // Result 2 is the success. Cards 11 and 12 are the same item, so the survival of 12 shows that
    // cards are removed by uid.
    EXPECT_TRUE(gamepeer::DeliverToScenes(netid::CSC_NEW_COLLECTION_RESULT, answer(2, {7, 4, 1}, 1, {11})));
    ASSERT_NE(scene->GetCollection(7), nullptr);
    EXPECT_EQ(int{scene->GetCollection(7)->accomplish}, 4);
    EXPECT_EQ(inv->GetItem(11), nullptr);
    EXPECT_NE(inv->GetItem(12), nullptr);
}

TEST_F(CollectionBook, RowsListTheFocusThenClaimableThenOpenThenDone) {
    // 1 open, 2 claimable, 3 done (exchange once, claimed), 4 claimable, 5 switched off.
    NEW_COLLECTION_INFO off = row(5, 0, 1, 500);
    // With order 0 this row would stand near the front if the switch were ignored.
    off.onoff = 0;
    useRows({row(1, 1, 1, 900), row(2, 4, 1, 500), row(3, 0, 2, 500), row(4, 2, 1, 500), off});
    // A single card makes rows 2 and 4 both claimable, as looking does not use it up. Row 1 wants
    // item 900 and stays open.
    addCard(1, 500);
    // The list message is a 16-bit count followed by that many states, here one.
    std::vector<char> list(2 + sizeof(stNewCollection));
    const uint16_t count = 1;
    const stNewCollection done{3, 0, 1};
    std::memcpy(list.data(), &count, 2);
    std::memcpy(list.data() + 2, &done, sizeof done);
    EXPECT_TRUE(gamepeer::DeliverToScenes(netid::CSC_NEW_COLLECTION_LIST, list));

    // Asks for the sorted list again on every call, so a change of focus shows in the next result.
    auto ids = [&] {
        std::vector<int> out;
        for (const NEW_COLLECTION_INFO* r : scene->GetCollectSortList(1)) out.push_back(r->collectID);
        return out;
    };
    // The group decides before the order number: claimable 4 (order 2) and 2 (order 4), then open
    // 1, then done 3, although 3 has the lowest order of all.
    EXPECT_EQ(ids(), (std::vector<int>{4, 2, 1, 3}));
    // A claimable focus moves to the very front, past row 4 with its lower order.
    scene->setFocusCollection(2);
    EXPECT_EQ(ids(), (std::vector<int>{2, 4, 1, 3}));
    scene->setFocusCollection(1);  // an open focus keeps its place
    EXPECT_EQ(ids(), (std::vector<int>{4, 2, 1, 3}));
}

TEST_F(CollectionBook, TheAnnouncedSetIsTextOfIdsAndReadsTheOlderLayout) {
    // Each id is followed by a dot, the last one too, so a further id can be added without a
    // separator before it.
    EXPECT_EQ(cCollectionScene::FormatNotified({12, 15, 20}), "12.15.20.");
    struct Case {
        const char* text;
        std::set<int> ids;
        bool older;
    } cases[] = {{"a,b,1.2.3.", {1, 2, 3}, true},
                 {"4.5x.0.-3.", {4, 5}, false},
                 {"7.8.,junk", {7, 8}, false},
                 {"99999999999.6.", {6}, false}};
    for (const Case& c : cases) {
        // The set starts with a foreign 42, which must be gone afterwards: parsing replaces the
        // ids and does not add to them.
        std::set<int> ids{42};
        // The return value tells whether the text had the older layout, with two comma fields
        // before the ids. In the current layout, 5x counts as 5, while 0, -3 and a number too
        // large for an int are dropped.
        EXPECT_EQ(cCollectionScene::ParseNotified(c.text, ids), c.older) << c.text;
        EXPECT_EQ(ids, c.ids) << c.text;
    }

    // The older shared file is taken over and rewritten in the player's own file in the new layout.
    { std::ofstream(data.path() + "/collection.ini") << "a,b,1.2.3."; }
    // The stream above is a temporary, so its text is written out and the file closed before this
    // load. The player's own file does not exist yet, which is what sends load() to the shared
    // one.
    scene->load();
    EXPECT_EQ(scene->getNotifiedCollections(), (std::set<int>{1, 2, 3}));
    EXPECT_EQ(fileText(), "1.2.3.");
    { std::ofstream(cCollectionScene::NotifiedFilePath(), std::ios::trunc); }
    scene->load();  // an empty file leaves the set as it was
    EXPECT_EQ(scene->getNotifiedCollections(), (std::set<int>{1, 2, 3}));
}

TEST_F(CollectionBook, NewlyClaimableRowsAreAnnouncedOnceAndOnlyTheLast) {
    // Rows 1 and 2 want the same item and become claimable together with one card; row 3 needs
    // another item and is kept for the end.
    useRows({row(1, 0, 1, 500), row(2, 0, 1, 500), row(3, 0, 1, 900)});
    addCard(1, 500);
    cCollectionScene::CheckCollectAndShowMovePopup();
    EXPECT_EQ(takeAnnounced(), 2);
    // One popup is shown, for row 2, but both ids are remembered. Otherwise row 1 would be
    // announced at the next check.
    EXPECT_EQ(scene->getNotifiedCollections(), (std::set<int>{1, 2}));
    EXPECT_EQ(fileText(), "1.2.");

    cCollectionScene::CheckCollectAndShowMovePopup();
    EXPECT_EQ(takeAnnounced(), 0);  // announced once only

    // After a restart the set is read back.
    cCollectionScene* fresh = cCollectionScene::create();
    fresh->retain();
    fresh->load();
    EXPECT_EQ(fresh->getNotifiedCollections(), (std::set<int>{1, 2}));
    fresh->release();
    // With item 900 owned, row 3 is the one claimable row not yet announced.
    addCard(2, 900);
    cCollectionScene::CheckCollectAndShowMovePopup();
    EXPECT_EQ(takeAnnounced(), 3);
    EXPECT_EQ(fileText(), "1.2.3.");
}

TEST_F(CollectionBook, AClaimTakesFreeCardsOnceAndRefusesWhenOnlyLockedOnesAreLeft) {
    NEW_COLLECTION_INFO exchange = row(1, 0, 2, 500);
    // Two cards are needed and three are owned, so locking one still leaves enough and locking two
    // does not.
    exchange.collectItem[0].count = 2;
    addCard(5, 500);
    addCard(6, 500);
    addCard(7, 500);
    inv->GetItem(5)->setIsLock(true);
    std::vector<int64_t> uids;
    EXPECT_TRUE(cCollectionScene::GetMaterialCardUIDList(&exchange, uids));
    EXPECT_EQ(uids, (std::vector<int64_t>{6, 7}));  // equal levels: the first free ones, each once

    // Card 6 is now the only free one. Enough cards are owned, so the refusal comes with the
    // message about locks.
    inv->GetItem(7)->setIsLock(true);
    // The list is emptied before each call, so that the comparison sees the result of that call
    // alone.
    uids.clear();
    EXPECT_FALSE(cCollectionScene::GetMaterialCardUIDList(&exchange, uids));
    auto* box = dynamic_cast<cMessageBox*>(
        cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_Collection_Lock_Error));
    EXPECT_NE(box, nullptr);

    NEW_COLLECTION_INFO owned = exchange;  // owning is enough: locked cards count
    // Achieve type 3 gives nothing away, so locked card 5 counts and the first two cards do.
    owned.achieveType = 3;
    uids.clear();
    EXPECT_TRUE(cCollectionScene::GetMaterialCardUIDList(&owned, uids));
    EXPECT_EQ(uids, (std::vector<int64_t>{5, 6}));

    // Lucky items of the id, whatever their grade, the lowest enchant first; a short slot stays short.
    for (auto [uid, enchant] : {std::pair{40, 3}, {41, 1}, {42, 2}}) {
        OWNED_SKILL_INFO skill{};
        skill.ownedSkillUID = uid;
        skill.SkillUID = 31;
        skill.enchantNum = enchant;
        inv->AddSkillItem(&skill);
    }
    NEW_COLLECTION_INFO lucky = row(2, 0, 1, 31);
    lucky.collectType = 2;
    lucky.collectItem[0].count = 2;
    // The second slot finds nothing and adds no uid, yet the call still succeeds. It gathers what
    // is there and leaves the judgement about enough to others.
    lucky.collectItem[1] = {32, 0, 1, 0};  // none owned
    uids.clear();
    EXPECT_TRUE(cCollectionScene::GetMaterialItemUIDList(&lucky, uids));
    // Enchants 3, 1 and 2 belong to 40, 41 and 42, so the two lowest are 41 and then 42.
    EXPECT_EQ(uids, (std::vector<int64_t>{41, 42}));
}

TEST_F(CollectionBook, ShowSwitchesTabsOrEntersAndAReturnTripRestoresTheTab) {
    EXPECT_EQ(scene->getCurrentTab(), 1);  // entered without a tab: the notice tab
    // The collection scene is already current, so show() changes the tab in place.
    cCollectionScene::show(3);
    EXPECT_EQ(scene->getCurrentTab(), 3);

    cSceneManager* scenes = cSceneManager::sharedClass();
    scene->OnEndScene();
    // Leaving clears the tab to 0, so the 4 seen below can only come from the return trip.
    EXPECT_EQ(scene->getCurrentTab(), 0);
    cGlobal* g = cGlobal::sharedClass();
    // Both values must be set before OnStartScene, which reads them and then clears them, so that
    // a later entry does not jump to the old tab.
    g->setIsCollectionSceneMove(true);
    g->setGotoState(4);
    scene->OnStartScene();
    EXPECT_EQ(scene->getCurrentTab(), 4);
    EXPECT_FALSE(g->getIsCollectionSceneMove());
    EXPECT_EQ(g->getGotoState(), 0);
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_COLLECTION);
}

}  // namespace
