// The script library's temple and control map functions: each checks that the match runs the
// map (and board) it needs, then calls the map, board, square or piece directly, or builds the
// server message the map expects and hands it to the match scene. Temple player arguments are
// client player numbers; the control map's are server numbers where its messages carry them.
#include <cstdint>
#include <cstring>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/Maps/Control/CControlPlayer.h"
#include "screens/InGame/Maps/Control/CControlSwitchOrChangeChoosePopUp.h"
#include "screens/InGame/Maps/Control/ControlRecords.h"
#include "screens/InGame/Maps/Control/cControlBoard.h"
#include "screens/InGame/Maps/Control/cControlMap.h"
#include "screens/InGame/Maps/Temple/CTemplePlayer.h"
#include "screens/InGame/Maps/Temple/cTempleBlock.h"
#include "screens/InGame/Maps/Temple/cTempleBoard.h"
#include "screens/InGame/Maps/Temple/cTempleMap.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalRecords.h"
#include "screens/InGame/cInGameHelper.h"
#include "wire/NetProtocol.h"
#include "LuaScriptArgs.h"
#include "LuaScriptLib.h"
#include "LuaScriptMapSteps.h"
#include "LuaScriptMatch.h"
#include "ScriptLibRecords.h"
#include "screens/Script/ScriptMatchAccess.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cPlayer.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

namespace {

using luaargs::num;
using luaargs::opt;
using scriptrecords::clearedSkill;
using scriptrecords::zeroed;
using luamapsteps::allSquares;
using luamapsteps::kStateNormal;
using luamapsteps::kTagChoiceGuide;

constexpr int kNoticeBuildUp = 74;
constexpr int kNoticeLandUp = 73;
constexpr int kLandPassCard = 32;
// Passed as the delay of the land pass popup: 1000 ms, one second.
constexpr int kHermesDelayMs = 1000;
constexpr int kFocusX = 300, kFocusY = 100;
// The turn state LuaPosControlDeleteLineEffect puts into its message; the rest of that record
// stays zero.
constexpr int kTurnStateScripted = 8;
constexpr int kForceMoveRange = 32;

#pragma pack(push, 1)
// 4508: the turn state (17 bytes): the player, the state at offset 4, the rest 0.
struct SScTurnStateRecord {
    int32_t iSvrPNum;
    int32_t iTurnState;
    uint8_t rest[9];
};
// 8140 on the control map: the value, then 0.
struct SScControlPossible {
    int32_t iValue;
    int32_t iReserved;
};
#pragma pack(pop)
// The members add up to 4 + 4 + 9 = 17 bytes. Without the one-byte packing above, the alignment of
// int32_t would round the size up to 20, and the record would no longer match the message's
// length.
static_assert(sizeof(SScTurnStateRecord) == 17, "the turn state is 17 bytes");
static_assert(sizeof(SScControlPossible) == 8, "the control rule change is 8 bytes");

cScriptSystem* script() { return luaargs::system(); }

// A client slot in the match for a server number; -1 for none.
int slotInMatch(int serverPnum) {
    // Control map messages name players by server number, while pieces and player records are
    // found by client slot; this does the conversion between them.
    cInGameHelper* helper = cInGameHelper::sharedClass();
    if (!helper) return -1;
    const int slot = helper->GetPNum_ByServPN(serverPnum);
    // The range test comes first, so CheckPlayer is asked only about slots 0 to 3. A number that
    // maps to slot 4, or to a slot CheckPlayer turns down, gives -1, and callers must test for
    // that before using it.
    return slot >= 0 && slot < 4 && helper->CheckPlayer(slot, false) ? slot : -1;
}

// ---- the temple map ----

int LuaTempleBuildChoicePopup(lua_State* L) {
    const int player = num(L, 1);
    const int range = num(L, 2);
    const int landUp = opt(L, 3);
    // The board learns whether land-up is possible before the map opens the choice below. This
    // step needs a match scene, but the choice itself depends only on the map.
    if (luamatch::matchScene())
        if (cTempleBoard* board = cTempleMap::getMapBoard()) board->setLandUpPossible(landUp != 0);
    cTempleMap* map = cTempleMap::getMapProcess();
    if (!map) return 0;
    // The script gives a single range, which fills both range parameters; TEMPLE_BUILD_CHOICE_RGN
    // does the same with BuildUp.
    map->RECV_NET_LAND_UP_OR_BUILD_UP_CHOICE(0, map, player, range, range, 0, true);
    if (g_pObjBoard) g_pObjBoard->BOARD_DEFAULT_FOCUS(0, map);
    return 0;
}

int LuaTempleBuildChoiceRgn(lua_State* L) {
    // Argument 1 is not read here, so the range is the script's second argument and the square its
    // third.
    const int range = num(L, 2);
    const int square = opt(L, 3);
    // The tappable square is set and the old guide removed before the board starts its choice.
    // Both steps run even when there is no temple board.
    luamapsteps::setTappable(square);
    luamapsteps::removeSceneChoice(kTagChoiceGuide);
    if (cTempleBoard* board = cTempleMap::getMapBoard()) {
        board->BuildUp(range, range, 0);
        board->BOARD_TEMPLE_NOTICE_POPUP(0, nullptr, kNoticeBuildUp);
    }
    return 0;
}

int LuaTempleLandupChoiceRgn(lua_State* L) {
    const int player = num(L, 1);
    const int range = num(L, 2);
    const int square = opt(L, 3);
    // Here the player and the square are both stored in the script system, whereas the build
    // choice sets its square through setTappable and stores no player.
    if (cScriptSystem* s = script()) {
        s->setUserNum(player);
        s->setOwnSquare(square);
    }
    luamapsteps::removeSceneChoice(kTagChoiceGuide);
    if (cTempleBoard* board = cTempleMap::getMapBoard()) {
        board->LandUp(range, range);
        board->BOARD_TEMPLE_NOTICE_POPUP(0, nullptr, kNoticeLandUp);
    }
    return 0;
}

// Raises a square as if the player had chosen it: the choice is cleared from the board, the square
// is marked, and then the effects and the camera follow.
int LuaTempleLandupRgn(lua_State* L) {
    const int player = num(L, 1);
    const int square = num(L, 2);
    // 1.
    if (cScriptSystem* s = script()) s->setUserNum(player);
    // Done before the tests below, so the squares leave their selection state even when the
    // land-up itself is then refused.
    allSquares(kStateNormal);
    // 2. and 3.
    cTempleMap* map = cTempleMap::getMapProcess();
    cTempleBoard* board = cTempleMap::getMapBoard();
    cTempleBlock* block = cTempleMap::getMapBlock(square);
    // A square that is already raised ends the function here, so a repeated call does not play the
    // effects a second time.
    if (!map || !board || !block || block->getLandUp()) return 0;
    // The flag is set before the effects start, so code they run finds the square already raised.
    block->setLandUp(true);
    board->BOARD_SELECT_LAND_UP_EFFECT(0, map, square);
    board->BOARD_SELECT_RGN_GARGOYLE_EFFECT(0, map, player, square, nullptr);
    if (CTemplePlayer* piece = map->GetMapPlayer(player)) piece->setPlayerReZoder();
    board->BOARD_BLOCK_FOCUS(0, board, square, kFocusX, kFocusY);
    return 0;
}

int LuaTempleLandDownRgn(lua_State* L) {
    const int square = num(L, 1);
    // Unlike TEMPLE_LANDUP_RGN, this leaves the squares' states alone when no temple map is
    // running.
    if (!cTempleMap::getMapProcess()) return 0;
    cTempleBlock* block = cTempleMap::getMapBlock(square);
    // Only a raised square is lowered and gets the effect, but the squares are reset to normal
    // below in either case.
    if (block && block->getLandUp()) {
        block->setLandUp(false);
        block->BLOCK_LAND_DOWN_EFFECT(0, block);
    }
    allSquares(kStateNormal);
    return 0;
}

int LuaTempleMoveOriginPosSet(lua_State* L) {
    const int player = num(L, 1);
    const int square = num(L, 2);
    cTempleMap* map = cTempleMap::getMapProcess();
    // The conditional keeps GetMapPlayer from being called on a null map; a player without a piece
    // is skipped as well.
    if (CTemplePlayer* piece = map ? map->GetMapPlayer(player) : nullptr) piece->setAimedMovePos(square);
    return 0;
}

int LuaTempleChangeRule(lua_State*) {
    if (cTempleMap* map = cTempleMap::getMapProcess()) map->RECV_NET_TEMPLE_LAND_UP_POSSIBLE(0, map, 0);
    return 0;
}

int LuaTempleUseHermesAsk(lua_State* L) {
    const int player = num(L, 1);
    const int square = num(L, 2);
    cTempleMap* map = cTempleMap::getMapProcess();
    if (!map) return 0;
    if (cTempleBoard* board = cTempleMap::getMapBoard())
        board->BOARD_POP_LAND_PASS_USE_CARD(kHermesDelayMs, map, player, kLandPassCard, square, 0);
    // The icon call has no delay, while the popup was given one second, so the icon does not wait
    // for the popup. It also runs when there is no board to show the popup.
    if (CTemplePlayer* piece = map->GetMapPlayer(player)) piece->PLAYER_TEMPLE_HERMES_ICON(0, piece, false);
    return 0;
}

// ---- the control map ----

int LuaPosControlHighlightBlock(lua_State* L) {
    const int square = num(L, 1);
    const int on = opt(L, 2);
    // Asks only for the square, not for a control map, so it works in any match that has that
    // square.
    if (CObjectBlock* block = luamatch::square(square)) block->renderBlockSelect(on != 0);
    return 0;
}

int LuaPosControlFunctionChoice(lua_State* L) {
    const int player = num(L, 1);
    const int mode = num(L, 2);
    cInGameHelper* helper = cInGameHelper::sharedClass();
    if (!cControlMap::getMapProcess() || !helper) return 0;
    const int own = helper->GetMyPlayerInfoServerPnum();
    // The player is a server number and is compared with this client's own. For another player's
    // choice nothing is shown, and a popup already open stays.
    if (player != own) return 0;
    // Takes away an earlier popup with the same tag before a new one is added, so two choices do
    // not lie on top of each other.
    luamapsteps::removeSceneChoice(cControlMap::kTagFunctionChoice);
    CSceneGame* scene = luamatch::matchScene();
    if (!scene || !cControlMap::getControlBoard()) return 0;
    CControlSwitchOrChangeChoosePopUp* popup = CControlSwitchOrChangeChoosePopUp::node();
    // The first parameter is the client number and the last the server number. Both mean the same
    // person here, because player equals own by this point.
    if (!popup || !popup->initControlSwitchOrChangeChoosePopUp(helper->GetPNum_ByServPN(player), true, false, mode, own))
        return 0;
    scene->addChildWithZorderTag(popup, cControlMap::kChoiceLayer, cControlMap::kTagFunctionChoice);
    return 0;
}

int LuaPosControlMagicBuild(lua_State* L) {
    const int player = num(L, 1);
    if (!cControlMap::getMapProcess()) return 0;
    // The record starts as zeros and only the player is filled in, so each remaining field reaches
    // the handler as 0.
    auto record = zeroed<SScAskRandBuildGaugeSelect>();
    record.iSvrPNum = player;
    luamatch::receive(netid::SC_ASK_RAND_BUILD_GAUGE_SELECT, record);
    return 0;
}

int LuaPosControlMagicBuildEffect(lua_State* L) {
    const int player = num(L, 1);
    const int square = num(L, 2);
    const int fail = opt(L, 3);
    const int gauge = num(L, 4);
    if (!cControlMap::getMapProcess()) return 0;
    auto record = zeroed<SScRandomBuildSelectDone>();
    record.iSvrPNum = player;
    record.iRgnNum = square;
    // The script's value goes into the record as it is, without being reduced to 0 or 1.
    record.bIsFail = fail;
    record.iGaugeNum = gauge;
    luamatch::receive(netid::SC_RANDOM_BUILD_SELECT_DONE, record);
    return 0;
}

int LuaPosControlDeleteLineEffect(lua_State*) {
    cControlMap* map = cControlMap::getMapProcess();
    if (!map) return 0;
    // The line effects go and the dolls lie down; the request is not sent under the script.
    map->SEND_NET_CONTROL_RANDOM_BUILD_EFFECT(0, nullptr);
    // Only the state is set, so the message carries player number 0.
    auto state = zeroed<SScTurnStateRecord>();
    state.iTurnState = kTurnStateScripted;
    luamatch::receive(netid::SC_TURN_STATE, state);
    // Comes after the turn state message so that mode 0 is what remains, whatever the handling of
    // that message does to the dice button.
    map->setDiceButtonMode(0);
    if (cControlBoard* board = cControlMap::getControlBoard()) board->removeChildByTag(cControlBoard::tagBUILD_READY, true);
    return 0;
}

int LuaPosControlRuleChange(lua_State* L) {
    const int value = num(L, 1);
    if (!cControlMap::getMapProcess()) return 0;
    auto record = zeroed<SScControlPossible>();
    record.iValue = value;
    luamatch::receive(netid::SC_CONTROL_POSSIBLE, record);
    return 0;
}

int LuaPosControlForcemoveChoice(lua_State* L) {
    const int player = num(L, 1);
    if (!cControlMap::getMapProcess()) return 0;
    auto record = zeroed<SScAskPosChangeSelect>();
    record.iSvrPNum = player;
    // The script cannot choose the range: the tutorial's choice always goes out with this
    // constant.
    record.iSelectRange = kForceMoveRange;
    luamatch::receive(netid::SC_ASK_POS_CHANGE_SELECT, record);
    return 0;
}

void sendAttackThrow(int player, int target, int selected) {
    auto record = zeroed<stSC_ATTACK_THROW_DICE>();
    record.iSvrPNum = player;
    record.iChoiceTargetPos = target;
    // Only the first entry names a player; the others keep the zero from the cleared record.
    record.iSelectPlayerPNum[0] = selected;
    luamatch::receive(netid::SC_ATTACK_THROW_DICE, record);
}

void sendAttackThrowDone(int player, int die1, int die2) {
    auto record = zeroed<stSC_ATTACK_THROW_DICE_DONE>();
    record.iSvrPNum = player;
    record.iThrowDiceNum[0] = die1;
    record.iThrowDiceNum[1] = die2;
    // The skill part is filled from clearedSkill instead of being left as the zeroing made it, so
    // the result carries no skill of its own.
    record.stSkill = clearedSkill();
    luamatch::receive(netid::SC_ATTACK_THROW_DICE_DONE, record);
}

int LuaPosControlForceMoveDice(lua_State* L) {
    const int player = num(L, 1);
    const int selected = num(L, 2);
    const int target = num(L, 3);
    if (!cControlMap::getMapProcess()) return 0;
    // The script passes the selected player before the target, and the helper takes them the other
    // way round. For arguments 1, 3, 20 the message has player 1, target position 20 and selected
    // player 3.
    sendAttackThrow(player, target, selected);
    const int slot = slotInMatch(selected);
    // The throw has already been delivered at this point. A selected player who is not in the
    // match only goes without the price effect and the mark.
    if (slot < 0) return 0;
    if (CControlPlayer* piece = cControlMap::GetControlPlayer(slot)) piece->PLAYER_ADD_RIPOFF_PRICE_EFFECT(0, nullptr);
    if (cPlayer* record = luamatch::record(slot)) record->SetRipOffPriceMark(true);
    return 0;
}

int LuaPosControlThrowDiceDone(lua_State* L) {
    const int player = num(L, 1);
    const int die1 = num(L, 2);
    const int die2 = num(L, 3);
    if (cControlMap::getMapProcess()) sendAttackThrowDone(player, die1, die2);
    return 0;
}

// The counterpart of POSCONTROL_FORCEMOVE_DICE_ROLL: the message removes the force move effect,
// then the price effect put on the piece there is deleted. The player is a server number in the
// message and is converted to a slot for the piece.
int LuaPosControlForceMoveEndEffect(lua_State* L) {
    const int player = num(L, 1);
    const int close = opt(L, 2);
    if (!cControlMap::getMapProcess()) return 0;
    auto record = zeroed<SScRemoveForceMoveEffect>();
    record.iRemovePNum = player;
    record.bIsClose = close;
    luamatch::receive(netid::SC_REMOVE_FORCE_MOVE_EFFECT, record);
    const int slot = slotInMatch(player);
    if (CControlPlayer* piece = slot >= 0 ? cControlMap::GetControlPlayer(slot) : nullptr)
        piece->PLAYER_DEL_RIPOFF_PRICE_EFFECT(0, nullptr);
    return 0;
}

int LuaPosControlGameStartEffect(lua_State*) {
    cControlBoard* board = cControlMap::getControlBoard();
    if (cControlMap::getMapProcess() && board) board->BOARD_CONTROL_POSSIOBLE_EFFECT(0, nullptr);
    return 0;
}

// Sends the same message as the control map's throw but needs only a match scene. Target and
// selected player are both 0, and no piece is marked.
int LuaScAttackThrowDice(lua_State* L) {
    const int player = num(L, 1);
    if (luamatch::matchScene()) sendAttackThrow(player, 0, 0);
    return 0;
}

// No map check: any scripted match takes the throw result.
int LuaScAttackThrowDiceDone(lua_State* L) {
    const int player = num(L, 1);
    const int die1 = num(L, 2);
    const int die2 = num(L, 3);
    if (luamatch::matchScene()) sendAttackThrowDone(player, die1, die2);
    return 0;
}

// The strings are the names scripts use, so odd spellings such as TEMPLE_CHANGE_ROOL have to stay
// as they are. Registration stops at the null pair, and an entry placed after it would not be
// registered.
const luaL_Reg kTempleControlLib[] = {
    {"TEMPLE_BUILD_CHOICE_POPUP", LuaTempleBuildChoicePopup},
    {"TEMPLE_BUILD_CHOICE_RGN", LuaTempleBuildChoiceRgn},
    {"TEMPLE_LANDUP_CHOICE_RGN", LuaTempleLandupChoiceRgn},
    {"TEMPLE_LANDUP_RGN", LuaTempleLandupRgn},
    {"TEMPLE_LAND_DOWN_RGN", LuaTempleLandDownRgn},
    {"TEMPLE_MOVE_ORIGINPOS_SET", LuaTempleMoveOriginPosSet},
    {"TEMPLE_CHANGE_ROOL", LuaTempleChangeRule},
    {"TEMPLE_USE_HERMES_ASK", LuaTempleUseHermesAsk},
    {"POSCONTROL_HIGHLIGHT_SPECIALBLOCK", LuaPosControlHighlightBlock},
    {"POSCONTROL_CHOICE_FUNCTION", LuaPosControlFunctionChoice},
    {"POSCONTROL_RANDOM_BUILD_START", LuaPosControlMagicBuild},
    {"POSCONTROL_RANDOM_BUILD_EFFECT", LuaPosControlMagicBuildEffect},
    {"POSCONTROL_RANDOM_BUILD_EFFECT_DISABLE", LuaPosControlDeleteLineEffect},
    {"POSCONTROL_NOTICE_FORCEMOVE_ENABLE", LuaPosControlRuleChange},
    {"POSCONTROL_CHOICE_FORCEMOVE", LuaPosControlForcemoveChoice},
    {"POSCONTROL_FORCEMOVE_DICE_ROLL", LuaPosControlForceMoveDice},
    {"POSCONTROL_FORCEMOVE_DICE_DONE", LuaPosControlThrowDiceDone},
    {"POSCONTROL_FORCEMOVE_EFFECT_END", LuaPosControlForceMoveEndEffect},
    {"POSCONTROL_GAME_START_EFFECT", LuaPosControlGameStartEffect},
    {"LUA_SC_ATTACK_THROW_DICE", LuaScAttackThrowDice},
    {"LUA_SC_ATTACK_THROW_DICE_DONE", LuaScAttackThrowDiceDone},
    {nullptr, nullptr},
};

}  // namespace

// With a null library name, luaL_register adds the functions to the table on top of the stack. The
// caller must have pushed that table first, and it is still there afterwards.
void LuaRegisterTempleControlLib(lua_State* L) {
    luaL_register(L, nullptr, kTempleControlLib);
}
