// The script library's conquest functions: most build the conquest server message the map
// would have received and hand it to the match scene; the rest play the conquest pointers and
// the attack-energy gauge. Player arguments are client player numbers; the messages carry
// their server numbers.
#include <cstdint>
#include <cstring>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Maps/Conquest/DominianRecords.h"
#include "screens/InGame/Maps/Conquest/cDominianMap.h"
#include "screens/InGame/cInGameHelper.h"
#include "wire/NetProtocol.h"
#include "LuaScriptLib.h"
#include "LuaScriptArgs.h"
#include "screens/Script/ScriptMatchAccess.h"
#include "screens/Script/ScriptMatchRecords.h"
#include "screens/Script/MapHooks/cScriptDominianMap.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "model/Data/CRgnInfo.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

namespace {

// Both conquest pointers come from this one sprite file: LuaDomiHpPoint plays its "ingameselect10"
// scene and LuaDomiAttackInfo its "ingameselect9".
constexpr const char* kSinglePlayFile = "spr/SinglePlay.zqspr";
// Marks the attack panel on the HUD, so that LuaDomiAttackInfo can find an earlier panel and
// replace it.
constexpr int kTagAttackInfo = 476;
constexpr int kPointerZ = 0x200000;
// The base-camp row: value 0 the camp's HP, value 1 its attack (value 2 is the row's key).
constexpr int kCampHp = 0;
constexpr int kCampAttack = 1;

// Goes through the clamp rather than a plain cast, because converting a double that does not fit
// an int is undefined behaviour in C++.
int toInt(lua_Number n) {
    return luaargs::clampInt(n);
}
// A missing or nil argument reads 0, while a value that is not a number still raises a Lua error.
int intArg(lua_State* L, int arg) {
    return luaargs::clampInt(luaL_optnumber(L, arg, 0));
}

CSceneGame* matchScene() {
    return scriptmatch::scene();
}

cDominianMap* conquestMap() {
    return scriptmatch::conquestMap();
}

// Turns a client player number into the server number the records carry. Without a helper the
// answer is -1, which the callers put into their record like any other number.
int serverOf(int player) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    return helper ? helper->GetServPNum_ByPN(player) : -1;
}

// Null means either no region data or no row for the square. Both callers then send nothing, since
// HP and attack have no other source here.
const stBaseCampInfo* campRow(int square) {
    const CRgnInfo* rgn = cGlobal::sharedClass()->getRgnInfo();
    return rgn ? rgn->GetBaseCamp(0, square) : nullptr;
}

// The bytes are zeroed first so that a field Clear leaves alone is still defined. Clear runs
// second, so any value it sets is kept.
ACTIVE_SKILL_INFO clearedSkill() {
    ACTIVE_SKILL_INFO skill;
    std::memset(&skill, 0, sizeof skill);
    skill.Clear();
    return skill;
}

// A made-up record, zeroed before its fields are filled.
template <typename T>
T zeroed() {
    // Zeroing overwrites the whole object after its constructor has run, so T has to be a plain
    // message record: a virtual table or an owning member would be wiped. Fields a caller does not
    // fill reach the receiver as 0.
    T record;
    std::memset(static_cast<void*>(&record), 0, sizeof(T));
    return record;
}

#pragma pack(push, 1)
// 4508: the turn state (17 bytes): the player, the state at offset 4, the rest unread here.
struct SScTurnState {
    int32_t iSvrPNum;
    int32_t iTurnState;
    uint8_t rest[9];
};
#pragma pack(pop)
// 4 + 4 + 9 bytes make 17. Without the one-byte packing the compiler would round the struct up to
// 20, and the size passed on by deliver would no longer fit the message.
static_assert(sizeof(SScTurnState) == 17, "the turn state is 17 bytes");

template <typename T>
void deliver(int id, const T& record) {
    // The receiver gets only an id, a pointer and a byte count, so the caller has to pair the id
    // with the right record type; nothing here checks it. The record is a local of the calling
    // function and is gone once that returns.
    cScriptSystem::ReceiveMadeUp(id, &record, static_cast<int>(sizeof(T)));
}

// Sends the first state of one base camp. Both arguments are optional and read 0 when left out.
// The second is already a server number and goes in unconverted, unlike the player arguments that
// pass through serverOf.
int LuaDomiInit(lua_State* L) {
    const int square = intArg(L, 1);
    const int server = intArg(L, 2);
    const stBaseCampInfo* row = campRow(square);
    if (!row) return 0;
    auto record = zeroed<SScDecidedBaseCamp>();
    record.iSvrPNum = server;
    record.iRgnNum = square;
    // Maximum and current HP come from the same value, so the camp starts undamaged.
    record.iMaxHp = row->iValue[kCampHp];
    record.iCurHp = row->iValue[kCampHp];
    record.iEnergy = 0;
    record.iAttack = row->iValue[kCampAttack];
    record.stSkill = clearedSkill();
    deliver(netid::SC_DECIDED_BASECAMP, record);
    return 0;
}

int LuaDomiAppearance(lua_State*) {
    auto record = zeroed<SScTurnState>();
    record.iSvrPNum = 0;
    record.iTurnState = 4;  // the decision of the play turn done, with its effect
    deliver(netid::SC_TURN_STATE, record);
    return 0;
}

// Shows the HP pointer on the conquest map for a limited time. Nothing is sent to the match scene,
// and the script gets no result whether or not the pointer could be shown.
int LuaDomiHpPoint(lua_State*) {
    if (!matchScene()) return 0;
    CCZqSpriteACT* sprite = CCZqSpriteACT::spriteMultiSceneWithFile(kSinglePlayFile, "ingameselect10");
    if (!sprite) return 0;
    sprite->playAnimation();
    sprite->timeToSayGoodbye(2.0f);
    cDominianMap* map = conquestMap();
    if (!map) return 0;
    // The pointer takes the object board's own z order, or 0 when there is no board.
    const int z = g_pObjBoard ? g_pObjBoard->getLocalZOrder() : 0;
    map->addChild(sprite, z);
    return 0;
}

// Zero, which is also what a missing argument reads, takes the attack information away and needs
// only the board. Any other value shows the pointer and the panel, and needs the match scene.
int LuaDomiAttackInfo(lua_State* L) {
    const int on = intArg(L, 1);
    if (on == 0) {
        if (g_pObjBoard) g_pObjBoard->removeAttackInfo();
        return 0;
    }
    CSceneGame* scene = matchScene();
    if (!scene) return 0;
    if (CCZqSpriteACT* pointer = CCZqSpriteACT::spriteMultiSceneWithFile(kSinglePlayFile, "ingameselect9")) {
        // A looping animation does not end by itself, so the 3.0 limit set below is what bounds
        // the pointer's time on screen.
        pointer->aniSetPlayLoop(true);
        pointer->playAnimation();
        pointer->timeToSayGoodbye(3.0f);
        scene->addChild(pointer, kPointerZ);
    }
    // The panel is made for slot 0 and hung on the HUD of slot 0. It is independent of the pointer
    // above, so either can appear without the other.
    CCZqPopupX* info = CUIHud::showAttackInfo(0);
    CUIHud* hud = g_pObjBoard ? g_pObjBoard->getUIHud(0) : nullptr;
    if (info && hud) {
        // Removing the old panel first keeps repeated calls from stacking several panels under one
        // tag.
        hud->removeChildByTag(kTagAttackInfo, true);
        hud->addChild(info, 1, kTagAttackInfo);
    }
    return 0;
}

// Stores the choice in the map hook before the notice opens, so it is already set while the notice
// is being built. The argument is compared as a Lua number, so even 0.5 counts as nonzero. A bad
// argument raises its error before the match is looked at.
int LuaDomiAttackOrUpgrade(lua_State* L) {
    const lua_Number choice = luaL_checknumber(L, 1);
    if (!matchScene()) return 0;
    if (cScriptSystem* script = g_pScriptSystem)
        if (cScriptDominianMap* hook = script->getScriptDominian()) hook->setupgrade(choice != 0);
    if (cDominianMap* map = conquestMap()) map->BOARD_POP_SELECT_BASE_ATTACK_OR_UPGRADE_NOTICE(0, map, 0);
    return 0;
}

int LuaDomiBonusAttack(lua_State* L) {
    const int player = toInt(luaL_checknumber(L, 1));
    const int square = toInt(luaL_checknumber(L, 2));
    const int energy = toInt(luaL_checknumber(L, 3));
    if (!matchScene()) return 0;
    auto record = zeroed<SScRecoveryBaseCampEnergy>();
    record.iSvrPNum = serverOf(player);
    record.iRgnNum = square;
    record.iEnergy = energy;
    // One number fills both the energy and the gain: an argument of 30 reports an energy of 30, of
    // which 30 was just gained.
    record.iGained = energy;
    deliver(netid::SC_RECOVERY_BASECAMP_ENERGY, record);
    return 0;
}

// Needs both a match scene and a camp row; if either is missing the call does nothing.
int LuaDomiTempBasecampUpdate(lua_State* L) {
    const int player = toInt(luaL_checknumber(L, 1));
    const int square = toInt(luaL_checknumber(L, 2));
    const int level = toInt(luaL_checknumber(L, 3));
    const stBaseCampInfo* row = campRow(square);
    if (!matchScene() || !row) return 0;
    auto record = zeroed<SScTempBaseCampUpdate>();
    record.iSvrPNum = serverOf(player);
    record.iRgnNum = square;
    record.iLevel = level;
    // The attack is the row's base value whatever the level: level 1 and level 3 send the same
    // attack for the same square.
    record.iAttack = row->iValue[kCampAttack];
    deliver(netid::SC_TEMP_BASECAMP_UPDATE, record);
    return 0;
}

int LuaDomiTempOwnerChange(lua_State* L) {
    const int player = toInt(luaL_checknumber(L, 1));
    const int square = toInt(luaL_checknumber(L, 2));
    auto record = zeroed<SScBaseCampOwnerChange>();
    record.iSvrPNum = serverOf(player);
    record.iRgnNum = square;
    deliver(netid::SC_BASECAMP_OWNER_CHANGE, record);
    return 0;
}

// The script's order is player, new HP, value, attacking square, target square.
// LuaDomiSupriseAttack orders its arguments differently, so a call cannot be copied from one to
// the other.
int LuaDomiTempAttack(lua_State* L) {
    const int player = toInt(luaL_checknumber(L, 1));
    const int newHp = toInt(luaL_checknumber(L, 2));
    const int value = toInt(luaL_checknumber(L, 3));
    const int attacking = toInt(luaL_checknumber(L, 4));
    const int target = toInt(luaL_checknumber(L, 5));
    auto record = zeroed<SScTempAttackBaseCamp>();
    record.iSvrPNum = serverOf(player);
    record.iTempRgnNum = attacking;
    record.iTargetRgnNum = target;
    record.iReserved = value;
    record.iNewHp = newHp;
    record.stSkill = clearedSkill();
    deliver(netid::SC_TEMP_ATTACK_BASECAMP, record);
    return 0;
}

int LuaDomiBombSelect(lua_State* L) {
    const int player = toInt(luaL_checknumber(L, 1));
    const lua_Number flag = luaL_checknumber(L, 2);
    auto record = zeroed<SScSetBomberChoose>();
    record.iSvrPNum = serverOf(player);
    // Any nonzero number becomes exactly 1, so the record carries only 0 or 1.
    record.bFlag = flag != 0 ? 1 : 0;
    deliver(netid::SC_SET_BOMBER_CHOOSE, record);
    return 0;
}

int LuaDomiBombUpdate(lua_State* L) {
    const int player = toInt(luaL_checknumber(L, 1));
    const int square = toInt(luaL_checknumber(L, 2));
    const int count = toInt(luaL_checknumber(L, 3));
    const lua_Number flag = luaL_checknumber(L, 4);
    auto record = zeroed<SScSetBomberUpdateMessage>();
    record.iSvrPNum = serverOf(player);
    record.iRgnNum = square;
    record.iBombCnt = count;
    record.bFlag = flag != 0 ? 1 : 0;
    deliver(netid::SC_SET_BOMBER_UPDATE, record);
    return 0;
}

// Here the target comes second and the new HP last. The record is given no attacking square, only
// the target.
int LuaDomiSupriseAttack(lua_State* L) {
    const int player = toInt(luaL_checknumber(L, 1));
    const int target = toInt(luaL_checknumber(L, 2));
    const int value = toInt(luaL_checknumber(L, 3));
    const int newHp = toInt(luaL_checknumber(L, 4));
    auto record = zeroed<SScLineAttackBaseCamp>();
    record.iSvrPNum = serverOf(player);
    record.iTargetRgnNum = target;
    record.iReserved = value;
    record.iNewHp = newHp;
    record.stSkill = clearedSkill();
    deliver(netid::SC_LINE_ATTACK_BASECAMP, record);
    return 0;
}

// The third argument goes in as the camp's current HP; nothing is added to an earlier value, so
// the script has to work out the result itself.
int LuaDomiBaseCampRepair(lua_State* L) {
    const int player = toInt(luaL_checknumber(L, 1));
    const int square = toInt(luaL_checknumber(L, 2));
    const int hp = toInt(luaL_checknumber(L, 3));
    const int value = toInt(luaL_checknumber(L, 4));
    auto record = zeroed<SScRepairBaseCamp>();
    record.iSvrPNum = serverOf(player);
    record.iRgnNum = square;
    record.iCurHp = hp;
    record.iReserved = value;
    record.stSkill = clearedSkill();
    deliver(netid::SC_REPAIR_BASECAMP, record);
    return 0;
}

// The two options are independent flags: arguments 1 and 0 offer building without repair, 1 and 1
// offer both.
int LuaDomiRepariPopup(lua_State* L) {
    const int player = toInt(luaL_checknumber(L, 1));
    const lua_Number build = luaL_checknumber(L, 2);
    const lua_Number repair = luaL_checknumber(L, 3);
    auto record = zeroed<SScStartPosChoose>();
    record.iSvrPNum = serverOf(player);
    record.iBuildOption = build != 0 ? 1 : 0;
    record.iRepairOption = repair != 0 ? 1 : 0;
    deliver(netid::SC_START_POS_CHOOSE, record);
    return 0;
}

int LuaDomiGuarderBuild(lua_State* L) {
    const int player = toInt(luaL_checknumber(L, 1));
    const int square = toInt(luaL_checknumber(L, 2));
    auto record = zeroed<SScRgnChanged>();
    record.iSvrPNum = serverOf(player);
    record.iRgnNum = square;
    // Only this field of the nested structure record is set; the rest of it stays 0 from zeroed.
    record.stStructInfo.iPayTollCnt = 1;
    record.iChangeType = 0;
    deliver(netid::SC_UPDATE_STRUCT_INFO, record);
    return 0;
}

// Works on the HUD directly instead of sending a message. The HUD is looked up by the client
// number, while energyRecovery is handed the server number, so the two must not be swapped.
int LuaDomiMaxAttackEnergy(lua_State* L) {
    const int player = toInt(luaL_checknumber(L, 1));
    CUIHud* hud = g_pObjBoard ? g_pObjBoard->getUIHud(player) : nullptr;
    if (hud) hud->energyRecovery(0, 1000, 1000, serverOf(player));
    return 0;
}

// The script gives guide value, target, then weak point. After the player, arguments 70, 5, 2
// become iGuideValue 70, iTargetRgnNum 5 and iWeakPoint 2.
int LuaDomiCriticalAttack(lua_State* L) {
    const int player = toInt(luaL_checknumber(L, 1));
    const int guide = toInt(luaL_checknumber(L, 2));
    const int target = toInt(luaL_checknumber(L, 3));
    const int weak = toInt(luaL_checknumber(L, 4));
    auto record = zeroed<SScBaseAttackAsk>();
    record.iSvrPNum = serverOf(player);
    record.iWeakPoint = weak;
    record.iGuideValue = guide;
    record.iTargetRgnNum = target;
    deliver(netid::SC_BASE_ATTACK_ASK, record);
    return 0;
}

// The left column is what scripts call, so renaming an entry breaks them. luaL_register reads
// until the null pair, which has to stay last.
const luaL_Reg kConquestLib[] = {
    {"DOMI_MAP_INIT", LuaDomiInit},
    {"DOMI_MAP_APPEARANCE", LuaDomiAppearance},
    {"DOMI_MAP_HP_POINT", LuaDomiHpPoint},
    {"DOMI_MAP_ATTACK_INFO", LuaDomiAttackInfo},
    {"DOMI_MAP_ATTACK_OR_UPGRADE", LuaDomiAttackOrUpgrade},
    {"DOMI_MAP_BONUS_ATTACK", LuaDomiBonusAttack},
    {"DOMI_MAP_TEMP_BASECAMP_UPDATE", LuaDomiTempBasecampUpdate},
    {"DOMI_MAP_TEMP_OWNER_CHANGE", LuaDomiTempOwnerChange},
    {"DOMI_MAP_TEMP_ATTACK", LuaDomiTempAttack},
    {"DOMI_MAP_BOMB_SELECT", LuaDomiBombSelect},
    {"DOMI_MAP_BOMB_UPDATE", LuaDomiBombUpdate},
    {"DOMI_MAP_SUPRISE_ATTACK", LuaDomiSupriseAttack},
    {"DOMI_MAP_BASECAMP_REPAIR", LuaDomiBaseCampRepair},
    {"DOMI_MAP_REPAIR_POPUP", LuaDomiRepariPopup},
    {"DOMI_MAP_GUARDER_BUILD", LuaDomiGuarderBuild},
    {"DOMI_MAP_MAX_ATTACKENERGY", LuaDomiMaxAttackEnergy},
    {"DOMI_MAP_CRITICAL_ATTACK", LuaDomiCriticalAttack},
    {nullptr, nullptr},
};

}  // namespace

// With a null library name luaL_register adds to the table on top of the Lua stack, so the script
// library's table must already be there. The table stays on top afterwards, ready for the next
// part.
void LuaRegisterConquestLib(lua_State* L) {
    luaL_register(L, nullptr, kConquestLib);
}
