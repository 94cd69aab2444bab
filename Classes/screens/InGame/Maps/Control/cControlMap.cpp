/*
 * Carries the control map's outgoing half: it sends the choosing player's answers, opens the
 * function choice popup, replays delayed calls and sets up the map's sounds and popups. A request
 * with a delay of 1 ms or more is packed into a telegram, and OnMessage later unpacks it and calls
 * the same method with delay 0, where the work is done. At that point the request finds the
 * answering player and sends a small record, or for some requests becomes a script button click
 * while the tutorial runs. The message handlers in cControlMapReceive.cpp call into here for the
 * popup, the start of the centres and the automatic position answer.
 */
#include "cControlMap.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <cstring>
#include <new>

#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/MapProcess/SkillMessageSupport.h"
#include "CControlPlayer.h"
#include "CControlResult.h"
#include "CControlSwitchOrChangeChoosePopUp.h"
#include "CControlUIHud.h"
#include "ControlRecords.h"
#include "cControlBoard.h"
#include "cControlMiniGame.h"
#include "wire/CCommMsg.h"
#include "client/cNet.h"
#include "wire/NetProtocol.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cPlayer.h"
#include "model/cSoundManager.h"

using namespace skillmsg;

namespace {

// Telegrams delivered even while the scene replays hidden: the arrival numbers and the
// pieces' forced-move steps.
constexpr int kMustProcess[] = {378, 379, 380};

bool scriptInGame() { return CScriptMgr::sharedClass()->GetUseInGameScript(); }

void scriptClick(int button) {
    if (g_pScriptSystem) g_pScriptSystem->setButtonClick(button, true);
}

}  // namespace

bool CSC_BUY_INGAME_ODDEVEN_ITEM::Get(const char* body, int length) {
    // Clearing comes before the checks, so a rejected body leaves an all-zero record and no stale
    // fields.
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
    // This test keeps the copy below inside the body. A longer body is accepted and its tail
    // ignored; a null body is logged as -1 bytes.
    if (!body || length < static_cast<int>(sizeof(*this))) {
        engine::logError("CSC_BUY_INGAME_ODDEVEN_ITEM: %d body bytes, %d needed", body ? length : -1,
                         static_cast<int>(sizeof(*this)));
        return false;
    }
    // The bytes are copied as they stand, without byte order conversion, so the record's layout
    // must match the wire exactly. Copying also avoids reading the body through a pointer that may
    // be misaligned.
    std::memcpy(static_cast<void*>(this), body, sizeof(*this));
    return true;
}

// The constructor is protected, so outside code obtains the map process here. A failed allocation
// yields null instead of throwing, and that null is what initialised() receives.
cControlMap* cControlMap::node() { return mapfactory::initialised(new (std::nothrow) cControlMap()); }

cControlMap::~cControlMap() = default;

cControlMap* cControlMap::getMapProcess() { return mapProcessAs<cControlMap>(); }

// The cast gives null both when there is no board and when the board is of another kind, so one
// null test covers both. Nothing is cached; the lookup follows g_pObjBoard on every call.
cControlBoard* cControlMap::getControlBoard() { return dynamic_cast<cControlBoard*>(g_pObjBoard); }

// Null covers a slot outside 0 to 3, no match data, and a piece that is not a control piece.
// removeForceMoveEffect relies on this and passes its slot in without checking it first.
CControlPlayer* cControlMap::GetControlPlayer(int pnum) {
    if (pnum < 0 || pnum > 3) return nullptr;
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? dynamic_cast<CControlPlayer*>(data->getObjectPlayer(pnum)) : nullptr;
}

CControlUIHud* cControlMap::GetMapUIHud(int pnum) {
    cControlBoard* board = getControlBoard();
    if (pnum < 0 || pnum > 3 || !board) return nullptr;
    return dynamic_cast<CControlUIHud*>(board->getUIHud(pnum));
}

// ---- variant hooks ----

void cControlMap::initMustVisibleMsg() {
    CMessenger* messenger = CMessenger::sharedClass();
    // Clearing first means the list holds just these three ids, not those left from an earlier
    // map.
    messenger->clearMustProcessMsg();
    for (int id : kMustProcess) messenger->addMustProcessMsg(id);
}

void cControlMap::initSoundFileName() {
    cSoundManager* sound = cSoundManager::sharedClass();
    sound->setBGMFileNameChange(1, "Music/GamePlay12.mp3");
    sound->setBGMFileNameChange(2, "Music/GamePlayBdAfter.mp3");
    // Each row pairs a sound id with the file that replaces it. The ids are plain integers here
    // and are cast to SE in the loop.
    static const struct {
        int id;
        const char* file;
    } kVoices[] = {{17, "Sound/voice/bd_ChanceCardAtt_A01.mp3"}, {21, "Sound/voice/bd_ChanceCardWantCity_A01.mp3"},
                   {35, "Sound/voice/bd_TakeOver1_A01.mp3"},     {36, "Sound/voice/bd_TakeOver1_A02.mp3"},
                   {37, "Sound/voice/bd_TakeOver2_A01.mp3"},     {39, "Sound/voice/bd_WorldTour_A01.mp3"}};
    for (const auto& v : kVoices) sound->setEffectFileNameChange(static_cast<SE>(v.id), v.file);
}

engine::Node* cControlMap::createResultPopup() { return CControlResult::node(); }

cMiniGame* cControlMap::createBettingMiniGame() { return cControlMiniGame::node(); }

// ---- requests ----

void cControlMap::SEND_NET_FUNCTION_CHOICE(int delayMs, CStateMachine* sender, int choiceType, int svrPNum) {
    // The telegram's layout is a contract with OnMessage: the first int32 sits at offset 0, the
    // second at offset 4. Choice 2 for server player 1 is stored as 2 then 1 and comes back as a =
    // 2, b = 1. Reordering these arguments means changing the matching case there too.
    if (delayMs >= 1) return postArgs(delayMs, sender, TEL_SEND_FUNCTION_CHOICE, int32_t{choiceType}, int32_t{svrPNum});
    // Under the script the request never reaches the server. Choice 1 becomes click 114, choice 2
    // becomes click 112, and another value does nothing.
    if (scriptInGame()) {
        if (choiceType == 1) scriptClick(kScriptClickPositionChange);
        if (choiceType == 2) scriptClick(kScriptClickMagicBuild);
        return;
    }
    // The player is found by the server number given, while most other requests here take the
    // player of the present turn. Without a board nothing is sent.
    cPlayer* player = helper()->GetControlledPlayerInfoByServerPnum(svrPNum);
    if (!player || !getControlBoard()) return;
    const SCsControlFunctionChoice body{player->GetPlayerNum(), choiceType};
    sendRequestBody("cControlMap", netid::CS_CONTROL_FUNCTION_CHOICE, &body, sizeof(body));
}

void cControlMap::SEND_NET_RAND_BUILD_GAUGE_SELECT_DONE(int delayMs, CStateMachine* sender, int gauge) {
    if (delayMs >= 1) return postArgs(delayMs, sender, TEL_SEND_RAND_BUILD_GAUGE_SELECT_DONE, int32_t{gauge});
    // The script learns only that the gauge was pressed; the gauge value is not passed on.
    if (scriptInGame()) return scriptClick(kScriptClickGauge);
    cPlayer* player = helper()->GetMyControlPlayerInfoByNowTurn();
    if (!player || !getControlBoard()) return;
    const SCsRandBuildGaugeSelectDone body{player->GetPlayerNum(), gauge};
    sendRequestBody("cControlMap", netid::CS_RAND_BUILD_GAUGE_SELECT_DONE, &body, sizeof(body));
}

void cControlMap::SEND_NET_CONTROL_RANDOM_BUILD_EFFECT(int delayMs, CStateMachine* sender) {
    // The zero is a filler argument: OnMessage replays this request from the telegram's id and
    // sender alone.
    if (delayMs >= 1) return postArgs(delayMs, sender, TEL_SEND_RANDOM_BUILD_EFFECT, int32_t{0});
    // The line effects and the dolls are updated before the script and player tests, so the board
    // is tidied even when no request follows.
    if (cControlBoard* board = getControlBoard()) {
        board->removeChildByTag(cControlBoard::tagLINE_FRONT);
        board->removeChildByTag(cControlBoard::tagLINE_BACK);
        board->BOARD_CONTROL_UPDATE_BUDOO_EFFECT(0, this, 0, 5);
    }
    if (scriptInGame()) return;
    cPlayer* player = helper()->GetMyControlPlayerInfoByNowTurn();
    if (!player) return;
    const SCsRandomBuildEffect body{player->GetPlayerNum()};
    sendRequestBody("cControlMap", netid::CS_RANDOM_BUILD_EFFECT, &body, sizeof(body));
}

// The delay and the sender are ignored: this answer goes out at once and has no telegram.
// askPosChange depends on that when it answers on the player's behalf.
void cControlMap::SEND_NET_CHANGE_SELECT(int, CStateMachine*, int targetPos, int isCancel, int svrPNum) {
    cPlayer* player = helper()->GetControlledPlayerInfoByServerPnum(svrPNum);
    if (!player || !getControlBoard()) return;
    // Any non-zero cancel value is sent as 1, so the server sees just 0 or 1.
    const SCsPosChangeSelect body{player->GetPlayerNum(), targetPos, isCancel != 0 ? 1 : 0};
    sendRequestBody("cControlMap", netid::CS_POS_CHANGE_SELECT, &body, sizeof(body));
}

void cControlMap::SEND_NET_CONTROL_CHANGE_THROW_DICE_DONE(int, CStateMachine* sender, float power, int diceFuncKind) {
    if (scriptInGame()) return scriptClick(kScriptClickControlDice);
    cPlayer* player = helper()->GetMyControlPlayerInfoByNowTurn();
    if (!player) return;
    // Power arrives as a percentage and goes on as a fraction: 75 becomes 0.75. The delay passed
    // to this method is not used; the throw is handed over with 0.
    SEND_ATTACK_THROW_DICE_DONE(0, sender, player->GetPlayerNum(), power / 100.0f, diceFuncKind);
}

void cControlMap::SEND_NET_CONTROL_CHANGE_DONE_THROW_DONE(int delayMs, CStateMachine* sender) {
    if (delayMs >= 1) return postArgs(delayMs, sender, TEL_SEND_CHANGE_DONE_THROW_DONE, int32_t{0});
    cPlayer* player = helper()->GetMyControlPlayerInfoByNowTurn();
    if (!player) return;
    SEND_ATTACK_THROW_DICE_DONE_EFFECT(0, sender, player->GetPlayerNum());
}

// At delay 0 this request and the pass money one below test neither the script nor the board; a
// player for the present turn is the one condition.
void cControlMap::SEND_NET_CONTROL_FORCE_LANDMARK_BUILD_CHOICE_DONE(int delayMs, CStateMachine* sender, int square,
                                                                    int cardUse) {
    if (delayMs >= 1)
        return postArgs(delayMs, sender, TEL_SEND_FORCE_LANDMARK_BUILD_CHOICE_DONE, int32_t{square}, int32_t{cardUse});
    cPlayer* player = helper()->GetMyControlPlayerInfoByNowTurn();
    if (!player) return;
    const SCsForceLandMarkBuildChoiceDone body{player->GetPlayerNum(), square, cardUse};
    sendRequestBody("cControlMap", netid::CS_FORCE_LANDMARK_BUILD_CHOICE_DONE, &body, sizeof(body));
}

void cControlMap::SEND_NET_CONTROL_MYLAND_PASSMONEYX2_CHOICE_DONE(int delayMs, CStateMachine* sender, int square,
                                                                  int cardUse) {
    if (delayMs >= 1)
        return postArgs(delayMs, sender, TEL_SEND_MYLAND_PASSMONEYX2_CHOICE_DONE, int32_t{square}, int32_t{cardUse});
    cPlayer* player = helper()->GetMyControlPlayerInfoByNowTurn();
    if (!player) return;
    const SCsMyLandPassMoneyX2ChoiceDone body{player->GetPlayerNum(), square, cardUse};
    sendRequestBody("cControlMap", netid::CS_MYLAND_PASSMONEYX2_CHOICE_DONE, &body, sizeof(body));
}

// ---- the function choice ----

void cControlMap::RECV_NET_ASK_FUNCTION_CHOICE(int delayMs, CStateMachine* sender, int svrPNum, bool checkLine,
                                               bool diceDouble) {
    // The flags travel as single bytes, at offsets 4 and 5 behind the int32 server number, so
    // OnMessage reads them back as bytes and not as a second int32.
    if (delayMs >= 1)
        return postArgs(delayMs, sender, TEL_ASK_FUNCTION_CHOICE, int32_t{svrPNum}, static_cast<uint8_t>(checkLine),
                        static_cast<uint8_t>(diceDouble));
    openFunctionChoice(svrPNum, checkLine, diceDouble);
}

void cControlMap::openFunctionChoice(int svrPNum, bool checkLine, bool diceDouble) {
    // The popup opens just on the client that controls the asked player; elsewhere the call ends
    // here.
    if (!helper()->IsEnableControlByServerPnum(svrPNum)) return;
    CStateMachine* scene = sceneNode();
    if (!scene) return;
    // The old popup goes before a new one is built, so a repeated question cannot stack two under
    // the same tag.
    scene->removeChildWithZorderTag(kChoiceLayer, kTagFunctionChoice);
    if (!getControlBoard()) return;
    CControlSwitchOrChangeChoosePopUp* popup = CControlSwitchOrChangeChoosePopUp::node();
    // The popup joins the scene after its init succeeds; a failed init leaves the scene without a
    // choice popup.
    if (!popup ||
        !popup->initControlSwitchOrChangeChoosePopUp(helper()->GetPNum_ByServPN(svrPNum), checkLine, diceDouble, 0, svrPNum))
        return;
    scene->addChildWithZorderTag(popup, kChoiceLayer, kTagFunctionChoice);
}

void cControlMap::RECV_NET_CONTROL_POSSIBLE(int, CStateMachine*, int value) {
    (void)value;  // the server's value carries nothing this map shows
    cControlBoard* board = getControlBoard();
    if (!board) return;
    board->BOARD_DEFAULT_FOCUS(0, this);
    // The last argument tells the dolls which step has been reached: 1 here, 2 when the function
    // choice is asked, 3 when the magic build is done, 4 when the control dice are thrown, and 5
    // at a turn change, at the end of a forced move and when the random build effect is requested.
    board->BOARD_CONTROL_UPDATE_BUDOO_EFFECT(0, this, 0, 1);
    board->BOARD_POP_NOTICE(0, this, "popbdspstart");
}

// ---- telegrams ----

void cControlMap::OnMessage(defaulTel* tel) {
    if (!tel) return;
    // While the script runs it takes every telegram, including this map's own delayed requests,
    // and neither the base nor the switch below sees them. Without a script system the telegram is
    // dropped.
    if (scriptInGame()) {
        if (g_pScriptSystem) g_pScriptSystem->OnMessage(tel);
        return;
    }
    cMapBase::OnMessage(tel);
    // Both values are read before the id is known, so they start at 0. b has meaning just in the
    // cases that posted two int32 values.
    int32_t a = 0, b = 0;
    tel->get(0, &a);
    tel->get(4, &b);
    switch (tel->msgId) {
    // Replaying with delay 0 is essential: passing a positive delay again would post a new
    // telegram each time and the request would never be sent.
    case TEL_SEND_FUNCTION_CHOICE: return SEND_NET_FUNCTION_CHOICE(0, tel->sender, a, b);
    case TEL_SEND_RAND_BUILD_GAUGE_SELECT_DONE: return SEND_NET_RAND_BUILD_GAUGE_SELECT_DONE(0, tel->sender, a);
    case TEL_SEND_CHANGE_DONE_THROW_DONE: return SEND_NET_CONTROL_CHANGE_DONE_THROW_DONE(0, tel->sender);
    case TEL_SEND_FORCE_LANDMARK_BUILD_CHOICE_DONE:
        return SEND_NET_CONTROL_FORCE_LANDMARK_BUILD_CHOICE_DONE(0, tel->sender, a, b);
    case TEL_SEND_MYLAND_PASSMONEYX2_CHOICE_DONE:
        return SEND_NET_CONTROL_MYLAND_PASSMONEYX2_CHOICE_DONE(0, tel->sender, a, b);
    case TEL_SEND_RANDOM_BUILD_EFFECT: return SEND_NET_CONTROL_RANDOM_BUILD_EFFECT(0, tel->sender);
    // Offset 4 holds two one-byte flags here, so the b read above mixes them and is not used.
    case TEL_ASK_FUNCTION_CHOICE: {
        uint8_t checkLine = 0, diceDouble = 0;
        tel->get(4, &checkLine);
        tel->get(5, &diceDouble);
        return openFunctionChoice(a, checkLine != 0, diceDouble != 0);
    }
    default: return;
    }
}
