// The jewel bind and take-out animations: the default step times, the result box of the end,
// and one end whichever of the timer, a touch or a reconnect comes first.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CardEnchantFixture.h"
#include "screens/Card/cCardSocketBindJewelView.h"
#include "screens/Card/cJewelTradeBoxOpenEffect.h"
#include "screens/Common/cMessageBox.h"

namespace {

using cardtest::Spr;

// Plays the jewel animations as instant popups over the card scene and moves time by hand. An
// animation ends through its timer, a touch or a reconnect; the end puts a result box on the card
// scene and takes the popup down. The tests count the boxes by tag to show that a second trigger
// adds nothing. The scene must be on the jewel tab before an animation is started.
class CardJewelEffect : public enchanttest::CardEnchant {
protected:
    void SetUp() override {
        CardEnchant::SetUp();
        cStringTable::sharedClass()->setEntries({{"s7310", "bound##jewelname##"}, {"s7311", "bind failed"}, {"s11842", "taken out"}});
        showTab();
        cards->UpdateState(cCharacterCardScene::kTabJewel, false);
        frame();
    }
    // The result boxes of the tag on the scene, by their texts.
    std::vector<std::string> boxes(int tag) const {
        // The body texts are returned rather than a count, so a test can check the message and the
        // number of boxes in one comparison.
        std::vector<std::string> out;
        for (engine::Node* child : cards->getChildren())
            if (auto* box = dynamic_cast<cMessageBox*>(child); box && child->getTag() == tag) out.push_back(box->getBodyText());
        return out;
    }
    bool jewelsShown(engine::Node* popup) const {
        // The first child layer that has the jewel control decides the answer; a popup in which no
        // child has it counts as not shown.
        for (engine::Node* child : popup->getChildren())
            if (auto* effect = dynamic_cast<CCZqUILayer*>(child))
                if (engine::Node* layer = effect->getControl("<_layer>lobby_jewel_1")) return layer->isVisible();
        return false;
    }
    cCardSocketBindJewelView* bind(bool success, int socket) {
        cCardSocketBindJewelView* view = cCardSocketBindJewelView::node();
        EXPECT_TRUE(view->InitCardSocketBindJewel(nullptr, success, socket, kJewel));
        // The view is initialised before it joins the popup list, and the tag given here is the
        // one the tests use to see whether it is still up.
        popups()->instantPopupCurSceneAddChild(view, cCardSocketBindJewelView::kInstantTag, 0, false);
        return view;
    }
};

TEST_F(CardJewelEffect, ABindShowsTheJewelsAtTheirDefaultTimeAndEndsAtItsDefaultEnd) {
    cCardSocketBindJewelView* view = bind(true, 0);
    EXPECT_FALSE(jewelsShown(view));
    step(0.35f);
    EXPECT_TRUE(jewelsShown(view));
    // 0.35 + 4.0 = 4.35 s is still short of the end at 4.6 s, so there must be no box yet. The
    // next 0.3 s brings the clock to 4.65 s.
    step(4.0f);  // 4.35 s
    EXPECT_TRUE(boxes(cCardSocketBindJewelView::kResultBoxTag).empty());
    EXPECT_EQ(popups()->getInstantPopupByTag(cCardSocketBindJewelView::kInstantTag), view) << "not ended yet";
    step(0.3f);  // past 4.6 s
    EXPECT_EQ(boxes(cCardSocketBindJewelView::kResultBoxTag), (std::vector<std::string>{"bound"}));
    EXPECT_EQ(popups()->getInstantPopupByTag(cCardSocketBindJewelView::kInstantTag), nullptr);
}

TEST_F(CardJewelEffect, ATouchEndsAtOnceAndTheTimerAddsNothing) {
    cCardSocketBindJewelView* view = bind(false, 1);
    // The end takes the view out of the popup list, and the test still calls it afterwards, so it
    // holds a reference of its own until the last check.
    view->retain();
    step(1.0f);
    EXPECT_TRUE(view->onTouchBegan(nullptr, nullptr));
    // The end ran at once: its result box is up.
    EXPECT_EQ(boxes(cCardSocketBindJewelView::kResultBoxTag), (std::vector<std::string>{"bind failed"}));
    // 1.0 + 5.0 = 6 s is well past the timed end, so a timer still running after the touch would
    // have added a second box.
    step(5.0f);
    view->EndLastEffect(nullptr);  // a reconnect after the end
    EXPECT_EQ(boxes(cCardSocketBindJewelView::kResultBoxTag).size(), 1u);
    view->release();
}

TEST_F(CardJewelEffect, ATakeOutEndsInItsOwnBoxAndAReconnectEndsItOnce) {
    cCardSocketJewelUnequipEffect* effect = cCardSocketJewelUnequipEffect::node();
    ASSERT_TRUE(effect->InitCardSocketJewelUnequipEffect(nullptr, 0, kJewel));
    popups()->instantPopupCurSceneAddChild(effect, cCardSocketJewelUnequipEffect::kInstantTag, 0, false);
    step(0.5f);
    // The reconnect is given to the scene and not to the effect, which also checks that the scene
    // passes it on to the running animation.
    cards->OnReconnectBeforeProcess();
    EXPECT_EQ(boxes(cCardSocketJewelUnequipEffect::kResultBoxTag), (std::vector<std::string>{"taken out"}));
    step(5.0f);
    EXPECT_EQ(boxes(cCardSocketJewelUnequipEffect::kResultBoxTag).size(), 1u);
}


// A failed bind plays the failure scene of its socket (socket 1 is the second) with the jewels.
TEST_F(CardJewelEffect, AFailedBindPlaysTheFailureSceneOfItsSocketWithTheJewels) {
    cCardSocketBindJewelView* view = bind(false, 1);
    std::vector<std::string> scenes;
    // The failure scene is one of several possible child layers, so the names are collected and
    // searched without relying on their order.
    for (engine::Node* child : view->getChildren())
        if (auto* effect = dynamic_cast<CCZqUILayer*>(child)) scenes.push_back(effect->getMultiSceneName().c_str());
    EXPECT_NE(std::find(scenes.begin(), scenes.end(), "EFT_Jewel_Fail_2_re"), scenes.end());
    step(0.35f);
    EXPECT_TRUE(jewelsShown(view));
    // 0.35 + 4.4 = 4.75 s, past the end at 4.6 s.
    step(4.4f);
    EXPECT_EQ(boxes(cCardSocketBindJewelView::kResultBoxTag), (std::vector<std::string>{"bind failed"}));
}

}  // namespace

namespace {

// Takes over the fixture unchanged; the separate name just puts the box animation in a test suite
// of its own.
class CardJewelBox : public CardJewelEffect {};

TEST_F(CardJewelBox, TheBoxPlaysOnceTakesItsAndroidVariantAndEndsOnce) {
    Spr g;
    g.scene("mark");
    g.multi("ItemOpen_Bound", {Spr::bound(300, 300)});
    // Only the name with the android suffix is in the document, so a successful start with
    // "gold_box" shows that the variant was taken. The scene lasts 1000 ms.
    g.multi("gold_box_android", {Spr::sc("<scene>m")}, 1000);
    root.put("spr/Store_Goods.zqspr", g.doc());
    cJewelTradeBoxOpenEffect* missing = cJewelTradeBoxOpenEffect::node();
    // No scene for "silver_box" exists under either name, and the start reports this by returning
    // false.
    EXPECT_FALSE(missing->InitJewelBoxOpenEffect("silver_box", kJewel));
    cJewelTradeBoxOpenEffect* effect = cJewelTradeBoxOpenEffect::node();
    ASSERT_TRUE(effect->InitJewelBoxOpenEffect("gold_box", kJewel));
    EXPECT_EQ(effect->getJewelID(), kJewel);
    popups()->instantPopupCurSceneAddChild(effect, cJewelTradeBoxOpenEffect::kInstantTag, 0, false);
    // Keeps the effect alive past its own end, which drops it from the popup list.
    effect->retain();
    step(0.5f);
    EXPECT_EQ(popups()->getInstantPopupByTag(cJewelTradeBoxOpenEffect::kInstantTag), effect) << "still playing";
    // 0.5 + 0.6 = 1.1 s, just past the one second the scene plays.
    step(0.6f);
    EXPECT_EQ(popups()->getInstantPopupByTag(cJewelTradeBoxOpenEffect::kInstantTag), nullptr) << "ended";
    effect->release();
}

}  // namespace
