// The slime pieces, popups and bonus game: the hops of a walk, two pieces on one launcher, the
// return from the bonus game, the aim popup's cancel, the launcher's city information and its
// setting, the bonus game's result animations, history and stage moves, and the HUD's button.
#include <gtest/gtest.h>

#include <set>

#include "SlimeFixture.h"
#include "Classes/InGame/Hud/HudFixture.h"
#include "Classes/InGame/FigureHop.h"
#include "screens/InGame/Maps/Slime/CSlimeUIHud.h"
#include "screens/InGame/Bonus/BettingRecords.h"
#include "screens/InGame/Maps/Slime/CSlimeAttackChoicePopup.h"
#include "screens/InGame/Maps/Slime/CSlimeCityInfoPopUp.h"
#include "screens/InGame/Maps/Slime/CSlimeMiniGame.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "model/cOption.h"
#include "engine/UserDefault.h"

namespace {

using namespace slimetest;
using namespace slime;

class SlimeScreensTest : public Slime {};

// A longer walk takes quicker, lower hops: 12 squares (1 to 13) give hops of 0.1 s and 20 units, 7
// squares give 0.15 s and 30, and 3 squares give 0.2 s and 40.
TEST_F(SlimeScreensTest, AWalksHopsDependOnItsLength) {
    struct Case {
        int from, to;
        float seconds, height;
    } cases[] = {{1, 13, 0.1f, 20.0f}, {9, 12, 0.2f, 40.0f}, {13, 20, 0.15f, 30.0f}};
    // The squares laid out in a row, so that each hop shows as a move along it.
    for (size_t square = 0; square < blocks.size(); ++square)
        blocks[square]->setPosition(engine::Vec2(100.0f * static_cast<float>(square), 0));
    SlimePiece* piece = slimePieces[0];
    for (const Case& c : cases) {
        // One piece serves all the cases, so its square and its walk target are both set back to
        // the start before each walk. The position read next is the point the first hop is
        // measured from, so it has to come after these two calls.
        piece->setCurBlockNum(c.from);
        piece->setWalkTarget(c.from);
        const engine::Vec2 from = piece->getPosition();
        piece->PLAYER_MOVE(0, nullptr, c.to, 0, false, 0);
        // The first hop, onto the next square, shows the walk's jump.
        const figurehop::Hop hop = figurehop::hopBetween(piece, from, blocks[c.from + 1]->getBlockPositionByPlayer(),
                                                       [](float dt) { engine::Director::getInstance()->mainLoop(dt); });
        // Without a recorded frame the measured time and height would mean nothing, so the test
        // stops here.
        ASSERT_GT(hop.frames, 0) << c.from << " -> " << c.to;
        EXPECT_NEAR(hop.seconds, c.seconds, 1e-3f) << c.from << " -> " << c.to;
        // The tolerance is relative, one percent of the height: 0.2 for a hop of 20 units, 0.4 for
        // one of 40.
        EXPECT_NEAR(hop.height, c.height, 0.01f * c.height) << c.from << " -> " << c.to;
    }
}

// The offset belongs to the piece that arrives second. Both are seated on launcher 12, but moveEnd
// runs for slot 1 alone, so slot 0 keeps the square's standing point while slot 1 moves 10 to the
// left at the same height.
TEST_F(SlimeScreensTest, ASecondPieceOnALauncherStandsTenToTheLeft) {
    for (int slot : {0, 1}) {
        slimePieces[slot]->setCurBlockNum(12);
        slimePieces[slot]->setWalkTarget(12);
    }
    slimePieces[1]->moveEnd(nullptr);
    const engine::Vec2 spot = blocks[12]->getBlockPositionByPlayer();
    EXPECT_FLOAT_EQ(slimePieces[0]->getPositionX(), spot.x);
    EXPECT_FLOAT_EQ(slimePieces[1]->getPositionX(), spot.x - 10);
    EXPECT_FLOAT_EQ(slimePieces[1]->getPositionY(), spot.y);
}

// The turn highlight (telegram 11) shows the piece and brings it back to full size; a bankrupt
// player's piece is left as it is, and the marionette (idle-pending) flag stops it before that.
TEST_F(SlimeScreensTest, TheTurnHighlightShowsThePieceUnlessBankruptOrHeldAsAMarionette) {
    struct Case {
        const char* what;
        bool bankrupt, marionette, shown;
    } cases[] = {{"plain", false, false, true}, {"bankrupt", true, false, false}, {"marionette", false, true, false}};
    for (const Case& c : cases) {
        SlimePiece* piece = slimePieces[0];
        piece->setActive(true);
        // The piece starts hidden and at half size, so that showing it and restoring its scale are
        // two separate, visible results.
        piece->setVisible(false);
        piece->setScale(0.5f);
        helper->GetPlayerInfo(0)->SetBankrupt(c.bankrupt);
        piece->setMarionette(c.marionette);
        piece->PLAYER_ACTIVE(100, nullptr);
        // runTo counts its milliseconds from the moment passed first. Passing nowMs runs 500 ms
        // more; a saved start lets several checks share one origin.
        runTo(nowMs, 500);
        EXPECT_EQ(piece->isVisible(), c.shown) << c.what;
        if (c.shown) { EXPECT_FLOAT_EQ(piece->getScale(), 1.0f) << c.what; }
        // The scale is checked for the plain and the bankrupt case. For the marionette case the
        // test fixes just that the piece stays hidden.
        if (c.bankrupt) { EXPECT_FLOAT_EQ(piece->getScale(), 0.5f) << c.what << ": untouched"; }
        // The cases share the player record and the piece, so both flags are cleared here; a
        // bankruptcy left set would also hide the piece in the marionette case and mask what that
        // flag does.
        helper->GetPlayerInfo(0)->SetBankrupt(false);
        piece->setMarionette(false);
    }
}

TEST_F(SlimeScreensTest, TheReturnFromTheBonusGamePlaysTheSquaresExit) {
    slimePieces[0]->setCurBlockNum(kBonusSquare);
    slimePieces[0]->PLAYER_EFFECT_MINIGAME_OUT(0, nullptr, 0);
    // Both halves of the exit have to be on the board as soon as the call returns, before any time
    // is run.
    EXPECT_EQ(sceneOf(boardChild(kTagBonusTop)), "minigame_out_T");
    EXPECT_EQ(sceneOf(boardChild(kTagBonusBottom)), "minigame_out_B");
    runTo(nowMs, 1000);
    const engine::Vec2 spot = blocks[kBonusSquare]->getBlockPositionByPlayer();
    // Once the exit has played, the piece must stand on the bonus square again, within half a unit
    // of its standing point.
    EXPECT_LT(slimePieces[0]->getPosition().distance(spot), 0.5f);
}

// The item given to the popup decides which request its cancel button sends: a throw item answers
// the flying choice, the travel item answers the space travel. In both cases the raised square
// must drop back to normal.
TEST_F(SlimeScreensTest, CancellingTheAimAnswersTheThrowOrTheTravel) {
    struct Case {
        int item;
        int request;
    } cases[] = {{FLYING_TYPE_BLACKHOLE, netid::CS_FLYING_CHOICE_DONE}, {FLYING_TYPE_TRAVLE_MOVE, netid::CS_SPACE_TRAVEL}};
    for (const Case& c : cases) {
        CSlimeAttackChoicePopup* popup = CSlimeAttackChoicePopup::node();
        ASSERT_TRUE(popup && popup->initSlimeAttackChoicePopup(c.item, 0, false));
        slimeBoard->addChildWithZorderTag(popup, kPopupZ, kTagAttackChoice);
        // Square 9 is put in the target state by hand, so that the cancel has something to reset.
        blocks[9]->changeState(kStateTarget);
        CCZqMenuItemSprite* cancel = popup->getControlAsCCZqMenuItemSprite("<btn>cancel");
        ASSERT_NE(cancel, nullptr);
        cancel->activate();
        const std::vector<char> body = sent(c.request);
        // The throw's answer is compared as a whole. The travel's answer is read at byte offset 4,
        // past its first 32-bit value, and its other content is left open.
        if (c.request == netid::CS_FLYING_CHOICE_DONE) EXPECT_EQ(body, ints({kMine, 0, 1}));
        else EXPECT_EQ(readI32(body, 4), 0) << "the travel answered with square 0";
        EXPECT_EQ(blocks[9]->getState(), kStateNormal);
    }
}

TEST_F(SlimeScreensTest, TheLaunchersCheckboxKeepsTheBalloonsSettingAcrossAReopenedStore) {
    // The launcher is loaded first, because the popup takes its title and description from the
    // item on square 12.
    blocks[12]->BLOCK_SLIME_THROW_INIT(0, nullptr, FLYING_TYPE_BLACKHOLE, 0);
    CSlimeCityInfoPopUp* info = CSlimeCityInfoPopUp::node();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->initCityInfoPopUp(12));
    stageNode->addChildWithZorderTag(info, 0x40000, CCityInfoPopUp::kKind);
    // The checkbox's drawn look: "checkbox_btn" while the balloons are hidden, "checkbox_btn_s" otherwise.
    auto boxLook = [info]() -> std::string {
        // The button is looked up at each call and the name is that of the scene being drawn, so
        // the result follows a toggle. A missing button, another sprite type or a null name gives
        // an empty string, which fails the comparison instead of crashing.
        CCZqMenuItemSprite* button = info->getControlAsCCZqMenuItemSprite("<btn>checkbox");
        auto* look = button ? dynamic_cast<CCZqSprite*>(button->getNormalSprite()) : nullptr;
        const char* name = look ? look->getMultiSceneName(look->aniGetDrawingNo()) : nullptr;
        return name ? name : "";
    };
    EXPECT_EQ(boxLook(), "checkbox_btn_s");
    // The item's name and description from its record; a key filling its 16 bytes ends there.
    CCZqFont* title = info->getControlAsCCZqFont("<text>title_1");
    CCZqFont* about = info->getControlAsCCZqFont("<text>sub_text_1");
    ASSERT_NE(title, nullptr);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(std::string(title->getText().c_str()), "slime_black_hole");
    EXPECT_EQ(std::string(about->getText().c_str()), "about_hole");
    CCZqMenuItemSprite* box = info->getControlAsCCZqMenuItemSprite("<btn>checkbox");
    ASSERT_NE(box, nullptr);
    // The first tap comes while the button has no selected sprite; it must change neither the
    // setting nor the look. The second tap, after a selected sprite is set, does both.
    box->activate();
    EXPECT_FALSE(itemInfoHidden()) << "a button without a pressed look";
    EXPECT_EQ(boxLook(), "checkbox_btn_s");
    box->setSelectedSprite(CCZqSprite::spriteMultiSceneWithFile("spr/pop_buy_infor.zqspr", "checkbox_btn"));
    box->activate();
    EXPECT_EQ(boxLook(), "checkbox_btn");
    // Destroying the store's instance drops what it holds in memory, so the checks that follow
    // read what was really written out.
    engine::UserDefault::destroyInstance();
    EXPECT_TRUE(itemInfoHidden()) << "kept by the reopened store";
    // A new cOption has to take the setting from the store, not from a value cached in an older
    // object. The test owns the reference made by new and gives it back with release.
    cOption* reopened = new cOption();
    EXPECT_TRUE(reopened->getSlimeItemInfoPopup());
    reopened->release();
    // Later loads show no balloon; ticking again restores them.
    blocks[20]->BLOCK_SLIME_THROW_INIT(0, nullptr, FLYING_TYPE_BLACKHOLE, 0);
    runTo(nowMs, 450);
    // Square 20 is the launcher of side 2, hence the tag. In SlimeSquaresTest a balloon is up
    // after the same 450 ms, so its absence here comes from the setting and not from too short a
    // wait.
    EXPECT_EQ(stageNode->getChildWithZorderTag(kBalloonZ, kTagBalloon + 2), nullptr);
    box->activate();
    EXPECT_FALSE(itemInfoHidden());
}

TEST_F(SlimeScreensTest, TheBonusGamesResultsComeFromTheStagesVariants) {
    CSlimeMiniGame* game = CSlimeMiniGame::node();
    ASSERT_NE(game, nullptr);
    // The fixed seed makes the draws repeatable, and 60 of them leave ample room for all four
    // variants to turn up.
    srand48(7);
    std::set<std::string> seen;
    for (int i = 0; i < 60; ++i) {
        const std::string name = game->getStrResultMultiScene(1, false, 2).c_str();
        // rfind with position 0 can match at the very start alone, so this is a prefix test.
        EXPECT_EQ(name.rfind("Left_Fail_0", 0), 0u) << name;
        EXPECT_EQ(name.substr(name.size() - 3), "_S2") << name;
        seen.insert(name);
    }
    EXPECT_EQ(seen.size(), 4u) << "every left-fail variant of the stage";
    // The side in the name depends on both the first argument and the outcome. A success with 0 is
    // Left and with 1 is Right; a failure swaps them, so 1 gives Left_Fail and 0 gives Right_Fail.
    EXPECT_EQ(std::string(game->getStrResultMultiScene(0, true, 3).c_str()).rfind("Left_Success_0", 0), 0u);
    EXPECT_EQ(std::string(game->getStrResultMultiScene(1, true, 1).c_str()).rfind("Right_Success_0", 0), 0u);
    EXPECT_EQ(std::string(game->getStrResultMultiScene(0, false, 1).c_str()).rfind("Right_Fail_0", 0), 0u);
    EXPECT_EQ(std::string(game->getStrResultMultiScene(0, false, 4).c_str()), "") << "no fourth stage";
}

TEST_F(SlimeScreensTest, TheBonusGameShowsItsHistoryAndMovesToTheNextStage) {
    SScBettingMacau record{};
    record.iSvrPNum = kMine;
    // The value 2 stands for left and any other value used here for right; the 7 checks that an
    // unexpected number also falls on the right.
    const int32_t history[MAX_MACAU_OPEN_CARD_NUM] = {2, 1, 0, 2, 7, 2};
    std::memcpy(record.iOpenCard, history, sizeof history);
    const std::vector<char> start4712(reinterpret_cast<const char*>(&record),
                                      reinterpret_cast<const char*>(&record) + sizeof record);
    // While the scene catches up invisibly, the old game goes and no new one opens.
    stageNode->invisible = true;
    // This empty node takes the old game's place with tag 1, while a newly opened game sits at tag
    // 0.
    stageNode->addChildWithZorderTag(engine::Node::create(), kMiniGameZ, 1);
    receive(netid::SC_BETTING_MACAU, start4712);
    runTo(nowMs, 3000);
    // The lookup gives no tag, so one check covers both the old node and a new game. The 3000 ms
    // run is as long as the one that opens the game below, which makes the empty result
    // meaningful.
    EXPECT_EQ(stageNode->getChildByFrontBitTag(kMiniGameZ), nullptr);
    stageNode->invisible = false;
    receive(netid::SC_BETTING_MACAU, start4712);
    const int64_t start = nowMs;
    runTo(start, 3000);  // the bonus square's opening, then the game
    auto* game = dynamic_cast<CSlimeMiniGame*>(stageNode->getChildWithZorderTag(kMiniGameZ, 0));
    ASSERT_NE(game, nullptr);
    for (int i = 0; i < MAX_MACAU_OPEN_CARD_NUM; ++i)
        EXPECT_EQ(sceneOf(game->getHistoryIcon(i)), history[i] == 2 ? "HistoryIcon_left" : "HistoryIcon_right") << i;
    // A won first stage: the move from stage 1 to 2, then stage 2's ready loop.
    SScBettingMacauResult result{};
    result.iSvrPNum = kMine;
    result.iOpenedCardNum = 1;
    result.bSucceedFlag = 1;
    result.cBettingCount = 1;
    // The telegram's body is the raw bytes of the record, so the record's layout is the wire
    // layout.
    receive(netid::SC_BETTING_MACAU_RESULT, std::vector<char>(reinterpret_cast<const char*>(&result),
                                                              reinterpret_cast<const char*>(&result) + sizeof result));
    CCZqLayer* layer = game->getAniPlayLayer();
    ASSERT_NE(layer, nullptr);
    runTo(nowMs, 2100);
    // The stage move and the ready loop use the same tag, so the scene name tells them apart:
    // Move_1-2 is playing 2.1 s after the result, ready_02 by 2.9 s.
    ASSERT_NE(layer->getChildByTag(cMiniGameBase::kTagReady), nullptr);
    EXPECT_EQ(sceneOf(layer->getChildByTag(cMiniGameBase::kTagReady)), "Move_1-2");
    runTo(nowMs, 800);
    EXPECT_EQ(sceneOf(layer->getChildByTag(cMiniGameBase::kTagReady)), "ready_02");
}

}  // namespace

namespace {

// The slime map's HUD: this device's HUD shows the map's item button, another player's not.
class SlimeHud : public hudtest::HudTest {
protected:
    void SetUp() override {
        hudtest::HudTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // checked here before room() is used.
        if (HasFatalFailure()) return;
        room()->mapKind = slime::kMapKind;
    }
    // Makes the HUD for a slot and hangs it under the game with kHudTagBase | slot as both z-order
    // and tag, so two slots don't collide. A failed creation returns null, which the test's own
    // assertion reports.
    CUIHud* makeHud(int slot) {
        CUIHud* hud = CSlimeUIHud::creatUIHud();
        if (!hud) return nullptr;
        hud->doHud(&m_card, slot, slot, false);
        game()->addChild(hud, CUIHud::kHudTagBase | slot, CUIHud::kHudTagBase | slot);
        return hud;
    }
};

// Slot 0 is this device. Both HUDs come from the same slime factory, so the difference in the
// button comes from the slot and not from the class.
TEST_F(SlimeHud, ThisDevicesHudShowsTheSlimeButton) {
    CUIHud* mine = makeHud(0);
    CUIHud* other = makeHud(1);
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(shown(mine, "<btn>blackhole"));
    EXPECT_FALSE(shown(other, "<btn>blackhole"));
}

}  // namespace
