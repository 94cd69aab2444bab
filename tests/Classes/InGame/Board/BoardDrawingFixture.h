#pragma once
// A stage run by a fresh director on the headless surface, over the region fixture's board
// tables (map kind 0) and the sprites of one fixture folder; what a test puts on the stage
// goes there in build(), before the surface is bound.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "BoardRegionFixture.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Account/cGlobal.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/DrawingSurface.h"
#include "zqrender/ZqFileUtils.h"

namespace boardtest {

class StageDrawing : public ::testing::Test {
protected:
    class VisibleLink : public CInGameSceneLink {
    public:
        bool getInVisibleProcess() const override { return false; }
    };

    explicit StageDrawing(std::string fixtureDir) : m_fixtureDir(std::move(fixtureDir)) {}

    void SetUp() override {
        stage = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(stage);
        gGlobal = cGlobal::sharedClass();
        CInGameData::sharedClass()->setSceneGame(&link);
        ASSERT_TRUE(regions.install(gGlobal));
        gGlobal->getRoomInfo()->mapKind = 0;
        ZqFileUtils::AddSearchPath(m_fixtureDir.c_str());
        ZqFileUtils::ClearSearchPath();
        build();
        m_surface.setUp();
    }
    void TearDown() override {
        m_surface.tearDown();
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
        gGlobal->setRgnInfo(nullptr);
        gGlobal->getRoomInfo()->mapKind = -1;
        gGlobal->getRoomInfo()->seedType = 0;
        gGlobal = nullptr;
    }
    virtual void build() {}

    static ::testing::AssertionResult colorAt(const engine::Image& image, engine::Vec2 at, int r, int g, int b) {
        uint8_t rgba[4] = {};
        testsupport::DrawingSurface::pixelAt(image, static_cast<int>(at.x), static_cast<int>(at.y), rgba);
        return testsupport::isColor(rgba, r, g, b);
    }

    engine::Scene* stage = nullptr;
    VisibleLink link;
    RegionTable regions;
    testsupport::DrawingSurface m_surface{320, 240, testsupport::DrawingSurface::Director::Bound};

private:
    std::string m_fixtureDir;
};

}  // namespace boardtest
