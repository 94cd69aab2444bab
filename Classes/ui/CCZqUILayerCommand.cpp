// A UI layer's command path, touches and touch priority, the placement of its UI node and the
// keyframe actions of its tracks.
#include <cstring>

#include "CCZqMenu.h"
#include "CCZqMenuItemSprite.h"
#include "CCZqNodeUtil.h"
#include "CCZqSprite.h"
#include "CCZqUIControl.h"
#include "CCZqUILayer.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ScriptEngine.h"

namespace {

// Names of ".lua" commands come from patched UI files: only a bare file name under the script
// folder may run.
bool isBareScriptName(const std::string& name) {
    // The test for the separators would catch a leading one as well, but the empty name is caught
    // only here.
    if (name.empty() || name[0] == '/' || name[0] == '\\') return false;
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos) return false;
    // Two dots in a row are refused wherever they stand, so a name such as "a..lua" fails too.
    if (name.find("..") != std::string::npos) return false;
    // A drive prefix holds no separator: "c:a.lua" passes the tests above and is stopped by its
    // second character.
    if (name.size() > 1 && name[1] == ':') return false;
    return true;
}

// Walks the whole tree below the node and leaves the node itself alone. The walk also goes through
// children that are not layers, so a layer under a plain node is still reached.
void changeDescendantPriority(engine::Node* node, int priority) {
    for (engine::Node* child : node->getChildren()) {
        if (auto* layer = dynamic_cast<CCZqLayer*>(child)) layer->recursiveChangeTouchPriority(priority);
        changeDescendantPriority(child, priority);
    }
}

// Clamps before the cast, since converting a float outside the byte's range is undefined. The
// fraction is dropped: 0.5 gives 127.5 and so 127.
uint8_t opacityByte(float alpha) {
    float v = alpha * 255.0f;
    if (v <= 0) return 0;
    if (v >= 255) return 255;
    return static_cast<uint8_t>(v);
}

}  // namespace

// ---- commands ----

void CCZqUILayer::onCommand(engine::Ref*, const char*) {}
// The flag arrives as false. An override sets it to true to end the command there; left alone, as
// here, the command moves on to the next step.
void CCZqUILayer::onCommandHandler(engine::Ref*, const char*, XTrackData*, bool&) {}
void CCZqUILayer::onCommandScript(engine::Ref*, const char*, XTrackData*, bool&) {}

// Offers the command to one step after another until one takes it. The UI starts out disabled, so
// nothing gets past the first test until enableUI(true) has been called.
void CCZqUILayer::defaultMenuCallback(engine::Ref* sender) {
    if (!m_UINode || !m_UIEnabled) return;
    const std::string name = getCommand(sender);

    if (m_commandHandlerEnabled) {
        // Handler tracks are asked in table order and the first to report the command handled ends
        // it. The override runs inside this loop over m_properties, so it must not add or remove
        // records and then leave the command unhandled.
        for (ControlProperty* p : m_properties) {
            if (static_cast<engine::Ref*>(p->parentControl) != sender || p->iControlType != CCZqUIControl::kTypeHandler)
                continue;
            bool handled = false;
            onCommandHandler(sender, name.c_str(), p->getTrackPtr(), handled);
            if (handled) return;
        }
    }

    // A name without a record skips the script step and goes straight on to the target.
    if (ControlProperty* own = getControlProperty(name.c_str())) {
        XTrackData* track = own->getTrackPtr();
        const XTrackSceneData* scene = track ? track->GetDataAsScene() : nullptr;
        if (m_mainSprite && scene) {
            // The scene's script entries are its "script" events of the scene track.
            bool hasScript = false;
            if (XMSceneData* ms = m_mainSprite->getMultiScene(m_multiSceneName.c_str())) {
                // One matching entry is enough: a track with several script entries still gets a
                // single onCommandScript call per command.
                for (int i = 0; i < ms->GetScriptCount() && !hasScript; ++i)
                    hasScript = ms->GetScript(i)->nTrack == own->trackNo;
            }
            if (hasScript) {
                bool handled = false;
                onCommandScript(sender, name.c_str(), track, handled);
                if (handled) return;
            }
        }
    }

    // Names with ".lua" are looked at only below this point, so without a command target they
    // reach onCommand like any other name and no script file runs.
    if (!m_commandTarget) {
        onCommand(sender, name.c_str());
        return;
    }
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    engine::ScriptEngine* scripts = engine::ScriptEngineManager::getInstance()->getScriptEngine();
    // The extension may stand anywhere in the full name, and the file to run is the name token
    // taken from it. Without a script engine such a command goes to the target instead.
    if (name.find(".lua") != std::string::npos && scripts) {
        std::string file = nameTokenFromString(name.c_str());
        if (!isBareScriptName(file)) {
            engine::logError("CCZqUILayer: the command <%s> names no plain script file; nothing runs", name.c_str());
            return;
        }
        scripts->executeScriptFile(file.c_str());
        return;
    }
    // The target receives a pointer into the local string, valid only during this call: it must
    // copy the name to keep it and must not write through it.
    m_commandTarget(node, const_cast<char*>(name.c_str()));
}

// True means that the control was found, not that the command had an effect: with the UI disabled
// the call still returns true.
bool CCZqUILayer::sendCommand(const char* name) {
    if (!m_UINode) return false;
    engine::Node* control = getControl(name);
    if (!control) return false;
    defaultMenuCallback(control);
    return true;
}

// ---- touches and priority ----

bool CCZqUILayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // True claims the touch for the layer. The null test on the touch has to come before the
    // conversion below, which reads its location.
    if (!m_UINode || !cczqGetIsVisibleFromAncestor(this) || !m_preventTouchInside || !touch) return false;
    // The UI rect lies in the UI node's space.
    return m_UIRect.containsPoint(m_UINode->convertToNodeSpace(touch->getLocation()));
}
// The claim made in onTouchBegan is all this layer does with a touch, so its later course has no
// effect here.
void CCZqUILayer::onTouchMoved(engine::Touch*, engine::Event*) {}
void CCZqUILayer::onTouchEnded(engine::Touch*, engine::Event*) {}
void CCZqUILayer::onTouchCancelled(engine::Touch*, engine::Event*) {}

// Looks past plain nodes for the nearest layer above and takes over its priority only if that
// number is lower. Under an ancestor at -130 a layer at -128 moves to -130; under one at 0 it
// stays at -128.
void CCZqUILayer::onAttachedToParent() {
    CCZqLayer* ancestor = nullptr;
    for (engine::Node* p = getParent(); p && !ancestor; p = p->getParent()) ancestor = dynamic_cast<CCZqLayer*>(p);
    if (!ancestor) return;
    if (ancestor->getTouchPriority() < getTouchPriority()) {
        recursiveChangeTouchPriority(ancestor->getTouchPriority());
        changeDescendantPriority(this, ancestor->getTouchPriority());
    }
}

void CCZqUILayer::changeTouchPriority(int priority, float) {
    // changeDescendantPriority skips the node it is given, so the layer's own priority is set
    // separately.
    setTouchPriority(priority);
    changeDescendantPriority(this, priority);
}

void CCZqUILayer::setTouchIgnoreForControl(bool ignore) {
    for (engine::Node* control : m_controls)
        if (auto* menu = dynamic_cast<CCZqMenu*>(control)) menu->setTouchIgnore(ignore);
}

void CCZqUILayer::recursiveLayerTouchEnabled(bool enabled) { cczqRecursiveSetIsTouchEnabled(this, enabled); }

// The output may be null when only the presence of a parent matters; without a parent it is left
// unwritten.
bool CCZqUILayer::getInheritOpacity(engine::Node* parent, uint8_t* opacity) {
    if (!parent) return false;
    if (opacity) *opacity = parent->getOpacity();
    return true;
}

// Copies the parent's opacity once, at the time of the call. The node is handed back even when
// nothing was copied, null included.
engine::Node* CCZqUILayer::inheritOpacity(engine::Node* node, engine::Node* parent) {
    if (node && parent) node->setOpacity(parent->getOpacity());
    return node;
}

void CCZqUILayer::setVisible(bool visible) {
    if (visible == isVisible()) return;
    CCZqLayer::setVisible(visible);
}

// ---- placement ----

void CCZqUILayer::adjustUINodeToPivot(bool center) {
    if (!m_UINode) return;
    // An anchor point is a fraction of the content size, so the size must be that of the rect from
    // which the anchor is worked out.
    m_UINode->setContentSize(m_UIRect.size);
    if (center) {
        m_UINode->setAnchorPoint(cczqAnchorPointOfRectCenter(m_UIRect));
        // With an origin of (100, 50) and a size of 200 by 80 the node goes to (200, 90).
        m_UINode->setPosition(m_UIRect.origin.x + m_UIRect.size.width * 0.5f,
                              m_UIRect.origin.y + m_UIRect.size.height * 0.5f);
    } else {
        m_UINode->setAnchorPoint(cczqAnchorPointOfRectByPosition(m_UIRect, 0, 0));
        m_UINode->setPosition(0, 0);
    }
    // Both flags record this choice so that adjustUINodeAgain can repeat it.
    m_pivotPlacement = true;
    m_pivotCenter = center;
}

engine::Node* CCZqUILayer::adjustUINodeToCenter() {
    if (!m_UINode) return nullptr;
    engine::Node* parent = m_UINode->getParent();
    // A UI node without a parent is centered in the window instead.
    engine::Size size = parent ? parent->getContentSize() : engine::Director::getInstance()->getWinSize();
    m_UINode->setContentSize(m_UIRect.size);
    m_UINode->setAnchorPoint(cczqAnchorPointOfRectCenter(m_UIRect));
    m_UINode->setPosition(size.width * 0.5f, size.height * 0.5f);
    // This flag alone sends adjustUINodeAgain back here; the other one is read only for pivot
    // placement.
    m_pivotPlacement = false;
    m_pivotCenter = true;
    return m_UINode;
}

void CCZqUILayer::adjustUINodeAgain(bool restorePosition) {
    if (!m_UINode) return;
    // This is the position of the layer itself, not of the UI node, whose position both placements
    // overwrite.
    engine::Vec2 position = getPosition();
    if (m_pivotPlacement)
        adjustUINodeToPivot(m_pivotCenter);
    else
        adjustUINodeToCenter();
    if (restorePosition) setPosition(position);
}

// ---- track actions ----

engine::FiniteTimeAction* CCZqUILayer::getTrackAction(const char* trackName, bool flag) {
    if (!trackName || !*trackName || !m_mainSprite) return nullptr;
    XTrackData* track = m_mainSprite->aniGetTrack(trackName);
    return track ? m_mainSprite->getTrackAction(track, flag) : nullptr;
}

engine::FiniteTimeAction* CCZqUILayer::getTrackAction(int trackIndex, bool flag) {
    if (!m_mainSprite) return nullptr;
    XTrackData* track = m_mainSprite->aniGetTrack(trackIndex);
    return track ? m_mainSprite->getTrackAction(track, flag) : nullptr;
}

// Plays another multi-scene's keyframes on the controls of this layer, matching tracks to controls
// by full name. Tracks without a sprite control of that name are skipped, and the result is true
// even if no action ran.
bool CCZqUILayer::runTrackAction(const char* multiSceneName, bool flag) {
    if (!m_mainSprite || !multiSceneName) return false;
    XMSceneData* ms = m_mainSprite->getMultiScene(multiSceneName);
    if (!ms) return false;
    for (int i = 0; i < ms->GetTrackCount(); ++i) {
        XTrackData* track = ms->GetTrackPt(i);
        auto* sprite = dynamic_cast<CCZqSprite*>(getControl(track->GetName()));
        if (!sprite) continue;
        if (engine::FiniteTimeAction* action = m_mainSprite->getTrackAction(track, flag)) sprite->runAction(action);
    }
    return true;
}

engine::Node* CCZqUILayer::adjustTrackAnimation(engine::Node* node, ControlProperty* property) {
    // Controls under a parent control are left as they are, since they take their opacity from
    // that parent. Every path returns the node, so callers can return the result directly.
    if (!node || !property || property->parentControl || !m_mainSprite) return node;
    XTrackData* track = m_mainSprite->aniGetTrack(property->controlName);
    if (!track) return node;
    // Only a track that starts at 0 gets its alpha here; a later one keeps the opacity its creator
    // gave it.
    if (track->GetStartTime() == 0 && track->GetDataAsScene())
        cczqRecursiveSetOpacity(node, opacityByte(track->GetDataAsScene()->alpha), false, true);
    if (engine::FiniteTimeAction* action = getTrackAction(property->controlName, true)) node->runAction(action);
    return node;
}

void CCZqUILayer::stopAllTrackAction() {
    // Ends whatever runs on the controls, including the delayed appearance of a timeline link:
    // stopped during the delay, such a control stays hidden.
    for (engine::Node* control : m_controls) control->stopAllActions();
}
