// The script library's adventure functions: they drive the boss, the towers, the pieces and the
// HUD of an adventure match directly. Player arguments are client player numbers unless a
// function names a server number.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/Bonus/CBossMonster.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/cImgNumber.h"
#include "ui/Text/StringUtil.h"
#include "ui/Text/cStringTable.h"
#include "zqrender/XSprAniData.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/cInGameHelper.h"
#include "wire/NetProtocol.h"
#include "LuaScriptLib.h"
#include "LuaScriptArgs.h"
#include "screens/Script/ScriptMatchAccess.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/GlobalDataManager.h"
#include "model/Data/RgnRecords.h"
#include "ui/CCZqSpriteACT.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

namespace {

// Each native function reads its Lua arguments, looks up the match objects afresh (scene, boss,
// squares, helper) and quietly does nothing when one it needs is absent, so scripts may call it
// outside a match. Effects are started on the board, square, piece or boss with a delay in
// milliseconds as first argument, and stored values are generally written before the effect that
// shows them. Attack and reward share one damage formula, and boss regeneration and reward share
// one made-up money state. The damage popup is kept as a tagged child of the first HUD, which is
// how later calls find it again. The functions hand no results back to Lua; the table at the end
// binds them to their script names.
constexpr int kTagDamagePopup = 475;
constexpr int kTowerRebuildMs = 2000;
// Counted from the same moment as the rebuild, so the boss comes in 750 ms after the tower starts
// to rise (2750 - 2000). Change the two together.
constexpr int kAppearAfterTowerMs = 2750;
constexpr int kBossRewardOption = 130;
// The boss row: value 0 the square, value 1 the recovery percentage.
constexpr int kBossRecoveryPercent = 1;
constexpr const char* kEndFile = "spr/GameEffectEnd.zqspr";
constexpr const char* kGaugeFile = "spr/GameDiceGage.zqspr";
constexpr int kEndEffectZ = 0x400000;
constexpr int kGaugeZ = 3008;
// A missing or nil argument reads as 0, so scripts may leave out trailing numbers; a value that
// Lua can't convert to a number raises a Lua error.
int intArg(lua_State* L, int arg) {
    return luaargs::clampInt(luaL_optnumber(L, arg, 0));
}
// In Lua the number 0 is true, so lua_toboolean alone would take a script's 0 as "on". Here 0, the
// string "0", false, nil and a missing argument are all false; any other value is true.
bool boolArg(lua_State* L, int arg) {
    return lua_toboolean(L, arg) != 0 && !(lua_isnumber(L, arg) && lua_tonumber(L, arg) == 0);
}

CSceneGame* matchScene() {
    return scriptmatch::scene();
}

// Null before the match data exists as well as when the match has no boss, so callers need only
// the one check.
CBossMonster* boss() {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? data->getBossMonster() : nullptr;
}

int squareCount() {
    return scriptmatch::squareCount();
}

CObjectBlock* squareOf(int index) {
    return scriptmatch::square(index);
}

// The player's total damage, doubled on the weak point, else by the dice total's percentage.
int attackDamage(int slot, int diceTotal, bool weak) {
    // The percentage is the whole share and not an addition: damage 250 at 150 percent gives 375,
    // and 100 percent leaves it as it is. The fraction is cut off. Without a helper, or without
    // region info on a normal hit, the result is 0; a weak-point hit never looks at the dice.
    cInGameHelper* helper = cInGameHelper::sharedClass();
    const int damage = helper ? helper->GetTotalDemageValue(slot) : 0;
    if (weak) return damage * 2;
    const CRgnInfo* rgn = cGlobal::sharedClass()->getRgnInfo();
    const int percent = rgn ? rgn->GetBossDiceAddDamagePer(diceTotal) : 0;
    return static_cast<int>(static_cast<double>(damage) * percent * 0.01);
}

// The money the receiver (a server number) gains from the boss: the own player's money state
// made up as the server would, applied to the receiver's record.
bool bossMoney(int receiver, int64_t amount, SScPlayMoneyState& state) {
    // Returns false before touching the state when there is no own player record; the callers'
    // state is then uninitialised and must not be used. With 1000 in hand and an amount of 300 the
    // state reads 1000 before, 1300 after and 300 changed.
    cInGameHelper* helper = cInGameHelper::sharedClass();
    cPlayer* own = helper ? helper->GetMyPlayerInfoInGame() : nullptr;
    if (!own) return false;
    std::memset(static_cast<void*>(&state), 0, sizeof state);
    const int64_t money = own->GetPlayMoney();
    state.iSrcSvrPNum = -1;
    state.tSrcPlayMoney = money;
    state.iDstSvrPNum = receiver;
    state.tDstPlayMoney = money + amount;
    state.tChangedPlayMoney = amount;
    state.iMoneyState = 1;
    state.fDelaySec = 0;
    // Cleared through its own method after the memset, since an empty skill need not be all zero
    // bytes.
    state.stSkill.Clear();
    state.iSkillSvrPNum = 0;
    const int slot = helper->GetPNum_ByServPN(receiver);
    CSceneGame* scene = matchScene();
    if (scene && scene->CheckPlayerPNum(slot, false))
        if (cPlayer* record = helper->GetPlayerInfo(slot)) {
            // Order matters: HUD updating is turned off before the money changes, and the board is
            // given the old amount while the record still holds it.
            record->setHudUpdate(false);
            if (g_pObjBoard) g_pObjBoard->setPlayMoneyBefore(0, record->GetPlayMoney());
            record->SetPlayMoney(state.tDstPlayMoney);
        }
    return true;
}

// Finds the popup that LuaAdventureDemageShow added. Null when there is no HUD, no child under the
// tag, or a child of another class.
CCZqPopupX* damagePopup() {
    CUIHud* hud = g_pObjBoard ? g_pObjBoard->getUIHud(0) : nullptr;
    return hud ? dynamic_cast<CCZqPopupX*>(hud->getChildByTag(kTagDamagePopup)) : nullptr;
}

// Compares the piece's freshly computed total with the value last stored on it and raises the
// alarm only on a difference, so repeated calls are harmless. The new value is stored first; the
// alarm is given both old and new.
int LuaAdventureAttackChange(lua_State* L) {
    const int piece = intArg(L, 1);
    CSceneGame* scene = matchScene();
    cInGameHelper* helper = cInGameHelper::sharedClass();
    if (!scene || !helper || !scene->CheckPlayerPNum(piece, false)) return 0;
    CObjectPlayer* player = helper->GetPlayer(piece, false);
    if (!player) return 0;
    const int total = helper->GetTotalDemageValue(piece);
    const int old = player->getAttackValue();
    if (total == old) return 0;
    player->setAttackValue(total);
    player->PLAYER_ATTACK_ALARM(0, scene, old, total);
    return 0;
}

// Applies to every square that exists. Off puts them in state 1; on gives state 14 to squares of
// position type 16 and state 20 to the others. Without a scene the type can't be read, so 20 is
// used.
int LuaAdventureTowerUp(lua_State* L) {
    const bool on = boolArg(L, 1);
    CSceneGame* scene = matchScene();
    for (int i = 0; i < squareCount(); ++i) {
        CObjectBlock* block = squareOf(i);
        if (!block) continue;
        if (!on) block->changeState(1);
        else block->changeState(scene && scene->getRgnPosType(i) == 16 ? 14 : 20);
    }
    return 0;
}

// Changes nothing itself: the two arguments become a record of two 32-bit integers, handed to the
// script system as if that message had been received. Their order and width are the record's
// layout.
int LuaAdventureTowerBreak(lua_State* L) {
    const int32_t record[2] = {intArg(L, 1), intArg(L, 2)};
    cScriptSystem::ReceiveMadeUp(netid::ADVENTURE_TOWER_BREAK, record, static_cast<int>(sizeof record));
    return 0;
}

// The owner is a server number, and a negative one makes the tower ownerless. A call that would
// change nothing returns early, so no tower is torn down and rebuilt for the owner it already has.
int LuaAdventureTowerColor(lua_State* L) {
    const int owner = intArg(L, 1);
    const int square = intArg(L, 2);
    CSceneGame* scene = matchScene();
    CObjectBlock* block = squareOf(square);
    cInGameHelper* helper = cInGameHelper::sharedClass();
    if (!block || !helper) return 0;
    stSTRUCT_INFO info = block->getStructInfo();
    const bool owned = info.bOwnerFlag != 0;
    if (owner >= 0) {
        if (owned && info.OwnerServPNum == owner) return 0;
        // The old tower falls in the old owner's colour, or -1 if it had none, so this uses the
        // copied info before the new owner is written into it. The rebuild follows 500 ms later.
        block->BLOCK_DESTROY_TOWER(0, scene, 0, owned ? helper->GetColorBySvrPNum(info.OwnerServPNum) : -1);
        info.bOwnerFlag = 1;
        info.OwnerServPNum = owner;
        // info is a copy; without this write-back the square would keep its former owner.
        block->setStructInfo(info);
        block->BLOCK_BUILD_TOWER(500, scene, 0, helper->GetColorBySvrPNum(owner));
        return 0;
    }
    if (!owned) return 0;
    block->BLOCK_DESTROY_TOWER(0, scene, 0, helper->GetColorBySvrPNum(info.OwnerServPNum));
    info.OwnerServPNum = owner;
    info.bOwnerFlag = 0;
    block->setStructInfo(info);
    block->BLOCK_BUILD_TOWER(500, scene, 4, -1);
    return 0;
}

// Works out the boss's remaining points and passes them to the board's attack effect. They are not
// stored on the boss here. The second argument has no part in the sum and is only passed on.
int LuaAdventureTowerAttack(lua_State* L) {
    const int piece = intArg(L, 1);
    const int ignored = intArg(L, 2);
    const int dice = intArg(L, 3);
    const bool weak = boolArg(L, 4);
    const int damage = attackDamage(piece, dice, weak);
    int newHp = 0;
    if (CBossMonster* b = boss()) {
        b->setDiceNum(dice);
        newHp = b->getHp() - damage;
        // Overkill ends at zero: 300 points less 450 damage gives 0, not -150. With no boss the
        // effect also gets 0.
        if (newHp < 0) newHp = 0;
    }
    if (g_pObjBoard) g_pObjBoard->BOARD_BOSS_ATTACK_CAST_EFFECT(0, matchScene(), piece, ignored, newHp, weak);
    return 0;
}

// Brings the boss to a square in a fixed order: clear a tower standing there, record the boss in
// the room, update the board, prepare the reward money, then start the appearance. The same hp is
// passed twice at each step, so the boss comes back with full points.
int LuaAdventureBossRegen(lua_State* L) {
    const int square = intArg(L, 1);
    const int hp = intArg(L, 2);
    const int receiver = intArg(L, 3);
    const int amount = intArg(L, 4);
    CSceneGame* scene = matchScene();
    int appear = 0;
    if (CObjectBlock* block = squareOf(square)) {
        stSTRUCT_INFO info = block->getStructInfo();
        // Only a square with a top count above 0 needs the rebuild. On other squares appear stays
        // 0 and the boss comes in at once.
        if (info.topCount > 0) {
            block->BLOCK_DESTROY_TOWER(0, scene, 0, -1);
            info.topCount = 0;
            block->setStructInfo(info);
            block->BLOCK_BUILD_TOWER(kTowerRebuildMs, scene, 0, -1);
            appear = kAppearAfterTowerMs;
        }
    }
    cInGameHelper* helper = cInGameHelper::sharedClass();
    stROOM_INFO_ADVENTURE* room = helper ? helper->getRoomInfoAdventure() : nullptr;
    if (!room) return 0;
    room->setBoss(1, square, hp, hp);
    if (g_pObjBoard) g_pObjBoard->BOARD_BOSS_REGEN_UPDATE(0, scene, square, hp, hp);
    if (CBossMonster* b = boss()) {
        SScPlayMoneyState state;
        // Fills the state and also changes the receiver's record, so it must run once per
        // regeneration.
        if (!bossMoney(receiver, amount, state)) return 0;
        b->setAttackRewordMoney(state);
        b->setIsShow(true);
    }
    if (g_pObjBoard) g_pObjBoard->BOARD_BOSS_APPEAR_PROCESS(appear, scene, square, hp, hp, 0);
    return 0;
}

// The show flag is set in any case, but the entrance runs only for an inactive boss, so a second
// call doesn't replay it. The boss is made transparent at once and comes in after 900 ms.
int LuaAdventureBossShow(lua_State*) {
    CBossMonster* b = boss();
    if (!b) return 0;
    b->setIsShow(true);
    if (b->getActive()) return 0;
    CSceneGame* scene = matchScene();
    b->BOSS_MONSTER_TRANSPARENT(0, scene);
    b->BOSS_MONSTER_ACTIVITY_IN(900, scene, 0);
    return 0;
}

// Mirror of the show function: the flag is cleared in any case, and the exit runs only for an
// active boss. At or below the danger ratio a warning plays first and the exit waits for it.
int LuaAdventureBossHide(lua_State*) {
    CBossMonster* b = boss();
    if (!b) return 0;
    b->setIsShow(false);
    if (!b->getActive()) return 0;
    CSceneGame* scene = matchScene();
    int delay = 0;
    // The check on the maximum avoids a division by zero; a maximum of 0 gives ratio 0.
    const float ratio = b->getMaxHp() > 0 ? static_cast<float>(b->getHp()) / static_cast<float>(b->getMaxHp()) : 0.0f;
    if (ratio <= CBossMonster::dangerRatio()) {
        if (g_pObjBoard) g_pObjBoard->BOARD_BOSS_WARNING_NOTICE(0, scene, 1, b->getBossKind());
        char name[32];
        std::snprintf(name, sizeof name, "Indanger_Boss_%02d", b->getBossKind() + 1);
        // The animation length is in seconds and the delay in milliseconds, so a warning of 1.5 s
        // holds the exit back 1500 ms. Boss kinds count from 0 and scene names from 01, hence the
        // + 1.
        delay = static_cast<int>(CCZqSpriteACT::getAniLengthZqUILayer(CBossMonster::kWarningFile, name) * 1000.0f);
    }
    b->BOSS_MONSTER_ACTIVITY_OUT(delay, scene);
    return 0;
}

// The reward is damage times the option value times the seed's toll ratio in percent: damage 1000,
// option 2 and ratio 50 give 1000. Without room info or a seed entry the factor stays 0, and so
// does the reward.
int LuaAdventureBossReward(lua_State* L) {
    const int player = intArg(L, 1);
    const int dice = intArg(L, 2);
    const bool weak = boolArg(L, 3);
    const int damage = attackDamage(player, dice, weak);
    double seedFactor = 0.0;
    cGlobal* global = cGlobal::sharedClass();
    if (const GlobalDataManager* data = global->getGlobalDataManager()) {
        const ROOMINFO* room = global->getRoomInfo();
        if (const stSEED_CFG* seed = room ? data->GetSeedCfg(room->seedType) : nullptr)
            seedFactor = seed->iTollRatio * 0.01;
    }
    const double option = static_cast<double>(global->GetOptionData(kBossRewardOption));
    const int reward = static_cast<int>(damage * option * seedFactor);
    CBossMonster* b = boss();
    // Checked before bossMoney, which changes a player's record: with no boss to pay out, no money
    // may move.
    if (!b) return 0;
    SScPlayMoneyState state;
    if (!bossMoney(player, reward, state)) return 0;
    b->setAttackRewordMoney(state);
    b->BOSS_MONSTER_MONEY_FLY(0, matchScene(), true);
    return 0;
}

// The pending value is stored on the boss before the change effect starts with the same number;
// the recovery function follows the same two steps.
int LuaAdventureBossHp(lua_State* L) {
    const int hp = intArg(L, 1);
    CBossMonster* b = boss();
    if (!b) return 0;
    b->setPendingHp(hp);
    b->BOSS_MONSTER_HP_CHANGE(0, matchScene(), hp, true, false);
    return 0;
}

int LuaAdventureBossDie(lua_State*) {
    if (CBossMonster* b = boss()) b->BOSS_MONSTER_ACTIVITY_DIE(0, b);
    return 0;
}

// The script gives the piece first and the weak point second; the boss's method takes them the
// other way round.
int LuaAdventureWeakShow(lua_State* L) {
    const int piece = intArg(L, 1);
    const int weak = intArg(L, 2);
    if (CBossMonster* b = boss()) b->BOSS_MONSTER_SHOW_WEAK_POINT(0, matchScene(), weak, piece);
    return 0;
}

// Takes down the weak-point marker and the kill guide together, at once and without a fade.
int LuaAdventureWeakHide(lua_State*) {
    CBossMonster* b = boss();
    if (!b) return 0;
    b->removeChildByTag(CBossMonster::tagWEAK_POINT, true);
    b->removeChildByTag(CBossMonster::tagKILL_GUIDE, true);
    return 0;
}

// The second argument chooses between the two popup scenes and is also passed on to the HUD.
int LuaAdventureDemageShow(lua_State* L) {
    const int value = intArg(L, 1);
    const bool kind = boolArg(L, 2);
    CUIHud* hud = g_pObjBoard ? g_pObjBoard->getUIHud(0) : nullptr;
    if (!hud) return 0;
    CCZqPopupX* popup = hud->setDemageEffect(kind ? "attack_demage_01" : "attack_demage_02", value, kind, false);
    if (!popup) return 0;
    // The old popup goes only once the new one exists, so a failed creation leaves the old one
    // showing. Removing it first keeps a single child under the tag, which the hide and move
    // functions rely on.
    hud->removeChildByTag(kTagDamagePopup, true);
    hud->addChild(popup, 0, kTagDamagePopup);
    return 0;
}

// Stops whatever the popup is doing, such as a move, then fades it to opacity 0. The fade and the
// popup's own ending get the same 0.2 s; keep them equal.
int LuaAdventureDemageHide(lua_State*) {
    CCZqPopupX* popup = damagePopup();
    if (!popup) return 0;
    popup->stopAllActions();
    popup->runAction(engine::FadeTo::create(0.2f, 0));
    popup->timeToSayGoodbye(0.2f, nullptr);
    return 0;
}

// The offset is relative to where the popup stands now, so successive moves add up. A move still
// running is stopped where it is, and its remaining distance is lost.
int LuaAdventureDemageMove(lua_State* L) {
    const float seconds = static_cast<float>(luaL_optnumber(L, 1, 0));
    const int dx = intArg(L, 2);
    const int dy = intArg(L, 3);
    CCZqPopupX* popup = damagePopup();
    if (!popup) return 0;
    popup->stopAllActions();
    popup->runAction(engine::MoveBy::create(seconds, engine::Vec2(static_cast<float>(dx), static_cast<float>(dy))));
    return 0;
}

int LuaAdventureThrowDice(lua_State* L) {
    const int delay = intArg(L, 1);
    const int die1 = intArg(L, 2);
    const int die2 = intArg(L, 3);
    const int piece = intArg(L, 4);
    const bool flag = boolArg(L, 5);
    if (g_pObjBoard) g_pObjBoard->BOARD_BOSS_DICE_THROW(delay, matchScene(), die1, die2, piece, false, flag);
    return 0;
}

// The alarm gets the new level and the gain, so going from 3 to 5 passes 5 and 2. The maximum and
// icon flags are set before it starts; only type 0 turns the icon flag on.
int LuaAdventureLevelChange(lua_State* L) {
    const int piece = intArg(L, 1);
    const int level = intArg(L, 2);
    const bool max = boolArg(L, 3);
    const int type = intArg(L, 4);
    CSceneGame* scene = matchScene();
    cInGameHelper* helper = cInGameHelper::sharedClass();
    if (!scene || !helper || !scene->CheckPlayerPNum(piece, false)) return 0;
    CObjectPlayer* player = helper->GetPlayer(piece, false);
    if (!player) return 0;
    const int old = player->getAdventureLevel();
    player->setAdventureMax(max);
    player->setAdventureIcon(type == 0);
    player->PLAYER_ADVENTURE_LEVELUP_ALARM(0, scene, level, level - old);
    return 0;
}

// The percentage is taken of the current points, not of the maximum: 2000 points at 25 percent
// become 2500. Without a row for this boss kind the points stay the same, but the change effect
// still runs.
int LuaAdventureBossRecovery(lua_State*) {
    CBossMonster* b = boss();
    if (!b) return 0;
    int hp = b->getHp();
    const CRgnInfo* rgn = cGlobal::sharedClass()->getRgnInfo();
    if (const stBossAttInfo* row = rgn ? rgn->GetBossAtt(b->getBossKind()) : nullptr)
        hp += static_cast<int>(hp * row->iValue[kBossRecoveryPercent] * 0.01);
    b->setPendingHp(hp);
    b->BOSS_MONSTER_HP_CHANGE(0, matchScene(), hp, true, false);
    return 0;
}

// Starts two independent effects on the scene, the last-attack popup for this boss kind and the
// fireworks; if one can't be made, the other still plays.
int LuaAdventureBossEffect(lua_State*) {
    CSceneGame* scene = matchScene();
    CBossMonster* b = boss();
    if (!scene || !b) return 0;
    char name[32];
    std::snprintf(name, sizeof name, "Last_Attack_%02d", b->getBossKind() + 1);
    if (CCZqPopupX* popup = CCZqPopupX::simplePopup(true, kEndFile, name, false)) {
        if (auto* number = dynamic_cast<cImgNumber*>(popup->getControlX("<_imgNum>multiple"))) {
            std::string text = cStringTable::sharedClass()->getText("v62_1024").str();
            // The multiplier shown is a fixed 2, the same factor attackDamage uses for a
            // weak-point hit. Keep both in step.
            STRINGUTIL::replace(text, "##VALUE##", 2);
            number->SetText(ZqString(text.c_str()), true);
        }
        popup->timeToSayGoodbye(popup->aniGetMainSprLength(), nullptr);
        scene->addChildWithZorderTag(popup, kEndEffectZ, 0);
    }
    if (CCZqSpriteACT* fireworks = CCZqSpriteACT::spriteMultiSceneWithFile(kEndFile, "Fireworks")) {
        fireworks->setVolatilize(true);
        fireworks->playAnimation();
        scene->addChildWithZorderTag(fireworks, kEndEffectZ, 0);
    }
    return 0;
}

void setTrackHidden(CCZqSprite* sprite, const char* track, bool hidden) {
    XOVERRIDETRACKINFO* info = sprite ? sprite->aniGetOverrideTrackInfo(track) : nullptr;
    if (!info) return;
    // The bit is added with an OR so that other overrides already on the track stay in force. A
    // track the sprite doesn't have is ignored.
    info->byFlags |= kOverrideVisible;
    info->bHidden = hidden ? 1 : 0;
}

// The boss-attack power gauge made anew: the tutorial form with its effect track for mode 1
// and above. A play time of 0 or less seconds counts as 1 s, so the speed stays finite.
int LuaAdventureAttackDice(lua_State* L) {
    const int mode = intArg(L, 1);
    float seconds = static_cast<float>(luaL_optnumber(L, 2, 0));
    // Written as a negated comparison so that NaN is caught too.
    if (!(seconds > 0)) seconds = 1.0f;
    CObjectBoard* board = g_pObjBoard;
    if (!board) return 0;
    if (CCZqSprite* old = board->getBossDiceGauge()) old->removeFromParentAndCleanup(true);
    // The pointer is cleared right after the old gauge leaves the board, so the board holds no
    // removed gauge if the new one can't be made.
    board->setBossDiceGauge(nullptr);
    // Made as the board makes its own gauges, so that the board reads its power the same way.
    CCZqSprite* gauge =
        CCZqSprite::spriteSceneWithFile(kGaugeFile, mode < 1 ? "Gage_Adventure" : "Gage_tuto_Adventure");
    if (gauge) {
        board->addChild(gauge, kGaugeZ);
        // Speed is scene length over wanted time: a 2 s scene asked to last 4 s plays at 0.5. The
        // length of the plain gauge scene is used for both forms. The board gets the same speed as
        // the sprite, so the two must be set together.
        const float speed = gauge->getSceneLength("Gage_Adventure") / seconds;
        gauge->aniSetSpeed(speed);
        board->setGaugeSpeed(speed);
        gauge->aniSetPlayLoop(true);
        gauge->setVisible(false);
        board->setBossDiceGauge(gauge);
        board->setGaugeMode(0);
        if (mode >= 1) {
            // Added as a child of the gauge, so it leaves the board together with it.
            if (CCZqSpriteACT* effect = CCZqSpriteACT::spriteMultiSceneWithFile(kGaugeFile, "Gage_tuto_ef_Adventure")) {
                gauge->addChild(effect, 1);
                char track[32];
                // All four tracks are hidden first and then the one for this mode is shown, so
                // mode 2 leaves only ef2 visible.
                for (int i = 1; i <= 4; ++i) {
                    std::snprintf(track, sizeof track, "<scene>ef%d", i);
                    setTrackHidden(effect, track, true);
                }
                std::snprintf(track, sizeof track, "<scene>ef%d", mode);
                setTrackHidden(effect, track, false);
                effect->aniSetPlayLoop(true);
                effect->playAnimation();
            }
        }
    }
    cInGameHelper* helper = cInGameHelper::sharedClass();
    // Runs even when no gauge could be made, as does the dice button call after it.
    if (cPlayer* own = helper ? helper->GetMyPlayerInfoInGame() : nullptr) own->SetOddEvenRemain(0);
    board->BOARD_BOSS_VISIBLE_DICE_BTN(0, matchScene(), 0);
    return 0;
}

const luaL_Reg kAdventureLib[] = {
    {"ADVENTURE_LEVEL_CHANGE", LuaAdventureLevelChange},
    {"ADVENTURE_BOSS_RECOVERY", LuaAdventureBossRecovery},
    {"ADVENTURE_BOSS_EFFECT", LuaAdventureBossEffect},
    {"ADVENTURE_ATTACK_DICE", LuaAdventureAttackDice},
    {"ADVENTURE_ATTACK_CHANGE", LuaAdventureAttackChange},
    {"ADVENTURE_TOWER_UP", LuaAdventureTowerUp},
    {"ADVENTURE_TOWER_BREAK", LuaAdventureTowerBreak},
    {"ADVENTURE_TOWER_COLOR", LuaAdventureTowerColor},
    {"ADVENTURE_TOWER_ATTACK", LuaAdventureTowerAttack},
    {"ADVENTURE_BOSS_REGEN", LuaAdventureBossRegen},
    {"ADVENTURE_BOSS_SHOW", LuaAdventureBossShow},
    {"ADVENTURE_BOSS_HIDE", LuaAdventureBossHide},
    {"ADVENTURE_BOSS_REWARD", LuaAdventureBossReward},
    {"ADVENTURE_BOSS_HP", LuaAdventureBossHp},
    {"ADVENTURE_BOSS_DIE", LuaAdventureBossDie},
    {"ADVENTURE_WEAK_SHOW", LuaAdventureWeakShow},
    {"ADVENTURE_WEAK_HIDE", LuaAdventureWeakHide},
    {"ADVENTURE_DEMAGE_SHOW", LuaAdventureDemageShow},
    {"ADVENTURE_DEMAGE_HIDE", LuaAdventureDemageHide},
    {"ADVENTURE_DEMAGE_MOVE", LuaAdventureDemageMove},
    {"ADVENTURE_THROW_DICE", LuaAdventureThrowDice},
    {nullptr, nullptr},
};

}  // namespace

void LuaRegisterAdventureLib(lua_State* L) {
    // With a null name luaL_register adds to the table on top of the stack and leaves it there, so
    // the caller must have pushed "Vk" before. It stops at the null pair that ends the list.
    luaL_register(L, nullptr, kAdventureLib);
}
