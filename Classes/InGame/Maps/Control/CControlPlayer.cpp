/*
 * Builds the control map's pieces and runs their forced-move mark. Turning the mark on attaches a
 * magic effect to the piece, lifts the piece and shrinks its shadow on a timetable read from the
 * effect, and tells the player's HUD; turning it off removes the effect and updates the HUD.
 */
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "InGame/Maps/Control/CControlPlayer.h"

#include <algorithm>
#include <new>

#include "InGame/CCZqSpriteACT.h"
#include "InGame/Maps/Control/CControlUIHud.h"
#include "InGame/Maps/Control/cControlMap.h"
#include "zqrender/XSprAniData.h"

namespace {

constexpr float kRise = 20.0f;

// The delay (s) of an entry of the effect's shown multi-scene, or the fallback without it.
float entrySeconds(CCZqSpriteACT* effect, const char* name, float fallback) {
    // Script delays are in milliseconds: 400 becomes 0.4 s.
    const XSCRIPTINFO* info = effect->getScriptInfo(effect->aniGetDrawingNo(), name);
    return info ? static_cast<float>(info->dwDelay) / 1000.0f : fallback;
}

}  // namespace

CControlPlayer* CControlPlayer::node() {
    auto* piece = new (std::nothrow) CControlPlayer();
    if (!piece) return nullptr;
    if (!piece->init()) {
        piece->release();
        return nullptr;
    }
    piece->autorelease();
    return piece;
}

CObjectPlayer* CControlPlayer::createPlayer(const _ITEM_INFO* item, int colour, int slot) {
    CControlPlayer* piece = node();
    if (!piece) return nullptr;
    // Autoreleased: the pool frees a piece that is not kept.
    return piece->initPlayer(item, colour, slot);
}

CControlPlayer::~CControlPlayer() = default;

void CControlPlayer::showForceMoveEffect(bool on) {
    // The old effect goes first in both directions, so marking a piece twice does not stack two
    // effects under one tag.
    removeChildByTag(kTagForceMoveEffect);
    if (cControlMap::getMapProcess())
        if (CControlUIHud* hud = cControlMap::GetMapUIHud(getPnum())) hud->showForceMoveHudUI(on);
    if (!on) return;
    CCZqSpriteACT* magic = CCZqSpriteACT::spriteMultiSceneWithFile(kDollFile, "Eft_Magic");
    if (!magic) return;
    magic->playAnimationVisible(true, false);
    // The looping scene is chained to follow the opening one; it is made non-volatile so that it
    // stays until the mark is removed.
    if (CCZqSpriteACT* loop = CCZqSpriteACT::spriteMultiSceneWithFile(kDollFile, "Eft_Magic_loop")) {
        loop->setVolatilize(false);
        loop->aniSetPlayLoop(true);
        magic->addNextSpr(loop, nullptr, 0);
    }
    addChild(magic, kForceMoveEffectZ, kTagForceMoveEffect);
    const float u = entrySeconds(magic, "up_start_delay", 0.4f);
    const float e = entrySeconds(magic, "up_end_delay", 0.8f);
    const float length = magic->aniGetLength();
    // With the fallbacks 0.4 and 0.8 and an effect of 2 s, the piece waits 0.4 s, rises for 0.4 s
    // and holds for 1.2 s. Clamping at zero keeps durations from going negative when the script's
    // times are out of order or exceed the length.
    const float rise = std::max(0.0f, e - u);
    const float hold = std::max(0.0f, length - e);
    runAction(engine::Sequence::create(engine::DelayTime::create(u), engine::MoveBy::create(rise, engine::Vec2(0, kRise)),
                                       engine::DelayTime::create(hold), nullptr));
    if (CCZqSpriteACT* shadow = getShadow())
        shadow->runAction(engine::Sequence::create(engine::DelayTime::create(u), engine::ScaleTo::create(rise, 0.6f, 0.3f),
                                                   engine::DelayTime::create(hold), nullptr));
}

void CControlPlayer::showControlSwitchEffect(bool) {
    CCZqSpriteACT* shadow = getShadow();
    if (!shadow) return;
    shadow->setPosition(getPosition());
    shadow->setOpacity(255);
}
