// The script library's frozen and taxi map functions, and the made-up choices those maps read:
// the frozen ones call the frozen map's receive operations as a server message would, the taxi
// ones open the taxi board, count laps and end the target choice; the rest build the server
// message and hand it to the match scene. Each sets the square the player may tap where the
// step asks for one.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/MapProcess/MapProcessRecords.h"
#include "screens/InGame/MapProcess/VariantRecords.h"
#include "screens/InGame/Maps/Frozen/CFrozenBlock.h"
#include "screens/InGame/Maps/Frozen/CFrozenBoard.h"
#include "screens/InGame/Maps/Frozen/CFrozenInstallIcePopup.h"
#include "screens/InGame/Maps/Frozen/CFrozenMap.h"
#include "screens/InGame/Maps/Frozen/CFrozenPlayer.h"
#include "screens/InGame/Maps/Taxi/TaxiMap.h"
#include "screens/InGame/Maps/Taxi/TaxiMapBoard.h"
#include "screens/InGame/Maps/Taxi/TaxiMapPlayer.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalRecords.h"
#include "screens/InGame/cInGameHelper.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqSpriteAction.h"
#include "ui/cImgNumber.h"
#include "LuaScriptArgs.h"
#include "LuaScriptLib.h"
#include "LuaScriptMapSteps.h"
#include "LuaScriptMatch.h"
#include "ScriptLibRecords.h"
#include "screens/Script/ScriptMatchAccess.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "ui/Text/StringUtil.h"
#include "ui/Text/cStringTable.h"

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
using luamapsteps::kChoiceLayer;
using luamapsteps::kStateNormal;
using luamapsteps::kTagChoiceGuide;

// Tags the install-ice popup on the board's choice layer.
constexpr int kTagInstallIce = 74;
// The block state that marks squares for the ice choice. LuaPopupFrozenInstallIceInit gives it to
// all squares, LuaChoiceIceInstallRgn to a single one.
constexpr int kStateIceChoice = 39;
constexpr int kTaxiTravelKind = 7;
constexpr int kTagTargetChoiceA = 77, kTagTargetChoiceB = 78;
// Shared by the racing-win popup and its fireworks, which puts both on the same layer of the
// scene.
constexpr int kEndEffectZ = 0x400000;
constexpr const char* kEndFile = "spr/GameEffectEnd.zqspr";
constexpr int kRacingOptionGroup = 8;

cScriptSystem* script() { return luaargs::system(); }

// ---- the frozen map ----

int LuaPopupFunctionChoice(lua_State* L) {
    // The player number goes to the map exactly as the script gave it, with no server conversion.
    // The four choice values are passed on unchanged too.
    const int player = num(L, 1);
    const int buildUp = num(L, 2);
    const int frozen = num(L, 3);
    const int diceDouble = num(L, 4);
    const int broken = num(L, 5);
    if (CFrozenMap* map = CFrozenMap::getMapProcess())
        map->RECV_NET_FROZEN_FUNCTION_CHOICE(0, map, player, buildUp, frozen, diceDouble, broken);
    return 0;
}

// Sets the square that may be tapped and removes the previous choice guide before the map opens
// the new choice. Those two steps happen even when no frozen map is running.
int LuaChoiceBuildRgn(lua_State* L) {
    const int player = num(L, 1);
    const int range = num(L, 2);
    luamapsteps::setTappable(opt(L, 3));
    luamapsteps::removeSceneChoice(kTagChoiceGuide);
    if (CFrozenMap* map = CFrozenMap::getMapProcess()) map->RECV_NET_FROZEN_REMOTEBUILD(0, map, player, range);
    return 0;
}

int LuaPopupFrozenInstallIceInit(lua_State* L) {
    // This one number is later passed as both of FrozenUp's range arguments.
    const int range = num(L, 1);
    const int mode = num(L, 2);
    // 1.
    luamapsteps::setTappable(-1);
    // 2. A mode the board does not know finds no square.
    if (CFrozenBoard* board = CFrozenMap::getMapBoard()) {
        // The guide of an earlier step goes first, so it does not remain beside the new popup.
        luamapsteps::removeSceneChoice(kTagChoiceGuide);
        // The mode is checked before it is cast to the enum, and the && keeps FrozenUp from
        // running at all for a mode outside the range.
        const bool found = mode >= CFrozenBoard::FROZEN_BLOCKUP_NOT_FROZEN && mode <= CFrozenBoard::FROZEN_BLOCKUP_ALWAYS &&
                           board->FrozenUp(range, range, static_cast<CFrozenBoard::FROZEN_BLOCKUP_MODE>(mode));
        // Null covers both cases, no square found and no popup created, so one test below handles
        // them.
        CFrozenInstallIcePopup* popup = found ? CFrozenInstallIcePopup::node() : nullptr;
        // The popup is set up before it joins the board, so one whose setup fails is never shown.
        // Focus and the centre backdrop are changed only for a popup that was really added.
        if (popup && popup->initFrozenInstallIcePopup(0)) {
            board->addChildWithZorderTag(popup, kChoiceLayer, kTagInstallIce);
            board->BOARD_DEFAULT_FOCUS(0, board);
            board->addCenterPopBack();
        }
    }
    // 3. Whatever the board found.
    allSquares(kStateIceChoice);
    return 0;
}

// The counterpart of LuaPopupFrozenInstallIceInit: puts all squares back to the normal state. It
// leaves the popup and the tappable square as they are.
int LuaPopupFrozenInstallIceEnd(lua_State*) {
    allSquares(kStateNormal);
    return 0;
}

// Marks just one square and makes it the tappable one; other squares keep their state. If the
// square does not exist, the tappable square is still set.
int LuaChoiceIceInstallRgn(lua_State* L) {
    const int square = opt(L, 1);
    luamapsteps::setTappable(square);
    if (CObjectBlock* block = scriptmatch::square(square)) block->changeState(kStateIceChoice);
    return 0;
}

// Gives the player's piece its first and last frozen block. A single square is expressed by
// passing it twice, as LuaFrozenNpcBrokenIce does. Without a frozen map or a piece nothing
// happens.
int LuaFrozenPlayerMoveSet(lua_State* L) {
    const int player = num(L, 1);
    const int first = num(L, 2);
    const int last = opt(L, 3);
    CFrozenMap* map = CFrozenMap::getMapProcess();
    if (CFrozenPlayer* piece = map ? map->GetFrozenPlayer(player) : nullptr) piece->SetFrozenBlockRange(first, last);
    return 0;
}

// Freezes one square in two steps: the map's receive operation first, then the frozen flag in the
// block's own structure record.
int LuaFrozenNpcInstallIce(lua_State* L) {
    const int square = opt(L, 1);
    CFrozenMap* map = CFrozenMap::getMapProcess();
    if (!map) return 0;
    // The square stands at both ends of the range, so just this one is covered.
    map->RECV_NET_FROZEN_FROZEN_ROAD_STATE(0, map, 0, square, square, 1, 0, 0);
    if (CFrozenBlock* block = CFrozenMap::getMapBlock(square)) {
        // The structure info is a local copy. Changing the flag has no effect on the block until
        // setStructInfo writes it back, and reading it first keeps the other fields as they were.
        stSTRUCT_INFO info = block->getStructInfo();
        info.bIsFrozen = 1;
        block->setStructInfo(info);
    }
    return 0;
}

// The tappable square is set even when no match is running; the ice is removed only with both a
// match scene and a frozen map.
int LuaFrozenNpcBrokenIce(lua_State* L) {
    const int player = opt(L, 1);
    const int square = opt(L, 2);
    luamapsteps::setTappable(square);
    if (!luamatch::matchScene()) return 0;
    CFrozenMap* map = CFrozenMap::getMapProcess();
    if (!map) return 0;
    // Has to come before the receive call: that call is given only the player, so the square to
    // clear is known solely through the range set here.
    if (CFrozenPlayer* piece = map->GetFrozenPlayer(player)) piece->SetFrozenBlockRange(square, square);
    map->RECV_NET_FROZEN_REMOVE_ICE(0, map, player);
    return 0;
}

// ---- made-up choices of the frozen and taxi maps ----

int LuaScSpecialChoice(lua_State* L) {
    // The script supplies the number for iSvrPNum itself and no client number is converted. The
    // last three arguments are reduced to 0 or 1, while the build-up range keeps its value.
    auto record = zeroed<stSC_SPECIAL_CHOICE>();
    record.iSvrPNum = num(L, 1);
    record.iBuildUpRange = num(L, 2);
    record.iSpecialRange = num(L, 3) != 0 ? 1 : 0;
    record.bUseSpecialFunction = num(L, 4) != 0 ? 1 : 0;
    record.iDiceDoubleFlag = num(L, 5) != 0 ? 1 : 0;
    luamatch::receive(winterid::SC_SPECIAL_CHOICE, record);
    return 0;
}

// The player is the only field set; the rest of the record stays 0.
int LuaScRemoteBuildChoice(lua_State* L) {
    auto record = zeroed<SScRemoteBuildChoice>();
    record.iSvrPNum = num(L, 1);
    luamatch::receive(netid::SC_FROZEN_REMOTE_BUILD_CHOICE, record);
    return 0;
}

// The four arguments fill the record in the order change type, block, rider, caller, and none of
// them is converted or checked for range here.
int LuaScTaxiInfo(lua_State* L) {
    auto record = zeroed<stSC_TAXI_INFO>();
    record.iChangeType = num(L, 1);
    record.iBlock = num(L, 2);
    record.iRiderPNum = num(L, 3);
    record.iCallerPNum = num(L, 4);
    luamatch::receive(netid::SC_TAXI_INFO, record);
    return 0;
}

// Opens a target choice. LuaTaxiChanceCardTargetHudClick is the step that clears one away again.
int LuaScTargetPlayerChoice(lua_State* L) {
    auto record = zeroed<stSC_TARGET_PLAYER_CHOICE>();
    record.iSvrPNum = num(L, 1);
    record.iChoiceType = num(L, 2);
    luamatch::receive(winterid::SC_TARGET_PLAYER_CHOICE, record);
    return 0;
}

// ---- the taxi map ----

int LuaShowTaxiOpening(lua_State*) {
    // Does nothing unless the taxi map's board exists.
    if (TaxiMapBoard* board = TaxiMap::getMapBoard()) board->BOARD_TAXI_MAP_OPENING_START(0, nullptr);
    return 0;
}

// Sets a player's lap count in the buff state and, when the third argument is exactly 1, refreshes
// the lap display of the pieces.
int LuaChangePassStartCount(lua_State* L) {
    const int player = num(L, 1);
    const int count = num(L, 2);
    const int flag = num(L, 3);
    // The count lives in the low byte of the buff state's count: a count outside 0-255 is cut to
    // that range rather than wrapped into another lap count.
    if (cPlayer* record = luamatch::record(player)) {
        const auto laps = static_cast<uint16_t>(std::min(255, std::max(0, count)));
        // Keeps the high byte, which holds something other than laps. With a stored count of
        // 0x0203 and a new lap count of 5, 0x0200 is kept and 0x0205 is written; a request for 300
        // laps would write 0x02FF.
        const auto kept = static_cast<uint16_t>(static_cast<uint16_t>(record->GetBuffStateCount()) & 0xFF00);
        // SetBuffState takes all three parts at once, so value and flag are read back and passed
        // in again to leave them unchanged.
        record->SetBuffState(record->GetBuffStateValue(), static_cast<int16_t>(kept | laps), record->GetBuffStateFlag());
    }
    // Runs after the write so that the pieces show the new number. Slots 0 and 1 are both
    // refreshed, whichever player was changed.
    if (flag == 1)
        for (int slot = 0; slot < 2; ++slot)
            if (TaxiMapPlayer* piece = TaxiMap::getMapPlayer(slot)) piece->updateLapCount(true, false);
    return 0;
}

// Remembers the player and square in the script system, sends the travel choice, then puts the
// arrival mark on the square. Only the message depends on the match scene; the other two steps run
// without it.
int LuaTaxiTravelChoose(lua_State* L) {
    const int square = opt(L, 1);
    const int player = opt(L, 2);
    // 1.
    if (cScriptSystem* s = script()) {
        s->setUserNum(player);
        s->setOwnSquare(square);
    }
    // 2. The travel record, then the list: a 16-bit count and its one kind.
    auto record = zeroed<SScSpaceTravelChoose>();
    // The same number that was stored as the user number above, used here as the server number
    // without conversion.
    record.iSvrPNum = player;
    record.stSkillFreeSpaceTravel = clearedSkill();
    const uint16_t count = 1;
    const int32_t kind = kTaxiTravelKind;
    // The list follows the fixed record directly, so the message is 2 + 4 = 6 bytes longer than
    // the record. The count must equal the number of kinds appended: adding a kind means raising
    // it and growing the buffer by 4 bytes.
    std::vector<char> body(sizeof record + sizeof count + sizeof kind);
    std::memcpy(body.data(), &record, sizeof record);
    std::memcpy(body.data() + sizeof record, &count, sizeof count);
    // Copied bytewise because the kind starts right after a 2-byte count, where an int32_t may not
    // be aligned. A struct holding both would usually get padding between them.
    std::memcpy(body.data() + sizeof record + sizeof count, &kind, sizeof kind);
    if (luamatch::matchScene())
        cScriptSystem::ReceiveMadeUp(netid::SC_SPACE_TRAVEL_CHOOSE, body.data(), static_cast<int>(body.size()));
    // 3.
    if (g_pObjBoard) g_pObjBoard->BOARD_ARRIVAL_MARK(0, nullptr, square, 1, 0, nullptr);
    return 0;
}

// Ends the target choice by returning the HUDs to normal use and taking the choice's nodes off the
// scene.
int LuaTaxiChanceCardTargetHudClick(lua_State*) {
    CSceneGame* scene = luamatch::matchScene();
    cInGameHelper* helper = cInGameHelper::sharedClass();
    if (!scene || !helper) return 0;
    for (int slot = 0; slot < 4; ++slot) {
        // The slot is checked before its HUD is fetched. Slots without a player, or with no board
        // at all, give null and are skipped, so a match with fewer than four players works too.
        CUIHud* hud = g_pObjBoard && helper->CheckPlayer(slot, false) ? g_pObjBoard->getUIHud(slot) : nullptr;
        if (!hud) continue;
        // A white tint leaves a sprite's own colours unchanged, so this fades out any colouring
        // the choice had put on the HUD.
        hud->runAction(CCZqRecurseTintTo::create(1.0f, 255, 255, 255, false));
        hud->SetIsHudTouchEnable(true);
        hud->setSelectArrowVisible(false);
    }
    // The choice may sit under either tag, so both are cleared, even if no HUD was found above.
    scene->removeChildWithZorderTag(kChoiceLayer, kTagTargetChoiceA);
    scene->removeChildWithZorderTag(kChoiceLayer, kTagTargetChoiceB);
    return 0;
}

int LuaRacingWin(lua_State*) {
    CSceneGame* scene = luamatch::matchScene();
    if (!scene) return 0;
    // 1.
    CCZqPopupX* popup = CCZqPopupX::simplePopup(true, kEndFile, "tx_racingwin", false);
    // Without the popup the whole effect is dropped, fireworks included.
    if (!popup) return 0;
    // 2. The multiplier goes in as a token's value.
    const int multiple = static_cast<int>(cGlobal::sharedClass()->GetOptionGroupValue(kRacingOptionGroup, 0) / 100);
    if (multiple > 1)
        if (auto* number = dynamic_cast<cImgNumber*>(popup->getControlX("<_imgNum>multiple"))) {
            // Copied into a string of its own because the token is replaced in place; the string
            // table's text has to keep its ##VALUE## for the next use.
            std::string text = cStringTable::sharedClass()->getText("v62_1024").str();
            STRINGUTIL::replace(text, "##VALUE##", multiple);
            number->SetText(ZqString(text.c_str()), true);
        }
    // 3.
    for (const char* name : {"<scene>reward", "<scene>multiple"})
        if (engine::Node* sprite = popup->getControlX(name)) sprite->setVisible(false);
    // 4.
    popup->timeToSayGoodbye(popup->aniGetMainSprLength(), nullptr);
    scene->addChildWithZorderTag(popup, kEndEffectZ, 0);
    // 5.
    if (CCZqSpriteACT* fireworks = CCZqSpriteACT::spriteMultiSceneWithFile(kEndFile, "Fireworks")) {
        fireworks->setVolatilize(true);
        fireworks->playAnimation();
        scene->addChildWithZorderTag(fireworks, kEndEffectZ, 0);
    }
    return 0;
}

// Scripts call these functions by the left-hand names, so the spelling has to stay exactly as it
// is, including the doubled SC in LUA_SC_SC_TAXI_INFO. The null pair marks the end for
// luaL_register.
const luaL_Reg kFrozenTaxiLib[] = {
    {"FROZEN_POPUP_FUNCTION_CHOICE", LuaPopupFunctionChoice},
    {"FROZEN_BUILD_CHOICE", LuaChoiceBuildRgn},
    {"POPUP_FROZEN_INSTALL_ICE_INIT", LuaPopupFrozenInstallIceInit},
    {"POPUP_FROZEN_INSTALL_ICE_END", LuaPopupFrozenInstallIceEnd},
    {"FROZEN_ICE_INSTALL_CHOICE", LuaChoiceIceInstallRgn},
    {"FROZEN_PLAYER_MOVE_SET", LuaFrozenPlayerMoveSet},
    {"FROZEN_NPC_FROZEN_INSTALL_ICE", LuaFrozenNpcInstallIce},
    {"FROZEN_FROZEN_BROKEN_ICE", LuaFrozenNpcBrokenIce},
    {"LUA_SC_SPECIAL_CHOICE", LuaScSpecialChoice},
    {"LUA_SC_REMOTE_BUILD_CHOICE", LuaScRemoteBuildChoice},
    {"LUA_SC_SC_TAXI_INFO", LuaScTaxiInfo},
    {"LUA_SC_TARGET_PLAYER_CHOICE", LuaScTargetPlayerChoice},
    {"LUA_SHOW_TAXI_OPENING", LuaShowTaxiOpening},
    {"LUA_CHANGE_PASS_START_CNT", LuaChangePassStartCount},
    {"LUA_TAXI_TRAVEL_CHOOSE", LuaTaxiTravelChoose},
    {"LUA_TAXI_CHANCE_CARD_TARGET_HUD_CLICK", LuaTaxiChanceCardTargetHudClick},
    {"LUA_RACING_WIN", LuaRacingWin},
    {nullptr, nullptr},
};

}  // namespace

// Adds to the table on top of the Lua stack, since no library name is given. LuaOpenScriptLib
// creates that table first; a name registered again by a later part would replace the earlier
// function.
void LuaRegisterFrozenTaxiLib(lua_State* L) {
    luaL_register(L, nullptr, kFrozenTaxiLib);
}
