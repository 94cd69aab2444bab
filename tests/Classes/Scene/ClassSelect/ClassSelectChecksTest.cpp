// The channel selection: the stored last channel, its server messages, the channel items and
// the league entry popups, as the scene stores, shows and sends them.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ClassSelectFixture.h"
#include "ClientRoad.h"
#include "wire/NetProtocol.h"

namespace {

using classselect::ClassSelectTest;

class ClassSelectChecks : public ClassSelectTest {
protected:
    void receive(int id, const std::vector<char>& body) {
        gamepeer::WireOptions options;
        options.sendSeq = 1;
        options.compress = false;
        EXPECT_TRUE(gamepeer::DeliverToScenes(id, body, options));
    }
};

TEST_F(ClassSelectChecks, TheLastChannelIsStoredByItsTagNotItsSeed) {
    cClassSelectScene* scene = enterChannels();
    ASSERT_NE(scene, nullptr);
    struct Case {
        int seed, tag;
    } cases[] = {{6, 5}, {4, 3}, {5, 4}, {1, 1}, {3, -1}};
    for (const Case& c : cases) {
        scene->updateLastEnterSeedTAG(c.seed);
        EXPECT_EQ(reopened()->getIntegerForKey("lastEnterSEED", -7), c.tag) << c.seed;
    }
}

TEST_F(ClassSelectChecks, TheFreeChargeDayMessageFillsTheRecord) {
    ASSERT_NE(enterChannels(), nullptr);
    std::vector<char> body(8, 0);
    const int64_t day = 1234567;
    std::memcpy(body.data(), &day, 8);
    receive(netid::SC_FREE_CHARGED_DAY, body);
    EXPECT_EQ(+me()->FreeChargedDay, day);
    receive(netid::SC_FREE_CHARGED_DAY, std::vector<char>(7, 1));
    EXPECT_EQ(+me()->FreeChargedDay, day);
}

TEST_F(ClassSelectChecks, NoviceBonusRoundsTheDaysAndHoursLeft) {
    cClassSelectScene* scene = enterChannels();
    ASSERT_NE(scene, nullptr);
    me()->newUserPackageExpireTime = 0;
    EXPECT_FALSE(scene->ShowNoviceBonusEvent());
    me()->newUserPackageExpireTime = cGlobal::sharedClass()->getServerTime() + 3600;
    EXPECT_TRUE(scene->ShowNoviceBonusEvent());
}

}  // namespace

#include "screens/ClassSelect/SeedLayerItem.h"

namespace {

TEST_F(ClassSelectChecks, ChannelItemsShowTheirTicketsAndSeedFiveHasNone) {
    ASSERT_NE(enterChannels(), nullptr);
    cStringTable::sharedClass()->setText("s1677", "b%d");
    cStringTable::sharedClass()->setText("s1678", "t%d");
    EXPECT_EQ(SeedLayerItemValue::createSeedLayerItem(5, 4, "spr/character_matching.zqspr", "channel_btn_VVIP", "<btn>enter"),
              nullptr);
    me()->BusinessTicketCount = 7;
    SeedLayerItemValue* business =
        SeedLayerItemValue::createSeedLayerItem(1, 1, "spr/character_matching.zqspr", "channel_btn_02", "<btn>enter");
    ASSERT_NE(business, nullptr);
    business->updateTicketCount();
    EXPECT_EQ(label(business, "<_text>myticket"), "b7");
    EXPECT_EQ(business->getTag(), 1);
}

}  // namespace

#include "screens/ClassSelect/ChampSeedLayerItem.h"
#include "screens/ClassSelect/JackpotSeedLayerItem.h"

namespace {

std::vector<std::vector<char>> bodiesOf(popuptest::PeerLink& link, int id) { return link.bodies(id); }

TEST_F(ClassSelectChecks, PaidChampionEntryWithTooLittleGoldSendsNothing) {
    ASSERT_NE(enterChannels(), nullptr);
    startSeasons();
    for (int64_t gold : {int64_t{100}, int64_t{900}}) {
        me()->Gold = gold;
        me()->Gold_P = 0;
        link.peer.Received().clear();
        cChampinLeagueSelectPopup* popup = cChampinLeagueSelectPopup::create();
        ASSERT_NE(popup, nullptr);
        scenes->getCurScene()->addChild(popup, 100);
        ASSERT_TRUE(popup->init(3, classselect::kChampionLeague, 2));
        EXPECT_TRUE(popup->sendCommand("<btn>okBtn"));
        const auto entries = bodiesOf(link, netid::CS_LEAGUE_ENTRANCE);
        if (gold < 500) {
            EXPECT_TRUE(entries.empty());
        } else {
            ASSERT_EQ(entries.size(), 1u);
            int32_t v[3];
            std::memcpy(v, entries[0].data(), 12);
            EXPECT_EQ(v[0], classselect::kChampionLeague);
            EXPECT_EQ(v[1], 2);
            EXPECT_EQ(v[2], 6);
        }
    }
}

TEST_F(ClassSelectChecks, JackpotStakeWithoutTheCurrencyKeepsThePopupAndSendsNothing) {
    ASSERT_NE(enterChannels(), nullptr);
    startSeasons();
    JackpotLeagueSelectSeedPopup* popup = JackpotLeagueSelectSeedPopup::create();
    ASSERT_NE(popup, nullptr);
    scenes->getCurScene()->addChild(popup, 100);
    ASSERT_TRUE(popup->init(0, classselect::kJackpotLeague, 3, 2, 40, 2));
    me()->Coin = 10;
    me()->Coin_P = 0;
    link.peer.Received().clear();
    EXPECT_FALSE(popup->enterLeague(4));
    EXPECT_TRUE(bodiesOf(link, netid::CS_LEAGUE_ENTRANCE).empty());
    me()->Coin = 100;
    EXPECT_TRUE(popup->enterLeague(4));
    EXPECT_EQ(cGlobal::sharedClass()->getSelectSeedType(), 4);
    const auto entries = bodiesOf(link, netid::CS_LEAGUE_ENTRANCE);
    ASSERT_EQ(entries.size(), 1u);
    int32_t v[3];
    std::memcpy(v, entries[0].data(), 12);
    EXPECT_EQ(v[0], classselect::kJackpotLeague);
    EXPECT_EQ(v[1], 3);
    EXPECT_EQ(v[2], 4);
}

}  // namespace

#include "model/Account/OwnedItemRecords.h"
#include "model/Account/cInventory.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/InGame/GameOverRecords.h"
#include "screens/Lobby/cCloverRPDefence.h"

namespace {

TEST_F(ClassSelectChecks, ProtectionSwitchOfSeedSevenIsWrittenButNeverReadsOn) {
    feature(LOCALIZE_WEND_FUNCID_SOCIAL_POINT_RP_DEFENCE, true);
    cCloverRPDefence::setIsCloverRPDefenceUse(7, true);
    EXPECT_TRUE(reopened()->getBoolForKey("CloverRPDefence_all", false));
    EXPECT_FALSE(cCloverRPDefence::getIsCloverRPDefenceUse(7, false));
    // With the feature off a write stores off and every read is off.
    cCloverRPDefence::setIsCloverRPDefenceUse(1, true);
    feature(LOCALIZE_WEND_FUNCID_SOCIAL_POINT_RP_DEFENCE, false);
    EXPECT_FALSE(cCloverRPDefence::getIsCloverRPDefenceUse(1, false));
    EXPECT_TRUE(cCloverRPDefence::getIsCloverUse());
    cCloverRPDefence::setIsCloverRPDefenceUse(1, true);
    EXPECT_FALSE(reopened()->getBoolForKey("CloverRPDefence_business", true));
}

TEST_F(ClassSelectChecks, ProtectionPriceRoundsUpInCloversOrHundredsOfGold) {
    GAMELOSE_RP_VALUE = 100;
    GAMEOVERUSERINFO row{};
    row.iRankScoreShield = -250;
    row.bRPShieldInsuranceUse = 1;
    feature(LOCALIZE_WEND_FUNCID_SOCIAL_POINT_RP_DEFENCE, false);
    _stRPDefenceValue gold;
    gold.set(row);
    EXPECT_EQ(gold.getCurrencyValue(), 300);
    EXPECT_EQ(gold.getRPDefenceScore(), 250);
    feature(LOCALIZE_WEND_FUNCID_SOCIAL_POINT_RP_DEFENCE, true);
    _stRPDefenceValue clovers;
    clovers.set(row);
    EXPECT_EQ(clovers.getCurrencyValue(), 3);
    EXPECT_EQ(clovers.getNotRPDefenceScore(), 0);
}

TEST_F(ClassSelectChecks, AnRPDecreaseEventEndingNowStillMakesProtectionFree) {
    feature(LOCALIZE_WEND_FUNCID_SOCIAL_POINT_RP_DEFENCE, true);
    EXPECT_EQ(cCloverRPDefence::checkFreeRPDefence(0), 0);
    _EVENT_INFO_CL e{};
    e.EVENT_SEQ = 901;
    e.KIND = 101;
    e.STATE = 1;
    e.START_DATETIME = cGlobal::sharedClass()->getServerTime() - 100;
    e.END_DATETIME = cGlobal::sharedClass()->getServerTime();
    cGlobal::sharedClass()->getInventory()->AddEventInfo(&e);
    EXPECT_EQ(cCloverRPDefence::checkFreeRPDefence(0), 3);
    EXPECT_TRUE(cCloverRPDefence::checkError(true, 0, false));
    EXPECT_FALSE(cCloverRPDefence::checkError(false, 0, false));
    cCloverRPDefence::setIsCloverRPDefenceUse(2, true);
    EXPECT_FALSE(cCloverRPDefence::getIsCloverRPDefenceUse(2, true));
    EXPECT_FALSE(reopened()->getBoolForKey("CloverRPDefence_first", true));
}

}  // namespace

namespace {

TEST_F(ClassSelectChecks, ATicketUpdateRefreshesTheChannelItemsOnScreen) {
    cStringTable::sharedClass()->setText("s1677", "b%d");
    cClassSelectScene* scene = enterChannels();
    ASSERT_NE(scene, nullptr);
    auto items = seedItems(scene);
    ASSERT_TRUE(items.count(1));
    std::vector<char> body(44, 0);
    const int32_t business = 9;
    std::memcpy(body.data(), &business, 4);
    receive(netid::CSC_UPDATE_INSTANT_ITEM, body);
    EXPECT_EQ(+me()->BusinessTicketCount, 9);
    EXPECT_EQ(label(items[1], "<_text>myticket"), "b9");
}

}  // namespace

#include "screens/ClassSelect/AutoMatchGuidePopup.h"

namespace {

TEST_F(ClassSelectChecks, TheGuideMarksOnlyAKnownClassAndRanksWithoutAnUpdateTimeShowNoNumber) {
    ASSERT_NE(enterChannels(), nullptr);
    cStringTable::sharedClass()->setText("v66_1210", "no. ##MyRank##");
    cStringTable::sharedClass()->setText("v66_1211", "top ##MyRank##%");
    cGlobal* g = cGlobal::sharedClass();
    g->setAutoMatchingClass(5);
    AutoMatchGuidePopup* other = AutoMatchGuidePopup::node();
    ASSERT_NE(other, nullptr);
    for (const char* name : {"<scene>my_economy", "<scene>my_business", "<scene>my_first", "<scene>first_image"})
        EXPECT_FALSE(visible(other, name)) << name;
    g->setAutoMatchingClass(1);
    me()->weekRankScore = 10;
    g->setMyUpdateDateTime(0);
    AutoMatchGuidePopup* guide = AutoMatchGuidePopup::node();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(visible(guide, "<scene>my_business"));
    EXPECT_TRUE(visible(guide, "<scene>business_image"));
    EXPECT_FALSE(visible(guide, "<scene>my_economy"));
    EXPECT_TRUE(visible(guide, "<text>my_ranking_NoNum"));
    EXPECT_FALSE(visible(guide, "<text>my_ranking_num"));
    EXPECT_EQ(AutoMatchGuidePopup::rankText(1000, 5000), "no. 1000");
    EXPECT_EQ(AutoMatchGuidePopup::rankText(1001, 200000), "top 1%");
    EXPECT_EQ(AutoMatchGuidePopup::rankText(3000, 2000), "top 100%");
}

}  // namespace
