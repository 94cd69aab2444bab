/*
 * Draws one character by showing a single track of a multi-scene: SetNumber stores the track's
 * index, and the drawing callback compares it with each track offered for drawing.
 */
#include "CCZqSpriteNumber.h"

CCZqSpriteNumber* CCZqSpriteNumber::spriteWithFile(const char* file) {
    auto* sprite = new CCZqSpriteNumber();
    if (!file || !sprite->initWithFile(file)) {
        sprite->release();
        return nullptr;
    }
    sprite->drawingSceneTarget(sprite, &CCZqSpriteNumber::drawingSceneNumCallback);
    sprite->autorelease();
    return sprite;
}

void CCZqSpriteNumber::SetNumber(char c) {
    if (c >= '0' && c <= '9')
        m_number = c - '0';
    else if (c == ',')
        m_number = kComma;
    else if (c == 'K')
        m_number = kThousand;
    else if (c == 'M')
        m_number = kMillion;
    else if (c == 'B')
        m_number = kNothing;
}

void CCZqSpriteNumber::drawingSceneNumCallback(engine::Node* sender, void* data) {
    (void)sender;
    auto* desc = static_cast<XDRAWINGSCENEDESC*>(data);
    // For 'K' the number is 11, so track 11 is drawn and the others are skipped; 'B' gives -1,
    // which matches no track.
    if (desc) desc->bDraw = desc->nTrack == m_number;
}

void CCZqSpriteNumber::RemoveChildObject(engine::Node* sender) {
    if (sender) sender->removeFromParentAndCleanup(true);
}
