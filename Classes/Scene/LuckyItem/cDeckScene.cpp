/*
 * Changes the deck tab through a deferred action: a message stores the wanted view in
 * s_startViewMode, and updateTab() later moves it into m_curViewMode. The start view is static, so
 * it can be set before a deck scene exists.
 */
#include "Scene/LuckyItem/cDeckScene.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Scene.h"

DeckViewModeInfo cDeckScene::s_startViewMode;

engine::Scene* cDeckScene::scene() { return createScene<cDeckScene>(SCENE_DECK); }

cDeckScene* cDeckScene::node() {
    auto* layer = new cDeckScene;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void cDeckScene::processDeckMessage(int kind, const DeckViewModeInfo& param) {
    if (kind != DECK_MESSAGE_CHANGE_DECK_TAB) return;
    s_startViewMode = param;
    m_requestViewMode = param;
    // Without this, two requests in one frame would run updateTab() twice: the first run applies
    // the latest view and resets the start view, the second would then show the default one.
    stopActionByTag(kTabChangeActionTag);
    engine::Sequence* next = engine::Sequence::create(
        engine::DelayTime::create(0.0f), engine::CallFuncN::create(this, &cDeckScene::delayedTabChange), nullptr);
    if (!next) {
        updateTab(false);
        return;
    }
    next->setTag(kTabChangeActionTag);
    runAction(next);
}

void cDeckScene::refreshUILayer() {
    const DeckViewModeInfo current = m_curViewMode;
    processDeckMessage(DECK_MESSAGE_CHANGE_DECK_TAB, current);
}

void cDeckScene::delayedTabChange(engine::Node*) { updateTab(false); }

void cDeckScene::updateTab(bool) {
    // A refused type, such as 2, leaves both the current and the start view unchanged.
    if (s_startViewMode.deckType > EDECK_TYPE_DUAL) return;
    m_curViewMode = s_startViewMode;
    s_startViewMode = DeckViewModeInfo();
}
