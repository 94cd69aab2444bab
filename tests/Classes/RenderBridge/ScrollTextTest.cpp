// The scrolling text on a running scene with the virtual clock: the option script and
// factories, the ticker and its copy, scroll-once with its end callback, and finger scrolling
// with fling and settling.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ui/CCScrollText.h"
#include "ui/CCZqUILayer.h"
#include "ScrollFixture.h"
#include "ui/Text/cStringTable.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "zqrender/XSprAniData.h"
#include "support/DrawnText.h"
#include "support/ScopedRestore.h"
#include "zqrender/ZqFont.h"

namespace {

// Drives CCScrollText through its script and text-track factories on a scene whose time moves only
// when a test asks for it. The fixture fills a new string table with one text too wide, one that
// fits and one too tall for the boxes used, and make() turns a script naming one of them into a
// node in the scene. Time is advanced with step() for frames and wait() for the clock, while
// press(), drag() and lift() stand in for a finger. The results are read from the local offset,
// the scroll data, the ticker's copy and the touch listener.
const char* const kMain = testsupport::fixturePath("/fonts/DejaVuSansCondensed.ttf");
const char* const kFallback = testsupport::fixturePath("/fonts/DejaVuSans.ttf");

// Derives from engine::Ref because it is passed as the target of a member-function callback. It
// starts with the one reference that new gives it, which the test hands back with release().
class EndRecorder : public engine::Ref {
public:
    void onEnd(engine::Node* node) {
        ++calls;
        last = node;
    }
    int calls = 0;
    // Kept only to compare addresses; it holds no reference to the node.
    engine::Node* last = nullptr;
};

class ScrollText : public scrolltest::ScrollTest {
protected:
    void SetUp() override {
        ScrollTest::SetUp();
        ZqFont::SetDefaultSubFontFile(kFallback);
        CCZqUILayer::s_defaultFontName = kMain;
        cStringTable::purgeSharedClass();
        table = cStringTable::sharedClass();
        table->setLoaded(true);
        std::string tall;
        // Line breaks go between the lines and not after the last, so the text has exactly twelve
        // lines and no empty one that would add to its height.
        for (int i = 1; i <= 12; ++i) tall += "line " + std::to_string(i) + (i < 12 ? "\n" : "");
        addEntry("ticker", "A very long ticker text that cannot fit its box");
        addEntry("short", "Hi");
        addEntry("tall", tall);
    }
    void TearDown() override {
        // The pool is emptied before the base fixture is torn down, so objects waiting in it are
        // let go while the scene fixture still stands.
        engine::AutoreleasePool::current()->clear();
        ScrollTest::TearDown();
    }
    void addEntry(const char* key, const std::string& text) {
        auto entry = std::make_unique<_stringTableData>();
        entry->text = table->addText(text.c_str(), text.size());
        entry->fontName = table->internFontName(kMain);
        entry->color = ZqColorB(255, 255, 255, 255);
        entry->fontSize = 20;
        entry->alignment = 1;
        entry->vertAlignment = 5;
        table->addEntry(key, std::move(entry));
    }
    CCScrollText* make(const char* script, float w = 100, float h = 30) {
        // With the default 100 × 30 box, a line wider than 100 points has to scroll sideways. The
        // point (160, 240) is also where the finger tests press.
        CCZqFontEx* font = CCScrollText::CreateWithScript(script, engine::Rect(0, 0, w, h), engine::Vec2(160, 240));
        auto* text = dynamic_cast<CCScrollText*>(font);
        // Reports the script that failed but does not end the test; the null is still returned, so
        // callers assert on it before going on.
        EXPECT_NE(text, nullptr) << script;
        if (text) scene->addChild(text);
        return text;
    }

    cStringTable* table = nullptr;

private:
    // Initialised while the fixture is constructed, which gtest does before SetUp, so it sees the
    // default font name before SetUp overwrites it.
    testsupport::ScopedRestore<std::string> m_savedDefault{CCZqUILayer::s_defaultFontName};
};

}  // namespace

// Parsing has two results: the return value says whether the string was an option script at all,
// and the flag says whether it named a known scroll type.
TEST_F(ScrollText, TheOptionScriptFillsTheOptionAndOnlyAScrollTypeMakesItScroll) {
    CCScrollText::Option option;
    bool flag = false;
    // The script mixes upper and lower case and puts blanks around names, separators and values,
    // none of which may change the outcome. In the spform items the form name follows the @ and
    // the keys are separated by *, so one item can set the form for several keys.
    ASSERT_TRUE(CCScrollText::ParseParam(
        ZqString(" scrolltype : AUTO_USER , dir:D, speed:12.5, delay:2, offset:2, ScrollOffsetWeight:0.5,"
                 "AutoScrollLoop:FALSE, slink:w, rotateAngleZ:30, font:k, x spform@ st : a * b ,spform@st2:a"),
        option, flag));
    EXPECT_TRUE(flag);
    EXPECT_TRUE(option.userScroll);
    EXPECT_TRUE(option.autoScroll);
    // The script never names the mode; it follows from the direction, D giving vertical.
    EXPECT_EQ(option.mode, CCScrollText::VERTICAL);
    EXPECT_EQ(option.scrollDirection, CCScrollText::DOWN);
    EXPECT_FLOAT_EQ(option.scrollSpeed, 12.5f);
    EXPECT_FLOAT_EQ(option.Delay, 2);
    EXPECT_FLOAT_EQ(option.scrollOffsetWeightValue, 0.5f);
    EXPECT_FALSE(option.autoScrollLoop);
    EXPECT_EQ(option.fontSizeType, 1);
    // The angle is stored as written, in the third of the three axes.
    EXPECT_FLOAT_EQ(option.rotation[2], 30);
    EXPECT_EQ(option.fontKey.str(), "k");
    EXPECT_EQ(option.spForms.at("a"), "st2") << "a later item replaces an earlier one";
    EXPECT_EQ(option.spForms.at("b"), "st");

    CCScrollText::Option defaults;
    bool other = false;
    // Unknown values are passed over and leave the defaults standing: the direction stays left,
    // the speed 50, and the offset -1, which means not set.
    ASSERT_TRUE(CCScrollText::ParseParam(ZqString("font:k,dir:sideways,scrolltype:wobble"), defaults, other));
    EXPECT_FALSE(other) << "an unknown scroll type is no scrolling script";
    EXPECT_EQ(defaults.mode, CCScrollText::HORIZONTAL);
    EXPECT_EQ(defaults.scrollDirection, CCScrollText::LEFT);
    EXPECT_FLOAT_EQ(defaults.scrollSpeed, 50);
    EXPECT_FLOAT_EQ(defaults.StartOffset, -1);
    // With no name:value item the string is refused, which lets a factory treat it as a bare
    // string-table key instead.
    EXPECT_FALSE(CCScrollText::ParseParam(ZqString("just.a.key"), defaults, other));
}

// The offset is a fraction of the box measured back from the bound where the text enters, resolved
// when the text is created. The -1 of an unset option becomes 0.75 for sideways and 0.5 for
// vertical scrolling.
TEST_F(ScrollText, AnUnsetOffsetStartsAtThreeQuartersOrHalfAndLargeOnesAreClamped) {
    CCScrollText* ticker = make("scrolltype:auto,dir:l,font:ticker");
    ASSERT_NE(ticker, nullptr);
    EXPECT_FLOAT_EQ(ticker->getOption().StartOffset, 0.75f);
    ASSERT_NE(ticker->getScrollData(), nullptr);
    // The right bound has the text's left edge 10 points outside the box. Going back 100 × 0.75 =
    // 75 points therefore puts that edge 35 points inside the box's left side, so the start of the
    // line can be read at once.
    EXPECT_FLOAT_EQ(ticker->getLocalPosition().x, ticker->getScrollData()->m_RightBound - 100 * 0.75f);
    CCScrollText* vertical = make("scrolltype:auto,dir:u,font:tall", 100, 40);
    ASSERT_NE(vertical, nullptr);
    EXPECT_FLOAT_EQ(vertical->getOption().StartOffset, 0.5f);
    // Upwards the text enters from the bottom bound, so the share is added: 40 × 0.5 = 20 points
    // above it.
    EXPECT_FLOAT_EQ(vertical->getLocalPosition().y, vertical->getScrollData()->m_BotBound + 40 * 0.5f);
    CCScrollText* clamped = make("scrolltype:auto,dir:l,offset:2,font:ticker");
    ASSERT_NE(clamped, nullptr);
    EXPECT_FLOAT_EQ(clamped->getOption().StartOffset, 1.0f);
}

TEST_F(ScrollText, ScriptsWithoutAScrollTypeGivePlainStyledText) {
    CCZqFontEx* plain = CCScrollText::CreateWithScript("font:short,slink:h", engine::Rect(0, 0, 100, 30),
                                                       engine::Vec2(5, 6));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(dynamic_cast<CCScrollText*>(plain), nullptr);
    // The fitted axes add up as bits: 1 for width, 2 for height, so slink:h gives 2 and the bare
    // slink below gives 3.
    EXPECT_EQ(testsupport::fittedAxes(plain), 2);
    EXPECT_EQ(plain->getText().str(), "Hi");
    EXPECT_EQ(plain->getPosition(), engine::Vec2(5, 6));

    // This form has no name:value item: the part before the semicolon is the table key and the
    // part after it the fitting option.
    CCZqFontEx* key = CCScrollText::CreateWithScript("short;slink", engine::Rect(0, 0, 100, 30), engine::Vec2());
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(testsupport::fittedAxes(key), 3);
    EXPECT_EQ(key->getText().str(), "Hi");

    // A scroll type in the script is enough to get a CCScrollText, but scroll data exists only
    // while the text is larger than its box.
    CCScrollText* fits = make("scrolltype:auto,font:short");
    ASSERT_NE(fits, nullptr);
    EXPECT_FALSE(fits->IsScrollable());
    EXPECT_EQ(fits->getScrollData(), nullptr);
}

TEST_F(ScrollText, ATickerMovesLeftAtItsSpeedWithItsCopyFollowing) {
    CCScrollText* ticker = make("scrolltype:auto,dir:l,speed:30,font:ticker");
    ASSERT_NE(ticker, nullptr);
    ASSERT_TRUE(ticker->IsScrollable());
    const CCScrollText::ScrollData* data = ticker->getScrollData();
    ASSERT_NE(data, nullptr);
    const float textWidth = ticker->getTextBounding().size.width;
    EXPECT_GT(textWidth, 100);
    // The copy trails by the text's width plus 50, which leaves 50 points of empty space between
    // the end of one and the start of the other.
    EXPECT_FLOAT_EQ(data->m_gap, textWidth + 50);
    // Offsets are measured from the centred position, so the text is just outside after half the
    // box plus half the text; the extra 20 adds 10 points of margin on each side.
    EXPECT_FLOAT_EQ(data->m_RightBound, (100 + textWidth + 20) * 0.5f);
    EXPECT_FLOAT_EQ(data->m_LeftBound, -data->m_RightBound);
    CCZqFontEx* copy = ticker->getSecondFont();
    ASSERT_NE(copy, nullptr);
    const float start = ticker->getLocalPosition().x;
    EXPECT_FLOAT_EQ(copy->getPositionX(), start + data->m_gap);

    // The node takes the line's size around the box's centre, so offset 0 centres the text.
    EXPECT_FLOAT_EQ(ticker->getContentSize().width, textWidth);

    step(1.0f / 60, 60);
    // Sixty frames of 1/60 s at speed 30 make 30 points; the tolerance takes up the rounding of
    // sixty additions.
    EXPECT_NEAR(ticker->getLocalPosition().x, start - 30, 0.05f);
    // The copy has to keep the same distance on every frame, or the blank between the two would
    // grow or close.
    EXPECT_NEAR(copy->getPositionX(), start - 30 + data->m_gap, 0.05f);

    // A text that fits puts the box back and stops.
    const engine::Vec2 position = ticker->getPosition() - ticker->getPositionOffset();
    ticker->setText("Hi");
    EXPECT_FALSE(ticker->IsScrollable());
    EXPECT_EQ(ticker->getSecondFont(), nullptr);
    EXPECT_EQ(ticker->getContentSize(), engine::Size(100, 30));
    // The place saved above had the line offset taken off, so this also shows that setText removed
    // that offset along with the scroll.
    EXPECT_EQ(ticker->getPosition(), position);
    const float still = ticker->getLocalPosition().x;
    step(1.0f / 60, 10);
    EXPECT_EQ(ticker->getLocalPosition().x, still);
}

// Without looping nothing follows the text, so no copy is made, and the end is reported on the one
// frame where the scroll finishes.
TEST_F(ScrollText, AScrollOnceTickerHasNoCopyStopsPastTheLeftBoundAndCallsBackOnce) {
    CCScrollText* ticker = make("scrolltype:auto,dir:l,speed:300,AutoScrollLoop:false,font:ticker");
    ASSERT_NE(ticker, nullptr);
    EXPECT_EQ(ticker->getSecondFont(), nullptr);
    EndRecorder* recorder = new EndRecorder();
    ticker->setAutoScrollEndCallback(recorder, &EndRecorder::onEnd);
    // The way from the start to the left bound is the text's width plus 45 points: width + 120
    // between the bounds, less the 75 already covered at the start. Two seconds at speed 300 allow
    // 600 points for it.
    step(1.0f / 60, 120);
    EXPECT_EQ(recorder->calls, 1);
    EXPECT_EQ(recorder->last, ticker);
    const float stopped = ticker->getLocalPosition().x;
    // The text rests where its last frame took it, a little beyond the bound, and is not pulled
    // back onto it.
    EXPECT_LT(stopped, ticker->getScrollData()->m_LeftBound);
    step(1.0f / 60, 30);
    EXPECT_EQ(ticker->getLocalPosition().x, stopped);
    EXPECT_EQ(recorder->calls, 1);
    recorder->release();
}

// Checked after every frame, so that a single frame out of range is caught and its number printed.
TEST_F(ScrollText, ALoopingTickerWrapsToTheRightBound) {
    CCScrollText* ticker = make("scrolltype:auto,dir:l,speed:600,font:ticker");
    ASSERT_NE(ticker, nullptr);
    const CCScrollText::ScrollData* data = ticker->getScrollData();
    for (int i = 0; i < 240; ++i) {
        step(1.0f / 60);
        // Speed 600 moves 10 points a frame, so the text may pass the left bound by one frame's
        // movement before it wraps.
        ASSERT_GE(ticker->getLocalPosition().x, data->m_LeftBound - 10.01f) << i;
        // The upper limit lies a whole gap beyond the right bound, leaving room for a text that is
        // put back behind its copy.
        ASSERT_LE(ticker->getLocalPosition().x, data->m_RightBound + data->m_gap + 0.01f) << i;
    }
}

// Follows one finger from press to fling, then places the text outside its range by hand to check
// where checkScroll() brings it to rest.
TEST_F(ScrollText, FingerScrollingStartsAfterFivePointsFlingsAndSettlesIntoRange) {
    CCScrollText* text = make("scrolltype:user,dir:u,font:tall", 100, 40);
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(text->IsScrollable());
    ASSERT_TRUE(text->isTouchEnabled());
    // Only the ticker has a copy; a text moved by the finger alone has none.
    EXPECT_EQ(text->getSecondFont(), nullptr);
    EXPECT_FLOAT_EQ(text->getLocalPosition().y, 0);

    press(160, 240);
    drag(160, 243);
    EXPECT_FLOAT_EQ(text->getLocalPosition().y, 0) << "under 5 points nothing scrolls";
    drag(160, 246);
    EXPECT_FLOAT_EQ(text->getLocalPosition().y, 0) << "the move that starts sliding does not scroll";
    EXPECT_EQ(text->getScrollData()->m_state, CCScrollText::SCROLLSTATE_SLIDING);
    drag(160, 256);
    // The offset counts from the press and not from the move that began the slide: 256 - 240 = 16,
    // so the points held back by the threshold are made up here.
    EXPECT_FLOAT_EQ(text->getLocalPosition().y, 16);
    // Lifted at once, 4 points further: a fling of gain 0.15 × 60 × 1.7.
    lift(160, 260);
    // The clock has not moved between the last drag and the lift, hence the time 0. The gain is
    // 15.3, so the 4 points become 61.2 and the target is 77.2.
    const float target = 16 + 4 * CCScrollText::flingFactor(0);
    step(1.0f / 60, 10);
    EXPECT_NEAR(text->getLocalPosition().y, target, 0.01f);

    // A slow release does not fling; below the lowest rest it settles back in 0.075 s, to the
    // same rest from any depth.
    text->setLocalPosition(engine::Vec2(0, -20));
    text->checkScroll();
    // Of the four steps three carry the move, 3 × 0.025 = 0.075 s.
    step(0.025f, 4);  // the first frame only starts the move
    // The resting place is read from the first run and used as the expected value for the second,
    // which starts 25 times as deep yet has the same time to arrive.
    const float rest = text->getLocalPosition().y;
    EXPECT_GT(rest, -20);
    text->setLocalPosition(engine::Vec2(0, -500));
    text->checkScroll();
    step(0.025f, 4);
    EXPECT_NEAR(text->getLocalPosition().y, rest, 0.01f);
    // The highest rest is the part of the text that does not fit, text height less box height;
    // there the last line is in view.
    const float top = text->getTextBounding().size.height - 40;
    ASSERT_GT(top, 0);
    text->setLocalPosition(engine::Vec2(0, top + 30));
    text->checkScroll();
    step(0.025f, 4);
    EXPECT_NEAR(text->getLocalPosition().y, top, 0.01f);
}

// The bar is worked out while drawing, from the clock, so the test calls draw() again after each
// wait before it reads the line.
TEST_F(ScrollText, TheBarShowsAlongTheRightEdgeAndFadesWithinASecond) {
    CCScrollText* text = make("scrolltype:user,dir:u,font:tall", 100, 40);
    ASSERT_NE(text, nullptr);
    press(160, 240);
    drag(160, 250);
    drag(160, 256);
    // The first drag of 10 points only starts the slide; the second sets the offset to 256 - 240 =
    // 16, which is the movement the fading is timed from.
    ASSERT_FLOAT_EQ(text->getLocalPosition().y, 16);
    // The bar shows along the right edge, faded by the time since the offset last moved.
    engine::Renderer queue;
    text->draw(&queue, engine::Mat4::IDENTITY, 0);
    engine::Vec2 from, to;
    engine::Color4B bar;
    ASSERT_TRUE(text->getBarLine(&from, &to, &bar));
    // The bar stands 5 points in from the right side of the 100-point box, and its ends keep 2.5
    // points from the top and bottom of the 40-point height.
    EXPECT_FLOAT_EQ(from.x, 95);
    EXPECT_FLOAT_EQ(to.x, 95);
    EXPECT_GE(std::min(from.y, to.y), 2.5f);
    EXPECT_LE(std::max(from.y, to.y), 37.5f);
    EXPECT_EQ(bar, engine::Color4B(255, 255, 255, 100));
    wait(0.5);
    text->draw(&queue, engine::Mat4::IDENTITY, 0);
    // Outputs that are not wanted may be null; the return value alone tells whether there is a
    // bar.
    ASSERT_TRUE(text->getBarLine(nullptr, nullptr, &bar));
    // The opacity falls evenly from 100 to nothing over one second, so half a second leaves 50.
    EXPECT_NEAR(bar.a, 50, 1);
    wait(0.6);
    text->draw(&queue, engine::Mat4::IDENTITY, 0);
    // 0.5 + 0.6 = 1.1 s have now passed since the last movement.
    EXPECT_FALSE(text->getBarLine(nullptr, nullptr, nullptr)) << "hidden a second after the last move";
}

TEST_F(ScrollText, TheFlingGainIsBoundedAndSlowReleasesDoNotFling) {
    // A release at time 0 cannot be divided by, so it counts as one frame of 1/60 s and gives
    // 15.3.
    EXPECT_FLOAT_EQ(CCScrollText::flingFactor(0), 0.15f * 60 * 1.7f);
    // Otherwise the gain is 0.255 divided by the time: 5.1 for 0.05 s.
    EXPECT_FLOAT_EQ(CCScrollText::flingFactor(0.05f), 0.15f / 0.05f * 1.7f);
    // Unbounded, 0.001 s would give a gain of 255 and throw the text far out of range; 0.01 s
    // gives 25.5 and stays under the limit by itself.
    for (float dt : {0.0f, 1e-6f, 0.001f, 0.01f, 0.1f}) EXPECT_LE(CCScrollText::flingFactor(dt), 30.0f) << dt;

    CCScrollText* text = make("scrolltype:user,dir:u,font:tall", 100, 40);
    ASSERT_NE(text, nullptr);
    press(160, 240);
    drag(160, 250);
    drag(160, 260);
    wait(0.5);
    lift(160, 280);
    step(1.0f / 60, 10);
    // 260 - 240 = 20 is the offset of the last drag. The 20 points between it and the lift are not
    // added, neither as a fling nor as a plain move.
    EXPECT_FLOAT_EQ(text->getLocalPosition().y, 20) << "no fling after 0.5 s";
}

TEST_F(ScrollText, TheMoveActionLeavesOtherNodesAlone) {
    engine::Node* node = engine::Node::create();
    scene->addChild(node);
    // The action moves the local offset of a scrolling text, which a plain node does not have, so
    // here it must run through without touching the position.
    node->runAction(CCLocalMoveTo::create(0.1f, engine::Vec2(5, 5)));
    step(0.05f, 4);
    EXPECT_EQ(node->getPosition(), engine::Vec2(0, 0));

    CCScrollText* text = make("scrolltype:user,dir:u,font:tall", 100, 40);
    ASSERT_NE(text, nullptr);
    text->runAction(CCLocalMoveTo::create(0.1f, engine::Vec2(3, 30)));
    step(0.05f);  // starts the move
    step(0.05f);
    // The step before only started the action, so one step of 0.05 s out of 0.1 s is halfway: 15
    // of 30.
    EXPECT_NEAR(text->getLocalPosition().y, 15, 0.01f);
    step(0.05f, 2);
    // The end value is compared exactly, since the action must finish on its target and not merely
    // near it.
    EXPECT_EQ(text->getLocalPosition(), engine::Vec2(3, 30));
}

TEST_F(ScrollText, LeavingTheSceneStopsScrollingAndTheTouchListener) {
    CCScrollText* text = make("scrolltype:auto_user,dir:d,speed:10,font:tall", 100, 40);
    ASSERT_NE(text, nullptr);
    ASSERT_NE(text->getTouchListener(), nullptr);
    // The extra reference keeps the node alive once its parent lets go of it, so its state can
    // still be read; release() at the end balances it.
    text->retain();
    text->removeFromParent();
    EXPECT_EQ(text->getTouchListener(), nullptr);
    EXPECT_FALSE(text->isTouchEnabled());
    const engine::Vec2 before = text->getLocalPosition();
    // At speed 10 a text still scrolling would move more than a point in these ten frames.
    step(1.0f / 60, 10);
    EXPECT_EQ(text->getLocalPosition(), before);
    text->release();
}

// A text track that names no font is drawn in the UI default font at the track's size, with its
// text-table text, both as styled text and as a scrolling text; no font file "font/" is asked for.
TEST_F(ScrollText, ATextTrackNamingNoFontUsesTheDefaultFont) {
    std::vector<std::string> errors;
    engine::LogSink previous = engine::setLogSink([&errors](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Error) errors.push_back(line);
    });
    XTrackTextData track;
    track.fFontSize = 16;
    CCZqFontEx* styled =
        CCScrollText::CreateWithTextTrack(&track, "", "short", engine::Rect(0, 0, 100, 30), engine::Vec2(160, 240), 0);
    ASSERT_NE(styled, nullptr);
    EXPECT_EQ(std::string(styled->getText().c_str()), "Hi");
    CCZqFontEx* scrolling = CCScrollText::CreateWithTextTrackAndScript(
        &track, nullptr, "ticker", "scrolltype:auto,dir:l,speed:30", engine::Rect(0, 0, 100, 30), engine::Vec2(160, 240));
    ASSERT_NE(scrolling, nullptr);
    EXPECT_NE(dynamic_cast<CCScrollText*>(scrolling), nullptr);
    EXPECT_EQ(std::string(scrolling->getText().c_str()), "A very long ticker text that cannot fit its box");
    engine::setLogSink(previous);
    // The streamed part is evaluated only when the expectation fails, so front() is never called
    // on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A ticker refilled with a text that fits leaves nothing of its scroll behind; a long text runs
// again, and a delay is waited out again when the screen restarts it.
TEST_F(ScrollText, ATickerGivenAShortTextStopsAndALongOneRunsAgain) {
    CCScrollText* text = make("scrolltype:auto,dir:l,speed:50,font:ticker", 100, 30);
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(text->IsScrollable());
    ASSERT_NE(text->getSecondFont(), nullptr);
    // The place given to the factory carries the ticker's line offset on top.
    ASSERT_NE(text->getPositionOffset(), engine::Vec2(0, 0));
    EXPECT_EQ(text->getPosition(), engine::Vec2(160, 240) + text->getPositionOffset());
    text->setText("Hi");
    EXPECT_FALSE(text->IsScrollable());
    EXPECT_EQ(text->getScrollData(), nullptr);
    EXPECT_EQ(text->getSecondFont(), nullptr);
    // With the scroll gone, the line offset is gone too and the text is back at the plain place
    // given to the factory.
    EXPECT_EQ(text->getPosition(), engine::Vec2(160, 240));
    step(0.1f, 5);
    EXPECT_EQ(text->getPosition(), engine::Vec2(160, 240));
    text->setText("Another long ticker text that cannot fit its box either");
    ASSERT_TRUE(text->IsScrollable());
    const float start = text->getLocalPosition().x;
    step(0.1f, 5);
    // Five steps of 0.1 s at speed 50 make 25 points; the tolerance of 1 is smaller than one
    // step's 5 points, so a lost frame would show.
    EXPECT_NEAR(text->getLocalPosition().x, start - 25.0f, 1.0f);
}

// The listener has to follow the text's size on the same object: a text that fits has nothing to
// drag, and six lines are again too tall for 40 points.
TEST_F(ScrollText, AUserScrolledTextGivenAShortTextLetsGoOfTouches) {
    CCScrollText* text = make("scrolltype:user,dir:u,font:tall", 100, 40);
    ASSERT_NE(text, nullptr);
    ASSERT_NE(text->getTouchListener(), nullptr);
    text->setText("Hi");
    EXPECT_EQ(text->getTouchListener(), nullptr);
    EXPECT_FALSE(text->isTouchEnabled());
    text->setText("one\ntwo\nthree\nfour\nfive\nsix");
    EXPECT_NE(text->getTouchListener(), nullptr);
    EXPECT_TRUE(text->isTouchEnabled());
}

TEST_F(ScrollText, ATickerWaitsItsDelayAndWaitsAgainWhenTheScreenRestartsIt) {
    CCScrollText* text = make("scrolltype:auto,dir:l,speed:50,delay:1,font:ticker", 100, 30);
    ASSERT_NE(text, nullptr);
    const float start = text->getLocalPosition().x;
    step(0.1f, 9);
    EXPECT_FLOAT_EQ(text->getLocalPosition().x, start) << "still waiting";
    step(0.1f, 6);
    const float moved = text->getLocalPosition().x;
    EXPECT_LT(moved, start - 15.0f);
    EXPECT_GT(moved, start - 35.0f);
    text->resetScrollWaitTime();
    step(0.1f, 9);
    EXPECT_FLOAT_EQ(text->getLocalPosition().x, moved) << "waiting again";
    step(0.1f, 4);
    // 1.3 s since the restart leave 0.3 s of movement, about 15 points; asking for just over 5
    // leaves room for the frame on which the wait ends.
    EXPECT_LT(text->getLocalPosition().x, moved - 5.0f);
}
