/*
 * Builds the zombie king from a server record and places it on the board. createZombieEnemy checks
 * the record, map data and art, then leaves the king hidden on its starting square. It appears at
 * the first refresh, which moves it to m_refreshBlock; ZOMBIE_ENEMY_REFRESH runs that at once or
 * through a delayed message to itself.
 */
#include "InGame/Maps/Zombie/CZombieEnemy.h"

#include <cstring>
#include <new>
#include <string>

#include "InGame/CCZqSpriteACT.h"
#include "InGame/MapProcess/SkillMessageSupport.h"
#include "InGame/Maps/Zombie/cZombieMap.h"
#include "Util/Data/CRgnInfo.h"
#include "Util/Data/RgnRecords.h"

using namespace skillmsg;

namespace {

constexpr int TEL_REFRESH = 429;
constexpr float kAreaWidth = 1280.0f, kAreaHeight = 825.0f;
constexpr int kNameOffset = 12;  // the sprite file name inside a zombie record
// The name may fill the rest of the record, which is also the limit for reading it.
constexpr size_t kNameBytes = sizeof(stZombiKingInfo) - kNameOffset;

// A file name that stays inside the sprite folder.
bool bareName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}

}  // namespace

CZombieEnemy::~CZombieEnemy() = default;

// Looks up the art for a grade. A missing row or a name with a path in it falls back to
// kDefaultFile, so callers get a file name in either case.
ZqString CZombieEnemy::spriteFileOfGrade(int grade) {
    const CRgnInfo* rules = cGlobal::sharedClass()->getRgnInfo();
    const stZombiKingInfo* row = rules ? rules->GetZombiInfo(grade) : nullptr;
    if (!row) return kDefaultFile;
    const char* bytes = reinterpret_cast<const char*>(row) + kNameOffset;
    // strnlen stops at the end of the record, so a name without a terminating zero is not read
    // past it.
    const std::string name(bytes, strnlen(bytes, kNameBytes));
    if (!bareName(name)) {
        engine::logError("CZombieEnemy: zombie record %d names no plain sprite file; the default art is used", grade);
        return kDefaultFile;
    }
    return ZqString(("spr/" + name).c_str());
}

CZombieEnemy* CZombieEnemy::createZombieEnemy(const zombie::stZombiKingInfo* record) {
    auto* king = new (std::nothrow) CZombieEnemy();
    if (!king) return nullptr;
    // The king is deleted directly on failure because it has not yet been given to the autorelease
    // pool.
    if (!king->init() || !king->initZombie(record)) {
        delete king;
        return nullptr;
    }
    king->autorelease();
    return king;
}

bool CZombieEnemy::initZombie(const zombie::stZombiKingInfo* record) {
    if (!record || !cZombieMap::getMapProcess()) return false;
    if (!cGlobal::sharedClass()->getRgnInfo() || !CInGameData::getMapData()) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    setContentSize(engine::Size(kAreaWidth, kAreaHeight));
    // Keeps its own copy, so the caller's record need not outlive this call.
    m_record = *record;
    m_grade = record->iGrade;
    m_hp = record->iZombiCurHP;
    m_maxHp = record->iZombiMaxHP;
    m_spriteFile = spriteFileOfGrade(m_grade);
    // The activities must be loaded before getActivitySpr can find the idle one. A file without
    // them fails the creation, while a missing idle sprite alone does not.
    if (!activityFromMultiScene(m_spriteFile.c_str(), "playerObj")) {
        engine::logError("CZombieEnemy: %s has no king activities", m_spriteFile.c_str());
        return false;
    }
    m_activity = getActivitySpr("activity_Idle");
    if (m_activity) {
        m_activity->playAnimationVisible(false, true);
        addChild(m_activity, kActivityZ);
        m_curActivitySpr = m_activity;
    }
    if (!onMap(record->iZombiPos)) {
        engine::logError("CZombieEnemy: the king's square %d is off the board", record->iZombiPos);
        return false;
    }
    // The middle of the 1280 by 825 area, held until placeOn gives the king a square's position.
    setPosition(engine::Vec2(640.0f, 412.5f));
    setVisible(false);
    m_curBlock = record->iZombiPos;
    m_refreshBlock = record->iZombiPos;
    m_state = kIdle;
    return true;
}

void CZombieEnemy::placeOn(int square) {
    CObjectBlock* block = squareOf(square);
    if (!block) return;
    setPosition(block->getBlockPositionByPlayer());
    // One below the square's piece order, so pieces standing there are drawn over the king.
    if (engine::Node* parent = getParent()) parent->reorderChild(this, block->getPlayerZorder() - 1);
}

void CZombieEnemy::refresh() {
    if (!onMap(m_refreshBlock)) return;
    // A running move would otherwise go on changing the position after the king has been placed.
    stopAllActions();
    m_curBlock = m_refreshBlock;
    placeOn(m_curBlock);
    if (!isVisible()) setVisible(true);
}

// A positive delay posts TEL_REFRESH to this object; OnMessage then calls back with delay 0, so
// the refresh runs once and is not posted again.
void CZombieEnemy::ZOMBIE_ENEMY_REFRESH(int delayMs, CStateMachine* sender) {
    if (delayMs > 0) {
        CMessenger::sharedClass()->sendMessage(delayMs, sender, this, TEL_REFRESH);
        return;
    }
    refresh();
}

void CZombieEnemy::OnMessage(defaulTel* tel) {
    if (!tel) return;
    if (tel->msgId == TEL_REFRESH) ZOMBIE_ENEMY_REFRESH(0, tel->sender);
}
