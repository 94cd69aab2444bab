#pragma once
// A match without its scene: the board tables installed, a running scene, a map process behind a
// scene link, and telegrams falling due on the test's own clock.
#include <gtest/gtest.h>

#include <cstdint>

#include "Classes/InGame/Board/BoardRegionFixture.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Account/cGlobal.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "zqrender/ZqFileUtils.h"

namespace maptest {

class StageLink : public CInGameSceneLink {
public:
    bool getInVisibleProcess() const override { return false; }
    cMapBase* getMapProcess() const override { return map; }
    cMapBase* map = nullptr;
};

class MapStage : public ::testing::Test {
protected:
    // Call from SetUp, after setting `regions`; the stage keeps a reference to `process`.
    void openStage(int mapKind, cMapBase* (*makeProcess)()) {
        ASSERT_TRUE(regions.install(cGlobal::sharedClass()));
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        engine::Director::getInstance()->mainLoop(0);
        gGlobal = cGlobal::sharedClass();
        gGlobal->getRoomInfo()->mapKind = mapKind;
        CMessenger::setTimeSource([this] { return now; });
        map = makeProcess();
        map->retain();
        link.map = map;
        CInGameData::sharedClass()->setSceneGame(&link);
    }
    void TearDown() override {
        CMessenger::setTimeSource(nullptr);
        if (map) map->release();
        gGlobal->setRgnInfo(nullptr);
        gGlobal->getRoomInfo()->mapKind = -1;
        gGlobal = nullptr;
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
    }
    // Frames of 1/60 s; telegrams fall due on the same clock.
    void run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            now += 17;
            engine::Director::getInstance()->mainLoop(1.0f / 60);
            CMessenger::sharedClass()->dispatchDelayedMessage(0);
        }
    }

    boardtest::RegionTable regions;
    engine::Scene* scene = nullptr;
    StageLink link;
    cMapBase* map = nullptr;
    int64_t now = 1000;
};

}  // namespace maptest
