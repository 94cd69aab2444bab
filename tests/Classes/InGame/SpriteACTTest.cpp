// Effect sprites: file resolution through preloads and the room's map folder, the end of the
// animation (loop count, self-removal, hand-over to the chained sprite), timed goodbye,
// actions, track overrides and the number font sprite.
#include <gtest/gtest.h>

#include <string>

#include "ui/CCZqMenuItemSprite.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CCZqSpriteNumber.h"
#include "ui/cImgNumber.h"
#include "model/Account/cGlobal.h"
#include "ui/cPreLoadManager.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "support/LayerLinks.h"
#include "zqrender/ZqFileUtils.h"

namespace {

// The first colour layer among a node's children, or null.
engine::LayerColor* colourLayerOf(engine::Node* node) {
    for (engine::Node* child : node->getChildren())
        if (auto* layer = dynamic_cast<engine::LayerColor*>(child)) return layer;
    return nullptr;
}

// The fixtures hold this banner in spr/m0/ as well, so it can show both the map folder and the
// plain name.
constexpr const char* kBanner = "spr/GameEffectEnd.zqspr";

// Runs sprites in a live scene: a test adds them to layer, and run steps the director so that
// animations, actions and timers advance. Outside setRoomMapKind no room is known, and TearDown
// clears gGlobal so that the room of one test does not reach the next.
class SpriteACTTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/ingame"));
        m_scene = engine::Scene::create();
        director()->runWithScene(m_scene);
        // A frame of zero length lets the director take over the new scene without any time
        // passing.
        director()->mainLoop(0);
        layer = engine::Node::create();
        m_scene->addChild(layer);
    }
    void TearDown() override {
        gGlobal = nullptr;
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
    }
    static engine::Director* director() { return engine::Director::getInstance(); }
    // The room is reached through gGlobal, so the pointer has to be set before a file name is
    // resolved.
    static void setRoomMapKind(int kind) {
        gGlobal = cGlobal::sharedClass();
        gGlobal->getRoomInfo()->mapKind = kind;
    }
    // Advances in frames of 0.02 s, so 0.2 s is about ten frames. Rounding of the float sum may
    // add one, which is why the tests leave some slack around each expected moment.
    static void run(float seconds) {
        for (float t = 0; t < seconds; t += 0.02f) director()->mainLoop(0.02f);
    }
    CCZqSpriteACT* effect(const char* multiScene) {
        CCZqSpriteACT* sprite = CCZqSpriteACT::spriteMultiSceneWithFile("spr/fx.zqspr", multiScene);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns one.
        EXPECT_NE(sprite, nullptr);
        return sprite;
    }

    engine::Scene* m_scene = nullptr;
    engine::Node* layer = nullptr;
    // The room's map kind and the players' colours reach the sprite through the game's
    // toolkit host.
    testsupport::LayerLinks m_links;
};

TEST_F(SpriteACTTest, FilesResolveToTheRoomsMapFolderWhenThatFileExists) {
    EXPECT_EQ(CCZqSpriteACT::GetFileNameByMap(kBanner), kBanner);  // no room known
    struct Case {
        // Kinds 0 and 3 share the folder m0. The other kinds, including the out-of-range -1, fall
        // back to the name as given.
        int kind;
        const char* expected;
    } cases[] = {{3, "spr/m0/GameEffectEnd.zqspr"}, {0, "spr/m0/GameEffectEnd.zqspr"},
                 {2, kBanner}, {17, kBanner}, {18, kBanner}, {-1, kBanner}};
    for (const Case& c : cases) {
        setRoomMapKind(c.kind);
        EXPECT_EQ(CCZqSpriteACT::GetFileNameByMap(kBanner), c.expected) << "kind " << c.kind;
    }
    // The loop ended with kind -1, which would keep the plain name.
    setRoomMapKind(3);
    CCZqSpriteACT* banner = CCZqSpriteACT::spriteMultiSceneWithFile(kBanner, "main");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->getResolvedFileName(), "spr/m0/GameEffectEnd.zqspr");
    // -1 means that no end of the animation has been reached; the first end makes it 0.
    EXPECT_EQ(banner->getAniLoopCount(), -1);
    EXPECT_FALSE(banner->getActionEnd());
    // An unknown scene name, an unknown scene index and an absent file each give null, so callers
    // have to check the result.
    EXPECT_EQ(CCZqSpriteACT::spriteMultiSceneWithFile(kBanner, "none"), nullptr);
    EXPECT_EQ(CCZqSpriteACT::spriteSceneWithFile(kBanner, 9), nullptr);
    EXPECT_EQ(CCZqSpriteACT::spriteWithFile("spr/absent.zqspr"), nullptr);
}

TEST_F(SpriteACTTest, APreloadedNameWinsOverTheMapFolder) {
    // Kind 0 alone would send the banner to spr/m0/, so the answer below can only come from the
    // preload entry.
    setRoomMapKind(0);
    std::string key = kBanner, file = "spr/fx.zqspr";
    cPreLoadManager::sharedClass()->AddPreLoadData(key, file, false, SCENE_INGAME);
    EXPECT_EQ(CCZqSpriteACT::GetFileNameByPreLoad(kBanner), "spr/fx.zqspr");
    std::string empty;
    cPreLoadManager::sharedClass()->AddPreLoadData(key, empty, false, SCENE_INGAME);
    EXPECT_EQ(CCZqSpriteACT::GetFileNameByPreLoad(kBanner), kBanner);
    // A name without a preload entry comes back unchanged.
    EXPECT_EQ(CCZqSpriteACT::GetFileNameByPreLoad("spr/fx.zqspr"), "spr/fx.zqspr");
}

TEST_F(SpriteACTTest, ANonVolatileSpriteCountsTheEndsOfItsAnimation) {
    CCZqSpriteACT* once = effect("start");
    layer->addChild(once);
    // The first argument makes the sprite volatile, the second makes it loop. A sprite that is not
    // volatile stays in its parent after the end.
    once->playAnimationVisible(false, false);
    run(0.2f);
    EXPECT_EQ(once->getAniLoopCount(), 0);
    EXPECT_EQ(once->getParent(), layer);
    CCZqSpriteACT* looping = effect("end");
    layer->addChild(looping);
    looping->playAnimationVisible(false, true);
    run(0.35f);  // three passes over the end of a 100 ms animation
    // The count starts at -1, so three ends give 2, just as the single end above gave 0.
    EXPECT_EQ(looping->getAniLoopCount(), 2);
    looping->initAni();
    EXPECT_EQ(looping->getAniLoopCount(), -1);
}

TEST_F(SpriteACTTest, AVolatileSpriteHandsOverToItsChainedSpriteInItsPlace) {
    CCZqSpriteACT* first = effect("start");
    CCZqSpriteACT* next = effect("keep");
    // The loop mode is set before chaining, because addNextSpr stops the sprite and the hand-over
    // must bring this mode back.
    next->aniSetPlayLoop(true);
    // Z order 5 and tag 9 differ from a new node's defaults, so the checks below show that they
    // were carried over.
    layer->addChild(first, 5, 9);
    first->setPosition(40, 50);
    CCZqSpriteACT* slot = first;
    // The sprite keeps the address of slot and writes the successor into it at the hand-over, so
    // the variable must live at least that long.
    first->addNextSpr(next, &slot, 77);
    EXPECT_EQ(first->getNextSprValue(), 77);
    EXPECT_EQ(next->getParent(), first);
    EXPECT_FALSE(next->isVisible());
    EXPECT_FALSE(next->aniIsPlaying());  // stopped while it waits
    // The successor takes the position because this is switched on; the checks for colour, z order
    // and tag need no such call.
    first->setHandOverPosition(true);
    first->setColor(engine::Color3B(10, 20, 30));
    first->playAnimationVisible(true, false);
    run(0.2f);
    // The first sprite has left the tree and may be destroyed, so from here only slot, next and
    // layer are read.
    EXPECT_EQ(slot, next);
    EXPECT_EQ(next->getParent(), layer);
    EXPECT_EQ(next->getLocalZOrder(), 5);
    EXPECT_EQ(next->getTag(), 9);
    EXPECT_EQ(next->getPosition(), engine::Vec2(40, 50));
    EXPECT_EQ(next->getColor(), engine::Color3B(10, 20, 30));
    EXPECT_TRUE(next->isVisible());
    EXPECT_TRUE(next->aniIsPlaying());
    EXPECT_TRUE(next->aniGetPlayLoop());  // its own mode is back
    EXPECT_EQ(layer->getChildrenCount(), 1u);  // the first one removed itself
}

TEST_F(SpriteACTTest, AVolatileSpriteWithoutNextRemovesItselfAndOneWhoseNextLeftStays) {
    CCZqSpriteACT* alone = effect("start");
    layer->addChild(alone);
    alone->playAnimationVisible(true, false);
    run(0.2f);
    EXPECT_EQ(layer->getChildrenCount(), 0u);

    CCZqSpriteACT* first = effect("start");
    CCZqSpriteACT* next = effect("end");
    layer->addChild(first);
    first->addNextSpr(next, nullptr, 0);
    // The first sprite holds the reference to its waiting child. Without this retain, removing the
    // child could destroy it before the layer takes it over.
    next->retain();
    next->removeFromParentAndCleanup(false);
    layer->addChild(next);
    next->release();
    first->playAnimationVisible(true, false);
    run(0.2f);
    // The successor was no longer a child when the animation ended, so there was nothing to hand
    // over to, and the volatile sprite neither removed itself nor kept the pointer.
    EXPECT_EQ(first->getParent(), layer);
    EXPECT_EQ(first->getNextSpr(), nullptr);
}

TEST_F(SpriteACTTest, GoodbyeAfterItsTimeAndActionsSetTheEndFlag) {
    CCZqSpriteACT* sprite = effect("keep");
    layer->addChild(sprite);
    // The end of an action given through setAction raises the end flag: the move takes 0.1 s and
    // the check comes after 0.15 s.
    sprite->setAction(engine::MoveBy::create(0.1f, engine::Vec2(10, 0)));
    sprite->timeToSayGoodbye(0.3f);
    run(0.15f);
    EXPECT_TRUE(sprite->getActionEnd());
    EXPECT_EQ(sprite->getPosition(), engine::Vec2(10, 0));
    // Clears the flag but leaves the goodbye running: 0.15 s have passed and the next run brings
    // the total to 0.45 s, beyond the 0.3 s set above.
    sprite->initAct();
    EXPECT_FALSE(sprite->getActionEnd());
    run(0.3f);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

TEST_F(SpriteACTTest, TrackOverridesAndEffectMarks) {
    CCZqSpriteACT* front = effect("start");
    // The mark belongs to the scene, not the file: start carries it, end from the same file does
    // not.
    EXPECT_TRUE(front->isFrontEffect());
    EXPECT_FALSE(front->isBackEffect());
    EXPECT_FALSE(effect("end")->isFrontEffect());
    CCZqSpriteACT* sprite = effect("keep");
    // The arguments are the track and the scene to show on it. There is one override per track, so
    // the second call replaces the first, while track 0 gets its own.
    sprite->SetTrackSceneChangeScene(1, 0);
    sprite->SetTrackSceneChangeScene(1, 1);
    sprite->SetTrackSceneChangeScene(0, 1);
    XDRAWINGSCENEDESC one;
    one.nTrack = 1;
    one.nScene = 0;
    sprite->drawingSceneTrackCallback(sprite, &one);
    EXPECT_EQ(one.nScene, 1) << "the later change of track 1 replaced the first";
    XDRAWINGSCENEDESC desc;
    desc.nTrack = 0;
    desc.nScene = 0;
    sprite->drawingSceneTrackCallback(sprite, &desc);
    EXPECT_EQ(desc.nScene, 1);
    sprite->deleteTrackChangeScene(0);
    // The callback writes into the description, so the scene is set back to 0; otherwise the 1
    // from the last call would still be there and hide the effect of the delete.
    desc.nScene = 0;
    sprite->drawingSceneTrackCallback(sprite, &desc);
    EXPECT_EQ(desc.nScene, 0);
    EXPECT_FALSE(sprite->setTrackColor("tcv", 0));
    EXPECT_EQ(CCZqSpriteACT::getAniLengthZqUILayer("spr/fx.zqspr", "keep"), 0.1f);
    // An unknown scene has length 0 instead of raising an error. Lengths are in seconds, so the
    // 100 ms animation above gives 0.1.
    EXPECT_EQ(CCZqSpriteACT::getAniLengthZqUILayer("spr/fx.zqspr", "none"), 0.0f);
    EXPECT_EQ(CCZqSpriteACT::getTrigerRectFromScriptTrack("spr/pawn.zqspr", "player", "<linkBound>"),
              engine::Rect(10, 20, 50, 70));
    // A track that does not exist gives the zero rectangle.
    EXPECT_EQ(CCZqSpriteACT::getTrigerRectFromScriptTrack("spr/pawn.zqspr", "player", "none"), engine::Rect::ZERO);
}

TEST_F(SpriteACTTest, NumberSpriteDrawsOnlyTheTrackOfItsCharacter) {
    CCZqSpriteNumber* number = CCZqSpriteNumber::spriteWithFile("spr/number.zqspr");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(CCZqSpriteNumber::spriteWithFile("spr/absent.zqspr"), nullptr);
    EXPECT_EQ(number->GetNumber(), 0);
    // The order of the cases matters, because an unknown character leaves the number alone: x
    // keeps 12 after M and -1 after B. B itself is known and sets -1, which stands for no
    // character.
    struct Case {
        char c;
        int number;
    } cases[] = {{'7', 7}, {'0', 0}, {'9', 9}, {',', 10}, {'K', 11}, {'M', 12}, {'x', 12}, {'B', -1}, {'x', -1}};
    for (const Case& c : cases) {
        number->SetNumber(c.c);
        EXPECT_EQ(number->GetNumber(), c.number) << c.c;
    }
    auto drawn = [number]() {
        std::vector<int> tracks;
        // Asks about the tracks 0 to 12, one for each number a character can set, with a new
        // description each time because the callback changes bDraw.
        for (int t = 0; t < 13; ++t) {
            XDRAWINGSCENEDESC desc;
            desc.nTrack = t;
            number->drawingSceneNumCallback(number, &desc);
            if (desc.bDraw) tracks.push_back(t);
        }
        return tracks;
    };
    EXPECT_TRUE(drawn().empty());  // 'B'
    number->SetNumber('7');
    EXPECT_EQ(drawn(), std::vector<int>{7});
    // The ignored character keeps the 7 on screen instead of blanking the sprite.
    number->SetNumber('x');
    EXPECT_EQ(drawn(), std::vector<int>{7});
    engine::Node* child = engine::Node::create();
    number->addChild(child);
    number->RemoveChildObject(child);
    EXPECT_EQ(number->getChildrenCount(), 0u);
}

}  // namespace

namespace {

using PopupXTest = SpriteACTTest;

// Follows a popup from creation to removal. The controls come from tracks of the layout and are
// looked up by the full track name, prefix included.
TEST_F(PopupXTest, PopupBuildsItsOwnControlsDimsAndClosesItselfClearingTheSlot) {
    CCZqPopupX* popup = CCZqPopupX::simplePopup("spr/popup.zqspr", "pop", true);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(CCZqPopupX::simplePopup("spr/popup.zqspr", "none", true), nullptr);
    EXPECT_EQ(CCZqPopupX::simplePopup("spr/absent.zqspr", "pop", false), nullptr);
    // These two calls choose the scene by index: the file has a scene 0 but no scene 3.
    EXPECT_NE(CCZqPopupX::simplePopup("spr/popup.zqspr", 0, false), nullptr);
    EXPECT_EQ(CCZqPopupX::simplePopup("spr/popup.zqspr", 3, false), nullptr);
    ASSERT_NE(popup->getMainSpriteX(), nullptr);
    EXPECT_FLOAT_EQ(popup->aniGetMainSprLength(), 0.2f);
    // The button track builds a button of its scene; the group's end marker builds nothing.
    auto* ok = dynamic_cast<CCZqMenuItemSprite*>(popup->getControl("<_btn>ok"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(popup->getControl("<_btnEnd>"), nullptr);
    auto* score = dynamic_cast<cImgNumber*>(popup->getControl("<_imgNum>score"));
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->getGap(), 2.0f);
    EXPECT_EQ(score->getPosition(), engine::Vec2(10, 40));
    EXPECT_EQ(popup->getControl("<_imgNum>bad"), nullptr);  // would leave spr/
    EXPECT_EQ(popup->getControlX("<_imgNum>score"), score);  // the layout's own controls are found too
    engine::LayerColor* dim = colourLayerOf(popup);          // the dimming behind the popup
    ASSERT_NE(dim, nullptr);
    // A z order below zero draws the layer before the popup itself, so it dims only what lies
    // behind.
    EXPECT_EQ(dim->getLocalZOrder(), -1);

    engine::Node* extra = engine::Node::create();
    // Controls added by hand are found by the name given here, through the same getControlX that
    // finds those of the layout.
    EXPECT_TRUE(popup->addControlX(extra, "extra"));
    EXPECT_EQ(popup->getControlX("extra"), extra);
    // A null control is refused and reported with false.
    EXPECT_FALSE(popup->addControlX(nullptr, "none"));

    engine::Node* slot = popup;
    // The popup has to be in the running scene, or neither the fade of the dimming nor the goodbye
    // timer would advance.
    layer->addChild(popup);
    run(0.12f);
    EXPECT_EQ(dim->getOpacity(), CCZqPopupX::kDimAlpha);
    // The time counts from this call. After 1.9 s the popup is still there, and the next 0.2 s
    // pass the 2 s mark. The address of slot is kept until then, so the variable must outlive the
    // wait.
    popup->timeToSayGoodbye(2.0f, &slot);
    EXPECT_TRUE(popup->getIsSayingGoodbye());
    run(1.9f);
    EXPECT_EQ(slot, popup);
    run(0.2f);
    // Removal may destroy the popup, so the cleared slot is what tells a caller not to use the old
    // pointer; only slot and layer are read here.
    EXPECT_EQ(slot, nullptr);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

}  // namespace
