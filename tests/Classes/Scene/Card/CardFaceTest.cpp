// The card face as the screens build it: the child tag and z table on the background node,
// sizing, the grade line, special icons, period displays, overlays and buffs, equip covers,
// the flip on the virtual clock and the photo loaded by a real worker thread.
#include <gtest/gtest.h>

#include <array>
#include <thread>

#include "CardFaceFixture.h"
#include "ui/CCZqMenuItemSprite.h"
#include "screens/Card/cCardInfoScene.h"
#include "screens/Card/cCardInfoSceneCover.h"
#include "model/cAsyncThreadManager.h"
#include "model/Data/cDataFileManager.h"
#include "support/DrawingSurface.h"
#include "support/HeldRef.h"

namespace {

using cardtest::multiOf;
using cardtest::numberOf;
using cardtest::shownScene;
using cardtest::textOf;

// Puts two card kinds in place, 7 and 8, each of grade 2 with no special values. The two fixtures
// further down derive from this one and call its SetUp first, so their tests find the same kinds.
class CardFaceTest : public cardtest::CardFace {
protected:
    void SetUp() override {
        CardFace::SetUp();
        putKinds({{7, 2, {}}, {8, 2, {}}});
    }
    // Builds an unsized face for one owned card. It uses EXPECT and not ASSERT because a fatal
    // assertion needs a void function, so the face comes back even when its init failed. An empty
    // handler gives a plain face; passing one makes it a button.
    cCardInfoScene* faceOf(cRondelItem* card, const CCZqUILayer::CommandCallback& handler = {}) {
        cCardInfoScene* face = cCardInfoScene::create();
        EXPECT_TRUE(face->InitCardInfo_RondelItem(card, false, handler));
        return face;
    }
    // Gives null both when the face has no background node and when no child has the tag. A test
    // that expects null here cannot tell the two cases apart, so it should know by other means
    // that the face was built.
    static engine::Node* bgChild(cCardInfoScene* face, int tag) {
        engine::Node* bg = face->getCardBackNode();
        return bg ? bg->getChildByTag(tag) : nullptr;
    }
};

TEST_F(CardFaceTest, AnOwnedCardHangsEveryPartOnTheBackgroundNodeByTagAndZ) {
    cCardInfoScene* face = cCardInfoScene::create();
    // Before its init a new widget is only 1 wide; the real size of 240 by 400 comes with the
    // card.
    EXPECT_FLOAT_EQ(face->getContentSize().width, 1.0f);
    EXPECT_FLOAT_EQ(face->getAnchorPoint().x, 0.0f);
    ASSERT_TRUE(face->InitCardInfo_RondelItem(owned(5001), false));
    EXPECT_FLOAT_EQ(face->getContentSize().width, 240.0f);
    EXPECT_FLOAT_EQ(face->getContentSize().height, 400.0f);
    ASSERT_NE(face->getCardBack(), nullptr);
    EXPECT_EQ(face->getCardBack()->getTag(), 36);
    EXPECT_EQ(multiOf(face->getCardBack()), "cardBg");
    ASSERT_NE(face->getCardTurn(), nullptr);
    EXPECT_EQ(face->getCardTurn()->getTag(), 37);
    // Both sides exist from the start and only their visibility differs, which is what the flip
    // swaps later.
    EXPECT_FALSE(face->getCardTurn()->isVisible());
    // On a plain face the background node is a control of the back layout. On a button face it is
    // the button's normal sprite instead, so parts should be looked up through getCardBackNode.
    EXPECT_EQ(face->getCardBackNode(), face->getCardBack()->getControl("<scene>bg"));

    // From bottom to top the z order runs hologram (1), photo (2), name (3), edge (4), grade line
    // (7), hologram again (8). The same hologram layout is used twice, under tags 20 and 25, once
    // behind the photo and once in front of the line.
    const struct {
        int tag;
        int z;
        const char* multi;
    } parts[] = {{35, 7, "lineBg"}, {24, 3, "nameClass"}, {39, 2, "photo"}, {20, 1, "HoloGramlayer"},
                 {25, 8, "HoloGramlayer"}};
    for (const auto& p : parts) {
        engine::Node* child = bgChild(face, p.tag);
        ASSERT_NE(child, nullptr) << p.tag;
        EXPECT_EQ(child->getLocalZOrder(), p.z) << p.tag;
        EXPECT_EQ(multiOf(child), p.multi) << p.tag;
    }
    EXPECT_EQ(textOf(bgChild(face, 24), "<text>name"), "Hero");
    EXPECT_EQ(shownScene(cardtest::control(face->getLingBG(), "<scene>lingBg")), "line3");
    EXPECT_EQ(shownScene(cardtest::control(face->getLingBG(), "<scene>class")), "class_3");
    EXPECT_EQ(shownScene(cardtest::control(face->getLingBG(), "<scene>num")), "num_1");
    // The edge (no tag) at z 4 shows the grade's frame.
    engine::Node* edge = nullptr;
    // Without a tag the edge can't be fetched by bgChild, so the children are searched by layout
    // name. The loop doesn't stop at a match, so the last one found is kept.
    for (engine::Node* child : face->getCardBackNode()->getChildren())
        if (multiOf(child) == "back") edge = child;
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(edge->getLocalZOrder(), 4);
    EXPECT_EQ(shownScene(cardtest::control(edge, "<scene>back")), "bg3");
    // Nothing but the two sides hangs on the widget itself.
    EXPECT_EQ(face->getChildren().size(), 2u);
}

TEST_F(CardFaceTest, SizingScalesUniformlyAndCentresOrStretches) {
    // The face is 240 by 400. For 120 by 160 the ratios are 0.5 and 0.4. Keeping proportions takes
    // the smaller, 0.4, so the face is 96 wide and half of the 24 left over gives x = 12.
    // Stretching uses both ratios and stays at the origin. For 480 by 400 the ratios are 2 and 1,
    // so the scale is 1 and half of the spare 240 gives x = 120.
    const struct {
        float w, h;
        bool keep;
        float sx, sy, x, y;
    } cases[] = {{120, 160, true, 0.4f, 0.4f, 12, 0}, {120, 160, false, 0.5f, 0.4f, 0, 0},
                 {480, 400, true, 1.0f, 1.0f, 120, 0}};
    for (const auto& c : cases) {
        cCardInfoScene* face = faceOf(owned(5002 + static_cast<int>(c.w)));
        face->UpdateSize(engine::Size(c.w, c.h), c.keep);
        EXPECT_FLOAT_EQ(face->getScaleX(), c.sx) << c.w;
        EXPECT_FLOAT_EQ(face->getScaleY(), c.sy) << c.w;
        // UpdateSize also records the x scale as the origin scale, not just as the current one.
        EXPECT_FLOAT_EQ(face->getOriginScaleX(), c.sx);
        EXPECT_FLOAT_EQ(face->getPositionX(), c.x) << c.w;
        EXPECT_FLOAT_EQ(face->getPositionY(), c.y) << c.w;
    }
}

TEST_F(CardFaceTest, ALevelBelowOneHidesTheNumberAndItsFrame) {
    // The two values below 1 must hide the number and 2 must show it.
    for (int level : {-1, 0, 2}) {
        cCardInfoScene* face = cCardInfoScene::create();
        // The back comes first because it brings the background node that the info parts hang on.
        // With no item given, grade and level are taken from the arguments.
        face->InitCardBack(7, 4);
        face->InitCardInfo(nullptr, 4, level);
        CCZqSprite* num = cardtest::control(face->getLingBG(), "<scene>num");
        CCZqSprite* frame = cardtest::control(face->getLingBG(), "<scene>reinforce_num");
        // A hidden number is still a control of the layout, so both must exist at every level,
        // even where they aren't visible.
        ASSERT_TRUE(num && frame);
        EXPECT_EQ(num->isVisible(), level >= 1) << level;
        EXPECT_EQ(frame->isVisible(), level >= 1) << level;
        // The frame's scene name is one above the grade: grade 4 shows reinforce_bg5.
        if (level >= 1) { EXPECT_EQ(shownScene(frame), "reinforce_bg5"); }
    }
}

TEST_F(CardFaceTest, SpecialValuesGiveAtMostTwoIconsInWalkOrder) {
    // Positions are slots in the kind's list of 13 values, and the order they are written in here
    // has no effect. {7, 12, 8} fills slots 7, 8 and 12: slot 7 gives icon 3, slot 8 gives icon 1,
    // and slot 12 is dropped because two icons are the limit. In the first case slot 10 is dropped
    // the same way.
    const struct {
        std::vector<int> positions;
        const char* first;
        const char* second;  // null: hidden
    } cases[] = {{{8, 9, 10}, "specialicon_1", "specialicon_2"},
                 {{7}, "specialicon_3", nullptr},
                 {{12, 10}, "specialicon_4", "specialicon_5"},
                 {{7, 12, 8}, "specialicon_3", "specialicon_1"}};
    // Raised before use, so the cases get kinds 21 to 24 and none of them reads the values of an
    // earlier case or of kinds 7 and 8.
    int type = 20;
    for (const auto& c : cases) {
        std::vector<int> values(13, 0);
        for (int p : c.positions) values[p] = 1;
        putKinds({{++type, 3, values}});
        cCardInfoScene* face = cCardInfoScene::create();
        face->InitCardBack(type, 3);
        face->AddSpecialAbility(type, 3);
        engine::Node* icons = face->getSpecialAbility();
        ASSERT_NE(icons, nullptr) << type;
        EXPECT_EQ(icons->getTag(), 38);
        EXPECT_EQ(icons->getLocalZOrder(), 9);
        EXPECT_EQ(multiOf(icons), "SpecialCard");
        EXPECT_NE(face->getSpecialAbility(), nullptr);
        EXPECT_EQ(shownScene(cardtest::control(icons, "<scene>icon_1")), c.first);
        CCZqSprite* second = cardtest::control(icons, "<scene>icon_2");
        // With a single ability the second icon's control stays in the layout and is hidden, not
        // removed.
        EXPECT_EQ(second->isVisible(), c.second != nullptr);
        if (c.second) { EXPECT_EQ(shownScene(second), c.second); }
        face->RemoveSpecialAbility();
        EXPECT_EQ(face->getSpecialAbility(), nullptr);
    }
    // No value: no icons.
    putKinds({{40, 3, std::vector<int>(13, 0)}});
    cCardInfoScene* none = cCardInfoScene::create();
    none->InitCardBack(40, 3);
    // Values that are all zero must leave no icon node at all, rather than a node with both icons
    // hidden.
    none->AddSpecialAbility(40, 3);
    EXPECT_EQ(none->getSpecialAbility(), nullptr);
}

TEST_F(CardFaceTest, PeriodDisplayOfAnOwnedCardByTimeLeftAndUses) {
    // Time left is shown in the largest unit that fits, rounded down: 90 seconds is 1 minute,
    // 10805 seconds is 3 hours, 172809 seconds is 2 days. Below a minute it doesn't fall to 0, so
    // 59 seconds still reads 1. A time in the past and a use count of 0 both count as spent, and
    // only these add the fire effect.
    const struct {
        int64_t useDay;  // relative to now; 0: none
        int useNum;
        const char* multi;
        const char* text;
        bool fire;
    } cases[] = {{90, -1, "limited_1", "1 minutes", false},     {59, -1, "limited_1", "1 minutes", false},
                 {3 * 3600 + 5, -1, "limited_1", "3 hours", false}, {2 * 86400 + 9, -1, "limited_1", "2 days", false},
                 {-5, -1, "limited_2", "Spent", true},          {0, 0, "limited_2", "Spent", true}};
    int64_t uid = 5100;
    for (const auto& c : cases) {
        // For both the end time and the use count, -1 means that the card has no such limit. The
        // table can use 0 for no end time because no case ends exactly now.
        cCardInfoScene* face = faceOf(owned(++uid, 2, c.useDay != 0 ? now + c.useDay : -1, c.useNum));
        engine::Node* badge = bgChild(face, 12);
        ASSERT_NE(badge, nullptr) << c.useDay;
        EXPECT_EQ(badge->getLocalZOrder(), 12);
        EXPECT_EQ(multiOf(badge), c.multi) << c.useDay;
        EXPECT_EQ(textOf(badge, "<_text>limited"), c.text) << c.useDay;
        engine::Node* fire = bgChild(face, 15);
        EXPECT_EQ(fire != nullptr, c.fire) << c.useDay;
        if (fire) {
            EXPECT_EQ(fire->getLocalZOrder(), 14);
            EXPECT_EQ(multiOf(fire), "Eft_Card_Fire_1");
        }
    }
    // A use count shows under tag 13; no period at all shows nothing.
    cCardInfoScene* counted = faceOf(owned(++uid, 2, -1, 5));
    EXPECT_EQ(numberOf(bgChild(counted, 13), "<imgNum>num"), "5h");
    cCardInfoScene* plain = faceOf(owned(++uid));
    EXPECT_EQ(bgChild(plain, 12), nullptr);
    EXPECT_EQ(bgChild(plain, 13), nullptr);
    // Use count 0 with showAll is not spent.
    cCardInfoScene* all = faceOf(owned(++uid, 2, -1, 0));
    // The init has already put the spent badge here, as the last table case shows. It is taken
    // away first so that the null check below judges only the call with showAll.
    all->getCardBackNode()->removeChildByTag(12);
    all->InitExpiredTime(true);
    EXPECT_EQ(bgChild(all, 12), nullptr);
}

TEST_F(CardFaceTest, OverlaysSitOnTheBackgroundNodeUnderTheirIds) {
    cCardInfoScene* face = faceOf(owned(5200));
    // Each id is also the child's tag on the background node. The z values decide what covers what
    // when several overlays are shown: the lock (16) lies under the equip mark (20), and the close
    // mark (25) lies above the rest of this table.
    const struct {
        void (cCardInfoScene::*set)(bool);
        int id;
        int z;
        const char* multi;
    } cases[] = {{&cCardInfoScene::SetEquip, 1, 20, "equip_slot"},   {&cCardInfoScene::SetClose, 2, 25, "close"},
                 {&cCardInfoScene::SetLock, 4, 16, "lock_card"},     {&cCardInfoScene::SetDeemed, 28, 21, "Deemed"},
                 {&cCardInfoScene::SetEventItemTag, 29, 24, "event_material"}};
    for (const auto& c : cases) {
        (face->*c.set)(true);
        engine::Node* overlay = bgChild(face, c.id);
        ASSERT_NE(overlay, nullptr) << c.id;
        EXPECT_EQ(overlay->getLocalZOrder(), c.z);
        EXPECT_EQ(multiOf(overlay), c.multi);
        (face->*c.set)(true);  // shown again: the same node
        // Comparing the pointers shows that setting an overlay twice neither stacks a second node
        // nor rebuilds the first.
        EXPECT_EQ(bgChild(face, c.id), overlay);
        (face->*c.set)(false);
        EXPECT_EQ(bgChild(face, c.id), nullptr) << c.id;
    }
    // SetSelect is given a card uid and not a flag. The mark appears when it equals the face's own
    // uid, 5200, and a different uid such as 17 takes it away, so one call can be sent to a whole
    // list of faces.
    face->SetSelect(static_cast<int64_t>(5200));
    EXPECT_EQ(multiOf(bgChild(face, 3)), "select");
    face->SetSelect(static_cast<int64_t>(17));
    EXPECT_EQ(bgChild(face, 3), nullptr);
    // The cover and the special icons hang there too, found by their getters.
    cCardInfoSceneCover* cover = face->createCardInfoCover();
    testsupport::HeldRef held(cover);  // no replacement can take its address
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->getParent(), face->getCardBackNode());
    EXPECT_EQ(cover->getLocalZOrder(), 23);
    EXPECT_EQ(face->getCardInfoSceneCover(), cover);
    // Creating a cover again replaces the old one. The getter must then give the new node, so a
    // pointer kept from before no longer leads to the cover in use.
    cCardInfoSceneCover* replaced = face->createCardInfoCover();
    EXPECT_NE(replaced, cover);
    EXPECT_EQ(face->getCardInfoSceneCover(), replaced);
    // Without a face there is no background node: nothing is drawn.
    cCardInfoScene* bare = cCardInfoScene::create();
    EXPECT_EQ(bare->createCardInfoCover(), nullptr);
    EXPECT_FALSE(bare->SetOverlayMSceneImage(1, true, cCardInfoScene::kCardBgFile, "equip_slot", false, 20, false));
}

TEST_F(CardFaceTest, AnInvalidBuffLeavesTheOverlayAndZeroRemovesIt) {
    cCardInfoScene* face = faceOf(owned(5300));
    // The overlay is placed by hand under id 5, the one SetBuff works on, so the test needs no
    // valid buff data.
    ASSERT_TRUE(face->SetOverlayMSceneImage(5, true, cCardInfoScene::kCardBgFile, "buff_card", false, 15, true));
    engine::Node* shown = bgChild(face, 5);
    face->SetBuff(777);   // no such item buff
    face->SetBuff(-777);  // no such event target
    EXPECT_EQ(bgChild(face, 5), shown);
    // Zero means no buff and clears the overlay, unlike an unknown id, which changes nothing.
    face->SetBuff(0);
    EXPECT_EQ(bgChild(face, 5), nullptr);
}

TEST_F(CardFaceTest, StackCountsPickTheirLayoutByDigits) {
    cCardInfoScene* face = faceOf(owned(5400));
    const std::pair<int, const char*> cases[] = {{3, "CardNum_1"}, {42, "CardNum_2"}, {420, "CardNum_3"}};
    // One face takes all the counts in turn, so each call has to replace the layout of the one
    // before. If CardNum_1 stayed under tag 26, the lookup for 42 could still find it.
    for (const auto& [n, multi] : cases) {
        face->UpdateCardStackCount(n);
        EXPECT_EQ(multiOf(bgChild(face, 26)), multi);
        EXPECT_EQ(textOf(bgChild(face, 26), "<_text>num"), std::to_string(n));
    }
    face->UpdateCardStackCount(0);
    EXPECT_EQ(bgChild(face, 26), nullptr);
    // The selected count has its own tag, 27, and is set and cleared apart from the stack count
    // under 26.
    face->UpdateCardStackSelectCount(2);
    EXPECT_EQ(numberOf(bgChild(face, 27), "<_imgNum>SelectNum"), "2");
    face->UpdateCardStackSelectCount(0);
    EXPECT_EQ(bgChild(face, 27), nullptr);
}

TEST_F(CardFaceTest, EquipCoversFollowTheDeckThatHoldsTheCard) {
    // Decks 31 and 32 are the two halves of dual deck 30. Asked about deck 30, the face shows
    // state 4 for a card in the first half and state 5 for one in the second.
    const struct {
        int deckNum;  // the dual half holding the card
        int invenState;
    } cases[] = {{31, 4}, {32, 5}};
    // Indexed by equip state: 1 is a single deck, 2 the main single deck, 3 a dual deck without
    // telling the halves apart, 4 and 5 its first and second half.
    const char* const scenes[] = {"", "card_cover_equip_single_deck", "card_cover_equip_deck",
                                  "card_cover_dual_select_deck", "card_cover_dual_select1_deck",
                                  "card_cover_dual_select2_deck"};
    int64_t uid = 5500;
    for (const auto& c : cases) {
        // Drops the deck of the case before, so only the half under test is in the inventory.
        inv->clearDeckInfoList();
        addDeck(1, c.deckNum, ++uid);
        cCardInfoScene* face = faceOf(owned(uid));
        // The equip image is a child of the cover, under tag 2, so the cover is made before either
        // update call.
        cCardInfoSceneCover* cover = face->createCardInfoCover();
        face->UpdateEquipCoverDeckInven(1, 30);
        engine::Node* equip = cover->getChildByTag(2);
        ASSERT_NE(equip, nullptr) << c.deckNum;
        EXPECT_EQ(equip->getLocalZOrder(), 3);
        EXPECT_EQ(multiOf(equip), scenes[c.invenState]) << c.deckNum;
        // The number shown is the deck number divided by ten: 30 gives 3, for both halves.
        EXPECT_EQ(numberOf(equip, "<imgNum>num"), "3");
        // Without a deck to compare with, the update looks the card up itself and shows the
        // general dual state, 3, whichever half holds it.
        face->UpdateEquipCover();
        EXPECT_EQ(multiOf(cover->getChildByTag(2)), scenes[3]) << c.deckNum;
        EXPECT_EQ(numberOf(cover->getChildByTag(2), "<imgNum>num"), "3");
        face->UpdateEquipCoverDeckInven(7, 30);  // another kind: nothing
        // A call for another kind leaves the image from the update before in place; it doesn't
        // clear it.
        EXPECT_NE(cover->getChildByTag(2), nullptr);
    }
    // Single decks: the main one gives state 2, another 1.
    inv->clearDeckInfoList();
    addDeck(0, 20, 5600, true);
    addDeck(0, 40, 5601);
    // Both decks are present at once, so each card has to find its own: 5600 in deck 20 shows 2,
    // 5601 in deck 40 shows 4. The update by deck must agree with the general one.
    for (const auto& [card, deck, state] : {std::tuple{5600, 20, 2}, std::tuple{5601, 40, 1}}) {
        cCardInfoScene* face = faceOf(owned(card));
        cCardInfoSceneCover* cover = face->createCardInfoCover();
        face->UpdateEquipCover();
        EXPECT_EQ(multiOf(cover->getChildByTag(2)), scenes[state]);
        EXPECT_EQ(numberOf(cover->getChildByTag(2), "<imgNum>num"), std::to_string(deck / 10));
        face->UpdateEquipCoverDeckInven(0, deck);
        EXPECT_EQ(multiOf(cover->getChildByTag(2)), scenes[state]);
    }
}

TEST_F(CardFaceTest, TurningFlipsOnceInTwoHalvesOnTheClock) {
    cCardInfoScene* face = faceOf(owned(5700));
    // Scales other than 1 show that the flip returns to the face's own x scale and leaves y alone.
    face->UpdateScale(0.5f, 0.8f);
    // The face is in no scene, so it is entered by hand. Otherwise it would count as off screen
    // and turn at once, with no animation to step through.
    face->onEnter();
    face->SetTurnCard(true);
    face->SetTurnCard(true);  // already turning that way: no second flip
    step(0.025f);             // the frame the flip starts in counts no time
    // Halfway, after 0.075 seconds, the face is squeezed to zero width. The sides are swapped at
    // that moment, when neither can be seen.
    step(0.075f);
    EXPECT_NEAR(face->getScaleX(), 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(face->getScaleY(), 0.8f);
    EXPECT_TRUE(face->getCardTurn()->isVisible());
    EXPECT_FALSE(face->getCardBack()->isVisible());
    step(0.075f);
    EXPECT_NEAR(face->getScaleX(), 0.5f, 1e-4f);
    EXPECT_TRUE(face->getCardTurn()->isVisible());
    EXPECT_FALSE(face->getCardBack()->isVisible());
    // Twice the length of a whole flip, so a second one queued by the repeated call would show up
    // here.
    step(0.3f);  // no second flip follows
    EXPECT_NEAR(face->getScaleX(), 0.5f, 1e-4f);
    EXPECT_TRUE(face->getCardTurn()->isVisible());
    face->SetTurnCard(true);
    EXPECT_FALSE(face->getCardBack()->isVisible());
    face->onExit();
    // A widget not on screen turns at once.
    cCardInfoScene* hidden = faceOf(owned(5701));
    // No step follows these calls: the sides must already be swapped when SetTurnCard returns, in
    // both directions.
    hidden->SetTurnCard(true);
    EXPECT_TRUE(hidden->getCardTurn()->isVisible());
    hidden->SetTurnCard(false);
    EXPECT_TRUE(hidden->getCardBack()->isVisible());
}

TEST_F(CardFaceTest, AButtonFaceReportsPressesWithTheOwnedUid) {
    cCardInfoScene* face = faceOf(owned(5800), CCZqUILayer::CommandCallback(&presses, &cardtest::Presses::on));
    EXPECT_TRUE(face->getIsButton());
    EXPECT_EQ(multiOf(face->getCardBack()), "btnCardBg");
    auto* button = dynamic_cast<CCZqMenuItemSprite*>(face->getCardBack()->getControl("<btn>bg"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(face->getCardBackNode(), button->getNormalSprite());
    // The button carries the card's uid as its user value, which lets a handler shared by many
    // faces tell which card was pressed.
    EXPECT_EQ(button->getUserValue(), 5800);
    // Sends the button's command directly, so the handler is tested without a touch event.
    face->getCardBack()->sendCommand("<btn>bg");
    EXPECT_EQ(presses.command, "<btn>bg");
    // A high-quality photo is fitted into the photo box; the scale is kept.
    cCardInfoScene* high = faceOf(owned(5801, 2, -1, -1, kHighCard));
    ASSERT_NE(high->getCharacterSprite(), nullptr);
    EXPECT_EQ(multiOf(high->getCharacterSprite()), "photo_highquality");
}

// Adds the client options under which a photo may be loaded by a worker, and access to the job
// manager that runs it.
class CardPhotoTest : public CardFaceTest {
protected:
    void SetUp() override {
        CardFaceTest::SetUp();
        // The value comes first and the option number second: this sets option 70 to 2. Any test
        // that wants a deferred photo needs option 70 not to be 0.
        gDataFileMan->setClientOption(2, 70);
        gDataFileMan->setClientOption(1, 71);
    }
    void TearDown() override {
        // A test that stops at a failed ASSERT may leave jobs behind, so they are cancelled before
        // the base fixture is taken down.
        jobs->CancelThreadData();
        CardFaceTest::TearDown();
    }
    // Steps the job manager until every job has been reaped; the worker's end is the readiness.
    void drain() {
        // A job moves from the queue to the running list and leaves that only when Update reaps
        // it, so both must be empty. Don't call this while holding the manager's lock: the worker
        // could not finish and the loop would never end.
        while (!jobs->getQueue().empty() || !jobs->getRunning().empty()) {
            jobs->Update(0.0f);
            std::this_thread::yield();
        }
    }
    // The manager is a shared object, so jobs left in it would carry over into the next test.
    cAsyncThreadManager* jobs = cAsyncThreadManager::sharedClass();
};

TEST_F(CardPhotoTest, ADeferredPhotoShowsThePlaceholderUntilTheWorkerEnds) {
    cCardInfoScene* face = cCardInfoScene::create();
    // The last argument asks for the photo to be deferred.
    ASSERT_TRUE(face->InitCardInfo_RondelItem(owned(5900), false, {}, true));
    engine::Node* placeholder = bgChild(face, 11);
    ASSERT_NE(placeholder, nullptr);
    // The placeholder has the photo's z, 2, so the other parts cover it just as they will cover
    // the photo.
    EXPECT_EQ(placeholder->getLocalZOrder(), 2);
    EXPECT_EQ(face->getCharacterSprite(), nullptr);
    // The swap takes place on this thread while the jobs are stepped, so the face is complete once
    // this returns.
    drain();
    EXPECT_EQ(bgChild(face, 11), nullptr);
    ASSERT_NE(face->getCharacterSprite(), nullptr);
    EXPECT_EQ(multiOf(face->getCharacterSprite()), "photo");
    // Option 70 at 0: the photo comes at once.
    gDataFileMan->setClientOption(0, 70);
    cCardInfoScene* direct = cCardInfoScene::create();
    ASSERT_TRUE(direct->InitCardInfo_RondelItem(owned(5901), false, {}, true));
    EXPECT_EQ(bgChild(direct, 11), nullptr);
    EXPECT_NE(direct->getCharacterSprite(), nullptr);
}

TEST_F(CardPhotoTest, AWidgetReleasedWhileItsWorkerIsHeldIsNeverTouched) {
    // Must be taken before the Update below starts the worker, or the photo could be finished
    // before the widget is released.
    jobs->getLock().Lock();  // holds the worker at its first step
    {
        // A pool of its own takes the new widget, so clearing it releases the widget at a chosen
        // moment. The face has no parent to keep it alive, and its pointer must not be used after
        // the clear.
        engine::AutoreleasePool pool;
        cCardInfoScene* face = cCardInfoScene::create();
        ASSERT_TRUE(face->InitCardInfo_RondelItem(owned(5950), false, {}, true));
        EXPECT_NE(bgChild(face, 11), nullptr);
        jobs->Update(0.0f);  // the worker starts and waits for the lock
        // Makes sure that the job has really started; a job still in the queue would not test a
        // release during the work.
        ASSERT_EQ(jobs->getRunning().size(), 1u);
        pool.clear();  // the widget goes while the worker waits
    }
    // Only now can the worker go on, with its widget already gone. Draining then runs the job's
    // end on this thread, where a use of the dead widget would show.
    jobs->getLock().Unlock();
    drain();
    EXPECT_TRUE(jobs->getAddedPreLoadList().empty());
}

}  // namespace

namespace {

// Draws the face for real on a surface of 120 by 200, half the size of the face in each direction.
class CardFacePicture : public CardFaceTest {
protected:
    void SetUp() override {
        CardFaceTest::SetUp();
        // Where no surface can be set up the view stays null, and the test skips itself on that.
        if (!m_surface.setUp()) return;
        // Design size and surface size are equal, so one unit is one pixel and the test can name
        // pixels by layout position.
        m_surface.view()->setDesignResolutionSize(120, 200, engine::ResolutionPolicy::EXACT_FIT);
        engine::Director::getInstance()->setLogicalWorldSize(engine::Size(120, 200));
    }
    void TearDown() override {
        // Taken down in the reverse order of the set-up: the surface first, then the base fixture.
        m_surface.tearDown();
        CardFaceTest::TearDown();
    }
    testsupport::DrawingSurface m_surface{120, 200, testsupport::DrawingSurface::Director::Bound};
};

TEST_F(CardFacePicture, TheEquipOverlayDrawsAtTheCentreOfTheFace) {
    if (!m_surface.view()) GTEST_SKIP();
    engine::Scene* scene = engine::Scene::create();
    // Holds the scene, and through it the face, across both frames. The release at the end of the
    // test is its counterpart.
    scene->retain();
    cCardInfoScene* face = cCardInfoScene::create();
    ASSERT_TRUE(face->InitCardInfo_RondelItem(owned(5990), false));
    // Both ratios are 0.5, so the face fills the surface exactly and its centre is at pixel (60,
    // 100).
    face->UpdateSize(engine::Size(120, 200), false);
    scene->addChild(face);
    // Draws one frame with the equip mark on or off and returns the centre pixel. The frame goes
    // through a PNG file and is read back before the pixel is taken; the second call overwrites
    // the first file.
    const auto centre = [&](bool equipped) {
        face->SetEquip(equipped);
        engine::Image frame;
        EXPECT_TRUE(m_surface.drawFrame(scene, &frame));
        const std::string png = root.path() + "/face.png";
        EXPECT_TRUE(frame.saveToFile(png));
        engine::Image image;
        EXPECT_TRUE(image.initWithImageFile(png));
        std::array<uint8_t, 4> rgba{};
        testsupport::DrawingSurface::pixelAt(image, 60, 100, rgba.data());
        return rgba;
    };
    // The frame without the mark is needed as a counter-check: only when the centre isn't red
    // before does red afterwards prove that the overlay was drawn there.
    const std::array<uint8_t, 4> plain = centre(false);
    const std::array<uint8_t, 4> equipped = centre(true);
    EXPECT_FALSE(testsupport::isColor(plain.data(), 255, 0, 0));
    EXPECT_TRUE(testsupport::isColor(equipped.data(), 255, 0, 0));
    scene->release();
}

}  // namespace
