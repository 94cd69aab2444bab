// The family marks of the lobby's HUD: the invite mark on "<layer>family_invite" and the last
// family chat line's banner on "<layer>family_chat_msg", which fades out after its time.
#include <gtest/gtest.h>

#include <string>

#include "Classes/Util/PeerLink.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqUILayer.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Lobby/LobbyInteractionHud.h"
#include "screens/Lobby/cLobbyScene.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CLua.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/GlobalDataManager.h"
#include "model/Data/GlobalDataRecords.h"
#include "ui/Text/cStringTable.h"
#include "model/cTutorialManager.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "host/JavaSide.h"
#include "support/HeldRef.h"
#include "support/LayerLinks.h"
#include "support/SceneTransition.h"
#include "support/ScopedRestore.h"
#include "support/TempDir.h"
#include "support/TestRoot.h"
#include "zqrender/ZqFileUtils.h"

namespace {

// Seconds. Chat stamps are in milliseconds, so the tests multiply by 1000 where they fill
// chatTimeMs.
constexpr int64_t kNow = 1700000000;
constexpr int64_t kMe = 4242;

// Brings up the real lobby scene over a connected link, logged in as kMe, and keeps the left menu,
// whose layers hold both family marks. Time runs on two tracks: frames() feeds the scene, and
// clock is what the device clock returns. A test that needs something to expire has to move both.
class FamilyLobbyTest : public ::testing::Test {
    testsupport::LayerLinks m_layerLinks;

protected:
    void SetUp() override {
        // The writable path moves to the temp directory before the old UserDefault is dropped, so
        // the instance created further down is made after the move.
        engine::FileUtils::getInstance()->setWritablePath(dir.path());
        engine::UserDefault::destroyInstance();
        engine::Director::getInstance();
        testsupport::resetFileUtils();
        ZqFileUtils::SetResourcePath(::testsupport::fixturePath("/utilnotice/"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/lobbyhud/"));
        engine::UserDefault::getInstance()->setStringForKey("co_PieceAlert_Warning_Cycle", "0");
        host::JavaSide::reset();
        CCZqUILayer::s_defaultFontName = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
        CLua::setScriptPath(::testsupport::fixturePath("/scripts/lobby"));
        CLua::sharedClass();
        g = cGlobal::sharedClass();
        // The lambda reads the member on every call, so adding to clock in a test changes the time
        // at once.
        g->setDeviceClock([this] { return clock; });
        scenes = cSceneManager::sharedClass();
        scenes->setUseDelayChangeScene(false);
        scenes->RestoreScene(SCENE_NONE);
        lobby = dynamic_cast<cLobbyScene*>(scenes->GetSceneBase(SCENE_LOBBY));
        // A fatal assertion leaves SetUp() at once, and gtest then skips the test body, so the
        // tests use lobby and menu without checking them.
        ASSERT_NE(lobby, nullptr);
        ASSERT_TRUE(link.connect());
        // Login state and uid are in place before the scene change, because the lobby is entered
        // as this player.
        g->setIsLogin(true);
        g->GetMyPlayerInfoInLobby()->GetUserInfo()->userUID = kMe;
        family = cFamilyManager::sharedClass();
        scenes->ChangeScene(SCENE_LOBBY);
        testsupport::finishSceneTransition();
        // The lobby's entry names the packaged font; the banner's texts use the test font.
        CCZqUILayer::s_defaultFontName = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
        LobbyInteractionHud* hud = lobby->getInteractionHud();
        ASSERT_NE(hud, nullptr);
        menu = hud->GetMenuWithTag(TAG_LOBBY_MENU_LEFT);
        ASSERT_NE(menu, nullptr);
    }
    // gtest calls this after a failed SetUp() too, so stop() can be reached without a successful
    // connect().
    void TearDown() override { link.stop(); }
    // Runs n frames of dt seconds each: frames(61, 1.0f) is 61 seconds of scene time, while clock
    // stays where it is.
    void frames(int n, float dt) {
        for (int i = 0; i < n; ++i) engine::Director::getInstance()->mainLoop(dt);
    }
    // Puts the player into family 70; the fields not set here stay zero through the braces.
    void member() {
        USER_FAMILY_INFO own{};
        own.FamID = 70;
        own.FamStatus = FM_STATUS_MEMBER;
        family->setUserInfo(own);
    }

    testsupport::TempDir dir;
    // Built with the fixture, before SetUp() runs, so it holds the font name from before the two
    // overwrites there.
    testsupport::ScopedRestore<std::string> savedFont{CCZqUILayer::s_defaultFontName};
    popuptest::PeerLink link;
    cGlobal* g = nullptr;
    cSceneManager* scenes = nullptr;
    cLobbyScene* lobby = nullptr;
    cFamilyManager* family = nullptr;
    CCZqUILayer* menu = nullptr;
    int64_t clock = kNow;
};

TEST_F(FamilyLobbyTest, TheInviteMarkShowsUnseenInvitesToAPlayerWithoutAFamily) {
    engine::Node* holder = menu->getControl("<layer>family_invite");
    ASSERT_NE(holder, nullptr);
    stFamInviteInfo invite{};
    invite.FamID = 8;
    invite.EndDateTime = kNow + 60;
    family->replaceFamilyInviteListData(invite);
    family->RefreshFamilyInviteBubble();
    EXPECT_NE(holder->getChildByTag(cFamilyManager::kTagInviteMark), nullptr);
    // The lobby turns it off once the newest invite has expired.
    frames(61, 1.0f);
    // Now kNow + 61, one second past the invite's end at kNow + 60. The frames before left the
    // clock alone; the two after give the lobby its chance to notice.
    clock += 61;
    frames(2, 1.0f);
    EXPECT_EQ(holder->getChildByTag(cFamilyManager::kTagInviteMark), nullptr);
    // A member sees no invite mark.
    invite.EndDateTime = clock + 60;
    // This invite has 60 seconds left, so expiry cannot explain a missing mark; the membership set
    // next has to.
    family->replaceFamilyInviteListData(invite);
    member();
    family->RefreshFamilyInviteBubble();
    EXPECT_EQ(holder->getChildByTag(cFamilyManager::kTagInviteMark), nullptr);
}

TEST_F(FamilyLobbyTest, TheNewestPlainLineShowsOnceAsABannerThatFadesAway) {
    member();
    cStringTable::sharedClass()->setText("v64_1387", "from ##UserName##");
    // Called while clock reads kNow; the line below is stamped five seconds later and so counts as
    // unseen.
    family->updateFamilyChatViewTime();
    engine::Node* holder = menu->getControl("<layer>family_chat_msg");
    ASSERT_NE(holder, nullptr);
    stFAMILY_CHAT_LIST_DATA line;
    line.cChatKind = FAM_CHAT_NORMAL;
    line.chatTimeMs = (kNow + 5) * 1000;
    line.strText = "see you";
    std::snprintf(line.szSenderName, sizeof line.szSenderName, "%s", "Ann");
    // One second newer than the plain line and last in the list. The banner must pass over it and
    // still show "see you".
    stFAMILY_CHAT_LIST_DATA notice = line;
    notice.cChatKind = FAM_CHAT_NOTICE_JOIN;
    notice.chatTimeMs += 1000;
    family->getFamilyChatList() = {line, notice};
    clock += 10;
    family->showFamilyChatLastMsg();
    auto* banner = dynamic_cast<CCZqUILayer*>(holder->getChildByTag(cFamilyManager::kTagChatLastMsg));
    ASSERT_NE(banner, nullptr);
    EXPECT_STREQ(banner->getControlAsCCZqFont("<_text>family_chat_name")->getText().c_str(), "from Ann");
    EXPECT_STREQ(banner->getControlAsCCZqFont("<_text>family_chat_msg")->getText().c_str(), "see you");
    // Taken away by hand, so a banner found after the second call could only be a new one.
    banner->removeFromParent();
    family->showFamilyChatLastMsg();  // shown once
    EXPECT_EQ(holder->getChildByTag(cFamilyManager::kTagChatLastMsg), nullptr);

    // A newer line while a banner still shows: the old one fades out and leaves, the new one stays.
    line.chatTimeMs = (clock + 5) * 1000;
    line.strText = "first";
    family->getFamilyChatList() = {line};
    // The clock reads kNow + 20 here and the line is stamped kNow + 15. The second line is stamped
    // kNow + 25 and shown at kNow + 30, so it is newer than the first showing.
    clock += 10;
    family->showFamilyChatLastMsg();
    auto* first = holder->getChildByTag(cFamilyManager::kTagChatLastMsg);
    testsupport::HeldRef held(first);  // no replacement can take its address
    ASSERT_NE(first, nullptr);
    line.chatTimeMs = (clock + 5) * 1000;
    line.strText = "second";
    family->getFamilyChatList() = {line};
    clock += 10;
    family->showFamilyChatLastMsg();
    frames(3, 0.1f);
    // A count of one shows that the old banner has left the holder, not merely that the tag lookup
    // finds the new one first.
    ASSERT_EQ(holder->getChildrenCount(), 1u);
    auto* second = dynamic_cast<CCZqUILayer*>(holder->getChildByTag(cFamilyManager::kTagChatLastMsg));
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_STREQ(second->getControlAsCCZqFont("<_text>family_chat_msg")->getText().c_str(), "second");
}

}  // namespace
