// The claim of a collection as the loopback game server receives it.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "CardSceneFixture.h"
#include "wire/NetProtocol.h"
#include "screens/Card/cCollectionScene.h"
#include "model/Account/OwnedItemRecords.h"
#include "model/GlobalTags.h"

namespace {

using cardscenetest::Body;

// Puts a collection scene beside the card scenes and reads its claims from the loopback link, byte
// for byte. The other outcome, a claim held back, shows as a popup and an unchanged number of
// messages.
class CollectionClaim : public cardscenetest::CardSceneTest {
protected:
    static constexpr int kCubeItem = 2600;

    void SetUp() override {
        CardSceneTest::SetUp();
        putItems({itemRow(kCardItem, 2, 7), itemRow(kCubeItem, 26)});
        putCardKinds({{7, 1, 0}});
        collection = cCollectionScene::create();
        ASSERT_NE(collection, nullptr);
        // The fixture keeps its own reference until TearDown, which releases it before the base
        // takes the rest down.
        collection->retain();
        scenes->AddScene(collection);
    }
    void TearDown() override {
        collection->release();
        CardSceneTest::TearDown();
    }
    void useRows(const std::vector<NEW_COLLECTION_INFO>& rows) {
        root.putRecords("Data/NewCollection.dat", rows);
        ASSERT_TRUE(items->LoadNewCollection("Data/NewCollection.dat"));
    }
    // Makes a row that uses up its cards: need is how many, and a reward item of 0 means that no
    // item is given.
    static NEW_COLLECTION_INFO exchange(int id, int need, int rewardItem = 0) {
        NEW_COLLECTION_INFO r = datatest::zeroed<NEW_COLLECTION_INFO>();
        r.collectID = id;
        r.collectType = 1;
        r.achieveType = 1;
        r.onoff = 1;
        r.rewardItemUID = rewardItem;
        r.collectItem[0] = {kCardItem, 1, need, 0};
        return r;
    }
    // The expected message is the collection id, a 16-bit number of cards, and then each uid in 64
    // bits. The order of the uids counts as well.
    static std::vector<char> claim(int id, const std::vector<int64_t>& uids) {
        Body b;
        b.put(int32_t{id}).put(static_cast<uint16_t>(uids.size()));
        for (int64_t uid : uids) b.put(uid);
        return b.bytes;
    }
    cCollectionScene* collection = nullptr;
};

TEST_F(CollectionClaim, TheLowestLevelCardsGoAndAnEquippedOnlyMatchSendsNothing) {
    useRows({exchange(1, 1), exchange(2, 2)});
    addCard(31, kCardItem, 1, 300);  // level 3
    addCard(32, kCardItem, 1, 120);  // level 2
    addCard(33, kCardItem, 1, 260);  // level 3
    // One card is needed, and 32 has the lowest level of the three, so it goes although it was
    // added second.
    collection->ConfirmClaim(1);
    EXPECT_EQ(link.waitFor(netid::CS_ASK_NEW_COLLECTION), claim(1, {32}));

    me()->stCharInfo.ownedItemUID = 32;  // equipped: an exchange keeps it; equal levels go in order
    EXPECT_TRUE(collection->sendCS_ASK_NEW_COLLECTION(2));
    // The second argument waits for the second claim, since the first one is still recorded. With
    // 32 worn, the level-3 cards 31 and 33 remain.
    EXPECT_EQ(link.waitFor(netid::CS_ASK_NEW_COLLECTION, 2), claim(2, {31, 33}));

    me()->stCharInfo.ownedItemUID = 31;
    inv->DelItem(32);
    inv->DelItem(33);
    // The one card left is the worn one. The claim is refused with a message, and the count of
    // sent claims stays at 2.
    EXPECT_FALSE(collection->sendCS_ASK_NEW_COLLECTION(1));
    EXPECT_NE(cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_Collection_Equip_Error), nullptr);
    EXPECT_EQ(link.bodies(netid::CS_ASK_NEW_COLLECTION).size(), 2u);
}

TEST_F(CollectionClaim, ACubeRewardWithSevenCubesHeldAsksBeforeClaiming) {
    useRows({exchange(1, 1, kCubeItem)});
    addCard(31, kCardItem, 1);
    // Seven held cubes are enough to bring up the question, as the reward would be one more.
    for (int i = 0; i < 7; ++i) {
        _CUBE_INFO cube{};
        cube.cubeUID = 900 + i;
        cube.slotNum = -1;  // held, not in a box slot
        inv->AddCubeItem(&cube);
    }
    // The claim stops at the question. No closes it without sending, and the second round shows
    // that yes sends the claim that was held.
    collection->ConfirmClaim(1);
    ASSERT_NE(cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cMessageBox_Max_Cube_Error), nullptr);
    EXPECT_TRUE(link.bodies(netid::CS_ASK_NEW_COLLECTION).empty());
    char no[] = "<btn>noBtn";
    collection->OnCommandCubeLimit(nullptr, no);
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cMessageBox_Max_Cube_Error), nullptr);
    EXPECT_TRUE(link.bodies(netid::CS_ASK_NEW_COLLECTION).empty());

    collection->ConfirmClaim(1);
    char yes[] = "<btn>yesBtn";
    collection->OnCommandCubeLimit(nullptr, yes);
    EXPECT_EQ(link.waitFor(netid::CS_ASK_NEW_COLLECTION), claim(1, {31}));
}

}  // namespace
