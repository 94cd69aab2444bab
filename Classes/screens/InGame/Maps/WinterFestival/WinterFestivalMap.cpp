/*
 * Turns the winter festival map's server messages into actions of the board, squares, bobsleigh,
 * HUDs and popups. OnReceive lets the base class handle a message first, then finds the handler in
 * a sorted table and checks the body's size; OnMessage does the same work for the game's own
 * delayed telegrams. State passes from one message to later ones: the dice turn sets the passenger
 * mode that the forced move uses, the special choice stores the build-up range for the remote
 * build, and the bobsleigh state fills the lever records that several handlers mark. Timings are
 * read once from the sprite files in init and looked up by key.
 */
#include "WinterFestivalMap.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <new>

#include "screens/InGame/Bonus/BettingRecords.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/Maps/BasicMapSounds.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "WinterFestivalMapBlock.h"
#include "WinterFestivalMapChoicePopups.h"
#include "WinterFestivalMapBoard.h"
#include "WinterFestivalMapPlayer.h"
#include "WinterFestivalMapUIHud.h"
#include "WinterFestivalMapVehicleObject.h"
#include "screens/InGame/Popup/CUIPopUp.h"
#include "screens/InGame/cInGameHelper.h"
#include "wire/CCommMsg.h"
#include "client/cNet.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqSprite.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/OptionGroupCodes.h"
#include "model/Data/RgnRecords.h"
#include "engine/Log.h"

namespace {

#pragma pack(push, 1)
// 4710: a game notice for a player.
struct WinterGameNotify {
    int32_t iSvrPNum;
    int32_t iGameNotifyKind;
    int32_t iGameNotifyExtra;
};
static_assert(sizeof(WinterGameNotify) == 12, "the game notice record is 12 bytes");
#pragma pack(pop)

constexpr int GAME_NOTIFY_KIND_BOBSLEIGH_NOT_USED = 38;
constexpr int GAME_NOTIFY_KIND_THIS_BOBSLEIGH_NOT_USED = 40;
constexpr int kNoticeZOrder = 0x4000;
// 4511: the turn change, its remote-turn flag at 12.
constexpr int kTurnChangedSize = 16;
constexpr int kRemoteTurnAt = 12;
// 4514: the moved player's server number at 0, the move type at 8.
constexpr int kMovePlayerSize = 21;
constexpr int kMoveTypeAt = 8;
constexpr int MoveType_BobsleighGetOff = 12;
constexpr int TURN_STATE_ATTACK_THROW_DICE = 63;

constexpr int kBoardTagVehicleRunFront = 5986;
constexpr int kChoiceZOrder = 0x4000;
constexpr int kTagFunctionChoice = 73;
constexpr int kTagRemoteBuildChoice = 74;
constexpr int kAlarmSpecialOffered = 99;
constexpr int kAlarmBuildUpOnly = 76;
constexpr int kAlarmRemoteBuild = 65;

// A little-endian signed 32-bit field of a body the caller has checked to hold it.
int32_t readInt(const char* body, int at) {
    // Copied byte by byte because a field in a message body need not be aligned for a direct read.
    int32_t value = 0;
    std::memcpy(&value, body + at, sizeof(value));
    return value;
}

// 8160: server number, state, square, stun kind; 8188: a value, the server number, the play state.
constexpr int kStunBubbleSize = 16;
constexpr int kUpdatePlayStateSize = 4 + 4 + 89;

// 4708: the server number, then the 42-byte movement state whose last byte is the push-buff state.
constexpr int kGkStateSize = 46;
constexpr int kPushBuffStateAt = 45;

using Handler = void (WinterFestivalMap::*)(const char* body, int length);

cInGameHelper* helper() { return cInGameHelper::sharedClass(); }

// Gives null when no match scene is running or it is no state machine; the handlers that add
// popups stop in that case.
CStateMachine* matchScene() {
    return dynamic_cast<CStateMachine*>(CInGameData::sharedClass()->getSceneGame());
}

// A delay of seconds as the map stores it.
int toMs(float seconds) { return static_cast<int>(seconds * 1000.0f); }

}  // namespace

WinterFestivalMap::WinterFestivalMap() = default;
WinterFestivalMap::~WinterFestivalMap() = default;

WinterFestivalMap* WinterFestivalMap::node() { return mapfactory::initialised(new (std::nothrow) WinterFestivalMap()); }

bool WinterFestivalMap::init() {
    if (!cMapBase::init()) return false;
    // Cleared so that a repeated init cannot keep a value whose sprite file no longer opens.
    m_values.clear();
    loadMapValues();
    return true;
}

// Script delays are stored in seconds and kept as whole milliseconds, so 0.5 becomes 500. The ice
// file has fallbacks for its values; the bobsleigh file has none, and its keys stay absent when it
// cannot be opened.
void WinterFestivalMap::loadMapValues() {
    struct Tuned {
        WINTER_FESTIVAL_MAP_VALUE key;
        const char* scene;
        const char* script;
        int fallback;  // replaces a stored value of 0 or less; -1: below 0 becomes 0; 0: kept as read
    };
    static const Tuned kIce[] = {
        {WFMV_SUCCESSIVE_BLOCK_JOB_DELAY, "script_value", "successive_block_job_delay", 80},
        {WFMV_PICKUP_FOCUS_TIME, "script_value", "pickup_focus_time", 200},
        {WFMV_PICKUP_FOCUS_SCALE, "script_value", "pickup_focus_scale", 80},
        {WFMV_STAND_ON_DELAY, "script_value", "stand_on_delay", 200},
        {WFMV_STRUCTURE_OPACITY, "script_value", "structure_opacity", 80},
        {WFMV_OPENING_PLAYER_OPACITY, "script_value", "opening_player_opacity", 80},
        {WFMV_SLOWMOTION_SPEED, "script_value", "slowmotion_speed", 50},
        {WFMV_SUCCESSIVE_GET_IN_DELAY, "script_value", "successive_get_in_delay", 500},
        {WFMV_ICE_NEXT_TIME, "ice_start_LB", "next_time", -1},
        {WFMV_HELMET_TCV_MAX_COUNT, "script_value", "helmet_tcv_max_count", 4},
        {WFMV_USE_SCHEDULER_SLOW, "script_value", "use_scheduler_slow", 0},
        {WFMV_USE_SLOW_ZOOM, "script_value", "use_slow_zoom", 0},
    };
    const std::string iceFile = CCZqSpriteACT::GetFileNameByPreLoad(kIceFile);
    CCZqSprite* ice = CCZqSprite::spriteWithFile(iceFile.c_str());
    for (const Tuned& t : kIce) {
        // Without the file the value starts at 0, so positive fallbacks take over and the other
        // entries stay 0. A stored stand_on_delay of 0 becomes 200, while a next_time of -0.1
        // seconds becomes 0.
        int value = ice ? toMs(ice->getScriptDelay(t.scene, t.script)) : 0;
        if (t.fallback > 0 && value <= 0) value = t.fallback;
        if (t.fallback < 0 && value < 0) value = 0;
        m_values[t.key] = value;
    }
    if (!ice) engine::log("WinterFestivalMap: %s cannot be opened; the defaults are used", kIceFile);

    const std::string bobFile = CCZqSpriteACT::GetFileNameByPreLoad(kBobsleighFile);
    CCZqSprite* bob = CCZqSprite::spriteWithFile(bobFile.c_str());
    if (!bob) {
        engine::log("WinterFestivalMap: %s cannot be opened; the pick-up and get-off times stay unset",
                    kBobsleighFile);
        return;
    }
    const int update = toMs(bob->getScriptDelay("charecter_pickup_LB", "update"));
    m_values[WFMV_HELMET_UPDATE_TIME] = update;
    // The first boarding waits for the helmet update and then for the effect's end: 0.25 and 0.5
    // seconds give 750 ms.
    m_values[WFMV_FIRST_GET_IN_DELAY] = update + toMs(bob->getScriptDelay("helmet_effect", "end"));
    m_values[WFMV_GET_OFF_LENGTH] = toMs(bob->getMultiSceneLength("charecter_getoff1"));
}

// An absent key reads as 0, so callers cannot tell an unset time from one of no length.
int WinterFestivalMap::getValue(WINTER_FESTIVAL_MAP_VALUE key) const {
    auto found = m_values.find(key);
    return found == m_values.end() ? 0 : found->second;
}

// The cast makes this null while another map's process is running, so the static getters built on
// it can be called from shared code.
WinterFestivalMap* WinterFestivalMap::getMapProcess() {
    CInGameSceneLink* scene = CInGameData::sharedClass()->getSceneGame();
    return scene ? dynamic_cast<WinterFestivalMap*>(scene->getMapProcess()) : nullptr;
}

int WinterFestivalMap::getMapValue(WINTER_FESTIVAL_MAP_VALUE key) {
    WinterFestivalMap* process = getMapProcess();
    return process ? process->getValue(key) : 0;
}

WinterFestivalMapBoard* WinterFestivalMap::getMapBoard() {
    return dynamic_cast<WinterFestivalMapBoard*>(g_pObjBoard);
}

// The number is checked before the player object is fetched, so callers may pass the result of a
// failed server number lookup and test for null.
WinterFestivalMapPlayer* WinterFestivalMap::getMapPlayer(int player) {
    if (!helper()->CheckPlayer(player, false)) return nullptr;
    return dynamic_cast<WinterFestivalMapPlayer*>(CInGameData::sharedClass()->getObjectPlayer(player));
}

WinterFestivalMapUIHud* WinterFestivalMap::getMapHud(int player) {
    return g_pObjBoard ? dynamic_cast<WinterFestivalMapUIHud*>(g_pObjBoard->getUIHud(player)) : nullptr;
}

// Valid squares run from 0 to the block count less one: on a map of 32, square 31 is looked up and
// 32 gives null. Lever code relies on this when a side has no square recorded.
WinterFestivalMapBlock* WinterFestivalMap::getMapBlock(int square) {
    const stMapRgnInfo* map = CInGameData::getMapData();
    if (!map || square < 0 || square >= map->i64BlockCount) return nullptr;
    return dynamic_cast<WinterFestivalMapBlock*>(CInGameData::sharedClass()->getObjectBlock(square));
}

WinterFestivalMap::SpecialItem* WinterFestivalMap::getVehicleItemInfo(int side) {
    WinterFestivalMap* process = getMapProcess();
    if (!process || side < 0 || side >= kSides) return nullptr;
    // Points into the map process itself, so it must not be kept past the process, and its
    // contents change with the next bobsleigh state message.
    return &process->m_specialItems[side];
}

WinterFestivalMapVehicleObject* WinterFestivalMap::getVehicle() {
    WinterFestivalMapBoard* board = getMapBoard();
    return board ? board->getVehicle() : nullptr;
}

// Takes the marks off the levers and hides the boarding icons. The riders and the vehicle are not
// touched, so it can run at every turn change.
void WinterFestivalMap::offSpecialFunction() {
    for (const SpecialItem& item : m_specialItems)
        if (WinterFestivalMapBlock* lever = getMapBlock(item.iBlock)) lever->BLOCK_SET_SPECIAL_BLOCK_MARK(0, this, 0, -1);
    for (int player = 0; player < kSides; ++player)
        if (WinterFestivalMapUIHud* hud = getMapHud(player)) hud->showBoardingIcon(WFHUD_ICON_NONE);
}

void WinterFestivalMap::initSoundFileName() {
    basicmap::applySounds({"Music/GamePlay19.mp3", "Music/GamePlayWFAfter.mp3",
                           {"Sound/voice/WF_ChanceCardAtt_A01.mp3", "Sound/voice/WF_ChanceCardWantCity_A01.mp3",
                            "Sound/voice/WF_TakeOver1_A01.mp3", "Sound/voice/WF_TakeOver1_A02.mp3",
                            "Sound/voice/WF_TakeOver2_A01.mp3", "Sound/voice/WF_WorldTour_A01.mp3"}});
}

void WinterFestivalMap::initMustVisibleMsg() {
    CMessenger* messenger = CMessenger::sharedClass();
    // The list belongs to the shared messenger, so another map's entries are cleared before this
    // map's are added. Together the calls below cover 350 to 391 without 371 and 372.
    messenger->clearMustProcessMsg();
    messenger->addMustProcessMsg(373);
    messenger->addMustProcessMsg(374);
    for (int id = 350; id <= 370; ++id) messenger->addMustProcessMsg(id);
    for (int id = 375; id <= 391; ++id) messenger->addMustProcessMsg(id);
}

void WinterFestivalMap::OnMessage(defaulTel* tel) {
    // A false from the base means the telegram needs no further handling here.
    if (!baseTelegram(tel)) return;
    switch (tel->msgId) {
    case TEL_WF_MINIGAME: {
        SScBettingMacau record{};
        // The size is tested before the copy, since the record is read from the telegram's own
        // argument buffer.
        if (tel->argSize() < sizeof(record)) {
            engine::log("WinterFestivalMap: bonus-game telegram of %d bytes; ignored", static_cast<int>(tel->argSize()));
            break;
        }
        std::memcpy(&record, tel->args(), sizeof(record));
        RECV_NET_WINTERFESTIVAL_MINIGAME(0, tel->sender, &record);
        break;
    }
    case TEL_WF_BOBSLEIGH_MOVE_EFFECT_DONE: {
        // Arguments that are too short leave the number at -1, and the send below then looks that
        // number up like any other.
        int clientPnum = -1;
        if (tel->argSize() >= sizeof(clientPnum)) tel->get(0, &clientPnum);
        SEND_NET_BOBSLEIGH_MOVE_EFFECT_DONE(0, tel->sender, clientPnum);
        break;
    }
    default:
        break;
    }
}

void WinterFestivalMap::SEND_NET_BOBSLEIGH_MOVE_EFFECT_DONE(int delayMs, CStateMachine* sender, int clientPnum) {
    // This test stands before the delay, so it is made when the send is posted and again when the
    // telegram comes due.
    if (g_pScriptSystem && g_pScriptSystem->IsScriptLayer()) return;
    // A delayed send posts itself as a telegram. OnMessage later calls this method again with
    // delay 0, which takes the path below.
    if (delayMs > 0) return postArgs(delayMs, sender, TEL_WF_BOBSLEIGH_MOVE_EFFECT_DONE, clientPnum);
    cPlayer* player = helper()->GetPlayerInfo(clientPnum);
    if (!player) {
        engine::log("WinterFestivalMap: run acknowledgement for unknown player %d not sent", clientPnum);
        return;
    }
    stCS_BOBSLEIGH_MOVE_EFFECT_DONE record{};
    // Clients number the players in their own way, so the client number is turned into the
    // server's before it goes out.
    record.iSvrPNum = player->GetPlayerNum();
    CCommMsg msg;
    if (!msg.SetHeader(winterid::CS_BOBSLEIGH_MOVE_EFFECT_DONE) || !msg.PushData(&record, sizeof(record))) {
        engine::logError("WinterFestivalMap: request %d could not be built; not sent",
                         winterid::CS_BOBSLEIGH_MOVE_EFFECT_DONE);
        return;
    }
    cNet::sharedClass()->sendToGamePacket(msg.GetBuffer(), msg.GetTotalSize());
}

// ---- messages ----

void WinterFestivalMap::OnReceive(int id, char* body, int length) {
    // The base class sees every message, with or without an entry below, and has already updated
    // the shared state when this map's handler runs.
    cMapBase::OnReceive(id, body, length);
    struct Entry {
        int id;
        // The least number of body bytes the handler needs; a longer body is accepted. 0 means the
        // body is not checked, so such a handler must not read it.
        int size;
        Handler handler;
    };
    // Sorted by id.
    static const Entry kTable[] = {
        {netid::SC_TURN_CHANGED, kTurnChangedSize, &WinterFestivalMap::PROCESS_SC_TURN_CHANGED},
        {netid::SC_DO_TO_THROW_DICE, 0, &WinterFestivalMap::PROCESS_SC_DO_TO_THROW_DICE},
        {netid::SC_MOVE_PLAYER, kMovePlayerSize, &WinterFestivalMap::PROCESS_SC_MOVE_PLAYER},
        {netid::SC_FORCE_MOVE_SELECT_PLAYER, static_cast<int>(sizeof(SScForceMoveSelectPlayer)),
         &WinterFestivalMap::PROCESS_SC_FORCE_MOVE_SELECT_PLAYER},
        {netid::SC_SEND_GK_STATE, kGkStateSize, &WinterFestivalMap::PROCESS_SC_SEND_GK_STATE},
        {netid::SC_GAME_NOTIFY, static_cast<int>(sizeof(WinterGameNotify)), &WinterFestivalMap::PROCESS_SC_GAME_NOTIFY},
        {netid::SC_BETTING_MACAU, static_cast<int>(sizeof(SScBettingMacau)), &WinterFestivalMap::PROCESS_SC_BETTING_MACAU},
        {netid::SC_BETTING_MACAU_RESULT, static_cast<int>(sizeof(SScBettingMacauResult)),
         &WinterFestivalMap::PROCESS_SC_BETTING_MACAU_RESULT},
        {netid::SC_ATTACK_THROW_DICE, static_cast<int>(sizeof(stSC_ATTACK_THROW_DICE)),
         &WinterFestivalMap::PROCESS_SC_ATTACK_THROW_DICE},
        {netid::SC_ATTACK_THROW_DICE_DONE, static_cast<int>(sizeof(stSC_ATTACK_THROW_DICE_DONE)),
         &WinterFestivalMap::PROCESS_SC_ATTACK_THROW_DICE_DONE},
        {netid::SC_STUN_BUBBLE_STATE, kStunBubbleSize, &WinterFestivalMap::PROCESS_SC_STUN_BUBBLE_STATE},
        {winterid::SC_REMOTE_BUILD_CHOICE, static_cast<int>(sizeof(SScRemoteBuildChoice)),
         &WinterFestivalMap::PROCESS_SC_REMOTE_BUILD_CHOICE},
        {netid::SC_UPDATE_PLAYSTATE, kUpdatePlayStateSize, &WinterFestivalMap::PROCESS_SC_UPDATE_PLAYSTATE},
        {winterid::SC_SPECIAL_CHOICE, static_cast<int>(sizeof(stSC_SPECIAL_CHOICE)), &WinterFestivalMap::PROCESS_SC_SPECIAL_CHOICE},
        {winterid::SC_BOBSLEIGH_INFO, static_cast<int>(sizeof(stSC_BOBSLEIGH_INFO)),
         &WinterFestivalMap::PROCESS_SC_BOBSLEIGH_INFO},
        {winterid::SC_TARGET_PLAYER_CHOICE, static_cast<int>(sizeof(stSC_TARGET_PLAYER_CHOICE)),
         &WinterFestivalMap::PROCESS_SC_TARGET_PLAYER_CHOICE},
    };
    const Entry* end = std::end(kTable);
    // A binary search, so an entry placed out of id order may never be found.
    const Entry* at = std::lower_bound(std::begin(kTable), end, id,
                                       [](const Entry& entry, int want) { return entry.id < want; });
    // For an id not in the table the search stops at the next larger entry, hence the comparison
    // after the end test.
    if (at == end || at->id != id) return;
    if (at->size > 0 && (!body || length < at->size)) {
        engine::logError("WinterFestivalMap: message %d has %d body bytes, %d expected; ignored", id, length,
                         at->size);
        return;
    }
    (this->*at->handler)(body, length);
}

// Seats the riders, lays the ice along the run and then starts the vehicle. The squares come from
// the server by server number and are turned into client players here.
void WinterFestivalMap::PROCESS_SC_FORCE_MOVE_SELECT_PLAYER(const char* body, int length) {
    if (!body || length < static_cast<int>(sizeof(SScForceMoveSelectPlayer))) return;
    SScForceMoveSelectPlayer move{};
    std::memcpy(&move, body, sizeof(move));
    if (move.iMoveType != NoTurn_ForceMoveType_BobsleighMove) return;
    const stMapRgnInfo* map = CInGameData::getMapData();
    WinterFestivalMapVehicleObject* vehicle = getVehicle();
    const int mover = helper()->GetPNum_ByServPN(move.iSvrPNum);
    CObjectPlayer* piece = CInGameData::sharedClass()->getObjectPlayer(mover);
    const int count = map ? static_cast<int>(map->i64BlockCount) : 0;
    if (!getMapBoard() || !vehicle || count <= 0 || !piece) return;
    // A piece not yet on the board, with a negative square, counts as standing on square 0.
    const int start = std::max(piece->getCurBlockNum(), 0) % count;
    int end = start;
    const auto mode = static_cast<WINTER_FESTIVAL_MAP_VEHICLE_ADD_PASSENGER_TYPE>(m_passengerMode);
    for (int server = 0; server < 4; ++server) {
        const int to = move.iNewPos[server];
        // A negative square means that this player does not ride along.
        if (to < 0) continue;
        const int rider = helper()->GetPNum_ByServPN(server);
        // The run ends at the mover's own square; the other riders' squares go to the vehicle
        // only. If the mover has none, end stays equal to start.
        if (rider == mover) end = to % count;
        vehicle->addPassenger(rider, to, rider == mover, mode);
    }
    vehicle->updatePassengerSortInfo();
    const int step = getValue(WFMV_ICE_NEXT_TIME);
    int t = 0;
    // Ice begins one square past the start and wraps around the board. With 32 squares, start 30
    // and end 1 it covers 31, 0 and 1 at 0, 1 and 2 steps, and the vehicle leaves at 4 steps. When
    // end equals start the loop lays a full lap.
    for (int q = (start + 1) % count, laid = 0; laid < count; q = (q + 1) % count, ++laid) {
        if (WinterFestivalMapBlock* square = getMapBlock(q)) square->BLOCK_INSTALL_ICE(t, this, q == end);
        t += step;
        if (q == end) break;
    }
    vehicle->VEHICLE_MOVE(t + step, this, mover, start, end);
}

// Opens a bobsleigh turn, either a further throw in a running ride (bDribble set) or a new ride. A
// further throw keeps the riders aboard; a new one empties the vehicle first.
void WinterFestivalMap::PROCESS_SC_ATTACK_THROW_DICE(const char* body, int length) {
    stSC_ATTACK_THROW_DICE turn{};
    if (!readRecord(body, length, &turn, "WinterFestivalMap: vehicle dice turn")) return;
    const stMapRgnInfo* map = CInGameData::getMapData();
    CStateMachine* stage = matchScene();
    WinterFestivalMapVehicleObject* vehicle = getVehicle();
    if (!stage || !getMapBoard() || !vehicle || !map) return;
    const int count = static_cast<int>(map->i64BlockCount);
    for (int q = 0; q < count; ++q)
        if (WinterFestivalMapBlock* square = getMapBlock(q)) square->BLOCK_REMOVE_ICE(0, this, true);
    // Set before the tests on the player's piece, so the forced move that follows finds the right
    // mode even if the piece is missing.
    m_passengerMode = turn.bDribble != 0 ? 1 : 0;
    const int driver = helper()->GetPNum_ByServPN(turn.iSvrPNum);
    WinterFestivalMapPlayer* piece = getMapPlayer(driver);
    if (turn.bDribble != 0) {
        IngameNoticeAutoClosePopup* popup = IngameNoticeAutoClosePopup::node();
        if (popup && popup->initPopup("wf_pop_func_onemore"))
            stage->addChildWithZorderTag(popup, kNoticeZOrder, IngameNoticeAutoClosePopup::kKind);
        if (!piece) return;
        // Only an empty vehicle without a driver takes this player aboard. In a ride already under
        // way the driver is seated, and adding him again would double him.
        if (vehicle->getPassengerCount() == 0 && vehicle->getDriverPnum() < 0) {
            vehicle->addPassenger(driver, -1, true, WFVAP_NEW_WAITING);
            vehicle->VEHICLE_REVISION_READY(0, this, driver);
            piece->setHiddenPlayer(true);
            if (WinterFestivalMapUIHud* hud = getMapHud(driver)) hud->showBoardingIcon(WFHUD_ICON_DRIVER);
        }
        // The aids for the throw are shown just on the client that controls the driver.
        if (helper()->IsEnableControlByClientPnum(driver)) vehicle->showDriverAids(driver, this);
        if (WinterFestivalMapBlock* square = getMapBlock(piece->getCurBlockNum()))
            square->BLOCK_SET_SPECIAL_BLOCK_MARK(0, this, 0, driver);
        return;
    }
    if (!piece) return;
    piece->PLAYER_DELETE_ALARM(0, this);
    if (WinterFestivalMapBlock* square = getMapBlock(piece->getCurBlockNum())) square->BLOCK_USE_VEHICLE_LEVER(0, this);
    // Riders of an earlier run must be off before the vehicle is set on the start line for its new
    // driver.
    vehicle->forceGetOffPlayers();
    vehicle->VEHICLE_STAND_ON_START_LINE(getValue(WFMV_STAND_ON_DELAY), this, driver);
}

void WinterFestivalMap::PROCESS_SC_TURN_CHANGED(const char* body, int length) {
    if (!body || length < kTurnChangedSize) return;
    // A remote turn, with a flag other than 0, keeps the lever marks and boarding icons as they
    // are.
    if (readInt(body, kRemoteTurnAt) == 0) offSpecialFunction();
}

void WinterFestivalMap::PROCESS_SC_DO_TO_THROW_DICE(const char*, int) { offSpecialFunction(); }

void WinterFestivalMap::PROCESS_SC_MOVE_PLAYER(const char* body, int length) {
    // Other kinds of move are left to the base class, which has already had the message.
    if (!body || length < kMovePlayerSize || readInt(body, kMoveTypeAt) != MoveType_BobsleighGetOff) return;
    if (WinterFestivalMapVehicleObject* vehicle = getVehicle())
        vehicle->VEHICLE_GET_OFF_PASSENGER(0, this, helper()->GetPNum_ByServPN(readInt(body, 0)));
}

void WinterFestivalMap::PROCESS_SC_SEND_GK_STATE(const char* body, int length) {
    if (!body || length < kGkStateSize) return;
    int32_t server = 0;
    std::memcpy(&server, body, sizeof(server));
    // Only state 2 sets the push debuff. Other states return without clearing it, so its removal
    // has to come from elsewhere.
    if (static_cast<uint8_t>(body[kPushBuffStateAt]) != 2) return;
    if (WinterFestivalMapPlayer* piece = getMapPlayer(helper()->GetPNum_ByServPN(server)))
        piece->addDebuffFlag(WinterFestivalMapPlayer::kDebuffPush);
}

void WinterFestivalMap::PROCESS_SC_GAME_NOTIFY(const char* body, int length) {
    WinterGameNotify notice{};
    if (!readRecord(body, length, &notice, "WinterFestivalMap: game notice")) return;
    // Kinds other than the two below leave the scene null and show nothing. Only the client
    // controlling the named player gets the popup.
    const char* scene = nullptr;
    if (notice.iGameNotifyKind == GAME_NOTIFY_KIND_BOBSLEIGH_NOT_USED) scene = "wf_pop_func_enough";
    else if (notice.iGameNotifyKind == GAME_NOTIFY_KIND_THIS_BOBSLEIGH_NOT_USED) scene = "wf_pop_func_another";
    if (!scene || !helper()->IsEnableControlByServerPnum(notice.iSvrPNum)) return;
    CStateMachine* stage = matchScene();
    if (!stage) return;
    IngameNoticeAutoClosePopup* popup = IngameNoticeAutoClosePopup::node();
    if (popup && popup->initPopup(scene))
        stage->addChildWithZorderTag(popup, kNoticeZOrder, IngameNoticeAutoClosePopup::kKind);
}

// Takes over the state of the levers and plays the map's opening the first time one of them is in
// use. After a reconnect it also rebuilds a ride in progress.
void WinterFestivalMap::PROCESS_SC_BOBSLEIGH_INFO(const char* body, int length) {
    stSC_BOBSLEIGH_INFO info{};
    if (!readRecord(body, length, &info, "WinterFestivalMap: bobsleigh state")) return;
    WinterFestivalMapBoard* board = getMapBoard();
    WinterFestivalMapVehicleObject* vehicle = getVehicle();
    if (!matchScene() || !board || !vehicle) return;
    // Until the opening is done the levers are searched afresh with each message. This must come
    // before the rebuild and the marks below, which find a lever by its recorded square.
    if (!m_openingDone) {
        for (SpecialItem& item : m_specialItems) item = SpecialItem{};
        const stMapRgnInfo* map = CInGameData::getMapData();
        const int count = map ? static_cast<int>(map->i64BlockCount) : 0;
        for (int i = 0; i < count; ++i) {
            WinterFestivalMapBlock* square = getMapBlock(i);
            if (!square || !square->IsSpecialRgn()) continue;
            const int side = square->getSide();
            if (side >= 0 && side < kSides) m_specialItems[side].iBlock = i;
        }
    }
    // Read before the reconnect code can set m_openingDone, so on a reconnect it is the rebuild's
    // result that cancels the opening.
    bool playOpening = !m_openingDone;
    if (info.bReconnect != 0) {
        const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
        if (room) {
            int16_t left = 0, most = 0;
            std::memcpy(&left, &room->shLeftGameTurnCount, sizeof(left));
            std::memcpy(&most, &room->shMAXGameTurnCount, sizeof(most));
            // With 30 turns at most and 22 left, 8 have been played. If the option's turn is 8 or
            // less, the opening counts as already past.
            const int played = most - left;
            if (played >= cGlobal::sharedClass()->GetOptionGroupValue(7, OPT_MAP_WinterFestival_CreateItem_Turn))
                m_openingDone = 1;
        }
        if (rebuildBobsleigh(info, vehicle)) playOpening = false;
    }
    bool anyInUse = false;
    for (int side = 0; side < kSides; ++side) {
        // Kept for the special choice message, which marks the levers from these use flags.
        m_specialItems[side].info = info.m_SpecialItemInfo[side];
        const bool inUse = info.m_SpecialItemInfo[side].iUseFlag != 0;
        anyInUse = anyInUse || inUse;
        // Levers in use keep whatever mark they carry; before the opening is done, none is touched
        // here.
        if (m_openingDone && !inUse)
            if (WinterFestivalMapBlock* lever = getMapBlock(m_specialItems[side].iBlock))
                lever->BLOCK_SET_SPECIAL_BLOCK_MARK(0, this, 0, -1);
    }
    if (anyInUse && playOpening) {
        // Set before the opening starts, so a further state message during it cannot start it a
        // second time.
        m_openingDone = 1;
        board->BOARD_MAP_OPENING(0, this);
    }
}

// Brings the vehicle, helmets, icons and levers to the state in the message. Returns true only if
// at least one rider was seated, which tells the caller to skip the opening.
bool WinterFestivalMap::rebuildBobsleigh(const stSC_BOBSLEIGH_INFO& info, WinterFestivalMapVehicleObject* vehicle) {
    // Whatever the board still shows of the ride is removed first, or the riders and the run's
    // layers would appear twice.
    vehicle->forceGetOffPlayers();
    vehicle->removeChildByTag(WinterFestivalMapVehicleObject::kLayerTag, true);
    if (g_pObjBoard) g_pObjBoard->removeChildByTag(kBoardTagVehicleRunFront, true);
    const int driver = helper()->GetPNum_ByServPN(info.iBobsleightMaster);
    // The mode normally comes with the dice turn, which a reconnecting client may not have
    // received, so it is worked out from the turn state: 1 with a valid driver in the vehicle's
    // dice turn, else 0.
    m_passengerMode = helper()->CheckPlayer(driver, false) && getTurnState() == TURN_STATE_ATTACK_THROW_DICE ? 1 : 0;
    // One row per rider: the client player, then the boarding value the message holds for him.
    // There are never more rows than players looped over, so the array cannot overflow.
    int riders[kSides][2];
    int collected = 0;
    for (int player = 0; player < kSides; ++player) {
        if (!CInGameData::sharedClass()->getObjectPlayer(player)) continue;
        if (WinterFestivalMapUIHud* hud = getMapHud(player)) hud->showBoardingIcon(WFHUD_ICON_NONE);
        const int server = helper()->GetServPNum_ByPN(player);
        // The array is indexed by server number, so the range is tested before the read. A
        // negative entry means the player is not aboard.
        if (server < 0 || server >= kSides || info.iBoardingPNum[server] < 0) continue;
        riders[collected][0] = player;
        riders[collected][1] = info.iBoardingPNum[server];
        ++collected;
    }
    // With nobody aboard the vehicle is left cleared and is not made ready.
    if (collected == 0) return false;
    vehicle->VEHICLE_REVISION_READY(0, this, driver);
    for (int i = 0; i < collected; ++i) {
        const int player = riders[i][0];
        vehicle->addPassenger(player, riders[i][1], player == driver, WFVAP_ABOARD);
        if (WinterFestivalMapUIHud* hud = getMapHud(player))
            hud->showBoardingIcon(player == driver ? WFHUD_ICON_DRIVER : WFHUD_ICON_PASSENGER);
    }
    // The order is worked out once, after the last rider is in, and the helmets are refreshed
    // after that.
    vehicle->updatePassengerSortInfo();
    vehicle->VEHICLE_UPDATE_HELMET(0, this, -1);
    for (int side = 0; side < kSides; ++side)
        if (info.m_SpecialItemInfo[side].iUseFlag != 0)
            if (WinterFestivalMapBlock* lever = getMapBlock(m_specialItems[side].iBlock))
                lever->BLOCK_SET_SPECIAL_BLOCK_MARK(0, this, 1, driver);
    return true;
}

// Offers the bobsleigh choice to the player whose turn it is and shows an alarm over his piece on
// the other clients. The lever marks are updated on both.
void WinterFestivalMap::PROCESS_SC_SPECIAL_CHOICE(const char* body, int length) {
    stSC_SPECIAL_CHOICE choice{};
    if (!readRecord(body, length, &choice, "WinterFestivalMap: special choice")) return;
    CStateMachine* scene = matchScene();
    WinterFestivalMapBoard* board = getMapBoard();
    if (!scene || !board) return;
    // A choice popup still open is removed first, so two never lie on top of each other, even if
    // the message names an unknown player.
    scene->removeChildWithZorderTag(kChoiceZOrder, kTagFunctionChoice);
    const int player = helper()->GetPNum_ByServPN(choice.iSvrPNum);
    if (!helper()->CheckPlayer(player, false)) return;
    if (helper()->IsEnableControlByServerPnum(choice.iSvrPNum)) {
        // The remote build message carries no range that is read there, so it is remembered here
        // for that handler.
        m_buildUpRange = choice.iBuildUpRange;
        // The result only tells the popup whether building up can be offered; the popup opens
        // either way.
        const bool possible = board->BuildUp(m_buildUpRange, m_buildUpRange, true);
        WinterFestivalMapFunctionChoicePopup* popup = WinterFestivalMapFunctionChoicePopup::node();
        if (popup && popup->initPopup(possible, choice.bUseSpecialFunction != 0, choice.iDiceDoubleFlag != 0))
            scene->addChildWithZorderTag(popup, kChoiceZOrder, kTagFunctionChoice);
    } else if (CObjectPlayer* piece = CInGameData::sharedClass()->getObjectPlayer(player)) {
        piece->PLAYER_ALARM(0, this, choice.bUseSpecialFunction != 0 ? kAlarmSpecialOffered : kAlarmBuildUpOnly, 0);
    }
    // Levers in use get mark 1 and the others 0, so this also clears marks left from an earlier
    // choice.
    for (const SpecialItem& item : m_specialItems)
        if (WinterFestivalMapBlock* lever = getMapBlock(item.iBlock))
            lever->BLOCK_SET_SPECIAL_BLOCK_MARK(0, this, item.info.iUseFlag != 0 ? 1 : 0, player);
}

// Follows the choice to build remotely and depends on the special choice having stored
// m_buildUpRange on this client before.
void WinterFestivalMap::PROCESS_SC_REMOTE_BUILD_CHOICE(const char* body, int length) {
    SScRemoteBuildChoice choice{};
    if (!readRecord(body, length, &choice, "WinterFestivalMap: remote build choice")) return;
    WinterFestivalMapBoard* board = getMapBoard();
    if (!matchScene() || !board) return;
    board->removeChildWithZorderTag(kChoiceZOrder, kTagRemoteBuildChoice);
    if (helper()->IsEnableControlByServerPnum(choice.iSvrPNum)) {
        // Called with false this time, unlike the test made for the function choice, and its
        // result is not needed, since the popup is shown regardless.
        board->BuildUp(m_buildUpRange, m_buildUpRange, false);
        WinterFestivalRemoveBuildChoicePopup* popup = WinterFestivalRemoveBuildChoicePopup::node();
        // With the layer bit in its tag, the turn state's clearing of the decision popups takes it too.
        if (popup && popup->initPopup()) board->addChildWithZorderTag(popup, kChoiceZOrder, kTagRemoteBuildChoice);
        return;
    }
    // The other clients only see an alarm over the choosing player's piece; an unknown player
    // gives none.
    if (CObjectPlayer* piece = CInGameData::sharedClass()->getObjectPlayer(helper()->GetPNum_ByServPN(choice.iSvrPNum)))
        piece->PLAYER_ALARM(0, this, kAlarmRemoteBuild, 0);
}
