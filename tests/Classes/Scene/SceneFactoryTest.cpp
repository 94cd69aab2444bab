#include <gtest/gtest.h>

#include "Scene/Event/cBuffListPopup.h"
#include "Scene/Family/cFamilyMissionPopup.h"
#include "Scene/Room/cRoomScene.h"
#include "Scene/Shop/cItemShopTabPopup.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

TEST(SceneFactory, RoomSceneHoldsItsLayerUnderTag5000) {
    engine::Director::destroyInstance();
    engine::Director::getInstance();
    engine::Scene* scene = cRoomScene::scene();
    ASSERT_NE(scene, nullptr);
    auto* room = dynamic_cast<cRoomScene*>(scene->getChildByTag(cSceneBase::kLayerTag));
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->getSceneID(), SCENE_ROOM);
    room->UpdateUserPicture("9007199254740993", "http://pic");
    EXPECT_EQ(room->getUserPictures().at("9007199254740993"), "http://pic");
    EXPECT_EQ(cSceneBase::wrapInScene(nullptr, SCENE_ROOM), nullptr);
    engine::Director::destroyInstance();
}

TEST(SceneFactory, TheThreeStaticReceiversKeepWhatTheyWereOffered) {
    char body[20] = {};
    int shop = cItemShopTabPopup::getReceiveCount();
    int buff = cBuffListPopup::getReceiveCount();
    int family = cFamilyMissionPopup::getReceiveCount();
    cItemShopTabPopup::OnReceive(body, 8001, 20);
    cBuffListPopup::OnReceive(body, 8002, 21);
    cFamilyMissionPopup::OnReceive(body, 8003, 22);
    EXPECT_EQ(cItemShopTabPopup::getReceiveCount(), shop + 1);
    EXPECT_EQ(cBuffListPopup::getReceiveCount(), buff + 1);
    EXPECT_EQ(cFamilyMissionPopup::getReceiveCount(), family + 1);
    EXPECT_EQ(cItemShopTabPopup::getLastReceiveID(), 8001);
    EXPECT_EQ(cBuffListPopup::getLastReceiveLength(), 21);
    EXPECT_EQ(cFamilyMissionPopup::getLastReceiveID(), 8003);
}

}  // namespace
