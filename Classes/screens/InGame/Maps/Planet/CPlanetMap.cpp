/*
 * Turns the server's messages for the planet map into calls on the board, squares, pieces and
 * popups, and sends the player's choices back. OnReceive lets the base map act first, then checks
 * the body against a size table and passes it to receivePlanet, which picks the handler by id. The
 * special choice stores two ranges that the remote build and orbit choice handlers use later. The
 * bonus game may wait for an opening effect, in which case its record travels as a telegram and
 * comes back through OnMessage.
 */
#include "CPlanetMap.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <cstring>
#include <new>
#include <string>

#include "screens/InGame/Bonus/BettingRecords.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/MapProcess/SkillMessageSupport.h"
#include "screens/InGame/MapProcess/VariantRecords.h"
#include "CPlanetBlock.h"
#include "CPlanetBoard.h"
#include "CPlanetMiniGame.h"
#include "CPlanetPlayer.h"
#include "CPlanetPopups.h"
#include "CPlanetResult.h"
#include "CPlanetUIHud.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalRecords.h"
#include "screens/InGame/SkillTypeEffectView.h"
#include "wire/CCommMsg.h"
#include "client/cNet.h"
#include "wire/NetProtocol.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cPlayer.h"
#include "model/cSoundManager.h"

using namespace skillmsg;
using namespace planet;

namespace {

// The skill types whose add effect the planet draws itself: the magnet of each side.
constexpr int kSkillAttractive = 31, kSkillAttractiveEx = 64, kSkillAttractiveExEx = 117;
// Delays before a square's tint is brought in line with its orbit again. The two longer ones
// follow structure, event and card changes, the short one the lucky item card.
constexpr int kRetintMs = 2000;
constexpr int kRetintTollMs = 2500;
constexpr int kRetintGoldenMs = 500;

// The body size each message of the planet's table reads; -1 for messages it does not read,
// 0 for those it acts on without a body.
int planetBodySize(int id) {
    // An id needs an entry here as well as a case in receivePlanet: with -1 OnReceive stops after
    // the base map's handling and the case is never reached.
    switch (id) {
    case netid::SC_TURN_STATE: return 17;
    case netid::SC_DONE_THROW_DICE: return 220;
    case netid::SC_UPDATE_STRUCT_INFO: return 120;
    case netid::SC_OLYMPIC_MOVED:
    case netid::SC_OLYMPIC_DELETED: return 116;
    case netid::SC_CHANCE_CARD_EXCHANGE: return 240;
    case netid::SC_GAME_NOTIFY: return static_cast<int>(sizeof(SScGameNotify));
    case netid::SC_BETTING_MACAU: return static_cast<int>(sizeof(SScBettingMacau));
    case netid::SC_BETTING_MACAU_RESULT: return static_cast<int>(sizeof(SScBettingMacauResult));
    case netid::SC_SPACE_TRAVEL_CHOOSE: return static_cast<int>(sizeof(SScSpaceTravelChoose));
    case netid::SC_FROZEN_REMOTE_BUILD_CHOICE: return static_cast<int>(sizeof(SScRemoteBuildChoice));
    case netid::SC_LUCKY_ITEM_CHANCE_CARD: return 40;
    case winterid::SC_SPECIAL_CHOICE: return static_cast<int>(sizeof(stSC_SPECIAL_CHOICE));
    case netid::SC_PLANET_CHANGE_ORBIT_CHOICE: return static_cast<int>(sizeof(SScChangeOrbitChoice));
    case netid::SC_PLANET_CHANGE_ORBIT_NOTICE: return 8;
    case netid::SC_TURN_CHANGED:
    case netid::SC_DO_TO_THROW_DICE:
    case netid::SC_INVISIBLE_PROCESS_END:
    // The two list messages hold a varying number of entries, so no fixed size is asked for; their
    // Get calls check the body against the real length.
    case netid::SC_CHANGE_RGN_DISABLE_LIST:
    case netid::SC_GAME_NOTI_DISABLE_LIST: return 0;
    default: return -1;
    }
}

CStateMachine* planetScene() { return sceneNode(); }

}  // namespace

CPlanetMap::~CPlanetMap() = default;

CPlanetMap* CPlanetMap::node() { return mapfactory::initialised(new (std::nothrow) CPlanetMap()); }

CPlanetMap* CPlanetMap::getMapProcess() { return mapProcessAs<CPlanetMap>(); }
CPlanetBoard* CPlanetMap::GetMapBoard() { return dynamic_cast<CPlanetBoard*>(g_pObjBoard); }
// Gives null when the square is absent or is not a planet square, so callers test the result.
CPlanetBlock* CPlanetMap::GetMapBlock(int square) { return dynamic_cast<CPlanetBlock*>(squareOf(square)); }
CPlanetPlayer* CPlanetMap::GetPlanetPlayer(int slot) { return dynamic_cast<CPlanetPlayer*>(pieceOf(slot)); }
CPlanetUIHud* CPlanetMap::GetMapUIHud(int slot) {
    // The slot is checked before the board is asked, as callers may pass the negative slot of a
    // player who is not in play.
    if (slot < 0 || slot >= kSlots || !g_pObjBoard) return nullptr;
    return dynamic_cast<CPlanetUIHud*>(g_pObjBoard->getUIHud(slot));
}

// ---- messages ----

void CPlanetMap::OnReceive(int id, char* data, int length) {
    CPlanetBoard* board = GetMapBoard();
    if (!planetScene() || !board || !CInGameData::getMapData()) return;
    // Running board actions are stopped before the base map handles the end of the invisible
    // process; receivePlanet sets the default focus after that.
    if (id == netid::SC_INVISIBLE_PROCESS_END) board->stopAllActions();
    // The base map goes first, so the planet's handlers work on top of what it has already
    // changed.
    cMapBase::OnReceive(id, data, length);
    const int need = planetBodySize(id);
    if (need < 0) return;
    const char* at = nullptr;
    if (!takeBody("CPlanetMap", id, data, length, need, &at)) {
        // The bonus game's opening clears an old game even without its record.
        if (id == netid::SC_BETTING_MACAU) planetScene()->removeChildByFrontBitTag(kMiniGameZ);
        return;
    }
    receivePlanet(id, data, length);
}

// A square that is not a planet square is passed over, so callers need not check it. The delay is
// handed to the square, which does the tinting.
void CPlanetMap::retint(int square, int delayMs) {
    if (CPlanetBlock* block = GetMapBlock(square)) block->PLANET_BLOCK_UPDATE_TINT_BY_ORBIT(delayMs, this);
}

void CPlanetMap::receivePlanet(int id, char* body, int length) {
    CPlanetBoard* board = GetMapBoard();
    switch (id) {
    case netid::SC_TURN_STATE: return RecvTurnState(at<int32_t>(body, 4));
    case netid::SC_TURN_CHANGED:
    case netid::SC_DO_TO_THROW_DICE: return board->BoardSpecialEffectStateTurnUpdate();
    case netid::SC_UPDATE_STRUCT_INFO: {
        // Body: int32 at 4 the square, the structure record from 8 (its toll count at 18).
        const int square = at<int32_t>(body, 4);
        // Byte 18 lies 10 bytes into the record that starts at 8, so the record is packed and the
        // count is not on a four-byte boundary.
        const int payTolls = at<int32_t>(body, 18);
        CObjectBlock* block = squareOf(square);
        const int type = block ? block->getRgnType() : -1;
        // A square of type 1 or 2 with a toll count of 1 waits 2500 ms; a count of 2, or another
        // type, gives 2000 ms.
        return retint(square, (type == 1 || type == 2) && payTolls == 1 ? kRetintTollMs : kRetintMs);
    }
    case netid::SC_OLYMPIC_MOVED: {
        const stMapRgnInfo* map = CInGameData::getMapData();
        const int square = at<int32_t>(body, 4);
        // Needs both an event position on the map and a real square in the message; -1 stands for
        // none in either.
        if (map && map->iEventPos != -1 && square != -1) retint(square, kRetintMs);
        return;
    }
    // The square is at byte 0 here, while the moved message has it at byte 4.
    case netid::SC_OLYMPIC_DELETED: return retint(at<int32_t>(body, 0), kRetintMs);
    case netid::SC_CHANCE_CARD_EXCHANGE:
        // An exchange touches two squares, 112 bytes apart in the body, and both are tinted again.
        retint(at<int32_t>(body, 8), kRetintMs);
        return retint(at<int32_t>(body, 120), kRetintMs);
    case netid::SC_GAME_NOTIFY: {
        const auto m = recordOf<SScGameNotify>(body);
        return RecvPlanetGameNotice(m.iSvrPNum, m.iGameNotifyKind, m.iGameNotifyExtra);
    }
    case netid::SC_BETTING_MACAU: return startBonusGame(recordOf<SScBettingMacau>(body));
    case netid::SC_BETTING_MACAU_RESULT: return bonusResult(recordOf<SScBettingMacauResult>(body));
    case netid::SC_INVISIBLE_PROCESS_END: return board->BOARD_DEFAULT_FOCUS(0, nullptr);
    case netid::SC_SPACE_TRAVEL_CHOOSE: return spaceTravelChoose(body);
    case netid::SC_FROZEN_REMOTE_BUILD_CHOICE: return RecvPlanetRemoteBuild(recordOf<SScRemoteBuildChoice>(body).iSvrPNum);
    case netid::SC_LUCKY_ITEM_CHANCE_CARD:
        // Four (square, value) entries from byte 8.
        for (int offset : {8, 16, 24, 32}) {
            // Each entry takes 8 bytes, so the last one, at 32, ends at 40, the size asked for in
            // the table. An entry with square -1 is empty and skipped.
            const int square = at<int32_t>(body, offset);
            if (square != -1) retint(square, kRetintGoldenMs);
        }
        return;
    case winterid::SC_SPECIAL_CHOICE: {
        const auto m = recordOf<stSC_SPECIAL_CHOICE>(body);
        return RecvPlanetFunctionChoice(m.iSvrPNum, m.iBuildUpRange, m.iSpecialRange, m.bUseSpecialFunction,
                                        m.iDiceDoubleFlag);
    }
    case netid::SC_PLANET_CHANGE_ORBIT_CHOICE:
        return RecvPlanetChangeOrbitChoice(recordOf<SScChangeOrbitChoice>(body).iSvrPNum);
    case netid::SC_CHANGE_RGN_DISABLE_LIST: {
        CSC_CHANGE_RGN_DISABLE_LIST list;
        // An unreadable or empty list changes no orbit.
        if (!list.Get(body, length) || list.entries.empty()) return;
        const std::vector<stRGN_DISABLE_INFO> entries = list.entries;
        return RecvPlanetChangeOrbit(list.iSvrPNum, entries.data(), static_cast<int>(entries.size()));
    }
    case netid::SC_GAME_NOTI_DISABLE_LIST: {
        CSC_GAME_NOTI_DISABLE_LIST list;
        // Unlike the orbit list above, an empty list is still passed on to the notice.
        if (!list.Get(body, length)) return;
        const SScGameNotify notice{list.iSvrPNum, list.iGameNotifyKind, list.iGameNotifyExtra};
        return RecvGameNotiDisableList(notice, std::vector<int>(list.squares.begin(), list.squares.end()));
    }
    default: return;
    }
}

// Shows an alarm over a player's piece, used when somebody else has to decide. A server number
// with no slot in play is ignored.
void CPlanetMap::alarm(int svrPnum, int kind) {
    const int slot = slotInPlay(svrPnum);
    if (slot < 0) return;
    if (CObjectPlayer* piece = pieceOf(slot)) piece->PLAYER_ALARM(0, this, kind, 0);
}

// ---- turn state ----

void CPlanetMap::RecvTurnState(int turnState) {
    CStateMachine* scene = planetScene();
    CPlanetBoard* board = GetMapBoard();
    if (!scene || !board) return;
    // Done before the state is looked at, so the early returns below still take this popup down.
    scene->removeChildWithZorderTag(kPopupZ, kTagAlarmFunction);
    // These two states leave the disabled-square marks as they are.
    if (turnState == TURN_STATE_CHARACTER_SELECT || turnState == TURN_STATE_DECISION_PLAY_TURN) return;
    const cPlayer* mine = helper()->GetMyPlayerInfoInGame();
    if (!mine) return;
    // The marks are hidden when the auto play value is 2. Under dual control the partner's value
    // counts too, so either player is enough.
    bool closing = mine->GetAutoPlay() == 2;
    if (helper()->IsDualControlMode())
        if (const cPlayer* partner = helper()->GetTeamDualB_PlayerInfo()) closing = closing || partner->GetAutoPlay() == 2;
    if (closing) board->GameNoticeDisableBlock(nullptr, false);
    // The opening starts from this one state, after a delay; the board runs its later steps.
    if (turnState == TURN_STATE_DECISION_PLAY_TURN_DONE_EFFECT) board->BOARD_PLANET_OPENING_START(kOpeningDelayMs, this);
}

// ---- the special choice ----

void CPlanetMap::RecvPlanetFunctionChoice(int svrPnum, int buildUpRange, int specialRange, int,
                                          int diceDoubleFlag) {
    CStateMachine* scene = planetScene();
    CPlanetBoard* board = GetMapBoard();
    const int slot = slotInPlay(svrPnum);
    CObjectPlayer* piece = slot >= 0 ? pieceOf(slot) : nullptr;
    // Nothing is stored or shown unless the player's piece stands on a planet square.
    if (!scene || !board || !piece || !GetMapBlock(piece->getCurBlockNum())) return;
    // Stored before the control check, so the ranges are kept whoever is choosing. The build-up
    // range is used again by RecvPlanetRemoteBuild and the special range by
    // RecvPlanetChangeOrbitChoice.
    m_buildUpRange = buildUpRange;
    m_specialRange = specialRange;
    // The old popup goes first, so a repeated message does not stack a second one under the same
    // tag.
    scene->removeChildWithZorderTag(kPopupZ, kTagFunctionChoice);
    // A player not controlled here gets an alarm over the piece instead of the popup.
    if (!helper()->IsEnableControlByServerPnum(svrPnum)) return piece->PLAYER_ALARM(0, this, kAlarmFunctionChoice, 0);
    // The range is used both ways: 3 means three back and three ahead. With check set, the answer
    // just tells the popup whether building can be offered; RecvPlanetRemoteBuild repeats the call
    // with check off.
    const bool buildable = board->BuildUp(m_buildUpRange, m_buildUpRange, true);
    CPlanetFunctionChoicePopup* popup = CPlanetFunctionChoicePopup::node();
    if (popup && popup->InitPlanetFunctionChoicePopup(buildable, diceDoubleFlag != 0, m_buildUpRange, m_specialRange))
        scene->addChildWithZorderTag(popup, kPopupZ, kTagFunctionChoice);
}

void CPlanetMap::RecvPlanetRemoteBuild(int svrPnum) {
    CStateMachine* scene = planetScene();
    CPlanetBoard* board = GetMapBoard();
    if (!CInGameData::instanceIfAny() || !scene || !board || !CInGameData::getMapData()) return;
    board->removeChildWithZorderTag(kPopupZ, kTagRemoteBuild);
    if (helper()->IsEnableControlByServerPnum(svrPnum)) {
        // With nothing to build in range no popup opens and the focus stays where it is.
        if (!board->BuildUp(m_buildUpRange, m_buildUpRange, false)) return;
        CPlanetRemoteBuildChoicePopup* popup = CPlanetRemoteBuildChoicePopup::node();
        if (popup && popup->InitPlanetRemoteBuildChoicePopup()) board->addChildWithZorderTag(popup, kPopupZ, kTagRemoteBuild);
        board->BOARD_DEFAULT_FOCUS(0, this);
        board->addCenterPopBack();
        return;
    }
    alarm(svrPnum, kAlarmRemoteBuild);
}

// Opens the orbit choice for a player controlled here and raises an alarm for the others. It
// relies on the special range stored by RecvPlanetFunctionChoice.
void CPlanetMap::RecvPlanetChangeOrbitChoice(int svrPnum) {
    CStateMachine* scene = planetScene();
    CPlanetBoard* board = GetMapBoard();
    const int slot = slotInPlay(svrPnum);
    if (!CInGameData::instanceIfAny() || !scene || !board || slot < 0) return;
    board->removeChildWithZorderTag(kPopupZ, kTagOrbitChoice);
    if (!helper()->IsEnableControlByServerPnum(svrPnum)) return alarm(svrPnum, kAlarmOrbitChoice);
    CPlanetChangeOrbitChoicePopup* popup = CPlanetChangeOrbitChoicePopup::node();
    if (!popup || !popup->InitPlanetChangeOrbitChoicePopup()) return;
    board->addChildWithZorderTag(popup, kPopupZ, kTagOrbitChoice);
    // The popup stays even when no square can be offered; the focus call is the part that depends
    // on the result. A range of 4 covers four squares back and four ahead.
    if (board->ChangeOrbitBlockUp(m_specialRange, m_specialRange)) board->BOARD_DEFAULT_FOCUS(0, this);
    board->addCenterPopBack();
}

void CPlanetMap::RecvPlanetChangeOrbit(int svrPnum, const stRGN_DISABLE_INFO* entries, int count) {
    CPlanetBoard* board = GetMapBoard();
    // The map must still be the running map process, or the board would be changed on behalf of
    // another map.
    if (!entries || getMapProcess() != this || !board || !CInGameData::getMapData()) return;
    // Every square returns to normal before the orbits change, so none keeps a state from an
    // earlier choice.
    for (int i = 0; i < squareCount(); ++i)
        if (CObjectBlock* block = squareOf(i)) block->changeState(kStateNormal);
    board->BOARD_CHANGE_PLANET_ORBIT(0, nullptr, svrPnum, entries, count);
}

// ---- disabled squares ----

void CPlanetMap::RecvPlanetGameNotice(int svrPnum, int kind, int extra) {
    CPlanetBoard* board = GetMapBoard();
    if (!board || kind != GAME_NOTIFY_KIND_TARGET_RGN_DISABLE) return;
    // The notice needs a player in play, but the arrival mark call below runs either way.
    if (slotInPlay(svrPnum) >= 0) {
        const std::vector<int> squares{extra};
        board->GameNoticeDisableBlock(&squares, true);
    }
    board->BOARD_ARRIVAL_MARK(0, this, -1, 0, 0, nullptr);
}

// Takes the squares from the list alone; the notice record, with its player and kind, is not
// looked at.
void CPlanetMap::RecvGameNotiDisableList(const SScGameNotify&, const std::vector<int>& squares) {
    if (CPlanetBoard* board = GetMapBoard()) board->GameNoticeDisableBlock(&squares, true);
}

// ---- the bonus game ----

void CPlanetMap::startBonusGame(const SScBettingMacau& record) {
    CStateMachine* scene = planetScene();
    // The old game is removed before the invisible-process check, so it disappears even when no
    // new one is started.
    scene->removeChildByFrontBitTag(kMiniGameZ);
    if (invisibleProcess()) return;
    CPlanetBlock* bonus = GetMapBlock(kBonusSquare);
    // The effect returns how long the game must wait for it. Without a bonus square the wait is 0
    // and the game opens at once.
    const int delayMs = bonus ? bonus->BLOCK_MINIGAME_OPEN_EFFECT() : 0;
    const int slot = slotInPlay(record.iSvrPNum);
    if (CObjectPlayer* piece = slot >= 0 ? pieceOf(slot) : nullptr) piece->PLAYER_EFFECT_MINIGAME_IN(0, this);
    RECV_NET_PLANET_MINIGAME(delayMs, this, &record);
}

// Runs in two passes when there is a wait: with 800 ms it posts a telegram and returns, then
// OnMessage calls it again with 0 and the game is built.
void CPlanetMap::RECV_NET_PLANET_MINIGAME(int delayMs, CStateMachine* sender, const SScBettingMacau* record) {
    if (!record) return;
    // The record itself is sent, not its address, because the pointer need not stay valid after
    // this call.
    if (delayMs >= 1) return postArgs(delayMs, sender, TEL_PLANET_MINIGAME, *record);
    CStateMachine* scene = planetScene();
    CPlanetMiniGame* game = CPlanetMiniGame::node();
    // The game is initialised and given its record before it joins the scene; if initialising
    // fails nothing is added.
    if (!scene || !game || !game->initMiniGame()) return;
    game->setMiniGameData(record);
    scene->addChildWithZorderTag(game, kMiniGameZ, 0);
}

void CPlanetMap::bonusResult(const SScBettingMacauResult& result) {
    if (invisibleProcess()) return;
    CStateMachine* scene = planetScene();
    // The game may not be there, for example while its opening telegram is still waiting, so the
    // cast can give null and the result then goes on to the alarm alone.
    if (auto* game = dynamic_cast<CPlanetMiniGame*>(scene->getChildWithZorderTag(kMiniGameZ, 0)))
        game->SetBettingResult(&result);
    // A success without the stop flag keeps the alarm while the count is not 3: a win at count 2
    // returns here, a win at count 3 goes on and clears it, as does a loss or a stop.
    if (result.bStopFlag == 0 && result.bSucceedFlag != 0 && result.cBettingCount != 3) return;
    const int slot = slotInPlay(result.iSvrPNum);
    CObjectPlayer* piece = slot >= 0 ? pieceOf(slot) : nullptr;
    // The kind is compared first, so a different alarm raised in the meantime is left alone.
    if (piece && piece->getCurrentAlarm() == kAlarmBonusWait) piece->PLAYER_DELETE_ALARM(0, this);
}

void CPlanetMap::spaceTravelChoose(const char* body) {
    const auto record = recordOf<SScSpaceTravelChoose>(body);
    const std::vector<int>& kinds = getTravelKinds();
    // The piece is made active when the travel kinds include 1 or 5; with neither the message has
    // no effect here.
    if (!CheckTravelType(kinds, 1) && !CheckTravelType(kinds, 5)) return;
    const int slot = slotInPlay(record.iSvrPNum);
    if (CObjectPlayer* piece = slot >= 0 ? pieceOf(slot) : nullptr) piece->PLAYER_ACTIVE(0, this);
}

// ---- requests ----

void CPlanetMap::sendRequest(int id, const int32_t (&body)[3]) {
    sendRequestBody("CPlanetMap", id, body, static_cast<int>(sizeof body));
}

// A square of -1 means the choice was declined and sets the second field: square 12 sends 0 and
// 12, declining sends 1 and -1.
void CPlanetMap::SendPlanetChangeOrbitChoice(int square) {
    if (!helper()->GetMyPlayerInfoInGame()) return;
    const int32_t body[3] = {helper()->GetMyControlPlayerServerPnumByNowTurn(), square == -1 ? 1 : 0, square};
    sendRequest(netid::CS_PLANET_CHANGE_ORBIT_CHOICE, body);
}

// The field order differs from the orbit request: here the square comes second and the cancel flag
// last. The sender's number follows the current turn, which matters when one client controls two
// players.
void CPlanetMap::SendPlanetRemoteBuild(int square, int cancel) {
    const int32_t body[3] = {helper()->GetMyControlPlayerServerPnumByNowTurn(), square, cancel};
    sendRequest(netid::CS_REMOTE_BUILD_CHOICE, body);
}

// ---- telegrams and the map's setup ----

void CPlanetMap::OnMessage(defaulTel* tel) {
    // A false result from the base ends the handling here.
    if (!baseTelegram(tel)) return;
    if (tel->msgId != TEL_PLANET_MINIGAME) return;
    SScBettingMacau record{};
    if (!tel->get(0, &record)) return;
    // The delay is 0, as the wait is already over; a positive one would post the telegram again.
    RECV_NET_PLANET_MINIGAME(0, tel->sender, &record);
}

void CPlanetMap::initSoundFileName() {
    cSoundManager* sound = cSoundManager::sharedClass();
    sound->setBGMFileNameChange(1, "Music/GamePlay18.mp3");
    sound->setBGMFileNameChange(2, "Music/GamePlayPTAfter.mp3");
    static const struct {
        int id;
        const char* file;
    } kVoices[] = {{17, "Sound/voice/PT_ChanceCardAtt_A01.mp3"}, {21, "Sound/voice/PT_ChanceCardWantCity_A01.mp3"},
                   {35, "Sound/voice/PT_TakeOver1_A01.mp3"},     {36, "Sound/voice/PT_TakeOver1_A02.mp3"},
                   {37, "Sound/voice/PT_TakeOver2_A01.mp3"},     {39, "Sound/voice/PT_WorldTour_A01.mp3"}};
    // Each listed effect id gets a planet voice file; ids not in the table are left untouched.
    for (const auto& voice : kVoices) sound->setEffectFileNameChange(static_cast<SE>(voice.id), voice.file);
}

engine::Node* CPlanetMap::createResultPopup() { return CPlanetResult::node(); }

void CPlanetMap::ChangeOlympic(const stMapRgnInfo* mapInfo, int mapKind, int newSquare, bool) {
    // The caller's last flag is dropped and false is always passed to the base map.
    cMapBase::ChangeOlympic(mapInfo, mapKind, newSquare, false);
}

// Finds where a throw ends by asking the board for the walk and taking its last square. Squares
// can be skipped on this map, so adding the steps to the start would be wrong: a walk of 5, 6, 8
// ends on 8. An empty walk gives the starting square, and no board gives 0.
int CPlanetMap::CalcThrowDiceDestBlock(int square, int steps, bool backwards) {
    CPlanetBoard* board = GetMapBoard();
    if (!board) return 0;
    std::vector<int> walk;
    board->GetPlayerMovableBlockByDiceNum(&walk, false, square, steps, backwards);
    return walk.empty() ? square : walk.back();
}

CCZqSpriteACT* CPlanetMap::GetPlayLuckyItemAddEffectPlayerSprite(const _SkillTypeEffectInfo* effect, int slot) {
    if (!effect) return nullptr;
    // The first word of the effect record holds the skill type. Types other than the three magnets
    // keep the base map's sprite.
    const int type = skilleffect::wordAt(*effect, 0);
    if (type != kSkillAttractive && type != kSkillAttractiveEx && type != kSkillAttractiveExEx)
        return cMapBase::GetPlayLuckyItemAddEffectPlayerSprite(effect, slot);
    CObjectPlayer* piece = pieceOf(slot);
    CPlanetBlock* block = piece ? GetMapBlock(piece->getCurBlockNum()) : nullptr;
    if (!block) return nullptr;
    // The scene is chosen by the square's index within its half of the board, and the horizontal
    // scale below takes its sign from the side the square is on.
    const std::string scene = "magnet_planet_" + std::to_string(halfIndex(block->getBlockIndex()));
    CCZqSpriteACT* sprite = CCZqSpriteACT::spriteMultiSceneWithFile(kLucky2File, scene.c_str());
    if (sprite) sprite->setScaleX(halfSign(block->getSide()));
    return sprite;
}
