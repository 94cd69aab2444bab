// Resizable popups: arrange flags, the body's JSON "max", growing for a longer body or title
// within the max popup size, and a body nested in the stretched frame.
#include "UIFixture.h"

#include "ui/CCZqFont.h"
#include "ui/CCZqResizablePopup.h"
#include "ui/CCZqSprite.h"

using namespace uitest;

namespace {

class ResizablePopupTest : public UITest {
protected:
    // Opened without an action, so a test can read sizes and positions straight after the call.
    CCZqResizablePopup* make(const char* scene) {
        return CCZqResizablePopup::simplePopup(uiFile().c_str(), scene, false, kPopupOpenActionType_None);
    }
};

// Goes from the values read when the popup is built to the limits they set on growth. Everything
// is measured against the built 200 × 100 popup with its 160 × 40 body, and the max size is
// changed on the way, so the order of the steps matters.
TEST_F(ResizablePopupTest, PreparationFlagsTheControlsAndReadsTheBodyMax) {
    CCZqResizablePopup* popup = make("resize");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getPopupCloseActionType(), kPopupCloseActionType_VerticalScaleOut);
    EXPECT_EQ(popup->getResizeSceneControl(), popup->getControl("<scene>resize"));
    EXPECT_EQ(popup->getBodyTextControl(), popup->getControl("<text>body"));
    EXPECT_EQ(popup->getTitleTextControl(), popup->getControl("<text>title"));
    EXPECT_EQ(popup->getControlProperty("<text>body")->arrangeFlag, 3);
    EXPECT_EQ(popup->getControlProperty("<text>title")->arrangeFlag, 5);
    EXPECT_EQ(popup->getControlProperty("<btn>ok")->arrangeFlag, CCZqResizablePopup::kArrangeMoveDown);
    EXPECT_EQ(popup->getControlProperty("<scene>resize")->arrangeFlag, 0);

    const engine::Rect& built = popup->getBuiltRect();
    EXPECT_FLOAT_EQ(built.size.width, 200);
    EXPECT_FLOAT_EQ(built.size.height, 100);
    // "max" 400: the max width is max(400, built width); the body may grow by the difference.
    EXPECT_FLOAT_EQ(popup->getMaxPopupSize().width, 400);
    EXPECT_FLOAT_EQ(popup->getMaxPopupSize().height, 480);
    // A long body wraps at the widest body, 160 + 200, and the popup grows by the difference.
    const char* const kLong =
        "one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen "
        "seventeen eighteen nineteen twenty twenty-one twenty-two twenty-three twenty-four twenty-five "
        "twenty-six twenty-seven";
    // The popup takes the size of the body wrapped at that width (its bound is 160 × 40).
    CCZqFont* body = popup->getBodyTextControl();
    // Measured with the popup's own method instead of written down, so the expected size does not
    // depend on the font's metrics.
    const engine::Size at360 = popup->getRequiredBodyTextSize(body, 160 + 200, kLong);
    ASSERT_GT(at360.height, 40) << "the text wraps";
    popup->resizeWithText(kLong, nullptr);
    // The popup adds what the text needs beyond its bound. Were the wrapped text 350 × 100, the
    // popup would be 200 + 190 = 390 wide and 100 + 60 = 160 high.
    EXPECT_NEAR(popup->getUIRect().size.width, 200 + (at360.width - 160), 0.01);
    EXPECT_NEAR(popup->getUIRect().size.height, 100 + (at360.height - 40), 0.01);
    // With a max below the built width the body wraps at its own 160.
    popup->setMaxPopupSize(engine::Size(100, 50));
    EXPECT_FLOAT_EQ(popup->getMaxPopupSize().width, 200);
    EXPECT_FLOAT_EQ(popup->getMaxPopupSize().height, 100);
    // Now only the height can grow. The same text wrapped at 160 needs more lines, which the next
    // assertion makes sure of.
    popup->setMaxPopupSize(engine::Size(100, 480));
    const engine::Size at160 = popup->getRequiredBodyTextSize(body, 160, kLong);
    ASSERT_GT(at160.height, at360.height);
    popup->resizeWithText(kLong, nullptr);
    EXPECT_FLOAT_EQ(popup->getUIRect().size.width, 200);
    EXPECT_NEAR(popup->getUIRect().size.height, 100 + (at160.height - 40), 0.01);
    popup->setMaxPopupSize(engine::Size(400, 480));
    // Brings the max width down from 400 to the built 200 and leaves the height's limit alone.
    popup->enableLockWidth();
    EXPECT_FLOAT_EQ(popup->getMaxPopupSize().width, 200);
    EXPECT_FLOAT_EQ(popup->getMaxPopupSize().height, 480);

    // Without "max" the default is half the window's width.
    CCZqResizablePopup* nested = make("resizeNested");
    ASSERT_NE(nested, nullptr);
    EXPECT_FLOAT_EQ(nested->getMaxPopupSize().width, 400);
}

TEST_F(ResizablePopupTest, ABodyThatFitsKeepsTheSizeAndALongerTitleWidensUpToTheMax) {
    CCZqResizablePopup* popup = make("resize");
    ASSERT_NE(popup, nullptr);
    // Text smaller than its bound does not shrink the popup below its built size.
    popup->resizeWithText("Hi", nullptr);
    EXPECT_FLOAT_EQ(popup->getUIRect().size.width, 200);
    EXPECT_FLOAT_EQ(popup->getUIRect().size.height, 100);
    EXPECT_STREQ(popup->getBodyTextControl()->getText().c_str(), "Hi");

    const float titleWidth = popup->getRequiredTitleTextWidth("A somewhat longer title");
    // The title has 100 points as built and the popup may widen by 200. A width between 100 and
    // 300 therefore makes it grow without reaching the max; a title of 180 would give 280.
    ASSERT_GT(titleWidth, 100);
    ASSERT_LT(titleWidth, 300);
    popup->resizeWithText("Hi", "A somewhat longer title");
    const float grown = popup->getUIRect().size.width;
    EXPECT_NEAR(grown, 200 + (titleWidth - 100), 0.01);
    EXPECT_STREQ(popup->getTitleTextControl()->getText().c_str(), "A somewhat longer title");
    // The frame is stretched to the new width and the title grows with it.
    CCZqSprite* frame = popup->getResizeSceneControl();
    EXPECT_NEAR(frame->getNativeScale().x, grown / 200, 1e-4);
    EXPECT_NEAR(frame->getContentSize().width, grown, 0.01);
    EXPECT_NEAR(popup->getTitleTextControl()->getLayoutWidth(), 100 + (grown - 200), 0.01);
    // The rect stays centred on the built centre.
    EXPECT_NEAR(popup->getUIRect().getMidX(), 100, 0.01);

    // Needs more than the 200 points of growth allowed, so the width stops at the max.
    popup->resizeWithText("Hi", "An extremely long title that could never fit in four hundred points of width at all");
    EXPECT_FLOAT_EQ(popup->getUIRect().size.width, 400);
}

// The popup grows about its centre, so each edge moves by half the growth. With 60 points more,
// the button goes down by 30, the title up by 30, and the body takes the whole 60.
TEST_F(ResizablePopupTest, ATallerBodyGrowsTheFrameAndMovesTheEdgeControls) {
    CCZqResizablePopup* popup = make("resize");
    ASSERT_NE(popup, nullptr);
    // Copied before the resize, because the controls themselves are moved by it.
    const engine::Vec2 okBefore = popup->getControl("<btn>ok")->getPosition();
    const engine::Vec2 titleBefore = popup->getControl("<text>title")->getPosition();
    popup->resizeWithText("one\ntwo\nthree\nfour\nfive", nullptr);
    const float growth = popup->getUIRect().size.height - 100;
    ASSERT_GT(growth, 0);
    EXPECT_NEAR(popup->getControl("<btn>ok")->getPosition().y, okBefore.y - growth / 2, 0.01);
    EXPECT_NEAR(popup->getControl("<text>title")->getPosition().y, titleBefore.y + growth / 2, 0.01);
    EXPECT_NEAR(popup->getBodyTextControl()->getContentSize().height, 40 + growth, 0.01);
}

// The body is a child of the frame that is stretched, so its place and size must be worked out
// against the stretch: the corner keeps its offset of (20, 30) and the size grows by points, not
// by the frame's scale.
TEST_F(ResizablePopupTest, ABodyNestedInTheFrameGrowsWithItFromItsCorner) {
    CCZqResizablePopup* popup = make("resizeNested");
    ASSERT_NE(popup, nullptr);
    CCZqFont* body = popup->getBodyTextControl();
    ASSERT_NE(body, nullptr);
    CCZqSprite* frame = popup->getResizeSceneControl();
    ASSERT_EQ(body->getParent(), frame);
    // The body's position is its centre, so half its size is taken off to get the corner. Both
    // corners pass through the frame's transform, which gives the offset in world units before and
    // after the stretch.
    auto cornerOffset = [&]() {
        engine::Vec2 frameCorner = frame->convertToWorldSpace(engine::Vec2(0, 0));
        engine::Vec2 bodyCorner = frame->convertToWorldSpace(
            body->getPosition() - engine::Vec2(body->getLayoutWidth() * 0.5f, body->getContentSize().height * 0.5f));
        return bodyCorner - frameCorner;
    };
    const engine::Vec2 before = cornerOffset();
    EXPECT_NEAR(before.x, 20, 0.01);
    EXPECT_NEAR(before.y, 30, 0.01);
    // Five lines with a long last one, so both directions grow; the assertions below keep the
    // later checks from passing on a popup that stayed as it was.
    popup->resizeWithText("one\ntwo\nthree\nfour\nfive six seven eight nine ten eleven twelve thirteen", nullptr);
    const engine::Size growth(popup->getUIRect().size.width - 200, popup->getUIRect().size.height - 100);
    ASSERT_GT(growth.width, 0);
    ASSERT_GT(growth.height, 0);
    // Same corner in the stretched frame, grown by the whole growth.
    const engine::Vec2 after = cornerOffset();
    EXPECT_NEAR(after.x, 20, 0.01);
    EXPECT_NEAR(after.y, 30, 0.01);
    // If the frame went from 200 to 300, the body would be 160 + 100 = 260 wide; scaled along with
    // the frame it would be only 240.
    EXPECT_NEAR(body->getLayoutWidth(), 160 + growth.width, 0.01);
    EXPECT_NEAR(frame->getContentSize().height, 100 + growth.height, 0.01);
}

// With no resize control in the scene, both the direct resize and the one by text leave the
// popup's width alone.
TEST_F(ResizablePopupTest, WithoutAResizeSceneNothingResizes) {
    CCZqResizablePopup* popup = make("popup");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getResizeSceneControl(), nullptr);
    // A copy, so that it keeps the old size whatever the calls do to the popup's rect.
    const engine::Rect before = popup->getUIRect();
    popup->resizePopup(engine::Size(500, 300), false);
    popup->resizeWithText("text", "title");
    EXPECT_FLOAT_EQ(popup->getUIRect().size.width, before.size.width);
}

}  // namespace

namespace {

TEST_F(ResizablePopupTest, TheFrameUpdateMeasuresTextsSetAfterAResize) {
    CCZqResizablePopup* popup = make("resize");
    ASSERT_NE(popup, nullptr);
    popup->resizeWithText("Hi", nullptr);
    EXPECT_FLOAT_EQ(popup->getUIRect().size.height, 100);
    // Set on the control directly, past resizeWithText, so the popup learns of the longer text
    // only in its next update.
    popup->getBodyTextControl()->setText("one\ntwo\nthree\nfour\nfive");
    // Zero time is enough: the update compares the text and does not wait for a clock.
    popup->update(0);
    EXPECT_GT(popup->getUIRect().size.height, 100);
}

}  // namespace
