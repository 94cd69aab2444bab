/*
 * Gives the world tour screens short, null-tolerant helpers for effects, scrolling text, reward
 * icons and texts. Most take a layout or holder that may be null and then do nothing or return
 * null, so callers can chain them without testing each control. Helpers that fill a holder empty
 * it first, which makes repeated calls replace the content instead of stacking it.
 */
#include "WorldTourUi.h"

#include <cstring>

#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "model/WorldTour/WorldTourRecords.h"
#include "WorldTourTags.h"
#include "model/WorldTour/cWorldTourDataManager.h"
#include "screens/Scene/cSceneManager.h"
#include "model/cPopUpManager.h"
#include "ui/Text/StringUtil.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "ui/Text/UiText.h"
#include "ui/LayoutControls.h"

namespace worldtour {

cWorldTourDataManager* tour() { return cWorldTourDataManager::sharedClass(); }
cPopUpManager* popups() { return cPopUpManager::sharedClass(); }
cSceneManager* scenes() { return cSceneManager::sharedClass(); }

// The entry stores milliseconds: a delay of 1500 gives 1.5. The absent value is returned as it is,
// so callers pass it already in the divided unit.
float scriptDelay(CCZqSprite* sprite, const char* scene, const char* name, float absent) {
    const XSCRIPTINFO* info = sprite && name ? sprite->getScriptInfo(scene, name) : nullptr;
    return info ? static_cast<float>(info->dwDelay) / 1000.0f : absent;
}

// A null name matches nothing; what goes straight to strcmp and must not be null.
bool is(const char* name, const char* what) { return name && std::strcmp(name, what) == 0; }

using uilayout::show;

using uilayout::setLabel;

using uitext::text;

// The key comes from a field of the given size, so it is copied by length into a string that is
// sure to be terminated. An empty key returns an empty text without a table lookup.
std::string keyText(const char* key, unsigned size) {
    const std::string k(key, keyLength(key, size));
    return k.empty() ? std::string() : text(k.c_str());
}


// The multi-scene is tried first and the plain scene is the fallback, so callers need not know
// which kind a name is. A null file means the world tour sprite file.
CCZqSprite* effect(const char* scene, const char* file) {
    const char* from = file ? file : kUiFile;
    CCZqSprite* s = CCZqSprite::spriteMultiSceneWithFile(from, scene);
    if (!s) s = CCZqSprite::spriteSceneWithFile(from, scene);
    return s;
}

CCZqSprite* playIn(engine::Node* holder, const char* scene, bool loop, int tag) {
    if (!holder) return nullptr;
    // Emptied before the effect is loaded, so a missing effect leaves the holder blank and not
    // showing the previous one.
    holder->removeAllChildren();
    CCZqSprite* s = effect(scene);
    if (!s) return nullptr;
    s->aniSetPlayLoop(loop);
    s->playAnimation();
    holder->addChild(s, 0, tag);
    return s;
}

engine::Node* slideText(CCZqUILayer* layer, const char* textControl, engine::Node* holder, int tag, float firstDelay) {
    engine::Node* text = layer ? layer->getControl(textControl) : nullptr;
    if (!text || !holder) return nullptr;
    // The text is moved on the first call only; later calls find it already in the holder.
    // Removing it can drop the last reference, so retain keeps it alive until the holder owns it.
    if (text->getParent() != holder) {
        text->retain();
        text->removeFromParentAndCleanup(false);
        holder->addChild(text, 0, tag);
        text->release();
    }
    const float view = holder->getContentSize().height;
    const float height = text->getContentSize().height;
    const float x = text->getPosition().x;
    // The duration depends on the text height alone: 600 gives 600 / 60 × 4.5 = 45 seconds,
    // whatever the height of the view.
    const float time = height / 60.0f * 4.5f;
    // Ends a scroll left from an earlier call, which would otherwise compete with the new one for
    // the position.
    text->stopAllActions();
    text->setPosition(engine::Vec2(x, height - view));
    auto* cycle = engine::Sequence::create(engine::Place::create(engine::Vec2(x, -view)), engine::DelayTime::create(0.25f),
                                           engine::MoveTo::create(time, engine::Vec2(x, height)), nullptr);
    text->runAction(engine::Sequence::create(engine::DelayTime::create(firstDelay), engine::MoveTo::create(time, engine::Vec2(x, height)),
                                             engine::RepeatForever::create(cycle), nullptr));
    return text;
}

void clickSound() { cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false); }

void icon(CCZqUILayer* layer, const char* control, int itemId, int storeId, int currency, long long amount) {
    // The cast turns both a missing control and one of another type into null, so either leaves
    // the layout unchanged.
    auto* holder = dynamic_cast<CCZqLayer*>(layer ? layer->getControl(control) : nullptr);
    if (!holder) return;
    holder->removeAllChildren();
    cUtil::AddIconImage(holder, -1, itemId, storeId, currency, amount, false, false);
}

void iconName(CCZqUILayer* layer, const char* control, int itemId, int storeId, int currency, long long amount) {
    if (CCZqFont* font = layer ? layer->getControlAsCCZqFont(control) : nullptr) cUtil::SetIconName(font, itemId, storeId, currency, amount);
}

}  // namespace worldtour
