/*
 * Builds and removes the popups, sprites and veils that scripts put on screen, and turns the
 * player's touches into signals for the script system. Pieces of the layer itself are children
 * found again by tag, while UI animations and the made skip button hang in the current scene
 * through cPopUpManager. Guide balloons are built once per scene name and kept in m_guideCache,
 * with m_guide pointing at the current one. A mask message moves through m_maskAnimating and
 * m_maskRemoved, which decide how touches are treated and when a waiting script may go on. onExit
 * tears all of the layer's own state down in a fixed order.
 */
#include "cScriptLayer.h"

#include <cstring>
#include <string>

#include "ui/CCZqActionEx.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqPunchedNode.h"
#include "ui/CCZqResizablePopupEx.h"
#include "ui/CCZqSprite.h"
#include "screens/Scene/cSceneManager.h"
#include "CScriptMgr.h"
#include "LuaSandbox.h"
#include "cScriptSystem.h"
#include "model/CLocalizeManager.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "ui/cPreLoadManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"

namespace {

bool outGameScripting() {
    return CScriptMgr::hasSharedClass() && CScriptMgr::sharedClass()->GetUseOutGameScript();
}

engine::Rect logicalScreen() {
    return engine::Director::getInstance()->getLogicalRect(1);
}

// The control scales from 2 to 1 with a bounce while it fades in over the duration.
engine::FiniteTimeAction* highlightIn(float duration) {
    // Both actions start together, so the whole effect lasts duration seconds, not twice that.
    return engine::Spawn::createWithTwoActions(
        engine::EaseBounceOut::create(engine::ScaleTo::create(duration, 1.0f)),
        CCZqRecurseFadeToEX::create(duration, 0, 255, false));
}

// Puts the control in the state highlightIn starts from, double size and transparent. Older
// actions are stopped so they cannot fight the new scale and fade.
void prepareHighlight(engine::Node* control) {
    control->setScale(2.0f);
    control->stopAllActions();
    control->setOpacity(0);
}

// The "Fillbox" veil over the logical screen; null when the scene is missing.
CCZqPunchedNode* makeVeil() {
    CCZqPunchedNode* veil = CCZqPunchedNode::nodeWithSceneName(cScriptLayer::kIrisFile, "Fillbox");
    if (!veil) return nullptr;
    const engine::Rect screen = logicalScreen();
    veil->setPosition(screen.origin);
    veil->setContentSize(screen.size);
    return veil;
}

// Controls report themselves by name through a void pointer; null becomes an empty string so that
// strcmp can take it.
const char* commandName(void* name) {
    return name ? static_cast<const char*>(name) : "";
}

}  // namespace

cScriptLayer* cScriptLayer::node() {
    auto* layer = new cScriptLayer;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    // The autorelease pool owns the new layer from here, so the caller has to add it to a parent
    // or retain it.
    layer->autorelease();
    return layer;
}

bool cScriptLayer::init() {
    if (!CCZqLayer::init()) return false;
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(engine::Vec2(0, 0));
    m_dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, kDimAlpha));
    if (m_dim) {
        // It starts hidden and at z -1, beneath the layer's other children; StartMessage and
        // EndMessage switch it.
        m_dim->setVisible(false);
        addChild(m_dim, -1);
    }
    setTouchEnabled(true);
    return true;
}

cScriptLayer::~cScriptLayer() {
    // onExit normally empties the cache already. This covers a layer that built guides but never
    // left a scene; clearing the map in both places keeps a guide from being released twice.
    for (auto& cached : m_guideCache) cached.second->release();
    m_guideCache.clear();
}

// ---- the guide balloon ----

void cScriptLayer::StartMessage(const char* scene) {
    if (!scene) return;
    std::string name = scene;
    if (name.empty())
        name = CLocalizeManager::sharedClass()->GetLocale() == "ar" ? "guide_right" : "guide_left";
    // The old balloon's fade is stopped before it is detached. It is removed without cleanup
    // because it stays in the cache and may be shown again, its looping sprites still playing.
    if (m_guide) m_guide->stopAllActions();
    m_guide = nullptr;
    removeChildByTag(kTagGuide, false);
    CCZqResizablePopupEx* guide = createGuide(kGuideFile, name.c_str());
    // When the scene cannot be built m_guide stays null, so SetMessage and EndMessage find no
    // balloon to change.
    if (!guide) return;
    addChild(guide, 3, kTagGuide);
    guide->setVisible(true);
    guide->runAction(CCZqRecurseFadeToEX::create(kGuideFade, 0, 255, false));
    m_guide = guide;
    if (outGameScripting() && m_dim) m_dim->setVisible(true);
}

CCZqResizablePopupEx* cScriptLayer::createGuide(const char* file, const char* scene) {
    if (!file || !scene) return nullptr;
    // The key is the scene name alone: file matters only the first time a scene is built, and
    // later calls get the cached guide.
    auto cached = m_guideCache.find(scene);
    if (cached != m_guideCache.end()) return cached->second;
    CCZqResizablePopupEx* guide =
        CCZqResizablePopupEx::simplePopup(file, scene, false, kPopupOpenActionType_None);
    if (!guide) return nullptr;
    guide->adjustUINodeToPivot(true);
    guide->setCommandTarget(this, &cScriptLayer::OnCommand);
    guide->setVisible(false);
    guide->setGuaranteeWidthOnLinebreak(true);
    guide->preventTouchOutside(true);
    // The button stays hidden until SetMessage is called with done set, so a message cannot be
    // confirmed before it is complete.
    if (engine::Node* ok = guide->getControl("<btn>ok")) ok->setVisible(false);
    for (const char* looping : {"<scene>guide", "<scene>ok"}) {
        if (CCZqSprite* sprite = guide->getControlAsCCZqSprite(looping)) {
            sprite->aniSetPlayLoop(true);
            sprite->playAnimation();
        }
    }
    guide->setIsKeypad_closePopupEnabled(false);
    const engine::Size screen = logicalScreen().size;
    // The balloon may grow to 80% of the screen's width, for example 800 on a logical width of
    // 1000, and to its full height.
    guide->setMaxPopupSize(engine::Size(screen.width * 0.8f, screen.height));
    // The cache holds its own reference, so a guide survives being removed from the layer. onExit
    // or the destructor gives it back.
    guide->retain();
    m_guideCache[scene] = guide;
    return guide;
}

void cScriptLayer::SetMessage(const char* text, bool done) {
    if (!m_guide) return;
    m_guide->resizeWithText(text ? text : "", nullptr);
    if (engine::Node* ok = m_guide->getControl("<btn>ok")) ok->setVisible(done);
}

void cScriptLayer::EndMessage() {
    // The balloon is only hidden and emptied; it stays a child and stays in m_guide until
    // StartMessage replaces it or the layer exits.
    if (m_guide) {
        m_guide->stopAllActions();
        m_guide->runAction(CCZqRecurseFadeToEX::create(kGuideFade, m_guide->getOpacity(), 0, false));
        m_guide->setVisible(false);
        m_guide->resizeWithText("", nullptr);
    }
    if (outGameScripting() && m_dim) m_dim->setVisible(false);
}

void cScriptLayer::OnCommand(engine::Node*, void*) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    // This mark tells the script system that the player confirmed the message. Hiding the button
    // afterwards allows one confirmation per completed message.
    if (g_pScriptSystem) g_pScriptSystem->setTouch(true);
    if (m_guide)
        if (engine::Node* ok = m_guide->getControl("<btn>ok")) ok->setVisible(false);
}

// ---- the iris mask and mask messages ----

void cScriptLayer::MaskEffect(const char* scene, const char* control, engine::Vec2 offset, bool closeOnTouch,
                              float duration) {
    if (!scene) return;
    CCZqPopup* popup = CCZqPopup::simplePopup(kIrisFile, scene, false, kPopupOpenActionType_Default);
    if (!popup) return;
    popup->enableAutoCloseByTouch(closeOnTouch, false);
    popup->enableMovingPopup(false);
    // The offset is applied before the veil is punched, so the hole belongs to the control's moved
    // place.
    if (engine::Node* ui = popup->getUINode()) ui->setPosition(ui->getPosition() + offset);
    CCZqPunchedNode* veil = makeVeil();
    // Without a control of that name the popup is still shown, but with no veil and so no
    // darkening. At z -1 the veil lies under the popup's own content.
    if (CCZqSprite* highlight = control ? popup->getControlAsCCZqSprite(control) : nullptr) {
        prepareHighlight(highlight);
        highlight->runAction(highlightIn(duration));
        if (veil) {
            veil->setPunchedRectWithNode(highlight);
            popup->addChild(veil, -1);
        }
    }
    addChild(popup, 1, kTagMask);
}

void cScriptLayer::StopMask() {
    auto* popup = dynamic_cast<CCZqPopup*>(getChildByTag(kTagMask));
    if (!popup) return;
    popup->closePopup(nullptr);
    popup->removeFromParentAndCleanup(true);
}

// Null when no mask message is open, which is how the touch handlers tell whether there is
// anything to dismiss.
CCZqPopupEx* cScriptLayer::maskMessage() const {
    return dynamic_cast<CCZqPopupEx*>(getChildByTag(kTagMaskMessage));
}

void cScriptLayer::MaskMessage(const char* scene, const char* control, const char* text, float duration) {
    // Clearing first keeps at most one mask message open and cancels a timer left by
    // MaskTimeMessage, which would otherwise close the new message early.
    RemoveMaskMessage();
    // A scene that cannot be built leaves the message reported removed, so a script waiting on
    // it goes on instead of waiting for good.
    if (!scene) return;
    CCZqPopupEx* popup = CCZqPopupEx::simplePopup(kIrisFile, scene, false, kPopupOpenActionType_None);
    if (!popup) return;
    m_maskRemoved = false;
    popup->adjustUINodeToPivot(true);
    popup->preventTouchInside(false);
    popup->preventTouchOutside(false);
    CCZqPunchedNode* veil = makeVeil();
    if (CCZqSprite* highlight = control ? popup->getControlAsCCZqSprite(control) : nullptr) {
        // While this is set onTouchBegan ignores touches, so the message cannot be tapped away
        // before its text is visible.
        m_maskAnimating = true;
        prepareHighlight(highlight);
        // The delay follows the highlight, so the text appears after twice the duration: with 0.5
        // the control settles at 0.5 s and EndMaskMessageAction runs at 1 s.
        highlight->runAction(engine::Sequence::create(
            highlightIn(duration), engine::DelayTime::create(duration),
            engine::CallFunc::create(this, &cScriptLayer::EndMaskMessageAction), nullptr));
        if (veil) {
            veil->setPunchedRectWithNode(highlight);
            popup->addChild(veil, -1);
        }
    }
    // The frame and the text are filled in now but kept hidden; EndMaskMessageAction reveals them.
    if (engine::Node* pop = popup->getControl("<scene>pop")) pop->setVisible(false);
    if (CCZqFont* info = popup->getControlAsCCZqFont("<text>info")) {
        info->setVisible(false);
        info->setText(text ? text : "");
        info->setTextAlignment(CCZqFont::kTextAlignment_Center);
    }
    addChild(popup, 2, kTagMaskMessage);
}

void cScriptLayer::EndMaskMessageAction() {
    if (CCZqPopupEx* popup = maskMessage()) {
        if (engine::Node* pop = popup->getControl("<scene>pop")) pop->setVisible(true);
        if (engine::Node* info = popup->getControl("<text>info")) info->setVisible(true);
    }
    m_maskAnimating = false;
}

void cScriptLayer::MaskTimeMessage(const char* scene, const char* control, const char* text, float duration,
                                   float time) {
    // This has to come before the timer is set, because MaskMessage calls RemoveMaskMessage, which
    // unschedules it. The time counts from this call, not from the text's appearance: with
    // duration 0.5 and time 3 the text shows at 1 s and is gone at 3 s.
    MaskMessage(scene, control, text, duration);
    m_maskTimer = true;
    schedule(&cScriptLayer::maskTimerTick, time);
}

void cScriptLayer::maskTimerTick(float) {
    // The schedule would repeat, but RemoveMaskMessage unschedules it, so the tick runs once per
    // message.
    RemoveMaskMessage();
}

// Also valid with no message open, when it just resets the flags. Removal with cleanup stops the
// highlight's sequence too, so a pending EndMaskMessageAction cannot reveal the text of the next
// message early.
void cScriptLayer::RemoveMaskMessage() {
    m_maskAnimating = false;
    m_maskRemoved = true;
    if (m_maskTimer) {
        unschedule(&cScriptLayer::maskTimerTick);
        m_maskTimer = false;
    }
    removeChildByTag(kTagMaskMessage, true);
}

// ---- animations, UI animations and skip buttons ----

void cScriptLayer::LoadAnimation(const char* file) {
    // The path is checked before "spr/" is put in front, so a script can name only content below
    // that folder. The preload is tied to the current scene's id.
    if (!luasandbox::isRelativeContentPath(file)) return;
    cPreLoadManager::sharedClass()->AddPreLoad(std::string("spr/") + file, false,
                                               cSceneManager::sharedClass()->getCurSceneID());
}

bool cScriptLayer::PlayAnimation(const char* file, const char* scene, bool loop, engine::Vec2 position,
                                 int n) {
    if (!luasandbox::isRelativeContentPath(file) || !scene) return false;
    CCZqSprite* sprite = CCZqSprite::spriteWithFile((std::string("spr/") + file).c_str());
    if (!sprite) return false;
    sprite->setOpacity(255);
    sprite->setPosition(position);
    sprite->setVisible(true);
    sprite->aniSetPlayLoop(loop);
    // The name is tried as a multi-scene first and as a plain scene otherwise. If neither starts,
    // the sprite is never added and the caller gets false.
    const bool started = sprite->getMultiScene(scene) ? sprite->setMultiSceneWithName(scene, true)
                                                      : sprite->setSceneWithName(scene, true);
    if (!started) return false;
    // The number n identifies the sprite for StopAnimaiton: 2 gives tag 1921. It must not be
    // negative, as -1 would give 1918, the skip button's tag.
    addChild(sprite, 0, kTagAnimationBase + n);
    return true;
}

void cScriptLayer::StopAnimaiton(int n) {
    auto* sprite = dynamic_cast<CCZqSprite*>(getChildByTag(kTagAnimationBase + n));
    if (!sprite) return;
    sprite->stopAnimation();
    sprite->removeFromParentAndCleanup(true);
}

void cScriptLayer::UIAnimationWithTag(int tag, const char* file, const char* scene, engine::Vec2 position,
                                      bool passThrough, bool flag) {
    if (!luasandbox::isRelativeContentPath(file) || !scene) return;
    CCZqPopupX* popup = CCZqPopupX::simplePopup((std::string("spr/") + file).c_str(), scene, flag);
    if (!popup) return;
    if (passThrough) {
        popup->preventTouchInside(false);
        popup->preventTouchOutside(true);
        // A menu normally swallows the touches it handles; with this off, a tap on the button also
        // reaches what lies beneath it.
        if (engine::Node* ok = popup->getControl("<btn>ok"))
            if (auto* menu = dynamic_cast<engine::Menu*>(ok->getParent())) menu->setSwallowsTouches(false);
    }
    popup->adjustUINodeToPivot(true);
    popup->setCommandTarget(this, &cScriptLayer::OnScriptCommand);
    // The popup goes to the current scene and not to this layer, so its tag is looked up in
    // cPopUpManager. A tag of 1916 there does not clash with the guide's child tag.
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tag, true);
    popup->setPosition(position);
}

void cScriptLayer::StopUIAnimationWithTag(int tag) {
    cPopUpManager::sharedClass()->instantPopupCloseByTag(tag, false);
}

// Changes a popup opened by UIAnimationWithNum with the same n. The key is looked up in the string
// table and is not shown as it stands.
void cScriptLayer::UIAnimationSetText(int n, const char* control, const char* key) {
    if (!control || !key) return;
    auto* popup =
        dynamic_cast<CCZqPopup*>(cPopUpManager::sharedClass()->getInstantPopupByTag(kTagUIAnimationBase + n));
    if (!popup) return;
    if (CCZqFont* text = popup->getControlAsCCZqFont(control))
        text->setText(cStringTable::sharedClass()->getText(key).str().c_str());
}

// The ok and exit buttons report a click to the script system, while stop and skip open the
// tutorial skip box, told whether the match scene is current. Other names are ignored.
void cScriptLayer::OnScriptCommand(engine::Node*, void* name) {
    const char* command = commandName(name);
    if (std::strcmp(command, "<btn>ok") == 0 || std::strcmp(command, "<btn>exit") == 0) {
        if (g_pScriptSystem) g_pScriptSystem->setButtonClick(100, !g_pScriptSystem->getPopupHold());
    } else if (std::strcmp(command, "<btn>stop") == 0 || std::strcmp(command, "<btn>skip") == 0) {
        cMessageBox::ShowMessageBoxTutorialSkip(cSceneManager::sharedClass()->getCurSceneID() ==
                                                SCENE_INGAME);
    }
}

engine::Node* cScriptLayer::lastSkipPopup() const {
    return dynamic_cast<CCZqPopup*>(getChildByTag(kTagSkipButton));
}

CCZqPopupX* cScriptLayer::addSkipPopup(const char* file, const char* scene) {
    if (!file || !scene) return nullptr;
    CCZqPopupX* popup = CCZqPopupX::simplePopup(file, scene, false);
    if (!popup) return nullptr;
    popup->adjustUINodeToPivot(true);
    popup->setCommandTarget(this, &cScriptLayer::OnScriptCommand);
    addChild(popup, 4, kTagSkipButton);
    return popup;
}

engine::Node* cScriptLayer::ShowSkipBtn() {
    // Only one skip popup exists at a time. One made by ShowCustomSkipBtn is returned as it is and
    // keeps its own command target.
    if (engine::Node* shown = lastSkipPopup()) return shown;
    return addSkipPopup(kIrisFile, "tutorial_skip");
}

void cScriptLayer::SkipButtonMake(const char* scene) {
    // A null or empty scene name falls back to "btn_stop".
    const char* name = scene && *scene ? scene : "btn_stop";
    CCZqPopupX* popup = CCZqPopupX::simplePopup(kGuideFile, name, false);
    if (!popup) return;
    popup->adjustUINodeToPivot(true);
    popup->setCommandTarget(this, &cScriptLayer::OnScriptCommand);
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kTagMadeSkipButton, true);
    popup->setPosition(engine::Vec2(0, 0));
}

void cScriptLayer::SkipButtonShow(bool show) {
    if (engine::Node* popup = cPopUpManager::sharedClass()->getInstantPopupByTag(kTagMadeSkipButton))
        popup->setVisible(show);
}

// The two kinds of skip button are treated differently: the one from SkipButtonMake is only hidden
// and can be shown again, the layer's own child is destroyed.
void cScriptLayer::HideSkipBtn() {
    SkipButtonShow(false);
    removeChildByTag(kTagSkipButton, true);
}

// The pointer serves as a boolean: any non-null value asks for cleanup, and what it points to is
// never read.
void cScriptLayer::removeNodeFromParentAndCleanup(engine::Node* node, void* flag) {
    if (node) node->removeFromParentAndCleanup(flag != nullptr);
}

// ---- the engine's hooks ----

void cScriptLayer::onEnter() {
    CCZqLayer::onEnter();
    if (g_pScriptSystem) g_pScriptSystem->setIsScriptLayer(true);
}

void cScriptLayer::onExit() {
    removeAllChildrenWithCleanup(true);
    // The dim layer was a child and went with the others, so the pointer is cleared. init alone
    // creates it, which is why its users test for null.
    m_dim = nullptr;
    unscheduleAllCallbacks();
    stopAllActions();
    m_maskTimer = false;
    m_maskAnimating = false;
    cPreLoadManager::sharedClass()->RemovePreLoad(kGuideFile);
    // The guide is still alive here through the cache's reference, although it is no longer a
    // child. It has to be dismantled before the loop below releases that reference.
    if (m_guide) {
        m_guide->removeAllChildrenWithCleanup(true);
        m_guide->unscheduleAllCallbacks();
        m_guide->stopAllActions();
        m_guide = nullptr;
    }
    if (CScriptMgr::hasSharedClass())
        if (cScriptSystem* system = CScriptMgr::sharedClass()->getScriptSystem())
            system->ForgetOutGameLayer(this);
    for (auto& cached : m_guideCache) cached.second->release();
    m_guideCache.clear();
    if (g_pScriptSystem) g_pScriptSystem->setIsScriptLayer(false);
    CCZqLayer::onExit();
}

bool cScriptLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // Answering false leaves the touch to whatever lies below. Answering true claims it, and
    // onTouchEnded then closes the message on release.
    if (!touch || !isVisible() || m_maskAnimating) return false;
    CCZqPopupEx* message = maskMessage();
    if (!message) return false;
    const engine::Vec2 at = touch->getLocation();
    // With a touch area only a tap inside it closes the message, at once. The touch is not claimed
    // in either case, so the same tap can also press the control shown through the hole.
    if (CCZqLayer* area = message->getControlAsCCZqLayer("<layer>touchArea")) {
        const engine::Vec2 local = area->convertToNodeSpace(at);
        const engine::Size size = area->getContentSize();
        if (engine::Rect(0, 0, size.width, size.height).containsPoint(local)) RemoveMaskMessage();
        return false;
    }
    // Without a touch area any tap closes the message, except one on a visible skip button, which
    // is left for the button. Its bounding box is in its parent's coordinates, so the point is
    // converted to that space.
    if (auto* skip = dynamic_cast<CCZqUILayer*>(getChildByTag(kTagSkipButton))) {
        engine::Node* button = skip->getControl("<btn>skip");
        if (button && button->isVisible() && button->getParent() &&
            button->getBoundingBox().containsPoint(button->getParent()->convertToNodeSpace(at)))
            return false;
    }
    return true;
}

void cScriptLayer::onTouchEnded(engine::Touch*, engine::Event*) {
    // The timer may have removed the message between press and release, so it is looked up again.
    if (maskMessage()) RemoveMaskMessage();
}
