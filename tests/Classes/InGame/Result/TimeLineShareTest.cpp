// The time-line share: an item reward shows its whole duration, the post text is percent-encoded,
// and the input popup confirms a clean text once, refuses a listed word and hands the text to
// its screen.
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "screens/InGame/Result/FacebookTimeLineInputPopup.h"
#include "screens/InGame/Result/TimeLineUI.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqUILayer.h"
#include "ResultFixture.h"
#include "model/Social/cSNSManager.h"
#include "model/Account/SocialRecords.h"
#include "model/Account/cInventory.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/CLocalizeManager.h"
#include "model/cBadFilter.h"
#include "screens/Common/cMessageBox.h"
#include "engine/Director.h"
#include "support/TempDir.h"

namespace resulttest {
namespace {

// The item record and the event's carried12 both use this id, which is how the event finds its
// reward item.
constexpr int kReward = 8100;

// These helpers build the layout JSON by joining strings without escaping, so a name must not
// contain a quote or a backslash.
std::string track(const std::string& name, int y) {
    return R"({"name": ")" + name + R"(", "scene": {"scene": "panel", "x": 50, "y": )" + std::to_string(y) + "}}";
}
// The second number of the rect is the larger one: a top of 60 gives [0, 80, 200, 60], a box 200
// wide and 20 high.
std::string textTrack(const std::string& name, int top) {
    return R"({"name": ")" + name + R"(", "kind": "text", "textData": {"rect": [0, )" + std::to_string(top + 20) +
           R"(, 200, )" + std::to_string(top) + R"(], "size": 12}})";
}
std::string layerTrack(const std::string& name, int top) {
    return R"({"name": ")" + name + R"(", "kind": "script", "script": {"text": "l", "rect": [0, )" +
           std::to_string(top + 20) + R"(, 200, )" + std::to_string(top) + "]}}";
}
std::string sprFile(const std::string& multiName, const std::vector<std::string>& tracks) {
    std::string all;
    // The comma goes in front of each track but the first, because JSON allows none at the end of
    // a list.
    for (const std::string& t : tracks) all += (all.empty() ? "" : ",") + t;
    return R"({"format": "zqspr", "version": 1,
      "images": [{"fill": [200, 200, 200, 255], "width": 40, "height": 20}],
      "sheets": [{"image": 0, "rect": [0, 0, 40, 20], "offset": [-20, -10]}],
      "scenes": [{"name": "panel", "playTime": 500, "layers": [{"name": "p", "keys": [{"time": 0, "sheet": 0}]}]}],
      "multiScenes": [{"name": ")" + multiName + R"(", "playTime": 500, "tracks": [)" + all + "]}]}";
}

// A screen with the share mix-in whose confirm callback counts and unschedules itself.
class ShareScreen : public CCZqUILayer, public TimeLineUI {
public:
    static ShareScreen* create() {
        auto* screen = new ShareScreen;
        screen->init();
        screen->autorelease();
        return screen;
    }
    // Unscheduling needs the same object and method that were given to setConfirmFunc. Without it
    // the callback would stay scheduled and the count could pass 1.
    void confirmed(float) {
        ++confirms;
        engine::Director::getInstance()->getScheduler()->unschedule(
            engine::Callback<float>(this, &ShareScreen::confirmed));
    }
    int confirms = 0;
};

// On top of the result stage, the fixture supplies two layouts, a list with one refused word and a
// font, then connects Facebook, without which the share controls would stay hidden.
class TimeLineShareTest : public ResultScreen {
protected:
    void SetUp() override {
        ResultScreen::SetUp();
        if (HasFatalFailure()) return;
        folder.write("spr/share_test.zqspr",
                     sprFile("share", {track("<btn>timelineBonusOn", 20), track("<btn>timelineBonusOff", 40),
                                       track("<btn>wendmsgBonusOn", 60), track("<btn>wendmsgBonusOff", 80),
                                       track("<scene>info", 100), track("<_scene>facebook_rp", 120),
                                       layerTrack("<_layer>item", 140), textTrack("<_text>facebook", 160),
                                       track("<btn>ok", 180), track("<scene>sharePopup", 200),
                                       track("<scene>shareDim", 220)}));
        folder.write("spr/lobby_Luckyitem_UI.zqspr",
                     sprFile("facebook_pop", {textTrack("<text>info3", 60), track("<btn>timelineConfirm", 20),
                                              track("<btn>close", 40)}));
        // The explicit length of 4 keeps the zero bytes. Built from the literal alone, the string
        // would end at the first of them.
        const std::string word = std::string("\x04\0\0\0", 4) + "DARN";
        folder.write("Data/Badfilter.dat", word);
        {
            // The input's default font.
            std::ifstream font(testsupport::fixturePath("/fonts/DejaVuSans.ttf"), std::ios::binary);
            // The font is copied byte for byte through a binary stream under the name that is set
            // as the default font file below.
            std::stringstream bytes;
            bytes << font.rdbuf();
            folder.write("font/test.ttf", bytes.str());
        }
        CLocalizeManager::sharedClass()->setDefaultFontFileName("test.ttf");
        ZqFileUtils::AddSearchPath(folder.path().c_str());
        // The folder added in the line before must still be searched after this call, since the
        // word list is then loaded by its relative name.
        ZqFileUtils::ClearSearchPath();
        // The list holds "DARN" and is loaded with the upper-case option, while the refusal test
        // types "darn it", so the match must not depend on the case typed.
        cGlobal::sharedClass()->getBadFilter()->load("Data/Badfilter.dat", cBadFilter::LETTERCASE_UPPER);
        cSNSManager::getInstance()->setIsFacebookConnected(true);
        cGlobal::sharedClass()->ClearTimeLineEventList();
    }
    void TearDown() override {
        cSNSManager::getInstance()->setIsFacebookConnected(false);
        cGlobal::sharedClass()->ClearTimeLineEventList();
        ResultScreen::TearDown();
    }
    // The callback is set before the popup is shown. The popup goes on the stage and not under the
    // screen, so the callback target is its only link to the screen.
    FacebookTimeLineInputPopup* openInput(ShareScreen* screen) {
        FacebookTimeLineInputPopup* input = FacebookTimeLineInputPopup::node();
        if (!input) return nullptr;
        input->setConfirmFunc(screen, &ShareScreen::confirmed);
        stage->addChild(input);
        return input;
    }
    // The entry line the layout built under the popup (the first one found, depth first).
    static CTextFieldTTFExt* entryOf(engine::Node* node) {
        // Each child is tested before its own descendants, and null comes back when the whole
        // subtree has no entry.
        for (engine::Node* child : node->getChildren()) {
            if (auto* entry = dynamic_cast<CTextFieldTTFExt*>(child)) return entry;
            if (CTextFieldTTFExt* below = entryOf(child)) return below;
        }
        return nullptr;
    }
    // Sets the text and then calls the handler for the keyboard closing, which is what makes the
    // popup judge the text. The function returns void because ASSERT_NE needs that.
    static void write(FacebookTimeLineInputPopup* input, const std::string& text) {
        input->getTextField()->setTitle(text);
        CTextFieldTTFExt* entry = entryOf(input);
        ASSERT_NE(entry, nullptr);
        input->TextFieldDetachWithIME(entry);
    }
    void step(int n = 1) {
        // Frames go through the director's main loop so that scheduled callbacks run, at 0.05 s a
        // frame.
        for (int i = 0; i < n; ++i) engine::Director::getInstance()->mainLoop(0.05f);
    }

    testsupport::TempDir folder;
};

// The duration of 5000000000 does not fit in 32 bits. Cut to its low half it would read 705032704,
// so the exact text proves that no step on the way narrows it.
TEST_F(TimeLineShareTest, AnItemRewardShowsItsWholeSixtyFourBitDuration) {
    _ITEM_INFO item;
    // Clearing the whole object also zeroes its padding, which matters because its raw bytes
    // become the file.
    std::memset(static_cast<void*>(&item), 0, sizeof item);
    item.itemInfoUID = kReward;
    item.duration = 5000000000LL;
    folder.write("Data/ItemList.dat", std::string(reinterpret_cast<const char*>(&item), sizeof item));
    // The item file was written after SetUp had finished with the search path, so the call is
    // repeated before loading.
    ZqFileUtils::ClearSearchPath();
    RondelItemManager items;
    ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    RondelItemManager* saved = inventory->getRondelItemManager();
    inventory->setRondelItemManager(&items);
    OWNED_TIMELINE_EVENT event{};
    event.eventSeq = 9;
    // Kind 2 with no joins and a daily limit of 1 can still pay. The bonus stays 0, so the label
    // shows the item's duration and the info scene stays hidden.
    event.timelineKind = 2;
    event.carried12 = kReward;
    event.showEventDialog = 1;
    event.rewardPaid = 1;
    event.rewardLimitPerDay = 1;
    cGlobal::sharedClass()->AddTimeLineEvent(event);
    ShareScreen* screen = ShareScreen::create();
    CCZqUILayer* layer = CCZqUILayer::simpleUI("spr/share_test.zqspr", "share");
    ASSERT_NE(layer, nullptr);
    screen->addChild(layer);
    screen->setTimeLineLayer(layer);
    EXPECT_TRUE(screen->checkTimeLineEvent(2));
    EXPECT_EQ(std::string(layer->getControlAsCCZqFont("<_text>facebook")->getText().c_str()), "5000000000");
    EXPECT_FALSE(layer->getControl("<scene>info")->isVisible());
    // The manager is a local variable, so the inventory must get its own back before this one is
    // destroyed.
    inventory->setRondelItemManager(saved);
}

TEST_F(TimeLineShareTest, ACleanPostConfirmsOnceAndHandsItsTextToTheScreen) {
    ShareScreen* screen = ShareScreen::create();
    stage->addChild(screen);
    FacebookTimeLineInputPopup* input = openInput(screen);
    ASSERT_NE(input, nullptr);
    write(input, "");
    step();
    EXPECT_EQ(screen->confirms, 0) << "an empty post does not confirm";
    write(input, "my best game");
    // The text is on the screen before any frame has run, whereas the confirm callback waits for
    // the scheduler.
    EXPECT_EQ(screen->getTimelineInputStr(), "my best game");
    // Three frames give the callback the chance to run again, so a count of 1 shows that it
    // stopped after the first.
    step(3);
    EXPECT_EQ(screen->confirms, 1) << "scheduled once, unscheduled by itself";
}

TEST_F(TimeLineShareTest, AListedWordClearsThePostAndShowsTheNotice) {
    ShareScreen* screen = ShareScreen::create();
    stage->addChild(screen);
    FacebookTimeLineInputPopup* input = openInput(screen);
    ASSERT_NE(input, nullptr);
    // The extra reference keeps the popup valid through the frames and the retry below, and the
    // release at the end balances it.
    input->retain();
    write(input, "darn it");
    cMessageBox* error = input->getErrorPopup();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->getTitleText(), "s1974");
    EXPECT_EQ(std::string(input->getTextField()->getContext()), "") << "the post is cleared";
    step(3);
    // A refused text neither schedules the confirm callback nor reaches the screen, even after
    // three frames.
    EXPECT_EQ(screen->confirms, 0);
    EXPECT_EQ(screen->getTimelineInputStr(), "");
    // Answering the notice must clear the popup's pointer to it.
    input->OnRetry(nullptr, nullptr);
    EXPECT_EQ(input->getErrorPopup(), nullptr);
    input->release();
}

// The target is a plain node without the share mix-in, so there is no screen to receive a text,
// and confirming must still call back.
TEST_F(TimeLineShareTest, AConfirmForAPlainTargetOnlyCallsBackAndCloses) {
    struct Plain : engine::Node {
        void called(float) {
            ++calls;
            engine::Director::getInstance()->getScheduler()->unschedule(engine::Callback<float>(this, &Plain::called));
        }
        int calls = 0;
    };
    auto* plain = new Plain;
    plain->autorelease();
    stage->addChild(plain);
    FacebookTimeLineInputPopup* input = FacebookTimeLineInputPopup::node();
    ASSERT_NE(input, nullptr);
    input->setConfirmFunc(plain, &Plain::called);
    stage->addChild(input);
    // The command presses the confirm button directly, with no text written. The popup is marked
    // as closing at once, and the callback arrives with the next frames.
    input->sendCommand("<btn>timelineConfirm");
    EXPECT_TRUE(input->getIsClosingPopup());
    step(2);
    EXPECT_EQ(plain->calls, 1);
}

}  // namespace
}  // namespace resulttest
