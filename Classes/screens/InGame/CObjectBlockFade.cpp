// A square's timed colour and opacity changes: the square picture and everything drawn on it
// (structures, marks) change together.
#include "CObjectBlock.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/Framework/defaulTel.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqSpriteAction.h"

void CObjectBlock::BLOCK_TINT_TO(int delayMs, CStateMachine* sender, int durationMs, uint8_t r, uint8_t g,
                                 uint8_t b) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_TINT_TO, BlockArgsTint{durationMs, {r, g, b, 0}});
    if (m_blockSprite)
        m_blockSprite->runAction(CCZqRecurseTintTo::create(float(durationMs) / 1000.0f, r, g, b, false));
}

void CObjectBlock::BLOCK_OPCITY_TO(int delayMs, CStateMachine* sender, int durationMs, uint8_t opacity) {
    if (delayMs > 0) return post(delayMs, sender, BLOCK_TEL_OPCITY_TO, BlockArgsTint{durationMs, {opacity, 0, 0, 0}});
    if (m_blockSprite) m_blockSprite->runAction(CCZqRecurseFadeTo::create(float(durationMs) / 1000.0f, opacity, false));
}
