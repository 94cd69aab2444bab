// The match scene's scripted tutorial match.
#include <cstring>
#include <string>

#include "screens/InGame/Board/CAlarmBoard.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "CSceneGame.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "cInGameHelper.h"
#include "wire/MatchRecords.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptLayer.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/RondelItemManager.h"
#include "model/cTutorialManager.h"
#include "ui/Text/cStringTable.h"
#include "engine/Log.h"

namespace {
constexpr const char* kTutorialScript = "Script/Tutorial.lua";
constexpr const char* kOpponentNameKey = "to5086";  // the text-table key of the opponent's nickname
constexpr int64_t kOpponentUID = 1;  // a computer player's id
}  // namespace

// Fails only when the script layer cannot be created. A script that does not load still gives a
// playable match, because StartScriptGame then sets up the players itself.
bool CSceneGame::EnterScriptGame() {
    cScriptLayer* layer = cScriptLayer::create();
    if (!layer) return false;
    CScriptMgr* scripts = CScriptMgr::sharedClass();
    const bool loaded = scripts->LoadScript(kTutorialScript);
    if (!loaded) engine::log("CSceneGame: %s did not load; the tutorial uses its built-in players", kTutorialScript);
    m_scriptLayer = layer;
    StartScriptGame(0, loaded);
    addChildWithZorderTag(layer, ZORDER_SCRIPT, 0);
    // Load is called last, when StartScriptGame has set up the match and the layer is in the
    // scene.
    if (loaded && scripts->getRunningScript()) scripts->getRunningScript()->CallFn("Load", m_tutorialKind);
    return true;
}

// Builds the match in a fixed order: room record, seats, players, map process, board, then the
// script's game data. Mode 1 leaves the seat order, the card backup and the opponent as they are.
void CSceneGame::StartScriptGame(int mode, bool scriptLoaded) {
    cGlobal* global = cGlobal::sharedClass();
    RondelItemManager* items = global->getRondelItemManager();
    // A missing tutorial record is only logged; the setup goes on.
    if (items && !items->GetTutorialInfo(m_tutorialKind))
        engine::log("CSceneGame: no tutorial record %d", m_tutorialKind);
    cInGameHelper* helper = cInGameHelper::sharedClass();
    helper->Init();
    cPlayer* lobby = global->GetMyPlayerInfoInLobby();
    // Without a lobby player the method ends here, with the helper reset but no room record,
    // process or board made.
    if (!lobby) return;
    helper->SetMyPlayerInfoInGame();

    ROOMINFO* room = global->getRoomInfo();
    // Read before the room record is overwritten, since the process and the board are created from
    // it further down.
    const int mapKind = room ? room->mapKind : 0;
    if (room) {
        // The record is filled from zero and then assigned whole, so nothing of an earlier room
        // stays in the fields not set here.
        ROOMINFO made{};
        made.RoomNum = 0;
        made.State = 1;
        made.NowUserNum = 2;
        made.mapKind = mapKind < 0 ? 0 : mapKind;
        made.MaxUserNum = 2;
        made.startUserNum = 2;
        made.userUID = lobby->GetUserInfo()->userUID;
        made.UNum = lobby->GetUserInfo()->UNum;
        made.PlayerInfo[0].bExist = 1;
        made.PlayerInfo[1].bExist = 1;
        *room = made;
    }
    if (mode != 1) {
        if (stETC_ROOM_INFO* etc = global->getEtcRoomInfo()) {
            // The seat order the board walks for its HUDs: me in server slot 0, the opponent in
            // server slot 1, the other two seats empty.
            *etc = stETC_ROOM_INFO();
            const int32_t seats[4] = {0, 1, -1, -1};
            // Fills values 3 to 6 with 0, 1, -1 and -1.
            for (int i = 0; i < 4; ++i) etc->values[3 + i] = seats[i];
        }
        // The player's equipped-card record comes back when the script ends the match.
        if (g_pScriptSystem) g_pScriptSystem->SetBackUpCharInfo(&lobby->GetUserInfo()->stCharInfo);
    }
    ACTIVE_SKILL_INFO cleared{};
    cleared.Clear();
    // Clears the effects of the two seats in play; the size test covers a shorter list.
    for (int i = 0; i < 2 && i < static_cast<int>(m_skillEffects.size()); ++i) m_skillEffects[i] = cleared;

    int set = 0;
    CScriptMgr* scripts = CScriptMgr::sharedClass();
    if (scriptLoaded && scripts->getRunningScript()) set = scripts->getRunningScript()->CallFn("PlayerSetting", m_tutorialKind);
    // A result of 1 means the script has set up the players itself. Any other result, or no script
    // at all, takes the built-in setup: me in seat 0 and a computer opponent in seat 1 with a copy
    // of my card.
    if (set != 1) {
        lobby->SetPlayerNum(0);
        lobby->SetClientSlot(0);
        if (mode != 1) {
            USERINFO opponent{};
            opponent.userUID = kOpponentUID;
            const std::string name = cStringTable::sharedClass()->getText(kOpponentNameKey).c_str();
            // The record starts zeroed and the copy stops one byte short, so a name that is too
            // long is cut but still terminated.
            std::strncpy(opponent.NickName, name.c_str(), sizeof opponent.NickName - 1);
            opponent.stCharInfo = lobby->GetUserInfo()->stCharInfo;
            helper->SetPlayerInfo(1, &opponent);
            if (cPlayer* other = helper->GetPlayerInfo(1)) {
                other->SetPlayerNum(1);
                other->SetClientSlot(1);
            }
        }
    }
    if (cMapBase* process = createMapProcess(mapKind)) addChildWithZorderTag(process, ZORDER_BOARD, tagSCENE_MAP_PROCESS);
    CObjectBoard* board = createObjectBoard(mapKind);
    if (board) {
        board->changeState(0);
        addChildWithZorderTag(board, ZORDER_BOARD, 0);
        if (CAlarmBoard* alarms = CAlarmBoard::create()) addChildWithZorderTag(alarms, ZORDER_ALARM_BOARD, 0);
        board->BOARD_SET_STARTINFO(0, this, false);
        board->BOARD_STOP_TIMER(0, this);
    }
    // Called after the board has its start info, so the script works on a match that is already
    // built.
    if (scriptLoaded && scripts->getRunningScript()) scripts->getRunningScript()->CallFn("InitGameData", m_tutorialKind);
    // Outside a tutorial game play every joined player's HUD shows its ranking.
    if (board && cTutorialManager::sharedClass()->getTutorialGamePlay() == TUTORIAL_NONE)
        for (int slot = 0; slot < cInGameHelper::kSlots; ++slot)
            if (helper->CheckPlayer(slot, false)) board->BOARD_USE_HUD_RANKING(0, this, slot, true);
}
