// The water cannon bonus game opened by 4712 on the loopback peer with its own layout: the
// stakes, the line buttons' requests, the countdown and timer bar, the prize doubling, the
// three endings with the piece's return after the result animation, and the shrinking close;
// and the island overlay of the water cannon squares.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "screens/InGame/Bonus/BettingRecords.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/Maps/WaterCannon/CWaterCannonMiniGame.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/cImgNumber.h"
#include "model/Account/cInventory.h"
#include "model/cUtil.h"
#include "WaterCannonFixture.h"
#include "engine/ActionInterval.h"

namespace {

using namespace watertest;
using namespace watercannon;

// Indexed by option number minus 22: the stake selected on opening, 23, is kStake[1], or 2000.
constexpr long long kStake[3] = {1000, 2000, 3000};  // options 22, 23, 24

// Opens the protected turn time to the tests, so that a case can pick the seconds left without
// playing a turn down to them.
class TimedHud : public CUIHud {
public:
    // The caller owns the returned reference; the fixture gives it up in TearDown.
    static TimedHud* make() {
        auto* hud = new TimedHud();
        hud->init();
        return hud;
    }
    void setLeft(float seconds) { m_TurnTimeLeft = seconds; }
};

struct Line {
    int kind = 1;
    bool won = true;
    int stage = 1;
    bool stop = false;
    // The gain the server reports. The endings show this number as it stands, whereas the prize
    // between two lines is worked out from the stake.
    long long gain = 0;
    int stake = 23;
};

class WaterCannonBonusGame : public WaterCannon {
protected:
    WaterCannonBonusGame() {
        regions.editOptions = [](std::vector<int64_t>& options) {
            options[0] = 1000000;
            for (int i = 0; i < 3; ++i) options[static_cast<size_t>(22 + i)] = kStake[i];
        };
    }
    void SetUp() override {
        WaterCannon::SetUp();
        // A fatal failure in the base SetUp does not stop this one by itself; the code below needs
        // the board and the helper to exist.
        if (HasFatalFailure()) return;
        cGlobal::sharedClass()->getInventory()->setGlobalDataManager(&regions.globalData());
        for (int slot = 0; slot < 4; ++slot) {
            setMoney(slot, 1000000);
            huds[slot] = TimedHud::make();
            // The board gets the HUD of each slot, which is where a case's turn time comes from.
            waterBoard->putHud(slot, huds[slot]);
        }
        helper->setNowTurnPNum(0);
    }
    void TearDown() override {
        for (int slot = 0; slot < 4; ++slot) {
            // Taken off the board before the release below, so the board does not keep a pointer
            // to a freed HUD. Both null checks matter when SetUp stopped early.
            if (waterBoard) waterBoard->putHud(slot, nullptr);
            if (huds[slot]) huds[slot]->release();
        }
        // The inventory outlives this fixture and its region table, so it must not keep pointing
        // at the table's data.
        cGlobal::sharedClass()->getInventory()->setGlobalDataManager(nullptr);
        WaterCannon::TearDown();
    }
    // Writes the eight bytes straight into the slot's raw match state, without any message from
    // the server.
    void setMoney(int slot, int64_t value) {
        std::memcpy(helper->GetPlayerInfo(slot)->GetMatchState() + cPlayer::kPlayStateMoney, &value, sizeof value);
    }
    // Opens the game for a server number through 4712 and the bonus square's effect.
    CWaterCannonMiniGame* open(int32_t server) {
        SScBettingMacau record{};
        record.iSvrPNum = server;
        const char* p = reinterpret_cast<const char*>(&record);
        receive(netid::SC_BETTING_MACAU, std::vector<char>(p, p + sizeof record));
        // The square's effect runs before the game appears, so the lookup comes after 0.8 s of
        // frames.
        runTo(nowMs, 800);
        return game();
    }
    // Found by z order and tag, so one game must be gone before the next is opened. Null when none
    // is there or the node is of another type.
    CWaterCannonMiniGame* game() const {
        return dynamic_cast<CWaterCannonMiniGame*>(stageNode->getChildWithZorderTag(kMiniGameZ, 0));
    }
    void result(const Line& l, int32_t server = kMine) {
        SScBettingMacauResult r{};
        r.iSvrPNum = server;
        // The success and stop flags are set independently, since one ending below reports a stop
        // with the success flag clear.
        r.bSucceedFlag = l.won ? 1 : 0;
        r.cBettingCount = static_cast<uint8_t>(l.stage);
        r.iBettingMoneyType = l.stake;
        r.iBettingKind = l.kind;
        r.bStopFlag = l.stop ? 1 : 0;
        r.tGainMoney = l.gain;
        const char* p = reinterpret_cast<const char*>(&r);
        receive(netid::SC_BETTING_MACAU_RESULT, std::vector<char>(p, p + sizeof r));
    }
    // Calls the handler directly and so bypasses a button's enabled state; a command that must be
    // refused has to be refused by the game itself.
    static void command(CWaterCannonMiniGame* g, const char* name) {
        g->OnCommand(nullptr, static_cast<void*>(const_cast<char*>(name)));
    }
    static CCZqMenuItemSprite* lineButton(CWaterCannonMiniGame* g, int line) {
        // The line buttons sit in a child layer of their own and not among the game's controls. A
        // missing layer or button gives null.
        auto* buttons = dynamic_cast<CCZqAnimationUILayerEx*>(g->getChildByTag(CWaterCannonMiniGame::kTagButtons));
        std::string name = "<btn>choice" + std::to_string(line);
        return buttons ? dynamic_cast<CCZqMenuItemSprite*>(buttons->getControl(name.c_str())) : nullptr;
    }
    static std::string textOf(engine::Node* node) {
        auto* number = dynamic_cast<cImgNumber*>(node);
        // A missing control also ends here, as the cast of null is null, so the comparison fails
        // with a readable text instead of a crash.
        return number ? number->getText().c_str() : "<none>";
    }
    // The stake the game shows chosen: the option of the stake whose digits are lit ("num");
    // BtnBet1 to BtnBet3 are options 24 to 22. -1: none lit.
    static int shownStake(CWaterCannonMiniGame* g) {
        for (int i = 1; i <= 3; ++i) {
            auto* amount = dynamic_cast<cImgNumber*>(g->getControl(("<_imgNum>bet" + std::to_string(i)).c_str()));
            // The digits count against the options: bet1 gives 24, bet2 gives 23 and bet3 gives
            // 22.
            if (amount && amount->getMultiSceneName() == ZqString("num")) return 25 - i;
        }
        return -1;
    }
    // Expected texts go through the number formatter, so the checks concern the amount and not how
    // it is written.
    static std::string prizeText(long long amount) { return cUtil::NumToKorAccountMoney(amount, 4, true).c_str(); }
    // The scene of the layer's last child, or an empty text when there is no layer or nothing in
    // it.
    static std::string played(engine::Node* layer) {
        if (!layer || layer->getChildren().empty()) return "";
        return sceneOf(dynamic_cast<CCZqSprite*>(layer->getChildren().back()));
    }
    TimedHud* huds[4] = {};
};

TEST_F(WaterCannonBonusGame, TheStakesFollowTheButtonsWrapAndKeepWhatThePlayerCannotPay) {
    CWaterCannonMiniGame* g = open(kMine);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(shownStake(g), 23);
    // The opening prize is twice the selected stake: 2 × 2000 = 4000.
    EXPECT_EQ(textOf(g->getControl("<_imgNum>prize")), prizeText(2 * kStake[1]));
    // The cases run in order on one game, and the last depends on the one before: 25 has wrapped
    // to 22, so with 2999 in hand the refused 3000 stake leaves 22 selected.
    struct Case {
        const char* what;
        int64_t money;
        int id;  // a button when 0
        const char* button;
        int stake;
    } cases[] = {
        {"BtnBet3 is 22", 1000000, 0, "<btn>BtnBet3", 22},
        {"BtnBet1 is 24", 1000000, 0, "<btn>BtnBet1", 24},
        {"below 22 wraps to 24", 1000000, 21, nullptr, 24},
        {"above 24 wraps to 22", 1000000, 25, nullptr, 22},
        {"24 unaffordable keeps 22", kStake[2] - 1, 0, "<btn>BtnBet1", 22},
    };
    for (const Case& c : cases) {
        // Set before the command, because the stake is checked against the money when it is
        // chosen.
        setMoney(0, c.money);
        if (c.button) command(g, c.button);
        else g->UpdateBattingMoney(c.id);
        EXPECT_EQ(shownStake(g), c.stake) << c.what;
        // The prize has to follow the stake at once: 22 shows 2000 and 24 shows 6000. After the
        // refused stake it must still show 2000.
        EXPECT_EQ(textOf(g->getControl("<_imgNum>prize")), prizeText(2 * kStake[c.stake - 22])) << c.what;
    }
}

TEST_F(WaterCannonBonusGame, ALineButtonSendsTheLineAndStopSendsZeroOnlyFromTheControllingDevice) {
    CWaterCannonMiniGame* g = open(kMine);
    ASSERT_NE(g, nullptr);
    ASSERT_NE(lineButton(g, 2), nullptr);
    EXPECT_TRUE(lineButton(g, 2)->isEnabled());
    command(g, "<btn>choice2");
    SCsBettingMacau sentLine{};
    const std::vector<char> body = sent(netid::CS_BETTING_MACAU);
    ASSERT_EQ(body.size(), sizeof sentLine);
    std::memcpy(&sentLine, body.data(), sizeof sentLine);
    // The braces copy the field into a plain int, so EXPECT_EQ does not bind a reference to a
    // member of the wire record.
    EXPECT_EQ(int{sentLine.iBettingKind}, 2);
    EXPECT_EQ(int{sentLine.iBettingMoneyType}, 23);
    EXPECT_EQ(int{sentLine.bUseFlag}, 1);
    EXPECT_EQ(int{sentLine.iSvrPNum}, kMine);
    // Sending a line locks the buttons, so a second line cannot be chosen before the result of the
    // first.
    EXPECT_FALSE(lineButton(g, 2)->isEnabled());
    // The stop goes out although the line above has had no answer yet; it is told from a line by
    // kind 0 and a clear use flag.
    command(g, "<btn>BtnStop");
    std::memcpy(&sentLine, sent(netid::CS_BETTING_MACAU).data(), sizeof sentLine);
    EXPECT_EQ(int{sentLine.iBettingKind}, 0);
    EXPECT_EQ(int{sentLine.bUseFlag}, 0);

    // A rival's game: no working buttons, and a line command sends nothing.
    g->removeFromParentAndCleanup(true);
    // The first game was removed beforehand, since both would sit at the same z order and tag and
    // the lookup could return the old one.
    CWaterCannonMiniGame* watched = open(kRival);
    ASSERT_NE(watched, nullptr);
    EXPECT_FALSE(lineButton(watched, 1)->isEnabled());
    EXPECT_TRUE(watched->getUserNameLayer()->isVisible());
    flushed();
    // Counted after the flush, so that the player's own two requests are part of the baseline.
    const int before = peerCount(netid::CS_BETTING_MACAU);
    // The button is disabled, but the command reaches the handler all the same, so this tests the
    // game's own check of who controls it.
    command(watched, "<btn>choice1");
    EXPECT_EQ(peerCount(netid::CS_BETTING_MACAU), before);
}

TEST_F(WaterCannonBonusGame, ASuccessPlaysItsLineThenDoublesThePrizeAndWaitsForTheNextLine) {
    CWaterCannonMiniGame* g = open(kMine);
    ASSERT_NE(g, nullptr);
    command(g, "<btn>choice3");
    struct Case {
        int stage;
        const char* multi;
        long long factor;
    } cases[] = {{1, "Num4", 4}, {2, "Num8", 8}};
    // Both wins are played on the same game: stage 1 brings the 2000 stake to 8000, stage 2 to
    // 16000.
    for (const Case& c : cases) {
        // The reported gain is 0, so the prize checked below can come from the stake and the stage
        // but not from the message.
        result({3, true, c.stage, false, 0, 23});
        EXPECT_EQ(played(g->getAniPlayLayer()), "Line3_success_0" + std::to_string(c.stage));
        runTo(nowMs, 2100);  // the line's 2 s
        EXPECT_EQ(played(g->getControl("<_layer>multi")), c.multi) << c.stage;
        EXPECT_EQ(textOf(g->getControl("<_imgNum>prize")), prizeText(c.factor * kStake[1])) << c.stage;
        // The layer already shows the wait for the next stage: Ready_02 after stage 1, Ready_03
        // after stage 2.
        EXPECT_EQ(played(g->getAniPlayLayer()), "Ready_0" + std::to_string(c.stage + 1));
        EXPECT_NE(g->getChildByTag(CWaterCannonMiniGame::kTagResultSuccess), nullptr);
        EXPECT_TRUE(lineButton(g, 1)->isEnabled());
        engine::Node* timer = g->getControl("<_imgNum>timer");
        const std::string before = textOf(timer);
        // The 2.1 s limit of the loop below counts from here, so it includes the 0.9 s run first.
        // It also ends the loop if the countdown never moves.
        const int64_t from = nowMs;
        runTo(nowMs, 900);
        EXPECT_EQ(g->getChildByTag(CWaterCannonMiniGame::kTagResultSuccess), nullptr) << "gone after 0.8 s";
        // The success restarted the countdown at 10: its next 2 s step shows 9.
        while (textOf(timer) == before && nowMs < from + 2100) frame();
        EXPECT_EQ(textOf(timer), "9") << c.stage;
    }
    // Two wins do not end the game, so the piece must not have been sent out yet.
    EXPECT_TRUE(waterPieces[0]->bonusOuts.empty());
}

TEST_F(WaterCannonBonusGame, TheEndingsShowTheirResultAndThePieceLeavesOnceItHasPlayed) {
    struct Case {
        const char* what;
        std::vector<Line> lines;
        bool stopPressed;
        bool winYou;
        int flag;
        int64_t exitMs;  // the piece's exit after the last result's ending starts
    } cases[] = {
        {"third win", {{1, true, 1}, {2, true, 2}, {1, true, 3, false, 24000}}, false, true, 1, 1500},
        {"stop", {{1, true, 1}, {1, true, 1, true, 8000}}, true, true, 0, 1500},
        {"stop reported with the success byte clear", {{1, false, 1, true, 4000}}, true, true, 0, 1500},
        {"loss", {{2, false, 1, false, 0}}, false, false, 0, 1200},
    };
    for (const Case& c : cases) {
        // The piece records its exits across the cases; cleared, the list compared below holds
        // this case's exit alone.
        waterPieces[0]->bonusOuts.clear();
        CWaterCannonMiniGame* g = open(kMine);
        ASSERT_NE(g, nullptr) << c.what;
        // The game takes itself off its parent when it closes. The extra reference keeps it alive
        // for the parent and scale checks at the end.
        g->retain();
        if (c.stopPressed) command(g, "<btn>BtnStop");
        // Plays each line but the last to its end; the last is handled apart because its timing
        // depends on the ending.
        for (size_t i = 0; i + 1 < c.lines.size(); ++i) {
            result(c.lines[i]);
            runTo(nowMs, 2100);
        }
        const Line& last = c.lines.back();
        result(last);
        // A reported stop has no line animation, so one or two frames are enough. A win needs its
        // 2 s line and a loss a little over 1.6 s before the ending shows.
        runTo(nowMs, last.stop ? 50 : last.won ? 2050 : 1650);  // the line animation, or the next frame
        // The lose scene and the win sprite exclude each other. The stop with the success flag
        // clear expects the win sprite, so the stop flag outweighs the success flag.
        EXPECT_EQ(g->getChildByTag(CWaterCannonMiniGame::kTagResultLoseScene) != nullptr, !c.winYou) << c.what;
        EXPECT_EQ(g->getResultWinYouSprite()->isVisible(), c.winYou) << c.what;
        if (c.winYou) {
            // Both texts show the reported gain: 24000 for the third win, which is not a doubling
            // of the 2000 stake.
            EXPECT_EQ(textOf(g->getResultWinYouSprite()->getControl("<_imgNum>MoneyWin")), prizeText(last.gain)) << c.what;
            EXPECT_EQ(textOf(g->getControl("<_imgNum>prize")), prizeText(last.gain)) << c.what;
        }
        // Checked before the result has had its time, and again after it, so an exit that comes
        // too early fails as well as one that is missing.
        EXPECT_TRUE(waterPieces[0]->bonusOuts.empty()) << c.what << ": leaves before the result has played";
        runTo(nowMs, c.exitMs + 50);
        // The whole list is compared, so a second exit fails too. The flag is 1 for the third win
        // and 0 for a stop or a loss.
        EXPECT_EQ(waterPieces[0]->bonusOuts, (std::vector<int>{c.flag})) << c.what;
        // 0.5 + 0.1 + 0.1 s makes 0.7 s, with 50 ms to spare for the 17 ms frames.
        runTo(nowMs, 750);  // the close: 0.5 s, then growing and shrinking 0.1 s each
        EXPECT_EQ(g->getParent(), nullptr) << c.what << " stays open";
        EXPECT_FLOAT_EQ(g->getScale(), 0.0f) << c.what;
        EXPECT_FALSE(waterBoard->getBonusGameFlag()) << c.what;
        g->release();
    }
}

// A world-tour skill (8033, type 161) leaves the piece's skill-move byte set: a third win then
// drops the piece back in and keeps the move, a stop drops it in and forgets the move.
TEST_F(WaterCannonBonusGame, APendingWorldTourMoveDropsThePieceInAndOnlyAThirdWinKeepsIt) {
    struct Case {
        const char* what;
        std::vector<Line> lines;
        bool stopPressed;
        bool tourAfter;
    } cases[] = {
        {"third win", {{1, true, 1}, {2, true, 2}, {1, true, 3, false, 24000}}, false, true},
        {"stop", {{1, true, 1}, {1, true, 1, true, 8000}}, true, false},
    };
    for (const Case& c : cases) {
        waterPieces[0]->bonusOuts.clear();
        // The five words fill the first 20 of the 52 bytes; the rest of the body stays zero.
        std::vector<char> skill(52, 0);
        const int32_t words[] = {kMine, kMine, 24, 0, 161};  // owner, target, square, uid, type
        std::memcpy(skill.data(), words, sizeof words);
        receive(netid::SC_SKILL_ACTIVE, skill);
        // Makes sure the skill message has set the pending move; otherwise the stop case would
        // pass below without anything having been forgotten.
        ASSERT_TRUE(waterPieces[0]->getTour()) << c.what;
        CWaterCannonMiniGame* g = open(kMine);
        ASSERT_NE(g, nullptr) << c.what;
        if (c.stopPressed) command(g, "<btn>BtnStop");
        for (const Line& line : c.lines) {
            result(line);
            runTo(nowMs, 2100);
        }
        // Each line, the last included, has had 2.1 s, so this wait carries the game past the 1.5
        // s between the ending and the piece's exit.
        runTo(nowMs, 1600);
        // With a move pending even the third win gives flag 0, where the same win without one
        // gives 1.
        EXPECT_EQ(waterPieces[0]->bonusOuts, (std::vector<int>{0})) << c.what;
        EXPECT_EQ(waterPieces[0]->getTour(), c.tourAfter) << c.what;
        runTo(nowMs, 750);
        // The third win keeps the move. Left set, it would let the next case's check pass without
        // that case's own skill message having worked.
        waterPieces[0]->setTour(false);
    }
}

TEST_F(WaterCannonBonusGame, TheCountdownTicksEveryTwoSecondsAndTheBarFollowsTheTurnTime) {
    struct Case {
        float left;
        bool barNow;
        float advanced;
    } cases[] = {{6.0f, true, 3.0f}, {12.0f, false, 0.0f}};
    for (const Case& c : cases) {
        // Set before the game opens, since the bar's start is worked out from the turn time left
        // at that moment.
        huds[0]->setLeft(c.left);
        CWaterCannonMiniGame* g = open(kMine);
        ASSERT_NE(g, nullptr);
        engine::Node* bar = g->getControl("<layer>dTimer");
        ASSERT_NE(bar, nullptr);
        // The bar covers the last 9 s. With 6 s left it is there at once and already 3 s in; with
        // 12 s left it must still be empty.
        ASSERT_EQ(!bar->getChildren().empty(), c.barNow) << c.left;
        if (c.barNow) {
            auto* sprite = dynamic_cast<CCZqSprite*>(bar->getChildren().front());
            ASSERT_NE(sprite, nullptr);
            // At least, not equal: the frames run while opening may have moved the animation on
            // past its starting point.
            EXPECT_GE(sprite->aniGetCurrentTime(), c.advanced);
        } else {
            runTo(nowMs, 3100);  // 12 − 9 s
            EXPECT_FALSE(bar->getChildren().empty());
        }
        const int start = c.barNow ? 10 : 9;  // after 3.1 s one 2 s step has run
        const int64_t from = nowMs;
        // Covers two more 2 s steps: 10 goes to 8 in the first case, and 9 to 7 in the second.
        runTo(from, 4050);
        EXPECT_EQ(textOf(g->getControl("<_imgNum>timer")), cUtil::NumToAccountMoney(start - 2, 3).c_str());
        // Takes the game away so that the next case's lookup finds its own.
        g->removeFromParentAndCleanup(true);
    }
}

TEST_F(WaterCannonBonusGame, TheIslandOverlayLiesJustUnderAndOverThePieceOrderAndClosesOnceTheIslandIsEmpty) {
    CWaterCannonBlock* island = blocks[8];
    const int z = island->getWaterPlayerZorder();
    island->BLOCK_EFFECT_ISLAND(100, nullptr);  // through its telegram
    // The telegram is delayed by 100 ms, so the overlay is looked for after 150 ms of frames.
    runTo(nowMs, 150);
    ASSERT_NE(boardSprite(kTagIslandBack), nullptr);
    ASSERT_NE(boardSprite(kTagIslandFront), nullptr);
    EXPECT_EQ(jetScene(kTagIslandBack), "island_a_back");
    EXPECT_EQ(jetScene(kTagIslandFront), "island_b_front");
    // One below and one above the order of the pieces, so a piece on the island is drawn between
    // the two halves.
    EXPECT_EQ(boardSprite(kTagIslandBack)->getLocalZOrder(), z - 1);
    EXPECT_EQ(boardSprite(kTagIslandFront)->getLocalZOrder(), z + 1);
    waterPieces[1]->setCurBlockNum(8);
    // Kept to compare the pointer: with a piece on the square the same sprite has to stay, not an
    // equal one put in its place.
    CCZqSpriteACT* back = boardSprite(kTagIslandBack);
    island->BLOCK_DELETE_EFFECT_ISLAND(0, nullptr);
    EXPECT_EQ(boardSprite(kTagIslandBack), back) << "a piece still on the island";
    waterPieces[1]->setCurBlockNum(9);
    // The same call as before, but now no piece is left on square 8, so both halves change to
    // their closing scenes.
    island->BLOCK_DELETE_EFFECT_ISLAND(0, nullptr);
    EXPECT_EQ(jetScene(kTagIslandBack), "island_c_back");
    EXPECT_EQ(jetScene(kTagIslandFront), "island_c_front");
}

}  // namespace

namespace {

using namespace watertest;
using namespace watercannon;

class WaterCannonSquareLook : public WaterCannon {};

TEST_F(WaterCannonSquareLook, TheNormalTintStopsTheStructuresTintAction) {
    // The square needs a structure sprite first, as that sprite carries the actions under test.
    blocks[5]->setBlockSprite(CCZqSpriteACT::spriteMultiSceneWithFile(kWaterFile, "bonus_board"));
    CCZqSprite* main = blocks[5]->getBlockSprite();
    ASSERT_NE(main, nullptr);
    // Five seconds long and no frame is run, so the action cannot have ended by itself when it is
    // checked.
    engine::Action* tint = engine::TintTo::create(5.0f, 80, 80, 80);
    tint->setTag(100);
    main->runAction(tint);
    engine::Action* other = engine::FadeTo::create(5.0f, 10);
    // A second action under another tag shows that the call removes the tint alone and does not
    // stop everything on the sprite.
    other->setTag(7);
    main->runAction(other);
    blocks[5]->blockTintNormal(0.25f);
    // Also rules out that the call starts a new action with tag 100 on this sprite.
    EXPECT_EQ(main->getActionByTag(100), nullptr);
    EXPECT_NE(main->getActionByTag(7), nullptr);
}

}  // namespace
