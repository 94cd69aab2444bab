/*
 * Builds the sprites and timed steps that socket and jewel animations share. createSocketEffect()
 * and createJewelEffect() return effects with parts still hidden, and runJewelSteps() reveals and
 * removes things on a clock carried by the owner node's actions. Stopping the owner's actions
 * therefore cancels the remaining steps, which is what beginEnd() and stopForTouch() rely on.
 */
#include "CardSocketEffects.h"

#include <cstdio>

#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cJewelManager.h"
#include "model/cSoundManager.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "model/Account/cInventory.h"
#include "model/Data/ItemRecords.h"

namespace socketeffects {

std::string numbered(const char* format, int n) {
    // Names longer than 47 characters are cut to fit the buffer.
    char text[48];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

CCZqSprite* createSocketEffect(const char* file, int socket, int state) {
    const std::string scene = numbered("EFT_Socket_Create_%d_re", socket);
    CCZqSprite* effect = CCZqSprite::spriteMultiSceneWithFile(file, scene.c_str());
    if (!effect) return nullptr;
    if (XOVERRIDETRACKINFO* track = effect->aniGetOverrideTrackInfo("<scene>socketEFT")) {
        // State 2 looks for "UI_SocketEFT_2". If that scene is missing, the track keeps the one
        // set in the file.
        const int sceneNo = effect->getSceneNo(numbered("UI_SocketEFT_%d", state).c_str());
        if (sceneNo >= 0) {
            // The flag and the scene number are set together: the flag marks the scene as
            // overridden, the number says by which one.
            track->byFlags |= kOverrideScene;
            track->nScene = static_cast<int16_t>(sceneNo);
        }
    }
    // The caller has to show the effect and start it when its moment comes.
    effect->setVisible(false);
    effect->aniSetPlayLoop(false);
    effect->stopAnimation();
    return effect;
}

}  // namespace socketeffects

namespace socketeffects {

namespace {
constexpr const char* kJewelLayers[2] = {"<_layer>lobby_jewel_1", "<_layer>lobby_jewel_3"};
}

CCZqUILayer* createJewelEffect(const char* file, const char* scene, int jewelId) {
    cInventory* inv = cGlobal::sharedClass()->getInventory();
    const _ITEM_INFO* item = inv ? inv->GetItemInfo(jewelId) : nullptr;
    CCZqUILayer* effect = item ? CCZqUILayer::simpleUI(file, scene) : nullptr;
    if (!effect) return nullptr;
    const std::string pictureFile = std::string("spr/") + item->lobbySpr;
    for (const char* name : kJewelLayers) {
        engine::Node* layer = effect->getControl(name);
        if (!layer) continue;
        // A missing picture is tolerated: the layer stays empty and the effect still runs.
        if (CCZqSprite* picture = CCZqSprite::spriteMultiSceneWithFile(pictureFile.c_str(), item->lobbySprMName)) {
            const engine::Size size = layer->getContentSize();
            picture->setPosition(engine::Vec2(size.width / 2, size.height / 2));
            layer->addChild(picture);
        }
        // Hidden until showJewelLayers() runs at the "ShowJewel" step.
        layer->setVisible(false);
    }
    effect->stopEffectSpriteAnimation();
    effect->playEffectSpriteAnimation();
    return effect;
}

void showJewelLayers(CCZqUILayer* effect) {
    for (const char* name : kJewelLayers)
        if (engine::Node* layer = effect ? effect->getControl(name) : nullptr) layer->setVisible(true);
}

float delayOr(const char* file, const char* scene, const char* name, float fallback) {
    CCZqSprite* probe = CCZqSprite::spriteMultiSceneWithFile(file, scene);
    // A missing scene and a missing script entry both end at 0 and so take the fallback.
    const float delay = probe ? probe->getScriptDelay(scene, name) : 0.0f;
    return delay > 0.0f ? delay : fallback;
}

}  // namespace socketeffects

namespace socketeffects {

void runJewelSteps(engine::Node* owner, CCZqUILayer* effect, const char* file, const char* scene,
                   std::function<engine::Node*()> card, int n, std::function<void()> end) {
    if (!owner) return;
    constexpr int kBoundJewelTag = 8;
    const float show = delayOr(file, scene, "ShowJewel", kShowJewelDefault);
    const float remove = delayOr(file, scene, "RemoveJewel", kRemoveJewelDefault);
    const float stop = delayOr(file, scene, "PlayEnd", kPlayEndDefault);
    // The three sequences run side by side, so each delay counts from now and not from the step
    // before. With the defaults the jewel shows at 0.3 s, the socket empties at 1.7 s and end runs
    // at 4.6 s. The first step holds effect as a plain pointer, so the effect must live until
    // then.
    owner->runAction(engine::Sequence::create(engine::DelayTime::create(show),
                                              engine::CallFunc::create([effect] { showJewelLayers(effect); }), nullptr));
    owner->runAction(engine::Sequence::create(engine::DelayTime::create(remove), engine::CallFunc::create([card, n] {
                                                  engine::Node* face = card ? card() : nullptr;
                                                  if (engine::Node* layer = face ? cJewelManager::GetSocketLayer(face, n) : nullptr)
                                                      layer->removeChildByTag(kBoundJewelTag, true);
                                              }),
                                              nullptr));
    owner->runAction(engine::Sequence::create(engine::DelayTime::create(stop), engine::CallFunc::create(end), nullptr));
}

}  // namespace socketeffects

namespace socketeffects {

bool beginEnd(engine::Node* popup, bool& ended) {
    if (ended || !popup) return false;
    ended = true;
    // The extra reference is given back by the autorelease pool, so nothing has to be released by
    // the caller.
    popup->retain();
    popup->autorelease();
    popup->stopAllActions();
    return true;
}

void stopForTouch(engine::Node* popup) {
    // This also cancels a pending end step, so the caller must bring the popup to its end itself.
    if (popup) popup->stopAllActions();
    cSoundManager::sharedClass()->StopSE();
}

}  // namespace socketeffects
