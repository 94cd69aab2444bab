/*
 * Extends the popup with open callbacks, hiding of the scene behind it, script-routed commands and
 * more control types. The open action is one tagged sequence of OnOpenStart, the animation and
 * OnOpenFinish; the last hides the background for scene popups. closePopup and onExit both bring
 * it back, and m_sceneBGHidden makes sure each hide is answered by one show. Controls come from
 * the factory first and from the base class when the factory asks for it. Among sibling popups the
 * highest-ranked one answers the back key.
 */
#include "CCZqPopupEx.h"

#include <strings.h>

#include <vector>

#include "CCZqSpriteACT.h"
#include "CCScrollText.h"
#include "CCZqExControlFactory.h"
#include "CCZqFontEx.h"
#include "CCZqMenuItemSpriteEx.h"
#include "CCZqNodeUtil.h"
#include "CCZqScrollLayerEx.h"
#include "CCZqSpriteAction.h"
#include "CCZqTextFieldEx.h"
#include "cImgNumber.h"
#include "shell/cSceneNavigator.h"
#include "cPreLoadManager.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"

std::function<void(engine::Node*)> CCZqPopupEx::m_invisibleSceneBGFunc;
std::function<void()> CCZqPopupEx::m_visibleSceneBGFunc;

namespace {
const char* const kScaleControl = "<layer>ingame_popup_scale";
const char* const kTitleEffectControl = "<layer>titleEff";
const char* const kTitleEffectScene = "titleEff";

engine::FiniteTimeAction* fade(float duration, uint8_t opacity) { return CCZqRecurseFadeTo::create(duration, opacity, false); }
// A zero duration turns the scale into a step of a sequence, applied when the sequence reaches it
// and not when it is built.
engine::FiniteTimeAction* scaleNow(float x, float y) { return engine::ScaleTo::create(0, x, y); }
}  // namespace

CCZqPopupEx::CCZqPopupEx() { enableCommandHandler(true); }

CCZqPopupEx::~CCZqPopupEx() = default;

// Static functions are not virtual, so this class needs its own factory; the inherited one would
// build a plain CCZqPopup.
CCZqPopupEx* CCZqPopupEx::simplePopup(const char* file, const char* scene, bool backColor,
                                      ePopupOpenActionType openType) {
    auto* popup = new CCZqPopupEx();
    if (!popup->initWithMultiSceneOfFile(file, scene, backColor, openType)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

CCZqPopupEx* CCZqPopupEx::simplePopupForIngame(const char* file, const char* scene, bool backColor,
                                               ePopupOpenActionType openType) {
    // The local string owns the mapped name, so it has to live until the load has returned.
    const ZqString name = cPreLoadManager::sharedClass()->getFileNameByPreLoad(file);
    return simplePopup(name.c_str(), scene, backColor, openType);
}

bool CCZqPopupEx::initWithMultiSceneOfFile(const char* file, const char* scene, bool backColor,
                                           ePopupOpenActionType openType) {
    if (!CCZqPopup::initWithMultiSceneOfFile(file, scene, backColor, openType)) return false;
    if (m_layerColorBG) {
        // Removing the backdrop with cleanup also ends the fade the base started on it. The
        // pointer is replaced right away, since the old layer may be gone, and stays null if
        // create fails, which closePopup allows for.
        m_layerColorBG->removeFromParentAndCleanup(true);
        m_layerColorBG = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
        if (m_layerColorBG) {
            addChild(m_layerColorBG, -1);
            m_layerColorBG->runAction(CCZqRecurseFadeTo::create(0.1f, 130, false));
        }
    }
    if (getControl(kScaleControl)) setScale(m_popupScale);
    return true;
}

bool CCZqPopupEx::initWithMultiSceneOfFileForIngame(const char* file, const char* scene, bool backColor,
                                                    ePopupOpenActionType openType) {
    const ZqString name = cPreLoadManager::sharedClass()->getFileNameByPreLoad(file);
    return initWithMultiSceneOfFile(name.c_str(), scene, backColor, openType);
}

void CCZqPopupEx::setLuaCommandTarget(const std::string& name) { CLuaCommandEx::setLuaCommandTarget(name, this); }

void CCZqPopupEx::OnLuaCommandTarget() { setCommandTarget(this, &CCZqPopupEx::OnCommand); }

// ---- opening, closing and the scene background ----

void CCZqPopupEx::onEnter() {
    CCZqPopup::onEnter();
    I_RealignScrollExtInfo(this);
    I_RealignVirtualPositionInfo(this);
}

// Covers popups that leave without closePopup, such as those removed by callbackSayGoodbye. After
// a normal close the flag is already down and the first call does nothing.
void CCZqPopupEx::onExit() {
    visibleSceneBG();
    CCZqPopup::onExit();
}

// The passed action is ignored: this class closes with its configured close type.
void CCZqPopupEx::closePopup(engine::Action*) {
    // Done before the close animation starts, so the scene is already back behind the popup while
    // it shrinks or fades.
    visibleSceneBG();
    // An open sequence still running may reach OnOpenFinish during the close; with the targets
    // emptied it no longer calls out.
    m_openStartTarget = NodeCallback();
    m_openFinishTarget = NodeCallback();
    CCZqPopup::closePopup(nullptr);
}

void CCZqPopupEx::OnOpenStart() {
    if (m_openStartTarget) m_openStartTarget(this);
}

void CCZqPopupEx::OnOpenFinish() {
    // Hidden only once the animation has ended, because the scene still shows around a popup that
    // is growing.
    if (m_typePopupEx == type_CCZqPopupEx_Scene_Popup) invisibleSceneBG();
    if (m_openFinishTarget) m_openFinishTarget(this);
}

void CCZqPopupEx::invisibleSceneBG() {
    if (!m_invisibleSceneBGFunc) {
        // Without a hide function nothing was hidden, so the flag stays down and the show function
        // is not called unpaired.
        m_sceneBGHidden = false;
        return;
    }
    // Set before the call, so a hide function that closes this popup still gets the background
    // restored.
    m_sceneBGHidden = true;
    m_invisibleSceneBGFunc(this);
}

void CCZqPopupEx::visibleSceneBG() {
    if (!m_sceneBGHidden) return;
    m_sceneBGHidden = false;
    if (m_visibleSceneBGFunc) m_visibleSceneBGFunc();
}

bool CCZqPopupEx::isPlayingOpenAction() const { return m_UINode && m_UINode->getActionByTag(kOpenActionTag); }

// Differs from the base in how the start pose is set: the node waits at scale 0.01 and opacity 0,
// and zero-length steps inside the sequence apply the real pose. With type None there is no
// sequence, so neither OnOpenStart nor OnOpenFinish runs and the scene background is not hidden.
engine::Action* CCZqPopupEx::createPopupOpenAction() {
    if (!m_UINode || m_openActionType == kPopupOpenActionType_None) return nullptr;
    const int type = m_openActionType == kPopupOpenActionType_Default ? s_defaultPopupOpenActionType : m_openActionType;
    engine::Node* ui = m_UINode;
    ui->setScale(0.01f);
    ui->setOpacity(0);
    engine::FiniteTimeAction* action = nullptr;
    switch (type) {
    case kPopupOpenActionType_VividScaleIn:
        action = engine::Sequence::create(
            scaleNow(0.9f, 0.3f), fade(0, 0),
            engine::Spawn::create(engine::EaseElasticOut::create(engine::ScaleTo::create(0.4f, 1.0f, 1.0f), 0.4f),
                                  fade(0.15f, 255), nullptr),
            nullptr);
        break;
    case kPopupOpenActionType_VerticalScaleIn:
    case kPopupOpenActionType_HorizontalScaleIn:
        action = engine::Sequence::create(
            type == kPopupOpenActionType_VerticalScaleIn ? scaleNow(1.0f, 0.01f) : scaleNow(0.01f, 1.0f), fade(0, 0),
            engine::Spawn::create(engine::EaseSineOut::create(engine::ScaleTo::create(0.15f, 1.0f, 1.0f)),
                                  fade(0.15f, 255), nullptr),
            nullptr);
        break;
    case kPopupOpenActionType_FadeIn:
        // Opacity is cleared before the scale goes to 1, so the UI never shows at full size and
        // full opacity ahead of the fade.
        action = engine::Sequence::create(fade(0, 0), scaleNow(1.0f, 1.0f), fade(0.17f, 255), nullptr);
        break;
    case kPopupOpenActionType_RotateIn:
        action = engine::Sequence::create(
            scaleNow(0.15f, 0.15f), fade(0, 0),
            engine::Spawn::create(engine::EaseExponentialIn::create(engine::ScaleTo::create(0.2f, 1.0f, 1.0f)),
                                  engine::EaseOut::create(engine::RotateBy::create(0.23f, 360.0f), 1.0f),
                                  fade(0.4f, 255), nullptr),
            nullptr);
        break;
    case kPopupOpenActionType_FullScreenPopup:
        ui->setScale(1.0f);
        // Clears the whole popup, backdrop included, while the returned action runs on m_UINode
        // and fades in that subtree only. The backdrop rises through its own fade from the init
        // method.
        cczqRecursiveSetOpacity(this, 0, false, true);
        action = fade(0.17f, 255);
        break;
    default: {
        // Reached by MoveUpIn and unknown types. The waiting pose has to be undone first: the base
        // sets neither scale nor opacity for these, so the UI would stay tiny. An unknown type has
        // no animation, yet both callbacks still run.
        ui->setScale(1.0f);
        ui->setOpacity(255);
        // The popup's own action wraps itself in the UI lock.
        auto* own = dynamic_cast<engine::FiniteTimeAction*>(CCZqPopup::createPopupOpenAction());
        engine::Action* wrapped =
            own ? engine::Sequence::create(engine::CallFunc::create(this, &CCZqPopupEx::OnOpenStart), own,
                                           engine::CallFunc::create(this, &CCZqPopupEx::OnOpenFinish), nullptr)
                : engine::Sequence::create(engine::CallFunc::create(this, &CCZqPopupEx::OnOpenStart),
                                           engine::CallFunc::create(this, &CCZqPopupEx::OnOpenFinish), nullptr);
        if (wrapped) wrapped->setTag(kOpenActionTag);
        return wrapped;
    }
    }
    if (!action) return nullptr;
    // Here the UI lock goes around the callbacks, so OnOpenFinish runs while the UI is still
    // disabled; in the default case above it sits inside them. The tag belongs on the outermost
    // sequence, since that is the action run on the node and the one isPlayingOpenAction looks up.
    engine::FiniteTimeAction* sequence =
        engine::Sequence::create(engine::CallFunc::create(this, &CCZqPopupEx::OnOpenStart), action,
                                 engine::CallFunc::create(this, &CCZqPopupEx::OnOpenFinish), nullptr);
    const int state = m_popupUIState != -1 ? m_popupUIState : (s_GlobalPopupUIState == -1 ? 0 : s_GlobalPopupUIState);
    if (state == 1)
        sequence = engine::Sequence::create(engine::CallFunc::create(this, &CCZqPopup::disablePopupUI), sequence,
                                            engine::CallFunc::create(this, &CCZqPopup::enablePopupUI), nullptr);
    if (sequence) sequence->setTag(kOpenActionTag);
    return sequence;
}

// ---- the title effect and the goodbye timer ----

bool CCZqPopupEx::setPopupTitleEffect() {
    // The effect is optional: false means that the layout has no holder layer or the popup's own
    // sprite file has no such animation. Each successful call adds another effect to the holder.
    CCZqLayer* holder = getControlAsCCZqLayer(kTitleEffectControl);
    if (!holder) return false;
    CCZqSpriteACT* effect = CCZqSpriteACT::spriteMultiSceneWithFile(m_sprFileName.c_str(), kTitleEffectScene);
    if (!effect) return false;
    effect->aniSetPlayLoop(true);
    effect->playAnimation();
    holder->addChild(effect);
    return true;
}

// Removes the popup after the delay without a close animation and without calling the on-close
// target.
void CCZqPopupEx::timeToSayGoodbye(float seconds) { scheduleOnce(&CCZqPopupEx::callbackSayGoodbye, seconds); }

bool CCZqPopupEx::getTimeSayGoodByeEnabled() const { return isScheduled(&CCZqPopupEx::callbackSayGoodbye); }

void CCZqPopupEx::callbackSayGoodbye(float) {
    if (getParent()) removeFromParentAndCleanup(true);
}

// ---- controls and commands ----

engine::Node* CCZqPopupEx::createDefaultControl(ControlProperty* property) {
    CCZqExControlFactory::Made made =
        CCZqExControlFactory::create(this, this, m_UIRect, property, CCZqExControlFactory::kBasePopup);
    if (!made.useBase) return made.node;
    engine::Node* node = CCZqPopup::createDefaultControl(property);
    const std::string tag = typeTokenFromString(property ? property->controlName : nullptr);
    if (strcasecmp(tag.c_str(), "<layer>") != 0 && strcasecmp(tag.c_str(), "<_layer>") != 0) return node;
    auto* layer = dynamic_cast<CCZqLayer*>(node);
    XTrackData* track = property->getTrackPtr();
    std::string file, multiScene;
    if (!layer || !track || !CCZqExControlFactory::parseLayerAnimation(track->GetText(), &file, &multiScene))
        return node;
    const ZqString mapped = cPreLoadManager::getFileNameByMap(file.c_str());
    CCZqSprite* sprite = CCZqSprite::spriteMultiSceneWithFile(mapped.c_str(), multiScene.c_str(), false);
    if (!sprite) {
        // A missing animation is only logged; the layer is still returned, so the layout keeps its
        // control.
        engine::logError("CCZqPopupEx: no animation <%s> in <%s> for <%s>", multiScene.c_str(), mapped.c_str(),
                         property->controlName);
        return node;
    }
    sprite->aniSetPlayLoop(true);
    sprite->playAnimation();
    layer->addChild(sprite);
    return node;
}

CCZqMenuItemSpriteEx* CCZqPopupEx::createCCZqMenuItemSpriteEx(ControlProperty* property, XTrackData* track) {
    return CCZqExControlFactory::createCCZqMenuItemSpriteEx(this, property, track);
}

void CCZqPopupEx::onCommandHandler(engine::Ref*, const char*, XTrackData* handlerTrack, bool& handled) {
    // Without a track or script data handled becomes false; the short circuit also keeps GetText
    // from being called on a null track.
    const XTrackScriptData* script = handlerTrack ? handlerTrack->GetDataAsScript() : nullptr;
    handled = script && CLuaCommandRouting::handlerTrack(script->szText, handlerTrack->GetText(), false);
}

void CCZqPopupEx::onCommandScript(engine::Ref*, const char*, XTrackData* track, bool& handled) {
    handled = track && CLuaCommandRouting::scriptTrack(track->GetText());
}

// This and the getters below return null both for an unknown name and for a control of another
// type, so callers have to check.
CCZqFontEx* CCZqPopupEx::getControlAsCCZqFontEx(const char* name) const { return dynamic_cast<CCZqFontEx*>(getControl(name)); }
cImgNumber* CCZqPopupEx::getControlAsImgNumber(const char* name) const { return dynamic_cast<cImgNumber*>(getControl(name)); }
CCScrollText* CCZqPopupEx::getControlAsScrollText(const char* name) const {
    return dynamic_cast<CCScrollText*>(getControl(name));
}
CCZqTextFieldEx* CCZqPopupEx::getControlAsCCZqTextFieldEx(const char* name) const {
    return dynamic_cast<CCZqTextFieldEx*>(getControl(name));
}
CCZqScrollLayerEx* CCZqPopupEx::getControlAsCCZqScrollLayerEx(const char* name) const {
    return dynamic_cast<CCZqScrollLayerEx*>(getControl(name));
}
CCZqMenuItemSpriteEx* CCZqPopupEx::getControlAsCCZqMenuItemSpriteEx(const char* name) const {
    return dynamic_cast<CCZqMenuItemSpriteEx*>(getControl(name));
}

// ---- the back key ----

bool CCZqPopupEx::isOutrankedForBackKey(CCZqPopup* popup) {
    // Only siblings under the same parent compete. A greater local z-order wins, and on a tie the
    // lower touch priority: a popup at z 5 with priority 0 yields to one at z 10, or to one at z 5
    // with priority -1. On a full tie neither yields, and the first to get the key answers it.
    engine::Node* parent = popup ? popup->getParent() : nullptr;
    if (!parent) return false;
    // A copy: a sibling's handler may change the parent's children.
    const std::vector<engine::Node*> siblings = parent->getChildren();
    for (engine::Node* child : siblings) {
        auto* other = dynamic_cast<CCZqPopup*>(child);
        // A sibling on its way out no longer answers the key.
        if (!other || other == popup || !other->getIsKeypad_closePopupEnabled() || other->getIsClosingPopup()) continue;
        if (other->getLocalZOrder() > popup->getLocalZOrder()) return true;
        if (other->getLocalZOrder() == popup->getLocalZOrder() &&
            other->getTouchPriority() < popup->getTouchPriority())
            return true;
    }
    return false;
}

// Unlike the base handler this one does not consult s_eKeypadProcessType; rank among the siblings
// decides instead.
void CCZqPopupEx::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    if (static_cast<int>(key) != 6) return;
    if (m_closing) return;  // leaves the key to the popups below
    if (!cczqGetIsVisibleFromAncestor(this) || !s_bKeypad_allPopupEnabled) return;
    if (cSceneNavigator::get().IsStayReconnected()) return;
    // Returns without stopping the event, so the sibling that ranks higher can still receive it.
    if (isOutrankedForBackKey(this)) return;
    retain();  // the back-key target may remove this popup
    // A popup with a back-key target decides itself whether the key closes it (a popup may stay
    // open in some of its states); keypad close alone closes the others.
    if (m_backKeyTarget)
        m_backKeyTarget();
    else if (m_keypadClose)
        closePopup(nullptr);
    // Stopped even if the popup stayed open, so one press does not go on to act on something
    // below.
    if (event) event->stopPropagation();
    // Has to come last: it may free the popup, so no member can be used after it.
    release();
}
