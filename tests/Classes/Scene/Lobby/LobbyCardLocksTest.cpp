// The card inventory from the server brings back the cards the player locked on this device.
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "Classes/Scene/Lobby/LobbyPanelFixture.h"
#include "screens/Card/cCharacterCardScene.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cInventory.h"
#include "support/TempDir.h"
#include "support/TestRoot.h"

namespace {

using lobbypanel::LobbyPanelTest;
using lobbypanel::put;

// Sends a card list to the lobby and checks which cards end up locked, with the lock file kept in
// a temporary directory.
class LobbyCardLocksTest : public LobbyPanelTest {
protected:
    void SetUp() override {
        LobbyPanelTest::SetUp();
        // LockFilePath must lead into the temporary directory, so the data path is set before any
        // test writes its locks. TearDown restores the file roots.
        ZqFileUtils::SetCDNDataPath(data.path().c_str());
    }
    void TearDown() override {
        testsupport::restoreFileRoots();
        LobbyPanelTest::TearDown();
    }
    // Writes one id a line, each XORed with the lock key. XOR undoes itself, so applying the same
    // key again on loading gives the id back.
    void writeLocks(const std::vector<int64_t>& uids) const {
        std::ofstream out(cCharacterCardScene::LockFilePath("1000"), std::ios::binary | std::ios::trunc);
        for (int64_t uid : uids)
            out << (uid ^ static_cast<int64_t>(cCharacterCardScene::kLockScramble)) << "\n";
    }
    // The body is a 32-bit count followed by the card records back to back from offset 4.
    static std::vector<char> cards(const std::vector<int64_t>& uids) {
        std::vector<char> body;
        put<int32_t>(body, 0, static_cast<int32_t>(uids.size()));
        for (size_t i = 0; i < uids.size(); ++i) {
            stRONDEL_ITEM card{};
            card.OwnedItemUID = uids[i];
            card.ItemInfoUID = 100;
            put(body, 4 + i * sizeof card, card);
        }
        return body;
    }
    // A card missing from the inventory counts as not locked.
    bool locked(int64_t uid) {
        cRondelItem* card = g->getInventory()->GetItem(uid);
        return card && card->getIsLock();
    }

    testsupport::TempDir data;
};

TEST_F(LobbyCardLocksTest, TheInventoryWithTheEquippedCardLocksTheSavedCards) {
    enterLobby();
    ASSERT_NE(scenes->GetSceneBase(SCENE_INVENTORY), nullptr);
    me()->stCharInfo.ownedItemUID = 9;
    writeLocks({10});
    receive(4315, cards({9, 10, 11}));
    EXPECT_FALSE(locked(9));
    EXPECT_TRUE(locked(10));
    EXPECT_FALSE(locked(11));
}

// The equipped id 404 is not in the list, so even saved card 10 stays unlocked.
TEST_F(LobbyCardLocksTest, AnInventoryWithoutTheEquippedCardLocksNothing) {
    enterLobby();
    me()->stCharInfo.ownedItemUID = 404;
    writeLocks({10});
    receive(4315, cards({9, 10}));
    EXPECT_FALSE(locked(10));
}

}  // namespace
