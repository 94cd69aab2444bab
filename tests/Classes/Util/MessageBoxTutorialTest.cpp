// The ready-made boxes around tutorials, double login, withdrawal and the login cut: their
// once-guards, texts and what their buttons do.
#include "PopupFixture.h"

#include <cstring>
#include <string>

#include "ui/CCZqFont.h"
#include "model/Social/cSNSManager.h"
#include "screens/Script/CLua.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cInventory.h"
#include "model/Data/RondelItemManager.h"
#include "screens/Common/cMessageBox.h"
#include "model/cUtil.h"
#include "model/cTutorialManager.h"

using namespace popuptest;

namespace {

// Calls the message box factories, then runs the button handlers by hand with control names and
// reads the effect from the box text, the current scene, the room data and the script objects. The
// fixture gives each test a fresh tutorial manager and a one-record reward table hung on the
// shared inventory, and takes the table off again afterwards. A stub script system counts the
// in-match skips and hands out the text key of the skip box.
class ScriptStub : public cScriptSystem {
public:
    void InGameSkipProcess() override { ++skips; }
    // Keeps the name of the script function asked for and answers with skipKey, so a test sees
    // which function the box consults and chooses the text it gets back.
    std::string ScriptFunctionReturnStrCall(const char* name, int) override {
        asked = name;
        return skipKey;
    }
    int skips = 0;
    std::string asked;
    std::string skipKey;
};

class MessageBoxTutorialTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        // Cleared tutorials live in a shared object. Without the purge, the clear recorded by one
        // test would turn the s1695 offer of another into s1848.
        cTutorialManager::purgeSharedClass();
        gGlobal = cGlobal::sharedClass();
        // The shared inventory gets a pointer to a fixture member, so TearDown has to take it back
        // before the fixture goes away.
        gGlobal->getInventory()->setRondelItemManager(&items);
        TUTORIAL_REWARD_INFO first;
        std::memset(&first, 0, sizeof(first));
        const int32_t check = 1;
        // The record is all zero but for a 1 in the four bytes from offset 92, so the structure
        // must be at least 96 bytes long.
        std::memcpy(reinterpret_cast<uint8_t*>(&first) + 92, &check, 4);
        m_dir.write("Data/tutorial.dat", std::string(reinterpret_cast<const char*>(&first), sizeof(first)));
        ZqFileUtils::ClearSearchPath();
        ASSERT_TRUE(items.LoadTutorialReward("Data/tutorial.dat"));
    }
    void TearDown() override {
        if (CLua::hasSharedClass()) CLua::release();
        // Needs gGlobal, so it comes before that pointer is cleared, and it runs while items still
        // exists, since members are destroyed after TearDown.
        gGlobal->getInventory()->setRondelItemManager(nullptr);
        PopupTest::TearDown();
        gGlobal = nullptr;
    }
    static std::string body(cMessageBox* box) { return box->getBodyText(); }
    // Gives (none) when no font control has that name, so a missing label shows up as a failed
    // comparison and not as a null access.
    static std::string label(cMessageBox* box, const char* control) {
        CCZqFont* font = box->getControlAsCCZqFont(control);
        return font ? font->getText().c_str() : std::string("(none)");
    }
    static int32_t roomMapKind() {
        int32_t kind = 0;
        std::memcpy(&kind, reinterpret_cast<const char*>(gGlobal->getRoomInfo()) + offsetof(ROOMINFO, mapKind), 4);
        return kind;
    }
    RondelItemManager items;
};

TEST_F(MessageBoxTutorialTest, TheFirstTutorialOfferNamesItsStateAndStartsTheMatchOnYes) {
    const int32_t someMap = 7;
    // Starting from 7, the 0 read after yes proves a reset; a room that began at 0 would prove
    // nothing.
    std::memcpy(reinterpret_cast<char*>(gGlobal->getRoomInfo()) + offsetof(ROOMINFO, mapKind), &someMap, 4);
    cMessageBox* box = cMessageBox::ShowMessageBoxTutorialPopup(true);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getType(), 11);
    EXPECT_EQ(body(box), "s1695");  // the first tutorial is not cleared yet
    EXPECT_TRUE(box->getisMatchsceneChange());
    box->OnCommandTutorialPopup(nullptr, const_cast<char*>("<btn>yesBtn"));
    EXPECT_TRUE(CScriptMgr::sharedClass()->GetUseInGameScript());
    EXPECT_EQ(roomMapKind(), 0);
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_INGAMELOADING);
}

TEST_F(MessageBoxTutorialTest, NoGoesToClassSelectionOnlyWhenAskedAndNotCleared) {
    cMessageBox* box = cMessageBox::ShowMessageBoxTutorialPopup(false);
    ASSERT_NE(box, nullptr);
    box->OnCommandTutorialPopup(nullptr, const_cast<char*>("<btn>noBtn"));
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);
    box = cMessageBox::ShowMessageBoxTutorialPopup(true);
    box->OnCommandTutorialPopup(nullptr, const_cast<char*>("<btn>noBtn"));
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_CLASS_SELECT);
    // Back to the lobby, so that the cleared case does not begin in the class selection left by
    // the case before it.
    scenes->ChangeScene(SCENE_LOBBY);
    testsupport::finishSceneTransition();
    // Clearing the default rule tutorial changes the text from s1695 to s1848 and also the no
    // button, which now stays in the lobby although true was passed.
    cTutorialManager::sharedClass()->insertClearTutorial(TUTORIAL_DEFAULT_RULE);
    box = cMessageBox::ShowMessageBoxTutorialPopup(true);
    EXPECT_EQ(body(box), "s1848");
    box->OnCommandTutorialPopup(nullptr, const_cast<char*>("<btn>noBtn"));
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);
}

TEST_F(MessageBoxTutorialTest, TheSkipBoxTakesTheScriptsTextAndSkipsInOrOutOfTheMatch) {
    ScriptStub script;
    g_pScriptSystem = &script;
    cMessageBox* box = cMessageBox::ShowMessageBoxTutorialSkip(true);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(script.asked, "SkipStrKey");
    EXPECT_EQ(body(box), "s2065");  // the script gave no key
    box->OnCommandTutorialSkip(nullptr, const_cast<char*>("<btn>noBtn"));
    EXPECT_EQ(script.skips, 0);
    script.skipKey = "guide_skip";
    box = cMessageBox::ShowMessageBoxTutorialSkip(true);
    EXPECT_EQ(body(box), "guide_skip");
    box->OnCommandTutorialSkip(nullptr, const_cast<char*>("<btn>yesBtn"));
    EXPECT_EQ(script.skips, 1);

    // Out of the match yes calls the guide script's "Skip" with the running tutorial.
    m_dir.write("Script/Guide/DiceGuide.lua", "skipped = -1\nfunction Skip(id) skipped = id + 0 end\n"
                                              "function GetSkipped() return skipped end\n");
    ZqFileUtils::ClearSearchPath();
    // The script starts with skipped at -1, which tells a Skip that never ran from one that was
    // given an id. Adding 0 makes Lua turn a numeric string into a number.
    ASSERT_TRUE(CScriptMgr::sharedClass()->LoadScript("Script/Guide/DiceGuide.lua"));
    cTutorialManager::sharedClass()->setCurrentTutorial(TUTORIAL_DICE);
    box = cMessageBox::ShowMessageBoxTutorialSkip(false);
    box->OnCommandOutTutorialSkip(nullptr, const_cast<char*>("<btn>yesBtn"));
    ASSERT_NE(CScriptMgr::sharedClass()->getRunningScript(), nullptr);
    EXPECT_EQ(CScriptMgr::sharedClass()->getRunningScript()->CallFn("GetSkipped", 0), TUTORIAL_DICE);
    // Still 1 from the in-match yes: the handler used out of the match goes to the Lua script and
    // leaves the script system alone.
    EXPECT_EQ(script.skips, 1);
    g_pScriptSystem = nullptr;
}

TEST_F(MessageBoxTutorialTest, DoubleLoginAndWithdrawalBoxesAreBuiltOnce) {
    cMessageBox* box = cMessageBox::ShowMessageBoxDoubleConnection();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getType(), 5);
    EXPECT_EQ(body(box), "s1962");
    EXPECT_EQ(cMessageBox::ShowMessageBoxDoubleConnection(), nullptr);
    EXPECT_TRUE(popups->getIsInstantPopupByTag(342));

    // The double login box holds tag 342, which does not block this one, since its guard looks at
    // 343.
    cMessageBox* rollback = cMessageBox::ShowMessageWithDrawalRollback();
    ASSERT_NE(rollback, nullptr);
    EXPECT_EQ(rollback->getTitleText(), "s1829");
    EXPECT_EQ(cMessageBox::ShowMessageWithDrawal2(), nullptr);  // shares tag 343
    rollback->OnCommandWithDrawalRollback(nullptr, const_cast<char*>("<btn>yesBtn"));
    EXPECT_TRUE(gGlobal->getWithDrawlRollback());
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);
}

TEST_F(MessageBoxTutorialTest, NoOnTheWithdrawalBoxReturnsToTheIntro) {
    cMessageBox* box = cMessageBox::ShowMessageWithDrawal2();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getType(), 0);
    box->OnCommandWithDrawalRollback(nullptr, const_cast<char*>("<btn>okBtn"));  // the single button
    EXPECT_FALSE(gGlobal->getWithDrawlRollback());
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);
    // A box comes up again under the shared tag, so the ok press has freed the tag that the first
    // box held.
    box = cMessageBox::ShowMessageWithDrawalRollback();
    ASSERT_NE(box, nullptr);
    box->OnCommandWithDrawalRollback(nullptr, const_cast<char*>("<btn>noBtn"));
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_INTRO);
}

TEST_F(MessageBoxTutorialTest, TheLoginCutBoxIsTaggedAndNeedsAScene) {
    cMessageBox* box = cMessageBox::ShowMessageBoxErrorLoginDiscon();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getType(), 6);
    EXPECT_EQ(box->getTag(), 0x10000006);
    // Compared with the lookup for code 98 itself, so the expectation follows the string table.
    EXPECT_EQ(body(box), cUtil::GetStringForResultCode(98).c_str());
    EXPECT_EQ(label(box, "<_text>okBtnText"), "tr1024");
}

}  // namespace
