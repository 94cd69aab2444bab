/*
 * Turns the night, parade and gate messages of this map into steps of the shared board, and sends
 * the gate the player picked. OnReceive lets the base work first, sends the game record to
 * restoreParkState and passes the other ids through a length check to receiveParkMessage. A gate
 * request makes squares selectable; the pick then reaches NET_THEMEPARK_GATE_SELECT, which sends
 * it or posts a telegram that OnMessage turns into a second call.
 */
#include "cThemeParkMap.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <new>

#include "model/Data/PosType.h"
#include "screens/InGame/Bonus/cDart.h"
#include "screens/InGame/Maps/BasicMapSounds.h"
#include "screens/InGame/MapProcess/SkillMessageSupport.h"
#include "wire/CCommMsg.h"
#include "client/cNet.h"
#include "wire/NetProtocol.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cPlayer.h"
#include "model/Data/RgnRecords.h"

using namespace skillmsg;

namespace {

constexpr int kParkMapKind = 4;
constexpr int kStateSelectable = 11;
constexpr int kStateOther = 20;
// The room extras' night byte, parade position and parade byte.
constexpr int kEtcNightByte = 40;
constexpr int kEtcParadePosition = 41;
constexpr int kEtcParadeByte = 45;

// The body size each park message needs.
int parkBodySize(int id) {
    // The arrival needs 17 bytes: one leading byte and four 32-bit values. An id without an entry
    // gives -1 and ends in OnReceive, so a new case in receiveParkMessage needs a length here as
    // well.
    switch (id) {
    case netid::THEMEPARK_BEFORE_OPENNIGHT:
    case netid::THEMEPARK_OPENNIGHT: return 1;
    case netid::THEMEPARK_PARADE_CARD_COMEOUT:
    case netid::THEMEPARK_PARADE_CARD_MOVE:
    case netid::THEMEPARK_GATE_SELECT: return 4;
    case netid::THEMEPARK_PARADE_CARD_ARRIVAL: return 17;
    case netid::THEMEPARK_FORCE_GATE_SET: return 8;
    default: return -1;
    }
}

int posTypeOf(int square) {
    const stMapRgnInfo* map = CInGameData::getMapData();
    const ROOMINFO* info = room();
    // The seed type picks the row of the layout table and the square its column, so both are
    // checked before indexing. With no map data, no room or an index out of range the result is
    // -1.
    if (!map || !info || info->seedType < 0 || info->seedType >= RGN_SEED_COUNT || square < 0 ||
        square >= RGN_MAX_SQUARES)
        return -1;
    return map->stBlock[info->seedType][square].iPosType;
}

}  // namespace

cThemeParkMap* cThemeParkMap::node() { return mapfactory::initialised(new (std::nothrow) cThemeParkMap()); }

void cThemeParkMap::initSoundFileName() {
    basicmap::applySounds({"Music/GamePlay7.mp3", "Music/GamePlayThAfter.mp3",
                           {"Sound/voice/Park_ChanceCardAtt_A01.mp3", "Sound/voice/Park_ChanceCardWantCity_A01.mp3",
                            "Sound/voice/Park_TakeOver1_A01.mp3", "Sound/voice/Park_TakeOver1_A02.mp3",
                            "Sound/voice/Park_TakeOver2_A01.mp3", "Sound/voice/Park_ChanceCardWantCity_A01.mp3"}});
}

cMiniGame* cThemeParkMap::createBettingMiniGame() { return cDart::node(); }

void cThemeParkMap::OnReceive(int id, char* data, int length) {
    cMapBase::OnReceive(id, data, length);
    if (id == netid::SC_BETTING_MACAU || id == netid::SC_BETTING_MACAU_RESULT)
        return ReceiveBettingMiniGame(data, id, length);
    // Handled ahead of the length table because the state comes from the stored room extras and
    // not from this message's body.
    if (id == netid::SC_GAME_INFO) return restoreParkState();
    const int need = parkBodySize(id);
    if (need < 0) return;
    const char* at = nullptr;
    if (!takeBody("cThemeParkMap", id, data, length, need, &at)) return;
    receiveParkMessage(at, id, need);
}

void cThemeParkMap::receiveParkMessage(const char* body, int id, int length) {
    (void)length;
    // Each message below ends in a board step, so without a board there is nothing to do.
    if (!g_pObjBoard) return;
    switch (id) {
    case netid::THEMEPARK_BEFORE_OPENNIGHT:
        if (at<uint8_t>(body, 0) != 0) g_pObjBoard->BOARD_BEFORE_OPENNIGHT(0, this);
        return;
    case netid::THEMEPARK_OPENNIGHT:
        if (at<uint8_t>(body, 0) == 0) return;
        // The landmarks get their night flag before the board step, so BOARD_OPENNIGHT finds it
        // set. The structure info is changed in a local copy and has to be written back with
        // setStructInfo.
        if (mapKind() == kParkMapKind) {
            for (int i = 0; i < squareCount(); ++i) {
                CObjectBlock* block = squareOf(i);
                if (!block || !CObjectBlock::IsStructBuild(block->getStructInfo(), PROPERTY_LANDMARK)) continue;
                stSTRUCT_INFO info = block->getStructInfo();
                info.bOpenNight = 1;
                block->setStructInfo(info);
            }
        }
        // The third argument is false for a night that opens now and true when restoreParkState
        // brings back one that is already open.
        g_pObjBoard->BOARD_OPENNIGHT(0, this, false, true);
        return;
    case netid::THEMEPARK_PARADE_CARD_COMEOUT:
        g_pObjBoard->BOARD_PARADE_CAR_COME_OUT(0, this, at<int32_t>(body, 0));
        return;
    case netid::THEMEPARK_PARADE_CARD_MOVE: g_pObjBoard->BOARD_PARADE_CAR_MOVE(0, this, at<int32_t>(body, 0)); return;
    case netid::THEMEPARK_PARADE_CARD_ARRIVAL: {
        int32_t values[4];
        // The four values start at offset 1, which is not aligned for 32-bit reads, so they are
        // copied.
        std::memcpy(values, body + 1, sizeof(values));
        g_pObjBoard->BOARD_PARADE_CAR_ARRIVAL(0, this, at<uint8_t>(body, 0), values);
        return;
    }
    case netid::THEMEPARK_GATE_SELECT: {
        const int player = at<int32_t>(body, 0);
        const int slot = helper()->GetPNum_ByServPN(player);
        // Only a client that controls the choosing player goes on; elsewhere the squares keep
        // their state.
        if (slot < 0 || slot >= cInGameHelper::kSlots || !helper()->IsEnableControlByServerPnum(player)) return;
        CObjectPlayer* piece = pieceOf(slot);
        // Without a piece this is -1, which equals no square index, so each gate stays selectable.
        // With gates on 4 and 12 and the piece arrived at 4, only 12 becomes selectable and the
        // remaining squares go to kStateOther.
        const int arrived = piece ? piece->getGateDestination() : -1;
        for (int i = 0; i < squareCount(); ++i)
            if (CObjectBlock* block = squareOf(i))
                block->changeState(posTypeOf(i) == PosType_Gate && i != arrived ? kStateSelectable : kStateOther);
        g_pObjBoard->BOARD_SELECT_POPUP_ARRIVAL_GATE(0, this);
        g_pObjBoard->BOARD_DEFAULT_FOCUS(0, this);
        return;
    }
    case netid::THEMEPARK_FORCE_GATE_SET:
        g_pObjBoard->BOARD_GATE_LINE(0, this, at<int32_t>(body, 0), at<int32_t>(body, 4), false);
        return;
    default: return;
    }
}

// After a reconnect's match record: the night and the parade car as the room's extras hold them.
void cThemeParkMap::restoreParkState() {
    const stETC_ROOM_INFO* etc = cGlobal::sharedClass()->getEtcRoomInfo();
    if (!etc || !g_pObjBoard || mapKind() != kParkMapKind) return;
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(etc);
    if (bytes[kEtcNightByte] != 0) g_pObjBoard->BOARD_OPENNIGHT(0, this, true, true);
    int32_t position = -1;
    // The position occupies bytes 41 to 44, just before the parade byte at 45. Byte 41 is not
    // aligned for a 32-bit read, hence the copy.
    std::memcpy(&position, bytes + kEtcParadePosition, sizeof(position));
    // A zero parade byte or a negative position means there is no car to restore.
    if (bytes[kEtcParadeByte] == 0 || position < 0) return;
    CInGameData* data = CInGameData::instanceIfAny();
    // A car that already exists is only put in its place; otherwise it comes out by the same step
    // as in the live message.
    if (data && data->getParadeCar()) g_pObjBoard->setPositionParadeCar(position);
    else g_pObjBoard->BOARD_PARADE_CAR_COME_OUT(0, this, position);
}

void cThemeParkMap::OnMessage(defaulTel* tel) {
    if (!baseTelegram(tel)) return;
    if (tel->msgId != TEL_MAP_THEMEPARK_GATE_SELECT) return;
    Delivery delivering(*this);
    int32_t gate = 0;
    tel->get(0, &gate);
    NET_THEMEPARK_GATE_SELECT(0, tel->sender, gate);
}

void cThemeParkMap::NET_THEMEPARK_GATE_SELECT(int delayMs, CStateMachine* sender, int gate) {
    // Looked up when the request is posted and again when its telegram is delivered, so a delayed
    // choice is dropped if no controlled player has the turn by then.
    cPlayer* player = controlledPlayerOnTurn();
    if (!player) return;
    if (postsRequest(delayMs)) return postArgs(delayMs, sender, TEL_MAP_THEMEPARK_GATE_SELECT, static_cast<int32_t>(gate));
    cNet::sharedClass()->SendCS_THEMEPARK_GATE_SELECT(player->GetUserInfo()->UNum, player->GetPlayerNum(), gate);
}
