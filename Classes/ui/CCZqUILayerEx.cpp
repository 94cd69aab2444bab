/*
 * Builds an interface layer from a layout file and fills it with the extended controls, each made
 * by a shared factory or, where that declines, by the base layer. The static makers run the build
 * and hand back an autoreleased layer, or null when the build fails. Commands take two ways to
 * scripts: through the track stages, which report in `handled` whether a script took them, or
 * through a named script function bound with setLuaCommandTarget. Typed lookups by control name
 * serve the owner and the text-driven resize.
 */
#include "CCZqUILayerEx.h"

#include <vector>

#include "CCScrollText.h"
#include "CCZqExControlFactory.h"
#include "CCZqFontEx.h"
#include "CCZqMenuItemSpriteEx.h"
#include "CCZqScrollLayerEx.h"
#include "CCZqSprite.h"
#include "CCZqTextFieldEx.h"
#include "cImgNumber.h"
#include "cPreLoadManager.h"

CCZqUILayerEx::CCZqUILayerEx() { enableCommandHandler(true); }

CCZqUILayerEx::~CCZqUILayerEx() = default;

CCZqUILayerEx* CCZqUILayerEx::simpleUI(const char* file, const char* scene) {
    auto* layer = new CCZqUILayerEx();
    // A failed layer is deleted directly because it has not yet entered the autorelease pool;
    // after autorelease the pool would release it a second time.
    if (!layer->initWithMultiSceneOfFile(file, scene)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

CCZqUILayerEx* CCZqUILayerEx::simpleUIForIngame(const char* file, const char* scene) {
    // The local string must outlive the call below, which reads it through c_str().
    const ZqString name = cPreLoadManager::sharedClass()->getFileNameByPreLoad(file);
    return simpleUI(name.c_str(), scene);
}

bool CCZqUILayerEx::initWithMultiSceneOfFile(const char* file, const char* scene) {
    const bool built = CCZqUILayer::initWithMultiSceneOfFile(file, scene);
    // Placement runs whether or not the build succeeded, and the return value reports the build
    // alone.
    cLayout::setPositionByAnchor(this, getVerticalAnchor());
    return built;
}

void CCZqUILayerEx::setLuaCommandTarget(const std::string& name) { CLuaCommandEx::setLuaCommandTarget(name, this); }

void CCZqUILayerEx::OnLuaCommandTarget() { setCommandTarget(this, &CCZqUILayerEx::OnCommand); }

void CCZqUILayerEx::onEnter() {
    CCZqUILayer::onEnter();
    I_RealignScrollExtInfo(this);
    I_RealignVirtualPositionInfo(this);
}

engine::Node* CCZqUILayerEx::createDefaultControl(ControlProperty* property) {
    CCZqExControlFactory::Made made =
        CCZqExControlFactory::create(this, this, m_UIRect, property, CCZqExControlFactory::kBaseUILayer);
    // A null node with useBase unset is returned as it is; the base layer is then not asked.
    return made.useBase ? CCZqUILayer::createDefaultControl(property) : made.node;
}

CCZqMenuItemSpriteEx* CCZqUILayerEx::createCCZqMenuItemSpriteEx(ControlProperty* property, XTrackData* track) {
    return CCZqExControlFactory::createCCZqMenuItemSpriteEx(this, property, track);
}

void CCZqUILayerEx::onCommandHandler(engine::Ref*, const char*, XTrackData* handlerTrack, bool& handled) {
    const XTrackScriptData* script = handlerTrack ? handlerTrack->GetDataAsScript() : nullptr;
    // A non-null script implies a non-null handlerTrack, so the short circuit also protects the
    // GetText call.
    handled = script && CLuaCommandRouting::handlerTrack(script->szText, handlerTrack->GetText(), true);
}

void CCZqUILayerEx::onCommandScript(engine::Ref*, const char*, XTrackData* track, bool& handled) {
    handled = track && CLuaCommandRouting::scriptTrack(track->GetText());
}

// Null covers both an unknown name and a control of another type, here and in the lookups that
// follow.
CCZqFontEx* CCZqUILayerEx::getControlAsCCZqFontEx(const char* name) const {
    return dynamic_cast<CCZqFontEx*>(getControl(name));
}
cImgNumber* CCZqUILayerEx::getControlAsImgNumber(const char* name) const {
    return dynamic_cast<cImgNumber*>(getControl(name));
}
CCScrollText* CCZqUILayerEx::getControlAsScrollText(const char* name) const {
    return dynamic_cast<CCScrollText*>(getControl(name));
}
CCZqTextFieldEx* CCZqUILayerEx::getControlAsCCZqTextFieldEx(const char* name) const {
    return dynamic_cast<CCZqTextFieldEx*>(getControl(name));
}
CCZqScrollLayerEx* CCZqUILayerEx::getControlAsCCZqScrollLayerEx(const char* name) const {
    return dynamic_cast<CCZqScrollLayerEx*>(getControl(name));
}
CCZqMenuItemSpriteEx* CCZqUILayerEx::getControlAsCCZqMenuItemSpriteEx(const char* name) const {
    return dynamic_cast<CCZqMenuItemSpriteEx*>(getControl(name));
}

void CCZqUILayerEx::setControlDataVisible(bool visible) {
    // Only nodes registered by name are switched; the layer's own visibility stays as it was.
    for (const auto& entry : m_nameToNode)
        if (entry.second) entry.second->setVisible(visible);
}

void CCZqUILayerEx::resizeHeightbyFont(const char* name) {
    if (!m_UINode) return;
    CCZqFontEx* label = getControlAsCCZqFontEx(name);
    if (!label) return;
    const float h = label->getContentSize().height;
    const float t = label->getTextBounding().size.height;
    // Rules out a division by zero and lets the panel only grow: text that fits leaves everything
    // untouched.
    if (!(h > 0) || !(t > h)) return;
    // For a label 40 high with text 60 high, r is 1.5: a panel 200 high becomes 300, and child
    // layers move up by 100.
    const float r = t / h;
    const float oldHeight = m_UINode->getContentSize().height;
    // Copied, so both loops walk the same children whatever the calls in between do to the node's
    // list.
    const std::vector<engine::Node*> children = m_UINode->getChildren();
    for (engine::Node* child : children)
        if (auto* sprite = dynamic_cast<CCZqSprite*>(child)) sprite->setNativeScale(engine::Vec2(1.0f, r));
    const float newHeight = oldHeight * r;
    m_UINode->setContentSize(engine::Size(m_UINode->getContentSize().width, newHeight));
    m_UINode->setPositionY(m_UINode->getPositionY() * r);
    label->setPositionY(label->getPositionY() * r);
    for (engine::Node* child : children)
        if (dynamic_cast<engine::Layer*>(child)) child->setPositionY(child->getPositionY() + (newHeight - oldHeight));
}
