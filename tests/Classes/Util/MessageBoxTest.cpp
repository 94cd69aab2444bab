// The common message box: layouts by type, button labels, the back-key rules, commands and
// callback objects, the show operations, the error box's script keys, the cube-inventory box,
// and a long body drawn to a real frame.
#include "PopupFixture.h"

#include "ui/CCZqFont.h"
#include "screens/Script/CLua.h"
#include "model/GlobalTags.h"
#include "screens/Common/cMessageBox.h"
#include "engine/Event.h"
#include "engine/Image.h"
#include <lua.h>
#include "support/DrawingSurface.h"
#include "support/SceneTransition.h"

using namespace popuptest;

namespace {

// Adds four texts to the popup fixture: a and b for the boxes the tests build themselves, s3737
// and s3738 for the two buttons of the cube-inventory box.
class MessageBoxTest : public PopupTest {
protected:
    // A lookup that yields null gives "(none)", a text that no check expects.
    static std::string label(cMessageBox* box, const char* control) {
        CCZqFont* font = box->getControlAsCCZqFont(control);
        return font ? font->getText().c_str() : std::string("(none)");
    }
    // The back key as the dispatcher hands it on: whether the event was stopped.
    static bool backKey(CCZqPopup* popup) {
        engine::EventKeyboard event(engine::EventKeyboard::KeyCode::KEY_BACK, false);
        popup->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, &event);
        return event.isStopped();
    }
    void SetUp() override {
        PopupTest::SetUp();
        cStringTable::sharedClass()->setEntries({{"a", "Alpha"}, {"b", "Beta"}, {"s3737", "Go"}, {"s3738", "Stay"}});
    }
};

// Receives the commands of a box in an object of its own.
class Receiver : public MessageBoxCallbackObject {
public:
    // The flag belongs to the test and is written by the destructor, so it has to outlive the
    // receiver. It is how a test learns that the last reference is gone.
    explicit Receiver(bool* gone) : m_gone(gone) {}
    ~Receiver() override { *m_gone = true; }
    // The command arrives as an untyped pointer to a C string. Its text is copied, so the record
    // does not depend on the sender's buffer.
    void OnCommand(engine::Node*, void* command) override {
        commands.emplace_back(static_cast<const char*>(command));
        // A callback object stands in for the box's own handler, which would have closed the box,
        // so closing is left to the receiver.
        ClosePopup();
    }
    std::vector<std::string> commands;

private:
    bool* m_gone;
};

TEST_F(MessageBoxTest, TheTypeChoosesTheLayoutAndTheFamilyScenesTakeTheirOwnOkBox) {
    // Types may share a layout: 0 and 10 both use system_pop_ok.
    const struct {
        int type;
        const char* scene;
    } lobby[] = {{0, "system_pop_ok"},       {1, "system_pop_yesno"},   {3, "system_pop_yesnocancel"},
                 {10, "system_pop_ok"},      {12, "system_pop_tutorial"}, {21, "pop_ok2"},
                 {25, "deck_mbox_yesno2"}};
    for (const auto& c : lobby) {
        cMessageBox* box = cMessageBox::ShowMessageBoxNotAddChild(c.type, "a", "b");
        ASSERT_NE(box, nullptr) << c.type;
        EXPECT_EQ(box->getType(), c.type);
        EXPECT_STREQ(box->getMultiSceneName().c_str(), c.scene) << c.type;
        EXPECT_EQ(box->getTag(), 0x10000000);
        // Of the types in this table, 21 alone is built without a back colour layer.
        EXPECT_EQ(box->getBackColorLayer() != nullptr, c.type != 21) << c.type;
        EXPECT_EQ(box->getPopupOpenActionType(), kPopupOpenActionType_VerticalScaleIn);
        // The width limit is three quarters of the window, so a window 800 wide allows a box of
        // 600.
        EXPECT_FLOAT_EQ(box->getMaxPopupSize().width, engine::Director::getInstance()->getWinSize().width * 0.75f);
    }
    // These types have no layout. A box is still returned and keeps its type and its looked-up
    // text, but there is no UI node, so callers cannot count on one.
    for (int type : {7, 8, 26}) {
        cMessageBox* box = cMessageBox::ShowMessageBoxNotAddChild(type, "a", "b");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getType(), type);
        EXPECT_EQ(box->getUINode(), nullptr);
        EXPECT_EQ(box->getBodyText(), "Alpha");
    }
    // The transition is run to its end, so that current() is the family scene when the boxes are
    // shown.
    scenes->ChangeScene(SCENE_FAMILY_HOME);
    testsupport::finishSceneTransition();
    // Asked for type 0, this scene gives type 17 with its own sprite file. Type 1, shown after it,
    // keeps the lobby sprite file.
    cMessageBox* family = cMessageBox::ShowMessageBox(0, "a", "b");
    ASSERT_NE(family, nullptr);
    EXPECT_EQ(family->getType(), 17);
    EXPECT_STREQ(family->getSprFileName().c_str(), "spr/Family_main.zqspr");
    EXPECT_STREQ(family->getMultiSceneName().c_str(), "pop_ok");
    EXPECT_EQ(family->getParent(), current());
    EXPECT_EQ(family->getLocalZOrder(), 0x10000000);
    cMessageBox* yesno = cMessageBox::ShowMessageBox(1, "a", "b");
    EXPECT_STREQ(yesno->getSprFileName().c_str(), "spr/lobby_pop.zqspr");
}

TEST_F(MessageBoxTest, TextsComeFromTheTableAndButtonLabelsOnlyWhereTheTypeHasThem) {
    cMessageBox* ok = cMessageBox::ShowMessageBoxNotAddChild(0, "a", "b");
    EXPECT_EQ(label(ok, "<text>body"), "Alpha");
    EXPECT_EQ(label(ok, "<text>title"), "Beta");
    // Of the two label keys, the first goes to the ok button.
    ok->SetBtnText("a", "b");
    EXPECT_EQ(label(ok, "<_text>okBtnText"), "Alpha");

    cMessageBox* yesno = cMessageBox::ShowMessageBoxNotAddChild(1, "missing-key", nullptr);
    EXPECT_EQ(label(yesno, "<text>body"), "missing-key");  // a key the table lacks shows itself
    EXPECT_EQ(label(yesno, "<text>title"), "T");           // no title key: the layout's own
    yesno->SetBtnText("a", "b");
    EXPECT_EQ(label(yesno, "<_text>yesBtnText"), "Alpha");
    EXPECT_EQ(label(yesno, "<_text>noBtnText"), "Beta");

    // Type 9 has a "close" button but no labels to set; type 4 has no buttons at all.
    cMessageBox* yesclose = cMessageBox::ShowMessageBoxNotAddChild(9, "a", nullptr);
    // The call must leave such boxes as they are: yes keeps the text of the layout, and the box
    // without buttons keeps its body.
    yesclose->SetBtnText("a", "b");
    EXPECT_EQ(label(yesclose, "<_text>yesBtnText"), "yes");
    cMessageBox* notice = cMessageBox::ShowMessageBoxNotAddChild(4, "a", nullptr);
    notice->SetBtnText("a", "b");
    EXPECT_EQ(notice->getBodyText(), "Alpha");

    // The ZqString form does not use the table. The body stays "a", where the same text given as a
    // key would have become "Alpha".
    cMessageBox* plain = cMessageBox::ShowZqStringMessageBoxNotAddChild(0, ZqString("a"), ZqString("literal"));
    EXPECT_EQ(label(plain, "<text>body"), "a");
    EXPECT_EQ(label(plain, "<text>title"), "literal");
}

TEST_F(MessageBoxTest, TheOwnHandlerPlaysTheClickAndClosesAndACallbackObjectTakesOver) {
    cMessageBox* box = cMessageBox::ShowMessageBox(0, "a", nullptr);
    // Without a close animation the box is gone as soon as the command returns; otherwise the
    // lookup by tag below could still find it closing.
    box->setPopupCloseActionType(kPopupCloseActionType_None);
    // Drops the sounds made so far, so the one effect counted is that of the button.
    audio->clear();
    ASSERT_TRUE(box->sendCommand("<btn>okBtn"));
    ASSERT_EQ(effects().size(), 1u);
    EXPECT_NE(effects()[0].find("Sound/BtnClick.wav"), std::string::npos);
    EXPECT_EQ(current()->getChildByTag(0x10000000), nullptr);

    bool gone = false;
    // Created with a reference of the test's own, which is given up once the box has taken the
    // receiver.
    auto* receiver = new Receiver(&gone);
    cMessageBox* other = cMessageBox::ShowMessageBox(1, "a", nullptr);
    other->setPopupCloseActionType(kPopupCloseActionType_None);
    other->SetCallBackObject(receiver);
    receiver->release();  // the box holds it now
    ASSERT_NE(current()->getChildByTag(cMessageBox::kMessageBoxTag), nullptr);
    audio->clear();
    ASSERT_TRUE(other->sendCommand("<btn>noBtn"));
    EXPECT_EQ(receiver->commands, std::vector<std::string>{"<btn>noBtn"});
    // The receiver's ClosePopup closed the box bound to it.
    EXPECT_EQ(current()->getChildByTag(cMessageBox::kMessageBoxTag), nullptr);
    // No click sound: the box's own handler, which plays it, did not run beside the receiver.
    EXPECT_TRUE(effects().empty());
    // The closed box can still be held by the autorelease pool. Clearing the pool lets it go and
    // the receiver with it, whose destructor sets the flag.
    engine::AutoreleasePool::current()->clear();
    EXPECT_TRUE(gone);  // released with the box
}

TEST_F(MessageBoxTest, BackKeyRules) {
    CCZqPopup::setIsKeypad_allPopupEnabled(true, kKeypadProcessTypeDefault);
    // A back-key command is sent even while keypad close is off; so is "no" on the tutorial stop.
    std::vector<std::string> received;
    // Unlike Receiver it does not close the box, so both boxes stay open for the steps that
    // follow.
    struct Sink : MessageBoxCallbackObject {
        std::vector<std::string>* out = nullptr;
        void OnCommand(engine::Node*, void* command) override { out->emplace_back(static_cast<const char*>(command)); }
    };
    auto* sink = new Sink;
    sink->out = &received;
    cMessageBox* withCommand = cMessageBox::ShowMessageBox(2, "a", nullptr);
    // Keypad close is off on purpose, to show that a set back-key command does not depend on it.
    withCommand->setIsKeypad_closePopupEnabled(false);
    withCommand->setKeyBackClickedSendCommand("<btn>noBtn");
    withCommand->SetCallBackObject(sink);
    EXPECT_TRUE(backKey(withCommand));
    cMessageBox* tutorialStop = cMessageBox::ShowMessageBox(12, "a", nullptr);
    // ShowMessageBox gives a box the common tag, so the tag of the tutorial stop is set by hand.
    tutorialStop->setTag(kTagMessageBoxTutorialStop);
    tutorialStop->SetCallBackObject(sink);
    sink->release();
    EXPECT_TRUE(backKey(tutorialStop));
    // One no comes from the command set on the first box. The other comes from the tutorial stop,
    // which was given no command at all.
    EXPECT_EQ(received, (std::vector<std::string>{"<btn>noBtn", "<btn>noBtn"}));
    // Hidden: nothing is sent.
    withCommand->setVisible(false);
    EXPECT_FALSE(backKey(withCommand));
    EXPECT_EQ(received.size(), 2u);

    // The login-disconnect box swallows the key and stays.
    cMessageBox* login = cMessageBox::ShowMessageBox(6, "a", nullptr);
    login->setTag(kTagMessageBoxLoginDisconnect);
    // Keypad close is on here, so the box stays open because of its tag and not because of this
    // switch.
    login->setIsKeypad_closePopupEnabled(true);
    EXPECT_TRUE(backKey(login));
    EXPECT_FALSE(login->getIsClosingPopup());

    // Any other box: the extended popup's key, which goes on when keypad close is off.
    cMessageBox* plain = cMessageBox::ShowMessageBox(0, "a", nullptr);
    plain->setIsKeypad_closePopupEnabled(false);
    EXPECT_FALSE(backKey(plain));
    EXPECT_FALSE(plain->getIsClosingPopup());
    plain->setIsKeypad_closePopupEnabled(true);
    // The login box is still open, and only the topmost popup answers the key, so it is taken out
    // of the running before the plain box is tried.
    login->setIsKeypad_closePopupEnabled(false);
    EXPECT_TRUE(backKey(plain));
    EXPECT_TRUE(plain->getIsClosingPopup());
}

TEST_F(MessageBoxTest, OnlyTheTopmostOfOpenPopupsAnswersTheBackKey) {
    CCZqPopup::setIsKeypad_allPopupEnabled(true, kKeypadProcessTypeDefault);
    CCZqPopupEx* lower = popup();
    CCZqPopupEx* upper = popup();
    // The z-order decides which popup counts as topmost: 20 lies above 10.
    current()->addChild(lower, 10);
    current()->addChild(upper, 20);
    lower->setIsKeypad_closePopupEnabled(true);
    upper->setIsKeypad_closePopupEnabled(true);
    // The lower popup gets the key first, while the upper one is still open, and lets it pass.
    // Once the upper one is gone, the same call on the lower one is answered.
    EXPECT_FALSE(backKey(lower));
    EXPECT_FALSE(lower->getIsClosingPopup());
    EXPECT_TRUE(backKey(upper));
    EXPECT_EQ(upper->getParent(), nullptr);  // no close animation: gone at once
    EXPECT_TRUE(backKey(lower));
    // While a reconnection is under way nothing answers.
    CCZqPopupEx* again = popup();
    current()->addChild(again);
    // The popup is alone and may close on the key, so the reconnection is the one thing left to
    // hold it back.
    again->setIsKeypad_closePopupEnabled(true);
    scenes->setStayReconnected(true);
    EXPECT_FALSE(backKey(again));
    // Switched off again, as the state sits in the scene manager and not in the popup.
    scenes->setStayReconnected(false);
}

TEST_F(MessageBoxTest, ShowOperationsPlaceTheBoxWhereTheyName) {
    cMessageBox* managed = cMessageBox::ShowMessageBoxForPopupManager(0, "a", nullptr);
    ASSERT_NE(managed, nullptr);
    // Without a tag from the caller the box gets 813; the form after it files the box under the
    // number given, here 222.
    EXPECT_EQ(managed->getTag(), 813);
    EXPECT_TRUE(managed->getIsKeypad_closePopupEnabled());
    cMessageBox* tagged = cMessageBox::ShowMessageBoxForPopupManagerTag(0, "a", nullptr, 222);
    EXPECT_EQ(popups->getInstantPopupByTag(222), tagged);
    // This operation returns the tag and not the box, so the box is fetched from the manager. When
    // none can be shown it returns -1, as checked at the end.
    EXPECT_EQ(cMessageBox::ShowKickMessageBox("a", nullptr), tagPOPMGR_instant_cMessageBox_KICK_MESSAGE_POPUP);
    auto* kick = dynamic_cast<cMessageBox*>(popups->getInstantPopupByTag(341));
    ASSERT_NE(kick, nullptr);
    // With no title key the kick box takes "Error" as its title.
    EXPECT_EQ(kick->getTitleText(), "Error");
    engine::Node* parent = engine::Node::create();
    // A parent given by the caller takes the place of the current scene; the empty callback leaves
    // the commands to the box.
    cMessageBox* child = cMessageBox::ShowMessageBox(0, "a", nullptr, parent, CCZqUILayer::CommandCallback());
    EXPECT_EQ(child->getParent(), parent);
    // The destroy callable runs when the manager's popup goes.
    int destroyed = 0;
    // The lambda holds a reference to the local counter, so the popup has to go while the counter
    // is still in scope.
    tagged->setOnDestroyCallback([&destroyed](engine::Node*) { ++destroyed; });
    popups->removeInstantPopupByTag(222);
    EXPECT_EQ(destroyed, 1);
    // No scene: the manager refuses.
    scenes->setCurScene(nullptr);
    scenes->setCurSceneID(SCENE_NONE);
    EXPECT_EQ(cMessageBox::ShowMessageBoxForPopupManager(0, "a", nullptr), nullptr);
    EXPECT_EQ(cMessageBox::ShowKickMessageBox("a", nullptr), -1);
    EXPECT_EQ(cMessageBox::ShowMessageBox(0, "a", nullptr), nullptr);
}

TEST_F(MessageBoxTest, TheErrorBoxRunsAPlainScriptKeyAndNothingElse) {
    // The script adds one at each run, starting from 0 when the global is unset. A value of 1
    // therefore means exactly one run, and a second run would show as 2.
    ASSERT_TRUE(m_dir.write("Script/toLuaScript/mark.lua", "errorScriptRan = (errorScriptRan or 0) + 1\n"));
    CLua::setScriptPath((m_dir.path() + "/Script/toLuaScript").c_str());
    CLua* lua = CLua::sharedClass();
    // A key that names a script runs it and returns null, and no box is put on the scene.
    EXPECT_EQ(cMessageBox::ShowMessageBoxError("mark.lua", nullptr), nullptr);
    EXPECT_EQ(current()->getChildByTag(0x10000000), nullptr);
    lua_State* L = lua->getLuaState();
    // Pushes the global on the Lua stack, where index -1 is the top; the pop below leaves the
    // stack as it was.
    lua_getglobal(L, "errorScriptRan");
    EXPECT_EQ(lua_tointeger(L, -1), 1);
    lua_pop(L, 1);
    // Names with a folder part, a parent step, an absolute path or a backslash. Each is refused
    // with a log entry and builds no box either.
    for (const char* key : {"../mark.lua", "sub/mark.lua", "/abs/mark.luac", "..\\mark.lua"}) {
        // Emptied on each pass, so that the entry found belongs to this key and not to the one
        // before.
        logs.clear();
        EXPECT_EQ(cMessageBox::ShowMessageBoxError(key, nullptr), nullptr) << key;
        EXPECT_TRUE(logs.contains("names no plain script file")) << key;
    }
    // Still 1: none of the refused names reached the script, although two of them end in a path to
    // mark.lua from a neighbouring folder.
    lua_getglobal(L, "errorScriptRan");
    EXPECT_EQ(lua_tointeger(L, -1), 1);
    lua_pop(L, 1);
    // The shared interpreter and its script path would outlast the test, so both are reset. L is
    // not used from here on.
    CLua::release();
    CLua::setScriptPath("");

    cMessageBox* box = cMessageBox::ShowMessageBoxError("a", nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getType(), 0);
    EXPECT_EQ(box->getTitleText(), "Error");
    EXPECT_EQ(current()->getChildByTag(0x10000000), box);
    // A title key that is given wins over the default "Error".
    EXPECT_EQ(cMessageBox::ShowMessageBoxError("a", "b")->getTitleText(), "Beta");
}

TEST_F(MessageBoxTest, TheFullCubeInventoryBoxIsQueuedAndLeadsToTheCubeScene) {
    // The box is queued for the room scene, so that scene has to be the current one for the queue
    // to release it.
    scenes->ChangeScene(SCENE_ROOM);
    testsupport::finishSceneTransition();
    cMessageBox* box = cMessageBox::ShowMoveCubeInventory(SCENE_ROOM);
    ASSERT_NE(box, nullptr);
    // At this point the box only waits in the queue, under its order and the room's scene ID; its
    // labels can already be read.
    EXPECT_EQ(popups->getChildByOrderAndScene(popup_order_cube_message, SCENE_ROOM), box);
    EXPECT_EQ(label(box, "<_text>yesBtnText"), "Go");
    EXPECT_EQ(label(box, "<_text>noBtnText"), "Stay");
    // One tick takes the box from the queue and shows it under the manager's own tag.
    tick();
    ASSERT_EQ(popups->getInstantPopupByTag(tagPOPUP_MANAGER), box);
    EXPECT_TRUE(box->getIsKeypad_closePopupEnabled());
    ASSERT_TRUE(box->sendCommand("<btn>yesBtn"));
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_CUBE);
    cGlobal* global = cGlobal::sharedClass();
    // Yes also marks the move as one from a room and puts the room on the list of previous scenes.
    EXPECT_TRUE(global->getIsRoomMove());
    ASSERT_EQ(global->getPrevSceneList()->size(), 1u);
    EXPECT_EQ(global->getPrevSceneList()->front()->getScene(), SCENE_ROOM);
    global->AddPrevScene(SCENE_ROOM, 0);  // the same pair is listed once
    EXPECT_EQ(global->getPrevSceneList()->size(), 1u);
}

// A long body grows the box to three quarters of the window and wraps there. Drawn with the
// design window of 800 x 480 onto a 320 x 192 frame: 600 columns become 240.
class MessageBoxDrawTest : public MessageBoxTest {
protected:
    void SetUp() override {
        MessageBoxTest::SetUp();
        // Without a drawing surface the view is null, so the rest of the setup is left out and the
        // test skips itself.
        if (!m_surface.setUp()) return;
        // Both axes shrink by the same factor, 320 / 800 = 192 / 480 = 0.4, so the box is not
        // distorted.
        m_surface.view()->setDesignResolutionSize(800, 480, engine::ResolutionPolicy::EXACT_FIT);
        engine::Director::getInstance()->setLogicalWorldSize(engine::Size(800, 480));
    }
    void TearDown() override {
        // Torn down in the reverse order of SetUp, the surface before the fixture it was built on.
        m_surface.tearDown();
        MessageBoxTest::TearDown();
    }
    testsupport::DrawingSurface m_surface{320, 192, testsupport::DrawingSurface::Director::Bound};
};

TEST_F(MessageBoxDrawTest, ALongBodySpansAtMostThreeQuartersOfTheWindow) {
    if (!m_surface.view()) GTEST_SKIP();
    std::string body;
    // Forty times 24 characters make 960, far more than one line of the box can hold.
    for (int i = 0; i < 40; ++i) body += "long words of a message ";
    cMessageBox* box = cMessageBox::ShowZqStringMessageBoxNotAddChild(0, ZqString(body), ZqString("Title"));
    ASSERT_NE(box, nullptr);
    // With the opening animation left on, the one frame drawn could catch the box before it has
    // its full size.
    box->setPopupOpenActionType(kPopupOpenActionType_None);
    EXPECT_FLOAT_EQ(box->getMaxPopupSize().width, 600);
    // Grown until the body wraps at its widest, within the 600.
    EXPECT_LE(box->getUIRect().size.width, 600);
    EXPECT_GT(box->getUIRect().size.width, 500);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(box);
    engine::Image image;
    ASSERT_TRUE(m_surface.drawFrame(scene, &image));
    // Columns where the grey frame shows on the middle row.
    int first = -1, last = -1;
    // Row 96 is the middle of the 192 rows. Only the outermost bright columns are kept, so darker
    // text between them does not shorten the measured span.
    for (int x = 0; x < 320; ++x) {
        uint8_t rgba[4];
        testsupport::DrawingSurface::pixelAt(image, x, 96, rgba);
        if (rgba[0] > 150 && rgba[1] > 150 && rgba[2] > 150) {
            if (first < 0) first = x;
            last = x;
        }
    }
    // A first of -1 means that no bright column was found, and the width below would have no
    // meaning.
    ASSERT_GE(first, 0);
    // The limit of 600 comes to 240 columns at 0.4; one more is allowed for an edge that falls
    // between two columns.
    EXPECT_LE(last - first + 1, 241);
    EXPECT_GT(last - first + 1, 200);  // it did grow beyond its 300 built columns (120 here)
}

}  // namespace
