/*
 * Records what the map process asks of the board and the pieces while a test feeds it messages.
 * Recorder is the shared log: the board and piece subclasses inherit it beside the game class, and
 * their overrides turn a call into one entry. Match puts squares, pieces and board on the stage in
 * that order and sets g_pObjBoard last; from then on messages given to receive are read. The
 * recorders look at the fixture's nowMs through a pointer, so an entry holds both the time of the
 * call and the delay it asked for.
 */
#pragma once
// A 32-square match on the loopback peer for the money and match-frame messages: this device's
// player in slot 0 (server 2), opponents in slots 1..3 (servers 0, 1, 3); a board and pieces
// that write down what they were asked, with the clock and the delay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CUIHud.h"
#include "StagedMapFixture.h"

namespace moneytest {

// What a, b and c mean depends on name: for tax they are cash, tax and reduction, for must_sell
// the server number, the shortfall and the flag. Numbers a call does not have stay 0, and text
// stays empty.
struct Call {
    std::string name;
    int64_t at;
    int delayMs;
    long long a;
    long long b;
    long long c;
    std::string text;
};

class Recorder {
public:
    std::vector<Call> calls;
    const int64_t* clock = nullptr;
    void note(const char* name, int delayMs, long long a = 0, long long b = 0, long long c = 0,
              const std::string& text = {}) {
        // Without a clock the entry gets time 0, so a recorder may be called before its clock is
        // set.
        calls.push_back({name, clock ? *clock : 0, delayMs, a, b, c, text});
    }
    std::vector<Call> named(const std::string& name) const {
        std::vector<Call> out;
        for (const Call& c : calls)
            if (c.name == name) out.push_back(c);
        return out;
    }
};

// No override passes the call on to CObjectBoard, so a delayed call is logged once, with the delay
// asked for, and does not come back later at delay 0.
class RecordingBoard : public CObjectBoard, public Recorder {
public:
    static RecordingBoard* make(const int64_t* clock) {
        auto* board = new RecordingBoard();
        board->clock = clock;
        board->init();
        board->autorelease();
        return board;
    }
    void putHud(int slot, CUIHud* hud) { m_huds[slot] = hud; }
    void BOARD_POP_TAX(int delayMs, CStateMachine*, long long cash, long long tax, long long reduction) override {
        note("tax", delayMs, cash, tax, reduction);
    }
    void BOARD_POP_NOTICE(int delayMs, CStateMachine*, const char* key) override { note("notice", delayMs, 0, 0, 0, key); }
    void BOARD_POP_CHANCECARD_NOTICE(int delayMs, CStateMachine*, const char* key) override {
        note("card_notice", delayMs, 0, 0, 0, key);
    }
    void BOARD_POP_MUST_SELL_FOR_TOLL(int delayMs, CStateMachine*, int server, long long shortfall, int flag) override {
        note("must_sell", delayMs, server, shortfall, flag);
    }
    void BOARD_TOTAL_PLAY_MONEY(int delayMs, CStateMachine*, SScTotalPlayMoneyInfo info, const long long* source,
                                long long destination) override {
        // Only the first two source amounts are kept, so a source that is not null must hold at
        // least two. A null source shows as -99 in a and b; the destination goes into c.
        note("total", delayMs, source ? source[0] : -99, source ? source[1] : -99, destination);
        (void)info;
    }
    void BOARD_TOTAL_PLAY_USER_MONEY_UPDATE(int delayMs, CStateMachine*, SScTotalPlayMoneyInfo) override {
        note("total_update", delayMs);
    }
    void BOARD_CHANGE_PANNEL_GAINMONEY(int delayMs, CStateMachine*) override { note("gain_panel", delayMs); }
    void BOARD_DEFAULT_FOCUS(int delayMs, CStateMachine*) override { note("focus", delayMs); }
    void BOARD_HUD_LUCKY_EFFECT(int delayMs, CStateMachine*, int slot, ACTIVE_SKILL_INFO skill, int) override {
        note("lucky", delayMs, slot, skill.iSkillType);
    }
    void BOARD_PLAY_MONEY(int delayMs, CStateMachine*, const SScPlayMoneyView* view) override {
        // A null view is logged as 0, just like a view whose changed amount is 0.
        note("play_money", delayMs, view ? view->state.tChangedPlayMoney : 0);
    }
    void BOARD_START_BLACKHOLE_EFFECT(int delayMs, CStateMachine*, int square) override { note("blackhole", delayMs, square); }
    void BOARD_START_WHITEHOLE_EFFECT(int delayMs, CStateMachine*, int square) override { note("whitehole", delayMs, square); }
    void BOARD_DECIDED_PLAY_TURN_ANI_END(int delayMs, CStateMachine*) override { note("turn_ani_end", delayMs); }
    void BOARD_POP_AUTOPLAY(int delayMs, CStateMachine*) override { note("pop_autoplay", delayMs); }
    void BOARD_POP_DEL_AUTOPLAY(int delayMs, CStateMachine*) override { note("del_autoplay", delayMs); }
    void BOARD_CHANGE_HUD_MONEY(int delayMs, CStateMachine*, int slot) override { note("hud_money", delayMs, slot); }
    void BOARD_USE_HUD_RANKING(int delayMs, CStateMachine*, int slot, bool on) override {
        note("hud_ranking", delayMs, slot, on ? 1 : 0);
    }
};

class RecordingPiece : public CObjectPlayer, public Recorder {
public:
    static RecordingPiece* make(int slot, const int64_t* clock) {
        auto* piece = new RecordingPiece();
        piece->clock = clock;
        piece->init();
        piece->setPnum(slot);
        piece->autorelease();
        return piece;
    }
    void PLAYER_ALARM(int delayMs, CStateMachine*, int alarm, int durationMs) override {
        note("alarm", delayMs, alarm, durationMs);
    }
    void PLAYER_BANKRUPT(int delayMs, CStateMachine*) override { note("bankrupt", delayMs); }
    void PLAYER_ACTIVITY_SUCCESS(int delayMs, CStateMachine*) override { note("success", delayMs); }
    void PLAYER_ACTIVITY_WIN(int delayMs, CStateMachine*) override { note("win", delayMs); }
    void PLAYER_ACTIVITY_LOSE(int delayMs, CStateMachine*) override { note("lose", delayMs); }
    // Notes the square the piece stands on at that moment, which shows whether its position was
    // set before the refresh or after it.
    void refresh() override { note("refresh", 0, getCurBlockNum()); }
};

class Match : public maptest::StagedMap {
protected:
    static constexpr int kServers[4] = {kServer, 0, 1, 3};  // by client slot

    // The hooks have to be in place before StagedMap::SetUp installs the region table. The lambda
    // calls editSquares only when it runs, after the derived test is fully built, so that test's
    // override is used.
    Match() {
        regions.editOptions = [](std::vector<int64_t>& options) { options[0] = 1000000; };
        regions.edit = [this](std::vector<stRgnInfo>& squares) { editSquares(squares); };
    }
    void SetUp() override {
        maptest::StagedMap::SetUp();
        if (HasFatalFailure()) return;
        engine::Director::getInstance()->mainLoop(0);
        ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
        room->mapKind = 0;
        room->seedType = 0;
        helper->setMyPosPNum(kServer);
        seatOthers();
        for (int slot = 1; slot < 4; ++slot) helper->GetPlayerInfo(slot)->SetPlayerNum(kServers[slot]);
        placeSquares(squareCount());
        if (HasFatalFailure()) return;
        for (int slot = 0; slot < 4; ++slot) {
            pieces[slot] = RecordingPiece::make(slot, &nowMs);
            stage->addChild(pieces[slot]);
            CInGameData::sharedClass()->setObjectPlayer(slot, pieces[slot]);
        }
        board = RecordingBoard::make(&nowMs);
        stage->addChild(board);
        g_pObjBoard = board;
    }
    virtual void editSquares(std::vector<stRgnInfo>&) {}
    // A count above 32 repeats the region squares: with 40, square 33 is made from region square
    // 1.
    virtual int squareCount() const { return 32; }
    static netclient::Bytes skill(int uid, int type) {
        netclient::Bytes b;
        b.i32(uid).i32(type).zeros(24);
        return b;
    }
    static int64_t cash(cPlayer* player) { return player->GetPlayMoney(); }

    RecordingBoard* board = nullptr;
    RecordingPiece* pieces[4] = {};
};

}  // namespace moneytest
