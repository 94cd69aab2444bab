// A UI layer's command path (handler stage, scene script stage, onCommand, ".lua" files, the
// target), its touches and touch priority, and the placement of its UI node.
#include "UIFixture.h"

#include "ui/CCZqMenuItemSprite.h"
#include "screens/Script/CLua.h"
#include "engine/ScriptEngine.h"
#include "engine/EventDispatcher.h"
#include "engine/Event.h"

using namespace uitest;

namespace {

// A layer whose stages report what they saw and may take the press.
class StagedLayer : public CCZqUILayer {
public:
    // The file is fixed and only the scene varies. A layer whose init fails is deleted on the
    // spot, and one that succeeds is autoreleased, so the caller does not delete it.
    static StagedLayer* create(const char* scene) {
        auto* layer = new StagedLayer();
        if (!layer->initWithMultiSceneOfFile(uiFile().c_str(), scene)) {
            delete layer;
            return nullptr;
        }
        layer->autorelease();
        return layer;
    }
    void onCommand(engine::Ref*, const char* name) override { commands.push_back(name); }
    void onCommandHandler(engine::Ref*, const char* name, XTrackData* track, bool& handled) override {
        // Records the button's name and the name of the track handed over, joined by a slash, so
        // that a test can tell the two apart. A null track is written as "?".
        handlerCalls.push_back(std::string(name) + "/" + (track ? track->GetName() : "?"));
        handled = takeInHandler;
    }
    void onCommandScript(engine::Ref*, const char* name, XTrackData*, bool& handled) override {
        scriptCalls.push_back(name);
        handled = takeInScript;
    }
    std::vector<std::string> commands, handlerCalls, scriptCalls;
    // Each flag is copied into the handled result of its stage. With both false the stages only
    // watch and the command goes on.
    bool takeInHandler = false, takeInScript = false;
};

class UILayerCommandTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // The scripts are looked for in the fixture folder, and the path is set before any test
        // asks for the Lua object.
        CLua::setScriptPath(scriptFolder().c_str());
    }
    void TearDown() override {
        // The Lua object goes and the path is emptied before the base teardown. The Lua test
        // asserts that no script engine exists when it starts, so an engine kept from an earlier
        // test would break it.
        CLua::release();
        CLua::setScriptPath("");
        UITest::TearDown();
    }
    // A touch at a world point (the window's origin is its top left).
    void tap(float x, float y) {
        engine::EventDispatcher* d = director()->getEventDispatcher();
        // In a window 480 high, tap(100, 50) sends y 430.
        float wy = director()->getWinSize().height - y;
        d->touchBegan(1, x, wy);
        d->touchEnded(1, x, wy);
    }
};

TEST_F(UILayerCommandTest, APressReachesTheTargetAsNodeAndName) {
    engine::Scene* scene = runScene();
    CCZqUILayer* layer = CCZqUILayer::simpleUI(uiFile().c_str(), "main");
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    Owner owner;
    layer->setCommandTarget(&owner, &Owner::OnCommand);
    tap(100, 50);
    ASSERT_EQ(owner.names.size(), 1u);
    EXPECT_EQ(owner.names[0], "<btn>ok");
    // The target is given the very node that a lookup by name returns.
    EXPECT_EQ(owner.nodes[0], layer->getControl("<btn>ok"));

    // The same command without a touch: the name alone finds the button.
    EXPECT_TRUE(layer->sendCommand("<btn>ok"));
    EXPECT_EQ(owner.names.size(), 2u);
    // An unknown name and a null name both give false, and the count below shows that neither
    // reached the target.
    EXPECT_FALSE(layer->sendCommand("<btn>missing"));
    EXPECT_FALSE(layer->sendCommand(nullptr));
    EXPECT_EQ(owner.names.size(), 2u);

    // While UI is off a press does nothing.
    layer->enableUI(false);
    // Still true although nothing is delivered: the result says that the control was found, not
    // that anyone heard the command.
    EXPECT_TRUE(layer->sendCommand("<btn>ok"));
    EXPECT_EQ(owner.names.size(), 2u);
}

TEST_F(UILayerCommandTest, HandlerAndScriptStagesMayTakeThePressBeforeOnCommandAndTheTarget) {
    StagedLayer* layer = StagedLayer::create("misc");
    ASSERT_NE(layer, nullptr);
    Owner owner;
    layer->setCommandTarget(&owner, &Owner::OnCommand);

    // The handler stage is off by default.
    layer->sendCommand("<btn>hbtn");
    EXPECT_TRUE(layer->handlerCalls.empty());
    ASSERT_EQ(owner.names.size(), 1u);

    layer->enableCommandHandler(true);
    layer->sendCommand("<btn>hbtn");
    ASSERT_EQ(layer->handlerCalls.size(), 1u);
    // The track handed over is that of the nested "<_handler>h", not the button's own.
    EXPECT_EQ(layer->handlerCalls[0], "<btn>hbtn/<_handler>h");
    EXPECT_EQ(owner.names.size(), 2u);  // not taken: the path goes on
    layer->takeInHandler = true;
    layer->sendCommand("<btn>hbtn");
    EXPECT_EQ(owner.names.size(), 2u);
    // While a target is set, the layer's own onCommand stays silent, both for commands that were
    // taken and for those that went through.
    EXPECT_TRUE(layer->commands.empty());

    // Only a button whose scene track carries script entries reaches the script stage.
    layer->sendCommand("<BTN>x");
    EXPECT_TRUE(layer->scriptCalls.empty());
    layer->sendCommand("<btn>scripted");
    ASSERT_EQ(layer->scriptCalls.size(), 1u);
    // takeInHandler is still true here, yet the command arrives, so a button without a handler
    // track skips that stage. The script stage was called but did not take it.
    EXPECT_EQ(owner.names.back(), "<btn>scripted");
    layer->takeInScript = true;
    // The last name is already "<btn>scripted" from the press before, so comparing names would
    // prove nothing. Only an unchanged count shows that the script stage took this one.
    const std::size_t before = owner.names.size();
    layer->sendCommand("<btn>scripted");
    EXPECT_EQ(owner.names.size(), before);

    // Without a target the layer's own onCommand hears it.
    layer->clearCommandTarget();
    // Neither flag that is still set matters for this button, as it has no handler track and no
    // script entries.
    layer->sendCommand("<BTN>x");
    ASSERT_EQ(layer->commands.size(), 1u);
    EXPECT_EQ(layer->commands[0], "<BTN>x");
}

TEST_F(UILayerCommandTest, LuaCommandsRunOnlyBareFilesOfTheScriptFolder) {
    CCZqUILayer* layer = CCZqUILayer::simpleUI(uiFile().c_str(), "misc");
    ASSERT_NE(layer, nullptr);
    Owner owner;
    layer->setCommandTarget(&owner, &Owner::OnCommand);

    // Without a script engine a ".lua" name is an ordinary command.
    ASSERT_EQ(engine::ScriptEngineManager::getInstance()->getScriptEngine(), nullptr);
    layer->sendCommand("<btn>press.lua");
    ASSERT_EQ(owner.names.size(), 1u);

    // Asking for the shared object is what brings the script engine into being. From here on a
    // ".lua" name is run as a file instead of going to the target.
    CLua* lua = CLua::sharedClass();
    EXPECT_NE(engine::ScriptEngineManager::getInstance()->getScriptEngine(), nullptr);
    layer->sendCommand("<btn>press.lua");
    layer->sendCommand("<btn>press.lua");
    // Two presses ran the file twice, which the script's own counter reports as 2. The target
    // still has only the one command sent before the engine existed.
    EXPECT_EQ(lua->executeFunction("readPress", {}), 2);
    EXPECT_EQ(owner.names.size(), 1u);

    // A name that climbs out of the folder runs nothing and reaches nobody.
    layer->sendCommand("<btn>../x.lua");
    EXPECT_EQ(owner.names.size(), 1u);
    // The counter is still 2, so the refused name did not run the earlier script either.
    EXPECT_EQ(lua->executeFunction("readPress", {}), 2);
}

TEST_F(UILayerCommandTest, TouchesInsideTheUIRectAreClaimedWhilePreventTouchInsideIsOn) {
    engine::Scene* scene = runScene();
    CCZqUILayer* layer = CCZqUILayer::simpleUI(uiFile().c_str(), "main");
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    engine::Touch touch;
    touch.setTouchInfo(1, engine::Vec2(10, 190));
    // x 10 lies within the 300 wide UI rect. The next point, x 310, is past its right edge and is
    // left alone.
    EXPECT_TRUE(layer->onTouchBegan(&touch, nullptr));
    touch.setTouchInfo(1, engine::Vec2(310, 190));
    EXPECT_FALSE(layer->onTouchBegan(&touch, nullptr));
    touch.setTouchInfo(1, engine::Vec2(10, 190));
    // The touch is back inside and the layer itself stays visible. Hiding an ancestor is enough to
    // make it refuse.
    scene->setVisible(false);
    EXPECT_FALSE(layer->onTouchBegan(&touch, nullptr));
    scene->setVisible(true);
    // The same point once more, with everything visible, so only the switch can cause the refusal.
    layer->preventTouchInside(false);
    EXPECT_FALSE(layer->onTouchBegan(&touch, nullptr));
}

TEST_F(UILayerCommandTest, ALayerTakesALowerPriorityOfItsNearestLayerAncestor) {
    struct Case {
        int ancestor;
        int expected;
    };
    // A new layer starts at priority 0. An ancestor at -200 is lower, so its value is taken; one
    // at 10 is not lower, so 0 stays.
    for (const Case c : {Case{-200, -200}, Case{10, 0}}) {
        CCZqLayer* parent = CCZqLayer::create();
        // A plain node stands between the two layers, so looking at the direct parent alone would
        // not find the ancestor.
        engine::Node* between = engine::Node::create();
        parent->addChild(between);
        parent->setTouchPriority(c.ancestor);
        CCZqUILayer* layer = CCZqUILayer::simpleUI(uiFile().c_str(), "main");
        ASSERT_NE(layer, nullptr);
        CCZqLayer* inner = CCZqLayer::create();
        // The inner layer is in place before the outer one gets a parent, so the new priority must
        // also be handed down to layers already below it.
        layer->getUINode()->addChild(inner);
        // Joining the parent is the moment at which the priority is settled, so the ancestor's
        // value has to be set before this line.
        between->addChild(layer);
        EXPECT_EQ(layer->getTouchPriority(), c.expected) << c.ancestor;
        EXPECT_EQ(inner->getTouchPriority(), c.expected) << c.ancestor;
    }
    CCZqUILayer* layer = CCZqUILayer::simpleUI(uiFile().c_str(), "main");
    // Without a parent there is no ancestor to compare with, and the given priority is taken as it
    // is.
    layer->changeTouchPriority(-5, 0);
    EXPECT_EQ(layer->getTouchPriority(), -5);
}

TEST_F(UILayerCommandTest, PlacementOfTheUINode) {
    CCZqUILayer* layer = CCZqUILayer::simpleUI(uiFile().c_str(), "main");
    ASSERT_NE(layer, nullptr);
    engine::Node* ui = layer->getUINode();
    // This placement puts anchor and position at the origin while the size stays that of the UI
    // rect, 300 wide.
    layer->adjustUINodeToPivot(false);
    EXPECT_FLOAT_EQ(ui->getAnchorPoint().x, 0);
    EXPECT_FLOAT_EQ(ui->getPosition().x, 0);
    EXPECT_FLOAT_EQ(ui->getContentSize().width, 300);

    EXPECT_EQ(layer->adjustUINodeToCenter(), ui);
    EXPECT_FLOAT_EQ(ui->getPosition().x, 400);  // the middle of the layer's window-sized content
    EXPECT_FLOAT_EQ(ui->getPosition().y, 240);
    EXPECT_FLOAT_EQ(ui->getAnchorPoint().x, 0.5f);
    // The rect's centre lands on the window's middle.
    engine::Vec2 centre = ui->convertToWorldSpace(engine::Vec2(150, 100));
    EXPECT_FLOAT_EQ(centre.x, 400);
    EXPECT_FLOAT_EQ(centre.y, 240);

    // The layer is moved after its UI node was centred. Placing again repeats the last placement
    // inside the layer: the node stays at x 400 and the layer keeps its own (30, 40).
    layer->setPosition(30, 40);
    layer->adjustUINodeAgain(true);
    EXPECT_FLOAT_EQ(layer->getPosition().x, 30);
    EXPECT_FLOAT_EQ(layer->getPosition().y, 40);
    EXPECT_FLOAT_EQ(ui->getPosition().x, 400);

    // The result tells whether a track action of that name was found.
    EXPECT_FALSE(layer->runTrackAction("nope", true));
    EXPECT_TRUE(layer->runTrackAction("main", true));
    // The cast picks the overload that takes a name, as a bare nullptr could fit more than one.
    // Null and empty names both find nothing.
    EXPECT_EQ(layer->getTrackAction(static_cast<const char*>(nullptr), true), nullptr);
    EXPECT_EQ(layer->getTrackAction("", true), nullptr);
}

TEST_F(UILayerCommandTest, DestroyUICallsTheOnDestroyTargetAndLeavesTheParent) {
    engine::Scene* scene = runScene();
    CCZqUILayer* layer = CCZqUILayer::simpleUI(uiFile().c_str(), "main");
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    Owner owner;
    layer->setOnDestroyTarget(&owner, &Owner::onNode);
    // destroyUI takes the layer out of its parent and with it the parent's hold. This extra
    // reference keeps the layer valid for the checks below and is given back at the end.
    layer->retain();
    layer->destroyUI();
    ASSERT_EQ(owner.seen.size(), 1u);
    // The callback receives the layer itself, so an owner can tell which of its layers went away.
    EXPECT_EQ(owner.seen[0], layer);
    EXPECT_EQ(layer->getParent(), nullptr);
    layer->release();
}

}  // namespace
