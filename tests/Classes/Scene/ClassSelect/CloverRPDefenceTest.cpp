// Ranking-point protection: the switches in the settings store, the free reasons in their
// order, the refusal, the check buttons of the channel items, and the price after a lost match.
#include "ClassSelectFixture.h"
#include "model/InGame/GameOverRecords.h"
#include "screens/InGame/cInGameHelper.h"
#include "screens/ClassSelect/SeedLayerItem.h"
#include "screens/Lobby/cCloverRPDefence.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cInventory.h"
#include "model/Data/InterfaceTableRecords.h"
#include "model/Data/ItemRecords.h"

namespace classselect {
namespace {

using CloverRPDefence = ClassSelectTest;

// Buff 1 of the protection effect 9, applied.
void ownProtectionBuff(RondelItemManager& tables, const testsupport::TempDir& folder) {
    // Every field but the two set below stays zero, so the buff code, which the owned buff
    // repeats, and the effect type are all that this row brings to the table.
    _BUFF_SYSTEM_DATA_INFO row = datatest::zeroed<_BUFF_SYSTEM_DATA_INFO>();
    row.BuffCD = 1;
    row.BuffEffectType = 9;
    // A folder searched for this one file: a content root would reset the fixture's search paths.
    folder.write("Data/BuffTable.dat", datatest::ContentRoot::bytesOf(std::vector<_BUFF_SYSTEM_DATA_INFO>{row}));
    ZqFileUtils::AddSearchPath(folder.path().c_str());
    ZqFileUtils::ClearSearchPath();
    // A failed ASSERT leaves this helper but not the test that called it, which then runs on
    // without the buff.
    ASSERT_TRUE(tables.LoadBuffTable("Data/BuffTable.dat"));
    // The owned buff points at the table row through BuffCD 1, so the table is loaded first. One
    // remaining use and an expiry 100 seconds after kEleven keep it alive at the time these tests
    // run.
    BUFF_SYSTEM_INFO owned;
    owned.BuffCD = 1;
    owned.RemainCount = 1;
    owned.ExpireDate = kEleven + 100;
    cBuffSystemManager::sharedClass()->AddBuffSystemInfo(&owned);
}

// Appends one event to the inventory's list and removes nothing, so a caller that wants a single
// event has to empty the list first.
void addEvent(int kind, int64_t start, int64_t end) {
    _EVENT_INFO_CL event{};
    event.KIND = kind;
    event.START_DATETIME = start;
    event.END_DATETIME = end;
    cGlobal::sharedClass()->getInventory()->AddEventInfo(&event);
}

TEST_F(CloverRPDefence, SwitchesAreStoredPerChannelAndTheEasySeedNoLongerMovesTheJackpotOne) {
    cCloverRPDefence::setIsCloverRPDefenceUse(4, true);
    engine::UserDefault* again = reopened();
    // The default passed to getBoolForKey is the opposite of the expected value, so a key that was
    // not written fails the check instead of passing by accident.
    EXPECT_TRUE(again->getBoolForKey("CloverRPDefence_VIP", false));
    EXPECT_FALSE(again->getBoolForKey("CloverRPDefence_easy", false));
    EXPECT_TRUE(cCloverRPDefence::getIsCloverRPDefenceUse(4, false));
    EXPECT_FALSE(cCloverRPDefence::getIsCloverRPDefenceUse(3, false));

    // The second round swaps the two switches. Each channel has to keep its own key: 3 goes to the
    // easy one and 4 to the VIP one, and neither write may leak into the other.
    cCloverRPDefence::setIsCloverRPDefenceUse(3, true);
    cCloverRPDefence::setIsCloverRPDefenceUse(4, false);
    again = reopened();
    EXPECT_TRUE(again->getBoolForKey("CloverRPDefence_easy", false));
    // The default is true here, so a false answer proves that switching off stores a value and
    // does not rely on a missing key.
    EXPECT_FALSE(again->getBoolForKey("CloverRPDefence_VIP", true));

    // Seed 7 may be written but always reads off; with the feature off every write stores off.
    cCloverRPDefence::setIsCloverRPDefenceUse(7, true);
    EXPECT_TRUE(reopened()->getBoolForKey("CloverRPDefence_all", false));
    EXPECT_FALSE(cCloverRPDefence::getIsCloverRPDefenceUse(7, false));
    feature(LOCALIZE_WEND_FUNCID_SOCIAL_POINT_RP_DEFENCE, false);
    cCloverRPDefence::setIsCloverRPDefenceUse(1, true);
    // The call asked for true, and the default is true as well, so false can only come from a
    // stored off.
    EXPECT_FALSE(reopened()->getBoolForKey("CloverRPDefence_business", true));
    EXPECT_TRUE(cCloverRPDefence::getIsCloverUse());
}

TEST_F(CloverRPDefence, FreeReasonsComeInTheirOrderAndTheEventHoldsBothEnds) {
    // Moving the limit from 20 to 19 is enough to lose the newbie reason, which pins the
    // comparison at its edge: a player exactly at the limit still counts as new.
    NEWBIE_MAX_LEVEL = 20;
    EXPECT_EQ(cCloverRPDefence::checkFreeRPDefence(0), cCloverRPDefence::FREE_NEWBIE);
    NEWBIE_MAX_LEVEL = 19;
    EXPECT_EQ(cCloverRPDefence::checkFreeRPDefence(0), cCloverRPDefence::FREE_NONE);

    // The limit stays at 19 for these rows, so the newbie reason cannot hide the event. The times
    // are offsets from kEleven, the moment at which the check runs, and each end is tried on both
    // sides.
    const struct {
        int64_t start, end;
        int reason;
    } events[] = {
        {kEleven - 10, kEleven, cCloverRPDefence::FREE_EVENT},      // ends now: still free
        {kEleven, kEleven + 10, cCloverRPDefence::FREE_EVENT},      // starts now
        {kEleven - 10, kEleven - 1, cCloverRPDefence::FREE_NONE},   // over
        {kEleven + 1, kEleven + 10, cCloverRPDefence::FREE_NONE},   // to come
    };
    for (const auto& e : events) {
        // The trace shows the start offset: -10, 0, -10 and 1. Rows one and three print the same
        // number and differ in their end time.
        SCOPED_TRACE(e.start - kEleven);
        // Without emptying the list, the first row's event, which is still valid at its closing
        // second, would make the third and fourth rows free too.
        cGlobal::sharedClass()->getInventory()->setEventInfo({});
        addEvent(101, e.start, e.end);
        EXPECT_EQ(cCloverRPDefence::checkFreeRPDefence(2), e.reason);
    }

    // A protection buff comes before the event.
    ownProtectionBuff(tables, settingsDir);
    EXPECT_EQ(cCloverRPDefence::checkFreeRPDefence(2), cCloverRPDefence::FREE_BUFF);
}

TEST_F(CloverRPDefence, ANewPlayerPressingTheOffBoxSeesTheRefusalAndNothingIsStored) {
    // The limit is raised before the channels are entered, so the item is built while the player
    // already counts as new. It has to show the off box in that state.
    NEWBIE_MAX_LEVEL = 20;
    cClassSelectScene* scene = enterChannels();
    ASSERT_NE(scene, nullptr);
    auto* econo = dynamic_cast<CCZqUILayer*>(scene->GetSeedButton(0));
    ASSERT_NE(econo, nullptr);
    EXPECT_TRUE(visible(econo, "<_btn>check_off_econo"));
    EXPECT_FALSE(visible(econo, "<_btn>check_on_econo"));

    // OnCommand takes a mutable char pointer, hence the cast. The string is a literal, so a
    // handler must not write into it.
    scene->OnCommand(nullptr, const_cast<char*>("<_btn>check_off_econo"));
    // Comparing the whole list checks two things at once: the refusal has the newbie text, and
    // exactly one box was opened.
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"v62_gs0001"});
    EXPECT_FALSE(reopened()->getBoolForKey("CloverRPDefence_econo", false));
    EXPECT_TRUE(visible(econo, "<_btn>check_off_econo"));

    // Not free: the press switches protection on and flips the boxes and clover texts.
    NEWBIE_MAX_LEVEL = 5;
    // The same command on the same scene now has the opposite result, because the free reason is
    // looked up at the press and not remembered from when the item was built.
    scene->OnCommand(nullptr, const_cast<char*>("<_btn>check_off_econo"));
    EXPECT_TRUE(reopened()->getBoolForKey("CloverRPDefence_econo", false));
    EXPECT_TRUE(visible(econo, "<_btn>check_on_econo"));
    EXPECT_FALSE(visible(econo, "<_btn>check_off_econo"));
    EXPECT_TRUE(visible(econo, "<_scene>ecotext_clover_on"));
    EXPECT_FALSE(visible(econo, "<_scene>ecotext_clover_off"));

    // A stored switch that became free is cleared when read for a request.
    ownProtectionBuff(tables, settingsDir);
    // The order of these two reads matters. With false as the last argument the stored switch
    // comes back unchanged although the buff makes protection free; with true the read clears it,
    // so a plain read afterwards would no longer find it on.
    EXPECT_TRUE(cCloverRPDefence::getIsCloverRPDefenceUse(0, false));
    EXPECT_FALSE(cCloverRPDefence::getIsCloverRPDefenceUse(0, true));
    EXPECT_FALSE(reopened()->getBoolForKey("CloverRPDefence_econo", true));
    // A true result means that the press is refused. The text differs from the newbie one, so the
    // message follows the free reason; back() picks the newest box, since the earlier refusal may
    // still be listed.
    EXPECT_TRUE(cCloverRPDefence::checkError(true, 0, true));
    EXPECT_EQ(boxTexts().back(), "v62_gs0002");
}

TEST_F(CloverRPDefence, CheckBoxesFollowTheStoredSwitchAndTheFeature) {
    // The switch is stored before the scene is entered, so the on box and its texts have to come
    // from the store and not from a press.
    store()->setBoolForKey("CloverRPDefence_business", true);
    cClassSelectScene* scene = enterChannels();
    ASSERT_NE(scene, nullptr);
    auto* business = dynamic_cast<CCZqUILayer*>(scene->GetSeedButton(1));
    ASSERT_NE(business, nullptr);
    EXPECT_TRUE(visible(business, "<_btn>check_on_business"));
    EXPECT_FALSE(visible(business, "<_btn>check_off_business"));
    EXPECT_TRUE(visible(business, "<_text>ecotext_3"));
    EXPECT_FALSE(visible(business, "<_text>ecotext_1"));

    feature(LOCALIZE_WEND_FUNCID_SOCIAL_POINT_RP_DEFENCE, false);
    // The item is already on screen when the feature goes off, so its layer is passed in directly
    // to be redrawn for channel 1. Both boxes have to vanish, whatever the stored switch says.
    cCloverRPDefence::setIsVisibelCheckCloverRPDefence(business, nullptr, 1);
    EXPECT_FALSE(visible(business, "<_btn>check_on_business"));
    EXPECT_FALSE(visible(business, "<_btn>check_off_business"));
    EXPECT_TRUE(visible(business, "<_scene>ecotext_clover"));  // every tag but 3 and 4
    EXPECT_FALSE(visible(business, "<_scene>ecotext_clover_off"));
    EXPECT_TRUE(visible(business, "<_text>ecotext_1"));
    EXPECT_FALSE(visible(business, "<_text>ecotext_3"));
}

// Builds the result row of a lost match. Lost points are negative, and the remaining fields are
// zero so that they add nothing to the price.
GAMEOVERUSERINFO lostRow(int64_t atStake) {
    GAMEOVERUSERINFO row{};
    row.userUID = 77;
    row.iRankScoreShield = atStake;
    row.bRPShieldInsuranceUse = 1;
    return row;
}

TEST_F(CloverRPDefence, ProtectionIsPricedInCloversOrInGold) {
    // One clover covers 100 points, and gold is charged in steps of 100. The player brought two
    // clovers into the match, which caps what can be paid in the clover cases.
    GAMELOSE_RP_VALUE = 100;
    USERINFO inGame = *me();
    inGame.sPoint = 2;
    cInGameHelper::sharedClass()->SetPlayerInfo(0, &inGame);

    // With the feature on, 250 points need ceil(250 / 100) = 3 clovers, but two are held, so the
    // price stops at 2 and 50 points stay uncovered. In gold there is no such cap. The last row
    // shows that a positive amount is priced by its size: ceil(100 / 100) × 100 = 100.
    const struct {
        bool featureOn;
        int64_t atStake;
        int64_t price, saved, notCovered;
    } cases[] = {
        {true, -250, 2, 200, 50},   // two clovers cover 200 of 250
        {true, -150, 2, 150, 0},    // ceil(150 / 100) = 2, held
        {true, 0, 0, 0, 0},
        {false, -250, 300, 250, 0},  // ceil(250 / 100) × 100 gold
        {false, 100, 100, 100, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.atStake);
        feature(LOCALIZE_WEND_FUNCID_SOCIAL_POINT_RP_DEFENCE, c.featureOn);
        _stRPDefenceValue value;
        value.set(lostRow(c.atStake));
        EXPECT_EQ(value.getCurrencyValue(), c.price);
        EXPECT_EQ(value.getRPDefenceScore(), c.saved);
        EXPECT_EQ(value.getNotRPDefenceScore(), c.notCovered);
        EXPECT_EQ(value.shieldInsuranceUse, 1);
    }

    // Free protection costs nothing and is always offered.
    NEWBIE_MAX_LEVEL = 20;
    // The loop ended with the feature off, so it is switched on again here. Two clovers would
    // leave 50 of the 250 points uncovered; the free reason lifts that cap as well as the price.
    feature(LOCALIZE_WEND_FUNCID_SOCIAL_POINT_RP_DEFENCE, true);
    _stRPDefenceValue free;
    free.set(lostRow(-250));
    EXPECT_EQ(free.getCurrencyValue(), 0);
    EXPECT_EQ(free.getNotRPDefenceScore(), 0);
    EXPECT_TRUE(free.isShow());
}

TEST_F(CloverRPDefence, TheChampionEventDiscountsTheGoldPriceAndMakesCloversFree) {
    GAMELOSE_RP_VALUE = 100;
    USERINFO inGame = *me();
    inGame.sPoint = 2;
    cInGameHelper::sharedClass()->SetPlayerInfo(0, &inGame);
    cGlobal* g = cGlobal::sharedClass();
    g->setSelectSeedType(6);
    // The discount applies after rounding up: 250 points cost 300, less 10 percent is 270; 50
    // points cost 100, less 25 percent is 75. An event of 0 percent leaves gold at 300 yet still
    // makes clovers free, so the clover rule depends on the event and not on its percentage.
    const struct {
        int percent;
        int64_t atStake;
        int64_t gold;
    } cases[] = {{10, -250, 270}, {25, -50, 75}, {0, -250, 300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        g->setChampionLeagueEventValue(0, stChampionLeagueEventValue{{0, 1, c.percent}});
        // The event value is set first and then checked, in each round, before any price is
        // computed from it.
        cDataFileManager::sharedClass()->checkChampionLeagueEvent();
        feature(LOCALIZE_WEND_FUNCID_SOCIAL_POINT_RP_DEFENCE, false);
        _stRPDefenceValue gold;
        gold.set(lostRow(c.atStake));
        EXPECT_EQ(gold.getCurrencyValue(), c.gold);
        feature(LOCALIZE_WEND_FUNCID_SOCIAL_POINT_RP_DEFENCE, true);
        _stRPDefenceValue clovers;
        clovers.set(lostRow(c.atStake));
        EXPECT_EQ(clovers.getCurrencyValue(), 0);
        EXPECT_EQ(clovers.getNotRPDefenceScore(), 0);
    }
    // Another channel's seed, or no champion event, pays in full.
    g->clearChampionLeagueEventValues();
    cDataFileManager::sharedClass()->checkChampionLeagueEvent();
    feature(LOCALIZE_WEND_FUNCID_SOCIAL_POINT_RP_DEFENCE, false);
    _stRPDefenceValue full;
    full.set(lostRow(-250));
    EXPECT_EQ(full.getCurrencyValue(), 300);
}

TEST_F(CloverRPDefence, ANonPositiveCloverValueIsNeverDividedByAndHidesTheOffer) {
    feature(LOCALIZE_WEND_FUNCID_SOCIAL_POINT_RP_DEFENCE, true);
    // Zero would divide by zero, and -5 would turn the price negative. Both have to give a price
    // of 0 and no offer, unlike free protection, which also costs 0 but is shown; the price alone
    // does not decide isShow.
    for (int value : {0, -5}) {
        GAMELOSE_RP_VALUE = value;
        _stRPDefenceValue price;
        price.set(lostRow(-250));
        EXPECT_EQ(price.getCurrencyValue(), 0);
        EXPECT_FALSE(price.isShow());
    }
}

TEST_F(CloverRPDefence, WithoutAMatchTheRecordIsZero) {
    // No lost row is set in this test, so the record has to come back with zeros that callers can
    // read without a check.
    const _stRPDefenceValue value = cCloverRPDefence::getRPDefenceValue();
    EXPECT_EQ(value.rankScoreShield, 0);
    EXPECT_EQ(value.getCurrencyValue(), 0);
}

}  // namespace
}  // namespace classselect
