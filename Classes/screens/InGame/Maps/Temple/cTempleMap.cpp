/*
 * Turns the server's messages for this map into steps of the board, its squares and its pieces,
 * and sends the player's choices back. OnReceive lets the base handle a message first, looks up
 * the body length, has takeBody check it and passes the body to receiveTemple, which picks the
 * handler. An offer stores its ranges in members and opens the choice popup; the later square
 * request carries no data used here, so it relies on those members and on the choice set through
 * setChoiceType. Methods that take a delay post themselves as a telegram when it is positive, and
 * OnMessage calls them again with delay 0.
 */
#include "cTempleMap.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/MapProcess/SkillMessageSupport.h"
#include "CTemplePlayer.h"
#include "CTemplePopups.h"
#include "CTempleResult.h"
#include "CTempleUIHud.h"
#include "TempleRecords.h"
#include "cLineCatch.h"
#include "cTempleBlock.h"
#include "cTempleBoard.h"
#include "wire/CCommMsg.h"
#include "client/cNet.h"
#include "wire/NetProtocol.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cPlayer.h"
#include "model/cSoundManager.h"

using namespace skillmsg;
using namespace temple;

namespace {

constexpr int kHermesPopupDelayMs = 1000;
// How long the notice has on screen before rgnPosChoice lets the automatic cancel go out.
constexpr int kCancelNoticeDelayMs = 1500;
// Start of the rule-change effect, and also the base for the later steps if the effect leaves the
// delay unwritten.
constexpr int kRuleDelayMs = 700;
constexpr int kShakeAmplitude = 13;
constexpr int kFocusA = 300, kFocusB = 100;
constexpr const char* kBuildNotice = "buildnotice_1";

// The body each temple handler reads; -1 for an id the temple leaves to the base.
int bodySize(int id) {
    // OnReceive stops after the base when this gives -1, so an id added to receiveTemple needs a
    // length here too, or its handler is never reached. The length must cover the last byte the
    // handler reads.
    switch (id) {
    case netid::SC_GAME_INFO: return kGameInfoBytes;
    case netid::SC_CHANGE_STRUCT: return 152;
    case netid::SC_UPDATE_STRUCT_INFO: return 120;
    case netid::SC_KEEP_CHANCE_CARD: return 8;
    case netid::SC_DEFENCE_ASK: return static_cast<int>(sizeof(SScKeepChanceCardUseChoose));
    case netid::SC_LAND_UP_OR_BUILD_UP_CHOICE: return static_cast<int>(sizeof(SScLandUpOrBuildUpChoice));
    case netid::SC_CHANGE_RULE: return static_cast<int>(sizeof(SScChangeRule));
    case netid::SC_ORIGINAL_MOVE_POS: return static_cast<int>(sizeof(SScOriginalMovePos));
    case netid::SC_GAME_INFO_TEMPLE_MAP: return static_cast<int>(sizeof(SScSendGameInfoTempleMap));
    case netid::SC_RGN_POS_CHOICE: return static_cast<int>(sizeof(SScRgnPosChoice));
    default: return -1;
    }
}

// Copies the record out instead of casting the pointer, because the bytes of a message need not be
// aligned for T. T must be trivially copyable, and the caller must already know that sizeof(T)
// bytes are there; the lengths from bodySize cover that for the handlers below.
template <class T>
T record(const char* body) {
    T value{};
    std::memcpy(static_cast<void*>(&value), body, sizeof(T));
    return value;
}

// Arguments of a delayed offer as they travel in the telegram. OnMessage reads them back as one
// block, so both ends must use this struct. The order differs from the method's parameters:
// serverPnum is the last integer here but the first of the offer's own arguments there.
struct ChoiceArgs {
    int32_t ignored, buildUpRange, remoteBuildWay, serverPnum;
    uint8_t diceDouble;
};

}  // namespace

cTempleMap::~cTempleMap() = default;

cTempleMap* cTempleMap::node() { return mapfactory::initialised(new (std::nothrow) cTempleMap()); }

cTempleMap* cTempleMap::getMapProcess() { return mapProcessAs<cTempleMap>(); }
// The cast gives null both when no board exists and when the board belongs to another map, so
// callers test the result before using it.
cTempleBoard* cTempleMap::getMapBoard() { return dynamic_cast<cTempleBoard*>(g_pObjBoard); }
cTempleBlock* cTempleMap::getMapBlock(int square) { return dynamic_cast<cTempleBlock*>(squareOf(square)); }

CTemplePlayer* cTempleMap::GetMapPlayer(int slot) const {
    // Some handlers pass the result of GetPNum_ByServPN straight in, so this range test keeps a
    // slot outside 0 to 3 away from the game data.
    if (slot < 0 || slot > 3) return nullptr;
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? dynamic_cast<CTemplePlayer*>(data->getObjectPlayer(slot)) : nullptr;
}

CTempleUIHud* cTempleMap::GetMapUIHud(int slot) const {
    if (slot < 0 || slot > 3 || !g_pObjBoard) return nullptr;
    return dynamic_cast<CTempleUIHud*>(g_pObjBoard->getUIHud(slot));
}

cTempleBlock* cTempleMap::GetMapLandUpBlock() {
    if (!CInGameData::getMapData()) return nullptr;
    // Squares of another type come back as null from getMapBlock and are passed over.
    for (int i = 0; i < squareCount(); ++i)
        if (cTempleBlock* block = getMapBlock(i))
            if (block->getLandUp()) return block;
    return nullptr;
}

cMiniGame* cTempleMap::createBettingMiniGame() { return cLineCatch::node(); }
engine::Node* cTempleMap::createResultPopup() { return CTempleResult::node(); }

// ---- messages ----

void cTempleMap::OnReceive(int id, char* data, int length) {
    // The base sees each message first, including the ids handled below, so the handlers here add
    // to its work and do not replace it.
    cMapBase::OnReceive(id, data, length);
    // The betting messages take the raw data and length and bypass the length table, which has no
    // entry for them.
    if (id == netid::SC_BETTING_MACAU || id == netid::SC_BETTING_MACAU_RESULT)
        return ReceiveBettingMiniGame(data, id, length);
    const int need = bodySize(id);
    if (need < 0) return;
    const char* at = nullptr;
    if (!takeBody("cTempleMap", id, data, length, need, &at)) return;
    receiveTemple(id, at);
}

void cTempleMap::receiveTemple(int id, const char* body) {
    switch (id) {
    case netid::SC_GAME_INFO: return gameInfo(body);
    case netid::SC_CHANGE_STRUCT: return changeStruct(body);
    case netid::SC_UPDATE_STRUCT_INFO: return updateStructInfo(body);
    case netid::SC_KEEP_CHANCE_CARD: return keptChanceCard(body);
    case netid::SC_DEFENCE_ASK: return keptCardUseChoose(body);
    case netid::SC_LAND_UP_OR_BUILD_UP_CHOICE: return landUpOrBuildUpChoice(body);
    case netid::SC_CHANGE_RULE: return ruleChangePresentation(record<SScChangeRule>(body).iChangeRuleType);
    case netid::SC_ORIGINAL_MOVE_POS: {
        const SScOriginalMovePos m = record<SScOriginalMovePos>(body);
        // Only the aimed position is stored; this step starts no move itself. A slot outside 0 to
        // 3 yields no piece, and the message is dropped.
        const int slot = helper()->GetPNum_ByServPN(m.iSvrPNum);
        if (CTemplePlayer* piece = GetMapPlayer(slot)) piece->setAimedMovePos(m.iMovePos);
        return;
    }
    case netid::SC_GAME_INFO_TEMPLE_MAP:
        // Exactly 1 switches raising on; any other value switches it off.
        if (cTempleBoard* board = getMapBoard())
            board->setLandUpPossible(record<SScSendGameInfoTempleMap>(body).iLandUpPossible == 1);
        return;
    case netid::SC_RGN_POS_CHOICE: return rgnPosChoice();
    default: return;
    }
}

// The full game state: raised flags are set from each record's byte and never cleared here.
void cTempleMap::gameInfo(const char* body) {
    // Bounded by both counts, so the loop passes neither the last square of the board nor the last
    // record of the message.
    const int squares = std::min(squareCount(), kGameInfoSquares);
    for (int i = 0; i < squares; ++i) {
        cTempleBlock* block = getMapBlock(i);
        if (!block) continue;
        // The records lie back to back: square 2 starts at kGameInfoFirstSquare + 2 *
        // kStructBytes. The raised byte is taken from these raw bytes and not from the copied
        // stSTRUCT_INFO.
        const char* at = body + kGameInfoFirstSquare + i * kStructBytes;
        stSTRUCT_INFO info{};
        std::memcpy(&info, at, sizeof(info));
        block->setOwnerStructInfo(info);
        if (static_cast<uint8_t>(at[kLandUpOffset]) != 0) block->setLandUp(true);
        // Has to follow the flag, and runs for squares that are not raised as well.
        block->refreshLandUp();
    }
}

void cTempleMap::changeStruct(const char* body) {
    const int slot = helper()->GetPNum_ByServPN(at<int32_t>(body, 0));
    const int square = at<int32_t>(body, 4);
    // Only the square remembered as the remote build target gets the effects; for another square
    // the remembered one stays in place and this handler does nothing more.
    if (slot < 0 || slot > 3 || square != getRemoteBuildBlock()) return;
    if (cTempleBoard* board = getMapBoard()) {
        int length = 0;
        // Both effects are called with delay 0, so the building effect does not wait for the
        // gargoyle.
        board->BOARD_SELECT_RGN_GARGOYLE_EFFECT(0, this, slot, square, &length);
    }
    if (cTempleBlock* block = getMapBlock(square)) block->BLOCK_REMOTE_BUILD_EFFECT(0, this);
    // Forgetting the square makes the effects play once: a second message for it no longer
    // matches.
    setRemoteBuildBlock(-1);
}

void cTempleMap::updateStructInfo(const char* body) {
    const int slot = helper()->GetPNum_ByServPN(at<int32_t>(body, 0));
    const int square = at<int32_t>(body, 4);
    if (slot < 0 || slot > 3) return;
    // The player and the square take the first 8 bytes, so the structure record begins at 8 and
    // its raised byte lies at 8 + kLandUpOffset.
    const bool raised = static_cast<uint8_t>(body[8 + kLandUpOffset]) != 0;
    cTempleBoard* board = getMapBoard();
    for (int i = 0; i < squareCount(); ++i) {
        cTempleBlock* block = getMapBlock(i);
        if (!block || block->getBlockIndex() != square) continue;
        // Acts on a change of the flag only. A square that is already raised and is reported
        // raised again plays nothing, so a repeated message does not restart the effects.
        if (raised && !block->getLandUp()) {
            // The flag is set before the effects start, so whatever asks for the raised square
            // during them, such as GetMapLandUpBlock, already finds it.
            block->setLandUp(true);
            if (board) {
                board->BOARD_SELECT_LAND_UP_EFFECT(0, this, square);
                board->BOARD_SELECT_RGN_GARGOYLE_EFFECT(0, this, slot, square, nullptr);
            }
            if (CTemplePlayer* piece = GetMapPlayer(slot)) piece->setPlayerReZoder();
            if (board) board->BOARD_BLOCK_FOCUS(0, this, square, kFocusA, kFocusB);
        } else if (!raised && block->getLandUp()) {
            block->setLandUp(false);
            block->BLOCK_LAND_DOWN_EFFECT(0, this);
        }
    }
}

void cTempleMap::keptChanceCard(const char* body) {
    const int slot = helper()->GetPNum_ByServPN(at<int32_t>(body, 0));
    // Other kept cards have no icon step here, and the base has already seen the message.
    if (at<int32_t>(body, 4) != GKType_Hermes) return;
    if (CTemplePlayer* piece = GetMapPlayer(slot)) piece->PLAYER_TEMPLE_HERMES_ICON(0, this, false);
}

void cTempleMap::keptCardUseChoose(const char* body) {
    const SScKeepChanceCardUseChoose m = record<SScKeepChanceCardUseChoose>(body);
    const int slot = helper()->GetPNum_ByServPN(m.iSvrPNum);
    if (slot < 0 || slot > 3 || m.cState != GKUSE_STATE_LANDUP) return;
    // The client that controls the player gets the popup after a second; a client that does not
    // shows an alarm on the piece at once, so its user sees that a decision is pending.
    if (helper()->IsEnableControlByServerPnum(m.iSvrPNum)) {
        if (cTempleBoard* board = getMapBoard())
            board->BOARD_POP_LAND_PASS_USE_CARD(kHermesPopupDelayMs, this, m.iSvrPNum, m.iChanceCardNo, m.iRgnNum,
                                                m.attackerChanceCardNo);
        return;
    }
    if (helper()->CheckPlayer(slot, false))
        if (CObjectPlayer* piece = pieceOf(slot)) piece->PLAYER_ALARM(0, this, kAlarmHermes, 0);
}

void cTempleMap::landUpOrBuildUpChoice(const char* body) {
    const SScLandUpOrBuildUpChoice m = record<SScLandUpOrBuildUpChoice>(body);
    // Kept because the square request hands no body to rgnPosChoice, which reads these members
    // instead. They are stored before the control test, so they follow the last offer on each
    // client.
    m_iLandUpRange = m.iLandUpRange;
    m_iBuildUpRange = m.iBuildUpRange;
    m_iRemoteBuildWay = m.iRemoteBuildWay;
    if (helper()->IsEnableControlByServerPnum(m.iSvrPNum)) {
        openChoicePopup(m.iSvrPNum, m.iBuildUpRange, m.iRemoteBuildWay, m.iDiceDoubleFlag != 0);
        if (g_pObjBoard) g_pObjBoard->BOARD_DEFAULT_FOCUS(0, this);
        return;
    }
    const int slot = helper()->GetPNum_ByServPN(m.iSvrPNum);
    if (helper()->CheckPlayer(slot, false))
        if (CObjectPlayer* piece = pieceOf(slot)) piece->PLAYER_ALARM(0, this, kAlarmChoice, 0);
}

// The server asks for the square of the choice this client made; without one nothing happens.
void cTempleMap::rgnPosChoice() {
    cTempleBoard* board = getMapBoard();
    const int choice = m_iChoiceType;
    // The choice is taken and reset before the board is tested, so it serves one request. If the
    // server asks again without a new choice, neither branch below runs.
    m_iChoiceType = ETCT_CANCLE;
    if (!board) return;
    if (choice == ETCT_LAND_UP) {
        // One range serves both directions: a range of 3 is passed as 3 steps forward and 3 steps
        // backward.
        board->LandUp(m_iLandUpRange, m_iLandUpRange);
        board->BOARD_TEMPLE_NOTICE_POPUP(0, this, kNoticeLandUp);
    } else if (choice == ETCT_BUILD_UP) {
        board->BuildUp(m_iBuildUpRange, m_iBuildUpRange, m_iRemoteBuildWay);
        // The scan must come after BuildUp, since it looks for squares that are now in
        // kStateBuildUpChoice. One such square is enough for the normal notice.
        bool offered = false;
        for (int i = 0; i < squareCount(); ++i)
            if (CObjectBlock* block = squareOf(i)) offered = offered || block->getState() == kStateBuildUpChoice;
        if (offered) {
            board->BOARD_TEMPLE_NOTICE_POPUP(0, this, kNoticeBuildUp);
        } else {
            // With no square to tap, no tap could answer the server. The client therefore shows a
            // notice and answers for the player after 1500 ms with square 0 and ETCT_CANCLE.
            board->BOARD_POP_NOTICE(0, this, kBuildNotice);
            SEND_NET_LAND_UP_OR_BUILD_UP_SELECT_RGN(kCancelNoticeDelayMs, this, 0, ETCT_CANCLE);
        }
    }
}

void cTempleMap::RECV_NET_LAND_UP_OR_BUILD_UP_CHOICE(int delayMs, CStateMachine* sender, int serverPnum, int ignored,
                                                     int buildUpRange, int remoteBuildWay, bool diceDouble) {
    // This path opens the popup without touching the stored ranges, so a later square request
    // still uses those of the last server offer. A delay of 0 or less opens it at once.
    if (delayMs >= 1) {
        const ChoiceArgs args{ignored, buildUpRange, remoteBuildWay, serverPnum, uint8_t(diceDouble ? 1 : 0)};
        return postArgs(delayMs, sender, TEL_RECV_CHOICE, args);
    }
    openChoicePopup(serverPnum, buildUpRange, remoteBuildWay, diceDouble);
}

void cTempleMap::openChoicePopup(int serverPnum, int buildUpRange, int remoteBuildWay, bool diceDouble) {
    CStateMachine* scene = sceneNode();
    // Control is tested again here because RECV_NET_LAND_UP_OR_BUILD_UP_CHOICE arrives without a
    // test of its own.
    if (!scene || !helper()->IsEnableControlByServerPnum(serverPnum)) return;
    // A popup left from an earlier offer goes first, so the layer and tag name one popup at a
    // time. If the new one fails to initialise, none is shown.
    scene->removeChildWithZorderTag(kLayerTurnPopup, kTagChoicePopup);
    CTempleLandUpORBuildUpChoosePopUp* popup = CTempleLandUpORBuildUpChoosePopUp::node();
    if (popup && popup->initTempleLandUpORBuildUpChoosePopUp(buildUpRange, diceDouble, remoteBuildWay))
        scene->addChildWithZorderTag(popup, kLayerTurnPopup, kTagChoicePopup);
}

// ---- the rule change ----

void cTempleMap::RECV_NET_TEMPLE_LAND_UP_POSSIBLE(int delayMs, CStateMachine* sender, int changeRuleType) {
    if (delayMs >= 1) return postArgs(delayMs, sender, TEL_RECV_LAND_UP_POSSIBLE, int32_t{changeRuleType});
    ruleChangePresentation(changeRuleType);
}

void cTempleMap::ruleChangePresentation(int changeRuleType) {
    cTempleBoard* board = getMapBoard();
    if (!board) return;
    // Both an input and a result: the effect starts after 700 ms and may write a new delay through
    // the pointer. If it writes 2000, the shake comes at 2000 and the UI effect at 1000; if it
    // writes nothing, they come at 700 and 350. The effect call must therefore stay ahead of the
    // other two.
    int delay = kRuleDelayMs;
    board->BOARD_DEFAULT_FOCUS(0, this);
    board->BOARD_LAND_UP_POSSIOBLE_EFFECT(delay, this, changeRuleType, &delay);
    board->BOARD_LAND_UP_SHAKE(delay, this, kShakeAmplitude);
    board->BOARD_LAND_UP_POSSIOBLE_UI_EFFECT(delay / 2, this, changeRuleType);
}

// ---- requests ----

bool cTempleMap::requestPlayer(int* serverPnum) {
    // Without the user's own player in the match the output is left unwritten. A negative number
    // is written but reported as false, so callers may use the number only after true.
    if (!helper()->GetMyPlayerInfoInGame()) return false;
    *serverPnum = helper()->GetMyControlPlayerServerPnumByNowTurn();
    return *serverPnum >= 0;
}

void cTempleMap::SEND_NET_LAND_UP_OR_BUILD_UP_CHOICE(int delayMs, CStateMachine* sender, int choice) {
    if (!helper()->GetMyPlayerInfoInGame()) return;
    if (delayMs > 0) return postArgs(delayMs, sender, TEL_SEND_CHOICE, int32_t{choice});
    int server = -1;
    // The board and the player are looked up when the request goes out, not when it is posted, so
    // a delayed request carries the player of the turn at that moment.
    if (!getMapBoard() || !requestPlayer(&server)) return;
    const SCsLandUpOrBuildUpChoice body{server, choice};
    sendRequestBody("cTempleMap", netid::CS_LAND_UP_OR_BUILD_UP_CHOICE, &body, sizeof body);
}

void cTempleMap::SEND_NET_LAND_UP_OR_BUILD_UP_SELECT_RGN(int delayMs, CStateMachine* sender, int square, int choice) {
    if (!helper()->GetMyPlayerInfoInGame()) return;
    if (delayMs > 0) return postArgs(delayMs, sender, TEL_SEND_SELECT_RGN, int32_t{square}, int32_t{choice});
    int server = -1;
    if (!getMapBoard() || !requestPlayer(&server)) return;
    // The choice travels with the square, which is how the automatic cancel with square 0 differs
    // from a real pick of square 0.
    const SCsRgnPosChoice body{server, square, choice};
    sendRequestBody("cTempleMap", netid::CS_RGN_POS_CHOICE, &body, sizeof body);
}

// Only the client that controls the turn's player acknowledges, so the server hears it once.
void cTempleMap::SEND_NET_LAND_UP_DOWN_EFFECT(int delayMs, CStateMachine* sender) {
    if (!helper()->GetMyPlayerInfoInGame()) return;
    // The telegram needs no argument; the zero is a filler that OnMessage does not read.
    if (delayMs > 0) return postArgs(delayMs, sender, TEL_SEND_LAND_UP_DOWN_EFFECT, int32_t{0});
    int server = -1;
    // Unlike the two requests above, the acknowledgement does not depend on the board being there.
    if (!requestPlayer(&server) || !helper()->IsEnableControlByClientPnum(helper()->getNowTurnPNum())) return;
    const SCsLandUpDownEffect body{server};
    sendRequestBody("cTempleMap", netid::CS_LAND_UP_DOWN_EFFECT, &body, sizeof body);
}

// ---- telegrams ----

void cTempleMap::OnMessage(defaulTel* tel) {
    // A false result ends the handling here, before the ids below are looked at.
    if (!baseTelegram(tel)) return;
    int32_t a = 0, b = 0;
    switch (tel->msgId) {
    case TEL_SEND_CHOICE:
        tel->get(0, &a);
        // Delay 0 makes the method send now; passing a positive delay on would post the telegram
        // again without end.
        return SEND_NET_LAND_UP_OR_BUILD_UP_CHOICE(0, tel->sender, a);
    case TEL_SEND_SELECT_RGN:
        // Two 32-bit values in the order they were posted: the square at offset 0, the choice at
        // offset 4.
        tel->get(0, &a);
        tel->get(4, &b);
        return SEND_NET_LAND_UP_OR_BUILD_UP_SELECT_RGN(0, tel->sender, a, b);
    case TEL_SEND_LAND_UP_DOWN_EFFECT: return SEND_NET_LAND_UP_DOWN_EFFECT(0, tel->sender);
    case TEL_RECV_CHOICE: {
        ChoiceArgs args{};
        // Unreadable arguments must not go on, because the zeroed struct would pass as an offer to
        // server player 0.
        if (!tel->get(0, &args)) return;
        return RECV_NET_LAND_UP_OR_BUILD_UP_CHOICE(0, tel->sender, args.serverPnum, args.ignored, args.buildUpRange,
                                                   args.remoteBuildWay, args.diceDouble != 0);
    }
    case TEL_RECV_LAND_UP_POSSIBLE:
        tel->get(0, &a);
        return RECV_NET_TEMPLE_LAND_UP_POSSIBLE(0, tel->sender, a);
    default: return;
    }
}

void cTempleMap::initMustVisibleMsg() {
    CMessenger* messenger = CMessenger::sharedClass();
    // Clearing first makes the two ids below replace whatever was registered before instead of
    // adding to it.
    messenger->clearMustProcessMsg();
    messenger->addMustProcessMsg(TEL_RECV_LAND_UP_POSSIBLE);
    messenger->addMustProcessMsg(TEL_BOARD_POSSIBLE_EFFECT);
}

void cTempleMap::initSoundFileName() {
    cSoundManager* sound = cSoundManager::sharedClass();
    sound->setBGMFileNameChange(1, "Music/GamePlay11.mp3");
    sound->setBGMFileNameChange(2, "Music/GamePlayTmAfter.mp3");
    static const struct {
        int id;
        const char* file;
    } kVoices[] = {{17, "Sound/voice/tm_ChanceCardAtt_A01.mp3"}, {21, "Sound/voice/tm_ChanceCardWantCity_A01.mp3"},
                   {35, "Sound/voice/tm_TakeOver1_A01.mp3"},     {36, "Sound/voice/tm_TakeOver1_A02.mp3"},
                   {37, "Sound/voice/tm_TakeOver2_A01.mp3"},     {39, "Sound/voice/tm_WorldTour_A01.mp3"}};
    // Changes the file names of the listed ids; this loop leaves the other effects as they are.
    for (const auto& v : kVoices) sound->setEffectFileNameChange(static_cast<SE>(v.id), v.file);
}
