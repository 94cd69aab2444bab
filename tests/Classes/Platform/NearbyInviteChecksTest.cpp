// A nearby player's invite button as the game server receives it, over the loopback peer: the
// room invitation with the player's ids, the room's number and map kind and invite type 2, then
// the report of the use with kind 9.
#include <cstring>
#include <string>
#include <vector>

#include "Classes/Util/PeerLink.h"
#include "NearbyFixture.h"
#include "model/Account/GlobalRecords.h"
#include "model/Social/cSNSManager.h"
#include "screens/Platform/BluetoothFriendInfo.h"
#include "screens/Platform/BluetoothPopups.h"
#include "screens/Room/cRoomFriendListPopup.h"
#include "support/SceneTransition.h"
#include "ui/CCZqScrollLayer.h"

namespace {

class NearbyInviteChecksTest : public nearbytest::NearbyTest {
protected:
    void SetUp() override {
        NearbyTest::SetUp();
        cSNSManager::destroyInstance();
        USERINFO me{};
        me.userUID = 77;
        std::strcpy(me.snsUID, "sns-me");
        std::strcpy(me.NickName, "Me");
        gGlobal = cGlobal::sharedClass();
        gGlobal->SetMyPlayerInfo(&me);
        ASSERT_TRUE(link.connect());
    }
    void TearDown() override {
        gGlobal = nullptr;
        link.stop();
        NearbyTest::TearDown();
    }
    popuptest::PeerLink link;
};

TEST_F(NearbyInviteChecksTest, TheInviteButtonSendsTheRoomInvitationThenTheUseReport) {
    bluetooth();
    ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    ASSERT_NE(room, nullptr);
    scenes->ChangeScene(SCENE_ROOM);
    testsupport::finishSceneTransition();
    ASSERT_EQ(scenes->getCurSceneID(), SCENE_ROOM);
    room->RoomNum = 17;  // set once the room is entered: a new map kind would enter the loading scene
    room->mapKind = 5;
    cRoomFriendListPopup* popup = cRoomFriendListPopup::open(cRoomFriendListPopup::kTabNearby);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->getBluetoothLayer(), nullptr);
    popup->getBluetoothLayer()->sendCommand("<btn>Bluetooth_search");
    host::JavaSide::shortRangeScannedPayload(
        R"({"uuid":"42","sns_uuid":"s42","sns_nickname":"Sn","sns_picture":"https://p/x.png","nickname":"Nick"})");
    ASSERT_EQ(rows(popup).size(), 1u);
    rows(popup)[0]->sendCommand("<btn>invite");

    const auto invites = link.bodies(3007);
    ASSERT_EQ(invites.size(), 1u);
    std::string expected;
    auto put = [&expected](const void* p, size_t n) { expected.append(static_cast<const char*>(p), n); };
    const int64_t uid = 42;
    const int16_t roomNumber = 17;
    const int32_t type = 2, mapKind = 5, last = 0;
    put(&uid, 8);
    put(&roomNumber, 2);
    put(&type, 4);
    std::string name = "s42";
    name.resize(65, '\0');
    expected += name;
    put(&mapKind, 4);
    put(&last, 4);
    EXPECT_EQ(std::string(invites[0].begin(), invites[0].end()), expected);

    const auto uses = link.bodies(6082);
    ASSERT_EQ(uses.size(), 1u);
    ASSERT_GE(uses[0].size(), 8u + 65u);
    int32_t kind = 0;
    std::memcpy(&kind, uses[0].data(), 4);
    EXPECT_EQ(kind, 9);
    EXPECT_EQ(std::string(uses[0].data() + 8), "s42");
}

}  // namespace
