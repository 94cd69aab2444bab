// A square's timed colour and opacity changes reach everything drawn on its picture.
#include <gtest/gtest.h>

#include <cstdint>

#include "BoardRegionFixture.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "ui/CCZqSprite.h"
#include "model/Account/cGlobal.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "zqrender/ZqFileUtils.h"

namespace {

// Milliseconds for the messenger, moved on by run() alone.
int64_t s_now = 1000;

class FadeScene : public CInGameSceneLink {
public:
    bool getInVisibleProcess() const override { return false; }
};

class FadeSquare : public CObjectBlock {
public:
    static FadeSquare* make() {
        auto* block = new FadeSquare();
        block->init();
        block->autorelease();
        return block;
    }
    // The square's picture with a structure drawn on it.
    void givePicture(CCZqSprite* picture) {
        addChild(picture);
        picture->retain();  // the square holds its picture
        m_blockSprite = picture;
    }
};

class BlockFade : public ::testing::Test {
protected:
    void SetUp() override {
        stage = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(stage);
        ASSERT_TRUE(regions.install(cGlobal::sharedClass()));
        CInGameData::sharedClass()->setSceneGame(&link);
        CMessenger::setTimeSource([] { return s_now; });
        square = FadeSquare::make();
        stage->addChild(square);
        // The folder has to be known before the two sprites below are loaded, as their file name
        // is relative to it.
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/olympicdraw"));
        ZqFileUtils::ClearSearchPath();
        picture = CCZqSprite::spriteMultiSceneWithFile("spr/GameEffectOlympic.zqspr", "piece");
        structure = CCZqSprite::spriteMultiSceneWithFile("spr/GameEffectOlympic.zqspr", "Olympic_a_back");
        ASSERT_NE(picture, nullptr);
        ASSERT_NE(structure, nullptr);
        // The structure hangs on the picture and not on the square, so a change reaches it only if
        // it is passed down from the picture.
        picture->addChild(structure);
        square->givePicture(picture);
    }
    void TearDown() override {
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
        CMessenger::setTimeSource(nullptr);
        cGlobal::sharedClass()->setRgnInfo(nullptr);
    }
    // Each step moves the clock, then the actions, then the messenger, all by the same 10 ms. A
    // delayed change needs all three: the clock to fall due, the dispatch to start it and the main
    // loop to carry it out.
    void run(int ms) {
        for (int t = 0; t < ms; t += 10) {
            s_now += 10;
            engine::Director::getInstance()->mainLoop(0.01f);
            CMessenger::sharedClass()->dispatchDelayedMessage(0);
        }
    }

    engine::Scene* stage = nullptr;
    FadeScene link;
    boardtest::RegionTable regions;
    FadeSquare* square = nullptr;
    CCZqSprite* picture = nullptr;
    CCZqSprite* structure = nullptr;
};

TEST_F(BlockFade, OpacityAndTintReachTheStructuresOnThePicture) {
    square->BLOCK_OPCITY_TO(0, nullptr, 400, 60);
    run(200);
    // Half-way through the 400 ms the opacity must lie strictly between its ends, which shows a
    // gradual change and not a jump. The next 220 ms go 20 ms past the end.
    EXPECT_GT(structure->getOpacity(), 60);
    EXPECT_LT(structure->getOpacity(), 255);
    run(220);
    EXPECT_EQ(picture->getOpacity(), 60);
    EXPECT_EQ(structure->getOpacity(), 60);

    // Delayed: nothing changes before the telegram falls due.
    square->BLOCK_TINT_TO(300, nullptr, 200, 90, 120, 150);
    // 10 ms short of the delay, so the colour is still plain white.
    run(290);
    EXPECT_EQ(structure->getColor(), engine::Color3B(255, 255, 255));
    // Brings the total to 530 ms, past the 300 ms delay and the 200 ms tint together.
    run(240);
    EXPECT_EQ(picture->getColor(), engine::Color3B(90, 120, 150));
    EXPECT_EQ(structure->getColor(), engine::Color3B(90, 120, 150));
}

}  // namespace
