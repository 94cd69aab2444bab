// The boss in a fight: the damage numbers, the after-attack processing, the counter-attacks and
// rewards, the weak point and the kill guide, the money flights, the robbery and the sand hell.
#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <utility>

#include "screens/InGame/Board/CObjectBoard.h"
#include "CBossMonster.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Maps/Adventure/cAdventureMap.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqSpriteAction.h"
#include "ui/CCZqFont.h"
#include "ui/cImgNumber.h"
#include "screens/Script/CScriptMgr.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/CRgnInfo.h"
#include "ui/Text/SafeFormat.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "zqrender/XSprAniData.h"

namespace {

// Damage popups (8) and the weak-point and kill marks (256) are all children of the boss, so the
// marks are drawn above the numbers. The banner order applies in the match scene and the robbery
// order on the board, so those are not comparable with these two.
constexpr int kDamageOrder = 8;
constexpr int kMarkOrder = 256;
constexpr int kBannerOrder = 0x2000001;
constexpr int kRobberyOrder = 3005;
constexpr float kCentreX = 640.0f;
constexpr float kCentreY = 412.5f;

// Takes a format with exactly one int conversion. Results longer than 63 characters are cut, and
// the returned string owns its text, so c_str() on the temporary is good only until the end of the
// calling statement.
std::string named(const char* format, int n) {
    char name[64];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

// The shuffle's own generator, seeded once.
std::mt19937& shuffler() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

// Null when there is no scene or when the current one is not a CSceneGame, so callers must check
// before using match-only features such as the play-money ring.
CSceneGame* matchScene() { return dynamic_cast<CSceneGame*>(CInGameData::sharedClass()->getSceneGame()); }

cAdventureMap* adventureMap() {
    CInGameSceneLink* scene = CInGameData::sharedClass()->getSceneGame();
    return scene ? dynamic_cast<cAdventureMap*>(scene->getMapProcess()) : nullptr;
}

// The percentage is the whole factor, not an addition: 150 turns 100 damage into 150. Without
// region info it is 0, and then a normal attack shows 0 for each part.
int diceDamagePercent(int dice) {
    const CRgnInfo* rgn = gGlobal ? gGlobal->getRgnInfo() : nullptr;
    return rgn ? rgn->GetBossDiceAddDamagePer(dice) : 0;
}

// A text-table format with its one conversion; the text unformatted when it has another.
std::string formatted(const char* key, const char* kinds, const char* text, int number) {
    // Only the first letter of kinds counts: 's' uses text and ignores number, anything else uses
    // number and ignores text, which may then be null.
    const ZqString format = cStringTable::sharedClass()->getText(key);
    std::string out;
    const bool ok = kinds[0] == 's' ? SafeFormat::format(out, format.c_str(), "s", text)
                                    : SafeFormat::format(out, format.c_str(), "i", number);
    return ok ? out : std::string(format.c_str());
}

// A control that is missing or of another type is skipped silently, so callers can pass the result
// of getControlX unchecked.
void setNumber(engine::Node* control, const std::string& text) {
    if (auto* number = dynamic_cast<cImgNumber*>(control)) number->SetText(text.c_str(), false);
}

void setFontText(engine::Node* control, const std::string& text) {
    if (auto* font = dynamic_cast<CCZqFont*>(control)) font->setText(text.c_str());
}

// Reads a missing player as 0, which lets the money code work with an empty seat.
int64_t cashOf(const cPlayer* player) { return player ? player->GetPlayMoney() : 0; }

}  // namespace

// Besides the range it checks that the block object exists. Code that has passed this test may
// dereference getObjectBlock(square) directly, as the toll reward and sandHell do.
bool CBossMonster::validSquare(int square) const {
    const stMapRgnInfo* map = CInGameData::getMapData();
    return map && square >= 0 && square < map->i64BlockCount && CInGameData::sharedClass()->getObjectBlock(square);
}

// ---------------------------------------------------------------------------------------------
// damage

int CBossMonster::playBossDemageEffect(int slot, bool weak) {
    // Shows the five damage components as separate popups in random order, lowers the gauge once
    // per component and writes the total into the gauge layer. The result is the longest popup
    // plus half a second, in ms: 1.5 s gives 2000, and 500 when no popup could be shown.
    cInGameHelper* helper = cInGameHelper::sharedClass();
    // 1.
    std::pair<int, int> parts[5];
    long long sum = 0;
    for (int k = 1; k <= 5; ++k) {
        // Value and component number travel together through the shuffle, so each value keeps its
        // own artwork and only its place and turn change.
        parts[k - 1] = {helper->GetDemageValue(k, slot), k};
        sum += parts[k - 1].first;
    }
    // 2. Five passes, each pair in turn swapped with one at a random place.
    for (int pass = 0; pass < 5; ++pass)
        for (auto& part : parts) std::swap(part, parts[shuffler()() % 5]);
    // 3.
    const double m = weak ? 2.0 : diceDamagePercent(m_DiceNum) * 0.01;
    // 4.
    float longest = 0;
    // p is the place on the boss and k the component: p picks the position, k the popup scene.
    for (int p = 1; p <= 5; ++p) {
        const int v = parts[p - 1].first;
        const int k = parts[p - 1].second;
        // Each part is truncated by itself, while the total is truncated once from the sum, so
        // they can differ slightly. Parts 33, 33, 33, 0, 0 at 150 percent show 49 three times, 147
        // together, but the total is 148. A weak hit uses a factor of 2 and ignores the dice
        // percentage.
        const int shown = static_cast<int>(v * m);
        const std::string scene = named("mon_attack_eft_%d", k);
        CCZqPopupX* popup = CCZqPopupX::simplePopup(kHudFile, scene.c_str(), false);
        // Stays 0 when the popup or its number track is missing, so the gauge still drops for this
        // part, just without waiting.
        int numberStart = 0;
        if (popup) {
            popup->adjustUINodeToPivot(false);
            // The rectangle comes from the boss's own sprite, and the popup becomes a child of the
            // boss, so the centre computed below is in the boss's coordinates.
            const engine::Rect at =
                CCZqSpriteACT::getTrigerRectFromScriptTrack(m_SprFileName.c_str(), "bossObj", named("<bound>demage_%d", p).c_str());
            popup->setPosition(at.origin + engine::Vec2(at.size.width / 2, at.size.height / 2));
            if (engine::Node* number = popup->getControlX("<_imgNum>damage")) {
                setNumber(number, std::to_string(shown));
                // A component without damage still plays its effect, but its number is hidden.
                number->setVisible(v != 0);
            }
            addChild(popup, kDamageOrder);
            const float length = popup->aniGetMainSprLength();
            if (length > 0) {
                // The fade fills the last 0.05 s, so it ends together with the animation; a length
                // shorter than that starts fading at once.
                popup->runAction(engine::Sequence::create(engine::DelayTime::create(std::max(0.0f, length - 0.05f)),
                                                          CCZqRecurseFadeTo::create(0.05f, 0, false), nullptr));
                popup->timeToSayGoodbye(length, nullptr);
                longest = std::max(longest, length);
            }
            CCZqSpriteACT* main = popup->getMainSpriteX();
            std::string tracks[7];
            for (int n = 1; n <= 6; ++n) tracks[n - 1] = named("<scene>eft_0%d", n);
            tracks[6] = "<scene>numimg";
            for (const std::string& name : tracks) {
                const XTrackData* track = main ? main->getTrack(scene.c_str(), name.c_str()) : nullptr;
                engine::Node* part = popup->getControlX(name.c_str());
                // The start time is taken before the control is checked, so the gauge keeps its
                // timing even if the number's control is absent.
                if (!track) continue;
                const int start = static_cast<int>(track->GetStartTime());
                if (name == "<scene>numimg") numberStart = start;
                if (!part) continue;
                // Each part is hidden now and shown 50 ms ahead of its track: a start of 300 ms
                // waits 0.25 s, and one of 30 ms is clamped to no wait.
                part->setVisible(false);
                part->runAction(engine::Sequence::create(
                    engine::DelayTime::create(std::max(0.0f, start / 1000.0f - 0.05f)), engine::Show::create(), nullptr));
            }
        }
        // Posted with the start of the number's track as delay, so the gauge falls as the number
        // comes up. The amount is the truncated value on screen, not the raw component.
        BOSS_MONSTER_DECREASE_HP_GAUGE(numberStart, this, shown);
    }
    // 5.
    int total = static_cast<int>(static_cast<double>(sum) * m);
    // The weakness skill is a percentage on the already doubled total and goes into the total
    // only, not into the five parts. A raw sum of 100 becomes 200, and a skill of 30 makes it 260.
    // The product is formed in 64 bits so it cannot overflow before the division.
    if (weak) {
        const int s = helper->getApplySkillValue(kSkillWeaknessDamage, slot, true);
        if (s > 0) total += static_cast<int>(static_cast<long long>(total) * s / 100);
    }
    // 6.
    if (engine::Node* number = m_HpGaugeLayer ? m_HpGaugeLayer->getControlX("<_imgNum>total_damage") : nullptr) {
        setNumber(number, "-" + std::to_string(total));
        // The tag holds the same negative value as the text, for example "-260" and -260, so
        // change both together.
        number->setTag(-total);
        // A second attack may arrive while the previous total is still fading; without this stop
        // the old sequence would hide the new number early. The new one starts to appear after 2.5
        // s and is gone after about 5 s.
        number->stopAllActions();
        number->runAction(engine::Sequence::create(engine::DelayTime::create(2.5f), CCZqRecurseFadeTo::create(0.05f, 255, false),
                                                   engine::DelayTime::create(2.0f), CCZqRecurseFadeTo::create(0.5f, 0, false),
                                                   nullptr));
    }
    // 7.
    return static_cast<int>((longest + 0.5f) * 1000.0f);
}

// ---------------------------------------------------------------------------------------------
// after the attack

void CBossMonster::attackedAfterProcess(int slot, int newHp, bool weak) {
    // Closes an attack. newHp is the value that settles the gauge, whatever the single numbers
    // added up to. Then either the boss dies, or reward money, counter-attack or reward, danger
    // warning and exit follow on one clock d, counted in ms from now.
    cInGameHelper* helper = cInGameHelper::sharedClass();
    // 1. Hiding hidden buttons again changes nothing on the board.
    if (g_pObjBoard) {
        g_pObjBoard->BOARD_BOSS_INVISIBLE_DICE_BTN(0, this);
        g_pObjBoard->removeChildByTag(tagMONEY_TEXT, true);
    }
    // 2.
    if (newHp != m_Hp) updateHpGauge(newHp, false, false);
    // 3.
    if (CScriptMgr::sharedClass()->GetUseInGameScript()) return;
    // Reached only when no in-game script is in use; a script gets the board cleanup and the gauge
    // update above and nothing of what follows.
    cAdventureMap* map = adventureMap();
    // 4.
    if (newHp < 1) {
        // Death ends the processing here: no reward money, no counter-attack, no warning and no
        // exit activity are started, and the map is told at once rather than after d.
        BOSS_MONSTER_ACTIVITY_DIE(0, this);
        if (map) map->NET_ATTACK_BOSS_EFFECT(0, this);
        return;
    }
    // 5a.
    BOSS_MONSTER_MONEY_FLY(0, this, true);
    // 5b.
    if (CObjectPlayer* piece = helper->CheckPlayer(slot, false) ? helper->GetPlayer(slot, false) : nullptr) {
        // The piece still holds the attack value last shown, so it is read before setDamageTotal
        // replaces it; the alarm needs both values, and no alarm is raised when they are equal.
        const int was = piece->getAttackValue();
        const int now = helper->GetTotalDemageValue(slot);
        if (now != was) {
            piece->setDamageTotal(now);
            piece->PLAYER_ATTACK_ALARM(0, this, was, now);
        }
    }
    // 5c.
    int d = attackBossSkill(slot, 2000, weak);
    // 5d.
    if (m_MaxHp > 0 && static_cast<float>(newHp) / static_cast<float>(m_MaxHp) <= dangerRatio() && g_pObjBoard) {
        // The limit itself counts as danger: with a ratio of 0.1 and 1000 maximum HP, 100 left
        // gives the warning and 101 does not. The notice waits until the counter-attack or reward
        // is over.
        g_pObjBoard->BOARD_BOSS_WARNING_NOTICE(d, this, 1, m_BossKind);
        const std::string warning = named("Indanger_Boss_%02d", m_BossKind + 1);
        // The warning's length is added to the clock so that the exit does not cut it off: d =
        // 3000 and a warning of 1.5 s give 4500.
        d += static_cast<int>(CCZqSpriteACT::getAniLengthZqUILayer(kWarningFile, warning.c_str()) * 1000.0f);
    }
    // 5e.
    m_IsShow = false;
    // The exit waits for d, but m_IsShow is already false from this moment on.
    BOSS_MONSTER_ACTIVITY_OUT(d, this);
    m_HpChangeDelay = 500;
    // 5f.
    if (map) map->NET_ATTACK_BOSS_EFFECT(d, this);
}

// Moves the caller's clock on by the banner's length less 500 ms: 2000 with a banner of 2 s
// becomes 3500. If the banner cannot be loaded the clock stays as it is and the attack follows
// directly.
void CBossMonster::counterBanner(int* a) {
    CSceneGame* scene = matchScene();
    CCZqPopupX* banner = CCZqPopupX::simplePopup(kStreakFile, named("BossInfo_%02d", m_CounterKind).c_str(), false);
    if (!banner) return;
    if (auto* cha = dynamic_cast<CCZqSprite*>(banner->getControlX("<scene>cha"))) {
        // Scene names count from 1 and boss kinds from 0, so kind 0 looks for "Cha_01". An unknown
        // kind keeps the face the banner was built with.
        const int face = cha->getSceneNo(named("Cha_%02d", m_BossKind + 1).c_str());
        if (face >= 0) cha->setScene(face, true);
    }
    banner->adjustUINodeToPivot(false);
    const float length = banner->aniGetMainSprLength();
    banner->runAction(engine::Sequence::create(engine::DelayTime::create(std::max(0.0f, length - 0.1f)),
                                               CCZqRecurseFadeTo::create(0.1f, 0, false), nullptr));
    banner->timeToSayGoodbye(length, nullptr);
    if (scene) scene->addChild(banner, kBannerOrder, 0);
    *a += static_cast<int>(length * 1000.0f) - 500;
}

// The two earlier balances are passed in because callers may already have written the new balance
// into the player; reading it here would give the amount after the change.
void CBossMonster::flyMoney(const SScPlayMoneyState& state, int delayMs, int64_t payerBefore, int64_t receiverBefore) {
    if (!g_pObjBoard || !CInGameData::sharedClass()->getSceneGame()) return;
    // The match scene's ring keeps the record; the board copies it into a delayed telegram, so
    // a scene link without the ring hands over a record of its own.
    CSceneGame* scene = matchScene();
    SScPlayMoneyView own{};
    SScPlayMoneyView* slot = scene ? scene->GetUsablePlayMoneyState() : &own;
    slot->state = state;
    slot->tSrcPrevMoney = payerBefore;
    slot->tDstPrevMoney = receiverBefore;
    g_pObjBoard->BOARD_PLAY_MONEY(delayMs, this, slot);
}

// Here a is a running clock: each stage posts its telegrams relative to it and then advances it,
// and the return value is an absolute delay that includes the starting one. A counter-attack takes
// precedence over a reward, and -1 means none. With neither set, the starting delay comes back
// unchanged.
int CBossMonster::attackBossSkill(int slot, int a, bool) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    CInGameData* data = CInGameData::sharedClass();
    int result = a;
    if (m_CounterKind != -1) {
        // 1a.
        counterBanner(&a);
        // 1b.
        BOSS_MONSTER_ACTIVITY_ATTACK(a, this);
        // The effects on the board begin only when the attack animation has run its length.
        a += static_cast<int>(activityLength("activity_Attack") * 1000.0f);
        const int target = helper->GetPNum_ByServPN(m_TargetSvrPNum);
        CObjectPlayer* hit = helper->CheckPlayer(target, false) ? helper->GetPlayer(target, false) : nullptr;
        // 1c.
        switch (m_CounterKind) {
        case BOSS_COUNTER_DESTROY_STRUCT:
            // An invalid square drops the effects and their 2000 ms, so the result is then simply
            // the end of the attack animation.
            if (!validSquare(m_TargetBlock)) break;
            if (g_pObjBoard) g_pObjBoard->changeStructMsg(m_TargetBlock, m_TargetSvrPNum, m_TargetStructInfo, 1000, 3);
            if (CObjectBlock* block = data->getObjectBlock(m_TargetBlock)) {
                block->BLOCK_EFFECT_BOSS_ATTACK(a, this);
                // The meteor comes one second after the attack effect, and the branch leaves
                // another second after that before the clock moves on.
                block->BLOCK_INCOMING_BOSS_METEO(a + 1000, this);
                block->BLOCK_EFFECT_CHANCECARD_ICON(a, this, 14);
            }
            if (hit) hit->PLAYER_ACTIVITY_FAIL(a, this);
            a += 2000;
            break;
        case BOSS_COUNTER_TOLL_DEC:
            if (!validSquare(m_TargetBlock)) break;
            if (CObjectBlock* block = data->getObjectBlock(m_TargetBlock)) {
                // The new structure data is posted for the same moment as the sandstorm, so the
                // square's value does not change before the storm is there.
                block->BLOCK_CHANGE_STRUCT_MSG(a + 1000, this, m_TargetStructInfo);
                block->BLOCK_EFFECT_BOSS_ATTACK(a, this);
                block->BLOCK_INCOMING_BOSS_SANDSTORM(a + 1000, this);
                block->BLOCK_EFFECT_CHANCECARD_ICON(a, this, 9);
                if (hit) hit->PLAYER_ACTIVITY_FAIL(a, this);
                block->BLOCK_ALARM(a + 2000, this, 27, 4000);
            }
            a += 2000;
            break;
        case BOSS_COUNTER_MONEY_DEC: {
            const int robbed = helper->GetPNum_ByServPN(m_SkillMoneyState.iSrcSvrPNum);
            cPlayer* record = helper->CheckPlayer(robbed, false) ? helper->GetPlayerInfo(robbed) : nullptr;
            // Must be read before SetPlayMoney below: the player's balance becomes the server's
            // new value at once, while the flight of the money comes later and needs the old one.
            const int64_t before = cashOf(record);
            if (record) {
                if (g_pObjBoard) g_pObjBoard->setPlayMoneyBefore(before, 0);
                record->SetPlayMoney(m_SkillMoneyState.tSrcPlayMoney);
            }
            // A state of 0 means there is no flight. The balance is still set and the robbery
            // effect still plays. fDelaySec is in seconds, so 1.5 adds 1500 ms.
            if (m_SkillMoneyState.iMoneyState != 0)
                flyMoney(m_SkillMoneyState, a + static_cast<int>(m_SkillMoneyState.fDelaySec * 1000.0f), before, 0);
            BOSS_MONSTER_MONEY_ROB_EFFECT(a + 500, this);
            a += 2000;
            break;
        }
        case BOSS_COUNTER_SANDHELL:
            // Both ends are needed; with one invalid no telegram is posted and the existing holes
            // stay.
            if (!validSquare(m_TargetBlock) || !validSquare(m_SecondBlock)) break;
            if (CObjectBlock* block = data->getObjectBlock(m_TargetBlock)) block->BLOCK_EFFECT_BOSS_ATTACK(a, this);
            BOSS_MONSTER_SANDHELL_GENERATE(a + 1000, this, m_TargetBlock, m_SecondBlock);
            a += 2000;
            break;
        default: break;
        }
        result = a;
    } else if (m_RewardKind != -1) {
        // 2a.
        std::string text;
        const CRgnInfo* rgn = gGlobal ? gGlobal->getRgnInfo() : nullptr;
        const ROOMINFO* room = gGlobal ? gGlobal->getRoomInfo() : nullptr;
        // Used for the message only. The money actually paid comes from m_SkillMoneyState, so a
        // missing region or room gives a text with 0 but does not change the payment.
        const int64_t withdraw = rgn && room ? rgn->GetWithdrawMoney(room->seedType) : 0;
        const bool buffTarget = m_TargetSvrPNum >= 0 && m_TargetSvrPNum <= 3;
        stROOM_INFO_ADVENTURE* adventure = helper->getRoomInfoAdventure();
        switch (m_RewardKind) {
        case BOSS_REWARD_WITHDRAW1:
        case BOSS_REWARD_WITHDRAW2: {
            const int64_t amount = m_RewardKind == BOSS_REWARD_WITHDRAW2 ? withdraw * 2 : withdraw;
            text = formatted("s4065", "s", cUtil::NumToKorAccountMoney(amount, 4, false).c_str(), 0);
            break;
        }
        case BOSS_REWARD_TOLL: text = cStringTable::sharedClass()->getText("s4067").c_str(); break;
        // The text shows the gain, not the new value: 100 stored and 150 in m_BuffValue read as
        // 50. It therefore has to be built before the second switch stores m_BuffValue, or the
        // difference would be 0.
        case BOSS_REWARD_BUFF:
            if (buffTarget)
                text = formatted("s4068", "i", nullptr, m_BuffValue - (adventure ? adventure->attackValue(m_TargetSvrPNum) : 0));
            break;
        case BOSS_REWARD_WEAKPOINT: text = cStringTable::sharedClass()->getText("s4069").c_str(); break;
        default: break;
        }
        // 2b.
        if (g_pObjBoard) g_pObjBoard->BOARD_HUD_ALERT_MESSAGE(a, this, slot, text.c_str());
        // 2c.
        result = a + 500;
        // The message goes out at a, the effects start 500 ms later, and result is extended only
        // where something really plays.
        switch (m_RewardKind) {
        case BOSS_REWARD_WITHDRAW1:
        case BOSS_REWARD_WITHDRAW2: {
            const int paid = helper->GetPNum_ByServPN(m_SkillMoneyState.iDstSvrPNum);
            cPlayer* record = helper->CheckPlayer(paid, false) ? helper->GetPlayerInfo(paid) : nullptr;
            const int64_t before = cashOf(record);
            if (record) {
                // Mirror image of the robbery: here the receiver's old balance is kept, and the
                // payer's side is passed as 0.
                if (g_pObjBoard) g_pObjBoard->setPlayMoneyBefore(0, before);
                record->SetPlayMoney(m_SkillMoneyState.tDstPlayMoney);
            }
            if (m_SkillMoneyState.iMoneyState != 0) {
                flyMoney(m_SkillMoneyState, a + 500 + static_cast<int>(m_SkillMoneyState.fDelaySec * 1000.0f), 0, before);
                result = a + 2500;
            }
            break;
        }
        case BOSS_REWARD_TOLL:
            if (validSquare(m_TargetBlock)) {
                data->getObjectBlock(m_TargetBlock)->BLOCK_EFFECT_REWARD_TOLL_DOUBLE(a + 500, this);
                result = a + 2500;
            }
            break;
        case BOSS_REWARD_BUFF:
            if (buffTarget) {
                // Stored before GetTotalDemageValue is called, so that a total depending on this
                // value already includes it. The buff goes to the target's server number, while
                // the alarm is for the piece of the attacking slot.
                if (adventure) adventure->setAttackValue(m_TargetSvrPNum, m_BuffValue);
                if (CObjectPlayer* piece = helper->CheckPlayer(slot, false) ? helper->GetPlayer(slot, false) : nullptr) {
                    const int was = piece->getAttackValue();
                    const int now = helper->GetTotalDemageValue(slot);
                    if (now != was) {
                        piece->setDamageTotal(now);
                        piece->PLAYER_ATTACK_ALARM(a + 500, this, was, now);
                    }
                }
                result = a + 2000;
            }
            break;
        case BOSS_REWARD_WEAKPOINT: result = a + 2000; break;
        default: break;
        }
    }
    // 4.
    m_CounterKind = -1;
    // Both kinds are used up by one call, so they must be set again before each attack that is to
    // have a counter-attack or reward.
    m_RewardKind = -1;
    return result;
}

// ---------------------------------------------------------------------------------------------
// weak point and kill guide

void CBossMonster::showWeakPoint(int number) {
    // Removed before loading, so there is at most one mark, and a failed load leaves none rather
    // than an outdated number.
    removeChildByTag(tagWEAK_POINT, true);
    CCZqPopupX* popup = CCZqPopupX::simplePopup(kNumFile, "Boss_WeakPoint", false);
    if (!popup) return;
    popup->adjustUINodeToPivot(false);
    if (auto* weak = dynamic_cast<CCZqSprite*>(popup->getControlX("<scene>weak_num"))) {
        const int scene = weak->getSceneNo(named("Num_%d", number).c_str());
        if (scene >= 0) weak->setScene(scene, true);
    }
    addChild(popup, kMarkOrder, tagWEAK_POINT);
}

// Tells the player in advance whether the next attack can kill: with a weak-point hit, with a dice
// sum, or with both. It uses the same factors as playBossDemageEffect.
void CBossMonster::showGuideBossKillControl(int slot) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    // 1.
    const long long d = helper->GetTotalDemageValue(slot);
    // With d = 100 and a skill of 30, a weak-point hit counts 200 + 60 = 260, which beats 250 HP.
    const int s = helper->getApplySkillValue(kSkillWeaknessDamage, slot, true);
    // The larger of the two HP values is used, so that a difference between shown and pending HP
    // never makes the guide promise a kill too early.
    const long long h = std::max(m_Hp, m_PendingHp);
    // 2.
    const bool weakKill = 2 * d + (s > 0 ? 2 * d * s / 100 : 0) > h;
    // 3.
    int diceKill = 0;
    // Stops at the lowest sum of two dice, from 2 to 12, whose damage is enough; 0 means that none
    // is.
    for (int t = 2; t <= 12 && !diceKill; ++t)
        if (static_cast<long long>(d * diceDamagePercent(t) * 0.01) > h) diceKill = t;
    // 4.
    removeChildByTag(tagKILL_GUIDE, true);
    // Checked after the removal, so a guide that no longer applies disappears.
    if (!weakKill && !diceKill) return;
    // 5.
    CCZqPopupX* popup = CCZqPopupX::simplePopup(kNumFile, weakKill && diceKill ? "Boss_shot_01" : "Boss_shot_02", false);
    if (!popup) return;
    popup->adjustUINodeToPivot(false);
    if (weakKill) setFontText(popup->getControlX("<_text>atk_success"), cStringTable::sharedClass()->getText("s4282").c_str());
    if (diceKill) setFontText(popup->getControlX("<_text>dice"), formatted("s4283", "i", nullptr, diceKill));
    addChild(popup, kMarkOrder, tagKILL_GUIDE);
}

// ---------------------------------------------------------------------------------------------
// money, robbery, sand hell

void CBossMonster::moneyFly(bool attackReward) {
    // A state of 0 means the attack earned nothing, and then neither text nor HUD update follows.
    if (!CInGameData::sharedClass()->getSceneGame() || m_AttackRewordMoney.iMoneyState == 0) return;
    // 1.
    cInGameHelper* helper = cInGameHelper::sharedClass();
    // The balances are only read here, not written; an empty seat counts as 0.
    const cPlayer* payer = helper->GetPlayerInfo(helper->GetPNum_ByServPN(m_AttackRewordMoney.iSrcSvrPNum));
    const cPlayer* receiver = helper->GetPlayerInfo(helper->GetPNum_ByServPN(m_AttackRewordMoney.iDstSvrPNum));
    flyMoney(m_AttackRewordMoney, static_cast<int>(m_AttackRewordMoney.fDelaySec * 1000.0f), cashOf(payer), cashOf(receiver));
    // 2.
    if (g_pObjBoard) {
        // The text carries its own tag on the board, so a new one replaces the old one;
        // attackedAfterProcess clears it by the same tag.
        g_pObjBoard->removeChildByTag(tagMONEY_TEXT, true);
        if (CCZqSpriteACT* text = CCZqSpriteACT::spriteMultiSceneWithFile(kNumFile, attackReward ? "Boss_money" : "Boss_money2")) {
            text->setPosition(engine::Vec2(kCentreX, 312.5f));
            text->setVolatilize(true);
            text->playAnimation();
            g_pObjBoard->addChild(text, tagMONEY_TEXT, tagMONEY_TEXT);
        }
    }
    // 3.
    runAction(engine::Sequence::create(engine::DelayTime::create(2.0f), engine::CallFuncN::create(this, &CBossMonster::HudEffect),
                                       nullptr));
}

// Runs two seconds after moneyFly and looks up the receiver again from m_AttackRewordMoney. If
// that record is replaced in the meantime, the new receiver's HUD is refreshed.
void CBossMonster::HudEffect(engine::Node*) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    if (cPlayer* receiver = helper->GetPlayerInfo(helper->GetPNum_ByServPN(m_AttackRewordMoney.iDstSvrPNum)))
        receiver->setHudUpdate(true);
}

void CBossMonster::robberyEffect() {
    if (!g_pObjBoard) return;
    CCZqSpriteACT* rob = CCZqSpriteACT::spriteMultiSceneWithFile(kLuckyFile, "money3");
    if (!rob) return;
    rob->setVolatilize(true);
    rob->playAnimation();
    rob->setPosition(engine::Vec2(kCentreX, kCentreY));
    g_pObjBoard->addChild(rob, kRobberyOrder);
}

void CBossMonster::sandHell(int entrance, int exit) {
    // Checked before anything is cleared, so a bad square leaves the present holes untouched.
    if (!validSquare(entrance) || !validSquare(exit)) return;
    CInGameData* data = CInGameData::sharedClass();
    // 1.
    for (CObjectBlock* block : data->getObjectBlocks()) {
        if (!block) continue;
        const stSTRUCT_INFO& info = block->getStructInfo();
        // 1 marks an entrance and 2 an exit. The values are needed to choose which effect to end,
        // so they are read before both are reset below.
        const int hole = info.cBlackHole;
        const int sand = info.cSandHell;
        if (g_pObjBoard) {
            if (hole == 1 || sand == 1) g_pObjBoard->BOARD_END_BLACKHOLE_EFFECT(block->getBlockIndex());
            else if (hole == 2 || sand == 2) g_pObjBoard->BOARD_END_WHITEHOLE_EFFECT(block->getBlockIndex());
        }
        // Black holes are cleared as well as sand hells, so the new pair is the only one on the
        // board.
        block->SetBlackHoleValue(0);
        block->SetSandHellValue(0);
    }
    // 2.
    data->getObjectBlock(entrance)->SetSandHellValue(1);
    // The new pair is marked only after the sweep, which would otherwise wipe it.
    data->getObjectBlock(exit)->SetSandHellValue(2);
    if (g_pObjBoard) {
        g_pObjBoard->BOARD_START_BLACKHOLE_EFFECT(0, this, entrance);
        g_pObjBoard->BOARD_START_WHITEHOLE_EFFECT(0, this, exit);
    }
}
