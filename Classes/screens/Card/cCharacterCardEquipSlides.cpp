// The equip tab's slides: the main panel slides out and the two comparison panels slide and fade
// in when a card is selected, and back the other way when the selection ends. Each slide runs
// over its effect scene's "MoveTime" from its "<layer>startlayer" to its "<layer>endlayer".
#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqUILayer.h"
#include "cCharacterCardEquipLayer.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {

constexpr int kEffectZ = 9;

// Falls back to (0, 0) when the effect or the named layer is missing, so a scene without its
// marker sends the panel to the origin instead of failing.
engine::Vec2 pointOf(CCZqUILayer* effect, const char* name) {
    engine::Node* layer = effect ? effect->getControl(name) : nullptr;
    return layer ? layer->getPosition() : engine::Vec2(0, 0);
}

CCZqAnimationUILayerEx* effectOf(const char* scene) {
    CCZqAnimationUILayerEx* effect = CCZqAnimationUILayerEx::simpleUI(cCharacterCardEquipLayer::kFile, scene);
    if (effect) effect->setVolatilize(true);
    return effect;
}

}  // namespace

// One half of a loop with SwapCardShowAction. With in false, the end of the slide calls
// EquipCardHideActionEnd, which brings the comparison panels in; when those have left again,
// SwapCardHideActionEnd calls back here with in true.
void cCharacterCardEquipLayer::EquipCardShowAction(bool in, bool hideSwapNow) {
    CCZqUILayer* main = getEquipCardLayer();
    engine::Node* effectNode = main ? main->getControl("<layer>effectnode") : nullptr;
    CCZqUILayer* swapEquip = getSwapEquipCardLayer();
    CCZqUILayer* swapSelect = getSwapSelectCardLayer();
    if (!effectNode || !swapEquip || !swapSelect) return;
    // Both tags are cleared before the new scene is loaded, so repeated calls do not pile effects
    // up under the node.
    effectNode->removeChildByTag(kSelectEffectTag);
    effectNode->removeChildByTag(kEquipEffectTag);
    if (hideSwapNow) {
        swapEquip->setVisible(false);
        swapSelect->setVisible(false);
    }
    CCZqAnimationUILayerEx* effect = effectOf(in ? "equipCard_in" : "equipCard_out");
    // Without the effect no slide starts and no end callback runs, so the chain stops here with
    // the main panel left as it was.
    if (!effect) return;
    effectNode->addChild(effect, kEffectZ, kEquipEffectTag);
    const float time = effect->getScriptDelay("MoveTime");
    // This also drops the end callback of an unfinished slide, since it belongs to the same
    // sequence. A hide interrupted by a show therefore cannot hide the panel afterwards.
    main->stopAllActions();
    main->setPosition(pointOf(effect, "<layer>startlayer"));
    main->setVisible(true);
    engine::FiniteTimeAction* move = engine::MoveTo::create(time, pointOf(effect, "<layer>endlayer"));
    if (in)
        main->runAction(engine::Sequence::create(move, engine::CallFunc::create(this, &cCharacterCardEquipLayer::EquipCardShowActionEnd), nullptr));
    else
        main->runAction(engine::Sequence::create(move, engine::CallFunc::create(this, &cCharacterCardEquipLayer::EquipCardHideActionEnd), nullptr));
}

void cCharacterCardEquipLayer::EquipCardShowActionEnd() {}

// The main panel stays visible for its whole slide and is hidden here, just before the comparison
// panels start.
void cCharacterCardEquipLayer::EquipCardHideActionEnd() {
    if (CCZqUILayer* main = getEquipCardLayer()) main->setVisible(false);
    SwapCardShowAction(true);
}

void cCharacterCardEquipLayer::SwapCardShowAction(bool in) {
    CCZqUILayer* swapEquip = getSwapEquipCardLayer();
    CCZqUILayer* swapSelect = getSwapSelectCardLayer();
    if (!swapEquip || !swapSelect) return;
    removeChildByTag(kSwapEquipEffectTag);
    removeChildByTag(kSwapSelectEffectTag);
    CCZqAnimationUILayerEx* equipEffect = effectOf(in ? "swap_equipCard_in" : "swap_equipCard_out");
    CCZqAnimationUILayerEx* selectEffect = effectOf(in ? "swap_selectCard_in" : "swap_selectCard_out");
    // Both effects are needed: if one fails to load, neither is added and the panels stay as they
    // are, though the previous effects are already gone.
    if (!equipEffect || !selectEffect) return;
    addChild(equipEffect, 0, kSwapEquipEffectTag);
    addChild(selectEffect, 0, kSwapSelectEffectTag);
    const float equipTime = equipEffect->getScriptDelay("MoveTime");
    // Read from the equipCard_in scene in both directions, so this panel's slide may last longer
    // or shorter than the other one's.
    const float selectTime = CCZqAnimationUILayerEx::getScriptDelay(kFile, "equipCard_in", "MoveTime", false);
    struct Slide {
        CCZqUILayer* panel;
        CCZqUILayer* effect;
        float time;
    } slides[] = {{swapEquip, equipEffect, equipTime}, {swapSelect, selectEffect, selectTime}};
    for (const Slide& s : slides) {
        s.panel->stopAllActions();
        s.panel->setPosition(pointOf(s.effect, "<layer>startlayer"));
        s.panel->setVisible(true);
        // A stopped fade can leave the panel half transparent, so the opacity is put back to the
        // fade's starting value: 0 before fading in, 255 before fading out.
        s.panel->setOpacity(in ? 0 : 255);
        engine::FiniteTimeAction* fade =
            in ? static_cast<engine::FiniteTimeAction*>(engine::FadeIn::create(s.time)) : engine::FadeOut::create(s.time);
        s.panel->runAction(engine::Spawn::createWithTwoActions(engine::MoveTo::create(s.time, pointOf(s.effect, "<layer>endlayer")), fade));
    }
    // The end follows the swap-equip panel's slide.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(equipTime),
        in ? engine::CallFunc::create(this, &cCharacterCardEquipLayer::SwapCardShowActionEnd)
           : engine::CallFunc::create(this, &cCharacterCardEquipLayer::SwapCardHideActionEnd),
        nullptr));
}

void cCharacterCardEquipLayer::SwapCardShowActionEnd() {}

// The panels are hidden besides being faded out.
void cCharacterCardEquipLayer::SwapCardHideActionEnd() {
    if (CCZqUILayer* swap = getSwapEquipCardLayer()) swap->setVisible(false);
    if (CCZqUILayer* swap = getSwapSelectCardLayer()) swap->setVisible(false);
    removeChildByTag(kSwapSelectEffectTag);
    removeChildByTag(kSwapEquipEffectTag);
    // The second argument is false because both comparison panels were hidden just above.
    EquipCardShowAction(true, false);
}
