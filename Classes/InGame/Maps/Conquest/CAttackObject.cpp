/*
 * Builds an attack sprite from a sprite file and a multi-scene name, and counts the hit frames
 * reported to its trigger callback.
 */
#include "InGame/Maps/Conquest/CAttackObject.h"

CAttackObject* CAttackObject::spriteMultiSceneWithFile(const char* file, const char* multiScene) {
    auto* sprite = new CAttackObject();
    if (!file || !multiScene || !sprite->initWithFileByMap(file)) {
        sprite->release();
        return nullptr;
    }
    sprite->m_loopCount = -1;
    sprite->m_actionEnd = false;
    sprite->playEndTarget(sprite, &CCZqSpriteACT::OnAniEnd);
    sprite->setFrameTarget(sprite, &CCZqSpriteACT::OnAniEnd);
    sprite->autorelease();
    // The sprite is already autoreleased here, so returning null leaves it for the pool to free.
    if (!sprite->setMultiSceneWithName(multiScene, false)) return nullptr;
    return sprite;
}

void CAttackObject::callBackTriggerBomb(engine::Node* sender, void* data) {
    (void)sender;
    (void)data;
    ++m_triggers;
}
