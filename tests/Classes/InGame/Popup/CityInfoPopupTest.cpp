// The city information popup: the variants of tourist, city and special squares, their prices,
// the conquest board's sides, the distances of the own pieces, the recommendation and the back key.
#include <gtest/gtest.h>

#include <algorithm>

#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/Popup/CCityInfoPopUp.h"
#include "TurnPopupFixture.h"
#include "engine/Event.h"
#include "support/SeatPiece.h"

namespace ingamepopup {
namespace {

// Opens the information popup for a chosen square and reads its texts and scene names back from
// the controls. The string table holds short templates, so an expected text shows both which key
// was chosen and which amount went into it.
class CityInfo : public TurnPopups {
protected:
    void SetUp() override {
        TurnPopups::SetUp();
        if (HasFatalFailure()) return;
        loadSquares();
        if (HasFatalFailure()) return;
        // The count has a template of its own for each situation: s5538 outside dual control,
        // v66_1082 for the partner in it. The last three keys are the building names of the third
        // side, 5582 + 3 * 2 = 5588 onwards.
        cStringTable::sharedClass()->setEntries({{"s5538", "##COUNT## to go"},
                                                 {"v66_1081", "me ##COUNT##"},
                                                 {"v66_1082", "partner ##COUNT##"},
                                                 {"v66_1323", "I am here"},
                                                 {"v66_1329", "partner is here"},
                                                 {"v66_1305", "no take-over"},
                                                 {"camp_hp", "HP ##BASECAMP HP## of ##MAXHP##"},
                                                 {"s5588", "villa 3"},
                                                 {"s5589", "building 3"},
                                                 {"s5590", "hotel 3"}});
    }
    void TearDown() override {
        // The flag sits in the shared cGlobal and would leave the recommendation button disabled
        // for the next test.
        cGlobal::sharedClass()->setWatchingObserveGame(false);
        TurnPopups::TearDown();
    }
    // Returns null when the popup refuses the square, which the callers turn into an assertion. On
    // success the match holds the popup, so a test that looks at it after it has closed must
    // retain it first.
    CCityInfoPopUp* open(int square) {
        CCityInfoPopUp* popup = CCityInfoPopUp::node();
        if (!popup || !popup->initCityInfoPopUp(square)) return nullptr;
        match->addChildWithZorderTag(popup, INGAME_POPUP_LAYER_INFO, CCityInfoPopUp::kKind);
        return popup;
    }
    // Call it before open: it changes the room's map kind only and loads no tables.
    void mapKind(int kind) { cGlobal::sharedClass()->getRoomInfo()->mapKind = kind; }
    // Names the drawing the sprite currently shows. A missing control or name gives an empty
    // string, so the comparison fails instead of dereferencing null.
    static std::string sceneOf(CCZqPopup* popup, const char* control) {
        CCZqSprite* sprite = popup->getControlAsCCZqSprite(control);
        const char* name = sprite ? sprite->getSceneName(sprite->aniGetDrawingNo()) : nullptr;
        return name ? name : "";
    }
};

// With a land toll of 1,000 the amounts double from visit to visit: 1,000, 2,000, 4,000. The toll
// row still reads 0, because it depends on an owner and the visit rows do not.
TEST_F(CityInfo, ATouristSquareShowsTheTollsOfOneTwoAndThreeVisits) {
    CCityInfoPopUp* popup = open(5);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getPopupKind(), 45);
    EXPECT_EQ(popup->getCityIndex(), 5);
    EXPECT_STREQ(popup->getMultiSceneName().c_str(), "popTouristInfo");
    EXPECT_EQ(textOf(popup, "<text>blockName"), "city5");
    EXPECT_EQ(textOf(popup, "<text>lankPrice"), money(1000));
    EXPECT_EQ(textOf(popup, "<text>1visits"), money(1000));
    EXPECT_EQ(textOf(popup, "<text>2visits"), money(2000));
    EXPECT_EQ(textOf(popup, "<text>3visits"), money(4000));
    EXPECT_EQ(textOf(popup, "<text>toll"), money(0));  // nobody owns it
    EXPECT_EQ(textOf(popup, "<text>damage_down"), "0%");
    // The beach is a tourist square of another type: the pink layout.
    CCityInfoPopUp* beach = open(15);
    ASSERT_NE(beach, nullptr);
    EXPECT_STREQ(beach->getMultiSceneName().c_str(), "popTouristInfo_pink");
}

TEST_F(CityInfo, TheDamageReductionFollowsTheTollsPaidUpToThree) {
    // The steps are not a ramp: two tolls paid give 0% again, between 10% for one and 25% for
    // three, and five are held at the value for three.
    const std::pair<int, const char*> cases[] = {{0, "0%"}, {1, "10%"}, {2, "0%"}, {3, "25%"}, {5, "25%"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        own(5, 1, {0}, c.first);
        CCityInfoPopUp* popup = open(5);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(textOf(popup, "<text>damage_down"), c.second);
        // Compared with what the square itself reports, so this checks that popup and square agree
        // and does not fix an amount.
        EXPECT_EQ(textOf(popup, "<text>toll"), money(CInGameData::sharedClass()->getObjectBlock(5)->getBlockRealTollPrice()));
        popup->removeFromParent();
    }
}

TEST_F(CityInfo, AnUnownedCityShowsItsBuildCostsAndNoPriceOrToll) {
    CCityInfoPopUp* popup = open(12);
    ASSERT_NE(popup, nullptr);
    EXPECT_STREQ(popup->getMultiSceneName().c_str(), "popCityInfo");
    // The order matters: index k is paired with the price 1000 * (k + 1), from 1,000 for the land
    // to 5,000 for the landmark.
    const char* costs[5] = {"<text>landCost", "<text>villaCost", "<text>buildingCost", "<text>hotelCost",
                            "<text>LandMarkCost"};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(textOf(popup, costs[k]), money(1000 * (k + 1))) << k;
    EXPECT_EQ(textOf(popup, "<text>price"), money(0));
    EXPECT_EQ(textOf(popup, "<text>toll"), money(0));
    EXPECT_EQ(textOf(popup, "<text>atk"), "0");
}

TEST_F(CityInfo, TheAttackComesFromTheBuildingsOrTheLandmarkLevel) {
    // Land, kind 0, adds no attack: kinds 0, 1 and 3 count as two buildings and give 40, kinds 0
    // to 3 count as three and give 60. Once kind 4 stands, the landmark level picks the value
    // instead. Sides are eight squares long and counted from 1 here, so square 12 is on side 12 /
    // 8 + 1 = 2.
    struct Case {
        int square;
        std::vector<int> kinds;
        int landmarkLevel;
        const char* attack;
    } cases[] = {
        {12, {0, 1, 3}, 0, "40"},     // villa and hotel on side 2: 2 × 20
        {12, {0, 1, 2, 3}, 0, "60"},  // three buildings
        {12, {0, 4}, 1, "210"},       // a landmark of level 1
        {4, {0, 4}, 2, "300"},        // side 1, level 2
        {12, {0, 4}, 3, "0"},         // no level 3 record
        {20, {0, 1, 3}, 0, "0"},      // side 3 has no record
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.square);
        stSTRUCT_INFO info;
        // Zeroed as a whole, so that a building or level the case does not name reads as absent.
        // The record is filled by hand because the case also sets a landmark level.
        std::memset(static_cast<void*>(&info), 0, sizeof(info));
        info.bOwnerFlag = 1;
        info.OwnerServPNum = 1;
        info.cLandMarkLevel = static_cast<int8_t>(c.landmarkLevel);
        for (int k : c.kinds) info.stStruct[k] = 1;
        CInGameData::sharedClass()->getObjectBlock(c.square)->setStructInfo(info);
        CCityInfoPopUp* popup = open(c.square);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(textOf(popup, "<text>atk"), c.attack);
        popup->removeFromParent();
    }
}

TEST_F(CityInfo, TakeOverPriceAndTollOfOwnAndOthersSquares) {
    CRgnInfo* rgn = cGlobal::sharedClass()->getRgnInfo();
    // Runs once for the own player's server number and once for another player's; without
    // equipment both must show the same figures.
    for (int owner : {kServer, 1}) {
        SCOPED_TRACE(owner);
        own(12, owner, {0, 1});
        const stSTRUCT_INFO info = CInGameData::sharedClass()->getObjectBlock(12)->getStructInfo();
        CCityInfoPopUp* popup = open(12);
        ASSERT_NE(popup, nullptr);
        // No equipment: the discounts are 0 either way.
        EXPECT_EQ(textOf(popup, "<text>price"), money(rgn->GetRealTakePrice(0, 0, 12, &info)));
        EXPECT_EQ(textOf(popup, "<text>toll"), money(rgn->GetRealTollPrice(0, 0, 12, &info, 0, true)));
        // The literal pins the amount, since the two checks above would also pass if popup and
        // region table were wrong in the same way.
        EXPECT_EQ(textOf(popup, "<text>price"), money(100));
        popup->removeFromParent();
    }
    // A landmark cannot be taken over, so the price row carries the notice in place of an amount.
    own(12, 1, {0, 4});
    CCityInfoPopUp* landmark = open(12);
    ASSERT_NE(landmark, nullptr);
    EXPECT_EQ(textOf(landmark, "<text>price"), "no take-over");
}

TEST_F(CityInfo, TheDiscountsOfAnotherPlayersSquare) {
    // Take-over in double precision (0.29 is a little below), the toll in integers.
    EXPECT_EQ(CCityInfoPopUp::shownTakeoverPrice(100, 290, false), 72);
    // The rate is in thousandths. In doubles 100 * 0.29 falls just short of 29 and truncates to
    // 28, which leaves 72 above; in integers 100 * 290 / 1000 is exactly 29, which leaves 71.
    // Using one arithmetic for both would change a displayed amount.
    EXPECT_EQ(CCityInfoPopUp::shownToll(100, 290, false), 71);
    // 1001 * 150 / 1000 is 150.15, cut to 150, so 851 remains.
    EXPECT_EQ(CCityInfoPopUp::shownToll(1001, 150, false), 851);
    // The cut goes towards zero, so a negative amount mirrors the positive one.
    EXPECT_EQ(CCityInfoPopUp::shownToll(-1001, 150, false), -851);
    // With true as the last argument nothing is taken off, whatever the rate.
    EXPECT_EQ(CCityInfoPopUp::shownTakeoverPrice(100, 290, true), 100);
    EXPECT_EQ(CCityInfoPopUp::shownToll(1001, 150, true), 1001);
    // Multiplying by 500 before dividing would overflow 64 bits here, so the discount has to be
    // worked out without that product.
    EXPECT_EQ(CCityInfoPopUp::shownToll(INT64_MAX, 500, false), INT64_MAX - INT64_MAX / 2);
}

TEST_F(CityInfo, SpecialSquaresFillTheirAmountIntoTheirOwnText) {
    CRgnInfo* rgn = cGlobal::sharedClass()->getRgnInfo();
    // Pins the charge, because the desert island case below spells its amount out as 1,000.
    ASSERT_EQ(rgn->GetEscapeCharge(0), 1000);
    // The amount goes into a different control and sentence for each class of square. For the last
    // two cases no text under the control is expected, which textOf reports as "<missing>".
    struct Case {
        int square;
        const char* scene;
        const char* control;
        std::string text;
    } cases[] = {
        {0, "popStartPoint", "<text>title_1", "Salary " + money(rgn->GetWithdrawMoney(0))},
        {6, "popDesertIsland", "<text>sub_text_1", "Escape for " + money(1000)},
        {9, "popWorldtour", "<text>title_1", money(rgn->GetSpaceTravelPrice(0))},  // "Trip %s %d" is no format to fill
        {11, "popDiceWorldCup", "<text>title_1", money(rgn->GetEventCreatePrice(0))},
        {3, "popChance", "<text>title_1", "<missing>"},
        {22, "popTax", "<text>title_1", "<missing>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.square);
        CCityInfoPopUp* popup = open(c.square);
        ASSERT_NE(popup, nullptr);
        EXPECT_STREQ(popup->getMultiSceneName().c_str(), c.scene);
        EXPECT_EQ(textOf(popup, c.control), c.text);
        EXPECT_EQ(textOf(popup, "<text>blockName"), "city" + std::to_string(c.square));
        popup->removeFromParent();
    }
}

TEST_F(CityInfo, SquaresItCannotShowOpenNothing) {
    // A prison without a map variant, a square of unknown class, squares off the table.
    for (int square : {10, 14, -1, 40, 99}) {
        SCOPED_TRACE(square);
        // Calls the init directly, since open would also return null if the popup itself could not
        // be made.
        EXPECT_FALSE(CCityInfoPopUp::node()->initCityInfoPopUp(square));
    }
    cGlobal::sharedClass()->getRoomInfo()->seedType = 7;  // no money grade 7
    EXPECT_FALSE(CCityInfoPopUp::node()->initCityInfoPopUp(12));
    cGlobal::sharedClass()->getRoomInfo()->seedType = 0;
    // The same square opens once the grade is valid, which shows that the grade was refused and
    // not the square.
    EXPECT_TRUE(CCityInfoPopUp::node()->initCityInfoPopUp(12));
}

TEST_F(CityInfo, ABaseCampShowsItsSideLevelAttackAndHitPoints) {
    mapKind(6);
    CCityInfoPopUp* unowned = open(17);
    ASSERT_NE(unowned, nullptr);
    EXPECT_STREQ(unowned->getMultiSceneName().c_str(), "popBaseCampInfo");
    // The suffix is the side counted from 1: 17 / 8 + 1 = 3, and for square 25 further down 25 / 8
    // + 1 = 4.
    EXPECT_EQ(sceneOf(unowned, "<scene>base"), "bgBaseCampInfo_3");
    EXPECT_EQ(sceneOf(unowned, "<scene>BaseCamp"), "BaseCamp_3");
    // Without an owner the three rows hold a dash, not a zero.
    for (const char* control : {"<text>info1", "<text>info2", "<text>info3"}) EXPECT_EQ(textOf(unowned, control), "-");
    unowned->removeFromParent();

    stSTRUCT_INFO info;
    std::memset(static_cast<void*>(&info), 0, sizeof(info));
    info.bOwnerFlag = 1;
    info.OwnerServPNum = 1;
    info.cBaseCampLevel = 2;
    info.iBaseCampAttack = 300;
    info.iBaseCampCurHp = 500;
    info.iBaseCampMaxHp = 800;
    info.bTempBaseCamp = 1;
    // The record has to be on the square before open, which fills the rows.
    CInGameData::sharedClass()->getObjectBlock(25)->setStructInfo(info);
    CCityInfoPopUp* owned = open(25);
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(sceneOf(owned, "<scene>base"), "bgBaseCampInfo_4");
    EXPECT_EQ(textOf(owned, "<text>info1"), money(2));
    EXPECT_EQ(textOf(owned, "<text>info2"), money(300));
    EXPECT_EQ(textOf(owned, "<text>info3"), "HP " + money(500) + " of " + money(800));
}

// The conquest board uses its own backgrounds, with the side counted from 1 at the end of the
// name: square 20 gives 3, square 5 gives 1, square 15 gives 2. The two tourist types differ in
// the number before the underscore.
TEST_F(CityInfo, TheConquestBoardNamesBuildingsAndBackgroundsBySide) {
    mapKind(6);
    CCityInfoPopUp* city = open(20);
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(sceneOf(city, "<scene>base"), "bgCityInfo2_3");
    EXPECT_EQ(textOf(city, "<text>villa"), "villa 3");
    EXPECT_EQ(textOf(city, "<text>building"), "building 3");
    EXPECT_EQ(textOf(city, "<text>hotel"), "hotel 3");
    CCityInfoPopUp* tour = open(5);
    ASSERT_NE(tour, nullptr);
    EXPECT_EQ(sceneOf(tour, "<scene>base"), "bgTouristInfo2_1");
    CCityInfoPopUp* beach = open(15);
    ASSERT_NE(beach, nullptr);
    EXPECT_EQ(sceneOf(beach, "<scene>base"), "bgTouristInfo3_2");
    // Sides count from 0 in this function, unlike in the scene names. Three keys follow each other
    // per side, so side 2 with kind 1 gives 5582 + 6 + 1 = 5589; the last valid key is s5593 and
    // side 4 gives null.
    for (int side = 0; side < 4; ++side)
        for (int kind = 0; kind < 3; ++kind)
            EXPECT_EQ(CCityInfoPopUp::sideLabelKey(side, kind), "s" + std::to_string(5582 + 3 * side + kind));
    EXPECT_EQ(CCityInfoPopUp::sideLabelKey(4, 0), nullptr);
    // Off the conquest board the layout's labels stay.
    mapKind(0);
    CCityInfoPopUp* plain = open(20);
    ASSERT_NE(plain, nullptr);
    // The layout's own label is empty, so any text here would mean that the popup had written over
    // it.
    EXPECT_EQ(textOf(plain, "<text>villa"), "");
    EXPECT_EQ(sceneOf(plain, "<scene>base"), "bgnone");
}

TEST_F(CityInfo, TheDistanceOfTheOwnPieceOutsideDualControl) {
    piece->setCurBlockNum(2);
    CCityInfoPopUp* popup = open(12);
    ASSERT_NE(popup, nullptr);
    std::vector<int> passed;
    // The expected number is the length of the board's own path from 2 to 12, so the popup must
    // count squares the way the board moves pieces. The path must not be empty, or a popup that
    // counted nothing would pass as well.
    board->GetPlayerMovableBlockByDestPos(&passed, false, 2, 12, false);
    ASSERT_FALSE(passed.empty());
    EXPECT_EQ(textOf(popup, "<_text>dice_info"), std::to_string(passed.size()) + " to go");
    EXPECT_TRUE(shown(popup, "<scene>dice_info"));
    EXPECT_FALSE(shown(popup, "<scene>dice_info_dual"));
    popup->removeFromParent();
    // Standing on the square: the row goes.
    piece->setCurBlockNum(12);
    CCityInfoPopUp* here = open(12);
    ASSERT_NE(here, nullptr);
    EXPECT_FALSE(shown(here, "<_text>dice_info"));
    EXPECT_FALSE(shown(here, "<scene>dice_info"));
    here->removeFromParent();
    // A bankrupt player's row is hidden while its text is filled.
    piece->setCurBlockNum(2);
    me->SetBankrupt(true);
    CCityInfoPopUp* bankrupt = open(12);
    ASSERT_NE(bankrupt, nullptr);
    EXPECT_FALSE(shown(bankrupt, "<scene>dice_info"));
    EXPECT_EQ(textOf(bankrupt, "<_text>dice_info"), std::to_string(passed.size()) + " to go");
    me->SetBankrupt(false);
    // Numbers that lead to no piece give a distance of 0: 5 and -1 just as slot 3, where nobody
    // was seated.
    EXPECT_EQ(bankrupt->getDistanceFromPlayerPositon(5), 0);
    EXPECT_EQ(bankrupt->getDistanceFromPlayerPositon(-1), 0);
    EXPECT_EQ(bankrupt->getDistanceFromPlayerPositon(3), 0);  // no piece
}

TEST_F(CityInfo, InDualControlStandingOnTheSquareNamesWhoseRowItIs) {
    dualControl();
    CObjectPlayer* partnerPiece = testsupport::seatPiece(2);
    match->addChild(partnerPiece);
    // Registered as well as added to the match: the popup's partner row belongs to the piece in
    // slot 2.
    CInGameData::sharedClass()->setObjectPlayer(2, partnerPiece);
    piece->setCurBlockNum(12);
    partnerPiece->setCurBlockNum(12);
    CCityInfoPopUp* popup = open(12);
    ASSERT_NE(popup, nullptr);
    // Outside dual control the row vanishes when the piece stands on the square; with two rows
    // each stays and says whose piece is there.
    EXPECT_EQ(textOf(popup, "<_text>dice_info"), "I am here");
    EXPECT_EQ(textOf(popup, "<_text>dice_info_dual"), "partner is here");
    EXPECT_TRUE(shown(popup, "<scene>dice_info_dual"));
    popup->removeFromParent();
    // Only the partner moves away, so its row changes from the notice to a count.
    partnerPiece->setCurBlockNum(2);
    CCityInfoPopUp* away = open(12);
    ASSERT_NE(away, nullptr);
    std::vector<int> passed;
    board->GetPlayerMovableBlockByDestPos(&passed, false, 2, 12, false);
    EXPECT_EQ(textOf(away, "<_text>dice_info_dual"), "partner " + std::to_string(passed.size()));
}

TEST_F(CityInfo, TheRecommendationSendsTheSquareAndColourAsAChatOfItsKind) {
    CSceneGame* game = CSceneGame::node();
    ASSERT_NE(game, nullptr);
    // This scene is never added to a parent, so the retain is what keeps it alive through the
    // frames below.
    game->retain();
    CInGameData::sharedClass()->setSceneGame(game);
    me->SetPlayerColorIndex(3);
    CCityInfoPopUp* popup = open(12);
    ASSERT_NE(popup, nullptr);
    // The command closes the popup, and getParent is still read after that.
    popup->retain();
    command(popup, "<BTN>recom");
    const std::vector<char> body = sent(3107);
    // Guards the read of byte 12 below.
    ASSERT_GT(body.size(), 13u);
    EXPECT_EQ(body[12], 2);  // after the room number and the user id
    const std::string text(body.begin(), body.end());
    // The square comes first, then the colour index set above.
    EXPECT_NE(text.find("<12><3>"), std::string::npos);
    frames(0.5f);
    EXPECT_EQ(popup->getParent(), nullptr);  // every command closes it
    // The match goes back in before the release, so the shared game data is not left pointing at a
    // scene that is gone.
    CInGameData::sharedClass()->setSceneGame(match);
    game->release();
    popup->release();
}

TEST_F(CityInfo, AnObserverCannotRecommend) {
    CCityInfoPopUp* player = open(12);
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->getControlAsCCZqMenuItemSprite("<btn>Recom")->isEnabled());
    // Set between the two opens, so each popup is built under its own state and the first serves
    // as the counterexample.
    cGlobal::sharedClass()->setWatchingObserveGame(true);
    CCityInfoPopUp* observer = open(12);
    ASSERT_NE(observer, nullptr);
    EXPECT_FALSE(observer->getControlAsCCZqMenuItemSprite("<btn>Recom")->isEnabled());
}

TEST_F(CityInfo, TheBackKeyClosesItWithTheCloseSound) {
    CCityInfoPopUp* popup = open(12);
    ASSERT_NE(popup, nullptr);
    popup->retain();
    // Drops the sounds made so far, so the list at the end holds those of the closing alone.
    audio->clear();
    engine::EventKeyboard other(engine::EventKeyboard::KeyCode::KEY_ENTER, false);
    popup->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_ENTER, &other);
    // Another key leaves the popup where it is.
    EXPECT_EQ(popup->getParent(), match);
    engine::EventKeyboard back(engine::EventKeyboard::KeyCode::KEY_BACK, false);
    popup->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, &back);
    // The event is stopped, so the same key press does not go on to listeners behind the popup.
    EXPECT_TRUE(back.isStopped());
    // Closing takes some frames; the parent is gone only after them.
    frames(0.5f);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(soundsPlayed(), std::vector<int>{9});
    popup->release();
}

}  // namespace
}  // namespace ingamepopup
