/*
 * Drives the bars of a health gauge and sets up its numbers. moveRatio and jumpRatio share one
 * action tag, so each ends a slide still under way before it sets its own ratio. blink runs under
 * a tag the caller picks, and needs the same tag to stop.
 */
#include "HpGaugeBars.h"

#include <cstdio>

#include "CCZqPopupX.h"
#include "ui/CCZqSpriteAction.h"
#include "ui/cImgNumber.h"
#include "engine/ActionInterval.h"

namespace hpgauge {

void moveRatio(CCZqSprite* bar, float ratio, float seconds, float wait) {
    bar->stopActionByTag(kRatioTag);
    engine::Action* move = nullptr;
    // With a wait of 0.5 and 0.3 seconds of movement the bar arrives after 0.8 seconds.
    if (wait > 0)
        move = engine::Sequence::create(engine::DelayTime::create(wait), CCZqActPlayRatioTo::create(seconds, ratio), nullptr);
    else
        move = CCZqActPlayRatioTo::create(seconds, ratio);
    // The tag sits on the whole sequence, so stopping it also cancels a wait that has not run out.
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
        // The pulse may stop at any opacity down to 64, so full opacity is restored.
        bar->setOpacity(255);
        return;
    }
    // One round takes 0.05 + 0.1 + 0.05 = 0.2 seconds.
    engine::Action* pulse = engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeTo::create(0.05f, 255), engine::DelayTime::create(0.1f), engine::FadeTo::create(0.05f, 64), nullptr));
    pulse->setTag(tag);
    bar->runAction(pulse);
}

void initNumbers(CCZqPopupX* gauge, int hp, int maxHp) {
    if (!gauge) return;
    const auto number = [gauge](const char* name) { return dynamic_cast<cImgNumber*>(gauge->getControlX(name)); };
    char text[24];
    if (cImgNumber* shown = number("<_imgNum>hp")) {
        std::snprintf(text, sizeof text, "%d", hp);
        shown->SetText(text, false);
    }
    if (cImgNumber* shown = number("<_imgNum>max_hp")) {
        std::snprintf(text, sizeof text, "%d", maxHp);
        shown->SetText(text, false);
    }
    // Damage numbers start empty and transparent; names the gauge lacks are skipped.
    for (const char* name : {"<_imgNum>total_damage", "<_imgNum>total_damage_sum", "<_imgNum>total_damage_plus"})
        if (cImgNumber* shown = number(name)) {
            shown->SetText("", false);
            shown->setOpacity(0);
        }
}

}  // namespace hpgauge
