// The Java side's stop notice reaches the scene that is shown, and only that one.
#include "Classes/Util/PopupFixture.h"
#include "host/JavaSide.h"

namespace {

// Two scenes that count their StopScene calls are registered with the scene manager, and the stop
// notice is sent once while each is shown. The counters then tell which scene it reached.
class StopCountingScene : public cSceneBase {
public:
    static StopCountingScene* make(SCENE id) {
        auto* scene = new StopCountingScene(id);
        scene->init();
        scene->autorelease();
        return scene;
    }
    void StopScene() override { ++stops; }
    int stops = 0;

private:
    explicit StopCountingScene(SCENE id) : cSceneBase(id) {}
};

class JavaNativesChecks : public popuptest::PopupTest {
protected:
    void SetUp() override {
        ownScenes = {SCENE_LOBBY, SCENE_ROOM};
        engine::Director::getInstance();
        lobby = StopCountingScene::make(SCENE_LOBBY);
        room = StopCountingScene::make(SCENE_ROOM);
        for (StopCountingScene* s : {lobby, room}) {
            s->onEnter();
            cSceneManager::sharedClass()->AddScene(s);
        }
        // Runs last, once ownScenes is filled and both scenes are registered; the test then
        // expects the lobby to be current.
        PopupTest::SetUp();
    }
    void TearDown() override {
        lobby->onExit();
        room->onExit();
        PopupTest::TearDown();
    }
    StopCountingScene* lobby = nullptr;
    StopCountingScene* room = nullptr;
};

TEST_F(JavaNativesChecks, TheStopNoticeStopsTheShownSceneOnly) {
    ASSERT_EQ(scenes->getCurScene(), lobby);
    host::JavaSide::gatewayOnStop();
    EXPECT_EQ(lobby->stops, 1);
    EXPECT_EQ(room->stops, 0);
    scenes->ChangeScene(SCENE_ROOM);
    // The room has to be the current scene before the second notice is sent.
    testsupport::finishSceneTransition();
    ASSERT_EQ(scenes->getCurScene(), room);
    host::JavaSide::gatewayOnStop();
    // Still 1: neither the change of scene nor the second notice stopped the lobby again.
    EXPECT_EQ(lobby->stops, 1);
    EXPECT_EQ(room->stops, 1);
}

}  // namespace
