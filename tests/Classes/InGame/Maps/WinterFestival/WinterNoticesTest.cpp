// The winter festival map's self-closing notices: shown 1.5 s, faded out in 0.5 s and closed;
// the perfect hit names its player, the ice stun's end tells its play time.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMapNotices.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMapPopups.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqSprite.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqUILayer.h"
#include "model/Account/cPlayer.h"
#include "ui/Text/cStringTable.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/ScopedRestore.h"
#include "support/TestRoot.h"
#include "zqrender/ZqFileUtils.h"

namespace {

// Each test gets a new director running an empty scene, so the notices still open are simply the
// children of that scene.
class WinterNotices : public ::testing::Test {
protected:
    void SetUp() override {
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/winter"));
        // A loaded table shows the keys it lacks as themselves; loading it names its font.
        cStringTable::sharedClass()->setEntries({{"wf_s1333", "pilot"}});
        // The default font name is a static shared by every layer. savedFont is a member and so is
        // built before SetUp runs, which means it sees the name from before this assignment.
        CCZqUILayer::s_defaultFontName = ::testsupport::fixturePath("/fonts/DejaVuSans.ttf");
        // With the old instance gone, the next getInstance builds a fresh director, and no running
        // scene or action of an earlier test takes part in this one.
        engine::Director::destroyInstance();
        stage = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(stage);
    }
    void TearDown() override {
        engine::Director::destroyInstance();
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
    }
    void advance(float seconds) {
        // Runs whole frames of 1/60 s, so 0.3 s takes 18 of them. The small margin stops float
        // rounding from adding a frame when t lands just under the target.
        for (float t = 0; t + 1e-6f < seconds; t += 1.0f / 60) engine::Director::getInstance()->mainLoop(1.0f / 60);
    }

    engine::Scene* stage = nullptr;
    testsupport::ScopedRestore<std::string> savedFont{CCZqUILayer::s_defaultFontName};
};

// All three notices share one timeline, looked at just before the fade, within it, just after it
// and once closing is over.
TEST_F(WinterNotices, EachNoticeStaysThenFadesAndClosesItself) {
    auto* opening = WinterFestivalMapAppearSpecialFunctionPopup::node();
    auto* perfect = WinterFestivalMapMiniGamePerfectSuccessPopup::node();
    auto* stunEnd = WinterFestivalMapIceStunEndPopup::node();
    ASSERT_TRUE(opening && perfect && stunEnd);
    // The play time is 0 until initPopup sets it, which the second check below confirms.
    EXPECT_EQ(stunEnd->GetPlayTime(), 0);
    CUIPopUp* notices[] = {opening, perfect, stunEnd};
    ASSERT_TRUE(opening->initPopup());
    ASSERT_TRUE(perfect->initPopup());
    ASSERT_TRUE(stunEnd->initPopup());
    EXPECT_EQ(stunEnd->GetPlayTime(), WinterFestivalMapIceStunEndPopup::kPlayTimeMs);
    for (CUIPopUp* notice : notices) stage->addChild(notice);

    // 1.45 s is just short of the 1.5 s stay, so the notices must still be fully opaque.
    advance(1.45f);
    for (CUIPopUp* notice : notices) {
        EXPECT_EQ(notice->getParent(), stage);
        EXPECT_EQ(notice->getOpacity(), 255);
    }
    // Now at 1.75 s, halfway through the fade from 1.5 to 2.0 s. Only a value strictly between 0
    // and 255 is asked for, as the exact one depends on frame rounding.
    advance(0.3f);
    for (CUIPopUp* notice : notices) {
        EXPECT_LT(notice->getOpacity(), 255) << "fading";
        EXPECT_GT(notice->getOpacity(), 0);
    }
    // At 2.1 s the fade is over, but the notices may still be attached until their closing action
    // has run.
    advance(0.35f);
    for (CUIPopUp* notice : notices) EXPECT_EQ(notice->getOpacity(), 0);
    advance(1.0f);  // the popup's own closing action
    EXPECT_EQ(stage->getChildrenCount(), 0u) << "every notice closed itself";
}

// Player 2 has a user record with a name. Players -1 and 9 lie outside the four seats, so the text
// must keep its placeholder and the lookup must not fail.
TEST_F(WinterNotices, APerfectHitNamesAPlayerInTheMatchOnly) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    USERINFO* user = helper->GetPlayerInfo(2)->GetUserInfo();
    user->userUID = 102;
    std::snprintf(user->NickName, sizeof user->NickName, "skater");
    const struct {
        int player;
        const char* text;
    } kCases[] = {{2, "hit skater"}, {-1, "hit ##USERNAME##"}, {9, "hit ##USERNAME##"}};
    // Every case builds its own popup, so a name filled in by one case cannot show up in the next.
    for (const auto& c : kCases) {
        auto* popup = WinterFestivalMapMiniGamePerfectSuccessPopup::node();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->initPopup());
        popup->SetTargetPlayer(c.player);
        auto* text = dynamic_cast<CCZqFont*>(popup->getControl("<_text>popText_2"));
        ASSERT_NE(text, nullptr);
        EXPECT_STREQ(text->getText().c_str(), c.text) << "player " << c.player;
    }
    // The user record belongs to the shared helper and outlives this test, so its id is cleared
    // again.
    user->userUID = 0;
}

}  // namespace

namespace {

class TargetLink : public CInGameSceneLink {
public:
    bool getInVisibleProcess() const override { return false; }
};

// The timer sprite must be scaled to its layer: art 50 wide in a layer 200 wide needs an X scale
// of 4.
TEST_F(WinterNotices, TheTargetChoiceTimerFillsItsLayer) {
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups"));
    TargetLink link;
    CInGameData::sharedClass()->setSceneGame(&link);
    auto* popup = WinterFestivalMapTargetPlayerChoicePopup::node();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->initPopup());
    stage->addChild(popup);
    // Called directly, so that the timer exists without running any frames.
    popup->approchTimer(0);
    CCZqLayer* layer = popup->getControlAsCCZqLayer("<layer>dTimer");
    ASSERT_NE(layer, nullptr);
    engine::Node* timer = layer->getChildByTag(WinterFestivalMapTargetPlayerChoicePopup::kTimerTag);
    ASSERT_NE(timer, nullptr);
    auto* sprite = dynamic_cast<CCZqSprite*>(timer);
    ASSERT_NE(sprite, nullptr);
    engine::Rect box;
    // Measures the frame being drawn; the checks below multiply this box by the node's scale to
    // get the size on the layer.
    ASSERT_TRUE(sprite->getBoundingRect(sprite->aniGetDrawingType(), sprite->aniGetDrawingNo(), 0, true, &box));
    EXPECT_NEAR(box.size.width * timer->getScaleX(), layer->getContentSize().width, 0.5f);
    EXPECT_NEAR(box.size.height * timer->getScaleY(), layer->getContentSize().height, 0.5f);
    // The link is a local variable, so the shared game data must let go of it before the test
    // returns.
    CInGameData::sharedClass()->setSceneGame(nullptr);
}

}  // namespace
