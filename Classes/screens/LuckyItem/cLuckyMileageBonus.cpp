// The lucky-mileage bonus mark that the lobby HUD, the lucky-item lists and the gacha popup show.
#include <string>

#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "cLuckyMileageSystem.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Data/RondelItemManager.h"
#include "ui/Text/SafeFormat.h"
#include "ui/Text/cStringTable.h"
#include "engine/ActionInterval.h"

namespace {
constexpr int kPulseTag = 0x4d4c;

// One cycle takes 0.5 + 1.0 + 0.5 + 0.3 = 2.3 seconds. An action belongs to the one node it runs
// on, so CheckBonus makes a new one for the mark and another for the text.
engine::Action* pulse() {
    auto* once = engine::Sequence::create(engine::FadeIn::create(0.5f), engine::DelayTime::create(1.0f),
                                          engine::FadeOut::create(0.5f), engine::DelayTime::create(0.3f), nullptr);
    engine::Action* forever = engine::RepeatForever::create(once);
    forever->setTag(kPulseTag);
    return forever;
}
}  // namespace

// Kind 1 reads option 4 and kind 2 reads option 1. Any other kind, or a missing item manager,
// gives 0.
int cLuckyMileageSystem::mileageOptionOf(int kind) {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    RondelItemManager* items = inventory ? inventory->getRondelItemManager() : nullptr;
    if (!items) return 0;
    if (kind == 1) return items->GetMileageOption(4);
    if (kind == 2) return items->GetMileageOption(1);
    return 0;
}

// Mark and text are visible only while the current bonus equals kind. With animate the mark plays
// its own sprite animation and the text gets no pulse; without it both of them pulse.
void cLuckyMileageSystem::CheckBonus(CCZqUILayer* layer, int kind, const char* textKey, bool animate) {
    if (!layer) return;
    const bool shown = getCurrentBonus() == kind;
    if (CCZqSprite* mark = layer->getControlAsCCZqSprite("<_scene>mileage")) {
        mark->setVisible(shown);
        if (animate) {
            mark->stopAnimation();
            if (shown) mark->playAnimation();
        } else {
            // Stopping first keeps repeated calls from piling up pulses on one node, and ends the
            // pulse when the bonus is over.
            mark->stopAllActions();
            if (shown) mark->runAction(pulse());
        }
    }
    if (CCZqFont* text = layer->getControlAsCCZqFont("<_text>mileage")) {
        text->setVisible(shown);
        // Without a key the label keeps its present text and only its visibility changes.
        if (textKey) {
            std::string line;
            const std::string format = cStringTable::sharedClass()->getText(textKey).c_str();
            // A text without the one number is shown as it is.
            if (!SafeFormat::format(line, format.c_str(), "i", mileageOptionOf(kind))) line = format;
            text->setText(line.c_str());
        }
        if (!animate) {
            text->stopAllActions();
            if (shown) text->runAction(pulse());
        }
    }
}
