// The money messages besides a payment between two players: tax, tolls owed, bankruptcy,
// monopolies, payments to or from all, the total in play and the server's game notices.
#include <cstring>

#include "MoneyMatchFixture.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/cInGameHelper.h"
#include "wire/NetProtocol.h"

namespace {

using moneytest::Call;
using netclient::Bytes;

class MoneyMessages : public moneytest::Match {
protected:
    void editSquares(std::vector<stRgnInfo>& squares) override {
        squares[5].cColorGroup = 7;
        squares[8].cColorGroup = 7;
        for (int i : {3, 4, 6}) squares[i].cColorGroup = 9;
        squares[12].cColorGroup = 11;
    }
    static Bytes notice(int server, int kind, int value = 0) {
        Bytes b;
        b.i32(server).i32(kind).i32(value);
        return b;
    }
    static Bytes totalInfo(bool toDestination, int destination, int64_t destinationCash, int moneyState, float delay) {
        Bytes b;
        b.u8(toDestination ? 1 : 0);
        // Sources: server 0 (slot 1) and server 3 (slot 3), then none.
        b.i32(0).i64(700).i64(300);
        b.i32(3).i64(800).i64(200);
        b.i32(-1).i64(0).i64(0);
        b.i32(-1).i64(0).i64(0);
        b.i32(destination).i64(destinationCash).i64(500).i32(moneyState).f32(delay);
        b.raw(skill(0, 0).get().data(), 32).i32(-1);
        return b;
    }
};

TEST_F(MoneyMessages, TheTaxReductionIsTheTruncatedShareOfTheAbility) {
    struct Case {
        long long tax;
        int ability;
        long long reduction;
    } cases[] = {
        {1000000, 150, 150000}, {999, 1, 1}, {1000, 0, 0}, {7, 999, 7}, {0, 300, 0}, {123457, 333, 41112},
    };
    for (const Case& c : cases) EXPECT_EQ(cMapBase::TaxReduction(c.tax, c.ability), c.reduction) << c.tax;
}

TEST_F(MoneyMessages, TaxAsksThePopupHereAndAnswersAtOnceWithASkill) {
    me->SetPlayMoney(5000000);
    receive(4616, Bytes().i32(kServer).zeros(8).i64(1000000).raw(skill(0, 0).get().data(), 32));
    const std::vector<Call> taxes = board->named("tax");
    ASSERT_EQ(taxes.size(), 1u);
    EXPECT_EQ(taxes[0].delayMs, 0);
    EXPECT_EQ(taxes[0].a, 5000000);
    EXPECT_EQ(taxes[0].b, 1000000);
    EXPECT_EQ(taxes[0].c, cMapBase::TaxReduction(1000000, CObjectBoard::GetApplyAbility(2, 0)));
    // With a skill: no popup, the map process answers at once and the banner shows.
    receive(4616, Bytes().i32(kServer).zeros(8).i64(1000000).raw(skill(9, 3207).get().data(), 32));
    EXPECT_EQ(board->named("tax").size(), 1u);
    EXPECT_EQ(sent(netid::CS_TAX_CHECKED), Bytes().i32(kUNum).i32(kServer).get());
    ASSERT_EQ(board->named("lucky").size(), 1u);
    EXPECT_EQ(board->named("lucky")[0].b, 3207);
    // Another device's tax shows nothing here.
    receive(4616, Bytes().i32(0).zeros(8).i64(1000000).raw(skill(0, 0).get().data(), 32));
    EXPECT_EQ(board->named("tax").size(), 1u);
}

TEST_F(MoneyMessages, MonopolyFlagsTheGroupAndWritesTheTextOnTheMiddleSquare) {
    struct Case {
        int group;
        int textSquare;
        std::vector<int> squares;
    } cases[] = {{7, 6, {5, 8}}, {9, 4, {3, 4, 6}}, {11, 12, {12}}};
    CInGameData* data = CInGameData::sharedClass();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        stSTRUCT_INFO owned = data->getObjectBlock(c.squares.back())->getStructInfo();
        owned.bOwnerFlag = 1;
        owned.OwnerServPNum = 0;  // slot 1
        data->getObjectBlock(c.squares.back())->setStructInfo(owned);
        const size_t before = pieces[1]->named("success").size();
        receive(4618, Bytes().i32(c.group).u8(1));
        EXPECT_EQ(map->getMonopolyTextSquare(), c.textSquare);
        for (int i : c.squares) EXPECT_EQ(data->getObjectBlock(i)->getStructInfo().bMonopolyFlag, 1) << i;
        EXPECT_EQ(data->getObjectBlock(c.squares[0] == 3 ? 7 : 9)->getStructInfo().bMonopolyFlag, 0);
        EXPECT_EQ(pieces[1]->named("success").size(), before + 1);
    }
    // The flag cleared: the squares lose their monopoly and no text or success follows.
    receive(4618, Bytes().i32(7).u8(0));
    EXPECT_EQ(data->getObjectBlock(5)->getStructInfo().bMonopolyFlag, 0);
    EXPECT_EQ(map->getMonopolyTextSquare(), 12);
}

TEST_F(MoneyMessages, GameNoticesGoToThePopupHereAndToAnAlarmElsewhere) {
    struct Case {
        int kind;
        int value;
        const char* hereKey;  // "" none
        int hereAlarm;        // -1 none
        int elseAlarm;
        int elseMs;
        const char* elseKey;
    } cases[] = {
        {9, 0, "popNoMoney", -1, 2, 4000, ""},
        {6, 0, "", -1, 25, 0, ""},
        {1, 0, "", 2, 2, 4000, ""},
        {7, 0, "popNoCityBuild", -1, 41, 4000, ""},
        {14, 0, "popNoCityMoveOlympic", -1, -1, 0, "popNoCityMoveOlympic"},
        {37, 747, "", 97, 97, 4000, ""},
        {37, 176, "", -1, -1, 0, ""},
        {43, 0, "", -1, 104, 4000, ""},
        {10, 0, "", -1, -1, 0, ""},
        {99, 0, "", -1, -1, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        board->calls.clear();
        pieces[0]->calls.clear();
        pieces[1]->calls.clear();
        receive(4710, notice(kServer, c.kind, c.value));
        const std::vector<Call> here = board->named("card_notice");
        ASSERT_EQ(here.size(), std::string(c.hereKey).empty() ? 0u : 1u);
        if (!here.empty()) { EXPECT_EQ(here[0].text, c.hereKey); }
        const std::vector<Call> hereAlarm = pieces[0]->named("alarm");
        ASSERT_EQ(hereAlarm.size(), c.hereAlarm < 0 ? 0u : 1u);
        if (!hereAlarm.empty()) { EXPECT_EQ(hereAlarm[0].a, c.hereAlarm); }

        board->calls.clear();
        receive(4710, notice(0, c.kind, c.value));  // slot 1, another device's player
        const std::vector<Call> elseAlarm = pieces[1]->named("alarm");
        ASSERT_EQ(elseAlarm.size(), c.elseAlarm < 0 ? 0u : 1u);
        if (!elseAlarm.empty()) {
            EXPECT_EQ(elseAlarm[0].a, c.elseAlarm);
            EXPECT_EQ(elseAlarm[0].b, c.elseMs);
        }
        const std::vector<Call> elseKey = board->named("card_notice");
        ASSERT_EQ(elseKey.size(), std::string(c.elseKey).empty() ? 0u : 1u);
    }
    // Kind 3 is a plain notice, only here.
    receive(4710, notice(kServer, 3));
    ASSERT_EQ(board->named("notice").size(), 1u);
    EXPECT_EQ(board->named("notice")[0].text, "popTripleBouble");
}

TEST_F(MoneyMessages, BankruptcyClearsThePlayerAndPlaysItsEnd) {
    cPlayer* other = helper->GetPlayerInfo(1);
    other->SetPlayMoney(4000);
    receive(4617, Bytes().i32(0).zeros(89));
    EXPECT_TRUE(other->IsBankrupt());
    EXPECT_EQ(cash(other), 0);
    ASSERT_EQ(pieces[1]->named("bankrupt").size(), 1u);
    EXPECT_EQ(pieces[1]->named("bankrupt")[0].delayMs, 2000);
    EXPECT_EQ(board->named("focus").size(), 1u);
    // A server number without a seat changes nothing.
    receive(4617, Bytes().i32(7).zeros(89));
    EXPECT_EQ(board->named("focus").size(), 1u);
}

TEST_F(MoneyMessages, TollOwedKeepsTheShortfallAndAsksThePayerOnly) {
    me->SetPlayMoney(100000);
    Bytes owed;
    owed.i32(kServer).i64(350000).i64(42).zeros(4).raw(skill(0, 0).get().data(), 32).u8(1);
    receive(4610, owed);
    ASSERT_EQ(board->named("must_sell").size(), 1u);
    EXPECT_EQ(board->named("must_sell")[0].b, 250000);
    EXPECT_EQ(board->getMustSellInfo().shortfall, 250000);
    EXPECT_EQ(board->getMustSellInfo().value, 42);
    EXPECT_EQ(board->getMustSellInfo().flag, 1);
    Bytes theirs;
    theirs.i32(0).i64(350000).i64(42).zeros(4).raw(skill(0, 0).get().data(), 32).u8(0);
    receive(4610, theirs);
    EXPECT_EQ(board->named("must_sell").size(), 1u);
    ASSERT_EQ(pieces[1]->named("alarm").size(), 1u);
    EXPECT_EQ(pieces[1]->named("alarm")[0].a, 9);
    EXPECT_EQ(pieces[1]->named("alarm")[0].b, 4000);
}

TEST_F(MoneyMessages, PaymentsToOrFromAllKeepThePreviousCashAndTheirTiming) {
    helper->GetPlayerInfo(1)->SetPlayMoney(1000);
    me->SetPlayMoney(9000);
    // Slot 3 (server 3) has a seat but no record holder: its previous cash stays -1.
    helper->GetPlayerInfo(3)->GetUserInfo()->userUID = 0;
    receive(8138, totalInfo(true, kServer, 9500, 1, 0.5f));
    const std::vector<Call> total = board->named("total");
    ASSERT_EQ(total.size(), 1u);
    EXPECT_EQ(total[0].delayMs, 500);
    EXPECT_EQ(total[0].a, 1000);
    EXPECT_EQ(total[0].b, -1);
    EXPECT_EQ(total[0].c, 9000);
    ASSERT_EQ(board->named("total_update").size(), 1u);
    EXPECT_EQ(board->named("total_update")[0].delayMs, 500);
    EXPECT_EQ(cash(helper->GetPlayerInfo(1)), 700);
    EXPECT_EQ(cash(me), 9500);
    // The flying-money flag clear: only the update, at twice the delay.
    board->calls.clear();
    receive(8138, totalInfo(true, kServer, 9600, 0, 0.5f));
    EXPECT_TRUE(board->named("total").empty());
    ASSERT_EQ(board->named("total_update").size(), 1u);
    EXPECT_EQ(board->named("total_update")[0].delayMs, 1000);
}

TEST_F(MoneyMessages, TheTotalInPlayAndOneMoneyStateReachThePanel) {
    receive(4716, Bytes().i64(12345678));
    EXPECT_EQ(CObjectBoard::getTotalGameMoney(), 12345678);
    ASSERT_EQ(board->named("gain_panel").size(), 1u);
    // A plain money update stores cash, the withdrawn total and the total in play.
    Bytes state;
    state.i32(kServer).i64(777).i64(333000).i64(0).i64(50).u8(0).i32(2).u8(0).f32(0).i64(222).raw(
        skill(0, 0).get().data(), 32);
    receive(4623, state);
    EXPECT_EQ(cash(me), 333000);
    EXPECT_EQ(CObjectBoard::getTotalGameMoney(), 222);
    EXPECT_EQ(map->getEarnedTotal(0), 50);
    EXPECT_EQ(board->named("gain_panel").size(), 2u);
    // The original toll of a slot is kept for the next toll.
    receive(8176, Bytes().i32(0).i64(4321));
    EXPECT_EQ(map->GetPlayerOriginalToll(1), 4321);
}

TEST_F(MoneyMessages, ASalaryStoresTheMoneyAndReadiesThePiece) {
    Bytes state;
    state.i32(0).i64(10).i64(2200000).i64(200000).i64(200000).u8(1).i32(1).u8(0).f32(0).i64(9000000).raw(
        skill(0, 0).get().data(), 32);
    receive(4623, state);
    EXPECT_EQ(cash(helper->GetPlayerInfo(1)), 2200000);
    EXPECT_EQ(CObjectBoard::getTotalGameMoney(), 9000000);
    EXPECT_EQ(pieces[1]->getSalaryCount(), 1);
    EXPECT_TRUE(pieces[1]->isSalaryReady());
    EXPECT_TRUE(board->named("gain_panel").empty());
    // Without the animation flag the piece is not readied.
    state = Bytes();
    state.i32(0).i64(10).i64(2400000).i64(200000).i64(200000).u8(0).i32(1).u8(0).f32(0).i64(9000000).raw(
        skill(0, 0).get().data(), 32);
    receive(4623, state);
    EXPECT_EQ(pieces[1]->getSalaryCount(), 1);
    EXPECT_EQ(map->getEarnedTotal(1), 400000);
}

TEST_F(MoneyMessages, AShareOfTheMoneyInPlayGrowsThePanelTotal) {
    CObjectBoard::setTotalGameMoney(1000);
    Bytes pay;
    pay.i32(0).i64(700).i32(kServer).i64(1300).i64(300).i32(1).f32(0).raw(skill(5, 17).get().data(), 32).i32(kServer);
    receive(4622, pay);
    EXPECT_EQ(CObjectBoard::getTotalGameMoney(), 1300);
    ASSERT_EQ(board->named("lucky").size(), 1u);
    EXPECT_EQ(board->named("lucky")[0].delayMs, 0);
}

// A seat's cash has one owner in the match, its play state's money (cPlayer::GetPlayMoney): each
// money message moves it, the HUD's counters, the tax popup and the toll owed read it there, and
// the account's board money (the same record's account block, for this device) stays the lobby's.
TEST_F(MoneyMessages, MoneyMessagesMoveTheSeatsCashWhichTheHudAndPopupsRead) {
    const int64_t kAccountMoney = 123456789;
    me->GetUserInfo()->tUserMoney = kAccountMoney;
    CUIHud* hud = CUIHud::creatUIHud();
    ASSERT_NE(hud, nullptr);
    // Seat 0's HUD as the board makes it, without its layout.
    hud->doHud(nullptr, cInGameHelper::sharedClass()->GetServPNum_ByPN(0), 0, true);
    hud->retain();
    board->putHud(0, hud);
    // The board's own HUD refresh (every 30th frame while the record asks for it).
    auto hudCash = [&] {
        board->CObjectBoard::BOARD_CHANGE_HUD_MONEY(0, nullptr, 0);
        return hud->getTargetAsset();
    };
    // One player's plain update (kind 2): cash 10,000 and a second total of 777.
    Bytes plain;
    plain.i32(kServer).i64(777).i64(10000).i64(0).i64(0).u8(0).i32(2).u8(0).f32(0).i64(0).raw(
        skill(0, 0).get().data(), 32);
    receive(4623, plain);
    EXPECT_EQ(me->GetPlayMoney(), 10000);
    EXPECT_EQ(hudCash(), 10000);
    EXPECT_EQ(hud->getTargetTotalAsset(), 10000 + board->GetTotEstate(0));
    EXPECT_EQ(hud->getTargetBankMoney(), 777);
    // A toll of 300 from slot 1 (server 0): both seats' cash moves.
    helper->GetPlayerInfo(1)->SetPlayMoney(1000);
    Bytes toll;
    toll.i32(0).i64(700).i32(kServer).i64(10300).i64(300).i32(2).f32(0).raw(skill(0, 0).get().data(), 32).i32(-1);
    receive(4622, toll);
    EXPECT_EQ(me->GetPlayMoney(), 10300);
    EXPECT_EQ(helper->GetPlayerInfo(1)->GetPlayMoney(), 700);
    EXPECT_EQ(hudCash(), 10300);
    // A payment from all to this seat.
    receive(8138, totalInfo(true, kServer, 10800, 1, 0.0f));
    EXPECT_EQ(me->GetPlayMoney(), 10800);
    EXPECT_EQ(hudCash(), 10800);
    // The tax popup is asked with that cash; the toll owed is measured against it.
    receive(4616, Bytes().i32(kServer).zeros(8).i64(1000).raw(skill(0, 0).get().data(), 32));
    ASSERT_EQ(board->named("tax").size(), 1u);
    EXPECT_EQ(board->named("tax")[0].a, 10800);
    Bytes owed;
    owed.i32(kServer).i64(15000).i64(0).zeros(4).raw(skill(0, 0).get().data(), 32).u8(0);
    receive(4610, owed);
    ASSERT_EQ(board->named("must_sell").size(), 1u);
    EXPECT_EQ(board->named("must_sell")[0].b, 15000 - 10800);
    // Bankruptcy empties the cash, and the HUD reads 0.
    receive(4617, Bytes().i32(kServer).zeros(89));
    EXPECT_EQ(me->GetPlayMoney(), 0);
    EXPECT_EQ(hudCash(), 0);
    // No match message touched the account's money.
    const int64_t account = me->GetUserInfo()->tUserMoney;  // a copy: the record is packed
    EXPECT_EQ(account, kAccountMoney);
    board->putHud(0, nullptr);
    hud->release();
}

}  // namespace
