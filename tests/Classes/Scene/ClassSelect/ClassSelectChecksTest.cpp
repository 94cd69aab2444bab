// The channel selection: the clover protection switches of seed seven and with the feature off,
// and the lobby's ticket update refreshing the channel items on screen.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ClassSelectFixture.h"
#include "ClientRoad.h"
#include "model/CLocalizeManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/League/cLeagueManager.h"
#include "model/NoticeRecords.h"
#include "model/Shop/cNewPieceShop.h"
#include "model/cPopUpManager.h"
#include "screens/Lobby/cCloverRPDefence.h"
#include "wire/NetProtocol.h"

namespace {

using classselect::ClassSelectTest;

class ClassSelectChecks : public ClassSelectTest {
protected:
    // Delivers a raw body to the built scenes, uncompressed and with the send sequence fixed at 1,
    // so the body must match the message's wire layout byte for byte. A refused delivery is
    // recorded as a failure, but the test goes on.
    void receive(int id, const std::vector<char>& body) {
        gamepeer::WireOptions options;
        options.sendSeq = 1;
        options.compress = false;
        EXPECT_TRUE(gamepeer::DeliverToScenes(id, body, options));
    }
};

TEST_F(ClassSelectChecks, ProtectionSwitchOfSeedSevenIsWrittenButNeverReadsOn) {
    feature(LOCALIZE_WEND_FUNCID_SOCIAL_POINT_RP_DEFENCE, true);
    cCloverRPDefence::setIsCloverRPDefenceUse(7, true);
    // The read goes through a reopened store with false as its default, so true can only come from
    // a value that reached the saved settings.
    EXPECT_TRUE(reopened()->getBoolForKey("CloverRPDefence_all", false));
    EXPECT_FALSE(cCloverRPDefence::getIsCloverRPDefenceUse(7, false));
    // With the feature off a write stores off and every read is off.
    cCloverRPDefence::setIsCloverRPDefenceUse(1, true);
    // Seed 1 was switched on while the feature was still on, so the false read below comes from
    // the feature and not from an unset switch.
    feature(LOCALIZE_WEND_FUNCID_SOCIAL_POINT_RP_DEFENCE, false);
    EXPECT_FALSE(cCloverRPDefence::getIsCloverRPDefenceUse(1, false));
    EXPECT_TRUE(cCloverRPDefence::getIsCloverUse());
    cCloverRPDefence::setIsCloverRPDefenceUse(1, true);
    // The default here is true, so a missing key would fail: the write must really have stored
    // false.
    EXPECT_FALSE(reopened()->getBoolForKey("CloverRPDefence_business", true));
}

TEST_F(ClassSelectChecks, ATicketUpdateRefreshesTheChannelItemsOnScreen) {
    cStringTable::sharedClass()->setText("s1677", "b%d");
    cClassSelectScene* scene = enterChannels();
    ASSERT_NE(scene, nullptr);
    // The items are collected before the message arrives and read again after it, so the new text
    // must appear on the same item objects without re-entering the scene.
    auto items = seedItems(scene);
    ASSERT_TRUE(items.count(1));
    // The business count is the first four bytes of the 44; the rest stay zero.
    std::vector<char> body(44, 0);
    const int32_t business = 9;
    std::memcpy(body.data(), &business, 4);
    receive(netid::CSC_UPDATE_INSTANT_ITEM, body);
    EXPECT_EQ(+me()->BusinessTicketCount, 9);
    EXPECT_EQ(label(items[1], "<_text>myticket"), "b9");
}

TEST_F(ClassSelectChecks, ThePieceWarningShowsOncePerCycleAndClearsItsFlag) {
    // The value comes first and the option's index second: option 98 becomes 60, which gives the
    // due time expected below, 60 * 60 = 3600 s after the server time.
    cDataFileManager::sharedClass()->setClientOption(60, 98);
    // A due time of 0 is long past, so the first entry shows the warning.
    store()->setStringForKey("co_PieceAlert_Warning_Cycle", "0");
    cNewPieceShop::sharedClass()->setMaxPieceError(true);
    ASSERT_NE(enterChannels(), nullptr);
    EXPECT_FALSE(cNewPieceShop::sharedClass()->getMaxPieceError());
    EXPECT_TRUE(cPopUpManager::sharedClass()->getIsInstantPopupByTag(300));
    const int64_t due = cGlobal::sharedClass()->getServerTime() + 3600;
    EXPECT_EQ(store()->getStringForKey("co_PieceAlert_Warning_Cycle"), std::to_string(due));
    // With the first popup removed, one found under tag 300 later could only come from the second
    // entry.
    cPopUpManager::sharedClass()->removeAllInstantPopup();
    scenes->ChangeScene(SCENE_LOBBY);
    testsupport::finishSceneTransition();
    // The first entry cleared the flag. Unless it is raised again, the missing popup below would
    // prove nothing about the cycle.
    cNewPieceShop::sharedClass()->setMaxPieceError(true);
    // 60 s later is still inside the 3600 s cycle: the flag is cleared without a popup, and the
    // stored due time does not move.
    now += 60;
    ASSERT_NE(enterChannels(), nullptr);
    EXPECT_FALSE(cPopUpManager::sharedClass()->getIsInstantPopupByTag(300));
    EXPECT_FALSE(cNewPieceShop::sharedClass()->getMaxPieceError());
    EXPECT_EQ(store()->getStringForKey("co_PieceAlert_Warning_Cycle"), std::to_string(due));
}

TEST_F(ClassSelectChecks, TheChampionChannelIsTheTargetOnlyAboveTheLevelOfClientOptionZero) {
    // Both a running champion season and no stored channel (-1) are needed here; a stored channel
    // could decide the target before the level does.
    startSeasons();
    store()->setIntegerForKey("lastEnterSEED", -1);
    // Every player is of level MAX_PLAYER_LEVEL (20) here.
    for (const auto& c : std::vector<std::pair<int64_t, int>>{{30, 0}, {19, 5}}) {
        // Level 20 is not above 30, so the target is the first channel, 0; it is above 19, so the
        // target is the champion channel's tag 5.
        cDataFileManager::sharedClass()->setClientOption(c.first, 0);
        cClassSelectScene* scene = enterChannels();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->scrollTargetTag(nullptr), c.second) << c.first;
        scenes->ChangeScene(SCENE_LOBBY);
        testsupport::finishSceneTransition();
    }
}

TEST_F(ClassSelectChecks, AScrollingBannerFromTheServerBecomesABannerPageOfTheChannels) {
    ASSERT_NE(enterChannels(), nullptr);
    // This local hides the fixture's clock member of the same name and holds the server time,
    // around which the banner's display window is set.
    const int64_t now = cGlobal::sharedClass()->getServerTime();
    NOTICE_INFO banner{};
    banner.NOTICE_SEQ = 5;
    const std::string locale = CLocalizeManager::sharedClass()->GetLocale();
    std::snprintf(banner.TITLE, sizeof banner.TITLE, "%s", locale.c_str());
    banner.STATE = 1;
    banner.START_DATETIME = now - 100;
    banner.END_DATETIME = now + 1000;
    banner.NOTICE_TYPE = 1;
    std::snprintf(banner.SCROLL_IMG_PAHT, sizeof banner.SCROLL_IMG_PAHT, "%s", "https://cdn.invalid/banner.png");
    // The body is a four-byte record count followed by the records themselves, here one.
    std::vector<char> body(4 + sizeof banner, 0);
    const int32_t n = 1;
    std::memcpy(body.data(), &n, 4);
    std::memcpy(body.data() + 4, &banner, sizeof banner);
    receive(netid::SC_NOTICE_LIST, body);
    ASSERT_EQ(cGlobal::sharedClass()->getNoticeList(1)->size(), 1u);
    // The notice arrived while the channel screen was already up, so the screen is left and
    // entered again, and the banner is looked for in the newly entered scene.
    scenes->ChangeScene(SCENE_LOBBY);
    testsupport::finishSceneTransition();
    cClassSelectScene* scene = enterChannels();
    ASSERT_NE(scene, nullptr);
    engine::Node* holder = scene->getChannelLayer()->getControl("<layer>banner");
    ASSERT_NE(holder, nullptr);
    EXPECT_NE(holder->getChildByTag(cClassSelectScene::tagEventBanner), nullptr);
}

}  // namespace
