// The ready-made boxes: the quit box and its once-guard, the boxes that end the application, the
// tutorial offer, the lucky-mileage box, the channel-connect choices, the time-line result and
// the queued VIP reward notice.
#include "PopupFixture.h"

#include <cstring>

#include "screens/Platform/KaroQuillstarSManager.h"
#include "sdk/QuillstarSDK.h"
#include "ui/CCZqFont.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/PlayerRecords.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/GlobalTags.h"
#include "model/PopupOrders.h"
#include "screens/LuckyItem/CLuckyItemInvenExtendPopup.h"
#include "screens/Common/cMessageBox.h"
#include "zqrender/ZqFileUtils.h"
#include "engine/Event.h"
#include "engine/MenuItem.h"
#include "support/SceneTransition.h"

using namespace popuptest;

namespace {

// Adds to the popup fixture a lucky-item scene to change to and the table texts that the
// ready-made boxes look up. A key without an entry, such as s4502, comes out as the key itself,
// and several tests compare against that.
class MessageBoxReadyTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        // The manager is a shared object, so connect options registered by an earlier test are
        // dropped before this one starts.
        KaroQuillstarSManager::purgeSharedClass();
        // Registered with the scene manager beforehand, so that a box which leads to
        // SCENE_LUCKYITEM has a scene to change to.
        TestScene* lucky = TestScene::make(SCENE_LUCKYITEM);
        lucky->onEnter();
        scenes->AddScene(lucky);
        built.push_back(lucky);
        cStringTable::sharedClass()->setEntries({{"s1724", "Quit?"},
                                                 {"s1726", "Yes"},
                                                 {"s1725", "No"},
                                                 {"s4750", "Mileage full"},
                                                 {"s9628", "Go"},
                                                 {"gs1049", "Posted"},
                                                 {"gs1050", "Not posted"}});
    }
    void TearDown() override {
        PopupTest::TearDown();
    }
    // Gives the text of a label control. When the lookup yields null the result is "(none)", so a
    // control absent from the layout fails the comparison instead of being dereferenced.
    static std::string label(CCZqUILayer* box, const char* control) {
        CCZqFont* font = box->getControlAsCCZqFont(control);
        return font ? font->getText().c_str() : std::string("(none)");
    }
    // Hands the release of the back key straight to one popup, without the dispatcher, and tells
    // whether that popup stopped the event and so kept it from going further.
    static bool backKey(CCZqPopup* popup) {
        engine::EventKeyboard event(engine::EventKeyboard::KeyCode::KEY_BACK, false);
        popup->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, &event);
        return event.isStopped();
    }
    // The director only notes the request, so a test can check it and still run on to its end.
    static bool ending() { return engine::Director::getInstance()->isEndRequested(); }
    // The option keys the SDK was handed, in order.
    static std::vector<std::string> options() {
        // Other SDK calls are passed over, and the argument check keeps args[0] from being read on
        // a call recorded without arguments.
        std::vector<std::string> keys;
        for (const sdk::QuillstarSDK::Call& call : sdk::QuillstarSDK::instance().callRecords())
            if (call.name == "selectChannelConnectOption" && !call.args.empty()) keys.push_back(call.args[0]);
        return keys;
    }
};

TEST_F(MessageBoxReadyTest, TheQuitBoxIsBuiltOnceAboveEverythingAndYesEndsTheApplication) {
    cMessageBox* box = cMessageBox::ShowMessageBoxTerminate();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getType(), 1);
    EXPECT_EQ(box->getBodyText(), "Quit?");
    EXPECT_EQ(label(box, "<_text>yesBtnText"), "Yes");
    EXPECT_EQ(label(box, "<_text>noBtnText"), "No");
    EXPECT_EQ(popups->getInstantPopupByTag(tagSCENE_cMessageBox_GameOver), box);
    // The number and the constant are both compared, so a changed ZORDER_GAME_END fails here even
    // if the box follows it.
    EXPECT_EQ(box->getLocalZOrder(), 1031);
    EXPECT_EQ(ZORDER_GAME_END, 1031);
    // A second quit request while the first box is up builds nothing.
    EXPECT_EQ(cMessageBox::ShowMessageBoxTerminate(), nullptr);
    // The refused request has left nothing behind on the scene: the first box is still its one
    // child.
    EXPECT_EQ(current()->getChildrenCount(), 1);

    // No leaves the application running and takes the box out of the manager. With the tag free
    // again, the next call builds a box where the one above returned null.
    ASSERT_TRUE(box->sendCommand("<btn>noBtn"));
    EXPECT_FALSE(ending());
    EXPECT_FALSE(popups->getIsInstantPopupByTag(tagSCENE_cMessageBox_GameOver));
    // A single effect for the whole sequence of opening, refused second request and no.
    EXPECT_EQ(effects().size(), 1u);

    cMessageBox* again = cMessageBox::ShowMessageBoxTerminate();
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(again->sendCommand("<btn>yesBtn"));
    EXPECT_TRUE(ending());
}

TEST_F(MessageBoxReadyTest, TheArchiveAndStorageFailuresEndTheApplicationOnOk) {
    // Both boxes are answered by the same terminating handler, so they go through one loop. A
    // command other than ok must close the box without ending the application.
    for (auto show : {&cMessageBox::ShowMessageBoxZipExtractFail, &cMessageBox::ShowMessageBoxStorageShortageFail}) {
        cMessageBox* box = show();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getType(), 6);
        EXPECT_EQ(box->getParent(), current());
        // The handler takes its command as void*, to which a string literal does not convert,
        // hence the char array.
        char other[] = "<btn>closeBtn";
        box->OnCommandTerminate(nullptr, other);
        EXPECT_FALSE(ending());
        EXPECT_EQ(box->getParent(), nullptr);
    }
    // Nothing here takes a request to end back, so the ok case comes after the checks that expect
    // none.
    cMessageBox* zip = cMessageBox::ShowMessageBoxZipExtractFail();
    ASSERT_NE(zip, nullptr);
    EXPECT_EQ(zip->getBodyText(), "s4502");
    ASSERT_TRUE(zip->sendCommand("<btn>okBtn"));
    EXPECT_TRUE(ending());
    scenes->setCurScene(nullptr);
    scenes->setCurSceneID(SCENE_NONE);
}

TEST_F(MessageBoxReadyTest, AnyButtonOfTheTutorialOfferStartsTheScriptedMatchOnTheFirstMap) {
    // Starts on a map other than the first, so the 0 read at the end can only come from the button
    // and not from an untouched field.
    cGlobal::sharedClass()->getRoomInfo()->mapKind = 4;
    cMessageBox* box = cMessageBox::ShowMessageBoxTutorial();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getType(), 10);
    ASSERT_TRUE(box->sendCommand("<btn>okBtn"));
    EXPECT_TRUE(CScriptMgr::sharedClass()->GetUseInGameScript());
    const int mapKind = cGlobal::sharedClass()->getRoomInfo()->mapKind;
    EXPECT_EQ(mapKind, 0);
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_INGAMELOADING);
}

// Counts the skips asked of the script system.
class SkipCounter : public cScriptSystem {
public:
    // The base version is not called, so a skip shows in the counter and does nothing else.
    void InGameSkipProcess() override { ++skips; }
    int skips = 0;
};

TEST_F(MessageBoxReadyTest, TheTutorialStopBoxTakesTheBackKeyAsNoAndSkipsOnlyOnYes) {
    SkipCounter script;
    // The box asks for the skip through this global pointer, so the counter placed here sees each
    // request.
    g_pScriptSystem = &script;
    // The switch is static and shared by all popups. It is turned on before a back key is sent.
    CCZqPopup::setIsKeypad_allPopupEnabled(true, kKeypadProcessTypeDefault);
    cMessageBox* box = cMessageBox::ShowMessageBoxTutorialStop();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getType(), 12);
    // A tag of its own, not the 0x10000000 of an ordinary message box, so the lookups below find
    // this box and no other.
    EXPECT_EQ(box->getTag(), 0x1000000C);
    EXPECT_EQ(box->getParent(), current());
    EXPECT_EQ(label(box, "<_text>yesBtnText"), "s2066");
    EXPECT_EQ(label(box, "<_text>noBtnText"), "s2067");
    // The key is consumed and the box leaves the scene, yet the counter stays at 0: the back key
    // has answered no and not yes.
    EXPECT_TRUE(backKey(box));
    EXPECT_EQ(script.skips, 0);
    EXPECT_EQ(current()->getChildByTag(0x1000000C), nullptr);
    EXPECT_EQ(effects().size(), 1u);

    // The back key has removed the first box, so yes is tried on a new one.
    box = cMessageBox::ShowMessageBoxTutorialStop();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->sendCommand("<btn>yesBtn"));
    EXPECT_EQ(script.skips, 1);
    EXPECT_EQ(current()->getChildByTag(0x1000000C), nullptr);

    // Without a running script system yes only removes the box.
    g_pScriptSystem = nullptr;
    box = cMessageBox::ShowMessageBoxTutorialStop();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->sendCommand("<btn>yesBtn"));
    EXPECT_EQ(current()->getChildByTag(0x1000000C), nullptr);
}

TEST_F(MessageBoxReadyTest, TheLuckyMileageBoxOffersTheLuckyItemSceneOnlyFromElsewhere) {
    cMessageBox* box = cMessageBox::ShowMessageBoxMaxLuckyMileage();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getType(), 5);
    EXPECT_EQ(popups->getInstantPopupByTag(tagPOPMGR_instant_Max_Lucky_Mileage_Popup), box);
    ASSERT_TRUE(box->sendCommand("<btn>noBtn"));
    // No leaves the player in the lobby, the scene the test began in.
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);
    for (int i = 0; i < 10; ++i) tick();  // the close animation
    EXPECT_FALSE(popups->getIsInstantPopupByTag(tagPOPMGR_instant_Max_Lucky_Mileage_Popup));

    box = cMessageBox::ShowMessageBoxMaxLuckyMileage();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->sendCommand("<btn>yesBtn"));
    // The new scene ID is there without a tick in between, so the next call already sees the
    // lucky-item scene as the current one.
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LUCKYITEM);

    // In the lucky-item scene itself the box only informs.
    cMessageBox* inScene = cMessageBox::ShowMessageBoxMaxLuckyMileage();
    ASSERT_NE(inScene, nullptr);
    // The choice of type 5 gives way to a type 6 box answered with ok, as there is no other scene
    // to offer. The manager files it under the same tag as the other form.
    EXPECT_EQ(inScene->getType(), 6);
    EXPECT_EQ(popups->getInstantPopupByTag(tagPOPMGR_instant_Max_Lucky_Mileage_Popup), inScene);
    ASSERT_TRUE(inScene->sendCommand("<btn>okBtn"));
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LUCKYITEM);
}

TEST_F(MessageBoxReadyTest, TheChannelConnectChoicesAnswerTheSdk) {
    using Show = cMessageBox* (*)();
    // Each row names a box, the button pressed, the option keys the SDK must receive and the
    // number of session resets. A null body marks a row whose box text an earlier row has checked.
    // Key 1 is expected where the answer is load and key 3 for each other answer, the update
    // buttons included.
    const struct {
        Show show;
        int type;
        const char* body;
        const char* command;
        std::vector<std::string> answered;
        int resets;
    } cases[] = {
        {&cMessageBox::ShowMessageBoxConnectOptionUpdateCancel, 2, "Select Connect Option : Update or Cancel",
         "<btn>yesBtn", {"3"}, 0},
        {&cMessageBox::ShowMessageBoxConnectOptionUpdateCancel, 2, nullptr, "<btn>noBtn", {"3"}, 0},
        {&cMessageBox::ShowMessageBoxConnectOptionLoadUpdate, 2, "Select Connect Option : Load or Update",
         "<btn>yesBtn", {"1"}, 0},
        {&cMessageBox::ShowMessageBoxConnectOptionLoadUpdate, 2, nullptr, "<btn>noBtn", {"3"}, 0},
        {&cMessageBox::ShowMessageBoxConnectOptionLogoutCancel, 2, "tr1027", "<btn>yesBtn", {"3"}, 1},
        {&cMessageBox::ShowMessageBoxConnectOptionLogoutCancel, 2, nullptr, "<btn>noBtn", {"3"}, 0},
        {&cMessageBox::ShowMessageBoxConnectOptionCancel, 0, "tr1031", "<btn>okBtn", {"3"}, 0},
        {&cMessageBox::ShowMessageBoxConnectOptionLoadCancel, 2, "tr1020", "<btn>yesBtn", {"1"}, 0},
    };
    for (const auto& c : cases) {
        // Option keys follow the order of registration after a purge. Cancel comes third in this
        // loop and has key 3; registered alone further down, it has key 1.
        KaroQuillstarSManager::purgeSharedClass();
        // The SDK offered every choice, so each answer finds its option: keys 1 (load), 2 (create)
    // and 3 (cancel).
        for (const char* type : {"LoadChannelConnection", "CreateChannelConnection", "Cancel"})
            KaroQuillstarSManager::sharedClass()->setQVXChannelConnectOption({type, "GooglePlus", "g", "p"});
        // Cleared after the options are registered and before the box is shown, so the calls
        // counted below belong to this case alone.
        sdk::QuillstarSDK::instance().clearCalls();
        cMessageBox* box = c.show();
        ASSERT_NE(box, nullptr) << c.command;
        EXPECT_EQ(box->getType(), c.type);
        EXPECT_EQ(box->getParent(), current());
        if (c.body) {
            EXPECT_EQ(box->getBodyText(), c.body);
        }
        ASSERT_TRUE(box->sendCommand(c.command)) << c.command;
        // The whole list is compared, so a button that answered twice would fail as surely as one
        // that gave the wrong key.
        EXPECT_EQ(options(), c.answered) << c.command;
        // The logout answer ends the SDK's session.
        EXPECT_EQ(sdk::QuillstarSDK::instance().count("resetSession"), c.resets) << c.command;
        // The box is taken down before the next case purges the manager and shows its own.
        box->destroyUI();
    }
    // A command that is no button of the box answers nothing and still closes it.
    KaroQuillstarSManager::purgeSharedClass();
    sdk::QuillstarSDK::instance().clearCalls();
    cMessageBox* cancel = cMessageBox::ShowMessageBoxConnectOptionCancel();
    ASSERT_NE(cancel, nullptr);
    char other[] = "<btn>other";
    cancel->OnCommandConnectOptionCancel(nullptr, other);
    EXPECT_TRUE(options().empty());
    cancel->destroyUI();

    // The load-or-cancel box answers the back key as its no button.
    KaroQuillstarSManager::purgeSharedClass();
    KaroQuillstarSManager::sharedClass()->setQVXChannelConnectOption({"Cancel", "GooglePlus", "g", "p"});
    sdk::QuillstarSDK::instance().clearCalls();
    CCZqPopup::setIsKeypad_allPopupEnabled(true, kKeypadProcessTypeDefault);
    cMessageBox* box = cMessageBox::ShowMessageBoxConnectOptionLoadCancel();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(backKey(box));
    EXPECT_EQ(options(), std::vector<std::string>{"1"});  // the cancel option, the only one

    // Without a current scene there is nothing to put a box on, and the calls return null. This
    // comes last because the cases above need the scene.
    scenes->setCurScene(nullptr);
    scenes->setCurSceneID(SCENE_NONE);
    EXPECT_EQ(cMessageBox::ShowMessageBoxConnectOptionCancel(), nullptr);
    EXPECT_EQ(cMessageBox::ShowMessageBoxConnectOptionLoadCancel(), nullptr);
}

TEST_F(MessageBoxReadyTest, TheTimeLineResultNeedsAPendingPostAndNoGuestLogin) {
    cGlobal* global = cGlobal::sharedClass();
    // No post is pending at the start, so even a success shows nothing and the scene stays without
    // children.
    EXPECT_EQ(cMessageBox::ShowMessageBoxTimeLineResult(true), nullptr);
    EXPECT_FALSE(global->getReqTimeLine());
    EXPECT_EQ(current()->getChildrenCount(), 0);

    USERINFO user;
    // Zeroed as a whole, so that the login type set next is the one field that differs from zero.
    std::memset(&user, 0, sizeof user);
    // The guest login. The box is refused although a post is pending, and the pending mark stays
    // set, whereas a box that is shown clears it.
    user.snsType = 7;
    global->SetMyPlayerInfo(&user);
    global->setReqTimeLine(true);
    EXPECT_EQ(cMessageBox::ShowMessageBoxTimeLineResult(true), nullptr);
    EXPECT_TRUE(global->getReqTimeLine());

    user.snsType = 1;
    global->SetMyPlayerInfo(&user);
    for (bool success : {true, false}) {
        // Each shown box uses up the pending mark, so it is set again for the second pass;
        // otherwise that pass would get null as in the first check.
        global->setReqTimeLine(true);
        cMessageBox* box = cMessageBox::ShowMessageBoxTimeLineResult(success);
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(global->getReqTimeLine());
        EXPECT_EQ(box->getType(), 0);
        // True picks gs1049 and false gs1050, which the fixture's table turns into these texts.
        // The title and button keys have no entry and show as they are.
        EXPECT_EQ(box->getBodyText(), success ? "Posted" : "Not posted");
        EXPECT_EQ(box->getTitleText(), "gs1048");
        EXPECT_EQ(label(box, "<_text>okBtnText"), "gs1051");
        box->destroyUI();
    }
}

TEST_F(MessageBoxReadyTest, TheVipRewardNoticeIsQueuedForAnySceneWithItsTextAsGiven) {
    // The text begins with a key the table knows, and must still come out whole and without
    // "Quit?" in it.
    cMessageBox* box = cMessageBox::ShowMessageBoxVipPeriodItemReward("s1724 as it is");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getType(), 6);
    EXPECT_EQ(box->getBodyText(), "s1724 as it is");
    // The box waits in the manager's queue under its order, with -1 in place of a scene ID because
    // it is tied to no scene.
    EXPECT_EQ(popups->getChildByOrderAndScene(popup_order_lobby_vip_grade_warning, -1), box);
    EXPECT_EQ(cMessageBox::ShowMoveInventoryAlbum(), 0);
}

}  // namespace

namespace {

TEST_F(MessageBoxReadyTest, TheFullLuckyItemInventoryBoxDisablesYesAtTheGreatestSizeAndNoGoesToTheScene) {
    cGlobal* global = cGlobal::sharedClass();
    USERINFO user;
    std::memset(&user, 0, sizeof user);
    // One place below the limit there is still room to extend, so yes must be enabled. The second
    // half repeats this at the limit itself, where yes must be disabled.
    user.MaxSkillInventory = MAX_SKILL_INVENTORY - 1;
    global->SetMyPlayerInfo(&user);
    cMessageBox* box = cMessageBox::ShowMessageBoxNotEnoughSkillInventory();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getType(), 15);
    EXPECT_EQ(box->getBodyText(), "s9156");
    EXPECT_EQ(box->getTitleText(), "s1835");
    // The cast also proves that the control is a menu item, the type whose enabled state is asked
    // for.
    auto* yes = dynamic_cast<engine::MenuItem*>(box->getControl("<btn>yesBtn"));
    ASSERT_NE(yes, nullptr);
    EXPECT_TRUE(yes->isEnabled());
    char no[] = "<btn>noBtn";  // the fixture's layout of this type has no such button
    box->OnCommandNotEnoughSkillInventory(nullptr, no);
    // No changes to the lucky-item scene, and the box is off its parent as soon as the handler
    // returns.
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LUCKYITEM);
    EXPECT_EQ(box->getParent(), nullptr);

    user.MaxSkillInventory = MAX_SKILL_INVENTORY;
    global->SetMyPlayerInfo(&user);
    box = cMessageBox::ShowMessageBoxNotEnoughSkillInventory();
    ASSERT_NE(box, nullptr);
    yes = dynamic_cast<engine::MenuItem*>(box->getControl("<btn>yesBtn"));
    ASSERT_NE(yes, nullptr);
    EXPECT_FALSE(yes->isEnabled());

    // Without a scene the call returns null, whatever the size of the inventory.
    scenes->setCurScene(nullptr);
    scenes->setCurSceneID(SCENE_NONE);
    EXPECT_EQ(cMessageBox::ShowMessageBoxNotEnoughSkillInventory(), nullptr);
}

TEST_F(MessageBoxReadyTest, YesInTheFullLuckyItemInventoryBoxOpensTheExtensionOffer) {
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/luckyitem"));
    ZqFileUtils::ClearSearchPath();
    cStringTable::sharedClass()->setEntries({{"s2915", "%d to %d places"}});
    USERINFO user;
    std::memset(&user, 0, sizeof user);
    // Below the greatest size, so that an extension can be offered at all.
    user.MaxSkillInventory = 40;
    cGlobal::sharedClass()->SetMyPlayerInfo(&user);
    cMessageBox* box = cMessageBox::ShowMessageBoxNotEnoughSkillInventory();
    ASSERT_NE(box, nullptr);
    char yes[] = "<btn>yesBtn";
    box->OnCommandNotEnoughSkillInventory(nullptr, yes);
    EXPECT_EQ(box->getParent(), nullptr);
    // Yes replaces the box with the offer, which the manager holds under a tag of its own. The
    // cast makes sure that the popup found there is the extension offer.
    auto* offer = dynamic_cast<CLuckyItemInvenExtendPopup*>(
        popups->getInstantPopupByTag(tagPOPMGR_instant_CLuckyItemInvenExtendPopup));
    ASSERT_NE(offer, nullptr);
    // The two numbers in the text are the present size and the size after one extension: 40, and
    // 40 + 5 = 45.
    EXPECT_EQ(label(offer, "<text>info"), "40 to 45 places");
    EXPECT_EQ(offer->getPrice(), 0);  // no expansion row: free of charge is shown as 0
    // Outside the lucky-item scene the offer has no "later".
    EXPECT_FALSE(offer->getControl("<btn>later")->isVisible());
    EXPECT_TRUE(offer->getControl("<btn>gotoinven")->isVisible());
    // The offer was opened outside the lucky-item scene, so this button has to change the scene,
    // which the last check confirms.
    char go[] = "<btn>gotoinven";
    offer->OnCommand(nullptr, go);
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LUCKYITEM);
}

}  // namespace
