/*
 * Adds speed, self-removal and a reduced control set to the animation layer by working on the
 * state the base class reads. update() scales the frame time before the base class adds it to its
 * clock, and useControls() rebuilds the name map that the base class walks when it poses controls.
 * Control creation goes through the extended factory first and falls back to the base class.
 */
#include "CCZqAnimationUILayerEx.h"

#include "CCZqExControlFactory.h"
#include "CCZqFontEx.h"
#include "CCZqMenuItemSpriteEx.h"
#include "CCZqScrollLayerEx.h"
#include "CCZqSprite.h"
#include "CCZqTextFieldEx.h"
#include "cImgNumber.h"
#include "cPreLoadManager.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

CCZqAnimationUILayerEx::~CCZqAnimationUILayerEx() = default;

CCZqAnimationUILayerEx* CCZqAnimationUILayerEx::simpleUI(const char* file, const char* scene) {
    auto* layer = new CCZqAnimationUILayerEx();
    if (!layer->initWithMultiSceneOfFile(file, scene, true)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

CCZqAnimationUILayerEx* CCZqAnimationUILayerEx::createGameUI(const char* file, const char* scene) {
    const ZqString name = cPreLoadManager::sharedClass()->getFileNameByPreLoad(file);
    return simpleUI(name.c_str(), scene);
}

void CCZqAnimationUILayerEx::onEnter() {
    CCZqAnimationUILayer::onEnter();
    I_RealignScrollExtInfo(this);
    I_RealignVirtualPositionInfo(this);
}

void CCZqAnimationUILayerEx::update(float dt) {
    // The test below looks ahead with the same step the base class will add, so removal is started
    // in the frame that reaches the end: at length 2 s, clock 1.98 s, dt 0.016 and speed 2, the
    // step is 0.032 and the sum 2.012.
    const float step = dt * m_speed;
    // Once only: a play paused on its end keeps meeting the test on every later frame.
    if (!m_leaving && !m_playLoop && m_volatilize && aniGetLength() <= m_currentTime + step) {
        m_leaving = true;
        // Run as a delayed action rather than called here, because the base update below still
        // needs the layer.
        runAction(engine::Sequence::create(engine::DelayTime::create(0.001f),
                                           engine::CallFunc::create(this, &CCZqUILayer::destroyUI), nullptr));
    }
    CCZqAnimationUILayer::update(step);
}

void CCZqAnimationUILayerEx::setVisible(bool visible) {
    CCZqAnimationUILayer::setVisible(visible);
    // Without recursive touch, showing or hiding the layer leaves the touch state of its children
    // alone.
    if (m_recursiveTouchEnabled) recursiveLayerTouchEnabled(visible);
}

engine::Node* CCZqAnimationUILayerEx::createDefaultControl(ControlProperty* property) {
    CCZqExControlFactory::Made made =
        CCZqExControlFactory::create(this, this, m_UIRect, property, CCZqExControlFactory::kBaseAnimationLayer);
    // The base class is asked only when the factory says so; a null made.node is returned as it
    // is.
    return made.useBase ? CCZqAnimationUILayer::createDefaultControl(property) : made.node;
}

CCZqMenuItemSpriteEx* CCZqAnimationUILayerEx::createCCZqMenuItemSpriteEx(ControlProperty* property, XTrackData* track) {
    return CCZqExControlFactory::createCCZqMenuItemSpriteEx(this, property, track);
}

float CCZqAnimationUILayerEx::getScriptDelay(const char* scriptName) {
    if (!m_mainSprite || !scriptName) return 0;
    return m_mainSprite->getScriptDelay(m_multiSceneName.c_str(), scriptName);
}

float CCZqAnimationUILayerEx::getScriptDelay(const char* file, const char* multiScene, const char* scriptName,
                                             bool byMap) {
    if (!file || !*file || !multiScene || !*multiScene || !scriptName || !*scriptName) return 0;
    const ZqString path = byMap ? cPreLoadManager::getFileNameByMap(file) : ZqString(file);
    // The sprite is made only to read the delay and is not added to any node.
    CCZqSprite* sprite = CCZqSprite::spriteWithFile(path.c_str());
    return sprite ? sprite->getScriptDelay(multiScene, scriptName) : 0;
}

void CCZqAnimationUILayerEx::SetColor(const engine::Color3B& color) {
    // Covers the sprites among the controls, not m_effectSprites. The colour is not stored, so a
    // control added later does not get it.
    for (engine::Node* control : m_controls)
        if (auto* sprite = dynamic_cast<CCZqSprite*>(control)) sprite->setColor(color);
}

void CCZqAnimationUILayerEx::useControls(const std::set<std::string>& names) {
    // Rebuilt from m_nodeToName, which is left whole, so a later call can bring hidden controls
    // back. A control left out must leave this map, or _onAniTimeUpdate() would show it again
    // inside its play window. If two controls share a name, both are shown but only the last one
    // visited can be found.
    m_nameToNode.clear();
    ++m_nameToNodeChanges;
    for (const auto& entry : m_nodeToName) {
        engine::Node* node = entry.first;
        if (!node) continue;
        if (names.count(entry.second)) {
            node->setVisible(true);
            m_nameToNode[entry.second] = node;
        } else {
            node->setVisible(false);
        }
    }
}

// Like the getters below, gives null when the control is of another type.
CCZqFontEx* CCZqAnimationUILayerEx::getControlAsCCZqFontEx(const char* name) const {
    return dynamic_cast<CCZqFontEx*>(getControl(name));
}
cImgNumber* CCZqAnimationUILayerEx::getControlAsImgNumber(const char* name) const {
    return dynamic_cast<cImgNumber*>(getControl(name));
}
CCZqTextFieldEx* CCZqAnimationUILayerEx::getControlAsCCZqTextFieldEx(const char* name) const {
    return dynamic_cast<CCZqTextFieldEx*>(getControl(name));
}
CCZqScrollLayerEx* CCZqAnimationUILayerEx::getControlAsCCZqScrollLayerEx(const char* name) const {
    return dynamic_cast<CCZqScrollLayerEx*>(getControl(name));
}
CCZqMenuItemSpriteEx* CCZqAnimationUILayerEx::getControlAsCCZqMenuItemSpriteEx(const char* name) const {
    return dynamic_cast<CCZqMenuItemSpriteEx*>(getControl(name));
}
