/*
 * Runs the boss monster of a match as a small telegram machine. Each BOSS_MONSTER_ operation goes
 * through postTel, which either calls run at once or queues a telegram that comes back through
 * OnMessage to the same run. So immediate and delayed calls have one implementation, and m_log
 * lists the steps in the order they ran, not the order they were posted.
 */
#include "InGame/Bonus/CBossMonster.h"

#include <algorithm>
#include <cstring>

#include "InGame/Framework/CMessenger.h"
#include "engine/Log.h"

CBossMonster* CBossMonster::createBossMonster(int square, int side, int c, int b) {
    auto* boss = new CBossMonster();
    if (!boss->init()) {
        delete boss;
        return nullptr;
    }
    boss->m_square = square;
    boss->m_side = side;
    boss->m_c = c;
    boss->m_b = b;
    boss->autorelease();
    return boss;
}

bool CBossMonster::init() {
    if (!CStateMachine::init()) return false;
    setContentSize(engine::Size(1280, 825));
    return true;
}

// A delay of 0 or less finishes the work before returning. Otherwise the three arguments are
// copied into the telegram, so nothing of the caller's has to stay alive.
void CBossMonster::postTel(int delayMs, CStateMachine* sender, int id, int a, int b, int c) {
    if (delayMs <= 0) return run(id, a, b, c);
    defaulTel* tel = defaulTel::alloc(3 * sizeof(int32_t));
    if (!tel) {
        engine::logError("CBossMonster: no memory for telegram %d", id);
        // Without memory the step is dropped, not run early.
        return;
    }
    // Three 4-byte values at offsets 0, 4 and 8 fill the 12 bytes allocated; OnMessage must read
    // the same layout.
    tel->put(0, static_cast<int32_t>(a));
    tel->put(4, static_cast<int32_t>(b));
    tel->put(8, static_cast<int32_t>(c));
    CMessenger::setCommTel(tel, delayMs, sender, this, id);
    CMessenger::sharedClass()->sendMessage1(tel);
}

void CBossMonster::OnMessage(defaulTel* tel) {
    if (!tel) return;
    int32_t a = 0, b = 0, c = 0;
    tel->get(0, &a);
    tel->get(4, &b);
    tel->get(8, &c);
    run(tel->msgId, a, b, c);
}

void CBossMonster::run(int id, int a, int b, int c) {
    switch (id) {
    case TEL_ACTIVITY_IN:
        m_log.emplace_back("in");
        setVisible(true);
        setOpacity(255);
        break;
    case TEL_MONEY_FLY: m_log.emplace_back("money_fly"); break;
    case TEL_DEMAGE_EFFECT:
        // The flag only picks the log word. Slot 2, damage 500 and twice set logs "damage2x" and
        // still stores 500.
        m_log.emplace_back(c ? "damage2x" : "damage");
        m_lastDamageSlot = a;
        m_lastDamage = b;
        break;
    case TEL_ENCOUNTER: m_log.emplace_back("encounter"); break;
    case TEL_ENCOUNTER2X: m_log.emplace_back("encounter2x"); break;
    case TEL_TRANSPARENT:
        m_log.emplace_back("transparent");
        // Only the opacity changes, so TEL_ACTIVITY_IN can bring the boss back with 255.
        setOpacity(0);
        break;
    case TEL_SHOW_WEAK_POINT: {
        m_log.emplace_back("weak_point");
        // The old mark goes first, so repeated calls leave a single mark, holding the latest weak
        // point as its user value.
        removeChildByTag(tagWEAK_POINT, true);
        engine::Node* mark = engine::Node::create();
        if (mark) {
            mark->setUserValue(a);
            addChild(mark, 0, tagWEAK_POINT);
        }
        break;
    }
    case TEL_REFRESH: m_log.emplace_back("refresh"); break;
    case TEL_HP_CHANGE:
        m_log.emplace_back("hp");
        m_hp = a;
        break;
    // Unknown ids are ignored and leave no log entry.
    default: break;
    }
}

void CBossMonster::BOSS_MONSTER_ACTIVITY_IN(int delayMs, CStateMachine* sender, int mode) {
    postTel(delayMs, sender, TEL_ACTIVITY_IN, mode);
}
void CBossMonster::BOSS_MONSTER_MONEY_FLY(int delayMs, CStateMachine* sender, int value) {
    postTel(delayMs, sender, TEL_MONEY_FLY, value);
}
void CBossMonster::BOSS_MONSTER_DEMAGE_EFFECT(int delayMs, CStateMachine* sender, int slot, int damage, bool twice) {
    postTel(delayMs, sender, TEL_DEMAGE_EFFECT, slot, damage, twice ? 1 : 0);
}
void CBossMonster::BOSS_MONSTER_ACTIVITY_ENCOUNTER(int delayMs, CStateMachine* sender) {
    postTel(delayMs, sender, TEL_ENCOUNTER);
}
void CBossMonster::BOSS_MONSTER_ACTIVITY_ENCOUNTER2X(int delayMs, CStateMachine* sender) {
    postTel(delayMs, sender, TEL_ENCOUNTER2X);
}
void CBossMonster::BOSS_MONSTER_TRANSPARENT(int delayMs, CStateMachine* sender) {
    postTel(delayMs, sender, TEL_TRANSPARENT);
}
void CBossMonster::BOSS_MONSTER_SHOW_WEAK_POINT(int delayMs, CStateMachine* sender, int weakPoint) {
    postTel(delayMs, sender, TEL_SHOW_WEAK_POINT, weakPoint);
}
void CBossMonster::BOSS_MONSTER_REFRESH(int delayMs, CStateMachine* sender) { postTel(delayMs, sender, TEL_REFRESH); }
void CBossMonster::BOSS_MONSTER_HP_CHANGE(int delayMs, CStateMachine* sender, int hp) {
    postTel(delayMs, sender, TEL_HP_CHANGE, hp);
}

void CBossMonster::setStateValue(int index, int value) {
    // An index outside 0 to kStateValues - 1 is ignored.
    if (index >= 0 && index < kStateValues) m_values[index] = value;
}

void CBossMonster::setStateRecord(const void* bytes, int length) {
    if (!bytes || length <= 0) return;
    // Longer input is cut to the record's size. Shorter input replaces only the front: 10 bytes
    // leave everything from byte 10 on as it was.
    std::memcpy(m_record, bytes, static_cast<size_t>(std::min(length, kStateRecordBytes)));
}

void CBossMonster::setBigRecord(const void* bytes, int length) {
    if (!bytes || length <= 0) return;
    // Same rule as setStateRecord, with this record's own limit.
    std::memcpy(m_bigRecord, bytes, static_cast<size_t>(std::min(length, kBigRecordBytes)));
}
