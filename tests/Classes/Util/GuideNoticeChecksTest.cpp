// Balloons hung on a button while a notice runs, and how a guide bubble closes.
#include <gtest/gtest.h>

#include <cstring>

#include "PopupFixture.h"
#include "SceneTap.h"
#include "model/BallonNoticeManager.h"
#include "model/cUtil.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqResizablePopupEx.h"

namespace {

// Fixes the time at kNow and starts each test with an empty notice list, so a notice's window can
// be placed to the second around the present.
class GuideNoticeChecks : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so this one has to
        // stop by itself.
        if (HasFatalFailure()) return;
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/utilnotice"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups"));
        ZqFileUtils::AddSearchPath(m_dir.path().c_str());
        ZqFileUtils::ClearSearchPath();
        gGlobal->setDeviceClock([] { return kNow; });
        // With no offset between server and device, server time is kNow as well.
        gGlobal->setServerTimeDiff(0);
        BallonNoticeManager::sharedClass()->Clear();
    }
    void TearDown() override {
        BallonNoticeManager::purgeSharedClass();
        PopupTest::TearDown();
    }
    static _NOTICE_INFO notice(int kind, int state, int64_t start, int64_t end) {
        _NOTICE_INFO info;
        // The record is cleared as raw memory, so the fields not set below are zero.
        std::memset(&info, 0, sizeof info);
        info.KIND = kind;
        info.STATE = state;
        info.START_DATETIME = start;
        info.END_DATETIME = end;
        return info;
    }
    static constexpr int64_t kNow = 1800000000;
    // Members are constructed before SetUp runs, so gGlobal already points to the shared object
    // when the clock is set through it.
    testsupport::ScopedRestore<cGlobal*> global{gGlobal, cGlobal::sharedClass()};
};

// A balloon needs state 1 and a time strictly inside the window. The rows put the end and then the
// start exactly at kNow, and both must stay hidden.
TEST_F(GuideNoticeChecks, ABalloonHangsOnlyWhileItsNoticeRuns) {
    BallonNoticeManager* balloons = BallonNoticeManager::sharedClass();
    engine::Node* button = engine::Node::create();
    current()->addChild(button);
    const struct {
        int state;
        int64_t start, end;
        bool shown;
    } windows[] = {{1, kNow - 10, kNow + 10, true}, {1, kNow - 10, kNow, false}, {1, kNow, kNow + 10, false},
                   {0, kNow - 10, kNow + 10, false}, {2, kNow - 10, kNow + 10, false}};
    for (const auto& w : windows) {
        balloons->Clear();
        balloons->Add(notice(2, w.state, w.start, w.end));
        // This window is open in all rows. If it replaced or joined the first record, the rows
        // expected to stay hidden would show a balloon.
        balloons->Add(notice(2, 1, kNow - 100, kNow + 100));  // a second one of the kind is ignored
        balloons->CheckBallon("spr/balloon.zqspr", "btn", button, 2, 4);
        engine::Node* balloon = button->getChildByTag(3002);
        EXPECT_EQ(w.shown, balloon != nullptr) << w.state << " " << w.start - kNow << " " << w.end - kNow;
        if (balloon) {
            EXPECT_EQ(4, balloon->getLocalZOrder());
            auto* layer = dynamic_cast<CCZqUILayer*>(balloon);
            ASSERT_NE(nullptr, layer);
            EXPECT_NE(nullptr, layer->getControl("<scene>b")) << "built from btn_event2";
        }
        // The button is reused for all rows, so the balloon of the first must be gone by the
        // second, and a new one must not pile up on an old one.
        EXPECT_LE(button->getChildrenCount(), 1u);
    }
    // The list still holds the records of the last row, so the start tells them apart: kNow - 10
    // from the first, kNow - 100 from the second.
    ASSERT_NE(nullptr, balloons->GetNoticeInfo(2));
    const int64_t start = balloons->GetNoticeInfo(2)->START_DATETIME;
    EXPECT_EQ(kNow - 10, start) << "the first record of the kind stays";
    EXPECT_EQ(nullptr, balloons->GetNoticeInfo(1));
}

// The second argument decides whether a tap beside the bubble closes it. The bubble is looked up
// by its popup tag, 277.
TEST_F(GuideNoticeChecks, ATapOutsideClosesTheBubbleOnlyWhenAsked) {
    for (bool outside : {false, true}) {
        CCZqResizablePopupEx* bubble = cUtil::ShowGuideNotice("tap", outside, false);
        ASSERT_NE(nullptr, bubble);
        auto* body = dynamic_cast<CCZqFont*>(bubble->getControl("<text>body"));
        ASSERT_NE(nullptr, body);
        EXPECT_STREQ("tap", body->getText().c_str());
        for (int i = 0; i < 10; ++i) tick();
        popuptest::tapAt(engine::Vec2(2, 2));  // a corner of the screen, away from the bubble
        for (int i = 0; i < 10; ++i) tick();
        EXPECT_EQ(outside, popups->getInstantPopupByTag(277) == nullptr) << outside;
        // In the second round the tap has already closed the bubble, so this also covers ending a
        // notice that is no longer there.
        cUtil::EndGuideNotice();
        EXPECT_EQ(nullptr, popups->getInstantPopupByTag(277));
    }
}

TEST_F(GuideNoticeChecks, WithoutAMatchTheInGameBubbleIsMadeButNotShown) {
    CCZqResizablePopupEx* shown = cUtil::ShowGuideNotice("lobby", false, false);
    ASSERT_NE(nullptr, shown);
    CCZqResizablePopupEx* ingame = cUtil::ShowGuideNoticeIngame("in game", false, true);
    ASSERT_NE(nullptr, ingame);
    // The caller still gets an object, so only the missing parent tells that the bubble is not on
    // screen.
    EXPECT_EQ(nullptr, ingame->getParent());
    EXPECT_EQ(shown, popups->getInstantPopupByTag(277)) << "the in-game bubble leaves the lobby's alone";
}

// The scene form queues the bubble as order popup 277 of that scene; the bubble shown before
// goes first, as with the instant form.
TEST_F(GuideNoticeChecks, TheSceneFormQueuesTheBubbleForItsScene) {
    CCZqResizablePopupEx* shown = cUtil::ShowGuideNotice("now", false, false);
    ASSERT_NE(nullptr, shown);
    // The next call removes this bubble from its parent, which could free it. The extra reference
    // keeps the pointer valid for the check and is given back right after.
    shown->retain();
    CCZqResizablePopupEx* queued = cUtil::ShowGuideNotice("in the room", SCENE_ROOM, false, false);
    ASSERT_NE(nullptr, queued);
    EXPECT_EQ(nullptr, shown->getParent()) << "the shown bubble is removed";
    shown->release();
    EXPECT_EQ(queued, popups->getChildByOrderAndScene(277, SCENE_ROOM));
    EXPECT_EQ(nullptr, popups->getChildByOrderAndScene(277, SCENE_LOBBY));
    // These frames give the popup manager the chance to show the bubble too early, while the room
    // is not yet the current scene.
    for (int i = 0; i < 5; ++i) tick();
    EXPECT_EQ(nullptr, queued->getParent()) << "waits for its scene";
    scenes->ChangeScene(SCENE_ROOM);
    testsupport::finishSceneTransition();
    for (int i = 0; i < 5; ++i) tick();
    EXPECT_EQ(current(), queued->getParent()) << "shown once the room is current";
}

}  // namespace
