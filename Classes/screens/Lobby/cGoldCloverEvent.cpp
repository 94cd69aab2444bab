/*
 * Shows an event banner that leaves its parent on a touch or on its close button. createUi makes
 * the autoreleased layer through node and then loads the layout, so node alone gives a layer
 * without content. Both ways of dismissing it are blocked while the script system holds the
 * touches.
 */
#include "cGoldCloverEvent.h"

#include <cstring>

#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/cSoundManager.h"

namespace {
constexpr const char* kFile = "spr/lobby_main.zqspr";
constexpr const char* kScene = "Event_NewYearsDay";
constexpr int kButtonSound = 7;

bool scriptHoldsTouches() { return g_pScriptSystem && g_pScriptSystem->getHoldTouch(); }
}  // namespace

cGoldCloverEvent* cGoldCloverEvent::node() {
    auto* layer = new cGoldCloverEvent();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool cGoldCloverEvent::init() { return CCZqLayer::init(); }

cGoldCloverEvent* cGoldCloverEvent::createUi() {
    cGoldCloverEvent* layer = node();
    // No delete on failure: node has already handed the layer to the autorelease pool.
    if (!layer || !layer->buildUi()) return nullptr;
    return layer;
}

bool cGoldCloverEvent::buildUi() {
    if (!initWithMultiSceneOfFile(kFile, kScene)) return false;
    setTouchEnabled(true);
    adjustUINodeToPivot(true);
    setCommandTarget(this, &cGoldCloverEvent::OnCommand);
    return true;
}

bool cGoldCloverEvent::onTouchBegan(engine::Touch*, engine::Event*) {
    if (!scriptHoldsTouches()) removeFromParentAndCleanup(true);
    // Returning false leaves the touch unclaimed. No member is used after the removal, which may
    // have released the last reference.
    return false;
}

void cGoldCloverEvent::OnCommand(engine::Node*, void* data) {
    if (scriptHoldsTouches()) return;
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    const char* name = static_cast<const char*>(data);
    // The name is compared before the removal, and nothing of the layer is used afterwards.
    if (name && std::strcmp(name, "<_btn>close") == 0) removeFromParentAndCleanup(true);
}
