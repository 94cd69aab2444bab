// The audience messages over the loopback peer: likes received by players (8210) and an
// observer leaving (8215), as the HUDs show them.
#include "Classes/InGame/Scene/SceneGameFixture.h"
#include "screens/InGame/CCZqPopupX.h"
#include "screens/InGame/CUIHud.h"
#include "screens/Platform/KaroQuillstarSManager.h"
#include "model/Social/cSNSManager.h"
#include "host/JavaStaticCalls.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqUILayer.h"
#include "model/Data/ItemRecords.h"
#include "model/LocalizeUtils.h"
#include "support/ScopedRestore.h"

namespace {

const char* const kSans = testsupport::fixturePath("/fonts/DejaVuSans.ttf");

// Runs a match scene with one HUD per client slot and feeds it server messages written as replay
// text. Messages name seats by server number, so checks go through seat(), which converts to the
// slot.
class HudAudience : public ingamescene::SceneGame {
protected:
    void SetUp() override {
        SceneGame::SetUp();
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/hud"));
        LocalizeUtils::IsEnableFuncID(12);  // names the game's font first
        CCZqUILayer::s_defaultFontName = kSans;
        gGlobal = cGlobal::sharedClass();
        // A loaded table: keys it lacks show as themselves (loading it names its font).
        cStringTable::sharedClass()->setEntries({{"s5666", "atk ##ATTACK##"}});
        // Puts the test font back after the table load, before any HUD is built.
        CCZqUILayer::s_defaultFontName = kSans;
        startMatch();
        // The HUDs as the board's start builds them (corner = slot while the board is empty).
        static _ITEM_INFO card{};
        for (int slot = 0; slot < 4; ++slot) {
            // A HUD the board already has is used as it is. Only those built here enter m_made, so
            // TearDown leaves the board's own alone.
            CUIHud* made = g_pObjBoard ? g_pObjBoard->getUIHud(slot) : nullptr;
            if (!made) {
                made = CUIHud::node();
                ASSERT_NE(made, nullptr);
                game()->addChild(made, CUIHud::kHudTagBase | slot, CUIHud::kHudTagBase | slot);
                made->retain();  // the scene may drop children by tag bits meanwhile
                m_made.push_back(made);
            }
            made->doHud(&card, cInGameHelper::sharedClass()->GetServPNum_ByPN(slot), slot, false);
            ASSERT_NE(made->getHudPopup(), nullptr) << slot;
            m_huds[slot] = made;
        }
    }
    void TearDown() override {
        // Gives back the reference taken in SetUp, while the scene and gGlobal still exist.
        for (CUIHud* h : m_made) {
            h->removeFromParentAndCleanup(true);
            h->release();
        }
        gGlobal = nullptr;
        SceneGame::TearDown();
    }
    CUIHud* hud(int slot) const { return m_huds[slot]; }
    // The HUD of a server seat.
    CUIHud* seat(int serverPNum) const { return m_huds[cInGameHelper::sharedClass()->GetPNum_ByServPN(serverPNum)]; }
    static std::string text(CCZqUILayer* ui, const char* name) {
        auto* f = ui ? dynamic_cast<CCZqFont*>(ui->getControl(name)) : nullptr;
        return f ? f->getText().c_str() : "<none>";
    }
    // Runs a replay given inline.
    gamepeer::ReplayResult play(const std::string& lines) {
        gamepeer::ReplayDriver driver;
        // The second frame lets the scene handle what arrived during the wait.
        driver.frame = [this] {
            testsupport::WallGuard guard(50);
            frame();
            waitForTraffic(guard);
            frame();
        };
        driver.advance = [this](int ms) { advance(ms); };
        gamepeer::ReplayRunner runner(peer, driver);
        return runner.Run(gamepeer::ReplayScript::Parse(lines));
    }
    // Initialised when the fixture is constructed, before SetUp changes the font, so it holds the
    // name from before the test.
    testsupport::ScopedRestore<std::string> m_savedFont{CCZqUILayer::s_defaultFontName};
    CUIHud* m_huds[4] = {};
    std::vector<CUIHud*> m_made;
};

TEST_F(HudAudience, OneLikeQueuesTheSenderAndPlaysItsBanner) {
    // After the sender's name come a record count and, per record, the server seat, its new like
    // total and four zero bytes. Here seat 0 gets 7.
    ASSERT_TRUE(play("send 8210 \"Bob\" @65 u16:1 i32:0 i32:7 zero:4\nframe 2\n").ok);
    ASSERT_TRUE(frameUntil([&] { return seat(0)->getPopularPoint() == 7; }));
    engine::Node* banners = seat(0)->getHudPopup()->getControl("<layer>eft_watch_id");
    ASSERT_TRUE(frameUntil([&] { return banners->getChildByTag(CUIHud::tag_CUIHud_Layer_Popular_nickName_Play); }));
    auto* banner = dynamic_cast<CCZqUILayer*>(banners->getChildByTag(CUIHud::tag_CUIHud_Layer_Popular_nickName_Play));
    // The scene's suffix is the HUD position plus one: position 0 plays "eft_watch_id_1".
    EXPECT_EQ(std::string(banner->getMultiSceneName().c_str()),
              "eft_watch_id_" + std::to_string(seat(0)->getHudPosition() + 1));
    EXPECT_EQ(text(banner, "<_text>watch_id"), "Bob cheers");
    // 25 steps of 16 ms make 400 ms, enough to pass the 300 ms delay. The point value is already 7
    // before that; only the label waits.
    for (int i = 0; i < 25; ++i) advance(16);  // the effect's "delay" (0.3 s) refreshes the counter
    EXPECT_EQ(text(seat(0)->getHudPopup(), "<_text>like_num"), "7");
}

TEST_F(HudAudience, SeveralLikesOnlyRefreshTheCounters) {
    ASSERT_TRUE(play("send 8210 \"Bob\" @65 u16:2 i32:0 i32:4 zero:4 i32:3 i32:9 zero:4\nframe 2\n").ok);
    // Seat 3 is the last record of the message, so once it shows 9 seat 0 has been updated too and
    // needs no wait of its own.
    ASSERT_TRUE(frameUntil([&] { return seat(3)->getPopularPoint() == 9; }));
    EXPECT_EQ(seat(0)->getPopularPoint(), 4);
    EXPECT_EQ(text(seat(0)->getHudPopup(), "<_text>like_num"), "4");
    EXPECT_EQ(text(seat(3)->getHudPopup(), "<_text>like_num"), "9");
    engine::Node* banners = seat(0)->getHudPopup()->getControl("<layer>eft_watch_id");
    // One more frame gives a wrongly queued banner the chance to appear before its absence is
    // checked.
    frame();
    EXPECT_EQ(banners->getChildByTag(CUIHud::tag_CUIHud_Layer_Popular_nickName_Play), nullptr);
}

TEST_F(HudAudience, ALikeListLongerThanItsBodyIsIgnored) {
    // Three records announced, one sent: nothing is read past the body.
    ASSERT_TRUE(play("send 8210 \"Bob\" @65 u16:3 i32:0 i32:4 zero:4\nframe 4\n").ok);
    // The records are 12 bytes each, so three need 36 and only 12 follow. Even the complete first
    // one is dropped: seat 0 stays at 0 instead of 4.
    EXPECT_EQ(seat(0)->getPopularPoint(), 0);
    frame();  // and nobody is announced
    engine::Node* banners = seat(0)->getHudPopup()->getControl("<layer>eft_watch_id");
    EXPECT_EQ(banners->getChildByTag(CUIHud::tag_CUIHud_Layer_Popular_nickName_Play), nullptr);
}

TEST_F(HudAudience, AnObserverLeavingRefreshesTheCountAndTheLastOneIsAnnounced) {
    cGlobal* global = cGlobal::sharedClass();
    // Two observers, so that one departure leaves somebody watching and the next leaves nobody.
    for (int64_t uid : {501, 502}) {
        JOIN_OBSERVE_GAME_PLAYER_INFO who{};
        who.userUID = uid;
        global->addObserveUserInfo(who);
    }
    // The count replaces ##Current##, which makes the label readable as "2 watching".
    cStringTable::sharedClass()->setText("v62_1027", "##Current## watching");
    // The count the seat's watching panel shows.
    auto watching = [&] {
        engine::Node* layer = hud(0)->getHudPopup()->getControl("<layer>watching");
        auto* info = layer ? dynamic_cast<CCZqUILayer*>(layer->getChildByTag(CUIHud::TAG_HUD_WATCHING_INFO_UI)) : nullptr;
        return text(info, "<_text>watching");
    };
    hud(0)->setHudObserverUserCount();
    ASSERT_EQ(watching(), "2 watching");
    // Taken before the departures, so the checks count added lines whatever the list already
    // holds.
    const size_t lines = global->getChatList(eCHAT_MSG_TYPE_SECOND)->size();
    ASSERT_TRUE(play("send 8215 i32:0 i64:501\nframe 2\n").ok);
    ASSERT_TRUE(frameUntil([&] { return watching() == "1 watching"; }));
    // One observer remains, so no chat line is added; the line comes only when the count reaches
    // 0.
    EXPECT_EQ(global->getChatList(eCHAT_MSG_TYPE_SECOND)->size(), lines);
    ASSERT_TRUE(play("send 8215 i32:0 i64:502\nframe 2\n").ok);
    ASSERT_TRUE(frameUntil([&] { return watching() == "0 watching"; }));
    EXPECT_EQ(global->getChatList(eCHAT_MSG_TYPE_SECOND)->size(), lines + 1);
}

}  // namespace

namespace {

TEST_F(HudAudience, TheRecordingButtonFirstSignsInThroughThePlatformChannel) {
    host::JavaStaticCalls::instance()->setBooleanAnswer("IsSupportRecordFunction", true);
    KaroQuillstarSManager* sdk = KaroQuillstarSManager::sharedClass();
    // The sign-in is requested only from a signed-out state, so the test makes sure of that first.
    ASSERT_FALSE(cSNSManager::getInstance()->getIsOSChannelLogin());
    hud(0)->onRecording(nullptr, nullptr);
    EXPECT_EQ(sdk->getLastConnectedChannel(), KaroQuillstarSManager::kChannelOS);
    // The answers sit in a shared instance, so recording is switched off again for the tests that
    // follow.
    host::JavaStaticCalls::instance()->setBooleanAnswer("IsSupportRecordFunction", false);
}

}  // namespace
