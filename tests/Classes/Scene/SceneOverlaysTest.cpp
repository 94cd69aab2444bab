/*
 * Drives the scene manager's overlay calls on a running scene and checks which nodes end up on it.
 * Overlays are recognised mostly by a numeric tag, so a test asks for one, looks its tag up again,
 * and compares pointers or types to tell kept, replaced and removed apart. Time moves only when a
 * test steps it, which lets timeouts be checked from both sides. Several overlays affect each
 * other, so the order of calls within a test is part of what it checks.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "OverlayFixture.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqUILayer.h"
#include "screens/Friend/CFriendManagerPopup.h"
#include "screens/Lobby/cIndicatorPopup.h"
#include "screens/Common/cMessageBox.h"
#include "screens/Popup/cGuidePopup.h"
#include "screens/Shop/cGotoShopPopUp.h"
#include "model/Data/InterfaceTableRecords.h"
#include "engine/LayerColor.h"
#include "host/JavaStaticCalls.h"
#include "support/TempDir.h"

namespace {

using overlaytest::Overlays;

// A bare popup standing in for another owner's instant popup.
engine::Node* addStandIn(int tag) {
    // Only the tag matches the real popup. A test that gets a reaction to this node therefore
    // shows that the manager goes by the tag and not by the popup's class.
    CCZqPopupEx* popup = CCZqPopupEx::simplePopup("spr/lobby_notice.zqspr", "server_alert", false);
    if (!popup) return nullptr;
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tag, false);
    return popup;
}

// Both requests come before any time passes, so the timeout counts the same from either. The
// pointer comparison would also catch a popup that was removed and built again.
TEST_F(Overlays, TheWaitIndicatorSitsAt1033AndLeavesByItselfAfter27Seconds) {
    scenes->BuildIndicator(true);
    engine::Node* indicator = instant(218);
    ASSERT_NE(dynamic_cast<cIndicatorPopup*>(indicator), nullptr);
    EXPECT_EQ(indicator->getLocalZOrder(), 1033);
    scenes->BuildIndicator(true);
    EXPECT_EQ(instant(218), indicator);  // kept, not stacked
    // The two steps bracket the limit: 26.8 s is just short of 27, and 26.8 + 0.4 = 27.2 s is just
    // past it.
    advance(26.8f);
    EXPECT_NE(instant(218), nullptr);
    advance(0.4f);
    EXPECT_EQ(instant(218), nullptr);
}

// While 518 is up, the wait indicator 218 can be neither removed nor added. Both directions are
// checked, each starting from the opposite state of 218.
TEST_F(Overlays, TheMatchIndicatorFreezesTheWaitIndicatorAndTheDisconnectBoxRemovesIt) {
    scenes->BuildIndicator(true);
    engine::Node* invite = addStandIn(266);
    ASSERT_NE(invite, nullptr);
    scenes->BuildIndicatorPopup(true);
    engine::Node* match = instant(518);
    ASSERT_NE(dynamic_cast<cMatchIndicatorPopup*>(match), nullptr);
    EXPECT_EQ(match->getLocalZOrder(), 1031);
    EXPECT_EQ(instant(266), nullptr);  // its showing drops the invitation
    scenes->BuildIndicator(false);
    EXPECT_NE(instant(218), nullptr);
    // The same hide request that was ignored a moment ago works once 518 is gone, so the earlier
    // one was dropped and not queued.
    scenes->BuildIndicatorPopup(false);
    scenes->BuildIndicator(false);
    EXPECT_EQ(instant(218), nullptr);
    scenes->BuildIndicatorPopup(true);
    scenes->BuildIndicator(true);
    EXPECT_EQ(instant(218), nullptr);
    advance(8.2f);
    EXPECT_EQ(instant(518), nullptr);  // gone by itself

    scenes->BuildIndicator(true);
    ASSERT_NE(instant(218), nullptr);
    ASSERT_NE(addStandIn(221), nullptr);
    scenes->BuildIndicator(true);
    EXPECT_EQ(instant(218), nullptr);
}

TEST_F(Overlays, TheLayerIndicatorIsAChildOfTheCurrentLayer) {
    // The second argument is the tag the indicator gets, and it is looked up directly among the
    // layer's children. Its z order of 0x10000000 is far above the 1033 of the indicator built
    // without a tag.
    scenes->BuildIndicator(true, 1002);
    engine::Node* shown = current()->getChildByTag(1002);
    ASSERT_NE(dynamic_cast<cIndicatorPopup*>(shown), nullptr);
    EXPECT_EQ(shown->getLocalZOrder(), 0x10000000);
    scenes->BuildIndicator(true, 1002);
    EXPECT_EQ(current()->getChildByTag(1002), shown);
    scenes->BuildIndicator(false, 1002);
    EXPECT_EQ(current()->getChildByTag(1002), nullptr);
}

TEST_F(Overlays, TheBackKeyWaitsForTransitionsAndBlockingPopups) {
    scenes->ChangeScene(SCENE_ROOM);
    frame(0);
    frame(0.05f);
    EXPECT_FALSE(scenes->GetKeyBackEnable());  // the 0.22 s transition runs
    // 0.05 + 0.3 = 0.35 s is past the 0.22 s transition. The key must be enabled here, or the
    // refusals in the loop below would prove nothing.
    advance(0.3f);
    testsupport::finishSceneTransition();
    ASSERT_TRUE(scenes->GetKeyBackEnable());

    // Each pass removes its popup and sees the key enabled again, so a refusal in the next pass
    // can only come from that pass's own tag.
    for (int tag : {513, 512, 520, 249, 519}) {
        engine::Node* popup = addStandIn(tag);
        ASSERT_NE(popup, nullptr);
        EXPECT_FALSE(scenes->GetKeyBackEnable()) << tag;
        EXPECT_EQ(instant(368), nullptr) << tag;  // refused without the notice
        cPopUpManager::sharedClass()->removeInstantPopupByTag(tag);
        EXPECT_TRUE(scenes->GetKeyBackEnable()) << tag;
    }
}

TEST_F(Overlays, TheWaitIndicatorRefusesTheBackKeyWithOneShortNotice) {
    scenes->BuildIndicator(true);
    // This query has a side effect: asking while the wait indicator is up also puts up the notice
    // 368. Each call counts as a press of the key.
    EXPECT_FALSE(scenes->GetKeyBackEnable());
    engine::Node* notice = instant(368);
    ASSERT_NE(notice, nullptr);
    auto* body = dynamic_cast<CCZqUILayer*>(notice)->getControlAsCCZqFont("<text>body");
    ASSERT_NE(body, nullptr);
    EXPECT_STREQ(body->getText().c_str(), "No back now");
    advance(0.5f);
    EXPECT_FALSE(scenes->GetKeyBackEnable());
    EXPECT_EQ(instant(368), notice);  // a second press adds none
    int shown = 0;
    // A lookup by tag returns a single node and would hide a duplicate, so the children are
    // counted instead.
    for (engine::Node* child : current()->getChildren())
        if (child->getTag() == 368) ++shown;
    EXPECT_EQ(shown, 1);
    // This is 1.1 s after the first press but only 0.6 s after the second.
    advance(0.6f);
    EXPECT_EQ(instant(368), nullptr);
    scenes->BuildIndicator(false);
    EXPECT_TRUE(scenes->GetKeyBackEnable());
}

// A format is filled in only if it holds exactly one %s and no other conversion, with %% allowed
// beside it. Anything else comes back unchanged, as "%s and %s" does, so no conversion is ever
// left without an argument.
TEST_F(Overlays, TheInviteNoticeFormatsOnlyOneNameAndStaysWithin1023Bytes) {
    const std::string longName(2000, 'a');
    std::string accented;
    // The limit of 1023 is odd, so a plain cut would split the 512th character. The result must
    // stop at 511 whole characters, 511 * 2 = 1022 bytes.
    for (int i = 0; i < 600; ++i) accented += "\xC3\xA9";  // 1,200 bytes of two-byte characters
    const struct {
        std::string format;
        std::string name;
        std::string expected;
    } cases[] = {
        {"%s invited you", "Mia", "Mia invited you"},
        {"100%% sure: %s", "Mia", "100% sure: Mia"},
        {"%s and %s", "Mia", "%s and %s"},
        {"%d invites", "Mia", "%d invites"},
        {"%n%s", "Mia", "%n%s"},
        {"no name", "Mia", "no name"},
        {"%s", longName, std::string(1023, 'a')},
        {"%s", accented, accented.substr(0, 1022)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cSceneManager::FormatInviteNotice(c.format, c.name), c.expected) << c.format;
}

TEST_F(Overlays, BookmarksOnlyInTheLobbyAndOptionsAndTheGuideWhereTheyBelong) {
    scenes->BuildBookMarkFriend(true);
    auto* bookmarks = dynamic_cast<CFriendManagerPopup*>(instant(517));
    ASSERT_NE(bookmarks, nullptr);
    EXPECT_EQ(bookmarks->getType(), 1);
    bookmarks->updateType(FRIEND_MANAGER_UI_MY_BOOKMARK);
    engine::Node* panel = bookmarks->getPanel();
    ASSERT_NE(panel, nullptr);
    // Holding the old panel keeps its memory in use. Without this the rebuilt panel could land at
    // the same address and the pointer comparison would fail for no real reason.
    panel->retain();
    scenes->refreshBookMarkFriend();
    EXPECT_NE(bookmarks->getPanel(), panel);  // rebuilt
    EXPECT_NE(bookmarks->getPanel(), nullptr);
    panel->release();
    // The argument is the visibility wanted, so false hides the popup, which stays in place until
    // it is removed below.
    scenes->HideBookMarkFriendBtn(false);
    EXPECT_FALSE(bookmarks->isVisible());
    scenes->BuildBookMarkFriend(false);
    EXPECT_EQ(instant(517), nullptr);

    scenes->CreateGuidePopup();
    engine::Node* guide = current()->getChildByTag(1010);
    ASSERT_NE(dynamic_cast<cGuidePopup*>(guide), nullptr);
    EXPECT_EQ(guide->getLocalZOrder(), 5);
    scenes->RemoveGuidePopup();
    EXPECT_EQ(current()->getChildByTag(1010), nullptr);

    enter(SCENE_ROOM);
    scenes->BuildBookMarkFriend(true);
    EXPECT_EQ(instant(517), nullptr);
}

// Removing the guide while its question is open gives the question box back with it.
TEST_F(Overlays, RemovingTheGuideWithAnOpenQuestionFreesTheQuestionBox) {
    scenes->CreateGuidePopup();
    auto* guide = dynamic_cast<cGuidePopup*>(current()->getChildByTag(1010));
    ASSERT_NE(guide, nullptr);
    guide->OnCommand(nullptr, const_cast<char*>("<btn>beginner"));
    engine::Node* question = guide->getChildByTag(cGuidePopup::kQuestionTag);
    ASSERT_NE(question, nullptr);
    // The test's own reference keeps the box alive for counting. A count of 1 afterwards means
    // that nobody else still holds it.
    question->retain();
    scenes->RemoveGuidePopup();
    advance(0.1f);  // the frame drains the autorelease pool
    EXPECT_EQ(question->getReferenceCount(), 1u);
    question->release();
}

// Each video guide's question opens that guide's address in the system browser on yes.
TEST_F(Overlays, EachVideoGuideQuestionOpensItsOwnAddressOnYes) {
    const struct {
        const char* button;
        const char* key;
    } cases[] = {{"<btn>beginner", "gs1427"}, {"<btn>intermediate", "gs1428"}, {"<btn>advanced", "gs1429"}};
    scenes->CreateGuidePopup();
    auto* guide = dynamic_cast<cGuidePopup*>(current()->getChildByTag(1010));
    ASSERT_NE(guide, nullptr);
    for (const auto& c : cases) {
        const std::string address = std::string("https://video.invalid/") + c.key;
        // Every key gets a different address, so a button wired to the wrong key would show up in
        // the recorded call.
        cStringTable::sharedClass()->setText(c.key, address.c_str());
        // Calls recorded in the previous pass would otherwise break both the empty check and the
        // count of one.
        host::JavaStaticCalls::instance()->clearCalls();
        guide->OnCommand(nullptr, const_cast<char*>(c.button));
        auto* question = dynamic_cast<cMessageBox*>(guide->getChildByTag(cGuidePopup::kQuestionTag));
        ASSERT_NE(question, nullptr) << c.button;
        EXPECT_TRUE(host::JavaStaticCalls::instance()->callsOf("UrlLink").empty()) << "nothing before the answer";
        // The box hands its buttons' commands to the guide (the suite has no box layout to press).
        guide->OnCommandVideo(question, const_cast<char*>("<btn>yesBtn"));
        const auto calls = host::JavaStaticCalls::instance()->callsOf("UrlLink");
        ASSERT_EQ(calls.size(), 1u) << c.button;
        EXPECT_EQ(calls[0].args.at(0), address);
        EXPECT_EQ(guide->getChildByTag(cGuidePopup::kQuestionTag), nullptr) << c.button;
    }
}

TEST_F(Overlays, TheShopPromptKeepsItsKindAndMinusOneOnlyRemovesIt) {
    scenes->BuildGotoShop(4, true);
    auto* shop = dynamic_cast<cGotoShopPopUp*>(instant(365));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getCurrencyType(), 4);
    scenes->BuildGotoShop(5, true);
    // The popup is looked up again because the second request may have replaced the node, leaving
    // the old pointer invalid.
    shop = dynamic_cast<cGotoShopPopUp*>(instant(365));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getCurrencyType(), 5);
    scenes->BuildGotoShop(-1, true);
    EXPECT_EQ(instant(365), nullptr);
    // A scene change drops it too.
    scenes->BuildGotoShop(1, true);
    ASSERT_NE(instant(365), nullptr);
    enter(SCENE_ROOM);
    EXPECT_EQ(instant(365), nullptr);
}

TEST_F(Overlays, TheServerCheckRewardShowsOneItemLayerPerIdAndClosesIntoTheIntro) {
    testsupport::TempDir dir;
    ZqFileUtils::AddSearchPath(dir.path().c_str());
    ZqFileUtils::ClearSearchPath();
    auto writeReward = [&](int a, int b, int c) {
        // The file is the record's raw memory, so it follows the struct's layout exactly. A failed
        // ASSERT in here leaves only the lambda, not the test.
        stServerCheckReward record{{a, b, c}, 0, 0};
        ASSERT_TRUE(dir.write("reward.dat", std::string(reinterpret_cast<const char*>(&record), sizeof record)));
        ZqFileUtils::ClearSearchPath();
        cDataFileManager::sharedClass()->LoadServerCheckReward("reward.dat");
    };
    // An id of -1 marks an empty slot. With all three empty there is nothing to show and the call
    // returns false.
    writeReward(-1, -1, -1);
    EXPECT_FALSE(scenes->MaintenanceCheckReward());
    const int before = cPopUpManager::sharedClass()->getInstantPopupCount();
    // Two of the three slots are filled, so the layout for two items is expected even though the
    // empty slot lies between them.
    writeReward(101, -1, 205);
    ASSERT_TRUE(scenes->MaintenanceCheckReward());
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupCount(), before + 1);
    engine::Node* holder = nullptr;
    CCZqPopupEx* notice = nullptr;
    // The notice is found by its item holder control, since the test has no tag to look it up by.
    for (engine::Node* child : current()->getChildren())
        if (auto* layer = dynamic_cast<CCZqPopupEx*>(child))
            if (layer->getControl("<layer>item")) {
                notice = layer;
                holder = layer->getControl("<layer>item");
            }
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->getChildrenCount(), 1u);
    auto* content = dynamic_cast<CCZqUILayer*>(holder->getChildren().front());
    ASSERT_NE(content, nullptr);
    EXPECT_NE(content->getControl("<layer>item2"), nullptr);  // "Update_item2"
    EXPECT_EQ(content->getControl("<layer>item3"), nullptr);
    // Its close reconnects: the intro after a short delay.
    notice->closePopup(nullptr);
    advance(1.0f);
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_INTRO);
}

TEST_F(Overlays, TheMemoryOverlayIsAYellowSeventhInTheBottomRightOnlyWithTheWatermark) {
    // The expected box follows from this size: 1280 / 7 = 182.86 wide and 720 / 20 = 36 high, with
    // its left edge at 1280 - 182.86 = 1097.14.
    engine::Director::getInstance()->setLogicalWorldSize(engine::Size(1280, 720));
    scenes->showMemoryInfo(0);
    EXPECT_EQ(current()->getChildByTag(215), nullptr);
    cGlobal::sharedClass()->setWaterMark(true);
    scenes->showMemoryInfo(0);
    auto* box = dynamic_cast<engine::LayerColor*>(current()->getChildByTag(215));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getLocalZOrder(), 1000000);
    EXPECT_NEAR(box->getContentSize().width, 182.86f, 0.01f);
    EXPECT_NEAR(box->getContentSize().height, 36.0f, 0.01f);
    EXPECT_EQ(box->getOpacity(), 128);
    EXPECT_EQ(box->getColor().r, 255);
    EXPECT_EQ(box->getColor().g, 255);
    EXPECT_EQ(box->getColor().b, 0);
    EXPECT_NEAR(box->getPosition().x + box->getContentSize().width, 1280.0f, 0.01f);
    EXPECT_NEAR(box->getPosition().y, 0.0f, 0.01f);
    EXPECT_EQ(box->getChildrenCount(), 2u);
    scenes->showMemoryInfo(0);  // replaced, not stacked
    int overlays = 0;
    for (engine::Node* child : current()->getChildren())
        if (child->getTag() == 215) ++overlays;
    EXPECT_EQ(overlays, 1);
}

TEST_F(Overlays, CloseWebViewGoesToTheCurrentLayer) {
    scenes->closeWebView();
    ASSERT_NE(plain(), nullptr);
    // The layer counts the calls it receives, so 1 means the request was passed on exactly once.
    EXPECT_EQ(plain()->webViewCloses, 1);
}

}  // namespace
