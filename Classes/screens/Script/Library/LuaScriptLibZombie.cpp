// The script library's zombie map functions: each checks that the match runs the zombie map (and
// its board or king where it needs them), then calls the map, board, king or HUD directly, or
// builds the server message the map expects and hands it to the match scene. Player arguments
// are server player numbers, as the zombie map's messages carry them.
#include <cstdint>
#include <string>

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CCZqPopupX.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/MapProcess/MapProcessRecords.h"
#include "screens/InGame/Maps/Zombie/CZombieEnemy.h"
#include "screens/InGame/Maps/Zombie/CZombieUIHud.h"
#include "screens/InGame/Maps/Zombie/ZombieRecords.h"
#include "screens/InGame/Maps/Zombie/cZombieBoard.h"
#include "screens/InGame/Maps/Zombie/cZombieMap.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqSprite.h"
#include "LuaScriptZombie.h"
#include "ui/CCZqFont.h"
#include "LuaScriptArgs.h"
#include "LuaScriptLib.h"
#include "LuaScriptMapSteps.h"
#include "LuaScriptMatch.h"
#include "ScriptLibRecords.h"
#include "screens/Script/cScriptSystem.h"
#include "screens/Script/MapHooks/cScriptZombieMap.h"
#include "ui/Text/SafeFormat.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

namespace {

using luaargs::flag;
using luaargs::num;
using luaargs::opt;
using luaargs::str;
using scriptrecords::clearedSkill;
using scriptrecords::zeroed;

// Drives the zombie king and the fight against him from a Lua script. Creation, moves, dash
// warnings and grade changes are made up as server messages and handed to the match, while the
// attack throw, the HUD and the notices are called directly on the board, king or HUD. The king
// has to be created first, because later steps read his square, hit points and grade from the live
// object and do nothing without him. An attack is worked out here from the dice stored on the
// board and the two thrown ones, and its result is left on board and king before the throw starts.
constexpr int kKingMusic = 1;
constexpr int kCreateMaxGauge = 10;
constexpr int kCreateEndSquare = 31;
// Shared by switching the highlight on and off; the sprite is found again by this tag alone.
constexpr int kTagHighlight = 99999;
constexpr int kMoneyStateAttack = 8;
// How long the money message is held back when the stored dice contain a pair.
constexpr float kPairDelaySec = 3.0f;
constexpr const char* kEndPopupFile = "spr/GameEffectFinishWarning.zqspr";
constexpr int kTagEndNotice = 30;
constexpr int kEndKindClear = 3;

#pragma pack(push, 1)
// 8098: the attacker's server number and three values of the attack turn.
struct SScAttackDiceReady {
    // Filled from script arguments 1 to 4 in the same order.
    int32_t iValue[4];
};
// 8101 as the script makes it: three dice values and the change kind.
struct SScDiceInfo {
    int32_t iDice[3];
    // The script sets the three dice only, so this stays 0 from the zeroed record.
    int32_t iChangeState;
};
// 8104: the square whose shelter defends.
struct SScShelterDefence {
    int32_t iRgnNum;
};
#pragma pack(pop)
// The records are handed on as raw bytes, so their sizes are part of the message format; these
// checks stop the build if a field or the packing changes them.
static_assert(sizeof(SScAttackDiceReady) == 16, "the attack-dice readiness is 16 bytes");
static_assert(sizeof(SScDiceInfo) == 16, "the dice information is 16 bytes");
static_assert(sizeof(SScShelterDefence) == 4, "the shelter defence is 4 bytes");

// Null when the match does not run the zombie map. Callers test it before using the map.
cZombieMap* zombieMap() { return cZombieMap::getMapProcess(); }

CZombieEnemy* king() {
    cZombieMap* map = zombieMap();
    return map ? map->GetZombieEnemy() : nullptr;
}

// The zombie HUD of a client slot on the zombie map, or null.
CZombieUIHud* zombieHud(int slot) {
    // The cast also gives null when the slot's HUD is of another kind, so callers need a single
    // test.
    if (!zombieMap() || !g_pObjBoard) return nullptr;
    return dynamic_cast<CZombieUIHud*>(g_pObjBoard->getUIHud(slot));
}

// Used for both walking and dashing, which differ only in the move type. The way is fixed to
// reverse, which is why a target lies at a lower square number than the start.
void sendKingMove(int start, int target, int type) {
    auto move = zeroed<zombie::SScZombiKingMove>();
    move.iStartPos = start;
    move.iEndPos = target;
    move.iMoveType = type;
    move.iMoveWay = zombie::EZMW_REVARCE_MOVE;
    luamatch::receive(netid::SC_ZOMBI_KING_MOVE, move);
}

int LuaZombieCreateKing(lua_State* L) {
    const int hp = num(L, 1);
    auto create = zeroed<zombie::SScZombiKingCreate>();
    // The king enters at full strength: current and maximum hit points are both the script's
    // value, and his dash gauge stands at 0 of 10. He starts on square 0 and moves in reverse to
    // square 31.
    create.stZombiKing.iZombiPos = 0;
    create.stZombiKing.iZombiMaxHP = hp;
    create.stZombiKing.iZombiCurHP = hp;
    create.stZombiKing.iGrade = 1;
    create.stZombiKing.iDashGrade = 0;
    create.stZombiKing.iDashMaxGage = kCreateMaxGauge;
    create.stZombiKing.iDashCurGage = 0;
    create.iMoveWay = zombie::EZMW_REVARCE_MOVE;
    create.iEndPos = kCreateEndSquare;
    luamatch::receive(netid::SC_ZOMBI_KING_CREATE, create);
    cSoundManager::sharedClass()->PlayBGM(kKingMusic, true, true);
    return 0;
}

int LuaZombieAlarmMove(lua_State*) {
    cZombieBoard* board = cZombieMap::getMapBoard();
    CZombieEnemy* k = king();
    if (!board || !k) return 0;
    // The entry plays in this order: appearance, hit point display, turn display, and last the
    // move from his current square to his refresh square. Everything is read from the king, so he
    // must have been created before.
    board->BOARD_ZOMBIEKING_APPEAR_MOVE_BEGIN_UI(0, nullptr, nullptr);
    k->ZOMBIE_ENEMY_CREATE_HP(0, nullptr, k->getHp(), k->getMaxHp());
    k->ZOMBIE_ENEMY_TURN_DISPLAY_UI(0, nullptr, nullptr);
    k->ZOMBIE_ENEMY_MOVE(0, nullptr, k->getCurBlock(), k->getRefreshBlock(), k->getReverse());
    return 0;
}

int LuaZombieMoveKing(lua_State* L) {
    const int start = num(L, 1);
    const int target = num(L, 2);
    // Start and target come from the script as absolute squares; the king's actual square is not
    // consulted, unlike in the dash below.
    sendKingMove(start, target, zombie::EZMT_NONE_MOVE);
    return 0;
}

int LuaZombieKingReadyDash(lua_State* L) {
    const int distance = num(L, 1);
    CZombieEnemy* k = king();
    if (!k) return 0;
    auto dash = zeroed<zombie::SScDashBeginTarget>();
    dash.iDashGrade = k->getGrade();
    dash.iDashStartPos = k->getCurBlock();
    // Only announces the dash; LuaZombieKingDash performs it. From square 20 with distance 6 the
    // target is 14, and from square 2 it is -4, since nothing wraps here. Both functions must be
    // given the same distance for the warning to match the move.
    dash.iDashEndPos = k->getCurBlock() - distance;
    dash.iMoveWay = zombie::EZMW_REVARCE_MOVE;
    luamatch::receive(netid::SC_DASH_BEGIN_TARGET, dash);
    return 0;
}

// The target may fall below square 0; the zombie map judges it.
int LuaZombieKingDash(lua_State* L) {
    const int distance = num(L, 1);
    CZombieEnemy* k = king();
    if (!k) return 0;
    sendKingMove(k->getCurBlock(), k->getCurBlock() - distance, zombie::EZMT_DASH_MOVE);
    return 0;
}

int LuaZombieAttDiceReady(lua_State* L) {
    auto ready = zeroed<SScAttackDiceReady>();
    for (int i = 0; i < 4; ++i) ready.iValue[i] = num(L, i + 1);
    luamatch::receive(netid::SC_ZOMBIKING_ATTACK_DICE, ready);
    return 0;
}

int LuaZombieDisableAttDice(lua_State*) {
    cZombieBoard* board = cZombieMap::getMapBoard();
    if (zombieMap() && board) board->BOARD_INVISIBLE_DICE_BTN(0, nullptr);
    return 0;
}

int LuaZombieAttDiceInfo(lua_State* L) {
    auto info = zeroed<SScDiceInfo>();
    for (int i = 0; i < 3; ++i) info.iDice[i] = opt(L, i + 1);
    cZombieBoard* board = cZombieMap::getMapBoard();
    if (!zombieMap() || !board) return 0;
    // The dice button is hidden before the dice information is handed over, so it is gone when the
    // dice arrive.
    board->BOARD_INVISIBLE_DICE_BTN(0, nullptr);
    luamatch::receive(netid::SC_DICE_QUEUE_INFO, info);
    return 0;
}

int LuaZombieAttDiceThrow(lua_State* L) {
    // Arguments are taken by position (2, 3, 4, 5, 7 and 8), so the script's argument order must
    // not be closed up.
    const int die1 = opt(L, 2);
    const int die2 = opt(L, 3);
    const int player = opt(L, 4);
    const bool gauge = flag(L, 5);
    const int grade = opt(L, 7);
    const int critical = opt(L, 8);
    cZombieBoard* board = cZombieMap::getMapBoard();
    CZombieEnemy* k = king();
    if (!zombieMap() || !board || !k) return 0;
    // 1. The stored dice and the two thrown ones, multiplied by the grade; the rise damage after.
    const int base = zombiescript::attackDiceBase(board->getTotalAddDamage(), die1, die2, grade);
    // The rise damage is added after the multiplication and is not multiplied itself. Stored 4
    // with dice 3 and 5 at grade 5 gives 12 * 4 = 48; a rise of 10 makes 58.
    const int damage = base + board->getZombieKingAttackTotalRiseDamage(player, false);
    // 2.
    auto attack = zeroed<zombie::SScZombikingAttack>();
    attack.iSrvPNum = player;
    attack.iDamage = damage;
    // The result is not limited at 0: 100 hit points less 58 leave 42, but 30 leave -28.
    attack.iCurHP = k->getHp() - damage;
    attack.iThrowDiceNum[0] = die1;
    attack.iThrowDiceNum[1] = die2;
    attack.iThrowDiceNum[2] = 0;
    attack.applyAbilityDiceGage = gauge ? 1 : 0;
    attack.iAttackGrade = grade;
    // Taken from the king's state at this moment: a hit while he is ready to dash marks the dash
    // as cancelled.
    attack.bIsDashCancel = k->getDashReady() ? 1 : 0;
    // Carried along for the receiver; it is not added to the damage above.
    attack.iCriticalDamage = critical;
    attack.stSkill = clearedSkill();
    // 3.
    board->setZombieKingAttackGrade(grade);
    // Grade, damage and the king's coming hit points are stored before the throw starts, so its
    // later steps find the values of this attack and not those of the previous one.
    board->setAttackDamage(damage);
    k->setPendingHp(attack.iCurHP);
    // 4.
    board->BOARD_ZOMBIEKING_ATTACK_DICE_THROW(0, board, attack);
    if (CZombieUIHud* hud = zombieHud(0)) hud->removeTollUpUI();
    return 0;
}

int LuaZombieAttDiceThrowDone(lua_State*) {
    if (cScriptSystem* s = luaargs::system())
        if (cScriptZombieMap* hook = s->getScriptZombie()) hook->throwAttackDiceDoneSecond();
    return 0;
}

int LuaZombieUpgradeZombieKing(lua_State*) {
    CZombieEnemy* k = king();
    if (!k) return 0;
    zombie::SScZombiKingGradeUp up{};
    // One above the king's present grade. The king himself is not changed here; that is left to
    // whatever handles the message.
    up.iGrade = k->getGrade() + 1;
    luamatch::receive(netid::SC_ZOMBI_KING_GRADE_UP, up);
    return 0;
}

int LuaZombieDefenceZombieAtt(lua_State* L) {
    SScShelterDefence defence{};
    defence.iRgnNum = opt(L, 1);
    luamatch::receive(netid::SC_SHELTER_DEFENCE, defence);
    return 0;
}

int LuaZombieTransformUser(lua_State* L) {
    zombie::SScTransUser trans{};
    trans.iSvrPNum = opt(L, 1);
    trans.iTransType = opt(L, 2);
    luamatch::receive(netid::SC_TRANS_USER, trans);
    return 0;
}

int LuaZombieKillZombieKing(lua_State*) {
    // Starts the death directly on the king, without a message and without touching his hit points
    // here.
    if (CZombieEnemy* k = king()) k->ZOMBIE_ENEMY_ACTIVITY_DIE(0, nullptr, nullptr);
    return 0;
}

int LuaZombieHighLightUI(lua_State* L) {
    const char* file = str(L, 1);
    const char* scene = str(L, 2);
    if (!file || !scene) return 0;
    CCZqSprite* sprite = CCZqSprite::spriteSceneWithFile(file, scene);
    if (!sprite) return 0;
    sprite->aniSetPlayLoop(true);
    sprite->playAnimation();
    cZombieMap* map = zombieMap();
    if (!map) return 0;
    // The sprite shares the board's z-order and, being added later, is drawn over it. Every call
    // adds one more sprite under the same tag and switching off removes one, so calls to the two
    // should be paired.
    map->addChild(sprite, g_pObjBoard ? g_pObjBoard->getLocalZOrder() : 0, kTagHighlight);
    return 0;
}

int LuaZombieHighLightUIoff(lua_State*) {
    if (cZombieMap* map = zombieMap()) map->removeChildByTag(kTagHighlight, true);
    return 0;
}

int LuaZombieAllUserZombie(lua_State* L) {
    const int kind = num(L, 1);
    const int turns = num(L, 2);
    cZombieBoard* board = cZombieMap::getMapBoard();
    if (!zombieMap() || !board) return 0;
    int delayMs = 0;
    bool ended = false;
    // Kinds 1 and 2 show a notice with the remaining turns before the panel changes. Kind 3 shows
    // none and marks the game as ended; other kinds only change the panel.
    if (kind == 1 || kind == 2) {
        const char* popupScene = kind == 1 ? "Zombie_Win" : "Zombie_Winend";
        const char* key = kind == 1 ? "s7457" : "s7476";
        luamapsteps::removeSceneChoice(kTagEndNotice);
        CSceneGame* scene = luamatch::matchScene();
        CCZqPopupX* popup = scene ? CCZqPopupX::simplePopup(kEndPopupFile, popupScene, false) : nullptr;
        if (popup) {
            if (auto* text = dynamic_cast<CCZqFont*>(popup->getControlX("<text>message_2")))
                text->setText(zombiescript::turnsText(key, turns).c_str());
            const float length = popup->aniGetMainSprLength();
            // The popup closes after its own animation length and the panel change waits just as
            // long: a length of 2.5 gives 2500 ms. If the popup cannot be made, the delay stays 0
            // and the panel changes at once.
            popup->timeToSayGoodbye(length, nullptr);
            scene->addChildWithZorderTag(popup, luamapsteps::kChoiceLayer, 0);
            delayMs = static_cast<int>(length * 1000.0f);
        }
    } else {
        ended = kind == kEndKindClear;
    }
    board->BOARD_CHANGE_PANNEL_GAMEEND_REMAIN_TURN(delayMs, board, turns, kind, ended);
    return 0;
}

int LuaZombieViewTollupUI(lua_State* L) {
    const bool on = flag(L, 1);
    // Only the HUD of client slot 0 is switched.
    CZombieUIHud* hud = zombieHud(0);
    if (!hud) return 0;
    if (on) hud->viewTollUpUI(false);
    else hud->removeTollUpUI();
    return 0;
}

int LuaZombieAttMoney(lua_State* L) {
    const int player = opt(L, 1);
    const int64_t amount = luaargs::opt64(L, 2);
    cPlayer* record = luamatch::record(player);  // the record is looked up by client number
    cZombieBoard* board = cZombieMap::getMapBoard();
    if (!record || !board) return 0;
    // The balance is read once, before either step, so the view and the message start from the
    // same figure even if the first step has effects on it.
    const int64_t money = CObjectBoard::playerCash(record);
    // 1. The money view plays at once.
    SScPlayMoneyView view;
    view.state = zeroed<SScPlayMoneyState>();
    view.state.iSrcSvrPNum = -1;
    view.state.tSrcPlayMoney = 0;
    // With a balance of 1000 and an amount of 300 the view runs from 1000 to 1300. There is no
    // paying player, hence -1 and 0 on the source side.
    view.state.iDstSvrPNum = player;
    view.state.tDstPlayMoney = money + amount;
    view.state.tChangedPlayMoney = amount;
    view.state.iMoneyState = kMoneyStateAttack;
    view.state.fDelaySec = 0.0f;
    view.state.stSkill = clearedSkill();
    view.state.iSkillSvrPNum = -1;
    view.tSrcPrevMoney = 0;
    view.tDstPrevMoney = money;
    board->BOARD_PLAY_MONEY(0, nullptr, &view);
    // 2. The made-up money state; a pair among the stored dice holds it back.
    auto state = zeroed<SScPlayMoneyState>();
    state.iSrcSvrPNum = -1;
    // Here the source side carries the balance less the amount: 700 in the same example, while the
    // destination is again 1300.
    state.tSrcPlayMoney = money - amount;
    state.iDstSvrPNum = player;
    state.tDstPlayMoney = player == -1 ? 0 : money + amount;
    state.tChangedPlayMoney = amount;
    state.iMoneyState = kMoneyStateAttack;
    state.fDelaySec = zombiescript::hasPair(*board) ? kPairDelaySec : 0.0f;
    state.stSkill = clearedSkill();
    state.iSkillSvrPNum = 0;
    luamatch::receive(netid::SC_PLAY_MONEY_STATE, state);
    return 0;
}

// Script names bound to the functions above; the null pair has to remain last, as it ends the
// registration.
const luaL_Reg kZombieLib[] = {
    {"ZOMBIE_MAP_CREATE_ZOMBIEKING", LuaZombieCreateKing},
    {"ZOMBIE_MAP_ALARM_MOVE", LuaZombieAlarmMove},
    {"ZOMBIE_MAP_MOVE_ZOMBIEKING", LuaZombieMoveKing},
    {"ZOMBIE_MAP_DASHREADY_KING", LuaZombieKingReadyDash},
    {"ZOMBIE_MAP_DASH_KING", LuaZombieKingDash},
    {"ZOMBIE_MAP_ATT_DICE_READY", LuaZombieAttDiceReady},
    {"ZOMBIE_MAP_DISABLE_ATT_DICE", LuaZombieDisableAttDice},
    {"ZOMBIE_MAP_INFO_ATT_DICE", LuaZombieAttDiceInfo},
    {"ZOMBIE_MAP_ATT_DICE_THROW", LuaZombieAttDiceThrow},
    {"ZOMBIE_MAP_ATT_DICE_THROW_DONE", LuaZombieAttDiceThrowDone},
    {"ZOMBIE_MAP_UPGRADE_ZOMBIEKING", LuaZombieUpgradeZombieKing},
    {"ZOMBIE_MAP_DEFENCE_ZOMBIEATT", LuaZombieDefenceZombieAtt},
    {"ZOMBIE_MAP_TRANSFORM_USER", LuaZombieTransformUser},
    {"ZOMBIE_MAP_KILL_ZOMBIEKING", LuaZombieKillZombieKing},
    {"ZOMBIE_MAP_HIGHLIGHT_UI", LuaZombieHighLightUI},
    {"ZOMBIE_MAP_HIGHLIGHT_UI_OFF", LuaZombieHighLightUIoff},
    {"ZOMBIE_MAP_ALL_USER_ZOMBIE", LuaZombieAllUserZombie},
    {"ZOMBIE_MAP_VIEW_TOLLUPUI", LuaZombieViewTollupUI},
    {"ZOMBIE_MAP_MONEY_ATT_ZOMBIEKING", LuaZombieAttMoney},
    {nullptr, nullptr},
};

}  // namespace

namespace zombiescript {

int attackDiceBase(int stored, int die1, int die2, int grade) {
    const int sum = stored + die1 + die2;
    // Grade 5 counts the sum four times, grade 4 twice, any other grade once: a sum of 12 gives
    // 48, 24 or 12.
    return grade == 5 ? sum * 4 : grade == 4 ? sum * 2 : sum;
}

bool hasPair(const cZombieBoard& board) {
    // Looks at the first three stored dice. A 0 is an empty place and is passed over, so empty
    // places never count as a pair; a value the board counts at least twice does.
    const int* dice = board.getLocalQueue();
    for (int i = 0; i < 3; ++i)
        if (dice[i] != 0 && board.sameDiceCount(dice[i]) >= 2) return true;
    return false;
}

std::string turnsText(const char* key, int turns) {
    // Copied into a string of its own, so the text stays valid while it is formatted and can serve
    // as the fallback.
    const std::string format = cStringTable::sharedClass()->getText(key).c_str();
    std::string shown;
    // A text whose conversions are not exactly one integer shows as it is.
    if (!SafeFormat::format(shown, format.c_str(), "i", turns)) shown = format;
    return shown;
}

}  // namespace zombiescript

void LuaRegisterZombieLib(lua_State* L) {
    // With a null library name the functions go into the table on top of the Lua stack, so the
    // caller must have put that table there.
    luaL_register(L, nullptr, kZombieLib);
}
