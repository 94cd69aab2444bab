// The rock-paper-scissors choice opened by the game server's message through the match's route
// table.
#include <cstring>
#include <string>
#include <vector>

#include "ClientRoad.h"
#include "DecisionFixture.h"
#include "screens/InGame/Popup/CRPSSelectPopUp.h"
#include "model/Account/cInventory.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "wire/NetProtocol.h"

namespace ingamepopup {
namespace {

constexpr int kCardItem = 50001;

// Gives this client's player and slot 1 the same card item, both found in a one-record item table
// written for the test, and puts the board under the match, where selects() later looks for the
// popups.
class RpsChecks : public Decision {
protected:
    void SetUp() override {
        Decision::SetUp();
        if (HasFatalFailure()) return;
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups/watch"));
        _ITEM_INFO card;
        std::memset(static_cast<void*>(&card), 0, sizeof(card));
        card.itemInfoUID = kCardItem;
        std::strcpy(card.lobbySpr, "card_face.zqspr");
        data.write("Data/ItemList.dat", std::string(reinterpret_cast<const char*>(&card), sizeof(card)));
        ZqFileUtils::ClearSearchPath();
        ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
        // The inventory is given the address of a member of this fixture, so TearDown sets it back
        // to null before the fixture is destroyed.
        cGlobal::sharedClass()->getInventory()->setRondelItemManager(&items);
        me->GetUserInfo()->stCharInfo.itemInfoUID = kCardItem;
        cPlayer* other = helper->GetPlayerInfo(1);
        other->GetUserInfo()->userUID = 888;
        other->GetUserInfo()->stCharInfo.itemInfoUID = kCardItem;
        other->SetPlayerNum(0);
        match->addChild(board);
    }
    void TearDown() override {
        if (board) board->removeFromParent();
        cGlobal::sharedClass()->getInventory()->setRondelItemManager(nullptr);
        Decision::TearDown();
    }
    // The body is three raw four-byte integers: user, target and skill. The last resize sets the
    // length, so 11 cuts one byte off the skill; on a little-endian machine the low byte with the
    // 184 is still there, and the length is the one thing wrong.
    void ask(int32_t user, int32_t target, int32_t skill, size_t length = 12) {
        std::string body(reinterpret_cast<const char*>(&user), 4);
        body.append(reinterpret_cast<const char*>(&target), 4);
        body.append(reinterpret_cast<const char*>(&skill), 4);
        body.resize(length);
        gamepeer::DeliverTo(*map, netid::SC_RPS_SELECT, std::vector<char>(body.begin(), body.end()));
    }
    // Counts by type over the match's direct children, so a second popup left beside the first
    // would give 2, which a lookup by tag could hide.
    int selects() const {
        int n = 0;
        for (engine::Node* child : match->getChildren()) {
            if (dynamic_cast<CRPSSelectPopUp*>(child)) ++n;
        }
        return n;
    }
    RondelItemManagerClient items;
};

// Skill 184 opens one choice (a repeated message replaces it); another skill type and a short
// body open none.
TEST_F(RpsChecks, TheServersAskOpensOneChoiceForSkill184Only) {
    ask(kServer, 0, 183);
    EXPECT_EQ(selects(), 0);
    ask(kServer, 0, 184, 11);
    EXPECT_EQ(selects(), 0);
    ask(kServer, 0, 184);
    ask(kServer, 0, 184);
    EXPECT_EQ(selects(), 1);
}

}  // namespace
}  // namespace ingamepopup
