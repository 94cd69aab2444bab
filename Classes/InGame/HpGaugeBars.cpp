/*
 * Slides a gauge bar to a ratio, jumps it there, or makes it blink. Slides and jumps share
 * kRatioTag, so the latest call wins; the blink runs under the caller's tag, which must differ
 * from kRatioTag to leave a slide running.
 */
#include "InGame/HpGaugeBars.h"

#include "RenderBridge/CCZqSpriteAction.h"
#include "engine/ActionInterval.h"

namespace hpgauge {

void moveRatio(CCZqSprite* bar, float ratio, float seconds, float wait) {
    bar->stopActionByTag(kRatioTag);
    engine::Action* move = nullptr;
    if (wait > 0)
        move = engine::Sequence::create(engine::DelayTime::create(wait), CCZqActPlayRatioTo::create(seconds, ratio), nullptr);
    else
        move = CCZqActPlayRatioTo::create(seconds, ratio);
    move->setTag(kRatioTag);
    bar->runAction(move);
}

void jumpRatio(CCZqSprite* bar, float ratio) {
    bar->stopActionByTag(kRatioTag);
    if (bar->aniIsPlaying()) bar->pauseAnimation();
    bar->aniSetProgressRatio(ratio);
}

void blink(CCZqSprite* bar, int tag, bool on) {
    bar->stopActionByTag(tag);
    if (!on) {
        // The stopped pulse may have left the bar dim.
        bar->setOpacity(255);
        return;
    }
    // One pulse lasts 0.05 + 0.1 + 0.05 = 0.2 seconds.
    engine::Action* pulse = engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeTo::create(0.05f, 255), engine::DelayTime::create(0.1f), engine::FadeTo::create(0.05f, 64), nullptr));
    pulse->setTag(tag);
    bar->runAction(pulse);
}

}  // namespace hpgauge
