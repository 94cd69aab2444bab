// The tutorial match's background download: offered once when the patch mode asks for it,
// asked, started, followed on its gauge, and ended by its own box or a failure message.
#include "SceneGameFixture.h"
#include "ui/CCZqFont.h"
#include "screens/Patch/KaroPatchManager.h"
#include "screens/Patch/KaroPatchManager_Vestan.h"
#include "screens/Patch/cPatchSceneWidgets.h"
#include "support/ScopedRestore.h"

namespace ingamescene {
namespace {

// The edition hook without its start-up: the manager keeps it (and deletes it on release) and
// starts no worker.
class IdleHook : public KaroPatchManager_Vestan {
public:
    int onInitialize() override { return 1; }
};

// Stands in for the global script system so a test can count how often the scene asks it to skip
// ahead.
class CountingScript : public cScriptSystem {
public:
    int skips = 0;
    void InGameSkipProcess() override { ++skips; }
};

class SceneGamePatch : public SceneGame {
protected:
    void SetUp() override {
        SceneGame::SetUp();
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/ingame"));
        hook = new IdleHook;
        KaroPatchManager::getInstance()->initialize(hook);
        // The gauge text is built from this template, so the progress checks below depend on its
        // tokens and their order.
        cStringTable::sharedClass()->setText("s99998", "##PERCENT##% ##VALUE##/##MAX##");
        CCZqUILayer::s_defaultFontName = testsupport::fixturePath("/fonts/DejaVuSans.ttf");
    }
    void TearDown() override {
        // The release deletes the hook, so the raw pointer in this fixture must not be used or
        // deleted after it.
        KaroPatchManager::getInstance()->release();
        // A test may have pointed this at a local object that ended with the test body, so it is
        // cleared before the base teardown takes the scene apart.
        g_pScriptSystem = nullptr;
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
        SceneGame::TearDown();
    }
    static engine::Node* popup(int tag) { return cPopUpManager::sharedClass()->getInstantPopupByTag(tag); }
    // A missing popup, a popup of another type or a missing label gives "(none)", so a text check
    // fails with a readable value instead of crashing.
    static std::string textOf(int tag, const char* control) {
        auto* layer = dynamic_cast<CCZqUILayer*>(popup(tag));
        CCZqFont* label = layer ? layer->getControlAsCCZqFont(control) : nullptr;
        return label ? std::string(label->getText().c_str()) : std::string("(none)");
    }
    IdleHook* hook = nullptr;
    // Bound while the fixture is constructed, before SetUp replaces the font name, so it holds the
    // earlier value.
    testsupport::ScopedRestore<std::string> savedFont{CCZqUILayer::s_defaultFontName};
};

TEST_F(SceneGamePatch, TheOfferLeadsThroughTheQuestionToTheProgressBoxAndItsEnd) {
    // The mode has to be set before the match starts: the start reacts to it by showing the offer
    // and moving the mode on to asking.
    hook->setPatchMode(PATCH_MODE_BIG_TUTORIAL_FIRST);
    startMatch();
    CSceneGame* scene = game();
    EXPECT_EQ(hook->getPatchMode(), PATCH_MODE_ASK_PLAYER);
    ASSERT_NE(popup(18), nullptr);
    EXPECT_EQ(textOf(18, "<text>info3"), "0B");

    scene->OnCommandPatchAsk(nullptr, nullptr);
    ASSERT_NE(dynamic_cast<cPatchSizeAlertPopup*>(popup(16)), nullptr);
    // "No" only closes the question; the offer stays.
    scene->OnCommandStartPatchDownload(nullptr, const_cast<char*>("<btn>no"));
    EXPECT_EQ(popup(16), nullptr);
    EXPECT_NE(popup(18), nullptr);
    EXPECT_EQ(hook->getPatchMode(), PATCH_MODE_ASK_PLAYER);

    // "No" removed the question box, so it is opened again from the offer that stayed up.
    scene->OnCommandPatchAsk(nullptr, nullptr);
    scene->OnCommandStartPatchDownload(nullptr, const_cast<char*>("<btn>yes"));
    EXPECT_EQ(hook->getPatchMode(), PATCH_MODE_FROM_TUTORIAL);
    EXPECT_EQ(popup(16), nullptr);
    EXPECT_EQ(popup(18), nullptr);
    engine::Node* progress = popup(19);
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->getLocalZOrder(), 0x800000);
    auto* layer = dynamic_cast<CCZqUILayer*>(progress);
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getControl("<_layer>gauge"), nullptr);
    EXPECT_NE(layer->getControl("<_layer>gauge")->getChildByTag(20), nullptr);

    // A quarter fetched shows half (the gauge runs fast at first).
    scene->ShowPatchProgress(2, 25LL << 20, 100LL << 20, 4);
    // The fetched amount is scaled like the percentage: 25 of 100 MB is a ratio of 0.25, shown as
    // 0.5, so the text reads 50.00 and not 25.00.
    EXPECT_EQ(textOf(19, "<text>info3"), "50% 50.00/100.00");
    EXPECT_EQ(popup(21), nullptr);

    // State 3 with everything fetched brings up the closing box, tag 21, which state 2 left out.
    scene->ShowPatchProgress(3, 100LL << 20, 100LL << 20, 4);
    EXPECT_EQ(textOf(19, "<text>info3"), "100% 100.00/100.00");
    ASSERT_NE(popup(21), nullptr);
    CountingScript script;
    g_pScriptSystem = &script;
    scene->OnCommandPatchComplete(nullptr, const_cast<char*>("<btn>yes"));
    EXPECT_EQ(script.skips, 1);
    EXPECT_EQ(popup(21), nullptr);
}

TEST_F(SceneGamePatch, NoOfferUnlessThePatchModeAsksForIt) {
    hook->setPatchMode(PATCH_MODE_NONE);
    startMatch();
    EXPECT_EQ(hook->getPatchMode(), PATCH_MODE_NONE);
    EXPECT_EQ(popup(18), nullptr);
}

TEST_F(SceneGamePatch, FailuresShowTheirOwnMessage) {
    startMatch();
    CSceneGame* scene = game();
    struct Case {
        int state;
        int disconnectKind;  // -1: a message box of its own, no disconnect notice
    } cases[] = {{6, 8}, {5, 9}, {7, 9}, {4, 0}, {10, 0}, {8, -1}, {9, -1}};
    for (const Case& c : cases) {
        // Reset for each case, because neighbours such as states 5 and 7 expect the same kind and
        // a leftover 9 would let the second pass unearned. It also lets -1 prove that no notice
        // was set.
        net->setDisconnectType(-1);
        scene->ShowPatchProgress(c.state, 0, 100, 1);
        EXPECT_EQ(net->getDisconnectType(), c.disconnectKind) << c.state;
    }
}

}  // namespace
}  // namespace ingamescene
