// The practice dice game as the player meets it while patching: what each throw ends with
// (grade and combo display) over a run of hits, a near miss and hits again, and which die is
// drawn over the other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Scene.h"
#include "screens/InGame/Board/cDiceObject.h"
#include "screens/Patch/PracticeDiceControl.h"
#include "support/ScopedRestore.h"
#include "support/TestRoot.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "zqrender/ZqFileUtils.h"

namespace {

class PracticeDiceChecks : public ::testing::Test {
protected:
    void SetUp() override {
        seen.clear();
        engine::Director* director = engine::Director::getInstance();
        ZqFileUtils::SetResourcePath(::testsupport::fixturePath("/patchscene/"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/dice"));
        ZqFileUtils::ClearSearchPath();
        PracticeDiceControl::SetRandomSeed(11);
        cDiceObject::SetRandomSeed(3);
        scene = engine::Scene::create();
        director->runWithScene(scene);
        director->mainLoop(0);
        control = PracticeDiceControl::node();
        ASSERT_NE(control, nullptr);
        control->playDiceGame();
        scene->addChild(control);
        // What the player sees as each throw ends: the hit grade and the combo display.
        // (The fixture's combo number has no digit art, so the number itself is not read.)
        control->setThrowEndCallback([this](engine::Node*) { seen.push_back(hitGrade() + (hitShown() ? " combo" : "")); });
    }
    void TearDown() override {
        PracticeDiceControl::SetRandomSeed(-1);
        cDiceObject::SetRandomSeed(-1);
        ZqFileUtils::RemoveAllSearchPaths();
        testsupport::restoreFileRoots();
    }
    static void step(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine::Director::getInstance()->mainLoop(0.05f);
    }
    // The player holds the roll button for `held` seconds and lets go; the turn then plays out.
    void roll(float held) {
        CCZqMenuItemSprite* button = control->getDiceBtn();
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled());
        button->selected();
        if (held > 0) step(held);
        button->unselected();
        button->activate();
    }
    engine::Node* layer(const char* name) const { return control->getControl(name); }
    bool hitShown() const {
        engine::Node* hit = layer("<scene>Hit");
        return hit && hit->isVisible();
    }
    std::string hitGrade() const {
        engine::Node* holder = layer("<layer>hit");
        auto* panel = holder ? dynamic_cast<CCZqUILayer*>(holder->getChildByTag(PracticeDiceControl::kTagHitPanel)) : nullptr;
        if (!panel) return "none";
        std::string shown;
        for (int g = 0; g <= 2; ++g) {
            engine::Node* s = panel->getControl(("<scene>hit_" + std::to_string(g)).c_str());
            if (s && s->isVisible()) shown += std::to_string(g);
        }
        return shown;
    }

    engine::Scene* scene = nullptr;
    PracticeDiceControl* control = nullptr;
    std::vector<std::string> seen;
};

TEST_F(PracticeDiceChecks, EachThrowEndsWithItsGradeAndTheComboStartsAgainAfterAMiss) {
    // A release at once leaves the gauge at its start: a total of 2.
    for (int target : {2, 2, 3, 2, 2}) {
        control->setTargetNumber(target);
        roll(0);
        step(0.1f);
        EXPECT_TRUE(control->isGameRunning());
        step(6);
        EXPECT_FALSE(control->isGameRunning());
        EXPECT_TRUE(control->getDiceBtn()->isEnabled());  // the next turn waits for a press
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"2", "2 combo", "1", "2", "2 combo"}));
}

// However the two dice land, the one lower on the screen is drawn over the other.
TEST_F(PracticeDiceChecks, TheDieLowerOnTheScreenIsDrawnOnTop) {
    int checked = 0;
    for (long long seed = 1; seed <= 6; ++seed) {
        PracticeDiceControl::SetRandomSeed(seed);
        cDiceObject::SetRandomSeed(seed);
        roll(0);
        step(0.4f);  // the release effect: the dice are thrown
        cDiceObject* a = control->getDie(0);
        cDiceObject* b = control->getDie(1);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(a->isVisible());
        const float ya = a->getFinalPosition().y;
        const float yb = b->getFinalPosition().y;
        if (ya != yb) {
            cDiceObject* lower = ya < yb ? a : b;
            cDiceObject* upper = ya < yb ? b : a;
            EXPECT_GT(lower->getLocalZOrder(), upper->getLocalZOrder()) << seed;
            ++checked;
        }
        step(6);
        ASSERT_FALSE(control->isGameRunning());
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
