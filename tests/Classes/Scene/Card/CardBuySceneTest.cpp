// The card pack opening on a running scene: the pack opens on its button, its animation's end
// (or a touch) lays the page of cards out in the layout of the card count, staggered, with the
// result buttons after the last card; pages of ten end with "next" until the last; the teaser
// effects follow the pack's good cards; rebuy sends the purchase; with sharing on only a page
// with an S or S+ card keeps the time-line bonus; the back key receives.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "CardFaceFixture.h"
#include "Classes/Util/PeerLink.h"
#include "screens/Card/cCardBuyResultUI.h"
#include "screens/Card/cCardBuyScene.h"
#include "screens/Card/cCardInfoPopup.h"
#include "screens/Card/cCardInfoScene.h"
#include "screens/Common/cCurrencyDirectNoticePopup.h"
#include "model/Social/cSNSManager.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"

namespace {

using cardtest::Spr;

constexpr int kBuy = 2811;
// The first item is the pack being opened, the second the one that rebuy must ask for in its
// place.
constexpr int kPackItem = 7000, kAgainItem = 7001;

// The fixture runs packs on a live scene. SetUp writes the card kinds and the pack layout and
// starts an empty scene, and open fills a pack with owned cards and adds it there. A test presses
// the pack's button and then either steps time past the opening clip or touches the pack, which
// reveals the page at once. The page's slots and the result bar are what the tests look at
// afterwards.
class CardBuyTest : public cardtest::CardFace {
protected:
    void SetUp() override {
        CardFace::SetUp();
        // One kind for each grade from 0 to 5, since the tests open packs with all of them.
        putKinds({{7, 0, {}}, {7, 1, {}}, {7, 2, {}}, {7, 3, {}}, {7, 4, {}}, {7, 5, {}}});
        writePack();
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        // A frame of zero length lets the new scene take over before open asks for the running
        // scene.
        engine::Director::getInstance()->mainLoop(0);
    }
    void TearDown() override {
        // The flag is static, so a test that sets it would otherwise hold back the buttons in the
        // tests that follow.
        cCurrencyDirectNoticePopup::setIsDirectCurrency(false);
        CardFace::TearDown();
    }
    void writePack() {
        Spr f;
        f.scene("mark");
        f.multi("BaseBound", {Spr::bound(640, 360)});
        const std::vector<std::string> bar = {Spr::sc("<btn>Receive"), Spr::sc("<btn>cardfront"), Spr::sc("<btn>cardback"),
                                              Spr::sc("<btn>Cardinven"), Spr::text("<text>cardPurchases"),
                                              Spr::sc("<btn>again"), Spr::text("<_text>rebuy"),
                                              Spr::sc("<btn>timelineBonusOff"), Spr::sc("<_btn>facebookBtn")};
        f.multi("ResultUI_5", bar);
        std::vector<std::string> ten = bar;
        // The bar for ten cards is the five-card bar plus the "next" button, which is what paging
        // needs.
        ten.push_back(Spr::sc("<btn>cardnext"));
        f.multi("ResultUI_10", ten);
        for (const char* n : {"1", "3Rare", "5", "10", "20", "30"}) {
            f.multi(std::string("BtnCard_") + n, {Spr::sc("<btn>open")});
            // The 1000 makes the opening last one second. The tests step 1.05 seconds to get just
            // past its end.
            f.multi(std::string("CardBuy_") + n, {Spr::sc("<scene>pack")}, 1000);
        }
        f.multi("BtnCard_5Rare", {Spr::sc("<btn>open")});
        f.multi("CardBuy_5Rare", {Spr::sc("<scene>pack")}, 1000);
        // The loop clip exists for the rare pack of five alone, and the picture test looks for it
        // by this name.
        f.multi("AniCard_5Rare", {Spr::sc("<scene>pack")});
        for (const char* n : {"Default", "gift", "Own"}) {
            f.multi(std::string("BtnCard_") + n, {Spr::sc("<btn>open")});
            f.multi(std::string("CardBuy_") + n, {Spr::sc("<scene>pack")}, 1000);
        }
        f.multi("CardBuy_Result", {Spr::sc("<scene>burst")}, 1000);
        f.multi("CardBuy_ResultGood_Loop", {Spr::sc("<scene>loop")});
        for (const char* n : {"Step_01_Back", "Step_01_Front", "Step_02_Eft_S_Back", "Step_02_Eft_S+_Back",
                              "Step_02_Eft_S+_Front", "Step_02_Card_A+S", "Step_02_Card_S+"})
            f.multi(n, {Spr::sc("<scene>fx")});
        root.put(cCardBuyScene::kFile, f.doc());
    }
    // A pack of cards of these grades, owned from uid 100 on, on the running scene.
    cCardBuyScene* open(const std::vector<int>& grades, int kind = CARDBUY_TYPE_NORMAL, bool rebuy = false) {
        std::vector<stRONDEL_ITEM> records;
        for (size_t i = 0; i < grades.size(); ++i)
            records.push_back(*owned(100 + static_cast<int64_t>(i), grades[i])->GetHaveItem());
        cCardBuyScene* pack = cCardBuyScene::node();
        // This is an EXPECT because an ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(pack->InitCardBuy(static_cast<int>(records.size()), records.data(), kind, kPackItem, rebuy));
        engine::Director::getInstance()->getRunningScene()->addChild(pack);
        return pack;
    }
    // Presses a button as its layout built it.
    static void press(CCZqUILayer* layer, const char* name) {
        // A failed ASSERT leaves this helper but not the test that called it, so the test runs on.
        // The control's name is in the message to show which press failed.
        ASSERT_NE(layer, nullptr) << name;
        auto* button = dynamic_cast<engine::MenuItem*>(layer->getControl(name));
        ASSERT_NE(button, nullptr) << name;
        // Runs the button's callback directly, so the tests do not depend on where the layout
        // places it.
        button->activate();
    }
    // False can mean no result bar yet, no such control, or a hidden one. A check for false
    // therefore does not prove that the control exists.
    static bool shown(cCardBuyScene* pack, const char* name) {
        engine::Node* control = pack->getResultLayer() ? pack->getResultLayer()->getControl(name) : nullptr;
        return control && control->isVisible();
    }
    static engine::Node* face(engine::Node* slot) { return slot->getChildByTag(cCardBuyScene::kSlotFaceTag); }
    // The burst marks that a slot's turn has come. A burst that is missing and one that is still
    // hidden both read as false.
    static bool burst(engine::Node* slot) {
        engine::Node* b = slot->getChildByTag(cCardBuyScene::kSlotBurstTag);
        return b && b->isVisible();
    }
    // One touch stands for the player's impatience: it cuts the opening short or completes a
    // staggered page. The position does not matter to these tests.
    void touch(cCardBuyScene* pack) {
        engine::Touch t;
        t.setTouchInfo(1, engine::Vec2(10, 10));
        pack->onTouchBegan(&t, nullptr);
    }
    // Walks the tags upwards, so the result is sorted and can be compared with a plain list.
    static std::vector<int> teaserTags(cCardBuyScene* pack) {
        std::vector<int> tags;
        for (int tag = cCardBuyScene::kFirstTeaserBackTag; tag <= cCardBuyScene::kBannerTag; ++tag)
            if (pack->getChildByTag(tag)) tags.push_back(tag);
        return tags;
    }
    // The pack item is bought again as the repurchase item.
    void repurchase() {
        // The file is a list of id pairs: pack item 7000 is bought again as item 7001.
        root.putRecords("Data/RepurchaseItemInfo.dat", std::vector<int32_t>{kPackItem, kAgainItem});
        ASSERT_TRUE(gDataFileMan->LoadRepurchaseItemInfo("Data/RepurchaseItemInfo.dat"));
    }
    // The tests pass 0 or 100, which makes each draw certain. The third value replaces the second
    // one when the first teaser has played.
    void chances(int first, int second, int afterFirst) {
        gDataFileMan->setClientOption(first, cCardBuyScene::kFirstTeaserOption);
        gDataFileMan->setClientOption(second, cCardBuyScene::kSecondTeaserOption);
        gDataFileMan->setClientOption(afterFirst, cCardBuyScene::kSecondAfterFirstOption);
    }
};

TEST_F(CardBuyTest, EachCountLaysItsCardsOutStaggeredWithTheButtonsAfterTheLast) {
    struct Case {
        int count;
        float scale;
        float step;
        std::vector<engine::Vec2> at;  // slots 0, 1 and the last
    } cases[] = {
        {1, 1.0f, 0.0f, {{320, 135}}},
        {3, 0.71f, 0.3f, {{166, 173}, {344, 173}, {522, 173}}},
        {5, 0.71f, 0.3f, {{68, 173}, {206, 173}, {620, 173}}},
        {10, 0.71f, 0.15f, {{68, 248}, {206, 248}, {620, 78}}},
    };
    for (const Case& c : cases) {
        // Grade 0 throughout keeps the teasers out of the timing.
        cCardBuyScene* pack = open(std::vector<int>(static_cast<size_t>(c.count), 0));
        press(pack->getBtnCardPack(), "<btn>open");
        EXPECT_FALSE(pack->getBtnCardPack()->isVisible()) << c.count;
        EXPECT_EQ(pack->getPage(), nullptr) << "the opening plays first";
        step(1.05f);
        const std::vector<engine::Node*> slots = pack->getSlots();
        ASSERT_EQ(static_cast<int>(slots.size()), c.count);
        // With a single card there is no slot 1, and its case lists one position, so the null
        // entry is never read.
        const engine::Node* picks[] = {slots.front(), slots.size() > 1 ? slots[1] : nullptr, slots.back()};
        for (size_t i = 0; i < c.at.size(); ++i) {
            EXPECT_EQ(face(const_cast<engine::Node*>(picks[i]))->getPosition(), c.at[i]) << c.count << " slot " << i;
            EXPECT_FLOAT_EQ(face(const_cast<engine::Node*>(picks[i]))->getScale(), c.scale) << c.count;
        }
        // Delay of the last card: three cards at 0.3 give 0.6 seconds, ten at 0.15 give 1.35.
        const float last = c.step * static_cast<float>(c.count - 1);
        if (c.count > 1) {
            EXPECT_FALSE(burst(slots[1])) << c.count;
            step(c.step + 0.01f);
            EXPECT_TRUE(burst(slots[1])) << c.count;
            // Stops just short of the last card. For three cards 0.31 + 0.25 = 0.56 seconds have
            // passed, under 0.6, and the 0.06 below brings it to 0.62.
            step(last - c.step - 0.05f);
            EXPECT_FALSE(burst(slots.back())) << c.count;
        }
        step(0.06f);
        EXPECT_TRUE(burst(slots.back())) << c.count;
        EXPECT_FALSE(shown(pack, "<btn>cardback")) << c.count;
        // The buttons do not come with the last burst but a moment later, which is why they are
        // checked both before and after this step.
        step(0.7f);
        EXPECT_TRUE(shown(pack, "<btn>cardback")) << c.count;
        EXPECT_TRUE(shown(pack, "<btn>Receive")) << c.count;
        // Takes the pack off the scene so that the next count starts alone.
        pack->removeFromParent();
    }
}

TEST_F(CardBuyTest, ThePackPicturesFollowTheKindTheRecordAndTheCount) {
    // The pack item's own pictures: closed pack, opening and loop after its id.
    _CardPackSpr own{};
    // The record is raw bytes: the id in the first four, then names 64 bytes apart at 4, 68 and
    // 132. The "-1" in the loop's place means the pack has none.
    const int32_t id = kPackItem + 1;
    std::memcpy(own.raw, &id, sizeof id);
    std::strcpy(reinterpret_cast<char*>(own.raw) + 4, "BtnCard_Own");
    std::strcpy(reinterpret_cast<char*>(own.raw) + 68, "CardBuy_Own");
    std::strcpy(reinterpret_cast<char*>(own.raw) + 132, "-1");
    gDataFileMan->setCardPacSpr({{id, own}});
    // The cases show what decides the picture. An item with its own record uses that record's
    // names, a gift uses the gift pictures, and the rest go by count and kind. The lucky single
    // and the pack of twenty end up with the default pair.
    struct Case {
        int count;
        int kind;
        int item;
        const char* closed;
        const char* opening;
        bool loop;
    } cases[] = {
        {3, CARDBUY_TYPE_NORMAL, kPackItem, "BtnCard_3Rare", "CardBuy_3Rare", false},
        {5, CARDBUY_TYPE_RARE, kPackItem, "BtnCard_5Rare", "CardBuy_5Rare", true},
        {5, CARDBUY_TYPE_NORMAL, id, "BtnCard_Own", "CardBuy_Own", false},
        {1, CARDBUY_TYPE_ADMIN, kPackItem, "BtnCard_gift", "CardBuy_gift", false},
        {1, CARDBUY_TYPE_LUCKY, kPackItem, "BtnCard_Default", "CardBuy_Default", false},
        {20, CARDBUY_TYPE_RARE, kPackItem, "BtnCard_Default", "CardBuy_Default", false},
    };
    for (const Case& c : cases) {
        // The same record is repeated for the whole pack, as the pictures do not depend on which
        // cards are inside.
        std::vector<stRONDEL_ITEM> records(static_cast<size_t>(c.count), *owned(900, 0)->GetHaveItem());
        cCardBuyScene* pack = cCardBuyScene::node();
        ASSERT_TRUE(pack->InitCardBuy(c.count, records.data(), c.kind, c.item, false));
        EXPECT_EQ(cardtest::multiOf(pack->getBtnCardPack()), c.closed) << c.count << " " << c.kind;
        EXPECT_EQ(cardtest::multiOf(pack->getOpenCardPack()), c.opening) << c.count << " " << c.kind;
        bool loops = false;
        // The loop hangs below the open button and not beside it, so it is searched for among that
        // button's children.
        for (engine::Node* child : pack->getBtnCardPack()->getControl("<btn>open")->getChildren())
            loops = loops || cardtest::multiOf(child) == "AniCard_5Rare";
        EXPECT_EQ(loops, c.loop) << c.count << " " << c.kind;
    }
}

TEST_F(CardBuyTest, ThirtyCardsTakeThreePagesAndOnlyTheLastOffersLeavingAndRebuy) {
    repurchase();
    // Grade 1 brings no teaser, so the pages are all that changes here.
    cCardBuyScene* pack = open(std::vector<int>(30, 1), CARDBUY_TYPE_NORMAL, true);
    // Rebuy is allowed here: the last page shows "<btn>again".
    press(pack->getBtnCardPack(), "<btn>open");
    for (int page = 0; page < 3; ++page) {
        touch(pack);  // reveals the whole page at once
        EXPECT_EQ(pack->getCardBuySkipType(), CARDBUY_SKIP_ALL) << page;
        for (engine::Node* slot : pack->getSlots()) EXPECT_TRUE(face(slot)->isVisible()) << page;
        // The count is the index of the page's first card: 0, 10 and 20.
        EXPECT_EQ(pack->getCurCount(), 10 * page);
        const bool last = page == 2;
        EXPECT_EQ(shown(pack, "<btn>cardnext"), !last) << page;
        for (const char* name : {"<btn>Receive", "<btn>Cardinven", "<text>cardPurchases", "<btn>again"})
            EXPECT_EQ(shown(pack, name), last) << page << " " << name;
        if (!last) press(pack->getResultLayer(), "<btn>cardnext");
        // "Next" lays out a fresh page card by card, so the skip type falls back to staggered.
        // After the last page nothing was pressed and it stays as the touch left it.
        EXPECT_EQ(pack->getCardBuySkipType(), last ? CARDBUY_SKIP_ALL : CARDBUY_SKIP_STAGGERED);
    }
}

TEST_F(CardBuyTest, ASecondTouchDuringAStaggeredRevealShowsThePageAtOnce) {
    cCardBuyScene* pack = open(std::vector<int>(5, 0));
    press(pack->getBtnCardPack(), "<btn>open");
    // Waits for the opening to end by itself. A touch at this point would reveal the page at once
    // and leave nothing staggered to interrupt.
    step(1.05f);
    ASSERT_EQ(pack->getCardBuySkipType(), CARDBUY_SKIP_STAGGERED);
    // The fifth card is due 1.2 seconds after the page begins, so it cannot have appeared yet.
    EXPECT_FALSE(burst(pack->getSlots().back()));
    touch(pack);
    for (engine::Node* slot : pack->getSlots()) EXPECT_TRUE(face(slot)->isVisible());
    EXPECT_TRUE(shown(pack, "<btn>Receive"));
}

TEST_F(CardBuyTest, TeasersFollowTheGoodCardsAndTheBannerNamesTheirGrades) {
    struct Case {
        std::vector<int> grades;
        int kind;
        int first, second, afterFirst;
        // Tags 5 and 6 are the first teaser's back and front, already there before the pack opens.
        // Tags 7 to 9 come with the press, 9 being the banner. An S card gives 7 and 9, and an S+
        // card adds the front effect 8. In the VIP case the second chance is 0, yet 7 to 9 appear,
        // because the first teaser played and the third value, 100, applied.
        std::vector<int> beforeOpen, afterOpen;
        const char* banner;
    } cases[] = {
        {{3, 4, 1}, CARDBUY_TYPE_NORMAL, 0, 100, 0, {}, {7, 9}, "Step_02_Card_A+S"},
        {{3, 4, 1}, CARDBUY_TYPE_RARE, 100, 0, 0, {5, 6}, {5, 6}, nullptr},
        {{5}, CARDBUY_TYPE_VIP, 100, 0, 100, {5, 6}, {5, 6, 7, 8, 9}, "Step_02_Card_S+"},
        {{0, 1, 2}, CARDBUY_TYPE_NORMAL, 100, 100, 100, {}, {}, nullptr},
        {{5}, CARDBUY_TYPE_LUCKY, 100, 100, 100, {}, {}, nullptr},
        {{5}, CARDBUY_TYPE_SPECIAL, 100, 100, 100, {}, {}, nullptr},
    };
    for (const Case& c : cases) {
        // Has to come before InitCardBuy, which already decides the first teaser.
        chances(c.first, c.second, c.afterFirst);
        std::vector<stRONDEL_ITEM> records;
        for (size_t i = 0; i < c.grades.size(); ++i)
            records.push_back(*owned(300 + static_cast<int64_t>(i), c.grades[i])->GetHaveItem());
        cCardBuyScene* pack = cCardBuyScene::node();
        ASSERT_TRUE(pack->InitCardBuy(static_cast<int>(records.size()), records.data(), c.kind, kPackItem, false));
        engine::Director::getInstance()->getRunningScene()->addChild(pack);
        EXPECT_EQ(teaserTags(pack), c.beforeOpen) << c.kind;
        // Without a closed pack there is nothing to press, and the second list is then checked as
        // things stand.
        if (pack->getBtnCardPack()) press(pack->getBtnCardPack(), "<btn>open");
        EXPECT_EQ(teaserTags(pack), c.afterOpen) << c.kind;
        if (c.banner) {
            auto* banner = dynamic_cast<CCZqSprite*>(pack->getChildByTag(cCardBuyScene::kBannerTag));
            ASSERT_NE(banner, nullptr);
            EXPECT_EQ(cardtest::multiOf(banner), c.banner);
        }
        pack->removeFromParent();
    }
}

TEST_F(CardBuyTest, RebuySendsOnePurchaseOfTheRepurchaseItemWhenTheGoldIsThere) {
    repurchase();
    _ITEM_INFO again = itemRow(kAgainItem, 1);
    again.currencyType = 2;
    // The price equals the coins set below, 500 to 500, so this also covers having exactly enough.
    again.sellPrice = 500;
    _ITEM_INFO card = itemRow(kCard, 2, 7);
    std::strcpy(card.lobbySpr, "char7.zqspr");
    // The card's own row goes in together with the new item, as the pack still has to draw a card
    // face.
    putItems({card, again});
    me()->UNum = 77;
    me()->Coin = 500;
    popuptest::PeerLink link;
    ASSERT_TRUE(link.connect());
    cCardBuyScene* pack = open({0}, CARDBUY_TYPE_NORMAL, true);
    press(pack->getBtnCardPack(), "<btn>open");
    touch(pack);
    ASSERT_TRUE(shown(pack, "<btn>again"));
    press(pack->getResultLayer(), "<btn>again");
    const std::vector<char> body = link.waitFor(kBuy);
    // Three 32-bit numbers are copied out below, so at least 12 bytes must be there.
    ASSERT_GE(body.size(), 12u);
    int32_t head[3];
    std::memcpy(head, body.data(), sizeof head);
    // The body starts with the buyer's number, followed by the repurchase item 7001 and not the
    // opened pack 7000.
    EXPECT_EQ(head[0], 77);
    EXPECT_EQ(head[1], kAgainItem);
    EXPECT_EQ(head[2], 1);
    link.stop();
}

TEST_F(CardBuyTest, ACardFaceOpensItsDetailAndTheTurnButtonsFlipThePage) {
    cCardBuyScene* pack = open({2, 4, 0});
    press(pack->getBtnCardPack(), "<btn>open");
    touch(pack);
    // Slot 1 holds the grade 4 card, the one that makes the page count as having an S card.
    auto* second = dynamic_cast<cCardInfoScene*>(face(pack->getSlots()[1]));
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(pack->getResultLayer()->getIsExistMoreThanSGrade()) << "an S card is on the page";
    press(second->getCardBack(), "<btn>bg");
    auto* detail = dynamic_cast<cCardInfoPopup*>(pack->getChildByTag(cCardBuyScene::kDetailTag));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getLocalZOrder(), cCardBuyScene::kDetailZ);
    // The detail leaves the back key alone, so the key does not close it by itself.
    EXPECT_FALSE(detail->getIsKeypad_closePopupEnabled());
    press(pack->getResultLayer(), "<btn>cardback");
    // The turn state changes with the press, while the faces change only once the flip has played.
    // The state is therefore checked before the step and the faces after it.
    EXPECT_TRUE(pack->getIsTurn());
    step(0.2f);  // the two halves of the flip
    EXPECT_TRUE(second->getCardTurn()->isVisible()) << "the back is up";
    EXPECT_FALSE(second->getCardBack()->isVisible());
    EXPECT_TRUE(shown(pack, "<btn>cardfront"));
    EXPECT_FALSE(shown(pack, "<btn>cardback"));
    press(pack->getResultLayer(), "<btn>cardfront");
    EXPECT_FALSE(pack->getIsTurn());
}

TEST_F(CardBuyTest, ASharedPageIsPostedAndLoggedAsAGoodCardShare) {
    popuptest::PeerLink link;
    ASSERT_TRUE(link.connect());
    cCardBuyScene* pack = open({4});
    press(pack->getBtnCardPack(), "<btn>open");
    touch(pack);
    CardBuyResultUI* bar = pack->getResultLayer();
    // Sharing is not connected in this test, so the control is shown by hand. Otherwise the check
    // that it gets hidden would prove nothing.
    bar->getControl("<btn>timelineBonusOff")->setVisible(true);
    press(bar, "<btn>timelineBonusOff");
    // The pressed control is remembered by name until the share goes out, which then hides it and
    // empties the name.
    EXPECT_EQ(bar->getInputCMD(), "<btn>timelineBonusOff");
    press(bar, "<_btn>facebookBtn");
    const std::vector<char> body = link.waitFor(netid::CS_USE_SNS);
    ASSERT_GE(body.size(), 4u);
    int32_t kind = 0;
    std::memcpy(&kind, body.data(), sizeof kind);
    EXPECT_EQ(kind, CardBuyResultUI::kShareSnsKind);
    EXPECT_FALSE(bar->getControl("<btn>timelineBonusOff")->isVisible()) << "the pressed control is hidden";
    EXPECT_EQ(bar->getInputCMD(), "");
    EXPECT_FALSE(g->getisTimeLineEvent());
    EXPECT_TRUE(g->getReqTimeLine());
    link.stop();
}

TEST_F(CardBuyTest, PendingCurrencyHoldsTheButtonsButNotLeaving) {
    cCardBuyScene* pack = open({0, 0, 0, 0, 0});
    press(pack->getBtnCardPack(), "<btn>open");
    touch(pack);
    // Set after the page is up, so that what is tested is a press being ignored and not a missing
    // button.
    cCurrencyDirectNoticePopup::setIsDirectCurrency(true);
    press(pack->getResultLayer(), "<btn>cardback");
    EXPECT_FALSE(pack->getIsTurn()) << "ignored while the notice waits";
    engine::EventKeyboard::KeyCode back = engine::EventKeyboard::KeyCode::KEY_BACK;
    // Remembers the static key switch and puts it back when the test ends, even after a failed
    // check.
    testsupport::ScopedRestore<bool> keys{CCZqPopup::s_bKeypad_allPopupEnabled};
    CCZqPopup::s_bKeypad_allPopupEnabled = true;
    pack->onKeyReleased(back, nullptr);
    // Leaving may still be under way or already done, so either sign is accepted.
    EXPECT_TRUE(pack->getIsClosingPopup() || !pack->getParent()) << "the back key receives";
}

TEST_F(CardBuyTest, WithSharingOnOnlyAPageWithAnSCardKeepsTheTimeLineBonus) {
    // The destructor disconnects and clears the event list on every way out of the test, including
    // an ASSERT that returns early.
    struct Sharing {
        Sharing() { cSNSManager::getInstance()->setIsFacebookConnected(true); }
        ~Sharing() {
            cSNSManager::getInstance()->setIsFacebookConnected(false);
            cGlobal::sharedClass()->ClearTimeLineEventList();
        }
    } sharing;
    OWNED_TIMELINE_EVENT event{};
    event.eventSeq = 5;
    event.timelineKind = 7;
    event.showEventDialog = 1;
    event.rewardPaid = 1;
    event.rewardLimitPerDay = 3;
    // Added once for both cases. The grade 3 page comes first and loses the bonus, and the grade 4
    // page must still find it, so the loss may not go beyond the page's own bar.
    g->AddTimeLineEvent(event);
    struct Case {
        int grade;
        bool keeps;
    };
    // Grades 3 and 4 lie on either side of the S limit.
    for (const Case c : {Case{3, false}, Case{4, true}}) {
        SCOPED_TRACE(c.grade);
        cCardBuyScene* pack = open({c.grade});
        press(pack->getBtnCardPack(), "<btn>open");
        touch(pack);
        ASSERT_NE(pack->getResultLayer(), nullptr);
        EXPECT_EQ(pack->getResultLayer()->getTimeLineEventActive(), c.keeps);
        // The control called "off" is the opposite of the bonus: it shows on the page that lost
        // it.
        EXPECT_EQ(shown(pack, "<btn>timelineBonusOff"), !c.keeps) << "the share controls follow";
        pack->removeFromParent();
    }
}

}  // namespace
