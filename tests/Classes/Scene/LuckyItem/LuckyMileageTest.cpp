// The lucky-mileage gauge: its steps from the options, the queued gains, a play over a small
// gauge layout on the virtual clock, the best affordable item in the box, and the mileage shop's
// purchase at the loopback peer.
#include <cstdint>
#include <cstring>
#include <vector>

#include "Classes/Scene/LuckyItem/LuckyItemSceneFixture.h"

#include "screens/LuckyItem/cLuckyMileagePopup.h"
#include "screens/LuckyItem/cLuckyMileageSystem.h"
#include "model/Account/cGlobal.h"
#include "support/LayerLinks.h"
#include "model/Data/ItemRecords.h"
#include "screens/Common/cMessageBox.h"
#include "engine/Scheduler.h"

namespace {

using namespace luckyscenetest;

// Drives the account-wide gauge object through a lobby with a made-up layout file, so that steps,
// bars and counts can be checked without real assets. Points travel from the player's record into
// the gauge by an update, gains are queued on top of them, and a play then runs the queue as
// actions on a panel that the scheduler moves on. The gauge must be initialised after its layout
// file and strings are in place, and again after the options change, because the step size is
// worked out there. The shop tests share the same player points but go through item rows and a
// popup, and end at the message the peer received.
class LuckyMileage : public LuckyItemScene {
protected:
    void SetUp() override {
        LuckyItemScene::SetUp();
        cStringTable::sharedClass()->setEntries({{"s4748", "x%d"}, {"s4749", "+%d"}});
        root.put(cLuckyMileageSystem::kFile,
                 file({multi("gauge_panel", {layerTrack("<_layer>mileage_gauge"), textTrack("<_text>mileage_number"),
                                             layerTrack("<_layer>mileage_box")}),
                       multi("mileage_gauge_ani", {boundTrack()}), multi("mileage_gauge2_ani", {boundTrack()}),
                       multi("Success", {boundTrack()}), multi("mileage_alert", {textTrack("<text>number")}),
                       multi("mileage_popup", {layerTrack("<layer>item1"), textTrack("<text>item1"), layerTrack("<layer>item2"),
                                               textTrack("<text>item2"), sceneTrack("<btn>mileage1"), sceneTrack("<btn>mileage2"),
                                               sceneTrack("<btn>close")})}));
        // The gauge is a shared object that outlives a single test, so each test initialises it
        // again before using it.
        mileage = cLuckyMileageSystem::sharedClass();
        mileage->Init();
    }
    // Writes a full option table in which just the gauge size (index 114) and the number of steps
    // (index 115) are set, then loads it through the real loader. The second initialisation at the
    // end is what makes the gauge take the new values. An assertion that fails in here leaves this
    // helper but not the calling test.
    void setOptions(int64_t size, int64_t bonuses) {
        std::vector<int64_t> options(GlobalDataManager::kOptionCount, 0);
        options[114] = size;
        options[115] = bonuses;
        root.putRecords("Data/Option.dat", options);
        ASSERT_TRUE(optionData.LoadOptionData("Data/Option.dat"));
        optionData.RestoreOptionData();
        inv->setGlobalDataManager(&optionData);
        mileage->Init();
    }
    // The gauge works on its own copy of the points, so setting the player's record has no effect
    // on it until the update that follows.
    void points(int64_t value) {
        me()->tLuckyMileage = value;
        mileage->UpdateLuckyMileage();
    }
    // Shop items of category 12 with their prices, in display order.
    void shopItems(const std::vector<std::pair<int, double>>& items) {
        // The card row comes first but is given no shop category here, so it must not count when
        // an item's position in the shop is worked out.
        std::vector<_ITEM_INFO> rows{itemRow(kCard, 2, 7)};
        int order = 1;
        for (const auto& [id, price] : items) {
            _ITEM_INFO r = itemRow(id, 6);
            r.category = cLuckyMileageSystem::kShopCategory;
            r.isOnSale = 1;
            r.displayOrder = order++;
            r.sellPrice = price;
            rows.push_back(r);
        }
        putItems(rows);
        gDataFileMan->setShopCategoryInfo({{cLuckyMileageSystem::kShopCategory, {}}});
    }
    static std::string number(CCZqUILayer* layer) {
        CCZqFont* f = layer->getControlAsCCZqFont("<_text>mileage_number");
        return f ? f->getText().c_str() : "";
    }
    // Moves the clock in small frames instead of one jump, so that chained actions start and end
    // in turn as they would on screen. Adding up floats can cost or gain a frame of 0.025 s, which
    // is why the checks sit a little after the moments they look for.
    static void advance(float seconds) {
        for (float t = 0; t < seconds; t += 0.025f) engine::Director::getInstance()->getScheduler()->update(0.025f);
    }
    static LUCKYMILEAGE_INFO gain(int points, int grade = 0, int kind = 0) {
        LUCKYMILEAGE_INFO info{};
        info.luckyMileageGrade = static_cast<uint8_t>(grade);
        info.luckyMileageKind = static_cast<uint8_t>(kind);
        info.luckyMileage = points;
        return info;
    }

    cLuckyMileageSystem* mileage = nullptr;
};

// A size of 0 discards the valid count of 20 as well: keeping it would give 1500 / 20 = 75 per
// step, not 150.
TEST_F(LuckyMileage, StepsComeFromTheOptionsAndFallBackWhenEitherIsZero) {
    setOptions(0, 20);
    EXPECT_EQ(mileage->getStep(), 150);  // the gauge of 1500 in the 10 steps they fall back to
    // The gauge panel draws the bonus count and the bar's fill.
    CCZqUILayer* layer = CCZqUILayer::simpleUI(cLuckyMileageSystem::kFile, "gauge_panel");
    ASSERT_NE(layer, nullptr);
    lobby->addChild(layer);
    // Finds the sprite anew on each call, so the check stays valid even if an update of the panel
    // replaces it.
    const auto bar = [layer]() -> CCZqSprite* {
        engine::Node* gauge = layer->getControl("<_layer>mileage_gauge");
        return gauge ? dynamic_cast<CCZqSprite*>(gauge->getChildByTag(cLuckyMileageSystem::kGaugeTag)) : nullptr;
    };
    // With a step of 150, 1499 points are 9 whole steps and 149 left over. Exactly 1500 shows a
    // full bar and not an empty eleventh step. The value 0x100000000 + 5 would shrink to 5 if it
    // were cut to 32 bits, so it proves that the limit is applied to the wide value; a negative
    // value counts as 0.
    const struct {
        int64_t points;
        int bonus;
        float fraction;
    } cases[] = {{0, 0, 0.0f}, {1499, 9, 149.0f / 150.0f}, {1500, 10, 1.0f}, {0x100000000LL + 5, 10, 1.0f}, {-40, 0, 0.0f}};
    for (const auto& c : cases) {
        points(c.points);
        mileage->UpdateGauge(layer);
        EXPECT_EQ(number(layer), "x" + std::to_string(c.bonus)) << c.points;
        ASSERT_NE(bar(), nullptr) << c.points;
        EXPECT_NEAR(bar()->aniGetProgressRatio(), c.fraction, 1e-4) << c.points;
    }
    setOptions(1000, 4);
    EXPECT_EQ(mileage->getStep(), 250);
}

// Each gain starts where the one queued before it ends, not at the player's points: 100 + 200 =
// 300, which is 2 steps of 150. Then 300 + 1400 = 1700 is cut to 1500, and nothing can be added
// after that.
TEST_F(LuckyMileage, GainsQueueOneAfterAnotherAndAFullGaugeTakesNoMore) {
    points(100);
    mileage->AddLuckyMileageInfo(gain(200));
    mileage->AddLuckyMileageInfo(gain(1400));
    mileage->AddLuckyMileageInfo(gain(50));
    ASSERT_EQ(mileage->getGaugeQueue().size(), 2u) << "the third starts on a full gauge";
    EXPECT_EQ(mileage->getGaugeQueue()[0].fromPoints, 100);
    EXPECT_EQ(mileage->getGaugeQueue()[0].toPoints, 300);
    EXPECT_EQ(mileage->getGaugeQueue()[0].toBonus, 2);
    EXPECT_EQ(mileage->getGaugeQueue()[1].fromPoints, 300);
    EXPECT_EQ(mileage->getGaugeQueue()[1].toPoints, 1500);
    EXPECT_FLOAT_EQ(mileage->getGaugeQueue()[1].toFraction, 1.0f);
}

// The count on the panel rises when a fill reaches a step's end, here at 150 and 300 points, and
// not at the start of the play. The timeline is fill 0.4, stack 0.5, fill 0.4, stack 0.5, fill
// 0.4, which adds up to 2.2 s.
TEST_F(LuckyMileage, APlayStacksUpPerCrossedStepThenEndsWithItsGradeEffectAndAlert) {
    points(100);
    mileage->AddLuckyMileageInfo(gain(250, 1, 0));  // 100 → 350: two steps crossed
    CCZqUILayer* layer = CCZqUILayer::simpleUI(cLuckyMileageSystem::kFile, "gauge_panel");
    ASSERT_NE(layer, nullptr);
    lobby->addChild(layer);
    mileage->PlayGauge(layer);
    EXPECT_GT(layer->getNumberOfRunningActions(), 0u) << "the play's steps run on the panel";
    EXPECT_EQ(number(layer), "x0");
    engine::Node* gauge = layer->getControl("<_layer>mileage_gauge");
    ASSERT_NE(gauge->getChildByTag(cLuckyMileageSystem::kGaugeTag), nullptr);
    // Fills of 0.4 s, stack-ups of the 0.5 s sprite: stacks at 0.4 and 1.3 s, the end at 2.2 s.
    advance(0.45f);
    // 0.45 s in, the first fill has just ended; the next check comes at 1.4 s, after the second at
    // 1.3 s, and the one for the grade effect at 2.3 s.
    EXPECT_EQ(number(layer), "x1");
    advance(0.95f);
    EXPECT_EQ(number(layer), "x2");
    advance(0.9f);
    EXPECT_NE(gauge->getChildByTag(cLuckyMileageSystem::kGradeEffectTag), nullptr);
    advance(1.5f);
    EXPECT_EQ(layer->getNumberOfRunningActions(), 0u) << "the play is over";
    EXPECT_TRUE(mileage->getGaugeQueue().empty());
    // A gain of kind 1 shows its alert with the kind's option value.
    mileage->AddLuckyMileageInfo(gain(10, 0, 1));
    // Ten points cross no step, so this play is a single fill with no stack-up before its end.
    mileage->AutoPlayGauge(layer);
    advance(0.25f);  // played on its own, the fill takes 0.2 s: the end shows the alert
    auto* alert = dynamic_cast<CCZqUILayer*>(gauge->getChildByTag(cLuckyMileageSystem::kAlertTag));
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(std::string(alert->getControlAsCCZqFont("<text>number")->getText().c_str()), "+0");
    advance(1.0f);
    EXPECT_EQ(layer->getNumberOfRunningActions(), 0u);
    // A new points value during a play cancels it.
    mileage->AddLuckyMileageInfo(gain(10));
    mileage->PlayGauge(layer);
    // The update arrives before any time has passed, so the queue is emptied by the cancelling and
    // not by a play that ran out.
    points(500);
    EXPECT_TRUE(mileage->getGaugeQueue().empty());
}

// With 500 points the 900 item is out of reach and two items tie at 300. The index counts from 0
// in display order, so 8103 is at 2. With 99 points even the cheapest item, at 100, is too dear
// and the result is null.
TEST_F(LuckyMileage, TheBoxShowsTheDearestAffordableItemTheLaterOfEqualPrices) {
    shopItems({{8101, 100}, {8102, 300}, {8103, 300}, {8104, 900}});
    int index = -1;
    const _ITEM_INFO* best = cLuckyMileageSystem::BestAffordableItem(500, &index);
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(best->itemInfoUID, 8103);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(cLuckyMileageSystem::BestAffordableItem(99), nullptr);
}

// The confirmation's yes button is also handled by the shop popup, so the test sends all three
// commands to the same object.
TEST_F(LuckyMileage, TheShopBuysAnItemOnlyWithEnoughPointsAndAfterItsConfirmation) {
    shopItems({{8101, 100}, {8102, 300}});
    me()->tLuckyMileage = 200;
    cLuckyMileagePopup* shop = cLuckyMileagePopup::node();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->initLuckyMileagePopup(false));
    popups()->instantPopupCurSceneAddChild(shop, cLuckyMileagePopup::kTag, true);
    shop->OnCommand(nullptr, const_cast<char*>("<btn>mileage2"));  // 300 points: not enough
    EXPECT_EQ(popups()->getInstantPopupByTag(cLuckyMileagePopup::kConfirmTag), nullptr);
    shop->OnCommand(nullptr, const_cast<char*>("<btn>mileage1"));
    ASSERT_NE(popups()->getInstantPopupByTag(cLuckyMileagePopup::kConfirmTag), nullptr);
    shop->OnCommand(nullptr, const_cast<char*>("<btn>yesBtn"));
    EXPECT_EQ(popups()->getInstantPopupByTag(cLuckyMileagePopup::kConfirmTag), nullptr);
    // Waits for the sent messages to reach the peer; reading its list earlier could miss the
    // request.
    EXPECT_TRUE(link.flushed());
    std::vector<int32_t> bought;  // the item of each buy request (after the player number)
    for (const gamepeer::PeerMessage& m : link.peer.Received()) {
        if (m.id != 2811) continue;
        int32_t item = -1;
        // A body too short to hold an item leaves -1 in the list, so a malformed request fails the
        // comparison instead of going unnoticed.
        if (m.body.size() >= 8) std::memcpy(&item, m.body.data() + 4, 4);
        bought.push_back(item);
    }
    // Comparing the whole list also proves that the button refused for lack of points sent no
    // request.
    EXPECT_EQ(bought, std::vector<int32_t>{8101}) << "the first button's item, after its confirmation";
}

// Uses no fixture, since the test itself creates and ends the account. Ending it must also drop
// the gauge: the next access has to find a bonus of 0 and an empty queue, or one player's gains
// would show up for the next.
TEST(LuckyMileageLifetime, TheGaugeEndsWithTheAccount) {
    testsupport::LayerLinks links;
    cGlobal::sharedClass();
    cLuckyMileageSystem::sharedClass()->setCurrentBonus(3);
    cLuckyMileageSystem::sharedClass()->AddLuckyMileageInfo(LUCKYMILEAGE_INFO{});
    ASSERT_EQ(cLuckyMileageSystem::sharedClass()->getGaugeQueue().size(), 1u);
    cGlobal::purgeSharedClass();
    EXPECT_EQ(cLuckyMileageSystem::sharedClass()->getCurrentBonus(), 0);
    EXPECT_TRUE(cLuckyMileageSystem::sharedClass()->getGaugeQueue().empty());
}

}  // namespace
