// The added-currency notice raised through the scene base as the server's grants reach it:
// grants of one currency summed into one row, and nothing shown once the list is emptied.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "screens/Common/cCurrencyDirectNoticePopup.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "support/LayerLinks.h"
#include "support/SceneTransition.h"
#include "support/ScopedRestore.h"
#include "support/TestRoot.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqScrollLayerEx.h"
#include "ui/Text/cStringTable.h"
#include "zqrender/ZqFileUtils.h"

namespace {

const char* const kFont = testsupport::fixturePath("/fonts/DejaVuSans.ttf");

// Adds nothing but a factory to cSceneBase, so the queueing and showing of grants under test is
// the base class's own.
class ChecksScene : public cSceneBase {
public:
    static ChecksScene* make(SCENE id) {
        auto* scene = new ChecksScene(id);
        scene->init();
        scene->autorelease();
        return scene;
    }

private:
    explicit ChecksScene(SCENE id) : cSceneBase(id) {}
};

class CurrencyNoticeChecks : public ::testing::Test {
protected:
    // The string table is filled before the scene exists, and the popup manager is taken last,
    // once the lobby is the current scene.
    void SetUp() override {
        engine::Director::getInstance();
        ZqFileUtils::SetResourcePath(::testsupport::fixturePath("/commonpopups/"));
        ZqFileUtils::ClearSearchPath();
        CCZqUILayer::s_defaultFontName = kFont;
        engine::AudioEngine::getInstance()->setBackend(nullptr);
        // The recorder is fetched after the backend is set to null, and sound set-up follows that.
        audio = engine::AudioEngine::getInstance()->getRecorder();
        cSoundManager::sharedClass()->Init();
        cStringTable::sharedClass()->setEntries({{"v59_1002", "Card reward"},
                                                 {"v59_1033", "Dia ##VALUE##"},
                                                 {"v59_1032", "Gold ##VALUE##"},
                                                 {"v59_1014", "Granted now"}});
        scenes = cSceneManager::sharedClass();
        lobby = ChecksScene::make(SCENE_LOBBY);
        // Entered by hand before it is given to the manager; TearDown makes the matching onExit
        // call.
        lobby->onEnter();
        scenes->AddScene(lobby);
        scenes->ChangeScene(SCENE_LOBBY);
        testsupport::finishSceneTransition();
        popups = cPopUpManager::sharedClass();
    }
    void TearDown() override {
        cCurrencyDirectNoticePopup::PendingList().clear();
        cCurrencyDirectNoticePopup::setIsDirectCurrency(false);
        // The scene leaves while the audio engine still exists. The null check covers a SetUp that
        // stopped before the lobby was made.
        if (lobby) lobby->onExit();
        engine::AudioEngine::end();
        testsupport::restoreFileRoots();
    }
    // Runs whole frames of 0.05 s. The small tolerance keeps float rounding from adding a frame,
    // so step(0.3f) runs six frames and step(0.5f) runs ten.
    static void step(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine::Director::getInstance()->mainLoop(0.05f);
    }
    // A missing layer or label is recorded as a failure with the control's name and gives an empty
    // string, so the test goes on without using a null pointer.
    static std::string text(CCZqUILayer* layer, const char* name) {
        CCZqFont* label = layer ? layer->getControlAsCCZqFont(name) : nullptr;
        EXPECT_NE(label, nullptr) << name;
        return label ? std::string(label->getText().c_str()) : std::string();
    }
    // Gives null both when no popup is held under tag 286 and when the one held is of another
    // type, so null serves as "no notice shown".
    cCurrencyDirectNoticePopup* notice() const {
        return dynamic_cast<cCurrencyDirectNoticePopup*>(popups->getInstantPopupByTag(286));
    }
    // The server grants currency: the scene queues it and shows the notice after no delay.
    void grant(const std::vector<std::pair<int, int>>& amounts) {
        // The flag goes up first, then each currency and amount pair is queued, and a single show
        // call covers them all. The six frames after it let the notice appear.
        cCurrencyDirectNoticePopup::setIsDirectCurrency(true);
        for (const auto& a : amounts) lobby->InsertDirectCurrencyData(a.first, a.second);
        lobby->ShowDirectCurrencyPopup(0, 0.0f);
        step(0.3f);
    }

    cSceneManager* scenes = nullptr;
    cPopUpManager* popups = nullptr;
    ChecksScene* lobby = nullptr;
    engine::RecordingAudioBackend* audio = nullptr;
    testsupport::LayerLinks links;
    // Takes the font name at construction, before SetUp changes it, and restores it after
    // TearDown.
    testsupport::ScopedRestore<std::string> savedFont{CCZqUILayer::s_defaultFontName};
};

// Three grants become two rows, which still counts as several and picks the multi layout.
TEST_F(CurrencyNoticeChecks, TwoGrantsShowTheMultiNoticeWithARowEachAndCloseAtOnce) {
    grant({{2, 30}, {3, 700}, {2, 20}});  // the same currency twice is summed into one row
    cCurrencyDirectNoticePopup* popup = notice();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLayout(), cCurrencyDirectNoticePopup::PopupType_Multi);
    EXPECT_EQ(text(popup, "<_text>title"), "Card reward");
    EXPECT_EQ(text(popup, "<_text>pop_text"), "Granted now");
    CCZqScrollLayerEx* list = popup->getControlAsCCZqScrollLayerEx("<scroll>pop");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItemCount(), 2);
    std::vector<std::string> rows;
    // The rows are gathered in list order, so the comparison below checks order as well as text.
    for (int i = 0; i < list->getItemCount(); ++i)
        rows.push_back(text(dynamic_cast<CCZqUILayer*>(list->getItemByIndex(i)), "<text>info1"));
    // Currency 2 was granted 30 and then 20, giving 50 in the row of its first grant, ahead of the
    // 700 of currency 3.
    EXPECT_EQ(rows, (std::vector<std::string>{"Dia 50", "Gold 700"}));

    popup->sendCommand("<btn>close");
    // Ten frames let the close finish, after which the manager no longer finds the popup under its
    // tag.
    step(0.5f);
    EXPECT_EQ(notice(), nullptr);
    EXPECT_FALSE(cCurrencyDirectNoticePopup::getIsDirectCurrency());
    EXPECT_TRUE(cCurrencyDirectNoticePopup::PendingList().empty());

    // Nothing pending and the flag down: asking again shows nothing.
    lobby->ShowDirectCurrencyPopup(0, 0.0f);
    // The same wait as in grant, so a notice that was going to appear would have done so by now.
    step(0.3f);
    EXPECT_EQ(notice(), nullptr);
}

}  // namespace
