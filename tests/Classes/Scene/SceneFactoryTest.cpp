/*
 * Creates the room's scene through its factory and checks that the room layer is found under the
 * common layer tag, and that wrapping no layer gives no scene.
 */
#include <gtest/gtest.h>

#include "screens/Room/cRoomScene.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

TEST(SceneFactory, RoomSceneHoldsItsLayerUnderTag5000) {
    engine::Director::getInstance();
    engine::Scene* scene = cRoomScene::scene();
    ASSERT_NE(scene, nullptr);
    auto* room = dynamic_cast<cRoomScene*>(scene->getChildByTag(cSceneBase::kLayerTag));
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->getSceneID(), SCENE_ROOM);
    EXPECT_EQ(cSceneBase::wrapInScene(nullptr, SCENE_ROOM), nullptr);
}

}  // namespace
