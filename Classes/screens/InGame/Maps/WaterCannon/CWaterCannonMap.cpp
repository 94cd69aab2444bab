/*
 * Turns the server messages of the water cannon map into popups, alarm bubbles, jet effects and a
 * bonus game, and sends the player's choices back. A message goes through the base class first,
 * then through a body size check, and receiveCannon acts on it by id. The four cannon records are
 * stored on the board before applyRecords reads them back and removes or installs the jets.
 * Operations called with a delay post a telegram, and OnMessage later runs them with a delay of 0
 * or calls the matching open method directly.
 */
#include "CWaterCannonMap.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <cstring>
#include <new>

#include "screens/InGame/Bonus/BettingRecords.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/MapProcess/SkillMessageSupport.h"
#include "screens/InGame/MapProcess/VariantRecords.h"
#include "CWaterCannonBlock.h"
#include "CWaterCannonBoard.h"
#include "CWaterCannonFunctionChoicePopup.h"
#include "CWaterCannonMiniGame.h"
#include "CWaterCannonPlayer.h"
#include "CWaterCannonPopups.h"
#include "CWaterCannonResult.h"
#include "CWaterCannonUIHud.h"
#include "wire/CCommMsg.h"
#include "client/cNet.h"
#include "wire/NetProtocol.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/cSoundManager.h"

using namespace skillmsg;
using namespace watercannon;

namespace {

// Room for the integer arguments of a telegram, zeroed first. The longest integer list posted here
// is the function choice with five words, so six are enough; the bonus game's telegram carries a
// whole record and is read separately.
struct TelArgs {
    int32_t v[6] = {};
};

// The body size of each message the map reads itself; -1 for the others.
int cannonBodySize(int id) {
    switch (id) {
    case netid::SC_CANNON_FUNCTION_CHOICE: return static_cast<int>(sizeof(SScCannonFunctionChoice));
    case netid::SC_CANNON_ATTACK_RANGE: return static_cast<int>(sizeof(SScCannonAttackRange));
    case netid::SC_CANNON_ATTACK_RANGE_DONE: return static_cast<int>(sizeof(SScCannonAttackRangeDone));
    case netid::SC_WATERCANNON_GAME_INFO: return static_cast<int>(sizeof(SScSendGameInfoWaterCannonMap));
    case netid::SC_REMOTE_CANNON_CHOICE: return static_cast<int>(sizeof(SScRemoteCannonChoice));
    case netid::SC_WATERCANNON_ACTIVE_POSSIBLE: return static_cast<int>(sizeof(SScWaterCannonActivePossible));
    case netid::SC_FROZEN_REMOTE_BUILD_CHOICE: return static_cast<int>(sizeof(SScRemoteBuildChoice));
    case netid::SC_GAME_NOTIFY: return static_cast<int>(sizeof(SScGameNotify));
    case netid::SC_BETTING_MACAU: return static_cast<int>(sizeof(SScBettingMacau));
    case netid::SC_BETTING_MACAU_RESULT: return static_cast<int>(sizeof(SScBettingMacauResult));
    case netid::SC_SPACE_TRAVEL_CHOOSE: return static_cast<int>(sizeof(SScSpaceTravelChoose));
    // These messages are handled without reading a body. They need 0 and not -1, because OnReceive
    // drops a negative size before receiveCannon is reached.
    case netid::SC_TURN_STATE:
    case netid::SC_TURN_CHANGED:
    case netid::SC_INVISIBLE_PROCESS_END: return 0;
    default: return -1;
    }
}

bool present(int slot) { return helper()->CheckPlayer(slot, false); }

}  // namespace

CWaterCannonMap::~CWaterCannonMap() = default;

CWaterCannonMap* CWaterCannonMap::node() { return mapfactory::initialised(new (std::nothrow) CWaterCannonMap()); }

CWaterCannonMap* CWaterCannonMap::getMapProcess() { return mapProcessAs<CWaterCannonMap>(); }
CWaterCannonBoard* CWaterCannonMap::GetMapBoard() { return dynamic_cast<CWaterCannonBoard*>(g_pObjBoard); }
// Gives null when the square is missing or its object is of another block class, so callers test
// the result before use.
CWaterCannonBlock* CWaterCannonMap::GetMapBlock(int square) {
    return dynamic_cast<CWaterCannonBlock*>(squareOf(square));
}
CWaterCannonPlayer* CWaterCannonMap::GetWaterCannonPlayer(int slot) {
    return dynamic_cast<CWaterCannonPlayer*>(pieceOf(slot));
}
CWaterCannonUIHud* CWaterCannonMap::GetMapUIHud(int slot) {
    // The slot is tested before the board is asked, so an unknown player's negative slot gives
    // null here.
    if (slot < 0 || slot >= kSlots || !g_pObjBoard) return nullptr;
    return dynamic_cast<CWaterCannonUIHud*>(g_pObjBoard->getUIHud(slot));
}

// ---- messages ----

void CWaterCannonMap::OnReceive(int id, char* data, int length) {
    // receiveCannon uses the board and the scene without testing them again, so a message that
    // arrives before the match objects exist has to end here.
    if (!sceneNode() || !CInGameData::getMapData() || !GetMapBoard()) return;
    // The base handles the message before this map does. The travel case in receiveCannon depends
    // on that order, since it reads the travel kinds after the base has dealt with the choice.
    cMapBase::OnReceive(id, data, length);
    const int need = cannonBodySize(id);
    if (need < 0) return;
    const char* at = nullptr;
    // takeBody checks the received length against the size needed for this id and sets the pointer
    // to the body. On failure nothing of this map's own handling runs.
    if (!takeBody("CWaterCannonMap", id, data, length, need, &at)) return;
    receiveCannon(id, at);
}

void CWaterCannonMap::receiveCannon(int id, const char* body) {
    CWaterCannonBoard* board = GetMapBoard();
    CStateMachine* scene = sceneNode();
    switch (id) {
    case netid::SC_TURN_STATE:
        scene->removeChildWithZorderTag(kPopupZ, kTagInstall);
        scene->removeChildWithZorderTag(kPopupZ, kTagAlarmFunction);
        return;
    case netid::SC_TURN_CHANGED: return scene->removeChildWithZorderTag(kPopupZ, kTagSceneCover);
    case netid::SC_GAME_NOTIFY:
        if (recordOf<SScGameNotify>(body).iGameNotifyKind == GAME_NOTIFY_KIND_EMPTY_ACTIVE_WATERCANNON)
            board->BOARD_POP_CHANCECARD_NOTICE(0, this, "wc_watercannon_alert2");
        return;
    case netid::SC_INVISIBLE_PROCESS_END: return restoreJets();
    case netid::SC_BETTING_MACAU: return startBonusGame(recordOf<SScBettingMacau>(body));
    case netid::SC_SPACE_TRAVEL_CHOOSE: {
        // After the base's travel choice: a tour of kind 1 or 5 wakes the chooser's piece.
        const std::vector<int>& kinds = getTravelKinds();
        if (!CheckTravelType(kinds, 1) && !CheckTravelType(kinds, 5)) return;
        const int slot = helper()->GetPNum_ByServPN(recordOf<SScSpaceTravelChoose>(body).iSvrPNum);
        if (slot < 0 || slot >= kSlots) return;
        if (CObjectPlayer* piece = pieceOf(slot)) piece->PLAYER_ACTIVE(0, this);
        return;
    }
    case netid::SC_BETTING_MACAU_RESULT: return bonusResult(recordOf<SScBettingMacauResult>(body));
    case netid::SC_WATERCANNON_ACTIVE_POSSIBLE: {
        // A client that reconnected into the match does not see the cannons' activation again.
        if (cGlobal::sharedClass()->getReconnected()) return;
        return RECV_NET_WATERCANNON_ACTIVE_POSSIBLE(0, this, recordOf<SScWaterCannonActivePossible>(body).iValue);
    }
    case netid::SC_FROZEN_REMOTE_BUILD_CHOICE: {
        const auto m = recordOf<SScRemoteBuildChoice>(body);
        // The range comes from the last function choice message, which left it in m_buildUpRange;
        // this record is read only for the player. Before any function choice the range is 0.
        if (helper()->IsEnableControlByServerPnum(m.iSvrPNum)) return openRemoteBuild(m_buildUpRange);
        return alarm(m.iSvrPNum, kAlarmRemoteBuild);
    }
    case netid::SC_CANNON_FUNCTION_CHOICE: {
        const auto m = recordOf<SScCannonFunctionChoice>(body);
        // Both ranges are stored before the control check, so a client that only shows the alarm
        // bubble holds them too. The build range serves a later remote build, and the cannon range
        // is handed out by getCannonRange.
        m_buildUpRange = m.iBuildUpRange;
        m_cannonRange = m.iCannonRange;
        if (helper()->IsEnableControlByServerPnum(m.iSvrPNum))
            return openFunctionChoice(m.iSvrPNum, m.iBuildUpRange, m.iDiceDoubleFlag, m.bWaterCannonActive);
        return alarm(m.iSvrPNum, kAlarmFunctionChoice);
    }
    case netid::SC_CANNON_ATTACK_RANGE: {
        const auto m = recordOf<SScCannonAttackRange>(body);
        if (!present(helper()->GetPNum_ByServPN(m.iSvrPNum))) return;
        if (helper()->IsEnableControlByServerPnum(m.iSvrPNum)) return openInstall(m.iRgnNum);
        return alarm(m.iSvrPNum, kAlarmCannon);
    }
    case netid::SC_CANNON_ATTACK_RANGE_DONE:
    case netid::SC_WATERCANNON_GAME_INFO: {
        // Both records hold one word and then the four cannons.
        const auto m = recordOf<SScCannonAttackRangeDone>(body);
        // All four sides are stored before any is applied, because applyRecords reads the records
        // from the board and not from the message. Only the game info message asks for a refresh,
        // which installs the jets without their opening.
        for (int side = 0; side < MAX_WATER_CANNON_COUNT; ++side) board->setCannonInfo(side, m.CannonInfo[side]);
        return applyCannonRecords(id == netid::SC_WATERCANNON_GAME_INFO);
    }
    case netid::SC_REMOTE_CANNON_CHOICE: {
        const auto m = recordOf<SScRemoteCannonChoice>(body);
        if (!present(helper()->GetPNum_ByServPN(m.iSvrPNum))) return;
        if (helper()->IsEnableControlByServerPnum(m.iSvrPNum)) return openRemoteCannon();
        return alarm(m.iSvrPNum, kAlarmCannon);
    }
    default: return;
    }
}

// Shows the other clients that a player is deciding. The server number is turned into a local slot
// first, and an absent player or a missing piece means no bubble.
void CWaterCannonMap::alarm(int svrPnum, int kind) {
    const int slot = helper()->GetPNum_ByServPN(svrPnum);
    if (!present(slot)) return;
    if (CObjectPlayer* piece = pieceOf(slot)) piece->PLAYER_ALARM(0, this, kind, 0);
}

void CWaterCannonMap::applyCannonRecords(bool refresh) { applyRecords(refresh, false); }

void CWaterCannonMap::applyRecords(bool refresh, bool keepShown) {
    CWaterCannonBoard* board = GetMapBoard();
    if (!board) return;
    // The delay grows in side order, so a removal holds back only the installs of later sides.
    // With removals of 800 ms on side 0 and 500 ms on side 2, side 1 installs at 800 ms and side 3
    // at 1300 ms. The removals themselves are started with a delay of 0.
    int delayMs = 0;
    for (int side = 0; side < MAX_WATER_CANNON_COUNT; ++side) {
        const stWaterCannonInfo info = board->getCannonInfo(side);
        // A record whose square is off the board counts as empty. It causes neither a removal nor
        // an install and adds nothing to the delay.
        if (info.iRgnNum < 0 || info.iRgnNum > kMaxSquare) continue;
        CWaterCannonBlock* block = GetMapBlock(info.iRgnNum);
        if (!block) continue;
        // An end position of -1 means that this cannon has no jet. The block reports the length of
        // its removal through the pointer, and the value starts at 0 in case nothing is written.
        if (info.iEndPos == -1) {
            int removalMs = 0;
            block->BLOCK_WATERCANNON_REMOVE(0, this, &removalMs);
            delayMs += removalMs;
        } else if (!keepShown || !board->getChildByTag(kTagJet + side)) {
            // With keepShown a jet whose node is already on the board is skipped, so restoreJets
            // does not install it a second time. Without keepShown the install runs for a side
            // even if its jet shows.
            block->BLOCK_WATERCANNON_INSTALL(delayMs, this, refresh);
        }
    }
}

// The match refresh: the jets not shown come back without their opening, then the board's view.
void CWaterCannonMap::restoreJets() {
    CWaterCannonBoard* board = GetMapBoard();
    if (!board) return;
    applyRecords(true, true);
    board->BOARD_DEFAULT_FOCUS(0, nullptr);
}

// ---- the bonus game ----

void CWaterCannonMap::startBonusGame(const SScBettingMacau& record) {
    CStateMachine* scene = sceneNode();
    // A game left from an earlier round is taken away before the invisible check, so it disappears
    // even when no new one is opened.
    scene->removeChildByFrontBitTag(kMiniGameZ);
    if (invisibleProcess()) return;
    CWaterCannonBlock* bonus = GetMapBlock(2);
    // The length of the block's opening effect becomes the delay of the game, so the popup follows
    // the effect. Without the block the delay is 0 and the game opens at once.
    const int delayMs = bonus ? bonus->BLOCK_MINIGAME_OPEN_EFFECT() : 0;
    const int slot = slotInPlay(record.iSvrPNum);
    if (CObjectPlayer* piece = slot >= 0 ? pieceOf(slot) : nullptr) piece->PLAYER_EFFECT_MINIGAME_IN(0, this);
    RECV_NET_WATERCANNON_MINIGAME(delayMs, this, &record);
}

void CWaterCannonMap::RECV_NET_WATERCANNON_MINIGAME(int delayMs, CStateMachine* sender, const SScBettingMacau* record) {
    if (!record) return;
    // The telegram gets the whole record by value, because the caller's record is a local copy
    // that is gone when the delay ends. OnMessage then comes back here with a delay of 0 and the
    // game is built.
    if (delayMs > 0) return postArgs(delayMs, sender, TEL_RECV_MINIGAME, *record);
    CStateMachine* scene = sceneNode();
    CWaterCannonMiniGame* game = CWaterCannonMiniGame::node();
    if (!scene || !game || !game->initMiniGame()) return;
    // The record is set after initMiniGame, which creates the buttons and name layer it works on,
    // and before the game joins the scene, so the game never shows without its data.
    game->setMiniGameData(record);
    scene->addChildWithZorderTag(game, kMiniGameZ, 0);
}

void CWaterCannonMap::bonusResult(const SScBettingMacauResult& result) {
    if (invisibleProcess()) return;
    CStateMachine* scene = sceneNode();
    // The cast gives null while the game is still waiting to open, and the result is then not
    // shown. If such a result also ends the betting, the code below withdraws the queued opening.
    if (auto* game = dynamic_cast<CWaterCannonMiniGame*>(scene->getChildWithZorderTag(kMiniGameZ, 0)))
        game->SetBettingResult(&result);
    if (!bettingEnded(result) || !CMessenger::sharedClass()->isExistMessage(TEL_RECV_MINIGAME)) return;
    // The game ends before it was opened: the opening is cancelled and the piece comes back.
    CMessenger::sharedClass()->removeMessage(TEL_RECV_MINIGAME, this);
    // startBonusGame has already sent the piece into the game, so a cancelled opening still has to
    // bring it out, here without a delay.
    const int slot = helper()->GetPNum_ByServPN(result.iSvrPNum);
    if (slot < 0 || slot >= kSlots) return;
    if (CObjectPlayer* piece = pieceOf(slot)) piece->PLAYER_EFFECT_MINIGAME_OUT(0, this, 0);
}

// ---- the choices ----

void CWaterCannonMap::openFunctionChoice(int svrPnum, int buildUpRange, int diceDoubleFlag, int waterCannonActive) {
    CStateMachine* scene = sceneNode();
    // Control is tested again because a delayed telegram comes straight here without passing
    // receiveCannon. The old popup is then removed by its tag, so a repeated offer does not stack
    // a second one.
    if (!scene || !helper()->IsEnableControlByServerPnum(svrPnum)) return;
    scene->removeChildWithZorderTag(kPopupZ, kTagFunctionChoice);
    CWaterCannonFunctionChoicePopup* popup = CWaterCannonFunctionChoicePopup::node();
    if (popup && popup->initWaterCannonFunctionChoicePopup(buildUpRange, diceDoubleFlag, waterCannonActive))
        scene->addChildWithZorderTag(popup, kPopupZ, kTagFunctionChoice);
}

void CWaterCannonMap::openRemoteBuild(int range) {
    CWaterCannonBoard* board = GetMapBoard();
    // BuildUp marks the squares within the range and tells whether there is anything to choose. If
    // it returns false, this method leaves the popup and the focus as they are.
    if (!board || !board->BuildUp(range, 0, false)) return;
    board->removeChildWithZorderTag(kPopupZ, kTagRemoteBuild);
    CWaterCannonRemoteBuildPopup* popup = CWaterCannonRemoteBuildPopup::node();
    // Without a popup there is no choice to make, so the focus change and the centre button are
    // left out as well, unlike in openInstall.
    if (!popup || !popup->initWaterCannonRemoteBuildPopup()) return;
    board->addChildWithZorderTag(popup, kPopupZ, kTagRemoteBuild);
    board->BOARD_DEFAULT_FOCUS(0, this);
    board->addCenterPopBack();
}

void CWaterCannonMap::openInstall(int cannonSquare) {
    CWaterCannonBoard* board = GetMapBoard();
    if (!board) return;
    // The squares are marked before the popup is built, since the player picks the jet's end on
    // the board itself. An earlier install popup is removed so that only one stays under this tag.
    board->InstallUp(cannonSquare);
    board->removeChildWithZorderTag(kPopupZ, kTagInstall);
    CWaterCannonInstallPopup* popup = CWaterCannonInstallPopup::node();
    if (popup && popup->initWaterCannonInstallPopup()) board->addChildWithZorderTag(popup, kPopupZ, kTagInstall);
    // The arrow and the board's focus come even without the popup.
    board->BOARD_WATERCANNON_ARROW_EFFECT(cannonSquare, false);
    board->BOARD_DEFAULT_FOCUS(0, this);
    board->addCenterPopBack();
}

void CWaterCannonMap::openRemoteCannon() {
    CWaterCannonBoard* board = GetMapBoard();
    if (!board) return;
    board->RemoteBlockChoice();
    board->removeChildWithZorderTag(kPopupZ, kTagRemoteCannon);
    CWaterCannonSelectRemoteBlockPopup* popup = CWaterCannonSelectRemoteBlockPopup::node();
    if (popup && popup->initWaterCannonSelectRemoteBlockPopup())
        board->addChildWithZorderTag(popup, kPopupZ, kTagRemoteCannon);
}

void CWaterCannonMap::showActive() {
    CWaterCannonBoard* board = GetMapBoard();
    if (!board) return;
    for (int side = 0; side < MAX_WATER_CANNON_COUNT; ++side) {
        engine::Node* centre = board->getChildByTag(kTagReady + side);
        // The effect is placed one step above the ready-state node of the same side, for example
        // at 6 when that node lies at 5. When the side has no such node the effect goes to 0.
        const int z = centre ? centre->getLocalZOrder() + 1 : 0;
        char scene[16];
        // Sides count from 0 and scene names from 1, so side 0 plays ready_01 and side 3 plays
        // ready_04. A scene that cannot be made is skipped and the other sides still play.
        std::snprintf(scene, sizeof scene, "ready_0%d", side + 1);
        CCZqSpriteACT* ready = CCZqSpriteACT::spriteMultiSceneWithFile(kWaterFile, scene);
        if (!ready) continue;
        ready->playAnimationVisible(true, false);
        board->addChild(ready, z);
    }
    board->BOARD_POP_NOTICE(0, this, "wc_pop_watercannon_active");
    board->setBoardCoverEffectStart(nullptr);
    board->setBoardCoverSideEffectStart(nullptr);
}

void CWaterCannonMap::RECV_NET_WATERCANNON_FUNCTION_CHOICE(int delayMs, CStateMachine* sender, int svrPnum,
                                                           int buildUpRange, int cannonRange, int diceDoubleFlag,
                                                           int waterCannonActive) {
    if (delayMs > 0)
        return postArgs(delayMs, sender, TEL_RECV_FUNCTION_CHOICE, svrPnum, buildUpRange, cannonRange, diceDoubleFlag,
                        waterCannonActive);
    openFunctionChoice(svrPnum, buildUpRange, diceDoubleFlag, waterCannonActive);
}

void CWaterCannonMap::RECV_NET_WATERCANNON_REMOTEBUILD(int delayMs, CStateMachine* sender, int value, int range) {
    // value takes word 0 of the telegram and range word 1, which is why OnMessage opens the remote
    // build with the second word.
    if (delayMs > 0) return postArgs(delayMs, sender, TEL_RECV_REMOTEBUILD, value, range);
    openRemoteBuild(range);
}

void CWaterCannonMap::RECV_NET_WATERCANNON_INSTALL(int delayMs, CStateMachine* sender, int cannonSquare) {
    if (delayMs > 0) return postArgs(delayMs, sender, TEL_RECV_INSTALL, cannonSquare);
    openInstall(cannonSquare);
}

void CWaterCannonMap::RECV_NET_WATERCANNON_ACTIVE_POSSIBLE(int delayMs, CStateMachine* sender, int value) {
    if (delayMs > 0) return postArgs(delayMs, sender, TEL_RECV_ACTIVE_POSSIBLE, value);
    showActive();
}

void CWaterCannonMap::RECV_NET_WATERCANNON_SELECT_REMOTE_BLOCK(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return postArgs(delayMs, sender, TEL_RECV_SELECT_REMOTE_BLOCK, NoArgs{});
    openRemoteCannon();
}

// ---- requests ----

// The request's body: the server number of the player this device controls for the turn, then
// the values; nothing is sent without this device's player.
void CWaterCannonMap::sendRequest(int id, std::initializer_list<int32_t> values) {
    if (!helper()->GetMyPlayerInfoInGame()) return;
    // The player's server number fills the first word and at most two values follow; further ones
    // are dropped. A square with its cancel flag makes three words, 12 bytes, while the
    // finished-effect request sends the number alone, 4 bytes.
    int32_t body[3] = {helper()->GetMyControlPlayerServerPnumByNowTurn(), 0, 0};
    size_t count = 1;
    for (int32_t value : values)
        if (count < 3) body[count++] = value;
    sendRequestBody("CWaterCannonMap", id, body, static_cast<int>(count * sizeof(int32_t)));
}

void CWaterCannonMap::SEND_NET_WATERCANNON_FUCNTION_CHOICE(int delayMs, CStateMachine* sender, int choice) {
    if (delayMs > 0) return postArgs(delayMs, sender, TEL_SEND_FUNCTION_CHOICE, choice);
    sendRequest(netid::CS_WATERCANNON_FUNCTION_CHOICE, {choice});
}

void CWaterCannonMap::SEND_NET_WATERCANNON_RANGE_SETTING(int delayMs, CStateMachine* sender, int square, int cancel) {
    if (delayMs > 0) return postArgs(delayMs, sender, TEL_SEND_RANGE_SETTING, square, cancel);
    sendRequest(netid::CS_WATERCANNON_ATTACK_RANGE, {square, cancel});
}

void CWaterCannonMap::SEND_NET_WATERCANNON_EFFECT_DONE(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) return postArgs(delayMs, sender, TEL_SEND_EFFECT_DONE, NoArgs{});
    sendRequest(netid::CS_WATERCANNON_EFFECT_DONE, {});
}

void CWaterCannonMap::SEND_NET_WATERCANNON_SELECT_REMOTE_BLOCK(int, CStateMachine*, int square, int cancel) {
    sendRequest(netid::CS_WATERCANNON_REMOTE_CANNON, {square, cancel});
}

void CWaterCannonMap::SEND_NET_WATERCANNON_REMOTEBUILD(int delayMs, CStateMachine* sender, int square, int cancel) {
    if (delayMs > 0) return postArgs(delayMs, sender, TEL_SEND_REMOTEBUILD, square, cancel);
    sendRequest(netid::CS_REMOTE_BUILD_CHOICE, {square, cancel});
}

void CWaterCannonMap::SEND_NET_WATERCANNON_INSTALL(int delayMs, CStateMachine* sender, int a, int b) {
    if (delayMs > 0) return postArgs(delayMs, sender, TEL_SEND_INSTALL, a, b);
    sendRequest(netid::CS_WATERCANNON_INSTALL, {a, b});
}

// ---- telegrams and the map's setup ----

void CWaterCannonMap::OnMessage(defaulTel* tel) {
    // The base looks at the telegram first, and a false result means there is nothing left to do
    // for this map.
    if (!baseTelegram(tel)) return;
    TelArgs a;
    // The words are read before the kind of telegram is known. Each case below uses only those
    // that its own posting call wrote, in the same order.
    for (size_t i = 0; i < 6; ++i) tel->get(i * sizeof(int32_t), &a.v[i]);
    const int* v = a.v;
    switch (tel->msgId) {
    // The send operations are called again with a delay of 0, which makes them send instead of
    // posting the same telegram once more.
    case TEL_SEND_FUNCTION_CHOICE: return SEND_NET_WATERCANNON_FUCNTION_CHOICE(0, tel->sender, v[0]);
    case TEL_SEND_REMOTEBUILD: return SEND_NET_WATERCANNON_REMOTEBUILD(0, tel->sender, v[0], v[1]);
    case TEL_SEND_INSTALL: return SEND_NET_WATERCANNON_INSTALL(0, tel->sender, v[0], v[1]);
    case TEL_SEND_RANGE_SETTING: return SEND_NET_WATERCANNON_RANGE_SETTING(0, tel->sender, v[0], v[1]);
    case TEL_SEND_EFFECT_DONE: return SEND_NET_WATERCANNON_EFFECT_DONE(0, tel->sender);
    case TEL_RECV_FUNCTION_CHOICE: return openFunctionChoice(v[0], v[1], v[3], v[4]);
    case TEL_RECV_REMOTEBUILD: return openRemoteBuild(v[1]);
    case TEL_RECV_INSTALL: return openInstall(v[0]);
    case TEL_RECV_ACTIVE_POSSIBLE: return showActive();
    case TEL_RECV_SELECT_REMOTE_BLOCK: return openRemoteCannon();
    case TEL_RECV_MINIGAME: {
        // This telegram holds a full betting record and not a list of words, so it is read again
        // from offset 0 into a record of its own type.
        SScBettingMacau record{};
        tel->get(0, &record);
        return RECV_NET_WATERCANNON_MINIGAME(0, tel->sender, &record);
    }
    default: return;
    }
}

void CWaterCannonMap::initMustVisibleMsg() {}

void CWaterCannonMap::initSoundFileName() {
    cSoundManager* sound = cSoundManager::sharedClass();
    sound->setBGMFileNameChange(1, "Music/GamePlay15.mp3");
    sound->setBGMFileNameChange(2, "Music/GamePlaywcAfter.mp3");
    static const struct {
        int id;
        const char* file;
    } kVoices[] = {{17, "Sound/voice/wc_ChanceCardAtt_A01.mp3"}, {21, "Sound/voice/wc_ChanceCardWantCity_A01.mp3"},
                   {35, "Sound/voice/wc_TakeOver1_A01.mp3"},     {36, "Sound/voice/wc_TakeOver1_A02.mp3"},
                   {37, "Sound/voice/wc_TakeOver2_A01.mp3"},     {39, "Sound/voice/wc_WorldTour_A01.mp3"}};
    // Only the ids in the table are redirected to this map's files; the loop touches no other
    // effect sound.
    for (const auto& voice : kVoices) sound->setEffectFileNameChange(static_cast<SE>(voice.id), voice.file);
}

engine::Node* CWaterCannonMap::createResultPopup() { return CWaterCannonResult::node(); }
