// The zombie board's line attack on the king: the attack animation over the king's side of the
// board, the money flights it carries, the king's shot, flash and HP shares on its events, and
// the total damage shown over the king.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/HpGaugeBars.h"
#include "screens/InGame/MapProcess/SkillMessageSupport.h"
#include "CZombieEnemy.h"
#include "CZombieUIHud.h"
#include "cZombieBlock.h"
#include "cZombieBoard.h"
#include "cZombieMap.h"
#include "engine/ActionInterval.h"
#include "zqrender/XSprAniData.h"

using namespace skillmsg;

namespace {

#pragma pack(push, 1)
// The payload of a delayed attack. The length pointer is not carried, since the caller's variable
// may be gone by delivery.
struct LineArgs {
    int32_t square, grade;
};
// Packed to 4 + 1 + 4 = 9 bytes; normal alignment would put three bytes of padding after the flag.
struct OutsideInArgs {
    float length;
    uint8_t removeAtEnd;
    float lifetime;
};
#pragma pack(pop)
static_assert(sizeof(LineArgs) == 8, "two ints");
static_assert(sizeof(OutsideInArgs) == 9, "a float, a flag and a float");

// Only the beginning has to match, so an event named "AttackDamage_2" still counts as
// "AttackDamage".
bool startsWith(const char* name, const char* keyword) { return std::strncmp(name, keyword, std::strlen(keyword)) == 0; }

// The event's value as an integer, at least 1 (1 without a value).
int eventValue(const XQUERYMSCENE_SCRIPT& event) {
    // The text may fill its array without a terminator, so its length is bounded and a terminated
    // copy goes to atoi. "35" gives 35, while "0" or a text without a leading number gives 1.
    const char* text = event.szText;
    const size_t length = strnlen(text, sizeof event.szText);
    if (length == 0) return 1;
    return std::max(1, std::atoi(std::string(text, length).c_str()));
}

}  // namespace

// Grade 4 selects attack 2, grade 5 attack 3 and any other grade attack 1; squares 12 to 20 use
// variant 02. Square 15 at grade 5 gives "attack_3_02", square 3 at grade 2 "attack_1_01".
std::string cZombieBoard::lineAttackScene(int square, int grade) {
    char scene[24];
    std::snprintf(scene, sizeof scene, "attack_%d_%02d", grade == 4 ? 2 : grade == 5 ? 3 : 1,
                  square >= 12 && square <= 20 ? 2 : 1);
    return scene;
}

void cZombieBoard::BOARD_ZOMBIEKING_ATTACK_LINE_TARGET(int delayMs, CStateMachine* sender, int square, int grade,
                                                      int* lengthMs) {
    CObjectBlock* block = squareOf(square);
    cZombieMap* map = cZombieMap::getMapProcess();
    if (!block || !map) return;
    const std::string scene = lineAttackScene(square, grade);
    CCZqSpriteACT* attack = CCZqSpriteACT::spriteMultiSceneWithFile(kLineAttackFile, scene.c_str());
    if (!attack) return;
    // The sprite is made before the delay is looked at, so a delayed call can report its length
    // too: a delay of 300 with a 1.5 s animation gives 1800. The posted message makes its own
    // sprite on delivery.
    if (lengthMs) *lengthMs = delayMs + static_cast<int>(attack->aniGetLength() * 1000.0f);
    if (delayMs > 0) return post(delayMs, sender, TEL_ZOMBIEKING_ATTACK_LINE_TARGET, LineArgs{square, grade});
    // These script times are in seconds and schedule everything below. With o = 0.5 and i = 2.0,
    // the inward money starts at 500 ms with a lifetime of 1.5 s, and the outward money at 2000 -
    // 1666 = 334 ms. An i below 1.666 gives a negative delay, which runs at once.
    const float o = attack->getScriptDelay(scene.c_str(), "OutsideInMoney");
    const float i = attack->getScriptDelay(scene.c_str(), "InsideOutMoney");
    const float m = attack->getScriptDelay(scene.c_str(), "ShowMoneyAmount");
    BOARD_OUTSIDEIN_MONEY(static_cast<int>(o * 1000.0f), this, 1.0f, false, i - o);
    BOARD_INSIDEOUT_MONEY(static_cast<int>(i * 1000.0f) - 1666, this, 1.0f);
    if (CZombieEnemy* king = map->GetZombieEnemy()) {
        // Apart from rounding this is the time i: 500 + 1500 = 2000 ms in the example above. The
        // king then gets the pending HP read now, whatever the shares in lineAttackEvent added up
        // to.
        const int h = static_cast<int>(o * 1000.0f + (i - o) * 1000.0f);
        king->ZOMBIE_ENEMY_UPDATE_HP(h, this, king->getPendingHp(), false, false);
        BOARD_DISPLAY_TOTAL_DAMAGE(h, this, m_attackDamage);
    }
    if (m_flyMoney.showAmount)
        BOARD_FLYMONEY_AMOUNT(static_cast<int>(m * 1000.0f), this, m_flyMoney.amount, i - (m - 0.5f));
    attack->setVolatilize(true);
    attack->playAnimation();
    attack->setPosition(block->getPosition());
    // The script events raised during the animation arrive in lineAttackEvent, which applies the
    // shots and the damage shares.
    attack->scriptTarget(this, &cZombieBoard::lineAttackEvent);
    addChild(attack, kLineAttackOrder);
    if (CZombieUIHud* hud = cZombieMap::GetMapUIHud(helper()->GetPNum_ByServPN(m_attacker)))
        hud->ShowZombieKingAttackDamageEffect();
}

void cZombieBoard::lineAttackEvent(engine::Node*, void* data) {
    const auto* event = static_cast<const XQUERYMSCENE_SCRIPT*>(data);
    cZombieMap* map = cZombieMap::getMapProcess();
    CZombieEnemy* king = map ? map->GetZombieEnemy() : nullptr;
    if (!event || !king) return;
    const char* name = event->szName;
    if (startsWith(name, "AttackMotion")) {
        if (m_dashCancel) {
            // A script may hold several motion events. The state check keeps a later one from
            // restarting the critical shot and deleting the dash paths again, while the shake
            // below still runs for each.
            if (king->getState() != CZombieEnemy::kCriticalShot) {
                king->ZOMBIE_ENEMY_ACTIVITY_CRITICAL_SHOT(0, this);
                cZombieBlock::deleteEveryDashPath(0, this, king->getDashKind(), king->getReverse());
            }
        } else {
            king->ZOMBIE_ENEMY_ACTIVITY_SHOT(0, this);
        }
        BOARD_ATTACK_SHAKE(0, this, eventValue(*event));
    } else if (startsWith(name, "AttackEffect")) {
        king->ZOMBIE_ENEMY_ATTACK_BRIGHTEN_EFFECT(0, this);
    } else if (startsWith(name, "AttackDamage")) {
        // Each share comes off the HP the previous share left.
        const int hp = king->getHp() - m_attackDamage * eventValue(*event) / 100;
        // The event value is a percentage: with m_attackDamage 1000 and a value of 30, a king at
        // 5000 HP drops to 4700. The last flag is false, so the trailing bar holds its level and
        // shows the whole loss until the total damage appears.
        updateHpGauge(hp, false, false, false);
        king->ZOMBIE_ENEMY_UPDATE_HP(0, this, hp, false, false);
    }
}

void cZombieBoard::BOARD_DISPLAY_TOTAL_DAMAGE(int delayMs, CStateMachine* sender, int damage) {
    if (delayMs > 0) return post(delayMs, sender, TEL_DISPLAY_TOTAL_DAMAGE, int32_t{damage});
    cZombieMap* map = cZombieMap::getMapProcess();
    if (CZombieEnemy* king = map ? map->GetZombieEnemy() : nullptr) king->dispalyTotalDamage(damage);
    // The trailing bar catches up with the HP held at this moment, not with the damage argument.
    // The check on the maximum prevents a division by zero.
    if (m_gaugeHp2 && m_kingMaxHp > 0)
        hpgauge::moveRatio(m_gaugeHp2, std::max(0.0f, static_cast<float>(m_kingHp) / static_cast<float>(m_kingMaxHp)), 0.5f, 0);
}

void cZombieBoard::BOARD_OUTSIDEIN_MONEY(int delayMs, CStateMachine* sender, float length, bool removeAtEnd, float lifetime) {
    if (delayMs > 0)
        return post(delayMs, sender, TEL_OUTSIDEIN_MONEY, OutsideInArgs{length, uint8_t(removeAtEnd ? 1 : 0), lifetime});
    OutsideInMoneyEffect(length, removeAtEnd, lifetime);
}

void cZombieBoard::BOARD_INSIDEOUT_MONEY(int delayMs, CStateMachine* sender, float length) {
    // Zero and negative delays both run at once, which the line attack relies on when its outward
    // money would start before the animation does.
    if (delayMs > 0) return post(delayMs, sender, TEL_INSIDEOUT_MONEY, length);
    InsideOutMoneyEffect(length);
}

// Handlers are called again with delay 0, so they act instead of posting once more. A message of
// this group returns true even if its payload cannot be read; false means the id belongs
// elsewhere.
bool cZombieBoard::onLineAttackMessage(defaulTel* tel) {
    CStateMachine* from = tel->sender;
    switch (tel->msgId) {
    case TEL_ZOMBIEKING_ATTACK_LINE_TARGET: {
        LineArgs a{};
        if (tel->get(0, &a)) BOARD_ZOMBIEKING_ATTACK_LINE_TARGET(0, from, a.square, a.grade, nullptr);
        return true;
    }
    case TEL_DISPLAY_TOTAL_DAMAGE: {
        int32_t damage = 0;
        if (tel->get(0, &damage)) BOARD_DISPLAY_TOTAL_DAMAGE(0, from, damage);
        return true;
    }
    case TEL_OUTSIDEIN_MONEY: {
        OutsideInArgs a{};
        if (tel->get(0, &a)) BOARD_OUTSIDEIN_MONEY(0, from, a.length, a.removeAtEnd != 0, a.lifetime);
        return true;
    }
    case TEL_INSIDEOUT_MONEY: {
        float length = 0;
        if (tel->get(0, &length)) BOARD_INSIDEOUT_MONEY(0, from, length);
        return true;
    }
    default: return false;
    }
}
