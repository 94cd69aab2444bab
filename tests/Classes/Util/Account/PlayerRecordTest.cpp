/*
 * Pins down the player record, from its byte layout to the answers that cPlayer derives from it.
 * Most tests hand a filled USERINFO to SetNewPlayer and then ask for amounts, room, colour or
 * skill slots. The static currency checks take no player and read the lobby's own record from
 * cGlobal, so tests that fill it clear it afterwards. The currency maxima are writable globals,
 * and a test that changes one restores it.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/GlobalGameConstants.h"
#include "ui/Text/cStringTable.h"
#include "support/ScopedRestore.h"

namespace {

// One row of the layout check; the name is there so that a failure tells which field moved.
struct FieldOffset {
    const char* name;
    size_t actual;
    size_t expected;
};

// The # operator turns the field into its name, so the name and the measured offset can't drift
// apart.
#define FIELD(f, at) FieldOffset{#f, offsetof(USERINFO, f), at}

TEST(PlayerRecordLayout, UserInfoIs2707BytesWithFieldsAtTheirOffsets) {
    // The record is packed: an odd size and offsets such as 727 for UNum hold only without
    // padding. A field that is added, removed or resized shifts those after it, and the list shows
    // where the shift begins.
    EXPECT_EQ(sizeof(USERINFO), 2707u);
    const FieldOffset fields[] = {
        FIELD(wendMemberId, 4),     FIELD(DBConnectID, 68),         FIELD(userUID, 72),
        FIELD(snsType, 80),         FIELD(snsUID, 84),              FIELD(snsNickName, 149),
        FIELD(snsPicURL, 214),      FIELD(UNum, 727),               FIELD(NickName, 731),
        FIELD(Greeting, 796),       FIELD(stCharInfo, 1309),        FIELD(isTutorial, 1517),
        FIELD(tutorial1Step, 1518), FIELD(Sex, 1549),               FIELD(exp, 1550),
        FIELD(iDayLooseNum, 1602),  FIELD(ALGPoint, 1630),          FIELD(Coin, 1634),
        FIELD(Coin_P, 1642),        FIELD(tUserMoney, 1650),        FIELD(sPoint, 1658),
        FIELD(sPoint_P, 1666),      FIELD(Gold, 1682),              FIELD(Gold_P, 1690),
        FIELD(MaxRecvSPoint, 1706), FIELD(weekRankScore, 1718),     FIELD(logoutTime, 1754),
        FIELD(FreeChargedDay, 1762), FIELD(i64UserIP, 1790),        FIELD(clientAddr, 1798),
        FIELD(inviteCount, 1863),   FIELD(nVersion, 1927),          FIELD(OPTION, 1931),
        FIELD(MaxSkillInventory, 1934), FIELD(skillSlotinfo, 1942), FIELD(loadVIP, 2086),
        FIELD(PKvipTicketCount, 2141), FIELD(mysticPowder, 2149),   FIELD(MaxCardInventory, 2165),
        FIELD(skillBuffInfo, 2169), FIELD(tLuckyMileage, 2369),     FIELD(SubScription_info, 2381),
        FIELD(bSocial_Friend_info, 2445), FIELD(piece, 2447),       FIELD(newPiece, 2455),
        FIELD(newUserPackageExpireTime, 2475), FIELD(m_ChatBlock, 2503), FIELD(iChampionTicketCount, 2527),
        FIELD(DiaMileage, 2563),    FIELD(nationalFlag, 2571),      FIELD(stGamePlay, 2575),
        FIELD(GiftCheerUpPoint, 2591), FIELD(pID, 2603),            FIELD(UsableDeckSlotCount, 2668),
        FIELD(m_bActiveDualControl, 2676), FIELD(Quiescence, 2677), FIELD(GroupContents, 2691),
    };
    for (const FieldOffset& f : fields) EXPECT_EQ(f.actual, f.expected) << f.name;
    EXPECT_EQ(offsetof(stCHARINFO, EquipDiceOwnedItemUID), 184u);
    EXPECT_EQ(offsetof(OWNED_SKILL_INFO, ExpireDate), 24u);
    EXPECT_EQ(offsetof(QUIESCENCE, bQuiescence), 13u);
}

class PlayerRecord : public ::testing::Test {
protected:
    void SetUp() override {
        // Nearly every field gets a value of its own, so that reading the wrong one shows up in
        // the result.
        std::memset(&info, 0, sizeof info);
        info.Coin = 100;
        info.Coin_P = 20;
        info.tUserMoney = 3000;
        info.sPoint = 7;
        info.sPoint_P = 3;
        info.Gold = 50;
        info.Gold_P = 5;
        info.mysticPowder = 11;
        info.tLuckyMileage = 12;
        info.piece = 13;
        info.newPiece = 16;
        info.DiaMileage = 999;
        player.SetNewPlayer(&info);
    }
    USERINFO info;
    cPlayer player;
};

TEST_F(PlayerRecord, CurrencyKindsReadTheirFields) {
    // A plain kind adds both parts, as 100 + 20 coins make 120, while a _P kind reads its part
    // alone. Kinds that the lookup does not serve give 0, even CURRENCY_DIAMILEAGE, whose field
    // holds 999.
    const struct {
        CURRENCY_TYPE kind;
        int64_t expected;
    } cases[] = {
        {CURRENCY_COIN, 120},       {CURRENCY_MONEY, 3000},       {CURRENCY_SOCIAL, 10},
        {CURRENCY_GOLD, 55},        {CURRENCY_COIN_P, 20},        {CURRENCY_GOLD_P, 5},
        {CURRENCY_SOCIAL_P, 3},     {CURRENCY_MYSTICPOWDER, 11},  {CURRENCY_LUCKYMILEAGE, 12},
        {CURRENCY_PIECE, 13},       {CURRENCY_NEW_PIECE, 16},     {CURRENCY_NONE, 0},
        {CURRENCY_CASH, 0},         {CURRENCY_RANK, 0},           {static_cast<CURRENCY_TYPE>(11), 0},
        {CURRENCY_DIAMILEAGE, 0},   {CURRENCY_FAMILYRING, 0},     {CURRENCY_SPOINT_EXP, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(player.GetHaveCurrency(c.kind), c.expected) << c.kind;
}

TEST_F(PlayerRecord, EnoughCurrencyIsInclusiveAndCashAlwaysSuffices) {
    // Cash is not held in the record, where it reads as 0, so no amount of it is refused here.
    EXPECT_TRUE(player.IsEnoughCurrency(CURRENCY_CASH, 1LL << 60));
    // The held gold is 50 + 5, and an amount equal to it is enough.
    EXPECT_TRUE(player.IsEnoughCurrency(CURRENCY_GOLD, 55));
    EXPECT_FALSE(player.IsEnoughCurrency(CURRENCY_GOLD, 56));
}

TEST_F(PlayerRecord, CapacityUsesTheKindsMaximum) {
    testsupport::ScopedRestore<decltype(MAX_COIN)> savedCoin(MAX_COIN);
    MAX_COIN = 200;
    // 120 held and 80 more make exactly 200, which still fits; 81 would make 201.
    EXPECT_TRUE(player.getEnoughSpaceCurrency(CURRENCY_COIN, 80));
    EXPECT_FALSE(player.getEnoughSpaceCurrency(CURRENCY_COIN, 81));
    // No maximum is defined for pieces here; the max-count check compares with MAX_PIECE.
    EXPECT_FALSE(player.getEnoughSpaceCurrency(CURRENCY_PIECE, 1));
    cPlayer* own = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    USERINFO mine{};
    // The own record stands right at the maximum, so one more piece is over it and none is not.
    mine.piece = MAX_PIECE;
    own->SetNewPlayer(&mine);
    EXPECT_TRUE(cPlayer::checkMyCurrencyTypeMaxCount(CURRENCY_PIECE, 1));
    EXPECT_FALSE(cPlayer::checkMyCurrencyTypeMaxCount(CURRENCY_PIECE, 0));
    // Coins have no maximum in this check, so even a huge amount is not reported as over.
    EXPECT_FALSE(cPlayer::checkMyCurrencyTypeMaxCount(CURRENCY_COIN, 1LL << 60));
    own->Clear();
}

// The maxima as the program starts, read before any test can apply option data (they are
// constant-initialised, so reading them during start-up is well defined).
const int64_t kStartMaxima[] = {MAX_COIN,     MAX_RONDEL_MONEY,  MAX_S_POINT,         MAX_MYSTICPOWDER, MAX_LUCKYMILEAGE,
                                MAX_NEW_PIECE, MAX_NEW_PIECE_NOMAL, MAX_PIECE,         MAX_GOLD};

TEST(PlayerRecordMaxima, HoldTheirBuiltInValuesBeforeTheOptionDataIsApplied) {
    const int64_t expected[] = {1000000000LL, 100000000000LL, 200, 1000000, 2000, 100000, 10000, 100000, 0};
    for (size_t i = 0; i < sizeof expected / sizeof expected[0]; ++i) EXPECT_EQ(kStartMaxima[i], expected[i]) << i;
}

// Amounts and held values come from the server: a sum past the 64-bit range must not wrap
// into "room left" or "under the limit".
TEST_F(PlayerRecord, HugeAmountsNeverWrapIntoRoomOrUnderTheLimit) {
    // 120 + INT64_MAX would wrap to a negative sum, which would look like plenty of room.
    EXPECT_FALSE(player.getEnoughSpaceCurrency(CURRENCY_COIN, INT64_MAX));
    EXPECT_FALSE(player.getEnoughSpaceCurrency(CURRENCY_GOLD, INT64_MAX));
    USERINFO rich = info;
    // Both parts at the top would add up to -2 if they wrapped; the sum must stop at INT64_MAX
    // instead.
    rich.Coin = INT64_MAX;
    rich.Coin_P = INT64_MAX;
    player.SetNewPlayer(&rich);
    EXPECT_EQ(player.GetHaveCoin(), INT64_MAX);
    EXPECT_EQ(player.GetHaveCurrency(CURRENCY_COIN), INT64_MAX);
    EXPECT_TRUE(player.IsEnoughCurrency(CURRENCY_COIN, INT64_MAX));
    // The held amount is already far over the maximum, so there is no room even for 0.
    EXPECT_FALSE(player.getEnoughSpaceCurrency(CURRENCY_COIN, 0));

    cPlayer* own = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    USERINFO mine{};
    mine.piece = 1;
    mine.newPiece = 1;
    own->SetNewPlayer(&mine);
    // Here 1 + INT64_MAX must count as over the limit and not wrap to a negative number below it.
    EXPECT_TRUE(cPlayer::checkMyCurrencyTypeMaxCount(CURRENCY_PIECE, INT64_MAX));
    EXPECT_TRUE(cPlayer::checkMyCurrencyTypeMaxCount(CURRENCY_NEW_PIECE, INT64_MAX));
    own->Clear();
}

TEST_F(PlayerRecord, TeamColourFollowsTheTeam) {
    // Outside a team game the colour is the player's own index. Once the team flag is set the
    // index is ignored: teams 1, 2 and 3 give 4, 1 and 5, and a number outside them gives 0.
    player.SetPlayerColorIndex(3);
    EXPECT_EQ(player.GetPlayerColor(), 3);
    player.GetMatchState()[cPlayer::kMatchTeamGame] = 1;
    const int expected[] = {0, 4, 1, 5, 0};
    for (int team = 0; team <= 4; ++team) {
        player.GetMatchState()[cPlayer::kMatchTeam] = static_cast<uint8_t>(team);
        EXPECT_EQ(player.GetPlayerColor(), expected[team]) << team;
    }
}

TEST_F(PlayerRecord, ChanceCardDelRemovesOnlyTheKeptKind) {
    // The slot keeps one kind, and deleting a different one must leave it alone.
    player.GetMatchState()[cPlayer::kMatchChanceCard] = 7;
    player.ChanceCardDel(6);
    EXPECT_EQ(player.GetMatchState()[cPlayer::kMatchChanceCard], 7);
    player.ChanceCardDel(7);
    EXPECT_EQ(player.GetMatchState()[cPlayer::kMatchChanceCard], 0);
}

TEST_F(PlayerRecord, SkillSlotsOutsideZeroToThreeAnswerMinusOne) {
    // Slot 3 is the last valid one; -1 and 4 lie just outside the range on either side. The
    // changed info is handed over again before it is read.
    info.skillSlotinfo[3].SkillUID = 42;
    info.skillSlotinfo[3].ownedSkillUID = 4242;
    player.SetNewPlayer(&info);
    EXPECT_EQ(player.getSkillItemUID(3), 42);
    EXPECT_EQ(player.getSkillItemOwnedItemUID(3), 4242);
    for (int slot : {-1, 4}) {
        EXPECT_EQ(player.getSkillItemUID(slot), -1);
        EXPECT_EQ(player.getSkillItemOwnedItemUID(slot), -1);
        EXPECT_EQ(player.getSkillItemOwnedItemInfo(slot), nullptr);
    }
}

TEST_F(PlayerRecord, ResetKeepsColourAndNumberClearProcessDropsTheNumber) {
    player.SetPlayerColorIndex(2);
    player.SetPlayerNum(3);
    player.SetFamilyID(9);
    player.setHudUpdate(false);
    // Reset empties the record and the family but also leaves the HUD flag as it was, here false.
    // Clear is the call that turns the flag back on, and ClearPlayerProcess sets the number to 0.
    player.Reset();
    EXPECT_EQ(player.GetHaveCoin(), 0);
    EXPECT_EQ(player.GetPlayerColorIndex(), 2);
    EXPECT_EQ(player.GetPlayerNum(), 3);
    EXPECT_FALSE(player.IsFamilyMember());
    EXPECT_FALSE(player.getHudUpdate());
    player.Clear();
    EXPECT_TRUE(player.getHudUpdate());
    player.ClearPlayerProcess();
    EXPECT_EQ(player.GetPlayerNum(), 0);
}

TEST(PlayerRecordNames, ComputerPlayersNameIsTranslatedTheOwnNameNever) {
    cGlobal* global = cGlobal::sharedClass();
    // "Me" has an entry of its own, so the own name would change if it were ever looked up.
    cStringTable::sharedClass()->setEntries({{"ai_name_1", "Robo"}, {"Me", "Translated"}});
    USERINFO mine{};
    mine.userUID = 10;
    std::strcpy(mine.NickName, "Me");
    // The flag is set before the records are handed over, because the name is settled in that
    // step.
    global->setAiPlayFlag(true);
    global->SetMyPlayerInfo(&mine);
    EXPECT_STREQ(global->GetMyPlayerInfoInLobby()->GetUserInfo()->NickName, "Me");

    USERINFO ai{};
    // INT64_MAX is the user id that the computer player carries in this test, unlike the own id
    // 10.
    ai.userUID = INT64_MAX;
    std::strcpy(ai.NickName, "ai_name_1");
    cPlayer seat;
    seat.SetNewPlayer(&ai);
    EXPECT_STREQ(seat.GetUserInfo()->NickName, "Robo");

    // The same record handed over again with the flag off keeps its raw key as the name.
    global->setAiPlayFlag(false);
    seat.SetNewPlayer(&ai);
    EXPECT_STREQ(seat.GetUserInfo()->NickName, "ai_name_1");
    global->GetMyPlayerInfoInLobby()->Clear();
}

}  // namespace
