// The extended bases of screens and popups: placement by the layout track's vertical anchor,
// the layout records applied once on entering, commands routed to script functions, the
// extended popup's open actions, scene background and back key, goodbye timers, and the
// animated panel's speed, self-removal and reduced control set.
#include <string>
#include <vector>

#include "ExtendedFixture.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqFontEx.h"
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqResizablePopupEx.h"
#include "ui/CCZqUILayerEx.h"
#include "screens/Scene/cSceneManager.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/LayerColor.h"

using namespace extest;

namespace {

// A popup of in-game scale 0.8, set before its build as a screen's constructor would.
class SmallPopup : public CCZqPopupEx {
public:
    // Construction has two phases: the constructor has already set 0.8 when
    // initWithMultiSceneOfFile builds the layout. A failed init deletes the popup and gives null;
    // otherwise the autorelease pool holds it until a parent or a retain takes over.
    static SmallPopup* create(const char* scene) {
        auto* popup = new SmallPopup();
        if (!popup->initWithMultiSceneOfFile(kFile, scene, false, kPopupOpenActionType_None)) {
            delete popup;
            return nullptr;
        }
        popup->autorelease();
        return popup;
    }
    SmallPopup() { setPopupScaleValue(0.8f); }
};

class Listener : public engine::Ref {
public:
    void onStart(engine::Node* node) { starts.push_back(node); }
    void onFinish(engine::Node* node) { finishes.push_back(node); }
    void onBack() { ++backs; }
    std::vector<engine::Node*> starts, finishes;
    int backs = 0;
};

class ExtendedBasesTest : public ExtendedTest {
protected:
    // These settings are static or belong to a shared object, so they would carry over into the
    // next test. The background targets matter most: a test sets lambdas that refer to its own
    // locals, and a later popup would call them after those locals are gone.
    void TearDown() override {
        CCZqPopupEx::setInvisibleSceneBGTarget(nullptr);
        CCZqPopupEx::setVisibleSceneBGTarget(nullptr);
        CCZqPopup::setIsKeypad_allPopupEnabled(false, 0);
        CCZqPopup::setGlobalPopupUIState(0);
        cSceneManager::sharedClass()->setStayReconnected(false);
        ExtendedTest::TearDown();
    }
    CCZqPopupEx* popup(ePopupOpenActionType type = kPopupOpenActionType_None, const char* layout = "panel") {
        CCZqPopupEx* p = CCZqPopupEx::simplePopup(kFile, layout, true, type);
        EXPECT_NE(p, nullptr);
        if (p) p->setPopupCloseActionType(kPopupCloseActionType_None);  // closes at once
        return p;
    }
    // Registers a probe behind the popups and releases the back key once: a popup that swallows
    // the key leaves the count at 0, giving true. The probe's lambda refers to a local counter, so
    // the listener must be removed before returning.
    bool backKey() {
        int heard = 0;
        auto* behind = engine::EventListenerKeyboard::create();
        behind->onKeyReleased = [&heard](engine::EventKeyboard::KeyCode, engine::Event*) { ++heard; };
        director()->getEventDispatcher()->addEventListenerWithFixedPriority(behind, 5);
        director()->getEventDispatcher()->keyReleased(engine::EventKeyboard::KeyCode::KEY_BACK);
        director()->getEventDispatcher()->removeEventListener(behind);
        return heard == 0;  // true: stopped on the way
    }
};

TEST_F(ExtendedBasesTest, TheUILayerIsPlacedByItsLayoutAnchorAndAppliesItsRecordsOnceOnEntering) {
    cLayout::setDesignSize(700, 400);
    CCZqUILayerEx* layer = CCZqUILayerEx::simpleUI(kFile, "panel");
    ASSERT_NE(layer, nullptr);
    // "<LAYOUT>" with "top": anchor 1 and the UI rect of its script.
    EXPECT_EQ(layer->getVerticalAnchor(), cLayout::kAnchorTop);
    EXPECT_EQ(layer->getUIRect().size.width, 200);
    EXPECT_EQ(layer->getUIRect().size.height, 100);
    const engine::Vec2 top = cLayout::calOffsetForDesignToDevice(cLayout::kAnchorTop);
    EXPECT_GT(top.y, 0);
    // A UI rect of 200 by 100 has its centre at (100, 50); the top anchor's offset is added to
    // that.
    EXPECT_FLOAT_EQ(layer->getUINode()->getPositionX(), 100 + top.x);
    EXPECT_FLOAT_EQ(layer->getUINode()->getPositionY(), 50 + top.y);

    engine::Node* bg = layer->getControl("<scene>bg");
    ASSERT_NE(bg, nullptr);
    const engine::Vec2 before = bg->getPosition();
    const float extra = director()->getWorldSize(0).height - 400;
    const float middle = cLayout::calOffsetForDesignToDevice(cLayout::kAnchorCenter).x;
    // A zero here would let the position checks below pass even if nothing had moved.
    ASSERT_NE(extra, 0);
    ASSERT_NE(middle, 0);

    // The extra reference keeps the layer alive between its removal and its second entry; the
    // release at the end balances it.
    layer->retain();
    scene->addChild(layer);
    // "bt" moves the list by the whole extra height, "m" by the centre offset.
    EXPECT_FLOAT_EQ(bg->getPositionY(), before.y - extra);
    EXPECT_FLOAT_EQ(bg->getPositionX(), before.x + middle);
    // Applied once: entering again moves nothing more.
    layer->removeFromParentAndCleanup(false);
    scene->addChild(layer);
    EXPECT_FLOAT_EQ(bg->getPositionY(), before.y - extra);
    EXPECT_FLOAT_EQ(bg->getPositionX(), before.x + middle);
    layer->release();
}

TEST_F(ExtendedBasesTest, CommandsGoToTheNamedScriptFunctionAndTracksToTheCommandScript) {
    // The function stores the name's length only when both objects arrive with the expected script
    // types, so one number checks the types and the name together.
    writeScript("targets.lua",
                "pressed = 0\n"
                "function onPress(obj, node, name)\n"
                "  if tolua.type(obj) == 'Ref' and tolua.type(node) == 'Node' then pressed = string.len(name) end\n"
                "end\n"
                "function readPressed() return pressed end\n");
    ASSERT_EQ(CLua::sharedClass()->executeScriptFile("targets.lua"), 0);
    CCZqUILayerEx* layer = CCZqUILayerEx::simpleUI(kFile, "panel");
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    uitest::Owner owner;
    // A C++ target and a script function are both set. The owner's list staying empty below shows
    // that the script function takes the press instead of the C++ target.
    layer->setCommandTarget(&owner, &uitest::Owner::OnCommand);
    layer->setLuaCommandTarget("onPress");

    // Without the command script the handler stage passes, and the press reaches onPress.
    ASSERT_TRUE(layer->sendCommand("<btn>ok"));
    EXPECT_EQ(luaNumber("readPressed"), 7);  // "<btn>ok"
    EXPECT_TRUE(owner.names.empty());

    // The handlers append to one string: H, script and text for a handler track, T and text for a
    // track-data one. Starting from "handled or ''" keeps what was gathered if the file runs
    // again.
    writeScript("luaCommandFunc.lua",
                "handled = handled or ''\n"
                "function onCommandHandlerByJSON(script, text) handled = handled .. 'H' .. script .. text end\n"
                "function onCommandTrackDataByJSON(text) handled = handled .. 'T' .. text end\n"
                "function readHandled() return string.len(handled) end\n");
    CLua::sharedClass()->executeString("pressed = 0");
    ASSERT_TRUE(layer->sendCommand("<btn>ok"));
    EXPECT_EQ(luaNumber("readPressed"), 0);  // the handler track took it
    // "Hgo" and the seven characters of {"h":1} make 10. The scripted button adds 8 for 18, and
    // the popup's press adds another 10 for 28.
    EXPECT_EQ(luaNumber("readHandled"), int(std::string("Hgo{\"h\":1}").size()));
    ASSERT_TRUE(layer->sendCommand("<btn>scripted"));
    EXPECT_EQ(luaNumber("readHandled"), int(std::string("Hgo{\"h\":1}T{\"s\":2}").size()));
    EXPECT_EQ(luaNumber("readPressed"), 0);

    // The popup calls the global handler function.
    CCZqPopupEx* p = popup();
    ASSERT_NE(p, nullptr);
    scene->addChild(p);
    ASSERT_TRUE(p->sendCommand("<btn>ok"));
    EXPECT_EQ(luaNumber("readHandled"), int(std::string("Hgo{\"h\":1}T{\"s\":2}Hgo{\"h\":1}").size()));
    EXPECT_FALSE(p->getIsClosingPopup());
}

TEST_F(ExtendedBasesTest, TheScenePopupHidesTheBackgroundWhileOpenAndTheOpenCallbacksFrameTheOpening) {
    int hidden = 0, shown = 0;
    engine::Node* hiddenFor = nullptr;
    CCZqPopupEx::setInvisibleSceneBGTarget([&](engine::Node* node) {
        ++hidden;
        hiddenFor = node;
    });
    CCZqPopupEx::setVisibleSceneBGTarget([&] { ++shown; });
    Listener listener;
    CCZqPopupEx* p = popup(kPopupOpenActionType_FadeIn);
    ASSERT_NE(p, nullptr);
    p->setTypePopupEx(type_CCZqPopupEx_Scene_Popup);
    p->setOnOpenStartPopupTarget(&listener, &Listener::onStart);
    p->setOnOpenFinishPopupTarget(&listener, &Listener::onFinish);
    scene->addChild(p);
    EXPECT_EQ(p->getUINode()->getOpacity(), 0);
    EXPECT_TRUE(p->isPlayingOpenAction());
    // A frame of no length starts the opening: the start callback has come, the finish has not,
    // and the background is still shown because hiding waits for the end of the fade.
    step(0.0f);
    EXPECT_EQ(listener.starts, std::vector<engine::Node*>{p});
    EXPECT_TRUE(listener.finishes.empty());
    EXPECT_EQ(hidden, 0);
    step(0.1f, 3);
    EXPECT_FALSE(p->isPlayingOpenAction());
    EXPECT_EQ(listener.finishes, std::vector<engine::Node*>{p});
    EXPECT_EQ(p->getUINode()->getOpacity(), 255);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(hiddenFor, p);
    p->closePopup(nullptr);
    EXPECT_EQ(shown, 1);
    step(0.5f, 3);

    // Leaving the scene shows it too, once; a plain popup hides nothing.
    CCZqPopupEx* other = popup(kPopupOpenActionType_FadeIn);
    ASSERT_NE(other, nullptr);
    other->setTypePopupEx(type_CCZqPopupEx_Scene_Popup);
    scene->addChild(other);
    step(0.0f);
    step(0.1f, 3);
    EXPECT_EQ(hidden, 2);
    // This popup leaves without closePopup, so the call comes from leaving the scene. The total of
    // 2 also shows that the first popup, which was closed, reported only once; a second report
    // from it would make 3.
    other->removeFromParentAndCleanup(true);
    EXPECT_EQ(shown, 2);
    CCZqPopupEx* plain = popup(kPopupOpenActionType_FadeIn);
    ASSERT_NE(plain, nullptr);
    scene->addChild(plain);
    step(0.0f);
    step(0.1f, 3);
    EXPECT_EQ(hidden, 2);
}

TEST_F(ExtendedBasesTest, OpenActionsStartFromTheirPoseAndTheUIStateLocksTheOpening) {
    struct Case {
        ePopupOpenActionType type;
        float scaleX, scaleY;  // after the first frame
    };
    for (const Case c : {Case{kPopupOpenActionType_VividScaleIn, 0.9f, 0.3f},
                         Case{kPopupOpenActionType_VerticalScaleIn, 1.0f, 0.01f},
                         Case{kPopupOpenActionType_HorizontalScaleIn, 0.01f, 1.0f},
                         Case{kPopupOpenActionType_RotateIn, 0.15f, 0.15f},
                         Case{kPopupOpenActionType_FadeIn, 1.0f, 1.0f}}) {
        CCZqPopupEx* p = popup(c.type);
        ASSERT_NE(p, nullptr);
        scene->addChild(p);
        // For these five types, entering first shrinks the UI node to 0.01 and makes it
        // transparent, so no full-size picture shows before the action's first frame.
        EXPECT_FLOAT_EQ(p->getUINode()->getScaleX(), 0.01f) << c.type;
        EXPECT_EQ(p->getUINode()->getOpacity(), 0) << c.type;
        step(0.0f);
        // A tenth of a millisecond lets the action set its own pose, yet moves it by less than the
        // 0.01 allowed. The vertical opening then has full width and a height of about 0.01; the
        // fade is already at full scale.
        step(0.0001f);
        EXPECT_NEAR(p->getUINode()->getScaleX(), c.scaleX, 0.01f) << c.type;
        EXPECT_NEAR(p->getUINode()->getScaleY(), c.scaleY, 0.01f) << c.type;
        step(0.25f, 3);
        EXPECT_NEAR(p->getUINode()->getScaleX(), 1.0f, 1e-4) << c.type;
        EXPECT_EQ(p->getUINode()->getOpacity(), 255) << c.type;
        EXPECT_FALSE(p->isPlayingOpenAction()) << c.type;
        p->removeFromParentAndCleanup(true);
    }

    // The full-screen open fades the whole popup in; move-up is the popup's own action.
    CCZqPopupEx* full = popup(kPopupOpenActionType_FullScreenPopup);
    scene->addChild(full);
    // Unlike the types above, the full-screen opening leaves the UI node at full scale and hides
    // the controls and the backdrop by opacity instead.
    EXPECT_FLOAT_EQ(full->getUINode()->getScaleX(), 1.0f);
    EXPECT_EQ(full->getControl("<scene>bg")->getOpacity(), 0);
    EXPECT_EQ(full->getBackColorLayer()->getOpacity(), 0);
    step(0.0f);
    step(0.1f, 2);
    EXPECT_EQ(full->getControl("<scene>bg")->getOpacity(), 255);
    CCZqPopupEx* up = popup(kPopupOpenActionType_MoveUpIn);
    // The resting height has to be read before addChild, which moves the node down to its start.
    const float home = up->getUINode()->getPositionY();
    scene->addChild(up);
    EXPECT_FLOAT_EQ(up->getUINode()->getScaleX(), 1.0f);
    EXPECT_LT(up->getUINode()->getPositionY(), home);
    EXPECT_TRUE(up->isPlayingOpenAction());
    step(0.0f);
    step(0.2f, 2);
    EXPECT_FLOAT_EQ(up->getUINode()->getPositionY(), home);
    EXPECT_FALSE(up->isPlayingOpenAction());

    // The state is set before the popup is created. With it at 1, a command sent during the
    // opening is dropped, not queued: afterwards the owner has one name, from the second press,
    // not two.
    CCZqPopup::setGlobalPopupUIState(1);
    CCZqPopupEx* locked = popup(kPopupOpenActionType_FadeIn);
    scene->addChild(locked);
    uitest::Owner owner;
    locked->setCommandTarget(&owner, &uitest::Owner::OnCommand);
    step(0.0f);
    locked->sendCommand("<btn>ok");  // while it opens, a press does nothing
    EXPECT_TRUE(owner.names.empty());
    step(0.1f, 3);
    locked->sendCommand("<btn>ok");
    EXPECT_EQ(owner.names, std::vector<std::string>{"<btn>ok"});
    // The owner is a local that goes out of scope while the popup is still in the scene, so the
    // popup must let go of it first.
    locked->clearCommandTarget();
}

TEST_F(ExtendedBasesTest, TheBackdropIsRemadeAndTheScaleMarkerScalesThePopup) {
    CCZqPopupEx* p = popup();
    ASSERT_NE(p, nullptr);
    engine::LayerColor* backdrop = p->getBackColorLayer();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->getParent(), p);
    EXPECT_EQ(backdrop->getLocalZOrder(), -1);
    EXPECT_EQ(backdrop->getOpacity(), 0);
    // A remade backdrop must replace the earlier one. Two of them would darken the scene twice, so
    // exactly one is expected among the children.
    int backdrops = 0;
    for (engine::Node* child : p->getChildren()) backdrops += dynamic_cast<engine::LayerColor*>(child) ? 1 : 0;
    EXPECT_EQ(backdrops, 1);
    scene->addChild(p);
    step(0.0f);
    step(0.05f, 3);
    EXPECT_EQ(backdrop->getOpacity(), 130);
    EXPECT_FLOAT_EQ(p->getScale(), 1.0f);  // no marker in this layout

    // The layout decides whether the scale applies: both popups carry 0.8 from the constructor,
    // but the one built from "panel" has no marker and stays at 1.
    SmallPopup* small = SmallPopup::create("scaled");
    ASSERT_NE(small, nullptr);
    EXPECT_FLOAT_EQ(small->getScale(), 0.8f);
    EXPECT_EQ(SmallPopup::create("panel")->getScale(), 1.0f);
}

TEST_F(ExtendedBasesTest, OnlyTheOutrankingPopupAnswersTheBackKey) {
    CCZqPopup::setIsKeypad_allPopupEnabled(true, kKeypadProcessTypeDefault);
    Listener listener;
    CCZqPopupEx* a = popup();
    CCZqPopupEx* b = popup();
    scene->addChild(a, 3);
    scene->addChild(b, 3);
    a->setIsKeypad_closePopupEnabled(true);
    b->setIsKeypad_closePopupEnabled(true);
    a->setTouchPriority(-10);
    b->setTouchPriority(-5);
    b->setCommandClickBackKey(&listener, &Listener::onBack);
    // Level in z-order, a's lower priority value answers: b stays.
    cSceneManager::sharedClass()->setStayReconnected(true);
    // While the reconnect flag is set neither popup answers, and the key travels on to the probe.
    EXPECT_FALSE(backKey());
    EXPECT_FALSE(a->getIsClosingPopup());
    cSceneManager::sharedClass()->setStayReconnected(false);
    // Closing removes this popup from the scene and could free it; the reference allows getParent
    // to be read afterwards.
    a->retain();
    EXPECT_TRUE(backKey());
    EXPECT_EQ(a->getParent(), nullptr);
    a->release();
    EXPECT_FALSE(b->getIsClosingPopup());
    EXPECT_EQ(listener.backs, 0);
    // Alone now, b answers: its target decides, with keypad close on or off, and the key stops.
    EXPECT_TRUE(backKey());
    EXPECT_EQ(listener.backs, 1);
    EXPECT_FALSE(b->getIsClosingPopup()) << "the target keeps it open";
    // With a target set, the keypad switch makes no difference to this class: the press still
    // calls the target, still stops the key and still leaves the popup open.
    b->setIsKeypad_closePopupEnabled(false);
    EXPECT_TRUE(backKey());
    EXPECT_EQ(listener.backs, 2);
    EXPECT_FALSE(b->getIsClosingPopup());
    // Without a target keypad close closes it.
    b->setCommandClickBackKey(&listener, static_cast<void (Listener::*)()>(nullptr));
    b->setIsKeypad_closePopupEnabled(true);
    // No reference to the popup is held, so it may be gone after this press and is not touched
    // again; the stopped key and the unchanged count are the evidence.
    EXPECT_TRUE(backKey());
    EXPECT_EQ(listener.backs, 2);

    // The resizable popup lets the key go on while its keypad close is off.
    CCZqResizablePopupEx* box = CCZqResizablePopupEx::simplePopup(kFile, "panel", false, kPopupOpenActionType_None);
    ASSERT_NE(box, nullptr);
    scene->addChild(box);
    box->setPopupCloseActionType(kPopupCloseActionType_None);
    box->setCommandClickBackKey(&listener, &Listener::onBack);
    // The target is called in both states here, and the switch decides the rest. Off, the key
    // passes on; on, the key stops and the box closes even with a target, where CCZqPopupEx would
    // stay open.
    box->setIsKeypad_closePopupEnabled(false);
    EXPECT_FALSE(backKey());
    EXPECT_EQ(listener.backs, 3);
    box->setIsKeypad_closePopupEnabled(true);
    box->retain();
    EXPECT_TRUE(backKey());
    EXPECT_EQ(listener.backs, 4);
    EXPECT_EQ(box->getParent(), nullptr);
    box->release();
}

TEST_F(ExtendedBasesTest, GoodbyeTimersRemoveThePopupOnceAndClearTheOwnersPointer) {
    CCZqPopupEx* p = popup();
    scene->addChild(p);
    p->timeToSayGoodbye(1.0f);
    EXPECT_TRUE(p->getTimeSayGoodByeEnabled());
    // Held so that the parent and the flag can still be read once the timer has removed the popup.
    p->retain();
    step(0.0f);
    step(0.5f);
    EXPECT_EQ(p->getParent(), scene);
    step(0.6f);
    EXPECT_EQ(p->getParent(), nullptr);
    EXPECT_FALSE(p->getTimeSayGoodByeEnabled());
    p->release();

    CCZqResizablePopupEx* box = CCZqResizablePopupEx::simplePopup(kFile, "panel", false, kPopupOpenActionType_None);
    ASSERT_NE(box, nullptr);
    scene->addChild(box);
    // The timer takes the address of a base-class pointer; the address of box itself has another
    // type and would not convert.
    engine::Node* owned = box;
    box->timeToSayGoodbye(0.5f, &owned);
    EXPECT_TRUE(box->getTimeSayGoodByeEnabled());
    step(0.0f);
    step(0.3f, 2);
    // Two steps of 0.3 make 0.6, past the limit of 0.5. The timer has written null through the
    // given address, so the owner is not left with a dangling pointer.
    EXPECT_EQ(owned, nullptr);
    // The box may be freed by now, so the scene's children are searched by type instead of asking
    // the old pointer.
    int boxes = 0;
    for (engine::Node* child : scene->getChildren()) boxes += dynamic_cast<CCZqResizablePopupEx*>(child) ? 1 : 0;
    EXPECT_EQ(boxes, 0);
}

TEST_F(ExtendedBasesTest, TheResizablePopupOpensAMultiSceneByIndex) {
    // The literal 0 picks the integer overload, an exact match, over a conversion to a null name.
    // Indexes count from 0: here 0 is "panel" and 2 is "anim".
    CCZqResizablePopupEx* first = CCZqResizablePopupEx::simplePopup(kFile, 0, false, kPopupOpenActionType_None);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getMultiSceneName().str(), "panel");
    CCZqResizablePopupEx* anim = CCZqResizablePopupEx::simplePopup(kFile, 2, false, kPopupOpenActionType_None);
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->getMultiSceneName().str(), "anim");
    // An index beyond either end, or a file that is missing, gives null instead of an empty popup.
    EXPECT_EQ(CCZqResizablePopupEx::simplePopup(kFile, 99, false, kPopupOpenActionType_None), nullptr);
    EXPECT_EQ(CCZqResizablePopupEx::simplePopup(kFile, -1, false, kPopupOpenActionType_None), nullptr);
    EXPECT_EQ(CCZqResizablePopupEx::simplePopup("missing.zqspr", 0, false, kPopupOpenActionType_None), nullptr);
}

TEST_F(ExtendedBasesTest, AVolatilizingPanelRemovesItselfAtTheEndOfAPlayWithoutLoop) {
    uitest::Owner owner;
    CCZqAnimationUILayerEx* once = CCZqAnimationUILayerEx::simpleUI(kFile, "anim");
    CCZqAnimationUILayerEx* looping = CCZqAnimationUILayerEx::simpleUI(kFile, "anim");
    ASSERT_NE(once, nullptr);
    ASSERT_NE(looping, nullptr);
    for (CCZqAnimationUILayerEx* layer : {once, looping}) {
        layer->setVolatilize(true);
        layer->setOnDestroyTarget(&owner, &uitest::Owner::onNode);
        scene->addChild(layer);
    }
    looping->aniSetPlayLoop(true);
    once->aniSetSpeed(2.0f);
    step(0.0f);
    step(0.2f);
    EXPECT_NEAR(once->aniGetCurrentTime(), 0.4f, 1e-4);
    EXPECT_NEAR(looping->aniGetCurrentTime(), 0.2f, 1e-4);
    step(0.2f);
    EXPECT_TRUE(owner.seen.empty());
    step(0.1f);  // 0.8 + 0.2 reaches the length of 1 s
    step(0.1f, 3);
    EXPECT_EQ(owner.seen, std::vector<engine::Node*>{once});
    // Three more seconds carry the looping panel past its end several times without removal, and
    // the first panel reports no second time. The first is compared by address only, since it may
    // be freed.
    step(0.5f, 6);
    EXPECT_EQ(owner.seen, std::vector<engine::Node*>{once});
    EXPECT_EQ(looping->getParent(), scene);
}

TEST_F(ExtendedBasesTest, UseControlLeavesOnlyTheNamedControlsShownAndFindable) {
    CCZqAnimationUILayerEx* layer = CCZqAnimationUILayerEx::simpleUI(kFile, "anim");
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    // Fetched beforehand: setUseControl makes the lookup return null for controls it does not
    // name, though the nodes live on and their visibility is still read below.
    engine::Node* bg = layer->getControl("<scene>bg");
    engine::Node* icon = layer->getControl("<scene>icon");
    ASSERT_NE(bg, nullptr);
    ASSERT_NE(icon, nullptr);
    // The names are a variable argument list, so a closing nullptr is needed to mark its end.
    layer->setUseControl("<btn>ok", nullptr);
    EXPECT_NE(layer->getControlAsCCZqMenuItemSpriteEx("<btn>ok"), nullptr);
    EXPECT_EQ(layer->getControl("<scene>bg"), nullptr);
    EXPECT_EQ(layer->getControl("<scene>icon"), nullptr);
    step(0.0f);
    step(0.1f, 3);  // the timeline no longer shows them
    EXPECT_TRUE(layer->getControl("<btn>ok")->isVisible());
    EXPECT_FALSE(bg->isVisible());
    EXPECT_FALSE(icon->isVisible());
    // A second call replaces the first selection, which brings the icon back as the same node. The
    // list ends at nullptr, so the "<scene>bg" after it has no effect.
    layer->setUseControl("<btn>ok", "<scene>icon", nullptr, "<scene>bg");
    EXPECT_EQ(layer->getControl("<scene>icon"), icon);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_EQ(layer->getControl("<scene>bg"), nullptr);
}

TEST_F(ExtendedBasesTest, TheAnimatedPanelColoursItsSpritesAndSwitchesTouchWithItsVisibility) {
    CCZqAnimationUILayerEx* layer = CCZqAnimationUILayerEx::simpleUI(kFile, "anim");
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    layer->SetColor(engine::Color3B(10, 20, 30));
    EXPECT_EQ(layer->getControl("<scene>bg")->getColor(), engine::Color3B(10, 20, 30));
    // Visibility changes the touch state only while recursive touch is on: then hiding switches
    // touch off and showing restores it. Without recursion a hidden panel still reports touch as
    // enabled.
    layer->setTouchEnabled(true);
    layer->setVisible(false);
    EXPECT_TRUE(layer->isTouchEnabled());  // recursive touch is off
    layer->setVisible(true);
    layer->setRecursiveTouchEnabled(true);
    layer->setVisible(false);
    EXPECT_FALSE(layer->isTouchEnabled());
    layer->setVisible(true);
    EXPECT_TRUE(layer->isTouchEnabled());
    EXPECT_EQ(CCZqAnimationUILayerEx::getScriptDelay(kFile, "anim", nullptr, false), 0.0f);
    EXPECT_EQ(layer->getScriptDelay("absent"), 0.0f);
}

TEST_F(ExtendedBasesTest, ALabelTallerThanItsBoxStretchesThePanel) {
    CCZqUILayerEx* layer = CCZqUILayerEx::simpleUI(kFile, "panel");
    ASSERT_NE(layer, nullptr);
    CCZqFontEx* label = layer->getControlAsCCZqFontEx("<text>label");
    ASSERT_NE(label, nullptr);
    engine::Node* ui = layer->getUINode();
    engine::Node* list = layer->getControl("<scroll>list");
    auto* bg = dynamic_cast<CCZqSprite*>(layer->getControl("<scene>bg"));
    ASSERT_NE(bg, nullptr);
    const float height = ui->getContentSize().height, y = ui->getPositionY();
    // A label that fits and a control that is no styled label change nothing.
    layer->resizeHeightbyFont("<text>label");
    layer->resizeHeightbyFont("<scene>bg");
    EXPECT_FLOAT_EQ(ui->getContentSize().height, height);

    label->setText("one\ntwo\nthree\nfour\nfive\nsix");
    const float h = label->getContentSize().height, t = label->getTextBounding().size.height;
    // The ratio below divides by h, and only text taller than its box makes it greater than 1, so
    // both are made certain first.
    ASSERT_GT(h, 0);
    ASSERT_GT(t, h);
    // For instance, a box 20 high with text of 60 gives 3; a panel 100 high would grow to 300, and
    // the label's position would be tripled.
    const float r = t / h;
    const float labelY = label->getPositionY(), listY = list->getPositionY();
    layer->resizeHeightbyFont("<text>label");
    EXPECT_FLOAT_EQ(ui->getContentSize().height, height * r);
    EXPECT_FLOAT_EQ(ui->getPositionY(), y * r);
    EXPECT_FLOAT_EQ(label->getPositionY(), labelY * r);
    EXPECT_FLOAT_EQ(bg->getNativeScale().y, r);
    // The list is moved, not scaled: it rises by the added height, 200 for a panel growing from
    // 100 to 300, and so keeps its distance from the top edge.
    EXPECT_FLOAT_EQ(list->getPositionY(), listY + height * r - height);
}

}  // namespace
