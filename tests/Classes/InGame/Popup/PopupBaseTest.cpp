// The in-game popup base: the decision countdown on a stepped clock, the scale option, closing,
// the control helpers and the self-closing notice.
#include <gtest/gtest.h>

#include "IngamePopupFixture.h"
#include "ui/CCZqSpriteACT.h"
#include "ui/CCZqNode.h"

namespace ingamepopup {
namespace {

// Puts bare popups and the self-closing notice under the match scene, advances the clock by hand
// and checks what became of them. The match also holds the turn allowance that the countdown is
// armed from, so the tests set it before they build the popup. Results are read from the node
// tree: a child in the timer layer means a running countdown, and a match without children means
// that the popups have gone.
class PopupBase : public IngamePopupTest {
protected:
    // The countdown sprite in the popup's "<layer>dTimer", or null.
    static CCZqSpriteACT* timerOf(CUIPopUp* popup) {
        engine::Node* layer = popup->getControl(CUIPopUp::kTimerLayer);
        // A layout without the layer and an empty layer both count as no countdown. A test that
        // must tell them apart asks for the control itself.
        if (!layer || layer->getChildrenCount() == 0) return nullptr;
        return dynamic_cast<CCZqSpriteACT*>(layer->getChildren().back());
    }
};

// The countdown's five-second lead shows in the next test.
TEST_F(PopupBase, ConstructionGivesKindMinusOneAndTheWindowSize) {
    BarePopup* popup = BarePopup::make("timed");
    ASSERT_NE(popup, nullptr);
    // A popup that sets no kind of its own keeps -1, which differs from the kinds the real offers
    // report, such as 0 for the city purchase.
    EXPECT_EQ(popup->getPopupKind(), -1);
    EXPECT_EQ(popup->getWinSize().width, engine::Director::getInstance()->getWinSize().width);
    EXPECT_EQ(popup->getContentSize().height, engine::Director::getInstance()->getWinSize().height);
}

// Built at 0 s and shown at 3 s: the countdown counts from the showing.
TEST_F(PopupBase, CountdownAppearsFiveSecondsBeforeTheAllowanceEnds) {
    // Shown at 3 s with 15 s allowed, the countdown is due at 3 + 15 - 5 = 13 s. With 5 s or 4 s
    // allowed nothing is left before the lead, and no countdown comes at all.
    struct Case {
        float allowance;
        float closeAt;  // < 0: never closed
        bool shows;
    } cases[] = {{15, -1, true}, {5, -1, false}, {4, -1, false}, {15, 12, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.allowance);
        SCOPED_TRACE(c.closeAt);
        match->setTurnStateTime(c.allowance);
        BarePopup* popup = BarePopup::make("timed");
        ASSERT_NE(popup, nullptr);
        // For the first 3 s the popup has no parent to hold it, and a close takes the parent away
        // again. This reference keeps it readable until the release at the end of the case.
        popup->retain();
        step(3);
        match->addChild(popup);
        step(9.9f);  // 12.9 s
        EXPECT_EQ(timerOf(popup), nullptr);
        // Only the sign of closeAt is used: the close comes here, at 12.9 s, just before the
        // countdown would appear.
        if (c.closeAt >= 0) popup->closeUiPopUp();
        step(0.2f);  // 13.1 s
        CCZqSpriteACT* timer = timerOf(popup);
        if (c.shows) {
            ASSERT_NE(timer, nullptr);
            EXPECT_EQ(timer->getResolvedFileName().find("Bg_Timer.zqspr") != std::string::npos, true);
            // The animation begins near its fourth second rather than at zero. About 0.1 s after
            // the countdown appears it must lie just above 4.
            EXPECT_GE(timer->aniGetCurrentTime(), 4.0f);
            EXPECT_LT(timer->aniGetCurrentTime(), 4.25f);
        } else {
            EXPECT_EQ(timer, nullptr);
        }
        step(20);  // fires at most once, and never after a close
        EXPECT_EQ(popup->getControl(CUIPopUp::kTimerLayer)->getChildrenCount(), c.shows ? 1u : 0u);
        popup->removeFromParent();
        popup->release();
    }
}

TEST_F(PopupBase, LeavingTheSceneOrNoMatchSceneCancelsTheCountdown) {
    match->setTurnStateTime(15);
    BarePopup* left = BarePopup::make("timed");
    // Without this reference, removing the popup from its parent would free it before it can be
    // added again.
    left->retain();
    match->addChild(left);
    step(5);
    left->removeFromParent();  // leaves the scene before its time
    step(1);
    // Adding the popup again does not arm the countdown a second time: 20 s pass, well beyond the
    // allowance, and the layer stays empty.
    match->addChild(left);
    step(20);
    EXPECT_EQ(timerOf(left), nullptr);
    left->removeFromParent();
    left->release();

    // With no match scene registered there is no allowance to read, so the popup shows normally
    // but without a countdown.
    CInGameData::sharedClass()->setSceneGame(nullptr);
    BarePopup* unarmed = BarePopup::make("timed");
    match->addChild(unarmed);
    step(20);
    EXPECT_EQ(timerOf(unarmed), nullptr);
}

TEST_F(PopupBase, ALayoutWithoutTheTimerLayerShowsNoCountdown) {
    // An allowance of 6 s makes the countdown due after 1 s, so the 3 s step passes that moment
    // with no layer to put it in, and the popup must stay as it was.
    match->setTurnStateTime(6);
    BarePopup* popup = BarePopup::make("plain");
    ASSERT_NE(popup, nullptr);
    match->addChild(popup);
    step(3);
    EXPECT_EQ(popup->getControl(CUIPopUp::kTimerLayer), nullptr);
    EXPECT_EQ(popup->getParent(), match);
}

TEST_F(PopupBase, PopupScaleFollowsClientOption85) {
    // The option is a percentage, so 85 gives 0.85, and 120 shows that it is not capped at full
    // size. The value 0 means no choice was made and gives 1.0 instead of a popup of no size.
    struct Case {
        int64_t option;
        float scale;
    } cases[] = {{0, 1.0f}, {90, 0.9f}, {85, 0.85f}, {120, 1.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        cDataFileManager::sharedClass()->setClientOption(c.option, CUIPopUp::kPopupScaleOption);
        BarePopup* popup = BarePopup::make("plain");
        ASSERT_NE(popup, nullptr);
        EXPECT_FLOAT_EQ(popup->getPopupScaleValue(), c.scale);
    }
}

TEST_F(PopupBase, CloseLeavesTheParentAndAutoCloseIsTheSameForANodeCallback) {
    BarePopup* closed = BarePopup::make("plain");
    BarePopup* autoClosed = BarePopup::make("plain");
    match->addChild(closed);
    match->addChild(autoClosed);
    closed->closeUiPopUp();
    // The node parameter only fits the callback's signature; null closes the popup just the same.
    autoClosed->autoClose(nullptr);
    step(1);
    EXPECT_EQ(match->getChildrenCount(), 0u);
}

TEST_F(PopupBase, ControlHelpersSkipMissingAndEmptyNames) {
    BarePopup* popup = BarePopup::make("plain");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->getSceneCtrlisVisible("<text>blockName"));
    popup->setSceneCtrlisVisible("<text>blockName", false);
    EXPECT_FALSE(popup->getSceneCtrlisVisible("<text>blockName"));
    // A missing control and an empty name read as invisible instead of failing.
    EXPECT_FALSE(popup->getSceneCtrlisVisible("<text>none"));
    EXPECT_FALSE(popup->getSceneCtrlisVisible(""));
    popup->setSceneCtrlisVisible("<text>none", true);  // nothing to show

    // The last argument is untyped and its meaning follows the kind: text for "<text>", a table
    // key for "<text_table>", a node for "<scene>". Kind and value must therefore match. The
    // "<scene>" call on a text control below changes nothing.
    popup->changeCtrlMultiScene(popup, "<text>blockName", "<text>", const_cast<char*>("Seoul"));
    EXPECT_EQ(textOf(popup, "<text>blockName"), "Seoul");
    popup->changeCtrlMultiScene(popup, "<text>blockName", "<scene>", const_cast<char*>("ignored"));
    EXPECT_EQ(textOf(popup, "<text>blockName"), "Seoul");
    popup->changeCtrlMultiScene(popup, "<text>absent", "<text>", const_cast<char*>("x"));
    popup->changeCtrlMultiScene(nullptr, "<text>blockName", "<text>", const_cast<char*>("x"));
    EXPECT_EQ(textOf(popup, "<text>blockName"), "Seoul");

    // A table text becomes a styled node inside the control, whose own text goes.
    popup->setSceneCtrlisVisible("<text>blockName", false);
    popup->changeCtrlMultiScene(popup, "<text>blockName", "<text_table>", const_cast<char*>("s777"));
    // The control was hidden just before, so setting a table text also makes it visible again.
    EXPECT_TRUE(popup->getSceneCtrlisVisible("<text>blockName"));
    EXPECT_EQ(textOf(popup, "<text>blockName"), "");
    EXPECT_EQ(popup->getControl("<text>blockName")->getChildrenCount(), 1u);

    CCZqLayer* child = CCZqLayer::node();
    popup->changeCtrlMultiScene(popup, "<_scene>frame", "<scene>", child);
    EXPECT_EQ(child->getParent(), popup->getControl("<_scene>frame"));
}

TEST_F(PopupBase, SelfClosingNoticeGoesWhenItsSceneHasPlayed) {
    // Without a scene name there is nothing to play, and init refuses.
    EXPECT_FALSE(IngameNoticeAutoClosePopup::node()->initPopup(nullptr));
    IngameNoticeAutoClosePopup* notice = IngameNoticeAutoClosePopup::node();
    ASSERT_TRUE(notice->initPopup("wf_pop_func_onemore"));
    EXPECT_EQ(notice->getPopupKind(), 31);
    match->addChild(notice);
    // At 0.8 s the scene is still playing. By 2.8 s the notice has removed itself, with no button
    // pressed.
    step(0.8f);
    EXPECT_EQ(notice->getParent(), match);
    step(2);
    EXPECT_EQ(match->getChildrenCount(), 0u);
}

TEST_F(PopupBase, SelfClosingNoticeButtonsSoundAndClose) {
    // The sound follows the name more loosely than the close does: "closeBtn" sounds like a close
    // with 9 but leaves the notice open.
    struct Case {
        const char* command;
        int sound;
        bool closes;
    } cases[] = {{"<btn>close", 9, true}, {"<btn>CANCEL", 9, true}, {"<btn>closeBtn", 9, false}, {"<btn>ok", 7, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        audio->clear();
        IngameNoticeAutoClosePopup* notice = IngameNoticeAutoClosePopup::node();
        ASSERT_TRUE(notice->initPopup("wf_pop_func_enough"));
        notice->setPopupCloseActionType(kPopupCloseActionType_None);
        match->addChild(notice);
        command(notice, c.command);
        EXPECT_EQ(soundsPlayed(), std::vector<int>{c.sound});
        EXPECT_EQ(notice->getIsClosingPopup(), c.closes);
        // Names that do not close leave the notice on the match, so it is removed here before the
        // next case.
        match->removeAllChildren();
    }
}

}  // namespace
}  // namespace ingamepopup
