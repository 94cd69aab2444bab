// The server messages a scripted match makes up: each reaches the match scene's message entry
// within the call, as the server would send it, with its record laid out byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "Classes/InGame/MapProcess/MoneyMatchFixture.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/Script/ScriptMatchRecords.h"
#include "screens/Script/MapHooks/cScriptDominianMap.h"
#include "screens/Script/cScriptSystem.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/Framework/defaulTel.h"
#include "screens/InGame/CCZqPopupX.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/cInGameHelper.h"
#include "screens/InGame/Maps/Adventure/cAdventureMap.h"
#include "screens/InGame/Maps/Conquest/DominianRecords.h"
#include "screens/InGame/Maps/Conquest/cDominianMap.h"
#include "screens/InGame/Maps/Frozen/CFrozenMap.h"
#include "screens/InGame/Maps/ThemePark/cThemeParkMap.h"
#include "wire/NetProtocol.h"
#include "screens/Patch/KaroPatchManager.h"
#include "screens/Patch/KaroPatchManager_Vestan.h"
#include "screens/Script/cLuaManager.h"
#include "model/CLocalizeManager.h"
#include "model/Data/cDataFileManager.h"
#include "screens/Script/cLuaScript.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/PosType.h"
#include "support/SourcePaths.h"
#include "support/TempDir.h"
#include "screens/InGame/Board/BoardTelegrams.h"
#include "ui/CCZqSprite.h"
#include "zqrender/ZqFileUtils.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

namespace {

// The match's map process, noting each message the scene hands it before playing it.
class NotingMap : public cMapBase {
public:
    static NotingMap* make() {
        auto* map = new NotingMap();
        map->init();
        map->autorelease();
        return map;
    }
    // The copy is taken before the base class plays the message. A message sent during the playing
    // therefore lands behind the one that caused it, and the bytes kept are those that arrived.
    void OnReceive(int id, char* body, int length) override {
        got.emplace_back(id, std::vector<char>(body, body + length));
        cMapBase::OnReceive(id, body, length);
    }
    std::vector<std::pair<int, std::vector<char>>> got;
};

// Reads a body as the record T. A wrong size is reported but does not stop the test: the record is
// zeroed first and the shorter of the two lengths is copied, so a short body leaves zeros in the
// tail instead of reading past its end.
template <typename T>
T as(const std::vector<char>& body) {
    T record;
    EXPECT_EQ(+body.size(), sizeof(T));
    std::memset(static_cast<void*>(&record), 0, sizeof(T));
    std::memcpy(static_cast<void*>(&record), body.data(), std::min(body.size(), sizeof(T)));
    return record;
}

// There is no length check here, so a caller has to know that the body reaches at + 4. memcpy is
// needed because some records hold integers at odd offsets, such as 13 and 17 in the move record.
int32_t i32At(const std::vector<char>& body, size_t at) {
    int32_t v = 0;
    std::memcpy(&v, body.data() + at, sizeof(v));
    return v;
}

// Compares the whole record byte for byte with one that Clear() has just filled, so a field that
// no test names has to hold its cleared value as well.
bool isClearedSkill(const ACTIVE_SKILL_INFO& s) {
    ACTIVE_SKILL_INFO cleared;
    cleared.Clear();
    return std::memcmp(&s, &cleared, sizeof(s)) == 0;
}

// Puts a real CSceneGame with a NotingMap inside it in the place of the base fixture's scene. A
// call on `script` then travels through the scene to the map process, and the tests read the
// result from `process->got` right after the call.
class ScriptMessages : public moneytest::Match {
protected:
    // Server players 0 and 1 sit in client slots 1 and 2 of the fixture.
    static constexpr int kSlotOf0 = 1;
    // The messages carry server numbers while setCash and GetPlayerInfo take client slots, so the
    // two must not be mixed: the money of server player 0 is found in slot 1, that of server
    // player 1 in slot 2.
    static constexpr int kSlotOf1 = 2;

    void SetUp() override {
        moneytest::Match::SetUp();
        if (HasFatalFailure()) return;
        game = CSceneGame::node();
        ASSERT_NE(game, nullptr);
        // Held by the fixture for the whole test and given back in TearDown, which is why TearDown
        // asks whether the scene was made at all.
        game->retain();
        process = NotingMap::make();
        // The tag is how the scene's map process is told from its other children. Fixtures further
        // down remove the child with this tag and add a map of their own under it.
        game->addChildWithZorderTag(process, CSceneGame::ZORDER_BOARD, CSceneGame::tagSCENE_MAP_PROCESS);
        CInGameData::sharedClass()->setSceneGame(game);
        CScriptMgr::sharedClass()->SetUseInGameScript(true);
        g_pScriptSystem = &script;
        // The board's squares are found through the running application's global record.
        gGlobal = cGlobal::sharedClass();
    }
    // Undone before the base fixture goes: first the global pointer, then the scene in
    // CInGameData, and then the game scene itself. Releasing the scene earlier would leave
    // CInGameData with a pointer to a released object.
    void TearDown() override {
        gGlobal = nullptr;
        CInGameData::sharedClass()->setSceneGame(&scene);
        if (game) game->release();
        moneytest::Match::TearDown();
    }
    // Square 1 has a price of its own for each building kind and price kind.
    void editSquares(std::vector<stRgnInfo>& squares) override {
        // The price is 100 * (k + 1) + 10 * kind + 1, so the four kinds of a building differ and a
        // mixed-up index shows. Building 1 costs 201 at price kind 0 and 221 at price kind 2;
        // building 0 costs 131 at price kind 3.
        for (int k = 0; k < RGN_PROPERTY_KINDS; ++k)
            for (int kind = 0; kind < 4; ++kind) squares[1].i64Price[k][kind] = 100 * (k + 1) + 10 * kind + 1;
    }
    void setCash(int slot, int64_t money) { helper->GetPlayerInfo(slot)->SetPlayMoney(money); }
    std::vector<int> ids() const {
        std::vector<int> out;
        for (const auto& m : process->got) out.push_back(m.first);
        return out;
    }
    // at() throws when the message is missing, so a test that reads a body without first asserting
    // the ids fails there instead of reading past the list.
    const std::vector<char>& body(size_t i) const { return process->got.at(i).second; }
    // Expected prices are read from the loaded region table, so they follow the table if the
    // numbers in editSquares change.
    const stRgnInfo& row(int square) const {
        return cGlobal::sharedClass()->getRgnInfo()->GetMapRgnInfo(0)->stBlock[0][square];
    }

    CSceneGame* game = nullptr;
    NotingMap* process = nullptr;
};

TEST_F(ScriptMessages, DiceThrowLaysOutItsRecordAndWaitsOnlyForPlayerZero) {
    // Control 300 and the odd-even step get values other than their resting ones first. The checks
    // after the throw can then show that DICE_THROW puts both back to 0 and false.
    script.SetCtrl(300, 7);
    script.setOddEvenStep(true);
    // The fourth argument is the player: it comes out at offset 0, as 0 for this throw and as 1
    // for the second one below. The 99 in front appears in none of the checked fields.
    script.DICE_THROW(99, 3, 3, 0, 1);
    ASSERT_EQ(ids(), std::vector<int>{4513});
    const std::vector<char>& b = body(0);
    ASSERT_EQ(b.size(), 220u);
    EXPECT_EQ(i32At(b, 0), 0);
    EXPECT_EQ(i32At(b, 4), 2);
    EXPECT_EQ(i32At(b, 8), 3);
    EXPECT_EQ(i32At(b, 12), 3);
    EXPECT_EQ(i32At(b, 16), 0);
    EXPECT_EQ(i32At(b, 20), 1);
    EXPECT_EQ(b[24], 1);
    EXPECT_EQ(b[25], 0);
    EXPECT_EQ(b[26], 1);
    EXPECT_EQ(b[27], 0);
    const auto record = as<SScDoneThrowDice>(b);
    for (const ACTIVE_SKILL_INFO& s :
         {record.stSkillDiceFirstDouble, record.stSkillDiceGage, record.stSkillDiceValueBooster,
          record.stSkillDiceRondelMoney, record.stSkillDiceAbility, record.stSkillDiceReverseMove})
        EXPECT_TRUE(isClearedSkill(s));
    EXPECT_EQ(+script.getWaitState(), 5);
    EXPECT_EQ(+script.GetCtrl(300), 0);
    EXPECT_FALSE(script.getOddEvenStep());

    // The first throw left the wait state at 5. Without this reset the last check could not tell
    // whether the throw of player 1 starts a wait.
    script.SetState(0);
    script.DICE_THROW(0, 2, 5, 1, 0);
    ASSERT_EQ(process->got.size(), 2u);
    EXPECT_EQ(body(1)[24], 0);
    EXPECT_EQ(body(1)[26], 0);
    EXPECT_EQ(i32At(body(1), 0), 1);
    EXPECT_EQ(+script.getWaitState(), 0);
}

TEST_F(ScriptMessages, TurnMessagesCarryTheirFields) {
    // The call takes the time (30) before the turns left (5), while the record holds them the
    // other way round, with the turns at offset 4 and the time at offset 8.
    script.TURN_CHANGED(0, 30, 5);
    script.DECISION_PLAY_TURN(1);
    script.FINISH_WARNNING(4, 9);
    ASSERT_EQ(ids(), (std::vector<int>{4511, 4509, 4717}));
    const auto turn = as<SScTurnChanged>(body(0));
    // The unary plus makes a plain value of the field, so that EXPECT_EQ does not take a reference
    // into a record whose integers may be unaligned. It also makes a one-byte field print as a
    // number.
    EXPECT_EQ(+turn.iSvrPNum, 0);
    EXPECT_EQ(+turn.iLeftTurnToTheEnd, 5);
    EXPECT_EQ(+turn.iLeftTime, 30);
    EXPECT_EQ(+turn.bIsRemoteTurn, 0);
    EXPECT_EQ(i32At(body(1), 0), 1);
    EXPECT_EQ(+script.getWaitState(), 5);
    ASSERT_EQ(body(2).size(), 8u);
    EXPECT_EQ(i32At(body(2), 0), 4);
    EXPECT_EQ(i32At(body(2), 4), 9);
}

TEST_F(ScriptMessages, MoveClearsTheChanceCardAndMarksTheTaxUnpaid) {
    // The card is filled with values that differ from the cleared ones, so the checks at the end
    // prove that the move wrote each of these fields.
    script.GetChanceCardInfo()->kind = 12;
    script.GetChanceCardInfo()->value = 9;
    script.GetChanceCardInfo()->taxPaid = 1;
    // This call takes its arguments in the order player, square, move type, gate, reverse. The
    // script's Vk.PLAYER_MOVE has reverse third and the move type last, so the two argument lists
    // cannot be copied from one to the other.
    script.PLAYER_MOVE(0, 7, 2, 3, true);
    ASSERT_EQ(ids(), std::vector<int>{4514});
    const auto move = as<SScMovePlayer>(body(0));
    EXPECT_EQ(+move.iSvrPNum, 0);
    EXPECT_EQ(+move.iNewPos, 7);
    EXPECT_EQ(+move.iMoveType, 2);
    EXPECT_EQ(+move.bReverse, 1);
    EXPECT_EQ(+move.iGatePos, 3);
    EXPECT_EQ(+move.iMoveCount, 0);
    EXPECT_EQ(+script.getWaitState(), 5);
    // Cleared (kind and value -1), then about the moving player, with its step and tax unpaid.
    EXPECT_EQ(+script.GetChanceCardInfo()->kind, -1);
    EXPECT_EQ(+script.GetChanceCardInfo()->value, -1);
    EXPECT_EQ(+script.GetChanceCardInfo()->player, 0);
    EXPECT_EQ(+script.GetChanceCardInfo()->step, 5);
    EXPECT_EQ(+script.GetChanceCardInfo()->taxPaid, 0);
}

TEST_F(ScriptMessages, IslandMessagesOnlyForPlayerZero) {
    script.ISLAND_PAYKIND(1, 2, 5, 6);
    script.ISLAND_CHARGE_CHOOSE(1, 1, 0);
    EXPECT_TRUE(process->got.empty());
    // The second argument picks the message: 1 gives 4718, which carries neither the 5 nor the 6,
    // and 2 gives 4626, which carries both.
    script.ISLAND_PAYKIND(0, 1, 5, 6);
    script.ISLAND_PAYKIND(0, 2, 5, 6);
    script.ISLAND_CHARGE_CHOOSE(0, 1, 0);
    ASSERT_EQ(ids(), (std::vector<int>{4718, 4626, 4606}));
    ASSERT_EQ(body(0).size(), 20u);
    // Of the five integers just the one at offset 4 is set, to 4; the others, the player number
    // among them, are 0.
    for (size_t at = 0; at < 20; at += 4) EXPECT_EQ(i32At(body(0), at), at == 4 ? 4 : 0) << at;
    const auto pay = as<SScIslandPay>(body(1));
    EXPECT_EQ(+pay.iSvrPNum, 0);
    EXPECT_EQ(+pay.iA, 5);
    EXPECT_EQ(+pay.iB, 6);
    EXPECT_EQ(i32At(body(1), 12), 0);
    EXPECT_EQ(i32At(body(1), 16), 0);
    EXPECT_EQ(i32At(body(1), 52), 0);
    EXPECT_TRUE(isClearedSkill(pay.stSkill1));
    EXPECT_TRUE(isClearedSkill(pay.stSkill2));
    const auto charge = as<SScIslandChargeChoose>(body(2));
    EXPECT_EQ(+charge.iLeftTurnToEscape, 2);
}

TEST_F(ScriptMessages, FestivalCopiesTheThreeSquareRecordsWithTheFlag) {
    // The record starts zeroed, with its festival flag at 0. The 1 found in the message is
    // therefore put there by CREATE_FESTIVAL, while the toll count 3 and the owner come from the
    // square.
    stSTRUCT_INFO info{};
    info.bOwnerFlag = 1;
    info.OwnerServPNum = 1;
    info.iPayTollCnt = 3;
    CInGameData::sharedClass()->getObjectBlock(5)->setStructInfo(info);
    script.CREATE_FESTIVAL(5, 6, 7);
    ASSERT_EQ(ids(), std::vector<int>{4709});
    const auto festival = as<SScCreateFestival>(body(0));
    EXPECT_EQ(+festival.iRgnNum[0], 5);
    EXPECT_EQ(+festival.iRgnNum[2], 7);
    EXPECT_EQ(+festival.stStructInfo[0].iPayTollCnt, 3);
    EXPECT_EQ(+festival.stStructInfo[0].OwnerServPNum, 1);
    // Squares 6 and 7 were given no record by this test and still have to carry the flag, so it
    // does not depend on an owner.
    for (const stSTRUCT_INFO& s : festival.stStructInfo) EXPECT_EQ(+s.bFestivalFlag, 1);
}

TEST_F(ScriptMessages, MoneyStateToTheBank) {
    setCash(kSlotOf0, 2000);
    // The second argument is the money state and the last one the receiver, where -1 stands for
    // the bank. The record holds balances after the payment: 2000 - 500 = 1500 for the payer, and
    // 0 on the bank's side.
    script.MONEY_STATE(0, 0, 500, 0, -1);
    ASSERT_EQ(ids(), std::vector<int>{4622});
    const auto money = as<SScPlayMoneyState>(body(0));
    EXPECT_EQ(+money.iSrcSvrPNum, 0);
    EXPECT_EQ(+money.tSrcPlayMoney, 1500);
    EXPECT_EQ(+money.iDstSvrPNum, -1);
    EXPECT_EQ(+money.tDstPlayMoney, 0);
    EXPECT_EQ(+money.tChangedPlayMoney, 500);
    EXPECT_EQ(+money.iMoneyState, 0);
    EXPECT_EQ(+money.fDelaySec, 0.0f);
    EXPECT_EQ(+money.iSkillSvrPNum, 0);
}

TEST_F(ScriptMessages, MoneyStateBetweenPlayers) {
    setCash(kSlotOf0, 2000);
    setCash(kSlotOf1, 300);
    // Here the state is 1 and the receiver is server player 1. Both new balances are in the
    // record: 2000 - 700 = 1300 and 300 + 700 = 1000.
    script.MONEY_STATE(0, 1, 700, 0, 1);
    const auto money = as<SScPlayMoneyState>(body(0));
    EXPECT_EQ(+money.tSrcPlayMoney, 1300);
    EXPECT_EQ(+money.tDstPlayMoney, 1000);
    EXPECT_EQ(+money.iMoneyState, 1);
}

TEST_F(ScriptMessages, BuildingPriceByKindRatioAndFirstOnly) {
    stSTRUCT_INFO built{};
    // Buildings 1 and 3 are set with a gap between them, so first-only pricing (201) and the sum
    // (201 + 401 = 602) give different results, and a sum over the unset building 2 would show.
    built.stStruct[1] = 1;
    built.stStruct[3] = 1;
    const int sq = 1;
    const int64_t villa = row(sq).i64Price[1][0];
    const int64_t hotel = row(sq).i64Price[3][0];
    const int64_t villaToll = row(sq).i64Price[1][2];
    ASSERT_GT(villa, 0);
    ASSERT_GT(hotel, 0);
    struct Case {
        int mapKind, square;
        bool record;
        double ratio;
        bool firstOnly;
        int priceKind;
        int64_t price, discount;
    };
    // Worked out as a double and then cut to a whole number: 201 - 50.25 = 150.75 becomes 150. The
    // discount is what is left of the full price, 201 - 150 = 51, so price and discount add up to
    // 201 again.
    const int64_t quarter =
        static_cast<int64_t>(static_cast<double>(villa) - static_cast<double>(villa) * 0.25);
    // The last five rows have to give 0 for price and discount: map kind 18, the squares -1 and 32
    // on either side of the board, no building record, and price kind 4, one past the kinds 0 to
    // 3.
    const Case cases[] = {
        {0, sq, true, 0.0, true, 0, villa, 0},     {0, sq, true, 0.0, false, 0, villa + hotel, 0},
        {0, sq, true, 0.0, true, 2, villaToll, 0}, {0, sq, true, 0.25, true, 0, quarter, villa - quarter},
        {18, sq, true, 0.0, false, 0, 0, 0},       {0, -1, true, 0.0, false, 0, 0, 0},
        {0, 32, true, 0.0, false, 0, 0, 0},        {0, sq, false, 0.0, false, 0, 0, 0},
        {0, sq, true, 0.0, false, 4, 0, 0},
    };
    for (const Case& c : cases) {
        // Set to 0 for each row, so a discount from the row before cannot pass for this one's.
        int64_t discount = 0;
        EXPECT_EQ(cScriptSystem::GetRealConPrice(c.mapKind, c.square, c.record ? &built : nullptr, &discount,
                                                 c.ratio, c.firstOnly, c.priceKind),
                  c.price)
            << c.mapKind << " " << c.square << " " << c.ratio << " " << c.firstOnly << " " << c.priceKind;
        EXPECT_EQ(discount, c.discount);
    }
}

TEST_F(ScriptMessages, ComputerBuildsAndPaysTheSummedPrice) {
    const int sq = 1;
    setCash(kSlotOf1, 10000000);
    // For player 1 the ask is answered at once: the building goes up and is paid for within the
    // call. The 2 stands for the highest building, so cells 0, 1 and 2 are set and the price is
    // 101 + 201 + 301 = 603.
    script.CHANGE_STRUCT_ASK(1, sq, 2, 0);
    ASSERT_EQ(ids(), (std::vector<int>{4604, 4622}));
    const auto build = as<SScChangeStruct>(body(0));
    EXPECT_EQ(+build.iSvrPNum, 1);
    EXPECT_EQ(+build.iRgnNum, sq);
    EXPECT_EQ(+build.stStructInfo.bOwnerFlag, 1);
    EXPECT_EQ(+build.stStructInfo.OwnerServPNum, 1);
    const uint8_t cells[5] = {1, 1, 1, 0, 0};
    EXPECT_EQ(std::memcmp(build.stStructInfo.stStruct, cells, 5), 0);
    EXPECT_EQ(+build.iChangeType, 0);
    EXPECT_TRUE(isClearedSkill(build.stSkill));
    const int64_t price = row(sq).i64Price[0][0] + row(sq).i64Price[1][0] + row(sq).i64Price[2][0];
    const auto pay = as<SScPlayMoneyState>(body(1));
    EXPECT_EQ(+pay.iSrcSvrPNum, 1);
    EXPECT_EQ(+pay.tChangedPlayMoney, price);
    EXPECT_EQ(+pay.tSrcPlayMoney, 10000000 - price);
    EXPECT_EQ(+pay.iDstSvrPNum, -1);
}

TEST_F(ScriptMessages, PlayerZeroIsAskedToBuy) {
    // Player 0 gets the question and nothing else: no building and no payment until the answer
    // comes back as TEL_MAP_CHANGE_STRUCT. The last argument, 3, is handed through as the build
    // type.
    script.CHANGE_STRUCT_ASK(0, 4, 0, 3);
    ASSERT_EQ(ids(), std::vector<int>{4603});
    const auto ask = as<SScChangeStructAsk>(body(0));
    EXPECT_EQ(+ask.iSvrPNum, 0);
    EXPECT_EQ(+ask.iRgnNum, 4);
    EXPECT_EQ(+ask.iBuildType, 3);
}

TEST_F(ScriptMessages, TakeOverOnlyBelowThePlayersMoney) {
    const int sq = 1;
    stSTRUCT_INFO info{};
    info.bOwnerFlag = 1;
    info.OwnerServPNum = 0;
    info.stStruct[0] = 1;
    CInGameData::sharedClass()->getObjectBlock(sq)->setStructInfo(info);
    // TAKE_OVER_OK is given no square, so it has to find it from where the taker's piece stands.
    pieces[kSlotOf1]->setCurBlockNum(sq);
    const int64_t price = row(sq).i64Price[0][3];
    ASSERT_GT(price, 0);
    // Having exactly the price is not enough. With the table's 131 for this square, 131 leaves the
    // call without a message and 132 makes the take-over go through.
    setCash(kSlotOf1, price);
    script.TAKE_OVER_OK(1, 0);
    EXPECT_TRUE(process->got.empty());

    setCash(kSlotOf1, price + 1);
    script.TAKE_OVER_OK(1, 0);
    ASSERT_EQ(ids(), (std::vector<int>{4613, 4622}));
    const auto take = as<SScTakeOverScript>(body(0));
    EXPECT_EQ(+take.iTakerSvrPNum, 1);
    EXPECT_EQ(+take.iTakenSvrPNum, 0);
    EXPECT_EQ(+take.iRgnNum, sq);
    EXPECT_EQ(+take.iSkillType, 0);
    const auto pay = as<SScPlayMoneyState>(body(1));
    EXPECT_EQ(+pay.tChangedPlayMoney, price);
    // The square belonged to player 0, yet the payment names -1 as its receiver.
    EXPECT_EQ(+pay.iDstSvrPNum, -1);
    EXPECT_EQ(+pay.iMoneyState, 1);
    EXPECT_EQ(+script.GetChanceCardInfo()->player, 1);
    EXPECT_EQ(+script.GetChanceCardInfo()->value, 0);
}

TEST_F(ScriptMessages, WithdrawMoneyRecord) {
    setCash(kSlotOf0, 4000);
    // The total gain in the record is read from this room value and not from the arguments, so 77
    // is chosen to differ from the other amounts.
    cGlobal::sharedClass()->getEtcRoomInfo()->values[0] = 77;
    script.WITHDRAW_MONEY(0, 250, 1);
    ASSERT_EQ(ids(), std::vector<int>{4623});
    const auto money = as<SScUserMoneyState>(body(0));
    EXPECT_EQ(+money.iSvrPNum, 0);
    // Both balances are the player's present 4000. The 250 is reported beside them as the change
    // and is neither added nor taken off.
    EXPECT_EQ(+money.tUserMoney, 4000);
    EXPECT_EQ(+money.tPlayMoney, 4000);
    EXPECT_EQ(+money.tChangedPlayMoney, 250);
    EXPECT_EQ(+money.tChangedUserMoney, 250);
    EXPECT_EQ(+money.bEffectFlag, 1);
    EXPECT_EQ(+money.iUserMoneyKind, 1);
    EXPECT_EQ(+money.useWithDrawBooster, 0);
    EXPECT_EQ(+money.fDelaySec, 200.0f);
    EXPECT_EQ(+money.tWinTotGainMoney, 77);
}

TEST_F(ScriptMessages, TaxOfTheComputerIsAMoneyState) {
    setCash(kSlotOf1, 5000);
    script.DOTOTAX(1);
    // The same call takes two roads. The tax of player 1 is paid at once as a 4622 with money
    // state 3, while player 0 is sent the tax message 4616 and no payment is made yet.
    script.DOTOTAX(0);
    ASSERT_EQ(ids(), (std::vector<int>{4622, 4616}));
    const auto money = as<SScPlayMoneyState>(body(0));
    EXPECT_EQ(+money.iSrcSvrPNum, 1);
    EXPECT_EQ(+money.iDstSvrPNum, -1);
    EXPECT_EQ(+money.iMoneyState, 3);
    // The amount of the tax is not fixed here: the check asks that the balance left and the amount
    // taken add up to the 5000 the player had.
    EXPECT_EQ(+money.tSrcPlayMoney, 5000 - money.tChangedPlayMoney);
    const auto tax = as<SScTax>(body(1));
    EXPECT_EQ(+tax.iSvrPNum, 0);
    EXPECT_TRUE(isClearedSkill(tax.stSkillFreeTax));
}

// Every payment the scripted match makes carries its skill record in the cleared form (no skill
// acted: uid 0, acting player -1), whichever road makes it.
TEST_F(ScriptMessages, PaymentsCarryAClearedSkillRecord) {
    // The roads have different payers, so each slot gets money enough to cover the fixed amounts
    // of 500 and 300.
    for (int slot = 0; slot < 4; ++slot) setCash(slot, 10000);
    const struct {
        const char* road;
        std::function<void()> pay;
    } roads[] = {
        {"to the bank", [this] { script.MONEY_STATE(0, 0, 500, 0, -1); }},
        {"to a player", [this] { script.MONEY_STATE(1, 2, 300, 0, 0); }},
        {"a toll", [this] { script.SCRIPT_MONEY_STATE(0, 1, 2, 1); }},
        {"the computer's tax", [this] { script.DOTOTAX(1); }},
    };
    for (const auto& r : roads) {
        SCOPED_TRACE(r.road);
        // Emptied before each road, so that ids() shows the messages of this road alone.
        process->got.clear();
        r.pay();
        ASSERT_EQ(ids(), std::vector<int>{4622});
        const auto money = as<SScPlayMoneyState>(body(0));
        const ACTIVE_SKILL_INFO skill = money.stSkill;
        EXPECT_TRUE(isClearedSkill(skill));
        EXPECT_EQ(+money.iSkillSvrPNum, 0);
    }
}

TEST_F(ScriptMessages, SquareRecordsAndOwnership) {
    // The third argument names one building, not a highest one: cell 1 is set while cell 2 stays
    // empty. The false at the end asks for the message; a later test passes true and gets none.
    script.CHANGE_STRUCT_BUILD(0, 3, 1, false);
    script.RGN_CHANGED(1, 4, 2, 1);
    ASSERT_EQ(ids(), (std::vector<int>{4604, 4605}));
    const auto build = as<SScChangeStruct>(body(0));
    EXPECT_EQ(+build.stStructInfo.iPayTollCnt, 1);
    EXPECT_EQ(+build.stStructInfo.stStruct[1], 1);
    EXPECT_EQ(+build.stStructInfo.stStruct[2], 0);
    // By the time the call returns the square's own record has its owner too, so a script can read
    // the board straight after building.
    EXPECT_EQ(CInGameData::sharedClass()->getObjectBlock(3)->getStructInfo().bOwnerFlag, 1);
    const auto changed = as<SScRgnChanged>(body(1));
    EXPECT_EQ(+changed.stStructInfo.bOwnerFlag, 1);
    EXPECT_EQ(+changed.stStructInfo.OwnerServPNum, 1);
    EXPECT_EQ(+changed.stStructInfo.stStruct[0], 1);
    EXPECT_EQ(+changed.stStructInfo.iPayTollCnt, 2);

    stSTRUCT_INFO info{};
    info.bOwnerFlag = 1;
    info.OwnerServPNum = 1;
    info.stStruct[2] = 1;
    CInGameData::sharedClass()->getObjectBlock(6)->setStructInfo(info);
    EXPECT_TRUE(script.IS_STRUCT(1, 6, 2));
    EXPECT_FALSE(script.IS_STRUCT(0, 6, 2));
    EXPECT_FALSE(script.IS_STRUCT(1, 6, 1));
    // Kind 5 lies past the cells 0 to 4 and has to give false instead of a read beyond them.
    EXPECT_FALSE(script.IS_STRUCT(1, 6, 5));
}

TEST_F(ScriptMessages, NothingWithoutAMatchScene) {
    // Puts the fixture's own scene back, so the game scene with the noting map is out of reach.
    // The calls must then return without a message and without starting a wait, since no answer
    // could come to end it.
    CInGameData::sharedClass()->setSceneGame(&scene);
    script.DICE_THROW(0, 1, 1, 0, 0);
    script.MONEY_STATE(0, 0, 5, 0, -1);
    script.CREATE_FESTIVAL(1, 2, 3);
    EXPECT_TRUE(process->got.empty());
    EXPECT_EQ(+script.getWaitState(), 0);
}

// ---- the telegrams and taps of the scripted match ----

// A scenario script that notes every answer the script system asks of it (answering 0).
constexpr const char* kScenario =
    "log = ''\n"
    "local function note(name, ...) log = log .. name .. '(' .. table.concat({...}, ',') .. ')' return 0 end\n"
    "for _, name in ipairs({'DiceCheck', 'Olympic', 'Travel', 'BlackHole', 'ThemePark_Gate_Select',\n"
    "    'ChangeCityMySelect', 'ChangeCity', 'AttackDiceCheck'}) do\n"
    "  _G[name] = function(...) return note(name, ...) end end\n";

// Registers a small scenario script and then plays the part of the board: tel() hands the map
// process a telegram, the script system asks the scenario, and answers() tells what it was asked.
// What the script sends out in return is still noted in `process->got`.
class ScriptTelegrams : public ScriptMessages {
protected:
    void SetUp() override {
        ScriptMessages::SetUp();
        if (HasFatalFailure()) return;
        ZqFileUtils::AddSearchPath(lua.path().c_str());
        // The path just added stays in place, as RegisterCore finds the scenario through it a few
        // lines down. RemoveAllSearchPaths in TearDown is what takes it out. The tests make this
        // call after changing the paths or the files under them.
        ZqFileUtils::ClearSearchPath();
        ASSERT_TRUE(lua.write("Script/Scenario.lua", kScenario));
        ZqFileUtils::ClearSearchPath();
        // The name is taken relative to the Script folder, while LoadScript, used for the main
        // script further down, is given the folder as well.
        ASSERT_TRUE(script.RegisterCore("Scenario.lua"));
        script.setIsScriptLayer(true);
    }
    void TearDown() override {
        // The scenario is dropped first, while the scene and the search paths it was loaded with
        // are still there.
        script.ScriptClear();
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
        ScriptMessages::TearDown();
    }
    // The telegram as the map process receives it in a scripted match.
    void tel(int id, const std::vector<int32_t>& ints) {
        // Four bytes for each integer, which then goes to offset i * 4: {40, 0} makes eight bytes.
        // The telegram is handed straight to OnMessage and does not pass through the messenger's
        // queue, so its effects are there when tel() returns and the telegram is freed here.
        defaulTel* t = defaulTel::alloc(ints.size() * 4);
        ASSERT_NE(t, nullptr);
        CMessenger::setCommTel(t, 0, nullptr, process, id);
        for (size_t i = 0; i < ints.size(); ++i) t->put(i * 4, ints[i]);
        process->OnMessage(t);
        defaulTel::free(t);
    }
    // Reading empties the log, so each call tells what the scenario was asked since the one
    // before. Several questions come out joined in their order, as in DiceCheck(1)DiceCheck(1).
    // The text is copied before the pop, after which Lua may free it.
    std::string answers() {
        lua_State* L = CScriptMgr::sharedClass()->getLuaManager()->getLuaState();
        lua_getglobal(L, "log");
        std::string text = lua_isstring(L, -1) ? lua_tostring(L, -1) : "";
        lua_pop(L, 1);
        lua_pushstring(L, "");
        lua_setglobal(L, "log");
        return text;
    }
    void setSquare(int at, int owner, std::initializer_list<int> built) {
        stSTRUCT_INFO info;
        // The whole record is zeroed first, so a bomb, a frozen flag or a toll count set earlier
        // on this square is lost. A negative owner leaves the owner flag at 0.
        std::memset(&info, 0, sizeof info);
        info.bOwnerFlag = owner >= 0 ? 1 : 0;
        info.OwnerServPNum = owner;
        for (int k : built) info.stStruct[k] = 1;
        helper->GetBlock(at)->setStructInfo(info);
    }

    testsupport::TempDir lua;
};

TEST_F(ScriptTelegrams, TheDiceGaugeValueRisesToTheMiddleAndFallsBack) {
    // The value is twice the distance to the nearer end, in percent, and at least 1: 0.25 and 0.75
    // both give 50, 0.5 gives 100, 0.99 is 0.01 from the end and gives 2, and the two ends give 1
    // instead of 0.
    const float cases[][2] = {{0.75f, 50}, {0.25f, 50}, {0.0f, 1}, {0.5f, 100}, {0.99f, 2}, {1.0f, 1}};
    for (const auto& c : cases) EXPECT_EQ(cScriptSystem::DiceGaugeValue(c[0]), c[1]) << c[0];
}

TEST_F(ScriptTelegrams, TheDiceTelegramAsksTheScenarioOrWaitsOutADelay) {
    tel(TEL_MAP_DONE_THROW, {40, 0});
    EXPECT_EQ(answers(), "DiceCheck(1)");  // no gauge on the board: the lowest value
    EXPECT_EQ(script.getButtonClick(false), 0);

    // -1 marks that no button was reported, so the check below can show that a held-back throw
    // leaves it untouched.
    script.setButtonClick(-1, false);
    script.SetDelay(2);
    tel(TEL_MAP_DONE_THROW, {40, 0});
    EXPECT_EQ(answers(), "");
    EXPECT_EQ(script.getButtonClick(false), -1);
    // The held-back throw sits in the messenger again with a delay of 3, one more than the 2 the
    // script waits.
    EXPECT_EQ(CMessenger::sharedClass()->GetMessageDelay(TEL_MAP_DONE_THROW), 3);
    script.SetDelay(0);  // still waiting: this one is held back too
    tel(TEL_MAP_DONE_THROW, {40, 0});
    EXPECT_EQ(answers(), "");
    // The wait has to end before the messenger's clock moves on. A throw delivered while the
    // script still waits would be held back once more, as the second one was.
    script.Update(20);  // the wait ends
    at(nowMs + 10);     // both held-back throws come back to the map process and ask the scenario
    EXPECT_EQ(answers(), "DiceCheck(1)DiceCheck(1)");
    EXPECT_EQ(script.getButtonClick(false), 0);
}

TEST_F(ScriptTelegrams, AScenarioThatEndsTheMatchFromItsAnswerIsDeletedOnlyAtTheNextUpdate) {
    // The scenario ends the match from inside its own function, then sets a global, then raises an
    // error. The global tells whether the function went on running after Vk.END().
    ASSERT_TRUE(lua.write("Script/Ending.lua", "function DiceCheck(g) Vk.END() ended = g error('after the end') end\n"));
    ZqFileUtils::ClearSearchPath();
    ASSERT_TRUE(script.RegisterCore("Ending.lua"));
    tel(TEL_MAP_DONE_THROW, {40, 0});
    // The scenario is detached at once although its function was still running when it asked for
    // the end. Its object has to outlive that call, hence the deletion in the next Update.
    EXPECT_EQ(script.getScenarioScript(), nullptr);
    EXPECT_FALSE(CScriptMgr::sharedClass()->GetUseInGameScript());
    lua_State* L = CScriptMgr::sharedClass()->getLuaManager()->getLuaState();
    lua_getglobal(L, "ended");
    EXPECT_EQ(lua_tonumber(L, -1), 1);  // the answer ran on after the end, and its error is kept
    lua_pop(L, 1);
    script.Update(20);  // the set-aside script goes here
    EXPECT_EQ(script.getWaitState(), cScriptSystem::kWaitIdle);
}

TEST_F(ScriptTelegrams, TheEndOfAMoveReportsItAndTaxesAfterTheTaxCard) {
    struct Case {
        int step, taxPaid, player, kind;
        int button;
        bool taxed;
    };
    // The last row meets all the conditions for the tax: step 5, not yet paid, player 0 and card
    // kind 10. Each row before it changes one of these and must send nothing. For player 1 even
    // the button stays at -1, so that player's end of move is not reported.
    for (const Case c : {Case{0, 0, 0, 10, 6, false}, Case{5, 1, 0, 10, 6, false}, Case{5, 0, 1, 10, -1, false},
                         Case{5, 0, 0, 3, 6, false}, Case{5, 0, 0, 10, 6, true}}) {
        process->got.clear();
        script.setButtonClick(-1, false);
        stChanceCard* card = script.GetChanceCardInfo();
        // Cleared before the fields are set, because the row before may have left the card marked
        // as paid.
        card->clear();
        card->step = c.step;
        card->taxPaid = static_cast<uint8_t>(c.taxPaid);
        card->player = c.player;
        card->kind = c.kind;
        tel(TEL_MAP_DONE_MOVE_PLAYER, {});
        EXPECT_EQ(script.getButtonClick(false), c.button) << c.step << c.player << c.kind;
        EXPECT_EQ(ids() == std::vector<int>{4616}, c.taxed) << c.step << c.player << c.kind;
        if (c.taxed) { EXPECT_EQ(+script.GetChanceCardInfo()->taxPaid, 1); }
    }
}

TEST_F(ScriptTelegrams, ABoughtStructureIsBuiltWithTheScriptsCellAndPaidFor) {
    setSquare(1, 0, {0});
    // 0x14 has bits 2 and 4 set, the two action types asked about at the end of the test.
    script.SetActionFlag(0x14);
    // The telegram names the square but not the buildings; those come from this cell. Building 0
    // stands already, so the record sent has three cells set while the payment covers two.
    script.setChangeStructCell(stSTRUCT_CELL{{1, 1, 1, 0, 0}});
    tel(TEL_MAP_CHANGE_STRUCT, {1, 0});
    ASSERT_EQ(ids(), (std::vector<int>{4604, 4622}));
    const auto built = as<SScChangeStruct>(body(0));
    EXPECT_EQ(+built.iSvrPNum, 0);
    EXPECT_EQ(+built.iRgnNum, 1);
    EXPECT_EQ(+built.stStructInfo.bOwnerFlag, 1);
    const uint8_t want[5] = {1, 1, 1, 0, 0};
    EXPECT_EQ(std::memcmp(built.stStructInfo.stStruct, want, 5), 0);
    // Only the new buildings 1 and 2 are paid (construction prices 201 and 301).
    const auto pay = as<SScPlayMoneyState>(body(1));
    EXPECT_EQ(+pay.tChangedPlayMoney, 502);
    EXPECT_EQ(+pay.iDstSvrPNum, -1);
    EXPECT_EQ(script.getButtonClick(false), 4);
    EXPECT_TRUE(script.CheckActionType(2));
    EXPECT_FALSE(script.CheckActionType(4));  // no landmark yet
}

TEST_F(ScriptTelegrams, TheBuildingsThePlayerChoseAreWhatThePurchaseBuilds) {
    setSquare(1, 0, {0});
    // The purchase popup's answer, under the script layer: posted, then played by the script.
    process->NET_CHANGE_STRUCT(0, nullptr, 1, true, stSTRUCT_CELL{{1, 0, 1, 0, 0}});
    // Under the script layer the answer is queued as a telegram, so nothing has been built yet.
    // Moving the clock on by a millisecond delivers it, and the building and its payment follow.
    EXPECT_TRUE(CMessenger::sharedClass()->isExistMessage(TEL_MAP_CHANGE_STRUCT));
    EXPECT_TRUE(process->got.empty());
    at(nowMs + 1);
    ASSERT_EQ(ids(), (std::vector<int>{4604, 4622}));
    const auto built = as<SScChangeStruct>(body(0));
    EXPECT_EQ(+built.iRgnNum, 1);
    const uint8_t want[5] = {1, 0, 1, 0, 0};
    EXPECT_EQ(std::memcmp(built.stStructInfo.stStruct, want, 5), 0);
    // Only the new building 2 is paid (construction price 301).
    EXPECT_EQ(+as<SScPlayMoneyState>(body(1)).tChangedPlayMoney, 301);
    EXPECT_EQ(script.getButtonClick(false), 4);
}

TEST_F(ScriptTelegrams, SquareChoicesNeedTheAskedSquare) {
    struct Case {
        int id;
        const char* no;
        const char* yes;
        int message;
    };
    setCash(kSlotOf0, 1000);
    // The player stands on square 3 while square 5 is the one chosen, so the two positions in the
    // black-hole and gate messages can be told apart.
    pieces[kSlotOf0]->setCurBlockNum(3);
    for (const Case c : {Case{TEL_MAP_CREATE_OLYMPIC, "Olympic(0)", "Olympic(1)", 4620},
                         Case{TEL_MAP_SPACE_TRAVEL, "", "Travel(0,5,7)", 4609},
                         Case{TEL_MAP_BLACKHOLE, "BlackHole(0)", "BlackHole(1)", 4723},
                         Case{cThemeParkMap::TEL_MAP_THEMEPARK_GATE_SELECT, "ThemePark_Gate_Select(0)", "ThemePark_Gate_Select(1)", 7008}}) {
        process->got.clear();
        script.setTravelValue(7);
        script.setOwnSquare(5);
        // Square 6 is not the asked square 5. The scenario hears 0 for it, except for the travel,
        // where it is not asked at all, and no message goes out.
        tel(c.id, {6, 1});
        EXPECT_EQ(answers(), c.no) << c.id;
        EXPECT_TRUE(process->got.empty()) << c.id;
        tel(c.id, {5, 1});
        EXPECT_EQ(answers(), c.yes) << c.id;
        ASSERT_EQ(ids(), std::vector<int>{c.message}) << c.id;
        // The script's travel answer 0 cleared the travel value: the next choice passes 0.
        if (c.message == 4609) {
            tel(c.id, {5, 1});
            EXPECT_EQ(answers(), "Travel(0,5,0)");
        }
        if (c.message == 4723 || c.message == 7008) {
            EXPECT_EQ(i32At(body(0), 0), 3);  // player 0's square, then the chosen one
            EXPECT_EQ(i32At(body(0), 4), 5);
        }
    }
    // Without an asked square any square is taken; the olympic record counts up.
    process->got.clear();
    // 0 stands for no asked square, so the choice of square 2 is accepted.
    script.setOwnSquare(0);
    setSquare(2, 0, {0});
    // The record is read, changed and written back, so the owner and the building that setSquare
    // gave it are kept.
    stSTRUCT_INFO before = helper->GetBlock(2)->getStructInfo();
    before.cOlympicCnt = 2;
    helper->GetBlock(2)->setStructInfo(before);
    tel(TEL_MAP_CREATE_OLYMPIC, {2, 1});
    const auto olympic = as<SScCreateOlympic>(body(0));
    EXPECT_EQ(+olympic.iRgnNum, 2);
    EXPECT_EQ(+olympic.stSturctInfo.cOlympicCnt, 3);
}

TEST_F(ScriptTelegrams, TheConfirmedChanceCardPlaysItsMessage) {
    struct Case {
        int card;
        int message;
    };
    // Cards 12 and 5 are played at once, each with its own message. Card 32 sends nothing and is
    // kept with the player instead, and card 7 does neither.
    for (const Case c : {Case{12, 4627}, Case{5, 4619}, Case{32, 0}, Case{7, 0}}) {
        process->got.clear();
        stChanceCard* record = script.GetChanceCardInfo();
        record->clear();
        record->player = 1;
        record->kind = c.card;
        tel(TEL_MAP_CHANCE_CARD_CHECK, {0});
        EXPECT_EQ(script.getButtonClick(false), 5) << c.card;
        // The two readings differ after the same telegram, 5 without the flag and 100 with it, so
        // the flag picks another value and is not merely a way to look without taking.
        EXPECT_EQ(script.getButtonClick(true), 100) << c.card;
        if (c.message == 0) {
            EXPECT_TRUE(process->got.empty()) << c.card;
            continue;
        }
        ASSERT_EQ(ids(), std::vector<int>{c.message}) << c.card;
        // The two messages start differently: 4627 has the card (12) and then the player (1),
        // while 4619 has the player (1) and then 0.
        EXPECT_EQ(i32At(body(0), 0), c.card == 12 ? 12 : 1);
        EXPECT_EQ(i32At(body(0), 4), c.card == 12 ? 1 : 0);
    }
    // Card 7 was played after card 32, yet 32 is still there: a card that is not kept leaves the
    // kept one alone.
    EXPECT_EQ(+helper->GetPlayerInfo(kSlotOf1)->GetMatchState()[cPlayer::kMatchChanceCard], 32);
}

TEST_F(ScriptTelegrams, ThePickedTurnCardGoesToPlayerZeroAndTheOtherToPlayerOne) {
    script.SetActionFlag(1);
    // Position 1 was picked from the two cards, so player 1 gets the other one, 0, and counts as
    // having chosen too without a telegram of its own.
    tel(TEL_MAP_DECIDED_PLAY_TURN, {1, 0});
    ASSERT_EQ(ids(), (std::vector<int>{4510, 4510}));
    const auto mine = as<SScDecidedPlayTurn>(body(0));
    const auto other = as<SScDecidedPlayTurn>(body(1));
    EXPECT_EQ(+mine.iSvrPNum, 0);
    EXPECT_EQ(+mine.iSelectTurnCardPos, 1);
    EXPECT_EQ(+other.iSvrPNum, 1);
    EXPECT_EQ(+other.iSelectTurnCardPos, 0);
    EXPECT_EQ(+other.bSelectedDoneFlag, 1);
    EXPECT_TRUE(script.CheckActionType(0));
    ASSERT_EQ(board->named("turn_ani_end").size(), 1u);
    // The end of the card animation is asked of the board once, three seconds ahead, although two
    // cards were handed out.
    EXPECT_EQ(board->named("turn_ani_end")[0].delayMs, 3000);
}

TEST_F(ScriptTelegrams, ChangeCityTapsPickTheOwnSquareThenTheTarget) {
    // One square of each sort: 1 belongs to player 0, 2 is an opponent's square with cell 4, the
    // landmark, 3 is an opponent's square without one, and 4 is left without an owner.
    setSquare(1, 0, {0});
    setSquare(2, 1, {0, 4});
    setSquare(3, 1, {0, 1});
    script.setOwnSquare(1);
    script.setTargetSquare(3);
    // Tap kind 7 is the choice of the own square. Square 2 is not the asked square 1, so the
    // scenario hears 0 and the choice goes on.
    script.clickBlock(nullptr, 7, 2);
    EXPECT_EQ(answers(), "ChangeCityMySelect(0)");
    script.clickBlock(nullptr, 7, 1);
    EXPECT_EQ(answers(), "ChangeCityMySelect(1)");
    // The accepted tap marks the board for the second choice: owned squares without a landmark go
    // to state 8, which is also the kind of the next tap, and the others shown here go to 20.
    EXPECT_EQ(helper->GetBlock(1)->getState(), 8);
    EXPECT_EQ(helper->GetBlock(2)->getState(), 20);  // a landmark
    EXPECT_EQ(helper->GetBlock(3)->getState(), 8);
    EXPECT_EQ(helper->GetBlock(4)->getState(), 20);  // no owner
    script.clickBlock(nullptr, 8, 2);
    EXPECT_EQ(answers(), "ChangeCity(0)");
    EXPECT_TRUE(process->got.empty());
    script.clickBlock(nullptr, 8, 3);
    EXPECT_EQ(answers(), "ChangeCity(1)");
    ASSERT_EQ(ids(), std::vector<int>{4703});
    const auto swap = as<SScChangeCity>(body(0));
    EXPECT_EQ(+swap.iDefenderSvrPNum, 1);
    // The numbers are those after the swap: player 0 now has square 3 and the opponent has square
    // 1. The structure record under "my" is accordingly the one that stood on square 3, with its
    // building 1.
    EXPECT_EQ(+swap.iMyRgnNum, 3);
    EXPECT_EQ(+swap.iOpRgnNum, 1);
    EXPECT_EQ(+swap.stMyStructInfo.stStruct[1], 1);
    EXPECT_EQ(+CObjectBlock::m_TargetRgnNum, 3);
    // Square 2 took no part in the swap; its return to state 1 shows that the marks of the choice
    // are taken off once it is done.
    EXPECT_EQ(helper->GetBlock(2)->getState(), 1);
}

TEST_F(ScriptTelegrams, TappedSquaresGoToTheMapProcessOrTheFreeBuild) {
    // Olympic, travel and black-hole taps become the map process's own choice telegrams, which
    // come back to the script with the tapped square: the asked square, so the scenario hears yes.
    struct Case {
        int tapKind;
        int telegram;
        const char* answer;
        int message;
    };
    script.setOwnSquare(6);
    for (const Case c : {Case{2, TEL_MAP_CREATE_OLYMPIC, "Olympic(1)", 4620},
                         Case{3, TEL_MAP_SPACE_TRAVEL, "Travel(0,6,7)", 4609},
                         Case{10, TEL_MAP_BLACKHOLE, "BlackHole(1)", 4723}}) {
        SCOPED_TRACE(c.tapKind);
        process->got.clear();
        script.setTravelValue(7);
        // The state of a square is also the kind of tap it sends, so setting the state and
        // clicking stands for a player's tap during that choice.
        helper->GetBlock(6)->changeState(c.tapKind);
        helper->GetBlock(6)->clickBlock();
        // The click just queues the telegram. It has to be seen waiting here, before the clock
        // moves on and the script answers it.
        EXPECT_TRUE(CMessenger::sharedClass()->isExistMessage(c.telegram));
        at(nowMs + 1);
        EXPECT_FALSE(CMessenger::sharedClass()->isExistMessage(c.telegram));
        EXPECT_EQ(answers(), c.answer);
        EXPECT_EQ(ids(), std::vector<int>{c.message});
    }
    // The free build: only the structure square, which then shows its structures.
    script.START_STRUCT(0, 5);
    script.setButtonClick(-1, false);
    // Square 4 gets the same state as square 5, so what keeps its tap from counting is the square
    // named in START_STRUCT and not the state.
    helper->GetBlock(4)->changeState(4);
    helper->GetBlock(4)->clickBlock();
    EXPECT_EQ(script.getButtonClick(false), -1);
    helper->GetBlock(5)->changeState(4);
    helper->GetBlock(5)->clickBlock();
    EXPECT_EQ(script.getButtonClick(false), 11);
    EXPECT_TRUE(CMessenger::sharedClass()->isExistMessage(TEL_MAP_CHANGE_STRUCT_SHOW));
    EXPECT_EQ(helper->GetBlock(5)->getState(), 1);
    EXPECT_EQ(helper->GetBlock(4)->getState(), 1);
}

TEST_F(ScriptTelegrams, MapHooksTakeTheirTapsByMapKind) {
    ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    // Position control: the tap of kind 38 on square 24 alone.
    room->mapKind = 9;
    script.clickBlock(nullptr, 38, 23);
    EXPECT_EQ(script.getButtonClick(false), -1);
    // Square 3 is not the one tapped. Its return to state 1 shows that an accepted tap clears the
    // marks beyond its own square.
    helper->GetBlock(3)->changeState(38);
    script.clickBlock(nullptr, 38, 24);
    EXPECT_EQ(script.getButtonClick(false), 116);
    EXPECT_EQ(helper->GetBlock(3)->getState(), 1);
    // Planet: only the square the player was asked to tap, which is then taken.
    room->mapKind = 15;
    script.setOwnSquare(7);
    script.clickBlock(nullptr, 39, 6);
    EXPECT_EQ(script.getOwnSquare(), 7);
    // The planet's hook is read with the flag set, where the position-control hook above was read
    // without it. A reading with the wrong flag would miss the button.
    EXPECT_EQ(script.getButtonClick(true), -1);
    script.clickBlock(nullptr, 39, 7);
    EXPECT_EQ(script.getOwnSquare(), -1);
    EXPECT_EQ(script.getButtonClick(true), 11);
    // Another map kind: the hooks see nothing.
    room->mapKind = 0;
    script.setButtonClick(-1, false);
    script.clickBlock(nullptr, 38, 24);
    EXPECT_EQ(script.getButtonClick(false), -1);
}

TEST_F(ScriptTelegrams, ChoiceTelegramsReportTheirButtonsAndSettleMoney) {
    // The island's pay choice 1 pays the escape charge to the bank.
    tel(TEL_MAP_ISLAND_CHARGE_PAY, {1});
    EXPECT_EQ(script.getButtonClick(false), 2);
    ASSERT_EQ(ids(), std::vector<int>{4622});
    EXPECT_EQ(as<SScPlayMoneyState>(body(0)).tChangedPlayMoney,
              cGlobal::sharedClass()->getRgnInfo()->GetEscapeCharge(0));
    // A shown structure asks the record's player to build there.
    process->got.clear();
    script.GetChanceCardInfo()->player = 0;
    tel(TEL_MAP_CHANGE_STRUCT_SHOW, {9, 1});
    ASSERT_EQ(ids(), std::vector<int>{4603});
    EXPECT_EQ(i32At(body(0), 4), 9);
    // The second integer of the telegram, 1, has gone into control 100. The card's player is spent
    // with the question and is back at -1.
    EXPECT_EQ(script.GetCtrl(100), 1);
    EXPECT_EQ(script.GetChanceCardInfo()->player, -1);
    // The confirmed tax is paid only once marked paid (or in auto mode).
    process->got.clear();
    // Bit 9 is the action type checked after the first telegram. That telegram finds the card
    // unpaid and sends nothing; the second finds it paid and takes the card's value, 70, as the
    // amount.
    script.SetActionFlag(1u << 9);
    stChanceCard* card = script.GetChanceCardInfo();
    card->player = 0;
    card->value = 70;
    tel(TEL_MAP_TAX_CHECK, {});
    EXPECT_TRUE(process->got.empty());
    EXPECT_TRUE(script.CheckActionType(9));
    card->taxPaid = 1;
    tel(TEL_MAP_TAX_CHECK, {});
    ASSERT_EQ(ids(), std::vector<int>{4622});
    EXPECT_EQ(as<SScPlayMoneyState>(body(0)).tChangedPlayMoney, 70);
    EXPECT_EQ(as<SScPlayMoneyState>(body(0)).iMoneyState, 3);
    EXPECT_EQ(script.getButtonClick(false), 7);
    // Take-over answers, the attack dice and their end.
    script.SetActionFlag(1u << 7);
    // The answers 1 and 0 report different buttons, 9 for taking over and 8 for declining.
    tel(TEL_MAP_TAKE_OVER, {1});
    EXPECT_EQ(script.getButtonClick(false), 9);
    tel(TEL_MAP_TAKE_OVER, {0});
    EXPECT_EQ(script.getButtonClick(false), 8);
    EXPECT_TRUE(script.CheckActionType(7));
    tel(TEL_MAP_ATTACK_THROW_DICE_DONE, {});
    EXPECT_EQ(script.getButtonClick(false), 123);
    tel(cAdventureMap::TEL_MAP_ATTACK_BOSS, {44});
    EXPECT_EQ(answers(), "AttackDiceCheck(44)");
    // A played money change marks both players' records for their HUDs.
    SScPlayMoneyView view{};
    view.state.iSrcSvrPNum = 0;
    view.state.iDstSvrPNum = 1;
    view.state.iMoneyState = 2;
    // Both marks are taken off first, so finding them set afterwards is the work of this telegram.
    helper->GetPlayerInfo(kSlotOf0)->setHudUpdate(false);
    helper->GetPlayerInfo(kSlotOf1)->setHudUpdate(false);
    // Built by hand because it holds a whole record followed by one integer, where tel() can just
    // put integers. The four extra bytes are for that last integer, which goes right behind the
    // record.
    defaulTel* t = defaulTel::alloc(sizeof view + 4);
    ASSERT_NE(t, nullptr);
    CMessenger::setCommTel(t, 0, nullptr, process, TEL_MAP_PLAY_USER_MONEY_STATE);
    t->put(0, view);
    t->put<int32_t>(sizeof view, 300);
    process->OnMessage(t);
    defaulTel::free(t);
    EXPECT_TRUE(helper->GetPlayerInfo(kSlotOf0)->getHudUpdate());
    EXPECT_TRUE(helper->GetPlayerInfo(kSlotOf1)->getHudUpdate());
}

TEST_F(ScriptTelegrams, AutoModePlaysTheLandingSquare) {
    // Square 1 is a city, 0 the start, 8 the island.
    script.ProcessBoardBlock(0, 1);
    ASSERT_EQ(ids(), std::vector<int>{4603});
    process->got.clear();
    // Square 1 is still free, since player 0 was merely asked about it. Player 1 on the same
    // square builds and pays without being asked.
    script.ProcessBoardBlock(1, 1);
    EXPECT_EQ(ids(), (std::vector<int>{4604, 4622}));
    process->got.clear();
    // The 8 is bit 3, the action type the landing on the start square is checked for.
    script.SetActionFlag(8);
    script.ProcessBoardBlock(0, 0);
    EXPECT_TRUE(script.CheckActionType(3));
    script.ProcessBoardBlock(0, 8);
    EXPECT_EQ(ids(), std::vector<int>{4606});
    // Another player's square: the toll, then the take-over question.
    process->got.clear();
    // Owned by player 1, so the landing of player 0 runs through both steps in one call: the toll
    // is paid first and the offer to take over follows it.
    setSquare(4, 1, {0});
    script.ProcessBoardBlock(0, 4);
    EXPECT_EQ(ids(), (std::vector<int>{4622, 4612}));
}

TEST_F(ScriptTelegrams, ReturnedChanceCardsMoveThePlayer) {
    script.GetChanceCardInfo()->player = 0;
    // Card 8 pays player 0 and moves the player to the start square, in that order, so the move is
    // the second message. Card 10 just moves the player, to the tax square, and card 9 does
    // nothing.
    script.RETURN_CHANCECARD(0, 8, 0);
    ASSERT_EQ(ids(), (std::vector<int>{4623, 4514}));
    EXPECT_EQ(i32At(body(1), 4), cGlobal::sharedClass()->getRgnInfo()->GetMapRgnInfo(0)->iStartPos);
    process->got.clear();
    script.RETURN_CHANCECARD(1, 10, 0);
    ASSERT_EQ(ids(), std::vector<int>{4514});
    EXPECT_EQ(i32At(body(0), 0), 1);
    EXPECT_EQ(i32At(body(0), 4), cGlobal::sharedClass()->getRgnInfo()->GetMapRgnInfo(0)->iTaxPos);
    process->got.clear();
    script.RETURN_CHANCECARD(0, 9, 0);
    EXPECT_TRUE(process->got.empty());
}

TEST_F(ScriptTelegrams, ARefreshedBuildRedrawsTheSquareInsteadOfAMessage) {
    // The last argument is what differs from the building call in the test of the square records.
    // With true the square's record is changed in place and no 4604 is made.
    script.CHANGE_STRUCT_BUILD(1, 2, 1, true);
    EXPECT_TRUE(process->got.empty());
    const stSTRUCT_INFO info = helper->GetBlock(2)->getStructInfo();
    EXPECT_EQ(+info.bOwnerFlag, 1);
    EXPECT_EQ(+info.OwnerServPNum, 1);
}

TEST_F(ScriptTelegrams, MainScriptCallsOnlyWhileOneRuns) {
    // No main script is loaded yet, so these calls must be dropped and not fail.
    // ScriptFunctionCall has no answer to give then and returns 0.
    script.NET_RESULT_OK();
    script.InGameSkipProcess();
    EXPECT_EQ(script.ScriptFunctionCall("Anything", 1), 0);
    ASSERT_TRUE(lua.write("Script/Main.lua", "got = ''\nfunction NetResult(v) got = got .. 'n' .. v end\n"
                                             "function SkipProcess(v) got = got .. 's' .. v end\n"
                                             "function Twice(v) return 2 * v end\n"));
    ZqFileUtils::ClearSearchPath();
    ASSERT_TRUE(CScriptMgr::sharedClass()->LoadScript("Script/Main.lua"));
    script.NET_RESULT_OK();
    script.InGameSkipProcess();
    EXPECT_EQ(script.ScriptFunctionCall("Twice", 21), 42);
    lua_State* L = CScriptMgr::sharedClass()->getLuaManager()->getLuaState();
    lua_getglobal(L, "got");
    // Each function was called once and with 1. The two calls made before the script was loaded
    // were not kept for later, or they would show here as well.
    EXPECT_STREQ(lua_tostring(L, -1), "n1s1");
    lua_pop(L, 1);
    // The script manager is shared, so a main script left open would answer in the tests that come
    // after.
    CScriptMgr::sharedClass()->CloseScript(true);
}

}  // namespace

namespace {

// A patch manager edition that starts nothing, for the patch mode alone.
class IdleEdition : public KaroPatchManager_Vestan {
public:
    int onInitialize() override { return 1; }
};

class ScriptTexts : public ScriptTelegrams {
protected:
    void TearDown() override {
        // A test that did not call startPatchMode has no manager to release. Where there is one,
        // releasing it keeps the patch mode from reaching the next test.
        if (edition) KaroPatchManager::getInstance()->release();
        ScriptTelegrams::TearDown();
    }
    void startPatchMode() {
        edition = new IdleEdition;
        KaroPatchManager::getInstance()->initialize(edition);
        edition->setPatchMode(PATCH_MODE_BIG_TUTORIAL_FIRST);
    }
    IdleEdition* edition = nullptr;
};

TEST_F(ScriptTexts, BeforePatchingMessagesComeFromThePrePatchTextsAndNameThePlayer) {
    // The file is written under the locale the running program asks for, so the test does not
    // depend on the language of the machine.
    const std::string locale = CLocalizeManager::sharedClass()->GetLocaleUserWant();
    ASSERT_TRUE(lua.write("Data/patch_str.dat",
                          "{\"" + locale + "\":[{\"t1\":\"Hi ##U##, ##U##!\"},{\"t2\":\"plain\"}]}"));
    ZqFileUtils::ClearSearchPath();
    cDataFileManager::sharedClass()->loadPatchPrevString();
    std::strncpy(helper->GetPlayerInfo(kSlotOf0)->GetUserInfo()->NickName, "Ann", 64);
    startPatchMode();
    script.SetMessage("t2");
    EXPECT_EQ(script.getMessageText(), "plain");
    EXPECT_EQ(script.getWaitState(), cScriptSystem::kWaitMessage);
    // The text holds the mark twice and both places have to get the name of player 0, which was
    // set in slot 1 above.
    script.SetReplaceUserMessage("t1", "##U##");
    EXPECT_EQ(script.getMessageText(), "Hi Ann, Ann!");
    EXPECT_EQ(script.getMessagePosition(), 0);
    // Without a patch mode the text table answers (the key itself when it has no text).
    edition->setPatchMode(PATCH_MODE_NONE);
    script.SetMessage("t2");
    EXPECT_EQ(script.getMessageText(), "t2");
}

TEST_F(ScriptTexts, TheTutorialStepIsReportedExceptBeforePatching) {
    ASSERT_TRUE(lua.write("Script/Send.lua", "Vk.SEND_RESULT(7)\n"));
    ZqFileUtils::ClearSearchPath();
    // The call stands outside any function, so it runs while the file is being registered and the
    // packet is already out when RegisterCore returns.
    ASSERT_TRUE(script.RegisterCore("Send.lua"));
    EXPECT_EQ(sent(netid::CS_SCRIPT_TUTORIAL), netclient::Bytes().i32(7).u8(1).get());
    startPatchMode();
    ASSERT_TRUE(script.RegisterCore("Send.lua"));
    // Whatever is still on its way has to go out before counting; otherwise a second packet could
    // be missed. The count stays at 1, which is the packet from before the patch mode.
    ASSERT_TRUE(flushed());
    EXPECT_EQ(count(netid::CS_SCRIPT_TUTORIAL), 1);
}

TEST_F(ScriptTexts, TheChanceCardInfoReachesTheMainScript) {
    ASSERT_TRUE(lua.write("Script/Main.lua", "info = ''\nfunction ChanceCardInfo(a, b, c, d) "
                                             "info = a .. ',' .. b .. ',' .. c .. ',' .. d end\n"));
    ZqFileUtils::ClearSearchPath();
    ASSERT_TRUE(CScriptMgr::sharedClass()->LoadScript("Script/Main.lua"));
    stChanceCard* record = script.GetChanceCardInfo();
    record->clear();
    record->player = 0;
    record->kind = 3;
    // Two flags of one byte each, so the telegram is made by hand and is two bytes long. tel()
    // would put integers of four bytes.
    defaulTel* t = defaulTel::alloc(2);
    ASSERT_NE(t, nullptr);
    CMessenger::setCommTel(t, 0, nullptr, process, TEL_MAP_CHANCE_CARD_CHECK);
    t->put<uint8_t>(0, 0);
    t->put<uint8_t>(1, 1);
    process->OnMessage(t);
    defaulTel::free(t);
    lua_State* L = CScriptMgr::sharedClass()->getLuaManager()->getLuaState();
    lua_getglobal(L, "info");
    // Card 3's kind flag is 0 in the table: the second flag goes with it.
    EXPECT_STREQ(lua_tostring(L, -1), "0,3,0,1");
    lua_pop(L, 1);
    CScriptMgr::sharedClass()->CloseScript(true);
}

TEST_F(ScriptTexts, TheHudGrowsToTheMiddleAndGoesBack) {
    CUIHud* hud = CUIHud::creatUIHud();
    ASSERT_NE(hud, nullptr);
    // Seat 1's HUD as the board makes it, without its layout.
    hud->doHud(nullptr, cInGameHelper::sharedClass()->GetServPNum_ByPN(1), 1, true);
    stage->addChild(hud);
    // The board finds the HUD by this place. It is emptied again at the end of the test so that
    // the board does not keep a pointer to it.
    board->putHud(0, hud);
    const float middle = 125 + engine::Director::getInstance()->getWinSize().width / 2;
    // Once the ranking was shown the HUD goes to (1090, 400), before that beside the middle.
    for (const bool ranking : {true, false}) {
        hud->setPosition(engine::Vec2(10, 20));
        hud->setRankingOn(ranking);
        script.HudScale(true);
        // Forty frames of 0.01 s make 0.4 s, long enough for the move and the growth to end. The
        // exact comparison of the position relies on that.
        for (int frame = 0; frame < 40; ++frame) engine::Director::getInstance()->mainLoop(0.01f);
        EXPECT_EQ(hud->getPosition(), engine::Vec2(ranking ? 1090.0f : middle, 400)) << ranking;
        EXPECT_FLOAT_EQ(hud->getScaleX(), 2.0f);
        script.HudScale(false);
        for (int frame = 0; frame < 40; ++frame) engine::Director::getInstance()->mainLoop(0.01f);
        EXPECT_EQ(hud->getPosition(), engine::Vec2(10, 20));
        EXPECT_FLOAT_EQ(hud->getScaleY(), 1.0f);
        // The saved place went with the way back: another "back" moves nothing.
        hud->setPosition(engine::Vec2(30, 40));
        script.HudScale(false);
        for (int frame = 0; frame < 40; ++frame) engine::Director::getInstance()->mainLoop(0.01f);
        EXPECT_EQ(hud->getPosition(), engine::Vec2(30, 40));
    }
    board->putHud(0, nullptr);
}

// ---- the map-variant functions and the map hooks ----

int runLua(const char* code) {
    // Returns nonzero when the code fails and takes the error message off the stack. A test can
    // thus expect a failure, which ScriptLibCalls::lua below does not allow.
    lua_State* L = CScriptMgr::sharedClass()->getLuaManager()->getLuaState();
    const int failed = luaL_dostring(L, code);
    if (failed) lua_pop(L, 1);
    return failed;
}

TEST_F(ScriptTelegrams, ConquestFunctionsHandTheirMessagesToTheScene) {
    // Player 0 in these calls is a client number: the record is expected to carry the server
    // number looked up for it, which need not be 0 as well.
    const int server = helper->GetServPNum_ByPN(0);
    ASSERT_EQ(runLua("Vk.DOMI_MAP_TEMP_ATTACK(0, 500, 0, 12, 20)\n"
                     "Vk.DOMI_MAP_REPAIR_POPUP(0, 5, 0)\n"
                     "Vk.DOMI_MAP_BOMB_UPDATE(0, 7, 2, 3)\n"
                     "Vk.DOMI_MAP_CRITICAL_ATTACK(0, 11, 20, 3)\n"
                     "Vk.DOMI_MAP_GUARDER_BUILD(0, 9)\n"
                     "Vk.DOMI_MAP_APPEARANCE()\n"),
              0);
    ASSERT_EQ(ids(), (std::vector<int>{netid::SC_TEMP_ATTACK_BASECAMP, netid::SC_START_POS_CHOOSE,
                                       netid::SC_SET_BOMBER_UPDATE, netid::SC_BASE_ATTACK_ASK,
                                       netid::SC_UPDATE_STRUCT_INFO, netid::SC_TURN_STATE}));
    const auto attack = as<SScTempAttackBaseCamp>(body(0));
    EXPECT_EQ(attack.iSvrPNum, server);
    // The call gives the new HP (500) second and the two squares (12 and 20) last, while the
    // checks name the record's fields, so a pair of swapped arguments would show.
    EXPECT_EQ(attack.iTempRgnNum, 12);
    EXPECT_EQ(attack.iTargetRgnNum, 20);
    EXPECT_EQ(attack.iNewHp, 500);
    EXPECT_EQ(attack.iReserved, 0);
    EXPECT_TRUE(isClearedSkill(attack.stSkill));
    const auto start = as<SScStartPosChoose>(body(1));
    EXPECT_EQ(start.iBuildOption, 1);
    EXPECT_EQ(start.iRepairOption, 0);
    const auto bomb = as<SScSetBomberUpdateMessage>(body(2));
    EXPECT_EQ(bomb.iRgnNum, 7);
    EXPECT_EQ(bomb.iBombCnt, 2);
    EXPECT_EQ(bomb.bFlag, 1);
    const auto ask = as<SScBaseAttackAsk>(body(3));
    // In DOMI_MAP_CRITICAL_ATTACK(0, 11, 20, 3) the 11 is the guide value, the 20 the target
    // square and the 3 the weak point.
    EXPECT_EQ(ask.iWeakPoint, 3);
    EXPECT_EQ(ask.iGuideValue, 11);
    EXPECT_EQ(ask.iTargetRgnNum, 20);
    const auto changed = as<SScRgnChanged>(body(4));
    EXPECT_EQ(changed.iRgnNum, 9);
    // Copied into a plain variable first, so that EXPECT_EQ does not take a reference into the
    // packed record.
    const int32_t tolls = changed.stStructInfo.iPayTollCnt;
    EXPECT_EQ(tolls, 1);
    // The square of the guarder counts one toll but has no owner, unlike a square built by a
    // player.
    EXPECT_EQ(changed.stStructInfo.bOwnerFlag, 0);
    EXPECT_EQ(i32At(body(5), 4), 4);
    EXPECT_EQ(+body(5).size(), 17);
    // A required argument missing is the script's error; nothing is made up.
    process->got.clear();
    EXPECT_NE(runLua("Vk.DOMI_MAP_TEMP_ATTACK(0, 500)"), 0);
    EXPECT_TRUE(process->got.empty());
}

TEST_F(ScriptTelegrams, FrozenAndTempleTapsTakeOnlyTheOwnSquare) {
    ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    struct Case {
        int mapKind;
        int tapKind;
        int button;
    };
    // The button depends on the map kind and the tap together. On map kind 10 tap 40 gives 111 and
    // tap 38 gives 11, while the three taps of map kind 8 all give 11.
    for (const Case& c : {Case{10, 40, 111}, Case{10, 38, 11}, Case{8, 39, 11}, Case{8, 41, 11}, Case{8, 38, 11}}) {
        SCOPED_TRACE(testing::Message() << c.mapKind << "/" << c.tapKind);
        room->mapKind = c.mapKind;
        script.setButtonClick(-1, false);
        script.setOwnSquare(7);
        helper->GetBlock(3)->changeState(c.tapKind);
        // Square 6 is not the own square, so the tap leaves the own square and the button as they
        // were. The accepted tap on 7 sets the own square to -1, and that is what shuts out the
        // second tap.
        script.clickBlock(nullptr, c.tapKind, 6);
        EXPECT_EQ(script.getOwnSquare(), 7);
        EXPECT_EQ(script.getButtonClick(true), -1);
        script.clickBlock(nullptr, c.tapKind, 7);
        EXPECT_EQ(script.getOwnSquare(), -1);
        EXPECT_EQ(script.getButtonClick(true), c.button);
        EXPECT_EQ(helper->GetBlock(3)->getState(), 1);
        // The own square is taken: a second tap does nothing.
        script.setButtonClick(-1, false);
        script.clickBlock(nullptr, c.tapKind, 7);
        EXPECT_EQ(script.getButtonClick(true), -1);
    }
    // Breaking the ice clears the square's frozen flag; another kind does nothing.
    room->mapKind = 10;
    setSquare(7, -1, {});
    stSTRUCT_INFO info = helper->GetBlock(7)->getStructInfo();
    info.bIsFrozen = 1;
    helper->GetBlock(7)->setStructInfo(info);
    script.setOwnSquare(7);
    // Tap kind 41 was taken on map kind 8 above. On map kind 10 it leaves the own square in place,
    // so the right tap can still follow.
    script.clickBlock(nullptr, 41, 7);
    EXPECT_EQ(script.getOwnSquare(), 7);
    script.clickBlock(nullptr, 40, 7);
    EXPECT_EQ(helper->GetBlock(7)->getStructInfo().bIsFrozen, 0);
}

// The conquest map process, noting every normal damage it is given.
class NotingConquest : public cDominianMap {
public:
    static NotingConquest* make() {
        auto* map = new NotingConquest();
        map->init();
        map->autorelease();
        return map;
    }
    // Keeps the whole run of values, because a later change of HP sets the damage again and the
    // value left at the end would not show what the attack had worked out.
    void setNormalDamage(int damage) override {
        damages.push_back(damage);
        cDominianMap::setNormalDamage(damage);
    }
    // Noted here as well, since this map takes the place of the NotingMap and the messages no
    // longer reach that one.
    void OnReceive(int id, char* body, int length) override {
        got.emplace_back(id, std::vector<char>(body, body + length));
        cDominianMap::OnReceive(id, body, length);
    }
    std::vector<int> damages;
    std::vector<std::pair<int, std::vector<char>>> got;
};

// A scripted conquest match: the conquest map process, base camps on squares 4 and 20.
class ScriptConquest : public ScriptTelegrams {
protected:
    // The constructor runs before SetUp, so the region kinds and the extra file are settled before
    // the base fixture starts. The file gives two bomber rows, 1 with 100 and 2 with 200.
    ScriptConquest() {
        regions.kinds = {0, cDominianMap::kMapKind};
        regions.extraFiles = [](const std::function<void(const std::string&, const std::string&)>& put) {
            const std::vector<_BOMBER_ATTACK> bombers = {{1, 100}, {2, 200}};
            put("Data/BomberAttack.dat", datatest::ContentRoot::bytesOf(bombers));
        };
    }
    void editSquares(std::vector<stRgnInfo>& squares) override {
        // The base class goes first so that square 1 keeps its prices. Four squares are then
        // marked as camps, 12 and 28 besides 4 and 20.
        ScriptTelegrams::editSquares(squares);
        for (int camp : {4, 12, 20, 28}) squares[camp].iPosType = PosType_BaseCamp;
    }
    void SetUp() override {
        ScriptTelegrams::SetUp();
        if (HasFatalFailure()) return;
        cGlobal::sharedClass()->getRoomInfo()->mapKind = cDominianMap::kMapKind;
        // The noting map leaves the scene and the conquest map takes its tag. From here on
        // `process` is no longer the scene's map, so the tests of this fixture read `conquest`.
        game->removeChildWithZorderTag(CSceneGame::ZORDER_BOARD, CSceneGame::tagSCENE_MAP_PROCESS);
        conquest = NotingConquest::make();
        ASSERT_NE(conquest, nullptr);
        game->addChildWithZorderTag(conquest, CSceneGame::ZORDER_BOARD, CSceneGame::tagSCENE_MAP_PROCESS);
        ASSERT_EQ(game->getMapProcess(), conquest);
    }
    void camp(int square, int owner, int hp, int max) {
        // Starts from the square's present record, so a bomb count or an attack value set before
        // stays. setSquare, in contrast, wipes the record. The camp level goes back to 1 with each
        // call.
        stSTRUCT_INFO info = helper->GetBlock(square)->getStructInfo();
        info.bOwnerFlag = 1;
        info.OwnerServPNum = owner;
        info.iBaseCampCurHp = hp;
        info.iBaseCampMaxHp = max;
        info.cBaseCampLevel = 1;
        helper->GetBlock(square)->setStructInfo(info);
    }
    void conquestTel(int id, const std::vector<int32_t>& ints) {
        // Works like tel() but for the conquest map, with room for one integer more than the list
        // holds.
        defaulTel* t = defaulTel::alloc(ints.size() * 4 + 4);
        ASSERT_NE(t, nullptr);
        CMessenger::setCommTel(t, 0, nullptr, conquest, id);
        for (size_t i = 0; i < ints.size(); ++i) t->put(i * 4, ints[i]);
        conquest->OnMessage(t);
        defaulTel::free(t);
    }
    // The line attack of the attacker on the target camp, leaving it at newHp.
    void lineAttack(int attacker, int target, int newHp) {
        SScLineAttackBaseCamp line;
        std::memset(static_cast<void*>(&line), 0, sizeof line);
        line.iSvrPNum = attacker;
        line.iTargetRgnNum = target;
        line.iNewHp = newHp;
        // The record is cut into words of four bytes because conquestTel takes integers. Copying
        // all of it into them relies on its size being a multiple of four.
        std::vector<int32_t> words(sizeof line / 4);
        std::memcpy(words.data(), &line, sizeof line);
        conquestTel(cDominianMap::TEL_RECV_NET_LINEATTACK_BASECAMP_UPDATE, words);
    }
    const stSTRUCT_INFO& record(int square) const { return helper->GetBlock(square)->getStructInfo(); }
    // Packed fields are read by copy.
    int hp(int square) const { return record(square).iBaseCampCurHp; }
    int maxHp(int square) const { return record(square).iBaseCampMaxHp; }
    int attack(int square) const { return record(square).iBaseCampAttack; }
    int level(int square) const { return record(square).cBaseCampLevel; }
    int owner(int square) const { return record(square).OwnerServPNum; }

    NotingConquest* conquest = nullptr;
};

TEST_F(ScriptConquest, TheRepairTapTakesOnlyTheOwnCamp) {
    camp(4, 0, 1000, 5000);
    script.clickBlock(nullptr, 18, 5);
    EXPECT_EQ(script.getButtonClick(false), -1);
    EXPECT_EQ(hp(4), 1000);
    script.clickBlock(nullptr, 18, 4);
    EXPECT_EQ(script.getButtonClick(false), 104);
    // The repair adds 3800 to the 1000 and stops short of the maximum of 5000, so it is not a
    // plain refill.
    EXPECT_EQ(hp(4), 4800);
}

TEST_F(ScriptConquest, TheRepairChoiceKeepsTheOwnCampsOfferAndAPlacedBombItsAnchor) {
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/conquest"));
    ZqFileUtils::ClearSearchPath();
    const int own = helper->GetMyPlayerInfoServerPnum();
    camp(4, own, 1000, 5000);
    // The offer is drawn on the square's board.
    engine::Node* drawnOn = engine::Node::create();
    game->addChild(drawnOn);
    // The repair offer is added to the parent of the square, so a square that stands on no node is
    // given one first.
    if (!helper->GetBlock(4)->getParent()) drawnOn->addChild(helper->GetBlock(4));
    conquestTel(cDominianMap::TEL_RECV_NET_START_POS_CHOOSE, {own, 0, 1});
    cScriptDominianMap* hook = script.getScriptDominian();
    ASSERT_NE(hook, nullptr);
    // State 18 is the tap kind that the repair test above sends, so the offer leaves the camp
    // ready for exactly that tap.
    EXPECT_EQ(helper->GetBlock(4)->getState(), 18);
    ASSERT_NE(hook->getRepairing(), nullptr);
    EXPECT_EQ(hook->getRepairing()->getParent(), helper->GetBlock(4)->getParent());
    conquestTel(cDominianMap::TEL_RECV_NET_SET_BOMBER_UPDATE, {own, 12, 3, 0, 0, 1});
    EXPECT_EQ(conquest->getBombAnchor(12), helper->GetBlock(12)->getBlockCenterByBoard());
    // No bomb was placed on square 20, so its anchor stays at the zero point and the one on 12 was
    // not spread to other camps.
    EXPECT_EQ(conquest->getBombAnchor(20), engine::Vec2());
}

TEST_F(ScriptConquest, TheUpgradeRaisesTheOwnCampOnly) {
    camp(4, 2, 1000, 5000);
    stSTRUCT_INFO info = record(4);
    info.iBaseCampAttack = 100;
    helper->GetBlock(4)->setStructInfo(info);
    // Maximum and present HP both rise by 400, to 5400 and 1400, the attack goes from 100 to 250
    // and the level from 1 to 2. The owner is written too: the camp was set up for player 2 and
    // belongs to player 0 afterwards.
    conquestTel(cDominianMap::TEL_BOARD_POP_SELECT_BASE_UPGRADE_CHOOSE, {0});
    EXPECT_EQ(maxHp(4), 5400);
    EXPECT_EQ(hp(4), 1400);
    EXPECT_EQ(attack(4), 250);
    EXPECT_EQ(level(4), 2);
    EXPECT_EQ(owner(4), 0);
}

TEST_F(ScriptConquest, TheFakedAttackDestroysCampTwentyAfterThreeSeconds) {
    camp(20, 1, 900, 900);
    conquest->setNormalDamage(0);
    conquestTel(cDominianMap::TEL_MAP_ATTACT_BASECAMP, {0});
    EXPECT_TRUE(pending(cDominianMap::TEL_RECV_NET_BASE_ATTACK_UPDATE));
    // The thrown dice go straight to the conquest map, as the server's 4513 would.
    ASSERT_EQ(conquest->got.size(), 1u);
    EXPECT_EQ(conquest->got[0].first, netid::SC_DONE_THROW_DICE);
    const auto dice = as<SScDoneThrowDice>(conquest->got[0].second);
    EXPECT_EQ(dice.iSvrPNum, 0);
    EXPECT_EQ(dice.iDiceCount, 2);
    // The throw is made up with the dice 2 and 4, and these go into the record sent to the map.
    EXPECT_EQ(dice.iDice1, 2);
    EXPECT_EQ(dice.iDice2, 4);
    EXPECT_EQ(i32At(conquest->got[0].second, 16), 0);
    EXPECT_EQ(i32At(conquest->got[0].second, 20), 4);
    EXPECT_TRUE(isClearedSkill(dice.stSkillDiceReverseMove));
    // Due 3000 ms on: the first frame past it delivers it.
    at(nowMs + 3000);
    EXPECT_EQ(hp(20), 900);
    at(nowMs + 1);
    EXPECT_FALSE(pending(cDominianMap::TEL_RECV_NET_BASE_ATTACK_UPDATE));
    EXPECT_EQ(hp(20), 0);
    // Looked up in the whole list, because the 0 set at the start of the test is noted as well.
    // The 360 is the damage handed over, although the camp loses all of its 900 HP.
    EXPECT_NE(std::find(conquest->damages.begin(), conquest->damages.end(), 360), conquest->damages.end());
    EXPECT_TRUE(pending(cDominianMap::TEL_BOARD_BASECAMP_DISTORY));
    // The fall reports button 106 to the script.
    at(nowMs + 1);
    // It takes two steps to get here: the attack brings the HP to 0 and queues the fall of the
    // camp, and the next frame delivers that one.
    EXPECT_EQ(script.getButtonClick(false), 106);
}

TEST_F(ScriptConquest, ALineAttackSharesTheLostHpAmongItsAttacks) {
    struct Case {
        std::vector<int> owned;  // the attacker's plain squares
        int expected;
    };
    // Two plain squares share 400 HP; an attacker without attacks did none (not a division by 1).
    for (const Case& c : {Case{{6, 7}, 200}, Case{{}, 0}}) {
        SCOPED_TRACE(c.owned.size());
        // Freed before each case, or the squares of the first case would still belong to the
        // attacker in the second, which is about an attacker without attacks.
        for (int at : {6, 7}) setSquare(at, -1, {});
        for (int at : c.owned) setSquare(at, 1, {0});
        camp(20, 3, 900, 900);
        conquest->damages.clear();
        // The camp falls from 900 to 500 HP. With two attacking squares that makes 400 / 2 = 200
        // for each.
        lineAttack(1, 20, 500);
        // The run's own value comes first; the camp's HP change then clears it.
        ASSERT_FALSE(conquest->damages.empty());
        EXPECT_EQ(conquest->damages.front(), c.expected);
        EXPECT_EQ(hp(20), 500);
    }
}

TEST_F(ScriptConquest, ALineAttackFiresItsSquareAndCampShotsBeforeItsClosing) {
    setSquare(6, 1, {0});
    setSquare(7, 1, {0});
    // Camp 4 belongs to the attacker as well, so both kinds of shot are queued: those of the plain
    // squares 6 and 7 and that of the camp.
    camp(4, 1, 900, 900);
    camp(20, 3, 900, 900);
    lineAttack(1, 20, 500);
    // The shots wait for their start times and come back to the hook, which fires them.
    EXPECT_TRUE(pending(cDominianMap::TEL_BOARD_NORMAL_ATTACK));
    EXPECT_TRUE(pending(cDominianMap::TEL_BOARD_BASECAMP_ATTACK));
    // Ten seconds go past the start times of the shots, and the further millisecond delivers what
    // was queued during the first step.
    at(nowMs + 10000);
    at(nowMs + 1);
    EXPECT_FALSE(pending(cDominianMap::TEL_BOARD_NORMAL_ATTACK));
    EXPECT_FALSE(pending(cDominianMap::TEL_BOARD_BASECAMP_ATTACK));
    EXPECT_EQ(hp(20), 500);
}

TEST_F(ScriptTelegrams, AdventureTowersAndLevels) {
    // A tower recoloured: the same owner changes nothing, a new owner takes it, a negative
    // owner frees it.
    setSquare(9, 2, {});
    ASSERT_EQ(runLua("Vk.ADVENTURE_TOWER_COLOR(2, 9)"), 0);
    // The arguments are owner and then square. Square 9 already belongs to player 2, so this first
    // call must leave its record as it was.
    EXPECT_EQ(helper->GetBlock(9)->getStructInfo().bOwnerFlag, 1);
    ASSERT_EQ(runLua("Vk.ADVENTURE_TOWER_COLOR(1, 9)"), 0);
    int owner = helper->GetBlock(9)->getStructInfo().OwnerServPNum;
    EXPECT_EQ(owner, 1);
    // The second call names square 99, which is off the board. It has to be ignored without an
    // error in the script, or the chunk would fail here.
    ASSERT_EQ(runLua("Vk.ADVENTURE_TOWER_COLOR(-1, 9) Vk.ADVENTURE_TOWER_COLOR(1, 99)"), 0);
    owner = helper->GetBlock(9)->getStructInfo().OwnerServPNum;
    EXPECT_EQ(owner, -1);
    EXPECT_EQ(helper->GetBlock(9)->getStructInfo().bOwnerFlag, 0);
    // The level: the piece takes it with the max-level form.
    ASSERT_EQ(runLua("Vk.ADVENTURE_LEVEL_CHANGE(0, 3, true, 1)"), 0);
    EXPECT_EQ(helper->GetPlayer(0, false)->getAdventureLevel(), 3);
    EXPECT_TRUE(helper->GetPlayer(0, false)->getAdventureMax());
    // The tower choice: every square leaves its state; off returns all to normal.
    helper->GetBlock(3)->changeState(5);
    ASSERT_EQ(runLua("Vk.ADVENTURE_TOWER_UP(true)"), 0);
    // Square 3 has no tower to raise, so it goes from state 5 to 20 and cannot be chosen.
    EXPECT_EQ(helper->GetBlock(3)->getState(), 20);
    ASSERT_EQ(runLua("Vk.ADVENTURE_TOWER_UP(false)"), 0);
    EXPECT_EQ(helper->GetBlock(3)->getState(), 1);
}

TEST_F(ScriptTelegrams, TheBossAppearsAtOnceOrAfterTheSquaresTowers) {
    // The boss call writes its values into this record, so the record has to exist before the
    // first call.
    helper->setRoomInfoAdventure(new stROOM_INFO_ADVENTURE());
    struct Case {
        int towers;
        bool delayed;
    };
    for (const Case& c : {Case{0, false}, Case{2, true}}) {
        SCOPED_TRACE(c.towers);
        stSTRUCT_INFO info = helper->GetBlock(11)->getStructInfo();
        // The number of towers decides the road: with 0 the boss appears within the call, with 2
        // its appearance is queued. In both cases the count is 0 afterwards.
        info.topCount = c.towers;
        helper->GetBlock(11)->setStructInfo(info);
        ASSERT_EQ(runLua("Vk.ADVENTURE_BOSS_REGEN(11, 5000, 0, 300)"), 0);
        const int towers = helper->GetBlock(11)->getStructInfo().topCount;
        EXPECT_EQ(towers, 0);
        EXPECT_EQ(pending(BOARD_TEL_BOSS_APPEAR_PROCESS), c.delayed);
        const stROOM_INFO_ADVENTURE* room = helper->getRoomInfoAdventure();
        EXPECT_EQ(room->iValue[0], 1);
        EXPECT_EQ(room->iValue[1], 11);
        // The 5000 from the call goes into two places, so the boss starts with both values equal.
        EXPECT_EQ(room->iValue[2], 5000);
        EXPECT_EQ(room->iValue[3], 5000);
        if (c.delayed) {
            // Still waiting 2750 ms after the call and gone one millisecond later.
            at(nowMs + 2750);
            EXPECT_TRUE(pending(BOARD_TEL_BOSS_APPEAR_PROCESS));
            at(nowMs + 1);
            EXPECT_FALSE(pending(BOARD_TEL_BOSS_APPEAR_PROCESS));
        }
    }
}

TEST_F(ScriptTelegrams, TheBossGaugeIsMadeAnewAndTheOddEvenUsesEnd) {
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/dice"));
    ZqFileUtils::ClearSearchPath();
    cPlayer* own = helper->GetMyPlayerInfoInGame();
    ASSERT_NE(own, nullptr);
    // A play time of 0 s counts as 1 s.
    own->SetOddEvenRemain(3);
    ASSERT_EQ(runLua("Vk.ADVENTURE_ATTACK_DICE(0, 0)"), 0);
    EXPECT_EQ(own->GetOddEvenRemain(), 0);
    CCZqSprite* gauge = board->getBossDiceGauge();
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->getParent(), board);
    EXPECT_FALSE(gauge->isVisible());
    const float length = gauge->getSceneLength("Gage_Adventure");
    EXPECT_GT(length, 0.0f);
    // The speed is the length of the gauge's scene divided by the play time. Counting 0 s as 1 s
    // makes it the length itself and avoids a division by zero; 2 s below gives half of it.
    EXPECT_FLOAT_EQ(board->getGaugeSpeed(), length);
    // Made anew: the old gauge leaves the board.
    gauge->retain();
    ASSERT_EQ(runLua("Vk.ADVENTURE_ATTACK_DICE(0, 2.0)"), 0);
    EXPECT_EQ(gauge->getParent(), nullptr);
    EXPECT_NE(board->getBossDiceGauge(), gauge);
    EXPECT_FLOAT_EQ(board->getGaugeSpeed(), length / 2.0f);
    gauge->release();
}

TEST_F(ScriptConquest, TheBombChoiceOffersOnlyOpponentsPermanentCampsWithRoomForABomb) {
    const int own = helper->GetMyPlayerInfoServerPnum();
    ASSERT_NE(own, -1);
    // Looks for a server player who sits in this match and is not the own one; the lookup gives a
    // negative number for an empty seat.
    int rival = -1;
    for (int server = 0; server < 4 && rival < 0; ++server)
        if (server != own && helper->GetPNum_ByServPN(server) >= 0) rival = server;
    ASSERT_GE(rival, 0);
    struct Case {
        int owner;
        int bombs;
        bool temporary;
        int state;
    };
    // State 16 means that the camp is offered, 20 that it is not. A rival's camp with one bomb
    // still has room and one with two has not. A temporary camp and an own camp are refused even
    // without a bomb.
    for (const Case& c : {Case{rival, 0, false, 16}, Case{rival, 1, false, 16}, Case{rival, 2, false, 20},
                          Case{rival, 0, true, 20}, Case{own, 0, false, 20}}) {
        SCOPED_TRACE(testing::Message() << c.owner << "/" << c.bombs << "/" << c.temporary);
        camp(20, c.owner, 900, 900);
        stSTRUCT_INFO info = record(20);
        info.cBomb = static_cast<int8_t>(c.bombs);
        info.bTempBaseCamp = c.temporary ? 1 : 0;
        helper->GetBlock(20)->setStructInfo(info);
        conquestTel(cDominianMap::TEL_RECV_NET_SET_BOMBER_CHOOSE, {own, 0});
        EXPECT_EQ(helper->GetBlock(20)->getState(), c.state);
        // Square 5 is no camp, so it stays closed whatever the case says about camp 20.
        EXPECT_EQ(helper->GetBlock(5)->getState(), 20);
    }
}

TEST_F(ScriptTelegrams, AnIceInstallTapOnTheOwnSquareFreezesItOnTheFrozenMap) {
    cGlobal::sharedClass()->getRoomInfo()->mapKind = 10;
    // The noting map gives up the tag first, so that the frozen map is the one the scene has as
    // its map process. Messages are not noted in this test.
    game->removeChildWithZorderTag(CSceneGame::ZORDER_BOARD, CSceneGame::tagSCENE_MAP_PROCESS);
    CFrozenMap* frozen = CFrozenMap::node();
    ASSERT_NE(frozen, nullptr);
    game->addChildWithZorderTag(frozen, CSceneGame::ZORDER_BOARD, CSceneGame::tagSCENE_MAP_PROCESS);
    setSquare(7, -1, {});
    setSquare(8, -1, {});
    script.setOwnSquare(7);
    script.clickBlock(nullptr, 39, 8);
    // The tap on square 8 is refused, and the own square has to stay 7 or the right tap after it
    // would be refused too.
    EXPECT_EQ(script.getOwnSquare(), 7);
    EXPECT_EQ(helper->GetBlock(8)->getStructInfo().bIsFrozen, 0);
    script.clickBlock(nullptr, 39, 7);
    EXPECT_EQ(script.getOwnSquare(), -1);
    EXPECT_EQ(helper->GetBlock(7)->getStructInfo().bIsFrozen, 1);
    // The same tap kind 39 gave button 11 on map kind 8; with map kind 10 it reports 110.
    EXPECT_EQ(script.getButtonClick(true), 110);
}

// The script library's calls as a script makes them, each message read back from the map process.
class ScriptLibCalls : public ScriptMessages {
protected:
    void lua(const std::string& code) {
        lua_State* L = CScriptMgr::sharedClass()->getLuaManager()->getLuaState();
        // The height of the stack is kept and restored at the end, which removes an error message
        // as well as values the code returned. The message has to be read before that, since it is
        // gone afterwards.
        const int top = lua_gettop(L);
        const int failed = luaL_dostring(L, code.c_str());
        EXPECT_EQ(failed, 0) << (failed ? lua_tostring(L, -1) : "") << " in " << code;
        lua_settop(L, top);
    }
    // The one message a call made, with its id checked.
    std::vector<char> only(int id) {
        // When nothing was sent this returns an empty body. The callers assert the size first,
        // because i32At does not check it and would read past the end.
        EXPECT_EQ(process->got.size(), 1u);
        if (process->got.empty()) return {};
        EXPECT_EQ(process->got[0].first, id);
        return process->got[0].second;
    }
};

// PLAYER_MOVE(player, square, reverse, gate, type) makes the move record (player, destination,
// move type, reverse, gate, move count 0).
TEST_F(ScriptLibCalls, PlayerMovePutsEachArgumentInItsField) {
    lua("Vk.PLAYER_MOVE(1, 9, 1, 5, 2)");
    const std::vector<char> move = only(4514);
    // 21 bytes are three integers, one byte and two more integers without padding: 12 + 1 + 8.
    // That puts the gate at offset 13 and the move count at 17.
    ASSERT_EQ(move.size(), 21u);
    EXPECT_EQ(i32At(move, 0), 1);
    EXPECT_EQ(i32At(move, 4), 9);
    EXPECT_EQ(i32At(move, 8), 2);
    EXPECT_EQ(move[12], 1);
    EXPECT_EQ(i32At(move, 13), 5);
    EXPECT_EQ(i32At(move, 17), 0);
}

TEST_F(ScriptLibCalls, TurnChangeAndFinishWarningFields) {
    lua("Vk.TURN_CHANGED(1, 30, 5)");
    const std::vector<char> turn = only(4511);
    ASSERT_GE(turn.size(), 16u);
    EXPECT_EQ(i32At(turn, 0), 1);
    EXPECT_EQ(i32At(turn, 4), 5);
    EXPECT_EQ(i32At(turn, 8), 30);
    EXPECT_EQ(i32At(turn, 12), 0);
    process->got.clear();
    // The call CHECK_FINISH makes the same message as FINISH_WARNNING, number 4717, with the
    // player and then the number given.
    lua("Vk.CHECK_FINISH(1, 12)");
    const std::vector<char> warning = only(4717);
    ASSERT_EQ(warning.size(), 8u);
    EXPECT_EQ(i32At(warning, 0), 1);
    EXPECT_EQ(i32At(warning, 4), 12);
}

TEST_F(ScriptLibCalls, TakeOverOfferAndFestivalSquares) {
    lua("Vk.TAKE_OVER_ASK(1, 14)");
    const std::vector<char> offer = only(4612);
    ASSERT_GE(offer.size(), 12u);
    EXPECT_EQ(i32At(offer, 0), 1);
    EXPECT_EQ(i32At(offer, 4), 14);
    // The call names a player and a square; the third integer is filled with 0.
    EXPECT_EQ(i32At(offer, 8), 0);
    process->got.clear();
    lua("Vk.FESTIVAL(3, 7, 9)");
    const std::vector<char> festival = only(4709);
    // Three squares take 12 bytes, which leaves 324 for the three records, or 108 bytes each. A
    // field added to the structure record would change this number.
    ASSERT_EQ(festival.size(), 336u);  // the three squares, then their structure records
    EXPECT_EQ(i32At(festival, 0), 3);
    EXPECT_EQ(i32At(festival, 4), 7);
    EXPECT_EQ(i32At(festival, 8), 9);
}

// The buy question carries the build type of REMOTE_STRUCT_ASK and 0 for STRUCT_ASK.
TEST_F(ScriptLibCalls, BuyQuestionsCarryTheirBuildType) {
    struct Case {
        const char* call;
        int square, buildType;
    };
    // Both calls pass a 2 that the three checked integers do not hold. In the first call the last
    // argument, 3, is the build type; the second has no such argument and gives 0.
    for (const Case& c : {Case{"Vk.REMOTE_STRUCT_ASK(0, 5, 2, 3)", 5, 3}, Case{"Vk.STRUCT_ASK(0, 6, 2)", 6, 0}}) {
        process->got.clear();
        lua(c.call);
        const std::vector<char> ask = only(4603);
        ASSERT_GE(ask.size(), 12u) << c.call;
        EXPECT_EQ(i32At(ask, 0), 0) << c.call;
        EXPECT_EQ(i32At(ask, 4), c.square) << c.call;
        EXPECT_EQ(i32At(ask, 8), c.buildType) << c.call;
    }
}

}  // namespace
