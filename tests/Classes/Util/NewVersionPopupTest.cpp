// The new-version notice: the compulsory layout with or without the maintenance reward, the
// reward slots filled only with ids that name a reward, and the end date.
#include "PopupFixture.h"

#include <cstring>
#include <string>
#include <vector>

#include "ui/CCZqFont.h"
#include "model/Account/cInventory.h"
#include "model/Data/InterfaceTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/GlobalTags.h"
#include "screens/Common/cMessageBox.h"
#include "screens/Common/cNewVersionMessagePopup.h"
#include "host/JavaStaticCalls.h"

using namespace popuptest;

namespace {

// The label goes into the JSON as it is, with no escaping, so it must not hold a double quote or a
// backslash.
std::string text(const char* name, const char* label) {
    return std::string(R"({"name": ")") + name + R"(", "kind": "text", "label": ")" + label +
           R"(", "textData": {"rect": [0, 20, 200, 0], "size": 12}})";
}
std::string layer(const char* name) {
    return std::string(R"({"name": ")") + name + R"(", "kind": "script", "script": {"text": "", "rect": [0, 40, 40, 0]}})";
}
// Joins ready-made JSON objects with commas into the track list; an empty vector gives "tracks":
// [], since no comma is written before the first entry.
std::string multi(const char* name, const std::vector<std::string>& tracks) {
    std::string joined;
    for (const std::string& t : tracks) joined += (joined.empty() ? "" : ",") + t;
    return std::string(R"({"name": ")") + name + R"(", "tracks": [)" + joined + "]}";
}

// The notice layouts this suite needs, in a file of its own that is found first.
std::string noticeFile() {
    const std::string frame = R"({"name": "<scene>resize", "scene": {"scene": "panel", "x": 100, "y": 50}})";
    // The three notices differ in what a test can find in them: server_notice5 has two buttons,
    // server_notice6 only the frame, server_notice7 a reward layer and a date text. The
    // Update_item layouts carry the number of reward slots in their name, so the layout picked
    // shows how many ids were counted as rewards.
    std::vector<std::string> ms = {
        multi("server_notice5", {frame, R"({"name": "<btn>notice1", "scene": {"scene": "panel", "x": 40, "y": 20}})",
                                 R"({"name": "<btn>notice2", "scene": {"scene": "panel", "x": 120, "y": 20}})"}),
        multi("server_notice6", {frame}),
        multi("server_notice7", {frame, layer("<layer>reward"), text("<text>date", "until ##YY##-##MM##-##DD## ##HH##")}),
        multi("Update_item1", {layer("<layer>item1"), text("<text>item1", "-")}),
        multi("Update_item2", {layer("<layer>item1"), text("<text>item1", "-"), layer("<layer>item2"), text("<text>item2", "-")}),
    };
    std::string joined;
    for (const std::string& m : ms) joined += (joined.empty() ? "" : ",") + m;
    return R"({"format": "zqspr", "version": 1, "images": [{"fill": [9, 9, 9, 255], "width": 200, "height": 100}],)"
           R"("sheets": [{"image": 0, "rect": [0, 0, 200, 100], "offset": [-100, -50]}],)"
           R"("scenes": [{"name": "panel", "playTime": 500, "layers": [{"name": "f", "keys": [{"time": 0, "sheet": 0}]}]}],)"
           R"("multiScenes": [)" + joined + "]}";
}

class NewVersionPopupTest : public PopupTest {
protected:
    // The base SetUp runs first because the steps after it write into m_dir. ClearSearchPath
    // follows each change of paths or files and comes before the next load, and that order has to
    // hold for a file added later too.
    void SetUp() override {
        PopupTest::SetUp();
        ASSERT_TRUE(m_dir.write("spr/lobby_notice.zqspr", noticeFile()));
        // The paths are rebuilt from nothing so that the temporary directory stands before
        // /popups. Both can supply spr/lobby_notice.zqspr, and the order decides which one is
        // used.
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::AddSearchPath(m_dir.path().c_str());
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups"));
        ZqFileUtils::ClearSearchPath();
        gGlobal = cGlobal::sharedClass();
        // The inventory gets the address of a member of this fixture, so the pointer has to be
        // taken back in TearDown before the fixture is destroyed.
        gGlobal->getInventory()->setRondelItemManager(&items);
        // The purge stands before sharedClass() so that gDataFileMan is fetched after it; the
        // other way round, it would hold the object from before the purge.
        cDataFileManager::purgeSharedClass();
        gDataFileMan = cDataFileManager::sharedClass();
        // Only ids 5 and 7 get a row, which lets the tests tell a listed id from an unlisted one
        // such as 9. The rows are zeroed as raw memory because their bytes become the file.
        std::vector<_ITEM_INFO> rows(2);
        std::memset(rows.data(), 0, rows.size() * sizeof(_ITEM_INFO));
        rows[0].itemInfoUID = 5;
        std::strcpy(rows[0].itemNameIndex, "Five");
        rows[1].itemInfoUID = 7;
        std::strcpy(rows[1].itemNameIndex, "Seven");
        // The file is the memory image of two _ITEM_INFO structs with no header, so its size and
        // layout follow that struct whenever it changes.
        m_dir.write("Data/ItemList.dat", std::string(reinterpret_cast<const char*>(rows.data()), 2 * sizeof(_ITEM_INFO)));
        ZqFileUtils::ClearSearchPath();
        ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
    }
    // The inventory is reached through gGlobal, so gGlobal can be set to null only after the item
    // manager has been detached and the base TearDown has run.
    void TearDown() override {
        gDataFileMan = nullptr;
        gGlobal->getInventory()->setRondelItemManager(nullptr);
        PopupTest::TearDown();
        gGlobal = nullptr;
    }
    // Loads the maintenance reward (5, -1, 7) and answers its end in server seconds.
    int64_t loadReward() {
        // Packing matters because the struct is written byte for byte: three 4-byte ids, then the
        // two 8-byte times at offsets 12 and 20, 28 bytes in all. Without it the compiler would
        // usually align start to offset 16 and the record would grow to 32 bytes.
        struct {
            int32_t stock[3] = {5, -1, 7};
            int64_t start = 20260101000000;
            int64_t end = 20261231180000;
        } __attribute__((packed)) record;
        m_dir.write("Data/ServerCheckReward.dat", std::string(reinterpret_cast<const char*>(&record), sizeof(record)));
        ZqFileUtils::ClearSearchPath();
        EXPECT_TRUE(gDataFileMan->LoadServerCheckReward("Data/ServerCheckReward.dat"));
        // The end is written to the file as a 14-digit number, but endTime is what the tests set
        // the clock from, so they take the loader's value instead of working it out again.
        return gDataFileMan->getServerCheckRewardInfo().endTime;
    }
    // A missing layer or control gives "(none)", so a comparison fails with a readable text
    // instead of a null pointer being followed.
    static std::string fontText(CCZqUILayer* layer, const char* name) {
        CCZqFont* font = layer ? layer->getControlAsCCZqFont(name) : nullptr;
        return font ? font->getText().c_str() : "(none)";
    }
    RondelItemManager items;
};

TEST_F(NewVersionPopupTest, DuringTheRewardPeriodOnlyTheIdsThatNameARewardFillTheSlots) {
    const int64_t end = loadReward();
    // Ten seconds before the end is still inside the reward period. The lambda copies end, so it
    // does not depend on this function's local variable.
    gGlobal->setDeviceClock([end] { return end - 10; });
    cNewVersionMessagePopup* popup = cNewVersionMessagePopup::node();
    ASSERT_NE(popup, nullptr);
    popup->SetType(cNewVersionMessagePopup::TYPE_COMPULSORY);
    EXPECT_STREQ(popup->getMultiSceneName().c_str(), "server_notice7");
    engine::Node* reward = popup->getControl("<layer>reward");
    ASSERT_NE(reward, nullptr);
    // The reward layer gets one child, a block with its own layout, and the slots are looked up
    // inside that block, not in the popup.
    ASSERT_EQ(reward->getChildrenCount(), 1u);
    auto* block = dynamic_cast<CCZqUILayer*>(reward->getChildren()[0]);
    ASSERT_NE(block, nullptr);
    EXPECT_STREQ(block->getMultiSceneName().c_str(), "Update_item2");
    // The ids are 5, -1 and 7. The -1 is dropped and the rest close up, so "Seven" stands in slot
    // 2 although its id came third, and two ids lead to Update_item2.
    EXPECT_EQ(fontText(block, "<text>item1"), "Five");
    EXPECT_EQ(fontText(block, "<text>item2"), "Seven");
    // The expected text is worked out in local time, so the test does not depend on the time zone
    // of the machine. tm_year counts from 1900 and tm_mon from 0, hence the two additions.
    tm local{};
    const time_t t = static_cast<time_t>(end);
    localtime_r(&t, &local);
    char expected[64];
    std::snprintf(expected, sizeof(expected), "until %d-%02d-%02d %02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour);
    EXPECT_EQ(fontText(popup, "<text>date"), expected);
}

TEST_F(NewVersionPopupTest, OneSecondAfterTheRewardEndsTheCompulsoryNoticeHasNoRewards) {
    const int64_t end = loadReward();
    // The same reward is loaded as in the test before; only the clock differs, so the change from
    // server_notice7 to server_notice6 comes from the time alone.
    gGlobal->setDeviceClock([end] { return end + 1; });
    cNewVersionMessagePopup* popup = cNewVersionMessagePopup::node();
    popup->SetType(cNewVersionMessagePopup::TYPE_COMPULSORY);
    EXPECT_STREQ(popup->getMultiSceneName().c_str(), "server_notice6");
    EXPECT_EQ(popup->getControl("<layer>reward"), nullptr);
    popup = cNewVersionMessagePopup::node();
    popup->SetType(cNewVersionMessagePopup::TYPE_CHOICE);
    EXPECT_EQ(popup->getType(), 2);
    EXPECT_STREQ(popup->getMultiSceneName().c_str(), "server_notice5");
    // Id 9 has no row in the item list and still comes back, so rewardIds does not look ids up
    // there; here it leaves out just the two -1 entries.
    const int32_t ids[3] = {-1, -1, 9};
    EXPECT_EQ(cNewVersionMessagePopup::rewardIds(ids), (std::vector<int>{9}));
}

TEST_F(NewVersionPopupTest, TheDownloadButtonReturnsToTheIntroAndTheCompulsoryOkEnds) {
    cNewVersionMessagePopup* popup = cNewVersionMessagePopup::node();
    popup->SetType(cNewVersionMessagePopup::TYPE_COMPULSORY);
    current()->addChild(popup);
    // The command goes straight to OnCommand with a null sender, so this check does not rely on a
    // button in the layout. The cast is there because the parameter is a non-const char*.
    popup->OnCommand(nullptr, const_cast<char*>("<btn>notice2"));
    EXPECT_TRUE(engine::Director::getInstance()->isEndRequested());
    // Clearing the recorded Java calls here makes the later count of one belong to the choice
    // popup alone; the reset at the end leaves no record for the next test.
    host::JavaStaticCalls::reset();
    gGlobal->setPackageDownloadURL("https://store.example/app");
    popup = cNewVersionMessagePopup::node();
    popup->SetType(cNewVersionMessagePopup::TYPE_CHOICE);
    current()->addChild(popup);
    popup->OnCommand(nullptr, const_cast<char*>("<btn>notice1"));
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_INTRO);
    EXPECT_EQ(popup->getParent(), nullptr);
    const auto opened = host::JavaStaticCalls::instance()->callsOf("UrlLink");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].args, std::vector<std::string>{"https://store.example/app"});
    host::JavaStaticCalls::reset();
}

// The optional update's go-on button away from the login scene only closes: the application
// goes on and the scene stays.
TEST_F(NewVersionPopupTest, TheOptionalUpdatesGoOnOutsideTheLoginOnlyCloses) {
    cNewVersionMessagePopup* popup = cNewVersionMessagePopup::node();
    ASSERT_NE(popup, nullptr);
    popup->SetType(cNewVersionMessagePopup::TYPE_CHOICE);
    ASSERT_STREQ(popup->getMultiSceneName().c_str(), "server_notice5");
    current()->addChild(popup);
    // The closing popup is taken off its parent during the ticks, which could drop the last
    // reference. This extra one keeps the object alive for the getParent check and is given back
    // by release() at the end.
    popup->retain();
    EXPECT_TRUE(popup->sendCommand("<btn>notice2"));
    EXPECT_EQ(effects().size(), 1u);
    // Right after the command the popup is marked as closing; the five ticks then let the closing
    // run through before its parent is checked.
    EXPECT_TRUE(popup->getIsClosingPopup());
    EXPECT_FALSE(engine::Director::getInstance()->isEndRequested());
    for (int i = 0; i < 5; ++i) tick();
    EXPECT_EQ(SCENE_LOBBY, current()->getSceneID());
    EXPECT_EQ(popup->getParent(), nullptr);
    popup->release();
}

TEST_F(NewVersionPopupTest, TheShownNoticeTakesThePlaceOfTheOneBeforeAboveTheScene) {
    // The argument becomes the popup's type, as getType shows for the second box. kTagMessageBox
    // serves as both the tag and the z-order of the box.
    cNewVersionMessagePopup* first = cMessageBox::ShowMessageBoxNewVersion(2);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(current()->getChildByTag(kTagMessageBox), first);
    EXPECT_EQ(first->getLocalZOrder(), kTagMessageBox);
    cNewVersionMessagePopup* second = cMessageBox::ShowMessageBoxNewVersion(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getType(), 1);
    EXPECT_EQ(current()->getChildByTag(kTagMessageBox), second);
    // getChildByTag gives back a single match, so it could not reveal a first box left behind.
    // Counting the tagged children shows that it was replaced, not just covered.
    int tagged = 0;
    for (engine::Node* child : current()->getChildren())
        if (child->getTag() == kTagMessageBox) ++tagged;
    EXPECT_EQ(tagged, 1);
}

}  // namespace
