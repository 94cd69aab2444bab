// The card scene's answers as the account model reads them while the lobby is shown: a socket
// extension stores the sockets and takes the materials, a traded jewel is stored only with an id
// and a count; and the day check of the key-value store.
#include <string>
#include <vector>

#include "Classes/Scene/Card/CardSceneFixture.h"
#include "model/Account/cJewelManager.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Data/DiceJewelRecords.h"
#include "wire/NetProtocol.h"

namespace {

using cardscenetest::CardSceneTest;
using testsupport::Body;

class CardSceneChecksTest : public CardSceneTest {
protected:
    void addOwned(int64_t uid) {
        stRONDEL_ITEM r = card(uid);
        inv->AddItem(&r, false);
    }
};

TEST_F(CardSceneChecksTest, SocketExtensionStoresTheSocketsAndRemovesTheMaterialsWhileAway) {
    addOwned(821);
    addOwned(822);
    stRONDEL_ITEM_SOCKET s = socketOf(821, 5);
    deliver(8121, Body().put(s).put(int32_t{1}).put(int64_t{822}));
    EXPECT_FALSE(owned(822));
    cJewelBindItem* bind = cJewelManager::sharedClass()->GetJewelBindItem(821);
    ASSERT_NE(bind, nullptr);
}

TEST_F(CardSceneChecksTest, TradedJewelIsStoredOnlyWithIdAndCount) {
    deliver(8126, Body().put(stRONDEL_JEWEL{3901, 0}).put(uint16_t{0}));
    EXPECT_EQ(cJewelManager::sharedClass()->GetJewelItem(3901), nullptr);
    deliver(8126, Body().put(stRONDEL_JEWEL{3902, 2}).put(uint16_t{1}).put(stRONDEL_JEWEL{3903, 1}));
    EXPECT_NE(cJewelManager::sharedClass()->GetJewelItem(3902), nullptr);
    EXPECT_NE(cJewelManager::sharedClass()->GetJewelItem(3903), nullptr);
}

TEST_F(CardSceneChecksTest, DayCheckOpensAfterADayAndClearsTheStoredTime) {
    EXPECT_TRUE(cCharacterCardScene::CheckOpenTime("ChecksDayKey"));
    cCharacterCardScene::SaveCheckTime("ChecksDayKey");
    EXPECT_FALSE(cCharacterCardScene::CheckOpenTime("ChecksDayKey"));
}

// The jewel tab marks its jewels seen; leaving the card scene then clears every jewel's new mark,
// and without that visit the marks stay.
TEST_F(CardSceneChecksTest, LeavingAfterTheJewelTabClearsTheJewelsNewMarks) {
    _ITEM_INFO jewelItem = itemRow(3911, 39);
    jewelItem.displayOrder = 1;
    putItems({itemRow(kCardItem, 2, 7), jewelItem});
    JEWEL_INFO info = datatest::zeroed<JEWEL_INFO>();
    info.JewelID = 3911;
    info.GroupID = 1;
    root.putRecords("Data/JewelInfo.dat", std::vector<JEWEL_INFO>{info});
    ASSERT_TRUE(items->LoadJewelInfo("Data/JewelInfo.dat"));
    stRONDEL_JEWEL j{3911, 2};
    cJewelManager::sharedClass()->AddJewelItem(&j, true);
    ASSERT_NE(cJewelManager::sharedClass()->GetJewelItem(3911), nullptr);
    ASSERT_TRUE(cJewelManager::sharedClass()->GetJewelItem(3911)->getIsNew());
    showCards();
    showLobby();
    EXPECT_TRUE(cJewelManager::sharedClass()->GetJewelItem(3911)->getIsNew());
    showCards();
    cards->UpdateJewelTab(false);
    showLobby();
    EXPECT_FALSE(cJewelManager::sharedClass()->GetJewelItem(3911)->getIsNew());
}

// A pending exclusive-set equip is taken up (and forgotten) when the card scene starts, unless the
// player came from a room.
TEST_F(CardSceneChecksTest, PendingExclusiveSetIsTakenUpOnStartUnlessFromARoom) {
    cLuckyItemManager* lucky = cLuckyItemManager::sharedClass();
    struct Case {
        bool fromRoom;
        int left;
    };
    for (const Case& c : std::vector<Case>{{true, kCardItem * 1000 + 1}, {false, -1}}) {
        showLobby();
        g->setIsRoomMove(c.fromRoom);
        lucky->setAutoEquipPrivateSet(kCardItem * 1000 + 1);
        showCards();
        EXPECT_EQ(lucky->getAutoEquipPrivateSet(), c.left) << c.fromRoom;
    }
    g->setIsRoomMove(false);
    lucky->setAutoEquipPrivateSet(-1);
}

}  // namespace
