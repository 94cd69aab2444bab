// The messages that frame a match: the full game state, the game-over records, auto-play after
// the end, tutorials, cheer-up points and the observers of a watched game.
#include <cstring>

#include "model/InGame/GameOverRecords.h"
#include "MoneyMatchFixture.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/cInGameHelper.h"
#include "wire/NetProtocol.h"
#include "ui/Text/cStringTable.h"
#include "model/cTutorialManager.h"

namespace {

using moneytest::Call;
using netclient::Bytes;

// The game state: squares per index, the turn player and the alarm count.
std::vector<char> gameInfo(const int (&squares)[4], int turnServer, int count, int blackHoleSquare = -1) {
    // The offsets follow the record: four squares from byte 4, four 16-bit lap counts from 20,
    // forty square records of 108 bytes from 28, then the turn player and the count. 28 + 40 * 108
    // = 4348, so the body ends at 4356.
    std::vector<char> body(4356, 0);
    std::memcpy(body.data() + 4, squares, sizeof(squares));
    for (int server = 0; server < 4; ++server) {
        // Each server gets its own lap count, so a mixed-up seat shows: server 2 carries 12, which
        // slot 0 must report as its salary count.
        const int16_t laps = static_cast<int16_t>(10 + server);
        std::memcpy(body.data() + 20 + 2 * server, &laps, 2);
    }
    // The default of -1 leaves every square record zeroed. Square 7 would start at 28 + 7 * 108 =
    // 784.
    if (blackHoleSquare >= 0) {
        stSTRUCT_INFO info{};
        info.cBlackHole = 1;
        std::memcpy(body.data() + 28 + blackHoleSquare * 108, &info, sizeof(info));
    }
    std::memcpy(body.data() + 4348, &turnServer, 4);
    std::memcpy(body.data() + 4352, &count, 4);
    return body;
}

// Adds to the staged match a seating order that differs from the slot order, so a handler that
// confuses seat, slot and server number gives wrong results. Slots 0 to 3 belong to servers 2, 0,
// 1 and 3.
class MatchMessages : public moneytest::Match {
protected:
    void SetUp() override {
        moneytest::Match::SetUp();
        // A failed ASSERT in the base only leaves the base's SetUp, so this one has to stop by
        // itself.
        if (HasFatalFailure()) return;
        stETC_ROOM_INFO etc{};
        // Seats: servers 1, 2, 0, 3.
        etc.values[3] = 1;
        // Entries 3 to 6 hold the server number of each seat in turn. Going round from server 2
        // gives 2, 0, 3 and, past the end, 1.
        etc.values[4] = 2;
        etc.values[5] = 0;
        etc.values[6] = 3;
        *cGlobal::sharedClass()->getEtcRoomInfo() = etc;
    }
    static std::vector<char> gameOver(int64_t ownUID, bool ownLost, int64_t otherUID, bool otherLost) {
        // The body has the full result size with only rows 0 and 1 filled; the other rows keep a
        // user id of 0.
        std::vector<char> body(sizeof(GAMEOVERRESULT), 0);
        auto row = [&body](int i, int64_t uid, bool lost) {
            char* at = body.data() + i * sizeof(GAMEOVERUSERINFO);
            // A row starts with its 64-bit user id and has its lost flag at byte 74. The copy
            // avoids a misaligned write.
            std::memcpy(at, &uid, 8);
            at[74] = lost ? 1 : 0;
        };
        row(0, ownUID, ownLost);
        row(1, otherUID, otherLost);
        return body;
    }
};

TEST_F(MatchMessages, GameInfoRestoresSquaresPiecesAndTheTurnOrder) {
    // Slot 1 starts away from its target, so finding it on 17 afterwards proves that the message
    // moved it.
    pieces[1]->setCurBlockNum(9);
    const int squares[4] = {17, 22, 5, -1};  // by server: slot 1, slot 2, slot 0, slot 3
    // A toll left from before the state arrives; the state must put it back to -1.
    map->SetPlayerOriginalToll(2, 100);
    receive(4308, gameInfo(squares, 2, 1, 7));
    EXPECT_EQ(pieces[0]->getCurBlockNum(), 5);
    EXPECT_EQ(pieces[0]->getDestBlockNum(), 5);
    EXPECT_EQ(pieces[1]->getCurBlockNum(), 17);
    EXPECT_EQ(pieces[2]->getCurBlockNum(), 22);
    EXPECT_EQ(pieces[3]->named("refresh").size(), 0u);  // a negative square keeps the piece
    EXPECT_EQ(pieces[0]->getSalaryCount(), 12);
    // Orders from the turn player (server 2) by seat: 2, 0, 3, then 1.
    EXPECT_EQ(pieces[0]->getTurnOrder(), 0);
    EXPECT_EQ(pieces[1]->getTurnOrder(), 1);
    EXPECT_EQ(pieces[3]->getTurnOrder(), 2);
    EXPECT_EQ(pieces[2]->getTurnOrder(), 3);
    EXPECT_EQ(board->getNowTurnPNum(), 0);
    ASSERT_EQ(board->named("blackhole").size(), 1u);
    EXPECT_EQ(board->named("blackhole")[0].a, 7);
    EXPECT_EQ(board->named("turn_ani_end").size(), 1u);
    ASSERT_EQ(pieces[0]->named("alarm").size(), 1u);
    EXPECT_EQ(pieces[0]->named("alarm")[0].a, 81);
    EXPECT_EQ(pieces[0]->named("alarm")[0].b, 0);
    EXPECT_EQ(map->GetPlayerOriginalToll(2), -1);
    EXPECT_TRUE(map->getFullUpdateDone());
    // Count 0: no alarm.
    receive(4308, gameInfo(squares, 2, 0));
    EXPECT_EQ(pieces[0]->named("alarm").size(), 1u);
}

// Makes the board 48 squares long, eight more than the forty records a game state carries.
class LargeMapInfo : public MatchMessages {
protected:
    int squareCount() const override { return 48; }
};

TEST_F(LargeMapInfo, AMapOfMoreSquaresThanTheRecordRestoresForty) {
    CInGameData* data = CInGameData::sharedClass();
    stSTRUCT_INFO marked{};
    // Square 44 lies past the last record, so this mark must survive the message. Square 39 is the
    // last one a record covers.
    marked.iPayTollCnt = 55;
    data->getObjectBlock(44)->setStructInfo(marked);
    const int squares[4] = {41, 45, 3, 2};
    receive(4308, gameInfo(squares, 0, 0));
    const int kept = data->getObjectBlock(44)->getStructInfo().iPayTollCnt;  // copies: the record is packed
    const int restored = data->getObjectBlock(39)->getStructInfo().iPayTollCnt;
    EXPECT_EQ(kept, 55);
    EXPECT_EQ(restored, 0);
    EXPECT_EQ(pieces[1]->getCurBlockNum(), 41);  // pieces may stand on the whole map
}

TEST_F(MatchMessages, GameOverSendsTheReadyStateAndPlaysEachRow) {
    ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    struct Case {
        int id;
        int mapKind;
        uint8_t ready;
        // Time until the game-over effect falls due: 500 ms for map kind 8 in these cases, 4000 ms
        // for kind 0.
        int effectMs;
    } cases[] = {{4310, 8, 0, 500}, {4310, 0, 0, 4000}, {8012, 0, 1, 4000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        room->mapKind = c.mapKind;
        for (auto* piece : pieces) piece->calls.clear();
        // The case before left the match over; the flag is reset so that each message has to set
        // it again.
        map->setMatchOver(false);
        // The clock runs on from case to case, so due times are counted from here and not from
        // zero.
        const int64_t start = nowMs;
        std::vector<char> body = gameOver(777, false, 501, true);
        // Message 8012 is sent with 28 bytes more than 4310 after the same rows.
        if (c.id == 8012) body.resize(body.size() + 28, 0);
        receive(c.id, body);
        const std::vector<char> readyBody = sent(netid::CS_READY);
        ASSERT_GE(readyBody.size(), 5u);
        EXPECT_EQ(netclient::readI32(readyBody, 0), kUNum);
        EXPECT_EQ(static_cast<uint8_t>(readyBody[4]), c.ready);
        EXPECT_EQ(me->GetMatchState()[3], c.ready);
        EXPECT_TRUE(map->getMatchOver());
        ASSERT_EQ(pieces[1]->named("lose").size(), 1u);
        EXPECT_EQ(pieces[1]->named("lose")[0].delayMs, 200);
        ASSERT_EQ(pieces[0]->named("win").size(), 1u);
        // The board's calls are not cleared between cases, so only the latest one belongs to this
        // message.
        EXPECT_EQ(board->named("del_autoplay").back().delayMs, 0);
        // A telegram is still pending at its exact time and goes one millisecond later: for 500
        // ms, pending at +500 and gone at +501.
        at(start + c.effectMs);
        EXPECT_TRUE(pending(TEL_MAP_GAMEOVER_EFFECT));
        at(start + c.effectMs + 1);
        EXPECT_FALSE(pending(TEL_MAP_GAMEOVER_EFFECT));
        // Drops telegrams still waiting, which would otherwise fall due during the next case.
        CMessenger::sharedClass()->clear();
    }
}

TEST_F(MatchMessages, AnOwnTeamRowWithTheSmallerAbsoluteScoreGoesSecond) {
    me->GetMatchState()[cPlayer::kMatchTeamGame] = 1;
    // The score sits at byte 509 of a row, which is not aligned for 64 bits, so it is copied in
    // and out.
    auto score = [](std::vector<char>& body, int row, int64_t value) {
        std::memcpy(body.data() + row * sizeof(GAMEOVERUSERINFO) + 509, &value, 8);
    };
    auto kept = [this](int row) {
        int64_t value = 0;
        std::memcpy(&value, reinterpret_cast<const char*>(&map->getGameOverResult()->Gui[row]) + 509, 8);
        return value;
    };
    struct Case {
        // Rows 0 and 2 are compared by absolute score and the smaller ends up in row 0. -100 and
        // 50 trade places since 100 > 50; 10 and -300 stay; -70 and 70 are equal and stay.
        int64_t first, second;
        int64_t keptFirst, keptSecond;
    } cases[] = {{-100, 50, 50, -100}, {10, -300, 10, -300}, {-70, 70, -70, 70}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        std::vector<char> body = gameOver(777, false, 501, true);
        // Row 2 gets the same user id as row 0, which makes both of them this player's rows.
        const int64_t own = 777;
        std::memcpy(body.data() + 2 * sizeof(GAMEOVERUSERINFO), &own, 8);
        score(body, 0, c.first);
        score(body, 2, c.second);
        receive(4310, body);
        EXPECT_EQ(kept(0), c.keptFirst);
        EXPECT_EQ(kept(2), c.keptSecond);
        CMessenger::sharedClass()->clear();
    }
}

TEST_F(MatchMessages, AutoPlayChangesTheRecordEvenAfterTheEnd) {
    // Server 0 sits in slot 1, so the value lands in player 1's record.
    receive(4624, Bytes().i32(0).u8(2));
    EXPECT_EQ(helper->GetPlayerInfo(1)->GetAutoPlay(), 2);
    map->setMatchOver(true);
    receive(4624, Bytes().i32(0).u8(0));
    EXPECT_EQ(helper->GetPlayerInfo(1)->GetAutoPlay(), 0);
    // Own auto-play switched off while the match runs holds the next turn's auto-play back.
    map->setMatchOver(false);
    receive(4624, Bytes().i32(kServer).u8(0));
    EXPECT_EQ(me->GetAutoPlay(), 0);
}

TEST_F(MatchMessages, TutorialListsAreBoundedAndFillTheClearedList) {
    cTutorialManager* tutorials = cTutorialManager::sharedClass();
    // A 16-bit count comes first, then one 32-bit id per tutorial.
    receive(8011, Bytes().i16(2).i32(31).i32(48).get());
    EXPECT_TRUE(tutorials->isInClearList(31));
    EXPECT_TRUE(tutorials->isInClearList(48));
    // A count its body does not hold is dropped whole.
    receive(8011, Bytes().i16(3).i32(61).i32(62).get());
    EXPECT_FALSE(tutorials->isInClearList(61));
    // A cleared tutorial counts only while a script layer runs.
    receive(4206, Bytes().i32(70));
    EXPECT_FALSE(tutorials->isInClearList(70));
    raiseScriptLayer();
    receive(4206, Bytes().i32(70));
    EXPECT_TRUE(tutorials->isInClearList(70));
}

TEST_F(MatchMessages, CheerUpListsAreCheckedAgainstTheirBody) {
    CUIHud* hud = CUIHud::creatUIHud();
    ASSERT_NE(hud, nullptr);
    // Seat 1's HUD as the board makes it, without its layout.
    hud->doHud(nullptr, cInGameHelper::sharedClass()->GetServPNum_ByPN(1), 1, true);
    // Holds a reference of the test's own while messages arrive; the release at the end gives it
    // back.
    hud->retain();
    board->putHud(1, hud);
    // After the 65-byte name and the count, each record takes 12 bytes: server number, points and
    // four more bytes. Server 0 is seat 1, whose HUD goes to 7.
    receive(8210, Bytes().text("Bob", 65).i16(1).i32(0).i32(7).zeros(4).get());
    EXPECT_EQ(hud->getPopularPoint(), 7);
    // Three records announced, one present: nothing is read.
    receive(8210, Bytes().text("Bob", 65).i16(3).i32(0).i32(4).zeros(4).get());
    receive(8210, Bytes().text("Bob", 65).get());  // no count at all
    EXPECT_EQ(hud->getPopularPoint(), 7);
    // The board lets go of the HUD before the last reference is given up, so it keeps no pointer
    // to a freed node.
    board->putHud(1, nullptr);
    hud->release();
}

TEST_F(MatchMessages, ObserversArriveAndLeaveWithTheirChatLines) {
    cGlobal* global = cGlobal::sharedClass();
    cStringTable::sharedClass()->setEntries({{"v62_1064", "##NickName## watches"}, {"v62_1089", "nobody watches"}});
    // Lines are counted from this size, as the chat list is shared and may already hold some.
    const size_t lines = global->getChatList(eCHAT_MSG_TYPE_SECOND)->size();
    // Watching this device's player (server 2).
    receive(8214, Bytes().i64(901).i32(kServer).text("Ann", 65));
    EXPECT_EQ(global->getObserverUserCount(), 1);
    ASSERT_EQ(global->getChatList(eCHAT_MSG_TYPE_SECOND)->size(), lines + 1);
    EXPECT_EQ(global->getChatList(eCHAT_MSG_TYPE_SECOND)->front().chat, "Ann watches");
    // Watching someone else: no line.
    receive(8214, Bytes().i64(902).i32(0).text("Cid", 65));
    EXPECT_EQ(global->getObserverUserCount(), 2);
    EXPECT_EQ(global->getChatList(eCHAT_MSG_TYPE_SECOND)->size(), lines + 1);
    // Ann leaves while Cid still watches, so no line is due yet.
    receive(8215, Bytes().i32(0).i64(901));
    EXPECT_EQ(global->getChatList(eCHAT_MSG_TYPE_SECOND)->size(), lines + 1);
    // The closing line depends on the total reaching 0, even though Cid was watching another
    // player.
    receive(8215, Bytes().i32(0).i64(902));
    EXPECT_EQ(global->getObserverUserCount(), 0);
    ASSERT_EQ(global->getChatList(eCHAT_MSG_TYPE_SECOND)->size(), lines + 2);
    EXPECT_EQ(global->getChatList(eCHAT_MSG_TYPE_SECOND)->front().chat, "nobody watches");
}

TEST_F(MatchMessages, TheOwnObserverLeavingEndsTheWatchedGame) {
    cGlobal* global = cGlobal::sharedClass();
    global->setWatchingObserveGame(true);
    global->setCheatObserveInfo("watching");
    receive(8214, Bytes().i64(903).i32(0).text("Dee", 65));
    // 777 is this device's own user id. Its leaving resets the whole watch state, and the count
    // drops to 0 although observer 903 never left.
    receive(8215, Bytes().i32(0).i64(777));
    EXPECT_FALSE(global->getWatchingObserveGame());
    EXPECT_TRUE(global->getCheatObserveInfo().empty());
    EXPECT_EQ(global->getObserverUserCount(), 0);
}

}  // namespace
