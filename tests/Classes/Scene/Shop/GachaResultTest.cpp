// The result of a draw of several lucky items over the lucky-item scene: pages of five, the
// capsule places, opening one or all, the finish buttons, the time-line bonus offer and the share
// whose requests follow the picture post's success, and the gauge after a reconnect.
#include <cstring>
#include <string>
#include <vector>

#include "Classes/Scene/LuckyItem/LuckyItemSceneFixture.h"
#include "screens/Platform/CQuillstarCallBack.h"
#include "ui/CCZqMenuItemSpriteEx.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "screens/LuckyItem/cLuckyItemInfoPopup.h"
#include "screens/LuckyItem/cLuckyMileageSystem.h"
#include "screens/Shop/cGotoShopPopUp.h"
#include "screens/Shop/cGachaResult.h"
#include "model/Account/SocialRecords.h"
#include "model/Data/cDataFileManager.h"

namespace {

using namespace luckyscenetest;

constexpr int kGradeFour = 704;

// Shows the lucky-item scene with a set of skills and opens results directly on it, so no draw
// request or answer is needed to reach the popup.
class GachaResultTest : public LuckyItemScene {
protected:
    void SetUp() override {
        LuckyItemScene::SetUp();
        _SKILL_UID_INFO plain = skillRow(kPlain, 1, 0, 11);
        plain.MaxEnchantNum = 10;
        _SKILL_UID_INFO prize = skillRow(kCoinPrize, 0);
        prize.skillKind = 2;  // bought with paid currency
        putSkills({plain, skillRow(kOther, 2, 0, 21), skillRow(kSameGroup, 3, 0, 12), skillRow(kGradeFour, 4, 0, 11), prize});
        // With all three chance options at 0 the openings do not depend on luck.
        for (int option : {23, 24, 25}) gDataFileMan->setClientOption(0, option);
        showLucky();
    }
    // Entry i gets the uid 800 + i, so draw(11) holds 800 to 810 and a test can tell which entry a
    // popup shows. Null when no result popup opened.
    cGachaResult* draw(int count, int skill = kPlain) {
        std::vector<OWNED_SKILL_INFO> items;
        items.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) items.push_back(record(800 + i, skill));
        lucky->ShowGachaResult(2, items, false);
        return dynamic_cast<cGachaResult*>(popups()->getInstantPopupByTag(cGachaResult::kTag));
    }
    void frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) engine::Director::getInstance()->mainLoop(dt);
    }
    // The mileage gauge of the result, or null.
    static engine::Node* gauge(cGachaResult* result) {
        engine::Node* place = result->getControl("<layer>mileage");
        return place ? place->getChildByTag(cGachaResult::kMileageTag) : nullptr;
    }
    // One small gain waits in the mileage queue: its play (fill, end, finish) takes about 1.1 s,
    // half of it when played on its own.
    static void queueSmallGain() {
        cLuckyMileageSystem* mileage = cLuckyMileageSystem::sharedClass();
        // Emptied first, so the length of the play depends on this one gain of 10 alone.
        mileage->ClearLuckyMileageInfo();
        LUCKYMILEAGE_INFO gain{};
        gain.luckyMileage = 10;
        mileage->AddLuckyMileageInfo(gain);
    }
    static bool shown(cGachaResult* result, const char* name) {
        engine::Node* control = result->getControl(name);
        return control && control->isVisible();
    }
    // Null can mean that there is no page yet, no such place, or no child with that tag.
    static engine::Node* placeChild(cGachaResult* result, int place, int tag) {
        CCZqUILayerEx* page = result->getPage();
        engine::Node* layer = page ? page->getControl(("<_layer>" + std::to_string(place)).c_str()) : nullptr;
        return layer ? layer->getChildByTag(tag) : nullptr;
    }
    // Adds an event that lets a result offer its bonus, provided the drawn items qualify. The list
    // is global and shared by later results of the same test.
    void addTimeLineEvent(int64_t seq) {
        OWNED_TIMELINE_EVENT event{};
        event.eventSeq = seq;
        event.timelineKind = cGachaResult::kTimeLineKind;
        event.showEventDialog = 1;
        event.rewardPaid = 1;
        event.rewardLimitPerDay = 3;
        cGlobal::sharedClass()->AddTimeLineEvent(event);
    }
    // The received messages are not cleared between calls, so the number covers the whole test so
    // far; loops have to expect a running total. The flush makes 0 mean that nothing was sent.
    int count(int id) {
        EXPECT_TRUE(link.flushed());
        int n = 0;
        for (const gamepeer::PeerMessage& m : link.peer.Received())
            if (m.id == id) ++n;
        return n;
    }
    // A member, so the global event list is emptied when the fixture object is destroyed. That is
    // after TearDown, and also happens when an ASSERT ended the test early.
    testsupport::AtScopeEnd events{[] { cGlobal::sharedClass()->ClearTimeLineEventList(); }};
};

TEST_F(GachaResultTest, ElevenItemsShowPagesOfFiveFiveAndOneWithNextThenTheFinishButtons) {
    cGachaResult* result = draw(11);
    ASSERT_NE(result, nullptr);
    // The start animation plays the five-capsule effect.
    auto* start = dynamic_cast<CCZqSprite*>(result->getChildByTag(cGachaResult::kStartEffectTag));
    ASSERT_NE(start, nullptr);
    ASSERT_EQ(start->aniGetDrawingType(), CCZqSprite::kDrawingTypeMultiScene);
    EXPECT_STREQ(start->getMultiSceneName(start->aniGetDrawingNo()), "Start_Effect_Premium5");
    frames(8);
    // Eleven items split into pages of 5, 5 and 1.
    for (const int expected : {5, 5, 1}) {
        ASSERT_EQ(result->getPageCount(), expected);
        ASSERT_NE(result->getPage(), nullptr);
        for (int place = 1; place <= expected; ++place)
            EXPECT_NE(placeChild(result, place, cGachaResult::kCapsuleTag), nullptr) << "a closed capsule in place " << place;
        ASSERT_TRUE(result->sendCommand("<btn>open"));
        // These 1.2 s cover the openings and the appearance of the buttons that follow them.
        frames(12);
        for (int place = 1; place <= expected; ++place)
            EXPECT_EQ(placeChild(result, place, cGachaResult::kCapsuleTag), nullptr) << "opened: place " << place;
        // Only the last page holds a single item here, so its size is enough to recognise it.
        const bool last = expected == 1;
        EXPECT_EQ(shown(result, "<btn>next"), !last);
        EXPECT_EQ(shown(result, "<btn>ok"), last);
        EXPECT_EQ(shown(result, "<btn>again"), last);
        EXPECT_EQ(shown(result, "<btn>again2"), last);
        if (!last) { ASSERT_TRUE(result->sendCommand("<btn>next")); }
        frames(3);
    }
    // Leaving through ok closes the popup over the next frames, not at once.
    ASSERT_TRUE(result->sendCommand("<btn>ok"));
    frames(5);
    EXPECT_EQ(popups()->getInstantPopupByTag(cGachaResult::kTag), nullptr);
}

TEST_F(GachaResultTest, AnEntryOpensInPlaceIndexPlusOneModFiveWithZeroAsFive) {
    // Seven items give pages of 5 and 2. Entry 4 goes to place 5 because (4 + 1) mod 5 is 0, and
    // entry 5 goes to place 1 because (5 + 1) mod 5 is 1.
    cGachaResult* result = draw(7);
    ASSERT_NE(result, nullptr);
    frames(8);
    // Entry 4 is the fifth capsule of the first page.
    ASSERT_TRUE(result->getPage()->sendCommand("<btn>LuckyItem5"));
    // No frame has run since the press: the opening effect takes the capsule's place immediately.
    EXPECT_NE(placeChild(result, 5, cGachaResult::kOpenEffectTag), nullptr);
    EXPECT_EQ(placeChild(result, 5, cGachaResult::kCapsuleTag), nullptr);
    frames(8);
    // Opening the rest one by one has to complete the page just as the open button does, which the
    // next button then shows.
    for (const char* button : {"<btn>LuckyItem1", "<btn>LuckyItem2", "<btn>LuckyItem3", "<btn>LuckyItem4"}) {
        ASSERT_TRUE(result->getPage()->sendCommand(button));
        frames(8);
    }
    frames(5);  // the next button waits 0.25 s and fades in
    EXPECT_TRUE(shown(result, "<btn>next")) << "the page is open";
    ASSERT_TRUE(result->sendCommand("<btn>next"));
    frames(2);
    // Entry 5 is the first capsule of the second page.
    ASSERT_TRUE(result->getPage()->sendCommand("<btn>LuckyItem1"));
    EXPECT_NE(placeChild(result, 1, cGachaResult::kOpenEffectTag), nullptr);
    EXPECT_EQ(placeChild(result, 1, cGachaResult::kCapsuleTag), nullptr);
}

TEST_F(GachaResultTest, ATouchSkipsTheOpeningsOfTheLastPageAndFinishesAtOnce) {
    cGachaResult* result = draw(3);
    ASSERT_NE(result, nullptr);
    result->onTouchBegan(nullptr, nullptr);  // skips the start animation
    // The touch builds the first page at once, without a frame.
    ASSERT_EQ(result->getPageCount(), 3);
    frames(3);
    ASSERT_TRUE(result->sendCommand("<btn>open"));
    // Proves that an opening is still running, so the touch below has something to skip.
    EXPECT_NE(placeChild(result, 2, cGachaResult::kOpenEffectTag), nullptr);
    ASSERT_NE(gauge(result), nullptr);
    // Queued before the touch, because finishing the last page is what starts the gauge.
    queueSmallGain();
    result->onTouchBegan(nullptr, nullptr);
    EXPECT_EQ(placeChild(result, 2, cGachaResult::kOpenEffectTag), nullptr);
    // Open-all plays the gauge on its own: done within 0.7 s.
    EXPECT_GT(gauge(result)->getNumberOfRunningActions(), 0u) << "open-all plays the gauge";
    // 0.7 s lies between the fast play of about 0.55 s and the ordinary 1.1 s, so a gauge at rest
    // now can only have played fast.
    frames(7);
    EXPECT_EQ(gauge(result)->getNumberOfRunningActions(), 0u) << "played on its own, faster";
    EXPECT_TRUE(shown(result, "<btn>ok"));
}

TEST_F(GachaResultTest, TheTimeLineBonusIsOfferedOnlyForAnItemAboveGradeThree) {
    addTimeLineEvent(77);
    // The two skills sit on either side of the limit: grade 3 gets no offer, grade 4 does. The
    // buttons exclude each other, so one of them shows in both cases.
    const struct {
        int skill;
        bool bonus;
    } cases[] = {{kSameGroup, false}, {kGradeFour, true}};
    for (const auto& c : cases) {
        cGachaResult* result = draw(2, c.skill);
        ASSERT_NE(result, nullptr);
        result->onTouchBegan(nullptr, nullptr);
        ASSERT_TRUE(result->sendCommand("<btn>open"));
        frames(12);
        EXPECT_EQ(shown(result, "<btn>timelineBonusOn"), c.bonus) << c.skill;
        EXPECT_EQ(shown(result, "<btn>timelineBonusOff"), !c.bonus) << c.skill;
        // The next result uses the same tag, so this one is taken away first.
        popups()->removeInstantPopupByTag(cGachaResult::kTag);
    }
}

TEST_F(GachaResultTest, TheShareReportsTheEventOnlyAfterThePictureWasPosted) {
    addTimeLineEvent(77);
    // The failed post comes first: the totals stay at 0 and then rise to 1. The other way round,
    // the messages of the successful post would still be counted.
    for (const bool posted : {false, true}) {
        cGachaResult* result = draw(1, kGradeFour);
        ASSERT_NE(result, nullptr);
        result->onTouchBegan(nullptr, nullptr);
        ASSERT_TRUE(result->sendCommand("<btn>open"));
        frames(12);
        ASSERT_TRUE(shown(result, "<btn>timelineBonusOn"));
        ASSERT_TRUE(result->sendCommand("<btn>timelineBonusOn"));
        EXPECT_TRUE(shown(result, "<scene>sharePopup"));
        ASSERT_TRUE(result->sendCommand("<_btn>facebookBtn"));
        frames(2);
        EXPECT_FALSE(shown(result, "<btn>timelineBonusOn")) << "the pressed bonus button goes";
        EXPECT_EQ(count(6013), 0);
        EXPECT_EQ(count(6082), 0) << "nothing before the post's answer";
        // The platform's answer is given by hand. Until this call the share has only been started,
        // which is why both counts were 0 above.
        CQuillstarCallBack::sharedClass()->onFacebookPostImage(posted, "{}");
        EXPECT_EQ(count(6013), posted ? 1 : 0);
        EXPECT_EQ(count(6082), posted ? 1 : 0);
        popups()->removeInstantPopupByTag(cGachaResult::kTag);
    }
}

TEST_F(GachaResultTest, AReconnectPlaysTheGaugeWithoutAutoPlay) {
    cGachaResult* result = draw(2);
    ASSERT_NE(result, nullptr);
    ASSERT_NE(gauge(result), nullptr);
    queueSmallGain();
    // The call goes to the scene and not to the popup, so this also checks that the reconnect
    // reaches an open result.
    scenes->getCurScene()->ReconnectAfterProcess();

    // Played in the ordinary way: still playing after 0.7 s, done by 1.2 s.
    EXPECT_GT(gauge(result)->getNumberOfRunningActions(), 0u);
    // The same 0.7 s as in the touch test, but here the play must still be running; five more
    // frames make 1.2 s, past the ordinary 1.1 s.
    frames(7);
    EXPECT_GT(gauge(result)->getNumberOfRunningActions(), 0u) << "not the faster play";
    frames(5);
    EXPECT_EQ(gauge(result)->getNumberOfRunningActions(), 0u);
}

TEST_F(GachaResultTest, AgainBuysTheRepurchaseRowOrPromptsItsShop) {
    // The record leads from draw kind 2, which draw uses, to store row 24, whose price the again
    // buttons take.
    root.putRecords("Data/Repurchase.dat", std::vector<int32_t>{2, 24});
    ASSERT_TRUE(gDataFileMan->LoadRepurchaseItemInfo("Data/Repurchase.dat"));
    _SKILL_STORE_INFO again = store(24, 0);
    // With a price of 400 the cases try one short and the exact amount, so having just enough must
    // be accepted.
    again.sellPrice = 400;
    again.currencyType = CURRENCY_GOLD;
    putStores({store(kStore, 0), again, store(kCurrencyStore, -1)});
    // Leaves room for the new item, so that only the currency decides whether a request goes out.
    me()->MaxSkillInventory = 50;
    // The first button pays with coins and the second with gold. The other currency is 0 in each
    // case, so paying from the wrong one would bring up a prompt.
    const struct {
        const char* button;
        int64_t coins, gold;
        int shop;  // -1: the request goes out
    } cases[] = {{"<btn>again", 399, 0, 2}, {"<btn>again", 400, 0, -1}, {"<btn>again2", 0, 399, CURRENCY_GOLD},
                 {"<btn>again2", 0, 400, -1}};
    // Running total of the expected requests, matching the way count works.
    int requests = 0;
    for (const auto& c : cases) {
        me()->Coin = c.coins;
        me()->Gold = c.gold;
        cGachaResult* result = draw(1);
        ASSERT_NE(result, nullptr);
        // True in the first case only; the price label needs checking just once.
        if (requests == 0 && c.coins == 399) {
            CCZqFont* price = result->getControlAsCCZqFont("<_text>again");
            ASSERT_NE(price, nullptr);
            EXPECT_EQ(std::string(price->getText().c_str()), "400");
        }
        result->onTouchBegan(nullptr, nullptr);
        // The again buttons belong to the finished state, so the single capsule is opened first.
        ASSERT_TRUE(result->sendCommand("<btn>open"));
        frames(12);
        ASSERT_TRUE(result->sendCommand(c.button));
        auto* prompt = dynamic_cast<cGotoShopPopUp*>(popups()->getInstantPopupByTag(cSceneManager::kGotoShopTag));
        EXPECT_EQ(prompt ? prompt->getCurrencyType() : -1, c.shop) << c.button << " " << c.coins << " " << c.gold;
        if (c.shop == -1) ++requests;
        EXPECT_EQ(count(2818), requests);
        popups()->removeInstantPopupByTag(cSceneManager::kGotoShopTag);
        // The result has to close in both outcomes, whether a prompt came up or the request was
        // sent.
        frames(5);
        EXPECT_EQ(popups()->getInstantPopupByTag(cGachaResult::kTag), nullptr) << "the result closes";
    }
}

TEST_F(GachaResultTest, AnOpenedItemShowsItsInformationAndPaidItemsRebuildTheirSlot) {
    cGachaResult* result = draw(2, kCoinPrize);
    ASSERT_NE(result, nullptr);
    result->onTouchBegan(nullptr, nullptr);
    ASSERT_TRUE(result->getPage()->sendCommand("<btn>LuckyItem1"));
    frames(8);
    // The same button has two meanings: the first press opened the capsule, and this one asks
    // about the opened item.
    ASSERT_TRUE(result->getPage()->sendCommand("<btn>LuckyItem1"));
    auto* info = dynamic_cast<cLuckyItemInfoPopup*>(result->getChildByTag(cGachaResult::kInfoPopupTag));
    ASSERT_NE(info, nullptr);
    // Place 1 of the first page is entry 0, so the uid is 800.
    EXPECT_EQ(val(info->getOwnedSkill().ownedSkillUID), 800);
    engine::Node* slot = result->getPage()->getControl("<_layer>LuckyItem1");
    ASSERT_NE(slot, nullptr);
    ASSERT_EQ(slot->getChildrenCount(), 1u);
    engine::Node* before = slot->getChildren().front();
    before->retain();  // keeps its address from being reused by the new slot
    // The new slot is built within this call, so it can be compared without running a frame.
    result->updatePaidCurrency();
    ASSERT_EQ(slot->getChildrenCount(), 1u);
    EXPECT_NE(slot->getChildren().front(), before) << "the paid item's slot is built again";
    before->release();
    // The second capsule was never opened. Its empty slot shows that the rebuild leaves closed
    // items alone and does not reveal them.
    EXPECT_EQ(result->getPage()->getControl("<_layer>LuckyItem2")->getChildrenCount(), 0u) << "a closed capsule keeps its place";
}

}  // namespace
