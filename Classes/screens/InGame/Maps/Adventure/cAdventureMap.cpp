/*
 * Runs a map with a boss on it: server messages change the boss, the squares and the board, and
 * the local player's attack requests go out to the server. An incoming message passes through
 * cMapBase first; boss messages then have their body checked against a size table and are decoded
 * by fixed offsets. Handlers store new values at once and schedule the visible steps with
 * millisecond delays. The boss comes from the shared game data and can be absent, so code that
 * uses it tests for null. In the other direction, a NET_ method may post itself as a telegram,
 * which OnMessage turns back into the same call.
 */
#include "cAdventureMap.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>

#include "screens/InGame/Bonus/CBossMonster.h"
#include "screens/InGame/Bonus/cPinball.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/Maps/BasicMapSounds.h"
#include "screens/InGame/MapProcess/SkillMessageSupport.h"
#include "screens/InGame/MapProcess/VariantRecords.h"
#include "wire/CCommMsg.h"
#include "client/cNet.h"
#include "wire/NetProtocol.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cPlayer.h"

using namespace skillmsg;

namespace {

constexpr int kWeakPointFloorMs = 900;
constexpr int kFirstSkillMs = 1000;    // the first lucky-item banner of an attack result
constexpr int kSkillStepMs = 500;      // each banner shown moves the later steps on by this
constexpr int kDiceSettleMs = 1000;    // the boss dice end step follows the throw after this
constexpr int kCastAfterMs = 1000;     // the towers' cast after the damage panel
constexpr int kWeakDeleteAfterMs = 1500;

#pragma pack(push, 1)
// 8049: the result of an attack on the boss.
struct SScAttackBossResult {
    // The fields follow the bytes of the message with no padding. Ten 32-bit values take 40 bytes
    // and the first skill 32, which puts the reward at 72; the reward's 76, one flag byte and the
    // second skill's 32 bring the total to 181.
    int32_t iSvrPNum;
    int32_t iDice1;
    int32_t iDice2;
    int32_t iWeakPoint;  // the weak point was hit
    int32_t iNewHp;
    int32_t iCounterKind;
    int32_t iRewardKind;
    int32_t iStateValue[3];
    ACTIVE_SKILL_INFO stSkill;
    SScPlayMoneyState stRewardMoney;
    uint8_t bCardFlag;
    ACTIVE_SKILL_INFO stSkill2;
};
#pragma pack(pop)
// attackResult copies the body straight into this record and also reads the reward by its offset,
// so a nested type that changes size has to stop the build here.
static_assert(sizeof(SScAttackBossResult) == 181, "SScAttackBossResult is 181 bytes");
static_assert(offsetof(SScAttackBossResult, stRewardMoney) == 72, "reward record at 72");

// The body size each boss message needs (-1: not the adventure map's).
int bossBodySize(int id) {
    // These sizes must cover the highest offset each handler reads. The matched size is also what
    // receiveBossMessage gets as its length, not the size of the packet received.
    switch (id) {
    case netid::SC_TAKE_OVER: return 16;
    case netid::SC_BOSS_APPEAR: return 92;
    case netid::ADVENTURE_TOWER_BREAK: return 8;
    case netid::SC_BOSS_WEAK_POINT_TAKEN: return 12;
    case netid::SC_BOSS_ATTACK_RESULT: return static_cast<int>(sizeof(SScAttackBossResult));
    case netid::SC_BOSS_STATE_RECORD_A:
    case netid::SC_BOSS_STATE_RECORD_B: return 76;
    case netid::SC_BOSS_STATE_VALUES_A:
    case netid::SC_BOSS_STATE_VALUES_B: return 12;
    case netid::SC_BOSS_STATE_TWO_VALUES: return 8;
    case netid::SC_BOSS_STATE_ONE_VALUE: return 4;
    case netid::SC_BOSS_BIG_RECORD_A:
    case netid::SC_BOSS_BIG_RECORD_B: return 116;
    case netid::SC_BOSS_HP_CHANGE: return 9;
    case netid::SC_BOSS_CLEAR_BLACKHOLE: return 4;
    case netid::SC_BOSS_CHANCE_CARD_ICON: return 12;
    default: return -1;
    }
}

CBossMonster* boss() {
    CInGameData* data = CInGameData::instanceIfAny();
    return data ? data->getBossMonster() : nullptr;
}

}  // namespace

cAdventureMap* cAdventureMap::node() { return mapfactory::initialised(new (std::nothrow) cAdventureMap()); }

void cAdventureMap::initSoundFileName() {
    basicmap::applySounds({"Music/GamePlay8.mp3", "Music/GamePlayAdAfter.mp3",
                           {"Sound/voice/ad_ChanceCardAtt_A01.mp3", "Sound/voice/ad_ChanceCardWantCity_A01.mp3",
                            "Sound/voice/ad_TakeOver1_A01.mp3", "Sound/voice/ad_TakeOver1_A02.mp3",
                            "Sound/voice/ad_TakeOver2_A01.mp3", "Sound/voice/ad_ChanceCardWantCity_A01.mp3"}});
}

cMiniGame* cAdventureMap::createBettingMiniGame() { return cPinball::node(); }

// Above the 900 ms floor the length counts twice, less one second: 1500 gives 2000 and 2000 gives
// 3000. Auto play ignores the length and gives 900.
int cAdventureMap::weakPointDiceDelay(int lengthMs, bool autoPlay) {
    if (autoPlay) return kWeakPointFloorMs;
    return std::max(lengthMs, kWeakPointFloorMs) + lengthMs - 1000;
}

void cAdventureMap::OnReceive(int id, char* data, int length) {
    cMapBase::OnReceive(id, data, length);
    if (id == netid::SC_BETTING_MACAU || id == netid::SC_BETTING_MACAU_RESULT)
        return ReceiveBettingMiniGame(data, id, length);
    if (id == netid::SC_GAME_INFO) return refreshAttackValues();
    if (id == netid::SC_INVISIBLE_PROCESS_END) {
        CBossMonster* target = boss();
        if (target && target->getIsAppear()) target->refresh();
        return;
    }
    const int need = bossBodySize(id);
    if (need < 0) return;
    const char* at = nullptr;
    if (!takeBody("cAdventureMap", id, data, length, need, &at)) return;
    receiveBossMessage(at, id, need);
}

void cAdventureMap::receiveBossMessage(const char* body, int id, int length) {
    CBossMonster* target = boss();
    switch (id) {
    case netid::SC_TAKE_OVER: return takeOver(body);
    case netid::SC_BOSS_APPEAR: return bossAppears(body);
    case netid::ADVENTURE_TOWER_BREAK: return towerValue(body);
    case netid::SC_BOSS_WEAK_POINT_TAKEN: return weakPointTaken(body);
    case netid::SC_BOSS_ATTACK_RESULT: return attackResult(body);
    case netid::SC_BOSS_STATE_RECORD_A:
    case netid::SC_BOSS_STATE_RECORD_B:
        if (target) target->setStateRecord(body, length);
        return;
    case netid::SC_BOSS_STATE_VALUES_A:
    case netid::SC_BOSS_STATE_VALUES_B:
    case netid::SC_BOSS_STATE_TWO_VALUES:
    case netid::SC_BOSS_STATE_ONE_VALUE:
        // The four ids differ only in how many values they carry: 12 bytes fill states 0 to 2, 8
        // bytes fill 0 and 1, and 4 bytes fill only 0. States beyond that are not touched here.
        if (target)
            for (int i = 0; i < length / 4; ++i) target->setStateValue(i, at<int32_t>(body, 4 * i));
        return;
    case netid::SC_BOSS_BIG_RECORD_A:
    case netid::SC_BOSS_BIG_RECORD_B:
        if (!target) return;
        target->setStateValue(0, at<int32_t>(body, 0));
        target->setStateValue(1, at<int32_t>(body, 4));
        // Two values take the first 8 of the 116 bytes, so kBigRecordBytes must not exceed 108.
        target->setBigRecord(body + 8, CBossMonster::kBigRecordBytes);
        return;
    case netid::SC_BOSS_HP_CHANGE:
        if (!target) return;
        // The delay stored on the boss serves this one change and is then cleared, so the next
        // change starts at once unless a new delay is set in between. Clearing it before the call
        // would lose it.
        target->setPendingHp(at<int32_t>(body, 4));
        target->BOSS_MONSTER_HP_CHANGE(target->getHpChangeDelay(), this, at<int32_t>(body, 4), true, false);
        target->setHpChangeDelay(0);
        return;
    case netid::SC_BOSS_CLEAR_BLACKHOLE:
        if (g_pObjBoard) g_pObjBoard->BOARD_CLEAR_BLACKHOLE_EFFECT(0, this);
        for (int i = 0; i < squareCount(); ++i)
            if (CObjectBlock* block = squareOf(i)) block->SetSandHellValue(0);
        return;
    case netid::SC_BOSS_CHANCE_CARD_ICON: {
        const int slot = slotInPlay(at<int32_t>(body, 8));
        if (slot >= 0) pieceOf(slot)->PLAYER_EMOTICON_PLAY(0, this, 72);
        if (CObjectBlock* block = squareOf(at<int32_t>(body, 4))) block->BLOCK_EFFECT_CHANCECARD_ICON(0, this, 0);
        return;
    }
    default: return;
    }
}

// After a reconnect's match record: every player still in play shows its attack value again.
void cAdventureMap::refreshAttackValues() {
    for (int slot = 0; slot < cInGameHelper::kSlots; ++slot) {
        CObjectPlayer* piece = helper()->CheckPlayer(slot, true) ? pieceOf(slot) : nullptr;
        if (!piece) continue;
        // The total is worked out anew and stored on the piece even when the board or its HUD is
        // missing; only the display is skipped then.
        const int value = helper()->GetTotalDemageValue(slot);
        piece->setDamageTotal(value);
        if (CUIHud* hud = g_pObjBoard ? g_pObjBoard->getUIHud(slot) : nullptr) {
            hud->setAttackValue(value);
            hud->setAdventureLevel(piece->getAdventureLevel());
        }
    }
}

// A take-over changes both players' damage totals; a changed one is shown on the piece.
void cAdventureMap::takeOver(const char* body) {
    SScTakeOver record{};
    std::memcpy(&record, body, sizeof(record));
    for (int player : {record.iSvrPNum, record.iOtherSvrPNum}) {
        const int slot = slotInPlay(player);
        if (slot < 0) continue;
        CObjectPlayer* piece = pieceOf(slot);
        // The old value has to be read before setDamageTotal, because the alarm takes both. Equal
        // totals raise no alarm, and a player without a slot in play has been skipped already.
        const int was = piece->getAttackValue();
        const int now = helper()->GetTotalDemageValue(slot);
        if (now == was) continue;
        piece->setDamageTotal(now);
        piece->PLAYER_ATTACK_ALARM(400, this, was, now);
    }
}

void cAdventureMap::bossAppears(const char* body) {
    const int player = at<int32_t>(body, 0);
    const int a = at<int32_t>(body, 4), b = at<int32_t>(body, 8), c = at<int32_t>(body, 12);
    // The three values are the boss's square, maximum HP and HP; the regeneration flag stays.
    if (stROOM_INFO_ADVENTURE* record = helper()->getRoomInfoAdventure())
        record->setBoss(record->isBossRegen(), a, b, c);
    if (!g_pObjBoard) return;
    g_pObjBoard->BOARD_BOSS_REGEN_UPDATE(0, this, a, b, c);
    const int slot = helper()->GetPNum_ByServPN(player);
    if (CBossMonster* target = boss()) {
        target->setAttackPNum(slot);
        // The 92-byte body holds four values and then a 76-byte record from offset 16. That record
        // is handed over twice, once as raw state and once as a typed money record.
        target->setStateRecord(body + 16, CBossMonster::kStateRecordBytes);
        SScPlayMoneyState reward{};
        std::memcpy(&reward, body + 16, sizeof reward);
        target->setAttackRewordMoney(reward);
    }
    g_pObjBoard->BOARD_BOSS_APPEAR_PROCESS(2500, this, a, b, c, slot);
}

void cAdventureMap::towerValue(const char* body) {
    const int square = at<int32_t>(body, 0);
    CObjectBlock* block = onMap(square) ? squareOf(square) : nullptr;
    if (!block) return;
    // The tower comes down first, then the new topCount is written, and the tower goes up 2000 ms
    // later. The info is a local copy, so the change reaches the square only through
    // setStructInfo, which has to come before the rebuild is asked for.
    block->BLOCK_DESTROY_TOWER(0, this, 0, -1);
    stSTRUCT_INFO info = block->getStructInfo();
    info.topCount = at<int32_t>(body, 4);
    block->setStructInfo(info);
    block->BLOCK_BUILD_TOWER(2000, this, 0, -1);
}

void cAdventureMap::weakPointTaken(const char* body) {
    const int player = at<int32_t>(body, 0), weakPoint = at<int32_t>(body, 4), square = at<int32_t>(body, 8);
    CObjectBlock* block = onMap(square) ? squareOf(square) : nullptr;
    if (block && !block->isSrvPNumProperty(player)) {
        stSTRUCT_INFO info = block->getStructInfo();
        // The old owner's colour has to be looked up before OwnerServPNum is overwritten; an
        // unowned square uses 0.
        const int oldColour = info.bOwnerFlag ? helper()->GetColorBySvrPNum(info.OwnerServPNum) : 0;
        block->BLOCK_DESTROY_TOWER(0, this, oldColour, -1);
        info.bOwnerFlag = 1;
        info.OwnerServPNum = player;
        block->setStructInfo(info);
        block->BLOCK_BUILD_TOWER(500, this, helper()->GetColorBySvrPNum(player), -1);
        // A change of owner can alter the totals of more than one player, so all slots are gone
        // through, and each piece gets its earlier value together with the new total.
        for (int slot = 0; slot < cInGameHelper::kSlots; ++slot)
            if (CObjectPlayer* piece = helper()->CheckPlayer(slot, false) ? pieceOf(slot) : nullptr)
                piece->PLAYER_ATTACK_ALARM(500, this, piece->getAttackValue(), helper()->GetTotalDemageValue(slot));
    }
    if (CBossMonster* target = boss()) {
        const int slot = helper()->GetPNum_ByServPN(player);
        target->setMarked(true);
        target->setIsShow(true);
        target->setAttackPNum(slot);
        // An unlit boss fades out and comes in again, without lowering the music.
        if (!target->getActive()) {
            target->BOSS_MONSTER_TRANSPARENT(0, this);
            if (!invisibleProcess()) target->BOSS_MONSTER_ACTIVITY_IN(900, this, 0);
        }
        if (g_pObjBoard) g_pObjBoard->BOARD_DEFAULT_FOCUS(0, this);
        // Starts at 900 ms, together with the fade-in of an unlit boss; any sooner, it would run
        // ahead of that fade-in.
        target->BOSS_MONSTER_SHOW_WEAK_POINT(900, this, weakPoint, slot);
    }
    // The steps above run whoever attacks; only the client that controls the attacker goes on to
    // get the dice button.
    if (!helper()->IsEnableControlByServerPnum(player) || !g_pObjBoard) return;
    setDiceButtonMode(1);
    // The animation is loaded here to measure its length, which sets the button's delay. A length
    // of 1.5 seconds becomes 1500 ms and a delay of 2000, unless the auto play setting is 2, which
    // gives 900.
    CCZqSpriteACT* scene = CCZqSpriteACT::spriteMultiSceneWithFile(kBossNumFile, "Boss_WeakPoint");
    const int lengthMs = scene ? static_cast<int>(scene->aniGetLength() * 1000.0f) : 0;
    const cPlayer* mine = myPlayer();
    g_pObjBoard->BOARD_BOSS_VISIBLE_DICE_BTN(weakPointDiceDelay(lengthMs, mine && mine->GetAutoPlay() == 2), this,
                                             player);
}

// The boss takes the result of the attack, the attacker's dice are thrown, and the board shows
// the damage panel, the towers' cast at the boss and the end of the weak-point mark in turn.
void cAdventureMap::attackResult(const char* body) {
    SScAttackBossResult record{};
    std::memcpy(&record, body, sizeof record);
    const int slot = helper()->GetPNum_ByServPN(record.iSvrPNum);
    const bool weak = record.iWeakPoint != 0;
    if (CBossMonster* target = boss()) {
        // These values are set before the board's steps are scheduled, so the boss already holds
        // the result when the first of them runs.
        target->setPendingHp(record.iNewHp);
        for (int i = 0; i < 3; ++i) target->setStateValue(i, record.iStateValue[i]);
        target->setAttackPNum(slot);
        target->setDiceNum(record.iDice1 + record.iDice2);
        target->setCounterKind(record.iCounterKind);
        target->setRewardKind(record.iRewardKind);
        target->setStateRecord(body + offsetof(SScAttackBossResult, stRewardMoney), CBossMonster::kStateRecordBytes);
        target->setAttackRewordMoney(record.stRewardMoney);
        target->removeChildByTag(CBossMonster::tagKILL_GUIDE, true);
    }
    if (!g_pObjBoard) return;
    // Finding a slot does not prove that its player is still in play, so the piece is touched only
    // after this second check. The dice throw below goes ahead either way.
    if (slotInPlay(record.iSvrPNum) >= 0) {
        g_pObjBoard->BOARD_INIT_POSITION_DICE(0, this, slot);
        pieceOf(slot)->PLAYER_ACTIVITY_DICE(0, this);
    }
    g_pObjBoard->removeAttackUI();
    g_pObjBoard->BOARD_STOP_TIMER(0, this);
    setDiceButtonMode(0);
    g_pObjBoard->BOARD_BOSS_INVISIBLE_DICE_BTN(0, this);
    int delay = 0;
    // Each banner shown adds 500 ms, and an absent skill adds nothing. With both skills the
    // banners come at 1000 and 1500, the throw at 1000, the damage panel at 2000, the cast at 3000
    // and the end of the mark at 3500. With none, the last four fall at 0, 1000, 2000 and 2500.
    for (const ACTIVE_SKILL_INFO& skill : {record.stSkill, record.stSkill2}) {
        if (!skillPresent(skill) || slot < 0) continue;
        banner(kFirstSkillMs + delay, this, slot, skill);
        delay += kSkillStepMs;
    }
    g_pObjBoard->BOARD_BOSS_DICE_THROW(delay, this, record.iDice1, record.iDice2, slot, weak, record.bCardFlag != 0);
    const int damageAt = delay + kDiceSettleMs;
    // Only the client that controls the attacker shows the panel, but the later steps keep their
    // times everywhere, as damageAt does not depend on it.
    if (helper()->IsEnableControlByServerPnum(record.iSvrPNum))
        g_pObjBoard->BOARD_HUD_DEMAGE_EFFECT(damageAt, this, slot, record.iDice1 + record.iDice2, weak);
    g_pObjBoard->BOARD_BOSS_ATTACK_CAST_EFFECT(damageAt + kCastAfterMs, this, slot, 0, record.iNewHp, weak);
    g_pObjBoard->BOARD_BOSS_WEAKPOINT_DELETE(damageAt + kWeakDeleteAfterMs, this);
}

void cAdventureMap::OnMessage(defaulTel* tel) {
    if (!baseTelegram(tel)) return;
    // This object lives until the method returns and so spans the NET_ calls. Those post
    // themselves as telegrams when postsRequest says so, and the telegrams arrive here to repeat
    // the call with delay 0.
    Delivery delivering(*this);
    switch (tel->msgId) {
    case TEL_MAP_ATTACK_BOSS: {
        int32_t power = 0, value = 0;
        // The offsets match the order in which NET_ATTACK_BOSS hands over its two 32-bit
        // arguments, so both sides have to change together.
        tel->get(0, &power);
        tel->get(4, &value);
        NET_ATTACK_BOSS(0, tel->sender, power, value);
        return;
    }
    case TEL_MAP_ATTACK_BOSS_EFFECT: NET_ATTACK_BOSS_EFFECT(0, tel->sender); return;
    case TEL_MAP_BOSS_REGEN_EFFECT: NET_BOSS_REGEN_EFFECT(0, tel->sender); return;
    default: return;
    }
}

void cAdventureMap::NET_ATTACK_BOSS(int delayMs, CStateMachine* sender, int power, int value) {
    // The turn is checked when the request is posted and again when the telegram comes back, so a
    // request whose turn has passed in the meantime is dropped.
    cPlayer* player = controlledPlayerOnTurn();
    if (!player) return;
    if (postsRequest(delayMs))
        return postArgs(delayMs, sender, TEL_MAP_ATTACK_BOSS, static_cast<int32_t>(power), static_cast<int32_t>(value));
    // The client divides the power by 100 on the wire.
    cNet::sharedClass()->SendCS_ATTACK_BOSS(player->GetPlayerNum(), static_cast<float>(power), value);
}

void cAdventureMap::NET_ATTACK_BOSS_EFFECT(int delayMs, CStateMachine* sender) {
    cPlayer* player = controlledPlayerOnTurn();
    if (!player) return;
    if (postsRequest(delayMs)) return postArgs(delayMs, sender, TEL_MAP_ATTACK_BOSS_EFFECT);
    cNet::sharedClass()->SendCS_ATTACK_BOSS_EFFECT(player->GetPlayerNum());
}

void cAdventureMap::NET_BOSS_REGEN_EFFECT(int delayMs, CStateMachine* sender) {
    cPlayer* player = controlledPlayerOnTurn();
    if (!player) return;
    // The telegram carries no player number; it is taken from whoever is on turn when the request
    // finally goes out.
    if (postsRequest(delayMs)) return postArgs(delayMs, sender, TEL_MAP_BOSS_REGEN_EFFECT);
    cNet::sharedClass()->SendCS_NET_BOSS_REGEN_EFFECT(player->GetPlayerNum());
}
