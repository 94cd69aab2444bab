// The script library's board functions of the scripted match: buildings and landmarks on
// squares, monopolies, the players' records as the match shows them, HUD and piece alarms, the
// character info popup, lucky-item and skill effects, black holes and the theme park's gate and
// parade car.
#include <cstring>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CCZqPopupX.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Popup/CCharInfoPopUp.h"
#include "screens/InGame/cInGameHelper.h"
#include "wire/NetProtocol.h"
#include "LuaScriptArgs.h"
#include "LuaScriptLib.h"
#include "LuaScriptMatch.h"
#include "ScriptLibRecords.h"
#include "screens/Script/ScriptMatchRecords.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cPlayer.h"
#include "model/Data/RgnRecords.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"

using namespace luaargs;
using namespace luamatch;
using scriptrecords::clearedSkill;
using scriptrecords::zeroed;

namespace {

// These functions change the scripted match in two ways: directly, by writing to squares, player
// records and HUDs, or by filling a zeroed server record and passing it to receive, so that the
// script's event arrives as a message. Squares, pieces, records and the script system are looked
// up on each call, and a null one skips the step that needs it. Struct and character infos are
// copied, changed and written back. Building requests go through the script system, which also
// holds the "own square" that several functions must set before they trigger the next step.
constexpr int kCharInfoLayer = 0x40000;
constexpr int kCharInfoTag = 43;
constexpr int kCharInfoFront = 0x80000;

CUIHud* hud(int slot) {
    return g_pObjBoard ? g_pObjBoard->getUIHud(slot) : nullptr;
}

// Call it after the record has changed, as the HUD is given the money read here. The second amount
// is total worth: 1000 in cash with 500 in estate shows 1500. A non-null HUD implies that the
// board exists, so the board needs no check of its own.
void refreshHud(int slot, cPlayer* player) {
    CUIHud* shown = hud(slot);
    if (!shown) return;
    const int64_t money = player->GetPlayMoney();
    shown->setHud(player, money + g_pObjBoard->GetTotEstate(slot), 1, false);
}

// Bytes of text that fit in room - 1 without cutting a UTF-8 character.
size_t utf8Fit(const char* text, size_t room) {
    // room is the size of the whole field, terminator included, and must be at least 1.
    const size_t length = std::strlen(text);
    if (length < room) return length;
    // text[cut] is the first byte to be dropped. If it is a continuation byte (10xxxxxx), the cut
    // lies inside a character and moves back to that character's start. With room 64 and a
    // three-byte character starting at 62, the cut goes from 63 to 62.
    size_t cut = room - 1;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return cut;
}

// ---- buildings ----

int LuaStructAsk(lua_State* L) {
    const int player = num(L, 1);
    const int at = num(L, 2);
    const int level = num(L, 3);
    if (system()) system()->CHANGE_STRUCT_ASK(player, at, level, 0);
    return 0;
}

int LuaRemoteStructAsk(lua_State* L) {
    const int player = num(L, 1);
    const int at = num(L, 2);
    const int level = num(L, 3);
    const int buildType = num(L, 4);
    if (system()) system()->CHANGE_STRUCT_ASK(player, at, level, buildType);
    return 0;
}

// Differs from LuaSturctRefreshBuld only in the last flag: false here, true there.
int LuaStructBuild(lua_State* L) {
    const int player = num(L, 1);
    const int at = num(L, 2);
    const int level = num(L, 3);
    if (system()) system()->CHANGE_STRUCT_BUILD(player, at, level, false);
    return 0;
}

int LuaSturctRefreshBuld(lua_State* L) {
    const int player = num(L, 1);
    const int at = num(L, 2);
    const int level = num(L, 3);
    if (system()) system()->CHANGE_STRUCT_BUILD(player, at, level, true);
    return 0;
}

int LuaIsStruct(lua_State* L) {
    const int player = num(L, 1);
    const int at = num(L, 2);
    const int cell = num(L, 3);
    // The answer is the number 1 or 0, not a Lua boolean. Since 0 is true in Lua, scripts have to
    // compare it. Without a script system the answer is 0.
    lua_pushnumber(L, system() && system()->IS_STRUCT(player, at, cell) ? 1 : 0);
    return 1;
}

int LuaStartStruct(lua_State* L) {
    const int player = num(L, 1);
    const int at = num(L, 2);
    if (!system()) return 0;
    // The own square is set first, so that it is already in place when the building step starts.
    system()->setOwnSquare(at);
    system()->START_STRUCT(player, at);
    return 0;
}

// Any non-zero ownership value is passed on as 1. At 0 the land on the square is also destroyed,
// after the system has been told of the change.
int LuaRgnChanged(lua_State* L) {
    const int player = num(L, 1);
    const int at = num(L, 2);
    const int tolls = num(L, 3);
    const int owned = num(L, 4);
    if (!system()) return 0;
    system()->RGN_CHANGED(player, at, tolls, owned != 0 ? 1 : 0);
    if (owned == 0)
        if (CObjectBlock* block = square(at)) block->BLOCK_DESTROY_LAND(0, nullptr, 0, 0);
    return 0;
}

int LuaLandMarkAsk(lua_State* L) {
    const int player = num(L, 1);
    const int at = num(L, 2);
    const int level = num(L, 3);
    if (CObjectBlock* block = square(at)) {
        stSTRUCT_INFO info = block->getStructInfo();
        // Marks the first four cells as built before the landmark is requested, so the request
        // meets a square with its ordinary buildings in place. If the square isn't found, the
        // request is still made.
        for (int cell = 0; cell <= 3; ++cell) info.stStruct[cell] = 1;
        block->setStructInfo(info);
    }
    if (system()) system()->CHANGE_STRUCT_ASK(player, at, level, 0);
    return 0;
}

// The square's owner number becomes -1 (its owner flag stays) and a made-up 4604 clears it.
void clearBuildings(int at, int tolls) {
    if (CObjectBlock* block = square(at)) {
        stSTRUCT_INFO info = block->getStructInfo();
        info.OwnerServPNum = -1;
        block->setStructInfo(info);
    }
    auto made = zeroed<SScChangeStruct>();
    made.iSvrPNum = 1;
    made.iRgnNum = at;
    made.stStructInfo.OwnerServPNum = 1;
    made.stStructInfo.iPayTollCnt = tolls;
    made.stSkill = clearedSkill();
    receive(netid::SC_CHANGE_STRUCT, made);
}

int LuaSelectBuildClear(lua_State* L) {
    const int at = num(L, 1);
    clearBuildings(at, 0);
    return 0;
}

int LuaAllBuildClear(lua_State*) {
    const stMapRgnInfo* map = CInGameData::getMapData();
    if (!map) return 0;
    const int64_t count = map->i64BlockCount;
    // Bounded by the map's own count and by the fixed maximum, so a larger count can't run past
    // the square limit. This clear passes a toll count of 1, while the single-square one passes 0.
    for (int64_t at = 0; at < count && at < RGN_MAX_SQUARES; ++at) clearBuildings(static_cast<int>(at), 1);
    return 0;
}

// Sent as a message instead of being set on the squares; any non-zero second argument turns the
// monopoly on.
int LuaBlockMonopoly(lua_State* L) {
    auto made = zeroed<SScMonopoly>();
    made.iMGNum = num(L, 1);
    made.bMonopoly = num(L, 2) != 0 ? 1 : 0;
    receive(netid::SC_MONOPOLY, made);
    return 0;
}

int LuaBlockEffectOdd(lua_State* L) {
    const int at = num(L, 1);
    const int on = num(L, 2);
    if (CObjectBlock* block = square(at)) block->BLOCK_EFFECT_ODD_EVEN(1, nullptr, on != 0);
    return 0;
}

// ---- players ----

int LuaSetRoundCount(lua_State* L) {
    const int slot = num(L, 1);
    const int laps = num(L, 2);
    if (CObjectPlayer* p = piece(slot)) p->setSalaryCount(laps);
    return 0;
}

// The key's text as the player's nickname: at most 63 bytes, cut on a character boundary, and
// terminated.
int LuaSetUserNickName(lua_State* L) {
    const int slot = num(L, 1);
    const char* key = str(L, 2);
    // An absent player or an empty key leaves the old nickname alone.
    cPlayer* player = record(slot);
    if (!player || !key || !*key) return 0;
    const std::string text = cStringTable::sharedClass()->getText(key).str();
    USERINFO* user = player->GetUserInfo();
    const size_t bytes = utf8Fit(text.c_str(), sizeof user->NickName);
    // The whole field is zeroed first, so nothing of a longer old name remains. As utf8Fit returns
    // at most the size less one, the last byte stays zero and ends the string.
    std::memset(user->NickName, 0, sizeof user->NickName);
    std::memcpy(user->NickName, text.data(), bytes);
    refreshHud(slot, player);
    return 0;
}

// The amount is read as 64 bits and replaces the player's money; the HUD is redrawn at once.
int LuaSetUserMoney(lua_State* L) {
    const int slot = num(L, 1);
    const int64_t money = num64(L, 2);
    cPlayer* player = record(slot);
    if (!player) return 0;
    player->SetPlayMoney(money);
    refreshHud(slot, player);
    return 0;
}

// Fills a player's record in one call. Card, dice and enchant values of 0 or less mean "leave as
// is", while grade accepts 0 as a real value and only a negative one is skipped. Experience and
// the held card are always written. The HUD is not refreshed here.
int LuaSetPlayerInfo(lua_State* L) {
    const int slot = num(L, 1);
    const int money = num(L, 2);
    const int card = num(L, 3);
    const int grade = num(L, 4);
    const int experience = num(L, 5);
    const int dice = num(L, 6);
    const int diceEnchant = num(L, 7);
    const int heldCard = num(L, 8);
    cPlayer* player = record(slot);
    if (!player) return 0;
    player->SetPlayerColorIndex(slot);
    player->SetPlayMoney(static_cast<int64_t>(money));
    USERINFO* user = player->GetUserInfo();
    // The first slot keeps its user id; the others get their slot number as id, which keeps them
    // distinct from one another.
    if (slot != 0) user->userUID = slot;
    stCHARINFO info = user->stCharInfo;
    if (card > 0) {
        info.ownedItemUID = card;
        info.itemInfoUID = card;
    }
    if (grade >= 0) info.gradeType = grade;
    info.EnchantExp = experience;
    if (dice > 0) {
        info.EquipDiceOwnedItemUID = dice;
        info.EquipDiceItemInfoUID = dice;
    }
    if (diceEnchant > 0) info.EquipDiceEnchantNum = diceEnchant;
    user->stCharInfo = info;
    uint8_t* state = player->GetMatchState();
    state[cPlayer::kMatchTeamGame] = 0;
    // Stored in a single byte, so only 0 to 255 survive: 256 would be kept as 0.
    state[cPlayer::kMatchChanceCard] = static_cast<uint8_t>(heldCard);
    player->SetOddEvenRemain(1);
    return 0;
}

int LuaSetPlayerLuckyItemInfo(lua_State* L) {
    const int slot = num(L, 1);
    const int index = num(L, 2);
    const int item = num(L, 3);
    const int subType = num(L, 4);
    const int subValue = num(L, 5);
    cPlayer* player = record(slot);
    // The index picks one of four skill slots, 0 to 3; anything else is turned away before the
    // array is touched.
    if (!player || index < 0 || index > 3) return 0;
    USERINFO* user = player->GetUserInfo();
    OWNED_SKILL_INFO lucky = user->skillSlotinfo[index];
    // Item, sub type and sub value are each replaced only when above 0, so a script can change one
    // and keep the others.
    if (item > 0) {
        lucky.ownedSkillUID = item;
        lucky.SkillUID = item;
    }
    if (subType > 0) lucky.subType = subType;
    if (subValue > 0) lucky.subValue = subValue;
    user->skillSlotinfo[index] = lucky;
    return 0;
}

int LuaShowplayerHud(lua_State*) {
    CSceneGame* scene = matchScene();
    if (!scene) return 0;
    for (int slot = 0; slot < 4; ++slot) {
        CUIHud* shown = hud(slot);
        // Slots without a player or without a HUD are passed over, so matches with fewer than four
        // players work too.
        if (!scene->CheckPlayerPNum(slot, false) || !shown) continue;
        // The turn order is simply the slot number. It is set before the ranking is switched on
        // and drawn.
        if (CObjectPlayer* p = piece(slot)) p->setTurnOrder(slot);
        shown->setRankingOn(true);
        shown->setRanking();
    }
    return 0;
}

int LuaPlayerAlram(lua_State* L) {
    const int slot = num(L, 1);
    const int delay = num(L, 2);
    const int kind = num(L, 3);
    const int value = num(L, 4);
    if (CObjectPlayer* p = piece(slot)) p->PLAYER_ALARM(delay, nullptr, kind, value);
    return 0;
}

int LuaPlayerDeleteAlram(lua_State* L) {
    const int slot = num(L, 1);
    const int delay = num(L, 2);
    const int force = num(L, 3);
    // Only exactly 1 counts as forced, unlike the switches elsewhere here that take any non-zero
    // number.
    if (CObjectPlayer* p = piece(slot)) p->PLAYER_DELETE_ALARM(delay, nullptr, force == 1);
    return 0;
}

// ---- the character info popup ----

CCharInfoPopUp* openCharInfo(CSceneGame* scene) {
    scene->removeChildByFrontBitTag(kCharInfoFront);
    if (engine::Node* old = scene->getChildWithZorderTag(kCharInfoLayer, kCharInfoTag))
        old->removeFromParentAndCleanup(true);
    CCharInfoPopUp* popup = CCharInfoPopUp::node();
    if (!popup) return nullptr;
    popup->initCharInfoPopUp(0);
    scene->addChildWithZorderTag(popup, kCharInfoLayer, kCharInfoTag);
    return popup;
}

int LuaCharInfoPop(lua_State*) {
    if (CSceneGame* scene = matchScene()) openCharInfo(scene);
    return 0;
}

// With a popup open, 0 hides and removes it and any other number shows it. With none open, only a
// positive number makes one, so -1 shows an existing popup but never creates it.
int LuaCharInfoPopVisible(lua_State* L) {
    const int on = num(L, 1);
    CSceneGame* scene = matchScene();
    if (!scene) return 0;
    if (auto* open =
            dynamic_cast<CCharInfoPopUp*>(scene->getChildWithZorderTag(kCharInfoLayer, kCharInfoTag))) {
        if (on != 0) {
            open->setVisible(true);
        } else {
            open->setVisible(false);
            open->removeFromParentAndCleanup(true);
        }
        return 0;
    }
    if (on > 0)
        if (CCharInfoPopUp* made = openCharInfo(scene)) made->setVisible(true);
    return 0;
}

// ---- effects ----

int LuaPopTollDefence(lua_State* L) {
    const int a = num(L, 1);
    const int b = num(L, 2);
    const int c = num(L, 3);
    const int64_t d = num64(L, 4);
    if (!g_pObjBoard) return 0;
    g_pObjBoard->BOARD_POP_TOLL_DEFENCE(0, nullptr, a, b, c, d);
    cSoundManager::sharedClass()->PlaySE(20, false);
    return 0;
}

int LuaRecvSkillEffect(lua_State* L) {
    auto made = zeroed<SScSkillEffect>();
    made.iSvrPNum = num(L, 1);
    made.iTargetPNum = num(L, 2);
    made.iTargetRgnNum = num(L, 3);
    // The cleared skill must be assigned before its id and type; the other way round it would wipe
    // them out.
    made.stSkill = clearedSkill();
    made.stSkill.iSkillUID = num(L, 4);
    made.stSkill.iSkillType = num(L, 5);
    made.fDelaySec = numF(L, 6);
    made.iApplyValue = num(L, 7);
    CSceneGame* scene = matchScene();
    // The message is delivered only while the scene has a map process; otherwise the call is
    // dropped and not kept for later.
    if (scene && scene->getMapProcess()) receive(netid::SC_SKILL_ACTIVE, made);
    return 0;
}

int LuaRecvPowerfulMargnet(lua_State* L) {
    auto made = zeroed<SScPowerfulMagnetArrival>();
    // These fields need -1, which zeroing doesn't give, so they are set one by one.
    for (int i = 0; i < 4; ++i) made.iReserved[i] = -1;
    made.iSrvPnum = num(L, 1);
    made.iActiveRgnNum = num(L, 2);
    made.iMagnetRangeValue = num(L, 3);
    made.stSkill = clearedSkill();
    made.stSkill.iSkillUID = num(L, 4);
    made.stSkill.iSkillType = num(L, 5);
    receive(netid::SC_SKILL_ITEM_EFFECT, made);
    return 0;
}

// The script gives only the skill id. Its type is looked up from it with detail index 0, and the
// effect is shown for the first slot.
int LuaLuckyItemHudEffect(lua_State* L) {
    const int skill = num(L, 1);
    if (!g_pObjBoard) return 0;
    ACTIVE_SKILL_INFO shown = clearedSkill();
    shown.iSkillUID = skill;
    shown.iSkillType = cUtil::getSkillTypeWithDetailIndex(skill, 0);
    g_pObjBoard->BOARD_HUD_LUCKY_EFFECT(0, nullptr, 0, shown, 1);
    return 0;
}

// Hides the bankruptcy mark and the exit button of the first HUD. Both depend on the HUD's popup
// being there; a popup without the mark still has the button hidden.
int LuaValueInit(lua_State*) {
    CUIHud* shown = hud(0);
    CCZqPopupX* popup = shown ? shown->getHudPopup() : nullptr;
    if (!popup) return 0;
    if (engine::Node* bankrupt = popup->getControl("<_scene>bankruptcy")) bankrupt->setVisible(false);
    shown->setExitBtnVisible(false);
    return 0;
}

// ---- black holes ----

int LuaBlackHoleSet(lua_State* L) {
    const int at = opt(L, 1);
    // The square isn't part of the record sent below, so it has to be in place as the own square
    // before the message is received.
    if (system()) system()->setOwnSquare(at);
    auto made = zeroed<SScBlackHoleChoose>();
    made.stSkill = clearedSkill();
    receive(netid::SC_BLACKHOLE_CHOOSE, made);
    return 0;
}

// Writes the black hole value straight into the square's info, with no message and no effect
// started here. It is stored as a signed byte, so values must lie within -128 to 127.
int LuaForceBlackHoleSet(lua_State* L) {
    const int at = opt(L, 1);
    const int value = opt(L, 2);
    CObjectBlock* block = square(at);
    if (!block) return 0;
    stSTRUCT_INFO info = block->getStructInfo();
    info.cBlackHole = static_cast<int8_t>(value);
    block->setStructInfo(info);
    return 0;
}

int LuaEndBlackHoleEffect(lua_State* L) {
    const int at = opt(L, 1);
    if (g_pObjBoard) g_pObjBoard->BOARD_END_BLACKHOLE_EFFECT(0, nullptr, at);
    return 0;
}

int LuaEndWhiteHoleEffect(lua_State* L) {
    const int at = opt(L, 1);
    if (g_pObjBoard) g_pObjBoard->BOARD_END_WHITEHOLE_EFFECT(0, nullptr, at);
    return 0;
}

int LuaClearBlackHoleEffect(lua_State*) {
    if (g_pObjBoard) g_pObjBoard->BOARD_CLEAR_BLACKHOLE_EFFECT(0, nullptr);
    return 0;
}

// ---- the theme park ----

int LuaGateSet(lua_State* L) {
    const int at = opt(L, 1);
    if (system()) system()->setOwnSquare(at);
    auto made = zeroed<SScThemeparkGateSelect>();
    receive(netid::THEMEPARK_GATE_SELECT, made);
    return 0;
}

// Here both positions travel in the record itself, the current one first and then the gate's, and
// the own square isn't touched.
int LuaForceGateMoveSet(lua_State* L) {
    auto made = zeroed<SScThemeparkGateNoti>();
    made.iCurPos = opt(L, 1);
    made.iGatePos = opt(L, 2);
    receive(netid::THEMEPARK_FORCE_GATE_SET, made);
    return 0;
}

int LuaParadeCardComeOut(lua_State* L) {
    auto made = zeroed<SScThemeparkParadeCarPos>();
    made.iBlockPos = opt(L, 1);
    receive(netid::THEMEPARK_PARADE_CARD_COMEOUT, made);
    return 0;
}

// Uses the same record as the come-out call; only the message id tells the two apart.
int LuaParadeCardMove(lua_State* L) {
    auto made = zeroed<SScThemeparkParadeCarPos>();
    made.iBlockPos = opt(L, 1);
    receive(netid::THEMEPARK_PARADE_CARD_MOVE, made);
    return 0;
}

int LuaParadeCardArrival(lua_State* L) {
    const int player = opt(L, 1);
    // The turn is moved to this player before the arrival message, so whatever handles the message
    // already sees the new turn.
    if (g_pObjBoard) g_pObjBoard->setNowTurnPNum(player);
    auto made = zeroed<SScThemeparkParadeCarArrival>();
    // The check protects the four-entry array. A number outside 0 to 3 still sends the message,
    // with no player marked.
    if (player >= 0 && player < 4) made.iPlayer[player] = 1;
    receive(netid::THEMEPARK_PARADE_CARD_ARRIVAL, made);
    return 0;
}

}  // namespace

// Visible outside this file through the extern declaration in the library header; a const array is
// otherwise local to its file, so that include is needed. The strings are the names scripts call,
// so they must stay spelled as they are, and the null pair must remain last because registration
// stops there.
const luaL_Reg kScriptLibBoard[] = {
    {"STRUCT_ASK", LuaStructAsk},
    {"REMOTE_STRUCT_ASK", LuaRemoteStructAsk},
    {"STRUCT_BUILD", LuaStructBuild},
    {"STRUCT_REFRESH_BUILD", LuaSturctRefreshBuld},
    {"IS_STRUCT", LuaIsStruct},
    {"START_STRUCT", LuaStartStruct},
    {"RGN_CHANGED", LuaRgnChanged},
    {"LANDMARK_ASK", LuaLandMarkAsk},
    {"SELECT_BUILD_CLEAR", LuaSelectBuildClear},
    {"ALL_BUILD_CLEAR", LuaAllBuildClear},
    {"BLOCK_MONOPOLY", LuaBlockMonopoly},
    {"BLOCK_EFFECT_ODD", LuaBlockEffectOdd},
    {"SET_ROUND_COUNT", LuaSetRoundCount},
    {"SET_USER_NICKNAME", LuaSetUserNickName},
    {"SET_USER_MONEY", LuaSetUserMoney},
    {"SET_PLAYER_INFO", LuaSetPlayerInfo},
    {"SET_PLAYER_LUCKYITEM_INFO", LuaSetPlayerLuckyItemInfo},
    {"SHOW_PLAYER_HUD", LuaShowplayerHud},
    {"PLAYER_ALRAM", LuaPlayerAlram},
    {"PLAYER_DELETE_ALRAM", LuaPlayerDeleteAlram},
    {"CHAR_INFO_POP", LuaCharInfoPop},
    {"CHAR_INFO_POP_VISIBLE", LuaCharInfoPopVisible},
    {"POP_TOLL_DEFENCE", LuaPopTollDefence},
    {"RECV_SKILL_EFFECT", LuaRecvSkillEffect},
    {"RECV_POWERFUL_MAGNET", LuaRecvPowerfulMargnet},
    {"LuckyItemHudEffect", LuaLuckyItemHudEffect},
    {"VALUE_INIT", LuaValueInit},
    {"BLOCK_BLACKHOLE_SETTING", LuaBlackHoleSet},
    {"FORCE_BLOCK_BLACKHOLE_SETTING", LuaForceBlackHoleSet},
    {"BOARD_END_BLACKHOLE_EFFECT", LuaEndBlackHoleEffect},
    {"BOARD_END_WHITEHOLE_EFFECT", LuaEndWhiteHoleEffect},
    {"BOARD_CLEAR_BLACKHOLE_EFFECT", LuaClearBlackHoleEffect},
    {"THEMEPARK_GATE_SELECT", LuaGateSet},
    {"THEMEPARK_FORCE_GATE_SET", LuaForceGateMoveSet},
    {"THEMEPARK_PARADE_CARD_COMEOUT", LuaParadeCardComeOut},
    {"THEMEPARK_PARADE_CARD_MOVE", LuaParadeCardMove},
    {"THEMEPARK_PARADE_CARD_ARRIVAL", LuaParadeCardArrival},
    {nullptr, nullptr},
};
