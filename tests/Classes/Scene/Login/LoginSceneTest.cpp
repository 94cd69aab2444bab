/*
 * Builds the login scene through its factory, finds the login layer by tag, and checks the scene
 * id and that the connect state holds each value set, ending at CONNECTING_STATE_GAME_START once
 * EndConnect() runs.
 */
#include <gtest/gtest.h>

#include "screens/Login/cLoginScene.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

TEST(LoginScene, SceneHoldsTheLayerWithItsIdAndKeepsTheProgress) {
    engine::Director::getInstance();
    engine::Scene* scene = cLoginScene::scene();
    ASSERT_NE(scene, nullptr);
    auto* login = dynamic_cast<cLoginScene*>(scene->getChildByTag(cSceneBase::kLayerTag));
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->getSceneID(), SCENE_LOGIN);
    EXPECT_EQ(login->getConnectState(), CONNECTING_STATE_NONE);
    login->UpdateConnect(CONNECTING_STATE_FRIEND_LIST);
    EXPECT_EQ(login->getConnectState(), 5);
    login->EndConnect();
    EXPECT_EQ(login->getConnectState(), CONNECTING_STATE_GAME_START);
}

}  // namespace
