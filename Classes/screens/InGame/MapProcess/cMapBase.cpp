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
    if (!CStateMachine::init()) return false;
    initMustVisibleMsg();
    initSoundFileName();
    ClearAllPlayerOriginalToll();
    return true;
}

// ---- original tolls ----

long long cMapBase::GetPlayerOriginalToll(int slot) const {
    return slot >= 0 && slot < kSlots ? m_originalToll[slot] : -1;
}

void cMapBase::SetPlayerOriginalToll(int slot, long long toll) {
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

bool cMapBase::postsRequest(int delayMs) const {
    if (delayMs > 0) return true;
    return !m_delivering && g_pScriptSystem && g_pScriptSystem->IsScriptLayer();
}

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
        T value{};
        if (!m_tel->get(m_at, &value)) m_ok = false;
        m_at += sizeof(T);
        return value;
    }
    bool ok() const { return m_ok; }

private:
    const defaulTel* m_tel;
    size_t m_at = 0;
    bool m_ok = true;
};
}  // namespace

bool cMapBase::baseTelegram(defaulTel* tel) {
    if (!tel) return false;
    if (CScriptMgr::sharedClass()->GetUseInGameScript()) {
        if (g_pScriptSystem) g_pScriptSystem->OnMessage(tel);
        return false;
    }
    cMapBase::OnMessage(tel);
    return true;
}

void cMapBase::OnMessage(defaulTel* tel) {
    if (!tel) return;
    if (CScriptMgr::sharedClass()->GetUseInGameScript()) {
        if (g_pScriptSystem) g_pScriptSystem->OnMessage(tel);
        return;
    }
    Delivery delivering(*this);
    CStateMachine* from = tel->sender;
    TelReader in(tel);
    switch (tel->msgId) {
    case TEL_MAP_PLAY_SOUND: {
        int effect = in.take<int>();
        INGAME_PLAY_SOUND(0, from, effect);
        break;
    }
    case TEL_MAP_DISPATCH_SERIALIZABLE: INGAME_DISPATCH_SERIALIZABLE_MESSAGE(0, from); break;
    case TEL_MAP_GAMEOVER: INGAME_GAMEOVER(0, from); break;
    case TEL_MAP_GAMEOVER_EFFECT: INGAME_GAMEOVER_EFFECT(0, from); break;
    case TEL_MAP_SELECET_CARD: NET_SELECET_CARD(0, from); break;
    case TEL_MAP_DONE_THROW: {
        int power = in.take<int>();
        int value = in.take<int>();
        NET_DONE_THROW(0, from, power, value);
        break;
    }
    case TEL_MAP_ASK_OUTROOM: NET_ASK_OUTROOM(0, from); break;
    case TEL_MAP_DONE_MOVE_PLAYER: NET_DONE_MOVE_PLAYER(0, from); break;
    case TEL_MAP_DONE_THROW_DICE_EFFECT: NET_DONE_THROW_DICE_EFFECT(0, from); break;
    case TEL_MAP_CHANGE_STRUCT: {
        int square = in.take<int>();
        bool flag = in.take<bool>();
        stSTRUCT_CELL cell = in.take<stSTRUCT_CELL>();
        NET_CHANGE_STRUCT(0, from, square, flag, cell);
        break;
    }
    case TEL_MAP_ISLAND_CHARGE_PAY: {
        int value = in.take<int>();
        NET_ISLAND_CHARGE_PAY(0, from, value);
        break;
    }
    case TEL_MAP_CHANCE_CARD_CHECK: {
        bool a = in.take<bool>();
        bool b = in.take<bool>();
        NET_CHANCE_CARD_CHECK(0, from, a, b);
        break;
    }
    case TEL_MAP_CREATE_OLYMPIC:
    case TEL_MAP_SPACE_TRAVEL:
    case TEL_MAP_BLACKHOLE:
    case TEL_MAP_CHANGE_STRUCT_SHOW: {
        int square = in.take<int>();
        bool flag = in.take<bool>();
        if (tel->msgId == TEL_MAP_CREATE_OLYMPIC) NET_CREATE_OLYMPIC(0, from, square, flag);
        else if (tel->msgId == TEL_MAP_SPACE_TRAVEL) NET_SPACE_TRAVEL(0, from, square, flag);
        else if (tel->msgId == TEL_MAP_BLACKHOLE) NET_BLACKHOLE(0, from, square, flag);
        else NET_CHANGE_STRUCT_SHOW(0, from, square, flag);
        break;
    }
    case TEL_MAP_TAX_CHECK: NET_TAX_CHECK(0, from); break;
    case TEL_MAP_TAKE_OVER: {
        bool flag = in.take<bool>();
        NET_TAKE_OVER(0, from, flag);
        break;
    }
    case TEL_MAP_ADD_LOAN: NET_ADD_LOAN(0, from); break;
    case TEL_MAP_BANKRUPTCY: NET_BANKRUPTCY(0, from); break;
    case TEL_MAP_DECIDED_PLAY_TURN: {
        int a = in.take<int>();
        int b = in.take<int>();
        NET_DECIDED_PLAY_TURN(0, from, a, b);
        break;
    }
    case TEL_MAP_KEEP_CHANCE_CARD_USE: {
        int a = in.take<int>();
        int b = in.take<int>();
        bool flag = in.take<bool>();
        NET_KEEP_CHANCE_CARD_USE(0, from, a, b, flag);
        break;
    }
    case TEL_MAP_AUTOPLAY: {
        int serverPnum = in.take<int>();
        char mode = in.take<char>();
        NET_AUTOPLAY(0, from, serverPnum, mode);
        break;
    }
    case TEL_MAP_BOKBULBOK_CARD_OK: NET_BOKBULBOK_CARD_OK(0, from); break;
    case TEL_MAP_BOKBULBOK_TARGET_MAKE_OK: NET_BOKBULBOK_TARGET_MAKE_OK(0, from); break;
    case TEL_MAP_GAME_PLAY_REWARD: {
        long long value = in.take<long long>();
        NET_GAME_PLAY_REWARD(0, from, value);
        break;
    }
    case TEL_MAP_PLAY_USER_MONEY_STATE: {
        SScPlayMoneyView view = in.take<SScPlayMoneyView>();
        int value = in.take<int>();
        NET_PLAY_USER_MONEY_STATE(0, from, view, value);
        break;
    }
    case TEL_MAP_LUCKY_ITEM_DICE_DONE_THROW: {
        int power = in.take<int>();
        int value = in.take<int>();
        NET_LUCKY_ITEM_DICE_DONE_THROW(0, from, power, value);
        break;
    }
    case TEL_MAP_DONE_THROW_LUCKY_ITEM_DICE_EFFECT: NET_DONE_THROW_LUCKY_ITEM_DICE_EFFECT(0, from); break;
    case TEL_MAP_CHANCE_CARD_CHOICE_DONE: {
        int value = in.take<int>();
        bool a = in.take<bool>();
        bool b = in.take<bool>();
        NET_CHANCE_CARD_CHOICE_DONE(0, from, value, a, b);
        break;
    }
    case TEL_MAP_LINE_WANT_MOVE_SELECT: {
        int a = in.take<int>();
        int b = in.take<int>();
        NET_LINE_WANT_MOVE_SELECT(0, from, a, b);
        break;
    }
    case TEL_MAP_MOVE_SPACIAL_RGN_CHOICE_DONE: {
        int serverPnum = in.take<int>();
        int square = in.take<int>();
        bool flag = in.take<bool>();
        SEND_NET_MOVE_SPACIAL_RGN_CHOICE_DONE(0, from, serverPnum, square, flag);
        break;
    }
    case TEL_MAP_FORCE_LANDMARK_BUILD_CHOICE_DONE: {
        int a = in.take<int>();
        int b = in.take<int>();
        SEND_NET_FORCE_LANDMARK_BUILD_CHOICE_DONE(0, from, a, b);
        break;
    }
    case TEL_MAP_TRAVEL_MYLAND_MOVE_CHOICE: {
        int a = in.take<int>();
        int b = in.take<int>();
        bool flag = in.take<bool>();
        SEND_NET_TRAVEL_MYLAND_MOVE_CHOICE(0, from, a, b, flag);
        break;
    }
    case TEL_MAP_ATTACK_THROW_DICE_DONE: {
        int a = in.take<int>();
        float power = in.take<float>();
        int b = in.take<int>();
        SEND_ATTACK_THROW_DICE_DONE(0, from, a, power, b);
        break;
    }
    case TEL_MAP_ATTACK_THROW_DICE_DONE_EFFECT: {
        int a = in.take<int>();
        SEND_ATTACK_THROW_DICE_DONE_EFFECT(0, from, a);
        break;
    }
    case TEL_MAP_SPECIAL_CHOICE_DONE: {
        int a = in.take<int>();
        int b = in.take<int>();
        int c = in.take<int>();
        SEND_SPECIAL_CHOICE_DONE(0, from, a, b, c);
        break;
    }
    case TEL_MAP_REMOTE_BUILD_CHOICE: {
        int a = in.take<int>();
        int b = in.take<int>();
        bool flag = in.take<bool>();
        SEND_REMOTE_BUILD_CHOICE(0, from, a, b, flag);
        break;
    }
    default: break;
    }
}
