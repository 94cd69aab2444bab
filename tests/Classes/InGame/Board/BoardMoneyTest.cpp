// The money displays on a board whose starting money is 1,000,000: the pile classes, the piles
// beside each HUD, the scenes and timing of a flight between two players, the HUD corner
// counters, the centre amount, payments to or from all and the game-information panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BoardMoneyFixture.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqUILayer.h"
#include "ui/cImgNumber.h"
#include "model/Account/cInventory.h"
#include "model/cUtil.h"
#include "support/ScopedRestore.h"

namespace {

using moneyboard::BoardMoney;
using moneyboard::g_now;

TEST_F(BoardMoney, PileClassesAreMeasuredAgainstTheStartingMoney) {
    struct Case {
        long long money;
        int class7, class5, mid;
    } cases[] = {
        {0, 0, 0, 1},          {49999, 0, 0, 1},      {50000, 1, 1, 2},        {100000, 2, 2, 3},
        {200000, 3, 3, 4},     {300000, 4, 4, 5},     {399999, 4, 4, 5},       {400000, 5, 4, 5},
        {499999, 5, 4, 5},     {500000, 6, 4, 5},     {-300000, 0, 0, 1},      {4000000000LL, 6, 4, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        EXPECT_EQ(CObjectBoard::GetEffectFlyMoneySprClass7(c.money, false), c.class7);
        EXPECT_EQ(CObjectBoard::GetEffectFlyMoneySprClass7(c.money, true), 6 - c.class7);
        EXPECT_EQ(CObjectBoard::GetEffectFlyMoneySprClass5(c.money, false), c.class5);
        EXPECT_EQ(CObjectBoard::GetEffectFlyMoneySprClass5(c.money, true), 4 - c.class5);
        EXPECT_EQ(CObjectBoard::GetFlyMoneySprMidClass5(c.money), c.mid);
    }
    EXPECT_EQ(CObjectBoard::GetFlyMoneySprName(1, 100000, true), "b_3_out");
    EXPECT_EQ(CObjectBoard::GetFlyMoneySprName(0, 0, false), "a_1_in");
    EXPECT_EQ(CObjectBoard::GetFlyMoneySprName(-1, 300000, false), "e_5_in");
    EXPECT_EQ(CObjectBoard::GetFlyMoneySprName(7, 300000, true), "e_5_out");
}

TEST_F(BoardMoney, PilesFollowTheCashAndOnlyTheTwoThresholdsSwitchTheBigOnes) {
    CObjectPlayer* piece = pieces[0];
    setCash(0, 2500000);
    board->setNowMoneySpr(0);
    ASSERT_NE(piece->getTwiceMoneySpr(), nullptr);
    EXPECT_EQ(shown(piece->getTwiceMoneySpr()), 219);
    EXPECT_TRUE(piece->getTwiceMoneySpr()->aniGetPlayLoop());
    EXPECT_EQ(piece->getFourTimesMoneySpr(), nullptr);
    EXPECT_EQ(shown(piece->getMoneySpr()), 24);  // class 6
    // Falling to 1.5 h keeps the twice-start pile.
    setCash(0, 1500000);
    board->setNowMoneySpr(0);
    EXPECT_EQ(shown(piece->getTwiceMoneySpr()), 219);
    setCash(0, 4000000);
    board->setNowMoneySpr(0);
    EXPECT_EQ(shown(piece->getFourTimesMoneySpr()), 223);
    EXPECT_EQ(piece->getTwiceMoneySpr(), nullptr);
    setCash(0, 499999);
    board->setNowMoneySpr(0);
    EXPECT_EQ(shown(piece->getMoneySpr()), 20);
    EXPECT_NE(piece->getFourTimesMoneySpr(), nullptr);  // below 2 h both stay as they are
    // Corner 2's bases: the pile scene counts from 2.
    setCash(2, 100000);
    board->setNowMoneySpr(2);
    EXPECT_EQ(shown(pieces[2]->getMoneySpr()), 2 + 4 * 2);
    // No money: every pile fades over 0.5 s and is gone at 0.6 s.
    CCZqSpriteACT* pile = piece->getMoneySpr();
    pile->retain();
    setCash(0, 0);
    board->setNowMoneySpr(0);
    EXPECT_EQ(piece->getMoneySpr(), nullptr);
    EXPECT_EQ(piece->getFourTimesMoneySpr(), nullptr);
    run(520);
    EXPECT_EQ(pile->getOpacity(), 0);
    EXPECT_NE(pile->getParent(), nullptr);
    run(100);
    EXPECT_EQ(pile->getParent(), nullptr);
    pile->release();
}

TEST_F(BoardMoney, AFlightBetweenCornersPlaysItsScenesAndTimesTheHudCounters) {
    // 300,000 from slot 1 (corner 1, 1,000,000 before) to this device's player (100,000 before).
    setCash(1, 700000);
    setCash(0, 400000);
    const SScPlayMoneyView v = view(kServers[1], kServers[0], 300000, 4, 1000000, 100000);
    board->BOARD_PLAY_MONEY(0, nullptr, &v);
    EXPECT_EQ(board->getPayerCashBefore(), 1000000);
    EXPECT_EQ(board->getReceiverCashBefore(), 100000);
    // Both animations play; the 1.7 s in-animation ends the flight hold after (1.7 - 0.5) / 1.2 s.
    EXPECT_EQ(flightScenes(), (std::vector<int>{29, 53}));
    ASSERT_EQ(board->flyEnds, std::vector<int>{1000});
    // The flight holds the board's money update of every 30 frames (the match scene starts the
    // board and runs its frames): a third player's new cash of four times the start shows no
    // pile of its own until the flight has ended.
    setCash(2, 4000000);
    board->changeState(0);
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) board->Execute();
    };
    frames(61);
    EXPECT_EQ(board->amounts, std::vector<int>{500});
    ASSERT_EQ(board->huds.size(), 2u);
    EXPECT_FALSE(board->huds[0].in);
    EXPECT_EQ(board->huds[0].corner, 1);
    EXPECT_EQ(board->huds[0].delayMs, 0);
    EXPECT_EQ(board->huds[0].money, 1000000);
    EXPECT_TRUE(board->huds[1].in);
    EXPECT_EQ(board->huds[1].corner, 0);
    EXPECT_EQ(board->huds[1].delayMs, 2000);  // the receiver's counter follows the payer's
    EXPECT_EQ(board->huds[1].money, 100000);
    run(990);
    frames(30);
    EXPECT_EQ(pieces[2]->getFourTimesMoneySpr(), nullptr);
    run(20);
    // The centre amount came 0.5 s into the flight (its counting steps are another test's).
    EXPECT_NE(board->getChildByTag(CObjectBoard::tagFLYMONEY_AMOUNT), nullptr);
    frames(30);
    EXPECT_NE(pieces[2]->getFourTimesMoneySpr(), nullptr);
}

TEST_F(BoardMoney, KindsChooseTheirScenesAndZeroAmountsFlyNothing) {
    struct Case {
        int payerSlot, receiverSlot;  // -1: a server number without a seat
        int kind;
        int mapKind;
        int out, in;
    } cases[] = {
        {2, 3, 4, 0, 28 + 2, 53 + 3},
        {-1, 0, 4, 0, 28 + 4, 53},
        {0, -1, 4, 0, 28, 53 + 4},
        {0, 1, 3, 1, 28, 228 + 0 + 1},
        {-1, 1, 5, 1, 233, 53 + 1},
    };
    // The flight scenes drawn now go before the next case.
    auto clearFlights = [this] {
        std::vector<engine::Node*> drawn;
        for (engine::Node* child : board->getChildren())
            if (child->getLocalZOrder() == CObjectBoard::ZORDER_FLY_MONEY) drawn.push_back(child);
        for (engine::Node* child : drawn) child->removeFromParent();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        clearFlights();
        board->useMapKind(c.mapKind);
        const int payer = c.payerSlot < 0 ? 9 : kServers[c.payerSlot];
        const int receiver = c.receiverSlot < 0 ? 9 : kServers[c.receiverSlot];
        const SScPlayMoneyView v = view(payer, receiver, 300000, c.kind, 0, 0);
        board->BOARD_PLAY_MONEY(0, nullptr, &v);
        // The payments show the amount: the single out and in scenes, no piles.
        EXPECT_EQ(flightScenes(), (std::vector<int>{c.out, c.in}));
    }
    // Nothing flies for a zero amount, kind 0, or kind 8 (its effect is set up, no flight).
    clearFlights();
    board->flyEnds.clear();
    board->useMapKind(0);
    for (int kind : {4, 2}) {
        const SScPlayMoneyView zero = view(kServers[1], kServers[0], 0, kind, 5, 5);
        board->BOARD_PLAY_MONEY(0, nullptr, &zero);
    }
    const SScPlayMoneyView plain = view(kServers[1], kServers[0], 1000, 0, 5, 5);
    board->BOARD_PLAY_MONEY(0, nullptr, &plain);
    const SScPlayMoneyView boss = view(kServers[1], kServers[0], 1000, 8, 5, 5);
    board->BOARD_PLAY_MONEY(0, nullptr, &boss);
    EXPECT_TRUE(board->flyEnds.empty());
    EXPECT_TRUE(flightScenes().empty());
}

TEST_F(BoardMoney, HudCountersOfOneCornerWaitTwoSecondsForEachOther) {
    setCash(2, 900000);
    const SScPlayMoneyView first = view(kServers[2], kServers[0], 1000, 4, 900000, 0);
    board->BOARD_PLAY_MONEY(0, nullptr, &first);
    ASSERT_EQ(board->huds.size(), 2u);
    EXPECT_EQ(board->huds[0].delayMs, 0);
    // In the same server second: the second counter starts 2 s after the first.
    board->huds.clear();
    board->BOARD_PLAY_MONEY(0, nullptr, &first);
    ASSERT_GE(board->huds.size(), 1u);
    EXPECT_EQ(board->huds[0].corner, 2);
    EXPECT_EQ(board->huds[0].delayMs, 2000);
    // The counter effects drawn on the board, by scene.
    auto drawn = [this](const std::string& scene) -> CCZqUILayer* {
        for (engine::Node* child : board->getChildren())
            if (auto* layer = dynamic_cast<CCZqUILayer*>(child); layer && scene == layer->getMultiSceneName().c_str())
                return layer;
        return nullptr;
    };
    // The in-counter of a flight into corner 3 from corner 2 (its payer's counter first).
    auto flightInDelay = [this] {
        board->huds.clear();
        const SScPlayMoneyView into3 = view(kServers[2], kServers[3], 1000, 4, 900000, 0);
        board->BOARD_PLAY_MONEY(0, nullptr, &into3);
        for (const auto& hud : board->huds)
            if (hud.in && hud.corner == 3) return hud.delayMs;
        return -1;
    };
    // An out counter whose amount is the money shown, an in counter of nothing and a corner off
    // the board show nothing and leave corner 3 unstamped: its flights wait only for the payer.
    board->BOARD_CHANGE_MONEY_HUD_EFFECT(0, nullptr, false, 3, 5000, 5000);
    board->BOARD_CHANGE_MONEY_HUD_EFFECT(0, nullptr, true, 3, 0, 5000);
    board->BOARD_CHANGE_MONEY_HUD_EFFECT(0, nullptr, true, 4, 10, 5000);
    EXPECT_EQ(drawn("MoneyUI_Out3"), nullptr);
    EXPECT_EQ(drawn("MoneyUI_In3"), nullptr);
    EXPECT_EQ(flightInDelay(), 2000);
    // A counter of 1,500 into 5,000 counts to 6,500 in 15 steps of 0.05 s and stamps the corner.
    board->BOARD_CHANGE_MONEY_HUD_EFFECT(0, nullptr, true, 3, 1500, 5000);
    CCZqUILayer* counter = drawn("MoneyUI_In3");
    ASSERT_NE(counter, nullptr);
    auto* number = dynamic_cast<cImgNumber*>(counter->getControl("<_imgNum>money"));
    ASSERT_NE(number, nullptr);
    std::string shown = number->getText().c_str();
    float last = 0;
    for (int frame = 1; frame <= 100; ++frame) {
        engine::Director::getInstance()->mainLoop(0.01f);
        const std::string now = number->getText().c_str();
        if (now == shown) continue;
        last = 0.01f * static_cast<float>(frame);
        shown = now;
    }
    shown.erase(std::remove(shown.begin(), shown.end(), ','), shown.end());
    EXPECT_EQ(shown, "6500");
    EXPECT_NEAR(last, 15 * 0.05f, 0.06f);
    EXPECT_EQ(flightInDelay(), 4000) << "the stamp of the same second adds its 2 s";
}

TEST_F(BoardMoney, TheCentreAmountCountsInStepsOfItsClass) {
    struct Case {
        long long amount;
        int steps;
    } cases[] = {{10000, 5}, {60000, 4}, {150000, 3}, {250000, 2}, {2000000, 1}};
    for (const Case& c : cases) {
        board->BOARD_FLYMONEY_AMOUNT(0, nullptr, c.amount, 1.5f);
        auto* number = dynamic_cast<cImgNumber*>(board->getChildByTag(CObjectBoard::tagFLYMONEY_AMOUNT));
        ASSERT_NE(number, nullptr) << c.amount;
        // The number counts up from 0 in its steps, a new text at each, over 0.13 s.
        std::string shown = number->getText().c_str();
        int changes = 0;
        float last = 0;
        for (int frame = 1; frame <= 60; ++frame) {
            engine::Director::getInstance()->mainLoop(0.005f);
            const std::string now = number->getText().c_str();
            if (now == shown) continue;
            ++changes;
            last = 0.005f * static_cast<float>(frame);
            shown = now;
        }
        EXPECT_EQ(changes, c.steps) << c.amount;
        EXPECT_NEAR(last, 0.13f, 0.011f) << c.amount;
    }
}

TEST_F(BoardMoney, PaymentsToAllPauseTheHudsUntilDue) {
    SScTotalPlayMoneyInfo info;
    info.bIsDstHaveMoney = 1;
    info.stSrc[0] = {kServers[1], 500, 200};
    info.stSrc[1] = {kServers[2], 800, 0};  // nothing moved: no flight
    info.iDstSvrPNum = kServers[0];
    info.tChangedPlayMoney = 200;
    board->BOARD_TOTAL_PLAY_USER_MONEY_UPDATE(500, nullptr, info);
    EXPECT_FALSE(helper->GetPlayerInfo(1)->getHudUpdate());
    EXPECT_FALSE(helper->GetPlayerInfo(0)->getHudUpdate());
    EXPECT_TRUE(helper->GetPlayerInfo(3)->getHudUpdate());
    run(510);
    EXPECT_TRUE(helper->GetPlayerInfo(1)->getHudUpdate());
    EXPECT_TRUE(helper->GetPlayerInfo(0)->getHudUpdate());
    const long long sources[4] = {700, 800, 0, 0};
    board->BOARD_TOTAL_PLAY_MONEY(0, nullptr, info, sources, 100);
    // The source pays: its counter at once, the destination's 2 s later; each floor after its scene.
    ASSERT_EQ(board->huds.size(), 2u);
    EXPECT_EQ(board->huds[0].corner, 1);
    EXPECT_FALSE(board->huds[0].in);
    EXPECT_EQ(board->huds[0].money, 700);
    EXPECT_EQ(board->huds[0].delayMs, 0);
    EXPECT_EQ(board->huds[1].corner, 0);
    EXPECT_TRUE(board->huds[1].in);
    EXPECT_EQ(board->huds[1].delayMs, 2000);
    EXPECT_EQ(board->amounts, std::vector<int>{500});
}

// The panel's controls are the ones its layout built: the time and turns come from the seed's
// game options 4 and 5 (not the room's remaining values), the money text from the room's total.
TEST_F(BoardMoney, ThePanelShowsTheMatchLengthTheTurnsAndTheMoneyInPlay) {
    testsupport::ScopedRestore<std::string> savedFont(CCZqUILayer::s_defaultFontName);
    CCZqUILayer::s_defaultFontName = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    regions.editOptions = [](std::vector<int64_t>& options) {
        options[0] = 1000000;
        options[4] = 1805;
        options[5] = 30;
    };
    ASSERT_TRUE(regions.install(gGlobal));
    gGlobal->getInventory()->setGlobalDataManager(&regions.globalData());
    gGlobal->getRoomInfo()->shLeftGameTimeSec = 61;
    gGlobal->getRoomInfo()->shLeftGameTurnCount = 7;
    board->buildPanel();
    CCZqPopupX* panel = board->getGameInfoPanel();
    ASSERT_NE(panel, nullptr);
    auto* time = dynamic_cast<cImgNumber*>(panel->getControlX("<_imgNum>time"));
    auto* turn = dynamic_cast<cImgNumber*>(panel->getControlX("<_imgNum>turn"));
    auto* money = dynamic_cast<CCZqFont*>(panel->getControlX("<text>money_text"));
    ASSERT_TRUE(time && turn && money);
    EXPECT_STREQ(time->getText().c_str(), "30:05");
    EXPECT_STREQ(turn->getText().c_str(), "30");
    EXPECT_STREQ(money->getText().c_str(), cUtil::NumToKorAccountMoney(4000000, 4, false).c_str());
    CObjectBoard::setTotalGameMoney(2500);
    board->BOARD_CHANGE_PANNEL_GAINMONEY(0, nullptr);
    EXPECT_STREQ(money->getText().c_str(), "2500");
    gGlobal->getInventory()->setGlobalDataManager(nullptr);
}

// The corner counter is the HUD effect popup's own picture number, counting to the new money.
TEST_F(BoardMoney, TheCornerCounterCountsToTheNewMoney) {
    board->BOARD_CHANGE_MONEY_HUD_EFFECT(0, nullptr, true, 2, 300000, 1000000);
    auto* popup = dynamic_cast<CCZqPopupX*>(board->getChildByTag(CObjectBoard::tagMONEY_HUD_EFFECT));
    ASSERT_NE(popup, nullptr);
    auto* number = dynamic_cast<cImgNumber*>(popup->getControlX("<_imgNum>money"));
    ASSERT_NE(number, nullptr);
    run(1000);
    EXPECT_STREQ(number->getText().c_str(), "1,300,000");
}

TEST_F(BoardMoney, ThePanelStartsFromTheStartingMoneyOfEveryPlayer) {
    EXPECT_EQ(CObjectBoard::getTotalGameMoney(), 0);
    board->buildPanel();
    EXPECT_EQ(CObjectBoard::getTotalGameMoney(), 4000000);
    CObjectBoard::setTotalGameMoney(123);
    board->buildPanel();
    EXPECT_EQ(CObjectBoard::getTotalGameMoney(), 123);
}

}  // namespace
