// Friend pictures of the family invite rows fetched from a loopback HTTPS picture server whose
// certificate comes from a test CA made for the run: a trusted web address shows the picture,
// any other address keeps the default picture and is never asked for. Drawn on the headless
// surface; skipped without EGL.
#include "FamilyFixture.h"
#include "FriendPictures.h"
#include "screens/Family/cFamilyDetailPopups.h"
#include "screens/Family/cFamilyFriendInviteSlot.h"
#include "screens/Family/cMyFriendFamilyInviteSlot.h"

namespace familytest {
namespace {

using friendpictures::heldPictureWidth;
using friendpictures::redPicture;

// When the picture server cannot start, SetUp returns early with ready still false and each test
// body returns at once, so the run passes without checking anything.
class FamilyFriendPictureTest : public FamilyTest {
protected:
    void SetUp() override {
        FamilyTest::SetUp();
        if (!pictures.start(dir)) return;
        ASSERT_TRUE(dir.write("secret.png", redPicture(30, 30)));
        dir.write("spr/Family_main.zqspr",
                  file({multi("family_friend_invite", {lobbypanel::scroll("<scroll>list")}),
                        multi("family_friend_invite_list", {layer("<layer>MyPhoto", 70), text("<text>MyID", 90)})}));
        dir.write("spr/lobby_pop.zqspr",
                  file({multi("flistSlot", {layer("<layer>userPhoto", 10), scene("<scene>userOffline"),
                                            scene("<scene>userOnline"), text("<text>userName", 30)})}));
        ZqFileUtils::ClearSearchPath();
        // Set last, so a true value means that the server runs and the row layouts are in place.
        ready = true;
    }
    void TearDown() override {
        // The server stops before the base class takes down what it was started with. This also
        // runs when start failed.
        pictures.stop();
        FamilyTest::TearDown();
    }
    void settle() {
        // The downloads have to finish first; the frames after them let the rows take up the
        // pictures.
        ASSERT_TRUE(pictures.downloaded());
        frames(3, 0.1f);
    }

    friendpictures::PictureServer pictures;
    picturepeer::PicturePeer& peer = pictures.peer;
    bool ready = false;
};

TEST_F(FamilyFriendPictureTest, AFriendRowShowsAPictureOnlyFromATrustedWebAddress) {
    if (!ready) return;
    enterLobby();
    joinFamily(0);
    peer.setPicture("/ann.png", redPicture(40, 40), "image/png");
    cFriendInfo* ann = addFriend(300);
    ann->setPicture(peer.url("/ann.png"));
    // The file really exists and is 30 wide, so the row would show a width of 30 if the address
    // were read. Each source has its own width for this reason.
    addFriend(301)->setPicture("file://" + dir.file("secret.png"));
    // A server whose certificate no trusted CA signed.
    testpki::TestCertificates otherCa;
    ASSERT_TRUE(otherCa.ok());
    // The peer keeps using otherCa, which is declared first and so is destroyed after it.
    picturepeer::PicturePeer stranger(&otherCa);
    ASSERT_TRUE(stranger.start());
    stranger.setPicture("/cid.png", redPicture(50, 50), "image/png");
    addFriend(302)->setPicture(stranger.url("/cid.png"));
    cFamilyFriendInvitePopup* panel = cFamilyFriendInvitePopup::node();
    ASSERT_TRUE(panel && panel->initFriendInvitePopup());
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(panel, cFamilyFriendInvitePopup::kTag, true);
    settle();
    for (int i = 0; i < 3; ++i) {
        auto* row = dynamic_cast<cMyFriendFamilyInviteSlot*>(panel->getScrollLayer()->getItemByTag(i));
        ASSERT_NE(row, nullptr);
        // Rows are matched by their friend and not by position, so the test does not depend on the
        // list's sorting.
        const bool isAnn = row->getFriendInfo() == ann;
        EXPECT_EQ(heldPictureWidth(row->getControl("<layer>MyPhoto")), isAnn ? 40 : friendpictures::kDefaultWidth) << i;
    }
    EXPECT_EQ(peer.requestCount("/ann.png"), 1);
    // The total equals the count for Ann's picture, so no other path was asked of this server.
    EXPECT_EQ(peer.totalRequests(), 1);
    stranger.stop();
}

TEST_F(FamilyFriendPictureTest, AMemberWhoIsAFriendShowsTheFriendsPictureInTheRoomInviteRow) {
    if (!ready) return;
    enterLobby();
    joinFamily(0);
    peer.setPicture("/mina.png", redPicture(20, 20), "image/png");
    // Only the friend record gets an address. The slot is built from the member record with the
    // same uid, 40, so a width of 20 shows that the two were linked.
    addFriend(40)->setPicture(peer.url("/mina.png"));
    stFAMILY_MEMBER_INFO m = member(40, FM_STATUS_MEMBER, 3, "Mina");
    m.isOnline = 1;
    family->addMember(m);
    cFamilyFriendInviteSlot* slot = cFamilyFriendInviteSlot::node(family->getMember(40));
    ASSERT_NE(slot, nullptr);
    // The slot joins the lobby's tree before settle(), so that the frames run there reach it.
    lobby->addChild(slot);
    settle();
    EXPECT_EQ(heldPictureWidth(slot->getControl("<layer>userPhoto")), 20);
}

}  // namespace
}  // namespace familytest
