// A tap on a banner page as the player meets it: each notice kind opens its screen (with the
// goto state or the forced lucky-item move it asks for) or the item shop on its tabs.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "model/Account/cGlobal.h"
#include "model/cPopUpManager.h"
#include "screens/ClassSelect/ScrollEventBanner.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/LayerLinks.h"
#include "support/ShopFrame.h"

namespace {

// A scene without content that notes the goto state at its start, because reading the state after
// the change would be too late.
class TapScene : public cSceneBase {
public:
    static TapScene* make(SCENE id) {
        // The new layer is autoreleased, so the caller gets no reference of its own and must hand
        // it on, as SetUp does with AddScene.
        auto* layer = new TapScene(id);
        layer->init();
        layer->autorelease();
        return layer;
    }
    bool OnInit() override { return true; }
    // The goto state a screen reads when it starts; the scene manager clears it afterwards.
    void OnStartScene() override { startedWith = cGlobal::sharedClass()->getGotoState(); }
    // No case expects -1, so a scene that never started cannot be mistaken for one started with
    // state 0.
    int startedWith = -1;

private:
    explicit TapScene(SCENE id) : cSceneBase(id) {}
};

class ScrollBannerTapChecksTest : public ::testing::Test {
    // Declared first, so it is built before the shop frame and destroyed after it.
    testsupport::LayerLinks m_layerLinks;

protected:
    void SetUp() override {
        ASSERT_TRUE(shopFrame.install());
        engine::Director::getInstance();
        scenes = cSceneManager::sharedClass();
        scenes->setUseDelayChangeScene(false);
        for (SCENE id : {SCENE_CLASS_SELECT, SCENE_INVENTORY, SCENE_INVENTORYDICE, SCENE_LUCKYITEM, SCENE_CUBE})
            scenes->AddScene(TapScene::make(id));
        // Comes after the loop, so every scene a tap can lead to is registered before the first
        // change.
        enter(SCENE_CLASS_SELECT);
    }
    void enter(SCENE id) {
        scenes->ChangeScene(id);
        settle();
    }
    void settle() {
        // Forty frames of 0.05 s give a change or a popup two seconds to finish.
        for (int i = 0; i < 40; ++i) engine::Director::getInstance()->mainLoop(0.05f);
    }
    testsupport::ShopFrame shopFrame;
    cSceneManager* scenes = nullptr;
};

TEST_F(ScrollBannerTapChecksTest, EachKindOpensItsScreen) {
    struct Case { int kind; SCENE scene; int gotoState; bool forced; };
    for (const Case& c : {Case{10, SCENE_INVENTORY, 0, false}, Case{11, SCENE_INVENTORY, 3, false},
                          Case{12, SCENE_INVENTORY, 2, false}, Case{13, SCENE_INVENTORY, 5, false},
                          Case{20, SCENE_INVENTORYDICE, 0, false}, Case{30, SCENE_LUCKYITEM, 0, false},
                          Case{40, SCENE_LUCKYITEM, 0, true}, Case{70, SCENE_CUBE, 0, false}}) {
        // Several cases in a row end in the same scene, so without this return a tap that did
        // nothing would still pass.
        enter(SCENE_CLASS_SELECT);
        // Kind 40 leaves the flag set, and kind 70 after it expects it to be off.
        cGlobal::sharedClass()->setForceMoveLuckyItem(false);
        ScrollEventBanner* banner = ScrollEventBanner::node();
        ASSERT_NE(banner, nullptr);
        scenes->getCurScene()->addChild(banner);
        banner->GoToScene(c.kind, "");
        settle();
        EXPECT_EQ(scenes->getCurSceneID(), c.scene) << c.kind;
        auto* started = dynamic_cast<TapScene*>(scenes->getCurScene());
        ASSERT_NE(started, nullptr);
        EXPECT_EQ(started->startedWith, c.gotoState) << c.kind;
        EXPECT_EQ(cGlobal::sharedClass()->getForceMoveLuckyItem(), c.forced) << c.kind;
    }
}

TEST_F(ScrollBannerTapChecksTest, ShopKindsOpenTheShopOnTheirTabs) {
    struct Case { int kind; std::pair<int, int> tabs; };
    for (const Case& c : {Case{50, {0, 4}}, Case{51, {1, 6}}, Case{52, {1, 7}}, Case{53, {1, 8}}}) {
        // Closes the shop of the previous case, so that the tabs read below belong to this tap.
        cPopUpManager::sharedClass()->removeAllInstantPopup();
        settle();
        ScrollEventBanner* banner = ScrollEventBanner::node();
        scenes->getCurScene()->addChild(banner);
        banner->GoToScene(c.kind, "");
        settle();
        // The shop opens over the current scene, so the scene id must not change.
        EXPECT_EQ(scenes->getCurSceneID(), SCENE_CLASS_SELECT) << c.kind;
        const auto shown = scenes->getCurScene()->getItemShopState();
        EXPECT_EQ(shown.first, c.tabs.first) << c.kind;
        EXPECT_EQ(shown.second, c.tabs.second) << c.kind;
    }
}

}  // namespace
