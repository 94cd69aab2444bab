/*
 * Builds an autoreleased square; map kind and index are set only after init succeeds, otherwise
 * null.
 */
#include "InGame/Maps/Slime/CSlimeBlock.h"

CSlimeBlock* CSlimeBlock::createBlock(int mapKind, int index) {
    auto* block = new CSlimeBlock();
    if (!block->init()) {
        block->release();
        return nullptr;
    }
    block->m_mapKind = mapKind;
    block->m_index = index;
    block->autorelease();
    return block;
}
