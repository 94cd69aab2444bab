// A payment between two players: the toll popup on the payer's square with the original toll,
// the money delay holding the next throw, the answer's timing and both cash records.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "MapFixture.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/MapProcess/MapProcessRecords.h"
#include "support/SeatPiece.h"

namespace {

// A square that writes down the toll popups it was asked for.
class TollBlock : public CObjectBlock {
public:
    static TollBlock* make(int index) {
        auto* block = new TollBlock();
        block->init();
        block->m_index = index;
        block->autorelease();
        return block;
    }
    struct Toll {
        int payer;
        int64_t paid, shownDefault;
        bool final;
        int64_t at;
    };
    std::vector<Toll> tolls;
    int64_t* clock = nullptr;
    void BLOCK_EFFECT_TOLLS(int delayMs, CStateMachine* sender, int payer, int64_t paid, int64_t shown,
                            bool final) override {
        if (delayMs > 0) return CObjectBlock::BLOCK_EFFECT_TOLLS(delayMs, sender, payer, paid, shown, final);
        tolls.push_back({payer, paid, shown, final, *clock});
    }
};

class PlayMoney : public maptest::MapRequests {
protected:
    static constexpr int kOther = 0;  // the opponent's server number: client slot 1
    void SetUp() override {
        maptest::MapRequests::SetUp();
        if (HasFatalFailure()) return;
        helper->setMyPosPNum(kServer);
        other = helper->GetPlayerInfo(1);
        other->GetUserInfo()->userUID = 888;
        other->SetPlayerNum(kOther);
        board = CObjectBoard::node();
        board->retain();
        g_pObjBoard = board;
        for (int i = 0; i < 32; ++i) {
            TollBlock* block = TollBlock::make(i);
            block->clock = &nowMs;
            board->addChild(block);
            CInGameData::sharedClass()->addObjectBlock(block);
            blocks.push_back(block);
        }
        piece = testsupport::seatPiece(1);
        board->addChild(piece);
        CInGameData::sharedClass()->setObjectPlayer(1, piece);
        piece->setCurBlockNum(4);
        me->SetPlayMoney(1000);
        other->SetPlayMoney(2000);
        me->GetUserInfo()->tUserMoney = kAccountMoney;
    }
    void TearDown() override {
        g_pObjBoard = nullptr;
        if (board) board->release();
        maptest::MapRequests::TearDown();
    }
    // The opponent pays this device's player.
    static SScPlayMoneyState payment(int64_t amount, int kind, float delay) {
        SScPlayMoneyState s{};
        s.iSrcSvrPNum = kOther;
        s.tSrcPlayMoney = 2000 - amount;
        s.iDstSvrPNum = kServer;
        s.tDstPlayMoney = 1000 + amount;
        s.tChangedPlayMoney = amount;
        s.iMoneyState = kind;
        s.fDelaySec = delay;
        s.iSkillSvrPNum = -1;
        return s;
    }
    void receive(const SScPlayMoneyState& s, int length = sizeof(SScPlayMoneyState)) {
        char body[sizeof(SScPlayMoneyState)];
        std::memcpy(body, &s, sizeof(s));
        map->RECV_SC_PLAY_MONEY_STATE(body, length);
    }
    static int64_t cash(cPlayer* player) { return player->GetPlayMoney(); }
    // A copy: the user record is packed.
    static int64_t accountMoney(cPlayer* player) {
        const int64_t value = player->GetUserInfo()->tUserMoney;
        return value;
    }
    // The account's board money, which no match message touches.
    static constexpr int64_t kAccountMoney = 777000;

    cPlayer* other = nullptr;
    CObjectBoard* board = nullptr;
    CObjectPlayer* piece = nullptr;
    std::vector<TollBlock*> blocks;
};

TEST_F(PlayMoney, ATollShowsOnThePayersSquareWithTheOriginalTollAndMovesTheCash) {
    map->SetPlayerOriginalToll(1, 500);
    map->SetPlayerOriginalToll(0, 77);
    const int64_t start = nowMs;
    receive(payment(300, 2, 0.5f));
    ASSERT_EQ(blocks[4]->tolls.size(), 1u);
    const TollBlock::Toll& toll = blocks[4]->tolls[0];
    EXPECT_EQ(toll.payer, 1);
    EXPECT_EQ(toll.paid, 300);
    EXPECT_EQ(toll.shownDefault, 500);
    EXPECT_FALSE(toll.final);
    EXPECT_EQ(toll.at, start);
    EXPECT_EQ(map->GetPlayerOriginalToll(1), -1);
    EXPECT_EQ(map->GetPlayerOriginalToll(0), -1);  // every original toll is used up
    EXPECT_EQ(board->getPayerCashBefore(), 2000);
    EXPECT_EQ(board->getReceiverCashBefore(), 1000);
    EXPECT_EQ(cash(other), 1700);
    EXPECT_EQ(cash(me), 1300);
    EXPECT_EQ(accountMoney(me), kAccountMoney);
    // The money state answers 2 s after the transfer's own delay.
    EXPECT_TRUE(pending(TEL_MAP_PLAY_USER_MONEY_STATE));
    at(start + 2500);
    EXPECT_TRUE(pending(TEL_MAP_PLAY_USER_MONEY_STATE));
    at(start + 2501);
    EXPECT_FALSE(pending(TEL_MAP_PLAY_USER_MONEY_STATE));
}

TEST_F(PlayMoney, TheMoneyDelayHoldsTheTollPopupAndTheNextThrow) {
    board->setMoneyDelayFlag(true);
    const int64_t start = nowMs;
    receive(payment(300, 2, 0));
    EXPECT_TRUE(board->getDelayedThrow());
    EXPECT_TRUE(blocks[4]->tolls.empty());
    at(start + 2001);
    ASSERT_EQ(blocks[4]->tolls.size(), 1u);
    EXPECT_EQ(blocks[4]->tolls[0].shownDefault, -1);  // no original toll was sent
    EXPECT_FALSE(blocks[4]->tolls[0].final);            // the queued form never shows the final amount
}

TEST_F(PlayMoney, RepeatsShortBodiesAndPlainPaymentsChangeOnlyWhatTheyMust) {
    // Cash already held and nothing paid: nothing changes.
    SScPlayMoneyState same = payment(0, 2, 0);
    board->setPlayMoneyBefore(-5, -5);
    receive(same);
    EXPECT_EQ(board->getPayerCashBefore(), -5);
    EXPECT_FALSE(pending(TEL_MAP_PLAY_USER_MONEY_STATE));
    // A short body is refused.
    receive(payment(300, 2, 0), sizeof(SScPlayMoneyState) - 1);
    EXPECT_EQ(cash(me), 1000);
    EXPECT_TRUE(blocks[4]->tolls.empty());
    // A plain payment (kind 0) shows no toll and answers after its own delay only.
    const int64_t start = nowMs;
    receive(payment(100, 0, 0.3f));
    EXPECT_TRUE(blocks[4]->tolls.empty());
    EXPECT_EQ(cash(me), 1100);
    at(start + 301);
    EXPECT_FALSE(pending(TEL_MAP_PLAY_USER_MONEY_STATE));
    // A payer without a seat: the records of the seated side still move.
    SScPlayMoneyState stranger = payment(50, 2, 0);
    stranger.iSrcSvrPNum = 3;
    stranger.tDstPlayMoney = 1150;
    receive(stranger);
    EXPECT_TRUE(blocks[4]->tolls.empty());
    EXPECT_EQ(cash(me), 1150);
}

}  // namespace
