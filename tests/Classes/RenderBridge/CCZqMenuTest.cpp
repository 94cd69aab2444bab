// The kit's sprite buttons and menu: pictures and layout from a sprite file, press, release and
// click animations, click modes on the virtual clock, the locked look and the menu's touch rules.
#include "NodesFixture.h"

#include <string>
#include <vector>

#include "ui/CCZqClippingLayer.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenu.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqMenuItemSpriteEx.h"
#include "ui/CCZqNodeUtil.h"
#include "engine/ActionInterval.h"
#include "engine/AudioEngine.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Log.h"
#include "support/HeldRef.h"
#include "support/ScopedRestore.h"
#include "zqrender/ZqMessageBox.h"

using namespace nodestest;

namespace {

const char* const kDejaVu = testsupport::fixturePath("/fonts/DejaVuSans.ttf");

// Returns a new string each call. The tests pass buttons().c_str() straight into a factory, where
// the temporary lives until that full expression ends; a pointer kept for a later statement would
// dangle.
std::string buttons() { return std::string(GAME_FIXTURE_DIR) + "/menu/buttons.zqspr"; }

// The owner of the buttons: records each click with the virtual time it came at.
class Owner : public engine::Ref {
public:
    // Only the address of the clock is kept, so each callback reads the value the clock has
    // reached by then. The clock must outlive the owner; in ButtonTest both are members of the
    // same fixture.
    explicit Owner(const double* clock) : m_clock(clock) {}
    void onClick(engine::Ref* sender) {
        times.push_back(*m_clock);
        senders.push_back(sender);
        // The long-touch flag has to be read during the callback, because it is down again once
        // the click has been handled. Only extended buttons add an entry, so the indices match
        // those of times only while no base button reports here.
        if (auto* ex = dynamic_cast<CCZqMenuItemSpriteEx*>(sender)) longTouchSeen.push_back(ex->getIsLongTouch());
    }
    void onPressed(engine::Node* node) { pressed.push_back(node); }
    void onCanceled(engine::Node* node) { canceled.push_back(node); }
    // A popup's "ok": closes the layer that holds the button's menu.
    void onCloseLayer(engine::Ref*) {
        // The click is counted first, then the layer goes. The owner is not part of the removed
        // tree, so writing to its own members after the removal is fine, and clearing the pointer
        // stops a second click from using a layer that may no longer exist.
        ++clicks;
        if (layerToClose) layerToClose->removeFromParentAndCleanup(true);
        layerToClose = nullptr;
    }

    std::vector<double> times;
    std::vector<engine::Ref*> senders;
    std::vector<bool> longTouchSeen;
    std::vector<engine::Node*> pressed, canceled;
    // Not retained: the test sets it to a layer that the scene owns, and onCloseLayer clears it
    // after removing that layer.
    engine::Node* layerToClose = nullptr;
    int clicks = 0;

private:
    const double* m_clock;
};

// Gives each test its own scene, owner and clock. GoogleTest builds a new fixture object per test,
// so the clock starts at 0 and the first press of a test can be compared with absolute times.
// Tests reach a button in two ways: through the dispatcher with press and lift, which needs a
// menu, or by calling selected, unselected and activate directly, which needs none.
class ButtonTest : public NodesTest {
protected:
    void SetUp() override {
        NodesTest::SetUp();
        // The flag is static and would leak from one test into the next. The restorer below is a
        // member, so it is constructed before SetUp runs and sees the value from before this
        // assignment.
        CCZqMenuItemSpriteEx::DisableLongTouchMode = false;
        scene = runScene();
        dispatcher = director()->getEventDispatcher();
    }
    testsupport::ScopedRestore<decltype(CCZqMenuItemSpriteEx::DisableLongTouchMode)> savedLongTouch{
        CCZqMenuItemSpriteEx::DisableLongTouchMode};

    // A one-button menu at the world origin, the button centred on (100, 100).
    template <class Item>
    CCZqMenu* inMenu(Item* item, engine::Node* parent = nullptr) {
        // The item's position is relative to the menu and the menu sits at its parent's origin, so
        // (100, 100) is also the world position as long as the parent itself is not moved or
        // scaled. Without a parent the menu goes straight into the scene.
        item->setPosition(100, 100);
        CCZqMenu* menu = CCZqMenu::menuWithItem(item);
        menu->setPosition(0, 0);
        (parent ? parent : static_cast<engine::Node*>(scene))->addChild(menu);
        return menu;
    }
    CCZqMenuItemSpriteEx* exButton(const char* normal = "ok", const char* locked = nullptr) {
        return CCZqMenuItemSpriteEx::itemWithMultiSceneOfFile(buttons().c_str(), normal, "", "", locked, &owner,
                                                              &Owner::onClick);
    }

    // Window pixels have y down; the world has y up.
    void press(float x = 100, float y = 100) { dispatcher->touchBegan(1, x, 480 - y); }
    // Uses touch id 1 like press, so it ends the touch that press began. With a window height of
    // 480, the world point (100, 100) becomes the window point (100, 380).
    void lift(float x = 100, float y = 100) { dispatcher->touchEnded(1, x, 480 - y); }
    // Advances the virtual clock in steps of dt.
    void run(double seconds, float dt = 0.001f) {
        // The small slack absorbs rounding in the summed clock: a sum that ends a hair short of
        // the target would otherwise cost one extra frame, and the timing tests count in single 1
        // ms frames.
        const double end = clock + seconds - 1e-9;
        while (clock < end) {
            // The clock moves before the frame is stepped, so a callback fired inside step records
            // the time at the end of its frame. The clock is never set back between calls, which
            // is why tests with several presses measure from a saved start.
            clock += dt;
            step(dt);
        }
    }

    engine::Scene* scene = nullptr;
    engine::EventDispatcher* dispatcher = nullptr;
    double clock = 0;
    Owner owner{&clock};
};

// ---- pictures and layout ----

TEST_F(ButtonTest, ANamedMultiSceneBringsItsOwnSelectedAndDisabledLooksWhateverNamesArePassed) {
    auto* item = CCZqMenuItemSprite::itemWithMultiSceneOfFile(buttons().c_str(), "ok", "other", "nothing", &owner,
                                                              &Owner::onClick);
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->getNormalSprite(), nullptr);
    ASSERT_NE(item->getSelectedSprite(), nullptr);
    ASSERT_NE(item->getDisabledSprite(), nullptr);
    // Asks the sprite for the name of the scene it is currently set to draw, so the checks below
    // prove which look was really chosen and not just that a sprite exists.
    auto name = [](CCZqSprite* s) { return std::string(s->getMultiSceneName(s->aniGetDrawingNo())); };
    EXPECT_EQ(name(item->getNormalSprite()), "ok");
    EXPECT_EQ(name(item->getSelectedSprite()), "ok_s");
    EXPECT_EQ(name(item->getDisabledSprite()), "ok_d");
    // With a disabled picture the colours are left as they are.
    EXPECT_EQ(item->getDisabledColor(), engine::Color3B::WHITE);
    EXPECT_TRUE(item->getNormalSprite()->aniGetPlayLoop());
    EXPECT_TRUE(item->getNormalSprite()->aniIsPlaying());
    EXPECT_FALSE(item->getSelectedSprite()->aniGetPlayLoop());
}

TEST_F(ButtonTest, WithoutADisabledLookDisablingGreysTheSubtreeAndEnablingRestoresIt) {
    // The file has neither "plain_s" nor "plain_d", so although both names are passed the two
    // sprites stay null and the disabled colour becomes grey instead of white.
    auto* item = CCZqMenuItemSprite::itemWithMultiSceneOfFile(buttons().c_str(), "plain", "plain_s", "plain_d",
                                                              &owner, &Owner::onClick);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getSelectedSprite(), nullptr);
    EXPECT_EQ(item->getDisabledSprite(), nullptr);
    EXPECT_EQ(item->getDisabledColor(), engine::Color3B(190, 190, 190));
    CCZqFont* label = CCZqFont::fontWithFile(kDejaVu, 20);
    ASSERT_NE(label, nullptr);
    // The label is added after the button was built, so its colour below shows that disabling
    // walks the children present at that moment and not only the button's own pictures.
    item->addChild(label);

    item->setEnabled(false);
    EXPECT_FALSE(item->isEnabled());
    EXPECT_EQ(item->getColor(), engine::Color3B(190, 190, 190));
    EXPECT_EQ(item->getNormalSprite()->getColor(), engine::Color3B(190, 190, 190));
    EXPECT_EQ(label->getColor(), engine::Color3B(190, 190, 190));
    // Enabling goes through setIsEnabled while disabling went through setEnabled; both must work
    // on the same state, or the grey would stay.
    item->setIsEnabled(true);
    EXPECT_EQ(item->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(item->getNormalSprite()->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(label->getColor(), engine::Color3B::WHITE);
}

TEST_F(ButtonTest, AMissingNormalSceneOnlyLogsAndKeepsThePassedNames) {
    engine::ScopedLogCapture log;
    auto* item = CCZqMenuItemSprite::itemWithMultiSceneOfFile(buttons().c_str(), "nope", "ok_s", "nope_d", &owner,
                                                              &Owner::onClick);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(log.contains("function:initWithNamesOfFile line:")) << log.text();
    // An unknown scene name in a readable file is not a factory failure: the button and its normal
    // sprite exist, but the sprite has nothing selected to draw. A null check on the result
    // therefore does not catch a misspelt name; only the log does.
    EXPECT_EQ(item->getNormalSprite()->aniGetDrawingType(), CCZqSprite::kDrawingTypeNone);
    ASSERT_NE(item->getSelectedSprite(), nullptr);  // the passed name exists in the file
    EXPECT_EQ(item->getDisabledSprite(), nullptr);  // this one does not
}

TEST_F(ButtonTest, FactoriesRefuseWhatCannotMakeANormalPicture) {
    engine::ScopedLogCapture quiet;
    EXPECT_EQ(CCZqMenuItemSprite::itemWithMultiSceneOfFile(nullptr, "ok", "", "", &owner, &Owner::onClick), nullptr);
    EXPECT_EQ(CCZqMenuItemSprite::itemWithMultiSceneOfFile(buttons().c_str(), nullptr, "", "", &owner,
                                                           &Owner::onClick),
              nullptr);
    EXPECT_EQ(CCZqMenuItemSprite::itemWithSceneOfFile(buttons().c_str(), "", "", "", &owner, &Owner::onClick),
              nullptr);
    EXPECT_EQ(CCZqMenuItemSprite::itemWithSheetOfFile(buttons().c_str(), -1, 0, 0, &owner, &Owner::onClick),
              nullptr);
    EXPECT_EQ(CCZqMenuItemSprite::itemWithMultiSceneOfFile("/no/such.zqspr", "ok", "", "", &owner,
                                                           &Owner::onClick),
              nullptr);
    EXPECT_EQ(CCZqMenuItemSprite::itemWithSprite(nullptr, nullptr, nullptr, &owner, &Owner::onClick), nullptr);
    // Only the normal sheet number has to be valid. Here 0 is accepted with -1 as the disabled
    // sheet, while -1 as the normal sheet was refused above.
    EXPECT_NE(CCZqMenuItemSprite::itemWithSheetOfFile(buttons().c_str(), 0, 1, -1, &owner, &Owner::onClick),
              nullptr);
}

TEST_F(ButtonTest, LayoutTakesTheBoundLayerOrScriptRectOrElseThePictureBounds) {
    struct Case {
        const char* what;
        bool multiScene;
        const char* normal;
        engine::Rect expected;  // button area in its parent's space
    };
    const Case cases[] = {
        {"picture bounds", true, "ok", engine::Rect(-8, -8, 16, 16)},
        {"<bound> script entry", true, "boxed", engine::Rect(-30, -15, 60, 30)},
        {"<bound> layer", false, "panel", engine::Rect(-20, -10, 40, 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CCZqMenuItemSprite* item =
            c.multiScene
                ? CCZqMenuItemSprite::itemWithMultiSceneOfFile(buttons().c_str(), c.normal, "", "", &owner,
                                                               &Owner::onClick)
                : CCZqMenuItemSprite::itemWithSceneOfFile(buttons().c_str(), c.normal, "", "", &owner,
                                                          &Owner::onClick);
        ASSERT_NE(item, nullptr);
        // The button is placed at the centre of its area. For "boxed" that is (-30 + 60 / 2, -15 +
        // 30 / 2) = (0, 0), and the other two rects are centred on the origin as well.
        EXPECT_EQ(item->getPosition(), c.expected.origin + engine::Vec2(c.expected.size.width / 2,
                                                                        c.expected.size.height / 2));
        EXPECT_EQ(item->getContentSize(), c.expected.size);
        EXPECT_EQ(item->getNormalSprite()->getContentSize(), c.expected.size);
        // The sprite is anchored at its lower left corner, so the picture must be moved by the
        // negated origin of the area to stay where it was drawn. For "boxed" the offset is (30,
        // 15), which brings the scene point (-30, -15) to the sprite's corner.
        EXPECT_EQ(item->getNormalSprite()->getNativeOffset(), -c.expected.origin);
        EXPECT_EQ(item->getNormalSprite()->getAnchorPoint(), engine::Vec2(0, 0));
    }
}

TEST_F(ButtonTest, TheBoundScriptRectFollowsTheNativeScale) {
    auto* item = CCZqMenuItemSprite::itemWithMultiSceneOfFile(buttons().c_str(), "boxed", "", "", &owner,
                                                              &Owner::onClick);
    ASSERT_NE(item, nullptr);
    // Setting the native scale lays the button out again, per axis: the 60 by 30 rect becomes 120
    // by 30, and the offset (30, 15) becomes (60, 15).
    item->setNativeScale(engine::Vec2(2, 1));
    EXPECT_EQ(item->getContentSize(), engine::Size(120, 30));
    EXPECT_EQ(item->getNormalSprite()->getNativeOffset(), engine::Vec2(60, 15));
}

TEST_F(ButtonTest, ANewPictureTakesOverTheLookOfTheOneItReplaces) {
    auto* item = CCZqMenuItemSprite::itemWithMultiSceneOfFile(buttons().c_str(), "boxed", "", "", &owner,
                                                              &Owner::onClick);
    ASSERT_NE(item, nullptr);
    // The area comes from the script rect of "boxed", 60 by 30. The bounds of "ok" alone are 16 by
    // 16, so a layout made afresh for the new picture would shrink the touchable area.
    const engine::Size area = item->getContentSize();
    item->setMultiSceneOfFile(buttons().c_str(), "ok", nullptr, "ok_d");
    // The button keeps the area it is pressed in.
    EXPECT_EQ(item->getContentSize(), area);
    CCZqSprite* normal = item->getNormalSprite();
    EXPECT_EQ(std::string(normal->getMultiSceneName(normal->aniGetDrawingNo())), "ok");
    EXPECT_EQ(normal->getContentSize(), engine::Size(60, 30));
    EXPECT_EQ(normal->getNativeOffset(), engine::Vec2(30, 15));
    // A first disabled picture takes the normal one's look.
    ASSERT_NE(item->getDisabledSprite(), nullptr);
    EXPECT_EQ(item->getDisabledSprite()->getNativeOffset(), engine::Vec2(30, 15));
    // A null normal picture is ignored and the current one stays, so a button that has been built
    // keeps a normal sprite for its layout and colours.
    item->setNormalSprite(nullptr);
    EXPECT_EQ(item->getNormalSprite(), normal);
}

// ---- press, release, click ----

TEST_F(ButtonTest, PressGrowsElasticallyReleaseShrinksAndClickRestoresTheRestTransformAtOnce) {
    auto* base = CCZqMenuItemSprite::itemWithMultiSceneOfFile(buttons().c_str(), "plain", "", "", &owner,
                                                              &Owner::onClick);
    auto* ex = exButton("plain");
    ASSERT_TRUE(base && ex);
    // No menu is involved here: the buttons hang directly in the scene and the test calls the
    // press methods itself. That lets it stop an animation at a chosen moment.
    scene->addChild(base);
    scene->addChild(ex);
    struct Case {
        CCZqMenuItemSprite* item;
        float grown;
    };
    // The two classes run through the same steps and differ only in how far they grow, 1.05 for
    // the base button and 1.02 for the extended one. The 0.61 s and 0.11 s runs end just after the
    // growth and the shrinking are done.
    for (const Case& c : {Case{base, 1.05f}, Case{ex, 1.02f}}) {
        c.item->setScale(1.0f);
        c.item->selected();
        ASSERT_NE(c.item->getActionByTag(CCZqMenuItemSprite::kSelectedActionTag), nullptr);
        run(0.61);
        EXPECT_FLOAT_EQ(c.item->getScaleX(), c.grown);
        EXPECT_FLOAT_EQ(c.item->getScaleY(), c.grown);
        c.item->unselected();
        run(0.11);
        EXPECT_FLOAT_EQ(c.item->getScaleX(), 1.0f);

        // A rotation other than zero tells restoring the rest transform apart from resetting it:
        // after the click the scale is back at 1 but the 10 degrees are still there.
        c.item->setRotation(10);
        c.item->selected();
        run(0.2);
        EXPECT_NE(c.item->getScaleX(), 1.0f);
        c.item->unselected();
        // No frame is stepped between the release and the click, so the shrinking has had no time
        // to act. The scale checked next can only be right because activate itself stops the
        // action and puts the rest transform back.
        c.item->activate();
        EXPECT_EQ(c.item->getScaleX(), 1.0f);
        EXPECT_EQ(c.item->getScaleY(), 1.0f);
        EXPECT_EQ(c.item->getRotation(), 10.0f);
        EXPECT_EQ(c.item->getActionByTag(CCZqMenuItemSprite::kSelectedActionTag), nullptr);
        c.item->setRotation(0);
    }
    // One entry per button: pressing and releasing on their own report nothing to the owner, only
    // activate does.
    EXPECT_EQ(owner.senders, (std::vector<engine::Ref*>{base, ex}));
}

TEST_F(ButtonTest, APressDuringTheReleaseKeepsTheRestScaleOfTheFirstPress) {
    auto* ex = exButton("plain");
    ASSERT_NE(ex, nullptr);
    scene->addChild(ex);
    ex->selected();
    run(0.61);
    ex->unselected();
    run(0.05);  // half way back
    // The button is still larger than 1 at this moment. If this press took the current scale as
    // its rest scale, say 1.01, it would grow to about 1.03 and creep upwards with every quick
    // tap.
    ex->selected();
    run(0.61);
    EXPECT_FLOAT_EQ(ex->getScaleX(), 1.02f) << "grown from the first press's rest scale 1, not from half way back";
}

TEST_F(ButtonTest, ASelectedPictureReplacesTheGrowthAndASelectedActionReplacesTheDefault) {
    auto* withPicture = exButton("ok");
    ASSERT_NE(withPicture, nullptr);
    scene->addChild(withPicture);
    withPicture->selected();
    EXPECT_TRUE(withPicture->getSelectedSprite()->isVisible());
    EXPECT_TRUE(withPicture->getSelectedSprite()->aniGetPlayLoop());  // the extended button loops it
    run(0.6);
    EXPECT_EQ(withPicture->getScaleX(), 1.0f);

    auto* custom = exButton("plain");
    ASSERT_NE(custom, nullptr);
    scene->addChild(custom);
    // The action given here runs instead of the default growth, but the release stays the button's
    // own: it shrinks from 3 back to the rest scale within the same 0.11 s.
    custom->setSelectedAction(engine::ScaleTo::create(0.2f, 3.0f));
    custom->selected();
    run(0.21);
    EXPECT_FLOAT_EQ(custom->getScaleX(), 3.0f);
    custom->unselected();
    run(0.11);
    EXPECT_FLOAT_EQ(custom->getScaleX(), 1.0f);
    // The kept action itself never ran, so it can run again.
    custom->selected();
    run(0.21);
    EXPECT_FLOAT_EQ(custom->getScaleX(), 3.0f);
}

TEST_F(ButtonTest, ClickPlaysTheTouchSoundOnceAndADisabledButtonIgnoresEverything) {
    engine::AudioEngine::getInstance()->setBackend(nullptr);
    engine::RecordingAudioBackend* audio = engine::AudioEngine::getInstance()->getRecorder();
    auto* item = CCZqMenuItemSprite::itemWithMultiSceneOfFile(buttons().c_str(), "plain", "", "", &owner,
                                                              &Owner::onClick);
    ASSERT_NE(item, nullptr);
    inMenu(item);
    item->setTouchSound("Sound/click.ogg");
    press();
    lift();
    EXPECT_EQ(audio->count("playEffect"), 1);
    EXPECT_EQ(owner.senders.size(), 1u);

    // From here the methods are called directly and not through the menu, which shows that the
    // button itself checks whether it is enabled: no growth, no click and no second sound.
    item->setEnabled(false);
    item->selected();
    EXPECT_EQ(item->getActionByTag(CCZqMenuItemSprite::kSelectedActionTag), nullptr);
    item->activate();
    EXPECT_EQ(owner.senders.size(), 1u);
    EXPECT_EQ(audio->count("playEffect"), 1);
    engine::AudioEngine::end();
}

// ---- click modes on the virtual clock ----

TEST_F(ButtonTest, ARepeatButtonFiresAtShrinkingIntervalsWithAFloorAndOnceMoreOnLift) {
    auto* item = exButton("plain");
    ASSERT_NE(item, nullptr);
    // While held, the button restarts a release timer with a shorter wait after each fire: 0.1 s,
    // then 0.065 s, then 0.05 s from there on.
    item->setTouchMode(CCZqMenuItemSpriteEx::_BCM_REPEAT);
    inMenu(item);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        owner.times.clear();
        const double start = clock;
        press();
        EXPECT_NE(item->getActionByTag(CCZqMenuItemSpriteEx::kReleaseTimerTag), nullptr);
        // With the extra frame per restart the fires fall at about 0.101, 0.167, 0.218 and 0.269 s
        // after the press. The next would come at about 0.320 s, so a run of 0.28 s holds exactly
        // four.
        run(0.28);
        // Each restart begins on the frame after the fire, one 1 ms step later.
        ASSERT_EQ(owner.times.size(), 4u);
        EXPECT_NEAR(owner.times[0] - start, 0.101, 0.0015);
        const double gaps[] = {0.065, 0.05, 0.05};
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(owner.times[i + 1] - owner.times[i], gaps[i] + 0.001, 0.0015) << i;
        // The lift adds the fifth click at once, without a frame in between, so its time equals
        // the clock exactly.
        lift();
        ASSERT_EQ(owner.times.size(), 5u);
        EXPECT_DOUBLE_EQ(owner.times[4], clock);
        // The second round's first fire at 0.1 s shows the lift put the interval back.
        EXPECT_EQ(item->getActionByTag(CCZqMenuItemSpriteEx::kReleaseTimerTag), nullptr);
        // Longer than the first interval of 0.1 s, so a timer that survived the lift would fire at
        // least once in this run.
        run(0.3);
        EXPECT_EQ(owner.times.size(), 5u);  // nothing after the lift
    }
}

TEST_F(ButtonTest, ALongTouchFiresOnceAtEightTenthsAndTheLiftAddsNothing) {
    auto* item = exButton("plain");
    ASSERT_NE(item, nullptr);
    item->setTouchMode(CCZqMenuItemSpriteEx::_BCM_LONGTOUCH);
    inMenu(item);
    press();
    // Stops one hundredth short of the 0.8 s hold time; the next run goes on to 0.81 s, so the
    // single fire at about 0.801 s is caught from both sides.
    run(0.79);
    EXPECT_TRUE(owner.times.empty());
    run(0.02);
    ASSERT_EQ(owner.times.size(), 1u);
    EXPECT_NEAR(owner.times[0], 0.801, 0.0015);
    EXPECT_EQ(owner.longTouchSeen, std::vector<bool>{true});
    EXPECT_FALSE(item->getIsLongTouch());
    EXPECT_FALSE(item->isSelected());  // popped up by itself
    run(1.0);
    // The button let go by itself when the long touch fired, so this lift finds nothing selected
    // and must not add a click.
    lift();
    EXPECT_EQ(owner.times.size(), 1u);

    // The lift set the release-check time to 0.8 s: as a repeat button it now waits that long first.
    item->setTouchMode(CCZqMenuItemSpriteEx::_BCM_REPEAT);
    // The wait before the first fire is kept in the button and not in the mode. Switching modes
    // does not reset it, so the first repeat comes at 0.8 s instead of 0.1 s; the lift then adds
    // its usual extra click, the third in all.
    const double start = clock;
    press();
    run(0.79);
    EXPECT_EQ(owner.times.size(), 1u);
    run(0.02);
    ASSERT_EQ(owner.times.size(), 2u);
    EXPECT_NEAR(owner.times[1] - start, 0.801, 0.0015);
    lift();
    ASSERT_EQ(owner.times.size(), 3u);
    item->setTouchMode(CCZqMenuItemSpriteEx::_BCM_LONGTOUCH);

    // A short tap on the same button is an ordinary click.
    press();
    // Well below the 0.8 s hold time, so the timer has not fired and the click comes from the
    // lift.
    run(0.3);
    lift();
    EXPECT_EQ(owner.times.size(), 4u);
}

TEST_F(ButtonTest, WithLongTouchesDisabledHoldingFiresNothingAndTheLiftClicks) {
    CCZqMenuItemSpriteEx::DisableLongTouchMode = true;
    auto* item = exButton("plain");
    ASSERT_NE(item, nullptr);
    item->setTouchMode(CCZqMenuItemSpriteEx::_BCM_LONGTOUCH);
    inMenu(item);
    press();
    // Nearly twice the hold time, so a timer that ignored the flag would have fired by now.
    run(1.5);
    EXPECT_TRUE(owner.times.empty());
    lift();
    EXPECT_EQ(owner.times.size(), 1u);
}

TEST_F(ButtonTest, ARepeatButtonDisabledWhileHeldStopsItsTimer) {
    auto* item = exButton("plain");
    ASSERT_NE(item, nullptr);
    item->setTouchMode(CCZqMenuItemSpriteEx::_BCM_REPEAT);
    inMenu(item);
    press();
    // The first fire comes at about 0.101 s and the second would come at about 0.167 s, so the
    // button is disabled while a restarted timer is waiting.
    run(0.12);
    ASSERT_EQ(owner.times.size(), 1u);
    item->setEnabled(false);
    run(0.3);
    EXPECT_EQ(owner.times.size(), 1u);
    EXPECT_EQ(item->getActionByTag(CCZqMenuItemSpriteEx::kReleaseTimerTag), nullptr);
}

TEST_F(ButtonTest, TargetsHearThePressAndTheRelease) {
    auto* item = exButton("plain");
    ASSERT_NE(item, nullptr);
    item->setSelectedTarget(&owner, &Owner::onPressed);
    item->setCanceledTarget(&owner, &Owner::onCanceled);
    inMenu(item);
    press();
    EXPECT_EQ(owner.pressed, std::vector<engine::Node*>{item});
    EXPECT_TRUE(owner.canceled.empty());
    lift();
    // The canceled target is told about the release even though this touch also ends in a click,
    // so it must not be read as meaning that no click followed.
    EXPECT_EQ(owner.canceled, std::vector<engine::Node*>{item});
    EXPECT_EQ(owner.senders.size(), 1u);
}

// ---- extended button: toggle, texts, locked look ----

TEST_F(ButtonTest, TextStatesFollowPressDisableAndLock) {
    auto* item = exButton("ok");
    CCZqFont* normal = CCZqFont::fontWithFile(kDejaVu, 20);
    CCZqFont* select = CCZqFont::fontWithFile(kDejaVu, 20);
    CCZqFont* lock = CCZqFont::fontWithFile(kDejaVu, 20);
    ASSERT_TRUE(item && normal && select && lock);
    for (CCZqFont* f : {normal, select, lock}) item->addChild(f, CCZqMenuItemSprite::ZORDER_CHILD_PROPERTIES);
    item->setNormalText(normal);
    item->setSelectText(select);
    item->setLockText(lock);
    auto shown = [&] {
        return std::vector<bool>{normal->isVisible(), select->isVisible(), lock->isVisible()};
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    item->selected();
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    item->unselected();
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    item->setEnabled(false);
    // There is no text of its own for the disabled state: the select text is shown. The button is
    // enabled again before locking so that the lock text is checked from the normal state.
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    item->setEnabled(true);
    item->locked();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    // A state outside the known ones is accepted and matches none of the texts, so all three are
    // hidden.
    item->SetButtonTextState(7);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
}

TEST_F(ButtonTest, WithColourChangesOffDisablingLeavesTheColoursAlone) {
    auto* item = exButton("plain");
    ASSERT_NE(item, nullptr);
    // Has to be switched off before disabling, since the colours are changed during setEnabled.
    // The button is still disabled; only the grey is left out.
    item->setIsSetDisableColor(false);
    item->setEnabled(false);
    EXPECT_EQ(item->getNormalSprite()->getColor(), engine::Color3B::WHITE);
    EXPECT_FALSE(item->isEnabled());
}

TEST_F(ButtonTest, ToggleSetsTheFlagAndPressesOrReleases) {
    auto* item = exButton("ok");
    ASSERT_NE(item, nullptr);
    item->ToggleSelected();
    EXPECT_TRUE(item->getToggleSelected());
    EXPECT_TRUE(item->isSelected());
    item->ToggleUnSelected();
    EXPECT_FALSE(item->getToggleSelected());
    EXPECT_FALSE(item->isSelected());
    // The setter changes the flag alone. Only ToggleSelected and ToggleUnSelected also press or
    // release the button, so flag and look can differ after this call.
    item->setToggleSelected(true);
    EXPECT_TRUE(item->getToggleSelected());
    EXPECT_FALSE(item->isSelected());
}

TEST_F(ButtonTest, TheLockedLookIsTheUnderscoreLSceneShownInsteadOfTheNormalAndDisabledPictures) {
    auto* item = exButton("ok", "");
    ASSERT_NE(item, nullptr);
    CCZqSprite* locked = item->getLockedSprite();
    testsupport::HeldRef heldLocked(locked);  // no replacement can take its address
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(item->getChildByTag(CCZqMenuItemSpriteEx::kLockedSpriteTag), locked);
    EXPECT_EQ(std::string(locked->getMultiSceneName(locked->aniGetDrawingNo())), "ok_l");
    EXPECT_EQ(locked->getLocalZOrder(), 0);
    EXPECT_EQ(locked->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_FALSE(locked->isVisible());
    // It draws where the normal picture draws.
    EXPECT_EQ(locked->getNativeOffset(), item->getNormalSprite()->getNativeOffset());

    // Locking swaps pictures by visibility: the locked one is shown and starts playing, while the
    // normal and disabled ones are hidden but stay in place for unlocked to bring back.
    item->locked();
    EXPECT_TRUE(locked->isVisible());
    EXPECT_TRUE(locked->aniIsPlaying());
    EXPECT_FALSE(item->getNormalSprite()->isVisible());
    EXPECT_FALSE(item->getDisabledSprite()->isVisible());
    item->unlocked();
    EXPECT_FALSE(locked->isVisible());
    EXPECT_TRUE(item->getNormalSprite()->isVisible());
    EXPECT_FALSE(item->getDisabledSprite()->isVisible());  // still enabled
    EXPECT_TRUE(item->isVisible());

    // A named look replaces the old one in place, still shown when the old one was.
    item->locked();
    item->setLockedMScene("other");
    CCZqSprite* other = item->getLockedSprite();
    ASSERT_NE(other, locked);
    EXPECT_TRUE(other->isVisible());
    EXPECT_EQ(item->getChildByTag(CCZqMenuItemSpriteEx::kLockedSpriteTag), other);
    // A name the file does not have leaves the current look untouched, so a failed replacement
    // never leaves the button without a locked picture.
    item->setLockedMScene("absent");
    EXPECT_EQ(item->getLockedSprite(), other);
}

TEST_F(ButtonTest, WithoutALockedLookLockingHidesTheWholeButton) {
    auto* item = exButton("plain", "");  // the file has no "plain_l"
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getLockedSprite(), nullptr);
    item->locked();
    EXPECT_FALSE(item->isVisible());
    // Locks are not counted: after two calls to locked, the single unlocked below makes the button
    // visible again.
    item->locked();  // already shown: nothing
    item->unlocked();
    EXPECT_TRUE(item->isVisible());
}

TEST_F(ButtonTest, LockingWithTheSwapShowsTheNormalLookWhenDisabledAndUnlockingPutsTheOldOneBack) {
    auto* item = exButton("ok", "");
    ASSERT_NE(item, nullptr);
    CCZqSprite* disabled = item->getDisabledSprite();
    testsupport::HeldRef heldDisabled(disabled);  // no replacement can take its address
    ASSERT_NE(disabled, nullptr);
    item->setEnabled(false);
    item->setIsLocked(true, true);
    EXPECT_TRUE(item->getIsLocked());
    EXPECT_TRUE(item->isEnabled());
    CCZqSprite* stand = item->getDisabledSprite();
    ASSERT_NE(stand, disabled);
    EXPECT_EQ(std::string(stand->getMultiSceneName(stand->aniGetDrawingNo())), "ok");
    EXPECT_TRUE(item->getLockedSprite()->isVisible());

    item->setIsLocked(false, true);
    EXPECT_FALSE(item->getIsLocked());
    // Unlocking puts back the picture but not the earlier disabled state: the button was disabled
    // before the lock and is enabled now. A caller that needs it disabled must do so again.
    EXPECT_TRUE(item->isEnabled());
    EXPECT_EQ(item->getDisabledSprite(), disabled);
    EXPECT_TRUE(disabled->aniIsPlaying());
    EXPECT_FALSE(item->getLockedSprite()->isVisible());
}

// Without a pressed picture a press grows the button by its select scale; locking sets that to 1.
TEST_F(ButtonTest, ALockedButtonWithoutAPressedPictureKeepsItsSizeWhenPressed) {
    auto* item = exButton("plain");
    ASSERT_NE(item, nullptr);
    inMenu(item);
    item->selected();
    run(0.7);
    EXPECT_FLOAT_EQ(item->getScaleX(), 1.02f);
    EXPECT_FLOAT_EQ(item->getScaleY(), 1.02f);
    item->unselected();
    run(0.7);
    // The button must be back at its rest scale before it is locked, or the checks below could not
    // tell a missing growth from a leftover one. The 0.7 s runs outlast both animations.
    ASSERT_FLOAT_EQ(item->getScaleX(), 1.0f);

    item->setIsLocked(true, false);
    item->selected();
    run(0.7);
    EXPECT_FLOAT_EQ(item->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(item->getScaleY(), 1.0f);
}

// ---- the menu's touch rules ----

class MenuTouchTest : public ButtonTest {
protected:
    // A shared-mode listener on a node below the menu, recording the touches it is offered.
    engine::Node* listenerBelow() {
        // The z order of -1 puts this node behind the menu, so the menu is offered each touch
        // first and the counter shows whether it let the touch through.
        engine::Node* below = engine::Node::create();
        scene->addChild(below, -1);
        auto* l = engine::EventListenerTouchOneByOne::create();
        l->setSwallowMode(2);
        l->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++belowBegan;
            return true;
        };
        dispatcher->addEventListenerWithSceneGraphPriority(l, below);
        return below;
    }
    int belowBegan = 0;
};

TEST_F(MenuTouchTest, ADisabledItemInSharedModeBlocksLaterSharedListeners) {
    listenerBelow();
    auto* item = exButton("plain");
    ASSERT_NE(item, nullptr);
    CCZqMenu* menu = inMenu(item);
    // This helper leads to mode 2, shared. The menu's own setSwallowsTouches(false) leads to mode
    // 0 instead, and the two modes treat a disabled item differently, as the rest of this test
    // shows.
    cczqRecursiveSwallowsTouches(menu, false);  // shared mode 2
    ASSERT_EQ(static_cast<engine::EventListenerTouchOneByOne*>(menu->getTouchListener())->getSwallowMode(), 2);

    item->setEnabled(true);
    press();
    lift();
    EXPECT_EQ(belowBegan, 1);  // shared: both took it
    EXPECT_EQ(owner.senders.size(), 1u);

    item->setEnabled(false);
    press();
    lift();
    EXPECT_EQ(belowBegan, 1);  // blocked
    EXPECT_EQ(menu->getState(), 0);

    // In mode 0 a disabled item declines without blocking.
    static_cast<engine::EventListenerTouchOneByOne*>(menu->getTouchListener())->setSwallowMode(0);
    press();
    lift();
    // The counter rises from 1 to 2: the touch now passes the disabled item and reaches the node
    // below, yet the owner still gets no click.
    EXPECT_EQ(belowBegan, 2);
    EXPECT_EQ(owner.senders.size(), 1u);
}

TEST_F(MenuTouchTest, IgnoredOrHiddenMenusNeverTrack) {
    auto* item = exButton("plain");
    ASSERT_NE(item, nullptr);
    engine::Node* holder = engine::Node::create();
    scene->addChild(holder);
    CCZqMenu* menu = inMenu(item, holder);

    // Applied to the scene, so the setting has to travel down through the holder to reach the
    // menu.
    cczqRecursiveSetCCZqMenuTouchIgnore(scene, true);
    press();
    EXPECT_EQ(menu->getState(), 0);
    lift();
    cczqRecursiveSetCCZqMenuTouchIgnore(scene, false);

    // Only the parent is hidden and the menu's own visible flag is untouched, so the menu must
    // check its ancestors too before it tracks a touch.
    holder->setVisible(false);
    press();
    EXPECT_EQ(menu->getState(), 0);
    lift();
    EXPECT_TRUE(owner.senders.empty());

    holder->setVisible(true);
    press(300, 300);  // beside the button
    EXPECT_EQ(menu->getState(), 0);
    lift(300, 300);
    press();
    EXPECT_EQ(menu->getState(), 1);
    // The raw call takes window coordinates: y is 480 - 100 = 380. Cancelling ends the tracking
    // and releases the button without a click.
    dispatcher->touchCancelled(1, 100, 380);
    EXPECT_EQ(menu->getState(), 0);
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(owner.senders.empty());
}

TEST_F(MenuTouchTest, OutsideTheClippingLayerOnlyASwallowingMenuTakesTheTouch) {
    CCZqClippingLayer* clip = CCZqClippingLayer::create();
    clip->setAnchorPoint(engine::Vec2(0, 0));  // placed by its anchor: keep its space the world's
    clip->setClippingRect(engine::Rect(0, 0, 97, 480));  // ends left of the touch at x = 100
    scene->addChild(clip);
    auto* item = exButton("plain");
    ASSERT_NE(item, nullptr);
    CCZqMenu* menu = inMenu(item, clip);
    auto* listener = static_cast<engine::EventListenerTouchOneByOne*>(menu->getTouchListener());
    // The touch at x = 100 is on the button but right of the clip edge at 97. In both
    // non-swallowing modes the menu declines it, so the part cut off from view cannot be pressed.
    for (int mode : {0, 2}) {
        listener->setSwallowMode(mode);
        press();
        EXPECT_EQ(menu->getState(), 0) << mode;
        lift();
    }
    // A swallowing menu does not apply the clip to the touch: it tracks it and the lift even
    // clicks the button, although the point lies outside the visible area.
    listener->setSwallowMode(1);
    press();
    EXPECT_EQ(menu->getState(), 1);
    lift();
    EXPECT_EQ(owner.senders.size(), 1u);
    listener->setSwallowMode(0);
    press(95, 100);  // inside the clip and on the button (92 … 108)
    EXPECT_EQ(menu->getState(), 1);
    lift(95, 100);
    EXPECT_EQ(owner.senders.size(), 2u);
}

TEST_F(MenuTouchTest, SwallowingIsStoredUntilTheListenerIsMadeAgain) {
    CCZqMenu* menu = CCZqMenu::create();
    scene->addChild(menu);
    // The listener is fetched again on every call because switching touch off and on replaces it;
    // a pointer kept from before would refer to the old one.
    auto mode = [&] { return static_cast<engine::EventListenerTouchOneByOne*>(menu->getTouchListener())->getSwallowMode(); };
    EXPECT_EQ(mode(), 1);
    menu->setSwallowsTouches(false);
    EXPECT_EQ(mode(), 1);
    menu->setTouchEnabled(false);
    menu->setTouchEnabled(true);
    EXPECT_EQ(mode(), 0);
}

TEST_F(MenuTouchTest, MenuWithItemsAddsThemInOrder) {
    auto* a = exButton("plain");
    auto* b = exButton("ok");
    auto* c = exButton("boxed");
    // The null ends the variable argument list and must not be left out. The position in the list
    // becomes the z order, so later items lie above earlier ones.
    CCZqMenu* menu = CCZqMenu::menuWithItems(a, b, c, nullptr);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->getChildren().size(), 3u);
    EXPECT_EQ(a->getLocalZOrder(), 0);
    EXPECT_EQ(b->getLocalZOrder(), 1);
    EXPECT_EQ(c->getLocalZOrder(), 2);
    EXPECT_EQ(menu->getState(), 0);
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
}

// Built for ASan: the popup layer holding the menu is the only owner of both, and the click
// removes it.
TEST_F(MenuTouchTest, AClickThatClosesItsOwnPopupTouchesNoFreedMemory) {
    CCZqLayer* popup = CCZqLayer::node();
    scene->addChild(popup);
    auto* item = CCZqMenuItemSpriteEx::itemWithMultiSceneOfFile(buttons().c_str(), "plain", "", "", nullptr,
                                                                &owner, &Owner::onCloseLayer);
    ASSERT_NE(item, nullptr);
    item->setTouchSound("Sound/ok.ogg");
    inMenu(item, popup);
    owner.layerToClose = popup;
    // Without this the autorelease pool would still hold the popup, the menu and the button, and
    // the click would free nothing, so the test would pass without exercising the case it is for.
    engine::AutoreleasePool::current()->clear();  // only the tree owns them now
    press();
    lift();
    EXPECT_EQ(owner.clicks, 1);
    EXPECT_TRUE(scene->getChildren().empty());
    // Steps frames after the removal, so an action or timer still pointing at the freed button
    // would be run and noticed.
    run(0.2);
    // The next touch finds nothing to press.
    press();
    lift();
    EXPECT_EQ(owner.clicks, 1);
}

// ---- the assertion box helper ----

void formatInto(std::string& out, const char* format, ...) {
    // The helper takes a va_list, so this wrapper turns a plain argument list into one; va_end
    // must follow in this same function.
    va_list args;
    va_start(args, format);
    CCZqMenuItemSpriteUtil::_stringToPrintV(out, format, args);
    va_end(args);
}

TEST(MenuItemSpriteUtil, FormatsLongArgumentListsWholeAndEmptyAsEmpty) {
    const std::string big(3000, 'x');
    // The old content shows that the result replaces the string and is not appended. The formatted
    // text is 3,012 characters long, the 3,000 plus "|42|tail|2.5", and none of it may be cut off.
    std::string out = "old";
    formatInto(out, "%s|%d|%s|%.1f", big.c_str(), 42, "tail", 2.5);
    EXPECT_EQ(out, big + "|42|tail|2.5");
    formatInto(out, "%s", "");
    EXPECT_EQ(out, "");
}

TEST(MenuItemSpriteUtil, AFailedConditionShowsItsMessageInTheLibrarysBox) {
    // The box log is shared by the whole program, so it is emptied first; otherwise boxes from
    // earlier tests would upset the counts.
    ZqMessageBoxLog::Clear();
    engine::ScopedLogCapture log;
    // The call hands back the condition it was given, so a caller can test and bail out in one
    // statement. When the condition holds, no box is recorded.
    EXPECT_TRUE(CCZqMenuItemSpriteUtil::_AssertMsgBox(true, "Notification", "never %d", 1));
    EXPECT_FALSE(CCZqMenuItemSpriteUtil::_AssertMsgBox(false, "Notification", "%s", ""));
    EXPECT_EQ(ZqMessageBoxLog::Count(), 0u);
    EXPECT_FALSE(CCZqMenuItemSpriteUtil::_AssertMsgBox(false, "Notification", "file(%s) line %d", "a.zqspr", 7));
    ASSERT_EQ(ZqMessageBoxLog::Count(), 1u);
    EXPECT_EQ(ZqMessageBoxLog::Recent().back().message, "file(a.zqspr) line 7");
    EXPECT_EQ(ZqMessageBoxLog::Recent().back().title, "Notification");
    EXPECT_TRUE(log.contains("file(a.zqspr) line 7"));
}

}  // namespace
