/*
 * Keeps a board square's sprite, tap corners and warning values. The square holds its own
 * reference on the sprite, taken in setBlockSprite and given back when the sprite is replaced or
 * the square dies.
 */
#include "InGame/CObjectBlock.h"

#include "RenderBridge/CCZqSprite.h"

CObjectBlock* CObjectBlock::createBlock(int mapKind, int index) {
    auto* block = new CObjectBlock();
    if (!block->init()) {
        block->release();
        return nullptr;
    }
    block->m_mapKind = mapKind;
    block->m_index = index;
    block->autorelease();
    return block;
}

bool CObjectBlock::init() { return engine::Node::init(); }

CObjectBlock::~CObjectBlock() { engine::safeRelease(m_blockSprite); }

void CObjectBlock::setBlockSprite(CCZqSprite* sprite) {
    // Setting the same sprite again must stop here, or the code below would detach and release the
    // sprite it is about to keep.
    if (sprite == m_blockSprite) return;
    if (m_blockSprite) {
        m_blockSprite->removeFromParentAndCleanup(true);
        m_blockSprite->release();
    }
    m_blockSprite = sprite;
    if (!sprite) return;
    sprite->retain();
    // A sprite that already has a parent stays there and is only retained.
    if (!sprite->getParent()) addChild(sprite);
}

void CObjectBlock::setCollision(const float x[kCorners], const float y[kCorners]) {
    for (int i = 0; i < kCorners; ++i) {
        m_collX[i] = x[i];
        m_collY[i] = y[i];
    }
}

// Until the square takes telegrams these act at once; callers pass 0.
void CObjectBlock::BLOCK_GAMEOVER_WARNING(int, engine::Node*, int kind) {
    m_nGameOverWarning = kind;
}

void CObjectBlock::BLOCK_ALARM(int, engine::Node*, int alarm, int timeMs) {
    m_nAlarmKind = alarm;
    m_nAlarmTime = timeMs;
}
