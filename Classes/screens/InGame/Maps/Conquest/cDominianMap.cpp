/*
 * Routes the conquest map's server messages and due telegrams to the map's operations. A message
 * goes through the base map and is then checked for length and for a seated player, after which
 * one switch copies out its packed record and calls the matching operation, often with a delay. A
 * delayed operation comes back later as a telegram, whose packed arguments are unpacked here and
 * handed to the same operation at delay 0. The squares' structure records, read through the square
 * predicates, decide what counts as a camp, whose it is and who may be attacked. Panel refreshes
 * and skill banners run beside the operations and do not wait for a delayed one.
 */
#include "cDominianMap.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <cstring>
#include <new>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/Framework/defaulTel.h"
#include "screens/InGame/MapProcess/SkillMessageSupport.h"
#include "cBomb.h"
#include "wire/CCommMsg.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cPlayer.h"
#include "model/Data/PosType.h"
#include "model/cSoundManager.h"
#include "engine/Log.h"

using namespace skillmsg;

namespace {

// Compared with the second 32-bit word of the turn-state message, at byte 4.
constexpr int kTurnStatePlayTurnDoneEffect = 4;
// Notice kinds run from here without gaps: 21 to 25 pick entries 0 to 4 of the key table in
// gameNotify.
constexpr int kFirstNoticeKind = 21;

// The body a conquest message needs (the common ones: the bytes this map reads of them);
// -1 for an id the map does not read, 0 for one without a body it reads.
int conquestBodySize(int id) {
    // The size returned here is what makes the later unchecked reads valid. A case that reads
    // further into its message, or a record that grows, needs its number raised here too; the
    // sizeof entries follow their records by themselves. Zero and -1 differ: zero still reaches
    // receiveConquest, -1 stops in OnReceive.
    switch (id) {
    case netid::SC_GAME_INFO:
    case netid::SC_DONE_THROW_DICE: return 0;
    case netid::SC_TURN_STATE: return 17;
    case netid::SC_CHANGE_STRUCT:
    case netid::SC_CHANCE_CARD_ATTACK: return 152;
    case netid::SC_UPDATE_STRUCT_INFO: return 120;
    case netid::SC_PLAYER_STRUCT_INFO_ALL: return 4324;
    case netid::SC_TAKE_OVER: return 16;
    case netid::SC_BANKRUPTCY: return 93;
    case netid::SC_CHANCE_CARD_EARTHQUAKE: return 120;
    case netid::SC_CHANCE_CARD_MULTI_A: return 4368;
    case netid::SC_CHANCE_CARD_EXCHANGE: return 240;
    case netid::SC_CHANCE_CARD_OWNER_CHANGE: return 124;
    case netid::SC_GAME_NOTIFY: return 12;
    case netid::SC_DECIDED_BASECAMP: return static_cast<int>(sizeof(SScDecidedBaseCamp));
    case netid::SC_BASE_ATTACK_OR_UPGRADE_CHOOSE: return 4;
    case netid::SC_BASE_ATTACK_ASK: return static_cast<int>(sizeof(SScBaseAttackAsk));
    case netid::SC_ATTACK_BASECAMP_UPDATE: return static_cast<int>(sizeof(SScAttackBaseCampUpdate));
    case netid::SC_UPGRADE_BASECAMP: return static_cast<int>(sizeof(SScUpgradeBaseCamp));
    case netid::SC_LINE_ATTACK_BASECAMP: return static_cast<int>(sizeof(SScLineAttackBaseCamp));
    case netid::SC_REPAIR_BASECAMP: return static_cast<int>(sizeof(SScRepairBaseCamp));
    case netid::SC_SET_BOMBER_CHOOSE: return static_cast<int>(sizeof(SScSetBomberChoose));
    case netid::SC_RECOVERY_BASECAMP_ENERGY: return static_cast<int>(sizeof(SScRecoveryBaseCampEnergy));
    case netid::SC_SET_BOMBER_UPDATE: return static_cast<int>(sizeof(SScSetBomberUpdateMessage));
    case netid::SC_START_POS_CHOOSE: return static_cast<int>(sizeof(SScStartPosChoose));
    case netid::SC_TEMP_BASECAMP_ATTACK_CHOOSE: return 4;
    case netid::SC_TEMP_ATTACK_BASECAMP: return static_cast<int>(sizeof(SScTempAttackBaseCamp));
    case netid::SC_UPGRADE_LANDMARK: return static_cast<int>(sizeof(SScUpgradeLandMark));
    case netid::SC_BASECAMP_OWNER_CHANGE: return static_cast<int>(sizeof(SScBaseCampOwnerChange));
    case netid::SC_TEMP_BASECAMP_UPDATE: return static_cast<int>(sizeof(SScTempBaseCampUpdate));
    default: return -1;
    }
}

// Copies the bytes instead of casting the pointer, because a network body need not be aligned for
// T. It does not check the length: the caller must already hold at least sizeof(T) bytes, which
// conquestBodySize ensures for the records read below.
template <class T>
T record(const char* body) {
    T out{};
    std::memcpy(&out, body, sizeof(T));
    return out;
}

// A telegram's arguments copied out as one record (zeros past what it carries).
template <class T>
T telArgs(const defaulTel* tel) {
    T out{};
    // Takes the smaller of the two sizes, so neither side is overrun. A telegram with 8 argument
    // bytes read as Words fills w[0] and w[1] and leaves w[2] to w[5] at zero.
    const size_t n = tel->argSize() < sizeof(T) ? tel->argSize() : sizeof(T);
    std::memcpy(&out, tel->args(), n);
    return out;
}

#pragma pack(push, 1)
// The layout for telegrams whose arguments are all 32-bit integers, up to six of them. One with a
// byte-sized flag or a double needs its own struct.
struct Words {
    int32_t w[6];
};
// Packed to 9 bytes, with mark at byte 5 right behind the one-byte flag. Under normal alignment
// mark would move to byte 8 and be read from the wrong place.
struct ArrivalArgs {
    int32_t square;
    uint8_t show;
    int32_t mark;
};
// Packed to 9 bytes: two integers, then the flag at byte 8. The order must match the order in
// which the operation's arguments are posted.
struct BomberArgs {
    int32_t server;
    int32_t square;
    uint8_t flag;
};
struct BomberChooseArgs {
    int32_t server;
    uint8_t flag;
};
#pragma pack(pop)

}  // namespace

// The nothrow form turns a failed allocation into a null pointer, not an exception, and that
// pointer goes straight to initialised.
cDominianMap* cDominianMap::node() { return mapfactory::initialised(new (std::nothrow) cDominianMap()); }

cDominianMap::~cDominianMap() = default;

// A square outside 0..39 gives a default vector, which a caller cannot tell from a real anchor at
// that same position.
engine::Vec2 cDominianMap::getBombAnchor(int square) const {
    return square >= 0 && square < kSquares ? m_bombAnchor[square] : engine::Vec2();
}
void cDominianMap::setBombAnchor(int square, const engine::Vec2& at) {
    // An out-of-range square is ignored, which keeps the write inside the array of 40 anchors.
    if (square >= 0 && square < kSquares) m_bombAnchor[square] = at;
}

// Makes the bomb the game that this map's betting messages play.
cMiniGame* cDominianMap::createBettingMiniGame() { return cBomb::node(); }

// ---- the square predicates ----

namespace {
// The shared test behind the three predicates below. The last argument selects the kind of camp: 0
// wants a permanent one, 1 a temporary one, and a negative value takes either. Squares off the
// map, missing squares and squares of another type all answer false.
bool campOf(int square, int serverPnum, int temporary) {
    if (!onMap(square)) return false;
    const CObjectBlock* block = squareOf(square);
    if (!block || block->getRgnType() != PosType_BaseCamp) return false;
    const stSTRUCT_INFO& info = block->getStructInfo();
    // The owner number counts only while the owner flag is set; with the flag at 0 the square
    // belongs to nobody, whatever number is stored.
    if (info.bOwnerFlag == 0 || info.OwnerServPNum != serverPnum) return false;
    return temporary < 0 || (info.bTempBaseCamp != 0) == (temporary != 0);
}
}  // namespace

bool cDominianMap::checkBasecampActiveBySvrPnum(int square, int serverPnum) { return campOf(square, serverPnum, 0); }
bool cDominianMap::checkTempBasecampActiveBySvrPnum(int square, int serverPnum) {
    return campOf(square, serverPnum, 1);
}
bool cDominianMap::checkAllBasecampActiveBySvrPnum(int square, int serverPnum) {
    return campOf(square, serverPnum, -1);
}

bool cDominianMap::isOpponent(int serverPnum, int otherServerPnum) {
    // The comparison comes first, so a player is not their own opponent whatever the helper would
    // answer.
    return serverPnum != otherServerPnum && helper()->checkEnemyBySvrPnum(serverPnum, otherServerPnum);
}

// Asks each square about its own recorded owner, so the predicate only confirms an owned permanent
// camp, and isOpponent then decides whether it is a target. With opposing camps on squares 5 and
// 18 it returns 2 and stores 18. Without a target the pointer's value stays as the caller set it,
// so test the count before using it; null is allowed.
int cDominianMap::checkAttactTargetCount(int serverPnum, int* square) {
    int count = 0;
    for (int i = 0; i < squareCount(); ++i) {
        const CObjectBlock* block = squareOf(i);
        if (!block) continue;
        const int owner = block->getStructInfo().OwnerServPNum;
        if (!checkBasecampActiveBySvrPnum(i, owner) || !isOpponent(serverPnum, owner)) continue;
        ++count;
        if (square) *square = i;
    }
    return count;
}

// ---- panels and banners ----

void cDominianMap::refresh(int slot) {
    // The range test lets callers pass the result of a player lookup directly: a slot outside the
    // seats simply refreshes nothing.
    if (slot >= 0 && slot < cInGameHelper::kSlots) CUIHud::showAttackInfo(slot);
}
void cDominianMap::refreshPresent() {
    for (int slot = 0; slot < cInGameHelper::kSlots; ++slot)
        if (helper()->CheckPlayer(slot, false)) refresh(slot);
}
void cDominianMap::luckyBanner(CStateMachine* sender, int slot, const ACTIVE_SKILL_INFO& skill) {
    // Needs both a present skill and a valid slot; otherwise no banner is shown, so callers need
    // not test either.
    if (skillPresent(skill) && slot >= 0 && slot < cInGameHelper::kSlots) banner(0, sender, slot, skill, 1);
}

// ---- messages ----

void cDominianMap::OnReceive(int id, char* data, int length) {
    // Has to precede the base call, while the squares still hold the camps as they were. The
    // matching lostCamps call follows from receiveConquest, after the new records are in.
    if (id == netid::SC_PLAYER_STRUCT_INFO_ALL) markLostCamps(data, length);
    // The base sees every message, including those dropped below, so a return further down skips
    // only the conquest part.
    cMapBase::OnReceive(id, data, length);
    if (id == netid::SC_BETTING_MACAU || id == netid::SC_BETTING_MACAU_RESULT)
        return ReceiveBettingMiniGame(data, id, length);
    // This message and the two after it are handed over with their full length and skip the size
    // table, so their handlers must check the length themselves.
    if (id == netid::SC_CHANGE_STRUCT_INFO_LIST) return changeStructList(data, length);
    if (id == netid::SC_PLAYSTATE_REFRESH || id == netid::SC_UPDATE_PLAYSTATE) return rearmAttackDice(id, data, length);
    const int need = conquestBodySize(id);
    if (need < 0) return;
    const char* at = nullptr;
    // A body that takeBody refuses ends here, before any field of it is read.
    if (!takeBody("cDominianMap", id, data, length, need, &at)) return;
    const char* body = at;
    // Every conquest record names its player first: one without a seat changes nothing.
    if (id >= netid::SC_DECIDED_BASECAMP && id <= netid::SC_TEMP_BASECAMP_UPDATE) {
        // The qualified name is needed because the local pointer called at hides the function of
        // the same name.
        const int slot = helper()->GetPNum_ByServPN(skillmsg::at<int32_t>(body, 0));
        if (slot < 0 || slot >= cInGameHelper::kSlots) {
            engine::logError("cDominianMap: message %d names no seated player; dropped", id);
            return;
        }
    }
    receiveConquest(id, body);
}

// Expects a body of at least conquestBodySize(id) bytes and reads it without further checks.
// Operations given a delay above 0 only post a telegram here, so the banner and refresh calls
// written after them run before the operation acts.
void cDominianMap::receiveConquest(int id, const char* body) {
    switch (id) {
    case netid::SC_GAME_INFO: return refreshPresent();
    case netid::SC_TURN_STATE:
        if (at<int32_t>(body, 4) == kTurnStatePlayTurnDoneEffect) {
            int present = 0;
            for (int slot = 0; slot < cInGameHelper::kSlots; ++slot)
                if (helper()->CheckPlayer(slot, false)) ++present;
            // The wait grows by 500 ms for each present player after the first: one player gives
            // 2300 ms, four give 2300 + 500 * 3 = 3800 ms.
            BOARD_BUILD_BASECAMP(2300 + 500 * (present - 1), this);
        }
        return;
    case netid::SC_DONE_THROW_DICE:
        // Hides all six fortress marks, tags 5143 to 5148. The square is passed as 0 since the
        // marks are picked by number.
        for (int mark = 0; mark < kFortressMarks; ++mark) BOARD_MYBASECAMP_ARRIVAL_MARK(0, this, 0, false, mark);
        return;
    case netid::SC_CHANGE_STRUCT:
    case netid::SC_CHANCE_CARD_ATTACK: return refresh(helper()->GetPNum_ByServPN(at<int32_t>(body, 0)));
    case netid::SC_UPDATE_STRUCT_INFO: return tourDefence(body);
    case netid::SC_PLAYER_STRUCT_INFO_ALL: return lostCamps(at<int32_t>(body, 0));
    case netid::SC_TAKE_OVER:
    case netid::SC_CHANCE_CARD_EXCHANGE:
    case netid::SC_CHANCE_CARD_OWNER_CHANGE:
        // Two players are involved, named in the words at bytes 0 and 4, and both panels are
        // redrawn.
        for (int offset : {0, 4}) refresh(helper()->GetPNum_ByServPN(at<int32_t>(body, offset)));
        return;
    case netid::SC_BANKRUPTCY: return bankruptcy(at<int32_t>(body, 0));
    case netid::SC_CHANCE_CARD_EARTHQUAKE:
    // Here the player is taken from the second word, at byte 4, unlike the single-player cases
    // above.
    case netid::SC_CHANCE_CARD_MULTI_A: return refresh(helper()->GetPNum_ByServPN(at<int32_t>(body, 4)));
    case netid::SC_GAME_NOTIFY: return gameNotify(body);
    case netid::SC_DECIDED_BASECAMP: {
        const auto m = record<SScDecidedBaseCamp>(body);
        const int slot = helper()->GetPNum_ByServPN(m.iSvrPNum);
        RECV_NET_INIT_BASECAMP(0, this, m);
        luckyBanner(this, slot, m.stSkill);
        return refresh(slot);
    }
    case netid::SC_BASE_ATTACK_OR_UPGRADE_CHOOSE:
        // The turn's choice works at once, whatever layer is up.
        return baseAttackOrUpgradeChoose(at<int32_t>(body, 0));
    case netid::SC_BASE_ATTACK_ASK: {
        const auto m = record<SScBaseAttackAsk>(body);
        RECV_NET_BASE_ATTACK_ASK_UPDATE(0, this, m.iSvrPNum, m.iWeakPoint, m.iGuideValue, m.iTargetRgnNum);
        // Stored at once, even when the call above has only posted its telegram.
        m_weakPoint = m.iWeakPoint;
        return;
    }
    case netid::SC_ATTACK_BASECAMP_UPDATE: return receiveAttackResult(record<SScAttackBaseCampUpdate>(body));
    case netid::SC_UPGRADE_BASECAMP: {
        const auto m = record<SScUpgradeBaseCamp>(body);
        const int slot = helper()->GetPNum_ByServPN(m.iSvrPNum);
        RECV_NET_UPGRADE_BASECAMP(0, this, m);
        luckyBanner(this, slot, m.stSkill);
        return refresh(slot);
    }
    case netid::SC_LINE_ATTACK_BASECAMP: {
        const auto m = record<SScLineAttackBaseCamp>(body);
        const int slot = helper()->GetPNum_ByServPN(m.iSvrPNum);
        // The attack starts 800 ms from now, while the banner and the attacker's panel are handled
        // immediately.
        RECV_NET_LINEATTACK_BASECAMP_UPDATE(800, this, m);
        luckyBanner(this, slot, m.stSkill);
        return refresh(slot);
    }
    case netid::SC_REPAIR_BASECAMP: {
        const auto m = record<SScRepairBaseCamp>(body);
        RECV_NET_REPAIR_BASECAMP(0, this, m);
        return luckyBanner(this, helper()->GetPNum_ByServPN(m.iSvrPNum), m.stSkill);
    }
    case netid::SC_SET_BOMBER_CHOOSE: {
        const auto m = record<SScSetBomberChoose>(body);
        return RECV_NET_SET_BOMBER_CHOOSE(0, this, m.iSvrPNum, m.bFlag != 0);
    }
    case netid::SC_RECOVERY_BASECAMP_ENERGY: {
        const auto m = record<SScRecoveryBaseCampEnergy>(body);
        const int slot = helper()->GetPNum_ByServPN(m.iSvrPNum);
        // The gained amount is shown only when it is positive and the seat is one this client
        // controls. The board and the HUD may both be missing, in which case only the text is
        // skipped and the energy update still goes out.
        if (m.iGained > 0 && slot >= 0 && slot < cInGameHelper::kSlots && helper()->IsEnableControlByClientPnum(slot))
            if (CUIHud* hud = g_pObjBoard ? g_pObjBoard->getUIHud(slot) : nullptr) {
                char text[16];
                // Sixteen characters hold any 32-bit value: at most ten digits, a sign and the
                // terminator.
                std::snprintf(text, sizeof text, "%d", m.iGained);
                hud->checkMyStruct(text, m.iSvrPNum);
            }
        RECV_NET_SET_RECOVERY_ENERGY(1900, this, m.iSvrPNum, m.iRgnNum, m.iEnergy, m.iGained);
        return refresh(slot);
    }
    case netid::SC_SET_BOMBER_UPDATE: return RECV_NET_SET_BOMBER_UPDATE(0, this, record<SScSetBomberUpdateMessage>(body));
    case netid::SC_START_POS_CHOOSE: {
        const auto m = record<SScStartPosChoose>(body);
        return RECV_NET_START_POS_CHOOSE(0, this, m.iSvrPNum, m.iBuildOption, m.iRepairOption);
    }
    case netid::SC_TEMP_BASECAMP_ATTACK_CHOOSE: {
        const int server = at<int32_t>(body, 0);
        RECV_NET_TEMP_ATTACK_CHOOSE(2694, this, server);
        return refresh(helper()->GetPNum_ByServPN(server));
    }
    case netid::SC_TEMP_ATTACK_BASECAMP: {
        const auto m = record<SScTempAttackBaseCamp>(body);
        RECV_NET_TEMP_BASECAMP_ATTACK_UPDATE(800, this, m);
        return luckyBanner(this, helper()->GetPNum_ByServPN(m.iSvrPNum), m.stSkill);
    }
    case netid::SC_UPGRADE_LANDMARK: {
        const auto m = record<SScUpgradeLandMark>(body);
        RECV_NET_UPGRADE_LANDMARK(0, this, m.iSvrPNum, m.iRgnNum, m.iLevel);
        return refresh(helper()->GetPNum_ByServPN(m.iSvrPNum));
    }
    case netid::SC_BASECAMP_OWNER_CHANGE: {
        const auto m = record<SScBaseCampOwnerChange>(body);
        RECV_NET_TEMP_BASECAMP_OWNER_CHANGE(0, this, m.iSvrPNum, m.iRgnNum);
        // The record's values used here name one player only, so every present player's panel is
        // redrawn, which also covers whoever held the camp before.
        return refreshPresent();
    }
    case netid::SC_TEMP_BASECAMP_UPDATE: {
        const auto m = record<SScTempBaseCampUpdate>(body);
        RECV_NET_TEMP_BASECAMP_UPDATE(0, this, m.iSvrPNum, m.iRgnNum, m.iLevel, m.iAttack);
        return refresh(helper()->GetPNum_ByServPN(m.iSvrPNum));
    }
    default: return;
    }
}

// Shows a notice to the player it concerns. Kind 23, for example, gives index 23 - 21 = 2, the key
// popNoBaseCampAction.
void cDominianMap::gameNotify(const char* body) {
    static const char* const kKeys[] = {"popNoBomberSet", "popNoStartAction", "popNoBaseCampAction", "popMaxEnergy",
                                        "popNotHaveBombMoney"};
    const int server = at<int32_t>(body, 0);
    const int kind = at<int32_t>(body, 4);
    // The 5 must equal the number of keys above, as it is the only bound on the table index.
    if (kind < kFirstNoticeKind || kind >= kFirstNoticeKind + 5 || !g_pObjBoard) return;
    const int slot = helper()->GetPNum_ByServPN(server);
    if (slot < 0 || slot >= cInGameHelper::kSlots) return;
    // Other clients receive the message as well; only the one controlling the named, present
    // player opens the notice.
    if (!helper()->IsEnableControlByClientPnum(slot) || !helper()->CheckPlayer(slot, false)) return;
    g_pObjBoard->BOARD_POP_NOTICE(0, this, kKeys[kind - kFirstNoticeKind]);
}

void cDominianMap::changeStructList(char* data, int length) {
    CSC_CHANGE_STRUCT_INFO_LIST list;
    if (!list.Get(data, length)) return;
    const int type = list.stSkill.iSkillType;
    // Skill types 1 to 2000 end here, except 131. Type 0, negative types, 131 and anything above
    // 2000 go on to the refresh.
    if (type >= 1 && type <= 2000 && type != 131) return;
    // One flag for each slot, so a player who owns several squares in the list has the panel
    // redrawn once.
    bool done[cInGameHelper::kSlots] = {};
    stChangeStructInfoEntry entry{};
    // The list has no separate count here: the loop ends when GetAt finds no entry at the index.
    for (int i = 0; list.GetAt(i, &entry); ++i) {
        const int slot = helper()->GetPNum_ByServPN(entry.iOwnerSvrPNum);
        if (slot < 0 || slot >= cInGameHelper::kSlots || done[slot] || !helper()->CheckPlayer(slot, false)) continue;
        done[slot] = true;
        refresh(slot);
    }
}

// ---- telegrams ----

void cDominianMap::OnMessage(defaulTel* tel) {
    if (!tel) return;
    // While an in-game script is in use, the telegram goes to the script system alone; neither the
    // base map nor the switch below sees it.
    if (CScriptMgr::sharedClass()->GetUseInGameScript()) {
        // A delayed attack shot comes back to the script's hook, which fires it at delay 0: that
        // call acts instead of posting the shot again.
        const bool shot = tel->msgId == TEL_BOARD_BASECAMP_ATTACK || tel->msgId == TEL_BOARD_LANDMARK_ATTACK ||
                          tel->msgId == TEL_BOARD_NORMAL_ATTACK;
        // The object must stay alive across the script call, since the delivery is marked only for
        // its lifetime.
        Delivery delivering(*this, shot);
        if (g_pScriptSystem) g_pScriptSystem->OnMessage(tel);
        return;
    }
    cMapBase::OnMessage(tel);
    // Covers the rest of the function, so the operations called below do their work instead of
    // posting the same telegram again. The base call above lies outside it.
    Delivery delivering(*this);
    CStateMachine* from = tel->sender;
    // Copied for every telegram, even those with another layout; the cases whose arguments are not
    // plain integers read them again through their own struct.
    const Words a = telArgs<Words>(tel);
    switch (tel->msgId) {
    case TEL_SEND_ATTACK_BASECAMP_CHOOSE: return SEND_ATTACK_BASECAMP_CHOOSE(0, from, a.w[0], a.w[1]);
    case TEL_SEND_UPGRADE_BASECAMP_CHOOSE: return SEND_UPGRADE_BASECAMP_CHOOSE(0, from, a.w[0]);
    case TEL_MAP_ATTACT_BASECAMP: return SEND_ATTACT_BASECAMP(0, from, a.w[0], a.w[1], a.w[2]);
    case TEL_SEND_ATTACT_BASECAMP_EFFECT: return SEND_ATTACT_BASECAMP_EFFECT(0, from, a.w[0], a.w[1], a.w[2]);
    case TEL_SEND_ATTACT_BASECAMP_BOMBER_CHOOSE: {
        const auto b = telArgs<BomberArgs>(tel);
        return SEND_ATTACT_BASECAMP_BOMBER_CHOOSE(0, from, b.server, b.square, b.flag != 0);
    }
    case TEL_SEND_LINE_ATTACT_BASECAMP_EFFECT: return SEND_LINE_ATTACT_BASECAMP_EFFECT(0, from, a.w[0], a.w[1]);
    case TEL_SEND_START_POS_CHOOSE: return SEND_START_POS_CHOOSE(0, from, a.w[0], a.w[1]);
    case TEL_SEND_TEMP_BACECAMP_CHOOSE: return SEND_TEMP_BACECAMP_CHOOSE(0, from, a.w[0], a.w[1]);
    case TEL_SEND_TEMP_BACECAMP_EFFECT: return SEND_TEMP_BACECAMP_EFFECT(0, from, a.w[0], a.w[1]);
    case TEL_SEND_NET_BASECAMP_REPAIR: return SEND_NET_BASECAMP_REPAIR(0, from, a.w[0], a.w[1]);
    // The whole record travels inside the telegram, so nothing here depends on the network buffer
    // that first carried it.
    case TEL_RECV_NET_INIT_BASECAMP: return RECV_NET_INIT_BASECAMP(0, from, telArgs<SScDecidedBaseCamp>(tel));
    case TEL_RECV_NET_BASE_ATTACK_OR_UPGRADE_CHOOSE: return RECV_NET_BASE_ATTACK_OR_UPGRADE_CHOOSE(0, from, a.w[0]);
    case TEL_RECV_NET_BASE_ATTACK_ASK_UPDATE:
        return RECV_NET_BASE_ATTACK_ASK_UPDATE(0, from, a.w[0], a.w[1], a.w[2], a.w[3]);
    case TEL_RECV_NET_UPGRADE_BASECAMP: return RECV_NET_UPGRADE_BASECAMP(0, from, telArgs<SScUpgradeBaseCamp>(tel));
    case TEL_RECV_NET_LINEATTACK_BASECAMP_UPDATE:
        return RECV_NET_LINEATTACK_BASECAMP_UPDATE(0, from, telArgs<SScLineAttackBaseCamp>(tel));
    case TEL_RECV_NET_REPAIR_BASECAMP: return RECV_NET_REPAIR_BASECAMP(0, from, telArgs<SScRepairBaseCamp>(tel));
    case TEL_RECV_NET_SET_BOMBER_CHOOSE: {
        const auto b = telArgs<BomberChooseArgs>(tel);
        return RECV_NET_SET_BOMBER_CHOOSE(0, from, b.server, b.flag != 0);
    }
    case TEL_RECV_NET_SET_BOMBER_UPDATE:
        return RECV_NET_SET_BOMBER_UPDATE(0, from, telArgs<SScSetBomberUpdateMessage>(tel));
    case TEL_RECV_NET_START_POS_CHOOSE: return RECV_NET_START_POS_CHOOSE(0, from, a.w[0], a.w[1], a.w[2]);
    case TEL_RECV_NET_SET_RECOVERY_ENERGY:
        return RECV_NET_SET_RECOVERY_ENERGY(0, from, a.w[0], a.w[1], a.w[2], a.w[3]);
    case TEL_RECV_NET_TEMP_ATTACK_CHOOSE: return RECV_NET_TEMP_ATTACK_CHOOSE(0, from, a.w[0]);
    case TEL_RECV_NET_TEMP_BASECAMP_ATTACK_UPDATE:
        return RECV_NET_TEMP_BASECAMP_ATTACK_UPDATE(0, from, telArgs<SScTempAttackBaseCamp>(tel));
    case TEL_RECV_NET_UPGRADE_LANDMARK: return RECV_NET_UPGRADE_LANDMARK(0, from, a.w[0], a.w[1], a.w[2]);
    case TEL_RECV_NET_TEMP_BASECAMP_OWNER_CHANGE: return RECV_NET_TEMP_BASECAMP_OWNER_CHANGE(0, from, a.w[0], a.w[1]);
    case TEL_RECV_NET_TEMP_BASECAMP_UPDATE:
        return RECV_NET_TEMP_BASECAMP_UPDATE(0, from, a.w[0], a.w[1], a.w[2], a.w[3]);
    case TEL_BOARD_POP_SELECT_BASE_ATTACK_OR_UPGRADE_NOTICE:
        return BOARD_POP_SELECT_BASE_ATTACK_OR_UPGRADE_NOTICE(0, from, a.w[0]);
    case TEL_BOARD_POP_SELECT_BASE_ATTACK_CHOOSE: return BOARD_POP_SELECT_BASE_ATTACK_CHOOSE(0, from, a.w[0]);
    case TEL_BOARD_POP_SELECT_BASE_ATTACK_CHOOSE_DELETE: return BOARD_POP_SELECT_BASE_ATTACK_CHOOSE_DELETE(0, from);
    case TEL_BOARD_POP_SELECT_BASE_UPGRADE_CHOOSE: return BOARD_POP_SELECT_BASE_UPGRADE_CHOOSE(0, from, a.w[0]);
    case TEL_BOARD_POP_SELECT_START_BUILD_OR_REPAIR:
        return BOARD_POP_SELECT_START_BUILD_OR_REPAIR(0, from, a.w[0], a.w[1], a.w[2]);
    case TEL_BOARD_POP_SELECT_BUILD_CHOOSE_DELETE: return BOARD_POP_SELECT_BUILD_CHOOSE_DELETE(0, from);
    case TEL_BOARD_BUILD_BASECAMP: return BOARD_BUILD_BASECAMP(0, from);
    case TEL_BOARD_POP_SELECT_BOMB_CHOOSE: return BOARD_POP_SELECT_BOMB_CHOOSE(0, from, a.w[0]);
    case TEL_BOARD_POP_SELECT_BOMB_CHOOSE_DELETE: return BOARD_POP_SELECT_BOMB_CHOOSE_DELETE(0, from);
    case TEL_BOARD_BASECAMP_DISTORY: return BOARD_BASECAMP_DISTORY(0, from, a.w[0], a.w[1]);
    case TEL_BOARD_MYBASECAMP_ARRIVAL_MARK: {
        const auto m = telArgs<ArrivalArgs>(tel);
        return BOARD_MYBASECAMP_ARRIVAL_MARK(0, from, m.square, m.show != 0, m.mark);
    }
    case TEL_RECV_NET_BASE_ATTACK_UPDATE:
        return RECV_NET_BASE_ATTACK_UPDATE(0, from, telArgs<SScAttackBaseCampUpdate>(tel));
    case TEL_BOARD_ATTACK_VISIBLE_DICE_BTN: return BOARD_ATTACK_VISIBLE_DICE_BTN(0, from, a.w[0]);
    case TEL_BOARD_BASECAMP_ATTACK_READY: {
        const auto p = telArgs<ProjectileArgs>(tel);
        // Uses only the first three fields of the shared projectile layout. The end time has no
        // receiver when the call comes from a telegram, hence the null pointer here and in the
        // three attacks below.
        return BOARD_BASECAMP_ATTACK_READY(0, from, p.colour, p.square, p.target, nullptr);
    }
    case TEL_BOARD_BASECAMP_ATTACK: {
        const auto p = telArgs<ProjectileArgs>(tel);
        return BOARD_BASECAMP_ATTACK(0, from, p.colour, p.square, p.target, p.kind, p.attackKind, nullptr, p.factor);
    }
    case TEL_BOARD_LANDMARK_ATTACK: {
        const auto p = telArgs<ProjectileArgs>(tel);
        // The kind field is not passed on, but it keeps its place in the layout: attackKind stays
        // at byte 16 and factor at byte 20, so the posted arguments must include it.
        return BOARD_LANDMARK_ATTACK(0, from, p.colour, p.square, p.target, p.attackKind, nullptr, p.factor);
    }
    case TEL_BOARD_NORMAL_ATTACK: {
        const auto p = telArgs<ProjectileArgs>(tel);
        return BOARD_NORMAL_ATTACK(0, from, p.colour, p.square, p.target, p.attackKind, nullptr, p.factor);
    }
    case TEL_BOARD_ATTACK_INVISIBLE_DICE_BTN: return BOARD_ATTACK_INVISIBLE_DICE_BTN(0, from);
    default: return;
    }
}

void cDominianMap::initMustVisibleMsg() {
    CMessenger* messenger = CMessenger::sharedClass();
    // The messenger is shared, so the list is emptied first and ends up holding just the two ids
    // added here.
    messenger->clearMustProcessMsg();
    messenger->addMustProcessMsg(TEL_RECV_NET_BASE_ATTACK_UPDATE);
    messenger->addMustProcessMsg(TEL_BOARD_ATTACK_INVISIBLE_DICE_BTN);
}

void cDominianMap::initSoundFileName() {
    cSoundManager* sound = cSoundManager::sharedClass();
    // The replacements go into the shared sound manager by number, so code that plays these
    // numbers needs no change for this map.
    sound->setBGMFileNameChange(1, "Music/GamePlay9.mp3");
    sound->setBGMFileNameChange(2, "Music/GamePlayCoAfter.mp3");
    static const struct {
        int id;
        const char* file;
    } kVoices[] = {{17, "Sound/voice/co_ChanceCardAtt_A01.mp3"}, {21, "Sound/voice/co_ChanceCardWantCity_A01.mp3"},
                   {35, "Sound/voice/co_TakeOver1_A01.mp3"},     {36, "Sound/voice/co_TakeOver1_A02.mp3"},
                   {37, "Sound/voice/co_TakeOver2_A01.mp3"},     {39, "Sound/voice/co_ChanceCardWantCity_A01.mp3"}};
    // Each row swaps the file behind one effect number. Numbers 21 and 39 deliberately stay
    // separate rows although they name the same file, because each number is looked up on its own.
    for (const auto& v : kVoices) sound->setEffectFileNameChange(static_cast<SE>(v.id), v.file);
}
