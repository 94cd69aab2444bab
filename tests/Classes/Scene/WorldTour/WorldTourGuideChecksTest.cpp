// The world tour guide functions as the guide script calls them on the world tour screen: the
// continent tap, the guide's end and the cloud effect.
#include "WorldTourSceneFixture.h"

#include "screens/Script/CScriptMgr.h"
#include "screens/WorldTour/cWorldTourMaps.h"
#include "support/GuideLua.h"
#include "support/ShownScene.h"

namespace worldtourtest {
namespace {

using testsupport::GuideLua;

class WorldTourGuideChecks : public WorldTourScene {
protected:
    // A control of the screen tagged as the continent points are, sent as the last command.
    void tapTagged(int tag) {
        engine::Node* node = engine::Node::create();
        node->setTag(tag);
        screen->addChild(node);
        CScriptMgr::sharedClass()->OnCommand(node, "<btn>point", "<btn>point");
    }
};

// Only the open continent (the first whose guide flag is set) opens its detail map; another
// continent's tap answers nothing, and no tap at all answers false.
TEST_F(WorldTourGuideChecks, PointClickOpensOnlyTheOpenContinent) {
    showTour();
    GuideLua lua;
    EXPECT_EQ(lua.call("return Vk.WORLD_MAP_POINT_CLICK()"), std::make_pair(1, 0.0));
    tapTagged(2 * 10000);
    EXPECT_EQ(lua.call("return Vk.WORLD_MAP_POINT_CLICK()").first, 0);
    EXPECT_EQ(screen->GetWorldTourDetailMap(), nullptr);
    tapTagged(1 * 10000 + 7);
    EXPECT_EQ(lua.call("return Vk.WORLD_MAP_POINT_CLICK()"), std::make_pair(1, 1.0));
    EXPECT_NE(screen->GetWorldTourDetailMap(), nullptr);
}

// The guide's end returns to the world map, shows the continents the guide kept hidden and the
// screen's four buttons.
TEST_F(WorldTourGuideChecks, TutorialEndShowsTheHiddenContinentsAndTheButtons) {
    showTour();
    screen->ChangeToDetailMap(1);
    auto* ui = dynamic_cast<CCZqUILayer*>(screen->getChildByTag(2));
    ASSERT_NE(ui, nullptr);
    const char* buttons[] = {"<btn>lobbyBack", "<btn>lobbyExit", "<btn>help", "<btn>final_reward"};
    for (const char* name : buttons) {
        if (engine::Node* b = ui->getControl(name)) b->setVisible(false);
    }
    GuideLua lua;
    ASSERT_TRUE(lua.run("Vk.WORLD_TOUR_TUTORIAL_END()"));
    cWorldTourMap* world = screen->GetWorldTourMap();
    ASSERT_NE(world, nullptr);
    engine::Node* hidden = world->getChildByTag(2 * 10000);
    ASSERT_NE(hidden, nullptr);
    EXPECT_TRUE(hidden->isVisible());
    for (const char* name : buttons) {
        engine::Node* b = ui->getControl(name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_TRUE(b->isVisible()) << name;
    }
}

// The cloud effect replaces the one shown (a second call leaves one cloud); a kind other than 0
// and 1 only takes it away.
TEST_F(WorldTourGuideChecks, CloudEffectReplacesItsOwnChildOnly) {
    showTour();
    GuideLua lua;
    struct Case {
        int kind;
        const char* scene;  // nullptr: none shown
    };
    for (const Case c : {Case{1, "cloud_in_eft"}, Case{1, "cloud_in_eft"}, Case{2, nullptr}}) {
        ASSERT_TRUE(lua.run("Vk.WORLD_TOUR_SCENE_CLOUD_EFFECT(" + std::to_string(c.kind) + ")"));
        int clouds = 0;
        for (engine::Node* child : screen->getChildren())
            if (child->getTag() == 124) ++clouds;
        if (!c.scene) {
            EXPECT_EQ(clouds, 0);
            continue;
        }
        EXPECT_EQ(clouds, 1) << c.kind;
        engine::Node* cloud = screen->getChildByTag(124);
        ASSERT_NE(cloud, nullptr);
        EXPECT_EQ(testsupport::shownScene(cloud), c.scene);
        EXPECT_EQ(cloud->getLocalZOrder(), 7);
    }
}

}  // namespace
}  // namespace worldtourtest
