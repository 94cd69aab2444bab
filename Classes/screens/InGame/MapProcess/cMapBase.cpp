/*
 * Turns telegrams back into map operations and offers the helpers that post them. postsRequest
 * tells whether a request is to be posted rather than run now; newTel and post then build and send
 * the telegram. On delivery OnMessage finds the id in kRoutes, and the replay found there reads
 * the stored values and calls the operation again with delay 0. While the in-game script is in
 * use, telegrams go to the script system instead. Apart from that, the class keeps one original
 * toll per player slot, with -1 for none.
 */
#include "cMapBase.h"

#include <new>

#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/Framework/defaulTel.h"
#include "screens/InGame/cInGameHelper.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "engine/Log.h"

cMapBase::cMapBase() {
    ClearEventMapData();
}

cMapBase::~cMapBase() = default;

// Creation has two steps because a constructor cannot report failure. A failed init is deleted
// directly, which is right only because autorelease has not run yet and no pool holds the pointer.
// The result is autoreleased, so whoever keeps it must retain it.
cMapBase* cMapBase::node() {
    auto* process = new (std::nothrow) cMapBase();
    if (!process) return nullptr;
    if (!process->init()) {
        delete process;
        return nullptr;
    }
    process->autorelease();
    return process;
}

bool cMapBase::init() {
    // The base class comes first; if it fails, nothing below is set up and node() drops the
    // object.
    if (!CStateMachine::init()) return false;
    initMustVisibleMsg();
    initSoundFileName();
    ClearAllPlayerOriginalToll();
    return true;
}

// ---- original tolls ----

long long cMapBase::GetPlayerOriginalToll(int slot) const {
    // -1 stands both for a slot out of range and for a slot with no toll stored, so 0 remains a
    // real toll.
    return slot >= 0 && slot < kSlots ? m_originalToll[slot] : -1;
}

void cMapBase::SetPlayerOriginalToll(int slot, long long toll) {
    // A slot out of range is ignored, which lets callers pass a failed slot lookup of -1.
    if (slot >= 0 && slot < kSlots) m_originalToll[slot] = toll;
}

void cMapBase::ClearPlayerOriginalToll(int slot) {
    SetPlayerOriginalToll(slot, -1);
}

void cMapBase::ClearAllPlayerOriginalToll() {
    for (long long& toll : m_originalToll) toll = -1;
}

// ---- subjects and posting ----

cPlayer* cMapBase::controlledPlayerOnTurn() {
    return cInGameHelper::sharedClass()->GetMyControlPlayerInfoByNowTurn();
}

cPlayer* cMapBase::myPlayer() {
    return cInGameHelper::sharedClass()->GetMyPlayerInfoInGame();
}

// True when the request must go out as a telegram. A delay of 500 posts in every case; a delay of
// 0 posts only with a script layer up and no telegram being delivered. Without the m_delivering
// test, a replay, which calls with delay 0, could post itself again instead of acting.
bool cMapBase::postsRequest(int delayMs) const {
    if (delayMs > 0) return true;
    return !m_delivering && g_pScriptSystem && g_pScriptSystem->IsScriptLayer();
}

// argBytes must cover all values the caller stores afterwards, in the order and with the exact
// types the matching replay takes. Null when memory runs out.
defaulTel* cMapBase::newTel(int delayMs, CStateMachine* sender, int id, size_t argBytes) {
    defaulTel* tel = defaulTel::alloc(argBytes);
    if (!tel) {
        engine::logError("cMapBase: no memory for telegram %d", id);
        return nullptr;
    }
    CMessenger::setCommTel(tel, delayMs, sender, this, id);
    return tel;
}

void cMapBase::post(defaulTel* tel) {
    // Null is accepted, so the result of a failed newTel can be passed on without another check.
    if (tel) CMessenger::sharedClass()->sendMessage1(tel);
}

// ---- telegrams back into operations ----

namespace {
// Reads the stored values in posting order; a short telegram reads zeros and says so.
class TelReader {
public:
    explicit TelReader(const defaulTel* tel) : m_tel(tel) {}
    template <class T>
    T take() {
        // Value-initialised, so a read past the stored values yields zero or false and not
        // leftover memory.
        T value{};
        if (!m_tel->get(m_at, &value)) m_ok = false;
        // Values lie back to back without padding, and the offset moves on even after a failed
        // read. For an int, a bool and a cell the offsets are 0, 4 and 5.
        m_at += sizeof(T);
        return value;
    }
    bool ok() const { return m_ok; }

private:
    // Not owned: the reader is a local of OnMessage and must not outlive the telegram.
    const defaulTel* m_tel;
    size_t m_at = 0;
    bool m_ok = true;
};

// One replay per telegram: its values read back in posting order, then the operation at once.
using Replay = void (*)(cMapBase& map, TelReader& in, CStateMachine* from);

// Like every replay, passes delay 0 and the first sender, so the operation sees the same caller as
// when it was requested.
void replay_PLAY_SOUND(cMapBase& map, TelReader& in, CStateMachine* from) {
    int effect = in.take<int>();
    map.INGAME_PLAY_SOUND(0, from, effect);
}
// The reader is left unnamed where the telegram carries no values.
void replay_DISPATCH_SERIALIZABLE(cMapBase& map, TelReader&, CStateMachine* from) {
    map.INGAME_DISPATCH_SERIALIZABLE_MESSAGE(0, from);
}
void replay_GAMEOVER(cMapBase& map, TelReader&, CStateMachine* from) {
    map.INGAME_GAMEOVER(0, from);
}
void replay_GAMEOVER_EFFECT(cMapBase& map, TelReader&, CStateMachine* from) {
    map.INGAME_GAMEOVER_EFFECT(0, from);
}
void replay_SELECET_CARD(cMapBase& map, TelReader&, CStateMachine* from) {
    map.NET_SELECET_CARD(0, from);
}
// Each value is taken in its own statement. C++ does not fix the order in which call arguments are
// evaluated, so takes written inside the call could swap power and value.
void replay_DONE_THROW(cMapBase& map, TelReader& in, CStateMachine* from) {
    int power = in.take<int>();
    int value = in.take<int>();
    map.NET_DONE_THROW(0, from, power, value);
}
void replay_ASK_OUTROOM(cMapBase& map, TelReader&, CStateMachine* from) {
    map.NET_ASK_OUTROOM(0, from);
}
void replay_DONE_MOVE_PLAYER(cMapBase& map, TelReader&, CStateMachine* from) {
    map.NET_DONE_MOVE_PLAYER(0, from);
}
void replay_DONE_THROW_DICE_EFFECT(cMapBase& map, TelReader&, CStateMachine* from) {
    map.NET_DONE_THROW_DICE_EFFECT(0, from);
}
void replay_CHANGE_STRUCT(cMapBase& map, TelReader& in, CStateMachine* from) {
    int square = in.take<int>();
    bool flag = in.take<bool>();
    // The cell is copied out of the telegram as a whole, so the poster must store the same struct,
    // right after the one-byte flag.
    stSTRUCT_CELL cell = in.take<stSTRUCT_CELL>();
    map.NET_CHANGE_STRUCT(0, from, square, flag, cell);
}
void replay_ISLAND_CHARGE_PAY(cMapBase& map, TelReader& in, CStateMachine* from) {
    int value = in.take<int>();
    map.NET_ISLAND_CHARGE_PAY(0, from, value);
}
void replay_CHANCE_CARD_CHECK(cMapBase& map, TelReader& in, CStateMachine* from) {
    bool a = in.take<bool>();
    bool b = in.take<bool>();
    map.NET_CHANCE_CARD_CHECK(0, from, a, b);
}
void replay_CREATE_OLYMPIC(cMapBase& map, TelReader& in, CStateMachine* from) {
    int square = in.take<int>();
    bool flag = in.take<bool>();
    map.NET_CREATE_OLYMPIC(0, from, square, flag);
}
void replay_SPACE_TRAVEL(cMapBase& map, TelReader& in, CStateMachine* from) {
    int square = in.take<int>();
    bool flag = in.take<bool>();
    map.NET_SPACE_TRAVEL(0, from, square, flag);
}
void replay_BLACKHOLE(cMapBase& map, TelReader& in, CStateMachine* from) {
    int square = in.take<int>();
    bool flag = in.take<bool>();
    map.NET_BLACKHOLE(0, from, square, flag);
}
void replay_CHANGE_STRUCT_SHOW(cMapBase& map, TelReader& in, CStateMachine* from) {
    int square = in.take<int>();
    bool flag = in.take<bool>();
    map.NET_CHANGE_STRUCT_SHOW(0, from, square, flag);
}
void replay_TAX_CHECK(cMapBase& map, TelReader&, CStateMachine* from) {
    map.NET_TAX_CHECK(0, from);
}
void replay_TAKE_OVER(cMapBase& map, TelReader& in, CStateMachine* from) {
    bool flag = in.take<bool>();
    map.NET_TAKE_OVER(0, from, flag);
}
void replay_ADD_LOAN(cMapBase& map, TelReader&, CStateMachine* from) {
    map.NET_ADD_LOAN(0, from);
}
void replay_BANKRUPTCY(cMapBase& map, TelReader&, CStateMachine* from) {
    map.NET_BANKRUPTCY(0, from);
}
void replay_DECIDED_PLAY_TURN(cMapBase& map, TelReader& in, CStateMachine* from) {
    int a = in.take<int>();
    int b = in.take<int>();
    map.NET_DECIDED_PLAY_TURN(0, from, a, b);
}
// Two ints at 0 and 4, then the flag at 8. Adding or reordering a value here means changing the
// posting side in the same way.
void replay_KEEP_CHANCE_CARD_USE(cMapBase& map, TelReader& in, CStateMachine* from) {
    int a = in.take<int>();
    int b = in.take<int>();
    bool flag = in.take<bool>();
    map.NET_KEEP_CHANCE_CARD_USE(0, from, a, b, flag);
}
void replay_AUTOPLAY(cMapBase& map, TelReader& in, CStateMachine* from) {
    int serverPnum = in.take<int>();
    // The mode is a single byte at offset 4; a poster that stores an int there takes up more bytes
    // than this reads.
    char mode = in.take<char>();
    map.NET_AUTOPLAY(0, from, serverPnum, mode);
}
void replay_BOKBULBOK_CARD_OK(cMapBase& map, TelReader&, CStateMachine* from) {
    map.NET_BOKBULBOK_CARD_OK(0, from);
}
void replay_BOKBULBOK_TARGET_MAKE_OK(cMapBase& map, TelReader&, CStateMachine* from) {
    map.NET_BOKBULBOK_TARGET_MAKE_OK(0, from);
}
// The reward is a 64-bit value and has to be stored as one; an int on the posting side would leave
// the telegram four bytes short.
void replay_GAME_PLAY_REWARD(cMapBase& map, TelReader& in, CStateMachine* from) {
    long long value = in.take<long long>();
    map.NET_GAME_PLAY_REWARD(0, from, value);
}
void replay_PLAY_USER_MONEY_STATE(cMapBase& map, TelReader& in, CStateMachine* from) {
    // The view carries both players' cash from before the change, so a delayed telegram still has
    // those figures when the records have moved on. It takes 92 bytes, which puts the int after it
    // at offset 92.
    SScPlayMoneyView view = in.take<SScPlayMoneyView>();
    int value = in.take<int>();
    map.NET_PLAY_USER_MONEY_STATE(0, from, view, value);
}
void replay_LUCKY_ITEM_DICE_DONE_THROW(cMapBase& map, TelReader& in, CStateMachine* from) {
    int power = in.take<int>();
    int value = in.take<int>();
    map.NET_LUCKY_ITEM_DICE_DONE_THROW(0, from, power, value);
}
void replay_DONE_THROW_LUCKY_ITEM_DICE_EFFECT(cMapBase& map, TelReader&, CStateMachine* from) {
    map.NET_DONE_THROW_LUCKY_ITEM_DICE_EFFECT(0, from);
}
// The int comes first here and the two flags follow at 4 and 5.
void replay_CHANCE_CARD_CHOICE_DONE(cMapBase& map, TelReader& in, CStateMachine* from) {
    int value = in.take<int>();
    bool a = in.take<bool>();
    bool b = in.take<bool>();
    map.NET_CHANCE_CARD_CHOICE_DONE(0, from, value, a, b);
}
void replay_LINE_WANT_MOVE_SELECT(cMapBase& map, TelReader& in, CStateMachine* from) {
    int a = in.take<int>();
    int b = in.take<int>();
    map.NET_LINE_WANT_MOVE_SELECT(0, from, a, b);
}
void replay_MOVE_SPACIAL_RGN_CHOICE_DONE(cMapBase& map, TelReader& in, CStateMachine* from) {
    int serverPnum = in.take<int>();
    int square = in.take<int>();
    bool flag = in.take<bool>();
    map.SEND_NET_MOVE_SPACIAL_RGN_CHOICE_DONE(0, from, serverPnum, square, flag);
}
void replay_FORCE_LANDMARK_BUILD_CHOICE_DONE(cMapBase& map, TelReader& in, CStateMachine* from) {
    int a = in.take<int>();
    int b = in.take<int>();
    map.SEND_NET_FORCE_LANDMARK_BUILD_CHOICE_DONE(0, from, a, b);
}
void replay_TRAVEL_MYLAND_MOVE_CHOICE(cMapBase& map, TelReader& in, CStateMachine* from) {
    int a = in.take<int>();
    int b = in.take<int>();
    bool flag = in.take<bool>();
    map.SEND_NET_TRAVEL_MYLAND_MOVE_CHOICE(0, from, a, b, flag);
}
void replay_ATTACK_THROW_DICE_DONE(cMapBase& map, TelReader& in, CStateMachine* from) {
    int a = in.take<int>();
    // All three values are four bytes wide, so mixing up the float with a neighbouring int would
    // not fail as a short read; it would just give meaningless numbers.
    float power = in.take<float>();
    int b = in.take<int>();
    map.SEND_ATTACK_THROW_DICE_DONE(0, from, a, power, b);
}
void replay_ATTACK_THROW_DICE_DONE_EFFECT(cMapBase& map, TelReader& in, CStateMachine* from) {
    int a = in.take<int>();
    map.SEND_ATTACK_THROW_DICE_DONE_EFFECT(0, from, a);
}
// Three ints at 0, 4 and 8. They share one type, so only the order tells them apart.
void replay_SPECIAL_CHOICE_DONE(cMapBase& map, TelReader& in, CStateMachine* from) {
    int a = in.take<int>();
    int b = in.take<int>();
    int c = in.take<int>();
    map.SEND_SPECIAL_CHOICE_DONE(0, from, a, b, c);
}
void replay_REMOTE_BUILD_CHOICE(cMapBase& map, TelReader& in, CStateMachine* from) {
    int a = in.take<int>();
    int b = in.take<int>();
    bool flag = in.take<bool>();
    map.SEND_REMOTE_BUILD_CHOICE(0, from, a, b, flag);
}

// Ties a telegram id to the replay that understands its values. A new posted operation needs a
// replay and a row in the table.
struct TelRoute {
    int id;
    Replay replay;
};

// Searched from the top and the first match wins, so an id should appear once. An id without a row
// is ignored without a log line.
constexpr TelRoute kRoutes[] = {
    {TEL_MAP_PLAY_SOUND, &replay_PLAY_SOUND},
    {TEL_MAP_DISPATCH_SERIALIZABLE, &replay_DISPATCH_SERIALIZABLE},
    {TEL_MAP_GAMEOVER, &replay_GAMEOVER},
    {TEL_MAP_GAMEOVER_EFFECT, &replay_GAMEOVER_EFFECT},
    {TEL_MAP_SELECET_CARD, &replay_SELECET_CARD},
    {TEL_MAP_DONE_THROW, &replay_DONE_THROW},
    {TEL_MAP_ASK_OUTROOM, &replay_ASK_OUTROOM},
    {TEL_MAP_DONE_MOVE_PLAYER, &replay_DONE_MOVE_PLAYER},
    {TEL_MAP_DONE_THROW_DICE_EFFECT, &replay_DONE_THROW_DICE_EFFECT},
    {TEL_MAP_CHANGE_STRUCT, &replay_CHANGE_STRUCT},
    {TEL_MAP_ISLAND_CHARGE_PAY, &replay_ISLAND_CHARGE_PAY},
    {TEL_MAP_CHANCE_CARD_CHECK, &replay_CHANCE_CARD_CHECK},
    {TEL_MAP_CREATE_OLYMPIC, &replay_CREATE_OLYMPIC},
    {TEL_MAP_SPACE_TRAVEL, &replay_SPACE_TRAVEL},
    {TEL_MAP_BLACKHOLE, &replay_BLACKHOLE},
    {TEL_MAP_CHANGE_STRUCT_SHOW, &replay_CHANGE_STRUCT_SHOW},
    {TEL_MAP_TAX_CHECK, &replay_TAX_CHECK},
    {TEL_MAP_TAKE_OVER, &replay_TAKE_OVER},
    {TEL_MAP_ADD_LOAN, &replay_ADD_LOAN},
    {TEL_MAP_BANKRUPTCY, &replay_BANKRUPTCY},
    {TEL_MAP_DECIDED_PLAY_TURN, &replay_DECIDED_PLAY_TURN},
    {TEL_MAP_KEEP_CHANCE_CARD_USE, &replay_KEEP_CHANCE_CARD_USE},
    {TEL_MAP_AUTOPLAY, &replay_AUTOPLAY},
    {TEL_MAP_BOKBULBOK_CARD_OK, &replay_BOKBULBOK_CARD_OK},
    {TEL_MAP_BOKBULBOK_TARGET_MAKE_OK, &replay_BOKBULBOK_TARGET_MAKE_OK},
    {TEL_MAP_GAME_PLAY_REWARD, &replay_GAME_PLAY_REWARD},
    {TEL_MAP_PLAY_USER_MONEY_STATE, &replay_PLAY_USER_MONEY_STATE},
    {TEL_MAP_LUCKY_ITEM_DICE_DONE_THROW, &replay_LUCKY_ITEM_DICE_DONE_THROW},
    {TEL_MAP_DONE_THROW_LUCKY_ITEM_DICE_EFFECT, &replay_DONE_THROW_LUCKY_ITEM_DICE_EFFECT},
    {TEL_MAP_CHANCE_CARD_CHOICE_DONE, &replay_CHANCE_CARD_CHOICE_DONE},
    {TEL_MAP_LINE_WANT_MOVE_SELECT, &replay_LINE_WANT_MOVE_SELECT},
    {TEL_MAP_MOVE_SPACIAL_RGN_CHOICE_DONE, &replay_MOVE_SPACIAL_RGN_CHOICE_DONE},
    {TEL_MAP_FORCE_LANDMARK_BUILD_CHOICE_DONE, &replay_FORCE_LANDMARK_BUILD_CHOICE_DONE},
    {TEL_MAP_TRAVEL_MYLAND_MOVE_CHOICE, &replay_TRAVEL_MYLAND_MOVE_CHOICE},
    {TEL_MAP_ATTACK_THROW_DICE_DONE, &replay_ATTACK_THROW_DICE_DONE},
    {TEL_MAP_ATTACK_THROW_DICE_DONE_EFFECT, &replay_ATTACK_THROW_DICE_DONE_EFFECT},
    {TEL_MAP_SPECIAL_CHOICE_DONE, &replay_SPECIAL_CHOICE_DONE},
    {TEL_MAP_REMOTE_BUILD_CHOICE, &replay_REMOTE_BUILD_CHOICE},
};
}  // namespace

// True only when the telegram went to the map's own replay. Null gives false, and so does script
// mode, where the script system gets the telegram if there is one.
bool cMapBase::baseTelegram(defaulTel* tel) {
    if (!tel) return false;
    if (CScriptMgr::sharedClass()->GetUseInGameScript()) {
        if (g_pScriptSystem) g_pScriptSystem->OnMessage(tel);
        return false;
    }
    // The qualified name calls this class's handler directly, so a variant's OnMessage that calls
    // baseTelegram is not entered again.
    cMapBase::OnMessage(tel);
    return true;
}

void cMapBase::OnMessage(defaulTel* tel) {
    if (!tel) return;
    // Script and map never both handle a telegram: in script mode it ends here, even when there is
    // no script system to take it.
    if (CScriptMgr::sharedClass()->GetUseInGameScript()) {
        if (g_pScriptSystem) g_pScriptSystem->OnMessage(tel);
        return;
    }
    // Lives until the function returns and so spans the replay, which must run its operation now
    // and not post it again.
    Delivery delivering(*this);
    CStateMachine* from = tel->sender;
    TelReader in(tel);
    // Ends at the first matching row; an unknown id runs through the table with no effect.
    for (const TelRoute& route : kRoutes)
        if (route.id == tel->msgId) return route.replay(*this, in, from);
}
