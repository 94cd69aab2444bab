// Friend pictures of the family invite rows fetched from a loopback HTTPS picture server whose
// certificate comes from a test CA made for the run: a trusted web address shows the picture,
// any other address keeps the default picture and is never asked for. Drawn on the headless
// surface; skipped without EGL.
#include "FamilyFixture.h"
#include "ui/CUrlImageCache.h"
#include "ui/CUrlImageLayer.h"
#include "screens/Family/cFamilyDetailPopups.h"
#include "screens/Family/cFamilyFriendInviteSlot.h"
#include "screens/Family/cMyFriendFamilyInviteSlot.h"
#include "contentpeer/TestCertificates.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "picturepeer/PicturePeer.h"
#include "support/DrawingSurface.h"

namespace familytest {
namespace {

constexpr int kWaitSeconds = 60;

// A w × h red PNG.
std::string redPicture(int w, int h) {
    std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4, 0);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = 255;
        pixels[i + 3] = 255;
    }
    engine::Image image;
    image.initWithRawData(pixels.data(), pixels.size(), w, h, 4, false);
    std::vector<unsigned char> out;
    image.encodePNG(&out);
    return std::string(out.begin(), out.end());
}

class FamilyFriendPictureTest : public FamilyTest {
protected:
    void SetUp() override {
        FamilyTest::SetUp();
        if (!surface.setUp()) return;
        CUrlImageCache::purgeSharedManager();
        java->setPictureDatabasePath(dir.file("pictures.db"));
        ASSERT_TRUE(dir.write(CUrlImageLayer::kDefaultPicture, redPicture(10, 10)));
        ASSERT_TRUE(dir.write("secret.png", redPicture(30, 30)));
        engine::FileUtils::getInstance()->addSearchPath(dir.path(), true);
        dir.write("spr/Family_main.zqspr",
                  file({multi("family_friend_invite", {lobbypanel::scroll("<scroll>list")}),
                        multi("family_friend_invite_list", {layer("<layer>MyPhoto", 70), text("<text>MyID", 90)})}));
        dir.write("spr/lobby_pop.zqspr",
                  file({multi("flistSlot", {layer("<layer>userPhoto", 10), scene("<scene>userOffline"),
                                            scene("<scene>userOnline"), text("<text>userName", 30)})}));
        ZqFileUtils::ClearSearchPath();
        ASSERT_TRUE(pki.ok());
        ASSERT_TRUE(peer.start());
        CUrlImageCache::sharedManager()->setTrustedCertificates(pki.caPem());
        ready = true;
    }
    void TearDown() override {
        peer.stop();
        surface.tearDown();
        FamilyTest::TearDown();
    }
    // The width of the picture the layer's URL picture shows, 0 without one.
    static int pictureWidth(engine::Node* holder) {
        auto* url = holder && holder->getChildrenCount() == 1 ? dynamic_cast<CUrlImageLayer*>(holder->getChildren().at(0)) : nullptr;
        auto* sprite = url ? dynamic_cast<engine::Sprite*>(url->getChildByTag(CUrlImageLayer::kPictureTag)) : nullptr;
        return sprite && sprite->getTexture() ? sprite->getTexture()->getPixelsWide() : 0;
    }
    void settle() {
        ASSERT_TRUE(CUrlImageCache::sharedManager()->waitUntilIdle(kWaitSeconds));
        frames(3, 0.1f);
    }

    testsupport::DrawingSurface surface{64, 64, testsupport::DrawingSurface::Director::Unbound};
    testpki::TestCertificates pki;
    picturepeer::PicturePeer peer{&pki};
    bool ready = false;
};

TEST_F(FamilyFriendPictureTest, AFriendRowShowsAPictureOnlyFromATrustedWebAddress) {
    if (!ready) return;
    enterLobby();
    joinFamily(0);
    peer.setPicture("/ann.png", redPicture(40, 40), "image/png");
    cFriendInfo* ann = addFriend(300);
    ann->setPicture(peer.url("/ann.png"));
    addFriend(301)->setPicture("file://" + dir.file("secret.png"));
    // A server whose certificate no trusted CA signed.
    testpki::TestCertificates otherCa;
    ASSERT_TRUE(otherCa.ok());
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
        const bool isAnn = row->getFriendInfo() == ann;
        EXPECT_EQ(pictureWidth(row->getControl("<layer>MyPhoto")), isAnn ? 40 : 10) << i;
    }
    EXPECT_EQ(peer.requestCount("/ann.png"), 1);
    EXPECT_EQ(peer.totalRequests(), 1);
    stranger.stop();
}

TEST_F(FamilyFriendPictureTest, AMemberWhoIsAFriendShowsTheFriendsPictureInTheRoomInviteRow) {
    if (!ready) return;
    enterLobby();
    joinFamily(0);
    peer.setPicture("/mina.png", redPicture(20, 20), "image/png");
    addFriend(40)->setPicture(peer.url("/mina.png"));
    stFAMILY_MEMBER_INFO m = member(40, FM_STATUS_MEMBER, 3, "Mina");
    m.isOnline = 1;
    family->addMember(m);
    cFamilyFriendInviteSlot* slot = cFamilyFriendInviteSlot::node(family->getMember(40));
    ASSERT_NE(slot, nullptr);
    lobby->addChild(slot);
    settle();
    EXPECT_EQ(pictureWidth(slot->getControl("<layer>userPhoto")), 20);
}

}  // namespace
}  // namespace familytest
