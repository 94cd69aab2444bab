// The model node's clock as the scheduler drives it.
#include "NodesFixture.h"
#include "ui/CCZqModel.h"

using namespace nodestest;

namespace {

class ModelChecksTest : public NodesTest {};

// Each frame adds its own whole milliseconds: 60 frames of 1/60 s make 960 ms, not 1000; a
// second model loaded into the same node is refused; off the stage the clock stops.
TEST_F(ModelChecksTest, FramesAddTheirWholeMillisecondsThroughTheScheduler) {
    engine::Scene* scene = runScene();
    CCZqModel* model = CCZqModel::modelWithFile((std::string(GAME_FIXTURE_DIR) + "/zqfont/quad.ASE").c_str());
    ASSERT_NE(model, nullptr);
    model->retain();
    scene->addChild(model);
    step(1.0f / 60, 60);
    EXPECT_EQ(model->getAnimationTime(), 960u);
    EXPECT_FALSE(model->initWithFile((std::string(GAME_FIXTURE_DIR) + "/zqfont/quad.ASE").c_str()));
    model->removeFromParent();
    step(1.0f / 60, 10);
    EXPECT_EQ(model->getAnimationTime(), 960u);
    model->release();
}

}  // namespace
